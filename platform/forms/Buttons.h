#pragma once
// Speed buttons: window-less buttons with a glyph.

#include "platform/forms/Controls.h"

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

namespace types {
extern const TTypeInfo TButtonLayout;
}  // namespace types

class TSpeedButton : public TGraphicControl {
  VARTO_CLASS(TSpeedButton)
 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v) { allowAllUp_ = v; }
  Integer GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Integer v) { groupIndex_ = v; }
  // A button outside any group never stays down.
  bool Down() const { return down_; }
  void SetDown(bool v) { down_ = groupIndex_ != 0 && v; }
  TBitmap* Glyph() const { return glyph_; }
  void SetGlyph(TBitmap* v) { glyph_->Assign(v); }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v) { layout_ = v; }
  Integer Margin() const { return margin_; }
  void SetMargin(Integer v) { margin_ = v; }
  // The images side by side in the glyph: 1 to 4.
  Integer NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(Integer v);
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer v) { spacing_ = v; }

 private:
  bool allowAllUp_ = false;
  Integer groupIndex_ = 0;
  bool down_ = false;
  TBitmap* glyph_ = nullptr;
  TButtonLayout layout_ = blGlyphLeft;
  Integer margin_ = -1;
  Integer numGlyphs_ = 1;
  Integer spacing_ = 4;
};
