/*
 * Edits one band in a two-page modal dialog. EditBand copies the band's values into the controls,
 * shows the dialog and copies them back after OK. In between, the change handlers keep the preview
 * shapes in step through thicknessRule and colourRule. OKBtnClick parses the typed numbers into
 * Thick, LinkBand and Level, and EditBand takes them from there, not from the controls.
 */
#include "designer/F_band.h"

#include "designer/F_field.h"
#include "designer/FormParts.h"
#include "designer/WholeNumbers.h"
#include "engine/Varto_rp.h"
#include "engine/Varto_un.h"
#include "platform/rtl/Finally.h"

const TClassInfo& TFrm_Band::StaticClass() {
  using C = TFrm_Band;
  static const TClassInfo info{
      "TFrm_Band",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Band(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormActivate>("FormActivate"),
          PublishedMethod<&C::Edt_ThickChange>("Edt_ThickChange"),
          PublishedMethod<&C::Chk_TopClick>("Chk_TopClick"),
          PublishedMethod<&C::Chk_BottomClick>("Chk_BottomClick"),
          PublishedMethod<&C::Chk_LeftClick>("Chk_LeftClick"),
          PublishedMethod<&C::Chk_RightClick>("Chk_RightClick"),
          PublishedMethod<&C::Cmb_ColorChange>("Cmb_ColorChange"),
          PublishedMethod<&C::TabsetChange>("TabsetChange"),
          PublishedMethod<&C::CmbValueDropDown>("CmbValueDropDown"),
          PublishedMethod<&C::NotebookPageChanged>("NotebookPageChanged"),
          PublishedMethod<&C::OKBtnClick>("OKBtnClick"),
      },
      {},
#include "designer/F_band.dfm.inc"
  };
  return info;
}

TFrm_Band::TFrm_Band(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // The classes are registered first, since reading the form description creates components by
  // class name.
  RegisterClass(TColorBox::StaticClass());
  RegisterDataClasses();
  CompleteCreation();
}

// The fields are null until this has run. EditBand uses them straight after construction, so the
// lookups cannot be put off until the dialog is shown.
void TFrm_Band::FormCreate(TObject*) {
  FindField(this, Notebook, "Notebook");
  FindField(this, Tabset, "Tabset");
  FindField(this, CmbBand, "CmbBand");
  FindField(this, GroupBox1, "GroupBox1");
  FindField(this, Edt_Thick, "Edt_Thick");
  FindField(this, Chk_Top, "Chk_Top");
  FindField(this, Chk_Bottom, "Chk_Bottom");
  FindField(this, Chk_Right, "Chk_Right");
  FindField(this, Chk_Left, "Chk_Left");
  FindField(this, Shp_rect, "Shp_rect");
  FindField(this, Shp_Top, "Shp_Top");
  FindField(this, Shp_bottom, "Shp_bottom");
  FindField(this, Shp_left, "Shp_left");
  FindField(this, Shp_right, "Shp_right");
  FindField(this, Cmb_Color, "Cmb_Color");
  FindField(this, Chk_enabled, "Chk_enabled");
  FindField(this, Chk_NewPage, "Chk_NewPage");
  FindField(this, Cmb_LinkBand, "Cmb_LinkBand");
  FindField(this, Cmb_source, "Cmb_source");
  FindField(this, CmbValue, "CmbValue");
  FindField(this, Spin_Level, "Spin_Level");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
  FindField(this, Table1, "Table1");
  FindField(this, Query1, "Query1");
  // The click handlers only follow later changes, so the sides are first set from the boxes here.
  Shp_Top->SetVisible(Chk_Top->Checked());
  Shp_bottom->SetVisible(Chk_Bottom->Checked());
  Shp_left->SetVisible(Chk_Left->Checked());
  Shp_right->SetVisible(Chk_Right->Checked());
  thicknessRule();
}

void TFrm_Band::thicknessRule() {
  // Serves the preview only; the width that reaches the band is the one OKBtnClick checks and
  // stores in Thick.
  Integer W = ValText16(Edt_Thick->Text());
  Shp_right->SetWidth(W);
  Shp_left->SetWidth(W);
  Shp_Top->SetHeight(W);
  Shp_bottom->SetHeight(W);
  // Depends on the bottom side's new height, so it comes last: a width of 3 makes the right side
  // 35 high.
  Shp_right->SetHeight(Integer(Shp_bottom->Height() + 32));
}

void TFrm_Band::colourRule() {
  TColor c = IndexToColor(Cmb_Color->ItemIndex());
  // Brush and pen get the same colour, so the outline does not stand out from the fill.
  Shp_rect->Brush()->SetColor(c);
  Shp_rect->Pen()->SetColor(c);
}

void TFrm_Band::FormActivate(TObject*) {
  // EditBand picks the band's colour after FormCreate is over, so the preview is coloured when the
  // dialog becomes active.
  colourRule();
}
void TFrm_Band::Edt_ThickChange(TObject*) {
  thicknessRule();
}
void TFrm_Band::Chk_TopClick(TObject*) {
  Shp_Top->SetVisible(Chk_Top->Checked());
}
void TFrm_Band::Chk_BottomClick(TObject*) {
  Shp_bottom->SetVisible(Chk_Bottom->Checked());
}
void TFrm_Band::Chk_LeftClick(TObject*) {
  Shp_left->SetVisible(Chk_Left->Checked());
}
void TFrm_Band::Chk_RightClick(TObject*) {
  Shp_right->SetVisible(Chk_Right->Checked());
}
void TFrm_Band::Cmb_ColorChange(TObject*) {
  colourRule();
}
void TFrm_Band::TabsetChange(TObject*, Integer NewTab, bool& AllowChange) {
  // The tab number is used as the page index, so tabs and pages must stay in the same order.
  Notebook->SetPageIndex(NewTab);
  AllowChange = true;
}
void TFrm_Band::CmbValueDropDown(TObject*) {
  // Filled at each drop-down, so the list follows the data source named at that moment. EditBand
  // has to set ObjectList before the dialog is shown.
  FillFieldList(Cmb_source->Text(), ObjectList, CmbValue->Items(), Table1, Query1, false);
}
void TFrm_Band::NotebookPageChanged(TObject*) {}

void TFrm_Band::OKBtnClick(TObject*) {
  auto take = [&](TWinControl* c, const std::string& text, const char* name, Longint min,
                  Longint max, Longint& v, Integer page, std::optional<Longint> empty) {
    if (TakeWholeNumber(text, nullptr, name, min, max, v, empty)) return true;
    // The page is turned first because a control on a hidden page cannot take the focus.
    Tabset->SetTabIndex(page);
    if (c->CanFocus()) c->SetFocus();
    return false;
  };
  bool ok = take(Edt_Thick, Edt_Thick->Text(), "Width", Edt_Thick->MinValue(),
                 Edt_Thick->MaxValue(), Thick, 0, std::nullopt) &&
            take(Cmb_LinkBand, Cmb_LinkBand->Text(), "Link Band", 0, 32767, LinkBand, 1, 0) &&
            take(Spin_Level, Spin_Level->Text(), "Level", Spin_Level->MinValue(),
                 Spin_Level->MaxValue(), Level, 1, std::nullopt);
  // Keeps mrOk from reaching EditBand unless all three numbers were accepted.
  if (!ok) SetModalResult(mrNone);
}

bool EditBand(TVartoBand* Band, TList* ObjectList) {
  auto* d = new TFrm_Band(Application);
  Finally Done([&] { d->Free(); });
  bool ok = false;
  d->ObjectList = ObjectList;
  d->CmbBand->Items()->Clear();
  // The codes go in from 0 to 9 in order, so a list position is also a band type; EditBand stores
  // ItemIndex unconverted on that ground.
  for (Integer Code = 0; Code <= 9; ++Code) d->CmbBand->Items()->Add(BandTypeName(Code));
  d->CmbValue->SetText(Band->VartoDataField);
  // A negative type has no place in the list, so no item is selected for it.
  if (Band->VartoNumBand >= 0) d->CmbBand->SetItemIndex(Band->VartoNumBand);
  d->Cmb_source->Items()->Clear();
  d->Cmb_LinkBand->Items()->Clear();
  AddObjectNames<TxVartoSource>(ObjectList, d->Cmb_source->Items());
  AddBandNumbers(ObjectList, d->Cmb_LinkBand->Items());
  // Set as text, not by position, because the band stores the number itself.
  d->Cmb_LinkBand->SetText(IntToStr(Band->VartoLinkBand));
  d->Cmb_source->SetText(Band->VartoDataSourceName);
  ShowColor(d->Cmb_Color, Band->VartoColor);
  d->Chk_NewPage->SetChecked(Band->VartoNewPage);
  d->Chk_enabled->SetChecked(Band->VartoEnabled);
  d->Chk_Top->SetChecked(Band->VartoTop);
  d->Chk_Bottom->SetChecked(Band->VartoBottom);
  d->Chk_Right->SetChecked(Band->VartoRight);
  d->Chk_Left->SetChecked(Band->VartoLeft);
  d->Edt_Thick->SetText(IntToStr(Band->VartoThick));
  d->Spin_Level->SetText(IntToStr(Band->VartoLevel));
  // Until here the band is only read, so any result but mrOk leaves it as it was.
  if (d->ShowModal() == mrOk) {
    ok = true;
    // The narrowing loses nothing, as OKBtnClick admits link bands up to 32767 only.
    Band->VartoLinkBand = Integer(d->LinkBand);
    // Longer text is cut to its first 255 characters; shorter or empty text passes whole.
    Band->VartoDataField = d->CmbValue->Text().substr(0, 255);
    Band->VartoDataSourceName = d->Cmb_source->Text().substr(0, 255);
    Band->VartoNumBand = d->CmbBand->ItemIndex();
    // Built from the type and data field just stored, so it must follow both. The order number is
    // not edited here and keeps its value.
    Band->SetCaption(BandCaption(Band->VartoNumBand, Band->VartoOrdBand, Band->VartoDataField));
    Band->VartoColor = ChosenColor(d->Cmb_Color, Band->VartoColor);
    Band->VartoNewPage = d->Chk_NewPage->Checked();
    Band->VartoEnabled = d->Chk_enabled->Checked();
    Band->VartoTop = d->Chk_Top->Checked();
    Band->VartoBottom = d->Chk_Bottom->Checked();
    Band->VartoRight = d->Chk_Right->Checked();
    Band->VartoLeft = d->Chk_Left->Checked();
    Band->VartoThick = Integer(d->Thick);
    Band->VartoLevel = Integer(d->Level);
  }
  return ok;
}
