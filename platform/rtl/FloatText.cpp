// Real numbers to text: the general, exponent, fixed, number and currency forms, picture
// formats and Pascal's Str form. All of them start from the value's decimal digits.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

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

// Rounds the digits s[0..n) to `keep` digits, raising the last one when the next digit is
// 5 or more, and drops trailing zeros; the new count (exponent rises when all were nines).
int roundDigits(char* s, int n, int keep, int& exponent) {
  if (keep < 0) {
    n = 0;
  } else if (keep < n) {
    const bool up = s[keep] >= '5';
    n = keep;
    if (up) {
      int i = keep - 1;
      while (i >= 0 && s[i] == '9') s[i--] = '0';
      if (i < 0) {
        s[0] = '1';
        n = 1;
        ++exponent;
      } else {
        ++s[i];
      }
    }
  }
  while (n > 0 && s[n - 1] == '0') --n;
  if (n == 0) exponent = 0;
  return n;
}

// Keeps `keep` digits, raising the last one when the next digit is 5 or more.
void keepDigits(Decimal& d, int keep) {
  d.digits.resize(size_t(roundDigits(d.digits.data(), int(d.digits.size()), keep, d.exponent)));
}

void keepDecimals(Decimal& d, int decimals) {
  if (!d.zero()) keepDigits(d, d.exponent + decimals);
}

// The digits are taken to this many, rounded to nearest (ties to even), before the
// significant ones are kept: far beyond a double's precision, so that rounding sees
// the true value.
constexpr int kWideDigits = 41;

// Appends the digits of the fraction rest / 2^k (rest < 2^k, and ten times 2^k fits in U)
// to s[0..n): as far as kWideDigits rounded would give them, but no further than the first
// `needed` and then up to the first digit that is not a nine, past which no rounding
// carries.
template <class U>
void fractionDigits(U rest, int k, char* s, int& n, int& exponent, int needed) {
  const U mask = (U(1) << k) - 1;
  auto next = [&] {
    rest *= 10;
    const int digit = int(rest >> k);
    rest &= mask;
    return digit;
  };
  while (rest != 0 && n < kWideDigits) {
    const int digit = next();
    if (n == 0 && digit == 0) {
      --exponent;
      continue;
    }
    s[n++] = char('0' + digit);
    if (n > needed && digit != 9) return;
  }
  if (rest == 0) return;
  const int digit = next();
  if (digit > 5 || (digit == 5 && (rest != 0 || (s[n - 1] - '0') % 2 == 1))) {
    int i = n - 1;
    while (i >= 0 && s[i] == '9') s[i--] = '0';
    if (i < 0) {
      s[0] = '1';
      ++exponent;
    } else {
      ++s[i];
    }
  }
}

// The finite, non-zero x's digits in s, and its exponent, as kWideDigits rounded give
// them up to the first `needed` (more digits may follow); by exact integer sums where
// x = m * 2^-k with k up to 124 (every x from about 1e-22 to 1e19), false elsewhere.
bool exactDigits(double x, char* s, int& n, int& exponent, int needed) {
  uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  const int biased = int(bits >> 52) & 0x7ff;
  if (biased == 0) return false;  // subnormal
  // x = m * 2^shift, m of 53 bits.
  const uint64_t m = (bits & ((uint64_t(1) << 52) - 1)) | (uint64_t(1) << 52);
  const int shift = biased - 1075;
  if (shift >= 0) {
    // A whole number below 2^64: at most 20 digits, nothing to round.
    if (shift > 10) return false;
    n = int(std::to_chars(s, s + 24, m << shift).ptr - s);
    exponent = n;
    return true;
  }
  const int k = -shift;
  if (k > 124) return false;
  using U128 = unsigned __int128;
  const uint64_t whole = uint64_t(U128(m) >> k);
  n = whole ? int(std::to_chars(s, s + 24, whole).ptr - s) : 0;
  exponent = n;
  if (k <= 60)
    fractionDigits<uint64_t>(m & ((uint64_t(1) << k) - 1), k, s, n, exponent, needed);
  else
    fractionDigits<U128>(U128(m) & ((U128(1) << k) - 1), k, s, n, exponent, needed);
  return true;
}

// The finite value's digits, rounded to `significant` digits.
Decimal toDecimal(double value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buf[kWideDigits + 1];
  int n = 0;
  if (!exactDigits(std::fabs(value), buf, n, d.exponent, significant + 1)) {
    char wide[80];
    const auto r = std::to_chars(wide, wide + sizeof wide, std::fabs(value),
                                 std::chars_format::scientific, kWideDigits - 1);
    const std::string_view s(wide, size_t(r.ptr - wide));
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
      if (s[i] != '.') buf[n++] = s[i];
    int exp10 = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp10);
    d.exponent = exp10 + 1;
  }
  d.digits.assign(buf, size_t(roundDigits(buf, n, significant, d.exponent)));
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

struct Sections {
  std::string_view part[3];
  size_t count = 0;
  size_t size() const { return count; }
  std::string_view operator[](size_t i) const { return part[i]; }
};

// Splits at ";" outside quoted text; at most three sections count.
Sections sections(std::string_view f) {
  Sections out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.part[out.count++] = f.substr(start, i - start);
      start = i + 1;
      if (out.count == 3) return out;
    }
  }
  out.part[out.count++] = f.substr(start);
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
    const int count = int(d.digits.size());
    if (d.exponent > 0) {
      ip.assign(d.digits, 0, size_t(std::min(d.exponent, count)));
      ip.append(size_t(d.exponent - int(ip.size())), '0');
    }
    // The decimals: zeros up to the first digit, the digits, zeros after them.
    fp.assign(size_t(std::clamp(-d.exponent, 0, p.fracCount)), '0');
    const int from = std::max(d.exponent, 0);
    if (from < count)
      fp.append(d.digits, size_t(from),
                size_t(std::min(count - from, p.fracCount - int(fp.size()))));
    fp.resize(size_t(p.fracCount), '0');
    int minInt = p.firstIntZero < 0 ? 0 : p.intCount - p.firstIntZero;
    if (int(ip.size()) < minInt) ip.insert(0, size_t(minInt - int(ip.size())), '0');
  }
  size_t minFrac = size_t(p.lastFracZero + 1);
  while (fp.size() > minFrac && fp.back() == '0') fp.pop_back();

  bool group = p.thousands && !p.scientific;
  std::string out;
  out.reserve(s.size() + ip.size() + ip.size() / 3 + fp.size() + 2);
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
  const Sections sec = sections(format);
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
