// The database layer over a running PostgreSQL server, beside the same data in SQLite.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/DBTables.h"
#include "platform/rtl/FormatSettings.h"
#include "tests/servers/postgres/PgServer.h"

namespace {

// Tables made as a user of each database makes them: in capitals, without quotes.
// 150 customers with 3 orders each, except every fifth customer, who has none.
std::vector<std::string> capitals() {
  // Each string grows into a single INSERT with many rows, a form that both PostgreSQL and SQLite
  // accept.
  std::string cust = "INSERT INTO CUST VALUES ", ord = "INSERT INTO ORD VALUES ";
  for (int i = 1; i <= 150; ++i) {
    // 37 and 150 share no factor, so the 150 company numbers all differ and run from 1000 to 1149,
    // out of key order: customer 1 gets 1037, customer 2 gets 1074 and customer 150 gets 1000.
    // Sorting by company therefore gives another order than sorting by key. Every third customer
    // is in Lyon, the others in Bergen.
    cust += (i > 1 ? ", (" : "(") + std::to_string(i) + ", 'Company " +
            std::to_string((i * 37) % 150 + 1000) + "', '" + (i % 3 ? "Bergen" : "Lyon") + "')";
    // The test of i % 5 ends the loop at once for customers 5, 10 and so on, which leaves 120
    // customers with 360 orders. Customer 7 gets orders 70, 71 and 72 with amounts 49.25, 50.25
    // and 51.25. The text ends in a blank, not a bracket, before the first row, so that row gets
    // no comma. A quarter is exact in binary, so both databases can return the same amount.
    for (int k = 0; k < 3 && i % 5; ++k)
      ord += (ord.back() == ')' ? ", (" : "(") + std::to_string(i * 10 + k) + ", " +
             std::to_string(i) + ", " + std::to_string((i * 7 + k) % 400) + ".25)";
  }
  return {
      "CREATE TABLE CUST (CUSTNO INTEGER PRIMARY KEY, COMPANY VARCHAR(40) NOT NULL, "
      "CITY VARCHAR(30))",
      "CREATE TABLE ORD (ORDNO INTEGER PRIMARY KEY, CUSTNO INTEGER NOT NULL, AMOUNT FLOAT)",
      "CREATE INDEX ORD_CUST ON ORD (CUSTNO)", cust, ord};
}

// Only on the server: names that differ only in case, and a column of every kind.
const std::vector<std::string> kServerOnly = {
    "CREATE TABLE \"Twin\" (a INTEGER)",
    "CREATE TABLE \"TWIN\" (a INTEGER)",
    "CREATE TABLE kinds (S VARCHAR(20), C CHAR(4), SI SMALLINT, I INTEGER, BI BIGINT, "
    "B BOOLEAN, F DOUBLE PRECISION, R REAL, N NUMERIC(10,2), CU MONEY, DA DATE, TI TIME, "
    "TS TIMESTAMP, BY BYTEA, ME TEXT, G GRAPHIC)",
    "INSERT INTO kinds VALUES ('Zoë', 'ab', -12, 70000, 5000000000, TRUE, 2.5, -0.25, 12.75, "
    "-1234.5, '2024-02-29', '13:45:30', '1999-12-31 23:59:59', '\\x00010203', "
    "E'line 1\\r\\nline 2', '\\x424d00')",
    "INSERT INTO kinds (S) VALUES (NULL)",
};

// Prepares both databases once per process. gReady turns true only after every step has passed,
// and each PgTest checks it before its body runs.
class PgEnv : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(pg::Start("varto-pg-db")) << pg::gProblem;
    // Every test runs in a process of its own, and the first makes the server's tables.
    std::vector<std::string> once = capitals();
    once.insert(once.end(), kServerOnly.begin(), kServerOnly.end());
    // The server is shared by the test processes, so its tables are made under a lock and skipped
    // when they are already there. The SQLite file lies in the Windows directory that Start has
    // just made for this process, so it is filled without such a check.
    ASSERT_EQ(pg::OnServerOnce(once), "");
    std::vector<std::string> sqlite = capitals();
    // Run sends all statements over one connection, so this pair encloses them in one transaction.
    // Without it SQLite would commit each statement separately.
    sqlite.insert(sqlite.begin(), "BEGIN");
    sqlite.push_back("COMMIT");
    ASSERT_EQ(pg::OnSqlite(sqlite), "");
    pg::gReady = true;
  }
  void TearDown() override { pg::Finish(); }
};
// Registered while the program's globals are initialised, before the tests run. GoogleTest takes
// ownership of the object, so nothing here deletes it.
testing::Environment* const env = testing::AddGlobalTestEnvironment(new PgEnv);

class PgTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(pg::gReady) << pg::gProblem; }
  void TearDown() override {
    // The owner goes first because it frees the tables, queries and data sources made with it.
    // Only then can the session be expected to hold no database; a count above zero means
    // something kept one open.
    delete owner;
    EXPECT_EQ(Session()->DatabaseCount(), 0);
    // The login test's hook refers to local variables of that test, which no longer exist here, so
    // it must not outlive the test.
    LoginDialogHook = nullptr;
  }
  // Returns a table that is set up but not open, so a caller can still link or configure it. It
  // belongs to owner and needs no delete. An empty index leaves the order to the table's key.
  TTable* table(const char* db, const std::string& name, const std::string& index = "") {
    auto* t = new TTable(owner);
    t->SetDatabaseName(db);
    t->SetTableName(name);
    t->SetIndexFieldNames(index);
    return t;
  }
  TComponent* owner = new TComponent(nullptr);
};

// Every field of the current record, as a report prints them.
std::string record(TDataSet* d) {
  std::string r;
  for (int i = 0; i < d->FieldCount(); ++i) r += d->Fields(i)->AsString() + "|";
  return r;
}

// Starts from First wherever the data set stands, and leaves it at the end. A caller that needs
// the current record must read it before the walk.
std::vector<std::string> walk(TDataSet* d) {
  std::vector<std::string> out;
  for (d->First(); !d->Eof(); d->Next()) out.push_back(record(d));
  return out;
}

// A walk over one database: the records it meets, in order, with its counts.
struct Walk {
  const char* name;
  // Takes the fixture as PgTest because PgWalkTest, which has Walk as its parameter type, is
  // declared only afterwards. The walks cast it back to reach the public table().
  std::function<std::vector<std::string>(PgTest&, TComponent*, const char* db)> run;
};

class PgWalkTest : public PgTest, public testing::WithParamInterface<Walk> {
 public:
  std::vector<std::string> over(const char* db) { return GetParam().run(*this, owner, db); }
  using PgTest::table;
};

TEST_P(PgWalkTest, GivesTheRecordsOfTheSameWalkOverSqlite) {
  std::vector<std::string> sqlite = over("DEMO");
  // Two empty results would be equal and prove nothing. A range walk adds two count lines even
  // when it finds no record, so more than two lines means that at least one record was met.
  ASSERT_GT(sqlite.size(), 2u);
  EXPECT_EQ(over("PG"), sqlite);
}

// The lambda copies the pointers, not the text, so the names passed in must outlive the walk.
// String literals do.
Walk tableWalk(const char* name, const char* table, const char* index) {
  return {name, [=](PgTest& t, TComponent*, const char* db) {
            TTable* tb = static_cast<PgWalkTest&>(t).table(db, table, index);
            tb->Open();
            std::vector<std::string> rows = walk(tb);
            rows.push_back("count " + std::to_string(tb->RecordCount()));
            return rows;
          }};
}

// Builds a walk over a range on the index field, where a null start or end leaves that side open.
// After the range's records come its count and then the count once the range is cancelled, so a
// range that failed to go away would show as well.
Walk rangeWalk(const char* name, const char* table, const char* index,
               std::function<void(TField*)> start, std::function<void(TField*)> end) {
  return {name, [=](PgTest& t, TComponent*, const char* db) {
            TTable* tb = static_cast<PgWalkTest&>(t).table(db, table, index);
            tb->Open();
            TField* f = tb->FieldByName(index);
            // Between this call and ApplyRange, values set on the field become bounds of the range
            // and do not change a record. The start has to be filled in before SetRangeEnd
            // switches to the other bound.
            tb->SetRangeStart();
            if (start) start(f);
            tb->SetRangeEnd();
            if (end) end(f);
            tb->ApplyRange();
            std::vector<std::string> rows = walk(tb);
            rows.push_back("count " + std::to_string(tb->RecordCount()));
            tb->CancelRange();
            rows.push_back("all " + std::to_string(tb->RecordCount()));
            return rows;
          }};
}

// Each master record followed by its details, the detail linked after both
// opened, as a report does.
Walk masterDetail(const char* name, const char* master, const char* masterIndex, const char* detail,
                  const char* detailIndex, const char* fields) {
  return {name, [=](PgTest& t, TComponent* owner, const char* db) {
            auto& w = static_cast<PgWalkTest&>(t);
            TTable* m = w.table(db, master, masterIndex);
            auto* source = new TDataSource(owner);
            source->SetDataSet(m);
            TTable* d = w.table(db, detail, detailIndex);
            d->SetMasterFields(fields);
            m->Open();
            d->Open();
            // From here on the detail follows the master: each m->Next() below narrows d to the
            // rows that match, and walk(d) reads just those.
            d->SetMasterSource(source);
            std::vector<std::string> rows;
            for (m->First(); !m->Eof(); m->Next()) {
              rows.push_back(record(m));
              // The indent keeps a detail row from passing for a master row when the two lists are
              // compared. A master without details still gets its count line, as customer 5 of
              // CUST does with a count of 0.
              for (std::string& r : walk(d)) rows.push_back("  " + r);
              rows.push_back("  count " + std::to_string(d->RecordCount()));
            }
            return rows;
          }};
}

// The walks over CUST and ORD use the rows from capitals(), the others the demo tables.
// OpenEndedRange can be worked out by hand: from customer 140 up, 140, 145 and 150 have no orders
// and the other eight have three each, so it gives 24 records, then "count 24" and "all 360".
INSTANTIATE_TEST_SUITE_P(
    Demo, PgWalkTest,
    testing::Values(
        tableWalk("KeyOrder", "customers", ""), tableWalk("ByCompany", "customers", "Company"),
        tableWalk("ByTwoFields", "customers", "Country;City"),
        tableWalk("Products", "products", "Name"), tableWalk("Orders", "orders", "SaleDate"),
        tableWalk("EqualKeysInKeyOrder", "items", "OrderNo"),
        tableWalk("CapitalsUnquoted", "CUST", "COMPANY"),
        tableWalk("NamesInAnyCase", "Cust", "company;CustNo"),
        rangeWalk(
            "RangeOfNumbers", "customers", "CustNo", [](TField* f) { f->SetAsInteger(1010); },
            [](TField* f) { f->SetAsInteger(1020); }),
        rangeWalk(
            "RangeOfText", "customers", "Company", [](TField* f) { f->SetAsString("B"); },
            [](TField* f) { f->SetAsString("Island Finders"); }),
        rangeWalk(
            "RangeOfDates", "orders", "SaleDate",
            [](TField* f) { f->SetAsDateTime(EncodeDate(2021, 1, 1)); },
            [](TField* f) { f->SetAsDateTime(EncodeDate(2021, 3, 31)); }),
        rangeWalk(
            "OpenEndedRange", "ORD", "CUSTNO", [](TField* f) { f->SetAsString("140"); }, nullptr),
        masterDetail("CustomersAndOrders", "customers", "CustNo", "orders", "CustNo", "CustNo"),
        masterDetail("OrdersAndItems", "orders", "OrderNo", "items", "OrderNo", "OrderNo"),
        masterDetail("CapitalsMasterDetail", "CUST", "CUSTNO", "ORD", "CUSTNO", "CUSTNO"),
        Walk{"FirstAfterNext",
             [](PgTest& t, TComponent*, const char* db) {
               TTable* tb = static_cast<PgWalkTest&>(t).table(db, "orders", "OrderNo");
               tb->Open();
               tb->Next();
               tb->Next();
               // Notes the third record, then walks from the top again, so going back to the first
               // record after moving on must lose or repeat nothing.
               std::vector<std::string> rows{record(tb)};
               for (std::string& r : walk(tb)) rows.push_back(r);
               return rows;
             }},
        Walk{"Query",
             [](PgTest& t, TComponent* owner, const char* db) {
               (void)t;
               auto* q = new TQuery(owner);
               q->SetDatabaseName(db);
               // Sorting by order number within a company fixes the order of a customer's several
               // orders, which the two databases could otherwise return differently.
               q->SQL()->SetText(
                   "SELECT c.Company, o.OrderNo, o.SaleDate, o.Total FROM orders o JOIN "
                   "customers c ON c.CustNo = o.CustNo ORDER BY c.Company, o.OrderNo");
               q->Open();
               std::vector<std::string> rows = walk(q);
               rows.push_back("count " + std::to_string(q->RecordCount()));
               return rows;
             }}),
    [](const testing::TestParamInfo<Walk>& i) { return std::string(i.param.name); });

TEST_F(PgTest, FieldAndIndexDefinitionsMatchSqlite) {
  for (const char* name : {"customers", "products", "orders", "items", "CUST", "ORD"}) {
    TTable* s = table("DEMO", name);
    TTable* p = table("PG", name);
    s->IndexDefs()->Update();
    p->IndexDefs()->Update();
    // Stops the test here when the counts differ, since the loop below uses SQLite's count to
    // index both lists.
    ASSERT_EQ(p->FieldDefs()->Count(), s->FieldDefs()->Count()) << name;
    for (int i = 0; i < s->FieldDefs()->Count(); ++i) {
      TFieldDef* a = s->FieldDefs()->Items(i);
      TFieldDef* b = p->FieldDefs()->Items(i);
      // PostgreSQL folds unquoted names to lower case, so CUSTNO comes back as custno there. Names
      // are compared without case, types and sizes exactly.
      EXPECT_TRUE(SameText(a->Name(), b->Name())) << name << ": " << b->Name();
      EXPECT_EQ(b->DataType(), a->DataType()) << name << "." << a->Name();
      EXPECT_EQ(b->Size(), a->Size()) << name << "." << a->Name();
    }
    ASSERT_EQ(p->IndexDefs()->Count(), s->IndexDefs()->Count()) << name;
    for (int i = 0; i < s->IndexDefs()->Count(); ++i) {
      TIndexDef* a = s->IndexDefs()->Items(i);
      TIndexDef* b = p->IndexDefs()->Items(i);
      EXPECT_TRUE(SameText(a->Name(), b->Name())) << name << ": " << b->Name();
      EXPECT_TRUE(SameText(a->Fields(), b->Fields())) << name << ": " << b->Fields();
      EXPECT_EQ(b->Options(), a->Options()) << name << ": " << b->Name();
    }
  }
}

TEST_F(PgTest, TableNamesAreListedAndMatchedWithoutCase) {
  TStringList list;
  Session()->GetTableNames("PG", "*.*", false, false, &list);
  EXPECT_EQ(list.Text(),
            "cust\r\ncustomers\r\nitems\r\nkinds\r\nord\r\norders\r\nproducts\r\nTWIN\r\nTwin\r\n");
  // The same list is passed again, and the expected text holds only the two new names, so the call
  // must replace what the list held.
  Session()->GetTableNames("PG", "O*", false, false, &list);
  EXPECT_EQ(list.Text(), "ord\r\norders\r\n");

  // Only names that differ in nothing but case are ambiguous; an exact one wins.
  TTable* twin = table("PG", "Twin");
  // The exact spelling opens although TWIN exists as well, while "twin" matches both names and
  // neither exactly, so it is refused.
  EXPECT_NO_THROW(twin->Open());
  TTable* either = table("PG", "twin");
  EXPECT_EQ(pg::Message([&] { either->Open(); }), "Name 'twin' is ambiguous: TWIN, Twin");
  EXPECT_FALSE(either->Active());
  // A table that is not there: the server's own words.
  TTable* none = table("PG", "NOTHING");
  // The server repeats the name in capitals, so it was sent in quotes; an unquoted name would have
  // been folded to lower case.
  EXPECT_THAT(pg::Message([&] { none->Open(); }),
              testing::StartsWith("ERROR:  relation \"NOTHING\" does not exist"));
}

TEST_F(PgTest, FieldsOfEveryKindConvert) {
  TTable* t = table("PG", "KINDS");
  t->Open();
  // The expected texts follow the column types. The CHAR(4) value comes back padded with blanks to
  // four characters, and the ë of S is the single byte EB, as in Windows-1252. The blob and
  // graphic strings give their length because they contain NUL bytes, which would otherwise end
  // them early.
  struct Case {
    const char* field;
    TFieldType type;
    Word size;
    std::string text;
  } cases[] = {
      {"S", ftString, 20, "Zo\xEB"},
      {"C", ftString, 4, "ab  "},
      {"SI", ftSmallint, 0, "-12"},
      {"I", ftInteger, 0, "70000"},
      {"B", ftBoolean, 0, "True"},
      {"F", ftFloat, 0, "2.5"},
      {"R", ftFloat, 0, "-0.25"},
      {"N", ftFloat, 0, "12.75"},
      {"CU", ftCurrency, 0, "-1234.5"},
      {"DA", ftDate, 0, DateToStr(EncodeDate(2024, 2, 29))},
      {"TI", ftTime, 0, TimeToStr(EncodeTime(13, 45, 30, 0))},
      {"TS", ftDateTime, 0, DateTimeToStr(EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 0))},
      {"BY", ftBlob, 0, std::string("\0\1\2\3", 4)},
      {"ME", ftMemo, 0, "line 1\r\nline 2"},
      {"G", ftGraphic, 0, std::string("BM\0", 3)},
  };
  for (const Case& c : cases) {
    TField* f = t->FieldByName(c.field);
    EXPECT_EQ(f->DataType(), c.type) << c.field;
    EXPECT_EQ(f->Size(), c.size) << c.field;
    EXPECT_EQ(f->AsString(), c.text) << c.field;
  }
  EXPECT_EQ(t->FieldByName("CU")->AsFloat(), -1234.5);
  EXPECT_EQ(t->FieldByName("CU")->DisplayText(),
            FloatToStrF(-1234.5, ffCurrency, 15, CurrencyDecimals));
  // 5000000000 does not fit in 32 bits, so a conversion through a 32-bit integer would show here.
  EXPECT_EQ(t->FieldByName("BI")->AsString(), "5000000000");
  EXPECT_EQ(t->FieldByName("DA")->AsDateTime(), EncodeDate(2024, 2, 29));
  EXPECT_TRUE(t->FieldByName("B")->AsBoolean());
  EXPECT_EQ(t->FieldByName("G")->DisplayText(), "(Graphic)");
  t->Next();
  // The second row was inserted with a NULL for S and no value for the other columns, which have
  // no defaults, so every field must report null.
  for (int i = 0; i < t->FieldCount(); ++i) EXPECT_TRUE(t->Fields(i)->IsNull()) << i;
  t->Close();

  // A money bound in a range is compared as money.
  TTable* orders = table("PG", "orders", "Total");
  orders->Open();
  orders->SetRangeStart();
  orders->FieldByName("Total")->SetAsFloat(10000);
  orders->ApplyRange();
  std::vector<std::string> big = walk(orders);
  // Without this check the loop below would pass on an empty range.
  EXPECT_FALSE(big.empty());
  for (orders->First(); !orders->Eof(); orders->Next())
    EXPECT_GE(orders->FieldByName("Total")->AsFloat(), 10000);
}

TEST_F(PgTest, IsolationLevelReachesTheServer) {
  const char* const levels[] = {"read uncommitted", "read committed", "repeatable read"};
  // The enum value also serves as the index into levels, so the names must stay in the order of
  // the enum.
  for (int level = tiDirtyRead; level <= tiRepeatableRead; ++level) {
    auto* db = new TDatabase(owner);
    db->SetDatabaseName("Levels");
    db->SetAliasName("PG");
    db->SetLoginPrompt(false);
    db->SetTransIsolation(TTransIsolation(level));
    auto* q = new TQuery(owner);
    q->SetDatabaseName("Levels");
    q->SQL()->SetText("SHOW transaction_isolation");
    q->Open();
    EXPECT_EQ(q->Fields(0)->AsString(), levels[level]);
    // The query goes before the database it uses. Freeing both in each round lets the next one use
    // the name Levels again with a different isolation level.
    delete q;
    delete db;
  }
}

TEST_F(PgTest, LoginFromTheDialogThePasswordFileOrRefused) {
  // The mixed cases settle which password counts. "dialog before file" connects although the file
  // holds a wrong word, so the typed one wins. "wrong in dialog" fails although the file is right,
  // so there is no second try with the file.
  struct Case {
    const char* name;
    bool prompt;
    std::string typed;  // what the login dialog answers; none without a prompt
    std::string passFile;
    std::string error;  // empty when it connects
  } cases[] = {
      {"dialog", true, pg::gPassword, "", ""},
      {"password file", false, "", pg::gPassword, ""},
      {"dialog before file", true, pg::gPassword, "wrong-file-word", ""},
      {"wrong in dialog", true, "wrong-dialog-word", pg::gPassword,
       "password authentication failed for user \"varto\""},
      {"wrong in file", false, "", "wrong-file-word",
       "password authentication failed for user \"varto\""},
  };
  for (const Case& c : cases) {
    // An empty word removes the file, so the first case can only connect with what the dialog
    // answers.
    pg::WritePasswordFile(c.passFile);
    std::string asked;
    LoginDialogHook = [&](const std::string& name, std::string& user, std::string& password) {
      asked = name + " as " + user;
      password = c.typed;
      return true;
    };
    auto* db = new TDatabase(owner);
    db->SetDatabaseName("Shop");
    db->SetAliasName("PG");
    db->SetLoginPrompt(c.prompt);
    std::string m = pg::Message([&] { db->Open(); });
    // The hook alone fills asked, so an empty string shows that the dialog stayed away. With a
    // prompt it also shows that the user name was already filled in from the alias.
    EXPECT_EQ(asked, c.prompt ? "Shop as varto" : "") << c.name;
    if (c.error.empty()) {
      EXPECT_EQ(m, "(no error)") << c.name;
      EXPECT_TRUE(db->Connected()) << c.name;
    } else {
      EXPECT_THAT(m, testing::HasSubstr(c.error)) << c.name;
      EXPECT_FALSE(db->Connected()) << c.name;
    }
    // No word typed or stored shows in what the program says.
    for (const std::string& secret : {c.typed, c.passFile, pg::gPassword})
      EXPECT_TRUE(secret.empty() || m.find(secret) == std::string::npos) << c.name;
    // Frees the name Shop and its connection, so the next case has to log in anew with its own
    // password.
    delete db;
  }
  pg::WritePasswordFile(pg::gPassword);
  // The password file itself is left out of the search, so a hit would mean that the password had
  // been written somewhere else, such as aliases.ini.
  EXPECT_EQ(pg::FilesHolding(pg::gPassword), "");
}

}  // namespace
