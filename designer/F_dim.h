#pragma once
// The dimensions dialog: position and size of one report object and, by
// kind, its colours, border, transparency, "Disabled" switch and shape.

#include "designer/Zzcolbox.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Spin.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"

class TFrm_Dim : public TForm {
  VARTO_CLASS(TFrm_Dim)
 public:
  explicit TFrm_Dim(TComponent* AOwner);

  TNotebook* Notebook = nullptr;
  TTabSet* TabSet = nullptr;
  TEdit* Edt_X = nullptr;
  TEdit* Edt_Y = nullptr;
  TEdit* Edt_Width = nullptr;
  TEdit* Edt_Height = nullptr;
  TCheckBox* Chk_invisible = nullptr;
  TCheckBox* Chk_Transparent = nullptr;
  TGroupBox* Grp_Col = nullptr;
  TCheckBox* Chk_Bordure = nullptr;
  TSpinEdit* Edt_Thick = nullptr;
  TColorBox* Cmb_Color = nullptr;
  TColorBox* Cmb_ForeGround = nullptr;
  TSpeedButton* spdbtn_Rect = nullptr;
  TSpeedButton* SpdBtn_Ellipse = nullptr;
  TShape* Shp_rect = nullptr;
  TShape* Shp_circle = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;

  // The numbers read by OK, valid once it closed the dialog.
  Longint X = 0, Y = 0, W = 0, H = 0, Thick = 0;

  void TabSetChange(TObject* Sender, Integer NewTab, bool& AllowChange);
  // Refuses, with a message, numbers that are not whole or out of range: the
  // dialog then stays open.
  void OKBtnClick(TObject* Sender);
};

// Shows the dialog for Control and writes back what OK confirmed. True for OK.
bool EditDimensions(TControl* Control);
