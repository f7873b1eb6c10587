// The property dialogs as a user reaches them: a right press on the
// selection frame, a command of its popup menu, one dialog for each selected
// object of the command's kind; and the frame's Report Options button.

#include <functional>
#include <string>
#include <vector>

#include "designer/F_band.h"
#include "designer/F_data.h"
#include "designer/F_detail.h"
#include "designer/F_dim.h"
#include "designer/F_field.h"
#include "designer/F_param.h"
#include "designer/F_query.h"
#include "designer/F_source.h"
#include "designer/F_tables.h"
#include "engine/Varto_rf.h"
#include "tests/designer/DialogSupport.h"

namespace {

// Fixture that reaches a dialog through the popup menu: Place builds objects, Select attaches
// them, Choose runs one command to its end and leaves the record of what appeared in Shown. The
// helpers work on W, so a test with several windows sets W to the one it means.
class DialogCommand : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    OpenFrame();
    W = NewWindow();
  }
  // T has to be the class that Code creates, since the cast at the end is not checked. The object
  // is made directly, without tool or grid, so it stands exactly at the given place.
  template <class T>
  T* Place(Integer Code, Integer Left, Integer Top, Integer Width = 80, Integer Height = 21) {
    TControl* Obj = CreateReportObject(Code, W);
    Obj->SetParent(W);
    Obj->SetBounds(Left, Top, Width, Height);
    Obj->SetVisible(true);
    return static_cast<T*>(Obj);
  }
  // Replaces the old selection. The order of the list is the order of attaching, and the dialogs
  // come in that order.
  void Select(std::initializer_list<TControl*> Objects) {
    W->StretchHandle->DetachNotify();
    for (TControl* Obj : Objects) W->StretchHandle->AttachNotify(Obj);
  }
  // Chooses Item from the menu that a right press on the selection frame
  // opens; Then queues the answers to what the command shows.
  void Choose(const std::string& Item, const std::function<void(TResponder&)>& Then) {
    // The menu opens before the dialogs, so its answer has to be queued ahead of those that Then
    // adds.
    TResponder R;
    R.Choose(Item);
    Then(R);
    // Cleared last before the press, so that a mark found afterwards comes from the press or the
    // command and not from building the objects.
    W->Modified = false;
    // Sent to the selection frame itself, so 2, 2 counts from its own corner and hits it wherever
    // the selection lies.
    W->StretchHandle->Perform(WM_RBUTTONDOWN, MK_RBUTTON, PointToLParam(2, 2));
    W->StretchHandle->Perform(WM_RBUTTONUP, 0, PointToLParam(2, 2));
    R.Finish();
    // Copied because the responder ends with this function.
    Shown = R.Log();
  }
  // The menu and message boxes may be in the record too; they are passed over, so the size of the
  // result is the number of dialogs.
  std::vector<std::string> Captions() const {
    std::vector<std::string> C;
    for (const TModalRecord& M : Shown)
      if (M.Kind == TModalKind::Form) C.push_back(M.Caption);
    return C;
  }
  Tfrm_Report* W = nullptr;
  std::vector<TModalRecord> Shown;
};

// The memo is created first but selected last, so the answers fit only if the dialogs follow the
// selection. Four objects get three dialogs. Cancel on the first keeps the label at "Before" and
// does not stop the other two.
TEST_F(DialogCommand, ObjectOpensOneDialogPerTextObjectInSelectionOrderThenDropsTheSelection) {
  auto* memo = Place<TxVartoMemo>(otMemo, 10, 80, 200, 40);
  auto* label = Place<TxVartoLabel>(otLabel, 10, 20);
  auto* field = Place<TVartoEdit>(otDataField, 10, 50);
  auto* image = Place<TVartoImage>(otImage, 250, 20, 32, 32);
  label->SetCaption("Before");
  Select({label, image, field, memo});
  Choose("Mnu_Object", [](TResponder& R) {
    AnswerForm<TFrm_Field>(R, [](TFrm_Field* d) {
      EXPECT_EQ(d->CmbValue->Text(), "Before");
      d->CmbValue->SetText("Changed");
      d->BtnBit_Annule->Click();
    });
    AnswerForm<TFrm_Field>(R, [](TFrm_Field* d) {
      d->CmbValue->SetText("Company");
      d->BtnBit_Ok->Click();
    });
    AnswerForm<TFrm_Field>(R, [](TFrm_Field* d) {
      d->CmbValue->SetText("[Company;//]");
      d->BtnBit_Ok->Click();
    });
  });
  EXPECT_EQ(Captions().size(), 3u);  // none for the image
  EXPECT_EQ(label->Caption(), "Before");
  EXPECT_EQ(field->Caption(), "Company");
  // A memo keeps the dialog's text in VartoCaption, where the label and the field use Caption.
  EXPECT_EQ(memo->VartoCaption, "[Company;//]");
  EXPECT_FALSE(W->StretchHandle->Attached());
  EXPECT_TRUE(W->Modified);
}

// The complete stored text of both objects is compared, so a change to a property the dialog does
// not show would be noticed too. The selection is dropped even though nothing was accepted.
TEST_F(DialogCommand, CancelOnEveryDialogChangesNoObject) {
  auto* label = Place<TxVartoLabel>(otLabel, 10, 20);
  auto* line = Place<TVartoLine>(otLine, 10, 60, 100, 1);
  std::string before = ComponentText(label) + ComponentText(line);
  Select({label, line});
  Choose("Mnu_Dimension", [](TResponder& R) {
    for (int i = 0; i < 2; ++i) AnswerForm<TFrm_Dim>(R, [](TFrm_Dim* d) { d->CancelBtn->Click(); });
  });
  EXPECT_EQ(Captions(),
            (std::vector<std::string>{"Dimensions and positions", "Dimensions and positions"}));
  EXPECT_EQ(ComponentText(label) + ComponentText(line), before);
  EXPECT_FALSE(W->StretchHandle->Attached());
}

// Unlike the object and dimension commands, this one leaves both bands selected. b2 is selected
// first and so gets the first answer, although b1 was created first.
TEST_F(DialogCommand, BandsKeepTheirSelectionAndGetTheirCaptions) {
  auto* b1 = Place<TVartoBand>(otBand, 0, 0, 600, 15);
  auto* b2 = Place<TVartoBand>(otBand, 0, 100, 600, 15);
  Select({b2, b1});
  Choose("Mnu_Band", [](TResponder& R) {
    AnswerForm<TFrm_Band>(R, [](TFrm_Band* d) {
      d->CmbBand->SetItemIndex(3);
      d->CmbValue->SetText("CUSTNO");
      d->OKBtn->Click();
    });
    AnswerForm<TFrm_Band>(R, [](TFrm_Band* d) { d->CancelBtn->Click(); });
  });
  EXPECT_EQ(Captions().size(), 2u);
  // The number is read from the band, as the test does not set it itself.
  EXPECT_EQ(b2->Caption(), "Detail (" + IntToStr(b2->VartoOrdBand) + ") CUSTNO");
  EXPECT_EQ(W->StretchHandle->Children()->Count(), 2);
  EXPECT_TRUE(W->Modified);
}

// All five objects stand on the window, but one is selected at a time, so a single caption shows
// that the command opened the right dialog and no second one.
TEST_F(DialogCommand, EachDataCommandOpensItsDialogForItsKindOnly) {
  auto* db = Place<TxVartoDataBase>(otDataBase, 10, 10, 28, 28);
  auto* table = Place<TxVartoTable>(otTable, 50, 10, 28, 28);
  auto* query = Place<TxVartoQuery>(otQuery, 90, 10, 28, 28);
  auto* source = Place<TxVartoSource>(otDataSource, 130, 10, 28, 28);
  auto* detail = Place<TxVartoDetail>(otDetailLink, 170, 10, 28, 28);
  struct Case {
    const char* item;
    const char* caption;
    TControl* own;
  } cases[] = {{"Mnu_DataBase", "DataBase", db},
               {"Mnu_Table", "Tables", table},
               {"Mnu_Query", "Query", query},
               {"Mnu_DataSource", "Datasource", source},
               {"Mnu_Detail", "Detail link", detail}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TControl* own = c.own;
    Select({own});
    // Ends the dialog with mrOk directly, without its OK button, since it is the opening that is
    // tested here and not the fields.
    Choose(c.item, [](TResponder& R) { R.Form([](TForm* f) { f->SetModalResult(mrOk); }); });
    EXPECT_EQ(Captions(), std::vector<std::string>{c.caption});
    EXPECT_TRUE(W->Modified);
  }
}

// The handlers are called with a selection present but no menu opened on it. They must show
// nothing and, unlike a real command, keep the selection.
TEST_F(DialogCommand, WithoutThePopupOnTheFrameTheCommandsDoNothing) {
  auto* label = Place<TxVartoLabel>(otLabel, 10, 20);
  Select({label});
  TResponder R;  // any dialog would find no answer
  W->Mnu_DimensionClick(nullptr);
  W->Mnu_ObjectClick(nullptr);
  EXPECT_EQ(R.Log().size(), 0u);
  EXPECT_TRUE(W->StretchHandle->Attached());
}

// The frame's Report Options button, on the active window.
class ReportOptions : public DialogCommand {};

// Two windows are open and just the second is active. The unnamed source on the first must not
// turn up in the list, and the first must stay unmodified.
TEST_F(ReportOptions, OpensForTheActiveWindowAndWritesEverySettingBack) {
  Tfrm_Report* first = W;
  Tfrm_Report* second = NewWindow();
  ASSERT_EQ(Frame->ActiveMDIChild(), second);
  Place<TxVartoSource>(otDataSource, 10, 10, 28, 28);  // on the first window
  // From here on Place builds on the second window.
  W = second;
  auto* src = Place<TxVartoSource>(otDataSource, 10, 10, 28, 28);
  src->VartoName = "SrcCust";
  second->PageObject->Vartothumbs = 0;
  first->Modified = second->Modified = false;
  TResponder R;
  AnswerForm<Tfrm_ControlReport>(R, [](Tfrm_ControlReport* d) {
    EXPECT_EQ(d->Caption(), "Report options");
    EXPECT_EQ(d->Cmb_source->Items()->Text(), "SrcCust\r\n");
    EXPECT_EQ(d->Spin_thumbs->Text(), "1");  // 0 shows 1
    EXPECT_FALSE(d->Cmb_IndexFieldNames->Enabled());
    EXPECT_EQ(d->Cmb_Papersize->Items()->Count(), 7);
    // Naming a source is what opens the index field list for input; it was disabled while no
    // source was set.
    d->Cmb_source->TextEdited("SrcCust");  // as typed
    EXPECT_TRUE(d->Cmb_IndexFieldNames->Enabled());
    d->Edt_titre->SetText("Customer list");
    d->edt_DefaultFormat->SetText("N//0.00");
    d->btngrp_orientation->SetItemIndex(1);
    d->btngrp_ordre->SetItemIndex(1);
    d->Edt_NbCol->SetText("2");
    d->Chk_Haut->SetChecked(true);
    d->edt_epaisseur->SetText("3");
    d->Edt_MargeGauche->SetText("15");
    d->Mem_Filtre->Lines()->SetText("Paid\r\n");
    d->Cmb_Papersize->SetItemIndex(4);
    // A named paper brings its own size, so the length is shut off and shown as 0, and 0 is also
    // what gets stored beside A4.
    d->Cmb_PapersizeChange(d->Cmb_Papersize);
    EXPECT_FALSE(d->edt_PaperLength->Enabled());
    EXPECT_EQ(d->edt_PaperLength->Text(), "0");
    d->Spin_thumbs->SetText("-2");  // stores 1
    d->OKBtn->Click();
  });
  // The click returns after the dialog has closed, so the settings can be checked right away.
  Frame->SpdBtn_Report->Click();
  R.Finish();
  // A single entry: the dialog came up and no message refused a value.
  EXPECT_EQ(R.Log().size(), 1u);
  EXPECT_TRUE(second->Modified);
  EXPECT_FALSE(first->Modified);
  TVartoQuickReport* P = second->PageObject;
  EXPECT_EQ(second->MainSourceName, "SrcCust");
  EXPECT_EQ(second->DefaultFormat, "N//0.00");
  EXPECT_EQ(P->ReportTitle(), "Customer list");
  EXPECT_EQ(P->Orientation(), poLandscape);
  EXPECT_EQ(P->PrintOrder(), qrRowByRow);
  EXPECT_EQ(P->Columns(), 2);
  EXPECT_TRUE(P->PageFrame()->DrawTop());
  EXPECT_EQ(P->PageFrame()->Width(), 3);
  EXPECT_EQ(P->LeftMarginMM(), 15);
  EXPECT_EQ(P->VartoFilter->Text(), "Paid\r\n");
  EXPECT_EQ(P->PaperSize(), qrpA4);
  EXPECT_EQ(P->PaperLength(), 0);
  EXPECT_EQ(P->Vartothumbs, 1);
}

// Each try has one thing wrong. First the length is 2100 and the width 0; then the width is given
// but the column count is empty. Both leave the dialog open, so Cancel still has something to
// cancel.
TEST_F(ReportOptions, CustomPaperNeedsBothSizesAndCancelChangesNothing) {
  TResponder R;
  AnswerForm<Tfrm_ControlReport>(R, [](Tfrm_ControlReport* d) {
    d->Cmb_Papersize->SetItemIndex(6);
    d->Cmb_PapersizeChange(d->Cmb_Papersize);
    EXPECT_TRUE(d->edt_PaperLength->Enabled());
    d->edt_PaperLength->SetText("2100");
    d->edt_PaperWidth->SetText("0");
    d->OKBtn->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    d->Edt_NbCol->SetText("");
    d->edt_PaperWidth->SetText("2970");
    d->OKBtn->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);  // an empty column count is no number
    d->CancelBtn->Click();
  });
  // One answer for each of the two messages, which follow the dialog in the log as entries 1 and
  // 2.
  R.Button(mrOk).Button(mrOk);
  W->Modified = false;
  Frame->SpdBtn_Report->Click();
  R.Finish();
  ASSERT_EQ(R.Log().size(), 3u);
  EXPECT_EQ(R.Log()[1].Text,
            "Custom paper needs both its length and its width, or neither to take the printer's "
            "paper.");
  EXPECT_EQ(R.Log()[2].Text, "Number of columns must be a whole number from 1 to 99.");
  EXPECT_FALSE(W->Modified);
  // Custom was chosen in the dialog, so finding it here would mean the choice was written before
  // OK was accepted.
  EXPECT_NE(W->PageObject->PaperSize(), qrpCustom);
}

}  // namespace
