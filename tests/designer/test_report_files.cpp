// The file commands as a user meets them: saving, opening, exporting and
// importing design windows through the frame's menu and its dialogs,
// previewing and printing them, and what a failure leaves behind.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "engine/Varto.h"
#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/printers/Printers.h"
#include "platform/qrep/QRPages.h"
#include "platform/qrep/QRPrev.h"
#include "tests/designer/EngineObjects.h"
#include "tests/support/ClaimingPicture.h"
#include "tests/support/FileSizeLimit.h"

namespace fs = std::filesystem;

namespace {

using TMaker = std::function<TControl*(Integer Code)>;

// One object of each kind with settings of its own, page settings, a main
// data source and a default format, laid out through Make on Form.
void LayOut(TForm* Form, TVartoQuickReport* Page, std::string& MainSource,
            std::string& DefaultFormat, const TMaker& Make) {
  // Both sides of the byte comparison go through this one routine: a designer window and the
  // engine's form differ only in the Make they pass. MainSource and DefaultFormat are references
  // to the form's own fields, so setting them here sets them on the form.
  Page->SetReportTitle("Round trip");
  Page->SetOrientation(poLandscape);
  Page->SetLeftMarginMM(15);
  MainSource = "Src";
  DefaultFormat = "N//#,##0.00";
  // The type code picks the object and the call order decides its place in the saved file. Tests
  // rely on that order: the band is entry 0, the label entry 1, and the twelve calls below give
  // the count of 12 checked later.
  auto Place = [&](Integer Code, Integer L, Integer T, Integer W, Integer H) {
    TControl* Obj = Make(Code);
    Obj->SetParent(Form);
    Obj->SetBounds(L, T, W, H);
    Obj->SetVisible(true);
    return Obj;
  };
  // The left edge of 0 and the height of 15 are the values ExpectSameObjects looks for on a band
  // after reading.
  auto* Band = static_cast<TVartoBand*>(Place(otBand, 0, 0, 4000, 15));
  Band->VartoOrdBand = 1;
  Band->VartoNumBand = btDetail;
  Band->SetCaption("Detail (1) ");
  auto* Label = static_cast<TVartoLabel*>(Place(otLabel, 20, 30, 200, 21));
  Label->SetCaption("It's a label");
  Label->Font()->SetStyle(FontStyleBit(fsBold));
  auto* Field = static_cast<TVartoEdit*>(Place(otDataField, 230, 30, 120, 21));
  Field->SetCaption("Company");
  // The names form a chain: the field points to "Src", the source of that name points to "Cust",
  // and the table further down carries "Cust". Renaming one means renaming the others and the
  // "Src" that the tests expect.
  Field->VartoDataSourceName = "Src";
  Field->VartoFormat = "N//0.00";
  static_cast<TVartoShape*>(Place(otRectangle, 10, 60, 100, 40))->VartoTransparent = true;
  Place(otLine, 10, 110, 300, 1);
  Place(otImage, 400, 60, 32, 32);
  auto* Memo = static_cast<TxVartoMemo*>(Place(otMemo, 120, 60, 200, 45));
  Memo->Lines()->Add("one");
  Memo->Lines()->Add("[AMOUNT;N//0.00]");
  Memo->Lines()->Add("three");
  auto* Source = static_cast<TxVartoSource*>(Place(otDataSource, 700, 0, 33, 29));
  Source->VartoName = "Src";
  Source->VartoDataSet = "Cust";
  auto* Table = static_cast<TxVartoTable*>(Place(otTable, 740, 0, 33, 29));
  Table->VartoName = "Cust";
  Table->VartoDatabaseName = "DEMO";
  Table->VartoTableName = "customers";
  auto* Query = static_cast<TxVartoQuery*>(Place(otQuery, 780, 0, 33, 29));
  Query->VartoName = "Q";
  Query->VartoSQL->Add("SELECT * FROM orders");
  auto* Detail = static_cast<TxVartoDetail*>(Place(otDetailLink, 820, 0, 33, 29));
  Detail->VartoName = "D";
  Detail->VartoDetailBand = 1;
  auto* Base = static_cast<TxVartoDataBase*>(Place(otDataBase, 860, 0, 33, 29));
  Base->VartoName = "DB";
  Base->VartoAliasName = "DEMO";
}

// Two components count as equal when their binary streams match, so the comparison covers every
// property that SaveComponent writes without listing them here.
std::string BinaryOf(TComponent* C) {
  TMemoryStream M;
  SaveComponent(&M, C, false);
  return M.Bytes();
}

// Each test starts with the frame open and an empty reports folder. Save, Export and Open are for
// commands that should succeed. Tests of failures call the click handler inside Failure, with a
// TResponder of their own, because an exception would otherwise leave the helper before
// R.Finish().
class ReportFiles : public DesignerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the frame and the folder under Root are built on it.
    DesignerTest::SetUp();
    OpenFrame();
    Dir = Root + "/reports";
    fs::create_directory(Dir);
  }
  void TearDown() override {
    // The hooks set by the preview tests capture locals of the test body by reference. Those
    // locals are gone by now, so the hook is cleared before the base class tears down the rest.
    PreviewWindowHook = nullptr;
    DesignerTest::TearDown();
  }

  // A window laid out with one object of each kind.
  Tfrm_Report* LaidOutWindow() {
    Tfrm_Report* W = NewWindow();
    LayOut(W, W->PageObject, W->MainSourceName, W->DefaultFormat,
           [W](Integer Code) { return CreateReportObject(Code, W); });
    return W;
  }
  // The same report made by the engine's writer.
  std::string EngineBytes(bool AsText) {
    // The host has no owner, so it is freed by hand below, after the stream has taken its bytes.
    auto* Host = new TVartoReportForm(nullptr);
    LayOut(Host, Host->PageObject, Host->MainSourceName, Host->DefaultFormat,
           [Host](Integer Code) { return NewEngineObject(Code, Host); });
    // The designer's icons carry their window's template pictures: the same here.
    for (int I = 0; I < Host->ObjectList->Count(); ++I) {
      auto* Obj = static_cast<TControl*>(Host->ObjectList->Items(I));
      // The pictures come from LastReportWindow, so a design window must exist before EngineBytes
      // is called. Kinds without a template give null and keep what they have.
      if (TSpeedButton* Template = LastReportWindow->IconTemplate(ObjectTypeCode(Obj)))
        static_cast<TSpeedButton*>(Obj)->SetGlyph(Template->Glyph());
    }
    TMemoryStream M;
    WriteReportFile(&M,
                    {Host->PageObject, Host->MainSourceName, Host->DefaultFormat, Host->ObjectList,
                     ReportFileVersion},
                    AsText);
    Host->Free();
    return M.Bytes();
  }

  // The menu commands, answered by the user as the script says.
  void Save(const std::string& Name) {
    TResponder R;
    R.File(Name);
    Frame->mnu_SaveClick(Frame->mnu_Save);
    R.Finish();
  }
  void Export(const std::string& Name) {
    TResponder R;
    R.File(Name);
    Frame->Mnu_ExportClick(Frame->Mnu_Export);
    R.Finish();
  }
  Tfrm_Report* Open(const std::string& Name, bool AsText = false) {
    // The responder has to be in place before the click, because the dialog is answered while the
    // handler runs.
    TResponder R;
    R.File(Name);
    if (AsText)
      Frame->Mnu_ImportClick(Frame->Mnu_Import);
    else
      Frame->mnu_OpenClick(Frame->mnu_Open);
    R.Finish();
    // Opening puts the report in a window of its own, so the result is the newest window and not
    // the one that was saved. This line is reached only when the command did not raise.
    return LastReportWindow;
  }
  // The message of what Run raised, or "(no error)".
  static std::string Failure(const std::function<void()>& Run) {
    // Only Exception is turned into text. Anything else thrown passes through and fails the test.
    try {
      Run();
    } catch (const Exception& E) {
      return E.Message();
    }
    return "(no error)";
  }

  // The window holds the laid-out objects as saved: same classes, order and
  // properties, bands at the left edge with height 15, all visible.
  void ExpectSameObjects(Tfrm_Report* Read, Tfrm_Report* Saved) {
    // A failed ASSERT returns from this helper only, and the calling test carries on. It still
    // keeps the loop below from using a null list or running past the shorter one.
    ASSERT_NE(Read->ObjectList, nullptr);
    ASSERT_EQ(Read->ObjectList->Count(), Saved->ObjectList->Count());
    for (int I = 0; I < Read->ObjectList->Count(); ++I) {
      auto* A = static_cast<TControl*>(Read->ObjectList->Items(I));
      auto* B = static_cast<TControl*>(Saved->ObjectList->Items(I));
      EXPECT_STREQ(A->ClassName(), B->ClassName());
      EXPECT_EQ(BinaryOf(A), BinaryOf(B)) << A->ClassName();
      EXPECT_TRUE(A->Visible()) << A->ClassName();
      // The parent must be the window that was read, which shows that the objects were placed in
      // it and not merely created.
      EXPECT_EQ(A->Parent(), Read);
      if (ObjectTypeCode(A) == otBand) {
        EXPECT_EQ(A->Left(), 0);
        EXPECT_EQ(A->Height(), 15);
      }
    }
    EXPECT_EQ(BinaryOf(Read->PageObject), BinaryOf(Saved->PageObject));
    EXPECT_EQ(Read->MainSourceName, "Src");
    EXPECT_EQ(Read->DefaultFormat, "N//#,##0.00");
    EXPECT_FALSE(Read->Modified);
    EXPECT_FALSE(Read->StretchHandle->Attached());
  }

  // A title band with one label below its bar.
  static TControl* TitleWithLabel(Tfrm_Report* W, const std::string& Text) {
    // The band and the label are the least a report needs here to put one known text on a page.
    // The label is returned so that a test can check its position after the command has run.
    auto* Band = static_cast<TVartoBand*>(CreateReportObject(otBand, W));
    Band->SetParent(W);
    Band->VartoOrdBand = 1;
    Band->VartoNumBand = btTitle;
    Band->SetVisible(true);
    auto* Label = static_cast<TxVartoLabel*>(CreateReportObject(otLabel, W));
    Label->SetParent(W);
    Label->SetBounds(20, 30, 200, 21);
    Label->SetCaption(Text);
    Label->SetVisible(true);
    return Label;
  }

  // Made new under Root in SetUp, so file names in one test cannot meet those of another.
  std::string Dir;
};

// ---------------------------------------------------------------------------
// The round trip

TEST_F(ReportFiles, SavedReportIsTheEnginesFileAndOpensAsSaved) {
  Tfrm_Report* W = LaidOutWindow();
  // Set beforehand, so that the false checked after saving is the work of the save.
  W->Modified = true;
  const std::string Path = Dir + "/round.rpt";
  Save(Path);
  // The comparison is byte for byte, so a change to either writer alone, even in the order of
  // objects, shows up here.
  EXPECT_EQ(ReadFile(Path), EngineBytes(false));
  EXPECT_EQ(W->Caption(), Path);
  EXPECT_FALSE(W->Modified);

  // The engine reads it whole.
  auto* Host = new TVartoReportForm(nullptr);
  Host->LoadReport(Path);
  ASSERT_NE(Host->ObjectList, nullptr);
  // One for each Place call in LayOut; adding an object there changes this number.
  EXPECT_EQ(Host->ObjectList->Count(), 12);
  EXPECT_EQ(Host->MainSourceName, "Src");
  EXPECT_EQ(Host->DefaultFormat, "N//#,##0.00");
  Host->Free();

  Tfrm_Report* Read = Open(Path);
  // Without this check the comparison below could pass by comparing W with itself.
  ASSERT_NE(Read, W);
  EXPECT_EQ(Read->Caption(), Path);
  ExpectSameObjects(Read, W);
}

TEST_F(ReportFiles, ExportedReportImportsAsSavedAndOpenRefusesIt) {
  Tfrm_Report* W = LaidOutWindow();
  const std::string Path = Dir + "/round.txt";
  Export(Path);
  EXPECT_EQ(ReadFile(Path), EngineBytes(true));
  EXPECT_EQ(W->Caption(), "????");  // Export keeps the title

  Tfrm_Report* Read = Open(Path, true);
  EXPECT_EQ(Read->Caption(), Path);
  ExpectSameObjects(Read, W);

  TResponder R;
  R.File(Path);
  // The text export is given to the command for binary reports, which must raise and not show the
  // warning box.
  EXPECT_EQ(Failure([&] { Frame->mnu_OpenClick(Frame->mnu_Open); }), "Invalid stream format");
  R.Finish();
  // The window stays, untitled, so that Save cannot offer that file.
  EXPECT_NE(LastReportWindow, Read);
  EXPECT_EQ(LastReportWindow->Caption(), "????");
  EXPECT_EQ(LastReportWindow->ObjectList, nullptr);
}

// ---------------------------------------------------------------------------
// Save and Export dialogs and questions

TEST_F(ReportFiles, SaveOffersTheTitleOrAPatternAndAsksBeforeReplacing) {
  Tfrm_Report* W = LaidOutWindow();
  const std::string Path = Dir + "/a.rpt";
  {
    TResponder R;
    R.File(Path);
    Frame->mnu_SaveClick(Frame->mnu_Save);
    // One entry means that only the dialog came up: the file did not exist yet, so there was no
    // question about replacing it. It also guards the index used below.
    ASSERT_EQ(R.Log().size(), 1u);
    EXPECT_EQ(R.Log()[0].Kind, TModalKind::SaveDialog);
    EXPECT_EQ(R.Log()[0].Text, "*.rpt");
    EXPECT_EQ(R.Log()[0].Filter, "Report(*.rpt)|*.rpt");
  }
  // Kept to prove that answering No leaves the file alone and that answering Yes really rewrites
  // it. The title is changed before both attempts so that a rewrite gives different bytes.
  const std::string Saved = ReadFile(Path);
  // The titled window offers its title; the file exists, so the user is asked.
  W->PageObject->SetReportTitle("Changed");
  W->Modified = true;
  {
    TResponder R;
    // Answers are used in the order the user meets the questions: first the file name, then the
    // button of the message box.
    R.File(Path).Button(mrNo);
    Frame->mnu_SaveClick(Frame->mnu_Save);
    ASSERT_EQ(R.Log().size(), 2u);
    EXPECT_EQ(R.Log()[0].Text, Path);
    EXPECT_EQ(R.Log()[1].Kind, TModalKind::MessageBox);
    EXPECT_EQ(R.Log()[1].Caption, "Message");
    EXPECT_EQ(R.Log()[1].Text, "The file already exists, do you want to replace?");
  }
  EXPECT_EQ(ReadFile(Path), Saved);
  // A declined save is no save, so the window still counts as changed.
  EXPECT_TRUE(W->Modified);
  {
    TResponder R;
    R.File(Path).Button(mrYes);
    Frame->mnu_SaveClick(Frame->mnu_Save);
  }
  EXPECT_NE(ReadFile(Path), Saved);
  EXPECT_FALSE(W->Modified);
  // Cancel saves nothing.
  W->Modified = true;
  {
    TResponder R;
    R.Cancel();
    Frame->mnu_SaveClick(Frame->mnu_Save);
  }
  EXPECT_TRUE(W->Modified);
}

TEST_F(ReportFiles, ExportOffersTheTitleAsTextAndKeepsTheWindowAsItWas) {
  Tfrm_Report* W = LaidOutWindow();
  const std::string Path = Dir + "/a.rpt";
  Save(Path);
  W->Modified = true;
  TResponder R;
  R.File(Dir + "/a.txt");
  Frame->Mnu_ExportClick(Frame->Mnu_Export);
  // The window is titled a.rpt and the dialog offers a.txt, so the extension is swapped. No such
  // file exists yet, hence one entry and no question about replacing.
  ASSERT_EQ(R.Log().size(), 1u);
  EXPECT_EQ(R.Log()[0].Text, Dir + "/a.txt");
  EXPECT_EQ(R.Log()[0].Filter, "(*.txt)|*.txt");
  EXPECT_TRUE(fs::exists(Dir + "/a.txt"));
  EXPECT_EQ(W->Caption(), Path);
  // An export does not count as saving: the changes are still missing from the report file, so the
  // mark has to stay.
  EXPECT_TRUE(W->Modified);
}

TEST_F(ReportFiles, ImportOffersTextExports) {
  TResponder R;
  R.Cancel();
  Frame->Mnu_ImportClick(Frame->Mnu_Import);
  ASSERT_EQ(R.Log().size(), 1u);
  EXPECT_EQ(R.Log()[0].Kind, TModalKind::OpenDialog);
  EXPECT_EQ(R.Log()[0].Text, "*.txt");
  EXPECT_EQ(R.Log()[0].Filter, "Text file|*.txt");
  EXPECT_EQ(Frame->Dlg_OpenReport->DefaultExt(), "txt");
  // Cancelling must not leave an empty window behind.
  EXPECT_TRUE(Frame->ReportWindows().empty());
}

TEST_F(ReportFiles, ALongFileNameIsUsedWhole) {
  std::string Deep = Dir;
  // Three folder names of 100 characters with their slashes add 303 characters to Dir. Each name
  // alone stays within the usual limit of 255 for one path component, while the whole path exceeds
  // the 255 or so characters that a short name buffer holds.
  for (int I = 0; I < 3; ++I) Deep += "/" + std::string(100, char('a' + I));
  fs::create_directories(Deep);
  const std::string Path = Deep + "/report.rpt";
  ASSERT_GT(Path.size(), 300u);
  Tfrm_Report* W = LaidOutWindow();
  Save(Path);
  EXPECT_EQ(W->Caption(), Path);
  Tfrm_Report* Read = Open(Path);
  EXPECT_EQ(Read->Caption(), Path);
  ExpectSameObjects(Read, W);
  // Save offers the whole name again.
  TResponder R;
  R.Cancel();
  Frame->mnu_SaveClick(Frame->mnu_Save);
  EXPECT_EQ(R.Log()[0].Text, Path);
}

TEST_F(ReportFiles, WithoutADesignWindowSaveExportPreviewAndPrintDoNothing) {
  TResponder R;  // no dialog may open
  Frame->mnu_SaveClick(Frame->mnu_Save);
  Frame->Mnu_ExportClick(Frame->Mnu_Export);
  Frame->Mnu_PreviewClick(Frame->Mnu_Preview);
  Frame->Mnu_PrintClick(Frame->Mnu_Print);
  R.Finish();
  EXPECT_TRUE(R.Log().empty());
  // Preview writes the report to this file first, so its absence shows that the command stopped
  // before that step.
  EXPECT_FALSE(fs::exists(TempReportFileName()));
}

// ---------------------------------------------------------------------------
// Failures leave the old file and the window as they were

TEST_F(ReportFiles, AFailedSaveLeavesTheOldFileAndTheWindowUnchanged) {
  Tfrm_Report* W = LaidOutWindow();
  const std::string Old = Dir + "/old.rpt";
  Save(Old);
  const std::string OldBytes = ReadFile(Old);
  W->Modified = true;
  // Scrolled before the label's position is read, so both values describe the scrolled window. A
  // failed save has to bring back both the scroll position and the places of the objects.
  W->HorzScrollBar()->SetPosition(40);
  const Integer LabelLeft = static_cast<TControl*>(W->ObjectList->Items(1))->Left();

  // A disk that fills up part-way.
  {
    TResponder R;
    R.File(Dir + "/new.rpt");
    FileSizeLimit Full(300);
    EXPECT_EQ(Failure([&] { Frame->mnu_SaveClick(Frame->mnu_Save); }), "Stream write error");
  }
  // A save that breaks off must not leave a part of a report under the new name.
  EXPECT_FALSE(fs::exists(Dir + "/new.rpt"));
  // The same over the existing file: asked, confirmed, failed.
  {
    TResponder R;
    // The question comes before the writing, so the user's Yes is already given when the write
    // fails. The old report must survive even then.
    R.File(Old).Button(mrYes);
    FileSizeLimit Full(300);
    EXPECT_EQ(Failure([&] { Frame->mnu_SaveClick(Frame->mnu_Save); }), "Stream write error");
  }
  EXPECT_EQ(ReadFile(Old), OldBytes);
  // A folder that takes no file.
  {
    TResponder R;
    // The folder "none" was never made, so the file cannot be created at all.
    R.File(Dir + "/none/x.rpt");
    EXPECT_EQ(Failure([&] { Frame->mnu_SaveClick(Frame->mnu_Save); }),
              "Cannot create file " + Dir + "/none/x.rpt");
  }
  EXPECT_EQ(W->Caption(), Old);
  EXPECT_TRUE(W->Modified);
  EXPECT_EQ(W->HorzScrollBar()->Position(), 40);
  EXPECT_EQ(static_cast<TControl*>(W->ObjectList->Items(1))->Left(), LabelLeft);
  EXPECT_EQ(fs::directory_iterator(Dir)->path().filename(), "old.rpt");
}

TEST_F(ReportFiles, AFailedSaveInAReadOnlyFolderLeavesTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  Tfrm_Report* W = LaidOutWindow();
  const std::string Old = Dir + "/old.rpt";
  Save(Old);
  const std::string OldBytes = ReadFile(Old);
  W->Modified = true;
  // Without write permission on the folder no entry can be created or renamed in it, although
  // old.rpt can still be read and is itself still writable. The expected message therefore shows
  // that saving needs a new entry in the folder and does not write straight into the old file.
  fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
  {
    TResponder R;
    R.File(Old).Button(mrYes);
    EXPECT_EQ(Failure([&] { Frame->mnu_SaveClick(Frame->mnu_Save); }), "Cannot create file " + Old);
  }
  // Given back before the checks, so that the folder can be cleaned up whatever they find. Failure
  // has caught the exception, so this line is reached.
  fs::permissions(Dir, fs::perms::owner_all);
  EXPECT_EQ(ReadFile(Old), OldBytes);
  EXPECT_TRUE(W->Modified);
}

TEST_F(ReportFiles, AnExportTooLongForItsCountLeavesTheOldFile) {
  Tfrm_Report* W = LaidOutWindow();
  const std::string Path = Dir + "/a.txt";
  Export(Path);
  const std::string OldBytes = ReadFile(Path);
  auto* Memo = static_cast<TxVartoMemo*>(CreateReportObject(otMemo, W));
  Memo->SetParent(W);
  // 800 lines of 100 characters make at least 80,000 characters, more than the 65,535 that the
  // 16-bit length in front of a component's text can hold.
  for (int I = 0; I < 800; ++I) Memo->Lines()->Add(std::string(100, 'x'));
  TResponder R;
  R.File(Path).Button(mrYes);
  const std::string Message = Failure([&] { Frame->Mnu_ExportClick(Frame->Mnu_Export); });
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves its ending open.
  EXPECT_EQ(Message.rfind("The text form of TxVartoMemo is too long to be saved", 0), 0u)
      << Message;
  EXPECT_EQ(ReadFile(Path), OldBytes);
}

// ---------------------------------------------------------------------------
// Files that do not read

TEST_F(ReportFiles, FilesThatDoNotReadLeaveAnUntitledWindow) {
  Tfrm_Report* W = LaidOutWindow();
  const std::string Good = Dir + "/good.rpt";
  Save(Good);
  const std::string Bytes = ReadFile(Good);
  // The entries of the objects from the Nth on.
  auto Entries = [W](int From) {
    // An entry is the type code as a word followed by the component's binary form. The entries end
    // the file, so subtracting their size from the file's size gives an offset without knowing how
    // long the header is.
    TMemoryStream Tail;
    for (int I = From; I < W->ObjectList->Count(); ++I) {
      auto* Obj = static_cast<TComponent*>(W->ObjectList->Items(I));
      WriteWord(&Tail, ObjectTypeCode(Obj));
      SaveComponent(&Tail, Obj, false);
    }
    return Tail.Bytes();
  };
  // The code of the label, the second entry, made 13.
  std::string Unknown = Bytes;
  // The tail from entry 1 on begins with the label's type code, and its low byte comes first.
  // Changing that byte is enough, and the reader stops with only the band read.
  Unknown[Bytes.size() - Entries(1).size()] = 13;
  // The objects, then pictures of these sizes that a few bytes each claim.
  const size_t CountAt = Bytes.size() - Entries(0).size() - 2;
  auto WithPictures = [&](const std::vector<std::pair<uint32_t, uint32_t>>& Sizes) {
    std::string Crafted = Bytes;
    // Only the low byte of the count is changed, which is enough for these totals: 12 objects and
    // 5 pictures make 17.
    Crafted[CountAt] = char(W->ObjectList->Count() + int(Sizes.size()));
    for (auto [Width, Height] : Sizes) {
      TMemoryStream Entry;
      WriteWord(&Entry, otImage);
      Crafted += Entry.Bytes() + ClaimingImageComponent(Width, Height);
    }
    return Crafted;
  };
  // At four bytes a pixel, 8192 x 8192 takes 256 MB, twice the limit for one picture, while 8192 x
  // 4096 takes exactly 128 MB and still passes.
  const std::string TooLarge =
      "Error reading TVartoImage.Picture.Data: Bitmap image of 8192 x 8192 pixels is too large: "
      "a picture may take 128 MB once decoded";
  // Three of 128 MB and one of 8 MB fit in what a report's pictures may take; one more does not.
  const std::pair<uint32_t, uint32_t> Largest{8192, 4096};
  // Three pictures of 128 MB and one of 8 MB make 392 MB, and another 128 MB makes 520 MB. Without
  // the small one, four large pictures would come to exactly 512 MB and fit.
  const std::string TooLargeTogether =
      "Error reading TVartoImage.Picture.Data: Bitmap image of 8192 x 4096 pixels is too large: "
      "the pictures read together may take 512 MB once decoded";
  struct Case {
    const char* What;
    std::string Bytes;
    std::string Message;  // empty: the warning
    // Counts the objects read before the failure; the one that failed is not kept. Cutting 10
    // bytes spoils the last of 12 and leaves 11, the oversized second picture leaves 12 + 1 = 13,
    // and the fifth picture that breaks the total leaves 12 + 4 = 16.
    int ObjectsRead;
  };
  const std::string Path = Dir + "/bad.rpt";
  const Case Cases[] = {
      {"wrong signature", "\x09QZ_REPORT", "", 0},
      {"ends early", Bytes.substr(0, Bytes.size() - 10), "Stream read error", 11},
      {"unknown code", Unknown, "Report file " + Path + " holds an unknown object type 13", 1},
      {"missing", "", "Cannot open file " + Path, 0},
      {"a picture too large", WithPictures({{640, 480}, {8192, 8192}}), TooLarge, 13},
      {"pictures too large together",
       WithPictures({Largest, Largest, Largest, {1024, 2048}, Largest}), TooLargeTogether, 16},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    // The cases share one path, so the file of the case before has to go. The "missing" case
    // depends on this, as its empty Bytes mean that no file is written.
    fs::remove(Path);
    if (!C.Bytes.empty()) WriteFile(Path, C.Bytes);
    TResponder R;
    R.File(Path);
    if (C.Message.empty()) R.Button(mrOk);
    const std::string Message = Failure([&] { Frame->mnu_OpenClick(Frame->mnu_Open); });
    EXPECT_EQ(Message, C.Message.empty() ? "(no error)" : C.Message);
    if (C.Message.empty()) {
      ASSERT_EQ(R.Log().size(), 2u);
      EXPECT_EQ(R.Log()[1].Kind, TModalKind::MessageDlg);
      EXPECT_EQ(R.Log()[1].Text, "No VARTO format file ");
    }
    R.Finish();
    if (!C.Bytes.empty()) {
      EXPECT_EQ(ReadFile(Path), C.Bytes);
    }
    Tfrm_Report* Read = LastReportWindow;
    ASSERT_NE(Read, W);
    EXPECT_EQ(Read->Caption(), "????");
    EXPECT_FALSE(Read->Modified);
    // The list may still be null when nothing was read, which counts as zero objects.
    const int Count = Read->ObjectList ? Read->ObjectList->Count() : 0;
    EXPECT_EQ(Count, C.ObjectsRead);
    for (int I = 0; I < Count; ++I)
      EXPECT_EQ(static_cast<TControl*>(Read->ObjectList->Items(I))->Parent(), Read);
    // Save offers no name: the file that failed is not overwritten by accident.
    TResponder Save;
    // The local name Save hides the fixture's method of that name here, so the menu handler is
    // called directly.
    Save.Cancel();
    Frame->mnu_SaveClick(Frame->mnu_Save);
    EXPECT_EQ(Save.Log()[0].Text, "*.rpt");
  }
}

TEST_F(ReportFiles, AnImportWhosePicturesClaimTooMuchKeepsWhatItReadUntitled) {
  NewWindow();
  const std::string Path = Dir + "/crafted.txt";
  Export(Path);
  // The count of an empty window's export, "0", made five, and five pictures.
  std::string Text = ReadFile(Path);
  // A number in a text export is its digits behind a length byte. The literal is split because
  // "\x010" would be read as a single hex escape. Replacing "0" by "5" keeps the length at 1, so
  // that byte stays right.
  ASSERT_EQ(Text.substr(Text.size() - 2), std::string("\x01"
                                                      "0"));
  Text.back() = '5';
  for (auto [Width, Height] : {std::pair<uint32_t, uint32_t>{8192, 4096},
                               {8192, 4096},
                               {8192, 4096},
                               {1024, 2048},
                               {8192, 4096}}) {
    // The code, then the component's text behind its length.
    const std::string Component = ClaimingImageText(Width, Height);
    TMemoryStream Entry;
    // The code is written in the text form of numbers, but the length that follows is a binary
    // word even in a text export.
    WriteReportNumber(&Entry, otImage, true);
    WriteWord(&Entry, Integer(Component.size()));
    Text += Entry.Bytes() + Component;
  }
  WriteFile(Path, Text);
  TResponder R;
  R.File(Path);
  EXPECT_EQ(Failure([&] { Frame->Mnu_ImportClick(Frame->Mnu_Import); }),
            "Error reading TVartoImage.Picture.Data: Bitmap image of 8192 x 4096 pixels is too "
            "large: the pictures read together may take 512 MB once decoded");
  R.Finish();
  EXPECT_EQ(ReadFile(Path), Text);
  Tfrm_Report* Read = LastReportWindow;
  EXPECT_EQ(Read->Caption(), "????");
  ASSERT_NE(Read->ObjectList, nullptr);
  // The first four pictures total 392 MB and are kept; the fifth would bring them to 520 MB.
  EXPECT_EQ(Read->ObjectList->Count(), 4);
}

// ---------------------------------------------------------------------------
// Preview and print

TEST_F(ReportFiles, PreviewRunsTheWindowAsSavedAndLeavesItsTitle) {
  Tfrm_Report* W = NewWindow();
  TControl* Label = TitleWithLabel(W, "Hello preview");
  // Scrolled after the label was placed at 30, so the label has moved. It reads 30 again at the
  // end only because the preview sets both scroll bars back to 0.
  W->VertScrollBar()->SetPosition(20);
  W->HorzScrollBar()->SetPosition(10);
  W->Modified = true;
  std::vector<std::string> Texts;
  // The hook stands in for the user at the preview window: it collects the text items page by
  // page, then sets a modal result so that the window closes and the click handler returns.
  PreviewWindowHook = [&](TQuickReport* R, TQRPreview* P) {
    for (int I = 0; I < R->QRPages()->PageCount(); ++I) {
      TQRPage* Page = R->QRPages()->Pages(I);
      for (const TQRItem& Item : Page->Items())
        if (Item.Kind == TQRItemKind::Text) Texts.emplace_back(Page->Text(Item));
    }
    P->SetModalResult(mrOk);
  };
  Frame->Mnu_PreviewClick(Frame->Mnu_Preview);
  EXPECT_EQ(Texts, std::vector<std::string>{"Hello preview"});
  EXPECT_EQ(W->Caption(), "????");
  EXPECT_TRUE(W->Modified);
  EXPECT_EQ(W->HorzScrollBar()->Position(), 0);
  EXPECT_EQ(W->VertScrollBar()->Position(), 0);
  EXPECT_EQ(Label->Top(), 30);
  EXPECT_TRUE(fs::exists(TempReportFileName()));
}

TEST_F(ReportFiles, PrintGoesToThePrinterOfWinIni) {
  Tfrm_Report* W = NewWindow();
  TitleWithLabel(W, "Printed label");
  const std::string Pdf = Dir + "/out.pdf";
  // The device entry holds the printer's name, the driver and the port, and here the port is the
  // file to print to.
  WriteFile(WinDir + "/win.ini", "[windows]\ndevice=PDF,pdf," + Pdf + "\n");
  // The printer object may already hold earlier settings, so it has to read the new ones before
  // printing.
  Printer()->Refresh();
  Frame->Mnu_PrintClick(Frame->Mnu_Print);
  ASSERT_TRUE(fs::exists(Pdf));
  EXPECT_EQ(ReadFile(Pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(W->Caption(), "????");
}

TEST_F(ReportFiles, AnUnsafeTemporaryFolderStopsPreviewBeforeAnythingRuns) {
  Tfrm_Report* W = NewWindow();
  (void)W;
  // The folder is made before the command runs, so that preview finds it already there with its
  // permissions open to everyone.
  fs::create_directory(Root + "/run/varto");
  fs::permissions(Root + "/run/varto", fs::perms::all);
  int Previews = 0;
  PreviewWindowHook = [&](TQuickReport*, TQRPreview* P) {
    // The hook still closes the window, so a preview that did open would give a failed count below
    // and not a test that hangs.
    ++Previews;
    P->SetModalResult(mrOk);
  };
  EXPECT_EQ(Failure([&] { Frame->Mnu_PreviewClick(Frame->Mnu_Preview); }),
            "The temporary folder " + Root + "/run/varto is open to other users");
  EXPECT_EQ(Previews, 0);
  EXPECT_FALSE(fs::exists(Root + "/run/varto/~Varto.tmp"));
  // The engine's report component was not even given a file name, so the command stopped before
  // handing the report over.
  EXPECT_EQ(Frame->VartoReport->Filename(), "");
}

}  // namespace
