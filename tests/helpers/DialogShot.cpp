// Shows one of the designer's dialogs, as made from its form description,
// and saves a picture of it: dialog_shot CLASS OUTPUT.png [PAGE]
// (PAGE: the notebook page or tab to bring forward). Run under Xvfb:
// scripts/dialog-shot.

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "designer/F_band.h"
#include "designer/F_data.h"
#include "designer/F_detail.h"
#include "designer/F_dim.h"
#include "designer/F_field.h"
#include "designer/F_param.h"
#include "designer/F_query.h"
#include "designer/F_source.h"
#include "designer/F_tables.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WidgetSet.h"

// Registers the designer's form classes, creates the one named on the command line through its
// class metadata, and runs it as a modal dialog. A timer queued before the modal loop grabs the
// window, saves the picture and ends the dialog, so no user is needed. The exit code is 2 for
// wrong usage or an unknown class; the result of saving is only printed.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: dialog_shot CLASS OUTPUT.png [PAGE]\n");
    return 2;
  }
  std::string name = argv[1], out = argv[2];
  // Text that is not a number becomes 0 in atoi and so selects the first tab.
  int page = argc > 3 ? std::atoi(argv[3]) : 0;
  Application->Initialize();
  RegisterControlClasses();
  RegisterClass(TFrm_Dim::StaticClass());
  RegisterClass(TFrm_Band::StaticClass());
  for (const TClassInfo* c : {&TFrm_Tables::StaticClass(), &TFrm_Source::StaticClass(),
                              &TFrm_Query::StaticClass(), &TFrm_Detail::StaticClass(),
                              &TFrm_DataBase::StaticClass(), &Tfrm_ControlReport::StaticClass()})
    RegisterClass(*c);
  RegisterClass(TFrm_Field::StaticClass());
  RegisterClass(TFrm_Contenu::StaticClass());
  const TClassInfo* info = GetClass(name);
  if (!info || !info->Create) {
    std::fprintf(stderr, "no dialog class %s\n", name.c_str());
    return 2;
  }
  auto* form = static_cast<TForm*>(info->Create(Application));
  // Both spellings are tried; a dialog without such a tab set gives null and is left as it is.
  for (const char* name : {"TabSet", "Tabset"})
    if (auto* tabs = dynamic_cast<TTabSet*>(form->FindComponent(name))) tabs->SetTabIndex(page);
  // Queued before ShowModal, which blocks until the dialog ends; the captured locals therefore
  // outlive the callback.
  QTimer::singleShot(500, [&] {
    QPixmap shot = widgetset::QtWidget(form)->window()->grab();
    bool ok = shot.save(QString::fromStdString(out));
    std::printf("%s %s\n", ok ? "saved" : "could not save", out.c_str());
    form->SetModalResult(mrCancel);
  });
  form->ShowModal();
  return 0;
}
