#include "platform/qrep/QRRender.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <array>
#include <memory>
#include <vector>

#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"

namespace {

// A font as the renderer draws it. Texts are Windows-1252 bytes: the glyph
// and advance of each byte are looked up once, so a text that fits its box
// is neither measured nor shaped again, but drawn as a run of glyphs.
struct FontCache {
  FontCache(const QFont& Font, const QColor& Color);
  QFont font;
  QFontMetricsF metrics;
  QColor color;
  double ascent;
  QRawFont raw;
  std::array<quint32, 256> glyph{};  // 0: no glyph of its own
  std::array<double, 256> advance{};
  bool plain = false;  // neither underlined nor struck out: glyphs are all it draws

  // At least the text's width: its bytes' advances and what kerning could add.
  double widthBound(std::string_view s) const {
    double w = 0;
    for (unsigned char c : s) w += advance[c];
    return w * 1.02 + metrics.averageCharWidth();
  }
  // Whether every byte of s has its glyph in this font.
  bool direct(std::string_view s) const {
    if (!plain) return false;
    for (unsigned char c : s)
      if (glyph[c] == 0) return false;
    return true;
  }
  // The glyphs of s placed by their advances from the origin.
  QGlyphRun run(std::string_view s) const;
};

FontCache::FontCache(const QFont& Font, const QColor& Color)
    : font(Font), metrics(Font), color(Color), ascent(metrics.ascent()) {
  plain = !font.underline() && !font.strikeOut();
  raw = QRawFont::fromFont(font);
  std::string bytes;
  for (int c = 32; c < 256; ++c) bytes += char(c);
  const QString chars = ToQString(bytes);
  const QList<quint32> glyphs = raw.isValid() ? raw.glyphIndexesForString(chars) : QList<quint32>();
  for (qsizetype i = 0; i < chars.size(); ++i) {
    const size_t b = size_t(32 + i);
    advance[b] = metrics.horizontalAdvance(chars[i]);
    if (chars.size() == 224 && glyphs.size() == 224) glyph[b] = glyphs[i];
  }
}

QGlyphRun FontCache::run(std::string_view s) const {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(qsizetype(s.size()));
  positions.reserve(qsizetype(s.size()));
  double x = 0;
  for (unsigned char c : s) {
    glyphs.append(glyph[c]);
    positions.append(QPointF(x, 0));
    x += advance[c];
  }
  QGlyphRun r;
  r.setRawFont(raw);
  r.setGlyphIndexes(glyphs);
  r.setPositions(positions);
  return r;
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
    if (!f)
      f.reset(new FontCache(ReferenceQFont(Pages.Fonts(i)), ToQColor(Pages.Fonts(i).Color())));
    return *f;
  };

  for (const TQRItem& it : page->Items()) {
    switch (it.Kind) {
      case TQRItemKind::Text: {
        FontCache& f = fontOf(it.Text.Font);
        if (currentFont != it.Text.Font) {
          p->setFont(f.font);
          p->setPen(f.color);
          p->setBrush(Qt::NoBrush);
          p->setCompositionMode(QPainter::CompositionMode_SourceOver);
          currentFont = it.Text.Font;
        }
        const std::string_view text = page->Text(it);
        const QPointF at(it.X + it.Text.Offset, it.Y + f.ascent);
        bool clip = false;
        if (it.Clip) {
          // Measured exactly only when its bound does not show that it fits;
          // a right-aligned text may pass its box by the half unit its
          // offset was rounded by, which no device shows.
          const double room = it.Width - it.Text.Offset + 0.5;
          clip = it.Text.Offset < 0 || f.metrics.height() > it.Height ||
                 (f.widthBound(text) > room && f.metrics.horizontalAdvance(ToQString(text)) > room);
        }
        if (clip) {
          p->save();
          p->setClipRect(QRectF(it.X, it.Y, it.Width, it.Height), Qt::IntersectClip);
        }
        if (f.direct(text))
          p->drawGlyphRun(at, f.run(text));
        else
          p->drawText(at, ToQString(text));
        if (clip) p->restore();
        break;
      }
      case TQRItemKind::Rectangle:
      case TQRItemKind::Ellipse: {
        currentFont = -1;
        QRectF r(it.X, it.Y, it.Width, it.Height);
        p->save();
        if (it.Shape.Brush >= 0) {
          p->setPen(Qt::NoPen);
          p->setBrush(qBrush(Pages.Brushes(it.Shape.Brush)));
          if (it.Kind == TQRItemKind::Rectangle)
            p->drawRect(r);
          else
            p->drawEllipse(r);
        }
        if (it.Shape.Pen >= 0) {
          const TQRPenStyle& ps = Pages.Pens(it.Shape.Pen);
          p->setCompositionMode(QPainter::CompositionMode_SourceOver);
          QPen pen = qPen(ps);
          QColor colour = pen.color();
          if (UsePenMode(p, ps.Mode, colour)) {
            pen.setColor(colour);
            // The outline lies inside the box.
            double half = ps.Width / 2.0;
            QRectF in = r.adjusted(half, half, -half, -half);
            p->setPen(pen);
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
        const TQRPenStyle& ps = Pages.Pens(it.Line.Pen);
        p->save();
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen pen = qPen(ps);
        QColor colour = pen.color();
        if (UsePenMode(p, ps.Mode, colour)) {
          pen.setColor(colour);
          p->setPen(pen);
          p->drawLine(QLineF(it.X, it.Y, it.X + it.Width, it.Y + it.Height));
        }
        p->restore();
        break;
      }
      case TQRItemKind::Picture: {
        const QImage& img = BitmapQImage(Pages.PictureAt(it.Picture.Index));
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
