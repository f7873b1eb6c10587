#pragma once
// The Qt side of windowed controls, for platform code only.

#include <QPointer>
#include <QWidget>

#include "platform/forms/Controls.h"

class QMdiArea;
class QScrollBar;
class TMenuItem;
class TWinControl;

struct TWidget {
  QPointer<QWidget> Q;  // input, painting and the children's windows
  TWinControl* Control = nullptr;
  // A form's window inside an MDI frame: the sub-window that carries its
  // bounds, and the frame's MDI area it goes into.
  QPointer<QWidget> Outer;
  QPointer<QWidget> MdiArea;
};

namespace widgetset {
// Makes sure a QApplication exists (offscreen when there is no display).
void EnsureApplication();
QWidget* QtWidget(const TWinControl* Control);  // none while the control is not showing
// The control behind a Qt widget made by the widget set, or none.
TWinControl* ControlOf(const QObject* Widget);
// Wraps a native widget that a control class makes for itself; its input
// goes to the model first like any other.
TWidget* Adopt(TWinControl* Control, QWidget* Native);
// The window that carries a control's bounds: a form's MDI sub-window, else its own.
QWidget* OuterWidget(const TWinControl* Control);
// Puts a menu bar above a top-level form's client area: the form's window
// becomes a frame holding the bar and the client window (MDI children show
// no bar of their own). The bar stays its menu's.
void SetMenuBar(TWidget* W, QWidget* Bar);
// The MDI area of a frame form, or none.
QMdiArea* MdiArea(const TWinControl* Frame);
QScrollBar* ScrollBar(const TWinControl* Form, bool Horizontal);
// The menu item behind an action or menu made by the widget set, or none.
TMenuItem* MenuItemOf(const QObject* Native);
inline TWinControl* OwnerOf(const QObject* Native, const TWinControl*) {
  return ControlOf(Native);
}
inline TMenuItem* OwnerOf(const QObject* Native, const TMenuItem*) {
  return MenuItemOf(Native);
}
// Runs a handler of a native window's (or menu action's) signal only while
// it still belongs to the control (or item): one being destroyed tells
// nobody. A failure stops at this boundary and is shown by the application,
// since it cannot pass through the toolkit's signal dispatch.
template <class W, class M, class F>
auto Guarded(const W* Widget, M* Model, F Handler) {
  return [Widget, Model, Handler](auto&&... Args) {
    if (OwnerOf(Widget, Model) == Model) GuardedCall(Model, [&] { Handler(Args...); });
  };
}
}  // namespace widgetset
