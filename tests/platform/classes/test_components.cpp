// Ownership, names, notifications and metadata of components.

#include <gtest/gtest.h>

#include "platform/classes/Streaming.h"

namespace {

// Checks component ownership, release notices, naming and property metadata with small classes
// made for the purpose. Destructors append to this shared list, which lets a test compare the
// exact order of destruction; tests that read it clear it first. The classes describe themselves
// in StaticClass, and the last tests use such descriptions to check property order and a round
// trip through a stream.
std::vector<std::string> gFreed;

class TNode : public TComponent {
  VARTO_CLASS(TNode)
 public:
  explicit TNode(TComponent* owner, std::string label = "") : TComponent(owner), label_(label) {}
  // Runs before the base destructor, so the label is recorded ahead of anything the base still
  // does.
  ~TNode() override { gFreed.push_back(label_); }
  TComponent* Peer = nullptr;
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // Drops the link when its target goes away; otherwise Peer would point at freed memory.
    if (op == opRemove && c == Peer) Peer = nullptr;
  }

 private:
  std::string label_;
};

const TClassInfo& TNode::StaticClass() {
  static const TClassInfo info{"TNode", &TComponent::StaticClass(), nullptr, {}};
  return info;
}

// A constructor that fails after its base registered with the owner.
class TFailing : public TComponent {
  VARTO_CLASS(TFailing)
 public:
  explicit TFailing(TComponent* owner) : TComponent(owner) {
    // The base part is complete at this point, so the language runs the TComponent destructor but
    // not one for TFailing. Only the base can undo the registration with the owner.
    throw EInvalidCast("Invalid class typecast");
  }
};
const TClassInfo& TFailing::StaticClass() {
  static const TClassInfo info{"TFailing", &TComponent::StaticClass(), nullptr, {}};
  return info;
}

// Paper-like rule: a setter whose side effect depends on the order of the stream.
class TPage : public TComponent {
  VARTO_CLASS(TPage)
 public:
  TPage() : TComponent(nullptr) {}
  int16_t length = 0, width = 0, size = 0;
  // The stored length counts only for size 6; with any other size the page reports 0, and so does
  // Width.
  int16_t Length() const { return size == 6 ? length : 0; }
  int16_t Width() const { return size == 6 ? width : 0; }
  void SetLength(int16_t v) {
    length = v;
    // A length other than 0 switches the page to size 6, while 0 leaves the size as it is.
    if (v) size = 6;
  }
  void SetWidth(int16_t v) {
    width = v;
    if (v) size = 6;
  }
  void SetSize(int16_t v) {
    // Setting the same size again must change nothing. When a stream gives the length first, the
    // size is already 6, and without this return the length just read would be replaced by 2970.
    if (v == size) return;
    size = v;
    if (v == 6) {
      length = 2970, width = 2100;  // the printer's paper
    } else {
      length = width = 0;
    }
  }
  int16_t Size() const { return size; }
};
const TClassInfo& TPage::StaticClass() {
  using P = Props<TPage>;
  static const TClassInfo info{
      "TPage",
      &TComponent::StaticClass(),
      nullptr,
      {
          P::Ord<&TPage::Length, &TPage::SetLength>("PaperLength", types::Integer),
          P::Ord<&TPage::Size, &TPage::SetSize>("PaperSize", types::Integer),
          P::Ord<&TPage::Width, &TPage::SetWidth>("PaperWidth", types::Integer),
      }};
  return info;
}

// Turns an exception into its text, so a test can compare messages directly. An empty result means
// that nothing was thrown.
std::string message(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

TEST(Component, OwnerFreesWhatItOwnsLastCreatedFirst) {
  gFreed.clear();
  auto* owner = new TNode(nullptr, "owner");
  new TNode(owner, "a");
  auto* b = new TNode(owner, "b");
  new TNode(b, "b1");
  new TNode(owner, "c");
  // Counts direct parts only: a, b and c, but not b1, which belongs to b.
  EXPECT_EQ(owner->ComponentCount(), 3);
  owner->Free();
  // A part precedes its owner here although ~TNode records its label before the base destructor
  // runs. Free must therefore release the owned parts before the destructor of their owner is
  // entered.
  EXPECT_EQ(gFreed, (std::vector<std::string>{"c", "b1", "b", "a", "owner"}));
}

TEST(Component, FreeingOneLeavesItsOwnerAndClearsLinksToIt) {
  gFreed.clear();
  TNode owner(nullptr, "owner");
  auto* a = new TNode(&owner, "a");
  auto* b = new TNode(&owner, "b");
  b->Peer = a;
  TNode stranger(nullptr, "stranger");
  stranger.Peer = a;
  // The stranger shares no owner with a, so it has to ask for the notice; b hears of it through
  // their common owner.
  a->FreeNotification(&stranger);
  a->Free();
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), b);
  EXPECT_EQ(b->Peer, nullptr);
  EXPECT_EQ(stranger.Peer, nullptr);
}

// A part whose destructor still looks at the part it links to.
class TWatcher : public TComponent {
  VARTO_CLASS(TWatcher)
 public:
  explicit TWatcher(TComponent* owner) : TComponent(owner) {}
  // Reads the name of Peer, which works only if the link was cleared when the peer was freed
  // first.
  ~TWatcher() override { gFreed.push_back(Peer ? "sees " + Peer->Name() : "sees none"); }
  void Watch(TComponent* c) {
    Peer = c;
    c->FreeNotification(this);
  }
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == opRemove && c == Peer) Peer = nullptr;
  }
  TComponent* Peer = nullptr;
};

const TClassInfo& TWatcher::StaticClass() {
  static const TClassInfo info{"TWatcher", &TComponent::StaticClass(), nullptr, {}};
  return info;
}

TEST(Component, PartsGoingWithTheirOwnerTellThoseThatAskedToHear) {
  gFreed.clear();
  auto* owner = new TNode(nullptr, "owner");
  auto* early = new TWatcher(owner);  // freed after the one it watches
  auto* sub = new TNode(owner, "sub");
  auto* deep = new TWatcher(sub);  // owned one level down
  auto* peer = new TNode(owner, "peer");
  peer->SetName("Peer");
  early->Watch(peer);
  deep->Watch(peer);
  // Lives on the stack without an owner, so it outlives the tree and can be examined after the
  // tree is gone.
  TWatcher outside(nullptr);
  outside.Watch(peer);
  owner->Free();
  // The peer was created last and goes first, which clears the links of all three watchers. Then
  // sub goes, with deep just before it, giving the first "sees none"; early follows with the
  // second, and the owner comes last.
  EXPECT_EQ(gFreed, (std::vector<std::string>{"peer", "sees none", "sub", "sees none", "owner"}));
  EXPECT_EQ(outside.Peer, nullptr);
}

TEST(Component, AnOwnerThatStaysAfterFreeingItsPartsTellsItsNextParts) {
  TNode owner(nullptr, "owner");
  new TNode(&owner, "old");
  // Empties the owner but keeps it in use, so nothing about the teardown may linger that would
  // hold back the notice checked below.
  owner.DestroyComponents();
  EXPECT_EQ(owner.ComponentCount(), 0);
  auto* a = new TNode(&owner, "a");
  auto* b = new TNode(&owner, "b");
  b->Peer = a;
  a->Free();
  EXPECT_EQ(b->Peer, nullptr);
}

TEST(Component, NamesFreedByRenamingOrLeavingCanBeTakenAgain) {
  TNode owner(nullptr);
  TNode other(nullptr);
  auto* a = new TNode(&owner);
  a->SetName("Band1");
  a->SetName("Band2");  // Band1 is free again
  auto* b = new TNode(&owner);
  // Names are compared without regard to case, so this succeeds only because the rename above gave
  // up Band1.
  b->SetName("BAND1");
  EXPECT_EQ(owner.FindComponent("band1"), b);
  EXPECT_EQ(owner.FindComponent("Band2"), a);
  b->Free();
  EXPECT_EQ(owner.FindComponent("Band1"), nullptr);
  owner.RemoveComponent(a);  // a named part moves to another owner
  // From here on a belongs to other, which will free it, and its name counts among the names
  // there.
  other.InsertComponent(a);
  EXPECT_EQ(owner.FindComponent("Band2"), nullptr);
  EXPECT_EQ(other.FindComponent("band2"), a);
  auto* c = new TNode(&owner);
  c->SetName("Band2");
  EXPECT_EQ(message([&] { a->SetName("x"), a->SetName("Band3"); }), "");
  EXPECT_EQ(message([&] {
              // The new node is registered with other before its name is refused, so other still
              // frees it.
              auto* d = new TNode(&other);
              d->SetName("BAND3");
            }),
            "A component named BAND3 already exists");
}

TEST(Component, Names) {
  TNode owner(nullptr);
  auto* a = new TNode(&owner);
  auto* b = new TNode(&owner);
  a->SetName("Band1");
  EXPECT_EQ(message([&] { b->SetName("BAND1"); }), "A component named BAND1 already exists");
  // A refused name leaves the old one in place, here the empty one.
  EXPECT_EQ(b->Name(), "");
  for (const char* bad : {"1abc", "a b", "é", "a-b"})
    EXPECT_EQ(message([&] { b->SetName(bad); }),
              std::string("''") + bad + "'' is not a valid component name");
  b->SetName("_x9");
  a->SetName("band1");  // itself, other case: allowed
  a->SetName("");
  b->SetName("");  // empty names never clash
  EXPECT_EQ(owner.FindComponent("_X9"), nullptr);
  b->SetName("Q");
  EXPECT_EQ(owner.FindComponent("q"), b);
}

TEST(Component, FailedConstructorLeavesNothingRegistered) {
  TNode owner(nullptr);
  // When the constructor throws, the new expression releases the memory itself, so there is
  // nothing for the test to free.
  EXPECT_THROW(new TFailing(&owner), EInvalidCast);
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Component, ClassTests) {
  TNode n(nullptr);
  TComponent* c = &n;
  EXPECT_TRUE(Is<TComponent>(c));
  EXPECT_TRUE(Is<TNode>(c));
  EXPECT_FALSE(Is<TPage>(c));
  EXPECT_EQ(As<TNode>(c), &n);
  // Is answers a mismatch with false, while As raises an exception.
  EXPECT_EQ(message([&] { As<TPage>(c); }), "Invalid class typecast");
  EXPECT_STREQ(c->ClassName(), "TNode");
}

TEST(Metadata, InheritedPropertiesComeFirstAndRedeclaredOnesKeepTheirPlace) {
  // Both descriptions are static because derived keeps the address of base.
  static const TClassInfo base{"TBase",
                               &TComponent::StaticClass(),
                               nullptr,
                               {TPropInfo{"A", &types::Integer}, TPropInfo{"B", &types::String}}};
  static const TClassInfo derived{
      "TDerived",
      &base,
      nullptr,
      {TPropInfo{"C", &types::Integer}, TPropInfo{"b", &types::Longint}}};
  std::vector<std::string> names;
  for (auto* p : derived.Properties()) names.push_back(p->Name);
  // Name and Tag come from TComponent. The redeclared b takes the second place in TBase's part,
  // with its new spelling, and only C is appended.
  EXPECT_EQ(names, (std::vector<std::string>{"Name", "Tag", "A", "b", "C"}));
  EXPECT_EQ(derived.FindProp("B")->Type, &types::Longint);
}

TEST(Metadata, SettersWithSideEffectsActWhileAStreamIsRead) {
  // Length comes before size and size before width in the stream.
  TPage custom;
  custom.SetLength(1000);
  custom.SetWidth(500);
  TMemoryStream m;
  WriteComponentStream(&m, &custom);
  m.SetPosition(0);
  TPage back;
  ReadComponentStream(&m, &back);
  EXPECT_EQ(back.Size(), 6);
  // The length of 1000 sets size 6, the size of 6 then changes nothing, and the width of 500 comes
  // last, so both custom measures survive.
  EXPECT_EQ(back.Length(), 1000);
  EXPECT_EQ(back.Width(), 500);

  TPage standard;
  standard.SetSize(4);
  TMemoryStream m2;
  WriteComponentStream(&m2, &standard);
  m2.SetPosition(0);
  TPage back2;
  // Gives the target size 6 and a length in advance; reading size 4 has to clear them.
  back2.SetLength(1234);
  ReadComponentStream(&m2, &back2);
  EXPECT_EQ(back2.Size(), 4);
  EXPECT_EQ(back2.Length(), 0);
}
