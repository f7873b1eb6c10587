#pragma once
// The designer's frame window: the MDI frame with its menus, tool panel and
// status line. It counts the design windows and switches the commands that
// need one, keeps the tools, the grid and lock switches and the object
// clipboard, and reads and writes the settings file.
//
// Its handlers are spread over three files: F_mdi.cpp (frame, tools, window
// commands, settings, exit), F_mdi_files.cpp (New, Open, Import, Save,
// Export, Preview, Print) and F_mdi_clipboard.cpp (Cut, Copy, Paste, Select All).

#include <string>

#include "designer/Varto_vars.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

class TVartoReport;
class Tfrm_Report;

class TFrm_Mdi : public TForm {
  VARTO_CLASS(TFrm_Mdi)
 public:
  explicit TFrm_Mdi(TComponent* AOwner);
  ~TFrm_Mdi() override;

  // Published components, as the form description names them.
  TMainMenu* MainMenu1 = nullptr;
  TMenuItem* Mnu_File = nullptr;
  TMenuItem* mnu_New = nullptr;
  TMenuItem* mnu_Open = nullptr;
  TMenuItem* mnu_Save = nullptr;
  TMenuItem* Mnu_Preview = nullptr;
  TMenuItem* Mnu_Print = nullptr;
  TMenuItem* Mnu_Export = nullptr;
  TMenuItem* Mnu_Import = nullptr;
  TMenuItem* mnu_Quit = nullptr;
  TMenuItem* Mnu_Edit = nullptr;
  TMenuItem* Mnu_Cut = nullptr;
  TMenuItem* Mnu_Copy = nullptr;
  TMenuItem* Mnu_Paste = nullptr;
  TMenuItem* Mnu_All = nullptr;
  TMenuItem* Mnu_divers1 = nullptr;
  TMenuItem* Mnu_ToolBar = nullptr;
  TMenuItem* Mnu_Hints = nullptr;
  TMenuItem* Mnu_Grid = nullptr;
  TMenuItem* Mnu_Font = nullptr;
  TMenuItem* Mnu_Windows = nullptr;
  TMenuItem* Mnu_Cascades1 = nullptr;
  TMenuItem* Mnu_TileHorz = nullptr;
  TMenuItem* Mnu_TileVert = nullptr;
  TMenuItem* Mnu_Arrange = nullptr;
  TMenuItem* Mnu_Reduce = nullptr;
  TMenuItem* Mnu_Restore = nullptr;
  TMenuItem* Mnu_CloseAll = nullptr;
  TMenuItem* Mnu_Help = nullptr;
  TMenuItem* Mnu_Index = nullptr;
  TMenuItem* Mnu_ABout = nullptr;

  TPanel* pnl_Panel = nullptr;
  TPanel* LigneControle = nullptr;
  TFontDialog* FontDialog = nullptr;
  TSaveDialog* Dlg_SaveReport = nullptr;
  TOpenDialog* Dlg_OpenReport = nullptr;
  TVartoReport* VartoReport = nullptr;

  TSpeedButton* btnspd_New = nullptr;
  TSpeedButton* btnspd_Open = nullptr;
  TSpeedButton* btnspd_Save = nullptr;
  TSpeedButton* btnspd_Arrow = nullptr;
  TSpeedButton* btnspd_text = nullptr;
  TSpeedButton* btnspd_Label = nullptr;
  TSpeedButton* BtnSpd_memo = nullptr;
  TSpeedButton* btnspd_Lines = nullptr;
  TSpeedButton* btnSpd_Cadre = nullptr;
  TSpeedButton* BtnSpd_Image = nullptr;
  TSpeedButton* btnspd_Quit = nullptr;
  TSpeedButton* SpdBtn_Report = nullptr;
  TSpeedButton* BitBtn_Preview = nullptr;
  TSpeedButton* BitBtn_Print = nullptr;
  TSpeedButton* btnspd_Lock = nullptr;
  TSpeedButton* BtnSpd_Band = nullptr;
  TSpeedButton* BtnSpd_QRDetail = nullptr;
  TSpeedButton* btnSpd_source = nullptr;
  TSpeedButton* BtnSpd_Table = nullptr;
  TSpeedButton* BtnSpd_Query = nullptr;
  TSpeedButton* BtnSpd_DataBase = nullptr;

  // The number of open design windows, kept by WM_REPORTOPENED and WM_REPORTCLOSED.
  Integer ReportWindowCount = 0;
  // Entry 0 the source window, then the clones of the objects copied from it;
  // the list owns none of them. Absent once an exit has been confirmed.
  TList* ObjectClipboard = nullptr;

  // Form events.
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // File menu and its buttons (F_mdi_files.cpp, but Quit).
  void mnu_NewClick(TObject* Sender);
  void btnspd_NewClick(TObject* Sender);
  void mnu_OpenClick(TObject* Sender);
  void btnspd_OpenClick(TObject* Sender);
  void mnu_SaveClick(TObject* Sender);
  void btnspd_SaveClick(TObject* Sender);
  void Mnu_PreviewClick(TObject* Sender);
  void BitBtn_PreviewClick(TObject* Sender);
  void Mnu_PrintClick(TObject* Sender);
  void BitBtn_PrintClick(TObject* Sender);
  void Mnu_ExportClick(TObject* Sender);
  void Mnu_ImportClick(TObject* Sender);
  void mnu_QuitClick(TObject* Sender);
  void btnspd_QuitClick(TObject* Sender);

  // Edit menu (F_mdi_clipboard.cpp).
  void Mnu_CutClick(TObject* Sender);
  void Mnu_CopyClick(TObject* Sender);
  void Mnu_PasteClick(TObject* Sender);
  void Mnu_AllClick(TObject* Sender);

  // Options menu.
  void Mnu_ToolBarClick(TObject* Sender);
  void Mnu_HintsClick(TObject* Sender);
  void Mnu_GridClick(TObject* Sender);
  void Mnu_FontClick(TObject* Sender);

  // Windows menu.
  void Mnu_WindowsClick(TObject* Sender);
  void Mnu_Cascades1Click(TObject* Sender);
  void Mnu_TileHorzClick(TObject* Sender);
  void Mnu_TileVertClick(TObject* Sender);
  void Mnu_ArrangeClick(TObject* Sender);
  void Mnu_ReduceClick(TObject* Sender);
  void Mnu_RestoreClick(TObject* Sender);
  void Mnu_CloseAllClick(TObject* Sender);

  // Help menu.
  void Mnu_IndexClick(TObject* Sender);
  void Mnu_ABoutClick(TObject* Sender);

  // Tool buttons: each sets ToolCode; some clear every selection too.
  void btnspd_ArrowClick(TObject* Sender);
  void btnspd_textClick(TObject* Sender);
  void btnspd_LabelClick(TObject* Sender);
  void BtnSpd_memoClick(TObject* Sender);
  void btnspd_LinesClick(TObject* Sender);
  void btnSpd_CadreClick(TObject* Sender);
  void BtnSpd_ImageClick(TObject* Sender);
  void BtnSpd_BandClick(TObject* Sender);
  void BtnSpd_QRDetailClick(TObject* Sender);
  void btnSpd_sourceClick(TObject* Sender);
  void BtnSpd_TableClick(TObject* Sender);
  void BtnSpd_QueryClick(TObject* Sender);
  void BtnSpd_DataBaseClick(TObject* Sender);
  void btnspd_LockClick(TObject* Sender);
  // The report options dialog for the active design window.
  void SpdBtn_ReportClick(TObject* Sender);

  void pnl_PanelResize(TObject* Sender);
  // The application's hint handler: the long part of the hint in the status line.
  void ShowAppHint(TObject* Sender);

  // Asks the user, warns of unsaved reports and writes the settings; true
  // when the application may end.
  bool ConfirmExit();

  // Opens a report file (AsText false) or a text export (true) in a new design window.
  void LoadReportFile(bool AsText);
  // Writes Window to FileName; Retitle gives the window that caption and clears Modified.
  void SaveReportFile(Tfrm_Report* Window, const std::string& FileName, bool Retitle, bool AsText);
  // Previews (true) or prints (false) the active design window.
  void RunActiveReport(bool Preview);

  // The design windows among the MDI children, in the frame's child order.
  std::vector<Tfrm_Report*> ReportWindows() const;
  // The active design window, if any.
  Tfrm_Report* ActiveReportWindow() const;

 protected:
  // Reads the layout and finds the published components, before FormCreate.
  void ReadFormDescription() override;

  // Frame messages.
  void WMReportOpened(TMessage& Message);
  void WMReportClosed(TMessage& Message);
  void WMSelectionSet(TMessage& Message);
  void WMSelectionEmpty(TMessage& Message);
  void WMBandsReset(TMessage& Message);
  void WMToolDone(TMessage& Message);
  void WMCut(TMessage& Message);

 private:
  // Empties the selection of every design window.
  void ClearSelections();
  void SelectTool(Integer Code, bool Clears);
  void ShowDesignButtons(bool Show);
};

extern TFrm_Mdi* Frm_Mdi;

// False when an earlier instance of the designer runs for this user; it has
// then been asked to bring its window forward.
bool ActivatePreviousInstance();

// Registers the classes that the designer's form descriptions name; calling
// it again does no harm.
void RegisterDesignerClasses();
