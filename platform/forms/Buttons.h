#pragma once
// Speed buttons (window-less buttons with a glyph) and bitmap buttons.

#include "platform/forms/Controls.h"
#include "platform/forms/StdCtrls.h"

enum TButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum TButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };
enum TBitBtnKind : uint8_t {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};

namespace types {
extern const TTypeInfo TButtonLayout;
extern const TTypeInfo TBitBtnKind;
}  // namespace types

// Where a glyph and a caption go in a button face of ClientSize: along the
// layout's axis Margin from the edge (-1: centred together) and Spacing
// apart (-1: the free room shared out evenly); centred across it.
void CalcButtonLayout(TPoint ClientSize, TPoint GlyphSize, TPoint TextSize, TButtonLayout Layout,
                      int Margin, int Spacing, TPoint& GlyphPos, TPoint& TextPos);

// Draws a glyph that holds NumGlyphs images side by side (up, disabled,
// down, exclusive): the image for State, its transparent colour left out; a
// state without an image of its own shows the first, embossed grey when
// disabled.
void DrawButtonGlyph(TCanvas* Canvas, const TBitmap* Glyph, int NumGlyphs, TButtonState State,
                     int X, int Y);
// The size of one image of a glyph.
TPoint GlyphImageSize(const TBitmap* Glyph, int NumGlyphs);

class TSpeedButton : public TGraphicControl {
  VARTO_CLASS(TSpeedButton)
 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  bool AllowAllUp() const { return allowAllUp_; }
  void SetAllowAllUp(bool v);
  // Buttons of the same parent and group index > 0 are a group: one down at
  // most, exactly one unless AllowAllUp.
  Integer GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Integer v);
  // A button outside any group never stays down; the down button of a group
  // without AllowAllUp stays down until another goes down.
  bool Down() const { return down_; }
  void SetDown(bool v);
  TBitmap* Glyph() const { return glyph_; }
  void SetGlyph(TBitmap* v) { glyph_->Assign(v); }
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  Integer Margin() const { return margin_; }
  void SetMargin(Integer v);
  // The images side by side in the glyph: 1 to 4.
  Integer NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(Integer v);
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer v);
  // How the face shows now.
  TButtonState State() const { return state_; }

  void Click() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
  void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

 private:
  // Tells the other buttons of the group that this one went down, and
  // shares its AllowAllUp with them.
  void updateExclusive();
  void buttonPressed(TSpeedButton* Sender);

  bool allowAllUp_ = false;
  Integer groupIndex_ = 0;
  bool down_ = false;
  TBitmap* glyph_ = nullptr;
  TButtonLayout layout_ = blGlyphLeft;
  Integer margin_ = -1;
  Integer numGlyphs_ = 1;
  Integer spacing_ = 4;
  TButtonState state_ = bsUp;
  bool dragging_ = false;
};

// A push button with a glyph; Kind gives it a standard caption and modal result.
class TBitBtn : public TButton {
  VARTO_CLASS(TBitBtn)
 public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  TBitmap* Glyph() const { return glyph_; }
  void SetGlyph(TBitmap* v) { glyph_->Assign(v); }
  // Setting a kind other than bkCustom sets Caption and ModalResult (and
  // Default or Cancel for OK and Cancel); they are stored only when they differ.
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind v);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout v);
  Integer Margin() const { return margin_; }
  void SetMargin(Integer v);
  Integer NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(Integer v);
  Integer Spacing() const { return spacing_; }
  void SetSpacing(Integer v);

  // The caption and modal result a kind gives a button.
  static std::string KindCaption(TBitBtnKind Kind);
  static TModalResult KindModalResult(TBitBtnKind Kind);

  // bkClose closes the form it is on (without OnClick); the others act as a button.
  void Click() override;
  // Paints the glyph and caption on a face, as the native window asks.
  void PaintFace(TCanvas* Canvas, int Width, int Height, bool Pressed);

 protected:
  TWidget* CreateWidget() override;

 private:
  TBitmap* glyph_;
  TBitBtnKind kind_ = bkCustom;
  TButtonLayout layout_ = blGlyphLeft;
  Integer margin_ = -1;
  Integer numGlyphs_ = 1;
  Integer spacing_ = 4;
};
