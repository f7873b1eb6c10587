#pragma once
// What the about box tells of the system it runs on, with Linux's own figures. Texts are
// Windows-1252.
//
// The registration lives in win.ini:
//   [varto]
//   RegisteredUser=...
//   RegisteredCompany=...

#include <cstdint>
#include <string>

// The registered user: win.ini [varto] RegisteredUser, else the login name. At most 29
// characters, as the system's string table gives it.
std::string RegisteredUser();
// The registered company: win.ini [varto] RegisteredCompany, else empty. At most 29 characters.
std::string RegisteredCompany();

// The kernel's name and release as uname gives them, e.g. "Linux" and "6.1.0-18-amd64".
std::string SystemName();
std::string SystemVersion();
// The processor mode the program runs in: "64-bit Protected Mode" or "32-bit Protected Mode".
std::string SystemMode();
// Whether the processor does floating point itself, from its flags in /proc/cpuinfo ("fpu" on
// x86, "fp" or "vfp" among an ARM processor's features); a file that names no flags gives
// what the program was built for.
bool CoprocessorPresent(const std::string& CpuInfoFile = "/proc/cpuinfo");

// The C library the program runs on, e.g. "glibc" and "2.36".
std::string RuntimeLibraryName();
std::string RuntimeLibraryVersion();

struct TMemoryStatus {
  int64_t TotalKB = 0;
  int64_t AvailableKB = 0;
};
// The memory figures of a meminfo file: MemTotal and MemAvailable (MemFree on kernels that
// do not estimate it), in kilobytes. A file that cannot be read or lacks them gives the
// kernel's own total and free figures.
TMemoryStatus ReadMemoryStatus(const std::string& FileName = "/proc/meminfo");

// The memory that programs can still get without swapping, in kilobytes.
int64_t FreeMemoryKB();
// That memory as a share of all memory, in whole percent from 0 to 100 (rounded down): the
// nearest Linux figure to the free system resources.
int FreeSystemResources();
