// What the painted controls look like: pixels of a shown window.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/WidgetSet.h"

namespace {

// A panel without a parent that serves as the window under test. Showing() answers with Visible()
// alone, so it counts as shown without a parent window to ask. With no bevel and a plain white
// ground, a pixel that no control painted is white up to the edge.
class TTopWindow : public TPanel {
 public:
  TTopWindow() : TPanel(nullptr) {
    SetBevelOuter(bvNone);
    SetColor(clWhite);
  }
  bool Showing() const override { return Visible(); }
};

// ColorToRGB turns system colours such as clBtnFace into real values first. A TColor keeps red in
// its lowest byte and blue in the third, so 0x00FFFF gives red 255, green 255, blue 0, which is
// yellow.
QColor rgb(TColor c) {
  TColor v = ColorToRGB(c);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Gives a test its own 300 x 200 window. The window is the owner of what add() makes, so controls
// that a test does not free itself go when top is freed. It sits at (0, 0), so a child's bounds
// are also its pixel positions in the grabbed image.
struct Painted : ::testing::Test {
  TTopWindow* top = new TTopWindow;
  Painted() { top->SetBounds(0, 0, 300, 200); }
  ~Painted() override { top->Free(); }

  // Setting the parent last means the control joins the window with its final bounds.
  template <class C>
  C* add(int left, int top_, int width, int height) {
    auto* c = new C(top);
    c->SetBounds(Integer(left), Integer(top_), Integer(width), Integer(height));
    c->SetParent(top);
    return c;
  }
  // Renders the window as it is now and returns a snapshot. Later changes to the controls do not
  // reach an image already taken, so a test has to grab again after altering something.
  QImage grab() {
    top->UpdateShowing();
    return widgetset::QtWidget(top)->grab().toImage();
  }
  // How many pixels of a rectangle have a colour.
  static int count(const QImage& img, const TRect& r, const QColor& c) {
    // Right and Bottom are exclusive, so an 8 x 8 rectangle covers 64 pixels. The comparison is
    // exact and adds 1 for a match, which suits flat fills but not smoothed text.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += img.pixelColor(x, y) == c;
    return n;
  }
  // How many are close to it: text is drawn smoothed.
  static int near(const QImage& img, const TRect& r, const QColor& c) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        QColor p = img.pixelColor(x, y);
        // The three channel differences are summed and must stay below 120. Against pure red,
        // (255, 80, 30) differs by 110 and counts, while the pink (255, 128, 128), halfway to
        // white, differs by 256 and does not.
        n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                 std::abs(p.blue() - c.blue()) <
             120;
      }
    return n;
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Labels

TEST_F(Painted, LabelCaptionIsDrawnInItsFontColourOnItsOwnColourOrTheParents) {
  auto* opaque = add<TLabel>(10, 10, 10, 10);
  opaque->SetColor(clYellow);
  opaque->Font()->SetColor(clRed);
  opaque->SetCaption("WWW");
  auto* clear = add<TLabel>(10, 60, 10, 10);
  clear->SetColor(clYellow);
  // The label still has yellow as its own colour, so finding no yellow pixel below proves that the
  // transparent flag suppresses the fill.
  clear->SetTransparent(true);
  clear->Font()->SetColor(clBlue);
  clear->SetCaption("WWW");
  auto* disabled = add<TLabel>(10, 110, 10, 10);
  disabled->Font()->SetColor(clRed);
  disabled->SetCaption("WWW");
  disabled->SetEnabled(false);
  QImage img = grab();
  // The rectangles are read only now because the captions have resized the labels from the 10 x 10
  // they were created with. Bounds takes a width and height, unlike Rect, which takes the right
  // and bottom edges.
  TRect a = Bounds(opaque->Left(), opaque->Top(), opaque->Width(), opaque->Height());
  TRect b = Bounds(clear->Left(), clear->Top(), clear->Width(), clear->Height());
  TRect c = Bounds(disabled->Left(), disabled->Top(), disabled->Width(), disabled->Height());
  EXPECT_GT(near(img, a, QColor(Qt::red)), 10);
  EXPECT_GT(count(img, a, QColor(Qt::yellow)), 10);
  EXPECT_GT(near(img, b, QColor(Qt::blue)), 10);
  EXPECT_EQ(count(img, b, QColor(Qt::yellow)), 0);  // the parent's white shows through
  EXPECT_EQ(near(img, c, QColor(Qt::red)), 0);      // greyed
  EXPECT_GT(near(img, c, rgb(clGrayText)), 10);
}

TEST(Label, AutoSizeTakesTheCaptionsSizeExceptWhenLoaded) {
  // A separate canvas with the same font supplies the expected sizes, so no pixel numbers depend
  // on the fonts installed. Its font is a copy and has to be changed along with the label's.
  TCanvas measure;
  TLabel l(nullptr);
  l.Font()->SetName("Arial");
  l.Font()->SetSize(10);
  measure.Font()->Assign(l.Font());
  l.SetCaption("Report title");
  EXPECT_EQ(l.Width(), measure.TextWidth("Report title"));
  EXPECT_EQ(l.Height(), measure.TextHeight("W"));
  l.Font()->SetSize(20);
  measure.Font()->SetSize(20);
  EXPECT_EQ(l.Width(), measure.TextWidth("Report title"));
  // "&" marks the accelerator and takes no room.
  l.SetCaption("&Report title");
  EXPECT_EQ(l.Width(), measure.TextWidth("Report title"));
  l.SetShowAccelChar(false);
  EXPECT_EQ(l.Width(), measure.TextWidth("&Report title"));
  // Right-justified labels keep their right edge.
  l.SetBounds(100, 0, 50, 20);
  // The right edge stands at 100 + 50 = 150. When the caption changes the width, Left has to move
  // by the difference to keep it there.
  l.SetAlignment(taRightJustify);
  l.SetCaption("ab");
  EXPECT_EQ(l.Left() + l.Width(), 150);
  // Off: the caption changes nothing.
  l.SetAutoSize(false);
  l.SetBounds(0, 0, 300, 40);
  l.SetCaption("x");
  EXPECT_EQ(l.Width(), 300);

  // The sizes a stream holds win over the caption's.
  TLabel stored(nullptr);
  TMemoryStream text, bin;
  // Caption comes after Width and Height, so the sizes are already set when it is read. A label
  // that fitted itself to the caption during loading would lose the 300 x 40.
  const std::string form =
      "object TLabel\r\n  Width = 300\r\n  Height = 40\r\n  Caption = 'short'\r\nend\r\n";
  text.WriteBuffer(form.data(), int64_t(form.size()));
  text.SetPosition(0);
  // The reader takes the binary form, so the text is converted first. Both streams are rewound
  // after being written, as reading would otherwise start at their end.
  ComponentTextToStream(&text, &bin);
  bin.SetPosition(0);
  ReadComponentStream(&bin, &stored);
  EXPECT_EQ(stored.Width(), 300);
  EXPECT_EQ(stored.Height(), 40);
  stored.Font()->Assign(stored.Font());  // the same font again, as a parent hands it down
  EXPECT_EQ(stored.Width(), 300);
  // Once loading is over, a new caption sizes the label again.
  stored.SetCaption("longer");
  measure.Font()->Assign(stored.Font());
  EXPECT_EQ(stored.Width(), measure.TextWidth("longer"));
}

TEST(Label, WordWrapKeepsTheWidthAndGrowsByLines) {
  TCanvas measure;
  TLabel l(nullptr);
  measure.Font()->Assign(l.Font());
  l.SetWordWrap(true);
  // The width fits "one two" with 2 pixels to spare, and wrapping must leave it alone. The height
  // of 10 is too small on purpose, so that it has to grow to three lines.
  l.SetBounds(0, 0, measure.TextWidth("one two") + 2, 10);
  l.SetCaption("one two three four");  // "one two", "three", "four"
  EXPECT_EQ(l.Width(), measure.TextWidth("one two") + 2);
  EXPECT_EQ(l.Height(), 3 * measure.TextHeight("W"));
}

// ---------------------------------------------------------------------------
// Shapes, images, bevels, panels

TEST_F(Painted, ShapesFillTheirFigureOnly) {
  // corner tells whether the pixel just inside the top left of the bounds belongs to the filled
  // figure.
  struct Case {
    TShapeType shape;
    bool corner, middle;
  };
  const Case cases[] = {
      {stRectangle, true, true}, {stEllipse, false, true},   {stCircle, false, true},
      {stSquare, false, true},   {stRoundRect, false, true},
  };
  for (const Case& c : cases) {
    auto* s = add<TShape>(10, 10, 60, 40);
    s->SetShape(c.shape);
    s->Brush()->SetColor(clBlue);
    s->Pen()->SetColor(clRed);
    QImage img = grab();
    // The shape covers x 10 to 69 and y 10 to 49. (11, 11) lies one pixel inside the outline of a
    // rectangle but outside the curved figures. The square is only 40 wide and centred, so it
    // starts at x = 20 and misses that pixel too.
    EXPECT_EQ(img.pixelColor(11, 11) == QColor(Qt::blue), c.corner) << int(c.shape);
    EXPECT_EQ(img.pixelColor(40, 30), QColor(Qt::blue)) << int(c.shape);
    EXPECT_EQ(img.pixelColor(40, 10), QColor(Qt::red)) << int(c.shape);  // the outline
    // The next shape takes the same place, so this one must go first or it would still be painted
    // there.
    s->Free();
  }
}

TEST_F(Painted, AShapeInMaskModeAndsItsColoursWithTheGround) {
  top->SetColor(clYellow);
  auto* s = add<TShape>(10, 10, 40, 40);
  s->Brush()->SetColor(clAqua);
  s->Pen()->SetMode(pmMask);
  QImage img = grab();
  // Channel by channel, (255, 255, 0) AND (0, 255, 255) leaves (0, 255, 0). A plain copy would
  // show aqua instead.
  EXPECT_EQ(img.pixelColor(30, 30), QColor(Qt::green));  // yellow AND aqua
}

TEST_F(Painted, ImagesDrawTheirPictureAtTheCornerCentredOrStretched) {
  TBitmap red;
  red.SetSize(10, 10);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect(Rect(0, 0, 10, 10));
  struct Case {
    bool center, stretch;
    bool atCorner, atMiddle;
  };
  const Case cases[] = {
      {false, false, true, false}, {true, false, false, true}, {false, true, true, true}};
  for (const Case& c : cases) {
    auto* i = add<TImage>(100, 100, 40, 40);
    i->Picture()->SetGraphic(&red);
    i->SetCenter(c.center);
    i->SetStretch(c.stretch);
    QImage img = grab();
    // The 10 x 10 picture covers 100 to 109 when placed at the corner and 115 to 124 when centred
    // in 40 pixels, so each of the two probes hits just one of these placements. Stretched, it
    // covers both.
    EXPECT_EQ(img.pixelColor(102, 102) == QColor(Qt::red), c.atCorner) << c.center << c.stretch;
    EXPECT_EQ(img.pixelColor(120, 120) == QColor(Qt::red), c.atMiddle) << c.center << c.stretch;
    i->Free();
  }
}

TEST_F(Painted, BevelsDrawEtchedLinesAndBoxes) {
  const QColor hi = rgb(clBtnHighlight), sh = rgb(clBtnShadow);
  struct Case {
    TBevelShape shape;
    TBevelStyle style;
    // Two probes per case, on the two lines of an etched pair or on opposite sides of a box. The
    // bevel spans x 100 to 139 and y 100 to 119, so a bottom line lies in rows 118 and 119 and a
    // right line in columns 138 and 139.
    TPoint at1;
    QColor c1;
    TPoint at2;
    QColor c2;
  };
  // In a 40 x 20 bevel at (100, 100).
  const Case cases[] = {
      {TBevelShape::bsTopLine, TBevelStyle::bsLowered, {120, 100}, sh, {120, 101}, hi},
      {TBevelShape::bsTopLine, TBevelStyle::bsRaised, {120, 100}, hi, {120, 101}, sh},
      {TBevelShape::bsBottomLine, TBevelStyle::bsLowered, {120, 118}, sh, {120, 119}, hi},
      {TBevelShape::bsLeftLine, TBevelStyle::bsLowered, {100, 110}, sh, {101, 110}, hi},
      {TBevelShape::bsRightLine, TBevelStyle::bsRaised, {138, 110}, hi, {139, 110}, sh},
      {TBevelShape::bsBox, TBevelStyle::bsLowered, {100, 110}, sh, {139, 110}, hi},
      {TBevelShape::bsFrame, TBevelStyle::bsLowered, {100, 110}, sh, {101, 110}, hi},
  };
  for (const Case& c : cases) {
    auto* b = add<TBevel>(100, 100, 40, 20);
    b->SetShape(c.shape);
    b->SetStyle(c.style);
    QImage img = grab();
    EXPECT_EQ(img.pixelColor(c.at1.X, c.at1.Y), c.c1) << int(c.shape) << int(c.style);
    EXPECT_EQ(img.pixelColor(c.at2.X, c.at2.Y), c.c2) << int(c.shape) << int(c.style);
    EXPECT_EQ(img.pixelColor(120, 110), QColor(Qt::white));  // the inside is not filled
    b->Free();
  }
}

TEST_F(Painted, PanelsPaintTheirBevelsOutsideInAndTheirCaption) {
  const QColor hi = rgb(clBtnHighlight), sh = rgb(clBtnShadow), face = rgb(clBtnFace);
  struct Case {
    TPanelBevel outer, inner;
    Integer bevelWidth, borderWidth;
    // Colours along the left edge, from x = 0 inwards.
    std::vector<QColor> left;
  };
  // The outer bevel comes first, then the border, then the inner bevel. In the last case x = 0 is
  // the highlight, 1 and 2 are the border in the face colour, 3 is the shadow and 4 is the face
  // again.
  const Case cases[] = {
      {bvRaised, bvNone, 1, 0, {hi, face}},
      {bvLowered, bvNone, 1, 0, {sh, face}},
      {bvNone, bvRaised, 1, 0, {hi, face}},
      {bvRaised, bvLowered, 2, 0, {hi, hi, sh, sh, face}},
      {bvRaised, bvLowered, 1, 2, {hi, face, face, sh, face}},
  };
  for (const Case& c : cases) {
    auto* p = add<TPanel>(20, 20, 100, 50);
    p->SetBevelOuter(c.outer);
    p->SetBevelInner(c.inner);
    p->SetBevelWidth(c.bevelWidth);
    p->SetBorderWidth(c.borderWidth);
    QImage img = grab();
    for (size_t x = 0; x < c.left.size(); ++x)
      EXPECT_EQ(img.pixelColor(20 + int(x), 45), c.left[x]) << int(c.outer) << int(c.inner) << x;
    p->Free();
  }
  // The caption sits in the middle, placed by Alignment.
  auto* p = add<TPanel>(20, 20, 200, 40);
  p->Font()->SetColor(clRed);
  p->SetCaption("Band");
  QImage centred = grab();
  // The panel spans x 20 to 219 with its middle at 120, so a centred caption leaves the left strip
  // free of red and fills the area around 120.
  EXPECT_EQ(near(centred, Rect(21, 21, 60, 59), QColor(Qt::red)), 0);
  EXPECT_GT(near(centred, Rect(100, 21, 140, 59), QColor(Qt::red)), 10);
  p->SetAlignment(taLeftJustify);
  QImage left = grab();
  EXPECT_GT(near(left, Rect(21, 21, 60, 59), QColor(Qt::red)), 10);
}

TEST_F(Painted, AGroupBoxShowsItsWindowlessChildren) {
  auto* g = add<TGroupBox>(10, 10, 150, 100);
  g->SetCaption("Border");
  // The window owns the shape but the group box is its parent, so its bounds count from the group
  // box's corner.
  auto* s = new TShape(top);
  s->SetBounds(20, 30, 20, 20);
  s->Brush()->SetColor(clLime);
  s->SetParent(g);
  g->Font()->SetColor(clRed);
  QImage img = grab();
  // The shape starts at (10 + 20, 10 + 30) = (30, 40), and its 20 x 20 centre is (40, 50).
  // Qt::green is full green, the same as clLime.
  EXPECT_EQ(img.pixelColor(10 + 30, 10 + 40), QColor(Qt::green));
  // The etched frame below the caption's middle, the caption over it.
  EXPECT_EQ(img.pixelColor(10, 80), rgb(clBtnShadow));
  EXPECT_EQ(img.pixelColor(11, 80), rgb(clBtnHighlight));
  EXPECT_GT(near(img, Rect(18, 10, 60, 25), QColor(Qt::red)), 10);
}

// ---------------------------------------------------------------------------
// Speed buttons and tab sets

namespace {
// Two 8 x 8 images side by side: green, then blue; the bottom-left pixel of
// each (the transparent colour, fuchsia) lets the face show through.
void twoImages(TBitmap* b) {
  b->SetSize(16, 8);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clLime);
  c->FillRect(Rect(0, 0, 8, 8));
  c->Brush()->SetColor(clBlue);
  c->FillRect(Rect(8, 0, 16, 8));
  // The marker pixels are set after the fills, which would otherwise paint over them. They leave
  // 64 - 1 = 63 coloured pixels in each image.
  c->SetPixels(0, 7, clFuchsia);
  c->SetPixels(8, 7, clFuchsia);
}
}  // namespace

TEST_F(Painted, SpeedButtonsShowTheirFaceStateAndTheGlyphForIt) {
  auto* b = add<TSpeedButton>(50, 50, 28, 28);
  // A speed button stays down only as a member of a group, which SetDown below relies on.
  b->SetGroupIndex(1);
  twoImages(b->Glyph());
  b->SetNumGlyphs(2);
  QImage up = grab();
  EXPECT_EQ(up.pixelColor(51, 51), rgb(clBtnHighlight));
  EXPECT_EQ(up.pixelColor(64, 64), QColor(Qt::green));  // the glyph, centred
  EXPECT_EQ(count(up, Bounds(50, 50, 28, 28), QColor(Qt::magenta)), 0);
  // Counting over the whole button checks that the glyph is complete wherever it lies on the face.
  // The absence of magenta shows that the marker pixel was not drawn.
  EXPECT_EQ(count(up, Bounds(50, 50, 28, 28), QColor(Qt::green)), 63);

  b->SetDown(true);
  QImage down = grab();
  EXPECT_EQ(down.pixelColor(51, 51), rgb(clBtnShadow));
  // The button ends at x = 50 + 28 - 1 = 77, so this is its outermost right column.
  EXPECT_EQ(down.pixelColor(77, 60), QColor(Qt::black));  // the frame
  EXPECT_EQ(count(down, Bounds(50, 50, 28, 28), QColor(Qt::green)), 63);

  b->SetEnabled(false);  // the second image is the disabled one
  QImage disabled = grab();
  EXPECT_EQ(count(disabled, Bounds(50, 50, 28, 28), QColor(Qt::blue)), 63);
}

TEST(ButtonLayout, GlyphAndTextAreLaidOutByLayoutMarginAndSpacing) {
  struct Case {
    TButtonLayout layout;
    int margin, spacing;
    TPoint glyph, text;
  };
  // A 100 x 40 face, a 16 x 16 glyph and a 30 x 10 caption.
  const Case cases[] = {
      {blGlyphLeft, -1, 4, {25, 12}, {45, 15}},  {blGlyphLeft, 5, 4, {5, 12}, {25, 15}},
      {blGlyphRight, 5, 4, {79, 12}, {45, 15}},  {blGlyphLeft, 5, -1, {5, 12}, {45, 15}},
      {blGlyphLeft, -1, -1, {18, 12}, {52, 15}}, {blGlyphTop, 2, 3, {42, 2}, {35, 21}},
      {blGlyphBottom, 2, 3, {42, 22}, {35, 9}},
  };
  for (const Case& c : cases) {
    TPoint g, t;
    // Across the layout direction both parts are centred: the glyph at (40 - 16) / 2 = 12 and the
    // text at (40 - 10) / 2 = 15.
    CalcButtonLayout({100, 40}, {16, 16}, {30, 10}, c.layout, c.margin, c.spacing, g, t);
    EXPECT_EQ(g, c.glyph) << int(c.layout) << c.margin << c.spacing;
    EXPECT_EQ(t, c.text) << int(c.layout) << c.margin << c.spacing;
  }
}

TEST_F(Painted, TabSetPaintsTheSelectedTabInItsColourOnTheBackground) {
  auto* t = add<TTabSet>(0, 150, 300, 21);
  t->SetBackgroundColor(clAqua);
  t->SetSelectedColor(clYellow);
  t->SetUnselectedColor(clSilver);
  t->Tabs()->SetText("Report\r\nFormat\r\n");
  t->SetTabIndex(1);
  QImage img = grab();
  // ItemRect counts from the tab set's own corner. Its left is 0, so x values serve as image
  // positions directly, while y needs the 150 added.
  TRect first = t->ItemRect(0), second = t->ItemRect(1);
  auto mid = [](const TRect& r) { return (r.Left + r.Right) / 2; };
  EXPECT_EQ(img.pixelColor(mid(first), 150 + 18), rgb(clSilver));
  EXPECT_EQ(img.pixelColor(mid(second) - 12, 150 + 18), QColor(Qt::yellow));
  // x = 290 lies beyond the last tab, where only the background colour is painted.
  EXPECT_EQ(img.pixelColor(290, 160), QColor(Qt::cyan));
  EXPECT_EQ(img.pixelColor(mid(second) - 12, 150), QColor(Qt::yellow));  // open into the page
  // The unselected tab is closed off by a black line in the top row, which the selected one
  // interrupts.
  EXPECT_EQ(img.pixelColor(mid(first), 150), QColor(Qt::black));
}
