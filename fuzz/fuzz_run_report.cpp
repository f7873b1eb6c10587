// Report files run on the demo database through the report component, as
// varto-run runs them: the input's first lines are the range start values,
// the range end values, a query parameter line and the answer given at every
// prompt; the rest is the report file. A run ends normally or with an
// exception, and frees everything it built.

#include "engine/Varto.h"
#include "engine/Varto_qr.h"
#include "engine/Varto_rp.h"
#include "fuzz/FuzzSupport.h"
#include "platform/forms/Forms.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Init(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  std::vector<std::string> in = fuzz::SplitLines(Data, Size, 4);
  const std::string path = fuzz::WriteScratchFile("run.rpt", Data, Size);
  fuzz::THeadless headless(in[3]);
  auto* holder = new TForm(Application);
  auto* report = new TVartoReport(holder);
  report->SetFilename(path);
  report->SetPreview(true);
  report->SetRangeStart(in[0]);
  report->SetRangeEnd(in[1]);
  if (!in[2].empty()) report->SQLparameters()->Add(in[2]);
  try {
    report->Execute();
  } catch (const Exception&) {
  }
  if (report->ComponentCount() != 0 || ReportQR) fuzz::Fail("a run left its forms");
  holder->Free();
  return 0;
}
