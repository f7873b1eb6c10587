#pragma once
// Object model, ownership, lists, string lists and streams of the class library.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/classes/Messages.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/Consts.h"
#include "platform/rtl/SysUtils.h"

VARTO_DECLARE_EXCEPTION(EListError, Exception);
VARTO_DECLARE_EXCEPTION(EStringListError, Exception);
VARTO_DECLARE_EXCEPTION(EStreamError, Exception);
VARTO_DECLARE_EXCEPTION(EFCreateError, EStreamError);
VARTO_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VARTO_DECLARE_EXCEPTION(EFilerError, EStreamError);
VARTO_DECLARE_EXCEPTION(EReadError, EFilerError);
VARTO_DECLARE_EXCEPTION(EWriteError, EFilerError);
VARTO_DECLARE_EXCEPTION(EClassNotFound, EFilerError);
VARTO_DECLARE_EXCEPTION(EParserError, Exception);
VARTO_DECLARE_EXCEPTION(EComponentError, Exception);
VARTO_DECLARE_EXCEPTION(EOutOfMemory, Exception);

class TFiler;
class TReader;
class TWriter;
class TStream;

// ---------------------------------------------------------------------------

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClassInfo& StaticClass();
  virtual const TClassInfo& ClassType() const { return StaticClass(); }
  const char* ClassName() const { return ClassType().Name; }
  bool InheritsFrom(const TClassInfo& c) const { return ClassType().InheritsFrom(c); }

  // Runs the last steps that need the whole object (owned components, child
  // controls), then deletes it. Objects of this library are freed through
  // Free or FreeAndNil, never by a plain delete.
  void Free();
  virtual void BeforeDestruction() {}

  // Calls the message method for Message.Msg of this object's class or its
  // nearest ancestor, or DefaultHandler when none has one.
  void Dispatch(TMessage& Message);
  // The "inherited" call of a message method declared by Cls: the handling
  // its ancestors give the message.
  void DispatchInherited(const TClassInfo& Cls, TMessage& Message);
  virtual void DefaultHandler(TMessage& Message) { (void)Message; }
};

// Checked class test and cast by metadata ("is" / "as").
template <class T>
bool Is(const TObject* o) {
  return o && o->InheritsFrom(T::StaticClass());
}
template <class T>
T* As(TObject* o) {
  if (!o) return nullptr;
  if (!o->InheritsFrom(T::StaticClass())) throw EInvalidCast(consts::SInvalidCast);
  return static_cast<T*>(o);
}
inline void FreeObject(TObject* o) {
  if (o) o->Free();
}
template <class T>
void FreeAndNil(T*& p) {
  T* q = p;
  p = nullptr;
  if (q) q->Free();
}

class TPersistent : public TObject {
  VARTO_CLASS(TPersistent)
 public:
  // Copies Source into this object; raises EConvertError when the classes
  // cannot be assigned.
  virtual void Assign(TPersistent* Source);
  // Offers the filer the data this class stores under names of its own.
  virtual void DefineProperties(TFiler* Filer) { (void)Filer; }

 protected:
  virtual void AssignTo(TPersistent* Dest);
};

// ---------------------------------------------------------------------------

enum TOperation { opInsert, opRemove };

enum TComponentStateFlag : uint16_t {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
  csDesigning = 16,
};

class TComponent : public TPersistent {
  VARTO_CLASS(TComponent)
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  void BeforeDestruction() override;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& NewName);
  Longint Tag() const { return tag_; }
  void SetTag(Longint v) { tag_ = v; }
  // Design position of a non-visual component: left in the low word, top in the high.
  Longint DesignInfo() const { return designInfo_; }
  void SetDesignInfo(Longint v) { designInfo_ = v; }

  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int Index) const;
  int ComponentIndex() const;
  TComponent* FindComponent(std::string_view Name) const;  // case of a to z ignored

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  void DestroyComponents();
  // Marks the component as going with everything it owns: from then on a
  // component that leaves it is told only to those that asked to hear of it
  // (FreeNotification), not to every one that remains, so freeing a form of
  // n components takes time linear in n. Done by BeforeDestruction; a class
  // that frees its own parts first calls it before.
  void PartsGoing() { going_ = true; }

  uint16_t ComponentState() const { return state_; }
  bool HasState(TComponentStateFlag f) const { return (state_ & f) != 0; }
  void SetState(uint16_t flags) { state_ |= flags; }
  void ClearState(uint16_t flags) { state_ &= ~flags; }

  // Asks to be told (Notification opRemove) when AComponent goes away, also
  // when both go with their owner or when it has another owner. Every link
  // that a Notification override clears is asked for here.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Streaming hooks.
  virtual void Loaded() { ClearState(csLoading); }
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* Value) { (void)Value; }
  // Calls Proc for each child that a stream of this component carries when
  // Root is written.
  virtual void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root);
  void DefineProperties(TFiler* Filer) override;

  // Tells the component that AComponent is being inserted or removed. A
  // removal is passed on down the ownership tree, an insertion is not.
  virtual void Notification(TComponent* AComponent, TOperation Operation);

 protected:
  // Checks and applies a name; overridable like the library's SetName.
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                              const std::string& NewName);
  virtual void SetChildOrder(TComponent* Child, int Order) { (void)Child, (void)Order; }

 private:
  friend class TReader;
  void Insert(TComponent* c);
  void Remove(TComponent* c);
  // Counts the parts' names, upper-cased, so that a name nobody has is known
  // at once: naming n parts takes time linear in n.
  void countName(const std::string& Name, int Delta);

  TComponent* owner_ = nullptr;
  std::string name_;
  Longint tag_ = 0;
  Longint designInfo_ = 0;
  uint16_t state_ = 0;
  bool going_ = false;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  std::unique_ptr<std::unordered_map<std::string, int>> names_;
};

// A valid component name: a letter or "_" followed by letters, digits and "_".
bool IsValidIdent(std::string_view s);

// ---------------------------------------------------------------------------

class TList {
 public:
  TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  virtual ~TList() = default;

  int Add(void* Item);
  void Insert(int Index, void* Item);
  void Delete(int Index);
  int Remove(void* Item);  // first equal entry; returns its index or -1
  int IndexOf(void* Item) const;
  void Exchange(int Index1, int Index2);
  void Move(int CurIndex, int NewIndex);
  void Clear();
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  int Count() const { return int(items_.size()); }
  void* Items(int Index) const;
  void SetItems(int Index, void* Item);
  void Pack();  // removes nil entries
  void Free() { delete this; }

 private:
  std::vector<void*> items_;
};

// ---------------------------------------------------------------------------

class TStrings : public TPersistent {
  VARTO_CLASS(TStrings)
 public:
  virtual int Count() const = 0;
  virtual std::string Get(int Index) const = 0;
  virtual void Put(int Index, const std::string& S);
  virtual TObject* GetObject(int Index) const;
  virtual void PutObject(int Index, TObject* AObject);
  virtual void Insert(int Index, const std::string& S) = 0;
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;
  virtual int Add(const std::string& S);
  virtual int AddObject(const std::string& S, TObject* AObject);
  virtual int IndexOf(const std::string& S) const;  // case of a to z ignored
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

  std::string Strings(int Index) const { return Get(Index); }
  void SetStrings(int Index, const std::string& S) { Put(Index, S); }
  TObject* Objects(int Index) const { return GetObject(Index); }
  void SetObjects(int Index, TObject* O) { PutObject(Index, O); }
  void AddStrings(TStrings* Strings);
  void Exchange(int Index1, int Index2);
  bool Equals(const TStrings* Strings) const;
  // Lines joined by CR LF, each line followed by one.
  std::string Text() const;
  void SetText(std::string_view Text);
  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream) const;
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName) const;

  void Assign(TPersistent* Source) override;
  void DefineProperties(TFiler* Filer) override;
};

namespace types {
extern const TTypeInfo TStrings;  // a string-list property
}  // namespace types

class TStringList : public TStrings {
  VARTO_CLASS(TStringList)
 public:
  TStringList() = default;
  int Count() const override { return int(items_.size()); }
  std::string Get(int Index) const override;
  void Put(int Index, const std::string& S) override;
  TObject* GetObject(int Index) const override;
  void PutObject(int Index, TObject* AObject) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  int Add(const std::string& S) override;
  int AddObject(const std::string& S, TObject* AObject) override;
  int IndexOf(const std::string& S) const override;

  bool Sorted() const { return sorted_; }
  void SetSorted(bool v);
  void Sort();
  bool Find(const std::string& S, int& Index) const;  // in a sorted list
  // Raised when the list changes; used by owners that react to edits.
  TNotifyEvent OnChange;

 private:
  struct Item {
    std::string S;
    TObject* O = nullptr;
  };
  void changed();
  std::vector<Item> items_;
  bool sorted_ = false;
};

// ---------------------------------------------------------------------------

enum : uint16_t {
  soFromBeginning = 0,
  soFromCurrent = 1,
  soFromEnd = 2,
};

class TStream : public TObject {
  VARTO_CLASS(TStream)
 public:
  // Read and Write move up to Count bytes and return how many they moved.
  virtual int64_t Read(void* Buffer, int64_t Count) = 0;
  virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
  virtual int64_t Seek(int64_t Offset, uint16_t Origin) = 0;

  // Raise EReadError "Stream read error" / EWriteError "Stream write error"
  // unless every byte moves.
  void ReadBuffer(void* Buffer, int64_t Count);
  void WriteBuffer(const void* Buffer, int64_t Count);
  int64_t CopyFrom(TStream* Source, int64_t Count);  // Count 0: the whole source

  int64_t Position() { return Seek(0, soFromCurrent); }
  void SetPosition(int64_t Pos) { Seek(Pos, soFromBeginning); }
  virtual int64_t Size();
  virtual void SetSize(int64_t NewSize) { (void)NewSize; }
};

class TMemoryStream : public TStream {
  VARTO_CLASS(TMemoryStream)
 public:
  TMemoryStream() = default;
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, uint16_t Origin) override;
  int64_t Size() override { return int64_t(data_.size()); }
  void SetSize(int64_t NewSize) override;
  void Clear();
  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream);
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName);
  const uint8_t* Memory() const { return data_.data(); }
  uint8_t* Memory() { return data_.data(); }
  // The bytes as a std::string, for comparisons and text.
  std::string Bytes() const { return std::string(data_.begin(), data_.end()); }

 private:
  std::vector<uint8_t> data_;
  int64_t pos_ = 0;
};

enum : uint16_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFFFF,
};

class TFileStream : public TStream {
  VARTO_CLASS(TFileStream)
 public:
  // fmCreate makes or empties the file ("Cannot create file %s"); otherwise
  // the file is opened as the mode says ("Cannot open file %s").
  TFileStream(const std::string& FileName, uint16_t Mode);
  ~TFileStream() override;
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, uint16_t Origin) override;
  void SetSize(int64_t NewSize) override;
  const std::string& FileName() const { return fileName_; }
  // The open file's descriptor, for writers that need one.
  int Handle() const { return fd_; }

 protected:
  // A stream whose file the derived class opens itself.
  struct TUnopened {};
  TFileStream(TUnopened, const std::string& FileName) : fileName_(FileName) {}
  std::string fileName_;
  int fd_ = -1;
};

// Replaces a file safely: everything is written to a new file beside
// FileName, which takes FileName's place on Commit, when every byte has
// reached the disk. A failure before then (a full disk, a stream error, an
// exception of the writer) leaves FileName exactly as it was; freed without
// Commit, the stream removes the new file. A link is followed, so the file it
// names is replaced. The new file keeps the mode of the one it replaces.
class TReplaceFileStream : public TFileStream {
  VARTO_CLASS(TReplaceFileStream)
 public:
  // EFCreateError "Cannot create file %s" when FileName is a folder or a file
  // that may not be written, or when its folder takes no new file.
  explicit TReplaceFileStream(const std::string& FileName);
  ~TReplaceFileStream() override;
  // Puts the new file in FileName's place. On failure the new file is removed,
  // FileName stays as it was and EFCreateError "Cannot create file %s" is raised.
  void Commit();

 private:
  std::string target_;  // FileName with its links followed
  std::string temp_;    // the new file; empty once committed or removed
};
