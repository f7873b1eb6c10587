#include "platform/forms/StdCtrls.h"

#include "platform/classes/Streaming.h"

namespace types {
const TTypeInfo TScrollStyle{
    "TScrollStyle", TTypeKind::Enumeration, {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};
}  // namespace types

// ---------------------------------------------------------------------------
// TLabel

const TClassInfo& TLabel::StaticClass() {
  using P = Props<TLabel>;
  static const TClassInfo info{"TLabel",
                               &TGraphicControl::StaticClass(),
                               [](TComponent* owner) -> TComponent* { return new TLabel(owner); },
                               {
                                   ControlProp("Align"),
                                   P::Ord<&TLabel::Alignment, &TLabel::SetAlignment>(
                                       "Alignment", types::TAlignment, {.Default = taLeftJustify}),
                                   P::Ord<&TLabel::AutoSize, &TLabel::SetAutoSize>(
                                       "AutoSize", types::Boolean, {.Default = true}),
                                   ControlProp("Caption"),
                                   ControlProp("Color"),
                                   ControlProp("DragCursor"),
                                   ControlProp("DragMode"),
                                   ControlProp("Enabled"),
                                   P::Obj<&TLabel::FocusControl, &TLabel::SetFocusControl>(
                                       "FocusControl", types::TWinControl),
                                   ControlProp("Font"),
                                   ControlProp("ParentColor"),
                                   ControlProp("ParentFont"),
                                   ControlProp("ParentShowHint"),
                                   ControlProp("PopupMenu"),
                                   P::Ord<&TLabel::ShowAccelChar, &TLabel::SetShowAccelChar>(
                                       "ShowAccelChar", types::Boolean, {.Default = true}),
                                   ControlProp("ShowHint"),
                                   P::Ord<&TLabel::Transparent, &TLabel::SetTransparent>(
                                       "Transparent", types::Boolean, {.Default = false}),
                                   ControlProp("Visible"),
                                   P::Ord<&TLabel::WordWrap, &TLabel::SetWordWrap>(
                                       "WordWrap", types::Boolean, {.Default = false}),
                                   ControlProp("OnClick"),
                                   ControlProp("OnDblClick"),
                                   ControlProp("OnDragDrop"),
                                   ControlProp("OnDragOver"),
                                   ControlProp("OnEndDrag"),
                                   ControlProp("OnMouseDown"),
                                   ControlProp("OnMouseMove"),
                                   ControlProp("OnMouseUp"),
                               },
                               {}};
  return info;
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
}

void TLabel::SetFocusControl(TWinControl* v) {
  focusControl_ = v;
  if (v) v->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

// ---------------------------------------------------------------------------
// TMemo

const TClassInfo& TMemo::StaticClass() {
  using P = Props<TMemo>;
  static const TClassInfo info{
      "TMemo",
      &TWinControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TMemo(owner); },
      {
          ControlProp("Align"),
          P::Ord<&TMemo::Alignment, &TMemo::SetAlignment>("Alignment", types::TAlignment,
                                                          {.Default = taLeftJustify}),
          P::Ord<&TMemo::BorderStyle, &TMemo::SetBorderStyle>("BorderStyle", types::TBorderStyle,
                                                              {.Default = bsSingle}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("Font"),
          P::Ord<&TMemo::HideSelection, &TMemo::SetHideSelection>("HideSelection", types::Boolean,
                                                                  {.Default = true}),
          P::Obj<&TMemo::Lines, &TMemo::SetLines>("Lines", types::TStrings),
          P::Ord<&TMemo::MaxLength, &TMemo::SetMaxLength>("MaxLength", types::Integer,
                                                          {.Default = 0}),
          P::Ord<&TMemo::OEMConvert, &TMemo::SetOEMConvert>("OEMConvert", types::Boolean,
                                                            {.Default = false}),
          ControlProp("ParentColor", false),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          P::Ord<&TMemo::ReadOnly, &TMemo::SetReadOnly>("ReadOnly", types::Boolean,
                                                        {.Default = false}),
          P::Ord<&TMemo::ScrollBars, &TMemo::SetScrollBars>("ScrollBars", types::TScrollStyle,
                                                            {.Default = ssNone}),
          ControlProp("ShowHint"),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          ControlProp("Visible"),
          P::Ord<&TMemo::WantReturns, &TMemo::SetWantReturns>("WantReturns", types::Boolean,
                                                              {.Default = true}),
          P::Ord<&TMemo::WantTabs, &TMemo::SetWantTabs>("WantTabs", types::Boolean,
                                                        {.Default = false}),
          P::Ord<&TMemo::WordWrap, &TMemo::SetWordWrap>("WordWrap", types::Boolean,
                                                        {.Default = true}),
          P::Event<&TMemo::OnChange>("OnChange", types::TNotifyEvent),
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
      {}};
  return info;
}

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), lines_(new TStringList) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
}

TMemo::~TMemo() {
  FreeAndNil(lines_);
}

void TMemo::DefineProperties(TFiler* Filer) {
  TWinControl::DefineProperties(Filer);
  // The old form of the lines: one text, read only.
  Filer->DefineProperty(
      "Text", [this](TReader* r) { lines_->SetText(r->ReadString()); }, nullptr, false);
}
