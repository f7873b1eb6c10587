#include "designer/Varto_ha.h"

#include <algorithm>

#include "platform/forms/Forms.h"

const TClassInfo& TStretchHandle::StaticClass() {
  using P = Props<TStretchHandle>;
  using C = TStretchHandle;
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
                                                    {.Default = false}),
      },
      {}};
  return info;
}

TStretchHandle::TStretchHandle(TComponent* AOwner) : TCustomControl(AOwner), children_(new TList) {
  SetBounds(Left(), Top(), 24, 24);
  SetEnabled(false);
  SetVisible(false);
}

TStretchHandle::~TStretchHandle() {
  FreeAndNil(children_);
}

void TStretchHandle::Attach(TControl* Control) {
  if (Control && dynamic_cast<TForm*>(Control))
    throw EBadChild("Handles can not be attached to a Form!");
  if (!Control || children_->IndexOf(Control) >= 0) return;
  if (Attached() && Control->Parent() != Parent()) Detach();
  if (!Attached()) {
    SetParent(Control->Parent());
    SetEnabled(true);
    SetVisible(true);
    TCustomControl::SetBounds(Control->Left() - 2, Control->Top() - 2, Control->Width() + 5,
                              Control->Height() + 5);
  } else {
    Integer L = std::min<Integer>(Left(), Control->Left() - 2);
    Integer T = std::min<Integer>(Top(), Control->Top() - 2);
    Integer W = std::max<Integer>(Left() + Width() - 3, Control->Left() + Control->Width()) - L + 3;
    Integer H = std::max<Integer>(Top() + Height() - 3, Control->Top() + Control->Height()) - T + 3;
    TCustomControl::SetBounds(L, T, W, H);
  }
  children_->Add(Control);
  BringToFront();
}

void TStretchHandle::Detach() {
  children_->Clear();
  locked_ = false;
  SetBounds(Left(), Top(), 24, 24);
  SetEnabled(false);
  SetVisible(false);
  SetParent(nullptr);
}

void TStretchHandle::SetColor(TColor v) {
  color_ = v;
  Invalidate();
}

void TStretchHandle::SetSecondaryColor(TColor v) {
  secondaryColor_ = v;
  Invalidate();
}

void TStretchHandle::SetGridX(Byte v) {
  gridX_ = std::clamp<Byte>(v, 1, 32);
}

void TStretchHandle::SetGridY(Byte v) {
  gridY_ = std::clamp<Byte>(v, 1, 32);
}

void TStretchHandle::SetSnapToGrid(bool v) {
  gridX_ = gridY_ = v ? 8 : 1;
}
