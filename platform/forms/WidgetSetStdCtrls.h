#pragma once
// What the standard controls ask of the toolkit: per control family, make
// its native window and show the model's state there. Implemented over Qt in
// WidgetSetStdCtrls.cpp. W is a window just made for the control, none the
// control's own; without a native window each call does nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/StdCtrls.h"

class TBitBtn;
class TSpinEdit;
struct TWidget;

namespace widgetset {

// The text a user typed, in the control's own terms.
using TTextEdited = std::function<void(const std::string& Text)>;

// Any control's native window: the font, its colour for the text, and the
// control's colour behind it.
void ShowFontAndColor(const TWinControl* Control, TWidget* W, const TFont& Font, TColor Color);

// Edits: a native one-line edit (or one inside the control's window).
TWidget* CreateEdit(TWinControl* Control, const std::string& Text, TTextEdited Edited);
void ShowEditText(const TWinControl* Control, TWidget* W, const std::string& Text);
void SetEditOptions(const TWinControl* Control, TWidget* W, bool Framed, Integer MaxLength,
                    bool Password, bool ReadOnly);
void SelectAllEditText(const TWinControl* Control);

// Memos: a native multi-line edit holding the lines joined by line breaks.
struct TMemoOptions {
  TAlignment Alignment;
  TBorderStyle BorderStyle;
  bool Ctl3D, ReadOnly, WordWrap;
  TScrollStyle ScrollBars;
};
TWidget* CreateMemo(TWinControl* Control, const TStrings* Lines, TTextEdited Edited);
// The window reports lines put there through Edited too: the model tells its
// own from the user's.
void ShowMemoLines(const TWinControl* Control, const TStrings* Lines);
void SetMemoOptions(const TWinControl* Control, TWidget* W, const TMemoOptions& Options);

// Buttons: push buttons, check boxes and radio buttons with native captions.
void ShowButtonCaption(const TWinControl* Control, const std::string& Caption);
TWidget* CreatePushButton(TWinControl* Control, const std::string& Caption, bool Default,
                          std::function<void()> Clicked);
void SetPushButtonDefault(const TWinControl* Control, bool Default);
// The box goes to the right of a caption that is left-justified.
void SetCaptionSide(const TWinControl* Control, TAlignment Alignment);
// A click on a check box asks the model for the next state (Toggle).
TWidget* CreateCheckBox(TCheckBox* Control, const std::string& Caption, TCheckBoxState State,
                        bool AllowGrayed, TAlignment Alignment);
void ShowCheckBoxState(const TWinControl* Control, TCheckBoxState State, bool AllowGrayed);
// A click on a radio button checks it in the model, then shows the model's state.
TWidget* CreateRadioButton(TRadioButton* Control, const std::string& Caption, bool Checked,
                           TAlignment Alignment);
void ShowRadioButtonChecked(const TWinControl* Control, bool Checked);

// Spin edits: a native spin box whose arrows and leaving go to the model
// (UpClick, DownClick, CheckOnExit); it takes any number, the model keeps the
// range.
TWidget* CreateSpinEdit(TSpinEdit* Control, TTextEdited Edited);
void ShowSpinText(const TWinControl* Control, TWidget* W, const std::string& Text);
void SetSpinReadOnly(const TWinControl* Control, TWidget* W, bool ReadOnly);

// Bitmap buttons: a native push button whose face the model paints
// (PaintFace) over the native frame; the caption stays for its accelerator.
TWidget* CreateBitBtn(TBitBtn* Control, const std::string& Caption, bool Default,
                      std::function<void()> Clicked);
// Button glyphs: image Index of Glyph's strip of Size images, drawn at (X, Y);
// Embossed: its shape in grey, for a disabled button with no image of its own.
void DrawGlyphImage(TCanvas* Canvas, const TBitmap* Glyph, int Index, TPoint Size, bool Embossed,
                    int X, int Y);

// List boxes: a native list of the items. A change of the user's selection
// comes back whole, with the current row (-1: none).
using TListSelected = std::function<void(const std::vector<bool>& Selected, Integer ItemIndex)>;
struct TListSelection {
  const std::vector<bool>& Selected;  // one per item
  Integer ItemIndex;
  bool MultiSelect, ExtendedSelect;
};
TWidget* CreateListBox(TWinControl* Control, TListSelected Selected);
void ShowListBox(const TWinControl* Control, TWidget* W, const TStrings* Items,
                 const TListSelection& Selection);

// Combo boxes: a native combo box, editable for a style with free text, whose
// items the model paints (PaintItem, ItemHeightOf) when owner-drawn. The
// user's choice and typing go to the model (ItemChosen, TextEdited); the list
// asks it first before it opens (DropDown) and stays closed when that fails.
TWidget* CreateComboBox(TComboBox* Control, bool Editable, bool OwnerDrawn);
struct TComboState {
  Integer ItemIndex;        // -1: none
  const std::string& Text;  // what an editable box shows
  Integer DropDownCount, MaxLength;
};
void ShowComboBox(const TWinControl* Control, TWidget* W, const TStrings* Items,
                  const TComboState& State);
bool ComboDroppedDown(const TWinControl* Control);
void SetComboDroppedDown(const TWinControl* Control, bool DroppedDown);

}  // namespace widgetset
