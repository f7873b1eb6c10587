/*
 * Checks file name handling, the test for existing files, and ending the process. The name
 * functions are given plain strings, FileExists works on a temporary folder, and Halt runs in a
 * forked child whose output and exit code the parent collects.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/rtl/SysUtils.h"

namespace {

struct NameCase {
  const char* Name;
  const char* Extension;
  const char* Changed;
  const char* Path;
};

TEST(FileNames, ExtensionsAreChangedAndFoldersExtracted) {
  // Only a dot after the last slash starts an extension, so "ann.d" stays whole, and only the last
  // of several extensions is replaced.
  const NameCase Cases[] = {
      {"/home/ann/report.rpt", ".txt", "/home/ann/report.txt", "/home/ann/"},
      {"/home/ann/report", ".rpt", "/home/ann/report.rpt", "/home/ann/"},
      {"/home/ann.d/report", ".rpt", "/home/ann.d/report.rpt", "/home/ann.d/"},
      {"report.tar.gz", ".x", "report.tar.x", ""},
      {"report.rpt", "", "report", ""},
      {"/usr/bin/varto", ".hlp", "/usr/bin/varto.hlp", "/usr/bin/"},
      {"/", ".rpt", "/.rpt", "/"},
      {"", ".rpt", ".rpt", ""},
  };
  for (const NameCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(ChangeFileExt(C.Name, C.Extension), C.Changed);
    EXPECT_EQ(ExtractFilePath(C.Name), C.Path);
  }
}

TEST(FileNames, FileExistsForFilesOnly) {
  std::string Dir = testing::TempDir() + "varto-file-exists";
  std::filesystem::create_directories(Dir);
  std::ofstream(Dir + "/a.rpt") << "x";
  EXPECT_TRUE(FileExists(Dir + "/a.rpt"));
  EXPECT_FALSE(FileExists(Dir + "/b.rpt"));
  EXPECT_FALSE(FileExists(Dir));
  EXPECT_FALSE(FileExists(""));
  std::filesystem::remove_all(Dir);
}

TEST(Halt, EndsTheProcessWithItsCodeAndFlushesOutput) {
  int Pipe[2];
  ASSERT_EQ(pipe(Pipe), 0);
  pid_t Child = fork();
  ASSERT_GE(Child, 0);
  if (Child == 0) {
    // Sends the child's standard output into the pipe, where the parent can read it.
    dup2(Pipe[1], STDOUT_FILENO);
    std::printf("before");  // still in the buffer when Halt comes
    Halt(3);
  }
  // The parent must drop its own write end, or read would never see the end of the data if the
  // child wrote nothing.
  close(Pipe[1]);
  char Buffer[64] = {};
  ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer - 1);
  close(Pipe[0]);
  int Status = 0;
  ASSERT_EQ(waitpid(Child, &Status, 0), Child);
  ASSERT_TRUE(WIFEXITED(Status));
  EXPECT_EQ(WEXITSTATUS(Status), 3);
  EXPECT_EQ(std::string(Buffer, Got > 0 ? size_t(Got) : 0), "before");
}

}  // namespace
