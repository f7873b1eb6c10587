// A windowed program that the single-instance tests start several times. Its argument is the
// program name to claim. It prints "first" once it listens, or "second" when an earlier
// instance took the request, and "activated restored" or "activated raised" for each later
// start. It ends when its standard input closes.

#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>

#include "platform/system/Instance.h"

namespace {

void say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  try {
    if (PreviousInstanceRunning(argv[1])) {
      say("second");
      return 0;
    }
    QWidget window;
    window.setWindowTitle("Varto");
    window.resize(200, 100);
    window.showMinimized();
    TInstanceListener listener(argv[1], [&window] {
      bool minimised = window.isMinimized();
      if (minimised) window.showNormal();
      window.raise();
      window.activateWindow();
      say(minimised ? "activated restored" : "activated raised");
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
      char buf[64];
      if (::read(STDIN_FILENO, buf, sizeof buf) <= 0) app.quit();
    });
    say("first");
    return app.exec();
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
