// Whole report files read by the engine's reader: a file is read or refused
// with the reader's exception (or its warning), and the host form that read
// it frees everything.

#include "engine/Varto_rp.h"
#include "fuzz/FuzzSupport.h"
#include "platform/forms/Forms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string path = fuzz::WriteScratchFile("input.rpt", Data, Size);
  fuzz::THeadless headless;
  auto* host = new TVartoReportForm(Application);
  try {
    host->LoadReport(path);
  } catch (const Exception&) {
  }
  host->Free();
  return 0;
}
