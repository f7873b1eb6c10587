// The frame's file commands: New, Open, Import, Save, Export, Preview, Print.

#include "designer/F_mdi.h"
#include "designer/F_report.h"

void TFrm_Mdi::mnu_NewClick(TObject*) {
  // The window's creation announces it to the frame (WM_REPORTOPENED).
  LastReportWindow = new Tfrm_Report(this);
}

void TFrm_Mdi::btnspd_NewClick(TObject* Sender) {
  mnu_NewClick(Sender);
}

// Open, Import, Save, Export, Preview and Print come with the report-file commands.

void TFrm_Mdi::mnu_OpenClick(TObject*) {
  LoadReportFile(false);
}

void TFrm_Mdi::btnspd_OpenClick(TObject* Sender) {
  mnu_OpenClick(Sender);
}

void TFrm_Mdi::Mnu_ImportClick(TObject*) {
  LoadReportFile(true);
}

void TFrm_Mdi::mnu_SaveClick(TObject*) {}

void TFrm_Mdi::btnspd_SaveClick(TObject* Sender) {
  mnu_SaveClick(Sender);
}

void TFrm_Mdi::Mnu_ExportClick(TObject*) {}

void TFrm_Mdi::Mnu_PreviewClick(TObject*) {
  RunActiveReport(true);
}

void TFrm_Mdi::BitBtn_PreviewClick(TObject*) {
  RunActiveReport(true);
}

void TFrm_Mdi::Mnu_PrintClick(TObject*) {
  RunActiveReport(false);
}

void TFrm_Mdi::BitBtn_PrintClick(TObject*) {
  RunActiveReport(false);
}

void TFrm_Mdi::LoadReportFile(bool) {}

void TFrm_Mdi::SaveReportFile(Tfrm_Report*, const std::string&, bool, bool) {}

void TFrm_Mdi::RunActiveReport(bool) {}
