// Memory and file streams: growth, seeking, short transfers and file errors;
// replacing a file safely.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/classes/Classes.h"
#include "platform/classes/PendingFiles.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Passes only if f throws E, or a class derived from it, with exactly this message. ADD_FAILURE
// records the failure without throwing, so the test goes on; an exception of another type is not
// caught here and ends the test.
template <class E, class F>
void ExpectError(F f, const std::string& message) {
  try {
    f();
    ADD_FAILURE() << "no exception, expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

void Put(TStream& s, std::string_view bytes) {
  s.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

// The string gets its full length first, so that ReadBuffer has n bytes to fill. Fewer than n
// available is an EReadError, so a short result is not returned.
std::string Get(TStream& s, int64_t n) {
  std::string r(size_t(n), '\0');
  s.ReadBuffer(r.data(), n);
  return r;
}

// ---------------------------------------------------------------------------

TEST(MemoryStream, WritePastTheEndGrowsWithZeros) {
  TMemoryStream m;
  Put(m, "abc");
  // Seeking from 3 by 2 gives 5, two past the end. The write of two bytes there then makes the
  // size 7, with zeros at 3 and 4.
  EXPECT_EQ(m.Seek(2, soFromCurrent), 5);
  Put(m, "xy");
  EXPECT_EQ(m.Size(), 7);
  // The length is given because a literal with zeros in it would otherwise end at "abc".
  EXPECT_EQ(m.Bytes(), std::string("abc\0\0xy", 7));
  m.SetPosition(1);
  Put(m, "B");  // overwrite inside
  EXPECT_EQ(m.Bytes(), std::string("aBc\0\0xy", 7));
  EXPECT_EQ(m.Seek(-2, soFromEnd), 5);
  EXPECT_EQ(Get(m, 2), "xy");
}

TEST(MemoryStream, ReadPastTheEnd) {
  TMemoryStream m;
  Put(m, "abcd");
  m.SetPosition(2);
  char buf[8];
  // Read, unlike ReadBuffer, reports a short transfer by its count: from 2 in 4 bytes it gives 2
  // of the 8 asked for and moves only that far.
  EXPECT_EQ(m.Read(buf, 8), 2);
  EXPECT_EQ(m.Position(), 4);
  EXPECT_EQ(m.Read(buf, 1), 0);

  m.SetPosition(1);
  ExpectError<EReadError>([&] { Get(m, 4); }, "Stream read error");
  m.Seek(10, soFromBeginning);
  ExpectError<EReadError>([&] { Get(m, 1); }, "Stream read error");
  // A negative position is accepted when set; the error comes with the transfer.
  m.SetPosition(-1);
  ExpectError<EReadError>([&] { Get(m, 1); }, "Stream read error");
}

TEST(MemoryStream, SetSizeCutsAndPullsThePositionBack) {
  TMemoryStream m;
  Put(m, "abcdef");
  // The position was 6 after the write and may not stay beyond the new end, so it becomes 3.
  // Growing to 5 afterwards leaves it there.
  m.SetSize(3);
  EXPECT_EQ(m.Bytes(), "abc");
  EXPECT_EQ(m.Position(), 3);
  m.SetSize(5);
  EXPECT_EQ(m.Bytes(), std::string("abc\0\0", 5));
  EXPECT_EQ(m.Position(), 3);
  m.Clear();
  EXPECT_EQ(m.Size(), 0);
  EXPECT_EQ(m.Position(), 0);
}

TEST(MemoryStream, WriteFarPastTheEndIsAWriteErrorNotACrash) {
  TMemoryStream m;
  Put(m, "abc");
  // One byte more still fits in int64_t, so the sum does not overflow; what fails is getting a
  // buffer of that size. The failure must come out as EWriteError with the old bytes kept.
  m.SetPosition(INT64_MAX - 10);
  ExpectError<EWriteError>([&] { Put(m, "x"); }, "Stream write error");
  m.SetPosition(-1);
  ExpectError<EWriteError>([&] { Put(m, "x"); }, "Stream write error");
  EXPECT_EQ(m.Bytes(), "abc");
}

TEST(MemoryStream, CopyFrom) {
  TMemoryStream src, dst;
  Put(src, "0123456789");
  // Standing at 7 shows that a count of 0 goes back to the start: 10 bytes are copied, not 3.
  src.SetPosition(7);
  EXPECT_EQ(dst.CopyFrom(&src, 0), 10);  // 0: the whole source from its start
  EXPECT_EQ(dst.Bytes(), "0123456789");

  src.SetPosition(4);
  EXPECT_EQ(dst.CopyFrom(&src, 3), 3);  // otherwise from where the source stands
  EXPECT_EQ(dst.Bytes(), "0123456789456");

  // Only "89" is left from here, so a count of 3 is an error rather than a shorter copy.
  src.SetPosition(8);
  ExpectError<EReadError>([&] { dst.CopyFrom(&src, 3); }, "Stream read error");
}

// ---------------------------------------------------------------------------

class FileStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ =
        std::filesystem::path(testing::TempDir()) / ("varto_streams_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  // Reads with the standard library, not with the streams under test. A file that cannot be opened
  // gives an empty string.
  static std::string Bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void Make(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::filesystem::path dir_;
};

TEST_F(FileStreamTest, CreateEmptiesAnExistingFile) {
  Make(Path("f.bin"), "old content");
  {
    // The block closes the stream before the file is read back.
    TFileStream f(Path("f.bin"), fmCreate);
    EXPECT_EQ(f.Size(), 0);
    Put(f, "new");
  }
  EXPECT_EQ(Bytes(Path("f.bin")), "new");
}

TEST_F(FileStreamTest, ReadSeekAndSize) {
  Make(Path("f.bin"), "0123456789");
  TFileStream f(Path("f.bin"), fmOpenRead | fmShareDenyWrite);
  EXPECT_EQ(f.FileName(), Path("f.bin"));
  EXPECT_EQ(f.Size(), 10);
  EXPECT_EQ(f.Position(), 0);  // Size leaves the position where it was
  EXPECT_EQ(f.Seek(-3, soFromEnd), 7);
  EXPECT_EQ(Get(f, 3), "789");
  ExpectError<EReadError>([&] { Get(f, 1); }, "Stream read error");
  // A file opened for reading refuses writes.
  ExpectError<EWriteError>([&] { Put(f, "x"); }, "Stream write error");
}

TEST_F(FileStreamTest, ReadWriteModeChangesInPlace) {
  Make(Path("f.bin"), "abcdef");
  {
    TFileStream f(Path("f.bin"), fmOpenReadWrite);
    // "XY" replaces "cd" and leaves the position at 4; cutting to 5 drops the "f" and, as 4 is
    // still inside, does not move it.
    f.SetPosition(2);
    Put(f, "XY");
    f.SetSize(5);
    EXPECT_EQ(f.Position(), 4);
  }
  EXPECT_EQ(Bytes(Path("f.bin")), "abXYe");
}

TEST_F(FileStreamTest, OpenAndCreateErrorsNameTheFile) {
  std::filesystem::create_directory(Path("sub"));
  const std::string missing = Path("missing.rpt");
  const std::string inMissingDir = Path("nodir/x.rpt");
  const std::string dir = Path("sub");
  struct Case {
    std::string name;
    uint16_t mode;
    bool create;
  };
  // A folder opened with fmOpenRead is the subtle case: POSIX open accepts it, so the system call
  // alone reports no error.
  const std::vector<Case> cases = {
      {missing, fmOpenRead, false}, {missing, fmOpenReadWrite, false}, {dir, fmOpenRead, false},
      {dir, fmOpenWrite, false},    {inMissingDir, fmCreate, true},    {dir, fmCreate, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " mode " + std::to_string(c.mode));
    if (c.create)
      ExpectError<EFCreateError>([&] { TFileStream f(c.name, c.mode); },
                                 "Cannot create file " + c.name);
    else
      ExpectError<EFOpenError>([&] { TFileStream f(c.name, c.mode); },
                               "Cannot open file " + c.name);
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(FileStreamTest, MemoryStreamThroughFiles) {
  TMemoryStream m;
  // A zero, a byte above 127 and a line end would show any text conversion on the way to the file
  // and back.
  Put(m, std::string("\x00\xFF\r\n", 4));
  m.SaveToFile(Path("m.bin"));
  EXPECT_EQ(Bytes(Path("m.bin")), std::string("\x00\xFF\r\n", 4));

  TMemoryStream back;
  back.LoadFromFile(Path("m.bin"));
  EXPECT_EQ(back.Bytes(), m.Bytes());
  ExpectError<EFOpenError>([&] { back.LoadFromFile(Path("none")); },
                           "Cannot open file " + Path("none"));
}

// ---------------------------------------------------------------------------
// Replacing a file

// The files of the test's folder, to see that no new file is left behind.
std::vector<std::string> Names(const std::filesystem::path& dir) {
  // Sorted because directory_iterator gives no fixed order. Subfolders are listed by name but not
  // entered.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileStreamTest, ReplaceTakesThePlaceOfTheFileOnCommitOnly) {
  Make(Path("r.rpt"), "old content");
  // Mode 0640 is set explicitly, so that the check after Commit shows whether the new file took
  // over the permissions of the old one.
  std::filesystem::permissions(Path("r.rpt"), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write |
                                                  std::filesystem::perms::group_read);
  {
    TReplaceFileStream f(Path("r.rpt"));
    EXPECT_EQ(f.FileName(), Path("r.rpt"));
    Put(f, "new");
    EXPECT_EQ(Bytes(Path("r.rpt")), "old content");  // not before Commit
    f.Commit();
  }
  EXPECT_EQ(Bytes(Path("r.rpt")), "new");
  EXPECT_EQ(std::filesystem::status(Path("r.rpt")).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  {
    // Here there is no file to replace; Commit must then simply put the new one in place.
    TReplaceFileStream f(Path("fresh.rpt"));
    Put(f, "made");
    f.Commit();
  }
  EXPECT_EQ(Bytes(Path("fresh.rpt")), "made");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"fresh.rpt", "r.rpt"}));
}

TEST_F(FileStreamTest, ReplaceFreedWithoutCommitLeavesTheFileAndNoTrace) {
  Make(Path("r.rpt"), "old content");
  {
    TReplaceFileStream f(Path("r.rpt"));
    Put(f, "half");
  }
  {
    TReplaceFileStream f(Path("none.rpt"));
    Put(f, "half");
  }
  EXPECT_EQ(Bytes(Path("r.rpt")), "old content");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"r.rpt"});
}

TEST_F(FileStreamTest, ASignalDuringAReplaceLeavesTheFileAndNoTrace) {
  Make(Path("r.rpt"), "old content");
  for (int Signal : {SIGINT, SIGTERM}) {
    // The signal has to end a process, so a child takes it, and the handlers are installed there
    // and not in the test program. In the second round done.rpt already exists and is replaced.
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
      DeletePendingFilesOnSignals();
      TReplaceFileStream Done(Path("done.rpt"));  // moved into place: stays
      Put(Done, "whole");
      Done.Commit();
      TReplaceFileStream f(Path("r.rpt"));
      Put(f, "half");
      ::raise(Signal);
      // Ends the child at once if the signal did not, so that it cannot go on with the parent's
      // tests; the normal exit then fails the check below.
      _exit(0);  // not reached
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    // The child must die of the signal itself: a handler that deleted the files and then called
    // exit would fail here.
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << Status;
    EXPECT_EQ(Bytes(Path("r.rpt")), "old content");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"done.rpt", "r.rpt"}));
  }
}

TEST_F(FileStreamTest, ReplaceThatRunsOutOfSpaceLeavesTheOldFile) {
  Make(Path("r.rpt"), "old content");
  {
    TReplaceFileStream f(Path("r.rpt"));
    // The text is 16 bytes against a limit of 4. Declared after f, limit is destroyed first.
    FileSizeLimit limit(4);
    ExpectError<EWriteError>([&] { Put(f, "longer than four"); }, "Stream write error");
  }
  EXPECT_EQ(Bytes(Path("r.rpt")), "old content");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"r.rpt"});
}

TEST_F(FileStreamTest, ReplaceThroughALinkReplacesTheFileItNames) {
  Make(Path("real.rpt"), "old");
  std::filesystem::create_symlink(Path("real.rpt"), Path("link.rpt"));
  {
    TReplaceFileStream f(Path("link.rpt"));
    Put(f, "new");
    f.Commit();
  }
  // Renaming the new file onto the link's own name would turn the link into a plain file and leave
  // real.rpt old.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("link.rpt")));
  EXPECT_EQ(Bytes(Path("real.rpt")), "new");
}

TEST_F(FileStreamTest, ReplaceRefusesWhatCannotBeReplaced) {
  std::filesystem::create_directory(Path("sub"));
  Make(Path("plain"), "x");
  // An existing folder, a file in a folder that does not exist, and a file below a plain file.
  // Each is refused by the constructor, before anything is written.
  const std::vector<std::string> names = {Path("sub"), Path("nodir/x.rpt"), Path("plain/x.rpt")};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ExpectError<EFCreateError>([&] { TReplaceFileStream f(name); }, "Cannot create file " + name);
  }
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"plain", "sub"}));
}

TEST_F(FileStreamTest, ReplaceInAReadOnlyFolderIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  std::filesystem::create_directory(Path("ro"));
  Make(Path("ro/r.rpt"), "old");
  // Without write permission the folder can still be listed and entered, but no new file can be
  // made in it.
  std::filesystem::permissions(
      Path("ro"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  ExpectError<EFCreateError>([&] { TReplaceFileStream f(Path("ro/r.rpt")); },
                             "Cannot create file " + Path("ro/r.rpt"));
  // Given back before the test ends, since TearDown could not delete the file from a folder
  // without write permission.
  std::filesystem::permissions(Path("ro"), std::filesystem::perms::owner_all);
  EXPECT_EQ(Bytes(Path("ro/r.rpt")), "old");
}

}  // namespace
