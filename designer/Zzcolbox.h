#pragma once
// A drop-down of the sixteen palette colours: item i is a swatch of
// ColorPalette[i]; the items' texts "1" to "16" are never drawn. The band and
// dimensions dialogs place it in their form descriptions.

#include "platform/forms/StdCtrls.h"

class TColorBox : public TComboBox {
  VARTO_CLASS(TColorBox)
 public:
  // AOwner must be a form, which also becomes the box's parent.
  explicit TColorBox(TComponent* AOwner);
  ~TColorBox() override;

 protected:
  void DrawItem(Integer Index, TRect Rect, TOwnerDrawState State) override;
  void MeasureItem(Integer Index, Integer& Height) override;
};

// Shows Color in Box: its palette item, or item 15 (white) for a colour the
// palette does not hold.
void ShowColor(TColorBox* Box, TColor Color);
// The colour Box stands for after the user had it: a colour shown by
// ShowColor that the palette does not hold is kept unless another item was
// chosen, so a dialog never turns it white by itself.
TColor ChosenColor(const TColorBox* Box, TColor Shown);
