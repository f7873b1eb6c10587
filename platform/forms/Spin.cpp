/*
 * Implements a number edit on top of TCustomEdit, with the text as the one stored form of the
 * number: Value parses it on each call. Code and the arrows write through SetValue, which clamps,
 * while typing in the native widget goes straight to SetText, so a number out of range can stand
 * until CM_EXIT runs CheckOnExit. CreateWidget and ShowText replace the base versions with the
 * spin calls of the widget set; UpdateEdit adds to its base version.
 */
#include "platform/forms/Spin.h"

#include "platform/forms/WidgetSetStdCtrls.h"

const TClassInfo& TSpinEdit::StaticClass() {
  using P = Props<TSpinEdit>;
  using E = Props<TCustomEdit>;
  static const TClassInfo info{
      "TSpinEdit",
      &TCustomEdit::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TSpinEdit(owner); },
      {
          E::Ord<&TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect>(
              "AutoSelect", types::Boolean, {.Default = true}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          P::Ord<&TSpinEdit::EditorEnabled, &TSpinEdit::SetEditorEnabled>(
              "EditorEnabled", types::Boolean, {.Default = true}),
          ControlProp("Enabled"),
          ControlProp("Font"),
          P::Ord<&TSpinEdit::Increment, &TSpinEdit::SetIncrement>("Increment", types::Longint,
                                                                  {.Default = 1}),
          E::Ord<&TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength>("MaxLength", types::Integer,
                                                                      {.Default = 0}),
          P::Ord<&TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue>("MaxValue", types::Longint),
          P::Ord<&TSpinEdit::MinValue, &TSpinEdit::SetMinValue>("MinValue", types::Longint),
          ControlProp("ParentColor", false),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          E::Ord<&TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly>("ReadOnly", types::Boolean,
                                                                    {.Default = false}),
          ControlProp("ShowHint"),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          P::Ord<&TSpinEdit::Value, &TSpinEdit::SetValue>("Value", types::Longint),
          ControlProp("Visible"),
          E::Event<&TCustomEdit::OnChange>("OnChange", types::TNotifyEvent),
          ControlProp("OnClick"),
          ControlProp("OnDblClick"),
          ControlProp("OnDragDrop"),
          ControlProp("OnDragOver"),
          ControlProp("OnEndDrag"),
          ControlProp("OnEnter"),
          ControlProp("OnExit"),
          ControlProp("OnKeyDown"),
          ControlProp("OnKeyPress"),
          ControlProp("OnKeyUp"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
      },
      {},
      {MessageHandler<&TSpinEdit::CMExit>(CM_EXIT)}};
  return info;
}

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  SetBounds(0, 0, 47, 25);
  SetText("0");
}

Longint TSpinEdit::checkValue(Longint v) const {
  // Equal limits switch the check off, which is also the starting state with both at 0. With
  // limits 1..10, 15 becomes 10 and -3 becomes 1.
  if (maxValue_ == minValue_) return v;
  return v < minValue_ ? minValue_ : v > maxValue_ ? maxValue_ : v;
}

Longint TSpinEdit::Value() const {
  bool ok = false;
  int32_t v = ValText(Text(), &ok);
  // Text that does not parse, such as "abc", reads as MinValue: with limits 5..20 it counts as 5.
  return ok ? v : minValue_;
}

void TSpinEdit::SetValue(Longint v) {
  SetText(IntToStr(checkValue(v)));
}

void TSpinEdit::UpClick() {
  // With Value 9, Increment 3 and limits 0..10, the sum 12 is clamped and the text becomes "10".
  if (!ReadOnly()) SetValue(Value() + increment_);
}

void TSpinEdit::DownClick() {
  if (!ReadOnly()) SetValue(Value() - increment_);
}

void TSpinEdit::CheckOnExit() {
  // Writes on a difference alone, so a number within the limits keeps the text just as it was
  // typed.
  if (checkValue(Value()) != Value()) SetValue(Value());
}

void TSpinEdit::CMExit(TMessage& Message) {
  // Inherited handlers run first and still find the text as typed; the clamp follows them.
  DispatchInherited(TSpinEdit::StaticClass(), Message);
  CheckOnExit();
}

void TSpinEdit::SetEditorEnabled(bool v) {
  editorEnabled_ = v;
  UpdateEdit();
}

void TSpinEdit::UpdateEdit(TWidget* W) {
  TCustomEdit::UpdateEdit(W);
  // With EditorEnabled off the user cannot type, but the arrows still work, as UpClick and
  // DownClick ask ReadOnly() alone.
  widgetset::SetSpinReadOnly(this, W, ReadOnly() || !editorEnabled_);
}

void TSpinEdit::ShowText(TWidget* W) {
  widgetset::ShowSpinText(this, W, Text());
}

TWidget* TSpinEdit::CreateWidget() {
  TWidget* w =
      widgetset::CreateSpinEdit(this, [this](const std::string& Typed) { SetText(Typed); });
  // The new widget is passed along explicitly, since it is handed back to the caller only at the
  // end.
  ApplyFontAndColor(this, w);
  ShowText(w);
  UpdateEdit(w);
  return w;
}
