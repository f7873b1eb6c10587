/*
 * Queues scripted answers and hands them out, first in first out, to the modal windows that ask
 * for one. The chainable calls append to answers_; the Answer functions for buttons, files, menus,
 * fonts and forms take from its front through take, which logs the window and checks that the kind
 * fits. Mistakes go through Fail, which throws and also keeps the first message, so that Finish
 * can raise it again if the code under test swallowed the exception. Responders nest through
 * active_ and previous_, so they must end in the reverse order of their making.
 */
#include "platform/forms/Responder.h"

#include <algorithm>
#include <exception>

#include "platform/forms/Dialogs.h"

TResponder* TResponder::active_ = nullptr;

const char* ModalKindName(TModalKind Kind) {
  switch (Kind) {
    case TModalKind::MessageBox:
      return "message box";
    case TModalKind::MessageDlg:
      return "message dialog";
    case TModalKind::OpenDialog:
      return "open dialog";
    case TModalKind::SaveDialog:
      return "save dialog";
    case TModalKind::FontDialog:
      return "font dialog";
    case TModalKind::Form:
      return "form";
    case TModalKind::PopupMenu:
      return "popup menu";
  }
  return "window";
}

namespace {
std::string resultName(TModalResult r) {
  switch (r) {
    case mrOk:
      return "OK";
    case mrCancel:
      return "Cancel";
    case mrAbort:
      return "Abort";
    case mrRetry:
      return "Retry";
    case mrIgnore:
      return "Ignore";
    case mrYes:
      return "Yes";
    case mrNo:
      return "No";
    case mrAll:
      return "All";
    default:
      // Results without a name here show as digits, so a button queued with result 100 is reported
      // as "button 100".
      return IntToStr(r);
  }
}

std::string windowName(const TModalRecord& W) {
  std::string s = std::string(ModalKindName(W.Kind)) + " '" + W.Caption + "'";
  if (!W.Text.empty()) s += ": " + W.Text;
  return s;
}
}  // namespace

// The initializers save the active responder and both hooks before the body replaces them; the
// destructor puts these values back.
TResponder::TResponder()
    : previous_(active_), previousBox_(MessageBoxHook), previousModal_(ModalHook) {
  active_ = this;
  // Application.MessageBox and ShowModal come here while this responder is active.
  MessageBoxHook = [](const std::string& Text, const std::string& Caption, int Flags) {
    return MessageBoxDlg(Text, Caption, Flags);
  };
  // Captures nothing and looks active_ up at the time of the call, so it serves whichever
  // responder is active then.
  ModalHook = [](TForm* Form) {
    if (active_) active_->AnswerForm(Form);
  };
}

TResponder::~TResponder() noexcept(false) {
  // The outer state is restored before Finish, which may throw: responder and hooks are back in
  // place even when this destructor ends by an exception.
  active_ = previous_;
  MessageBoxHook = previousBox_;
  ModalHook = previousModal_;
  // A throw while another exception unwinds the stack would end in std::terminate, so the check is
  // skipped then.
  if (!finished_ && std::uncaught_exceptions() == 0) Finish();
}

TResponder& TResponder::queue(Answer A) {
  answers_.push_back(std::move(A));
  return *this;
}

TResponder& TResponder::Button(TModalResult Result) {
  return queue({.Kind = AnswerKind::Button, .Result = Result});
}

TResponder& TResponder::DefaultButton() {
  return queue({.Kind = AnswerKind::DefaultButton});
}

TResponder& TResponder::File(const std::string& Name) {
  return queue({.Kind = AnswerKind::File, .Name = Name});
}

TResponder& TResponder::Choose(const std::string& ItemName) {
  return queue({.Kind = AnswerKind::Choose, .Name = ItemName});
}

TResponder& TResponder::Cancel() {
  return queue({.Kind = AnswerKind::Cancel});
}

TResponder& TResponder::Font(std::function<void(TFont*)> Edit) {
  return queue({.Kind = AnswerKind::Font, .EditFont = std::move(Edit)});
}

TResponder& TResponder::Form(std::function<void(TForm*)> Answer) {
  return queue({.Kind = AnswerKind::Form, .AnswerForm = std::move(Answer)});
}

std::string TResponder::describe(const Answer& A) {
  switch (A.Kind) {
    case AnswerKind::Button:
      return "button " + resultName(A.Result);
    case AnswerKind::DefaultButton:
      return "the default button";
    case AnswerKind::File:
      return "file name '" + A.Name + "'";
    case AnswerKind::Choose:
      return "item '" + A.Name + "'";
    case AnswerKind::Cancel:
      return "cancel";
    case AnswerKind::Font:
      return "a font";
    case AnswerKind::Form:
      return "a form's answer";
  }
  return "an answer";
}

void TResponder::Fail(const std::string& Message) {
  if (failure_.empty()) failure_ = Message;
  throw EResponderError(Message);
}

std::string TResponder::TakeFailure() {
  std::string f;
  f.swap(failure_);
  return f;
}

void TResponder::Finish() {
  // Set ahead of the throws below, so the destructor does not check a second time after an
  // explicit Finish.
  finished_ = true;
  // A recorded failure goes ahead of leftover answers, which are often just its result.
  if (!failure_.empty()) throw EResponderError(TakeFailure());
  if (answers_.empty()) return;
  std::string list;
  for (const Answer& a : answers_) list += (list.empty() ? "" : ", ") + describe(a);
  // Counted before the queue is emptied. Button(mrNo) and Cancel() left over give "2 answers left
  // unused: button No, cancel".
  size_t n = answers_.size();
  answers_.clear();
  throw EResponderError(IntToStr(int64_t(n)) + (n == 1 ? " answer" : " answers") +
                        " left unused: " + list);
}

TResponder::Answer TResponder::take(const TModalRecord& Window,
                                    std::initializer_list<AnswerKind> Fits) {
  // Logged before the checks, so a window that found no fitting answer is in the log too.
  log_.push_back(Window);
  if (answers_.empty()) Fail("No answer queued for " + windowName(Window));
  Answer a = std::move(answers_.front());
  answers_.pop_front();
  // Counts from 1 and includes answers that do not fit, so the number in a message is the answer's
  // place in the script.
  ++taken_;
  if (std::find(Fits.begin(), Fits.end(), a.Kind) == Fits.end())
    Fail("Answer " + IntToStr(int64_t(taken_)) + " (" + describe(a) + ") does not fit " +
         windowName(Window));
  return a;
}

TModalResult TResponder::AnswerButtons(const TModalRecord& Window, const TBoxButtons& Buttons) {
  Answer a = take(Window, {AnswerKind::Button, AnswerKind::DefaultButton});
  // The default is turned into a result first and then checked like a named button, so a box whose
  // Default is mrNone fails below.
  TModalResult r = a.Kind == AnswerKind::DefaultButton ? Buttons.Default : a.Result;
  if (std::find(Buttons.Results.begin(), Buttons.Results.end(), r) == Buttons.Results.end() ||
      r == mrNone)
    Fail("Answer " + IntToStr(int64_t(taken_)) + " (" + describe(a) + ") is no button of " +
         windowName(Window));
  return r;
}

std::optional<std::string> TResponder::AnswerFile(const TModalRecord& Window) {
  Answer a = take(Window, {AnswerKind::File, AnswerKind::Cancel});
  if (a.Kind == AnswerKind::Cancel) return std::nullopt;
  return a.Name;
}

std::optional<std::string> TResponder::AnswerMenu(const TModalRecord& Window) {
  Answer a = take(Window, {AnswerKind::Choose, AnswerKind::Cancel});
  if (a.Kind == AnswerKind::Cancel) return std::nullopt;
  return a.Name;
}

bool TResponder::AnswerFont(const TModalRecord& Window, TFont* Font) {
  Answer a = take(Window, {AnswerKind::Font, AnswerKind::Cancel});
  if (a.Kind == AnswerKind::Cancel) return false;
  if (a.EditFont) a.EditFont(Font);
  return true;
}

void TResponder::AnswerForm(TForm* Form) {
  TModalRecord w{TModalKind::Form, Form->Caption(), Form->Name(), {}};
  Answer a = take(w, {AnswerKind::Form});
  if (a.AnswerForm) a.AnswerForm(Form);
  // Nobody else would ever end the form's loop.
  if (Form->ModalResult() == mrNone)
    Fail("The answer " + IntToStr(int64_t(taken_)) + " for " + windowName(w) +
         " set no ModalResult");
}
