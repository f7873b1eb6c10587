// Real numbers to text: the general, exponent, fixed, number and currency forms, picture
// formats and Pascal's Str form. All of them start from the value's decimal digits.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr int kMaxSignificant = 15;

// |value| = 0.digits x 10^exponent; no trailing zeros in digits; empty digits is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool zero() const { return digits.empty(); }
};

void trimZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Keeps `keep` digits, raising the last one when the next digit is 5 or more.
void keepDigits(Decimal& d, int keep) {
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < int(d.digits.size())) {
    bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
      if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
      } else {
        ++d.digits[size_t(i)];
      }
    }
  }
  trimZeros(d);
}

void keepDecimals(Decimal& d, int decimals) {
  if (!d.zero()) keepDigits(d, d.exponent + decimals);
}

// The finite value's digits, rounded to `significant` digits. The 41 digits asked of
// to_chars lie far beyond a double's precision, so the rounding sees the true value.
Decimal toDecimal(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buf[80];
  auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 40);
  std::string_view s(buf, size_t(r.ptr - buf));
  size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  int exp10 = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp10);
  d.exponent = exp10 + 1;
  keepDigits(d, significant);
  return d;
}

std::string padNumber(unsigned n, int width) {
  std::string s = std::to_string(n);
  if (int(s.size()) < width) s.insert(0, size_t(width - int(s.size())), '0');
  return s;
}

std::string special(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Shortest of plain and scientific; trailing zeros dropped.
std::string general(const Decimal& d, int precision, int expDigits) {
  if (d.zero()) return "0";
  std::string out = d.negative ? "-" : "";
  if (d.exponent > precision || d.exponent < -3) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += DecimalSeparator + d.digits.substr(1);
    int e = d.exponent - 1;
    out += 'E';
    if (e < 0) out += '-';
    out += padNumber(unsigned(std::abs(e)), expDigits);
  } else if (d.exponent <= 0) {
    out += '0';
    out += DecimalSeparator;
    out.append(size_t(-d.exponent), '0');
    out += d.digits;
  } else {
    std::string ip = d.digits.substr(0, size_t(d.exponent));
    ip.append(size_t(d.exponent) - ip.size(), '0');
    out += ip;
    if (d.digits.size() > size_t(d.exponent))
      out += DecimalSeparator + d.digits.substr(size_t(d.exponent));
  }
  return out;
}

std::string exponent(const Decimal& d, int precision, int expDigits) {
  std::string m = d.digits;
  m.resize(size_t(precision), '0');
  std::string out = d.negative && !d.zero() ? "-" : "";
  out += m[0];
  if (precision > 1) out += DecimalSeparator + m.substr(1);
  int e = d.zero() ? 0 : d.exponent - 1;
  out += e < 0 ? "E-" : "E+";
  out += padNumber(unsigned(std::abs(e)), expDigits);
  return out;
}

void groupThousands(std::string& ip) {
  for (int i = int(ip.size()) - 3; i > 0; i -= 3) ip.insert(size_t(i), 1, ThousandSeparator);
}

// Whole part and decimals of an already rounded value, without sign.
std::string fixedDigits(const Decimal& d, int decimals, bool thousands) {
  std::string ip, fp;
  if (!d.zero()) {
    for (int i = 0; i < d.exponent; ++i)
      ip += size_t(i) < d.digits.size() ? d.digits[size_t(i)] : '0';
    for (int i = d.exponent; i < d.exponent + decimals; ++i)
      fp += i >= 0 && size_t(i) < d.digits.size() ? d.digits[size_t(i)] : '0';
  }
  if (ip.empty()) ip.push_back('0');
  fp.resize(size_t(decimals), '0');
  if (thousands) groupThousands(ip);
  return decimals > 0 ? ip + DecimalSeparator + fp : ip;
}

std::string currency(const std::string& amount, bool negative) {
  const std::string& c = CurrencyString;
  if (!negative) {
    switch (CurrencyFormat) {
      case 1:
        return amount + c;
      case 2:
        return c + ' ' + amount;
      case 3:
        return amount + ' ' + c;
      default:
        return c + amount;
    }
  }
  switch (NegCurrFormat) {
    case 1:
      return '-' + c + amount;
    case 2:
      return c + '-' + amount;
    case 3:
      return c + amount + '-';
    case 4:
      return '(' + amount + c + ')';
    case 5:
      return '-' + amount + c;
    case 6:
      return amount + '-' + c;
    case 7:
      return amount + c + '-';
    case 8:
      return '-' + amount + ' ' + c;
    case 9:
      return '-' + c + ' ' + amount;
    case 10:
      return amount + ' ' + c + '-';
    case 11:
      return c + ' ' + amount + '-';
    case 12:
      return c + ' ' + '-' + amount;
    case 13:
      return amount + '-' + ' ' + c;
    case 14:
      return '(' + c + ' ' + amount + ')';
    case 15:
      return '(' + amount + ' ' + c + ')';
    default:
      return '(' + c + amount + ')';
  }
}

int clampInt(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (!std::isfinite(value)) return special(value);
  precision = clampInt(precision, 1, 18);
  Decimal d = toDecimal(value, std::min(precision, kMaxSignificant));
  switch (format) {
    case ffGeneral:
      return general(d, precision, clampInt(digits, 0, 4));
    case ffExponent:
      return exponent(d, precision, clampInt(digits, 0, 4));
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      if (d.exponent > precision) return general(d, precision, 0);
      digits = clampInt(digits, 0, 18);
      keepDecimals(d, digits);
      std::string amount = fixedDigits(d, digits, format != ffFixed);
      bool negative = d.negative && !d.zero();
      if (format == ffCurrency) return currency(amount, negative);
      return negative ? '-' + amount : amount;
    }
  }
  return general(d, precision, 0);
}

std::string FloatToStr(double value) {
  return FloatToStrF(value, ffGeneral, 15, 0);
}

std::string RealToStr(double value) {
  if (!std::isfinite(value)) return special(value);
  Decimal d = toDecimal(value, kMaxSignificant);
  std::string m = d.digits;
  m.resize(size_t(kMaxSignificant), '0');
  int e = d.zero() ? 0 : d.exponent - 1;
  std::string out = d.negative && !d.zero() ? "-" : " ";
  out += m[0];
  out += '.';
  out += m.substr(1);
  out += e < 0 ? "E-" : "E+";
  out += padNumber(unsigned(std::abs(e)), 4);
  return out;
}

// ---------------------------------------------------------------------------
// Picture formats

namespace {

// Splits at ";" outside quoted text; at most three sections count.
std::vector<std::string_view> sections(std::string_view f) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(f.substr(start, i - start));
      start = i + 1;
      if (out.size() == 3) return out;
    }
  }
  out.push_back(f.substr(start));
  return out;
}

bool isExponentAt(std::string_view s, size_t i) {
  return (s[i] == 'E' || s[i] == 'e') && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-');
}

struct Picture {
  int intCount = 0;       // placeholders before the point
  int fracCount = 0;      // placeholders after it
  int firstIntZero = -1;  // first "0" among the whole-part placeholders
  int lastFracZero = -1;  // last "0" among the decimal placeholders
  bool thousands = false;
  bool scientific = false;
  int expDigits = 0;
};

Picture analyse(std::string_view s) {
  Picture p;
  bool frac = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\'' || c == '"') {
      size_t close = s.find(c, i + 1);
      i = close == std::string_view::npos ? s.size() : close;
    } else if (c == '0' || c == '#') {
      if (frac) {
        if (c == '0') p.lastFracZero = p.fracCount;
        ++p.fracCount;
      } else {
        if (c == '0' && p.firstIntZero < 0) p.firstIntZero = p.intCount;
        ++p.intCount;
      }
    } else if (c == '.') {
      frac = true;
    } else if (c == ',') {
      p.thousands = true;
    } else if (isExponentAt(s, i)) {
      p.scientific = true;
      for (i += 2; i < s.size() && s[i] == '0'; ++i) ++p.expDigits;
      p.expDigits = std::min(p.expDigits, 4);
      break;
    }
  }
  return p;
}

// Applies one section. A negative value gets a leading "-" unless its own section is used;
// roundsToZero tells the caller that the zero section may apply instead.
std::string applySection(std::string_view s, double value, bool negSection, bool& roundsToZero) {
  Picture p = analyse(s);
  std::string ip, fp;
  int exp10 = 0;
  if (p.scientific) {
    int sig = std::max(p.intCount + p.fracCount, 1);
    Decimal d = toDecimal(value, std::min(sig, kMaxSignificant));
    roundsToZero = d.zero();
    std::string m = d.digits;
    m.resize(size_t(sig), '0');
    if (!d.zero()) exp10 = d.exponent - p.intCount;
    ip = m.substr(0, size_t(p.intCount));
    fp = m.substr(size_t(p.intCount), size_t(p.fracCount));
  } else {
    Decimal d = toDecimal(value, kMaxSignificant);
    keepDecimals(d, p.fracCount);
    roundsToZero = d.zero();
    for (int i = 0; i < d.exponent; ++i)
      ip += size_t(i) < d.digits.size() ? d.digits[size_t(i)] : '0';
    for (int i = d.exponent; i < d.exponent + p.fracCount; ++i)
      fp += i >= 0 && size_t(i) < d.digits.size() ? d.digits[size_t(i)] : '0';
    fp.resize(size_t(p.fracCount), '0');
    int minInt = p.firstIntZero < 0 ? 0 : p.intCount - p.firstIntZero;
    if (int(ip.size()) < minInt) ip.insert(0, size_t(minInt - int(ip.size())), '0');
  }
  size_t minFrac = size_t(p.lastFracZero + 1);
  while (fp.size() > minFrac && fp.back() == '0') fp.pop_back();

  bool group = p.thousands && !p.scientific;
  std::string out;
  if (value < 0 && !negSection && !roundsToZero) out += '-';
  auto putInt = [&](size_t k) {
    out += ip[k];
    size_t rest = ip.size() - 1 - k;
    if (group && rest > 0 && rest % 3 == 0) out += ThousandSeparator;
  };
  int extra = int(ip.size()) - p.intCount;
  int intIdx = 0;
  size_t fracIdx = 0;
  bool frac = false, intDone = false, expDone = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (expDone && c != '\'' && c != '"') {
      out += c;  // what follows the exponent is plain text
    } else if (c == '\'' || c == '"') {
      size_t close = s.find(c, i + 1);
      size_t end = close == std::string_view::npos ? s.size() : close;
      out.append(s.substr(i + 1, end - i - 1));
      i = end;
    } else if ((c == '0' || c == '#') && !frac) {
      if (intIdx == 0)
        for (int k = 0; k < extra; ++k) putInt(size_t(k));
      int k = intIdx + extra;
      if (k >= 0 && size_t(k) < ip.size()) putInt(size_t(k));
      ++intIdx;
      intDone = true;
    } else if ((c == '0' || c == '#') && frac) {
      if (fracIdx < fp.size()) out += fp[fracIdx];
      ++fracIdx;
    } else if (c == '.') {
      if (frac) continue;
      // With no whole-part placeholder the whole part still prints, before the point.
      if (!intDone)
        for (size_t k = 0; k < ip.size(); ++k) putInt(k);
      frac = true;
      if (!fp.empty()) out += DecimalSeparator;
    } else if (c == ',') {
      continue;
    } else if (p.scientific && isExponentAt(s, i)) {
      out += c;
      if (exp10 < 0) {
        out += '-';
      } else if (s[i + 1] == '+') {
        out += '+';
      }
      out += padNumber(unsigned(std::abs(exp10)), p.expDigits);
      for (i += 2; i < s.size() && s[i] == '0'; ++i) {
      }
      --i;
      expDone = true;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value) {
  if (!std::isfinite(value)) return special(value);
  std::vector<std::string_view> sec = sections(format);
  auto usable = [&](size_t i) { return i < sec.size() && !sec[i].empty(); };
  size_t idx = 0;
  if (value < 0 && usable(1)) idx = 1;
  if (value == 0 && usable(2)) idx = 2;
  if (sec[idx].empty()) return FloatToStr(value);
  bool zero = false;
  std::string out = applySection(sec[idx], value, idx == 1, zero);
  if (zero && idx != 2 && value != 0 && usable(2)) out = applySection(sec[2], 0.0, false, zero);
  return out;
}
