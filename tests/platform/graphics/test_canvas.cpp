// Bitmaps decoded to pixels and saved back, and drawing on a bitmap's canvas
// with the window system's pen modes and rectangle rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

namespace {

// Low byte first, as BMP fields are stored: 0xF800 becomes 00 F8 00 00.
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
  s += char(v & 0xFF);
  s += char(v >> 8);
}

using Grid = std::vector<std::vector<TColor>>;  // rows top first

// A BMP file of the pixels: bottom-up (or top-down) rows, padded to 4 bytes;
// for 1, 4 and 8 bits each pixel is written as its index in the palette.
std::string makeBmp(const Grid& px, uint16_t bits, const std::vector<TColor>& palette = {},
                    bool coreHeader = false, bool topDown = false) {
  // The grid must hold at least one row, and the first row's length is taken as the width of all.
  const int h = int(px.size()), w = int(px[0].size());
  // Whole 32-bit words, rounded up: 10 pixels of 1 bit need 4 bytes, and 3 pixels of 24 bits need
  // 9 but take 12.
  const uint32_t row = (uint32_t(w) * bits + 31) / 32 * 4;
  std::string pixels;
  for (int i = 0; i < h; ++i) {
    const auto& line = px[topDown ? i : h - 1 - i];
    // Starting from zeros supplies the padding and lets the 4- and 1-bit cases below build a byte
    // with OR.
    std::string r(row, '\0');
    for (int x = 0; x < w; ++x) {
      TColor c = line[x];
      if (bits == 24) {
        // TColor keeps red in its low byte while the file wants blue first, so 0x123456 is written
        // as 12 34 56.
        r[3 * x] = char(c >> 16), r[3 * x + 1] = char(c >> 8), r[3 * x + 2] = char(c);
        continue;
      }
      // The first matching entry wins. The colour has to be in the palette, as nothing else ends
      // the search.
      uint32_t idx = 0;
      while (palette[idx] != c) ++idx;
      if (bits == 8) r[x] = char(idx);
      // The left pixel of a pair takes the high nibble: indices 1 and 2 give 0x12.
      if (bits == 4) r[x / 2] = char(r[x / 2] | (x % 2 ? idx : idx << 4));
      // The leftmost pixel is the top bit, so x = 9 lands in byte 1 at bit 6.
      if (bits == 1) r[x / 8] = char(r[x / 8] | (idx << (7 - x % 8)));
    }
    pixels += r;
  }
  // The 12-byte core header goes with three-byte palette entries; the 40-byte one has a fourth,
  // zero byte in each.
  const uint32_t entry = coreHeader ? 3 : 4;
  const uint32_t info = coreHeader ? 12 : 40;
  const uint32_t off = 14 + info + entry * uint32_t(palette.size());
  std::string s = "BM";
  put32(s, off + uint32_t(pixels.size()));
  put32(s, 0);
  put32(s, off);
  put32(s, info);
  if (coreHeader) {
    put16(s, uint16_t(w));
    put16(s, uint16_t(h));
    put16(s, 1);
    put16(s, bits);
  } else {
    put32(s, uint32_t(w));
    // A negative height marks rows stored top first. The core header branch has no such mark, so
    // topDown is meaningful only with the 40-byte header.
    put32(s, uint32_t(topDown ? -h : h));
    put16(s, 1);
    put16(s, bits);
    // Compression, at byte 30 of the file. The tests below patch this field, the width at 18, the
    // height at 22 and the bit count at 28, so the layout must not shift.
    put32(s, 0);
    put32(s, uint32_t(pixels.size()));
    put32(s, 2835);
    put32(s, 2835);
    put32(s, uint32_t(palette.size()));
    put32(s, 0);
  }
  for (TColor c : palette) {
    s += char(c >> 16), s += char(c >> 8), s += char(c);
    if (!coreHeader) s += '\0';
  }
  return s + pixels;
}

void load(TBitmap& b, const std::string& bytes) {
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  // Writing leaves the position at the end, and the bitmap is read from the current position.
  m.SetPosition(0);
  b.LoadFromStream(&m);
}

std::string saved(const TBitmap& b) {
  TMemoryStream m;
  b.SaveToStream(&m);
  return m.Bytes();
}

Grid pixelsOf(TBitmap& b) {
  Grid g(size_t(b.Height()), std::vector<TColor>(size_t(b.Width())));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) g[y][x] = b.Canvas()->Pixels(x, y);
  return g;
}

// ---------------------------------------------------------------------------

std::vector<TColor> greyRamp(int n) {
  std::vector<TColor> p;
  // Entry i is the grey of level i, so with 256 entries the index written for 0x7F7F7F is simply
  // 0x7F.
  for (int i = 0; i < n; ++i) p.push_back(TColor(i * 0x010101));
  return p;
}

struct DecodeCase {
  const char* name;
  uint16_t bits;
  std::vector<TColor> palette;
  Grid pixels;
  bool core = false;
  bool topDown = false;
};

class BitmapDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BitmapDecode, PixelsAreTheFilesAndUntouchedBitmapsSaveTheSameBytes) {
  const DecodeCase& c = GetParam();
  std::string file = makeBmp(c.pixels, c.bits, c.palette, c.core, c.topDown);
  TBitmap b;
  load(b, file);
  // The sizes are asserted first, so a wrong one ends the test before the grids are compared.
  ASSERT_EQ(b.Width(), int(c.pixels[0].size()));
  ASSERT_EQ(b.Height(), int(c.pixels.size()));
  EXPECT_EQ(pixelsOf(b), c.pixels);
  // The transparent colour is the bottom-left pixel as seen, whichever way the rows are stored:
  // clYellow for "mono", clBlue for "top-down".
  EXPECT_EQ(b.TransparentColor(), c.pixels.back().front());
  EXPECT_EQ(saved(b), file);  // reading pixels does not change the bitmap
}

// G is clLime, the full 0x00FF00 that a saturated green channel decodes to; clGreen is only half
// as bright.
const TColor R = clRed, G = clLime, B = clBlue, W = clWhite, K = clBlack;

INSTANTIATE_TEST_SUITE_P(
    Formats, BitmapDecode,
    ::testing::Values(
        // 10 pixels cross a byte of 1-bit pixels; rows pad to 4 bytes.
        DecodeCase{
            "mono",
            1,
            {clNavy, clYellow},
            {{clNavy, clYellow, clNavy, clNavy, clNavy, clNavy, clNavy, clNavy, clYellow, clNavy},
             {clYellow, clNavy, clNavy, clNavy, clNavy, clNavy, clNavy, clNavy, clNavy, clYellow}}},
        DecodeCase{"nibbles",
                   4,
                   {K, R, G, B, W, clGray, clTeal, clOlive},
                   {{R, G, B}, {clTeal, W, clOlive}, {K, clGray, R}}},
        DecodeCase{"bytes",
                   8,
                   greyRamp(256),
                   {{0x010101, 0xFEFEFE, 0x808080, 0x7F7F7F, 0},
                    {0x101010, 0x202020, 0x303030, 0x404040, 0x505050}}},
        DecodeCase{"short palette", 8, {R, G, B}, {{B, G}, {R, R}}},
        DecodeCase{"true colour", 24, {}, {{0x123456, 0xABCDEF, R}, {G, B, 0x010203}}},
        DecodeCase{"top-down", 24, {}, {{R, G}, {B, W}}, false, true},
        DecodeCase{"core header", 8, {R, G, B, W}, {{W, B}, {G, R}}, true}),
    [](const auto& info) {
      // Test names in gtest may hold only letters, digits and underscores, so "short palette"
      // becomes short_palette.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ' || ch == '-') ch = '_';
      return n;
    });

TEST(Bitmap, CompressedAndBitFieldFilesDecode) {
  // 8-bit runs: a run of 3, an absolute run of 3 padded to a word, end of
  // line, a delta, and the end.
  std::string rle8 = makeBmp({{W, W, W, W}, {K, K, K, K}}, 8, {K, R, G, W});
  // The lengths are given explicitly because the runs contain zero bytes, which would end a plain
  // literal. Read in pairs, 03 01 is three pixels of index 1, and 00 03 introduces the three
  // literal indices 2, 3, 1 and a pad byte.
  std::string runs = std::string("\x03\x01\x00\x03\x02\x03\x01\x00", 8) +
                     std::string("\x00\x00\x00\x02\x02\x00\x02\x03\x00\x01", 10);
  // Compression 1 means 8-bit runs.
  rle8.replace(30, 4, std::string("\x01\0\0\0", 4));
  // Drops the plain pixels, two rows of 4 bytes, to put the runs in their place.
  rle8.resize(rle8.size() - 8);
  rle8 += runs;
  TBitmap b;
  load(b, rle8);
  // The bottom row: R R R, then the absolute G W R cut at the width; the
  // delta skips the top row's first two pixels, which stay at index 0.
  EXPECT_EQ(pixelsOf(b), (Grid{{K, K, W, W}, {R, R, R, G}}));

  // 4-bit runs alternate the two nibbles of their byte.
  std::string rle4 = makeBmp({{K, K, K}}, 4, {K, R, G});
  // Compression 2 means 4-bit runs.
  rle4.replace(30, 4, std::string("\x02\0\0\0", 4));
  rle4.resize(rle4.size() - 4);
  // Three pixels from the byte 0x12 take indices 1, 2, 1, hence R G R.
  rle4 += std::string("\x03\x12\x00\x01", 4);
  load(b, rle4);
  EXPECT_EQ(pixelsOf(b), (Grid{{R, G, R}}));

  // 16 bits as 5-6-5 bit fields after the header.
  std::string bf = "BM";
  // The pixels start at 66, after 14 + 40 bytes of headers and three 4-byte masks; two 16-bit
  // pixels fill one row of 4 bytes without padding.
  put32(bf, 66 + 4);
  put32(bf, 0);
  put32(bf, 66);
  put32(bf, 40);
  put32(bf, 2);
  put32(bf, 1);
  put16(bf, 1);
  put16(bf, 16);
  // Compression 3 announces the masks that follow the header.
  put32(bf, 3);
  put32(bf, 4);
  // The two resolutions and the two colour counts, all left at zero.
  bf += std::string(16, '\0');
  // Masks for red, green and blue. Each pixel below sets every bit of one mask, which must widen
  // to a full 0xFF: 31 of 31 for red, 63 of 63 for green.
  put32(bf, 0xF800);
  put32(bf, 0x07E0);
  put32(bf, 0x001F);
  put16(bf, 0xF800);
  put16(bf, 0x07E0);
  load(b, bf);
  EXPECT_EQ(pixelsOf(b), (Grid{{R, G}}));
  EXPECT_EQ(saved(b), bf);
}

TEST(Bitmap, FilesThatCannotBeDecodedAreNotValid) {
  std::string rle = makeBmp({{K, K}}, 8, {K, W});
  rle.replace(30, 4, std::string("\x01\0\0\0", 4));
  // Takes the file by value, so each case patches its own copy, and replaces as many bytes as it
  // inserts, so later offsets stay put.
  auto with = [](std::string s, size_t at, const std::string& bytes) {
    return s.replace(at, bytes.size(), bytes);
  };
  const std::string invalid = "Bitmap image is not valid";
  const std::pair<std::string, std::string> cases[] = {
      {with(rle, 22, std::string("\xFF\xFF\xFF\xFF", 4)), invalid},  // compressed top-down
      {with(rle, 28, std::string("\x04\0", 2)), invalid},            // 8-bit runs of 4 bits
      {with(makeBmp({{K}}, 8, {K}), 30, std::string("\x03\0\0\0", 4)),
       invalid},  // bit fields of 8 bits
      // Runs that claim a thousand million pixels in a few bytes.
      {with(with(rle, 18, std::string("\0\x80\0\0", 4)), 22, std::string("\0\x80\0\0", 4)),
       "Bitmap image of 32768 x 32768 pixels is too large: a picture may take 128 MB once decoded"},
  };
  for (const auto& [bad, message] : cases) {
    TBitmap b;
    try {
      load(b, bad);
      // Reached only if the load did not throw. An exception of another type is not caught here
      // and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), message);
    }
    EXPECT_TRUE(b.Empty());
  }
}

TEST(Bitmap, DrawnBitmapsSaveTheirPixels) {
  const std::vector<TColor> palette{K, R, G, B};
  std::string file = makeBmp({{R, G, B}, {B, K, R}}, 8, palette);
  TBitmap b;
  int changes = 0;
  b.OnChange = [&](TObject*) { ++changes; };
  load(b, file);
  // Loading may notify as well, so the count restarts here to cover drawing alone.
  changes = 0;

  // A colour of the palette keeps the file at 8 bits with its palette.
  b.Canvas()->SetPixels(1, 1, G);
  EXPECT_EQ(changes, 1);
  std::string eight = saved(b);
  EXPECT_NE(eight, file);
  EXPECT_EQ(uint8_t(eight[28]), 8);
  // Bytes 54 to 69 are the palette: four entries of four bytes right after the headers.
  EXPECT_EQ(eight.substr(54, 16), file.substr(54, 16));
  TBitmap back;
  load(back, eight);
  EXPECT_EQ(pixelsOf(back), (Grid{{R, G, B}, {B, G, R}}));

  // A new colour makes it 24 bits.
  b.Canvas()->SetPixels(0, 0, 0x123456);
  std::string full = saved(b);
  EXPECT_EQ(uint8_t(full[28]), 24);
  load(back, full);
  EXPECT_EQ(pixelsOf(back), (Grid{{0x123456, G, B}, {B, G, R}}));

  // The counted bytes of "Data" follow the pixels too.
  TMemoryStream data;
  // WriteData puts a 4-byte count, low byte first, before the same bytes that SaveToStream gives.
  b.WriteData(&data);
  EXPECT_EQ(data.Bytes().substr(4), full);
  // The two low bytes of the count are enough for a picture this small.
  EXPECT_EQ(uint8_t(data.Bytes()[0]) | uint8_t(data.Bytes()[1]) << 8, int(full.size()));

  // Resizing keeps the top-left pixels and adds white ones.
  b.SetSize(4, 1);
  EXPECT_EQ(pixelsOf(b), (Grid{{0x123456, G, B, W}}));
  load(back, saved(b));
  EXPECT_EQ(pixelsOf(back), (Grid{{0x123456, G, B, W}}));
}

TEST(Bitmap, AssignedCopiesDrawApart) {
  std::string file = makeBmp({{R, G}}, 24);
  TPicture pic;
  load(*pic.Bitmap(), file);
  TBitmap copy;
  copy.Assign(pic.Bitmap());
  int changes = 0;
  // Attached after the load, so that only the drawing is counted.
  pic.OnChange = [&](TObject*) { ++changes; };
  pic.Bitmap()->Canvas()->SetPixels(0, 0, B);
  EXPECT_EQ(changes, 1);  // drawing on a picture's bitmap changes the picture
  EXPECT_EQ(copy.Canvas()->Pixels(0, 0), R);
  // The copy still saves the loaded bytes, although its source was drawn on and its own pixels
  // were read.
  EXPECT_EQ(saved(copy), file);
  EXPECT_EQ(pic.Bitmap()->Canvas()->Pixels(0, 0), B);
}

// ---------------------------------------------------------------------------
// Drawing

// A white bitmap to draw on, with its canvas.
class Drawing : public ::testing::Test {
 protected:
  // Each test gets a new fixture, so pen and brush start from their defaults. The canvas belongs
  // to the bitmap and is valid only as long as it.
  void SetUp() override {
    bmp.SetSize(12, 10);
    c = bmp.Canvas();
  }
  void fill(TColor colour) {
    // The brush keeps this colour afterwards, so a test sets its own brush after calling fill.
    c->Brush()->SetColor(colour);
    c->FillRect(Rect(0, 0, 12, 10));
  }
  // The pixels as characters: '.' for white, 'x' for Ink, '?' for others.
  std::string picture(TColor ink) {
    std::string s;
    for (int y = 0; y < bmp.Height(); ++y) {
      for (int x = 0; x < bmp.Width(); ++x) {
        TColor p = c->Pixels(x, y);
        // White is tested first, so an ink of clWhite would show as '.'.
        s += p == clWhite ? '.' : p == ink ? 'x' : '?';
      }
      s += '\n';
    }
    return s;
  }
  TBitmap bmp;
  TCanvas* c = nullptr;
};

TEST_F(Drawing, RectangleOutlineInsideItsRightAndBottomEdges) {
  c->Pen()->SetColor(clRed);
  c->Brush()->SetColor(clBlue);
  // Right and bottom are exclusive: the shape covers columns 1 to 5 and rows 1 to 4.
  c->Rectangle(1, 1, 6, 5);
  EXPECT_EQ(c->Pixels(1, 1), clRed);
  EXPECT_EQ(c->Pixels(5, 4), clRed);  // the last pixel inside the bounds
  EXPECT_EQ(c->Pixels(6, 4), clWhite);
  EXPECT_EQ(c->Pixels(5, 5), clWhite);
  for (int x = 2; x <= 4; ++x)
    for (int y = 2; y <= 3; ++y) EXPECT_EQ(c->Pixels(x, y), clBlue) << x << "," << y;
  EXPECT_EQ(c->Pixels(0, 0), clWhite);

  // Without a pen the fill stops a pixel short; without a brush only the
  // outline is drawn.
  fill(clWhite);
  c->Brush()->SetColor(clBlue);
  c->Pen()->SetStyle(psClear);
  // With a pen these bounds would cover 3 x 3 pixels; without one only 2 x 2 are filled.
  c->Rectangle(1, 1, 4, 4);
  EXPECT_EQ(picture(clBlue),
            "............\n"
            ".xx.........\n"
            ".xx.........\n"
            "............\n"
            "............\n"
            "............\n"
            "............\n"
            "............\n"
            "............\n"
            "............\n");
  fill(clWhite);
  // The whole 2-pixel outline stays within the 6 x 6 bounds, leaving a 2 x 2 hole. The pen is
  // still red from the start of the test.
  c->Pen()->SetStyle(psInsideFrame);
  c->Pen()->SetWidth(2);
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(0, 0, 6, 6);
  // A row is 13 characters, 12 pixels and the line break, so this takes the first six rows.
  EXPECT_EQ(picture(clRed).substr(0, 13 * 6),
            "xxxxxx......\n"
            "xxxxxx......\n"
            "xx..xx......\n"
            "xx..xx......\n"
            "xxxxxx......\n"
            "xxxxxx......\n");
}

TEST_F(Drawing, LinesStopBeforeTheirEndAndFillRectIgnoresThePenMode) {
  c->MoveTo(1, 1);
  c->LineTo(5, 1);
  c->LineTo(5, 4);
  // Each line leaves its end to the next one, which starts there. This last one draws (5,4), (4,5)
  // and (3,6), and (2,7) stays white.
  c->LineTo(2, 7);
  EXPECT_EQ(c->PenPos(), Point(2, 7));
  c->Brush()->SetColor(clBlack);
  // Black combined by xor would leave the white ground white, so the black square shows that the
  // mode was not applied.
  c->Pen()->SetMode(pmXor);
  c->FillRect(Rect(8, 8, 10, 10));
  EXPECT_EQ(picture(clBlack),
            "............\n"
            ".xxxxx......\n"
            ".....x......\n"
            ".....x......\n"
            ".....x......\n"
            "....x.......\n"
            "...x........\n"
            "............\n"
            "........xx..\n"
            "........xx..\n");
}

TEST_F(Drawing, PenModesCombineWithTheGround) {
  // The three channels differ, so a swapped or skipped channel shows up in the results.
  const TColor ground = 0x3366CC;
  // Expected values are worked out per bit: masking with 0x00FF0F gives 0x00660C and merging
  // 0x000F00 gives 0x336FCC. Where ~ is used, & 0xFFFFFF clears the top byte that it sets.
  struct Case {
    TPenMode mode;
    TColor pen, expected;
  } cases[] = {
      {pmCopy, 0x0F0F0F, 0x0F0F0F},
      {pmMask, clWhite, ground},
      {pmMask, 0x00FF0F, ground & 0x00FF0F},
      {pmMerge, 0x000F00, ground | 0x000F00},
      {pmXor, 0xFFFFFF, ground ^ 0xFFFFFF},
      {pmNotXor, 0x00FF00, ~(ground ^ 0x00FF00) & 0xFFFFFF},
      {pmNot, clBlack, ~ground & 0xFFFFFF},
      {pmNop, clBlack, ground},
      {pmBlack, clRed, clBlack},
      {pmWhite, clRed, clWhite},
  };
  for (const Case& t : cases) {
    // This relies on FillRect ignoring the pen mode, since the mode of the previous case is still
    // set.
    fill(ground);
    c->Pen()->SetMode(t.mode);
    c->Pen()->SetColor(t.pen);
    c->Brush()->SetColor(t.pen);
    c->Rectangle(2, 2, 8, 8);
    // Outline and fill both go through the mode.
    EXPECT_EQ(c->Pixels(2, 2), t.expected) << int(t.mode);
    EXPECT_EQ(c->Pixels(4, 4), t.expected) << int(t.mode);
    EXPECT_EQ(c->Pixels(8, 8), ground) << int(t.mode);
  }
}

TEST_F(Drawing, InvertingTwiceRestoresThePixels) {
  c->Pen()->SetColor(clRed);
  c->Brush()->SetColor(clGreen);
  // Gives the ground several colours, so that restoring it means more than turning everything
  // white.
  c->Ellipse(0, 0, 12, 10);
  TBitmap before;
  before.Assign(&bmp);
  // Compares with the copy taken above, which later drawing on bmp does not reach.
  auto same = [&] {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x)
        if (c->Pixels(x, y) != before.Canvas()->Pixels(x, y)) return false;
    return true;
  };

  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clYellow);
  c->Brush()->SetColor(clAqua);
  c->Rectangle(1, 1, 9, 7);
  c->MoveTo(0, 9);
  c->LineTo(11, 0);
  // Without this check, drawing that did nothing would pass the test as well.
  EXPECT_FALSE(same());
  // Xor with the same colour undoes itself, provided the same pixels are hit again. MoveTo is
  // repeated because LineTo moved the pen.
  c->Rectangle(1, 1, 9, 7);
  c->MoveTo(0, 9);
  c->LineTo(11, 0);
  EXPECT_TRUE(same());

  // A focus rectangle inverts every other pixel of its outline only.
  c->DrawFocusRect(Rect(1, 1, 11, 9));
  int inverted = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      // The bounds cover columns 1 to 10 and rows 1 to 8, so the outline has 2 * 10 + 2 * 6 = 32
      // pixels.
      bool edge = (x == 1 || x == 10 || y == 1 || y == 8) && x >= 1 && x <= 10 && y >= 1 && y <= 8;
      TColor was = before.Canvas()->Pixels(x, y);
      TColor now = c->Pixels(x, y);
      if (now != was) {
        EXPECT_TRUE(edge) << x << "," << y;
        // A full inversion, whatever the pen colour, which is still yellow here.
        EXPECT_EQ(now, was ^ 0xFFFFFF);
        ++inverted;
      }
    }
  EXPECT_EQ(inverted, 16);  // half of the 32 outline pixels
  c->DrawFocusRect(Rect(1, 1, 11, 9));
  EXPECT_TRUE(same());
}

TEST_F(Drawing, BitmapsDrawAndStretchOntoACanvas) {
  TBitmap glyph;
  load(glyph, makeBmp({{R, G}, {B, W}}, 24));
  c->Draw(3, 2, &glyph);
  // Twice the size each way, so every glyph pixel becomes a 2 x 2 block: red in columns 6 and 7,
  // green in 8 and 9.
  c->StretchDraw(Rect(6, 0, 10, 4), &glyph);
  EXPECT_EQ(c->Pixels(3, 2), R);
  EXPECT_EQ(c->Pixels(4, 3), W);
  EXPECT_EQ(c->Pixels(3, 3), B);
  EXPECT_EQ(c->Pixels(7, 1), R);
  EXPECT_EQ(c->Pixels(8, 1), G);
  EXPECT_EQ(c->Pixels(9, 3), W);
  EXPECT_EQ(c->Pixels(10, 0), W);
  EXPECT_EQ(c->ClipRect(), Rect(0, 0, 12, 10));
  // Column 12 is one past the last; reading outside the bitmap gives -1, which no 24-bit colour
  // equals.
  EXPECT_EQ(c->Pixels(12, 0), -1);
}

TEST(Color, SystemColoursTakeTheDefaultScheme) {
  struct Case {
    TColor sys, rgb;
  } cases[] = {{clBtnFace, 0xC0C0C0},      {clWindow, 0xFFFFFF},        {clWindowText, 0},
               {clHighlight, 0x800000},    {clHighlightText, 0xFFFFFF}, {clBtnShadow, 0x808080},
               {clBtnHighlight, 0xFFFFFF}, {clGrayText, 0x808080},      {clActiveCaption, 0x800000},
               {clCaptionText, 0xFFFFFF},  {clMenu, 0xFFFFFF},          {clMenuText, 0},
               {clRed, 0x0000FF},          {0x02123456, 0x123456},      {-22, 0}};
  // Colours are blue-green-red, so 0x800000 is dark blue. A plain colour passes through,
  // 0x02123456 loses its top byte, and -22 gives black.
  for (Case t : cases) EXPECT_EQ(ColorToRGB(t.sys), t.rgb) << t.sys;
}

}  // namespace
