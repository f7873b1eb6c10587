#include "platform/forms/Buttons.h"

#include <algorithm>

namespace types {
const TTypeInfo TButtonLayout{"TButtonLayout",
                              TTypeKind::Enumeration,
                              {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
}  // namespace types

const TClassInfo& TSpeedButton::StaticClass() {
  using P = Props<TSpeedButton>;
  static const TClassInfo info{
      "TSpeedButton",
      &TGraphicControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TSpeedButton(owner); },
      {
          P::Ord<&TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp>(
              "AllowAllUp", types::Boolean, {.Default = false}),
          P::Ord<&TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex>(
              "GroupIndex", types::Integer, {.Default = 0}),
          P::Ord<&TSpeedButton::Down, &TSpeedButton::SetDown>("Down", types::Boolean,
                                                              {.Default = false}),
          ControlProp("Caption"),
          ControlProp("Enabled"),
          ControlProp("Font"),
          P::Obj<&TSpeedButton::Glyph, &TSpeedButton::SetGlyph>("Glyph", types::TBitmap),
          P::Ord<&TSpeedButton::Layout, &TSpeedButton::SetLayout>("Layout", types::TButtonLayout,
                                                                  {.Default = blGlyphLeft}),
          P::Ord<&TSpeedButton::Margin, &TSpeedButton::SetMargin>("Margin", types::Integer,
                                                                  {.Default = -1}),
          P::Ord<&TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs>("NumGlyphs", types::Integer,
                                                                        {.Default = 1}),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("ShowHint"),
          P::Ord<&TSpeedButton::Spacing, &TSpeedButton::SetSpacing>("Spacing", types::Integer,
                                                                    {.Default = 4}),
          ControlProp("Visible"),
          ControlProp("OnClick"),
          ControlProp("OnDblClick"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
      },
      {}};
  return info;
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), glyph_(new TBitmap) {
  SetBounds(0, 0, 25, 25);
}

TSpeedButton::~TSpeedButton() {
  FreeAndNil(glyph_);
}

void TSpeedButton::SetNumGlyphs(Integer v) {
  numGlyphs_ = std::clamp<Integer>(v, 1, 4);
}
