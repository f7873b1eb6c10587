#include "platform/system/Instance.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/system/System.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(15);

// One run of the helper program, its standard output read line by line.
class Helper {
 public:
  explicit Helper(const std::string& appId) {
    int out[2], in[2];
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::string program = VARTO_INSTANCE_HELPER;
    char* argv[] = {program.data(), const_cast<char*>(appId.c_str()), nullptr};
    EXPECT_EQ(::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(in[0]);
    out_ = out[0];
    in_ = in[1];
  }
  ~Helper() {
    if (!exit_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    ::close(out_);
    if (in_ >= 0) ::close(in_);
  }

  // The next line without its end; empty when none came in time.
  std::string ReadLine() {
    auto deadline = Clock::now() + kPatience;
    size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd p{out_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
      char buf[256];
      ssize_t n = ::read(out_, buf, sizeof buf);
      if (n <= 0) return "";
      buffer_.append(buf, static_cast<size_t>(n));
    }
    std::string line = buffer_.substr(0, end);
    buffer_.erase(0, end + 1);
    return line;
  }

  // The exit code, 128 + the signal for a killed run, -1 when it did not end in time.
  int Wait() {
    auto deadline = Clock::now() + kPatience;
    while (!exit_ && Clock::now() < deadline) {
      int status;
      if (::waitpid(pid_, &status, WNOHANG) == pid_)
        exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exit_.value_or(-1);
  }

  // Closing its input ends the helper normally.
  int Quit() {
    ::close(in_);
    in_ = -1;
    return Wait();
  }
  int Crash() {
    ::kill(pid_, SIGKILL);
    return Wait();
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1, in_ = -1;
  std::string buffer_;
  std::optional<int> exit_;
};

// Connects to a socket as a client of our own would, without the request.
int ConnectTo(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
  return fd;
}

class InstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseRuntimeFolder("run");
    env_.Set("TMPDIR", std::nullopt);
    env_.Set("QT_QPA_PLATFORM", "offscreen");
  }
  // Each runtime folder stands for one user's session.
  void UseRuntimeFolder(const std::string& name) {
    fs::create_directory(tmp_ / name);
    fs::permissions(tmp_ / name, fs::perms::owner_all);
    env_.Set("XDG_RUNTIME_DIR", tmp_ / name);
  }

  TempFolder tmp_;
  EnvGuard env_;
  const std::string id_ = "VartoTest";
};

TEST_F(InstanceTest, LaterStartsActivateTheFirstAndEndWithZero) {
  Helper first(id_);
  ASSERT_EQ(first.ReadLine(), "first");
  // The first window opens minimised: the first request restores it, the next raises it.
  for (const char* expected : {"activated restored", "activated raised"}) {
    Helper later(id_);
    EXPECT_EQ(later.ReadLine(), "second");
    EXPECT_EQ(later.Wait(), 0);
    EXPECT_EQ(first.ReadLine(), expected);
  }
  EXPECT_EQ(first.Quit(), 0);

  // A normal end leaves nothing behind, and the next start is first again.
  EXPECT_FALSE(fs::exists(InstanceSocketName(id_)));
  EXPECT_FALSE(fs::exists(InstanceLockName(id_)));
  Helper third(id_);
  EXPECT_EQ(third.ReadLine(), "first");
  EXPECT_EQ(third.Quit(), 0);
}

TEST_F(InstanceTest, StartsAtTheSameTimeMakeOneFirstInstance) {
  std::vector<std::unique_ptr<Helper>> starts;
  for (int i = 0; i < 4; ++i) starts.push_back(std::make_unique<Helper>(id_));
  std::vector<Helper*> firsts;
  for (auto& start : starts) {
    std::string line = start->ReadLine();
    if (line == "first")
      firsts.push_back(start.get());
    else
      EXPECT_EQ(line, "second");
  }
  ASSERT_EQ(firsts.size(), 1u);
  for (auto& start : starts) {
    if (start.get() != firsts[0]) {
      EXPECT_EQ(start->Wait(), 0);
    }
  }
  EXPECT_EQ(firsts[0]->ReadLine(), "activated restored");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(firsts[0]->ReadLine(), "activated raised");
}

TEST_F(InstanceTest, CrashedFirstInstanceDoesNotBlockTheNextStart) {
  {
    Helper crashed(id_);
    ASSERT_EQ(crashed.ReadLine(), "first");
    EXPECT_EQ(crashed.Crash(), 128 + SIGKILL);
  }
  ASSERT_TRUE(fs::exists(InstanceSocketName(id_)));  // the crash left its socket

  Helper next(id_);
  EXPECT_EQ(next.ReadLine(), "first");
  // The replaced socket is the one that answers.
  Helper later(id_);
  EXPECT_EQ(later.ReadLine(), "second");
  EXPECT_EQ(later.Wait(), 0);
  EXPECT_EQ(next.ReadLine(), "activated restored");
}

TEST_F(InstanceTest, EachUserHasAFirstInstanceInTheirOwnTemporaryFolder) {
  Helper mine(id_);
  ASSERT_EQ(mine.ReadLine(), "first");
  std::string socket = InstanceSocketName(id_);
  EXPECT_EQ(fs::path(socket).parent_path(), fs::path(TempDirectory()));
  EXPECT_TRUE(fs::is_socket(socket));

  UseRuntimeFolder("other-user");
  Helper theirs(id_);
  EXPECT_EQ(theirs.ReadLine(), "first");
  EXPECT_NE(InstanceSocketName(id_), socket);
}

TEST_F(InstanceTest, SilentAndOversizedClientsDoNotBlockActivation) {
  Helper first(id_);
  ASSERT_EQ(first.ReadLine(), "first");
  int silent = ConnectTo(InstanceSocketName(id_));
  int talker = ConnectTo(InstanceSocketName(id_));
  std::string junk(1000, 'a');
  ::send(talker, junk.data(), junk.size(), MSG_NOSIGNAL);
  int wrong = ConnectTo(InstanceSocketName(id_));
  ::send(wrong, "quit\n", 5, MSG_NOSIGNAL);

  Helper later(id_);
  EXPECT_EQ(later.ReadLine(), "second");
  EXPECT_EQ(later.Wait(), 0);
  // Only the real request activates.
  EXPECT_EQ(first.ReadLine(), "activated restored");
  for (int fd : {silent, talker, wrong}) ::close(fd);
  EXPECT_EQ(first.Quit(), 0);
}

TEST_F(InstanceTest, FirstCheckKeepsThePlaceUntilTheProcessEnds) {
  // This process keeps the place to the end, so the name is one no other test uses.
  const std::string id = "VartoKept";
  EXPECT_FALSE(PreviousInstanceRunning(id));
  EXPECT_FALSE(PreviousInstanceRunning(id));  // the same process is no earlier instance
  // Nothing listens, but the place is taken: a later start counts it as running all the same.
  Helper later(id);
  EXPECT_EQ(later.ReadLine(), "second");
  EXPECT_EQ(later.Wait(), 0);
}

TEST_F(InstanceTest, ListenerNeedsTheApplicationObject) {
  EXPECT_THROW(TInstanceListener("VartoNoApp", [] {}), EInstanceError);
}

TEST(InstanceNameTest, RefusesNamesThatAreNotPlainFileNames) {
  for (const char* name : {"", ".", "..", ".hidden", "a/b", "../x", "a b", "a\nb"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(InstanceSocketName(name), EInstanceError);
    EXPECT_THROW(PreviousInstanceRunning(name), EInstanceError);
  }
}

}  // namespace
