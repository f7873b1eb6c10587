/*
 * Packs and unpacks the two 16-bit halves of a 32-bit message parameter and names the numbers used
 * with it. A sender joins two words into LParam, low half first, and a handler takes them apart
 * again through the record's accessors or the free word functions. The record starts out all zero,
 * which makes it a WM_NULL.
 */
#pragma once
// Window messages: the record every handler receives and the numbers the
// window system gives them.

#include <cstdint>

#include "platform/rtl/SysUtils.h"

// A message parameter wide enough for a window handle, which some messages carry.
using WPARAM = uint32_t;

struct TMessage {
  uint32_t Msg = 0;
  WPARAM WParam = 0;
  Longint LParam = 0;
  Longint Result = 0;

  // X is the low half of LParam and Y the high half, each from 0 to 65535. LParam 0x00140064 gives
  // X = 100 and Y = 20.
  Integer XPos() const { return Integer(LParam & 0xFFFF); }
  // Without the unsigned cast the shift would copy the sign bit down, and a Y of 0x8000 or more
  // would come out negative.
  Integer YPos() const { return Integer(uint32_t(LParam) >> 16); }
  Word Keys() const { return Word(WParam); }
};

// Hi is widened to unsigned before the shift, so its top bit lands in bit 31 without signed
// overflow.
inline constexpr Longint MakeLong(Word Lo, Word Hi) {
  return Longint(uint32_t(Lo) | (uint32_t(Hi) << 16));
}
inline constexpr Longint PointToLParam(Integer X, Integer Y) {
  return MakeLong(Word(X), Word(Y));
}
inline constexpr Word LoWord(Longint L) {
  return Word(uint32_t(L) & 0xFFFF);
}
inline constexpr Word HiWord(Longint L) {
  return Word(uint32_t(L) >> 16);
}

enum : uint32_t {
  WM_NULL = 0x0000,
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_MOVE = 0x0003,
  WM_SIZE = 0x0005,
  WM_ACTIVATE = 0x0006,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_ENABLE = 0x000A,
  WM_SETTEXT = 0x000C,
  WM_GETTEXT = 0x000D,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_ERASEBKGND = 0x0014,
  WM_SHOWWINDOW = 0x0018,
  WM_CANCELMODE = 0x001F,
  WM_SETCURSOR = 0x0020,
  WM_MOUSEACTIVATE = 0x0021,
  WM_NCHITTEST = 0x0084,
  WM_GETDLGCODE = 0x0087,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_COMMAND = 0x0111,
  WM_TIMER = 0x0113,
  WM_HSCROLL = 0x0114,
  WM_VSCROLL = 0x0115,
  // WM_MOUSEFIRST and WM_MOUSELAST repeat the values of the first and last mouse messages, so a
  // range test between them takes in the whole block. A switch cannot hold both names of such a
  // pair.
  WM_MOUSEFIRST = 0x0200,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MBUTTONDBLCLK = 0x0209,
  WM_MOUSELAST = 0x0209,
  WM_CUT = 0x0300,
  WM_COPY = 0x0301,
  WM_PASTE = 0x0302,
  WM_CLEAR = 0x0303,
  WM_USER = 0x0400,
};

// Key-state word of mouse messages.
enum : Word {
  MK_LBUTTON = 0x0001,
  MK_RBUTTON = 0x0002,
  MK_SHIFT = 0x0004,
  MK_CONTROL = 0x0008,
  MK_MBUTTON = 0x0010,
};

// Answers to WM_GETDLGCODE.
enum : Longint {
  DLGC_WANTARROWS = 0x0001,
  DLGC_WANTTAB = 0x0002,
  // Same bit as DLGC_WANTMESSAGE, so an answer cannot tell the two apart.
  DLGC_WANTALLKEYS = 0x0004,
  DLGC_WANTMESSAGE = 0x0004,
  DLGC_HASSETSEL = 0x0008,
  DLGC_WANTCHARS = 0x0080,
};

// Virtual-key codes.
enum : Word {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_CANCEL = 0x03,
  VK_MBUTTON = 0x04,
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
};
