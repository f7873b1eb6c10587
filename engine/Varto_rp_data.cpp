// The data side of a run: databases, tables, queries, data sources, master
// links, groups, detail links, and the main data source with its index range.

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Varto_rp.h"
#include "platform/db/DB.h"
#include "platform/db/DBTables.h"
#include "platform/qrep/QuickRpt.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool IsBlank(char C) {
  return C == ' ';
}

// A 16-bit signed number after leading blanks; a text that is not wholly a
// number gives 0, a larger number keeps its low 16 bits.
int16_t TextToSmallint(const std::string& Text) {
  size_t I = 0;
  while (I < Text.size() && IsBlank(Text[I])) ++I;
  bool Negative = false;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) Negative = Text[I++] == '-';
  if (I == Text.size()) return 0;
  uint16_t V = 0;
  for (; I < Text.size(); ++I) {
    if (Text[I] < '0' || Text[I] > '9') return 0;
    V = uint16_t(V * 10u + unsigned(Text[I] - '0'));
  }
  return int16_t(Negative ? uint16_t(0u - V) : V);
}

// A decimal number with "." as its point whatever the regional settings, after
// leading blanks; a text that is not wholly a number gives 0.
double TextToReal(const std::string& Text) {
  size_t I = 0;
  while (I < Text.size() && IsBlank(Text[I])) ++I;
  const size_t Start = I;
  if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
  size_t Digits = 0;
  while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9') ++I, ++Digits;
  if (I < Text.size() && Text[I] == '.') {
    ++I;
    while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9') ++I, ++Digits;
  }
  if (Digits == 0) return 0;
  if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E')) {
    ++I;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) ++I;
    size_t ExpDigits = 0;
    while (I < Text.size() && Text[I] >= '0' && Text[I] <= '9') ++I, ++ExpDigits;
    if (ExpDigits == 0) return 0;
  }
  if (I != Text.size()) return 0;
  // from_chars reads "." whatever the C library's locale; it takes no "+".
  const char* First = Text.data() + Start + (Text[Start] == '+');
  double V = 0;
  // A value beyond a double would be no number to bound a range with.
  if (std::from_chars(First, Text.data() + Text.size(), V).ec != std::errc()) return 0;
  return V;
}

std::string RangeText(const std::string& Text, const std::string& Values) {
  std::string Out;
  Integer Count = 1;
  SubstituteParameters(Text, Out, 255, Values, Count, false, smText);
  return Out;
}

}  // namespace

bool DataSetHasField(TDataSet* DataSet, const std::string& Name) {
  if (!Is<TQuery>(DataSet) && !Is<TTable>(DataSet)) return false;
  TFieldDefs* Defs = DataSet->FieldDefs();
  Defs->Update();
  for (int I = 0; I < Defs->Count(); ++I)
    if (SameText(Defs->Items(I)->Name(), Name)) return true;
  return false;
}

namespace {

// The data sources of List named Name, in list order.
std::vector<TxVartoSource*> SourcesNamed(TList* List, const std::string& Name) {
  std::vector<TxVartoSource*> Found;
  for (int I = 0; I < List->Count(); ++I)
    if (auto* Source = ObjectAt<TxVartoSource>(List, I);
        Source && SameText(Source->VartoName, Name))
      Found.push_back(Source);
  return Found;
}

void OpenDatabases(TList* List) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Obj = ObjectAt<TxVartoDataBase>(List, I);
    if (!Obj || Obj->VartoDatabaseName.empty()) continue;
    auto* Database = new TDatabase(ReportQR);
    ReportQR->CurrentDatabase = Database;
    Database->SetDatabaseName(Obj->VartoName);
    Obj->VartoDataBase = Database;
    Database->SetAliasName(Obj->VartoDatabaseName);
    Database->SetKeepConnection(Obj->VartoKeepConnection);
    Database->SetLoginPrompt(Obj->VartoLoginPrompt);
    Database->SetParams(Obj->VartoParams);
    // The designer offers these three, in this order.
    switch (Obj->VartoTransIsolation) {
      case 0:
        Database->SetTransIsolation(tiReadCommitted);
        break;
      case 1:
        Database->SetTransIsolation(tiDirtyRead);
        break;
      case 2:
        Database->SetTransIsolation(tiRepeatableRead);
        break;
      default:
        break;
    }
    Database->SetConnected(true);
  }
}

void OpenTables(TList* List) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Obj = ObjectAt<TxVartoTable>(List, I);
    if (!Obj || Obj->VartoDatabaseName.empty()) continue;
    auto* Table = new TTable(ReportQR);
    ReportQR->CurrentTable = Table;
    Table->SetDatabaseName(Obj->VartoDatabaseName);
    Table->SetTableName(Obj->VartoTableName);
    Table->SetIndexFieldNames(Obj->VartoIndexfieldnames);
    Table->SetMasterFields(Obj->VartoMasterfields);
    Table->SetActive(true);
    Obj->VartoTable = Table;
  }
}

// The query's SQL with its parameter markers filled: from the lines
// "query;values" that name it, each filling the next marker, or, without any
// such line, by asking for every marker.
void SubstituteQueryParameters(TxVartoQuery* Obj, TStrings* Parameters, TStringList* Sql) {
  TStringList A;
  A.Assign(Obj->VartoSQL);
  Sql->Assign(Obj->VartoSQL);
  try {
    if (Parameters->Count() > 0) {
      for (int L = 0; L < Parameters->Count(); ++L) {
        const std::string& Line = Parameters->Strings(L);
        const size_t Semi = Line.find(';');
        if (Semi == std::string::npos || !SameText(Line.substr(0, Semi), Obj->VartoName)) continue;
        SubstituteFirstParameterInList(&A, Sql, Line.substr(Semi + 1), false, smSql);
        A.Assign(Sql);
      }
    } else {
      SubstituteParametersInList(&A, Sql, "", false, smSql);
    }
  } catch (const ESqlParameterError& E) {
    throw ESqlParameterError("Query " + Obj->VartoName + ": " + E.Message());
  }
}

void OpenQueries(TList* List, TStrings* Parameters) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Obj = ObjectAt<TxVartoQuery>(List, I);
    if (!Obj || Obj->VartoDatabaseName.empty()) continue;
    auto* Query = new TQuery(ReportQR);
    ReportQR->CurrentQuery = Query;
    Query->SetDatabaseName(Obj->VartoDatabaseName);
    TStringList Sql;
    SubstituteQueryParameters(Obj, Parameters, &Sql);
    Query->SetSQL(&Sql);
    Query->SetActive(true);
    Obj->VartoQuery = Query;
  }
}

void ConnectDataSources(TList* List) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Source = ObjectAt<TxVartoSource>(List, I);
    if (!Source) continue;
    auto* DataSource = new TDataSource(ReportQR);
    ReportQR->CurrentDataSource = DataSource;
    // Every match applies, so the last table or query of that name decides.
    for (int J = 0; J < List->Count(); ++J) {
      TDataSet* DataSet = nullptr;
      std::string Name;
      if (auto* T = ObjectAt<TxVartoTable>(List, J);
          T && SameText(T->VartoName, Source->VartoDataSet)) {
        DataSet = T->VartoTable;
        Name = T->VartoName;
      } else if (auto* Q = ObjectAt<TxVartoQuery>(List, J);
                 Q && SameText(Q->VartoName, Source->VartoDataSet)) {
        DataSet = Q->VartoQuery;
        Name = Q->VartoName;
      } else {
        continue;
      }
      DataSource->SetDataSet(DataSet);
      Source->VartoDataSource = DataSource;
      DataSource->SetName(Source->VartoName);
      if (DataSet) DataSet->SetName(Name);
    }
  }
}

// A detail table follows the first data source of its master source's name.
void LinkMasterSources(TList* List) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Obj = ObjectAt<TxVartoTable>(List, I);
    if (!Obj || Obj->VartoMasterSourceName.empty()) continue;
    const std::vector<TxVartoSource*> Sources = SourcesNamed(List, Obj->VartoMasterSourceName);
    if (Sources.empty()) continue;
    Obj->VartoMasterSource = Sources.front()->VartoDataSource;
    if (Obj->VartoTable) Obj->VartoTable->SetMasterSource(Obj->VartoMasterSource);
  }
}

// A group for each band with a group source and field; the last data source
// of that name is the group's.
void MakeGroups(TList* Bands, TList* List) {
  for (int I = 0; I < Bands->Count(); ++I) {
    auto* Band = static_cast<TVartoQrBand*>(Bands->Items(I));
    if (Band->GroupSourceName.empty() || Band->GroupField.empty()) continue;
    auto* Group = new TQRGroup(ReportQR);
    ReportQR->CurrentGroup = Group;
    Group->SetDataField(Band->GroupField);
    Group->SetLevel(Band->GroupLevel);
    if (Band->BandType() == rbGroupHeader)
      Group->SetHeaderBand(Band);
    else
      Group->SetFooterBand(Band);
    const std::vector<TxVartoSource*> Sources = SourcesNamed(List, Band->GroupSourceName);
    if (!Sources.empty()) Group->SetDataSource(Sources.back()->VartoDataSource);
  }
}

// A detail link for each detail object, on the first data source of its name.
void MakeDetailLinks(TList* List) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Detail = ObjectAt<TxVartoDetail>(List, I);
    if (!Detail) continue;
    auto* Link = new TQRDetailLink(ReportQR);
    ReportQR->CurrentDetailLink = Link;
    Link->SetName(Detail->VartoName);
    const std::vector<TxVartoSource*> Sources = SourcesNamed(List, Detail->VartoDataSourceName);
    if (Sources.empty()) continue;
    Detail->VartoDataSource = Sources.front()->VartoDataSource;
    Link->SetDataSource(Detail->VartoDataSource);
  }
}

// Masters are looked up once every link exists: the first link of the
// master's name; "MASTER" is the report itself.
void FindDetailMasters(TList* List) {
  for (int I = 0; I < List->Count(); ++I) {
    auto* Detail = ObjectAt<TxVartoDetail>(List, I);
    if (!Detail || SameText(Detail->VartoMasterName, "MASTER")) continue;
    for (int C = 0; C < ReportQR->ComponentCount(); ++C) {
      TComponent* Comp = ReportQR->Components(C);
      if (Is<TQRDetailLink>(Comp) && SameText(Comp->Name(), Detail->VartoMasterName)) {
        Detail->VartoMaster = static_cast<TQRDetailLink*>(Comp);
        break;
      }
    }
  }
}

}  // namespace

void TVartoReportForm::BuildDataAccess() {
  OpenDatabases(ObjectList);
  OpenTables(ObjectList);
  OpenQueries(ObjectList, SQLparameters);
  ConnectDataSources(ObjectList);
  LinkMasterSources(ObjectList);
  MakeGroups(BandList, ObjectList);
  MakeDetailLinks(ObjectList);
  FindDetailMasters(ObjectList);
  // The report reads the main data source; every source of that name applies.
  TVartoQuickReport* Report = ReportQR->Report;
  for (TxVartoSource* Source : SourcesNamed(ObjectList, MainSourceName)) {
    Report->SetDataSource(Source->VartoDataSource);
    TDataSource* DataSource = Source->VartoDataSource;
    if (DataSource && Is<TTable>(DataSource->DataSet()) && !Report->VartoIndexfieldnames.empty())
      ApplyIndexRange(static_cast<TTable*>(DataSource->DataSet()));
  }
}

void TVartoReportForm::ApplyIndexRange(TTable* Table) {
  TVartoQuickReport* Report = ReportQR->Report;
  const std::string Start = RangeText(Report->VartoRangeStart, RangeStart);
  Table->SetRangeStart();
  TField* Field = Table->FieldByName(Report->VartoIndexfieldnames);
  switch (Field->DataType()) {
    case ftString:
      Field->SetAsString(Start);
      Table->SetRangeEnd();
      Field->SetAsString(RangeText(Report->VartoRangeEnd, RangeEnd));
      break;
    case ftBoolean: {
      Field->SetAsBoolean(uint8_t(TextToSmallint(Start)) != 0);
      const std::string End = RangeText(Report->VartoRangeEnd, RangeEnd);
      Table->SetRangeEnd();
      Field->SetAsBoolean(uint8_t(TextToSmallint(End)) != 0);
      break;
    }
    case ftDate:
    case ftDateTime: {
      Field->SetAsDateTime(StrToDateTime(Start));
      const std::string End = RangeText(Report->VartoRangeEnd, RangeEnd);
      const TDateTime EndValue = StrToDateTime(End);
      Table->SetRangeEnd();
      Field->SetAsDateTime(EndValue);
      break;
    }
    case ftSmallint:
    case ftInteger:
      Field->SetAsInteger(TextToSmallint(Start));
      Table->SetRangeEnd();
      Field->SetAsInteger(TextToSmallint(RangeText(Report->VartoRangeEnd, RangeEnd)));
      break;
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftBytes:
    case ftVarBytes:
      Field->SetAsFloat(TextToReal(Start));
      Table->SetRangeEnd();
      Field->SetAsFloat(TextToReal(RangeText(Report->VartoRangeEnd, RangeEnd)));
      break;
    default:
      // Times, blobs and untyped fields take no bound.
      break;
  }
  Table->ApplyRange();
}
