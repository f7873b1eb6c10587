// Fonts, pens, bitmaps and pictures as report files and BMP files hold them.

#include <gtest/gtest.h>

#include <string>

#include "platform/classes/Streaming.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

namespace {

void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
}
void put16(std::string& s, uint16_t v) {
  s += char(v & 0xFF);
  s += char(v >> 8);
}

// A BMP file with a 40-byte header and one pixel row per line of height.
std::string makeBmp(int32_t width, int32_t height, uint16_t bits = 24) {
  uint32_t row = (uint32_t(width) * bits + 31) / 32 * 4;
  uint32_t pixels = row * uint32_t(height < 0 ? -height : height);
  std::string s = "BM";
  put32(s, 54 + pixels);
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, uint32_t(width));
  put32(s, uint32_t(height));
  put16(s, 1);
  put16(s, bits);
  put32(s, 0);
  put32(s, pixels);
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 0);
  put32(s, 0);
  for (uint32_t i = 0; i < pixels; ++i) s += char(i % 4 == 2 ? 0xFF : 0);
  return s;
}

void loadBitmap(TBitmap& b, const std::string& bytes) {
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  m.SetPosition(0);
  b.LoadFromStream(&m);
}

// A run-length encoded file (8 or 4 bits) with the colours black, red, green
// and blue, and the given runs.
std::string makeRleBmp(int32_t width, int32_t height, uint16_t bits, const std::string& runs) {
  const uint32_t table = 4 * 4;
  std::string s = "BM";
  put32(s, 54 + table + uint32_t(runs.size()));
  put32(s, 0);
  put32(s, 54 + table);
  put32(s, 40);
  put32(s, uint32_t(width));
  put32(s, uint32_t(height));
  put16(s, 1);
  put16(s, bits);
  put32(s, bits == 8 ? 1 : 2);
  put32(s, uint32_t(runs.size()));
  put32(s, 2835);
  put32(s, 2835);
  put32(s, 4);
  put32(s, 0);
  s += std::string(
      "\0\0\0\0"
      "\0\0\xFF\0"
      "\0\xFF\0\0"
      "\xFF\0\0\0",
      table);
  return s + runs;
}

// The pixels of a bitmap row by row from the top, one letter a colour:
// k black, r red, g green, b blue.
std::string pixelLetters(TBitmap& b) {
  std::string out;
  for (int y = 0; y < b.Height(); ++y) {
    if (y) out += '/';
    for (int x = 0; x < b.Width(); ++x) {
      TColor c = b.Canvas()->Pixels(x, y);
      out += c == clBlack ? 'k' : c == clRed ? 'r' : c == clLime ? 'g' : c == clBlue ? 'b' : '?';
    }
  }
  return out;
}

TEST(Font, NewFontAndSizeHeightConversionAt96Dpi) {
  TFont f;
  EXPECT_EQ(f.Name(), "System");
  EXPECT_EQ(f.Height(), -13);
  EXPECT_EQ(f.Size(), 10);
  EXPECT_EQ(f.Color(), clWindowText);
  EXPECT_EQ(f.Style(), 0);
  EXPECT_EQ(f.Pitch(), fpDefault);

  struct Case {
    Integer size, height;
  };
  for (Case c : {Case{10, -13}, Case{8, -11}, Case{12, -16}, Case{9, -12}, Case{72, -96}}) {
    f.SetSize(c.size);
    EXPECT_EQ(f.Height(), c.height) << c.size;
    EXPECT_EQ(f.Size(), c.size) << c.size;
  }
  // Heights between sizes round as MulDiv does: halves away from zero.
  for (Case c : {Case{11, -15}, Case{11, -14}, Case{1, -1}, Case{-12, 16}}) {
    f.SetHeight(c.height);
    EXPECT_EQ(f.Size(), c.size) << c.height;
  }
}

TEST(Font, AssignCopiesEverythingAndTellsOnChange) {
  TFont a, b;
  a.SetName("Arial");
  a.SetSize(8);
  a.SetColor(clBlue);
  a.SetStyle(FontStyleBit(fsBold) | FontStyleBit(fsStrikeOut));
  a.SetPitch(fpFixed);
  int changes = 0;
  b.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &b);
    ++changes;
  };
  b.Assign(&a);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(b.Name(), "Arial");
  EXPECT_EQ(b.Height(), -11);
  EXPECT_EQ(b.Color(), clBlue);
  EXPECT_EQ(b.Style(), FontStyleBit(fsBold) | FontStyleBit(fsStrikeOut));
  EXPECT_EQ(b.Pitch(), fpFixed);
  TPen p;
  EXPECT_THROW(b.Assign(&p), EConvertError);
}

TEST(Pen, NegativeWidthLeavesTheWidthAndZeroIsAccepted) {
  TPen p;
  EXPECT_EQ(p.Width(), 1);
  EXPECT_EQ(p.Color(), clBlack);
  EXPECT_EQ(p.Mode(), pmCopy);
  EXPECT_EQ(p.Style(), psSolid);
  p.SetWidth(-1);
  EXPECT_EQ(p.Width(), 1);
  p.SetWidth(0);
  EXPECT_EQ(p.Width(), 0);
  p.SetWidth(3);
  p.SetWidth(-5);
  EXPECT_EQ(p.Width(), 3);
}

TEST(Bitmap, LoadsSizesFromTheHeaderAndSavesTheSameBytes) {
  struct Case {
    int32_t w, h;
    uint16_t bits;
  };
  for (Case c : {Case{1, 1, 24}, Case{3, 2, 8}, Case{17, -4, 1}, Case{2, 2, 32}}) {
    std::string bmp = makeBmp(c.w, c.h, c.bits);
    TBitmap b;
    loadBitmap(b, bmp);
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), c.w);
    EXPECT_EQ(b.Height(), c.h < 0 ? -c.h : c.h);
    TMemoryStream out;
    b.SaveToStream(&out);
    EXPECT_EQ(out.Bytes(), bmp);
  }
}

TEST(Bitmap, BadFilesRaiseAndLeaveTheBitmapAsItWas) {
  std::string good = makeBmp(1, 1);
  auto with = [&](size_t at, std::string bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  const std::string cases[] = {
      "BM",                                          // no header
      with(0, "MB"),                                 // not a bitmap
      good.substr(0, good.size() - 1),               // pixel row cut short
      with(18, std::string("\0\0\0\0", 4)),          // no width
      with(22, std::string("\0\0\0\0", 4)),          // no height
      with(28, std::string("\x05\0", 2)),            // no such bit count
      with(26, std::string("\x02\0", 2)),            // two planes
      with(10, std::string("\xFF\0\0\0", 4)),        // pixels beyond the file
      with(14, std::string("\x20\0\0\0", 4)),        // unknown header size
      with(14, std::string("\xFF\xFF\0\0", 4)),      // header beyond the file
      with(30, std::string("\x04\0\0\0", 4)),        // compression we cannot hold
      with(18, std::string("\xFF\xFF\xFF\x7F", 4)),  // rows that the file cannot hold
  };
  for (const std::string& bad : cases) {
    TBitmap b;
    loadBitmap(b, good);
    try {
      loadBitmap(b, bad);
      ADD_FAILURE() << "accepted " << bad.size() << " bytes";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), "Bitmap image is not valid");
    }
    EXPECT_EQ(b.Width(), 1);
  }
}

TEST(Bitmap, RunLengthFilesNeverWriteOutsideTheImage) {
  struct Case {
    const char* what;
    uint16_t bits;
    std::string runs;
    const char* pixels;  // 4 x 2, top row first
  };
  using namespace std::string_literals;
  const Case cases[] = {
      {"runs, end of line, end of bitmap", 8, "\x02\x01\x00\x00\x03\x02\x00\x01"s, "gggk/rrkk"},
      {"a run longer than its row stays in it", 8, "\xFF\x03\x01\x01\x00\x00\x01\x02"s,
       "gkkk/bbbb"},
      {"a delta past the row's end", 8, "\x00\x02\xFF\x00\x02\x01\x00\x00\x01\x03"s, "bkkk/kkkk"},
      {"an absolute run past the row's end", 8,
       "\x00\x03\x02\x02\x02\x00"
       "\x00\x03\x01\x03\x01\x00"
       "\x00\x00\x01\x03"s,
       "bkkk/gggr"},
      {"four bits, a run and an absolute run", 4, "\x03\x12\x00\x00\x00\x04\x31\x20"s, "brgk/rgrk"},
  };
  for (const Case& c : cases) {
    TBitmap b;
    loadBitmap(b, makeRleBmp(4, 2, c.bits, c.runs));
    EXPECT_EQ(pixelLetters(b), c.pixels) << c.what;
  }
  // Millions of runs that never end their row once ran the column counter
  // past the largest integer and wrote far before the image.
  std::string runs;
  for (int i = 0; i < 8'500'000; ++i) runs += "\xFF\x03"s;
  TBitmap b;
  loadBitmap(b, makeRleBmp(4, 1, 8, runs));
  EXPECT_EQ(pixelLetters(b), "bbbb");
}

TEST(Bitmap, DecodedPicturesHaveABoundedCost) {
  const std::string endOfBitmap("\x00\x01", 2);
  // A page at 300 dpi is well inside the bound.
  TBitmap page;
  loadBitmap(page, makeRleBmp(2480, 3508, 8, endOfBitmap));
  EXPECT_EQ(page.Width(), 2480);
  // A hundred bytes claiming 8192 by 8192 pixels would take 256 MB.
  TBitmap b;
  loadBitmap(b, makeRleBmp(4, 2, 8, endOfBitmap));
  try {
    loadBitmap(b, makeRleBmp(8192, 8192, 8, endOfBitmap));
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(),
              "Bitmap image of 8192 x 8192 pixels is too large: a picture may take 128 MB once "
              "decoded");
  }
  EXPECT_EQ(b.Width(), 4);  // the refused file left the bitmap as it was
  // Pictures read under one limit share it: 1000 by 1000 pixels take 4 MB.
  TPictureCostLimit limit(10 << 20);
  TBitmap first, second, third;
  loadBitmap(first, makeRleBmp(1000, 1000, 8, endOfBitmap));
  loadBitmap(second, makeRleBmp(1000, 1000, 8, endOfBitmap));
  try {
    loadBitmap(third, makeRleBmp(1000, 1000, 8, endOfBitmap));
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(),
              "Bitmap image of 1000 x 1000 pixels is too large: the pictures read together may "
              "take 10 MB once decoded");
  }
  EXPECT_TRUE(third.Empty());
  EXPECT_EQ(second.Width(), 1000);
}

TEST(Bitmap, FilesRoundTripAndAMissingFileRaises) {
  std::string path = ::testing::TempDir() + "/varto_gfx_test.bmp";
  TBitmap b;
  loadBitmap(b, makeBmp(4, 3));
  b.SaveToFile(path);
  TPicture p;
  p.LoadFromFile(path);
  ASSERT_TRUE(Is<TBitmap>(p.Graphic()));
  EXPECT_EQ(p.Width(), 4);
  EXPECT_EQ(p.Height(), 3);
  EXPECT_THROW(p.LoadFromFile(path + ".missing.bmp"), EFOpenError);
  try {
    p.LoadFromFile(path + ".gif");
    ADD_FAILURE();
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "Unknown picture file extension (.gif)");
  }
  EXPECT_EQ(p.Width(), 4);  // a failed load keeps the picture
  std::remove(path.c_str());
}

TEST(Picture, BitmapAssignAndChangeNotices) {
  TPicture p;
  int changes = 0;
  p.OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(p.Graphic(), nullptr);
  TBitmap* b = p.Bitmap();
  EXPECT_EQ(p.Bitmap(), b);
  EXPECT_EQ(changes, 1);
  loadBitmap(*b, makeBmp(2, 5));  // a change of the held graphic is the picture's
  EXPECT_EQ(changes, 2);

  TPicture q;
  q.Assign(&p);
  ASSERT_NE(q.Graphic(), nullptr);
  EXPECT_NE(q.Graphic(), p.Graphic());  // a copy, not the same bitmap
  EXPECT_EQ(q.Width(), 2);
  EXPECT_EQ(q.Height(), 5);
  q.Assign(nullptr);
  EXPECT_EQ(q.Graphic(), nullptr);
}

// A component holding a picture, to see the picture inside a stream.
class THolder : public TComponent {
  VARTO_CLASS(THolder)
 public:
  explicit THolder(TComponent* owner = nullptr) : TComponent(owner) {}
  ~THolder() override { FreeAndNil(picture); }
  TPicture* picture = new TPicture;
  TPicture* Picture() const { return picture; }
  void SetPicture(TPicture* v) { picture->Assign(v); }
};

const TClassInfo& THolder::StaticClass() {
  static const TClassInfo info{
      "THolder",
      &TComponent::StaticClass(),
      nullptr,
      {Props<THolder>::Obj<&THolder::Picture, &THolder::SetPicture>("Picture", types::TPicture)},
      {}};
  return info;
}

// The stream of a holder whose Picture.Data carries Data.
std::string holderStream(const std::string& data) {
  std::string s = "TPF0\x07THolder";
  s += '\0';
  s += "\x0CPicture.Data\x0A";
  put32(s, uint32_t(data.size()));
  s += data;
  s += std::string(2, '\0');
  return s;
}

std::string readError(const std::string& stream) {
  TMemoryStream m;
  m.WriteBuffer(stream.data(), int64_t(stream.size()));
  m.SetPosition(0);
  THolder h;
  try {
    ReadComponentStream(&m, &h);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(Picture, DataHoldsTheClassNameAndTheBitmapsCountedBytes) {
  std::string bmp = makeBmp(1, 1);
  THolder h;
  loadBitmap(*h.picture->Bitmap(), bmp);
  TMemoryStream m;
  WriteComponentStream(&m, &h);
  std::string data = "\x07TBitmap";
  put32(data, uint32_t(bmp.size()));
  data += bmp;
  EXPECT_EQ(m.Bytes(), holderStream(data));

  m.SetPosition(0);
  THolder back;
  ReadComponentStream(&m, &back);
  ASSERT_TRUE(Is<TBitmap>(back.picture->Graphic()));
  TMemoryStream saved;
  back.picture->Graphic()->SaveToStream(&saved);
  EXPECT_EQ(saved.Bytes(), bmp);

  THolder none;
  TMemoryStream empty;
  WriteComponentStream(&empty, &none);
  EXPECT_EQ(empty.Bytes(), std::string("TPF0\x07THolder\0\0\0", 15));
}

TEST(Picture, CorruptDataFailsWithAReadError) {
  std::string bmp = makeBmp(1, 1);
  auto data = [&](uint32_t count, const std::string& name = "TBitmap") {
    std::string d(1, char(name.size()));
    d += name;
    put32(d, count);
    return d + bmp;
  };
  EXPECT_EQ(readError(holderStream(data(1000))),
            "Error reading THolder.Picture.Data: Bitmap image is not valid");
  EXPECT_EQ(readError(holderStream(data(0xFFFFFFFF))),
            "Error reading THolder.Picture.Data: Bitmap image is not valid");
  EXPECT_EQ(readError(holderStream(data(uint32_t(bmp.size()), "TMetafile"))),
            "Error reading THolder.Picture.Data: Class TMetafile not found");
  EXPECT_EQ(readError(holderStream("\x07TBit")), "Stream read error");
  // The binary value's own count beyond the input.
  std::string s = holderStream(data(uint32_t(bmp.size())));
  s[30] = '\x7F';
  EXPECT_EQ(readError(s), "Stream read error");
  EXPECT_EQ(readError(holderStream(data(uint32_t(bmp.size())))), "");
}

}  // namespace
