#pragma once
// The Qt side of windowed controls, for platform code only.

#include <QPointer>
#include <QWidget>

#include "platform/forms/Controls.h"

class QMdiArea;
class QMenu;
class QMenuBar;
class QScrollBar;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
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
// no bar of their own).
void SetMenuBar(TWidget* W, QWidget* Bar);
// The MDI area of a frame form, or none.
QMdiArea* MdiArea(const TWinControl* Frame);
QScrollBar* ScrollBar(const TWinControl* Form, bool Horizontal);
// The toolkit's menu bar for a main menu, made on first use and kept in step
// with the items. The form that shows the menu takes the bar into its window;
// the bar goes with the menu.
QMenuBar* MenuBar(TMainMenu* Menu);
// The toolkit's menu of an item with items, or of a popup menu; none before
// the menu has been shown or its bar made.
QMenu* ItemMenu(const TMenuItem* Item);
QMenu* PopupMenuOf(const TPopupMenu* Menu);
// Runs a handler of a native window's signal only while the window still
// belongs to the control: a window being destroyed tells nobody. A failure
// stops at this boundary and is shown by the application, since it cannot
// pass through the toolkit's signal dispatch.
template <class W, class F>
auto Guarded(const W* Widget, TWinControl* Control, F Handler) {
  return [Widget, Control, Handler](auto&&... Args) {
    if (ControlOf(Widget) == Control) GuardedCall(Control, [&] { Handler(Args...); });
  };
}
}  // namespace widgetset
