// Builds a list report of 100,000 records (five fields a line, a page header
// and a footer with the page number) into stored pages, then renders them into
// a PDF, and prints records per second for each stage and the peak memory.
//   cmake --build build --target bench_qrep && build/bench/bench_qrep [records [kept.pdf [way]]]
// The way is "cairo" (the printer's), "qt" (the toolkit's PDF writer) or
// "both", which renders the same pages each way; each way runs in a process
// of its own, so that each peak is its own. With "both", kept.pdf names the
// cairo file and the Qt one gets "-qt" before its extension.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/db/DBTables.h"
#include "platform/printers/PdfDocument.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QRRender.h"
#include "platform/system/System.h"

namespace {

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long peakMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024;
}

void makeDatabase(const std::string& file, int records) {
  {
    QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "bench-setup");
    c.setDatabaseName(QString::fromStdString(file));
    c.open();
    QSqlQuery q(c);
    q.exec(
        "CREATE TABLE lines (No INTEGER PRIMARY KEY, Name VARCHAR(30), City VARCHAR(20), "
        "Qty INTEGER, Price FLOAT)");
    c.transaction();
    q.prepare("INSERT INTO lines VALUES (?, ?, ?, ?, ?)");
    static const char* cities[] = {"Bergen", "Lyon", "Sevilla", "Cairns", "Bristol"};
    for (int i = 1; i <= records; ++i) {
      q.addBindValue(i);
      q.addBindValue(QString("Customer %1").arg(i * 7919 % 100000));
      q.addBindValue(cities[i % 5]);
      q.addBindValue(i % 97);
      q.addBindValue((i % 1000) / 8.0);
      q.exec();
    }
    c.commit();
  }
  QSqlDatabase::removeDatabase("bench-setup");
}

void renderQt(const TQRPages& pages, const std::string& pdf) {
  QPdfWriter writer(QString::fromStdString(pdf));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  writer.setResolution(300);
  QPainter painter(&writer);
  for (int i = 0; i < pages.PageCount(); ++i) {
    if (i > 0) writer.newPage();
    RenderPage(&painter, pages, i, 300);
  }
}

void renderCairo(const TQRPages& pages, const std::string& pdf) {
  int fd = ::open(pdf.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  const QSize a4 = QPageSize(QPageSize::A4).sizePoints();
  TPdfDocument doc(fd, a4.width(), a4.height(), "Bench list");
  RenderSheets(&doc, pages, [&doc] { doc.NewPage(); });
  if (!doc.Finish()) std::fprintf(stderr, "bench_qrep: %s not written\n", pdf.c_str());
  ::close(fd);
}

// Renders the pages one way in a process of its own and prints its line:
// the time, the file's size, the process's processor time and peak memory.
void render(const TQRPages& pages, int records, const std::string& way, const std::string& pdf) {
  std::fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    auto t0 = std::chrono::steady_clock::now();
    if (way == "qt")
      renderQt(pages, pdf);
    else
      renderCairo(pages, pdf);
    double took = seconds(t0);
    std::printf("%-6s %7d records %5d pages %8.1f MB %7.3f s %10.0f records/s", way.c_str(),
                records, pages.PageCount(), std::filesystem::file_size(pdf) / 1048576.0, took,
                records / took);
    std::fflush(stdout);
    _exit(0);
  }
  int status = 0;
  rusage u{};
  wait4(child, &status, 0, &u);
  std::printf(" cpu %.3f s  peak %ld MB\n",
              double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                  double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
              u.ru_maxrss / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  int records = argc > 1 ? std::atoi(argv[1]) : 100000;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);

  char tmpl[] = "/tmp/varto-bench-qrep-XXXXXX";
  std::string dir = mkdtemp(tmpl);
  setenv("VARTO_WINDIR", dir.c_str(), 1);
  InstallSystemServices();
  std::ofstream(dir + "/aliases.ini") << "[BENCH]\nDriver=SQLITE\nPath=bench.db\n";
  makeDatabase(dir + "/bench.db", records);

  auto* form = new TWinControl(nullptr);
  auto* query = new TQuery(form);
  query->SetDatabaseName("BENCH");
  query->SQL()->SetText("SELECT No, Name, City, Qty, Price FROM lines ORDER BY No");
  query->Open();
  auto* source = new TDataSource(form);
  source->SetDataSet(query);
  auto* report = new TQuickReport(form);
  report->SetPaperSize(qrpA4);
  report->SetDataSource(source);

  auto band = [&](TQRBandType type, int height) {
    auto* b = new TQRBand(form);
    b->SetParent(form);
    b->SetBandType(type);
    b->SetHeight(Integer(height));
    b->Font()->SetName("Arial");
    b->Font()->SetSize(9);
    return b;
  };
  auto place = [&](TQRCustomLabel* l, TQRBand* b, int left, int width) {
    l->SetParent(b);
    l->SetAutoSize(false);
    l->SetBounds(Integer(left), 2, Integer(width), 16);
  };
  TQRBand* header = band(rbPageHeader, 30);
  const char* titles[] = {"No", "Name", "City", "Qty", "Price"};
  const char* fields[] = {"No", "Name", "City", "Qty", "Price"};
  const int lefts[] = {10, 90, 300, 450, 560};
  for (int i = 0; i < 5; ++i) {
    auto* l = new TQRLabel(form);
    place(l, header, lefts[i], 100);
    l->SetCaption(titles[i]);
  }
  header->Frame()->SetDrawBottom(true);
  TQRBand* detail = band(rbDetail, 18);
  for (int i = 0; i < 5; ++i) {
    auto* t = new TQRDBText(form);
    place(t, detail, lefts[i], i == 1 ? 200 : 100);
    t->SetDataField(fields[i]);
    t->SetDataSource(source);
    if (i >= 3) t->SetAlignment(taRightJustify);
  }
  auto* page = new TQRSysData(form);
  place(page, band(rbPageFooter, 30), 300, 150);
  page->SetData(qrsPageNumber);
  page->SetText("Page ");
  page->SetAlignment(taCenter);

  auto t0 = std::chrono::steady_clock::now();
  report->Prepare();
  double build = seconds(t0);
  const TQRPages& pages = *report->QRPages();
  size_t items = 0;
  for (int i = 0; i < pages.PageCount(); ++i) items += pages.Pages(i)->Items().size();
  std::printf("build  %7d records %5d pages %8zu items %7.3f s %10.0f records/s  peak %ld MB\n",
              records, pages.PageCount(), items, build, records / build, peakMB());

  std::string pdf = argc > 2 ? argv[2] : dir + "/bench.pdf";
  const std::string way = argc > 3 ? argv[3] : "cairo";
  if (way == "both") {
    std::string qt = pdf;
    qt.insert(qt.size() - (qt.size() > 4 && qt.ends_with(".pdf") ? 4 : 0), "-qt");
    render(pages, records, "cairo", pdf);
    render(pages, records, "qt", qt);
  } else {
    render(pages, records, way, pdf);
  }

  form->Free();
  std::filesystem::remove_all(dir);
  return 0;
}
