#pragma once
// What menus ask of the toolkit: each item, once a native menu shows it, is
// an action in its parent's native menu and, while it has items, a native
// menu of its own. Implemented over Qt in WidgetSetMenus.cpp. An item without
// a native side yet makes each call do nothing; the widget set makes it the
// first time a menu bar or popup holding the item is made.

#include "platform/forms/Menus.h"

class QMenu;
class QMenuBar;
struct TWidget;

namespace widgetset {

// Shows the item's caption, its shortcut's text, its separator, check mark,
// enabled and visible states and its hint.
void ShowMenuItem(const TMenuItem* Item);
// Shows the item's items, in their order: an item that gains its first
// item gets a menu, one that loses its last goes back to a plain action.
void ShowMenuItems(TMenuItem* Item);
// Frees the item's native side (the item is going).
void ReleaseMenuItem(TMenuItem* Item);

// Shows a popup menu at a screen point, the whole of it moved left by its
// width (paRight) or half of it (paCenter), until the user chooses an item or
// dismisses it; the item chosen, or none. Its click is the caller's to run:
// a choice waits until the menu has closed, in nested popups too.
TMenuItem* RunPopupMenu(TPopupMenu* Menu, Integer X, Integer Y, TPopupAlignment Alignment);
// A point in a top-level control's window, on the screen; left as it is
// while the control shows no window.
void MapToScreen(const TWinControl* Top, Integer& X, Integer& Y);

// Puts the main menu's bar above a top-level form's client area (MDI
// children show none); the bar is made on first use and goes with the menu.
void ShowMainMenu(TWidget* W, TMainMenu* Menu);

// The toolkit's menu bar for a main menu, made on first use and kept in step
// with the items.
QMenuBar* MenuBar(TMainMenu* Menu);
// The toolkit's menu of an item with items, or of a popup menu; none before
// the menu has been shown or its bar made.
QMenu* ItemMenu(const TMenuItem* Item);
QMenu* PopupMenuOf(const TPopupMenu* Menu);

}  // namespace widgetset
