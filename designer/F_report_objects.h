#pragma once
// The designer's report objects. Each is the engine's class of the same name
// (engine/Varto_rp.h holds the one declaration of their stream names,
// published properties and construction values, so a file written here reads
// there and back byte for byte), owned by a design window and placed on it,
// with what the design surface adds: a left press selects the object, the
// data-object icons copy their picture from the window's hidden templates,
// labels, data fields and memos draw their borders on the window, labels and
// data fields their tint, and lines and rectangles use a masking pen.

#include "designer/F_report.h"
#include "engine/Varto_rp.h"

namespace design {

// Labels and data fields draw their border or tint on the window.
template <class Base>
class TLabelOnSurface : public Base {
 public:
  explicit TLabelOnSurface(TComponent* AOwner) : Base(AOwner) {}
  void WndProc(TMessage& Message) override;
  Integer ParentPaintMargin() const override;
  void PaintOnParent(TCanvas* Canvas) override;

 protected:
  void Paint() override;
};

class TxVartoLabel : public TLabelOnSurface<::TxVartoLabel> {
 public:
  using TLabelOnSurface::TLabelOnSurface;
};

class TVartoEdit : public TLabelOnSurface<::TVartoEdit> {
 public:
  using TLabelOnSurface::TLabelOnSurface;
};

// A press selects the memo and then reaches its own edit window too.
class TxVartoMemo : public ::TxVartoMemo {
 public:
  using ::TxVartoMemo::TxVartoMemo;
  void WndProc(TMessage& Message) override;
  Integer ParentPaintMargin() const override;
  void PaintOnParent(TCanvas* Canvas) override;
};

// A transparent shape paints with a masking pen.
template <class Base>
class TShapeOnSurface : public Base {
 public:
  explicit TShapeOnSurface(TComponent* AOwner) : Base(AOwner) {}
  void WndProc(TMessage& Message) override;

 protected:
  void Paint() override;
};

class TVartoRectangle : public TShapeOnSurface<::TVartoRectangle> {
 public:
  using TShapeOnSurface::TShapeOnSurface;
};

class TVartoLine : public TShapeOnSurface<::TVartoLine> {
 public:
  using TShapeOnSurface::TShapeOnSurface;

 protected:
  void Paint() override;
};

// Images, bands and data-object icons only select themselves.
template <class Base>
class TSelectable : public Base {
 public:
  explicit TSelectable(TComponent* AOwner) : Base(AOwner) {}
  void WndProc(TMessage& Message) override;
};

using TVartoImage = TSelectable<::TVartoImage>;
using TVartoBand = TSelectable<::TVartoBand>;

// An icon takes the glyph of its window's template button.
template <class Base, TSpeedButton* Tfrm_Report::*Template>
class TIcon : public TSelectable<Base> {
 public:
  explicit TIcon(TComponent* AOwner);
};

using TxVartoSource = TIcon<::TxVartoSource, &Tfrm_Report::VartoSource>;
using TxVartoTable = TIcon<::TxVartoTable, &Tfrm_Report::VartoTable>;
using TxVartoQuery = TIcon<::TxVartoQuery, &Tfrm_Report::VartoQuery>;
using TxVartoDetail = TIcon<::TxVartoDetail, &Tfrm_Report::VartoDetail>;
using TxVartoDataBase = TIcon<::TxVartoDataBase, &Tfrm_Report::VartoDataBase>;

}  // namespace design

// Moves a label, data field, memo, line or rectangle to the end (ToFront) or
// the start of its window's ObjectList; the others keep their order. Nothing
// happens for an object outside the list or already there.
void MoveInList(TControl* Obj, bool ToFront);
