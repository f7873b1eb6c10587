#include "platform/forms/Spin.h"

#include <QLineEdit>
#include <QSpinBox>
#include <limits>

#include "platform/forms/WidgetSet.h"
#include "platform/graphics/QtBridge.h"

namespace {
// A spin box whose arrows and typing belong to the model: it takes any number,
// the model keeps the range.
class NativeSpinBox : public QSpinBox {
 public:
  explicit NativeSpinBox(TSpinEdit* c) : control_(c) {
    setRange(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    setKeyboardTracking(true);
  }
  void stepBy(int steps) override {
    if (widgetset::ControlOf(this) != control_) return;
    for (; steps > 0; --steps) control_->UpClick();
    for (; steps < 0; ++steps) control_->DownClick();
  }
  QLineEdit* edit() const { return lineEdit(); }

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void focusOutEvent(QFocusEvent* e) override {
    QSpinBox::focusOutEvent(e);
    if (widgetset::ControlOf(this) == control_) control_->CheckOnExit();
  }

 private:
  TSpinEdit* control_;
};
}  // namespace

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
  if (maxValue_ == minValue_) return v;
  return v < minValue_ ? minValue_ : v > maxValue_ ? maxValue_ : v;
}

Longint TSpinEdit::Value() const {
  bool ok = false;
  int32_t v = ValText(Text(), &ok);
  return ok ? v : minValue_;
}

void TSpinEdit::SetValue(Longint v) {
  SetText(IntToStr(checkValue(v)));
}

void TSpinEdit::UpClick() {
  if (!ReadOnly()) SetValue(Value() + increment_);
}

void TSpinEdit::DownClick() {
  if (!ReadOnly()) SetValue(Value() - increment_);
}

void TSpinEdit::CheckOnExit() {
  if (checkValue(Value()) != Value()) SetValue(Value());
}

void TSpinEdit::CMExit(TMessage& Message) {
  DispatchInherited(TSpinEdit::StaticClass(), Message);
  CheckOnExit();
}

void TSpinEdit::SetEditorEnabled(bool v) {
  editorEnabled_ = v;
  UpdateEdit();
}

namespace {
NativeSpinBox* spinOf(const TSpinEdit* c, TWidget* W) {
  return dynamic_cast<NativeSpinBox*>(W ? W->Q.data() : widgetset::QtWidget(c));
}
}  // namespace

void TSpinEdit::UpdateEdit(TWidget* W) {
  TCustomEdit::UpdateEdit(W);
  auto* s = spinOf(this, W);
  if (!s) return;
  s->edit()->setReadOnly(ReadOnly() || !editorEnabled_);
}

void TSpinEdit::ShowText(TWidget* W) {
  auto* s = spinOf(this, W);
  if (!s) return;
  QString t = ToQString(Text());
  if (s->edit()->text() == t) return;
  QSignalBlocker block(s);
  bool ok = false;
  int32_t v = ValText(Text(), &ok);
  if (ok) s->setValue(v);
  s->edit()->setText(t);
}

TWidget* TSpinEdit::CreateWidget() {
  widgetset::EnsureApplication();
  auto* s = new NativeSpinBox(this);
  TWidget* w = widgetset::Adopt(this, s);
  ApplyFontAndColor(this, w);
  ShowText(w);
  UpdateEdit(w);
  QObject::connect(s->edit(), &QLineEdit::textEdited, s, [this, s](const QString& t) {
    if (widgetset::ControlOf(s) == this) GuardedCall(this, [&] { SetText(FromQString(t)); });
  });
  return w;
}
