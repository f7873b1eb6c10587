// The binary component stream read into every class of a report file, as the
// report-file reader reads it: the input's first byte chooses the class. A
// stream is refused with the reader's exception or read; what was read is
// written, and reading that back gives an object that writes the same bytes.

#include "engine/Varto_un.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReportObjects.h"
#include "platform/classes/Streaming.h"
#include "platform/forms/Forms.h"

namespace {
TVartoReportForm* host;

std::string saved(TComponent* Obj) {
  TMemoryStream m;
  SaveComponent(&m, Obj, false);
  return m.Bytes();
}

std::string asText(const std::string& Binary) {
  TMemoryStream in, out;
  in.WriteBuffer(Binary.data(), int64_t(Binary.size()));
  in.SetPosition(0);
  ComponentStreamToText(&in, &out);
  return out.Bytes();
}

// Reads a stream into a new object of class Code as the report-file reader does.
TComponent* read(int Code, TStream* Stream) {
  TComponent* obj = fuzz::NewReportObject(Code, host);
  auto* control = Code ? static_cast<TControl*>(obj) : nullptr;
  try {
    if (control && !fuzz::ParentAfterReading(Code)) control->SetParent(host);
    LoadComponent(Stream, obj, false);
    if (control && fuzz::ParentAfterReading(Code)) control->SetParent(host);
    if (control) control->SetVisible(true);
  } catch (...) {
    obj->Free();
    throw;
  }
  return obj;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  host = new TVartoReportForm(Application);
  return 0;
}

// What an object written from the stream reads back as and writes again.
std::string rewritten(int Code, const std::string& Bytes) {
  TMemoryStream in;
  in.WriteBuffer(Bytes.data(), int64_t(Bytes.size()));
  in.SetPosition(0);
  TComponent* copy = nullptr;
  try {
    copy = read(Code, &in);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n%s\n", e.Message().c_str(), asText(Bytes).c_str());
    fuzz::Fail("a written object does not read back");
  }
  if (in.Position() != in.Size()) fuzz::Fail("the reader stopped inside the object");
  std::string again = saved(copy);
  copy->Free();
  return again;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 1) return 0;
  const int code = Data[0] % fuzz::ReportClassCount;
  fuzz::THeadless headless;
  TMemoryStream in;
  in.WriteBuffer(Data + 1, int64_t(Size - 1));
  in.SetPosition(0);
  TComponent* obj;
  try {
    obj = read(code, &in);
  } catch (const Exception&) {
    return 0;
  }
  // An empty text in the stream may clear a value that a written object does
  // not store (it keeps its default on reading): the first writing settles
  // that, and from then on writing and reading keep every value.
  const std::string first = rewritten(code, saved(obj));
  obj->Free();
  const std::string second = rewritten(code, first);
  if (second != first) {
    std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", asText(first).c_str(),
                 asText(second).c_str());
    fuzz::Fail("an object read back writes other bytes");
  }
  return 0;
}
