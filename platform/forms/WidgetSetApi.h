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
// W's children are destroyed next, then W: until then they stay in it as
// they are, since taking each out of a window on its own walks the window's
// whole focus chain and repaint region (quadratic for thousands of children).
void ChildrenGoing(TWidget* W);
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

// Keyboard, focus and cursors.
bool KeyIsDown(Word VirtKey);  // as of the last input event
void SetFocus(TWidget* W);
void ShowCursor(TWidget* W, Integer Cursor);
void SetOverrideCursor(Integer Cursor);  // crDefault: none
Integer OverrideCursor();
void SetToolTip(TWidget* W, const std::string& Text);
// Messages were posted: they are delivered from the toolkit's event loop too.
void PostedMessagesWaiting();

// Forms: a top-level window with scroll bars on its client area, which may
// hold an MDI client area or live in another form's.
TWidget* CreateFormWindow(TWinControl* Control);
void SetMdiClient(TWidget* Frame, bool On);
void PlaceMdiClient(TWidget* Frame, Integer Left, Integer Top, Integer Width, Integer Height);
void SetMdiChild(TWidget* Child, TWidget* Frame);  // before its first SetParentWidget
void SetMdiActive(TWidget* Frame, TWidget* Child);
void ArrangeMdiIcons(TWidget* Frame);
enum { wsNormalState, wsMinimizedState, wsMaximizedState };
void SetWindowState(TWidget* W, int State);
void SetWindowFlags(TWidget* W, int BorderStyle, uint8_t BorderIcons, bool StayOnTop);
void SetModal(TWidget* W, bool Modal);
void ActivateWindow(TWidget* W);
// Scroll bar of a form's client area; its moves come back as WM_HSCROLL/WM_VSCROLL.
void SetScrollBar(TWidget* W, bool Horizontal, bool Visible, Integer Max, Integer Page,
                  Integer Position, Integer Increment, bool Tracking);
inline constexpr Integer ScrollBarExtent = 16;
// The inner size of a shown form window (an MDI child's inside its border,
// scroll bars included); false while it does not show.
bool ClientSize(TWidget* W, Integer& Width, Integer& Height);
void ScreenSize(Integer& Width, Integer& Height);

// The event loop: handles what is waiting (or waits for something first);
// true when anything was handled.
bool ProcessEvents(bool Wait);
void WakeUp();

// Painting, while a window's paint event runs: canvases draw into its
// painter; a window-less child paints with its origin moved to its corner
// and its drawing clipped to its bounds.
void BindPaintCanvas(TCanvas* Canvas);
void UnbindCanvas(TCanvas* Canvas);
bool PaintPending(Integer Left, Integer Top, Integer Width, Integer Height);
void PushPaintOrigin(Integer Left, Integer Top, Integer Width, Integer Height);
void PopPaintOrigin();
}  // namespace widgetset
