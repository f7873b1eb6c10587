/*
 * Places, draws and tracks two glyph buttons: a window-less speed button that runs its own press
 * cycle, and a push button whose native window asks it to paint its face. Both paint paths strip
 * the caption's accelerator marks, measure text and one glyph image, let CalcButtonLayout turn the
 * sizes into two positions, then draw the glyph before the text, moved by one pixel while pressed.
 * For the speed button, the mouse methods set state_ and dragging_, Paint reads them, and
 * updateExclusive keeps the group's down_ flags in step through the parent's child list.
 */
#include "platform/forms/Buttons.h"

#include <algorithm>

#include "platform/forms/WidgetSetStdCtrls.h"

namespace types {
// The names follow the order of the enum in the header, so a value added there needs its name at
// the same position here.
const TTypeInfo TButtonLayout{"TButtonLayout",
                              TTypeKind::Enumeration,
                              {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}};
const TTypeInfo TBitBtnKind{"TBitBtnKind",
                            TTypeKind::Enumeration,
                            {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
                             "bkAbort", "bkRetry", "bkIgnore", "bkAll"}};
}  // namespace types

namespace {
// A caption as a button face shows it: "&" marks the accelerator, "&&" is "&".
std::string faceText(const std::string& caption) {
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    // Skipping the mark and copying what follows handles both forms: "&Save && Exit" becomes "Save
    // & Exit". An "&" at the very end has nothing to mark and is kept, so "R&" stays "R&".
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}
}  // namespace

// Reduces the four layouts to one axis: client, glyph and text are lengths along it, Margin and
// Spacing are resolved to real distances, and the switch turns them into two offsets. Pieces that
// do not fit are not clipped, so positions can be negative.
void CalcButtonLayout(TPoint ClientSize, TPoint GlyphSize, TPoint TextSize, TButtonLayout Layout,
                      int Margin, int Spacing, TPoint& GlyphPos, TPoint& TextPos) {
  const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
  // Across the layout's axis both are centred.
  if (horizontal) {
    // The added 1 rounds an odd remainder up: a glyph 16 high in a face of 25 starts at (25 - 16 +
    // 1) / 2 = 5.
    GlyphPos.Y = (ClientSize.Y - GlyphSize.Y + 1) / 2;
    TextPos.Y = (ClientSize.Y - TextSize.Y + 1) / 2;
  } else {
    GlyphPos.X = (ClientSize.X - GlyphSize.X + 1) / 2;
    TextPos.X = (ClientSize.X - TextSize.X + 1) / 2;
  }
  const int client = horizontal ? ClientSize.X : ClientSize.Y;
  const int glyph = horizontal ? GlyphSize.X : GlyphSize.Y;
  const int text = horizontal ? TextSize.X : TextSize.Y;
  // With one piece there is no gap to leave. This also replaces a Spacing of -1, so a lone glyph
  // is centred by the plain formula below instead of being put a third of the way in.
  if (text == 0 || glyph == 0) Spacing = 0;
  if (Margin == -1) {
    if (Spacing == -1) {
      // The free room is split into three equal parts, before, between and after. A client of 100
      // with glyph 16 and text 40 leaves 44, so margin and gap are both 14 and the last part takes
      // the 2 pixels left over.
      Margin = (client - (glyph + text)) / 3;
      Spacing = Margin;
    } else {
      // Glyph, gap and text are centred as one block. A client of 89 with glyph 18, spacing 4 and
      // text 30 gives (89 - 52 + 1) / 2 = 19, which puts a left glyph at 19 and its text at 41.
      Margin = (client - (glyph + Spacing + text) + 1) / 2;
    }
  } else if (Spacing == -1) {
    // The margin is fixed, so the text goes in the middle of what remains. With client 100, margin
    // 10, glyph 16 and text 40 the gap is (100 - 26 - 40) / 2 = 17, and 17 pixels are left after
    // the text.
    Spacing = (client - (Margin + glyph) - text) / 2;
  }
  int g = 0, t = 0;
  switch (Layout) {
    case blGlyphLeft:
    case blGlyphTop:
      g = Margin;
      t = g + glyph + Spacing;
      break;
    case blGlyphRight:
    case blGlyphBottom:
      // Mirror image of the case above, measured from the far edge. With client 89, margin 19,
      // glyph 18, spacing 4 and text 30, the glyph lands at 52 and the text at 18.
      g = client - Margin - glyph;
      t = g - Spacing - text;
      break;
  }
  (horizontal ? GlyphPos.X : GlyphPos.Y) = g;
  (horizontal ? TextPos.X : TextPos.Y) = t;
}

TPoint GlyphImageSize(const TBitmap* Glyph, int NumGlyphs) {
  // A zero size is the agreed sign for no glyph: CalcButtonLayout drops the spacing for it and
  // DrawButtonGlyph returns at once.
  if (!Glyph || Glyph->Empty()) return {0, 0};
  // The lower bound of 1 guards the division. A bitmap 64 wide with 4 images gives 16 per image;
  // columns left over by the division belong to no image.
  return {Glyph->Width() / std::max(NumGlyphs, 1), Glyph->Height()};
}

void DrawButtonGlyph(TCanvas* Canvas, const TBitmap* Glyph, int NumGlyphs, TButtonState State,
                     int X, int Y) {
  TPoint size = GlyphImageSize(Glyph, NumGlyphs);
  // Also covers a bitmap with fewer columns than images, where the division gives a width of 0.
  if (size.X <= 0 || size.Y <= 0) return;
  // The state's number is the image's index. With two images, bsDisabled (1) has its own, while
  // bsDown (2) falls back to image 0.
  int index = State < NumGlyphs ? int(State) : 0;
  // Three images end at the down one, and a button held down should still look pressed, so it
  // borrows that image instead of falling back to the first.
  if (State == bsExclusive && NumGlyphs == 3) index = int(bsDown);
  // No image of its own: the first one's shape, embossed in grey.
  widgetset::DrawGlyphImage(Canvas, Glyph, index, size, State == bsDisabled && index == 0, X, Y);
}

// ---------------------------------------------------------------------------
// TSpeedButton

const TClassInfo& TSpeedButton::StaticClass() {
  using P = Props<TSpeedButton>;
  // Built once, on the first call. The defaults repeat the field initialisers in the header and
  // must change with them. GroupIndex stands before Down because SetDown turns true into false
  // while the group index is 0, so setting the properties in list order needs the group first.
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

// The click style is cleared because TControl::WMLButtonUp would otherwise call Click as well, and
// one press would click twice: once there and once from MouseUp.
TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), glyph_(new TBitmap) {
  SetBounds(0, 0, 25, 25);
  // Clicks come from the button's own press and release.
  SetControlStyle(ControlStyle() & uint16_t(~csClickEvents));
  // The bitmap belongs to this button and is freed by its destructor, so the captured pointer does
  // not outlive its target.
  glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() {
  FreeAndNil(glyph_);
}

void TSpeedButton::SetNumGlyphs(Integer v) {
  // Keeps the count within the four states of TButtonState: 0 becomes 1 and 7 becomes 4.
  numGlyphs_ = std::clamp<Integer>(v, 1, 4);
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TSpeedButton::SetMargin(Integer v) {
  margin_ = v;
  Invalidate();
}

void TSpeedButton::SetSpacing(Integer v) {
  spacing_ = v;
  Invalidate();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  if (allowAllUp_ == v) return;
  allowAllUp_ = v;
  // The flag belongs to the group as a whole, so the others take over the new value through
  // buttonPressed.
  updateExclusive();
}

// The button that joins sets the terms: if it is down, the group's down button goes up, and the
// group takes its AllowAllUp.
void TSpeedButton::SetGroupIndex(Integer v) {
  if (groupIndex_ == v) return;
  groupIndex_ = v;
  updateExclusive();
}

void TSpeedButton::SetDown(bool v) {
  // Done before the comparison, so a request to go down outside a group ends as no change.
  if (groupIndex_ == 0) v = false;
  if (v == down_) return;
  // The one down button of a group only goes up when another goes down.
  if (down_ && !allowAllUp_) return;
  down_ = v;
  state_ = v ? bsExclusive : bsUp;
  Invalidate();
  // Going up concerns nobody else. Going down must raise the former down button, and down_ is set
  // by now because buttonPressed reads it from the sender.
  if (v) updateExclusive();
}

void TSpeedButton::updateExclusive() {
  // Group index 0 means no group, and without a parent there are no siblings to tell.
  if (groupIndex_ == 0 || !Parent()) return;
  TWinControl* p = Parent();
  for (int i = 0; i < p->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(p->Controls(i)); b && b != this)
      b->buttonPressed(this);
}

// Runs on each sibling speed button. If the sender is not down, as after a change of AllowAllUp,
// only the flag is copied.
void TSpeedButton::buttonPressed(TSpeedButton* Sender) {
  if (Sender->groupIndex_ != groupIndex_) return;
  if (Sender->down_ && down_) {
    // Set directly, since SetDown would refuse to raise the down button of a group without
    // AllowAllUp.
    down_ = false;
    state_ = bsUp;
    Invalidate();
  }
  // Copied without the setter, which would start another round of notifications through the group.
  allowAllUp_ = Sender->allowAllUp_;
}

void TSpeedButton::Click() {
  TGraphicControl::Click();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  // OnMouseDown has run by now, so a handler that disables the button stops the press here.
  if (Button != mbLeft || !Enabled()) return;
  // A button already held down keeps its bsExclusive look during the press.
  if (!down_) {
    state_ = bsDown;
    Repaint();
  }
  // Marks a press that began here; MouseMove and MouseUp ignore input without it.
  dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!dragging_) return;
  bool inside = X >= 0 && X < Width() && Y >= 0 && Y <= Height();
  // Outside, the button shows its resting look, as a release there would not click. Back inside it
  // looks pressed again. Repainting is limited to real changes, since moves arrive in quick
  // succession.
  TButtonState s = down_ ? bsExclusive : bsUp;
  if (inside) s = down_ ? bsExclusive : bsDown;
  if (s != state_) {
    state_ = s;
    Repaint();
  }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!dragging_) return;
  dragging_ = false;
  bool click = X >= 0 && X < Width() && Y >= 0 && Y <= Height();
  // Without a group the button springs back wherever the mouse is released.
  if (groupIndex_ == 0) {
    state_ = bsUp;
    Invalidate();
  } else if (click) {
    // The toggle may be refused: the down button of a group without AllowAllUp stays down, yet the
    // click below still happens.
    SetDown(!down_);
    if (down_) Repaint();
  } else {
    // Released outside, so the press is undone and the look goes back to what down_ says.
    state_ = down_ ? bsExclusive : bsUp;
    Repaint();
  }
  // Comes last, so that an OnClick handler already sees the new Down value.
  if (click) Click();
}

void TSpeedButton::Paint() {
  // Enabled is brought into state_ here, at painting time. Disabling also drops a press in
  // progress, so a later release does nothing.
  if (!Enabled()) {
    state_ = bsDisabled;
    dragging_ = false;
  } else if (state_ == bsDisabled) {
    // Enabled again: the look is rebuilt from down_, because bsDisabled replaced the earlier
    // state.
    state_ = down_ && groupIndex_ != 0 ? bsExclusive : bsUp;
  }
  TCanvas* c = Canvas();
  const int w = Width(), h = Height();
  const bool pressed = state_ == bsDown || state_ == bsExclusive;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(Rect(0, 0, w, h));
  c->Brush()->SetColor(clWindowFrame);
  c->FrameRect(Rect(0, 0, w, h));
  auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
    c->Pen()->SetColor(col);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  // A sunken face has shadow along the left and top; a raised one has highlight there and shadow
  // along the right and bottom. Both lie one pixel inside the frame drawn above.
  if (pressed) {
    line(clBtnShadow, 1, h - 2, 1, 1);
    line(clBtnShadow, 1, 1, w - 1, 1);
  } else {
    line(clBtnHighlight, 1, h - 2, 1, 1);
    line(clBtnHighlight, 1, 1, w - 1, 1);
    line(clBtnShadow, w - 2, 1, w - 2, h - 1);
    line(clBtnShadow, 1, h - 2, w - 1, h - 2);
  }
  const int offset = pressed ? 1 : 0;
  std::string text = faceText(Caption());
  // Must come before the text is measured, or the sizes would be those of the canvas's previous
  // font.
  c->Font()->Assign(Font());
  // An empty caption counts as 0 by 0, so that a vertical layout does not reserve a line's height
  // for it.
  TPoint textSize = text.empty() ? TPoint{0, 0} : TPoint{c->TextWidth(text), c->TextHeight(text)};
  TPoint glyphSize = GlyphImageSize(glyph_, numGlyphs_);
  TPoint gp, tp;
  CalcButtonLayout({w, h}, glyphSize, textSize, layout_, margin_, spacing_, gp, tp);
  DrawButtonGlyph(c, glyph_, numGlyphs_, state_, gp.X + offset, gp.Y + offset);
  if (text.empty()) return;
  // A clear brush keeps the text from filling its background over the face and glyph.
  c->Brush()->SetStyle(bsClear);
  // Engraved look: a highlight copy one pixel down and right, then the shadow copy over it. The
  // offset is 0 here, as a disabled button is not pressed.
  if (state_ == bsDisabled) {
    c->Font()->SetColor(clBtnHighlight);
    c->TextOut(tp.X + 1, tp.Y + 1, text);
    c->Font()->SetColor(clBtnShadow);
  }
  c->TextOut(tp.X + offset, tp.Y + offset, text);
}

// ---------------------------------------------------------------------------
// TBitBtn

namespace {
// Decides whether Caption is stored. With bkOK, "&OK" is left out because the kind supplies it,
// while "Save" is kept. A custom button has no standard text to fall back on, so its caption is
// stored even when empty.
bool customCaption(const TObject* o) {
  auto* b = static_cast<const TBitBtn*>(o);
  return b->Kind() == bkCustom || b->Caption() != TBitBtn::KindCaption(b->Kind());
}
// For values stored with bkCustom only. ModalResult can be left out otherwise because SetKind sets
// it again.
bool isCustom(const TObject* o) {
  return static_cast<const TBitBtn*>(o)->Kind() == bkCustom;
}
}  // namespace

const TClassInfo& TBitBtn::StaticClass() {
  using P = Props<TBitBtn>;
  using B = Props<TButton>;
  // The order matters when properties are set from this list: Caption, Cancel and Default come
  // before Kind, so SetKind can see a caption already given while its own Cancel and Default
  // choices land last. TabStop passes its own default, since the shared entry says false.
  static const TClassInfo info{
      "TBitBtn",
      &TButton::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TBitBtn(owner); },
      {
          B::Ord<&TButton::Cancel, &TButton::SetCancel>("Cancel", types::Boolean,
                                                        {.Default = false}),
          [] {
            // Works on a copy, so the storing rule applies to this class and the shared Caption
            // entry stays as it is.
            TPropInfo p = ControlProp("Caption");
            p.Stored = customCaption;
            return p;
          }(),
          B::Ord<&TButton::Default, &TButton::SetDefault>("Default", types::Boolean,
                                                          {.Default = false}),
          ControlProp("Enabled"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Font"),
          P::Obj<&TBitBtn::Glyph, &TBitBtn::SetGlyph>("Glyph", types::TBitmap,
                                                      {.Stored = isCustom}),
          P::Ord<&TBitBtn::Kind, &TBitBtn::SetKind>("Kind", types::TBitBtnKind,
                                                    {.Default = bkCustom}),
          P::Ord<&TBitBtn::Layout, &TBitBtn::SetLayout>("Layout", types::TButtonLayout,
                                                        {.Default = blGlyphLeft}),
          P::Ord<&TBitBtn::Margin, &TBitBtn::SetMargin>("Margin", types::Integer, {.Default = -1}),
          B::Ord<&TButton::ModalResult, &TButton::SetModalResult>(
              "ModalResult", types::TModalResult, {.Default = mrNone, .Stored = isCustom}),
          P::Ord<&TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs>("NumGlyphs", types::Integer,
                                                              {.Default = 1, .Stored = isCustom}),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("ShowHint"),
          P::Ord<&TBitBtn::Spacing, &TBitBtn::SetSpacing>("Spacing", types::Integer,
                                                          {.Default = 4}),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          ControlProp("Visible"),
          ControlProp("OnClick"),
          ControlProp("OnEnter"),
          ControlProp("OnExit"),
          ControlProp("OnKeyDown"),
          ControlProp("OnKeyPress"),
          ControlProp("OnKeyUp"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
      },
      {}};
  return info;
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), glyph_(new TBitmap) {
  SetBounds(0, 0, 89, 33);
  glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

TBitBtn::~TBitBtn() {
  // The window goes before the bitmap, because PaintFace reads glyph_ when the window asks for its
  // face.
  DestroyHandle();
  FreeAndNil(glyph_);
}

// The table is indexed by the kind's number, so it must keep the enum's order. A number beyond
// bkAll gives an empty string instead of reading past the end.
std::string TBitBtn::KindCaption(TBitBtnKind Kind) {
  static const char* const captions[] = {"",       "&OK",    "&Cancel", "&Help",   "&Yes", "&No",
                                         "&Close", "&Abort", "&Retry",  "&Ignore", "&All"};
  return Kind <= bkAll ? captions[Kind] : "";
}

// Indexed like the captions. bkHelp and bkClose give mrNone: they do not end a dialog with a
// result of their own.
TModalResult TBitBtn::KindModalResult(TBitBtnKind Kind) {
  static const TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                         mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
  return Kind <= bkAll ? results[Kind] : mrNone;
}

void TBitBtn::SetKind(TBitBtnKind v) {
  if (v == kind_) return;
  // Going back to bkCustom leaves caption, result and the Default and Cancel flags as they are, as
  // a starting point for changes.
  if (v != bkCustom) {
    // Both flags are assigned each time, so a change from bkOK to bkRetry also takes the Default
    // role away.
    SetDefault(v == bkOK || v == bkYes);
    SetCancel(v == bkCancel || v == bkNo);
    // A loaded caption of its own wins over the kind's.
    if (!HasState(csLoading) || Caption().empty()) SetCaption(KindCaption(v));
    SetModalResult(KindModalResult(v));
  }
  kind_ = v;
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout v) {
  layout_ = v;
  Invalidate();
}

void TBitBtn::SetMargin(Integer v) {
  margin_ = v;
  Invalidate();
}

void TBitBtn::SetNumGlyphs(Integer v) {
  numGlyphs_ = std::clamp<Integer>(v, 1, 4);
  Invalidate();
}

void TBitBtn::SetSpacing(Integer v) {
  spacing_ = v;
  Invalidate();
}

void TBitBtn::Click() {
  // A close button on a form closes it instead of clicking.
  if (kind_ == bkClose && Parent() && CloseParentForm) {
    // The form is the top of the parent chain, however deeply the button is nested in panels.
    TWinControl* top = Parent();
    while (top->Parent()) top = top->Parent();
    CloseParentForm(top);
    return;
  }
  // Also reached by a bkClose button that has no parent or no CloseParentForm hook: it then clicks
  // like the rest.
  TButton::Click();
}

// Draws glyph and text only; no border or background is painted here. Unlike the speed button it
// keeps no state between calls, as the caller passes Pressed.
void TBitBtn::PaintFace(TCanvas* Canvas, int W, int H, bool Pressed) {
  TButtonState state = !Enabled() ? bsDisabled : Pressed ? bsDown : bsUp;
  std::string text = faceText(Caption());
  Canvas->Font()->Assign(Font());
  TPoint textSize =
      text.empty() ? TPoint{0, 0} : TPoint{Canvas->TextWidth(text), Canvas->TextHeight(text)};
  TPoint gp, tp;
  CalcButtonLayout({W, H}, GlyphImageSize(glyph_, numGlyphs_), textSize, layout_, margin_, spacing_,
                   gp, tp);
  const int offset = Pressed ? 1 : 0;
  DrawButtonGlyph(Canvas, glyph_, numGlyphs_, state, gp.X + offset, gp.Y + offset);
  if (text.empty()) return;
  Canvas->Brush()->SetStyle(bsClear);
  // A single grey text, without the two-copy engraving of the speed button.
  if (state == bsDisabled) Canvas->Font()->SetColor(clGrayText);
  Canvas->TextOut(tp.X + offset, tp.Y + offset, text);
}

TWidget* TBitBtn::CreateWidget() {
  // The window's callback goes through the virtual Click, so a native press gets the bkClose
  // handling too.
  TWidget* w = widgetset::CreateBitBtn(this, Caption(), Default(), [this] { Click(); });
  ApplyFontAndColor(this, w);
  return w;
}
