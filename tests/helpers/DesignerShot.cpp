// Starts the designer as its user would see it with two new design windows
// tiled side by side, the mouse resting on the DataSource button, and saves a
// picture of the screen.
// Usage: designer_shot OUTPUT.png   (run under Xvfb: scripts/designer-shot)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>

#include "designer/F_about.h"
#include "designer/F_mdi.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/System.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: designer_shot OUTPUT.png\n");
    return 2;
  }
  const std::string out = argv[1];
  InstallSystemServices();
  InitDialogs();
  Application->Initialize();
  Application->SetTitle("Varto");
  LoadApplicationIcon();
  Application->CreateForm(Frm_Mdi);
  Application->MainForm()->Show();
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  Frm_Mdi->Mnu_TileVertClick(Frm_Mdi->Mnu_TileVert);
  Application->ProcessMessages();
  TSpeedButton* Source = Frm_Mdi->btnSpd_source;
  DeliverMouseInput(Frm_Mdi->pnl_Panel, WM_MOUSEMOVE, 0, Source->Left() + 10, Source->Top() + 10);
  int code = 1;
  QTimer::singleShot(800, [&] {
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    bool ok = shot.save(QString::fromStdString(out));
    std::printf("%s %s\n", ok ? "saved" : "could not save", out.c_str());
    code = ok ? 0 : 1;
    Application->Terminate();
  });
  Application->Run();
  Halt(code);
}
