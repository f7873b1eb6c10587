#pragma once
// The design window: an MDI child of the frame holding one report definition.
// Its creation and destruction, activation and the selection frame's changes
// are reported to the frame (Varto_vars.h).

#include <string>

#include "designer/Varto_ha.h"
#include "designer/Varto_vars.h"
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

class Tfrm_Report : public TForm {
  VARTO_CLASS(Tfrm_Report)
 public:
  explicit Tfrm_Report(TComponent* AOwner);

  TxStretchHandle* StretchHandle = nullptr;
  bool Modified = false;
  // The report objects in stacking and save order; absent while there is none.
  TList* ObjectList = nullptr;
  bool Destroying = false;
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
