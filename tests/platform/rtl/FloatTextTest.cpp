/*
 * Checks how floating point numbers are written as text: the general form, the formats chosen by
 * TFloatFormat, the fixed-width form of RealToStr, and the pictures of FormatFloat. Most tests are
 * tables of value and exact expected text, and the picture tables all feed one parameterised test.
 * The expected texts show at most 15 significant digits, with halves rounded away from zero.
 * Separators and currency layout come from global settings, which the tests that change them
 * guard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsGuard.h"

namespace {

struct FloatCase {
  double value;
  const char* expected;
};

TEST(FloatToStr, GeneralFormWithFifteenDigits) {
  // Exponent form starts at 1E15 and below 0.0001. Rounding to 15 digits hides binary noise: 0.1 +
  // 0.2 is stored as 0.30000000000000004 and prints as 0.3. Negative zero loses its sign.
  const FloatCase cases[] = {
      {1.5, "1.5"},
      {1e20, "1E20"},
      {0.00001, "1E-5"},
      {0.0001, "0.0001"},
      {-0.5, "-0.5"},
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {1234567890123456789.0, "1.23456789012346E18"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {-1.25e-7, "-1.25E-7"},
      {9.9999999999999999e22, "1E23"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {std::nan(""), "NAN"},
  };
  for (const FloatCase& c : cases) EXPECT_EQ(FloatToStr(c.value), c.expected) << c.expected;
}

// The meaning of digits depends on the format: decimals for ffFixed, ffNumber and ffCurrency, but
// the least number of exponent digits for ffExponent and ffGeneral.
struct FormatCase {
  double value;
  TFloatFormat format;
  int precision, digits;
  const char* expected;
};

TEST(FloatToStrF, EachFormat) {
  // Precision is applied before decimals: 1234.5678 with 6 digits becomes 1234.57 and is then
  // padded to 1234.5700. A negative value that rounds to zero drops its sign, and 1e20 is too long
  // for ffFixed at 15 digits, so it falls back to exponent form.
  const FormatCase cases[] = {
      {1234.5678, ffFixed, 15, 2, "1234.57"},
      {1234.5678, ffFixed, 6, 4, "1234.5700"},
      {-0.004, ffFixed, 15, 2, "0.00"},
      {0.5, ffFixed, 15, 0, "1"},
      {1e20, ffFixed, 15, 2, "1E20"},
      {1234.5678, ffNumber, 15, 2, "1,234.57"},
      {-1234567, ffNumber, 15, 0, "-1,234,567"},
      {1234.5, ffCurrency, 15, 2, "$1,234.50"},
      {-1234.5, ffCurrency, 15, 2, "($1,234.50)"},
      {1234.5, ffExponent, 5, 2, "1.2345E+03"},
      {0.00012, ffExponent, 2, 0, "1.2E-4"},
      {0, ffExponent, 3, 3, "0.00E+000"},
      {99999, ffGeneral, 3, 0, "1E5"},
      {12345, ffGeneral, 3, 2, "1.23E04"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.expected;
}

// Values whose digits run far past a double's precision, sit on a rounding edge,
// or lie at the ends of the range: each rounds on its true decimal value.
TEST(FloatToStrF, DigitsOfValuesOnRoundingEdgesAndAtTheEnds) {
  // 1.005 is stored slightly below its written value, but to 15 digits it is 1.00500000000000, and
  // the half then rounds up to 1.01. Asking for 18 digits still yields 15 real ones followed by
  // zeros, which is why 100 / 3 ends in 300000.
  const FormatCase cases[] = {
      {0.125, ffFixed, 15, 2, "0.13"},
      {0.375, ffFixed, 15, 2, "0.38"},
      {1.005, ffFixed, 15, 2, "1.01"},
      {4.35, ffFixed, 15, 1, "4.4"},
      {12.34, ffNumber, 15, 2, "12.34"},
      {1234.5, ffNumber, 15, 0, "1,235"},
      {100.0 / 3, ffFixed, 18, 18, "33.333333333333300000"},
      {0.9999999999999999, ffGeneral, 15, 0, "1"},
      {999999999999999.9, ffGeneral, 15, 0, "1E15"},
      {9007199254740993.0, ffGeneral, 18, 0, "9007199254740990"},
      {18446744073709551615.0, ffGeneral, 18, 0, "1.84467440737096E19"},
      {1.2345678901234567e25, ffGeneral, 15, 0, "1.23456789012346E25"},
      {0.000123456789012345678, ffExponent, 15, 2, "1.23456789012346E-04"},
      {1e-30, ffGeneral, 15, 0, "1E-30"},
      {5e-324, ffGeneral, 15, 0, "4.94065645841247E-324"},
      {1.7976931348623157e308, ffGeneral, 15, 0, "1.79769313486232E308"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.expected) << c.expected;
}

TEST(FloatToStrF, CurrencyPlacesTheSymbolByTheRegionalOrder) {
  SettingsGuard guard;
  // The position in each table is the value of the setting, so the order of the entries must not
  // change: 4 layouts for CurrencyFormat and 16 for NegCurrFormat.
  const char* positive[] = {"$1", "1$", "$ 1", "1 $"};
  const char* negative[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                            "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
  for (int f = 0; f < 4; ++f) {
    CurrencyFormat = Byte(f);
    EXPECT_EQ(FloatToStrF(1, ffCurrency, 15, 0), positive[f]);
  }
  for (int f = 0; f < 16; ++f) {
    NegCurrFormat = Byte(f);
    EXPECT_EQ(FloatToStrF(-1, ffCurrency, 15, 0), negative[f]);
  }
}

TEST(RealToStr, TwentyThreeCharacterExponentForm) {
  // The width is fixed: a sign or blank, 16 characters of mantissa, then E, a sign and four
  // exponent digits, 1 + 16 + 6 = 23.
  const FloatCase cases[] = {
      {1234.5, " 1.23450000000000E+0003"},
      {0, " 0.00000000000000E+0000"},
      {-0.5, "-5.00000000000000E-0001"},
      {1.0 / 3, " 3.33333333333333E-0001"},
      {2.0 / 3, " 6.66666666666667E-0001"},
      {9.9999999999999999, " 1.00000000000000E+0001"},
      {1e300, " 1.00000000000000E+0300"},
      {-1.5e-300, "-1.50000000000000E-0300"},
      {123456789012345678.0, " 1.23456789012346E+0017"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(RealToStr(c.value), c.expected);
    // Checks the table itself, so a mistyped expectation is told apart from a wrong result.
    EXPECT_EQ(std::string(c.expected).size(), 23u);
  }
}

struct PictureCase {
  const char* format;
  double value;
  const char* expected;
};

// The suites instantiated below supply the rows; a new picture needs only another PictureCase in
// one of them.
class FormatFloatTable : public ::testing::TestWithParam<PictureCase> {};

TEST_P(FormatFloatTable, Formats) {
  const PictureCase& c = GetParam();
  EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " " << c.value;
}

// A 0 prints a digit even where the number has none, while # leaves it out: 0.5 gives "0.50" with
// "0.00" but ".5" with "#.##", and zero gives nothing at all. Integer digits beyond the
// placeholders are still printed, so ".00" turns 12.5 into "12.50".
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatFloatTable,
    ::testing::Values(PictureCase{"0", 1234, "1234"}, PictureCase{"0.00", 1234, "1234.00"},
                      PictureCase{"#.##", 1234, "1234"}, PictureCase{"#,##0.00", 1234, "1,234.00"},
                      PictureCase{"0", -1234, "-1234"}, PictureCase{"#,##0.00", -1234, "-1,234.00"},
                      PictureCase{"0", 0.5, "1"}, PictureCase{"0.00", 0.5, "0.50"},
                      PictureCase{"#.##", 0.5, ".5"}, PictureCase{"#.##", 0, ""},
                      PictureCase{"0.00", 0, "0.00"}, PictureCase{"000", 5, "005"},
                      PictureCase{"00.00", 1.5, "01.50"}, PictureCase{"0.0#", 1.5, "1.5"},
                      PictureCase{"0.0#", 1.567, "1.57"}, PictureCase{"#0.#", 0.25, "0.3"},
                      PictureCase{".00", 12.5, "12.50"}, PictureCase{"#,##0", 1234567, "1,234,567"},
                      PictureCase{"#,##0", 999, "999"},
                      PictureCase{"#,##0.00", 1234567.891, "1,234,567.89"},
                      PictureCase{"0.00", 1234.5, "1234.50"}, PictureCase{"x0x", 5, "x5x"}));

// A carry may lengthen the number, as 9.995 becomes 10.00, and may bring in a thousand separator,
// as 999.5 becomes 1,000. 2.675 is stored slightly low but still rounds up, because its 15-digit
// form is what gets rounded. Digits past the fifteenth are filled with zeros.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatFloatTable,
    ::testing::Values(PictureCase{"0.00", 2.675, "2.68"}, PictureCase{"0.00", -2.675, "-2.68"},
                      PictureCase{"0", 2.5, "3"}, PictureCase{"0", -2.5, "-3"},
                      PictureCase{"0.0", 0.05, "0.1"}, PictureCase{"0.0", 0.04999, "0.0"},
                      PictureCase{"0.00", 9.995, "10.00"}, PictureCase{"0.00", -0.001, "0.00"},
                      PictureCase{"#,##0", 999.5, "1,000"},
                      PictureCase{"#,##0.00", 1234567.895, "1,234,567.90"},
                      PictureCase{"#,##0.00", 0.9999999999999999, "1.00"},
                      PictureCase{"#,##0.00", 0.045, "0.05"}, PictureCase{"#.##", 0.125, ".13"},
                      PictureCase{"00.0", 0.125, "00.1"}, PictureCase{"#.##", 1e-30, ""},
                      PictureCase{"0", 12345678901234567890.0, "12345678901234600000"},
                      PictureCase{"0.000E+00", 1e-30, "1.000E-30"}));

// The placeholders before the point set how many integer digits the mantissa has: "00.0E+00"
// writes 1234 as 12.3E+02. E+ prints the exponent's sign in both directions, E- only when it is
// negative. If rounding carries the mantissa to 10, the exponent goes up by one, so 99999 becomes
// 1.00e+5.
INSTANTIATE_TEST_SUITE_P(Scientific, FormatFloatTable,
                         ::testing::Values(PictureCase{"0.000E+00", 1234, "1.234E+03"},
                                           PictureCase{"#.###E-0", 1234, "1.234E3"},
                                           PictureCase{"0.000E+00", -1234, "-1.234E+03"},
                                           PictureCase{"0.000E+00", 0.5, "5.000E-01"},
                                           PictureCase{"#.###E-0", 0.5, "5E-1"},
                                           PictureCase{"0.000E+00", 0, "0.000E+00"},
                                           PictureCase{"#.###E-0", 0, "0E0"},
                                           PictureCase{"0.00e+0", 99999, "1.00e+5"},
                                           PictureCase{"00.0E+00", 1234, "12.3E+02"},
                                           PictureCase{"0.0E+00' m'", 1500, "1.5E+03 m"},
                                           PictureCase{"0E+0 0", 5, "5E+0 0"}));

// Sections apply to positive, negative and zero values in that order, and a fourth is ignored. An
// empty negative section falls back to the first one with a minus sign. The choice follows the
// rounded value, so -0.001 at two decimals uses the zero section. Semicolons and placeholders
// inside quotes are plain text, and a quote left open runs to the end.
INSTANTIATE_TEST_SUITE_P(
    SectionsAndQuotes, FormatFloatTable,
    ::testing::Values(
        PictureCase{"#,##0.00;(#,##0.00)", -1234, "(1,234.00)"},
        PictureCase{"#,##0.00;(#,##0.00)", 1234, "1,234.00"},
        PictureCase{"#,##0.00;;Zero", 0, "Zero"}, PictureCase{"#,##0.00;;Zero", -5, "-5.00"},
        PictureCase{"0.00;-0.00;'zero'", -0.001, "zero"}, PictureCase{"0.00;(0.00)", 0, "0.00"},
        PictureCase{"0.0;", -5, "-5.0"}, PictureCase{"", 1.5, "1.5"}, PictureCase{";;", 5, "5"},
        PictureCase{"0;1;2;3", 0, "2"}, PictureCase{"'Total: '0.00", 5, "Total: 5.00"},
        PictureCase{"0.0\"%\"", 12.34, "12.3%"}, PictureCase{"0 'a;b'", 3, "3 a;b"},
        PictureCase{"'0#.,'0", 7, "0#.,7"}, PictureCase{"0 'open", 7, "7 open"}));

TEST(FormatFloat, UsesTheRegionalSeparators) {
  SettingsGuard guard;
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  // In the picture the dot and comma keep their fixed roles; only the output takes the regional
  // characters, so 1234.5 becomes 1.234,50.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
  EXPECT_EQ(FormatFloat("0.0E+0", 1234.5), "1,2E+3");
  // An empty picture uses the general form, which must follow the regional decimal separator as
  // well.
  EXPECT_EQ(FormatFloat("", 0.25), "0,25");
}

}  // namespace
