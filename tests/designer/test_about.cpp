// Help/About: the product's lines and the facts of this system.

#include <gnu/libc-version.h>
#include <sys/utsname.h>

#include "DesignerFixture.h"
#include "designer/F_about.h"
#include "platform/system/SysInfo.h"

// Opens the box by its menu item and reads it from a handler that runs while the box is up. The
// captions are copied into Seen because the box no longer exists when the checks run.
TEST_F(DesignerTest, TheAboutBoxShowsTheProductAndTheSystemsRealFacts) {
  // Must be written before the box opens, into the test's own Windows directory. The box keeps the
  // first 29 characters of the company name, which here end in "tw", the start of "twenty".
  WriteFile(WinDir + "/win.ini",
            "[varto]\nRegisteredUser=Ann & Bob\n"
            "RegisteredCompany=A company name longer than twenty-nine\n");
  LoadApplicationIcon();
  OpenFrame();
  utsname System;
  ASSERT_EQ(uname(&System), 0);
  std::map<std::string, std::string> Seen;
  bool HasIcon = false;
  TResponder Responder;
  Responder.Form([&](TForm* Box) {
    Seen["caption"] = Box->Caption();
    // Each name must be that of a TLabel, as the cast is unchecked.
    for (const char* Name :
         {"lbl_Ligne1", "lbl_Ligne2", "lbl_Ligne3", "lbl_Ligne4", "lbl_Ligne5", "lbl_LabelUserName",
          "lbl_LabelCompName", "lbl_LabelWinVer", "lbl_LabelDOSVer", "lbl_LabelWinMode",
          "lbl_ValueMemory", "lbl_ValueMathCo", "lbl_ValueFSRs"})
      Seen[Name] = static_cast<TLabel*>(Box->FindComponent(Name))->Caption();
    HasIcon = !static_cast<TImage*>(Box->FindComponent("img_image"))->Picture()->Graphic()->Empty();
    // Ends the modal form, so that the Click on the menu item returns to the test.
    static_cast<TBitBtn*>(Box->FindComponent("BitBtn_OK"))->Click();
  });
  Frame->Mnu_ABout->Click();
  EXPECT_EQ(Seen["caption"], "About Varto");
  EXPECT_EQ(Seen["lbl_Ligne1"], "Varto version 1.00");
  for (const char* Line : {"lbl_Ligne2", "lbl_Ligne3", "lbl_Ligne4", "lbl_Ligne5"})
    EXPECT_FALSE(Seen[Line].empty()) << Line;
  EXPECT_EQ(Seen["lbl_LabelUserName"], "Ann & Bob");
  EXPECT_EQ(Seen["lbl_LabelCompName"], "A company name longer than tw");
  EXPECT_EQ(Seen["lbl_LabelCompName"].size(), 29u);
  EXPECT_EQ(Seen["lbl_LabelWinVer"], std::string(System.sysname) + " " + System.release);
  EXPECT_EQ(Seen["lbl_LabelDOSVer"], std::string("glibc ") + gnu_get_libc_version());
  EXPECT_EQ(Seen["lbl_LabelWinMode"], SystemMode());
  EXPECT_EQ(Seen["lbl_ValueMathCo"], CoprocessorPresent() ? "Present" : "No Present");
  // These figures can change from one moment to the next, so just the ending is checked.
  EXPECT_TRUE(Seen["lbl_ValueMemory"].ends_with(" KB Free")) << Seen["lbl_ValueMemory"];
  EXPECT_TRUE(Seen["lbl_ValueFSRs"].ends_with("% Free")) << Seen["lbl_ValueFSRs"];
  EXPECT_TRUE(HasIcon);
  // The box is gone once it has been closed.
  for (int I = 0; I < Screen->FormCount(); ++I)
    EXPECT_EQ(dynamic_cast<Tfrm_AboutForm*>(Screen->Forms(I)), nullptr);
}
