#pragma once
// The report options dialog: a design window's title, main data source,
// default format and index range, page layout and frame, paper and margins,
// progress display and record filter.

#include "platform/db/DBTables.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Spin.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"

class Tfrm_Report;

class Tfrm_ControlReport : public TForm {
  VARTO_CLASS(Tfrm_ControlReport)
 public:
  explicit Tfrm_ControlReport(TComponent* AOwner);

  TNotebook* Notebook = nullptr;
  TTabSet* TabSet = nullptr;
  TEdit* Edt_titre = nullptr;
  TComboBox* Cmb_source = nullptr;
  TEdit* edt_DefaultFormat = nullptr;
  TComboBox* Cmb_IndexFieldNames = nullptr;
  TEdit* Edt_Min = nullptr;
  TEdit* Edt_Max = nullptr;
  TCheckBox* Chk_Dialogue = nullptr;
  TCheckBox* Chk_sql = nullptr;
  TRadioGroup* btngrp_orientation = nullptr;
  TRadioGroup* btngrp_ordre = nullptr;
  TSpinEdit* edt_epaisseur = nullptr;
  TCheckBox* Chk_Haut = nullptr;
  TCheckBox* Chk_bas = nullptr;
  TCheckBox* Chk_droit = nullptr;
  TCheckBox* Chk_gauche = nullptr;
  TSpinEdit* Edt_NbCol = nullptr;
  TEdit* Edt_MargeCol = nullptr;
  TEdit* Edt_MargeGauche = nullptr;
  TEdit* edt_PaperLength = nullptr;
  TEdit* edt_PaperWidth = nullptr;
  TComboBox* Cmb_Papersize = nullptr;
  TCheckBox* Chk_Progress = nullptr;
  TEdit* Edt_Progress = nullptr;
  TSpinEdit* Spin_thumbs = nullptr;
  TMemo* Mem_Filtre = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TTable* Table1 = nullptr;
  TQuery* Query1 = nullptr;
  // The design window's object list, borrowed; none while it holds no object.
  TList* ObjectList = nullptr;
  // The numbers read by OK.
  Longint FrameWidth = 0, Columns = 0, ColumnMargin = 0, LeftMargin = 0, PaperLength = 0,
          PaperWidth = 0;

  void FormCreate(TObject* Sender);
  void FormActivate(TObject* Sender);
  void TabSetChange(TObject* Sender, Integer NewTab, bool& AllowChange);
  void Cmb_sourceChange(TObject* Sender);
  void Cmb_IndexFieldNamesChange(TObject* Sender);
  void Cmb_IndexFieldNamesDropDown(TObject* Sender);
  void Cmb_PapersizeChange(TObject* Sender);
  void Cmb_PapersizeDropDown(TObject* Sender);
  // Refuses, with a message, numbers that are not whole or out of range and
  // custom paper with only one of its sizes: the dialog then stays open.
  void OKBtnClick(TObject* Sender);
};

// The dialog while it is open; nullptr otherwise.
extern Tfrm_ControlReport* frm_ControlReport;

// Shows the dialog for Window and writes back what OK confirmed, marking the
// window changed; true for OK.
bool EditReportOptions(Tfrm_Report* Window);
