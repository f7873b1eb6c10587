/*
 * Holds a report definition as a form full of labels, memos, shapes, bands and data objects, loads
 * it from a binary report file and runs it. Each object enters its host's ObjectList when it is
 * constructed and, if deleted singly, leaves it in BeforeDestruction. LoadReport fills the page
 * object and that list. RunReport then builds a second set of components on ReportQR from the
 * definition, previews or prints them, and takes them down again in CleanUp, so the definition
 * outlives the run.
 */
#include "engine/Varto_rp.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/Varto_in.h"
#include "engine/Varto_rf.h"
#include "platform/classes/Streaming.h"
#include "platform/forms/Dialogs.h"
#include "platform/qrep/DBLogin.h"
#include "platform/rtl/Finally.h"

namespace {

// The owner of every report object is a form holding a report definition;
// another owner fails with the invalid-cast error before the object registers.
TReportHost* HostOf(TComponent* Owner) {
  // Both casts matter: ObjectList comes from the TReportHost side, and TVartoBand later casts its
  // owner to TForm unchecked. A null Owner is refused as well, since dynamic_cast of a null
  // pointer gives nullptr.
  auto* Host = dynamic_cast<TReportHost*>(Owner);
  if (!Host || !dynamic_cast<TForm*>(Owner)) throw EInvalidCast(consts::SInvalidCast);
  return Host;
}

void Register(TComponent* Owner, TObject* Obj) {
  AddToObjectList(HostOf(Owner)->ObjectList, Obj);
}

// Objects freed with their form have lost their parent already and leave the list alone.
void Unregister(TControl* Obj) {
  if (Obj->HasState(csDestroying) || !Obj->Parent()) return;
  auto* Host = dynamic_cast<TReportHost*>(Obj->Owner());
  // While the host is going down the list is left alone, because the form's destructor frees it
  // whole.
  if (Host && !Host->Destroying) RemoveFromObjectList(Host->ObjectList, Obj);
}

}  // namespace

// ---------------------------------------------------------------------------
// Labels and data fields

const TClassInfo& TVartoLabel::StaticClass() {
  using P = Props<TVartoLabel>;
  using C = TVartoLabel;
  // The creator entry is nullptr because report objects are made through ReportObjectClasses. The
  // quoted property names are those found in report files, so a renamed property would no longer
  // be read from existing ones.
  static const TClassInfo info{
      "TVartoLabel",
      &TLabel::StaticClass(),
      nullptr,
      {
          P::Ord<&C::StoredTransparent, &C::SetTransparent>("Transparent", types::Boolean,
                                                            {.Default = false}),
          P::Obj<&C::VartoFormula, &C::SetVartoFormula>("VartoFormula", types::TStrings),
          P::Ord<&C::VartoAlignToBand, &C::VartoAlignToBand>("VartoAlignToBand", types::Boolean),
          P::Ord<&C::VartoBorder, &C::VartoBorder>("VartoBorder", types::Boolean),
          P::Ord<&C::VartoColBorder, &C::VartoColBorder>("VartoColBorder", types::Longint),
          P::Ord<&C::Vartothick, &C::Vartothick>("Vartothick", types::Integer),
          P::Ord<&C::VartoTransparent, &C::SetVartoTransparent>("VartoTransparent", types::Boolean),
          P::Ord<&C::VartoNotVisible, &C::VartoNotVisible>("VartoNotVisible", types::Boolean),
          P::Ord<&C::VartoNoRepeat, &C::VartoNoRepeat>("VartoNoRepeat", types::Boolean),
          P::Str<&C::VartoFormat, &C::VartoFormat>("VartoFormat"),
          P::Ord<&C::VartoReset, &C::VartoReset>("VartoReset", types::Integer),
          P::Ord<&C::VartoShape, &C::VartoShape>("VartoShape", types::TShapeType),
      },
      {}};
  return info;
}

TVartoLabel::TVartoLabel(TComponent* AOwner) : TLabel(AOwner), VartoFormula(nullptr) {
  // The owner is checked before the string list is made. If this throws, the destructor of
  // TVartoLabel does not run, and a list made earlier would leak. Register comes last, so a label
  // enters the object list only with its defaults set.
  HostOf(AOwner);
  SetCursor(crArrow);
  // Hidden until ReadReportObject has read the properties and set the parent.
  SetVisible(false);
  Font()->SetName("Arial");
  Font()->SetSize(10);
  SetWidth(85);
  SetHeight(21);
  Vartothick = 1;
  VartoFormula = new TStringList;
  Register(AOwner, this);
}

TVartoLabel::~TVartoLabel() {
  FreeAndNil(VartoFormula);
}

// Reading VartoTransparent from a file goes through here, so the label's own transparency follows
// the stored value.
void TVartoLabel::SetVartoTransparent(bool v) {
  VartoTransparent = v;
  SetTransparent(v);
}

// Unregister looks at the parent and the owner, so it has to run before the base class begins to
// take the object apart.
void TVartoLabel::BeforeDestruction() {
  Unregister(this);
  TLabel::BeforeDestruction();
}

const TClassInfo& TxVartoLabel::StaticClass() {
  static const TClassInfo info{"TxVartoLabel", &TVartoLabel::StaticClass(), nullptr, {}, {}};
  return info;
}

TxVartoLabel::TxVartoLabel(TComponent* AOwner) : TVartoLabel(AOwner) {
  // The base constructor does not apply VartoTransparent to the control, so this brings the two
  // into line before any property is read.
  SetTransparent(VartoTransparent);
}

const TClassInfo& TVartoEdit::StaticClass() {
  using P = Props<TVartoEdit>;
  using C = TVartoEdit;
  static const TClassInfo info{
      "TVartoEdit",
      &TVartoLabel::StaticClass(),
      nullptr,
      {
          P::Str<&C::VartoFormat, &C::VartoFormat>("VartoFormat"),
          P::Obj<&C::VartoDataSource, &C::VartoDataSource>("VartoDataSource", types::TDataSource),
          P::Str<&C::VartoDataSourceName, &C::VartoDataSourceName>("VartoDataSourceName"),
      },
      {}};
  return info;
}

// ---------------------------------------------------------------------------
// Memos

const TClassInfo& TVartoMemo::StaticClass() {
  using P = Props<TVartoMemo>;
  using C = TVartoMemo;
  static const TClassInfo info{
      "TVartoMemo",
      &TMemo::StaticClass(),
      nullptr,
      {
          P::Str<&C::VartoCaption, &C::VartoCaption>("VartoCaption"),
          P::Str<&C::VartoDataSourceName, &C::VartoDataSourceName>("VartoDataSourceName"),
          P::Ord<&C::VartoBorder, &C::VartoBorder>("VartoBorder", types::Boolean),
          P::Ord<&C::VartoNotVisible, &C::VartoNotVisible>("VartoNotVisible", types::Boolean),
          P::Ord<&C::VartoColBorder, &C::VartoColBorder>("VartoColBorder", types::Longint),
          P::Ord<&C::VartoThick, &C::VartoThick>("VartoThick", types::Integer),
      },
      {}};
  return info;
}

const TClassInfo& TxVartoMemo::StaticClass() {
  static const TClassInfo info{"TxVartoMemo", &TVartoMemo::StaticClass(), nullptr, {}, {}};
  return info;
}

TxVartoMemo::TxVartoMemo(TComponent* AOwner) : TVartoMemo(AOwner) {
  HostOf(AOwner);
  SetCursor(crArrow);
  SetVisible(false);
  Font()->SetName("Arial");
  Font()->SetSize(10);
  SetWidth(200);
  SetHeight(100);
  VartoThick = 1;
  SetWordWrap(false);
  Register(AOwner, this);
}

void TxVartoMemo::BeforeDestruction() {
  Unregister(this);
  TVartoMemo::BeforeDestruction();
}

// ---------------------------------------------------------------------------
// Shapes and images

const TClassInfo& TVartoShape::StaticClass() {
  using P = Props<TVartoShape>;
  using C = TVartoShape;
  static const TClassInfo info{
      "TVartoShape",
      &TShape::StaticClass(),
      nullptr,
      {
          P::Ord<&C::VartoNotVisible, &C::VartoNotVisible>("VartoNotVisible", types::Boolean),
          P::Ord<&C::VartoTransparent, &C::VartoTransparent>("VartoTransparent", types::Boolean),
      },
      {}};
  return info;
}

TVartoShape::TVartoShape(TComponent* AOwner) : TShape(AOwner) {
  // Registers for the rectangle and the line too, so their constructors must not do it again.
  // Register checks the owner itself, and nothing has been allocated here that a failure could
  // leak.
  Register(AOwner, this);
}

void TVartoShape::BeforeDestruction() {
  Unregister(this);
  TShape::BeforeDestruction();
}

namespace {
void SetUpShape(TVartoShape* Shape, Integer Height) {
  Shape->Brush()->SetColor(TColor(0xFFFFFF));
  Shape->Brush()->SetStyle(bsSolid);
  Shape->Pen()->SetColor(clBlack);
  Shape->SetCursor(crArrow);
  Shape->SetVisible(false);
  Shape->SetWidth(80);
  Shape->SetHeight(Height);
}
}  // namespace

const TClassInfo& TVartoRectangle::StaticClass() {
  static const TClassInfo info{"TVartoRectangle", &TVartoShape::StaticClass(), nullptr, {}, {}};
  return info;
}

TVartoRectangle::TVartoRectangle(TComponent* AOwner) : TVartoShape(AOwner) {
  SetUpShape(this, 20);
}

const TClassInfo& TVartoLine::StaticClass() {
  static const TClassInfo info{"TVartoLine", &TVartoShape::StaticClass(), nullptr, {}, {}};
  return info;
}

TVartoLine::TVartoLine(TComponent* AOwner) : TVartoShape(AOwner) {
  SetUpShape(this, 1);
  TNotifyEvent Changed = Pen()->OnChange;
  Pen()->OnChange = [this, Changed](TObject* Sender) {
    if (Changed) Changed(Sender);
    SetBounds(Left(), Top(), Width(), Height());
  };
}

// A line is as high as its pen is wide, and the height asked for is ignored: a request for 20 with
// a pen of 2 gives 2. Together with the pen handler this holds whether a file gives the bounds or
// the pen width first.
void TVartoLine::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
  (void)AHeight;
  TVartoShape::SetBounds(ALeft, ATop, AWidth, Integer(Pen()->Width()));
}

const TClassInfo& TVartoImage::StaticClass() {
  static const TClassInfo info{"TVartoImage", &TImage::StaticClass(), nullptr, {}, {}};
  return info;
}

TVartoImage::TVartoImage(TComponent* AOwner) : TImage(AOwner) {
  HostOf(AOwner);
  SetVisible(false);
  // Loading a picture must not change the size that the definition gives the image.
  SetAutoSize(false);
  SetStretch(false);
  Register(AOwner, this);
}

void TVartoImage::BeforeDestruction() {
  Unregister(this);
  TImage::BeforeDestruction();
}

// ---------------------------------------------------------------------------
// Bands

const TClassInfo& TVartoBand::StaticClass() {
  using P = Props<TVartoBand>;
  using C = TVartoBand;
  static const TClassInfo info{
      "TVartoBand",
      &TPanel::StaticClass(),
      nullptr,
      {
          P::Ord<&C::VartoOrdBand, &C::VartoOrdBand>("VartoOrdBand", types::Integer),
          P::Ord<&C::VartoNumBand, &C::VartoNumBand>("VartoNumBand", types::Integer),
          P::Ord<&C::VartoThick, &C::VartoThick>("VartoThick", types::Integer),
          P::Ord<&C::VartoNewPage, &C::VartoNewPage>("VartoNewPage", types::Boolean),
          P::Ord<&C::VartoColor, &C::VartoColor>("VartoColor", types::Longint),
          P::Ord<&C::VartoEnabled, &C::VartoEnabled>("VartoEnabled", types::Boolean),
          P::Ord<&C::VartoTop, &C::VartoTop>("VartoTop", types::Boolean),
          P::Ord<&C::VartoBottom, &C::VartoBottom>("VartoBottom", types::Boolean),
          P::Ord<&C::VartoRight, &C::VartoRight>("VartoRight", types::Boolean),
          P::Ord<&C::VartoLeft, &C::VartoLeft>("VartoLeft", types::Boolean),
          P::Ord<&C::VartoNotVisible, &C::VartoNotVisible>("VartoNotVisible", types::Boolean),
          P::Str<&C::VartoDataSourceName, &C::VartoDataSourceName>("VartoDataSourceName"),
          P::Str<&C::VartoDataField, &C::VartoDataField>("VartoDataField"),
          P::Ord<&C::VartoLevel, &C::VartoLevel>("VartoLevel", types::Integer),
          P::Ord<&C::VartoLinkBand, &C::VartoLinkBand>("VartoLinkBand", types::Integer),
      },
      {}};
  return info;
}

TVartoBand::TVartoBand(TComponent* AOwner) : TPanel(AOwner) {
  HostOf(AOwner);
  SetVisible(false);
  SetAlignment(taLeftJustify);
  SetBevelInner(bvRaised);
  SetBevelOuter(bvNone);
  SetBevelWidth(1);
  SetCaption("????");
  SetColor(clBtnFace);
  SetHeight(15);
  SetLeft(0);
  // Wide enough to cover the form however far it is scrolled: with the range of 2000 that
  // FormCreate sets, the band is 4000 wide. HostOf has already made sure that the owner is a
  // TForm.
  SetWidth(Integer(static_cast<TForm*>(AOwner)->HorzScrollBar()->Range() + 2000));
  Font()->SetColor(TColor(0xFF0000));
  Font()->SetName("Arial");
  Font()->SetSize(8);
  // No band type chosen yet; 0 could not say so, because it is the code of the title band.
  VartoNumBand = -1;
  VartoEnabled = true;
  VartoColor = 0xFFFFFF;
  Register(AOwner, this);
}

void TVartoBand::BeforeDestruction() {
  Unregister(this);
  TPanel::BeforeDestruction();
}

// ---------------------------------------------------------------------------
// Data objects

namespace {
void SetUpDataObject(TSpeedButton* Button) {
  Button->SetVisible(false);
  Button->SetHeight(29);
  Button->SetWidth(33);
  Button->SetNumGlyphs(1);
}
}  // namespace

// Class must be spelled exactly as in ObjectTypes: #Class becomes the registered name, and both
// NewReportObject and ObjectTypeCode find classes by comparing that text. Base must be the direct
// parent, as it serves both the parent chain and the inherited BeforeDestruction call.
#define VARTO_DATA_OBJECT(Class, Base)                                           \
  const TClassInfo& Class::StaticClass() {                                       \
    static const TClassInfo info{#Class, &Base::StaticClass(), nullptr, {}, {}}; \
    return info;                                                                 \
  }                                                                              \
  void Class::BeforeDestruction() {                                              \
    Unregister(this);                                                            \
    Base::BeforeDestruction();                                                   \
  }

VARTO_DATA_OBJECT(TxVartoSource, TVartoSource)
VARTO_DATA_OBJECT(TxVartoTable, TVartoTable)
VARTO_DATA_OBJECT(TxVartoQuery, TVartoQuery)
VARTO_DATA_OBJECT(TxVartoDetail, TVartoDetail)
VARTO_DATA_OBJECT(TxVartoDataBase, TVartoDataBase)

#undef VARTO_DATA_OBJECT

TxVartoSource::TxVartoSource(TComponent* AOwner) : TVartoSource(AOwner) {
  HostOf(AOwner);
  SetUpDataObject(this);
  Register(AOwner, this);
}

TxVartoTable::TxVartoTable(TComponent* AOwner) : TVartoTable(AOwner) {
  HostOf(AOwner);
  SetUpDataObject(this);
  Register(AOwner, this);
}

TxVartoQuery::TxVartoQuery(TComponent* AOwner) : TVartoQuery(AOwner) {
  HostOf(AOwner);
  SetUpDataObject(this);
  // Made after the owner check for the same reason as the label's formula list, and before the
  // object is loaded. The destructor of this class frees it.
  VartoSQL = new TStringList;
  Register(AOwner, this);
}

TxVartoQuery::~TxVartoQuery() {
  FreeAndNil(VartoSQL);
}

TxVartoDetail::TxVartoDetail(TComponent* AOwner) : TVartoDetail(AOwner) {
  HostOf(AOwner);
  SetUpDataObject(this);
  Register(AOwner, this);
}

TxVartoDataBase::TxVartoDataBase(TComponent* AOwner) : TVartoDataBase(AOwner) {
  HostOf(AOwner);
  SetUpDataObject(this);
  VartoParams = new TStringList;
  Register(AOwner, this);
}

TxVartoDataBase::~TxVartoDataBase() {
  FreeAndNil(VartoParams);
}

// ---------------------------------------------------------------------------
// The host form

const TClassInfo& TVartoReportForm::StaticClass() {
  static const TClassInfo info{
      "TVartoReportForm",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TVartoReportForm(owner); },
      {},
      {
          PublishedMethod<&TVartoReportForm::FormCreate>("FormCreate"),
          PublishedMethod<&TVartoReportForm::FormClose>("FormClose"),
          PublishedMethod<&TVartoReportForm::QRBandAfterPrint>("QRBandAfterPrint"),
      },
      {},
#include "engine/Varto_rp.dfm.inc"
  };
  return info;
}

TVartoReportForm::TVartoReportForm(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
}

TVartoReportForm::~TVartoReportForm() {
  // The objects have gone with the form's components by now.
  if (ObjectList) FreeAndNil(ObjectList);
  FreeAndNil(SQLparameters);
}

void TVartoReportForm::FormCreate(TObject*) {
  ReadRegionalTexts();
  HorzScrollBar()->SetIncrement(5);
  HorzScrollBar()->SetRange(2000);
  VertScrollBar()->SetIncrement(5);
  VertScrollBar()->SetRange(2000);
  TReportHost::Destroying = false;
  // Two kinds of ownership: the page object belongs to this form and goes with its components,
  // while SQLparameters has no owner and is freed in the destructor. LoadReport and
  // CopyReportSettings use PageObject without a null check, so it has to exist before either is
  // called.
  PageObject = new TVartoQuickReport(this);
  SQLparameters = new TStringList;
  SetKeyPreview(true);
  DefaultFormat.clear();
}

void TVartoReportForm::FormClose(TObject*, TCloseAction& Action) {
  // Closing the window frees the form instead of hiding it, so a pointer to it must not be used
  // afterwards.
  Action = caFree;
}

std::string TVartoReportForm::ReportNameText() const {
  const std::string& Name = Caption();
  // LoadReport stores the full file name in the caption, and this takes the part behind the last
  // slash: "/reports/sales.rpt" gives "sales.rpt". A caption without a slash is used whole, and
  // one that ends in a slash gives an empty name.
  const size_t Slash = Name.find_last_of('/');
  return ShortString(Slash == std::string::npos ? Name : Name.substr(Slash + 1));
}

// ---------------------------------------------------------------------------
// Reading a report file

void TVartoReportForm::LoadReport(const std::string& FileName) {
  // Names are used whole: a name cut to fit a dialog or a short string could
  // name another file.
  std::string Name = FileName;
  // An empty name asks the user. If the dialog is cancelled, Name stays empty and the method
  // returns with nothing loaded and no exception.
  if (Name.empty()) {
    TOpenDialog* Dialog = new TOpenDialog(this);
    Finally Done([&] { Dialog->Free(); });
    Dialog->SetFileName("*.rpt");
    if (Dialog->Execute()) Name = Dialog->FileName();
  }
  if (!Name.empty() && Name != "????") {
    // Set before reading starts, because the error for an unknown object code quotes the caption
    // as the file's name.
    SetCaption(Name);
    TFileStream* Stream = new TFileStream(Name, fmOpenRead);
    // A few bytes of compressed picture can claim hundreds of megabytes.
    TPictureCostLimit Pictures;
    Finally Done([&] { Stream->Free(); });
    std::string Signature;
    ReadShortString(Stream, Signature, 255);
    // A wrong signature ends in a warning, not an exception: the page object and the object list
    // stay as they were, and the caller is not told.
    if (Signature != ReportFileSignature) {
      ShowWarning(NotAReportFileText);
    } else {
      LoadComponent(Stream, PageObject, false);
      ReadShortString(Stream, MainSourceName, 255);
      // With any other version the next word is already the object count, and DefaultFormat keeps
      // its value, which is empty after FormCreate.
      if (ReadWord(Stream) == ReportFileVersion) ReadShortString(Stream, DefaultFormat, 255);
      const Integer Count = ReadWord(Stream);
      // Nothing is added to a list here, because the constructor of each object registers it with
      // this form.
      for (Integer I = 0; I < Count; ++I) ReadReportObject(Stream, ReadWord(Stream));
    }
  }
  if (Name == "????") SetCaption("????");
}

namespace {

// The engine's report-object classes.
constexpr TReportObjectClass ReportObjectClasses[] = {
    ReportObjectClass<TxVartoLabel>(),    ReportObjectClass<TVartoEdit>(),
    ReportObjectClass<TVartoRectangle>(), ReportObjectClass<TVartoLine>(),
    ReportObjectClass<TVartoImage>(),     ReportObjectClass<TxVartoMemo>(),
    ReportObjectClass<TVartoBand>(),      ReportObjectClass<TxVartoSource>(),
    ReportObjectClass<TxVartoTable>(),    ReportObjectClass<TxVartoQuery>(),
    ReportObjectClass<TxVartoDetail>(),   ReportObjectClass<TxVartoDataBase>(),
};
// Catches a class added to one list and not to the other. It compares sizes only; a name that does
// not match shows up at run time, when NewReportObject raises EClassNotFound.
static_assert(std::size(ReportObjectClasses) == std::size(ObjectTypes));

}  // namespace

void TVartoReportForm::ReadReportObject(TStream* Stream, Integer Code) {
  const TObjectTypeEntry* Type = FindObjectType(Code);
  // Where the component behind an unknown code ends cannot be trusted, and
  // reading on would turn its bytes into objects.
  if (!Type) throw EReadError(FmtMsg(SUnknownObjectType, Caption(), long(Code)));
  // This form owns the object from here on, so if LoadComponent throws halfway, the object is
  // still freed with the form.
  TControl* Obj = NewReportObject(ReportObjectClasses, *Type, this);
  if (Type->ParentBeforeReading) Obj->SetParent(this);
  LoadComponent(Stream, Obj, false);
  if (!Type->ParentBeforeReading) Obj->SetParent(this);
  // Comes last, so that a half-read object is not shown. It also overrides the hidden state set by
  // the constructors.
  Obj->SetVisible(true);
}

// ---------------------------------------------------------------------------
// The run

TBandNumberMap MapBandNumbers(TList* Bands) {
  TBandNumberMap Map;
  Map.reserve(size_t(Bands->Count()));
  for (int I = 0; I < Bands->Count(); ++I) {
    auto* Band = static_cast<TVartoQrBand*>(Bands->Items(I));
    // The first band of a number wins and later ones are ignored. With bands numbered 3, 5 and 3
    // in the list, 3 leads to the first of them.
    Map.try_emplace(Band->BandNumber, Band);
  }
  return Map;
}

bool FindBandByNumber(const TBandNumberMap& Map, Integer Number, TVartoQrBand*& Band) {
  const auto It = Map.find(Number);
  // Band is left untouched when the number is unknown, so a caller must test the result before
  // using it.
  if (It == Map.end()) return false;
  Band = It->second;
  return true;
}

// Builds the run in stages on a form that this one owns. Up to the creation of BandList a failure
// just frees the run form; after that each way out goes through CleanUp, and an exception is
// passed on once the run's components are gone. ReportQR is a single global pointer, so one run
// must end before another begins.
void TVartoReportForm::RunReport() {
  InstallParameterDialog();
  InstallLoginDialog();
  RunScrollLeft = HorzScrollBar()->Position();
  RunScrollTop = VertScrollBar()->Position();
  ReportQR = new TReportQR(this);
  try {
    ReportQR->Report = new TVartoQuickReport(ReportQR);
    CopyReportSettings(ReportQR->Report);
  } catch (...) {
    FreeAndNil(ReportQR);
    throw;
  }
  // A definition without objects has nothing to print. It must leave here, because BuildBands and
  // CleanUp both walk ObjectList without a null check.
  if (!ObjectList) {
    FreeAndNil(ReportQR);
    return;
  }
  BandList = new TList;
  try {
    // Bands are laid out once, when all of them have their heights.
    ReportQR->DisableAlign();
    // Goes first because it fills BandList and RunBandNumbers, the record of the bands that the
    // rest of the run can look up.
    BuildBands();
    BuildDataAccess();
    PlacePrintableObjects();
    ReportQR->EnableAlign();
    PreviewOrPrint();
  } catch (...) {
    CleanUp(false);
    throw;
  }
  CleanUp(true);
}

void TVartoReportForm::CopyReportSettings(TVartoQuickReport* Report) {
  TVartoQuickReport* Page = PageObject;
  // The lines are copied, so the run's report has a filter list of its own and freeing it leaves
  // the definition's list intact.
  Report->VartoFilter->Assign(Page->VartoFilter);
  Report->SetColumns(Page->Columns());
  Report->SetDataSource(Page->DataSource());
  // VCLControlDialog decides who has the say. When it is true, DialogBox counts and the stored
  // setting is ignored: with DialogBox false no print dialog is asked for, even if the report file
  // wants one. When it is false, the file's setting applies.
  Report->SetDisplayPrintDialog(VCLControlDialog ? DialogBox : Page->DisplayPrintDialog());
  Report->SetOrientation(Page->Orientation());
  Report->PageFrame()->SetWidth(Page->PageFrame()->Width());
  Report->PageFrame()->SetDrawTop(Page->PageFrame()->DrawTop());
  Report->PageFrame()->SetDrawBottom(Page->PageFrame()->DrawBottom());
  Report->PageFrame()->SetDrawLeft(Page->PageFrame()->DrawLeft());
  Report->PageFrame()->SetDrawRight(Page->PageFrame()->DrawRight());
  Report->SetPrintOrder(Page->PrintOrder());
  Report->SetReportTitle(Page->ReportTitle());
  Report->SetShowProgress(Page->ShowProgress());
  Report->SetSQLCompatible(Page->SQLCompatible());
  Report->SetColumnMarginMM(Page->ColumnMarginMM());
  Report->SetLeftMarginMM(Page->LeftMarginMM());
  Report->SetPaperLength(Page->PaperLength());
  Report->SetPaperWidth(Page->PaperWidth());
  Report->SetPaperSize(Page->PaperSize());
  Report->VartoIndexfieldnames = Page->VartoIndexfieldnames;
  Report->VartoRangeStart = Page->VartoRangeStart;
  Report->VartoRangeEnd = Page->VartoRangeEnd;
  QRPrinter()->SetPagesPerSheet(Page->Vartothumbs);
}

namespace {

TQRBandType BandTypeOf(Integer Code) {
  const TBandTypeEntry* Type = FindBandType(Code);
  // A code outside the table falls back to a title band, among them the -1 of a band whose type
  // was never set. The run therefore goes on instead of failing.
  return Type ? Type->QRType : rbTitle;
}

}  // namespace

void TVartoReportForm::BuildBands() {
  for (int I = 0; I < ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TObject*>(ObjectList->Items(I));
    if (!Is<TVartoBand>(Obj)) continue;
    auto* Def = static_cast<TVartoBand*>(Obj);
    auto* Band = new TVartoQrBand(ReportQR);
    ReportQR->CurrentBand = Band;
    Band->SetParent(ReportQR);
    // The tag carries the band's height position in the definition; the sort below uses it as its
    // key.
    Band->SetTag(Def->Top());
    Band->SetBandType(BandTypeOf(Def->VartoNumBand));
    Band->SetColor(TColor(Def->VartoColor));
    Band->SetForceNewPage(Def->VartoNewPage);
    Band->Frame()->SetWidth(Def->VartoThick);
    Band->SetEnabled(Def->VartoEnabled);
    Band->Frame()->SetDrawTop(Def->VartoTop);
    Band->Frame()->SetDrawBottom(Def->VartoBottom);
    Band->Frame()->SetDrawLeft(Def->VartoLeft);
    Band->Frame()->SetDrawRight(Def->VartoRight);
    Band->BandNumber = Def->VartoOrdBand;
    Band->GroupSourceName = Def->VartoDataSourceName;
    Band->GroupField = Def->VartoDataField;
    Band->GroupLevel = Def->VartoLevel;
    Band->LinkBandNumber = Def->VartoLinkBand;
    Band->SetName("Band" + IntToStr(int64_t(Band->BandNumber)));
    BandList->Add(Band);
  }

  // Topmost first; bands at the same height keep their order in the definition
  // (the order an exchange sort of neighbours gives, in n log n).
  const int Count = BandList->Count();
  std::vector<TVartoQrBand*> Sorted;
  for (int I = 0; I < Count; ++I) Sorted.push_back(static_cast<TVartoQrBand*>(BandList->Items(I)));
  std::stable_sort(Sorted.begin(), Sorted.end(),
                   [](TVartoQrBand* A, TVartoQrBand* B) { return A->Tag() < B->Tag(); });
  // The sorted order goes back into BandList, so the list and the number map agree on which band
  // comes first.
  for (int I = 0; I < Count; ++I) BandList->SetItems(I, Sorted[size_t(I)]);
  // Has to follow the sort: the map keeps the first band of each number, which is now the topmost.
  // Links, by contrast, look for the last one.
  RunBandNumbers = MapBandNumbers(BandList);

  // A band links to the last other band of the number it names: the last
  // two bands of each number are enough to find it.
  std::unordered_map<Integer, std::pair<TVartoQrBand*, TVartoQrBand*>> LastOfNumber;
  // Each pair holds the last two bands seen, older first, and starts as two null pointers. If A, B
  // and C share a number, its pair goes from (null, A) to (A, B) and ends as (B, C).
  for (TVartoQrBand* Band : Sorted) {
    auto& Last = LastOfNumber[Band->BandNumber];
    Last = {Last.second, Band};
  }
  for (TVartoQrBand* Band : Sorted) {
    // Stands before the tests below, which skip bands without a usable link, so that those get the
    // handler too.
    Band->AfterPrint = TQRBandAfterPrintEvent::Bind<&TVartoReportForm::QRBandAfterPrint>(this);
    if (Band->LinkBandNumber == 0) continue;
    auto It = LastOfNumber.find(Band->LinkBandNumber);
    // A link to a number that no band carries is dropped without an error.
    if (It == LastOfNumber.end()) continue;
    // Keeps a band from being linked to itself. With the pair (B, C), a link from A goes to C, and
    // one from C goes to B. A band that names its own number and is alone with it finds nullptr
    // and stays unlinked.
    TVartoQrBand* Other = It->second.second != Band ? It->second.second : It->second.first;
    if (Other) Band->SetLinkBand(Other);
  }
}

// RunReport destroys the run's components as soon as this returns, so nothing may rely on them
// after that.
void TVartoReportForm::PreviewOrPrint() {
  if (Preview)
    ReportQR->Report->Preview();
  else
    ReportQR->Report->Print();
}

// The definition objects stay alive after the run, while the data components made for it do not.
// Resetting these fields keeps a later run from following pointers to freed components. ObjectList
// must not be nullptr here.
void TVartoReportForm::ClearRunLinks() {
  for (int I = 0; I < ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TObject*>(ObjectList->Items(I));
    if (Is<TxVartoSource>(Obj)) {
      static_cast<TxVartoSource*>(Obj)->VartoDataSource = nullptr;
    } else if (Is<TxVartoTable>(Obj)) {
      static_cast<TxVartoTable*>(Obj)->VartoTable = nullptr;
      static_cast<TxVartoTable*>(Obj)->VartoMasterSource = nullptr;
    } else if (Is<TxVartoDataBase>(Obj)) {
      static_cast<TxVartoDataBase*>(Obj)->VartoDataBase = nullptr;
    } else if (Is<TxVartoQuery>(Obj)) {
      static_cast<TxVartoQuery*>(Obj)->VartoQuery = nullptr;
    } else if (Is<TxVartoDetail>(Obj)) {
      static_cast<TxVartoDetail*>(Obj)->VartoMaster = nullptr;
      static_cast<TxVartoDetail*>(Obj)->VartoDataSource = nullptr;
    }
  }
}

// Drops the lists and links that point at run components first, then destroys the components
// themselves, so no list is left holding a dead pointer. It serves both ends of a run and needs
// ReportQR and ObjectList to be set. BandList holds plain pointers, and freeing it does not free
// the bands.
void TVartoReportForm::CleanUp(bool NormalEnd) {
  FreeAndNil(BandList);
  RunBandNumbers.clear();
  RunSources.clear();
  RunMemos.clear();
  ClearRunLinks();
  // Last made goes first: the controls, then the data objects, the bands and the report.
  ReportQR->DestroyComponents();
  // After a failure the emptied run form goes with this form.
  if (NormalEnd) ReportQR->Free();
  // Free does not reset the pointer, and after a failure the form still exists, so both cases need
  // this line to mark the run as over.
  ReportQR = nullptr;
}
