// The Size objects dialog as the user meets it: each edit opens with its own
// choice, and a size typed in that is not a whole number from 1 to 32767 is
// refused with a message while the dialog stays open.

#include <gtest/gtest.h>

#include <string>

#include "designer/F_adjust.h"
#include "designer/F_align.h"
#include "platform/forms/Responder.h"

namespace {

// Works the two dialogs through their own controls, without a designer frame around them. Plain
// state is checked on a dialog that is never shown; for OK and Cancel a TResponder script plays
// the user inside ShowModal, and its log tells which modal windows appeared. Scripts must be
// registered before ShowModal, which returns once the dialog has closed. Each test frees the
// dialog it made.
TEST(SizeDialog, EachEditIsOpenExactlyWhileItsChoiceIsChecked) {
  auto* D = new TFrm_Ajust(Application);
  EXPECT_EQ(D->Caption(), "Size controls");
  EXPECT_TRUE(D->R_L1->Checked());
  EXPECT_TRUE(D->R_H1->Checked());
  EXPECT_FALSE(D->Edt_Width->Enabled());
  EXPECT_FALSE(D->Edt_height->Enabled());
  D->R_L4->SetChecked(true);
  EXPECT_TRUE(D->Edt_Width->Enabled());
  EXPECT_FALSE(D->Edt_height->Enabled());
  D->R_H4->SetChecked(true);
  EXPECT_TRUE(D->Edt_height->Enabled());
  for (TRadioButton* R : {D->R_L1, D->R_L2, D->R_L3}) {
    // The edit is opened again in every round; otherwise the second and third choices would find
    // it closed already and prove nothing.
    D->R_L4->SetChecked(true);
    R->SetChecked(true);
    EXPECT_FALSE(D->Edt_Width->Enabled()) << R->Name();
  }
  for (TRadioButton* R : {D->R_H1, D->R_H2, D->R_H3}) {
    D->R_H4->SetChecked(true);
    R->SetChecked(true);
    EXPECT_FALSE(D->Edt_height->Enabled()) << R->Name();
  }
  D->Free();
}

struct TypedCase {
  const char* Text;
  bool Accepted;
  // Compared for accepted texts alone; refused ones carry a 0 that is not looked at.
  Integer Value;
};

class SizeDialogTyped : public testing::TestWithParam<TypedCase> {};

// The width is typed; OK either closes the dialog or warns and keeps it open,
// where Cancel then closes it.
TEST_P(SizeDialogTyped, OkTakesOnlyAWholeNumberFrom1To32767) {
  const TypedCase& C = GetParam();
  for (bool Width : {true, false}) {
    SCOPED_TRACE(Width ? "width" : "height");
    auto* D = new TFrm_Ajust(Application);
    TResponder R;
    R.Form([&](TForm*) {
      (Width ? D->R_L4 : D->R_H4)->SetChecked(true);
      (Width ? D->Edt_Width : D->Edt_height)->SetText(C.Text);
      D->OKBtn->Click();
      // mrNone after OK means the text was refused. Without the Cancel, ShowModal would not
      // return.
      if (D->ModalResult() == mrNone) D->CancelBtn->Click();
    });
    // The warning opens inside the OK click, while the form's script is still running, so its
    // answer has to be queued beforehand.
    if (!C.Accepted) R.Button(mrOk);
    const TModalResult Result = D->ShowModal();
    R.Finish();
    if (C.Accepted) {
      EXPECT_EQ(Result, mrOk);
      EXPECT_EQ(Width ? D->TypedWidth() : D->TypedHeight(), C.Value);
      // One entry is the dialog itself; a warning would add a second at index 1.
      EXPECT_EQ(R.Log().size(), 1u);
    } else {
      EXPECT_EQ(Result, mrCancel);
      ASSERT_EQ(R.Log().size(), 2u);
      EXPECT_EQ(R.Log()[1].Kind, TModalKind::MessageDlg);
      EXPECT_EQ(R.Log()[1].Text, std::string("The ") + (Width ? "width" : "height") +
                                     " must be a whole number from 1 to 32767");
    }
    D->Free();
  }
}

// A leading blank is taken and a trailing one is not, and $ marks hexadecimal, so $10 is 16. 70000
// has to be refused before it is narrowed: cut to 16 bits it would be 4464, a size within the
// range.
INSTANTIATE_TEST_SUITE_P(Texts, SizeDialogTyped,
                         testing::Values(TypedCase{"120", true, 120}, TypedCase{" 7", true, 7},
                                         TypedCase{"$10", true, 16},
                                         TypedCase{"32767", true, 32767}, TypedCase{"0", false, 0},
                                         TypedCase{"-3", false, 0}, TypedCase{"32768", false, 0},
                                         TypedCase{"70000", false, 0}, TypedCase{"12 ", false, 0},
                                         TypedCase{"", false, 0}, TypedCase{"wide", false, 0}));

TEST(SizeDialog, ATypedSizeIsNotCheckedWhenItsChoiceIsNotTaken) {
  auto* D = new TFrm_Ajust(Application);
  TResponder R;
  R.Form([&](TForm*) {
    // This text would be refused if the fourth choice were checked, and the script holds no answer
    // for a warning.
    D->Edt_Width->SetText("wide");
    D->R_L3->SetChecked(true);
    D->OKBtn->Click();
  });
  EXPECT_EQ(D->ShowModal(), mrOk);
  D->Free();
}

TEST(AlignDialog, OpensWithNoChangeOnBothAxes) {
  auto* D = new TFrm_Align(Application);
  EXPECT_EQ(D->Caption(), "Align controls");
  EXPECT_TRUE(D->R_H1->Checked());
  EXPECT_TRUE(D->R_V1->Checked());
  EXPECT_EQ(D->GroupBox1->Caption(), "Horizontal alignment");
  EXPECT_EQ(D->R_H4->Caption(), "Right sides");
  EXPECT_EQ(D->R_V4->Caption(), "Bottom");
  EXPECT_EQ(D->OKBtn->Caption(), "&OK");
  D->Free();
}

}  // namespace
