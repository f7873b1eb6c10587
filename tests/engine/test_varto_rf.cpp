// The report-file layout: type codes, numbers of both forms and the writer of
// the report file and the text export, checked through the bytes it writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/classes/Streaming.h"
#include "samples/ReportWriter.h"

namespace {

using namespace reportwriter;

// Reads back what the writer put out, item by item, the way the designer's
// reader walks either form.
class ItemReader {
 public:
  // The bytes are copied into a stream of the reader's own. Writing leaves the position at the
  // end, so it goes back to 0 before the first item is read.
  ItemReader(const std::string& Bytes, bool AsText) : AsText(AsText) {
    M.WriteBuffer(Bytes.data(), int64_t(Bytes.size()));
    M.SetPosition(0);
  }
  std::string Short() {
    std::string S;
    ReadShortString(&M, S, 255);
    return S;
  }
  Integer Number() { return ReadReportNumber(&M, AsText); }
  // One component, given back in the binary form whichever form it has.
  std::string Component() {
    // Both forms come out as binary, so one expected value serves them. The text form holds a word
    // with the length and then the text, which is converted back; the binary form has no length in
    // front, so the component's end has to be found by walking it.
    TMemoryStream Binary;
    if (AsText) {
      const Integer Low = ReadWord(&M);
      // ReadWord gives a signed value, so a length from 32768 up comes back negative: 40000 would
      // read as -25536. The cast to 16 unsigned bits restores it.
      std::string Text(uint16_t(Low), '\0');
      M.ReadBuffer(Text.data(), int64_t(Text.size()));
      TMemoryStream T;
      T.WriteBuffer(Text.data(), int64_t(Text.size()));
      T.SetPosition(0);
      ComponentTextToStream(&T, &Binary);
    } else {
      // The conversion walks exactly one component; its bytes are the ones passed.
      const int64_t Start = M.Position();
      TMemoryStream Scratch;
      ComponentStreamToText(&M, &Scratch);
      const int64_t End = M.Position();
      // The walk has moved M past the component. Going back to Start and copying End - Start bytes
      // leaves M at End once more, on the next item.
      M.SetPosition(Start);
      Binary.CopyFrom(&M, End - Start);
    }
    return Binary.Bytes();
  }
  bool AtEnd() { return M.Position() == M.Size(); }

  TMemoryStream M;
  bool AsText;
};

std::string BinaryOf(TComponent* C) {
  TMemoryStream M;
  SaveComponent(&M, C, false);
  return M.Bytes();
}

class ReportFileLayout : public testing::Test {
 protected:
  TComponent Owner{nullptr};
  TLayout L{&Owner};
};

TEST_F(ReportFileLayout, EveryReportClassHasItsCodeAndBack) {
  std::vector<TControl*> Objects = {
      L.Place<TxVartoLabel>(0, 0, 1, 1),    L.Place<TVartoEdit>(0, 0, 1, 1),
      L.Place<TVartoRectangle>(0, 0, 1, 1), L.Place<TVartoLine>(0, 0, 1, 1),
      L.Place<TVartoImage>(0, 0, 1, 1),     L.Place<TxVartoMemo>(0, 0, 1, 1),
      L.Place<TVartoBand>(0, 0, 1, 1),      L.Place<TxVartoSource>(0, 0, 1, 1),
      L.Place<TxVartoTable>(0, 0, 1, 1),    L.Place<TxVartoQuery>(0, 0, 1, 1),
      L.Place<TxVartoDetail>(0, 0, 1, 1),   L.Place<TxVartoDataBase>(0, 0, 1, 1),
  };
  for (size_t I = 0; I < Objects.size(); ++I) {
    const Integer Code = Integer(I + 1);
    EXPECT_EQ(ObjectTypeCode(Objects[I]), Code) << Objects[I]->ClassName();
    const TObjectTypeEntry* Entry = FindObjectType(Code);
    ASSERT_NE(Entry, nullptr);
    EXPECT_STREQ(Entry->ClassName, Objects[I]->ClassName());
    EXPECT_EQ(Entry->ParentBeforeReading, Code >= otMemo) << Code;
  }
  TLabel Plain(nullptr);
  EXPECT_EQ(ObjectTypeCode(&Plain), otNone);
  EXPECT_EQ(ObjectTypeCode(L.Def->PageObject), otNone);
  EXPECT_EQ(FindObjectType(0), nullptr);
  EXPECT_EQ(FindObjectType(13), nullptr);
  EXPECT_EQ(FindObjectType(-1), nullptr);
}

TEST_F(ReportFileLayout, BandTypesNameTheirCodes) {
  EXPECT_STREQ(FindBandType(btGroupHeader)->Name, "GroupHeader");
  EXPECT_EQ(FindBandType(btGroupFooter)->QRType, rbGroupFooter);
  EXPECT_EQ(FindBandType(btSummary)->QRType, rbSummary);
  EXPECT_EQ(FindBandType(10), nullptr);
  EXPECT_EQ(BandTypeName(btColumnHeader), "Column Header");
  EXPECT_EQ(BandTypeName(-1), "????");
}

TEST(ReportFileNumbers, WordsAreLittleEndianAndKeepTheLow16Bits) {
  struct Case {
    Integer Value;
    std::string Bytes;
  };
  // 300 is 0x012C, so 2C comes first and then 01. The lengths are given because a string made from
  // the bare literal would end at the zero byte of 110.
  const Case Cases[] = {
      {110, std::string("\x6E\x00", 2)},
      {300, std::string("\x2C\x01", 2)},
      {-1, std::string("\xFF\xFF", 2)},
  };
  for (const Case& C : Cases) {
    TMemoryStream M;
    WriteWord(&M, C.Value);
    EXPECT_EQ(M.Bytes(), C.Bytes) << C.Value;
    M.SetPosition(0);
    EXPECT_EQ(ReadWord(&M), C.Value);
  }
  TMemoryStream Short;
  Short.WriteBuffer("\x01", 1);
  Short.SetPosition(0);
  EXPECT_THROW(ReadWord(&Short), EReadError);
}

TEST(ReportFileNumbers, TextExportNumbersReadAsWholeNumbers) {
  struct Case {
    std::string Text;
    Integer Value;
  };
  // A leading blank, a sign and $ for hexadecimal are taken, but anything after the digits, even a
  // blank, makes the whole number 0. The result keeps 16 bits: 70000 - 65536 = 4464.
  const Case Cases[] = {
      {"3", 3},  {" 3", 3},  {"$1F", 31},
      {"+7", 7}, {"3x", 0},  {"", 0},
      {"3 ", 0}, {"-2", -2}, {"70000", Integer(70000 - 65536)},
  };
  for (const Case& C : Cases) {
    TMemoryStream M;
    WriteShortString(&M, C.Text);
    M.SetPosition(0);
    EXPECT_EQ(ReadReportNumber(&M, true), C.Value) << "'" << C.Text << "'";
  }
  TMemoryStream M;
  WriteReportNumber(&M, 12, true);
  // The literal is in two parts because a hex escape takes all hex digits that follow, so \x0212
  // would be a single escape. The 02 is the length byte of the short string.
  EXPECT_EQ(M.Bytes(), std::string("\x02"
                                   "12"));
}

// A definition with a few objects and page settings, written in both forms.
class ReportFileWriter : public ReportFileLayout, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    L.Def->PageObject->SetReportTitle("Sales");
    L.Def->MainSourceName = "Src";
    L.Def->DefaultFormat = "N//0.00";
    L.Band(1, btDetail, 0);
    L.Label("It's", 10, 20, 60);
    auto* Memo = L.Place<TxVartoMemo>(10, 50, 100, 40);
    Memo->Lines()->Add("one");
    Memo->Lines()->Add("[AMOUNT;N//0.00]");
  }
};

TEST_P(ReportFileWriter, WritesTheItemsInOrder) {
  const bool AsText = GetParam();
  TMemoryStream M;
  WriteReportFile(&M, ContentOf(L.Def), AsText);

  ItemReader R(M.Bytes(), AsText);
  EXPECT_EQ(R.Short(), "Qz_Report");
  EXPECT_EQ(R.Component(), BinaryOf(L.Def->PageObject));
  EXPECT_EQ(R.Short(), "Src");
  EXPECT_EQ(R.Number(), 110);
  EXPECT_EQ(R.Short(), "N//0.00");
  // The loop below reads a code and a component for each of three objects, so another count must
  // stop the test here.
  ASSERT_EQ(R.Number(), 3);
  const Integer Codes[] = {otBand, otLabel, otMemo};
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(R.Number(), Codes[I]);
    EXPECT_EQ(R.Component(), BinaryOf(static_cast<TComponent*>(L.Def->ObjectList->Items(I))));
  }
  EXPECT_TRUE(R.AtEnd());
}

TEST_P(ReportFileWriter, VersionHundredHasNoDefaultFormat) {
  const bool AsText = GetParam();
  TMemoryStream M;
  WriteReportFile(&M, ContentOf(L.Def, ReportFileVersionWithoutFormat), AsText);
  ItemReader R(M.Bytes(), AsText);
  R.Short();
  R.Component();
  R.Short();
  EXPECT_EQ(R.Number(), 100);
  // A format still written here would show: in the binary form its length 7 and the letter N would
  // read as the count 0x4E07, 19975, instead of 3.
  EXPECT_EQ(R.Number(), 3);  // the count follows at once
}

TEST_P(ReportFileWriter, AnObjectOfAnotherClassIsRefusedBeforeWriting) {
  auto* Stray = new TLabel(L.Def);
  AddToObjectList(L.Def->ObjectList, Stray);
  TMemoryStream M;
  try {
    WriteReportFile(&M, ContentOf(L.Def), GetParam());
    ADD_FAILURE() << "written";
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), "TLabel cannot be saved in a report file");
  }
  EXPECT_EQ(M.Size(), 0);
  RemoveFromObjectList(L.Def->ObjectList, Stray);
}

// Each TEST_P above runs twice, with false for the binary form and true for the text form.
INSTANTIATE_TEST_SUITE_P(Forms, ReportFileWriter, testing::Values(false, true));

TEST_F(ReportFileLayout, AnEmptyReportHasCountZero) {
  TMemoryStream M;
  WriteReportFile(&M, ContentOf(L.Def), false);
  const std::string B = M.Bytes();
  // ... main source "" (one byte 0), version 110, format "", count 0.
  EXPECT_EQ(B.substr(B.size() - 6), std::string("\x00\x6E\x00\x00\x00\x00", 6));
}

}  // namespace
