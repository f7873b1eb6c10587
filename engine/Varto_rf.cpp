/*
 * Keeps the tables of object and band codes and writes a report definition as a binary file or a
 * text export. Object codes start at 1, so code 12 is ObjectTypes[11]; band codes start at 0 and
 * index BandTypes directly. The entries must therefore stay in code order. WriteReportFile turns
 * each object into its code by class name, and a reader goes the other way with FindObjectType and
 * NewReportObject.
 */
#include "engine/Varto_rf.h"

#include <cstring>

const TObjectTypeEntry ObjectTypes[12] = {
    {otLabel, "TxVartoLabel", false},
    {otDataField, "TVartoEdit", false},
    {otRectangle, "TVartoRectangle", false},
    {otLine, "TVartoLine", false},
    {otImage, "TVartoImage", false},
    {otMemo, "TxVartoMemo", true},
    {otBand, "TVartoBand", true},
    {otDataSource, "TxVartoSource", true},
    {otTable, "TxVartoTable", true},
    {otQuery, "TxVartoQuery", true},
    {otDetailLink, "TxVartoDetail", true},
    {otDataBase, "TxVartoDataBase", true},
};

const TBandTypeEntry BandTypes[10] = {
    {btTitle, "Title", rbTitle},
    {btPageHeader, "Page Header", rbPageHeader},
    {btColumnHeader, "Column Header", rbColumnHeader},
    {btDetail, "Detail", rbDetail},
    {btPageFooter, "Page Footer", rbPageFooter},
    {btOverlay, "Overlay", rbOverlay},
    {btGroupHeader, "GroupHeader", rbGroupHeader},
    {btSubDetail, "SubDetail", rbSubDetail},
    {btGroupFooter, "Group Footer", rbGroupFooter},
    {btSummary, "Summary", rbSummary},
};

const TObjectTypeEntry* FindObjectType(Integer Code) {
  return Code >= otLabel && Code <= otDataBase ? &ObjectTypes[Code - 1] : nullptr;
}

namespace {

bool IsOfClassNamed(const TObject* Obj, const char* Name) {
  for (const TClassInfo* C = &Obj->ClassType(); C; C = C->Parent)
    if (std::strcmp(C->Name, Name) == 0) return true;
  return false;
}

}  // namespace

TObjectTypeCode ObjectTypeCode(const TObject* Obj) {
  if (!Obj) return otNone;
  // The engine's TVartoEdit gets code 2 although it is a kind of label: its parent chain leads
  // through TVartoLabel, while code 1 is stored under the name TxVartoLabel.
  for (const TObjectTypeEntry& E : ObjectTypes)
    if (IsOfClassNamed(Obj, E.ClassName)) return E.Code;
  return otNone;
}

TControl* NewReportObject(std::span<const TReportObjectClass> Classes, const TObjectTypeEntry& Type,
                          TComponent* Owner) {
  for (const TReportObjectClass& C : Classes)
    if (std::strcmp(C.Info().Name, Type.ClassName) == 0) return C.New(Owner);
  throw EClassNotFound(FmtMsg(consts::SClassNotFound, Type.ClassName));
}

const TBandTypeEntry* FindBandType(Integer Code) {
  return Code >= btTitle && Code <= btSummary ? &BandTypes[Code] : nullptr;
}

// ---------------------------------------------------------------------------

void WriteWord(TStream* Stream, Integer Value) {
  const auto V = uint16_t(Value);
  // Low byte first whatever the machine's byte order: 300 is written as 2C 01 and -1 as FF FF.
  const uint8_t B[2] = {uint8_t(V & 0xFF), uint8_t(V >> 8)};
  Stream->WriteBuffer(B, 2);
}

Integer ReadWord(TStream* Stream) {
  uint8_t B[2];
  Stream->ReadBuffer(B, 2);
  return Integer(uint16_t(B[0] | (B[1] << 8)));
}

void WriteReportNumber(TStream* Stream, Integer Value, bool AsText) {
  if (AsText)
    WriteShortString(Stream, IntToStr(Value));
  else
    WriteWord(Stream, Value);
}

Integer ReadReportNumber(TStream* Stream, bool AsText) {
  if (!AsText) return ReadWord(Stream);
  std::string Text;
  ReadShortString(Stream, Text, 255);
  return ValText16(Text);
}

// ---------------------------------------------------------------------------

void WriteReportFile(TStream* Stream, const TReportFileContent& Content, bool AsText) {
  TList* List = Content.ObjectList;
  const int Count = List ? List->Count() : 0;
  // A pass of its own, ahead of the first write. A null entry is caught too, because
  // ObjectTypeCode gives otNone for it.
  for (int I = 0; I < Count; ++I) {
    auto* Obj = static_cast<TObject*>(List->Items(I));
    if (ObjectTypeCode(Obj) == otNone)
      throw EWriteError(FmtMsg(SNotAReportObject, Obj ? Obj->ClassName() : "nil"));
  }
  WriteShortString(Stream, ReportFileSignature);
  SaveComponent(Stream, Content.PageObject, AsText);
  WriteShortString(Stream, Content.MainSourceName);
  WriteReportNumber(Stream, Content.Version, AsText);
  // A reader decides by the version word whether a format string comes next. For version 100 the
  // object count follows at once, so writing the string there would shift everything behind it.
  if (Content.Version == ReportFileVersion) WriteShortString(Stream, Content.DefaultFormat);
  WriteReportNumber(Stream, Integer(Count), AsText);
  for (int I = 0; I < Count; ++I) {
    auto* Obj = static_cast<TComponent*>(List->Items(I));
    WriteReportNumber(Stream, ObjectTypeCode(Obj), AsText);
    SaveComponent(Stream, Obj, AsText);
  }
}
