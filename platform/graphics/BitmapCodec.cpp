// Windows BMP files: the core (12-byte) and info (40-byte and longer)
// headers; 1, 4 and 8 bits with colour tables, run-length encoded 4 and 8
// bits, 16 and 32 bits plain or with bit fields, and 24 bits.

#include <bit>
#include <unordered_map>

#include "platform/graphics/BitmapImage.h"
#include "platform/graphics/Graphics.h"

namespace {

// Each byte is widened before its shift, so a top byte of 0x80 or more does not run into a sign
// bit. The caller has checked that four bytes are there.
uint32_t le32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const uint8_t* p) {
  return uint16_t(p[0] | (p[1] << 8));
}

[[noreturn]] void bad() {
  throw EInvalidGraphic(consts::SInvalidBitmap);
}

// The innermost live limit of this thread; outer_ links lead to the ones around it. Decoding on
// another thread is not charged to them.
thread_local TPictureCostLimit* currentLimit = nullptr;

// Rounds down: 1572864 bytes give "1".
std::string megabytes(int64_t bytes) {
  return std::to_string(bytes >> 20);
}

enum : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3 };

// One channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  uint64_t max = 0;
  // The mask 0x03E0 gives shift 5 and max 31. The 64-bit shift is needed for a mask of all 32
  // bits, and an empty mask leaves max at 0, which makes the channel read as 0.
  explicit Channel(uint32_t m) : mask(m) {
    if (m) {
      shift = std::countr_zero(m);
      max = (uint64_t(1) << std::popcount(m)) - 1;
    }
  }
  int operator()(uint32_t pixel) const {
    if (!max) return 0;
    // Adding half of max rounds to the nearest value: 16 of 31 gives (16 * 255 + 15) / 31 = 132.
    return int((uint64_t((pixel & mask) >> shift) * 255 + max / 2) / max);
  }
};

// Decodes the runs of a compressed file into palette indices. The column
// never passes the row's end, so no run, however long or many, writes outside
// the image: pixels beyond the row are dropped. A file that ends early leaves
// the rest at index 0.
void decodeRle(const uint8_t* p, const uint8_t* end, int bits, int width, int height,
               std::vector<uint8_t>& indices) {
  int x = 0, y = 0;  // y counts from the bottom row
  // Puts the first `count` pixels of a run that are still inside the row.
  auto run = [&](int count, auto&& pixel) {
    const int n = std::min(count, width - x);
    if (y < height)
      for (int i = 0; i < n; ++i) indices[size_t(y) * width + x + i] = pixel(i);
    // Advancing by the clipped count keeps x at width or below, so further runs in a full row get
    // n = 0 until an end of line.
    x += n;
  };
  while (end - p >= 2 && y < height) {
    uint8_t count = p[0], value = p[1];
    p += 2;
    if (count) {
      // With 4 bits the two halves of the byte alternate, high half first: count 5 and value 0x3A
      // give 3, 10, 3, 10, 3.
      run(count,
          [&](int i) { return bits == 8 ? value : uint8_t(i % 2 ? value & 0x0F : value >> 4); });
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of bitmap
      break;
    } else if (value == 2) {  // delta
      if (end - p < 2) break;
      // Pixels that a delta skips keep index 0. A jump past the top row ends the loop through its
      // y test.
      x = std::min(x + p[0], width);
      y += p[1];
      p += 2;
    } else {  // absolute run of `value` pixels, padded to a word
      // Five pixels take 5 bytes at 8 bits, padded to 6, and 3 bytes at 4 bits, padded to 4.
      size_t bytes = bits == 8 ? value : (size_t(value) + 1) / 2;
      size_t padded = (bytes + 1) & ~size_t(1);
      if (size_t(end - p) < bytes) break;
      run(value, [&](int i) {
        return bits == 8 ? p[i] : uint8_t(i % 2 ? p[i / 2] & 0x0F : p[i / 2] >> 4);
      });
      // The padding byte may be absent at the end of the data, so the step is capped there.
      p += std::min(padded, size_t(end - p));
    }
  }
}

void putLe32(std::vector<uint8_t>& v, uint32_t n) {
  for (int i = 0; i < 4; ++i) v.push_back(uint8_t(n >> (8 * i)));
}
void putLe16(std::vector<uint8_t>& v, uint16_t n) {
  v.push_back(uint8_t(n));
  v.push_back(uint8_t(n >> 8));
}

}  // namespace

// Links this limit in front of the thread's current one. Limits must end in the reverse order of
// their making, as scoped objects do, because the destructor simply puts outer_ back.
TPictureCostLimit::TPictureCostLimit(int64_t Limit) : limit_(Limit), outer_(currentLimit) {
  currentLimit = this;
}

TPictureCostLimit::~TPictureCostLimit() {
  currentLimit = outer_;
}

// Charges a picture at four bytes a pixel, the size of its RGB32 image, to every limit in force on
// this thread. 1000 by 1000 pixels cost 4000000 bytes.
void TPictureCostLimit::Charge(int64_t Width, int64_t Height) {
  // Both sides come from a header: below 2^31 each, so their product fits.
  const int64_t pixels = Width * Height;
  // Testing before multiplying avoids overflow. An oversized picture gets a cost just above the
  // maximum, which is enough to be refused below.
  const int64_t cost = pixels > MaxPictureCost / 4 ? MaxPictureCost + 1 : pixels * 4;
  auto refuse = [&](const char* templ, int64_t limit) {
    throw EInvalidGraphic(
        FmtMsg(templ, std::to_string(Width), std::to_string(Height), megabytes(limit)));
  };
  if (cost > MaxPictureCost) refuse(consts::SBitmapTooLarge, MaxPictureCost);
  // All limits are tested before one is charged, so a refusal leaves every count as it was.
  for (TPictureCostLimit* l = currentLimit; l; l = l->outer_)
    if (cost > l->limit_ - l->used_) refuse(consts::SPicturesTooLarge, l->limit_);
  for (TPictureCostLimit* l = currentLimit; l; l = l->outer_) l->used_ += cost;
}

// Checks the headers against the bytes present, charges the cost, and only then allocates and
// decodes. The pixel loops have no bounds checks of their own and depend on the tests made here.
void DecodeBmp(const std::vector<uint8_t>& d, TBitmapImage& Out) {
  const size_t n = d.size();
  // 18 bytes cover the 14-byte file header and the size field of the header after it, which are
  // read next.
  if (n < 18 || d[0] != 'B' || d[1] != 'M') bad();
  const uint32_t offBits = le32(&d[10]);
  const uint32_t infoSize = le32(&d[14]);
  if (infoSize != 12 && infoSize < 40) bad();
  // With this test every header field read below lies inside the file; the last one, clrUsed, ends
  // at byte 50 of at least 54.
  if (uint64_t(infoSize) + 14 > n) bad();
  int64_t width, height;
  uint16_t planes, bits;
  uint32_t compression = BI_RGB, clrUsed = 0;
  const bool core = infoSize == 12;  // the OS/2 header
  if (core) {
    width = le16(&d[18]);
    height = le16(&d[20]);
    planes = le16(&d[22]);
    bits = le16(&d[24]);
  } else {
    // Sides are signed here. They are kept in 64 bits so that negating the lowest 32-bit height
    // cannot overflow.
    width = int32_t(le32(&d[18]));
    height = int32_t(le32(&d[22]));
    planes = le16(&d[26]);
    bits = le16(&d[28]);
    compression = le32(&d[30]);
    clrUsed = le32(&d[46]);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || planes != 1) bad();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) bad();
  if (core && (bits == 16 || bits == 32)) bad();
  // Pixels may not start inside the headers. An offset within the file also keeps n - offBits
  // below from wrapping round.
  if (uint64_t(offBits) < uint64_t(infoSize) + 14 || offBits > n) bad();
  // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so (120 + 31) / 32 *
  // 4 = 16 bytes.
  const uint64_t row = (uint64_t(width) * bits + 31) / 32 * 4;
  if (compression == BI_RGB || compression == BI_BITFIELDS) {
    if (compression == BI_BITFIELDS && bits != 16 && bits != 32) bad();
    // Plain pixels must all be present. The product fits 64 bits, as row is below 2^33 and height
    // at most 2^31.
    if (row * uint64_t(height) > n - offBits) bad();
  } else if (compression == BI_RLE8 || compression == BI_RLE4) {
    if ((compression == BI_RLE8 && bits != 8) || (compression == BI_RLE4 && bits != 4)) bad();
    if (offBits >= n || topDown) bad();  // compressed rows run bottom-up only
  } else {
    bad();
  }
  // A few compressed bytes can claim a huge picture, and their length proves nothing about its
  // size. The charge therefore comes before the image and the index buffer are allocated.
  TPictureCostLimit::Charge(width, height);

  // The bit masks follow a 40-byte header; longer headers hold them.
  size_t tableAt = 14 + infoSize;
  // Without bit fields, 16-bit pixels hold five bits a channel and 32-bit pixels eight.
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (bits == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
  if (compression == BI_BITFIELDS) {
    // In both layouts the masks start at byte 54. After a short header they push the colour table
    // to byte 66; a longer header already contains them.
    if (infoSize < 52) tableAt = 54 + 12;
    if (tableAt > n || tableAt > offBits) bad();
    for (int i = 0; i < 3; ++i) masks[i] = le32(&d[54 + 4 * i]);
  }

  // A colour table shorter than the header claims ends at the pixels; the
  // missing colours are black.
  std::vector<QRgb> palette;
  if (bits <= 8) {
    size_t entries = size_t(1) << bits;
    // A count of 0 means a full table, and a count above 2^bits is ignored.
    if (clrUsed && clrUsed < entries) entries = clrUsed;
    const size_t entrySize = core ? 3 : 4;
    // With 4-byte entries, a table at 54 and pixels at 94 leave room for 10 colours; the others of
    // the table stay black.
    size_t room = offBits > tableAt ? (offBits - tableAt) / entrySize : 0;
    palette.assign(entries, qRgb(0, 0, 0));
    for (size_t i = 0; i < std::min(entries, room); ++i) {
      const uint8_t* e = &d[tableAt + i * entrySize];
      // Entries are stored blue, green, red. A fourth byte, where there is one, is skipped.
      palette[i] = qRgb(e[2], e[1], e[0]);
    }
  }
  // A pixel may name an index past a shortened table, such as 200 with 16 colours; it turns black.
  auto colour = [&](uint32_t index) {
    return index < palette.size() ? palette[index] : qRgb(0, 0, 0);
  };

  const int w = int(width), h = int(height);
  QImage image(w, h, QImage::Format_RGB32);
  if (image.isNull()) bad();
  if (compression == BI_RLE8 || compression == BI_RLE4) {
    std::vector<uint8_t> indices(size_t(w) * h, 0);
    decodeRle(d.data() + offBits, d.data() + n, bits, w, h, indices);
    for (int y = 0; y < h; ++y) {
      // Decoded rows count from the bottom, so row 0 goes to the last scan line.
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(h - 1 - y));
      for (int x = 0; x < w; ++x) line[x] = colour(indices[size_t(y) * w + x]);
    }
  } else {
    const Channel r(masks[0]), g(masks[1]), b(masks[2]);
    for (int y = 0; y < h; ++y) {
      // In a bottom-up file of 3 rows, image row 0 is read from file row 2.
      const uint8_t* src = d.data() + offBits + row * uint64_t(topDown ? y : h - 1 - y);
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < w; ++x) {
        switch (bits) {
          case 1:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
            line[x] = colour((src[x / 8] >> (7 - x % 8)) & 1);
            break;
          case 4:
            line[x] = colour(x % 2 ? src[x / 2] & 0x0F : src[x / 2] >> 4);
            break;
          case 8:
            line[x] = colour(src[x]);
            break;
          case 16: {
            uint32_t v = le16(src + 2 * x);
            line[x] = qRgb(r(v), g(v), b(v));
            break;
          }
          case 24:
            line[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
          default: {
            uint32_t v = le32(src + 4 * x);
            line[x] = qRgb(r(v), g(v), b(v));
          }
        }
      }
    }
  }
  // Every refusal lies above this point, so a bad file leaves Out as it was. The bit count and
  // palette are kept for EncodeBmp, which needs them once the pixels have been drawn on.
  Out.Image = std::move(image);
  Out.File = d;
  Out.Drawn = false;
  Out.BitCount = bits;
  Out.Palette = std::move(palette);
}

// Tries to find a palette index for each pixel of a bitmap that came from 8 bits, and falls back
// to 24 bits at the first colour without one. Files of 1 or 4 bits are written as 24 bits once
// drawn on.
std::vector<uint8_t> EncodeBmp(const TBitmapImage& Bitmap) {
  const QImage& img = Bitmap.Image;
  const int w = img.width(), h = img.height();
  // Indices into the colour table when every pixel has one.
  std::vector<uint8_t> indices;
  if (Bitmap.BitCount == 8 && !Bitmap.Palette.empty() && Bitmap.Palette.size() <= 256) {
    std::unordered_map<QRgb, uint8_t> lookup;
    for (size_t i = Bitmap.Palette.size(); i-- > 0;)
      lookup[Bitmap.Palette[i] | 0xFF000000u] = uint8_t(i);  // the first entry wins
    indices.reserve(size_t(w) * h);
    bool all = true;
    for (int y = 0; y < h && all; ++y) {
      auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w && all; ++x) {
        // The alpha byte is forced to the same value on both sides, so that only the colour
        // decides the match.
        auto it = lookup.find(line[x] | 0xFF000000u);
        all = it != lookup.end();
        if (all) indices.push_back(it->second);
      }
    }
    // Indices gathered before the miss must go, because an empty list is what selects 24 bits
    // below.
    if (!all) indices.clear();
  }
  const bool paletted = !indices.empty();
  const int bits = paletted ? 8 : 24;
  const uint32_t colours = paletted ? uint32_t(Bitmap.Palette.size()) : 0;
  const uint32_t row = (uint32_t(w) * bits + 31) / 32 * 4;
  // The two headers take 14 + 40 bytes; with 256 colours the pixels start at 54 + 1024 = 1078.
  const uint32_t offBits = 54 + 4 * colours;
  const uint32_t imageSize = row * uint32_t(h);

  std::vector<uint8_t> f;
  f.reserve(offBits + imageSize);
  f.push_back('B');
  f.push_back('M');
  putLe32(f, offBits + imageSize);
  putLe32(f, 0);
  putLe32(f, offBits);
  putLe32(f, 40);
  putLe32(f, uint32_t(w));
  putLe32(f, uint32_t(h));
  putLe16(f, 1);
  putLe16(f, uint16_t(bits));
  putLe32(f, BI_RGB);
  putLe32(f, imageSize);
  putLe32(f, 0);
  putLe32(f, 0);
  // The table length is written out, so a palette shorter than 256 reads back at its own length.
  putLe32(f, colours);
  putLe32(f, 0);
  for (uint32_t i = 0; i < colours; ++i) {
    QRgb c = Bitmap.Palette[i];
    f.insert(f.end(), {uint8_t(qBlue(c)), uint8_t(qGreen(c)), uint8_t(qRed(c)), 0});
  }
  for (int y = h - 1; y >= 0; --y) {  // bottom-up
    size_t start = f.size();
    if (paletted) {
      f.insert(f.end(), indices.begin() + ptrdiff_t(y) * w, indices.begin() + ptrdiff_t(y + 1) * w);
    } else {
      auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < w; ++x)
        f.insert(f.end(),
                 {uint8_t(qBlue(line[x])), uint8_t(qGreen(line[x])), uint8_t(qRed(line[x]))});
    }
    // Fills the row up to its word boundary: 5 pixels of 24 bits are 15 bytes and get one zero.
    f.resize(start + row, 0);
  }
  return f;
}
