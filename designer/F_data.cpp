#include "designer/F_data.h"

#include "designer/FormParts.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Finally.h"

TFrm_DataBase* Frm_DataBase = nullptr;

const TClassInfo& TFrm_DataBase::StaticClass() {
  static const TClassInfo info{
      "TFrm_DataBase",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_DataBase(owner); },
      {},
      {},
      {},
#include "designer/F_data.dfm.inc"
  };
  return info;
}

TFrm_DataBase::TFrm_DataBase(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
  FindField(this, edt_DataBaseName, "edt_DataBaseName");
  FindField(this, Cmb_DataBase, "Cmb_DataBase");
  FindField(this, R_TransIsolation, "R_TransIsolation");
  FindField(this, Mem_Params, "Mem_Params");
  FindField(this, LLabel, "LLabel");
  FindField(this, X_KeepConnection, "X_KeepConnection");
  FindField(this, X_LoginPrompt, "X_LoginPrompt");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
}

namespace {

// The position of "=" when Line is a PASSWORD line (its name taken without
// regard to case or surrounding blanks), else npos.
size_t passwordLine(const std::string& Line) {
  size_t eq = Line.find('=');
  if (eq == std::string::npos) return eq;
  size_t b = Line.find_first_not_of(' ');
  size_t e = Line.find_last_not_of(' ', eq == 0 ? 0 : eq - 1);
  if (b >= eq || e == std::string::npos || !SameText(Line.substr(b, e - b + 1), "PASSWORD"))
    return std::string::npos;
  return eq;
}

}  // namespace

bool EditDatabase(TxVartoDataBase* Database) {
  auto* d = new TFrm_DataBase(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->edt_DataBaseName->SetText(Database->VartoName);
  d->Cmb_DataBase->SetText(Database->VartoDatabaseName);
  d->X_KeepConnection->SetChecked(Database->VartoKeepConnection);
  d->X_LoginPrompt->SetChecked(Database->VartoLoginPrompt);
  // A level that is none of the three checks no button, and stays unless one is picked.
  Integer level = Database->VartoTransIsolation;
  d->R_TransIsolation->SetItemIndex(level >= 0 && level <= 2 ? level : -1);
  // Passwords show masked: what the dialog never shows cannot be read over a shoulder.
  std::vector<std::string> passwords;
  d->Mem_Params->Lines()->Clear();
  for (int I = 0; Database->VartoParams && I < Database->VartoParams->Count(); ++I) {
    std::string Line = Database->VartoParams->Get(I);
    if (size_t eq = passwordLine(Line); eq != std::string::npos) {
      passwords.push_back(Line.substr(eq + 1));
      Line = Line.substr(0, eq + 1) + PasswordMask;
    }
    d->Mem_Params->Lines()->Add(Line);
  }
  TStringList Aliases;
  Session()->GetAliasNames(&Aliases);
  d->Cmb_DataBase->Items()->Assign(&Aliases);
  if (d->ShowModal() == mrOk) {
    ok = true;
    Database->VartoName = d->edt_DataBaseName->Text().substr(0, 255);
    Database->VartoDatabaseName = d->Cmb_DataBase->Text().substr(0, 255);
    Database->VartoKeepConnection = d->X_KeepConnection->Checked();
    Database->VartoLoginPrompt = d->X_LoginPrompt->Checked();
    if (d->R_TransIsolation->ItemIndex() >= 0)
      Database->VartoTransIsolation = d->R_TransIsolation->ItemIndex();
    size_t next = 0;
    Database->VartoParams->Clear();
    for (int I = 0; I < d->Mem_Params->Lines()->Count(); ++I) {
      std::string Line = d->Mem_Params->Lines()->Get(I);
      size_t eq = passwordLine(Line);
      // A mask left as it was stands for the stored password, in order.
      if (eq != std::string::npos && Line.substr(eq + 1) == PasswordMask && next < passwords.size())
        Line = Line.substr(0, eq + 1) + passwords[next++];
      Database->VartoParams->Add(Line);
    }
  }
  return ok;
}
