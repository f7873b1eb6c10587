/*
 * Paints a row of slanted tabs along the control's top edge and keeps track of which one is
 * selected. ItemRect is the single source of tab geometry: painting and hit testing both call it
 * and nothing is cached, so a change of text, font or margin needs only a repaint. A left press
 * goes through ItemAtPos to SetTabIndex, which asks OnChange, stores the index and then fires the
 * click. Edits to the tab list come back through tabsChanged, which keeps the index within the
 * list without asking anyone.
 */
#include "platform/forms/Tabs.h"

#include <algorithm>

#include "platform/classes/Streaming.h"

namespace {
// The pointer serves only to deduce the event's argument types and is not read, so passing a cast
// nullptr is enough.
template <class... A>
const void* eventSignature(const TEvent<A...>*) {
  return SignatureOf<A...>();
}

// The slanted side of a tab, and the room between its sides and its text.
constexpr int kEdge = 5;
constexpr int kPadding = 4;
}  // namespace

namespace types {
const TTypeInfo TTabChangeEvent{"TTabChangeEvent",
                                TTypeKind::Method,
                                {},
                                nullptr,
                                nullptr,
                                nullptr,
                                eventSignature(static_cast<const ::TTabChangeEvent*>(nullptr))};
}  // namespace types

// Built once, on the first call. The defaults given here repeat the initial values of the fields
// in the class (5 for the margins, -1 for TabIndex, the same colours), and the two sets must be
// changed together.
const TClassInfo& TTabSet::StaticClass() {
  using P = Props<TTabSet>;
  static const TClassInfo info{
      "TTabSet",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TTabSet(owner); },
      {
          ControlProp("Align"),
          P::Ord<&TTabSet::BackgroundColor, &TTabSet::SetBackgroundColor>(
              "BackgroundColor", types::TColor, {.Default = clBtnFace}),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          P::Ord<&TTabSet::EndMargin, &TTabSet::SetEndMargin>("EndMargin", types::Integer,
                                                              {.Default = 5}),
          ControlProp("Font"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          P::Ord<&TTabSet::StartMargin, &TTabSet::SetStartMargin>("StartMargin", types::Integer,
                                                                  {.Default = 5}),
          P::Ord<&TTabSet::SelectedColor, &TTabSet::SetSelectedColor>(
              "SelectedColor", types::TColor, {.Default = clBtnFace}),
          P::Obj<&TTabSet::Tabs, &TTabSet::SetTabs>("Tabs", types::TStrings),
          P::Ord<&TTabSet::TabIndex, &TTabSet::SetTabIndex>("TabIndex", types::Integer,
                                                            {.Default = -1}),
          P::Ord<&TTabSet::UnselectedColor, &TTabSet::SetUnselectedColor>(
              "UnselectedColor", types::TColor, {.Default = clWindow}),
          ControlProp("Visible"),
          ControlProp("OnClick"),
          P::Event<&TTabSet::OnChange>("OnChange", types::TTabChangeEvent),
          ControlProp("OnDragDrop"),
          ControlProp("OnDragOver"),
          ControlProp("OnEndDrag"),
          ControlProp("OnEnter"),
          ControlProp("OnExit"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
      },
      {}};
  return info;
}

TTabSet::TTabSet(TComponent* AOwner) : TCustomControl(AOwner), tabs_(new TStringList) {
  SetBounds(0, 0, 185, 21);
  // A click is a choice of tab, made on the press.
  SetControlStyle(ControlStyle() & uint16_t(~csClickEvents));
  tabs_->OnChange = [this](TObject*) { tabsChanged(); };
  TNotifyEvent before = Font()->OnChange;
  // The handler already on the font is kept and called first; replacing it outright would cut off
  // whoever was listening before.
  Font()->OnChange = [this, before](TObject* Sender) {
    if (before) before(Sender);
    Invalidate();
  };
}

TTabSet::~TTabSet() {
  // The handler captures this, so it is removed before the list is freed and cannot call into a
  // half-destroyed control.
  tabs_->OnChange.Clear();
  FreeAndNil(tabs_);
}

void TTabSet::SetBackgroundColor(TColor v) {
  backgroundColor_ = v;
  Invalidate();
}
void TTabSet::SetEndMargin(Integer v) {
  endMargin_ = v;
  Invalidate();
}
void TTabSet::SetSelectedColor(TColor v) {
  selectedColor_ = v;
  Invalidate();
}
void TTabSet::SetStartMargin(Integer v) {
  startMargin_ = v;
  Invalidate();
}
void TTabSet::SetUnselectedColor(TColor v) {
  unselectedColor_ = v;
  Invalidate();
}

// With index 3 and three tabs left the selection becomes 2; with no tabs left it becomes -1.
// Neither OnChange nor OnClick is called for this move.
void TTabSet::tabsChanged() {
  // A selection whose tab went away goes to the last tab left.
  if (tabIndex_ >= tabs_->Count()) tabIndex_ = Integer(tabs_->Count() - 1);
  Invalidate();
}

// Without a handler the answer is yes; a handler refuses by setting the reference to false.
bool TTabSet::CanChange(Integer NewIndex) {
  bool allow = true;
  if (OnChange) OnChange(this, NewIndex, allow);
  return allow;
}

void TTabSet::SetTabIndex(Integer v) {
  if (v == tabIndex_) return;
  // While loading, the index is stored without a range check, a question to OnChange or a click,
  // so until the tabs are in place it may lie beyond them.
  if (HasState(csLoading)) {
    tabIndex_ = v;
    return;
  }
  if (v < -1 || v >= tabs_->Count()) throw EListError(consts::SListIndexError);
  if (!CanChange(v)) return;
  // Stored before Click, so that an OnClick handler reading TabIndex sees the new tab.
  tabIndex_ = v;
  Invalidate();
  Click();
}

TRect TTabSet::ItemRect(Integer Index) const {
  // A canvas of its own lets tabs be measured outside a paint, as a mouse press requires.
  TCanvas measure;
  measure.Font()->Assign(Font());
  int x = startMargin_;
  for (int i = 0; i < tabs_->Count(); ++i) {
    // Text 30 wide gives 30 + 2 * (5 + 4) = 48. With a start margin of 5 the first tab spans 5 to
    // 53 and the next starts at 48.
    int w = measure.TextWidth(tabs_->Get(i)) + 2 * (kEdge + kPadding);
    if (i == Index) return Rect(x, 0, x + w, Height());
    x += w - kEdge;  // neighbours overlap at their slanted sides
  }
  // An index outside the list gets an empty rectangle, which no point can hit.
  return Rect(0, 0, 0, 0);
}

Integer TTabSet::ItemAtPos(Integer X, Integer Y) const {
  if (Y < 0 || Y >= Height()) return -1;
  // The selected tab lies over its neighbours.
  if (tabIndex_ >= 0) {
    TRect r = ItemRect(tabIndex_);
    if (X >= r.Left && X < r.Right) return tabIndex_;
  }
  for (int i = 0; i < tabs_->Count(); ++i) {
    TRect r = ItemRect(Integer(i));
    // A tab running past the end margin cannot be hit unless it is the selected one. At width 185
    // and margin 5 the right side may reach 185.
    if (X >= r.Left && X < r.Right && r.Right <= Width() - endMargin_ + kEdge) return Integer(i);
  }
  return -1;
}

void TTabSet::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  Integer i = ItemAtPos(X, Y);
  // The test matters because SetTabIndex(-1) is a valid call that would clear the selection.
  if (i != -1) SetTabIndex(i);
}

void TTabSet::Paint() {
  TCanvas* c = Canvas();
  const int w = Width(), h = Height();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(backgroundColor_);
  c->FillRect(Rect(0, 0, w, h));
  c->Font()->Assign(Font());
  auto drawTab = [&](int i, bool selected) {
    TRect r = ItemRect(Integer(i));
    // For a tab from 5 to 53 in a height of 21 the corners are (5,0), (10,19), (47,19) and (52,0):
    // wide at the top, narrow at the bottom.
    const TPoint shape[] = {Point(r.Left, 0), Point(r.Left + kEdge, h - 2),
                            Point(r.Right - kEdge - 1, h - 2), Point(r.Right - 1, 0)};
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(selected ? selectedColor_ : unselectedColor_);
    c->Polygon(shape);
    // A clear brush keeps the text from filling a box behind itself over the tab.
    c->Brush()->SetStyle(bsClear);
    const std::string& text = tabs_->Get(i);
    int tx = r.Left + (r.Width() - c->TextWidth(text)) / 2;
    int ty = (h - 1 - c->TextHeight(text)) / 2;
    c->TextOut(tx, ty, text);
  };
  for (int i = 0; i < tabs_->Count(); ++i)
    if (i != tabIndex_) drawTab(i, false);
  // The edge the tabs hang from; the selected tab opens into it.
  c->Pen()->SetColor(clBlack);
  c->MoveTo(0, 0);
  c->LineTo(w, 0);
  // The upper bound is tested as well, since an index stored during loading may exceed the tabs.
  if (tabIndex_ >= 0 && tabIndex_ < tabs_->Count()) {
    drawTab(tabIndex_, true);
    TRect r = ItemRect(tabIndex_);
    // Redraws the top edge in the tab's own colour between its two corners, which wipes out the
    // black line there.
    c->Pen()->SetColor(selectedColor_);
    c->MoveTo(r.Left + 1, 0);
    c->LineTo(r.Right - 1, 0);
  }
}
