#pragma once
// The detail-link dialog: a link's name, data source, detail, header and
// footer bands and the controller it hangs from.

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TxVartoDetail;

class TFrm_Detail : public TForm {
  VARTO_CLASS(TFrm_Detail)
 public:
  explicit TFrm_Detail(TComponent* AOwner);

  TEdit* Edt_NomDetail = nullptr;
  TComboBox* Cmb_DataSource = nullptr;
  TComboBox* Cmb_DetailBand = nullptr;
  TComboBox* Cmb_FooterBand = nullptr;
  TComboBox* Cmb_HeaderBand = nullptr;
  TComboBox* Cmb_Master = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  // The band numbers read by OK.
  Longint DetailBand = 0, HeaderBand = 0, FooterBand = 0;

  // Refuses, with a message, a band text that is no band number; the dialog
  // then stays open. An empty text means no band.
  void OKBtnClick(TObject* Sender);
};

// Shows the dialog for Detail and writes back what OK confirmed; true for OK.
bool EditDetailLink(TxVartoDetail* Detail, TList* ObjectList);
