/*
 * Asks for one report parameter through a modal form and offers that question to the run as the
 * AskParameterValue hook. Each question builds a new form, reads the edit's text while the form
 * still exists, and then frees it.
 */
#include "engine/Varto_in.h"

#include "engine/Varto_un.h"
#include "platform/rtl/Finally.h"

TInputReport* InputReport = nullptr;

const TClassInfo& TInputReport::StaticClass() {
  static const TClassInfo info{
      "TInputReport",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TInputReport(owner); },
      {},
      {},
      {},
#include "engine/Varto_in.dfm.inc"
  };
  return info;
}

TInputReport::TInputReport(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
  lbl_Text = static_cast<TLabel*>(FindComponent("lbl_Text"));
  Edt_input = static_cast<TEdit*>(FindComponent("Edt_input"));
  OKBtn = static_cast<TBitBtn*>(FindComponent("OKBtn"));
  CancelBtn = static_cast<TBitBtn*>(FindComponent("CancelBtn"));
}

bool AskInputReport(const std::string& Prompt, const std::string& Default, std::string& Value) {
  Value.clear();
  InputReport = new TInputReport(Application);
  bool Ok = false;
  // Set up before ShowModal, so the form is freed and InputReport is back to nullptr after an
  // exception as well as after OK or Cancel.
  Finally Done([&] { FreeAndNil(InputReport); });
  InputReport->SetCaption("");
  InputReport->lbl_Text->SetCaption(Prompt);
  InputReport->Edt_input->SetText(Default);
  if (InputReport->ShowModal() == mrOk) {
    Value = InputReport->Edt_input->Text();
    Ok = true;
  }
  return Ok;
}

void InstallParameterDialog() {
  AskParameterValue = AskInputReport;
}
