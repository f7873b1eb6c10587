/*
 * Runs Format over tables of pattern, arguments and expected text, first for strings, whole
 * numbers and reals, then for errors, oversized widths and changed regional settings. The pattern
 * is streamed into the table checks, so a failure names its row. The rows for reals expect dots,
 * commas and dollar signs, so they rely on default settings; a test that changes these globals
 * needs a SettingsGuard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsGuard.h"

namespace {

// The vector lets a row write its arguments as plain literals, which convert to TVarRec by their
// type: 1 and 1.0 are different kinds of argument, and %f refuses the first.
struct FormatCase {
  const char* pattern;
  std::vector<TVarRec> args;
  const char* expected;
};

// Precision cuts before width pads: %5.2s makes abc into ab, then adds three spaces. An explicit
// index also moves the position for what follows, so after %1:s a bare %s takes argument 2. A star
// takes its number from the argument list, as a width, a precision or, in %*:s, an index.
TEST(Format, StringsWithWidthAndPrecision) {
  const FormatCase cases[] = {
      {"%s", {"abc"}, "abc"},
      {"%5s", {"abc"}, "  abc"},
      {"%-5s|", {"abc"}, "abc  |"},
      {"%.2s", {"abc"}, "ab"},
      {"%5.2s", {"abc"}, "   ab"},
      {"%-5.2s|", {"abc"}, "ab   |"},
      {"%2s", {"abcdef"}, "abcdef"},
      {"%.0s|", {"abc"}, "|"},
      {"%.s|", {"abc"}, "|"},
      {"%.10s", {"abc"}, "abc"},
      {"Name: %s!", {"Bob"}, "Name: Bob!"},
      {"%S", {"up"}, "up"},
      {"%s", {'x'}, "x"},
      {"%s", {std::string()}, ""},
      {"100%%", {}, "100%"},
      {"plain text", {"ignored"}, "plain text"},
      {"%1:s %0:s", {"a", "b"}, "b a"},
      {"%1:s %s", {"a", "b", "c"}, "b c"},
      {"%-*s|", {4, "ab"}, "ab  |"},
      {"%*.*s|", {4, 1, "ab"}, "   a|"},
      {"%*:s", {1, "b"}, "b"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
}

// Precision counts digits without the sign, so %.4d of -42 gives four digits after the minus. A
// negative int shows as its 32-bit pattern in %x and %u.
TEST(Format, WholeNumbers) {
  const FormatCase cases[] = {
      {"%d", {42}, "42"},
      {"%5d", {-42}, "  -42"},
      {"%.4d", {-42}, "-0042"},
      {"%-6d|", {7}, "7     |"},
      {"%d", {int64_t(-9000000000LL)}, "-9000000000"},
      {"%x", {255}, "FF"},
      {"%.4x", {255}, "00FF"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%u", {-1}, "4294967295"},
      {"%u", {5u}, "5"},
      {"%*d", {5, 42}, "   42"},
      {"%d%%", {50}, "50%"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
}

// Ties round away from zero: 2.25 gives 2.3 and -0.5 gives -1. Such inputs are exact in binary, so
// they are true ties. For %e the precision counts significant digits, so %.3e shows two after the
// point.
TEST(Format, Reals) {
  const FormatCase cases[] = {
      {"%f", {1.5}, "1.50"},
      {"%.1f", {2.25}, "2.3"},
      {"%.0f", {-0.5}, "-1"},
      {"%8.2f", {3.14159}, "    3.14"},
      {"%.*f", {1, 2.25}, "2.3"},
      {"%e", {1234.5}, "1.23450000000000E+003"},
      {"%.3e", {-1234.5}, "-1.23E+003"},
      {"%g", {1e20}, "1E20"},
      {"%g", {1.5}, "1.5"},
      {"%.3g", {1234.5}, "1.23E3"},
      {"%n", {1234567.5}, "1,234,567.50"},
      {"%.0n", {999.5}, "1,000"},
      {"%m", {-5.0}, "($5.00)"},
      {"%.1m", {1234.25}, "$1,234.3"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
}

// The flag selects which of the two messages is expected; the text field stays empty because the
// message is built from the pattern. In the last row the index returns to argument 0 twice, so the
// next bare %s asks for argument 1, which is not there.
TEST(Format, MismatchAndMissingArgumentsNameTheWholePattern) {
  const std::pair<FormatCase, bool> cases[] = {
      {{"%d", {"x"}, ""}, true},       {{"A %s", {1}, ""}, true},
      {{"%f", {1}, ""}, true},         {{"%s", {1.5}, ""}, true},
      {{"%x", {2.0}, ""}, true},       {{"%k", {"a"}, ""}, true},
      {{"abc%", {"a"}, ""}, true},     {{"%5", {"a"}, ""}, true},
      {{"%*s", {"a", "b"}, ""}, true}, {{"%s %s", {"a"}, ""}, false},
      {{"%s", {}, ""}, false},         {{"%2:s", {"a"}, ""}, false},
      {{"%*d", {3}, ""}, false},       {{"%0:s%0:s%s%s", {"a"}, ""}, false},
  };
  for (const auto& [c, incompatible] : cases) {
    std::string expected = incompatible ? "Format '" + std::string(c.pattern) +
                                              "' invalid or incompatible with argument"
                                        : "No argument for format '" + std::string(c.pattern) + "'";
    try {
      Format(c.pattern, c.args);
      // Without this a call that returns normally would pass unnoticed.
      ADD_FAILURE() << c.pattern;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), expected);
    }
  }
}

TEST(Format, HugeWidthsStayBounded) {
  EXPECT_EQ(Format("%999999999999s", {"a"}).size(), 4096u);
  EXPECT_EQ(Format("%.999999999d", {1}).size(), 4096u);
  // The low 32 bits of this width are all zero, so cutting it to an int would give width 0 and a
  // result of one character.
  EXPECT_EQ(Format("%*s", {int64_t(1) << 40, "a"}).size(), 4096u);
}

TEST(Format, RealsFollowTheRegionalSettings) {
  SettingsGuard guard;
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  CurrencyString = "DM";
  CurrencyFormat = 3;
  // One decimal here shows that %m takes its default precision from this setting, while %n keeps
  // two.
  CurrencyDecimals = 1;
  EXPECT_EQ(Format("%n|%m", {1234.5, 1234.5}), "1.234,50|1.234,5 DM");
}

}  // namespace
