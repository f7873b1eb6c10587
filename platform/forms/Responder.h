#pragma once
// A scripted user for tests: answers the modal windows that the code under
// test opens, in order, and keeps a log of every one of them.
//
//   TResponder responder;
//   responder.Button(mrNo).File("/tmp/a.rpt");
//   ... code that asks a question, then shows a save dialog ...
//   EXPECT_EQ(responder.Log()[0].Text, "Save changes?");
//
// A modal window that finds no answer, or one of another kind, fails at once
// with EResponderError naming the window, instead of waiting for a user who
// never comes. At its end (Finish or the destructor) the responder fails when
// an answer was left unused or an earlier failure went unseen.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"

VARTO_DECLARE_EXCEPTION(EResponderError, Exception);

enum class TModalKind : uint8_t {
  MessageBox,
  MessageDlg,
  OpenDialog,
  SaveDialog,
  FontDialog,
  Form,
  PopupMenu,
};
// "message box", "message dialog", "open dialog", "save dialog", "font dialog", "form",
// "popup menu".
const char* ModalKindName(TModalKind Kind);

// One modal window as it was shown.
struct TModalRecord {
  TModalKind Kind;
  std::string Caption;
  // The message; the file name offered; the font's name; the form's name; the
  // name of the control a popup menu opened on.
  std::string Text;
  std::string Filter;  // of a file dialog
};

// The buttons of a message box or dialog, as the responder sees them.
struct TBoxButtons {
  std::vector<TModalResult> Results;  // in the order shown
  TModalResult Default = mrNone;      // what Enter gives
};

class TResponder {
 public:
  // Becomes the active responder; one made while another is active takes
  // over until it ends.
  TResponder();
  // Restores what was active before, then checks as Finish does, unless an
  // exception is already on its way.
  ~TResponder() noexcept(false);
  TResponder(const TResponder&) = delete;
  TResponder& operator=(const TResponder&) = delete;

  // A message box or dialog: press the button with this modal result.
  TResponder& Button(TModalResult Result);
  // A message box or dialog: press Enter, which presses its default button.
  TResponder& DefaultButton();
  // An open or save dialog: choose this name (relative to its InitialDir or
  // the current folder), as typed into the dialog.
  TResponder& File(const std::string& Name);
  // A popup menu: choose the item of this name (a component name such as
  // "Mnu_Font"), which must be visible and enabled, as must the items above it.
  TResponder& Choose(const std::string& ItemName);
  // An open, save or font dialog or a popup menu: cancel it.
  TResponder& Cancel();
  // A font dialog: Edit changes the font offered; the dialog is confirmed.
  TResponder& Font(std::function<void(TFont* Font)> Edit);
  // A modal form: Answer may set its controls and must set a ModalResult
  // (directly, by a button or by closing the form).
  TResponder& Form(std::function<void(TForm* Form)> Answer);

  // Fails when an answer is left or a failure happened that nobody took.
  void Finish();
  // The first failure so far, taken so that Finish no longer reports it;
  // empty when there was none.
  std::string TakeFailure();
  const std::vector<TModalRecord>& Log() const { return log_; }
  size_t Pending() const { return answers_.size(); }

  static TResponder* Active() { return active_; }

  // For the dialogs: each takes the next answer or fails.
  TModalResult AnswerButtons(const TModalRecord& Window, const TBoxButtons& Buttons);
  // The name chosen, or none for cancel.
  std::optional<std::string> AnswerFile(const TModalRecord& Window);
  // False for cancel; otherwise Font holds the font chosen.
  bool AnswerFont(const TModalRecord& Window, TFont* Font);
  // The name of the item chosen, or none for cancel.
  std::optional<std::string> AnswerMenu(const TModalRecord& Window);
  void AnswerForm(TForm* Form);
  // Fails the script: an answer the window cannot take.
  [[noreturn]] void Fail(const std::string& Message);

 private:
  enum class AnswerKind : uint8_t { Button, DefaultButton, File, Choose, Cancel, Font, Form };
  struct Answer {
    AnswerKind Kind;
    TModalResult Result = mrNone;
    std::string Name;
    std::function<void(TFont*)> EditFont;
    std::function<void(TForm*)> AnswerForm;
  };
  TResponder& queue(Answer A);
  // Takes the next answer for Window, which must be one of the kinds given.
  Answer take(const TModalRecord& Window, std::initializer_list<AnswerKind> Fits);
  static std::string describe(const Answer& A);

  std::deque<Answer> answers_;
  size_t taken_ = 0;
  std::vector<TModalRecord> log_;
  std::string failure_;
  bool finished_ = false;
  TResponder* previous_;
  std::function<int(const std::string&, const std::string&, int)> previousBox_;
  std::function<void(TForm*)> previousModal_;
  static TResponder* active_;
};
