#pragma once
// The controls that print inside bands: labels, data texts, aggregates,
// system data, memos, shapes and the picture of a graphic field.

#include <string>

#include "platform/db/DBCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/qrep/QuickRpt.h"

// Called just before a control prints its text; what Value holds then prints.
using TQRLabelOnPrintEvent = TEvent<TObject*, std::string&>;

enum TQRCalcOperation : uint8_t { qrcSUM, qrcCOUNT, qrcMAX, qrcMIN, qrcAVERAGE };
enum TQRSysDataType : uint8_t {
  qrsTime,
  qrsDate,
  qrsDateTime,
  qrsPageNumber,
  qrsReportTitle,
  qrsDetailCount,
  qrsDetailNo
};
enum TQRShapeType : uint8_t {
  qrsRectangle,
  qrsCircle,
  qrsVertLine,
  qrsHorLine,
  qrsTopAndBottom,
  qrsRightAndLeft
};

namespace types {
extern const TTypeInfo TQRLabelOnPrintEvent;
extern const TTypeInfo TQRCalcOperation;
extern const TTypeInfo TQRSysDataType;
extern const TTypeInfo TQRShapeType;
}  // namespace types

// A text in a box. AutoSize fits the box to the text; WordWrap breaks the
// text into lines of the box's width; AutoStretch also lets the lines grow
// the band. AlignToBand aligns within the band instead of the box.
class TQRCustomLabel : public TGraphicControl {
  VARTO_CLASS(TQRCustomLabel)
 public:
  explicit TQRCustomLabel(TComponent* AOwner);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; }
  bool AlignToBand() const { return alignToBand_; }
  void SetAlignToBand(bool v) { alignToBand_ = v; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool v) { autoStretch_ = v; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }

  TQRLabelOnPrintEvent OnPrint;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool alignToBand_ = false;
  bool autoSize_ = true;
  bool autoStretch_ = false;
  bool transparent_ = false;
  bool wordWrap_ = false;
};

// Prints its caption.
class TQRLabel : public TQRCustomLabel {
  VARTO_CLASS(TQRLabel)
 public:
  explicit TQRLabel(TComponent* AOwner) : TQRCustomLabel(AOwner) {}
};

// Prints the display text of a field of the current record (a memo field's text).
class TQRDBText : public TQRCustomLabel {
  VARTO_CLASS(TQRDBText)
 public:
  explicit TQRDBText(TComponent* AOwner) : TQRCustomLabel(AOwner) {}
  ~TQRDBText() override;
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* v);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& v) { link_.SetFieldName(v); }
  TField* Field() const { return link_.Field(); }
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TFieldDataLink link_;
};

// An aggregate of a field over the records walked since its ResetBand last
// printed (or since the report began).
class TQRDBCalc : public TQRCustomLabel {
  VARTO_CLASS(TQRDBCalc)
 public:
  explicit TQRDBCalc(TComponent* AOwner) : TQRCustomLabel(AOwner) {}
  ~TQRDBCalc() override;
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* v);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& v) { link_.SetFieldName(v); }
  TField* Field() const { return link_.Field(); }
  TQRCalcOperation Operation() const { return operation_; }
  void SetOperation(TQRCalcOperation v) { operation_ = v; }
  TQRBand* ResetBand() const { return resetBand_; }
  void SetResetBand(TQRBand* v);
  // A FormatFloat picture for the value; empty prints it as FloatToStr does.
  const std::string& PrintMask() const { return printMask_; }
  void SetPrintMask(const std::string& v) { printMask_ = v; }
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // The running aggregate.
  void Reset();
  void Accumulate();
  double Value() const;
  std::string ValueText() const;

 private:
  TFieldDataLink link_;
  TQRCalcOperation operation_ = qrcSUM;
  TQRBand* resetBand_ = nullptr;
  std::string printMask_;
  double sum_ = 0, max_ = 0, min_ = 0;
  Longint count_ = 0, valued_ = 0;
};

// Time, date, page number, title, record count or number, after Text.
class TQRSysData : public TQRCustomLabel {
  VARTO_CLASS(TQRSysData)
 public:
  explicit TQRSysData(TComponent* AOwner) : TQRCustomLabel(AOwner) {}
  TQRSysDataType Data() const { return data_; }
  void SetData(TQRSysDataType v) { data_ = v; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& v) { text_ = v; }

 private:
  TQRSysDataType data_ = qrsTime;
  std::string text_;
};

// Lines of text; a windowed control, so it prints after the window-less ones
// of its band, and whatever its Visible.
class TQRMemo : public TCustomControl {
  VARTO_CLASS(TQRMemo)
 public:
  explicit TQRMemo(TComponent* AOwner);
  ~TQRMemo() override;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment v) { alignment_ = v; }
  bool AutoStretch() const { return autoStretch_; }
  void SetAutoStretch(bool v) { autoStretch_ = v; }
  TStrings* Lines() const { return lines_; }
  void SetLines(TStrings* v) { lines_->Assign(v); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { wordWrap_ = v; }

 private:
  TAlignment alignment_ = taLeftJustify;
  bool autoStretch_ = false;
  TStringList* lines_;
  bool wordWrap_ = true;
};

class TQRShape : public TGraphicControl {
  VARTO_CLASS(TQRShape)
 public:
  explicit TQRShape(TComponent* AOwner);
  ~TQRShape() override;
  TQRShapeType Shape() const { return shape_; }
  void SetShape(TQRShapeType v) { shape_ = v; }
  TPen* Pen() const { return pen_; }
  void SetPen(TPen* v) { pen_->Assign(v); }
  TBrush* Brush() const { return brush_; }
  void SetBrush(TBrush* v) { brush_->Assign(v); }

 private:
  TQRShapeType shape_ = qrsRectangle;
  TPen* pen_;
  TBrush* brush_;
};

// The picture in a graphic field of the current record, in the control's box
// (stretched when Stretch is set). Windowed, as a data-aware control is, so a
// band prints it after its window-less controls.
class TDBImage : public TCustomControl {
  VARTO_CLASS(TDBImage)
 public:
  explicit TDBImage(TComponent* AOwner);
  ~TDBImage() override;
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* v);
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(const std::string& v) { link_.SetFieldName(v); }
  TField* Field() const { return link_.Field(); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { stretch_ = v; }
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TFieldDataLink link_;
  bool stretch_ = false;
};
