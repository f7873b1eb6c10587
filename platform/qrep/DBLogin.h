#pragma once
// The database login dialog: user name and a masked password. The database
// layer needs no screen and asks through LoginDialogHook; a program with a
// screen installs this dialog there.

#include <string>

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TLoginDialog : public TForm {
  VARTO_CLASS(TLoginDialog)
 public:
  explicit TLoginDialog(TComponent* AOwner);

  TLabel* DatabaseName = nullptr;
  TEdit* UserName = nullptr;
  TEdit* Password = nullptr;
  TBitBtn* OKButton = nullptr;
  TBitBtn* CancelButton = nullptr;
};

// Asks for the login of DatabaseName, offering UserName. True with both
// values on OK; false, with both unchanged, on Cancel or a closed window.
bool LoginDialog(const std::string& DatabaseName, std::string& UserName, std::string& Password);

// Makes connections that need a password ask through the dialog.
void InstallLoginDialog();
