#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/rtl/SysUtils.h"

bool FileExists(std::string_view FileName) {
  if (FileName.empty()) return false;
  struct stat st;
  return stat(std::string(FileName).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string ChangeFileExt(std::string_view FileName, std::string_view Extension) {
  size_t Slash = FileName.rfind('/');
  size_t Dot = FileName.rfind('.');
  size_t End = Dot != std::string_view::npos && (Slash == std::string_view::npos || Dot > Slash)
                   ? Dot
                   : FileName.size();
  return std::string(FileName.substr(0, End)) + std::string(Extension);
}

std::string ExtractFilePath(std::string_view FileName) {
  size_t Slash = FileName.rfind('/');
  return Slash == std::string_view::npos ? std::string()
                                         : std::string(FileName.substr(0, Slash + 1));
}

void Halt(int ExitCode) {
  std::fflush(nullptr);
  // No destructors: the toolkit's objects and windows go with the process.
  std::_Exit(ExitCode);
}
