// Builds a small MDI application with the window layer (a frame with a menu
// and a tool panel of speed buttons, two children with labels, a memo, a
// panel and shapes), shows it, and saves a picture of the screen.
// Usage: form_shot OUTPUT.png   (run under Xvfb: scripts/form-shot)

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

namespace {

// Builds a frame window with menu, tool panel and status panel, adds two MDI children, and lets a
// timer photograph the screen before it ends the application. The helpers each make one kind of
// part: a menu entry, a button glyph or a filled child window. Parts are created with their form
// as owner, and SetParent separately decides the window they appear in. The timer is queued before
// the message loop starts, since the loop holds main until the callback terminates it.
TMenuItem* item(TComponent* owner, TMenuItem* parent, const char* caption, TShortCut key = 0) {
  auto* m = new TMenuItem(owner);
  m->SetCaption(caption);
  // A key of 0 means that the entry has no shortcut.
  if (key) m->SetShortCut(key);
  parent->Add(m);
  return m;
}

// A 16x16 glyph drawn on a bitmap: a shape in one colour on a teal background,
// the teal being the glyph's transparent colour.
void drawGlyph(TBitmap* b, int kind) {
  b->SetSize(16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clTeal);
  // The rectangle's right and bottom edges are exclusive, so this covers pixels 0 to 15 both ways,
  // the whole glyph.
  c->FillRect(Rect(0, 0, 16, 16));
  c->Pen()->SetColor(clBlack);
  switch (kind) {
    case 0:  // arrow
      // The brush is still teal from the background, so each filled shape sets its own colour
      // first; otherwise its inside would merge with the transparent part.
      c->Brush()->SetColor(clBlack);
      c->Polygon(
          std::vector<TPoint>{{5, 2}, {5, 13}, {8, 10}, {11, 14}, {12, 13}, {9, 9}, {12, 9}});
      break;
    case 1:  // label
      c->Brush()->SetColor(clWhite);
      c->Rectangle(2, 4, 14, 12);
      c->MoveTo(4, 8);
      c->LineTo(12, 8);
      break;
    case 2:  // rectangle
      c->Brush()->SetColor(clYellow);
      c->Rectangle(2, 3, 14, 13);
      break;
    case 3:  // ellipse
      c->Brush()->SetColor(clLime);
      c->Ellipse(2, 3, 14, 13);
      break;
    // Takes kind 4, the last of the five buttons made in main.
    default:  // line
      c->Pen()->SetWidth(2);
      c->MoveTo(2, 13);
      c->LineTo(14, 3);
  }
}

// The seed both shifts the window and varies its content: 0 puts it at (20, 20) with a yellow
// rectangle, 1 at (60, 50) with an aqua one. A seed other than 0 also changes the title.
TForm* child(TForm* frame, const char* caption, int seed) {
  auto* f = new TForm(frame);
  f->SetFormStyle(fsMDIChild);
  f->SetCaption(caption);
  f->SetColor(clWhite);
  f->SetBounds(Integer(20 + seed * 40), Integer(20 + seed * 30), 460, 330);
  auto* title = new TLabel(f);
  title->SetParent(f);
  title->SetCaption(seed ? "Orders by customer" : "Customer list");
  title->Font()->SetName("Arial");
  title->Font()->SetSize(14);
  title->Font()->SetStyle(FontStyleBit(fsBold));
  title->SetLeft(16);
  title->SetTop(12);
  auto* band = new TPanel(f);
  band->SetParent(f);
  // Much wider than the 460 of the form, so the band reaches the right edge however far the window
  // is widened within that.
  band->SetBounds(0, 48, 4000, 15);
  band->SetAlignment(taLeftJustify);
  band->SetBevelInner(bvRaised);
  band->SetBevelOuter(bvNone);
  band->SetCaption("Detail 1");
  band->Font()->SetColor(clBlue);
  band->Font()->SetName("Arial");
  band->Font()->SetSize(8);
  auto* field = new TLabel(f);
  field->SetParent(f);
  field->SetCaption("CUSTNO");
  field->Font()->SetName("Arial");
  field->Font()->SetSize(10);
  field->SetLeft(16);
  field->SetTop(74);
  auto* memo = new TMemo(f);
  memo->SetParent(f);
  memo->SetBounds(16, 104, 200, 90);
  memo->Lines()->Add("Total:");
  memo->Lines()->Add("[AMOUNT;N//0.00]");
  auto* rect = new TShape(f);
  rect->SetParent(f);
  rect->SetBounds(240, 104, 120, 60);
  rect->Brush()->SetColor(seed ? clAqua : clYellow);
  auto* ellipse = new TShape(f);
  ellipse->SetParent(f);
  ellipse->SetShape(stEllipse);
  ellipse->SetBounds(240, 176, 120, 60);
  ellipse->Pen()->SetWidth(2);
  auto* line = new TShape(f);
  line->SetParent(f);
  // A shape only 2 high and filled with black shows as a horizontal line.
  line->SetBounds(16, 210, 344, 2);
  line->Brush()->SetColor(clBlack);
  f->Show();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: form_shot OUTPUT.png\n");
    return 2;
  }
  std::string out = argv[1];
  // CreateForm fills this pointer, so the frame can be used only after that call.
  TForm* frame = nullptr;
  Application->CreateForm(frame);
  frame->SetFormStyle(fsMDIForm);
  frame->SetCaption("Varto");
  frame->SetColor(clSilver);
  frame->SetBounds(0, 0, 1024, 720);

  auto* menu = new TMainMenu(frame);
  TMenuItem* file = item(frame, menu->Items(), "&File");
  // A caption of "-" makes a separator, and "&" marks the letter that serves as access key.
  for (const char* c :
       {"&New", "&Open...", "&Save", "Save &as...", "-", "&Preview", "P&rint", "-", "E&xit"})
    item(frame, file, c);
  TMenuItem* edit = item(frame, menu->Items(), "&Edit");
  item(frame, edit, "Cu&t", ShortCut(VK_DELETE, TShiftState().Include(ssShift)));
  item(frame, edit, "&Copy", ShortCut(VK_INSERT, TShiftState().Include(ssCtrl)));
  item(frame, edit, "&Paste", ShortCut(VK_INSERT, TShiftState().Include(ssShift)));
  TMenuItem* options = item(frame, menu->Items(), "&Options");
  item(frame, options, "&Grid")->SetChecked(true);
  TMenuItem* window = item(frame, menu->Items(), "&Window");
  item(frame, window, "&Cascade");
  item(frame, window, "&Tile");
  item(frame, menu->Items(), "&Help");
  frame->SetMenu(menu);
  // The MDI children are listed in this menu by their captions.
  frame->SetWindowMenu(window);

  auto* tools = new TPanel(frame);
  tools->SetParent(frame);
  tools->SetAlign(alTop);
  // With alTop the panel takes the frame's width by itself; what counts here is the height of 33.
  tools->SetBounds(0, 0, 1024, 33);
  tools->SetCaption("");
  for (int i = 0; i < 5; ++i) {
    auto* b = new TSpeedButton(frame);
    b->SetParent(tools);
    // The step equals the button width, so the buttons touch: the first starts at 4, the last at
    // 136 and ends at 169.
    b->SetBounds(Integer(4 + i * 33), 2, 33, 29);
    // A shared group index other than 0 makes the buttons exclusive and lets one stay down, so it
    // has to be set before SetDown.
    b->SetGroupIndex(1);
    drawGlyph(b->Glyph(), i);
    if (i == 0) b->SetDown(true);
  }
  auto* status = new TPanel(frame);
  status->SetParent(frame);
  status->SetAlign(alBottom);
  status->SetHeight(23);
  status->SetAlignment(taLeftJustify);
  status->SetBevelOuter(bvLowered);
  status->SetCaption(
      "  Select objects with the arrow; place labels, fields and shapes with the tools");

  child(frame, "CUSTLIST.RPT", 0);
  child(frame, "ORDERS.RPT", 1);

  // The callback runs inside Application->Run, which leaves the windows 800 ms to be laid out and
  // painted. Window 0 stands for the whole screen, so the picture holds more than the frame if the
  // screen is larger than 1024 by 720.
  QTimer::singleShot(800, [&] {
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    bool ok = shot.save(QString::fromStdString(out));
    std::printf("%s %s\n", ok ? "saved" : "could not save", out.c_str());
    // Ends Run, and with it main; without this the program would wait for a user.
    Application->Terminate();
  });
  Application->Run();
  return 0;
}
