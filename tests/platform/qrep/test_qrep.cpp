// Reports built in code over the demo database, checked page by page.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/classes/Streaming.h"
#include "platform/db/DBTables.h"
#include "platform/graphics/TextLayout.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QRRender.h"
#include "platform/qrep/QuickRpt.h"
#include "platform/system/System.h"
#include "tests/support/DemoDatabase.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string gWinDir;
bool gDemoReady = false;

// The demo database is built once and shared by the tests. A failed build gives an empty path,
// which leaves gDemoReady false; ReportTest::SetUp then fails with a clear message, and TearDown
// has no directory to remove.
class DemoEnv : public testing::Environment {
 public:
  void SetUp() override {
    gWinDir = demo::MakeWindowsDirectory("varto-qrep-test");
    gDemoReady = !gWinDir.empty();
  }
  void TearDown() override {
    if (!gWinDir.empty()) fs::remove_all(gWinDir);
  }
};
// The initialiser registers the environment before main runs. gtest takes ownership of the object,
// so nothing here may delete it.
testing::Environment* const env = testing::AddGlobalTestEnvironment(new DemoEnv);

// Rows of a statement run outside the layer, for expected values.
std::vector<std::vector<QVariant>> direct(const std::string& sql) {
  return demo::Direct(gWinDir + "/demo.db", sql);
}

// A band as it landed on a page, with the texts printed inside it.
struct Printed {
  int page;
  TQRBandType type;
  // Tells apart bands that share a type, such as the two sub-detail bands of a master and its
  // detail.
  TQRBand* band;
  int top, height;
  std::vector<std::string> texts;
};

// Goes through the pages in order and through the bands in the order they are stored. A text
// belongs to a band when its Y lies in the half-open range from Top to Top + Height: a band at 600
// that is 300 high takes 600 to 899, and a text at 900 goes to the next one. Side-by-side columns
// would mix under this rule, which is why the column test reads the items directly.
std::vector<Printed> printed(const TQRPages* pages) {
  std::vector<Printed> out;
  for (int i = 0; i < pages->PageCount(); ++i) {
    const TQRPage* p = pages->Pages(i);
    for (const TQRBandRecord& b : p->Bands()) {
      Printed r{i, b.BandType, b.Band, b.Top, b.Height, {}};
      for (const TQRItem& it : p->Items())
        if (it.Kind == TQRItemKind::Text && it.Y >= b.Top && it.Y < b.Top + b.Height)
          r.texts.emplace_back(p->Text(it));
      out.push_back(std::move(r));
    }
  }
  return out;
}

class ReportTest : public testing::Test {
 protected:
  // If the database is not there, the ASSERT ends SetUp with report still null, and gtest skips
  // the test body but still calls TearDown. That works because form is created with the fixture
  // and not here.
  void SetUp() override {
    ASSERT_TRUE(gDemoReady) << "the demo database could not be built";
    report = new TQuickReport(form);
    report->SetPaperSize(qrpA4);
  }
  // The form owns the report, bands, controls, data sets and data sources made by the helpers
  // below, so freeing it frees them too. Pointers to them must not be used afterwards.
  void TearDown() override { form->Free(); }

  TQRBand* band(TQRBandType type, int height) {
    auto* b = new TQRBand(form);
    b->SetParent(form);
    b->SetBandType(type);
    b->SetHeight(Integer(height));
    return b;
  }
  // The form is the owner and the band is the parent, so the control lives as long as the form but
  // prints with the band. Position and size are in pixels. The fixed font keeps measured widths
  // and line heights the same from test to test.
  template <class T>
  T* control(TQRBand* b, int left, int top, int width = 100) {
    auto* c = new T(form);
    c->SetParent(b);
    c->SetBounds(Integer(left), Integer(top), Integer(width), 17);
    c->Font()->SetName("Arial");
    c->Font()->SetSize(10);
    return c;
  }
  TQRLabel* label(TQRBand* b, const std::string& caption, int left = 0, int top = 0) {
    auto* l = control<TQRLabel>(b, left, top);
    l->SetCaption(caption);
    return l;
  }
  TQRDBText* field(TQRBand* b, TDataSource* s, const std::string& name, int left = 0) {
    auto* t = control<TQRDBText>(b, left, 0);
    t->SetDataField(name);
    t->SetDataSource(s);
    return t;
  }
  TDataSource* source(TDataSet* d) {
    auto* s = new TDataSource(form);
    s->SetDataSet(d);
    return s;
  }
  // Returns the data source and not the query, as bands and fields are tied to the source. The
  // query is open on return, so a wrong statement shows up here and not during the build.
  TDataSource* query(const std::string& sql) {
    auto* q = new TQuery(form);
    q->SetDatabaseName("DEMO");
    q->SQL()->SetText(sql);
    q->Open();
    return source(q);
  }
  // Handed back closed, so that the caller can set the master fields before opening it.
  TTable* table(const std::string& name, const std::string& index) {
    auto* t = new TTable(form);
    t->SetDatabaseName("DEMO");
    t->SetTableName(name);
    t->SetIndexFieldNames(index);
    return t;
  }
  // The reference points into the report, so the next build or the freeing of the form ends its
  // use. When Prepare leaves no pages, the empty static set stands in: the caller then sees a page
  // count of 0 instead of following a null pointer.
  const TQRPages& build() {
    EXPECT_TRUE(report->Prepare());
    static const TQRPages none;
    return report->QRPages() ? *report->QRPages() : none;
  }

  TWinControl* form = new TWinControl(nullptr);
  TQuickReport* report = nullptr;
};

// The A4 page in stored units.
constexpr int kPageHeight = 16838;

TEST_F(ReportTest, ListBreaksPagesAndNumbersThem) {
  TDataSource* s = query("SELECT CustNo, Company FROM customers ORDER BY CustNo");
  report->SetDataSource(s);
  label(band(rbPageHeader, 40), "Customers");
  TQRBand* detail = band(rbDetail, 20);
  field(detail, s, "CustNo");
  field(detail, s, "Company", 120);
  auto* no = control<TQRSysData>(detail, 400, 0);
  no->SetData(qrsDetailNo);
  auto* page = control<TQRSysData>(band(rbPageFooter, 30), 0, 0);
  page->SetData(qrsPageNumber);
  page->SetText("Page ");

  const TQRPages& pages = build();
  // 52 details of 300 units fit between a header of 600 and a footer of 450.
  ASSERT_EQ(pages.PageCount(), 2);
  auto rows = direct("SELECT CustNo, Company FROM customers ORDER BY CustNo");
  ASSERT_EQ(rows.size(), 60u);
  // Runs on across the pages, so a record lost or repeated at the page break shifts each
  // comparison after it.
  size_t row = 0;
  std::map<int, int> detailsOnPage;
  for (const Printed& p : printed(&pages)) {
    switch (p.type) {
      case rbPageHeader:
        EXPECT_EQ(p.top, 0);
        EXPECT_EQ(p.texts, std::vector<std::string>{"Customers"});
        break;
      case rbDetail:
        ASSERT_LT(row, rows.size());
        // The texts come in the order the controls were made: number, company, running detail
        // number. The database gives UTF-8 while the report prints the ANSI form, so the expected
        // company name is converted.
        EXPECT_EQ(p.texts,
                  (std::vector<std::string>{rows[row][0].toString().toStdString(),
                                            Utf8ToAnsi(rows[row][1].toString().toStdString()),
                                            std::to_string(row + 1)}));
        EXPECT_LE(p.top + p.height, kPageHeight - 450);
        ++row;
        ++detailsOnPage[p.page];
        break;
      case rbPageFooter:
        // The footer sits at the foot of the page, at 16838 - 450 = 16388, even on the second
        // page, where 8 details end far above it.
        EXPECT_EQ(p.top, kPageHeight - 450);
        EXPECT_EQ(p.texts, std::vector<std::string>{"Page " + std::to_string(p.page + 1)});
        break;
      default:
        ADD_FAILURE() << "band type " << int(p.type);
    }
  }
  EXPECT_EQ(row, 60u);
  EXPECT_EQ(detailsOnPage[0], 52);
  EXPECT_EQ(detailsOnPage[1], 8);
  EXPECT_EQ(report->PageNumber(), 2);
  EXPECT_EQ(report->RecordCount(), 60);
}

// Groups on two levels whose aggregates are reset by their footers or by
// their headers: the sums and counts come out the same.
class GroupTest : public ReportTest {
 protected:
  // Lays out country groups with city groups inside them and compares the printed bands with a
  // plain loop over the same rows. resetOnHeader picks which band sets the aggregates back to
  // zero, and the expected result does not depend on it. A reset by the header must therefore not
  // drop the record that opened the group.
  void check(bool resetOnHeader) {
    const std::string sql =
        "SELECT c.Country, c.City, o.OrderNo, o.Total FROM orders o JOIN customers c "
        "ON c.CustNo = o.CustNo ORDER BY c.Country, c.City, o.OrderNo";
    TDataSource* s = query(sql);
    report->SetDataSource(s);
    report->SetPaperSize(qrpA3);

    TQRBand* countryHead = band(rbGroupHeader, 20);
    field(countryHead, s, "Country");
    TQRBand* cityHead = band(rbGroupHeader, 20);
    field(cityHead, s, "City");
    TQRBand* detail = band(rbDetail, 16);
    field(detail, s, "OrderNo");
    TQRBand* cityFoot = band(rbGroupFooter, 20);
    field(cityFoot, s, "City");
    TQRBand* countryFoot = band(rbGroupFooter, 20);
    field(countryFoot, s, "Country");
    // Each footer gets a sum of Total and a count, both reset by a band of the same group. The
    // count has no data field, as it counts records. Resetting a country's aggregates by a city
    // band would lose the earlier cities.
    for (auto [head, foot] : {std::pair{cityHead, cityFoot}, std::pair{countryHead, countryFoot}}) {
      auto* sum = control<TQRDBCalc>(foot, 200, 0);
      sum->SetDataField("Total");
      sum->SetDataSource(s);
      sum->SetPrintMask("0.00");
      sum->SetResetBand(resetOnHeader ? head : foot);
      auto* count = control<TQRDBCalc>(foot, 400, 0);
      count->SetDataSource(s);
      count->SetOperation(qrcCOUNT);
      count->SetResetBand(resetOnHeader ? head : foot);
    }
    // Country keeps the level a new group has, and City is put at level 1 inside it. A change of
    // country therefore ends the city group as well.
    auto* byCountry = new TQRGroup(form);
    byCountry->SetDataField("Country");
    byCountry->SetHeaderBand(countryHead);
    byCountry->SetFooterBand(countryFoot);
    auto* byCity = new TQRGroup(form);
    byCity->SetLevel(1);
    byCity->SetDataField("City");
    byCity->SetHeaderBand(cityHead);
    byCity->SetFooterBand(cityFoot);

    // The same walk, by hand.
    std::vector<std::pair<TQRBandType, std::vector<std::string>>> expected;
    auto rows = direct(sql);
    auto text = [](const QVariant& v) { return Utf8ToAnsi(v.toString().toStdString()); };
    // Key, sum and count stand in the order in which the footer's controls were created, which is
    // the order the printed texts come in.
    auto footer = [&](const std::string& key, double sum, int n) {
      expected.push_back({rbGroupFooter, {key, FormatFloat("0.00", sum), std::to_string(n)}});
    };
    double citySum = 0, countrySum = 0;
    int cityN = 0, countryN = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      std::string country = text(rows[i][0]), city = text(rows[i][1]);
      bool newCountry = i == 0 || country != text(rows[i - 1][0]);
      // A new country starts a new city even if the city's name stays the same, because the inner
      // group cannot run on across the outer one.
      bool newCity = newCountry || city != text(rows[i - 1][1]);
      // Footers close from the inside out, city before country, and take their key from the
      // previous row, since row i already belongs to the next group. The headers below open the
      // other way round. The totals are cleared after the footer has used them and before row i is
      // added.
      if (i > 0 && newCity) footer(text(rows[i - 1][1]), citySum, cityN), citySum = 0, cityN = 0;
      if (i > 0 && newCountry)
        footer(text(rows[i - 1][0]), countrySum, countryN), countrySum = 0, countryN = 0;
      if (newCountry) expected.push_back({rbGroupHeader, {country}});
      if (newCity) expected.push_back({rbGroupHeader, {city}});
      expected.push_back({rbDetail, {text(rows[i][2])}});
      citySum += rows[i][3].toDouble(), ++cityN;
      countrySum += rows[i][3].toDouble(), ++countryN;
    }
    // No later row triggers the last footers, so they are added after the loop. The calls to
    // rows.back() need at least one row.
    footer(text(rows.back()[1]), citySum, cityN);
    footer(text(rows.back()[0]), countrySum, countryN);

    std::vector<std::pair<TQRBandType, std::vector<std::string>>> got;
    for (const Printed& p : printed(&build())) got.push_back({p.type, p.texts});
    EXPECT_EQ(got, expected);
  }
};

TEST_F(GroupTest, GroupsOnTwoLevelsBreakWithTheirSumsAndCounts) {
  check(false);
}

TEST_F(GroupTest, AggregatesResetByTheirGroupHeaderCountTheGroupsFirstRecord) {
  check(true);
}

TEST_F(ReportTest, MasterPrintsEachOrderWithItsItemsUnderIt) {
  TDataSource* customers = query(
      "SELECT CustNo, Company FROM customers WHERE CustNo <= 1006 "
      "ORDER BY CustNo");
  report->SetDataSource(customers);
  // The index starts with the field that links to the master and goes on with the order number.
  // This gives the orders of one customer in the same sequence as the ORDER BY of the expected
  // values.
  TTable* orders = table("orders", "CustNo;OrderNo");
  orders->SetMasterFields("CustNo");
  orders->Open();
  orders->SetMasterSource(customers);
  TDataSource* orderSource = source(orders);
  TTable* items = table("items", "OrderNo;ItemNo");
  items->SetMasterFields("OrderNo");
  items->Open();
  items->SetMasterSource(orderSource);
  TDataSource* itemSource = source(items);

  field(band(rbDetail, 20), customers, "CustNo");
  TQRBand* orderBand = band(rbSubDetail, 18);
  field(orderBand, orderSource, "OrderNo");
  TQRBand* itemHeader = band(rbGroupHeader, 14);
  label(itemHeader, "items");
  TQRBand* itemBand = band(rbSubDetail, 14);
  field(itemBand, itemSource, "ItemNo");
  TQRBand* itemFooter = band(rbGroupFooter, 14);
  auto* count = control<TQRDBCalc>(itemFooter, 0, 0);
  count->SetDataSource(itemSource);
  count->SetOperation(qrcCOUNT);
  count->SetResetBand(itemFooter);

  // The links form a chain: orders hang on the report and items hang on the orders. Setting
  // itemLink's master to the report instead would print the items once per customer and not under
  // each order.
  auto* orderLink = new TQRDetailLink(form);
  orderLink->SetDataSource(orderSource);
  orderLink->SetDetailBand(orderBand);
  orderLink->SetMaster(report);
  auto* itemLink = new TQRDetailLink(form);
  itemLink->SetDataSource(itemSource);
  itemLink->SetHeaderBand(itemHeader);
  itemLink->SetDetailBand(itemBand);
  itemLink->SetFooterBand(itemFooter);
  itemLink->SetMaster(orderLink);

  // The expected list always has a header and a footer for an order, so one without items would
  // show a count of 0. The footer is written after the items because its count is the number of
  // them.
  std::vector<std::string> expected;
  for (auto& c : direct("SELECT CustNo FROM customers WHERE CustNo <= 1006 ORDER BY CustNo")) {
    expected.push_back("customer " + c[0].toString().toStdString());
    for (auto& o : direct("SELECT OrderNo FROM orders WHERE CustNo = " +
                          c[0].toString().toStdString() + " ORDER BY OrderNo")) {
      expected.push_back("order " + o[0].toString().toStdString());
      expected.push_back("header items");
      auto its =
          direct("SELECT ItemNo FROM items WHERE OrderNo = " + o[0].toString().toStdString() +
                 " ORDER BY ItemNo");
      for (auto& i : its) expected.push_back("item " + i[0].toString().toStdString());
      expected.push_back("footer " + std::to_string(its.size()));
    }
  }
  // Guards against a demo database with too few orders, where two nearly empty lists would agree
  // and prove nothing.
  ASSERT_GT(expected.size(), 20u);
  std::vector<std::string> got;
  for (const Printed& p : printed(&build())) {
    ASSERT_EQ(p.texts.size(), 1u);
    // The band pointer decides and not the type, because orders and items both print on
    // rbSubDetail bands.
    const char* what = p.band == orderBand    ? "order "
                       : p.band == itemHeader ? "header "
                       : p.band == itemBand   ? "item "
                       : p.band == itemFooter ? "footer "
                                              : "customer ";
    got.push_back(what + p.texts[0]);
  }
  EXPECT_EQ(got, expected);
}

TEST_F(ReportTest, AutoStretchGrowsItsBandAndPrintsLineByLine) {
  const std::string text = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
  TDataSource* s = query("SELECT '" + text + "' AS Words UNION ALL SELECT 'short'");
  report->SetDataSource(s);
  TQRBand* detail = band(rbDetail, 20);
  TQRDBText* words = field(detail, s, "Words", 10);
  words->SetTop(4);
  words->SetAutoSize(false);
  words->SetAutoStretch(true);
  std::vector<std::string> calls;
  // Records what the handler is given and then changes it. The marks show that the returned text
  // is what gets printed, while the empty call is left as it is.
  words->OnPrint = [&](TObject*, std::string& v) {
    calls.push_back(v);
    if (!v.empty()) v = "<" + v + ">";
  };

  const TQRPages& pages = build();
  // The label is 100 pixels wide, or 1500 units. Wrapping the unmarked text at that width gives
  // the expected lines, as the marks are added after the wrapping.
  auto lines = WrapText(*words->Font(), text, 100 * QRUnitsPerPixel);
  ASSERT_GT(lines.size(), 2u);
  // OnPrint is called once for each line and then once more with an empty string to end the text.
  // The one-line record therefore gives two calls, "short" and "".
  std::vector<std::string> expectedCalls = lines;
  expectedCalls.push_back("");
  expectedCalls.push_back("short");
  expectedCalls.push_back("");
  EXPECT_EQ(calls, expectedCalls);

  auto bands = printed(&pages);
  ASSERT_EQ(bands.size(), 2u);
  int lineHeight = int(std::ceil(TextHeight(*words->Font())));
  // The band grows to the control's top, 4 * 15 = 60 units, plus one line height for each line.
  // The second band must start right where this one ends.
  EXPECT_EQ(bands[0].height, 4 * QRUnitsPerPixel + int(lines.size()) * lineHeight);
  EXPECT_EQ(bands[1].top, bands[0].height);
  EXPECT_EQ(bands[1].height, 20 * QRUnitsPerPixel);  // one line fits the design height
  ASSERT_EQ(bands[0].texts.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(bands[0].texts[i], "<" + lines[i] + ">");
  EXPECT_EQ(bands[1].texts, std::vector<std::string>{"<short>"});
}

TEST_F(ReportTest, ForceNewPageStartsAPageBeforeTheBand) {
  TDataSource* s = query("SELECT CustNo FROM customers WHERE CustNo <= 1003 ORDER BY CustNo");
  report->SetDataSource(s);
  label(band(rbTitle, 30), "Title");
  TQRBand* detail = band(rbDetail, 20);
  detail->SetForceNewPage(true);
  field(detail, s, "CustNo");

  const TQRPages& pages = build();
  ASSERT_EQ(pages.PageCount(), 3);
  auto bands = printed(&pages);
  ASSERT_EQ(bands.size(), 4u);
  EXPECT_EQ(bands[0].type, rbTitle);
  // The first record follows the title; every other one opens a page.
  for (int i = 1; i < 4; ++i) {
    // With i = 2 this is customer 1002 on page index 1, and with i = 3 it is customer 1003 on page
    // index 2.
    EXPECT_EQ(bands[size_t(i)].page, i - 1);
    EXPECT_EQ(bands[size_t(i)].texts, std::vector<std::string>{std::to_string(1000 + i)});
  }
  EXPECT_EQ(bands[1].top, 30 * QRUnitsPerPixel);
  EXPECT_EQ(bands[2].top, 0);
}

TEST_F(ReportTest, LinkedBandStaysOnThePageOfItsBand) {
  struct Case {
    bool linked;
    int detailPage;
  };
  // Title and detail take 850 + 100 = 950 of 1122 pixels, which leaves 172 for a summary of 200,
  // so the summary moves on either way. Linked, the detail needs 300 pixels together with the
  // summary but finds 272, so it moves along with it.
  for (Case c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.linked);
    // This frees the previous case's report and bands along with the rest, so report must be set
    // anew before anything else uses it.
    form->DestroyComponents();
    report = new TQuickReport(form);
    report->SetPaperSize(qrpA4);  // 1122 pixels high
    band(rbTitle, 850);
    TQRBand* detail = band(rbDetail, 100);
    TQRBand* summary = band(rbSummary, 200);
    if (c.linked) detail->SetLinkBand(summary);
    auto bands = printed(&build());
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[1].band, detail);
    EXPECT_EQ(bands[1].page, c.detailPage);
    EXPECT_EQ(bands[2].band, summary);
    EXPECT_EQ(bands[2].page, 1);
  }
}

TEST_F(ReportTest, DisabledBandsAndHiddenControlsDoNotPrint) {
  TDataSource* s = query("SELECT CustNo FROM customers WHERE CustNo <= 1003");
  report->SetDataSource(s);
  TQRBand* detail = band(rbDetail, 20);
  field(detail, s, "CustNo");
  detail->SetEnabled(false);
  // Neither a disabled band's AfterPrint nor a hidden label's OnPrint may run, so both counters
  // have to end at 0.
  int afterPrint = 0;
  detail->AfterPrint = [&](TObject*, bool) { ++afterPrint; };

  TQRBand* summary = band(rbSummary, 120);
  auto* memo = new TQRMemo(form);
  memo->SetParent(summary);
  memo->Lines()->SetText("memo line");
  memo->SetVisible(false);  // memos print whatever their Visible
  TQRLabel* hidden = label(summary, "hidden");
  hidden->SetVisible(false);
  int calls = 0;
  hidden->OnPrint = [&](TObject*, std::string&) { ++calls; };
  label(summary, "end", 0, 40);

  auto bands = printed(&build());
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].type, rbSummary);
  // Window-less controls print before windowed ones.
  EXPECT_EQ(bands[0].texts, (std::vector<std::string>{"end", "memo line"}));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(afterPrint, 0);
  // The disabled detail prints nothing, but the three records are still walked through.
  EXPECT_EQ(report->RecordNumber(), 3);
}

TEST_F(ReportTest, ColumnsFillInTheirPrintOrder) {
  TDataSource* s = query("SELECT CustNo FROM customers ORDER BY CustNo");
  report->SetDataSource(s);
  report->SetColumns(2);
  report->SetColumnMarginMM(10);
  report->SetLeftMarginMM(20);
  field(band(rbDetail, 20), s, "CustNo");
  const int left = QRUnitsFromTenthMM(200), gap = QRUnitsFromTenthMM(100);
  // The right margin equals the left one. In millimetres that is (210 - 2 * 20 - 10) / 2 = 80 for
  // each column.
  const int column = (QRUnitsFromTenthMM(2100) - 2 * left - gap) / 2;
  for (TQRPrintOrder order : {qrColByCol, qrRowByRow}) {
    SCOPED_TRACE(int(order));
    report->SetPrintOrder(order);
    const TQRPages& pages = build();
    ASSERT_EQ(pages.PageCount(), 1);
    const auto& items = pages.Pages(0)->Items();
    ASSERT_EQ(items.size(), 60u);
    const int perColumn = kPageHeight / 300;  // 56
    for (int i = 0; i < 60; ++i) {
      // Column by column, i = 56 is the first record of the second column, at row 0. Row by row, i
      // = 3 falls in column 1 of row 1. Two columns of 56 places hold the 60 records, so one page
      // is enough in both orders.
      int col = order == qrColByCol ? i / perColumn : i % 2;
      int row = order == qrColByCol ? i % perColumn : i / 2;
      EXPECT_EQ(items[size_t(i)].X, left + col * (column + gap)) << i;
      EXPECT_EQ(items[size_t(i)].Y, row * 300) << i;
    }
  }
}

TEST_F(ReportTest, TwoPagesPerSheetPutFourPagesOnOneSheet) {
  TDataSource* s = query("SELECT CustNo FROM customers WHERE CustNo <= 1004");
  report->SetDataSource(s);
  TQRBand* detail = band(rbDetail, 40);
  detail->SetForceNewPage(true);
  TQRLabel* big = label(detail, "XXXXXXXX", 20, 10);
  big->Font()->SetSize(40);
  big->SetWidth(400);
  big->SetHeight(60);
  detail->SetHeight(80);

  // Set before the build and put back to 1 right after it. The checks below still find one sheet
  // of four pages, so the pages keep the value they were built with.
  QRPrinter()->SetPagesPerSheet(2);
  QRPrinter()->SetPagesPerSheet(0);  // ignored: the value stays
  EXPECT_EQ(QRPrinter()->PagesPerSheet(), 2);
  const TQRPages& pages = build();
  QRPrinter()->SetPagesPerSheet(1);
  ASSERT_EQ(pages.PageCount(), 4);
  EXPECT_EQ(pages.SheetCount(), 1);
  EXPECT_EQ(pages.PagesOfSheet(0), (std::vector<int>{0, 1, 2, 3}));

  // Each quarter of the sheet shows its page's text in its top-left corner.
  QImage sheet(794, 1123, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  {
    // The painter ends with this block, so the drawing is finished before the pixels are read.
    QPainter p(&sheet);
    RenderSheet(&p, pages, 0, 96);
  }
  for (int k = 0; k < 4; ++k) {
    // The 794 by 1123 sheet splits into quarters of 397 by 561. Page 3, for example, starts at x
    // 397 and y 561.
    int x0 = (k % 2) * 397, y0 = (k / 2) * 561;
    int dark = 0;
    for (int y = y0; y < y0 + 60; ++y)
      for (int x = x0; x < x0 + 200; ++x) dark += qGray(sheet.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20) << "page " << k;
    // A band 80 pixels high shrinks to 40 at half size, so the area from 100 pixels down must be
    // blank. Ink there would mean a page drawn at full size or in the wrong quarter.
    dark = 0;
    for (int y = y0 + 100; y < y0 + 500; ++y)
      for (int x = x0; x < x0 + 390; ++x) dark += qGray(sheet.pixel(x, y)) < 128;
    EXPECT_EQ(dark, 0) << "page " << k;
  }
}

TEST_F(ReportTest, ExceptionInOnPrintEndsTheBuildWithNoPages) {
  TDataSource* s = query("SELECT CustNo FROM customers ORDER BY CustNo");
  report->SetDataSource(s);
  TQRDBText* no = field(band(rbDetail, 20), s, "CustNo");
  bool armed = false;
  no->OnPrint = [&](TObject*, std::string& v) {
    if (armed && v == "1003") throw EConvertError("'1003' is not a valid date");
  };
  int shown = 0;
  report->PreviewHandler = [&](TQuickReport*) { ++shown; };
  // A first build without the exception leaves pages behind, so the null check at the end shows
  // that a failed build drops the earlier pages too and does not keep stale ones.
  ASSERT_TRUE(report->Prepare());
  ASSERT_NE(report->QRPages(), nullptr);
  armed = true;
  try {
    report->Preview();
    FAIL() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1003' is not a valid date");
  }
  EXPECT_EQ(report->QRPages(), nullptr);
  EXPECT_EQ(shown, 0);
}

TEST_F(ReportTest, PreviewAndPrintHandTheBuiltPagesOnAndProgressCancels) {
  label(band(rbTitle, 20), "only");
  int pagesSeen = 0;
  report->PreviewHandler = [&](TQuickReport* r) { pagesSeen = r->QRPages()->PageCount(); };
  report->Preview();
  EXPECT_EQ(pagesSeen, 1);
  // The added 10 tells the two handlers apart: 11 can come from this one with a single page, but
  // not from the preview handler.
  report->PrintHandler = [&](TQuickReport* r) { pagesSeen = 10 + r->QRPages()->PageCount(); };
  report->Print();
  EXPECT_EQ(pagesSeen, 11);

  report->ProgressHandler = [](TQuickReport*, int) { return false; };
  // The handler refuses every page, yet the build succeeds while ShowProgress is off, because the
  // handler is then not asked.
  report->SetShowProgress(false);
  EXPECT_TRUE(report->Prepare());  // no progress asked for
  report->SetShowProgress(true);
  pagesSeen = 0;
  report->Preview();
  EXPECT_EQ(pagesSeen, 0);
  EXPECT_EQ(report->QRPages(), nullptr);
}

// ---------------------------------------------------------------------------

std::string textOf(TComponent* c) {
  TMemoryStream bin, text;
  WriteComponentStream(&bin, c);
  // Writing leaves the position at the end of the stream, so it is wound back before the
  // conversion reads it.
  bin.SetPosition(0);
  ComponentStreamToText(&bin, &text);
  return text.Bytes();
}

TEST_F(ReportTest, NewPageObjectStoresItsConstructionValues) {
  // No owner is given, so the report ends with the test function and the fixture's form does not
  // free it a second time.
  TQuickReport fresh(nullptr);
  std::string t = textOf(&fresh);
  for (const char* line :
       {"Columns = 1", "RestartData = True", "Orientation = poPortrait", "PaperSize = qrpDefault",
        "PaperLength = 0", "PaperWidth = 0", "PageFrame.DrawTop = False"})
    EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
  // The frame's pen is at the pen's defaults, which are not stored.
  for (const char* pen :
       {"PageFrame.Color", "PageFrame.Mode", "PageFrame.Style", "PageFrame.Width"})
    EXPECT_EQ(t.find(pen), std::string::npos) << pen << "\n" << t;
  EXPECT_EQ(t.find("ShowProgress"), std::string::npos) << t;
  EXPECT_EQ(t.find("ReportTitle"), std::string::npos) << t;
  // Length before size before width, as the paper rule needs.
  EXPECT_LT(t.find("PaperLength"), t.find("PaperSize"));
  EXPECT_LT(t.find("PaperSize"), t.find("PaperWidth"));
}

TEST_F(ReportTest, PageFrameIsAPen) {
  TQuickReport report(nullptr);
  TQRFrame* frame = report.PageFrame();
  frame->SetWidth(3);
  frame->SetWidth(-2);  // ignored, as a pen ignores it
  frame->SetColor(clRed);
  frame->SetDrawLeft(true);
  std::string t = textOf(&report);
  // One string covers several properties, so it checks their order as well as their values: the
  // pen's own come before the DrawTop flag. The width is still 3, as the negative value was
  // dropped.
  EXPECT_NE(
      t.find("PageFrame.Color = clRed\r\n  PageFrame.Width = 3\r\n  PageFrame.DrawTop = False"),
      std::string::npos)
      << t;
  EXPECT_EQ(t.find("PageFrame.Mode"), std::string::npos) << t;
  EXPECT_EQ(t.find("PageFrame.Style"), std::string::npos) << t;

  TQuickReport copy(nullptr);
  TMemoryStream bin;
  WriteComponentStream(&bin, &report);
  bin.SetPosition(0);
  ReadComponentStream(&bin, &copy);
  EXPECT_EQ(copy.PageFrame()->Width(), 3);
  EXPECT_EQ(copy.PageFrame()->Color(), clRed);
  // The mode is not in the stream, so the copy has it from its own construction.
  EXPECT_EQ(copy.PageFrame()->Mode(), pmCopy);
  EXPECT_TRUE(copy.PageFrame()->DrawLeft());
}

// Setting a length turns the paper size to custom, and changing to a named size clears length and
// width to 0. A stream must therefore give the length, then the size, then the width: after a
// length of 2970 the size is already custom, so reading it changes nothing and the length
// survives.
TEST_F(ReportTest, PaperRuleHoldsWhileAStreamIsRead) {
  struct Case {
    TQRPaperSize size;
    int length, width;
  };
  for (Case c : {Case{qrpCustom, 2970, 2100}, Case{qrpCustom, 1000, 500}, Case{qrpA5, 0, 0}}) {
    TQuickReport written(nullptr);
    if (c.size == qrpCustom) {
      written.SetPaperLength(Integer(c.length));
      EXPECT_EQ(written.PaperSize(), qrpCustom);
      written.SetPaperWidth(Integer(c.width));
    } else {
      written.SetPaperSize(c.size);
    }
    TMemoryStream m;
    WriteComponentStream(&m, &written);
    m.SetPosition(0);
    TQuickReport read(nullptr);
    ReadComponentStream(&m, &read);
    EXPECT_EQ(read.PaperSize(), c.size);
    EXPECT_EQ(read.PaperLength(), c.length);
    EXPECT_EQ(read.PaperWidth(), c.width);
  }
  TQuickReport r(nullptr);
  r.SetPaperLength(1234);
  r.SetPaperSize(qrpLetter);
  EXPECT_EQ(r.PaperLength(), 0);
  EXPECT_EQ(r.PaperWidth(), 0);
  r.SetPaperSize(qrpLetter);  // the present value changes nothing
  EXPECT_EQ(r.PaperSize(), qrpLetter);
}

TEST_F(ReportTest, RenderedPageShowsItsTextWhereTheItemLies) {
  TQRBand* title = band(rbTitle, 40);
  TQRLabel* l = label(title, "MMMMMMMM", 100, 10);
  l->SetAlignment(taRightJustify);
  l->SetAutoSize(false);
  l->SetWidth(200);
  const TQRPages& pages = build();
  const TQRPage* page = pages.Pages(0);
  ASSERT_EQ(page->Items().size(), 1u);
  const TQRItem& it = page->Items()[0];
  // X is the left edge of the label's box, whatever the alignment. The shift of the text inside
  // the box is held apart in Text.Offset.
  EXPECT_EQ(it.X, 100 * QRUnitsPerPixel);
  // Right-aligned in its box: the text ends at the box's right edge.
  double w = TextWidth(*l->Font(), "MMMMMMMM");
  EXPECT_NEAR(it.Text.Offset + w, 200 * QRUnitsPerPixel, 1.0);

  for (int dpi : {96, 192}) {
    QImage img(dpi * 9, dpi * 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    RenderPage(&p, pages, 0, dpi);
    p.end();
    int s = dpi / 96;
    int inside = 0, outside = 0;
    for (int y = 0; y < 40 * s; ++y)
      for (int x = 0; x < img.width(); ++x) {
        bool dark = qGray(img.pixel(x, y)) < 128;
        // The window runs from the text's left edge to the box's right edge, with a pixel or two
        // to spare. A text 1500 units wide is 100 pixels at 96 dpi, so x from 198 to 301 counts as
        // inside. At 192 dpi the scale s doubles these positions.
        if (x >= (100 + 200) * s - int(w / 15 * s) - 2 && x <= 300 * s + 1)
          inside += dark;
        else
          outside += dark;
      }
    EXPECT_GT(inside, 50 * s) << dpi;
    EXPECT_EQ(outside, 0) << dpi;
  }
}

TEST_F(ReportTest, RenderedTextsStayInTheirBoxesUnlessSizedToTheirText) {
  struct Case {
    const char* Caption;
    bool AutoSize;
    bool Underline;
    TAlignment Alignment;
    bool Beyond;  // ink right of the box
  };
  const Case Cases[] = {
      {"WWWWWWWWWWWWWWWW", false, false, taLeftJustify, false},
      {"WWWWWWWWWWWWWWWW", false, true, taLeftJustify, false},
      {"WWWWWWWWWWWWWWWW", false, false, taRightJustify, false},
      {"WWWWWWWWWWWWWWWW", true, false, taLeftJustify, true},
      {"Wi", false, true, taRightJustify, false},
  };
  for (const Case& C : Cases) {
    // Each case gets a form of its own, so no band of the case before is printed again. TearDown
    // frees the last one.
    form->Free();
    form = new TWinControl(nullptr);
    report = new TQuickReport(form);
    report->SetPaperSize(qrpA4);
    TQRLabel* l = label(band(rbTitle, 40), C.Caption, 100, 10);
    l->SetAutoSize(C.AutoSize);
    // The box runs from 100 to 160 pixels, and the counts below rely on these two edges.
    l->SetWidth(60);
    l->SetAlignment(C.Alignment);
    if (C.Underline) l->Font()->SetStyle(FontStyleBit(fsUnderline));
    const TQRPages& pages = build();
    QImage img(96 * 9, 96, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    RenderPage(&p, pages, 0, 96);
    p.end();
    // W reaches down to the baseline and no further: only a line lies below it.
    const int baseline = 10 + int(TextAscent(*l->Font()) / QRUnitsPerPixel);
    int inside = 0, beyond = 0, below = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < img.width(); ++x) {
        const bool dark = qGray(img.pixel(x, y)) < 160;
        if (x >= 100 && x < 160) inside += dark;
        // Column 160 is left out of both counts, so a blurred edge there does not pass for text
        // outside the box.
        if (x >= 161) beyond += dark;
        if (dark && y > baseline && x >= 100 && x < 160) ++below;
      }
    EXPECT_GT(inside, 20) << C.Caption << " " << C.AutoSize;
    EXPECT_EQ(beyond > 0, C.Beyond) << C.Caption << " " << C.AutoSize;
    // A few dark pixels under the baseline are put up with as blurred edges; an underline gives
    // far more than 5.
    EXPECT_EQ(below > 5, C.Underline) << C.Caption << " " << below;
  }
}

// ---------------------------------------------------------------------------
// Pages in the page file

// Everything a page holds, as text: its size, its items and its bands.
std::string pageDump(const TQRPage* p) {
  // Two dumps can be compared as strings, and a mismatch shows which item or band differs. Fonts,
  // pens, brushes and pictures appear by their index and not by their content.
  std::string s = std::to_string(p->Width()) + "x" + std::to_string(p->Height()) + "\n";
  for (const TQRItem& it : p->Items()) {
    for (int v : {int(it.Kind), int(it.Clip), int(it.Length), it.X, it.Y, it.Width, it.Height})
      s += std::to_string(v) + " ";
    switch (it.Kind) {
      case TQRItemKind::Text:
        s += "font " + std::to_string(it.Text.Font) + " at " + std::to_string(it.Text.Offset) +
             " " + std::string(p->Text(it));
        break;
      case TQRItemKind::Rectangle:
      case TQRItemKind::Ellipse:
        s += "pen " + std::to_string(it.Shape.Pen) + " brush " + std::to_string(it.Shape.Brush);
        break;
      case TQRItemKind::Line:
        s += "pen " + std::to_string(it.Line.Pen);
        break;
      case TQRItemKind::Picture:
        s += "picture " + std::to_string(it.Picture.Index);
        break;
    }
    s += "\n";
  }
  for (const TQRBandRecord& b : p->Bands())
    s += "band " + std::to_string(int(b.BandType)) + " " + std::to_string(b.Top) + " " +
         std::to_string(b.Height) + "\n";
  return s;
}

QImage sheetImage(const TQRPages& pages, int sheet) {
  // An A4 sheet at 48 dpi: 210 / 25.4 * 48 is 396.9 and 297 / 25.4 * 48 is 561.3.
  QImage img(397, 561, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  RenderSheet(&p, pages, sheet, 48);
  return img;
}

bool pageFileLeft() {
  // rfind with position 0 can match at the very start alone, so this tests for the prefix without
  // searching the rest of the name.
  for (const auto& e : fs::directory_iterator(TempDirectory()))
    if (e.path().filename().string().rfind("~VartoPages", 0) == 0) return true;
  return false;
}

// One customer a page, framed, with the page number below.
class SpillTest : public ReportTest {
 protected:
  void SetUp() override {
    // A temporary folder of its own: tests running beside it have page files too.
    env_.Set("XDG_RUNTIME_DIR", tmp_.path().string());
    ReportTest::SetUp();
    TDataSource* s = query("SELECT CustNo, Company FROM customers ORDER BY CustNo");
    report->SetDataSource(s);
    TQRBand* detail = band(rbDetail, 40);
    // A page break for each record turns the 60 customers into 60 pages, the number the tests
    // below count on.
    detail->SetForceNewPage(true);
    detail->Frame()->SetDrawBottom(true);
    field(detail, s, "CustNo");
    field(detail, s, "Company", 120)->SetAlignment(taRightJustify);
    auto* page = control<TQRSysData>(band(rbPageFooter, 30), 0, 0);
    page->SetData(qrsPageNumber);
  }
  void TearDown() override {
    // A static value shared by the reports built afterwards, so it is put back along with the
    // pages per sheet.
    TQRPages::DefaultResidentPages = 64;
    QRPrinter()->SetPagesPerSheet(1);
    ReportTest::TearDown();
  }
  // The pages of a build that keeps Resident pages in memory, dumped, and
  // the first sheet at PerSheet pages a sheet.
  std::vector<std::string> run(int Resident, int PerSheet, QImage& Sheet, int& Spilled) {
    // Both settings have to be in place before the build that uses them. A Resident of 0 means
    // that no page goes to the file, not that none stays in memory.
    TQRPages::DefaultResidentPages = Resident;
    QRPrinter()->SetPagesPerSheet(PerSheet);
    const TQRPages& pages = build();
    Spilled = pages.SpilledPages();
    std::vector<std::string> dumps;
    // Backwards, so that pages are read back in an order other than the build's.
    for (int i = pages.PageCount(); i-- > 0;) dumps.push_back(pageDump(pages.Pages(i)));
    const_cast<TQRPages&>(pages).SetPagesPerSheet(PerSheet);
    Sheet = sheetImage(pages, 0);
    return dumps;
  }
  // Members are destroyed after TearDown has freed the report, env_ before tmp_, so the folder
  // object outlives the pages that use it.
  TempFolder tmp_;
  EnvGuard env_;
};

TEST_F(SpillTest, PagesFromThePageFileReadBackAsTheyWereBuilt) {
  struct Case {
    int PerSheet;  // 5 by 5 is more pages than are kept read back
  };
  // The same report is built twice per case, once in memory and once through the page file, and
  // the dumps and the drawn sheet must match. At 5 per side a single sheet needs 25 pages read
  // back.
  for (Case C : {Case{1}, Case{3}, Case{5}}) {
    QImage kept, spilled;
    int keptCount = -1, spilledCount = -1;
    std::vector<std::string> inMemory = run(0, C.PerSheet, kept, keptCount);
    std::vector<std::string> fromFile = run(1, C.PerSheet, spilled, spilledCount);
    ASSERT_EQ(inMemory.size(), 60u);
    EXPECT_EQ(keptCount, 0);
    EXPECT_EQ(spilledCount, 59);  // all but the last, which was never finished
    EXPECT_EQ(fromFile, inMemory);
    // The dumps run backwards, so the last one is the first page, with customer 1001.
    EXPECT_NE(inMemory.back().find("1001"), std::string::npos);
    EXPECT_TRUE(spilled == kept) << C.PerSheet << " pages a sheet";
    // The report still holds the pages of the second build here, so no page file may show in the
    // folder even while they are in use.
    EXPECT_FALSE(pageFileLeft());
  }
}

TEST_F(SpillTest, CancelWhileBuildingLeavesNoPageFile) {
  TQRPages::DefaultResidentPages = 2;
  report->SetShowProgress(true);
  // Stops at page 20. With 2 pages kept in memory, earlier ones have gone to the page file by
  // then.
  report->ProgressHandler = [](TQuickReport*, int Page) { return Page < 20; };
  EXPECT_FALSE(report->Prepare());
  EXPECT_EQ(report->QRPages(), nullptr);
  EXPECT_FALSE(pageFileLeft());
  report->ProgressHandler = nullptr;
  // A cancelled build must not spoil the next one, which has to give the full 60 pages again.
  ASSERT_TRUE(report->Prepare());
  EXPECT_EQ(report->QRPages()->PageCount(), 60);
  EXPECT_EQ(report->QRPages()->SpilledPages(), 59);
  report->FreePages();
  EXPECT_FALSE(pageFileLeft());
}

}  // namespace
