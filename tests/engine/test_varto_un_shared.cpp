/*
 * Exercises shared helpers of the engine: regional texts, object lists, short strings, saved
 * components, text replacement, grid snapping, palette lookup and message boxes. A global
 * environment runs first and points VARTO_WINDIR at a fresh temporary directory, where the
 * regional test writes its own win.ini. Tests that change engine globals put the old values back,
 * and the round-trip tests write, rewind and read one TMemoryStream. Dialogs are answered by a
 * TResponder, whose log is checked afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Varto_un.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Responder.h"
#include "platform/forms/StdCtrls.h"
#include "platform/system/System.h"

namespace {

std::string gWinDir;

// A private Windows directory for the whole binary, so win.ini and aliases are ours.
class WinDirEnv : public testing::Environment {
 public:
  void SetUp() override {
    char tmpl[] = "/tmp/varto-engine-test-XXXXXX";
    // mkdtemp overwrites the six X's in place, so tmpl must be a writable array; the name is
    // copied into a string because tmpl ends with this function.
    gWinDir = mkdtemp(tmpl);
    setenv("VARTO_WINDIR", gWinDir.c_str(), 1);
    InstallSystemServices();
  }
};
// Registered while globals are initialised, before the tests run; googletest owns and deletes the
// object. The constant exists only to make the call happen.
const testing::Environment* const kEnv = testing::AddGlobalTestEnvironment(new WinDirEnv);

// ---------------------------------------------------------------------------

TEST(RegionalTexts, ReadFromWinIniWithDefaults) {
  const std::string Saved[2] = {DecimalText, CurrencyText};
  {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // ReadRegionalTexts runs.
    std::ofstream(gWinDir + "/win.ini") << "[intl]\nsDecimal=,\nsCurrency=DM\n";
    ReadRegionalTexts();
    EXPECT_EQ(DecimalText, ",");
    EXPECT_EQ(CurrencyText, "DM");
  }
  {
    // Opening the file again empties it. Both keys are now missing, and the defaults must replace
    // the comma and DM of the first read instead of leaving them.
    std::ofstream(gWinDir + "/win.ini") << "[intl]\nsCountry=x\n";
    ReadRegionalTexts();
    EXPECT_EQ(DecimalText, ".");
    EXPECT_EQ(CurrencyText, "$");
  }
  std::remove((gWinDir + "/win.ini").c_str());
  DecimalText = Saved[0];
  CurrencyText = Saved[1];
}

// ---------------------------------------------------------------------------

TEST(ObjectList, CreatedByFirstAddFreedByLastRemove) {
  TObject A, B;
  // A null pointer stands for the empty list. The helpers change the pointer itself: the first add
  // sets it, and removing the last entry puts it back to null. A and B are locals, so the list
  // must not delete its entries.
  TList* List = nullptr;
  AddToObjectList(List, &A);
  ASSERT_NE(List, nullptr);
  AddToObjectList(List, &B);
  AddToObjectList(List, &A);
  EXPECT_EQ(List->Count(), 3);

  RemoveFromObjectList(List, &A);  // the first of the two
  ASSERT_NE(List, nullptr);
  EXPECT_EQ(List->Items(0), &B);
  EXPECT_EQ(List->Items(1), &A);

  TObject Absent;
  RemoveFromObjectList(List, &Absent);
  EXPECT_EQ(List->Count(), 2);

  RemoveFromObjectList(List, &B);
  RemoveFromObjectList(List, &A);
  EXPECT_EQ(List, nullptr);
  RemoveFromObjectList(List, &A);  // no list: nothing happens
  EXPECT_EQ(List, nullptr);

  AddToObjectList(List, &B);  // a new list, B its first entry
  ASSERT_NE(List, nullptr);
  EXPECT_EQ(List->Items(0), &B);
  List->Free();
}

TEST(ObjectList, EmptyListKeepsTheListAndTheEntries) {
  TObject A, B;
  TList* List = nullptr;
  AddToObjectList(List, &A);
  AddToObjectList(List, &B);
  TList* Same = List;
  EmptyList(List);
  EXPECT_EQ(List, Same);
  EXPECT_EQ(List->Count(), 0);
  List->Free();
}

// ---------------------------------------------------------------------------

TEST(ShortStrings, WriteLengthByteAndCharacters) {
  TMemoryStream M;
  WriteShortString(&M, "Qz_Report");
  WriteShortString(&M, "");
  WriteShortString(&M, std::string(300, 'x'));  // a short string holds 255
  const std::string Bytes = M.Bytes();
  // The first string takes 1 + 9 bytes and the empty one a single zero byte, so the third starts
  // at offset 11. The explicit length 11 is needed because the expected text contains a zero byte.
  EXPECT_EQ(Bytes.substr(0, 11), std::string("\x09Qz_Report\x00", 11));
  ASSERT_EQ(Bytes.size(), 11u + 256u);
  EXPECT_EQ(uint8_t(Bytes[11]), 255);

  M.SetPosition(0);
  std::string S;
  ReadShortString(&M, S, 255);
  EXPECT_EQ(S, "Qz_Report");
  ReadShortString(&M, S, 255);
  EXPECT_EQ(S, "");
  ReadShortString(&M, S, 4);  // all 255 are consumed, 4 kept
  EXPECT_EQ(S, "xxxx");
  EXPECT_EQ(M.Position(), M.Size());
}

TEST(ShortStrings, ReadingPastTheEndFails) {
  // One stream lacks even the length byte, the other announces 5 characters and holds 3. The
  // literal is split because \x05abc would read as a single hex escape.
  for (const std::string& Bytes : {std::string(), std::string("\x05"
                                                              "abc")}) {
    TMemoryStream M;
    M.WriteBuffer(Bytes.data(), int64_t(Bytes.size()));
    M.SetPosition(0);
    std::string S = "old";
    try {
      ReadShortString(&M, S, 255);
      ADD_FAILURE() << "no error for " << Bytes.size() << " bytes";
    } catch (const EReadError& E) {
      EXPECT_EQ(E.Message(), "Stream read error");
    }
  }
}

// ---------------------------------------------------------------------------

class ComponentText : public testing::Test {
 protected:
  static TLabel* NewLabel() { return new TLabel(nullptr); }
};

TEST_F(ComponentText, LabelRoundTripsThroughTextAndBinary) {
  TLabel* Source = NewLabel();
  Source->SetCaption("Total: 'x'");
  Source->SetBounds(12, 34, 150, 21);
  Source->SetTransparent(true);
  for (bool AsText : {true, false}) {
    TMemoryStream M;
    WriteShortString(&M, "before");
    SaveComponent(&M, Source, AsText);
    WriteShortString(&M, "after");
    if (AsText) {
      // The count announces exactly the text form that follows.
      const std::string Bytes = M.Bytes();
      // "before" fills bytes 0 to 6, so the two-byte count lies at 7 and 8, low byte first;
      // "after" adds the last 6 bytes. The casts stop a byte above 127 from counting as negative.
      const size_t N = uint8_t(Bytes[7]) | (uint8_t(Bytes[8]) << 8);
      EXPECT_EQ(Bytes.size(), 7 + 2 + N + 6);
      EXPECT_EQ(Bytes.substr(9, 12), "object TLabe");
    }
    M.SetPosition(0);
    std::string S;
    ReadShortString(&M, S, 255);
    TLabel* Copy = NewLabel();
    LoadComponent(&M, Copy, AsText);
    // Reading "after" here shows that the loader took exactly its own bytes, no more and no fewer.
    ReadShortString(&M, S, 255);
    EXPECT_EQ(S, "after") << AsText;
    EXPECT_EQ(Copy->Caption(), "Total: 'x'");
    EXPECT_EQ(Copy->Left(), 12);
    EXPECT_EQ(Copy->Top(), 34);
    EXPECT_EQ(Copy->Width(), 150);
    EXPECT_TRUE(Copy->Transparent());
    Copy->Free();
  }
  Source->Free();
}

TEST_F(ComponentText, LongTextFormsUpTo65535BytesRoundTrip) {
  TMemo* Memo = new TMemo(nullptr);
  // The line texts alone make 34890 characters, which is past 32768 before any formatting; the
  // whole form must also stay below 65536.
  for (int i = 0; i < 1500; ++i) Memo->Lines()->Add("line of a long memo " + std::to_string(i));
  TMemoryStream M;
  SaveComponentAsText(&M, Memo);
  const size_t N = uint8_t(M.Bytes()[0]) | (uint8_t(M.Bytes()[1]) << 8);
  ASSERT_GE(N, 32768u);  // a count with its high bit set is still a length
  M.SetPosition(0);
  TMemo* Copy = new TMemo(nullptr);
  LoadComponentFromText(&M, Copy);
  EXPECT_EQ(Copy->Lines()->Count(), 1500);
  EXPECT_EQ(Copy->Lines()->Strings(1499), "line of a long memo 1499");
  Copy->Free();
  Memo->Free();
}

TEST_F(ComponentText, TextFormOf65536BytesOrMoreIsRefusedUntouched) {
  TMemo* Memo = new TMemo(nullptr);
  for (int i = 0; i < 4000; ++i)
    Memo->Lines()->Add("line of a far too long memo " + std::to_string(i));
  TMemoryStream M;
  // The stream must end up holding just this string, so the size has to be checked before the
  // count or any text is written.
  WriteShortString(&M, "kept");
  try {
    SaveComponentAsText(&M, Memo);
    ADD_FAILURE() << "no error";
  } catch (const EWriteError& E) {
    EXPECT_NE(E.Message().find("The text form of TMemo is too long to be saved ("),
              std::string::npos)
        << E.Message();
  }
  EXPECT_EQ(M.Bytes(), "\x04kept");
  Memo->Free();
}

TEST_F(ComponentText, ReaderNeverReadsPastItsCount) {
  // A count of 0xFFFF with only a few bytes behind it.
  TMemoryStream M;
  M.WriteBuffer(
      "\xFF\xFF"
      "object",
      8);
  M.SetPosition(0);
  TLabel* Copy = NewLabel();
  try {
    LoadComponentFromText(&M, Copy);
    ADD_FAILURE() << "no error";
  } catch (const EReadError& E) {
    EXPECT_EQ(E.Message(), "Stream read error");
  }
  Copy->Free();
}

// ---------------------------------------------------------------------------

TEST(BandTypeName, NamesAndUnknownCodes) {
  const char* Expected[] = {"Title",        "Page Header", "Column Header", "Detail",
                            "Page Footer",  "Overlay",     "GroupHeader",   "SubDetail",
                            "Group Footer", "Summary"};
  for (Integer i = 0; i < 10; ++i) EXPECT_EQ(BandTypeName(i), Expected[i]);
  for (Integer Code : {Integer(-1), Integer(10), Integer(-32768)})
    EXPECT_EQ(BandTypeName(Code), "????");
}

// ---------------------------------------------------------------------------

TEST(ReplaceFirst, Cases) {
  // With Exact false only S is upper-cased for the search, so FROM is found in "Select From" while
  // a lower-case "from" is not found at all. The text around a hit keeps its case.
  struct Case {
    const char* S;
    const char* Find;
    const char* Repl;
    bool Exact;
    const char* Expected;
  } Cases[] = {
      {"a-b-a-b", "b", "X", true, "a-X-a-b"},
      {"abc", "z", "X", true, "abc"},
      {"abc", "", "X", true, "abc"},
      {"Select From", "FROM", "x", true, "Select From"},
      {"Select From", "FROM", "x", false, "Select x"},
      {"select from", "from", "x", false, "select from"},  // Find is not upper-cased
      {"##p##rest", "##p##", "", true, "rest"},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(ReplaceFirst(C.S, C.Find, C.Repl, C.Exact), C.Expected) << C.S << " / " << C.Find;
  EXPECT_EQ(ReplaceFirst("ab", "a", std::string(300, 'y'), true).size(), 255u);
}

class Grid : public testing::Test {
 protected:
  void SetUp() override { saved_ = {GridEnabled, GridStepX, GridStepY}; }
  void TearDown() override {
    GridEnabled = saved_.On;
    GridStepX = saved_.X;
    GridStepY = saved_.Y;
  }
  struct {
    bool On;
    Integer X, Y;
  } saved_;
};

TEST_F(Grid, SnapPoint) {
  // Snapping goes to the multiple nearer to zero: with a step of 8, 13 becomes 8 and -13 becomes
  // -8, not -16.
  struct Case {
    bool On;
    Integer StepX, StepY, X, Y, OutX, OutY;
  } Cases[] = {
      {true, 8, 8, 13, 21, 8, 16},
      {true, 8, 8, 16, 16, 16, 16},
      {true, 8, 8, -5, 3, 0, 0},
      {true, 8, 8, -13, -21, -8, -16},
      {false, 8, 8, 13, 21, 13, 21},
      {true, 0, 5, 13, 21, 13, 20},  // a step of 0 leaves its axis alone
      {true, 0, 0, -7, 9, -7, 9},
  };
  for (const Case& C : Cases) {
    GridEnabled = C.On;
    GridStepX = C.StepX;
    GridStepY = C.StepY;
    Integer X = 99, Y = 99;
    SnapPoint(C.X, C.Y, X, Y);
    EXPECT_EQ(X, C.OutX) << C.X << "," << C.Y;
    EXPECT_EQ(Y, C.OutY) << C.X << "," << C.Y;
  }
}

TEST(Palette, ColorsAndIndexes) {
  EXPECT_EQ(ColorToIndex(0x000000), 4);
  EXPECT_EQ(ColorToIndex(0xC0C0C0), 8);
  // Index 15 is also the answer for colours outside the table, so getting 15 does not prove that a
  // colour was found.
  EXPECT_EQ(ColorToIndex(0x808080), 15);  // grey is not in the table
  EXPECT_EQ(ColorToIndex(clBtnFace), 15);
  EXPECT_EQ(ColorToIndex(0x01000080), 15);  // all 32 bits count
  EXPECT_EQ(IndexToColor(0), clBlack);
  EXPECT_EQ(IndexToColor(4), clBlack);
  for (Integer i = 0; i < 16; ++i) {
    if (i == 0) continue;  // black comes back at 4
    EXPECT_EQ(ColorToIndex(IndexToColor(i)), i);
  }
  EXPECT_EQ(IndexToColor(9), 0x0000FF);
  EXPECT_EQ(IndexToColor(12), 0xFF0000);
  EXPECT_EQ(IndexToColor(-1), clWhite);
  EXPECT_EQ(IndexToColor(16), clWhite);
}

// ---------------------------------------------------------------------------

TEST(MessageBoxes, AskYesNoDefaultsToNo) {
  TResponder R;
  // Answers are taken in this order; pressing the default button gives false, so No must be the
  // default.
  R.DefaultButton().Button(mrYes).Button(mrNo);
  EXPECT_FALSE(AskYesNo("Save changes?"));
  EXPECT_TRUE(AskYesNo("Save changes?"));
  EXPECT_FALSE(AskYesNo("Save changes?"));
  R.Finish();
  ASSERT_EQ(R.Log().size(), 3u);
  EXPECT_EQ(R.Log()[0].Kind, TModalKind::MessageBox);
  EXPECT_EQ(R.Log()[0].Caption, "Message");
  EXPECT_EQ(R.Log()[0].Text, "Save changes?");
}

TEST(MessageBoxes, ShowWarningIsAWarningDialog) {
  TResponder R;
  R.DefaultButton();
  ShowWarning("No or Old Beta Varto format file ");
  R.Finish();
  ASSERT_EQ(R.Log().size(), 1u);
  // A warning goes through MessageDlg, not through the MessageBox route that AskYesNo uses; the
  // log tells them apart by Kind.
  EXPECT_EQ(R.Log()[0].Kind, TModalKind::MessageDlg);
  EXPECT_EQ(R.Log()[0].Caption, "Warning");
  EXPECT_EQ(R.Log()[0].Text, "No or Old Beta Varto format file ");
}

}  // namespace
