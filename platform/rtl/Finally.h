#pragma once
// The try/finally of the code: `Finally Done([&] { Stream->Free(); });` runs
// its clean-up when the scope ends, normally or by an exception. On the
// normal way out an exception of the clean-up goes on to the caller; while
// another is on its way the clean-up's own is dropped, so that the first one,
// which says what went wrong, reaches the caller.

#include <exception>
#include <utility>

template <class F>
class Finally {
 public:
  explicit Finally(F Cleanup) : cleanup_(std::move(Cleanup)) {}
  ~Finally() noexcept(false) {
    if (std::uncaught_exceptions() == pending_) {
      cleanup_();
      return;
    }
    try {
      cleanup_();
    } catch (...) {
    }
  }
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;

 private:
  F cleanup_;
  int pending_ = std::uncaught_exceptions();
};
