// Reads a report file of 10,000 objects and runs it to stored pages, through
// the report component as a form would:
//
//   cmake --build build --target bench_engine && build/bench/bench_engine [OBJECTS] [BANDS]
//
// With "orders" it runs the grouped-orders report over the million items of
// the large demo database instead, to stored pages and then to PDF, and prints
// records per second and peak memory (run under QT_QPA_PLATFORM=offscreen):
//
//   build/bench/bench_engine orders [WINDIR]
//
// WINDIR keeps the demo databases between runs; a new temporary folder when left out.

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Varto.h"
#include "engine/Varto_rp.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"
#include "samples/ReportWriter.h"

namespace {

using namespace reportwriter;

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point From) {
  return std::chrono::duration<double, std::milli>(Clock::now() - From).count();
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
  Def->MainSourceName = "Source";
  SaveReport(Def, Path);
}

// The large-report benchmark.

// What make_demo.py --large puts in the items table: 250,000 orders of 4 items.
constexpr long long LargeItems = 250000LL * 4;

long PeakKb() {
  rusage U{};
  getrusage(RUSAGE_SELF, &U);
  return U.ru_maxrss;
}

// The items of each order under the order number, with the order's quantity
// and line count below them.
void WriteOrderItems(const std::string& Path) {
  TComponent Owner(nullptr);
  TLayout L(&Owner);
  L.Def->PageObject->SetReportTitle("Order items");
  L.Def->PageObject->SetPaperSize(qrpA4);
  L.Def->PageObject->SetShowProgress(false);
  L.Def->MainSourceName = "ItemSource";
  L.Def->DefaultFormat = "N//#,##0.00";
  L.Query("Items",
          {"SELECT i.OrderNo, i.ItemNo, p.Name, i.Qty, p.Price",
           "FROM items i JOIN products p ON p.ProdNo = i.ProdNo", "ORDER BY i.OrderNo, i.ItemNo"},
          "DEMOLARGE");
  L.Source("ItemSource", "Items");

  L.Band(1, 1, 0);  // page header
  L.Label("Order items", 20, 18, 200, true);
  L.Field("#PAGENUMBER", "", 500, 18, 60);
  L.Label("Item", 40, 42, 80, true);
  L.Label("Product", 130, 42, 150, true);
  L.Label("Qty", 290, 42, 60, true);
  L.Label("Price", 360, 42, 100, true);
  auto* Group = L.Band(2, 6, 70);  // group header on the order
  Group->VartoDataSourceName = "ItemSource";
  Group->VartoDataField = "OrderNo";
  L.Label("Order", 20, 87, 60, true);
  L.Field("OrderNo", "ItemSource", 85, 87, 80, "N//0");
  L.Band(3, 3, 110);  // detail
  L.Field("ItemNo", "ItemSource", 40, 127, 80, "N//0");
  L.Field("Name", "ItemSource", 130, 127, 150);
  L.Field("Qty", "ItemSource", 290, 127, 60, "N//0");
  L.Field("Price", "ItemSource", 360, 127, 100, "//");
  auto* Footer = L.Band(4, 8, 150);  // group footer on the order
  Footer->VartoDataSourceName = "ItemSource";
  Footer->VartoDataField = "OrderNo";
  L.Field("#COUNT(ItemNo)", "ItemSource", 40, 167, 80, "%s items")->VartoReset = 4;
  L.Field("#SUM(Qty)", "ItemSource", 290, 167, 60, "N//0")->VartoReset = 4;
  L.Band(5, 4, 190);  // page footer
  L.Label("Page", 20, 207, 40, true);
  L.Field("#PAGENUMBER", "", 65, 207, 60);
  SaveReport(L.Def, Path);
}

int RunOrders(const std::string& GivenDir) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each stage's line as it ends
  std::string Dir = GivenDir;
  if (Dir.empty()) {
    char Tmpl[] = "/tmp/varto-bench-orders-XXXXXX";
    if (!mkdtemp(Tmpl)) return 1;
    Dir = Tmpl;
  }
  Dir = std::filesystem::absolute(Dir).string();
  std::filesystem::create_directories(Dir);
  const std::string Script =
      (std::filesystem::path(__FILE__).parent_path().parent_path() / "samples" / "make_demo.py")
          .string();
  auto T0 = Clock::now();
  // Builds demo-large.db only when it is not there yet.
  const std::string Make = "python3 '" + Script + "' --large --windir '" + Dir + "'";
  if (std::system(Make.c_str()) != 0) {
    std::fprintf(stderr, "bench_engine: %s failed\n", Make.c_str());
    return 1;
  }
  const double MakeMs = Ms(T0);
  const std::string Pdf = Dir + "/out.pdf";
  {
    std::FILE* Ini = std::fopen((Dir + "/win.ini").c_str(), "w");
    if (!Ini) return 1;
    std::fprintf(Ini, "[windows]\ndevice=PDF,pdf,%s\n", Pdf.c_str());
    std::fclose(Ini);
  }
  setenv("VARTO_WINDIR", Dir.c_str(), 1);
  InstallSystemServices();
  Application->Initialize();
  const std::string Path = Dir + "/order-items.rpt";
  WriteOrderItems(Path);
  std::printf("demo database ready in %.1f ms; peak memory %ld KB\n", MakeMs, PeakKb());

  TComponent Owner(nullptr);
  int Pages = 0;
  PreviewWindowHook = [&](TQuickReport* R, TQRPreview* W) {
    Pages = R->QRPages()->PageCount();
    W->SetModalResult(mrOk);
  };
  auto* Report = new TVartoReport(&Owner);
  Report->SetFilename(Path);
  Report->SetPreview(true);
  T0 = Clock::now();
  int Code = Report->Execute();
  double Sec = Ms(T0) / 1000;
  std::printf(
      "stored pages: %lld items, %d page(s) in %.2f s, %.0f records/s; peak memory %ld KB\n",
      LargeItems, Pages, Sec, LargeItems / Sec, PeakKb());
  if (Code != 0 || Pages == 0) {
    std::fprintf(stderr, "bench_engine: the preview run gave %d, %d page(s)\n", Code, Pages);
    return 1;
  }

  std::filesystem::remove(Pdf);
  Report->SetPreview(false);
  T0 = Clock::now();
  Code = Report->Execute();
  Sec = Ms(T0) / 1000;
  const long long PdfBytes =
      std::filesystem::exists(Pdf) ? static_cast<long long>(std::filesystem::file_size(Pdf)) : -1;
  std::printf("PDF: %lld items in %.2f s, %.0f records/s, %lld bytes; peak memory %ld KB\n",
              LargeItems, Sec, LargeItems / Sec, PdfBytes, PeakKb());
  if (GivenDir.empty()) std::filesystem::remove_all(Dir);
  return Code == 0 && PdfBytes > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "orders") return RunOrders(argc > 2 ? argv[2] : "");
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
