/*
 * Holds the tree of controls, mirrors it into native widgets and routes messages through it. Input
 * enters at DeliverMouseInput and DeliverKeyInput, which choose a windowed control; its WndProc
 * passes mouse messages on to a window-less child where one is hit, and Dispatch then finds the
 * handler method, which calls the overridable event methods. Window-less controls are painted and
 * shown through their parent's window. Capture, focus and the last mouse position are shared
 * file-level state held as handles, so DestroyHandle must clear them when a window goes. Colour,
 * font, hint and 3D settings flow down the tree through ParentPropsChanged.
 */
#include "platform/forms/Controls.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <unordered_map>

#include "platform/classes/Streaming.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Spin.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/WidgetSetApi.h"
#include "platform/rtl/Finally.h"

namespace {
// The signature of an event type's parameter list.
template <class... A>
const void* eventSignature(const TEvent<A...>*) {
  // The pointer parameter exists so that the compiler can deduce the argument types; it is never
  // read, which is why the macro below can pass null.
  return SignatureOf<A...>();
}
}  // namespace

namespace types {
const TTypeInfo TAlign{"TAlign",
                       TTypeKind::Enumeration,
                       {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};
const TTypeInfo TAlignment{
    "TAlignment", TTypeKind::Enumeration, {"taLeftJustify", "taRightJustify", "taCenter"}};
const TTypeInfo TDragMode{"TDragMode", TTypeKind::Enumeration, {"dmManual", "dmAutomatic"}};
const TTypeInfo TBorderStyle{"TBorderStyle", TTypeKind::Enumeration, {"bsNone", "bsSingle"}};

// Defines a description named like the event type it describes. Inside this namespace the plain
// name means the description, so ::T is needed to reach the event type itself.
#define VARTO_EVENT_TYPE(T)                                                              \
  const TTypeInfo T {                                                                    \
#T, TTypeKind::Method,                                                               \
        {}, nullptr, nullptr, nullptr, eventSignature(static_cast <const ::T*>(nullptr)) \
  }
VARTO_EVENT_TYPE(TMouseEvent);
VARTO_EVENT_TYPE(TMouseMoveEvent);
VARTO_EVENT_TYPE(TDragDropEvent);
VARTO_EVENT_TYPE(TDragOverEvent);
VARTO_EVENT_TYPE(TEndDragEvent);
VARTO_EVENT_TYPE(TKeyEvent);
VARTO_EVENT_TYPE(TKeyPressEvent);
#undef VARTO_EVENT_TYPE

const TTypeInfo TWinControl{"TWinControl", TTypeKind::Class, {},
                            nullptr,       nullptr,          &::TWinControl::StaticClass};
}  // namespace types

namespace {
// Typed as a plain component because SetPopupMenu takes any TComponent.
const TTypeInfo kComponentLink{"TComponent", TTypeKind::Class, {},
                               nullptr,      nullptr,          &TComponent::StaticClass};

// The four rules here share one idea: a value taken from the parent is not stored, since it is
// taken again once the control has its parent.
bool colorStored(const TObject* o) {
  return !static_cast<const TControl*>(o)->ParentColor();
}
bool fontStored(const TObject* o) {
  return !static_cast<const TControl*>(o)->ParentFont();
}
bool showHintStored(const TObject* o) {
  return !static_cast<const TControl*>(o)->ParentShowHint();
}
bool ctl3DStored(const TObject* o) {
  return !static_cast<const TWinControl*>(o)->ParentCtl3D();
}

// The properties that TControl and TWinControl declare without publishing.
const std::vector<TPropInfo>& hiddenProps() {
  using P = Props<TControl>;
  using W = Props<TWinControl>;
  // Built once, on first use. A class publishes an entry by asking ControlProp for its name, so
  // defaults and storing rules are written in one place.
  static const std::vector<TPropInfo> props{
      P::Ord<&TControl::Align, &TControl::SetAlign>("Align", types::TAlign, {.Default = alNone}),
      P::Str<&TControl::Caption, &TControl::SetCaption>("Caption"),
      P::Ord<&TControl::Color, &TControl::SetColor>("Color", types::TColor,
                                                    {.Default = clWindow, .Stored = colorStored}),
      P::Ord<&TControl::DragCursor, &TControl::SetDragCursor>("DragCursor", types::TCursor,
                                                              {.Default = crDrag}),
      P::Ord<&TControl::DragMode, &TControl::SetDragMode>("DragMode", types::TDragMode,
                                                          {.Default = dmManual}),
      P::Ord<&TControl::Enabled, &TControl::SetEnabled>("Enabled", types::Boolean,
                                                        {.Default = true}),
      P::Obj<&TControl::Font, &TControl::SetFont>("Font", types::TFont, {.Stored = fontStored}),
      P::Ord<&TControl::ParentColor, &TControl::SetParentColor>("ParentColor", types::Boolean,
                                                                {.Default = true}),
      P::Ord<&TControl::ParentFont, &TControl::SetParentFont>("ParentFont", types::Boolean,
                                                              {.Default = true}),
      P::Ord<&TControl::ParentShowHint, &TControl::SetParentShowHint>(
          "ParentShowHint", types::Boolean, {.Default = true}),
      P::Obj<&TControl::PopupMenu, &TControl::SetPopupMenu>("PopupMenu", kComponentLink),
      P::Ord<&TControl::ShowHint, &TControl::SetShowHint>(
          "ShowHint", types::Boolean, {.Default = false, .Stored = showHintStored}),
      P::Ord<&TControl::Visible, &TControl::SetVisible>("Visible", types::Boolean,
                                                        {.Default = true}),
      P::Event<&TControl::OnClick>("OnClick", types::TNotifyEvent),
      P::Event<&TControl::OnDblClick>("OnDblClick", types::TNotifyEvent),
      P::Event<&TControl::OnDragDrop>("OnDragDrop", types::TDragDropEvent),
      P::Event<&TControl::OnDragOver>("OnDragOver", types::TDragOverEvent),
      P::Event<&TControl::OnEndDrag>("OnEndDrag", types::TEndDragEvent),
      P::Event<&TControl::OnMouseDown>("OnMouseDown", types::TMouseEvent),
      P::Event<&TControl::OnMouseMove>("OnMouseMove", types::TMouseMoveEvent),
      P::Event<&TControl::OnMouseUp>("OnMouseUp", types::TMouseEvent),

      W::Ord<&TWinControl::Ctl3D, &TWinControl::SetCtl3D>("Ctl3D", types::Boolean,
                                                          {.Default = true, .Stored = ctl3DStored}),
      W::Ord<&TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D>("ParentCtl3D", types::Boolean,
                                                                      {.Default = true}),
      W::Ord<&TWinControl::TabOrder, &TWinControl::SetTabOrder>("TabOrder", types::Integer,
                                                                {.Default = -1}),
      W::Ord<&TWinControl::TabStop, &TWinControl::SetTabStop>("TabStop", types::Boolean,
                                                              {.Default = false}),
      W::Event<&TWinControl::OnEnter>("OnEnter", types::TNotifyEvent),
      W::Event<&TWinControl::OnExit>("OnExit", types::TNotifyEvent),
      W::Event<&TWinControl::OnKeyDown>("OnKeyDown", types::TKeyEvent),
      W::Event<&TWinControl::OnKeyPress>("OnKeyPress", types::TKeyPressEvent),
      W::Event<&TWinControl::OnKeyUp>("OnKeyUp", types::TKeyEvent),
  };
  return props;
}
}  // namespace

// Names are matched exactly. One that is not in the table throws as soon as the StaticClass that
// asks for it builds its list.
TPropInfo ControlProp(std::string_view Name) {
  for (const TPropInfo& p : hiddenProps())
    if (p.Name == Name) return p;
  throw EListError(consts::SListIndexError);
}

// Changes a copy, so a class can have its own default, such as TabStop true for TBitBtn, while the
// shared entry keeps false.
TPropInfo ControlProp(std::string_view Name, int32_t Default) {
  TPropInfo p = ControlProp(Name);
  p.HasDefault = true;
  p.Default = Default;
  return p;
}

// ---------------------------------------------------------------------------
// TControl

const TClassInfo& TControl::StaticClass() {
  using P = Props<TControl>;
  // The last list ties message numbers to methods. Derived classes add their own, and Dispatch in
  // WndProc picks the method.
  static const TClassInfo info{
      "TControl",
      &TComponent::StaticClass(),
      nullptr,
      {
          P::Ord<&TControl::Left, &TControl::SetLeft>("Left", types::Integer),
          P::Ord<&TControl::Top, &TControl::SetTop>("Top", types::Integer),
          P::Ord<&TControl::Width, &TControl::SetWidth>("Width", types::Integer),
          P::Ord<&TControl::Height, &TControl::SetHeight>("Height", types::Integer),
          P::Ord<&TControl::Cursor, &TControl::SetCursor>("Cursor", types::TCursor,
                                                          {.Default = crDefault}),
          P::Str<&TControl::Hint, &TControl::SetHint>("Hint"),
      },
      {},
      {
          MessageHandler<&TControl::WMLButtonDown>(WM_LBUTTONDOWN),
          MessageHandler<&TControl::WMLButtonUp>(WM_LBUTTONUP),
          MessageHandler<&TControl::WMLButtonDblClk>(WM_LBUTTONDBLCLK),
          MessageHandler<&TControl::WMRButtonDown>(WM_RBUTTONDOWN),
          MessageHandler<&TControl::WMRButtonUp>(WM_RBUTTONUP),
          MessageHandler<&TControl::WMMButtonDown>(WM_MBUTTONDOWN),
          MessageHandler<&TControl::WMMButtonUp>(WM_MBUTTONUP),
          MessageHandler<&TControl::WMMouseMove>(WM_MOUSEMOVE),
      }};
  return info;
}

// The font reports its own changes, so editing it in place ends ParentFont just as assigning a new
// one does.
TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(new TFont) {
  font_->OnChange = [this](TObject*) { fontChanged(); };
}

TControl::~TControl() {
  // Normally done by BeforeDestruction; kept for a control deleted directly.
  releaseCapture();
  // After BeforeDestruction this does nothing, because removeChild has already cleared parent_.
  if (parent_) parent_->removeChild(this);
  FreeAndNil(font_);
}

// Capture must be let go before the control leaves its parent: GetCaptureControl recognises a
// window-less holder by its parent, so afterwards the parent's window would keep the capture.
void TControl::BeforeDestruction() {
  releaseCapture();
  if (parent_) parent_->removeChild(this);
  TComponent::BeforeDestruction();
}

void TControl::SetParent(TWinControl* AParent) {
  if (parent_ == AParent) return;
  // A control inside itself would never be freed nor painted.
  for (TControl* p = AParent; p; p = p->parent_)
    if (p == this) throw EInvalidOperation(consts::SControlParentSetToSelf);
  // Called before the move for the place the control leaves, and again at the end for the place it
  // takes. Both work through whichever parent_ is set at the time.
  Invalidate();
  if (parent_) parent_->removeChild(this);
  if (AParent) AParent->addChild(this);
  if (auto* w = dynamic_cast<TWinControl*>(this)) {
    // The window follows the control to its new parent, or goes.
    if (w->widget_ && AParent && AParent->widget_)
      widgetset::SetParentWidget(w->widget_, AParent->widget_);
    else
      w->destroyWidget();
    // Makes a window if the control now shows and has none, does the same for its children, and
    // takes the focus away if it no longer shows.
    w->UpdateShowing();
  }
  Invalidate();
}

// Equal bounds return early, which saves repainting and realigning. The aligning_ test near the
// end breaks the circle in which AlignControls sets a child's bounds and the child asks for
// alignment again.
void TControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  if (left_ == ALeft && top_ == ATop && width_ == AWidth && height_ == AHeight) return;
  Invalidate();  // where it was
  left_ = ALeft;
  top_ = ATop;
  width_ = AWidth;
  height_ = AHeight;
  Invalidate();  // where it is now
  // An aligned control keeps its place along its parent's edge.
  if (align_ != alNone && parent_ && !parent_->aligning_) parent_->AlignControls();
}

void TControl::SetAlign(TAlign v) {
  if (align_ == v) return;
  align_ = v;
  // Needed for alNone too, as the siblings then take up the room this control gave back.
  if (parent_) parent_->AlignControls();
}

void TControl::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  // TWinControl::WndProc answers this by copying the caption to the native window, so caption_ has
  // to be set first.
  Perform(CM_TEXTCHANGED, 0, 0);
  Invalidate();
}

void TControl::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  // Sent after the field changes, because the native window is given the value that Enabled
  // returns at that moment.
  Perform(CM_ENABLEDCHANGED, 0, 0);
  Invalidate();
}

void TControl::SetCursor(TCursor v) {
  if (cursor_ == v) return;
  cursor_ = v;
  // A window-less control's cursor shows through its parent's window.
  if (auto* w = dynamic_cast<TWinControl*>(this))
    w->Perform(CM_CURSORCHANGED, 0, 0);
  else if (parent_)
    parent_->Perform(CM_CURSORCHANGED, 0, 0);
}

void TControl::SetVisible(bool v) {
  if (visible_ == v) return;
  // Hiding must invalidate first: once visible_ is false, Invalidate skips a window-less control
  // and its old picture would stay. When showing, the call at the end does the work.
  if (!v) Invalidate();
  visible_ = v;
  // A hidden control takes no part in alignment, so its siblings close up or make room.
  if (align_ != alNone && parent_) parent_->AlignControls();
  Perform(CM_VISIBLECHANGED, v, 0);
  if (auto* w = dynamic_cast<TWinControl*>(this)) w->UpdateShowing();
  Invalidate();
}

// Without a parent the answer is false. Otherwise it climbs the tree, so one hidden ancestor hides
// everything below it.
bool TControl::Showing() const {
  return visible_ && parent_ && parent_->Showing();
}

void TControl::Invalidate() {
  // The margin covers what a control draws around itself on its parent. With Left 10, Width 25 and
  // a margin of 2, the parent repaints from 8 over a width of 29.
  const Integer m = ParentPaintMargin();
  if (auto* w = dynamic_cast<TWinControl*>(this)) {
    if (w->widget_) widgetset::InvalidateAll(w->widget_);
    // A control with its own window needs the parent repainted only for such a margin.
    if (m <= 0 || !parent_ || !parent_->widget_) return;
  } else if (!parent_ || !parent_->widget_ || !visible_) {
    return;
  }
  widgetset::Invalidate(parent_->widget_, Integer(left_ - m), Integer(top_ - m),
                        Integer(width_ + 2 * m), Integer(height_ + 2 * m));
}

void TControl::Repaint() {
  Invalidate();
  TWinControl* w = dynamic_cast<TWinControl*>(this);
  // A window-less control has no surface of its own, so the parent's window is repainted at once.
  if (!w) w = parent_;
  if (w && w->widget_) widgetset::RepaintNow(w->widget_);
}

void TControl::SetColor(TColor v) {
  // Setting a colour directly ends ParentColor, even if the colour is the same as before. During
  // ParentPropsChanged adopting_ is set and the link stays.
  if (!adopting_) parentColor_ = false;
  if (color_ == v) return;
  color_ = v;
  Perform(CM_COLORCHANGED, 0, 0);  // a native window takes the new colour
  Invalidate();
  NotifyChildren();
}

void TControl::fontChanged() {
  // The font's change event looks the same for both cases; adopting_ tells a font copied from the
  // parent from one changed here.
  if (!adopting_) parentFont_ = false;
  NotifyChildren();
}

void TControl::SetParentColor(bool v) {
  if (parentColor_ == v) return;
  parentColor_ = v;
  // Turning the link on takes the parent's value at once; turning it off keeps the current one.
  // The font and hint links work the same way.
  if (v) ParentPropsChanged();
}

void TControl::SetParentFont(bool v) {
  if (parentFont_ == v) return;
  parentFont_ = v;
  if (v) ParentPropsChanged();
}

void TControl::SetParentShowHint(bool v) {
  if (parentShowHint_ == v) return;
  parentShowHint_ = v;
  if (v) ParentPropsChanged();
}

void TControl::SetShowHint(bool v) {
  // Same rule as in SetColor: a direct setting breaks the link, even when the value does not
  // change.
  if (!adopting_) parentShowHint_ = false;
  if (showHint_ == v) return;
  showHint_ = v;
  NotifyChildren();
}

void TControl::ParentPropsChanged() {
  if (!parent_) return;
  // Tells the setters below that the values come from the parent. The guard resets it even if one
  // of them throws; left set, later direct changes would no longer end the links.
  adopting_ = true;
  Finally Done([&] { adopting_ = false; });
  if (parentFont_) font_->Assign(parent_->Font());
  if (parentColor_) SetColor(parent_->Color());
  if (parentShowHint_) SetShowHint(parent_->ShowHint());
}

void TControl::SetPopupMenu(TComponent* v) {
  popupMenu_ = v;
  // Asks to be told when the menu is freed, so that Notification can clear the pointer before it
  // dangles.
  if (v) v->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}

TComponent* TControl::GetParentComponent() const {
  return parent_;
}

void TControl::SetParentComponent(TComponent* Value) {
  // Null takes the control out of its parent. A component that is not a windowed control cannot
  // hold children and is ignored.
  if (!Value || Is<TWinControl>(Value)) SetParent(static_cast<TWinControl*>(Value));
}

void TControl::DefineProperties(TFiler* Filer) {
  // Controls keep their place in Left and Top, so the design position of
  // plain components is not offered here.
  Filer->DefineProperty(
      "IsControl", [this](TReader* r) { isControl_ = r->ReadBoolean(); },
      [this](TWriter* w) { w->WriteBoolean(isControl_); }, isControl_);
}

// ---------------------------------------------------------------------------
// TWinControl

const TClassInfo& TWinControl::StaticClass() {
  // The WM_SYSKEY messages, sent for keys pressed with Alt, share the handlers of the plain ones;
  // the Alt state is read from the key data.
  static const TClassInfo info{
      "TWinControl",
      &TControl::StaticClass(),
      nullptr,
      {
          Props<TWinControl>::Ord<&TWinControl::HelpContext, &TWinControl::SetHelpContext>(
              "HelpContext", types::Longint, {.Default = 0}),
      },
      {},
      {
          MessageHandler<&TWinControl::WMPaint>(WM_PAINT),
          MessageHandler<&TWinControl::WMEraseBkgnd>(WM_ERASEBKGND),
          MessageHandler<&TWinControl::WMKeyDown>(WM_KEYDOWN),
          MessageHandler<&TWinControl::WMKeyDown>(WM_SYSKEYDOWN),
          MessageHandler<&TWinControl::WMKeyUp>(WM_KEYUP),
          MessageHandler<&TWinControl::WMKeyUp>(WM_SYSKEYUP),
          MessageHandler<&TWinControl::WMChar>(WM_CHAR),
          MessageHandler<&TWinControl::WMSetFocus>(WM_SETFOCUS),
          MessageHandler<&TWinControl::WMKillFocus>(WM_KILLFOCUS),
          MessageHandler<&TWinControl::WMSetCursor>(WM_SETCURSOR),
          MessageHandler<&TWinControl::CMEnter>(CM_ENTER),
          MessageHandler<&TWinControl::CMExit>(CM_EXIT),
          MessageHandler<&TWinControl::CMCursorChanged>(CM_CURSORCHANGED),
      }};
  return info;
}

TWinControl::~TWinControl() {
  // Normally done by BeforeDestruction; kept for a control deleted directly.
  freeChildren();
  DestroyHandle();
}

void TWinControl::BeforeDestruction() {
  // A destruction already under way is not started again.
  if (HasState(csDestroying)) return;
  PartsGoing();  // the parts it frees first go with it
  // Children go while this control still has its handle and lists, since leaving it uses both. The
  // inherited call then takes this control out of its own parent.
  freeChildren();
  DestroyHandle();
  TControl::BeforeDestruction();
}

void TWinControl::freeChildren() {
  // Only done while this control goes: its window goes right after.
  if (widget_) widgetset::ChildrenGoing(widget_);
  // Last placed goes first; each leaves this control before it is freed.
  while (ControlCount() > 0) {
    TControl* c = Controls(ControlCount() - 1);
    // Shortens the count that drives the loop, and clears the child's parent_ so that its own
    // destruction does not come back to these lists.
    removeChild(c);
    c->Free();
  }
}

// One index runs over two lists, window-less controls first. With 2 window-less and 3 windowed
// children, index 3 is winControls_[1].
TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount()) throw EListError(consts::SListIndexError);
  size_t i = size_t(Index);
  return i < controls_.size() ? controls_[i] : winControls_[i - controls_.size()];
}

void TWinControl::RemoveControl(TControl* AControl) {
  // A control that belongs to another parent is left alone.
  if (AControl && AControl->parent_ == this) AControl->SetParent(nullptr);
}

// Puts the child in the list for its kind, then lets it take inherited settings and, if aligned,
// its place. parent_ is set first because both steps read it.
void TWinControl::addChild(TControl* c) {
  c->parent_ = this;
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    winControls_.push_back(c);
    tabList_.push_back(w);
    // A tab order given before there was a parent is applied now. With 0 and three siblings
    // already listed, the control moves to the front.
    if (w->tabOrder_ >= 0) moveInTabList(w, w->tabOrder_);
    // From here on the position in tabList_ is the tab order, so the remembered number is dropped.
    w->tabOrder_ = -1;
  } else {
    controls_.push_back(c);
  }
  c->ParentPropsChanged();
  if (c->Align() != alNone) AlignControls();
}

void TWinControl::removeChild(TControl* c) {
  // The form forgets a control that leaves it while holding the focus.
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    if (TWinControl* top = TopLevelWindow(); top != w) top->DefocusControl(w, true);
  }
  // Children usually leave last first: looked for from the back.
  auto eraseFromBack = [c](auto& v) {
    // A reverse iterator refers to the element before its base, so the iterator is advanced by one
    // before base() is taken; the result then points at the element found. For the last of three,
    // that is end() - 1.
    auto it = std::find(v.rbegin(), v.rend(), c);
    if (it != v.rend()) v.erase(std::next(it).base());
  };
  // The child is in some of these lists, depending on its kind; a list without it is left
  // unchanged.
  eraseFromBack(controls_);
  eraseFromBack(winControls_);
  eraseFromBack(tabList_);
  c->parent_ = nullptr;
}

void TWinControl::moveInTabList(TWinControl* c, int to) {
  auto it = std::find(tabList_.begin(), tabList_.end(), c);
  if (it == tabList_.end()) return;
  tabList_.erase(it);
  // Clamped after the removal, when the list is one shorter. Moving A to 5 in A, B, C leaves B, C,
  // limits the target to 2 and gives B, C, A. A negative target means the front.
  to = std::clamp(to, 0, int(tabList_.size()));
  tabList_.insert(tabList_.begin() + to, c);
}

Integer TWinControl::TabOrder() const {
  // Without a parent there is no list, so the number remembered by SetTabOrder is returned.
  if (!Parent()) return tabOrder_;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? Integer(-1) : Integer(it - list.begin());
}

void TWinControl::SetTabOrder(Integer v) {
  if (Parent())
    Parent()->moveInTabList(this, v);
  else
    tabOrder_ = v;
}

void TWinControl::SetCtl3D(bool v) {
  if (!Adopting()) parentCtl3D_ = false;
  if (ctl3D_ == v) return;
  ctl3D_ = v;
  NotifyChildren();
}

void TWinControl::SetParentCtl3D(bool v) {
  if (parentCtl3D_ == v) return;
  parentCtl3D_ = v;
  if (v) ParentPropsChanged();
}

void TWinControl::ParentPropsChanged() {
  TControl::ParentPropsChanged();
  // The inherited part has already reset the adopting flag, so it is set again here; otherwise
  // SetCtl3D would take this for a direct change and end ParentCtl3D.
  if (Parent() && parentCtl3D_) {
    SetAdopting(true);
    SetCtl3D(Parent()->Ctl3D());
    SetAdopting(false);
  }
  // Carries the change on to the whole subtree, as each windowed child repeats this for its own
  // children.
  NotifyChildren();
}

void TWinControl::NotifyChildren() {
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ParentPropsChanged();
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    // Controls owned by another component are left out, even though they sit in this one.
    if (c->Owner() == Root) Proc(c);
  }
  // The root also carries what it owns outside the control tree (menus, dialogs).
  if (Root == this) TComponent::GetChildren(Proc, Root);
}

// ---------------------------------------------------------------------------
// Messages and mouse handling

namespace {
// Maps handles to live controls. Handle adds an entry and DestroyHandle removes it, so a stale
// handle finds nothing instead of a freed control.
std::unordered_map<HWND, TWinControl*>& handles() {
  static std::unordered_map<HWND, TWinControl*> m;
  return m;
}
// Numbering starts at 1 because 0 stands for no window in the variables below.
HWND gNextHandle = 1;
HWND gCapture = 0;
HWND gFocus = 0;
// The window and point of the last mouse input, in the window's client coordinates.
HWND gMouseWindow = 0;
Integer gMouseX = 0, gMouseY = 0;
TCursor gShownCursor = crDefault;
constexpr Word HTCLIENT = 1;
TControl* gCaptureControl = nullptr;  // a window-less control holding the mouse through its parent

// Keeps the handle and not a pointer, so the control may be freed while its message waits.
struct Posted {
  HWND Handle;
  uint32_t Msg;
  WPARAM WParam;
  Longint LParam;
};
std::deque<Posted>& posted() {
  static std::deque<Posted> q;
  return q;
}

bool isMouseMsg(uint32_t m) {
  return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST;
}

// Takes a point in the parent's coordinates. Right and bottom edges are outside: Left 10 with
// Width 25 covers 10 to 34.
bool contains(const TControl* c, Integer X, Integer Y) {
  return X >= c->Left() && Y >= c->Top() && X < c->Left() + c->Width() &&
         Y < c->Top() + c->Height();
}

// Moves an entry to the front or the back of a stacking list.
void restack(std::vector<TControl*>& list, TControl* c, bool toFront) {
  // The end of a list is the front: PaintControls draws it last, and ControlAtPos looks there
  // first.
  auto it = std::find(list.begin(), list.end(), c);
  if (it == list.end()) return;
  list.erase(it);
  if (toFront)
    list.push_back(c);
  else
    list.insert(list.begin(), c);
}
}  // namespace

TShiftState KeysToShiftState(Word Keys) {
  TShiftState s;
  if (Keys & MK_SHIFT) s.Include(ssShift);
  if (Keys & MK_CONTROL) s.Include(ssCtrl);
  if (Keys & MK_LBUTTON) s.Include(ssLeft);
  if (Keys & MK_RBUTTON) s.Include(ssRight);
  if (Keys & MK_MBUTTON) s.Include(ssMiddle);
  // Mouse key flags carry no Alt bit, so its state is asked from the keyboard.
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

// The reverse of the mouse case: key data holds the Alt bit, while Shift and Ctrl have to be asked
// for.
TShiftState KeyDataToShiftState(Longint KeyData) {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  if (KeyData & AltMask) s.Include(ssAlt);
  return s;
}

Integer GetKeyState(Integer VirtKey) {
  // A negative result means down, as callers expect of this function. Toggle states such as Caps
  // Lock are not reported.
  return widgetset::KeyIsDown(Word(VirtKey)) ? Integer(-128) : Integer(0);
}

// Runs the handler at once, without the posted queue. The result starts at 0, which is what a
// message without an answer returns.
Longint TControl::Perform(uint32_t Msg, WPARAM WParam, Longint LParam) {
  TMessage m{Msg, WParam, LParam, 0};
  WndProc(m);
  return m.Result;
}

void (*HintMouseMessageHandler)(TControl* Control, TMessage& Message) = nullptr;
void (*ExceptionHandler)(TObject* Sender) = nullptr;

// Keeps an exception from travelling into the caller, such as a native event loop. Without a
// handler the text goes to stderr and the program carries on.
void GuardedCall(TObject* Sender, const std::function<void()>& Proc) {
  try {
    Proc();
  } catch (...) {
    if (ExceptionHandler) {
      // Called inside the catch block, so the handler can still rethrow the current exception to
      // look at it.
      ExceptionHandler(Sender);
      return;
    }
    try {
      // Throws the same exception again to find its type: the message is known for std::exception,
      // and anything else gets a fixed text.
      throw;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "unknown exception\n");
    }
  }
}

void TControl::WndProc(TMessage& Message) {
  // The hint hook sees mouse messages before the handlers. For a hit on a window-less child it
  // runs for the child, since the parent's WndProc returns before getting here.
  if (isMouseMsg(Message.Msg) && HintMouseMessageHandler) HintMouseMessageHandler(this, Message);
  Dispatch(Message);
}

bool TControl::MouseCapture() const {
  return GetCaptureControl() == this;
}

// Passing false releases the mouse only if this control holds it, so another control's capture is
// not disturbed.
void TControl::SetMouseCapture(bool Value) {
  if (Value)
    SetCaptureControl(this);
  else if (MouseCapture())
    SetCaptureControl(nullptr);
}

// The second case is a control recorded as holder whose parent is not the capturing window. Just
// the pointer is dropped, so that it cannot outlive the control.
void TControl::releaseCapture() {
  // A control that goes away lets the mouse go, as if released.
  if (GetCaptureControl() == this)
    ReleaseCapture();
  else if (gCaptureControl == this)
    gCaptureControl = nullptr;
}

// Adds up positions to the top of the tree, where the origin is 0, 0. A button at 5, 5 in a panel
// at 10, 20 gives 15, 25.
void TControl::ClientOrigin(Integer& X, Integer& Y) const {
  if (parent_) {
    parent_->ClientOrigin(X, Y);
    X = Integer(X + left_);
    Y = Integer(Y + top_);
  } else {
    X = 0;
    Y = 0;
  }
}

// Window-less and windowed children are stacked in separate lists, so a control moves among those
// of its own kind. A native window is also raised, to match.
void TControl::BringToFront() {
  if (!parent_) return;
  auto* w = dynamic_cast<TWinControl*>(this);
  restack(w ? parent_->winControls_ : parent_->controls_, this, true);
  if (w && w->widget_) widgetset::Raise(w->widget_);
  Invalidate();
}

void TControl::SendToBack() {
  if (!parent_) return;
  auto* w = dynamic_cast<TWinControl*>(this);
  restack(w ? parent_->winControls_ : parent_->controls_, this, false);
  if (w && w->widget_) widgetset::Lower(w->widget_);
  Invalidate();
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, Integer X, Integer Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
  if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::mouseDown(TMessage& M, TMouseButton Button, TShiftState Extra) {
  // This style silences the mouse event methods, while capture and default handling in the callers
  // go on.
  if (controlStyle_ & csNoStdEvents) return;
  TShiftState s = KeysToShiftState(M.Keys());
  s.Bits |= Extra.Bits;
  MouseDown(Button, s, M.XPos(), M.YPos());
}

void TControl::mouseUp(TMessage& M, TMouseButton Button) {
  if (controlStyle_ & csNoStdEvents) return;
  MouseUp(Button, KeysToShiftState(M.Keys()), M.XPos(), M.YPos());
}

// Each mouse message method ends in the default handling, so that a control
// with a native window lets it see the input too.
void TControl::WMLButtonDown(TMessage& M) {
  // Taken before any handler runs, so that the release comes back to this control even when the
  // mouse has left it.
  if (controlStyle_ & csCaptureMouse) SetMouseCapture(true);
  // Remembers that a press began here; the release turns it into a click. Controls without this
  // style, such as the speed button, click by themselves.
  if (controlStyle_ & csClickEvents) controlState_ |= csClicked;
  controlState_ |= csLButtonDown;
  mouseDown(M, mbLeft, {});
  DefaultHandler(M);
}

// The second press of a double click does not set csClicked, so its release gives no further
// Click. The handlers still get a MouseDown, marked with ssDouble.
void TControl::WMLButtonDblClk(TMessage& M) {
  if (controlStyle_ & csCaptureMouse) SetMouseCapture(true);
  controlState_ |= csLButtonDown;
  if (controlStyle_ & csDoubleClicks) DblClick();
  mouseDown(M, mbLeft, TShiftState().Include(ssDouble));
  DefaultHandler(M);
}

void TControl::WMLButtonUp(TMessage& M) {
  // Let go before Click and MouseUp, so handlers run with the mouse free and can capture it anew.
  if (controlStyle_ & csCaptureMouse) SetMouseCapture(false);
  controlState_ &= uint16_t(~csLButtonDown);
  // A click needs the release inside the control; it comes before MouseUp.
  if (controlState_ & csClicked) {
    // Cleared before the click is decided, so one press cannot count twice, whatever the handler
    // does.
    controlState_ &= uint16_t(~csClicked);
    Integer x = M.XPos(), y = M.YPos();
    if (x >= 0 && y >= 0 && x < width_ && y < height_) Click();
  }
  mouseUp(M, mbLeft);
  DefaultHandler(M);
}

// Returns true when a menu took the press. It is null until set, and the press is then handled as
// usual.
bool (*PopupMenuHandler)(TControl* Control, Integer X, Integer Y) = nullptr;

void TControl::WMRButtonDown(TMessage& M) {
  // The popup menu opens before any MouseDown, and takes the press.
  if (popupMenu_ && PopupMenuHandler && PopupMenuHandler(this, M.XPos(), M.YPos())) return;
  mouseDown(M, mbRight, {});
  DefaultHandler(M);
}
void TControl::WMRButtonUp(TMessage& M) {
  mouseUp(M, mbRight);
  DefaultHandler(M);
}
void TControl::WMMButtonDown(TMessage& M) {
  mouseDown(M, mbMiddle, {});
  DefaultHandler(M);
}
void TControl::WMMButtonUp(TMessage& M) {
  mouseUp(M, mbMiddle);
  DefaultHandler(M);
}

void TControl::WMMouseMove(TMessage& M) {
  if (!(controlStyle_ & csNoStdEvents)) MouseMove(KeysToShiftState(M.Keys()), M.XPos(), M.YPos());
  DefaultHandler(M);
}

void TWinControl::DefaultHandler(TMessage& Message) {
  // Ends the chain of handlers: what no method used up goes to the native window's own behaviour.
  widgetset::DefaultHandling(this, Message);
}

void TWinControl::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  // Compared before the inherited call overwrites the old size. A mere move leaves the children's
  // layout alone.
  bool sized = AWidth != Width() || AHeight != Height();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // The values are read back and not taken from the parameters, because the inherited call may
  // have had the parent realign this control.
  if (widget_) widgetset::SetGeometry(widget_, Left(), Top(), Width(), Height());
  if (sized) AlignControls();
}

// The way back from the native window: it calls TControl::SetBounds directly, so the geometry is
// not sent to the window that just reported it. WM_SIZE follows once the children are in place.
void TWinControl::UpdateBoundsFromWidget(Integer ALeft, Integer ATop, Integer AWidth,
                                         Integer AHeight) {
  bool sized = AWidth != Width() || AHeight != Height();
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (sized) {
    AlignControls();
    Perform(WM_SIZE, 0, MakeLong(Word(AWidth), Word(AHeight)));
  }
}

void TWinControl::AlignArea(Integer& L, Integer& T, Integer& W, Integer& H) const {
  L = 0;
  T = 0;
  W = Width();
  H = Height();
}

void TWinControl::EnableAlign() {
  // Disabling is counted, so nested blocks lay out once, at the outermost end. A call without a
  // matching disable does nothing.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0) AlignControls();
}

void TWinControl::AlignControls() {
  if (aligning_ || alignDisabled_ > 0 || HasState(csDestroying))
    return;  // nothing to lay out on the way out
  // Stops the SetBounds calls below from starting the layout again.
  aligning_ = true;
  Integer l, t, w, h;
  AlignArea(l, t, w, h);
  int left = l, top = t, right = l + w, bottom = t + h;
  auto place = [&](TAlign a) {
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      if (!c->Visible() || c->Align() != a) continue;
      // Never below 0, so controls that no longer fit get an empty size and not a negative one.
      int cw = std::max(0, right - left), ch = std::max(0, bottom - top);
      switch (a) {
        case alTop:
          c->SetBounds(Integer(left), Integer(top), Integer(cw), c->Height());
          top += c->Height();
          break;
        case alBottom:
          bottom -= c->Height();
          c->SetBounds(Integer(left), Integer(bottom), Integer(cw), c->Height());
          break;
        case alLeft:
          c->SetBounds(Integer(left), Integer(top), c->Width(), Integer(ch));
          left += c->Width();
          break;
        case alRight:
          right -= c->Width();
          c->SetBounds(Integer(right), Integer(top), c->Width(), Integer(ch));
          break;
        default:
          // alClient takes all that is left and does not reduce it, so several such controls cover
          // the same area.
          c->SetBounds(Integer(left), Integer(top), Integer(cw), Integer(ch));
      }
    }
  };
  // Released through a guard: after an exception in a child's SetBounds, the flag would otherwise
  // block further layouts.
  Finally Done([&] { aligning_ = false; });
  // The order decides who gets the corners. In 200 by 100, an alTop of height 20 takes the full
  // width, an alLeft of width 50 gets 0, 20, 50, 80, and the client control gets 50, 20, 150, 80.
  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) place(a);
}

bool TWinControl::Showing() const {
  return TControl::Showing();
}

TWidget* TWinControl::CreateWidget() {
  return widgetset::CreateHost(this);
}

// The window's own picture comes first, because the window-less children are drawn on the same
// surface and must end up above it.
void TWinControl::WMPaint(TMessage&) {
  PaintWindow();
  PaintControls();
}

void TWinControl::WMEraseBkgnd(TMessage& Message) {
  TCanvas canvas;
  widgetset::BindPaintCanvas(&canvas);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(Rect(0, 0, Width(), Height()));
  widgetset::UnbindCanvas(&canvas);
  // A non-zero answer to this message says that the background has been erased.
  Message.Result = 1;
}

namespace {
bool paintPending(const TControl* c, Integer m) {
  // Tests the area with its margin, the same one Invalidate marks, so a control is not skipped
  // when just its surroundings need painting.
  return widgetset::PaintPending(Integer(c->Left() - m), Integer(c->Top() - m),
                                 Integer(c->Width() + 2 * m), Integer(c->Height() + 2 * m));
}

void paintOnParent(TControl* c) {
  TCanvas canvas;
  widgetset::BindPaintCanvas(&canvas);
  Finally Done([&] { widgetset::UnbindCanvas(&canvas); });
  c->PaintOnParent(&canvas);
}
}  // namespace

void TWinControl::PaintControls() {
  // Goes from back to front, so a later control covers an earlier one.
  for (TControl* c : controls_) {
    const Integer m = c->ParentPaintMargin();
    if (!c->Visible() || !paintPending(c, m)) continue;
    // Lets the child paint as if its own corner were 0, 0. The inner block restores the origin
    // before paintOnParent, which needs the parent's coordinates.
    widgetset::PushPaintOrigin(c->Left(), c->Top(), c->Width(), c->Height());
    {
      Finally Done([&] { widgetset::PopPaintOrigin(); });
      c->Perform(WM_PAINT, 0, 0);
    }
    if (m > 0) paintOnParent(c);
  }
  // What windowed children draw around themselves lies beneath all of them.
  for (TControl* c : winControls_) {
    const Integer m = c->ParentPaintMargin();
    if (m > 0 && c->Visible() && paintPending(c, m)) paintOnParent(c);
  }
}

void TWinControl::UpdateShowing() {
  bool show = Showing();
  // A child's window is made inside its parent's, so the parent's comes first.
  if (show && !widget_ && (!Parent() || Parent()->widget_)) {
    // A new window starts blank, and the setters had no window to tell until now, so geometry,
    // enabled state, text and cursor are handed over here.
    widget_ = CreateWidget();
    widgetset::SetParentWidget(widget_, Parent() ? Parent()->widget_ : nullptr);
    widgetset::SetGeometry(widget_, Left(), Top(), Width(), Height());
    widgetset::SetEnabled(widget_, Enabled());
    widgetset::SetText(widget_, Caption());
    widgetset::ShowCursor(widget_, Cursor());
  }
  // Children follow after this window exists, as they make theirs inside it, and before it is
  // shown.
  for (TControl* c : winControls_) static_cast<TWinControl*>(c)->UpdateShowing();
  if (widget_) widgetset::SetShown(widget_, show);
  // A hidden control must not keep the focus. Its window is kept, ready to be shown again.
  if (!show) removeFocus(false);
}

void TWinControl::destroyWidget() {
  if (!widget_) return;
  // Windows of children lie inside this one, so they go first and their controls forget them.
  for (TControl* c : winControls_) static_cast<TWinControl*>(c)->destroyWidget();
  TWidget* w = widget_;
  // Cleared before the call, so anything that runs during destruction already finds no window. The
  // handle stays valid; it belongs to the control and not to the widget.
  widget_ = nullptr;
  widgetset::Destroy(w);
}

HWND TWinControl::Handle() {
  // Made on first use, and separate from the native window: a control that was never shown can
  // still have a handle and get messages.
  if (!handle_) {
    handle_ = gNextHandle++;
    // Registered before CreateWnd, so messages sent to the handle from there already find this
    // control.
    handles()[handle_] = this;
    CreateWnd();
  }
  return handle_;
}

// DestroyWnd runs while the handle still works. After that, capture, focus and mouse window are
// cleared if they name it, and the map entry goes last.
void TWinControl::DestroyHandle() {
  destroyWidget();
  if (!handle_) return;
  DestroyWnd();
  if (gCapture == handle_) ReleaseCapture();
  if (gFocus == handle_) gFocus = 0;
  if (gMouseWindow == handle_) gMouseWindow = 0;
  handles().erase(handle_);
  handle_ = 0;
}

TControl* TWinControl::ControlAtPos(Integer X, Integer Y, bool AllowDisabled) const {
  // Searched from the end, so the frontmost control wins where several overlap.
  for (size_t i = controls_.size(); i-- > 0;) {
    TControl* c = controls_[i];
    if (c->Visible() && (c->Enabled() || AllowDisabled) && contains(c, X, Y)) return c;
  }
  return nullptr;
}

TWinControl* TWinControl::WinControlAtPos(Integer X, Integer Y) const {
  for (size_t i = winControls_.size(); i-- > 0;) {
    auto* c = static_cast<TWinControl*>(winControls_[i]);
    // A disabled child is passed over, and the input stays with the window beneath it.
    if (c->Visible() && c->Enabled() && contains(c, X, Y)) return c;
  }
  return nullptr;
}

// Offers a mouse message to a window-less child and returns true if one took it. While this window
// holds the capture, just the recorded holder qualifies, wherever the point is; otherwise the
// child under the point gets it.
bool TWinControl::IsControlMouseMsg(TMessage& M) {
  TControl* target = nullptr;
  if (handle_ && GetCapture() == handle_) {
    if (gCaptureControl && gCaptureControl->Parent() == this) target = gCaptureControl;
  } else {
    target = ControlAtPos(M.XPos(), M.YPos());
  }
  if (!target) return false;
  // The point is moved into the child's coordinates: 40, 30 for a child at 25, 10 becomes 15, 20.
  // The child's answer becomes the answer of the message.
  M.Result = target->Perform(
      M.Msg, M.WParam,
      PointToLParam(Integer(M.XPos() - target->Left()), Integer(M.YPos() - target->Top())));
  return true;
}

void TWinControl::WndProc(TMessage& Message) {
  // A message taken by a window-less child ends here, so this control's own mouse handlers do not
  // run for it.
  if (isMouseMsg(Message.Msg) && IsControlMouseMsg(Message)) return;
  if (widget_) {
    // The window shows what the model holds.
    if (Message.Msg == CM_TEXTCHANGED) widgetset::SetText(widget_, Caption());
    if (Message.Msg == CM_ENABLEDCHANGED) widgetset::SetEnabled(widget_, Enabled());
  }
  TControl::WndProc(Message);
}

TWinControl* FindControl(HWND Handle) {
  auto it = handles().find(Handle);
  return it == handles().end() ? nullptr : it->second;
}

Longint SendMessage(HWND Handle, uint32_t Msg, WPARAM WParam, Longint LParam) {
  TWinControl* c = FindControl(Handle);
  // A handle without a control gives 0, the same as a message nobody answers.
  return c ? c->Perform(Msg, WParam, LParam) : 0;
}

bool PostMessage(HWND Handle, uint32_t Msg, WPARAM WParam, Longint LParam) {
  if (!FindControl(Handle)) return false;
  posted().push_back({Handle, Msg, WParam, LParam});
  // Tells the window system side that there is work, after the message is in the queue.
  widgetset::PostedMessagesWaiting();
  return true;
}

bool ProcessPostedMessages() {
  bool any = !posted().empty();
  // Messages that handlers post meanwhile are handled in this same run.
  while (!posted().empty()) {
    // Copied and taken off before sending, so a handler may post more, or run this function
    // itself, without meeting the message again.
    Posted p = posted().front();
    posted().pop_front();
    SendMessage(p.Handle, p.Msg, p.WParam, p.LParam);  // a window gone meanwhile gets nothing
  }
  return any;
}

// An unknown handle counts as 0 and releases the capture. On a change the window-less holder is
// forgotten, as it belonged to the old window. The previous handle is returned.
HWND SetCapture(HWND Handle) {
  HWND old = gCapture;
  TWinControl* c = FindControl(Handle);
  gCapture = c ? Handle : 0;
  if (gCapture != old) {
    gCaptureControl = nullptr;
    widgetset::CaptureChanged(c ? c->Widget() : nullptr);
  }
  return old;
}

void ReleaseCapture() {
  bool had = gCapture != 0;
  gCapture = 0;
  gCaptureControl = nullptr;
  if (had) widgetset::CaptureChanged(nullptr);
}

HWND GetCapture() {
  return gCapture;
}

TControl* GetCaptureControl() {
  if (!gCapture) return nullptr;
  TWinControl* w = FindControl(gCapture);
  // Trusted only while it is still a child of the capturing window; otherwise the window itself
  // counts as the holder.
  if (gCaptureControl && gCaptureControl->Parent() == w) return gCaptureControl;
  return w;
}

void SetCaptureControl(TControl* Control) {
  ReleaseCapture();
  if (!Control) return;
  if (auto* w = dynamic_cast<TWinControl*>(Control)) {
    SetCapture(w->Handle());
    return;
  }
  // A window-less control captures through its parent, so without one it cannot hold the mouse.
  if (!Control->Parent()) return;
  SetCapture(Control->Parent()->Handle());
  // Set after SetCapture, which clears it whenever the capturing window changes.
  gCaptureControl = Control;
}

// X and Y are in the client coordinates of Window. The target is the capturing control, if there
// is one, wherever the mouse is.
void DeliverMouseInput(TWinControl* Window, uint32_t Msg, Word Keys, Integer X, Integer Y) {
  TWinControl* target = FindControl(GetCapture());
  bool captured = target != nullptr;
  Integer wx, wy;
  Window->ClientOrigin(wx, wy);
  if (!target) {
    // The deepest windowed control under the point takes it.
    target = Window;
    Integer px = X, py = Y;
    // Each step down moves the point into the child's coordinates before looking further: 40 over
    // a panel at 25 becomes 15 inside it.
    while (TWinControl* c = target->WinControlAtPos(px, py)) {
      px = Integer(px - c->Left());
      py = Integer(py - c->Top());
      target = c;
    }
  }
  Integer tx, ty;
  target->ClientOrigin(tx, ty);
  HWND h = target->Handle();
  gMouseWindow = h;
  // Goes through the top-level origin: 40 in a window at origin 0, for a target whose origin is
  // 25, gives 15. The point is kept so that cursor changes can be worked out later without new
  // input.
  gMouseX = Integer(X + wx - tx);
  gMouseY = Integer(Y + wy - ty);
  // A press activates its window; the window under a free mouse chooses
  // the cursor, as WM_SETCURSOR does.
  if (Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN)
    Window->Perform(WM_MOUSEACTIVATE, 0, 0);
  // While the mouse is captured the cursor stays as it is. The second parameter packs the hit code
  // and the mouse message, as WM_SETCURSOR expects.
  if (!captured) SendMessage(h, WM_SETCURSOR, Word(h), MakeLong(HTCLIENT, Word(Msg)));
  // Sent through the handle, so if activation or the cursor message destroyed the target, the
  // input goes nowhere.
  SendMessage(h, Msg, Keys, PointToLParam(gMouseX, gMouseY));
}

// ---------------------------------------------------------------------------
// Keyboard and focus

HWND GetFocus() {
  return gFocus;
}

namespace {
// Moves the focus as the window system does: the old window hears that it
// lost it, then the new one that it has it.
void focusWindow(TWinControl* w) {
  HWND to = w ? w->Handle() : 0;
  if (to == gFocus) return;
  HWND from = gFocus;
  // Changed before the messages go out, so handlers that ask for the focus already get the new
  // window.
  gFocus = to;
  if (from) SendMessage(from, WM_KILLFOCUS, Word(to), 0);
  // The window losing the focus may have moved it elsewhere or destroyed the new one, which resets
  // gFocus. In both cases w is not touched any more.
  if (to && gFocus == to) {
    SendMessage(to, WM_SETFOCUS, Word(from), 0);
    if (w->Widget()) widgetset::SetFocus(w->Widget());
  }
}

bool isDescendant(const TControl* c, const TWinControl* ancestor) {
  // A control counts as its own descendant, so the focus on the ancestor itself is found too.
  for (; c; c = c->Parent())
    if (c == ancestor) return true;
  return false;
}
}  // namespace

TWinControl* TWinControl::TopLevelWindow() const {
  const TWinControl* c = this;
  while (c->Parent()) c = c->Parent();
  return const_cast<TWinControl*>(c);
}

// Each control from this one up to the top must be visible and enabled. The top-level window's own
// state counts here only when it is asked about itself; SetFocus tests it separately.
bool TWinControl::CanFocus() const {
  const TWinControl* top = TopLevelWindow();
  for (const TWinControl* c = this; c && c != top; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return this != top || (Visible() && Enabled());
}

bool TWinControl::Focused() const {
  // Reads handle_ directly, as Handle() would create one just to answer the question.
  return handle_ != 0 && gFocus == handle_;
}

void TWinControl::SetFocus() {
  TWinControl* top = TopLevelWindow();
  // Refuses loudly where focus is impossible, so callers that are not sure should ask CanFocus
  // first.
  if (!CanFocus() || !top->Showing() || !top->Enabled())
    throw EInvalidOperation(consts::SCannotFocus);
  focusWindow(this);
}

void TWinControl::removeFocus(bool Removing) {
  TWinControl* focused = FindControl(gFocus);
  // Nothing to do unless the focus is on this control or somewhere inside it.
  if (!focused || !isDescendant(focused, this)) return;
  TWinControl* top = TopLevelWindow();
  // The top-level window forgets the control before the focus moves, so it does not hand the focus
  // back to one that is going.
  top->DefocusControl(this, Removing);
  // The focus goes back to the top-level window while it shows, else nowhere.
  if (top != this && top->Showing())
    focusWindow(top);
  else
    focusWindow(nullptr);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::CMEnter(TMessage&) {
  DoEnter();
}

void TWinControl::CMExit(TMessage&) {
  DoExit();
}

void TWinControl::WMSetFocus(TMessage& M) {
  TWinControl* top = TopLevelWindow();
  // The top-level window keeps track of which control inside it has the focus; it does not record
  // itself.
  if (top != this) top->SetFocusedControl(this);
  DefaultHandler(M);
}

void TWinControl::WMKillFocus(TMessage& M) {
  DefaultHandler(M);
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
  // The key is passed by reference, so a handler can replace it or set it to 0.
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

// The form sees the key first when it previews keys; a handler that sets the
// key to 0 uses it up.
bool TWinControl::doKey(TMessage& M, bool Down) {
  TWinControl* form = TopLevelWindow();
  // The form works on the same message, so a true result means the key was used up and this
  // control does not see it.
  if (form != this && form->PreviewsKeys() && form->doKey(M, Down)) return true;
  Word key = M.WParam;
  if (Down)
    KeyDown(key, KeyDataToShiftState(M.LParam));
  else
    KeyUp(key, KeyDataToShiftState(M.LParam));
  // Written back so the change lasts: a key replaced by the form is what the focused control
  // reads, and a key replaced by the control is what the default handling gets.
  M.WParam = key;
  return key == 0;
}

bool TWinControl::doKeyPress(TMessage& M) {
  TWinControl* form = TopLevelWindow();
  if (form != this && form->PreviewsKeys() && form->doKeyPress(M)) return true;
  char key = char(M.WParam);
  KeyPress(key);
  // Goes through uint8_t because char may be signed: character 0xE9 must give 233 and not a
  // sign-extended value.
  M.WParam = uint8_t(key);
  return key == 0;
}

void TWinControl::WMKeyDown(TMessage& M) {
  // A key that was used up does not reach the native window, so it has no default effect there.
  if (!doKey(M, true)) DefaultHandler(M);
}

void TWinControl::WMKeyUp(TMessage& M) {
  if (!doKey(M, false)) DefaultHandler(M);
}

void TWinControl::WMChar(TMessage& M) {
  if (!doKeyPress(M)) DefaultHandler(M);
}

bool (*MenuShortCutHandler)(TWinControl* Top, Word Key) = nullptr;

// Offers a key press in turn to the menu shortcuts, the form's dialog keys and the focused
// control. True means it was taken before the control saw it; once the control has been given the
// key the result is false, even if a handler used it up.
bool DeliverKeyInput(TWinControl* Focus, uint32_t Msg, Word Key, Longint KeyData) {
  if (!Focus) return false;
  HWND h = Focus->Handle();
  if ((Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN) && MenuShortCutHandler) {
    TWinControl* top = Focus;
    while (top->Parent()) top = top->Parent();
    if (MenuShortCutHandler(top, Key)) return true;
  }
  if (Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN) {
    Longint mask = 0;
    if (Key == VK_TAB)
      mask = DLGC_WANTTAB;
    else if (Key >= VK_LEFT && Key <= VK_DOWN)
      mask = DLGC_WANTARROWS;
    // Tab and arrows normally move between controls. The focused control can claim them by
    // answering with the matching flag or with the one for all keys, and then gets them as
    // ordinary input.
    if (mask && !(SendMessage(h, WM_GETDLGCODE, 0, 0) & (mask | DLGC_WANTALLKEYS))) {
      TWinControl* top = Focus;
      while (top->Parent()) top = top->Parent();
      if (top->Perform(CM_DIALOGKEY, Key, KeyData) != 0) return true;
    }
  }
  TMessage m{Msg, Key, KeyData, 0};
  Focus->WndProc(m);
  return false;
}

// ---------------------------------------------------------------------------
// Cursors

HCURSOR CursorHandle(TCursor Cursor) {
  // One handle per cursor from crDefault (0) down to crSQLWait; entry i is cursor -i.
  static const auto handles = [] {
    std::array<TCursorHandle, 1 - crSQLWait> h{};
    // Cursor numbers run downwards from 0, so entry 3 is cursor -3.
    for (size_t i = 0; i < h.size(); ++i) h[i].Cursor = TCursor(-int(i));
    return h;
  }();
  int i = -Cursor;
  // A cursor outside the table gets the default one's handle and never an invalid pointer.
  if (i < 0 || i >= int(std::size(handles))) i = 0;
  // The table is static, so a handle stays valid and equal cursors have equal handles.
  return &handles[i];
}

HCURSOR SetCursor(HCURSOR Cursor) {
  HCURSOR old = GetCursor();
  gShownCursor = Cursor ? Cursor->Cursor : crDefault;
  // The cursor is shown on the window that has the mouse, which during a capture is the capturing
  // one. Without either, it is just remembered.
  TWinControl* w = FindControl(gCapture ? gCapture : gMouseWindow);
  if (w && w->Widget()) widgetset::ShowCursor(w->Widget(), gShownCursor);
  return old;
}

HCURSOR GetCursor() {
  TCursor over = widgetset::OverrideCursor();
  // An override replaces the chosen cursor while it lasts; gShownCursor keeps the choice
  // underneath.
  return CursorHandle(over != crDefault ? over : gShownCursor);
}

void TWinControl::WMSetCursor(TMessage& M) {
  // The parameter names the window under the mouse, so a message about another window is not
  // answered here.
  if (M.WParam != Word(handle_)) return DefaultHandler(M);
  // The window-less child under the mouse shows its cursor through this window.
  TCursor c = cursor_;
  if (gMouseWindow == handle_)
    if (TControl* child = ControlAtPos(gMouseX, gMouseY)) c = child->Cursor();
  ::SetCursor(CursorHandle(c));
  // Tells the sender that the cursor has been chosen.
  M.Result = 1;
}

void TWinControl::CMCursorChanged(TMessage&) {
  // During a capture the cursor is left alone, as in DeliverMouseInput.
  if (gCapture) return;
  // With the mouse over this window the choice is made again as if it had moved, since a
  // window-less child may be under it. Otherwise the window's own cursor is stored for later.
  if (gMouseWindow == handle_)
    Perform(WM_SETCURSOR, Word(handle_), MakeLong(HTCLIENT, WM_MOUSEMOVE));
  else if (widget_)
    widgetset::ShowCursor(widget_, cursor_);
}

// ---------------------------------------------------------------------------

const TClassInfo& TGraphicControl::StaticClass() {
  static const TClassInfo info{"TGraphicControl",
                               &TControl::StaticClass(),
                               nullptr,
                               {},
                               {},
                               {MessageHandler<&TGraphicControl::WMPaint>(WM_PAINT)}};
  return info;
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(new TCanvas) {}

TGraphicControl::~TGraphicControl() {
  FreeAndNil(canvas_);
}

void TGraphicControl::WMPaint(TMessage&) {
  // The canvas has a surface only during Paint. The guard unbinds it even if Paint throws, so it
  // is not left tied to a finished paint.
  widgetset::BindPaintCanvas(canvas_);
  Finally Done([&] { widgetset::UnbindCanvas(canvas_); });
  Paint();
}

const TClassInfo& TCustomControl::StaticClass() {
  static const TClassInfo info{"TCustomControl", &TWinControl::StaticClass(), nullptr, {}, {}};
  return info;
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner), canvas_(new TCanvas) {}

TCustomControl::~TCustomControl() {
  FreeAndNil(canvas_);
}

// The windowed counterpart of TGraphicControl::WMPaint; WMPaint calls it before the window-less
// children are drawn.
void TCustomControl::PaintWindow() {
  widgetset::BindPaintCanvas(canvas_);
  Finally Done([&] { widgetset::UnbindCanvas(canvas_); });
  Paint();
}

// Calling StaticClass here also builds the property lists of these classes, so a wrong name passed
// to ControlProp in one of them throws at this point, if it has not done so earlier.
void RegisterControlClasses() {
  RegisterClass(TLabel::StaticClass());
  RegisterClass(TMemo::StaticClass());
  RegisterClass(TPanel::StaticClass());
  RegisterClass(TShape::StaticClass());
  RegisterClass(TImage::StaticClass());
  RegisterClass(TSpeedButton::StaticClass());
  for (const TClassInfo* c :
       {&TEdit::StaticClass(), &TButton::StaticClass(), &TBitBtn::StaticClass(),
        &TCheckBox::StaticClass(), &TRadioButton::StaticClass(), &TGroupBox::StaticClass(),
        &TRadioGroup::StaticClass(), &TListBox::StaticClass(), &TComboBox::StaticClass(),
        &TSpinEdit::StaticClass(), &TBevel::StaticClass(), &TNotebook::StaticClass(),
        &TPage::StaticClass(), &TTabSet::StaticClass()})
    RegisterClass(*c);
  RegisterClass(TMainMenu::StaticClass());
  RegisterClass(TPopupMenu::StaticClass());
  RegisterClass(TMenuItem::StaticClass());
  RegisterClass(TOpenDialog::StaticClass());
  RegisterClass(TSaveDialog::StaticClass());
  RegisterClass(TFontDialog::StaticClass());
}
