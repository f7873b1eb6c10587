/*
 * Implements the standard controls as models that hold their own state and push it to native
 * widgets through the widgetset functions. Each StaticClass builds the table of properties and
 * message handlers for its class. Setters store a value and then refresh the widget or repaint,
 * and CreateWidget sends a new widget the state gathered so far, so a control can be set up before
 * it has a window. Where CreateWidget passes a callback, the user's input comes back through it,
 * updates the model and leads to Click or Change. TLabel and TGroupBox draw themselves on a canvas
 * instead of showing their text through a widget.
 */
#include "platform/forms/StdCtrls.h"

#include <algorithm>

#include "platform/classes/Streaming.h"
#include "platform/forms/WidgetSetApi.h"
#include "platform/forms/WidgetSetStdCtrls.h"
#include "platform/graphics/TextLayout.h"

namespace {
// The pointer is there for its type alone: it lets the compiler deduce the event's argument list,
// so the uses below can pass null.
template <class... A>
const void* eventSignature(const TEvent<A...>*) {
  return SignatureOf<A...>();
}
}  // namespace

namespace types {
const TTypeInfo TScrollStyle{
    "TScrollStyle", TTypeKind::Enumeration, {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}};
const TTypeInfo TCheckBoxState{
    "TCheckBoxState", TTypeKind::Enumeration, {"cbUnchecked", "cbChecked", "cbGrayed"}};
const TTypeInfo TComboBoxStyle{
    "TComboBoxStyle",
    TTypeKind::Enumeration,
    {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"}};
const TTypeInfo TLeftRight{
    "TLeftRight", TTypeKind::Enumeration, {"taLeftJustify", "taRightJustify"}};
const TTypeInfo TModalResult{"TModalResult", TTypeKind::Integer};
const TTypeInfo TDrawItemEvent{"TDrawItemEvent",
                               TTypeKind::Method,
                               {},
                               nullptr,
                               nullptr,
                               nullptr,
                               eventSignature(static_cast<const ::TDrawItemEvent*>(nullptr))};
const TTypeInfo TMeasureItemEvent{"TMeasureItemEvent",
                                  TTypeKind::Method,
                                  {},
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  eventSignature(static_cast<const ::TMeasureItemEvent*>(nullptr))};
}  // namespace types

// Hooks through which a control acts on the form it sits in. Both start out null, so a caller has
// to test them before use, as TButton::Click does.
void (*SetParentFormModalResult)(TWinControl* Top, TModalResult Result) = nullptr;
void (*CloseParentForm)(TWinControl* Top) = nullptr;

// Both values go out together, so the same call serves a changed font, a changed colour and a
// newly made widget.
void ApplyFontAndColor(TWinControl* Control, TWidget* W) {
  widgetset::ShowFontAndColor(Control, W, *Control->Font(), Control->Color());
}

namespace {
// In the message tables of the classes that follow their font and colour: a
// new colour goes to the native window as well.
constexpr TMessageEntry ColorFollows{CM_COLORCHANGED, [](TObject* Self, TMessage&) {
                                       ApplyFontAndColor(static_cast<TWinControl*>(Self));
                                     }};
}  // namespace

void FollowFontAndColor(TWinControl* Control) {
  // The handler already in place is copied before it is replaced and runs first, so what the base
  // class does on a font change still happens before the widget is updated. The closure keeps a
  // bare pointer to Control, so the font must not go on reporting changes after the control is
  // gone.
  TNotifyEvent before = Control->Font()->OnChange;
  Control->Font()->OnChange = [Control, before](TObject* Sender) {
    if (before) before(Sender);
    ApplyFontAndColor(Control);
  };
}

// ---------------------------------------------------------------------------
// TLabel

const TClassInfo& TLabel::StaticClass() {
  using P = Props<TLabel>;
  // The static local is built on the first call and reused afterwards. Its initializer calls the
  // base class's StaticClass(), so the base table exists before this one, whichever class is asked
  // for first.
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
                               {},
                               {MessageHandler<&TLabel::CMTextChanged>(CM_TEXTCHANGED)}};
  return info;
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  // Copied before the replacement: the inherited handler still has to run, and calling
  // Font()->OnChange from within the new handler would recurse without end.
  TNotifyEvent before = Font()->OnChange;
  Font()->OnChange = [this, before](TObject* Sender) {
    if (before) before(Sender);
    // Only a font that measures otherwise resizes: not a colour, nor the
    // same font taken over from the parent.
    const TFont* f = Font();
    // The canvas font is the record of the font last measured or painted with, because
    // AdjustBounds, Paint and Loaded copy the label's font into it. It must be compared before
    // AdjustBounds overwrites it.
    const TFont* m = Canvas()->Font();
    if (f->Name() != m->Name() || f->Height() != m->Height() || f->Style() != m->Style() ||
        f->Pitch() != m->Pitch())
      AdjustBounds();
    // Outside the condition, since a new colour leaves the size alone but still has to be painted.
    Invalidate();
  };
}

void TLabel::SetAlignment(TAlignment v) {
  if (alignment_ == v) return;
  alignment_ = v;
  // Alignment moves the text within the label and does not change its size, so a repaint is
  // enough.
  Invalidate();
}

void TLabel::SetAutoSize(bool v) {
  if (autoSize_ == v) return;
  autoSize_ = v;
  // Switching it on fits the label at once. Switched off, AdjustBounds returns at its first test
  // and the present size stays.
  AdjustBounds();
}

void TLabel::SetShowAccelChar(bool v) {
  if (showAccelChar_ == v) return;
  showAccelChar_ = v;
  // Hiding or showing the ampersands changes the width of the text, so the label is measured again
  // before the repaint.
  AdjustBounds();
  Invalidate();
}

void TLabel::SetTransparent(bool v) {
  if (transparent_ == v) return;
  transparent_ = v;
  Invalidate();
}

void TLabel::SetWordWrap(bool v) {
  if (wordWrap_ == v) return;
  wordWrap_ = v;
  // With wrapping on, AdjustBounds keeps the width and fits the height; with it off, it fits both
  // to the text.
  AdjustBounds();
  Invalidate();
}

void TLabel::SetFocusControl(TWinControl* v) {
  focusControl_ = v;
  // Asks v to report its destruction to this label, so that Notification can clear the pointer.
  // The request made to an earlier control is not withdrawn; its report is ignored, because
  // Notification compares with the present pointer.
  if (v) v->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  // Without this the pointer would dangle once the other control is freed.
  if (Operation == opRemove && AComponent == focusControl_) focusControl_ = nullptr;
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  // The loaded size stands for the loaded font: only a later change of font
  // measures again.
  Canvas()->Font()->Assign(Font());
}

void TLabel::CMTextChanged(TMessage&) {
  // Does nothing when AutoSize is off, so the repaint after it is what shows the new text in a
  // label of fixed size.
  AdjustBounds();
  Invalidate();
}

// Strips the accelerator marks and returns in Accel the position, within the stripped text, of the
// character to underline, or npos when there is none. A doubled ampersand stands for a real one,
// and the first single ampersand wins over later ones. "Save && &Exit" becomes "Save & Exit" with
// Accel 7.
std::string TLabel::shownText(size_t& Accel) const {
  Accel = std::string::npos;
  if (!showAccelChar_) return Caption();
  std::string out;
  const std::string& c = Caption();
  for (size_t i = 0; i < c.size(); ++i) {
    // An ampersand at the very end has nothing to mark and stays in the text.
    if (c[i] == '&' && i + 1 < c.size()) {
      ++i;
      if (c[i] != '&' && Accel == std::string::npos) Accel = out.size();
    }
    out += c[i];
  }
  return out;
}

std::vector<std::string> TLabel::lines(const std::string& Text, int Width) const {
  // WrapText is given its limit in reference units, so the pixel width is converted, with at least
  // one pixel in case the label has no width yet. Without wrapping the limit is far beyond the
  // width of a real line, so no line is broken for its length.
  double width = wordWrap_ ? DeviceToRef(std::max(Width, 1), Canvas()->PixelsPerInch()) : 1e12;
  return WrapText(*Canvas()->Font(), Text, width);
}

void TLabel::AdjustBounds() {
  // While the label is being loaded, the size from the stream counts and must not give way to one
  // measured from half-read properties.
  if (!autoSize_ || HasState(csLoading) || HasState(csReading)) return;
  // Measuring needs the label's font on the canvas. The copy also tells the font handler later
  // which font the present size belongs to.
  Canvas()->Font()->Assign(Font());
  size_t accel;
  std::string text = shownText(accel);
  // An empty caption is as high as a line and as wide as a blank.
  std::vector<std::string> ls = lines(text.empty() ? " " : text, Width());
  // Uses the same line height as Paint, so the box fits the lines as they are painted: three lines
  // of 17 give a height of 51.
  int h = Canvas()->TextHeight("W") * int(std::max<size_t>(ls.size(), 1));
  int w = 0;
  if (wordWrap_) {
    // The lines were broken to fit this width, so it has to stay; the height alone follows the
    // text.
    w = Width();
  } else {
    for (const std::string& l : ls) w = std::max(w, Canvas()->TextWidth(l));
  }
  int x = Left();
  // Keeps the right edge in place. At Left 100 and Width 65, a text 40 wide moves Left to 125, and
  // the edge stays at 165. With the other alignments Left stays and the right edge moves.
  if (alignment_ == taRightJustify) x += Width() - w;
  SetBounds(Integer(x), Top(), Integer(w), Integer(h));
}

void TLabel::Paint() {
  TCanvas* c = Canvas();
  if (!transparent_) {
    c->Brush()->SetColor(Color());
    c->Brush()->SetStyle(bsSolid);
    c->FillRect(Rect(0, 0, Width(), Height()));
  }
  // With a solid brush TextOut would fill a box behind the text, which would spoil a transparent
  // label.
  c->Brush()->SetStyle(bsClear);
  c->Font()->Assign(Font());
  // Greys the canvas's copy, so the label's own font keeps its colour for when it is enabled
  // again. The font handler does not compare colours, so the grey leads to no new measuring.
  if (!Enabled()) c->Font()->SetColor(clGrayText);
  size_t accel;
  std::string text = shownText(accel);
  const int lineHeight = c->TextHeight("W");
  // The distance from the top of a line to its baseline; the underline is drawn one pixel below
  // that, close under the letter, and not at the bottom of the line.
  const int ascent = RefToDevice(TextAscent(*c->Font()), c->PixelsPerInch());
  int y = 0;
  size_t from = 0;  // where the next line starts in the shown text
  for (const std::string& line : lines(text, Width())) {
    int tw = c->TextWidth(line);
    int x = alignment_ == taRightJustify ? Width() - tw
            : alignment_ == taCenter     ? (Width() - tw) / 2
                                         : 0;
    c->TextOut(x, y, line);
    // Finds the line's place in the unbroken text, since blanks at a break may be missing from the
    // lines and a plain sum of their lengths would drift. Say "Open file" with Accel 5 is broken
    // into "Open" and "file": the first line covers 0 to 3, the search from 4 finds the second at
    // 5, and its first letter is underlined.
    size_t at = text.find(line, from);
    // When the line is not found as it stands, it is taken to start where the one before it ended,
    // so the following lines still have a place to search from.
    if (at == std::string::npos) at = from;
    if (accel != std::string::npos && accel >= at && accel < at + line.size()) {
      size_t k = accel - at;
      // Measures the text ahead of the marked character instead of counting characters, as their
      // widths differ in a proportional font.
      int ux = x + c->TextWidth(line.substr(0, k));
      int uw = c->TextWidth(line.substr(k, 1));
      c->Pen()->SetColor(c->Font()->Color());
      c->Pen()->SetStyle(psSolid);
      c->Pen()->SetWidth(1);
      c->MoveTo(ux, y + ascent + 1);
      c->LineTo(ux + uw, y + ascent + 1);
    }
    from = at + line.size();
    y += lineHeight;
  }
}

// ---------------------------------------------------------------------------
// TEdit

const TClassInfo& TCustomEdit::StaticClass() {
  // There is no factory here, so this class is not created by name; TEdit and TSpinEdit bring
  // their own. They inherit these message handlers, which is why the table of TEdit lists none.
  static const TClassInfo info{"TCustomEdit",
                               &TWinControl::StaticClass(),
                               nullptr,
                               {},
                               {},
                               {
                                   MessageHandler<&TCustomEdit::CMTextChanged>(CM_TEXTCHANGED),
                                   ColorFollows,
                                   MessageHandler<&TCustomEdit::CMEnter>(CM_ENTER),
                               }};
  return info;
}

const TClassInfo& TEdit::StaticClass() {
  using P = Props<TCustomEdit>;
  // Binds to the accessors of TCustomEdit, which holds the state; this table decides which of them
  // are published and with what defaults. A default must agree with what a new control starts
  // with: a value equal to it is normally left out of a stream, and reading then relies on the
  // constructor.
  static const TClassInfo info{
      "TEdit",
      &TCustomEdit::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TEdit(owner); },
      {
          P::Ord<&TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect>(
              "AutoSelect", types::Boolean, {.Default = true}),
          P::Ord<&TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle>(
              "BorderStyle", types::TBorderStyle, {.Default = bsSingle}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("Font"),
          P::Ord<&TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength>("MaxLength", types::Integer,
                                                                      {.Default = 0}),
          ControlProp("ParentColor", false),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          P::Ord<&TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar>(
              "PasswordChar", types::Char, {.Default = 0}),
          ControlProp("PopupMenu"),
          P::Ord<&TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly>("ReadOnly", types::Boolean,
                                                                    {.Default = false}),
          ControlProp("ShowHint"),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          P::Str<&TCustomEdit::Text, &TCustomEdit::SetText>("Text"),
          ControlProp("Visible"),
          P::Event<&TCustomEdit::OnChange>("OnChange", types::TNotifyEvent),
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

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetBounds(0, 0, 121, 25);
  SetColor(clWindow);
  // With ParentColor off the edit keeps its window colour when the parent's colour changes.
  SetParentColor(false);
  SetTabStop(true);
  FollowFontAndColor(this);
}

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
  // The option setters of the edit store first and refresh second, because UpdateEdit sends the
  // options as a set read from the fields. UpdateEdit is virtual, so in a TSpinEdit the same
  // setters also refresh its own read-only state.
  borderStyle_ = v;
  UpdateEdit();
}
void TCustomEdit::SetMaxLength(Integer v) {
  maxLength_ = v;
  UpdateEdit();
}
void TCustomEdit::SetPasswordChar(char v) {
  passwordChar_ = v;
  UpdateEdit();
}
void TCustomEdit::SetReadOnly(bool v) {
  readOnly_ = v;
  UpdateEdit();
}

void TCustomEdit::SelectAll() {
  widgetset::SelectAllEditText(this);
}

void TCustomEdit::Change() {
  if (OnChange) OnChange(this);
}

void TCustomEdit::ShowText(TWidget* W) {
  widgetset::ShowEditText(this, W, Text());
}

void TCustomEdit::CMTextChanged(TMessage&) {
  // The widget gets the text before OnChange runs, so a handler finds the two in step. Typed text
  // takes this way too, through SetCaption in the callback of CreateWidget, so typing and code
  // raise the same event.
  ShowText();
  Change();
}

void TCustomEdit::CMEnter(TMessage& Message) {
  // Selects ahead of the inherited handlers, so one of them that sets another selection has the
  // last word.
  if (autoSelect_) SelectAll();
  // Names the class this handler belongs to, so that the search goes on above it. With the
  // object's actual class, a TEdit would come back to this same handler.
  DispatchInherited(TCustomEdit::StaticClass(), Message);
}

void TCustomEdit::UpdateEdit(TWidget* W) {
  // The native side learns whether a password character is set, not which one it is.
  widgetset::SetEditOptions(this, W, borderStyle_ == bsSingle, maxLength_, passwordChar_ != 0,
                            readOnly_);
}

TWidget* TCustomEdit::CreateWidget() {
  TWidget* w =
      widgetset::CreateEdit(this, Text(), [this](const std::string& Typed) { SetCaption(Typed); });
  // Font, colour and options are not part of the CreateEdit call and have to be sent separately.
  // They name w, as the control gets to know its widget only when this function returns it.
  ApplyFontAndColor(this, w);
  UpdateEdit(w);
  return w;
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
          // An edit control publishes TabStop first, after the window's own.
          ControlProp("TabStop", true),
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
      {},
      {ColorFollows}};
  return info;
}

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), lines_(new TStringList) {
  SetBounds(0, 0, 185, 89);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  // Changes made directly to the Lines object reach the window this way; no setter of the memo is
  // involved.
  lines_->OnChange = [this](TObject*) { linesChanged(); };
  FollowFontAndColor(this);
}

TMemo::~TMemo() {
  // The window may still report edits while it goes.
  lines_->OnChange.Clear();
  // The window goes while lines_ still exists, as its callback writes to that list. Freeing the
  // list first would leave the callback with a dead pointer.
  DestroyHandle();
  FreeAndNil(lines_);
}

void TMemo::DefineProperties(TFiler* Filer) {
  TWinControl::DefineProperties(Filer);
  // The old form of the lines: one text, read only.
  Filer->DefineProperty(
      "Text", [this](TReader* r) { lines_->SetText(r->ReadString()); }, nullptr, false);
}

void TMemo::SetAlignment(TAlignment v) {
  alignment_ = v;
  updateWidget();
}
void TMemo::SetBorderStyle(TBorderStyle v) {
  borderStyle_ = v;
  updateWidget();
}
void TMemo::SetReadOnly(bool v) {
  readOnly_ = v;
  updateWidget();
}
void TMemo::SetScrollBars(TScrollStyle v) {
  scrollBars_ = v;
  updateWidget();
}
void TMemo::SetWordWrap(bool v) {
  wordWrap_ = v;
  updateWidget();
}

void TMemo::Change() {
  if (OnChange) OnChange(this);
}

// Runs on changes of lines_ from either side; fromWidget_ tells them apart. The flag is raised in
// both directions: here it silences the callback that ShowMemoLines may set off, and in that
// callback it silences this function. Without it a change would bounce between the list and the
// window, and OnChange would run more than once.
void TMemo::linesChanged() {
  // Lines taken from the window tell once, when all are in.
  if (fromWidget_) return;
  fromWidget_ = true;  // the window's own report of this change is not the user's
  widgetset::ShowMemoLines(this, lines_);
  fromWidget_ = false;
  Change();
}

void TMemo::updateWidget(TWidget* W) {
  widgetset::SetMemoOptions(this, W,
                            {alignment_, borderStyle_, Ctl3D(), readOnly_, wordWrap_, scrollBars_});
}

TWidget* TMemo::CreateWidget() {
  TWidget* w = widgetset::CreateMemo(this, lines_, [this](const std::string& Text) {
    // Raised while linesChanged fills the window: the text reported comes from lines_ already and
    // must not be written back.
    if (fromWidget_) return;
    fromWidget_ = true;
    lines_->SetText(Text);
    fromWidget_ = false;
    // After the flag is lowered, so a handler that changes Lines in turn has its change shown in
    // the window.
    Change();
  });
  ApplyFontAndColor(this, w);
  updateWidget(w);
  return w;
}

// ---------------------------------------------------------------------------
// Buttons

const TClassInfo& TButtonControl::StaticClass() {
  // Has neither a factory nor properties; it holds what push buttons, check boxes and radio
  // buttons share, which is passing a new caption or colour on to the native widget.
  static const TClassInfo info{
      "TButtonControl",
      &TWinControl::StaticClass(),
      nullptr,
      {},
      {},
      {MessageHandler<&TButtonControl::CMTextChanged>(CM_TEXTCHANGED), ColorFollows}};
  return info;
}

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
  // Removes csClickEvents, so the general mouse handling does not call Click on top of the call
  // these classes make themselves. The cast is needed because ~ works on an int and would give a
  // value wider than the style set.
  SetControlStyle(ControlStyle() & uint16_t(~csClickEvents));
  SetTabStop(true);
  FollowFontAndColor(this);
}

void TButtonControl::CMTextChanged(TMessage&) {
  widgetset::ShowButtonCaption(this, Caption());
}

namespace {
// The top-level control a control sits in.
TWinControl* topOf(TControl* c) {
  TWinControl* top = c->Parent();
  // A control without a parent is its own top if it has a window; for one without a window the
  // result is null.
  if (!top) return dynamic_cast<TWinControl*>(c);
  while (top->Parent()) top = top->Parent();
  return top;
}
}  // namespace

const TClassInfo& TButton::StaticClass() {
  using P = Props<TButton>;
  static const TClassInfo info{"TButton",
                               &TButtonControl::StaticClass(),
                               [](TComponent* owner) -> TComponent* { return new TButton(owner); },
                               {
                                   P::Ord<&TButton::Cancel, &TButton::SetCancel>(
                                       "Cancel", types::Boolean, {.Default = false}),
                                   ControlProp("Caption"),
                                   P::Ord<&TButton::Default, &TButton::SetDefault>(
                                       "Default", types::Boolean, {.Default = false}),
                                   ControlProp("DragCursor"),
                                   ControlProp("DragMode"),
                                   ControlProp("Enabled"),
                                   ControlProp("Font"),
                                   P::Ord<&TButton::ModalResult, &TButton::SetModalResult>(
                                       "ModalResult", types::TModalResult, {.Default = mrNone}),
                                   ControlProp("ParentFont"),
                                   ControlProp("ParentShowHint"),
                                   ControlProp("PopupMenu"),
                                   ControlProp("ShowHint"),
                                   ControlProp("TabOrder"),
                                   ControlProp("TabStop", true),
                                   ControlProp("Visible"),
                                   ControlProp("OnClick"),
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
                               {MessageHandler<&TButton::CMDialogKey>(CM_DIALOGKEY)}};
  return info;
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 89, 33);
}

void TButton::SetDefault(bool v) {
  default_ = v;
  widgetset::SetPushButtonDefault(this, v);
}

void TButton::Click() {
  // The result is set before the inherited Click runs OnClick, so a handler can still change it,
  // for instance back to mrNone to keep a dialog open. A button whose own ModalResult is mrNone
  // writes that as well. A button without a parent finds itself as top and sets nothing.
  if (SetParentFormModalResult)
    if (TWinControl* top = topOf(this); top && top != this)
      SetParentFormModalResult(top, modalResult_);
  TWinControl::Click();
}

void TButton::CMDialogKey(TMessage& Message) {
  // Enter works the Default button and Escape the Cancel button; one that is both answers either
  // key. A disabled or hidden button leaves the key to the inherited handlers.
  if (((Message.WParam == VK_RETURN && default_) || (Message.WParam == VK_ESCAPE && cancel_)) &&
      Enabled() && Visible()) {
    Click();
    // Tells the sender that the key has been used.
    Message.Result = 1;
    return;
  }
  DispatchInherited(TButton::StaticClass(), Message);
}

TWidget* TButton::CreateWidget() {
  // A press of the native button runs the same Click as the keys in CMDialogKey, so both set the
  // form's result in the same way.
  TWidget* w = widgetset::CreatePushButton(this, Caption(), default_, [this] { Click(); });
  ApplyFontAndColor(this, w);
  return w;
}

// ---------------------------------------------------------------------------
// TCheckBox

const TClassInfo& TCheckBox::StaticClass() {
  using P = Props<TCheckBox>;
  static const TClassInfo info{
      "TCheckBox",
      &TButtonControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TCheckBox(owner); },
      {
          P::Ord<&TCheckBox::Alignment, &TCheckBox::SetAlignment>("Alignment", types::TLeftRight,
                                                                  {.Default = taRightJustify}),
          P::Ord<&TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed>("AllowGrayed", types::Boolean,
                                                                      {.Default = false}),
          ControlProp("Caption"),
          // State carries it.
          P::Ord<&TCheckBox::Checked, &TCheckBox::SetChecked>("Checked", types::Boolean,
                                                              {.StoredNever = true}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("Font"),
          ControlProp("ParentColor"),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          P::Ord<&TCheckBox::State, &TCheckBox::SetState>("State", types::TCheckBoxState,
                                                          {.Default = cbUnchecked}),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          ControlProp("Visible"),
          ControlProp("OnClick"),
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

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 97, 17);
}

void TCheckBox::SetAlignment(TAlignment v) {
  alignment_ = v;
  widgetset::SetCaptionSide(this, v);
}

void TCheckBox::SetState(TCheckBoxState v) {
  if (state_ == v) return;
  // Stored before the widget is told: if the widget reports the new state back, the test above
  // finds it unchanged and the round ends there without a second Click.
  state_ = v;
  widgetset::ShowCheckBoxState(this, v, allowGrayed_);
  // A change of state by code raises Click just as one by the user does.
  Click();
}

// With AllowGrayed the order is unchecked, checked, grayed and back to unchecked; without it
// checked goes straight to unchecked. A box that code has set to grayed leaves that state for
// unchecked in either case.
void TCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(cbChecked);
      break;
    case cbChecked:
      SetState(allowGrayed_ ? cbGrayed : cbUnchecked);
      break;
    default:
      SetState(cbUnchecked);
  }
}

TWidget* TCheckBox::CreateWidget() {
  TWidget* w = widgetset::CreateCheckBox(this, Caption(), state_, allowGrayed_, alignment_);
  ApplyFontAndColor(this, w);
  return w;
}

// ---------------------------------------------------------------------------
// TRadioButton

const TClassInfo& TRadioButton::StaticClass() {
  using P = Props<TRadioButton>;
  static const TClassInfo info{
      "TRadioButton",
      &TButtonControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TRadioButton(owner); },
      {
          P::Ord<&TRadioButton::Alignment, &TRadioButton::SetAlignment>(
              "Alignment", types::TLeftRight, {.Default = taRightJustify}),
          ControlProp("Caption"),
          P::Ord<&TRadioButton::Checked, &TRadioButton::SetChecked>("Checked", types::Boolean,
                                                                    {.Default = false}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          ControlProp("Font"),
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

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 113, 17);
  // Overrides the tab stop set by TButtonControl. SetChecked moves the stop along with the check,
  // so Tab reaches a group at its checked button and not at each one in turn.
  SetTabStop(false);
}

void TRadioButton::SetAlignment(TAlignment v) {
  alignment_ = v;
  widgetset::SetCaptionSide(this, v);
}

void TRadioButton::SetChecked(bool v) {
  if (checked_ == v) return;
  // Stored before the widget and the siblings are touched, so a call that comes back here with the
  // same value returns at the test above.
  checked_ = v;
  SetTabStop(v);
  widgetset::ShowRadioButtonChecked(this, v);
  // Unchecking ends here, without touching siblings or raising Click. This also ends the
  // recursion, as the loop below calls SetChecked(false). If A is checked and B becomes checked, A
  // goes off silently and B clicks once.
  if (!v) return;
  // Only one radio button of a parent is checked.
  if (TWinControl* p = Parent())
    for (int i = 0; i < p->ControlCount(); ++i)
      if (auto* r = dynamic_cast<TRadioButton*>(p->Controls(i)); r && r != this)
        r->SetChecked(false);
  // Comes last, so OnClick finds the rest of the group already unchecked. A button that has no
  // parent yet has no siblings to clear and clicks all the same.
  Click();
}

TWidget* TRadioButton::CreateWidget() {
  TWidget* w = widgetset::CreateRadioButton(this, Caption(), checked_, alignment_);
  ApplyFontAndColor(this, w);
  return w;
}

// ---------------------------------------------------------------------------
// TGroupBox

const TClassInfo& TGroupBox::StaticClass() {
  static const TClassInfo info{
      "TGroupBox",
      &TWinControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TGroupBox(owner); },
      {
          ControlProp("Align"),       ControlProp("Caption"),     ControlProp("Color"),
          ControlProp("Ctl3D"),       ControlProp("DragCursor"),  ControlProp("DragMode"),
          ControlProp("Enabled"),     ControlProp("Font"),        ControlProp("ParentColor"),
          ControlProp("ParentCtl3D"), ControlProp("ParentFont"),  ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),   ControlProp("ShowHint"),    ControlProp("TabOrder"),
          ControlProp("TabStop"),     ControlProp("Visible"),     ControlProp("OnClick"),
          ControlProp("OnDblClick"),  ControlProp("OnDragDrop"),  ControlProp("OnDragOver"),
          ControlProp("OnEndDrag"),   ControlProp("OnEnter"),     ControlProp("OnExit"),
          ControlProp("OnMouseDown"), ControlProp("OnMouseMove"), ControlProp("OnMouseUp"),
      },
      {},
      {MessageHandler<&TGroupBox::CMTextChanged>(CM_TEXTCHANGED)}};
  return info;
}

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner), canvas_(new TCanvas) {
  SetBounds(0, 0, 185, 105);
  TNotifyEvent before = Font()->OnChange;
  Font()->OnChange = [this, before](TObject* Sender) {
    if (before) before(Sender);
    // The caption is drawn in this font and the frame's top edge depends on its height, so the box
    // has to be painted again.
    Invalidate();
  };
}

TGroupBox::~TGroupBox() {
  FreeAndNil(canvas_);
}

void TGroupBox::PaintWindow() {
  // The canvas is tied to the window being painted from here until UnbindCanvas at the end, so an
  // early return added in between would leave it bound.
  widgetset::BindPaintCanvas(canvas_);
  TCanvas* c = canvas_;
  c->Font()->Assign(Font());
  const int h = c->TextHeight("0");
  // The frame starts about half a text height down, so its top edge runs through the middle of the
  // caption. A text height of 16 gives a top of 7.
  TRect r = Rect(0, h / 2 - 1, Width(), Height());
  c->Brush()->SetStyle(bsSolid);
  if (Ctl3D()) {
    // Two frames one pixel apart give the etched look. For a box of 185 by 105 with text height
    // 16, the light frame is (1, 8, 185, 105) and the dark one, drawn over it, is (0, 7, 184,
    // 104).
    ++r.Left;
    ++r.Top;
    c->Brush()->SetColor(clBtnHighlight);
    c->FrameRect(r);
    r = Rect(r.Left - 1, r.Top - 1, r.Right - 1, r.Bottom - 1);
    c->Brush()->SetColor(clBtnShadow);
  } else {
    c->Brush()->SetColor(clWindowFrame);
  }
  c->FrameRect(r);
  if (!Caption().empty()) {
    std::string text;
    for (size_t i = 0; i < Caption().size(); ++i) {
      // Follows the ampersand rule of TLabel::shownText but does not note the accelerator: "&View"
      // gives "View" and "A && B" gives "A & B".
      if (Caption()[i] == '&' && i + 1 < Caption().size()) ++i;
      text += Caption()[i];
    }
    // Drawn after the frame and with the solid brush in the box's own colour, so the background of
    // the text covers the piece of the frame behind it.
    c->Brush()->SetColor(Color());
    c->TextOut(8, 0, text);
  }
  widgetset::UnbindCanvas(canvas_);
}

void TGroupBox::CMTextChanged(TMessage&) {
  Invalidate();
}

// ---------------------------------------------------------------------------
// TListBox

const TClassInfo& TListBox::StaticClass() {
  using P = Props<TListBox>;
  static const TClassInfo info{
      "TListBox",
      &TWinControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TListBox(owner); },
      {
          ControlProp("Align"),
          P::Ord<&TListBox::BorderStyle, &TListBox::SetBorderStyle>(
              "BorderStyle", types::TBorderStyle, {.Default = bsSingle}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragCursor"),
          ControlProp("DragMode"),
          ControlProp("Enabled"),
          P::Ord<&TListBox::ExtendedSelect, &TListBox::SetExtendedSelect>(
              "ExtendedSelect", types::Boolean, {.Default = true}),
          ControlProp("Font"),
          P::Obj<&TListBox::Items, &TListBox::SetItems>("Items", types::TStrings),
          P::Ord<&TListBox::MultiSelect, &TListBox::SetMultiSelect>("MultiSelect", types::Boolean,
                                                                    {.Default = false}),
          ControlProp("ParentColor", false),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          P::Ord<&TListBox::Sorted, &TListBox::SetSorted>("Sorted", types::Boolean,
                                                          {.Default = false}),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          ControlProp("Visible"),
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
      {ColorFollows}};
  return info;
}

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner), items_(new TStringList) {
  SetBounds(0, 0, 121, 97);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  // The callback of the native list calls Click itself, so the general mouse handling must not do
  // so as well.
  SetControlStyle(ControlStyle() & uint16_t(~csClickEvents));
  items_->OnChange = [this](TObject*) { itemsChanged(); };
  FollowFontAndColor(this);
}

TListBox::~TListBox() {
  // Cleared first, so the going window cannot set off itemsChanged through the list. The window
  // goes next, while items_ is still there, and the list last.
  items_->OnChange.Clear();
  DestroyHandle();
  FreeAndNil(items_);
}

void TListBox::itemsChanged() {
  // Keeps one flag per item, which the indexing here and in Selected relies on. The flags go by
  // position: when 3 items become 5, the first 3 flags stay and 2 false ones follow.
  selected_.resize(size_t(items_->Count()), false);
  // An index beyond the new end, such as 4 when 4 items are left, becomes -1, which stands for no
  // item. This has to come before the index is used on the resized flags.
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  if (itemIndex_ >= 0) selected_[size_t(itemIndex_)] = true;
  updateWidget();
}

void TListBox::SetItemIndex(Integer v) {
  // An index out of range means no item here and is no error, whereas Selected and SetSelected
  // throw for it.
  if (v < 0 || v >= items_->Count()) v = -1;
  itemIndex_ = v;
  // With single selection the earlier flag has to go, so at most one is set. With MultiSelect the
  // other selected items stay selected while the index moves.
  if (!multiSelect_) selected_.assign(size_t(items_->Count()), false);
  if (v >= 0) selected_[size_t(v)] = true;
  updateWidget();
}

void TListBox::SetMultiSelect(bool v) {
  multiSelect_ = v;
  updateWidget();
}

void TListBox::SetExtendedSelect(bool v) {
  extendedSelect_ = v;
  updateWidget();
}

bool TListBox::Selected(int Index) const {
  if (Index < 0 || Index >= items_->Count()) throw EListError(consts::SListIndexError);
  return selected_[size_t(Index)];
}

void TListBox::SetSelected(int Index, bool v) {
  if (Index < 0 || Index >= items_->Count()) throw EListError(consts::SListIndexError);
  if (!multiSelect_) {
    // Single selection goes through the index, which keeps flag and index in step. Passing false
    // leaves nothing selected, whichever item Index names.
    SetItemIndex(v ? Integer(Index) : Integer(-1));
    return;
  }
  // With MultiSelect the flag changes alone, and the item index stays where it is.
  selected_[size_t(Index)] = v;
  updateWidget();
}

Integer TListBox::SelCount() const {
  // In single selection there is no count to give, and -1 tells this apart from a multiple
  // selection with 0 items selected.
  if (!multiSelect_) return -1;
  return Integer(std::count(selected_.begin(), selected_.end(), true));
}

void TListBox::updateWidget(TWidget* W) {
  // Items, flags, index and modes go out together, so the callers need not say which of them
  // changed.
  widgetset::ShowListBox(this, W, items_, {selected_, itemIndex_, multiSelect_, extendedSelect_});
}

TWidget* TListBox::CreateWidget() {
  TWidget* w =
      widgetset::CreateListBox(this, [this](const std::vector<bool>& Selected, Integer ItemIndex) {
        // Takes the user's selection into the model, up to the shorter of the two lists in case
        // their lengths differ, so the model keeps its one flag per item. Nothing is sent back, as
        // the window already shows this selection.
        for (size_t i = 0; i < Selected.size() && i < selected_.size(); ++i)
          selected_[i] = Selected[i];
        itemIndex_ = ItemIndex;
        Click();
      });
  ApplyFontAndColor(this, w);
  updateWidget(w);
  return w;
}

// ---------------------------------------------------------------------------
// TComboBox

namespace {

bool ownerDrawn(TComboBoxStyle s) {
  return s == csOwnerDrawFixed || s == csOwnerDrawVariable;
}
bool itemHeightStored(const TObject* o) {
  // Has ItemHeight stored for the owner-drawn styles alone. The cast is unchecked, so the function
  // fits only the property table of TComboBox or a descendant.
  return ownerDrawn(static_cast<const TComboBox*>(o)->Style());
}
bool editable(TComboBoxStyle s) {
  // The remaining styles show nothing but their items, so SetText and itemsChanged tie the text to
  // an item for them.
  return s == csDropDown || s == csSimple;
}

}  // namespace

const TClassInfo& TComboBox::StaticClass() {
  using P = Props<TComboBox>;
  // Style and Items stand ahead of Text, whose setter depends on both: for a style without free
  // text it looks the value up among the items and shows an empty text when it is not there.
  static const TClassInfo info{
      "TComboBox",
      &TWinControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TComboBox(owner); },
      {
          P::Ord<&TComboBox::Style, &TComboBox::SetStyle>("Style", types::TComboBoxStyle,
                                                          {.Default = csDropDown}),
          ControlProp("Color"),
          ControlProp("Ctl3D"),
          ControlProp("DragMode"),
          ControlProp("DragCursor"),
          P::Ord<&TComboBox::DropDownCount, &TComboBox::SetDropDownCount>(
              "DropDownCount", types::Integer, {.Default = 8}),
          ControlProp("Enabled"),
          ControlProp("Font"),
          P::Ord<&TComboBox::ItemHeight, &TComboBox::SetItemHeight>("ItemHeight", types::Integer,
                                                                    {.Stored = itemHeightStored}),
          P::Obj<&TComboBox::Items, &TComboBox::SetItems>("Items", types::TStrings),
          P::Ord<&TComboBox::MaxLength, &TComboBox::SetMaxLength>("MaxLength", types::Integer,
                                                                  {.Default = 0}),
          ControlProp("ParentColor", false),
          ControlProp("ParentCtl3D"),
          ControlProp("ParentFont"),
          ControlProp("ParentShowHint"),
          ControlProp("PopupMenu"),
          ControlProp("ShowHint"),
          P::Ord<&TComboBox::Sorted, &TComboBox::SetSorted>("Sorted", types::Boolean,
                                                            {.Default = false}),
          ControlProp("TabOrder"),
          ControlProp("TabStop", true),
          P::Str<&TComboBox::Text, &TComboBox::SetText>("Text"),
          ControlProp("Visible"),
          P::Event<&TComboBox::OnChange>("OnChange", types::TNotifyEvent),
          ControlProp("OnClick"),
          ControlProp("OnDblClick"),
          ControlProp("OnDragDrop"),
          ControlProp("OnDragOver"),
          P::Event<&TComboBox::OnDrawItem>("OnDrawItem", types::TDrawItemEvent),
          P::Event<&TComboBox::OnDropDown>("OnDropDown", types::TNotifyEvent),
          ControlProp("OnEndDrag"),
          ControlProp("OnEnter"),
          ControlProp("OnExit"),
          ControlProp("OnKeyDown"),
          ControlProp("OnKeyPress"),
          ControlProp("OnKeyUp"),
          P::Event<&TComboBox::OnMeasureItem>("OnMeasureItem", types::TMeasureItemEvent),
      },
      {},
      {MessageHandler<&TComboBox::CMTextChanged>(CM_TEXTCHANGED), ColorFollows}};
  return info;
}

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), items_(new TStringList), canvas_(new TCanvas) {
  SetBounds(0, 0, 145, 24);
  SetColor(clWindow);
  SetParentColor(false);
  SetTabStop(true);
  SetControlStyle(ControlStyle() & uint16_t(~csClickEvents));
  items_->OnChange = [this](TObject*) { itemsChanged(); };
  FollowFontAndColor(this);
}

TComboBox::~TComboBox() {
  items_->OnChange.Clear();
  // The window goes before the item list and the canvas, which the painting functions use.
  DestroyHandle();
  FreeAndNil(items_);
  FreeAndNil(canvas_);
}

void TComboBox::SetStyle(TComboBoxStyle v) {
  if (style_ == v) return;
  style_ = v;
  // Whether the widget can be typed in and whether it is owner-drawn are settled when
  // CreateComboBox makes it, so a new style needs a new widget. Before there is one, storing the
  // style is enough, as CreateWidget reads it.
  if (Widget()) {
    DestroyHandle();
    UpdateShowing();
  }
}

void TComboBox::SetDropDownCount(Integer v) {
  dropDownCount_ = v;
  updateWidget();
}

void TComboBox::SetMaxLength(Integer v) {
  maxLength_ = v;
  updateWidget();
}

void TComboBox::SetItemHeight(Integer v) {
  // Zero and negative heights are ignored, and the height set before stays.
  if (v > 0) itemHeight_ = v;
  updateWidget();
}

void TComboBox::itemsChanged() {
  // The items as the list holds them: the selection goes when its item goes;
  // free text stays, a list without it shows only its selected item.
  if (itemIndex_ >= items_->Count()) itemIndex_ = -1;
  if (!editable(style_)) SetCaption(itemIndex_ >= 0 ? items_->Get(itemIndex_) : std::string());
  updateWidget();
}

void TComboBox::SetItemIndex(Integer v) {
  if (v < 0 || v >= items_->Count()) {
    itemIndex_ = -1;
    SetCaption("");
  } else {
    // Stored before SetCaption, because the change of text refreshes the widget through
    // CMTextChanged, and that refresh sends the index as well. The other order would send the new
    // text with the old index.
    itemIndex_ = v;
    SetCaption(items_->Get(v));
  }
  // Needed beside the refresh through the text: between two items of the same name the index
  // changes while the text does not.
  updateWidget();
}

void TComboBox::SetText(const std::string& v) {
  if (!editable(style_)) {
    // A list without free text shows only its items.
    int i = items_->IndexOf(v);
    // An unknown text gives -1, which means no selection and an empty text: with the items "Red"
    // and "Blue", setting "Green" leaves index -1 and nothing shown.
    itemIndex_ = Integer(i);
    SetCaption(i >= 0 ? items_->Get(i) : std::string());
    updateWidget();
    return;
  }
  SetCaption(v);
}

void TComboBox::CMTextChanged(TMessage&) {
  updateWidget();
}

bool TComboBox::DroppedDown() const {
  // Asked of the widget on each call, since the user can open and close the list without the
  // control keeping a record of it.
  return widgetset::ComboDroppedDown(this);
}

void TComboBox::SetDroppedDown(bool v) {
  widgetset::SetComboDroppedDown(this, v);
}

void TComboBox::Change() {
  if (OnChange) OnChange(this);
}

void TComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TComboBox::ItemChosen(Integer Index) {
  // A report that names no item is ignored, and the present choice stays.
  if (Index < 0 || Index >= items_->Count()) return;
  itemIndex_ = Index;
  SetCaption(items_->Get(Index));
  // Index and text are already set when the events run, Click before Change. SetItemIndex makes
  // the same choice from code but raises neither.
  Click();
  Change();
}

void TComboBox::TextEdited(const std::string& Text) {
  SetCaption(Text);
  // Has to be raised here, because CMTextChanged of a combo box only refreshes the widget. Unlike
  // in an edit, text set by code therefore raises no OnChange.
  Change();
}

void TComboBox::DrawItem(Integer Index, TRect R, TOwnerDrawState State) {
  // A handler takes over the drawing of the item completely, including its background. PaintItem
  // has already put the fitting font and brush on the canvas for it.
  if (OnDrawItem) {
    OnDrawItem(this, Index, R, State);
    return;
  }
  // Fills with the brush PaintItem chose, so a selected item gets the highlight colour; the text
  // starts 2 pixels in from the edge.
  canvas_->FillRect(R);
  canvas_->TextOut(R.Left + 2, R.Top, items_->Get(Index));
}

void TComboBox::MeasureItem(Integer Index, Integer& Height) {
  // Height comes in holding the general item height and keeps it unless the handler writes
  // another.
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

Integer TComboBox::ItemHeightOf(Integer Index) {
  Integer h = itemHeight_;
  // The variable style alone asks for heights item by item. With ItemHeight 16 and a handler that
  // sets 30 for item 2, ItemHeightOf(2) gives 30, while ItemHeightOf(-1) still gives 16.
  if (style_ == csOwnerDrawVariable && Index >= 0 && Index < items_->Count()) MeasureItem(Index, h);
  return h;
}

void TComboBox::PaintItem(Integer Index, const TRect& R, TOwnerDrawState State) {
  // Font and brush are set afresh for the item, since an earlier selected item or an OnDrawItem
  // handler may have left other colours on the shared canvas.
  canvas_->Font()->Assign(Font());
  canvas_->Brush()->SetStyle(bsSolid);
  canvas_->Brush()->SetColor(Color());
  // An index outside the list, such as -1 when nothing is chosen, is painted as plain background,
  // without highlight and without a call to OnDrawItem.
  bool item = Index >= 0 && Index < items_->Count();
  if (item && (State & OwnerDrawBit(odSelected))) {
    canvas_->Brush()->SetColor(clHighlight);
    canvas_->Font()->SetColor(clHighlightText);
  }
  if (item)
    DrawItem(Index, R, State);
  else
    canvas_->FillRect(R);
  // Drawn last, because the fill of the item would cover it.
  if (State & OwnerDrawBit(odFocused)) canvas_->DrawFocusRect(R);
}

void TComboBox::updateWidget(TWidget* W) {
  widgetset::ShowComboBox(this, W, items_, {itemIndex_, Text(), dropDownCount_, maxLength_});
}

TWidget* TComboBox::CreateWidget() {
  TWidget* w = widgetset::CreateComboBox(this, editable(style_), ownerDrawn(style_));
  ApplyFontAndColor(this, w);
  // Items, index, text and limits are not part of the creation call, so a widget made again after
  // a change of style gets them back here.
  updateWidget(w);
  return w;
}
