/*
 * Builds a report while a small modal window shows the page number and offers to cancel. For the
 * length of one Prepare call a scope object installs a ProgressHandler that forwards to the
 * window's Step. Cancelling only sets a flag, which Step returns to the report as false.
 */
#include "platform/qrep/QRProgress.h"

#include <memory>

#include "platform/forms/WidgetSet.h"
#include "platform/forms/WidgetSetApi.h"
#include "platform/qrep/QuickRpt.h"

std::function<void(TQRProgress* Window, int PageNumber)> ProgressWindowHook;

const TClassInfo& TQRProgress::StaticClass() {
  static const TClassInfo info{"TQRProgress", &TForm::StaticClass(), nullptr, {}, {}};
  return info;
}

TQRProgress::TQRProgress(TComponent* AOwner) : TForm(AOwner) {
  SetName("QRProgress");
  SetCaption("Progress");
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetBorderIcons(1 << biSystemMenu);
  SetPosition(poScreenCenter);
  SetClientWidth(260);
  SetClientHeight(96);

  pageLabel_ = new TLabel(this);
  pageLabel_->SetParent(this);
  pageLabel_->SetAutoSize(false);
  pageLabel_->SetAlignment(taCenter);
  pageLabel_->SetBounds(10, 18, 240, 20);
  pageLabel_->SetCaption("Preparing the report");

  cancelButton_ = new TButton(this);
  cancelButton_->SetParent(this);
  cancelButton_->SetBounds(92, 54, 76, 26);
  cancelButton_->SetCaption("Cancel");
  cancelButton_->SetCancel(true);
  cancelButton_->OnClick = [this](TObject*) { cancelled_ = true; };
}

TWidget* TQRProgress::CreateWidget() {
  // Modal from its first showing: while pages are built nothing else may
  // start another build.
  TWidget* w = TForm::CreateWidget();
  widgetset::SetModal(w, true);
  return w;
}

// The installed handler still points at this window during the build, so closing must neither free
// nor hide it.
void TQRProgress::DoClose(TCloseAction& Action) {
  cancelled_ = true;
  Action = caNone;
}

// Messages and the hook run before the flag is read, so a cancel made in either counts for this
// same page. The flag is never reset: later calls return false too.
bool TQRProgress::Step(int PageNumber) {
  pageLabel_->SetCaption("Page " + IntToStr(PageNumber));
  if (!Visible()) Show();
  Application->ProcessMessages();
  if (ProgressWindowHook) ProgressWindowHook(this, PageNumber);
  return !cancelled_;
}

namespace {

// The progress window of one build: answers the report's progress questions
// and goes, with the report's handler emptied again, when the build ends.
class ProgressScope {
 public:
  explicit ProgressScope(TQuickReport* Report) : report_(Report) {
    // A report with its own handler gets no window, and the empty window_ tells the destructor to
    // leave that handler alone.
    if (!Report->ShowProgress() || Report->ProgressHandler) return;
    window_.reset(new TQRProgress(nullptr));
    if (!Report->ReportTitle().empty()) window_->SetCaption(Report->ReportTitle());
    TQRProgress* w = window_.get();
    Report->ProgressHandler = [w](TQuickReport*, int PageNumber) { return w->Step(PageNumber); };
  }
  ~ProgressScope() {
    // Runs before window_ is destroyed, so the handler never holds a pointer to a freed window.
    if (window_) report_->ProgressHandler = nullptr;
  }
  ProgressScope(const ProgressScope&) = delete;
  ProgressScope& operator=(const ProgressScope&) = delete;

 private:
  struct Free {
    void operator()(TQRProgress* f) const { f->Free(); }
  };
  TQuickReport* report_;
  std::unique_ptr<TQRProgress, Free> window_;
};

}  // namespace

bool QRPrepareWithProgress(TQuickReport* Report) {
  // A named local lives until Prepare has returned or thrown, so the cleanup happens on both
  // paths.
  ProgressScope scope(Report);
  return Report->Prepare();
}
