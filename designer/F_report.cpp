/*
 * Runs the surface on which a report is designed. FormCreate builds the selection frame and the
 * page object; a left press then goes through FormMouseDown to PlaceObject, which creates the
 * object that ToolCode stands for. The window reports to the main frame by messages sent to
 * FrameHandle. Application->OnIdle is one slot shared by the design windows: a window takes it
 * when created or activated and clears it only while still holding it. FormClose frees and nulls
 * the helpers before the window itself goes, so code that may run later tests them for null.
 */
#include "designer/F_report.h"

#include <cmath>

#include "designer/F_report_objects.h"
#include "engine/Varto_qr.h"
#include "engine/Varto_rf.h"
#include "platform/printers/Printers.h"
#include "platform/rtl/Finally.h"

const TClassInfo& Tfrm_Report::StaticClass() {
  using C = Tfrm_Report;
  static const TClassInfo info{
      "Tfrm_Report",
      &TForm::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new Tfrm_Report(owner); },
      {},
      {
          PublishedMethod<&C::FormCreate>("FormCreate"),
          PublishedMethod<&C::FormClose>("FormClose"),
          PublishedMethod<&C::FormDestroy>("FormDestroy"),
          PublishedMethod<&C::FormActivate>("FormActivate"),
          PublishedMethod<&C::FormKeyDown>("FormKeyDown"),
          PublishedMethod<&C::FormMouseDown>("FormMouseDown"),
          PublishedMethod<&C::FormPaint>("FormPaint"),
          PublishedMethod<&C::FormResize>("FormResize"),
          PublishedMethod<&C::Mnu_localPopup>("Mnu_localPopup"),
          PublishedMethod<&C::Mnu_FontClick>("Mnu_FontClick"),
          PublishedMethod<&C::Mnu_LeftClick>("Mnu_LeftClick"),
          PublishedMethod<&C::Mnu_CenterClick>("Mnu_CenterClick"),
          PublishedMethod<&C::Mnu_RightClick>("Mnu_RightClick"),
          PublishedMethod<&C::Mnu_AlignClick>("Mnu_AlignClick"),
          PublishedMethod<&C::Mnu_SizeClick>("Mnu_SizeClick"),
          PublishedMethod<&C::Mnu_FrontClick>("Mnu_FrontClick"),
          PublishedMethod<&C::Mnu_BackClick>("Mnu_BackClick"),
          PublishedMethod<&C::Mnu_ObjectClick>("Mnu_ObjectClick"),
          PublishedMethod<&C::Mnu_DimensionClick>("Mnu_DimensionClick"),
          PublishedMethod<&C::Mnu_BandClick>("Mnu_BandClick"),
          PublishedMethod<&C::Mnu_TableClick>("Mnu_TableClick"),
          PublishedMethod<&C::Mnu_DataSourceClick>("Mnu_DataSourceClick"),
          PublishedMethod<&C::Mnu_QueryClick>("Mnu_QueryClick"),
          PublishedMethod<&C::Mnu_DetailClick>("Mnu_DetailClick"),
          PublishedMethod<&C::Mnu_DataBaseClick>("Mnu_DataBaseClick"),
      },
      {},
#include "designer/F_report.dfm.inc"
  };
  return info;
}

namespace {
// Looks a component up by name and checks its type. A component of another type is reported as
// missing too, so a mismatch with the form description stops creation here instead of leaving a
// null pointer for later.
template <class T>
void Bind(TComponent* Root, T*& Field, const char* Name) {
  Field = dynamic_cast<T*>(Root->FindComponent(Name));
  if (!Field) throw EComponentError(std::string("Component ") + Name + " is missing");
}
}  // namespace

// A virtual call made from the base constructor would not reach this class's ReadFormDescription,
// so creation is deferred and finished here, once the base part is built.
Tfrm_Report::Tfrm_Report(TComponent* AOwner) : TForm(AOwner, TFormCreation::Deferred) {
  CompleteCreation();
}

Tfrm_Report::~Tfrm_Report() {
  // A window freed without closing still gives back what it made; its
  // objects have gone with its components by now.
  if (Application->OnIdle.Method().Data == this) Application->OnIdle.Clear();
  // After a normal close FormClose has already nulled the list, and this does nothing.
  FreeAndNil(ObjectList);
}

void Tfrm_Report::ReadFormDescription() {
  // The base reads the description first, because the lookups below need the components to exist.
  TForm::ReadFormDescription();
  Bind(this, VartoSource, "VartoSource");
  Bind(this, VartoTable, "VartoTable");
  Bind(this, VartoQuery, "VartoQuery");
  Bind(this, VartoDetail, "VartoDetail");
  Bind(this, VartoDataBase, "VartoDataBase");
  Bind(this, Mnu_local, "Mnu_local");
  Bind(this, Mnu_Object, "Mnu_Object");
  Bind(this, Mnu_Font, "Mnu_Font");
  Bind(this, Mnu_Dimension, "Mnu_Dimension");
  Bind(this, N1, "N1");
  Bind(this, Mnu_Left, "Mnu_Left");
  Bind(this, Mnu_Center, "Mnu_Center");
  Bind(this, Mnu_Right, "Mnu_Right");
  Bind(this, N4, "N4");
  Bind(this, Mnu_Align, "Mnu_Align");
  Bind(this, Mnu_Size, "Mnu_Size");
  Bind(this, N3, "N3");
  Bind(this, Mnu_Band, "Mnu_Band");
  Bind(this, Mnu_Detail, "Mnu_Detail");
  Bind(this, N5, "N5");
  Bind(this, Mnu_DataBase, "Mnu_DataBase");
  Bind(this, Mnu_DataSource, "Mnu_DataSource");
  Bind(this, Mnu_Table, "Mnu_Table");
  Bind(this, Mnu_Query, "Mnu_Query");
  Bind(this, N2, "N2");
  Bind(this, Mnu_Front, "Mnu_Front");
  Bind(this, Mnu_Back, "Mnu_Back");
  Bind(this, FontDialog, "FontDialog");
  Bind(this, opndlg_OuvertureImage, "opndlg_OuvertureImage");
  // Comes after the lookups, as it draws on the five template buttons found above.
  DrawTemplateGlyphs();
}

// ---------------------------------------------------------------------------
// Creation, activation, closing

void Tfrm_Report::FormCreate(TObject*) {
  HorzScrollBar()->SetIncrement(5);
  HorzScrollBar()->SetRange(2000);
  VertScrollBar()->SetIncrement(5);
  VertScrollBar()->SetRange(2000);
  Modified = false;
  Destroying = false;
  // Empty, the frame has no parent; attaching a control gives it one.
  StretchHandle = new TxStretchHandle(this);
  // TColor keeps red in the low byte, so 0x0000FF is red and 0x808080 grey.
  StretchHandle->SetColor(TColor(0x0000FF));
  StretchHandle->SetSecondaryColor(TColor(0x808080));
  Application->OnIdle = TIdleEvent::Bind<&Tfrm_Report::WatchScroll>(this);
  StretchHandle->SetPopupMenu(Mnu_local);
  PageObject = new TVartoQuickReport(this);
  // SendMessage returns after the frame has handled the message, so the selection frame and the
  // page object are created first and are there for its handler.
  SendMessage(FrameHandle, WM_REPORTOPENED, 0, 0);
  StretchHandle->SetColor(LockEnabled ? TColor(0x808080) : TColor(0x0000FF));
}

void Tfrm_Report::FormActivate(TObject*) {
  if (!StretchHandle) return;  // closed already
  // Scroll watching follows the active window.
  Application->OnIdle = TIdleEvent::Bind<&Tfrm_Report::WatchScroll>(this);
  // Tells the main frame this window's selection state again, since another design window may have
  // been the last to report.
  SendMessage(FrameHandle, StretchHandle->Attached() ? WM_SELECTIONSET : WM_SELECTIONEMPTY, 0, 0);
}

void Tfrm_Report::FormClose(TObject*, TCloseAction& Action) {
  if (Modified && !AskYesNo("Do you want to close report " + Caption() + " without saving it")) {
    // caNone cancels the close, and returning here leaves the helpers intact for further work.
    Action = caNone;
    return;
  }
  // Nulling matters as much as freeing: WatchScroll, FormActivate, LayOutBands and LastBandNumber
  // can still be called before the window is destroyed, and they return early on a null pointer.
  FreeAndNil(StretchHandle);
  FreeAndNil(ObjectList);
  FreeAndNil(PageObject);
  // Only this window's own watching stops; the next active window takes over.
  if (Application->OnIdle.Method().Data == this) Application->OnIdle.Clear();
  Action = caFree;
}

void Tfrm_Report::FormDestroy(TObject*) {
  Destroying = true;
  // The window is identified by the low 16 bits of its handle. Nothing is sent while the whole
  // application is closing.
  if (!AppClosing) SendMessage(FrameHandle, WM_REPORTCLOSED, Word(Handle()), 0);
}

// ---------------------------------------------------------------------------
// Keys and placement

void Tfrm_Report::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  // Any key marks the report modified, whether or not it does something.
  Modified = true;
  // The shift state must be exactly Ctrl, so Ctrl+Shift+Delete is not a cut. Setting Key to 0
  // marks the key as handled.
  if (Key == VK_DELETE && Shift == TShiftState().Include(ssCtrl)) {
    SendMessage(FrameHandle, WM_CUT, 0, 0);
    Key = 0;
  }
}

void Tfrm_Report::FormMouseDown(TObject*, TMouseButton Button, TShiftState, Integer X, Integer Y) {
  // Presses of the other buttons also mark the report modified, although they go no further.
  Modified = true;
  if (Button != mbLeft) return;
  // The old selection is emptied before the new object is placed.
  if (StretchHandle) StretchHandle->DetachNotify();
  // The tool returns to Select whether or not the object is placed; a
  // failure is then shown.
  Finally ToolDone([&] { SendMessage(FrameHandle, WM_TOOLDONE, 0, 0); });
  PlaceObject(X, Y);
}

namespace {

// Makes the window both owner and parent: as owner it frees the object, as parent it displays it.
template <class T>
T* NewObject(Tfrm_Report* Window) {
  auto* Obj = new T(Window);
  Obj->SetParent(Window);
  return Obj;
}

// Puts the top left corner on the point SnapPoint returns for the given position.
void PutAt(TControl* Obj, Integer X, Integer Y) {
  Integer SX, SY;
  SnapPoint(X, Y, SX, SY);
  Obj->SetLeft(SX);
  Obj->SetTop(SY);
}

}  // namespace

// Most cases just create the object and leave positioning and showing to the common end. The band
// case returns early, because a band ignores X and must not be moved there.
void Tfrm_Report::PlaceObject(Integer X, Integer Y) {
  TControl* Obj = nullptr;
  switch (ToolCode) {
    case tcDetailLink:
      Obj = NewObject<design::TxVartoDetail>(this);
      break;
    case tcDataBase:
      Obj = NewObject<design::TxVartoDataBase>(this);
      break;
    case tcDataSource:
      Obj = NewObject<design::TxVartoSource>(this);
      break;
    case tcQuery:
      Obj = NewObject<design::TxVartoQuery>(this);
      break;
    case tcTable:
      Obj = NewObject<design::TxVartoTable>(this);
      break;
    case tcBand: {
      auto* Band = NewObject<design::TVartoBand>(this);
      Integer SX, SY;
      SnapPoint(X, Y, SX, SY);
      // Child positions count from the visible corner, so at scroll position 150 the bar starts at
      // -150, level with the page's left edge.
      Band->SetLeft(Integer(-HorzScrollBar()->Position()));
      Band->SetTop(SY);
      // Numbers continue from the highest in use and gaps are not refilled: bands 1, 2 and 5 are
      // followed by 6. The number is set before the caption, which shows it.
      Band->VartoOrdBand = Integer(LastBandNumber() + 1);
      Band->SetCaption(BandTypeName(Band->VartoNumBand) + " (" +
                       std::to_string(Band->VartoOrdBand) + ") " + Band->VartoDataField);
      Band->SetVisible(true);
      Band->VartoThick = 1;
      return;
    }
    case tcImage:
      Obj = PlaceImage(X, Y);
      break;
    case tcLine:
      Obj = NewObject<design::TVartoLine>(this);
      break;
    case tcRectangle:
      Obj = NewObject<design::TVartoRectangle>(this);
      break;
    case tcMemo: {
      auto* Memo = NewObject<design::TxVartoMemo>(this);
      Memo->SetCtl3D(false);
      Memo->SetBorderStyle(bsNone);
      ApplyDefaultFont(Memo->Font());
      PutAt(Memo, X, Y);
      Memo->Lines()->SetText("Memo");
      Obj = Memo;
      break;
    }
    case tcDataField:
    case tcLabel: {
      // The two classes differ, so one branch is cast to their common base to give the conditional
      // a single type.
      TVartoLabel* Label = ToolCode == tcLabel
                               ? static_cast<TVartoLabel*>(NewObject<design::TxVartoLabel>(this))
                               : NewObject<design::TVartoEdit>(this);
      ApplyDefaultFont(Label->Font());
      PutAt(Label, X, Y);
      Label->SetCaption(ToolCode == tcLabel ? "Label" : "Text");
      Obj = Label;
      break;
    }
    default:
      return;  // Select, no tool, or a code no button sets
  }
  // Null when the user cancelled the choice of an image file.
  if (!Obj) return;
  PutAt(Obj, X, Y);
  Obj->SetVisible(true);
}

// A bitmap that cannot be loaded leaves no half-made image behind.
TControl* Tfrm_Report::PlaceImage(Integer X, Integer Y) {
  // Asked before anything is created, so cancelling leaves nothing to undo.
  if (!opndlg_OuvertureImage->Execute() || opndlg_OuvertureImage->FileName().empty())
    return nullptr;
  auto* Image = NewObject<design::TVartoImage>(this);
  try {
    Image->Picture()->LoadFromFile(opndlg_OuvertureImage->FileName());
    const int W = Image->Picture()->Width(), H = Image->Picture()->Height();
    if (W <= 0 || H <= 0) throw EInvalidGraphic(consts::SInvalidBitmap);
    // Sizes on the design surface are 16-bit.
    if (W > 32767 || H > 32767) throw EInvalidGraphic(consts::SInvalidBitmap);
  } catch (...) {
    // The object is already a child of the window at this point, so it is freed before the
    // exception goes on to the caller. A bitmap 40000 pixels wide, for example, ends here.
    Image->Free();
    throw;
  }
  PutAt(Image, X, Y);
  // The object takes the bitmap's own size, one to one in pixels.
  Image->SetHeight(Integer(Image->Picture()->Height()));
  Image->SetWidth(Integer(Image->Picture()->Width()));
  return Image;
}

TSpeedButton* Tfrm_Report::IconTemplate(Integer Code) const {
  switch (Code) {
    case otDataSource:
      return VartoSource;
    case otTable:
      return VartoTable;
    case otQuery:
      return VartoQuery;
    case otDetailLink:
      return VartoDetail;
    case otDataBase:
      return VartoDataBase;
    default:
      return nullptr;
  }
}

Integer Tfrm_Report::LastBandNumber() const {
  // Starting from 0 gives the first band number 1 in PlaceObject; a closed window without a list
  // also yields 0.
  Integer Last = 0;
  if (!ObjectList) return Last;
  for (int I = 0; I < ObjectList->Count(); ++I)
    if (auto* Band = ObjectAt<TVartoBand>(ObjectList, I)) Last = std::max(Last, Band->VartoOrdBand);
  return Last;
}

// ---------------------------------------------------------------------------
// Scrolling, resizing, page edges

void Tfrm_Report::LayOutBands() {
  if (!ObjectList) return;
  // With position 300 and range 2000, bars run from -300 with a width of 4000, so they still reach
  // well past the visible area. Top and height are kept.
  const Integer Left = Integer(-HorzScrollBar()->Position());
  const Integer Width = Integer(HorzScrollBar()->Range() + 2000);
  for (int I = 0; I < ObjectList->Count(); ++I)
    if (auto* Band = ObjectAt<TVartoBand>(ObjectList, I))
      Band->SetBounds(Left, Band->Top(), Width, Band->Height());
}

void Tfrm_Report::WatchScroll(TObject*, bool& Done) {
  // Tells the application that no further idle work is wanted, so it can wait for the next message
  // instead of calling again at once.
  Done = true;
  if (!StretchHandle) return;
  const Integer H = HorzScrollBar()->Position(), V = VertScrollBar()->Position();
  if (H == LastHorzPos && V == LastVertPos) return;
  // FormPaint draws the page edges relative to the scroll position, so they have to be redrawn
  // after a scroll.
  Repaint();
  StretchHandle->DetachNotify();
  // Without storing the new position, each later idle call would repaint and empty the selection
  // again.
  LastHorzPos = H;
  LastVertPos = V;
  LayOutBands();
}

void Tfrm_Report::FormResize(TObject*) {
  LayOutBands();
}

void Tfrm_Report::PageEdges(Integer& Right, Integer& Bottom) {
  // At 96 pixels per inch these defaults give 793.7 and 1122.5, rounded to 794 and 1123.
  double W = 210.0 / 25.4, H = 297.0 / 25.4;  // an A4 page without a printer, in inches
  try {
    TPrinter* P = Printer();
    const int LogX = P->DeviceCaps(LOGPIXELSX), LogY = P->DeviceCaps(LOGPIXELSY);
    if (LogX > 0 && LogY > 0) {
      // Device pixels divided by pixels per inch give inches: 4800 at 600 is 8 inches, or 768
      // screen pixels at 96 per inch. The test above keeps a zero resolution from being a divisor.
      W = double(P->DeviceCaps(HORZRES)) / LogX;
      H = double(P->DeviceCaps(VERTRES)) / LogY;
    }
  } catch (const Exception&) {
  }
  // Halves go to the even neighbour.
  Right = Integer(std::nearbyint(W * Screen->PixelsPerInch()));
  Bottom = Integer(std::nearbyint(H * Screen->PixelsPerInch()));
}

void Tfrm_Report::FormPaint(TObject*) {
  Integer W, H;
  PageEdges(W, H);
  const int HP = HorzScrollBar()->Position(), VP = VertScrollBar()->Position();
  TCanvas* C = Canvas();
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(TColor(0x808080));
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  // The edges are in page coordinates, so the scroll position is subtracted: an edge at 794
  // scrolled by 300 is drawn at 494. One stroke goes down the right edge and back along the
  // bottom.
  C->MoveTo(W - HP, 0);
  C->LineTo(W - HP, H - VP);
  C->LineTo(0, H - VP);
}

// ---------------------------------------------------------------------------
// The templates' pictures: small drawings of what each data object stands for.

namespace {

// Gives Draw a 24 by 24 silver canvas with a thin black pen. Pen and brush changes made by one
// drawing do not carry over, as each call has its own bitmap.
void Picture(TSpeedButton* Button, const std::function<void(TCanvas*)>& Draw) {
  auto* Bmp = new TBitmap;
  Bmp->SetSize(24, 24);
  TCanvas* C = Bmp->Canvas();
  C->Brush()->SetColor(clSilver);
  C->FillRect(Rect(0, 0, 24, 24));
  C->Pen()->SetColor(clBlack);
  C->Pen()->SetWidth(1);
  Draw(C);
  Button->SetGlyph(Bmp);
  // The bitmap still belongs to this function after SetGlyph, so the button has to work from a
  // copy.
  delete Bmp;
}

}  // namespace

void Tfrm_Report::DrawTemplateGlyphs() {
  Picture(VartoDataBase, [](TCanvas* C) {  // a drum
    C->Brush()->SetColor(TColor(0x00C0FF));
    C->Rectangle(5, 6, 19, 19);
    // Drawn after the body, so the filled ellipses cover its straight top and bottom edges.
    C->Ellipse(5, 2, 19, 10);
    C->Ellipse(5, 15, 19, 22);
  });
  Picture(VartoTable, [](TCanvas* C) {  // a grid
    C->Brush()->SetColor(clWhite);
    C->Rectangle(3, 4, 21, 20);
    C->Brush()->SetColor(TColor(0x800000));
    // FillRect leaves out its right and bottom limits, so the header fills columns 4 to 19 and
    // rows 5 to 7, inside the grid's border.
    C->FillRect(Rect(4, 5, 20, 8));
    // Gives row lines at 12 and 16; the next loop gives column lines at 9 and 15, starting below
    // the header.
    for (int Y = 12; Y < 20; Y += 4) C->MoveTo(3, Y), C->LineTo(21, Y);
    for (int X = 9; X < 21; X += 6) C->MoveTo(X, 8), C->LineTo(X, 20);
  });
  Picture(VartoQuery, [](TCanvas* C) {  // a grid with a question
    C->Brush()->SetColor(clWhite);
    C->Rectangle(3, 4, 21, 20);
    C->Font()->SetName("Arial");
    C->Font()->SetSize(10);
    C->Font()->SetStyle(FontStyleBit(fsBold));
    C->Font()->SetColor(TColor(0x0000C0));
    C->TextOut(8, 4, "?");
  });
  Picture(VartoSource, [](TCanvas* C) {  // a plug: records flow out
    C->Brush()->SetColor(TColor(0x008000));
    C->Ellipse(3, 6, 15, 18);
    C->Pen()->SetWidth(2);
    C->MoveTo(15, 12);
    C->LineTo(21, 12);
    C->MoveTo(18, 9);
    C->LineTo(21, 12);
    C->LineTo(18, 15);
  });
  Picture(VartoDetail, [](TCanvas* C) {  // a master and its details
    C->Brush()->SetColor(TColor(0x808000));
    C->Rectangle(2, 3, 12, 9);
    C->Brush()->SetColor(clWhite);
    C->Rectangle(10, 12, 22, 16);
    C->Rectangle(10, 17, 22, 21);
    // A trunk runs down from the master box, with branches at 19 and 14 that meet the two detail
    // boxes at mid-height.
    C->MoveTo(6, 9);
    C->LineTo(6, 19);
    C->LineTo(10, 19);
    C->MoveTo(6, 14);
    C->LineTo(10, 14);
  });
}
