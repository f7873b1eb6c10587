#pragma once
// Persistent graphics objects: colours, fonts, pens, brushes, bitmaps and
// pictures. These are the data model only; painting comes with the canvas.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/graphics/Types.h"

VARTO_DECLARE_EXCEPTION(EInvalidGraphic, Exception);

// $00BBGGRR, or a negative number naming a system colour (index n is -(n + 1)).
using TColor = Longint;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor clScrollBar = -1;
inline constexpr TColor clBackground = -2;
inline constexpr TColor clActiveCaption = -3;
inline constexpr TColor clInactiveCaption = -4;
inline constexpr TColor clMenu = -5;
inline constexpr TColor clWindow = -6;
inline constexpr TColor clWindowFrame = -7;
inline constexpr TColor clMenuText = -8;
inline constexpr TColor clWindowText = -9;
inline constexpr TColor clCaptionText = -10;
inline constexpr TColor clActiveBorder = -11;
inline constexpr TColor clInactiveBorder = -12;
inline constexpr TColor clAppWorkSpace = -13;
inline constexpr TColor clHighlight = -14;
inline constexpr TColor clHighlightText = -15;
inline constexpr TColor clBtnFace = -16;
inline constexpr TColor clBtnShadow = -17;
inline constexpr TColor clGrayText = -18;
inline constexpr TColor clBtnText = -19;
inline constexpr TColor clInactiveCaptionText = -20;
inline constexpr TColor clBtnHighlight = -21;

// The $00BBGGRR value of a colour: system colours in the window system's
// default scheme, other colours without their high byte.
TColor ColorToRGB(TColor Color);

enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };
enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
// A set of TFontStyle: bit n stands for the style of ordinal n.
using TFontStyles = uint8_t;
inline constexpr TFontStyles FontStyleBit(TFontStyle s) {
  return TFontStyles(1u << s);
}

enum TPenMode : uint8_t {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
enum TPenStyle : uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame
};
enum TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

namespace types {
extern const TTypeInfo TFontPitch;
extern const TTypeInfo TFontStyle;
extern const TTypeInfo TFontStyles;
extern const TTypeInfo TPenMode;
extern const TTypeInfo TPenStyle;
extern const TTypeInfo TBrushStyle;
// Object property types.
extern const TTypeInfo TFont;
extern const TTypeInfo TPen;
extern const TTypeInfo TBrush;
extern const TTypeInfo TBitmap;
extern const TTypeInfo TPicture;
}  // namespace types

// ---------------------------------------------------------------------------

class TGraphicsObject : public TPersistent {
  VARTO_CLASS(TGraphicsObject)
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed();
};

class TFont : public TGraphicsObject {
  VARTO_CLASS(TFont)
 public:
  // Sizes are converted at the screen's resolution.
  static constexpr int PixelsPerInch = 96;

  TFont() = default;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  Integer Height() const { return height_; }
  void SetHeight(Integer v);
  const std::string& Name() const { return name_; }
  void SetName(const std::string& v);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch v);
  Integer Size() const;
  void SetSize(Integer v);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles v);

 private:
  TColor color_ = clWindowText;
  Integer height_ = -13;
  std::string name_ = "System";
  TFontPitch pitch_ = fpDefault;
  TFontStyles style_ = 0;
};

class TPen : public TGraphicsObject {
  VARTO_CLASS(TPen)
 public:
  TPen() = default;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode v);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle v);
  Integer Width() const { return width_; }
  void SetWidth(Integer v);  // a negative width is ignored

 private:
  TColor color_ = clBlack;
  TPenMode mode_ = pmCopy;
  TPenStyle style_ = psSolid;
  Integer width_ = 1;
};

class TBrush : public TGraphicsObject {
  VARTO_CLASS(TBrush)
 public:
  TBrush() = default;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle v);

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// ---------------------------------------------------------------------------

class TCanvas;
struct TBitmapImage;

class TGraphic : public TPersistent {
  VARTO_CLASS(TGraphic)
 public:
  virtual bool Empty() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Loads from the stream's position to its end.
  virtual void LoadFromStream(TStream* Stream) = 0;
  virtual void SaveToStream(TStream* Stream) const = 0;
  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName) const;

  // The graphic's own bytes inside a picture's "Data" (and its own "Data").
  virtual void ReadData(TStream* Stream) = 0;
  virtual void WriteData(TStream* Stream) const = 0;

  void DefineProperties(TFiler* Filer) override;

  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  // Draws the graphic stretched to Rect.
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) const = 0;
  void Changed();
};

// What decoded pictures may cost: a picture's pixels take 4 bytes each, and a
// file of a few bytes can claim millions of them. One picture may take
// MaxPictureCost bytes; while a TPictureCostLimit lives, the pictures decoded
// on its thread may take its limit together (a report's pictures, say). A
// picture beyond either is refused with EInvalidGraphic before its pixels are
// allocated. An A4 page at 300 dpi takes about 35 MB.
inline constexpr int64_t MaxPictureCost = int64_t(128) << 20;
inline constexpr int64_t MaxReportPictureCost = int64_t(512) << 20;

class TPictureCostLimit {
 public:
  explicit TPictureCostLimit(int64_t Limit = MaxReportPictureCost);
  ~TPictureCostLimit();
  TPictureCostLimit(const TPictureCostLimit&) = delete;
  TPictureCostLimit& operator=(const TPictureCostLimit&) = delete;

  // Counts a picture of Width by Height pixels, or raises when it does not fit.
  static void Charge(int64_t Width, int64_t Height);

 private:
  int64_t limit_;
  int64_t used_ = 0;
  TPictureCostLimit* outer_;
};

class TBitmap : public TGraphic {
  VARTO_CLASS(TBitmap)
 public:
  TBitmap();
  ~TBitmap() override;
  void Assign(TPersistent* Source) override;

  bool Empty() const override;
  int Width() const override;
  int Height() const override;
  // Resizing keeps the pixels at the top left and makes the new ones white.
  void SetWidth(int Value) { SetSize(Value, Height()); }
  void SetHeight(int Value) { SetSize(Width(), Value); }
  void SetSize(int AWidth, int AHeight);
  // Drawing on the canvas changes the bitmap.
  TCanvas* Canvas();
  // The colour of the bottom-left pixel, which glyphs show as transparent.
  TColor TransparentColor() const;

  // The file loaded, while the pixels are as it had them; a BMP file of the
  // pixels otherwise.
  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) const override;
  // A 4-byte byte count followed by the BMP file.
  void ReadData(TStream* Stream) override;
  void WriteData(TStream* Stream) const override;

  // The pixels, for platform code (BitmapImage.h).
  TBitmapImage* Image() const { return image_.get(); }

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) const override;

 private:
  // Takes Size bytes of a BMP file from the stream; EInvalidGraphic when
  // they are not one.
  void readStream(TStream* Stream, int64_t Size);
  std::vector<uint8_t> fileBytes() const;

  std::unique_ptr<TBitmapImage> image_;
  TCanvas* canvas_ = nullptr;
};

// A graphic class that pictures can create by class name or file extension.
struct TGraphicClass {
  const TClassInfo* Info = nullptr;
  TGraphic* (*Create)() = nullptr;
};
template <class G>
TGraphicClass GraphicClassOf() {
  return {&G::StaticClass(), []() -> TGraphic* { return new G; }};
}

class TPicture : public TPersistent {
  VARTO_CLASS(TPicture)
 public:
  TPicture() = default;
  ~TPicture() override;
  void Assign(TPersistent* Source) override;

  TGraphic* Graphic() const { return graphic_; }
  // Holds a copy of Value (none for nullptr).
  void SetGraphic(TGraphic* Value);
  // The held bitmap; a bitmap replaces any other graphic when asked for.
  TBitmap* Bitmap();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

  void LoadFromFile(const std::string& FileName);
  void SaveToFile(const std::string& FileName) const;

  void DefineProperties(TFiler* Filer) override;

  static void RegisterFileFormat(std::string_view Extension, std::string_view Description,
                                 TGraphicClass GraphicClass);

  TNotifyEvent OnChange;

 private:
  void readData(TStream* Stream);
  void writeData(TStream* Stream) const;
  void take(TGraphic* g);  // holds g, frees the old graphic, tells OnChange
  void changed();

  TGraphic* graphic_ = nullptr;
};
