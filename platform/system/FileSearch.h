#pragma once
// DOS-style file search on Linux paths. Results are negated DOS error codes:
// 0 found, -2 file not found, -3 path not found, -5 access denied, -18 no more files.
// Names are taken as given: no drive letters, "/" separates folders, and names are
// compared with their case.

#include <memory>
#include <string>

#include "platform/rtl/SysUtils.h"

inline constexpr Integer faReadOnly = 0x01;
inline constexpr Integer faHidden = 0x02;   // names beginning with "."
inline constexpr Integer faSysFile = 0x04;  // devices, pipes, sockets
inline constexpr Integer faVolumeID = 0x08;
inline constexpr Integer faDirectory = 0x10;
inline constexpr Integer faArchive = 0x20;
inline constexpr Integer faAnyFile = 0x3F;

struct TSearchState;

struct TSearchRec {
  Longint Time = 0;  // DOS packed local date and time of the last change
  Longint Size = 0;  // bytes; larger files show the largest Longint
  Integer Attr = 0;
  std::string Name;  // without its folder
  // The search in progress; FindClose releases it.
  std::shared_ptr<TSearchState> FindData;
};

// The last part of Path is a name that may hold the wildcards "*" and "?". An entry that is
// hidden, a system file or a directory is found only when Attr holds that attribute; other
// entries match any Attr.
int FindFirst(const std::string& Path, Integer Attr, TSearchRec& F);
int FindNext(TSearchRec& F);
void FindClose(TSearchRec& F);
