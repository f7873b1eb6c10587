// Selection on the design surface: the design window's selection frame,
// selecting an object by a click and freeing the selection for Cut.

#include "designer/F_report.h"

const TClassInfo& TxStretchHandle::StaticClass() {
  static const TClassInfo info{
      "TxStretchHandle",
      &TStretchHandle::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TxStretchHandle(owner); },
      {},
      {}};
  return info;
}

void TxStretchHandle::AttachNotify(TControl* Control) {
  // The control is attached before the message goes out. SendMessage returns only after the window
  // has handled it, so the handler already finds the new selection.
  Attach(Control);
  SendMessage(FrameHandle, WM_SELECTIONSET, 0, 0);
}

void TxStretchHandle::DetachNotify() {
  // Same order as in AttachNotify: the frame lets go first, then the window is told.
  Detach();
  SendMessage(FrameHandle, WM_SELECTIONEMPTY, 0, 0);
}

void TxStretchHandle::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TStretchHandle::MouseDown(Button, Shift, X, Y);
  if (auto* Window = dynamic_cast<Tfrm_Report*>(Owner())) Window->Modified = true;
}

void TxStretchHandle::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TStretchHandle::MouseUp(Button, Shift, X, Y);
  SendMessage(FrameHandle, WM_BANDSRESET, 0, 0);
}

void ObjectClicked(Word Keys, Tfrm_Report* Window, TControl* Control) {
  TxStretchHandle* Frame = Window ? Window->StretchHandle : nullptr;
  if (!Frame) return;  // the window is closing
  if (GridEnabled) {
    Frame->SetSnapToGrid(true);
    Frame->SetGridX(ClampGridValue(uint8_t(GridStepX)));
    Frame->SetGridY(ClampGridValue(uint8_t(GridStepY)));
  } else {
    Frame->SetSnapToGrid(false);
  }
  // A real left press carries MK_LBUTTON, so Keys is not 0: 1 replaces the selection, while 5,
  // with MK_SHIFT, adds to it. A caller passing 0 also adds.
  if (Keys != 0 && !(Keys & MK_SHIFT)) Frame->DetachNotify();
  Frame->AttachNotify(Control);
  Frame->SetLocked(LockEnabled);
}

void DeleteSelection(TxStretchHandle* Frame) {
  // The controls are copied out because Detach empties the frame, and they are freed only after it
  // has let go of them. No WM_SELECTIONEMPTY is sent from here.
  std::vector<TControl*> Selected;
  for (int I = 0; I < Frame->ChildCount(); ++I) Selected.push_back(Frame->Child(I));
  Frame->Detach();
  for (TControl* Control : Selected) Control->Free();
}
