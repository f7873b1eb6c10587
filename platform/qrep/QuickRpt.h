#pragma once
// The banded report: the report component, its bands, groups and detail
// links, and the printer object. A report's bands are the TQRBand controls
// parented on the report's owner (a form-like windowed control); its groups
// and detail links are components of that owner.

#include <functional>
#include <memory>
#include <string>

#include "platform/db/DB.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/printers/Printers.h"
#include "platform/qrep/QRPages.h"

class TQuickReport;
class TQRBand;

enum TQRBandType : uint8_t {
  rbTitle,
  rbPageHeader,
  rbDetail,
  rbPageFooter,
  rbSummary,
  rbGroupHeader,
  rbGroupFooter,
  rbSubDetail,
  rbColumnHeader,
  rbOverlay
};
enum TQRPaperSize : uint8_t { qrpDefault, qrpLetter, qrpLegal, qrpA3, qrpA4, qrpA5, qrpCustom };
enum TQRPrintOrder : uint8_t { qrColByCol, qrRowByRow };

using TQRBandBeforePrintEvent = TEvent<TObject*, bool&>;
using TQRBandAfterPrintEvent = TEvent<TObject*, bool>;
// Asks whether the current record prints; asks for another record when the
// report has no data source.
using TQRFilterEvent = TEvent<TObject*, bool&>;
using TQRNeedDataEvent = TEvent<TObject*, bool&>;

namespace types {
extern const TTypeInfo TQRBandType;
extern const TTypeInfo TQRPaperSize;
extern const TTypeInfo TPrinterOrientation;
extern const TTypeInfo TQRPrintOrder;
extern const TTypeInfo TQRFrame;
extern const TTypeInfo TQRBandBeforePrintEvent;
extern const TTypeInfo TQRBandAfterPrintEvent;
extern const TTypeInfo TQRFilterEvent;
extern const TTypeInfo TQRNeedDataEvent;
extern const TTypeInfo TDataSource;  // a link to a data source
extern const TTypeInfo TQRBand;      // a link to a band
extern const TTypeInfo TQRController;
}  // namespace types

// Frame lines: a pen (colour, mode, style, width in pixels, with the pen's
// defaults, so only what differs is stored) and the sides drawn.
class TQRFrame : public TPen {
  VARTO_CLASS(TQRFrame)
 public:
  TQRFrame() = default;
  void Assign(TPersistent* Source) override;

  bool DrawTop() const { return top_; }
  void SetDrawTop(bool v) { top_ = v; }
  bool DrawBottom() const { return bottom_; }
  void SetDrawBottom(bool v) { bottom_ = v; }
  bool DrawLeft() const { return left_; }
  void SetDrawLeft(bool v) { left_ = v; }
  bool DrawRight() const { return right_; }
  void SetDrawRight(bool v) { right_ = v; }
  bool AnySide() const { return top_ || bottom_ || left_ || right_; }

 private:
  bool top_ = false, bottom_ = false, left_ = false, right_ = false;
};

// ---------------------------------------------------------------------------

class TQRBand : public TPanel {
  VARTO_CLASS(TQRBand)
 public:
  explicit TQRBand(TComponent* AOwner);
  ~TQRBand() override;

  TQRBandType BandType() const { return bandType_; }
  void SetBandType(TQRBandType v) { bandType_ = v; }
  bool ForceNewPage() const { return forceNewPage_; }
  void SetForceNewPage(bool v) { forceNewPage_ = v; }
  TQRFrame* Frame() const { return frame_; }
  void SetFrame(TQRFrame* v) { frame_->Assign(v); }
  // A band kept on the same page as this one, printed right after it.
  TQRBand* LinkBand() const { return linkBand_; }
  void SetLinkBand(TQRBand* v);

  void Notification(TComponent* AComponent, TOperation Operation) override;

  TQRBandBeforePrintEvent BeforePrint;
  TQRBandAfterPrintEvent AfterPrint;

 private:
  TQRBandType bandType_ = rbTitle;
  bool forceNewPage_ = false;
  TQRFrame* frame_;
  TQRBand* linkBand_ = nullptr;
};

// Base of the objects that walk a data source: the report and its detail links.
class TQRController : public TComponent {
  VARTO_CLASS(TQRController)
 public:
  explicit TQRController(TComponent* AOwner) : TComponent(AOwner) {}
  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* v);
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  // Clears a reference to a band that goes away.
  void forgetBand(TQRBand*& Ref, TComponent* Gone) {
    if (Ref == Gone) Ref = nullptr;
  }

 private:
  TDataSource* dataSource_ = nullptr;
};

// A detail data set printed under each record of its master (the report or
// another link): header, the detail band once per record, footer.
class TQRDetailLink : public TQRController {
  VARTO_CLASS(TQRDetailLink)
 public:
  explicit TQRDetailLink(TComponent* AOwner) : TQRController(AOwner) {}
  TQRBand* DetailBand() const { return detailBand_; }
  void SetDetailBand(TQRBand* v);
  TQRBand* HeaderBand() const { return headerBand_; }
  void SetHeaderBand(TQRBand* v);
  TQRBand* FooterBand() const { return footerBand_; }
  void SetFooterBand(TQRBand* v);
  TQRController* Master() const { return master_; }
  void SetMaster(TQRController* v);
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TQRBand* detailBand_ = nullptr;
  TQRBand* headerBand_ = nullptr;
  TQRBand* footerBand_ = nullptr;
  TQRController* master_ = nullptr;
};

// A break on the value of a field: its header before the first record of
// each run of equal values, its footer after the last. Level orders nested
// groups, the lowest outermost.
class TQRGroup : public TComponent {
  VARTO_CLASS(TQRGroup)
 public:
  explicit TQRGroup(TComponent* AOwner) : TComponent(AOwner) {}
  const std::string& DataField() const { return dataField_; }
  void SetDataField(const std::string& v) { dataField_ = v; }
  TDataSource* DataSource() const { return dataSource_; }
  void SetDataSource(TDataSource* v);
  Integer Level() const { return level_; }
  void SetLevel(Integer v) { level_ = v; }
  // A title band becomes a group header (footer) when it is made the group's.
  TQRBand* HeaderBand() const { return headerBand_; }
  void SetHeaderBand(TQRBand* v);
  TQRBand* FooterBand() const { return footerBand_; }
  void SetFooterBand(TQRBand* v);
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  std::string dataField_;
  TDataSource* dataSource_ = nullptr;
  Integer level_ = 0;
  TQRBand* headerBand_ = nullptr;
  TQRBand* footerBand_ = nullptr;
};

// ---------------------------------------------------------------------------

// The printer object: lives as long as the program.
class TQRPrinter {
 public:
  // n by n reduced pages a printed sheet; 0 and below keep the present value.
  int PagesPerSheet() const { return pagesPerSheet_; }
  void SetPagesPerSheet(int Value) {
    if (Value > 0) pagesPerSheet_ = Value;
  }

 private:
  int pagesPerSheet_ = 1;
};
TQRPrinter* QRPrinter();

// The printer's current paper in tenths of a millimetre (portrait): by
// default the chosen printer's.
extern std::function<void(int& Length, int& Width)> PrinterPaperSizeHook;

// ---------------------------------------------------------------------------

class TQuickReport : public TQRController {
  VARTO_CLASS(TQuickReport)
 public:
  explicit TQuickReport(TComponent* AOwner);
  ~TQuickReport() override;

  // Builds the stored pages; false when the progress hook cancelled (no
  // pages then). An exception while building leaves no pages and goes on.
  bool Prepare();
  // The stored pages of the last build; none before or after a failed one.
  TQRPages* QRPages() const { return pages_.get(); }
  void FreePages() { pages_.reset(); }
  // Build the pages (with the progress window while ShowProgress is set),
  // then show them in the preview window or print them; Print asks the print
  // dialog first when DisplayPrintDialog is set. The handlers, when set, take
  // the built pages instead of the window and the printer.
  void Preview();
  void Print();
  std::function<void(TQuickReport*)> PreviewHandler;
  std::function<void(TQuickReport*)> PrintHandler;
  // Told of every page begun while ShowProgress is set; returning false
  // cancels the build.
  std::function<bool(TQuickReport*, int PageNumber)> ProgressHandler;

  // Record state while pages are built.
  Longint RecordNumber() const { return recordNumber_; }
  Longint RecordCount() const { return recordCount_; }
  // Counted in 32 bits: a long report has more than 32,767 pages.
  Longint PageNumber() const { return pageNumber_; }

  // The bands: the TQRBand controls of the owner, in parenting order.
  std::vector<TQRBand*> Bands() const;

  Longint ColumnMarginInches() const;
  void SetColumnMarginInches(Longint v) { columnMarginMM_ = v * 25.4; }
  Longint ColumnMarginMM() const;
  void SetColumnMarginMM(Longint v) { columnMarginMM_ = v; }
  Integer Columns() const { return columns_; }
  void SetColumns(Integer v) {
    if (v > 0) columns_ = v;
  }
  bool DisplayPrintDialog() const { return displayPrintDialog_; }
  void SetDisplayPrintDialog(bool v) { displayPrintDialog_ = v; }
  Longint LeftMarginInches() const;
  void SetLeftMarginInches(Longint v) { leftMarginMM_ = v * 25.4; }
  Longint LeftMarginMM() const;
  void SetLeftMarginMM(Longint v) { leftMarginMM_ = v; }
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation v) { orientation_ = v; }
  TQRFrame* PageFrame() const { return pageFrame_; }
  void SetPageFrame(TQRFrame* v) { pageFrame_->Assign(v); }
  // The paper rule: length and width are 0 unless the size is custom; a
  // non-zero length or width makes it custom; custom takes the printer's paper.
  Integer PaperLength() const { return paperLength_; }
  void SetPaperLength(Integer v);
  TQRPaperSize PaperSize() const { return paperSize_; }
  void SetPaperSize(TQRPaperSize v);
  Integer PaperWidth() const { return paperWidth_; }
  void SetPaperWidth(Integer v);
  TQRPrintOrder PrintOrder() const { return printOrder_; }
  void SetPrintOrder(TQRPrintOrder v) { printOrder_ = v; }
  const std::string& ReportTitle() const { return reportTitle_; }
  void SetReportTitle(const std::string& v) { reportTitle_ = ShortString(v); }
  bool RestartData() const { return restartData_; }
  void SetRestartData(bool v) { restartData_ = v; }
  bool ShowProgress() const { return showProgress_; }
  void SetShowProgress(bool v) { showProgress_ = v; }
  bool SQLCompatible() const { return sqlCompatible_; }
  void SetSQLCompatible(bool v) { sqlCompatible_ = v; }
  bool TitleBeforeHeader() const { return titleBeforeHeader_; }
  void SetTitleBeforeHeader(bool v) { titleBeforeHeader_ = v; }

  // The paper of the page, in tenths of a millimetre, after orientation.
  void PaperTenthMM(int& Length, int& Width) const;

  TQRFilterEvent OnFilter;
  TQRNeedDataEvent OnNeedData;
  TNotifyEvent AfterDetail;
  TNotifyEvent AfterPrint;
  TNotifyEvent BeforeDetail;
  TNotifyEvent BeforePrint;
  TNotifyEvent OnEndPage;
  TNotifyEvent OnStartPage;

 private:
  friend class TQRBuilder;
  std::unique_ptr<TQRPages> pages_;
  Longint recordNumber_ = 0;
  Longint recordCount_ = 0;
  Longint pageNumber_ = 0;

  double columnMarginMM_ = 0;
  Integer columns_ = 1;
  bool displayPrintDialog_ = false;
  double leftMarginMM_ = 0;
  TPrinterOrientation orientation_ = poPortrait;
  TQRFrame* pageFrame_;
  Integer paperLength_ = 0;
  TQRPaperSize paperSize_ = qrpDefault;
  Integer paperWidth_ = 0;
  TQRPrintOrder printOrder_ = qrColByCol;
  std::string reportTitle_;
  bool restartData_ = true;
  bool showProgress_ = true;
  bool sqlCompatible_ = false;
  bool titleBeforeHeader_ = false;
};
