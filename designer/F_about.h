#pragma once
// The about box: the product, then the facts of the system it runs on.

#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class Tfrm_AboutForm : public TForm {
  VARTO_CLASS(Tfrm_AboutForm)
 public:
  explicit Tfrm_AboutForm(TComponent* AOwner);

  TBevel* bvl_Icone = nullptr;
  TImage* img_image = nullptr;
  TLabel* lbl_Ligne1 = nullptr;
  TLabel* lbl_Ligne2 = nullptr;
  TLabel* lbl_Ligne3 = nullptr;
  TLabel* lbl_Ligne4 = nullptr;
  TLabel* lbl_Ligne5 = nullptr;
  TLabel* lbl_LabelUserName = nullptr;
  TLabel* lbl_LabelCompName = nullptr;
  TLabel* lbl_LabelWinVer = nullptr;
  TLabel* lbl_LabelDOSVer = nullptr;
  TLabel* lbl_LabelWinMode = nullptr;
  TLabel* lbl_ValueMemory = nullptr;
  TLabel* lbl_ValueMathCo = nullptr;
  TLabel* lbl_ValueFSRs = nullptr;
  TBitBtn* BitBtn_OK = nullptr;

  // The icon, the registration, the system, C library and mode lines, the coprocessor.
  void FormCreate(TObject* Sender);
  // Free memory and free resources, afresh each time the box becomes active.
  void FormActivate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

 protected:
  void ReadFormDescription() override;
};

// The product's name and version as the about box and the frame show them.
inline constexpr const char* ProductName = "Varto";
inline constexpr const char* ProductVersion = "1.00";

// Shows the about box with the product's lines until the user closes it.
void ShowAboutBox();

// Gives the application its icon, drawn into the program.
void LoadApplicationIcon();
