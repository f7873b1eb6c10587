#pragma once
// The design window: an MDI child of the frame holding one report definition.
// It owns the report objects (its child controls, listed in ObjectList), one
// selection frame and one page object; turns left presses on its background
// into new objects by the current tool; keeps the band bars in line with the
// horizontal scroll position; draws the right and bottom edges of the
// printable page; asks before an unsaved report closes; and reports its
// creation, destruction and selection to the frame (Varto_vars.h).
//
// The design-side report objects are in F_report_objects.h.

#include <string>

#include "designer/Varto_ha.h"
#include "designer/Varto_vars.h"
#include "engine/Varto_rp.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

class TVartoQuickReport;

// The design window's selection frame: tells the frame when the selection is
// set or emptied and when a mouse button was released on it, and marks its
// window modified on every press.
class TxStretchHandle : public TStretchHandle {
  VARTO_CLASS(TxStretchHandle)
 public:
  explicit TxStretchHandle(TComponent* AOwner) : TStretchHandle(AOwner) {}
  // Attach, then WM_SELECTIONSET to the frame (also when nothing was attached,
  // not when Attach raised).
  virtual void AttachNotify(TControl* Control);
  // Detach, then WM_SELECTIONEMPTY to the frame.
  virtual void DetachNotify();

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
};

// Its report objects are in TReportHost's ObjectList, in stacking and save
// order; Destroying is set while the window is being destroyed.
class Tfrm_Report : public TForm, public TReportHost {
  VARTO_CLASS(Tfrm_Report)
 public:
  explicit Tfrm_Report(TComponent* AOwner);
  ~Tfrm_Report() override;

  // From the form description: the hidden templates whose glyphs new
  // data-object icons copy, the popup menu of the selection frame, the font
  // dialog of its Font command and the dialog asking for a bitmap file.
  TSpeedButton* VartoSource = nullptr;
  TSpeedButton* VartoTable = nullptr;
  TSpeedButton* VartoQuery = nullptr;
  TSpeedButton* VartoDetail = nullptr;
  TSpeedButton* VartoDataBase = nullptr;
  TPopupMenu* Mnu_local = nullptr;
  // Its items, in menu order.
  TMenuItem* Mnu_Object = nullptr;
  TMenuItem* Mnu_Font = nullptr;
  TMenuItem* Mnu_Dimension = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* Mnu_Left = nullptr;
  TMenuItem* Mnu_Center = nullptr;
  TMenuItem* Mnu_Right = nullptr;
  TMenuItem* N4 = nullptr;
  TMenuItem* Mnu_Align = nullptr;
  TMenuItem* Mnu_Size = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* Mnu_Band = nullptr;
  TMenuItem* Mnu_Detail = nullptr;
  TMenuItem* N5 = nullptr;
  TMenuItem* Mnu_DataBase = nullptr;
  TMenuItem* Mnu_DataSource = nullptr;
  TMenuItem* Mnu_Table = nullptr;
  TMenuItem* Mnu_Query = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* Mnu_Front = nullptr;
  TMenuItem* Mnu_Back = nullptr;
  TFontDialog* FontDialog = nullptr;
  TOpenDialog* opndlg_OuvertureImage = nullptr;
  // The template whose glyph a new data-object icon of type code Code
  // copies; none for the other codes.
  TSpeedButton* IconTemplate(Integer Code) const;

  // Created by FormCreate; FormClose frees it and the page object and clears
  // both, and the object list, so nothing reaches them afterwards.
  TxStretchHandle* StretchHandle = nullptr;
  bool Modified = false;
  std::string MainSourceName;
  TVartoQuickReport* PageObject = nullptr;
  // The scroll positions WatchScroll saw last.
  Integer LastHorzPos = 0;
  Integer LastVertPos = 0;
  std::string DefaultFormat;

  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void FormActivate(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
  void FormPaint(TObject* Sender);
  void FormResize(TObject* Sender);

  // After a scroll: repaints, empties the selection and lays out the band
  // bars at the scrolled position. The application calls it while idle for
  // the active design window.
  void WatchScroll(TObject* Sender, bool& Done);
  // The popup commands (F_report_popup.cpp): on opening, the items that fit
  // the selection; then Font, the text alignments, Align and Size objects,
  // Move to front and Return to back on the selection frame the menu opened on.
  void Mnu_localPopup(TObject* Sender);
  void Mnu_FontClick(TObject* Sender);
  void Mnu_LeftClick(TObject* Sender);
  void Mnu_CenterClick(TObject* Sender);
  void Mnu_RightClick(TObject* Sender);
  void Mnu_AlignClick(TObject* Sender);
  void Mnu_SizeClick(TObject* Sender);
  void Mnu_FrontClick(TObject* Sender);
  void Mnu_BackClick(TObject* Sender);
  // The property dialogs (F_report_dialogs.cpp), on the selection frame the
  // menu opened on; OK marks the window modified.
  void Mnu_ObjectClick(TObject* Sender);
  void Mnu_DimensionClick(TObject* Sender);
  void Mnu_BandClick(TObject* Sender);
  void Mnu_TableClick(TObject* Sender);
  void Mnu_DataSourceClick(TObject* Sender);
  void Mnu_QueryClick(TObject* Sender);
  void Mnu_DetailClick(TObject* Sender);
  void Mnu_DataBaseClick(TObject* Sender);

  // The largest band number among the window's bands; 0 for none.
  Integer LastBandNumber() const;
  // Every band bar at left minus the horizontal scroll position, as wide as
  // the scroll range and 2000 more.
  void LayOutBands();

  // The right and bottom edges of the printable page, in unscrolled client
  // coordinates: the printer's printable area at the screen's resolution,
  // an A4 page without a printer.
  static void PageEdges(Integer& Right, Integer& Bottom);

 protected:
  void ReadFormDescription() override;

 private:
  void PlaceObject(Integer X, Integer Y);
  TControl* PlaceImage(Integer X, Integer Y);
  void DrawTemplateGlyphs();
};

// What every design object does when it is pressed with the left button:
// Keys is the press's key-state word. A plain click selects Control alone, a
// Shift+click or a press handed on by the selection frame (Keys 0) adds it.
void ObjectClicked(Word Keys, Tfrm_Report* Window, TControl* Control);

// Frees the selected objects in the order of selection, for Cut, and empties
// the frame first (a drag ends), so no freed object stays reachable from it.
// The caller calls DetachNotify next, which tells the frame window.
void DeleteSelection(TxStretchHandle* Frame);
// A new report object of the class that type code Code names (1 to 12), owned
// by Window and at the end of its object list, hidden and without a parent.
TControl* CreateReportObject(Integer Code, Tfrm_Report* Window);
// Frees Obj, made by CreateReportObject, and takes it out of Window's object
// list, whether or not it has a parent yet.
void DiscardReportObject(TControl* Obj, Tfrm_Report* Window);
