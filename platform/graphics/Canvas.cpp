/*
 * Draws shapes, text and pictures either with a painter bound from outside or on a bound image.
 * Drawing methods open a TCanvasPaint, which finds or makes the painter, saves its state and, for
 * the outermost operation only, reports the change before and after. Operations may nest and then
 * share one painter. Outlines pass through UsePenMode, which turns a pen mode into a composition
 * mode or a replacement colour, and much of the rectangle work is done as filled pixel bands so
 * that inverting modes touch each pixel once.
 */
#include "platform/graphics/Canvas.h"

#include <QPaintEngine>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/graphics/TextLayout.h"

// Binding sets one of painter and image and clears the other. The canvas owns neither, so what is
// bound must outlive its use.
struct TCanvas::Impl {
  QPainter* painter = nullptr;  // a painter bound from outside
  QImage* image = nullptr;      // or an image painted on per operation
  // Pixels per inch of the target, by which text is measured and drawn.
  int ppi = TFont::PixelsPerInch;
  // The operation under way.
  int depth = 0;
  // The painter that nested operations share; null between operations.
  QPainter* active = nullptr;
  // Set only while an operation runs on a bound image.
  std::unique_ptr<QPainter> own;
};

// ---------------------------------------------------------------------------
// Binding

TCanvas* CanvasOnPainter(QPainter* Painter, int PixelsPerInch) {
  // The canvas belongs to the caller; the painter stays with whoever made it.
  auto* c = new TCanvas;
  BindCanvas(c, Painter, PixelsPerInch);
  return c;
}

void BindCanvas(TCanvas* Canvas, QPainter* Painter, int PixelsPerInch) {
  TCanvas::Impl* d = Canvas->impl();
  d->image = nullptr;
  d->painter = Painter;
  if (!PixelsPerInch && Painter && Painter->device())
    PixelsPerInch = Painter->device()->logicalDpiY();
  // A resolution of 0 was replaced by that of the painter's device above, if it has one; whatever
  // is still not positive becomes the font default.
  d->ppi = PixelsPerInch > 0 ? PixelsPerInch : TFont::PixelsPerInch;
}

void BindCanvas(TCanvas* Canvas, QImage* Image, int PixelsPerInch) {
  TCanvas::Impl* d = Canvas->impl();
  d->painter = nullptr;
  // Only the address is kept, and the image may be null for now: each operation looks at it anew,
  // so a later resize needs no new binding.
  d->image = Image;
  d->ppi = PixelsPerInch > 0 ? PixelsPerInch : TFont::PixelsPerInch;
}

TCanvasPaint::TCanvasPaint(TCanvas* Canvas) : canvas_(Canvas) {
  TCanvas::Impl* d = Canvas->impl();
  // A nested operation must reuse the open painter, as Qt allows only one active painter on an
  // image.
  if (d->depth > 0) {
    painter_ = d->active;
  } else if (d->painter) {
    painter_ = d->painter;
  } else if (d->image && !d->image->isNull()) {
    // Opened per operation: between operations the image is free to be read,
    // copied and resized.
    d->own = std::make_unique<QPainter>(d->image);
    painter_ = d->own.get();
  }
  // Nothing to draw on: the object tests false, depth stays as it was and no change is reported.
  if (!painter_) return;
  // Depth is raised before changing() runs, so a handler that draws on this canvas joins the
  // operation and does not start another report.
  if (d->depth++ == 0) {
    d->active = painter_;
    canvas_->changing();
  }
  // Pens, clips and composition modes set during the operation end with it, which also protects
  // the state of a painter bound from outside.
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setBackgroundMode(Qt::TransparentMode);
}

TCanvasPaint::~TCanvasPaint() {
  if (!painter_) return;
  TCanvas::Impl* d = canvas_->impl();
  painter_->restore();
  // The order matters: the image's painter is closed before changed() runs, so a handler can read
  // or copy the finished image.
  if (--d->depth == 0) {
    d->active = nullptr;
    d->own.reset();
    canvas_->changed();
  }
}

// ---------------------------------------------------------------------------

bool VectorPenMode(TPenMode Mode, QColor& Colour, bool& Multiply) {
  // Maps a pen mode to ordinary painting for devices without raster operations, such as paper.
  // False means that nothing is drawn, as for pmNot, which has no equivalent there. Modes that are
  // not listed, pmXor among them, paint the plain pen colour.
  Multiply = false;
  switch (Mode) {
    case pmNop:
    case pmNot:
      return false;
    case pmBlack:
      Colour = Qt::black;
      return true;
    case pmWhite:
      Colour = Qt::white;
      return true;
    case pmNotCopy:
      // The inverse of (255, 0, 64) is (0, 255, 191).
      Colour = QColor(255 - Colour.red(), 255 - Colour.green(), 255 - Colour.blue());
      return true;
    case pmMask:
    case pmMaskNotPen:
    case pmMaskPenNot:
      // Multiplying can only darken, which comes near to the bitwise AND of these modes.
      Multiply = true;
      return true;
    default:
      return true;
  }
}

// Prepares p for a pen mode and may replace colour, so callers must set their pen or brush colour
// from it afterwards. The composition mode stays set until the surrounding TCanvasPaint restores
// the painter.
bool UsePenMode(QPainter* p, TPenMode mode, QColor& colour) {
  using CM = QPainter::CompositionMode;
  const QPaintEngine* engine = p->paintEngine();
  const bool raster = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
  bool multiply = false;
  // Called for raster devices too, because it supplies the colours for pmBlack, pmWhite and
  // pmNotCopy. Its other results matter only when there are no raster operations.
  const bool drawn = VectorPenMode(mode, colour, multiply);
  if (!raster) {
    if (drawn && multiply && engine && engine->hasFeature(QPaintEngine::BlendModes))
      p->setCompositionMode(CM::CompositionMode_Multiply);
    return drawn;
  }
  switch (mode) {
    case pmNop:
      return false;
    case pmBlack:
    case pmWhite:
    case pmCopy:
    case pmNotCopy:
      // Ordinary painting is enough here, since colour already holds the final value.
      return true;
    default:
      break;
  }
  CM op = CM::RasterOp_SourceAndDestination;
  switch (mode) {
    case pmNot:
      op = CM::RasterOp_NotDestination;
      break;
    case pmMergePenNot:
      op = CM::RasterOp_SourceOrNotDestination;
      break;
    case pmMaskPenNot:
      op = CM::RasterOp_SourceAndNotDestination;
      break;
    case pmMergeNotPen:
      op = CM::RasterOp_NotSourceOrDestination;
      break;
    case pmMaskNotPen:
      op = CM::RasterOp_NotSourceAndDestination;
      break;
    case pmMerge:
      op = CM::RasterOp_SourceOrDestination;
      break;
    case pmNotMerge:
      op = CM::RasterOp_NotSourceAndNotDestination;
      break;
    case pmMask:
      op = CM::RasterOp_SourceAndDestination;
      break;
    case pmNotMask:
      op = CM::RasterOp_NotSourceOrNotDestination;
      break;
    case pmXor:
      op = CM::RasterOp_SourceXorDestination;
      break;
    case pmNotXor:
      op = CM::RasterOp_NotSourceXorDestination;
      break;
    default:
      break;
  }
  p->setCompositionMode(op);
  return true;
}

namespace {

// The band of width W just inside Outer, as rectangles that do not overlap,
// so that an inverting mode touches each pixel once.
std::vector<QRect> frameBand(QRect outer, int w) {
  std::vector<QRect> r;
  if (outer.isEmpty()) return r;
  // When the bands would meet or overlap, the whole rectangle is the frame: 3 by 3 with w = 2
  // comes back as one piece.
  if (outer.width() <= 2 * w || outer.height() <= 2 * w) return {outer};
  r.emplace_back(outer.left(), outer.top(), outer.width(), w);
  r.emplace_back(outer.left(), outer.bottom() + 1 - w, outer.width(), w);
  // The side bands leave out the corners that the top and bottom bands cover. For 10 by 6 with w =
  // 1 the pieces hold 10 + 10 + 4 + 4 = 28 pixels, each once.
  r.emplace_back(outer.left(), outer.top() + w, w, outer.height() - 2 * w);
  r.emplace_back(outer.right() + 1 - w, outer.top() + w, w, outer.height() - 2 * w);
  return r;
}

// Takes right and bottom as exclusive, while QRect's corner points are inclusive: (0, 0, 10, 5)
// becomes 10 by 5 pixels.
QRect qRect(int x1, int y1, int x2, int y2) {
  return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

void order(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// The pen of a shape's outline drawn on p in the pen's mode; false when the mode
// draws nothing. A width of one or less is the device's thinnest line.
bool outlinePen(QPainter* p, const TPen& Pen, QPen& Out) {
  QColor colour = ToQColor(Pen.Color());
  // Must come before the pen is coloured, as the mode may change the colour.
  if (!UsePenMode(p, Pen.Mode(), colour)) return false;
  Out = ToQPen(Pen);
  Out.setColor(colour);
  if (Pen.Width() <= 1) Out.setWidth(0);
  return true;
}

// True for pens whose lines are filled pixel by pixel, which fixes exactly the pixels they touch.
bool thinSolid(const TPen& pen) {
  return pen.Width() <= 1 && pen.Style() != psClear &&
         (pen.Style() == psSolid || pen.Style() == psInsideFrame);
}

// The pixels of a one-pixel line from (x1, y1) up to, not including, (x2, y2),
// as runs along its major axis.
void thinLine(QPainter* p, int x1, int y1, int x2, int y2, const QBrush& b) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  if (dy == 0) {
    // A leftward line shifts by one to leave out its end: from x = 5 to 2 it fills 3, 4 and 5. A
    // line of no length draws nothing.
    if (dx) p->fillRect(QRect(sx > 0 ? x1 : x2 + 1, y1, dx, 1), b);
    return;
  }
  if (dx == 0) {
    p->fillRect(QRect(x1, sy > 0 ? y1 : y2 + 1, 1, dy), b);
    return;
  }
  // Bresenham's method: err tracks the distance from the true line, and one pass may step along
  // both axes. From (0, 0) to (4, 2) it paints (0, 0), (1, 0), (2, 1) and (3, 1).
  int err = dx - dy, x = x1, y = y1;
  while (x != x2 || y != y2) {
    p->fillRect(QRect(x, y, 1, 1), b);
    int e2 = 2 * err;
    if (e2 > -dy) err -= dy, x += sx;
    if (e2 < dx) err += dx, y += sy;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// TCanvas

const TClassInfo& TCanvas::StaticClass() {
  static const TClassInfo info{"TCanvas", &TPersistent::StaticClass(), nullptr, {}, {}};
  return info;
}

TCanvas::TCanvas()
    : font_(new TFont), pen_(new TPen), brush_(new TBrush), impl_(std::make_unique<Impl>()) {}

// The canvas owns its font, pen and brush. A painter or image bound to it is left alone.
TCanvas::~TCanvas() {
  font_->Free();
  pen_->Free();
  brush_->Free();
}

void TCanvas::changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::changed() {
  if (OnChange) OnChange(this);
}

int TCanvas::PixelsPerInch() const {
  return impl_->ppi;
}

void TCanvas::LineTo(int X, int Y) {
  TPoint from = penPos_;
  // The position moves first, so it also changes when the pen is clear or there is nothing to draw
  // on.
  penPos_ = {X, Y};
  if (pen_->Style() == psClear) return;
  TCanvasPaint p(this);
  if (!p) return;
  QColor colour = ToQColor(pen_->Color());
  if (!UsePenMode(p.get(), pen_->Mode(), colour)) return;
  // Thin lines leave out their end point, so joined segments touch the shared pixel once and pmXor
  // does not undo it.
  if (thinSolid(*pen_)) {
    thinLine(p.get(), from.X, from.Y, X, Y, QBrush(colour));
    return;
  }
  QPen pen = ToQPen(*pen_);
  pen.setColor(colour);
  p->setPen(pen);
  p->drawLine(from.X, from.Y, X, Y);
}

void TCanvas::Polyline(std::span<const TPoint> Points) {
  if (Points.empty()) return;
  TPoint saved = penPos_;
  TCanvasPaint p(this);  // one operation, whatever its segments
  // LineTo draws from penPos_, so the first point is planted there. With a thin solid pen the last
  // point itself stays unpainted.
  penPos_ = Points[0];
  for (size_t i = 1; i < Points.size(); ++i) LineTo(Points[i].X, Points[i].Y);
  penPos_ = saved;  // a polyline leaves the pen where it was
}

// Paints outline and fill as separate areas, so that a mode such as pmXor never meets the same
// pixel twice with a solid pen. Corners may come in either order.
void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  order(X1, X2);
  order(Y1, Y2);
  TCanvasPaint p(this);
  if (!p) return;
  QColor penColour = ToQColor(pen_->Color());
  QBrush brush = ToQBrush(*brush_);
  if (!UsePenMode(p.get(), pen_->Mode(), penColour)) return;
  // The modes that replace the colour apply to the fill as well.
  if (pen_->Mode() == pmBlack || pen_->Mode() == pmWhite) brush.setColor(penColour);
  if (pen_->Mode() == pmNotCopy) {
    QColor c = brush.color();
    brush.setColor(QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()));
  }
  QRect inside;
  if (pen_->Style() == psClear) {
    // Without an outline the fill stops a pixel short on the right and bottom.
    inside = qRect(X1, Y1, X2 - 1, Y2 - 1);
  } else {
    const int w = std::max<int>(1, pen_->Width());
    QRect outer = qRect(X1, Y1, X2, Y2);
    if (pen_->Style() != psInsideFrame && w > 1) {
      // A wide pen is centred on the outline's pixels.
      outer = qRect(X1 - w / 2, Y1 - w / 2, X2 - 1 - w / 2 + w, Y2 - 1 - w / 2 + w);
    }
    inside = outer.adjusted(w, w, -w, -w);
    // Thin patterned pens need Qt's own stroking, since plain bands cannot show dashes.
    if (pen_->Width() <= 1 && !thinSolid(*pen_)) {
      QPen dashed = ToQPen(*pen_);
      dashed.setColor(penColour);
      dashed.setWidth(0);
      p->setPen(dashed);
      // Qt outlines a rectangle one pixel wider and higher than its size, hence the - 1 on both
      // sides.
      p->drawRect(QRect(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1));
    } else {
      for (const QRect& r : frameBand(outer, w)) p->fillRect(r, penColour);
    }
  }
  // The frame of a small rectangle can use up all of it and leave no inside to fill.
  if (brush.style() != Qt::NoBrush && !inside.isEmpty()) p->fillRect(inside, brush);
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  order(X1, X2);
  order(Y1, Y2);
  TCanvasPaint p(this);
  if (!p) return;
  QPen pen;
  if (!outlinePen(p.get(), *pen_, pen)) return;
  // The outline runs through pixel positions, so the last column is X2 - 1 and the last row Y2 -
  // 1.
  QRectF r(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1);
  if (pen_->Style() == psInsideFrame && pen_->Width() > 1) {
    double h = pen_->Width() / 2.0;
    // Half the pen lies outside the path; moving the path in by that half, 2 for a width of 4,
    // keeps the whole outline within the box.
    r.adjust(h, h, -h, -h);
  }
  p->setPen(pen);
  p->setBrush(ToQBrush(*brush_));
  p->drawEllipse(r);
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
  order(X1, X2);
  order(Y1, Y2);
  TCanvasPaint p(this);
  if (!p) return;
  QPen pen;
  if (!outlinePen(p.get(), *pen_, pen)) return;
  p->setPen(pen);
  p->setBrush(ToQBrush(*brush_));
  // X3 and Y3 are the corner ellipse's width and height.
  p->drawRoundedRect(QRectF(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1), X3 / 2.0, Y3 / 2.0);
}

void TCanvas::Polygon(std::span<const TPoint> Points) {
  if (Points.empty()) return;
  TCanvasPaint p(this);
  if (!p) return;
  QPen pen;
  if (!outlinePen(p.get(), *pen_, pen)) return;
  // Qt closes the shape from the last point to the first, so the caller need not repeat it.
  std::vector<QPoint> pts;
  for (const TPoint& pt : Points) pts.emplace_back(pt.X, pt.Y);
  p->setPen(pen);
  p->setBrush(ToQBrush(*brush_));
  p->drawPolygon(pts.data(), int(pts.size()));
}

void TCanvas::FillRect(const TRect& R) {
  // Reversed corners count as empty here, unlike in Rectangle, which swaps them.
  if (brush_->Style() == bsClear || R.Right <= R.Left || R.Bottom <= R.Top) return;
  TCanvasPaint p(this);
  if (p) p->fillRect(qRect(R.Left, R.Top, R.Right, R.Bottom), ToQBrush(*brush_));
}

void TCanvas::FrameRect(const TRect& R) {
  if (brush_->Style() == bsClear || R.Right <= R.Left || R.Bottom <= R.Top) return;
  TCanvasPaint p(this);
  if (!p) return;
  QBrush b = ToQBrush(*brush_);
  // The frame is one pixel wide and painted with the brush; the pen and its mode play no part.
  for (const QRect& r : frameBand(qRect(R.Left, R.Top, R.Right, R.Bottom), 1)) p->fillRect(r, b);
}

void TCanvas::DrawFocusRect(const TRect& R) {
  if (R.Right <= R.Left || R.Bottom <= R.Top) return;
  TCanvasPaint p(this);
  if (!p) return;
  // Every other pixel, inverted: drawing the same rectangle again restores it.
  // A device that cannot invert (paper) gets none.
  const QPaintEngine* engine = p->paintEngine();
  if (!engine || !engine->hasFeature(QPaintEngine::RasterOpModes)) return;
  QColor white = Qt::white;
  // Combining with white by exclusive or flips every colour bit: 0x00 becomes 0xFF, and the second
  // drawing brings 0x00 back.
  UsePenMode(p.get(), pmXor, white);
  QBrush dots(white, Qt::Dense4Pattern);
  // The pattern must start from a fixed origin, or a second drawing could hit other pixels and
  // fail to restore the first.
  p->setBrushOrigin(0, 0);
  for (const QRect& r : frameBand(qRect(R.Left, R.Top, R.Right, R.Bottom), 1)) p->fillRect(r, dots);
}

// ---------------------------------------------------------------------------
// Text

int TCanvas::TextWidth(const std::string& Text) const {
  // Measured at the font's reference resolution, then scaled to the device, so that layouts keep
  // their proportions across resolutions.
  return RefToDevice(::TextWidth(*font_, Text), impl_->ppi);
}

int TCanvas::TextHeight(const std::string& Text) const {
  (void)Text;  // one line is as high as the font, whatever its characters
  return RefToDevice(::TextHeight(*font_), impl_->ppi);
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
  int width = TextWidth(Text);
  {
    // The inner block ends the operation, so the change is reported before the pen position moves.
    TCanvasPaint p(this);
    if (p) {
      // Only a solid brush makes the text's background opaque.
      if (brush_->Style() == bsSolid)
        p->fillRect(QRect(X, Y, width, TextHeight(Text)), ToQColor(brush_->Color()));
      DrawReferenceText(p.get(), *font_, X, Y, ToQString(Text), impl_->ppi);
    }
  }
  // Moves on even when nothing could be painted; text put out next at the pen continues this line.
  penPos_ = {X + width, Y};
}

void TCanvas::TextRect(const TRect& R, int X, int Y, const std::string& Text) {
  TCanvasPaint p(this);
  if (!p) return;
  QRect clip =
      R.Right > R.Left && R.Bottom > R.Top ? qRect(R.Left, R.Top, R.Right, R.Bottom) : QRect();
  // Narrows whatever clip is already set, and the operation's end restores it.
  p->setClipRect(clip, Qt::IntersectClip);
  // Fills the whole of R, not just the text's own box, and for every brush style but bsClear. The
  // pen position is left alone.
  if (brush_->Style() != bsClear && !clip.isEmpty()) p->fillRect(clip, ToQColor(brush_->Color()));
  DrawReferenceText(p.get(), *font_, X, Y, ToQString(Text), impl_->ppi);
}

// ---------------------------------------------------------------------------
// Graphics and pixels

void TCanvas::Draw(int X, int Y, const TGraphic* Graphic) {
  // Drawn at its own size; the graphic paints itself through its Draw method. Null and empty
  // graphics are skipped.
  if (Graphic && !Graphic->Empty())
    Graphic->Draw(this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& R, const TGraphic* Graphic) {
  if (Graphic && !Graphic->Empty()) Graphic->Draw(this, R);
}

// Reads the image directly without opening an operation, so no change is reported. The result is
// -1 outside the image or when the target is not an image.
TColor TCanvas::Pixels(int X, int Y) const {
  const QImage* image = impl_->image;
  QPoint at(X, Y);
  if (!image && impl_->painter && impl_->painter->device() &&
      impl_->painter->device()->devType() == QInternal::Image) {
    image = static_cast<const QImage*>(impl_->painter->device());
    // A painter may be shifted or scaled, so the point is mapped to the image's own pixels first.
    at = impl_->painter->deviceTransform().map(at);
  }
  if (!image || !image->valid(at)) return -1;
  return FromQColor(image->pixelColor(at));
}

void TCanvas::SetPixels(int X, int Y, TColor Value) {
  // On a bound image each call by itself opens a painter and reports a change; a TCanvasPaint held
  // around many calls makes them one operation.
  TCanvasPaint p(this);
  if (p) p->fillRect(QRect(X, Y, 1, 1), ToQColor(Value));
}

// For a bound image this is its whole area. For a painter it is the clip if one is set, else the
// device's area mapped back into drawing coordinates.
TRect TCanvas::ClipRect() const {
  QRect r;
  if (impl_->image) {
    r = impl_->image->rect();
  } else if (QPainter* p = impl_->painter) {
    if (p->hasClipping())
      r = p->clipBoundingRect().toAlignedRect();
    else if (p->device())
      r = p->deviceTransform().inverted().mapRect(
          QRect(0, 0, p->device()->width(), p->device()->height()));
  }
  if (r.isEmpty()) return {};
  // QRect's right and bottom are inclusive and TRect's exclusive: an image of 100 by 50 gives (0,
  // 0, 100, 50).
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}
