// The text form of components, as text exports hold them: the parser either
// refuses a text with its exception or makes a binary component, and binary
// to text to binary then gives back the same bytes.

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
