#include "designer/F_report.h"

#include "engine/Varto_qr.h"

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
  Attach(Control);
  SendMessage(FrameHandle, WM_SELECTIONSET, 0, 0);
}

void TxStretchHandle::DetachNotify() {
  Detach();
  SendMessage(FrameHandle, WM_SELECTIONEMPTY, 0, 0);
}

const TClassInfo& Tfrm_Report::StaticClass() {
  using C = Tfrm_Report;
  static const TClassInfo info{
      "Tfrm_Report",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new Tfrm_Report(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormClose>("FormClose"),
          PublishedMethod<&C::FormDestroy>("FormDestroy"),
          PublishedMethod<&C::FormActivate>("FormActivate"),
      },
      {},
#include "designer/F_report.dfm.inc"
  };
  return info;
}

Tfrm_Report::Tfrm_Report(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
}

void Tfrm_Report::FormCreate(TObject*) {
  HorzScrollBar()->SetRange(2000);
  HorzScrollBar()->SetIncrement(5);
  VertScrollBar()->SetRange(2000);
  VertScrollBar()->SetIncrement(5);
  StretchHandle = new TxStretchHandle(this);
  StretchHandle->SetColor(LockEnabled ? TColor(0x808080) : TColor(0x0000FF));
  PageObject = new TVartoQuickReport(this);
  Modified = false;
  SendMessage(FrameHandle, WM_REPORTOPENED, 0, 0);
}

void Tfrm_Report::FormClose(TObject*, TCloseAction& Action) {
  Action = caFree;
}

void Tfrm_Report::FormDestroy(TObject*) {
  Destroying = true;
  if (!AppClosing) SendMessage(FrameHandle, WM_REPORTCLOSED, Handle(), 0);
}

void Tfrm_Report::FormActivate(TObject*) {
  if (!StretchHandle) return;
  SendMessage(FrameHandle, StretchHandle->Attached() ? WM_SELECTIONSET : WM_SELECTIONEMPTY, 0, 0);
}
