#pragma once
// Writing report files from code, as the designer saves them: the sample
// reports, the benchmarks and the engine's tests lay out definitions on a
// host form and write them with the engine's stream routines.

#include <string>
#include <vector>

#include "engine/Varto_rp.h"

namespace reportwriter {

// The object type code a report file stores before each object.
inline Integer TypeCodeOf(TObject* Obj) {
  if (Is<TxVartoLabel>(Obj)) return 1;
  if (Is<TVartoEdit>(Obj)) return 2;
  if (Is<TVartoRectangle>(Obj)) return 3;
  if (Is<TVartoLine>(Obj)) return 4;
  if (Is<TVartoImage>(Obj)) return 5;
  if (Is<TxVartoMemo>(Obj)) return 6;
  if (Is<TVartoBand>(Obj)) return 7;
  if (Is<TxVartoSource>(Obj)) return 8;
  if (Is<TxVartoTable>(Obj)) return 9;
  if (Is<TxVartoQuery>(Obj)) return 10;
  if (Is<TxVartoDetail>(Obj)) return 11;
  if (Is<TxVartoDataBase>(Obj)) return 12;
  return 0;
}

inline void WriteWord(TStream* S, int V) {
  const uint8_t B[2] = {uint8_t(V & 0xFF), uint8_t((V >> 8) & 0xFF)};
  S->WriteBuffer(B, 2);
}

// The report-file layout: signature, page object, main data source, version,
// default format (version 110 only), then each object behind its type code.
inline void WriteReport(TStream* S, TVartoReportForm* Def, int Version = 110) {
  WriteShortString(S, "Qz_Report");
  SaveComponent(S, Def->PageObject, false);
  WriteShortString(S, Def->MainSourceName);
  WriteWord(S, Version);
  if (Version == 110) WriteShortString(S, Def->DefaultFormat);
  TList* List = Def->ObjectList;
  WriteWord(S, List ? List->Count() : 0);
  for (int I = 0; List && I < List->Count(); ++I) {
    auto* Obj = static_cast<TComponent*>(List->Items(I));
    WriteWord(S, TypeCodeOf(Obj));
    SaveComponent(S, Obj, false);
  }
}

inline void SaveReport(TVartoReportForm* Def, const std::string& Path) {
  TFileStream* S = new TFileStream(Path, fmCreate);
  try {
    WriteReport(S, Def);
  } catch (...) {
    S->Free();
    throw;
  }
  S->Free();
}

// A definition being laid out, as on the design surface.
class TLayout {
 public:
  explicit TLayout(TComponent* Owner) : Def(new TVartoReportForm(Owner)) {}
  TVartoReportForm* Def;

  template <class T>
  T* Place(Integer Left, Integer Top, Integer Width, Integer Height) {
    T* Obj = new T(Def);
    Obj->SetParent(Def);
    Obj->SetBounds(Left, Top, Width, Height);
    Obj->SetVisible(true);
    return Obj;
  }
  // A band's bar; its objects go below the bar, down to the next band.
  TVartoBand* Band(Integer Number, Integer Type, Integer Top) {
    auto* B = Place<TVartoBand>(0, Top, 4000, 15);
    B->VartoOrdBand = Number;
    B->VartoNumBand = Type;
    B->SetCaption(BandTypeName(Type) + " " + IntToStr(Number));
    return B;
  }
  TxVartoLabel* Label(const std::string& Text, Integer Left, Integer Top, Integer Width,
                      bool Bold = false) {
    auto* L = Place<TxVartoLabel>(Left, Top, Width, 21);
    L->SetCaption(Text);
    if (Bold) L->Font()->SetStyle(FontStyleBit(fsBold));
    return L;
  }
  TVartoEdit* Field(const std::string& Caption, const std::string& Source, Integer Left,
                    Integer Top, Integer Width, const std::string& Format = "") {
    auto* F = Place<TVartoEdit>(Left, Top, Width, 21);
    F->SetCaption(Caption);
    F->VartoDataSourceName = Source;
    F->VartoFormat = Format;
    return F;
  }
  TxVartoSource* Source(const std::string& Name, const std::string& DataSet) {
    auto* S = Place<TxVartoSource>(700, 0, 33, 29);
    S->VartoName = Name;
    S->VartoDataSet = DataSet;
    return S;
  }
  TxVartoTable* Table(const std::string& Name, const std::string& TableName,
                      const std::string& Index, const std::string& Database = "DEMO") {
    auto* T = Place<TxVartoTable>(780, 0, 33, 29);
    T->VartoName = Name;
    T->VartoDatabaseName = Database;
    T->VartoTableName = TableName;
    T->VartoIndexfieldnames = Index;
    return T;
  }
  TxVartoQuery* Query(const std::string& Name, const std::vector<std::string>& Sql,
                      const std::string& Database = "DEMO") {
    auto* Q = Place<TxVartoQuery>(740, 0, 33, 29);
    Q->VartoName = Name;
    Q->VartoDatabaseName = Database;
    for (const std::string& Line : Sql) Q->VartoSQL->Add(Line);
    return Q;
  }
};

}  // namespace reportwriter
