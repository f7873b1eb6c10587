#pragma once
// The Qt side of windowed controls, for platform code only.

#include <QPointer>
#include <QWidget>

class TWinControl;

struct TWidget {
  QPointer<QWidget> Q;
  TWinControl* Control = nullptr;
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
}  // namespace widgetset
