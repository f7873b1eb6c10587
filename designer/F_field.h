#pragma once
// The label and field dialog: the text of a label, the field or token of a
// data field, its data source, format, reset band, switches and formula, and
// a memo's caption and data source. Its value list drops down the fields of
// the data set behind the chosen data source.

#include <string>

#include "platform/db/DBTables.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TFrm_Field : public TForm {
  VARTO_CLASS(TFrm_Field)
 public:
  explicit TFrm_Field(TComponent* AOwner);

  TComboBox* Cmb_source = nullptr;
  TComboBox* CmbValue = nullptr;
  TEdit* Edt_Format = nullptr;
  TComboBox* Cmb_ResetBand = nullptr;
  TCheckBox* Chk_Duplicate = nullptr;
  TCheckBox* Chk_Align = nullptr;
  TCheckBox* Chk_invisible = nullptr;
  TMemo* Mem_Formules = nullptr;
  TLabel* LLabel = nullptr;
  TBitBtn* BtnBit_Ok = nullptr;
  TBitBtn* BtnBit_Annule = nullptr;
  TTable* Table1 = nullptr;
  TQuery* Query1 = nullptr;
  // The design window's object list, borrowed; none for a label.
  TList* ObjectList = nullptr;
  // Only a data field's reset band is read back; OK reads it into ResetBand.
  bool ReadsResetBand = false;
  Longint ResetBand = 0;

  void CmbValueDropDown(TObject* Sender);
  // Refuses, with a message, a reset band that is not a band number; the
  // dialog then stays open. An empty text means no band.
  void BtnBit_OkClick(TObject* Sender);
};

// A second form of the same layout, made at start-up and never shown.
class TFrm_Contenu : public TForm {
  VARTO_CLASS(TFrm_Contenu)
 public:
  explicit TFrm_Contenu(TComponent* AOwner);
};

// The start-up form of that layout.
extern TFrm_Contenu* Frm_Contenu;

// Fills Items with the field names of the data set behind the data-source
// object SourceName of Objects (a design window's ObjectList, or none), with
// "#CALC" first when WithCalc. Table and Query are the caller's closed data
// sets, used only to ask for field definitions. An empty SourceName empties
// Items; a name that leads to no table or query leaves Items as it was. A
// query's parameter markers are filled as a run fills them, defaults taken.
void FillFieldList(const std::string& SourceName, TList* Objects, TStrings* Items, TTable* Table,
                   TQuery* Query, bool WithCalc);

// While it lives, the report's database object named Name (compared as
// report names are) is a database of the session with the object's alias,
// parameters, login prompt and isolation, so that catalogue questions go to
// the database a run would open. Names that are no database object are
// aliases and need nothing.
class TReportDatabase {
 public:
  TReportDatabase(TList* Objects, const std::string& Name);
  ~TReportDatabase();
  TReportDatabase(const TReportDatabase&) = delete;
  TReportDatabase& operator=(const TReportDatabase&) = delete;

 private:
  TDatabase* database_ = nullptr;
};

// Shows the dialog for a label, data field or memo and writes back what OK
// confirmed; true for OK. Objects of other kinds get no dialog (false).
bool EditObject(TControl* Control, TList* ObjectList);
