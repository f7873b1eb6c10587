// varto-run: runs one report file from a shell through a form that holds the
// report component. Each option sets one of the component's properties.
//
// Without a display nobody can answer a window, so the run never waits for
// one: message boxes print their text to standard error and take their
// default button, and the open dialog, a parameter prompt, the print dialog
// and the preview window count as cancelled or closed at once.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/Varto.h"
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
    "Previews (or with --print prints) the report FILE; without FILE an open dialog asks\n"
    "for one.\n"
    "  --print           print on the default printer of win.ini instead of previewing\n"
    "  --dialog          show the print dialog before printing\n"
    "  --no-vcl-dialog   let the report's own setting decide on the print dialog\n"
    "  --sql LINE        a query parameter line, a query's name, \";\" and values;\n"
    "                    may be given more than once\n"
    "  --range-start V   values for the markers of the index range's start\n"
    "  --range-end V     values for the markers of the index range's end\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 after a run, 1 when the run failed, 2 when FILE was not found or the\n"
    "options were wrong.\n";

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
    if (A == "--print") {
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

// Answers every window of a run that has nobody to answer it.
class THeadlessAnswers {
 public:
  explicit THeadlessAnswers(bool AsksForFile) {
    if (AsksForFile) Responder.Cancel();
    // Each message box of a run takes its default button (No for a question).
    for (int I = 0; I < MaxBoxes; ++I) Responder.DefaultButton();
    // A modal form, such as the parameter prompt, is cancelled.
    ModalHook = [](TForm* Form) { Form->SetModalResult(mrCancel); };
    PreviewWindowHook = [](TQuickReport*, TQRPreview* Window) { Window->SetModalResult(mrOk); };
    PrintDialogHook = [](TPrintDialog*) { return false; };
  }
  ~THeadlessAnswers() {
    PreviewWindowHook = nullptr;
    PrintDialogHook = nullptr;
    // The answers nobody needed are no failure here.
    try {
      Responder.Finish();
    } catch (const Exception&) {
    }
  }
  // The texts of the message boxes shown so far.
  void PrintMessages() {
    for (; Printed < Responder.Log().size(); ++Printed) {
      const TModalRecord& W = Responder.Log()[Printed];
      if (W.Kind == TModalKind::MessageBox || W.Kind == TModalKind::MessageDlg)
        std::fprintf(stderr, "varto-run: %s: %s\n", W.Caption.c_str(), W.Text.c_str());
    }
  }

 private:
  static constexpr int MaxBoxes = 1000;
  TResponder Responder;
  size_t Printed = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options O;
  std::string Error;
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "--help") == 0) {
      std::fputs(Usage, stdout);
      return 0;
    }
  }
  if (!ParseOptions(argc, argv, O, Error)) {
    std::fprintf(stderr, "varto-run: %s\n%s", Error.c_str(), Usage);
    return 2;
  }

  InstallSystemServices();
  InitDialogs();
  Application->SetTitle("Varto");
  Application->Initialize();
  TRunForm* Form = new TRunForm(Application);
  TVartoReport* Report = Form->VartoReport;
  Report->SetFilename(O.File);
  Report->SetPreview(!O.Print);
  Report->SetDialogBox(O.Dialog);
  Report->SetVCLControlDialog(O.VCLDialog);
  for (const std::string& Line : O.Sql) Report->SQLparameters()->Add(Line);
  Report->SetRangeStart(O.RangeStart);
  Report->SetRangeEnd(O.RangeEnd);

  int Status = 0;
  {
    std::unique_ptr<THeadlessAnswers> Answers;
    if (Headless()) Answers = std::make_unique<THeadlessAnswers>(O.File.empty());
    try {
      const Integer Code = Report->Execute();
      if (Answers) Answers->PrintMessages();
      if (Code < 0) {
        std::fprintf(stderr, "varto-run: %s: not found (DOS error %d)\n", O.File.c_str(),
                     -int(Code));
        Status = 2;
      }
    } catch (const std::exception& E) {
      if (Answers) Answers->PrintMessages();
      std::fprintf(stderr, "varto-run: %s\n", E.what());
      Status = 1;
    }
  }
  Form->Free();
  return Status;
}
