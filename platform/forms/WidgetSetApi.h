#pragma once
// What the control model asks of the toolkit behind it. Implemented over Qt
// in WidgetSet.cpp; the model itself never sees a toolkit type.

#include <string>

#include "platform/classes/Messages.h"
#include "platform/rtl/SysUtils.h"

class TCanvas;
class TWinControl;
struct TWidget;

namespace widgetset {
TWidget* CreateHost(TWinControl* Control);  // a plain window that hands its input to the model
void Destroy(TWidget* W);
void SetParentWidget(TWidget* W, TWidget* Parent);  // no parent: a top-level window
void SetGeometry(TWidget* W, Integer Left, Integer Top, Integer Width, Integer Height);
void SetShown(TWidget* W, bool Shown);
void SetEnabled(TWidget* W, bool Enabled);
void SetText(TWidget* W, const std::string& Text);
void Invalidate(TWidget* W, Integer Left, Integer Top, Integer Width, Integer Height);
void InvalidateAll(TWidget* W);
void RepaintNow(TWidget* W);
void Raise(TWidget* W);
void Lower(TWidget* W);
// A message reached the default handling of a windowed control: when it is
// the input event being delivered to that control's own native window, the
// window gets the event after all.
void DefaultHandling(TWinControl* Control, TMessage& Message);
// The window holding the mouse changed (none: released).
void CaptureChanged(TWidget* W);

// Painting, while a window's paint event runs: canvases draw into its
// painter; a window-less child paints with its origin moved to its corner
// and its drawing clipped to its bounds.
void BindPaintCanvas(TCanvas* Canvas);
void UnbindCanvas(TCanvas* Canvas);
bool PaintPending(Integer Left, Integer Top, Integer Width, Integer Height);
void PushPaintOrigin(Integer Left, Integer Top, Integer Width, Integer Height);
void PopPaintOrigin();
}  // namespace widgetset
