#include "platform/graphics/QtBridge.h"

#include <QFontMetricsF>

#include "platform/graphics/TextLayout.h"
#include "platform/rtl/QtText.h"

QColor ToQColor(TColor Color) {
  TColor c = ColorToRGB(Color);
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQColor(const QColor& Color) {
  return TColor(Color.red() | (Color.green() << 8) | (Color.blue() << 16));
}

namespace {
// A Qt font of the face, style and pitch, without its size.
QFont faceOf(const TFont& Font) {
  QFont f(ToQString(FontFamilyFor(Font.Name())));
  TFontStyles s = Font.Style();
  f.setBold(s & FontStyleBit(fsBold));
  f.setItalic(s & FontStyleBit(fsItalic));
  f.setUnderline(s & FontStyleBit(fsUnderline));
  f.setStrikeOut(s & FontStyleBit(fsStrikeOut));
  if (Font.Pitch() == fpFixed) {
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
  } else if (Font.Pitch() == fpVariable) {
    f.setFixedPitch(false);
  }
  return f;
}

// The em size in reference units. A negative height is the character height
// (the em) in pixels at 96 per inch; a positive one the cell height, ascent
// plus descent; 0 is the default height.
int referenceEm(const TFont& Font, const QFont& face) {
  constexpr int perPixel = ReferenceResolution / TFont::PixelsPerInch;
  int h = Font.Height();
  if (h == 0) h = TFont().Height();
  if (h < 0) return -h * perPixel;
  QFont probe = face;
  probe.setPixelSize(1000);
  QFontMetricsF m(probe);
  double cell = m.ascent() + m.descent();
  int em = cell > 0 ? int(h * perPixel * 1000 / cell + 0.5) : h * perPixel;
  return em > 0 ? em : 1;
}
}  // namespace

QFont ToQFont(const TFont& Font) {
  QFont f = faceOf(Font);
  f.setPointSizeF(referenceEm(Font, f) * 72.0 / ReferenceResolution);
  return f;
}

QFont ReferenceQFont(const TFont& Font) {
  QFont f = faceOf(Font);
  f.setPixelSize(referenceEm(Font, f));
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

QPen ToQPen(const TPen& Pen) {
  if (Pen.Style() == psClear) return QPen(Qt::NoPen);
  static constexpr Qt::PenStyle styles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                            Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                            Qt::SolidLine};
  QPen p(ToQColor(Pen.Color()));
  p.setWidth(Pen.Width());
  // Wide pens draw solid, as the window system draws them.
  p.setStyle(Pen.Width() > 1 ? Qt::SolidLine : styles[Pen.Style()]);
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  return p;
}

QBrush ToQBrush(const TBrush& Brush) {
  static constexpr Qt::BrushStyle styles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return QBrush(ToQColor(Brush.Color()), styles[Brush.Style()]);
}
