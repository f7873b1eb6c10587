/*
 * Builds the simple container and decoration controls: panel, shape, picture, bevel, radio group
 * and notebook. Every class publishes its properties and a factory through StaticClass, and the
 * drawn ones keep their look in fields that setters change before calling Invalidate, so Paint
 * works everything out afresh. The radio group and the notebook are driven by string lists
 * instead: a change in the items makes, frees or renames radio buttons, while the notebook's list
 * holds no strings and works straight on its pages. While a stream is being read, their index
 * setters only store the number, because the buttons or pages may not be there yet. Loaded then
 * brings the index into range and applies it.
 */
#include "platform/forms/ExtCtrls.h"

#include <algorithm>

#include "platform/classes/Streaming.h"

namespace types {
// The names stand in the order of the enum's values, because position alone ties a name to its
// number here. A value added to an enum needs its name at the same place in the list.
const TTypeInfo TPanelBevel{
    "TPanelBevel", TTypeKind::Enumeration, {"bvNone", "bvLowered", "bvRaised"}};
const TTypeInfo TShapeType{
    "TShapeType",
    TTypeKind::Enumeration,
    {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"}};
const TTypeInfo TBevelShape{
    "TBevelShape",
    TTypeKind::Enumeration,
    {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine"}};
const TTypeInfo TBevelStyle{"TBevelStyle", TTypeKind::Enumeration, {"bsLowered", "bsRaised"}};
}  // namespace types

namespace {
// Lines of Width pixels inside R, top and left in one colour, bottom and
// right in the other; R shrinks by Width.
void frame3D(TCanvas* c, TRect& R, TColor TopColor, TColor BottomColor, int Width) {
  // The rectangle's right and bottom edges lie one past the last pixel; stepping them back makes
  // all four edges drawable coordinates. The two increments at the end undo this, so a Width of 0
  // or less returns R unchanged.
  --R.Bottom;
  --R.Right;
  while (Width-- > 0) {
    c->Pen()->SetColor(TopColor);
    const TPoint top[] = {Point(R.Left, R.Bottom), Point(R.Left, R.Top), Point(R.Right, R.Top)};
    c->Polyline(top);
    c->Pen()->SetColor(BottomColor);
    // This stroke starts at the top-right corner, where the first one ended, and runs to Left - 1
    // so that the bottom-left pixel is covered even though a polyline leaves out its end point.
    // That corner therefore takes BottomColor.
    const TPoint bottom[] = {Point(R.Right, R.Top), Point(R.Right, R.Bottom),
                             Point(R.Left - 1, R.Bottom)};
    c->Polyline(bottom);
    // Moves all four edges in by one pixel for the next ring. With R at (0, 0, 185, 41) and a
    // Width of 1, the lines run along 0 and 184 across and 0 and 40 down, and the caller gets back
    // (1, 1, 184, 40).
    ++R.Left, ++R.Top, --R.Right, --R.Bottom;
  }
  ++R.Bottom;
  ++R.Right;
}
}  // namespace

// ---------------------------------------------------------------------------
// TPanel

const TClassInfo& TPanel::StaticClass() {
  using P = Props<TPanel>;
  // Built once, on the first call, and shared by all panels. The default given for Color repeats
  // what the constructor sets, so the two change together. The last entry routes WM_SIZE to
  // WMSize.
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
      {},
      {MessageHandler<&TPanel::WMSize>(WM_SIZE)}};
  return info;
}

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
  // The font may already have a handler from the base class. It is kept and run first, and the
  // repaint is added after it; plain assignment would cut the base class off from font changes.
  TNotifyEvent before = Font()->OnChange;
  Font()->OnChange = [this, before](TObject* Sender) {
    if (before) before(Sender);
    Invalidate();
  };
}

// Like the panel's other setters for its look, this one stores and repaints without comparing, so
// setting the same value again still costs a repaint.
void TPanel::SetAlignment(TAlignment v) {
  alignment_ = v;
  Invalidate();
}
void TPanel::SetBevelInner(TPanelBevel v) {
  bevelInner_ = v;
  Invalidate();
}
void TPanel::SetBevelOuter(TPanelBevel v) {
  bevelOuter_ = v;
  Invalidate();
}
void TPanel::SetBevelWidth(Integer v) {
  bevelWidth_ = v;
  Invalidate();
}
void TPanel::SetBorderWidth(Integer v) {
  borderWidth_ = v;
  Invalidate();
}
void TPanel::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  Invalidate();
}

void TPanel::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  // Compared before the inherited call, since afterwards Width and Height would already give the
  // new size. A mere move sends no WM_SIZE and so raises no OnResize.
  bool sized = AWidth != Width() || AHeight != Height();
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Width goes in the low word and height in the high word, as WM_SIZE carries them, each cut to
  // 16 bits.
  if (sized) Perform(WM_SIZE, 0, MakeLong(Word(AWidth), Word(AHeight)));
}

void TPanel::WMSize(TMessage& Message) {
  // Naming TPanel's own class makes the search for a handler start above it; the inherited
  // handling is done before OnResize runs, so the event sees its result.
  DispatchInherited(TPanel::StaticClass(), Message);
  if (OnResize) OnResize(this);
}

// Works from the outside in: each frame drawn shrinks r, and the next one starts from what is
// left. The order of the calls is thus the order of the rings: window frame, outer bevel, border,
// inner bevel, then the filled middle that holds the caption.
void TPanel::Paint() {
  TCanvas* c = Canvas();
  TRect r = Rect(0, 0, Width(), Height());
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  if (borderStyle_ == bsSingle) frame3D(c, r, clWindowFrame, clWindowFrame, 1);
  // A raised bevel has its light edge at the top and left, a lowered one has the colours
  // exchanged. bvNone returns before r is touched, so an absent bevel takes no room whatever
  // bevelWidth_ says.
  auto bevel = [&](TPanelBevel b) {
    if (b == bvNone) return;
    frame3D(c, r, b == bvLowered ? clBtnShadow : clBtnHighlight,
            b == bvLowered ? clBtnHighlight : clBtnShadow, bevelWidth_);
  };
  bevel(bevelOuter_);
  // The border is a frame in the panel's own colour, which paints the gap between the two bevels
  // and takes its width off r at the same time.
  frame3D(c, r, Color(), Color(), borderWidth_);
  bevel(bevelInner_);
  c->Brush()->SetColor(Color());
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(r);
  if (Caption().empty()) return;
  // The background is already filled, so the text is drawn with a clear brush and leaves it
  // showing between the letters.
  c->Brush()->SetStyle(bsClear);
  c->Font()->Assign(Font());
  // The canvas must have the panel's font before anything is measured. The height of "W" stands
  // for the line, so the baseline does not depend on the letters in the caption. With r from 1 to
  // 40 and a text height of 13, y is (1 + 40 - 13) / 2 = 14.
  int th = c->TextHeight("W");
  int tw = c->TextWidth(Caption());
  int y = (r.Top + r.Bottom - th) / 2;
  int x = alignment_ == taLeftJustify    ? r.Left
          : alignment_ == taRightJustify ? r.Right - tw
                                         : (r.Left + r.Right - tw) / 2;
  c->TextRect(r, x, y, Caption());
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

// The shape owns its brush and pen and frees both in its destructor. Their change handlers repaint
// it, so altering the colour of the pen in place shows without going through SetPen.
TShape::TShape(TComponent* AOwner) : TGraphicControl(AOwner), brush_(new TBrush), pen_(new TPen) {
  SetBounds(0, 0, 65, 65);
  brush_->OnChange = [this](TObject*) { Invalidate(); };
  pen_->OnChange = [this](TObject*) { Invalidate(); };
}

void TShape::SetShape(TShapeType v) {
  if (shape_ == v) return;
  shape_ = v;
  Invalidate();
}

void TShape::Paint() {
  TCanvas* c = Canvas();
  c->SetPen(pen_);
  c->SetBrush(brush_);
  // The pen is centred on the outline, so the outline moves in by half its width to keep the
  // stroke inside the control. At 65 by 65 with a pen of 3, x is 1 and w is 63: the box goes from
  // 1 to 64, and the stroke covers pixels 0 to 64.
  int x = pen_->Width() / 2, y = x;
  int w = Width() - pen_->Width() + 1, h = Height() - pen_->Width() + 1;
  // A pen of width 0 still draws one pixel, so it must give the same box as width 1; without this
  // step w would be 66 in a control 65 wide.
  if (pen_->Width() == 0) --w, --h;
  int s = std::min(w, h);
  // The regular shapes use the shorter side and are centred along the longer one. In a control of
  // 100 by 60 with a pen of 1, s is 60 and x is 20, so the square runs from 20 to 80.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  switch (shape_) {
    case stRectangle:
    case stSquare:
      c->Rectangle(x, y, x + w, y + h);
      break;
    case stRoundRect:
    case stRoundSquare:
      // The rounding follows the shorter side, also for the oblong form: a side of 60 gives corner
      // ellipses 15 across and 15 high.
      c->RoundRect(x, y, x + w, y + h, s / 4, s / 4);
      break;
    case stEllipse:
    case stCircle:
      c->Ellipse(x, y, x + w, y + h);
      break;
  }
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
  // Changes made inside the picture come through here too, so an image with AutoSize follows
  // whatever is loaded into it later.
  picture_->OnChange = [this](TObject*) { pictureChanged(); };
}

TImage::~TImage() {
  FreeAndNil(picture_);
}

void TImage::pictureChanged() {
  // Both dimensions must be positive, so an empty picture leaves the control at its present size
  // instead of shrinking it to nothing. The top-left corner stays in place.
  if (autoSize_ && picture_->Width() > 0 && picture_->Height() > 0)
    SetBounds(Left(), Top(), Integer(picture_->Width()), Integer(picture_->Height()));
  Invalidate();
}

void TImage::SetCenter(bool v) {
  center_ = v;
  Invalidate();
}

void TImage::SetStretch(bool v) {
  stretch_ = v;
  Invalidate();
}

void TImage::Paint() {
  const TGraphic* g = picture_->Graphic();
  if (!g || g->Empty()) return;
  int pw = picture_->Width(), ph = picture_->Height();
  // Stretch wins over Center. A picture 32 wide in a control of 105 is centred at (105 - 32) / 2 =
  // 36; one 205 wide starts at -50 and loses the same amount on both sides. Without Stretch the
  // target has the picture's own size, so StretchDraw does not scale it.
  TRect dest = stretch_  ? Rect(0, 0, Width(), Height())
               : center_ ? Bounds((Width() - pw) / 2, (Height() - ph) / 2, pw, ph)
                         : Rect(0, 0, pw, ph);
  Canvas()->StretchDraw(dest, g);
}

// ---------------------------------------------------------------------------
// TBevel

const TClassInfo& TBevel::StaticClass() {
  using P = Props<TBevel>;
  static const TClassInfo info{
      "TBevel",
      &TGraphicControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TBevel(owner); },
      {
          ControlProp("Align"),
          ControlProp("ParentShowHint"),
          P::Ord<&TBevel::Shape, &TBevel::SetShape>("Shape", types::TBevelShape,
                                                    {.Default = int(TBevelShape::bsBox)}),
          ControlProp("ShowHint"),
          P::Ord<&TBevel::Style, &TBevel::SetStyle>("Style", types::TBevelStyle,
                                                    {.Default = int(TBevelStyle::bsLowered)}),
          ControlProp("Visible"),
      },
      {}};
  return info;
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape v) {
  shape_ = v;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle v) {
  style_ = v;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas* c = Canvas();
  TColor c1 = clBtnHighlight, c2 = clBtnShadow;
  // From here on c1 is the colour of the upper or left stroke and c2 that of the lower or right
  // one, so the cases below need not look at the style again.
  if (style_ == TBevelStyle::bsLowered) std::swap(c1, c2);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  auto rect = [&](TColor top, TColor bottom, int l, int t, int r, int b) {
    c->Pen()->SetColor(top);
    const TPoint a[] = {Point(l, b), Point(l, t), Point(r, t)};
    c->Polyline(a);
    c->Pen()->SetColor(bottom);
    // Closed at the bottom-left corner, which the first stroke leaves open.
    const TPoint z[] = {Point(r, t), Point(r, b), Point(l - 1, b)};
    c->Polyline(z);
  };
  // The cases pass an end one past the last pixel, w or h, because LineTo stops short of its end
  // point. Each edge line is a pair of strokes side by side; dark before light looks like a
  // groove, light before dark like a ridge.
  auto line = [&](TColor col, int x1, int y1, int x2, int y2) {
    c->Pen()->SetColor(col);
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
  };
  const int w = Width(), h = Height();
  switch (shape_) {
    case TBevelShape::bsBox:
      rect(c1, c2, 0, 0, w - 1, h - 1);
      break;
    case TBevelShape::bsFrame:
      // Two boxes a pixel apart, the outer one over the inner.
      rect(c2, c2, 1, 1, w - 1, h - 1);
      rect(c1, c1, 0, 0, w - 2, h - 2);
      break;
    case TBevelShape::bsTopLine:
      line(c1, 0, 0, w, 0);
      line(c2, 0, 1, w, 1);
      break;
    case TBevelShape::bsBottomLine:
      line(c1, 0, h - 2, w, h - 2);
      line(c2, 0, h - 1, w, h - 1);
      break;
    case TBevelShape::bsLeftLine:
      line(c1, 0, 0, 0, h);
      line(c2, 1, 0, 1, h);
      break;
    case TBevelShape::bsRightLine:
      line(c1, w - 2, 0, w - 2, h);
      line(c2, w - 1, 0, w - 1, h);
      break;
  }
}

// ---------------------------------------------------------------------------
// TRadioGroup

const TClassInfo& TRadioGroup::StaticClass() {
  using P = Props<TRadioGroup>;
  static const TClassInfo info{
      "TRadioGroup",
      &TGroupBox::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TRadioGroup(owner); },
      {
          ControlProp("Align"),
          ControlProp("Caption"),
          ControlProp("Color"),
          P::Ord<&TRadioGroup::Columns, &TRadioGroup::SetColumns>("Columns", types::Integer,
                                                                  {.Default = 1}),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("Font"),
          P::Ord<&TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex>("ItemIndex", types::Integer,
                                                                      {.Default = -1}),
          P::Obj<&TRadioGroup::Items, &TRadioGroup::SetItems>("Items", types::TStrings),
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
          ControlProp("OnDragDrop"),
          ControlProp("OnDragOver"),
          ControlProp("OnEndDrag"),
          ControlProp("OnEnter"),
          ControlProp("OnExit"),
      },
      {}};
  return info;
}

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(new TStringList) {
  items_->OnChange = [this](TObject*) { updateButtons(); };
}

TRadioGroup::~TRadioGroup() {
  // Detached before the list is freed, so that no change raised while it goes down can reach
  // updateButtons in a group that is being destroyed.
  items_->OnChange.Clear();
  FreeAndNil(items_);
}

void TRadioGroup::SetColumns(Integer v) {
  // arrangeButtons divides by the number of columns, so it must never fall below 1.
  v = std::clamp<Integer>(v, 1, 16);
  if (columns_ == v) return;
  columns_ = v;
  arrangeButtons();
}

void TRadioGroup::SetItemIndex(Integer v) {
  // The items may come later in the stream than the index, so the number is kept unchecked until
  // Loaded applies it.
  if (HasState(csReading)) {
    itemIndex_ = v;
    return;
  }
  // With three buttons 7 becomes 2 and -5 becomes -1. With no buttons the unsigned subtraction
  // wraps round, but the cast turns it into -1, so the range shrinks to -1 alone and nothing is
  // selected.
  v = std::clamp<Integer>(v, -1, Integer(buttons_.size() - 1));
  if (itemIndex_ == v) return;
  if (itemIndex_ >= 0) buttons_[size_t(itemIndex_)]->SetChecked(false);
  // Stored before the new button is checked, so a click handler set off by that already reads the
  // new index.
  itemIndex_ = v;
  if (v >= 0) buttons_[size_t(v)]->SetChecked(true);
}

void TRadioGroup::buttonClick(TObject* Sender) {
  // Set while updateButtons or Loaded checks buttons itself; those changes are not the user's and
  // must neither move the index nor raise the group's Click.
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), Sender);
  itemIndex_ = it == buttons_.end() ? Integer(-1) : Integer(it - buttons_.begin());
  Click();
}

void TRadioGroup::updateButtons() {
  // One button per item, made or freed as the items come and go.
  updating_ = true;
  // Surplus buttons go from the end, and each leaves the vector before it is freed, so the vector
  // never holds a dead pointer.
  while (buttons_.size() > size_t(items_->Count())) {
    TRadioButton* b = buttons_.back();
    buttons_.pop_back();
    b->Free();
  }
  while (buttons_.size() < size_t(items_->Count())) {
    auto* b = new TRadioButton(this);
    b->OnClick = [this](TObject* s) { buttonClick(s); };
    b->SetParent(this);
    buttons_.push_back(b);
  }
  // Buttons belong to positions, not to texts. An item inserted in the middle adds a button at the
  // end and shifts the captions, so all of them are written again.
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->SetCaption(items_->Get(int(i)));
    buttons_[i]->SetChecked(Integer(i) == itemIndex_);
  }
  updating_ = false;
  if (!HasState(csReading) && itemIndex_ >= Integer(buttons_.size()))
    itemIndex_ = Integer(buttons_.size()) - 1;
  arrangeButtons();
}

void TRadioGroup::arrangeButtons() {
  // While reading, size, font and items are still arriving; Loaded lays the buttons out once at
  // the end. The test for an empty list also keeps perCol from being 0 in the divisions below.
  if (buttons_.empty() || HasState(csReading)) return;
  TCanvas measure;
  measure.Font()->Assign(Font());
  const int th = measure.TextHeight("W");
  const int n = int(buttons_.size());
  // Rounded up, so the last column may be shorter. Five buttons in 2 columns give (5 + 2 - 1) / 2
  // = 3 per column; button 4 then has column 4 / 3 = 1 and row 4 % 3 = 1, since columns are filled
  // from top to bottom.
  const int perCol = (n + columns_ - 1) / columns_;
  const int bw = (Width() - 10) / columns_;
  const int free = Height() - th - 5;
  const int bh = free / perCol;
  // Starts below the caption line and puts half of the pixels left by the division above the
  // buttons. With a height of 107 and a text height of 13, free is 89, three rows get 29 each, 2
  // pixels remain and the margin is 14 + 1 = 15.
  const int topMargin = th + 1 + (free % perCol) / 2;
  for (int i = 0; i < n; ++i)
    buttons_[size_t(i)]->SetBounds(Integer((i / perCol) * bw + 8),
                                   Integer((i % perCol) * bh + topMargin), Integer(bw),
                                   Integer(bh));
}

// Reports no children: the buttons are made from Items, and handing them out as well would present
// them as components in their own right.
void TRadioGroup::GetChildren(const std::function<void(TComponent*)>&, TComponent*) {}

void TRadioGroup::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  TGroupBox::SetBounds(ALeft, ATop, AWidth, AHeight);
  arrangeButtons();
}

void TRadioGroup::Loaded() {
  TGroupBox::Loaded();
  Integer want = itemIndex_;
  // Starting from -1 makes SetItemIndex see a change even for the value just read, and keeps it
  // from unchecking a button at an index not yet tested. A stored 9 with three items ends as 2.
  // updating_ holds back Click meanwhile.
  itemIndex_ = -1;
  updating_ = true;
  SetItemIndex(want);
  updating_ = false;
  arrangeButtons();
}

// ---------------------------------------------------------------------------
// TNotebook and its pages

// The page names of a notebook, each backed by its page. The page shown stays
// shown while others come and go.
class TNotebookPages : public TStrings {
 public:
  explicit TNotebookPages(TNotebook* nb) : nb_(nb) {}
  int Count() const override { return nb_->PageCount(); }
  std::string Get(int Index) const override { return page(Index)->Caption(); }
  void Put(int Index, const std::string& S) override { page(Index)->SetCaption(S); }
  void Insert(int Index, const std::string& S) override {
    if (Index < 0 || Index > Count()) throw EListError(consts::SListIndexError);
    // Collected before the new page is parented, while the indexes still mean the old order.
    // Inserting X at 1 into A, B, C gives A, B, C, X; bringing B and then C to the front makes it
    // A, X, B, C.
    std::vector<TPage*> later;
    for (int i = Index; i < Count(); ++i) later.push_back(nb_->Page(i));
    auto* p = new TPage(nb_);
    p->SetCaption(S);
    p->SetBounds(0, 0, nb_->Width(), nb_->Height());
    p->SetParent(nb_);
    // Parenting puts the page last; the ones after it go behind it again.
    for (TPage* l : later) l->BringToFront();
    // The shown page has moved back by one if the new page went in at or before it; the index
    // follows, so the same page stays visible and no event is raised.
    if (nb_->pageIndex_ >= Index) ++nb_->pageIndex_;
    if (nb_->pageIndex_ < 0 && !nb_->HasState(csLoading)) nb_->SetPageIndex(0);
  }
  void Delete(int Index) override {
    TPage* p = page(Index);
    // Noted before the page is freed, while Index still names it. Deleting a page ahead of the
    // shown one only lowers the index: 2 becomes 1 and the same page stays up.
    bool wasActive = Index == nb_->pageIndex_;
    if (Index < nb_->pageIndex_) --nb_->pageIndex_;
    p->Free();
    if (wasActive) {
      // Set to -1 first, because SetPageIndex ignores the index it already has; after deleting a
      // shown page 0, the new page 0 would otherwise stay hidden.
      nb_->pageIndex_ = -1;
      if (Count() > 0) nb_->SetPageIndex(0);
    }
  }
  void Clear() override {
    while (Count() > 0) Delete(Count() - 1);
  }

 private:
  TPage* page(int Index) const {
    if (Index < 0 || Index >= Count()) throw EListError(consts::SListIndexError);
    return nb_->Page(Index);
  }
  TNotebook* nb_;
};

const TClassInfo& TPage::StaticClass() {
  using C = Props<TControl>;
  static const TClassInfo info{
      "TPage",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TPage(owner); },
      {
          // The notebook places and shows its pages.
          C::Ord<&TControl::Left, &TControl::SetLeft>("Left", types::Integer,
                                                      {.StoredNever = true}),
          C::Ord<&TControl::Top, &TControl::SetTop>("Top", types::Integer, {.StoredNever = true}),
          C::Ord<&TControl::Width, &TControl::SetWidth>("Width", types::Integer,
                                                        {.StoredNever = true}),
          C::Ord<&TControl::Height, &TControl::SetHeight>("Height", types::Integer,
                                                          {.StoredNever = true}),
          ControlProp("Caption"),
          [] {
            // Works on a copy of the common entry, so the change applies to pages alone.
            TPropInfo p = ControlProp("TabOrder");
            p.StoredNever = true;
            return p;
          }(),
          [] {
            TPropInfo p = ControlProp("Visible");
            p.StoredNever = true;
            return p;
          }(),
      },
      {}};
  return info;
}

TPage::TPage(TComponent* AOwner) : TCustomControl(AOwner) {
  // A page starts hidden; showPage alone decides which one is seen.
  SetVisible(false);
  SetAlign(alClient);
}

void TPage::SetParentComponent(TComponent* Value) {
  // A notebook read from a stream gets the stream's pages instead of its own.
  if (auto* nb = dynamic_cast<TNotebook*>(Value);
      nb && nb->HasState(csReading) && !nb->readPages_) {
    // Set before the loop, so just the first page read clears the notebook. It happens before the
    // inherited call, after which the new page would itself be in the list. Freeing the pages
    // directly, not through Delete, leaves a PageIndex already read untouched.
    nb->readPages_ = true;
    for (TPage* p : nb->pages()) p->Free();
  }
  TCustomControl::SetParentComponent(Value);
  if (auto* nb = dynamic_cast<TNotebook*>(Value)) SetBounds(0, 0, nb->Width(), nb->Height());
}

const TClassInfo& TNotebook::StaticClass() {
  using P = Props<TNotebook>;
  static const TClassInfo info{
      "TNotebook",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TNotebook(owner); },
      {
          P::Str<&TNotebook::ActivePage, &TNotebook::SetActivePage>("ActivePage",
                                                                    {.StoredNever = true}),
          ControlProp("Align"),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Font"),
          ControlProp("Enabled"),
          P::Ord<&TNotebook::PageIndex, &TNotebook::SetPageIndex>("PageIndex", types::Integer,
                                                                  {.Default = 0}),
          P::Obj<&TNotebook::Pages, &TNotebook::SetPages>("Pages", types::TStrings,
                                                          {.StoredNever = true}),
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
          P::Event<&TNotebook::OnPageChanged>("OnPageChanged", types::TNotifyEvent),
      },
      {}};
  return info;
}

TNotebook::TNotebook(TComponent* AOwner)
    : TCustomControl(AOwner), access_(new TNotebookPages(this)) {
  // The size comes before the first page, which takes its bounds from the notebook.
  SetBounds(0, 0, 150, 150);
  access_->Add("Default");
}

TNotebook::~TNotebook() {
  // The pages go first, while the page list can still see them.
  DestroyHandle();
  while (ControlCount() > 0) Controls(ControlCount() - 1)->Free();
  FreeAndNil(access_);
}

std::vector<TPage*> TNotebook::pages() const {
  // A fresh list each time, so callers may free pages while walking it. Page numbers count TPage
  // children only, in control order; they differ from the indexes of Controls as soon as another
  // kind of control sits among them.
  std::vector<TPage*> out;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* p = dynamic_cast<TPage*>(Controls(i))) out.push_back(p);
  return out;
}

int TNotebook::PageCount() const {
  return int(pages().size());
}

TPage* TNotebook::Page(int Index) const {
  std::vector<TPage*> ps = pages();
  if (Index < 0 || Index >= int(ps.size())) throw EListError(consts::SListIndexError);
  return ps[size_t(Index)];
}

void TNotebook::showPage() {
  std::vector<TPage*> ps = pages();
  for (size_t i = 0; i < ps.size(); ++i) ps[i]->SetVisible(Integer(i) == pageIndex_);
}

// There are three outcomes: -1 hides all pages without an event, the present index or one out of
// range is ignored silently, and any other turns the page and then raises OnPageChanged. During
// loading the value is stored as it is, for Loaded to check.
void TNotebook::SetPageIndex(Integer v) {
  if (HasState(csLoading)) {
    pageIndex_ = v;
    return;
  }
  if (v == -1) {
    pageIndex_ = -1;
    showPage();
    return;
  }
  if (v == pageIndex_ || v < 0 || v >= PageCount()) return;
  pageIndex_ = v;
  showPage();
  if (OnPageChanged) OnPageChanged(this);
}

std::string TNotebook::ActivePage() const {
  // The range test matters while loading, when pageIndex_ may name a page that has not arrived;
  // the result is then an empty string, not an exception.
  return pageIndex_ >= 0 && pageIndex_ < PageCount() ? Page(pageIndex_)->Caption() : std::string();
}

void TNotebook::SetActivePage(const std::string& v) {
  int i = access_->IndexOf(v);
  // A name that no page has leaves the shown page as it is.
  if (i >= 0) SetPageIndex(Integer(i));
}

void TNotebook::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent*) {
  for (TPage* p : pages()) Proc(p);
}

void TNotebook::Loaded() {
  TCustomControl::Loaded();
  // A stream without pages leaves none, not the new notebook's own.
  if (!readPages_)
    for (TPage* p : pages()) p->Free();
  // Cleared for the next reading, which must again replace the pages present at that time.
  readPages_ = false;
  // Checked only now that the set of pages is final. An index of 5 with three pages becomes -1 and
  // shows none. Calling showPage directly keeps loading from raising OnPageChanged.
  if (pageIndex_ < 0 || pageIndex_ >= PageCount()) pageIndex_ = -1;
  showPage();
}

void TNotebook::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Hidden pages are resized too, so a page already fits when it is turned to.
  for (TPage* p : pages()) p->SetBounds(0, 0, AWidth, AHeight);
}
