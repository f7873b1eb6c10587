#pragma once
// Laying out report definitions from code, as on the design surface: the
// sample reports, the benchmarks and the engine's tests place objects on a
// host form and save it with the engine's report-file writer.

#include <string>
#include <vector>

#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"
#include "platform/rtl/Finally.h"

namespace reportwriter {

// What the host form holds, as a report file stores it.
inline TReportFileContent ContentOf(TVartoReportForm* Def, Integer Version = ReportFileVersion) {
  return {Def->PageObject, Def->MainSourceName, Def->DefaultFormat, Def->ObjectList, Version};
}

inline void SaveReport(TVartoReportForm* Def, const std::string& Path) {
  auto* S = new TReplaceFileStream(Path);
  Finally Done([&] { S->Free(); });
  WriteReportFile(S, ContentOf(Def), false);
  S->Commit();
}

// An amount: right-aligned in its box, so that a column of them lines up.
template <class T>
T* Right(T* Obj) {
  Obj->SetAlignment(taRightJustify);
  return Obj;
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
  // The caption first, then the size: a label sizes itself to its caption, and
  // its data needs the width given.
  TxVartoLabel* Label(const std::string& Text, Integer Left, Integer Top, Integer Width,
                      bool Bold = false) {
    auto* L = Place<TxVartoLabel>(Left, Top, Width, 21);
    L->SetCaption(Text);
    if (Bold) L->Font()->SetStyle(FontStyleBit(fsBold));
    L->SetBounds(Left, Top, Width, 21);
    return L;
  }
  TVartoEdit* Field(const std::string& Caption, const std::string& Source, Integer Left,
                    Integer Top, Integer Width, const std::string& Format = "") {
    auto* F = Place<TVartoEdit>(Left, Top, Width, 21);
    F->SetCaption(Caption);
    F->SetBounds(Left, Top, Width, 21);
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
