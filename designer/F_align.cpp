/*
 * Creates the align dialog and looks up its controls; with no handlers of its own, it leaves the
 * choice to be read from the radio buttons.
 */
#include "designer/F_align.h"

TFrm_Align* Frm_Align = nullptr;

const TClassInfo& TFrm_Align::StaticClass() {
  static const TClassInfo info{
      "TFrm_Align",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Align(owner); },
      {},
      {},
      {},
#include "designer/F_align.dfm.inc"
  };
  return info;
}

TFrm_Align::TFrm_Align(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // Has to precede the lookups, which search the components created from the description. A
  // renamed component must be renamed here too.
  CompleteCreation();
  OKBtn = static_cast<TBitBtn*>(FindComponent("OKBtn"));
  CancelBtn = static_cast<TBitBtn*>(FindComponent("CancelBtn"));
  GroupBox1 = static_cast<TGroupBox*>(FindComponent("GroupBox1"));
  R_H1 = static_cast<TRadioButton*>(FindComponent("R_H1"));
  R_H2 = static_cast<TRadioButton*>(FindComponent("R_H2"));
  R_H4 = static_cast<TRadioButton*>(FindComponent("R_H4"));
  GroupBox2 = static_cast<TGroupBox*>(FindComponent("GroupBox2"));
  R_V1 = static_cast<TRadioButton*>(FindComponent("R_V1"));
  R_V2 = static_cast<TRadioButton*>(FindComponent("R_V2"));
  R_V4 = static_cast<TRadioButton*>(FindComponent("R_V4"));
}
