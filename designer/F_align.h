#pragma once
// The Align objects dialog: how the selected objects are lined up, one
// choice across and one down. The popup command applies the choice.

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TFrm_Align : public TForm {
  VARTO_CLASS(TFrm_Align)
 public:
  explicit TFrm_Align(TComponent* AOwner);

  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TRadioButton* R_H1 = nullptr;  // no change
  TRadioButton* R_H2 = nullptr;  // left sides
  TRadioButton* R_H4 = nullptr;  // right sides
  TGroupBox* GroupBox2 = nullptr;
  TRadioButton* R_V1 = nullptr;  // no change
  TRadioButton* R_V2 = nullptr;  // tops
  TRadioButton* R_V4 = nullptr;  // bottom
};

// The dialog while its command runs; nullptr otherwise.
extern TFrm_Align* Frm_Align;
