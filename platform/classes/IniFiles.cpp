/*
 * Reads and edits settings as a list of text lines. Each call loads the file at path_ anew, finds
 * the section header and then the key by comparing names without case, and a change is joined back
 * into one text and handed to store. Nothing is cached between calls, so an object holds only its
 * two names. Lines keep their own ends, which lets an edit leave its neighbours untouched.
 */
#include "platform/classes/IniFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

std::function<std::string(const std::string&)> IniFileNameResolver = [](const std::string& name) {
  return name;
};

namespace {

// One line of the file with its own line end, so that lines we do not touch
// are written back byte for byte.
struct Line {
  std::string body;
  std::string eol;
};
using Lines = std::vector<Line>;

constexpr const char* kNewLine = "\r\n";

std::string_view trim(std::string_view s) {
  // Only blanks and tabs go. The result is a view into s, which must outlive it; the names and
  // values found below are such views into a line's body.
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// "[name]" with blanks allowed around and inside the brackets.
bool sectionOf(const std::string& body, std::string_view& name) {
  std::string_view t = trim(body);
  if (t.empty() || t[0] != '[') return false;
  size_t close = t.find(']');
  // Text after the bracket is ignored, and a header without a closing one still counts: "[ A ] x"
  // and "[A" both name A.
  name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

// "key=value"; lines starting with ";" are comments.
bool entryOf(const std::string& body, std::string_view& key, std::string_view& value) {
  std::string_view t = trim(body);
  if (t.empty() || t[0] == ';' || t[0] == '[') return false;
  // The first equals sign splits the line, so "a=b=c" has the value "b=c", while "=x" is no entry
  // because its key is empty.
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  key = trim(t.substr(0, eq));
  value = trim(t.substr(eq + 1));
  return !key.empty();
}

Lines splitLines(const std::string& data) {
  Lines lines;
  size_t p = 0;
  while (p < data.size()) {
    size_t lf = data.find('\n', p);
    if (lf == std::string::npos) {
      lines.push_back({data.substr(p), ""});
      break;
    }
    // The test lf > p keeps the look back inside this line. "a", CR LF, "b" splits into a with CR
    // LF and b with an empty end, and joinLines gives the same bytes back.
    size_t end = (lf > p && data[lf - 1] == '\r') ? lf - 1 : lf;
    lines.push_back({data.substr(p, end - p), data.substr(end, lf + 1 - end)});
    p = lf + 1;
  }
  return lines;
}

std::string joinLines(const Lines& lines) {
  std::string r;
  for (const Line& l : lines) r += l.body + l.eol;
  return r;
}

// A missing or unreadable file reads as an empty one.
Lines load(const std::string& path) {
  std::string data;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data.append(buf, size_t(n));
  }
  ::close(fd);
  return splitLines(data);
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Replaces the file's content through a new file beside it, so that a full
// disk leaves the old settings in place.
bool store(const std::string& path, const std::string& data) {
  try {
    TReplaceFileStream file(path);
    file.WriteBuffer(data.data(), int64_t(data.size()));
    file.Commit();
    return true;
  } catch (const EStreamError&) {
  }
  // The folder takes no new file, but the file itself may still be written.
  struct stat st;
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the folder is empty and
  // "." is tested instead.
  std::string folder = path.substr(0, path.find_last_of('/') + 1);
  // Writing in place truncates first, so it is kept for an existing, writable, regular file in a
  // folder that refuses new files. If the folder is writable, the first attempt failed for another
  // cause, such as a full disk, and the old content must stay.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0 ||
      ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0)
    return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = writeAll(fd, data);
  // close comes first in the test, so the descriptor is released even after a failed write, and an
  // error from close counts as a failure too.
  return ::close(fd) == 0 && ok;
}

// Index of the first header of Section, or -1. Later sections of the same
// name are hidden behind it, as with the profile functions.
int findSection(const Lines& lines, const std::string& section) {
  std::string_view name;
  for (size_t i = 0; i < lines.size(); ++i)
    if (sectionOf(lines[i].body, name) && SameText(name, section)) return int(i);
  return -1;
}

// Index of the line after the section that starts at header.
int sectionEnd(const Lines& lines, int header) {
  std::string_view name;
  size_t i = size_t(header) + 1;
  while (i < lines.size() && !sectionOf(lines[i].body, name)) ++i;
  return int(i);
}

int findKey(const Lines& lines, int header, const std::string& ident) {
  std::string_view key, value;
  for (int i = header + 1, end = sectionEnd(lines, header); i < end; ++i)
    if (entryOf(lines[i].body, key, value) && SameText(key, ident)) return i;
  return -1;
}

// The keys of the first section of that name, each once, in file order.
std::vector<std::string> keysOf(const Lines& lines, const std::string& section) {
  std::vector<std::string> keys;
  int h = findSection(lines, section);
  if (h < 0) return keys;
  std::string_view key, value;
  for (int i = h + 1, end = sectionEnd(lines, h); i < end; ++i) {
    if (!entryOf(lines[i].body, key, value)) continue;
    bool seen = false;
    for (const std::string& k : keys) seen = seen || SameText(k, key);
    if (!seen) keys.emplace_back(key);
  }
  return keys;
}

std::string unquote(std::string_view v) {
  // A lone quote is too short to be a pair and stays. The quotes go before the cut to 255
  // characters, so they use up none of them.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return ShortString(v);
}

}  // namespace

const TClassInfo& TIniFile::StaticClass() {
  static const TClassInfo info{"TIniFile", &TObject::StaticClass(), nullptr, {}, {}};
  return info;
}

TIniFile::TIniFile(const std::string& FileName) : fileName_(FileName), path_(FileName) {
  // Resolved once, here: a resolver set later does not move an existing object. A name with a
  // slash is taken as it is.
  if (FileName.find('/') == std::string::npos && IniFileNameResolver)
    path_ = IniFileNameResolver(FileName);
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
  Lines lines = load(path_);
  int h = findSection(lines, Section);
  int k = h < 0 ? -1 : findKey(lines, h, Ident);
  // Default stands in for a missing key only and comes back as given. A key with nothing after its
  // equals sign reads as an empty string.
  if (k < 0) return Default;
  std::string_view key, value;
  entryOf(lines[k].body, key, value);
  return unquote(value);
}

Longint TIniFile::ReadInteger(const std::string& Section, const std::string& Ident,
                              Longint Default) const {
  // The empty default makes a missing key look like a value without digits, so both end at the
  // numeric Default below.
  std::string s = ReadString(Section, Ident, "");
  size_t p = 0;
  bool negative = false;
  if (p < s.size() && (s[p] == '-' || s[p] == '+')) negative = s[p++] == '-';
  auto digit = [](char c, int base) -> int {
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : 99;
    return d < base ? d : -1;
  };
  int base = 10;
  // The prefix counts only with a hex digit after it: "0x1F" gives 31, while "0xZ" stays decimal
  // and gives 0 from its leading zero.
  if (p + 2 < s.size() && s[p] == '0' && (s[p + 1] == 'x' || s[p + 1] == 'X') &&
      digit(s[p + 2], 16) >= 0) {
    base = 16;
    p += 2;
  }
  if (p >= s.size() || digit(s[p], base) < 0) return Default;
  // Too many digits wrap around in 32 bits rather than fail.
  uint32_t v = 0;
  // Stops at the first character that is no digit, so "12abc" gives 12. Unsigned arithmetic keeps
  // the overflow defined: "4294967295" comes out as -1.
  for (int d; p < s.size() && (d = digit(s[p], base)) >= 0; ++p) v = v * uint32_t(base) + d;
  return Longint(negative ? 0u - v : v);
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) {
  Lines lines = load(path_);
  int h = findSection(lines, Section);
  if (h < 0) {
    if (!lines.empty()) {
      // A last line without an end would run into the new header, so it is ended first. A blank
      // line then sets the new section apart: writing y=2 to section B after "[A]" and "x=1" gives
      // "[A]", "x=1", a blank line, "[B]", "y=2".
      if (lines.back().eol.empty()) lines.back().eol = kNewLine;
      if (!trim(lines.back().body).empty()) lines.push_back({"", kNewLine});
    }
    lines.push_back({"[" + Section + "]", kNewLine});
    lines.push_back({Ident + "=" + Value, kNewLine});
  } else if (int k = findKey(lines, h, Ident); k >= 0) {
    std::string_view key, value;
    entryOf(lines[k].body, key, value);
    // The key's spelling and the line's end are kept, but not the blanks: " Key = old" becomes
    // "Key=new". The right side is built in full before the body that key points into is replaced.
    lines[k].body = std::string(key) + "=" + Value;
  } else {
    // After the section's last line that is not blank, so that a blank line
    // before the next section stays where it is.
    int last = h;
    for (int i = h + 1, end = sectionEnd(lines, h); i < end; ++i)
      if (!trim(lines[i].body).empty()) last = i;
    if (lines[last].eol.empty()) lines[last].eol = kNewLine;
    lines.insert(lines.begin() + last + 1, Line{Ident + "=" + Value, kNewLine});
  }
  if (!store(path_, joinLines(lines)))
    throw EIniFileException(FmtMsg(consts::SIniFileWriteError, fileName_));
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, Longint Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

void TIniFile::ReadSection(const std::string& Section, TStrings* Strings) const {
  // The file is read before Strings is touched. A section that does not exist leaves the list
  // empty.
  std::vector<std::string> keys = keysOf(load(path_), Section);
  Strings->BeginUpdate();
  Strings->Clear();
  for (const std::string& k : keys) Strings->Add(k);
  Strings->EndUpdate();
}

void TIniFile::ReadSections(TStrings* Strings) const {
  Lines lines = load(path_);
  std::vector<std::string> names;
  std::string_view name;
  for (const Line& l : lines) {
    if (!sectionOf(l.body, name)) continue;
    bool seen = false;
    for (const std::string& n : names) seen = seen || SameText(n, name);
    if (!seen) names.emplace_back(name);
  }
  Strings->BeginUpdate();
  Strings->Clear();
  for (const std::string& n : names) Strings->Add(n);
  Strings->EndUpdate();
}

void TIniFile::ReadSectionValues(const std::string& Section, TStrings* Strings) const {
  Lines lines = load(path_);
  int h = findSection(lines, Section);
  Strings->BeginUpdate();
  Strings->Clear();
  if (h >= 0) {
    for (const std::string& k : keysOf(lines, Section)) {
      std::string_view key, value;
      // k comes from the same lines and section, so findKey cannot fail here. It picks the first
      // entry of that key, the one ReadString would return.
      entryOf(lines[findKey(lines, h, k)].body, key, value);
      Strings->Add(k + "=" + unquote(value));
    }
  }
  Strings->EndUpdate();
}

void TIniFile::EraseSection(const std::string& Section) {
  Lines lines = load(path_);
  bool erased = false;
  // Every section of that name goes, or a later one would show through.
  for (int h; (h = findSection(lines, Section)) >= 0; erased = true)
    lines.erase(lines.begin() + h, lines.begin() + sectionEnd(lines, h));
  if (erased && !store(path_, joinLines(lines)))
    throw EIniFileException(FmtMsg(consts::SIniFileWriteError, fileName_));
}

void TIniFile::DeleteKey(const std::string& Section, const std::string& Ident) {
  Lines lines = load(path_);
  int h = findSection(lines, Section);
  if (h < 0) return;
  bool deleted = false;
  // Each entry of that key in the first section goes, or a repeated one would take the place of
  // the first. Later sections of the same name are left alone.
  for (int k; (k = findKey(lines, h, Ident)) >= 0; deleted = true) lines.erase(lines.begin() + k);
  if (deleted && !store(path_, joinLines(lines)))
    throw EIniFileException(FmtMsg(consts::SIniFileWriteError, fileName_));
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Ident) const {
  Lines lines = load(path_);
  int h = findSection(lines, Section);
  // Uses the same search as ReadString, so a key with an empty value exists too.
  return h >= 0 && findKey(lines, h, Ident) >= 0;
}

bool TIniFile::SectionExists(const std::string& Section) const {
  return findSection(load(path_), Section) >= 0;
}
