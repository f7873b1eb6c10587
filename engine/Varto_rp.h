#pragma once
// The read side of a report definition: the report-object classes that the
// engine's reader creates, the hidden host form that holds one loaded report
// during a run, the reader of report files and the run itself.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Varto_qr.h"
#include "engine/Varto_un.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

// Raised by the reader for an object type code it does not know: the objects
// behind such a code cannot be told apart, so the file is not read further.
inline constexpr const char* SUnknownObjectType = "Report file %s holds an unknown object type %d";

class TVartoReportForm;

// What a form that holds a report definition offers its report objects: the
// engine's host form and the designer's design window are both one.
class TReportHost {
 public:
  virtual ~TReportHost() = default;
  // The report objects in file order; absent while there is none. The objects
  // add and remove themselves.
  TList* ObjectList = nullptr;
  // Objects freed while it is set leave ObjectList alone.
  bool Destroying = false;
};

// ---------------------------------------------------------------------------
// Report objects: one declaration of their classes, published properties in
// stream order and construction values, for every side. The engine's reader
// creates them as they are; the designer derives its own from them to paint
// and select them, and so stores and reads exactly the same bytes.
//
// The owner must be a form that is a TReportHost (EInvalidCast otherwise,
// before the object registers). Each object is created hidden and registers
// at the end of its form's ObjectList; one freed on its own leaves the list
// again, while those freed with their form leave it untouched.

class TVartoLabel : public TLabel {
  VARTO_CLASS(TVartoLabel)
 public:
  explicit TVartoLabel(TComponent* AOwner);
  ~TVartoLabel() override;
  void BeforeDestruction() override;

  TStringList* VartoFormula;
  bool VartoAlignToBand = false;
  bool VartoBorder = false;
  Longint VartoColBorder = 0;
  Integer Vartothick = 0;
  bool VartoTransparent = false;
  bool VartoNotVisible = false;
  bool VartoNoRepeat = false;
  std::string VartoFormat;
  Integer VartoReset = 0;
  TShapeType VartoShape = stRectangle;
  void SetVartoFormula(TStringList* Value) { VartoFormula->Assign(Value); }
  // The platform's Transparent follows the stored switch whenever it is set,
  // and the stored Transparent is always the switch, painted or not.
  void SetVartoTransparent(bool v);
  bool StoredTransparent() const { return VartoTransparent; }
};

class TxVartoLabel : public TVartoLabel {
  VARTO_CLASS(TxVartoLabel)
 public:
  explicit TxVartoLabel(TComponent* AOwner);
};

// A data field. Its own VartoFormat takes the place of the label's in the
// stream, the dialogs and the run; the inherited one stays empty.
class TVartoEdit : public TVartoLabel {
  VARTO_CLASS(TVartoEdit)
 public:
  explicit TVartoEdit(TComponent* AOwner) : TVartoLabel(AOwner) {}
  std::string VartoFormat;
  TDataSource* VartoDataSource = nullptr;  // never set, so never stored
  std::string VartoDataSourceName;
};

class TVartoMemo : public TMemo {
  VARTO_CLASS(TVartoMemo)
 public:
  explicit TVartoMemo(TComponent* AOwner) : TMemo(AOwner) {}
  std::string VartoCaption;
  std::string VartoDataSourceName;
  bool VartoBorder = false;
  bool VartoNotVisible = false;
  Longint VartoColBorder = 0;
  Integer VartoThick = 0;
};

class TxVartoMemo : public TVartoMemo {
  VARTO_CLASS(TxVartoMemo)
 public:
  explicit TxVartoMemo(TComponent* AOwner);
  void BeforeDestruction() override;
};

class TVartoShape : public TShape {
  VARTO_CLASS(TVartoShape)
 public:
  explicit TVartoShape(TComponent* AOwner);
  void BeforeDestruction() override;
  bool VartoNotVisible = false;
  bool VartoTransparent = false;
};

class TVartoRectangle : public TVartoShape {
  VARTO_CLASS(TVartoRectangle)
 public:
  explicit TVartoRectangle(TComponent* AOwner);
};

// A line is always as high as its pen is wide.
class TVartoLine : public TVartoShape {
  VARTO_CLASS(TVartoLine)
 public:
  explicit TVartoLine(TComponent* AOwner);
  void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
};

class TVartoImage : public TImage {
  VARTO_CLASS(TVartoImage)
 public:
  explicit TVartoImage(TComponent* AOwner);
  void BeforeDestruction() override;
};

class TVartoBand : public TPanel {
  VARTO_CLASS(TVartoBand)
 public:
  explicit TVartoBand(TComponent* AOwner);
  void BeforeDestruction() override;

  Integer VartoOrdBand = 0;
  Integer VartoNumBand = -1;
  Integer VartoThick = 0;
  bool VartoNewPage = false;
  Longint VartoColor = 0;
  bool VartoEnabled = false;
  bool VartoTop = false;
  bool VartoBottom = false;
  bool VartoRight = false;
  bool VartoLeft = false;
  bool VartoNotVisible = false;
  std::string VartoDataSourceName;
  std::string VartoDataField;
  Integer VartoLevel = 0;
  Integer VartoLinkBand = 0;
};

class TxVartoSource : public TVartoSource {
  VARTO_CLASS(TxVartoSource)
 public:
  explicit TxVartoSource(TComponent* AOwner);
  void BeforeDestruction() override;
};

class TxVartoTable : public TVartoTable {
  VARTO_CLASS(TxVartoTable)
 public:
  explicit TxVartoTable(TComponent* AOwner);
  void BeforeDestruction() override;
};

class TxVartoQuery : public TVartoQuery {
  VARTO_CLASS(TxVartoQuery)
 public:
  explicit TxVartoQuery(TComponent* AOwner);
  ~TxVartoQuery() override;
  void BeforeDestruction() override;
};

class TxVartoDetail : public TVartoDetail {
  VARTO_CLASS(TxVartoDetail)
 public:
  explicit TxVartoDetail(TComponent* AOwner);
  void BeforeDestruction() override;
};

class TxVartoDataBase : public TVartoDataBase {
  VARTO_CLASS(TxVartoDataBase)
 public:
  explicit TxVartoDataBase(TComponent* AOwner);
  ~TxVartoDataBase() override;
  void BeforeDestruction() override;
};

// ---------------------------------------------------------------------------

// A run's bands by their BandNumber; where two share a number, the first in
// list order.
using TBandNumberMap = std::unordered_map<Integer, TVartoQrBand*>;

// The hidden form that holds one loaded report during a run. Never shown.
// Its Destroying flag is never set.
class TVartoReportForm : public TForm, public TReportHost {
  VARTO_CLASS(TVartoReportForm)
 public:
  explicit TVartoReportForm(TComponent* AOwner);
  ~TVartoReportForm() override;

  std::string MainSourceName;
  TVartoQuickReport* PageObject = nullptr;
  bool Preview = false;
  bool DialogBox = false;
  bool VCLControlDialog = false;
  TStringList* SQLparameters = nullptr;
  std::string RangeStart;
  std::string RangeEnd;
  std::string DefaultFormat;

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // Reads a report file into this form; an empty name asks for one.
  void LoadReport(const std::string& FileName);
  // Builds the report on a run form, previews or prints it, and frees what it built.
  void RunReport();
  void CopyReportSettings(TVartoQuickReport* Report);
  // What "#REPORTNAME" prints: the name of the report file being run, without its folder.
  std::string ReportNameText() const;
  // Runs after each band has printed: the memos go back to their templates.
  void QRBandAfterPrint(TObject* Sender, bool BandPrinted);
  // Runs just before a printable field draws Value: formula, repetition,
  // memo token and format.
  void QRFieldPrint(TObject* Sender, std::string& Value);
  // The run's bands, topmost first; only while a run builds and prints.
  TList* RunBands() const { return BandList; }

 private:
  void ReadReportObject(TStream* Stream, Integer Code);
  void BuildBands();
  void BuildDataAccess();
  void PlacePrintableObjects();
  void ApplyIndexRange(TTable* Table);
  void PlaceDetailLink(TxVartoDetail* Obj);
  void PlaceMemo(TxVartoMemo* Obj, Integer TopInBand);
  void PlaceImage(TVartoImage* Obj, Integer TopInBand);
  void PlaceLabel(TxVartoLabel* Obj, Integer TopInBand);
  void PlaceDataField(TVartoEdit* Obj, Integer TopInBand);
  void PlaceRectangle(TVartoRectangle* Obj, Integer TopInBand);
  void PlaceLine(TVartoLine* Obj, Integer TopInBand);
  void PlaceBorder(TControl* Obj, TColor Color, Longint BorderColor, Integer Thick,
                   Integer TopInBand);
  TxVartoSource* FirstSourceNamed(const std::string& Name) const;
  void PreviewOrPrint();
  void ClearRunLinks();
  void CleanUp(bool NormalEnd);

  // The run's bands, sorted by their design position once built, and by number
  // for the objects that name one.
  TList* BandList = nullptr;
  TBandNumberMap RunBandNumbers;
  // While a run places its objects and prints: the definition's data sources
  // in list order, and the memos whose tokens are filled at each band.
  std::vector<TxVartoSource*> RunSources;
  std::vector<TVartoQRMemo*> RunMemos;
  // The form's scroll positions when the run began; objects are placed by them.
  Integer RunScrollLeft = 0;
  Integer RunScrollTop = 0;
};

// The map of the bands of Bands.
TBandNumberMap MapBandNumbers(TList* Bands);
// The band of Map numbered Number; Band changes only on true.
bool FindBandByNumber(const TBandNumberMap& Map, Integer Number, TVartoQrBand*& Band);

// Whether DataSet, a table or a query, has a field definition named Name (a to z
// without regard to case); false for no data set or another kind.
bool DataSetHasField(TDataSet* DataSet, const std::string& Name);

// The band of the sorted Bands whose region (below its 15-pixel strip, up to the
// next band) holds Control's top, and that top inside it. Gives the band found
// its height when a next band exists. Band and TopInBand change only on true.
bool FindBandAt(TList* Bands, TControl* Control, TVartoQrBand*& Band, Integer& TopInBand);
// The text between the first "(" and the first ")", S itself without both.
std::string TextInParentheses(const std::string& S);
// The upper-cased text before the first "(", S itself (as written) without one.
std::string TextBeforeParenthesis(const std::string& S);
