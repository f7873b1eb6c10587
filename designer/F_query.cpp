/*
 * Edits one query object in a modal dialog. EditQuery copies its name, database and SQL into the
 * form and copies them back when the dialog ends with mrOk; any other result leaves the query
 * untouched.
 */
#include "designer/F_query.h"

#include "designer/FormParts.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TFrm_Query::StaticClass() {
  static const TClassInfo info{
      "TFrm_Query",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Query(owner); },
      {},
      {},
      {},
#include "designer/F_query.dfm.inc"
  };
  return info;
}

TFrm_Query::TFrm_Query(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
  FindField(this, Edt_NomQuery, "Edt_NomQuery");
  FindField(this, Cmb_DataBase, "Cmb_DataBase");
  FindField(this, TMemo_SQL, "TMemo_SQL");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
}

bool EditQuery(TxVartoQuery* Query, TList* ObjectList) {
  auto* d = new TFrm_Query(Application);
  // Frees the form on exceptions as well.
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->Edt_NomQuery->SetText(Query->VartoName);
  d->Cmb_DataBase->SetText(Query->VartoDatabaseName);
  d->TMemo_SQL->Lines()->Clear();
  d->TMemo_SQL->Lines()->AddStrings(Query->VartoSQL);
  TStringList Aliases;
  Session()->GetAliasNames(&Aliases);
  // Assign replaces the whole list, so the session's aliases go in first and the report's own
  // database objects are added after them.
  d->Cmb_DataBase->Items()->Assign(&Aliases);
  AddObjectNames<TxVartoDataBase>(ObjectList, d->Cmb_DataBase->Items());
  if (d->ShowModal() == mrOk) {
    ok = true;
    // Name and database are cut to 255 bytes; the SQL lines are not.
    Query->VartoName = d->Edt_NomQuery->Text().substr(0, 255);
    Query->VartoDatabaseName = d->Cmb_DataBase->Text().substr(0, 255);
    Query->VartoSQL->Clear();
    Query->VartoSQL->AddStrings(d->TMemo_SQL->Lines());
  }
  return ok;
}
