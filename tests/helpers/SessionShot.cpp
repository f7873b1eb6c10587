// A new user's session in the designer, driven through the same commands a
// user reaches with the mouse: from an empty design window, a customer list
// with a count over the demo database, set up only with the tools and the
// property dialogs; saved, closed, opened again, previewed and printed to the
// printer of win.ini. Each filled dialog, the opened window and the preview
// are saved as pictures in OUTDIR.
// Usage: session_shot OUTDIR   (run under Xvfb: scripts/session-shot)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>

#include "designer/F_about.h"
#include "designer/F_band.h"
#include "designer/F_dim.h"
#include "designer/F_field.h"
#include "designer/F_mdi.h"
#include "designer/F_param.h"
#include "designer/F_report.h"
#include "designer/F_source.h"
#include "designer/F_tables.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Responder.h"
#include "platform/forms/WidgetSet.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"
#include "tests/helpers/StartDesigner.h"

namespace {

// Drives the designer through one whole session and photographs the stages into OutDir. RunSession
// places objects with Place, fills their dialogs through Edit, then saves, closes, reopens,
// previews and prints the report. Place and Edit work on the window held in W, which must be set
// first. Failed steps mostly add to Failures and let the session go on, so one run can show
// several problems; main turns the count into the exit code.
std::string OutDir;
int Failures = 0;

void Save(const QPixmap& Shot, const std::string& Name) {
  const std::string Path = OutDir + "/" + Name + ".png";
  const bool Ok = Shot.save(QString::fromStdString(Path));
  if (!Ok) ++Failures;
  std::printf("%s %s\n", Ok ? "saved" : "could not save", Path.c_str());
}
// Grabs the top-level window around the form's widget, not the screen, so other windows do not
// show in the picture.
void ShootForm(TForm* Form, const std::string& Name) {
  Save(widgetset::QtWidget(Form)->window()->grab(), Name);
}
void ShootScreen(const std::string& Name) {
  // Pending paint messages are handled first, or the picture could show the state before the last
  // command.
  Application->ProcessMessages();
  Save(QGuiApplication::primaryScreen()->grabWindow(0), Name);
}

// Presses the dialog's OK button, as a user ends it.
void PressOk(TForm* Form) {
  // The dialogs name their OK button in two ways; the first one found is clicked and ends the
  // function.
  for (const char* Name : {"OKBtn", "BtnBit_Ok"})
    if (auto* Ok = dynamic_cast<TBitBtn*>(Form->FindComponent(Name))) return Ok->Click();
  ++Failures;
  // Without an OK button the dialog is cancelled, since its modal loop would otherwise keep the
  // session waiting.
  Form->SetModalResult(mrCancel);
}

// Selects an entry by its text. A missing entry is reported and counted, and the index of -1 then
// leaves the box without a selection.
void Pick(TComboBox* Box, const std::string& Item) {
  const Integer At = Box->Items()->IndexOf(Item);
  if (At < 0) {
    std::printf("%s not offered in %s\n", Item.c_str(), Box->Name().c_str());
    ++Failures;
  }
  Box->SetItemIndex(At);
}

// The report window under work. RunSession sets it after the New command and does not use it again
// once all windows are closed.
Tfrm_Report* W = nullptr;

template <class T>
T* Place(TSpeedButton* Tool, Integer X, Integer Y) {
  // The tool is chosen first, because the click on the surface creates whatever the chosen tool
  // stands for.
  Tool->Click();
  DeliverMouseInput(W, WM_LBUTTONDOWN, MK_LBUTTON, X, Y);
  DeliverMouseInput(W, WM_LBUTTONUP, 0, X, Y);
  Application->ProcessMessages();
  // The new object is taken to be the last in the list. The cast gives null if that object is not
  // a T.
  return dynamic_cast<T*>(static_cast<TObject*>(W->ObjectList->Items(W->ObjectList->Count() - 1)));
}

// Opens the popup menu on Obj's selection frame, chooses Item and fills its
// dialog; the filled dialog's picture is Shot.
template <class F>
void Edit(TControl* Obj, const std::string& Item, const std::string& Shot,
          std::function<void(F*)> Fill) {
  // Moves the selection frame to Obj, so that the right click below opens the menu for this object
  // and not for the one selected before.
  W->StretchHandle->DetachNotify();
  W->StretchHandle->AttachNotify(Obj);
  TResponder R;
  // The menu choice and the dialog's handler are handed over before the click that brings them up,
  // as nobody else is there to answer.
  R.Choose(Item);
  R.Form([&](TForm* Form) {
    auto* D = dynamic_cast<F*>(Form);
    if (!D) {
      // A dialog of another class counts as a failure and is cancelled, so that the session can
      // continue.
      ++Failures;
      Form->SetModalResult(mrCancel);
      return;
    }
    Fill(D);
    // Taken between filling and OK, while the dialog is still open with its new values.
    if (!Shot.empty()) ShootForm(D, Shot);
    PressOk(D);
  });
  W->StretchHandle->Perform(WM_RBUTTONDOWN, MK_RBUTTON, PointToLParam(2, 2));
  W->StretchHandle->Perform(WM_RBUTTONUP, 0, PointToLParam(2, 2));
  R.Finish();
}

void Band(Integer Top, Integer Type, const std::string& Shot = "") {
  auto* B = Place<TVartoBand>(Frm_Mdi->BtnSpd_Band, 10, Top);
  // Type serves directly as list index, so the order of the entries in CmbBand must match the
  // values of the bt constants.
  Edit<TFrm_Band>(B, "Mnu_Band", Shot, [&](TFrm_Band* D) { D->CmbBand->SetItemIndex(Type); });
}
void Text(TSpeedButton* Tool, Integer X, Integer Y, Integer Width, const std::string& Value,
          const std::string& Source = "", const std::string& Shot = "") {
  auto* Obj = Place<TControl>(Tool, X, Y);
  Edit<TFrm_Field>(Obj, "Mnu_Object", Shot, [&](TFrm_Field* D) {
    // Labels pass no source and skip this; for data fields the source is picked and the value list
    // opened before the value is entered.
    if (!Source.empty()) {
      Pick(D->Cmb_source, Source);
      D->CmbValueDropDown(D->CmbValue);
    }
    D->CmbValue->SetText(Value);
  });
  // After the text: a label fits itself to a new caption.
  Edit<TFrm_Dim>(Obj, "Mnu_Dimension", Shot.empty() ? "" : Shot + "-dimensions",
                 [&](TFrm_Dim* D) { D->Edt_Width->SetText(IntToStr(Width)); });
}

void RunSession() {
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  // Read right after the New command, while it still refers to the window just made.
  W = LastReportWindow;
  W->SetBounds(0, 0, 900, 560);

  auto* Table = Place<TxVartoTable>(Frm_Mdi->BtnSpd_Table, 600, 300);
  Edit<TFrm_Tables>(Table, "Mnu_Table", "dialog-table", [](TFrm_Tables* D) {
    D->Edt_NomTable->SetText("Customers");
    Pick(D->Cmb_DataBase, "DEMO");
    // The drop-down handlers are called by hand to fill the lists that Pick searches. Database,
    // table and index follow in this order because each list depends on the choice before it.
    D->Cmb_TableDropDown(D->Cmb_Table);
    Pick(D->Cmb_Table, "customers");
    D->Cmb_IndexFieldNamesDropDown(D->Cmb_IndexFieldNames);
    Pick(D->Cmb_IndexFieldNames, "Company");
  });
  auto* Source = Place<TxVartoSource>(Frm_Mdi->btnSpd_source, 650, 300);
  Edit<TFrm_Source>(Source, "Mnu_DataSource", "dialog-source", [](TFrm_Source* D) {
    D->edtSourceName->SetText("CustSource");
    // This is the name given in the table dialog above, so the table has to be set up before its
    // source.
    Pick(D->Cmb_source, "Customers");
  });

  Band(10, btPageHeader, "dialog-band");
  Text(Frm_Mdi->btnspd_Label, 20, 40, 200, "Customer list");
  // The tops decide which band a field belongs to: the fields at 100 lie between this band at 80
  // and the summary at 140.
  Band(80, btDetail);
  Text(Frm_Mdi->btnspd_text, 20, 100, 250, "Company", "CustSource", "dialog-field");
  Text(Frm_Mdi->btnspd_text, 290, 100, 150, "City", "CustSource");
  Band(140, btSummary);
  Text(Frm_Mdi->btnspd_Label, 20, 160, 100, "Customers:");
  Text(Frm_Mdi->btnspd_text, 130, 160, 80, "#COUNT(CustNo)", "CustSource", "dialog-count");

  TResponder R;
  R.Form([](TForm* Form) {
    auto* D = dynamic_cast<Tfrm_ControlReport*>(Form);
    if (!D) return Form->SetModalResult(mrCancel);
    D->Edt_titre->SetText("Customer list");
    Pick(D->Cmb_source, "CustSource");
    D->Cmb_source->TextEdited("CustSource");
    ShootForm(D, "dialog-report-options");
    PressOk(D);
  });
  Frm_Mdi->SpdBtn_Report->Click();
  R.Finish();
  ShootScreen("designer-made");

  // The same path answers both the save and the open dialog, so the report opened is the one just
  // written.
  const std::string File = OutDir + "/customer-list.rpt";
  TResponder S;
  S.File(File);
  Frm_Mdi->mnu_SaveClick(Frm_Mdi->mnu_Save);
  S.Finish();
  Frm_Mdi->Mnu_CloseAllClick(Frm_Mdi->Mnu_CloseAll);
  Application->ProcessMessages();
  TResponder O;
  O.File(File);
  Frm_Mdi->mnu_OpenClick(Frm_Mdi->mnu_Open);
  O.Finish();
  if (Tfrm_Report* Opened = Frm_Mdi->ActiveReportWindow()) Opened->SetBounds(0, 0, 900, 560);
  ShootScreen("designer-opened");

  // The preview holds the session until it is closed, so the hook starts a timer that takes the
  // picture and then ends the preview. P is captured by value because the hook has returned by
  // then.
  PreviewWindowHook = [](TQuickReport*, TQRPreview* P) {
    QTimer::singleShot(1500, [P] {
      ShootScreen("preview");
      P->SetModalResult(mrOk);
    });
  };
  Frm_Mdi->Mnu_PreviewClick(Frm_Mdi->Mnu_Preview);
  // Cleared so that the hook applies to this one preview only.
  PreviewWindowHook = nullptr;
  Frm_Mdi->Mnu_PrintClick(Frm_Mdi->Mnu_Print);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: session_shot OUTDIR\n");
    return 2;
  }
  OutDir = argv[1];
  StartDesigner();
  try {
    RunSession();
  } catch (const Exception& E) {
    std::printf("failed: %s\n", E.Message().c_str());
    // An exception ends the session early but still leads to exit code 1.
    ++Failures;
  }
  AppClosing = true;
  Halt(Failures ? 1 : 0);
}
