#pragma once
// Tab sets: a row of tabs painted by the control, hanging from its top edge,
// usually below a notebook whose pages they choose.

#include "platform/forms/Controls.h"

using TTabChangeEvent = TEvent<TObject*, Integer, bool&>;

namespace types {
extern const TTypeInfo TTabChangeEvent;
}  // namespace types

class TTabSet : public TCustomControl {
  VARTO_CLASS(TTabSet)
 public:
  explicit TTabSet(TComponent* AOwner);
  ~TTabSet() override;

  TColor BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(TColor v);
  Integer EndMargin() const { return endMargin_; }
  void SetEndMargin(Integer v);
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor v);
  Integer StartMargin() const { return startMargin_; }
  void SetStartMargin(Integer v);
  TStrings* Tabs() const { return tabs_; }
  void SetTabs(TStrings* v) { tabs_->Assign(v); }
  // Choosing a tab, by code or by a click, asks OnChange first (which may
  // refuse), then fires OnClick. -1: none; EListError outside the tabs.
  Integer TabIndex() const { return tabIndex_; }
  void SetTabIndex(Integer v);
  TColor UnselectedColor() const { return unselectedColor_; }
  void SetUnselectedColor(TColor v);

  // The tab at a point of the control, or -1.
  Integer ItemAtPos(Integer X, Integer Y) const;
  // Where tab Index lies: its left edge and width.
  TRect ItemRect(Integer Index) const;

  TTabChangeEvent OnChange;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
  bool CanChange(Integer NewIndex);

 private:
  void tabsChanged();

  TColor backgroundColor_ = clBtnFace;
  Integer endMargin_ = 5;
  TColor selectedColor_ = clBtnFace;
  Integer startMargin_ = 5;
  TStringList* tabs_;
  Integer tabIndex_ = -1;
  TColor unselectedColor_ = clWindow;
};
