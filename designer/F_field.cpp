/*
 * Edits the content of a data field, memo or label through one shared form, and reads field names
 * from the report's data sets. EditObject picks editDataField, editMemo or editLabel by the kind
 * of control; each fills the boxes it needs and writes back after mrOk. While the dialog is open,
 * CmbValueDropDown calls FillFieldList, which goes from the data-source object to its table or
 * query and asks that for its field definitions. TReportDatabase supplies the database connection
 * the question needs for as long as it is being asked.
 */
#include "designer/F_field.h"

#include "designer/FormParts.h"
#include "designer/WholeNumbers.h"
#include "engine/Varto_rp.h"
#include "engine/Varto_un.h"
#include "platform/rtl/Finally.h"

namespace {

// Texts from the controls fill short strings.
std::string shortText(const std::string& S) {
  // Text beyond 255 characters is dropped; shorter text comes back unchanged.
  return S.substr(0, 255);
}
}  // namespace

const TClassInfo& TFrm_Field::StaticClass() {
  using C = TFrm_Field;
  static const TClassInfo info{
      "TFrm_Field",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Field(owner); },
      {},
      {
          PublishedMethod<&C::CmbValueDropDown>("CmbValueDropDown"),
          PublishedMethod<&C::BtnBit_OkClick>("BtnBit_OkClick"),
      },
      {},
#include "designer/F_field.dfm.inc"
  };
  return info;
}

TFrm_Field::TFrm_Field(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // Table1 and Query1 are part of the form description, so their classes must be known before
  // CompleteCreation builds them.
  RegisterDataClasses();
  CompleteCreation();
  FindField(this, Cmb_source, "Cmb_source");
  FindField(this, CmbValue, "CmbValue");
  FindField(this, Edt_Format, "Edt_Format");
  FindField(this, Cmb_ResetBand, "Cmb_ResetBand");
  FindField(this, Chk_Duplicate, "Chk_Duplicate");
  FindField(this, Chk_Align, "Chk_Align");
  FindField(this, Chk_invisible, "Chk_invisible");
  FindField(this, Mem_Formules, "Mem_Formules");
  FindField(this, LLabel, "LLabel");
  FindField(this, BtnBit_Ok, "BtnBit_Ok");
  FindField(this, BtnBit_Annule, "BtnBit_Annule");
  FindField(this, Table1, "Table1");
  FindField(this, Query1, "Query1");
}

void TFrm_Field::CmbValueDropDown(TObject*) {
  // The list is rebuilt at each drop-down, so it follows the source currently typed or chosen. For
  // a label ObjectList is null and no data set is asked.
  FillFieldList(Cmb_source->Text(), ObjectList, CmbValue->Items(), Table1, Query1, true);
}

void TFrm_Field::BtnBit_OkClick(TObject*) {
  // Memos and labels leave the flag false, so an unused reset band box cannot stop them from
  // closing.
  if (!ReadsResetBand) return;
  if (!TakeWholeNumber(Cmb_ResetBand->Text(), Cmb_ResetBand, "Raz band", 0, 32767, ResetBand, 0))
    SetModalResult(mrNone);
}

TFrm_Contenu* Frm_Contenu = nullptr;

const TClassInfo& TFrm_Contenu::StaticClass() {
  static const TClassInfo info{
      "TFrm_Contenu",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Contenu(owner); },
      {},
      {},
      {},
#include "designer/F_input.dfm.inc"
  };
  return info;
}

TFrm_Contenu::TFrm_Contenu(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // This form is built from a description of the same layout, so it needs the same classes
  // registered first.
  RegisterDataClasses();
  CompleteCreation();
}

// ---------------------------------------------------------------------------

TReportDatabase::TReportDatabase(TList* Objects, const std::string& Name) {
  // Without a list, database_ stays null and the destructor has nothing to free.
  if (!Objects) return;
  for (int I = 0; I < Objects->Count(); ++I) {
    auto* Obj = ObjectOf<TVartoDataBase>(Objects, I);
    // An object without an alias is passed over. The first match wins, because the loop returns
    // after setting it up.
    if (!Obj || Obj->VartoDatabaseName.empty() || !SameText(Obj->VartoName, Name)) continue;
    // Created without an owner, so the destructor here is what frees it.
    database_ = new TDatabase(nullptr);
    // The session database carries the report object's own name. A table or query whose
    // DatabaseName is that name then reaches the alias set on the next line.
    database_->SetDatabaseName(Obj->VartoName);
    database_->SetAliasName(Obj->VartoDatabaseName);
    database_->SetLoginPrompt(Obj->VartoLoginPrompt);
    database_->SetParams(Obj->VartoParams);
    // The run's order of the three levels.
    static const TTransIsolation levels[] = {tiReadCommitted, tiDirtyRead, tiRepeatableRead};
    // The stored number is an index: 0 gives tiReadCommitted, 1 tiDirtyRead, 2 tiRepeatableRead.
    // Any other number leaves the level a new TDatabase starts with.
    if (Obj->VartoTransIsolation >= 0 && Obj->VartoTransIsolation <= 2)
      database_->SetTransIsolation(levels[Obj->VartoTransIsolation]);
    return;
  }
}

TReportDatabase::~TReportDatabase() {
  if (database_) database_->Free();
}

void FillFieldList(const std::string& SourceName, TList* Objects, TStrings* Items, TTable* Table,
                   TQuery* Query, bool WithCalc) {
  if (SourceName.empty()) {
    Items->Clear();
    return;
  }
  if (!Objects) return;
  TVartoSource* Source = nullptr;
  // Stops at the first source whose name matches, ignoring later ones of the same name.
  for (int I = 0; I < Objects->Count() && !Source; ++I) {
    auto* Obj = ObjectOf<TVartoSource>(Objects, I);
    if (Obj && SameText(Obj->VartoName, SourceName)) Source = Obj;
  }
  if (!Source) return;
  TDataSet* DataSet = nullptr;
  for (int I = 0; I < Objects->Count() && !DataSet; ++I) {
    if (auto* T = ObjectOf<TVartoTable>(Objects, I);
        T && SameText(T->VartoName, Source->VartoDataSet)) {
      // Has to exist before Update and outlive it. It goes away at the end of this block, when the
      // definitions have already been fetched.
      TReportDatabase Database(Objects, T->VartoDatabaseName);
      Table->SetTableName(T->VartoTableName);
      Table->SetDatabaseName(T->VartoDatabaseName);
      Table->FieldDefs()->Update();
      DataSet = Table;
    } else if (auto* Q = ObjectOf<TVartoQuery>(Objects, I);
               Q && SameText(Q->VartoName, Source->VartoDataSet)) {
      // The SQL is copied first, so filling in the parameters leaves the report's query object
      // untouched. A null VartoSQL gives an empty text.
      TStringList Lines, Filled;
      if (Q->VartoSQL) Lines.Assign(Q->VartoSQL);
      SubstituteParametersInList(&Lines, &Filled, "", true, smSql);
      Query->SQL()->Assign(&Filled);
      Query->SetDatabaseName(Q->VartoDatabaseName);
      TReportDatabase Database(Objects, Q->VartoDatabaseName);
      Query->FieldDefs()->Update();
      DataSet = Query;
    }
  }
  if (!DataSet) return;
  // Cleared this late on purpose of order: a failed lookup, or an exception from Update, leaves
  // the previous list in place.
  Items->Clear();
  if (WithCalc) Items->Add("#CALC");
  TFieldDefs* Defs = DataSet->FieldDefs();
  for (int I = 0; I < Defs->Count(); ++I) Items->Add(Defs->Items(I)->Name());
}

// ---------------------------------------------------------------------------

namespace {

// Run before the caller sets the texts of these boxes. Bands is false for a memo, which has no
// reset band.
void listNames(TFrm_Field* d, TList* Objects, bool Bands) {
  d->Cmb_source->Items()->Clear();
  AddObjectNames<TxVartoSource>(Objects, d->Cmb_source->Items());
  if (!Bands) return;
  d->Cmb_ResetBand->Items()->Clear();
  AddBandNumbers(Objects, d->Cmb_ResetBand->Items());
}

bool editDataField(TVartoEdit* E, TList* Objects) {
  auto* d = new TFrm_Field(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->ObjectList = Objects;
  // Makes BtnBit_OkClick check the reset band and store it in ResetBand, which is read after mrOk
  // below.
  d->ReadsResetBand = true;
  d->Mem_Formules->Lines()->Clear();
  d->Mem_Formules->Lines()->AddStrings(E->VartoFormula);
  d->CmbValue->SetText(E->Caption());
  listNames(d, Objects, true);
  d->Cmb_ResetBand->SetText(IntToStr(E->VartoReset));
  d->Cmb_source->SetText(E->VartoDataSourceName);
  d->Edt_Format->SetText(E->VartoFormat);
  d->Chk_Duplicate->SetChecked(E->VartoNoRepeat);
  d->Chk_invisible->SetChecked(E->VartoNotVisible);
  d->Chk_Align->SetChecked(E->VartoAlignToBand);
  if (d->ShowModal() == mrOk) {
    ok = true;
    E->VartoReset = Integer(d->ResetBand);
    E->SetCaption(shortText(d->CmbValue->Text()));
    E->VartoDataSourceName = shortText(d->Cmb_source->Text());
    E->VartoFormat = shortText(d->Edt_Format->Text());
    E->VartoNoRepeat = d->Chk_Duplicate->Checked();
    E->VartoNotVisible = d->Chk_invisible->Checked();
    E->VartoAlignToBand = d->Chk_Align->Checked();
    // Refills the field's existing list instead of replacing it, so VartoFormula must not be null.
    E->VartoFormula->Clear();
    E->VartoFormula->AddStrings(d->Mem_Formules->Lines());
  }
  return ok;
}

bool editMemo(TxVartoMemo* M, TList* Objects) {
  auto* d = new TFrm_Field(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  // Needed for the drop-down of field names. ReadsResetBand stays false, so ResetBand is not read
  // for a memo.
  d->ObjectList = Objects;
  d->CmbValue->SetText(M->VartoCaption);
  listNames(d, Objects, false);
  d->Cmb_source->SetText(M->VartoDataSourceName);
  if (d->ShowModal() == mrOk) {
    ok = true;
    M->VartoCaption = shortText(d->CmbValue->Text());
    M->VartoDataSourceName = shortText(d->Cmb_source->Text());
  }
  return ok;
}

// A label has no data source, so no object list is passed on and the source, band and formula
// boxes are left as the form made them.
bool editLabel(TxVartoLabel* L) {
  auto* d = new TFrm_Field(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->CmbValue->SetText(L->Caption());
  d->Edt_Format->SetText(L->VartoFormat);
  d->Chk_Duplicate->SetChecked(L->VartoNoRepeat);
  d->Chk_invisible->SetChecked(L->VartoNotVisible);
  d->Chk_Align->SetChecked(L->VartoAlignToBand);
  if (d->ShowModal() == mrOk) {
    ok = true;
    L->SetCaption(shortText(d->CmbValue->Text()));
    L->VartoFormat = shortText(d->Edt_Format->Text());
    L->VartoNoRepeat = d->Chk_Duplicate->Checked();
    L->VartoNotVisible = d->Chk_invisible->Checked();
    L->VartoAlignToBand = d->Chk_Align->Checked();
  }
  return ok;
}

}  // namespace

bool EditObject(TControl* Control, TList* ObjectList) {
  // The first cast that fits decides, so a class derived from another one listed here would have
  // to be tested before it.
  if (auto* E = dynamic_cast<TVartoEdit*>(Control)) return editDataField(E, ObjectList);
  if (auto* M = dynamic_cast<TxVartoMemo*>(Control)) return editMemo(M, ObjectList);
  if (auto* L = dynamic_cast<TxVartoLabel*>(Control)) return editLabel(L);
  return false;
}
