// The text form of components, as text exports hold them: the parser either
// refuses a text with its exception or makes a binary component, and binary
// to text to binary then gives back the same bytes. Floating-point values are
// left out of that check: their text takes the regional decimal separator
// and a whole number's text has none, so such a text reads back as another
// kind of value (no report class has such a property).

#include "fuzz/FuzzSupport.h"
#include "platform/classes/Streaming.h"

namespace {
std::string toBinary(const std::string& Text) {
  TMemoryStream in, out;
  in.WriteBuffer(Text.data(), int64_t(Text.size()));
  in.SetPosition(0);
  ComponentTextToStream(&in, &out);
  return out.Bytes();
}

std::string toText(const std::string& Binary) {
  TMemoryStream in, out;
  in.WriteBuffer(Binary.data(), int64_t(Binary.size()));
  in.SetPosition(0);
  ComponentStreamToText(&in, &out);
  if (in.Position() != in.Size()) fuzz::Fail("the converter stopped inside the component");
  return out.Bytes();
}
// Whether a binary component (as the parser wrote it) holds a floating-point value.
class ExtendedFinder {
 public:
  explicit ExtendedFinder(const std::string& B) : b_(B) {}
  bool Found() {
    p_ = 4;
    component();
    return found_;
  }

 private:
  uint8_t byte() { return p_ < b_.size() ? uint8_t(b_[p_++]) : 0; }
  std::string str() {
    size_t n = byte();
    std::string s = b_.substr(std::min(p_, b_.size()), n);
    p_ += n;
    return s;
  }
  void value() {
    switch (byte()) {
      case vaList:
        while (p_ < b_.size() && b_[p_] != vaNull) value();
        ++p_;
        break;
      case vaInt8:
        p_ += 1;
        break;
      case vaInt16:
        p_ += 2;
        break;
      case vaInt32:
        p_ += 4;
        break;
      case vaExtended:
        found_ = true;
        p_ += 10;
        break;
      case vaString:
      case vaIdent:
        str();
        break;
      case vaBinary: {
        uint32_t n = byte();
        n |= uint32_t(byte()) << 8;
        n |= uint32_t(byte()) << 16;
        n |= uint32_t(byte()) << 24;
        p_ += n;
        break;
      }
      case vaSet:
        while (p_ < b_.size() && !str().empty()) {
        }
        break;
      default:
        break;
    }
  }
  void component() {
    str();
    str();
    while (p_ < b_.size() && b_[p_] != 0) {
      str();
      value();
    }
    ++p_;
    while (p_ < b_.size() && b_[p_] != 0) component();
    ++p_;
  }
  const std::string& b_;
  size_t p_ = 0;
  bool found_ = false;
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::string binary;
  try {
    binary = toBinary(std::string(reinterpret_cast<const char*>(Data), Size));
  } catch (const Exception&) {
    return 0;
  }
  if (ExtendedFinder(binary).Found()) return 0;
  // The text's numbers are taken once to the binary form's precision; from
  // then on the two forms carry the same values.
  std::string text, again;
  try {
    text = toText(binary);
    binary = toBinary(text);
    again = toBinary(toText(binary));
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
    fuzz::Fail("a converted component does not convert back");
  }
  if (again != binary) fuzz::Fail("binary to text to binary changed the bytes");
  return 0;
}
