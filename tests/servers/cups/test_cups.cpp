// Printing a report's stored pages through the queues of a running CUPS
// scheduler, which ctest starts for these tests (scripts/cups-server).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/printers/PrintDialog.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QuickRpt.h"
#include "tests/platform/printers/PrinterFixture.h"
#include "tests/support/RecordsReport.h"

namespace fs = std::filesystem;

namespace {

// The scheduler's folder; empty, and the tests fail saying why, without one.
// Its socket is the server of every CUPS client in this process, the
// toolkit's among them, from before the first printer is listed.
std::string Folder() {
  static const std::string dir = [] {
    const char* d = std::getenv("VARTO_CUPS_DIR");
    std::string socket = std::string(d ? d : "") + "/cups.sock";
    if (!d || !fs::exists(socket)) return std::string();
    setenv("CUPS_SERVER", socket.c_str(), 1);
    return std::string(d);
  }();
  return dir;
}

class CupsEnv : public testing::Environment {
 public:
  void SetUp() override { Folder(); }
};
testing::Environment* const env = testing::AddGlobalTestEnvironment(new CupsEnv);

// The records report, three records, printed on the program's printer with a
// CUPS queue chosen.
class CupsTest : public PrinterTest, protected RecordsReport {
 protected:
  void SetUp() override {
    cups_ = Folder();
    ASSERT_NE(cups_, "") << "no CUPS scheduler for these tests: ctest starts one before them "
                            "(the cups_server_start test, scripts/cups-server); run them "
                            "through ctest";
    PrinterTest::SetUp();
    WriteDevice("");  // no PDF port: the system's queues only
    Printer()->Refresh();
    Printer()->SetCopies(1);
    Printer()->SetFileName("");
    LayOutRecordsReport();
  }
  void TearDown() override {
    PrintDialogHook = nullptr;
    if (form) form->Free();
    Printer()->SetCopies(1);
    Printer()->SetOrientation(poPortrait);
    if (!cups_.empty()) PrinterTest::TearDown();
    Printer()->Refresh();
  }

  int indexOf(const std::string& queue) {
    return Printer()->Printers()->IndexOf(queue + " on CUPS");
  }
  std::string output(const std::string& queue) const { return cups_ + "/out/" + queue + ".pdf"; }
  static std::string jobs(const std::string& queue, const char* which) {
    return Run("lpstat -W " + std::string(which) + " -o " + queue + " 2>&1");
  }
  // Waits until the queue has printed everything it was given.
  static bool drained(const std::string& queue) {
    for (int i = 0; i < 300; ++i) {
      if (jobs(queue, "not-completed").empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // Whether the first word of the first sheet is set along the sheet's height.
  static bool textRunsDown(const std::string& file) {
    std::string box = Run("pdftotext -bbox -f 1 -l 1 '" + file + "' - 2>/dev/null");
    // The numbers have a decimal point whatever the locale.
    auto number = [&](const char* name) {
      double v = 0;
      size_t at = box.find(std::string(name) + "=\"");
      if (at != std::string::npos) {
        const char* p = box.c_str() + at + std::strlen(name) + 2;
        std::from_chars(p, box.c_str() + box.size(), v);
      }
      return v;
    };
    return number("yMax") - number("yMin") > number("xMax") - number("xMin");
  }

  std::string cups_;
};

TEST_F(CupsTest, QueuesAreListedAndChosenInThePrintDialog) {
  ASSERT_GE(indexOf("VartoPDF"), 0) << Printer()->Printers()->Text();
  ASSERT_GE(indexOf("VartoAbort"), 0);
  // The scheduler's default is the default printer when win.ini names none.
  EXPECT_EQ(Printer()->PrinterIndex(), indexOf("VartoPDF"));
  EXPECT_GT(Printer()->PageWidth(), 0);
  QString listed;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    auto* printers = w->findChild<QComboBox*>("printer");
    for (int i = 0; i < printers->count(); ++i) listed += printers->itemText(i) + u'|';
    printers->setCurrentIndex(printers->findText("VartoAbort on CUPS"));
    w->findChild<QSpinBox*>("copies")->setValue(2);
    w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  TPrintDialog dialog(nullptr);
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(listed.contains("VartoPDF on CUPS|")) << listed.toStdString();
  EXPECT_TRUE(listed.contains("VartoAbort on CUPS|")) << listed.toStdString();
  EXPECT_EQ(Printer()->PrinterIndex(), indexOf("VartoAbort"));
  EXPECT_EQ(Printer()->Copies(), 2);
}

TEST_F(CupsTest, StoredPagesPrintWithTheirCopiesOrientationAndPaper) {
  // A landscape page comes out turned on the sheet, as from a printer's tray.
  struct Case {
    int copies;
    TPrinterOrientation orientation;
    TQRPaperSize paper;
    double width, height;  // of the sheets printed, in points
  } cases[] = {
      {1, poPortrait, qrpA4, 595, 842},
      {2, poPortrait, qrpA5, 420, 595},
      {3, poPortrait, qrpLetter, 612, 792},
      {1, poLandscape, qrpA4, 595, 842},
  };
  const std::string out = output("VartoPDF");
  for (const Case& c : cases) {
    SCOPED_TRACE("copies " + std::to_string(c.copies) + ", paper " + std::to_string(c.paper));
    fs::remove(out);
    served = 0;
    Printer()->SetPrinterIndex(indexOf("VartoPDF"));
    Printer()->SetCopies(c.copies);
    report->SetOrientation(c.orientation);
    report->SetPaperSize(c.paper);
    report->SetReportTitle("Three records");
    report->Print();
    ASSERT_TRUE(drained("VartoPDF")) << jobs("VartoPDF", "not-completed");
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(PdfPages(out), 3 * c.copies);
    auto [w, h] = PdfPageSize(out);
    EXPECT_NEAR(w, c.width, 2);
    EXPECT_NEAR(h, c.height, 2);
    // Copies come whole, one after the other.
    for (int page = 1; page <= 3 * c.copies; ++page)
      EXPECT_NE(PdfText(out, page).find("Record " + std::to_string((page - 1) % 3 + 1)),
                std::string::npos)
          << "page " << page;
    EXPECT_EQ(textRunsDown(out), c.orientation == poLandscape);
    EXPECT_NE(jobs("VartoPDF", "completed").find("VartoPDF-"), std::string::npos);
  }
}

TEST_F(CupsTest, AnAbortedJobLeavesNothingQueued) {
  const std::string out = output("VartoAbort");
  Printer()->SetPrinterIndex(indexOf("VartoAbort"));
  const std::string before = jobs("VartoAbort", "all");
  // Aborted by the program, and by a report whose build fails on its second page.
  Printer()->BeginDoc();
  Printer()->Canvas()->TextOut(100, 100, "never printed");
  Printer()->NewPage();
  Printer()->Abort();
  EXPECT_TRUE(Printer()->Aborted());
  number->OnPrint = [](TObject*, std::string& v) {
    if (v == "Record 2") throw EConvertError("'x' is not a valid integer value");
  };
  EXPECT_THROW(report->Print(), EConvertError);
  EXPECT_FALSE(Printer()->Printing());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(jobs("VartoAbort", "all"), before);
  EXPECT_EQ(jobs("VartoAbort", "not-completed"), "");
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
