#include "platform/rtl/Finally.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// What reaches the caller of a scope that holds a guard: the clean-up runs
// once however the scope ends, and the first failure is the one reported.
TEST(Finally, CleansUpOnceAndTheFirstFailureReachesTheCaller) {
  struct Case {
    bool BodyFails, CleanupFails;
    std::string Reported;
  };
  const Case Cases[] = {
      {false, false, "(none)"},
      {true, false, "body"},
      {false, true, "clean-up"},
      {true, true, "body"},
  };
  for (const Case& C : Cases) {
    int CleanUps = 0;
    std::string Reported = "(none)";
    try {
      Finally Done([&] {
        ++CleanUps;
        if (C.CleanupFails) throw std::runtime_error("clean-up");
      });
      if (C.BodyFails) throw std::runtime_error("body");
    } catch (const std::exception& E) {
      Reported = E.what();
    }
    EXPECT_EQ(CleanUps, 1) << C.BodyFails << C.CleanupFails;
    EXPECT_EQ(Reported, C.Reported) << C.BodyFails << C.CleanupFails;
  }
}

}  // namespace
