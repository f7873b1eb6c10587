#pragma once
// The standard controls: labels painted by their parent, and edits, memos,
// buttons, check boxes, radio buttons, group boxes, list boxes and combo
// boxes on native windows of the widget set.

#include "platform/forms/Controls.h"

enum TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState : uint8_t { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle : uint8_t {
  csDropDown,
  csSimple,
  csDropDownList,
  csOwnerDrawFixed,
  csOwnerDrawVariable
};
// A set of TOwnerDrawStateElem: bit n stands for the element of ordinal n.
enum TOwnerDrawStateElem : uint8_t { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = uint8_t;
inline constexpr TOwnerDrawState OwnerDrawBit(TOwnerDrawStateElem e) {
  return TOwnerDrawState(1u << e);
}

using TModalResult = Integer;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;

// What a button asks of the form it sits on, found by walking Parent() to the
// top-level control. Set by the forms unit; a top-level control that is no
// form ignores them.
extern void (*SetParentFormModalResult)(TWinControl* Top, TModalResult Result);
extern void (*CloseParentForm)(TWinControl* Top);

using TDrawItemEvent = TEvent<TObject*, Integer, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TObject*, Integer, Integer&>;

namespace types {
extern const TTypeInfo TScrollStyle;
extern const TTypeInfo TCheckBoxState;
extern const TTypeInfo TComboBoxStyle;
extern const TTypeInfo TLeftRight;  // taLeftJustify or taRightJustify
extern const TTypeInfo TModalResult;
extern const TTypeInfo TDrawItemEvent;
extern const TTypeInfo TMeasureItemEvent;
}  // namespace types

class TLabel : public TGraphicControl {
  VARTO_CLASS(TLabel)
 public:
  explicit TLabel(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  // Sizes the label to its caption when the caption, font or wrapping
  // change; not while the label is loaded, so that stored sizes win.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* v);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);

  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 protected:
  void Paint() override;
  void AdjustBounds();
  void CMTextChanged(TMessage& Message);

 private:
  // The caption as shown: "&" prefixes taken out when ShowAccelChar is on;
  // Accel is the index of the underlined character, or npos.
  std::string shownText(size_t& Accel) const;
  std::vector<std::string> lines(const std::string& Text, int Width) const;

  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  TWinControl* focusControl_ = nullptr;
  bool showAccelChar_ = true;
  bool transparent_ = false;
  bool wordWrap_ = false;
};

// A single-line edit on a native line edit; Text is the control's caption.
// Setting it, or typing, fires OnChange.
class TCustomEdit : public TWinControl {
  VARTO_CLASS(TCustomEdit)
 public:
  explicit TCustomEdit(TComponent* AOwner);

  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& v) { SetCaption(v); }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer v);
  // Any character hides the text; the window shows its own mask character.
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char v);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  void SelectAll();

  TNotifyEvent OnChange;

 protected:
  TWidget* CreateWidget() override;
  virtual void Change();
  // The native edit's settings and text from the model.
  // W: a window just made, not yet the control's; none: the control's own.
  virtual void UpdateEdit(TWidget* W = nullptr);
  virtual void ShowText(TWidget* W = nullptr);
  void CMTextChanged(TMessage& Message);
  void CMEnter(TMessage& Message);

 private:
  bool autoSelect_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  Integer maxLength_ = 0;
  char passwordChar_ = 0;
  bool readOnly_ = false;
};

class TEdit : public TCustomEdit {
  VARTO_CLASS(TEdit)
 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

class TMemo : public TWinControl {
  VARTO_CLASS(TMemo)
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  // Edits of the lines show in the window at once, and typing in the window
  // changes the lines.
  TStrings* Lines() const { return lines_; }
  void SetLines(TStrings* v) { lines_->Assign(v); }
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer v) { maxLength_ = v; }
  bool OEMConvert() const { return oemConvert_; }
  void SetOEMConvert(bool v) { oemConvert_ = v; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);
  bool WantReturns() const { return wantReturns_; }
  void SetWantReturns(bool v) { wantReturns_ = v; }
  bool WantTabs() const { return wantTabs_; }
  void SetWantTabs(bool v) { wantTabs_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);

  void DefineProperties(TFiler* Filer) override;

  TNotifyEvent OnChange;

 protected:
  TWidget* CreateWidget() override;
  virtual void Change();

 private:
  void linesChanged();
  void updateWidget(TWidget* W = nullptr);

  TAlignment alignment_ = taLeftJustify;
  TBorderStyle borderStyle_ = bsSingle;
  bool hideSelection_ = true;
  TStringList* lines_ = nullptr;
  Integer maxLength_ = 0;
  bool oemConvert_ = false;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = ssNone;
  bool wantReturns_ = true;
  bool wantTabs_ = false;
  bool wordWrap_ = true;
  bool fromWidget_ = false;  // the lines are being taken from the window
};

// The native buttons: push buttons, check boxes, radio buttons. Their clicks
// come from the native window, not from the mouse messages.
class TButtonControl : public TWinControl {
  VARTO_CLASS(TButtonControl)
 public:
  explicit TButtonControl(TComponent* AOwner);

 protected:
  void CMTextChanged(TMessage& Message);
};

// A push button. A click sets the parent form's ModalResult to the button's.
class TButton : public TButtonControl {
  VARTO_CLASS(TButton)
 public:
  explicit TButton(TComponent* AOwner);

  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  bool Default() const { return default_; }
  void SetDefault(bool v);
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v) { modalResult_ = v; }
  // What a click does: the form's ModalResult, then OnClick.
  void Click() override;

 protected:
  TWidget* CreateWidget() override;
  // CM_DIALOGKEY (WParam the key): Return on the default button, Escape on
  // the cancel button click it.
  void CMDialogKey(TMessage& Message);

 private:
  bool cancel_ = false;
  bool default_ = false;
  TModalResult modalResult_ = mrNone;
};

class TCheckBox : public TButtonControl {
  VARTO_CLASS(TCheckBox)
 public:
  explicit TCheckBox(TComponent* AOwner);

  // taLeftJustify puts the caption left of the box.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  // A change of state, by the user or by code, fires OnClick.
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState v);
  // What a click on the box does: unchecked, checked, then grayed when allowed.
  void Toggle();

 protected:
  TWidget* CreateWidget() override;

 private:
  TAlignment alignment_ = taRightJustify;
  bool allowGrayed_ = false;
  TCheckBoxState state_ = cbUnchecked;
};

// Checking one unchecks the other radio buttons of the same parent.
class TRadioButton : public TButtonControl {
  VARTO_CLASS(TRadioButton)
 public:
  explicit TRadioButton(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  // Becoming checked fires OnClick.
  bool Checked() const { return checked_; }
  void SetChecked(bool v);

 protected:
  TWidget* CreateWidget() override;

 private:
  TAlignment alignment_ = taRightJustify;
  bool checked_ = false;
};

// A frame with a caption that holds other controls.
// Painted by the control itself, so that its window-less children show
// untouched inside the frame.
class TGroupBox : public TWinControl {
  VARTO_CLASS(TGroupBox)
 public:
  explicit TGroupBox(TComponent* AOwner);
  ~TGroupBox() override;

 protected:
  // An etched frame from the middle of the caption's height down, and the
  // caption on the box's colour at the top left.
  void PaintWindow() override;
  void CMTextChanged(TMessage& Message);

 private:
  TCanvas* canvas_;
};

class TListBox : public TWinControl {
  VARTO_CLASS(TListBox)
 public:
  explicit TListBox(TComponent* AOwner);
  ~TListBox() override;

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v) { borderStyle_ = v; }
  bool ExtendedSelect() const { return extendedSelect_; }
  void SetExtendedSelect(bool v);
  TStrings* Items() const { return items_; }
  void SetItems(TStrings* v) { items_->Assign(v); }
  // -1: none; an index outside the items selects none.
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer v);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool v);
  bool Selected(int Index) const;
  void SetSelected(int Index, bool v);
  Integer SelCount() const;
  bool Sorted() const { return items_->Sorted(); }
  void SetSorted(bool v) { items_->SetSorted(v); }

 protected:
  TWidget* CreateWidget() override;

 private:
  void itemsChanged();
  void updateWidget(TWidget* W = nullptr);

  TBorderStyle borderStyle_ = bsSingle;
  bool extendedSelect_ = true;
  TStringList* items_;
  Integer itemIndex_ = -1;
  bool multiSelect_ = false;
  std::vector<bool> selected_;
};

class TComboBox : public TWinControl {
  VARTO_CLASS(TComboBox)
 public:
  explicit TComboBox(TComponent* AOwner);
  ~TComboBox() override;

  // Changing the style of a box with a window makes the window anew.
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  Integer DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(Integer v);
  Integer ItemHeight() const { return itemHeight_; }
  void SetItemHeight(Integer v);
  // Clearing or assigning the items keeps the text.
  TStrings* Items() const { return items_; }
  void SetItems(TStrings* v) { items_->Assign(v); }
  // -1: none; an index outside the items selects none and empties the text.
  Integer ItemIndex() const { return itemIndex_; }
  void SetItemIndex(Integer v);
  Integer MaxLength() const { return maxLength_; }
  void SetMaxLength(Integer v);
  // Items kept in the box's own alphabetical order, however they are added.
  bool Sorted() const { return items_->Sorted(); }
  void SetSorted(bool v) { items_->SetSorted(v); }
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& v);
  bool DroppedDown() const;
  void SetDroppedDown(bool v);
  // Draws owner-drawn items; valid while one is drawn.
  TCanvas* Canvas() const { return canvas_; }

  TNotifyEvent OnChange;
  TNotifyEvent OnDropDown;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

  // Paints one owner-drawn item as the window system asks for it: the brush
  // and font prepared, DrawItem (or a fill when Index is -1), then the focus
  // rectangle. Used by the native window.
  void PaintItem(Integer Index, const TRect& Rect, TOwnerDrawState State);
  Integer ItemHeightOf(Integer Index);
  // The user chose an item, or the list is about to open.
  void ItemChosen(Integer Index);
  void DropDown();
  void TextEdited(const std::string& Text);

 protected:
  TWidget* CreateWidget() override;
  virtual void Change();
  // Draws an item on Canvas: OnDrawItem, else the item's text on the brush.
  virtual void DrawItem(Integer Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(Integer Index, Integer& Height);
  void CMTextChanged(TMessage& Message);

 private:
  void itemsChanged();
  void updateWidget(TWidget* W = nullptr);

  TComboBoxStyle style_ = csDropDown;
  Integer dropDownCount_ = 8;
  Integer itemHeight_ = 16;
  TStringList* items_;
  Integer itemIndex_ = -1;
  Integer maxLength_ = 0;
  TCanvas* canvas_;
};

// For the control classes of this layer: the control's font and colour put on
// its native window (W: one just made for it), and again whenever the font
// changes.
void FollowFontAndColor(TWinControl* Control);
void ApplyFontAndColor(TWinControl* Control, TWidget* W = nullptr);
