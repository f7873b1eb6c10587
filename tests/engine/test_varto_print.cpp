// The printable objects of a run and the handlers they call while the pages
// are built: definitions laid out on a host form, run into the preview hook,
// checked on the stored pages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Varto_rp.h"
#include "platform/qrep/QRPrev.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScopedLocale.h"

namespace {

using PrintTest = DemoReportFixture;

// ---------------------------------------------------------------------------
// Finding the band of an object

TEST(FindBandAt, BandsOwnTheRegionBelowTheirStrip) {
  TComponent Owner(nullptr);
  TList Bands;
  for (Integer Tag : {100, 300}) {
    auto* B = new TVartoQrBand(&Owner);
    B->SetTag(Tag);
    B->SetHeight(7);
    Bands.Add(B);
  }
  auto* First = static_cast<TVartoQrBand*>(Bands.Items(0));
  auto* Second = static_cast<TVartoQrBand*>(Bands.Items(1));
  struct Case {
    Integer Top;
    TVartoQrBand* Band;
    Integer TopInBand;
  };
  // A band's place on the design form is its Tag; there lies a strip 15 high, and positions in the
  // band count from the strip's lower edge. For the band at 100 that edge is 115, so Top 120 gives
  // 5 and Top 50 gives -65. A Top on the second band's strip, 300 to 314, finds nothing, and 315
  // gives 0.
  const Case Cases[] = {{50, First, -65},  {100, First, -15}, {120, First, 5},
                        {300, nullptr, 0}, {314, nullptr, 0}, {315, Second, 0}};
  for (const Case& C : Cases) {
    TLabel Obj(&Owner);
    Obj.SetTop(C.Top);
    TVartoQrBand* Band = nullptr;
    // A value no case expects, so the check below can tell that a failed search leaves TopInBand
    // untouched.
    Integer TopInBand = 12345;
    EXPECT_EQ(FindBandAt(&Bands, &Obj, Band, TopInBand), C.Band != nullptr) << C.Top;
    EXPECT_EQ(Band, C.Band) << C.Top;
    EXPECT_EQ(TopInBand, C.Band ? C.TopInBand : 12345) << C.Top;
  }
  // The search also sets heights: a band followed by another gets the space between its strip and
  // the next, 300 - 100 - 15 = 185, while the last keeps its own.
  EXPECT_EQ(First->Height(), 185);
  EXPECT_EQ(Second->Height(), 7);

  // Alone in the list, the same band is the last one, and an object above 115 no longer belongs to
  // it, though Top 100 was accepted while a second band followed.
  TList One;
  One.Add(First);
  for (Integer Top : {99, 114}) {
    TLabel Obj(&Owner);
    Obj.SetTop(Top);
    TVartoQrBand* Band = nullptr;
    Integer TopInBand = 0;
    EXPECT_FALSE(FindBandAt(&One, &Obj, Band, TopInBand)) << Top;
  }
  TList None;
  TLabel Obj(&Owner);
  TVartoQrBand* Band = nullptr;
  Integer TopInBand = 0;
  EXPECT_FALSE(FindBandAt(&None, &Obj, Band, TopInBand));
}

TEST(Parentheses, AggregateCaptionsSplit) {
  struct Case {
    const char* S;
    const char* Inside;
    const char* Before;
  };
  // Without an opening parenthesis both functions return the caption unchanged, case included.
  // With one, the part before it is put in upper case, though ä stays as it is. A missing closing
  // parenthesis gives the whole caption as the inside; one that comes before the opening gives an
  // empty inside.
  const Case Cases[] = {
      {"#sum(Amount)", "Amount", "#SUM"}, {"#Sum", "#Sum", "#Sum"}, {"a)b(c", "", "A)B"},
      {"#count(x", "#count(x", "#COUNT"}, {"ä(x)", "x", "ä"},       {"", "", ""},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(TextInParentheses(C.S), C.Inside) << C.S;
    EXPECT_EQ(TextBeforeParenthesis(C.S), C.Before) << C.S;
  }
}

// ---------------------------------------------------------------------------
// Placing

TEST_F(PrintTest, ObjectsPrintInTheBandBelowThem) {
  Band(1, btPageHeader, 0);
  Band(2, btPageFooter, 100);
  // Head lies 30 - 0 - 15 = 15 pixels into its band, Foot 140 - 100 - 15 = 25. Top 105 falls on
  // the strip of the band at 100, so that label belongs to no band and is not printed.
  Label("Head", 20, 30);
  Label("Left", 120, 30);
  Label("OnTheLastStrip", 20, 105);
  Label("Foot", 20, 140);
  Def->RunReport();
  ASSERT_NE(Pages.Find("Head"), nullptr);
  EXPECT_EQ(Pages.Find("Head")->Band, "Band1");
  // Pages keep 15 units to a pixel.
  EXPECT_EQ(Pages.Find("Head")->Y, 15 * 15);
  EXPECT_EQ(Pages.Find("Left")->X - Pages.Find("Head")->X, 100 * 15);
  EXPECT_EQ(Pages.Find("Foot")->Band, "Band2");
  EXPECT_EQ(Pages.Find("Foot")->Y, 25 * 15);
  EXPECT_EQ(Pages.Find("OnTheLastStrip"), nullptr);
}

TEST_F(PrintTest, ShapesFollowTheirObjects) {
  Band(1, btDetail, 0);
  auto* Rect = Place<TVartoRectangle>(10, 20, 50, 30);
  Rect->Pen()->SetWidth(0);
  Rect->Brush()->SetColor(clRed);
  Rect->Pen()->SetColor(clBlue);
  auto* Line = Place<TVartoLine>(10, 60, 100, 2);
  Line->Pen()->SetColor(clGreen);
  auto* Framed = Label("Framed", 200, 40);
  Framed->VartoBorder = true;
  Framed->Vartothick = 0;
  Framed->VartoColBorder = Longint(clBlack);
  Framed->SetColor(clYellow);
  auto* Thick = Label("Thick", 400, 40);
  Thick->VartoBorder = true;
  Thick->Vartothick = 3;
  Thick->VartoColBorder = Longint(clBlue);
  OnPreview = [&] {
    std::vector<TQRShape*> Made;
    for (int C = 0; C < ReportQR->ComponentCount(); ++C)
      if (auto* S = dynamic_cast<TQRShape*>(ReportQR->Components(C))) Made.push_back(S);
    // Rectangle, line and one frame for each bordered label, in the order placed.
    ASSERT_EQ(Made.size(), 4u);
    EXPECT_EQ(Made[0]->Pen()->Color(), clRed);  // no pen: outlined in the fill
    EXPECT_EQ(Made[0]->Brush()->Color(), clRed);
    EXPECT_EQ(Made[0]->Top(), 5);
    // A line becomes a filled shape one pixel narrower than designed, with the pen's colour as its
    // fill.
    EXPECT_EQ(Made[1]->Width(), 99);
    EXPECT_EQ(Made[1]->Brush()->Color(), clGreen);
    EXPECT_EQ(Made[1]->Pen()->Color(), clGreen);
    // A border frames its label by a pixel and, without thickness, takes its colour.
    EXPECT_EQ(Made[2]->Left(), 199);
    EXPECT_EQ(Made[2]->Top(), 24);
    EXPECT_EQ(Made[2]->Width(), Framed->Width() + 2);
    EXPECT_EQ(Made[2]->Height(), Framed->Height() + 2);
    EXPECT_EQ(Made[2]->Pen()->Color(), clYellow);
    EXPECT_EQ(Made[2]->Brush()->Color(), clYellow);
    EXPECT_EQ(Made[3]->Pen()->Color(), clBlue);
    EXPECT_EQ(Made[3]->Pen()->Width(), 2);
    EXPECT_TRUE(ReportQR->CurrentLabel->Transparent());
  };
  Def->RunReport();
  EXPECT_NE(Pages.Find("Framed"), nullptr);
  EXPECT_GE(Pages.Shapes.size(), 4u);
}

TEST_F(PrintTest, BitmapIsStretchedToItsDesignSize) {
  Band(1, btPageHeader, 0);
  auto* Image = Place<TVartoImage>(30, 40, 80, 60);
  // 8 by 4 in a box of 80 by 60: width and height are stretched separately, so the proportions are
  // not kept. The picture itself stays 8 wide.
  Image->Picture()->Bitmap()->SetSize(8, 4);
  OnPreview = [&] {
    TImage* Made = ReportQR->CurrentImage;
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->Parent(), ReportQR->FindComponent("Band1"));
    EXPECT_EQ(Made->Left(), 30);
    EXPECT_EQ(Made->Top(), 25);
    EXPECT_EQ(Made->Width(), 80);
    EXPECT_EQ(Made->Height(), 60);
    EXPECT_EQ(Made->Picture()->Width(), 8);
  };
  Def->RunReport();
  ASSERT_EQ(Pages.Shapes.size(), 1u);
  EXPECT_EQ(Pages.Shapes[0].Kind, TQRItemKind::Picture);
  EXPECT_EQ(Pages.Shapes[0].Width, 80 * 15);
  EXPECT_EQ(Pages.Shapes[0].Height, 60 * 15);
}

// ---------------------------------------------------------------------------
// Print time

TEST_F(PrintTest, RepetitionBlanksOnlyEqualNeighbours) {
  TVartoQRLabel Label(nullptr);
  Label.NoRepeat = true;
  std::vector<std::string> Out;
  for (const char* V : {"A", "A", "B", "A"}) {
    std::string Value = V;
    // The value is changed in place, and the label remembers the one before: the second A is
    // blanked, the last A is not, since B came between.
    Def->QRFieldPrint(&Label, Value);
    Out.push_back(Value);
  }
  EXPECT_EQ(Out, (std::vector<std::string>{"A", "", "B", "A"}));
  Label.NoRepeat = false;
  std::string Value = "A";
  Def->QRFieldPrint(&Label, Value);
  EXPECT_EQ(Value, "A");
}

TEST_F(PrintTest, FormatsOfAPrintedValue) {
  struct Case {
    const char* Format;
    const char* Default;
    const char* Printed;
  };
  // A bare // calls for the default format, so N//0.00 turns 2.5 into 2.50; an empty format leaves
  // the value alone whatever the default. A letter with nothing after its // formats nothing
  // either. Otherwise the format is applied: N//0.000 gives 2.500, and %s kg puts the value in
  // place of %s.
  const Case Cases[] = {
      {"", "N//0.00", "2.5"},    {"//", "N//0.00", "2.50"}, {"//", "", "2.5"},
      {"Z//", "N//0.00", "2.5"}, {"T//", "", "2.5"},        {"N//0.0", "", "2.5"},
      {"N//0.000", "", "2.500"}, {"%s kg", "", "2.5 kg"},
  };
  for (const Case& C : Cases) {
    TVartoQRdbText Text(nullptr);
    Text.FormatText = C.Format;
    Def->DefaultFormat = C.Default;
    std::string Value = "2.5";
    Def->QRFieldPrint(&Text, Value);
    EXPECT_EQ(Value, C.Printed) << C.Format << " " << C.Default;
  }
  // More than the bare marker goes to the formatter like any format.
  TVartoQRdbText Text(nullptr);
  Text.FormatText = "Z//x";
  std::string Value = "2.5";
  Def->QRFieldPrint(&Text, Value);
  EXPECT_EQ(Value, FormatValue("2.5", "Z//x"));
}

TEST_F(PrintTest, DataFieldsOfEveryKind) {
  Data("Cust", "customers", "CustNo");
  Def->MainSourceName = "CustSrc";
  Def->PageObject->SetReportTitle("My title");
  Band(1, btDetail, 0);
  Field("Company", "CustSrc", 20, 20);
  Field("#reportTitle", "", 200, 20);
  Field("#DETAILNO", "", 400, 20);
  Field("CustNo", "CustSrc", 500, 20, "%s!");
  Band(2, btSummary, 100);
  Field("#count(CustNo)", "CustSrc", 20, 120);
  Field("#SUM(CustNo)", "CustSrc", 200, 120);
  Field("#Sum", "", 400, 120);  // no aggregate and no source: prints nothing
  Def->RunReport();

  const auto Rows =
      demo::Direct(WinDir() + "/demo.db", "SELECT Company, CustNo FROM customers ORDER BY CustNo");
  ASSERT_FALSE(Rows.empty());
  const std::vector<std::string> Detail = Pages.TextsOf("Band1");
  ASSERT_GE(Detail.size(), 4u);
  EXPECT_EQ(Detail[0], Rows[0][0].toString().toStdString());
  EXPECT_EQ(Detail[1], "My title");
  EXPECT_EQ(Detail[2], "1");
  EXPECT_EQ(Detail[3], Rows[0][1].toString().toStdString() + "!");
  long Sum = 0;
  for (const auto& R : Rows) Sum += R[1].toLongLong();
  // Exactly two texts: the row count and the sum. The third summary field adds no text at all, not
  // even an empty one.
  EXPECT_EQ(Pages.TextsOf("Band2"),
            (std::vector<std::string>{std::to_string(Rows.size()), std::to_string(Sum)}));
}

TEST_F(PrintTest, DataTextsSizeOrStretchByTheirFormatLetter) {
  struct Case {
    const char* FieldName;
    const char* Format;
    bool Sized;      // printed whole, not cut at its box
    bool Stretched;  // wrapped over several lines of its box
  };
  // For n, c and d the small letter sizes the text and the capital leaves it cut at its box. T
  // goes the other way, the capital both sizing and stretching and the small t doing neither.
  const Case Cases[] = {
      {"Company", "", false, false},           {"Company", "Z//", true, false},
      {"Credit", "n//#,##0.00", true, false},  {"Credit", "N//#,##0.00", false, false},
      {"Credit", "c//0.00", true, false},      {"Credit", "C//0.00", false, false},
      {"Since", "d//yyyy-mm-dd", true, false}, {"Since", "D//yyyy-mm-dd", false, false},
      {"Company", "T//", true, true},          {"Company", "t//", false, false},
  };
  std::vector<TQRItem> Items;
  PreviewWindowHook = [&](TQuickReport* R, TQRPreview* W) {
    for (const TQRItem& Item : R->QRPages()->Pages(0)->Items())
      if (Item.Kind == TQRItemKind::Text) Items.push_back(Item);
    W->SetModalResult(mrOk);
  };
  for (const Case& C : Cases) {
    // Each case starts from a new definition: fields placed by the case before would otherwise
    // print again and add items. Preview has to be switched on anew with it.
    Def->Free();
    Def = new TVartoReportForm(&Owner);
    Def->Preview = true;
    Items.clear();
    Data("Cust", "customers", "CustNo");
    Def->MainSourceName = "CustSrc";
    Def->PageObject->VartoIndexfieldnames = "CustNo";
    // The range admits customer 1001 alone. With one record and one field, more than one text item
    // can only mean that the value was wrapped.
    Def->PageObject->VartoRangeStart = "1001";
    Def->PageObject->VartoRangeEnd = "1001";
    Band(1, btDetail, 0);
    Field(C.FieldName, "CustSrc", 20, 20, C.Format)->SetWidth(12);  // narrower than any value
    Def->RunReport();
    ASSERT_FALSE(Items.empty()) << C.Format;
    EXPECT_EQ(!Items[0].Clip, C.Sized) << C.FieldName << " " << C.Format;
    EXPECT_EQ(Items.size() > 1, C.Stretched) << C.FieldName << " " << C.Format;
  }
}

TEST_F(PrintTest, AnAggregateNamedWithoutParenthesesNeedsItsField) {
  Data("Cust", "customers");
  Band(1, btDetail, 0);
  Field("#SUM", "CustSrc", 20, 20);
  // With a source set, a bare #SUM is taken for an aggregate and fails; without one, as with the
  // #Sum of DataFieldsOfEveryKind, it merely prints nothing.
  EXPECT_THROW(Def->RunReport(), Exception);
  EXPECT_EQ(ReportQR, nullptr);
}

TEST_F(PrintTest, CalculatedFieldPrintsItsFormula) {
  Data("Cust", "customers", "CustNo");
  Def->MainSourceName = "CustSrc";
  Band(1, btDetail, 0);
  auto* Plain = Field("#CALC", "CustSrc", 20, 20);
  // The bracketed field is replaced by the record's value; times 0 it drops out, so the result is
  // known for any record: 1234.5.
  Plain->VartoFormula->Add("[CustNo]*0+1234.5");
  auto* Formatted = Field("#calc", "CustSrc", 200, 20, "N//0.00");
  Formatted->VartoFormula->Add("[CustNo]/2");
  auto* Repeated = Field("#CALC", "CustSrc", 400, 20);
  Repeated->VartoFormula->Add("0-0.5");
  Repeated->VartoNoRepeat = true;
  Def->RunReport();
  const auto Rows =
      demo::Direct(WinDir() + "/demo.db", "SELECT CustNo FROM customers ORDER BY CustNo LIMIT 2");
  ASSERT_EQ(Rows.size(), 2u);
  const std::vector<std::string> Detail = Pages.TextsOf("Band1");
  ASSERT_GE(Detail.size(), 5u);
  EXPECT_EQ(Detail[0], " 1.23450000000000E+0003");
  EXPECT_EQ(Detail[1], FormatValue(FloatToStr(Rows[0][0].toDouble() / 2), "N//0.00"));
  EXPECT_EQ(Detail[2], "-5.00000000000000E-0001");
  EXPECT_EQ(Detail[3], " 1.23450000000000E+0003");
  // The repeated value is not printed again.
  EXPECT_EQ(Detail[4], FormatValue(FloatToStr(Rows[1][0].toDouble() / 2), "N//0.00"));
}

TEST_F(PrintTest, FormulaResultsPrintAsTwentyThreeCharacters) {
  struct Case {
    const char* Formula;
    const char* Printed;
  };
  // Without a format the result has 15 significant digits: a sign or blank, one digit, the point,
  // 14 decimals, E, the exponent's sign and four digits, 1+1+1+14+1+1+4 = 23. The number
  // 1000000000000005 has 16 digits, so its last 5 is rounded away from zero into the fourteenth
  // decimal, giving 1.00000000000001.
  const Case Cases[] = {
      {"[CustNo]*0", " 0.00000000000000E+0000"},
      {"-[CustNo]*0", " 0.00000000000000E+0000"},                  // a negative zero has no sign
      {"[CustNo]*0+1000000000000005", " 1.00000000000001E+0015"},  // a 5 raises the digit
      {"[CustNo]*0-1000000000000005", "-1.00000000000001E+0015"},
      {"[CustNo]*0+0.000125", " 1.25000000000000E-0004"},
  };
  Data("Cust", "customers", "CustNo");
  Def->MainSourceName = "CustSrc";
  Band(1, btDetail, 0);
  Integer Left = 0;
  for (const Case& C : Cases) {
    Field("#CALC", "CustSrc", Left, 20)->VartoFormula->Add(C.Formula);
    Left += 150;
  }
  Def->RunReport();
  const std::vector<std::string> Detail = Pages.TextsOf("Band1");
  ASSERT_GE(Detail.size(), std::size(Cases));
  for (size_t I = 0; I < std::size(Cases); ++I)
    EXPECT_EQ(Detail[I], Cases[I].Printed) << Cases[I].Formula;
}

TEST_F(PrintTest, NumbersIgnoreTheCLibrarysLocale) {
  // A German locale makes the C library read and write a decimal comma: strtod would stop 3000.5
  // at the point and printf would write 3000,50. Formula and format both have to keep the point.
  ScopedLocale German(kGermanLocale);
  if (!German.Ok()) GTEST_SKIP() << kGermanLocale << " is not installed";
  Data("Cust", "customers", "CustNo");
  Def->MainSourceName = "CustSrc";
  Band(1, btDetail, 0);
  Field("#CALC", "CustSrc", 20, 20)->VartoFormula->Add("[CustNo]*0+3000.5");
  Field("#CALC", "CustSrc", 200, 20, "N//0.00")->VartoFormula->Add("[CustNo]*0+3000.5");
  Def->RunReport();
  const std::vector<std::string> Detail = Pages.TextsOf("Band1");
  ASSERT_GE(Detail.size(), 2u);
  EXPECT_EQ(Detail[0], " 3.00050000000000E+0003");
  EXPECT_EQ(Detail[1], "3000.50");
}

TEST_F(PrintTest, MemoTokensTakeEachRecordsValue) {
  Data("Cust", "customers", "CustNo");
  Def->MainSourceName = "CustSrc";
  Band(1, btDetail, 0);
  auto* Memo = Place<TxVartoMemo>(20, 20, 300, 40);
  // A token is a field name, a semicolon and an optional format: [custno;%s.] prints the number
  // followed by a dot, and case does not matter in the name. A name that nothing serves stays as
  // written, brackets and all.
  Memo->Lines()->Add("No [custno;%s.] of [Country;] at [#REPORTNAME;]");
  Memo->Lines()->Add("[Nothing;] [#DATE;]");
  Def->SetCaption("/some/where/list.rpt");
  Def->RunReport();
  const auto Rows = demo::Direct(WinDir() + "/demo.db",
                                 "SELECT CustNo, Country FROM customers ORDER BY CustNo LIMIT 3");
  std::vector<std::string> Expected;
  for (const auto& R : Rows) {
    Expected.push_back("No " + R[0].toString().toStdString() + ". of " +
                       R[1].toString().toStdString() + " at list.rpt");
    Expected.push_back("[Nothing;] " + DateToStr(Date()));
  }
  std::vector<std::string> Printed = Pages.TextsOf("Band1");
  ASSERT_GE(Printed.size(), Expected.size());
  // The table may hold more than three customers; the texts past the third record's two lines are
  // cut off before comparing.
  Printed.resize(Expected.size());
  EXPECT_EQ(Printed, Expected);
}

TEST_F(PrintTest, MemoTokenServedByTwoSourcesIsFilledByTheFirst) {
  Data("Cust", "customers", "CustNo");
  auto* Second = Place<TxVartoSource>(740, 0, 30, 30);
  Second->VartoName = "Again";
  Second->VartoDataSet = "Cust";
  Def->MainSourceName = "CustSrc";
  Band(1, btDetail, 0);
  auto* Memo = Place<TxVartoMemo>(20, 20, 300, 40);
  Memo->Lines()->Add("[Company;]");
  int Hidden = 0;
  OnPreview = [&] {
    for (int C = 0; C < ReportQR->ComponentCount(); ++C)
      if (auto* T = dynamic_cast<TVartoQRdbText*>(ReportQR->Components(C)); T && T->OwnerMemo)
        ++Hidden;
  };
  Def->RunReport();
  // One hidden text for each source that can serve the token, here two over the same data set, yet
  // the token is filled once, with one Company.
  EXPECT_EQ(Hidden, 2);
  const auto Rows =
      demo::Direct(WinDir() + "/demo.db", "SELECT Company FROM customers ORDER BY CustNo LIMIT 1");
  ASSERT_EQ(Rows.size(), 1u);
  const std::string Company = Rows[0][0].toString().toStdString();
  ASSERT_FALSE(Pages.TextsOf("Band1").empty());
  EXPECT_EQ(Pages.TextsOf("Band1")[0], Company);
}

TEST_F(PrintTest, GraphicFieldPrintsItsPicture) {
  Data("Prod", "products", "ProdNo");
  Def->MainSourceName = "ProdSrc";
  Band(1, btDetail, 0);
  // A picture field ignores the text settings: neither the format nor the no-repeat and
  // not-visible flags keep a picture from printing for each product.
  auto* Picture = Field("Picture", "ProdSrc", 20, 20, "%s!");
  Picture->VartoNoRepeat = true;
  Picture->VartoNotVisible = true;
  bool Replaced = false;
  OnPreview = [&] {
    auto* Image = dynamic_cast<TDBImage*>(ReportQR->CurrentDBImage);
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->DataField(), "Picture");
    EXPECT_TRUE(Image->Stretch());
    EXPECT_EQ(Image->Top(), 5);
    // Reached only if the hook ran and the ASSERT above passed; that one returns from the lambda
    // alone and would let the test go on.
    Replaced = true;
    for (int C = 0; C < ReportQR->ComponentCount(); ++C)
      EXPECT_FALSE(Is<TVartoQRdbText>(ReportQR->Components(C)));
  };
  Def->RunReport();
  EXPECT_TRUE(Replaced);
  const auto Rows = demo::Direct(WinDir() + "/demo.db", "SELECT COUNT(*) FROM products");
  ASSERT_EQ(Rows.size(), 1u);
  size_t Pictures = 0;
  for (const TQRItem& Item : Pages.Shapes) Pictures += Item.Kind == TQRItemKind::Picture;
  EXPECT_EQ(Pictures, size_t(Rows[0][0].toInt()));
}

TEST_F(PrintTest, MemosAndPicturesPrintAfterTheBandsOtherControls) {
  Data("Prod", "products", "ProdNo");
  Def->MainSourceName = "ProdSrc";
  Def->PageObject->VartoIndexfieldnames = "ProdNo";
  // One product, so the page carries a single detail band and Order holds three entries.
  Def->PageObject->VartoRangeStart = "1";
  Def->PageObject->VartoRangeEnd = "1";
  Band(1, btDetail, 0);
  // Placed first, printed after the label placed over them.
  Field("Picture", "ProdSrc", 20, 20);
  Place<TxVartoMemo>(20, 20, 100, 20)->Lines()->Add("Memo");
  Label("Label", 20, 20);
  std::vector<std::string> Order;
  PreviewWindowHook = [&](TQuickReport* R, TQRPreview* W) {
    const TQRPage* Page = R->QRPages()->Pages(0);
    for (const TQRItem& Item : Page->Items())
      if (Item.Kind == TQRItemKind::Text)
        Order.emplace_back(Page->Text(Item));
      else if (Item.Kind == TQRItemKind::Picture)
        Order.emplace_back("(picture)");
    W->SetModalResult(mrOk);
  };
  Def->RunReport();
  EXPECT_EQ(Order, (std::vector<std::string>{"Label", "(picture)", "Memo"}));
}

TEST_F(PrintTest, MemoWithoutNamedSourcesPrintsAsWritten) {
  Band(1, btPageHeader, 0);
  auto* Memo = Place<TxVartoMemo>(20, 20, 300, 40);
  // #DATE needs no field, yet tokens are not replaced in a report without a named source. Naming
  // one is enough, even with no data set behind it.
  Memo->Lines()->Add("[#DATE;]");
  Def->RunReport();
  EXPECT_EQ(Pages.TextsOf("Band1"), std::vector<std::string>{"[#DATE;]"});

  // Pages gathers texts over several runs, so those of the first run are dropped before the
  // second.
  Pages.Texts.clear();
  Place<TxVartoSource>(700, 0, 30, 30)->VartoName = "Nothing";  // names no data set
  Def->RunReport();
  EXPECT_EQ(Pages.TextsOf("Band1"), std::vector<std::string>{DateToStr(Date())});
}

}  // namespace
