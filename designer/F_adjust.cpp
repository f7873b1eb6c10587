/*
 * Runs the size dialog: the radio buttons switch the two edits on and off, and OK checks what was
 * typed. TypedSize does the parsing for TypedWidth and TypedHeight, which return 0 for unusable
 * text. OKBtnClick relies on that 0 to keep the dialog open, and the numbers are parsed afresh at
 * each call, not stored.
 */
#include "designer/F_adjust.h"

#include "engine/Varto_un.h"

TFrm_Ajust* Frm_Ajust = nullptr;

const TClassInfo& TFrm_Ajust::StaticClass() {
  using C = TFrm_Ajust;
  static const TClassInfo info{
      "TFrm_Ajust",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Ajust(owner); },
      {},
      {
          PublishedMethod<&C::R_L1Click>("R_L1Click"),
          PublishedMethod<&C::R_L2Click>("R_L2Click"),
          PublishedMethod<&C::R_L3Click>("R_L3Click"),
          PublishedMethod<&C::R_L4Click>("R_L4Click"),
          PublishedMethod<&C::R_H1Click>("R_H1Click"),
          PublishedMethod<&C::R_H2Click>("R_H2Click"),
          PublishedMethod<&C::R_H3Click>("R_H3Click"),
          PublishedMethod<&C::R_H4Click>("R_H4Click"),
          PublishedMethod<&C::OKBtnClick>("OKBtnClick"),
      },
      {},
#include "designer/F_adjust.dfm.inc"
  };
  return info;
}

TFrm_Ajust::TFrm_Ajust(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // The components have to exist before FindComponent can find them, so the lookups follow. The
  // casts are unchecked: each name must belong to a component of the class named.
  CompleteCreation();
  GroupBox1 = static_cast<TGroupBox*>(FindComponent("GroupBox1"));
  R_L1 = static_cast<TRadioButton*>(FindComponent("R_L1"));
  R_L2 = static_cast<TRadioButton*>(FindComponent("R_L2"));
  R_L3 = static_cast<TRadioButton*>(FindComponent("R_L3"));
  R_L4 = static_cast<TRadioButton*>(FindComponent("R_L4"));
  Edt_Width = static_cast<TEdit*>(FindComponent("Edt_Width"));
  GroupBox2 = static_cast<TGroupBox*>(FindComponent("GroupBox2"));
  R_H1 = static_cast<TRadioButton*>(FindComponent("R_H1"));
  R_H2 = static_cast<TRadioButton*>(FindComponent("R_H2"));
  R_H3 = static_cast<TRadioButton*>(FindComponent("R_H3"));
  R_H4 = static_cast<TRadioButton*>(FindComponent("R_H4"));
  Edt_height = static_cast<TEdit*>(FindComponent("Edt_height"));
  OKBtn = static_cast<TBitBtn*>(FindComponent("OKBtn"));
  CancelBtn = static_cast<TBitBtn*>(FindComponent("CancelBtn"));
}

void TFrm_Ajust::R_L1Click(TObject*) {
  Edt_Width->SetEnabled(false);
}
void TFrm_Ajust::R_L2Click(TObject*) {
  Edt_Width->SetEnabled(false);
}
void TFrm_Ajust::R_L3Click(TObject*) {
  Edt_Width->SetEnabled(false);
}
void TFrm_Ajust::R_L4Click(TObject*) {
  // Follows the button's state instead of assuming that a click has checked it.
  Edt_Width->SetEnabled(R_L4->Checked());
}
void TFrm_Ajust::R_H1Click(TObject*) {
  Edt_height->SetEnabled(false);
}
void TFrm_Ajust::R_H2Click(TObject*) {
  Edt_height->SetEnabled(false);
}
void TFrm_Ajust::R_H3Click(TObject*) {
  Edt_height->SetEnabled(false);
}
void TFrm_Ajust::R_H4Click(TObject*) {
  Edt_height->SetEnabled(R_H4->Checked());
}

namespace {

// A size typed in: a whole number from 1 to 32767, else 0.
Integer TypedSize(TEdit* Edit) {
  bool Ok = false;
  // The range is tested on the 32-bit value, before it is narrowed to Integer. Cut to 16 bits
  // first, 70000 would turn into 4464 and pass as a size.
  const int32_t V = ValText(Edit->Text(), &Ok);
  return Ok && V >= 1 && V <= 32767 ? Integer(V) : 0;
}

}  // namespace

// Does not look at R_L4, so the result says nothing about whether the typed width was chosen.
Integer TFrm_Ajust::TypedWidth() const {
  return TypedSize(Edt_Width);
}

Integer TFrm_Ajust::TypedHeight() const {
  return TypedSize(Edt_height);
}

void TFrm_Ajust::OKBtnClick(TObject*) {
  // A size of 0 or one cut to 16 bits would make objects vanish or jump.
  const char* Bad = nullptr;
  // An edit counts only while its own choice is checked, so bad text left in a disabled one does
  // not block OK. When both are bad, the width is reported first.
  if (R_L4->Checked() && TypedWidth() == 0)
    Bad = "width";
  else if (R_H4->Checked() && TypedHeight() == 0)
    Bad = "height";
  if (!Bad) return;
  // mrNone takes back the closing of the modal dialog, so the user can correct the entry.
  SetModalResult(mrNone);
  // For "width" the text reads "The width must be a whole number from 1 to 32767". The focus then
  // goes to the edit just named.
  ShowWarning(FmtMsg(SBadSize, Bad));
  (R_L4->Checked() && TypedWidth() == 0 ? Edt_Width : Edt_height)->SetFocus();
}
