/*
 * Tests FindFirst, FindNext and FindClose against a real temporary folder that SetUp fills with
 * plain, hidden, read-only and linked entries and a subfolder. A search fills a TSearchRec,
 * returns 0 for a hit and a negative code otherwise, and goes on through the same record until it
 * is closed. Since the lists are compared whole, an extra entry in SetUp can change the expected
 * results of several tests.
 */
#include "platform/system/FileSearch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <vector>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Make("a.rpt", "hello");
    Make("b.rpt", "");
    Make("c.txt", "");
    Make("ab.rpt", "");
    Make(".hidden.rpt", "");
    Make("ro.rpt", "");
    // Leaving out the write permission is what makes the search report faReadOnly.
    fs::permissions(tmp_ / "ro.rpt", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(tmp_ / "sub");
    // The target does not exist, so this name matches *.rpt but must stay out of the results.
    fs::create_symlink(tmp_ / "gone", tmp_ / "dangling.rpt");
  }
  // The temporary stream closes at the end of the statement, so the file has its full size before
  // a search looks at it.
  void Make(const std::string& name, const std::string& text) {
    std::ofstream(tmp_ / name, std::ios::binary) << text;
  }
  // Every name that a search returns, in order, and the code that ended it.
  std::vector<std::string> List(const std::string& pattern, Integer attr, int* end = nullptr) {
    std::vector<std::string> names;
    TSearchRec sr;
    int r = FindFirst(tmp_ / pattern, attr, sr);
    while (r == 0) {
      names.push_back(sr.Name);
      r = FindNext(sr);
    }
    // This also runs when FindFirst found nothing; r already holds the code that ended the loop.
    FindClose(sr);
    if (end) *end = r;
    return names;
  }

  TempFolder tmp_;
};

TEST_F(FileSearchTest, ExistingFileGivesItsNameSizeAndAttributes) {
  // tm counts years from 1900 and months from 0, so 101 and 1 mean February 2001, and -1 lets
  // mktime work out daylight saving. The packed time counts years from 1980, giving 21, and halves
  // the seconds, so 7 is stored as 3.
  std::tm lt{};
  lt.tm_year = 101;
  lt.tm_mon = 1;
  lt.tm_mday = 3;
  lt.tm_hour = 4;
  lt.tm_min = 5;
  lt.tm_sec = 7;
  lt.tm_isdst = -1;
  const timespec times[2] = {{std::mktime(&lt), 0}, {std::mktime(&lt), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (tmp_ / "a.rpt").c_str(), times, 0), 0);

  TSearchRec sr;
  ASSERT_EQ(FindFirst(tmp_ / "a.rpt", faAnyFile, sr), 0);
  EXPECT_EQ(sr.Name, "a.rpt");
  EXPECT_EQ(sr.Size, 5);
  EXPECT_EQ(sr.Attr, 0);
  // 2001-02-03 04:05:07 in DOS's packed form, which keeps seconds in steps of two.
  EXPECT_EQ(sr.Time, (21 << 25) | (2 << 21) | (3 << 16) | (4 << 11) | (5 << 5) | 3);
  EXPECT_EQ(FindNext(sr), -18);
  FindClose(sr);

  // The mask 0 still finds a read-only file: that attribute is reported but does not filter.
  ASSERT_EQ(FindFirst(tmp_ / "ro.rpt", 0, sr), 0);
  EXPECT_EQ(sr.Attr, faReadOnly);
  ASSERT_EQ(FindFirst(tmp_ / "sub", faDirectory, sr), 0);
  EXPECT_EQ(sr.Attr, faDirectory);
  EXPECT_EQ(sr.Name, "sub");
}

struct CodeCase {
  const char* path;
  Integer attr;
  int code;
};

// A missing exact name gives -2, a folder part that is missing or is a plain file gives -3, and a
// pattern without a match gives -18. An entry excluded by the mask counts as missing, so sub with
// mask 0 gives -2 but s* gives -18. Names are case-sensitive.
TEST_F(FileSearchTest, ResultCodes) {
  const CodeCase cases[] = {
      {"a.rpt", faAnyFile, 0},
      {"a.rpt", 0, 0},  // a plain file matches any mask
      {"A.RPT", faAnyFile, -2},
      {"missing.rpt", faAnyFile, -2},
      {"nodir/a.rpt", faAnyFile, -3},
      {"a.rpt/x", faAnyFile, -3},
      {"nodir/*.rpt", faAnyFile, -3},
      {"sub", faAnyFile, 0},
      {"sub", faDirectory, 0},
      {"sub", 0, -2},
      {"sub", faArchive | faReadOnly | faHidden, -2},
      {".hidden.rpt", 0, -2},
      {".hidden.rpt", faHidden, 0},
      {"dangling.rpt", faAnyFile, -2},
      {"sub/", faAnyFile, -2},
      {"*.doc", faAnyFile, -18},
      {"*.RPT", faAnyFile, -18},
      {"s*", 0, -18},
  };
  for (const CodeCase& c : cases) {
    TSearchRec sr;
    EXPECT_EQ(FindFirst(tmp_ / c.path, c.attr, sr), c.code) << c.path << " mask " << c.attr;
    FindClose(sr);
  }
}

// The order is by character code, so a.rpt comes before ab.rpt because the dot sorts before b.
// With faDirectory alone the hidden file drops out while plain files stay, as the mask adds kinds
// to them rather than selecting one.
TEST_F(FileSearchTest, WildcardsListTheFolderInNameOrder) {
  int end = 0;
  EXPECT_EQ(List("*.rpt", 0, &end),
            (std::vector<std::string>{"a.rpt", "ab.rpt", "b.rpt", "ro.rpt"}));
  EXPECT_EQ(end, -18);
  EXPECT_EQ(List("?.rpt", 0), (std::vector<std::string>{"a.rpt", "b.rpt"}));
  EXPECT_EQ(List("a*", 0), (std::vector<std::string>{"a.rpt", "ab.rpt"}));
  EXPECT_EQ(List("*b*", 0), (std::vector<std::string>{"ab.rpt", "b.rpt"}));
  EXPECT_EQ(List("*", faAnyFile),
            (std::vector<std::string>{".", "..", ".hidden.rpt", "a.rpt", "ab.rpt", "b.rpt", "c.txt",
                                      "ro.rpt", "sub"}));
  EXPECT_EQ(List("*", faDirectory), (std::vector<std::string>{".", "..", "a.rpt", "ab.rpt", "b.rpt",
                                                              "c.txt", "ro.rpt", "sub"}));
}

TEST_F(FileSearchTest, SearchEndsWithNoMoreFilesAndAfterClose) {
  TSearchRec sr;
  ASSERT_EQ(FindFirst(tmp_ / "*.rpt", 0, sr), 0);
  FindClose(sr);
  EXPECT_EQ(FindNext(sr), -18);

  ASSERT_EQ(FindFirst(tmp_ / "?.rpt", 0, sr), 0);
  EXPECT_EQ(FindNext(sr), 0);
  EXPECT_EQ(FindNext(sr), -18);
  EXPECT_EQ(FindNext(sr), -18);
  EXPECT_EQ(sr.Name, "b.rpt");  // the last entry found stays
}

TEST_F(FileSearchTest, NameWithoutFolderIsLookedUpInTheCurrentFolder) {
  // The current folder belongs to the whole process, so the results are kept in locals and the old
  // folder is restored before they are checked.
  const fs::path saved = fs::current_path();
  fs::current_path(tmp_.path());
  TSearchRec sr;
  const int exact = FindFirst("a.rpt", faAnyFile, sr);
  const int missing = FindFirst("zz.rpt", faAnyFile, sr);
  const int wildcard = FindFirst("b*", faAnyFile, sr);
  const std::string name = sr.Name;
  fs::current_path(saved);
  EXPECT_EQ(exact, 0);
  EXPECT_EQ(missing, -2);
  EXPECT_EQ(wildcard, 0);
  EXPECT_EQ(name, "b.rpt");
}

}  // namespace
