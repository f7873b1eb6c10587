/*
 * Keeps the paths of unfinished files in a fixed table that a signal handler can walk. Adding and
 * removing take a spin lock against each other, while the deleting pass reads only the slots'
 * flags and paths.
 */
#include "platform/classes/PendingFiles.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

// Fixed slots, so that a signal handler reads them without locks or memory.
constexpr int kSlots = 16;
constexpr size_t kPathMax = 4096;
struct Slot {
  std::atomic<bool> Used{false};
  char Path[kPathMax];
};
Slot gSlots[kSlots];
std::atomic_flag gSlotLock = ATOMIC_FLAG_INIT;

// The raised signal is held back while its handler runs and takes the default action once the
// handler returns.
void OnSignal(int Signal) {
  DeletePendingFiles();
  ::signal(Signal, SIG_DFL);
  ::raise(Signal);
}

}  // namespace

void AddPendingFile(const char* Path) noexcept {
  if (std::strlen(Path) >= kPathMax) return;
  while (gSlotLock.test_and_set(std::memory_order_acquire)) {
  }
  for (Slot& S : gSlots)
    if (!S.Used.load()) {
      std::strcpy(S.Path, Path);
      // Set last, because a signal may arrive in the middle of the copy and the handler unlinks
      // whatever is marked used.
      S.Used.store(true);
      break;
    }
  gSlotLock.clear(std::memory_order_release);
}

void RemovePendingFile(const char* Path) noexcept {
  while (gSlotLock.test_and_set(std::memory_order_acquire)) {
  }
  for (Slot& S : gSlots)
    if (S.Used.load() && std::strcmp(S.Path, Path) == 0) {
      S.Used.store(false);
      break;
    }
  gSlotLock.clear(std::memory_order_release);
}

void DeletePendingFiles() noexcept {
  // Takes no lock: the handler may have interrupted the thread that holds it, and would then spin
  // forever.
  for (Slot& S : gSlots)
    if (S.Used.load()) ::unlink(S.Path);
}

void DeletePendingFilesOnSignals() {
  struct sigaction Action {};
  Action.sa_handler = OnSignal;
  sigemptyset(&Action.sa_mask);
  for (int Signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(Signal, &Action, nullptr);
}
