/*
 * Edits the position, size and look of one report control in a two-page modal dialog.
 * EditDimensions finds the kind of the control by dynamic_cast, fills the boxes through showShape,
 * showLabel or showMemo, and disables what does not apply. OKBtnClick turns the number texts into
 * X, Y, W, H and Thick and refuses to close on a bad one. After mrOk, EditDimensions copies those
 * members, the check boxes and the chosen colours back to the control.
 */
#include "designer/F_dim.h"

#include "designer/FormParts.h"
#include "designer/WholeNumbers.h"
#include "engine/Varto_rp.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TFrm_Dim::StaticClass() {
  using C = TFrm_Dim;
  // Built once, at the first call. The strings are the names under which the form's methods can be
  // looked up, so a renamed method needs its string kept in step with the form description. The
  // included text completes the initialiser and has to stay last.
  static const TClassInfo info{
      "TFrm_Dim",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Dim(owner); },
      {},
      {
          PublishedMethod<&C::TabSetChange>("TabSetChange"),
          PublishedMethod<&C::OKBtnClick>("OKBtnClick"),
      },
      {},
#include "designer/F_dim.dfm.inc"
  };
  return info;
}

TFrm_Dim::TFrm_Dim(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // The form has TColorBox components, so the class must be registered before CompleteCreation
  // builds them by name.
  RegisterClass(TColorBox::StaticClass());
  CompleteCreation();
  FindField(this, Notebook, "Notebook");
  FindField(this, TabSet, "TabSet");
  FindField(this, Edt_X, "Edt_X");
  FindField(this, Edt_Y, "Edt_Y");
  FindField(this, Edt_Width, "Edt_Width");
  FindField(this, Edt_Height, "Edt_Height");
  FindField(this, Chk_invisible, "Chk_invisible");
  FindField(this, Chk_Transparent, "Chk_Transparent");
  FindField(this, Grp_Col, "Grp_Col");
  FindField(this, Chk_Bordure, "Chk_Bordure");
  FindField(this, Edt_Thick, "Edt_Thick");
  FindField(this, Cmb_Color, "Cmb_Color");
  FindField(this, Cmb_ForeGround, "Cmb_ForeGround");
  FindField(this, spdbtn_Rect, "spdbtn_Rect");
  FindField(this, SpdBtn_Ellipse, "SpdBtn_Ellipse");
  FindField(this, Shp_rect, "Shp_rect");
  FindField(this, Shp_circle, "Shp_circle");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
}

void TFrm_Dim::TabSetChange(TObject*, Integer NewTab, bool& AllowChange) {
  Notebook->SetPageIndex(NewTab);
  AllowChange = true;
}

void TFrm_Dim::OKBtnClick(TObject*) {
  // Each refusal leaves its page in front, so the field named is in view.
  auto take = [&](TWinControl* c, const std::string& text, const char* name, Longint min,
                  Longint max, Longint& v, Integer page) {
    // A disabled box is skipped and its member keeps its old value: for a line, H stays 0, which
    // is why EditDimensions does not copy H then.
    if (!c->Enabled()) return true;
    if (TakeWholeNumber(text, nullptr, name, min, max, v)) return true;
    // The page is switched before the focus is asked for, since a control on a hidden page cannot
    // take it.
    TabSet->SetTabIndex(page);
    if (c->CanFocus()) c->SetFocus();
    return false;
  };
  // Checked in this order, stopping at the first refusal. Left and Top may be negative, Width and
  // Height may not: -5 passes for Left and is refused for Width. The thickness takes its limits
  // from the spin box and sits on page 1, the others on page 0.
  bool ok = take(Edt_X, Edt_X->Text(), "Left", -32768, 32767, X, 0) &&
            take(Edt_Y, Edt_Y->Text(), "Top", -32768, 32767, Y, 0) &&
            take(Edt_Width, Edt_Width->Text(), "Width", 0, 32767, W, 0) &&
            take(Edt_Height, Edt_Height->Text(), "Height", 0, 32767, H, 0) &&
            take(Edt_Thick, Edt_Thick->Text(), "Thickness", Edt_Thick->MinValue(),
                 Edt_Thick->MaxValue(), Thick, 1);
  if (!ok) SetModalResult(mrNone);
}

namespace {

// What a kind of object shows in the dialog, and what OK writes back.
void showShape(TFrm_Dim* d, TVartoShape* s) {
  // For a shape, Cmb_ForeGround holds the fill (brush) and Cmb_Color the outline (pen). Labels and
  // memos use the same two boxes for their own colour and their border colour.
  ShowColor(d->Cmb_ForeGround, s->Brush()->Color());
  ShowColor(d->Cmb_Color, s->Pen()->Color());
  d->Edt_Thick->SetText(IntToStr(s->Pen()->Width()));
  // Any other shape value presses neither button here.
  if (s->Shape() == stRectangle)
    d->spdbtn_Rect->SetDown(true);
  else if (s->Shape() == stEllipse)
    d->SpdBtn_Ellipse->SetDown(true);
  d->Chk_invisible->SetChecked(s->VartoNotVisible);
  d->Chk_Transparent->SetChecked(s->VartoTransparent);
}

void showLabel(TFrm_Dim* d, TVartoLabel* l) {
  ShowColor(d->Cmb_ForeGround, l->Color());
  d->Chk_Bordure->SetChecked(l->VartoBorder);
  d->Chk_Transparent->SetChecked(l->VartoTransparent);
  d->Chk_invisible->SetChecked(l->VartoNotVisible);
  ShowColor(d->Cmb_Color, l->VartoColBorder);
  d->Edt_Thick->SetText(IntToStr(l->Vartothick));
}

void showMemo(TFrm_Dim* d, TxVartoMemo* m) {
  // A memo uses just the border switch, the two colours and the thickness; the write-back takes
  // the same four.
  ShowColor(d->Cmb_ForeGround, m->Color());
  d->Chk_Bordure->SetChecked(m->VartoBorder);
  ShowColor(d->Cmb_Color, m->VartoColBorder);
  d->Edt_Thick->SetText(IntToStr(m->VartoThick));
}

}  // namespace

bool EditDimensions(TControl* Control) {
  auto* d = new TFrm_Dim(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->Edt_X->SetText(IntToStr(Control->Left()));
  d->Edt_Y->SetText(IntToStr(Control->Top()));
  d->Edt_Width->SetText(IntToStr(Control->Width()));
  d->Edt_Height->SetText(IntToStr(Control->Height()));
  auto* shape = dynamic_cast<TVartoShape*>(Control);
  auto* label = dynamic_cast<TVartoLabel*>(Control);
  auto* memo = dynamic_cast<TxVartoMemo*>(Control);
  // At most the helpers whose cast succeeded run; a control of another kind gets its position and
  // size alone.
  if (shape) showShape(d, shape);
  if (label) showLabel(d, label);
  if (memo) showMemo(d, memo);
  if (dynamic_cast<TVartoLine*>(Control)) {
    // The disabled state is more than looks: both OKBtnClick and the write-back below test it.
    d->Edt_Height->SetEnabled(false);
    d->Chk_Bordure->SetEnabled(false);
  } else if (dynamic_cast<TVartoRectangle*>(Control)) {
    d->Chk_Bordure->SetEnabled(false);
  }
  // Colours as the object had them, so that one outside the palette stays.
  TColor fore = label || memo ? static_cast<TControl*>(Control)->Color()
                : shape       ? shape->Brush()->Color()
                              : 0;
  // Read before the dialog opens and handed to ChosenColor afterwards as the colour to fall back
  // on.
  TColor border = label   ? label->VartoColBorder
                  : memo  ? memo->VartoColBorder
                  : shape ? shape->Pen()->Color()
                          : 0;
  if (d->ShowModal() == mrOk) {
    ok = true;
    if (label) {
      label->VartoBorder = d->Chk_Bordure->Checked();
      label->VartoTransparent = d->Chk_Transparent->Checked();
      label->VartoNotVisible = d->Chk_invisible->Checked();
      label->VartoColBorder = ChosenColor(d->Cmb_Color, border);
      label->SetColor(ChosenColor(d->Cmb_ForeGround, fore));
      label->Vartothick = Integer(d->Thick);
      // This kind of label also has a transparency setting of its own, which must follow
      // VartoTransparent.
      if (auto* x = dynamic_cast<TxVartoLabel*>(Control))
        x->SetTransparent(d->Chk_Transparent->Checked());
    }
    if (shape) shape->VartoTransparent = d->Chk_Transparent->Checked();
    if (memo) {
      memo->VartoBorder = d->Chk_Bordure->Checked();
      memo->VartoColBorder = ChosenColor(d->Cmb_Color, border);
      memo->SetColor(ChosenColor(d->Cmb_ForeGround, fore));
      memo->VartoThick = Integer(d->Thick);
    }
    Control->SetLeft(Integer(d->X));
    Control->SetTop(Integer(d->Y));
    Control->SetWidth(Integer(d->W));
    // A line's height follows its pen and is not read back.
    if (d->Edt_Height->Enabled()) Control->SetHeight(Integer(d->H));
    if (shape) {
      shape->Pen()->SetColor(ChosenColor(d->Cmb_Color, border));
      shape->Brush()->SetColor(ChosenColor(d->Cmb_ForeGround, fore));
      shape->Pen()->SetWidth(Integer(d->Thick));
      shape->VartoNotVisible = d->Chk_invisible->Checked();
    }
    // Uses shape without a test, so it relies on TVartoRectangle being a TVartoShape. Whatever is
    // not marked as an ellipse becomes a rectangle.
    if (dynamic_cast<TVartoRectangle*>(Control))
      shape->SetShape(d->SpdBtn_Ellipse->Down() ? stEllipse : stRectangle);
  }
  return ok;
}
