#pragma once
// The database dialog: a database object's name, alias, isolation level,
// connection parameters and switches. A stored password is shown masked and
// kept unless a new one is typed.

#include <string>

#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TxVartoDataBase;

class TFrm_DataBase : public TForm {
  VARTO_CLASS(TFrm_DataBase)
 public:
  explicit TFrm_DataBase(TComponent* AOwner);

  TEdit* edt_DataBaseName = nullptr;
  TComboBox* Cmb_DataBase = nullptr;
  TRadioGroup* R_TransIsolation = nullptr;
  TMemo* Mem_Params = nullptr;
  TLabel* LLabel = nullptr;
  TCheckBox* X_KeepConnection = nullptr;
  TCheckBox* X_LoginPrompt = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
};

// The hidden database dialog made at start-up; each DataBase command shows a
// fresh one of its own.
extern TFrm_DataBase* Frm_DataBase;

// What stands for a stored password in the parameter lines.
inline constexpr const char* PasswordMask = "********";

// Shows the dialog for Database and writes back what OK confirmed; true for OK.
bool EditDatabase(TxVartoDataBase* Database);
