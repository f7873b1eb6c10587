/*
 * Fills an owner-drawn drop-down with sixteen items, paints each by using its index into the
 * palette, and translates between item index and colour for the dialogs.
 */
#include "designer/Zzcolbox.h"

#include "engine/Varto_un.h"
#include "platform/forms/Forms.h"

const TClassInfo& TColorBox::StaticClass() {
  static const TClassInfo info{
      "TColorBox",
      &TComboBox::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TColorBox(owner); },
      {},
  };
  return info;
}

TColorBox::TColorBox(TComponent* AOwner) : TComboBox(AOwner) {
  SetParent(As<TForm>(AOwner));
  SetStyle(csOwnerDrawFixed);
  SetWidth(73);
  for (int i = 1; i <= 16; ++i) Items()->Add(IntToStr(i));
}

TColorBox::~TColorBox() = default;

void TColorBox::DrawItem(Integer Index, TRect Rect, TOwnerDrawState State) {
  (void)State;
  // Beyond the palette the brush stays as prepared: the box's own colour or
  // the highlight.
  if (Index >= 0 && Index <= 15) Canvas()->Brush()->SetColor(ColorPalette[Index]);
  // The inset leaves a rim of the item's background around the swatch.
  Canvas()->FillRect(::Rect(Rect.Left + 2, Rect.Top + 2, Rect.Right - 3, Rect.Bottom - 3));
}

void TColorBox::MeasureItem(Integer Index, Integer& Height) {
  (void)Index;
  Height = 17;
}

void ShowColor(TColorBox* Box, TColor Color) {
  Box->SetItemIndex(ColorToIndex(Color));
}

TColor ChosenColor(const TColorBox* Box, TColor Shown) {
  // The comparison uses indexes, not colours: an off-palette colour maps to item 15, and finding
  // 15 still selected returns Shown itself.
  if (Box->ItemIndex() == ColorToIndex(Shown)) return Shown;
  return IndexToColor(Box->ItemIndex());
}
