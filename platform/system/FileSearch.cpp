#include "platform/system/FileSearch.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <vector>

namespace {

constexpr int kFileNotFound = -2;
constexpr int kPathNotFound = -3;
constexpr int kAccessDenied = -5;
constexpr int kNoMoreFiles = -18;

}  // namespace

struct TSearchState {
  std::string folder;  // with its trailing "/", or empty for the current folder
  std::vector<std::string> names;
  size_t next = 0;
  Integer mask = 0;
};

namespace {

bool hasWildcards(const std::string& s) {
  return s.find_first_of("*?") != std::string::npos;
}

// "*" matches any run of characters, "?" any one character.
bool matches(const std::string& pattern, const std::string& name) {
  size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// DOS keeps two-second steps of local time from 1980 to 2107.
Longint dosTime(time_t t) {
  tm lt{};
  if (!::localtime_r(&t, &lt) || lt.tm_year < 80) return (1 << 21) | (1 << 16);
  if (lt.tm_year > 207) return Longint(0xFF9FBF7DU);  // 2107-12-31 23:59:58
  return Longint((uint32_t(lt.tm_year - 80) << 25) | (uint32_t(lt.tm_mon + 1) << 21) |
                 (uint32_t(lt.tm_mday) << 16) | (uint32_t(lt.tm_hour) << 11) |
                 (uint32_t(lt.tm_min) << 5) | uint32_t(lt.tm_sec / 2));
}

Integer attributesOf(const std::string& name, const struct stat& st) {
  Integer attr = 0;
  if (!(st.st_mode & S_IWUSR)) attr |= faReadOnly;
  if (name.size() > 1 && name[0] == '.' && name != "..") attr |= faHidden;
  if (S_ISDIR(st.st_mode))
    attr |= faDirectory;
  else if (!S_ISREG(st.st_mode))
    attr |= faSysFile;
  return attr;
}

// Hidden entries, system files and directories need their attribute in the mask.
bool wanted(Integer attr, Integer mask) {
  return (attr & (faHidden | faSysFile | faDirectory) & ~mask) == 0;
}

// Fills F from the entry when the mask takes it. A link is followed; one that leads
// nowhere is not an entry.
bool take(const std::string& folder, const std::string& name, Integer mask, TSearchRec& F) {
  struct stat st;
  if (::stat((folder + name).c_str(), &st) != 0) return false;
  Integer attr = attributesOf(name, st);
  if (!wanted(attr, mask)) return false;
  F.Time = dosTime(st.st_mtime);
  F.Size = st.st_size > INT32_MAX ? INT32_MAX : Longint(st.st_size);
  F.Attr = attr;
  F.Name = name;
  return true;
}

int errorOf(int err) {
  return err == EACCES ? kAccessDenied : kPathNotFound;
}

// 0 when the folder part names a directory, else the search's error.
int checkFolder(const std::string& folder) {
  struct stat st;
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return errorOf(errno);
  return S_ISDIR(st.st_mode) ? 0 : kPathNotFound;
}

}  // namespace

int FindFirst(const std::string& Path, Integer Attr, TSearchRec& F) {
  FindClose(F);
  auto state = std::make_shared<TSearchState>();
  size_t slash = Path.find_last_of('/');
  state->folder = slash == std::string::npos ? "" : Path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? Path : Path.substr(slash + 1);
  state->mask = Attr;

  if (!hasWildcards(name)) {
    // One name needs no listing, so a folder that may be entered but not read still works.
    if (int err = checkFolder(state->folder)) return err;
    if (name.empty() || !take(state->folder, name, Attr, F)) return kFileNotFound;
    F.FindData = state;
    return 0;
  }

  DIR* dir = ::opendir(state->folder.empty() ? "." : state->folder.c_str());
  if (!dir) return errorOf(errno);
  while (dirent* e = ::readdir(dir))
    if (matches(name, e->d_name)) state->names.emplace_back(e->d_name);
  ::closedir(dir);
  // Listing order is the file system's; sorted, a search gives the same order every time.
  std::sort(state->names.begin(), state->names.end());
  F.FindData = state;
  int result = FindNext(F);
  if (result != 0) F.FindData.reset();
  return result;
}

int FindNext(TSearchRec& F) {
  TSearchState* s = F.FindData.get();
  if (!s) return kNoMoreFiles;
  while (s->next < s->names.size())
    if (take(s->folder, s->names[s->next++], s->mask, F)) return 0;
  return kNoMoreFiles;
}

void FindClose(TSearchRec& F) {
  F.FindData.reset();
}
