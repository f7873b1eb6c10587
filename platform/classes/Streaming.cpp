/*
 * Stores a tree of components as tagged values and builds it again from them. For each component
 * the writer puts out class name, name, properties up to a null, then children up to a null, and
 * the reader takes them in that same order. Nested objects become dotted property names, and
 * references between components are stored by name, so they are set only after the whole tree is
 * read. Both sides go through a buffer: a writer holds bytes back until it is flushed, and a
 * reader gives unused bytes back when it is destroyed.
 */
#include "platform/classes/Streaming.h"
#include "platform/rtl/Finally.h"

#include <cmath>
#include <cstring>

// ---------------------------------------------------------------------------
// 80-bit extended values

void DoubleToExtended(double v, uint8_t out[10]) {
  uint64_t bits;
  std::memcpy(&bits, &v, 8);
  uint16_t sign = (bits >> 63) ? 0x8000 : 0;
  int e = int((bits >> 52) & 0x7FF);
  uint64_t m = bits & ((uint64_t(1) << 52) - 1);
  uint64_t mant = 0;
  uint16_t exp = 0;
  if (e == 0 && m == 0) {
    // zero keeps only its sign
  } else if (e == 0x7FF) {
    exp = 0x7FFF;
    // The extended format stores its leading 1 bit openly, unlike a double, so it is set here; the
    // 52 fraction bits move up by 11 to stand right below it.
    mant = (uint64_t(1) << 63) | (m << 11);
  } else if (e == 0) {
    // Subnormal doubles are normal numbers in the wider format. The smallest, m = 1, has p = 0 and
    // becomes mantissa 2^63 with exponent 15309.
    int p = 63 - __builtin_clzll(m);  // highest set bit of a subnormal
    mant = m << (63 - p);
    exp = uint16_t(p - 1074 + 16383);
  } else {
    // 1.0 has exponent field 1023 and no fraction bits, so it becomes mantissa 2^63 with exponent
    // 16383: seven zero bytes, then 80 FF 3F.
    exp = uint16_t(e - 1023 + 16383);
    mant = (uint64_t(1) << 63) | (m << 11);
  }
  std::memcpy(out, &mant, 8);
  exp |= sign;
  out[8] = uint8_t(exp & 0xFF);
  out[9] = uint8_t(exp >> 8);
}

double ExtendedToDouble(const uint8_t in[10]) {
  uint64_t mant;
  std::memcpy(&mant, in, 8);
  uint16_t se = uint16_t(in[8] | (in[9] << 8));
  bool neg = (se & 0x8000) != 0;
  int exp = se & 0x7FFF;
  double r;
  if (exp == 0 && mant == 0) {
    r = 0.0;
  } else if (exp == 0x7FFF) {
    // The shift drops the stored leading bit; with no other bit set the value is infinite,
    // otherwise it is not a number.
    r = (mant << 1) == 0 ? HUGE_VAL : std::nan("");
  } else {
    // The mantissa is taken as a whole number, so 63 comes off the exponent besides the bias: 2^63
    // with exponent 16383 gives 1.0.
    r = std::ldexp(double(mant), exp - 16383 - 63);
  }
  return neg ? -r : r;
}

// ---------------------------------------------------------------------------

TFiler::TFiler(TStream* Stream) : stream_(Stream), buf_(kBufSize) {}

// ---------------------------------------------------------------------------
// Writer

TWriter::TWriter(TStream* Stream) : TFiler(Stream) {}

TWriter::~TWriter() {
  // An exception must not leave a destructor, so callers that need to know about a failed write
  // flush before the writer goes.
  try {
    FlushBuffer();
  } catch (...) {
    // A failed final write was already reported by WriteComponentStream.
  }
}

void TWriter::FlushBuffer() {
  if (bufPos_ > 0) {
    int n = bufPos_;
    // Reset before the write: if that throws, the destructor's flush finds nothing and does not
    // write the same bytes again.
    bufPos_ = 0;
    stream_->WriteBuffer(buf_.data(), n);
  }
}

void TWriter::writeByte(uint8_t b) {
  if (bufPos_ == kBufSize) FlushBuffer();
  buf_[size_t(bufPos_++)] = b;
}

void TWriter::write(const void* p, size_t n) {
  auto* s = static_cast<const uint8_t*>(p);
  while (n > 0) {
    if (bufPos_ == kBufSize) FlushBuffer();
    size_t k = std::min(n, size_t(kBufSize - bufPos_));
    std::memcpy(buf_.data() + bufPos_, s, k);
    bufPos_ += int(k);
    s += k;
    n -= k;
  }
}

void TWriter::WriteStr(std::string_view S) {
  // The length is a single byte, so longer text is cut at MaxShortString.
  size_t n = std::min(S.size(), MaxShortString);
  writeByte(uint8_t(n));
  write(S.data(), n);
}

void TWriter::WriteInteger(int32_t v) {
  // Takes the smallest tag that holds the value: 100 is stored in one byte, 200 in two (C8 00),
  // 40000 in four.
  if (v >= -128 && v <= 127) {
    writeByte(vaInt8);
    writeByte(uint8_t(int8_t(v)));
  } else if (v >= -32768 && v <= 32767) {
    writeByte(vaInt16);
    uint16_t w = uint16_t(int16_t(v));
    uint8_t b[2] = {uint8_t(w & 0xFF), uint8_t(w >> 8)};
    write(b, 2);
  } else {
    writeByte(vaInt32);
    uint32_t d = uint32_t(v);
    uint8_t b[4] = {uint8_t(d), uint8_t(d >> 8), uint8_t(d >> 16), uint8_t(d >> 24)};
    write(b, 4);
  }
}

void TWriter::WriteString(std::string_view Value) {
  writeByte(vaString);
  WriteStr(Value);
}

void TWriter::WriteIdent(std::string_view Ident) {
  writeByte(vaIdent);
  WriteStr(Ident);
}

void TWriter::WriteFloat(double Value) {
  uint8_t b[10];
  DoubleToExtended(Value, b);
  writeByte(vaExtended);
  write(b, 10);
}

void TWriter::WriteBinary(const void* Data, uint32_t Count) {
  writeByte(vaBinary);
  uint8_t b[4] = {uint8_t(Count), uint8_t(Count >> 8), uint8_t(Count >> 16), uint8_t(Count >> 24)};
  write(b, 4);
  write(Data, Count);
}

void TWriter::DefineProperty(const char* Name, const std::function<void(TReader*)>&,
                             const std::function<void(TWriter*)>& WriteData, bool HasData) {
  // Tested before the name goes out, because a name without a value would make the reader take the
  // next name for the value.
  if (!HasData || !WriteData) return;
  WriteStr(propPath_ + Name);
  WriteData(this);
}

void TWriter::DefineBinaryProperty(const char* Name, const std::function<void(TStream*)>&,
                                   const std::function<void(TStream*)>& WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  WriteStr(propPath_ + Name);
  // The count stands before the bytes, so the data is first gathered in memory to learn its size.
  TMemoryStream data;
  WriteData(&data);
  WriteBinary(data.Memory(), uint32_t(data.Size()));
}

void TWriter::WriteRootComponent(TComponent* Root) {
  // Must be set before the walk: event handlers are stored only when they belong to the root, and
  // GetChildren is given it.
  root_ = Root;
  write("TPF0", 4);
  WriteComponent(Root);
}

void TWriter::WriteComponent(TComponent* Component) {
  Component->SetState(csWriting);
  Finally Done([&] { Component->ClearState(csWriting); });
  WriteStr(Component->ClassName());
  WriteStr(Component->Name());
  writeProperties(Component);
  // Closes the property list; the null after the children closes the child list. Both are written
  // even when the lists are empty, since the reader expects them.
  WriteValue(vaNull);
  Component->GetChildren([this](TComponent* c) { WriteComponent(c); }, root_);
  WriteValue(vaNull);
}

void TWriter::writeProperties(TPersistent* Instance) {
  for (const TPropInfo* p : Instance->ClassType().Properties())
    if (p->Writable() && p->IsStoredBy(Instance)) writeProperty(Instance, p);
  // Lets the object add values that are not listed properties; those it passes to DefineProperty
  // get the same path prefix.
  Instance->DefineProperties(this);
}

void TWriter::writeProperty(TPersistent* Instance, const TPropInfo* P) {
  const TTypeInfo* t = P->Type;
  // Called only once it is certain that a value follows, because a name in the stream cannot be
  // taken back.
  auto name = [&] { WriteStr(propPath_ + P->Name); };
  switch (t->Kind) {
    case TTypeKind::Integer: {
      int32_t v = P->GetOrd(Instance);
      if (P->HasDefault && v == P->Default) return;
      name();
      // A value with a known identifier is stored as that word, the rest as plain numbers;
      // readPropValue accepts both.
      const char* id = t->Idents ? t->Idents->IntToIdent(v) : nullptr;
      if (id)
        WriteIdent(id);
      else
        WriteInteger(v);
      return;
    }
    case TTypeKind::Char: {
      int32_t v = P->GetOrd(Instance);
      if (P->HasDefault && v == P->Default) return;
      name();
      char c = char(v);
      WriteString(std::string_view(&c, 1));
      return;
    }
    case TTypeKind::Enumeration: {
      int32_t v = P->GetOrd(Instance);
      if (P->HasDefault && v == P->Default) return;
      if (v < 0 || size_t(v) >= t->Names.size()) return;  // no name to store it by
      name();
      std::string_view n = t->Names[size_t(v)];
      if (n == "False")
        WriteValue(vaFalse);
      else if (n == "True")
        WriteValue(vaTrue);
      else
        WriteIdent(n);
      return;
    }
    case TTypeKind::Set: {
      int32_t v = P->GetOrd(Instance);
      if (P->HasDefault && v == P->Default) return;
      name();
      WriteValue(vaSet);
      const TTypeInfo* e = t->CompType;
      // Bit i stands for name i: a mask of 5 gives names 0 and 2. The empty string ends the set.
      for (int i = 0; i < 16; ++i)
        if ((v >> i) & 1 && e && size_t(i) < e->Names.size()) WriteStr(e->Names[size_t(i)]);
      WriteStr("");
      return;
    }
    case TTypeKind::Float: {
      double v = P->GetFloat(Instance);
      if (v == 0) return;
      name();
      WriteFloat(v);
      return;
    }
    case TTypeKind::String: {
      std::string v = P->GetStr(Instance);
      if (v.empty()) return;
      name();
      WriteString(v);
      return;
    }
    case TTypeKind::Class: {
      TObject* o = P->GetObj(Instance);
      if (!o) return;
      // A component is stored as a reference by name. Another persistent object has its own
      // properties written in place under a longer path, as in Font.Size.
      if (Is<TComponent>(o)) {
        const std::string& n = static_cast<TComponent*>(o)->Name();
        if (n.empty()) return;  // nothing to find it by again
        name();
        WriteIdent(n);
      } else if (Is<TPersistent>(o)) {
        std::string saved = propPath_;
        propPath_ += P->Name;
        propPath_ += '.';
        // Puts the prefix back even on an exception, since later properties of the outer object
        // use it.
        Finally Done([&] { propPath_ = saved; });
        writeProperties(static_cast<TPersistent*>(o));
      }
      return;
    }
    case TTypeKind::Method: {
      TMethod m = P->GetMethod(Instance);
      // Only a handler whose object is the root can be stored, as the stream holds just the method
      // name and the reader binds it to its own root.
      if (!m.Code || !root_ || m.Data != root_) return;
      const TMethodEntry* e = root_->ClassType().FindMethodByCode(m.Code);
      if (!e) return;
      name();
      WriteIdent(e->Name);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Reader

namespace {
constexpr int kMaxDepth = 64;  // nesting of lists and children in one stream

[[noreturn]] void invalidValue() {
  throw EReadError(consts::SInvalidPropertyValue);
}
}  // namespace

TReader::TReader(TStream* Stream, TReadOptions Options) : TFiler(Stream), options_(Options) {}

TReader::~TReader() {
  // Hand back what was buffered but not used.
  try {
    // With 500 bytes buffered and 120 used, the stream goes back 380, to just after the last value
    // read.
    if (bufEnd_ > bufPos_) stream_->Seek(-(bufEnd_ - bufPos_), soFromCurrent);
  } catch (...) {
  }
}

void TReader::fillBuffer() {
  int64_t n = stream_->Read(buf_.data(), kBufSize);
  bufPos_ = 0;
  bufEnd_ = int(n > 0 ? n : 0);
  // Throwing at the end of input also ends the loops that wait for a null in a stream cut short.
  if (bufEnd_ == 0) throw EReadError(consts::SReadError);
}

uint8_t TReader::readByte() {
  if (bufPos_ == bufEnd_) fillBuffer();
  return buf_[size_t(bufPos_++)];
}

void TReader::ReadBuffer(void* p, size_t n) {
  auto* d = static_cast<uint8_t*>(p);
  while (n > 0) {
    if (bufPos_ == bufEnd_) fillBuffer();
    size_t k = std::min(n, size_t(bufEnd_ - bufPos_));
    std::memcpy(d, buf_.data() + bufPos_, k);
    bufPos_ += int(k);
    d += k;
    n -= k;
  }
}

int64_t TReader::Remaining() {
  int64_t rest = stream_->Size() - stream_->Position();
  // Buffered bytes lie behind the stream's position although nobody has used them, so they are
  // added to what is still ahead.
  return (bufEnd_ - bufPos_) + (rest > 0 ? rest : 0);
}

TValueType TReader::NextValue() {
  if (bufPos_ == bufEnd_) fillBuffer();
  return TValueType(buf_[size_t(bufPos_)]);
}

TValueType TReader::ReadValue() {
  return TValueType(readByte());
}

bool TReader::EndOfList() {
  return NextValue() == vaNull;
}

void TReader::checkValue(TValueType expected) {
  if (ReadValue() != expected) invalidValue();
}

void TReader::ReadListBegin() {
  checkValue(vaList);
}
void TReader::ReadListEnd() {
  checkValue(vaNull);
}

std::string TReader::ReadStr() {
  uint8_t n = readByte();
  std::string s(n, '\0');
  if (n) ReadBuffer(s.data(), n);
  return s;
}

int32_t TReader::ReadInteger() {
  uint8_t b[4];
  switch (ReadValue()) {
    case vaInt8:
      return int8_t(readByte());
    case vaInt16:
      ReadBuffer(b, 2);
      // The signed cast brings negative numbers back: the bytes 7F FF form 0xFF7F, which is -129.
      return int16_t(uint16_t(b[0] | (b[1] << 8)));
    case vaInt32:
      ReadBuffer(b, 4);
      return int32_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                     (uint32_t(b[3]) << 24));
    default:
      invalidValue();
  }
}

bool TReader::ReadBoolean() {
  TValueType v = ReadValue();
  if (v == vaTrue) return true;
  if (v == vaFalse) return false;
  invalidValue();
}

std::string TReader::ReadString() {
  checkValue(vaString);
  return ReadStr();
}

std::string TReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent:
      return ReadStr();
    case vaFalse:
      return "False";
    case vaTrue:
      return "True";
    default:
      invalidValue();
  }
}

double TReader::ReadFloat() {
  checkValue(vaExtended);
  uint8_t b[10];
  ReadBuffer(b, 10);
  return ExtendedToDouble(b);
}

void TReader::SkipValue() {
  uint8_t b[10];
  switch (ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
      return;
    case vaList:
      // Shares depth_ with readComponentData, so lists inside deep children count on top of those
      // levels.
      if (++depth_ > kMaxDepth) throw EReadError(consts::SInvalidImage);
      while (!EndOfList()) SkipValue();
      ReadValue();
      --depth_;
      return;
    case vaInt8:
      readByte();
      return;
    case vaInt16:
      ReadBuffer(b, 2);
      return;
    case vaInt32:
      ReadBuffer(b, 4);
      return;
    case vaExtended:
      ReadBuffer(b, 10);
      return;
    case vaString:
    case vaIdent:
      ReadStr();
      return;
    case vaBinary: {
      ReadBuffer(b, 4);
      uint32_t n =
          uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
      if (int64_t(n) > Remaining()) throw EReadError(consts::SReadError);
      while (n > 0) {
        if (bufPos_ == bufEnd_) fillBuffer();
        uint32_t k = std::min(n, uint32_t(bufEnd_ - bufPos_));
        bufPos_ += int(k);
        n -= k;
      }
      return;
    }
    case vaSet:
      while (!ReadStr().empty()) {
      }
      return;
    default:
      invalidValue();
  }
}

void TReader::DefineProperty(const char* Name, const std::function<void(TReader*)>& ReadData,
                             const std::function<void(TWriter*)>&, bool) {
  // An object calls this for the names it defines, and only the one readProperty is looking for
  // has an effect. The first match claims the value; a second would read into the next property.
  if (!wantedName_ || claimed_ || !ReadData || !SameText(Name, *wantedName_)) return;
  claimed_ = true;
  ReadData(this);
}

void TReader::DefineBinaryProperty(const char* Name, const std::function<void(TStream*)>& ReadData,
                                   const std::function<void(TStream*)>&, bool) {
  if (!wantedName_ || claimed_ || !ReadData || !SameText(Name, *wantedName_)) return;
  claimed_ = true;
  checkValue(vaBinary);
  uint8_t b[4];
  ReadBuffer(b, 4);
  uint32_t n =
      uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
  // A count beyond the input is a corrupt stream, not a reason to allocate.
  if (int64_t(n) > Remaining()) throw EReadError(consts::SReadError);
  TMemoryStream data;
  data.SetSize(n);
  if (n) ReadBuffer(data.Memory(), n);
  data.SetPosition(0);
  ReadData(&data);
}

void TReader::readPropValue(TPersistent* Obj, const TPropInfo* P) {
  const TTypeInfo* t = P->Type;
  switch (t->Kind) {
    case TTypeKind::Integer: {
      int32_t v;
      TValueType tag = NextValue();
      if (tag == vaIdent) {
        ReadValue();
        std::string id = ReadStr();
        if (!t->Idents || !t->Idents->IdentToInt(id, v)) invalidValue();
      } else {
        v = ReadInteger();
      }
      P->SetOrd(Obj, v);
      return;
    }
    case TTypeKind::Char: {
      std::string s = ReadString();
      if (s.size() != 1) invalidValue();
      P->SetOrd(Obj, uint8_t(s[0]));
      return;
    }
    case TTypeKind::Enumeration: {
      // ReadIdent gives the words for the boolean tags too, so booleans pass through here like
      // other enumerations.
      int v = t->EnumValue(ReadIdent());
      if (v < 0) invalidValue();
      P->SetOrd(Obj, v);
      return;
    }
    case TTypeKind::Float:
      P->SetFloat(Obj, ReadFloat());
      return;
    case TTypeKind::String:
      P->SetStr(Obj, ReadString());
      return;
    case TTypeKind::Set: {
      checkValue(vaSet);
      int32_t mask = 0;
      for (std::string n = ReadStr(); !n.empty(); n = ReadStr()) {
        int v = t->CompType ? t->CompType->EnumValue(n) : -1;
        if (v < 0) invalidValue();
        // Names past bit 15 are accepted but leave no bit, matching the 16 bits the writer looks
        // at.
        if (v < 16) mask |= int32_t(1) << v;
      }
      P->SetOrd(Obj, mask);
      return;
    }
    case TTypeKind::Class: {
      checkValue(vaIdent);
      // The component named may come later in the stream, so only the name is noted;
      // ReadRootComponent sets the reference at the end.
      fixups_.push_back({Obj, P, ReadStr()});
      return;
    }
    case TTypeKind::Method: {
      checkValue(vaIdent);
      std::string n = ReadStr();
      const TMethodEntry* m =
          root_ && options_.Methods ? root_->ClassType().FindMethod(n) : nullptr;
      // A method of the right name but another signature would be called with the wrong arguments,
      // so it is refused.
      if (!m || m->Signature != t->Signature) invalidValue();
      P->SetMethod(Obj, TMethod{m->Code, root_, m->Signature});
      return;
    }
  }
}

void TReader::readProperty(TPersistent* Instance) {
  std::string path = ReadStr();
  try {
    TPersistent* obj = Instance;
    size_t start = 0;
    // For Font.Size the loop steps into the object held by Font and leaves Size as the last part.
    // Only objects that already exist can be entered; none is created here.
    for (size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
      std::string_view part(path.data() + start, dot - start);
      const TPropInfo* p = obj->ClassType().FindProp(part);
      if (!p) {
        // Skipped before the throw, so a value that is itself cut short or damaged is reported as
        // such.
        SkipValue();
        throw EReadError(consts::SUnknownProperty);
      }
      TObject* sub = p->Type->Kind == TTypeKind::Class ? p->GetObj(obj) : nullptr;
      if (!Is<TPersistent>(sub)) {
        SkipValue();
        throw EReadError(consts::SInvalidPropertyPath);
      }
      obj = static_cast<TPersistent*>(sub);
    }
    std::string last = path.substr(start);
    const TClassInfo& cls = obj->ClassType();
    // The hint belongs to one class's properties and means nothing for another, so it starts
    // afresh when the class changes.
    if (hintClass_ != &cls) hintClass_ = &cls, hint_ = size_t(-1);
    if (const TPropInfo* p = cls.FindProp(last, hint_)) {
      if (!p->Writable()) {
        SkipValue();
        throw EReadError(consts::SReadOnlyProperty);
      }
      readPropValue(obj, p);
      return;
    }
    // No listed property fits, so the object is asked to define its own; DefineProperty compares
    // against this name and sets claimed_.
    wantedName_ = &last;
    claimed_ = false;
    {
      // The pointer refers to a local string, so it must not outlive this block.
      Finally Done([&] { wantedName_ = nullptr; });
      obj->DefineProperties(this);
    }
    if (!claimed_) {
      SkipValue();
      throw EReadError(consts::SUnknownProperty);
    }
  } catch (const EReadError& e) {
    // Running out of bytes is a plain stream error, not a property's fault.
    if (e.Message() == consts::SReadError) throw;
    propertyErrorFor(Instance, path, e.Message());
  } catch (const Exception& e) {
    propertyErrorFor(Instance, path, e.Message());
  }
}

void TReader::propertyErrorFor(TPersistent* Instance, const std::string& path,
                               const std::string& message) {
  std::string who = Instance->ClassName();
  if (Is<TComponent>(Instance) && !static_cast<TComponent*>(Instance)->Name().empty())
    who = static_cast<TComponent*>(Instance)->Name();
  throw EReadError(FmtMsg(consts::SPropertyException, who, path, message));
}

void TReader::readComponentData(TComponent* Instance) {
  if (++depth_ > kMaxDepth) throw EReadError(consts::SInvalidImage);
  Instance->SetState(csLoading | csReading);
  // Noted before its children, so Loaded later runs on a parent ahead of them.
  loaded_.push_back(Instance);
  while (!EndOfList()) readProperty(Instance);
  ReadValue();
  while (!EndOfList()) readChild(Instance);
  ReadValue();
  --depth_;
}

void TReader::readChild(TComponent* Parent) {
  // With Children off, a stream that holds a child is refused, not trimmed.
  if (!options_.Children) throw EReadError(consts::SInvalidImage);
  std::string className = ReadStr();
  std::string name = ReadStr();
  const TClassInfo& info = FindClass(className);
  if (!info.Create) throw EClassNotFound(FmtMsg(consts::SClassNotFound, className));
  TComponent* c = info.Create(root_);
  // Freeing a child that fails frees the children it has loaded as well:
  // everything read since this point goes, and the reader forgets it.
  const size_t loadedBefore = loaded_.size(), fixupsBefore = fixups_.size();
  try {
    c->SetState(csLoading | csReading);
    // Named before its properties are read, so that propertyErrorFor can report the component by
    // name.
    c->SetName(name);
    c->SetParentComponent(Parent);
    readComponentData(c);
  } catch (...) {
    // The root's handler clears states on what is left in loaded_, so a freed child must not stay
    // there.
    loaded_.erase(loaded_.begin() + ptrdiff_t(loadedBefore), loaded_.end());
    fixups_.erase(fixups_.begin() + ptrdiff_t(fixupsBefore), fixups_.end());
    c->Free();
    throw;
  }
}

void TReader::ReadRootComponent(TComponent* Root, bool ApplyName) {
  root_ = Root;
  char sig[4];
  ReadBuffer(sig, 4);
  if (std::memcmp(sig, "TPF0", 4) != 0) throw EReadError(consts::SInvalidImage);
  try {
    ReadStr();  // class name: the instance decides
    std::string name = ReadStr();
    if (ApplyName && !name.empty() && Root->Name().empty()) Root->SetName(UniqueName(Root, name));
    readComponentData(Root);
    // The whole tree exists now. A name that is not found, or that belongs to a component of the
    // wrong class, sets the reference to null.
    for (const Fixup& f : fixups_) {
      TComponent* c = Root->FindComponent(f.Name);
      const TClassInfo* want = f.Prop->Type->ClassType ? &f.Prop->Type->ClassType() : nullptr;
      if (c && want && !c->InheritsFrom(*want)) c = nullptr;
      if (f.Prop->SetObj) f.Prop->SetObj(f.Instance, c);
    }
    fixups_.clear();
    // csReading goes from the whole tree before the first Loaded runs, so no Loaded finds a
    // neighbour still marked as being read.
    for (TComponent* c : loaded_) c->ClearState(csReading);
    std::vector<TComponent*> done;
    // Emptied first, so if a Loaded throws, the handler below has none of these components to
    // touch.
    done.swap(loaded_);
    for (TComponent* c : done) c->Loaded();
  } catch (...) {
    for (TComponent* c : loaded_) c->ClearState(csReading | csLoading);
    loaded_.clear();
    fixups_.clear();
    throw;
  }
}

std::string UniqueName(TComponent* Component, const std::string& Name) {
  TComponent* owner = Component->Owner();
  // The component's own name does not count as taken, and without an owner no name does.
  auto taken = [&](const std::string& n) {
    TComponent* other = owner ? owner->FindComponent(n) : nullptr;
    return other && other != Component;
  };
  if (!taken(Name)) return Name;
  // If Button1 and Button1_1 are taken, the result is Button1_2.
  for (int i = 1;; ++i) {
    std::string n = Name + "_" + std::to_string(i);
    if (!taken(n)) return n;
  }
}

// ---------------------------------------------------------------------------

void WriteComponentStream(TStream* Stream, TComponent* Component) {
  TWriter w(Stream);
  w.WriteRootComponent(Component);
  w.FlushBuffer();
}

void ReadComponentStream(TStream* Stream, TComponent* Instance, TReadOptions Options) {
  TReader r(Stream, Options);
  r.ReadRootComponent(Instance);
}
