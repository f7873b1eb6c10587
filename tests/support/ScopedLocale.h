#pragma once
// Switches the C library's locale for the life of a test, as Qt does at start-up
// from the environment, so that a test can show a number that follows it.

#include <clocale>
#include <string>

class ScopedLocale {
 public:
  explicit ScopedLocale(const char* Name) : saved_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, Name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  // False when the locale is not installed (scripts/setup generates it).
  bool Ok() const { return ok_; }

 private:
  std::string saved_;
  bool ok_ = false;
};

// The decimal-comma locale the test suite also runs under.
inline constexpr const char* kGermanLocale = "de_DE.UTF-8";
