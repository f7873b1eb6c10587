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
