#include "platform/qrep/QRRender.h"

#include <cairo.h>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/printers/PdfDocument.h"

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

// A PDF document: device units are points.
class PdfOutput : public Output {
 public:
  explicit PdfOutput(TPdfDocument* Document) : doc_(Document), cr_(Document->Context()) {}
  // The context is saved only where a level changes more than the pen:
  // shapes and lines change what each of them sets again anyway.
  void save() override { saved_.push_back(false); }
  void restore() override {
    const bool real = saved_.back();
    saved_.pop_back();
    if (real) {
      cairo_restore(cr_);
      face_ = nullptr;
      colour_ = QColor();
    }
    if (multiply_) {
      cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
      multiply_ = false;
    }
  }
  void place(double X, double Y, double Scale) override {
    keep();
    cairo_translate(cr_, X, Y);
    cairo_scale(cr_, Scale, Scale);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
  }
  void clip(const QRectF& Box) override {
    keep();
    rect(Box);
    cairo_clip(cr_);
  }
  void fill(const QRectF& Box, const QColor& Colour) override {
    source(Colour);
    rect(Box);
    cairo_fill(cr_);
  }
  void glyphs(const QRawFont& Font, const QColor& Colour, QPointF At,
              std::span<const quint32> Glyphs, std::span<const QPointF> Positions) override;
  bool penMode(TPenMode Mode, QColor& Colour) override {
    bool multiply = false;
    if (!VectorPenMode(Mode, Colour, multiply)) return false;
    if (multiply) {
      cairo_set_operator(cr_, CAIRO_OPERATOR_MULTIPLY);
      multiply_ = true;
    }
    return true;
  }
  void fillShape(TQRItemKind Kind, const QRectF& Box, const QBrush& Brush) override;
  void strokeShape(TQRItemKind Kind, const QRectF& Box, const QPen& Pen) override {
    path(Kind, Box);
    stroke(Pen);
  }
  void line(const QLineF& Line, const QPen& Pen) override {
    cairo_move_to(cr_, Line.x1(), Line.y1());
    cairo_line_to(cr_, Line.x2(), Line.y2());
    stroke(Pen);
  }
  void picture(const QRectF& Box, const TBitmap& Bitmap) override;

 private:
  // Saves the context for the present level.
  void keep() {
    if (saved_.empty() || saved_.back()) return;
    cairo_save(cr_);
    saved_.back() = true;
  }
  void rect(const QRectF& Box) {
    cairo_rectangle(cr_, Box.x(), Box.y(), Box.width(), Box.height());
  }
  void path(TQRItemKind Kind, const QRectF& Box);
  void source(const QColor& Colour) {
    if (Colour == colour_) return;
    cairo_set_source_rgba(cr_, Colour.redF(), Colour.greenF(), Colour.blueF(), Colour.alphaF());
    colour_ = Colour;
  }
  void stroke(const QPen& Pen);
  // A length in points, in the present units.
  double fromPoints(double Points) const {
    double dx = Points, dy = 0;
    cairo_device_to_user_distance(cr_, &dx, &dy);
    return std::hypot(dx, dy);
  }

  TPdfDocument* doc_;
  cairo_t* cr_;
  // What the context holds now, while no restore has undone it.
  cairo_font_face_t* face_ = nullptr;
  double size_ = 0;
  QColor colour_;
  std::vector<cairo_glyph_t> run_;
  std::vector<bool> saved_;  // for each level: whether the context was saved
  bool multiply_ = false;
  // The face of the font drawn last.
  QRawFont raw_;
  cairo_font_face_t* rawFace_ = nullptr;
};

// The thinnest line: one dot at 300 dpi, in points.
constexpr double kThinnest = 72.0 / 300;

void PdfOutput::glyphs(const QRawFont& Font, const QColor& Colour, QPointF At,
                       std::span<const quint32> Glyphs, std::span<const QPointF> Positions) {
  if (!(Font == raw_)) {
    raw_ = Font;
    rawFace_ = doc_->FontFace(Font.familyName().toStdString(), Font.styleName().toStdString());
  }
  cairo_font_face_t* face = rawFace_;
  if (!face) return;
  if (face != face_ || Font.pixelSize() != size_) {
    cairo_set_font_face(cr_, face);
    cairo_set_font_size(cr_, Font.pixelSize());
    face_ = face;
    size_ = Font.pixelSize();
  }
  source(Colour);
  run_.resize(Glyphs.size());
  for (size_t i = 0; i < Glyphs.size(); ++i)
    run_[i] = {Glyphs[i], At.x() + Positions[i].x(), At.y() + Positions[i].y()};
  cairo_show_glyphs(cr_, run_.data(), int(run_.size()));
}

void PdfOutput::path(TQRItemKind Kind, const QRectF& Box) {
  if (Kind == TQRItemKind::Rectangle) {
    rect(Box);
    return;
  }
  cairo_save(cr_);
  cairo_translate(cr_, Box.center().x(), Box.center().y());
  cairo_scale(cr_, std::max(Box.width() / 2, 1e-6), std::max(Box.height() / 2, 1e-6));
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr_);
  cairo_restore(cr_);
}

void PdfOutput::stroke(const QPen& Pen) {
  const double thinnest = fromPoints(kThinnest);
  const double width = std::max(Pen.widthF(), thinnest);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
  // The toolkit's dashes, in pen widths.
  static const std::vector<double> dashes[] = {
      {}, {4, 2}, {1, 2}, {4, 2, 1, 2}, {4, 2, 1, 2, 1, 2}};
  const size_t style = Pen.style() >= Qt::DashLine && Pen.style() <= Qt::DashDotDotLine
                           ? size_t(Pen.style() - Qt::SolidLine)
                           : 0;
  std::vector<double> dash = dashes[style];
  for (double& d : dash) d *= width;
  cairo_set_dash(cr_, dash.data(), int(dash.size()), 0);
  source(Pen.color());
  cairo_stroke(cr_);
}

// A hatch is the toolkit's: a tile of eight dots at 300 dpi, lines one dot wide.
cairo_pattern_t* hatch(Qt::BrushStyle Style, const QColor& Colour) {
  cairo_rectangle_t cell{0, 0, 8, 8};
  cairo_surface_t* tile = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &cell);
  cairo_t* t = cairo_create(tile);
  cairo_set_source_rgba(t, Colour.redF(), Colour.greenF(), Colour.blueF(), Colour.alphaF());
  cairo_set_line_width(t, 1);
  const bool across = Style == Qt::HorPattern || Style == Qt::CrossPattern;
  const bool down = Style == Qt::VerPattern || Style == Qt::CrossPattern;
  const bool falling = Style == Qt::FDiagPattern || Style == Qt::DiagCrossPattern;
  const bool rising = Style == Qt::BDiagPattern || Style == Qt::DiagCrossPattern;
  if (across) cairo_rectangle(t, 0, 3.5, 8, 1);
  if (down) cairo_rectangle(t, 3.5, 0, 1, 8);
  cairo_fill(t);
  for (double k : {-8.0, 0.0, 8.0}) {
    if (falling) {
      cairo_move_to(t, k - 1, -1);
      cairo_line_to(t, k + 9, 9);
    }
    if (rising) {
      cairo_move_to(t, k - 1, 9);
      cairo_line_to(t, k + 9, -1);
    }
  }
  cairo_stroke(t);
  cairo_destroy(t);
  cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
  return p;
}

void PdfOutput::fillShape(TQRItemKind Kind, const QRectF& Box, const QBrush& Brush) {
  path(Kind, Box);
  if (Brush.style() == Qt::SolidPattern) {
    source(Brush.color());
  } else {
    cairo_pattern_t* p = hatch(Brush.style(), Brush.color());
    // The tile lies in device dots, whatever the scale.
    cairo_matrix_t toDots, m;
    cairo_get_matrix(cr_, &m);
    cairo_matrix_init_scale(&toDots, 300.0 / 72, 300.0 / 72);
    cairo_matrix_multiply(&m, &m, &toDots);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr_, p);
    cairo_pattern_destroy(p);
    colour_ = QColor();
  }
  cairo_fill(cr_);
}

void PdfOutput::picture(const QRectF& Box, const TBitmap& Bitmap) {
  cairo_surface_t* image = doc_->Image(Bitmap);
  if (!image) return;
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  cairo_save(cr_);
  cairo_translate(cr_, Box.x(), Box.y());
  cairo_scale(cr_, Box.width() / w, Box.height() / h);
  cairo_rectangle(cr_, 0, 0, w, h);
  cairo_clip(cr_);
  cairo_set_source_surface(cr_, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint(cr_);
  cairo_restore(cr_);
  colour_ = QColor();
}

// What the renderer learnt of each font of a page list; kept for a whole job.
using FontTable = std::vector<std::unique_ptr<FontCache>>;

// The pages of one sheet, drawn on one output.
class Renderer {
 public:
  Renderer(Output& Out, const TQRPages& Pages, FontTable& Fonts)
      : out_(Out), pages_(Pages), fonts_(Fonts) {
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
  bool pen(int Index, QPen& Pen, double& Width);

  Output& out_;
  const TQRPages& pages_;
  FontTable& fonts_;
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

// The pen of an outline or line, in the colour its mode gives on this
// output; false when it draws nothing.
bool Renderer::pen(int Index, QPen& Pen, double& Width) {
  const TQRPenStyle& ps = pages_.Pens(Index);
  Pen = qPen(ps);
  Width = ps.Width;
  QColor colour = Pen.color();
  if (Pen.style() == Qt::NoPen || !out_.penMode(ps.Mode, colour)) return false;
  Pen.setColor(colour);
  return true;
}

void Renderer::shape(const TQRItem& It) {
  const QRectF r(It.X, It.Y, It.Width, It.Height);
  out_.save();
  if (It.Shape.Brush >= 0) {
    const QBrush brush = qBrush(pages_.Brushes(It.Shape.Brush));
    if (brush.style() != Qt::NoBrush) out_.fillShape(It.Kind, r, brush);
  }
  QPen p;
  double width = 0;
  if (It.Shape.Pen >= 0 && pen(It.Shape.Pen, p, width)) {
    // The outline lies inside the box.
    const double half = width / 2.0;
    out_.strokeShape(It.Kind, r.adjusted(half, half, -half, -half), p);
  }
  out_.restore();
}

void Renderer::line(const TQRItem& It) {
  out_.save();
  QPen p;
  double width = 0;
  if (pen(It.Line.Pen, p, width))
    out_.line(QLineF(It.X, It.Y, It.X + It.Width, It.Y + It.Height), p);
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
  FontTable fonts;
  Renderer(out, Pages, fonts).page(Index, 0, 0, PixelsPerInch);
}

void RenderSheet(QPainter* Painter, const TQRPages& Pages, int Sheet, double PixelsPerInch) {
  PainterOutput out(Painter);
  FontTable fonts;
  Renderer(out, Pages, fonts).sheet(Sheet, PixelsPerInch);
}

void RenderPage(TCanvas* Canvas, const TQRPages& Pages, int Index, int X, int Y) {
  TCanvasPaint p(Canvas);
  if (!p) return;
  PainterOutput out(p.get());
  FontTable fonts;
  Renderer(out, Pages, fonts).page(Index, X, Y, Canvas->PixelsPerInch());
}

void RenderSheets(TPdfDocument* Document, const TQRPages& Pages,
                  const std::function<void()>& NewPage) {
  FontTable fonts;
  for (int sheet = 0; sheet < Pages.SheetCount(); ++sheet) {
    if (sheet > 0) NewPage();
    // A page starts with a context of its own, so the output is new too.
    PdfOutput out(Document);
    Renderer(out, Pages, fonts).sheet(sheet, 72);
  }
}
