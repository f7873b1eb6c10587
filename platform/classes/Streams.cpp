/*
 * Moves bytes to and from memory and files behind one base interface, and can also replace a file
 * in a single step. Derived streams report trouble as a short count; the base class's ReadBuffer
 * and WriteBuffer turn that into an exception, and copying, loading and saving go through those
 * two. A replacing stream sends its writes to a temporary file beside the target, so Commit has to
 * be called at the end: destruction without it discards the new contents.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/classes/Classes.h"
#include "platform/classes/PendingFiles.h"

namespace {
constexpr int64_t kCopyBufSize = 0xF000;
}  // namespace

// ---------------------------------------------------------------------------
// TStream

const TClassInfo& TStream::StaticClass() {
  static const TClassInfo info{"TStream", &TObject::StaticClass(), nullptr, {}, {}};
  return info;
}

void TStream::ReadBuffer(void* Buffer, int64_t Count) {
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError(consts::SReadError);
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError(consts::SWriteError);
}

// Count 0 means the whole source from its start; any other count copies from the source's current
// position. 100000 bytes go as blocks of 61440 and 38560. If the source runs short, ReadBuffer
// throws with the earlier blocks already written.
int64_t TStream::CopyFrom(TStream* Source, int64_t Count) {
  if (Count == 0) {
    Source->SetPosition(0);
    Count = Source->Size();
  }
  int64_t result = Count;
  std::vector<uint8_t> buf(size_t(std::clamp<int64_t>(Count, 1, kCopyBufSize)));
  while (Count > 0) {
    int64_t n = std::min<int64_t>(Count, int64_t(buf.size()));
    Source->ReadBuffer(buf.data(), n);
    WriteBuffer(buf.data(), n);
    Count -= n;
  }
  return result;
}

int64_t TStream::Size() {
  int64_t pos = Seek(0, soFromCurrent);
  int64_t size = Seek(0, soFromEnd);
  Seek(pos, soFromBeginning);
  return size;
}

// ---------------------------------------------------------------------------
// TMemoryStream

const TClassInfo& TMemoryStream::StaticClass() {
  static const TClassInfo info{"TMemoryStream", &TStream::StaticClass(), nullptr, {}, {}};
  return info;
}

int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
  int64_t size = int64_t(data_.size());
  if (Count <= 0 || pos_ < 0 || pos_ >= size) return 0;
  int64_t n = std::min(Count, size - pos_);
  std::memcpy(Buffer, data_.data() + pos_, size_t(n));
  pos_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* Buffer, int64_t Count) {
  // A memory stream holds what a Longint can count; a write past that is a
  // bad position, not a reason to try to allocate the address space.
  constexpr int64_t kMaxSize = INT32_MAX;
  // Comparing pos_ with kMaxSize - Count, not adding first, keeps a huge position from overflowing
  // the sum.
  if (Count <= 0 || pos_ < 0 || Count > kMaxSize || pos_ > kMaxSize - Count) return 0;
  int64_t end = pos_ + Count;
  if (end > int64_t(data_.size())) {
    // A position far past the end (a bad seek) must not take the process down;
    // the short write is reported as a write error by WriteBuffer.
    try {
      // Growing fills any gap with zeros: with 4 bytes held, a 2-byte write at position 10 gives
      // 12 bytes, of which 4 to 9 are zero.
      data_.resize(size_t(end));
    } catch (const std::bad_alloc&) {
      return 0;
    } catch (const std::length_error&) {
      return 0;
    }
  }
  std::memcpy(data_.data() + pos_, Buffer, size_t(Count));
  pos_ = end;
  return Count;
}

// The result is not checked, so the position may become negative or pass the end; Read then
// returns 0. With 10 bytes held, Offset -4 from the end gives 6.
int64_t TMemoryStream::Seek(int64_t Offset, uint16_t Origin) {
  switch (Origin) {
    case soFromBeginning:
      pos_ = Offset;
      break;
    case soFromCurrent:
      pos_ += Offset;
      break;
    case soFromEnd:
      pos_ = int64_t(data_.size()) + Offset;
      break;
  }
  return pos_;
}

// A negative size counts as 0. Unlike Write, which returns 0 when memory runs out, this throws.
void TMemoryStream::SetSize(int64_t NewSize) {
  if (NewSize < 0) NewSize = 0;
  try {
    data_.resize(size_t(NewSize));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory(consts::SOutOfMemory);
  } catch (const std::length_error&) {
    throw EOutOfMemory(consts::SOutOfMemory);
  }
  if (pos_ > NewSize) pos_ = NewSize;
}

void TMemoryStream::Clear() {
  data_.clear();
  data_.shrink_to_fit();
  pos_ = 0;
}

// Takes the whole source, whatever its position. This stream's own position stays put unless it
// lies past the new size.
void TMemoryStream::LoadFromStream(TStream* Stream) {
  Stream->SetPosition(0);
  int64_t n = Stream->Size();
  SetSize(n);
  if (n > 0) Stream->ReadBuffer(data_.data(), n);
}

void TMemoryStream::SaveToStream(TStream* Stream) {
  if (!data_.empty()) Stream->WriteBuffer(data_.data(), int64_t(data_.size()));
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
  TFileStream f(FileName, fmOpenRead);
  LoadFromStream(&f);
}

void TMemoryStream::SaveToFile(const std::string& FileName) {
  TFileStream f(FileName, fmCreate);
  SaveToStream(&f);
}

// ---------------------------------------------------------------------------
// TFileStream

const TClassInfo& TFileStream::StaticClass() {
  static const TClassInfo info{"TFileStream", &TStream::StaticClass(), nullptr, {}, {}};
  return info;
}

TFileStream::TFileStream(const std::string& FileName, uint16_t Mode) : fileName_(FileName) {
  // fmCreate is compared as a whole value before the low two bits are used, since those alone
  // select the access mode of an existing file.
  if (Mode == fmCreate) {
    fd_ = ::open(FileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError(FmtMsg(consts::SFCreateError, FileName));
    return;
  }
  int flags = O_CLOEXEC;
  switch (Mode & 3) {
    case fmOpenWrite:
      flags |= O_WRONLY;
      break;
    case fmOpenReadWrite:
      flags |= O_RDWR;
      break;
    default:
      flags |= O_RDONLY;
      break;
  }
  fd_ = ::open(FileName.c_str(), flags);
  // Linux opens a directory for reading; a directory is not a file to read.
  struct stat st;
  if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode))) {
    ::close(fd_);
    fd_ = -1;
  }
  if (fd_ < 0) throw EFOpenError(FmtMsg(consts::SFOpenError, FileName));
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

// Loops because one read call may return less than asked. End of file and a real error both end
// the loop, so the caller sees only a short count; an interrupted call is retried.
int64_t TFileStream::Read(void* Buffer, int64_t Count) {
  int64_t done = 0;
  auto* p = static_cast<uint8_t*>(Buffer);
  while (done < Count) {
    size_t chunk = size_t(std::min<int64_t>(Count - done, SSIZE_MAX));
    ssize_t n = ::read(fd_, p + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count) {
  int64_t done = 0;
  auto* p = static_cast<const uint8_t*>(Buffer);
  while (done < Count) {
    size_t chunk = size_t(std::min<int64_t>(Count - done, SSIZE_MAX));
    ssize_t n = ::write(fd_, p + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t Offset, uint16_t Origin) {
  int whence = Origin == soFromCurrent ? SEEK_CUR : Origin == soFromEnd ? SEEK_END : SEEK_SET;
  // Any origin other than current or end counts from the beginning. A failed seek returns -1.
  return int64_t(::lseek(fd_, off_t(Offset), whence));
}

void TFileStream::SetSize(int64_t NewSize) {
  if (NewSize < 0 || ::ftruncate(fd_, off_t(NewSize)) != 0) throw EWriteError(consts::SWriteError);
  // Truncating does not move the file offset; left past the end, the next write would leave a hole
  // of zeros.
  if (Position() > NewSize) SetPosition(NewSize);
}

// ---------------------------------------------------------------------------
// TReplaceFileStream

const TClassInfo& TReplaceFileStream::StaticClass() {
  static const TClassInfo info{"TReplaceFileStream", &TFileStream::StaticClass(), nullptr, {}, {}};
  return info;
}

TReplaceFileStream::TReplaceFileStream(const std::string& FileName)
    : TFileStream(TUnopened{}, FileName), target_(FileName) {
  auto refuse = [&]() { return EFCreateError(FmtMsg(consts::SFCreateError, FileName)); };
  // The mask can be read only by setting it, so it is cleared and put straight back. A new file
  // then gets the usual mode: mask 022 gives 0644.
  mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t mode = 0666 & ~mask;
  struct stat st;
  if (::stat(FileName.c_str(), &st) == 0) {
    // Renaming needs write permission on the directory only, so without this test a read-only
    // target would be replaced.
    if (!S_ISREG(st.st_mode) || ::access(FileName.c_str(), W_OK) != 0) throw refuse();
    mode = st.st_mode & 07777;
    // Following symbolic links here makes the rename replace the file a link points to, not the
    // link itself.
    if (char* real = ::realpath(FileName.c_str(), nullptr)) {
      target_ = real;
      std::free(real);
    }
  } else if (errno != ENOENT) {
    throw refuse();
  }
  // Beside the target, so that the rename cannot cross file systems.
  const size_t slash = target_.find_last_of('/');
  // For "/a/b.txt" dir is "/a/" and base "b.txt", giving the template "/a/.b.txt.XXXXXX". A name
  // without a slash leaves dir empty and stays relative.
  const std::string dir = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
  std::string temp = dir + "." + base + ".XXXXXX";
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) throw refuse();
  // mkostemp has put the real name in place of the X's, so the name can be kept only now. From
  // here a non-empty temp_ means there is a temporary file to remove.
  temp_ = temp;
  AddPendingFile(temp_.c_str());
  if (::fchmod(fd_, mode) != 0) {
    ::close(fd_);
    // A throwing constructor skips this class's destructor but still runs the base one, which
    // would close the descriptor again if it were not reset.
    fd_ = -1;
    RemovePendingFile(temp_.c_str());
    ::unlink(temp_.c_str());
    throw refuse();
  }
}

TReplaceFileStream::~TReplaceFileStream() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    RemovePendingFile(temp_.c_str());
  }
}

// Works once: success and failure both clear temp_, so a second call throws. The descriptor is
// closed too, so later writes come up short.
void TReplaceFileStream::Commit() {
  if (temp_.empty()) throw EFCreateError(FmtMsg(consts::SFCreateError, FileName()));
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete contents.
  bool written = ::fsync(fd_) == 0;
  // close stands first in the condition so that it runs even when fsync has failed.
  written = ::close(fd_) == 0 && written;
  fd_ = -1;
  if (written && ::rename(temp_.c_str(), target_.c_str()) == 0) {
    RemovePendingFile(temp_.c_str());
    temp_.clear();
    return;
  }
  ::unlink(temp_.c_str());
  // The target has not been touched on this path and keeps its old contents.
  RemovePendingFile(temp_.c_str());
  temp_.clear();
  throw EFCreateError(FmtMsg(consts::SFCreateError, FileName()));
}
