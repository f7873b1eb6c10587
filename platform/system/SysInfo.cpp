/*
 * Gathers the about box's names and figures from win.ini, the password database, uname, the C
 * library and two files under /proc. Nothing is kept between calls: each call reads its source
 * anew, so the calls can come in any order. Where a source is missing, a fallback, an empty text
 * or a zero takes its place. Memory figures take one path: ReadMemoryStatus parses or falls back,
 * and the last two functions reduce its result to one number.
 */
#include "platform/system/SysInfo.h"

#include <pwd.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <gnu/libc-version.h>
#endif

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/classes/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/system/System.h"

namespace {

// The about box's labels hold what a 30-character buffer does.
constexpr size_t kRegistrationLength = 29;
// meminfo is a few kilobytes; nothing past this is read.
constexpr size_t kMaxMemInfoLine = 256;
constexpr int kMaxMemInfoLines = 200;
// The first processor's flags come early; a machine with many processors repeats them.
constexpr int kMaxCpuInfoLines = 64;

std::string registration(const char* key) {
  TIniFile ini(ProfileFileName("win.ini"));
  return ini.ReadString("varto", key, "");
}

std::string loginName() {
  std::vector<char> buf(16384);
  passwd pw;
  passwd* found = nullptr;
  // The call returns 0 for a user without an entry too, and then leaves found null. pw_name points
  // into buf, so the name must be copied out before buf goes.
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
    return found->pw_name;
  for (const char* var : {"LOGNAME", "USER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  // A user without a name still has a number.
  return std::to_string(::getuid());
}

// "MemTotal:       16314400 kB" gives 16314400; -1 when the line is not that key's.
int64_t memInfoValue(const std::string& line, const std::string& key) {
  // The colon must follow the key at once, so a longer name that only begins with the key does not
  // match. The size test keeps the index in range.
  if (line.compare(0, key.size(), key) != 0 || line.size() <= key.size() || line[key.size()] != ':')
    return -1;
  size_t i = line.find_first_not_of(' ', key.size() + 1);
  if (i == std::string::npos || line[i] < '0' || line[i] > '9') return -1;
  int64_t value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    // Up to this limit value * 10 + 9 still fits; a longer number counts as no value.
    if (value > (INT64_MAX - 9) / 10) return -1;
    value = value * 10 + (line[i] - '0');
  }
  return value;
}

utsname systemNames() {
  // Zeroed first, so a failed uname leaves empty names.
  utsname u{};
  ::uname(&u);
  return u;
}

}  // namespace

std::string RegisteredUser() {
  std::string user = registration("RegisteredUser");
  // Only the login name is converted; the win.ini text is used as it stands. The cut comes after
  // the conversion, so it counts Windows-1252 bytes, one to a character.
  if (user.empty()) user = Utf8ToAnsi(loginName());
  return user.substr(0, kRegistrationLength);
}

std::string RegisteredCompany() {
  return registration("RegisteredCompany").substr(0, kRegistrationLength);
}

std::string SystemName() {
  return Utf8ToAnsi(systemNames().sysname);
}

std::string SystemVersion() {
  return Utf8ToAnsi(systemNames().release);
}

std::string SystemMode() {
  return sizeof(void*) == 8 ? "64-bit Protected Mode" : "32-bit Protected Mode";
}

bool CoprocessorPresent(const std::string& CpuInfoFile) {
  std::ifstream in(CpuInfoFile);
  std::string line;
  for (int n = 0; n < kMaxCpuInfoLines && std::getline(in, line); ++n) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Drops the padding before the colon: "flags\t\t: fpu vme" gives the key "flags".
    std::string key = line.substr(0, line.find_last_not_of(" \t", colon - 1) + 1);
    if (key != "flags" && key != "Features") continue;
    std::istringstream words(line.substr(colon + 1));
    for (std::string w; words >> w;)
      if (w == "fpu" || w == "fp" || w == "vfp") return true;
    // The first line that lists features decides. The build's own setting below counts only when
    // no such line was found.
    return false;
  }
#if defined(__SOFTFP__) || defined(__mips_soft_float) || defined(__riscv_float_abi_soft)
  return false;
#else
  return true;
#endif
}

std::string RuntimeLibraryName() {
#ifdef __GLIBC__
  return "glibc";
#else
  return "libc";
#endif
}

std::string RuntimeLibraryVersion() {
#ifdef __GLIBC__
  return gnu_get_libc_version();
#else
  return "";
#endif
}

TMemoryStatus ReadMemoryStatus(const std::string& FileName) {
  int64_t total = -1, available = -1, free = -1;
  std::ifstream in(FileName);
  std::string line;
  for (int n = 0; n < kMaxMemInfoLines && in; ++n) {
    line.clear();
    char c;
    // The rest of an overlong line is read but dropped, so the next round starts at a real line
    // start.
    while (in.get(c) && c != '\n')
      if (line.size() < kMaxMemInfoLine) line += c;
    if (int64_t v = memInfoValue(line, "MemTotal"); v >= 0) total = v;
    if (int64_t v = memInfoValue(line, "MemAvailable"); v >= 0) available = v;
    if (int64_t v = memInfoValue(line, "MemFree"); v >= 0) free = v;
  }
  if (available < 0) available = free;
  // Both figures are needed; otherwise sysinfo replaces both, so total and available come from one
  // source.
  if (total > 0 && available >= 0) return {total, available};
  struct sysinfo si {};
  if (::sysinfo(&si) != 0) return {};
  // sysinfo counts in units of this many bytes. Multiplying before the division by 1024 keeps
  // small units from rounding to nothing.
  int64_t unit = si.mem_unit ? si.mem_unit : 1;
  return {static_cast<int64_t>(si.totalram) * unit / 1024,
          static_cast<int64_t>(si.freeram + si.bufferram) * unit / 1024};
}

int64_t FreeMemoryKB() {
  return ReadMemoryStatus().AvailableKB;
}

int FreeSystemResources() {
  TMemoryStatus m = ReadMemoryStatus();
  if (m.TotalKB <= 0) return 0;
  // With 4000000 of 16314400 kB available this gives 24. The test above keeps a zero total out of
  // the division.
  int64_t percent = m.AvailableKB * 100 / m.TotalKB;
  return static_cast<int>(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}
