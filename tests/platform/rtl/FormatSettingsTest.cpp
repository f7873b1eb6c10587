/*
 * Checks that ApplyIntlSettings turns key/value pairs into the global regional settings, and that
 * the formatting and parsing routines then obey them. Intl supplies a map lookup as the callback:
 * a key missing from the map gets the caller's default, while a key with an empty value gives the
 * empty string. The settings are shared globals, so a SettingsGuard comes first in the tests here
 * and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsGuard.h"

namespace {

// Answers from a map like a win.ini [intl] section; records the keys asked for.
class Intl {
 public:
  explicit Intl(std::map<std::string, std::string> keys) : keys_(std::move(keys)) {}
  // The lambda holds this, so the object must live until ApplyIntlSettings returns; a temporary
  // does, as it lasts to the end of the full expression.
  void apply() {
    ApplyIntlSettings([this](const char* key, const char* def) {
      asked.push_back(key);
      auto it = keys_.find(key);
      return it == keys_.end() ? std::string(def) : it->second;
    });
  }
  std::vector<std::string> asked;

 private:
  std::map<std::string, std::string> keys_;
};

TEST(IntlSettings, UsDefaultsWithoutKeys) {
  SettingsGuard guard;
  // These two start with values unlike the defaults, so the checks below fail if apply leaves them
  // untouched.
  DecimalSeparator = ',';
  ShortDateFormat = "x";
  Intl intl({});
  intl.apply();
  EXPECT_EQ(DecimalSeparator, '.');
  EXPECT_EQ(ThousandSeparator, ',');
  EXPECT_EQ(CurrencyString, "$");
  EXPECT_EQ(CurrencyDecimals, 2);
  EXPECT_EQ(ShortDateFormat, "M/d/yy");
  EXPECT_EQ(DateSeparator, '/');
  EXPECT_EQ(TimeSeparator, ':');
  EXPECT_EQ(ShortTimeFormat, "h:mm AMPM");
  EXPECT_EQ(LongTimeFormat, "h:mm:ss AMPM");
  EXPECT_EQ(TimeAMString, "AM");
  EXPECT_EQ(TimePMString, "PM");
  // The vector comparison fixes the order and the number of lookups too, so reading one more key
  // or moving one breaks the test.
  const std::vector<std::string> keys = {
      "sCurrency",  "iCurrency", "iNegCurr", "iCurrDigits", "sDecimal", "sThousand", "sDate",
      "sShortDate", "sLongDate", "sTime",    "s1159",       "s2359",    "iTLZero",   "iTime"};
  EXPECT_EQ(intl.asked, keys);
}

TEST(IntlSettings, GermanSectionDrivesTheRoutines) {
  SettingsGuard guard;
  Intl({{"sDecimal", ","},
        {"sThousand", "."},
        {"sCurrency", "DM"},
        {"iCurrency", "3"},
        {"iNegCurr", "8"},
        {"iCurrDigits", "2"},
        {"sShortDate", "dd.MM.yyyy"},
        {"sLongDate", "dddd, d. MMMM yyyy"},
        {"sDate", "."},
        {"sTime", ":"},
        {"iTime", "1"},
        {"iTLZero", "1"},
        {"s1159", ""},
        {"s2359", ""}})
      .apply();
  EXPECT_EQ(ShortTimeFormat, "hh:mm");
  EXPECT_EQ(LongTimeFormat, "hh:mm:ss");
  // iNegCurr 8 puts the minus first and the symbol last after a space, and iCurrency 3 gives the
  // same layout without the minus.
  EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), "-1.234,50 DM");
  EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 15, 2), "1.234,50 DM");
  EXPECT_DOUBLE_EQ(StrToFloat("1,5"), 1.5);
  TDateTime at = EncodeDate(2024, 3, 5) + EncodeTime(9, 7, 0, 0);
  EXPECT_EQ(DateTimeToStr(at), "05.03.2024 09:07:00");
  EXPECT_DOUBLE_EQ(StrToDateTime("5.3.2024 9:07"), at);
}

TEST(IntlSettings, TwelveHourClockAndBadValues) {
  SettingsGuard guard;
  Intl({{"iTime", "0"},
        {"iTLZero", "0"},
        {"sTime", "."},
        {"s1159", "am"},
        {"s2359", "pm"},
        {"sDecimal", ""},
        {"iNegCurr", "99"},
        {"iCurrency", "x"}})
      .apply();
  EXPECT_EQ(ShortTimeFormat, "h:mm AMPM");
  // Hour 21 becomes 21 - 12 = 9 without a leading zero, sTime replaces the colons of the pattern,
  // and s2359 supplies the suffix.
  EXPECT_EQ(TimeToStr(EncodeTime(21, 5, 3, 0)), "9.05.03 pm");
  EXPECT_EQ(DecimalSeparator, '.');  // an empty value keeps the separator
  EXPECT_EQ(NegCurrFormat, 0);       // outside the table
  EXPECT_EQ(CurrencyFormat, 0);
}

}  // namespace
