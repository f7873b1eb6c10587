#include <gtest/gtest.h>

#include <cstdlib>

#ifdef VARTO_TEST_GUI
#include <QApplication>
#endif

int main(int argc, char** argv) {
  // Test discovery runs the binaries during the build, often without a display.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
#ifdef VARTO_TEST_GUI
  // Text is measured and windows are made through Qt, which wants its
  // application object first.
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
