/*
 * Runs the table dialog. EditTable loads a table object's settings into the form, shows it modally
 * and copies them back after OK. While it is open, the drop-down handlers refill their lists from
 * what the other boxes hold at that moment: table names follow the database, index fields the
 * database and table, and master fields the master source and database. The handlers share
 * ObjectList, which must be set before the form is shown, and the Table1 component, which they
 * point at the table to be examined.
 */
#include "designer/F_tables.h"

#include "designer/F_field.h"
#include "designer/FormParts.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TFrm_Tables::StaticClass() {
  using C = TFrm_Tables;
  // The handler names are the text by which the form data refers to these methods, so both must
  // change together.
  static const TClassInfo info{
      "TFrm_Tables",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Tables(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormClose>("FormClose"),
          PublishedMethod<&C::Cmb_TableDropDown>("Cmb_TableDropDown"),
          PublishedMethod<&C::Cmb_IndexFieldNamesDropDown>("Cmb_IndexFieldNamesDropDown"),
          PublishedMethod<&C::Cmb_SourceMaitreDropDown>("Cmb_SourceMaitreDropDown"),
          PublishedMethod<&C::Cmb_ChampsmaitreDropDown>("Cmb_ChampsmaitreDropDown"),
      },
      {},
#include "designer/F_tables.dfm.inc"
  };
  return info;
}

TFrm_Tables::TFrm_Tables(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // Comes before CompleteCreation because the form data contains Table1, whose class has to be
  // known when the form is built.
  RegisterDataClasses();
  CompleteCreation();
  FindField(this, Edt_NomTable, "Edt_NomTable");
  FindField(this, Cmb_DataBase, "Cmb_DataBase");
  FindField(this, Cmb_Table, "Cmb_Table");
  FindField(this, Cmb_IndexFieldNames, "Cmb_IndexFieldNames");
  FindField(this, Cmb_SourceMaitre, "Cmb_SourceMaitre");
  FindField(this, Cmb_Champsmaitre, "Cmb_Champsmaitre");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
  FindField(this, Table1, "Table1");
}

// The list belongs to the dialog however it ends, closed or not.
TFrm_Tables::~TFrm_Tables() {
  delete TableNames;
}

void TFrm_Tables::FormCreate(TObject*) {
  TableNames = new TStringList;
}

void TFrm_Tables::FormClose(TObject*, TCloseAction&) {
  delete TableNames;
  // Clearing the pointer keeps the destructor from deleting the list a second time and lets
  // Cmb_TableDropDown see that it needs a new one.
  TableNames = nullptr;
}

void TFrm_Tables::Cmb_TableDropDown(TObject*) {
  std::string D = Cmb_DataBase->Text();
  if (!TableNames) TableNames = new TStringList;
  TableNames->Clear();
  // With no database chosen the session is not asked, and the box ends up empty.
  if (!D.empty()) {
    TReportDatabase Database(ObjectList, D);
    Session()->GetTableNames(D, "*.*", true, false, TableNames);
  }
  Cmb_Table->Items()->Assign(TableNames);
}

void TFrm_Tables::Cmb_IndexFieldNamesDropDown(TObject*) {
  TReportDatabase Database(ObjectList, Cmb_DataBase->Text());
  // Both names must be set before Update, which reads the index definitions of the table they
  // point to.
  Table1->SetDatabaseName(Cmb_DataBase->Text());
  Table1->SetTableName(Cmb_Table->Text());
  Table1->IndexDefs()->Update();
  // The entries are the field lists of the indexes, not the index names, because the choice is
  // stored in VartoIndexfieldnames.
  Cmb_IndexFieldNames->Items()->Clear();
  for (int I = 0; I < Table1->IndexDefs()->Count(); ++I)
    Cmb_IndexFieldNames->Items()->Add(Table1->IndexDefs()->Items(I)->Fields());
}

void TFrm_Tables::Cmb_SourceMaitreDropDown(TObject*) {
  Cmb_SourceMaitre->Items()->Clear();
  AddObjectNames<TVartoSource>(ObjectList, Cmb_SourceMaitre->Items());
}

void TFrm_Tables::Cmb_ChampsmaitreDropDown(TObject*) {
  // Two lookups lead to the real table, both ignoring case and taking the first match. If source
  // S1 has data set T1, and the table object T1 has the table name orders, T becomes orders. A
  // source that stands for a query matches no table object and leaves T empty.
  std::string M = Cmb_SourceMaitre->Text(), T;
  TVartoSource* Source = nullptr;
  for (int I = 0; ObjectList && I < ObjectList->Count() && !Source; ++I)
    if (auto* S = ObjectOf<TVartoSource>(ObjectList, I); S && SameText(S->VartoName, M)) Source = S;
  bool found = false;
  for (int I = 0; Source && I < ObjectList->Count() && !found; ++I)
    if (auto* Tb = ObjectOf<TVartoTable>(ObjectList, I);
        Tb && SameText(Tb->VartoName, Source->VartoDataSet)) {
      T = Tb->VartoTableName;
      found = true;
    }
  // The master table is looked for in the database of the table edited.
  std::string D = Cmb_DataBase->Text();
  // Returns before the list is cleared, so the box keeps its earlier entries when no table or
  // database is known.
  if (T.empty() || D.empty()) return;
  TReportDatabase Database(ObjectList, D);
  Table1->SetTableName(T);
  Table1->SetDatabaseName(D);
  Table1->FieldDefs()->Update();
  Cmb_Champsmaitre->Items()->Clear();
  for (int I = 0; I < Table1->FieldDefs()->Count(); ++I)
    Cmb_Champsmaitre->Items()->Add(Table1->FieldDefs()->Items(I)->Name());
}

bool EditTable(TxVartoTable* Table, TList* ObjectList) {
  auto* d = new TFrm_Tables(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->ObjectList = ObjectList;
  TStringList Aliases, Tables;
  Session()->GetAliasNames(&Aliases);
  // Fills the table list in advance for the database already stored; a table object without one
  // starts with an empty list.
  if (!Table->VartoDatabaseName.empty())
    GuardedCall(d, [&] {
      TReportDatabase Database(ObjectList, Table->VartoDatabaseName);
      Session()->GetTableNames(Table->VartoDatabaseName, "*.*", false, false, &Tables);
    });
  // Assign replaces the whole list, so the aliases must go in before the report's own databases
  // are added.
  d->Cmb_DataBase->Items()->Assign(&Aliases);
  AddObjectNames<TxVartoDataBase>(ObjectList, d->Cmb_DataBase->Items());
  d->Cmb_Table->Items()->Assign(&Tables);
  d->Edt_NomTable->SetText(Table->VartoName);
  d->Cmb_Champsmaitre->SetText(Table->VartoMasterfields);
  d->Cmb_SourceMaitre->SetText(Table->VartoMasterSourceName);
  d->Cmb_DataBase->SetText(Table->VartoDatabaseName);
  d->Cmb_Table->SetText(Table->VartoTableName);
  d->Cmb_IndexFieldNames->SetText(Table->VartoIndexfieldnames);
  // Any other result leaves Table untouched and returns false.
  if (d->ShowModal() == mrOk) {
    ok = true;
    // Every text is cut to its first 255 characters before it is stored.
    Table->VartoName = d->Edt_NomTable->Text().substr(0, 255);
    Table->VartoDatabaseName = d->Cmb_DataBase->Text().substr(0, 255);
    Table->VartoTableName = d->Cmb_Table->Text().substr(0, 255);
    Table->VartoIndexfieldnames = d->Cmb_IndexFieldNames->Text().substr(0, 255);
    Table->VartoMasterfields = d->Cmb_Champsmaitre->Text().substr(0, 255);
    Table->VartoMasterSourceName = d->Cmb_SourceMaitre->Text().substr(0, 255);
  }
  return ok;
}
