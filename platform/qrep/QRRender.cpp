#include "platform/qrep/QRRender.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <memory>
#include <vector>

#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"

namespace {

struct FontCache {
  QFont font;
  QFontMetricsF metrics;
  QColor color;
  double ascent;
};

// Masking multiplies on devices without raster operations, as the canvas does.
bool usePenMode(QPainter* p, TPenMode mode) {
  if (mode == pmNop) return false;
  if (mode == pmMask) {
    const QPaintEngine* e = p->paintEngine();
    if (e && e->hasFeature(QPaintEngine::RasterOpModes))
      p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    else if (e && e->hasFeature(QPaintEngine::BlendModes))
      p->setCompositionMode(QPainter::CompositionMode_Multiply);
  } else {
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  return true;
}

QPen qPen(const TQRPenStyle& s) {
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                            Qt::SolidLine};
  QPen pen(ToQColor(s.Color));
  pen.setWidthF(s.Width);  // 0: the device's thinnest line
  pen.setStyle(s.Style <= psInsideFrame ? styles[s.Style] : Qt::SolidLine);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

QBrush qBrush(const TQRBrushStyle& s) {
  TBrush b;
  b.SetColor(s.Color);
  b.SetStyle(s.Style);
  return ToQBrush(b);
}

}  // namespace

void RenderPage(QPainter* Painter, const TQRPages& Pages, int Index, double PixelsPerInch) {
  const TQRPage* page = Pages.Pages(Index);
  QPainter* p = Painter;
  p->save();
  p->scale(PixelsPerInch / QRUnitsPerInch, PixelsPerInch / QRUnitsPerInch);
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  p->setRenderHint(QPainter::SmoothPixmapTransform, true);
  p->fillRect(QRectF(0, 0, page->Width(), page->Height()), Qt::white);

  std::vector<std::unique_ptr<FontCache>> fonts(size_t(Pages.FontCount()));
  int currentFont = -1;
  auto fontOf = [&](int i) -> FontCache& {
    auto& f = fonts[size_t(i)];
    if (!f) {
      QFont q = ReferenceQFont(Pages.Fonts(i));
      QFontMetricsF m(q);
      f.reset(new FontCache{q, m, ToQColor(Pages.Fonts(i).Color()), m.ascent()});
    }
    return *f;
  };

  for (const TQRItem& it : page->Items()) {
    switch (it.Kind) {
      case TQRItemKind::Text: {
        FontCache& f = fontOf(it.Index);
        if (currentFont != it.Index) {
          p->setFont(f.font);
          p->setPen(f.color);
          p->setBrush(Qt::NoBrush);
          p->setCompositionMode(QPainter::CompositionMode_SourceOver);
          currentFont = it.Index;
        }
        QString s = ToQString(page->Text(it));
        QPointF at(it.X + it.Aux, it.Y + f.ascent);
        bool clip = false;
        if (it.Clip) {
          double w = f.metrics.horizontalAdvance(s);
          clip = it.Aux < 0 || it.Aux + w > it.Width || f.metrics.height() > it.Height;
        }
        if (clip) {
          p->save();
          p->setClipRect(QRectF(it.X, it.Y, it.Width, it.Height), Qt::IntersectClip);
          p->drawText(at, s);
          p->restore();
        } else {
          p->drawText(at, s);
        }
        break;
      }
      case TQRItemKind::Rectangle:
      case TQRItemKind::Ellipse: {
        currentFont = -1;
        QRectF r(it.X, it.Y, it.Width, it.Height);
        p->save();
        if (it.Aux >= 0) {
          p->setPen(Qt::NoPen);
          p->setBrush(qBrush(Pages.Brushes(it.Aux)));
          if (it.Kind == TQRItemKind::Rectangle)
            p->drawRect(r);
          else
            p->drawEllipse(r);
        }
        if (it.Index >= 0) {
          const TQRPenStyle& ps = Pages.Pens(it.Index);
          if (usePenMode(p, ps.Mode)) {
            // The outline lies inside the box.
            double half = ps.Width / 2.0;
            QRectF in = r.adjusted(half, half, -half, -half);
            p->setPen(qPen(ps));
            p->setBrush(Qt::NoBrush);
            if (it.Kind == TQRItemKind::Rectangle)
              p->drawRect(in);
            else
              p->drawEllipse(in);
          }
        }
        p->restore();
        break;
      }
      case TQRItemKind::Line: {
        currentFont = -1;
        const TQRPenStyle& ps = Pages.Pens(it.Index);
        p->save();
        if (usePenMode(p, ps.Mode)) {
          p->setPen(qPen(ps));
          p->drawLine(QLineF(it.X, it.Y, it.X + it.Width, it.Y + it.Height));
        }
        p->restore();
        break;
      }
      case TQRItemKind::Picture: {
        const QImage& img = BitmapQImage(Pages.PictureAt(it.Index));
        if (!img.isNull()) p->drawImage(QRectF(it.X, it.Y, it.Width, it.Height), img);
        break;
      }
    }
  }
  p->restore();
}

void RenderSheet(QPainter* Painter, const TQRPages& Pages, int Sheet, double PixelsPerInch) {
  const int n = Pages.PagesPerSheet();
  std::vector<int> pages = Pages.PagesOfSheet(Sheet);
  if (pages.empty()) return;
  // The sheet's size is read before its pages are: a page read back from the
  // page file lasts only for so many others.
  const TQRPage* first = Pages.Pages(pages.front());
  const double scale = PixelsPerInch / QRUnitsPerInch;
  const double sheetW = first->Width() * scale, sheetH = first->Height() * scale;
  const double cellW = sheetW / n, cellH = sheetH / n;
  Painter->save();
  Painter->fillRect(QRectF(0, 0, sheetW, sheetH), Qt::white);
  for (size_t k = 0; k < pages.size(); ++k) {
    Painter->save();
    Painter->translate(double(k % size_t(n)) * cellW, double(k / size_t(n)) * cellH);
    RenderPage(Painter, Pages, pages[k], PixelsPerInch / n);
    Painter->restore();
  }
  Painter->restore();
}

void RenderPage(TCanvas* Canvas, const TQRPages& Pages, int Index, int X, int Y) {
  TCanvasPaint p(Canvas);
  if (!p) return;
  p->translate(X, Y);
  RenderPage(p.get(), Pages, Index, Canvas->PixelsPerInch());
}
