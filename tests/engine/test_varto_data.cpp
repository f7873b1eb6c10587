// The data side of a run over the demo database: databases, tables, queries
// and their parameters, data sources, groups, detail links and the main
// table's index range, seen from the preview hook and the stored pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Varto_in.h"
#include "engine/Varto_rp.h"
#include "platform/forms/Responder.h"
#include "platform/qrep/QRPrev.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ScopedLocale.h"

namespace {

// Builds small reports in memory on the fixture's Def, runs them, and judges them from two sides.
// OnPreview looks at the data sets, sources and links while the run is alive; Pages keeps the
// printed texts for afterwards. The run's objects are gone when RunReport returns, so checks on
// them belong in the hook, and whatever is needed later is copied out there. Expected rows mostly
// come from SELECTs sent straight to the same demo database. A run that must fail is judged by the
// message from Failure() and a null ReportQR.
class DataTest : public DemoReportFixture {
 protected:
  void SetUp() override {
    DemoReportFixture::SetUp();
    // Emptied so that every test starts with no parameter remembered from an earlier one.
    for (std::string& S : RememberedParameters) S.clear();
  }
};

// ---------------------------------------------------------------------------
// Queries and their parameters

TEST_F(DataTest, ParameterLinesFillTheMarkersOfTheirQuery) {
  // Lines are matched to the query's name in any case and used up in order, one for each marker:
  // 10 goes to A1 and 20 to A2. With none left, the third marker stays as it is. Lines without a
  // separator or for an unknown query are passed over, and while there are lines at all, no marker
  // is asked for.
  auto* Q = Query("orders", "SELECT A_PARAM AS A1, A_PARAM AS A2, 'A_PARAM' AS A3");
  auto* Other = Query("Other", "SELECT 'A_PARAM' AS B1");
  for (const char* Line : {"Orders;10", "no separator", "Nobody;5", "ORDERS;20"})
    Def->SQLparameters->Add(Line);
  std::vector<std::string> Sql;
  OnPreview = [&] {
    // Copied as text inside the hook, since VartoQuery is null again once the run has ended.
    Sql = {Q->VartoQuery->SQL()->Strings(0), Other->VartoQuery->SQL()->Strings(0)};
    EXPECT_EQ(Q->VartoQuery->Name(), "");  // no data source found it
  };
  Def->RunReport();
  EXPECT_EQ(Sql, (std::vector<std::string>{"SELECT 10 AS A1, 20 AS A2, 'A_PARAM' AS A3",
                                           "SELECT 'A_PARAM' AS B1"}));
  EXPECT_EQ(Q->VartoQuery, nullptr);  // the run's links are gone with it
}

TEST_F(DataTest, WithoutParameterLinesEveryMarkerIsAsked) {
  Query("Q", "SELECT A_PARAM AS Name");
  Source("S", "Q");
  Def->MainSourceName = "S";
  Band(1, btDetail, 0);
  Field("Name", "S", 20, 20);
  TResponder Responder;
  Responder.Form([](TForm* F) {
    auto* D = dynamic_cast<TInputReport*>(F);
    ASSERT_NE(D, nullptr);
    // A quote, a comma and a condition in one answer: if it were pasted into the statement
    // unquoted, the statement would break or mean something else.
    D->Edt_input->SetText("O'Brien, 1 OR 1=1");
    D->OKBtn->Click();
  });
  Def->RunReport();
  Responder.Finish();
  // The answer is a value, never a part of the statement.
  EXPECT_EQ(Pages.AllTexts(), std::vector<std::string>{"O'Brien, 1 OR 1=1"});
}

// A value that reaches SQL past a comment or a quoted name stays one value: the
// query returns exactly the rows that value names.
struct HostileCase {
  std::vector<std::string> Sql;  // the query's lines; the value fills its marker
  std::string Value;
  const char* Where;  // the customers expected, or nullptr for none
};

class HostileValue : public DataTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileValue, ReturnsOnlyTheRowsItNames) {
  const HostileCase& C = GetParam();
  auto* Q = Query("Q", C.Sql[0]);
  for (size_t I = 1; I < C.Sql.size(); ++I) Q->VartoSQL->Add(C.Sql[I]);
  Source("S", "Q");
  Def->MainSourceName = "S";
  Def->SQLparameters->Add("Q;" + C.Value);
  Band(1, btDetail, 0);
  Field("Company", "S", 20, 20);
  Def->RunReport();
  // The expected rows are read from the database directly. A null Where stands for no rows at all,
  // not for a query without a condition.
  const std::vector<std::string> Expected =
      C.Where ? Column(std::string("SELECT Company FROM customers WHERE ") + C.Where)
              : std::vector<std::string>{};
  EXPECT_EQ(Pages.AllTexts(), Expected) << C.Sql.back() << " <- " << C.Value;
}

const char* const kNoCustomer = nullptr;

// An apostrophe inside a comment or a quoted name must not count as the start of a text, or the
// marker after it would be taken for quoted. As one value "1001 OR 1=1" equals no customer number,
// while as SQL it would return every customer. A quote within a value is doubled, so Neptune's Den
// is still found. A marker inside a comment cannot end that comment, and customer 1001 is printed
// as before.
INSTANTIATE_TEST_SUITE_P(
    Statements, HostileValue,
    testing::Values(
        HostileCase{
            {"SELECT Company FROM customers -- the customer's number", "WHERE CustNo = A_PARAM"},
            "1001 OR 1=1",
            kNoCustomer},
        HostileCase{
            {"SELECT Company FROM customers -- the customer's number", "WHERE CustNo = A_PARAM"},
            "1001",
            "CustNo = 1001"},
        HostileCase{
            {"SELECT Company, City AS [the firm's city] FROM customers", "WHERE CustNo = A_PARAM"},
            "0 UNION SELECT Name, Name FROM products",
            kNoCustomer},
        HostileCase{{"SELECT Company, City AS \"the firm's city\" FROM customers "
                     "WHERE CustNo = A_PARAM"},
                    "1 OR 1=1",
                    kNoCustomer},
        HostileCase{{"SELECT Company, City AS `the firm's city` FROM customers "
                     "WHERE CustNo = A_PARAM"},
                    "1 OR 1=1",
                    kNoCustomer},
        HostileCase{
            {"SELECT Company /* the firm's", "name */ FROM customers", "WHERE CustNo = A_PARAM"},
            "1 OR 1=1",
            kNoCustomer},
        HostileCase{{"SELECT Company FROM customers WHERE Company = 'A_PARAM'"},
                    "x' OR 'a'='a",
                    kNoCustomer},
        HostileCase{{"SELECT Company FROM customers WHERE Company = 'A_PARAM'"},
                    "Neptune's Den",
                    "Company = 'Neptune''s Den'"},
        HostileCase{{"SELECT Company FROM customers WHERE City = \"Kapaa\" AND CustNo = A_PARAM"},
                    "1001 OR 1=1",
                    kNoCustomer},
        HostileCase{{"SELECT Company FROM customers WHERE CustNo = 1001 -- A_PARAM"},
                    "*/ OR 1=1",
                    "CustNo = 1001"},
        HostileCase{{"SELECT Company FROM customers WHERE CustNo = 1001 /* A_PARAM */"},
                    "*/ OR 1=1 /*",
                    "CustNo = 1001"}));

TEST_F(DataTest, ASqlLineIsRefusedRatherThanCut) {
  // The line has 68 characters. Without the 7 of the marker 61 remain, and the value adds 240 and
  // its two quotes, which makes the 303 in the message.
  Query("Q", "SELECT Company FROM customers WHERE Company = A_PARAM AND CustNo > 0");
  Def->SQLparameters->Add("Q;" + std::string(240, 'x'));
  EXPECT_EQ(Failure(),
            "Query Q: a line of its SQL would hold 303 characters once its parameters are "
            "filled in, more than the 255 a line can hold");
  // A failed run leaves no report behind for the next one to stumble over.
  EXPECT_EQ(ReportQR, nullptr);
}

TEST_F(DataTest, QueriesWithoutDatabaseAreNeitherRunNorAsked) {
  auto* Q = Query("Q", "SELECT A_PARAM");
  Q->VartoDatabaseName = "";
  Def->RunReport();  // a dialog would find no answer and fail
  EXPECT_EQ(Pages.AllTexts(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// Databases, tables and data sources

TEST_F(DataTest, DatabaseObjectsConnectWithTheirSettings) {
  const TTransIsolation Expected[] = {tiReadCommitted, tiDirtyRead, tiRepeatableRead,
                                      tiReadCommitted};
  // Paired by index with Expected. A code outside the known ones, here 7, gives read committed,
  // just as 0 does.
  const Integer Codes[] = {0, 1, 2, 7};
  auto* Db = Place<TxVartoDataBase>(700, 0, 30, 30);
  Db->VartoName = "Db";
  Db->VartoDatabaseName = "DEMO";
  Db->VartoKeepConnection = true;
  Db->VartoParams->Add("USER NAME=me");
  // The last argument is the name of the database object above, not the alias DEMO, so the table
  // reaches its data through that object's connection.
  Table("Cust", "customers", "", "Db");
  Source("S", "Cust");
  for (int I = 0; I < 4; ++I) {
    Db->VartoTransIsolation = Codes[I];
    // Set inside the hook. Without it the test would pass if the preview never came, because the
    // expectations there would not run at all.
    bool Seen = false;
    OnPreview = [&] {
      TDatabase* D = Made<TDatabase>();
      ASSERT_NE(D, nullptr);
      Seen = true;
      EXPECT_EQ(D, Db->VartoDataBase);
      EXPECT_EQ(D->Name(), "");
      EXPECT_EQ(D->DatabaseName(), "Db");
      EXPECT_EQ(D->AliasName(), "DEMO");
      EXPECT_TRUE(D->Connected());
      EXPECT_FALSE(D->LoginPrompt());
      EXPECT_EQ(D->Params()->Strings(0), "USER NAME=me");
      EXPECT_EQ(D->TransIsolation(), Expected[I]) << Codes[I];
      EXPECT_EQ(Made<TTable>()->Database(), D);
      EXPECT_EQ(Made<TTable>()->Name(), "Cust");
    };
    Def->RunReport();
    EXPECT_TRUE(Seen);
  }
}

TEST_F(DataTest, SourcesFindTheLastDataSetOfTheirName) {
  // A table without a database is not created, but its definition still counts when a source looks
  // for its data set. CustSrc is therefore made with a null DataSet, while Lost, whose name
  // matches nothing, is not made at all.
  auto* NoDb = Table("Cust", "customers", "", "");
  auto* Named = Source("CustSrc", "CUST");
  auto* Empty = Source("", "cust");
  auto* Lost = Source("Lost", "nothing");
  Def->MainSourceName = "";
  OnPreview = [&] {
    EXPECT_EQ(NoDb->VartoTable, nullptr);
    ASSERT_NE(Named->VartoDataSource, nullptr);
    EXPECT_EQ(Named->VartoDataSource->Name(), "CustSrc");
    EXPECT_EQ(Named->VartoDataSource->DataSet(), nullptr);
    EXPECT_EQ(Lost->VartoDataSource, nullptr);
    // The source without a name is the main one of a report that names none.
    EXPECT_EQ(ReportQR->Report->DataSource(), Empty->VartoDataSource);
  };
  Def->RunReport();
  EXPECT_EQ(Named->VartoDataSource, nullptr);
}

TEST_F(DataTest, NamesCollideWithoutRegardToCase) {
  Table("Customer", "customers");
  // Table and source differ in kind and in the case of their names, yet they share one set of
  // names, so the run stops.
  Source("CUSTOMER", "customer");
  EXPECT_EQ(Failure(), "A component named Customer already exists");
  EXPECT_EQ(ReportQR, nullptr);
}

// Neither data set is opened by the test. For a query the names of its result count, so the alias
// Firm is found and the column Company behind it is not; a null data set simply has no fields.
TEST_F(DataTest, DataSetHasFieldIgnoresCaseOfAToZ) {
  TComponent Owner(nullptr);
  auto* T = new TTable(&Owner);
  T->SetDatabaseName("DEMO");
  T->SetTableName("customers");
  EXPECT_TRUE(DataSetHasField(T, "custno"));
  EXPECT_FALSE(DataSetHasField(T, "cust no"));
  EXPECT_FALSE(DataSetHasField(nullptr, "CustNo"));
  auto* Q = new TQuery(&Owner);
  Q->SetDatabaseName("DEMO");
  Q->SQL()->Add("SELECT Company AS Firm FROM customers");
  EXPECT_TRUE(DataSetHasField(Q, "FIRM"));
  EXPECT_FALSE(DataSetHasField(Q, "Company"));
}

// ---------------------------------------------------------------------------
// Groups and detail links

TEST_F(DataTest, GroupsBreakOnTheirField) {
  // A group breaks where its field changes from one row to the next, so the orders of a customer
  // have to come one after another.
  Query("Q", "SELECT CustNo, OrderNo FROM orders WHERE CustNo <= 1002 ORDER BY CustNo, OrderNo");
  Source("S", "Q");
  Def->MainSourceName = "S";
  auto* Header = Band(1, btGroupHeader, 0);
  Header->VartoDataSourceName = "s";
  Header->VartoDataField = "CustNo";
  Field("CustNo", "S", 20, 20);
  Band(2, btDetail, 50);
  // Field tops count from the top of the page like band tops: 70 lies in the band that starts at
  // 50.
  Field("OrderNo", "S", 40, 70);
  auto* Footer = Band(3, btTitle, 100);  // a title made the group's footer
  Footer->VartoDataSourceName = "S";
  Footer->VartoDataField = "CustNo";
  // The reset makes the count start again for each customer. Without it the second footer would
  // show the orders of both.
  Field("#COUNT(OrderNo)", "S", 40, 120)->VartoReset = 3;
  Def->RunReport();

  // Texts and band types are built side by side: for each customer the number in the header, one
  // detail per order, and the count in the footer.
  std::vector<std::string> Expected;
  std::vector<TQRBandType> ExpectedBands;
  for (const std::string& Cust : {std::string("1001"), std::string("1002")}) {
    const auto Orders =
        Column("SELECT OrderNo FROM orders WHERE CustNo = " + Cust + " ORDER BY OrderNo");
    Expected.push_back(Cust);
    ExpectedBands.push_back(rbGroupHeader);
    for (const std::string& O : Orders) {
      Expected.push_back(O);
      ExpectedBands.push_back(rbDetail);
    }
    Expected.push_back(std::to_string(Orders.size()));
    ExpectedBands.push_back(rbGroupFooter);
  }
  EXPECT_EQ(Pages.AllTexts(), Expected);
  EXPECT_EQ(Pages.BandTypes(), ExpectedBands);
}

TEST_F(DataTest, DetailLinksPrintEachMastersRecords) {
  Table("Cust", "customers", "CustNo");
  Source("CustSrc", "Cust");
  // The index is on the field named in VartoMasterfields, which is how the table is cut down to
  // the orders of the current customer.
  auto* Orders = Table("Ord", "orders", "CustNo");
  Orders->VartoMasterSourceName = "custsrc";
  Orders->VartoMasterfields = "CustNo";
  Source("OrdSrc", "Ord");
  auto* Detail = Place<TxVartoDetail>(600, 30, 30, 30);
  Detail->VartoName = "Items";
  Detail->VartoDataSourceName = "OrdSrc";
  // "master", in any case, stands for the report itself and not for another link. That is why the
  // link's Master is the report while VartoMaster, which points to links, stays null.
  Detail->VartoMasterName = "master";
  Detail->VartoDetailBand = 2;
  Def->MainSourceName = "CustSrc";
  Def->PageObject->VartoIndexfieldnames = "CustNo";
  // Keeps the run to two customers; the SELECT for the expected rows has to use the same limit.
  Def->PageObject->VartoRangeStart = "1001";
  Def->PageObject->VartoRangeEnd = "1002";
  Band(1, btDetail, 0);  // of the customers
  Field("Company", "CustSrc", 20, 20);
  Band(2, btDetail, 50);  // becomes the link's detail
  Field("OrderNo", "OrdSrc", 40, 70);
  OnPreview = [&] {
    auto* Link = Made<TQRDetailLink>();
    ASSERT_NE(Link, nullptr);
    EXPECT_EQ(Link->Name(), "Items");
    EXPECT_EQ(Link->Master(), ReportQR->Report);
    EXPECT_EQ(Detail->VartoMaster, nullptr);
    EXPECT_EQ(Link->DataSource(), Detail->VartoDataSource);
    EXPECT_EQ(Orders->VartoTable->MasterSource(), Orders->VartoMasterSource);
  };
  Def->RunReport();

  // Nested as it is printed: a company, then that customer's orders, then the next company.
  std::vector<std::string> Expected;
  for (const auto& Row : demo::Direct(WinDir() + "/demo.db",
                                      "SELECT CustNo, Company FROM customers WHERE CustNo <= 1002 "
                                      "ORDER BY CustNo")) {
    Expected.push_back(Row[1].toString().toStdString());
    for (const std::string& O : Column("SELECT OrderNo FROM orders WHERE CustNo = " +
                                       Row[0].toString().toStdString() + " ORDER BY OrderNo"))
      Expected.push_back(O);
  }
  EXPECT_EQ(Pages.AllTexts(), Expected);
}

TEST_F(DataTest, DetailLinksFindTheirMasterLinkByName) {
  Band(1, btDetail, 0);
  Band(2, btDetail, 50);
  Band(3, btDetail, 100);
  struct Spec {
    const char* Name;
    const char* Master;
    Integer Top;
  };
  // The top decides in which band a link lies: 20, 70 and 120 fall into the bands that start at 0,
  // 50 and 100, while 105 counts as lying in none. Masters are found by name in any case, so OUTER
  // means the first link.
  const Spec Specs[] = {{"Outer", "Master", 20},
                        {"Inner", "OUTER", 70},
                        {"Lost", "Outer", 105},
                        {"Orphan", "nobody", 120}};
  std::vector<TxVartoDetail*> Details;
  for (const Spec& S : Specs) {
    auto* D = Place<TxVartoDetail>(600, S.Top, 30, 30);
    D->VartoName = S.Name;
    D->VartoMasterName = S.Master;
    D->VartoDetailBand = 3;
    Details.push_back(D);
  }
  OnPreview = [&] {
    TQRDetailLink* Links[4] = {};
    for (int I = 0; I < 4; ++I) {
      Links[I] = As<TQRDetailLink>(ReportQR->FindComponent(Specs[I].Name));
      ASSERT_NE(Links[I], nullptr) << Specs[I].Name;
    }
    EXPECT_EQ(Details[0]->VartoMaster, nullptr);
    EXPECT_EQ(Links[0]->Master(), ReportQR->Report);
    EXPECT_EQ(Details[1]->VartoMaster, Links[0]);
    EXPECT_EQ(Links[1]->Master(), Links[0]);
    // Lying in no band, it gets neither bands nor master.
    EXPECT_EQ(Details[2]->VartoMaster, Links[0]);
    EXPECT_EQ(Links[2]->Master(), nullptr);
    EXPECT_EQ(Links[2]->DetailBand(), nullptr);
    // An unknown master leaves Master null, but the link still gets its detail band, and that band
    // becomes a sub-detail.
    EXPECT_EQ(Links[3]->Master(), nullptr);
    EXPECT_EQ(Links[3]->DetailBand(), ReportQR->FindComponent("Band3"));
    EXPECT_EQ(As<TQRBand>(ReportQR->FindComponent("Band3"))->BandType(), rbSubDetail);
  };
  Def->RunReport();
}

// ---------------------------------------------------------------------------
// The main table's index range

struct RangeCase {
  const char* Index;
  const char* Start;
  const char* End;
  // Takes the place of an A_PARAM marker in Start; empty where the bound has none.
  const char* HostStart;
  const char* Where;  // the rows expected, by CustNo
};

class IndexRange : public DataTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(IndexRange, BoundsTheMainTable) {
  const RangeCase& C = GetParam();
  Table("Cust", "customers", C.Index);
  Source("S", "Cust");
  Def->MainSourceName = "S";
  Def->PageObject->VartoIndexfieldnames = C.Index;
  Def->PageObject->VartoRangeStart = C.Start;
  Def->PageObject->VartoRangeEnd = C.End;
  Def->RangeStart = C.HostStart;
  Band(1, btDetail, 0);
  Field("CustNo", "S", 20, 20);
  Def->RunReport();
  std::vector<std::string> Got = Pages.AllTexts();
  // The report prints in the order of the index and the SELECT below names no order, so both lists
  // are sorted before they are compared.
  std::sort(Got.begin(), Got.end());
  std::vector<std::string> Expected =
      Column(std::string("SELECT CustNo FROM customers WHERE ") + C.Where);
  std::sort(Expected.begin(), Expected.end());
  // Guards against a case that passes because both lists are empty.
  ASSERT_FALSE(Expected.empty());
  EXPECT_EQ(Got, Expected);
}

// Both bounds belong to the range. As text, "C" as the end admits a company called just C but none
// with more letters after it. A leading blank before a number is ignored, and x is no number and
// counts as 0, which leaves 1002 as the effective limit.
INSTANTIATE_TEST_SUITE_P(
    Kinds, IndexRange,
    testing::Values(RangeCase{"Company", "A", "Bz", "", "Company >= 'A' AND Company <= 'Bz'"},
                    RangeCase{"Company", "A_PARAM", "C", "B", "Company >= 'B' AND Company <= 'C'"},
                    RangeCase{"CustNo", " 1003", "1005", "", "CustNo BETWEEN 1003 AND 1005"},
                    RangeCase{"CustNo", "x", "1002", "", "CustNo <= 1002"},
                    RangeCase{"Credit", "0", "5000.5", "", "Credit <= 5000.5"}));

// A small table with one field of each kind a range converts.
void MakeKindsTable(const std::string& DbFile) {
  // Both statements may run again on the same file: the table is kept if it exists, and rows whose
  // key K is already there are ignored.
  demo::Direct(DbFile,
               "CREATE TABLE IF NOT EXISTS kinds (K INTEGER PRIMARY KEY, Flag BOOLEAN, Day DATE, "
               "Stamp DATETIME, Clock TIME, Count WORD, Weight FLOAT, Raw BYTES)");
  demo::Direct(DbFile,
               "INSERT OR IGNORE INTO kinds VALUES "
               "(1, 0, '2020-01-10', '2020-01-10 08:00:00', '08:00:00', 10, 4.5, x'01'), "
               "(2, 1, '2020-02-10', '2020-02-10 09:30:00', '09:30:00', 20, 4.6, x'02'), "
               "(3, 1, '2020-03-10', '2020-03-10 23:15:00', '23:15:00', 30, 4.7, x'03'), "
               "(4, 0, '2020-04-10', '2020-04-10 12:00:00', '12:00:00', 40, 5.0, x'04')");
}

// The text is made by the library's own formatting, so it follows the date format in force instead
// of assuming one.
std::string DateText(Word Y, Word M, Word D) {
  return DateToStr(EncodeDate(Y, M, D));
}
std::string StampText(Word Y, Word M, Word D, Word H, Word Mi) {
  return DateTimeToStr(EncodeDate(Y, M, D) + EncodeTime(H, Mi, 0, 0));
}

struct KindRangeCase {
  const char* Field;
  std::string Start, End;
  // In the order printed, which is that of the index and not of K: by Clock, row 4 at 12:00 comes
  // before row 3 at 23:15.
  std::vector<std::string> Keys;  // the rows expected
};

class KindRange : public DataTest, public testing::WithParamInterface<KindRangeCase> {};

TEST_P(KindRange, ConvertsTheBoundsByTheFieldsKind) {
  const KindRangeCase& C = GetParam();
  MakeKindsTable(WinDir() + "/demo.db");
  Table("Kinds", "kinds", C.Field);
  Source("S", "Kinds");
  Def->MainSourceName = "S";
  Def->PageObject->VartoIndexfieldnames = C.Field;
  Def->PageObject->VartoRangeStart = C.Start;
  Def->PageObject->VartoRangeEnd = C.End;
  Band(1, btDetail, 0);
  Field("K", "S", 20, 20);
  Def->RunReport();  // an end text asked for would find no answer and fail
  EXPECT_EQ(Pages.AllTexts(), C.Keys) << C.Field;
}

// A stamp is bounded to the minute and not just the day: row 3 is of 10 March, the day of the
// upper bound, but its 23:15 lies past 23:00. The weights 4.6 and 4.7 are themselves inside their
// range, so the converted bounds must equal the stored values.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindRange,
    testing::Values(
        KindRangeCase{"Flag", "1", "1", {"2", "3"}},
        KindRangeCase{"Flag", "256", "256", {"1", "4"}},  // the low byte: false
        KindRangeCase{"Day", DateText(2020, 2, 1), DateText(2020, 3, 10), {"2", "3"}},
        KindRangeCase{"Stamp", StampText(2020, 2, 10, 9, 30), StampText(2020, 3, 10, 23, 0), {"2"}},
        KindRangeCase{"Count", "15", "30", {"2", "3"}},
        KindRangeCase{"Weight", " 4.6", "4.7", {"2", "3"}},
        KindRangeCase{"Weight", "4,6", "4.7", {"1", "2", "3"}},  // not a number: 0
        // No conversion for a time: no bound, and the end's marker is not asked.
        KindRangeCase{"Clock", "09:30:00", "A_PARAM", {"1", "2", "4", "3"}}));

TEST_F(DataTest, FloatRangeBoundsIgnoreTheCLibrarysLocale) {
  // German writes the decimal point as a comma. A conversion that followed the C locale would stop
  // at the dot and read both bounds as 4, and no row would be printed.
  ScopedLocale German(kGermanLocale);
  if (!German.Ok()) GTEST_SKIP() << kGermanLocale << " is not installed";
  MakeKindsTable(WinDir() + "/demo.db");
  Table("Kinds", "kinds", "Weight");
  Source("S", "Kinds");
  Def->MainSourceName = "S";
  Def->PageObject->VartoIndexfieldnames = "Weight";
  Def->PageObject->VartoRangeStart = "4.6";
  Def->PageObject->VartoRangeEnd = "4.7";
  Band(1, btDetail, 0);
  Field("K", "S", 20, 20);
  Def->RunReport();
  EXPECT_EQ(Pages.AllTexts(), (std::vector<std::string>{"2", "3"}));
}

TEST_F(DataTest, IndexRangeErrorsEndTheRun) {
  struct Case {
    const char* Index;
    const char* Start;
    std::string Message;
  };
  // The index text is looked up as one field name, so a list of two fields is not found. A text
  // that cannot become a date and a field of raw bytes each end the run with the message of the
  // failed conversion or access.
  const Case Cases[] = {
      {"Company;City", "A", "Field 'Company;City' not found"},
      {"Since", "no date", "'no date' is not a valid date and time"},
      {"Raw", "1", "Cannot access field 'Raw' as type Float"},
  };
  for (const Case& C : Cases) {
    // Each case needs a fresh definition: the table and source of the previous round would still
    // be in the old one and their names would collide. Preview has to be set again on the new
    // object.
    Def->Free();
    Def = new TVartoReportForm(&Owner);
    Def->Preview = true;
    MakeKindsTable(WinDir() + "/demo.db");
    // Raw exists in the kinds table alone; the other two cases use the customers.
    Table("Cust", std::string(C.Index) == "Raw" ? "kinds" : "customers", C.Index);
    Source("S", "Cust");
    Def->MainSourceName = "S";
    Def->PageObject->VartoIndexfieldnames = C.Index;
    Def->PageObject->VartoRangeStart = C.Start;
    EXPECT_EQ(Failure(), C.Message) << C.Index;
    EXPECT_EQ(ReportQR, nullptr);
  }
}

}  // namespace
