#pragma once
// The preview window: a report's stored pages on screen one at a time, at a
// zoom, with page buttons and printing through the print dialog.

#include <array>
#include <functional>

#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/qrep/QuickRpt.h"

class TQRPreview;

// The stored page on a grey ground, centred while it is smaller than the
// window, scrolled while it is larger.
class TQRPageView : public TWinControl {
  VARTO_CLASS(TQRPageView)
 public:
  explicit TQRPageView(TComponent* AOwner);

  const TQRPages* Pages() const { return pages_; }
  int PageIndex() const { return pageIndex_; }
  double PixelsPerInch() const { return pixelsPerInch_; }
  // Shows page Index at PixelsPerInch screen pixels an inch of paper.
  void SetPage(const TQRPages* Pages, int Index, double PixelsPerInch);
  // The page's size on the screen now, in pixels.
  void PagePixels(int& Width, int& Height) const;
  // The room a page has without scroll bars.
  void Room(int& Width, int& Height) const;
  // The ground around the page, pixels on each side.
  static constexpr int Margin = 16;

  void WndProc(TMessage& Message) override;

 protected:
  TWidget* CreateWidget() override;

 private:
  void refresh(bool ToTop);
  const TQRPages* pages_ = nullptr;
  int pageIndex_ = 0;
  double pixelsPerInch_ = 96;
};

enum class TQRZoomMode : uint8_t { Fit, Width, Percent };

// What the tool buttons do, in their order on the bar.
enum class TQRPreviewCommand : uint8_t {
  ZoomFit,
  ZoomWidth,
  Zoom100,
  ZoomOut,
  ZoomIn,
  FirstPage,
  PriorPage,
  NextPage,
  LastPage,
  Print,
  Close,
};
inline constexpr int QRPreviewCommandCount = 11;

class TQRPreview : public TForm {
  VARTO_CLASS(TQRPreview)
 public:
  // The window over the stored pages of the report's last build, which must
  // outlive it.
  TQRPreview(TComponent* AOwner, TQuickReport* Report);

  TQuickReport* Report() const { return report_; }
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int Index);  // kept inside the pages
  int PageCount() const;
  TQRZoomMode ZoomMode() const { return zoomMode_; }
  // Percent of the paper's size; fit and width follow the window's size.
  double Zoom() const { return zoom_; }
  void SetZoom(double Percent);  // kept between the smallest and largest zoom
  void SetZoomMode(TQRZoomMode Mode);

  // What a tool button does; a command that is disabled now does nothing.
  void Execute(TQRPreviewCommand Command);
  TSpeedButton* Button(TQRPreviewCommand Command) const { return buttons_[size_t(Command)]; }
  TLabel* PageLabel() const { return pageLabel_; }
  TLabel* ZoomLabel() const { return zoomLabel_; }
  TQRPageView* PageView() const { return view_; }

  static constexpr double MinZoom = 10, MaxZoom = 400;

 protected:
  // PageUp, PageDown, Home and End turn the pages; Escape closes.
  void KeyDown(Word& Key, TShiftState Shift) override;
  void Resize() override;

 private:
  void layout();
  void update();
  void applyZoom();

  TQuickReport* report_;
  int pageIndex_ = 0;
  TQRZoomMode zoomMode_ = TQRZoomMode::Fit;
  double zoom_ = 100;
  TPanel* toolBar_ = nullptr;
  TPanel* statusBar_ = nullptr;
  TLabel* pageLabel_ = nullptr;
  TLabel* zoomLabel_ = nullptr;
  TQRPageView* view_ = nullptr;
  std::array<TSpeedButton*, QRPreviewCommandCount> buttons_{};
};

// Called once the preview window is up: a test reads Report->QRPages() and
// the window, then closes it. Without it a modal form goes to ModalHook.
extern std::function<void(TQuickReport* Report, TQRPreview* Window)> PreviewWindowHook;

// Shows the stored pages of the report's last build in the preview window,
// modally, until it is closed.
void QRPreviewPages(TQuickReport* Report);
