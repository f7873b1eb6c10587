/*
 * Tests the queries for registered user, system version, coprocessor and memory, partly against
 * the running system and partly against files written into a temporary folder. The fixture points
 * VARTO_WINDIR at that folder, so win.ini is the test's own, while the cpuinfo and meminfo samples
 * are passed by path. Parameterised suites reuse the fixture for tables of file text and expected
 * values. Checks on the live machine compare with uname and glibc or test only ranges.
 */
#include "platform/system/SysInfo.h"

#include <gnu/libc-version.h>

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/system/System.h"
#include "tests/support/TempFolder.h"

namespace {

class SysInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to precede WriteWinIni, which asks ProfileFileName where the file goes.
    env_.Set("VARTO_WINDIR", tmp_.path().string());
    env_.Set("LOGNAME", std::nullopt);
    // With both variables cleared, the login name has to be found without them, and the first test
    // still expects one.
    env_.Set("USER", std::nullopt);
  }
  void WriteWinIni(const std::string& text) {
    std::ofstream(ProfileFileName("win.ini"), std::ios::binary) << text;
  }
  void WriteMemInfo(const std::string& text) { std::ofstream(tmp_ / "meminfo") << text; }

  TempFolder tmp_;
  EnvGuard env_;
};

TEST_F(SysInfoTest, WithoutRegistrationTheLoginNameIsTheUserAndNoCompany) {
  // Kept for the second half of the test, where an empty setting must lead back to the same name.
  std::string user = RegisteredUser();
  EXPECT_FALSE(user.empty());
  EXPECT_LE(user.size(), 29u);
  EXPECT_EQ(RegisteredCompany(), "");
  // An empty setting is no registration either.
  WriteWinIni("[varto]\nRegisteredUser=\n");
  EXPECT_EQ(RegisteredUser(), user);
}

struct RegistrationCase {
  const char* name;
  std::string winIni, user, company;
};

// The first base brings the temporary folder and environment, the second GetParam.
class RegistrationTest : public SysInfoTest,
                         public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(RegistrationTest, WinIniOverridesTheLoginName) {
  WriteWinIni(GetParam().winIni);
  EXPECT_EQ(RegisteredUser(), GetParam().user);
  EXPECT_EQ(RegisteredCompany(), GetParam().company);
}

// The first case shows that section and key names ignore case and that blanks around a value are
// dropped. The second cuts 33 and 36 characters to 29. The escape \xe9 must not be followed
// directly by a hex digit, which would become part of it. GoogleTest accepts only letters, digits
// and underscores in the names the lambda returns.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistrationTest,
    ::testing::Values(
        RegistrationCase{"UserAndCompany",
                         "[windows]\ndevice=x\n[Varto]\nregistereduser=  Ren\xe9 Dupont \n"
                         "RegisteredCompany=Dupont & Fils\n",
                         "Ren\xe9 Dupont", "Dupont & Fils"},
        RegistrationCase{"LongNamesAreCutTo29",
                         "[varto]\nRegisteredUser=123456789012345678901234567890123\n"
                         "RegisteredCompany=abcdefghijklmnopqrstuvwxyz0123456789\n",
                         "12345678901234567890123456789", "abcdefghijklmnopqrstuvwxyz012"}),
    [](const auto& info) { return info.param.name; });

TEST(SystemFactsTest, NameVersionModeAndCoprocessor) {
  utsname u;
  ASSERT_EQ(::uname(&u), 0);
  EXPECT_EQ(SystemName(), u.sysname);
  EXPECT_EQ(SystemVersion(), u.release);
  EXPECT_FALSE(SystemVersion().empty());
  // The expected text follows the pointer size of the test build, so a 32-bit build expects the
  // 32-bit wording even on a 64-bit kernel.
  EXPECT_EQ(SystemMode(), sizeof(void*) == 8 ? "64-bit Protected Mode" : "32-bit Protected Mode");
#if defined(__x86_64__) || defined(__aarch64__) || defined(__i386__)
  EXPECT_TRUE(CoprocessorPresent());
#endif
}

// Flags count as whole words: fpu_exception is not fpu. Lines named Features are accepted as well,
// with vfp or fp as the sign of a coprocessor.
TEST_F(SysInfoTest, TheCoprocessorComesFromTheProcessorsFlags) {
  struct Case {
    const char* text;
    bool present;
  };
  const Case cases[] = {
      {"processor\t: 0\nflags\t\t: fpu vme de pse tsc\n", true},
      {"processor\t: 0\nflags\t\t: vme de pse tsc\n", false},
      {"processor\t: 0\nflags\t\t: vme fpu_exception\n", false},
      {"processor\t: 0\nFeatures\t: half thumb vfp edsp\n", true},
      {"processor\t: 0\nFeatures\t: fp asimd evtstrm\n", true},
      {"processor\t: 0\nFeatures\t: swp half thumb\n", false},
  };
  for (const Case& c : cases) {
    // Opening the stream empties the file, so one row's text does not leak into the next, and the
    // temporary closes before the file is read.
    std::ofstream(tmp_ / "cpuinfo") << c.text;
    EXPECT_EQ(CoprocessorPresent(tmp_ / "cpuinfo"), c.present) << c.text;
  }
  EXPECT_EQ(RuntimeLibraryName(), "glibc");
  EXPECT_EQ(RuntimeLibraryVersion(), gnu_get_libc_version());
}

TEST(SystemFactsTest, FreeMemoryAndResourcesAreSane) {
  TMemoryStatus m = ReadMemoryStatus();
  EXPECT_GT(m.TotalKB, 0);
  EXPECT_GT(FreeMemoryKB(), 0);
  // FreeMemoryKB takes a fresh reading, so it is held against the total and not against
  // m.AvailableKB, which may have changed since.
  EXPECT_LE(FreeMemoryKB(), m.TotalKB);
  int resources = FreeSystemResources();
  EXPECT_GE(resources, 0);
  EXPECT_LE(resources, 100);
}

struct MemInfoCase {
  const char* name;
  std::string text;
  int64_t total, available;
};

class MemInfoTest : public SysInfoTest, public ::testing::WithParamInterface<MemInfoCase> {};

// Where both figures are present, MemAvailable wins: the first case expects 8157200 and not the
// 1000000 of MemFree. MemFree serves only when the estimate is absent, as in the second case.
TEST_P(MemInfoTest, ReadsTotalAndAvailableInKilobytes) {
  WriteMemInfo(GetParam().text);
  TMemoryStatus m = ReadMemoryStatus(tmp_ / "meminfo");
  EXPECT_EQ(m.TotalKB, GetParam().total);
  EXPECT_EQ(m.AvailableKB, GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MemInfoTest,
    ::testing::Values(
        MemInfoCase{"Available",
                    "MemTotal:       16314400 kB\nMemFree:         1000000 kB\n"
                    "MemAvailable:    8157200 kB\nBuffers:          200000 kB\n",
                    16314400, 8157200},
        // Kernels before 3.14 give no estimate.
        MemInfoCase{"FreeWithoutAvailable", "MemTotal: 2048 kB\nMemFree: 512 kB\n", 2048, 512},
        // Keys that merely begin like ours are not ours.
        MemInfoCase{"SimilarKeys",
                    "MemTotalX: 9 kB\nMemTotal: 100 kB\nMemAvailableY: 7 kB\nMemAvailable: 40 kB\n",
                    100, 40}),
    [](const auto& info) { return info.param.name; });

TEST_F(SysInfoTest, UnusableMemInfoFallsBackToTheKernelsFigures) {
  // A line far longer than any real one, and numbers too long for 64 bits.
  WriteMemInfo(std::string(100000, 'x') + "\nMemTotal: 99999999999999999999999 kB\n");
  // The total in the file has 23 digits while a signed 64-bit number holds at most 19, so it must
  // count as unreadable, just like the file that does not exist. Both have to give plausible
  // positive figures instead of zero or a wrapped number.
  for (std::string file : {tmp_ / "missing", tmp_ / "meminfo"}) {
    SCOPED_TRACE(file);
    TMemoryStatus m = ReadMemoryStatus(file);
    EXPECT_GT(m.TotalKB, 0);
    EXPECT_GT(m.AvailableKB, 0);
    EXPECT_LE(m.AvailableKB, m.TotalKB);
  }
}

}  // namespace
