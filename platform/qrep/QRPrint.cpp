/*
 * Prints a report's stored pages as one job on the shared printer object. Title, orientation and
 * paper are set before the job begins; the sheets are then drawn into its document. The dialog
 * only returns its answer and prints nothing itself.
 */
#include "platform/qrep/QRPrint.h"

#include "platform/printers/PrintDialog.h"
#include "platform/qrep/QRRender.h"
#include "platform/qrep/QuickRpt.h"

namespace {

// The report's paper as the printer numbers it; the default paper is the
// printer's own already.
void setPaper(TPrinter* Printer, const TQuickReport* Report) {
  Printer->SetOrientation(Report->Orientation());
  switch (Report->PaperSize()) {
    case qrpLetter:
      Printer->SetPaperSize(DMPAPER_LETTER);
      break;
    case qrpLegal:
      Printer->SetPaperSize(DMPAPER_LEGAL);
      break;
    case qrpA3:
      Printer->SetPaperSize(DMPAPER_A3);
      break;
    case qrpA4:
      Printer->SetPaperSize(DMPAPER_A4);
      break;
    case qrpA5:
      Printer->SetPaperSize(DMPAPER_A5);
      break;
    case qrpCustom: {
      // The portrait sheet; the orientation turns it as it turned the pages.
      int length = 0, width = 0;
      Report->PaperTenthMM(length, width);
      // In landscape a length of 1000 and a width of 2000 are set as width 1000, length 2000.
      if (Report->Orientation() == poLandscape) std::swap(length, width);
      Printer->SetPaperWidth(width);
      Printer->SetPaperLength(length);
      break;
    }
    default:
      break;
  }
}

}  // namespace

bool QRPrintDialog(TQuickReport* Report) {
  (void)Report;
  TPrintDialog dialog(nullptr);
  dialog.SetOptions(poPrintToFile | poWarning);
  dialog.SetCopies(Printer()->Copies());
  return dialog.Execute();
}

void QRPrintPages(TQuickReport* Report) {
  TQRPages* pages = Report->QRPages();
  if (!pages || pages->PageCount() == 0) return;
  // Must precede rendering, which takes its grid from this value: 2 puts up to four pages on a
  // sheet.
  pages->SetPagesPerSheet(QRPrinter()->PagesPerSheet());
  TPrinter* printer = Printer();
  printer->SetTitle(Report->ReportTitle());
  setPaper(printer, Report);
  printer->BeginDoc(TPrintOutput::Document);
  try {
    RenderSheets(printer->Document(), *pages, [printer] { printer->NewPage(); });
    printer->EndDoc();
  } catch (...) {
    // EndDoc is inside the try as well, so the job is aborted only if still open.
    if (printer->Printing()) printer->Abort();
    throw;
  }
}
