/*
 * Builds the about box, fills it in two stages and gives the application its icon.
 * ReadFormDescription ties the fields to the components, and the handlers named in the class info
 * then write the captions: FormCreate the facts that stay put, FormActivate the free memory and
 * resources. ShowAboutBox adds the product lines itself before it shows the box modally.
 */
#include "designer/F_about.h"

#include "designer/FormFields.h"
#include "platform/forms/FormDescriptions.h"
#include "platform/rtl/Finally.h"
#include "platform/system/SysInfo.h"

const TClassInfo& Tfrm_AboutForm::StaticClass() {
  using C = Tfrm_AboutForm;
  static const TClassInfo info{
      "Tfrm_AboutForm",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new Tfrm_AboutForm(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormActivate>("FormActivate"),
          PublishedMethod<&C::FormClose>("FormClose"),
      },
      {},
#include "designer/F_about.dfm.inc"
  };
  return info;
}

Tfrm_AboutForm::Tfrm_AboutForm(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // Runs here and not in the base constructor: only by now have the nullptr initialisers of the
  // fields run, and only now do virtual calls reach the ReadFormDescription below.
  CompleteCreation();
}

void Tfrm_AboutForm::ReadFormDescription() {
  TForm::ReadFormDescription();
// One name serves as both field and component name, so renaming a field also changes the component
// looked up.
#define BIND(Name) FindField(this, Name, #Name)
  BIND(bvl_Icone);
  BIND(img_image);
  BIND(lbl_Ligne1);
  BIND(lbl_Ligne2);
  BIND(lbl_Ligne3);
  BIND(lbl_Ligne4);
  BIND(lbl_Ligne5);
  BIND(lbl_LabelUserName);
  BIND(lbl_LabelCompName);
  BIND(lbl_LabelWinVer);
  BIND(lbl_LabelDOSVer);
  BIND(lbl_LabelWinMode);
  BIND(lbl_ValueMemory);
  BIND(lbl_ValueMathCo);
  BIND(lbl_ValueFSRs);
  BIND(BitBtn_OK);
#undef BIND
}

void Tfrm_AboutForm::FormCreate(TObject*) {
  // Without an application icon the image keeps the picture it already has.
  if (!Application->Icon()->Empty()) img_image->Picture()->Assign(Application->Icon());
  lbl_LabelUserName->SetCaption(RegisteredUser());
  lbl_LabelCompName->SetCaption(RegisteredCompany());
  lbl_LabelWinVer->SetCaption(SystemName() + " " + SystemVersion());
  lbl_LabelDOSVer->SetCaption(RuntimeLibraryName() + " " + RuntimeLibraryVersion());
  lbl_LabelWinMode->SetCaption(SystemMode());
  lbl_ValueMathCo->SetCaption(CoprocessorPresent() ? "Present" : "No Present");
}

void Tfrm_AboutForm::FormActivate(TObject*) {
  // The doubled percent sign prints a single one: 42 gives "42% Free".
  lbl_ValueFSRs->SetCaption(Format("%d%% Free", {FreeSystemResources()}));
  lbl_ValueMemory->SetCaption(FormatFloat(",#######", double(FreeMemoryKB())) + " KB Free");
}

void Tfrm_AboutForm::FormClose(TObject*, TCloseAction& Action) {
  Action = caFree;
}

void ShowAboutBox() {
  // The box is the caller's to free: a release it posts on closing finds it gone.
  auto* Box = new Tfrm_AboutForm(Application);
  // Frees the box on every way out, also when a caption or ShowModal throws.
  Finally Done([&] { Box->Free(); });
  Box->SetCaption(std::string("About ") + ProductName);
  Box->lbl_Ligne1->SetCaption(std::string(ProductName) + " version " + ProductVersion);
  Box->lbl_Ligne2->SetCaption("Banded database report designer");
  Box->lbl_Ligne3->SetCaption(std::string("Reports (.rpt) laid out, previewed and printed"));
  Box->lbl_Ligne4->SetCaption(std::string("Report engine ") + ProductName + " " + ProductVersion);
  Box->lbl_Ligne5->SetCaption("Settings: VARTO100.ini in the Windows directory");
  Box->ShowModal();
}

namespace {
// Holds the icon's picture, which its form description carries.
class TVartoIcon : public TImage {
  VARTO_CLASS(TVartoIcon)
 public:
  explicit TVartoIcon(TComponent* AOwner) : TImage(AOwner) {}
};
}  // namespace

const TClassInfo& TVartoIcon::StaticClass() {
  // The null stands where the forms give a factory function; LoadApplicationIcon constructs the
  // holder directly instead.
  static const TClassInfo info{
      "TVartoIcon", &TImage::StaticClass(), nullptr, {}, {}, {},
#include "designer/Varto_icon.dfm.inc"
  };
  return info;
}

void LoadApplicationIcon() {
  // A local without an owner: it is destroyed on return and nothing else may delete it.
  TVartoIcon Holder(nullptr);
  // Must come before SetIcon, because the holder gets its picture from this description.
  ReadFormDescription(&Holder);
  Application->SetIcon(Holder.Picture()->Bitmap());
}
