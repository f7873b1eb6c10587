#include "platform/rtl/FormatSettings.h"

#include <cstdint>

char DecimalSeparator = '.';
char ThousandSeparator = ',';
std::string CurrencyString = "$";
Byte CurrencyFormat = 0;
Byte NegCurrFormat = 0;
Byte CurrencyDecimals = 2;
std::string ShortDateFormat = "M/d/yy";
std::string LongDateFormat = "dddd, MMMM dd, yyyy";
char DateSeparator = '/';
char TimeSeparator = ':';
std::string ShortTimeFormat = "h:mm AMPM";
std::string LongTimeFormat = "h:mm:ss AMPM";
std::string TimeAMString = "AM";
std::string TimePMString = "PM";
std::string ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
std::string LongMonthNames[12] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
std::string ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
std::string LongDayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};

namespace {
// Windows' profile integers: leading digits count, anything else reads as 0.
int profileInt(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = i < s.size() && s[i] == '-';
  if (neg) ++i;
  int n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 100000; ++i) n = n * 10 + (s[i] - '0');
  return neg ? -n : n;
}

// A separator is one printable character: an empty value, a longer one or a
// control character (a NUL would look like the end of a text to a parser)
// keeps the default.
char profileChar(const std::string& s, char def) {
  if (s.size() != 1) return def;
  const uint8_t c = uint8_t(s[0]);
  return c < 32 || c == 127 ? def : s[0];
}

Byte inRange(int v, int hi, Byte def) {
  return v >= 0 && v <= hi ? Byte(v) : def;
}
}  // namespace

void ApplyIntlSettings(const std::function<std::string(const char* key, const char* def)>& read) {
  CurrencyString = read("sCurrency", "$");
  CurrencyFormat = inRange(profileInt(read("iCurrency", "0")), 3, 0);
  NegCurrFormat = inRange(profileInt(read("iNegCurr", "0")), 15, 0);
  CurrencyDecimals = inRange(profileInt(read("iCurrDigits", "2")), 18, 2);
  DecimalSeparator = profileChar(read("sDecimal", "."), '.');
  ThousandSeparator = profileChar(read("sThousand", ","), ',');
  DateSeparator = profileChar(read("sDate", "/"), '/');
  ShortDateFormat = read("sShortDate", "M/d/yy");
  LongDateFormat = read("sLongDate", "dddd, MMMM dd, yyyy");
  TimeSeparator = profileChar(read("sTime", ":"), ':');
  TimeAMString = read("s1159", "AM");
  TimePMString = read("s2359", "PM");
  // The formats keep ":" as the placeholder of TimeSeparator; a 12-hour clock gets its mark.
  std::string hour = profileInt(read("iTLZero", "0")) == 0 ? "h" : "hh";
  std::string mark = profileInt(read("iTime", "0")) == 0 ? " AMPM" : "";
  ShortTimeFormat = hour + ":mm" + mark;
  LongTimeFormat = hour + ":mm:ss" + mark;
}
