#pragma once
// The pixels behind a TBitmap. Platform code only.

#include <QImage>
#include <cstdint>
#include <vector>

struct TBitmapImage {
  // RGB32; null for an empty bitmap.
  QImage Image;
  // The BMP file the bitmap was loaded from; saved back unchanged until the
  // pixels are drawn on or resized.
  std::vector<uint8_t> File;
  bool Drawn = false;
  // The file's bit count and colour table, for saving a drawn 8-bit bitmap
  // with its palette.
  int BitCount = 24;
  std::vector<QRgb> Palette;
};

// Decodes a whole BMP file into Out; EInvalidGraphic "Bitmap image is not
// valid" when the bytes are not one. Out is only written on success.
void DecodeBmp(const std::vector<uint8_t>& File, TBitmapImage& Out);
// The BMP file of the pixels: 8 bits with the palette when the bitmap came
// from an 8-bit file and every pixel is in its palette, else 24 bits.
std::vector<uint8_t> EncodeBmp(const TBitmapImage& Bitmap);
