#pragma once
// Spin edits: an edit for a whole number with up and down arrows.

#include "platform/forms/StdCtrls.h"

// Text holds whatever was typed; Value reads it (MinValue when it is no
// number) and writes it back within MinValue..MaxValue (no limits while the
// two are equal). Leaving the edit puts an out-of-range number back in range.
class TSpinEdit : public TCustomEdit {
  VARTO_CLASS(TSpinEdit)
 public:
  explicit TSpinEdit(TComponent* AOwner);

  bool EditorEnabled() const { return editorEnabled_; }
  void SetEditorEnabled(bool v);
  Longint Increment() const { return increment_; }
  void SetIncrement(Longint v) { increment_ = v; }
  Longint MaxValue() const { return maxValue_; }
  void SetMaxValue(Longint v) { maxValue_ = v; }
  Longint MinValue() const { return minValue_; }
  void SetMinValue(Longint v) { minValue_ = v; }
  Longint Value() const;
  void SetValue(Longint v);
  // The arrows: Value moved by Increment, unless the edit is read-only.
  void UpClick();
  void DownClick();
  // What leaving the edit does to an out-of-range number.
  void CheckOnExit();

 protected:
  TWidget* CreateWidget() override;
  void UpdateEdit(TWidget* W = nullptr) override;
  void ShowText(TWidget* W = nullptr) override;
  void CMExit(TMessage& Message);

 private:
  Longint checkValue(Longint v) const;

  bool editorEnabled_ = true;
  Longint increment_ = 1;
  Longint maxValue_ = 0;
  Longint minValue_ = 0;
};
