/*
 * Keeps pointers and texts in ordered lists. TList holds bare pointers and does not free what they
 * point to. TStrings builds its bulk work, such as loading, saving, assigning and streaming, on
 * Get, Insert, Delete, Clear and Count; TStringList supplies these over a vector of text and
 * object pairs. Once that list is sorted, additions and lookups go through Find, whose binary
 * search depends on the order, so placing a text at a chosen index is refused.
 */
#include <algorithm>

#include "platform/classes/Classes.h"
#include "platform/classes/Streaming.h"

namespace {
[[noreturn]] void listIndexError() {
  throw EListError(consts::SListIndexError);
}
[[noreturn]] void stringsIndexError() {
  throw EStringListError(consts::SListIndexError);
}
}  // namespace

namespace types {
// Inside this namespace TStrings names the constant itself, so the class can only be reached with
// the leading "::".
const TTypeInfo TStrings{"TStrings", TTypeKind::Class, {},
                         nullptr,    nullptr,          &::TStrings::StaticClass};
}  // namespace types

// ---------------------------------------------------------------------------
// TList

int TList::Add(void* Item) {
  items_.push_back(Item);
  return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
  if (Index < 0 || Index > Count()) listIndexError();
  items_.insert(items_.begin() + Index, Item);
}

void TList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) listIndexError();
  items_.erase(items_.begin() + Index);
}

int TList::Remove(void* Item) {
  int i = IndexOf(Item);
  if (i >= 0) Delete(i);
  return i;
}

int TList::IndexOf(void* Item) const {
  auto it = std::find(items_.begin(), items_.end(), Item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

void TList::Exchange(int Index1, int Index2) {
  if (Index1 < 0 || Index1 >= Count() || Index2 < 0 || Index2 >= Count()) listIndexError();
  std::swap(items_[Index1], items_[Index2]);
}

void TList::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  if (CurIndex < 0 || CurIndex >= Count() || NewIndex < 0 || NewIndex >= Count()) listIndexError();
  // NewIndex is the final place, counted after the item is taken out: moving 0 to 2 in A B C D
  // gives B C D and then B C A D.
  void* item = items_[CurIndex];
  items_.erase(items_.begin() + CurIndex);
  items_.insert(items_.begin() + NewIndex, item);
}

void TList::Clear() {
  items_.clear();
}

void* TList::Items(int Index) const {
  if (Index < 0 || Index >= Count()) listIndexError();
  return items_[Index];
}

void TList::SetItems(int Index, void* Item) {
  if (Index < 0 || Index >= Count()) listIndexError();
  items_[Index] = Item;
}

void TList::Pack() {
  std::erase(items_, nullptr);
}

// ---------------------------------------------------------------------------
// TStrings

const TClassInfo& TStrings::StaticClass() {
  static const TClassInfo info{"TStrings", &TPersistent::StaticClass(), nullptr, {}, {}};
  return info;
}

void TStrings::Put(int Index, const std::string& S) {
  // Delete drops the object together with the text, so it is fetched first and put back at the
  // end.
  TObject* o = GetObject(Index);
  Delete(Index);
  Insert(Index, S);
  PutObject(Index, o);
}

TObject* TStrings::GetObject(int Index) const {
  (void)Index;
  return nullptr;
}

void TStrings::PutObject(int Index, TObject* AObject) {
  (void)Index, (void)AObject;
}

int TStrings::Add(const std::string& S) {
  int i = Count();
  Insert(i, S);
  return i;
}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
  int i = Add(S);
  PutObject(i, AObject);
  return i;
}

int TStrings::IndexOf(const std::string& S) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (SameText(Get(i), S)) return i;
  return -1;
}

void TStrings::AddStrings(TStrings* Strings) {
  BeginUpdate();
  // The count is taken once, so adding a list to itself doubles it.
  for (int i = 0, n = Strings->Count(); i < n; ++i)
    AddObject(Strings->Get(i), Strings->GetObject(i));
  EndUpdate();
}

void TStrings::Exchange(int Index1, int Index2) {
  BeginUpdate();
  std::string s = Get(Index1);
  TObject* o = GetObject(Index1);
  Put(Index1, Get(Index2));
  PutObject(Index1, GetObject(Index2));
  Put(Index2, s);
  PutObject(Index2, o);
  EndUpdate();
}

bool TStrings::Equals(const TStrings* Strings) const {
  int n = Count();
  if (!Strings || Strings->Count() != n) return false;
  // Texts must match exactly, case included, unlike in IndexOf. The objects are not compared.
  for (int i = 0; i < n; ++i)
    if (Get(i) != Strings->Get(i)) return false;
  return true;
}

std::string TStrings::Text() const {
  std::string r;
  for (int i = 0, n = Count(); i < n; ++i) {
    r += Get(i);
    // The last line gets an end too, so SetText reads back the same number of strings, empty ones
    // at the end included. A string that itself holds a line break comes back as more than one.
    r += "\r\n";
  }
  return r;
}

void TStrings::SetText(std::string_view Text) {
  BeginUpdate();
  Clear();
  size_t p = 0;
  while (p < Text.size()) {
    // Each round takes one line and its end: "a", LF, LF, "b" gives a, an empty string and b. A
    // break at the very end adds no empty string.
    size_t e = Text.find_first_of("\r\n", p);
    if (e == std::string_view::npos) e = Text.size();
    Add(std::string(Text.substr(p, e - p)));
    p = e;
    // CR, LF and CR LF each end one line.
    if (p < Text.size() && Text[p] == '\r') ++p;
    if (p < Text.size() && Text[p] == '\n') ++p;
  }
  EndUpdate();
}

void TStrings::LoadFromStream(TStream* Stream) {
  int64_t n = Stream->Size() - Stream->Position();
  std::string data;
  if (n > 0) {
    data.resize(size_t(n));
    // Read may deliver fewer bytes than asked for; without the second resize the surplus would
    // reach SetText as zero characters.
    data.resize(size_t(Stream->Read(data.data(), n)));
  }
  SetText(data);
}

void TStrings::SaveToStream(TStream* Stream) const {
  std::string t = Text();
  Stream->WriteBuffer(t.data(), int64_t(t.size()));
}

void TStrings::LoadFromFile(const std::string& FileName) {
  TFileStream f(FileName, fmOpenRead);
  LoadFromStream(&f);
}

void TStrings::SaveToFile(const std::string& FileName) const {
  TFileStream f(FileName, fmCreate);
  SaveToStream(&f);
}

void TStrings::Assign(TPersistent* Source) {
  // Without this test Clear would empty the source before it is copied.
  if (Source == this) return;
  if (Is<TStrings>(Source)) {
    BeginUpdate();
    Clear();
    AddStrings(static_cast<TStrings*>(Source));
    EndUpdate();
    return;
  }
  TPersistent::Assign(Source);
}

void TStrings::DefineProperties(TFiler* Filer) {
  Filer->DefineProperty(
      "Strings",
      [this](TReader* Reader) {
        // The list markers frame the strings, so no count is stored. Loading replaces what the
        // list held before.
        Reader->ReadListBegin();
        BeginUpdate();
        Clear();
        while (!Reader->EndOfList()) Add(Reader->ReadString());
        EndUpdate();
        Reader->ReadListEnd();
      },
      [this](TWriter* Writer) {
        Writer->WriteListBegin();
        for (int i = 0, n = Count(); i < n; ++i) Writer->WriteString(Get(i));
        Writer->WriteListEnd();
      },
      Count() > 0);
}

// ---------------------------------------------------------------------------
// TStringList

const TClassInfo& TStringList::StaticClass() {
  static const TClassInfo info{"TStringList", &TStrings::StaticClass(), nullptr, {}, {}};
  return info;
}

void TStringList::changed() {
  if (OnChange) OnChange(this);
}

std::string TStringList::Get(int Index) const {
  if (Index < 0 || Index >= Count()) stringsIndexError();
  return items_[Index].S;
}

void TStringList::Put(int Index, const std::string& S) {
  // A text put at a chosen place could break the order that Find relies on. PutObject stays
  // allowed, as objects play no part in the order.
  if (sorted_) throw EStringListError(consts::SSortedListError);
  if (Index < 0 || Index >= Count()) stringsIndexError();
  items_[Index].S = S;
  changed();
}

TObject* TStringList::GetObject(int Index) const {
  if (Index < 0 || Index >= Count()) stringsIndexError();
  return items_[Index].O;
}

void TStringList::PutObject(int Index, TObject* AObject) {
  if (Index < 0 || Index >= Count()) stringsIndexError();
  items_[Index].O = AObject;
  changed();
}

void TStringList::Insert(int Index, const std::string& S) {
  if (sorted_) throw EStringListError(consts::SSortedListError);
  if (Index < 0 || Index > Count()) stringsIndexError();
  items_.insert(items_.begin() + Index, Item{S, nullptr});
  changed();
}

void TStringList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) stringsIndexError();
  items_.erase(items_.begin() + Index);
  changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  changed();
}

int TStringList::Add(const std::string& S) {
  return AddObject(S, nullptr);
}

int TStringList::AddObject(const std::string& S, TObject* AObject) {
  // Unsorted, the entry goes to the end. Sorted, Find sets i to the existing entry or to the place
  // for a new one. A text already there keeps its own object, and AObject is not stored.
  int i = Count();
  if (sorted_) {
    // A sorted list keeps one entry per text.
    if (Find(S, i)) return i;
  }
  items_.insert(items_.begin() + i, Item{S, AObject});
  changed();
  return i;
}

int TStringList::IndexOf(const std::string& S) const {
  if (!sorted_) return TStrings::IndexOf(S);
  int i;
  return Find(S, i) ? i : -1;
}

void TStringList::SetSorted(bool v) {
  if (v == sorted_) return;
  // Sorted before the flag is set, because Find needs the order from then on. Duplicates already
  // in the list stay, and turning the flag off leaves the order as it is.
  if (v) Sort();
  sorted_ = v;
}

void TStringList::Sort() {
  if (items_.size() < 2) return;
  // Equal texts keep their order among themselves. The comparison has to match the one in Find, or
  // the binary search goes astray.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return CompareText(a.S, b.S) < 0; });
  changed();
}

bool TStringList::Find(const std::string& S, int& Index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  // Narrows down to the first entry not less than S, which is where S stands or belongs. Looking
  // for b in {a, c}, mid 0 moves lo to 1, mid 1 moves hi to 0, and Index is 1 with a false result.
  // In {a, b, b}, mid 1 matches and hi becomes 0, then a moves lo to 1, the first b.
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = CompareText(items_[mid].S, S);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) found = true;  // keep going left to the first equal entry
    }
  }
  Index = lo;
  return found;
}
