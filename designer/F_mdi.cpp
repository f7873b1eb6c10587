/*
 * Runs the designer's main frame: start-up, settings, menus, tool palette and the state shared by
 * the open report windows. FormCreate claims the single instance, sets the globals and reads the
 * settings file; ConfirmExit is the common gate for leaving and writes the settings back. Palette
 * buttons store a code in ToolCode through SelectTool. Report windows talk back by messages, whose
 * WM handlers count the windows and enable or disable menu items and buttons. Most loops over
 * windows go through ReportWindows, which leaves out those already closed.
 */
#include "designer/F_mdi.h"

#include <memory>

#include "designer/F_about.h"
#include "designer/F_param.h"
#include "designer/F_report.h"
#include "designer/FormFields.h"
#include "designer/Zzcolbox.h"
#include "engine/Varto.h"
#include "engine/Varto_rp.h"
#include "platform/classes/IniFiles.h"
#include "platform/system/Instance.h"

TFrm_Mdi* Frm_Mdi = nullptr;

namespace {

// The name the single-instance service knows the designer by.
constexpr const char* InstanceName = "varto-designer";

// Colours of the selection frame, chosen in btnspd_LockClick by the state of the lock button.
constexpr TColor LockedFrameColor = 0x808080;
constexpr TColor UnlockedFrameColor = 0x0000FF;

// The first instance's listener; it lives as long as the frame that made it.
std::unique_ptr<TInstanceListener> InstanceListener;

// SettingsBaseName has to be set before this is called; FormCreate does so ahead of its first
// read.
std::string SettingsFileName() {
  return SettingsBaseName + ".ini";
}

// A grid step outside what the selection frame can snap to is taken as the default.
Integer GridStep(const TIniFile& Ini, const char* Key) {
  // A missing key gives 8, and so does a value outside 1..32: 32 is kept, while 0 and 40 both
  // become 8.
  Longint Step = Ini.ReadInteger("Current", Key, 8);
  return Step >= 1 && Step <= 32 ? Integer(Step) : 8;
}

// The six default-font values of [font].
void ReadDefaultFont(const TIniFile& Ini) {
  DefaultFontName = ShortString(Ini.ReadString("font", "name", "Arial"));
  DefaultFontSize = Integer(Ini.ReadInteger("font", "size", 10));
  // A stored size of zero or below is replaced by the same 10 that a missing key gives.
  if (DefaultFontSize <= 0) DefaultFontSize = 10;
  DefaultFontColor = TColor(Ini.ReadInteger("font", "color", 0));
  DefaultFontBold = Ini.ReadBool("font", "bold", false);
  DefaultFontItalic = Ini.ReadBool("font", "italic", false);
  DefaultFontUnderline = Ini.ReadBool("font", "underline", false);
}

std::string NotSavedText(Tfrm_Report* Window) {
  return "The Report " + Window->Caption() + " is not saved";
}

}  // namespace

// False when an earlier instance runs; it has then been asked to come forward.
bool ActivatePreviousInstance() {
  // The result is the reverse of the service's answer: true means this instance may go on.
  return !PreviousInstanceRunning(InstanceName);
}

const TClassInfo& TFrm_Mdi::StaticClass() {
  using C = TFrm_Mdi;
  // Built once, at the first call. The first table maps method names to handlers, and the second
  // maps window messages to the WM handlers below. The names must match those used by the form
  // description, and the included text must stay last because it completes the initialiser.
  static const TClassInfo info{
      "TFrm_Mdi",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TFrm_Mdi(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormClose>("FormClose"),
          PublishedMethod<&C::mnu_NewClick>("mnu_NewClick"),
          PublishedMethod<&C::btnspd_NewClick>("btnspd_NewClick"),
          PublishedMethod<&C::mnu_OpenClick>("mnu_OpenClick"),
          PublishedMethod<&C::btnspd_OpenClick>("btnspd_OpenClick"),
          PublishedMethod<&C::mnu_SaveClick>("mnu_SaveClick"),
          PublishedMethod<&C::btnspd_SaveClick>("btnspd_SaveClick"),
          PublishedMethod<&C::Mnu_PreviewClick>("Mnu_PreviewClick"),
          PublishedMethod<&C::BitBtn_PreviewClick>("BitBtn_PreviewClick"),
          PublishedMethod<&C::Mnu_PrintClick>("Mnu_PrintClick"),
          PublishedMethod<&C::BitBtn_PrintClick>("BitBtn_PrintClick"),
          PublishedMethod<&C::Mnu_ExportClick>("Mnu_ExportClick"),
          PublishedMethod<&C::Mnu_ImportClick>("Mnu_ImportClick"),
          PublishedMethod<&C::mnu_QuitClick>("mnu_QuitClick"),
          PublishedMethod<&C::btnspd_QuitClick>("btnspd_QuitClick"),
          PublishedMethod<&C::Mnu_CutClick>("Mnu_CutClick"),
          PublishedMethod<&C::Mnu_CopyClick>("Mnu_CopyClick"),
          PublishedMethod<&C::Mnu_PasteClick>("Mnu_PasteClick"),
          PublishedMethod<&C::Mnu_AllClick>("Mnu_AllClick"),
          PublishedMethod<&C::Mnu_ToolBarClick>("Mnu_ToolBarClick"),
          PublishedMethod<&C::Mnu_HintsClick>("Mnu_HintsClick"),
          PublishedMethod<&C::Mnu_GridClick>("Mnu_GridClick"),
          PublishedMethod<&C::Mnu_FontClick>("Mnu_FontClick"),
          PublishedMethod<&C::Mnu_WindowsClick>("Mnu_WindowsClick"),
          PublishedMethod<&C::Mnu_Cascades1Click>("Mnu_Cascades1Click"),
          PublishedMethod<&C::Mnu_TileHorzClick>("Mnu_TileHorzClick"),
          PublishedMethod<&C::Mnu_TileVertClick>("Mnu_TileVertClick"),
          PublishedMethod<&C::Mnu_ArrangeClick>("Mnu_ArrangeClick"),
          PublishedMethod<&C::Mnu_ReduceClick>("Mnu_ReduceClick"),
          PublishedMethod<&C::Mnu_RestoreClick>("Mnu_RestoreClick"),
          PublishedMethod<&C::Mnu_CloseAllClick>("Mnu_CloseAllClick"),
          PublishedMethod<&C::Mnu_IndexClick>("Mnu_IndexClick"),
          PublishedMethod<&C::Mnu_ABoutClick>("Mnu_ABoutClick"),
          PublishedMethod<&C::btnspd_ArrowClick>("btnspd_ArrowClick"),
          PublishedMethod<&C::btnspd_textClick>("btnspd_textClick"),
          PublishedMethod<&C::btnspd_LabelClick>("btnspd_LabelClick"),
          PublishedMethod<&C::BtnSpd_memoClick>("BtnSpd_memoClick"),
          PublishedMethod<&C::btnspd_LinesClick>("btnspd_LinesClick"),
          PublishedMethod<&C::btnSpd_CadreClick>("btnSpd_CadreClick"),
          PublishedMethod<&C::BtnSpd_ImageClick>("BtnSpd_ImageClick"),
          PublishedMethod<&C::BtnSpd_BandClick>("BtnSpd_BandClick"),
          PublishedMethod<&C::BtnSpd_QRDetailClick>("BtnSpd_QRDetailClick"),
          PublishedMethod<&C::btnSpd_sourceClick>("btnSpd_sourceClick"),
          PublishedMethod<&C::BtnSpd_TableClick>("BtnSpd_TableClick"),
          PublishedMethod<&C::BtnSpd_QueryClick>("BtnSpd_QueryClick"),
          PublishedMethod<&C::BtnSpd_DataBaseClick>("BtnSpd_DataBaseClick"),
          PublishedMethod<&C::btnspd_LockClick>("btnspd_LockClick"),
          PublishedMethod<&C::SpdBtn_ReportClick>("SpdBtn_ReportClick"),
          PublishedMethod<&C::pnl_PanelResize>("pnl_PanelResize"),
      },
      {
          MessageHandler<&C::WMReportOpened>(WM_REPORTOPENED),
          MessageHandler<&C::WMReportClosed>(WM_REPORTCLOSED),
          MessageHandler<&C::WMSelectionSet>(WM_SELECTIONSET),
          MessageHandler<&C::WMSelectionEmpty>(WM_SELECTIONEMPTY),
          MessageHandler<&C::WMBandsReset>(WM_BANDSRESET),
          MessageHandler<&C::WMToolDone>(WM_TOOLDONE),
          MessageHandler<&C::WMCut>(WM_CUT),
      },
#include "designer/F_mdi.dfm.inc"
  };
  return info;
}

TFrm_Mdi::TFrm_Mdi(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  // The description contains components of these classes, so registration must precede
  // CompleteCreation.
  RegisterDesignerClasses();
  CompleteCreation();
}

void TFrm_Mdi::ReadFormDescription() {
  // The inherited call reads the description; the lookups after it need its components. Binding
  // here, rather than after CompleteCreation as the small dialogs do, has the fields ready as soon
  // as the description is read. FormCreate dereferences several of them.
  TForm::ReadFormDescription();
// Uses the member's name both as variable and as text, so a member must be spelled exactly like
// its component.
#define BIND(Name) FindField(this, Name, #Name)
  BIND(MainMenu1);
  BIND(Mnu_File);
  BIND(mnu_New);
  BIND(mnu_Open);
  BIND(mnu_Save);
  BIND(Mnu_Preview);
  BIND(Mnu_Print);
  BIND(Mnu_Export);
  BIND(Mnu_Import);
  BIND(mnu_Quit);
  BIND(Mnu_Edit);
  BIND(Mnu_Cut);
  BIND(Mnu_Copy);
  BIND(Mnu_Paste);
  BIND(Mnu_All);
  BIND(Mnu_divers1);
  BIND(Mnu_ToolBar);
  BIND(Mnu_Hints);
  BIND(Mnu_Grid);
  BIND(Mnu_Font);
  BIND(Mnu_Windows);
  BIND(Mnu_Cascades1);
  BIND(Mnu_TileHorz);
  BIND(Mnu_TileVert);
  BIND(Mnu_Arrange);
  BIND(Mnu_Reduce);
  BIND(Mnu_Restore);
  BIND(Mnu_CloseAll);
  BIND(Mnu_Help);
  BIND(Mnu_Index);
  BIND(Mnu_ABout);
  BIND(pnl_Panel);
  BIND(LigneControle);
  BIND(FontDialog);
  BIND(Dlg_SaveReport);
  BIND(Dlg_OpenReport);
  BIND(VartoReport);
  BIND(btnspd_New);
  BIND(btnspd_Open);
  BIND(btnspd_Save);
  BIND(btnspd_Arrow);
  BIND(btnspd_text);
  BIND(btnspd_Label);
  BIND(BtnSpd_memo);
  BIND(btnspd_Lines);
  BIND(btnSpd_Cadre);
  BIND(BtnSpd_Image);
  BIND(btnspd_Quit);
  BIND(SpdBtn_Report);
  BIND(BitBtn_Preview);
  BIND(BitBtn_Print);
  BIND(btnspd_Lock);
  BIND(BtnSpd_Band);
  BIND(BtnSpd_QRDetail);
  BIND(btnSpd_source);
  BIND(BtnSpd_Table);
  BIND(BtnSpd_Query);
  BIND(BtnSpd_DataBase);
#undef BIND
}

void RegisterDesignerClasses() {
  RegisterControlClasses();
  // VartoReport on the frame is a component of this class.
  RegisterClass(TVartoReport::StaticClass());
  RegisterClass(TColorBox::StaticClass());
}

// ---------------------------------------------------------------------------
// Creation and exit

void TFrm_Mdi::FormCreate(TObject*) {
  try {
    // Ends the process before any global is set or any setting is read.
    if (!ActivatePreviousInstance()) Halt(0);
    // The callback captures this frame, so the listener must not outlive it; the destructor resets
    // it for that reason.
    InstanceListener = std::make_unique<TInstanceListener>(InstanceName, [this] {
      if (WindowState() == wsMinimized)
        SetWindowState(wsNormal);
      else
        BringToFront();
    });
  } catch (const Exception&) {
    // No safe place for the lock: the user is told, and this instance runs on its own.
    Application->HandleException(this);
  }
  AppClosing = false;
  // Also marks this frame as the one that owns the shared state, which the destructor checks.
  Frm_Mdi = this;
  FrameHandle = Handle();
  // Holds what was cut or copied. ConfirmExit may free it early, so code that can run after that
  // tests it for null.
  ObjectClipboard = new TList;
  ReportWindowCount = 0;
  LockEnabled = false;
  ToolCode = tcNone;
  // Must be set before SettingsFileName is used just below.
  SettingsBaseName = "VARTO100";
  SetWidth(615);
  SetHeight(430);

  {
    TIniFile Ini(SettingsFileName());
    bool Panel = Ini.ReadBool("Current", "Panel", true);
    GridEnabled = Ini.ReadBool("Current", "Grid", true);
    bool Hint = Ini.ReadBool("Current", "Hint", true);
    // The steps pass through GridStep, so a bad number in the file cannot reach the selection
    // frame.
    GridStepX = GridStep(Ini, "Gridx");
    GridStepY = GridStep(Ini, "Gridy");
    ReadDefaultFont(Ini);
    // The check marks are set together with what they stand for, because ConfirmExit later saves
    // the marks, not the panel or hint state.
    Mnu_ToolBar->SetChecked(Panel);
    pnl_Panel->SetVisible(Panel);
    Mnu_Hints->SetChecked(Hint);
    Application->SetShowHint(Hint);
  }
  ReadRegionalTexts();
  Mnu_Grid->SetChecked(GridEnabled);
  Application->OnHint = TNotifyEvent::Bind<&TFrm_Mdi::ShowAppHint>(this);
  // The help file is looked for in the folder of the program file.
  Application->SetHelpFile(ExtractFilePath(Application->ExeName()) + "VARTO.HLP");
}

TFrm_Mdi::~TFrm_Mdi() {
  // A frame that is not the current one must leave the global pointer, the hint handler and the
  // listener alone.
  if (Frm_Mdi == this) {
    Frm_Mdi = nullptr;
    Application->OnHint.Clear();
    InstanceListener.reset();
  }
  // Null when ConfirmExit has already freed the list, and deleting null does nothing.
  delete ObjectClipboard;
}

void TFrm_Mdi::FormClose(TObject*, TCloseAction& Action) {
  // Refusing with caNone keeps the frame open.
  Action = ConfirmExit() ? caFree : caNone;
}

void TFrm_Mdi::mnu_QuitClick(TObject*) {
  if (ConfirmExit()) Application->Terminate();
}

void TFrm_Mdi::btnspd_QuitClick(TObject* Sender) {
  mnu_QuitClick(Sender);
}

bool TFrm_Mdi::ConfirmExit() {
  // Any answer but Yes, closing the question box included, counts as a refusal.
  if (MessageDlg("Exit application ?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return false;
  // Goes through all windows before refusing, so the user gets a warning for each unsaved report,
  // not just the first.
  bool AllSaved = true;
  for (Tfrm_Report* Window : ReportWindows())
    if (Window->Modified) {
      ShowWarning(NotSavedText(Window));
      AllSaved = false;
    }
  if (!AllSaved) return false;
  // The settings go first: a refused write leaves the program as it was.
  {
    TIniFile Ini(SettingsFileName());
    Ini.WriteBool("Current", "Panel", Mnu_ToolBar->Checked());
    Ini.WriteBool("Current", "Grid", Mnu_Grid->Checked());
    Ini.WriteBool("Current", "Hint", Mnu_Hints->Checked());
  }
  // Set once nothing can refuse the exit any more. FreeAndNil leaves the pointer null for the
  // handlers that still run while windows close.
  AppClosing = true;
  FreeAndNil(ObjectClipboard);
  return true;
}

void TFrm_Mdi::ShowAppHint(TObject*) {
  LigneControle->SetCaption(Application->Hint());
}

// ---------------------------------------------------------------------------
// Options

void TFrm_Mdi::Mnu_ToolBarClick(TObject*) {
  Mnu_ToolBar->SetChecked(!Mnu_ToolBar->Checked());
  // The menu mark is the state; the panel follows it.
  pnl_Panel->SetVisible(Mnu_ToolBar->Checked());
}

void TFrm_Mdi::Mnu_HintsClick(TObject*) {
  Mnu_Hints->SetChecked(!Mnu_Hints->Checked());
  Application->SetShowHint(Mnu_Hints->Checked());
}

void TFrm_Mdi::Mnu_GridClick(TObject*) {
  Mnu_Grid->SetChecked(!Mnu_Grid->Checked());
  GridEnabled = Mnu_Grid->Checked();
  for (Tfrm_Report* Window : ReportWindows()) {
    // The selection is dropped before the snapping changes, so no selected object is held by the
    // frame while its grid mode switches.
    Window->StretchHandle->DetachNotify();
    Window->StretchHandle->SetSnapToGrid(GridEnabled);
  }
}

void TFrm_Mdi::Mnu_FontClick(TObject*) {
  TIniFile Ini(SettingsFileName());
  // Values edited in the file since the start take effect.
  ReadDefaultFont(Ini);
  // Font points at the dialog's own font. It is preset here, changed by Execute, and read again
  // below for the result.
  TFont* Font = FontDialog->Font();
  ApplyDefaultFont(Font);
  // Cancelling writes nothing, yet the defaults re-read from the file above stay in force.
  if (!FontDialog->Execute()) return;
  DefaultFontName = ShortString(Font->Name());
  DefaultFontColor = Font->Color();
  DefaultFontSize = Font->Size();
  // The style is a set of bits, so bold, italic and underline are each tested on their own.
  DefaultFontBold = Font->Style() & FontStyleBit(fsBold);
  DefaultFontItalic = Font->Style() & FontStyleBit(fsItalic);
  DefaultFontUnderline = Font->Style() & FontStyleBit(fsUnderline);
  Ini.WriteString("font", "name", DefaultFontName);
  Ini.WriteInteger("font", "size", DefaultFontSize);
  Ini.WriteInteger("font", "color", Longint(DefaultFontColor));
  Ini.WriteBool("font", "bold", DefaultFontBold);
  Ini.WriteBool("font", "italic", DefaultFontItalic);
  Ini.WriteBool("font", "underline", DefaultFontUnderline);
}

// ---------------------------------------------------------------------------
// Windows menu

std::vector<Tfrm_Report*> TFrm_Mdi::ReportWindows() const {
  // Each window returned has a StretchHandle, and callers in this file use it without a test. The
  // result is a copy, so changes among the child windows do not disturb a running loop.
  std::vector<Tfrm_Report*> List;
  for (int I = 0; I < MDIChildCount(); ++I)
    // A window that has closed and waits to be freed has no selection frame left.
    if (auto* Window = dynamic_cast<Tfrm_Report*>(MDIChildren(I)); Window && Window->StretchHandle)
      List.push_back(Window);
  return List;
}

Tfrm_Report* TFrm_Mdi::ActiveReportWindow() const {
  for (Tfrm_Report* Window : ReportWindows())
    if (Window->Active()) return Window;
  // Null when no report window is active, for instance when none is open.
  return nullptr;
}

void TFrm_Mdi::Mnu_WindowsClick(TObject*) {
  // Evaluated when the menu is opened, so the items match the windows present at that moment.
  bool Any = !ReportWindows().empty();
  for (TMenuItem* Item : {Mnu_Cascades1, Mnu_TileHorz, Mnu_TileVert, Mnu_Arrange, Mnu_Reduce,
                          Mnu_Restore, Mnu_CloseAll})
    Item->SetEnabled(Any);
}

void TFrm_Mdi::Mnu_Cascades1Click(TObject*) {
  Cascade();
}

void TFrm_Mdi::Mnu_TileHorzClick(TObject*) {
  // The mode must be set before Tile, which lays the windows out by it.
  SetTileMode(tbHorizontal);
  Tile();
}

void TFrm_Mdi::Mnu_TileVertClick(TObject*) {
  SetTileMode(tbVertical);
  Tile();
}

void TFrm_Mdi::Mnu_ArrangeClick(TObject*) {
  ArrangeIcons();
}

namespace {
// Unlike ReportWindows, this takes every child window, whatever its class. It returns a copy
// because minimising, restoring or closing a child can disturb the frame's own order.
std::vector<TForm*> ChildrenOf(const TForm* Frame) {
  std::vector<TForm*> List;
  for (int I = 0; I < Frame->MDIChildCount(); ++I) List.push_back(Frame->MDIChildren(I));
  return List;
}
}  // namespace

void TFrm_Mdi::Mnu_ReduceClick(TObject*) {
  // Applied twice to all children, with the list taken anew for each pass.
  for (int Pass = 0; Pass < 2; ++Pass)
    for (TForm* Child : ChildrenOf(this)) Child->SetWindowState(wsMinimized);
  Application->ProcessMessages();
}

void TFrm_Mdi::Mnu_RestoreClick(TObject*) {
  for (int Pass = 0; Pass < 2; ++Pass)
    for (TForm* Child : ChildrenOf(this)) Child->SetWindowState(wsNormal);
  Application->ProcessMessages();
}

void TFrm_Mdi::Mnu_CloseAllClick(TObject*) {
  bool AnyModified = false;
  for (Tfrm_Report* Window : ReportWindows())
    if (Window->Modified) {
      ShowWarning(NotSavedText(Window));
      AnyModified = true;
      // One unsaved report is enough to cancel the whole command, so the search ends here and no
      // window is closed.
      break;
    }
  if (!AnyModified) {
    // A snapshot: closing a child may free it at once and reorder the rest.
    for (TForm* Child : ChildrenOf(this)) {
      // A child is closed only while it is still among the frame's windows. The comparison uses
      // pointer values alone, so a child freed meanwhile is never dereferenced.
      std::vector<TForm*> Now = ChildrenOf(this);
      if (std::find(Now.begin(), Now.end(), Child) != Now.end()) Child->Close();
    }
  }
  Application->ProcessMessages();
}

// ---------------------------------------------------------------------------
// Help

void TFrm_Mdi::Mnu_IndexClick(TObject*) {
  // The message is shown when the help call reports failure.
  if (!Application->HelpContext(2))
    Application->MessageBox(
        "Help is not available: no viewer can show the help file " + Application->HelpFile() + ".",
        Application->Title(), MB_OK | MB_ICONINFORMATION);
}

void TFrm_Mdi::Mnu_ABoutClick(TObject*) {
  ShowAboutBox();
}

// ---------------------------------------------------------------------------
// Tools

void TFrm_Mdi::SelectTool(Integer Code, bool Clears) {
  // The tool code is kept for all windows together. With Clears set, the selection in each report
  // window is dropped as well.
  ToolCode = Code;
  if (Clears) ClearSelections();
}

void TFrm_Mdi::ClearSelections() {
  for (Tfrm_Report* Window : ReportWindows()) Window->StretchHandle->DetachNotify();
}

void TFrm_Mdi::btnspd_ArrowClick(TObject*) {
  SelectTool(tcSelect, true);
}
void TFrm_Mdi::btnspd_textClick(TObject*) {
  SelectTool(tcDataField, true);
}
void TFrm_Mdi::btnspd_LabelClick(TObject*) {
  SelectTool(tcLabel, true);
}
void TFrm_Mdi::btnspd_LinesClick(TObject*) {
  // Tools passing false, such as line, rectangle and the data objects, leave the current
  // selections standing.
  SelectTool(tcLine, false);
}
void TFrm_Mdi::btnSpd_CadreClick(TObject*) {
  SelectTool(tcRectangle, false);
}
void TFrm_Mdi::BtnSpd_memoClick(TObject*) {
  SelectTool(tcMemo, true);
}
void TFrm_Mdi::BtnSpd_ImageClick(TObject*) {
  SelectTool(tcImage, true);
}
void TFrm_Mdi::BtnSpd_BandClick(TObject*) {
  SelectTool(tcBand, true);
}
void TFrm_Mdi::BtnSpd_TableClick(TObject*) {
  SelectTool(tcTable, false);
}
void TFrm_Mdi::btnSpd_sourceClick(TObject*) {
  SelectTool(tcDataSource, false);
}
void TFrm_Mdi::BtnSpd_QueryClick(TObject*) {
  SelectTool(tcQuery, false);
}
void TFrm_Mdi::BtnSpd_QRDetailClick(TObject*) {
  SelectTool(tcDetailLink, false);
}
void TFrm_Mdi::BtnSpd_DataBaseClick(TObject*) {
  SelectTool(tcDataBase, false);
}

void TFrm_Mdi::btnspd_LockClick(TObject*) {
  // The button's pressed state is the lock. Each window drops its selection first, then its frame
  // takes the colour for the new state.
  LockEnabled = btnspd_Lock->Down();
  for (Tfrm_Report* Window : ReportWindows()) {
    Window->StretchHandle->DetachNotify();
    Window->StretchHandle->SetColor(LockEnabled ? LockedFrameColor : UnlockedFrameColor);
  }
}

void TFrm_Mdi::SpdBtn_ReportClick(TObject*) {
  // Acts on the active child if it is a report window; with any other active child, or none,
  // nothing happens.
  for (int I = 0; I < MDIChildCount(); ++I)
    if (auto* Window = dynamic_cast<Tfrm_Report*>(MDIChildren(I));
        Window && Window == ActiveMDIChild()) {
      EditReportOptions(Window);
      return;
    }
}

void TFrm_Mdi::pnl_PanelResize(TObject*) {
  // Keeps the quit button 40 units in from the right edge: a width of 600 puts it at 560. At 250
  // or less it stays where it was, so that it does not slide over the other buttons.
  if (pnl_Panel->Width() > 250) btnspd_Quit->SetLeft(pnl_Panel->Width() - 40);
}

// ---------------------------------------------------------------------------
// Frame messages

void TFrm_Mdi::ShowDesignButtons(bool Show) {
  // New, Open and Quit are not in the list, since they are of use without an open report.
  for (TSpeedButton* Button :
       {BitBtn_Print, BitBtn_Preview, btnspd_Save, btnspd_Arrow, BtnSpd_QRDetail, BtnSpd_Band,
        btnspd_text, BtnSpd_memo, btnSpd_source, BtnSpd_Table, SpdBtn_Report, BtnSpd_Query,
        BtnSpd_DataBase, btnspd_Label, btnspd_Lines, btnSpd_Cadre, BtnSpd_Image, btnspd_Lock})
    Button->SetVisible(Show);
}

void TFrm_Mdi::WMReportOpened(TMessage&) {
  ++ReportWindowCount;
  for (TMenuItem* Item : {Mnu_Preview, Mnu_Print, mnu_Save, Mnu_All}) Item->SetEnabled(true);
  // Objects copied in another window may be waiting, so Paste is enabled only if the clipboard
  // holds something.
  if (ObjectClipboard && ObjectClipboard->Count() > 0) Mnu_Paste->SetEnabled(true);
  ShowDesignButtons(true);
}

void TFrm_Mdi::WMReportClosed(TMessage& Message) {
  --ReportWindowCount;
  // The first clipboard entry is the report window the objects came from, and WParam carries the
  // handle of the closing one. If they match, the contents are dropped with their window. That
  // window must still exist when this runs, because its Handle is read here.
  if (ObjectClipboard && ObjectClipboard->Count() > 0 &&
      static_cast<Tfrm_Report*>(ObjectClipboard->First())->Handle() == HWND(Message.WParam)) {
    Mnu_Paste->SetEnabled(false);
    ObjectClipboard->Clear();
  }
  // With the last report gone, everything that needs one is switched off, Cut, Copy and Paste
  // included.
  if (ReportWindowCount == 0) {
    for (TMenuItem* Item :
         {Mnu_Preview, Mnu_Print, mnu_Save, Mnu_All, Mnu_Cut, Mnu_Copy, Mnu_Paste})
      Item->SetEnabled(false);
    ShowDesignButtons(false);
  }
}

void TFrm_Mdi::WMSelectionSet(TMessage&) {
  // Cut and Copy follow the selection; WMSelectionEmpty is the counterpart that disables them.
  Mnu_Cut->SetEnabled(true);
  Mnu_Copy->SetEnabled(true);
}

void TFrm_Mdi::WMSelectionEmpty(TMessage&) {
  Mnu_Cut->SetEnabled(false);
  Mnu_Copy->SetEnabled(false);
}

void TFrm_Mdi::WMBandsReset(TMessage&) {
  for (Tfrm_Report* Window : ReportWindows()) {
    // Just the active window is re-laid, and a window without an object list is passed over.
    if (!Window->Active() || !Window->ObjectList) continue;
    // Non-band objects are skipped. A band keeps its top and width, gets height 15, and its left
    // edge is shifted by the scroll position: scrolled by 120, it goes to -120.
    for (int I = 0; I < Window->ObjectList->Count(); ++I)
      if (auto* Band = ObjectAt<TVartoBand>(Window->ObjectList, I))
        // At the scrolled place, as the window's own re-layout puts them.
        Band->SetBounds(Integer(-Window->HorzScrollBar()->Position()), Band->Top(), Band->Width(),
                        15);
  }
}

void TFrm_Mdi::WMToolDone(TMessage&) {
  // Returns the palette to the arrow after a tool has been used. ToolCode is set directly, not
  // through SelectTool with clearing, so the current selection survives.
  btnspd_Arrow->SetDown(true);
  ToolCode = tcSelect;
}

void TFrm_Mdi::WMCut(TMessage&) {
  // A cut requested by message takes the same path as the menu item.
  Mnu_CutClick(this);
}
