// varto-run: runs one report file from a shell through a form that holds the
// report component. Each option sets one of the component's properties.
//
// Without a display nobody can answer a window, so the run never waits for
// one: message boxes print their text to standard error and take their
// default button, the preview closes at once, and a window that needs an
// answer (the open dialog, a parameter prompt, the print dialog) ends the run
// with exit status 3 and a message saying what to give instead.

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Varto.h"
#include "engine/Varto_in.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/classes/PendingFiles.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/printers/PrintDialog.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"

namespace {

const char* const Usage =
    "usage: varto-run [--print] [--dialog] [--no-vcl-dialog] [--sql \"QUERY;VALUES\"]...\n"
    "                 [--range-start VALUES] [--range-end VALUES] [FILE]\n"
    "\n"
    "Runs the report FILE (a .rpt file) and shows its preview; with --print it prints\n"
    "the report instead. Without FILE an open dialog asks for one.\n"
    "\n"
    "  --print           print on the default printer instead of previewing; needs no\n"
    "                    display unless --dialog is given too\n"
    "  --dialog          show the print dialog before printing\n"
    "  --no-vcl-dialog   let the report's own setting decide whether the print dialog\n"
    "                    shows\n"
    "  --sql LINE        values for the parameters of one of the report's queries: the\n"
    "                    query's name, \";\", then the values, separated by commas; give\n"
    "                    it once for each parameter, in order. The report then asks for\n"
    "                    no query parameter.\n"
    "  --range-start V   values, separated by commas, for the parameters of the start\n"
    "                    of the report's index range\n"
    "  --range-end V     the same for the end of the range\n"
    "  -h, --help        show this text\n"
    "\n"
    "Settings are read from the Windows directory: $VARTO_WINDIR, else\n"
    "$XDG_CONFIG_HOME/varto, else ~/.config/varto. Its win.ini names the printer in\n"
    "its [windows] section as device=NAME,DRIVER,PORT; a PORT ending in \".pdf\" prints\n"
    "into that file, for example:\n"
    "\n"
    "  [windows]\n"
    "  device=PDF,pdf,/home/me/report.pdf\n"
    "\n"
    "NAME may also be a CUPS printer. scripts/setup writes a PDF printer when none\n"
    "is set.\n"
    "\n"
    "Example: print the orders of customer 1001 of the sample report customer.rpt,\n"
    "whose query Orders asks for a customer number:\n"
    "\n"
    "  varto-run --print --sql 'Orders;1001' customer.rpt\n"
    "\n"
    "Exit status: 0 the report was printed or previewed; 1 the run failed; 2 FILE\n"
    "does not exist or is a folder, or the command line is wrong; 3 the run ended\n"
    "without printing because a dialog was cancelled or, without a display, could\n"
    "not be answered.\n";

// The form that holds the component.
class TRunForm : public TForm {
 public:
  explicit TRunForm(TComponent* AOwner) : TForm(AOwner), VartoReport(new TVartoReport(this)) {
    SetCaption("varto-run");
  }
  TVartoReport* VartoReport;
};

struct Options {
  bool Print = false;
  bool Dialog = false;
  bool VCLDialog = true;
  bool Help = false;
  std::vector<std::string> Sql;
  std::string RangeStart, RangeEnd, File;
  bool HasFile = false;
};

// False with a message on a wrong command line.
bool ParseOptions(int argc, char** argv, Options& O, std::string& Error) {
  for (int I = 1; I < argc; ++I) {
    const std::string A = argv[I];
    auto Value = [&](std::string& Into) {
      if (I + 1 >= argc) {
        Error = A + " needs a value";
        return false;
      }
      Into = argv[++I];
      return true;
    };
    if (A == "--help" || A == "-h") {
      O.Help = true;
    } else if (A == "--print") {
      O.Print = true;
    } else if (A == "--dialog") {
      O.Dialog = true;
    } else if (A == "--no-vcl-dialog") {
      O.VCLDialog = false;
    } else if (A == "--sql") {
      std::string Line;
      if (!Value(Line)) return false;
      O.Sql.push_back(Line);
    } else if (A == "--range-start") {
      if (!Value(O.RangeStart)) return false;
    } else if (A == "--range-end") {
      if (!Value(O.RangeEnd)) return false;
    } else if (A.size() > 1 && A[0] == '-') {
      Error = "unknown option " + A;
      return false;
    } else {
      if (O.HasFile) {
        Error = "only one report file can be run";
        return false;
      }
      O.File = argv[I];
      O.HasFile = true;
    }
  }
  return true;
}

bool Headless() {
  const char* Platform = std::getenv("QT_QPA_PLATFORM");
  if (Platform && std::strcmp(Platform, "offscreen") == 0) return true;
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

// A run that stopped at a window nobody could answer, or that the user cancelled.
VARTO_DECLARE_EXCEPTION(ENotAnswered, Exception);

std::string gPrintDialogAdvice;

// Answers every window of a run that has nobody to answer it.
class THeadlessAnswers {
 public:
  THeadlessAnswers() {
    // Each message box of a run takes its default button (No for a question).
    for (int I = 0; I < MaxBoxes; ++I) Responder.DefaultButton();
    ModalHook = [](TForm* Form) {
      if (auto* Prompt = dynamic_cast<TInputReport*>(Form))
        throw ENotAnswered("the report asks for " + Prompt->lbl_Text->Caption() +
                           ": give it with --sql QUERY;VALUE, or for the index range with "
                           "--range-start and --range-end");
      Form->SetModalResult(mrCancel);
    };
    PreviewWindowHook = [](TQuickReport*, TQRPreview* Window) { Window->SetModalResult(mrOk); };
    PrintDialogHook = [](TPrintDialog*) -> bool { throw ENotAnswered(gPrintDialogAdvice); };
  }
  ~THeadlessAnswers() {
    ModalHook = nullptr;
    PreviewWindowHook = nullptr;
    PrintDialogHook = nullptr;
    // The answers nobody needed are no failure here.
    try {
      Responder.Finish();
    } catch (const Exception&) {
    }
  }
  // The texts of the message boxes shown so far.
  void PrintMessages(const std::string& File) {
    for (; Printed < Responder.Log().size(); ++Printed) {
      const TModalRecord& W = Responder.Log()[Printed];
      if (W.Kind == TModalKind::MessageBox || W.Kind == TModalKind::MessageDlg)
        std::fprintf(stderr, "varto-run: %s: %s\n", File.c_str(), W.Text.c_str());
    }
  }

 private:
  static constexpr int MaxBoxes = 1000;
  TResponder Responder;
  size_t Printed = 0;
};

// With a display the print dialog shows; its Cancel ends the run unprinted.
bool AskedPrintDialog(TPrintDialog* Dialog) {
  PrintDialogHook = nullptr;  // the real dialog
  const bool Ok = Dialog->Execute();
  PrintDialogHook = AskedPrintDialog;
  if (!Ok) throw ENotAnswered("the print dialog was cancelled");
  return true;
}

// Whether the file begins with the report signature; false when it cannot be read.
bool HasReportSignature(const std::string& File) {
  try {
    TFileStream Stream(File, fmOpenRead);
    std::string Signature;
    ReadShortString(&Stream, Signature, 255);
    return Signature == ReportFileSignature;
  } catch (const Exception&) {
    return true;  // the run says what is wrong with it
  }
}

// Warns of --sql lines that name no query of the report.
void CheckSqlLines(const std::string& File, const std::vector<std::string>& Lines) {
  std::vector<std::string> Names;
  try {
    TComponent Owner(nullptr);
    auto* Definition = new TVartoReportForm(&Owner);
    Definition->LoadReport(File);
    for (int I = 0; Definition->ObjectList && I < Definition->ObjectList->Count(); ++I)
      if (auto* Q = ObjectAt<TxVartoQuery>(Definition->ObjectList, I))
        Names.push_back(Q->VartoName);
  } catch (const Exception&) {
    return;  // the run reports it
  }
  std::string List;
  for (const std::string& N : Names) List += (List.empty() ? "" : ", ") + N;
  for (const std::string& Line : Lines) {
    const std::string Name = Line.substr(0, Line.find(';'));
    const bool Known = Line.find(';') != std::string::npos &&
                       std::any_of(Names.begin(), Names.end(),
                                   [&](const std::string& N) { return SameText(N, Name); });
    if (Known) continue;
    std::fprintf(stderr, "varto-run: %s: warning: --sql '%s' names no query of the report; %s\n",
                 File.c_str(), Line.c_str(),
                 Names.empty() ? "it has no query" : ("its queries: " + List).c_str());
  }
}

int Fail(int Status, const std::string& File, const std::string& Message) {
  if (File.empty())
    std::fprintf(stderr, "varto-run: %s\n", Message.c_str());
  else
    std::fprintf(stderr, "varto-run: %s: %s\n", File.c_str(), Message.c_str());
  return Status;
}

int Run(const Options& Opt) {
  const bool NoDisplay = Headless();
  std::string File = Opt.File;
  if (File.empty()) {
    if (NoDisplay)
      return Fail(3, "", "no report file given, and without a display none can be chosen");
    TOpenDialog Dialog(nullptr);
    Dialog.SetFileName("*.rpt");
    if (!Dialog.Execute()) return Fail(3, "", "no report file chosen");
    File = Dialog.FileName();
  }
  struct stat St;
  if (::stat(File.c_str(), &St) == 0 && S_ISDIR(St.st_mode))
    return Fail(2, File, "is a folder, not a report file");
  if (!HasReportSignature(File)) return Fail(1, File, NotAReportFileText);
  if (!Opt.Sql.empty()) CheckSqlLines(File, Opt.Sql);

  TRunForm* Form = new TRunForm(Application);
  TVartoReport* Report = Form->VartoReport;
  Report->SetFilename(File);
  Report->SetPreview(!Opt.Print);
  Report->SetDialogBox(Opt.Dialog);
  Report->SetVCLControlDialog(Opt.VCLDialog);
  for (const std::string& Line : Opt.Sql) Report->SQLparameters()->Add(Line);
  Report->SetRangeStart(Opt.RangeStart);
  Report->SetRangeEnd(Opt.RangeEnd);
  gPrintDialogAdvice = Opt.Dialog ? "the print dialog needs a display: leave out --dialog"
                                  : "the report shows the print dialog, which needs a display: "
                                    "leave out --no-vcl-dialog";

  int Status = 0;
  {
    std::unique_ptr<THeadlessAnswers> Answers;
    if (NoDisplay)
      Answers = std::make_unique<THeadlessAnswers>();
    else
      PrintDialogHook = AskedPrintDialog;
    try {
      const Integer Code = Report->Execute();
      if (Answers) Answers->PrintMessages(File);
      if (Code < 0) Status = Fail(2, File, "not found (DOS error " + std::to_string(-Code) + ")");
    } catch (const ENotAnswered& E) {
      if (Answers) Answers->PrintMessages(File);
      Status = Fail(3, File, E.Message());
    } catch (const std::exception& E) {
      if (Answers) Answers->PrintMessages(File);
      Status = Fail(1, File, E.what());
    }
    PrintDialogHook = nullptr;
  }
  Form->Free();
  return Status;
}

}  // namespace

int main(int argc, char** argv) {
  Options O;
  std::string Error;
  if (!ParseOptions(argc, argv, O, Error)) {
    std::fprintf(stderr, "varto-run: %s (varto-run --help explains the options)\n", Error.c_str());
    return 2;
  }
  if (O.Help) {
    std::fputs(Usage, stdout);
    return 0;
  }
  // Printing without the dialog shows no window: no display is needed, and a
  // stale DISPLAY cannot stop it.
  if (O.Print && !O.Dialog) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A print ended by Ctrl-C or a kill leaves no half-written file.
  DeletePendingFilesOnSignals();

  InstallSystemServices();
  InitDialogs();
  Application->SetTitle("Varto");
  Application->Initialize();
  return Run(O);
}
