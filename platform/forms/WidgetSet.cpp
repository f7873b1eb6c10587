// Qt windows behind the windowed controls. Input is translated into window
// messages here, and only here, and handed to the control model, which
// routes it as the window system would (capture, window-less children).

#include "platform/forms/WidgetSet.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cstdio>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/WidgetSetApi.h"
#include "platform/graphics/QtCanvas.h"
#include "platform/rtl/QtText.h"

namespace {

// Holds the TWinControl pointer on the Qt widget. Adopt sets it, Destroy clears it, and ControlOf
// reads it.
const char* kControlProperty = "vartoControl";
// Set on a parent by ChildrenGoing and read by Destroy when that parent's children are taken down.
const char* kChildrenGoingProperty = "vartoChildrenGoing";

// Qt's button set describes the state after the event, so a button just released is already
// missing from it and one just pressed is in it.
Word keysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  Word k = 0;
  if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
  if (buttons & Qt::RightButton) k |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
  if (mods & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

// Buttons other than right and middle, extra side buttons among them, are reported as the left
// one; releaseMessage does the same, so presses and releases stay paired.
uint32_t pressMessage(Qt::MouseButton b, bool dbl) {
  switch (b) {
    case Qt::RightButton:
      return dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    case Qt::MiddleButton:
      return dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
    default:
      return dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
  }
}

uint32_t releaseMessage(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return WM_RBUTTONUP;
    case Qt::MiddleButton:
      return WM_MBUTTONUP;
    default:
      return WM_LBUTTONUP;
  }
}

// The top-level control of a control's window tree.
TWinControl* topLevel(TWinControl* c) {
  while (c->Parent()) c = c->Parent();
  // The control passed in must not be null; one without a parent is its own top level.
  return c;
}

// The Qt input event being delivered, and whether its own widget should get it.
const QObject* gInputTarget = nullptr;
// Cleared before a message is delivered and set by DefaultHandling while it runs. It is global
// because the two ends share no call parameter.
bool gPassToNative = false;

// The modifiers and buttons of the last input event, for GetKeyState.
Qt::KeyboardModifiers gModifiers;
// Only mouse events refresh the buttons, while key events refresh the modifiers too.
Qt::MouseButtons gButtons;

// Virtual-key codes of Qt keys; letters and digits are their upper-case ASCII codes.
Word virtualKey(const QKeyEvent* ke) {
  int k = ke->key();
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return Word(k);
  // The function keys run consecutively in both numberings, so F5 becomes VK_F1 + 4.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return Word(VK_F1 + (k - Qt::Key_F1));
  static const std::pair<int, Word> table[] = {
      {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
      {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
      {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
      {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Semicolon, 0xBA},
      {Qt::Key_Equal, 0xBB},         {Qt::Key_Comma, 0xBC},       {Qt::Key_Minus, 0xBD},
      {Qt::Key_Period, 0xBE},        {Qt::Key_Slash, 0xBF},       {Qt::Key_QuoteLeft, 0xC0},
      {Qt::Key_BracketLeft, 0xDB},   {Qt::Key_Backslash, 0xDC},   {Qt::Key_BracketRight, 0xDD},
      {Qt::Key_Apostrophe, 0xDE},
  };
  for (auto [q, vk] : table)
    if (q == k) return vk;
  // A key without a code gives 0; keyEvent then sends no key message, though the character it
  // types can still go out.
  return 0;
}

// Whether a widget is a form's window: a top-level one or an MDI child's.
bool isFormWindow(const QObject* obj, TWinControl* c) {
  auto* w = static_cast<const QWidget*>(obj);
  // The second test also holds for a form set inside a frame for its menu bar, whose client widget
  // is no longer a Qt window.
  return w->isWindow() || (c->Widget() && c->Widget()->Outer);
}

// Catches the input of every widget the widget set made and hands it to the
// model as messages: the mouse at the top-level window's client coordinates,
// keys at the control holding the focus.
class InputFilter : public QObject {
 public:
  // Returning true keeps the event from the widget. Mouse events leave the first switch and are
  // translated below; the other kinds are finished inside it.
  bool eventFilter(QObject* obj, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        break;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        return keyEvent(obj, static_cast<QKeyEvent*>(e));
      case QEvent::FocusIn:
        focusIn(obj);
        return false;
      case QEvent::Close:
        return closeEvent(obj, e);
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
        activation(obj, e->type() == QEvent::WindowActivate);
        return false;
      case QEvent::WindowStateChange:
        if (TWinControl* c = widgetset::ControlOf(obj); c && static_cast<QWidget*>(obj)->isWindow())
          stateChanged(c, static_cast<QWidget*>(obj)->windowState());
        return false;
      default:
        return false;
    }
    TWinControl* c = widgetset::ControlOf(obj);
    // A widget whose control has been destroyed has no control any more, and Qt handles its events
    // alone.
    if (!c) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    // Recorded before delivery, so that a handler asking KeyIsDown gets the state of this very
    // event.
    gModifiers = me->modifiers();
    gButtons = me->buttons();
    TWinControl* top = topLevel(c);
    QWidget* topWidget = widgetset::QtWidget(top);
    if (!topWidget) return false;
    // The model works in the client coordinates of the top-level control, whichever child was hit.
    // With that client area at (100,80) on the screen, a mouse at (130,95) is delivered as
    // (30,15). A menu bar lies outside this widget and so does not shift the result.
    QPoint p = topWidget->mapFromGlobal(me->globalPosition().toPoint());
    uint32_t msg;
    Qt::MouseButtons held = me->buttons();
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        msg = pressMessage(me->button(), false);
        break;
      case QEvent::MouseButtonDblClick:
        msg = pressMessage(me->button(), true);
        break;
      case QEvent::MouseButtonRelease:
        msg = releaseMessage(me->button());
        break;
      default:
        msg = WM_MOUSEMOVE;
    }
    // A handler may run an event loop, for instance for a modal dialog, and bring further input
    // through here before it returns. The outer event's target and answer are therefore saved and
    // put back afterwards.
    const QObject* outerTarget = gInputTarget;
    bool outerPass = gPassToNative;
    gInputTarget = obj;
    // The widget is denied the event unless DefaultHandling is reached for its own control.
    gPassToNative = false;
    GuardedCall(c, [&] {
      DeliverMouseInput(top, msg, keysOf(held, me->modifiers()), Integer(p.x()), Integer(p.y()));
    });
    // Read before the outer value is restored, which would overwrite the answer to this event.
    bool pass = gPassToNative;
    gInputTarget = outerTarget;
    gPassToNative = outerPass;
    return !pass;
  }

  static void stateChanged(TWinControl* c, Qt::WindowStates s) {
    // Minimized is tested first: a window that was maximized and then minimized can carry both
    // flags and counts as minimized.
    int state = s & Qt::WindowMinimized   ? widgetset::wsMinimizedState
                : s & Qt::WindowMaximized ? widgetset::wsMaximizedState
                                          : widgetset::wsNormalState;
    GuardedCall(c, [&] { c->Perform(CM_WINDOWSTATE, Word(state), 0); });
  }

 private:
  // The key goes to the control holding the focus in this window tree, or
  // to the widget's own control; its native window sees it only when no
  // handler used it up.
  bool keyEvent(QObject* obj, QKeyEvent* ke) {
    gModifiers = ke->modifiers();
    TWinControl* c = widgetset::ControlOf(obj);
    if (!c) return false;
    // The model's focus decides, not the widget Qt picked. When the focus is nowhere or in another
    // window tree, the key goes to the control of the widget that got it.
    TWinControl* focus = FindControl(GetFocus());
    if (!focus || topLevel(focus) != topLevel(c)) focus = c;
    bool press = ke->type() == QEvent::KeyPress;
    bool alt = ke->modifiers() & Qt::AltModifier;
    Word vk = virtualKey(ke);
    // The low part is a repeat count of 1. Bit 30 says the key was down before, and a release sets
    // bits 30 and 31 together.
    Longint data = 1;
    if (alt) data |= AltMask;
    if (ke->isAutoRepeat()) data |= 0x40000000;
    if (!press) data |= Longint(0xC0000000u);
    // Alt itself counts as a system key by its code, because on its release the modifiers may no
    // longer include Alt.
    bool sys = alt || vk == VK_MENU;
    uint32_t msg = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    const QObject* outerTarget = gInputTarget;
    bool outerPass = gPassToNative;
    gInputTarget = obj;
    bool used = false, pass = true;
    GuardedCall(focus, [&] {
      if (vk) {
        gPassToNative = false;
        used = DeliverKeyInput(focus, msg, vk, data);
        pass = gPassToNative;
      }
      std::string text = FromQString(ke->text());
      // A character follows only a press that no handler used up and that was made without Alt,
      // and only when its text is a single byte.
      if (press && !used && !alt && text.size() == 1) {
        gPassToNative = false;
        DeliverKeyInput(focus, WM_CHAR, Word(uint8_t(text[0])), data);
        pass = pass && gPassToNative;
      }
    });
    gInputTarget = outerTarget;
    gPassToNative = outerPass;
    // When the focus is on another control, the widget that received the key does not get it.
    return !(pass && focus == c);
  }

  // The user (or the toolkit) put the focus on a native window.
  static void focusIn(QObject* obj) {
    TWinControl* c = widgetset::ControlOf(obj);
    // Stops the echo: giving the model the focus can focus the native widget, whose FocusIn comes
    // back here and finds nothing left to do.
    if (!c || GetFocus() == c->Handle() || !c->CanFocus()) return;
    GuardedCall(c, [c] {
      if (topLevel(c)->Showing()) c->SetFocus();
    });
  }

  // Closing a form's window is the form's decision.
  static bool closeEvent(QObject* obj, QEvent* e) {
    TWinControl* c = widgetset::ControlOf(obj);
    if (!c || !isFormWindow(obj, c)) return false;
    // Refusing the event keeps Qt from closing the window by itself; whether it closes depends on
    // how the form handles WM_CLOSE.
    e->ignore();
    GuardedCall(c, [c] { c->Perform(WM_CLOSE, 0, 0); });
    return true;
  }

  // Windows the user activates; offscreen only the model activates them,
  // so late activation events cannot undo its order.
  static void activation(QObject* obj, bool active) {
    if (QGuiApplication::platformName() == "offscreen") return;
    TWinControl* c = widgetset::ControlOf(obj);
    // Only real top-level windows count here; MDI children report their activation through the
    // signal of their area.
    if (!c || !static_cast<QWidget*>(obj)->isWindow()) return;
    GuardedCall(c, [c, active] { c->Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0); });
  }
};

// The paint events in progress, innermost last.
struct PaintContext {
  // Borrowed from the stack of paintEvent, so an entry must not outlive the call that pushed it.
  QPainter* Painter;
  QRegion Dirty;  // in the window's coordinates
  QPoint Origin;  // of the window-less child being painted
};
std::vector<PaintContext> gPaints;

// A plain window whose painting and input belong to the model.
class HostWidget : public QWidget {
 public:
  explicit HostWidget(TWinControl* c) {
    // Without tracking, Qt reports mouse moves only while a button is held, and the model needs
    // them all the time.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    (void)c;
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    TWinControl* c = widgetset::ControlOf(this);
    if (!c) return;
    QPainter p(this);
    // Pushed before the messages go out, because BindPaintCanvas and PaintPending look for the
    // painter and the dirty region on top of this stack.
    gPaints.push_back({&p, e->region(), QPoint()});
    try {
      // The background goes first, since erasing after the paint would cover it.
      c->Perform(WM_ERASEBKGND, 0, 0);
      c->Perform(WM_PAINT, 0, 0);
    } catch (...) {
      // A paint event has nobody to hand the failure to; it only stops drawing.
    }
    gPaints.resize(gPaints.size() > 0 ? gPaints.size() - 1 : 0);
  }
  void moveEvent(QMoveEvent*) override { syncBounds(); }
  void resizeEvent(QResizeEvent*) override { syncBounds(); }

 private:
  void syncBounds() {
    TWinControl* c = widgetset::ControlOf(this);
    if (!c || (c->Widget() && c->Widget()->Outer))
      return;  // an MDI child's sub-window carries them
    QRect g = geometry();
    // Geometry the model has just set arrives here as an event as well; comparing first keeps it
    // from being reported back to the model.
    if (g.x() != c->Left() || g.y() != c->Top() || g.width() != c->Width() ||
        g.height() != c->Height())
      c->UpdateBoundsFromWidget(Integer(g.x()), Integer(g.y()), Integer(g.width()),
                                Integer(g.height()));
  }
};

InputFilter* gFilter = nullptr;

// Null for a null handle, so most functions below simply do nothing when a control has no widget.
QWidget* q(TWidget* w) {
  return w ? w->Q.data() : nullptr;
}

// The window that carries the bounds: an MDI child's sub-window, else the widget.
QWidget* outer(TWidget* w) {
  if (!w) return nullptr;
  return w->Outer ? w->Outer.data() : w->Q.data();
}

const char* kChromeName = "vartoFormChrome";
bool gModelActivating = false;  // the model itself is activating an MDI child

// What a form's window has besides its client area: the two scroll bars and,
// for an MDI frame, the area its children live in. Lays them out as the
// window is sized; the bars' moves go to the form as scroll messages.
class FormChrome : public QObject {
 public:
  // Being a child of the host, the object is deleted along with it, and the name set here is what
  // FormChrome::of searches for.
  explicit FormChrome(QWidget* host) : QObject(host), host_(host) {
    setObjectName(kChromeName);
    for (int i = 0; i < 2; ++i) {
      auto* bar = new QScrollBar(i == 0 ? Qt::Horizontal : Qt::Vertical, host);
      bar->hide();
      bars_[i] = bar;
      // Qt emits this after moving the slider but before taking over the value, which gives
      // barAction the chance to replace the step.
      QObject::connect(bar, &QAbstractSlider::actionTriggered, this,
                       [this, i](int action) { barAction(i, action); });
      QObject::connect(bar, &QAbstractSlider::sliderReleased, this, [this, i] {
        // Letting go of the thumb reports its final position, after the tracking messages sent
        // during the drag.
        send(i, 4 /* SB_THUMBPOSITION */, bars_[i]->sliderPosition());
      });
    }
    host->installEventFilter(this);
  }

  static FormChrome* of(QWidget* w) {
    // Only direct children are searched; otherwise a frame could find the chrome of an MDI child
    // inside it.
    return w ? w->findChild<FormChrome*>(kChromeName, Qt::FindDirectChildrenOnly) : nullptr;
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Resize) return false;
    layout();
    // Under a menu bar the client area changes size on its own: the form
    // lays out its aligned children and hears of its new client size.
    TWinControl* c = widgetset::ControlOf(host_);
    // True only for a form in a menu bar frame: there Outer is set, but no MDI area is.
    if (c && c->Widget() && c->Widget()->Outer && !c->Widget()->MdiArea)
      GuardedCall(c, [&] {
        c->AlignControls();
        // The message carries the width in the low word and the height in the high word.
        c->Perform(WM_SIZE, 0, MakeLong(Word(host_->width()), Word(host_->height())));
      });
    return false;
  }

  QScrollBar* bar(bool horizontal) const { return bars_[horizontal ? 0 : 1]; }
  QMdiArea* mdi() const { return mdi_; }

  void setBar(bool horizontal, bool visible, int max, int page, int pos, int step, bool tracking) {
    QScrollBar* b = bar(horizontal);
    // The model is setting the bar here, so the bar's signals must not travel back as scroll
    // requests.
    QSignalBlocker block(b);
    // The range comes before the value because Qt clamps a value to the range in force at that
    // moment.
    b->setRange(0, max);
    b->setPageStep(page);
    b->setSingleStep(step);
    b->setTracking(tracking);
    b->setValue(pos);
    b->setSliderPosition(pos);
    shown_[horizontal ? 0 : 1] = visible;
    layout();
  }

  void setMdi(bool on) {
    // Asking again for the state already in force does nothing, so an existing area keeps its
    // children.
    if (on && !mdi_) {
      mdi_ = new QMdiArea(host_);
      // Placed below the form's other children, so that toolbars and the like are not covered.
      mdi_->lower();
      mdi_->show();
      QObject::connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // An activation started by SetMdiActive is already known to the model. Qt also sends a
        // null sub-window when none is active, and that is not reported.
        if (gModelActivating || !sub) return;
        TWinControl* frame = widgetset::ControlOf(host_);
        TWinControl* child = widgetset::ControlOf(sub->widget());
        if (frame && child)
          GuardedCall(frame,
                      [&] { frame->Perform(CM_MDICHILDACTIVATE, 0, Longint(child->Handle())); });
      });
    } else if (!on && mdi_) {
      // The QPointer becomes null by itself, so a later setMdi(true) can create a fresh area.
      delete mdi_;
    }
  }
  void placeMdi(const QRect& r) {
    mdiRect_ = r;
    layout();
  }

  void clientSize(int& w, int& h) const {
    // The vertical bar takes from the width and the horizontal one from the height, hence the
    // crossed indices.
    w = host_->width() - (shown_[1] ? widgetset::ScrollBarExtent : 0);
    h = host_->height() - (shown_[0] ? widgetset::ScrollBarExtent : 0);
  }

 private:
  void layout() {
    int ext = widgetset::ScrollBarExtent;
    int w, h;
    clientSize(w, h);
    // The bar is only as long as the client area is wide, which leaves the corner free when both
    // bars are shown.
    bars_[0]->setGeometry(0, host_->height() - ext, w, ext);
    bars_[1]->setGeometry(host_->width() - ext, 0, ext, h);
    for (int i = 0; i < 2; ++i) {
      bars_[i]->setVisible(shown_[i]);
      if (shown_[i]) bars_[i]->raise();
    }
    // Until placeMdi is called the area fills the whole client; afterwards its rectangle is cut to
    // what the scroll bars leave.
    if (mdi_)
      mdi_->setGeometry(mdiRect_.isNull() ? QRect(0, 0, w, h) : mdiRect_ & QRect(0, 0, w, h));
  }

  void send(int i, int code, int pos) {
    TWinControl* c = widgetset::ControlOf(host_);
    if (!c) return;
    GuardedCall(c, [&] {
      c->Perform(i == 0 ? WM_HSCROLL : WM_VSCROLL, Word(code), MakeLong(Word(pos), 0));
    });
  }

  void barAction(int i, int action) {
    QScrollBar* b = bars_[i];
    int code;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
        code = 1;
        break;  // SB_LINEDOWN
      case QAbstractSlider::SliderSingleStepSub:
        code = 0;
        break;  // SB_LINEUP
      case QAbstractSlider::SliderPageStepAdd:
        code = 3;
        break;  // SB_PAGEDOWN
      case QAbstractSlider::SliderPageStepSub:
        code = 2;
        break;  // SB_PAGEUP
      case QAbstractSlider::SliderToMinimum:
        code = 6;
        break;  // SB_TOP
      case QAbstractSlider::SliderToMaximum:
        code = 7;
        break;  // SB_BOTTOM
      case QAbstractSlider::SliderMove:
        // A drag reports the thumb's position as it moves and skips the correction below, so the
        // thumb stays under the mouse.
        send(i, 5 /* SB_THUMBTRACK */, b->sliderPosition());
        return;
      default:
        return;
    }
    // If the value is 40 and a page step proposes 50, a form that ignores the message leaves the
    // value at 40 and the slider is put back to 40. If the form moves the bar to 45 through
    // setBar, the value differs and 45 stands.
    int before = b->value();
    send(i, code, b->sliderPosition());
    // The form decides where the bar goes; Qt's own step is replaced by it.
    if (b->value() == before) b->setSliderPosition(before);
  }

  QWidget* host_;
  QScrollBar* bars_[2] = {nullptr, nullptr};
  bool shown_[2] = {false, false};
  QPointer<QMdiArea> mdi_;
  QRect mdiRect_;
};

// Follows an MDI child's sub-window: its bounds and state are the form's.
class SubWindowFilter : public QObject {
 public:
  // Only watches: it returns false on every path, so the sub-window still handles its own events.
  bool eventFilter(QObject* obj, QEvent* e) override {
    // A sub-window being destroyed is a sub-window no longer.
    auto* sub = qobject_cast<QMdiSubWindow*>(obj);
    if (!sub) return false;
    // The control is recorded on the form's widget inside the sub-window, not on the sub-window
    // itself.
    TWinControl* c = widgetset::ControlOf(sub->widget());
    if (!c) return false;
    switch (e->type()) {
      case QEvent::Move:
      case QEvent::Resize: {
        QRect g = sub->geometry();
        // Bounds the model already holds are not reported again, which ends the loop that
        // SetGeometry would otherwise start.
        if (g != QRect(c->Left(), c->Top(), c->Width(), c->Height()))
          GuardedCall(c, [&] {
            c->UpdateBoundsFromWidget(Integer(g.x()), Integer(g.y()), Integer(g.width()),
                                      Integer(g.height()));
          });
        break;
      }
      case QEvent::WindowStateChange:
        InputFilter::stateChanged(c, sub->windowState());
        break;
      default:
        break;
    }
    return false;
  }
};
SubWindowFilter* gSubFilter = nullptr;

// Follows the frame that holds a form's menu bar and client window: its
// bounds are the form's.
class MenuFrameFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::Move && e->type() != QEvent::Resize) return false;
    // Unlike a sub-window, the frame carries the control property itself, copied from the host by
    // SetMenuBar.
    TWinControl* c = widgetset::ControlOf(obj);
    if (!c) return false;
    QRect g = static_cast<QWidget*>(obj)->geometry();
    if (g != QRect(c->Left(), c->Top(), c->Width(), c->Height()))
      GuardedCall(c, [&] {
        c->UpdateBoundsFromWidget(Integer(g.x()), Integer(g.y()), Integer(g.width()),
                                  Integer(g.height()));
      });
    return false;
  }
};
MenuFrameFilter* gMenuFrameFilter = nullptr;

// Counts the events the application handles, to tell an empty queue.
class EventCounter : public QObject {
 public:
  // ProcessEvents compares this before and after a round; the number itself has no other use.
  int Count = 0;
  bool eventFilter(QObject*, QEvent*) override {
    ++Count;
    return false;
  }
};
EventCounter* gCounter = nullptr;
// True while a queued call to ProcessPostedMessages is waiting in Qt's event queue.
bool gPostedScheduled = false;

}  // namespace

namespace widgetset {

namespace {

// Notes Qt gives without a display that say nothing to a user: the offscreen
// platform cannot raise or grab, and the runtime folder Qt falls back to.
QtMessageHandler gQtHandler = nullptr;
void QuietQtMessages(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  // Critical and fatal messages are passed on whatever their text says.
  if (Type == QtWarningMsg || Type == QtDebugMsg || Type == QtInfoMsg) {
    if (Text.startsWith(QLatin1String("This plugin does not support")) ||
        Text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")) ||
        Text.startsWith(QLatin1String("QStandardPaths: runtime directory")))
      return;
  }
  if (gQtHandler)
    gQtHandler(Type, Context, Text);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Text)));
}

}  // namespace

void EnsureApplication() {
  // Repeated calls return here, so any function that needs Qt can call this first.
  if (QCoreApplication::instance()) return;
  // Must be set before the QApplication is constructed, since that is when Qt chooses its
  // platform. With either display variable present, Qt's own choice stands.
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Installed ahead of the application so that messages from its start-up are filtered too.
  gQtHandler = qInstallMessageHandler(QuietQtMessages);
  // Static because QApplication keeps references to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "varto";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the program
}

QWidget* QtWidget(const TWinControl* Control) {
  return Control ? q(Control->Widget()) : nullptr;
}

QWidget* OuterWidget(const TWinControl* Control) {
  return Control ? outer(Control->Widget()) : nullptr;
}

QMdiArea* MdiArea(const TWinControl* Frame) {
  // Null for a control that is not a form window, since only CreateFormWindow adds the chrome.
  FormChrome* c = Frame ? FormChrome::of(q(Frame->Widget())) : nullptr;
  return c ? c->mdi() : nullptr;
}

QScrollBar* ScrollBar(const TWinControl* Form, bool Horizontal) {
  FormChrome* c = Form ? FormChrome::of(q(Form->Widget())) : nullptr;
  return c ? c->bar(Horizontal) : nullptr;
}

TWinControl* ControlOf(const QObject* Widget) {
  if (!Widget) return nullptr;
  QVariant v = Widget->property(kControlProperty);
  // Destroy leaves an invalid value behind, so a widget still waiting for deletion already counts
  // as having no control.
  return v.isValid() ? static_cast<TWinControl*>(v.value<void*>()) : nullptr;
}

// Ties a control to a Qt widget, either a native one or the host from CreateHost. The handle
// returned is deleted by Destroy; one filter serves all widgets.
TWidget* Adopt(TWinControl* Control, QWidget* Native) {
  EnsureApplication();
  if (!gFilter) gFilter = new InputFilter;
  Native->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(Control)));
  Native->installEventFilter(gFilter);
  // Input the model handed back must not reach the parent's window a second time.
  Native->setAttribute(Qt::WA_NoMousePropagation);
  auto* w = new TWidget;
  w->Q = Native;
  w->Control = Control;
  return w;
}

TWidget* CreateHost(TWinControl* Control) {
  EnsureApplication();
  return Adopt(Control, new HostWidget(Control));
}

void Destroy(TWidget* W) {
  if (!W) return;
  if (QWidget* w = q(W)) {
    // Cleared first, because the hiding and reparenting below raise events that must not reach a
    // control being destroyed.
    w->setProperty(kControlProperty, QVariant());
    const QWidget* parent = w->parentWidget();
    // When the parent itself is going, the child stays in place and disappears with it, which
    // avoids hiding and detaching the children one at a time.
    const bool parentGoing = parent && parent->property(kChildrenGoingProperty).toBool();
    if (!parentGoing) w->hide();
    // Deletion is deferred because this may be running inside an event handler of the same widget.
    w->deleteLater();
    if (!parentGoing) w->setParent(nullptr);
  }
  // The sub-window or menu bar frame was made by the widget set around the widget and goes with
  // it.
  if (W->Outer && W->Outer != W->Q) {
    W->Outer->hide();
    W->Outer->deleteLater();
  }
  delete W;
}

void ChildrenGoing(TWidget* W) {
  if (QWidget* w = q(W)) w->setProperty(kChildrenGoingProperty, true);
}

// A form's scroll bars lie above its children, however they are stacked.
void keepChromeOnTop(QWidget* Form) {
  // A null widget or one without chrome is allowed; FormChrome::of then returns null.
  if (FormChrome* c = FormChrome::of(Form))
    for (bool horizontal : {true, false}) c->bar(horizontal)->raise();
}

void SetParentWidget(TWidget* W, TWidget* Parent) {
  QWidget* w = q(W);
  if (!w) return;
  // SetMdiChild must have recorded the area before this call, otherwise the form is treated as an
  // ordinary window.
  if (!Parent && W->MdiArea && !W->Outer) {
    // An MDI child goes into its frame's area, in a sub-window of its own.
    auto* area = static_cast<QMdiArea*>(W->MdiArea.data());
    QMdiSubWindow* sub = area->addSubWindow(w);
    // Closing must not delete the sub-window behind the model's back; Destroy does that.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!gSubFilter) gSubFilter = new SubWindowFilter;
    sub->installEventFilter(gSubFilter);
    W->Outer = sub;
    return;
  }
  // A form already inside a sub-window or frame stays there.
  if (W->Outer) return;
  // Qt hides a widget when its parent changes, so one that was visible has to be shown again.
  bool shown = w->isVisible();
  w->setParent(q(Parent));
  if (shown) w->show();
  keepChromeOnTop(q(Parent));
}

void SetMenuBar(TWidget* W, QWidget* Bar) {
  QWidget* host = q(W);
  if (!host || !Bar || W->MdiArea) return;
  QWidget* frame = W->Outer;
  // The frame is built on the first call only; later calls just exchange the bar in its layout.
  if (!frame) {
    // Visibility and geometry are read before the host is reparented, which changes both.
    bool shown = host->isVisible();
    QRect g = host->geometry();
    frame = new QWidget(nullptr, host->windowFlags());
    frame->setWindowTitle(host->windowTitle());
    frame->setWindowModality(host->windowModality());
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Qt::Widget drops the window flags, turning the former top-level window into a plain child of
    // the frame.
    host->setParent(frame, Qt::Widget);
    layout->addWidget(host);
    // The frame is the form's window now: closing, activation and its bounds are the form's.
    frame->setProperty(kControlProperty, host->property(kControlProperty));
    if (!gMenuFrameFilter) gMenuFrameFilter = new MenuFrameFilter;
    frame->installEventFilter(gFilter);
    frame->installEventFilter(gMenuFrameFilter);
    frame->setGeometry(g);
    W->Outer = frame;
    // Reparenting has hidden the host. Showing it inside a still hidden frame displays nothing
    // until the frame itself is shown.
    host->show();
    if (shown) frame->show();
  }
  static_cast<QVBoxLayout*>(frame->layout())->setMenuBar(Bar);
}

void SetGeometry(TWidget* W, Integer Left, Integer Top, Integer Width, Integer Height) {
  // Bounds apply to the outermost window, the one the filters read them back from.
  if (QWidget* w = outer(W)) w->setGeometry(Left, Top, Width, Height);
}

void SetShown(TWidget* W, bool Shown) {
  // Both are switched, since the client widget inside a frame or sub-window has a visibility of
  // its own.
  if (QWidget* w = q(W)) w->setVisible(Shown);
  if (W && W->Outer) W->Outer->setVisible(Shown);
}

void SetEnabled(TWidget* W, bool Enabled) {
  if (QWidget* w = q(W)) w->setEnabled(Enabled);
}

void SetText(TWidget* W, const std::string& Text) {
  // An MDI sub-window is not a Qt window and takes the second branch. A plain child control fits
  // neither and gets no title.
  if (QWidget* w = outer(W); w && w->isWindow())
    w->setWindowTitle(ToQString(Text));
  else if (W && W->Outer)
    W->Outer->setWindowTitle(ToQString(Text));
}

void Invalidate(TWidget* W, Integer Left, Integer Top, Integer Width, Integer Height) {
  if (QWidget* w = q(W)) w->update(Left, Top, Width, Height);
}

void InvalidateAll(TWidget* W) {
  if (QWidget* w = q(W)) w->update();
}

void RepaintNow(TWidget* W) {
  // Paints before returning, whereas update() only queues a paint and merges it with others.
  if (QWidget* w = q(W)) w->repaint();
}

void Raise(TWidget* W) {
  if (QWidget* w = outer(W)) {
    w->raise();
    keepChromeOnTop(w->parentWidget());
  }
}

void Lower(TWidget* W) {
  if (QWidget* w = q(W)) w->lower();
}

// Reached when the model leaves a mouse message to the native window. Only the control whose
// widget received the event can let it through; a message routed to another control does not
// count.
void DefaultHandling(TWinControl* Control, TMessage& Message) {
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && gInputTarget &&
      ControlOf(gInputTarget) == Control)
    gPassToNative = true;
}

void BindPaintCanvas(TCanvas* Canvas) {
  // Outside a paint event the canvas is bound to no painter.
  BindCanvas(Canvas, gPaints.empty() ? static_cast<QPainter*>(nullptr) : gPaints.back().Painter,
             TFont::PixelsPerInch);
}

void UnbindCanvas(TCanvas* Canvas) {
  BindCanvas(Canvas, static_cast<QPainter*>(nullptr));
}

bool PaintPending(Integer Left, Integer Top, Integer Width, Integer Height) {
  if (gPaints.empty()) return false;
  const PaintContext& pc = gPaints.back();
  // The rectangle is relative to the child being painted, while the dirty region is in window
  // coordinates. For a child at (20,10), asking about (0,0,5,5) tests (20,10,5,5).
  return pc.Dirty.intersects(QRect(pc.Origin.x() + Left, pc.Origin.y() + Top, Width, Height));
}

// Enters a window-less child for painting. Each call that pushes must be matched by
// PopPaintOrigin, which undoes the painter's save and drops the entry.
void PushPaintOrigin(Integer Left, Integer Top, Integer Width, Integer Height) {
  if (gPaints.empty()) return;
  PaintContext pc = gPaints.back();
  pc.Painter->save();
  // Moved before clipping, so the clip rectangle is in the child's own coordinates; intersecting
  // keeps a child within its parent's clip.
  pc.Painter->translate(Left, Top);
  pc.Painter->setClipRect(0, 0, Width, Height, Qt::IntersectClip);
  // Origins add up: a child at (5,5) inside one at (20,10) gets (25,15).
  pc.Origin += QPoint(Left, Top);
  gPaints.push_back(pc);
}

void PopPaintOrigin() {
  // The bottom entry belongs to paintEvent and has no matching save, so it is not popped here.
  if (gPaints.size() < 2) return;
  gPaints.back().Painter->restore();
  gPaints.pop_back();
}

void CaptureChanged(TWidget* W) {
  // The model routes captured input itself; Qt only needs to keep sending
  // the mouse to the captured window's tree once the button is up.
  static QPointer<QWidget> grabbed;
  if (QGuiApplication::platformName() == "offscreen") return;  // nothing to grab there
  // The former grab is released first in every case, so a null handle simply ends the capture.
  if (grabbed) grabbed->releaseMouse();
  grabbed = q(W);
  if (grabbed && grabbed->isVisible()) grabbed->grabMouse();
}

// Answers from the last input event the filter saw, not from the live keyboard; any key not listed
// reads as up.
bool KeyIsDown(Word VirtKey) {
  switch (VirtKey) {
    case VK_SHIFT:
      return gModifiers & Qt::ShiftModifier;
    case VK_CONTROL:
      return gModifiers & Qt::ControlModifier;
    case VK_MENU:
      return gModifiers & Qt::AltModifier;
    case VK_LBUTTON:
      return gButtons & Qt::LeftButton;
    case VK_RBUTTON:
      return gButtons & Qt::RightButton;
    case VK_MBUTTON:
      return gButtons & Qt::MiddleButton;
    default:
      return false;
  }
}

void SetFocus(TWidget* W) {
  // A widget that already has the focus is left alone, so no needless focus change is requested.
  if (QWidget* w = q(W); w && !w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
}

namespace {
Qt::CursorShape shapeOf(Integer Cursor) {
  switch (Cursor) {
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSize:
      return Qt::SizeAllCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
      return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
      return Qt::DragMoveCursor;
    case crNoDrop:
      return Qt::ForbiddenCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    default:
      return Qt::ArrowCursor;
  }
}
// The override in force; crDefault means that nothing of ours is on Qt's cursor stack.
Integer gOverride = crDefault;
}  // namespace

void ShowCursor(TWidget* W, Integer Cursor) {
  if (QWidget* w = q(W); w && w->cursor().shape() != shapeOf(Cursor)) w->setCursor(shapeOf(Cursor));
}

void SetOverrideCursor(Integer Cursor) {
  if (Cursor == gOverride) return;
  EnsureApplication();
  // Qt stacks override cursors, so the old one is popped before the next is pushed. Going from
  // crHourGlass to crDrag to crDefault makes two pushes and two pops and leaves the stack as it
  // was.
  if (gOverride != crDefault) QApplication::restoreOverrideCursor();
  gOverride = Cursor;
  if (Cursor != crDefault) QApplication::setOverrideCursor(QCursor(shapeOf(Cursor)));
}

Integer OverrideCursor() {
  return gOverride;
}

void SetToolTip(TWidget* W, const std::string& Text) {
  if (QWidget* w = q(W)) w->setToolTip(ToQString(Text));
}

void PostedMessagesWaiting() {
  // One queued call handles whatever has been posted by the time it runs, so further requests
  // until then are dropped.
  if (!QCoreApplication::instance() || gPostedScheduled) return;
  gPostedScheduled = true;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        // Cleared before processing, so that a message posted by a handler schedules another
        // round.
        gPostedScheduled = false;
        GuardedCall(nullptr, [] { ProcessPostedMessages(); });
      },
      Qt::QueuedConnection);
}

TWidget* CreateFormWindow(TWinControl* Control) {
  TWidget* w = CreateHost(Control);
  // Not leaked: the host widget owns its chrome as a child object.
  new FormChrome(w->Q);
  return w;
}

void SetMdiClient(TWidget* Frame, bool On) {
  if (FormChrome* c = FormChrome::of(q(Frame))) c->setMdi(On);
}

void PlaceMdiClient(TWidget* Frame, Integer Left, Integer Top, Integer Width, Integer Height) {
  if (FormChrome* c = FormChrome::of(q(Frame))) c->placeMdi(QRect(Left, Top, Width, Height));
}

// Only records the frame's area; the form moves into it at the next SetParentWidget without a
// parent. SetMdiClient must have created the area first.
void SetMdiChild(TWidget* Child, TWidget* Frame) {
  FormChrome* c = FormChrome::of(q(Frame));
  if (Child && c) Child->MdiArea = c->mdi();
}

void SetMdiActive(TWidget* Frame, TWidget* Child) {
  FormChrome* c = FormChrome::of(q(Frame));
  if (!c || !c->mdi()) return;
  auto* sub = Child ? qobject_cast<QMdiSubWindow*>(Child->Outer.data()) : nullptr;
  // Nothing to do if it is already active; a null child clears the active sub-window.
  if (c->mdi()->activeSubWindow() == sub) return;
  // The previous value is restored rather than false, so nested calls keep the flag set until the
  // outermost ends.
  bool was = gModelActivating;
  gModelActivating = true;
  c->mdi()->setActiveSubWindow(sub);
  gModelActivating = was;
}

void SetWindowState(TWidget* W, int State) {
  QWidget* w = outer(W);
  if (!w) return;
  // Only the two size states are replaced; others, such as the active flag, are kept.
  Qt::WindowStates s = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (State == wsMinimizedState) s |= Qt::WindowMinimized;
  if (State == wsMaximizedState) s |= Qt::WindowMaximized;
  if (s != w->windowState()) w->setWindowState(s);
}

void SetWindowFlags(TWidget* W, int BorderStyle, uint8_t BorderIcons, bool StayOnTop) {
  QWidget* w = outer(W);
  // Only a real top-level window has a border and title bar for these flags to change.
  if (!w || W->MdiArea || !w->isWindow()) return;
  // The caller passes plain integers, so this order must match the numbers it uses for border
  // styles.
  enum { bsNone, bsSingle, bsSizeable, bsDialog };
  // CustomizeWindowHint switches off Qt's default decorations, so that only what is added below
  // appears.
  Qt::WindowFlags f = (BorderStyle == bsDialog ? Qt::Dialog : Qt::Window) |
                      Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (BorderStyle == bsNone) f |= Qt::FramelessWindowHint;
  if (BorderIcons & 1) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // Bit 1 is the system menu with the close button, 2 minimize and 4 maximize. With all three set,
  // a sizeable form gets every button and a dialog only the close button.
  if (BorderStyle != bsDialog) {
    if (BorderIcons & 2) f |= Qt::WindowMinimizeButtonHint;
    if (BorderIcons & 4) f |= Qt::WindowMaximizeButtonHint;
  }
  if (StayOnTop) f |= Qt::WindowStaysOnTopHint;
  // Setting window flags hides a visible window in Qt, so equal flags are left alone.
  if (w->windowFlags() != f) w->setWindowFlags(f);
}

void SetModal(TWidget* W, bool Modal) {
  // Qt ignores a change of modality while the window is visible, so this belongs before showing
  // it.
  if (QWidget* w = outer(W)) w->setWindowModality(Modal ? Qt::ApplicationModal : Qt::NonModal);
}

void ActivateWindow(TWidget* W) {
  if (QWidget* w = outer(W)) {
    w->raise();
    // An MDI sub-window is only raised here; its activation goes through SetMdiActive.
    if (w->isWindow()) w->activateWindow();
  }
}

void SetScrollBar(TWidget* W, bool Horizontal, bool Visible, Integer Max, Integer Page,
                  Integer Position, Integer Increment, bool Tracking) {
  if (FormChrome* c = FormChrome::of(q(W)))
    c->setBar(Horizontal, Visible, Max, Page, Position, Increment, Tracking);
}

bool ClientSize(TWidget* W, Integer& Width, Integer& Height) {
  FormChrome* c = FormChrome::of(q(W));
  // For a control without chrome or a form not on screen the answer is false, and the two outputs
  // are left untouched.
  if (!c || !outer(W)->isVisible()) return false;
  (void)c;
  Width = Integer(q(W)->width());
  Height = Integer(q(W)->height());
  return true;
}

void ArrangeMdiIcons(TWidget* Frame) {
  FormChrome* c = FormChrome::of(q(Frame));
  if (!c || !c->mdi()) return;
  // Lines up the minimized sub-windows along the bottom in order of creation. Three icons 160 wide
  // land at x = 0, 160 and 320.
  int x = 0, bottom = c->mdi()->viewport()->height();
  for (QMdiSubWindow* sub : c->mdi()->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isMinimized()) continue;
    QSize s = sub->size();
    sub->move(x, bottom - s.height());
    x += s.width();
  }
}

void ScreenSize(Integer& Width, Integer& Height) {
  // Qt knows the screens only once the application exists.
  EnsureApplication();
  QSize s = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
  Width = Integer(s.width());
  Height = Integer(s.height());
}

// Runs one round of the event loop and tells whether any event was handled; with Wait it blocks
// until there is one.
bool ProcessEvents(bool Wait) {
  EnsureApplication();
  if (!gCounter) {
    gCounter = new EventCounter;
    // A filter on the application object sees the events of every object in its thread, not just
    // the application's own.
    QCoreApplication::instance()->installEventFilter(gCounter);
  }
  int before = gCounter->Count;
  // processEvents does not carry out deferred deletions, so widgets given to deleteLater by
  // Destroy are deleted here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents(Wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
  return gCounter->Count != before;
}

void WakeUp() {
  // Ends the wait of a ProcessEvents(true) call. The dispatcher is the one of the calling thread,
  // and without one nothing happens.
  if (auto* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

}  // namespace widgetset
