/*
 * Adds design-window behaviour to the engine's report objects: each window procedure passes a left
 * press to ObjectClicked, and the paint methods add borders, tints and masking pens. The template
 * members are defined here and instantiated explicitly for the engine classes they wrap, so a
 * further base class needs its own instantiation line. The functions after the namespace work on
 * whole objects: they create one from its type code, reorder it in its window's ObjectList, or
 * take it out of that list and free it.
 */
#include "designer/F_report_objects.h"

#include <algorithm>
#include <iterator>

#include "engine/Varto_rf.h"
#include "platform/classes/Streaming.h"

namespace design {
namespace {

// Checks the direct parent only; an object with no parent, or one placed on something else, gives
// null and is not selected.
Tfrm_Report* WindowOf(TControl* Obj) {
  return dynamic_cast<Tfrm_Report*>(Obj->Parent());
}

// A left press selects the object; true when the message was one.
bool SelectOnPress(TControl* Obj, TMessage& Message) {
  if (Message.Msg != WM_LBUTTONDOWN) return false;
  // A press on an object outside a design window still returns true, so callers that test the
  // result swallow it there too.
  if (Tfrm_Report* Window = WindowOf(Obj)) ObjectClicked(Message.WParam, Window, Obj);
  return true;
}

// Border lines are centred on the edges; the margin covers the widest pen.
Integer BorderMargin(Integer Thick) {
  // A width of 5 gives 5 / 2 + 2 = 4; a width of 0 or less counts as 1 and gives 2.
  return Integer(std::max<int>(Thick, 1) / 2 + 2);
}

void DrawBorder(TCanvas* Canvas, const TControl* Obj) {
  // R and B lie one pixel past the object: Left 10 and Width 50 put the right line at 60. The
  // border therefore needs the paint margin even with a thin pen.
  const int L = Obj->Left(), T = Obj->Top(), R = L + Obj->Width(), B = T + Obj->Height();
  Canvas->MoveTo(L, T);
  Canvas->LineTo(L, B);
  Canvas->LineTo(R, B);
  Canvas->LineTo(R, T);
  Canvas->LineTo(L, T);
}

}  // namespace

template <class Base>
void TLabelOnSurface<Base>::WndProc(TMessage& Message) {
  if (!SelectOnPress(this, Message)) Base::WndProc(Message);
}

template <class Base>
Integer TLabelOnSurface<Base>::ParentPaintMargin() const {
  return BorderMargin(this->Vartothick);
}

template <class Base>
void TLabelOnSurface<Base>::Paint() {
  // PaintOnParent tests the control's own Transparent flag, not VartoTransparent, so the published
  // value is carried over at each paint.
  this->SetTransparent(this->VartoTransparent);
  Base::Paint();
}

template <class Base>
void TLabelOnSurface<Base>::PaintOnParent(TCanvas* Canvas) {
  TPen* Pen = Canvas->Pen();
  Pen->SetStyle(psSolid);
  if (this->VartoBorder) {
    Pen->SetColor(TColor(this->VartoColBorder));
    Pen->SetWidth(this->Vartothick);
    DrawBorder(Canvas, this);
  } else {
    // Without a border the pen takes the label's colour, so the outline of the tint rectangle
    // below does not stand out. An opaque label without a border draws nothing here.
    Pen->SetWidth(0);
    Pen->SetColor(this->Color());
  }
  if (this->Transparent()) {
    // The label's area tinted with its colour, text included.
    Pen->SetMode(pmMask);
    // The pen mode governs the brush as well: each colour bit is ANDed with what is on the window.
    // White leaves the pixels alone, and black text stays black under any tint.
    Canvas->Brush()->SetColor(this->Color());
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Rectangle(this->Left(), this->Top(), this->Left() + this->Width(),
                      this->Top() + this->Height());
    // The border branch above sets no mode of its own, so a later border on this canvas depends on
    // pmCopy being restored.
    Pen->SetMode(pmCopy);
  }
}

template class TLabelOnSurface<::TxVartoLabel>;
template class TLabelOnSurface<::TVartoEdit>;

void TxVartoMemo::WndProc(TMessage& Message) {
  SelectOnPress(this, Message);
  ::TxVartoMemo::WndProc(Message);
}

Integer TxVartoMemo::ParentPaintMargin() const {
  return VartoBorder ? BorderMargin(VartoThick) : 0;
}

void TxVartoMemo::PaintOnParent(TCanvas* Canvas) {
  if (!VartoBorder) return;
  Canvas->Pen()->SetColor(TColor(VartoColBorder));
  Canvas->Pen()->SetWidth(VartoThick);
  Canvas->Pen()->SetStyle(psSolid);
  Canvas->Pen()->SetMode(pmCopy);
  DrawBorder(Canvas, this);
}

template <class Base>
void TShapeOnSurface<Base>::WndProc(TMessage& Message) {
  if (!SelectOnPress(this, Message)) Base::WndProc(Message);
}

template <class Base>
void TShapeOnSurface<Base>::Paint() {
  // Set both ways at each paint, so a shape that stops being transparent goes back to plain
  // copying.
  this->Pen()->SetMode(this->VartoTransparent ? pmMask : pmCopy);
  Base::Paint();
}

template class TShapeOnSurface<::TVartoRectangle>;
template class TShapeOnSurface<::TVartoLine>;

void TVartoLine::Paint() {
  // The height already follows the pen; the colour has no visible effect.
  SetColor(Pen()->Color());
  TShapeOnSurface::Paint();
}

template <class Base>
void TSelectable<Base>::WndProc(TMessage& Message) {
  if (!SelectOnPress(this, Message)) Base::WndProc(Message);
}

template class TSelectable<::TVartoImage>;
template class TSelectable<::TVartoBand>;

template <class Base, TSpeedButton* Tfrm_Report::*Template>
TIcon<Base, Template>::TIcon(TComponent* AOwner) : TSelectable<Base>(AOwner) {
  // The button is read once, at construction, so the window's template pointers must be set by
  // then. With another owner or a null button the icon gets no glyph from here.
  if (auto* Window = dynamic_cast<Tfrm_Report*>(AOwner))
    if (TSpeedButton* Button = Window->*Template) this->Glyph()->Assign(Button->Glyph());
}

template class TIcon<::TxVartoSource, &Tfrm_Report::VartoSource>;
template class TIcon<::TxVartoTable, &Tfrm_Report::VartoTable>;
template class TIcon<::TxVartoQuery, &Tfrm_Report::VartoQuery>;
template class TIcon<::TxVartoDetail, &Tfrm_Report::VartoDetail>;
template class TIcon<::TxVartoDataBase, &Tfrm_Report::VartoDataBase>;

}  // namespace design

void MoveInList(TControl* Obj, bool ToFront) {
  auto* Window = dynamic_cast<Tfrm_Report*>(Obj->Owner());
  if (!Window || !Window->ObjectList) return;
  TList* List = Window->ObjectList;
  const int Index = List->IndexOf(Obj);
  if (Index < 0) return;
  // In a list of five, ToFront moves the object to index 4 and otherwise to index 0.
  const int Target = ToFront ? List->Count() - 1 : 0;
  if (Index != Target) List->Move(Index, Target);
}

TControl* CreateReportObject(Integer Code, Tfrm_Report* Window) {
  static constexpr TReportObjectClass Classes[] = {
      ReportObjectClass<design::TxVartoLabel>(),    ReportObjectClass<design::TVartoEdit>(),
      ReportObjectClass<design::TVartoRectangle>(), ReportObjectClass<design::TVartoLine>(),
      ReportObjectClass<design::TVartoImage>(),     ReportObjectClass<design::TxVartoMemo>(),
      ReportObjectClass<design::TVartoBand>(),      ReportObjectClass<design::TxVartoSource>(),
      ReportObjectClass<design::TxVartoTable>(),    ReportObjectClass<design::TxVartoQuery>(),
      ReportObjectClass<design::TxVartoDetail>(),   ReportObjectClass<design::TxVartoDataBase>(),
  };
  // Compares the counts only: a type added to ObjectTypes without a class here stops the build.
  static_assert(std::size(Classes) == std::size(ObjectTypes));
  const TObjectTypeEntry* Type = FindObjectType(Code);
  // An unknown code raises an error before anything is created, so the caller gets no null for it.
  if (!Type) throw EReadError(FmtMsg(SUnknownObjectType, Window->Caption(), long(Code)));
  return NewReportObject(Classes, *Type, Window);
}

void DiscardReportObject(TControl* Obj, Tfrm_Report* Window) {
  // The entry goes first, so the list is not left pointing at a freed object.
  RemoveFromObjectList(Window->ObjectList, Obj);
  Obj->Free();
}
