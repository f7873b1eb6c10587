#pragma once
// A report of numbered records and no database, for the tests that preview or
// print stored pages: a detail band that starts a new page for each record
// and prints its number, "Record 1", "Record 2" ..., on a host control of the
// fixture's own. The fixture lays it out once its printer is set up, and frees
// form when it is done.

#include "platform/qrep/QRCtrls.h"
#include "platform/qrep/QuickRpt.h"

class RecordsReport {
 protected:
  void LayOutRecordsReport() {
    report = new TQuickReport(form);
    report->SetShowProgress(false);
    detail = new TQRBand(form);
    detail->SetParent(form);
    detail->SetBandType(rbDetail);
    detail->SetHeight(40);
    detail->SetForceNewPage(true);
    number = new TQRSysData(form);
    number->SetParent(detail);
    number->SetBounds(20, 10, 200, 20);
    number->Font()->SetName("DejaVu Sans");
    number->Font()->SetSize(12);
    number->SetData(qrsDetailNo);
    number->SetText("Record ");
    report->OnNeedData = [this](TObject*, bool& more) {
      ++asked;
      more = served < records;
      if (more) ++served;
    };
  }

  TWinControl* form = new TWinControl(nullptr);
  TQuickReport* report = nullptr;
  TQRBand* detail = nullptr;
  TQRSysData* number = nullptr;
  int records = 3;  // how many the report asks for before it ends
  int served = 0;
  int asked = 0;  // times the report asked for a record
};
