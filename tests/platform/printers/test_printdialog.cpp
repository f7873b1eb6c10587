/*
 * Checks what passes between TPrintDialog and the program's one printer when the dialog is
 * accepted, cancelled or never shown. Some tests set PrintDialogHook, which answers in place of
 * the window by editing the dialog object and returning true or false; the others leave it null
 * and work the real controls from a timer. After an accepted Execute the copies and file name are
 * expected in Printer(); after a cancelled one the printer is as before.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "PrinterFixture.h"
#include "platform/printers/PrintDialog.h"

namespace {

// The program's printer, reading this test's win.ini.
class PrintDialogTest : public PrinterTest {
 protected:
  void SetUp() override {
    PrinterTest::SetUp();
    // The printer outlives each test, so it has to read the new win.ini, which the base SetUp has
    // just written, and drop the copies and file name of the test before.
    Printer()->Refresh();
    Printer()->SetCopies(1);
    Printer()->SetFileName("");
  }
  void TearDown() override {
    // Some hooks capture locals of the test body by reference, and those are gone by now.
    PrintDialogHook = nullptr;
    Printer()->SetFileName("");
    PrinterTest::TearDown();
  }
};

}  // namespace

TEST_F(PrintDialogTest, AnsweredDialogHandsCopiesAndFileToThePrinter) {
  TPrintDialog dialog(nullptr);
  dialog.SetOptions(poPrintToFile | poPageNums);
  dialog.SetMinPage(1);
  dialog.SetMaxPage(9);
  std::string file = dir_ + "/chosen.pdf";
  int calls = 0;
  PrintDialogHook = [&](TPrintDialog* d) {
    ++calls;
    EXPECT_EQ(d, &dialog);
    EXPECT_EQ(d->MaxPage(), 9);
    d->SetCopies(3);
    d->SetPrintRange(prPageNums);
    d->SetFromPage(2);
    d->SetToPage(4);
    d->SetPrintToFile(true);
    d->SetFileName(file);
    return true;
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dialog.PrintRange(), prPageNums);
  EXPECT_EQ(dialog.FromPage(), 2);
  EXPECT_EQ(Printer()->Copies(), 3);
  EXPECT_EQ(Printer()->FileName(), file);

  Printer()->BeginDoc();
  Printer()->EndDoc();
  // The page count stays at one though three copies are set, and the port's own file is not
  // created.
  EXPECT_EQ(PdfPages(file), 1);
  EXPECT_FALSE(std::filesystem::exists(out_));

  // Not printing to a file again gives the printer its own port back.
  PrintDialogHook = [](TPrintDialog* d) {
    d->SetPrintToFile(false);
    return true;
  };
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(Printer()->FileName(), "");
}

TEST_F(PrintDialogTest, CancelChangesNothing) {
  TPrintDialog dialog(nullptr);
  PrintDialogHook = [](TPrintDialog* d) {
    d->SetCopies(5);
    d->SetPrintToFile(true);
    d->SetFileName("/tmp/never.pdf");
    return false;
  };
  EXPECT_FALSE(dialog.Execute());
  // The hook wrote into the dialog object, but its false answer keeps those values from the
  // printer.
  EXPECT_EQ(Printer()->Copies(), 1);
  EXPECT_EQ(Printer()->FileName(), "");
}

TEST_F(PrintDialogTest, WithoutAPrinterTheDialogIsNotShown) {
  WriteDevice("");
  Printer()->Refresh();
  if (Printer()->PrinterIndex() >= 0) GTEST_SKIP() << "this machine has a default printer";
  bool asked = false;
  PrintDialogHook = [&](TPrintDialog*) { return asked = true; };
  TPrintDialog dialog(nullptr);
  dialog.SetOptions(poWarning);
  EXPECT_FALSE(dialog.Execute());
  EXPECT_FALSE(asked);
}

// The dialog itself, answered through its controls.
TEST_F(PrintDialogTest, TheDialogShowsTheSettingsAndTakesTheUsersChoice) {
  TPrintDialog dialog(nullptr);
  dialog.SetOptions(poPrintToFile | poPageNums);
  dialog.SetCopies(2);
  dialog.SetMinPage(1);
  dialog.SetMaxPage(7);
  dialog.SetFromPage(1);
  dialog.SetToPage(7);
  std::string file = dir_ + "/typed.pdf";
  struct Seen {
    // Each starts at a value the test does not expect, so one that is never filled in fails.
    int Printers = -1, Copies = -1;
    bool SelectionEnabled = true, OkBeforeName = true;
    QString Printer;
  } seen;
  // Execute blocks in the modal dialog, so the answer is queued first and runs once the dialog's
  // event loop is turning.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    auto* printers = w->findChild<QComboBox*>("printer");
    seen.Printers = printers->count();
    seen.Printer = printers->currentText();
    auto* copies = w->findChild<QSpinBox*>("copies");
    seen.Copies = copies->value();
    copies->setValue(4);
    seen.SelectionEnabled = w->findChild<QRadioButton*>("selection")->isEnabled();
    w->findChild<QRadioButton*>("pageNums")->setChecked(true);
    w->findChild<QSpinBox*>("fromPage")->setValue(3);
    w->findChild<QSpinBox*>("toPage")->setValue(5);
    w->findChild<QCheckBox*>("printToFile")->setChecked(true);
    QPushButton* ok = w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Read between ticking the box and typing a name, when OK is expected to be disabled; the name
    // has to enable it again, as click() does nothing on a disabled button.
    seen.OkBeforeName = ok->isEnabled();
    w->findChild<QLineEdit*>("fileName")->setText(QString::fromStdString(file));
    ok->click();
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(seen.Printers, Printer()->Printers()->Count());
  EXPECT_EQ(seen.Printer, QString::fromStdString("PDF on " + out_));
  EXPECT_EQ(seen.Copies, 2);
  EXPECT_FALSE(seen.SelectionEnabled);
  EXPECT_FALSE(seen.OkBeforeName);
  EXPECT_EQ(dialog.Copies(), 4);
  EXPECT_EQ(dialog.PrintRange(), prPageNums);
  EXPECT_EQ(dialog.FromPage(), 3);
  EXPECT_EQ(dialog.ToPage(), 5);
  EXPECT_TRUE(dialog.PrintToFile());
  EXPECT_EQ(Printer()->Copies(), 4);
  EXPECT_EQ(Printer()->FileName(), file);
}

TEST_F(PrintDialogTest, ClosingTheDialogCancels) {
  TPrintDialog dialog(nullptr);
  QTimer::singleShot(0, [] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    w->findChild<QSpinBox*>("copies")->setValue(9);
    static_cast<QDialog*>(w)->reject();
  });
  EXPECT_FALSE(dialog.Execute());
  // The 9 typed into the control never reaches the dialog object, which keeps its starting 0.
  EXPECT_EQ(dialog.Copies(), 0);
  EXPECT_EQ(Printer()->Copies(), 1);
}
