/*
 * Collects a report's drawing items page by page and keeps them for later drawing. A page appends
 * flat items that point into its own text buffer and, by index, into the list's shared font, pen,
 * brush and picture tables. AddPage first moves finished pages to a temporary file once the
 * resident limit is reached; Pages then serves them through a small cache of copies read back.
 * spill and readBack share one byte layout and must change together. Indexes handed out stay valid
 * because the tables only grow.
 */
#include "platform/qrep/QRPages.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/system/System.h"

// Rounds to the nearest unit: 2100 tenths (210 mm) is 2100 * 1440 / 254 = 11905.51, so 11906.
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
  // Length has 16 bits. Without the cut, a text of 65536 bytes would be stored with length 0.
  if (S.size() > 0xFFFF) S = S.substr(0, 0xFFFF);
  TQRItem& i = add(TQRItemKind::Text, X, Y, W, H);
  i.Clip = Clip;
  i.Length = uint16_t(S.size());
  i.Text = {Font, Offset};
  // Taken before the append, so it is the offset of the text's first byte.
  i.Data = uint32_t(text_.size());
  text_.append(S);
}

void TQRPage::AddShape(TQRItemKind Kind, int32_t X, int32_t Y, int32_t W, int32_t H, int Pen,
                       int Brush) {
  add(Kind, X, Y, W, H).Shape = {Pen, Brush};
}

void TQRPage::AddLine(int32_t X, int32_t Y, int32_t DX, int32_t DY, int Pen) {
  add(TQRItemKind::Line, X, Y, DX, DY).Line = {Pen, -1};
}

void TQRPage::AddPicture(int32_t X, int32_t Y, int32_t W, int32_t H, int Picture) {
  add(TQRItemKind::Picture, X, Y, W, H).Picture = {Picture, -1};
}

TQRItem& TQRPage::add(TQRItemKind Kind, int32_t X, int32_t Y, int32_t W, int32_t H) {
  TQRItem& i = items_.emplace_back();  // all zero
  i.Kind = Kind;
  i.X = X, i.Y = Y, i.Width = W, i.Height = H;
  return i;
}

// First is an ItemCount() taken before the band's items were added. Band records are not moved.
void TQRPage::Shift(size_t First, int32_t DY) {
  for (size_t i = First; i < items_.size(); ++i) items_[i].Y += DY;
}

// ---------------------------------------------------------------------------

TQRPages::TQRPages() = default;

TQRPages::~TQRPages() {
  if (file_ >= 0) ::close(file_);
}

TQRPage* TQRPages::Pages(int Index) const {
  if (Index < 0 || Index >= PageCount()) throw EListError(consts::SListIndexError);
  const Slot& s = pages_[size_t(Index)];
  if (s.Page) return s.Page.get();
  // A hit does not move its entry, so the cache drops pages in the order they were read, not by
  // last use. The pages sit behind unique_ptr, so pointers to the others survive the erase and the
  // growth of the vector.
  for (auto& [i, page] : readBack_)
    if (i == Index) return page.get();
  if (readBack_.size() >= size_t(ReadBackPages)) readBack_.erase(readBack_.begin());
  readBack_.emplace_back(Index, readBack(s));
  return readBack_.back().second.get();
}

TQRPage* TQRPages::AddPage(int Width, int Height) {
  // With a limit of 64, the 65th call spills all 64 pages, and each later call spills the one page
  // before the new one. Pointers to a spilled page, from AddPage or Pages, are dead afterwards.
  if (residentPages_ > 0 && PageCount() >= residentPages_ && !fileFailed_) {
    // A spilled page never comes back, so the pages in memory are the last
    // ones: found from the end, they cost nothing per page already spilled.
    size_t first = pages_.size();
    while (first > 0 && pages_[first - 1].Page) --first;
    for (size_t i = first; i < pages_.size(); ++i) spill(pages_[i]);
  }
  auto p = std::make_unique<TQRPage>();
  p->width_ = Width;
  p->height_ = Height;
  pages_.push_back({std::move(p)});
  return pages_.back().Page.get();
}

namespace {

// Copies raw memory, so T must be trivially copyable. The bytes, which include the band pointers,
// mean something only within this process.
template <class T>
void put(std::string& Buf, const T& V) {
  Buf.append(reinterpret_cast<const char*>(&V), sizeof V);
}

template <class T>
void putAll(std::string& Buf, const std::vector<T>& V) {
  Buf.append(reinterpret_cast<const char*>(V.data()), V.size() * sizeof(T));
}

// pwrite may write less than asked or be interrupted, so this goes on from what is done. It takes
// an explicit offset and leaves the file position alone.
bool writeAll(int Fd, const std::string& Buf, int64_t At) {
  size_t done = 0;
  while (done < Buf.size()) {
    ssize_t n = ::pwrite(Fd, Buf.data() + done, Buf.size() - done, off_t(At + int64_t(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

// A page that cannot go to the file stays in memory: the file saves memory,
// the report does not depend on it.
void TQRPages::spill(Slot& S) {
  if (fileFailed_) return;
  if (file_ < 0) {
    try {
      // mkstemp replaces the X's in place, so it needs a writable buffer, and unlink then sees the
      // real name.
      std::string name = TempDirectory() + "/~VartoPages.XXXXXX";
      file_ = ::mkstemp(name.data());
      if (file_ >= 0) ::unlink(name.c_str());
    } catch (const Exception&) {
      file_ = -1;
    }
    if (file_ < 0) {
      fileFailed_ = true;
      return;
    }
  }
  const TQRPage& p = *S.Page;
  std::string buf;
  put(buf, int32_t(p.width_));
  put(buf, int32_t(p.height_));
  put(buf, uint32_t(p.items_.size()));
  put(buf, uint32_t(p.text_.size()));
  put(buf, uint32_t(p.bands_.size()));
  putAll(buf, p.items_);
  buf += p.text_;
  putAll(buf, p.bands_);
  // On failure fileEnd_ stays put and the slot keeps its page. A partly written image is never
  // referred to.
  if (!writeAll(file_, buf, fileEnd_)) {
    fileFailed_ = true;
    return;
  }
  S.Offset = fileEnd_;
  S.Size = uint32_t(buf.size());
  fileEnd_ += int64_t(buf.size());
  // The page is released only after its whole image is written and the slot knows where it lies.
  S.Page.reset();
  ++spilled_;
}

std::unique_ptr<TQRPage> TQRPages::readBack(const Slot& S) const {
  std::string buf(S.Size, '\0');
  size_t done = 0;
  while (done < buf.size()) {
    ssize_t n =
        ::pread(file_, buf.data() + done, buf.size() - done, off_t(S.Offset + int64_t(done)));
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes means the file ended before Size bytes were read, which is an error here, not a
    // short page.
    if (n <= 0) throw EReadError(consts::SReadError);
    done += size_t(n);
  }
  size_t at = 0;
  auto get = [&](auto& V) {
    // memcpy because values need not be aligned: with 2 items and 5 text bytes the bands start at
    // 20 + 2 * 32 + 5 = 89.
    std::memcpy(&V, buf.data() + at, sizeof V);
    at += sizeof V;
  };
  auto getAll = [&](auto& V, uint32_t N) {
    V.resize(N);
    std::memcpy(V.data(), buf.data() + at, N * sizeof V[0]);
    at += N * sizeof V[0];
  };
  auto p = std::make_unique<TQRPage>();
  int32_t w = 0, h = 0;
  // The five header fields are read in the order spill wrote them; the counts then size the three
  // blocks that follow.
  uint32_t items = 0, text = 0, bands = 0;
  get(w), get(h), get(items), get(text), get(bands);
  p->width_ = w;
  p->height_ = h;
  getAll(p->items_, items);
  p->text_.assign(buf, at, text);
  at += text;
  getAll(p->bands_, bands);
  return p;
}

int TQRPages::SheetCount() const {
  // Adding per - 1 rounds up: 5 pages at 2 by 2 are (5 + 3) / 4 = 2 sheets, and no pages are 0
  // sheets.
  int per = pagesPerSheet_ * pagesPerSheet_;
  return (PageCount() + per - 1) / per;
}

std::vector<int> TQRPages::PagesOfSheet(int Sheet) const {
  std::vector<int> r;
  int per = pagesPerSheet_ * pagesPerSheet_;
  // With 6 pages at 2 by 2, sheet 1 gives pages 4 and 5. A sheet out of range, negative ones
  // included, gives an empty list.
  for (int i = Sheet * per; i < (Sheet + 1) * per && i < PageCount(); ++i)
    if (i >= 0) r.push_back(i);
  return r;
}

int TQRPages::FontIndex(const TFont& Font) {
  std::string key = Font.Name();
  // The zero byte separates the name from the numbers, so a name ending in digits cannot run into
  // the height.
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
  // Owned before the lookup, so when the key is already known the duplicate bitmap is freed on
  // return and the earlier picture's index is given.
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
