/*
 * Describes the base classes to the type system, routes messages through their handler tables, and
 * runs component ownership. An owner keeps its parts in order of insertion, counts their names,
 * and frees them from the last to the first. Free drives the teardown: BeforeDestruction tells the
 * linked components, then frees the parts, and the destructor afterwards only leaves the owner.
 * Links made by FreeNotification are held on both sides, so either end can go first.
 */
#include <algorithm>

#include "platform/classes/Classes.h"
#include "platform/classes/Streaming.h"

namespace {

// Removes the one entry C; parts usually leave last first, so it is looked
// for from the back.
bool eraseFromBack(std::vector<TComponent*>& v, const TComponent* c) {
  auto it = std::find(v.rbegin(), v.rend(), c);
  if (it == v.rend()) return false;
  // base() of a reverse iterator points one past its element, so next is needed to erase the match
  // itself: with b found in {a, b, c}, it.base() is c and next(it).base() is b.
  v.erase(std::next(it).base());
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// TObject, TPersistent

const TClassInfo& TObject::StaticClass() {
  static const TClassInfo info{"TObject", nullptr, nullptr, {}, {}};
  return info;
}

void TObject::Free() {
  // Must run before delete, while the fields of the full class still exist. The object has to come
  // from new, and pointers to it are dead afterwards.
  BeforeDestruction();
  delete this;
}

void TObject::Dispatch(TMessage& Message) {
  if (const TMessageEntry* e = ClassType().FindMessage(Message.Msg))
    e->Handler(this, Message);
  else
    DefaultHandler(Message);
}

void TObject::DispatchInherited(const TClassInfo& Cls, TMessage& Message) {
  // The search starts at the parent of Cls, not at the object's own class, so a handler that
  // passes its own class does not find itself again.
  const TMessageEntry* e = Cls.Parent ? Cls.Parent->FindMessage(Message.Msg) : nullptr;
  if (e)
    e->Handler(this, Message);
  else
    DefaultHandler(Message);
}

const TClassInfo& TPersistent::StaticClass() {
  static const TClassInfo info{"TPersistent", &TObject::StaticClass(), nullptr, {}, {}};
  return info;
}

void TPersistent::Assign(TPersistent* Source) {
  // The source does the copying, since it knows its own data. A class without its own AssignTo
  // ends in the base one below, which raises EConvertError.
  if (Source) {
    Source->AssignTo(this);
    return;
  }
  AssignTo(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) {
  throw EConvertError("Cannot assign a " + std::string(ClassName()) + " to a " +
                      (Dest ? std::string(Dest->ClassName()) : std::string("nil")));
}

// ---------------------------------------------------------------------------
// TComponent

const TClassInfo& TComponent::StaticClass() {
  static const TClassInfo info{"TComponent",
                               &TPersistent::StaticClass(),
                               nullptr,
                               {
                                   Props<TComponent>::Str<&TComponent::Name, &TComponent::SetName>(
                                       "Name", {.StoredNever = true}),
                                   Props<TComponent>::Ord<&TComponent::Tag, &TComponent::SetTag>(
                                       "Tag", types::Longint, {.Default = 0}),
                               },
                               {}};
  return info;
}

bool IsValidIdent(std::string_view s) {
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (s.empty() || !alpha(s[0])) return false;
  for (char c : s)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Normally done by BeforeDestruction while the whole object still exists;
  // this is the fallback for a component deleted directly or whose
  // constructor failed.
  if (!HasState(csDestroying)) {
    SetState(csDestroying);
    PartsGoing();
    for (TComponent* c : freeNotifies_) {
      c->RemoveFreeNotification(this);
      c->Notification(this, opRemove);
    }
    freeNotifies_.clear();
    DestroyComponents();
  }
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction() {
  if (HasState(csDestroying)) return;
  SetState(csDestroying);
  PartsGoing();
  // Everyone who asked to hear of this component's end forgets it now.
  while (!freeNotifies_.empty()) {
    TComponent* c = freeNotifies_.back();
    // Both ends of the link go before the call, and the list is read afresh each round, because
    // the notified component may change it.
    freeNotifies_.pop_back();
    eraseFromBack(c->freeNotifies_, this);
    c->Notification(this, opRemove);
  }
  DestroyComponents();
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= int(components_.size())) throw EListError(consts::SListIndexError);
  return components_[size_t(Index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  auto& v = owner_->components_;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : int(it - v.begin());
}

TComponent* TComponent::FindComponent(std::string_view Name) const {
  // The name counts rule out unknown names without a scan. Unnamed components are not counted, so
  // an empty name finds nothing.
  if (Name.empty() || !names_ || !names_->count(UpperCase(Name))) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, Name)) return c;
  return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
  // A change of case alone passes, since the search would find the component itself. A null
  // AComponent skips the duplicate test.
  if (AComponent && !SameText(CurName, NewName) && FindComponent(NewName))
    throw EComponentError(FmtMsg(consts::SDuplicateName, NewName));
}

void TComponent::SetName(const std::string& NewName) {
  if (name_ == NewName) return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(FmtMsg(consts::SInvalidName, NewName));
  // The checks come before the counts and the name are touched, so a raised error leaves both as
  // they were.
  if (owner_)
    owner_->ValidateRename(this, name_, NewName);
  else
    ValidateRename(nullptr, name_, NewName);
  if (owner_) {
    owner_->countName(name_, -1);
    owner_->countName(NewName, 1);
  }
  name_ = NewName;
}

void TComponent::countName(const std::string& Name, int Delta) {
  if (Name.empty()) return;
  if (!names_) names_ = std::make_unique<std::unordered_map<std::string, int>>();
  const std::string key = UpperCase(Name);
  // Names are counted by upper-case key and dropped at zero: renaming edit1 to Edit1 takes EDIT1
  // from 1 to 0 and back to 1.
  if (((*names_)[key] += Delta) <= 0) names_->erase(key);
}

void TComponent::Insert(TComponent* c) {
  components_.push_back(c);
  c->owner_ = this;
  countName(c->name_, 1);
}

void TComponent::Remove(TComponent* c) {
  if (eraseFromBack(components_, c)) countName(c->name_, -1);
  c->owner_ = nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent->name_.empty()) ValidateRename(AComponent, "", AComponent->name_);
  Insert(AComponent);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  // Every sibling and the owner forget the component before it leaves; when
  // the owner goes too, those that asked heard of it already.
  if (!going_) Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::DestroyComponents() {
  // Last created goes first; those that hold a link to it asked to hear of
  // its end, so no destructor reaches a freed sibling.
  const bool going = going_;
  // If a part's destructor deletes a sibling, RemoveComponent sees this flag and does not notify
  // the parts that are left.
  going_ = true;
  while (!components_.empty()) {
    TComponent* c = components_.back();
    // Detached before Free, so the part's destructor finds no owner to call back, and the list
    // gets shorter each round.
    Remove(c);
    c->Free();
  }
  going_ = going;  // an owner that stays hears of its next parts again
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation != opRemove) return;
  eraseFromBack(freeNotifies_, AComponent);
  // Passed on down the ownership tree, so links held anywhere below are cleared.
  for (size_t i = components_.size(); i-- > 0;)
    if (i < components_.size()) components_[i]->Notification(AComponent, Operation);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end())
    freeNotifies_.push_back(AComponent);
  // The link is stored once on each side, so whichever component ends first can take itself out of
  // the other's list.
  auto& back = AComponent->freeNotifies_;
  if (std::find(back.begin(), back.end(), this) == back.end()) back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  eraseFromBack(freeNotifies_, AComponent);
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  if (Root != this) return;
  for (TComponent* c : components_)
    if (!c->HasParent()) Proc(c);
}

void TComponent::DefineProperties(TFiler* Filer) {
  // Design positions of non-visual components.
  Longint info = designInfo_;
  Filer->DefineProperty(
      "Left",
      [this](TReader* r) { designInfo_ = (designInfo_ & ~0xFFFF) | (r->ReadInteger() & 0xFFFF); },
      [info](TWriter* w) { w->WriteInteger(int16_t(info & 0xFFFF)); }, (info & 0xFFFF) != 0);
  Filer->DefineProperty(
      "Top",
      [this](TReader* r) {
        designInfo_ = (designInfo_ & 0xFFFF) | (Longint(uint32_t(r->ReadInteger()) << 16));
      },
      [info](TWriter* w) { w->WriteInteger(int16_t(uint32_t(info) >> 16)); },
      (uint32_t(info) >> 16) != 0);
}
