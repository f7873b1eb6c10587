#pragma once
// The classes through which the engine talks to the report pack: the page
// object, the run's bands and printable controls with the fields a run fills
// in, and the run form that owns everything one run builds.

#include <string>

#include "platform/db/DBCtrls.h"
#include "platform/db/DBTables.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QuickRpt.h"

// The report pack's report with the report's own page settings. A definition
// holds one; each run prints a second one that takes a copy of them.
class TVartoQuickReport : public TQuickReport {
  VARTO_CLASS(TVartoQuickReport)
 public:
  explicit TVartoQuickReport(TComponent* AOwner);
  ~TVartoQuickReport() override;

  std::string VartoProgressCaption;
  TStringList* VartoFilter;
  std::string VartoRangeStart;
  std::string VartoRangeEnd;
  std::string VartoIndexfieldnames;
  Integer Vartothumbs = 0;
  void SetVartoFilter(TStringList* Value) { VartoFilter->Assign(Value); }
};

class TVartoQrBand : public TQRBand {
  VARTO_CLASS(TVartoQrBand)
 public:
  explicit TVartoQrBand(TComponent* AOwner) : TQRBand(AOwner) {}
  Integer BandNumber = 0;
  Integer GroupLevel = 0;
  Integer LinkBandNumber = 0;  // 0: none
  std::string GroupField;
  std::string GroupSourceName;
};

class TVartoQRLabel : public TQRLabel {
  VARTO_CLASS(TVartoQRLabel)
 public:
  explicit TVartoQRLabel(TComponent* AOwner) : TQRLabel(AOwner) {}
  std::string FormatText;
  bool NoRepeat = false;
  std::string LastValue;
};

class TVartoQRdbCalc : public TQRDBCalc {
  VARTO_CLASS(TVartoQRdbCalc)
 public:
  explicit TVartoQRdbCalc(TComponent* AOwner) : TQRDBCalc(AOwner) {}
  std::string FormatText;
  bool NoRepeat = false;
  std::string LastValue;
};

class TVartoQRSysData : public TQRSysData {
  VARTO_CLASS(TVartoQRSysData)
 public:
  explicit TVartoQRSysData(TComponent* AOwner) : TQRSysData(AOwner) {}
  std::string FormatText;
  bool NoRepeat = false;
  std::string LastValue;
};

class TVartoQRMemo;

class TVartoQRdbText : public TQRDBText {
  VARTO_CLASS(TVartoQRdbText)
 public:
  explicit TVartoQRdbText(TComponent* AOwner);
  ~TVartoQRdbText() override;
  std::string FormatText;
  bool NoRepeat = false;
  std::string LastValue;
  // For a hidden text that feeds a memo token: the memo that takes its value.
  TVartoQRMemo* OwnerMemo = nullptr;
  TStringList* FormulaLines;
};

class TVartoQRMemo : public TQRMemo {
  VARTO_CLASS(TVartoQRMemo)
 public:
  explicit TVartoQRMemo(TComponent* AOwner);
  ~TVartoQRMemo() override;
  // The lines as defined, tokens included; Lines are set back from them after each band.
  TStringList* TemplateLines;
  std::string SourceName;
};

// Owns every component of one run; never shown. Each reference names the
// component of its kind created last.
class TReportQR : public TForm {
  VARTO_CLASS(TReportQR)
 public:
  explicit TReportQR(TComponent* AOwner);

  TVartoQrBand* CurrentBand = nullptr;
  TVartoQRLabel* CurrentLabel = nullptr;
  TQRGroup* CurrentGroup = nullptr;
  TQRDetailLink* CurrentDetailLink = nullptr;
  TVartoQRMemo* CurrentMemo = nullptr;
  TVartoQRdbText* CurrentDataText = nullptr;
  TVartoQRdbCalc* CurrentCalc = nullptr;
  TVartoQRSysData* CurrentSysData = nullptr;
  TQRShape* CurrentShape = nullptr;
  TImage* CurrentImage = nullptr;
  TTable* CurrentTable = nullptr;
  TQuery* CurrentQuery = nullptr;
  TDataSource* CurrentDataSource = nullptr;
  TDatabase* CurrentDatabase = nullptr;
  TDBImage* CurrentDBImage = nullptr;
  TVartoQuickReport* Report = nullptr;
};

// The run form of the run in progress; empty between runs.
extern TReportQR* ReportQR;
