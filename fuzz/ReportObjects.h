#pragma once
// The classes a report file holds, for the fuzz targets: code 0 is the page
// object, 1 to 12 the report objects in the order of their type codes.

#include "engine/Varto_qr.h"
#include "engine/Varto_rp.h"

namespace fuzz {

inline constexpr int ReportClassCount = 13;

// A new object of class Code (0 to 12) owned by Host; report objects are
// given their parent as the report-file reader gives it: memos, bands and
// data objects before reading, the others after (ParentAfterReading).
inline TComponent* NewReportObject(int Code, TVartoReportForm* Host) {
  switch (Code) {
    case 1:
      return new TxVartoLabel(Host);
    case 2:
      return new TVartoEdit(Host);
    case 3:
      return new TVartoRectangle(Host);
    case 4:
      return new TVartoLine(Host);
    case 5:
      return new TVartoImage(Host);
    case 6:
      return new TxVartoMemo(Host);
    case 7:
      return new TVartoBand(Host);
    case 8:
      return new TxVartoSource(Host);
    case 9:
      return new TxVartoTable(Host);
    case 10:
      return new TxVartoQuery(Host);
    case 11:
      return new TxVartoDetail(Host);
    case 12:
      return new TxVartoDataBase(Host);
    default:
      return new TVartoQuickReport(Host);
  }
}

inline bool ParentAfterReading(int Code) {
  return Code >= 1 && Code <= 5;
}

}  // namespace fuzz
