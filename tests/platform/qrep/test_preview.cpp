// The preview window, the progress window and printing of stored pages, driven
// as a user would: buttons, keys, a cancelled dialog, a PDF read back.

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/WidgetSet.h"
#include "platform/printers/PrintDialog.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QRPrev.h"
#include "platform/qrep/QRProgress.h"
#include "platform/qrep/QuickRpt.h"
#include "tests/platform/printers/PrinterFixture.h"
#include "tests/support/RecordsReport.h"

namespace fs = std::filesystem;

namespace {

// The records report, printing into the PDF port of a Windows directory of
// its own.
class PreviewTest : public PrinterTest, protected RecordsReport {
 protected:
  void SetUp() override {
    // Read before the base SetUp runs, so that TearDown can put the caller's directory back. If
    // the variable is unset, savedWinDir_ stays empty and TearDown leaves the environment alone.
    if (const char* d = std::getenv("VARTO_WINDIR")) savedWinDir_ = d;
    PrinterTest::SetUp();
    Printer()->Refresh();
    // Counted before the report is laid out. Tests expect this same number again while the
    // report's form is still alive, so a difference means a preview or progress window that was
    // not freed.
    formsBefore_ = Screen->FormCount();
    LayOutRecordsReport();
    report->SetPaperSize(qrpA4);
  }
  // The hooks are globals holding lambdas that capture locals of the test, so they are cleared
  // first. Pages per sheet is a program-wide value and returns to 1 for the next test. The last
  // Refresh comes after the environment is restored, so that the printer does not stay with the
  // test's directory.
  void TearDown() override {
    PreviewWindowHook = nullptr;
    ProgressWindowHook = nullptr;
    PrintDialogHook = nullptr;
    QRPrinter()->SetPagesPerSheet(1);
    form->Free();
    EXPECT_EQ(Screen->FormCount(), formsBefore_) << "a window was left behind";
    PrinterTest::TearDown();
    if (savedWinDir_) setenv("VARTO_WINDIR", savedWinDir_->c_str(), 1);
    Printer()->Refresh();
  }

  // Runs Preview with Check called on the window once it is up; false when
  // no window showed.
  bool preview(const std::function<void(TQRPreview*)>& Check) {
    bool shown = false;
    // An ASSERT that fails inside Check leaves just that lambda: the hook goes on, closes the
    // window, and preview still returns true. The failure itself is recorded by gtest.
    PreviewWindowHook = [&](TQuickReport* r, TQRPreview* w) {
      EXPECT_EQ(r, report);
      EXPECT_TRUE(w->Showing());
      EXPECT_TRUE(w->Modal());
      shown = true;
      Check(w);
      // The window is modal, so Preview comes back once it has a result. A Check that ended it
      // itself, by Escape or the Close button, has left mrCancel and needs no second Close.
      if (w->ModalResult() == mrNone) w->Close();
    };
    report->Preview();
    return shown;
  }

  QWidget* windowOf(TQRPreview* w) { return widgetset::QtWidget(w); }

  std::optional<std::string> savedWinDir_;
  int formsBefore_ = 0;
};

// ---------------------------------------------------------------------------
// The preview window

TEST_F(PreviewTest, ShowsEachStoredPageAndTurnsThemByButtonsAndKeys) {
  using C = TQRPreviewCommand;
  std::vector<std::string> texts;
  ASSERT_TRUE(preview([&](TQRPreview* w) {
    const TQRPages* pages = report->QRPages();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->PageCount(), 3);
    for (int i = 0; i < pages->PageCount(); ++i) texts.push_back(pages->Pages(i)->AllText());
    EXPECT_EQ(w->Name(), "QRPreview");
    EXPECT_EQ(w->Caption(), "Preview");
    EXPECT_EQ(w->PageLabel()->Caption(), "Page 1 of 3");
    EXPECT_FALSE(w->Button(C::PriorPage)->Enabled());
    EXPECT_FALSE(w->Button(C::FirstPage)->Enabled());

    // Each step: what is done, then the page shown, its label and the buttons.
    struct Step {
      std::function<void()> Do;
      int Page;
    };
    // Keys go to the Qt widget behind the window and clicks to the window's own controls, so both
    // ways of turning pages are covered.
    QWidget* q = windowOf(w);
    ASSERT_NE(q, nullptr);
    // Page is the zero-based index expected after the action. The steps build on each other: from
    // page 0, NextPage gives 1, LastPage gives 2, and NextPage there stays at 2. The closing
    // PageUp on page 0 stays at 0 in the same way.
    const Step steps[] = {
        {[&] { w->Button(C::NextPage)->Click(); }, 1},
        {[&] { w->Button(C::LastPage)->Click(); }, 2},
        {[&] { w->Button(C::NextPage)->Click(); }, 2},  // disabled on the last page
        {[&] { w->Button(C::PriorPage)->Click(); }, 1},
        {[&] { w->Button(C::FirstPage)->Click(); }, 0},
        {[&] { QTest::keyClick(q, Qt::Key_PageDown); }, 1},
        {[&] { QTest::keyClick(q, Qt::Key_End); }, 2},
        {[&] { QTest::keyClick(q, Qt::Key_PageUp); }, 1},
        {[&] { QTest::keyClick(q, Qt::Key_Home); }, 0},
        {[&] { QTest::keyClick(q, Qt::Key_PageUp); }, 0},
    };
    // The window, its page view, the label and the buttons must agree after each step. At index 2
    // the label reads "Page 3 of 3", PriorPage is enabled and NextPage is not.
    for (size_t i = 0; i < std::size(steps); ++i) {
      steps[i].Do();
      SCOPED_TRACE("step " + std::to_string(i));
      EXPECT_EQ(w->PageIndex(), steps[i].Page);
      EXPECT_EQ(w->PageView()->PageIndex(), steps[i].Page);
      EXPECT_EQ(w->PageLabel()->Caption(), "Page " + std::to_string(steps[i].Page + 1) + " of 3");
      EXPECT_EQ(w->Button(C::PriorPage)->Enabled(), steps[i].Page > 0);
      EXPECT_EQ(w->Button(C::NextPage)->Enabled(), steps[i].Page < 2);
    }
    QTest::keyClick(q, Qt::Key_Escape);
    EXPECT_EQ(w->ModalResult(), mrCancel);
  }));
  EXPECT_EQ(texts, (std::vector<std::string>{"Record 1\n", "Record 2\n", "Record 3\n"}));
  // The window is gone; the pages stay with the report.
  EXPECT_EQ(Screen->FormCount(), formsBefore_);
  EXPECT_EQ(report->QRPages()->PageCount(), 3);
}

TEST_F(PreviewTest, CaptionIsTheReportTitleAndCloseEndsPreview) {
  report->SetReportTitle("Monthly sales");
  ASSERT_TRUE(preview([&](TQRPreview* w) {
    EXPECT_EQ(w->Caption(), "Monthly sales");
    w->Button(TQRPreviewCommand::Close)->Click();
    EXPECT_EQ(w->ModalResult(), mrCancel);
  }));
}

TEST_F(PreviewTest, ZoomButtonsScaleThePage) {
  using C = TQRPreviewCommand;
  ASSERT_TRUE(preview([&](TQRPreview* w) {
    TQRPageView* v = w->PageView();
    int pw = 0, ph = 0, roomW = 0, roomH = 0;
    // The sizes are copies of what the view reports at this moment, so measure has to run again
    // after a zoom or a resize before they are compared.
    auto measure = [&] {
      v->PagePixels(pw, ph);
      v->Room(roomW, roomH);
    };
    // Opens on the whole page: it fits, touching one side of the room.
    EXPECT_EQ(w->ZoomMode(), TQRZoomMode::Fit);
    measure();
    EXPECT_LE(pw, roomW);
    EXPECT_LE(ph, roomH);
    // One direction limits the scale of a whole page, so the page must reach the room's edge
    // there. One pixel is allowed for rounding.
    EXPECT_TRUE(roomW - pw <= 1 || roomH - ph <= 1)
        << pw << "x" << ph << " in " << roomW << "x" << roomH;
    const double fit = w->Zoom();

    w->Button(C::Zoom100)->Click();
    measure();
    EXPECT_EQ(w->Zoom(), 100);
    EXPECT_EQ(w->ZoomLabel()->Caption(), "100%");
    EXPECT_DOUBLE_EQ(v->PixelsPerInch(), 96);
    // 210 mm / 25.4 * 96 is 793.7 and 297 mm / 25.4 * 96 is 1122.5, hence 794 by 1123.
    EXPECT_EQ(pw, 794);  // A4 at 96 pixels an inch
    EXPECT_EQ(ph, 1123);

    struct Step {
      C Command;
      double Zoom;
    };
    // The clicks start from the 100 set above: up to 125 and 150, then down through 125 and 100 to
    // 75. The order matters, as each expected zoom depends on the one before.
    for (Step s : {Step{C::ZoomIn, 125}, Step{C::ZoomIn, 150}, Step{C::ZoomOut, 125},
                   Step{C::ZoomOut, 100}, Step{C::ZoomOut, 75}}) {
      w->Button(s.Command)->Click();
      EXPECT_EQ(w->Zoom(), s.Zoom);
      EXPECT_EQ(w->ZoomMode(), TQRZoomMode::Percent);
    }
    measure();
    // 75% of 96 is 72, and 210 / 25.4 * 72 is 595.3.
    EXPECT_EQ(pw, 595);  // 210 mm at 72 pixels an inch

    // The page's width fills the room but for the vertical scroll bar.
    w->Button(C::ZoomWidth)->Click();
    measure();
    EXPECT_EQ(w->ZoomMode(), TQRZoomMode::Width);
    // Fitting the whole page is held back by its height here, so fitting the width alone must give
    // a larger zoom. The 40 pixels below leave space for the scroll bar.
    EXPECT_GT(w->Zoom(), fit);
    EXPECT_LT(pw, roomW);
    EXPECT_GT(pw, roomW - 40);

    w->Button(C::ZoomFit)->Click();
    EXPECT_DOUBLE_EQ(w->Zoom(), fit);
    // A smaller window refits the page.
    w->SetBounds(w->Left(), w->Top(), Integer(w->Width() / 2), Integer(w->Height() / 2));
    // The window is still in fit mode, so the resize alone has to work out a new zoom; no button
    // is clicked in between.
    EXPECT_LT(w->Zoom(), fit);
    measure();
    EXPECT_LE(ph, roomH);

    // Zooming stops at its ends and the buttons say so.
    w->SetZoom(1000);
    // SetZoom clamps instead of refusing: 1000 becomes MaxZoom and 1 becomes MinZoom. A click on
    // the disabled button then changes nothing.
    EXPECT_EQ(w->Zoom(), TQRPreview::MaxZoom);
    EXPECT_FALSE(w->Button(C::ZoomIn)->Enabled());
    w->Button(C::ZoomIn)->Click();
    EXPECT_EQ(w->Zoom(), TQRPreview::MaxZoom);
    w->SetZoom(1);
    EXPECT_EQ(w->Zoom(), TQRPreview::MinZoom);
    EXPECT_FALSE(w->Button(C::ZoomOut)->Enabled());
  }));
}

TEST_F(PreviewTest, PrintButtonPrintsThroughTheDialog) {
  std::vector<bool> answers = {false, true};
  int asks = 0;
  // There is one answer for each of the two clicks; a third dialog would index past the end of the
  // vector.
  PrintDialogHook = [&](TPrintDialog*) { return answers[size_t(asks++)]; };
  ASSERT_TRUE(preview([&](TQRPreview* w) {
    w->Button(TQRPreviewCommand::Print)->Click();  // cancelled
    EXPECT_FALSE(fs::exists(out_));
    w->Button(TQRPreviewCommand::Print)->Click();
    EXPECT_EQ(PdfPages(out_), 3);
  }));
  EXPECT_EQ(asks, 2);
}

// ---------------------------------------------------------------------------
// Building under the progress window, and builds that fail

TEST_F(PreviewTest, ProgressWindowFollowsTheBuildAndGoesBeforeThePreview) {
  report->SetShowProgress(true);
  std::vector<std::string> labels;
  ProgressWindowHook = [&](TQRProgress* p, int page) {
    EXPECT_TRUE(p->Showing());
    EXPECT_EQ(p->PageLabel()->Caption(), "Page " + std::to_string(page));
    labels.push_back(p->PageLabel()->Caption());
  };
  ASSERT_TRUE(preview([&](TQRPreview*) {
    EXPECT_EQ(Screen->FormCount(), formsBefore_ + 1) << "the progress window is still there";
  }));
  EXPECT_EQ(labels, (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
  EXPECT_FALSE(report->ProgressHandler);
}

TEST_F(PreviewTest, CancelInTheProgressWindowStopsTheBuildAndShowsNothing) {
  report->SetShowProgress(true);
  records = 10;
  // Cancel by its button, and by closing the window.
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "close");
    served = 0;
    ProgressWindowHook = [&](TQRProgress* p, int page) {
      // Page 1 goes through and the cancel comes at page 2, so part of the build is already done.
      // With ten records to print, served below 4 shows that it stopped early.
      if (page < 2) return;
      if (byButton)
        p->CancelButton()->Click();
      else
        p->Close();
      EXPECT_TRUE(p->Cancelled());
    };
    EXPECT_FALSE(preview([](TQRPreview*) {}));
    EXPECT_EQ(report->QRPages(), nullptr);
    EXPECT_LT(served, 4);
    EXPECT_EQ(Screen->FormCount(), formsBefore_);
  }
  // A handler of the report's own is asked instead of the window.
  ProgressWindowHook = [](TQRProgress*, int) { ADD_FAILURE() << "progress window shown"; };
  // Returning false cancels the build: pages 1 and 2 pass and page 3 stops it.
  report->ProgressHandler = [](TQuickReport*, int page) { return page < 3; };
  served = 0;
  EXPECT_FALSE(preview([](TQRPreview*) {}));
}

TEST_F(PreviewTest, ErrorWhileBuildingPassesThroughAndLeavesNothing) {
  report->SetShowProgress(true);
  number->OnPrint = [](TObject*, std::string& v) {
    // The first record has been printed by the time the second throws, so the build has something
    // to clear away.
    if (v == "Record 2") throw EConvertError("'x' is not a valid integer value");
  };
  // Both entry points must let the exception through with its message unchanged and leave the same
  // state: no pages, no handler, no window, no file and an idle printer.
  for (bool print : {false, true}) {
    SCOPED_TRACE(print ? "Print" : "Preview");
    served = 0;
    bool shown = false;
    PreviewWindowHook = [&](TQuickReport*, TQRPreview*) { shown = true; };
    try {
      print ? report->Print() : report->Preview();
      ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'x' is not a valid integer value");
    }
    EXPECT_FALSE(shown);
    EXPECT_EQ(report->QRPages(), nullptr);
    EXPECT_FALSE(report->ProgressHandler);
    EXPECT_EQ(Screen->FormCount(), formsBefore_);
    EXPECT_FALSE(fs::exists(out_));
    EXPECT_EQ(Files(), std::vector<std::string>{});
    EXPECT_FALSE(Printer()->Printing());
  }
}

// ---------------------------------------------------------------------------
// Printing

TEST_F(PreviewTest, PrintWritesEveryPageAsSearchableText) {
  report->SetReportTitle("Three records");
  report->Print();
  ASSERT_EQ(PdfPages(out_), 3);
  for (int page = 1; page <= 3; ++page)
    EXPECT_NE(PdfText(out_, page).find("Record " + std::to_string(page)), std::string::npos)
        << "page " << page;
  // The report title is looked for in the document information that pdfinfo lists, not in the text
  // of a page.
  EXPECT_NE(Run("pdfinfo '" + out_ + "'").find("Three records"), std::string::npos);
  auto [w, h] = PdfPageSize(out_);
  EXPECT_NEAR(w, 595, 1);  // A4 in points
  EXPECT_NEAR(h, 842, 1);
}

TEST_F(PreviewTest, LandscapeReportPrintsOnLandscapeSheets) {
  report->SetOrientation(poLandscape);
  records = 1;
  report->Print();
  auto [w, h] = PdfPageSize(out_);
  EXPECT_NEAR(w, 842, 1);
  EXPECT_NEAR(h, 595, 1);
  // The printer outlives this test, so its orientation is put back for the next one.
  Printer()->SetOrientation(poPortrait);
}

TEST_F(PreviewTest, PrintDialogComesFirstAndItsCancelPrintsNothing) {
  report->SetDisplayPrintDialog(true);
  int asks = 0;
  PrintDialogHook = [&](TPrintDialog*) {
    ++asks;
    EXPECT_EQ(asked, 0) << "the pages were built before the dialog";
    return false;
  };
  report->Print();
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(fs::exists(out_));
  EXPECT_EQ(Files(), std::vector<std::string>{});

  // The comma expression counts the call and then accepts the dialog.
  PrintDialogHook = [&](TPrintDialog*) { return ++asks, true; };
  report->Print();
  EXPECT_EQ(asks, 2);
  EXPECT_EQ(PdfPages(out_), 3);
}

TEST_F(PreviewTest, PagesPerSheetPrintsReducedPagesNByN) {
  struct Case {
    int PerSheet;
    int Records;
    int Sheets;
  };
  // PerSheet counts pages along one side, so a sheet holds its square. Sheets is Records divided
  // by that square and rounded up: 5 records at 2 per side give 5 / 4, so 2 sheets.
  for (Case c : {Case{2, 4, 1}, Case{2, 5, 2}, Case{3, 9, 1}, Case{1, 2, 2}}) {
    SCOPED_TRACE(std::to_string(c.PerSheet) + " per sheet, " + std::to_string(c.Records));
    QRPrinter()->SetPagesPerSheet(c.PerSheet);
    records = c.Records;
    served = 0;
    report->Print();
    EXPECT_EQ(PdfPages(out_), c.Sheets);
    std::string first = PdfText(out_, 1);
    // The first sheet can show no more records than it has places: with 5 records at 2 per side, 1
    // to 4 are looked for.
    for (int r = 1; r <= std::min(c.Records, c.PerSheet * c.PerSheet); ++r)
      EXPECT_NE(first.find("Record " + std::to_string(r)), std::string::npos) << r;
    // Removed so that the next case counts the pages of its own file.
    fs::remove(out_);
  }
  // The value is the program's: 0 and below keep it.
  QRPrinter()->SetPagesPerSheet(2);
  QRPrinter()->SetPagesPerSheet(0);
  QRPrinter()->SetPagesPerSheet(-3);
  EXPECT_EQ(QRPrinter()->PagesPerSheet(), 2);
}

TEST_F(PreviewTest, FailedPrintJobLeavesNoFileAndAnIdlePrinter) {
  // The port names a file in a folder that does not exist. Refresh has to follow, so that the
  // printer takes up the changed device entry before the job starts.
  WriteDevice("PDF,pdf," + dir_ + "/missing/out.pdf");
  Printer()->Refresh();
  EXPECT_THROW(report->Print(), EPrinter);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Files(), std::vector<std::string>{});
}

}  // namespace
