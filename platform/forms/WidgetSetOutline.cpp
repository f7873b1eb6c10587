/*
 * Shows a window's outlines on a see-through child widget stretched over the window.
 * RepaintOutline finds or makes that layer, fits and raises it, and marks the rectangle's edges
 * for painting. The layer keeps no rectangles: its paintEvent asks OutlinesOn for the current
 * ones, so the owner's list must be up to date before the paint runs.
 */
#include "platform/forms/WidgetSetOutline.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "platform/forms/Outline.h"
#include "platform/forms/WidgetSet.h"

namespace widgetset {
namespace {

const char* kOverlayName = "vartoOutlines";

// Every other pixel of the rectangle's edges, as a focus rectangle shows them.
QPolygon dots(const TRect& r) {
  QPolygon pts;
  if (r.Width() <= 0 || r.Height() <= 0) return pts;
  const int right = r.Right - 1, bottom = r.Bottom - 1;
  auto add = [&pts](int x, int y) {
    // One parity test for all four edges keeps the pattern in step round the corners. For
    // (0,0)-(4,3) it gives (0,0), (2,0), (0,2), (2,2) and (3,1).
    if (((x + y) & 1) == 0) pts << QPoint(x, y);
  };
  for (int x = r.Left; x <= right; ++x) {
    add(x, r.Top);
    // In a rectangle one pixel high both edges are the same row; adding it twice would invert its
    // dots back.
    if (bottom != r.Top) add(x, bottom);
  }
  for (int y = r.Top + 1; y < bottom; ++y) {
    add(r.Left, y);
    if (right != r.Left) add(right, y);
  }
  return pts;
}

// Lies over every child of its window, lets the mouse through and paints only
// the outlines, inverting what is beneath them.
class OutlineOverlay : public QWidget {
 public:
  OutlineOverlay(QWidget* parent, const TWinControl* owner) : QWidget(parent), owner_(owner) {
    setObjectName(kOverlayName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }
  const TWinControl* owner_;

 protected:
  void paintEvent(QPaintEvent*) override {
    const std::vector<TRect> rects = OutlinesOn(owner_);
    if (rects.empty()) return;
    QPainter p(this);
    const bool xorOk = p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (xorOk) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(xorOk ? Qt::white : Qt::black, 0));
    for (const TRect& r : rects) p.drawPoints(dots(r));
  }
};

OutlineOverlay* overlayOf(TWinControl* Window, bool Make) {
  QWidget* host = QtWidget(Window);
  if (!host) return nullptr;
  // The class has no Q_OBJECT, so the name, not the type, tells the layer from other child
  // widgets.
  auto* o = host->findChild<OutlineOverlay*>(kOverlayName, Qt::FindDirectChildrenOnly);
  if (!o && Make) o = new OutlineOverlay(host, Window);
  return o;
}

// Only the outline's own pixels need painting again.
void updateEdges(QWidget* w, const TRect& r) {
  QRegion edges(r.Left, r.Top, r.Width(), r.Height());
  // A rectangle up to two pixels wide or high has no inside to take away.
  edges -= QRegion(r.Left + 1, r.Top + 1, std::max(0, r.Width() - 2), std::max(0, r.Height() - 2));
  w->update(edges);
}

}  // namespace

void RepaintOutline(TWinControl* Window, const TRect& R, bool Drawn) {
  // Erasing makes no layer: without one, nothing is showing.
  OutlineOverlay* o = overlayOf(Window, Drawn);
  if (!o) return;
  if (o->geometry() != o->parentWidget()->rect()) o->setGeometry(o->parentWidget()->rect());
  o->raise();
  o->show();
  updateEdges(o, R);
}

}  // namespace widgetset
