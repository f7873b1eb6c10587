/*
 * Runs tables, queries, ranges, master-detail links and database components against a SQLite demo
 * database, and compares many results with SQL sent straight through Qt. A global environment
 * builds that database once, adds a table with the declared column kinds and some aliases that
 * cannot connect, and sets a flag that the fixture checks before each of its tests. Components
 * made by the fixture's helpers belong to one owner. TearDown deletes it and then expects no
 * database in the session and no Qt connection, so a connection left open by a test fails that
 * same test. Text read directly comes as UTF-8 and is converted before it is compared with field
 * values, which are Windows-1252.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/classes/IniFiles.h"
#include "platform/db/DBCtrls.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/system/System.h"
#include "tests/support/DemoDatabase.h"

namespace fs = std::filesystem;

namespace {

// Filled by DemoEnv::SetUp before the first test. Code that runs during static initialisation
// would still find it empty.
std::string gWinDir;

// Runs a statement on the demo database outside the layer, for expected values.
std::vector<std::vector<QVariant>> direct(const std::string& sql) {
  return demo::Direct(gWinDir + "/demo.db", sql);
}

// One column of every declared kind, two rows: values and nulls.
const char* kKindsTable = R"(CREATE TABLE kinds (
  S VARCHAR(20), C CHAR(4), T8 TEXT(8), SI SMALLINT, I INTEGER, I2 INT, W WORD,
  B BOOLEAN, B2 BOOL, B3 LOGICAL, F FLOAT, R REAL, D DOUBLE, N NUMERIC, DE DECIMAL(10,2),
  CU CURRENCY, MO MONEY, DA DATE, TI TIME, DT DATETIME, TS TIMESTAMP, BY BYTES(4),
  VB VARBYTES(8), ME MEMO, TX TEXT, G GRAPHIC, IM IMAGE, BL BLOB, X SOMETHING))";

// A failed set-up would only skip the tests; each test checks it instead, and fails.
bool gDemoReady = false;

// An ASSERT that fails returns from SetUp at once, so gDemoReady, set on its last line, becomes
// true only when every step before it has worked.
class DemoEnv : public testing::Environment {
 public:
  void SetUp() override {
    gWinDir = demo::MakeWindowsDirectory("varto-db-test");
    ASSERT_FALSE(gWinDir.empty());
    // Appended, so that the aliases already in the file stay. The three new ones each fail in
    // their own way: a database file that is not there, an unknown driver, and a server address
    // where no connection is expected.
    std::ofstream(gWinDir + "/aliases.ini", std::ios::app)
        << "[MISSINGFILE]\nDriver=SQLITE\nPath=nothing-here.db\n"
        << "[ODD]\nDriver=ORACLE\n"
        << "[REMOTE]\nDriver=POSTGRESQL\nHost=127.0.0.1\nPort=1\nDatabase=shop\nUser=report\n";
    {
      // The block ends the lives of the query and the connection object before removeDatabase; Qt
      // warns about a connection still in use if either is left.
      QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "setup");
      c.setDatabaseName(QString::fromStdString(gWinDir + "/demo.db"));
      ASSERT_TRUE(c.open());
      QSqlQuery q(c);
      ASSERT_TRUE(q.exec(kKindsTable));
      // Some values are chosen for their range: 70000 does not fit in 16 bits, and 65000 fits only
      // without a sign. The two date-times differ in their separator, a space and a T, and both
      // forms must be read.
      ASSERT_TRUE(q.exec(
          "INSERT INTO kinds VALUES ('Zoë', 'ab', 'text8', -12, 70000, 5, 65000, 1, 0, 1, 2.5, "
          "-0.25, 1e10, 3, 12.75, 1234.5, 9.99, '2024-02-29', '13:45:30', '2024-02-29 13:45:30', "
          "'1999-12-31T23:59:59', x'00010203', x'ff', 'line 1\r\nline 2', 'long text', x'424d00', "
          "x'424d01', x'0102', 'what')"));
      // Columns that are not named get NULL as well, so this row is null throughout.
      ASSERT_TRUE(q.exec("INSERT INTO kinds (S) VALUES (NULL)"));
    }
    QSqlDatabase::removeDatabase("setup");
    gDemoReady = true;
  }
  void TearDown() override { fs::remove_all(gWinDir); }
};
// Registered during static initialisation, before the tests are run. GoogleTest owns the object
// and deletes it.
testing::Environment* const env = testing::AddGlobalTestEnvironment(new DemoEnv);

// Turns an expected failure into a value to compare. Where nothing is thrown the result is "(no
// error)", which also shows up readably in a failed comparison. Exceptions not derived from
// Exception pass through.
std::string message(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(no error)";
}

// GoogleTest makes a new fixture, and with it a new owner, for each test. When the ASSERT in SetUp
// fails the test body is skipped, but TearDown still runs and deletes the owner.
class DbTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gDemoReady) << "the demo database could not be built"; }
  void TearDown() override {
    delete owner;
    // Nothing may stay connected once every component is gone.
    EXPECT_EQ(Session()->DatabaseCount(), 0);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
  }
  // Returns a closed table, so that a test can still change its names or link it before opening.
  // An empty index means the order of the primary key.
  TTable* table(const std::string& name, const std::string& index = "") {
    auto* t = new TTable(owner);
    t->SetDatabaseName("DEMO");
    t->SetTableName(name);
    t->SetIndexFieldNames(index);
    return t;
  }
  // The alias is in lower case here and in upper case in table(); both must find the same one.
  TQuery* query(const std::string& sql) {
    auto* q = new TQuery(owner);
    q->SetDatabaseName("demo");
    q->SQL()->SetText(sql);
    return q;
  }
  // Starts from the first record wherever the data set stands, and leaves it at the end.
  std::vector<std::string> walk(TDataSet* d, const std::string& field) {
    std::vector<std::string> out;
    for (d->First(); !d->Eof(); d->Next()) out.push_back(d->FieldByName(field)->AsString());
    return out;
  }
  TComponent* owner = new TComponent(nullptr);
};

// ---------------------------------------------------------------------------

TEST_F(DbTest, SessionListsAliasesAndTables) {
  TStringList list;
  Session()->GetAliasNames(&list);
  EXPECT_GE(list.IndexOf("DEMO"), 0);
  EXPECT_TRUE(Session()->IsAlias("demo"));
  EXPECT_FALSE(Session()->IsAlias("nothing"));

  // The pattern "*.*" also matches names without a dot. The list still holds the aliases here, and
  // the exact text expected next shows that each call replaces what was in it.
  Session()->GetTableNames("DEMO", "*.*", false, false, &list);
  EXPECT_EQ(list.Text(), "customers\r\nitems\r\nkinds\r\norders\r\nproducts\r\n");
  // "O*" finds "orders", so case does not count in the pattern.
  Session()->GetTableNames("Demo", "O*", true, false, &list);
  EXPECT_EQ(list.Text(), "orders\r\n");
  Session()->GetTableNames("DEMO", "?tems", false, false, &list);
  EXPECT_EQ(list.Text(), "items\r\n");
}

TEST_F(DbTest, IndexFieldNamesGiveTheOrderOfTheRows) {
  // The middle case compares City although Country leads the index. CustNo in its ORDER BY only
  // settles ties, where City is the same anyway.
  struct Case {
    const char* index;
    const char* field;
    const char* orderBy;
  } cases[] = {
      {"Company", "Company", "Company"},
      {"Country;City", "City", "Country, City, CustNo"},
      {"", "CustNo", "CustNo"},  // the primary key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TTable* t = table("customers", c.index);
    t->Open();
    std::vector<std::string> expected;
    for (auto& r :
         direct(std::string("SELECT ") + c.field + " FROM customers ORDER BY " + c.orderBy))
      expected.push_back(Utf8ToAnsi(r[0].toString().toStdString()));
    // Rows that tie on the index may come in any order; the compared column
    // is the index's own or fixed within a tie.
    EXPECT_EQ(walk(t, c.field), expected);
    EXPECT_EQ(t->RecordCount(), 60);
    // Freed here rather than with the owner, so that each case starts without the table of the
    // case before.
    t->Free();
  }
}

TEST_F(DbTest, WalkingForwardAndBackToFirst) {
  TTable* t = table("items", "ItemNo");
  t->Open();
  EXPECT_TRUE(t->Bof());
  EXPECT_EQ(t->FieldByName("ItemNo")->AsInteger(), 1);
  t->Next();
  t->Next();
  EXPECT_EQ(t->FieldByName("ItemNo")->AsInteger(), 3);
  t->First();
  EXPECT_TRUE(t->Bof());
  EXPECT_EQ(t->FieldByName("ItemNo")->AsInteger(), 1);
  int n = 0;
  // The loop begins on the first record, already current after First, so n counts it too and must
  // reach the full 623.
  while (!t->Eof()) {
    ++n;
    t->Next();
  }
  EXPECT_EQ(n, 623);
  EXPECT_EQ(t->RecordCount(), 623);

  // The semicolon at the end is part of the test: a statement may carry one.
  TQuery* q = query("SELECT * FROM items WHERE Qty > 15;");
  q->Open();
  EXPECT_EQ(q->RecordCount(), direct("SELECT COUNT(*) FROM items WHERE Qty > 15")[0][0].toInt());
  q->Close();
  // The text is changed while the query is closed, and the next Open must use the new one. The
  // column "one" is then found as "ONE".
  q->SQL()->SetText("SELECT 1 AS one");
  q->Open();
  EXPECT_EQ(q->FieldByName("ONE")->AsInteger(), 1);
  q->Next();
  // Next on the only row reaches the end. Eof tells of the position and IsEmpty of the rows, so
  // they differ here.
  EXPECT_TRUE(q->Eof());
  EXPECT_FALSE(q->IsEmpty());
}

TEST_F(DbTest, DetailFollowsItsMasterRecordByRecord) {
  TTable* customers = table("customers", "CustNo");
  auto* source = new TDataSource(owner);
  source->SetDataSet(customers);
  // The master field is matched with CustNo, the leading index column; OrderNo then orders the
  // rows within one customer, which the comparison with lastOrder below relies on.
  TTable* orders = table("orders", "CustNo;OrderNo");
  orders->SetMasterFields("CustNo");
  // Opened first and linked afterwards, as a report run does.
  customers->Open();
  orders->Open();
  orders->SetMasterSource(source);

  // The LEFT JOIN keeps customers without orders, with a count of 0, since COUNT skips the nulls.
  // For them the detail table has to be empty.
  auto counts = direct(
      "SELECT c.CustNo, COUNT(o.OrderNo) FROM customers c LEFT JOIN orders o "
      "ON o.CustNo = c.CustNo GROUP BY c.CustNo ORDER BY c.CustNo");
  size_t i = 0;
  int total = 0;
  // Only the master is moved by this loop. That the orders then belong to the new customer is the
  // work of the link alone.
  for (customers->First(); !customers->Eof(); customers->Next(), ++i) {
    ASSERT_LT(i, counts.size());
    Longint cust = customers->FieldByName("CustNo")->AsInteger();
    EXPECT_EQ(cust, counts[i][0].toInt());
    int n = 0;
    Longint lastOrder = 0;
    for (orders->First(); !orders->Eof(); orders->Next(), ++n) {
      EXPECT_EQ(orders->FieldByName("CustNo")->AsInteger(), cust);
      // Starting from 0 for each customer, a strictly greater number each time shows both the
      // order and that no row comes twice.
      EXPECT_GT(orders->FieldByName("OrderNo")->AsInteger(), lastOrder);
      lastOrder = orders->FieldByName("OrderNo")->AsInteger();
    }
    EXPECT_EQ(n, counts[i][1].toInt()) << cust;
    EXPECT_EQ(orders->RecordCount(), n);
    total += n;
  }
  EXPECT_EQ(i, counts.size());
  EXPECT_EQ(total, 250);

  // A second level: the items of the first order of a customer.
  auto* orderSource = new TDataSource(owner);
  orderSource->SetDataSet(orders);
  TTable* items = table("items", "OrderNo");
  items->SetMasterFields("OrderNo");
  items->SetMasterSource(orderSource);
  items->Open();
  // One move at the top must pass through two links: the customer selects its orders, and the
  // first of these selects the items.
  customers->First();
  Longint order = orders->FieldByName("OrderNo")->AsInteger();
  for (items->First(); !items->Eof(); items->Next())
    EXPECT_EQ(items->FieldByName("OrderNo")->AsInteger(), order);

  // The source shows customers itself, so the table would become its own master.
  EXPECT_EQ(message([&] { customers->SetMasterSource(source); }),
            "Circular datalinks are not allowed");
}

// A bound left as nullptr is not set at all, which leaves the range open on that side. The SQL
// condition in where states the same range, both ends included.
struct RangeCase {
  const char* table;
  const char* field;
  std::function<void(TField*)> start, end;
  const char* where;
};

class RangeTest : public DbTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, GivesExactlyTheRowsBetweenItsBounds) {
  const RangeCase& c = GetParam();
  TTable* t = table(c.table, c.field);
  t->Open();
  TField* f = t->FieldByName(c.field);
  // The same field object serves both bounds: after SetRangeStart a value assigned to it goes into
  // the lower bound, after SetRangeEnd into the upper. Nothing is filtered until ApplyRange.
  t->SetRangeStart();
  if (c.start) c.start(f);
  t->SetRangeEnd();
  if (c.end) c.end(f);
  t->ApplyRange();
  std::vector<std::string> expected;
  // Rows with equal values are ordered by rowid, which fixes their order in the expected list. The
  // condition goes into the SQL as written.
  for (auto& r : direct(std::string("SELECT ") + c.field + " FROM " + c.table + " WHERE " +
                        c.where + " ORDER BY " + c.field + ", rowid"))
    expected.push_back(Utf8ToAnsi(r[0].toString().toStdString()));
  // With no rows expected, a range that wrongly gave nothing would pass.
  ASSERT_FALSE(expected.empty());
  std::vector<std::string> got;
  for (t->First(); !t->Eof(); t->Next()) {
    // Dates compared in the stored form.
    const char* iso = f->DataType() == ftDate       ? "yyyy-mm-dd"
                      : f->DataType() == ftDateTime ? "yyyy-mm-dd hh:nn:ss"
                                                    : nullptr;
    // Direct reading gives dates as the text in the file, while AsString would follow the date
    // format in force. In this mask nn stands for minutes.
    got.push_back(iso ? FormatDateTime(iso, f->AsDateTime()) : f->AsString());
  }
  EXPECT_EQ(got, expected);
  EXPECT_EQ(t->RecordCount(), Longint(expected.size()));
  // Brings back the rows outside the range while the table stays open.
  t->CancelRange();
  EXPECT_EQ(t->RecordCount(),
            Longint(direct(std::string("SELECT COUNT(*) FROM ") + c.table)[0][0].toInt()));
}

// The cases also cover a number given as the string "1050", a range without an end and one without
// a start. In the last, 0.5 is half a day, so the bound is noon on 30 June 2020, and rows with a
// null ShipDate do not meet its SQL condition.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RangeTest,
    testing::Values(RangeCase{"customers", "Company", [](TField* f) { f->SetAsString("B"); },
                              [](TField* f) { f->SetAsString("Island Finders"); },
                              "Company >= 'B' AND Company <= 'Island Finders'"},
                    RangeCase{"customers", "CustNo", [](TField* f) { f->SetAsInteger(1010); },
                              [](TField* f) { f->SetAsInteger(1020); },
                              "CustNo BETWEEN 1010 AND 1020"},
                    RangeCase{"orders", "SaleDate",
                              [](TField* f) { f->SetAsDateTime(EncodeDate(2021, 1, 1)); },
                              [](TField* f) { f->SetAsDateTime(EncodeDate(2021, 3, 31)); },
                              "SaleDate BETWEEN '2021-01-01' AND '2021-03-31'"},
                    RangeCase{"orders", "CustNo", [](TField* f) { f->SetAsString("1050"); },
                              nullptr, "CustNo >= 1050"},
                    RangeCase{"orders", "ShipDate", nullptr,
                              [](TField* f) { f->SetAsDateTime(EncodeDate(2020, 6, 30) + 0.5); },
                              "ShipDate <= '2020-06-30 12:00:00'"}));

TEST_F(DbTest, FieldDefsOfClosedTableAndQuery) {
  TTable* t = table("orders");
  // Update reads the columns of a closed table and must leave it closed.
  t->FieldDefs()->Update();
  EXPECT_FALSE(t->Active());
  std::vector<std::pair<std::string, TFieldType>> expected = {
      {"OrderNo", ftInteger},   {"CustNo", ftInteger}, {"SaleDate", ftDate},
      {"ShipDate", ftDateTime}, {"Total", ftCurrency}, {"Paid", ftBoolean}};
  ASSERT_EQ(t->FieldDefs()->Count(), int(expected.size()));
  for (int i = 0; i < t->FieldDefs()->Count(); ++i) {
    EXPECT_EQ(t->FieldDefs()->Items(i)->Name(), expected[size_t(i)].first);
    EXPECT_EQ(t->FieldDefs()->Items(i)->DataType(), expected[size_t(i)].second);
  }
  EXPECT_TRUE(t->FieldDefs()->Find("custno")->Required());

  // Plain columns keep their declared kind through the joins. Lines and Weight are expressions,
  // for which SQLite has no declared type, so their kinds have to be found in another way.
  TQuery* q = query(
      "SELECT o.OrderNo, c.Company, o.SaleDate, p.Picture, COUNT(*) AS Lines, SUM(i.Qty) * 1.5 "
      "AS Weight FROM orders o JOIN customers c ON c.CustNo = o.CustNo JOIN items i ON "
      "i.OrderNo = o.OrderNo JOIN products p ON p.ProdNo = i.ProdNo GROUP BY o.OrderNo");
  q->FieldDefs()->Update();
  EXPECT_FALSE(q->Active());
  std::vector<std::pair<std::string, TFieldType>> qexpected = {
      {"OrderNo", ftInteger}, {"Company", ftString}, {"SaleDate", ftDate},
      {"Picture", ftGraphic}, {"Lines", ftInteger},  {"Weight", ftFloat}};
  ASSERT_EQ(q->FieldDefs()->Count(), int(qexpected.size()));
  for (int i = 0; i < q->FieldDefs()->Count(); ++i) {
    EXPECT_EQ(q->FieldDefs()->Items(i)->Name(), qexpected[size_t(i)].first);
    EXPECT_EQ(q->FieldDefs()->Items(i)->DataType(), qexpected[size_t(i)].second);
  }
  EXPECT_EQ(q->FieldDefs()->Items(1)->Size(), 40);
}

TEST_F(DbTest, ListingTheFieldsOfAClosedQueryNeverChangesTheDatabase) {
  // Counts through the layer itself and frees its query, so no cursor stays open on the table
  // while the statements below are tried.
  auto rows = [&](const char* table) {
    TQuery* q = query(std::string("SELECT COUNT(*) AS N FROM ") + table);
    q->Open();
    int n = q->FieldByName("N")->AsInteger();
    q->Free();
    return n;
  };
  const int items = rows("items"), customers = rows("customers");
  // With RETURNING a DELETE has result columns just like a SELECT, so having columns does not
  // prove that a statement only reads. BEGIN changes no rows but would leave a transaction open.
  for (const char* sql :
       {"DELETE FROM items", "DELETE FROM items RETURNING *",
        "UPDATE customers SET Company = 'gone'", "INSERT INTO customers (CustNo) VALUES (99999)",
        "DROP TABLE items", "CREATE TABLE scratch (a INTEGER)", "BEGIN"}) {
    SCOPED_TRACE(sql);
    TQuery* q = query(sql);
    EXPECT_EQ(message([&] { q->FieldDefs()->Update(); }), "Error creating cursor handle");
    EXPECT_EQ(q->FieldDefs()->Count(), 0);
    q->Free();
  }
  EXPECT_EQ(rows("items"), items);
  EXPECT_EQ(rows("customers"), customers);
  // A second check on CREATE TABLE: had it been run, scratch would exist and this query would list
  // its column without an error.
  TQuery* scratch = query("SELECT * FROM scratch");
  EXPECT_NE(message([&] { scratch->FieldDefs()->Update(); }).find("no such table"),
            std::string::npos);
}

TEST(DataClasses, AreCreatedByClassNameOnceRegistered) {
  RegisterDataClasses();
  for (const char* name : {"TDatabase", "TTable", "TQuery", "TDataSource"}) {
    const TClassInfo* info = GetClass(name);
    ASSERT_NE(info, nullptr) << name;
    // Made without an owner, so the test has to free it.
    TComponent* c = info->Create(nullptr);
    EXPECT_EQ(c->ClassName(), std::string(name));
    c->Free();
  }
}

TEST_F(DbTest, IndexDefsOfClosedTable) {
  TTable* t = table("customers");
  t->IndexDefs()->Update();
  // The primary key comes first and counts as an index, with both flags set. The others follow,
  // and several columns are joined by semicolons, the form SetIndexFieldNames takes.
  ASSERT_EQ(t->IndexDefs()->Count(), 3);
  EXPECT_EQ(t->IndexDefs()->Items(0)->Fields(), "CustNo");
  EXPECT_EQ(t->IndexDefs()->Items(0)->Options(), ixPrimary | ixUnique);
  EXPECT_EQ(t->IndexDefs()->Items(1)->Name(), "customers_company");
  EXPECT_EQ(t->IndexDefs()->Items(1)->Fields(), "Company");
  EXPECT_EQ(t->IndexDefs()->Items(2)->Fields(), "Country;City");
  TTable* p = table("products");
  p->IndexDefs()->Update();
  ASSERT_EQ(p->IndexDefs()->Count(), 2);
  EXPECT_EQ(p->IndexDefs()->Items(1)->Options(), ixUnique);
}

TEST_F(DbTest, EveryDeclaredTypeGivesItsFieldKind) {
  // Size is the declared length for strings and bytes and 0 for the rest, even for DECIMAL(10,2).
  // A length also decides the kind: TEXT(8) is a string and plain TEXT a memo. An unknown type
  // name gives a plain TField.
  struct Kind {
    const char* name;
    TFieldType type;
    const TClassInfo& cls;
    Word size;
  } kinds[] = {
      {"S", ftString, TStringField::StaticClass(), 20},
      {"C", ftString, TStringField::StaticClass(), 4},
      {"T8", ftString, TStringField::StaticClass(), 8},
      {"SI", ftSmallint, TSmallintField::StaticClass(), 0},
      {"I", ftInteger, TIntegerField::StaticClass(), 0},
      {"I2", ftInteger, TIntegerField::StaticClass(), 0},
      {"W", ftWord, TWordField::StaticClass(), 0},
      {"B", ftBoolean, TBooleanField::StaticClass(), 0},
      {"B2", ftBoolean, TBooleanField::StaticClass(), 0},
      {"B3", ftBoolean, TBooleanField::StaticClass(), 0},
      {"F", ftFloat, TFloatField::StaticClass(), 0},
      {"R", ftFloat, TFloatField::StaticClass(), 0},
      {"D", ftFloat, TFloatField::StaticClass(), 0},
      {"N", ftFloat, TFloatField::StaticClass(), 0},
      {"DE", ftFloat, TFloatField::StaticClass(), 0},
      {"CU", ftCurrency, TCurrencyField::StaticClass(), 0},
      {"MO", ftCurrency, TCurrencyField::StaticClass(), 0},
      {"DA", ftDate, TDateField::StaticClass(), 0},
      {"TI", ftTime, TTimeField::StaticClass(), 0},
      {"DT", ftDateTime, TDateTimeField::StaticClass(), 0},
      {"TS", ftDateTime, TDateTimeField::StaticClass(), 0},
      {"BY", ftBytes, TBytesField::StaticClass(), 4},
      {"VB", ftVarBytes, TVarBytesField::StaticClass(), 8},
      {"ME", ftMemo, TMemoField::StaticClass(), 0},
      {"TX", ftMemo, TMemoField::StaticClass(), 0},
      {"G", ftGraphic, TGraphicField::StaticClass(), 0},
      {"IM", ftGraphic, TGraphicField::StaticClass(), 0},
      {"BL", ftBlob, TBlobField::StaticClass(), 0},
      {"X", ftUnknown, TField::StaticClass(), 0},
  };
  TTable* t = table("kinds");
  t->Open();
  // Ties the list to the table: a column added to kinds without an entry here fails.
  ASSERT_EQ(t->FieldCount(), int(std::size(kinds)));
  for (const Kind& k : kinds) {
    TField* f = t->FieldByName(k.name);
    EXPECT_EQ(f->DataType(), k.type) << k.name;
    // Compares addresses, so the field must be of exactly this class and not of one derived from
    // it.
    EXPECT_EQ(&f->ClassType(), &k.cls) << k.name;
    EXPECT_EQ(f->Size(), k.size) << k.name;
  }
  // Fixes the number behind the name, which would shift if a kind were inserted before it.
  EXPECT_EQ(t->FieldByName("G")->DataType(), 16);
}

TEST_F(DbTest, FieldsConvertAsTheirAccessorsPromise) {
  TTable* t = table("kinds");
  t->Open();
  // Looks the field up in t at each call, so after Next the same names give the values of the
  // second row.
  auto F = [&](const char* n) { return t->FieldByName(n); };
  EXPECT_EQ(F("S")->AsString(), "Zo\xEB");  // Windows-1252
  EXPECT_EQ(F("T8")->DisplayText(), "text8");
  EXPECT_EQ(F("SI")->AsInteger(), -12);
  EXPECT_EQ(F("SI")->AsString(), "-12");
  EXPECT_EQ(F("I")->AsFloat(), 70000.0);
  EXPECT_EQ(F("W")->AsInteger(), 65000);
  EXPECT_TRUE(F("B")->AsBoolean());
  EXPECT_FALSE(F("B2")->AsBoolean());
  EXPECT_EQ(F("B")->AsString(), "True");
  EXPECT_EQ(F("B2")->DisplayText(), "False");
  EXPECT_EQ(F("F")->AsFloat(), 2.5);
  EXPECT_EQ(F("F")->AsString(), "2.5");
  EXPECT_EQ(F("F")->AsInteger(), 2);  // to the nearest, halves to even
  EXPECT_EQ(F("R")->AsString(), "-0.25");
  EXPECT_EQ(F("D")->AsString(), "10000000000");
  EXPECT_EQ(F("DE")->AsFloat(), 12.75);
  EXPECT_EQ(F("CU")->AsFloat(), 1234.5);
  EXPECT_EQ(F("CU")->AsString(), "1234.5");
  // The expected text is built with the format settings in force, so the check does not depend on
  // the currency format of the machine.
  EXPECT_EQ(F("CU")->DisplayText(), FloatToStrF(1234.5, ffCurrency, 15, CurrencyDecimals));
  EXPECT_EQ(F("DA")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_EQ(F("DA")->AsString(), DateToStr(EncodeDate(2024, 2, 29)));
  // A time is a fraction of a day, here 49530 of 86400 seconds, and is compared with a tolerance.
  // Whole dates are exact numbers and need none.
  EXPECT_DOUBLE_EQ(F("TI")->AsDateTime(), EncodeTime(13, 45, 30, 0));
  EXPECT_EQ(F("TI")->AsString(), TimeToStr(EncodeTime(13, 45, 30, 0)));
  EXPECT_DOUBLE_EQ(F("DT")->AsFloat(), EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 0));
  EXPECT_DOUBLE_EQ(F("TS")->AsDateTime(), EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 0));
  // Both values of a bytes field come back raw. The length is given because the first byte is zero
  // and would end the literal.
  EXPECT_EQ(F("BY")->AsString(), std::string("\0\1\2\3", 4));
  EXPECT_EQ(F("VB")->AsString(), "\xFF");
  EXPECT_EQ(F("ME")->AsString(), "line 1\r\nline 2");
  EXPECT_EQ(F("ME")->DisplayText(), "(Memo)");
  EXPECT_EQ(F("G")->AsString(), std::string("BM\0", 3));
  EXPECT_EQ(F("G")->DisplayText(), "(Graphic)");
  EXPECT_EQ(F("BL")->DisplayText(), "(Blob)");
  TMemoryStream m;
  static_cast<TBlobField*>(F("IM"))->SaveToStream(&m);
  EXPECT_EQ(m.Bytes(), std::string("BM\1", 3));
  EXPECT_EQ(F("X")->AsString(), "what");

  // A string converts when its text does.
  EXPECT_EQ(message([&] { F("S")->AsInteger(); }), "'Zo\xEB' is not a valid integer value");
  // Unlike AsInteger on the same text, AsBoolean does not raise an error for it but gives False.
  EXPECT_FALSE(F("S")->AsBoolean());

  // The second row: every value null.
  t->Next();
  for (int i = 0; i < t->FieldCount(); ++i) EXPECT_TRUE(t->Fields(i)->IsNull());
  // A null reads as 0, an empty string or False without an error, so only IsNull tells it from a
  // real zero.
  EXPECT_EQ(F("I")->AsInteger(), 0);
  EXPECT_EQ(F("DA")->AsString(), "");
  EXPECT_EQ(F("DA")->AsDateTime(), 0);
  EXPECT_FALSE(F("B")->AsBoolean());
}

TEST_F(DbTest, AccessOfTheWrongKindFails) {
  TTable* t = table("kinds");
  t->Open();
  // Each access pairs a field with a kind it refuses outright, whatever its value. The lambdas
  // drop the result, as only the error matters.
  struct Case {
    const char* field;
    std::function<void(TField*)> access;
    const char* type;
  } cases[] = {
      {"BY", [](TField* f) { f->AsFloat(); }, "Float"},
      {"I", [](TField* f) { f->AsBoolean(); }, "Boolean"},
      {"B", [](TField* f) { f->AsInteger(); }, "Integer"},
      {"S", [](TField* f) { f->AsDateTime(); }, "DateTime"},
      {"ME", [](TField* f) { f->AsFloat(); }, "Float"},
      {"DA", [](TField* f) { f->AsInteger(); }, "Integer"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(message([&] { c.access(t->FieldByName(c.field)); }),
              FmtMsg(dbconsts::SFieldAccessError, c.field, c.type));
  // A bytes bound given as a number, as a range on such a field does.
  t->SetRangeStart();
  // Range editing allows writing here, so the error is about the kind of the field and not about
  // the state of the table.
  EXPECT_EQ(message([&] { t->FieldByName("BY")->SetAsFloat(1); }),
            "Cannot access field 'BY' as type Float");
  // Ends the editing of bounds; from here an assignment is refused because of the state.
  t->ApplyRange();
  // Values are written only into range bounds.
  EXPECT_EQ(message([&] { t->FieldByName("S")->SetAsString("x"); }),
            "Dataset not in edit or insert mode");
  EXPECT_EQ(message([&] { t->FieldByName("Nope"); }), "Field 'Nope' not found");
  EXPECT_EQ(message([&] { t->FieldDefs()->Find("Nope"); }), "Field 'Nope' not found");
}

TEST_F(DbTest, FailuresNameWhatIsMissingAndLeaveNoConnection) {
  // An entry with a table name opens a table, one without it a query. Only a part of the message
  // is compared, as the rest may come from the database driver.
  struct Case {
    const char* database;
    const char* table;
    const char* sql;
    const char* contains;
  } cases[] = {
      {"NOPE", "customers", nullptr, "Alias 'NOPE' not found"},
      {"DEMO", "clients", nullptr, "no such table: clients"},
      {"DEMO", nullptr, "SELEC * FROM customers", "syntax error"},
      {"DEMO", nullptr, "SELECT Nope FROM customers", "no such column: Nope"},
      {"DEMO", nullptr, "  ", "No SQL statement available"},
      {"MISSINGFILE", "customers", nullptr, "nothing-here.db"},
      {"ODD", "customers", nullptr, "Unknown driver 'ORACLE' for alias 'ODD'"},
      {"", "customers", nullptr, "Database name missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contains);
    TDBDataSet* d;
    if (c.table) {
      d = table(c.table);
    } else {
      d = query(c.sql);
    }
    // Replaces the demo alias that the helper has set.
    d->SetDatabaseName(c.database);
    EXPECT_NE(message([&] { d->Open(); }).find(c.contains), std::string::npos)
        << message([&] { d->Open(); });
    EXPECT_FALSE(d->Active());
    // Listing the fields must fail for the same reason as opening.
    EXPECT_NE(message([&] { d->FieldDefs()->Update(); }).find(c.contains), std::string::npos);
    // In the DEMO cases the connection itself works and only the table or statement fails, so the
    // connection opened for it has to be closed again.
    EXPECT_EQ(Session()->DatabaseCount(), 0);
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    d->Free();
  }
}

// The table names "shop" and the component is called "Shop". The match ignores case and comes
// before any alias, since there is none of that name.
TEST_F(DbTest, TableUsesTheDatabaseComponentOfItsName) {
  auto* db = new TDatabase(owner);
  db->SetDatabaseName("Shop");
  db->SetAliasName("DEMO");
  db->Params()->Add("USER NAME=someone");
  db->SetKeepConnection(false);
  db->SetTransIsolation(tiDirtyRead);
  db->SetConnected(true);
  ASSERT_TRUE(db->Connected());
  EXPECT_EQ(Session()->FindDatabase("SHOP"), db);

  TTable* t = table("products");
  t->SetDatabaseName("shop");
  t->Open();
  EXPECT_EQ(t->Database(), db);
  // The table is counted while it is open; KeepConnection being off, this count reaching zero
  // closes the connection.
  EXPECT_EQ(db->DataSetCount(), 1);
  EXPECT_EQ(Session()->DatabaseCount(), 1);  // no connection of its own
  // Without KeepConnection the last data set to close takes the connection along.
  t->Close();
  EXPECT_FALSE(db->Connected());

  // The database was disconnected just before, so opening the table has to connect it again.
  t->Open();
  db->Close();  // closes its data sets first
  EXPECT_FALSE(t->Active());
}

TEST_F(DbTest, LoginPromptAsksThroughTheHook) {
  auto* db = new TDatabase(owner);
  db->SetDatabaseName("Remote");
  db->SetAliasName("REMOTE");
  db->SetLoginPrompt(true);
  // The hook is global. With none set, a database that wants a login must fail with a message
  // rather than connect without asking.
  LoginDialogHook = nullptr;
  EXPECT_EQ(message([&] { db->Open(); }), FmtMsg(dbconsts::SNoLoginDialog, "Remote"));

  std::string askedFor, askedUser;
  // The user name arrives filled in from the alias, where it is "report". Returning false stands
  // for a cancelled dialog and ends the attempt to connect.
  LoginDialogHook = [&](const std::string& name, std::string& user, std::string&) {
    askedFor = name;
    askedUser = user;
    return false;
  };
  EXPECT_EQ(message([&] { db->Open(); }), "Cannot connect to database 'Remote'");
  EXPECT_EQ(askedFor, "Remote");
  EXPECT_EQ(askedUser, "report");

  // Accepted: the server's own refusal, without the password in it.
  LoginDialogHook = [&](const std::string&, std::string&, std::string& password) {
    password = "s3cret-word";
    return true;
  };
  std::string m = message([&] { db->Open(); });
  // With the login accepted the attempt goes on to the server and fails there. The message is
  // passed on, so it is searched for the password.
  EXPECT_NE(m, "(no error)");
  EXPECT_EQ(m.find("s3cret-word"), std::string::npos);
  EXPECT_FALSE(db->Connected());
  // The lambdas hold references to this test's variables, so the hook must not outlive it.
  LoginDialogHook = nullptr;
}

TEST_F(DbTest, FieldDataLinkFollowsItsSource) {
  TTable* t = table("products", "ProdNo");
  auto* source = new TDataSource(owner);
  source->SetDataSet(t);
  t->Open();
  TFieldDataLink link;
  int changes = 0;
  link.OnDataChange = [&] { ++changes; };
  link.SetFieldName("NotThere");
  // The wrong name raises an error, yet the link stays attached: setting a good name below finds
  // the field without a second SetDataSource.
  EXPECT_EQ(message([&] { link.SetDataSource(source); }), "Field 'NotThere' not found");
  link.SetFieldName("Picture");
  ASSERT_NE(link.Field(), nullptr);
  EXPECT_EQ(link.Field()->DataType(), ftGraphic);
  EXPECT_EQ(link.Field()->AsString().substr(0, 2), "BM");
  // Attaching and choosing the field may have called the handler too, so counting starts again
  // just before the move.
  changes = 0;
  t->Next();
  EXPECT_EQ(changes, 1);
  t->Close();
  // The link drops its field when the table closes and its source when that is freed, so neither
  // pointer is left pointing at a deleted object.
  EXPECT_EQ(link.Field(), nullptr);
  source->Free();
  EXPECT_EQ(link.DataSource(), nullptr);
}

// A link that counts the moves it hears of and may act on another link then.
struct MoveCounter : TDataLink {
  int moves = 0;
  std::function<void()> onMove;
  void RecordChanged() override {
    ++moves;
    if (onMove) onMove();
  }
};

TEST_F(DbTest, LinksChangedWhileTheRecordMovesHearOfItAsTheyWereBefore) {
  TTable* t = table("products", "ProdNo");
  auto* source = new TDataSource(owner);
  source->SetDataSet(t);
  t->Open();
  MoveCounter first, removed, kept, added;
  // They are attached in this order, and first acts on its call while the others are still waiting
  // for theirs.
  for (MoveCounter* l : {&first, &removed, &kept}) l->SetDataSource(source);
  // Changes the list of links in the middle of the round that calls them: one that has not been
  // called yet leaves, and a new one joins.
  first.onMove = [&] {
    removed.SetDataSource(nullptr);
    added.SetDataSource(source);
  };
  t->Next();
  // The removed link hears nothing more, the added one only of the next move.
  EXPECT_EQ(first.moves, 1);
  EXPECT_EQ(removed.moves, 0);
  EXPECT_EQ(kept.moves, 1);
  EXPECT_EQ(added.moves, 0);
  // Cleared so that the second move finds the links as the first one left them; added is now
  // called like the others.
  first.onMove = nullptr;
  t->Next();
  EXPECT_EQ(first.moves, 2);
  EXPECT_EQ(removed.moves, 0);
  EXPECT_EQ(kept.moves, 2);
  EXPECT_EQ(added.moves, 1);
}

TEST_F(DbTest, StreamedComponentsOpenWhenLoaded) {
  // Owned by the fixture's owner, so deleting that also removes the database, table and source
  // below it.
  auto* root = new TComponent(owner);
  auto* db = new TDatabase(root);
  db->SetName("Db");
  db->SetDatabaseName("Streamed");
  db->SetAliasName("DEMO");
  db->Params()->Add("USER NAME=x");
  db->SetTransIsolation(tiRepeatableRead);
  auto* t = new TTable(root);
  t->SetName("Tbl");
  t->SetDatabaseName("Streamed");
  t->SetTableName("customers");
  t->SetIndexFieldNames("Company");
  auto* s = new TDataSource(root);
  s->SetName("Src");
  s->SetDataSet(t);
  // Properties are found and set by name through the class information, as when components are
  // loaded, instead of through the setters.
  const TClassInfo& ti = TTable::StaticClass();
  for (const char* p :
       {"Active", "DatabaseName", "TableName", "IndexFieldNames", "MasterFields", "MasterSource"})
    EXPECT_NE(ti.FindProp(p), nullptr) << p;
  for (const char* p : {"AliasName", "Connected", "DatabaseName", "KeepConnection", "LoginPrompt",
                        "Params", "TransIsolation"})
    EXPECT_NE(TDatabase::StaticClass().FindProp(p), nullptr) << p;
  EXPECT_NE(TQuery::StaticClass().FindProp("SQL"), nullptr);
  EXPECT_EQ(TDataSource::StaticClass().FindProp("DataSet")->GetObj(s), t);
  // SetOrd takes a Boolean as a number, 1 for True. The database is connected before the table is
  // activated, and "Streamed" is known only through this component.
  TDatabase::StaticClass().FindProp("Connected")->SetOrd(db, 1);
  ti.FindProp("Active")->SetOrd(t, 1);
  EXPECT_TRUE(t->Active());
  // The first company in the order of the index, which shows that IndexFieldNames was in effect
  // when the table opened.
  EXPECT_EQ(t->FieldByName("Company")->AsString(), "Atlantic Divers");
}

}  // namespace
