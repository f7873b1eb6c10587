#pragma once
// The print dialog: the printer, the number of copies, the pages and whether
// to print into a file. An accepted dialog hands its choice to Printer().

#include <cstdint>
#include <functional>
#include <string>

#include "platform/classes/Classes.h"

enum TPrintDialogOption : uint16_t {
  poPrintToFile = 1,          // offers printing into a file
  poPageNums = 2,             // offers a range of page numbers
  poSelection = 4,            // offers the selection
  poWarning = 8,              // says so when there is no printer
  poHelp = 16,                // help is the window layer's; this dialog shows no Help button
  poDisablePrintToFile = 32,  // shows printing into a file, disabled
};
using TPrintDialogOptions = uint16_t;

enum TPrintRange { prAllPages, prSelection, prPageNums };

class TPrintDialog;

// When set, Execute calls it in place of showing the dialog: it reads and
// changes the dialog's settings as a user would, and its result is Execute's.
extern std::function<bool(TPrintDialog*)> PrintDialogHook;

class TPrintDialog : public TComponent {
  VARTO_CLASS(TPrintDialog)
 public:
  explicit TPrintDialog(TComponent* AOwner);

  int Copies() const { return copies_; }
  void SetCopies(int Value) { copies_ = Value; }
  int FromPage() const { return fromPage_; }
  void SetFromPage(int Value) { fromPage_ = Value; }
  int ToPage() const { return toPage_; }
  void SetToPage(int Value) { toPage_ = Value; }
  int MinPage() const { return minPage_; }
  void SetMinPage(int Value) { minPage_ = Value; }
  int MaxPage() const { return maxPage_; }
  void SetMaxPage(int Value) { maxPage_ = Value; }
  TPrintDialogOptions Options() const { return options_; }
  void SetOptions(TPrintDialogOptions Value) { options_ = Value; }
  TPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TPrintRange Value) { printRange_ = Value; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool Value) { printToFile_ = Value; }
  // The PDF file that PrintToFile prints into.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& Value) { fileName_ = Value; }

  // Modal. On OK the printer chosen becomes Printer()'s, and Printer() takes
  // Copies (when above 0) and, with PrintToFile, FileName (without it, its own
  // output again). False when cancelled, and at once when there is no
  // printer to choose; nothing changes then.
  bool Execute();

 private:
  bool runDialog();

  int copies_ = 0;
  int fromPage_ = 0;
  int toPage_ = 0;
  int minPage_ = 0;
  int maxPage_ = 0;
  TPrintDialogOptions options_ = 0;
  TPrintRange printRange_ = prAllPages;
  bool printToFile_ = false;
  std::string fileName_;
};
