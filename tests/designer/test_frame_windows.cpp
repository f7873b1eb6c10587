// The Windows menu's commands over the design windows.

#include "DesignerFixture.h"

// Opens several design windows, clicks commands of the Windows menu and checks that each command
// reaches all of them, or that Close all stops before closing any when a report is unsaved.
TEST_F(DesignerTest, ReduceAllAndRestoreAllActOnEveryDesignWindow) {
  OpenFrame();
  std::vector<Tfrm_Report*> Windows = {NewWindow(), NewWindow(), NewWindow()};
  Frame->Mnu_Reduce->Click();
  for (Tfrm_Report* W : Windows) EXPECT_EQ(W->WindowState(), wsMinimized);
  Frame->Mnu_Restore->Click();
  for (Tfrm_Report* W : Windows) EXPECT_EQ(W->WindowState(), wsNormal);
}

TEST_F(DesignerTest, CloseAllWarnsOfTheFirstUnsavedWindowAndClosesNothing) {
  OpenFrame();
  std::vector<Tfrm_Report*> Windows = {NewWindow(), NewWindow(), NewWindow()};
  Windows[1]->SetCaption("/home/ann/orders.rpt");
  Windows[1]->Modified = true;
  // Left with its default caption, so the warning's text shows which of the two unsaved windows
  // was met first.
  Windows[2]->Modified = true;
  {
    TResponder Responder;
    Responder.Button(mrOk);
    Frame->Mnu_CloseAll->Click();
    ASSERT_EQ(Responder.Log().size(), 1u);
    // The children in the frame's order: the window made last is active and first.
    EXPECT_EQ(Responder.Log()[0].Text, "The Report ???? is not saved");
  }
  EXPECT_EQ(Frame->MDIChildCount(), 3);
  EXPECT_EQ(Frame->ReportWindowCount, 3);
}

TEST_F(DesignerTest, CloseAllClosesEveryWindowThroughItsClosePath) {
  OpenFrame();
  std::vector<Tfrm_Report*> Windows = {NewWindow(), NewWindow(), NewWindow(), NewWindow()};
  int Closed = 0;
  // Counts the passes through OnClose; caFree has the window destroyed rather than hidden.
  for (Tfrm_Report* W : Windows)
    W->OnClose = [&Closed](TObject*, TCloseAction& Action) {
      ++Closed;
      Action = caFree;
    };
  Frame->Mnu_CloseAll->Click();
  EXPECT_EQ(Closed, 4);
  EXPECT_EQ(Frame->MDIChildCount(), 0);
  EXPECT_EQ(Frame->ReportWindowCount, 0);
  // The design buttons go with the last window.
  EXPECT_FALSE(Frame->btnspd_Save->Visible());
}
