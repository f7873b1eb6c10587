#pragma once
// The band dialog: band type, frame sides and width, colour, "Force New Page"
// and "Enabled" on the first page; link band, data source, group data field
// and level on the second. The frame and the colour are previewed as they
// are edited.

#include <string>

#include "designer/Zzcolbox.h"
#include "platform/db/DBTables.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Spin.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"

class TVartoBand;

class TFrm_Band : public TForm {
  VARTO_CLASS(TFrm_Band)
 public:
  explicit TFrm_Band(TComponent* AOwner);

  TNotebook* Notebook = nullptr;
  TTabSet* Tabset = nullptr;
  TComboBox* CmbBand = nullptr;
  TGroupBox* GroupBox1 = nullptr;
  TSpinEdit* Edt_Thick = nullptr;
  TCheckBox* Chk_Top = nullptr;
  TCheckBox* Chk_Bottom = nullptr;
  TCheckBox* Chk_Right = nullptr;
  TCheckBox* Chk_Left = nullptr;
  TShape* Shp_rect = nullptr;
  TShape* Shp_Top = nullptr;
  TShape* Shp_bottom = nullptr;
  TShape* Shp_left = nullptr;
  TShape* Shp_right = nullptr;
  TColorBox* Cmb_Color = nullptr;
  TCheckBox* Chk_enabled = nullptr;
  TCheckBox* Chk_NewPage = nullptr;
  TComboBox* Cmb_LinkBand = nullptr;
  TComboBox* Cmb_source = nullptr;
  TComboBox* CmbValue = nullptr;
  TSpinEdit* Spin_Level = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TTable* Table1 = nullptr;
  TQuery* Query1 = nullptr;
  // The design window's object list, borrowed.
  TList* ObjectList = nullptr;
  // The numbers read by OK.
  Longint LinkBand = 0, Thick = 0, Level = 0;

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void Edt_ThickChange(TObject* Sender);
  void Chk_TopClick(TObject* Sender);
  void Chk_BottomClick(TObject* Sender);
  void Chk_LeftClick(TObject* Sender);
  void Chk_RightClick(TObject* Sender);
  void Cmb_ColorChange(TObject* Sender);
  void TabsetChange(TObject* Sender, Integer NewTab, bool& AllowChange);
  void CmbValueDropDown(TObject* Sender);
  void NotebookPageChanged(TObject* Sender);
  // Refuses, with a message, numbers that are not whole or out of range: the
  // dialog then stays open. An empty link band means none.
  void OKBtnClick(TObject* Sender);

 private:
  void thicknessRule();
  void colourRule();
};

// Shows the dialog for Band and writes back what OK confirmed, its caption
// rebuilt; true for OK.
bool EditBand(TVartoBand* Band, TList* ObjectList);
