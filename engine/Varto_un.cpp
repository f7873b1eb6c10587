/*
 * Holds the basic services under the report objects: lists that come and go with their entries,
 * strings and components on streams, message boxes, grid and palette, and the property tables of
 * the data objects. Components are saved in binary or as counted text, and both ways of loading
 * end in ReadComponentStream with the same restrictions. That reading works through the property
 * tables at the end, whose setters copy string lists into lists the objects already hold. Grid
 * settings and regional texts are plain globals, so they must be set before the results depend on
 * them.
 */
#include "engine/Varto_un.h"

#include <cstdint>

#include "engine/Varto_rf.h"
#include "platform/classes/IniFiles.h"
#include "platform/classes/Streaming.h"
#include "platform/db/DBTables.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/qrep/QuickRpt.h"
#include "platform/rtl/Finally.h"

std::string DecimalText;
std::string CurrencyText;
bool GridEnabled = false;
Integer GridStepX = 0;
Integer GridStepY = 0;
std::string RememberedParameters[7];

void ReadRegionalTexts() {
  TIniFile* Ini = new TIniFile("win.ini");
  DecimalText = ShortString(Ini->ReadString("intl", "sdecimal", "."));
  CurrencyText = ShortString(Ini->ReadString("intl", "scurrency", "$"));
  Ini->Free();
}

// ---------------------------------------------------------------------------

void AddToObjectList(TList*& List, TObject* Obj) {
  if (!List) List = new TList;
  List->Add(Obj);
}

void RemoveFromObjectList(TList*& List, TObject* Obj) {
  if (!List) return;
  // Only the entry goes, the object is not freed. The count is tested even if Obj was not in the
  // list, so a list left empty by EmptyList is freed here too.
  List->Remove(Obj);
  if (List->Count() == 0) FreeAndNil(List);
}

void EmptyList(TList*& List) {
  if (!List) return;
  while (List->Count() > 0) List->Delete(0);
}

// ---------------------------------------------------------------------------

void ReadShortString(TStream* Stream, std::string& S, int MaxLen) {
  uint8_t Len = 0;
  Stream->ReadBuffer(&Len, 1);
  char Buffer[256];
  // All Len characters are read even when S takes fewer, so that the stream stands at the next
  // item: a length of 10 with MaxLen 4 consumes 10 characters and keeps 4. The buffer holds the
  // largest possible length, 255. A MaxLen of 0 or below gives an empty string.
  Stream->ReadBuffer(Buffer, Len);
  S.assign(Buffer, Len < MaxLen ? Len : (MaxLen > 0 ? MaxLen : 0));
}

void WriteShortString(TStream* Stream, const std::string& S) {
  // The cut to 255 comes first, so the length always fits its single byte.
  std::string Text = ShortString(S);
  uint8_t Len = uint8_t(Text.size());
  Stream->WriteBuffer(&Len, 1);
  Stream->WriteBuffer(Text.data(), Len);
}

// Adds no mark of the form used, so LoadComponent must be called with the same AsText.
void SaveComponent(TStream* Stream, TComponent* Component, bool AsText) {
  if (!AsText)
    WriteComponentStream(Stream, Component);
  else
    SaveComponentAsText(Stream, Component);
}

// The text form is made from the binary one, entirely in memory, because its size has to be known
// before the count in front of it can be written.
void SaveComponentAsText(TStream* Stream, TComponent* Component) {
  TMemoryStream* Binary = new TMemoryStream;
  TMemoryStream* Text = new TMemoryStream;
  Finally Done([&] {
    Binary->Free();
    Text->Free();
  });
  WriteComponentStream(Binary, Component);
  Binary->SetPosition(0);
  ComponentStreamToText(Binary, Text);
  // The count is 16 bits: a longer text form would be cut and corrupt the file.
  if (Text->Size() > 0xFFFF)
    throw EWriteError(FmtMsg(SComponentTextTooLong, Component->ClassName(), long(Text->Size())));
  // Low byte first: a size of 300 is written as 0x2C, 0x01. LoadComponentFromText relies on this
  // order.
  uint8_t Count[2] = {uint8_t(Text->Size() & 0xFF), uint8_t((Text->Size() >> 8) & 0xFF)};
  Stream->WriteBuffer(Count, 2);
  Text->SetPosition(0);
  if (Text->Size() > 0) Stream->CopyFrom(Text, Text->Size());
}

// Report objects and page objects carry neither children nor handlers; a file
// that holds them must not create other classes or bind methods.
const TReadOptions ReportObjectReading{.Children = false, .Methods = false};

// Both forms are read with ReportObjectReading, so a text file cannot bring in children or
// handlers that a binary one may not.
void LoadComponent(TStream* Stream, TComponent* Component, bool AsText) {
  if (!AsText)
    ReadComponentStream(Stream, Component, ReportObjectReading);
  else
    LoadComponentFromText(Stream, Component);
}

void LoadComponentFromText(TStream* Stream, TComponent* Component) {
  uint8_t Count[2];
  Stream->ReadBuffer(Count, 2);
  // The bytes are combined by hand, so the result does not depend on the machine's byte order:
  // 0x2C and 0x01 give 44 + 256 = 300. N is at most 65535, which bounds the buffer.
  const int64_t N = int64_t(Count[0]) | (int64_t(Count[1]) << 8);
  std::string Buffer(size_t(N), '\0');
  // The whole text is taken from Stream before any of it is converted, so Stream stands just after
  // this component even if its text turns out to be malformed.
  Stream->ReadBuffer(Buffer.data(), N);
  TMemoryStream* Text = new TMemoryStream;
  TMemoryStream* Binary = new TMemoryStream;
  Finally Done([&] {
    Text->Free();
    Binary->Free();
  });
  Text->WriteBuffer(Buffer.data(), N);
  Text->SetPosition(0);
  ComponentTextToStream(Text, Binary);
  Binary->SetPosition(0);
  ReadComponentStream(Binary, Component, ReportObjectReading);
}

// ---------------------------------------------------------------------------

std::string BandTypeName(Integer Code) {
  const TBandTypeEntry* Type = FindBandType(Code);
  return Type ? Type->Name : "????";
}

std::string BandCaption(Integer Code, Integer Number, const std::string& DataField) {
  return ShortString(BandTypeName(Code) + " (" + IntToStr(Number) + ") " + DataField);
}

// ---------------------------------------------------------------------------

bool AskYesNo(const std::string& Text) {
  return Application->MessageBox(ShortString(Text), "Message", MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

void ShowWarning(const std::string& Text) {
  MessageDlg(ShortString(Text), mtWarning, {mbOK}, 0);
}

std::string ReplaceFirst(const std::string& S, const std::string& Find, const std::string& Repl,
                         bool Exact) {
  // An empty Find would match at position 0 and put Repl in front of the text; it counts as not
  // found instead.
  if (Find.empty()) return ShortString(S);
  const std::string T = Exact ? S : UpperCase(S);
  // P is found in T but used on S, which works as long as UpperCase keeps each character in its
  // place. With Exact false, "select Name", Find "NAME" and Repl "ID" give P = 7 and "select ID";
  // a Find with small letters matches nothing.
  const size_t P = T.find(Find);
  if (P == std::string::npos) return ShortString(S);
  return ShortString(S.substr(0, P) + Repl + S.substr(P + Find.size()));
}

void SnapPoint(Integer X, Integer Y, Integer& OutX, Integer& OutY) {
  // The outputs are set first, so a grid that is off, or an axis without a step, returns the point
  // as given.
  OutX = X;
  OutY = Y;
  if (!GridEnabled) return;
  // A step of 0 (a damaged settings file) leaves that axis as it is.
  if (GridStepX != 0) OutX = Integer((int(X) / int(GridStepX)) * int(GridStepX));
  // The division drops the remainder, so a point moves toward zero and not to the nearest line:
  // with a step of 8, 23 becomes 16 and -5 becomes 0.
  if (GridStepY != 0) OutY = Integer((int(Y) / int(GridStepY)) * int(GridStepY));
}

// A colour's place in this table is its index, so reordering changes what a given index means.
// Black stands at both 0 and 4.
const TColor ColorPalette[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x000000, 0x800000, 0x800080, 0x808000,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// The loop does not stop at a match, so the later of two equal entries wins. A colour from the
// table survives the way through its index and back; any other comes back as white, entry 15.
Integer ColorToIndex(TColor Color) {
  Integer Result = 15;
  for (Integer i = 0; i < 16; ++i)
    if (ColorPalette[i] == Color) Result = i;
  return Result;
}

TColor IndexToColor(Integer Index) {
  if (Index < 0 || Index > 15) return ColorPalette[15];
  return ColorPalette[Index];
}

// ---------------------------------------------------------------------------
// Data-object bases

namespace {
// Describes a class type for the property tables below, named T plus "Link". It stores the address
// of StaticClass and does not call it, so the class information is not needed while these
// constants are set up.
#define VARTO_LINK_TYPE(T)                                        \
  const TTypeInfo T##Link {                                       \
#T, TTypeKind::Class, {}, nullptr, nullptr, &::T::StaticClass \
  }
VARTO_LINK_TYPE(TTable);
VARTO_LINK_TYPE(TQuery);
VARTO_LINK_TYPE(TDatabase);
#undef VARTO_LINK_TYPE
}  // namespace

void TVartoQuery::SetVartoSQL(TStringList* Value) {
  // Copies the lines and keeps the object's own list. The list must exist before the property is
  // read, since lines that arrive while VartoSQL is null are dropped.
  if (VartoSQL && Value) VartoSQL->Assign(Value);
}

void TVartoDataBase::SetVartoParams(TStringList* Value) {
  // Works as SetVartoSQL does: VartoParams has to be created first, or the parameters are lost.
  if (VartoParams && Value) VartoParams->Assign(Value);
}

// The property table through which this class is streamed. Each entry names the member to read and
// the member or setter to write; the quoted name is what stands in saved components, so renaming
// one breaks the reading of existing files. The parent entry adds the properties of TSpeedButton,
// and the table is built once, on the first call.
const TClassInfo& TVartoSource::StaticClass() {
  using P = Props<TVartoSource>;
  using C = TVartoSource;
  static const TClassInfo info{
      "TVartoSource",
      &TSpeedButton::StaticClass(),
      nullptr,
      {
          P::Str<&C::VartoDataSet, &C::VartoDataSet>("VartoDataSet"),
          P::Str<&C::VartoName, &C::VartoName>("VartoName"),
          P::Obj<&C::VartoDataSource, &C::VartoDataSource>("VartoDataSource", types::TDataSource),
      },
      {}};
  return info;
}

// Unlike the names, VartoTable and VartoMasterSource are pointers and are assigned directly; the
// object does not own what they point to.
const TClassInfo& TVartoTable::StaticClass() {
  using P = Props<TVartoTable>;
  using C = TVartoTable;
  static const TClassInfo info{
      "TVartoTable",
      &TSpeedButton::StaticClass(),
      nullptr,
      {
          P::Str<&C::VartoDatabaseName, &C::VartoDatabaseName>("VartoDatabaseName"),
          P::Str<&C::VartoName, &C::VartoName>("VartoName"),
          P::Str<&C::VartoTableName, &C::VartoTableName>("VartoTableName"),
          P::Str<&C::VartoIndexfieldnames, &C::VartoIndexfieldnames>("VartoIndexfieldnames"),
          P::Obj<&C::VartoTable, &C::VartoTable>("VartoTable", TTableLink),
          P::Str<&C::VartoMasterfields, &C::VartoMasterfields>("VartoMasterfields"),
          P::Str<&C::VartoMasterSourceName, &C::VartoMasterSourceName>("VartoMasterSourceName"),
          P::Obj<&C::VartoMasterSource, &C::VartoMasterSource>("VartoMasterSource",
                                                               types::TDataSource),
      },
      {}};
  return info;
}

// VartoSQL is written through SetVartoSQL, as a direct assignment would replace the object's own
// list and lose it.
const TClassInfo& TVartoQuery::StaticClass() {
  using P = Props<TVartoQuery>;
  using C = TVartoQuery;
  static const TClassInfo info{
      "TVartoQuery",
      &TSpeedButton::StaticClass(),
      nullptr,
      {
          P::Str<&C::VartoName, &C::VartoName>("VartoName"),
          P::Obj<&C::VartoQuery, &C::VartoQuery>("VartoQuery", TQueryLink),
          P::Obj<&C::VartoSQL, &C::SetVartoSQL>("VartoSQL", types::TStrings),
          P::Str<&C::VartoDatabaseName, &C::VartoDatabaseName>("VartoDatabaseName"),
      },
      {}};
  return info;
}

// VartoParams goes through its setter for the same reason as VartoSQL. VartoTransIsolation is
// streamed as a plain integer, so its value is not checked against any range here.
const TClassInfo& TVartoDataBase::StaticClass() {
  using P = Props<TVartoDataBase>;
  using C = TVartoDataBase;
  static const TClassInfo info{
      "TVartoDataBase",
      &TSpeedButton::StaticClass(),
      nullptr,
      {
          P::Str<&C::VartoName, &C::VartoName>("VartoName"),
          P::Str<&C::VartoAliasName, &C::VartoAliasName>("VartoAliasName"),
          P::Ord<&C::VartoConnected, &C::VartoConnected>("VartoConnected", types::Boolean),
          P::Ord<&C::VartoKeepConnection, &C::VartoKeepConnection>("VartoKeepConnection",
                                                                   types::Boolean),
          P::Ord<&C::VartoLoginPrompt, &C::VartoLoginPrompt>("VartoLoginPrompt", types::Boolean),
          P::Ord<&C::VartoTransIsolation, &C::VartoTransIsolation>("VartoTransIsolation",
                                                                   types::Integer),
          P::Obj<&C::VartoParams, &C::SetVartoParams>("VartoParams", types::TStrings),
          P::Obj<&C::VartoDataBase, &C::VartoDataBase>("VartoDataBase", TDatabaseLink),
          P::Str<&C::VartoDatabaseName, &C::VartoDatabaseName>("VartoDatabaseName"),
      },
      {}};
  return info;
}

// The bands are kept as numbers and not as pointers, so they can be saved with the object and are
// turned into bands only when a run sets up its detail links.
const TClassInfo& TVartoDetail::StaticClass() {
  using P = Props<TVartoDetail>;
  using C = TVartoDetail;
  static const TClassInfo info{
      "TVartoDetail",
      &TSpeedButton::StaticClass(),
      nullptr,
      {
          P::Obj<&C::VartoMaster, &C::VartoMaster>("VartoMaster", types::TQRController),
          P::Str<&C::VartoName, &C::VartoName>("VartoName"),
          P::Ord<&C::VartoDetailBand, &C::VartoDetailBand>("VartoDetailBand", types::Integer),
          P::Ord<&C::VartoHeaderBand, &C::VartoHeaderBand>("VartoHeaderBand", types::Integer),
          P::Ord<&C::VartoFooterBand, &C::VartoFooterBand>("VartoFooterBand", types::Integer),
          P::Str<&C::VartoDataSourceName, &C::VartoDataSourceName>("VartoDataSourceName"),
          P::Str<&C::VartoMasterName, &C::VartoMasterName>("VartoMasterName"),
          P::Obj<&C::VartoDataSource, &C::VartoDataSource>("VartoDataSource", types::TDataSource),
      },
      {}};
  return info;
}
