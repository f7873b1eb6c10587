// varto: the report designer. No command-line arguments are read.

#include "designer/F_about.h"
#include "designer/F_data.h"
#include "designer/F_field.h"
#include "designer/F_mdi.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/system/System.h"

int main() {
  InstallSystemServices();
  InitDialogs();
  Application->Initialize();
  LoadApplicationIcon();
  Application->SetTitle("Varto");
  Application->SetHelpFile("Varto.hlp");
  // The frame's creation ends the program when an earlier instance runs.
  Application->CreateForm(Frm_Mdi);
  // A second layout of the label and field dialog and a database dialog, kept hidden.
  Application->CreateForm(Frm_Contenu);
  Application->CreateForm(Frm_DataBase);
  Application->Run();
  return 0;
}
