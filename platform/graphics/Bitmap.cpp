// TBitmap: a BMP file and its pixels.

#include <QPainter>

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"

// The class record is a function-local static, built on the first call, so it is ready however
// early another static asks for it.
const TClassInfo& TBitmap::StaticClass() {
  static const TClassInfo info{"TBitmap", &TGraphic::StaticClass(), nullptr, {}, {}};
  return info;
}

TBitmap::TBitmap() : image_(std::make_unique<TBitmapImage>()) {}

// The canvas goes first: it holds a pointer into *image_, which is destroyed only after this body
// has run.
TBitmap::~TBitmap() {
  FreeObject(canvas_);
}

bool TBitmap::Empty() const {
  return image_->Image.isNull();
}

int TBitmap::Width() const {
  return image_->Image.width();
}

int TBitmap::Height() const {
  return image_->Image.height();
}

// A null Source empties the bitmap, and any source that is not a TBitmap is left to TGraphic. The
// file bytes, palette and Drawn flag are copied along with the pixels, so an undrawn copy still
// saves as the original file.
void TBitmap::Assign(TPersistent* Source) {
  if (!Source || Is<TBitmap>(Source)) {
    if (Source == this) return;
    // The image is shared until either side draws on it.
    *image_ = Source ? *static_cast<TBitmap*>(Source)->image_ : TBitmapImage{};
    Changed();
    return;
  }
  TGraphic::Assign(Source);
}

// Negative sides count as 0, and if either side is 0 the image becomes null: SetSize(10, 0) leaves
// Width() at 0 too. Old pixels keep their place at the top left, and new area is white.
void TBitmap::SetSize(int AWidth, int AHeight) {
  if (AWidth < 0) AWidth = 0;
  if (AHeight < 0) AHeight = 0;
  if (AWidth == Width() && AHeight == Height()) return;
  QImage resized;
  if (AWidth > 0 && AHeight > 0) {
    resized = QImage(AWidth, AHeight, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!Empty()) {
      QPainter p(&resized);
      p.drawImage(0, 0, image_->Image);
    }
  }
  image_->Image = std::move(resized);
  // The stored file no longer matches the pixels, so fileBytes must encode them afresh.
  image_->Drawn = true;
  Changed();
}

TCanvas* TBitmap::Canvas() {
  if (!canvas_) {
    canvas_ = new TCanvas;
    // The canvas keeps the address of this QImage. Assign, SetSize and readStream therefore
    // replace what *image_ holds and leave the object itself in place.
    BindCanvas(canvas_, &image_->Image);
    // Called before the first pixel changes, which stops fileBytes from returning the loaded file.
    canvas_->OnChanging = [this](TObject*) { image_->Drawn = true; };
    canvas_->OnChange = [this](TObject*) { Changed(); };
  }
  return canvas_;
}

// The bottom-left pixel names the transparent colour; TransparentQImage uses the same one.
TColor TBitmap::TransparentColor() const {
  if (Empty()) return clBlack;
  return FromQColor(image_->Image.pixelColor(0, Height() - 1));
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) const {
  if (Empty()) return;
  TCanvasPaint p(ACanvas);
  if (p) p->drawImage(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), image_->Image);
}

// Reads exactly Size bytes; 0 makes an empty bitmap. If DecodeBmp throws, the old picture stays
// and Changed is not called, though the stream has already moved on.
void TBitmap::readStream(TStream* Stream, int64_t Size) {
  // A size beyond the bytes present is a corrupt file, not a reason to allocate.
  int64_t avail = Stream->Size() - Stream->Position();
  if (Size < 0 || Size > avail) throw EInvalidGraphic(consts::SInvalidBitmap);
  std::vector<uint8_t> d(static_cast<size_t>(Size));
  if (Size > 0) Stream->ReadBuffer(d.data(), Size);
  if (d.empty())
    *image_ = TBitmapImage{};
  else
    DecodeBmp(d, *image_);
  Changed();
}

// An undrawn bitmap gives back its file byte for byte, and an empty one gives no bytes.
std::vector<uint8_t> TBitmap::fileBytes() const {
  if (Empty()) return {};
  if (!image_->Drawn && !image_->File.empty()) return image_->File;
  return EncodeBmp(*image_);
}

void TBitmap::LoadFromStream(TStream* Stream) {
  readStream(Stream, Stream->Size() - Stream->Position());
}

void TBitmap::SaveToStream(TStream* Stream) const {
  std::vector<uint8_t> d = fileBytes();
  if (!d.empty()) Stream->WriteBuffer(d.data(), int64_t(d.size()));
}

// The counterpart of WriteData: a four-byte little-endian length, then the file. The length is
// unsigned, so a set top bit means a large size, which readStream refuses, and not a negative one.
void TBitmap::ReadData(TStream* Stream) {
  uint8_t b[4];
  Stream->ReadBuffer(b, 4);
  readStream(Stream, int64_t(uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) |
                             (uint32_t(b[3]) << 24)));
}

// An empty bitmap is written as a length of 0, which ReadData turns back into an empty one. A file
// of 310 bytes (0x136) gets the prefix 36 01 00 00.
void TBitmap::WriteData(TStream* Stream) const {
  std::vector<uint8_t> d = fileBytes();
  uint32_t n = uint32_t(d.size());
  uint8_t b[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
  Stream->WriteBuffer(b, 4);
  if (n) Stream->WriteBuffer(d.data(), int64_t(n));
}

const QImage& BitmapQImage(const TBitmap& Bitmap) {
  return Bitmap.Image()->Image;
}

QImage TransparentQImage(const TBitmap& Bitmap) {
  if (Bitmap.Empty()) return {};
  // RGB32 pixels turn opaque here, so the comparison below rests on colour alone. Each match
  // becomes 0, which is fully transparent.
  QImage out = Bitmap.Image()->Image.convertToFormat(QImage::Format_ARGB32);
  const QRgb clear = out.pixel(0, out.height() - 1);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (line[x] == clear) line[x] = 0;
  }
  return out;
}
