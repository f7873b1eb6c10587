#pragma once
// The Size objects dialog: how the selected objects are sized, one choice
// for the width and one for the height. A width or height typed in must be
// a whole number from 1 to 32767; OK refuses any other with a message and
// the dialog stays open. The popup command applies the choice.

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TFrm_Ajust : public TForm {
  VARTO_CLASS(TFrm_Ajust)
 public:
  explicit TFrm_Ajust(TComponent* AOwner);

  TGroupBox* GroupBox1 = nullptr;
  TRadioButton* R_L1 = nullptr;  // no change
  TRadioButton* R_L2 = nullptr;  // shrink to smallest
  TRadioButton* R_L3 = nullptr;  // grow to largest
  TRadioButton* R_L4 = nullptr;  // the width typed in Edt_Width
  TEdit* Edt_Width = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TRadioButton* R_H1 = nullptr;
  TRadioButton* R_H2 = nullptr;
  TRadioButton* R_H3 = nullptr;
  TRadioButton* R_H4 = nullptr;  // the height typed in Edt_height
  TEdit* Edt_height = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;

  // Each edit is enabled exactly while its own choice is checked.
  void R_L1Click(TObject* Sender);
  void R_L2Click(TObject* Sender);
  void R_L3Click(TObject* Sender);
  void R_L4Click(TObject* Sender);
  void R_H1Click(TObject* Sender);
  void R_H2Click(TObject* Sender);
  void R_H3Click(TObject* Sender);
  void R_H4Click(TObject* Sender);
  void OKBtnClick(TObject* Sender);

  // The typed width and height; valid once the dialog has closed with OK.
  Integer TypedWidth() const;
  Integer TypedHeight() const;
};

// The dialog while its command runs; nullptr otherwise.
extern TFrm_Ajust* Frm_Ajust;

inline constexpr const char* SBadSize = "The %s must be a whole number from 1 to 32767";
