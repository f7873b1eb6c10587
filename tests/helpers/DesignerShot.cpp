// Starts the designer as its user would see it with two new design windows
// tiled side by side, the mouse resting on the DataSource button, and saves a
// picture of the screen.
// With "about" after the file name the about box is open over them; with
// "menu" the Windows menu is open, as a click on its name in the bar opens it;
// with the name of a report file, that report is opened through File > Open
// instead, in one window filling the frame.
// Usage: designer_shot OUTPUT.png [about|menu|REPORT.rpt]   (run under Xvfb: scripts/designer-shot)

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>

#include "designer/F_about.h"
#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Responder.h"
#include "platform/forms/WidgetSetMenus.h"
#include "platform/system/System.h"
#include "tests/helpers/StartDesigner.h"

namespace {

// Saves the screen to Out after a while and ends the run; Code tells whether it was saved.
void ShootLater(const std::string& Out, int& Code) {
  QTimer::singleShot(800, [&Code, Out] {
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    bool ok = shot.save(QString::fromStdString(Out));
    std::printf("%s %s\n", ok ? "saved" : "could not save", Out.c_str());
    Code = ok ? 0 : 1;
    if (TForm* Box = Screen->ActiveForm(); Box && Box->Modal()) Box->SetModalResult(mrOk);
    Application->Terminate();
  });
}

// Opens Report as File > Open does, its name answered in the dialog, and
// shows it maximized; then the picture.
int ShowReport(const std::string& Out, const std::string& Report) {
  {
    TResponder R;
    R.File(Report);
    Frm_Mdi->mnu_OpenClick(Frm_Mdi->mnu_Open);
    R.Finish();
  }
  LastReportWindow->SetWindowState(wsMaximized);
  std::printf("opened %s: %d objects\n", LastReportWindow->Caption().c_str(),
              LastReportWindow->ObjectList ? LastReportWindow->ObjectList->Count() : 0);
  int code = 1;
  ShootLater(Out, code);
  Application->Run();
  Halt(code);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: designer_shot OUTPUT.png [about|menu|REPORT.rpt]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string mode = argc == 3 ? argv[2] : "";
  StartDesigner();
  if (!mode.empty() && mode != "about" && mode != "menu") return ShowReport(out, mode);
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  TForm* First = LastReportWindow;
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  TForm* Second = LastReportWindow;
  Frm_Mdi->Mnu_TileVertClick(Frm_Mdi->Mnu_TileVert);
  Application->ProcessMessages();
  // A few objects placed with the tools, as the user places them: a tool
  // button, then a click on the window.
  auto Place = [](TForm* Window, TSpeedButton* Tool, Integer X, Integer Y) {
    Window->BringToFront();
    Tool->Click();
    DeliverMouseInput(Window, WM_LBUTTONDOWN, MK_LBUTTON, X, Y);
    DeliverMouseInput(Window, WM_LBUTTONUP, 0, X, Y);
    DeliverMouseInput(Window, WM_MOUSEMOVE, 0, X + 200, Y + 200);
  };
  Place(First, Frm_Mdi->BtnSpd_Band, 10, 10);
  Place(First, Frm_Mdi->btnspd_Label, 20, 40);
  Place(First, Frm_Mdi->btnspd_text, 120, 40);
  Place(First, Frm_Mdi->BtnSpd_Band, 10, 120);
  Place(First, Frm_Mdi->btnSpd_Cadre, 20, 150);
  Place(Second, Frm_Mdi->BtnSpd_Table, 20, 20);
  Place(Second, Frm_Mdi->btnSpd_source, 70, 20);
  Place(Second, Frm_Mdi->BtnSpd_memo, 20, 80);
  Application->ProcessMessages();
  TSpeedButton* Source = Frm_Mdi->btnSpd_source;
  DeliverMouseInput(Frm_Mdi->pnl_Panel, WM_MOUSEMOVE, 0, Source->Left() + 10, Source->Top() + 10);
  int code = 1;
  ShootLater(out, code);
  if (mode == "menu") {
    QMenu* windows = widgetset::ItemMenu(Frm_Mdi->Mnu_Windows);
    widgetset::MenuBar(Frm_Mdi->MainMenu1)->setActiveAction(windows->menuAction());
  }
  if (mode == "about")
    Frm_Mdi->Mnu_ABoutClick(Frm_Mdi->Mnu_ABout);  // the box's own loop runs until the picture
  else
    Application->Run();
  Halt(code);
}
