/*
 * Tests the label and field dialog, and FillFieldList, which lists the fields a data source
 * offers. The dialog tests queue answers in a TResponder, call EditObject and check the control.
 * The list tests follow a chain of names: a source names a data set, which is a table or query
 * object, which names an alias or a database object. Their fixture keeps one list and one pair of
 * data sets for the whole test, so what one call leaves in the list is there for the next.
 */
#include "designer/F_field.h"
#include "tests/designer/DialogSupport.h"

namespace {

using Field = TFrm_Field;

TEST_F(DialogTest, ALabelDataFieldAndMemoEachGetTheirDialogCancelOnTheFirst) {
  auto* band = Make<TVartoBand>(0, 0, 400, 15);
  band->VartoOrdBand = 3;
  auto* band2 = Make<TVartoBand>(0, 100, 400, 15);
  // A second band with the same number; the dialog lists both and does not merge them.
  band2->VartoOrdBand = 3;
  auto* src = Make<TxVartoSource>(300, 20, 28, 28);
  src->VartoName = "SrcCust";
  auto* label = Make<TxVartoLabel>(10, 20, 80, 17);
  label->SetCaption("Customers");
  auto* field = Make<TVartoEdit>(10, 40, 80, 17);
  field->SetCaption("Company");
  field->VartoFormat = "//";
  field->VartoReset = 3;
  field->VartoFormula->Add("[Total]*2");
  auto* memo = Make<TxVartoMemo>(10, 60, 200, 40);
  memo->VartoCaption = "old";
  std::string labelBefore = Text(label);

  TResponder r;
  AnswerForm<Field>(r, [](Field* d) {
    EXPECT_EQ(d->Caption(), "Label and Field");
    EXPECT_EQ(d->CmbValue->Text(), "Customers");
    // A plain label has no data behind it, so its dialog gets neither source names nor an object
    // list.
    EXPECT_EQ(d->Cmb_source->Items()->Count(), 0);
    EXPECT_EQ(d->ObjectList, nullptr);
    d->CmbValue->SetText("Changed");
    d->BtnBit_Annule->Click();
  });
  AnswerForm<Field>(r, [](Field* d) {
    EXPECT_EQ(d->CmbValue->Text(), "Company");
    EXPECT_EQ(d->Cmb_source->Items()->Text(), "SrcCust\r\n");
    EXPECT_EQ(d->Cmb_ResetBand->Items()->Text(), "3\r\n3\r\n");  // two bands numbered 3
    EXPECT_EQ(d->Cmb_ResetBand->Text(), "3");
    EXPECT_EQ(d->Edt_Format->Text(), "//");
    EXPECT_EQ(d->Mem_Formules->Lines()->Text(), "[Total]*2\r\n");
    EXPECT_FALSE(d->Chk_invisible->Visible());
    d->CmbValue->SetText("#SUM(Total)");
    // No source of this name exists on the form; the box takes free text and the name is stored
    // unchecked.
    d->Cmb_source->SetText("SrcOrders");
    d->Edt_Format->SetText("N//0.00");
    d->Cmb_ResetBand->SetText("");
    d->Chk_Duplicate->SetChecked(true);
    d->Chk_Align->SetChecked(true);
    d->Mem_Formules->Lines()->SetText("1+1\r\n2\r\n");
    d->BtnBit_Ok->Click();
  });
  AnswerForm<Field>(r, [](Field* d) {
    EXPECT_EQ(d->CmbValue->Text(), "old");
    d->CmbValue->SetText("Dear [Company;//],");
    d->Cmb_source->SetText("SrcCust");
    d->Edt_Format->SetText("ignored");
    d->Chk_Duplicate->SetChecked(true);
    d->BtnBit_Ok->Click();
  });
  // The first three objects use the three queued answers in this order; the band and the source
  // open nothing and use none.
  std::vector<TControl*> selection = {label, field, memo, band, src};
  int shown = 0;
  // Counts the dialogs ended with OK: 0 for the cancelled label, 1 each for the field and the
  // memo, 0 for the band and the source, which makes 2.
  for (TControl* c : selection) shown += EditObject(c, Host->ObjectList) ? 1 : 0;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(r.Log().size(), 3u);  // no dialog for the band or the data source
  EXPECT_EQ(Text(label), labelBefore);
  EXPECT_EQ(field->Caption(), "#SUM(Total)");
  EXPECT_EQ(field->VartoDataSourceName, "SrcOrders");
  EXPECT_EQ(field->VartoFormat, "N//0.00");
  EXPECT_EQ(field->TVartoLabel::VartoFormat, "");  // the data field's own format is the one set
  EXPECT_EQ(field->VartoReset, 0);                 // an empty band box means no band
  EXPECT_TRUE(field->VartoNoRepeat);
  EXPECT_TRUE(field->VartoAlignToBand);
  EXPECT_EQ(field->VartoFormula->Text(), "1+1\r\n2\r\n");
  EXPECT_EQ(memo->VartoCaption, "Dear [Company;//],");
  EXPECT_EQ(memo->VartoDataSourceName, "SrcCust");
  std::string text = Text(field);
  EXPECT_NE(text.find("VartoFormat = 'N//0.00'"), std::string::npos) << text;
}

TEST_F(DialogTest, AResetBandThatIsNoBandNumberIsRefused) {
  auto* field = Make<TVartoEdit>(10, 40, 80, 17);
  TResponder r;
  AnswerForm<Field>(r, [](Field* d) {
    d->Cmb_ResetBand->SetText("two");
    d->BtnBit_Ok->Click();
    EXPECT_EQ(d->ModalResult(), mrNone);
    // A hexadecimal entry is accepted after the refused word, in the same open dialog, and is
    // stored as 10.
    d->Cmb_ResetBand->SetText("$A");
    d->BtnBit_Ok->Click();
  });
  r.Button(mrOk);
  EXPECT_TRUE(EditObject(field, Host->ObjectList));
  EXPECT_EQ(r.Log()[1].Text, "Raz band must be a whole number from 0 to 32767.");
  EXPECT_EQ(field->VartoReset, 10);
}

class FieldListTest : public DemoDialogTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, as the two data sets are then created with Host as their owner.
    DemoDialogTest::SetUp();
    Table = new TTable(Host);
    Query = new TQuery(Host);
  }
  // Runs FillFieldList and returns the list as text. Items is not cleared here, so a call that
  // leaves the list alone returns the previous result. WithCalc puts #CALC ahead of the fields.
  std::string fill(const std::string& SourceName, bool WithCalc = true) {
    FillFieldList(SourceName, Host->ObjectList, &Items, Table, Query, WithCalc);
    return Items.Text();
  }
  TTable* Table = nullptr;
  TQuery* Query = nullptr;
  TStringList Items;
};

TEST_F(FieldListTest, ListsTheFieldsOfTheDataSetBehindTheSource) {
  Source("SrcOrders", "QOrders");
  // Three objects share this name in different case. Names match without regard to case and the
  // first one created wins, so the result is CustNo and not OrderNo.
  QueryObject("qorders", "SELECT CustNo FROM customers");
  QueryObject("QOrders", "SELECT OrderNo, Total FROM orders");
  TableObject("QORDERS", "items");  // a table after both: the first of the names decides
  Source("SrcCust", "TCust");
  TableObject("TCust", "customers");
  EXPECT_EQ(fill("srcorders"), "#CALC\r\nCustNo\r\n");
  EXPECT_EQ(fill("SrcCust", false),
            "CustNo\r\nCompany\r\nCity\r\nCountry\r\nSince\r\nActive\r\nCredit\r\n");
  // Unknown sources and data sets leave the list as it was; an empty name empties it.
  Source("SrcNowhere", "Nothing");
  // WithCalc is on here, yet #CALC does not appear, which shows that an unknown source leaves the
  // list wholly untouched.
  EXPECT_EQ(fill("NoSuchSource"),
            "CustNo\r\nCompany\r\nCity\r\nCountry\r\nSince\r\nActive\r\nCredit\r\n");
  EXPECT_EQ(fill("SrcNowhere"),
            "CustNo\r\nCompany\r\nCity\r\nCountry\r\nSince\r\nActive\r\nCredit\r\n");
  EXPECT_EQ(fill(""), "");
  // Without an object list nothing is added, not even #CALC; the list was already empty from the
  // call before.
  FillFieldList("SrcCust", nullptr, &Items, Table, Query, true);
  EXPECT_EQ(Items.Text(), "");
}

TEST_F(FieldListTest, MarkersTakeTheirDefaultsAsARunFillsThem) {
  Source("S", "Q");
  // The apostrophe in the SQL comment must not be taken for the start of a string, which could
  // hide the marker on the next line. The marker carries its own default, 1221, so the query can
  // be opened without asking for a value.
  QueryObject("Q",
              "SELECT Company -- the customer's name\r\n"
              "FROM customers WHERE CustNo = A_PARAM ##Customer;1221##");
  TResponder r;  // no question may be asked
  EXPECT_EQ(fill("S", false), "Company\r\n");
  EXPECT_EQ(r.Log().size(), 0u);
}

TEST_F(FieldListTest, AQueryThatWritesKeepsItsRows) {
  Source("S", "Q");
  QueryObject("Q", "DELETE FROM items");
  // A statement that returns no fields must be rejected without being run. The separate count
  // below proves that the DELETE never reached the table.
  EXPECT_THROW(fill("S"), Exception);
  auto* count = new TQuery(Host);
  count->SetDatabaseName("DEMO");
  count->SQL()->SetText("SELECT COUNT(*) AS N FROM items");
  count->Open();
  EXPECT_GT(count->FieldByName("N")->AsInteger(), 0);
}

TEST_F(FieldListTest, ADatabaseObjectIsAskedForThroughItsAlias) {
  auto* db = Make<TxVartoDataBase>(0, 0, 28, 28);
  db->VartoName = "Sales";
  db->VartoDatabaseName = "DEMO";
  Source("S", "T");
  // SALES matches the object Sales in spite of its case, and the object leads on to the alias
  // DEMO.
  TableObject("T", "products", "SALES");
  // ProdNo and its line break are 8 characters, so only the first field is compared.
  EXPECT_EQ(fill("S", false).substr(0, 8), "ProdNo\r\n");
  EXPECT_EQ(Session()->DatabaseCount(), 0);  // nothing stays connected
}

TEST_F(FieldListTest, AnUnreachableDatabaseShowsItsErrorAndTheListStaysClosed) {
  Source("S", "T");
  TableObject("T", "customers", "NOPE");
  auto* field = Make<TVartoEdit>(10, 40, 80, 17);
  field->VartoDataSourceName = "S";
  TResponder r;
  AnswerForm<Field>(r, [](Field* d) {
    // A marker entry: if the failed drop-down cleared or refilled the list, it would be gone.
    d->CmbValue->Items()->SetText("kept\r\n");
    d->Show();
    // Opening the list asks the database for its fields; the error box this raises is answered by
    // the button queued below.
    d->CmbValue->SetDroppedDown(true);
    EXPECT_FALSE(d->CmbValue->DroppedDown());
    EXPECT_EQ(d->CmbValue->Items()->Text(), "kept\r\n");
    d->BtnBit_Annule->Click();
  });
  r.Button(mrOk);
  EditObject(field, Host->ObjectList);
  // Entry 1 is read next, so the test must stop here if the error box did not appear.
  ASSERT_EQ(r.Log().size(), 2u);
  EXPECT_EQ(r.Log()[1].Text, "Alias 'NOPE' not found");
}

}  // namespace
