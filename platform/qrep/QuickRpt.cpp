/*
 * Publishes the properties and events of the report components as run-time type tables and holds
 * the rules behind their setters. References to bands, data sources and masters are borrowed: a
 * setter asks the target for a free notification, and Notification clears the pointer when that
 * target is removed. Frames are owned by their band or report and are filled through Assign, so
 * their pointer stays the same for the owner's lifetime. Paper size, length and width are tied
 * together by their setters and resolved to real measures by PaperTenthMM. Preview and Print build
 * the pages first, then pass the report to a handler if one is set, or to the preview window or
 * printer.
 */
#include "platform/qrep/QuickRpt.h"

#include <cmath>

#include "platform/qrep/QRPrev.h"
#include "platform/qrep/QRPrint.h"
#include "platform/qrep/QRProgress.h"

// Defines a constant named after the class, so QR_CLASS_TYPE(TQRBand) inside namespace types
// yields types::TQRBand with the name "TQRBand". The leading :: in ::T::StaticClass is needed
// because the constant hides the class of the same name there.
#define QR_CLASS_TYPE(T)                                          \
  const TTypeInfo T {                                             \
#T, TTypeKind::Class, {}, nullptr, nullptr, &::T::StaticClass \
  }

namespace types {
// The names follow the order of the enumerators in the header, so rbDetail stands at index 2, its
// numeric value. A new enumerator needs its name at the same position here.
const TTypeInfo TQRBandType{
    "TQRBandType",
    TTypeKind::Enumeration,
    {"rbTitle", "rbPageHeader", "rbDetail", "rbPageFooter", "rbSummary", "rbGroupHeader",
     "rbGroupFooter", "rbSubDetail", "rbColumnHeader", "rbOverlay"}};
const TTypeInfo TQRPaperSize{
    "TQRPaperSize",
    TTypeKind::Enumeration,
    {"qrpDefault", "qrpLetter", "qrpLegal", "qrpA3", "qrpA4", "qrpA5", "qrpCustom"}};
const TTypeInfo TPrinterOrientation{
    "TPrinterOrientation", TTypeKind::Enumeration, {"poPortrait", "poLandscape"}};
const TTypeInfo TQRPrintOrder{
    "TQRPrintOrder", TTypeKind::Enumeration, {"qrColByCol", "qrRowByRow"}};
QR_CLASS_TYPE(TQRFrame);
QR_CLASS_TYPE(TDataSource);
QR_CLASS_TYPE(TQRBand);
QR_CLASS_TYPE(TQRController);
// The signature must match the argument list of the TEvent alias in the header. Here the flag goes
// by reference, so a handler can change it; the after-print event takes it by value and can only
// read it.
const TTypeInfo TQRBandBeforePrintEvent{
    "TQRBandBeforePrintEvent",     TTypeKind::Method, {}, nullptr, nullptr, nullptr,
    SignatureOf<TObject*, bool&>()};
const TTypeInfo TQRBandAfterPrintEvent{
    "TQRBandAfterPrintEvent",     TTypeKind::Method, {}, nullptr, nullptr, nullptr,
    SignatureOf<TObject*, bool>()};
const TTypeInfo TQRFilterEvent{"TQRFilterEvent",
                               TTypeKind::Method,
                               {},
                               nullptr,
                               nullptr,
                               nullptr,
                               SignatureOf<TObject*, bool&>()};
const TTypeInfo TQRNeedDataEvent{"TQRNeedDataEvent",
                                 TTypeKind::Method,
                                 {},
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 SignatureOf<TObject*, bool&>()};
}  // namespace types

// The printer is asked when the hook is called, not when it is set up, so a later change of
// printer is picked up. The hook can be replaced or emptied, which is why its callers test it
// first.
std::function<void(int& Length, int& Width)> PrinterPaperSizeHook = [](int& Length, int& Width) {
  Length = Printer()->PaperLength();
  Width = Printer()->PaperWidth();
};

TQRPrinter* QRPrinter() {
  // Created on the first call and shared by later ones, so the caller must not delete it and a
  // change of PagesPerSheet is seen by the whole program.
  static TQRPrinter printer;
  return &printer;
}

// ---------------------------------------------------------------------------
// TQRFrame

const TClassInfo& TQRFrame::StaticClass() {
  using P = Props<TQRFrame>;
  // The table is built on the first call, and calling the parent's StaticClass here makes the
  // parent's table exist first. The null entry stands where TQRBand has its creating lambda: a
  // frame has no constructor that takes an owner.
  static const TClassInfo info{
      "TQRFrame",
      &TPen::StaticClass(),
      nullptr,
      {
          P::Ord<&TQRFrame::DrawTop, &TQRFrame::SetDrawTop>("DrawTop", types::Boolean),
          P::Ord<&TQRFrame::DrawBottom, &TQRFrame::SetDrawBottom>("DrawBottom", types::Boolean),
          P::Ord<&TQRFrame::DrawLeft, &TQRFrame::SetDrawLeft>("DrawLeft", types::Boolean),
          P::Ord<&TQRFrame::DrawRight, &TQRFrame::SetDrawRight>("DrawRight", types::Boolean),
      },
      {}};
  return info;
}

// Copies the pen settings first and the four sides only when the source is a frame too. Assigning
// a plain pen therefore changes colour and width but leaves the drawn sides as they were.
void TQRFrame::Assign(TPersistent* Source) {
  TPen::Assign(Source);
  if (!Is<TQRFrame>(Source)) return;
  auto* s = static_cast<TQRFrame*>(Source);
  top_ = s->top_;
  bottom_ = s->bottom_;
  left_ = s->left_;
  right_ = s->right_;
}

// ---------------------------------------------------------------------------
// TQRBand

const TClassInfo& TQRBand::StaticClass() {
  using P = Props<TQRBand>;
  // The stated defaults repeat the field initialisers in the header, rbTitle and false. Change
  // both together, or the table will describe a state that a new band does not have.
  static const TClassInfo info{
      "TQRBand",
      &TPanel::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRBand(owner); },
      {
          P::Event<&TQRBand::AfterPrint>("AfterPrint", types::TQRBandAfterPrintEvent),
          P::Ord<&TQRBand::BandType, &TQRBand::SetBandType>("BandType", types::TQRBandType,
                                                            {.Default = rbTitle}),
          P::Event<&TQRBand::BeforePrint>("BeforePrint", types::TQRBandBeforePrintEvent),
          P::Ord<&TQRBand::ForceNewPage, &TQRBand::SetForceNewPage>("ForceNewPage", types::Boolean,
                                                                    {.Default = false}),
          P::Obj<&TQRBand::Frame, &TQRBand::SetFrame>("Frame", types::TQRFrame),
          P::Obj<&TQRBand::LinkBand, &TQRBand::SetLinkBand>("LinkBand", types::TQRBand),
      },
      {}};
  return info;
}

// The frame exists before the body runs and lives until the destructor, so Frame and SetFrame can
// use it without a null test.
TQRBand::TQRBand(TComponent* AOwner) : TPanel(AOwner), frame_(new TQRFrame) {
  SetAlign(alTop);
  SetBevelInner(bvNone);
  SetBevelOuter(bvNone);
  SetColor(clWhite);
}

TQRBand::~TQRBand() {
  FreeAndNil(frame_);
}

// A band linked to itself ends up with no link, since it cannot be printed right after itself.
// Null is accepted and clears the link.
void TQRBand::SetLinkBand(TQRBand* v) {
  if (v == this) v = nullptr;
  linkBand_ = v;
  if (v) v->FreeNotification(this);
}

void TQRBand::Notification(TComponent* AComponent, TOperation Operation) {
  TPanel::Notification(AComponent, Operation);
  // Without this the link would point at a deleted band. Just the address is compared, so nothing
  // is read from the component that is going away.
  if (Operation == opRemove && AComponent == linkBand_) linkBand_ = nullptr;
}

// ---------------------------------------------------------------------------
// Controllers, links and groups

const TClassInfo& TQRController::StaticClass() {
  using P = Props<TQRController>;
  static const TClassInfo info{
      "TQRController",
      &TComponent::StaticClass(),
      nullptr,
      {
          P::Obj<&TQRController::DataSource, &TQRController::SetDataSource>("DataSource",
                                                                            types::TDataSource),
      },
      {}};
  return info;
}

// The source replaced here is not told to stop notifying. That does no harm, because Notification
// compares with the current pointer and ignores a former one.
void TQRController::SetDataSource(TDataSource* v) {
  dataSource_ = v;
  if (v) v->FreeNotification(this);
}

void TQRController::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == dataSource_) dataSource_ = nullptr;
}

const TClassInfo& TQRDetailLink::StaticClass() {
  using P = Props<TQRDetailLink>;
  static const TClassInfo info{
      "TQRDetailLink",
      &TQRController::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRDetailLink(owner); },
      {
          P::Obj<&TQRDetailLink::DetailBand, &TQRDetailLink::SetDetailBand>("DetailBand",
                                                                            types::TQRBand),
          P::Obj<&TQRDetailLink::FooterBand, &TQRDetailLink::SetFooterBand>("FooterBand",
                                                                            types::TQRBand),
          P::Obj<&TQRDetailLink::HeaderBand, &TQRDetailLink::SetHeaderBand>("HeaderBand",
                                                                            types::TQRBand),
          P::Obj<&TQRDetailLink::Master, &TQRDetailLink::SetMaster>("Master", types::TQRController),
      },
      {}};
  return info;
}

void TQRDetailLink::SetDetailBand(TQRBand* v) {
  detailBand_ = v;
  if (v) v->FreeNotification(this);
}
void TQRDetailLink::SetHeaderBand(TQRBand* v) {
  headerBand_ = v;
  if (v) v->FreeNotification(this);
}
void TQRDetailLink::SetFooterBand(TQRBand* v) {
  footerBand_ = v;
  if (v) v->FreeNotification(this);
}
// Walks up from the new master and leaves the old one in place if it meets this link. If B has
// master A, A.SetMaster(B) visits B, then A, and returns. The walk ends at a controller that is
// not a detail link, such as the report, and it terminates because earlier calls kept the chain
// free of loops. Null skips the walk and clears the master.
void TQRDetailLink::SetMaster(TQRController* v) {
  // A link cannot be its own master, nor its own master's master.
  for (TQRController* m = v; m;
       m = Is<TQRDetailLink>(m) ? static_cast<TQRDetailLink*>(m)->master_ : nullptr)
    if (m == this) return;
  master_ = v;
  if (v) v->FreeNotification(this);
}

void TQRDetailLink::Notification(TComponent* AComponent, TOperation Operation) {
  TQRController::Notification(AComponent, Operation);
  // The tests below are independent rather than an else chain, because one band may fill several
  // roles of the link and all of those pointers must be cleared.
  if (Operation != opRemove) return;
  if (AComponent == detailBand_) detailBand_ = nullptr;
  if (AComponent == headerBand_) headerBand_ = nullptr;
  if (AComponent == footerBand_) footerBand_ = nullptr;
  if (AComponent == master_) master_ = nullptr;
}

const TClassInfo& TQRGroup::StaticClass() {
  using P = Props<TQRGroup>;
  static const TClassInfo info{
      "TQRGroup",
      &TComponent::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQRGroup(owner); },
      {
          P::Str<&TQRGroup::DataField, &TQRGroup::SetDataField>("DataField"),
          P::Obj<&TQRGroup::DataSource, &TQRGroup::SetDataSource>("DataSource", types::TDataSource),
          P::Obj<&TQRGroup::FooterBand, &TQRGroup::SetFooterBand>("FooterBand", types::TQRBand),
          P::Obj<&TQRGroup::HeaderBand, &TQRGroup::SetHeaderBand>("HeaderBand", types::TQRBand),
          P::Ord<&TQRGroup::Level, &TQRGroup::SetLevel>("Level", types::Integer, {.Default = 0}),
      },
      {}};
  return info;
}

void TQRGroup::SetDataSource(TDataSource* v) {
  dataSource_ = v;
  if (v) v->FreeNotification(this);
}

void TQRGroup::SetHeaderBand(TQRBand* v) {
  headerBand_ = v;
  if (!v) return;
  v->FreeNotification(this);
  // Retypes a band that still has rbTitle, the type a new band starts with. A type chosen earlier
  // is kept.
  if (v->BandType() == rbTitle) v->SetBandType(rbGroupHeader);
}

void TQRGroup::SetFooterBand(TQRBand* v) {
  footerBand_ = v;
  if (!v) return;
  v->FreeNotification(this);
  // A band used for both roles keeps the type of the first one set: after SetHeaderBand it is
  // rbGroupHeader, so this test fails and it stays a header.
  if (v->BandType() == rbTitle) v->SetBandType(rbGroupFooter);
}

void TQRGroup::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == dataSource_) dataSource_ = nullptr;
  if (AComponent == headerBand_) headerBand_ = nullptr;
  if (AComponent == footerBand_) footerBand_ = nullptr;
}

// ---------------------------------------------------------------------------
// TQuickReport

const TClassInfo& TQuickReport::StaticClass() {
  using P = Props<TQuickReport>;
  using Q = TQuickReport;
  // The inch and millimetre entries of a margin write the same field, so whichever setter runs
  // last decides its value.
  static const TClassInfo info{
      "TQuickReport",
      &TQRController::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TQuickReport(owner); },
      {
          P::Event<&Q::OnFilter>("OnFilter", types::TQRFilterEvent),
          P::Event<&Q::OnNeedData>("OnNeedData", types::TQRNeedDataEvent),
          P::Event<&Q::AfterDetail>("AfterDetail", types::TNotifyEvent),
          P::Event<&Q::AfterPrint>("AfterPrint", types::TNotifyEvent),
          P::Event<&Q::BeforeDetail>("BeforeDetail", types::TNotifyEvent),
          P::Event<&Q::BeforePrint>("BeforePrint", types::TNotifyEvent),
          P::Ord<&Q::ColumnMarginInches, &Q::SetColumnMarginInches>("ColumnMarginInches",
                                                                    types::Longint),
          P::Ord<&Q::ColumnMarginMM, &Q::SetColumnMarginMM>("ColumnMarginMM", types::Longint),
          P::Ord<&Q::Columns, &Q::SetColumns>("Columns", types::Integer),
          P::Ord<&Q::DisplayPrintDialog, &Q::SetDisplayPrintDialog>("DisplayPrintDialog",
                                                                    types::Boolean),
          P::Ord<&Q::LeftMarginInches, &Q::SetLeftMarginInches>("LeftMarginInches", types::Longint),
          P::Ord<&Q::LeftMarginMM, &Q::SetLeftMarginMM>("LeftMarginMM", types::Longint),
          P::Event<&Q::OnEndPage>("OnEndPage", types::TNotifyEvent),
          P::Event<&Q::OnStartPage>("OnStartPage", types::TNotifyEvent),
          P::Ord<&Q::Orientation, &Q::SetOrientation>("Orientation", types::TPrinterOrientation),
          P::Obj<&Q::PageFrame, &Q::SetPageFrame>("PageFrame", types::TQRFrame),
          P::Ord<&Q::PaperLength, &Q::SetPaperLength>("PaperLength", types::Integer),
          P::Ord<&Q::PaperSize, &Q::SetPaperSize>("PaperSize", types::TQRPaperSize),
          P::Ord<&Q::PaperWidth, &Q::SetPaperWidth>("PaperWidth", types::Integer),
          P::Ord<&Q::PrintOrder, &Q::SetPrintOrder>("PrintOrder", types::TQRPrintOrder),
          P::Str<&Q::ReportTitle, &Q::SetReportTitle>("ReportTitle"),
          P::Ord<&Q::RestartData, &Q::SetRestartData>("RestartData", types::Boolean),
          P::Ord<&Q::ShowProgress, &Q::SetShowProgress>("ShowProgress", types::Boolean,
                                                        {.Default = true}),
          P::Ord<&Q::SQLCompatible, &Q::SetSQLCompatible>("SQLCompatible", types::Boolean),
          P::Ord<&Q::TitleBeforeHeader, &Q::SetTitleBeforeHeader>("TitleBeforeHeader",
                                                                  types::Boolean),
      },
      {}};
  return info;
}

TQuickReport::TQuickReport(TComponent* AOwner) : TQRController(AOwner), pageFrame_(new TQRFrame) {}

TQuickReport::~TQuickReport() {
  pages_.reset();
  // The frame is a raw pointer owned by the report, so it must be freed by hand.
  FreeAndNil(pageFrame_);
}

// Collected anew on each call, so bands added or removed since are reflected. The pointers are
// borrowed. The result is empty when the owner is missing or is not a windowed control.
std::vector<TQRBand*> TQuickReport::Bands() const {
  std::vector<TQRBand*> r;
  auto* form = dynamic_cast<TWinControl*>(Owner());
  if (!form) return r;
  // Looks at the direct children of the form; a band placed inside another panel is not found.
  for (int i = 0; i < form->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TQRBand*>(form->Controls(i))) r.push_back(b);
  return r;
}

namespace {
// Rounds to the nearest whole number with halves away from zero, so 12.5 gives 13 and -12.5 gives
// -13. The inch getters use it as well, after dividing.
Longint wholeMM(double mm) {
  return Longint(std::lround(mm));
}
}  // namespace

// The margin is stored as a fractional number of millimetres and rounded just for reading. One
// inch is kept as 25.4 and reads as 1 inch or 25 mm, while 10 mm reads as 0 inches. Writing back a
// value read this way can change the margin.
Longint TQuickReport::ColumnMarginInches() const {
  return wholeMM(columnMarginMM_ / 25.4);
}
Longint TQuickReport::ColumnMarginMM() const {
  return wholeMM(columnMarginMM_);
}
Longint TQuickReport::LeftMarginInches() const {
  return wholeMM(leftMarginMM_ / 25.4);
}
Longint TQuickReport::LeftMarginMM() const {
  return wholeMM(leftMarginMM_);
}

void TQuickReport::SetPaperSize(TQRPaperSize v) {
  // The early return protects measures already set. SetPaperLength(3000) makes the paper custom
  // and stores 3000; a following SetPaperSize(qrpCustom) stops here instead of replacing it with
  // the printer's length.
  if (v == paperSize_) return;
  paperSize_ = v;
  if (v == qrpCustom) {
    int length = 0, width = 0;
    // With an empty hook both measures stay 0, and PaperTenthMM then falls back to A4.
    if (PrinterPaperSizeHook) PrinterPaperSizeHook(length, width);
    paperLength_ = Integer(length);
    paperWidth_ = Integer(width);
  } else {
    // The named sizes keep no measures of their own; PaperTenthMM supplies them from its table.
    paperLength_ = 0;
    paperWidth_ = 0;
  }
}

void TQuickReport::SetPaperLength(Integer v) {
  // The switch to custom must come before the store, because it fills both measures from the
  // printer. On A4 paper, SetPaperLength(1000) ends with length 1000 and the printer's width. Zero
  // never changes the size, and is stored only when the paper is custom already.
  if (v != 0) SetPaperSize(qrpCustom);
  if (paperSize_ == qrpCustom) paperLength_ = v;
}

void TQuickReport::SetPaperWidth(Integer v) {
  if (v != 0) SetPaperSize(qrpCustom);
  if (paperSize_ == qrpCustom) paperWidth_ = v;
}

// Works in tenths of a millimetre: letter paper is 11 by 8.5 inches, 279.4 by 215.9 mm, hence 2794
// and 2159.
void TQuickReport::PaperTenthMM(int& Length, int& Width) const {
  switch (paperSize_) {
    case qrpLetter:
      Length = 2794, Width = 2159;
      break;
    case qrpLegal:
      Length = 3556, Width = 2159;
      break;
    case qrpA3:
      Length = 4200, Width = 2970;
      break;
    case qrpA4:
      Length = 2970, Width = 2100;
      break;
    case qrpA5:
      Length = 2100, Width = 1480;
      break;
    case qrpCustom:
      Length = paperLength_, Width = paperWidth_;
      break;
    default:
      // A4 is filled in first so that the default size has measures even when no hook is set.
      Length = 2970, Width = 2100;
      if (PrinterPaperSizeHook) PrinterPaperSizeHook(Length, Width);
      break;
  }
  // A custom paper without a size would have no room at all: A4 then.
  if (Length <= 0 || Width <= 0) Length = 2970, Width = 2100;
  // Comes last so that table sizes, printer paper and the fallback are all turned alike: A4 in
  // landscape gives length 2100 and width 2970.
  if (orientation_ == poLandscape) std::swap(Length, Width);
}

void TQuickReport::Preview() {
  // False ends the call before the handler or the window is reached.
  if (!QRPrepareWithProgress(this)) return;
  if (PreviewHandler)
    PreviewHandler(this);
  else
    QRPreviewPages(this);
}

void TQuickReport::Print() {
  // The dialog comes first: a cancelled one builds nothing.
  if (displayPrintDialog_ && !QRPrintDialog(this)) return;
  // Runs after the dialog has returned, so the pages are built with the settings the report has by
  // then.
  if (!QRPrepareWithProgress(this)) return;
  if (PrintHandler)
    PrintHandler(this);
  else
    QRPrintPages(this);
}
