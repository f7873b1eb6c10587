#include "platform/forms/ExtCtrls.h"

#include "platform/classes/Streaming.h"

namespace types {
const TTypeInfo TPanelBevel{
    "TPanelBevel", TTypeKind::Enumeration, {"bvNone", "bvLowered", "bvRaised"}};
const TTypeInfo TShapeType{
    "TShapeType",
    TTypeKind::Enumeration,
    {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"}};
}  // namespace types

// ---------------------------------------------------------------------------
// TPanel

const TClassInfo& TPanel::StaticClass() {
  using P = Props<TPanel>;
  static const TClassInfo info{
      "TPanel",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TPanel(owner); },
      {
          ControlProp("Align"),
          P::Ord<&TPanel::Alignment, &TPanel::SetAlignment>("Alignment", types::TAlignment,
                                                            {.Default = taCenter}),
          P::Ord<&TPanel::BevelInner, &TPanel::SetBevelInner>("BevelInner", types::TPanelBevel,
                                                              {.Default = bvNone}),
          P::Ord<&TPanel::BevelOuter, &TPanel::SetBevelOuter>("BevelOuter", types::TPanelBevel,
                                                              {.Default = bvRaised}),
          P::Ord<&TPanel::BevelWidth, &TPanel::SetBevelWidth>("BevelWidth", types::Integer,
                                                              {.Default = 1}),
          P::Ord<&TPanel::BorderWidth, &TPanel::SetBorderWidth>("BorderWidth", types::Integer,
                                                                {.Default = 0}),
          P::Ord<&TPanel::BorderStyle, &TPanel::SetBorderStyle>("BorderStyle", types::TBorderStyle,
                                                                {.Default = bsNone}),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("Caption"),
          ControlProp("Color", clBtnFace),
          ControlProp("Ctl3D"),
          ControlProp("Font"),
          P::Ord<&TPanel::Locked, &TPanel::SetLocked>("Locked", types::Boolean, {.Default = false}),
          ControlProp("ParentColor"),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          ControlProp("TabOrder"),
          ControlProp("TabStop"),
          ControlProp("Visible"),
          ControlProp("OnClick"),
          ControlProp("OnDblClick"),
          ControlProp("OnDragDrop"),
          ControlProp("OnDragOver"),
          ControlProp("OnEndDrag"),
          ControlProp("OnEnter"),
          ControlProp("OnExit"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
          P::Event<&TPanel::OnResize>("OnResize", types::TNotifyEvent),
      },
      {}};
  return info;
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::DefineProperties(TFiler* Filer) {
  TCustomControl::DefineProperties(Filer);
  // The old name of ShowHint, read only.
  Filer->DefineProperty(
      "ShowHints", [this](TReader* r) { SetShowHint(r->ReadBoolean()); }, nullptr, false);
}

// ---------------------------------------------------------------------------
// TShape

const TClassInfo& TShape::StaticClass() {
  using P = Props<TShape>;
  static const TClassInfo info{
      "TShape",
      &TGraphicControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TShape(owner); },
      {
          P::Obj<&TShape::Brush, &TShape::SetBrush>("Brush", types::TBrush),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("ParentShowHint"),
          P::Obj<&TShape::Pen, &TShape::SetPen>("Pen", types::TPen),
          P::Ord<&TShape::Shape, &TShape::SetShape>("Shape", types::TShapeType,
                                                    {.Default = stRectangle}),
          ControlProp("ShowHint"),
          ControlProp("Visible"),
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

TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner), brush_(new TBrush), pen_(new TPen) {
  SetBounds(0, 0, 65, 65);
}

TShape::~TShape() {
  FreeAndNil(pen_);
  FreeAndNil(brush_);
}

// ---------------------------------------------------------------------------
// TImage

const TClassInfo& TImage::StaticClass() {
  using P = Props<TImage>;
  static const TClassInfo info{
      "TImage",
      &TGraphicControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TImage(owner); },
      {
          ControlProp("Align"),
          P::Ord<&TImage::AutoSize, &TImage::SetAutoSize>("AutoSize", types::Boolean,
                                                          {.Default = false}),
          P::Ord<&TImage::Center, &TImage::SetCenter>("Center", types::Boolean, {.Default = false}),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("ParentShowHint"),
          P::Obj<&TImage::Picture, &TImage::SetPicture>("Picture", types::TPicture),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          P::Ord<&TImage::Stretch, &TImage::SetStretch>("Stretch", types::Boolean,
                                                        {.Default = false}),
          ControlProp("Visible"),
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

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture_(new TPicture) {
  SetBounds(0, 0, 105, 105);
  picture_->OnChange = [this](TObject*) { pictureChanged(); };
}

TImage::~TImage() {
  FreeAndNil(picture_);
}

void TImage::pictureChanged() {
  if (autoSize_ && picture_->Width() > 0 && picture_->Height() > 0)
    SetBounds(Left(), Top(), Integer(picture_->Width()), Integer(picture_->Height()));
}
