#pragma once
// Printing a report's stored pages on the program's printer, n by n reduced
// pages a sheet as the printer object says, and the print dialog before it.

class TQuickReport;
class TQRPages;

// The print dialog for the report's printing; false when it was cancelled.
bool QRPrintDialog(TQuickReport* Report);
// Prints the stored pages of the report's last build on Printer(), in the
// report's orientation and paper, QRPrinter()->PagesPerSheet() by as many
// pages a sheet. A job that fails is aborted: nothing half-printed is kept.
// Nothing happens when the report has no pages.
void QRPrintPages(TQuickReport* Report);
