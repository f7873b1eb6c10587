#include "platform/system/Instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/system/System.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char kActivate[] = "activate\n";
constexpr const char kAnswer[] = "ok\n";
// How long a later start waits for a first instance that holds the lock to answer.
constexpr auto kWaitForFirst = std::chrono::seconds(3);
// How long the first instance gives a client to send its request.
constexpr int kRequestTimeoutMs = 2000;
// Longer than any request; a client that sends more is dropped.
constexpr size_t kMaxRequest = 64;

// Locks this process took in PreviousInstanceRunning, waiting for their listener.
std::mutex keptLocksMutex;
std::map<std::string, int> keptLocks;

std::string errnoText() {
  return std::strerror(errno);
}

void checkAppId(const std::string& appId) {
  bool ok = !appId.empty() && appId.size() <= 64 && appId[0] != '.';
  for (char c : appId)
    ok = ok && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '.' || c == '-' || c == '_');
  if (!ok) throw EInstanceError(FmtMsg("''%s'' is not a valid program name", appId));
}

// Fills a socket address; the path must fit, ending zero included.
sockaddr_un socketAddress(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof(addr.sun_path))
    throw EInstanceError(FmtMsg("The socket name %s is too long", path));
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  return addr;
}

// The lock file's descriptor when this process now holds the lock, else -1.
int tryLock(const std::string& path) {
  // A holder that ends removes the file while it still holds the lock; whoever locked the
  // removed file then sees that it is not the file under the name, and tries the new one.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) throw EInstanceError(FmtMsg("Cannot open the lock %s: %s", path, errnoText()));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int err = errno;
      ::close(fd);
      if (err == EWOULDBLOCK) return -1;
      throw EInstanceError(FmtMsg("Cannot lock %s: %s", path, std::strerror(err)));
    }
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
      return fd;
    ::close(fd);
  }
  return -1;
}

void waitUntilReadable(int fd, Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  pollfd p{fd, POLLIN, 0};
  if (left.count() > 0) ::poll(&p, 1, static_cast<int>(left.count()));
}

// Asks the instance listening at path to come forward. False when nothing listens there.
bool askToActivate(const std::string& path) {
  sockaddr_un addr = socketAddress(path);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) throw EInstanceError(FmtMsg("Cannot make a socket: %s", errnoText()));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return false;
  }
  ::send(fd, kActivate, sizeof kActivate - 1, MSG_NOSIGNAL);
  // The answer says the request was taken; it is awaited so that the first instance has
  // acted before this one ends, but a slow one still counts as running.
  auto deadline = Clock::now() + std::chrono::milliseconds(kRequestTimeoutMs);
  char answer[sizeof kAnswer];
  size_t got = 0;
  while (got < sizeof answer - 1 && Clock::now() < deadline) {
    waitUntilReadable(fd, deadline);
    ssize_t n = ::recv(fd, answer + got, sizeof answer - 1 - got, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
    if (n > 0) got += static_cast<size_t>(n);
  }
  ::close(fd);
  return true;
}

}  // namespace

std::string InstanceSocketName(const std::string& AppId) {
  checkAppId(AppId);
  return TempDirectory() + "/" + AppId + ".instance";
}

std::string InstanceLockName(const std::string& AppId) {
  checkAppId(AppId);
  return TempDirectory() + "/" + AppId + ".lock";
}

bool PreviousInstanceRunning(const std::string& AppId) {
  std::string lockName = InstanceLockName(AppId);
  std::string socketName = InstanceSocketName(AppId);
  std::lock_guard<std::mutex> guard(keptLocksMutex);
  if (keptLocks.count(AppId)) return false;
  auto deadline = Clock::now() + kWaitForFirst;
  for (;;) {
    int fd = tryLock(lockName);
    if (fd >= 0) {
      keptLocks[AppId] = fd;
      return false;
    }
    // The holder may still be starting up, before it listens, or be ending, after it
    // stopped listening and before it lets the lock go.
    if (askToActivate(socketName) || Clock::now() >= deadline) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

struct TInstanceListener::TImpl {
  struct Client {
    int fd;
    QObject* holder;  // owns the client's notifier and timer
    QSocketNotifier* reader;
    QTimer* timer;
    std::string request;
  };

  std::string appId, socketName, lockName;
  int lockFd = -1;
  int listenFd = -1;
  std::function<void()> onActivate;
  std::unique_ptr<QSocketNotifier> notifier;
  std::map<int, Client> clients;

  ~TImpl() {
    for (auto& [fd, client] : clients) {
      delete client.holder;
      ::close(fd);
    }
    notifier.reset();
    if (listenFd >= 0) {
      ::close(listenFd);
      ::unlink(socketName.c_str());
    }
    if (lockFd >= 0) {
      ::unlink(lockName.c_str());
      ::close(lockFd);
    }
  }

  void drop(int fd) {
    auto it = clients.find(fd);
    if (it == clients.end()) return;
    // Its notifier may be the one now signalling; the number may soon be a new client's.
    it->second.reader->setEnabled(false);
    it->second.timer->stop();
    it->second.holder->deleteLater();
    ::close(fd);
    clients.erase(it);
  }

  void accept() {
    for (;;) {
      int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) return;
      auto* holder = new QObject;
      auto* reader = new QSocketNotifier(fd, QSocketNotifier::Read, holder);
      auto* timer = new QTimer(holder);
      timer->setSingleShot(true);
      QObject::connect(reader, &QSocketNotifier::activated, holder, [this, fd] { read(fd); });
      QObject::connect(timer, &QTimer::timeout, holder, [this, fd] { drop(fd); });
      timer->start(kRequestTimeoutMs);
      clients[fd] = Client{fd, holder, reader, timer, {}};
    }
  }

  void read(int fd) {
    auto it = clients.find(fd);
    if (it == clients.end()) return;
    std::string& request = it->second.request;
    char buf[kMaxRequest];
    ssize_t n = ::recv(fd, buf, kMaxRequest - request.size(), 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) return drop(fd);
    request.append(buf, static_cast<size_t>(n));
    size_t end = request.find('\n');
    if (end == std::string::npos) {
      if (request.size() >= kMaxRequest) drop(fd);
      return;
    }
    bool activate = request.compare(0, end + 1, kActivate) == 0;
    if (activate) ::send(fd, kAnswer, sizeof kAnswer - 1, MSG_NOSIGNAL);
    drop(fd);
    if (activate) {
      // The handler may end the listener; nothing of it is touched afterwards.
      auto handler = onActivate;
      if (handler) handler();
    }
  }
};

TInstanceListener::TInstanceListener(const std::string& AppId, std::function<void()> OnActivate)
    : impl_(std::make_unique<TImpl>()) {
  if (!QCoreApplication::instance())
    throw EInstanceError("The instance listener needs the application object");
  TImpl& d = *impl_;
  d.appId = AppId;
  d.lockName = InstanceLockName(AppId);
  d.socketName = InstanceSocketName(AppId);
  d.onActivate = std::move(OnActivate);
  sockaddr_un addr = socketAddress(d.socketName);
  {
    std::lock_guard<std::mutex> guard(keptLocksMutex);
    auto kept = keptLocks.find(AppId);
    if (kept != keptLocks.end()) {
      d.lockFd = kept->second;
      keptLocks.erase(kept);
    } else {
      d.lockFd = tryLock(d.lockName);
    }
  }
  if (d.lockFd < 0) throw EInstanceError(FmtMsg("Another instance of %s is running", AppId));

  // Holding the lock, any socket under the name is a crashed instance's.
  ::unlink(d.socketName.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) throw EInstanceError(FmtMsg("Cannot make a socket: %s", errnoText()));
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    std::string why = errnoText();
    ::close(fd);
    throw EInstanceError(FmtMsg("Cannot listen on %s: %s", d.socketName, why));
  }
  d.listenFd = fd;
  if (::listen(fd, 8) != 0)
    throw EInstanceError(FmtMsg("Cannot listen on %s: %s", d.socketName, errnoText()));
  d.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(d.notifier.get(), &QSocketNotifier::activated, [&d] { d.accept(); });
}

TInstanceListener::~TInstanceListener() = default;

const std::string& TInstanceListener::SocketName() const {
  return impl_->socketName;
}
