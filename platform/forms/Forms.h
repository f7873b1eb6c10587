#pragma once
// Forms, the application and the screen: scrolling windows, MDI frames and
// children, modal windows, the message loop, hints and message boxes.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Controls.h"
#include "platform/forms/StdCtrls.h"  // TModalResult, mrNone ... mrAll

enum TScrollBarKind : uint8_t { sbHorizontal, sbVertical };
enum TBorderIcon : uint8_t { biSystemMenu, biMinimize, biMaximize };
using TBorderIcons = uint8_t;  // a set of TBorderIcon
// A form's border; its names are the library's bsNone ... bsDialog.
enum class TFormBorderStyle : uint8_t { bsNone, bsSingle, bsSizeable, bsDialog };
enum TFormStyle : uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition : uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter
};
enum TWindowState : uint8_t { wsNormal, wsMinimized, wsMaximized };
enum TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
enum TTileMode : uint8_t { tbHorizontal, tbVertical };

// Message boxes: buttons, icons and default button of Flags; the answer.
enum : int {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_ABORTRETRYIGNORE = 0x0002,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_RETRYCANCEL = 0x0005,
  MB_ICONHAND = 0x0010,
  MB_ICONSTOP = 0x0010,
  MB_ICONERROR = 0x0010,
  MB_ICONQUESTION = 0x0020,
  MB_ICONEXCLAMATION = 0x0030,
  MB_ICONWARNING = 0x0030,
  MB_ICONASTERISK = 0x0040,
  MB_ICONINFORMATION = 0x0040,
  MB_DEFBUTTON1 = 0x0000,
  MB_DEFBUTTON2 = 0x0100,
  MB_DEFBUTTON3 = 0x0200,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Scroll codes of WM_HSCROLL / WM_VSCROLL (WParam); the thumb position is the low word of LParam.
enum : Word {
  SB_LINEUP = 0,
  SB_LINEDOWN = 1,
  SB_PAGEUP = 2,
  SB_PAGEDOWN = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_BOTTOM = 7,
  SB_ENDSCROLL = 8,
};

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;
using TIdleEvent = TEvent<TObject*, bool&>;

namespace types {
extern const TTypeInfo TBorderIcons;
extern const TTypeInfo TFormBorderStyle;
extern const TTypeInfo TFormStyle;
extern const TTypeInfo TPosition;
extern const TTypeInfo TWindowState;
extern const TTypeInfo TControlScrollBar;
extern const TTypeInfo TCloseEvent;
extern const TTypeInfo TCloseQueryEvent;
}  // namespace types

namespace consts {
inline constexpr const char* SCannotShowModal = "Cannot make a visible window modal";
inline constexpr const char* SMDIChildNotVisible = "Cannot hide an MDI Child Form";
inline constexpr const char* SNoMDIForm = "Cannot create form. No MDI forms are currently active";
}  // namespace consts

class TScrollingWinControl;
class TForm;

// One scroll bar of a scrolling window. Position runs from 0 to Range less
// the client size; moving it moves every child control by the difference.
class TControlScrollBar : public TPersistent {
  VARTO_CLASS(TControlScrollBar)
 public:
  TControlScrollBar(TScrollingWinControl* Control, TScrollBarKind Kind)
      : control_(Control), kind_(Kind) {}
  void Assign(TPersistent* Source) override;

  TScrollBarKind Kind() const { return kind_; }
  Integer Increment() const { return increment_; }
  void SetIncrement(Integer v);
  Integer Position() const { return position_; }
  void SetPosition(Integer v);
  Integer Range() const { return range_; }
  void SetRange(Integer v);
  bool Tracking() const { return tracking_; }
  void SetTracking(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Shown: visible and its range beyond the client size.
  bool IsScrollBarVisible() const { return shown_; }

  void ScrollMessage(TMessage& Message);

 private:
  friend class TScrollingWinControl;
  TScrollingWinControl* control_;
  TScrollBarKind kind_;
  Integer increment_ = 8;
  Integer position_ = 0;
  Integer range_ = 0;
  Integer calcRange_ = 0;
  bool tracking_ = false;
  bool visible_ = true;
  bool shown_ = false;
};

class TScrollingWinControl : public TWinControl {
  VARTO_CLASS(TScrollingWinControl)
 public:
  explicit TScrollingWinControl(TComponent* AOwner);
  ~TScrollingWinControl() override;

  TControlScrollBar* HorzScrollBar() const { return horz_; }
  void SetHorzScrollBar(TControlScrollBar* v) { horz_->Assign(v); }
  TControlScrollBar* VertScrollBar() const { return vert_; }
  void SetVertScrollBar(TControlScrollBar* v) { vert_->Assign(v); }
  // Kept as a setting: the ranges are the ones set, never computed from the children.
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool v);

  // The client area: the window less the scroll bars shown on it.
  Integer ClientWidth() const;
  void SetClientWidth(Integer v);
  Integer ClientHeight() const;
  void SetClientHeight(Integer v);
  // Moves every child control by the distance; their Left and Top are where they show.
  void ScrollBy(Integer DeltaX, Integer DeltaY);
  // Shows or hides the bars for the client size, keeping the positions inside the ranges.
  void UpdateScrollBars();

  void UpdateShowing() override;

 protected:
  void WMHScroll(TMessage& Message);
  void WMVScroll(TMessage& Message);
  void WMSize(TMessage& Message);
  virtual void Resize() {}
  // The window size that holds the client area: Width and Height, or the
  // inner size of a window shown in a frame.
  virtual void InnerSize(Integer& W, Integer& H) const;
  void AlignArea(Integer& L, Integer& T, Integer& W, Integer& H) const override;

 private:
  TControlScrollBar* horz_;
  TControlScrollBar* vert_;
  bool autoScroll_ = true;
  bool updating_ = false;
};

// How a descendant with a form description of its own is constructed: its
// constructor ends with CompleteCreation.
enum class TFormCreation { Deferred };

class TForm : public TScrollingWinControl {
  VARTO_CLASS(TForm)
 public:
  // A plain form: created at once (OnCreate has nothing to run yet).
  explicit TForm(TComponent* AOwner);
  void BeforeDestruction() override;

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* Control);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons v);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle v);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle v);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool v) { keyPreview_ = v; }
  TComponent* Menu() const { return menu_; }
  void SetMenu(TComponent* v);
  Integer PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(Integer v) { pixelsPerInch_ = v; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition v) { position_ = v; }
  bool Scaled() const { return scaled_; }
  void SetScaled(bool v) { scaled_ = v; }
  TComponent* WindowMenu() const { return windowMenu_; }
  void SetWindowMenu(TComponent* v);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState v);
  TTileMode TileMode() const { return tileMode_; }
  void SetTileMode(TTileMode v) { tileMode_ = v; }

  // A form's window is its own: it shows while visible (an MDI child while its frame shows).
  bool Showing() const override;
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
  void UpdateShowing() override;
  void SetFocus() override;

  void Show();
  void Hide();
  // Asks OnCloseQuery, then OnClose for what to do: hide (a normal form),
  // minimise (an MDI child), free or nothing. The main form's close ends the application.
  void Close();
  bool CloseQuery();
  // Frees the form once the messages waiting now have been handled.
  void Release();
  // Shows the form application-modal and runs the messages until ModalResult
  // is set; closing the window gives mrCancel. The form is hidden again.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v);
  bool Modal() const { return modal_; }
  bool Active() const { return active_; }
  void BringToFront();
  TCanvas* Canvas() const { return canvas_; }

  // MDI frame: the children, the active one first, then in their stacking order.
  int MDIChildCount() const { return int(mdiChildren_.size()); }
  TForm* MDIChildren(int Index) const;
  TForm* ActiveMDIChild() const { return mdiChildren_.empty() ? nullptr : mdiChildren_.front(); }
  void Cascade();
  void Tile();
  void ArrangeIcons();
  void Next();
  void Previous();
  ~TForm() override;

  void Notification(TComponent* AComponent, TOperation Operation) override;

  TNotifyEvent OnActivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnHide;
  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;
  TNotifyEvent OnShow;

 protected:
  TForm(TComponent* AOwner, TFormCreation);
  // Reads the form description, runs OnCreate and shows the form when it is
  // to be visible; the end of a descendant's constructor.
  void CompleteCreation();
  // Reads the form description of the form's class, before OnCreate.
  virtual void ReadFormDescription();
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoClose(TCloseAction& Action);
  virtual void DoShow();
  virtual void DoHide();
  virtual void Activate();
  virtual void Deactivate();
  virtual void Paint();
  void Resize() override;

  TWidget* CreateWidget() override;
  void InnerSize(Integer& W, Integer& H) const override;
  void SetFocusedControl(TWinControl* Control) override;
  void DefocusControl(TWinControl* Control, bool Removing) override;
  bool PreviewsKeys() const override { return keyPreview_; }
  void PaintWindow() override;

  void WMClose(TMessage& Message);
  void WMActivate(TMessage& Message);
  void WMMouseActivate(TMessage& Message);
  void CMRelease(TMessage& Message);
  void CMDialogKey(TMessage& Message);
  void CMWindowState(TMessage& Message);
  void CMMDIChildActivate(TMessage& Message);

 private:
  friend class TScreen;
  friend class TApplication;
  void init();
  TForm* mdiFrame() const;
  void updateMenuBar();
  void setActive(bool v);
  void activateChild(TForm* Child);
  void removeChild(TForm* Child);
  void placeMdiClient();
  void mdiClientRect(Integer& L, Integer& T, Integer& W, Integer& H) const;
  void closeModal();
  void setWindowFocus();
  void selectNext(TWinControl* Current, bool GoForward);
  void applyPosition();

  TWinControl* activeControl_ = nullptr;
  TWinControl* focusedControl_ = nullptr;
  TBorderIcons borderIcons_ = (1 << biSystemMenu) | (1 << biMinimize) | (1 << biMaximize);
  TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
  TFormStyle formStyle_ = fsNormal;
  bool keyPreview_ = false;
  TComponent* menu_ = nullptr;
  Integer pixelsPerInch_ = 96;
  TPosition position_ = poDesigned;
  bool scaled_ = true;
  TComponent* windowMenu_ = nullptr;
  TWindowState windowState_ = wsNormal;
  TTileMode tileMode_ = tbHorizontal;
  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  bool active_ = false;
  bool wasShowing_ = false;
  bool positioned_ = false;
  bool releasing_ = false;
  Integer restoreBounds_[4] = {0, 0, 0, 0};
  TCanvas* canvas_ = nullptr;
  std::vector<TForm*> mdiChildren_;  // of an MDI frame, the active one first
  TForm* frame_ = nullptr;           // of an MDI child
};

// Hints: the part before "|" shows as the tool tip, the part after it in a status line.
std::string GetShortHint(const std::string& Hint);
std::string GetLongHint(const std::string& Hint);

// Shows a message box; replaced by tests and the dialogs. The default asks Qt.
extern std::function<int(const std::string& Text, const std::string& Caption, int Flags)>
    MessageBoxHook;
// Called by ShowModal once the form shows, before its loop: a test sets
// controls and ModalResult here, and a result set here ends the loop at once.
extern std::function<void(TForm* Form)> ModalHook;

class TApplication : public TComponent {
  VARTO_CLASS(TApplication)
 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& v) { title_ = v; }
  const std::string& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::string& v) { helpFile_ = v; }
  // The program's icon, shown by its windows from the time it is set, which
  // makes the toolkit's application object; empty until then. Its bottom-left
  // pixel is the transparent colour, as in a glyph.
  TBitmap* Icon() const { return icon_; }
  void SetIcon(TBitmap* v);
  std::string ExeName() const;
  TForm* MainForm() const { return mainForm_; }

  // Makes the toolkit's application object, which measuring text and making
  // windows need; done by the first form at the latest.
  void Initialize();

  // Creates a form owned by the application; the first becomes the main form.
  template <class T>
  void CreateForm(T*& Reference) {
    Initialize();
    Reference = new T(this);
    formCreated(Reference);
  }
  void CreateForm(const std::function<TForm*(TComponent* Owner)>& Factory, TForm*& Reference);
  void CreateForm(const TClassInfo& InstanceClass, TForm*& Reference);

  // Shows the main form and handles messages until the application ends.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles every message waiting now, then returns.
  void ProcessMessages();
  // Handles what is waiting, or, when nothing is, runs OnIdle and waits.
  void HandleMessage();

  // Handles the exception being handled by the caller: shows its message.
  void HandleException(TObject* Sender);
  int MessageBox(const std::string& Text, const std::string& Caption, int Flags);
  // No help viewer exists: nothing is shown.
  bool HelpContext(Longint Context);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);

  TIdleEvent OnIdle;
  TNotifyEvent OnHint;

 private:
  friend class TForm;
  void formCreated(TForm* Form);
  void idle();
  void hintMouseMessage(TControl* Control, TMessage& Message);
  static void hintHook(TControl* Control, TMessage& Message);
  void Notification(TComponent* AComponent, TOperation Operation) override;

  std::string title_;
  std::string helpFile_;
  TBitmap* icon_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::string hint_;
  bool showHint_ = true;
  bool quit_ = false;
  TControl* mouseControl_ = nullptr;
};

class TScreen : public TComponent {
  VARTO_CLASS(TScreen)
 public:
  explicit TScreen(TComponent* AOwner) : TComponent(AOwner) {}

  Integer PixelsPerInch() const { return 96; }
  Integer Width() const;
  Integer Height() const;
  // Shows everywhere while not crDefault.
  TCursor Cursor() const;
  void SetCursor(TCursor v);
  HCURSOR Cursors(TCursor Index) const { return CursorHandle(Index); }
  int FormCount() const { return int(forms_.size()); }
  TForm* Forms(int Index) const;
  // The active form; an MDI frame's active child while the frame is active.
  TForm* ActiveForm() const;
  TWinControl* ActiveControl() const { return activeControl_; }

 private:
  friend class TForm;
  void addForm(TForm* f);
  void removeForm(TForm* f);
  void activate(TForm* f);

  std::vector<TForm*> forms_;   // the most recently active first
  TForm* activeTop_ = nullptr;  // the active top-level window
  TWinControl* activeControl_ = nullptr;
};

extern TApplication* Application;
extern TScreen* Screen;
