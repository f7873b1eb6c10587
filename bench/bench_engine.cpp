// Reads a report file of 10,000 objects and runs it to stored pages, through
// the report component as a form would:
//
//   cmake --build build --target bench_engine && build/bench/bench_engine [OBJECTS] [BANDS]

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Varto.h"
#include "engine/Varto_rp.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point From) {
  return std::chrono::duration<double, std::milli>(Clock::now() - From).count();
}

void WriteWord(TStream* S, int V) {
  const uint8_t B[2] = {uint8_t(V & 0xFF), uint8_t((V >> 8) & 0xFF)};
  S->WriteBuffer(B, 2);
}

// Bands spread over the surface, the rest labels and data fields between them.
void WriteReport(const std::string& Path, int Objects, int Bands) {
  TComponent Owner(nullptr);
  auto* Def = new TVartoReportForm(&Owner);
  for (int I = 0; I < Objects; ++I) {
    TControl* Obj;
    if (I < Bands) {
      auto* B = new TVartoBand(Def);
      B->VartoOrdBand = Integer(I + 1);
      B->VartoNumBand = Integer(I % 10);
      B->SetTop(Integer((Bands - I) * 30));  // bottom up: the sort has work to do
      Obj = B;
    } else if (I % 2) {
      auto* L = new TxVartoLabel(Def);
      L->SetCaption("Label " + std::to_string(I));
      L->SetBounds(Integer(I % 600), Integer(I % 3000), 120, 21);
      Obj = L;
    } else {
      auto* F = new TVartoEdit(Def);
      F->SetCaption("Field" + std::to_string(I % 50));
      F->VartoDataSourceName = "Source";
      F->VartoFormat = "N//#,##0.00";
      F->SetBounds(Integer(I % 600), Integer(I % 3000), 120, 21);
      Obj = F;
    }
    Obj->SetParent(Def);
    Obj->SetVisible(true);
  }
  TFileStream* S = new TFileStream(Path, fmCreate);
  WriteShortString(S, "Qz_Report");
  SaveComponent(S, Def->PageObject, false);
  WriteShortString(S, "Source");
  WriteWord(S, 110);
  WriteShortString(S, "");
  WriteWord(S, Def->ObjectList->Count());
  for (int I = 0; I < Def->ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TComponent*>(Def->ObjectList->Items(I));
    WriteWord(S, Is<TVartoBand>(Obj) ? 7 : Is<TxVartoLabel>(Obj) ? 1 : 2);
    SaveComponent(S, Obj, false);
  }
  S->Free();
}

}  // namespace

int main(int argc, char** argv) {
  const int Objects = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int Bands = argc > 2 ? std::atoi(argv[2]) : 1000;
  char Tmpl[] = "/tmp/varto-bench-engine-XXXXXX";
  if (!mkdtemp(Tmpl)) return 1;
  setenv("VARTO_WINDIR", Tmpl, 1);
  InstallSystemServices();
  Application->Initialize();
  const std::string Path = std::string(Tmpl) + "/bench.rpt";

  auto T0 = Clock::now();
  WriteReport(Path, Objects, Bands);
  const double WriteMs = Ms(T0);

  // Reading alone, into a host form.
  TComponent Owner(nullptr);
  T0 = Clock::now();
  auto* Host = new TVartoReportForm(&Owner);
  Host->LoadReport(Path);
  const double ReadMs = Ms(T0);
  const int Read = Host->ObjectList ? Host->ObjectList->Count() : 0;
  T0 = Clock::now();
  Host->Free();
  const double FreeMs = Ms(T0);

  // The whole run: read, build, pages, clean-up.
  int Pages = 0;
  PreviewWindowHook = [&](TQuickReport* R, TQRPreview* W) {
    Pages = R->QRPages()->PageCount();
    W->SetModalResult(mrOk);
  };
  auto* Report = new TVartoReport(&Owner);
  Report->SetFilename(Path);
  T0 = Clock::now();
  const int Code = Report->Execute();
  const double RunMs = Ms(T0);

  std::printf("report file: %d objects (%d bands), %lld bytes\n", Read, Bands,
              static_cast<long long>(std::filesystem::file_size(Path)));
  std::printf("write     %8.1f ms\n", WriteMs);
  std::printf("read      %8.1f ms\n", ReadMs);
  std::printf("free      %8.1f ms\n", FreeMs);
  std::printf("run       %8.1f ms  (read, bands, %d stored page(s), clean-up; result %d)\n", RunMs,
              Pages, Code);
  std::filesystem::remove_all(Tmpl);
  return Code == 0 && Read == Objects ? 0 : 1;
}
