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
//
// With "list" it runs a list of the first RECORDS items (five fields a line,
// a page header, a footer with the page number) into a PDF, as
// varto-run --print does (the PDF stays in WINDIR as list.pdf), then once
// more to stored pages alone:
//
//   build/bench/bench_engine list [RECORDS] [WINDIR]
//
// "labels" reads a report of COUNT labels and frees it; "memo" runs a report
// whose one memo holds LINES lines, and then one word of WORD letters, to
// stored pages:
//
//   build/bench/bench_engine labels [COUNT]
//   build/bench/bench_engine memo [LINES] [WORD]
//
// "resets" runs a report of COUNT bands and COUNT counts reset by the last of
// them to stored pages (a file holds up to 32,767 objects):
//
//   build/bench/bench_engine resets [COUNT]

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

// A folder holding the large demo database and a win.ini whose default
// printer is a PDF file in it; the services read it from then on.
std::string PrepareDemo(const std::string& GivenDir, const std::string& Pdf) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each stage's line as it ends
  std::string Dir = GivenDir;
  if (Dir.empty()) {
    char Tmpl[] = "/tmp/varto-bench-orders-XXXXXX";
    if (!mkdtemp(Tmpl)) return {};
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
    return {};
  }
  const double MakeMs = Ms(T0);
  {
    std::FILE* Ini = std::fopen((Dir + "/win.ini").c_str(), "w");
    if (!Ini) return {};
    std::fprintf(Ini, "[windows]\ndevice=PDF,pdf,%s/%s\n", Dir.c_str(), Pdf.c_str());
    std::fclose(Ini);
  }
  setenv("VARTO_WINDIR", Dir.c_str(), 1);
  InstallSystemServices();
  Application->Initialize();
  std::printf("demo database ready in %.1f ms; peak memory %ld KB\n", MakeMs, PeakKb());
  return Dir;
}

// Reads the report file into a host form and frees it; the objects read.
int ReadAndFree(const std::string& Path, double& ReadMs, double& FreeMs) {
  TComponent Owner(nullptr);
  auto T0 = Clock::now();
  auto* Host = new TVartoReportForm(&Owner);
  Host->LoadReport(Path);
  ReadMs = Ms(T0);
  const int Read = Host->ObjectList ? Host->ObjectList->Count() : 0;
  T0 = Clock::now();
  Host->Free();
  FreeMs = Ms(T0);
  return Read;
}

// A report of the file at Path whose preview only counts its pages into Pages.
TVartoReport* CountingReport(TComponent* Owner, const std::string& Path, int& Pages) {
  PreviewWindowHook = [&Pages](TQuickReport* R, TQRPreview* W) {
    Pages = R->QRPages()->PageCount();
    W->SetModalResult(mrOk);
  };
  auto* Report = new TVartoReport(Owner);
  Report->SetFilename(Path);
  return Report;
}

// Runs the report file at Path to stored pages: the time it took in
// milliseconds, its page count in Pages, its result in Code.
double TimeStoredPages(const std::string& Path, int& Pages, int& Code) {
  TComponent Owner(nullptr);
  auto* Report = CountingReport(&Owner, Path, Pages);
  Report->SetPreview(true);
  const auto T0 = Clock::now();
  Code = Report->Execute();
  return Ms(T0);
}

long long FileBytes(const std::string& Path) {
  return std::filesystem::exists(Path) ? static_cast<long long>(std::filesystem::file_size(Path))
                                       : -1;
}

int RunOrders(const std::string& GivenDir) {
  const std::string Dir = PrepareDemo(GivenDir, "out.pdf");
  if (Dir.empty()) return 1;
  const std::string Pdf = Dir + "/out.pdf";
  const std::string Path = Dir + "/order-items.rpt";
  WriteOrderItems(Path);

  TComponent Owner(nullptr);
  int Pages = 0;
  auto* Report = CountingReport(&Owner, Path, Pages);
  Report->SetPreview(true);
  auto T0 = Clock::now();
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
  const long long PdfBytes = FileBytes(Pdf);
  std::printf("PDF: %lld items in %.2f s, %.0f records/s, %lld bytes; peak memory %ld KB\n",
              LargeItems, Sec, LargeItems / Sec, PdfBytes, PeakKb());
  if (GivenDir.empty()) std::filesystem::remove_all(Dir);
  return Code == 0 && PdfBytes > 0 ? 0 : 1;
}

// Five fields a line under a page header, the page number in the footer.
void WriteList(const std::string& Path, long Records) {
  TComponent Owner(nullptr);
  TLayout L(&Owner);
  L.Def->PageObject->SetReportTitle("Item list");
  L.Def->PageObject->SetPaperSize(qrpA4);
  L.Def->PageObject->SetShowProgress(false);
  L.Def->MainSourceName = "ItemSource";
  L.Query("Items",
          {"SELECT i.OrderNo, i.ItemNo, p.Name, i.Qty, p.Price",
           "FROM items i JOIN products p ON p.ProdNo = i.ProdNo",
           "ORDER BY i.OrderNo, i.ItemNo LIMIT " + std::to_string(Records)},
          "DEMOLARGE");
  L.Source("ItemSource", "Items");
  L.Band(1, 1, 0);  // page header
  L.Label("Order", 20, 18, 80, true);
  L.Label("Item", 110, 18, 60, true);
  L.Label("Product", 180, 18, 200, true);
  L.Label("Qty", 390, 18, 60, true);
  L.Label("Price", 460, 18, 100, true);
  L.Band(2, 3, 45);  // detail
  L.Field("OrderNo", "ItemSource", 20, 62, 80, "N//0");
  L.Field("ItemNo", "ItemSource", 110, 62, 60, "N//0");
  L.Field("Name", "ItemSource", 180, 62, 200);
  L.Field("Qty", "ItemSource", 390, 62, 60, "N//0");
  L.Field("Price", "ItemSource", 460, 62, 100, "N//#,##0.00");
  L.Band(3, 4, 85);  // page footer
  L.Label("Page", 250, 102, 40);
  L.Field("#PAGENUMBER", "", 295, 102, 60);
  SaveReport(L.Def, Path);
}

int RunList(long Records, const std::string& GivenDir) {
  const std::string Dir = PrepareDemo(GivenDir, "list.pdf");
  if (Dir.empty()) return 1;
  const std::string Pdf = Dir + "/list.pdf";
  const std::string Path = Dir + "/list.rpt";
  WriteList(Path, Records);
  std::filesystem::remove(Pdf);
  TComponent Owner(nullptr);
  auto* Report = new TVartoReport(&Owner);
  Report->SetFilename(Path);
  Report->SetPreview(false);
  const auto T0 = Clock::now();
  const int Code = Report->Execute();
  const double Sec = Ms(T0) / 1000;
  const long long PdfBytes = FileBytes(Pdf);
  std::printf(
      "list into PDF: %ld records in %.2f s, %.0f records/s, %lld bytes; peak memory %ld KB\n",
      Records, Sec, Records / Sec, PdfBytes, PeakKb());

  // The same run once more to stored pages alone, after the PDF so that the
  // line above keeps its own peak.
  int Pages = 0, PagesCode = 0;
  const double PagesSec = TimeStoredPages(Path, Pages, PagesCode) / 1000;
  std::printf("list stored pages: %ld records, %d page(s) in %.2f s, %.0f records/s\n", Records,
              Pages, PagesSec, Records / PagesSec);
  if (GivenDir.empty()) std::filesystem::remove_all(Dir);
  return Code == 0 && PdfBytes > 0 && PagesCode == 0 && Pages > 0 ? 0 : 1;
}

// A fresh temporary Windows directory for the runs that need no data.
std::string PrepareEmpty() {
  char Tmpl[] = "/tmp/varto-bench-engine-XXXXXX";
  if (!mkdtemp(Tmpl)) return {};
  setenv("VARTO_WINDIR", Tmpl, 1);
  InstallSystemServices();
  Application->Initialize();
  return Tmpl;
}

int RunLabels(int Count) {
  const std::string Dir = PrepareEmpty();
  if (Dir.empty()) return 1;
  const std::string Path = Dir + "/labels.rpt";
  {
    TComponent Owner(nullptr);
    TLayout L(&Owner);
    L.Band(1, 3, 0);
    for (int I = 0; I < Count; ++I)
      L.Label("Label " + std::to_string(I), I % 600, 20 + I % 3000, 100);
    SaveReport(L.Def, Path);
  }
  double ReadMs = 0, FreeMs = 0;
  const int Read = ReadAndFree(Path, ReadMs, FreeMs);
  std::printf("%d objects: read %.1f ms, free %.1f ms\n", Read, ReadMs, FreeMs);
  std::filesystem::remove_all(Dir);
  return Read == Count + 1 ? 0 : 1;
}

int RunMemo(int Lines, int Word) {
  const std::string Dir = PrepareEmpty();
  if (Dir.empty()) return 1;
  const std::string Path = Dir + "/memo.rpt";
  {
    TComponent Owner(nullptr);
    TLayout L(&Owner);
    L.Def->PageObject->SetShowProgress(false);
    L.Band(1, 3, 0);
    auto* M = L.Place<TxVartoMemo>(20, 20, 300, 40);
    for (int I = 0; I < Lines; ++I)
      M->Lines()->Add("Line " + std::to_string(I) + " of a memo that wraps over its width");
    if (Word > 0) M->Lines()->Add(std::string(size_t(Word), 'W'));
    SaveReport(L.Def, Path);
  }
  int Pages = 0, Code = 0;
  const double RunMs = TimeStoredPages(Path, Pages, Code);
  std::printf("memo of %d lines and a word of %d letters: %d page(s) in %.1f ms\n", Lines, Word,
              Pages, RunMs);
  std::filesystem::remove_all(Dir);
  return Code == 0 ? 0 : 1;
}

// COUNT bands, all but the last switched off, and as many counts in the last
// one, each reset by that band, to stored pages.
int RunResets(int Count) {
  const std::string Dir = PrepareEmpty();
  if (Dir.empty()) return 1;
  const std::string Path = Dir + "/resets.rpt";
  {
    TComponent Owner(nullptr);
    TLayout L(&Owner);
    L.Def->PageObject->SetShowProgress(false);
    for (int I = 1; I <= Count; ++I) L.Band(Integer(I), 0, 0)->VartoEnabled = I == Count;
    for (int I = 0; I < Count; ++I)
      L.Field("#COUNT(Item)", "", Integer(I % 600), Integer(20 + I % 3000), 60)->VartoReset =
          Integer(Count);
    SaveReport(L.Def, Path);
  }
  int Pages = 0, Code = 0;
  const double RunMs = TimeStoredPages(Path, Pages, Code);
  std::printf("%d bands and %d reset counts: %d page(s) in %.1f ms\n", Count, Count, Pages, RunMs);
  std::filesystem::remove_all(Dir);
  return Code == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string Mode = argc > 1 ? argv[1] : "";
  if (Mode == "orders") return RunOrders(argc > 2 ? argv[2] : "");
  if (Mode == "list")
    return RunList(argc > 2 ? std::atol(argv[2]) : 100000, argc > 3 ? argv[3] : "");
  if (Mode == "labels") return RunLabels(argc > 2 ? std::atoi(argv[2]) : 32766);
  if (Mode == "resets") return RunResets(argc > 2 ? std::atoi(argv[2]) : 16383);
  if (Mode == "memo")
    return RunMemo(argc > 2 ? std::atoi(argv[2]) : 20000, argc > 3 ? std::atoi(argv[3]) : 0);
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

  double ReadMs = 0, FreeMs = 0;
  const int Read = ReadAndFree(Path, ReadMs, FreeMs);
  TComponent Owner(nullptr);

  // The whole run: read, build, pages, clean-up.
  int Pages = 0;
  auto* Report = CountingReport(&Owner, Path, Pages);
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
