#pragma once
// The design window: an MDI child of the frame holding one report definition.
// Its creation and destruction, activation and the selection frame's changes
// are reported to the frame (Varto_vars.h).

#include <string>

#include "designer/Varto_ha.h"
#include "designer/Varto_vars.h"
#include "engine/Varto_rp.h"
#include "platform/forms/Forms.h"

class TVartoQuickReport;

// The design window's selection frame: tells the frame when the selection is
// set or emptied.
class TxStretchHandle : public TStretchHandle {
  VARTO_CLASS(TxStretchHandle)
 public:
  explicit TxStretchHandle(TComponent* AOwner) : TStretchHandle(AOwner) {}
  // Attach, then WM_SELECTIONSET to the frame (also when nothing was attached).
  virtual void AttachNotify(TControl* Control);
  // Detach, then WM_SELECTIONEMPTY to the frame.
  virtual void DetachNotify();
};

// Its report objects are in TReportHost's ObjectList, in stacking and save
// order; Destroying is set while the window is being destroyed.
class Tfrm_Report : public TForm, public TReportHost {
  VARTO_CLASS(Tfrm_Report)
 public:
  explicit Tfrm_Report(TComponent* AOwner);

  TxStretchHandle* StretchHandle = nullptr;
  bool Modified = false;
  std::string MainSourceName;
  TVartoQuickReport* PageObject = nullptr;
  Integer LastHorzPos = 0;
  Integer LastVertPos = 0;
  std::string DefaultFormat;

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void FormActivate(TObject* Sender);
};

// A new report object of the class that type code Code names (1 to 12), owned
// by Window and at the end of its object list, hidden and without a parent.
TControl* CreateReportObject(Integer Code, Tfrm_Report* Window);
// Frees Obj, made by CreateReportObject, and takes it out of Window's object
// list, whether or not it has a parent yet.
void DiscardReportObject(TControl* Obj, Tfrm_Report* Window);
