/*
 * Drives the dimensions dialog, which edits position, size, colours, border, shape and visibility
 * for several kinds of control. Each test makes a control, queues a lambda that changes the
 * dialog's boxes, calls EditDimensions and compares the control's properties or its saved text.
 * The tests differ in what a kind of control accepts: some boxes are greyed, some values are
 * ignored and some are refused with a message while the dialog stays open.
 */
#include "designer/F_dim.h"
#include "engine/Varto_un.h"
#include "tests/designer/DialogSupport.h"

namespace {

using Dim = TFrm_Dim;

TEST_F(DialogTest, DimensionsOfALabelAreShownAndWrittenBack) {
  auto* l = Make<TxVartoLabel>(16, 40, 120, 17);
  l->SetColor(clRed);
  l->VartoColBorder = clNavy;
  l->Vartothick = 2;
  l->VartoBorder = true;
  TResponder r;
  AnswerForm<Dim>(r, [](Dim* d) {
    EXPECT_EQ(d->Caption(), "Dimensions and positions");
    EXPECT_EQ(d->Edt_X->Text(), "16");
    EXPECT_EQ(d->Edt_Y->Text(), "40");
    EXPECT_EQ(d->Edt_Width->Text(), "120");
    EXPECT_EQ(d->Edt_Height->Text(), "17");
    // Both colour boxes work with positions in a palette. Cmb_ForeGround stands for the label's
    // Color and Cmb_Color for its border colour, so clRed shows as 9 and clNavy as 5.
    EXPECT_EQ(d->Cmb_ForeGround->ItemIndex(), 9);
    EXPECT_EQ(d->Cmb_Color->ItemIndex(), 5);
    EXPECT_EQ(d->Edt_Thick->Text(), "2");
    EXPECT_TRUE(d->Chk_Bordure->Checked());
    EXPECT_TRUE(d->Edt_Height->Enabled());
    EXPECT_EQ(d->Notebook->PageIndex(), 0);
    // Numbers may be hexadecimal, begin with a blank or carry a plus sign: "$20" becomes 32, " 8"
    // becomes 8 and "+200" becomes 200.
    d->Edt_X->SetText("$20");
    d->Edt_Y->SetText(" 8");
    d->Edt_Width->SetText("+200");
    d->Edt_Height->SetText("21");
    d->Chk_Transparent->SetChecked(true);
    d->Chk_invisible->SetChecked(true);
    d->Chk_Bordure->SetChecked(false);
    d->Cmb_ForeGround->SetItemIndex(4);
    d->Cmb_Color->SetItemIndex(12);
    d->Edt_Thick->SetText("5");
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDimensions(l));
  EXPECT_EQ(l->Left(), 32);
  EXPECT_EQ(l->Top(), 8);
  EXPECT_EQ(l->Width(), 200);
  EXPECT_EQ(l->Height(), 21);
  EXPECT_TRUE(l->VartoTransparent);
  // The stored VartoTransparent and the control's own Transparent must change together.
  EXPECT_TRUE(l->Transparent());
  EXPECT_TRUE(l->VartoNotVisible);
  EXPECT_FALSE(l->VartoBorder);
  EXPECT_EQ(l->Color(), clBlack);
  EXPECT_EQ(l->VartoColBorder, clBlue);
  EXPECT_EQ(l->Vartothick, 5);
  std::string text = Text(l);
  // The two colours are saved differently: Color by its name, VartoColBorder as a plain number.
  // 16711680 is hexadecimal FF0000, which is clBlue because blue is the high byte.
  for (const char* line : {"Left = 32", "Top = 8", "Width = 200", "Height = 21", "Color = clBlack",
                           "VartoColBorder = 16711680", "Vartothick = 5", "VartoTransparent = True",
                           "VartoNotVisible = True"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST_F(DialogTest, CancelLeavesEveryKindAsItWas) {
  std::vector<TControl*> objects = {
      Make<TxVartoLabel>(8, 20, 60, 17), Make<TVartoEdit>(8, 40, 60, 17),
      Make<TxVartoMemo>(8, 60, 90, 40),  Make<TVartoRectangle>(8, 110, 50, 30),
      Make<TVartoLine>(8, 150, 100, 1),  Make<TVartoImage>(8, 160, 32, 32),
      Make<TVartoBand>(0, 200, 400, 15)};
  for (TControl* o : objects) {
    SCOPED_TRACE(o->ClassName());
    std::string before = Text(o);
    TResponder r;
    AnswerForm<Dim>(r, [](Dim* d) {
      // These values are entered and then cancelled, so equal text afterwards shows that nothing
      // reaches the object before OK.
      d->Edt_X->SetText("300");
      d->Cmb_ForeGround->SetItemIndex(3);
      d->Chk_Transparent->SetChecked(true);
      d->CancelBtn->Click();
    });
    EXPECT_FALSE(EditDimensions(o));
    EXPECT_EQ(Text(o), before);
  }
}

TEST_F(DialogTest, DimensionsOfShapesByKind) {
  auto* line = Make<TVartoLine>(10, 50, 200, 1);
  line->Pen()->SetWidth(1);
  TResponder r;
  AnswerForm<Dim>(r, [](Dim* d) {
    // A line's height follows its pen: greyed, and no border either.
    EXPECT_FALSE(d->Edt_Height->Enabled());
    EXPECT_FALSE(d->Chk_Bordure->Enabled());
    // Would be refused as a number in an enabled box; OK still succeeds because the greyed height
    // is not read.
    d->Edt_Height->SetText("not read");
    d->Edt_Thick->SetText("3");
    d->SpdBtn_Ellipse->SetDown(true);
    // On a line this box sets the pen's colour, and the thickness box sets the pen's width.
    d->Cmb_Color->SetItemIndex(9);
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDimensions(line));
  EXPECT_EQ(line->Pen()->Width(), 3);
  EXPECT_EQ(line->Pen()->Color(), clRed);
  EXPECT_EQ(line->Shape(), stRectangle);  // a line set to "Ellipse" stays a line

  auto* rect = Make<TVartoRectangle>(10, 60, 80, 40);
  rect->SetShape(stRoundRect);
  AnswerForm<Dim>(r, [](Dim* d) {
    EXPECT_TRUE(d->spdbtn_Rect->Down());  // another shape opens as "Rectangle"
    EXPECT_TRUE(d->Edt_Height->Enabled());
    EXPECT_FALSE(d->Chk_Bordure->Enabled());
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDimensions(rect));
  // OK writes the shape shown even if no button was touched, so the rounded rectangle becomes a
  // plain one.
  EXPECT_EQ(rect->Shape(), stRectangle);

  AnswerForm<Dim>(r, [](Dim* d) {
    d->Notebook->SetPageIndex(2);
    d->SpdBtn_Ellipse->SetDown(true);
    // The shape buttons exclude each other: pressing one releases the other.
    EXPECT_FALSE(d->spdbtn_Rect->Down());
    d->Chk_invisible->SetChecked(true);
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDimensions(rect));
  EXPECT_EQ(rect->Shape(), stEllipse);
  EXPECT_TRUE(rect->VartoNotVisible);
}

TEST_F(DialogTest, AMemoIgnoresTransparentAndDisabled) {
  auto* m = Make<TxVartoMemo>(10, 60, 120, 40);
  TResponder r;
  AnswerForm<Dim>(r, [](Dim* d) {
    EXPECT_FALSE(d->Chk_Transparent->Checked());
    EXPECT_FALSE(d->Chk_invisible->Checked());
    d->Chk_Transparent->SetChecked(true);
    d->Chk_invisible->SetChecked(true);
    d->Chk_Bordure->SetChecked(true);
    d->Edt_Thick->SetText("4");
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDimensions(m));
  // The border and its thickness are still written, so a memo skips just the boxes that do not
  // apply to it and not the whole dialog.
  EXPECT_TRUE(m->VartoBorder);
  EXPECT_EQ(m->VartoThick, 4);
  EXPECT_FALSE(m->VartoNotVisible);
}

TEST_F(DialogTest, AColourOutsideThePaletteStaysUnlessAnotherIsChosen) {
  auto* m = Make<TxVartoMemo>(10, 60, 120, 40);
  m->SetColor(clWindow);  // a system colour
  auto* l = Make<TxVartoLabel>(10, 10, 60, 17);
  l->SetColor(0x123456);
  TResponder r;
  AnswerForm<Dim>(r, [](Dim* d) {
    // The list has to show something for a colour it does not hold, here entry 15. OK without a
    // new choice must keep clWindow and not write that entry's colour.
    EXPECT_EQ(d->Cmb_ForeGround->ItemIndex(), 15);
    d->OKBtn->Click();
  });
  AnswerForm<Dim>(r, [](Dim* d) {
    // Picking another entry does replace the colour: 0x123456 gives way to ColorPalette[2].
    d->Cmb_ForeGround->SetItemIndex(2);
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDimensions(m));
  EXPECT_TRUE(EditDimensions(l));
  EXPECT_EQ(m->Color(), clWindow);
  EXPECT_EQ(l->Color(), ColorPalette[2]);
}

TEST_F(DialogTest, NumbersThatAreNotWholeOrOutOfRangeAreRefusedAndTheDialogStaysOpen) {
  // One refused entry: the box to fill, the text typed and the message expected. The rows cover
  // empty text, a trailing blank, a fraction and values beyond either end of a range. Left is the
  // one field here whose range goes below zero.
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"Width", "", "Width must be a whole number from 0 to 32767."},
      {"Width", "12 ", "Width must be a whole number from 0 to 32767."},
      {"Width", "40000", "Width must be a whole number from 0 to 32767."},
      {"Left", "1.5", "Left must be a whole number from -32768 to 32767."},
      {"Height", "-1", "Height must be a whole number from 0 to 32767."},
      {"Thick", "100", "Thickness must be a whole number from 0 to 99."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + "=" + c.text);
    // A new label for each case, freed at the end of the loop, so no case starts from what another
    // one left.
    auto* l = Make<TxVartoLabel>(16, 40, 120, 17);
    std::string before = Text(l);
    TResponder r;
    AnswerForm<Dim>(r, [&](Dim* d) {
      std::string f = c.field;
      // Only the box under test changes; the others keep the label's valid values, so the message
      // can come from no other box.
      if (f == "Width") d->Edt_Width->SetText(c.text);
      if (f == "Left") d->Edt_X->SetText(c.text);
      if (f == "Height") d->Edt_Height->SetText(c.text);
      if (f == "Thick") d->Edt_Thick->SetText(c.text);
      d->OKBtn->Click();
      EXPECT_EQ(d->ModalResult(), mrNone);  // still open
      d->CancelBtn->Click();
    });
    // Answers the message that the OK click opens while the form's lambda is still running.
    r.Button(mrOk);
    EXPECT_FALSE(EditDimensions(l));
    // Stops the test here if no message came, since the next line reads entry 1. Exactly two
    // entries also rules out a second message.
    ASSERT_EQ(r.Log().size(), 2u);
    EXPECT_EQ(r.Log()[1].Text, c.message);
    EXPECT_EQ(Text(l), before);
    l->Free();
  }
}

}  // namespace
