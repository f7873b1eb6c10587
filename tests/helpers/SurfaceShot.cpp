// Lays out a report in two design windows as a user would (bands, labels,
// data fields with borders, a memo, lines, rectangles, an ellipse, a bitmap
// and the five data-object icons), selects one object in the first window
// and three in the second, and saves a picture of the screen.
// Usage: surface_shot OUTPUT.png BITMAP.bmp   (run under Xvfb: scripts/surface-shot)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>

#include "designer/F_about.h"
#include "designer/F_mdi.h"
#include "designer/F_report.h"
#include "engine/Varto_rf.h"
#include "platform/forms/Dialogs.h"
#include "platform/system/System.h"
#include "tests/helpers/StartDesigner.h"

namespace {

// Places an object with its tool at a point, as a click on the surface does.
template <class T>
T* Place(Tfrm_Report* W, void (TFrm_Mdi::*Tool)(TObject*), Integer X, Integer Y) {
  (Frm_Mdi->*Tool)(Frm_Mdi);
  // The tool's handler above must run first, since it selects what this press creates. The form's
  // handler is called directly, without a mouse message and without a matching release.
  W->FormMouseDown(W, mbLeft, TShiftState(), X, Y);
  // Relies on the new object being appended to the list; the result is null if the last object is
  // not a T.
  return dynamic_cast<T*>(static_cast<TObject*>(W->ObjectList->Last()));
}

// Places a band and then changes its type. The caption is built again from the new type and the
// band's order number, so for number 2 it ends in " (2) ".
TVartoBand* Band(Tfrm_Report* W, Integer Y, Integer Type) {
  auto* B = Place<TVartoBand>(W, &TFrm_Mdi::BtnSpd_BandClick, 0, Y);
  B->VartoNumBand = Type;
  B->SetCaption(BandTypeName(Type) + " (" + std::to_string(B->VartoOrdBand) + ") ");
  return B;
}

// Fills one window with the whole sample report. The order of creation is part of the contract
// with main, which selects objects by their index: the title band is 0, the image 5, the detail
// band 6, the company field 8, the memo 10 and the first rectangle 13. An object added in between
// shifts the later indices, and main must then be changed too.
void LayOut(Tfrm_Report* W, const std::string& Bitmap) {
  using M = TFrm_Mdi;
  Band(W, 0, btTitle);
  auto* Title = Place<TVartoLabel>(W, &M::btnspd_LabelClick, 200, 24);
  Title->SetCaption("Customer orders");
  Title->Font()->SetSize(16);
  Title->Font()->SetStyle(FontStyleBit(fsBold));
  auto* Boxed = Place<TVartoLabel>(W, &M::btnspd_LabelClick, 16, 64);
  Boxed->SetCaption("Printed on");
  Boxed->VartoBorder = true;
  Boxed->VartoColBorder = 0x800000;
  Boxed->Vartothick = 2;
  auto* Date = Place<TVartoEdit>(W, &M::btnspd_textClick, 120, 64);
  Date->SetCaption("#DATE");
  Date->VartoBorder = true;
  Date->VartoColBorder = 0x0000C0;
  auto* Tinted = Place<TVartoLabel>(W, &M::btnspd_LabelClick, 250, 64);
  Tinted->SetCaption("Tinted label");
  // A TColor keeps blue in its high byte and red in its low one, so 0x80FFFF is a light yellow.
  Tinted->SetColor(TColor(0x80FFFF));
  Tinted->SetVartoTransparent(true);
  // The image is created directly and not with a tool, so its parent, bounds and visibility are
  // set here by hand.
  auto* Logo = static_cast<TVartoImage*>(CreateReportObject(otImage, W));
  Logo->SetParent(W);
  Logo->Picture()->LoadFromFile(Bitmap);
  // Takes the size from the picture, which therefore has to be loaded first.
  Logo->SetBounds(470, 20, Integer(Logo->Picture()->Width()), Integer(Logo->Picture()->Height()));
  Logo->SetVisible(true);

  Band(W, 104, btDetail);
  Place<TVartoEdit>(W, &M::btnspd_textClick, 16, 128)->SetCaption("CUSTNO");
  auto* Name = Place<TVartoEdit>(W, &M::btnspd_textClick, 100, 128);
  Name->SetCaption("COMPANY");
  Name->VartoBorder = true;
  Name->VartoColBorder = 0x008000;
  auto* Amount = Place<TVartoEdit>(W, &M::btnspd_textClick, 300, 128);
  Amount->SetCaption("#SUM(AMOUNT)");
  auto* Memo = Place<TxVartoMemo>(W, &M::BtnSpd_memoClick, 16, 160);
  Memo->Lines()->SetText("Dear [CONTACT;//],\r\nyour order [ORDERNO;//] is on its way.\r\n");
  // Keeps the point where the memo was placed and only gives it a new size.
  Memo->SetBounds(16, 160, 280, 50);
  Memo->VartoBorder = true;
  Memo->VartoColBorder = 0x808000;
  auto* Thin = Place<TVartoLine>(W, &M::btnspd_LinesClick, 16, 224);
  Thin->SetWidth(400);
  auto* Thick = Place<TVartoLine>(W, &M::btnspd_LinesClick, 16, 232);
  Thick->SetWidth(400);
  Thick->Pen()->SetWidth(3);
  Thick->Pen()->SetColor(TColor(0x000080));
  auto* Box = Place<TVartoRectangle>(W, &M::btnSpd_CadreClick, 320, 160);
  Box->SetBounds(320, 160, 90, 50);
  Box->Brush()->SetColor(TColor(0xF0E0D0));
  auto* Ellipse = Place<TVartoRectangle>(W, &M::btnSpd_CadreClick, 420, 160);
  Ellipse->SetBounds(420, 160, 90, 50);
  // The rectangle tool serves for the ellipse too; only the shape is changed afterwards.
  Ellipse->SetShape(stEllipse);
  Ellipse->Brush()->SetColor(TColor(0xD0F0D0));

  Band(W, 250, btSummary);
  Place<TVartoEdit>(W, &M::btnspd_textClick, 300, 274)->SetCaption("#COUNT(ORDERNO)");

  Integer X = 16;
  // The handlers share one member function type, so a plain list of pointers can drive the loop. X
  // runs through 16, 60, 104, 148 and 192, which puts the icons in a row below the summary band.
  for (auto Tool : {&M::BtnSpd_DataBaseClick, &M::BtnSpd_TableClick, &M::BtnSpd_QueryClick,
                    &M::btnSpd_sourceClick, &M::BtnSpd_QRDetailClick}) {
    Place<TControl>(W, Tool, X, 320);
    X = Integer(X + 44);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: surface_shot OUTPUT.png BITMAP.bmp\n");
    return 2;
  }
  const std::string Out = argv[1], Bitmap = argv[2];
  StartDesigner();
  // The menu command switches the grid over, so it is called only when the grid is on.
  if (GridEnabled) Frm_Mdi->Mnu_GridClick(Frm_Mdi->Mnu_Grid);
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  // Saved before the second New command, which makes LastReportWindow refer to the next window.
  Tfrm_Report* One = LastReportWindow;
  Frm_Mdi->mnu_NewClick(Frm_Mdi->mnu_New);
  Tfrm_Report* Three = LastReportWindow;
  // The windows are tiled and their messages handled before anything is placed, so the layout
  // happens in windows of their final size.
  Frm_Mdi->Mnu_TileHorzClick(Frm_Mdi->Mnu_TileHorz);
  Application->ProcessMessages();
  LayOut(One, Bitmap);
  LayOut(Three, Bitmap);
  // One object selected in the first window, three in the second.
  auto Obj = [](Tfrm_Report* W, int I) { return static_cast<TControl*>(W->ObjectList->Items(I)); };
  // A click without shift starts a selection; the later ones with MK_SHIFT add to it. In the
  // second window the unshifted click must therefore come first.
  ObjectClicked(MK_LBUTTON, One, Obj(One, 10));     // the memo
  ObjectClicked(MK_LBUTTON, Three, Obj(Three, 8));  // the company, the sum and the box
  ObjectClicked(MK_LBUTTON | MK_SHIFT, Three, Obj(Three, 9));
  ObjectClicked(MK_LBUTTON | MK_SHIFT, Three, Obj(Three, 13));
  ReleaseCapture();
  Application->ProcessMessages();
  // Stays 1 unless the picture is saved, so a loop that ends before the timer fires also counts as
  // a failure.
  int Code = 1;
  QTimer::singleShot(800, [&] {
    QPixmap Shot = QGuiApplication::primaryScreen()->grabWindow(0);
    bool Ok = Shot.save(QString::fromStdString(Out));
    std::printf("%s %s\n", Ok ? "saved" : "could not save", Out.c_str());
    Code = Ok ? 0 : 1;
    Application->Terminate();
  });
  // Blocks until the timer's callback calls Terminate, so Out and Code are still alive when it
  // uses them.
  Application->Run();
  AppClosing = true;
  Halt(Code);
}
