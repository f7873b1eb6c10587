/*
 * Lets the user choose the printer, the copies, the pages and an output file, and passes the
 * choice to the shared printer. Execute first makes sure that there is a printer, then takes its
 * answer from PrintDialogHook or runDialog, and hands on copies and file name only after a yes.
 * runDialog fills its controls from the fields and writes them back only on OK. The page range
 * stays in the fields for the caller to read; the printer is not told of it.
 */
#include "platform/printers/PrintDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/graphics/QtBridge.h"
#include "platform/printers/Printers.h"

std::function<bool(TPrintDialog*)> PrintDialogHook;

const TClassInfo& TPrintDialog::StaticClass() {
  static const TClassInfo info{"TPrintDialog", &TComponent::StaticClass(), nullptr, {}, {}};
  return info;
}

TPrintDialog::TPrintDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TPrintDialog::Execute() {
  TPrinter* printer = Printer();
  // Below 0 there is neither a chosen nor a default printer. The hook is not called then, and
  // while one is set no warning window opens.
  if (printer->PrinterIndex() < 0) {
    if ((options_ & poWarning) && !PrintDialogHook)
      QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Print"),
                           QString::fromLatin1(consts::SNoDefaultPrinter));
    return false;
  }
  if (PrintDialogHook ? !PrintDialogHook(this) : !runDialog()) return false;
  // 0 or less leaves the printer's own count. runDialog always comes back with at least 1, so this
  // case arises only with a hook.
  if (copies_ > 0) printer->SetCopies(copies_);
  // The empty name is needed as well: it clears a file left from an earlier run, which would
  // otherwise win over the printer chosen.
  printer->SetFileName(printToFile_ ? fileName_ : std::string());
  return true;
}

// The dialog itself; on OK its controls go back into the settings and the
// printer chosen into Printer().
bool TPrintDialog::runDialog() {
  TPrinter* printer = Printer();
  // The controls below are made without a parent; the layouts give them to dialog, which deletes
  // them when it goes out of scope.
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Print"));

  auto* printers = new QComboBox;
  printers->setObjectName("printer");
  TStrings* list = printer->Printers();
  // Added in list order, so a position in the box is also a printer index.
  for (int i = 0; i < list->Count(); ++i) printers->addItem(ToQString(list->Strings(i)));
  printers->setCurrentIndex(printer->PrinterIndex());

  auto* copies = new QSpinBox;
  copies->setObjectName("copies");
  copies->setRange(1, 9999);
  copies->setValue(std::max(copies_, 1));

  auto* all = new QRadioButton(QStringLiteral("&All"));
  all->setObjectName("allPages");
  auto* pages = new QRadioButton(QStringLiteral("&Pages"));
  pages->setObjectName("pageNums");
  auto* selection = new QRadioButton(QStringLiteral("&Selection"));
  selection->setObjectName("selection");
  auto* range = new QButtonGroup(&dialog);
  // The enum values serve as button ids, which lets checkedId be cast straight back to
  // TPrintRange.
  range->addButton(all, prAllPages);
  range->addButton(selection, prSelection);
  range->addButton(pages, prPageNums);
  pages->setEnabled(options_ & poPageNums);
  selection->setEnabled(options_ & poSelection);
  range->button(printRange_)->setChecked(true);

  // Keeps the upper limit from falling below the lower: with minPage_ 5 and maxPage_ 0 both boxes
  // stay at 5.
  int last = std::max(minPage_, maxPage_);
  auto* from = new QSpinBox;
  from->setObjectName("fromPage");
  // The range goes in before the value, because a new QSpinBox holds 0 to 99 and would cut page
  // 150 to 99.
  from->setRange(minPage_, last);
  from->setValue(fromPage_);
  auto* to = new QSpinBox;
  to->setObjectName("toPage");
  to->setRange(minPage_, last);
  to->setValue(toPage_);

  auto* toFile = new QCheckBox(QStringLiteral("Print to &file"));
  toFile->setObjectName("printToFile");
  toFile->setChecked(printToFile_);
  // Either option shows the file controls; with both set, the disabling one wins.
  bool offerFile = options_ & (poPrintToFile | poDisablePrintToFile);
  toFile->setVisible(offerFile);
  toFile->setEnabled(!(options_ & poDisablePrintToFile));
  auto* fileName = new QLineEdit(ToQString(fileName_));
  fileName->setObjectName("fileName");
  fileName->setVisible(offerFile);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  // Controls that mean nothing in the present choice are disabled, and OK
  // waits for a file name when printing into a file.
  auto update = [=] {
    from->setEnabled(pages->isChecked());
    to->setEnabled(pages->isChecked());
    fileName->setEnabled(toFile->isChecked() && toFile->isEnabled());
    // A ticked box with the name "  " keeps OK off, since the trimmed name is empty. A box that is
    // ticked but disabled does not count, and OK stays on.
    ok->setEnabled(!(toFile->isChecked() && toFile->isEnabled()) ||
                   !fileName->text().trimmed().isEmpty());
  };
  QObject::connect(range, &QButtonGroup::idToggled, &dialog, update);
  QObject::connect(toFile, &QCheckBox::toggled, &dialog, update);
  QObject::connect(fileName, &QLineEdit::textChanged, &dialog, update);
  // The signals tell only of changes, so the first state is set by hand.
  update();

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Printer:"), printers);
  form->addRow(QStringLiteral("Copies:"), copies);
  auto* box = new QGroupBox(QStringLiteral("Print range"));
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addWidget(all);
  auto* pageRow = new QHBoxLayout;
  pageRow->addWidget(pages);
  pageRow->addWidget(new QLabel(QStringLiteral("from:")));
  pageRow->addWidget(from);
  pageRow->addWidget(new QLabel(QStringLiteral("to:")));
  pageRow->addWidget(to);
  boxLayout->addLayout(pageRow);
  boxLayout->addWidget(selection);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(toFile);
  fileRow->addWidget(fileName);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(box);
  layout->addLayout(fileRow);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return false;
  copies_ = copies->value();
  printRange_ = TPrintRange(range->checkedId());
  fromPage_ = from->value();
  toPage_ = to->value();
  // A tick that was preset on a disabled box is dropped here.
  printToFile_ = toFile->isChecked() && toFile->isEnabled();
  fileName_ = FromQString(fileName->text().trimmed());
  if (printers->currentIndex() >= 0) printer->SetPrinterIndex(printers->currentIndex());
  return true;
}
