#pragma once
// Stored pages: what the page builder made of a report, as positioned items
// in one device-independent unit (1440 per inch, the text layout's reference
// resolution). The preview, the printer and PDF output all draw these, so a
// report looks and breaks alike everywhere.
//
// Items are small and flat: texts keep their characters in one buffer per
// page; fonts, pens, brushes and pictures are kept once for the whole list
// and referred to by index.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Graphics.h"

class TQRBand;
enum TQRBandType : uint8_t;

// Units per inch of stored pages; design pixels are 96 per inch.
inline constexpr int QRUnitsPerInch = 1440;
inline constexpr int QRUnitsPerPixel = QRUnitsPerInch / 96;
// Tenths of a millimetre to stored units.
int QRUnitsFromTenthMM(int TenthMM);

enum class TQRItemKind : uint8_t { Text, Rectangle, Ellipse, Line, Picture };

// One positioned item: the box X, Y, Width, Height, and what it draws with,
// as indexes into the list's shared tables, under the name of its kind.
// Text: Data/Length the characters in the page's text buffer, drawn with
// Text.Font and the top-left corner at (X + Text.Offset, Y) in the box, and
// cut to the box when Clip is set. Rectangle and Ellipse: the box, outlined
// with Shape.Pen and filled with Shape.Brush (-1: none). Line: from (X, Y) by
// (Width, Height) with Line.Pen. Picture: Picture.Index stretched to the box.
// Items are stored and copied as they lie in memory (the page file), so the
// layout is fixed: the word a kind does not use holds -1.
struct TQRTextStyle {
  int32_t Font;
  int32_t Offset;
};
struct TQRShapeStyle {
  int32_t Pen;
  int32_t Brush;
};
struct TQRLineStyle {
  int32_t Pen;
  int32_t Unused;
};
struct TQRPictureStyle {
  int32_t Index;
  int32_t Unused;
};

struct TQRItem {
  TQRItemKind Kind;
  bool Clip;
  uint16_t Length;
  int32_t X, Y, Width, Height;
  union {
    TQRTextStyle Text;
    TQRShapeStyle Shape;
    TQRLineStyle Line;
    TQRPictureStyle Picture;
  };
  uint32_t Data;
};
static_assert(sizeof(TQRItem) == 32 && offsetof(TQRItem, Data) == 28);

struct TQRPenStyle {
  TColor Color;
  int32_t Width;  // stored units; 0 is the thinnest line the device draws
  TPenMode Mode;
  TPenStyle Style;
  bool operator==(const TQRPenStyle&) const = default;
};

struct TQRBrushStyle {
  TColor Color;
  TBrushStyle Style;
  bool operator==(const TQRBrushStyle&) const = default;
};

// Where a band landed on a page: which bands print where, for tests and tools.
struct TQRBandRecord {
  TQRBand* Band;
  TQRBandType BandType;
  int32_t Top, Height;
};

class TQRPage {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<TQRItem>& Items() const { return items_; }
  std::string_view Text(const TQRItem& Item) const {
    return std::string_view(text_).substr(Item.Data, Item.Length);
  }
  const std::vector<TQRBandRecord>& Bands() const { return bands_; }
  // Every text of the page in item order, one a line; for tests and searching.
  std::string AllText() const;

  void AddText(int32_t X, int32_t Y, int32_t W, int32_t H, int32_t Offset, int Font,
               std::string_view S, bool Clip);
  void AddShape(TQRItemKind Kind, int32_t X, int32_t Y, int32_t W, int32_t H, int Pen, int Brush);
  void AddLine(int32_t X, int32_t Y, int32_t DX, int32_t DY, int Pen);
  void AddPicture(int32_t X, int32_t Y, int32_t W, int32_t H, int Picture);
  void AddBand(const TQRBandRecord& B) { bands_.push_back(B); }
  // Moves the items from First on by DY (a band laid out before its place was known).
  void Shift(size_t First, int32_t DY);
  size_t ItemCount() const { return items_.size(); }

 private:
  friend class TQRPages;
  TQRItem& add(TQRItemKind Kind, int32_t X, int32_t Y, int32_t W, int32_t H);
  int width_ = 0, height_ = 0;
  std::vector<TQRItem> items_;
  std::string text_;
  std::vector<TQRBandRecord> bands_;
};

// The pages of one build. A long report's finished pages go to a page file in
// the private temporary folder, so memory does not grow with the page count;
// the file is unlinked as soon as it is made, so nothing is left behind
// whatever way the build or the program ends. Pages are read back on demand.
class TQRPages {
 public:
  TQRPages();
  ~TQRPages();
  TQRPages(const TQRPages&) = delete;
  TQRPages& operator=(const TQRPages&) = delete;

  int PageCount() const { return int(pages_.size()); }
  // EListError out of range. A page read back from the page file stays valid
  // until ReadBackPages other pages have been read back after it.
  TQRPage* Pages(int Index) const;
  // The new page is the one being built; the ones before it are finished.
  TQRPage* AddPage(int Width, int Height);
  static constexpr int ReadBackPages = 16;

  // Up to this many pages stay in memory; from the next one on, finished
  // pages go to the page file. 0 and below keep every page in memory. New
  // lists take DefaultResidentPages.
  int ResidentPages() const { return residentPages_; }
  void SetResidentPages(int N) { residentPages_ = N; }
  static inline int DefaultResidentPages = 64;
  // Pages now in the page file.
  int SpilledPages() const { return spilled_; }

  // Sheets as they print: n by n reduced pages a sheet for a value n above 1.
  int PagesPerSheet() const { return pagesPerSheet_; }
  void SetPagesPerSheet(int N) { pagesPerSheet_ = N > 1 ? N : 1; }
  int SheetCount() const;
  // The pages of a sheet, left to right and top to bottom.
  std::vector<int> PagesOfSheet(int Sheet) const;

  // Shared styles: the same value gives the same index.
  int FontIndex(const TFont& Font);
  int PenIndex(const TQRPenStyle& Pen);
  int BrushIndex(const TQRBrushStyle& Brush);
  // A picture kept for the list's life; Key finds it again (a control, or
  // the bytes of a graphic field). The list takes the bitmap.
  int PictureIndex(const std::string& Key, TBitmap* Bitmap);
  int FindPicture(const std::string& Key) const;

  int FontCount() const { return int(fonts_.size()); }
  const TFont& Fonts(int Index) const { return *fonts_[size_t(Index)]; }
  const TQRPenStyle& Pens(int Index) const { return pens_[size_t(Index)]; }
  const TQRBrushStyle& Brushes(int Index) const { return brushes_[size_t(Index)]; }
  const TBitmap& PictureAt(int Index) const { return *pictures_[size_t(Index)]; }

 private:
  struct FontDeleter {
    void operator()(TFont* f) const { f->Free(); }
  };
  struct BitmapDeleter {
    void operator()(TBitmap* b) const { b->Free(); }
  };
  // A page in memory, or where it lies in the page file.
  struct Slot {
    std::unique_ptr<TQRPage> Page;
    int64_t Offset = -1;
    uint32_t Size = 0;
  };
  void spill(Slot& S);
  std::unique_ptr<TQRPage> readBack(const Slot& S) const;

  std::vector<Slot> pages_;
  int residentPages_ = DefaultResidentPages;
  int spilled_ = 0;
  int file_ = -1;  // the page file, or -1 while there is none or it failed
  bool fileFailed_ = false;
  int64_t fileEnd_ = 0;
  // Pages read back, the latest last.
  mutable std::vector<std::pair<int, std::unique_ptr<TQRPage>>> readBack_;
  std::vector<std::unique_ptr<TFont, FontDeleter>> fonts_;
  std::unordered_map<std::string, int> fontKeys_;
  std::vector<TQRPenStyle> pens_;
  std::vector<TQRBrushStyle> brushes_;
  std::vector<std::unique_ptr<TBitmap, BitmapDeleter>> pictures_;
  std::unordered_map<std::string, int> pictureKeys_;
  int pagesPerSheet_ = 1;
};
