/*
 * Answers lookups by name, value or code in the metadata tables of types and classes. Properties
 * are merged along the ancestor chain into one cached list, while methods and messages are
 * searched from the class upwards, so the nearest declaration wins. Classes are found by name only
 * after RegisterClass has entered them in a shared registry. The predefined simple types, with the
 * names for colours and cursors, are set up at the end.
 */
#include "platform/classes/TypInfo.h"

#include <map>
#include <mutex>

#include "platform/classes/Classes.h"

// Leaves value untouched when the name is not found.
bool TIdentMap::IdentToInt(std::string_view name, int32_t& value) const {
  for (size_t i = 0; i < Count; ++i)
    if (SameText(Entries[i].Name, name)) {
      value = Entries[i].Value;
      return true;
    }
  return false;
}

const char* TIdentMap::IntToIdent(int32_t value) const {
  for (size_t i = 0; i < Count; ++i)
    if (Entries[i].Value == value) return Entries[i].Name;
  return nullptr;
}

// The index in Names is the ordinal, so the names must be listed from 0 without gaps; for Boolean,
// "true" gives 1.
int TTypeInfo::EnumValue(std::string_view name) const {
  for (size_t i = 0; i < Names.size(); ++i)
    if (SameText(Names[i], name)) return int(i);
  return -1;
}

const std::vector<const TPropInfo*>& TClassInfo::Properties() const {
  if (!built_) {
    // Metadata is built once, on first use, by the single GUI thread.
    std::vector<const TPropInfo*> all;
    // Starts from a copy of the parent's list. If that is A, B, C and this class declares B and D,
    // the result is A, the new B, C, D.
    if (Parent) all = Parent->Properties();
    for (const TPropInfo& p : OwnProps) {
      bool replaced = false;
      for (auto& q : all)
        if (SameText(q->Name, p.Name)) {
          // The list points into OwnProps, so that table must not change once the list is built.
          q = &p;
          replaced = true;
          break;
        }
      if (!replaced) all.push_back(&p);
    }
    all_ = std::move(all);
    built_ = true;
  }
  return all_;
}

const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
  for (const TPropInfo* p : Properties())
    if (SameText(p->Name, name)) return p;
  return nullptr;
}

// The search wraps round and tries each property once: with 5 properties and Hint 1 the order is
// 2, 3, 4, 0, 1. The modulo also makes a Hint from a longer list harmless, and an empty list never
// reaches it. Hint moves only on a match.
const TPropInfo* TClassInfo::FindProp(std::string_view name, size_t& Hint) const {
  const auto& all = Properties();
  for (size_t k = 0, n = all.size(); k < n; ++k) {
    size_t i = (Hint + 1 + k) % n;
    if (SameText(all[i]->Name, name)) {
      Hint = i;
      return all[i];
    }
  }
  return nullptr;
}

const TMethodEntry* TClassInfo::FindMethod(std::string_view name) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TMethodEntry& m : c->Methods)
      if (SameText(m.Name, name)) return &m;
  return nullptr;
}

// Turns a bound handler back into its table entry by comparing thunk addresses; the object it is
// bound to plays no part.
const TMethodEntry* TClassInfo::FindMethodByCode(TMethodCode code) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TMethodEntry& m : c->Methods)
      if (m.Code == code) return &m;
  return nullptr;
}

const TMessageEntry* TClassInfo::FindMessage(uint32_t Msg) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    for (const TMessageEntry& m : c->Messages)
      if (m.Msg == Msg) return &m;
  return nullptr;
}

// A class inherits from itself here. Identity is the address of the TClassInfo, so a class must
// have just one.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c == &other) return true;
  return false;
}

namespace {
struct Registry {
  std::map<std::string, const TClassInfo*> byName;  // upper-cased names
};
// Being local to the function, the map is built on first use, so static initialisers elsewhere can
// register classes in any order.
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

// Keeps the address, so info must outlive the registry's use. A second class with the same name,
// ignoring case, replaces the first.
void RegisterClass(const TClassInfo& info) {
  registry().byName[UpperCase(info.Name)] = &info;
}

const TClassInfo* GetClass(std::string_view name) {
  auto& m = registry().byName;
  auto it = m.find(UpperCase(name));
  return it == m.end() ? nullptr : it->second;
}

const TClassInfo& FindClass(std::string_view name) {
  const TClassInfo* c = GetClass(name);
  if (!c) throw EClassNotFound(FmtMsg(consts::SClassNotFound, name));
  return *c;
}

namespace {
// Red is in the low byte: clRed is 0x0000FF and clBlue 0xFF0000. The entries from clScrollBar on
// are negative, so they cannot clash with a three-byte colour.
constexpr TIdentMapEntry kColors[] = {
    {"clBlack", 0x000000},     {"clMaroon", 0x000080},    {"clGreen", 0x008000},
    {"clOlive", 0x008080},     {"clNavy", 0x800000},      {"clPurple", 0x800080},
    {"clTeal", 0x808000},      {"clGray", 0x808080},      {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},       {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF},   {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},     {"clScrollBar", -1},       {"clBackground", -2},
    {"clActiveCaption", -3},   {"clInactiveCaption", -4}, {"clMenu", -5},
    {"clWindow", -6},          {"clWindowFrame", -7},     {"clMenuText", -8},
    {"clWindowText", -9},      {"clCaptionText", -10},    {"clActiveBorder", -11},
    {"clInactiveBorder", -12}, {"clAppWorkSpace", -13},   {"clHighlight", -14},
    {"clHighlightText", -15},  {"clBtnFace", -16},        {"clBtnShadow", -17},
    {"clGrayText", -18},       {"clBtnText", -19},        {"clInactiveCaptionText", -20},
    {"clBtnHighlight", -21},
};
constexpr TIdentMapEntry kCursors[] = {
    {"crDefault", 0},   {"crArrow", -2},    {"crCross", -3},      {"crIBeam", -4},
    {"crSize", -5},     {"crSizeNESW", -6}, {"crSizeNS", -7},     {"crSizeNWSE", -8},
    {"crSizeWE", -9},   {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12},
    {"crNoDrop", -13},  {"crHSplit", -14},  {"crVSplit", -15},    {"crMultiDrag", -16},
    {"crSQLWait", -17},
};
const TIdentMap kColorMap{kColors, std::size(kColors)};
const TIdentMap kCursorMap{kCursors, std::size(kCursors)};
}  // namespace

namespace types {
// The integer types differ in name only; the kind records neither width nor range.
const TTypeInfo Integer{"Integer", TTypeKind::Integer};
const TTypeInfo Longint{"Longint", TTypeKind::Integer};
const TTypeInfo Word{"Word", TTypeKind::Integer};
const TTypeInfo Byte{"Byte", TTypeKind::Integer};
const TTypeInfo Char{"Char", TTypeKind::Char};
const TTypeInfo Boolean{"Boolean", TTypeKind::Enumeration, {"False", "True"}};
const TTypeInfo String{"String", TTypeKind::String};
const TTypeInfo Extended{"Extended", TTypeKind::Float};
const TTypeInfo Double{"Double", TTypeKind::Float};
const TTypeInfo TColor{"TColor", TTypeKind::Integer, {}, nullptr, &kColorMap};
const TTypeInfo TCursor{"TCursor", TTypeKind::Integer, {}, nullptr, &kCursorMap};
// The signature is a tag address unique to the parameter list, which lets a method taking one
// TObject* be told from handlers of another shape.
const TTypeInfo TNotifyEvent{"TNotifyEvent", TTypeKind::Method,      {}, nullptr, nullptr,
                             nullptr,        SignatureOf<TObject*>()};
}  // namespace types
