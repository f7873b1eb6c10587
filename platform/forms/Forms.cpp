/*
 * Runs the program's windows: scrolling, focus, activation, modal loops and MDI for forms, plus
 * the global Application with its message loop and the global Screen with its list of forms. A
 * form becomes visible through UpdateShowing, which hands activation to Screen->activate for a
 * top-level window or to the frame's activateChild for an MDI child; both lead to setWindowFocus.
 * Forms, Screen and Application point at one another with plain pointers, so a dying form has to
 * be taken out of forms_, mdiChildren_, activeTop_ and mainForm_, which BeforeDestruction does.
 * Most setters store their value and touch the window only if it exists; CreateWidget and
 * UpdateShowing apply the rest later.
 */
#include "platform/forms/Forms.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/FormDescriptions.h"
#include "platform/forms/Menus.h"
#include "platform/forms/WidgetSet.h"
#include "platform/forms/WidgetSetMenus.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "platform/forms/WidgetSetApi.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/rtl/Finally.h"

namespace {
// The argument only carries the event's type for deduction and is never read, so the null pointers
// passed below are fine.
template <class... A>
const void* eventSignature(const TEvent<A...>*) {
  return SignatureOf<A...>();
}

const TTypeInfo kBorderIcon{
    "TBorderIcon", TTypeKind::Enumeration, {"biSystemMenu", "biMinimize", "biMaximize"}};
// Menu and WindowMenu are typed as plain components in the property table; updateMenuBar and
// CreateWidget find out by dynamic_cast whether a real menu is linked.
const TTypeInfo kComponentLink{"TComponent", TTypeKind::Class, {},
                               nullptr,      nullptr,          &TComponent::StaticClass};

constexpr Integer kCascadeStep = 24;  // a title bar and a border
}  // namespace

namespace types {
const TTypeInfo TBorderIcons{"TBorderIcons", TTypeKind::Set, {}, &kBorderIcon};
const TTypeInfo TFormBorderStyle{
    "TFormBorderStyle", TTypeKind::Enumeration, {"bsNone", "bsSingle", "bsSizeable", "bsDialog"}};
const TTypeInfo TFormStyle{
    "TFormStyle", TTypeKind::Enumeration, {"fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop"}};
const TTypeInfo TPosition{
    "TPosition",
    TTypeKind::Enumeration,
    {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter"}};
const TTypeInfo TWindowState{
    "TWindowState", TTypeKind::Enumeration, {"wsNormal", "wsMinimized", "wsMaximized"}};
const TTypeInfo TControlScrollBar{
    "TControlScrollBar", TTypeKind::Class, {}, nullptr, nullptr, &::TControlScrollBar::StaticClass};
const TTypeInfo TCloseEvent{"TCloseEvent",
                            TTypeKind::Method,
                            {},
                            nullptr,
                            nullptr,
                            nullptr,
                            eventSignature(static_cast<const ::TCloseEvent*>(nullptr))};
const TTypeInfo TCloseQueryEvent{"TCloseQueryEvent",
                                 TTypeKind::Method,
                                 {},
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 eventSignature(static_cast<const ::TCloseQueryEvent*>(nullptr))};
}  // namespace types

// ---------------------------------------------------------------------------
// TControlScrollBar

const TClassInfo& TControlScrollBar::StaticClass() {
  using P = Props<TControlScrollBar>;
  static const TClassInfo info{
      "TControlScrollBar",
      &TPersistent::StaticClass(),
      nullptr,
      {
          P::Ord<&TControlScrollBar::Increment, &TControlScrollBar::SetIncrement>(
              "Increment", types::Integer, {.Default = 8}),
          P::Ord<&TControlScrollBar::Position, &TControlScrollBar::SetPosition>(
              "Position", types::Integer, {.Default = 0}),
          P::Ord<&TControlScrollBar::Range, &TControlScrollBar::SetRange>("Range", types::Integer,
                                                                          {.Default = 0}),
          P::Ord<&TControlScrollBar::Tracking, &TControlScrollBar::SetTracking>(
              "Tracking", types::Boolean, {.Default = false}),
          P::Ord<&TControlScrollBar::Visible, &TControlScrollBar::SetVisible>(
              "Visible", types::Boolean, {.Default = true}),
      },
      {}};
  return info;
}

// Plain fields are copied first and reach the widget with the update SetRange makes. SetRange must
// come before SetPosition, because it recomputes calcRange_, the limit SetPosition clamps to.
void TControlScrollBar::Assign(TPersistent* Source) {
  auto* s = dynamic_cast<TControlScrollBar*>(Source);
  if (!s) return TPersistent::Assign(Source);
  increment_ = s->increment_;
  tracking_ = s->tracking_;
  visible_ = s->visible_;
  SetRange(s->range_);
  SetPosition(s->position_);
}

void TControlScrollBar::SetIncrement(Integer v) {
  increment_ = v;
  control_->UpdateScrollBars();
}

void TControlScrollBar::SetRange(Integer v) {
  range_ = std::max<Integer>(v, 0);
  control_->UpdateScrollBars();
}

void TControlScrollBar::SetTracking(bool v) {
  tracking_ = v;
  control_->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool v) {
  visible_ = v;
  control_->UpdateScrollBars();
}

// Moves the children against the scroll: going from 0 to 30 on the vertical bar calls ScrollBy(0,
// -30), so they shift up by 30. Setting the position it already has does nothing.
void TControlScrollBar::SetPosition(Integer v) {
  // While the form is being read, the ranges and sizes may not be final, so the value is kept
  // unclamped and no child moves. UpdateScrollBars cuts it back later if it is too large.
  if (control_->HasState(csLoading)) {
    position_ = v;
    return;
  }
  v = std::clamp<Integer>(v, 0, calcRange_);
  if (v == position_) return;
  Integer old = position_;
  position_ = v;
  if (kind_ == sbHorizontal)
    control_->ScrollBy(Integer(old - v), 0);
  else
    control_->ScrollBy(0, Integer(old - v));
  control_->UpdateScrollBars();
}

// The scroll code is the whole of WParam and the thumb position the low word of LParam. Steps may
// overshoot, since SetPosition clamps: at position 5 with increment 8, a line up asks for -3 and
// lands on 0.
void TControlScrollBar::ScrollMessage(TMessage& M) {
  Integer page = kind_ == sbHorizontal ? control_->ClientWidth() : control_->ClientHeight();
  Integer pos = Integer(LoWord(M.LParam));
  switch (M.WParam) {
    case SB_LINEUP:
      SetPosition(Integer(position_ - increment_));
      break;
    case SB_LINEDOWN:
      SetPosition(Integer(position_ + increment_));
      break;
    case SB_PAGEUP:
      SetPosition(Integer(position_ - page));
      break;
    case SB_PAGEDOWN:
      SetPosition(Integer(position_ + page));
      break;
    case SB_THUMBPOSITION:
      SetPosition(pos);
      break;
    case SB_THUMBTRACK:
      // Without Tracking the view stays put during the drag and moves once, at SB_THUMBPOSITION.
      if (tracking_) SetPosition(pos);
      break;
    case SB_TOP:
      SetPosition(0);
      break;
    case SB_BOTTOM:
      SetPosition(calcRange_);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// TScrollingWinControl

const TClassInfo& TScrollingWinControl::StaticClass() {
  static const TClassInfo info{"TScrollingWinControl",
                               &TWinControl::StaticClass(),
                               nullptr,
                               {},
                               {},
                               {
                                   MessageHandler<&TScrollingWinControl::WMHScroll>(WM_HSCROLL),
                                   MessageHandler<&TScrollingWinControl::WMVScroll>(WM_VSCROLL),
                                   MessageHandler<&TScrollingWinControl::WMSize>(WM_SIZE),
                               }};
  return info;
}

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner),
      horz_(new TControlScrollBar(this, sbHorizontal)),
      vert_(new TControlScrollBar(this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() {
  // The pointers are nulled as well as freed, as ClientWidth, ClientHeight and UpdateScrollBars
  // test them before use.
  FreeAndNil(horz_);
  FreeAndNil(vert_);
}

void TScrollingWinControl::SetAutoScroll(bool v) {
  autoScroll_ = v;
  UpdateScrollBars();
}

void TScrollingWinControl::AlignArea(Integer& L, Integer& T, Integer& W, Integer& H) const {
  L = 0;
  T = 0;
  W = ClientWidth();
  H = ClientHeight();
}

void TScrollingWinControl::InnerSize(Integer& W, Integer& H) const {
  W = Width();
  H = Height();
}

// It is the vertical bar that takes width and the horizontal one that takes height. Both sizes
// rest on shown_, so they are current only after UpdateScrollBars.
Integer TScrollingWinControl::ClientWidth() const {
  Integer w, h;
  InnerSize(w, h);
  return Integer(w - (vert_ && vert_->shown_ ? widgetset::ScrollBarExtent : 0));
}

Integer TScrollingWinControl::ClientHeight() const {
  Integer w, h;
  InnerSize(w, h);
  return Integer(h - (horz_ && horz_->shown_ ? widgetset::ScrollBarExtent : 0));
}

// Width() - ClientWidth() is what the frame and the bar take. With a width of 320 and a client
// width of 312, asking for 300 sets the width to 320 - 312 + 300 = 308.
void TScrollingWinControl::SetClientWidth(Integer v) {
  SetWidth(Integer(Width() - ClientWidth() + v));
}

void TScrollingWinControl::SetClientHeight(Integer v) {
  SetHeight(Integer(Height() - ClientHeight() + v));
}

void TScrollingWinControl::ScrollBy(Integer DeltaX, Integer DeltaY) {
  if (DeltaX == 0 && DeltaY == 0) return;
  // The children are moved as they are, not through their own SetBounds:
  // scrolling moves the view, it does not ask a control to change.
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    Integer l = Integer(c->Left() + DeltaX), t = Integer(c->Top() + DeltaY);
    // The qualified calls switch off virtual dispatch, so overrides such as TPanel::SetBounds,
    // which runs OnResize, are passed over.
    if (auto* w = dynamic_cast<TWinControl*>(c))
      w->TWinControl::SetBounds(l, t, c->Width(), c->Height());
    else
      c->TControl::SetBounds(l, t, c->Width(), c->Height());
  }
  Invalidate();
}

// Decides which bars show, how far each can scroll, and pushes the result to the widget if there
// is one. Before the widget exists only the fields change; UpdateShowing repeats the call
// afterwards.
void TScrollingWinControl::UpdateScrollBars() {
  if (updating_ || !horz_ || !vert_) return;
  updating_ = true;
  Integer w, h;
  InnerSize(w, h);
  const Integer ext = widgetset::ScrollBarExtent;
  // Each bar takes room from the other, so the horizontal one is tested twice. If bars were 16
  // thick, a 100 by 100 area with ranges 90 and 120 would first need only the vertical bar, and
  // then the horizontal one too, since 90 exceeds 84. The vertical test needs no repeat: the
  // horizontal result changes only when the vertical bar already shows.
  bool hs = horz_->visible_ && horz_->range_ > w;
  bool vs = vert_->visible_ && vert_->range_ > Integer(h - (hs ? ext : 0));
  hs = horz_->visible_ && horz_->range_ > Integer(w - (vs ? ext : 0));
  horz_->shown_ = hs;
  vert_->shown_ = vs;
  Integer cw = Integer(w - (vs ? ext : 0)), ch = Integer(h - (hs ? ext : 0));
  // The farthest position is the range less the visible part: range 500 in a client width of 300
  // scrolls up to 200. A hidden bar gets 0, which sends its position back to 0 below.
  horz_->calcRange_ = hs ? Integer(std::max(0, horz_->range_ - cw)) : Integer(0);
  vert_->calcRange_ = vs ? Integer(std::max(0, vert_->range_ - ch)) : Integer(0);
  // Cleared before the clamping, because SetPosition calls this method again and that nested run
  // must do its work. The nesting ends there, as the position then equals calcRange_.
  updating_ = false;
  // Positions stay inside what the client size leaves.
  if (horz_->position_ > horz_->calcRange_) horz_->SetPosition(horz_->calcRange_);
  if (vert_->position_ > vert_->calcRange_) vert_->SetPosition(vert_->calcRange_);
  if (Widget()) {
    widgetset::SetScrollBar(Widget(), true, hs, horz_->calcRange_, cw, horz_->position_,
                            horz_->increment_, horz_->tracking_);
    widgetset::SetScrollBar(Widget(), false, vs, vert_->calcRange_, ch, vert_->position_,
                            vert_->increment_, vert_->tracking_);
  }
}

void TScrollingWinControl::UpdateShowing() {
  TWinControl::UpdateShowing();
  if (Widget()) UpdateScrollBars();
}

void TScrollingWinControl::WMHScroll(TMessage& M) {
  horz_->ScrollMessage(M);
}

void TScrollingWinControl::WMVScroll(TMessage& M) {
  vert_->ScrollMessage(M);
}

void TScrollingWinControl::WMSize(TMessage& M) {
  // The bars come first, so that what runs in Resize reads a client size matching the new bounds.
  UpdateScrollBars();
  Resize();
  DefaultHandler(M);
}

// ---------------------------------------------------------------------------
// TForm

namespace {
bool formStoredAlways(const TObject*) {
  return true;
}

// Replaces the Stored test of a shared control property with one that says yes for any object.
// Only the form's copy of the TPropInfo changes, as it is passed by value.
TPropInfo alwaysStored(TPropInfo p) {
  p.Stored = formStoredAlways;
  return p;
}

// Walks up from c through its parents. A control counts as inside itself, and a null c is inside
// nothing; the focus code below relies on both.
bool contains(const TWinControl* container, const TControl* c) {
  for (; c; c = c->Parent())
    if (c == container) return true;
  return false;
}

// The windowed controls of a container in tab order, each followed by its own.
void tabOrderList(const TWinControl* container, std::vector<TWinControl*>& list) {
  // The result is depth first: a panel with tab order 0 holding an edit, next to a button with tab
  // order 1, gives panel, edit, button. The sort is not stable, so siblings sharing a TabOrder
  // come in no fixed order.
  std::vector<TWinControl*> kids;
  for (int i = 0; i < container->ControlCount(); ++i)
    if (auto* w = dynamic_cast<TWinControl*>(container->Controls(i))) kids.push_back(w);
  std::sort(kids.begin(), kids.end(),
            [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* k : kids) {
    list.push_back(k);
    tabOrderList(k, list);
  }
}
}  // namespace

const TClassInfo& TForm::StaticClass() {
  using P = Props<TForm>;
  using S = Props<TScrollingWinControl>;
  // S publishes accessors that are members of the scrolling base class, P those of TForm itself.
  // The default 7 for BorderIcons is the set with all three icons: bits 1, 2 and 4.
  static const TClassInfo info{
      "TForm",
      &TScrollingWinControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TForm(owner); },
      {
          P::Obj<&TForm::ActiveControl, &TForm::SetActiveControl>("ActiveControl",
                                                                  types::TWinControl),
          S::Ord<&TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll>(
              "AutoScroll", types::Boolean, {.Default = true}),
          P::Ord<&TForm::BorderIcons, &TForm::SetBorderIcons>("BorderIcons", types::TBorderIcons,
                                                              {.Default = 7}),
          P::Ord<&TForm::BorderStyle, &TForm::SetBorderStyle>(
              "BorderStyle", types::TFormBorderStyle,
              {.Default = int32_t(TFormBorderStyle::bsSizeable)}),
          ControlProp("Caption"),
          S::Ord<&TScrollingWinControl::ClientHeight, &TScrollingWinControl::SetClientHeight>(
              "ClientHeight", types::Integer),
          S::Ord<&TScrollingWinControl::ClientWidth, &TScrollingWinControl::SetClientWidth>(
              "ClientWidth", types::Integer),
          alwaysStored(ControlProp("Color", clBtnFace)),
          alwaysStored(ControlProp("Ctl3D")),
          alwaysStored(ControlProp("Font")),
          P::Ord<&TForm::FormStyle, &TForm::SetFormStyle>("FormStyle", types::TFormStyle,
                                                          {.Default = fsNormal}),
          S::Obj<&TScrollingWinControl::HorzScrollBar, &TScrollingWinControl::SetHorzScrollBar>(
              "HorzScrollBar", types::TControlScrollBar),
          P::Ord<&TForm::KeyPreview, &TForm::SetKeyPreview>("KeyPreview", types::Boolean,
                                                            {.Default = false}),
          P::Obj<&TForm::Menu, &TForm::SetMenu>("Menu", kComponentLink),
          P::Ord<&TForm::PixelsPerInch, &TForm::SetPixelsPerInch>("PixelsPerInch", types::Integer),
          ControlProp("PopupMenu"),
          P::Ord<&TForm::Position, &TForm::SetPosition>("Position", types::TPosition,
                                                        {.Default = poDesigned}),
          P::Ord<&TForm::Scaled, &TForm::SetScaled>("Scaled", types::Boolean, {.Default = true}),
          alwaysStored(ControlProp("ShowHint")),
          S::Obj<&TScrollingWinControl::VertScrollBar, &TScrollingWinControl::SetVertScrollBar>(
              "VertScrollBar", types::TControlScrollBar),
          ControlProp("Visible", false),
          P::Obj<&TForm::WindowMenu, &TForm::SetWindowMenu>("WindowMenu", kComponentLink),
          P::Ord<&TForm::WindowState, &TForm::SetWindowState>("WindowState", types::TWindowState,
                                                              {.Default = wsNormal}),
          P::Event<&TForm::OnActivate>("OnActivate", types::TNotifyEvent),
          ControlProp("OnClick"),
          P::Event<&TForm::OnClose>("OnClose", types::TCloseEvent),
          P::Event<&TForm::OnCloseQuery>("OnCloseQuery", types::TCloseQueryEvent),
          P::Event<&TForm::OnCreate>("OnCreate", types::TNotifyEvent),
          ControlProp("OnDblClick"),
          P::Event<&TForm::OnDestroy>("OnDestroy", types::TNotifyEvent),
          P::Event<&TForm::OnDeactivate>("OnDeactivate", types::TNotifyEvent),
          ControlProp("OnDragDrop"),
          ControlProp("OnDragOver"),
          P::Event<&TForm::OnHide>("OnHide", types::TNotifyEvent),
          ControlProp("OnKeyDown"),
          ControlProp("OnKeyPress"),
          ControlProp("OnKeyUp"),
          ControlProp("OnMouseDown"),
          ControlProp("OnMouseMove"),
          ControlProp("OnMouseUp"),
          P::Event<&TForm::OnPaint>("OnPaint", types::TNotifyEvent),
          P::Event<&TForm::OnResize>("OnResize", types::TNotifyEvent),
          P::Event<&TForm::OnShow>("OnShow", types::TNotifyEvent),
      },
      {},
      {
          MessageHandler<&TForm::WMClose>(WM_CLOSE),
          MessageHandler<&TForm::WMActivate>(WM_ACTIVATE),
          MessageHandler<&TForm::WMMouseActivate>(WM_MOUSEACTIVATE),
          MessageHandler<&TForm::CMRelease>(CM_RELEASE),
          MessageHandler<&TForm::CMDialogKey>(CM_DIALOGKEY),
          MessageHandler<&TForm::CMWindowState>(CM_WINDOWSTATE),
          MessageHandler<&TForm::CMMDIChildActivate>(CM_MDICHILDACTIVATE),
      }};
  return info;
}

// While this constructor runs, the object is still a plain TForm to virtual calls. A derived class
// can therefore take the Deferred constructor and call CompleteCreation from its own, once its
// fields and overrides are in place.
TForm::TForm(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
}

TForm::TForm(TComponent* AOwner, TFormCreation) : TScrollingWinControl(AOwner) {
  init();
}

void TApplication::Initialize() {
  widgetset::EnsureApplication();
}

void TForm::init() {
  // Each new form makes this call, so it has to stay harmless when repeated.
  Application->Initialize();
  canvas_ = new TCanvas;
  // A form has no parent to follow: its own font, colour and 3D look are stored.
  SetParentFont(false);
  SetParentColor(false);
  SetParentCtl3D(false);
  SetColor(clBtnFace);
  SetVisible(false);
  SetBounds(0, 0, 320, 240);
  Screen->addForm(this);
}

TForm::~TForm() {
  // Normally done by BeforeDestruction; kept for a form deleted directly.
  if (frame_) frame_->removeChild(this);
  // The list is already empty if BeforeDestruction ran. Otherwise the children would be left
  // pointing at a dead frame.
  for (TForm* c : mdiChildren_) c->frame_ = nullptr;
  Screen->removeForm(this);
  if (Application->mainForm_ == this) Application->mainForm_ = nullptr;
  FreeAndNil(canvas_);
}

void TForm::ReadFormDescription() {
  ::ReadFormDescription(this);
}

// OnCreate comes after the description is read, so its handler can use the controls created from
// it.
void TForm::CompleteCreation() {
  ReadFormDescription();
  DoCreate();
  // An MDI child shows as soon as it exists.
  if (formStyle_ == fsMDIChild) SetVisible(true);
}

void TForm::DoCreate() {
  if (OnCreate) GuardedCall(this, [this] { OnCreate(this); });
}

void TForm::DoDestroy() {
  if (OnDestroy) GuardedCall(this, [this] { OnDestroy(this); });
}

// OnDestroy runs first, while the form is still whole and still listed. Only then is it unlinked
// from its frame, its children, Screen and Application, all before the base class goes on with the
// destruction.
void TForm::BeforeDestruction() {
  if (!HasState(csDestroying)) {
    DoDestroy();
    if (frame_) frame_->removeChild(this);
    for (TForm* c : mdiChildren_) {
      // Cleared before DestroyHandle, because UpdateShowing and BeforeDestruction reach
      // removeChild through frame_, and that would erase from the list this loop is walking.
      c->frame_ = nullptr;
      c->active_ = false;
      c->DestroyHandle();  // its window lived in this frame's
    }
    mdiChildren_.clear();
    Screen->removeForm(this);
    if (Application->mainForm_ == this) Application->mainForm_ = nullptr;
  }
  TScrollingWinControl::BeforeDestruction();
}

// The other half of the FreeNotification calls in SetMenu, SetWindowMenu, SetActiveControl and
// SetFocusedControl. The form does not own these components through the pointers, so it must
// forget them when they go.
void TForm::Notification(TComponent* AComponent, TOperation Operation) {
  TScrollingWinControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == menu_) menu_ = nullptr;
  if (AComponent == windowMenu_) windowMenu_ = nullptr;
  if (AComponent == activeControl_) activeControl_ = nullptr;
  if (AComponent == focusedControl_) focusedControl_ = nullptr;
}

void TForm::SetMenu(TComponent* v) {
  menu_ = v;
  if (v) v->FreeNotification(this);
  updateMenuBar();
}

void TForm::SetWindowMenu(TComponent* v) {
  windowMenu_ = v;
  if (v) v->FreeNotification(this);
  updateMenuBar();
}

void TForm::updateMenuBar() {
  auto* menu = dynamic_cast<TMainMenu*>(menu_);
  if (!menu) return;
  // The window menu lists the MDI children, the active one checked.
  if (auto* item = dynamic_cast<TMenuItem*>(windowMenu_)) {
    // Handed over as a function, so each call lists the children as they are at that moment.
    // Picking an entry calls Show, which for an attached child ends in the frame's activateChild.
    menu->SetWindowList(item, [this] {
      std::vector<TWindowMenuEntry> list;
      for (int i = 0; i < MDIChildCount(); ++i) {
        TForm* child = MDIChildren(i);
        list.push_back({child->Caption(), child == ActiveMDIChild(), [child] { child->Show(); }});
      }
      return list;
    });
  }
  if (Widget()) widgetset::ShowMainMenu(Widget(), menu);
}

void TForm::SetBorderIcons(TBorderIcons v) {
  borderIcons_ = v;
  if (Widget())
    widgetset::SetWindowFlags(Widget(), int(borderStyle_), borderIcons_, formStyle_ == fsStayOnTop);
}

void TForm::SetBorderStyle(TFormBorderStyle v) {
  borderStyle_ = v;
  // The widget set takes border style and icons in one call, so the new style goes out by setting
  // the icons again.
  SetBorderIcons(borderIcons_);
}

void TForm::SetFormStyle(TFormStyle v) {
  if (formStyle_ == v) return;
  // The window is made anew for the new style.
  DestroyHandle();
  // Changed only after the old handle is gone, so that teardown still sees the old style and
  // UpdateShowing already sees the new one.
  formStyle_ = v;
  UpdateShowing();
}

// The frame the child is attached to, or else the main form if that is an MDI form other than this
// one. Null means there is no frame to show in.
TForm* TForm::mdiFrame() const {
  if (frame_) return frame_;
  TForm* main = Application->MainForm();
  return main && main != this && main->formStyle_ == fsMDIForm ? main : nullptr;
}

// Visible alone is not enough: an MDI child also needs a frame that is itself showing. Until then
// it waits, and the frame's UpdateShowing picks it up.
bool TForm::Showing() const {
  if (!Visible()) return false;
  if (Parent()) return Parent()->Showing();
  if (formStyle_ == fsMDIChild) {
    TForm* f = mdiFrame();
    return f && f->Showing();
  }
  return true;
}

void TForm::InnerSize(Integer& W, Integer& H) const {
  // The window knows its size without borders; before it exists, or when the query fails, the full
  // bounds stand in.
  if (Widget() && widgetset::ClientSize(Widget(), W, H)) return;
  TScrollingWinControl::InnerSize(W, H);
}

// Applies what was set before there was a window, since the setters for menu, border and modality
// skip a missing widget. The window state is left to UpdateShowing, which sets it after the window
// is shown.
TWidget* TForm::CreateWidget() {
  TWidget* w = widgetset::CreateFormWindow(this);
  if (auto* menu = dynamic_cast<TMainMenu*>(menu_)) widgetset::ShowMainMenu(w, menu);
  if (formStyle_ == fsMDIForm) widgetset::SetMdiClient(w, true);
  if (formStyle_ == fsMDIChild && mdiFrame()) widgetset::SetMdiChild(w, mdiFrame()->Widget());
  widgetset::SetWindowFlags(w, int(borderStyle_), borderIcons_, formStyle_ == fsStayOnTop);
  if (modal_) widgetset::SetModal(w, true);
  return w;
}

void TForm::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  // Compared before the bounds change, as Width and Height give the new values afterwards. WM_SIZE
  // goes out only for a real change of size; a mere move sends none.
  bool sized = AWidth != Width() || AHeight != Height();
  if (Widget() && windowState_ != wsNormal) {
    // A minimised or maximised window keeps these for its restore.
    Integer r[4] = {ALeft, ATop, AWidth, AHeight};
    std::copy(r, r + 4, restoreBounds_);
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  } else {
    TScrollingWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  }
  if (sized) Perform(WM_SIZE, 0, MakeLong(Word(AWidth), Word(AHeight)));
}

// Runs once in a form's life, at its first showing; later showings keep the place the window has
// by then.
void TForm::applyPosition() {
  if (positioned_) return;
  positioned_ = true;
  if (formStyle_ == fsMDIChild) {
    TForm* f = mdiFrame();
    if (!f || (position_ != poDefault && position_ != poDefaultPosOnly)) return;
    // Windows' default place for a new MDI child: the next cascade step.
    Integer l, t, w, h;
    f->mdiClientRect(l, t, w, h);
    // The new child is not in the frame's list yet, so the first one gets step 0 and sits in the
    // corner. The ninth has 8 before it, and 8 % 8 starts the cascade over.
    Integer k = Integer(f->MDIChildCount() % 8);
    // poDefault also picks the size, three quarters of the free area: 800 by 600 gives 600 by 450.
    // poDefaultPosOnly keeps the designed size.
    Integer nw = position_ == poDefault ? Integer(w * 3 / 4) : Width();
    Integer nh = position_ == poDefault ? Integer(h * 3 / 4) : Height();
    SetBounds(Integer(k * kCascadeStep), Integer(k * kCascadeStep), nw, nh);
  } else if (position_ == poScreenCenter) {
    SetBounds(Integer((Screen->Width() - Width()) / 2), Integer((Screen->Height() - Height()) / 2),
              Width(), Height());
  }
}

// Acts on the change between shown and hidden, with wasShowing_ holding the last state handled. A
// call that changes nothing only passes through the base class.
void TForm::UpdateShowing() {
  bool show = Showing();
  if (show && !wasShowing_) {
    // Position and OnShow come before the base class call, so the window appears in its place and
    // with whatever the handler has prepared.
    applyPosition();
    DoShow();
  }
  TScrollingWinControl::UpdateShowing();
  if (show && !wasShowing_ && Widget()) {
    // Set only once a window exists, and before any activation below, so that a nested call does
    // not repeat the steps for showing.
    wasShowing_ = true;
    if (windowState_ != wsNormal) widgetset::SetWindowState(Widget(), windowState_);
    if (formStyle_ == fsMDIForm) {
      placeMdiClient();
      // Children that waited for their frame show now.
      for (int i = 0; i < Screen->FormCount(); ++i) {
        TForm* c = Screen->Forms(i);
        if (c->formStyle_ == fsMDIChild && c->Visible() && c->mdiFrame() == this)
          c->UpdateShowing();
      }
    }
    if (formStyle_ == fsMDIChild) {
      // Showing returned true, which for an MDI child means that mdiFrame() found a frame, so the
      // pointer is not null.
      frame_ = mdiFrame();
      frame_->activateChild(this);
    } else if (!Parent()) {
      Screen->activate(this);
    }
  } else if (!show && wasShowing_) {
    wasShowing_ = false;
    if (frame_) frame_->removeChild(this);
    if (Screen->activeTop_ == this) {
      setActive(false);
      // Stays null if no other window qualifies. If it kept this form, activate would take a later
      // Show of it as no change and return at once.
      Screen->activeTop_ = nullptr;
      // Another window takes over, the most recently active first.
      for (TForm* f : Screen->forms_)
        if (f != this && f->Showing() && f->formStyle_ != fsMDIChild && !f->Parent()) {
          // activate moves f to the front of forms_, the list being walked, so the loop has to end
          // right here.
          Screen->activate(f);
          break;
        }
    }
    DoHide();
  }
}

void TForm::DoShow() {
  if (OnShow) OnShow(this);
}

void TForm::DoHide() {
  if (OnHide) OnHide(this);
}

// Making the form visible is not always enough: one that was visible already still has to come to
// the front, so BringToFront follows. For a child whose frame is not showing yet, that call
// returns without effect.
void TForm::Show() {
  if (formStyle_ == fsMDIChild && !mdiFrame()) throw EInvalidOperation(consts::SNoMDIForm);
  SetVisible(true);
  BringToFront();
}

void TForm::Hide() {
  if (formStyle_ == fsMDIChild) throw EInvalidOperation(consts::SMDIChildNotVisible);
  SetVisible(false);
}

// Raising means activating here: through the frame for an attached child, through Screen for a
// top-level window. Only a form placed inside another control is raised like an ordinary control.
void TForm::BringToFront() {
  if (!Showing()) return;
  if (frame_)
    frame_->activateChild(this);
  else if (!Parent())
    Screen->activate(this);
  else
    TControl::BringToFront();
}

void TForm::SetFocus() {
  if (!Showing() || !Enabled()) throw EInvalidOperation(consts::SCannotFocus);
  if (frame_)
    frame_->activateChild(this);
  else
    Screen->activate(this);
  // Needed even after the activation, because activate and activateChild return early for a form
  // that is already active.
  setWindowFocus();
}

// Keeps the remembered control if it can still take the focus, otherwise takes the first tab stop
// in tab order, otherwise the form itself. An MDI frame passes the focus on to its active child.
void TForm::setWindowFocus() {
  if (!Showing()) return;
  TForm* target = this;
  if (formStyle_ == fsMDIForm && ActiveMDIChild()) target = ActiveMDIChild();
  if (!target->activeControl_ || !target->activeControl_->CanFocus()) {
    std::vector<TWinControl*> list;
    tabOrderList(target, list);
    target->activeControl_ = nullptr;
    for (TWinControl* c : list)
      if (c->CanFocus() && c->TabStop()) {
        target->activeControl_ = c;
        break;
      }
  }
  TWinControl* c = target->activeControl_ ? target->activeControl_ : target;
  // Qualified on purpose: when c is the form, a virtual call would enter TForm::SetFocus, which
  // calls this method again without end.
  c->TWinControl::SetFocus();
}

// Called by Screen->activate for the form losing and the form gaining activation. The focus is
// placed before OnActivate runs, so the handler may still move it.
void TForm::setActive(bool v) {
  if (active_ == v && formStyle_ != fsMDIChild) return;
  active_ = v;
  if (v) {
    if (Widget()) widgetset::ActivateWindow(Widget());
    setWindowFocus();
    Activate();
  } else {
    Deactivate();
  }
}

void TForm::Activate() {
  if (OnActivate) OnActivate(this);
}

void TForm::Deactivate() {
  if (OnDeactivate) OnDeactivate(this);
}

// Takes null, or a control inside the form other than the form itself. While loading, CanFocus is
// not asked, as the form is not ready to give the focus yet.
void TForm::SetActiveControl(TWinControl* Control) {
  if (Control && (Control == this || !contains(this, Control) ||
                  (!HasState(csLoading) && !Control->CanFocus())))
    throw EInvalidOperation(consts::SCannotFocus);
  activeControl_ = Control;
  if (Control) Control->FreeNotification(this);
  // In an inactive or hidden form the choice is only remembered; setWindowFocus uses it when the
  // form becomes active.
  if (Control && Screen->ActiveForm() == this && Showing()) Control->SetFocus();
}

// Records which control has the focus, activates the form if needed, then tells the controls that
// lost and gained it.
void TForm::SetFocusedControl(TWinControl* Control) {
  TWinControl* old = focusedControl_;
  // All the pointers are set before any activation. Should activation lead back here for the same
  // control, that inner call finds old equal to Control and sends nothing, so the exit and enter
  // messages go out once.
  focusedControl_ = Control;
  activeControl_ = Control;
  if (Control) Control->FreeNotification(this);
  Screen->activeControl_ = Control;
  // A control of an inactive form takes the focus: the form becomes active.
  if (frame_) {
    if (ActiveMDIChild() != this && frame_->ActiveMDIChild() != this) frame_->activateChild(this);
  } else if (Screen->activeTop_ != this && !Parent()) {
    Screen->activate(this);
  }
  if (old == Control) return;
  // OnExit up from the old control, OnEnter down to the new one, below
  // the parent they share.
  for (TWinControl* p = old; p && p != this && !contains(p, Control); p = p->Parent())
    p->Perform(CM_EXIT, 0, 0);
  // Moving from an edit in panel A to a button in panel B sends CM_EXIT to the edit and panel A,
  // then CM_ENTER to panel B and the button. The form itself gets neither.
  std::vector<TWinControl*> enter;
  for (TWinControl* p = Control; p && p != this && !contains(p, old); p = p->Parent())
    enter.push_back(p);
  // Collected from the inside out, so the walk is backwards: a container hears of the entry before
  // the control within it.
  for (auto it = enter.rbegin(); it != enter.rend(); ++it) (*it)->Perform(CM_ENTER, 0, 0);
}

// Covers Control and whatever it contains. When it is not being removed, focusedControl_ stays, so
// the next SetFocusedControl still sends it CM_EXIT; activeControl_ is dropped in both cases,
// which makes setWindowFocus choose anew.
void TForm::DefocusControl(TWinControl* Control, bool Removing) {
  if (contains(Control, focusedControl_)) focusedControl_ = Removing ? nullptr : focusedControl_;
  if (contains(Control, activeControl_)) activeControl_ = nullptr;
  if (contains(Control, Screen->activeControl_)) Screen->activeControl_ = nullptr;
}

void TForm::selectNext(TWinControl* Current, bool GoForward) {
  std::vector<TWinControl*> list;
  tabOrderList(this, list);
  if (list.empty()) return;
  if (!GoForward) std::reverse(list.begin(), list.end());
  auto it = std::find(list.begin(), list.end(), Current);
  // An unknown or null Current counts as the last entry, so the search begins at index 0. Of three
  // controls with Current at index 2, the order tried is 0, 1, 2, ending on Current itself.
  size_t start = it == list.end() ? list.size() - 1 : size_t(it - list.begin());
  for (size_t i = 1; i <= list.size(); ++i) {
    TWinControl* c = list[(start + i) % list.size()];
    if (c->CanFocus() && c->TabStop()) {
      c->SetFocus();
      return;
    }
  }
}

void TForm::CMDialogKey(TMessage& M) {
  // A negative key state means the key is down. Tab with Ctrl held is left to the default
  // handling, and Shift reverses the direction.
  if (M.WParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
    selectNext(activeControl_, GetKeyState(VK_SHIFT) >= 0);
    M.Result = 1;
    return;
  }
  // The four arrow codes are consecutive: left, up, right, down. Unlike Tab, arrows do not ask for
  // TabStop, stay among siblings and consume the key even when nothing else can take the focus.
  if (M.WParam >= VK_LEFT && M.WParam <= VK_DOWN && activeControl_) {
    // Arrows move among the controls of the focused control's parent.
    TWinControl* parent = activeControl_->Parent();
    bool forward = M.WParam == VK_RIGHT || M.WParam == VK_DOWN;
    std::vector<TWinControl*> list;
    for (int i = 0; parent && i < parent->ControlCount(); ++i)
      if (auto* w = dynamic_cast<TWinControl*>(parent->Controls(i))) list.push_back(w);
    std::sort(list.begin(), list.end(),
              [](TWinControl* a, TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    if (!forward) std::reverse(list.begin(), list.end());
    auto it = std::find(list.begin(), list.end(), activeControl_);
    if (it != list.end())
      for (size_t i = 1; i < list.size(); ++i) {
        TWinControl* c = list[(size_t(it - list.begin()) + i) % list.size()];
        if (c->CanFocus()) {
          c->SetFocus();
          break;
        }
      }
    M.Result = 1;
    return;
  }
  DefaultHandler(M);
}

void TForm::WMClose(TMessage&) {
  Close();
}

void TForm::WMActivate(TMessage& M) {
  // Losing activation is not acted on: Screen keeps this form as the active one until another is
  // activated. An attached child is left out, as its frame activates it through
  // CMMDIChildActivate.
  if (M.WParam != WA_INACTIVE && !frame_) Screen->activate(this);
}

void TForm::WMMouseActivate(TMessage&) {
  if (frame_)
    frame_->activateChild(this);
  else if (!Parent() && Showing())
    Screen->activate(this);
}

void TForm::CMRelease(TMessage&) {
  Free();
}

void TForm::CMWindowState(TMessage& M) {
  // Only the field is set; SetWindowState would send the state to the widget once more.
  windowState_ = TWindowState(M.WParam);
}

void TForm::CMMDIChildActivate(TMessage& M) {
  if (auto* c = dynamic_cast<TForm*>(FindControl(HWND(M.LParam)))) activateChild(c);
}

void TForm::PaintWindow() {
  widgetset::BindPaintCanvas(canvas_);
  // The canvas is bound to the window just for the length of Paint, and is unbound even if OnPaint
  // throws.
  Finally Done([&] { widgetset::UnbindCanvas(canvas_); });
  Paint();
}

void TForm::Paint() {
  if (OnPaint) OnPaint(this);
}

void TForm::Resize() {
  if (formStyle_ == fsMDIForm) placeMdiClient();
  if (OnResize) OnResize(this);
}

void TForm::SetModalResult(TModalResult v) {
  modalResult_ = v;
  // The modal loop may be asleep waiting for events; waking it makes it look at the result right
  // away.
  if (v != mrNone) widgetset::WakeUp();
}

void TForm::SetWindowState(TWindowState v) {
  if (windowState_ == v) return;
  // A positive saved width marks that SetBounds stored bounds while the window was not normal. If
  // it got 10, 10, 400, 300 when maximised, going back to normal applies those and then zeroes the
  // array, so they are used once.
  bool restoring = v == wsNormal && restoreBounds_[2] > 0;
  windowState_ = v;
  if (!Widget()) return;
  widgetset::SetWindowState(Widget(), v);
  if (restoring) {
    widgetset::SetGeometry(Widget(), restoreBounds_[0], restoreBounds_[1], restoreBounds_[2],
                           restoreBounds_[3]);
    std::fill(restoreBounds_, restoreBounds_ + 4, Integer(0));
  }
}

// A frame asks its children first and stops at the first refusal, so its own handler runs only if
// they all agree. The loop walks a copy, since a handler may activate or free children and so
// change mdiChildren_.
bool TForm::CloseQuery() {
  if (formStyle_ == fsMDIForm)
    for (TForm* c : std::vector<TForm*>(mdiChildren_))
      if (!c->CloseQuery()) return false;
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(this, can);
  return can;
}

void TForm::DoClose(TCloseAction& Action) {
  if (OnClose) OnClose(this, Action);
}

void TForm::Close() {
  // A modal form only gets a result here; CloseQuery and OnClose are run by closeModal from the
  // loop in ShowModal.
  if (modal_) {
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  // The suggestion OnClose starts from: an MDI child with a minimise button is minimised, one
  // without stays as it is, and other forms hide. The handler must choose caFree for the form to
  // go away.
  if (formStyle_ == fsMDIChild) action = (borderIcons_ & (1 << biMinimize)) ? caMinimize : caNone;
  DoClose(action);
  // Tested before the main form check, so OnClose can keep the main form, and with it the program,
  // open.
  if (action == caNone) return;
  if (Application->MainForm() == this)
    Application->Terminate();
  else if (action == caHide)
    Hide();
  else if (action == caMinimize)
    SetWindowState(wsMinimized);
  else
    Release();
}

void TForm::Release() {
  // The free comes as a message, so the handler that asked for it returns first.
  PostMessage(Handle(), CM_RELEASE, 0, 0);
}

// A refusal, from CloseQuery or by caNone, puts the result back to mrNone, and the loop in
// ShowModal carries on. Hiding is not done here, as that happens when ShowModal leaves.
void TForm::closeModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    DoClose(action);
  }
  if (action == caNone)
    modalResult_ = mrNone;
  else if (action == caFree)
    Release();
}

TModalResult TForm::ShowModal() {
  if (Visible() || !Enabled() || modal_ || formStyle_ == fsMDIChild)
    throw EInvalidOperation(consts::SCannotShowModal);
  // A control in the middle of a mouse drag is told to give up, since the modal form is about to
  // take over the input.
  if (HWND c = GetCapture()) SendMessage(c, WM_CANCELMODE, 0, 0);
  ReleaseCapture();
  TForm* before = Screen->activeTop_;
  modal_ = true;
  if (Widget()) widgetset::SetModal(Widget(), true);
  auto finish = [&] {
    modal_ = false;
    // Hidden before its modality goes, or Qt would keep it among its modal windows.
    SetVisible(false);
    if (Widget()) widgetset::SetModal(Widget(), false);
    // The earlier form may have been freed during the loop, so its pointer is looked up among the
    // living forms before it is used.
    auto& forms = Screen->forms_;
    if (before && std::find(forms.begin(), forms.end(), before) != forms.end() && before->Showing())
      Screen->activate(before);
  };
  // Runs on every way out, exceptions included, so the form does not stay modal if Show throws.
  Finally Done(finish);
  Show();
  // Reset after Show, so a result left from an earlier run does not end this one. ModalHook comes
  // later and may set a result; the loop checks before it waits for a message.
  modalResult_ = mrNone;
  if (ModalHook) ModalHook(this);
  // Once the application has ended, the result is mrCancel without asking CloseQuery. Otherwise a
  // result counts only if closeModal leaves it standing.
  for (;;) {
    if (Application->Terminated())
      modalResult_ = mrCancel;
    else if (modalResult_ != mrNone)
      closeModal();
    if (modalResult_ != mrNone) break;
    Application->HandleMessage();
  }
  return modalResult_;
}

// --- MDI frame ---

TForm* TForm::MDIChildren(int Index) const {
  if (Index < 0 || Index >= MDIChildCount()) throw EListError(consts::SListIndexError);
  return mdiChildren_[size_t(Index)];
}

// Puts Child at the front of mdiChildren_, which thus runs from the most to the least recently
// active, and attaches it if it is new. OnDeactivate and OnActivate fire only if the active child
// really changes.
void TForm::activateChild(TForm* Child) {
  if (!Child) return;
  TForm* old = nullptr;
  for (TForm* f : mdiChildren_)
    if (f->active_) old = f;
  auto it = std::find(mdiChildren_.begin(), mdiChildren_.end(), Child);
  if (it != mdiChildren_.end()) mdiChildren_.erase(it);
  mdiChildren_.insert(mdiChildren_.begin(), Child);
  Child->frame_ = this;
  if (Widget() && Child->Widget()) widgetset::SetMdiActive(Widget(), Child->Widget());
  if (old == Child) return;
  if (old) {
    old->active_ = false;
    old->Deactivate();
  }
  Child->active_ = true;
  // An inactive frame is activated through Screen, whose setActive then focuses the active child.
  // If the frame is active already, that call would return at once, so the child is focused
  // directly.
  if (Screen->activeTop_ != this)
    Screen->activate(this);
  else
    Child->setWindowFocus();
  Child->Activate();
}

void TForm::removeChild(TForm* Child) {
  auto it = std::find(mdiChildren_.begin(), mdiChildren_.end(), Child);
  // Not an error: the destructor calls this again after BeforeDestruction has already taken the
  // form out.
  if (it == mdiChildren_.end()) return;
  mdiChildren_.erase(it);
  if (!Child->active_) return;
  // Cleared first, so activateChild finds no old active child and sends no OnDeactivate to the one
  // leaving. The next in line is the most recently active; with none left, the focus goes back to
  // the frame.
  Child->active_ = false;
  if (!mdiChildren_.empty())
    activateChild(mdiChildren_.front());
  else if (Screen->activeTop_ == this)
    setWindowFocus();
}

void TForm::mdiClientRect(Integer& L, Integer& T, Integer& W, Integer& H) const {
  // What the aligned controls (tool panel, status line) leave of the client area.
  Integer left = 0, top = 0, right = ClientWidth(), bottom = ClientHeight();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    if (!c->Visible()) continue;
    switch (c->Align()) {
      case alTop:
        top = std::max<Integer>(top, Integer(c->Top() + c->Height()));
        break;
      case alBottom:
        bottom = std::min<Integer>(bottom, c->Top());
        break;
      case alLeft:
        left = std::max<Integer>(left, Integer(c->Left() + c->Width()));
        break;
      case alRight:
        right = std::min<Integer>(right, c->Left());
        break;
      default:
        break;
    }
  }
  L = left;
  T = top;
  // Aligned controls that meet or overlap leave an empty area, not a negative size.
  W = Integer(std::max(0, right - left));
  H = Integer(std::max(0, bottom - top));
}

void TForm::placeMdiClient() {
  if (!Widget()) return;
  Integer l, t, w, h;
  mdiClientRect(l, t, w, h);
  widgetset::PlaceMdiClient(Widget(), l, t, w, h);
}

void TForm::Cascade() {
  Integer l, t, w, h;
  mdiClientRect(l, t, w, h);
  std::vector<TForm*> list;
  for (TForm* c : mdiChildren_)
    if (c->windowState_ != wsMinimized) list.push_back(c);
  if (list.empty()) return;
  Integer n = Integer(list.size());
  // Leaves room for the offsets: three windows in a width of 800 are each 800 - 2 * 24 = 752 wide,
  // and the last, at 48, ends exactly at 800. The minimum of 100 by 60 wins when there are many.
  Integer cw = std::max<Integer>(Integer(w - (n - 1) * kCascadeStep), 100);
  Integer ch = std::max<Integer>(Integer(h - (n - 1) * kCascadeStep), 60);
  // The bottom window first, so the active one ends on top at the last step.
  Integer k = 0;
  for (auto it = list.rbegin(); it != list.rend(); ++it, ++k) {
    (*it)->SetWindowState(wsNormal);
    (*it)->SetBounds(Integer(k * kCascadeStep), Integer(k * kCascadeStep), cw, ch);
  }
}

void TForm::Tile() {
  Integer l, t, w, h;
  mdiClientRect(l, t, w, h);
  std::vector<TForm*> list;
  for (TForm* c : mdiChildren_)
    if (c->windowState_ != wsMinimized) list.push_back(c);
  int n = int(list.size());
  if (n == 0) return;
  // Up to three windows are stacked (horizontal) or put side by side
  // (vertical); more make a grid of about the square root lines, the last
  // lines taking one window more.
  int lines = n <= 3 ? n : int(std::ceil(std::sqrt(double(n))));
  // Five windows make 3 lines, since the root of 5 rounds up to 3; per is 1 and extra 2, so the
  // lines hold 1, 2 and 2.
  int per = n / lines, extra = n % lines;
  bool horizontal = tileMode_ == tbHorizontal;
  Integer along = horizontal ? h : w, across = horizontal ? w : h;
  int idx = 0;
  for (int line = 0; line < lines; ++line) {
    int count = per + (line >= lines - extra ? 1 : 0);
    Integer lineStart = Integer(along * line / lines);
    // The size is the distance to the next line's start, so rounding leaves no gap: 100 over 3
    // lines starts at 0, 33 and 66 with sizes 33, 33 and 34. The windows within a line are divided
    // the same way.
    Integer lineSize = Integer(along * (line + 1) / lines - lineStart);
    for (int j = 0; j < count; ++j, ++idx) {
      Integer s = Integer(across * j / count);
      Integer size = Integer(across * (j + 1) / count - s);
      TForm* c = list[size_t(idx)];
      // Must come before SetBounds, which for a window that is not normal would only save the
      // bounds for later.
      c->SetWindowState(wsNormal);
      if (horizontal)
        c->SetBounds(s, lineStart, size, lineSize);
      else
        c->SetBounds(lineStart, s, lineSize, size);
    }
  }
}

void TForm::ArrangeIcons() {
  // Minimised children line up along the bottom of the client area.
  if (!Widget()) return;
  widgetset::ArrangeMdiIcons(Widget());
}

// Turns A, B, C into B, C, A with B active. The current child has to be back in the list before
// activateChild, which finds the old active one by searching it.
void TForm::Next() {
  if (mdiChildren_.size() < 2) return;
  TForm* current = mdiChildren_.front();
  mdiChildren_.erase(mdiChildren_.begin());
  mdiChildren_.push_back(current);
  TForm* next = mdiChildren_.front();
  mdiChildren_.erase(mdiChildren_.begin());
  activateChild(next);
}

void TForm::Previous() {
  if (mdiChildren_.size() < 2) return;
  // Brings the last child to the front, so it undoes Next: B, C, A becomes A, B, C.
  activateChild(mdiChildren_.back());
}

// ---------------------------------------------------------------------------
// Hints, hooks

std::string GetShortHint(const std::string& Hint) {
  // A hint such as "Open|Opens a file" gives "Open" here and "Opens a file" in GetLongHint.
  // Without a bar both return the whole text; only the first bar separates.
  size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetLongHint(const std::string& Hint) {
  size_t bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

std::function<int(const std::string& Text, const std::string& Caption, int Flags)> MessageBoxHook =
    MessageBoxDlg;
std::function<void(TForm* Form)> ModalHook;

// ---------------------------------------------------------------------------
// TApplication

const TClassInfo& TApplication::StaticClass() {
  static const TClassInfo info{"TApplication", &TComponent::StaticClass(), nullptr, {}, {}};
  return info;
}

namespace {
void applicationException(TObject* Sender) {
  Application->HandleException(Sender);
}
}  // namespace

// Installs the hooks through which control code reaches forms and the application without knowing
// their classes.
TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner), icon_(new TBitmap) {
  HintMouseMessageHandler = &TApplication::hintHook;
  ExceptionHandler = &applicationException;
  // Buttons with a modal result, and those that close, reach their form so.
  SetParentFormModalResult = [](TWinControl* Top, TModalResult Result) {
    if (auto* f = dynamic_cast<TForm*>(Top)) f->SetModalResult(Result);
  };
  CloseParentForm = [](TWinControl* Top) {
    if (auto* f = dynamic_cast<TForm*>(Top)) f->Close();
  };
  // A key that is a menu item's shortcut goes to the item, in the form's
  // menu or, for an MDI child, its frame's.
  MenuShortCutHandler = [](TWinControl* Top, Word Key) {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
    if (GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
    if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
    // mdiFrame gives null for the main form itself, which ends the walk; the first menu that takes
    // the key wins.
    for (auto* f = dynamic_cast<TForm*>(Top); f; f = f->mdiFrame())
      if (auto* menu = dynamic_cast<TMenu*>(f->Menu()); menu && menu->IsShortCut(Key, shift))
        return true;
    return false;
  };
}

namespace {
void showIcon(const TBitmap* Icon) {
  if (!qApp || Icon->Empty()) return;
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(TransparentQImage(*Icon))));
}
}  // namespace

void TApplication::SetIcon(TBitmap* v) {
  // A QPixmap needs a running QApplication, so one is made sure of first.
  Initialize();
  icon_->Assign(v);
  showIcon(icon_);
}

TApplication::~TApplication() {
  FreeAndNil(icon_);
  // A hook is removed only if it is still the one installed here, so a replacement set by someone
  // else stays.
  if (HintMouseMessageHandler == &TApplication::hintHook) HintMouseMessageHandler = nullptr;
  if (ExceptionHandler == &applicationException) ExceptionHandler = nullptr;
}

std::string TApplication::ExeName() const {
  std::error_code ec;
  // On Linux this link points at the running program's file. If it cannot be read, the name is
  // empty.
  std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : Utf8ToAnsi(p.string());
}

// The first form to finish in CreateForm becomes the main one. It is set after the form has been
// made, so MainForm is still null while the first factory runs.
void TApplication::formCreated(TForm* Form) {
  if (!mainForm_) mainForm_ = Form;
}

void TApplication::CreateForm(const std::function<TForm*(TComponent*)>& Factory,
                              TForm*& Reference) {
  Reference = Factory(this);
  formCreated(Reference);
}

void TApplication::CreateForm(const TClassInfo& InstanceClass, TForm*& Reference) {
  // Checked beforehand, because the static_cast below would accept any component without
  // complaint.
  if (!InstanceClass.Create || !InstanceClass.InheritsFrom(TForm::StaticClass()))
    throw EInvalidCast(consts::SInvalidCast);
  Reference = static_cast<TForm*>(InstanceClass.Create(this));
  formCreated(Reference);
}

// Returns at once when CreateForm has made no main form.
void TApplication::Run() {
  if (!mainForm_) return;
  terminated_ = false;
  quit_ = false;
  if (mainForm_->WindowState() == wsMinimized)
    mainForm_->SetVisible(true);
  else
    mainForm_->Show();
  while (!terminated_) HandleMessage();
  // Ended: a later run (a test's) starts afresh.
  terminated_ = false;
}

void TApplication::Terminate() {
  // As a quit message: the loop ends once the messages before it are handled.
  quit_ = true;
  // Without this the loop could stay asleep in idle until some other event arrives.
  widgetset::WakeUp();
}

// One round of the loop: posted messages, then window events, then idle work if neither had
// anything. A pending quit is turned into terminated_ at the start of the next round, which also
// ends a modal loop.
void TApplication::HandleMessage() {
  if (quit_) {
    quit_ = false;
    terminated_ = true;
    return;
  }
  bool any = false;
  GuardedCall(this, [&] { any = ProcessPostedMessages(); });
  // ProcessEvents stands before any in the expression, so it runs even when posted messages were
  // found.
  GuardedCall(this, [&] { any = widgetset::ProcessEvents(false) || any; });
  if (!any && !quit_) idle();
}

void TApplication::idle() {
  // A handler that sets done to false is called again soon, as the loop then does not wait. If it
  // is left true, the blocking ProcessEvents sleeps until something happens.
  bool done = true;
  if (OnIdle) GuardedCall(this, [&] { OnIdle(this, done); });
  if (done && !quit_) GuardedCall(this, [] { widgetset::ProcessEvents(true); });
}

void TApplication::ProcessMessages() {
  // Bounded, so that a window that keeps asking to be repainted cannot hold the caller.
  for (int round = 0; round < 1000; ++round) {
    bool any = false;
    GuardedCall(this, [&] { any = ProcessPostedMessages(); });
    GuardedCall(this, [&] { any = widgetset::ProcessEvents(false) || any; });
    if (!any) break;
  }
}

void TApplication::HandleException(TObject* Sender) {
  (void)Sender;
  // Works only from within a catch block, where there is a current exception to throw again and
  // sort by type.
  if (!std::current_exception()) return;
  std::string title = title_;
  if (title.empty()) title = std::filesystem::path(ExeName()).stem().string();
  try {
    // The order of the handlers matters: EAbort is taken out before Exception, so it shows no
    // message. Something that is no kind of exception class is swallowed silently too.
    throw;
  } catch (const EAbort&) {
    // Silent by design.
  } catch (const Exception& e) {
    MessageBox(e.Message(), title, MB_OK | MB_ICONSTOP);
  } catch (const std::exception& e) {
    MessageBox(e.what(), title, MB_OK | MB_ICONSTOP);
  } catch (...) {
  }
}

int TApplication::MessageBox(const std::string& Text, const std::string& Caption, int Flags) {
  // With the hook set to null no box appears, and the answer counts as a cancel.
  return MessageBoxHook ? MessageBoxHook(Text, Caption, Flags) : IDCANCEL;
}

bool TApplication::HelpContext(Longint Context) {
  (void)Context;
  return false;
}

void TApplication::SetHint(const std::string& v) {
  if (hint_ == v) return;
  hint_ = v;
  if (OnHint) OnHint(this);
}

void TApplication::SetShowHint(bool v) {
  showHint_ = v;
}

void TApplication::hintHook(TControl* Control, TMessage& Message) {
  Application->hintMouseMessage(Control, Message);
}

void TApplication::hintMouseMessage(TControl* Control, TMessage& Message) {
  // Does work only when the mouse reaches another control; further moves over the same one stop
  // here.
  if (Message.Msg != WM_MOUSEMOVE || Control == mouseControl_) return;
  if (mouseControl_) mouseControl_->RemoveFreeNotification(this);
  mouseControl_ = Control;
  if (Control) Control->FreeNotification(this);
  // The hint of the control, else of the nearest parent that has one.
  std::string hint;
  for (TControl* c = Control; c; c = c->Parent())
    if (!c->Hint().empty()) {
      hint = c->Hint();
      break;
    }
  // The long part becomes the application's hint whatever ShowHint says. Only the tool tip with
  // the short part depends on it, on both the application and the control.
  SetHint(GetLongHint(hint));
  auto* window = dynamic_cast<TWinControl*>(Control);
  // A control without a window of its own shows its tool tip on its parent's window.
  if (!window && Control) window = Control->Parent();
  if (window && window->Widget())
    widgetset::SetToolTip(window->Widget(),
                          showHint_ && Control->ShowHint() ? GetShortHint(hint) : std::string());
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Keeps hintMouseMessage from calling RemoveFreeNotification on a control that is gone.
  if (Operation == opRemove && AComponent == mouseControl_) mouseControl_ = nullptr;
}

// ---------------------------------------------------------------------------
// TScreen

const TClassInfo& TScreen::StaticClass() {
  static const TClassInfo info{"TScreen", &TComponent::StaticClass(), nullptr, {}, {}};
  return info;
}

Integer TScreen::Width() const {
  Integer w, h;
  widgetset::ScreenSize(w, h);
  return w;
}

Integer TScreen::Height() const {
  Integer w, h;
  widgetset::ScreenSize(w, h);
  return h;
}

TCursor TScreen::Cursor() const {
  return widgetset::OverrideCursor();
}

void TScreen::SetCursor(TCursor v) {
  widgetset::SetOverrideCursor(v);
}

TForm* TScreen::Forms(int Index) const {
  if (Index < 0 || Index >= FormCount()) throw EListError(consts::SListIndexError);
  return forms_[size_t(Index)];
}

TForm* TScreen::ActiveForm() const {
  TForm* f = activeTop_;
  // The active frame answers with its active child, so a frame is returned only while it has none.
  if (f && f->FormStyle() == fsMDIForm && f->ActiveMDIChild()) return f->ActiveMDIChild();
  return f;
}

void TScreen::addForm(TForm* f) {
  // A new form joins at the end and moves to the front once activate is called for it.
  forms_.push_back(f);
}

// Can be called twice for one form, as the second time it finds nothing left to erase. If the form
// was the active one, the first showing top-level form in the list takes over.
void TScreen::removeForm(TForm* f) {
  std::erase(forms_, f);
  if (activeControl_ && contains(f, activeControl_)) activeControl_ = nullptr;
  if (activeTop_ != f) return;
  activeTop_ = nullptr;
  for (TForm* o : forms_)
    if (o->Showing() && o->FormStyle() != fsMDIChild && !o->Parent()) {
      // As activate reorders forms_, the loop ends straight after it.
      activate(o);
      break;
    }
}

void TScreen::activate(TForm* f) {
  if (activeTop_ == f) return;
  TForm* old = activeTop_;
  // The pointer and the order of forms_ are updated before either form is told, so handlers
  // already see the new active form. The old form is deactivated before the new one is activated.
  activeTop_ = f;
  auto it = std::find(forms_.begin(), forms_.end(), f);
  if (it != forms_.end()) {
    forms_.erase(it);
    forms_.insert(forms_.begin(), f);
  }
  if (old) old->setActive(false);
  if (f) f->setActive(true);
}

// Created in this order during static initialisation. A form's constructor uses both, and the
// order between source files is not fixed, so no form may be made by a static initialiser
// elsewhere.
TApplication* Application = new TApplication(nullptr);
TScreen* Screen = new TScreen(nullptr);
