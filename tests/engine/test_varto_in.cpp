// The parameter dialog, reached through the substitution routines as a run reaches it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Varto_in.h"
#include "engine/Varto_un.h"
#include "platform/forms/Responder.h"

namespace {

// What the user saw when the dialog was up.
struct Seen {
  std::string Caption, Prompt, Default, Name;
  Integer ClientWidth = 0, ClientHeight = 0;
  bool IsFormVariable = false;
  // Kept for comparing addresses, not for following them: by the time a test looks, the dialog
  // they point into has been closed.
  TWinControl* Active = nullptr;
  TWinControl* Edit = nullptr;
};

class ParameterDialog : public testing::Test {
 protected:
  void SetUp() override {
    responder_ = std::make_unique<TResponder>();
    // These slots are global and outlive a test, so an answer remembered by an earlier test could
    // otherwise pass for one given here.
    for (std::string& S : RememberedParameters) S.clear();
    InstallParameterDialog();
    // Baselines that TearDown compares with its own counts; a dialog closed but not freed shows up
    // as one component too many.
    formsBefore_ = Screen->FormCount();
    ownedBefore_ = Application->ComponentCount();
  }
  void TearDown() override {
    AskParameterValue = nullptr;
    // Finished here, so that its destructor has nothing left to throw.
    EXPECT_NO_THROW(responder_->Finish());
    responder_.reset();
    EXPECT_EQ(InputReport, nullptr);
    EXPECT_EQ(Screen->FormCount(), formsBefore_) << "a dialog was left on the screen";
    EXPECT_EQ(Application->ComponentCount(), ownedBefore_) << "a dialog was left behind";
  }

  // Queues one answer: records the dialog, then lets Act close it.
  void Answer(std::function<void(TInputReport*)> Act) {
    // Act is copied into the handler because the handler runs later, when the dialog opens, and
    // Answer's own parameter is gone by then.
    responder_->Form([this, Act](TForm* F) {
      auto* D = dynamic_cast<TInputReport*>(F);
      ASSERT_NE(D, nullptr);
      // Recorded before Act runs, since Act may type into the edit: taken afterwards, Default
      // would read 250 instead of 100 in the first test.
      seen_.push_back({D->Caption(), D->lbl_Text->Caption(), D->Edt_input->Text(), D->Name(),
                       D->ClientWidth(), D->ClientHeight(), D == InputReport, D->ActiveControl(),
                       D->Edt_input});
      Act(D);
    });
  }

  // Count is a fresh local starting at 1, so the first marker of a call uses slot 1 of
  // RememberedParameters however many calls a test makes.
  static std::string Substitute(const std::string& Line, bool UseDefaults = false) {
    std::string Out;
    Integer Count = 1;
    SubstituteParameters(Line, Out, 255, "", Count, UseDefaults);
    return Out;
  }

  std::unique_ptr<TResponder> responder_;
  std::vector<Seen> seen_;
  int formsBefore_ = 0, ownedBefore_ = 0;
};

TEST_F(ParameterDialog, ShowsThePromptAndTheDefaultAndGivesTheTypedText) {
  Answer([](TInputReport* D) {
    D->Edt_input->SetText("250");
    D->OKBtn->Click();
  });
  // The block splits at its semicolon into prompt and default. Marker and block both vanish from
  // the line, but the blank between them stays, hence the space after 250.
  EXPECT_EQ(Substitute("where NR = A_PARAM ##Customer number;100##"), "where NR = 250 ");
  responder_->Finish();
  ASSERT_EQ(seen_.size(), 1u);
  const Seen& S = seen_[0];
  // The form description says DialogBox; asking for a parameter blanks it.
  EXPECT_EQ(S.Caption, "");
  EXPECT_EQ(S.Name, "InputReport");
  EXPECT_EQ(S.Prompt, "Customer number");
  EXPECT_EQ(S.Default, "100");
  EXPECT_EQ(S.ClientWidth, 317);
  EXPECT_EQ(S.ClientHeight, 85);
  EXPECT_TRUE(S.IsFormVariable);
  EXPECT_EQ(S.Active, S.Edit);
  EXPECT_EQ(RememberedParameters[1], "250");
}

TEST_F(ParameterDialog, OkWithTheDefaultUntouchedGivesTheDefault) {
  Answer([](TInputReport* D) { D->OKBtn->Click(); });
  EXPECT_EQ(Substitute("A_PARAM##Year;1996##"), "1996");
}

// Every way of leaving the dialog but OK gives an empty value, whatever was typed.
TEST_F(ParameterDialog, CancelAndClosingGiveAnEmptyValue) {
  const std::vector<std::function<void(TInputReport*)>> Leaves = {
      [](TInputReport* D) { D->CancelBtn->Click(); },
      [](TInputReport* D) { D->Close(); },
      [](TInputReport* D) { D->SetModalResult(mrAbort); },
  };
  for (size_t i = 0; i < Leaves.size(); ++i) {
    SCOPED_TRACE(i);
    Answer([&, i](TInputReport* D) {
      D->Edt_input->SetText("typed");
      Leaves[i](D);
    });
    // Brackets make the empty value visible: marker and block are replaced by nothing, so neither
    // the typed text nor the default Smith gets through.
    EXPECT_EQ(Substitute("[A_PARAM]##Name;Smith##"), "[]");
    EXPECT_EQ(RememberedParameters[1], "");
  }
}

// Two markers without a block: two dialogs, each made afresh with "Value ?" and an empty edit.
TEST_F(ParameterDialog, EachMarkerGetsADialogOfItsOwn) {
  // Both answers are queued up front because one call to Substitute opens both dialogs before it
  // returns; they are used in the order queued.
  Answer([](TInputReport* D) {
    D->Edt_input->SetText("a");
    D->OKBtn->Click();
  });
  Answer([](TInputReport* D) {
    D->Edt_input->SetText("b");
    D->OKBtn->Click();
  });
  EXPECT_EQ(Substitute("A_PARAM-A_PARAM"), "a-b");
  responder_->Finish();
  ASSERT_EQ(seen_.size(), 2u);
  for (const Seen& S : seen_) {
    EXPECT_EQ(S.Prompt, "Value ?");
    EXPECT_EQ(S.Default, "");
    EXPECT_EQ(S.Caption, "");
    EXPECT_TRUE(S.IsFormVariable);
  }
  EXPECT_EQ(responder_->Log().size(), 2u);
}

TEST_F(ParameterDialog, DefaultsAllowedOrANumberedPromptAskNobody) {
  // A prompt that is a number names a remembered slot: ##2;x## takes kept from slot 2 and passes
  // over the default x. No answer is queued, and the empty log shows that no dialog opened.
  RememberedParameters[2] = "kept";
  EXPECT_EQ(Substitute("A_PARAM##Year;1996##", true), "1996");
  EXPECT_EQ(Substitute("A_PARAM##2;x##"), "kept");
  responder_->Finish();
  EXPECT_TRUE(responder_->Log().empty());
}

TEST_F(ParameterDialog, AListAsksThroughTheDialogToo) {
  Answer([](TInputReport* D) {
    D->Edt_input->SetText("'x'");
    D->OKBtn->Click();
  });
  TStringList Source, Dest;
  Source.Add("select * from T");
  Source.Add("where N = A_PARAM");
  SubstituteParametersInList(&Source, &Dest, "", false);
  ASSERT_EQ(Dest.Count(), 2);
  EXPECT_EQ(Dest.Strings(1), "where N = 'x'");
}

// The form description's layout, as the dialog is made.
TEST(InputReportForm, LayoutOfTheFormDescription) {
  auto* D = new TInputReport(Application);
  EXPECT_EQ(D->Caption(), "DialogBox");
  EXPECT_EQ(D->BorderStyle(), TFormBorderStyle::bsDialog);
  EXPECT_EQ(D->Position(), poScreenCenter);
  EXPECT_EQ(D->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(D->Font()->Height(), -11);
  // Style is a set kept as bits, so equality with one bit means bold and nothing else.
  EXPECT_EQ(D->Font()->Style(), FontStyleBit(fsBold));
  struct Place {
    TControl* Control;
    Integer Left, Top, Width, Height;
  };
  const Place Places[] = {{D->Edt_input, 16, 28, 297, 21},
                          {D->OKBtn, 152, 52, 77, 27},
                          {D->CancelBtn, 236, 52, 77, 27}};
  for (const Place& P : Places) {
    ASSERT_NE(P.Control, nullptr);
    SCOPED_TRACE(P.Control->Name());
    EXPECT_EQ(P.Control->Left(), P.Left);
    EXPECT_EQ(P.Control->Top(), P.Top);
    EXPECT_EQ(P.Control->Width(), P.Width);
    EXPECT_EQ(P.Control->Height(), P.Height);
  }
  EXPECT_EQ(D->lbl_Text->Left(), 16);
  EXPECT_EQ(D->lbl_Text->Top(), 8);
  // The casts give the braced list one element type; without them the loop cannot deduce it.
  for (TControl* C : {static_cast<TControl*>(D->lbl_Text), static_cast<TControl*>(D->Edt_input)}) {
    EXPECT_EQ(C->Font()->Name(), "Arial");
    EXPECT_EQ(C->Font()->Color(), clBlack);
  }
  EXPECT_EQ(D->OKBtn->Kind(), bkOK);
  EXPECT_EQ(D->CancelBtn->Kind(), bkCancel);
  EXPECT_EQ(D->OKBtn->ModalResult(), mrOk);
  EXPECT_EQ(D->CancelBtn->ModalResult(), mrCancel);
  D->Free();
}

}  // namespace
