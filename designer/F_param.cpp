/*
 * Runs a modal dialog that edits one design window's report settings. EditReportOptions builds the
 * form, fill copies the settings into its controls, and writeBack copies them back when the dialog
 * ends with mrOk. In between, OKBtnClick parses six number boxes into the form's Longint fields
 * and holds the dialog open when one is refused, so writeBack takes those numbers from the fields
 * and not from the text. The change handlers enable and disable controls that depend on another
 * control's text.
 */
#include "designer/F_param.h"

#include "designer/F_field.h"
#include "designer/F_report.h"
#include "designer/FormParts.h"
#include "designer/WholeNumbers.h"
#include "engine/Varto_qr.h"
#include "platform/rtl/Finally.h"

Tfrm_ControlReport* frm_ControlReport = nullptr;

const TClassInfo& Tfrm_ControlReport::StaticClass() {
  using C = Tfrm_ControlReport;
  // The strings are the names by which handlers are looked up at run time, so renaming a handler
  // means changing its string here and in the form description too.
  static const TClassInfo info{
      "Tfrm_ControlReport",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new Tfrm_ControlReport(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormActivate>("FormActivate"),
          PublishedMethod<&C::TabSetChange>("TabSetChange"),
          PublishedMethod<&C::Cmb_sourceChange>("Cmb_sourceChange"),
          PublishedMethod<&C::Cmb_IndexFieldNamesChange>("Cmb_IndexFieldNamesChange"),
          PublishedMethod<&C::Cmb_IndexFieldNamesDropDown>("Cmb_IndexFieldNamesDropDown"),
          PublishedMethod<&C::Cmb_PapersizeChange>("Cmb_PapersizeChange"),
          PublishedMethod<&C::Cmb_PapersizeDropDown>("Cmb_PapersizeDropDown"),
          PublishedMethod<&C::OKBtnClick>("OKBtnClick"),
      },
      {},
#include "designer/F_param.dfm.inc"
  };
  return info;
}

Tfrm_ControlReport::Tfrm_ControlReport(TComponent* AOwner)
    : TForm(AOwner, TFormCreation::Deferred) {
  // Registered before CompleteCreation because the form holds a TTable and a TQuery, whose classes
  // must be known when its components are built. The lookups come last, as there is nothing to
  // find earlier.
  RegisterDataClasses();
  CompleteCreation();
  FindField(this, Notebook, "Notebook");
  FindField(this, TabSet, "TabSet");
  FindField(this, Edt_titre, "Edt_titre");
  FindField(this, Cmb_source, "Cmb_source");
  FindField(this, edt_DefaultFormat, "edt_DefaultFormat");
  FindField(this, Cmb_IndexFieldNames, "Cmb_IndexFieldNames");
  FindField(this, Edt_Min, "Edt_Min");
  FindField(this, Edt_Max, "Edt_Max");
  FindField(this, Chk_Dialogue, "Chk_Dialogue");
  FindField(this, Chk_sql, "Chk_sql");
  FindField(this, btngrp_orientation, "btngrp_orientation");
  FindField(this, btngrp_ordre, "btngrp_ordre");
  FindField(this, edt_epaisseur, "edt_epaisseur");
  FindField(this, Chk_Haut, "Chk_Haut");
  FindField(this, Chk_bas, "Chk_bas");
  FindField(this, Chk_droit, "Chk_droit");
  FindField(this, Chk_gauche, "Chk_gauche");
  FindField(this, Edt_NbCol, "Edt_NbCol");
  FindField(this, Edt_MargeCol, "Edt_MargeCol");
  FindField(this, Edt_MargeGauche, "Edt_MargeGauche");
  FindField(this, edt_PaperLength, "edt_PaperLength");
  FindField(this, edt_PaperWidth, "edt_PaperWidth");
  FindField(this, Cmb_Papersize, "Cmb_Papersize");
  FindField(this, Chk_Progress, "Chk_Progress");
  FindField(this, Edt_Progress, "Edt_Progress");
  FindField(this, Spin_thumbs, "Spin_thumbs");
  FindField(this, Mem_Filtre, "Mem_Filtre");
  FindField(this, OKBtn, "OKBtn");
  FindField(this, CancelBtn, "CancelBtn");
  FindField(this, Table1, "Table1");
  FindField(this, Query1, "Query1");
}

void Tfrm_ControlReport::FormCreate(TObject*) {}

// Brings the enabled states in line with the texts fill has loaded before ShowModal: an index
// needs a source, and a range needs an index.
void Tfrm_ControlReport::FormActivate(TObject*) {
  Cmb_IndexFieldNames->SetEnabled(!Cmb_source->Text().empty());
  Edt_Min->SetEnabled(!Cmb_IndexFieldNames->Text().empty());
  Edt_Max->SetEnabled(!Cmb_IndexFieldNames->Text().empty());
}

void Tfrm_ControlReport::TabSetChange(TObject*, Integer NewTab, bool& AllowChange) {
  // The tab index is used directly as the page index, so tabs and notebook pages must stay in the
  // same order. OKBtnClick's page numbers rely on this too.
  Notebook->SetPageIndex(NewTab);
  AllowChange = true;
}

void Tfrm_ControlReport::Cmb_sourceChange(TObject*) {
  Cmb_IndexFieldNames->SetEnabled(!Cmb_source->Text().empty());
}

void Tfrm_ControlReport::Cmb_IndexFieldNamesChange(TObject*) {
  Edt_Min->SetEnabled(!Cmb_IndexFieldNames->Text().empty());
  Edt_Max->SetEnabled(!Cmb_IndexFieldNames->Text().empty());
}

// Follows names from the chosen source to its table and lists that table's indexes. Names match
// without regard to case and the first match wins; if a link is missing, the method returns with
// the list as it was.
void Tfrm_ControlReport::Cmb_IndexFieldNamesDropDown(TObject*) {
  if (!ObjectList) return;
  std::string S = Cmb_source->Text();
  TVartoSource* Source = nullptr;
  for (int I = 0; I < ObjectList->Count() && !Source; ++I)
    if (auto* Obj = ObjectOf<TVartoSource>(ObjectList, I); Obj && SameText(Obj->VartoName, S))
      Source = Obj;
  if (!Source) return;
  TVartoTable* Table = nullptr;
  for (int I = 0; I < ObjectList->Count() && !Table; ++I)
    if (auto* Obj = ObjectOf<TVartoTable>(ObjectList, I);
        Obj && SameText(Obj->VartoName, Source->VartoDataSet))
      Table = Obj;
  if (!Table) return;
  // Declared before Table1 gets the database name and alive until the method ends, so it spans the
  // reading of the index definitions.
  TReportDatabase Database(ObjectList, Table->VartoDatabaseName);
  Table1->SetTableName(Table->VartoTableName);
  Table1->SetDatabaseName(Table->VartoDatabaseName);
  Table1->IndexDefs()->Update();
  // Cleared after Update, so an exception while reading the definitions leaves the old entries in
  // place.
  Cmb_IndexFieldNames->Items()->Clear();
  // Lists the fields of an index, not its name, since the chosen text is stored as
  // VartoIndexfieldnames.
  for (int I = 0; I < Table1->IndexDefs()->Count(); ++I)
    Cmb_IndexFieldNames->Items()->Add(Table1->IndexDefs()->Items(I)->Fields());
}

// A standard paper size zeroes both boxes: after 200 by 100, picking A4 leaves 0 and 0. The
// compared text must equal the last entry of PaperNames.
void Tfrm_ControlReport::Cmb_PapersizeChange(TObject*) {
  bool custom = Cmb_Papersize->Text() == "Custom";
  edt_PaperLength->SetEnabled(custom);
  edt_PaperWidth->SetEnabled(custom);
  if (custom) return;
  edt_PaperLength->SetText("0");
  edt_PaperWidth->SetText("0");
}

void Tfrm_ControlReport::Cmb_PapersizeDropDown(TObject* Sender) {
  // Merely opening the list applies the same rule to the current choice, including the zeroing.
  Cmb_PapersizeChange(Sender);
}

void Tfrm_ControlReport::OKBtnClick(TObject*) {
  // Stores the parsed number in v, or brings up the page that holds the box and focuses it. The
  // page is switched first so that the box can be shown, and CanFocus guards against focusing a
  // disabled one, such as a paper size box for standard paper.
  auto take = [&](TWinControl* c, const std::string& text, const char* name, Longint min,
                  Longint max, Longint& v, Integer page) {
    if (TakeWholeNumber(text, nullptr, name, min, max, v)) return true;
    TabSet->SetTabIndex(page);
    if (c->CanFocus()) c->SetFocus();
    return false;
  };
  // The && chain stops at the first refusal, so the user gets one message at a time. Fields parsed
  // before it already hold their new values, which does no harm because writeBack does not run
  // until OK is accepted.
  bool ok =
      take(edt_epaisseur, edt_epaisseur->Text(), "Frame width", 0, edt_epaisseur->MaxValue(),
           FrameWidth, 1) &&
      take(Edt_NbCol, Edt_NbCol->Text(), "Number of columns", Edt_NbCol->MinValue(),
           Edt_NbCol->MaxValue(), Columns, 1) &&
      take(edt_PaperLength, edt_PaperLength->Text(), "Paper length", 0, 32767, PaperLength, 2) &&
      take(edt_PaperWidth, edt_PaperWidth->Text(), "Paper width", 0, 32767, PaperWidth, 2) &&
      take(Edt_MargeCol, Edt_MargeCol->Text(), "Column Margin", 0, 32767, ColumnMargin, 2) &&
      take(Edt_MargeGauche, Edt_MargeGauche->Text(), "Left margin", 0, 32767, LeftMargin, 2);
  // Custom paper needs both sizes, or neither to take the printer's paper.
  if (ok && Cmb_Papersize->ItemIndex() == qrpCustom && (PaperLength > 0) != (PaperWidth > 0)) {
    // A length of 210 with a width of 0 ends up here; 0 with 0, or 210 with 100, does not.
    ShowWarning(
        "Custom paper needs both its length and its width, or neither to take the printer's "
        "paper.");
    TabSet->SetTabIndex(2);
    ok = false;
  }
  // ShowModal keeps looping while the result is mrNone, so EditReportOptions does not reach
  // writeBack.
  if (!ok) SetModalResult(mrNone);
}

namespace {

// The position in this list is cast to and from TQRPaperSize, so the order must follow that
// enumeration. Reordering the names would store a different paper from the one picked.
const char* const PaperNames[] = {"Default",         "Letter 8 1/2 x 11 in", "Legal 8 1/2 x 14 in",
                                  "A3 297 x 420 mm", "A4 210 x 297 mm",      "A5 148 x 210 mm",
                                  "Custom"};

// Loads the controls from the window. A setting added here needs its counterpart in writeBack,
// with the same index meanings for the radio groups.
void fill(Tfrm_ControlReport* d, Tfrm_Report* W) {
  TVartoQuickReport* P = W->PageObject;
  d->Edt_Progress->SetText(P->VartoProgressCaption);
  d->Cmb_IndexFieldNames->SetText(P->VartoIndexfieldnames);
  d->Edt_Min->SetText(P->VartoRangeStart);
  d->Edt_Max->SetText(P->VartoRangeEnd);
  d->edt_DefaultFormat->SetText(W->DefaultFormat);
  d->Edt_titre->SetText(P->ReportTitle());
  d->Cmb_source->SetText(W->MainSourceName);
  d->btngrp_orientation->SetItemIndex(P->Orientation() == poPortrait ? 0 : 1);
  // Item 1 is row by row and item 0 column by column; writeBack maps them back the same way.
  d->btngrp_ordre->SetItemIndex(P->PrintOrder() == qrRowByRow ? 1 : 0);
  d->Edt_NbCol->SetText(IntToStr(P->Columns()));
  d->Spin_thumbs->SetText(IntToStr(P->Vartothumbs > 0 ? P->Vartothumbs : 1));
  TQRFrame* F = P->PageFrame();
  d->Chk_Haut->SetChecked(F->DrawTop());
  d->Chk_bas->SetChecked(F->DrawBottom());
  d->Chk_droit->SetChecked(F->DrawRight());
  d->Chk_gauche->SetChecked(F->DrawLeft());
  d->Chk_Dialogue->SetChecked(P->DisplayPrintDialog());
  d->Chk_Progress->SetChecked(P->ShowProgress());
  d->Chk_sql->SetChecked(P->SQLCompatible());
  d->edt_epaisseur->SetText(IntToStr(F->Width()));
  d->Edt_MargeCol->SetText(IntToStr(Integer(P->ColumnMarginMM())));
  d->Edt_MargeGauche->SetText(IntToStr(Integer(P->LeftMarginMM())));
  d->Mem_Filtre->Lines()->Clear();
  d->Mem_Filtre->Lines()->AddStrings(P->VartoFilter);
  d->edt_PaperLength->SetText(IntToStr(P->PaperLength()));
  d->edt_PaperWidth->SetText(IntToStr(P->PaperWidth()));
  // The names must be in the list before SetItemIndex can select one.
  d->Cmb_Papersize->Items()->Clear();
  for (const char* Name : PaperNames) d->Cmb_Papersize->Items()->Add(Name);
  d->Cmb_Papersize->SetItemIndex(Integer(P->PaperSize()));
  // Set directly and not through Cmb_PapersizeChange, which would overwrite the sizes just loaded
  // with zeros for a standard paper.
  d->edt_PaperLength->SetEnabled(P->PaperSize() == qrpCustom);
  d->edt_PaperWidth->SetEnabled(P->PaperSize() == qrpCustom);
}

// Must run after an accepted OK, because Columns, FrameWidth, the margins and the paper sizes are
// zero until OKBtnClick has parsed them.
void writeBack(Tfrm_ControlReport* d, Tfrm_Report* W) {
  TVartoQuickReport* P = W->PageObject;
  // Set on any confirmed dialog, even if no value was changed.
  W->Modified = true;
  // Several texts are cut to 255 bytes on the way back; substr from 0 also accepts an empty
  // string.
  P->VartoIndexfieldnames = d->Cmb_IndexFieldNames->Text().substr(0, 255);
  P->VartoRangeStart = d->Edt_Min->Text().substr(0, 255);
  P->VartoRangeEnd = d->Edt_Max->Text().substr(0, 255);
  W->DefaultFormat = d->edt_DefaultFormat->Text().substr(0, 255);
  P->VartoProgressCaption = d->Edt_Progress->Text().substr(0, 255);
  P->SetReportTitle(d->Edt_titre->Text());
  W->MainSourceName = d->Cmb_source->Text().substr(0, 255);
  P->SetOrientation(d->btngrp_orientation->ItemIndex() == 0 ? poPortrait : poLandscape);
  P->SetPrintOrder(d->btngrp_ordre->ItemIndex() == 1 ? qrRowByRow : qrColByCol);
  P->SetColumns(Integer(d->Columns));
  // This number is not among those OKBtnClick checks, so a result below 1 is raised to 1 here, as
  // fill does for display.
  Integer thumbs = ValText16(d->Spin_thumbs->Text());
  P->Vartothumbs = thumbs > 0 ? thumbs : 1;
  TQRFrame* F = P->PageFrame();
  F->SetDrawTop(d->Chk_Haut->Checked());
  F->SetDrawBottom(d->Chk_bas->Checked());
  F->SetDrawRight(d->Chk_droit->Checked());
  F->SetDrawLeft(d->Chk_gauche->Checked());
  P->SetDisplayPrintDialog(d->Chk_Dialogue->Checked());
  P->SetShowProgress(d->Chk_Progress->Checked());
  P->SetSQLCompatible(d->Chk_sql->Checked());
  F->SetWidth(Integer(d->FrameWidth));
  P->SetLeftMarginMM(d->LeftMargin);
  P->SetColumnMarginMM(d->ColumnMargin);
  // AddStrings appends, so without the Clear the old filter lines would stay in front of the new
  // ones.
  P->VartoFilter->Clear();
  P->VartoFilter->AddStrings(d->Mem_Filtre->Lines());
  P->SetPaperLength(Integer(d->PaperLength));
  P->SetPaperWidth(Integer(d->PaperWidth));
  // The index is -1 when nothing is selected; the report then keeps its paper size.
  if (d->Cmb_Papersize->ItemIndex() >= 0)
    P->SetPaperSize(TQRPaperSize(d->Cmb_Papersize->ItemIndex()));
}

}  // namespace

bool EditReportOptions(Tfrm_Report* Window) {
  frm_ControlReport = new Tfrm_ControlReport(Application);
  // Runs on each way out, exceptions included, and also resets the global pointer.
  Finally Done([&] { FreeAndNil(frm_ControlReport); });
  bool ok = false;
  TList* Objects = Window->ObjectList;
  AddObjectNames<TxVartoSource>(Objects, frm_ControlReport->Cmb_source->Items());
  // Handed over before the dialog is shown, since the index drop-down returns at once without a
  // list.
  frm_ControlReport->ObjectList = Objects;
  fill(frm_ControlReport, Window);
  if (frm_ControlReport->ShowModal() == mrOk) {
    ok = true;
    writeBack(frm_ControlReport, Window);
  }
  return ok;
}
