/*
 * Runs a report from a component: the published properties are kept here, and Execute copies them
 * into a new report form, loads the file, runs it and frees the form. Nothing of the form outlives
 * a run, so each one starts from the properties as they then stand.
 */
#include "engine/Varto.h"

#include "engine/Varto_rp.h"
#include "platform/rtl/Finally.h"
#include "platform/system/FileSearch.h"

const TClassInfo& TVartoReport::StaticClass() {
  using P = Props<TVartoReport>;
  using C = TVartoReport;
  static const TClassInfo info{
      "TVartoReport",
      &TComponent::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TVartoReport(owner); },
      {
          P::Str<&C::Filename, &C::SetFilename>("Filename"),
          P::Ord<&C::Preview, &C::SetPreview>("Preview", types::Boolean, {.Default = true}),
          P::Ord<&C::DialogBox, &C::SetDialogBox>("DialogBox", types::Boolean, {.Default = false}),
          P::Ord<&C::VCLControlDialog, &C::SetVCLControlDialog>("VCLControlDialog", types::Boolean,
                                                                {.Default = true}),
          P::Obj<&C::SQLparameters, &C::SetSQLparameters>("SQLparameters", types::TStrings),
          P::Str<&C::RangeStart, &C::SetRangeStart>("RangeStart"),
          P::Str<&C::RangeEnd, &C::SetRangeEnd>("RangeEnd"),
      },
      {}};
  return info;
}

TVartoReport::TVartoReport(TComponent* AOwner)
    : TComponent(AOwner), sqlParameters_(new TStringList) {}

TVartoReport::~TVartoReport() {
  FreeAndNil(sqlParameters_);
}

void TVartoReport::SetSQLparameters(TStrings* Value) {
  // Copies the strings into the component's own list, so the caller keeps ownership of Value.
  sqlParameters_->Assign(Value);
}

// Gives 0 after a completed run, or the search's error code when the named file is not found; in
// that case no form is created. An empty name skips the check and goes on to LoadReport.
Integer TVartoReport::Execute() {
  if (!filename_.empty()) {
    TSearchRec F;
    const int Code = FindFirst(filename_, faAnyFile, F);
    FindClose(F);
    if (Code != 0) return Integer(Code);
  }
  ReportForm = new TVartoReportForm(this);
  // A failed run leaves no hidden form behind until the component goes.
  Finally Done([&] { FreeAndNil(ReportForm); });
  ReportForm->VCLControlDialog = vclControlDialog_;
  ReportForm->DialogBox = dialogBox_;
  ReportForm->SetCaption(filename_);
  ReportForm->LoadReport(filename_);
  ReportForm->SetVisible(false);
  ReportForm->Preview = preview_;
  // Added rather than assigned, so entries already in the form's list after loading stay in front
  // of these.
  ReportForm->SQLparameters->AddStrings(sqlParameters_);
  ReportForm->RangeStart = rangeStart_;
  ReportForm->RangeEnd = rangeEnd_;
  ReportForm->RunReport();
  return 0;
}
