// Text to numbers and back, and the checks that keep invalid reals off the page.

#include <cfloat>
#include <charconv>
#include <cmath>

#include "platform/rtl/Consts.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

// Reads a whole 32-bit number, decimal or hexadecimal after "$". Leading blanks are skipped, but a
// trailing blank is an error. Failure returns 0, so a caller that must tell it from a real 0 has
// to pass ok, which may be null.
int32_t ValText(std::string_view s, bool* ok) {
  auto fail = [&]() {
    if (ok) *ok = false;
    return int32_t(0);
  };
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  uint64_t v = 0;
  if (i < s.size() && s[i] == '$') {
    if (++i >= s.size()) return fail();
    for (; i < s.size(); ++i) {
      char c = s[i];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0) return fail();
      v = v * 16 + unsigned(d);
      // Checked after each digit, so v stays far below the 64-bit limit however long the text is.
      if (v > 0xFFFFFFFFu) return fail();
    }
    // Hexadecimal wraps into the 32-bit pattern, so "$FFFFFFFF" is -1.
    uint32_t u = uint32_t(v);
    // Unsigned negation wraps, so "-$1" becomes $FFFFFFFF and is returned as -1.
    if (neg) u = 0u - u;
    if (ok) *ok = true;
    return int32_t(u);
  }
  if (i >= s.size()) return fail();
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return fail();
    v = v * 10 + unsigned(s[i] - '0');
    // Lets 2147483648 through because it is valid after a minus sign; the test after the loop
    // refuses it without one.
    if (v > 2147483648u) return fail();
  }
  if (!neg && v > 2147483647u) return fail();
  if (ok) *ok = true;
  // Negated in 64 bits, since 2147483648 itself does not fit in int32_t.
  return neg ? int32_t(0 - int64_t(v)) : int32_t(v);
}

std::string IntToStr(int64_t value) {
  return std::to_string(value);
}

int32_t StrToInt(std::string_view s) {
  bool ok = false;
  int32_t v = ValText(s, &ok);
  if (!ok) throw EConvertError(FmtMsg(consts::SInvalidInteger, s));
  return v;
}

int32_t StrToIntDef(std::string_view s, int32_t def) {
  bool ok = false;
  int32_t v = ValText(s, &ok);
  // The default also replaces numbers out of range, such as "3000000000".
  return ok ? v : def;
}

double StrToFloat(std::string_view text) {
  auto fail = [&]() { return EConvertError(FmtMsg(consts::SInvalidFloat, text)); };
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // Rebuilt with "." so that the conversion does not depend on the C locale.
  std::string norm;
  size_t i = 0;
  // A plus sign is dropped because std::from_chars does not accept one in front of the number.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') norm += '-';
    ++i;
  }
  auto digit = [&](size_t k) { return k < s.size() && s[k] >= '0' && s[k] <= '9'; };
  int mantissa = 0;
  int scale = 0;  // decimal exponent of the first significant digit, to tell overflow
  bool seenSignificant = false, point = false;
  for (; i < s.size(); ++i) {
    if (digit(i)) {
      ++mantissa;
      if (s[i] != '0' && !seenSignificant) seenSignificant = true;
      // "123.4" ends with scale 3 and "0.001" with -2.
      if (seenSignificant && !point) ++scale;
      if (!seenSignificant && point) --scale;
      norm += s[i];
    } else if (s[i] == DecimalSeparator && !point) {
      point = true;
      norm += '.';
    } else {
      break;
    }
  }
  // Refuses empty text, a lone sign or a lone separator.
  if (mantissa == 0) throw fail();
  long exp10 = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    norm += 'e';
    ++i;
    bool eneg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
    if (eneg) norm += '-';
    if (!digit(i)) throw fail();
    for (; digit(i); ++i) {
      // Stops growing after six digits, which avoids overflow and is still far outside the range
      // of a double.
      if (exp10 < 100000) exp10 = exp10 * 10 + (s[i] - '0');
    }
    norm += std::to_string(exp10);
    if (eneg) exp10 = -exp10;
  }
  if (i != s.size()) throw fail();
  // A zero mantissa is zero whatever its exponent, so "0e999" never reaches the range check.
  if (!seenSignificant) return norm.front() == '-' ? -0.0 : 0.0;
  double v = 0;
  auto r = std::from_chars(norm.data(), norm.data() + norm.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // The range error does not tell which end was passed, but the sign does: "1e400" gives 401 and
    // fails, "1e-400" gives -399 and becomes zero.
    if (scale + exp10 > 0) throw fail();
    return norm.front() == '-' ? -0.0 : 0.0;  // too small for a double: zero
  }
  if (r.ec != std::errc() || !std::isfinite(v)) throw fail();
  return v;
}

double CheckFloat(double value) {
  if (std::isnan(value)) throw EInvalidOp(consts::SInvalidOp);
  if (std::isinf(value)) throw EOverflow(consts::SOverflow);
  return value;
}

double FloatDivide(double x, double y) {
  // Tested before dividing, because the infinity from 5 / 0 would otherwise be reported as an
  // overflow.
  if (y == 0) {
    if (x == 0 || std::isnan(x)) throw EInvalidOp(consts::SInvalidOp);
    throw EZeroDivide(consts::SZeroDivide);
  }
  return CheckFloat(x / y);
}

long double Ln(long double x) {
  if (std::isnan(x) || x <= 0) throw EInvalidOp(consts::SInvalidOp);
  if (std::isinf(x)) throw EOverflow(consts::SOverflow);
  return std::log(x);
}

long double Exp(long double x) {
  if (std::isnan(x)) throw EInvalidOp(consts::SInvalidOp);
  long double r = std::exp(x);
  // Holds the result to the range of a double even where long double is wider: Exp(710) is about
  // 2.2e308 and fails.
  if (!(r <= DBL_MAX)) throw EOverflow(consts::SOverflow);
  return r;
}
