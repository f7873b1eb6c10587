/*
 * Builds the run-time descriptions of the printable band controls and manages the objects they
 * hold or point to. Each StaticClass links to its parent's description, adds its own properties
 * and, for classes that can be created by name, a creator function. The data-aware controls reach
 * their field through a link and register with the data source, so that Notification can drop the
 * pointer when the source is destroyed. The aggregate control also keeps running totals: Reset
 * starts a group, Accumulate takes in one record, and Value or ValueText reads the result at any
 * point.
 */
#include "platform/qrep/QRCtrls.h"

#include <algorithm>

namespace types {
// The signature has to agree with the TQRLabelOnPrintEvent alias in the header. The string goes by
// reference, so a handler can change the text.
const TTypeInfo TQRLabelOnPrintEvent{"TQRLabelOnPrintEvent",
                                     TTypeKind::Method,
                                     {},
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     SignatureOf<TObject*, std::string&>()};
// Names are listed in the order of the enum's values, so position gives the ordinal: qrcMAX is 2
// in both. A new operation must take the same place in both lists.
const TTypeInfo TQRCalcOperation{"TQRCalcOperation",
                                 TTypeKind::Enumeration,
                                 {"qrcSUM", "qrcCOUNT", "qrcMAX", "qrcMIN", "qrcAVERAGE"}};
const TTypeInfo TQRSysDataType{"TQRSysDataType",
                               TTypeKind::Enumeration,
                               {"qrsTime", "qrsDate", "qrsDateTime", "qrsPageNumber",
                                "qrsReportTitle", "qrsDetailCount", "qrsDetailNo"}};
const TTypeInfo TQRShapeType{"TQRShapeType",
                             TTypeKind::Enumeration,
                             {"qrsRectangle", "qrsCircle", "qrsVertLine", "qrsHorLine",
                              "qrsTopAndBottom", "qrsRightAndLeft"}};
}  // namespace types

// ---------------------------------------------------------------------------

const TClassInfo& TQRCustomLabel::StaticClass() {
  using P = Props<TQRCustomLabel>;
  using L = TQRCustomLabel;
  // Built once, on the first call, which also builds the parent's description. The null in the
  // third slot means there is no creator, unlike the concrete labels below. Each Default repeats
  // the member initialiser in the header, and the two must be changed together.
  static const TClassInfo info{
      "TQRCustomLabel",
      &TGraphicControl::StaticClass(),
      nullptr,
      {
          P::Ord<&L::Alignment, &L::SetAlignment>("Alignment", types::TAlignment,
                                                  {.Default = taLeftJustify}),
          P::Ord<&L::AlignToBand, &L::SetAlignToBand>("AlignToBand", types::Boolean,
                                                      {.Default = false}),
          P::Ord<&L::AutoSize, &L::SetAutoSize>("AutoSize", types::Boolean, {.Default = true}),
          P::Ord<&L::AutoStretch, &L::SetAutoStretch>("AutoStretch", types::Boolean,
                                                      {.Default = false}),
          ControlProp("Caption"),
          ControlProp("Color"),
          ControlProp("Font"),
          ControlProp("ParentColor"),
          ControlProp("ParentFont"),
          P::Ord<&L::Transparent, &L::SetTransparent>("Transparent", types::Boolean,
                                                      {.Default = false}),
          ControlProp("Visible"),
          P::Ord<&L::WordWrap, &L::SetWordWrap>("WordWrap", types::Boolean, {.Default = false}),
          P::Event<&L::OnPrint>("OnPrint", types::TQRLabelOnPrintEvent),
      },
      {}};
  return info;
}

TQRCustomLabel::TQRCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
}

const TClassInfo& TQRLabel::StaticClass() {
  // Adds no properties of its own; the parent link leads to those of TQRCustomLabel. What it does
  // add is a creator.
  static const TClassInfo info{"TQRLabel",
                               &TQRCustomLabel::StaticClass(),
                               [](TComponent* owner) -> TComponent* { return new TQRLabel(owner); },
                               {},
                               {}};
  return info;
}

// ---------------------------------------------------------------------------

const TClassInfo& TQRDBText::StaticClass() {
  using P = Props<TQRDBText>;
  static const TClassInfo info{
      "TQRDBText",
      &TQRCustomLabel::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRDBText(owner); },
      {
          P::Str<&TQRDBText::DataField, &TQRDBText::SetDataField>("DataField"),
          P::Obj<&TQRDBText::DataSource, &TQRDBText::SetDataSource>("DataSource",
                                                                    types::TDataSource),
      },
      {}};
  return info;
}

// Detaches from the data source in the destructor body, while link_ is still alive, since members
// are destroyed only after the body ends.
TQRDBText::~TQRDBText() {
  link_.SetDataSource(nullptr);
}

// Null is accepted and just clears the link. A source replaced here may still announce its
// destruction later; Notification ignores it because it compares with the current source.
void TQRDBText::SetDataSource(TDataSource* v) {
  // Asks the source to report its destruction to this control, which may have a different owner
  // and would otherwise keep a dangling pointer.
  if (v) v->FreeNotification(this);
  link_.SetDataSource(v);
}

void TQRDBText::Notification(TComponent* AComponent, TOperation Operation) {
  TQRCustomLabel::Notification(AComponent, Operation);
  // Only the removal of the source in use matters; other components and insertions pass by.
  if (Operation == opRemove && AComponent == link_.DataSource()) link_.SetDataSource(nullptr);
}

// ---------------------------------------------------------------------------

const TClassInfo& TQRDBCalc::StaticClass() {
  using P = Props<TQRDBCalc>;
  using C = TQRDBCalc;
  static const TClassInfo info{
      "TQRDBCalc",
      &TQRCustomLabel::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRDBCalc(owner); },
      {
          P::Str<&C::DataField, &C::SetDataField>("DataField"),
          P::Obj<&C::DataSource, &C::SetDataSource>("DataSource", types::TDataSource),
          P::Ord<&C::Operation, &C::SetOperation>("Operation", types::TQRCalcOperation,
                                                  {.Default = qrcSUM}),
          P::Str<&C::PrintMask, &C::SetPrintMask>("PrintMask"),
          P::Obj<&C::ResetBand, &C::SetResetBand>("ResetBand", types::TQRBand),
      },
      {}};
  return info;
}

TQRDBCalc::~TQRDBCalc() {
  link_.SetDataSource(nullptr);
}

void TQRDBCalc::SetDataSource(TDataSource* v) {
  if (v) v->FreeNotification(this);
  link_.SetDataSource(v);
}

// The band is referenced, not owned, so it gets the same destruction notice as the data source.
// Null means no reset band.
void TQRDBCalc::SetResetBand(TQRBand* v) {
  resetBand_ = v;
  if (v) v->FreeNotification(this);
}

void TQRDBCalc::Notification(TComponent* AComponent, TOperation Operation) {
  TQRCustomLabel::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  // Two separate tests, as the source and the band are independent references and each must be
  // cleared when its own object goes.
  if (AComponent == link_.DataSource()) link_.SetDataSource(nullptr);
  if (AComponent == resetBand_) resetBand_ = nullptr;
}

// Zero in max_ and min_ is only a placeholder: with valued_ back at 0, the next value replaces
// both.
void TQRDBCalc::Reset() {
  sum_ = max_ = min_ = 0;
  count_ = valued_ = 0;
}

// Call once per record. Values 4, null and 10 leave count_ 3, valued_ 2, sum_ 14, max_ 10 and min_
// 4, so the average is 7.
void TQRDBCalc::Accumulate() {
  // Counted before the field is looked at, so qrcCOUNT counts records, including those where the
  // field is null or not found.
  ++count_;
  TField* f = link_.Field();
  if (!f || f->IsNull() || operation_ == qrcCOUNT) return;
  double v = f->AsFloat();
  sum_ += v;
  // The first value is taken whatever its size. Without the valued_ test, -5 and -2 would give a
  // maximum of 0, left from Reset.
  if (valued_ == 0 || v > max_) max_ = v;
  if (valued_ == 0 || v < min_) min_ = v;
  ++valued_;
}

double TQRDBCalc::Value() const {
  switch (operation_) {
    case qrcSUM:
      return sum_;
    case qrcCOUNT:
      return count_;
    case qrcMAX:
      return max_;
    case qrcMIN:
      return min_;
    case qrcAVERAGE:
      // Divides by the number of non-null values, not of records, and gives 0 when there were
      // none.
      return valued_ ? sum_ / valued_ : 0;
  }
  // Reached only if operation_ holds a number outside the enum.
  return 0;
}

std::string TQRDBCalc::ValueText() const {
  // A count prints as a whole number and ignores printMask_.
  if (operation_ == qrcCOUNT) return IntToStr(count_);
  return printMask_.empty() ? FloatToStr(Value()) : FormatFloat(printMask_, Value());
}

// ---------------------------------------------------------------------------

const TClassInfo& TQRSysData::StaticClass() {
  using P = Props<TQRSysData>;
  static const TClassInfo info{
      "TQRSysData",
      &TQRCustomLabel::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRSysData(owner); },
      {
          P::Ord<&TQRSysData::Data, &TQRSysData::SetData>("Data", types::TQRSysDataType,
                                                          {.Default = qrsTime}),
          P::Str<&TQRSysData::Text, &TQRSysData::SetText>("Text"),
      },
      {}};
  return info;
}

// ---------------------------------------------------------------------------

const TClassInfo& TQRMemo::StaticClass() {
  using P = Props<TQRMemo>;
  // Descends from TCustomControl, not TQRCustomLabel, so the text properties are declared again
  // here. WordWrap defaults to true, the opposite of the labels.
  static const TClassInfo info{
      "TQRMemo",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRMemo(owner); },
      {
          P::Ord<&TQRMemo::Alignment, &TQRMemo::SetAlignment>("Alignment", types::TAlignment,
                                                              {.Default = taLeftJustify}),
          P::Ord<&TQRMemo::AutoStretch, &TQRMemo::SetAutoStretch>("AutoStretch", types::Boolean,
                                                                  {.Default = false}),
          ControlProp("Color"),
          ControlProp("Font"),
          P::Obj<&TQRMemo::Lines, &TQRMemo::SetLines>("Lines", types::TStrings),
          ControlProp("ParentColor"),
          ControlProp("ParentFont"),
          ControlProp("Visible"),
          P::Ord<&TQRMemo::WordWrap, &TQRMemo::SetWordWrap>("WordWrap", types::Boolean,
                                                            {.Default = true}),
      },
      {}};
  return info;
}

// The list must exist from the start, because SetLines copies into it and never replaces the
// pointer. The memo owns it.
TQRMemo::TQRMemo(TComponent* AOwner) : TCustomControl(AOwner), lines_(new TStringList) {
  SetBounds(0, 0, 185, 89);
}

TQRMemo::~TQRMemo() {
  FreeAndNil(lines_);
}

// ---------------------------------------------------------------------------

const TClassInfo& TQRShape::StaticClass() {
  using P = Props<TQRShape>;
  static const TClassInfo info{
      "TQRShape",
      &TGraphicControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRShape(owner); },
      {
          P::Obj<&TQRShape::Brush, &TQRShape::SetBrush>("Brush", types::TBrush),
          P::Obj<&TQRShape::Pen, &TQRShape::SetPen>("Pen", types::TPen),
          P::Ord<&TQRShape::Shape, &TQRShape::SetShape>("Shape", types::TQRShapeType,
                                                        {.Default = qrsRectangle}),
          ControlProp("Visible"),
      },
      {}};
  return info;
}

// Pen and brush are created here and owned by the shape. SetPen and SetBrush copy into them with
// Assign, so a caller keeps ownership of what it passes.
TQRShape::TQRShape(TComponent* AOwner)
    : TGraphicControl(AOwner), pen_(new TPen), brush_(new TBrush) {
  SetBounds(0, 0, 65, 65);
}

TQRShape::~TQRShape() {
  FreeAndNil(brush_);
  FreeAndNil(pen_);
}

// ---------------------------------------------------------------------------

const TClassInfo& TDBImage::StaticClass() {
  using P = Props<TDBImage>;
  static const TClassInfo info{
      "TDBImage",
      &TCustomControl::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TDBImage(owner); },
      {
          P::Str<&TDBImage::DataField, &TDBImage::SetDataField>("DataField"),
          P::Obj<&TDBImage::DataSource, &TDBImage::SetDataSource>("DataSource", types::TDataSource),
          P::Ord<&TDBImage::Stretch, &TDBImage::SetStretch>("Stretch", types::Boolean,
                                                            {.Default = false}),
          ControlProp("Visible"),
      },
      {}};
  return info;
}

TDBImage::TDBImage(TComponent* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 105, 105);
}

// Lets go of the data source before link_ is destroyed, as the other data-aware controls do.
TDBImage::~TDBImage() {
  link_.SetDataSource(nullptr);
}

void TDBImage::SetDataSource(TDataSource* v) {
  if (v) v->FreeNotification(this);
  link_.SetDataSource(v);
}

// Clears the link when the current source is destroyed, so Field and DataSource don't go through a
// dead pointer. It relies on the FreeNotification call in SetDataSource.
void TDBImage::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == link_.DataSource()) link_.SetDataSource(nullptr);
}
