#pragma once
// Every designer test runs with a Windows directory and a temporary folder of
// its own, so the settings file, win.ini and the single-instance lock of one
// test never meet another's, and tests run in parallel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "engine/Varto_rp.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/system/System.h"

class DesignerTest : public testing::Test {
 protected:
  void SetUp() override {
    char Template[] = "/tmp/varto-designer-test-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Root = Template;
    WinDir = Root + "/windows";
    std::filesystem::create_directory(WinDir);
    std::filesystem::create_directory(Root + "/run");
    std::filesystem::permissions(Root + "/run", std::filesystem::perms::owner_all);
    setenv("VARTO_WINDIR", WinDir.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (Root + "/run").c_str(), 1);
    InstallSystemServices();
  }
  void TearDown() override {
    CloseFrame();
    std::error_code Ignored;
    std::filesystem::remove_all(Root, Ignored);
  }

  // The frame as the program makes it: the application's main form.
  TFrm_Mdi* OpenFrame() {
    Application->CreateForm(Frame);
    Frame->Show();
    return Frame;
  }
  // Frees the frame and its design windows without asking.
  void CloseFrame() {
    if (!Frame) return;
    AppClosing = true;
    Frame->Free();
    Frame = nullptr;
    AppClosing = false;
  }
  Tfrm_Report* NewWindow() {
    Frame->mnu_NewClick(Frame->mnu_New);
    return LastReportWindow;
  }

  // A press and release in the middle of a tool button, as the mouse gives them to the panel.
  void ClickButton(TSpeedButton* Button) {
    Integer X = Button->Left() + Button->Width() / 2, Y = Button->Top() + Button->Height() / 2;
    // The mouse comes over first: a selection frame lets the mouse go on the first plain move.
    DeliverMouseInput(Frame->pnl_Panel, WM_MOUSEMOVE, 0, X, Y);
    DeliverMouseInput(Frame->pnl_Panel, WM_LBUTTONDOWN, MK_LBUTTON, X, Y);
    DeliverMouseInput(Frame->pnl_Panel, WM_LBUTTONUP, 0, X, Y);
  }
  // A control on W, selected through its selection frame.
  TControl* SelectSomething(Tfrm_Report* W) {
    auto* Label = new TLabel(W);
    Label->SetBounds(40, 40, 50, 16);
    Label->SetParent(W);
    W->StretchHandle->AttachNotify(Label);
    return Label;
  }
  // The design buttons, hidden while no design window is open.
  std::vector<TSpeedButton*> DesignButtons() const {
    return {Frame->BitBtn_Print,    Frame->BitBtn_Preview,  Frame->btnspd_Save,
            Frame->btnspd_Arrow,    Frame->BtnSpd_QRDetail, Frame->BtnSpd_Band,
            Frame->btnspd_text,     Frame->BtnSpd_memo,     Frame->btnSpd_source,
            Frame->BtnSpd_Table,    Frame->SpdBtn_Report,   Frame->BtnSpd_Query,
            Frame->BtnSpd_DataBase, Frame->btnspd_Label,    Frame->btnspd_Lines,
            Frame->btnSpd_Cadre,    Frame->BtnSpd_Image,    Frame->btnspd_Lock};
  }

  std::string SettingsPath() const { return WinDir + "/VARTO100.ini"; }
  void WriteSettings(const std::string& Text) const { WriteFile(SettingsPath(), Text); }
  std::string ReadSettings() const { return ReadFile(SettingsPath()); }
  static void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
  }
  static std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

  std::string Root, WinDir;
  TFrm_Mdi* Frame = nullptr;
};
