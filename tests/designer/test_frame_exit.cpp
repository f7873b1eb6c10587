// Leaving the designer: the question, the unsaved reports and the settings written.

#include "DesignerFixture.h"

TEST_F(DesignerTest, ExitAnsweredNoChangesNothing) {
  WriteSettings("[Current]\nGridx=4\n");
  OpenFrame();
  Frame->Mnu_Hints->Click();
  TResponder Responder;
  Responder.Button(mrNo);
  Frame->mnu_Quit->Click();
  EXPECT_EQ(Responder.Log().at(0).Text, "Exit application ?");
  EXPECT_EQ(ReadSettings(), "[Current]\nGridx=4\n");
  EXPECT_FALSE(AppClosing);
  EXPECT_NE(Frame->ObjectClipboard, nullptr);
  Application->ProcessMessages();
  EXPECT_TRUE(Frame->Showing());
}

TEST_F(DesignerTest, ExitWarnsOncePerUnsavedWindowAndStays) {
  OpenFrame();
  std::vector<Tfrm_Report*> Windows = {NewWindow(), NewWindow(), NewWindow()};
  Windows[0]->SetCaption("/home/ann/a.rpt");
  Windows[0]->Modified = true;
  Windows[2]->SetCaption("/home/ann/c.rpt");
  Windows[2]->Modified = true;
  TResponder Responder;
  Responder.Button(mrYes).Button(mrOk).Button(mrOk);
  Frame->btnspd_Quit->Click();
  ASSERT_EQ(Responder.Log().size(), 3u);
  // The frame's order: the window made last is the active one, first.
  EXPECT_EQ(Responder.Log()[1].Text, "The Report /home/ann/c.rpt is not saved");
  EXPECT_EQ(Responder.Log()[2].Text, "The Report /home/ann/a.rpt is not saved");
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
  EXPECT_FALSE(AppClosing);
  EXPECT_EQ(Frame->MDIChildCount(), 3);
}

TEST_F(DesignerTest, ExitWritesPanelGridAndHintAndLeavesTheGridStepsAlone) {
  WriteSettings("[Current]\nGridx=4\nGridy=0x10\n");
  OpenFrame();
  Frame->Mnu_Hints->Click();
  Frame->Mnu_ToolBar->Click();
  NewWindow();
  TResponder Responder;
  Responder.Button(mrYes);
  Frame->mnu_Quit->Click();
  EXPECT_EQ(ReadSettings(), "[Current]\nGridx=4\nGridy=0x10\nPanel=0\r\nGrid=1\r\nHint=0\r\n");
  EXPECT_TRUE(AppClosing);
  EXPECT_EQ(Frame->ObjectClipboard, nullptr);
  Application->HandleMessage();
  EXPECT_TRUE(Application->Terminated());
  // A loop that ends at once leaves the application ready for the next test.
  Application->OnIdle = [](TObject*, bool&) { Application->Terminate(); };
  Application->Run();
  Application->OnIdle.Clear();
  // Windows destroyed from now on tell the frame nothing.
  Integer Count = Frame->ReportWindowCount;
  LastReportWindow->Free();
  EXPECT_EQ(Frame->ReportWindowCount, Count);
}

TEST_F(DesignerTest, ClosingTheFrameAsksAndStaysOnNo) {
  OpenFrame();
  TResponder Responder;
  Responder.Button(mrNo);
  Frame->Close();
  Application->ProcessMessages();
  EXPECT_TRUE(Frame->Showing());
  EXPECT_EQ(Responder.Log().size(), 1u);
}

TEST_F(DesignerTest, ASettingsFileThatCannotBeWrittenStopsTheExitAndChangesNothing) {
  OpenFrame();
  Tfrm_Report* Source = NewWindow();
  Tfrm_Report* Other = NewWindow();
  Frame->ObjectClipboard->Add(Source);  // as Copy in Source leaves it
  Frame->Mnu_Paste->SetEnabled(true);
  // A folder where the file should be: no one can write it, not even root.
  std::filesystem::create_directory(SettingsPath());
  TResponder Responder;
  Responder.Button(mrYes).Button(mrOk);
  // As the menu bar runs it: a failure shows through the application's error display.
  GuardedCall(Frame->mnu_Quit, [&] { Frame->mnu_Quit->Click(); });
  ASSERT_EQ(Responder.Log().size(), 2u);
  EXPECT_EQ(Responder.Log()[1].Text, "Unable to write to VARTO100.ini");
  Application->ProcessMessages();
  EXPECT_TRUE(Frame->Showing());
  EXPECT_FALSE(AppClosing);
  ASSERT_NE(Frame->ObjectClipboard, nullptr);
  // Windows closed afterwards are still counted out and still empty the clipboard.
  Other->Free();
  EXPECT_EQ(Frame->ReportWindowCount, 1);
  Source->Free();
  EXPECT_EQ(Frame->ReportWindowCount, 0);
  EXPECT_EQ(Frame->ObjectClipboard->Count(), 0);
  EXPECT_FALSE(Frame->Mnu_Paste->Enabled());
}
