// Builds a three-page report over a table it makes in a temporary folder,
// opens the preview window, saves a screenshot after a moment and closes.
//
//   preview_demo OUTPUT.png [DELAY_MS]

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/db/DBTables.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QRPrev.h"
#include "platform/qrep/QuickRpt.h"
#include "platform/system/System.h"

namespace fs = std::filesystem;

namespace {

// Fills a small SQLite table, lays out a report over it in code and runs the preview, with a hook
// that takes the picture and ends the run. makeTable writes the database file, which the query
// later reaches through the alias in aliases.ini, so folder, environment variable and alias file
// come before the query opens. The helpers put, band and rule build the layout; each gives its new
// component to the form as owner. Preview then calls the hook, whose timer saves the screenshot
// and closes the window, and the exit status travels back through rc.
void makeTable(const std::string& File) {
  {
    // The inner block destroys db and q before removeDatabase runs; Qt warns about a connection
    // that is still in use and leaves its queries unusable.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make");
    db.setDatabaseName(QString::fromStdString(File));
    if (!db.open()) throw std::runtime_error("cannot create " + File);
    QSqlQuery q(db);
    q.exec(
        "CREATE TABLE parts (PartNo INTEGER PRIMARY KEY, Description TEXT, Vendor TEXT, "
        "OnHand INTEGER, ListPrice REAL)");
    static const char* items[] = {"Bearing",  "Bolt",   "Bracket", "Bushing", "Clamp",
                                  "Coupling", "Flange", "Gasket",  "Hinge",   "Nut",
                                  "O-ring",   "Pulley", "Spring",  "Valve",   "Washer"};
    static const char* sizes[] = {"M4", "M5", "M6", "M8", "M10", "M12", "M16", "M20"};
    static const char* vendors[] = {"Acme Supply", "Borealis Parts", "Cobalt & Sons",
                                    "Delta Industrial", "Eastern Hardware"};
    // One transaction around the inserts spares SQLite a separate commit for each row.
    db.transaction();
    q.prepare("INSERT INTO parts VALUES (?, ?, ?, ?, ?)");
    for (int i = 0; i < 118; ++i) {
      q.addBindValue(1000 + i);
      // The item changes with each row and the size after every 15 rows, so no description
      // repeats: row 117 gives items[12] and sizes[7], "Spring M20".
      q.addBindValue(QString("%1 %2").arg(items[i % 15], sizes[(i / 15) % 8]));
      q.addBindValue(vendors[(i * 7) % 5]);
      q.addBindValue((i * 37) % 250);
      // The product is taken modulo 900 before the division, so prices run from 1.25 to at most
      // 91.15; row 17 gives 901 % 900 = 1, hence 1.35.
      q.addBindValue(1.25 + (i * 53 % 900) / 10.0);
      q.exec();
    }
    db.commit();
  }
  QSqlDatabase::removeDatabase("make");
}

// Left and Top count from the band, which is the parent. The height follows from the font size:
// size 18 gives 36.
template <class T>
T* put(TWinControl* Form, TQRBand* Band, int Left, int Top, int Width, int Size = 10,
       bool Bold = false) {
  auto* c = new T(Form);
  c->SetParent(Band);
  c->SetBounds(Integer(Left), Integer(Top), Integer(Width), Integer(Size * 2));
  c->Font()->SetName("DejaVu Sans");
  c->Font()->SetSize(Integer(Size));
  if (Bold) c->Font()->SetStyle(FontStyleBit(fsBold));
  return c;
}

TQRBand* band(TWinControl* Form, TQRBandType Type, int Height) {
  auto* b = new TQRBand(Form);
  b->SetParent(Form);
  b->SetBandType(Type);
  b->SetHeight(Integer(Height));
  return b;
}

// The line runs from 40 to 680, the left edge of the first column to the right edge of the last
// (580 + 100).
TQRShape* rule(TWinControl* Form, TQRBand* Band, int Top) {
  auto* s = new TQRShape(Form);
  s->SetParent(Band);
  s->SetBounds(40, Integer(Top), 640, 2);
  s->Brush()->SetColor(clBlack);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: preview_demo OUTPUT.png [DELAY_MS]\n");
    return 2;
  }
  // Both arguments are read before QApplication is built, because it removes the options it
  // recognises from argv.
  const std::string out = argv[1];
  const int delay = argc > 2 ? std::atoi(argv[2]) : 1500;
  QApplication app(argc, argv);

  // mkdtemp writes the final name over the X's, so this must be a writable array and not a pointer
  // to a literal.
  char tmpl[] = "/tmp/varto-preview-demo-XXXXXX";
  if (!mkdtemp(tmpl)) return 1;
  const fs::path dir = tmpl;
  setenv("VARTO_WINDIR", tmpl, 1);
  // The stream is a temporary, so the file is flushed and closed by the end of this statement.
  std::ofstream(dir / "aliases.ini") << "[PARTS]\nDriver=SQLITE\nPath=parts.db\n";
  int rc = 0;
  try {
    makeTable((dir / "parts.db").string());
    InstallSystemServices();

    auto* form = new TWinControl(nullptr);
    auto* query = new TQuery(form);
    query->SetDatabaseName("PARTS");
    query->SQL()->SetText("SELECT * FROM parts ORDER BY PartNo");
    query->Open();
    auto* source = new TDataSource(form);
    source->SetDataSet(query);

    auto* report = new TQuickReport(form);
    report->SetPaperSize(qrpA4);
    report->SetReportTitle("Parts on hand");
    report->SetDataSource(source);
    report->SetTitleBeforeHeader(true);

    TQRBand* title = band(form, rbTitle, 60);
    auto* t = put<TQRLabel>(form, title, 40, 8, 400, 18, true);
    t->SetCaption("Parts on hand");
    auto* when = put<TQRSysData>(form, title, 480, 20, 200, 9);
    when->SetData(qrsDate);
    when->SetAlignment(taRightJustify);
    when->SetText("Printed ");

    TQRBand* header = band(form, rbPageHeader, 34);
    // The header and detail loops share this table, which keeps each heading over its field.
    struct Col {
      const char* Field;
      const char* Heading;
      int Left, Width;
      TAlignment Align;
    };
    const Col cols[] = {{"PartNo", "Part", 40, 60, taLeftJustify},
                        {"Description", "Description", 110, 210, taLeftJustify},
                        {"Vendor", "Vendor", 330, 170, taLeftJustify},
                        {"OnHand", "On hand", 500, 70, taRightJustify},
                        {"ListPrice", "List price", 580, 100, taRightJustify}};
    for (const Col& c : cols) {
      auto* h = put<TQRLabel>(form, header, c.Left, 8, c.Width, 10, true);
      h->SetAutoSize(false);
      h->SetAlignment(c.Align);
      h->SetCaption(c.Heading);
    }
    rule(form, header, 28);

    TQRBand* detail = band(form, rbDetail, 20);
    for (const Col& c : cols) {
      auto* f = put<TQRDBText>(form, detail, c.Left, 2, c.Width);
      f->SetAutoSize(false);
      f->SetAlignment(c.Align);
      f->SetDataSource(source);
      f->SetDataField(c.Field);
    }

    TQRBand* summary = band(form, rbSummary, 40);
    rule(form, summary, 4);
    auto* total = put<TQRLabel>(form, summary, 40, 12, 200, 10, true);
    total->SetCaption("Total on hand");
    // Same left edge and width as the OnHand column, so the total ends at 570 under its figures.
    auto* sum = put<TQRDBCalc>(form, summary, 500, 12, 70, 10, true);
    sum->SetAutoSize(false);
    sum->SetAlignment(taRightJustify);
    sum->SetDataSource(source);
    sum->SetDataField("OnHand");
    sum->SetOperation(qrcSUM);

    TQRBand* footer = band(form, rbPageFooter, 30);
    auto* page = put<TQRSysData>(form, footer, 480, 8, 200, 9);
    page->SetData(qrsPageNumber);
    page->SetAlignment(taRightJustify);
    page->SetText("Page ");

    report->SetShowProgress(false);
    PreviewWindowHook = [&](TQuickReport* r, TQRPreview* w) {
      std::printf("%d pages\n", r->QRPages()->PageCount());
      // w is copied because it is a parameter of the outer lambda, which has returned by the time
      // the timer fires; delay, out and rc live in main and can be captured by reference.
      QTimer::singleShot(delay, [&, w] {
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        if (!shot.save(QString::fromStdString(out))) rc = 1;
        w->Close();
      });
    };
    report->Preview();
    // The hook refers to locals of main, so it is cleared once the preview is over.
    PreviewWindowHook = nullptr;
    form->Free();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "preview_demo: %s\n", e.what());
    rc = 1;
  }
  fs::remove_all(dir);
  return rc;
}
