#pragma once
// The selection frame: a transparent window laid over a group of controls of
// one parent. It draws grab squares at their corners (and edge midpoints when
// there is one control), moves them together when dragged or by the arrow
// keys, sizes a single control by its squares, snaps to a grid, shows the new
// place as an XOR outline while the mouse moves, and hands every press or
// release that misses the controls to whatever lies beneath it. It knows
// nothing of reports.

#include <cstdint>

#include "platform/forms/Controls.h"

VARTO_DECLARE_EXCEPTION(EBadChild, Exception);

namespace consts {
inline constexpr const char* SBadChild = "Handles can not be attached to a Form!";
}

// Grid steps lie in 1 to 32; 1 means no snapping.
using GridValues = uint8_t;
// Brings a step from settings or code into 1 to 32.
GridValues ClampGridValue(int Step);

class TStretchHandle : public TCustomControl {
  VARTO_CLASS(TStretchHandle)
 public:
  explicit TStretchHandle(TComponent* AOwner);
  ~TStretchHandle() override;

  // Adds a control to the selection; a control of another parent replaces
  // the selection. Raises EBadChild for a form. Takes the mouse capture, so
  // the click that attached the control can go on into a drag.
  virtual void Attach(TControl* Control);
  // Empties the selection and hides the frame; a drag in progress ends.
  virtual void Detach();

  // Moves and sizes the attached controls with the frame (unless Locked).
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

  TColor Color() const { return color_; }
  void SetColor(TColor v);
  TColor SecondaryColor() const { return secondaryColor_; }
  void SetSecondaryColor(TColor v);
  bool Locked() const { return locked_; }
  void SetLocked(bool v) { locked_ = v; }
  GridValues GridX() const { return gridX_; }
  void SetGridX(GridValues v) { gridX_ = ClampGridValue(v); }
  GridValues GridY() const { return gridY_; }
  void SetGridY(GridValues v) { gridY_ = ClampGridValue(v); }
  // Writing true sets both steps to 8, false to 1.
  bool SnapToGrid() const { return gridX_ > 1 || gridY_ > 1; }
  void SetSnapToGrid(bool v);

  // The attached controls in the order of attachment; not owned.
  TList* Children() const { return children_; }
  bool Attached() const { return children_->Count() > 0; }
  int ChildCount() const { return int(children_->Count()); }
  TControl* Child(int Index) const { return static_cast<TControl*>(children_->Items(Index)); }
  bool IsAttached(const TControl* Control) const;
  bool Dragging() const { return dragging_; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
  void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void WMEraseBkgnd(TMessage& Message) { Message.Result = 1; }
  void WMGetDlgCode(TMessage& Message) { Message.Result = DLGC_WANTARROWS; }

 private:
  // Within 2 pixels of an attached control; P in the parent's coordinates.
  bool IsOnChild(TPoint P) const;
  // The frame rectangle a drag to (X, Y) gives, as left, top, width, height.
  TRect NewRect(Integer X, Integer Y) const;
  void DrawGhost(Integer X, Integer Y, bool Draw);
  void EraseGhost();
  void ClampToParent(Integer& X, Integer& Y) const;
  void PassMouseMessage(bool Release, TMouseButton Button, TPoint P);
  void ShowCursorNow();
  void InheritedSetBounds(Integer L, Integer T, Integer W, Integer H) {
    TCustomControl::SetBounds(L, T, W, H);
  }

  TPoint dragStart_;
  uint8_t dragSquare_ = 0;
  bool dragging_ = false;
  TRect ghostRect_;  // left, top, width, height; all zero when no outline shows
  bool locked_ = false;
  TColor color_ = 0;
  TColor secondaryColor_ = 0x808080;
  GridValues gridX_ = 1;
  GridValues gridY_ = 1;
  TList* children_;
};
