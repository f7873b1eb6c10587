// The frame's menus, tool panel and status line as the user first sees them.

#include <tuple>

#include <QMenu>

#include "platform/forms/WidgetSet.h"
#include "platform/forms/WidgetSetMenus.h"

#include "DesignerFixture.h"

namespace {

// Checks the frame as it stands after opening and then drives it as a user would, through menu
// clicks, mouse moves and width changes. The expected menu is held in a table and compared with a
// depth-first walk of the real menu bar. Every test calls OpenFrame before it reads Frame, and a
// test that needs the design commands also calls NewWindow. Answers to a message box are queued in
// a TResponder before the click that raises it.
struct MenuItemCase {
  const char* Name;
  const char* Caption;
  // Compared with what ShortCutToText returns, so it must keep that function's spelling, as in
  // Ctrl+X.
  const char* ShortCut;
  bool Enabled;
  bool Checked;
};

const MenuItemCase StartMenu[] = {
    {"Mnu_File", "&File", "", true, false},
    {"mnu_New", "&New", "", true, false},
    {"mnu_Open", "&Open", "", true, false},
    {"mnu_Save", "&Save", "", false, false},
    {"N3", "-", "", true, false},
    {"Mnu_Preview", "P&review", "", false, false},
    {"Mnu_Print", "&Print", "", false, false},
    {"N5", "-", "", true, false},
    {"Mnu_Export", "Export", "", true, false},
    {"Mnu_Import", "Import", "", true, false},
    {"N4", "-", "", true, false},
    {"mnu_Quit", "&Quit", "", true, false},
    {"Mnu_Edit", "&Edit", "", true, false},
    {"Mnu_Cut", "Cut", "Ctrl+X", false, false},
    {"Mnu_Copy", "Copy", "Ctrl+C", false, false},
    {"Mnu_Paste", "Paste", "Ctrl+V", false, false},
    {"Mnu_All", "Select All", "", false, false},
    {"Mnu_divers1", "&Options", "", true, false},
    {"Mnu_ToolBar", "Toobar", "", true, true},
    {"Mnu_Hints", "Hints", "", true, true},
    {"Mnu_Grid", "Grid", "", true, true},
    {"N2", "-", "", true, false},
    {"Mnu_Font", "Default font", "", true, false},
    {"Mnu_Windows", "&Windows", "", true, false},
    {"Mnu_Cascades1", "Cascades", "", true, false},
    {"Mnu_TileHorz", "Tile Horizontal", "", true, false},
    {"Mnu_TileVert", "Tile Vertical", "", true, false},
    {"Mnu_Arrange", "Arrange Icon", "", true, false},
    {"Mnu_Reduce", "Reduce all", "", true, false},
    {"Mnu_Restore", "Restore all", "", true, false},
    {"Mnu_CloseAll", "Close all", "", true, false},
    {"Mnu_Help", "&Help", "", true, false},
    {"Mnu_Index", "&Index", "", true, false},
    {"N1", "-", "", true, false},
    {"Mnu_ABout", "About Varto", "", true, false},
};

// The menu bar's items in order, depth first.
void Flatten(TMenuItem* Item, std::vector<TMenuItem*>& Out) {
  // The root passed in is not listed itself. An item without children has a count of 0, which ends
  // the recursion.
  for (int I = 0; I < Item->Count(); ++I) {
    Out.push_back(Item->Items(I));
    Flatten(Item->Items(I), Out);
  }
}

}  // namespace

TEST_F(DesignerTest, MenuBarAtStartHasTheTableCaptionsShortcutsAndStates) {
  OpenFrame();
  std::vector<TMenuItem*> Items;
  Flatten(Frame->MainMenu1->Items(), Items);
  // Stops the test on a mismatch, because the loop below uses the walk's position to index the
  // table and would read past its end if the menu had an extra item.
  ASSERT_EQ(Items.size(), std::size(StartMenu));
  for (size_t I = 0; I < Items.size(); ++I) {
    const MenuItemCase& C = StartMenu[I];
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Items[I]->Name(), C.Name);
    EXPECT_EQ(Items[I]->Caption(), C.Caption);
    EXPECT_EQ(ShortCutToText(Items[I]->ShortCut()), C.ShortCut);
    EXPECT_EQ(Items[I]->Enabled(), C.Enabled);
    EXPECT_EQ(Items[I]->Checked(), C.Checked);
  }
  EXPECT_EQ(Frame->Caption(), "Varto ");
  EXPECT_EQ(Frame->Menu(), Frame->MainMenu1);
  EXPECT_EQ(Frame->WindowMenu(), Frame->Mnu_Windows);
}

TEST_F(DesignerTest, NewOpensADesignWindowThatTheFrameCounts) {
  OpenFrame();
  Tfrm_Report* W = NewWindow();
  ASSERT_NE(W, nullptr);
  // The caption a window has until something sets another; the warning about unsaved reports
  // quotes it as it stands.
  EXPECT_EQ(W->Caption(), "????");
  EXPECT_EQ(Frame->ReportWindowCount, 1);
  EXPECT_TRUE(Frame->mnu_Save->Enabled());
  EXPECT_TRUE(Frame->btnspd_Arrow->Visible());
}

TEST_F(DesignerTest, TheWindowsMenuIsEnabledOnlyWithADesignWindow) {
  OpenFrame();
  // Opened from the menu bar, as the user opens it.
  QMenu* Menu = widgetset::ItemMenu(Frame->Mnu_Windows);
  // States dereferences the menu, so a null one has to end the test here.
  ASSERT_NE(Menu, nullptr);
  auto States = [&] {
    // Qt emits this signal just before a menu opens. Without it the flags read below could be
    // those left by the previous opening.
    emit Menu->aboutToShow();
    std::vector<bool> S;
    for (int I = 0; I < Frame->Mnu_Windows->Count(); ++I)
      S.push_back(Frame->Mnu_Windows->Items(I)->Enabled());
    return S;
  };
  // Comparing whole vectors checks the number of commands as well as each state.
  EXPECT_EQ(States(), std::vector<bool>(7, false));
  EXPECT_TRUE(Frame->Mnu_Export->Enabled());
  EXPECT_TRUE(Frame->Mnu_Import->Enabled());
  Tfrm_Report* W = NewWindow();
  EXPECT_EQ(States(), std::vector<bool>(7, true));
  std::vector<TWindowMenuEntry> Listed = Frame->MainMenu1->WindowEntries();
  ASSERT_EQ(Listed.size(), 1u);
  EXPECT_EQ(Listed[0].Caption, "????");
  W->Free();
  EXPECT_EQ(States(), std::vector<bool>(7, false));
}

TEST_F(DesignerTest, ToolbarAndHintsSwitchThePanelAndTheToolTips) {
  OpenFrame();
  // Both start switched on, in line with the checked column of StartMenu. The clicks are toggles,
  // so this start decides what each of them yields.
  EXPECT_TRUE(Frame->pnl_Panel->Visible());
  EXPECT_TRUE(Application->ShowHint());
  Frame->Mnu_ToolBar->Click();
  EXPECT_FALSE(Frame->Mnu_ToolBar->Checked());
  EXPECT_FALSE(Frame->pnl_Panel->Visible());
  Frame->Mnu_Hints->Click();
  EXPECT_FALSE(Frame->Mnu_Hints->Checked());
  EXPECT_FALSE(Application->ShowHint());
  Frame->Mnu_ToolBar->Click();
  Frame->Mnu_Hints->Click();
  EXPECT_TRUE(Frame->pnl_Panel->Visible());
  EXPECT_TRUE(Application->ShowHint());
  // Neither writes the settings file; that waits for the exit.
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(DesignerTest, TheStatusLineShowsTheLongPartOfTheHintUnderTheMouse) {
  OpenFrame();
  // Design buttons are shown only while a design window exists, and the cases include some of
  // them.
  NewWindow();
  const std::pair<TSpeedButton * TFrm_Mdi::*, const char*> Cases[] = {
      {&TFrm_Mdi::btnspd_New, "New Report"},
      {&TFrm_Mdi::btnSpd_source, "DataSource"},
      {&TFrm_Mdi::BtnSpd_Table, "Table"},
      {&TFrm_Mdi::BtnSpd_QRDetail, "Master to detail"},
  };
  for (const auto& [Button, Text] : Cases) {
    TSpeedButton* B = Frame->*Button;
    // The message goes to the panel, so the point is in the panel's coordinates: three pixels
    // inside the button's top left corner.
    DeliverMouseInput(Frame->pnl_Panel, WM_MOUSEMOVE, 0, B->Left() + 3, B->Top() + 3);
    EXPECT_EQ(Frame->LigneControle->Caption(), Text) << B->Name();
  }
  // Away from the buttons the status line empties.
  DeliverMouseInput(Frame->pnl_Panel, WM_MOUSEMOVE, 0, 420, 60);
  EXPECT_EQ(Frame->LigneControle->Caption(), "");
  // Without tool tips the status line goes on showing hints.
  Frame->Mnu_Hints->Click();
  TSpeedButton* Open = Frame->btnspd_Open;
  DeliverMouseInput(Frame->pnl_Panel, WM_MOUSEMOVE, 0, Open->Left() + 3, Open->Top() + 3);
  EXPECT_EQ(Frame->LigneControle->Caption(), "Open a report");
}

TEST_F(DesignerTest, TheExitButtonFollowsThePanelsRightEdgeAbove250Pixels) {
  OpenFrame();
  // The widths below are meant for a window in its normal state; a maximized one takes its size
  // from the screen.
  Frame->SetWindowState(wsNormal);
  // The steps depend on their order, because the button keeps its last place when the panel is 250
  // wide or less. At 251 it goes to 251 - 40 = 211 and at 250 it stays there; at 400 it goes to
  // 360, and at 120 it stays at 360, beyond the panel's edge.
  const std::pair<Integer, Integer> Steps[] = {{251, 211}, {250, 211}, {400, 360}, {120, 360}};
  for (auto [Width, Left] : Steps) {
    Frame->SetClientWidth(Width);
    // Lets pending messages run before the panel's new width is read.
    Application->ProcessMessages();
    ASSERT_EQ(Frame->pnl_Panel->Width(), Width);
    EXPECT_EQ(Frame->btnspd_Quit->Left(), Left) << "panel " << Width;
  }
}

TEST_F(DesignerTest, HelpIndexSaysThatNoViewerCanShowTheHelpFile) {
  OpenFrame();
  TResponder Responder;
  Responder.Button(mrOk);
  Frame->Mnu_Index->Click();
  ASSERT_EQ(Responder.Log().size(), 1u);
  // Looks for the file name only, so the rest of the message may be worded freely.
  EXPECT_NE(Responder.Log()[0].Text.find("VARTO.HLP"), std::string::npos)
      << Responder.Log()[0].Text;
  // ExtractFilePath keeps the trailing separator, so the name can be appended directly.
  EXPECT_EQ(Application->HelpFile(), ExtractFilePath(Application->ExeName()) + "VARTO.HLP");
}
