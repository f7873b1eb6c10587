/*
 * Scripts the table, data source, query, detail link and database dialogs, then checks the report
 * objects they write to. Each test places objects on the host form, queues answers in a TResponder
 * and then calls an Edit function, which opens the dialog and runs the queued lambda on it.
 * Answers are queued in the order in which forms and message boxes open, and r.Log() is indexed in
 * that same order. An Edit function returns true when its dialog ended with OK and false when it
 * was cancelled.
 */
#include "designer/F_data.h"
#include "designer/F_detail.h"
#include "designer/F_query.h"
#include "designer/F_source.h"
#include "designer/F_tables.h"
#include "tests/designer/DialogSupport.h"

namespace {

TEST_F(DemoDialogTest, TableDialogOffersAliasesTablesIndexesAndMasterFields) {
  DatabaseObject("Sales", "DEMO");
  Source("SrcCust", "TCust");
  TableObject("TCust", "customers");
  auto* orders = TableObject("TOrders", "orders");
  // Differs from the Company index chosen below, so the final check on the index cannot pass
  // unless the dialog wrote it.
  orders->VartoIndexfieldnames = "CustNo";
  TResponder r;
  AnswerForm<TFrm_Tables>(r, [](TFrm_Tables* d) {
    EXPECT_EQ(d->Caption(), "Tables");
    EXPECT_EQ(d->Edt_NomTable->Text(), "TOrders");
    EXPECT_EQ(d->Cmb_Table->Text(), "orders");
    // Aliases and the report's own database objects share one list: DEMO is an alias, Sales the
    // object made above.
    EXPECT_EQ(d->Cmb_DataBase->Items()->Text(), "DEMO\r\nSales\r\n");
    EXPECT_NE(d->Cmb_Table->Items()->IndexOf("customers"), -1);
    EXPECT_NE(d->Cmb_Table->Items()->IndexOf("items"), -1);
    d->Cmb_Table->SetText("customers");
    // Called after the table name has changed, so the indexes offered are those of customers, not
    // of the orders table the dialog opened with.
    d->Cmb_IndexFieldNamesDropDown(d->Cmb_IndexFieldNames);
    EXPECT_NE(d->Cmb_IndexFieldNames->Items()->IndexOf("Company"), -1);
    EXPECT_NE(d->Cmb_IndexFieldNames->Items()->IndexOf("Country;City"), -1);
    d->Cmb_SourceMaitreDropDown(d->Cmb_SourceMaitre);
    EXPECT_EQ(d->Cmb_SourceMaitre->Items()->Text(), "SrcCust\r\n");
    // Typed in lower case: the source SrcCust is still found for the master fields below, and the
    // name is stored as typed.
    d->Cmb_SourceMaitre->SetText("srccust");
    d->Cmb_DataBase->SetText("Sales");  // a database object of the report, asked through its alias
    d->Cmb_ChampsmaitreDropDown(d->Cmb_Champsmaitre);
    EXPECT_EQ(d->Cmb_Champsmaitre->Items()->Get(0), "CustNo");
    d->Cmb_Champsmaitre->SetText("CustNo");
    d->Cmb_IndexFieldNames->SetText("Company");
    d->Edt_NomTable->SetText("TCustomers");
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditTable(orders, Host->ObjectList));
  EXPECT_EQ(orders->VartoName, "TCustomers");
  EXPECT_EQ(orders->VartoDatabaseName, "Sales");
  EXPECT_EQ(orders->VartoTableName, "customers");
  EXPECT_EQ(orders->VartoIndexfieldnames, "Company");
  EXPECT_EQ(orders->VartoMasterfields, "CustNo");
  EXPECT_EQ(orders->VartoMasterSourceName, "srccust");
  // Filling the lists, also through the Sales object, must leave no database behind in the
  // session.
  EXPECT_EQ(Session()->DatabaseCount(), 0);
}

TEST_F(DemoDialogTest, ATableWhoseDatabaseCannotBeReachedStillOpensItsDialog) {
  auto* t = TableObject("T", "customers", "NOPE");
  auto* empty = TableObject("E", "", "");
  // The object's whole saved text, compared at the end to show that neither the error nor Cancel
  // changed a property.
  std::string before = Text(t);
  TResponder r;
  r.Button(mrOk);  // the error, shown before the dialog
  AnswerForm<TFrm_Tables>(r, [](TFrm_Tables* d) {
    EXPECT_EQ(d->Cmb_Table->Items()->Count(), 0);
    EXPECT_EQ(d->Cmb_DataBase->Text(), "NOPE");
    d->CancelBtn->Click();
  });
  // No button is queued before this form: an object without a database name opens its dialog with
  // no error box.
  AnswerForm<TFrm_Tables>(r, [](TFrm_Tables* d) {
    EXPECT_EQ(d->Cmb_Table->Items()->Count(), 0);
    d->Cmb_TableDropDown(d->Cmb_Table);  // no database entered: stays empty
    EXPECT_EQ(d->Cmb_Table->Items()->Count(), 0);
    d->Cmb_DataBase->SetText("DEMO");
    // The same handler that left the list empty fills it once a database is entered, so the tables
    // are fetched at the drop-down and not just at opening.
    d->Cmb_TableDropDown(d->Cmb_Table);
    EXPECT_NE(d->Cmb_Table->Items()->IndexOf("orders"), -1);
    d->CancelBtn->Click();
  });
  EXPECT_FALSE(EditTable(t, Host->ObjectList));
  EXPECT_FALSE(EditTable(empty, Host->ObjectList));
  EXPECT_EQ(r.Log()[0].Text, "Alias 'NOPE' not found");
  EXPECT_EQ(Text(t), before);
}

TEST_F(DemoDialogTest, SourceAndQueryDialogsOfferTheReportsNames) {
  DatabaseObject("Sales", "DEMO");
  TableObject("TCust", "customers");
  auto* q = QueryObject("QOrders", "SELECT *\r\nFROM orders");
  auto* s = Source("SrcCust", "TCust");
  TResponder r;
  AnswerForm<TFrm_Source>(r, [](TFrm_Source* d) {
    EXPECT_EQ(d->Caption(), "Datasource");
    // Queries and tables are offered together in name order: QOrders comes first although TCust
    // was created before it.
    EXPECT_EQ(d->Cmb_source->Items()->Text(), "QOrders\r\nTCust\r\n");
    EXPECT_EQ(d->edtSourceName->Text(), "SrcCust");
    d->edtSourceName->SetText("SrcOrders");
    d->Cmb_source->SetText("QOrders");
    d->OKBtn->Click();
  });
  AnswerForm<TFrm_Query>(r, [](TFrm_Query* d) {
    EXPECT_EQ(d->Caption(), "Query");
    EXPECT_EQ(d->Cmb_DataBase->Items()->Text(), "DEMO\r\nSales\r\n");
    EXPECT_EQ(d->Cmb_DataBase->Text(), "DEMO");
    // Lines()->Text() ends each line with a break, so the last line gains one that the original
    // SQL did not have.
    EXPECT_EQ(d->TMemo_SQL->Lines()->Text(), "SELECT *\r\nFROM orders\r\n");
    d->TMemo_SQL->Lines()->SetText("SELECT OrderNo\r\nFROM orders\r\nWHERE Paid\r\n");
    d->Cmb_DataBase->SetText("Sales");
    d->OKBtn->Click();
  });
  // The source is edited before the query because its form was queued first.
  EXPECT_TRUE(EditDataSource(s, Host->ObjectList));
  EXPECT_TRUE(EditQuery(q, Host->ObjectList));
  EXPECT_EQ(s->VartoName, "SrcOrders");
  EXPECT_EQ(s->VartoDataSet, "QOrders");
  EXPECT_EQ(q->VartoDatabaseName, "Sales");
  EXPECT_EQ(q->VartoSQL->Count(), 3);
  EXPECT_NE(Text(q).find("'WHERE Paid'"), std::string::npos);
}

TEST_F(DialogTest, DetailLinkDialogOffersBandsAndControllers) {
  for (Integer n : {1, 2, 3}) Make<TVartoBand>(0, n * 50, 400, 15)->VartoOrdBand = n;
  Make<TxVartoSource>(0, 0, 28, 28)->VartoName = "SrcItems";
  auto* other = Make<TxVartoDetail>(0, 0, 28, 28);
  other->VartoName = "Orders";
  auto* link = Make<TxVartoDetail>(0, 0, 28, 28);
  link->VartoName = "Items";
  link->VartoDetailBand = 2;
  TResponder r;
  AnswerForm<TFrm_Detail>(r, [](TFrm_Detail* d) {
    EXPECT_EQ(d->Caption(), "Detail link");
    for (TComboBox* b : {d->Cmb_DetailBand, d->Cmb_HeaderBand, d->Cmb_FooterBand})
      EXPECT_EQ(b->Items()->Text(), "1\r\n2\r\n3\r\n");
    // The fixed entry Master comes first, then the detail links in creation order, the edited link
    // included.
    EXPECT_EQ(d->Cmb_Master->Items()->Text(), "Master\r\nOrders\r\nItems\r\n");
    EXPECT_EQ(d->Cmb_DetailBand->Text(), "2");
    // A word in a number box makes OK show a message and leave ModalResult at mrNone, so the
    // lambda carries on in the same dialog and ends it with a second OK.
    d->Cmb_FooterBand->SetText("three");
    d->OKBtn->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    // An empty band box is accepted and stored as 0.
    d->Cmb_FooterBand->SetText("");
    d->Cmb_HeaderBand->SetText("1");
    d->Cmb_Master->SetText("Orders");
    d->Cmb_DataSource->SetText("SrcItems");
    d->OKBtn->Click();
  });
  // Queued after the form because the box opens while the form's lambda is already running; the
  // form is log entry 0 and the message entry 1.
  r.Button(mrOk);
  EXPECT_TRUE(EditDetailLink(link, Host->ObjectList));
  EXPECT_EQ(r.Log()[1].Text, "Footer band must be a whole number from 0 to 32767.");
  EXPECT_EQ(link->VartoFooterBand, 0);
  EXPECT_EQ(link->VartoHeaderBand, 1);
  EXPECT_EQ(link->VartoMasterName, "Orders");
  EXPECT_EQ(link->VartoDataSourceName, "SrcItems");
}

TEST_F(DialogTest, DatabaseDialogMasksThePasswordAndKeepsWhatIsNotChanged) {
  auto* db = Make<TxVartoDataBase>(0, 0, 28, 28);
  db->VartoName = "Sales";
  db->VartoDatabaseName = "SHOP";
  db->VartoTransIsolation = 7;  // from a file: none of the three
  db->VartoParams->SetText("USER NAME=report\r\nPASSWORD=s3cret\r\n");
  TResponder r;
  AnswerForm<TFrm_DataBase>(r, [](TFrm_DataBase* d) {
    EXPECT_EQ(d->Caption(), "DataBase");
    // The value 7 has no radio button, so none is selected. OK must then keep the 7 instead of
    // writing the index -1.
    EXPECT_EQ(d->R_TransIsolation->ItemIndex(), -1);
    // Only the password's value is masked. If the masked line is left alone, OK keeps the stored
    // password and does not save the asterisks.
    EXPECT_EQ(d->Mem_Params->Lines()->Text(), "USER NAME=report\r\nPASSWORD=********\r\n");
    EXPECT_EQ(d->ActiveControl(), d->OKBtn);
    d->X_LoginPrompt->SetChecked(true);
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDatabase(db));
  EXPECT_EQ(db->VartoTransIsolation, 7);
  EXPECT_EQ(db->VartoParams->Text(), "USER NAME=report\r\nPASSWORD=s3cret\r\n");
  EXPECT_TRUE(db->VartoLoginPrompt);

  AnswerForm<TFrm_DataBase>(r, [](TFrm_DataBase* d) {
    d->R_TransIsolation->SetItemIndex(2);
    // The password line is no longer the mask, so it replaces the old one exactly as typed, with
    // its lower-case key and the blanks around the equals sign.
    d->Mem_Params->Lines()->SetText("USER NAME=admin\r\npassword = n3w\r\n");
    d->OKBtn->Click();
  });
  EXPECT_TRUE(EditDatabase(db));
  EXPECT_EQ(db->VartoTransIsolation, 2);
  EXPECT_EQ(db->VartoParams->Text(), "USER NAME=admin\r\npassword = n3w\r\n");
}

}  // namespace
