// Report objects, report files and runs through the report component, driven
// as a form that holds the component would: files written with the engine's
// own writer routines, dialogs answered by the responder, the preview taken by
// the preview hook.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Varto.h"
#include "engine/Varto_rp.h"
#include "platform/classes/Streaming.h"
#include "platform/forms/Responder.h"
#include "platform/printers/PrintDialog.h"
#include "platform/printers/Printers.h"
#include "platform/qrep/QRPrev.h"
#include "platform/system/System.h"
#include "samples/ReportWriter.h"
#include "tests/support/ClaimingPicture.h"
#include "tests/support/ReportFixture.h"

namespace fs = std::filesystem;

namespace {

using namespace reportwriter;

// ---------------------------------------------------------------------------
// Writing report files as the designer does

// The report file of a definition held by a host form.
std::string ReportBytes(TVartoReportForm* Def, int Version = 110) {
  // The version is written into the file as given, so a caller can produce files the reader treats
  // as another version. The stream keeps the whole file in memory, which lets tests patch single
  // bytes before anything reaches the disk.
  TMemoryStream M;
  WriteReportFile(&M, ContentOf(Def, Integer(Version)), false);
  return M.Bytes();
}

// The stream is a temporary that closes at the end of the statement, so the file is complete when
// the next line runs. Binary mode keeps the bytes as they are, and an existing file of the same
// name is replaced, which the loops below rely on when they reuse one path.
void WriteFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream(Path, std::ios::binary) << Bytes;
}

// ---------------------------------------------------------------------------

class ReportTest : public ReportFixture {
 protected:
  // The base fixture sets up first, and the component is then created with Owner as its owner, so
  // no test deletes it.
  void SetUp() override {
    ReportFixture::SetUp();
    Report = new TVartoReport(&Owner);
  }
  // The print dialog hook is a global that tests fill with lambdas holding references to their
  // locals. Left set, it would call into a finished test, so it is cleared here.
  void TearDown() override {
    ReportFixture::TearDown();
    PrintDialogHook = nullptr;
  }

  // Saves Def as it stands at the moment of the call. A test must finish placing and setting
  // objects first, because later changes do not reach the file.
  std::string Save(const std::string& Name, int Version = 110) {
    const std::string Path = Dir / Name;
    WriteFile(Path, ReportBytes(Def, Version));
    return Path;
  }
  // Hands back the code of Execute: 0 after a preview, a cancelled dialog or a refused signature,
  // and a negative search code when the file is not found. Errors raised by the run pass through
  // to the caller.
  Integer Run(const std::string& Path) {
    Report->SetFilename(Path);
    return Report->Execute();
  }
  // Turns a failed run into its message, so that one comparison checks both that it failed and
  // why. A run that ends normally gives "(no error)", which a test can also expect. Exceptions not
  // derived from Exception are not caught and fail the test.
  std::string RunFailure(const std::string& Path) {
    try {
      Run(Path);
    } catch (const Exception& E) {
      return E.Message();
    }
    return "(no error)";
  }
  // Nothing of a run remains: no host form, no run form.
  void ExpectNothingLeft() {
    // The host form of a run is owned by the component, so a count of 0 means it was freed.
    // ReportQR is the global pointer to the run form and must be null again, or the next user
    // would follow it to a form that is gone.
    EXPECT_EQ(Report->ComponentCount(), 0);
    EXPECT_EQ(ReportQR, nullptr);
  }

  TVartoReport* Report = nullptr;
};

// ---------------------------------------------------------------------------
// Report objects

TEST_F(ReportTest, ObjectsStartAsTheirClassesSay) {
  // These objects are created directly with an owner but no parent, which shows the values their
  // constructors give before anything places them or a file is read.
  auto* Band = new TVartoBand(Def);
  EXPECT_FALSE(Band->Visible());
  EXPECT_EQ(Band->Left(), 0);
  EXPECT_EQ(Band->Width(), 4000);
  EXPECT_EQ(Band->Height(), 15);
  EXPECT_EQ(Band->Caption(), "????");
  EXPECT_EQ(Band->BevelInner(), bvRaised);
  EXPECT_EQ(Band->BevelOuter(), bvNone);
  EXPECT_EQ(Band->Alignment(), taLeftJustify);
  EXPECT_EQ(Band->Font()->Color(), TColor(0xFF0000));
  EXPECT_EQ(Band->Font()->Size(), 8);
  EXPECT_EQ(Band->VartoNumBand, -1);
  EXPECT_TRUE(Band->VartoEnabled);
  EXPECT_EQ(Band->VartoColor, 0xFFFFFF);

  // A braced list is evaluated from left to right, so the label registers before the edit. Both go
  // through the common base pointer, since the edit is expected to start with the label's values.
  for (TVartoLabel* L : {static_cast<TVartoLabel*>(new TxVartoLabel(Def)),
                         static_cast<TVartoLabel*>(new TVartoEdit(Def))}) {
    EXPECT_FALSE(L->Visible());
    EXPECT_EQ(L->Cursor(), crArrow);
    EXPECT_EQ(L->Width(), 85);
    EXPECT_EQ(L->Height(), 21);
    EXPECT_EQ(L->Font()->Name(), "Arial");
    EXPECT_EQ(L->Font()->Size(), 10);
    EXPECT_EQ(L->Vartothick, 1);
    ASSERT_NE(L->VartoFormula, nullptr);
    EXPECT_FALSE(L->Transparent());
  }

  auto* Memo = new TxVartoMemo(Def);
  EXPECT_FALSE(Memo->Visible());
  EXPECT_EQ(Memo->Width(), 200);
  EXPECT_EQ(Memo->Height(), 100);
  EXPECT_FALSE(Memo->WordWrap());
  EXPECT_EQ(Memo->VartoThick, 1);

  // The two shapes share their defaults except for the height, which is 1 for the line and 20 for
  // the rectangle, so the expected height travels with the object.
  for (auto [Shape, Height] : {std::pair<TVartoShape*, int>{new TVartoLine(Def), 1},
                               std::pair<TVartoShape*, int>{new TVartoRectangle(Def), 20}}) {
    EXPECT_EQ(Shape->Width(), 80);
    EXPECT_EQ(Shape->Height(), Height);
    EXPECT_EQ(Shape->Brush()->Color(), TColor(0xFFFFFF));
    EXPECT_EQ(Shape->Brush()->Style(), bsSolid);
    EXPECT_EQ(Shape->Pen()->Color(), clBlack);
    EXPECT_FALSE(Shape->Visible());
  }

  auto* Query = new TxVartoQuery(Def);
  auto* Base = new TxVartoDataBase(Def);
  EXPECT_EQ(Query->Width(), 33);
  EXPECT_EQ(Query->Height(), 29);
  ASSERT_NE(Query->VartoSQL, nullptr);
  ASSERT_NE(Base->VartoParams, nullptr);

  // Every object registered in creation order.
  ASSERT_NE(Def->ObjectList, nullptr);
  // One band, a label, an edit, a memo, a line, a rectangle, a query and a database make 8.
  EXPECT_EQ(Def->ObjectList->Count(), 8);
  EXPECT_EQ(Def->ObjectList->First(), Band);
  EXPECT_EQ(Def->ObjectList->Last(), Base);
}

TEST_F(ReportTest, AnObjectFreedAloneLeavesTheListAndTheLastFreesIt) {
  auto* A = Place<TxVartoLabel>();
  auto* B = Place<TVartoBand>();
  auto* Loose = new TxVartoSource(Def);  // no parent: like a clipboard copy
  A->Free();
  // B and Loose are still registered, so the list must survive the removal of A. Only the address
  // of A is compared here, as the object itself is gone.
  ASSERT_NE(Def->ObjectList, nullptr);
  EXPECT_EQ(Def->ObjectList->IndexOf(A), -1);
  Loose->Free();  // without a parent it leaves the list as it is
  // The 2 entries are B and the pointer to the freed Loose.
  EXPECT_EQ(Def->ObjectList->Count(), 2);
  // Takes the stale pointer out by address, without touching the object. Were it still there, B
  // would not be the last entry and freeing B would not empty the list.
  Def->ObjectList->Remove(Loose);
  B->Free();
  EXPECT_EQ(Def->ObjectList, nullptr);
  // With the old list freed and the pointer null, the next object has to bring a new list into
  // being, and it becomes that list's first entry.
  auto* C = Place<TVartoLine>();
  ASSERT_NE(Def->ObjectList, nullptr);
  EXPECT_EQ(Def->ObjectList->First(), C);
}

TEST_F(ReportTest, AnOwnerOfAnotherClassFailsBeforeTheObjectRegisters) {
  TForm* Other = new TForm(&Owner);
  // The count is taken before the failing constructors and compared after them: an object whose
  // constructor throws must not stay behind among the owner's components.
  const int Before = Other->ComponentCount();
  EXPECT_THROW(new TxVartoLabel(Other), EInvalidCast);
  EXPECT_THROW(new TVartoBand(Other), EInvalidCast);
  EXPECT_THROW(new TVartoLine(Other), EInvalidCast);
  EXPECT_EQ(Other->ComponentCount(), Before);
}

// ---------------------------------------------------------------------------
// Report files

TEST_F(ReportTest, AFileReadsBackWithTheSameObjectsInTheSameOrder) {
  Def->MainSourceName = "Customers";
  Def->DefaultFormat = "N//0.00";
  Def->PageObject->SetReportTitle("Every kind");
  Def->PageObject->VartoRangeStart = "A_PARAM";
  Def->PageObject->VartoFilter->Add("Country = 'US'");

  // The objects are placed in a fixed order, and the checks below find them by index: 0 label, 1
  // edit, 2 rectangle, 3 line, 4 image, 5 memo, 6 band, 7 source, 8 table, 9 query, 10 detail, 11
  // database.
  auto* Label = Place<TxVartoLabel>();
  Label->SetCaption("Name");
  Label->SetBounds(10, 30, 90, 21);
  Label->VartoBorder = true;
  Label->VartoColBorder = 0xFFFFFF;
  auto* Field = Place<TVartoEdit>();
  Field->SetCaption("#SUM(AMOUNT)");
  Field->VartoFormat = "N//#,##0.00";
  Field->VartoDataSourceName = "Orders";
  Field->VartoFormula->Add("[A]+[B]");
  auto* Rect = Place<TVartoRectangle>();
  Rect->SetShape(stEllipse);
  Rect->VartoTransparent = true;
  // A top above the surface is a legal value, and the comparison of tops in the loop below checks
  // that the sign survives the file.
  Place<TVartoLine>()->SetTop(-5);
  Place<TVartoImage>();
  auto* Memo = Place<TxVartoMemo>();
  Memo->Lines()->Add("Total:");
  Memo->Lines()->Add("[AMOUNT;N//0.00]");
  auto* Header = Band(3, btGroupHeader, 120);
  Header->VartoDataSourceName = "Orders";
  Header->VartoDataField = "CustNo";
  Header->VartoLinkBand = 0;
  Header->VartoLevel = 2;
  auto* Source = Place<TxVartoSource>();
  Source->VartoName = "Orders";
  Source->VartoDataSet = "OrdersQ";
  auto* Table = Place<TxVartoTable>();
  Table->VartoName = "Cust";
  Table->VartoMasterfields = "CustNo";
  auto* Query = Place<TxVartoQuery>();
  Query->VartoName = "OrdersQ";
  Query->VartoSQL->Add("SELECT * FROM orders");
  Query->VartoSQL->Add("WHERE CustNo = A_PARAM");
  auto* Detail = Place<TxVartoDetail>();
  Detail->VartoMasterName = "Master";
  Detail->VartoDetailBand = 3;
  auto* Base = Place<TxVartoDataBase>();
  Base->VartoName = "Demo";
  Base->VartoTransIsolation = 2;
  Base->VartoParams->Add("PATH=/tmp");

  // The bytes are kept as well as written, because the last check of the test compares them with
  // what the read definition writes.
  const std::string Bytes = ReportBytes(Def);
  const std::string Path = Dir / "all.rpt";
  WriteFile(Path, Bytes);

  // A second form does the reading, so that nothing set on Def can pass for something read from
  // the file.
  auto* Read = new TVartoReportForm(&Owner);
  Read->LoadReport(Path);
  EXPECT_EQ(Read->Caption(), Path);
  EXPECT_EQ(Read->MainSourceName, "Customers");
  EXPECT_EQ(Read->DefaultFormat, "N//0.00");
  EXPECT_EQ(Read->PageObject->ReportTitle(), "Every kind");
  EXPECT_EQ(Read->PageObject->VartoRangeStart, "A_PARAM");
  EXPECT_EQ(Read->PageObject->VartoFilter->Text(), "Country = 'US'\r\n");
  ASSERT_NE(Read->ObjectList, nullptr);
  // This must hold before the loop, which uses the same index in both lists.
  ASSERT_EQ(Read->ObjectList->Count(), Def->ObjectList->Count());
  for (int I = 0; I < Read->ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TControl*>(Read->ObjectList->Items(I));
    auto* Orig = static_cast<TControl*>(Def->ObjectList->Items(I));
    EXPECT_STREQ(Obj->ClassName(), Orig->ClassName()) << I;
    EXPECT_TRUE(Obj->Visible()) << I;
    EXPECT_EQ(Obj->Parent(), Read) << I;
    EXPECT_EQ(Obj->Top(), Orig->Top()) << I;
  }
  auto* ReadField = static_cast<TVartoEdit*>(Read->ObjectList->Items(1));
  EXPECT_EQ(ReadField->VartoFormat, "N//#,##0.00");
  // The edit declares a VartoFormat of its own that hides the label's. The stored value must land
  // in the edit's field, and the label's, reached by its qualified name, stays empty.
  EXPECT_EQ(ReadField->TVartoLabel::VartoFormat, "");
  EXPECT_EQ(ReadField->VartoFormula->Text(), "[A]+[B]\r\n");
  EXPECT_EQ(static_cast<TVartoRectangle*>(Read->ObjectList->Items(2))->Shape(), stEllipse);
  EXPECT_EQ(static_cast<TxVartoMemo*>(Read->ObjectList->Items(5))->Lines()->Count(), 2);
  auto* ReadBand = static_cast<TVartoBand*>(Read->ObjectList->Items(6));
  // The first argument of the Band helper, 3, is the band's number in VartoOrdBand, while its
  // kind, btGroupHeader, is what VartoNumBand holds.
  EXPECT_EQ(ReadBand->VartoOrdBand, 3);
  EXPECT_EQ(ReadBand->VartoNumBand, btGroupHeader);
  EXPECT_EQ(ReadBand->VartoLevel, 2);
  EXPECT_EQ(ReadBand->VartoDataField, "CustNo");
  EXPECT_EQ(static_cast<TxVartoQuery*>(Read->ObjectList->Items(9))->VartoSQL->Count(), 2);
  EXPECT_EQ(static_cast<TxVartoDataBase*>(Read->ObjectList->Items(11))->VartoParams->Text(),
            "PATH=/tmp\r\n");
  // Nothing was lost or added: the read definition writes the same bytes.
  EXPECT_EQ(ReportBytes(Read), Bytes);
}

TEST_F(ReportTest, OwnNumbersAndBooleansAreStoredEvenAtZero) {
  auto* Band = Place<TVartoBand>();
  Band->VartoEnabled = false;
  TMemoryStream M;
  SaveComponent(&M, Band, false);
  const std::string S = M.Bytes();
  // A property name is stored with its length in front: 0x0D is 13, the length of VartoLinkBand.
  // Searching with the length byte keeps a longer name with the same ending from matching.
  EXPECT_NE(S.find("\x0DVartoLinkBand\x02\x00", 0), std::string::npos);
  EXPECT_NE(S.find("\x0CVartoEnabled\x08"), std::string::npos);
  // Visible is true, its declared default, and so is left out.
  EXPECT_EQ(S.find("\x07Visible"), std::string::npos);
}

// The stream stores inherited properties in the class library's declaration
// order; a file written elsewhere reads by name, but one written here must
// carry the same bytes.
TEST(ReportClasses, InheritedPropertiesKeepTheLibrarysOrder) {
  // Order lists the inherited properties alone, in the sequence in which the class must declare
  // them. Properties the class adds may stand between them and need not be listed.
  struct Case {
    const TClassInfo& Class;
    std::vector<std::string> Order;
  };
  const Case Cases[] = {
      {TxVartoSource::StaticClass(),
       {"Tag", "Hint", "AllowAllUp", "GroupIndex", "Down", "Caption", "Enabled", "Font", "Glyph",
        "Layout", "Margin", "NumGlyphs", "ParentFont", "ParentShowHint", "ShowHint", "Spacing"}},
      {TVartoBand::StaticClass(),
       {"Tag",         "Hint",        "HelpContext", "Align",          "Alignment",  "BevelInner",
        "BevelOuter",  "BevelWidth",  "BorderWidth", "BorderStyle",    "DragCursor", "DragMode",
        "Enabled",     "Caption",     "Color",       "Ctl3D",          "Font",       "Locked",
        "ParentColor", "ParentCtl3D", "ParentFont",  "ParentShowHint", "PopupMenu",  "ShowHint",
        "TabOrder",    "TabStop"}},
      {TVartoEdit::StaticClass(),
       {"Tag",          "Hint",          "Align",       "Alignment",   "AutoSize",
        "Caption",      "Color",         "DragCursor",  "DragMode",    "Enabled",
        "FocusControl", "Font",          "ParentColor", "ParentFont",  "ParentShowHint",
        "PopupMenu",    "ShowAccelChar", "ShowHint",    "Transparent", "WordWrap"}},
      {TxVartoMemo::StaticClass(),
       {"Tag",         "Hint",          "HelpContext",    "TabStop",    "Align",      "Alignment",
        "BorderStyle", "Color",         "Ctl3D",          "DragCursor", "DragMode",   "Enabled",
        "Font",        "HideSelection", "Lines",          "MaxLength",  "OEMConvert", "ParentColor",
        "ParentCtl3D", "ParentFont",    "ParentShowHint", "PopupMenu",  "ReadOnly",   "ScrollBars",
        "ShowHint",    "TabOrder",      "WantReturns",    "WantTabs",   "WordWrap"}},
      {TVartoImage::StaticClass(),
       {"Tag", "Hint", "Align", "AutoSize", "Center", "DragCursor", "DragMode", "Enabled",
        "ParentShowHint", "Picture", "PopupMenu", "ShowHint", "Stretch"}},
      {TVartoLine::StaticClass(),
       {"Tag", "Hint", "Brush", "DragCursor", "DragMode", "Enabled", "ParentShowHint", "Pen",
        "Shape", "ShowHint"}},
      {TVartoQuickReport::StaticClass(),
       {"DataSource",     "OnFilter",          "OnNeedData",          "AfterDetail",
        "AfterPrint",     "BeforeDetail",      "BeforePrint",         "ColumnMarginInches",
        "ColumnMarginMM", "Columns",           "DisplayPrintDialog",  "LeftMarginInches",
        "LeftMarginMM",   "OnEndPage",         "OnStartPage",         "Orientation",
        "PageFrame",      "PaperLength",       "PaperSize",           "PaperWidth",
        "PrintOrder",     "ReportTitle",       "RestartData",         "ShowProgress",
        "SQLCompatible",  "TitleBeforeHeader", "VartoProgressCaption"}},
  };
  for (const Case& C : Cases) {
    std::vector<std::string> Names;
    for (const TPropInfo* P : C.Class.Properties()) Names.emplace_back(P->Name);
    // Each listed property in the list's order, others (own, events) in between.
    size_t At = 0;
    // At is the index just past the last match. With the names Tag, Hint, Extra, Caption and the
    // order Tag, Hint, Caption, it goes 1, 2, 4.
    for (const std::string& Name : C.Order) {
      // The search starts after the previous match, so a name that stands earlier in the class
      // than the list says is not found, although the class has it.
      auto It = std::find(Names.begin() + long(At), Names.end(), Name);
      // A fatal check, because the next lines would turn the end iterator into an index beyond the
      // names, and the following search would start outside the vector.
      ASSERT_NE(It, Names.end()) << C.Class.Name << ": " << Name << " out of order";
      At = size_t(It - Names.begin()) + 1;
    }
  }
}

TEST_F(ReportTest, AMemoStoresTabStopAfterHelpContext) {
  auto* Memo = Place<TxVartoMemo>();
  // The three properties are moved away from their defaults, since a property equal to its default
  // is left out of the stream and would have no position to compare.
  Memo->SetHelpContext(7);
  Memo->SetTabStop(false);
  Memo->SetAlign(alTop);
  TMemoryStream M;
  SaveComponent(&M, Memo, false);
  const std::string S = M.Bytes();
  // The literal for Align is split in two because A is a hexadecimal digit: written in one piece,
  // the escape would swallow it and no longer mean the length 5.
  const size_t Help = S.find("\x0BHelpContext"), Tab = S.find("\x07TabStop"),
               Align = S.find(
                   "\x05"
                   "Align");
  ASSERT_NE(Help, std::string::npos);
  EXPECT_LT(Help, Tab);
  EXPECT_LT(Tab, Align);
}

// One file to read and what must come of it: the first two fields shape the file, the last two are
// the results expected after loading.
struct VersionCase {
  int Version;
  int Count;  // written as the object count
  std::string DefaultFormat;
  bool HasObjects;
};

class ReportVersions : public ReportTest, public testing::WithParamInterface<VersionCase> {};

TEST_P(ReportVersions, ReadAsTheVersionAndCountSay) {
  const VersionCase& C = GetParam();
  Def->DefaultFormat = "d//dd.mm.yyyy";
  Band(1, btDetail, 0);
  // The writer stores the true count, 1. It is overwritten below, so that counts the writer would
  // not produce for this definition can be tested too.
  std::string Bytes = ReportBytes(Def, C.Version);
  // The count is the word before the one entry (code and component) at the end.
  TMemoryStream Entry;
  WriteWord(&Entry, otBand);
  SaveComponent(&Entry, static_cast<TComponent*>(Def->ObjectList->First()), false);
  // Entry repeats the tail of the file, the two-byte code and the component, and the count takes
  // the two bytes before it. For a file of 500 bytes and an entry of 120 the count starts at 500 -
  // 120 - 2 = 378.
  const size_t CountAt = Bytes.size() - Entry.Bytes().size() - 2;
  // The word is stored with its low byte first. A count of -1 becomes FF FF, which the reader has
  // to take as a negative number and not as 65535 objects.
  Bytes[CountAt] = char(C.Count & 0xFF);
  Bytes[CountAt + 1] = char((C.Count >> 8) & 0xFF);
  // Without objects the file ends right after the count, as a definition without objects would be
  // written.
  if (C.Count <= 0) Bytes.resize(CountAt + 2);
  WriteFile(Dir / "v.rpt", Bytes);

  auto* Read = new TVartoReportForm(&Owner);
  Read->LoadReport(Dir / "v.rpt");
  EXPECT_EQ(Read->DefaultFormat, C.DefaultFormat);
  // The list comes into being with the first object, so after a count of 0 or -1 the pointer is
  // still null.
  EXPECT_EQ(Read->ObjectList != nullptr, C.HasObjects);
}

// Versions 100 and 120 lie on either side of 110, and for both the default format stays empty
// while the band is still read. The last two cases show that a count of 0 or below yields no
// objects but keeps the format.
INSTANTIATE_TEST_SUITE_P(Files, ReportVersions,
                         testing::Values(VersionCase{110, 1, "d//dd.mm.yyyy", true},
                                         VersionCase{100, 1, "", true},
                                         VersionCase{120, 1, "", true},
                                         VersionCase{110, 0, "d//dd.mm.yyyy", false},
                                         VersionCase{110, -1, "d//dd.mm.yyyy", false}));

TEST_F(ReportTest, AWrongSignatureWarnsAndReadsNothing) {
  TMemoryStream M;
  // This differs from the Qz_Report of the next test in letter case alone, so the signature is
  // compared exactly.
  WriteShortString(&M, "QZ_REPORT");
  SaveComponent(&M, Def->PageObject, false);
  WriteFile(Dir / "old.rpt", M.Bytes());
  TResponder R;
  // The answer has to be queued before the run, since the warning appears while Run is still
  // working.
  R.Button(mrOk);
  // A refused signature ends the run with 0, the same code as a normal end. The warning and the
  // missing preview are what tell the two apart.
  EXPECT_EQ(Run(Dir / "old.rpt"), 0);
  ASSERT_EQ(R.Log().size(), 1u);
  EXPECT_EQ(R.Log()[0].Kind, TModalKind::MessageDlg);
  EXPECT_EQ(R.Log()[0].Text, "No or Old Beta Varto format file ");
  EXPECT_EQ(Pages.Previews, 0);
  ExpectNothingLeft();
}

TEST_F(ReportTest, ATextExportFailsAtThePageObject) {
  TMemoryStream M;
  WriteShortString(&M, "Qz_Report");
  // The signature is right and the page object follows in its text form, so the reader gets past
  // the signature and stops where it expects a binary component.
  SaveComponentAsText(&M, Def->PageObject);
  WriteFile(Dir / "export.txt", M.Bytes());
  EXPECT_EQ(RunFailure(Dir / "export.txt"), "Invalid stream format");
  ExpectNothingLeft();
}

TEST_F(ReportTest, BrokenFilesFailWithTheReadersMessages) {
  Band(1, btDetail, 0);
  const std::string Good = ReportBytes(Def);
  struct Case {
    const char* What;
    std::string Bytes;
    std::string Message;
  };
  // The code of the one entry, otBand, becomes Code.
  auto WithCode = [&](char Code) {
    // Here the entry holds the component without its code, so stepping back two bytes more reaches
    // the low byte of the code. The high byte stays 0, which is why codes 13 and 0 appear as such
    // in the messages.
    TMemoryStream Entry;
    SaveComponent(&Entry, static_cast<TComponent*>(Def->ObjectList->First()), false);
    std::string Bytes = Good;
    Bytes[Good.size() - Entry.Bytes().size() - 2] = Code;
    return Bytes;
  };
  // The path is fixed before the table because two of the expected messages contain it.
  const std::string Path = Dir / "broken.rpt";
  const Case Cases[] = {
      {"ends early", Good.substr(0, Good.size() - 3), "Stream read error"},
      {"unknown code", WithCode(13), "Report file " + Path + " holds an unknown object type 13"},
      {"no object's code", WithCode(0), "Report file " + Path + " holds an unknown object type 0"},
  };
  for (const Case& C : Cases) {
    WriteFile(Path, C.Bytes);
    EXPECT_EQ(RunFailure(Path), C.Message) << C.What;
    EXPECT_EQ(Pages.Previews, 0) << C.What;
    ExpectNothingLeft();
  }
}

// A report whose only object is a label given as its text form.
std::string WithCraftedLabel(TVartoReportForm* Def, const std::string& LabelText) {
  // Def must have no objects: its file then ends with the two-byte count, and the byte two from
  // the end is the count's low byte. With objects placed, the same index would hit the last
  // component instead.
  std::string Bytes = ReportBytes(Def);
  Bytes[Bytes.size() - 2] = 1;  // the count
  TMemoryStream Text, Binary;
  Text.WriteBuffer(LabelText.data(), int64_t(LabelText.size()));
  // Writing leaves the position at the end, and the converter reads from the current position, so
  // without the rewind it would find no text.
  Text.SetPosition(0);
  ComponentTextToStream(&Text, &Binary);
  TMemoryStream Entry;
  WriteWord(&Entry, otLabel);
  // The parts follow the layout of a file with one object: everything up to the count, then the
  // code, then the component.
  return Bytes + Entry.Bytes() + Binary.Bytes();
}

TEST_F(ReportTest, AReportObjectWithAChildOrAHandlerIsRefused) {
  struct Case {
    const char* Text;
    const char* Message;
  };
  // The first label has another component nested inside it, the second names a method for an
  // event. Neither belongs in a report file, and both must fail while the file is being read.
  const Case Cases[] = {
      {"object TxVartoLabel\r\n  Caption = 'x'\r\n  object TLabel\r\n  end\r\nend\r\n",
       "Invalid stream format"},
      {"object TxVartoLabel\r\n  OnClick = FormClose\r\nend\r\n",
       "Error reading TxVartoLabel.OnClick: Invalid property value"},
  };
  for (const Case& C : Cases) {
    WriteFile(Dir / "crafted.rpt", WithCraftedLabel(Def, C.Text));
    EXPECT_EQ(RunFailure(Dir / "crafted.rpt"), C.Message);
    ExpectNothingLeft();
  }
}

// A report whose only object is a picture of Width by Height pixels that a
// few bytes of runs claim.
std::string WithRunLengthPicture(TVartoReportForm* Def, uint32_t Width, uint32_t Height) {
  // As with the crafted label, Def must be without objects so that the file ends with its count.
  std::string Bytes = ReportBytes(Def);
  Bytes[Bytes.size() - 2] = 1;  // the count
  TMemoryStream Entry;
  WriteWord(&Entry, otImage);
  return Bytes + Entry.Bytes() + ClaimingImageComponent(Width, Height);
}

TEST_F(ReportTest, APictureThatWouldTakeTooMuchMemoryIsRefused) {
  // The small picture goes through the same crafted file and is accepted, which shows that the
  // refusal below is due to the size and not to the way the file is built.
  WriteFile(Dir / "small.rpt", WithRunLengthPicture(Def, 640, 480));
  EXPECT_EQ(RunFailure(Dir / "small.rpt"), "(no error)");
  // 8192 x 8192 is 67,108,864 pixels, so at more than two bytes a pixel the decoded image exceeds
  // 128 MB, however few bytes the file itself has.
  WriteFile(Dir / "huge.rpt", WithRunLengthPicture(Def, 8192, 8192));
  EXPECT_EQ(RunFailure(Dir / "huge.rpt"),
            "Error reading TVartoImage.Picture.Data: Bitmap image of 8192 x 8192 pixels is too "
            "large: a picture may take 128 MB once decoded");
  ExpectNothingLeft();
}

// ---------------------------------------------------------------------------
// The component

TEST_F(ReportTest, ComponentStartsWithItsDefaults) {
  EXPECT_TRUE(Report->Preview());
  EXPECT_FALSE(Report->DialogBox());
  EXPECT_TRUE(Report->VCLControlDialog());
  EXPECT_EQ(Report->SQLparameters()->Count(), 0);
  TStringList Lines;
  Lines.Add("Q;1");
  // The old entry must be gone after the assignment, which shows that the setter replaces the
  // contents and does not append to them.
  Report->SQLparameters()->Add("old");
  Report->SetSQLparameters(&Lines);
  EXPECT_EQ(Report->SQLparameters()->Text(), "Q;1\r\n");
  // The component keeps its own list and copies the lines into it. The list given here is a local,
  // so a stored pointer to it would dangle after the test.
  EXPECT_NE(Report->SQLparameters(), &Lines);
}

TEST_F(ReportTest, AMissingFileReturnsTheSearchCodeAndShowsNothing) {
  TResponder R;  // any window would fail for want of an answer
  // The two codes tell the cases apart: -2 when the folder exists but the file does not, -3 when
  // the folder itself is missing.
  EXPECT_EQ(Run(Dir / "none.rpt"), -2);
  EXPECT_EQ(Run(Dir / "no/such/folder/x.rpt"), -3);
  EXPECT_TRUE(R.Log().empty());
  ExpectNothingLeft();
}

TEST_F(ReportTest, AFolderPassesTheSearchAndThenCannotBeOpened) {
  fs::create_directory(Dir / "folder.rpt");
  // The slash binds tighter than the plus, so the folder and the name are joined first and the
  // message then ends with the full path.
  EXPECT_EQ(RunFailure(Dir / "folder.rpt"), "Cannot open file " + Dir / "folder.rpt");
  ExpectNothingLeft();
}

TEST_F(ReportTest, AnEmptyNameAsksForAReportFile) {
  Band(1, btDetail, 0);
  const std::string Path = Save("asked.rpt");
  {
    // Each responder lives in a block of its own, so the answers and the log of the cancelled
    // dialog are gone before the second one starts.
    TResponder R;
    R.Cancel();
    EXPECT_EQ(Run(""), 0);
    ASSERT_EQ(R.Log().size(), 1u);
    EXPECT_EQ(R.Log()[0].Kind, TModalKind::OpenDialog);
    EXPECT_EQ(R.Log()[0].Text, "*.rpt");
    EXPECT_EQ(R.Log()[0].Filter, "");
    EXPECT_EQ(Pages.Previews, 0);
  }
  {
    TResponder R;
    R.File(Path);
    // The run form is owned by the host form, whose caption is the path loaded. This can be
    // checked only during the preview, as both forms are freed when the run ends.
    OnPreview = [&] {
      EXPECT_EQ(static_cast<TVartoReportForm*>(ReportQR->Owner())->Caption(), Path);
    };
    EXPECT_EQ(Run(""), 0);
    EXPECT_EQ(Pages.Previews, 1);
  }
  ExpectNothingLeft();
}

TEST_F(ReportTest, LoadReportWithTheUntitledNameReadsNothing) {
  TResponder R;  // no dialog either
  Def->SetCaption("before");
  // The untitled name is taken over as the caption, but no file is looked for and no dialog opens.
  Def->LoadReport("????");
  EXPECT_EQ(Def->Caption(), "????");
  R.Cancel();
  Def->SetCaption("before");
  // An empty name does open the dialog, for which the cancel was queued just above. Cancelling
  // leaves the form as it was, caption included.
  Def->LoadReport("");
  EXPECT_EQ(Def->Caption(), "before");
  EXPECT_EQ(Def->ObjectList, nullptr);
}

TEST_F(ReportTest, LongNamesOpenTheFileNamedAndNoOther) {
  // A path longer than a short string whose first 255 characters name another report.
  std::string Folder = Dir.path();
  while (Folder.size() < 190) Folder += "/" + std::string(40, 'd');
  fs::create_directories(Folder);
  std::string Short = Folder + "/";
  Short += std::string(255 - Short.size(), 'r');
  const std::string Long = Short + "-the-one.rpt";
  ASSERT_EQ(Short.size(), 255u);
  // This file must be written before the band is placed. Having no objects it shows no preview, so
  // the preview count tells which of the two files was opened.
  WriteFile(Short, ReportBytes(Def));  // no objects
  Band(1, btDetail, 0);
  WriteFile(Long, ReportBytes(Def));

  EXPECT_EQ(Run(Long), 0);
  EXPECT_EQ(Pages.Previews, 1);
  TResponder R;
  // The same name now comes back from the file dialog, which must not shorten it either.
  R.File(Long);
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(Pages.Previews, 2);
}

TEST_F(ReportTest, AReportWithoutObjectsShowsNothing) {
  const std::string Path = Save("empty.rpt");
  EXPECT_EQ(Run(Path), 0);
  EXPECT_EQ(Pages.Previews, 0);
  ExpectNothingLeft();
}

TEST_F(ReportTest, RunOptionsAreCopiedBeforeTheRun) {
  Band(1, btDetail, 0);
  const std::string Path = Save("options.rpt");
  Report->SQLparameters()->Add("Orders;10");
  Report->SetRangeStart("A");
  Report->SetRangeEnd("M");
  // The host form exists only while the run lasts, so its copies of the options are examined from
  // inside the preview.
  OnPreview = [&] {
    auto* Host = static_cast<TVartoReportForm*>(ReportQR->Owner());
    EXPECT_EQ(Host->SQLparameters->Text(), "Orders;10\r\n");
    EXPECT_EQ(Host->RangeStart, "A");
    EXPECT_EQ(Host->RangeEnd, "M");
    EXPECT_TRUE(Host->Preview);
    EXPECT_FALSE(Host->Visible());
    // Emptying the component's list in the middle of the run shows that the host form holds a copy
    // and not the same list.
    Report->SQLparameters()->Clear();
    EXPECT_EQ(Host->SQLparameters->Count(), 1);
  };
  EXPECT_EQ(Run(Path), 0);
  // The hook expects the parameter that it has itself just cleared from the component, so it would
  // fail in the second run.
  OnPreview = nullptr;
  EXPECT_EQ(Run(Path), 0);  // a second run of the same component
  EXPECT_EQ(Pages.Previews, 2);
  ExpectNothingLeft();
}

// ---------------------------------------------------------------------------
// Bands

TEST_F(ReportTest, BandsAreBuiltSortedAndPrinted) {
  // The arguments are number, kind and top. The bands are placed out of order on purpose: the run
  // has to sort them by top, not by number or by placing.
  Band(4, btPageFooter, 300);
  Band(2, btDetail, 100);
  auto* Header = Band(1, btPageHeader, -20);   // above the surface
  auto* Untyped = Band(7, -1, 100);            // never chosen: a title
  Band(5, btSummary, 200)->VartoLinkBand = 5;  // summary linked to itself
  Header->VartoLinkBand = 2;
  Untyped->VartoColor = 0x00FF00;
  Untyped->VartoThick = 3;
  Untyped->VartoTop = true;
  Untyped->VartoNewPage = true;
  Untyped->VartoEnabled = false;
  Untyped->VartoLevel = 4;
  Untyped->VartoDataField = "F";
  Untyped->VartoDataSourceName = "S";
  Untyped->VartoLinkBand = 99;  // no such band
  const std::string Path = Save("bands.rpt");

  std::vector<std::string> Sorted;
  OnPreview = [&] {
    auto* Host = static_cast<TVartoReportForm*>(ReportQR->Owner());
    for (int I = 0; I < Host->RunBands()->Count(); ++I)
      Sorted.push_back(static_cast<TVartoQrBand*>(Host->RunBands()->Items(I))->Name());
    auto* B7 = As<TVartoQrBand>(ReportQR->FindComponent("Band7"));
    EXPECT_EQ(B7->Parent(), ReportQR);
    // A title with a group field and source becomes its group's footer.
    EXPECT_EQ(B7->BandType(), rbGroupFooter);
    // The band's top in the definition is carried in Tag.
    EXPECT_EQ(B7->Tag(), 100);
    EXPECT_EQ(B7->Color(), TColor(0x00FF00));
    EXPECT_EQ(B7->Frame()->Width(), 3);
    EXPECT_TRUE(B7->Frame()->DrawTop());
    EXPECT_FALSE(B7->Frame()->DrawBottom());
    EXPECT_TRUE(B7->ForceNewPage());
    EXPECT_FALSE(B7->Enabled());
    EXPECT_EQ(B7->GroupLevel, 4);
    EXPECT_EQ(B7->GroupField, "F");
    EXPECT_EQ(B7->GroupSourceName, "S");
    // A link to a number that no band has is left empty and does not stop the run.
    EXPECT_EQ(B7->LinkBand(), nullptr);
    // The next band below is Band5 at 200. Its top less this band's own top of 100 and the 15 of
    // the band's bar leaves 85.
    EXPECT_EQ(B7->Height(), 200 - 100 - 15);  // down to the next band's bar
    EXPECT_TRUE(B7->AfterPrint);
    // Band1 comes before Band2 in the sorted order, so a link can point forward to a band further
    // down.
    EXPECT_EQ(As<TVartoQrBand>(ReportQR->FindComponent("Band1"))->LinkBand(),
              ReportQR->FindComponent("Band2"));
    // Band5 was linked to its own number, and such a link is dropped.
    EXPECT_EQ(As<TVartoQrBand>(ReportQR->FindComponent("Band5"))->LinkBand(), nullptr);
    EXPECT_EQ(As<TVartoQrBand>(ReportQR->FindComponent("Band4"))->BandType(), rbPageFooter);
    EXPECT_EQ(As<TVartoQrBand>(ReportQR->FindComponent("Band5"))->BandType(), rbSummary);
  };
  EXPECT_EQ(Run(Path), 0);
  EXPECT_EQ(Pages.Previews, 1);
  // Equal tops keep the definition's order; a negative top comes first.
  EXPECT_EQ(Sorted, (std::vector<std::string>{"Band1", "Band2", "Band7", "Band5", "Band4"}));
  // A fatal check, as front() on an empty vector is undefined.
  ASSERT_FALSE(Pages.Bands.empty());
  EXPECT_EQ(Pages.Bands.front().Name, "Band1");  // the header heads the page
  ExpectNothingLeft();
}

TEST_F(ReportTest, BandNumbersMustMakeValidUniqueNames) {
  struct Case {
    std::vector<int> Numbers;
    std::string Message;
  };
  // The number becomes part of the component's name. The second 3 asks for Band3 again, and -1
  // gives Band-1, where the hyphen is not allowed in a name.
  const Case Cases[] = {
      {{3, 1, 3}, "A component named Band3 already exists"},
      {{1, -1}, "''Band-1'' is not a valid component name"},
  };
  for (const Case& C : Cases) {
    // The Band helper places on Def, so each case needs a fresh definition. Otherwise the bands of
    // the first case would still be there and its duplicate would hide the second message.
    Def = new TVartoReportForm(&Owner);
    for (int N : C.Numbers) Band(Integer(N), btDetail, 0);
    WriteFile(Dir / "names.rpt", ReportBytes(Def));
    EXPECT_EQ(RunFailure(Dir / "names.rpt"), C.Message);
    EXPECT_EQ(Pages.Previews, 0);
    ExpectNothingLeft();
  }
}

TEST_F(ReportTest, FindBandByNumberExaminesEveryBand) {
  TReportQR* Form = new TReportQR(Def);
  TList List;
  // The number 5 stands at positions 0 and 3, which lets the lookup below show which of two equal
  // numbers wins.
  for (int N : {5, 2, 9, 5}) {
    auto* B = new TVartoQrBand(Form);
    B->BandNumber = Integer(N);
    List.Add(B);
  }
  const TBandNumberMap Map = MapBandNumbers(&List);
  TVartoQrBand* Found = nullptr;
  EXPECT_TRUE(FindBandByNumber(Map, 5, Found));
  EXPECT_EQ(Found, List.Items(0));  // the first of a shared number
  EXPECT_TRUE(FindBandByNumber(Map, 9, Found));
  EXPECT_EQ(Found, List.Items(2));
  EXPECT_FALSE(FindBandByNumber(Map, 4, Found));
  EXPECT_EQ(Found, List.Items(2));  // kept as given
  TList One;
  One.Add(List.Items(1));
  EXPECT_TRUE(FindBandByNumber(MapBandNumbers(&One), 2, Found));
  EXPECT_EQ(Found, List.Items(1));
}

// ---------------------------------------------------------------------------
// Page settings

TEST_F(ReportTest, PageSettingsAreCopiedOntoTheRunsReport) {
  TVartoQuickReport* Page = Def->PageObject;
  Page->SetColumns(2);
  Page->SetOrientation(poLandscape);
  Page->PageFrame()->SetWidth(4);
  Page->PageFrame()->SetDrawLeft(true);
  Page->SetReportTitle("Title");
  Page->SetShowProgress(false);
  Page->SetColumnMarginMM(7);
  Page->SetLeftMarginMM(12);
  Page->SetPaperSize(qrpCustom);
  Page->SetPaperLength(2970);
  Page->SetPaperWidth(2100);
  Page->VartoIndexfieldnames = "Name";
  Page->VartoRangeEnd = "Z";
  // This value is set so that its absence from the copy means something: the copy must show an
  // empty caption.
  Page->VartoProgressCaption = "not copied";
  // This setting ends up on the shared printer object as pages per sheet, not on the copied
  // report, and is therefore checked through QRPrinter().
  Page->Vartothumbs = 2;
  Page->VartoFilter->Add("x");

  auto* Copy = new TVartoQuickReport(new TReportQR(Def));
  Def->CopyReportSettings(Copy);
  EXPECT_EQ(Copy->Columns(), 2);
  EXPECT_EQ(Copy->Orientation(), poLandscape);
  EXPECT_EQ(Copy->PageFrame()->Width(), 4);
  EXPECT_TRUE(Copy->PageFrame()->DrawLeft());
  EXPECT_EQ(Copy->ReportTitle(), "Title");
  EXPECT_FALSE(Copy->ShowProgress());
  EXPECT_EQ(Copy->ColumnMarginMM(), 7);
  EXPECT_EQ(Copy->LeftMarginMM(), 12);
  EXPECT_EQ(Copy->PaperSize(), qrpCustom);
  EXPECT_EQ(Copy->PaperLength(), 2970);
  EXPECT_EQ(Copy->PaperWidth(), 2100);
  EXPECT_EQ(Copy->VartoIndexfieldnames, "Name");
  EXPECT_EQ(Copy->VartoRangeEnd, "Z");
  EXPECT_EQ(Copy->VartoProgressCaption, "");
  EXPECT_EQ(Copy->VartoFilter->Text(), "x\r\n");
  EXPECT_EQ(QRPrinter()->PagesPerSheet(), 2);

  // With a named paper size the copy's length and width are 0, while the custom size above carried
  // over 2970 and 2100.
  Page->SetPaperSize(qrpA4);
  Page->Vartothumbs = 0;  // keeps what the printer object has
  // A fresh report makes sure that the zeros checked below are not mixed up with values from the
  // first copy.
  auto* Second = new TVartoQuickReport(new TReportQR(Def));
  Def->CopyReportSettings(Second);
  EXPECT_EQ(Second->PaperSize(), qrpA4);
  EXPECT_EQ(Second->PaperLength(), 0);
  EXPECT_EQ(Second->PaperWidth(), 0);
  EXPECT_EQ(QRPrinter()->PagesPerSheet(), 2);
  // A value above 0 is passed on, and it also puts the shared printer object back to one page a
  // sheet.
  Page->Vartothumbs = 1;
  Def->CopyReportSettings(Second);
  EXPECT_EQ(QRPrinter()->PagesPerSheet(), 1);
}

TEST_F(ReportTest, ThePrintDialogFollowsTheComponentOrTheReport) {
  struct Case {
    bool VCLControlDialog, DialogBox, PageDialog, Shown;
  };
  // With VCLControlDialog set the component's DialogBox decides, otherwise the report's own
  // DisplayPrintDialog does. In each row the setting that does not count has the opposite value,
  // so following the wrong one would change the result.
  const Case Cases[] = {
      {true, false, true, false},
      {true, true, false, true},
      {false, false, true, true},
      {false, true, false, false},
  };
  Band(1, btDetail, 0);
  for (const Case& C : Cases) {
    Def->PageObject->SetDisplayPrintDialog(C.PageDialog);
    const std::string Path = Save("dialog.rpt");
    int Shown = 0;
    PrintDialogHook = [&](TPrintDialog*) {
      ++Shown;
      return false;  // cancelled: nothing prints, a normal end
    };
    // With the preview off the run goes to the printer, where the question of the dialog arises.
    Report->SetPreview(false);
    Report->SetVCLControlDialog(C.VCLControlDialog);
    Report->SetDialogBox(C.DialogBox);
    if (!C.Shown) {
      // Without the dialog the report prints: into a PDF of our own.
      std::ofstream(WindowsDirectory() + "/win.ini")
          << "[windows]\ndevice=PDF,pdf," << Dir / "out.pdf"
          << "\n";
      // The printer object has to read the settings again to find the device just written. The
      // stream above was a temporary and is already closed, so the file is complete.
      Printer()->Refresh();
    }
    EXPECT_EQ(Run(Path), 0);
    EXPECT_EQ(Shown, C.Shown ? 1 : 0);
    // The PDF appears exactly when no dialog was shown, since the hook cancels the dialog and
    // nothing is printed then.
    EXPECT_EQ(fs::exists(Dir / "out.pdf"), !C.Shown);
    // Both files are removed so that the next case starts without output and without the PDF
    // device. Removing a file that does not exist is no error.
    fs::remove(Dir / "out.pdf");
    fs::remove(WindowsDirectory() + "/win.ini");
    ExpectNothingLeft();
  }
  EXPECT_EQ(Pages.Previews, 0);
}

// ---------------------------------------------------------------------------
// Clean-up

// Sets every run-time link of the definition to components of the run form,
// as the data part of a run does.
void LinkEverything(TVartoReportForm* Host) {
  // ReportQR must point to a live run form, so this is called from within a hook. The new
  // components are owned by that form and go with it, while the pointers to them stay in the host
  // form's objects.
  for (int I = 0; I < Host->ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TObject*>(Host->ObjectList->Items(I));
    if (auto* S = dynamic_cast<TxVartoSource*>(Obj)) S->VartoDataSource = new TDataSource(ReportQR);
    if (auto* T = dynamic_cast<TxVartoTable*>(Obj)) {
      T->VartoTable = new TTable(ReportQR);
      T->VartoMasterSource = new TDataSource(ReportQR);
    }
    if (auto* D = dynamic_cast<TxVartoDataBase*>(Obj)) D->VartoDataBase = new TDatabase(ReportQR);
    if (auto* Q = dynamic_cast<TxVartoQuery*>(Obj)) Q->VartoQuery = new TQuery(ReportQR);
    if (auto* L = dynamic_cast<TxVartoDetail*>(Obj)) {
      L->VartoMaster = new TQRDetailLink(ReportQR);
      L->VartoDataSource = new TDataSource(ReportQR);
    }
  }
}

// How many run-time links of the definition are set.
int SetLinks(TVartoReportForm* Host) {
  int N = 0;
  for (int I = 0; I < Host->ObjectList->Count(); ++I) {
    auto* Obj = static_cast<TObject*>(Host->ObjectList->Items(I));
    // The vector starts empty for each object, so a band, which matches none of the casts, adds
    // nothing to the sum.
    std::vector<const void*> Links;
    if (auto* S = dynamic_cast<TxVartoSource*>(Obj)) Links = {S->VartoDataSource};
    if (auto* T = dynamic_cast<TxVartoTable*>(Obj)) Links = {T->VartoTable, T->VartoMasterSource};
    if (auto* D = dynamic_cast<TxVartoDataBase*>(Obj)) Links = {D->VartoDataBase};
    if (auto* Q = dynamic_cast<TxVartoQuery*>(Obj)) Links = {Q->VartoQuery};
    if (auto* L = dynamic_cast<TxVartoDetail*>(Obj)) Links = {L->VartoMaster, L->VartoDataSource};
    // The comparison counts as 1 or 0, so links that are null are skipped.
    for (const void* P : Links) N += P != nullptr;
  }
  return N;
}

TEST_F(ReportTest, AfterEveryRunNoLinkAndNoRunComponentRemains) {
  Band(1, btDetail, 0);
  Place<TxVartoSource>();
  Place<TxVartoTable>();
  Place<TxVartoDataBase>();
  Place<TxVartoQuery>();
  Place<TxVartoDetail>();
  const std::string Path = Save("links.rpt");

  enum Ending { Previewed, Failed, Cancelled };
  // The three ways a run can end: after a preview, by an error raised in the preview, and by
  // cancelling the print dialog.
  for (Ending E : {Previewed, Failed, Cancelled}) {
    auto* Host = new TVartoReportForm(&Owner);
    Host->LoadReport(Path);
    // Without the preview the run reaches the print dialog, which the two settings below make
    // appear, and the hook there cancels it.
    Host->Preview = E != Cancelled;
    Host->VCLControlDialog = true;
    Host->DialogBox = true;
    OnPreview = [&] {
      LinkEverything(Host);
      // One link for the source, two for the table, one each for the database and the query and
      // two for the detail make 7. This proves that the later 0 comes from clearing them.
      EXPECT_EQ(SetLinks(Host), 7);
      if (E == Failed) throw EDatabaseError("Table does not exist");
    };
    PrintDialogHook = [&](TPrintDialog*) {
      LinkEverything(Host);
      return false;
    };
    // Counted after loading, because the objects read from the file belong to the host form too.
    // The difference after the run is then the run form alone.
    const int Before = Host->ComponentCount();
    if (E == Failed) {
      EXPECT_THROW(Host->RunReport(), EDatabaseError);
    } else {
      Host->RunReport();
    }
    // The components the links pointed to are gone with the run, so a link left set would dangle
    // in the definition.
    EXPECT_EQ(SetLinks(Host), 0);
    EXPECT_EQ(ReportQR, nullptr);
    if (E == Failed) {
      // The emptied run form stays with the host form.
      ASSERT_EQ(Host->ComponentCount(), Before + 1);
      // The run form was the last component added, so it stands at the end of the host's list.
      auto* RunForm = As<TReportQR>(Host->Components(Host->ComponentCount() - 1));
      EXPECT_EQ(RunForm->ComponentCount(), 0);
    } else {
      EXPECT_EQ(Host->ComponentCount(), Before);
    }
    // Freeing the host also frees a run form left by a failed run, before the next round loads its
    // own host.
    Host->Free();
  }
}

TEST_F(ReportTest, AFailedRunFreesItsHostFormBeforeTheErrorGoesOn) {
  Band(1, btDetail, 0);
  const std::string Path = Save("fails.rpt");
  OnPreview = [] { throw EDatabaseError("Table does not exist"); };
  EXPECT_EQ(RunFailure(Path), "Table does not exist");
  // Run directly, a failed report leaves its run form with the host. Through the component the
  // host itself is freed before the error goes on, and the run form goes with it.
  ExpectNothingLeft();
}

TEST_F(ReportTest, TheReportNameIsTheFileNameWithoutItsFolder) {
  // The caption holds the path a report was loaded from, and the name is what follows the last
  // slash. Without a slash the whole caption is the name.
  Def->SetCaption("/home/u/reports/Customers.rpt");
  EXPECT_EQ(Def->ReportNameText(), "Customers.rpt");
  Def->SetCaption("plain.rpt");
  EXPECT_EQ(Def->ReportNameText(), "plain.rpt");
}

}  // namespace
