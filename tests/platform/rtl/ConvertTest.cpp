/*
 * Checks the turning of text into integers and floating point numbers, and the errors raised by
 * invalid arithmetic. Tables of input and expected result run through the conversion functions,
 * while texts that must fail are caught so that the message can be compared as well as the
 * exception type. The float parser reads the global DecimalSeparator, so the test that changes it
 * first creates a SettingsGuard.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsGuard.h"

namespace {

// A failing text is listed with value 0, because ValText is expected to return 0 along with a
// false flag.
struct ValCase {
  const char* text;
  int32_t value;
  bool ok;
};

TEST(ValText, AcceptsDecimalAndHexUpToTheEnd) {
  // Leading blanks are skipped, but a tab, a trailing blank or a blank after the sign is an error.
  // Hex may fill all 32 bits, so $FFFFFFFF is -1, while decimal 2147483648 is already out of
  // range.
  const ValCase cases[] = {
      {"12", 12, true},
      {" 12", 12, true},
      {"+5", 5, true},
      {"-3", -3, true},
      {"$1F", 31, true},
      {"$1f", 31, true},
      {"-$10", -16, true},
      {"  $FFFFFFFF", -1, true},
      {"2147483647", 2147483647, true},
      {"-2147483648", std::numeric_limits<int32_t>::min(), true},
      {"007", 7, true},
      {"3x", 0, false},
      {"", 0, false},
      {" ", 0, false},
      {"$", 0, false},
      {"+", 0, false},
      {"-$", 0, false},
      {"12 ", 0, false},
      {"- 5", 0, false},
      {"\t5", 0, false},
      {"1.5", 0, false},
      {"$1G", 0, false},
      {"2147483648", 0, false},
      {"$100000000", 0, false},
      {"99999999999999999999", 0, false},
  };
  for (const ValCase& c : cases) {
    // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails the
    // check.
    bool ok = !c.ok;
    EXPECT_EQ(ValText(c.text, &ok), c.value) << c.text;
    EXPECT_EQ(ok, c.ok) << c.text;
  }
}

TEST(ValText, SixteenBitCallersKeepTheLowBits) {
  EXPECT_EQ(ValText("70000"), 70000);
  // 70000 - 65536 = 4464; $FFFF has all 16 bits set and so reads as -1.
  EXPECT_EQ(ValText16("70000"), 4464);
  EXPECT_EQ(ValText16("$FFFF"), -1);
  EXPECT_EQ(ValText16("-1"), -1);
  EXPECT_EQ(ValText16("junk"), 0);
}

TEST(IntConversions, StrToIntRaisesWhereValFails) {
  EXPECT_EQ(StrToInt(" -$A"), -10);
  EXPECT_EQ(StrToIntDef("12x", 7), 7);
  EXPECT_EQ(StrToIntDef("12", 7), 12);
  EXPECT_EQ(IntToStr(-9000000000LL), "-9000000000");
  for (const char* bad : {"abc", "", "4294967296", "1 "}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid integer value");
    }
  }
}

TEST(StrToFloat, AcceptsTheLibrarySyntax) {
  // Unlike ValText, blanks are accepted on both sides. 1e-400 is too small for a double and gives
  // 0, whereas 1e400 is refused in the next test.
  const std::pair<const char*, double> cases[] = {
      {"1.5", 1.5},  {" -2.5e3 ", -2500}, {".5", 0.5},
      {"5.", 5},     {"1E5", 1e5},        {"1e-2", 0.01},
      {"+3", 3},     {"0.1", 0.1},        {"000", 0},
      {"1e-400", 0}, {"1E+2", 100},       {"12345678901234567890", 12345678901234567890.0},
  };
  for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(StrToFloat(text), value) << text;
}

TEST(StrToFloat, RejectsWithTheTextInTheMessage) {
  for (const char* bad : {"", " ", "1.2.", "1,5", "E5", "1E", "1e+", "abc", "1 5", "1.5x", "--1",
                          ".", "1e400", "-", "$5"}) {
    try {
      StrToFloat(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid floating point value");
    }
  }
}

TEST(StrToFloat, UsesTheRegionalDecimalSeparator) {
  SettingsGuard guard;
  DecimalSeparator = ',';
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  EXPECT_DOUBLE_EQ(StrToFloat("-0,25E1"), -2.5);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  EXPECT_THROW(StrToFloat("1,5,"), EConvertError);
}

TEST(FloatErrors, InvalidResultsRaiseTheLibraryErrors) {
  // Returns the text of a library math error. Catching the base class hides which subclass was
  // thrown, so the EXPECT_THROW lines below check the exact types.
  auto message = [](auto f) {
    try {
      f();
    } catch (const EMathError& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(message([] { CheckFloat(std::nan("")); }), "Invalid floating point operation");
  EXPECT_EQ(message([&] { CheckFloat(-inf); }), "Floating point overflow");
  EXPECT_EQ(message([] { FloatDivide(1, 0); }), "Floating point division by zero");
  EXPECT_EQ(message([] { FloatDivide(0, 0); }), "Invalid floating point operation");
  // The quotient would be 1e316, above the largest double of about 1.8e308.
  EXPECT_EQ(message([] { FloatDivide(1e308, 1e-308); }), "Floating point overflow");
  EXPECT_EQ(message([] { Ln(0); }), "Invalid floating point operation");
  EXPECT_EQ(message([] { Ln(-2); }), "Invalid floating point operation");
  EXPECT_EQ(message([] { Exp(1000); }), "Floating point overflow");
  EXPECT_THROW(CheckFloat(std::nan("")), EInvalidOp);
  EXPECT_THROW(CheckFloat(inf), EOverflow);
  EXPECT_THROW(FloatDivide(2, 0), EZeroDivide);
  EXPECT_EQ(CheckFloat(1.5), 1.5);
  EXPECT_EQ(FloatDivide(1, 4), 0.25);
}

TEST(FloatErrors, PowerThroughLogarithmAndExponent) {
  EXPECT_DOUBLE_EQ(double(Exp(3 * Ln(2))), 8);
  EXPECT_DOUBLE_EQ(double(Exp(2 * Ln(8))), 64);
  EXPECT_DOUBLE_EQ(double(Exp(-1 * Ln(2))), 0.5);
  // A result too small to represent becomes 0 without an error; only the large side raises, as
  // Exp(1000) does above.
  EXPECT_EQ(double(Exp(-100000)), 0);
}

}  // namespace
