#pragma once
// The data-source dialog: a data source's name and the table or query it
// stands for.

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TxVartoSource;

class TFrm_Source : public TForm {
  VARTO_CLASS(TFrm_Source)
 public:
  explicit TFrm_Source(TComponent* AOwner);

  TEdit* edtSourceName = nullptr;
  TComboBox* Cmb_source = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
};

// Shows the dialog for Source and writes back what OK confirmed; true for OK.
bool EditDataSource(TxVartoSource* Source, TList* ObjectList);
