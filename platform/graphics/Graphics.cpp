/*
 * Implements the colour lookup, the change-notifying font, pen and brush objects, and the picture
 * that owns one graphic and loads, copies and streams it. Setters compare before storing and call
 * Changed only for a real difference, while Assign copies every field and notifies once. Each
 * class describes itself through StaticClass, whose property tables refer to the type descriptions
 * in namespace types. A picture finds the class to create in a shared format table, by class name
 * or by file extension, fills the new graphic completely, and only then hands it to take, so a
 * failed load or copy leaves the old graphic in place.
 */
#include "platform/graphics/Graphics.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/classes/Streaming.h"

namespace types {
// The names in these tables stand in the order of the enumerators in Graphics.h, because an
// ordinal is the index of its name: pmCopy is 4 and "pmCopy" is the fifth entry. Change both
// together.
const TTypeInfo TFontPitch{
    "TFontPitch", TTypeKind::Enumeration, {"fpDefault", "fpVariable", "fpFixed"}};
const TTypeInfo TFontStyle{
    "TFontStyle", TTypeKind::Enumeration, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
// A set value has one bit per element of TFontStyle, so bold with underline is 1 | 4 = 5.
const TTypeInfo TFontStyles{"TFontStyles", TTypeKind::Set, {}, &TFontStyle};
const TTypeInfo TPenMode{"TPenMode",
                         TTypeKind::Enumeration,
                         {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                          "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen",
                          "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"}};
const TTypeInfo TPenStyle{
    "TPenStyle",
    TTypeKind::Enumeration,
    {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}};
const TTypeInfo TBrushStyle{"TBrushStyle",
                            TTypeKind::Enumeration,
                            {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
                             "bsBDiagonal", "bsCross", "bsDiagCross"}};

// Inside this namespace T names the description being defined, so the class has to be reached as
// ::T. Storing the address of StaticClass rather than its result puts off building the class
// information until somebody calls it.
#define VARTO_CLASS_TYPE(T)                                       \
  const TTypeInfo T {                                             \
#T, TTypeKind::Class, {}, nullptr, nullptr, &::T::StaticClass \
  }
VARTO_CLASS_TYPE(TFont);
VARTO_CLASS_TYPE(TPen);
VARTO_CLASS_TYPE(TBrush);
VARTO_CLASS_TYPE(TBitmap);
VARTO_CLASS_TYPE(TPicture);
#undef VARTO_CLASS_TYPE
}  // namespace types

namespace {
// Rounds to the nearest integer, halves away from zero, as the window system does.
int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // The product is formed in 64 bits, since two 32-bit factors can overflow an int.
  int64_t p = int64_t(a) * b;
  bool neg = (p < 0) != (c < 0);
  // Adding half the divisor to the magnitudes and restoring the sign afterwards rounds both signs
  // alike: -13 * 72 / 96 is -9.75, computed as (936 + 48) / 96 = 10, and returned as -10.
  int64_t r = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
  return int(neg ? -r : r);
}
}  // namespace

// ---------------------------------------------------------------------------

TColor ColorToRGB(TColor Color) {
  // The window system's default colour scheme, by system colour index.
  static constexpr TColor scheme[] = {
      0xC0C0C0,  // scroll bar
      0xC0C0C0,  // desktop
      0x800000,  // active caption
      0xFFFFFF,  // inactive caption
      0xFFFFFF,  // menu
      0xFFFFFF,  // window
      0x000000,  // window frame
      0x000000,  // menu text
      0x000000,  // window text
      0xFFFFFF,  // caption text
      0xC0C0C0,  // active border
      0xFFFFFF,  // inactive border
      0xFFFFFF,  // application workspace
      0x800000,  // highlight
      0xFFFFFF,  // highlight text
      0xC0C0C0,  // button face
      0x808080,  // button shadow
      0x808080,  // grey text
      0x000000,  // button text
      0x000000,  // inactive caption text
      0xFFFFFF,  // button highlight
  };
  if (Color >= 0) return Color & 0xFFFFFF;
  // clBtnFace is -16 and gives index 15, the button face entry; clBtnHighlight, -21, gives 20, the
  // last one. Widening before the negation keeps the most negative colour from overflowing.
  int64_t index = -int64_t(Color) - 1;
  // The window system answers black for an index it does not know.
  return index < int64_t(std::size(scheme)) ? scheme[index] : clBlack;
}

// ---------------------------------------------------------------------------

const TClassInfo& TGraphicsObject::StaticClass() {
  // Built on the first call, after the parent's information, and the same object from then on. Its
  // address therefore identifies the class, which TPicture::SetGraphic relies on when it compares
  // classes.
  static const TClassInfo info{"TGraphicsObject", &TPersistent::StaticClass(), nullptr, {}, {}};
  return info;
}

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------
// TFont

const TClassInfo& TFont::StaticClass() {
  using P = Props<TFont>;
  static const TClassInfo info{
      "TFont",
      &TGraphicsObject::StaticClass(),
      nullptr,
      {
          P::Ord<&TFont::Color, &TFont::SetColor>("Color", types::TColor),
          P::Ord<&TFont::Height, &TFont::SetHeight>("Height", types::Integer),
          P::Str<&TFont::Name, &TFont::SetName>("Name"),
          P::Ord<&TFont::Pitch, &TFont::SetPitch>("Pitch", types::TFontPitch,
                                                  {.Default = fpDefault}),
          // Height carries the size in the stream.
          P::Ord<&TFont::Size, &TFont::SetSize>("Size", types::Integer, {.StoredNever = true}),
          P::Ord<&TFont::Style, &TFont::SetStyle>("Style", types::TFontStyles),
      },
      {}};
  return info;
}

void TFont::Assign(TPersistent* Source) {
  if (Is<TFont>(Source)) {
    // The fields are copied directly, not through the setters, so listeners hear of one change and
    // never see a half-copied font. The notification comes even when nothing differed, and the
    // source's OnChange is not taken over.
    auto* s = static_cast<TFont*>(Source);
    color_ = s->color_;
    height_ = s->height_;
    name_ = s->name_;
    pitch_ = s->pitch_;
    style_ = s->style_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TFont::SetColor(TColor v) {
  if (color_ == v) return;
  color_ = v;
  Changed();
}

void TFont::SetHeight(Integer v) {
  if (height_ == v) return;
  height_ = v;
  Changed();
}

void TFont::SetName(const std::string& v) {
  if (v.empty() || name_ == v) return;  // a font always has a face name
  name_ = v;
  Changed();
}

void TFont::SetPitch(TFontPitch v) {
  if (pitch_ == v) return;
  pitch_ = v;
  Changed();
}

// Converts pixels at 96 per inch to points of 72 per inch and flips the sign: height -13 is size
// 10. A positive height, which measures the whole cell, shows as a negative size.
Integer TFont::Size() const {
  return Integer(-MulDiv(height_, 72, PixelsPerInch));
}

void TFont::SetSize(Integer v) {
  // Size is not stored, only the height it rounds to: 10 gives -13 and 11 gives -15. Height -14
  // also reads as size 11, so setting a font's own size back can alter its height.
  SetHeight(Integer(-MulDiv(v, PixelsPerInch, 72)));
}

void TFont::SetStyle(TFontStyles v) {
  // Bits beyond the four styles are dropped before the comparison, so a value differing only in
  // those bits is no change: 0x13 counts as 0x03.
  v &= 0x0F;
  if (style_ == v) return;
  style_ = v;
  Changed();
}

// ---------------------------------------------------------------------------
// TPen, TBrush

const TClassInfo& TPen::StaticClass() {
  using P = Props<TPen>;
  // The defaults here repeat the member initialisers in Graphics.h; the two must stay equal, or a
  // property omitted as default would come back with another value.
  static const TClassInfo info{
      "TPen",
      &TGraphicsObject::StaticClass(),
      nullptr,
      {
          P::Ord<&TPen::Color, &TPen::SetColor>("Color", types::TColor, {.Default = clBlack}),
          P::Ord<&TPen::Mode, &TPen::SetMode>("Mode", types::TPenMode, {.Default = pmCopy}),
          P::Ord<&TPen::Style, &TPen::SetStyle>("Style", types::TPenStyle, {.Default = psSolid}),
          P::Ord<&TPen::Width, &TPen::SetWidth>("Width", types::Integer, {.Default = 1}),
      },
      {}};
  return info;
}

void TPen::Assign(TPersistent* Source) {
  if (Is<TPen>(Source)) {
    auto* s = static_cast<TPen*>(Source);
    color_ = s->color_;
    mode_ = s->mode_;
    style_ = s->style_;
    width_ = s->width_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TPen::SetColor(TColor v) {
  if (color_ == v) return;
  color_ = v;
  Changed();
}

void TPen::SetMode(TPenMode v) {
  if (mode_ == v) return;
  mode_ = v;
  Changed();
}

void TPen::SetStyle(TPenStyle v) {
  if (style_ == v) return;
  style_ = v;
  Changed();
}

void TPen::SetWidth(Integer v) {
  // Zero is accepted as a width.
  if (v < 0 || width_ == v) return;
  width_ = v;
  Changed();
}

const TClassInfo& TBrush::StaticClass() {
  using P = Props<TBrush>;
  static const TClassInfo info{
      "TBrush",
      &TGraphicsObject::StaticClass(),
      nullptr,
      {
          P::Ord<&TBrush::Color, &TBrush::SetColor>("Color", types::TColor, {.Default = clWhite}),
          P::Ord<&TBrush::Style, &TBrush::SetStyle>("Style", types::TBrushStyle,
                                                    {.Default = bsSolid}),
      },
      {}};
  return info;
}

void TBrush::Assign(TPersistent* Source) {
  if (Is<TBrush>(Source)) {
    auto* s = static_cast<TBrush*>(Source);
    color_ = s->color_;
    style_ = s->style_;
    Changed();
    return;
  }
  TGraphicsObject::Assign(Source);
}

void TBrush::SetColor(TColor v) {
  if (color_ == v) return;
  color_ = v;
  Changed();
}

void TBrush::SetStyle(TBrushStyle v) {
  if (style_ == v) return;
  style_ = v;
  Changed();
}

// ---------------------------------------------------------------------------
// TGraphic

const TClassInfo& TGraphic::StaticClass() {
  static const TClassInfo info{"TGraphic", &TPersistent::StaticClass(), nullptr, {}, {}};
  return info;
}

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& FileName) {
  TFileStream s(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&s);
}

void TGraphic::SaveToFile(const std::string& FileName) const {
  TFileStream s(FileName, fmCreate);
  SaveToStream(&s);
}

void TGraphic::DefineProperties(TFiler* Filer) {
  // The callbacks go through the virtual ReadData and WriteData, so each graphic class supplies
  // only its own byte format. The last argument says whether there is anything to write.
  Filer->DefineBinaryProperty(
      "Data", [this](TStream* s) { ReadData(s); }, [this](TStream* s) { WriteData(s); }, !Empty());
}

// ---------------------------------------------------------------------------
// TPicture

namespace {
struct FileFormat {
  std::string Extension;  // lower case, without the dot
  std::string Description;
  TGraphicClass Class;
};
std::vector<FileFormat>& fileFormats() {
  // A local static exists as soon as it is first used, so formats can be registered even during
  // static initialisation. Bitmaps are always the first entry.
  static std::vector<FileFormat> formats{{"bmp", "Bitmaps", GraphicClassOf<TBitmap>()}};
  return formats;
}
// Returns the first entry whose class name matches, ignoring case, or nullptr. The pointer leads
// into the vector, so it must not be kept across a RegisterFileFormat call, which may move the
// entries.
const TGraphicClass* findClassName(std::string_view name) {
  for (const FileFormat& f : fileFormats())
    if (SameText(f.Class.Info->Name, name)) return &f.Class;
  return nullptr;
}
}  // namespace

void TPicture::RegisterFileFormat(std::string_view Extension, std::string_view Description,
                                  TGraphicClass GraphicClass) {
  // The extension is stored in lower case because LoadFromFile lowers the file's extension and
  // then compares exactly.
  fileFormats().push_back({LowerCase(Extension), std::string(Description), GraphicClass});
}

const TClassInfo& TPicture::StaticClass() {
  static const TClassInfo info{"TPicture", &TPersistent::StaticClass(), nullptr, {}, {}};
  return info;
}

TPicture::~TPicture() {
  FreeObject(graphic_);
}

void TPicture::changed() {
  if (OnChange) OnChange(this);
}

// Takes ownership of g, which may be nullptr but must not be the graphic already held, as that one
// is freed here. The new graphic is in place and wired before the old one goes, and OnChange runs
// last, so a listener finds the picture complete. Any handler g had is replaced.
void TPicture::take(TGraphic* g) {
  TGraphic* old = graphic_;
  graphic_ = g;
  if (graphic_) graphic_->OnChange = [this](TObject*) { changed(); };
  FreeObject(old);
  changed();
}

void TPicture::SetGraphic(TGraphic* Value) {
  if (!Value) {
    take(nullptr);
    return;
  }
  // Assigning the held graphic to itself ends here without a copy or a notification.
  if (Value == graphic_) return;
  const TGraphicClass* cls = findClassName(Value->ClassName());
  // A matching name is not enough: the entry must describe exactly the class of Value, otherwise
  // the copy would be created as a different class. An unregistered descendant of TBitmap is
  // refused too.
  if (!cls || cls->Info != &Value->ClassType())
    throw EInvalidGraphic(FmtMsg(consts::SClassNotFound, Value->ClassName()));
  TGraphic* g = cls->Create();
  try {
    // The copy is filled before take connects its OnChange, so the picture reports one change for
    // the whole assignment.
    g->Assign(Value);
  } catch (...) {
    g->Free();
    throw;
  }
  take(g);
}

TBitmap* TPicture::Bitmap() {
  // Asking can itself be a change: another kind of graphic is discarded for an empty bitmap and
  // OnChange fires. The result stays owned by the picture and is valid until its graphic is
  // replaced.
  if (!Is<TBitmap>(graphic_)) take(new TBitmap);
  return static_cast<TBitmap*>(graphic_);
}

// A nullptr source, or a picture holding nothing, clears this one; a picture or a bare graphic is
// copied through SetGraphic.
void TPicture::Assign(TPersistent* Source) {
  if (!Source)
    SetGraphic(nullptr);
  else if (Is<TPicture>(Source))
    SetGraphic(static_cast<TPicture*>(Source)->graphic_);
  else if (Is<TGraphic>(Source))
    SetGraphic(static_cast<TGraphic*>(Source));
  else
    TPersistent::Assign(Source);
}

void TPicture::LoadFromFile(const std::string& FileName) {
  // A dot counts only after the last slash: "a/pic.BMP" gives "bmp", while "dir.v1/pic" gives an
  // empty extension.
  size_t dot = FileName.rfind('.');
  size_t slash = FileName.rfind('/');
  std::string ext;
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    ext = LowerCase(std::string_view(FileName).substr(dot + 1));
  const TGraphicClass* cls = nullptr;
  // The loop runs to the end, so the latest registration of an extension wins over earlier ones.
  for (const FileFormat& f : fileFormats())
    if (f.Extension == ext) cls = &f.Class;
  if (!cls) throw EInvalidGraphic(FmtMsg(consts::SUnknownExtension, ext));
  TGraphic* g = cls->Create();
  try {
    g->LoadFromFile(FileName);
  } catch (...) {
    g->Free();
    throw;
  }
  take(g);
}

void TPicture::SaveToFile(const std::string& FileName) const {
  // With no graphic held, no file is created.
  if (graphic_) graphic_->SaveToFile(FileName);
}

// The data is a length byte, the class name, then the graphic's own bytes; a bitmap starts with 7
// and "TBitmap". The name selects the class to create, so it has to be registered before a picture
// of that class is read.
void TPicture::readData(TStream* Stream) {
  uint8_t len;
  Stream->ReadBuffer(&len, 1);
  std::string name(len, '\0');
  if (len) Stream->ReadBuffer(name.data(), len);
  const TGraphicClass* cls = findClassName(name);
  if (!cls) throw EInvalidGraphic(FmtMsg(consts::SClassNotFound, name));
  TGraphic* g = cls->Create();
  try {
    g->ReadData(Stream);
  } catch (...) {
    g->Free();
    throw;
  }
  take(g);
}

// Needs a held graphic, which it uses unchecked; DefineProperties passes that condition along with
// the callbacks. The length takes one byte, hence the name in short string form.
void TPicture::writeData(TStream* Stream) const {
  std::string name = ShortString(graphic_->ClassName());
  uint8_t len = uint8_t(name.size());
  Stream->WriteBuffer(&len, 1);
  Stream->WriteBuffer(name.data(), len);
  graphic_->WriteData(Stream);
}

void TPicture::DefineProperties(TFiler* Filer) {
  Filer->DefineBinaryProperty(
      "Data", [this](TStream* s) { readData(s); }, [this](TStream* s) { writeData(s); },
      graphic_ != nullptr);
}
