#pragma once
// The control classes as a data model: bounds, published properties, the
// parent/child tree, messages and the streaming hooks. The widget set
// (WidgetSetApi.h) makes and shows a windowed control's native window;
// window-less controls are painted by their parent.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Classes.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

VARTO_DECLARE_EXCEPTION(EInvalidOperation, Exception);

using TCursor = Integer;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSize = -5;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;

// A cursor as the window system hands it out (Screen.Cursors).
struct TCursorHandle {
  TCursor Cursor;
};
using HCURSOR = const TCursorHandle*;
HCURSOR CursorHandle(TCursor Cursor);
// Shows a cursor at once on the window under the mouse, or the one holding it;
// the next mouse move there shows the window's own cursor again (unless the
// mouse is captured). Returns the cursor shown before.
HCURSOR SetCursor(HCURSOR Cursor);
HCURSOR GetCursor();

enum TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TDragMode : uint8_t { dmManual, dmAutomatic };
enum TBorderStyle : uint8_t { bsNone, bsSingle };
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };
enum TDragState : uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

enum TShiftStateElem : uint8_t { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
// Keys and buttons held during a mouse or key event.
struct TShiftState {
  uint8_t Bits = 0;
  bool Contains(TShiftStateElem e) const { return (Bits >> e) & 1; }
  TShiftState& Include(TShiftStateElem e) {
    Bits |= uint8_t(1u << e);
    return *this;
  }
  bool operator==(const TShiftState&) const = default;
};

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, Integer, Integer>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, Integer, Integer>;
using TDragDropEvent = TEvent<TObject*, TObject*, Integer, Integer>;
using TDragOverEvent = TEvent<TObject*, TObject*, Integer, Integer, TDragState, bool&>;
using TEndDragEvent = TEvent<TObject*, TObject*, Integer, Integer>;
using TKeyEvent = TEvent<TObject*, Word&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

namespace types {
extern const TTypeInfo TAlign;
extern const TTypeInfo TAlignment;
extern const TTypeInfo TDragMode;
extern const TTypeInfo TBorderStyle;
extern const TTypeInfo TMouseEvent;
extern const TTypeInfo TMouseMoveEvent;
extern const TTypeInfo TDragDropEvent;
extern const TTypeInfo TDragOverEvent;
extern const TTypeInfo TEndDragEvent;
extern const TTypeInfo TKeyEvent;
extern const TTypeInfo TKeyPressEvent;
extern const TTypeInfo TWinControl;  // a link to a windowed control
}  // namespace types

class TControl;
class TWinControl;
struct TWidget;  // the toolkit's window behind a windowed control

using HWND = uint32_t;

// Notifications a control sends itself when a property that shows changes.
enum : uint32_t {
  CM_BASE = 0xB000,
  CM_ENABLEDCHANGED = CM_BASE + 1,
  CM_VISIBLECHANGED = CM_BASE + 2,
  CM_COLORCHANGED = CM_BASE + 3,
  CM_FONTCHANGED = CM_BASE + 4,
  CM_TEXTCHANGED = CM_BASE + 5,
  CM_SHOWINGCHANGED = CM_BASE + 6,
  CM_CURSORCHANGED = CM_BASE + 7,
  CM_ENTER = CM_BASE + 8,
  CM_EXIT = CM_BASE + 9,
  CM_DIALOGKEY = CM_BASE + 10,    // a Tab or arrow key the focused control leaves to its form
  CM_RELEASE = CM_BASE + 11,      // a form frees itself
  CM_WINDOWSTATE = CM_BASE + 12,  // the window system minimised, maximised or restored a window
  CM_MDICHILDACTIVATE = CM_BASE + 13,  // to an MDI frame: LParam is the newly active child
};

// WParam of WM_ACTIVATE.
enum : Word { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };
// KeyData of key messages: Alt was held.
inline constexpr Longint AltMask = 0x20000000;

namespace consts {
inline constexpr const char* SCannotFocus = "Cannot focus a disabled or invisible window";
}

// What a control does with the mouse on its own (the library's ControlStyle).
enum TControlStyleFlag : uint16_t {
  csCaptureMouse = 1,  // a press holds the mouse until its release
  csClickEvents = 2,   // a press and release inside make a click
  csDoubleClicks = 4,  // double presses are double clicks
  csNoStdEvents = 8,   // mouse messages fire no OnMouse... events
};
// What is going on in a control right now (the library's ControlState).
enum TControlStateFlag : uint16_t {
  csLButtonDown = 1,
  csClicked = 2,
};

// Mouse key-state words and key-message data as shift states; Alt comes
// from the keyboard state.
TShiftState KeysToShiftState(Word Keys);
TShiftState KeyDataToShiftState(Longint KeyData);
// Negative while the key is down, as of the last input event.
Integer GetKeyState(Integer VirtKey);

// Lets the menus of the focused control's top-level window take a key as a
// shortcut before anything else sees it; true when a menu item took it. Set
// by the forms unit.
extern bool (*MenuShortCutHandler)(TWinControl* Top, Word Key);

// Opens a control's popup menu at a point of the control; true when it
// opened. Set by the menus unit.
extern bool (*PopupMenuHandler)(TControl* Control, Integer X, Integer Y);

// ---------------------------------------------------------------------------

class TControl : public TComponent {
  VARTO_CLASS(TControl)
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;
  void BeforeDestruction() override;

  // Setting the parent puts the control at the end of the parent's children.
  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* AParent);

  Integer Left() const { return left_; }
  void SetLeft(Integer v) { SetBounds(v, top_, width_, height_); }
  Integer Top() const { return top_; }
  void SetTop(Integer v) { SetBounds(left_, v, width_, height_); }
  Integer Width() const { return width_; }
  void SetWidth(Integer v) { SetBounds(left_, top_, v, height_); }
  Integer Height() const { return height_; }
  void SetHeight(Integer v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor v);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }

  // Published by the descendants that show them.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign v);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  TColor Color() const { return color_; }
  void SetColor(TColor v);  // the control stops following its parent's colour
  TCursor DragCursor() const { return dragCursor_; }
  void SetDragCursor(TCursor v) { dragCursor_ = v; }
  TDragMode DragMode() const { return dragMode_; }
  void SetDragMode(TDragMode v) { dragMode_ = v; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  TFont* Font() const { return font_; }
  void SetFont(TFont* v) { font_->Assign(v); }  // the control stops following its parent's font
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool v);
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool v);
  bool ParentShowHint() const { return parentShowHint_; }
  void SetParentShowHint(bool v);
  TComponent* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TComponent* v);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Shown on the screen: visible, and so is every parent up to a shown top-level window.
  virtual bool Showing() const;
  // Asks for the control to be painted again (soon, or at once for Repaint),
  // with what it draws around itself on its parent.
  void Invalidate();
  // How far a control draws beyond its rectangle on its parent's window
  // (borders, tints), on every side; 0 for most.
  virtual Integer ParentPaintMargin() const { return 0; }
  // Draws on the parent's window, in the parent's client coordinates and
  // unclipped by the control's rectangle; called while the parent paints,
  // right after the control itself, for controls with a margin.
  virtual void PaintOnParent(TCanvas* ParentCanvas) { (void)ParentCanvas; }
  void Repaint();

  // Set only by design tools; streamed as "IsControl".
  bool IsControl() const { return isControl_; }
  void SetIsControl(bool v) { isControl_ = v; }

  // Messages: Perform hands one to the control's window procedure, which
  // dispatches it to the message method of its class or DefaultHandler.
  Longint Perform(uint32_t Msg, WPARAM WParam, Longint LParam);
  virtual void WndProc(TMessage& Message);

  uint16_t ControlStyle() const { return controlStyle_; }
  void SetControlStyle(uint16_t v) { controlStyle_ = v; }
  uint16_t ControlState() const { return controlState_; }
  void SetControlState(uint16_t v) { controlState_ = v; }
  // The control holds the mouse: every mouse message goes to it.
  bool MouseCapture() const;
  void SetMouseCapture(bool Value);

  // Where the control's client area starts, in the coordinates of its top-level window.
  virtual void ClientOrigin(Integer& X, Integer& Y) const;
  // Moves the control to the top or the bottom of its parent's stacking order
  // (window-less and windowed controls are stacked apart).
  void BringToFront();
  void SendToBack();

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void DefineProperties(TFiler* Filer) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TDragDropEvent OnDragDrop;
  TDragOverEvent OnDragOver;
  TEndDragEvent OnEndDrag;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;

 protected:
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
  virtual void MouseMove(TShiftState Shift, Integer X, Integer Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
  virtual void Click();
  virtual void DblClick();

  void WMLButtonDown(TMessage& Message);
  void WMLButtonUp(TMessage& Message);
  void WMLButtonDblClk(TMessage& Message);
  void WMRButtonDown(TMessage& Message);
  void WMRButtonUp(TMessage& Message);
  void WMMButtonDown(TMessage& Message);
  void WMMButtonUp(TMessage& Message);
  void WMMouseMove(TMessage& Message);

  // Takes over whatever the control inherits from its parent.
  virtual void ParentPropsChanged();
  // Tells the children that something they may inherit changed.
  virtual void NotifyChildren() {}
  bool Adopting() const { return adopting_; }
  void SetAdopting(bool v) { adopting_ = v; }

 private:
  friend class TWinControl;
  void fontChanged();
  void mouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
  void mouseUp(TMessage& Message, TMouseButton Button);
  void releaseCapture();

  uint16_t controlStyle_ = csCaptureMouse | csClickEvents | csDoubleClicks;
  uint16_t controlState_ = 0;
  TWinControl* parent_ = nullptr;
  Integer left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TCursor cursor_ = crDefault;
  std::string hint_;
  TAlign align_ = alNone;
  std::string caption_;
  TColor color_ = clWindow;
  TCursor dragCursor_ = crDrag;
  TDragMode dragMode_ = dmManual;
  bool enabled_ = true;
  TFont* font_ = nullptr;
  bool parentColor_ = true;
  bool parentFont_ = true;
  bool parentShowHint_ = true;
  TComponent* popupMenu_ = nullptr;
  bool showHint_ = false;
  bool visible_ = true;
  bool isControl_ = false;
  bool adopting_ = false;  // while values come from the parent
};

class TWinControl : public TControl {
  VARTO_CLASS(TWinControl)
 public:
  explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
  ~TWinControl() override;
  // Frees every child control, detached first, whoever owns it.
  void BeforeDestruction() override;

  // Window-less children first, then windowed ones, each in parenting order.
  int ControlCount() const { return int(controls_.size() + winControls_.size()); }
  TControl* Controls(int Index) const;
  void InsertControl(TControl* AControl) { AControl->SetParent(this); }
  void RemoveControl(TControl* AControl);

  Longint HelpContext() const { return helpContext_; }
  void SetHelpContext(Longint v) { helpContext_ = v; }
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool v);
  bool ParentCtl3D() const { return parentCtl3D_; }
  void SetParentCtl3D(bool v);
  // The position among the parent's windowed children in tab order; -1 without a parent.
  Integer TabOrder() const;
  void SetTabOrder(Integer v);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool v) { tabStop_ = v; }

  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
  bool Showing() const override;
  // The toolkit window, made while the control is showing; none otherwise.
  TWidget* Widget() const { return widget_; }
  // Makes the toolkit windows of this control and its children, or hides
  // them, to follow Showing.
  virtual void UpdateShowing();

  // Keyboard focus. A control can take it while it and its parents below the
  // top-level window are visible and enabled; SetFocus raises
  // EInvalidOperation otherwise, or when the top-level window is not showing.
  bool CanFocus() const;
  bool Focused() const;
  virtual void SetFocus();
  // Called by the widget set when the window system moved or sized the window.
  void UpdateBoundsFromWidget(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);

  // The window handle, made on first use; messages reach the control by it.
  HWND Handle();
  bool HandleAllocated() const { return handle_ != 0; }
  void DestroyHandle();
  void WndProc(TMessage& Message) override;
  // What the window itself does with a message no handler took: a native
  // window gets the input it was sent.
  void DefaultHandler(TMessage& Message) override;
  // The top-most window-less child that is visible (and enabled, unless
  // AllowDisabled) at a point of the client area.
  TControl* ControlAtPos(Integer X, Integer Y, bool AllowDisabled = false) const;
  // Lays out the children whose Align is set: top, bottom, left and right
  // ones along the edges in that order, each kind in the order of the
  // children, then the client-aligned ones in what is left.
  void AlignControls();
  // Holds the layout back while many children come, go or change size (each
  // change would lay out all of them again); the last EnableAlign lays them
  // out once.
  void DisableAlign() { ++alignDisabled_; }
  void EnableAlign();
  // The area aligned children share: the client area.
  virtual void AlignArea(Integer& L, Integer& T, Integer& W, Integer& H) const;
  // The top-most visible, enabled windowed child at a point, or none.
  TWinControl* WinControlAtPos(Integer X, Integer Y) const;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyUp;

 protected:
  virtual void KeyDown(Word& Key, TShiftState Shift);
  virtual void KeyUp(Word& Key, TShiftState Shift);
  virtual void KeyPress(char& Key);
  virtual void DoEnter();
  virtual void DoExit();
  // Hooks of a top-level window (a form): the focus entered one of its
  // controls; a control that may hold it is leaving; whether it sees the keys
  // of its controls first; where its children are shown.
  virtual void SetFocusedControl(TWinControl* Control) { (void)Control; }
  virtual void DefocusControl(TWinControl* Control, bool Removing) {
    (void)Control, (void)Removing;
  }
  virtual bool PreviewsKeys() const { return false; }
  // The top-level window of the control's tree; the control itself without a parent.
  TWinControl* TopLevelWindow() const;

  void WMKeyDown(TMessage& Message);
  void WMKeyUp(TMessage& Message);
  void WMChar(TMessage& Message);
  void WMSetFocus(TMessage& Message);
  void WMKillFocus(TMessage& Message);
  void WMSetCursor(TMessage& Message);
  void CMEnter(TMessage& Message);
  void CMExit(TMessage& Message);
  void CMCursorChanged(TMessage& Message);

  void ParentPropsChanged() override;
  void NotifyChildren() override;
  // Hands a mouse message to the window-less child it is meant for; true when one took it.
  bool IsControlMouseMsg(TMessage& Message);
  // WM_PAINT: the control's own drawing, then its window-less children's,
  // bottom first.
  void WMPaint(TMessage& Message);
  // WM_ERASEBKGND: fills the window with the control's colour.
  void WMEraseBkgnd(TMessage& Message);
  virtual void PaintWindow() {}
  void PaintControls();
  // Called when the handle is made and before it goes.
  virtual void CreateWnd() {}
  virtual void DestroyWnd() {}
  // Makes the toolkit window of this control; a windowed control with a
  // native widget of its own overrides it.
  virtual TWidget* CreateWidget();

 private:
  friend class TControl;
  void addChild(TControl* c);
  void removeChild(TControl* c);
  void moveInTabList(TWinControl* c, int to);
  void freeChildren();
  bool doKey(TMessage& Message, bool Down);
  bool doKeyPress(TMessage& Message);
  void removeFocus(bool Removing);

  std::vector<TControl*> controls_;
  std::vector<TControl*> winControls_;
  std::vector<TWinControl*> tabList_;
  Longint helpContext_ = 0;
  bool ctl3D_ = true;
  bool parentCtl3D_ = true;
  Integer tabOrder_ = -1;  // wanted position while there is no parent
  bool tabStop_ = false;
  HWND handle_ = 0;
  TWidget* widget_ = nullptr;
  bool aligning_ = false;
  int alignDisabled_ = 0;
  void destroyWidget();
};

// The window system's calls, over the handles of windowed controls.
TWinControl* FindControl(HWND Handle);
Longint SendMessage(HWND Handle, uint32_t Msg, WPARAM WParam, Longint LParam);
// Queues the message; it is delivered by ProcessPostedMessages, in order.
bool PostMessage(HWND Handle, uint32_t Msg, WPARAM WParam, Longint LParam);
// Delivers the queued messages, those posted meanwhile included; false when none was waiting.
bool ProcessPostedMessages();
HWND SetCapture(HWND Handle);  // returns the window that held the mouse before
void ReleaseCapture();
HWND GetCapture();
// The control that holds the mouse: a window-less one through its parent's window.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);

// Mouse input arriving at a top-level window, its client coordinates: goes to
// the window holding the capture, else to the deepest windowed control under
// the point, as a message with the point in that control's client area.
void DeliverMouseInput(TWinControl* Window, uint32_t Msg, Word Keys, Integer X, Integer Y);

// The window holding the keyboard focus, or 0.
HWND GetFocus();
// Key input for the focused control: a Tab or arrow key that the control does
// not claim (WM_GETDLGCODE) goes to its form as CM_DIALOGKEY; everything else
// arrives as the message (a handler that sets the key to 0 keeps it from the
// native window). True when the form used it as a dialog key.
bool DeliverKeyInput(TWinControl* Focus, uint32_t Msg, Word Key, Longint KeyData);

// Set by the application: sees every mouse message a control receives (the
// hint follows the control under the mouse), and handles an exception that
// left an event handler run by the window system.
extern void (*HintMouseMessageHandler)(TControl* Control, TMessage& Message);
extern void (*ExceptionHandler)(TObject* Sender);
// Runs Proc; an exception it raises goes to ExceptionHandler (or is
// reported on the error output while there is none).
void GuardedCall(TObject* Sender, const std::function<void()>& Proc);

// A window-less control: its parent's window paints it, in its place.
class TGraphicControl : public TControl {
  VARTO_CLASS(TGraphicControl)
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  // Draws on the parent's window, with the control's top-left corner as its
  // origin; valid while the control paints.
  TCanvas* Canvas() const { return canvas_; }

 protected:
  virtual void Paint() {}
  void WMPaint(TMessage& Message);

 private:
  TCanvas* canvas_;
};

// A windowed control that paints its own window.
class TCustomControl : public TWinControl {
  VARTO_CLASS(TCustomControl)
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  TCanvas* Canvas() const { return canvas_; }

 protected:
  virtual void Paint() {}
  void PaintWindow() override;

 private:
  TCanvas* canvas_;
};

// An entry of TControl's or TWinControl's property table that only
// descendants publish, for their own tables; the second form redeclares its
// default. Raises EListError for a name the controls don't have.
TPropInfo ControlProp(std::string_view Name);
TPropInfo ControlProp(std::string_view Name, int32_t Default);

// Registers the control classes that streams create by class name.
void RegisterControlClasses();
