/*
 * Gives a fuzz process its private folder and Qt application, and lets windows be answered without
 * a user. Init must run first, because the other functions build on the folder path it leaves in a
 * file-wide string. A THeadless object then swaps the library's global hooks for its own, and its
 * parameter answer sits in a second file-wide string, so two living at once would share the later
 * answer.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Varto_un.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/printers/PrintDialog.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"

namespace fuzz {

namespace {
std::string scratch;
std::string answer;

bool answerParameter(const std::string&, const std::string&, std::string& Value) {
  Value = answer;
  return true;
}
}  // namespace

void Init(bool WithDemoDatabase) {
  if (!scratch.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp overwrites the six X's in place, so the template must be a writable string and
  // afterwards holds the real path.
  std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/varto-fuzz-XXXXXX";
  if (!::mkdtemp(tmpl.data())) Fail("no scratch folder");
  scratch = tmpl;
  ::setenv("VARTO_WINDIR", (scratch + "/win").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Runs on a normal exit only: Fail ends in abort, which skips exit handlers, so the folder then
  // stays on disk.
  std::atexit([] { std::filesystem::remove_all(scratch); });
  if (WithDemoDatabase) {
    const std::string make = "python3 " VARTO_SOURCE_DIR "/samples/make_demo.py >/dev/null";
    if (std::system(make.c_str()) != 0) Fail("the demo database could not be made");
  }
  // QApplication keeps references to argc and argv, so they must outlive this call.
  static int argc = 1;
  static char name[] = "varto-fuzz";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  InstallSystemServices();
  InitDialogs();
  Application->Initialize();
}

const std::string& ScratchDir() {
  return scratch;
}

std::string WriteScratchFile(const std::string& Name, const uint8_t* Data, size_t Size) {
  const std::string path = scratch + "/" + Name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(Data), std::streamsize(Size));
  return path;
}

std::vector<std::string> SplitLines(const uint8_t*& Data, size_t& Size, int Count) {
  std::vector<std::string> lines;
  for (int i = 0; i < Count; ++i) {
    size_t n = 0;
    while (n < Size && Data[n] != '\n') ++n;
    lines.emplace_back(reinterpret_cast<const char*>(Data), n);
    // Steps over the line feed, which belongs to neither text. Without one the text takes all that
    // is left and later texts are empty: "a\nb" with Count 3 gives "a", "b" and "".
    if (n < Size) ++n;
    Data += n;
    Size -= n;
  }
  return lines;
}

struct THeadless::State {
  TResponder responder;
  bool (*savedAsk)(const std::string&, const std::string&, std::string&);
};

THeadless::THeadless(std::string Answer) : state_(new State) {
  answer = std::move(Answer);
  for (int i = 0; i < 200; ++i) state_->responder.DefaultButton();
  ModalHook = [](TForm* Form) { Form->SetModalResult(mrCancel); };
  PreviewWindowHook = [](TQuickReport*, TQRPreview* Window) { Window->SetModalResult(mrOk); };
  PrintDialogHook = [](TPrintDialog*) { return false; };
  state_->savedAsk = AskParameterValue;
  AskParameterValue = answerParameter;
}

THeadless::~THeadless() {
  AskParameterValue = state_->savedAsk;
  PreviewWindowHook = nullptr;
  PrintDialogHook = nullptr;
  // Answers that the input did not need are no finding.
  try {
    state_->responder.Finish();
  } catch (const Exception&) {
  }
  delete state_;
}

void Fail(const char* What) {
  std::fprintf(stderr, "fuzz: %s\n", What);
  std::abort();
}

}  // namespace fuzz
