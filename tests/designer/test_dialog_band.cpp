/*
 * Runs the band's property dialog through EditBand and checks both directions: what the dialog
 * shows of a band, and what OK or Cancel leaves in it. Each test first builds objects on the host,
 * then queues a function that plays the user, and last calls EditBand, which runs that function
 * while the dialog is open. The expectations inside the function therefore run before those that
 * follow the call. Properties are read directly, and the band's stored text is compared as well.
 */
#include "designer/F_band.h"
#include "engine/Varto_un.h"
#include "tests/designer/DialogSupport.h"

namespace {

using Band = TFrm_Band;

// The caption is put together from the type's name, the band's own number and the data field: type
// 3, number 4 and CUSTNO give "Detail (4) CUSTNO".
TEST_F(DialogTest, ABandIsShownAndWrittenBackWithItsCaptionRebuilt) {
  auto* other = Make<TVartoBand>(0, 200, 400, 15);
  other->VartoOrdBand = 2;
  auto* src = Make<TxVartoSource>(300, 20, 28, 28);
  src->VartoName = "SrcCust";
  auto* b = Make<TVartoBand>(0, 0, 400, 15);
  b->VartoOrdBand = 4;
  b->VartoNumBand = 1;
  b->VartoColor = clYellow;
  b->VartoTop = b->VartoBottom = b->VartoLeft = b->VartoRight = true;
  b->VartoThick = 1;
  b->VartoLinkBand = 2;
  b->VartoDataSourceName = "SrcCust";
  TResponder r;
  AnswerForm<Band>(r, [](Band* d) {
    EXPECT_EQ(d->Caption(), "Bands");
    EXPECT_EQ(d->CmbBand->Items()->Count(), 10);
    EXPECT_EQ(d->CmbBand->Items()->Get(0), BandTypeName(0));
    EXPECT_EQ(d->CmbBand->ItemIndex(), 1);
    EXPECT_EQ(d->Cmb_LinkBand->Items()->Text(), "2\r\n4\r\n");  // its own number too
    EXPECT_EQ(d->Cmb_LinkBand->Text(), "2");
    EXPECT_EQ(d->Cmb_source->Items()->Text(), "SrcCust\r\n");
    EXPECT_EQ(d->Cmb_Color->ItemIndex(), 11);
    // The frame preview: all four sides at once, and the colour on activation.
    for (TShape* s : {d->Shp_Top, d->Shp_bottom, d->Shp_left, d->Shp_right})
      EXPECT_TRUE(s->Visible());
    EXPECT_EQ(d->Shp_rect->Brush()->Color(), clYellow);
    // The list index is the type number itself, so index 3 comes back as VartoNumBand 3.
    d->CmbBand->SetItemIndex(3);
    d->CmbValue->SetText("CUSTNO");
    d->Cmb_LinkBand->SetText("");
    d->Chk_Top->SetChecked(false);
    EXPECT_FALSE(d->Shp_Top->Visible());
    // The preview follows the typing at once, before OK: the new thickness is the height of the
    // horizontal sides and the width of the vertical ones.
    d->Edt_Thick->SetText("5");
    EXPECT_EQ(d->Shp_Top->Height(), 5);
    EXPECT_EQ(d->Shp_bottom->Height(), 5);
    EXPECT_EQ(d->Shp_left->Width(), 5);
    EXPECT_EQ(d->Shp_right->Width(), 5);
    EXPECT_EQ(d->Shp_right->Height(), 37);
    EXPECT_EQ(d->Shp_left->Height(), 33);
    d->Cmb_Color->SetItemIndex(9);
    d->Spin_Level->SetText("2");
    d->Chk_NewPage->SetChecked(true);
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditBand(b, Host->ObjectList));
  EXPECT_EQ(b->Caption(), "Detail (4) CUSTNO");
  EXPECT_EQ(b->VartoNumBand, 3);
  EXPECT_EQ(b->VartoLinkBand, 0);  // an empty link band: none
  EXPECT_FALSE(b->VartoTop);
  EXPECT_EQ(b->VartoThick, 5);
  EXPECT_EQ(b->VartoLevel, 2);
  EXPECT_EQ(b->VartoColor, clRed);
  EXPECT_TRUE(b->VartoNewPage);
  std::string text = Text(b);
  for (const char* line : {"VartoNumBand = 3", "VartoThick = 5", "VartoLevel = 2",
                           "VartoDataField = 'CUSTNO'", "VartoNewPage = True"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

// With no type and no data field the caption keeps its fixed parts, including the blank at the
// end.
TEST_F(DialogTest, ANewBandKeepsNoTypeAndItsCaptionBeginsWithQuestionMarks) {
  auto* b = Make<TVartoBand>(0, 0, 400, 15);
  b->VartoOrdBand = 7;
  b->VartoColor = clWindow;  // outside the palette: kept unless another is chosen
  TResponder r;
  AnswerForm<Band>(r, [](Band* d) {
    EXPECT_EQ(d->CmbBand->ItemIndex(), -1);
    // Index 15 stands in the list for a colour it does not hold. OK without a choice must not
    // write that entry back, so clWindow survives.
    EXPECT_EQ(d->Cmb_Color->ItemIndex(), 15);
    for (TShape* s : {d->Shp_Top, d->Shp_bottom, d->Shp_left, d->Shp_right})
      EXPECT_FALSE(s->Visible());
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditBand(b, Host->ObjectList));
  EXPECT_EQ(b->VartoNumBand, -1);
  EXPECT_EQ(b->Caption(), "???? (7) ");
  EXPECT_EQ(b->VartoColor, clWindow);
}

// A refused value shows a message and leaves the result at mrNone, so the dialog stays open. The
// link band is corrected before the second try, so that the level, 12 with 9 as its limit, is what
// gets refused.
TEST_F(DialogTest, BandNumbersThatAreNotWholeAreRefusedAndCancelChangesNothing) {
  auto* b = Make<TVartoBand>(0, 0, 400, 15);
  std::string before = Text(b);
  TResponder r;
  AnswerForm<Band>(r, [](Band* d) {
    d->Cmb_LinkBand->SetText("first");
    d->OKBtn->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    EXPECT_EQ(d->Tabset->TabIndex(), 1);  // the page of the field named
    d->Cmb_LinkBand->SetText("3");
    d->Spin_Level->SetText("12");
    d->OKBtn->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    d->CancelBtn->Click();
  });
  // These answer the two messages. The dialog opened before them and so is entry 0 of the log, the
  // messages 1 and 2.
  r.Button(mrOk).Button(mrOk);
  EXPECT_FALSE(EditBand(b, Host->ObjectList));
  ASSERT_EQ(r.Log().size(), 3u);
  EXPECT_EQ(r.Log()[1].Text, "Link Band must be a whole number from 0 to 32767.");
  EXPECT_EQ(r.Log()[2].Text, "Level must be a whole number from 0 to 9.");
  EXPECT_EQ(Text(b), before);
}

}  // namespace
