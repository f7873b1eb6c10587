#pragma once
// The query dialog: a query's name, database and SQL text.

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TxVartoQuery;

class TFrm_Query : public TForm {
  VARTO_CLASS(TFrm_Query)
 public:
  explicit TFrm_Query(TComponent* AOwner);

  TEdit* Edt_NomQuery = nullptr;
  TComboBox* Cmb_DataBase = nullptr;
  TMemo* TMemo_SQL = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
};

// Shows the dialog for Query and writes back what OK confirmed; true for OK.
bool EditQuery(TxVartoQuery* Query, TList* ObjectList);
