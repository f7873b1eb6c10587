#pragma once
// Published-property metadata: one declarative table per class, in declaration
// order. It drives component streaming and everything that walks properties.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TObject;
class TPersistent;
class TComponent;
struct TClassInfo;

enum class TTypeKind : uint8_t { Integer, Char, Enumeration, Float, String, Set, Class, Method };

// Names for integer values of a type (colours, cursors).
struct TIdentMapEntry {
  const char* Name;
  int32_t Value;
};
struct TIdentMap {
  const TIdentMapEntry* Entries;
  size_t Count;
  bool IdentToInt(std::string_view name, int32_t& value) const;
  const char* IntToIdent(int32_t value) const;  // nullptr when the value has no name
};

// A handler bound to an object: the thunk of a published method and its object.
// Signature identifies the parameter list so that a stream cannot bind a method
// to an event of another shape.
using TMethodCode = void (*)();
struct TMethod {
  TMethodCode Code = nullptr;
  TObject* Data = nullptr;
  const void* Signature = nullptr;
  explicit operator bool() const { return Code != nullptr; }
  bool operator==(const TMethod& o) const { return Code == o.Code && Data == o.Data; }
};

template <class... Args>
inline const void* SignatureOf() {
  static const char tag = 0;
  return &tag;
}

struct TTypeInfo {
  const char* Name;
  TTypeKind Kind;
  std::vector<const char*> Names;              // enumeration: ordinal names
  const TTypeInfo* CompType = nullptr;         // set: its element enumeration
  const TIdentMap* Idents = nullptr;           // integer: identifier map
  const TClassInfo& (*ClassType)() = nullptr;  // class: the object's class
  const void* Signature = nullptr;             // method: parameter list

  int EnumValue(std::string_view name) const;  // -1 when the type lacks the name
};

using TStoredFn = bool (*)(const TObject*);

struct TPropInfo {
  const char* Name;
  const TTypeInfo* Type;
  // Exactly the pair that fits Type->Kind is set; a missing setter is read-only.
  int32_t (*GetOrd)(const TObject*) = nullptr;  // integer, char, enumeration, set (bit mask)
  void (*SetOrd)(TObject*, int32_t) = nullptr;
  double (*GetFloat)(const TObject*) = nullptr;
  void (*SetFloat)(TObject*, double) = nullptr;
  std::string (*GetStr)(const TObject*) = nullptr;
  void (*SetStr)(TObject*, const std::string&) = nullptr;
  TObject* (*GetObj)(const TObject*) = nullptr;
  void (*SetObj)(TObject*, TObject*) = nullptr;
  TMethod (*GetMethod)(const TObject*) = nullptr;
  void (*SetMethod)(TObject*, const TMethod&) = nullptr;
  TStoredFn Stored = nullptr;  // nullptr: always allowed
  bool StoredNever = false;    // "stored False"
  bool HasDefault = false;
  int32_t Default = 0;

  bool Writable() const { return SetOrd || SetFloat || SetStr || SetObj || SetMethod; }
  bool IsStoredBy(const TObject* o) const { return !StoredNever && (!Stored || Stored(o)); }
};

struct TMethodEntry {
  const char* Name;
  TMethodCode Code;
  const void* Signature;
};

struct TMessage;
// A message method: the handler a class declares for one message number.
struct TMessageEntry {
  uint32_t Msg;
  void (*Handler)(TObject*, TMessage&);
};

struct TClassInfo {
  const char* Name;
  const TClassInfo* Parent;
  TComponent* (*Create)(TComponent* owner);  // nullptr for classes that are not created by name
  std::vector<TPropInfo> OwnProps;
  std::vector<TMethodEntry> Methods;
  std::vector<TMessageEntry> Messages;
  // A form class's layout: its text form description, compiled in.
  const char* FormDescription = nullptr;

  // All published properties, the oldest ancestor's first; a redeclared
  // property takes its ancestor's place.
  const std::vector<const TPropInfo*>& Properties() const;
  const TPropInfo* FindProp(std::string_view name) const;  // case of a to z ignored
  // The same, trying first the property after Hint; streams hold properties
  // in declaration order, so a reader finds most of them at once.
  const TPropInfo* FindProp(std::string_view name, size_t& Hint) const;
  const TMethodEntry* FindMethod(std::string_view name) const;
  const TMethodEntry* FindMethodByCode(TMethodCode code) const;
  // The handler for Msg declared by this class or its nearest ancestor.
  const TMessageEntry* FindMessage(uint32_t Msg) const;
  bool InheritsFrom(const TClassInfo& other) const;

  // Cache of Properties(); left out of initialisers.
  mutable std::vector<const TPropInfo*> all_ = {};
  mutable bool built_ = false;
};

// Class registry for creating components by class name.
void RegisterClass(const TClassInfo& info);
const TClassInfo* GetClass(std::string_view name);
const TClassInfo& FindClass(std::string_view name);  // EClassNotFound "Class %s not found"

// Predefined simple types.
namespace types {
extern const TTypeInfo Integer;  // 16-bit
extern const TTypeInfo Longint;  // 32-bit
extern const TTypeInfo Word;
extern const TTypeInfo Byte;
extern const TTypeInfo Char;
extern const TTypeInfo Boolean;
extern const TTypeInfo String;
extern const TTypeInfo Extended;
extern const TTypeInfo Double;
extern const TTypeInfo TColor;
extern const TTypeInfo TCursor;
extern const TTypeInfo TNotifyEvent;
}  // namespace types

// ---------------------------------------------------------------------------
// Builders for property tables. Get is a const member function or a data
// member; Set a member function, a data member or nullptr (read-only).

namespace typinfo_detail {
template <class T>
struct member_traits;
template <class C, class R>
struct member_traits<R (C::*)() const> {
  using cls = C;
  using value = std::remove_cvref_t<R>;
};
template <class C, class R>
struct member_traits<R C::*> {
  using cls = C;
  using value = R;
};
template <class C, class A>
struct member_traits<void (C::*)(A)> {
  using cls = C;
  using value = std::remove_cvref_t<A>;
};

template <auto M, class C>
decltype(auto) get(const C* o) {
  if constexpr (std::is_member_object_pointer_v<decltype(M)>)
    return o->*M;
  else
    return (o->*M)();
}
template <auto M, class C, class V>
void set(C* o, V&& v) {
  if constexpr (std::is_member_object_pointer_v<decltype(M)>)
    o->*M = std::forward<V>(v);
  else
    (o->*M)(std::forward<V>(v));
}
}  // namespace typinfo_detail

struct PropOpts {
  std::optional<int32_t> Default;  // the declared default; absent: always stored
  TStoredFn Stored = nullptr;
  bool StoredNever = false;
};

template <class C>
struct Props {
  template <auto Get, auto Set>
  static TPropInfo Ord(const char* name, const TTypeInfo& type, PropOpts o = {}) {
    using namespace typinfo_detail;
    TPropInfo p{name, &type};
    p.GetOrd = [](const TObject* obj) -> int32_t {
      return static_cast<int32_t>(get<Get>(static_cast<const C*>(obj)));
    };
    if constexpr (!std::is_null_pointer_v<decltype(Set)>) {
      p.SetOrd = [](TObject* obj, int32_t v) {
        using V = typename member_traits<decltype(Set)>::value;
        set<Set>(static_cast<C*>(obj), static_cast<V>(v));
      };
    }
    apply(p, o);
    return p;
  }
  template <auto Get, auto Set>
  static TPropInfo Str(const char* name, PropOpts o = {}) {
    using namespace typinfo_detail;
    TPropInfo p{name, &types::String};
    p.GetStr = [](const TObject* obj) -> std::string {
      return get<Get>(static_cast<const C*>(obj));
    };
    if constexpr (!std::is_null_pointer_v<decltype(Set)>)
      p.SetStr = [](TObject* obj, const std::string& v) { set<Set>(static_cast<C*>(obj), v); };
    apply(p, o);
    return p;
  }
  template <auto Get, auto Set>
  static TPropInfo Float(const char* name, const TTypeInfo& type = types::Extended,
                         PropOpts o = {}) {
    using namespace typinfo_detail;
    TPropInfo p{name, &type};
    p.GetFloat = [](const TObject* obj) -> double {
      return static_cast<double>(get<Get>(static_cast<const C*>(obj)));
    };
    if constexpr (!std::is_null_pointer_v<decltype(Set)>) {
      p.SetFloat = [](TObject* obj, double v) {
        using V = typename member_traits<decltype(Set)>::value;
        set<Set>(static_cast<C*>(obj), static_cast<V>(v));
      };
    }
    apply(p, o);
    return p;
  }
  // An object property: a nested persistent object (Font, Lines) or a link
  // to a component. The setter receives an object already checked to be of
  // the property's class.
  template <auto Get, auto Set>
  static TPropInfo Obj(const char* name, const TTypeInfo& type, PropOpts o = {}) {
    using namespace typinfo_detail;
    TPropInfo p{name, &type};
    p.GetObj = [](const TObject* obj) -> TObject* { return get<Get>(static_cast<const C*>(obj)); };
    if constexpr (!std::is_null_pointer_v<decltype(Set)>) {
      p.SetObj = [](TObject* obj, TObject* v) {
        using V = typename member_traits<decltype(Set)>::value;
        set<Set>(static_cast<C*>(obj), static_cast<V>(v));
      };
    }
    apply(p, o);
    return p;
  }
  // An event property held in a data member of type TEvent<...>.
  template <auto Member>
  static TPropInfo Event(const char* name, const TTypeInfo& type) {
    TPropInfo p{name, &type};
    p.GetMethod = [](const TObject* obj) -> TMethod {
      return (static_cast<const C*>(obj)->*Member).Method();
    };
    p.SetMethod = [](TObject* obj, const TMethod& m) {
      (static_cast<C*>(obj)->*Member).SetMethod(m);
    };
    return p;
  }

 private:
  static void apply(TPropInfo& p, const PropOpts& o) {
    if (o.Default) {
      p.HasDefault = true;
      p.Default = *o.Default;
    }
    p.Stored = o.Stored;
    p.StoredNever = o.StoredNever;
  }
};

// A published method: its name and a thunk that calls it on the object.
template <auto M>
struct MethodThunk;
template <class C, class... A, void (C::*M)(A...)>
struct MethodThunk<M> {
  static void call(TObject* self, A... a) { (static_cast<C*>(self)->*M)(a...); }
  static TMethodEntry entry(const char* name) {
    return {name, reinterpret_cast<TMethodCode>(&call), SignatureOf<A...>()};
  }
};
template <auto M>
TMethodEntry PublishedMethod(const char* name) {
  return MethodThunk<M>::entry(name);
}

template <auto M>
struct MessageThunk;
template <class C, void (C::*M)(TMessage&)>
struct MessageThunk<M> {
  static void call(TObject* self, TMessage& m) { (static_cast<C*>(self)->*M)(m); }
};
// A message method of a class's table: MessageHandler<&TFoo::WMPaint>(WM_PAINT).
template <auto M>
TMessageEntry MessageHandler(uint32_t Msg) {
  return {Msg, &MessageThunk<M>::call};
}

// An event slot: either a published method bound to an object (streamable)
// or a plain callable set by code (never stored).
template <class... A>
class TEvent {
 public:
  TEvent() = default;
  template <class F, class = std::enable_if_t<std::is_invocable_v<F, A...>>>
  TEvent(F f) : fn_(std::move(f)) {}

  template <auto M, class C>
  static TEvent Bind(C* obj) {
    TEvent e;
    e.method_ = {reinterpret_cast<TMethodCode>(&MethodThunk<M>::call), obj, SignatureOf<A...>()};
    return e;
  }

  explicit operator bool() const { return method_.Code || fn_; }
  void operator()(A... a) const {
    if (method_.Code)
      reinterpret_cast<void (*)(TObject*, A...)>(method_.Code)(method_.Data, a...);
    else if (fn_)
      fn_(a...);
  }
  TMethod Method() const { return method_; }
  void SetMethod(const TMethod& m) {
    method_ = m;
    fn_ = nullptr;
  }
  void Clear() {
    method_ = {};
    fn_ = nullptr;
  }

 private:
  TMethod method_;
  std::function<void(A...)> fn_;
};

using TNotifyEvent = TEvent<TObject*>;

// Declares the class's metadata accessor; the table itself is defined in the
// .cpp with VARTO_CLASS_INFO.
#define VARTO_CLASS(Class)                       \
 public:                                         \
  static const TClassInfo& StaticClass();        \
  const TClassInfo& ClassType() const override { \
    return Class::StaticClass();                 \
  }                                              \
                                                 \
 private:
