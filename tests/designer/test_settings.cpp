// The settings file and win.ini as the frame reads them at its creation, and
// Options/Default font.

#include "DesignerFixture.h"
#include "platform/graphics/Graphics.h"

namespace {

// Pairs the text of a settings file with the state a newly opened frame must show, and one loop
// opens and closes a frame for each pair. The later tests drive Default font through a scripted
// user and compare the globals with the raw text of the file. Order matters throughout: files are
// written before OpenFrame, because the frame reads them while it is created, and a responder gets
// its script before the click that opens the dialog.
struct SettingsCase {
  const char* Name;
  const char* File;
  bool Panel, Grid, Hint;
  Integer GridX, GridY;
  const char* FontName;
  Integer FontSize;
  TColor FontColor;
  bool Bold, Italic, Underline;
};

// The first row holds the defaults, and keys that are missing, unreadable or out of range fall
// back to them. Numbers may be hexadecimal with either case of prefix: 0x10 is 16, 0X0a is 10.
const SettingsCase Cases[] = {
    {"no file", nullptr, true, true, true, 8, 8, "Arial", 10, 0, false, false, false},
    {"all set",
     "[Current]\nPanel=0\nGrid=0\nHint=0\nGridx=4\nGridy=16\n[font]\nname=Times New Roman\n"
     "size=12\ncolor=255\nbold=1\nitalic=1\nunderline=1\n",
     false, false, false, 4, 16, "Times New Roman", 12, 255, true, true, true},
    {"hexadecimal", "[Current]\nGridx=0x10\nGridy=0X0a\n[font]\ncolor=0xFF0000\nsize=0x0C\n", true,
     true, true, 16, 10, "Arial", 12, 0xFF0000, false, false, false},
    {"unreadable", "[Current]\nPanel=yes\nGrid=\nGridx=abc\n[font]\nsize=abc\nbold=x\n", true, true,
     true, 8, 8, "Arial", 10, 0, false, false, false},
    {"any non-zero is true", "[Current]\nPanel=-1\nHint=2\n", true, true, true, 8, 8, "Arial", 10,
     0, false, false, false},
    {"names in any case", "[CURRENT]\npanel=0\n[Font]\nNAME=Courier\n", false, true, true, 8, 8,
     "Courier", 10, 0, false, false, false},
    {"grid steps at the ends", "[Current]\nGridx=1\nGridy=32\n", true, true, true, 1, 32, "Arial",
     10, 0, false, false, false},
    {"grid steps outside 1 to 32", "[Current]\nGridx=0\nGridy=33\n", true, true, true, 8, 8,
     "Arial", 10, 0, false, false, false},
    {"negative grid steps", "[Current]\nGridx=-8\nGridy=65544\n", true, true, true, 8, 8, "Arial",
     10, 0, false, false, false},
    {"font size 0 or below", "[font]\nsize=0\n", true, true, true, 8, 8, "Arial", 10, 0, false,
     false, false},
    {"negative font size", "[font]\nsize=-12\n", true, true, true, 8, 8, "Arial", 10, 0, false,
     false, false},
};

}  // namespace

TEST_F(DesignerTest, TheFrameTakesItsStateFromTheSettingsFile) {
  for (const SettingsCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // A row without a file must not find the one an earlier row wrote.
    std::filesystem::remove(SettingsPath());
    if (C.File) WriteSettings(C.File);
    OpenFrame();
    EXPECT_EQ(Frame->Mnu_ToolBar->Checked(), C.Panel);
    EXPECT_EQ(Frame->pnl_Panel->Visible(), C.Panel);
    EXPECT_EQ(Frame->Mnu_Grid->Checked(), C.Grid);
    EXPECT_EQ(GridEnabled, C.Grid);
    EXPECT_EQ(Frame->Mnu_Hints->Checked(), C.Hint);
    EXPECT_EQ(Application->ShowHint(), C.Hint);
    EXPECT_EQ(GridStepX, C.GridX);
    EXPECT_EQ(GridStepY, C.GridY);
    EXPECT_EQ(DefaultFontName, C.FontName);
    EXPECT_EQ(DefaultFontSize, C.FontSize);
    EXPECT_EQ(DefaultFontColor, C.FontColor);
    EXPECT_EQ(DefaultFontBold, C.Bold);
    EXPECT_EQ(DefaultFontItalic, C.Italic);
    EXPECT_EQ(DefaultFontUnderline, C.Underline);
    // Closing comes before the comparison, so anything written on the way out would show as well.
    CloseFrame();
    // Reading never writes: the file is as it was.
    EXPECT_EQ(ReadSettings(), C.File ? C.File : "");
  }
}

TEST_F(DesignerTest, RegionalTextsComeFromWinIni) {
  OpenFrame();
  EXPECT_EQ(DecimalText, ".");
  EXPECT_EQ(CurrencyText, "$");
  CloseFrame();
  WriteFile(WinDir + "/win.ini", "[intl]\nsdecimal=,\nscurrency=EUR\n");
  // win.ini is read when the frame is created, so the new texts need a second frame.
  OpenFrame();
  EXPECT_EQ(DecimalText, ",");
  EXPECT_EQ(CurrencyText, "EUR");
}

TEST_F(DesignerTest, DefaultFontOkWritesTheSixKeysInOrder) {
  // Two of the six keys exist beforehand, to tell keys replaced in place from keys added.
  WriteSettings("[font]\nbold=1\nitalic=1\n");
  OpenFrame();
  TResponder Responder;
  TFontStyles Offered = 0;
  std::string OfferedName;
  Responder.Font([&](TFont* Font) {
    Offered = Font->Style();
    OfferedName = Font->Name();
    Font->SetName("Courier New");
    Font->SetSize(14);
    Font->SetColor(clBlue);
    // Strike-out has no key of its own, so it leaves no trace in the file expected below.
    Font->SetStyle(FontStyleBit(fsUnderline) | FontStyleBit(fsStrikeOut));
  });
  Frame->Mnu_Font->Click();
  EXPECT_EQ(Offered, FontStyleBit(fsBold) | FontStyleBit(fsItalic));
  EXPECT_EQ(OfferedName, "Arial");
  // bold and italic keep their places and their bare line feeds and turn to 0; the four missing
  // keys follow with CR LF. clBlue is 0xFF0000, written in decimal as 16711680.
  EXPECT_EQ(
      ReadSettings(),
      "[font]\nbold=0\nitalic=0\nname=Courier New\r\nsize=14\r\ncolor=16711680\r\nunderline=1\r\n");
  EXPECT_EQ(DefaultFontName, "Courier New");
  EXPECT_EQ(DefaultFontSize, 14);
  EXPECT_EQ(DefaultFontColor, clBlue);
  EXPECT_FALSE(DefaultFontBold);
  EXPECT_FALSE(DefaultFontItalic);
  EXPECT_TRUE(DefaultFontUnderline);

  // The next time the dialog opens in that font.
  TColor Colour = 0;
  Responder.Font([&](TFont* Font) { Colour = Font->Color(); });
  Frame->Mnu_Font->Click();
  EXPECT_EQ(Colour, clBlue);
}

TEST_F(DesignerTest, DefaultFontWritesItsKeysInOrderIntoAFileWithoutThem) {
  OpenFrame();
  TResponder Responder;
  Responder.Font([](TFont*) {});
  Frame->Mnu_Font->Click();
  // OK without a change still stores all six values, here the defaults, under a new section.
  EXPECT_EQ(ReadSettings(),
            "[font]\r\nname=Arial\r\nsize=10\r\ncolor=0\r\nbold=0\r\nitalic=0\r\nunderline=0\r\n");
}

TEST_F(DesignerTest, DefaultFontCancelWritesNothingButTakesUpHandEdits) {
  OpenFrame();
  const std::string Edited = "[font]\nname=Verdana\nsize=9\nbold=1\n";
  WriteSettings(Edited);  // by hand, while the program runs
  TResponder Responder;
  Responder.Cancel();
  // The click reads the file again before the dialog is cancelled, which is how values edited
  // after OpenFrame reach the globals.
  Frame->Mnu_Font->Click();
  EXPECT_EQ(ReadSettings(), Edited);
  EXPECT_EQ(DefaultFontName, "Verdana");
  EXPECT_EQ(DefaultFontSize, 9);
  EXPECT_TRUE(DefaultFontBold);
}
