// The frame's menus, tool panel and status line as the user first sees them.

#include <tuple>

#include "DesignerFixture.h"

namespace {

struct MenuItemCase {
  const char* Name;
  const char* Caption;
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
  EXPECT_EQ(W->Caption(), "????");
  EXPECT_EQ(Frame->ReportWindowCount, 1);
  EXPECT_TRUE(Frame->mnu_Save->Enabled());
  EXPECT_TRUE(Frame->btnspd_Arrow->Visible());
}
