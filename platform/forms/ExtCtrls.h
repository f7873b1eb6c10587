#pragma once
// Panels, shapes and images.

#include "platform/forms/Controls.h"

enum TPanelBevel : uint8_t { bvNone, bvLowered, bvRaised };
enum TShapeType : uint8_t {
  stRectangle,
  stSquare,
  stRoundRect,
  stRoundSquare,
  stEllipse,
  stCircle
};

namespace types {
extern const TTypeInfo TPanelBevel;
extern const TTypeInfo TShapeType;
}  // namespace types

class TPanel : public TCustomControl {
  VARTO_CLASS(TPanel)
 public:
  explicit TPanel(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; }
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelInner(TPanelBevel v) { bevelInner_ = v; }
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel v) { bevelOuter_ = v; }
  Integer BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(Integer v) { bevelWidth_ = v; }
  Integer BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(Integer v) { borderWidth_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; }
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }

  void DefineProperties(TFiler* Filer) override;

  TNotifyEvent OnResize;

 private:
  TAlignment alignment_ = taCenter;
  TPanelBevel bevelInner_ = bvNone;
  TPanelBevel bevelOuter_ = bvRaised;
  Integer bevelWidth_ = 1;
  Integer borderWidth_ = 0;
  TBorderStyle borderStyle_ = bsNone;
  bool locked_ = false;
};

class TShape : public TGraphicControl {
  VARTO_CLASS(TShape)
 public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;

  TBrush* Brush() const { return brush_; }
  void SetBrush(TBrush* v) { brush_->Assign(v); }
  TPen* Pen() const { return pen_; }
  void SetPen(TPen* v) { pen_->Assign(v); }
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType v) { shape_ = v; }

 private:
  TBrush* brush_ = nullptr;
  TPen* pen_ = nullptr;
  TShapeType shape_ = stRectangle;
};

class TImage : public TGraphicControl {
  VARTO_CLASS(TImage)
 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  // Acts when the picture changes, so bounds set afterwards win.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  bool Center() const { return center_; }
  void SetCenter(bool v) { center_ = v; }
  TPicture* Picture() const { return picture_; }
  void SetPicture(TPicture* v) { picture_->Assign(v); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; }

 private:
  void pictureChanged();

  bool autoSize_ = false;
  bool center_ = false;
  TPicture* picture_ = nullptr;
  bool stretch_ = false;
};
