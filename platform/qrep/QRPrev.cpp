/*
 * Shows a report's stored pages in a modal window with a tool bar, a scrolling page view and a
 * status bar. Buttons and keys both go through Execute, which changes the page or the zoom; those
 * changes end in applyZoom, which works out the percentage, hands page and resolution to the view
 * and refreshes labels and buttons. The view sizes a canvas widget inside a scroll area, and the
 * canvas paints the page through RenderPage. The window must be laid out before a fitted zoom is
 * computed, because the fit is measured from the view's size. QRPreviewPages runs the window and
 * swaps the modal hook for that time.
 */
#include "platform/qrep/QRPrev.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/forms/WidgetSet.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/qrep/QRPrint.h"
#include "platform/qrep/QRRender.h"

// When set, it is called in place of the outer ModalHook for the preview window only; see
// QRPreviewPages.
std::function<void(TQuickReport* Report, TQRPreview* Window)> PreviewWindowHook;

namespace {

const QColor kGround(0x80, 0x80, 0x80);

// The page itself, painted at the view's resolution with a shadow under it.
class PageCanvas : public QWidget {
 public:
  explicit PageCanvas(TQRPageView* View) : view_(View) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kGround);
    const TQRPages* pages = view_->Pages();
    // The index is checked again at paint time, since the canvas can be painted with no page set.
    // Only the ground is drawn then.
    if (!pages || view_->PageIndex() < 0 || view_->PageIndex() >= pages->PageCount()) return;
    int w = 0, h = 0;
    view_->PagePixels(w, h);
    const int m = TQRPageView::Margin;
    // A soft shadow: a few rectangles, fainter as they widen.
    for (int i = 4; i >= 1; --i)
      p.fillRect(QRect(m + i, m + i, w + 2 - i, h + 2 - i), QColor(0, 0, 0, 22 * (5 - i)));
    // The offset and clip apply to the page alone. restore() also runs after a caught exception,
    // so the frame below is drawn in widget coordinates and is not clipped away.
    p.save();
    p.translate(m, m);
    p.setClipRect(QRect(0, 0, w, h));
    try {
      RenderPage(&p, *pages, view_->PageIndex(), view_->PixelsPerInch());
    } catch (...) {
      // A paint event has nobody to tell; the page stays blank.
    }
    p.restore();
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::NoBrush);
    // The outline runs from m - 1 to m + w, one pixel outside the page on each side, so it covers
    // none of the page's content.
    p.drawRect(QRect(m - 1, m - 1, w + 1, h + 1));
  }

 private:
  TQRPageView* view_;
};

QScrollArea* areaOf(const TQRPageView* v) {
  // Gives null when the view's widget is null or not a scroll area; refresh relies on that.
  return qobject_cast<QScrollArea*>(widgetset::QtWidget(v));
}

int scrollBarExtent() {
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace

// ---------------------------------------------------------------------------
// TQRPageView

const TClassInfo& TQRPageView::StaticClass() {
  static const TClassInfo info{"TQRPageView", &TWinControl::StaticClass(), nullptr, {}, {}};
  return info;
}

TQRPageView::TQRPageView(TComponent* AOwner) : TWinControl(AOwner) {
  // Lets the view take the focus, which it needs for the arrow keys to reach it.
  SetTabStop(true);
}

void TQRPageView::SetPage(const TQRPages* Pages, int Index, double PixelsPerInch) {
  // Compared before the fields are overwritten. Only another page or list scrolls to the top; a
  // mere zoom change leaves the scroll bars alone.
  bool turned = Pages != pages_ || Index != pageIndex_;
  pages_ = Pages;
  pageIndex_ = Index;
  pixelsPerInch_ = PixelsPerInch;
  refresh(turned);
}

void TQRPageView::PagePixels(int& Width, int& Height) const {
  Width = Height = 0;
  if (!pages_ || pageIndex_ < 0 || pageIndex_ >= pages_->PageCount()) return;
  const TQRPage* p = pages_->Pages(pageIndex_);
  // 11906 units at 96 pixels per inch give 11906 * 96 / 1440 = 793.7, so 794 pixels. With no valid
  // page both sizes stay 0.
  Width = int(std::lround(p->Width() * pixelsPerInch_ / QRUnitsPerInch));
  Height = int(std::lround(p->Height() * pixelsPerInch_ / QRUnitsPerInch));
}

void TQRPageView::Room(int& Width, int& Height) const {
  // The scroll area's frame is a pixel or two on each side.
  const int frame = 2;
  // The parameters hide the methods of the same name, hence this->. The floor of 1 keeps a fitted
  // zoom above zero while the window is tiny.
  Width = std::max(1, this->Width() - 2 * frame - 2 * Margin);
  Height = std::max(1, this->Height() - 2 * frame - 2 * Margin);
}

void TQRPageView::WndProc(TMessage& Message) {
  // The arrows scroll the page rather than move the focus.
  if (Message.Msg == WM_GETDLGCODE) {
    Message.Result = DLGC_WANTARROWS;
    return;
  }
  TWinControl::WndProc(Message);
}

TWidget* TQRPageView::CreateWidget() {
  widgetset::EnsureApplication();
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::StyledPanel);
  area->setAlignment(Qt::AlignCenter);
  // The canvas keeps the size refresh gives it and the area scrolls over it. If it were resizable,
  // the area would stretch the canvas to the viewport.
  area->setWidgetResizable(false);
  QPalette pal = area->palette();
  // The viewport gets the same grey as the canvas, so no edge shows where the canvas is smaller
  // than the window.
  pal.setColor(QPalette::Window, kGround);
  area->setPalette(pal);
  area->viewport()->setAutoFillBackground(true);
  area->viewport()->setPalette(pal);
  // The scroll area takes ownership of the canvas. The canvas keeps only a plain pointer back to
  // the view.
  area->setWidget(new PageCanvas(this));
  TWidget* w = widgetset::Adopt(this, area);
  // Built before the model sets the bounds, so sized here.
  int pw = 0, ph = 0;
  PagePixels(pw, ph);
  area->widget()->resize(pw + 2 * Margin, ph + 2 * Margin);
  return w;
}

void TQRPageView::refresh(bool ToTop) {
  QScrollArea* area = areaOf(this);
  // Before the widget exists there is nothing to resize; CreateWidget sizes the canvas from the
  // fields already set.
  if (!area) return;
  int w = 0, h = 0;
  PagePixels(w, h);
  area->widget()->resize(w + 2 * Margin, h + 2 * Margin);
  // Needed besides resize: turning to a page of the same size changes no geometry and would
  // otherwise leave the old page on screen.
  area->widget()->update();
  if (ToTop) {
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
  }
}

// ---------------------------------------------------------------------------
// Tool button glyphs: drawn on the button face's colour, so that their
// smoothed edges blend into it.

namespace {

// Glyphs are drawn in a 20 by 20 square; the coordinates below are pixels in it, with the centre
// at 10.
constexpr int kGlyph = 20;
const QColor kInk(0x20, 0x30, 0x50);

void drawPageOutline(QPainter& p, QRectF r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(r);
}

void drawMagnifier(QPainter& p, bool Plus) {
  p.setPen(QPen(kInk, 1.6));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
  p.setPen(QPen(kInk, 1.6));
  p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
  if (Plus) p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

// A triangle pointing left or right, its point at X, with an optional bar beyond it.
void drawArrow(QPainter& p, bool Left, bool Bar, double Shift) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  QPainterPath tri;
  // Shift moves the triangle away from its point to make room for the bar. Left with Shift 1 has
  // its tip at 7 and its back at 14, with the bar from 4.5 to 6.5; right is the mirror image, with
  // the tip at 13 and the bar from 13.5 to 15.5.
  const double tip = Left ? 6 + Shift : 14 - Shift, back = Left ? 13 + Shift : 7 - Shift;
  tri.moveTo(tip, 10);
  tri.lineTo(back, 4);
  tri.lineTo(back, 16);
  tri.closeSubpath();
  p.drawPath(tri);
  if (Bar) p.drawRect(QRectF(Left ? tip - 2.5 : tip + 0.5, 4, 2, 12));
}

void drawGlyph(QPainter& p, TQRPreviewCommand c) {
  using C = TQRPreviewCommand;
  switch (c) {
    case C::ZoomFit: {
      drawPageOutline(p, QRectF(6.5, 4.5, 7, 11));
      p.setPen(QPen(kInk, 1.4));
      p.setBrush(Qt::NoBrush);
      // Corners around the page: the whole page in view.
      for (QPointF a : {QPointF(2, 2), QPointF(18, 2), QPointF(2, 18), QPointF(18, 18)}) {
        // Both strokes run inwards from the corner: +3 from 2, -3 from 18.
        double dx = a.x() < 10 ? 3 : -3, dy = a.y() < 10 ? 3 : -3;
        p.drawLine(a, a + QPointF(dx, 0));
        p.drawLine(a, a + QPointF(0, dy));
      }
      break;
    }
    case C::ZoomWidth: {
      drawPageOutline(p, QRectF(3.5, 2.5, 13, 15));
      p.setPen(QPen(kInk, 1.4));
      p.drawLine(QPointF(5.5, 10), QPointF(14.5, 10));
      p.setPen(Qt::NoPen);
      p.setBrush(kInk);
      p.drawPolygon(QPolygonF({QPointF(5, 10), QPointF(8, 7), QPointF(8, 13)}));
      p.drawPolygon(QPolygonF({QPointF(15, 10), QPointF(12, 7), QPointF(12, 13)}));
      break;
    }
    case C::Zoom100: {
      QFont f("DejaVu Sans");
      // A pixel size, not a point size, so the text fits the fixed square whatever the screen's
      // resolution.
      f.setPixelSize(10);
      f.setBold(true);
      p.setFont(f);
      p.setPen(kInk);
      p.drawText(QRectF(0, 0, kGlyph, kGlyph), Qt::AlignCenter, QStringLiteral("1:1"));
      break;
    }
    case C::ZoomOut:
    case C::ZoomIn:
      drawMagnifier(p, c == C::ZoomIn);
      break;
    case C::FirstPage:
      drawArrow(p, true, true, 1);
      break;
    case C::PriorPage:
      drawArrow(p, true, false, 0);
      break;
    case C::NextPage:
      drawArrow(p, false, false, 0);
      break;
    case C::LastPage:
      drawArrow(p, false, true, 1);
      break;
    case C::Print: {
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 2.5, 9, 6));  // the paper going in
      p.setBrush(QColor(0x9a, 0xa4, 0xb4));
      p.drawRoundedRect(QRectF(2.5, 7.5, 15, 7), 1.5, 1.5);  // the body
      p.setBrush(Qt::white);
      p.drawRect(QRectF(5.5, 12.5, 9, 5));  // the page coming out
      p.setPen(QPen(QColor(0x30, 0xa0, 0x30), 1.5));
      p.drawPoint(QPointF(15, 9.8));
      break;
    }
    case C::Close:
      p.setPen(QPen(QColor(0xb0, 0x20, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(5, 5), QPointF(15, 15));
      p.drawLine(QPointF(15, 5), QPointF(5, 15));
      break;
  }
}

void makeGlyph(TBitmap* Bitmap, TQRPreviewCommand c) {
  Bitmap->SetSize(kGlyph, kGlyph);
  TCanvasPaint p(Bitmap->Canvas());
  if (!p) return;
  p->fillRect(QRect(0, 0, kGlyph, kGlyph), ToQColor(clBtnFace));
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  drawGlyph(*p.get(), c);
  // The bottom-left pixel is the transparent colour: it stays the face's.
  p->setCompositionMode(QPainter::CompositionMode_Source);
  p->fillRect(QRect(0, kGlyph - 1, 1, 1), ToQColor(clBtnFace));
}

// One tool bar button. The order of the rows sets the order from left to right, while buttons_ is
// indexed by Command, so rows can be moved freely.
struct ButtonInfo {
  TQRPreviewCommand Command;
  const char* Name;
  const char* Caption;
  const char* Hint;
  bool GapBefore;
};
// When a command is added, add its row too: an entry without an initializer has null strings, and
// the constructor dereferences Caption.
constexpr ButtonInfo kButtons[QRPreviewCommandCount] = {
    {TQRPreviewCommand::ZoomFit, "ZoomFit", "", "Whole page", false},
    {TQRPreviewCommand::ZoomWidth, "ZoomWidth", "", "Page width", false},
    {TQRPreviewCommand::Zoom100, "Zoom100", "", "Actual size (100%)", false},
    {TQRPreviewCommand::ZoomOut, "ZoomOut", "", "Zoom out", true},
    {TQRPreviewCommand::ZoomIn, "ZoomIn", "", "Zoom in", false},
    {TQRPreviewCommand::FirstPage, "FirstPage", "", "First page (Home)", true},
    {TQRPreviewCommand::PriorPage, "PriorPage", "", "Previous page (Page Up)", false},
    {TQRPreviewCommand::NextPage, "NextPage", "", "Next page (Page Down)", false},
    {TQRPreviewCommand::LastPage, "LastPage", "", "Last page (End)", false},
    {TQRPreviewCommand::Print, "PrintButton", "Print", "Print the report", true},
    {TQRPreviewCommand::Close, "CloseButton", "Close", "Close the preview (Esc)", true},
};

// The zoom steps that zooming in and out go through, in percent.
constexpr double kSteps[] = {10, 25, 50, 75, 100, 125, 150, 200, 300, 400};

// Tied to the fixed bounds in the constructor: buttons at 4 with height 30 leave 4 pixels below,
// and so do labels at 4 with height 16 in the status bar.
constexpr int kToolBarHeight = 38;
constexpr int kStatusBarHeight = 24;

}  // namespace

// ---------------------------------------------------------------------------
// TQRPreview

const TClassInfo& TQRPreview::StaticClass() {
  static const TClassInfo info{"TQRPreview", &TForm::StaticClass(), nullptr, {}, {}};
  return info;
}

// The report is kept as a plain pointer and read on each update, so it must outlive the window.
TQRPreview::TQRPreview(TComponent* AOwner, TQuickReport* Report) : TForm(AOwner), report_(Report) {
  SetName("QRPreview");
  SetCaption(Report->ReportTitle().empty() ? "Preview" : Report->ReportTitle());
  // The form sees keys before the focused control, so the paging keys work wherever the focus is.
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  Font()->SetName("DejaVu Sans");
  Font()->SetSize(9);
  {
    // On a 1920 by 1080 screen this gives 1632 by 950 at (144, 65). The minimum of 480 by 360 wins
    // on very small screens.
    Integer sw = Screen->Width(), sh = Screen->Height();
    Integer w = std::max<Integer>(480, Integer(sw * 85 / 100));
    Integer h = std::max<Integer>(360, Integer(sh * 88 / 100));
    SetBounds(Integer((sw - w) / 2), Integer((sh - h) / 2), w, h);
  }

  toolBar_ = new TPanel(this);
  toolBar_->SetName("ToolBar");
  toolBar_->SetCaption("");
  toolBar_->SetParent(this);
  int x = 6;
  for (const ButtonInfo& b : kButtons) {
    // Buttons are 2 pixels apart, groups 12: the first three start at 6, 38 and 70, and the fourth
    // at 102 + 10 = 112.
    if (b.GapBefore) x += 10;
    auto* button = new TSpeedButton(this);
    button->SetName(b.Name);
    button->SetParent(toolBar_);
    button->SetCaption(b.Caption);
    button->SetHint(b.Hint);
    button->SetShowHint(true);
    makeGlyph(button->Glyph(), b.Command);
    int w = *b.Caption ? 74 : 30;
    button->SetBounds(Integer(x), 4, Integer(w), 30);
    TQRPreviewCommand c = b.Command;
    // The command is captured by value, since c ends with this pass of the loop while the handler
    // lives as long as the button.
    button->OnClick = [this, c](TObject*) { Execute(c); };
    buttons_[size_t(b.Command)] = button;
    x += w + 2;
  }

  statusBar_ = new TPanel(this);
  statusBar_->SetName("StatusBar");
  statusBar_->SetCaption("");
  statusBar_->SetBevelOuter(bvLowered);
  statusBar_->SetParent(this);
  pageLabel_ = new TLabel(this);
  pageLabel_->SetName("PageLabel");
  pageLabel_->SetParent(statusBar_);
  pageLabel_->SetAutoSize(false);
  pageLabel_->SetBounds(8, 4, 200, 16);
  zoomLabel_ = new TLabel(this);
  zoomLabel_->SetName("ZoomLabel");
  zoomLabel_->SetParent(statusBar_);
  zoomLabel_->SetAutoSize(false);
  zoomLabel_->SetAlignment(taRightJustify);

  // Made after the bars and labels: Resize takes a set view_ as the sign that layout may touch
  // them all.
  view_ = new TQRPageView(this);
  view_->SetName("PageView");
  view_->SetParent(this);
  SetActiveControl(view_);

  // Bounds first, then zoom: applyZoom measures the view through Room and updates the labels and
  // buttons made above.
  layout();
  applyZoom();
}

int TQRPreview::PageCount() const {
  return report_->QRPages() ? report_->QRPages()->PageCount() : 0;
}

void TQRPreview::SetPageIndex(int Index) {
  // The inner max keeps the upper bound at 0 for an empty report, where PageCount() - 1 is -1 and
  // std::clamp would be given a range upside down.
  pageIndex_ = std::clamp(Index, 0, std::max(0, PageCount() - 1));
  // Pages may differ in size, so a fitted zoom is worked out anew for each page.
  applyZoom();
}

void TQRPreview::SetZoom(double Percent) {
  // Leaving the fitted modes makes the percentage stick: Resize no longer recomputes it.
  zoomMode_ = TQRZoomMode::Percent;
  zoom_ = std::clamp(Percent, MinZoom, MaxZoom);
  applyZoom();
}

void TQRPreview::SetZoomMode(TQRZoomMode Mode) {
  // Passing Percent keeps the present zoom_, as applyZoom computes a new value only for the other
  // modes.
  zoomMode_ = Mode;
  applyZoom();
}

// Fit and width follow the room the window gives the page.
void TQRPreview::applyZoom() {
  const TQRPages* pages = report_->QRPages();
  // With no page to measure, zoom_ keeps its last value and SetPage still runs, so the view is
  // cleared.
  if (pages && pageIndex_ < pages->PageCount() && zoomMode_ != TQRZoomMode::Percent) {
    const TQRPage* page = pages->Pages(pageIndex_);
    int roomW = 0, roomH = 0;
    view_->Room(roomW, roomH);
    const double screen = Screen->PixelsPerInch();
    // The percentage at which the page is as wide as the room. 800 pixels for 11906 units on a 96
    // pixel screen: 100 * 800 * 1440 / (11906 * 96), about 100.8.
    double byWidth = 100.0 * roomW * QRUnitsPerInch / (page->Width() * screen);
    if (zoomMode_ == TQRZoomMode::Width) {
      // The height will not fit: leave room for the vertical scroll bar.
      byWidth = 100.0 * (roomW - scrollBarExtent()) * QRUnitsPerInch / (page->Width() * screen);
      zoom_ = byWidth;
    } else {
      double byHeight = 100.0 * roomH * QRUnitsPerInch / (page->Height() * screen);
      // The smaller of the two, so that neither side overflows.
      zoom_ = std::min(byWidth, byHeight);
    }
    // At the limits the page may no longer fit exactly; at MinZoom it can still be larger than the
    // room, and the area scrolls.
    zoom_ = std::clamp(zoom_, MinZoom, MaxZoom);
  }
  // The view works in pixels per inch: 150% on a 96 pixel screen is 144.
  view_->SetPage(pages, pageIndex_, zoom_ * Screen->PixelsPerInch() / 100.0);
  update();
}

void TQRPreview::update() {
  const int count = PageCount();
  pageLabel_->SetCaption(count ? "Page " + IntToStr(pageIndex_ + 1) + " of " + IntToStr(count)
                               : "No pages");
  zoomLabel_->SetCaption(IntToStr(std::lround(zoom_)) + "%");
  using C = TQRPreviewCommand;
  // With no pages both are false, since 0 + 1 < 0 fails, and all four paging buttons go grey.
  const bool notFirst = pageIndex_ > 0, notLast = pageIndex_ + 1 < count;
  Button(C::FirstPage)->SetEnabled(notFirst);
  Button(C::PriorPage)->SetEnabled(notFirst);
  Button(C::NextPage)->SetEnabled(notLast);
  Button(C::LastPage)->SetEnabled(notLast);
  // The tolerance keeps a zoom that is only a rounding error off the limit from counting as short
  // of it.
  Button(C::ZoomOut)->SetEnabled(zoom_ > MinZoom + 0.01);
  Button(C::ZoomIn)->SetEnabled(zoom_ < MaxZoom - 0.01);
  Button(C::Print)->SetEnabled(count > 0);
}

void TQRPreview::Execute(TQRPreviewCommand Command) {
  // The button's state is the one gate for clicks and keys alike, so Home on the first page does
  // nothing. update() must therefore have run after each change of page or zoom.
  if (!Button(Command)->Enabled()) return;
  using C = TQRPreviewCommand;
  switch (Command) {
    case C::ZoomFit:
      SetZoomMode(TQRZoomMode::Fit);
      break;
    case C::ZoomWidth:
      SetZoomMode(TQRZoomMode::Width);
      break;
    case C::Zoom100:
      SetZoom(100);
      break;
    case C::ZoomOut: {
      // kSteps ascends, so the last match is the nearest lower step. The half percent skips a step
      // that would look the same: from a fitted 100.3, shown as 100%, it goes to 75 rather than
      // 100.
      double next = MinZoom;
      for (double s : kSteps)
        if (s < zoom_ - 0.5) next = s;
      SetZoom(next);
      break;
    }
    case C::ZoomIn: {
      // The mirror of zooming out: from 99.7 the first step above 100.2 is 125. Past the last step
      // the result is MaxZoom.
      double next = MaxZoom;
      for (double s : kSteps)
        if (s > zoom_ + 0.5) {
          next = s;
          break;
        }
      SetZoom(next);
      break;
    }
    case C::FirstPage:
      SetPageIndex(0);
      break;
    case C::PriorPage:
      // An index out of range needs no check here, because SetPageIndex clamps it.
      SetPageIndex(pageIndex_ - 1);
      break;
    case C::NextPage:
      SetPageIndex(pageIndex_ + 1);
      break;
    case C::LastPage:
      SetPageIndex(PageCount() - 1);
      break;
    case C::Print:
      // Printing starts only when the dialog returns true.
      if (QRPrintDialog(report_)) QRPrintPages(report_);
      break;
    case C::Close:
      Close();
      break;
  }
}

void TQRPreview::KeyDown(Word& Key, TShiftState Shift) {
  using C = TQRPreviewCommand;
  switch (Key) {
    case VK_PRIOR:
      Execute(C::PriorPage);
      break;
    case VK_NEXT:
      Execute(C::NextPage);
      break;
    case VK_HOME:
      Execute(C::FirstPage);
      break;
    case VK_END:
      Execute(C::LastPage);
      break;
    case VK_ESCAPE:
      Execute(C::Close);
      break;
    default:
      // Other keys go to the base class with Key untouched; the return skips the clearing below.
      TForm::KeyDown(Key, Shift);
      return;
  }
  // Zero marks the key as handled, so it is not passed on to the focused control, even when
  // Execute refused a disabled command.
  Key = 0;
}

void TQRPreview::Resize() {
  TForm::Resize();
  if (!view_) return;  // sized while it is still being made
  layout();
  // The new bounds must be in place first. A percentage chosen by the user does not depend on the
  // window's size and is left alone.
  if (zoomMode_ != TQRZoomMode::Percent) applyZoom();
}

void TQRPreview::layout() {
  const Integer w = ClientWidth(), h = ClientHeight();
  toolBar_->SetBounds(0, 0, w, kToolBarHeight);
  statusBar_->SetBounds(0, Integer(h - kStatusBarHeight), w, kStatusBarHeight);
  // Ends 8 pixels from the right edge, matching the page label's 8 on the left.
  zoomLabel_->SetBounds(Integer(w - 108), 4, 100, 16);
  // The view takes what the bars leave. At a client height of 50 that is 50 - 38 - 24 = -12, so
  // the height is held at 0.
  view_->SetBounds(0, kToolBarHeight, w,
                   Integer(std::max(0, h - kToolBarHeight - kStatusBarHeight)));
}

// ---------------------------------------------------------------------------

void QRPreviewPages(TQuickReport* Report) {
  // The window has no owner, so this pointer alone frees it, also when ShowModal throws.
  struct Free {
    void operator()(TForm* f) const { f->Free(); }
  };
  std::unique_ptr<TQRPreview, Free> window(new TQRPreview(nullptr, Report));
  // The hook sees this window once it shows; other modal forms go on as before.
  std::function<void(TForm*)> outer = ModalHook;
  // Puts the outer hook back on every way out. Being declared after window, it is destroyed first,
  // so ModalHook never holds a pointer to a freed window.
  struct Restore {
    std::function<void(TForm*)>& hook;
    std::function<void(TForm*)> saved;
    ~Restore() { hook = std::move(saved); }
  } restore{ModalHook, outer};
  TQRPreview* w = window.get();
  // outer is captured by copy and keeps being called for other forms. Without a PreviewWindowHook,
  // the preview window goes to it as well.
  ModalHook = [w, Report, outer](TForm* Form) {
    if (Form == w && PreviewWindowHook)
      PreviewWindowHook(Report, w);
    else if (outer)
      outer(Form);
  };
  window->ShowModal();
}
