#include "platform/qrep/QRRender.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <memory>
#include <span>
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
  bool underline, strikeOut;

  // At least the text's width: its bytes' advances and what kerning could add.
  double widthBound(std::string_view s) const {
    double w = 0;
    for (unsigned char c : s) w += advance[c];
    return w * 1.02 + metrics.averageCharWidth();
  }
  // Whether every byte of s has its glyph in this font.
  bool direct(std::string_view s) const {
    for (unsigned char c : s)
      if (glyph[c] == 0) return false;
    return true;
  }
};

FontCache::FontCache(const QFont& Font, const QColor& Color)
    : font(Font), metrics(Font), color(Color), ascent(metrics.ascent()) {
  underline = font.underline();
  strikeOut = font.strikeOut();
  // The lines are drawn apart, so the glyphs come from the plain face.
  font.setUnderline(false);
  font.setStrikeOut(false);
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

// What the renderer asks of a device, in stored units once a page is
// placed. The renderer has made every choice before it asks.
class Output {
 public:
  virtual ~Output() = default;
  virtual void save() = 0;
  virtual void restore() = 0;
  // Moves the origin by (X, Y) device units and makes a stored unit Scale of them.
  virtual void place(double X, double Y, double Scale) = 0;
  virtual void clip(const QRectF& Box) = 0;
  virtual void fill(const QRectF& Box, const QColor& Colour) = 0;
  // Glyphs of Font at positions from At, At being on the baseline.
  virtual void glyphs(const QRawFont& Font, const QColor& Colour, QPointF At,
                      std::span<const quint32> Glyphs, std::span<const QPointF> Positions) = 0;
  // The pen mode for what is drawn until restore; false when nothing is drawn.
  virtual bool penMode(TPenMode Mode, QColor& Colour) = 0;
  virtual void fillShape(TQRItemKind Kind, const QRectF& Box, const QBrush& Brush) = 0;
  virtual void strokeShape(TQRItemKind Kind, const QRectF& Box, const QPen& Pen) = 0;
  virtual void line(const QLineF& Line, const QPen& Pen) = 0;
  virtual void picture(const QRectF& Box, const TBitmap& Bitmap) = 0;
};

// The preview, a canvas or any other painter.
class PainterOutput : public Output {
 public:
  explicit PainterOutput(QPainter* Painter) : p_(Painter) {}
  void save() override { p_->save(); }
  void restore() override {
    p_->restore();
    colour_ = QColor();
  }
  void place(double X, double Y, double Scale) override {
    p_->translate(X, Y);
    p_->scale(Scale, Scale);
    p_->setRenderHint(QPainter::Antialiasing, true);
    p_->setRenderHint(QPainter::TextAntialiasing, true);
    p_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p_->setBrush(Qt::NoBrush);
    p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  }
  void clip(const QRectF& Box) override { p_->setClipRect(Box, Qt::IntersectClip); }
  void fill(const QRectF& Box, const QColor& Colour) override { p_->fillRect(Box, Colour); }
  void glyphs(const QRawFont& Font, const QColor& Colour, QPointF At,
              std::span<const quint32> Glyphs, std::span<const QPointF> Positions) override {
    if (Colour != colour_) {
      p_->setPen(Colour);
      colour_ = Colour;
    }
    QGlyphRun run;
    run.setRawFont(Font);
    run.setGlyphIndexes(QList<quint32>(Glyphs.begin(), Glyphs.end()));
    run.setPositions(QList<QPointF>(Positions.begin(), Positions.end()));
    p_->drawGlyphRun(At, run);
  }
  bool penMode(TPenMode Mode, QColor& Colour) override { return UsePenMode(p_, Mode, Colour); }
  void fillShape(TQRItemKind Kind, const QRectF& Box, const QBrush& Brush) override {
    p_->setPen(Qt::NoPen);
    p_->setBrush(Brush);
    draw(Kind, Box);
  }
  void strokeShape(TQRItemKind Kind, const QRectF& Box, const QPen& Pen) override {
    p_->setPen(Pen);
    p_->setBrush(Qt::NoBrush);
    draw(Kind, Box);
  }
  void line(const QLineF& Line, const QPen& Pen) override {
    p_->setPen(Pen);
    p_->drawLine(Line);
  }
  void picture(const QRectF& Box, const TBitmap& Bitmap) override {
    const QImage& img = BitmapQImage(Bitmap);
    if (!img.isNull()) p_->drawImage(Box, img);
  }

 private:
  void draw(TQRItemKind Kind, const QRectF& Box) {
    if (Kind == TQRItemKind::Rectangle)
      p_->drawRect(Box);
    else
      p_->drawEllipse(Box);
  }
  QPainter* p_;
  QColor colour_;  // the pen's, while no restore has undone it
};

// The pages of one sheet, drawn on one output.
class Renderer {
 public:
  Renderer(Output& Out, const TQRPages& Pages) : out_(Out), pages_(Pages) {
    fonts_.resize(size_t(Pages.FontCount()));
  }
  void sheet(int Sheet, double PixelsPerInch);
  void page(int Index, double X, double Y, double PixelsPerInch);

 private:
  FontCache& font(int Index);
  void text(const TQRPage& Page, const TQRItem& It);
  double shaped(const FontCache& F, QPointF At, std::string_view Text);
  void shape(const TQRItem& It);
  void line(const TQRItem& It);

  Output& out_;
  const TQRPages& pages_;
  std::vector<std::unique_ptr<FontCache>> fonts_;
  std::vector<quint32> glyphs_;
  std::vector<QPointF> positions_;
};

FontCache& Renderer::font(int Index) {
  auto& f = fonts_[size_t(Index)];
  if (!f)
    f.reset(
        new FontCache(ReferenceQFont(pages_.Fonts(Index)), ToQColor(pages_.Fonts(Index).Color())));
  return *f;
}

void Renderer::page(int Index, double X, double Y, double PixelsPerInch) {
  const TQRPage* page = pages_.Pages(Index);
  out_.save();
  out_.place(X, Y, PixelsPerInch / QRUnitsPerInch);
  out_.fill(QRectF(0, 0, page->Width(), page->Height()), Qt::white);
  for (const TQRItem& it : page->Items()) {
    switch (it.Kind) {
      case TQRItemKind::Text:
        text(*page, it);
        break;
      case TQRItemKind::Rectangle:
      case TQRItemKind::Ellipse:
        shape(it);
        break;
      case TQRItemKind::Line:
        line(it);
        break;
      case TQRItemKind::Picture:
        out_.picture(QRectF(it.X, it.Y, it.Width, it.Height), pages_.PictureAt(it.Picture.Index));
        break;
    }
  }
  out_.restore();
}

void Renderer::text(const TQRPage& Page, const TQRItem& It) {
  const FontCache& f = font(It.Text.Font);
  const std::string_view text = Page.Text(It);
  const QPointF at(It.X + It.Text.Offset, It.Y + f.ascent);
  bool clip = false;
  if (It.Clip) {
    // Measured exactly only when its bound does not show that it fits;
    // a right-aligned text may pass its box by the half unit its
    // offset was rounded by, which no device shows.
    const double room = It.Width - It.Text.Offset + 0.5;
    clip = It.Text.Offset < 0 || f.metrics.height() > It.Height ||
           (f.widthBound(text) > room && f.metrics.horizontalAdvance(ToQString(text)) > room);
  }
  if (clip) {
    out_.save();
    out_.clip(QRectF(It.X, It.Y, It.Width, It.Height));
  }
  double width = 0;
  if (f.direct(text)) {
    glyphs_.clear();
    positions_.clear();
    for (unsigned char c : text) {
      glyphs_.push_back(f.glyph[c]);
      positions_.emplace_back(width, 0);
      width += f.advance[c];
    }
    out_.glyphs(f.raw, f.color, at, glyphs_, positions_);
  } else {
    width = shaped(f, at, text);
  }
  // The font's own lines, as wide as the text.
  const double thick = f.metrics.lineWidth();
  if (f.underline)
    out_.fill(QRectF(at.x(), at.y() + f.metrics.underlinePos() - thick / 2, width, thick), f.color);
  if (f.strikeOut)
    out_.fill(QRectF(at.x(), at.y() - f.metrics.strikeOutPos() - thick / 2, width, thick), f.color);
  if (clip) out_.restore();
}

// A text with bytes the font has no glyph for: shaped as the toolkit shapes
// it, with other fonts standing in. Gives its width.
double Renderer::shaped(const FontCache& F, QPointF At, std::string_view Text) {
  QTextLayout layout(ToQString(Text), F.font);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return 0;
  const QPointF origin(At.x(), At.y() - line.ascent());
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> g = run.glyphIndexes();
    const QList<QPointF> pos = run.positions();
    out_.glyphs(run.rawFont(), F.color, origin, g, pos);
  }
  return line.naturalTextWidth();
}

void Renderer::shape(const TQRItem& It) {
  const QRectF r(It.X, It.Y, It.Width, It.Height);
  out_.save();
  if (It.Shape.Brush >= 0) out_.fillShape(It.Kind, r, qBrush(pages_.Brushes(It.Shape.Brush)));
  if (It.Shape.Pen >= 0) {
    const TQRPenStyle& ps = pages_.Pens(It.Shape.Pen);
    QPen pen = qPen(ps);
    QColor colour = pen.color();
    if (out_.penMode(ps.Mode, colour)) {
      pen.setColor(colour);
      // The outline lies inside the box.
      const double half = ps.Width / 2.0;
      out_.strokeShape(It.Kind, r.adjusted(half, half, -half, -half), pen);
    }
  }
  out_.restore();
}

void Renderer::line(const TQRItem& It) {
  const TQRPenStyle& ps = pages_.Pens(It.Line.Pen);
  out_.save();
  QPen pen = qPen(ps);
  QColor colour = pen.color();
  if (out_.penMode(ps.Mode, colour)) {
    pen.setColor(colour);
    out_.line(QLineF(It.X, It.Y, It.X + It.Width, It.Y + It.Height), pen);
  }
  out_.restore();
}

void Renderer::sheet(int Sheet, double PixelsPerInch) {
  const int n = pages_.PagesPerSheet();
  std::vector<int> pages = pages_.PagesOfSheet(Sheet);
  if (pages.empty()) return;
  // The sheet's size is read before its pages are: a page read back from the
  // page file lasts only for so many others.
  const TQRPage* first = pages_.Pages(pages.front());
  const double scale = PixelsPerInch / QRUnitsPerInch;
  const double sheetW = first->Width() * scale, sheetH = first->Height() * scale;
  const double cellW = sheetW / n, cellH = sheetH / n;
  out_.save();
  out_.place(0, 0, 1);
  out_.fill(QRectF(0, 0, sheetW, sheetH), Qt::white);
  out_.restore();
  for (size_t k = 0; k < pages.size(); ++k)
    page(pages[k], double(k % size_t(n)) * cellW, double(k / size_t(n)) * cellH, PixelsPerInch / n);
}

}  // namespace

void RenderPage(QPainter* Painter, const TQRPages& Pages, int Index, double PixelsPerInch) {
  PainterOutput out(Painter);
  Renderer(out, Pages).page(Index, 0, 0, PixelsPerInch);
}

void RenderSheet(QPainter* Painter, const TQRPages& Pages, int Sheet, double PixelsPerInch) {
  PainterOutput out(Painter);
  Renderer(out, Pages).sheet(Sheet, PixelsPerInch);
}

void RenderPage(TCanvas* Canvas, const TQRPages& Pages, int Index, int X, int Y) {
  TCanvasPaint p(Canvas);
  if (!p) return;
  PainterOutput out(p.get());
  Renderer(out, Pages).page(Index, X, Y, Canvas->PixelsPerInch());
}
