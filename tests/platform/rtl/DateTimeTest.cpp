/*
 * Checks dates and times held as one number, with whole days counted from 30 December 1899 and the
 * time of day as the fraction. Encoding and decoding are tested first, then formatting by picture
 * strings, then parsing. Formatting and parsing both depend on global settings for separators,
 * names and field order, so tests that change these hold a SettingsGuard. Years that are short or
 * left out in a text are filled in from the clock, and the expected values are computed from it
 * too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "tests/platform/rtl/SettingsGuard.h"

namespace {

Word currentYear() {
  Word y, m, d;
  DecodeDate(Date(), y, m, d);
  return y;
}

TEST(EncodeDate, CountsDaysFromTheLibraryEpoch) {
  // Each row is checked in both directions. Day 2 is 1 January 1900, and dates before the epoch
  // have negative numbers.
  const std::tuple<Word, Word, Word, double> cases[] = {
      {1899, 12, 30, 0},    {1899, 12, 31, 1},  {1900, 1, 1, 2},         {2000, 1, 1, 36526},
      {2024, 2, 29, 45351}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (auto [y, m, d, serial] : cases) {
    EXPECT_EQ(EncodeDate(y, m, d), serial) << y << "-" << m << "-" << d;
    Word yy, mm, dd;
    DecodeDate(serial, yy, mm, dd);
    EXPECT_EQ(std::tie(yy, mm, dd), std::tie(y, m, d));
  }
}

TEST(EncodeDate, RejectsDaysThatDoNotExist) {
  // 1900 is divisible by 100 but not by 400, so it has no 29 February. Years run from 1 to 9999.
  const std::tuple<Word, Word, Word> bad[] = {{2023, 2, 29}, {1900, 2, 29}, {0, 1, 1},
                                              {10000, 1, 1}, {2000, 13, 1}, {2000, 4, 31},
                                              {2000, 1, 0}};
  for (auto [y, m, d] : bad) {
    try {
      EncodeDate(y, m, d);
      ADD_FAILURE() << y << "-" << m << "-" << d;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "Invalid argument to date encode");
    }
  }
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
  EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DecodeTime, FractionIsTheTimeOfDay) {
  EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
  Word h, n, s, ms;
  // Near day 45356 a double resolves less than a microsecond, so the last millisecond of the day
  // survives the addition.
  DecodeTime(EncodeDate(2024, 3, 5) + EncodeTime(23, 59, 59, 999), h, n, s, ms);
  EXPECT_EQ(std::tie(h, n, s, ms), std::make_tuple(Word(23), Word(59), Word(59), Word(999)));
  // Before the epoch the time is the fraction's absolute value.
  Word y, m, d;
  // -1.25 is day -1, 29 December 1899, plus a quarter of a day: 6:00 on that day, not 18:00 on the
  // day before.
  DecodeDate(-1.25, y, m, d);
  DecodeTime(-1.25, h, n, s, ms);
  EXPECT_EQ(std::tie(y, m, d), std::make_tuple(Word(1899), Word(12), Word(29)));
  EXPECT_EQ(h, 6);
  // A value that rounds to the next millisecond day moves to that day.
  DecodeDate(1 - 1e-12, y, m, d);
  DecodeTime(1 - 1e-12, h, n, s, ms);
  EXPECT_EQ(d, 31);
  EXPECT_EQ(h + n + s + ms, 0);
  // Values outside the calendar decode to zeros instead of garbage.
  for (double v : {1e300, -1e300, std::nan("")}) {
    DecodeDate(v, y, m, d);
    EXPECT_EQ(y + m + d, 0);
    EXPECT_EQ(DayOfWeek(v), 0);
  }
}

TEST(Calendar, WeekdaysLeapYearsAndTheClock) {
  // Days are numbered from 1 for Sunday to 7 for Saturday. The epoch was a Saturday, and day -1
  // must give 6, so the remainder has to be handled for negative numbers.
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 5)), 3);  // a Tuesday
  EXPECT_EQ(DayOfWeek(0), 7);
  EXPECT_EQ(DayOfWeek(1), 1);
  EXPECT_EQ(DayOfWeek(-1), 6);
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(2023));
  TDateTime now = Now(), today = Date();
  EXPECT_GE(now, today);
  EXPECT_LT(now, today + 1.001);
  EXPECT_GE(Time(), 0);
  EXPECT_LT(Time(), 1);
  EXPECT_GE(currentYear(), 2024);
}

// gtest builds a new fixture for each TEST_F, so every test gets its own guard and the same
// moment, Tuesday 5 March 2024, 14:07:09.
class FormatDateTimeTest : public ::testing::Test {
 protected:
  SettingsGuard guard;
  TDateTime at = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0);
};

TEST_F(FormatDateTimeTest, Specifiers) {
  // The meaning of m depends on what precedes it: in "hh:mm" it is minutes, in "mm/dd" the month,
  // and after an hour even "mmmm" gives minutes. An am/pm mark anywhere in the picture switches
  // the hour to twelve-hour form, and its letters are copied with their case, so "Am/pM" gives
  // "pM". An empty picture acts like "c".
  const std::pair<const char*, const char*> cases[] = {
      {"yyyy-mm-dd", "2024-03-05"},
      {"yy/m/d", "24/3/5"},
      {"d mmm yyyy", "5 Mar 2024"},
      {"dddd, mmmm d", "Tuesday, March 5"},
      {"ddd dd", "Tue 05"},
      {"ddddd", "3/5/24"},
      {"dddddd", "Tuesday, March 05, 2024"},
      {"h:nn:ss", "14:07:09"},
      {"hh:mm", "14:07"},
      {"hh mmmm", "14 07"},
      {"h:m:s", "14:7:9"},
      {"h:mm am/pm", "2:07 pm"},
      {"h:mm AM/PM", "2:07 PM"},
      {"h:mm Am/pM", "2:07 pM"},
      {"h a/p", "2 p"},
      {"h ampm", "2 PM"},
      {"t", "2:07 PM"},
      {"tt", "2:07:09 PM"},
      {"c", "3/5/24 2:07:09 PM"},
      {"", "3/5/24 2:07:09 PM"},
      {"'at' h", "at 14"},
      {"\"h\" h 'am/pm'", "h 14 am/pm"},
      {"mm/dd 'of' yyyy", "03/05 of 2024"},
      {"x", "x"},
  };
  for (auto [f, expected] : cases) EXPECT_EQ(FormatDateTime(f, at), expected) << f;
}

TEST_F(FormatDateTimeTest, TwelveHourClockAroundMidnightAndNoon) {
  // Hour 0 is shown as 12 AM and hour 12 as 12 PM.
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", EncodeTime(0, 30, 0, 0)), "12:30 AM");
  EXPECT_EQ(FormatDateTime("h:nn AM/PM", EncodeTime(12, 0, 0, 0)), "12:00 PM");
  EXPECT_EQ(FormatDateTime("hh:nn a/p", EncodeTime(9, 5, 0, 0)), "09:05 a");
  // With a time of exactly midnight, "c" prints the date alone.
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "3/5/24");
}

TEST_F(FormatDateTimeTest, OtherSeparatorsNamesAndOrders) {
  DateSeparator = '.';
  TimeSeparator = '.';
  // The slash and colon in a picture stand for the current separators, so both come out as dots
  // here.
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", at), "05.03.2024 14.07");
  ShortDateFormat = "dd/MM/yyyy";
  DateSeparator = '-';
  EXPECT_EQ(DateToStr(at), "05-03-2024");
  // The name arrays count from 0, so index 2 is March.
  LongMonthNames[2] = "Maerz";
  EXPECT_EQ(FormatDateTime("mmmm", at), "Maerz");
  LongMonthNames[2] = "March";
  TimeAMString = "vorm.";
  TimePMString = "nachm.";
  EXPECT_EQ(TimeToStr(at), "2.07.09 nachm.");
  // A setting that names itself ends instead of recursing for ever.
  ShortDateFormat = "ddddd";
  // "ddddd" stands for ShortDateFormat, which here contains only itself; the inner use yields
  // nothing.
  EXPECT_EQ(DateToStr(at), "");
}

// The first two fields are written to the global settings before text is parsed; y, m and d are
// the date it must give.
struct ParseCase {
  const char* shortDate;
  char sep;
  const char* text;
  Word y, m, d;
};

TEST(StrToDate, FollowsTheShortDateOrderAndSeparator) {
  Word thisYear = currentYear();
  // First year of the current century: 2024 / 100 * 100 = 2000. A two-digit 24 then means 2024 and
  // 99 means 2099, while "0024" has four digits and is taken literally as the year 24.
  Word century = Word(thisYear / 100 * 100);
  const ParseCase cases[] = {
      {"M/d/yy", '/', "3/5/2024", 2024, 3, 5},
      {"M/d/yy", '/', " 3 / 5 / 2024 ", 2024, 3, 5},
      {"M/d/yy", '/', "3/5/24", Word(century + 24), 3, 5},
      {"M/d/yy", '/', "3/5/0024", 24, 3, 5},
      {"M/d/yy", '/', "3/5", thisYear, 3, 5},
      {"dd.MM.yyyy", '.', "5.3.2024", 2024, 3, 5},
      {"dd.MM.yyyy", '.', "5.3", thisYear, 3, 5},
      {"yyyy-MM-dd", '-', "2024-03-05", 2024, 3, 5},
      {"yyyy-MM-dd", '-', "99-3-5", Word(century + 99), 3, 5},
  };
  for (const ParseCase& c : cases) {
    // Created inside the loop so that the settings of one row are guarded separately from those of
    // the next.
    SettingsGuard guard;
    ShortDateFormat = c.shortDate;
    DateSeparator = c.sep;
    EXPECT_EQ(StrToDate(c.text), EncodeDate(c.y, c.m, c.d)) << c.text;
  }
}

TEST(StrToDate, RejectsWithTheTextInTheMessage) {
  // These rely on the default month/day/year order with slashes. A time after the date is refused
  // here, although StrToDateTime accepts it.
  for (const char* bad : {"13/1/2024", "2/30/2024", "3-5-2024", "", "3/5/2024x", "3/", "3/5/",
                          "3/5/2024 14:00", "12345/1/1"}) {
    try {
      StrToDate(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid date");
    }
  }
}

TEST(StrToTime, HoursMinutesSecondsAndMarks) {
  // The mark may stand before or after the time, in either case, and an hour alone is enough.
  // 12:00 AM is the start of the day, hence 0.
  const std::pair<const char*, double> cases[] = {
      {"14:07", EncodeTime(14, 7, 0, 0)},
      {"2:07:09 PM", EncodeTime(14, 7, 9, 0)},
      {"12:00 AM", 0},
      {"12:30 pm", EncodeTime(12, 30, 0, 0)},
      {"PM 2:00", EncodeTime(14, 0, 0, 0)},
      {"9", EncodeTime(9, 0, 0, 0)},
      {" 9:05 ", EncodeTime(9, 5, 0, 0)},
  };
  for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(StrToTime(text), value) << text;
  // With a mark the hour must lie between 1 and 12, so 13 PM and 0 AM both fail. A mark without an
  // hour is no time.
  for (const char* bad : {"13:00 PM", "0:30 AM", "25:00", "2:07x", "2:60", "", "2:", "AM"}) {
    try {
      StrToTime(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid time");
    }
  }
}

TEST(StrToTime, RegionalSeparatorAndMarks) {
  SettingsGuard guard;
  TimeSeparator = '.';
  TimePMString = "nachm.";
  EXPECT_DOUBLE_EQ(StrToTime("2.07 nachm."), EncodeTime(14, 7, 0, 0));
  // The colon stops being accepted once the separator is a dot.
  EXPECT_THROW(StrToTime("14:07"), EConvertError);
}

TEST(StrToDateTime, DateTimeOrEither) {
  TDateTime d = EncodeDate(2024, 3, 5);
  EXPECT_DOUBLE_EQ(StrToDateTime("3/5/2024 14:07"), d + EncodeTime(14, 7, 0, 0));
  EXPECT_DOUBLE_EQ(StrToDateTime("3/5/2024"), d);
  EXPECT_DOUBLE_EQ(StrToDateTime("14:07"), EncodeTime(14, 7, 0, 0));
  // Text written by DateTimeToStr must read back as the same moment under the same settings.
  EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(d + EncodeTime(14, 7, 9, 0))),
                   d + EncodeTime(14, 7, 9, 0));
  // Before the epoch the time is subtracted from the day: -1 - 0.25 = -1.25. Adding it would give
  // -0.75, which is 18:00 on the following day.
  EXPECT_DOUBLE_EQ(StrToDateTime("12/29/1899 6:00"), -1.25);
  for (const char* bad : {"garbage", "3/5/2024 25:00", "3/5/2024 14:07 x", "", "3/5/2024 PM"}) {
    try {
      StrToDateTime(bad);
      ADD_FAILURE() << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + std::string(bad) + "' is not a valid date and time");
    }
  }
}

}  // namespace
