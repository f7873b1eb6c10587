#include "platform/system/System.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/classes/IniFiles.h"
#include "platform/rtl/FormatSettings.h"

namespace {

constexpr const char* kTempReportName = "~Varto.tmp";

// An unset and an empty variable mean the same, as the XDG rules have it.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::string homeDirectory() {
  std::string home = env("HOME");
  if (!home.empty()) return home;
  std::vector<char> buf(16384);
  passwd pw;
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/";
}

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// mkdir -p, giving every folder it makes to the user alone.
void makeDirectories(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) == 0) return;
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) makeDirectories(path.substr(0, slash));
  ::mkdir(path.c_str(), 0700);
}

// Windows' profile functions create nothing on reading; the folder appears when a
// profile file is first placed in it, so that a write to a new win.ini succeeds.
std::string resolveProfileName(const std::string& name) {
  makeDirectories(WindowsDirectory());
  return ProfileFileName(name);
}

[[noreturn]] void refuse(const char* templ, const std::string& dir) {
  throw ETempFolderError(FmtMsg(templ, dir));
}

}  // namespace

std::string WindowsDirectory() {
  std::string dir = env("VARTO_WINDIR");
  if (dir.empty()) {
    std::string config = env("XDG_CONFIG_HOME");
    dir = (config.empty() ? homeDirectory() + "/.config" : config) + "/varto";
  }
  return withoutTrailingSlash(dir);
}

std::string ProfileFileName(const std::string& Name) {
  return WindowsDirectory() + "/" + Name;
}

std::string DefaultPrinterDevice() {
  std::string device = TIniFile(ProfileFileName("win.ini")).ReadString("windows", "device", "");
  return device.substr(0, device.find(','));
}

std::string TempDirectory() {
  std::string dir = env("XDG_RUNTIME_DIR");
  if (!dir.empty()) {
    dir = withoutTrailingSlash(dir) + "/varto";
  } else {
    std::string tmp = env("TMPDIR");
    dir = withoutTrailingSlash(tmp.empty() ? "/tmp" : tmp) + "/varto-" + std::to_string(::getuid());
  }
  if (::mkdir(dir.c_str(), 0700) == 0) {
    // The umask may have taken the owner's own rights away.
    ::chmod(dir.c_str(), 0700);
  } else if (errno != EEXIST) {
    throw ETempFolderError(
        FmtMsg("Cannot create the temporary folder %s: %s", dir, std::strerror(errno)));
  }
  // A folder that someone else made or could write into may already hold a link where the
  // report file goes; fixing its mode now would not remove it, so such a folder is refused.
  struct stat st;
  if (::lstat(dir.c_str(), &st) != 0)
    throw ETempFolderError(
        FmtMsg("Cannot open the temporary folder %s: %s", dir, std::strerror(errno)));
  if (S_ISLNK(st.st_mode)) refuse("The temporary folder %s is a symbolic link", dir);
  if (!S_ISDIR(st.st_mode)) refuse("The temporary folder %s is not a directory", dir);
  if (st.st_uid != ::geteuid()) refuse("The temporary folder %s belongs to another user", dir);
  if (st.st_mode & 077) refuse("The temporary folder %s is open to other users", dir);
  return dir;
}

std::string TempReportFileName() {
  return TempDirectory() + "/" + kTempReportName;
}

void LoadRegionalSettings() {
  TIniFile ini(ProfileFileName("win.ini"));
  ApplyIntlSettings(
      [&ini](const char* key, const char* def) { return ini.ReadString("intl", key, def); });
}

void InstallSystemServices() {
  IniFileNameResolver = resolveProfileName;
  LoadRegionalSettings();
}
