/*
 * Edits one TxVartoDetail in a modal dialog. EditDetailLink fills the boxes, shows the form and
 * copies the values back only when ShowModal returns mrOk. The band numbers travel through the
 * form: OKBtnClick parses the three texts into DetailBand, HeaderBand and FooterBand, and
 * EditDetailLink takes those members, not the texts.
 */
#include "designer/F_detail.h"

#include "designer/FormParts.h"
#include "designer/WholeNumbers.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TFrm_Detail::StaticClass() {
  using C = TFrm_Detail;
  static const TClassInfo info{
      "TFrm_Detail",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Detail(owner); },
      {},
      {PublishedMethod<&C::OKBtnClick>("OKBtnClick")},
      {},
#include "designer/F_detail.dfm.inc"
  };
  return info;
}

TFrm_Detail::TFrm_Detail(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // Must come before the lookups, which find the components by name. It runs in the body because
  // the members' nullptr initialisers run after TForm's constructor and would wipe a pointer bound
  // earlier.
  CompleteCreation();
  FindField(this, Edt_NomDetail, "Edt_NomDetail");
  FindField(this, Cmb_DataSource, "Cmb_DataSource");
  FindField(this, Cmb_DetailBand, "Cmb_DetailBand");
  FindField(this, Cmb_FooterBand, "Cmb_FooterBand");
  FindField(this, Cmb_HeaderBand, "Cmb_HeaderBand");
  FindField(this, Cmb_Master, "Cmb_Master");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
}

void TFrm_Detail::OKBtnClick(TObject*) {
  auto band = [](TComboBox* Box, const char* Name, Longint& Value) {
    return TakeWholeNumber(Box->Text(), Box, Name, 0, 32767, Value, 0);
  };
  // The chain stops at the first refusal, so later boxes are not read. Resetting the modal result
  // is what keeps the dialog open.
  if (!(band(Cmb_DetailBand, "Detail", DetailBand) &&
        band(Cmb_HeaderBand, "Header band", HeaderBand) &&
        band(Cmb_FooterBand, "Footer band", FooterBand)))
    SetModalResult(mrNone);
}

bool EditDetailLink(TxVartoDetail* Detail, TList* ObjectList) {
  auto* d = new TFrm_Detail(Application);
  // Frees the form on each way out, an exception included.
  Finally Done([&] { d->Free(); });
  bool ok = false;
  for (TComboBox* Box :
       {d->Cmb_DataSource, d->Cmb_DetailBand, d->Cmb_FooterBand, d->Cmb_HeaderBand, d->Cmb_Master})
    Box->Items()->Clear();
  d->Cmb_Master->Items()->Add("Master");
  d->Edt_NomDetail->SetText(Detail->VartoName);
  d->Cmb_DataSource->SetText(Detail->VartoDataSourceName);
  d->Cmb_DetailBand->SetText(IntToStr(Detail->VartoDetailBand));
  d->Cmb_HeaderBand->SetText(IntToStr(Detail->VartoHeaderBand));
  d->Cmb_FooterBand->SetText(IntToStr(Detail->VartoFooterBand));
  d->Cmb_Master->SetText(Detail->VartoMasterName);
  AddObjectNames<TxVartoSource>(ObjectList, d->Cmb_DataSource->Items());
  for (TComboBox* Box : {d->Cmb_DetailBand, d->Cmb_FooterBand, d->Cmb_HeaderBand})
    AddBandNumbers(ObjectList, Box->Items());
  AddObjectNames<TxVartoDetail>(ObjectList, d->Cmb_Master->Items());
  if (d->ShowModal() == mrOk) {
    ok = true;
    // A name of 300 characters keeps its first 255.
    Detail->VartoName = d->Edt_NomDetail->Text().substr(0, 255);
    Detail->VartoDataSourceName = d->Cmb_DataSource->Text().substr(0, 255);
    // OKBtnClick has limited the bands to 0..32767, so the narrowing loses nothing.
    Detail->VartoDetailBand = Integer(d->DetailBand);
    Detail->VartoHeaderBand = Integer(d->HeaderBand);
    Detail->VartoFooterBand = Integer(d->FooterBand);
    Detail->VartoMasterName = d->Cmb_Master->Text().substr(0, 255);
  }
  return ok;
}
