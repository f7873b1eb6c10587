#pragma once
// The table dialog: a table object's name, database, table name, index and
// master link, with the catalogue's tables, indexes and fields to choose from.

#include "platform/db/DBTables.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TxVartoTable;

class TFrm_Tables : public TForm {
  VARTO_CLASS(TFrm_Tables)
 public:
  explicit TFrm_Tables(TComponent* AOwner);
  ~TFrm_Tables() override;

  TEdit* Edt_NomTable = nullptr;
  TComboBox* Cmb_DataBase = nullptr;
  TComboBox* Cmb_Table = nullptr;
  TComboBox* Cmb_IndexFieldNames = nullptr;
  TComboBox* Cmb_SourceMaitre = nullptr;
  TComboBox* Cmb_Champsmaitre = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TTable* Table1 = nullptr;
  // The table names of the last drop-down; lives while the dialog is open.
  TStringList* TableNames = nullptr;
  // The design window's object list, borrowed.
  TList* ObjectList = nullptr;

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void Cmb_TableDropDown(TObject* Sender);
  void Cmb_IndexFieldNamesDropDown(TObject* Sender);
  void Cmb_SourceMaitreDropDown(TObject* Sender);
  void Cmb_ChampsmaitreDropDown(TObject* Sender);
};

// Shows the dialog for Table and writes back what OK confirmed; true for OK.
// A database that cannot be reached shows its error, and the dialog opens
// with an empty table list so that the database can be corrected.
bool EditTable(TxVartoTable* Table, TList* ObjectList);
