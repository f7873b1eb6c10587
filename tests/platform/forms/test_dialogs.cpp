// Message dialogs and boxes, the common dialogs, and the scripted responder
// that answers them in tests.

#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "platform/classes/Streaming.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/graphics/QtBridge.h"

namespace {

namespace fs = std::filesystem;

// Runs f and returns the message of the EResponderError it throws, or "no failure" when it returns
// normally. An exception of another type is not caught here and fails the calling test.
std::string failureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EResponderError& e) {
    return e.Message();
  }
  return "no failure";
}

// ---------------------------------------------------------------------------
// Message dialogs and boxes, answered by the responder

struct DlgCaseData {
  TMsgDlgType Type;
  const char* Caption;
};

class MessageDlgCaption : public ::testing::TestWithParam<DlgCaseData> {};

// Runs once for each type listed below. The question marks in the text must reach the log
// unchanged.
TEST_P(MessageDlgCaption, IsTheTypesName) {
  TResponder responder;
  responder.Button(mrOk);
  EXPECT_EQ(MessageDlg("The Report ???? is not saved", GetParam().Type, {mbOK}, 0), mrOk);
  ASSERT_EQ(responder.Log().size(), 1u);
  EXPECT_EQ(responder.Log()[0].Kind, TModalKind::MessageDlg);
  EXPECT_EQ(responder.Log()[0].Caption, GetParam().Caption);
  EXPECT_EQ(responder.Log()[0].Text, "The Report ???? is not saved");
}

// The confirmation caption is "Confirm", shorter than the type's name, so captions cannot be
// derived from the enumerator names.
INSTANTIATE_TEST_SUITE_P(Types, MessageDlgCaption,
                         ::testing::Values(DlgCaseData{mtWarning, "Warning"},
                                           DlgCaseData{mtError, "Error"},
                                           DlgCaseData{mtInformation, "Information"},
                                           DlgCaseData{mtConfirmation, "Confirm"}));

// Answers are used up in queue order, even one that does not fit. The Yes refused by ShowMessage
// is spent, so the next box gets IDNO. The refused dialog is logged too, which makes three
// entries.
TEST(Responder, AnswersMessageDialogsAndBoxesInOrder) {
  Application->SetTitle("Varto");
  TResponder responder;
  responder.Button(mrNo).Button(mrYes).Button(IDNO);
  EXPECT_EQ(MessageDlg("Exit application ?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
  // Its one button is OK: Yes does not fit it.
  EXPECT_EQ(failureOf([] { ShowMessage("Missing field"); }),
            "Answer 2 (button Yes) is no button of message dialog 'Varto': Missing field");
  // Takes back the failure just recorded. Left in place, it would be raised again when the script
  // ends.
  responder.TakeFailure();
  EXPECT_EQ(Application->MessageBox("Save?", "Message", MB_YESNO | MB_DEFBUTTON2), IDNO);
  ASSERT_EQ(responder.Log().size(), 3u);
  EXPECT_EQ(responder.Log()[1].Caption, "Varto");
  EXPECT_EQ(responder.Log()[2].Kind, TModalKind::MessageBox);
  EXPECT_EQ(responder.Log()[2].Caption, "Message");
  EXPECT_EQ(responder.Log()[2].Text, "Save?");
}

// In a message box, MB_DEFBUTTON2 and MB_DEFBUTTON3 pick the button by position, and a position
// past the last button still ends at OK. In a message dialog, OK wins over Yes even when listed
// after it, and Retry is chosen among Abort, Retry and Ignore.
TEST(Responder, EnterPressesTheDefaultButton) {
  struct Case {
    std::function<int()> Show;
    int Expected;
  };
  const Case cases[] = {
      {[] { return MessageBoxDlg("Replace?", "Message", MB_YESNO | MB_DEFBUTTON2); }, IDNO},
      {[] { return MessageBoxDlg("Replace?", "Message", MB_YESNO); }, IDYES},
      {[] { return MessageBoxDlg("Go on?", "Message", MB_YESNOCANCEL | MB_DEFBUTTON3); }, IDCANCEL},
      {[] { return MessageBoxDlg("Go on?", "Message", MB_OK | MB_DEFBUTTON3); }, IDOK},
      {[] {
         return int(MessageDlg("Exit?", mtConfirmation, {mbYes, mbNo}, 0));
       },
       mrYes},
      {[] {
         return int(MessageDlg("Exit?", mtConfirmation, {mbYes, mbNo, mbOK}, 0));
       },
       mrOk},
      {[] { return int(MessageDlg("Disk", mtError, mbAbortRetryIgnore, 0)); }, mrRetry},
      {[] {
         return int(MessageDlg("Sure?", mtWarning, {mbNo, mbCancel}, 0));
       },
       mrNo},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // A new responder for each case keeps its single answer and its end check apart from the other
    // cases.
    TResponder responder;
    responder.DefaultButton();
    EXPECT_EQ(cases[i].Show(), cases[i].Expected) << "case " << i;
  }
}

// ---------------------------------------------------------------------------
// Failing fast and reporting leftovers

TEST(Responder, AModalWindowWithoutAnAnswerFailsAtOnce) {
  Application->SetTitle("Varto");
  TResponder responder;
  EXPECT_EQ(failureOf([] { Application->MessageBox("Save changes?", "Message", MB_YESNO); }),
            "No answer queued for message box 'Message': Save changes?");
  responder.TakeFailure();
  // A file name can only answer a file dialog. The misfit uses it up, so the ShowMessage further
  // down finds the queue empty.
  responder.File("a.rpt");
  EXPECT_EQ(failureOf([] { MessageDlg("No VARTO format file ", mtWarning, {mbOK}, 0); }),
            "Answer 1 (file name 'a.rpt') does not fit message dialog 'Warning': No VARTO "
            "format file ");
  responder.TakeFailure();
  // A failure that the code under test swallowed still fails the script at its end.
  try {
    ShowMessage("swallowed");
  } catch (const Exception&) {
  }
  EXPECT_EQ(failureOf([&] { responder.Finish(); }),
            "No answer queued for message dialog 'Varto': swallowed");
}

// The responder lives inside the lambda so that its destructor runs, and throws, within failureOf.
// That needs a destructor allowed to throw. One of three answers is used, and the other two are
// listed in queue order.
TEST(Responder, AnswersLeftOverAreReportedAtTheEnd) {
  EXPECT_EQ(failureOf([] {
              TResponder responder;
              responder.Button(mrYes).File("x.rpt").Cancel();
              MessageDlg("Exit application ?", mtConfirmation, {mbYes, mbNo}, 0);
            }),
            "2 answers left unused: file name 'x.rpt', cancel");
  // No second report from the destructor once Finish has run.
  EXPECT_EQ(failureOf([] {
              TResponder responder;
              responder.Button(mrYes);
              // Finish throws for the unused Yes and EXPECT_THROW absorbs it. The destructor then
              // runs with that answer still unused and must stay silent.
              EXPECT_THROW(responder.Finish(), EResponderError);
            }),
            "no failure");
}

// The inner responder leaves the outer one's queue and log alone: mrOk is still waiting after the
// inner scope, and the outer log holds just the one dialog it answered.
TEST(Responder, AnInnerResponderTakesOverUntilItEnds) {
  TResponder outer;
  outer.Button(mrOk);
  {
    TResponder inner;
    inner.Button(mrCancel);
    EXPECT_EQ(MessageDlg("inner", mtInformation, mbOKCancel, 0), mrCancel);
    EXPECT_EQ(TResponder::Active(), &inner);
  }
  EXPECT_EQ(TResponder::Active(), &outer);
  EXPECT_EQ(MessageDlg("outer", mtInformation, mbOKCancel, 0), mrOk);
  ASSERT_EQ(outer.Log().size(), 1u);
  EXPECT_EQ(outer.Log()[0].Text, "outer");
}

// ---------------------------------------------------------------------------
// File and font dialogs, answered by the responder

struct FileDialogs : ::testing::Test {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  fs::path dir = fs::temp_directory_path() / ("varto-dialogs-" + std::to_string(::getpid()));
  // Must be declared before the two dialogs, because members are initialised in declaration order
  // and both take owner in their constructors.
  TComponent* owner = new TComponent(nullptr);
  TOpenDialog* open = new TOpenDialog(owner);
  TSaveDialog* save = new TSaveDialog(owner);

  FileDialogs() {
    fs::create_directories(dir);
    std::ofstream(dir / "there.rpt") << "x";
    open->SetInitialDir(dir.string());
    save->SetInitialDir(dir.string());
  }
  ~FileDialogs() override {
    // Freeing the owner also frees the two dialogs, so they must not be deleted separately.
    owner->Free();
    fs::remove_all(dir);
  }
};

// A relative answer is joined to the initial folder and normalised, so "sub/../typed" becomes
// "typed" there although no "sub" exists. An absolute answer ignores the initial folder. The
// default extension is added only where one is set: "report" becomes "report.rpt".
TEST_F(FileDialogs, TheAnswerBecomesTheFullNameWithTheDefaultExtension) {
  open->SetDefaultExt("rpt");
  open->SetFilter("Report|*.rpt");
  open->SetFileName("*.rpt");
  save->SetTitle("Save Report");
  save->SetFilter("Report(*.rpt)|*.rpt");
  save->SetFileName("old.rpt");
  TResponder responder;
  responder.File("report").File("sub/../typed").File("/elsewhere/b.txt").Cancel();
  ASSERT_TRUE(open->Execute());
  EXPECT_EQ(open->FileName(), (dir / "report.rpt").string());
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), (dir / "typed").string());  // no default extension here
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), "/elsewhere/b.txt");
  EXPECT_FALSE(save->Execute());
  // Cancelling keeps the name from the previous run.
  EXPECT_EQ(save->FileName(), "/elsewhere/b.txt");

  const auto& log = responder.Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].Kind, TModalKind::OpenDialog);
  EXPECT_EQ(log[0].Caption, "Open");
  // The log holds the name offered before the answer replaced it, here the pattern and not
  // "report.rpt".
  EXPECT_EQ(log[0].Text, "*.rpt");
  EXPECT_EQ(log[0].Filter, "Report|*.rpt");
  EXPECT_EQ(log[1].Kind, TModalKind::SaveDialog);
  EXPECT_EQ(log[1].Caption, "Save Report");
  EXPECT_EQ(log[1].Text, "old.rpt");
}

// The responder applies the dialog's own options to the scripted name, so a script cannot return a
// file that the options rule out.
TEST_F(FileDialogs, ANameTheDialogWouldRefuseFailsTheScript) {
  open->SetOptions(OpenOptionBit(ofFileMustExist) | OpenOptionBit(ofPathMustExist));
  TResponder responder;
  responder.File("there.rpt").File("missing.rpt").File("/no/such/folder/x.rpt");
  EXPECT_TRUE(open->Execute());
  EXPECT_EQ(failureOf([&] { open->Execute(); }),
            "The open dialog 'Open' needs an existing file: " + (dir / "missing.rpt").string());
  responder.TakeFailure();
  // With the file rule switched off, the next failure can come only from the missing folder.
  open->SetOptions(OpenOptionBit(ofPathMustExist));
  EXPECT_EQ(failureOf([&] { open->Execute(); }),
            "The open dialog 'Open' needs an existing folder: /no/such/folder/x.rpt");
  responder.TakeFailure();
}

// The callback receives the font the dialog offers and edits it in place. Cancelling the second
// run leaves the earlier edits standing.
TEST(FontDialog, TheAnswerEditsTheFontOfferedOrCancels) {
  TFontDialog dialog(nullptr);
  dialog.Font()->SetName("Arial");
  dialog.Font()->SetSize(10);
  TResponder responder;
  std::string offered;
  responder
      .Font([&](TFont* f) {
        // Read before the edits, to show that the dialog's current font is what gets offered.
        offered = f->Name() + " " + std::to_string(f->Size());
        f->SetName("Courier New");
        f->SetStyle(FontStyleBit(fsBold) | FontStyleBit(fsUnderline));
        f->SetColor(clBlue);
      })
      .Cancel();
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(offered, "Arial 10");
  EXPECT_EQ(dialog.Font()->Name(), "Courier New");
  EXPECT_EQ(dialog.Font()->Style(), FontStyleBit(fsBold) | FontStyleBit(fsUnderline));
  EXPECT_EQ(dialog.Font()->Color(), clBlue);
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.Font()->Name(), "Courier New");
  ASSERT_EQ(responder.Log().size(), 2u);
  EXPECT_EQ(responder.Log()[1].Kind, TModalKind::FontDialog);
  // The second entry names the font as offered on that run, which is the one the first answer
  // chose.
  EXPECT_EQ(responder.Log()[1].Text, "Courier New");
}

// The callback stands in for the user while ShowModal runs, and the ModalResult it sets becomes
// the return value. The form is hidden again after both a normal end and a failure.
TEST(ModalForms, TheAnswerSetsControlsAndTheResult) {
  TForm* form = new TForm(Application);
  form->SetName("InputReport");
  form->SetCaption("DialogBox");
  TResponder responder;
  responder
      .Form([](TForm* f) {
        f->SetCaption("seen");
        f->SetModalResult(mrOk);
      })
      .Form([](TForm*) {});
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->Caption(), "seen");
  EXPECT_FALSE(form->Visible());
  // An answer that sets no result would leave the form waiting for ever.
  EXPECT_EQ(failureOf([&] { form->ShowModal(); }),
            "The answer 2 for form 'seen': InputReport set no ModalResult");
  responder.TakeFailure();
  EXPECT_FALSE(form->Visible());
  form->Free();
  ASSERT_EQ(responder.Log().size(), 2u);
  EXPECT_EQ(responder.Log()[0].Kind, TModalKind::Form);
  // The caption is logged before the callback changes it, so the entry shows "DialogBox" and not
  // "seen".
  EXPECT_EQ(responder.Log()[0].Caption, "DialogBox");
}

// Converts a text description to binary, reads it into a plain component and checks both the
// stored values and the defaults of properties left out.
TEST(DialogStreams, FormDescriptionsHoldTheDialogsSettings) {
  // Comes before the read, which has to create the dialogs from the class names in the stream.
  RegisterControlClasses();
  const std::string description =
      "object Frm_Mdi: TComponent\n"
      "  object FontDialog: TFontDialog\n"
      "    Font.Height = -13\n"
      "    Font.Name = 'Arial'\n"
      "    MinFontSize = 0\n"
      "    MaxFontSize = 0\n"
      "  end\n"
      "  object Dlg_SaveReport: TSaveDialog\n"
      "    Filter = 'Report(*.rpt)|*.rpt'\n"
      "    Options = [ofOverwritePrompt, ofHideReadOnly]\n"
      "    Title = 'Save Report'\n"
      "  end\n"
      "  object Dlg_OpenReport: TOpenDialog\n"
      "    DefaultExt = 'rpt'\n"
      "    FileName = 'report (*.rpt)'\n"
      "    Filter = 'Report|*.rpt'\n"
      "    FilterIndex = 0\n"
      "  end\n"
      "end\n";
  TComponent root(nullptr);
  TMemoryStream text, bin;
  text.WriteBuffer(description.data(), int64_t(description.size()));
  // Writing leaves the position at the end, so each stream is set back to 0 before it is read.
  // Without this the reader would start past the data.
  text.SetPosition(0);
  ComponentTextToStream(&text, &bin);
  bin.SetPosition(0);
  ReadComponentStream(&bin, &root);
  auto* font = dynamic_cast<TFontDialog*>(root.FindComponent("FontDialog"));
  auto* save = dynamic_cast<TSaveDialog*>(root.FindComponent("Dlg_SaveReport"));
  auto* open = dynamic_cast<TOpenDialog*>(root.FindComponent("Dlg_OpenReport"));
  // A cast gives null when the component is missing or has another class. Stopping here keeps the
  // checks below from dereferencing it.
  ASSERT_TRUE(font && save && open);
  EXPECT_EQ(font->Font()->Name(), "Arial");
  EXPECT_EQ(font->Font()->Height(), -13);
  // The description gives no Options for the font dialog, so this is the default set.
  EXPECT_EQ(font->Options(), 1 << fdEffects);
  EXPECT_EQ(save->Title(), "Save Report");
  EXPECT_EQ(save->Options(), OpenOptionBit(ofOverwritePrompt) | OpenOptionBit(ofHideReadOnly));
  // FilterIndex is absent for the save dialog and defaults to 1, while the explicit 0 of the open
  // dialog is kept below.
  EXPECT_EQ(save->FilterIndex(), 1);
  EXPECT_EQ(open->DefaultExt(), "rpt");
  EXPECT_EQ(open->FileName(), "report (*.rpt)");
  EXPECT_EQ(open->FilterIndex(), 0);
}

// ---------------------------------------------------------------------------
// The real Qt dialogs, with nobody scripted: a timer plays the user.

template <class W>
void whenShown(std::function<void(W*)> Act) {
  // The timer fires once an event loop runs, which happens inside the modal dialog, so this must
  // be called before the dialog is opened. Act is captured by value because this function returns
  // before the timer fires.
  QTimer::singleShot(0, [Act] {
    W* w = qobject_cast<W*>(QApplication::activeModalWidget());
    // Null covers both no modal window and one of another class. Closing the unexpected window
    // lets the blocked call return, so the test fails instead of hanging.
    if (!w) {
      ADD_FAILURE() << "no dialog open";
      if (QWidget* any = QApplication::activeModalWidget()) any->close();
      return;
    }
    Act(w);
  });
}

QStringList buttonTexts(QMessageBox* box) {
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text();
  return texts;
}

TEST(QtDialogs, AskYesNoShowsTheLibrarysBoxWithNoAsDefault) {
  QString title, text, defaultText;
  QStringList buttons;
  // Starts with a value the box must not have, so the NoIcon check passes only if the callback
  // really read the icon.
  QMessageBox::Icon icon = QMessageBox::Critical;
  // Everything is copied into locals before the click, because the box is gone once the call below
  // returns.
  whenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    buttons = buttonTexts(box);
    icon = box->icon();
    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    // Clicks Yes although No is the default, so IDYES proves that the result follows the click.
    // The texts include the ampersand that marks the shortcut key.
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "&Yes") b->click();
  });
  EXPECT_EQ(MessageBoxDlg("The file already exists, do you want to replace?", "Message",
                          MB_YESNO | MB_DEFBUTTON2),
            IDYES);
  EXPECT_EQ(title, "Message");
  EXPECT_EQ(text, "The file already exists, do you want to replace?");
  EXPECT_EQ(buttons, (QStringList{"&Yes", "&No"}));
  EXPECT_EQ(defaultText, "&No");
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST(QtDialogs, AWarningHasItsCaptionIconAndOKAndEscapeClosesIt) {
  QString title;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  whenShown<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    buttons = buttonTexts(box);
    icon = box->icon();
    // With OK as the only button, Escape counts as OK and the result is mrOk.
    box->escapeButton()->click();
  });
  EXPECT_EQ(MessageDlg("The Report ???? is not saved", mtWarning, {mbOK}, 0), mrOk);
  EXPECT_EQ(title, "Warning");
  EXPECT_EQ(buttons, QStringList{"OK"});
  EXPECT_EQ(icon, QMessageBox::Warning);

  whenShown<QMessageBox>([&](QMessageBox* box) {
    buttons = buttonTexts(box);
    // With Yes and No, Escape stands for No, so dismissing the question declines it.
    box->escapeButton()->click();
  });
  EXPECT_EQ(MessageDlg("Exit application ?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
  EXPECT_EQ(buttons, (QStringList{"&Yes", "&No"}));
}

TEST_F(FileDialogs, TheQtFileDialogShowsTheFiltersAndReturnsTheFullPath) {
  save->SetTitle("Save Report");
  save->SetFilter("Report files (*.rpt)|*.rpt|Text|*.txt;*.asc");
  save->SetFilterIndex(2);
  save->SetDefaultExt("txt");
  QStringList filters;
  QString title, selected;
  whenShown<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    title = d->windowTitle();
    selected = d->selectedNameFilter();
    // Chosen without an extension, so "out.txt" in the result shows the default extension being
    // applied.
    d->selectFile(QString::fromStdString((dir / "out").string()));
    // QFileDialog's accept is protected, so it is invoked by name through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(filters, (QStringList{"Report files (*.rpt)", "Text (*.txt *.asc)"}));
  EXPECT_EQ(title, "Save Report");
  EXPECT_EQ(selected, "Text (*.txt *.asc)");
  EXPECT_EQ(save->FileName(), (dir / "out.txt").string());
  EXPECT_EQ(save->FilterIndex(), 2);

  // Rejecting the real dialog must make Execute return false, as a scripted Cancel does.
  whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(open->Execute());
}

TEST(QtDialogs, TheQtFontDialogReturnsTheFontChosen) {
  TFontDialog dialog(nullptr);
  dialog.Font()->SetName("Arial");
  dialog.Font()->SetColor(clRed);
  QFont chosen = ToQFont(*dialog.Font());
  chosen.setPointSize(14);
  chosen.setItalic(true);
  whenShown<QFontDialog>([&](QFontDialog* d) {
    d->setCurrentFont(chosen);
    // Reads the font back because the installed fonts may alter the request. The checks below
    // compare with what the dialog really held, so they do not depend on Arial or an italic face
    // being present.
    chosen = d->currentFont();  // as the dialog has it
    d->accept();
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Font()->Name(), FromQString(chosen.family()));
  EXPECT_EQ(dialog.Font()->Size(), chosen.pointSize());
  EXPECT_EQ(dialog.Font()->Style(), chosen.italic() ? FontStyleBit(fsItalic) : 0);
  // QFont carries no colour, so the red set beforehand must survive the copy back from the dialog.
  EXPECT_EQ(dialog.Font()->Color(), clRed);
}

}  // namespace
