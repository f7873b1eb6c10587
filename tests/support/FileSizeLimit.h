#pragma once
// Files may grow no larger than a limit while a FileSizeLimit lives, as on a
// full disk: a write beyond it fails instead of raising the signal.

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t Limit) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit L = old_;
    L.rlim_cur = Limit;
    ::setrlimit(RLIMIT_FSIZE, &L);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_;
  void (*previous_)(int);
};
