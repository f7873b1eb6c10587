#include "platform/qrep/QRPages.h"

#include <cmath>

int QRUnitsFromTenthMM(int TenthMM) {
  return int(std::lround(TenthMM * double(QRUnitsPerInch) / 254.0));
}

std::string TQRPage::AllText() const {
  std::string s;
  for (const TQRItem& i : items_)
    if (i.Kind == TQRItemKind::Text) {
      s.append(Text(i));
      s += '\n';
    }
  return s;
}

void TQRPage::AddText(int32_t X, int32_t Y, int32_t W, int32_t H, int32_t Offset, int Font,
                      std::string_view S, bool Clip) {
  if (S.size() > 0xFFFF) S = S.substr(0, 0xFFFF);
  items_.push_back({TQRItemKind::Text, Clip, uint16_t(S.size()), X, Y, W, H, Font, Offset,
                    uint32_t(text_.size())});
  text_.append(S);
}

void TQRPage::AddShape(TQRItemKind Kind, int32_t X, int32_t Y, int32_t W, int32_t H, int Pen,
                       int Brush) {
  items_.push_back({Kind, false, 0, X, Y, W, H, Pen, Brush, 0});
}

void TQRPage::AddLine(int32_t X, int32_t Y, int32_t DX, int32_t DY, int Pen) {
  items_.push_back({TQRItemKind::Line, false, 0, X, Y, DX, DY, Pen, -1, 0});
}

void TQRPage::AddPicture(int32_t X, int32_t Y, int32_t W, int32_t H, int Picture) {
  items_.push_back({TQRItemKind::Picture, false, 0, X, Y, W, H, Picture, -1, 0});
}

void TQRPage::Shift(size_t First, int32_t DY) {
  for (size_t i = First; i < items_.size(); ++i) items_[i].Y += DY;
}

// ---------------------------------------------------------------------------

TQRPages::TQRPages() = default;
TQRPages::~TQRPages() = default;

TQRPage* TQRPages::Pages(int Index) const {
  if (Index < 0 || Index >= PageCount()) throw EListError(consts::SListIndexError);
  return pages_[size_t(Index)].get();
}

TQRPage* TQRPages::AddPage(int Width, int Height) {
  auto p = std::make_unique<TQRPage>();
  p->width_ = Width;
  p->height_ = Height;
  pages_.push_back(std::move(p));
  return pages_.back().get();
}

int TQRPages::SheetCount() const {
  int per = pagesPerSheet_ * pagesPerSheet_;
  return (PageCount() + per - 1) / per;
}

std::vector<int> TQRPages::PagesOfSheet(int Sheet) const {
  std::vector<int> r;
  int per = pagesPerSheet_ * pagesPerSheet_;
  for (int i = Sheet * per; i < (Sheet + 1) * per && i < PageCount(); ++i)
    if (i >= 0) r.push_back(i);
  return r;
}

int TQRPages::FontIndex(const TFont& Font) {
  std::string key = Font.Name();
  key += '\0';
  key += IntToStr(Font.Height()) + ',' + IntToStr(Font.Color()) + ',' + IntToStr(Font.Style()) +
         ',' + IntToStr(Font.Pitch());
  auto it = fontKeys_.find(key);
  if (it != fontKeys_.end()) return it->second;
  std::unique_ptr<TFont, FontDeleter> f(new TFont);
  f->Assign(const_cast<TFont*>(&Font));
  fonts_.push_back(std::move(f));
  int index = int(fonts_.size()) - 1;
  fontKeys_.emplace(std::move(key), index);
  return index;
}

int TQRPages::PenIndex(const TQRPenStyle& Pen) {
  for (size_t i = 0; i < pens_.size(); ++i)
    if (pens_[i] == Pen) return int(i);
  pens_.push_back(Pen);
  return int(pens_.size()) - 1;
}

int TQRPages::BrushIndex(const TQRBrushStyle& Brush) {
  for (size_t i = 0; i < brushes_.size(); ++i)
    if (brushes_[i] == Brush) return int(i);
  brushes_.push_back(Brush);
  return int(brushes_.size()) - 1;
}

int TQRPages::PictureIndex(const std::string& Key, TBitmap* Bitmap) {
  std::unique_ptr<TBitmap, BitmapDeleter> b(Bitmap);
  if (int i = FindPicture(Key); i >= 0) return i;
  pictures_.push_back(std::move(b));
  int index = int(pictures_.size()) - 1;
  pictureKeys_.emplace(Key, index);
  return index;
}

int TQRPages::FindPicture(const std::string& Key) const {
  auto it = pictureKeys_.find(Key);
  return it == pictureKeys_.end() ? -1 : it->second;
}
