// A second start of the designer ends at once with code 0 and brings the
// running one forward.

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "DesignerFixture.h"

extern char** environ;

namespace {

// Starts the program; its exit code once it has ended, pumping this
// process's messages meanwhile (the first instance answers in them).
int RunSecondStart() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  pid_t Pid = 0;
  char Program[] = VARTO_PROGRAM;
  char* Argv[] = {Program, nullptr};
  if (posix_spawn(&Pid, Program, nullptr, nullptr, Argv, environ) != 0) return -1;
  auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int Status = 0;
  while (waitpid(Pid, &Status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > Deadline) {
      kill(Pid, SIGKILL);
      waitpid(Pid, &Status, 0);
      return -2;
    }
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : -3;
}

}  // namespace

TEST_F(DesignerTest, ASecondStartEndsWithZeroAndRestoresTheFirst) {
  OpenFrame();
  Frame->SetWindowState(wsMinimized);
  auto Started = std::chrono::steady_clock::now();
  EXPECT_EQ(RunSecondStart(), 0);
  // Answered at once, not after the wait for an instance that does not answer.
  EXPECT_LT(std::chrono::steady_clock::now() - Started, std::chrono::seconds(3));
  Application->ProcessMessages();
  EXPECT_EQ(Frame->WindowState(), wsNormal);
  // A third start finds the frame in front already, and it stays so.
  EXPECT_EQ(RunSecondStart(), 0);
  EXPECT_EQ(Frame->WindowState(), wsNormal);
  EXPECT_TRUE(Frame->Showing());
}

TEST_F(DesignerTest, AnUnsafeTemporaryFolderIsReportedAndTheDesignerStillStarts) {
  // A file where the private temporary folder should be.
  WriteFile(Root + "/run/varto", "not a folder");
  TResponder Responder;
  Responder.Button(mrOk);
  OpenFrame();
  ASSERT_EQ(Responder.Log().size(), 1u);
  EXPECT_NE(FrameHandle, 0u);
  EXPECT_EQ(Frame->MDIChildCount(), 0);
  NewWindow();
  EXPECT_EQ(Frame->ReportWindowCount, 1);
  EXPECT_TRUE(Frame->mnu_Save->Enabled());
}
