// Settings files as the profile functions treat them: lookups, value forms,
// and writes that leave the rest of the file alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/classes/IniFiles.h"

namespace {

// Checks how TIniFile reads and changes settings files, mostly by comparing the exact bytes on
// disk. Each test gets its own fixture: Make writes the starting file, the TIniFile under test
// works on the same path, and Bytes reads back the result. Lines copies a string list into a
// vector, so that whole lists can be compared at once.
std::vector<std::string> Lines(const TStrings& s) {
  std::vector<std::string> r;
  for (int i = 0; i < s.Count(); ++i) r.push_back(s.Strings(i));
  return r;
}

class IniFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    dir_ = std::filesystem::path(testing::TempDir()) / ("varto_ini_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "VARTO100.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
  // when Make returns. An earlier file is replaced, and binary mode keeps the line ends as given.
  void Make(std::string_view bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream f(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(IniFileTest, MissingFileGivesDefaultsAndStaysMissing) {
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("font", "name", "Arial"), "Arial");
  EXPECT_EQ(ini.ReadInteger("Current", "Gridx", 8), 8);
  EXPECT_TRUE(ini.ReadBool("Current", "Panel", true));
  EXPECT_FALSE(ini.SectionExists("font"));
  EXPECT_FALSE(ini.ValueExists("font", "name"));
  // Removing something from a missing file must not create that file, as the last check shows.
  ini.EraseSection("font");
  ini.DeleteKey("font", "name");
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCase) {
  Make("[Current]\r\nGridx=16\r\n[FONT]\r\nName=Courier\r\n");
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("font", "name", "Arial"), "Courier");
  EXPECT_EQ(ini.ReadInteger("CURRENT", "GRIDX", 8), 16);
  EXPECT_EQ(ini.ReadString("font", "size", "10"), "10");
  // The whole section name has to match; "Fonts" does not find [FONT].
  EXPECT_EQ(ini.ReadString("Fonts", "name", "Arial"), "Arial");
  EXPECT_TRUE(ini.ValueExists("Font", "NAME"));
  EXPECT_TRUE(ini.SectionExists("current"));
}

TEST_F(IniFileTest, FirstOfRepeatedSectionsAndKeysWins) {
  Make("[a]\nk=1\nk=2\n[b]\nk=3\n[A]\nk=4\nj=5\n");
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("a", "k", ""), "1");
  // Reading stops at the first [a]. The key j exists only under the later [A], so the default
  // comes back.
  EXPECT_EQ(ini.ReadString("a", "j", "none"), "none");
}

TEST_F(IniFileTest, ValuesLoseBlanksAndOnePairOfQuotes) {
  // Blanks around key and value go first, then one pair of double quotes, which protects blanks
  // inside it. A quote without a partner stays, as do single quotes. Only the first equals sign
  // divides the line, and a value of 300 characters is cut to 255.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"v=plain", "plain"},
      {"  v  =  two words \t", "two words"},
      {"v=\"  spaced \"", "  spaced "},
      {"v=\"\"", ""},
      {"v=\"\"q\"\"", "\"q\""},
      {"v=\"open", "\"open"},
      {"v='single'", "'single'"},
      {"v=", ""},
      {"v=a=b", "a=b"},
      {"v=" + std::string(300, 'x'), std::string(255, 'x')},
  };
  for (const auto& [line, value] : cases) {
    SCOPED_TRACE(line);
    Make("[s]\r\n" + line + "\r\n");
    // The key is asked for as "V" although the file has "v". For an empty value the result is an
    // empty string and not the default, because the key exists.
    EXPECT_EQ(TIniFile(path_).ReadString("s", "V", "default"), value);
  }
}

TEST_F(IniFileTest, CommentsAndStrayLinesAreNoKeys) {
  Make("k=outside\r\n[s]\r\n;k=comment\r\nno equals sign\r\n=empty key\r\n");
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadString("s", "k", "d"), "d");
  EXPECT_EQ(ini.ReadString("s", "no equals sign", "d"), "d");
  // The line ahead of the first section belongs to no section, and an empty section name does not
  // reach it either.
  EXPECT_EQ(ini.ReadString("", "k", "d"), "d");
  TStringList keys;
  ini.ReadSection("s", &keys);
  EXPECT_EQ(keys.Count(), 0);
}

TEST_F(IniFileTest, IntegersAreDecimalOrHexAfter0x) {
  // Digits are read up to the first character that does not fit, so "12abc" gives 12 and "0x"
  // gives 0. Text that does not begin with a number gives the default of 99; this includes an
  // empty value, which ReadString would return as it is. Quotes are removed before the number is
  // read.
  const std::vector<std::pair<std::string, Longint>> cases = {
      {"16", 16},
      {"0x10", 16},
      {"0X1f", 31},
      {" 7 ", 7},
      {"-5", -5},
      {"+5", 5},
      {"12abc", 12},
      {"0x", 0},
      {"16711680", 16711680},
      {"-16777201", -16777201},
      {"0xFF0000", 0xFF0000},
      {"abc", 99},
      {"", 99},
      {"-", 99},
      {"$10", 99},
      {"\"42\"", 42},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    Make("[Current]\r\nGridx=" + text + "\r\n");
    EXPECT_EQ(TIniFile(path_).ReadInteger("Current", "Gridx", 99), value);
  }
}

TEST_F(IniFileTest, BooleansAreIntegersOtherThanZero) {
  Make("[s]\r\nzero=0\r\ntwo=2\r\nword=yes\r\n");
  TIniFile ini(path_);
  EXPECT_FALSE(ini.ReadBool("s", "zero", true));
  EXPECT_TRUE(ini.ReadBool("s", "two", false));
  // "yes" is not a number, so the result is whatever default the caller passes, as this line and
  // the next show.
  EXPECT_TRUE(ini.ReadBool("s", "word", true));
  EXPECT_FALSE(ini.ReadBool("s", "word", false));
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile) {
  TIniFile ini(path_);
  ini.WriteBool("Current", "Panel", true);
  ini.WriteBool("Current", "Grid", false);
  ini.WriteInteger("font", "color", 16711680);
  ini.WriteString("font", "name", "Times New Roman");
  // Booleans are stored as 1 and 0, and a blank line is put before the second section but not
  // before the first.
  EXPECT_EQ(Bytes(),
            "[Current]\r\nPanel=1\r\nGrid=0\r\n\r\n[font]\r\ncolor=16711680\r\n"
            "name=Times New Roman\r\n");
  // The same object sees its own writes, and so does another one.
  EXPECT_EQ(ini.ReadInteger("font", "color", 0), 16711680);
  EXPECT_EQ(TIniFile(path_).ReadString("FONT", "NAME", ""), "Times New Roman");
}

TEST_F(IniFileTest, WritesLeaveEveryOtherByteAlone) {
  // Mixes both kinds of line end, odd spacing, a comment and a last line without an end, so that
  // any rewriting of untouched lines would show in the comparison. The string expected follows the
  // file through the four writes below.
  const std::string before =
      "; settings\n"
      "[Current]\n"
      "Panel = 1   \n"
      "  ; grid steps\n"
      "Gridx=0x10\n"
      "\n"
      "[font]\r\n"
      "name=Arial\r\n"
      "size=10";  // no line end at the very end
  Make(before);
  TIniFile ini(path_);

  ini.WriteString("current", "PANEL", "0");  // an existing key keeps its spelling
  std::string expected = before;
  // The 12 characters of the old line, including its trailing blanks, become "Panel=0". The
  // spelling comes from the file and not from the call, and the line end stays as it was.
  expected.replace(expected.find("Panel = 1   "), 12, "Panel=0");
  EXPECT_EQ(Bytes(), expected);

  ini.WriteString("Current", "Hint", "1");  // after the section's last line
  // The +1 lands between the two line ends, so the new line follows Gridx and stays ahead of the
  // blank line. It ends in CR LF even though its neighbours use LF alone.
  expected.insert(expected.find("\n\n[font]") + 1, "Hint=1\r\n");
  EXPECT_EQ(Bytes(), expected);

  ini.WriteString("font", "bold", "1");  // the last line gets its line end
  expected += "\r\nbold=1\r\n";
  EXPECT_EQ(Bytes(), expected);

  ini.WriteString("intl", "sdecimal", ",");  // a new section at the end
  expected += "\r\n[intl]\r\nsdecimal=,\r\n";
  EXPECT_EQ(Bytes(), expected);
}

TEST_F(IniFileTest, ChangesMadeByOthersAreSeen) {
  Make("[font]\r\nsize=10\r\n");
  TIniFile ini(path_);
  EXPECT_EQ(ini.ReadInteger("font", "size", 0), 10);
  Make("[font]\r\nsize=12\r\n");
  // The same object must return the new value, so it may not answer from what it read the first
  // time.
  EXPECT_EQ(ini.ReadInteger("font", "size", 0), 12);
}

TEST_F(IniFileTest, ListingSections) {
  Make(
      "[Current]\r\nPanel=1\r\nGrid=0\r\nPANEL=2\r\n[font]\r\nname=\"Arial\"\r\n[empty]\r\n"
      "[current]\r\nHint=1\r\n");
  TIniFile ini(path_);
  TStringList s;
  // Each listing replaces what the list held, so "old" has to disappear.
  s.Add("old");
  ini.ReadSections(&s);
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"Current", "font", "empty"}));
  ini.ReadSection("CURRENT", &s);
  // PANEL repeats Panel and is listed once. Hint is missing because it stands in the second
  // [current], which is not read.
  EXPECT_EQ(Lines(s), (std::vector<std::string>{"Panel", "Grid"}));
  ini.ReadSectionValues("font", &s);
  // The quotes around Arial are removed here as well.
  EXPECT_EQ(Lines(s), std::vector<std::string>{"name=Arial"});
  ini.ReadSection("none", &s);
  EXPECT_EQ(s.Count(), 0);
  EXPECT_TRUE(ini.SectionExists("EMPTY"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
  Make("[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nz=3\r\n[A]\r\nw=4\r\n");
  TIniFile ini(path_);
  ini.DeleteKey("a", "X");
  EXPECT_EQ(Bytes(), "[a]\r\ny=2\r\n\r\n[b]\r\nz=3\r\n[A]\r\nw=4\r\n");
  // Erasing differs from reading, which uses only the first section of a name: here both [a] and
  // [A] go, together with the blank line after the first.
  ini.EraseSection("A");  // every section of that name
  EXPECT_EQ(Bytes(), "[b]\r\nz=3\r\n");
  EXPECT_FALSE(ini.SectionExists("a"));
  EXPECT_EQ(ini.ReadString("b", "z", ""), "3");
}

TEST_F(IniFileTest, RefusedWriteRaisesUnableToWrite) {
  Make("[s]\r\nk=1\r\n");
  // Below a plain file no folder can exist, whatever the user's rights.
  const std::vector<std::string> names = {path_ + "/sub.ini", (dir_ / "no/dir.ini").string()};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    TIniFile ini(name);
    try {
      ini.WriteString("s", "k", "2");
      // Reached only if the write returns normally, which would otherwise let the test pass
      // unnoticed.
      ADD_FAILURE() << "no exception";
    } catch (const EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + name);
    }
  }
  // A folder that bears the file's name reads like a missing file, but writing to it raises the
  // exception.
  std::filesystem::create_directory(dir_ / "folder.ini");
  TIniFile folder((dir_ / "folder.ini").string());
  EXPECT_EQ(folder.ReadString("s", "k", "d"), "d");
  EXPECT_THROW(folder.WriteInteger("s", "k", 1), EIniFileException);
  EXPECT_EQ(Bytes(), "[s]\r\nk=1\r\n");
}

TEST_F(IniFileTest, ReadOnlyFileRefusesWrites) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes read-only files";
  Make("[s]\r\nk=1\r\n");
  // Only the file loses its write permission; TearDown can still delete it, since that depends on
  // the rights of the folder.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
  TIniFile ini(path_);
  EXPECT_THROW(ini.WriteString("s", "k", "2"), EIniFileException);
  EXPECT_EQ(Bytes(), "[s]\r\nk=1\r\n");
}

TEST_F(IniFileTest, WriteThroughALinkKeepsTheLinkAndTheFileMode) {
  Make("[s]\r\nk=1\r\n");
  std::filesystem::permissions(
      path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto link = dir_ / "link.ini";
  std::filesystem::create_symlink(path_, link);
  // The new content has to reach the file behind the link. Putting a fresh file in place of the
  // given name would turn the link into a plain file, and a newly made file could lose the mode
  // set above.
  TIniFile(link.string()).WriteString("s", "k", "2");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Bytes(), "[s]\r\nk=2\r\n");
  EXPECT_EQ(std::filesystem::status(path_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(IniFileTest, NameWithoutFolderGoesThroughTheResolver) {
  auto saved = IniFileNameResolver;
  IniFileNameResolver = [this](const std::string& name) { return (dir_ / name).string(); };
  TIniFile bare("VARTO100.ini");
  TIniFile withDir(path_);
  // The resolver is global, so it is put back before any check. Path still gives the folder chosen
  // here, which means that the name is resolved when the object is constructed.
  IniFileNameResolver = saved;

  EXPECT_EQ(bare.FileName(), "VARTO100.ini");
  EXPECT_EQ(bare.Path(), path_);
  EXPECT_EQ(withDir.Path(), path_);
  bare.WriteInteger("Current", "Gridy", 4);
  EXPECT_EQ(Bytes(), "[Current]\r\nGridy=4\r\n");
}

}  // namespace
