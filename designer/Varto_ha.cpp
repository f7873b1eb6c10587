/*
 * Keeps a frame window fitted around the attached controls and turns mouse and arrow-key input
 * into one SetBounds call that carries them along. A move without a drag stores the grab square
 * under the pointer in dragSquare_, and the start of a drag records dragStart_. Until the release
 * only an outline follows, computed by NewRect from those two fields; the release then applies the
 * same rectangle. Changes to the frame alone go through InheritedSetBounds, since SetBounds would
 * shift the controls too.
 */
#include "designer/Varto_ha.h"

#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/Outline.h"

// Snap divides by the step, so it must not be 0: 0 gives 1, and 40 gives 32.
GridValues ClampGridValue(int Step) {
  return GridValues(std::clamp(Step, 1, 32));
}

const TClassInfo& TStretchHandle::StaticClass() {
  using P = Props<TStretchHandle>;
  using C = TStretchHandle;
  // SnapToGrid is not stored because it is computed from the two steps, and writing it back would
  // overwrite them with 8 or 1. The erase handler claims success so that no background covers the
  // controls; the other one claims the arrow keys for KeyDown.
  static const TClassInfo info{
      "TStretchHandle",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TStretchHandle(owner); },
      {
          P::Ord<&C::Color, &C::SetColor>("Color", types::TColor, {.Default = 0}),
          P::Ord<&C::SecondaryColor, &C::SetSecondaryColor>("SecondaryColor", types::TColor,
                                                            {.Default = 0x808080}),
          P::Ord<&C::Locked, &C::SetLocked>("Locked", types::Boolean, {.Default = false}),
          P::Ord<&C::GridX, &C::SetGridX>("GridX", types::Byte, {.Default = 8}),
          P::Ord<&C::GridY, &C::SetGridY>("GridY", types::Byte, {.Default = 8}),
          P::Ord<&C::SnapToGrid, &C::SetSnapToGrid>("SnapToGrid", types::Boolean,
                                                    {.StoredNever = true}),
          ControlProp("DragCursor"),
          ControlProp("Enabled"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          ControlProp("Visible"),
          ControlProp("OnClick"),
          ControlProp("OnDblClick"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
          ControlProp("OnKeyDown"),
          ControlProp("OnKeyUp"),
          ControlProp("OnKeyPress"),
      },
      {},
      {
          MessageHandler<&C::WMEraseBkgnd>(WM_ERASEBKGND),
          MessageHandler<&C::WMGetDlgCode>(WM_GETDLGCODE),
      }};
  return info;
}

TStretchHandle::TStretchHandle(TComponent* AOwner) : TCustomControl(AOwner), children_(new TList) {
  InheritedSetBounds(Left(), Top(), 24, 24);
  SetEnabled(false);
  SetVisible(false);
}

TStretchHandle::~TStretchHandle() {
  delete children_;
}

void TStretchHandle::SetColor(TColor v) {
  color_ = v;
  Invalidate();
}

void TStretchHandle::SetSecondaryColor(TColor v) {
  secondaryColor_ = v;
  Invalidate();
}

void TStretchHandle::SetSnapToGrid(bool v) {
  gridX_ = gridY_ = v ? 8 : 1;
}

bool TStretchHandle::IsAttached(const TControl* Control) const {
  return children_->IndexOf(const_cast<TControl*>(Control)) >= 0;
}

void TStretchHandle::Attach(TControl* Control) {
  if (dynamic_cast<TForm*>(Control)) throw EBadChild(consts::SBadChild);
  // A null or an already attached control changes nothing, so the list holds no duplicate that
  // SetBounds would move twice.
  if (!Control || IsAttached(Control)) return;
  if (children_->Count() > 0 && Control->Parent() != Parent()) Detach();
  if (children_->Count() == 0) {
    SetParent(Control->Parent());
    ghostRect_ = {};
    SetEnabled(true);
    SetVisible(true);
    // The frame extends 2 pixels at left and top and 3 at right and bottom: a control at 10 with
    // width 50 gives left 8 and width 55.
    InheritedSetBounds(Integer(Control->Left() - 2), Integer(Control->Top() - 2),
                       Integer(Control->Width() + 5), Integer(Control->Height() + 5));
  } else {
    // Grows the frame to the union; subtracting 3 takes the old margin off first. With the frame
    // at 8, width 55, and a new control at 30, width 50, the right edge is the larger of 60 and
    // 80, so the width is 80 - 8 + 3 = 75.
    const int L = std::min<int>(Left(), Control->Left() - 2);
    const int T = std::min<int>(Top(), Control->Top() - 2);
    const int W = std::max<int>(Left() + Width() - 3, Control->Left() + Control->Width()) - L + 3;
    const int H = std::max<int>(Top() + Height() - 3, Control->Top() + Control->Height()) - T + 3;
    InheritedSetBounds(Integer(L), Integer(T), Integer(W), Integer(H));
  }
  children_->Add(Control);
  // With no square chosen, a drag that continues the attaching click moves the selection instead
  // of sizing it.
  dragSquare_ = 0;
  BringToFront();
  SetCapture(Handle());
  if (Showing() && CanFocus()) SetFocus();
  Invalidate();
}

void TStretchHandle::Detach() {
  // A selection emptied during a drag ends the drag: nothing may stay
  // reachable that was attached.
  if (dragging_) {
    // Must run while the parent is still set, because the outline is drawn on the parent.
    EraseGhost();
    dragging_ = false;
    if (GetCapture() == Handle()) ReleaseCapture();
  }
  children_->Clear();
  locked_ = false;
  InheritedSetBounds(Left(), Top(), 24, 24);
  SetEnabled(false);
  SetVisible(false);
  SetParent(nullptr);
  ghostRect_ = {};
}

bool TStretchHandle::IsOnChild(TPoint P) const {
  for (int i = 0; i < children_->Count(); ++i) {
    const TControl* C = Child(i);
    if (P.X >= C->Left() - 2 && P.X < C->Left() + C->Width() + 2 && P.Y >= C->Top() - 2 &&
        P.Y < C->Top() + C->Height() + 2)
      return true;
  }
  return false;
}

void TStretchHandle::ShowCursorNow() {
  ::SetCursor(CursorHandle(Cursor()));
}

void TStretchHandle::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  const TPoint P{Left() + X, Top() + Y};
  if (IsOnChild(P)) {
    if (Button == mbLeft && !locked_) {
      dragStart_ = {X, Y};
      dragging_ = true;
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
  } else {
    TControl::SetCursor(crDefault);
    ShowCursorNow();
    PassMouseMessage(false, Button, P);
  }
}

// Holds the pointer, not the selection, inside the parent: with the frame at left 100, X = -120
// becomes -100. Outline and release both use it, so they agree.
void TStretchHandle::ClampToParent(Integer& X, Integer& Y) const {
  if (!Parent()) return;
  if (Left() + X < 0) X = Integer(-Left());
  if (Top() + Y < 0) Y = Integer(-Top());
  if (Left() + X > Parent()->Width()) X = Integer(Parent()->Width() - Left());
  if (Top() + Y > Parent()->Height()) Y = Integer(Parent()->Height() - Top());
}

namespace {
// A grab square and its cursor. Squares 1 to 4 are the top left, top right, bottom left and bottom
// right corners, 5 to 8 the top, left, bottom and right midpoints; 0 is none and means a move.
// NewRect depends on this numbering.
struct SquareTest {
  uint8_t Square;
  TCursor Cursor;
};
}  // namespace

void TStretchHandle::MouseMove(TShiftState Shift, Integer X, Integer Y) {
  // Begins a drag whose press went to another window, as when Attach takes the capture in
  // mid-click. This first move only sets the start point.
  if (Shift.Contains(ssLeft) && !dragging_ && !locked_ && children_->Count() > 0) {
    dragStart_ = {X, Y};
    dragging_ = true;
    TCustomControl::MouseMove(Shift, X, Y);
    return;
  }
  // Gives up the capture taken by Attach when the click ended without a drag.
  if (!Shift.Contains(ssLeft) && GetCapture() == Handle()) ReleaseCapture();
  uint8_t Square = 0;
  TCursor Cur = crDefault;
  // Only a lone control can be sized; a group keeps square 0.
  if (children_->Count() == 1) {
    const int W = Width(), H = Height();
    const double HalfW = W / 2.0, HalfH = H / 2.0;
    auto Near = [](int A, int B) { return std::abs(A - B) < 5; };
    const struct {
      bool Hit;
      SquareTest Result;
    } Tests[] = {
        {Near(X, 0) && Near(Y, 0), {1, crSizeNWSE}},
        {Near(X, W) && Near(Y, H), {4, crSizeNWSE}},
        {Near(X, W) && Near(Y, 0), {2, crSizeNESW}},
        {Near(X, 0) && Near(Y, H), {3, crSizeNESW}},
        {std::abs(X - HalfW) < 3 && Near(Y, 0), {5, crSizeNS}},
        {std::abs(X - HalfW) < 3 && Near(Y, H), {7, crSizeNS}},
        {std::abs(Y - HalfH) < 3 && Near(X, 0), {6, crSizeWE}},
        {std::abs(Y - HalfH) < 3 && Near(X, W), {8, crSizeWE}},
    };
    // The last hit wins, so on small frames a midpoint beats a corner: with width 10, the point X
    // = 3, Y = 0 hits squares 1 and 5, and 5 is kept.
    for (const auto& T : Tests)
      if (T.Hit) Square = T.Result.Square, Cur = T.Result.Cursor;
  }
  if (locked_) Cur = crDefault;
  TControl::SetCursor(Cur);
  if (dragging_) {
    ClampToParent(X, Y);
    if (dragSquare_ == 0) TControl::SetCursor(DragCursor());
    ShowCursorNow();
    DrawGhost(X, Y, true);
  } else {
    // Left alone during a drag, so the grabbed square stays the same wherever the pointer goes.
    dragSquare_ = Square;
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TStretchHandle::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  if (dragging_ && Button == mbLeft) {
    ClampToParent(X, Y);
    // A click without movement must not reach NewRect, whose snapping could shift a selection that
    // lies off the grid.
    if (X != dragStart_.X || Y != dragStart_.Y) {
      Invalidate();
      const TRect R = NewRect(X, Y);
      SetBounds(Integer(R.Left), Integer(R.Top), Integer(R.Right), Integer(R.Bottom));
    }
    DrawGhost(0, 0, false);
    if (Showing() && CanFocus()) SetFocus();
    dragging_ = false;
    TControl::SetCursor(crDefault);
    if (GetCapture() == Handle()) ReleaseCapture();
    TCustomControl::MouseUp(Button, Shift, X, Y);
  } else {
    PassMouseMessage(true, Button, {Left() + X, Top() + Y});
  }
}

namespace {
// Snaps down to the step, truncating toward zero.
int Snap(int V, int Step) {
  return V / Step * Step;
}
}  // namespace

// The dragged edges of the selection (the controls' union, without the
// frame's margins) follow the pointer and are then snapped, so that with a
// step of 1 they follow it exactly.
TRect TStretchHandle::NewRect(Integer X, Integer Y) const {
  // With controls spanning 10 to 60 and a step of 8, a move by 7 snaps the left edge from 17 to 16
  // and shifts the right edge by the same 6 to 66, keeping the width. Square 8 dragged by 7 snaps
  // the right edge from 67 to 64 and leaves the left at 10.
  const int dx = X - dragStart_.X, dy = Y - dragStart_.Y;
  const int GX = gridX_, GY = gridY_;
  int UL = Left() + 2, UT = Top() + 2;
  int UR = Left() + Width() - 3, UB = Top() + Height() - 3;
  const bool MovesLeft = dragSquare_ == 1 || dragSquare_ == 3 || dragSquare_ == 6;
  const bool MovesTop = dragSquare_ == 1 || dragSquare_ == 2 || dragSquare_ == 5;
  const bool MovesRight = dragSquare_ == 2 || dragSquare_ == 4 || dragSquare_ == 8;
  const bool MovesBottom = dragSquare_ == 3 || dragSquare_ == 4 || dragSquare_ == 7;
  if (dragSquare_ == 0 || dragSquare_ > 8) {
    const int NL = Snap(UL + dx, GX), NT = Snap(UT + dy, GY);
    UR += NL - UL, UB += NT - UT;
    UL = NL, UT = NT;
  } else {
    if (MovesLeft) UL = Snap(UL + dx, GX);
    if (MovesTop) UT = Snap(UT + dy, GY);
    if (MovesRight) UR = Snap(UR + dx, GX);
    if (MovesBottom) UB = Snap(UB + dy, GY);
  }
  // Past the opposite edge the selection stops at 5 pixels, its fixed edge kept.
  if (UR - UL < 5) {
    if (MovesLeft)
      UL = UR - 5;
    else
      UR = UL + 5;
  }
  if (UB - UT < 5) {
    if (MovesTop)
      UT = UB - 5;
    else
      UB = UT + 5;
  }
  return {UL - 2, UT - 2, UR - UL + 5, UB - UT + 5};
}

void TStretchHandle::EraseGhost() {
  if (ghostRect_ == TRect{} || !Parent()) {
    ghostRect_ = {};
    return;
  }
  const TRect& G = ghostRect_;
  // DrawFocusRect inverts pixels, so drawing the same rectangle on the parent a second time
  // removes it.
  DrawFocusRect(Parent(), Rect(G.Left + 2, G.Top + 2, G.Left + G.Right - 3, G.Top + G.Bottom - 3));
  ghostRect_ = {};
}

void TStretchHandle::DrawGhost(Integer X, Integer Y, bool Draw) {
  EraseGhost();
  if (!Parent()) return;
  if (Draw) {
    const TRect R = NewRect(X, Y);
    DrawFocusRect(Parent(),
                  Rect(R.Left + 2, R.Top + 2, R.Left + R.Right - 3, R.Top + R.Bottom - 3));
    ghostRect_ = R;
  } else {
    Parent()->Repaint();
    Repaint();
  }
}

// Each control takes on the frame's change in position and size: when the frame goes from left 8
// to 14, a control at 10 goes to 16. The controls come first because the differences need the
// frame's old bounds. Their sizes stop at 5 pixels.
void TStretchHandle::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  const bool WasVisible = Visible();
  if (!locked_) {
    for (int i = 0; i < children_->Count(); ++i) {
      TControl* C = Child(i);
      C->SetBounds(Integer(C->Left() - Left() + ALeft), Integer(C->Top() - Top() + ATop),
                   Integer(std::max(C->Width() - Width() + AWidth, 5)),
                   Integer(std::max(C->Height() - Height() + AHeight, 5)));
    }
    InheritedSetBounds(ALeft, ATop, AWidth, AHeight);
  }
  if (!Visible() && WasVisible) SetVisible(true);
}

void TStretchHandle::KeyDown(Word& Key, TShiftState Shift) {
  if (!locked_) {
    int dx = 0, dy = 0;
    switch (Key) {
      case VK_UP:
        dy = -1;
        break;
      case VK_DOWN:
        dy = 1;
        break;
      case VK_LEFT:
        dx = -1;
        break;
      case VK_RIGHT:
        dx = 1;
        break;
      default:
        break;
    }
    // Arrow keys move by one pixel whatever the grid steps are, since this path does not go
    // through NewRect.
    if (dx || dy) {
      Invalidate();
      SetBounds(Integer(Left() + dx), Integer(Top() + dy), Width(), Height());
    }
  }
  TCustomControl::KeyDown(Key, Shift);
}

void TStretchHandle::Paint() {
  TCanvas* Cv = Canvas();
  const bool One = children_->Count() == 1;
  Cv->Brush()->SetColor(One ? color_ : secondaryColor_);
  Cv->Brush()->SetStyle(bsSolid);
  for (int i = 0; i < children_->Count(); ++i) {
    const TControl* C = Child(i);
    const int L = C->Left() - Left() - 2, T = C->Top() - Top() - 2;
    const int R = C->Left() - Left() + C->Width() + 2, B = C->Top() - Top() + C->Height() + 2;
    Cv->FillRect(Rect(L, T, L + 5, T + 5));
    Cv->FillRect(Rect(R - 5, T, R, T + 5));
    Cv->FillRect(Rect(R - 5, B - 5, R, B));
    Cv->FillRect(Rect(L, B - 5, L + 5, B));
    if (One) {
      const int hw = (R - L) / 2, hh = (B - T) / 2;
      Cv->FillRect(Rect(L + hw - 2, T, L + hw + 3, T + 5));
      Cv->FillRect(Rect(L + hw - 2, B - 5, L + hw + 3, B));
      Cv->FillRect(Rect(L, T + hh - 2, L + 5, T + hh + 3));
      Cv->FillRect(Rect(R - 5, T + hh - 2, R, T + hh + 3));
    }
  }
}

void TStretchHandle::PassMouseMessage(bool Release, TMouseButton Button, TPoint P) {
  static const uint32_t Presses[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const uint32_t Releases[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  const uint32_t Msg = (Release ? Releases : Presses)[Button];
  TWinControl* Under = Parent();
  if (!Under) return;
  // The first windowed control under the point gets the message in its own coordinates. Frames are
  // skipped, or this one could send the message to itself.
  for (int i = 0; i < Under->ControlCount(); ++i) {
    auto* C = dynamic_cast<TWinControl*>(Under->Controls(i));
    if (!C || dynamic_cast<TStretchHandle*>(C)) continue;
    if (P.X >= C->Left() && P.X < C->Left() + C->Width() && P.Y >= C->Top() &&
        P.Y < C->Top() + C->Height()) {
      SendMessage(C->Handle(), Msg, 0,
                  PointToLParam(Integer(P.X - C->Left()), Integer(P.Y - C->Top())));
      return;
    }
  }
  SendMessage(Under->Handle(), Msg, 0, PointToLParam(Integer(P.X), Integer(P.Y)));
}
