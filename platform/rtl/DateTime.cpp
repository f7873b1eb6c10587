// Dates and times as days since 1899-12-30, their text forms and parsing.

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/rtl/Consts.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr int64_t kMSecsPerDay = 86400000;
constexpr int64_t kMinDay = -693593;    // 0001-01-01
constexpr int64_t kMaxDay = 2958465;    // 9999-12-31
constexpr int64_t kEpochShift = 25569;  // 1899-12-30 lies this many days before 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = unsigned(y - era * 400);
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = unsigned(z - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = int(int64_t(yoe) + era * 400 + (m <= 2));
}

unsigned daysInMonth(unsigned y, unsigned m) {
  static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(Word(y)) ? 29 : kDays[m - 1];
}

bool tryEncodeDate(unsigned y, unsigned m, unsigned d, TDateTime& out) {
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
  out = TDateTime(daysFromCivil(y, m, d) + kEpochShift);
  return true;
}

bool tryEncodeTime(unsigned h, unsigned n, unsigned s, unsigned ms, TDateTime& out) {
  if (h >= 24 || n >= 60 || s >= 60 || ms >= 1000) return false;
  out = TDateTime(h * 3600000 + n * 60000 + s * 1000 + ms) / kMSecsPerDay;
  return true;
}

// Day number and milliseconds of the day; false outside the years 1 to 9999. The time of a
// date before 1899-12-30 is the fraction's absolute value, as the library stores it.
bool split(TDateTime v, int64_t& day, int64_t& msec) {
  if (!(v >= double(kMinDay - 1) && v <= double(kMaxDay + 1))) return false;
  double whole = std::trunc(v);
  day = int64_t(whole);
  msec = std::llround(std::fabs(v - whole) * kMSecsPerDay);
  if (msec >= kMSecsPerDay) {
    msec -= kMSecsPerDay;
    day += v < 0 ? -1 : 1;
  }
  return day >= kMinDay && day <= kMaxDay;
}

}  // namespace

bool IsLeapYear(Word year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

TDateTime EncodeDate(Word year, Word month, Word day) {
  TDateTime r;
  if (!tryEncodeDate(year, month, day, r)) throw EConvertError(consts::SDateEncodeError);
  return r;
}

TDateTime EncodeTime(Word hour, Word min, Word sec, Word msec) {
  TDateTime r;
  if (!tryEncodeTime(hour, min, sec, msec, r)) throw EConvertError(consts::STimeEncodeError);
  return r;
}

void DecodeDate(TDateTime date, Word& year, Word& month, Word& day) {
  int64_t d, ms;
  year = month = day = 0;
  if (!split(date, d, ms)) return;
  int y;
  unsigned m, dd;
  civilFromDays(d - kEpochShift, y, m, dd);
  year = Word(y), month = Word(m), day = Word(dd);
}

void DecodeTime(TDateTime time, Word& hour, Word& min, Word& sec, Word& msec) {
  int64_t d, ms;
  hour = min = sec = msec = 0;
  if (!split(time, d, ms)) return;
  hour = Word(ms / 3600000);
  min = Word(ms / 60000 % 60);
  sec = Word(ms / 1000 % 60);
  msec = Word(ms % 1000);
}

int DayOfWeek(TDateTime date) {
  int64_t d, ms;
  if (!split(date, d, ms)) return 0;
  return int(((d + 6) % 7 + 7) % 7) + 1;  // day 0 was a Saturday
}

TDateTime Now() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  unsigned ms = unsigned(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  TDateTime date = EncodeDate(Word(tm.tm_year + 1900), Word(tm.tm_mon + 1), Word(tm.tm_mday));
  TDateTime time = 0;
  tryEncodeTime(unsigned(tm.tm_hour), unsigned(tm.tm_min), unsigned(std::min(tm.tm_sec, 59)), ms,
                time);
  return date + time;
}

TDateTime Date() {
  return std::trunc(Now());
}

TDateTime Time() {
  TDateTime n = Now();
  return n - std::trunc(n);
}

// ---------------------------------------------------------------------------
// Formatting

namespace {

std::string twoOrOne(unsigned v, int count) {
  std::string s = std::to_string(v);
  return count >= 2 && s.size() < 2 ? '0' + s : s;
}

bool startsWithNoCase(std::string_view s, size_t i, std::string_view what) {
  return s.size() - i >= what.size() && SameText(s.substr(i, what.size()), what);
}

std::string name(const std::string* names, int count, int index) {
  return index >= 1 && index <= count ? names[index - 1] : std::string();
}

struct DateTimeWriter {
  TDateTime value;
  Word year = 0, month = 0, day = 0, hour = 0, min = 0, sec = 0, msec = 0;

  explicit DateTimeWriter(TDateTime v) : value(v) {
    DecodeDate(v, year, month, day);
    DecodeTime(v, hour, min, sec, msec);
  }

  // Nested formats (c, ddddd, t ...) go two levels deep, so a setting that names itself ends.
  void append(std::string& out, std::string_view f, int level) {
    if (level > 2) return;
    char last = 0;
    size_t i = 0;
    while (i < f.size()) {
      char c = f[i];
      char token = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
      if (token >= 'A' && token <= 'Z') {
        if (token == 'M' && last == 'H') token = 'N';
        last = token;
      }
      size_t run = 1;
      while (i + run < f.size() && f[i + run] == c) ++run;
      int count = int(run);
      switch (token) {
        case 'Y':
          out += count <= 2 ? twoOrOne(year % 100u, 2) : std::to_string(year + 10000).substr(1);
          i += run;
          break;
        case 'M':
          if (count <= 2)
            out += twoOrOne(month, count);
          else
            out += name(count == 3 ? ShortMonthNames : LongMonthNames, 12, month);
          i += run;
          break;
        case 'D':
          if (count <= 2) {
            out += twoOrOne(day, count);
          } else if (count <= 4) {
            out += name(count == 3 ? ShortDayNames : LongDayNames, 7, DayOfWeek(value));
          } else {
            append(out, count == 5 ? ShortDateFormat : LongDateFormat, level + 1);
          }
          i += run;
          break;
        case 'H': {
          i += run;
          unsigned h = hour;
          if (twelveHour(f, i)) h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
          out += twoOrOne(h, count);
          break;
        }
        case 'N':
          out += twoOrOne(min, count);
          i += run;
          break;
        case 'S':
          out += twoOrOne(sec, count);
          i += run;
          break;
        case 'T':
          append(out, count == 1 ? ShortTimeFormat : LongTimeFormat, level + 1);
          i += run;
          break;
        case 'C':
          append(out, ShortDateFormat, level + 1);
          if (hour || min || sec) {
            out += ' ';
            append(out, LongTimeFormat, level + 1);
          }
          i += run;
          break;
        case 'A':
          i += ampm(out, f, i);
          break;
        case '/':
          out += DateSeparator;
          ++i;
          break;
        case ':':
          out += TimeSeparator;
          ++i;
          break;
        case '\'':
        case '"': {
          size_t close = f.find(c, i + 1);
          size_t end = close == std::string_view::npos ? f.size() : close;
          out.append(f.substr(i + 1, end - i - 1));
          i = end + 1;
          break;
        }
        default:
          out += c;
          ++i;
          break;
      }
    }
  }

  // An hour is on the 12-hour clock when an AM/PM specifier follows before the next hour.
  static bool twelveHour(std::string_view f, size_t i) {
    char quote = 0;
    for (; i < f.size(); ++i) {
      char c = f[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '\'' || c == '"') {
        quote = c;
      } else if (c == 'a' || c == 'A') {
        return startsWithNoCase(f, i, "am/pm") || startsWithNoCase(f, i, "a/p") ||
               startsWithNoCase(f, i, "ampm");
      } else if (c == 'h' || c == 'H') {
        return false;
      }
    }
    return false;
  }

  // Writes an am/pm specifier in the case it is written in; returns the characters used.
  size_t ampm(std::string& out, std::string_view f, size_t i) const {
    bool pm = hour >= 12;
    if (startsWithNoCase(f, i, "am/pm")) {
      out.append(f.substr(pm ? i + 3 : i, 2));
      return 5;
    }
    if (startsWithNoCase(f, i, "a/p")) {
      out += f[pm ? i + 2 : i];
      return 3;
    }
    if (startsWithNoCase(f, i, "ampm")) {
      out += pm ? TimePMString : TimeAMString;
      return 4;
    }
    out += f[i];
    return 1;
  }
};

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime value) {
  std::string out;
  DateTimeWriter(value).append(out, format.empty() ? std::string_view("c") : format, 0);
  return out;
}

std::string DateToStr(TDateTime date) {
  return FormatDateTime("ddddd", date);
}
std::string TimeToStr(TDateTime time) {
  return FormatDateTime("tt", time);
}
std::string DateTimeToStr(TDateTime value) {
  return FormatDateTime("c", value);
}

// ---------------------------------------------------------------------------
// Parsing

namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  size_t pos = 0;

  void blanks() {
    while (pos < s_.size() && s_[pos] == ' ') ++pos;
  }
  bool atEnd() {
    blanks();
    return pos >= s_.size();
  }
  bool number(unsigned& n, int& len) {
    blanks();
    size_t start = pos;
    n = 0;
    while (pos < s_.size() && s_[pos] >= '0' && s_[pos] <= '9' && n < 1000)
      n = n * 10 + unsigned(s_[pos++] - '0');
    len = int(pos - start);
    return len > 0;
  }
  bool ch(char c) {
    blanks();
    if (pos < s_.size() && s_[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    blanks();
    if (w.empty() || !startsWithNoCase(s_, pos, w)) return false;
    pos += w.size();
    return true;
  }

  bool date(TDateTime& out) {
    enum { MDY, DMY, YMD } order = MDY;
    for (char c : ShortDateFormat) {
      char u = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
      if (u == 'D' || u == 'M' || u == 'Y') {
        order = u == 'D' ? DMY : (u == 'Y' ? YMD : MDY);
        break;
      }
    }
    unsigned n1, n2, n3, y, m, d;
    int l1, l2, l3, ylen;
    if (!(number(n1, l1) && ch(DateSeparator) && number(n2, l2))) return false;
    Word thisYear, tm, td;
    DecodeDate(Now(), thisYear, tm, td);
    if (ch(DateSeparator)) {
      if (!number(n3, l3)) return false;
      switch (order) {
        case MDY:
          y = n3, ylen = l3, m = n1, d = n2;
          break;
        case DMY:
          y = n3, ylen = l3, m = n2, d = n1;
          break;
        default:
          y = n1, ylen = l1, m = n2, d = n3;
          break;
      }
      // A year of one or two digits lies in the current century.
      if (ylen <= 2) y += thisYear / 100u * 100u;
    } else {
      y = thisYear;
      if (order == DMY)
        d = n1, m = n2;
      else
        m = n1, d = n2;
    }
    return tryEncodeDate(y, m, d, out);
  }

  bool time(TDateTime& out) {
    int base = -1;
    auto mark = [&]() {
      if (word(TimeAMString) || word("AM"))
        base = 0;
      else if (word(TimePMString) || word("PM"))
        base = 12;
    };
    mark();
    unsigned h, n = 0, sec = 0;
    int len;
    if (!number(h, len)) return false;
    if (ch(TimeSeparator)) {
      if (!number(n, len)) return false;
      if (ch(TimeSeparator) && !number(sec, len)) return false;
    }
    if (base < 0) mark();
    if (base >= 0) {
      if (h == 0 || h > 12) return false;
      if (h == 12) h = 0;
      h += unsigned(base);
    }
    return tryEncodeTime(h, n, sec, 0, out);
  }

 private:
  std::string_view s_;
};

}  // namespace

TDateTime StrToDate(std::string_view s) {
  Scanner sc(s);
  TDateTime r;
  if (!sc.date(r) || !sc.atEnd()) throw EConvertError(FmtMsg(consts::SInvalidDate, s));
  return r;
}

TDateTime StrToTime(std::string_view s) {
  Scanner sc(s);
  TDateTime r;
  if (!sc.time(r) || !sc.atEnd()) throw EConvertError(FmtMsg(consts::SInvalidTime, s));
  return r;
}

TDateTime StrToDateTime(std::string_view s) {
  Scanner sc(s);
  TDateTime date, time = 0;
  if (sc.date(date) && (sc.atEnd() || (sc.time(time) && sc.atEnd())))
    return date >= 0 ? date + time : date - time;
  // A time alone is a time on day 0.
  Scanner t(s);
  if (t.time(time) && t.atEnd()) return time;
  throw EConvertError(FmtMsg(consts::SInvalidDateTime, s));
}
