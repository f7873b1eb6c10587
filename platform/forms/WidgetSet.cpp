// Qt windows behind the windowed controls. Input is translated into window
// messages here, and only here, and handed to the control model, which
// routes it as the window system would (capture, window-less children).

#include "platform/forms/WidgetSet.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/WidgetSetApi.h"
#include "platform/graphics/QtCanvas.h"

namespace {

const char* kControlProperty = "vartoControl";

Word keysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
  Word k = 0;
  if (buttons & Qt::LeftButton) k |= MK_LBUTTON;
  if (buttons & Qt::RightButton) k |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) k |= MK_MBUTTON;
  if (mods & Qt::ShiftModifier) k |= MK_SHIFT;
  if (mods & Qt::ControlModifier) k |= MK_CONTROL;
  return k;
}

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
  return c;
}

// The Qt input event being delivered, and whether its own widget should get it.
const QObject* gInputTarget = nullptr;
bool gPassToNative = false;

// Catches the mouse input of every widget the widget set made and hands it
// to the model as messages, at the top-level window's client coordinates.
class InputFilter : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        break;
      default:
        return false;
    }
    TWinControl* c = widgetset::ControlOf(obj);
    if (!c) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    TWinControl* top = topLevel(c);
    QWidget* topWidget = widgetset::QtWidget(top);
    if (!topWidget) return false;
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
    const QObject* outerTarget = gInputTarget;
    bool outerPass = gPassToNative;
    gInputTarget = obj;
    gPassToNative = false;
    DeliverMouseInput(top, msg, keysOf(held, me->modifiers()), Integer(p.x()), Integer(p.y()));
    bool pass = gPassToNative;
    gInputTarget = outerTarget;
    gPassToNative = outerPass;
    return !pass;
  }
};

// The paint events in progress, innermost last.
struct PaintContext {
  QPainter* Painter;
  QRegion Dirty;  // in the window's coordinates
  QPoint Origin;  // of the window-less child being painted
};
std::vector<PaintContext> gPaints;

// A plain window whose painting and input belong to the model.
class HostWidget : public QWidget {
 public:
  explicit HostWidget(TWinControl* c) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    (void)c;
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    TWinControl* c = widgetset::ControlOf(this);
    if (!c) return;
    QPainter p(this);
    gPaints.push_back({&p, e->region(), QPoint()});
    try {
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
    if (!c) return;
    QRect g = geometry();
    if (g.x() != c->Left() || g.y() != c->Top() || g.width() != c->Width() ||
        g.height() != c->Height())
      c->UpdateBoundsFromWidget(Integer(g.x()), Integer(g.y()), Integer(g.width()),
                                Integer(g.height()));
  }
};

InputFilter* gFilter = nullptr;

QWidget* q(TWidget* w) {
  return w ? w->Q.data() : nullptr;
}

}  // namespace

namespace widgetset {

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "varto";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the program
}

QWidget* QtWidget(const TWinControl* Control) {
  return Control ? q(Control->Widget()) : nullptr;
}

TWinControl* ControlOf(const QObject* Widget) {
  if (!Widget) return nullptr;
  QVariant v = Widget->property(kControlProperty);
  return v.isValid() ? static_cast<TWinControl*>(v.value<void*>()) : nullptr;
}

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
    w->setProperty(kControlProperty, QVariant());
    w->hide();
    w->deleteLater();
    w->setParent(nullptr);
  }
  delete W;
}

void SetParentWidget(TWidget* W, TWidget* Parent) {
  QWidget* w = q(W);
  if (!w) return;
  bool shown = w->isVisible();
  w->setParent(q(Parent));
  if (shown) w->show();
}

void SetGeometry(TWidget* W, Integer Left, Integer Top, Integer Width, Integer Height) {
  if (QWidget* w = q(W)) w->setGeometry(Left, Top, Width, Height);
}

void SetShown(TWidget* W, bool Shown) {
  if (QWidget* w = q(W)) w->setVisible(Shown);
}

void SetEnabled(TWidget* W, bool Enabled) {
  if (QWidget* w = q(W)) w->setEnabled(Enabled);
}

void SetText(TWidget* W, const std::string& Text) {
  if (QWidget* w = q(W); w && w->isWindow())
    w->setWindowTitle(QString::fromStdString(AnsiToUtf8(Text)));
}

void Invalidate(TWidget* W, Integer Left, Integer Top, Integer Width, Integer Height) {
  if (QWidget* w = q(W)) w->update(Left, Top, Width, Height);
}

void InvalidateAll(TWidget* W) {
  if (QWidget* w = q(W)) w->update();
}

void RepaintNow(TWidget* W) {
  if (QWidget* w = q(W)) w->repaint();
}

void Raise(TWidget* W) {
  if (QWidget* w = q(W)) w->raise();
}

void Lower(TWidget* W) {
  if (QWidget* w = q(W)) w->lower();
}

void DefaultHandling(TWinControl* Control, TMessage& Message) {
  if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && gInputTarget &&
      ControlOf(gInputTarget) == Control)
    gPassToNative = true;
}

void BindPaintCanvas(TCanvas* Canvas) {
  BindCanvas(Canvas, gPaints.empty() ? static_cast<QPainter*>(nullptr) : gPaints.back().Painter,
             TFont::PixelsPerInch);
}

void UnbindCanvas(TCanvas* Canvas) { BindCanvas(Canvas, static_cast<QPainter*>(nullptr)); }

bool PaintPending(Integer Left, Integer Top, Integer Width, Integer Height) {
  if (gPaints.empty()) return false;
  const PaintContext& pc = gPaints.back();
  return pc.Dirty.intersects(QRect(pc.Origin.x() + Left, pc.Origin.y() + Top, Width, Height));
}

void PushPaintOrigin(Integer Left, Integer Top, Integer Width, Integer Height) {
  if (gPaints.empty()) return;
  PaintContext pc = gPaints.back();
  pc.Painter->save();
  pc.Painter->translate(Left, Top);
  pc.Painter->setClipRect(0, 0, Width, Height, Qt::IntersectClip);
  pc.Origin += QPoint(Left, Top);
  gPaints.push_back(pc);
}

void PopPaintOrigin() {
  if (gPaints.size() < 2) return;
  gPaints.back().Painter->restore();
  gPaints.pop_back();
}

void CaptureChanged(TWidget* W) {
  // The model routes captured input itself; Qt only needs to keep sending
  // the mouse to the captured window's tree once the button is up.
  static QPointer<QWidget> grabbed;
  if (QGuiApplication::platformName() == "offscreen") return;  // nothing to grab there
  if (grabbed) grabbed->releaseMouse();
  grabbed = q(W);
  if (grabbed && grabbed->isVisible()) grabbed->grabMouse();
}

}  // namespace widgetset
