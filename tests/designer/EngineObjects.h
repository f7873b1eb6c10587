#pragma once
// The engine-side report object of a type code, on a host form, as the
// engine's reader makes it: for tests that compare the two sides.

#include "engine/Varto_rf.h"
#include "engine/Varto_rp.h"

inline TControl* NewEngineObject(Integer Code, TVartoReportForm* Host) {
  switch (Code) {
    case otLabel:
      return new TxVartoLabel(Host);
    case otDataField:
      return new TVartoEdit(Host);
    case otRectangle:
      return new TVartoRectangle(Host);
    case otLine:
      return new TVartoLine(Host);
    case otImage:
      return new TVartoImage(Host);
    case otMemo:
      return new TxVartoMemo(Host);
    case otBand:
      return new TVartoBand(Host);
    case otDataSource:
      return new TxVartoSource(Host);
    case otTable:
      return new TxVartoTable(Host);
    case otQuery:
      return new TxVartoQuery(Host);
    case otDetailLink:
      return new TxVartoDetail(Host);
    default:
      return new TxVartoDataBase(Host);
  }
}
