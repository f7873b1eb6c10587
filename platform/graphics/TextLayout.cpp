/*
 * Measures and wraps text in reference units and draws it scaled to a device. The measuring
 * functions take their metrics from ReferenceQFont, so WrapText breaks lines by the same widths
 * that TextWidth returns and DrawReferenceText paints. RefToDevice and DeviceToRef carry lengths
 * between the two scales. Nothing but the constant table of faces is kept between calls.
 */
#include "platform/graphics/TextLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"

// Halves round away from zero. 100 units at 96 pixels per inch are 6.67 pixels and give 7.
int RefToDevice(double Units, int PixelsPerInch) {
  return int(std::lround(Units * PixelsPerInch / ReferenceResolution));
}

// A resolution of 0 or less gives 0 instead of a division by zero. 10 pixels at 96 per inch are
// 150 units.
double DeviceToRef(int Pixels, int PixelsPerInch) {
  return PixelsPerInch > 0 ? double(Pixels) * ReferenceResolution / PixelsPerInch : 0;
}

std::string FontFamilyFor(std::string_view FaceName) {
  // Faces of the original platform and their metric-compatible stand-ins.
  static const struct {
    const char* face;
    const char* family;
  } faces[] = {
      {"Arial", "Liberation Sans"},
      {"Helvetica", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},
      {"System", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      {"Times", "Liberation Serif"},
      {"MS Serif", "Liberation Serif"},
      {"Courier New", "Liberation Mono"},
      {"Courier", "Liberation Mono"},
  };
  for (const auto& f : faces)
    if (SameText(FaceName, f.face)) return f.family;
  // A face that the table lacks keeps its own name as the family.
  return std::string(FaceName);
}

double TextWidth(const TFont& Font, std::string_view Text) {
  return QFontMetricsF(ReferenceQFont(Font)).horizontalAdvance(ToQString(Text));
}

double TextHeight(const TFont& Font) {
  QFontMetricsF m(ReferenceQFont(Font));
  return m.ascent() + m.descent();
}

double TextAscent(const TFont& Font) {
  return QFontMetricsF(ReferenceQFont(Font)).ascent();
}

std::vector<std::string> WrapText(const TFont& Font, std::string_view Text, double Width) {
  const QFontMetricsF m(ReferenceQFont(Font));
  auto width = [&](std::string_view s) { return m.horizontalAdvance(ToQString(s)); };
  std::vector<std::string> lines;

  // Longest prefix of Word that fits, one character at least.
  auto fitting = [&](std::string_view word) {
    // Starting at one makes the cutting loop below shorten the word on each pass, so it ends even
    // where Width is narrower than a character.
    size_t n = 1;
    while (n < word.size() && width(word.substr(0, n + 1)) <= Width) ++n;
    return n;
  };
  // Blanks before a line's first word stay; blanks where a line breaks, and
  // at its end, go.
  auto wrapLine = [&](std::string_view line) {
    std::string current;
    bool has = false;  // current holds a word
    bool first = true;
    size_t i = 0;
    while (i < line.size()) {
      size_t wordAt = line.find_first_not_of(' ', i);
      if (wordAt == std::string_view::npos) break;
      size_t wordEnd = std::min(line.find(' ', wordAt), line.size());
      std::string_view blanks = line.substr(i, wordAt - i);
      // The first word takes in the blanks before it, so an indent is measured and kept with it.
      std::string_view word = line.substr(first ? 0 : wordAt, wordEnd - (first ? 0 : wordAt));
      i = wordEnd;
      std::string candidate = current;
      if (has) candidate.append(blanks);
      candidate.append(word);
      first = false;
      if (width(candidate) <= Width) {
        current = std::move(candidate);
        has = true;
        continue;
      }
      // With room for "aa bb" only, "aa bb cc" puts out "aa bb" here and "cc" opens the next line;
      // the blank between them was only in candidate.
      if (has) lines.push_back(current);
      while (!word.empty() && width(word) > Width) {
        size_t n = fitting(word);
        lines.emplace_back(word.substr(0, n));
        word.remove_prefix(n);
      }
      // What is left of a cut word opens the next line, and the words after it may still join it.
      current = std::string(word);
      has = !word.empty();
    }
    if (has || first) lines.push_back(current);  // an empty line stays one
  };

  size_t start = 0;
  while (start < Text.size()) {
    size_t br = Text.find_first_of("\r\n", start);
    if (br == std::string_view::npos) br = Text.size();
    wrapLine(Text.substr(start, br - start));
    // CR LF counts as one break, so "a\r\nb" gives two lines with no empty one between. A break at
    // the very end of the text adds no line.
    if (br < Text.size() && Text[br] == '\r' && br + 1 < Text.size() && Text[br + 1] == '\n') ++br;
    start = br + 1;
  }
  return lines;
}

void DrawReferenceText(QPainter* Painter, const TFont& Font, double X, double Y,
                       const QString& Text, int PixelsPerInch) {
  QFont f = ReferenceQFont(Font);
  double ascent = QFontMetricsF(f).ascent();
  double scale = double(PixelsPerInch) / ReferenceResolution;
  Painter->save();
  Painter->setFont(f);
  Painter->setPen(ToQColor(Font.Color()));
  // Moving before scaling keeps X and Y in Painter's own units. At 96 pixels per inch the scale is
  // 1/15.
  Painter->translate(X, Y);
  Painter->scale(scale, scale);
  Painter->drawText(QPointF(0, ascent), Text);
  Painter->restore();
}
