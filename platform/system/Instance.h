#pragma once
// One running instance of a program per user.
//
// The first instance holds an exclusive lock on "<TempDirectory>/<AppId>.lock" for as long as
// it runs and listens on the local socket "<TempDirectory>/<AppId>.instance". A later start
// finds the lock taken, connects to the socket and sends "activate"; the first instance answers
// "ok" and brings its window forward. The temporary folder is the user's own, so each user has
// an instance of their own. The lock dies with its process, so the files a crashed instance
// leaves behind never block the next start: whoever gets the lock replaces the socket.

#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/SysUtils.h"

// A bad program name, an unusable socket or lock, or a second listener.
VARTO_DECLARE_EXCEPTION(EInstanceError, Exception);

// Where the first instance of AppId listens. AppId is a file name: letters, digits, ".", "-"
// and "_", not starting with "."; anything else raises EInstanceError.
std::string InstanceSocketName(const std::string& AppId);
// The lock the first instance holds while it runs.
std::string InstanceLockName(const std::string& AppId);

// True when an earlier instance of AppId runs for this user. It has then been asked to bring
// its window forward, and has answered or had a few seconds to do so: an instance that holds
// the lock counts as running even when it does not answer.
// False makes this process the first instance: it keeps the lock until it ends, and a
// TInstanceListener made later takes it over. An unsafe temporary folder raises
// ETempFolderError.
bool PreviousInstanceRunning(const std::string& AppId);

// The first instance's side: answers later starts. Needs the Qt application object; OnActivate
// is called in its event loop, once for each later start, after that start has been answered.
// Ending the listener removes the socket and the lock, so a later start becomes first.
class TInstanceListener {
 public:
  // Takes over the lock that PreviousInstanceRunning kept, or takes it now. Raises
  // EInstanceError when another instance holds it or the socket cannot be made.
  TInstanceListener(const std::string& AppId, std::function<void()> OnActivate);
  ~TInstanceListener();
  TInstanceListener(const TInstanceListener&) = delete;
  TInstanceListener& operator=(const TInstanceListener&) = delete;

  const std::string& SocketName() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};
