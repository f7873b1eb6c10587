/*
 * Runs the data-source dialog. EditDataSource offers the names of the tables and queries in the
 * object list, shows the form modally and writes to the source only after OK; the form lives for
 * that one call.
 */
#include "designer/F_source.h"

#include "designer/FormParts.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TFrm_Source::StaticClass() {
  static const TClassInfo info{
      "TFrm_Source",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Source(owner); },
      {},
      {},
      {},
#include "designer/F_source.dfm.inc"
  };
  return info;
}

TFrm_Source::TFrm_Source(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // The controls must exist before FindField can look them up by name.
  CompleteCreation();
  FindField(this, edtSourceName, "edtSourceName");
  FindField(this, Cmb_source, "Cmb_source");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
}

bool EditDataSource(TxVartoSource* Source, TList* ObjectList) {
  auto* d = new TFrm_Source(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->Cmb_source->Items()->Clear();
  // A null list simply leaves the box without entries.
  for (int I = 0; ObjectList && I < ObjectList->Count(); ++I) {
    if (auto* T = ObjectOf<TxVartoTable>(ObjectList, I)) d->Cmb_source->Items()->Add(T->VartoName);
    if (auto* Q = ObjectOf<TxVartoQuery>(ObjectList, I)) d->Cmb_source->Items()->Add(Q->VartoName);
  }
  d->edtSourceName->SetText(Source->VartoName);
  d->Cmb_source->SetText(Source->VartoDataSet);
  if (d->ShowModal() == mrOk) {
    ok = true;
    // Names are cut to 255 characters: 300 typed keep the first 255, and shorter ones are
    // unchanged.
    Source->VartoName = d->edtSourceName->Text().substr(0, 255);
    Source->VartoDataSet = d->Cmb_source->Text().substr(0, 255);
  }
  return ok;
}
