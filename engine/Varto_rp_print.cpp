// The printable side of a run: the report objects placed into their bands as
// the report pack's controls, and the handlers those controls call while the
// pages are built.

#include <string>

#include "engine/Varto_rp.h"
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Entries are cast without a check, so a band list must hold nothing but TVartoQrBand objects.
TVartoQrBand* BandAt(TList* Bands, int I) {
  return static_cast<TVartoQrBand*>(Bands->Items(I));
}

// Gives a control its place: the run form owns it, the current band holds it.
void Place(TControl* Ctrl, TControl* Obj, Integer Left, Integer TopInBand) {
  // CurrentBand must already be the band the object falls in; PlacePrintableObjects sets it
  // through FindBandAt before it calls any of the placing methods.
  Ctrl->SetParent(ReportQR->CurrentBand);
  Ctrl->SetBounds(Left, TopInBand, Obj->Width(), Obj->Height());
}

// The common settings of every printable field made for a data field.
template <class T>
void ApplyFieldSettings(TVartoReportForm* Form, T* Field, TVartoEdit* Obj) {
  // A bordered object already has a shape filled with its colour from PlaceBorder, so the field
  // that goes over it must be transparent whatever VartoTransparent says, or it would paint over
  // that shape.
  Field->SetTransparent(Obj->VartoBorder ? true : Obj->VartoTransparent);
  Field->SetAlignment(Obj->Alignment());
  Field->SetAlignToBand(Obj->VartoAlignToBand);
  Field->FormatText = Obj->VartoFormat;
  Field->NoRepeat = Obj->VartoNoRepeat;
  Field->OnPrint = TQRLabelOnPrintEvent::Bind<&TVartoReportForm::QRFieldPrint>(Form);
  Field->SetVisible(!Obj->VartoNotVisible);
}

// A field made for a data field: sized by the object, not by its text.
template <class T>
T* NewField(TControl* Obj, Integer Left, Integer TopInBand) {
  T* Field = new T(ReportQR);
  // Automatic sizing goes off before the bounds are set, so that a text or value set later does
  // not change the width and height taken from the object.
  Field->SetAutoSize(false);
  Place(Field, Obj, Left, TopInBand);
  Field->SetFont(Obj->Font());
  Field->SetColor(Obj->Color());
  return Field;
}

// The repetition test: a value equal to the one compared last prints nothing.
template <class T>
void SuppressRepeat(T* Field, std::string& Value) {
  // The value is remembered before it is cleared, so a whole run of equal values stays blank: "A",
  // "A", "A", "B" prints "A", nothing, nothing, "B". Fields without NoRepeat neither compare nor
  // remember.
  if (!Field->NoRepeat) return;
  const bool Repeated = Value == Field->LastValue;
  Field->LastValue = ShortString(Value);
  if (Repeated) Value.clear();
}

}  // namespace

// Finds the band an object was drawn in and the object's top within it; a band's Tag is its top on
// the design surface, and its content starts 15 below that. With Tags 0, 100 and 200, an object at
// 130 ends the search at Low = 2, so band 1 is taken, with height 200 - 100 - 15 = 85 and
// TopInBand 130 - 100 - 15 = 15. On false, Band and TopInBand keep their old values.
bool FindBandAt(TList* Bands, TControl* Control, TVartoQrBand*& Band, Integer& TopInBand) {
  const int Count = Bands->Count();
  if (Count == 0) return false;
  const int32_t Top = int16_t(Control->Top());
  TVartoQrBand* Found = nullptr;
  // The first band from the second on that starts below the object; the
  // list is sorted by position, so it is searched by halves.
  int Low = 1, High = Count;
  while (Low < High) {
    const int Mid = Low + (High - Low) / 2;
    if (BandAt(Bands, Mid)->Tag() > Top)
      High = Mid;
    else
      Low = Mid + 1;
  }
  if (Low < Count) {
    Found = BandAt(Bands, Low - 1);
    // The height is a side effect of the search: it follows from the distance to the next band and
    // is set again, to the same value, for each object found in this band.
    Found->SetHeight(BandAt(Bands, Low)->Tag() - Found->Tag() - 15);
  } else {
    TVartoQrBand* Last = BandAt(Bands, Count - 1);
    // No band follows the last one, so its height is left alone. With a Tag of 200, an object at
    // 214 is refused and one at 215 gets TopInBand 0.
    if (Top < Last->Tag() + 15) return false;
    Found = Last;
  }
  Band = Found;
  TopInBand = Top - Found->Tag() - 15;
  return true;
}

// Gives the field name of a calculation: in "#SUM(AMOUNT)" the parentheses stand at 4 and 11, so 6
// characters from position 5 are returned, "AMOUNT". Without both parentheses the text comes back
// whole.
std::string TextInParentheses(const std::string& S) {
  const size_t Open = S.find('(');
  const size_t Close = S.find(')');
  if (Open == std::string::npos || Close == std::string::npos) return S;
  if (Close < Open) return "";
  return S.substr(Open + 1, Close - Open - 1);
}

// Only a text with a parenthesis is upper-cased: "#sum(AMOUNT)" gives "#SUM", while a text without
// one is returned in its own case.
std::string TextBeforeParenthesis(const std::string& S) {
  const size_t Open = S.find('(');
  if (Open == std::string::npos) return S;
  return UpperCase(S.substr(0, Open));
}

// Ignores case and takes the first match in object list order. It reads RunSources, so it finds
// nothing until PlacePrintableObjects has filled that list.
TxVartoSource* TVartoReportForm::FirstSourceNamed(const std::string& Name) const {
  for (TxVartoSource* Source : RunSources)
    if (SameText(Source->VartoName, Name)) return Source;
  return nullptr;
}

// Goes through the object list twice, because a field may stand in it before the source it names.
// The second pass finds each object's band and hands the object to the method for its class;
// objects of other classes, such as the sources, print nothing.
void TVartoReportForm::PlacePrintableObjects() {
  // The data sources, looked up by every field, are found once.
  RunSources.clear();
  // QRBandAfterPrint follows these pointers, so memos noted by an earlier call must not stay in
  // the list.
  RunMemos.clear();
  for (int I = 0; I < ObjectList->Count(); ++I)
    if (auto* Source = ObjectAt<TxVartoSource>(ObjectList, I)) RunSources.push_back(Source);
  for (int I = 0; I < ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TObject*>(ObjectList->Items(I));
    auto* Ctrl = dynamic_cast<TControl*>(Obj);
    Integer TopInBand = 0;
    // FindBandAt writes straight into CurrentBand, which the placing methods then use as parent.
    // An object outside the bands is skipped altogether; for a detail object this means that its
    // link is not set up either.
    if (!Ctrl || !FindBandAt(BandList, Ctrl, ReportQR->CurrentBand, TopInBand)) continue;
    if (Is<TxVartoDetail>(Obj))
      PlaceDetailLink(static_cast<TxVartoDetail*>(Obj));
    else if (Is<TxVartoMemo>(Obj))
      PlaceMemo(static_cast<TxVartoMemo*>(Obj), TopInBand);
    else if (Is<TVartoImage>(Obj))
      PlaceImage(static_cast<TVartoImage*>(Obj), TopInBand);
    else if (Is<TxVartoLabel>(Obj))
      PlaceLabel(static_cast<TxVartoLabel*>(Obj), TopInBand);
    else if (Is<TVartoEdit>(Obj))
      PlaceDataField(static_cast<TVartoEdit*>(Obj), TopInBand);
    else if (Is<TVartoRectangle>(Obj))
      PlaceRectangle(static_cast<TVartoRectangle*>(Obj), TopInBand);
    else if (Is<TVartoLine>(Obj))
      PlaceLine(static_cast<TVartoLine*>(Obj), TopInBand);
  }
}

// Joins a detail link, found by name among the form's components, to its bands and its master. The
// bands are given as numbers, and each one found also gets the band type that goes with its role;
// a number without a band leaves that role unset.
void TVartoReportForm::PlaceDetailLink(TxVartoDetail* Obj) {
  TQRDetailLink* Link = nullptr;
  for (int C = 0; C < ReportQR->ComponentCount() && !Link; ++C) {
    TComponent* Comp = ReportQR->Components(C);
    if (Is<TQRDetailLink>(Comp) && SameText(Comp->Name(), Obj->VartoName))
      Link = static_cast<TQRDetailLink*>(Comp);
  }
  ReportQR->CurrentDetailLink = Link;
  // Every detail object got its link from the data stage.
  if (!Link) return;
  TVartoQrBand* Band = nullptr;
  if (FindBandByNumber(RunBandNumbers, Obj->VartoDetailBand, Band)) {
    Band->SetBandType(rbSubDetail);
    Link->SetDetailBand(Band);
  }
  if (FindBandByNumber(RunBandNumbers, Obj->VartoHeaderBand, Band)) {
    Band->SetBandType(rbGroupHeader);
    Link->SetHeaderBand(Band);
  }
  if (FindBandByNumber(RunBandNumbers, Obj->VartoFooterBand, Band)) {
    Band->SetBandType(rbGroupFooter);
    Link->SetFooterBand(Band);
  }
  // The name "MASTER", in any case, stands for the report itself. Any other name is not looked up
  // here: VartoMaster must already point to the controller.
  if (SameText(Obj->VartoMasterName, "MASTER"))
    Link->SetMaster(ReportQR->Report);
  else
    Link->SetMaster(Obj->VartoMaster);
}

// Draws the frame and fill as a shape one pixel larger than the object on every side: Left 50 and
// Width 100 give 49 and 102. Callers make it before the field itself and can go on adjusting it
// through CurrentShape.
void TVartoReportForm::PlaceBorder(TControl* Obj, TColor Color, Longint BorderColor, Integer Thick,
                                   Integer TopInBand) {
  auto* Shape = new TQRShape(ReportQR);
  ReportQR->CurrentShape = Shape;
  Shape->SetParent(ReportQR->CurrentBand);
  Shape->SetBounds(Obj->Left() - 1 + RunScrollLeft, TopInBand - 1, Obj->Width() + 2,
                   Obj->Height() + 2);
  Shape->Brush()->SetColor(Color);
  Shape->Pen()->SetColor(TColor(BorderColor));
  Shape->Pen()->SetWidth(Thick - 1);
  // Without thickness the outline takes the object's own colour.
  if (Thick == 0) Shape->Pen()->SetColor(Color);
}

// Prints a text with "[name;format]" tokens. The date and report name are put in now; every other
// token gets a hidden data field for each source that has such a field, and QRFieldPrint writes
// that field's value into the memo at print time.
void TVartoReportForm::PlaceMemo(TxVartoMemo* Obj, Integer TopInBand) {
  if (Obj->VartoBorder)
    PlaceBorder(Obj, Obj->Color(), Obj->VartoColBorder, Obj->VartoThick, TopInBand);
  auto* Memo = new TVartoQRMemo(ReportQR);
  ReportQR->CurrentMemo = Memo;
  Place(Memo, Obj, Obj->Left() + RunScrollLeft, TopInBand);
  Memo->SetFont(Obj->Font());
  Memo->SetColor(Obj->Color());
  Memo->SetLines(Obj->Lines());
  Memo->SetAlignment(Obj->Alignment());

  std::vector<std::string> SourceNames;
  for (TxVartoSource* Source : RunSources)
    if (!Source->VartoName.empty()) SourceNames.push_back(Source->VartoName);

  for (const std::string& Name : SourceNames) {
    Memo->SourceName = Name;
    // Lines stays unchanged during the loop, so each source starts again from the full text with
    // all its tokens.
    Memo->TemplateLines->Assign(Memo->Lines());
    TStringList Names, Formats;
    CollectTokenNames(Memo->TemplateLines, &Names);
    CollectTokenFormats(Memo->TemplateLines, &Formats);
    // Names and Formats were collected from the same tokens, so index T pairs them. Both lists
    // were filled before any replacement, which is why changing TemplateLines here does not shift
    // the indexes.
    for (int T = 0; T < Names.Count(); ++T) {
      const std::string Format = T < Formats.Count() ? Formats.Strings(T) : "";
      if (Names.Strings(T) == "#DATE")
        SubstituteTokens(Memo->TemplateLines, "#DATE", Format, DateToStr(Date()));
      else if (Names.Strings(T) == "#REPORTNAME")
        SubstituteTokens(Memo->TemplateLines, "#REPORTNAME", Format, ReportNameText());
    }
    for (int T = 0; T < Names.Count(); ++T) {
      const std::string Token = Names.Strings(T);
      if (Token == "#DATE" || Token == "#REPORTNAME") continue;
      // A hidden field outside the printed area feeds the token its value.
      auto* Hidden = new TVartoQRdbText(ReportQR);
      ReportQR->CurrentDataText = Hidden;
      Hidden->SetParent(ReportQR->CurrentBand);
      Hidden->SetTop(0);
      Hidden->SetLeft(-1000);
      TxVartoSource* Source = FirstSourceNamed(Name);
      bool Bound = false;
      if (Source) {
        Hidden->SetDataSource(Source->VartoDataSource);
        TDataSource* DataSource = Source->VartoDataSource;
        Bound =
            DataSource && DataSource->DataSet() && DataSetHasField(DataSource->DataSet(), Token);
      }
      // The source has no such field. The hidden field is dropped and CurrentDataText cleared so
      // that it does not point to a freed object; if no source has the field, the token prints as
      // it was written.
      if (!Bound) {
        Hidden->Free();
        ReportQR->CurrentDataText = nullptr;
        continue;
      }
      Hidden->SetDataField(Token);
      Hidden->FormatText = T < Formats.Count() ? Formats.Strings(T) : "";
      Hidden->OnPrint = TQRLabelOnPrintEvent::Bind<&TVartoReportForm::QRFieldPrint>(this);
      // This link makes QRFieldPrint send the value to the memo instead of printing it in the
      // hidden field.
      Hidden->OwnerMemo = Memo;
    }
  }
  // Without a named source no template was built: the memo keeps its lines as they are, "#DATE"
  // tokens included, and needs no restoring after a band.
  if (!SourceNames.empty()) {
    Memo->SetLines(Memo->TemplateLines);
    RunMemos.push_back(Memo);
  }
}

void TVartoReportForm::PlaceImage(TVartoImage* Obj, Integer TopInBand) {
  auto* Image = new TImage(ReportQR);
  ReportQR->CurrentImage = Image;
  Image->SetParent(ReportQR->CurrentBand);
  Image->SetStretch(true);
  Image->SetAutoSize(true);
  Image->SetPicture(Obj->Picture());
  // The design size wins over the picture's own.
  Image->SetTop(TopInBand);
  Image->SetLeft(Obj->Left() + RunScrollLeft);
  Image->SetHeight(Obj->Height());
  Image->SetWidth(Obj->Width());
}

void TVartoReportForm::PlaceLabel(TxVartoLabel* Obj, Integer TopInBand) {
  if (Obj->VartoBorder) {
    PlaceBorder(Obj, Obj->Color(), Obj->VartoColBorder, Obj->Vartothick, TopInBand);
    // PlaceBorder has just left its shape in CurrentShape. A hidden label has to hide its border
    // too.
    ReportQR->CurrentShape->Pen()->SetMode(Obj->VartoTransparent ? pmMask : pmCopy);
    ReportQR->CurrentShape->SetVisible(!Obj->VartoNotVisible);
  }
  auto* Label = NewField<TVartoQRLabel>(Obj, Obj->Left() + RunScrollLeft, TopInBand);
  ReportQR->CurrentLabel = Label;
  Label->SetCaption(Obj->Caption());
  // ApplyFieldSettings takes a TVartoEdit, so the same settings are made here by hand for labels;
  // a change to one place belongs in the other as well.
  Label->SetTransparent(Obj->VartoBorder ? true : Obj->VartoTransparent);
  Label->SetAlignment(Obj->Alignment());
  Label->SetAlignToBand(Obj->VartoAlignToBand);
  // The qualified name reads the format held by the TVartoLabel base, whatever VartoFormat alone
  // would mean for a TxVartoLabel.
  Label->FormatText = Obj->TVartoLabel::VartoFormat;
  Label->NoRepeat = Obj->VartoNoRepeat;
  Label->OnPrint = TQRLabelOnPrintEvent::Bind<&TVartoReportForm::QRFieldPrint>(this);
  Label->SetVisible(!Obj->VartoNotVisible);
}

// The caption decides what is made: a label for "#REPORTNAME", a system field or a calculation for
// the names in the two tables, and a data field for anything else. A data field that turns out to
// be a picture is replaced by an image at the end.
void TVartoReportForm::PlaceDataField(TVartoEdit* Obj, Integer TopInBand) {
  if (Obj->VartoBorder) {
    PlaceBorder(Obj, Obj->Color(), Obj->VartoColBorder, Obj->Vartothick, TopInBand);
    ReportQR->CurrentShape->Pen()->SetMode(Obj->VartoTransparent ? pmMask : pmCopy);
    ReportQR->CurrentShape->SetVisible(!Obj->VartoNotVisible);
  }
  const Integer Left = Obj->Left() + RunScrollLeft;
  const std::string& Caption = Obj->Caption();
  const std::string Upper = UpperCase(Caption);
  // The position in this table is cast to TQRSysDataType, so "#PAGENUMBER" gives
  // TQRSysDataType(3). The order must follow that enumeration, and the loop bound of 7 must follow
  // the table's length.
  static const char* const SysNames[] = {"#TIME",        "#DATE",        "#DATETIME", "#PAGENUMBER",
                                         "#REPORTTITLE", "#DETAILCOUNT", "#DETAILNO"};
  // The same holds here for TQRCalcOperation and the bound of 5: "#MAX" gives TQRCalcOperation(2).
  static const char* const CalcNames[] = {"#SUM", "#COUNT", "#MAX", "#MIN", "#AVERAGE"};

  if (Upper == "#REPORTNAME") {
    auto* Label = NewField<TVartoQRLabel>(Obj, Left, TopInBand);
    ReportQR->CurrentLabel = Label;
    Label->SetCaption(ReportNameText());
    ApplyFieldSettings(this, Label, Obj);
    return;
  }
  for (int K = 0; K < 7; ++K) {
    if (Upper != SysNames[K]) continue;
    auto* Sys = NewField<TVartoQRSysData>(Obj, Left, TopInBand);
    ReportQR->CurrentSysData = Sys;
    Sys->SetData(TQRSysDataType(K));
    ApplyFieldSettings(this, Sys, Obj);
    return;
  }
  const std::string Operation = TextBeforeParenthesis(Caption);
  for (int K = 0; K < 5; ++K) {
    if (Operation != CalcNames[K]) continue;
    auto* Calc = NewField<TVartoQRdbCalc>(Obj, Left, TopInBand);
    ReportQR->CurrentCalc = Calc;
    Calc->SetDataField(TextInParentheses(Caption));
    TDataSource* DataSource = nullptr;
    // The loop runs to the end, so of several sources with this name the last one counts, where
    // FirstSourceNamed takes the first. With no match the calculation gets a null source.
    for (TxVartoSource* Source : RunSources)
      if (SameText(Source->VartoName, Obj->VartoDataSourceName))
        DataSource = Source->VartoDataSource;
    Calc->SetDataSource(DataSource);
    Calc->SetOperation(TQRCalcOperation(K));
    ApplyFieldSettings(this, Calc, Obj);
    TVartoQrBand* Reset = nullptr;
    if (FindBandByNumber(RunBandNumbers, Obj->VartoReset, Reset)) Calc->SetResetBand(Reset);
    return;
  }

  // Not made by NewField, because the format may switch automatic sizing on again and that has to
  // be settled before the bounds are set.
  auto* Text = new TVartoQRdbText(ReportQR);
  ReportQR->CurrentDataText = Text;
  Text->SetAutoSize(false);
  const std::string& Format = Obj->VartoFormat;
  // The letter before "//" also controls the size: "Z//" lets the field take its text's width,
  // "T//" lets it stretch. The test is case-sensitive, and Format[0] exists because the text found
  // in it is not empty.
  if (Format.find("//") != std::string::npos) {
    const char First = Format[0];
    if (First == 'Z' || First == 'n' || First == 'c' || First == 'd') Text->SetAutoSize(true);
    if (First == 'T') Text->SetAutoStretch(true);
  }
  Place(Text, Obj, Left, TopInBand);
  Text->SetFont(Obj->Font());
  Text->SetColor(Obj->Color());
  Text->SetDataField(Caption);
  if (TxVartoSource* Source = FirstSourceNamed(Obj->VartoDataSourceName)) {
    TDataSource* DataSource = Source->VartoDataSource;
    TDataSet* DataSet = DataSource ? DataSource->DataSet() : nullptr;
    // A "#CALC" caption names no field, so the first field of the data set is bound as a carrier;
    // QRFieldPrint replaces its value with the result of the formula. Update has to run first, as
    // it fills the definitions that Items(0) reads.
    if (SameText(Caption.substr(0, 5), "#CALC") && DataSet) {
      DataSet->FieldDefs()->Update();
      Text->SetDataField(DataSet->FieldDefs()->Items(0)->Name());
      Text->SetDataSource(DataSource);
      Text->FormulaLines->AddStrings(Obj->VartoFormula);
    } else {
      // A source without a data set is not bound, which also ends the method at the picture test
      // below.
      Text->SetDataSource(DataSet ? DataSource : nullptr);
    }
  }
  ApplyFieldSettings(this, Text, Obj);

  TDataSet* DataSet = Text->DataSource() ? Text->DataSource()->DataSet() : nullptr;
  if (Obj->VartoDataSourceName.empty() || !DataSet) return;
  if (DataSet->FieldByName(Text->DataField())->DataType() != ftGraphic) return;
  // A picture field cannot print as text, so an image takes over the text field's bounds and
  // binding. The text field is freed last because everything is copied from it.
  auto* Image = new TDBImage(ReportQR);
  ReportQR->CurrentDBImage = Image;
  Image->SetParent(ReportQR->CurrentBand);
  Image->SetStretch(true);
  Image->SetBounds(Text->Left(), Text->Top(), Text->Width(), Text->Height());
  Image->SetDataField(Text->DataField());
  Image->SetDataSource(Text->DataSource());
  Text->Free();
  ReportQR->CurrentDataText = nullptr;
}

void TVartoReportForm::PlaceRectangle(TVartoRectangle* Obj, Integer TopInBand) {
  auto* Shape = new TQRShape(ReportQR);
  ReportQR->CurrentShape = Shape;
  if (Obj->Shape() == stEllipse) Shape->SetShape(qrsCircle);
  Place(Shape, Obj, Obj->Left() + RunScrollLeft, TopInBand);
  // The printed pen is one narrower than the drawn one: a width of 3 prints as 2.
  Shape->Pen()->SetWidth(Obj->Pen()->Width() - 1);
  Shape->Pen()->SetMode(Obj->VartoTransparent ? pmMask : pmCopy);
  // Without a pen the outline is drawn in the fill colour.
  Shape->Pen()->SetColor(Obj->Pen()->Width() == 0 ? Obj->Brush()->Color() : Obj->Pen()->Color());
  Shape->Brush()->SetColor(Obj->Brush()->Color());
  Shape->SetVisible(!Obj->VartoNotVisible);
}

void TVartoReportForm::PlaceLine(TVartoLine* Obj, Integer TopInBand) {
  // A line prints as a bar in its colour, one pixel narrower than the object.
  auto* Shape = new TQRShape(ReportQR);
  ReportQR->CurrentShape = Shape;
  Shape->SetParent(ReportQR->CurrentBand);
  Shape->SetBounds(Obj->Left() + RunScrollLeft, TopInBand, Obj->Width() - 1, Obj->Height());
  Shape->Brush()->SetColor(Obj->Pen()->Color());
  Shape->Pen()->SetColor(Obj->Pen()->Color());
  Shape->SetVisible(!Obj->VartoNotVisible);
}

// ---------------------------------------------------------------------------
// Print time

void TVartoReportForm::QRFieldPrint(TObject* Sender, std::string& Value) {
  // Called with the text about to be printed; what is left in Value on return is the result. The
  // steps run in a fixed order: formula, repetition test, memo token, format. Repetition is
  // therefore judged on the unformatted value. A sender of another class, even a descendant of
  // these four, leaves Format null and its value unchanged.
  const std::string* Format = nullptr;
  // Told apart by their exact class, fixed when the run made them: this runs
  // for every printed field of every band.
  const TClassInfo& Kind = Sender->ClassType();
  if (&Kind == &TVartoQRSysData::StaticClass()) {
    auto* Sys = static_cast<TVartoQRSysData*>(Sender);
    Format = &Sys->FormatText;
    SuppressRepeat(Sys, Value);
  } else if (&Kind == &TVartoQRdbCalc::StaticClass()) {
    auto* Calc = static_cast<TVartoQRdbCalc*>(Sender);
    Format = &Calc->FormatText;
    SuppressRepeat(Calc, Value);
  } else if (&Kind == &TVartoQRLabel::StaticClass()) {
    auto* Label = static_cast<TVartoQRLabel*>(Sender);
    Format = &Label->FormatText;
    SuppressRepeat(Label, Value);
  } else if (&Kind == &TVartoQRdbText::StaticClass()) {
    auto* Text = static_cast<TVartoQRdbText*>(Sender);
    // Only the first formula line is evaluated. When the data set is neither a table nor a query,
    // the carrier field's own value stays.
    if (Text->FormulaLines->Count() > 0) {
      TDataSet* DataSet = Text->DataSource() ? Text->DataSource()->DataSet() : nullptr;
      const std::string Formula = Text->FormulaLines->Strings(0);
      if (Is<TTable>(DataSet))
        Value = RealToStr(EvaluateTableExpression(static_cast<TTable*>(DataSet), Formula));
      else if (Is<TQuery>(DataSet))
        Value = RealToStr(EvaluateQueryExpression(static_cast<TQuery*>(DataSet), Formula));
    }
    Format = &Text->FormatText;
    SuppressRepeat(Text, Value);
    // The value goes into the memo's current lines, on top of what earlier hidden fields put
    // there: "To [CITY;]" with "Rome" becomes "To Rome". SubstituteTokens has applied the format
    // already, so Format is dropped, and Value is emptied so that the hidden field prints nothing
    // itself.
    if (TVartoQRMemo* Memo = Text->OwnerMemo) {
      TStringList Copy;
      Copy.Assign(Memo->Lines());
      SubstituteTokens(&Copy, Text->DataField(), Text->FormatText, Value);
      Memo->Lines()->Clear();
      Memo->Lines()->AddStrings(&Copy);
      Format = nullptr;
      Value.clear();
    }
  }
  // "//" alone stands for DefaultFormat. "Z//" and "T//" only affect the size, set in
  // PlaceDataField, and leave the text as it is.
  if (!Format || Format->empty()) return;
  // What FormatValue gives is already within a short string's length.
  if (*Format == "//")
    Value = FormatValue(Value, DefaultFormat);
  else if (*Format != "Z//" && *Format != "T//")
    Value = FormatValue(Value, *Format);
}

// Puts the tokens back after a band. QRFieldPrint has overwritten them with values, so without
// this the next record would find no token and print the previous record's text again. All memos
// of the run are restored, whichever band was printed.
void TVartoReportForm::QRBandAfterPrint(TObject*, bool) {
  for (TVartoQRMemo* Memo : RunMemos) {
    Memo->Lines()->Clear();
    Memo->Lines()->AddStrings(Memo->TemplateLines);
  }
}
