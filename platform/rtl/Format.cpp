// The Format routine over a list of strings, whole numbers and reals.

#include <algorithm>

#include "platform/rtl/Consts.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Widths and precisions beyond this only pad; a corrupt pattern must not allocate gigabytes.
constexpr int kMaxWidth = 4096;

std::string unsignedDigits(uint64_t v, unsigned base) {
  const char* hex = "0123456789ABCDEF";
  std::string s;
  // The test comes after the first digit, so zero gives "0" and not an empty text.
  do {
    s.insert(s.begin(), hex[v % base]);
    v /= base;
  } while (v);
  return s;
}

// A negative whole number shown unsigned is its 32-bit pattern when it fits 32 bits.
uint64_t asUnsigned(int64_t v) {
  // With "%x", -1 gives FFFFFFFF; -2147483649 no longer fits 32 bits and gives FFFFFFFF7FFFFFFF.
  if (v < 0 && v >= INT32_MIN) return uint32_t(int32_t(v));
  return uint64_t(v);
}

void zeroPad(std::string& digits, int prec) {
  // The size is cast to int so that a precision of -1, meaning none given, compares as negative
  // and adds nothing.
  if (prec > int(digits.size())) digits.insert(0, size_t(prec) - digits.size(), '0');
}

}  // namespace

std::string Format(std::string_view pattern, std::span<const TVarRec> args) {
  auto invalid = [&]() { return EConvertError(FmtMsg(consts::SInvalidFormat, pattern)); };
  auto missing = [&]() { return EConvertError(FmtMsg(consts::SArgumentMissing, pattern)); };
  std::string out;
  // The argument cursor, shared by "*" and the values: "%*d" takes its width first, then the
  // number. An index moves it, and later specifiers carry on from there.
  size_t next = 0;
  size_t i = 0;
  const size_t n = pattern.size();

  // Digits or "*" (a whole-number argument); false when neither stands here.
  auto number = [&](int& v) {
    if (i < n && pattern[i] == '*') {
      ++i;
      if (next >= args.size()) throw missing();
      const TVarRec& a = args[next++];
      if (a.kind() != TVarRec::Kind::Integer) throw invalid();
      int64_t x = a.AsInteger();
      // Clamped while still 64 bits wide, since narrowing first could turn a huge value into a
      // small one.
      v = x < -kMaxWidth ? -kMaxWidth : (x > kMaxWidth ? kMaxWidth : int(x));
      return true;
    }
    if (i >= n || pattern[i] < '0' || pattern[i] > '9') return false;
    v = 0;
    // All digits are consumed, but v stops growing once past kMaxWidth. It peaks at 40969 (4096 *
    // 10 + 9), so a long run of digits cannot overflow it.
    for (; i < n && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
      if (v <= kMaxWidth) v = v * 10 + (pattern[i] - '0');
    v = std::min(v, kMaxWidth);
    return true;
  };

  while (i < n) {
    char c = pattern[i++];
    if (c != '%') {
      out += c;
      continue;
    }
    if (i < n && pattern[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    int first = 0;
    // A leading number is an index or a width, and only the next character tells: in "%2:5d" the 2
    // is an index, in "%5d" the 5 is the width.
    bool hasFirst = number(first);
    if (hasFirst && i < n && pattern[i] == ':') {
      ++i;
      // Only "*" can give a negative index. One that is too large is caught where the next
      // argument is taken.
      if (first < 0) throw invalid();
      next = size_t(first);
      hasFirst = false;
    }
    bool left = false;
    if (i < n && pattern[i] == '-') {
      left = true;
      ++i;
    }
    int width = -1;
    if (hasFirst) {
      width = first;
    } else if (!number(width)) {
      width = -1;
    }
    int prec = -1;
    if (i < n && pattern[i] == '.') {
      ++i;
      // A bare "." means precision 0, so "%.s" gives an empty text.
      if (!number(prec)) prec = 0;
    }
    if (i >= n) throw invalid();
    char type = pattern[i++];
    if (type >= 'a' && type <= 'z') type = char(type - 'a' + 'A');
    if (std::string_view("DUXEFGNMS").find(type) == std::string_view::npos) throw invalid();
    if (next >= args.size()) throw missing();
    const TVarRec& a = args[next++];
    using K = TVarRec::Kind;
    std::string s;
    switch (type) {
      case 'D':
      case 'U':
      case 'X': {
        if (a.kind() != K::Integer) throw invalid();
        int64_t v = a.AsInteger();
        if (type == 'D') {
          // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in
          // int64_t.
          s = unsignedDigits(v < 0 ? 0 - uint64_t(v) : uint64_t(v), 10);
          // Zeros go in before the sign, so the precision counts digits only: -7 with "%.3d" gives
          // "-007".
          zeroPad(s, prec);
          if (v < 0) s.insert(s.begin(), '-');
        } else {
          s = unsignedDigits(asUnsigned(v), type == 'X' ? 16 : 10);
          zeroPad(s, prec);
        }
        break;
      }
      case 'E':
      case 'F':
      case 'G':
      case 'N':
      case 'M': {
        if (a.kind() != K::Float) throw invalid();
        double v = a.AsFloat();
        if (type == 'E') {
          s = FloatToStrF(v, ffExponent, prec < 0 ? 15 : prec, 3);
        } else if (type == 'G') {
          s = FloatToStrF(v, ffGeneral, prec < 0 ? 15 : prec, 0);
        } else {
          int digits = prec >= 0 ? prec : (type == 'M' ? CurrencyDecimals : 2);
          TFloatFormat f = type == 'F' ? ffFixed : (type == 'N' ? ffNumber : ffCurrency);
          s = FloatToStrF(v, f, 18, digits);
        }
        break;
      }
      default:  // 'S'
        if (a.kind() != K::String) throw invalid();
        s = a.AsString();
        // Cut before padding: "%5.2s" of "abc" gives three blanks and "ab".
        if (prec >= 0 && size_t(prec) < s.size()) s.resize(size_t(prec));
        break;
    }
    // A width that is absent, negative or too small leaves the text whole.
    if (width > int(s.size())) {
      size_t pad = size_t(width) - s.size();
      if (left)
        s.append(pad, ' ');
      else
        s.insert(0, pad, ' ');
    }
    out += s;
  }
  return out;
}
