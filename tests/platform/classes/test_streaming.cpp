// Component streams as a report file holds them: bytes, text form, errors.

#include <gtest/gtest.h>

#include "platform/classes/Streaming.h"

#include <cstring>

namespace {

// Writes components to streams, reads them back and converts between the binary form and its text,
// comparing bytes, property values and error messages. TItem publishes properties of many kinds
// and TNode builds trees that free their own children; both are registered during static
// initialisation, so the reader can create them by class name. Small helpers wrap memory streams
// in strings: writeBytes and readBytes go through a component, toText and toBinary convert without
// one, and itemStream and rec assemble expected or deliberately broken input by hand.
const TTypeInfo kKind{"TKind", TTypeKind::Enumeration, {"kNone", "kOne", "kTwo"}};
const TTypeInfo kStyle{"TStyle", TTypeKind::Enumeration, {"fsBold", "fsItalic", "fsUnderline"}};
const TTypeInfo kStyles{"TStyles", TTypeKind::Set, {}, &kStyle};

// A nested persistent object, streamed under its property's path.
class TSub : public TPersistent {
  VARTO_CLASS(TSub)
 public:
  int32_t Color = 0;
  // Must agree with the .Default of 10 in the table below; a fresh object is then at its default
  // and Sub.Size is not stored.
  int16_t Size = 10;
};

// The table is built on the first call, so a derived class can refer to its parent's table
// whatever the order of initialisation between source files.
const TClassInfo& TSub::StaticClass() {
  static const TClassInfo info{
      "TSub",
      &TPersistent::StaticClass(),
      nullptr,
      {
          Props<TSub>::Ord<&TSub::Color, &TSub::Color>("Color", types::TColor),
          Props<TSub>::Ord<&TSub::Size, &TSub::Size>("Size", types::Integer, {.Default = 10}),
      }};
  return info;
}

class TItem : public TComponent {
  VARTO_CLASS(TItem)
 public:
  explicit TItem(TComponent* owner = nullptr) : TComponent(owner) {}
  // The item owns Lines and Sub. Link only points at another component and is not deleted here.
  ~TItem() override {
    delete Lines;
    delete Sub;
  }

  int16_t Top = 0;
  // The initial value and the .Default in the property table have to match, or a fresh item would
  // store the flag and differ from kBase. The same holds for Ch and its 'a'.
  bool Flag = true;
  int32_t Color = 0;
  int32_t LongColor = 0;
  std::string Caption;
  TStringList* Lines = new TStringList;
  TSub* Sub = new TSub;
  int32_t Kind = 0;
  int32_t Styles = 0;
  int32_t Ch = 'a';
  double Value = 0;
  int32_t Cursor = 0;
  TComponent* Link = nullptr;
  TNotifyEvent OnClick;
  // Published without a setter to provoke the read-only error. The writer leaves it out, which is
  // why kBase has no record for the 7.
  int16_t ReadOnlyValue() const { return 7; }
  std::string Blob;  // a defined binary property
  std::vector<std::string> log;

  TStringList* GetLines() const { return Lines; }
  // Copies the contents instead of taking the pointer, so the item goes on owning the one list it
  // created and the caller keeps its own. SetSub does the same with its two fields.
  void SetLines(TStringList* v) { Lines->Assign(v); }
  TSub* GetSub() const { return Sub; }
  void SetSub(TSub* v) { Sub->Color = v->Color, Sub->Size = v->Size; }
  void Handler(TObject*) { log.push_back("Handler"); }
  void Loaded() override {
    TComponent::Loaded();
    log.push_back("Loaded");
  }
  // Blob is not in the property table but is streamed through two callbacks. The reading one sizes
  // the string first, so that ReadBuffer has room to fill. The last argument says whether there is
  // anything to write: an empty Blob leaves no record.
  void DefineProperties(TFiler* f) override {
    TComponent::DefineProperties(f);
    f->DefineBinaryProperty(
        "Blob",
        [this](TStream* s) {
          Blob.assign(size_t(s->Size()), '\0');
          s->ReadBuffer(Blob.data(), s->Size());
        },
        [this](TStream* s) { s->WriteBuffer(Blob.data(), int64_t(Blob.size())); }, !Blob.empty());
  }
  // Link is a bare pointer, so it is cleared when its target is removed; otherwise it would go on
  // pointing at a freed component.
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == opRemove && c == Link) Link = nullptr;
  }
};

// Goes into the class table as the way to create an item from its class name alone. TSub has a
// null there, as TItem creates its own.
TComponent* createItem(TComponent* owner) {
  return new TItem(owner);
}

// Holds the address of StaticClass, not its result. TItem's table refers back to this constant for
// Link, and calling the function here would build that table while the constant is still being
// initialised.
const TTypeInfo kItemRef{"TItem", TTypeKind::Class, {}, nullptr, nullptr, &TItem::StaticClass};
const TTypeInfo kSubRef{"TSub", TTypeKind::Class, {}, nullptr, nullptr, &TSub::StaticClass};

// Records are written in the order of this table, so moving an entry changes the bytes that the
// tests expect. An ordinal property without a .Default is stored even at zero: Top = 0 gives a
// record, while Kind = 0 with .Default = 0 gives none.
const TClassInfo& TItem::StaticClass() {
  using P = Props<TItem>;
  static const TClassInfo info{
      "TItem",
      &TComponent::StaticClass(),
      &createItem,
      {
          P::Ord<&TItem::Top, &TItem::Top>("Top", types::Integer),
          P::Ord<&TItem::Flag, &TItem::Flag>("Flag", types::Boolean, {.Default = 1}),
          P::Ord<&TItem::Color, &TItem::Color>("Color", types::TColor),
          P::Ord<&TItem::LongColor, &TItem::LongColor>("LongColor", types::Longint),
          P::Str<&TItem::Caption, &TItem::Caption>("Caption"),
          P::Obj<&TItem::GetLines, &TItem::SetLines>("Lines", types::TStrings),
          P::Obj<&TItem::GetSub, &TItem::SetSub>("Sub", kSubRef),
          P::Ord<&TItem::Kind, &TItem::Kind>("Kind", kKind, {.Default = 0}),
          P::Ord<&TItem::Styles, &TItem::Styles>("Styles", kStyles),
          P::Ord<&TItem::Ch, &TItem::Ch>("Ch", types::Char, {.Default = 'a'}),
          P::Float<&TItem::Value, &TItem::Value>("Value"),
          P::Ord<&TItem::Cursor, &TItem::Cursor>("Cursor", types::TCursor, {.Default = 0}),
          P::Obj<&TItem::Link, &TItem::Link>("Link", kItemRef),
          P::Event<&TItem::OnClick>("OnClick", types::TNotifyEvent),
          P::Ord<&TItem::ReadOnlyValue, nullptr>("ReadOnlyValue", types::Integer),
      },
      {PublishedMethod<&TItem::Handler>("Handler")}};
  return info;
}

// A component with child components that it frees with itself, as a windowed
// control does. Its storage is kept after freeing and filled with a pattern,
// so that a write to a freed node shows.
class TNode : public TComponent {
  VARTO_CLASS(TNode)
 public:
  explicit TNode(TComponent* owner = nullptr) : TComponent(owner) {}
  // Freeing a kid runs this destructor for the kid, which erases itself from its parent's kids;
  // that is what shortens the list and ends the loop. Taking back() anew each time avoids holding
  // an iterator across the erase.
  ~TNode() override {
    while (!kids.empty()) kids.back()->Free();
    if (parent) std::erase(parent->kids, this);
  }
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return parent; }
  // Expects a TNode that is not null, and a node without a parent so far: nothing here takes it
  // out of a former parent's kids.
  void SetParentComponent(TComponent* value) override {
    parent = static_cast<TNode*>(value);
    parent->kids.push_back(this);
  }
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent*) override {
    for (TNode* k : kids) proc(k);
  }

  // Uses the global allocator because FreedNodesUntouched later returns the blocks to the global
  // operator delete.
  static void* operator new(size_t n) { return ::operator new(n); }
  // Runs after the destructors are done. The block is filled and remembered instead of released,
  // so its address is not handed out again and a late write stays visible as a byte other than FF.
  static void operator delete(void* p, size_t n) {
    std::memset(p, 0xFF, n);
    freed().push_back({static_cast<uint8_t*>(p), n});
  }
  struct Block {
    uint8_t* at;
    size_t size;
  };
  // One list for the whole program, growing until FreedNodesUntouched empties it. A test that
  // counts its entries relies on no other test having left freed nodes behind.
  static std::vector<Block>& freed() {
    static std::vector<Block> blocks;
    return blocks;
  }
  // Whether every freed node still holds its pattern; gives their storage back.
  static bool FreedNodesUntouched() {
    // Once false it stays false, but the loops go on, since each remaining block still has to be
    // released.
    bool untouched = true;
    for (Block b : freed()) {
      for (size_t i = 0; i < b.size; ++i) untouched = untouched && b.at[i] == 0xFF;
      ::operator delete(b.at);
    }
    freed().clear();
    return untouched;
  }

  TNode* parent = nullptr;
  std::vector<TNode*> kids;
};

TComponent* createNode(TComponent* owner) {
  return new TNode(owner);
}

const TClassInfo& TNode::StaticClass() {
  static const TClassInfo info{"TNode", &TComponent::StaticClass(), &createNode, {}};
  return info;
}

// Without these registrations, a nested TItem or TNode in a stream would fail like TNope does
// further down, with a class that is not found.
struct Registered {
  Registered() {
    RegisterClass(TItem::StaticClass());
    RegisterClass(TNode::StaticClass());
  }
} registered;

std::string writeBytes(TComponent* c) {
  TMemoryStream m;
  WriteComponentStream(&m, c);
  return m.Bytes();
}

// The caller owns the result. Writing leaves the position at the end, so it is set back to 0;
// otherwise the first read would find no data.
TMemoryStream* streamOf(const std::string& bytes) {
  auto* m = new TMemoryStream;
  m->WriteBuffer(bytes.data(), int64_t(bytes.size()));
  m->SetPosition(0);
  return m;
}

void readBytes(const std::string& bytes, TComponent* into) {
  std::unique_ptr<TMemoryStream> m(streamOf(bytes));
  ReadComponentStream(m.get(), into);
}

// No component takes part, so the conversion can handle classes and properties that are not
// declared here, such as TOther or P.
std::string toText(const std::string& bytes) {
  std::unique_ptr<TMemoryStream> in(streamOf(bytes));
  TMemoryStream out;
  ComponentStreamToText(in.get(), &out);
  return out.Bytes();
}

std::string toBinary(const std::string& text) {
  std::unique_ptr<TMemoryStream> in(streamOf(text));
  TMemoryStream out;
  ComponentTextToStream(in.get(), &out);
  return out.Bytes();
}

// The header and trailer of a root TItem without a name around the given property records.
std::string itemStream(const std::string& props) {
  // The explicit lengths keep the zero bytes, at which a plain literal would end. The header is 4
  // bytes of signature, a length byte, 5 letters and a zero for the empty name, 11 in all, so the
  // first property starts at offset 11. The two closing zeros end the property list and the list
  // of children.
  return std::string("TPF0\x05TItem\x00", 11) + props + std::string("\x00\x00", 2);
}

// The length goes into one byte, and the value has to bring its own type tag: Top with the bytes
// 2, 0 becomes 3 T o p 2 0.
std::string rec(const std::string& name, const std::string& value) {
  return std::string(1, char(name.size())) + name + value;
}

// A fresh item stores only Top (no default) and the other numbers without defaults.
const std::string kBase = rec("Top", std::string("\x02\x00", 2)) +
                          rec("Color", std::string("\x07\x07", 2) + "clBlack") +
                          rec("LongColor", std::string("\x02\x00", 2)) +
                          rec("Sub.Color", std::string("\x07\x07", 2) + "clBlack") +
                          rec("Styles", std::string("\x0B\x00", 2));

// Takes ints so that letters and values such as 0xFF can be mixed, and keeps zeros wherever they
// stand.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int x : b) s += char(x);
  return s;
}

}  // namespace

TEST(ComponentStream, IntegersUseTheSmallestTag) {
  // Values from -128 to 127 take tag 2 and one byte, wider ones tag 3 and two bytes, low byte
  // first: 300 is 012C and is stored as 2C 01, -129 is FF7F and is stored as 7F FF. The cases sit
  // on both sides of the lower limit.
  struct Case {
    int16_t top;
    std::string expected;
  } cases[] = {
      {300, bytes({3, 'T', 'o', 'p', 0x03, 0x2C, 0x01})},
      {100, bytes({3, 'T', 'o', 'p', 0x02, 0x64})},
      {-129, bytes({3, 'T', 'o', 'p', 0x03, 0x7F, 0xFF})},
      {-128, bytes({3, 'T', 'o', 'p', 0x02, 0x80})},
  };
  for (const Case& c : cases) {
    TItem item;
    item.Top = c.top;
    std::string b = writeBytes(&item);
    EXPECT_EQ(b.substr(11, c.expected.size()), c.expected) << c.top;
    TItem back;
    readBytes(b, &back);
    EXPECT_EQ(back.Top, c.top);
  }
  // 70000 is 00011170 in hex and does not fit 16 bits, so tag 4 is followed by 70 11 01 00.
  TItem big;
  big.LongColor = 70000;
  EXPECT_NE(writeBytes(&big).find(rec("LongColor", bytes({0x04, 0x70, 0x11, 0x01, 0x00}))),
            std::string::npos);
}

TEST(ComponentStream, FreshObjectStoresOnlyValuesAwayFromDefaults) {
  TItem item;
  EXPECT_EQ(writeBytes(&item), itemStream(kBase));
}

TEST(ComponentStream, BooleanWithDefaultTrue) {
  TItem item;
  item.Flag = false;
  // False is the bare tag 8. Flag follows Top in the property table, so its record goes in behind
  // Top, and the rest of kBase comes after it.
  EXPECT_EQ(writeBytes(&item), itemStream(rec("Top", bytes({2, 0})) + rec("Flag", bytes({8})) +
                                          kBase.substr(rec("Top", bytes({2, 0})).size())));
  TItem back;
  readBytes(writeBytes(&item), &back);
  EXPECT_FALSE(back.Flag);
}

TEST(ComponentStream, ColoursAreIdentifiersOnlyInColourProperties) {
  TItem item;
  // Both properties get the same number; the declared type alone decides that one is written as
  // clWhite and the other as four bytes.
  item.Color = 0xFFFFFF;
  item.LongColor = 0xFFFFFF;
  std::string b = writeBytes(&item);
  EXPECT_NE(b.find(rec("Color", std::string("\x07\x07", 2) + "clWhite")), std::string::npos);
  EXPECT_NE(b.find(rec("LongColor", bytes({4, 0xFF, 0xFF, 0xFF, 0x00}))), std::string::npos);
  item.Color = -16;
  b = writeBytes(&item);
  EXPECT_NE(b.find(std::string("\x07\x09", 2) + "clBtnFace"), std::string::npos);
  item.Color = 0x123456;  // no name: a number
  b = writeBytes(&item);
  EXPECT_NE(b.find(rec("Color", bytes({4, 0x56, 0x34, 0x12, 0}))), std::string::npos);
  TItem back;
  readBytes(b, &back);
  EXPECT_EQ(back.Color, 0x123456);
}

TEST(ComponentStream, EveryKindOfValueSurvivesBinaryTextBinary) {
  TComponent owner(nullptr);
  auto* item = new TItem(&owner);
  auto* other = new TItem(&owner);
  other->SetName("Other");
  item->Top = -5;
  item->Flag = false;
  item->Color = -16;
  item->LongColor = -100000;
  // Mixes a quote, a line break, a control byte and high bytes, which the text form has to carry
  // without changing any of them.
  item->Caption = std::string("It's\r\n\x01\xE9t\xE9", 10);
  item->Lines->Add("one");
  item->Lines->Add("");
  item->Lines->Add("'q'");
  item->Sub->Color = 0xFF;
  item->Sub->Size = 12;
  item->Kind = 2;
  item->Styles = 5;
  item->Ch = 'Z';
  item->Value = 1.5;
  item->Cursor = -11;
  item->Link = other;
  // These 72 bytes take three lines of text at 32 bytes a line, and they include a zero and an FF.
  item->Blob = std::string(70, '\x5A') + std::string("\x00\xFF", 2);
  item->SetTag(-7);
  // The writer's root is the owner for references and handlers.
  item->OnClick = TNotifyEvent::Bind<&TItem::Handler>(item);

  TMemoryStream m;
  {
    // The writer goes out of scope before the bytes are taken, so nothing can still be pending in
    // it.
    TWriter w(&m);
    w.WriteRootComponent(item);
  }
  std::string b = m.Bytes();
  std::string text = toText(b);
  // Equal bytes after both conversions show that the text form loses nothing, down to the chosen
  // integer tags and the bits of the float.
  EXPECT_EQ(toBinary(text), b) << text;

  TItem back(&owner);
  readBytes(b, &back);
  EXPECT_EQ(back.Top, -5);
  EXPECT_FALSE(back.Flag);
  EXPECT_EQ(back.Color, -16);
  EXPECT_EQ(back.LongColor, -100000);
  EXPECT_EQ(back.Caption, item->Caption);
  EXPECT_EQ(back.Lines->Count(), 3);
  EXPECT_EQ(back.Lines->Strings(2), "'q'");
  EXPECT_EQ(back.Sub->Color, 0xFF);
  EXPECT_EQ(back.Sub->Size, 12);
  EXPECT_EQ(back.Kind, 2);
  EXPECT_EQ(back.Styles, 5);
  EXPECT_EQ(back.Ch, 'Z');
  EXPECT_EQ(back.Value, 1.5);
  EXPECT_EQ(back.Cursor, -11);
  EXPECT_EQ(back.Blob, item->Blob);
  EXPECT_EQ(back.Tag(), -7);
  // A single entry means that Loaded ran once and that reading did not call the handler.
  EXPECT_EQ(back.log, std::vector<std::string>{"Loaded"});
}

TEST(ComponentStream, ReferencesAndHandlersResolveAgainstTheRoot) {
  TItem root;
  auto* a = new TItem(&root);
  a->SetName("A");
  // The root's child list holds A; the root refers to it and binds its own handler.
  root.Link = a;
  root.OnClick = TNotifyEvent::Bind<&TItem::Handler>(&root);
  std::string b = writeBytes(&root);
  EXPECT_NE(b.find(rec("Link", std::string("\x07\x01", 2) + "A")), std::string::npos);
  EXPECT_NE(b.find(rec("OnClick", std::string("\x07\x07", 2) + "Handler")), std::string::npos);

  // Read into a new root: A is created by class name, named, and linked.
  TItem copy;
  // The Link record comes before the child it names, so the name can be resolved only after A
  // exists. Comparing with the copy's own child shows that the lookup uses the new root and not
  // the old one.
  readBytes(b, &copy);
  ASSERT_EQ(copy.ComponentCount(), 1);
  EXPECT_EQ(copy.Components(0)->Name(), "A");
  EXPECT_EQ(copy.Link, copy.Components(0));
  ASSERT_TRUE(copy.OnClick);
  copy.OnClick(&copy);
  EXPECT_EQ(copy.log.back(), "Handler");

  // A handler that belongs to another object is not stored.
  TItem stranger;
  TItem other;
  // Only a method name would reach the stream, and on reading it would be bound to the wrong
  // object.
  other.OnClick = TNotifyEvent::Bind<&TItem::Handler>(&stranger);
  EXPECT_EQ(writeBytes(&other).find("OnClick"), std::string::npos);
}

TEST(ComponentStream, ReaderKeepsWhatTheStreamDoesNotHold) {
  TItem item;
  item.Caption = "kept";
  item.Lines->Add("kept line");
  // kBase has no record for Caption or Lines, and the reader does not reset them to defaults
  // first.
  readBytes(itemStream(kBase), &item);
  EXPECT_EQ(item.Caption, "kept");
  EXPECT_EQ(item.Lines->Count(), 1);
}

TEST(ComponentStream, ReaderIgnoresClassAndNameAndLeavesStreamAfterComponent) {
  std::string b = toBinary("object Someone: TOther\r\n  Top = 9\r\nend\r\n");
  EXPECT_EQ(b, std::string("TPF0\x06TOther\x07Someone", 19) + rec("Top", bytes({2, 9})) +
                   std::string("\x00\x00", 2));
  TItem item;
  item.SetName("Mine");
  std::unique_ptr<TMemoryStream> m(streamOf(b + "tail"));
  ReadComponentStream(m.get(), &item);
  EXPECT_EQ(item.Name(), "Mine");
  EXPECT_EQ(item.Top, 9);
  // The reader must stop right behind the closing zeros and not leave the stream further on, so
  // that a caller can read what follows from the same stream.
  EXPECT_EQ(m->Position(), int64_t(b.size()));
}

TEST(ComponentStream, ReaderFailures) {
  // Failures inside a property carry the class and the property path; running out of input or
  // finding an unknown class gives the bare message. In the stream cut to 17 bytes, Top takes the
  // first closing zero as its value, and the read of the next name finds nothing. The Blob record
  // announces 7FFFFFFF bytes and has hardly any.
  struct Case {
    std::string stream;
    std::string message;
  } cases[] = {
      {"TPF1", "Invalid stream format"},
      {"TP", "Stream read error"},
      {itemStream(rec("Top", bytes({2}))).substr(0, 17), "Stream read error"},
      {itemStream(rec("Bogus", bytes({2, 1}))),
       "Error reading TItem.Bogus: Property does not exist"},
      {itemStream(rec("Caption.X", bytes({2, 1}))),
       "Error reading TItem.Caption.X: Invalid property path"},
      {itemStream(rec("Link.Top", bytes({2, 1}))),
       "Error reading TItem.Link.Top: Invalid property path"},
      {itemStream(rec("ReadOnlyValue", bytes({2, 1}))),
       "Error reading TItem.ReadOnlyValue: Property is read-only"},
      {itemStream(rec("Top", std::string("\x06\x01x", 3))),
       "Error reading TItem.Top: Invalid property value"},
      {itemStream(rec("Color", std::string("\x07\x05"
                                           "clFoo",
                                           7))),
       "Error reading TItem.Color: Invalid property value"},
      {itemStream(rec("Ch", std::string("\x06\x02xy", 4))),
       "Error reading TItem.Ch: Invalid property value"},
      {itemStream(rec("Kind", std::string("\x07\x04kSix", 6))),
       "Error reading TItem.Kind: Invalid property value"},
      {itemStream(rec("Styles", std::string("\x0B\x04"
                                            "fsXx\x00",
                                            7))),
       "Error reading TItem.Styles: Invalid property value"},
      {itemStream(rec("OnClick", std::string("\x07\x04Nope", 6))),
       "Error reading TItem.OnClick: Invalid property value"},
      {itemStream(rec("Sub.Nope", bytes({2, 1}))),
       "Error reading TItem.Sub.Nope: Property does not exist"},
      {itemStream(rec("Blob", bytes({10, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2}))), "Stream read error"},
      {std::string("TPF0\x05TItem\x00\x00\x05TNope\x01"
                   "a\x00\x00\x00\x00",
                   24),
       "Class TNope not found"},
  };
  for (const Case& c : cases) {
    TItem item;
    try {
      readBytes(c.stream, &item);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    // The loading state has to be cleared on the error path as well, or the item would go on
    // counting as being loaded.
    EXPECT_FALSE(item.HasState(csLoading)) << c.message;
  }
}

TEST(ComponentStream, ErrorNamesTheComponentWhenItHasAName) {
  TItem item;
  item.SetName("Label1");
  try {
    readBytes(itemStream(rec("Bogus", bytes({2, 1}))), &item);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading Label1.Bogus: Property does not exist");
  }
}

TEST(ComponentStream, PropertiesBeforeAFailureStayApplied) {
  TItem item;
  try {
    // Properties are applied as they are read and are not rolled back, so Top already has its 42
    // when Bogus fails.
    readBytes(itemStream(rec("Top", bytes({2, 42})) + rec("Bogus", bytes({2, 1}))), &item);
  } catch (const EReadError&) {
  }
  EXPECT_EQ(item.Top, 42);
}

TEST(ComponentText, MemoExampleAndBack) {
  const std::string text =
      "object TxVartoMemo\r\n"
      "  Left = 40\r\n"
      "  Lines.Strings = (\r\n"
      "    'Total:'\r\n"
      "    '[AMOUNT;N//0.00]')\r\n"
      "  VartoThick = 1\r\n"
      "end\r\n";
  std::string b = toBinary(text);
  // The list is tag 1, then for each string tag 6, a length byte and the letters, then a zero: 1 +
  // 8 + 18 + 1 = 28 bytes.
  EXPECT_EQ(b, std::string("TPF0\x0BTxVartoMemo\x00", 17) + rec("Left", bytes({2, 40})) +
                   rec("Lines.Strings",
                       std::string("\x01\x06\x06Total:\x06\x10[AMOUNT;N//0.00]\x00", 28)) +
                   rec("VartoThick", bytes({2, 1})) + std::string("\x00\x00", 2));
  EXPECT_EQ(toText(b), text);
}

TEST(ComponentText, ValueSyntax) {
  // Each pair is checked in both directions, so the text has to be the very form that the
  // converter writes, not just one that the parser accepts. For -300 the bytes D4 FE are read low
  // byte first as FED4.
  struct Case {
    std::string binaryValue;
    std::string text;
  } cases[] = {
      {std::string("\x06\x06"
                   "a\r\nb'c",
                   8),
       "'a'#13#10'b'#39'c'"},
      {std::string("\x06\x00", 2), "''"},
      {std::string("\x06\x02\r\n", 4), "#13#10"},
      {bytes({8}), "False"},
      {bytes({9}), "True"},
      {std::string("\x0B\x06"
                   "fsBold\x08"
                   "fsItalic\x00",
                   18),
       "[fsBold, fsItalic]"},
      {bytes({11, 0}), "[]"},
      {bytes({10, 3, 0, 0, 0, 0x01, 0xAB, 0xFF}), "{01ABFF}"},
      {bytes({3, 0xD4, 0xFE}), "-300"},
      {std::string("\x01\x00", 2), "()"},
      {std::string("\x07\x07"
                   "clWhite",
                   9),
       "clWhite"},
  };
  for (const Case& c : cases) {
    std::string b = itemStream(rec("P", c.binaryValue));
    std::string t = "object TItem\r\n  P = " + c.text + "\r\nend\r\n";
    EXPECT_EQ(toText(b), t);
    EXPECT_EQ(toBinary(t), b) << c.text;
  }
}

TEST(ComponentText, FortyBytesOfBinarySpreadOverTwoLines) {
  std::string data;
  // The bytes 0 to 39 exceed one line of 32, so the data starts below the brace and the last 8
  // bytes go on a second line. The four bytes after tag 10 are the length, 40.
  for (int i = 0; i < 40; ++i) data += char(i);
  std::string b = itemStream(rec("Data", bytes({10, 40, 0, 0, 0}) + data));
  std::string t = toText(b);
  EXPECT_EQ(t,
            "object TItem\r\n"
            "  Data = {\r\n"
            "    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\r\n"
            "    2021222324252627}\r\n"
            "end\r\n");
  EXPECT_EQ(toBinary(t), b);
}

TEST(ComponentText, NestedObjectsIndentAndHeaderWithName) {
  std::string t =
      "object Form1: TItem\r\n"
      "  Top = 1\r\n"
      "  object A: TItem\r\n"
      "    Top = 2\r\n"
      "  end\r\n"
      "end\r\n";
  // The binary form holds no indentation, so the spaces that come back are worked out from the
  // nesting.
  EXPECT_EQ(toText(toBinary(t)), t);
}

TEST(ComponentText, ObjectWordInAnyCase) {
  std::string expected = toBinary("object TItem\r\nend\r\n");
  EXPECT_EQ(toBinary("OBJECT TItem\r\nEND\r\n"), expected);
  EXPECT_EQ(toBinary("Object TItem\r\nEnd"), expected);
  // Parsing stops at the end that closes the root object, so the open quote behind it is not
  // looked at.
  EXPECT_EQ(toBinary("object TItem end trailing 'unterminated"), expected);
}

TEST(ComponentText, ParserAndConversionFailures) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"thing TItem\r\nend", "OBJECT expected on line 1"},
      {"object TItem\r\n  Top 5\r\nend", "''='' expected on line 2"},
      {"object TItem\r\n  Caption = 'abc\r\nend", "Invalid string constant on line 2"},
      {"object TItem\r\n\r\n  Data = {0G}\r\nend", "Invalid binary value on line 3"},
      {"object TItem\r\n  Data = {012}\r\nend", "Invalid binary value on line 2"},
      {"object TItem\r\n  Top = ;\r\nend", "Invalid property value on line 2"},
      {"object TItem\r\n  Top = 1\r\n", "Identifier expected on line 3"},
      {"object 5", "Identifier expected on line 1"},
      {"object TItem\r\n  S = [a b]\r\nend", "'']'' expected on line 2"},
      {"object TItem\r\n  Top = 99999999999\r\nend", "'99999999999' is not a valid integer value"},
      {"object TItem\r\n  V = 1.2.3\r\nend", "'1.2.3' is not a valid floating point value"},
      {"object TItem\r\n  X = '" + std::string(5000, 'x') + "'\r\nend", "Line too long on line 2"},
      // A name that a short string cannot hold would be cut, perhaps just after a dot.
      {"object TItem\r\n  " + std::string(200, 'A') + "." + std::string(54, 'B') + ".C = 1\r\nend",
       "Property name too long on line 2"},
  };
  for (const Case& c : cases) {
    try {
      toBinary(c.text);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(ComponentText, ExtendedValues) {
  TItem item;
  item.Value = 1.5;
  std::string b = writeBytes(&item);
  EXPECT_NE(toText(b).find("  Value = 1.5\r\n"), std::string::npos);
  EXPECT_EQ(toBinary(toText(b)), b);
  uint8_t ext[10];
  // The bytes run from low to high: the leading 1 of the mantissa is the 80 in the eighth byte,
  // and the last two hold the exponent 3FFF, which stands for 2 to the power 0.
  DoubleToExtended(1.0, ext);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(ext), 10),
            bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}));
  // Exact comparison is right here, as the 80-bit format has more mantissa and exponent bits than
  // a double and can hold even the subnormal 1e-310 without rounding.
  for (double v : {0.0, -2.5, 1e300, 1e-310, 123456.789}) {
    DoubleToExtended(v, ext);
    EXPECT_EQ(ExtendedToDouble(ext), v);
  }
}

TEST(ComponentText, CorruptBinaryNeverReadsPastItsInput) {
  std::string b = itemStream(rec("Data", bytes({10, 0xFF, 0xFF, 0xFF, 0xFF, 1})));
  EXPECT_THROW(toText(b), EReadError);
  EXPECT_THROW(toText("TPF1"), EReadError);
  std::string nested = "TPF0\x05TItem\x00\x01P";
  // 01 is the tag that opens a list, so the long run nests list within list. Converting it has to
  // end in EReadError and not exhaust the call stack.
  for (int i = 0; i < 100000; ++i) nested += '\x01';
  EXPECT_THROW(toText(nested), EReadError);
  TItem item;
  EXPECT_THROW(readBytes(nested, &item), EReadError);
}

TEST(ComponentStream, ReadersCanRefuseChildrenAndHandlers) {
  TItem root;
  auto* a = new TItem(&root);
  a->SetName("A");
  root.OnClick = TNotifyEvent::Bind<&TItem::Handler>(&root);
  std::string withHandler = writeBytes(&root);
  // Takes the child out of root as well, so the next stream has the handler but no child.
  a->Free();
  std::string handlerOnly = writeBytes(&root);
  root.OnClick.Clear();
  root.Link = nullptr;
  auto* b = new TItem(&root);
  b->SetName("B");
  std::string childOnly = writeBytes(&root);

  TReadOptions strict{.Children = false, .Methods = false};
  auto readStrict = [&](const std::string& bytes) {
    // Declared outside the try block so that the catch can still check that the refused read left
    // no child and no handler behind.
    TItem into;
    std::unique_ptr<TMemoryStream> m(streamOf(bytes));
    try {
      ReadComponentStream(m.get(), &into, strict);
    } catch (const Exception& e) {
      EXPECT_EQ(into.ComponentCount(), 0);  // nothing was created
      EXPECT_FALSE(into.OnClick);           // nothing was bound
      return e.Message();
    }
    return std::string("(no error)");
  };
  EXPECT_EQ(readStrict(handlerOnly), "Error reading TItem.OnClick: Invalid property value");
  EXPECT_EQ(readStrict(childOnly), "Invalid stream format");
  // Properties come before children in the stream, so with both present the handler is the one
  // reported.
  EXPECT_EQ(readStrict(withHandler), "Error reading TItem.OnClick: Invalid property value");
}

TEST(ComponentStream, AChildThatFailsGoesWithItsChildrenAndIsForgotten) {
  // C fails; A goes with it and takes B, which it had loaded, along.
  const std::string text =
      "object TNode\r\n"
      "  object A: TNode\r\n"
      "    object B: TNode\r\n"
      "    end\r\n"
      "    object C: TNode\r\n"
      "      Nope = 1\r\n"
      "    end\r\n"
      "  end\r\n"
      "  object D: TNode\r\n"
      "  end\r\n"
      "end\r\n";
  {
    TNode root;
    try {
      readBytes(toBinary(text), &root);
      ADD_FAILURE() << "read";
    } catch (const EReadError& e) {
      // The message says C and not TNode, so a child must have its name before its properties are
      // read.
      EXPECT_EQ(e.Message(), "Error reading C.Nope: Property does not exist");
    }
    // The owner's component list and the parent's kids are kept separately, and a failed branch
    // has to leave both; a pointer left in either would be used again when root is destroyed.
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_TRUE(root.kids.empty());
  }
  // D comes after the failure and is not created, and root lives on the stack, so its end does not
  // go through operator delete.
  EXPECT_EQ(TNode::freed().size(), 3u);  // A, B and C
  // Checked after root is gone, so that a write to a freed node during its destruction is noticed
  // too.
  EXPECT_TRUE(TNode::FreedNodesUntouched());
}
