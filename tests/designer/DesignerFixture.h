#pragma once
// The frame as a test drives it. Every test runs with a Windows directory and
// a temporary folder of its own (PrivateFolders.cpp).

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
  // The test's own folders (PrivateFolders.cpp): Root holds the Windows
  // directory WinDir and the temporary folder's parent Root + "/run".
  void SetUp() override {
    WinDir = std::getenv("VARTO_WINDIR");
    Root = std::filesystem::path(WinDir).parent_path().string();
  }
  void TearDown() override { CloseFrame(); }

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
