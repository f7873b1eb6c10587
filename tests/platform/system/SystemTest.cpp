/*
 * Checks how environment variables and win.ini steer the platform layer: which folder serves as
 * the Windows directory, what the regional globals become, which printer is the default and where
 * the temporary report file goes. The fixture points the variables into a throwaway folder before
 * each test body. A test then writes win.ini or plants a folder there, calls the function and
 * compares its result, the globals or the disk. The INI name resolver is shared by the whole
 * process, so the fixture saves it and puts it back.
 */
#include "platform/system/System.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/classes/IniFiles.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/platform/rtl/SettingsGuard.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps each \r\n, so callers can compare exact bytes. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The unnamed stream closes at the end of the statement, so the text is in the file before the
// caller goes on. Existing content is replaced, which lets loops rewrite win.ini.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Uses lstat, so a symbolic link would report its own mode and not its target's. The mask also
// keeps the setuid, setgid and sticky bits, so a match with 0700 shows that none of them is set.
mode_t ModeOf(const std::string& path) {
  struct stat st;
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the name is set; the folder win is not created. Some tests depend on its absence to see
    // who creates it.
    env_.Set("VARTO_WINDIR", tmp_ / "win");
    env_.Set("XDG_RUNTIME_DIR", tmp_ / "run");
    env_.Set("TMPDIR", std::nullopt);
    fs::create_directory(tmp_ / "run");
    // The mode is set explicitly because create_directory leaves it to the umask, and the XDG
    // specification asks for a runtime directory of mode 0700.
    fs::permissions(tmp_ / "run", fs::perms::owner_all);
  }
  void TearDown() override { IniFileNameResolver = savedResolver_; }

  TempFolder tmp_;
  EnvGuard env_;
  SettingsGuard settings_;
  // The initialiser runs when the fixture is constructed, before SetUp and the test body, so the
  // copy predates any change a test makes.
  std::function<std::string(const std::string&)> savedResolver_ = IniFileNameResolver;
};

// --- The Windows directory -------------------------------------------------------------------

struct DirCase {
  const char* name;
  // nullopt stands for a variable that is absent and "" for one set to nothing. The
  // EmptyCountsAsUnset case needs the two kept apart.
  std::optional<std::string> windir, config, home;
  std::string expected;
};

// Does not build on SystemTest: the folders are only names here, and /w or /h need not exist.
class WindowsDirectoryTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(WindowsDirectoryTest, ChoosesTheFirstVariableThatIsSet) {
  const DirCase& c = GetParam();
  EnvGuard env;
  env.Set("VARTO_WINDIR", c.windir);
  env.Set("XDG_CONFIG_HOME", c.config);
  env.Set("HOME", c.home);
  EXPECT_EQ(WindowsDirectory(), c.expected);
  EXPECT_EQ(ProfileFileName("win.ini"), c.expected + "/win.ini");
}

INSTANTIATE_TEST_SUITE_P(
    Order, WindowsDirectoryTest,
    ::testing::Values(DirCase{"OwnVariableFirst", "/w", "/c", "/h", "/w"},
                      DirCase{"ConfigHomeNext", std::nullopt, "/c", "/h", "/c/varto"},
                      DirCase{"EmptyCountsAsUnset", "", "", "/h", "/h/.config/varto"},
                      DirCase{"HomeLast", std::nullopt, std::nullopt, "/h", "/h/.config/varto"},
                      DirCase{"TrailingSlashDropped", "/w/", std::nullopt, "/h", "/w"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemTest, BareProfileNameIsWrittenToTheWindowsDirectory) {
  InstallSystemServices();
  // The unnamed TIniFile is gone at the semicolon, so the bytes compared below must have been
  // written by then. The folder did not exist before this write either, so its 0700 mode comes
  // from the code under test.
  TIniFile("VARTO100.ini").WriteInteger("Current", "Gridx", 16);

  const std::string dir = tmp_ / "win";
  EXPECT_EQ(ReadFile(dir + "/VARTO100.ini"), "[Current]\r\nGridx=16\r\n");
  EXPECT_EQ(ModeOf(dir), 0700u);
  // The fallback is 8, so 16 can only have come from the file.
  EXPECT_EQ(TIniFile("VARTO100.ini").ReadInteger("Current", "Gridx", 8), 16);
  EXPECT_EQ(TIniFile("VARTO100.ini").Path(), dir + "/VARTO100.ini");

  // A name with a folder stays where it is.
  const std::string own = tmp_ / "own.ini";
  EXPECT_EQ(TIniFile(own).Path(), own);
}

TEST_F(SystemTest, InstallingTwiceChangesNothing) {
  InstallSystemServices();
  InstallSystemServices();
  TIniFile("win.ini").WriteString("intl", "sDecimal", ",");
  EXPECT_EQ(ReadFile((tmp_ / "win") + "/win.ini"), "[intl]\r\nsDecimal=,\r\n");
}

TEST_F(SystemTest, IntlSectionReachesTheRegionalSettings) {
  fs::create_directory(tmp_ / "win");
  WriteFile(tmp_ / "win/win.ini",
            "[windows]\r\ndevice=PS,pscript,LPT1:\r\n\r\n"
            "[intl]\r\nsDecimal=,\r\nsThousand=.\r\nsCurrency=DM\r\nsShortDate=dd.MM.yyyy\r\n"
            "sDate=.\r\nsTime=.\r\ns1159=vorm\r\ns2359=nachm\r\niTime=1\r\n");
  // win.ini has to be in place before this call: the test never calls LoadRegionalSettings itself,
  // so installing must read the file.
  InstallSystemServices();

  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  EXPECT_EQ(ThousandSeparator, '.');
  EXPECT_EQ(CurrencyString, "DM");
  EXPECT_EQ(ShortDateFormat, "dd.MM.yyyy");
  EXPECT_EQ(DateSeparator, '.');
  EXPECT_EQ(TimeSeparator, '.');
  EXPECT_EQ(TimeAMString, "vorm");
  EXPECT_EQ(TimePMString, "nachm");
  EXPECT_EQ(ShortTimeFormat, "h:mm");
  // What a user sees: dates and amounts written and read the German way.
  EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), "05.03.2024");
  EXPECT_DOUBLE_EQ(StrToDate("05.03.2024"), EncodeDate(2024, 3, 5));
  // The picture keeps its US form: its comma and point only mark positions, and the output takes
  // the separators from win.ini, so 1234.5 becomes 1.234,50.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

TEST_F(SystemTest, SeparatorsThatAreNotOnePrintableCharacterKeepTheirDefaults) {
  struct Case {
    const char* what;
    std::string value;
    char decimal;
  };
  using namespace std::string_literals;
  // The s suffix matters for the NUL case: "\0"s is a string of one byte, whereas a plain "\0"
  // would convert to an empty string.
  const Case cases[] = {
      {"a NUL byte", "\0"s, '.'}, {"a tab", "\t"s, '.'},
      {"a delete", "\x7F"s, '.'}, {"two characters", ",,"s, '.'},
      {"a comma", ","s, ','},     {"a Windows-1252 letter", "\xB7"s, '\xB7'},
  };
  for (const Case& c : cases) {
    fs::create_directories(tmp_ / "win");
    WriteFile(tmp_ / "win/win.ini", "[intl]\r\nsDecimal=" + c.value + "\r\nsThousand=" + c.value +
                                        "\r\nsDate=" + c.value + "\r\nsTime=" + c.value + "\r\n");
    LoadRegionalSettings();
    // True when the file's value was accepted, which the table marks with a decimal other than the
    // point. For a comma all four globals become a comma; for a tab they are '.', ',', '/' and
    // ':'.
    const bool kept = c.decimal != '.';
    EXPECT_EQ(DecimalSeparator, c.decimal) << c.what;
    EXPECT_EQ(ThousandSeparator, kept ? c.decimal : ',') << c.what;
    EXPECT_EQ(DateSeparator, kept ? c.decimal : '/') << c.what;
    EXPECT_EQ(TimeSeparator, kept ? c.decimal : ':') << c.what;
  }
}

TEST_F(SystemTest, MissingWinIniGivesTheUsSettingsAndCreatesNothing) {
  // Starting from values other than the US ones shows that loading assigns the defaults and does
  // not merely leave the globals alone.
  DecimalSeparator = ',';
  CurrencyString = "DM";
  LoadRegionalSettings();
  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_EQ(CurrencyString, "$");
  EXPECT_FALSE(fs::exists(tmp_ / "win"));
}

TEST_F(SystemTest, DefaultPrinterIsTheDeviceNameBeforeTheFirstComma) {
  const std::pair<const char*, const char*> cases[] = {
      {"device=HP LaserJet 4,HPPCL5E,LPT1:\r\n", "HP LaserJet 4"},
      {"device=Generic\r\n", "Generic"},
      {"device=,HPPCL5E,LPT1:\r\n", ""},
      {"load=\r\n", ""},
  };
  fs::create_directory(tmp_ / "win");
  EXPECT_EQ(DefaultPrinterDevice(), "");  // no win.ini at all
  // Each round rewrites win.ini and expects the new name, so the device has to be read afresh on
  // every call.
  for (const auto& [line, device] : cases) {
    WriteFile(tmp_ / "win/win.ini", std::string("[windows]\r\n") + line);
    EXPECT_EQ(DefaultPrinterDevice(), device) << line;
  }
}

// --- The temporary drive ---------------------------------------------------------------------

TEST_F(SystemTest, TempFolderIsMadePrivateUnderTheRuntimeDirectory) {
  const std::string dir = tmp_ / "run/varto";
  // With an empty umask nothing strips permission bits, so the 0700 checked below must be asked
  // for by the code itself. The umask belongs to the process and is put back straight after the
  // call.
  const mode_t oldMask = ::umask(0);
  EXPECT_EQ(TempDirectory(), dir);
  ::umask(oldMask);
  EXPECT_EQ(ModeOf(dir), 0700u);
  EXPECT_EQ(TempReportFileName(), dir + "/~Varto.tmp");
  // An existing private folder is used as it is.
  WriteFile(dir + "/~Varto.tmp", "x");
  EXPECT_EQ(TempReportFileName(), dir + "/~Varto.tmp");
  EXPECT_EQ(ReadFile(dir + "/~Varto.tmp"), "x");
}

TEST_F(SystemTest, TempFolderFallsBackToTmpdirWithTheUserId) {
  env_.Set("XDG_RUNTIME_DIR", "");
  // The trailing slash must not be doubled in the result: for user id 1000 the folder is
  // t/varto-1000, directly under the temporary folder.
  env_.Set("TMPDIR", tmp_ / "t/");
  fs::create_directory(tmp_ / "t");
  const std::string dir = tmp_ / ("t/varto-" + std::to_string(::getuid()));
  EXPECT_EQ(TempReportFileName(), dir + "/~Varto.tmp");
  EXPECT_EQ(ModeOf(dir), 0700u);
}

TEST_F(SystemTest, TempFolderWithoutItsParentIsReportedClearly) {
  // The parent named here is never created, so the folder cannot be made inside it, and the
  // message must name the full path that was tried.
  env_.Set("XDG_RUNTIME_DIR", tmp_ / "missing");
  try {
    TempDirectory();
    FAIL() << "no exception";
  } catch (const ETempFolderError& e) {
    EXPECT_NE(e.Message().find(tmp_ / "missing/varto"), std::string::npos) << e.Message();
  }
}

struct UnsafeCase {
  const char* name;
  // Puts something unsafe at the folder's place; false when this user cannot.
  std::function<bool(const std::string& dir, const TempFolder& tmp)> plant;
  const char* reason;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from SystemTest.
class UnsafeTempFolderTest : public SystemTest, public ::testing::WithParamInterface<UnsafeCase> {};

TEST_P(UnsafeTempFolderTest, IsRefusedAndLeftAlone) {
  const std::string dir = tmp_ / "run/varto";
  if (!GetParam().plant(dir, tmp_)) GTEST_SKIP() << "needs root";
  struct stat before;
  // lstat looks at the entry itself, so this also works for the dangling link, where stat would
  // fail.
  ASSERT_EQ(::lstat(dir.c_str(), &before), 0);
  try {
    TempReportFileName();
    FAIL() << "no exception";
  } catch (const ETempFolderError& e) {
    EXPECT_NE(e.Message().find(dir), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find(GetParam().reason), std::string::npos) << e.Message();
  }
  struct stat after;
  ASSERT_EQ(::lstat(dir.c_str(), &after), 0);
  // st_mode includes the file type, so this catches a link or plain file replaced by a folder as
  // well as a changed permission.
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_uid, before.st_uid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsafeTempFolderTest,
    ::testing::Values(UnsafeCase{"SymbolicLink",
                                 [](const std::string& dir, const TempFolder& tmp) {
                                   fs::create_directory(tmp / "elsewhere");
                                   // The target is a private folder, so the link itself is the
                                   // only reason left for a refusal.
                                   fs::permissions(tmp / "elsewhere", fs::perms::owner_all);
                                   fs::create_directory_symlink(tmp / "elsewhere", dir);
                                   return true;
                                 },
                                 "symbolic link"},
                      UnsafeCase{"DanglingLink",
                                 [](const std::string& dir, const TempFolder& tmp) {
                                   // The target does not exist. A check that followed links would
                                   // find nothing at this place and could take it for free.
                                   fs::create_directory_symlink(tmp / "nowhere", dir);
                                   return true;
                                 },
                                 "symbolic link"},
                      UnsafeCase{"OpenToEveryone",
                                 [](const std::string& dir, const TempFolder&) {
                                   fs::create_directory(dir);
                                   fs::permissions(dir, fs::perms::all);
                                   return true;
                                 },
                                 "open to other users"},
                      UnsafeCase{"OwnedBySomeoneElse",
                                 [](const std::string& dir, const TempFolder&) {
                                   fs::create_directory(dir);
                                   fs::permissions(dir, fs::perms::owner_all);
                                   // Changing the owner to another user needs root. For anyone
                                   // else this gives false before chown is tried, and the test is
                                   // skipped.
                                   return ::geteuid() == 0 &&
                                          ::chown(dir.c_str(), 65534, 65534) == 0;
                                 },
                                 "another user"},
                      UnsafeCase{"PlainFile",
                                 [](const std::string& dir, const TempFolder&) {
                                   WriteFile(dir, "");
                                   return true;
                                 },
                                 "not a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
