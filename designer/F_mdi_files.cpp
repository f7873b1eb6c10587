// The frame's file commands: New, Open, Import, Save, Export, Preview, Print.

#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "engine/Varto.h"
#include "engine/Varto_qr.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/rtl/Finally.h"
#include "platform/system/System.h"

namespace {

constexpr const char* Untitled = "????";

// The file form's name in the dialogs: Open and Save use report files, Import
// and Export text exports.
struct TFileForm {
  const char* OpenFilter;
  const char* SaveFilter;
  const char* Pattern;
  const char* Extension;
};
constexpr TFileForm ReportForm = {"Report|*.rpt", "Report(*.rpt)|*.rpt", "*.rpt", "rpt"};
constexpr TFileForm TextForm = {"Text file|*.txt", "(*.txt)|*.txt", "*.txt", "txt"};

const TFileForm& FormOf(bool AsText) {
  return AsText ? TextForm : ReportForm;
}

// Reads the items of a report file or text export into Window. A wrong
// signature warns and reads nothing; false then.
bool ReadReport(TStream* Stream, Tfrm_Report* Window, bool AsText) {
  std::string Signature;
  ReadShortString(Stream, Signature, 255);
  if (Signature != ReportFileSignature) {
    ShowWarning("No VARTO format file ");
    return false;
  }
  // A few bytes of compressed picture can claim hundreds of megabytes: the
  // report's pictures together get what a run of it would.
  TPictureCostLimit Pictures;
  LoadComponent(Stream, Window->PageObject, AsText);
  ReadShortString(Stream, Window->MainSourceName, 255);
  if (ReadReportNumber(Stream, AsText) == ReportFileVersion)
    ReadShortString(Stream, Window->DefaultFormat, 255);
  const Integer Count = ReadReportNumber(Stream, AsText);
  for (Integer I = 0; I < Count; ++I) {
    const Integer Code = ReadReportNumber(Stream, AsText);
    const TObjectTypeEntry* Type = FindObjectType(Code);
    // Where the component behind an unknown code ends cannot be told, and
    // reading on would turn its bytes into objects.
    if (!Type) throw EReadError(FmtMsg(SUnknownObjectType, Window->Caption(), long(Code)));
    TControl* Obj = CreateReportObject(Type->Code, Window);
    try {
      if (Type->ParentBeforeReading) Obj->SetParent(Window);
      LoadComponent(Stream, Obj, AsText);
      if (!Type->ParentBeforeReading) Obj->SetParent(Window);
    } catch (...) {
      // The objects read before it stay; a half-read one would be saved as it is.
      DiscardReportObject(Obj, Window);
      throw;
    }
    Obj->SetVisible(true);
  }
  return true;
}

// ReadReport from the file Name.
bool ReadReportFile(const std::string& Name, Tfrm_Report* Window, bool AsText) {
  TFileStream* Stream = new TFileStream(Name, fmOpenRead);
  Finally Done([&] { Stream->Free(); });
  return ReadReport(Stream, Window, AsText);
}

// Shows the save dialog offering Offered; true with the name chosen, unless
// the user cancels or will not replace the file of that name.
bool AskSaveName(TSaveDialog* Dialog, const std::string& Offered, const char* Filter,
                 std::string& Name) {
  Dialog->SetFileName(Offered);
  Dialog->SetFilter(Filter);
  if (!Dialog->Execute()) return false;
  Name = Dialog->FileName();
  if (Name.empty()) return false;
  return !FileExists(Name) || AskYesNo("The file already exists, do you want to replace?");
}

}  // namespace

void TFrm_Mdi::mnu_NewClick(TObject*) {
  // The window's creation announces it to the frame (WM_REPORTOPENED).
  LastReportWindow = new Tfrm_Report(this);
}

void TFrm_Mdi::btnspd_NewClick(TObject* Sender) {
  mnu_NewClick(Sender);
}

void TFrm_Mdi::mnu_OpenClick(TObject*) {
  LoadReportFile(false);
}

void TFrm_Mdi::btnspd_OpenClick(TObject* Sender) {
  mnu_OpenClick(Sender);
}

void TFrm_Mdi::Mnu_ImportClick(TObject*) {
  LoadReportFile(true);
}

void TFrm_Mdi::LoadReportFile(bool AsText) {
  const TFileForm& Form = FormOf(AsText);
  Dlg_OpenReport->SetFilter(Form.OpenFilter);
  Dlg_OpenReport->SetFileName(Form.Pattern);
  Dlg_OpenReport->SetDefaultExt(Form.Extension);
  if (!Dlg_OpenReport->Execute()) return;
  // The name is used whole: one cut to fit would name another file.
  const std::string Name = Dlg_OpenReport->FileName();
  if (Name.empty()) return;
  auto* Window = new Tfrm_Report(this);
  LastReportWindow = Window;
  Window->SetCaption(Name);
  Window->Modified = false;
  // A window that did not read its whole file keeps what it read, untitled,
  // so that Save never offers to overwrite that file with less than it held.
  bool Complete = false;
  Finally Retitle([&] {
    if (!Complete) Window->SetCaption(Untitled);
  });
  Complete = ReadReportFile(Name, Window, AsText);
}

void TFrm_Mdi::mnu_SaveClick(TObject*) {
  Tfrm_Report* Window = ActiveReportWindow();
  if (!Window) return;
  const std::string& Caption = Window->Caption();
  std::string Name;
  if (!AskSaveName(Dlg_SaveReport, Caption != Untitled ? Caption : ReportForm.Pattern,
                   ReportForm.SaveFilter, Name))
    return;
  SaveReportFile(Window, Name, true, false);
}

void TFrm_Mdi::btnspd_SaveClick(TObject* Sender) {
  mnu_SaveClick(Sender);
}

void TFrm_Mdi::Mnu_ExportClick(TObject*) {
  Tfrm_Report* Window = ActiveReportWindow();
  if (!Window) return;
  const std::string& Caption = Window->Caption();
  std::string Name;
  if (!AskSaveName(Dlg_SaveReport,
                   Caption != Untitled ? ChangeFileExt(Caption, ".txt") : TextForm.Pattern,
                   TextForm.SaveFilter, Name))
    return;
  SaveReportFile(Window, Name, false, true);
}

void TFrm_Mdi::SaveReportFile(Tfrm_Report* Window, const std::string& FileName, bool Retitle,
                              bool AsText) {
  // Positions are stored as on the unscrolled surface.
  const Integer HorzPos = Window->HorzScrollBar()->Position();
  const Integer VertPos = Window->VertScrollBar()->Position();
  Window->HorzScrollBar()->SetPosition(0);
  Window->VertScrollBar()->SetPosition(0);
  TList* List = Window->ObjectList;
  for (int I = 0; List && I < List->Count(); ++I) {
    auto* Obj = static_cast<TControl*>(List->Items(I));
    if (ObjectTypeCode(Obj) != otBand) continue;
    Obj->SetLeft(0);
    Obj->SetHeight(15);
  }
  // The file written takes the old one's place only when all of it was
  // written; until then neither the old file nor the window changes.
  try {
    auto* Stream = new TReplaceFileStream(FileName);
    Finally Done([&] { Stream->Free(); });
    WriteReportFile(Stream,
                    {Window->PageObject, Window->MainSourceName, Window->DefaultFormat,
                     Window->ObjectList, ReportFileVersion},
                    AsText);
    Stream->Commit();
  } catch (...) {
    Window->HorzScrollBar()->SetPosition(HorzPos);
    Window->VertScrollBar()->SetPosition(VertPos);
    throw;
  }
  if (Retitle) {
    Window->Modified = false;
    Window->SetCaption(FileName);
  }
}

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

void TFrm_Mdi::RunActiveReport(bool Preview) {
  Tfrm_Report* Window = ActiveReportWindow();
  if (!Window) return;
  // A temporary folder that is not safe stops here, before anything is written.
  const std::string Path = TempReportFileName();
  VartoReport->SetFilename(Path);
  SaveReportFile(Window, Path, false, false);
  VartoReport->SetPreview(Preview);
  VartoReport->Execute();
}
