#pragma once
// The report-parameter dialog: asks the user for the value of one marker.

#include <string>

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TInputReport : public TForm {
  VARTO_CLASS(TInputReport)
 public:
  explicit TInputReport(TComponent* AOwner);

  TLabel* lbl_Text = nullptr;
  TEdit* Edt_input = nullptr;
  TBitBtn* OKBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
};

// The dialog while it is open; nullptr otherwise.
extern TInputReport* InputReport;

// Shows the dialog with Prompt and Default. True with the edit's text for OK;
// false with an empty Value for Cancel or a closed window.
bool AskInputReport(const std::string& Prompt, const std::string& Default, std::string& Value);

// Makes parameter substitution ask through the dialog. The run build calls it
// once before it substitutes; calling it again does no harm.
void InstallParameterDialog();
