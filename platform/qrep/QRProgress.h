#pragma once
// The progress window shown while a report's pages are built: the page being
// made and a Cancel button that stops the build.

#include <functional>

#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TQuickReport;

class TQRProgress : public TForm {
  VARTO_CLASS(TQRProgress)
 public:
  explicit TQRProgress(TComponent* AOwner);

  // Shows the page begun and lets the window handle its input; false once
  // the user cancelled.
  bool Step(int PageNumber);
  bool Cancelled() const { return cancelled_; }
  TLabel* PageLabel() const { return pageLabel_; }
  TButton* CancelButton() const { return cancelButton_; }

 protected:
  // Closing the window cancels the build; the window stays until it ends.
  void DoClose(TCloseAction& Action) override;
  TWidget* CreateWidget() override;

 private:
  TLabel* pageLabel_;
  TButton* cancelButton_;
  bool cancelled_ = false;
};

// Called each time the window shows a new page: a test reads the window and
// may press Cancel.
extern std::function<void(TQRProgress* Window, int PageNumber)> ProgressWindowHook;

// Prepare with the progress window up while the report's ShowProgress is set
// and it has no ProgressHandler of its own. The window is gone afterwards,
// however the build ended.
bool QRPrepareWithProgress(TQuickReport* Report);
