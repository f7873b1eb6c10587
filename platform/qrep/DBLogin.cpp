/*
 * Shows a modal login form, prefilled with the database and user names, and gives the typed values
 * back through the caller's strings when it closes with mrOk.
 */
#include "platform/qrep/DBLogin.h"

#include "platform/db/DBTables.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TLoginDialog::StaticClass() {
  static const TClassInfo info{
      "TLoginDialog",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TLoginDialog(owner); },
      {},
      {},
      {},
#include "platform/qrep/DBLogin.dfm.inc"
  };
  return info;
}

TLoginDialog::TLoginDialog(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // The controls are looked up by name after creation completes; until then the members are null.
  CompleteCreation();
  DatabaseName = static_cast<TLabel*>(FindComponent("DatabaseName"));
  UserName = static_cast<TEdit*>(FindComponent("UserName"));
  Password = static_cast<TEdit*>(FindComponent("Password"));
  OKButton = static_cast<TBitBtn*>(FindComponent("OKButton"));
  CancelButton = static_cast<TBitBtn*>(FindComponent("CancelButton"));
}

bool LoginDialog(const std::string& DatabaseName, std::string& UserName, std::string& Password) {
  TLoginDialog* dialog = new TLoginDialog(Application);
  bool ok = false;
  // Frees the form on every way out, also when ShowModal raises.
  Finally Done([&] { dialog->Free(); });
  dialog->DatabaseName->SetCaption(DatabaseName);
  dialog->UserName->SetText(UserName);
  // The user name is usually known: the cursor waits in the password.
  dialog->SetActiveControl(UserName.empty() ? dialog->UserName : dialog->Password);
  // The typed values are copied out here, before Done frees the form together with its edits.
  if (dialog->ShowModal() == mrOk) {
    UserName = dialog->UserName->Text();
    Password = dialog->Password->Text();
    ok = true;
  }
  return ok;
}

void InstallLoginDialog() {
  LoginDialogHook = LoginDialog;
}
