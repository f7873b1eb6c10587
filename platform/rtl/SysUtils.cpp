/*
 * Fills message templates, folds and compares the case of texts, and converts between Windows-1252
 * and UTF-8. The FmtMsg overloads gather their arguments into one list for a single filling
 * routine. Case handling touches only the ASCII letters, so accented letters differ by case even
 * in the comparisons that ignore it. Both converters rely on one table for bytes 0x80 to 0x9F: one
 * indexes it by byte, the other searches it by code point.
 */
#include "platform/rtl/SysUtils.h"

namespace {
// Replaces successive "%s" / "%d" placeholders of a fixed message template.
std::string fill(std::string_view templ, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(templ.size() + 32);
  auto it = args.begin();
  for (size_t i = 0; i < templ.size(); ++i) {
    // Inserted text is not scanned again, so a "%s" inside an argument stays as it is.
    // Placeholders left over once the arguments run out are copied literally, and surplus
    // arguments are dropped.
    if (templ[i] == '%' && i + 1 < templ.size() && (templ[i + 1] == 's' || templ[i + 1] == 'd') &&
        it != args.end()) {
      out += *it++;
      ++i;
    } else {
      out += templ[i];
    }
  }
  return out;
}
}  // namespace

std::string FmtMsg(std::string_view t, std::string_view a) {
  return fill(t, {a});
}
std::string FmtMsg(std::string_view t, std::string_view a, std::string_view b) {
  return fill(t, {a, b});
}
std::string FmtMsg(std::string_view t, std::string_view a, std::string_view b, std::string_view c) {
  return fill(t, {a, b, c});
}
std::string FmtMsg(std::string_view t, std::string_view a, long n) {
  // A named string, because the list holds only views and the digits must outlive the call to
  // fill.
  std::string s = std::to_string(n);
  return fill(t, {a, s});
}

std::string UpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return r;
}

std::string LowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return r;
}

static inline char up(char c) {
  return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

int CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII. When one text begins the
    // other, the shorter comes first: "ab" against "ABC" gives -1.
    unsigned char x = up(a[i]), y = up(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) {
  // Folding works byte for byte and keeps the length, so texts of different sizes cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (up(a[i]) != up(b[i])) return false;
  return true;
}

namespace {
// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks an unassigned byte.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough for code points up to 0xFFFF: 0x20AC becomes E2 82 AC.
void putUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (unsigned char c : ansi) {
    uint32_t cp = c;
    // An unassigned byte such as 0x81 passes as the code point of the same number, which
    // Utf8ToAnsi turns back, so every byte survives the round trip.
    if (c >= 0x80 && c < 0xA0) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
    putUtf8(out, cp);
  }
  return out;
}

std::string Utf8ToAnsi(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    uint32_t cp;
    size_t len;
    // Each longer form is accepted only when enough bytes remain. A sequence cut off at the end,
    // or a stray continuation byte, falls to the last branch and gives one '?' per byte.
    if (c < 0x80) {
      cp = c, len = 1;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
      cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F), len = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size()) {
      cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F), len = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < s.size()) {
      // This value matches nothing below, so the four bytes together become a single '?'.
      cp = 0x110000, len = 4;  // outside the code page
    } else {
      cp = '?', len = 1;
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += char(cp);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kHigh[k] && kHigh[k] == cp) mapped = char(0x80 + k);
    if (cp >= 0x80 && cp < 0xA0 && !kHigh[cp - 0x80]) mapped = char(cp);
    out += mapped;
  }
  return out;
}
