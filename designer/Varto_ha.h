#pragma once
// The selection frame: a transparent control laid over the selected controls
// of one parent. This is its core: attaching and detaching, the colours and
// the grid steps; dragging, sizing and painting come with the design surface.

#include "platform/classes/Classes.h"
#include "platform/forms/Controls.h"

VARTO_DECLARE_EXCEPTION(EBadChild, Exception);

class TStretchHandle : public TCustomControl {
  VARTO_CLASS(TStretchHandle)
 public:
  explicit TStretchHandle(TComponent* AOwner);
  ~TStretchHandle() override;

  // Adds Control to the selection; a form raises EBadChild.
  virtual void Attach(TControl* Control);
  // Empties the selection; the controls stay where they are.
  virtual void Detach();

  // The attached controls in the order of attachment; not owned.
  TList* Children() const { return children_; }
  bool Attached() const { return children_->Count() > 0; }

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TColor SecondaryColor() const { return secondaryColor_; }
  void SetSecondaryColor(TColor v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }
  Byte GridX() const { return gridX_; }
  void SetGridX(Byte v);
  Byte GridY() const { return gridY_; }
  void SetGridY(Byte v);
  // True sets both steps to 8, false to 1; reads true while a step is above 1.
  bool SnapToGrid() const { return gridX_ > 1 || gridY_ > 1; }
  void SetSnapToGrid(bool v);

 private:
  TList* children_;
  TColor color_ = 0;
  TColor secondaryColor_ = 0x808080;
  bool locked_ = false;
  Byte gridX_ = 1;
  Byte gridY_ = 1;
};
