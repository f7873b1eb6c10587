// Command states, design buttons, tools, Lock and Grid as design windows come and go.

#include "DesignerFixture.h"

namespace {

// Enabled states of Save, Preview, Print, Select All, Cut, Copy, Paste; design buttons shown.
struct StateRow {
  // Labels the step in failure messages; ExpectRow does not compare it.
  const char* Step;
  bool Save, Preview, Print, All, Cut, Copy, Paste, Buttons;
};

// Reads the command states at the moment of the call. The caller supplies Buttons, since that
// value comes from counting the design buttons rather than from one menu item.
StateRow Now(const char* Step, TFrm_Mdi* F, bool Buttons) {
  // The values are matched to the fields by position. All eight are bool, so two swapped lines
  // would still compile and check the wrong command.
  return {Step,
          F->mnu_Save->Enabled(),
          F->Mnu_Preview->Enabled(),
          F->Mnu_Print->Enabled(),
          F->Mnu_All->Enabled(),
          F->Mnu_Cut->Enabled(),
          F->Mnu_Copy->Enabled(),
          F->Mnu_Paste->Enabled(),
          Buttons};
}

// Compares field by field, so that a failure names the command, while the trace adds the step
// taken from the expected row.
void ExpectRow(const StateRow& Want, const StateRow& Got) {
  SCOPED_TRACE(Want.Step);
  EXPECT_EQ(Got.Save, Want.Save);
  EXPECT_EQ(Got.Preview, Want.Preview);
  EXPECT_EQ(Got.Print, Want.Print);
  EXPECT_EQ(Got.All, Want.All);
  EXPECT_EQ(Got.Cut, Want.Cut);
  EXPECT_EQ(Got.Copy, Want.Copy);
  EXPECT_EQ(Got.Paste, Want.Paste);
  EXPECT_EQ(Got.Buttons, Want.Buttons);
}

}  // namespace

TEST_F(DesignerTest, CommandStatesFollowTwoDesignWindowsOpenedAndClosed) {
  OpenFrame();
  auto Shown = [&] {
    int N = 0;
    // Visible adds 1 for a shown button and 0 for a hidden one.
    for (TSpeedButton* B : DesignButtons()) N += B->Visible();
    // The design buttons must appear and disappear together; a partial set fails here and is then
    // reported as not shown.
    EXPECT_TRUE(N == 0 || N == 18) << N << " design buttons shown";
    return N == 18;
  };
  // Each row is what must hold right after the step it names, and the calls below pick the rows by
  // index, so steps and rows have to stay in the same order.
  const StateRow Want[] = {
      {"start", false, false, false, false, false, false, false, false},
      {"first window", true, true, true, true, false, false, false, true},
      {"selection in it", true, true, true, true, true, true, false, true},
      {"second window", true, true, true, true, false, false, false, true},
      {"first closed", true, true, true, true, false, false, false, true},
      {"second closed", false, false, false, false, false, false, false, false},
  };
  ExpectRow(Want[0], Now("start", Frame, Shown()));
  Tfrm_Report* A = NewWindow();
  ExpectRow(Want[1], Now("first window", Frame, Shown()));
  // Cut and Copy come on with the selection, while Paste stays off because nothing has been
  // copied.
  SelectSomething(A);
  ExpectRow(Want[2], Now("selection in it", Frame, Shown()));
  Tfrm_Report* B = NewWindow();  // activated with an empty selection
  ExpectRow(Want[3], Now("second window", Frame, Shown()));
  EXPECT_EQ(Frame->ReportWindowCount, 2);
  // The window that goes is the one holding the selection. The other remains with nothing
  // selected, so Save and the design buttons stay on while Cut and Copy stay off.
  A->Free();
  ExpectRow(Want[4], Now("first closed", Frame, Shown()));
  B->Free();
  ExpectRow(Want[5], Now("second closed", Frame, Shown()));
  EXPECT_EQ(Frame->ReportWindowCount, 0);
  // New, Open and Exit stay whatever happens.
  for (TSpeedButton* Always : {Frame->btnspd_New, Frame->btnspd_Open, Frame->btnspd_Quit})
    EXPECT_TRUE(Always->Visible()) << Always->Name();
}

TEST_F(DesignerTest, PasteFollowsTheClipboardsSourceWindow) {
  OpenFrame();
  Tfrm_Report* A = NewWindow();
  Tfrm_Report* B = NewWindow();
  // What Copy in A leaves behind: A first, then its clones.
  Frame->ObjectClipboard->Add(A);
  // The clipboard was filled directly and not through the Copy command, so Paste has to be
  // switched on by hand.
  Frame->Mnu_Paste->SetEnabled(true);
  Tfrm_Report* C = NewWindow();
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  // This window is not the clipboard's source, so its closing must leave both Paste and the
  // clipboard's content alone.
  B->Free();
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  EXPECT_EQ(Frame->ObjectClipboard->Count(), 1);
  // A handle that differs from A's only above 16 bits is another window.
  SendMessage(FrameHandle, WM_REPORTCLOSED, A->Handle() + 0x10000, 0);
  ++Frame->ReportWindowCount;  // the message above closed no window
  EXPECT_TRUE(Frame->Mnu_Paste->Enabled());
  // The source window is the clipboard's first entry. Its closing empties the list, which would
  // otherwise keep a pointer to a freed window.
  A->Free();
  EXPECT_FALSE(Frame->Mnu_Paste->Enabled());
  EXPECT_EQ(Frame->ObjectClipboard->Count(), 0);
  // With the clipboard empty a new window leaves Paste off.
  NewWindow();
  EXPECT_FALSE(Frame->Mnu_Paste->Enabled());
  C->Free();
}

TEST_F(DesignerTest, ToolButtonsSetTheirCodeAndSomeClearTheSelections) {
  struct ToolCase {
    TSpeedButton* TFrm_Mdi::*Button;
    Integer Code;
    // True when choosing the tool detaches the selection in every design window, not just in the
    // active one.
    bool Clears;
  };
  const ToolCase Cases[] = {
      {&TFrm_Mdi::btnspd_Arrow, 1, true},      {&TFrm_Mdi::btnspd_text, 3, true},
      {&TFrm_Mdi::btnspd_Label, 5, true},      {&TFrm_Mdi::btnspd_Lines, 6, false},
      {&TFrm_Mdi::btnSpd_Cadre, 7, false},     {&TFrm_Mdi::BtnSpd_memo, 8, true},
      {&TFrm_Mdi::BtnSpd_Image, 9, true},      {&TFrm_Mdi::BtnSpd_Band, 10, true},
      {&TFrm_Mdi::BtnSpd_Table, 11, false},    {&TFrm_Mdi::btnSpd_source, 12, false},
      {&TFrm_Mdi::BtnSpd_Query, 13, false},    {&TFrm_Mdi::BtnSpd_QRDetail, 15, false},
      {&TFrm_Mdi::BtnSpd_DataBase, 16, false},
  };
  OpenFrame();
  // No tool code is set at the start even though the arrow already looks pressed; a real press on
  // the arrow sets 1.
  EXPECT_EQ(ToolCode, 0);
  EXPECT_TRUE(Frame->btnspd_Arrow->Down());
  Tfrm_Report* A = NewWindow();
  Tfrm_Report* B = NewWindow();
  for (const ToolCase& C : Cases) {
    TSpeedButton* Button = Frame->*C.Button;
    SCOPED_TRACE(Button->Name());
    // Press another tool first, so that this one's press is a change.
    ClickButton(C.Code == 1 ? Frame->btnspd_Lines : Frame->btnspd_Arrow);
    // Selecting has to come after the preparing press, because the arrow clears selections itself.
    // Done earlier, the tools that keep a selection would find none to keep.
    SelectSomething(A);
    SelectSomething(B);
    ClickButton(Button);
    EXPECT_EQ(ToolCode, C.Code);
    EXPECT_TRUE(Button->Down());
    EXPECT_EQ(A->StretchHandle->Attached(), !C.Clears);
    EXPECT_EQ(B->StretchHandle->Attached(), !C.Clears);
    // Cut follows the selection: after the label tool it is off, after the lines tool it is still
    // on.
    EXPECT_EQ(Frame->Mnu_Cut->Enabled(), !C.Clears);
  }
}

TEST_F(DesignerTest, AClickOnTheSurfaceReturnsToTheSelectTool) {
  OpenFrame();
  NewWindow();
  ClickButton(Frame->btnspd_Lines);
  // Makes sure that another tool is really chosen, so that the return to the arrow is a change.
  ASSERT_TRUE(Frame->btnspd_Lines->Down());
  // Sent straight to the frame in place of a click on a design window.
  SendMessage(FrameHandle, WM_TOOLDONE, 0, 0);
  EXPECT_EQ(ToolCode, 1);
  EXPECT_TRUE(Frame->btnspd_Arrow->Down());
  EXPECT_FALSE(Frame->btnspd_Lines->Down());
}

TEST_F(DesignerTest, LockAndGridActOnEverySelectionFrame) {
  OpenFrame();
  std::vector<Tfrm_Report*> Windows = {NewWindow(), NewWindow(), NewWindow()};
  // A TColor holds blue, green and red from the high byte down, so 0x0000FF is red; the locked
  // colour 0x808080 is grey.
  for (Tfrm_Report* W : Windows) EXPECT_EQ(W->StretchHandle->Color(), TColor(0x0000FF));
  for (Tfrm_Report* W : Windows) SelectSomething(W);

  ClickButton(Frame->btnspd_Lock);
  EXPECT_TRUE(LockEnabled);
  for (Tfrm_Report* W : Windows) {
    EXPECT_FALSE(W->StretchHandle->Attached());
    EXPECT_EQ(W->StretchHandle->Color(), TColor(0x808080));
  }
  // A window made while the lock is on must start in the locked colour too.
  EXPECT_EQ(NewWindow()->StretchHandle->Color(), TColor(0x808080));
  // Attached again so that the detaching done by the unlock can be seen.
  for (Tfrm_Report* W : Windows) SelectSomething(W);
  ClickButton(Frame->btnspd_Lock);
  EXPECT_FALSE(LockEnabled);
  for (Tfrm_Report* W : Windows) {
    EXPECT_FALSE(W->StretchHandle->Attached());
    EXPECT_EQ(W->StretchHandle->Color(), TColor(0x0000FF));
  }

  for (Tfrm_Report* W : Windows) SelectSomething(W);
  // Grid starts checked, so the first click switches it off.
  Frame->Mnu_Grid->Click();
  EXPECT_FALSE(Frame->Mnu_Grid->Checked());
  EXPECT_FALSE(GridEnabled);
  for (Tfrm_Report* W : Windows) {
    EXPECT_FALSE(W->StretchHandle->Attached());
    // With the grid off the step is one pixel, which leaves every position reachable.
    EXPECT_EQ(W->StretchHandle->GridX(), 1);
    EXPECT_EQ(W->StretchHandle->GridY(), 1);
  }
  Frame->Mnu_Grid->Click();
  EXPECT_TRUE(GridEnabled);
  for (Tfrm_Report* W : Windows) {
    EXPECT_EQ(W->StretchHandle->GridX(), 8);
    EXPECT_EQ(W->StretchHandle->GridY(), 8);
  }
}

TEST_F(DesignerTest, AReleaseOnASelectionFramePutsTheActiveWindowsBandBarsBack) {
  OpenFrame();
  auto AddBand = [](Tfrm_Report* W, Integer Left, Integer Top, Integer Height) {
    // The window is both owner and parent of the band, so the test does not free it.
    auto* Band = new TVartoBand(W);
    Band->SetParent(W);
    Band->SetBounds(Left, Top, 4000, Height);
    return Band;
  };
  Tfrm_Report* Other = NewWindow();
  TVartoBand* Elsewhere = AddBand(Other, -35, 10, 40);
  Tfrm_Report* Active = NewWindow();
  TVartoBand* A = AddBand(Active, -35, 10, 40);
  TVartoBand* B = AddBand(Active, 12, 90, 15);
  // Only the active window's bands are to be reset, so the test depends on the window made last
  // being active.
  ASSERT_TRUE(Active->Active());
  SendMessage(FrameHandle, WM_BANDSRESET, 0, 0);
  // Left goes from -35 to 0 and the height from 40 to 15, while the top stays at 10.
  EXPECT_EQ(std::vector<Integer>({A->Left(), A->Top(), A->Height()}),
            std::vector<Integer>({0, 10, 15}));
  EXPECT_EQ(std::vector<Integer>({B->Left(), B->Top(), B->Height()}),
            std::vector<Integer>({0, 90, 15}));
  // The band in the inactive window keeps the values it was given.
  EXPECT_EQ(std::vector<Integer>({Elsewhere->Left(), Elsewhere->Height()}),
            std::vector<Integer>({-35, 40}));
}
