#pragma once
// The designer's program-wide state: set by the frame, read by every design
// window, selection frame and dialog. The grid switch and steps, and the
// regional texts, are shared with the engine and live in engine/Varto_un.h.
//
// Design windows and their selection frames report to the frame by sending
// the WM_ messages below to FrameHandle, with lParam 0.

#include <cstdint>
#include <string>

#include "engine/Varto_un.h"  // GridEnabled, GridStepX, GridStepY, DecimalText, CurrencyText
#include "platform/classes/Messages.h"  // WM_CUT: a design window's Ctrl+Del
#include "platform/forms/Controls.h"    // HWND
#include "platform/graphics/Graphics.h"

class Tfrm_Report;

// The frame's window handle, set first thing in the frame's creation.
extern HWND FrameHandle;
// The current placement tool: one of the tc codes below; 0 until a tool button is pressed.
extern Integer ToolCode;
// The Lock button is down: clicked objects cannot be moved or sized.
extern bool LockEnabled;
// Set once an exit has been confirmed: design windows destroyed from then on
// send no WM_REPORTCLOSED.
extern bool AppClosing;

// The font that new labels, data fields and memos receive (settings [font]).
extern std::string DefaultFontName;
extern Integer DefaultFontSize;  // points
extern TColor DefaultFontColor;
extern bool DefaultFontBold;
extern bool DefaultFontItalic;
extern bool DefaultFontUnderline;
// Gives Font the default font's name, colour, size and styles.
void ApplyDefaultFont(TFont* Font);

// The settings file is this name with ".ini", in the Windows directory.
extern std::string SettingsBaseName;
// The design window made last by New, Open or Import; none before.
extern Tfrm_Report* LastReportWindow;

// ToolCode values. 2, 4 and 14 are not used.
enum : Integer {
  tcNone = 0,
  tcSelect = 1,
  tcDataField = 3,
  tcLabel = 5,
  tcLine = 6,
  tcRectangle = 7,
  tcMemo = 8,
  tcImage = 9,
  tcBand = 10,
  tcTable = 11,
  tcDataSource = 12,
  tcQuery = 13,
  tcDetailLink = 15,
  tcDataBase = 16,
};

// Messages to the frame; each is sent, so its handler has run when the send returns.
enum : uint32_t {
  WM_REPORTOPENED = 2024,    // a design window was created
  WM_REPORTCLOSED = 2025,    // wParam: the handle of the design window being destroyed
  WM_SELECTIONSET = 2026,    // a selection frame attached a control
  WM_SELECTIONEMPTY = 2027,  // a selection frame was emptied
  WM_BANDSRESET = 2029,      // a mouse button was released on a selection frame
  WM_TOOLDONE = 2030,        // a left press on a design window's background was handled
};
