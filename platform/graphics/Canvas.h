#pragma once
// A drawing surface with the window system's semantics: pen, brush and font
// objects, pen modes as raster operations, right/bottom-exclusive rectangles,
// and text measured at the fixed reference resolution of TextLayout.h.
//
// A canvas draws onto whatever platform code binds it to (a bitmap's image,
// a widget's or printer's painter; see QtCanvas.h). An unbound canvas draws
// nothing but still measures text, at the screen's resolution.

#include <memory>
#include <span>
#include <string>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Types.h"

class TCanvas : public TPersistent {
  VARTO_CLASS(TCanvas)
 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() const { return font_; }
  void SetFont(TFont* Value) { font_->Assign(Value); }
  TPen* Pen() const { return pen_; }
  void SetPen(TPen* Value) { pen_->Assign(Value); }
  TBrush* Brush() const { return brush_; }
  void SetBrush(TBrush* Value) { brush_->Assign(Value); }

  TPoint PenPos() const { return penPos_; }
  void SetPenPos(TPoint Value) { penPos_ = Value; }
  void MoveTo(int X, int Y) { penPos_ = {X, Y}; }
  // Draws from the pen position up to, not including, (X, Y).
  void LineTo(int X, int Y);
  void Polyline(std::span<const TPoint> Points);

  // The figures take their bounds right/bottom-exclusive, draw the outline
  // with the pen and fill the inside with the brush, both in the pen's mode.
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
  void Polygon(std::span<const TPoint> Points);
  // Brush only, copied whatever the pen's mode.
  void FillRect(const TRect& R);
  // A one-pixel frame in the brush colour.
  void FrameRect(const TRect& R);
  // An outline of every other pixel inverted, so drawing it again erases it.
  void DrawFocusRect(const TRect& R);

  // Text at (X, Y) as its top-left corner, on the brush colour when the
  // brush is solid; the pen moves to the end of the text.
  void TextOut(int X, int Y, const std::string& Text);
  // The same, clipped to R, which is filled with the brush first unless the
  // brush is bsClear.
  void TextRect(const TRect& R, int X, int Y, const std::string& Text);
  int TextWidth(const std::string& Text) const;
  int TextHeight(const std::string& Text) const;

  void Draw(int X, int Y, const TGraphic* Graphic);
  void StretchDraw(const TRect& R, const TGraphic* Graphic);

  // Reading a device that cannot be read gives -1.
  TColor Pixels(int X, int Y) const;
  void SetPixels(int X, int Y, TColor Value);

  TRect ClipRect() const;
  // The device's resolution, which text measurements are scaled to.
  int PixelsPerInch() const;

  // Around every drawing operation.
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

  // The binding to a device; defined by the platform code that binds.
  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  friend class TCanvasPaint;
  void changing();
  void changed();

  TFont* font_;
  TPen* pen_;
  TBrush* brush_;
  TPoint penPos_;
  std::unique_ptr<Impl> impl_;
};
