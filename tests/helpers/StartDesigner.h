#pragma once
// The designer started as its program starts it, for the picture helpers:
// the frame shown over the whole screen, as a desktop would maximise it
// (under Xvfb no window manager does).

#include "designer/F_about.h"
#include "designer/F_mdi.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/system/System.h"

inline void StartDesigner() {
  InstallSystemServices();
  InitDialogs();
  Application->Initialize();
  Application->SetTitle("Varto");
  LoadApplicationIcon();
  Application->CreateForm(Frm_Mdi);
  Application->MainForm()->Show();
  Frm_Mdi->SetWindowState(wsNormal);
  Frm_Mdi->SetBounds(0, 0, Screen->Width(), Screen->Height());
  Application->ProcessMessages();
}
