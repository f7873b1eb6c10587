// Text measured at the reference resolution: the same widths and line breaks
// on a screen and on a printer. (The application object comes from the
// environment in test_canvas.cpp.)

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/graphics/TextLayout.h"

namespace {

const std::string sentence = "The quick brown fox jumps over the lazy dog, twice a day.";

struct font : TFont {
  font(const std::string& name, int size, TFontStyles style = 0) {
    SetName(name);
    SetSize(Integer(size));
    SetStyle(style);
  }
};

// A white page of Inches at a resolution, with a canvas drawing on it.
struct Page {
  Page(int dpi, double wInches, double hInches)
      : image(int(wInches * dpi), int(hInches * dpi), QImage::Format_RGB32) {
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    painter = std::make_unique<QPainter>(&image);
    canvas.reset(CanvasOnPainter(painter.get()));
    canvas->Brush()->SetStyle(bsClear);
  }
  ~Page() {
    canvas.reset();
    painter->end();
  }
  // The right edge of the ink, in pixels from the left; -1 for none.
  int inkRight() const {
    for (int x = image.width() - 1; x >= 0; --x)
      for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 128) return x + 1;
    return -1;
  }
  QImage image;
  std::unique_ptr<QPainter> painter;
  struct Free {
    void operator()(TCanvas* c) const { c->Free(); }
  };
  std::unique_ptr<TCanvas, Free> canvas;
};

TEST(TextLayout, FaceNamesResolveToMetricCompatibleFamilies) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},       {"MS Sans Serif", "Liberation Sans"},
               {"System", "Liberation Sans"},      {"times new roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"}, {"Courier", "Liberation Mono"}};
  for (Case c : cases) {
    EXPECT_EQ(FontFamilyFor(c.face), c.family);
    EXPECT_EQ(QFontInfo(ReferenceQFont(font(c.face, 10))).family().toStdString(), c.family);
  }
  // Any other face is asked for by its own name, accents and all.
  EXPECT_EQ(ToQFont(font("Caf\xE9 Sans", 10)).family().toStdString(), "Caf\u00E9 Sans");
  // Arial's digits are 1139/2048 of the em: ten of them at 10 points (13
  // pixels at 96 per inch, 195 reference units) take 1084.5 units.
  EXPECT_NEAR(TextWidth(font("Arial", 10), "0123456789"), 10 * 1139.0 / 2048 * 195, 1.0);
  // Bold is wider, and sizes scale the width.
  EXPECT_GT(TextWidth(font("Arial", 10, FontStyleBit(fsBold)), sentence),
            TextWidth(font("Arial", 10), sentence));
  EXPECT_NEAR(TextWidth(font("Arial", 18), sentence), 2 * TextWidth(font("Arial", 9), sentence),
              1.0);
}

TEST(TextLayout, ScreenAndPrinterMeasureAndDrawTheSameWidth) {
  font f("Arial", 10);
  // Long enough for the toolkit's own metrics to drift by pixels between
  // resolutions.
  const std::string text = sentence + " " + sentence;
  const double ref = TextWidth(f, text);
  ASSERT_GT(ref, 0);
  std::vector<double> ink;
  for (int dpi : {96, 600, 1200}) {
    Page page(dpi, 8, 0.3);
    page.canvas->SetFont(&f);
    EXPECT_EQ(page.canvas->PixelsPerInch(), dpi);
    EXPECT_NEAR(page.canvas->TextWidth(text), ref * dpi / ReferenceResolution, 1) << dpi;
    EXPECT_NEAR(page.canvas->TextHeight(text), TextHeight(f) * dpi / ReferenceResolution, 1);
    page.canvas->TextOut(0, 0, text);
    EXPECT_EQ(page.canvas->PenPos(), Point(page.canvas->TextWidth(text), 0));
    ink.push_back(double(page.inkRight()) / dpi);
  }
  // The glyphs follow the measured layout: the ink ends at the same place,
  // within a pixel of the screen.
  for (double inches : ink) {
    EXPECT_NEAR(inches, ink[0], 1.0 / 96);
    EXPECT_NEAR(inches, ref / ReferenceResolution, 2.0 / 96);  // less the last glyph's bearing
  }
}

TEST(TextLayout, LinesBreakAtTheSameWordsOnEveryDevice) {
  font f("Times New Roman", 12);
  const std::string text = sentence + " " + sentence;
  const double width = 2 * ReferenceResolution;  // two inches
  std::vector<std::string> lines = WrapText(f, text, width);
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const std::string& l : lines) {
    EXPECT_LE(TextWidth(f, l), width);
    joined += (joined.empty() ? "" : " ") + l;
  }
  EXPECT_EQ(joined, text);  // only the blanks at the breaks go
  for (int dpi : {96, 600}) {
    EXPECT_EQ(WrapText(f, text, DeviceToRef(2 * dpi, dpi)), lines) << dpi;
    // Every line, drawn, fits the two inches at both resolutions.
    for (const std::string& l : lines) {
      Page page(dpi, 3, 0.5);
      page.canvas->SetFont(&f);
      page.canvas->TextOut(0, 0, l);
      EXPECT_LE(page.inkRight(), 2 * dpi + 1) << dpi << ": " << l;
    }
  }
}

TEST(TextLayout, WrapRules) {
  // Courier's characters are all as wide; the width holds ten of them.
  font f("Courier New", 10);
  const double ten = TextWidth(f, "xxxxxxxxxx");
  using L = std::vector<std::string>;
  struct Case {
    const char* text;
    L lines;
  } cases[] = {
      {"hello world again", {"hello", "world", "again"}},
      {"abcdefghijklmnopqrstuvwxy", {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"xxxxxxxxxx yyyyyyyyyyyyyyy", {"xxxxxxxxxx", "yyyyyyyyyy", "yyyyy"}},
      {"ab  cd", {"ab  cd"}},
      {"  indented words here", {"  indented", "words here"}},
      {"word      next", {"word", "next"}},
      {"one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"trailing   ", {"trailing"}},
      {"   ", {""}},
      {"end\n", {"end"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(f, c.text, ten), c.lines) << c.text;
  // A width narrower than a character still puts one on each line.
  EXPECT_EQ(WrapText(f, "ab c", 0), (L{"a", "b", "c"}));
  EXPECT_EQ(WrapText(f, "ab", -5), (L{"a", "b"}));
}

TEST(TextLayout, TextRectClipsAndFillsItsRectangle) {
  Page page(96, 1, 0.5);
  TCanvas* c = page.canvas.get();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clYellow);
  c->Font()->SetName("Arial");
  c->TextRect(Rect(10, 5, 30, 25), 0, 5, "WWWWWWWWWW");
  EXPECT_EQ(c->Pixels(10, 24), clYellow);  // filled, under no glyph
  EXPECT_EQ(c->Pixels(9, 10), clWhite);
  // Nothing of the text outside the rectangle.
  for (int x = 0; x < 96; ++x)
    for (int y = 0; y < 48; ++y)
      if (x < 10 || x >= 30 || y < 5 || y >= 25) {
        ASSERT_EQ(c->Pixels(x, y), clWhite) << x << "," << y;
      }
  bool ink = false;
  for (int x = 10; x < 30; ++x)
    for (int y = 5; y < 25; ++y) ink = ink || qGray(ToQColor(c->Pixels(x, y)).rgb()) < 100;
  EXPECT_TRUE(ink);
}

}  // namespace
