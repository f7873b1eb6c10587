// Every test of this binary runs with a Windows directory and a temporary
// folder of its own, made before it starts and removed after it ends: the
// settings file, win.ini and the single-instance lock of one test never meet
// another's, so tests run in parallel without ending or disturbing each other.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/System.h"

namespace {

class TPrivateFolders : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    char Template[] = "/tmp/varto-designer-test-XXXXXX";
    if (!mkdtemp(Template)) std::abort();
    Root = Template;
    std::filesystem::create_directory(Root / "windows");
    std::filesystem::create_directory(Root / "run");
    std::filesystem::permissions(Root / "run", std::filesystem::perms::owner_all);
    setenv("VARTO_WINDIR", (Root / "windows").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (Root / "run").c_str(), 1);
    InstallSystemServices();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::error_code Ignored;
    std::filesystem::remove_all(Root, Ignored);
  }
  std::filesystem::path Root;
};

// Installed before main runs the tests; the listener list owns it.
const bool Installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TPrivateFolders);
  return true;
}();

}  // namespace
