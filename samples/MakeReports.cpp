// Writes the sample report files over the demo database (alias DEMO) with the
// engine's own writer routines, as the designer would save them:
//
//   make-sample-reports FOLDER
//
// customers.rpt   the customer list, with a page header, a page footer and a count
// orders.rpt      orders grouped by customer, with sums and counts per customer and in all
// customer.rpt    one customer's orders; the query asks for the customer number; a
//                 calculated field and a memo with tokens
// invoice.rpt     customers with their orders below each, through a detail link
// products.rpt    the products with their pictures

#include <cstdio>
#include <string>

#include "engine/Varto_rp.h"
#include "platform/system/System.h"
#include "samples/ReportWriter.h"

namespace {

using namespace reportwriter;

// Like the four functions after it, this fills a layout whose Def is the report, then saves it as
// the last step, so whatever belongs in the file must be placed before SaveReport. Tables, sources
// and fields find each other by name: renaming "CustSource" means changing MainSourceName, the
// Source call and the fields together.
void CustomerList(TComponent* Owner, const std::string& Path) {
  TLayout L(Owner);
  L.Def->PageObject->SetReportTitle("Customer list");
  L.Def->PageObject->SetPaperSize(qrpA4);
  L.Def->MainSourceName = "CustSource";
  auto* Table = L.Place<TxVartoTable>(780, 0, 33, 29);
  Table->VartoName = "Customers";
  Table->VartoDatabaseName = "DEMO";
  Table->VartoTableName = "customers";
  // Lists the customers by company name; no query is there to sort them.
  Table->VartoIndexfieldnames = "Company";
  L.Source("CustSource", "Customers");

  // Band takes the band's number, its kind and its top. The number is what other settings refer
  // to, while the kind decides its role, as with 3 for a detail band.
  L.Band(1, 1, 0);  // page header
  L.Label("Customer list", 20, 20, 300, true);
  L.Label("Company", 20, 50, 220, true);
  L.Label("City", 250, 50, 150, true);
  L.Label("Country", 410, 50, 80, true);
  L.Band(2, 3, 80);  // detail
  // Heights count from the top of the layout, not of the band: this field at 98 goes with the band
  // at 80. Moving a band means moving its controls as well.
  L.Field("Company", "CustSource", 20, 98, 220);
  L.Field("City", "CustSource", 250, 98, 150);
  L.Field("Country", "CustSource", 410, 98, 80);
  L.Band(3, 9, 130);  // summary
  L.Label("Customers:", 20, 150, 100, true);
  L.Field("#COUNT(CustNo)", "CustSource", 125, 150, 60);
  L.Band(4, 4, 180);  // page footer
  L.Label("Page", 20, 200, 40);
  // The page number comes from no table, so the source name is empty.
  L.Field("#PAGENUMBER", "", 65, 200, 60);
  L.Field("#DATE", "", 400, 200, 100);
  SaveReport(L.Def, Path);
}

void OrdersByCustomer(TComponent* Owner, const std::string& Path) {
  TLayout L(Owner);
  L.Def->PageObject->SetReportTitle("Orders by customer");
  L.Def->MainSourceName = "OrderSource";
  // The amounts in this report pass only "//" as their format, where the other reports spell this
  // pattern out at each amount.
  L.Def->DefaultFormat = "N//#,##0.00";
  // Sorting by Company first keeps a customer's orders together, which the grouping on that field
  // relies on. The inner join leaves out customers without orders.
  L.Query("Orders", {"SELECT c.Company, o.OrderNo, o.SaleDate, o.Total",
                     "FROM orders o JOIN customers c ON c.CustNo = o.CustNo",
                     "ORDER BY c.Company, o.OrderNo"});
  L.Source("OrderSource", "Orders");

  L.Band(1, 0, 0);  // title
  L.Label("Orders by customer", 20, 20, 300, true);
  L.Band(2, 1, 50);  // page header
  L.Label("Order", 40, 68, 80, true);
  L.Label("Date", 130, 68, 100, true);
  Right(L.Label("Total", 300, 68, 120, true));
  auto* Group = L.Band(3, 6, 100);  // group header on the company
  Group->VartoDataSourceName = "OrderSource";
  Group->VartoDataField = "Company";
  L.Field("Company", "OrderSource", 20, 118, 300);
  L.Band(4, 3, 150);  // detail
  L.Field("OrderNo", "OrderSource", 40, 168, 80);
  L.Field("SaleDate", "OrderSource", 130, 168, 100, "d//dd.mm.yyyy");
  Right(L.Field("Total", "OrderSource", 300, 168, 120, "//"));
  // Source and field repeat those of the group header, so both bands follow the same change of
  // company; change them in step.
  auto* Footer = L.Band(5, 8, 200);  // group footer on the company
  Footer->VartoDataSourceName = "OrderSource";
  Footer->VartoDataField = "Company";
  L.Label("Customer total", 130, 218, 150);
  L.Field("#COUNT(OrderNo)", "OrderSource", 40, 218, 80, "%s orders")->VartoReset = 5;
  // VartoReset holds the number of this footer band, 5, so renumbering the bands means changing it
  // too. With it the sum starts afresh for each customer: orders of 100 and 50 give 150, and the
  // next customer begins at zero. Right hands the field back, which lets the setting follow in the
  // same statement.
  Right(L.Field("#SUM(Total)", "OrderSource", 300, 218, 120, "//"))->VartoReset = 5;
  L.Band(6, 9, 250);  // summary
  L.Label("All orders", 130, 268, 150, true);
  // The same expression as in the group footer, but without a VartoReset, so it runs on over all
  // customers.
  Right(L.Field("#SUM(Total)", "OrderSource", 300, 268, 120, "//"));
  L.Band(7, 4, 300);  // page footer
  L.Field("#PAGENUMBER", "", 20, 318, 60);
  SaveReport(L.Def, Path);
}

void OneCustomer(TComponent* Owner, const std::string& Path) {
  TLayout L(Owner);
  L.Def->PageObject->SetReportTitle("Orders of one customer");
  L.Def->MainSourceName = "OrderSource";
  // A_PARAM and the text between the ## marks are the report's own notation, not SQL; they carry
  // the question and, after the semicolon, the value 1001. Since the condition leaves one
  // customer, the title can show Company and the sums need no reset.
  L.Query("Orders", {"SELECT o.OrderNo, o.SaleDate, o.Total, c.Company FROM orders o",
                     "JOIN customers c ON c.CustNo = o.CustNo",
                     "WHERE o.CustNo = A_PARAM ##Customer number;1001##", "ORDER BY o.OrderNo"});
  L.Source("OrderSource", "Orders");

  L.Band(1, 0, 0);  // title
  L.Label("Orders of", 20, 20, 90, true);
  L.Field("Company", "OrderSource", 115, 20, 300);
  auto* Memo = L.Place<TxVartoMemo>(20, 45, 500, 21);
  // Memo tokens end in a semicolon before the bracket, unlike the [Total] of the formula below.
  Memo->Lines()->Add("[Company;] in [#REPORTNAME;] of [#DATE;]");
  L.Label("Order", 40, 75, 80, true);
  Right(L.Label("Total", 300, 75, 100, true));
  Right(L.Label("With tax", 410, 75, 100, true));
  L.Band(2, 3, 100);  // detail
  L.Field("OrderNo", "OrderSource", 40, 118, 80);
  L.Field("SaleDate", "OrderSource", 130, 118, 100, "d//dd.mm.yyyy");
  Right(L.Field("Total", "OrderSource", 300, 118, 100, "N//#,##0.00"));
  // A #CALC field has no column of its own; its value comes from the formula, so a total of 100.00
  // shows as 120.00.
  Right(L.Field("#CALC", "OrderSource", 410, 118, 100, "N//#,##0.00"))
      ->VartoFormula->Add("[Total]*1.2");
  L.Band(3, 9, 150);  // summary
  L.Label("Total", 130, 168, 150, true);
  Right(L.Field("#SUM(Total)", "OrderSource", 300, 168, 100, "N//#,##0.00"));
  L.Field("#COUNT(OrderNo)", "OrderSource", 40, 168, 80, "%s orders");
  SaveReport(L.Def, Path);
}

void Invoice(TComponent* Owner, const std::string& Path) {
  TLayout L(Owner);
  L.Def->PageObject->SetReportTitle("Invoices");
  // The range applies to this index field and limits the report to customer numbers from 1001 to
  // 1003. It names the same field as the index of the Customers table below, so the two must
  // change together.
  L.Def->PageObject->VartoIndexfieldnames = "CustNo";
  L.Def->PageObject->VartoRangeStart = "1001";
  L.Def->PageObject->VartoRangeEnd = "1003";
  L.Def->MainSourceName = "CustSource";
  L.Table("Customers", "customers", "CustNo");
  L.Source("CustSource", "Customers");
  auto* Orders = L.Table("Orders", "orders", "CustNo");
  // Ties the orders to the current customer through CustNo, which is also the index of the Orders
  // table. Without the link each customer would be followed by everyone's orders.
  Orders->VartoMasterSourceName = "CustSource";
  Orders->VartoMasterfields = "CustNo";
  L.Source("OrderSource", "Orders");

  L.Band(1, 3, 0);  // a customer
  L.Label("Invoice for", 20, 20, 100, true);
  L.Field("Company", "CustSource", 125, 20, 300);
  L.Field("City", "CustSource", 430, 20, 150);
  auto* Detail = L.Place<TxVartoDetail>(660, 20, 33, 29);
  Detail->VartoName = "OrderLines";
  Detail->VartoDataSourceName = "OrderSource";
  Detail->VartoMasterName = "MASTER";
  // These are the numbers given to the Band calls below. Band 2 has the same kind as the
  // customer's band 1; it is this link that puts it under the customer.
  Detail->VartoDetailBand = 2;
  Detail->VartoFooterBand = 3;
  L.Band(2, 3, 50);  // an order, under its customer
  L.Field("OrderNo", "OrderSource", 40, 68, 80);
  L.Field("SaleDate", "OrderSource", 130, 68, 100, "d//dd.mm.yyyy");
  Right(L.Field("Total", "OrderSource", 300, 68, 100, "N//#,##0.00"));
  L.Band(3, 8, 100);  // after the customer's orders
  // Starts at 300 and is 100 wide like the amount column, so it rules off the orders just above
  // the sum at 120.
  L.Place<TVartoLine>(300, 116, 100, 1);
  L.Label("Amount due", 130, 120, 150, true);
  // Resets with footer band 3, so each invoice sums its own orders only.
  Right(L.Field("#SUM(Total)", "OrderSource", 300, 120, 100, "N//#,##0.00"))->VartoReset = 3;
  SaveReport(L.Def, Path);
}

void Products(TComponent* Owner, const std::string& Path) {
  TLayout L(Owner);
  L.Def->PageObject->SetReportTitle("Products");
  L.Def->MainSourceName = "ProductSource";
  L.Table("Products", "products", "Name");
  L.Source("ProductSource", "Products");

  L.Band(1, 1, 0);  // page header
  L.Label("Products", 20, 20, 300, true);
  L.Band(2, 3, 50);  // detail
  L.Field("Name", "ProductSource", 20, 68, 150);
  Right(L.Field("Price", "ProductSource", 180, 68, 100, "N//#,##0.00"));
  // The pictures are square.
  auto* Picture = L.Field("Picture", "ProductSource", 300, 68, 32);
  // Field takes a width but no height, so the height is set here to match the width of 32.
  Picture->SetHeight(32);
  SaveReport(L.Def, Path);
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when a report fails and 0 when all are written. The first
// failure ends the run; files saved before it stay in the folder.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-sample-reports FOLDER\n");
    return 2;
  }
  const std::string Dir = argv[1];
  // Comes before any report is built, so that profile names resolve to the Windows directory and
  // the regional settings are loaded by then.
  InstallSystemServices();
  // Declared outside the try block, so the owner handed to all five layouts outlives each of them,
  // even when one throws.
  TComponent Owner(nullptr);
  try {
    CustomerList(&Owner, Dir + "/customers.rpt");
    OrdersByCustomer(&Owner, Dir + "/orders.rpt");
    OneCustomer(&Owner, Dir + "/customer.rpt");
    Invoice(&Owner, Dir + "/invoice.rpt");
    Products(&Owner, Dir + "/products.rpt");
  } catch (const std::exception& E) {
    std::fprintf(stderr, "make-sample-reports: %s\n", E.what());
    return 1;
  }
  return 0;
}
