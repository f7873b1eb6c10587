// The design window's popup commands: which items the selection offers,
// Font, Move to front and Return to back, the text alignments, Align objects
// and Size objects. Each works on the controls attached to the selection
// frame the menu was opened on, marks the window modified when its dialog
// is confirmed, and ends with the selection empty.

#include <algorithm>
#include <vector>

#include "designer/F_adjust.h"
#include "designer/F_align.h"
#include "designer/F_report.h"
#include "designer/F_report_objects.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/rtl/Finally.h"

namespace {

// What a single selected control offers besides Move to front and Return to back.
struct TOffer {
  TObjectTypeCode Code;
  // Menu item names, compared as text with TMenuItem's Name; an item whose name is not listed is
  // hidden for this type.
  std::vector<const char*> Items;
};

const std::vector<const char*> TextItems = {"Mnu_Object", "Mnu_Font",   "Mnu_Dimension", "N1",
                                            "Mnu_Left",   "Mnu_Center", "Mnu_Right",     "N4"};

// Built at the first call and kept. An image has an entry with no items so that its optional items
// are hidden; a type without any entry would leave the menu as it last stood.
const std::vector<TOffer>& Offers() {
  static const std::vector<TOffer> Table = {
      {otImage, {}},
      {otLine, {"Mnu_Dimension", "N4"}},
      {otRectangle, {"Mnu_Dimension", "N4"}},
      {otLabel, TextItems},
      {otDataField, TextItems},
      {otBand, {"Mnu_Band", "N5"}},
      {otMemo, TextItems},
      {otDetailLink, {"Mnu_Detail", "N5"}},
      {otDataSource, {"Mnu_DataSource", "N2"}},
      {otTable, {"Mnu_Table", "N2"}},
      {otQuery, {"Mnu_Query", "N2"}},
      {otDataBase, {"Mnu_DataBase", "N2"}},
  };
  return Table;
}

// These are the types that have a font and an alignment to change; FontOf relies on this test
// having been made.
bool IsTextObject(TObject* Obj) {
  const TObjectTypeCode Code = ObjectTypeCode(Obj);
  return Code == otLabel || Code == otDataField || Code == otMemo;
}

// The objects that move in the object list with their stacking place.
bool MovesInList(TObject* Obj) {
  const TObjectTypeCode Code = ObjectTypeCode(Obj);
  return IsTextObject(Obj) || Code == otLine || Code == otRectangle;
}

// Returns a copy, so the commands can empty the frame or change the controls without disturbing
// their own loops.
std::vector<TControl*> ControlsOf(TStretchHandle* Frame) {
  std::vector<TControl*> Controls;
  TList* Children = Frame->Children();
  for (int I = 0; I < Children->Count(); ++I)
    Controls.push_back(static_cast<TControl*>(Children->Items(I)));
  return Controls;
}

// The selected controls that are not bands, which Align and Size change.
std::vector<TControl*> NonBands(TStretchHandle* Frame) {
  // Selection order is kept, which Mnu_SizeClick relies on when it takes the last entry as its
  // model.
  std::vector<TControl*> Controls;
  for (TControl* C : ControlsOf(Frame))
    if (ObjectTypeCode(C) != otBand) Controls.push_back(C);
  return Controls;
}

// The casts are unchecked, so Obj must have passed IsTextObject. A memo needs its own cast; labels
// and data fields are both reached as TVartoLabel.
TFont* FontOf(TControl* Obj) {
  if (ObjectTypeCode(Obj) == otMemo) return static_cast<TxVartoMemo*>(Obj)->Font();
  return static_cast<TVartoLabel*>(Obj)->Font();
}

// Other kinds of object are passed over, so a mixed selection may be handed in whole.
void SetAlignment(TControl* Obj, TAlignment Value) {
  if (ObjectTypeCode(Obj) == otMemo)
    static_cast<TxVartoMemo*>(Obj)->SetAlignment(Value);
  else if (IsTextObject(Obj))
    static_cast<TVartoLabel*>(Obj)->SetAlignment(Value);
}

// Each edge or size becomes the smallest or largest among the controls.
template <class Get, class Set>
void LineUp(const std::vector<TControl*>& Controls, bool Largest, Get Value, Set Apply) {
  // An empty list, for instance when only bands are selected, must stop here because front() needs
  // an element.
  if (Controls.empty()) return;
  int M = Value(Controls.front());
  // The limit is found in full before anything is changed. Left edges 10, 25 and 40 with Largest
  // false give M = 10, and then all three are set to 10.
  for (TControl* C : Controls) M = Largest ? std::max(M, Value(C)) : std::min(M, Value(C));
  for (TControl* C : Controls) Apply(C, M);
}

// The selection frame the menu was opened on; the commands do nothing when
// it was opened on anything else.
TStretchHandle* PopupFrame(Tfrm_Report* Window) {
  return dynamic_cast<TxStretchHandle*>(Window->Mnu_local->PopupComponent());
}

void Restack(Tfrm_Report* Window, bool ToFront) {
  TStretchHandle* Frame = PopupFrame(Window);
  if (!Frame) return;
  Window->Modified = true;
  // The objects move one after another, so the last selected ends outermost. With A, B, C
  // selected, ToFront leaves the object list ending in A, B, C, while the other direction leaves
  // it starting with C, B, A.
  for (TControl* C : ControlsOf(Frame)) {
    if (ToFront)
      C->BringToFront();
    else
      C->SendToBack();
    // Images, bands and data-object icons change their stacking on the window but keep their place
    // in ObjectList.
    if (MovesInList(C)) MoveInList(C, ToFront);
  }
  Window->StretchHandle->DetachNotify();
}

void AlignText(Tfrm_Report* Window, TAlignment Value) {
  TStretchHandle* Frame = PopupFrame(Window);
  if (!Frame) return;
  Window->Modified = true;
  for (TControl* C : ControlsOf(Frame)) SetAlignment(C, Value);
  Window->StretchHandle->DetachNotify();
}

}  // namespace

void Tfrm_Report::Mnu_localPopup(TObject*) {
  Modified = true;
  TStretchHandle* Frame = PopupFrame(this);
  // No frame counts as 0 and is treated like a multiple selection: all the optional items are
  // shown.
  const int Count = Frame ? Frame->Children()->Count() : 0;
  for (int I = 0; I < Mnu_local->Items()->Count(); ++I) {
    TMenuItem* Item = Mnu_local->Items()->Items(I);
    // These two apply to any selection, so their visibility is not touched.
    if (Item == Mnu_Front || Item == Mnu_Back) continue;
    if (Count != 1) {
      Item->SetVisible(true);
      continue;
    }
    // Count is 1 here, so Frame is not null and has a first child.
    const TObjectTypeCode Code = ObjectTypeCode(static_cast<TObject*>(Frame->Children()->First()));
    for (const TOffer& Offer : Offers()) {
      if (Offer.Code != Code) continue;
      // An item shows if any listed name equals its own: for a line, Mnu_Dimension and N4 stay and
      // the rest are hidden.
      bool Offered = false;
      for (const char* Name : Offer.Items) Offered = Offered || Item->Name() == Name;
      Item->SetVisible(Offered);
    }
  }
}

void Tfrm_Report::Mnu_FontClick(TObject*) {
  TStretchHandle* Frame = PopupFrame(this);
  if (!Frame) return;
  const std::vector<TControl*> Controls = ControlsOf(Frame);
  // The dialog starts from the first selected object's font; if that object has no text, it keeps
  // the font it already held.
  if (!Controls.empty() && IsTextObject(Controls.front()))
    FontDialog->Font()->Assign(FontOf(Controls.front()));
  if (FontDialog->Execute()) {
    Modified = true;
    for (TControl* C : Controls) {
      if (!IsTextObject(C)) continue;
      TFont* Font = FontOf(C);
      // Only name, size, colour and style are copied, so whatever else each object's font holds is
      // left as it was.
      Font->SetName(FontDialog->Font()->Name());
      Font->SetSize(FontDialog->Font()->Size());
      Font->SetColor(FontDialog->Font()->Color());
      Font->SetStyle(FontDialog->Font()->Style());
    }
  }
  StretchHandle->DetachNotify();
}

void Tfrm_Report::Mnu_FrontClick(TObject*) {
  Restack(this, true);
}

void Tfrm_Report::Mnu_BackClick(TObject*) {
  Restack(this, false);
}

void Tfrm_Report::Mnu_LeftClick(TObject*) {
  AlignText(this, taLeftJustify);
}

void Tfrm_Report::Mnu_CenterClick(TObject*) {
  AlignText(this, taCenter);
}

void Tfrm_Report::Mnu_RightClick(TObject*) {
  AlignText(this, taRightJustify);
}

void Tfrm_Report::Mnu_AlignClick(TObject*) {
  TStretchHandle* Frame = PopupFrame(this);
  if (!Frame) return;
  Frm_Align = new TFrm_Align(Application);
  // Frees the dialog and clears the global pointer on every way out, including an exception from
  // ShowModal.
  Finally Done([&] { FreeAndNil(Frm_Align); });
  if (Frm_Align->ShowModal() == mrOk) {
    Modified = true;
    const std::vector<TControl*> Controls = NonBands(Frame);
    auto Left = [](TControl* C) { return int(C->Left()); };
    auto Right = [](TControl* C) { return int(C->Left()) + C->Width(); };
    auto Top = [](TControl* C) { return int(C->Top()); };
    auto Bottom = [](TControl* C) { return int(C->Top()) + C->Height(); };
    // Each choice is tested on its own, so a horizontal and a vertical alignment can both be
    // applied in one pass.
    if (Frm_Align->R_H2->Checked())
      LineUp(Controls, false, Left, [](TControl* C, int M) { C->SetLeft(Integer(M)); });
    // Lining up right edges moves the controls without resizing them. Lefts 10 and 30 with widths
    // 50 and 20 have right edges 60 and 50; M is 60, and the lefts become 10 and 40.
    if (Frm_Align->R_H4->Checked())
      LineUp(Controls, true, Right,
             [](TControl* C, int M) { C->SetLeft(Integer(M - C->Width())); });
    if (Frm_Align->R_V4->Checked())
      LineUp(Controls, true, Bottom,
             [](TControl* C, int M) { C->SetTop(Integer(M - C->Height())); });
    if (Frm_Align->R_V2->Checked())
      LineUp(Controls, false, Top, [](TControl* C, int M) { C->SetTop(Integer(M)); });
  }
  StretchHandle->DetachNotify();
  Repaint();
}

void Tfrm_Report::Mnu_SizeClick(TObject*) {
  TStretchHandle* Frame = PopupFrame(this);
  if (!Frame) return;
  const std::vector<TControl*> Controls = NonBands(Frame);
  Frm_Ajust = new TFrm_Ajust(Application);
  Finally Done([&] { FreeAndNil(Frm_Ajust); });
  // The boxes start with the size of the last selected control that is not a band. If there is
  // none, they keep the form's own text and the size changes below have nothing to act on.
  if (!Controls.empty()) {
    Frm_Ajust->Edt_Width->SetText(IntToStr(Controls.back()->Width()));
    Frm_Ajust->Edt_height->SetText(IntToStr(Controls.back()->Height()));
  }
  if (Frm_Ajust->ShowModal() == mrOk) {
    Modified = true;
    auto Width = [](TControl* C) { return int(C->Width()); };
    auto Height = [](TControl* C) { return int(C->Height()); };
    auto SetWidth = [](TControl* C, int M) { C->SetWidth(Integer(M)); };
    auto SetHeight = [](TControl* C, int M) { C->SetHeight(Integer(M)); };
    // For widths 40 and 70, R_L2 makes both 40 and R_L3 makes both 70.
    if (Frm_Ajust->R_L2->Checked()) LineUp(Controls, false, Width, SetWidth);
    if (Frm_Ajust->R_L3->Checked()) LineUp(Controls, true, Width, SetWidth);
    if (Frm_Ajust->R_H3->Checked()) LineUp(Controls, true, Height, SetHeight);
    if (Frm_Ajust->R_H2->Checked()) LineUp(Controls, false, Height, SetHeight);
    // The typed sizes are read only for these two choices and go straight to each control, with no
    // comparison between them.
    if (Frm_Ajust->R_H4->Checked())
      for (TControl* C : Controls) C->SetHeight(Frm_Ajust->TypedHeight());
    if (Frm_Ajust->R_L4->Checked())
      for (TControl* C : Controls) C->SetWidth(Frm_Ajust->TypedWidth());
  }
  StretchHandle->DetachNotify();
  Repaint();
}
