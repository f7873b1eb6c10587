// draw_glyphs FILE.dfm...: draws the pictures that the designer's form
// descriptions hold and writes them into each FILE: a 20-pixel glyph into
// every speed button named below (and the design window's template buttons
// VartoSource ... VartoDataBase), the 32-pixel application icon into every
// image named "img_image" or "AppIcon". A picture already there is replaced,
// so running it again gives the same files.

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"

namespace {

// Glyph drawings use absolute coordinates inside this square and nothing scales them, so another
// size means redrawing each one.
constexpr int kGlyph = 20;
constexpr int kIcon = 32;
// QColor is a plain value that needs no application object, so these can be built before main
// starts.
const QColor kInk(0x20, 0x30, 0x50);
const QColor kPaper(Qt::white);
const QColor kBlue(0x3a, 0x6e, 0xc8);
const QColor kYellow(0xf2, 0xc6, 0x4a);
const QColor kGreen(0x30, 0xa0, 0x30);
const QColor kRed(0xc0, 0x28, 0x28);
const QColor kGrey(0x9a, 0xa4, 0xb4);

// Widths are in pixels. Shapes mostly sit on half-pixel coordinates because a stroke is centred on
// its line: a 1-pixel line at x = 2.5 covers exactly the column from 2 to 3, while on a whole
// number antialiasing would smear it over two columns.
QPen Ink(double Width = 1.2) {
  return QPen(kInk, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with its top-right corner folded.
void Page(QPainter& p, QRectF r) {
  // The fold takes 4 pixels off each side of the corner. With a left edge of 4.5, a top of 2.5 and
  // a width of 11, the cut runs from (11.5, 2.5) to (15.5, 6.5).
  const double f = 4;
  QPainterPath s;
  s.moveTo(r.left(), r.top());
  s.lineTo(r.right() - f, r.top());
  s.lineTo(r.right(), r.top() + f);
  s.lineTo(r.right(), r.bottom());
  s.lineTo(r.left(), r.bottom());
  s.closeSubpath();
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawPath(s);
  p.setBrush(Qt::NoBrush);
  // The two inner edges of the flap, which close a triangle with the diagonal cut already drawn.
  p.drawPolyline(QPolygonF({QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f),
                            QPointF(r.right(), r.top() + f)}));
}

// The last line is cut to 60% so that the block reads as the end of a paragraph. Four lines from 7
// in steps of 2.6 lie at 7, 9.6, 12.2 and 14.8; at a width of 8 the last is 4.8 long. A count of
// one gives just the short line.
void TextLines(QPainter& p, double Left, double Top, double Width, int Count, double Step) {
  p.setPen(QPen(kGrey, 1.2));
  for (int i = 0; i < Count; ++i) {
    double w = i == Count - 1 ? Width * 0.6 : Width;
    p.drawLine(QPointF(Left, Top + i * Step), QPointF(Left + w, Top + i * Step));
  }
}

void Cylinder(QPainter& p, QRectF r, QColor Fill) {
  // Full height of the lid's ellipse. The sides start and stop half of it inside the rectangle,
  // where the ellipses are widest: a height of 15 from 2.5 gives 3.75, so the sides run from 4.375
  // to 15.625.
  const double e = r.height() / 4;
  p.setPen(Ink());
  p.setBrush(Fill);
  QPainterPath body;
  body.moveTo(r.left(), r.top() + e / 2);
  body.lineTo(r.left(), r.bottom() - e / 2);
  // Path angles are in whole degrees, counter-clockwise from three o'clock: starting at 180 and
  // sweeping 180 goes from the left side through the bottom to the right side.
  body.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 180, 180);
  body.lineTo(r.right(), r.top() + e / 2);
  body.closeSubpath();
  p.drawPath(body);
  // The lid comes last because it has to cover the straight line that closes the body at the top.
  p.setBrush(Fill.lighter(130));
  p.drawEllipse(QRectF(r.left(), r.top(), r.width(), e));
}

// Rows counts the blue heading row too, and both counts must be at least one since they divide the
// rectangle.
void Grid(QPainter& p, QRectF r, int Cols, int Rows) {
  p.setPen(Ink(1));
  p.setBrush(kPaper);
  p.drawRect(r);
  double rh = r.height() / Rows, cw = r.width() / Cols;
  // The fill stays half a pixel inside the outline and ends on the first rule. For a height of 13
  // in 4 rows from 3.5, a row is 3.25 high and the fill runs from 4 to 6.75. The rules are drawn
  // afterwards so that they stay visible over it.
  p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, rh - 0.5), kBlue);
  for (int i = 1; i < Rows; ++i)
    p.drawLine(QPointF(r.left(), r.top() + i * rh), QPointF(r.right(), r.top() + i * rh));
  for (int i = 1; i < Cols; ++i)
    p.drawLine(QPointF(r.left() + i * cw, r.top()), QPointF(r.left() + i * cw, r.bottom()));
}

// The handle is drawn first so that the lens covers its inner end. It starts at 0.7 R on both
// axes, which on the diagonal is about the rim (0.7 × 1.414 = 0.99). Around (12, 11.5) with R =
// 3.2 it runs from (14.24, 13.74) to (17.12, 16.62).
void Magnifier(QPainter& p, QPointF c, double R) {
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c + QPointF(R * 0.7, R * 0.7), c + QPointF(R * 1.6, R * 1.6));
  p.setPen(Ink(1.6));
  p.setBrush(QColor(0xdd, 0xee, 0xff));
  p.drawEllipse(c, R, R);
}

void Letters(QPainter& p, QRectF r, const char* Text, int Pixels, QColor Colour, bool Bold) {
  QFont f("DejaVu Sans");
  // A size in pixels, not points, keeps the letters independent of the screen's resolution. The
  // font itself still matters: Qt substitutes another where this one is not installed, and the
  // pictures then differ.
  f.setPixelSize(Pixels);
  f.setBold(Bold);
  p.setFont(f);
  p.setPen(Colour);
  p.drawText(r, Qt::AlignCenter, QString::fromLatin1(Text));
}

using Drawing = std::function<void(QPainter&)>;

// Keys are compared exactly, case included, with the object names in the form descriptions, hence
// their mixed spelling. A drawing sets its own pen and brush and may count on the background and
// antialiasing that Paint prepares.
const std::map<std::string, Drawing>& Glyphs() {
  static const std::map<std::string, Drawing> g = {
      {"btnspd_New",
       [](QPainter& p) {
         Page(p, QRectF(4.5, 2.5, 11, 15));
         p.setPen(QPen(kYellow.darker(120), 1.6, Qt::SolidLine, Qt::RoundCap));
         // Each stroke passes through the centre from c - d to c + d, so four offsets give eight
         // rays; the first runs from (12, 15) to (18, 15).
         for (QPointF d : {QPointF(3, 0), QPointF(0, 3), QPointF(2.2, 2.2), QPointF(-2.2, 2.2)}) {
           QPointF c(15, 15);
           p.drawLine(c - d, c + d);
         }
       }},
      {"btnspd_Open",
       [](QPainter& p) {
         p.setPen(Ink());
         p.setBrush(kYellow.darker(110));
         p.drawPolygon(QPolygonF({QPointF(2.5, 4.5), QPointF(7.5, 4.5), QPointF(9, 6.5),
                                  QPointF(15.5, 6.5), QPointF(15.5, 15.5), QPointF(2.5, 15.5)}));
         p.setBrush(kYellow);
         p.drawPolygon(QPolygonF(
             {QPointF(2.5, 15.5), QPointF(5.5, 9.5), QPointF(18.5, 9.5), QPointF(15.5, 15.5)}));
       }},
      {"btnspd_Save",
       [](QPainter& p) {
         p.setPen(Ink());
         p.setBrush(kBlue);
         p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
         p.setBrush(kPaper);
         p.drawRect(QRectF(5.5, 2.5, 9, 6));
         p.setBrush(kGrey);
         p.drawRect(QRectF(6.5, 11.5, 7, 6));
         p.fillRect(QRectF(11, 3.5, 2, 4), kInk);
       }},
      {"btnspd_Arrow",
       [](QPainter& p) {
         p.setPen(Ink(1.1));
         p.setBrush(kPaper);
         p.drawPolygon(
             QPolygonF({QPointF(6, 2.5), QPointF(6, 16), QPointF(9.2, 12.8), QPointF(11.6, 17.8),
                        QPointF(13.6, 16.8), QPointF(11.3, 12), QPointF(15.5, 12)}));
       }},
      {"btnspd_text",
       [](QPainter& p) {
         p.setPen(Ink());
         p.setBrush(kPaper);
         p.drawRect(QRectF(1.5, 5.5, 17, 9));
         // The letters' box ends at x = 14, which leaves the upright line at 15 clear of them.
         Letters(p, QRectF(1, 5, 13, 10), "ab", 9, kBlue, true);
         p.setPen(Ink(1));
         p.drawLine(QPointF(15, 7.5), QPointF(15, 12.5));
       }},
      {"btnspd_Label",
       [](QPainter& p) { Letters(p, QRectF(0, 0, kGlyph, kGlyph), "A", 16, kInk, true); }},
      {"BtnSpd_memo",
       [](QPainter& p) {
         Page(p, QRectF(3.5, 2.5, 13, 15));
         TextLines(p, 6, 7, 8, 4, 2.6);
       }},
      {"btnspd_Lines",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(3, 16), QPointF(17, 4));
       }},
      {"btnSpd_Cadre",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 1.6));
         p.setBrush(Qt::NoBrush);
         p.drawRect(QRectF(3, 4, 14, 12));
       }},
      {"BtnSpd_Image",
       [](QPainter& p) {
         p.setPen(Ink());
         p.setBrush(QColor(0xcf, 0xe6, 0xff));
         p.drawRect(QRectF(2.5, 3.5, 15, 13));
         p.setPen(Qt::NoPen);
         p.setBrush(kYellow);
         p.drawEllipse(QPointF(13, 7), 2, 2);
         p.setBrush(kGreen);
         p.drawPolygon(QPolygonF(
             {QPointF(3, 16), QPointF(8, 9), QPointF(11, 13), QPointF(13, 11), QPointF(17, 16)}));
       }},
      {"btnspd_Quit",
       [](QPainter& p) {
         p.setPen(Ink());
         p.setBrush(QColor(0xa8, 0x74, 0x40));
         p.drawRect(QRectF(3.5, 2.5, 9, 15));
         p.setBrush(kInk);
         p.drawEllipse(QPointF(10.5, 10), 0.8, 0.8);
         p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawLine(QPointF(11, 10), QPointF(17.5, 10));
         p.drawPolyline(QPolygonF({QPointF(15, 7.5), QPointF(17.5, 10), QPointF(15, 12.5)}));
       }},
      {"SpdBtn_Report",
       [](QPainter& p) {
         Page(p, QRectF(3.5, 2.5, 13, 15));
         p.setPen(QPen(kGrey, 1.2));
         for (double y : {7.0, 10.5, 14.0}) p.drawLine(QPointF(6, y), QPointF(14, y));
         p.setPen(Ink(1));
         p.setBrush(kBlue);
         // The heights repeat those of the three lines above; move both together.
         for (QPointF k : {QPointF(8, 7), QPointF(12, 10.5), QPointF(9.5, 14)})
           p.drawEllipse(k, 1.4, 1.4);
       }},
      {"BitBtn_Preview",
       [](QPainter& p) {
         Page(p, QRectF(2.5, 2.5, 11, 14));
         TextLines(p, 4.5, 6, 6, 3, 2.5);
         Magnifier(p, QPointF(12, 11.5), 3.2);
       }},
      {"BitBtn_Print",
       [](QPainter& p) {
         p.setPen(Ink());
         p.setBrush(kPaper);
         p.drawRect(QRectF(5.5, 2.5, 9, 6));
         p.setBrush(kGrey);
         p.drawRoundedRect(QRectF(2.5, 7.5, 15, 7), 1.5, 1.5);
         p.setBrush(kPaper);
         p.drawRect(QRectF(5.5, 12.5, 9, 5));
         // A point is drawn as large as the pen is wide, so the width sets the size of the dot.
         p.setPen(QPen(kGreen, 1.5));
         p.drawPoint(QPointF(15, 9.8));
       }},
      {"btnspd_Lock",
       [](QPainter& p) {
         p.setPen(QPen(kGrey.darker(130), 2));
         p.setBrush(Qt::NoBrush);
         // Unlike a path's arcTo, drawArc counts in sixteenths of a degree. The upper half of this
         // ellipse ends at (6, 7.5) and (14, 7.5), where the two straight pieces carry on.
         p.drawArc(QRectF(6, 3, 8, 9), 0, 180 * 16);
         p.drawLine(QPointF(6, 7.5), QPointF(6, 9));
         p.drawLine(QPointF(14, 7.5), QPointF(14, 9));
         p.setPen(Ink());
         p.setBrush(kYellow);
         p.drawRoundedRect(QRectF(4.5, 9.5, 11, 8), 1, 1);
         p.setBrush(kInk);
         p.drawEllipse(QPointF(10, 13), 1, 1);
       }},
      {"BtnSpd_Band",
       [](QPainter& p) {
         for (int i = 0; i < 3; ++i) {
           // Tops at 2.5, 8 and 13.5 with a height of 4.5 leave a gap of one pixel between the
           // boxes.
           double y = 2.5 + i * 5.5;
           p.setPen(Ink(1));
           p.setBrush(kPaper);
           p.drawRect(QRectF(2.5, y, 15, 4.5));
           p.fillRect(QRectF(3, y + 0.5, 14, 1.5), i == 1 ? kBlue : kGrey);
         }
       }},
      {"BtnSpd_QRDetail",
       [](QPainter& p) {
         Grid(p, QRectF(1.5, 1.5, 9, 7), 2, 3);
         Grid(p, QRectF(9.5, 11.5, 9, 7), 2, 3);
         p.setPen(QPen(kRed, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF({QPointF(5, 9), QPointF(5, 15), QPointF(8.5, 15)}));
         p.drawPolyline(QPolygonF({QPointF(6.5, 13), QPointF(8.5, 15), QPointF(6.5, 17)}));
       }},
      {"btnSpd_source",
       [](QPainter& p) {
         Cylinder(p, QRectF(2.5, 3.5, 8, 13), kGrey);
         p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawLine(QPointF(11.5, 10), QPointF(17.5, 10));
         p.drawPolyline(QPolygonF({QPointF(15, 7.5), QPointF(17.5, 10), QPointF(15, 12.5)}));
       }},
      {"BtnSpd_Table", [](QPainter& p) { Grid(p, QRectF(2.5, 3.5, 15, 13), 3, 4); }},
      {"BtnSpd_Query",
       [](QPainter& p) {
         Grid(p, QRectF(1.5, 2.5, 12, 10), 2, 3);
         Letters(p, QRectF(6, 8, 14, 12), "?", 13, kRed, true);
       }},
      {"BtnSpd_DataBase", [](QPainter& p) { Cylinder(p, QRectF(4.5, 2.5, 11, 15), kBlue); }},
  };
  return g;
}

// The application's icon: a report page in bands under a large V.
void DrawIcon(QPainter& p) {
  p.fillRect(QRectF(0, 0, kIcon, kIcon), ToQColor(clBtnFace));
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 2.5, 21, 27));
  const QColor bands[] = {kBlue, kGrey, kGrey, kYellow};
  // The stripes start at 5, 11, 17 and 23; the loop count must match the number of colours.
  for (int i = 0; i < 4; ++i) p.fillRect(QRectF(7, 5 + i * 6, 18, 2.5), bands[i]);
  p.setPen(QPen(kRed, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(10, 10), QPointF(16, 24), QPointF(22, 10)}));
}

void Paint(TBitmap* Bitmap, int Size, const std::function<void(QPainter&)>& Draw) {
  Bitmap->SetSize(Size, Size);
  TCanvasPaint p(Bitmap->Canvas());
  // The background is the colour that the corner pixel marks as transparent, so whatever a drawing
  // leaves untouched shows through.
  p->fillRect(QRect(0, 0, Size, Size), ToQColor(clBtnFace));
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  Draw(*p.get());
  // The bottom-left pixel is the transparent colour: it stays the face's.
  p->setCompositionMode(QPainter::CompositionMode_Source);
  // Source mode replaces the pixel instead of blending with what the drawing left there; in a
  // 20-pixel glyph it is (0, 19).
  p->fillRect(QRect(0, Size - 1, 1, 1), ToQColor(clBtnFace));
}

// The property lines of a binary value, as the text form writes them.
std::vector<std::string> DataLines(const std::string& Property, const std::string& Bytes,
                                   const std::string& Indent) {
  static const char* hex = "0123456789ABCDEF";
  std::vector<std::string> out{Indent + Property + " = {"};
  // 32 bytes make a line of 64 digits: 70 bytes give lines of 32, 32 and 6.
  for (size_t i = 0; i < Bytes.size(); i += 32) {
    std::string line = Indent + "  ";
    for (size_t j = i; j < std::min(Bytes.size(), i + 32); ++j) {
      // The cast comes before the shift because a plain char may be negative, which would index
      // before the table. Byte 0x4D becomes "4D".
      line += hex[uint8_t(Bytes[j]) >> 4];
      line += hex[uint8_t(Bytes[j]) & 15];
    }
    out.push_back(line);
  }
  // The brace closes the last line of digits, or the opening line when there are no bytes. Rewrite
  // finds the end of an old value by this brace.
  out.back() += "}";
  return out;
}

std::string GlyphBytes(const Drawing& Draw) {
  TBitmap b;
  Paint(&b, kGlyph, Draw);
  TMemoryStream s;
  b.WriteData(&s);
  return s.Bytes();
}

std::string IconPictureBytes() {
  // Paint has destroyed its painter by the time it returns, so the bitmap is finished when it is
  // written.
  TBitmap b;
  Paint(&b, kIcon, DrawIcon);
  TMemoryStream s;
  const std::string cls = "TBitmap";
  // A picture property can hold several graphic classes, so its data opens with the class name
  // behind a length byte, here 7. A glyph is known to be a bitmap and goes without, as in
  // GlyphBytes.
  uint8_t len = uint8_t(cls.size());
  s.WriteBuffer(&len, 1);
  s.WriteBuffer(cls.data(), int64_t(cls.size()));
  b.WriteData(&s);
  return s.Bytes();
}

// Removes leading spaces only. Rewrite depends on that: it takes the difference in length as the
// line's indent. A line of nothing but spaces becomes empty.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a);
}

// The design window's hidden template buttons carry the glyphs of their tools.
const Drawing* GlyphFor(const std::string& Name) {
  static const std::map<std::string, std::string> templates = {
      {"VartoSource", "btnSpd_source"},
      {"VartoTable", "BtnSpd_Table"},
      {"VartoQuery", "BtnSpd_Query"},
      {"VartoDetail", "BtnSpd_QRDetail"},
      {"VartoDataBase", "BtnSpd_DataBase"}};
  // A template button's name is first turned into its tool's name, so "VartoTable" finds the
  // drawing of "BtnSpd_Table"; other names are looked up as they are.
  auto t = templates.find(Name);
  auto g = Glyphs().find(t == templates.end() ? Name : t->second);
  // The pointer leads into the static map and stays valid while the program runs; null means that
  // the name has no glyph.
  return g == Glyphs().end() ? nullptr : &g->second;
}

// Rewrites one form description: every picture of ours taken out and drawn afresh.
void Rewrite(const std::string& Path) {
  std::ifstream in(Path);
  std::vector<std::string> lines;
  // The whole file is read before anything is written, since the result goes back to the same
  // path.
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::vector<std::string> out;
  std::string current;  // the object whose properties are being read
  bool skipping = false;
  for (const std::string& l : lines) {
    std::string t = Trim(l);
    std::string indent = l.substr(0, l.size() - t.size());
    // Lines of an old value are dropped up to and including the one with the closing brace.
    if (skipping) {
      if (t.find('}') != std::string::npos) skipping = false;
      continue;
    }
    if (t.rfind("Glyph.Data = {", 0) == 0 || t.rfind("Picture.Data = {", 0) == 0) {
      // A value that closes on its opening line costs only that line; otherwise skipping would
      // swallow the properties after it.
      skipping = t.find('}') == std::string::npos;
      continue;
    }
    if (t.rfind("object ", 0) == 0) {
      // "object " is 7 characters long. In "object AppIcon: TImage" the colon is at 14, so 7
      // characters are taken: "AppIcon". A nested object replaces its parent here, as the parent's
      // own properties are over by then.
      current = t.substr(7, t.find(':') - 7);
    } else if (!current.empty() && (t.rfind("On", 0) == 0 || t == "end")) {
      // The picture goes in after the other properties, just before the first event line or,
      // without events, before the object's end. It takes the indent of that line.
      if (const Drawing* g = GlyphFor(current))
        for (const std::string& d : DataLines("Glyph.Data", GlyphBytes(*g), indent))
          out.push_back(d);
      else if (current == "img_image" || current == "AppIcon")
        for (const std::string& d : DataLines("Picture.Data", IconPictureBytes(), indent))
          out.push_back(d);
      // Forgetting the name limits an object to one picture; otherwise two event lines and the end
      // would insert it three times.
      current.clear();
    }
    out.push_back(l);
  }
  // Opening empties the file, so it has to wait until the new lines are complete. Binary mode
  // keeps each line end a single '\n' on any platform.
  std::ofstream o(Path, std::ios::binary);
  for (const std::string& l : out) o << l << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need the application object before text is drawn. Its constructor also removes the
  // options Qt recognises from argc and argv, so the loop then sees what is left as file names.
  QGuiApplication app(argc, argv);
  for (int i = 1; i < argc; ++i) Rewrite(argv[i]);
  return 0;
}
