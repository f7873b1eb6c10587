// The design window as its user works in it: placing objects with the tools,
// selecting them with the mouse, moving them, keys, scrolling and closing.

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "DesignerFixture.h"
#include "designer/F_report_objects.h"
#include "engine/Varto_qr.h"
#include "engine/Varto_rf.h"
#include "platform/forms/Outline.h"
#include "platform/forms/WidgetSet.h"
#include "platform/printers/Printers.h"

namespace {

using ToolHandler = void (TFrm_Mdi::*)(TObject*);

// One row per tool button: the handler a press on it runs and the type of object the next click
// must leave behind. Code merely names the row in failure messages; what decides a pass is Placed,
// compared with ObjectTypeCode of the new object.
struct Tool {
  Integer Code;
  ToolHandler Press;
  TObjectTypeCode Placed;  // otNone: nothing
};

// The band and image tools are not rows here because they break the loop's expectations. A band
// starts at the scrolled left edge, not at the pressed X, and an image asks for a file before it
// is placed.
const Tool Tools[] = {
    {tcDataField, &TFrm_Mdi::btnspd_textClick, otDataField},
    {tcLabel, &TFrm_Mdi::btnspd_LabelClick, otLabel},
    {tcLine, &TFrm_Mdi::btnspd_LinesClick, otLine},
    {tcRectangle, &TFrm_Mdi::btnSpd_CadreClick, otRectangle},
    {tcMemo, &TFrm_Mdi::BtnSpd_memoClick, otMemo},
    {tcTable, &TFrm_Mdi::BtnSpd_TableClick, otTable},
    {tcDataSource, &TFrm_Mdi::btnSpd_sourceClick, otDataSource},
    {tcQuery, &TFrm_Mdi::BtnSpd_QueryClick, otQuery},
    {tcDetailLink, &TFrm_Mdi::BtnSpd_QRDetailClick, otDetailLink},
    {tcDataBase, &TFrm_Mdi::BtnSpd_DataBaseClick, otDataBase},
    {tcSelect, &TFrm_Mdi::btnspd_ArrowClick, otNone},
};

// Notes the messages sent to the frame and hands them on.
class TMessageRecorder : public TWinControl {
 public:
  // The parameter hides the member of the same name, so Frame(Frame) copies the argument into the
  // member. With no owner given, whoever creates the recorder must free it.
  explicit TMessageRecorder(HWND Frame) : TWinControl(nullptr), Frame(Frame) {}
  // A message is noted before it is handed on, so if the frame's handling causes further messages
  // here, the outer one stands first in the list. Everything outside the noted set is the
  // control's own business and goes to the base class.
  void WndProc(TMessage& Message) override {
    const bool ToFrame =
        (Message.Msg >= WM_REPORTOPENED && Message.Msg <= WM_TOOLDONE) || Message.Msg == WM_CUT;
    if (!ToFrame) return TWinControl::WndProc(Message);
    Messages.push_back(Message.Msg);
    // SendMessage waits for the frame, so the sender gets the frame's own answer in Result, just
    // as if it had written to the frame directly.
    Message.Result = SendMessage(Frame, Message.Msg, Message.WParam, Message.LParam);
  }
  // Kept in order of arrival and not emptied during a test, so a test that wants the messages of
  // one step has to subtract an earlier count.
  std::vector<uint32_t> Messages;
  HWND Frame;
};

// Fixture with a frame and one open design window, driven by mouse and key input in place of
// direct calls where possible. FrameHandle points at the recorder, so a test can count what was
// sent by way of it and still see the real frame react.
class Surface : public DesignerTest {
 protected:
  // The order matters: the recorder needs the frame's handle, and FrameHandle has to be switched
  // before the window opens so that nothing sent through it from then on is missed.
  void SetUp() override {
    DesignerTest::SetUp();
    OpenFrame();
    // The frame's messages pass a recorder on their way.
    Recorder = new TMessageRecorder(Frame->Handle());
    FrameHandle = Recorder->Handle();
    Window = NewWindow();
    ASSERT_NE(Window, nullptr);
    // A fixed size, so that points used by the tests, such as 300, 300, lie inside the window
    // whatever size it opened with.
    Window->SetBounds(0, 0, 600, 400);
    SetOutlineLogging(true);
  }
  // The recorder goes last, because FrameHandle still names it while the base class takes the
  // windows down and messages may still be sent there.
  void TearDown() override {
    SetOutlineLogging(false);
    DesignerTest::TearDown();
    Recorder->Free();
  }
  // Counts from SetUp on, including what placing the test's own objects has sent.
  int Sent(uint32_t Msg) const {
    return int(std::count(Recorder->Messages.begin(), Recorder->Messages.end(), Msg));
  }

  // Not (Frame->*Press)(...): GCC 12 with -fsanitize=vptr sets up the
  // fixture's pointer only on the virtual-function path of such a call, so a
  // plain handler runs on a stray object.
  void Use(ToolHandler Press) { std::invoke(Press, Frame, Frame); }
  // X and Y are measured in the design window even when the press lands on something in it: a
  // label at 10, 20 is hit with 15, 25, not with 5, 5.
  void Mouse(uint32_t Msg, Word Keys, Integer X, Integer Y) {
    DeliverMouseInput(Window, Msg, Keys, X, Y);
  }
  // A click as the user makes it: press and release at one point.
  void Click(Integer X, Integer Y, Word Keys = 0) {
    // The press carries MK_LBUTTON and the release does not, as in real mouse messages, where the
    // key state of a button-up no longer includes that button. Keys such as MK_SHIFT are held
    // through both.
    Mouse(WM_LBUTTONDOWN, Word(MK_LBUTTON | Keys), X, Y);
    Mouse(WM_LBUTTONUP, Keys, X, Y);
  }
  // The pointer first travels to the start without a button, then jumps to the end in a single
  // move. To move an object it must already be selected, since it is a press on a selected object
  // that begins a move.
  void Drag(Integer X0, Integer Y0, Integer X1, Integer Y1) {
    Mouse(WM_MOUSEMOVE, 0, X0, Y0);
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, X0, Y0);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, X1, Y1);
    Mouse(WM_LBUTTONUP, 0, X1, Y1);
  }
  // A key typed on the keyboard, to the control with the focus.
  void Key(Qt::Key K, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    // When no control of the program has the focus the key goes to the design window itself.
    TWinControl* Focus = FindControl(GetFocus());
    QWidget* W = widgetset::QtWidget(Focus ? Focus : Window);
    // A failed ASSERT leaves just this helper; the calling test runs on with its failure recorded.
    ASSERT_NE(W, nullptr);
    QTest::keyClick(W, K, Mods);
  }
  // Places one object with a tool at a point; returns it.
  TControl* Place(ToolHandler Press, Integer X, Integer Y) {
    Use(Press);
    // Counted after the tool is pressed, so that a rise can come from nothing but the click.
    const int Before = Count();
    Click(X, Y);
    // New objects are appended, so the last entry is the one just placed: with 2 objects before
    // and 3 after, it is Object(2). An unchanged count, as with the select tool or a cancelled
    // dialog, gives nullptr.
    return Count() > Before ? Object(Count() - 1) : nullptr;
  }
  // A window without objects may have no list at all, as after a failed image load or after
  // closing, and that counts as 0.
  int Count() const { return Window->ObjectList ? Window->ObjectList->Count() : 0; }
  TControl* Object(int I) const { return static_cast<TControl*>(Window->ObjectList->Items(I)); }
  // Null once the window has closed, so tests that close it must not go through the helpers built
  // on this.
  TxStretchHandle* Selection() const { return Window->StretchHandle; }
  // In the order in which the objects were selected, which the comparisons in the tests rely on.
  std::vector<TControl*> Selected() const {
    std::vector<TControl*> S;
    for (int I = 0; I < Selection()->ChildCount(); ++I) S.push_back(Selection()->Child(I));
    return S;
  }
  // The menu command toggles, so calling it with the grid already off would switch it on; hence
  // the check first.
  void GridOff() {
    if (GridEnabled) Frame->Mnu_GridClick(Frame->Mnu_Grid);
  }

  Tfrm_Report* Window = nullptr;
  TMessageRecorder* Recorder = nullptr;
};

// The point 13, 21 lies off the grid of 8 in both directions, so snapping shows: 13 becomes 8 and
// 21 becomes 16, rounding down. Without the grid the object stays at 13, 21. A new object is not
// selected, and the tool falls back to select after one use.
TEST_F(Surface, EachToolPlacesItsObjectAtTheSnappedPressAndReturnsToSelect) {
  for (bool Grid : {true, false}) {
    // The pass with the grid has to come first, since GridOff is not undone inside the loop.
    if (!Grid) GridOff();
    for (const Tool& T : Tools) {
      TControl* Obj = Place(T.Press, 13, 21);
      EXPECT_EQ(ToolCode, tcSelect);
      EXPECT_EQ(Selection()->ChildCount(), 0);
      if (T.Placed == otNone) {
        EXPECT_EQ(Obj, nullptr);
        continue;
      }
      ASSERT_NE(Obj, nullptr) << T.Code;
      EXPECT_EQ(ObjectTypeCode(Obj), T.Placed);
      EXPECT_EQ(Obj->Left(), Grid ? 8 : 13) << T.Code;
      EXPECT_EQ(Obj->Top(), Grid ? 16 : 21) << T.Code;
      EXPECT_TRUE(Obj->Visible());
      EXPECT_EQ(Obj->Parent(), Window);
      EXPECT_TRUE(Window->Modified);
      Obj->Free();  // the next one goes to the same place
    }
  }
}

// The points lie far enough apart for each press to meet bare surface; a press on an earlier
// object would go to that object instead of placing a new one.
TEST_F(Surface, NewTextsAndSizesAreThoseOfTheirTools) {
  GridOff();
  auto* Label = dynamic_cast<TxVartoLabel*>(Place(&TFrm_Mdi::btnspd_LabelClick, 10, 10));
  auto* Field = dynamic_cast<TVartoEdit*>(Place(&TFrm_Mdi::btnspd_textClick, 10, 40));
  auto* Memo = dynamic_cast<TxVartoMemo*>(Place(&TFrm_Mdi::BtnSpd_memoClick, 10, 80));
  auto* Line = dynamic_cast<TVartoLine*>(Place(&TFrm_Mdi::btnspd_LinesClick, 10, 200));
  auto* Rect = dynamic_cast<TVartoRectangle*>(Place(&TFrm_Mdi::btnSpd_CadreClick, 10, 220));
  // dynamic_cast gives null for an object of the wrong class as well as for none, so this one
  // check covers both before the pointers are used.
  ASSERT_TRUE(Label && Field && Memo && Line && Rect);
  EXPECT_EQ(Label->Caption(), "Label");
  EXPECT_EQ(Field->Caption(), "Text");
  // The text of a line list ends each line with a line break, so a single line already carries
  // one.
  EXPECT_EQ(Memo->Lines()->Text(), "Memo\r\n");
  EXPECT_EQ(Memo->BorderStyle(), bsNone);
  EXPECT_FALSE(Memo->Ctl3D());
  EXPECT_EQ(Line->Width(), 80);
  EXPECT_EQ(Line->Height(), 1);
  EXPECT_EQ(Rect->Height(), 20);
}

// The defaults are read at the moment of placing: each of the three tools picks them up, and
// switching bold and italic off changes the next label.
TEST_F(Surface, NewLabelsFieldsAndMemosTakeTheDefaultFontWithItsStyles) {
  DefaultFontName = "Courier New";
  DefaultFontSize = 14;
  // TColor holds blue, green and red from the high byte down, so 0x0000FF is red.
  DefaultFontColor = TColor(0x0000FF);
  DefaultFontBold = true;
  DefaultFontItalic = true;
  DefaultFontUnderline = false;
  for (ToolHandler Press :
       {&TFrm_Mdi::btnspd_LabelClick, &TFrm_Mdi::btnspd_textClick, &TFrm_Mdi::BtnSpd_memoClick}) {
    TControl* Obj = Place(Press, 20, 20);
    ASSERT_NE(Obj, nullptr);
    EXPECT_EQ(Obj->Font()->Name(), "Courier New");
    EXPECT_EQ(Obj->Font()->Size(), 14);
    EXPECT_EQ(Obj->Font()->Color(), TColor(0x0000FF));
    EXPECT_EQ(Obj->Font()->Style(), FontStyleBit(fsBold) | FontStyleBit(fsItalic));
    Obj->Free();
  }
  DefaultFontBold = DefaultFontItalic = false;
  EXPECT_EQ(Place(&TFrm_Mdi::btnspd_LabelClick, 20, 60)->Font()->Style(), 0);
}

// A band ignores the X of the press. With the surface scrolled by 30 it begins at -30, the left
// edge of the report, while its top still snaps from 21 to 16.
TEST_F(Surface, BandsAreNumberedOneMoreThanTheLargestAndCaptionedByTypeAndNumber) {
  Window->HorzScrollBar()->SetPosition(30);
  auto* First = dynamic_cast<TVartoBand*>(Place(&TFrm_Mdi::BtnSpd_BandClick, 13, 21));
  ASSERT_NE(First, nullptr);
  EXPECT_EQ(First->VartoOrdBand, 1);
  EXPECT_EQ(First->Caption(), "???? (1) ");
  EXPECT_EQ(First->Left(), -30);
  EXPECT_EQ(First->Top(), 16);
  EXPECT_EQ(First->VartoThick, 1);
  EXPECT_EQ(First->Height(), 15);
  auto* Second = dynamic_cast<TVartoBand*>(Place(&TFrm_Mdi::BtnSpd_BandClick, 13, 100));
  // Opens a gap in the numbers. Two bands exist, so counting them would make the next one 3;
  // taking the largest plus one makes it 8.
  Second->VartoOrdBand = 7;
  auto* Next = dynamic_cast<TVartoBand*>(Place(&TFrm_Mdi::BtnSpd_BandClick, 13, 200));
  EXPECT_EQ(Next->VartoOrdBand, 8);
  EXPECT_EQ(Next->Caption(), "???? (8) ");
}

// The tool stays in hand because no WM_TOOLDONE is sent, so a left click afterwards could still
// place the label.
TEST_F(Surface, TheRightButtonMarksModifiedAndPlacesNothing) {
  Use(&TFrm_Mdi::btnspd_LabelClick);
  Window->Modified = false;
  Mouse(WM_RBUTTONDOWN, MK_RBUTTON, 50, 50);
  Mouse(WM_RBUTTONUP, 0, 50, 50);
  EXPECT_TRUE(Window->Modified);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(ToolCode, tcLabel);
  EXPECT_EQ(Sent(WM_TOOLDONE), 0);
}

// The line tool is pressed in between to show that the selection survives until the click: it is
// the press on bare surface with the select tool that empties it, without adding an object.
TEST_F(Surface, SelectWithTheLeftButtonEmptiesTheSelectionAndReturnsTheTool) {
  TControl* Label = Place(&TFrm_Mdi::btnspd_LabelClick, 40, 40);
  Click(Integer(Label->Left() + 5), Integer(Label->Top() + 5));
  ASSERT_EQ(Selected(), std::vector<TControl*>{Label});
  Use(&TFrm_Mdi::btnspd_LinesClick);  // does not clear selections
  ASSERT_EQ(Selection()->ChildCount(), 1);
  Use(&TFrm_Mdi::btnspd_ArrowClick);
  Click(300, 300);
  EXPECT_EQ(Selection()->ChildCount(), 0);
  EXPECT_EQ(ToolCode, tcSelect);
  EXPECT_EQ(Count(), 1);
}

// The responder must exist before the click, since the file dialog opens and is answered while the
// click is being handled. Its log then shows that exactly one dialog appeared and which filter it
// offered.
TEST_F(Surface, ACancelledBitmapDialogPlacesNothingAndStillReturnsTheTool) {
  TResponder Responder;
  Responder.Cancel();
  EXPECT_EQ(Place(&TFrm_Mdi::BtnSpd_ImageClick, 20, 20), nullptr);
  EXPECT_EQ(ToolCode, tcSelect);
  ASSERT_EQ(Responder.Log().size(), 1u);
  EXPECT_EQ(Responder.Log()[0].Filter, "Images (*.bmp)|*.bmp");
}

// The position snaps to the grid but the size does not: 37 by 23 stays as it is, though neither
// number is a multiple of 8.
TEST_F(Surface, ABitmapIsPlacedAtItsOwnSize) {
  const std::string Path = Root + "/blue.bmp";
  {
    TBitmap Bmp;
    Bmp.SetSize(37, 23);
    Bmp.Canvas()->Brush()->SetColor(clBlue);
    Bmp.Canvas()->FillRect(Rect(0, 0, 37, 23));
    Bmp.SaveToFile(Path);
  }
  TResponder Responder;
  Responder.File(Path);
  TControl* Image = Place(&TFrm_Mdi::BtnSpd_ImageClick, 13, 21);
  ASSERT_NE(Image, nullptr);
  EXPECT_EQ(ObjectTypeCode(Image), otImage);
  EXPECT_EQ(Bounds(Image->Left(), Image->Top(), Image->Width(), Image->Height()),
            Bounds(8, 16, 37, 23));
}

// One file has the right first letters and nonsense after them, the other has no bytes at all.
// Both must end in the same exception, with the tool returned and no half-made image left.
TEST_F(Surface, ABitmapThatCannotBeLoadedLeavesNoImageAndReturnsTheTool) {
  const struct {
    const char* Name;
    std::string Bytes;
  } Cases[] = {{"damaged.bmp", "BM not really a bitmap"}, {"empty.bmp", ""}};
  for (const auto& C : Cases) {
    const std::string Path = Root + "/" + C.Name;
    WriteFile(Path, C.Bytes);
    TResponder Responder;
    Responder.File(Path);
    Use(&TFrm_Mdi::BtnSpd_ImageClick);
    // The handler is called directly, not through Mouse, so the exception reaches this check
    // without passing through message delivery.
    EXPECT_THROW(Window->FormMouseDown(Window, mbLeft, TShiftState(), 20, 20), EInvalidGraphic)
        << C.Name;
    EXPECT_EQ(Window->ObjectList, nullptr);
    EXPECT_EQ(ToolCode, tcSelect);
    // An image could be owned by the window without being in its object list, so the list alone
    // would not reveal one left behind.
    for (int I = 0; I < Window->ComponentCount(); ++I)
      EXPECT_EQ(dynamic_cast<TVartoImage*>(Window->Components(I)), nullptr);
  }
}

TEST_F(Surface, PageEdgesAreThePrintableAreaAtScreenResolution) {
  Integer W = 0, H = 0;
  Tfrm_Report::PageEdges(W, H);
  // No printer here: an A4 page, 210 by 297 mm at 96 pixels per inch.
  EXPECT_EQ(W, 794);
  // 297 / 25.4 * 96 is 1122.5, rounded to 1123; the width, 210 / 25.4 * 96, is 793.7 and gives
  // 794.
  EXPECT_EQ(H, 1123);
}

// Three closings in turn: unmodified without a question, modified and answered No, modified and
// answered Yes.
TEST_F(Surface, ClosingAsksOnlyWhenModifiedAndNoKeepsTheWindow) {
  Window->Modified = false;
  {
    TResponder Responder;  // no question expected
    Window->Close();
  }
  // Closing does not free the window at once. The pending messages must run before the frame's
  // count of children drops to 0.
  ProcessPostedMessages();
  Application->ProcessMessages();
  EXPECT_EQ(Frame->MDIChildCount(), 0);

  // The first window is gone by now, so the fixture's pointer has to be renewed before the helpers
  // are used again.
  Window = NewWindow();
  Window->SetCaption("orders.rpt");
  Place(&TFrm_Mdi::btnspd_LabelClick, 20, 20);
  {
    TResponder Responder;
    Responder.Button(mrNo);
    Window->Close();
    ASSERT_EQ(Responder.Log().size(), 1u);
    EXPECT_EQ(Responder.Log()[0].Text, "Do you want to close report orders.rpt without saving it");
    EXPECT_EQ(Responder.Log()[0].Caption, "Message");
  }
  // After No the window must be fully usable: still marked as modified and with its selection
  // frame in place.
  EXPECT_TRUE(Window->Modified);
  ASSERT_NE(Window->StretchHandle, nullptr);
  {
    TResponder Responder;
    Responder.Button(mrYes);
    Window->Close();
  }
  // Checked without running the pending messages, so the window object itself still exists and can
  // be read although its parts are already gone.
  EXPECT_EQ(Window->StretchHandle, nullptr);
  EXPECT_EQ(Window->ObjectList, nullptr);
  EXPECT_EQ(Window->PageObject, nullptr);
}

// Plain Del and Ctrl+Shift+Del must not cut. The case that cuts comes last because it takes away
// the selected label the others need.
TEST_F(Surface, OnlyCtrlDelCutsAndEveryKeyMarksModified) {
  struct Case {
    bool Ctrl, Shift;
    bool Cuts;
  } Cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
  Place(&TFrm_Mdi::btnspd_LabelClick, 20, 20);
  Click(25, 25);
  for (const Case& C : Cases) {
    const int Before = Sent(WM_CUT);
    Window->Modified = false;
    Key(Qt::Key_Delete, (C.Ctrl ? Qt::ControlModifier : Qt::NoModifier) |
                            (C.Shift ? Qt::ShiftModifier : Qt::NoModifier));
    EXPECT_TRUE(Window->Modified);
    EXPECT_EQ(Sent(WM_CUT) - Before, C.Cuts ? 1 : 0) << C.Ctrl << C.Shift;
  }
}

}  // namespace

namespace {

// A grid of 8 by 8 from the settings file, as the frame reads it at its start.
class Selecting : public Surface {
 protected:
  // The labels stand off the grid at 10, 20 and 200, 20, so that snapping can be told from staying
  // put. Each placing returns the tool to select, which is why the tests can click on objects
  // straight away.
  void SetUp() override {
    Surface::SetUp();
    GridOff();
    LabelA = Place(&TFrm_Mdi::btnspd_LabelClick, 10, 20);
    LabelB = Place(&TFrm_Mdi::btnspd_LabelClick, 200, 20);
    Band = Place(&TFrm_Mdi::BtnSpd_BandClick, 0, 150);
  }
  TRect BoundsOf(TControl* C) const { return Bounds(C->Left(), C->Top(), C->Width(), C->Height()); }
  TControl* LabelA = nullptr;
  TControl* LabelB = nullptr;
  TControl* Band = nullptr;
};

// Shift adds to the selection in the order of the clicks. A plain click on an unselected object
// outside the selection frame replaces what was selected, as the band at the end shows.
TEST_F(Selecting, APlainClickSelectsAloneAndShiftClickAdds) {
  Click(15, 25);
  EXPECT_EQ(Selected(), std::vector<TControl*>{LabelA});
  EXPECT_GE(Sent(WM_SELECTIONSET), 1);
  Click(205, 25, MK_SHIFT);
  EXPECT_EQ(Selected(), (std::vector<TControl*>{LabelA, LabelB}));
  Click(205, 25);  // on a selected one: the press would start a move, the selection stays
  EXPECT_EQ(Selected(), (std::vector<TControl*>{LabelA, LabelB}));
  Click(20, 160);  // the band
  EXPECT_EQ(Selected(), std::vector<TControl*>{Band});
}

TEST_F(Selecting, PressesThatMissTheSelectionAreHandedToWhatLiesBeneath) {
  TControl* Third = Place(&TFrm_Mdi::btnspd_LabelClick, 100, 20);  // between the two
  Click(15, 25);
  Click(205, 25, MK_SHIFT);  // the frame now spans all three
  ASSERT_EQ(Selection()->ChildCount(), 2);
  Click(110, 30);  // on the one in between: handed on, it joins the selection
  EXPECT_EQ(Selected(), (std::vector<TControl*>{LabelA, LabelB, Third}));
  Click(300, 160);  // a band outside the frame: it alone
  EXPECT_EQ(Selected(), std::vector<TControl*>{Band});
  Click(15, 25);
  Click(205, 25, MK_SHIFT);
  // 192 lies between the middle label and LabelB, which starts at 200, so the press hits the
  // selection frame but no object under it.
  Click(192, 25);  // bare surface under the frame: the selection goes, nothing is placed
  EXPECT_EQ(Selection()->ChildCount(), 0);
  EXPECT_EQ(Count(), 4);
}

// The label's left edge is snapped, not the pointer. Moved by 5 it would stand at 15 and goes to
// 8, whereas the pointer at 20 would have given 16; moved by 14 it stands at 24 and stays. The top
// snaps from 20 to 16 although the drag is level.
TEST_F(Selecting, DraggingMovesByThePointerAndSnapsTheObjectsEdgesToTheGrid) {
  Frame->Mnu_GridClick(Frame->Mnu_Grid);  // on again: steps 8 from the settings
  ASSERT_TRUE(GridEnabled);
  struct Case {
    Integer dx;
    Integer left;
  } Cases[] = {{5, 8}, {14, 24}};
  for (const Case& C : Cases) {
    // The selection is dropped before the label is put back by hand, so the frame is built afresh
    // around the new place by the click.
    Selection()->DetachNotify();
    LabelA->SetBounds(10, 20, LabelA->Width(), LabelA->Height());
    Click(15, 25);
    // Taken after the click, whose own release on the selection can already have sent
    // WM_BANDSRESET.
    const int Before = Sent(WM_BANDSRESET);
    Drag(15, 25, Integer(15 + C.dx), 25);
    EXPECT_EQ(LabelA->Left(), C.left) << C.dx;
    EXPECT_EQ(LabelA->Top(), 16);
    EXPECT_EQ(Sent(WM_BANDSRESET) - Before, 1);
    EXPECT_TRUE(OutlinesOn(Window).empty());
  }
}

// Keys are for fine placing: with the grid on, 10 and 20 become 11 and 21 instead of jumping to 16
// and 24. While locked, an object can still be selected, but neither key nor drag moves it.
TEST_F(Selecting, ArrowKeysMoveOnePixelAlsoOnTheGridAndNothingWhileLocked) {
  Frame->Mnu_GridClick(Frame->Mnu_Grid);
  Click(15, 25);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(LabelA->Left(), 11);
  EXPECT_EQ(LabelA->Top(), 21);
  // Lock down: selections go, clicks select locked.
  Frame->btnspd_Lock->SetDown(true);
  Frame->btnspd_LockClick(Frame->btnspd_Lock);
  ASSERT_TRUE(LockEnabled);
  Click(15, 25);
  Key(Qt::Key_Left);
  Drag(15, 25, 60, 60);
  EXPECT_EQ(BoundsOf(LabelA).TopLeft(), Point(11, 21));
  // A locked selection is told apart by its grey frame.
  EXPECT_EQ(Selection()->Color(), TColor(0x808080));
  // Raised again so that LockEnabled does not stay set beyond this test.
  Frame->btnspd_Lock->SetDown(false);
  Frame->btnspd_LockClick(Frame->btnspd_Lock);
}

// Cutting frees the label in the middle of its own drag, so the drag, its outline and the mouse
// capture must all end with it.
TEST_F(Selecting, CuttingDuringADragEndsItAndLeavesNothingFreedReachable) {
  Click(15, 25);
  Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 15, 25);
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, 40, 40);
  ASSERT_TRUE(Selection()->Dragging());
  Key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Count(), 2);
  EXPECT_FALSE(Selection()->Dragging());
  EXPECT_EQ(Selection()->ChildCount(), 0);
  EXPECT_TRUE(OutlinesOn(Window).empty());
  EXPECT_NE(GetCapture(), Selection()->Handle());
  // The user still holds the button, so a move and a release arrive after the cut. They must find
  // no drag to finish; LabelB and the band remain.
  Mouse(WM_MOUSEMOVE, MK_LBUTTON, 60, 60);
  Mouse(WM_LBUTTONUP, 0, 60, 60);
  EXPECT_EQ(Count(), 2);
}

TEST_F(Selecting, DeleteSelectionFreesTheSelectedObjectsAndEmptiesTheFrame) {
  Click(15, 25);
  Click(205, 25, MK_SHIFT);
  DeleteSelection(Selection());
  EXPECT_EQ(Selection()->ChildCount(), 0);
  // Detaching again with nothing selected must change nothing.
  Selection()->DetachNotify();
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(Selection()->Visible());
}

// Bands do not travel with the surface but are laid out anew: scrolled by 40 they start at -40,
// with a width well beyond the scroll range.
TEST_F(Selecting, ScrollingEmptiesTheSelectionAndLaysTheBandsOutAtTheScrolledPlace) {
  Click(15, 25);
  Window->HorzScrollBar()->SetPosition(40);
  bool Done = false;
  // Called by hand instead of waiting for the application to become idle.
  Window->WatchScroll(Window, Done);
  EXPECT_TRUE(Done);
  EXPECT_EQ(Selection()->ChildCount(), 0);
  EXPECT_EQ(Band->Left(), -40);
  EXPECT_EQ(Band->Width(), Window->HorzScrollBar()->Range() + 2000);
  // The watching follows the active window: another window's closing leaves it.
  Tfrm_Report* Other = NewWindow();
  Other->Modified = false;
  Other->Close();
  Window->BringToFront();
  Window->SetFocus();
  EXPECT_TRUE(static_cast<bool>(Application->OnIdle));
}

}  // namespace

namespace {

// The band is made 30 high first, so the return to 15 shows that the release laid it out again.
// The click point is read from the label after scrolling, since its place may have changed.
TEST_F(Selecting, AReleaseOnTheSelectionPutsTheBandBarsBackAtTheScrolledPlace) {
  Window->HorzScrollBar()->SetPosition(40);
  bool Done = false;
  Window->WatchScroll(Window, Done);
  Band->SetHeight(30);
  Click(Integer(LabelA->Left() + 5), Integer(LabelA->Top() + 5));
  EXPECT_GE(Sent(WM_BANDSRESET), 1);
  EXPECT_EQ(Band->Left(), -40);
  EXPECT_EQ(Band->Height(), 15);
}

// No messages run between closing and the commands, so the frame meets a window whose selection
// frame is already null. Each command here goes over the windows and has to pass that one by.
TEST_F(Selecting, AClosedWindowWaitingToBeFreedIsLeftOutOfTheFramesCommands) {
  Window->Modified = false;
  Window->Close();  // freed later; its frame, list and page object are gone now
  ASSERT_EQ(Window->StretchHandle, nullptr);
  Frame->Mnu_GridClick(Frame->Mnu_Grid);
  Frame->btnspd_Lock->SetDown(true);
  Frame->btnspd_LockClick(Frame->btnspd_Lock);
  Frame->btnspd_Lock->SetDown(false);
  Frame->btnspd_LockClick(Frame->btnspd_Lock);
  Frame->btnspd_LabelClick(Frame->btnspd_Label);  // clears every selection
  SendMessage(Frame->Handle(), WM_BANDSRESET, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(Frame->MDIChildCount(), 0);
}

// What the window shows at a point, painted as the user sees it.
QColor Pixel(Tfrm_Report* W, int X, int Y) {
  // grab paints the widget together with its children, so labels and borders are in the picture as
  // well as the surface.
  return widgetset::QtWidget(W)->grab().toImage().pixelColor(X, Y);
}

// The label covers x 40 to 119 and y 60 to 79, so x 120 and y 80 are the first pixels outside it,
// where a border of thickness 1 must lie. Automatic sizing is off to keep those numbers true.
TEST_F(Selecting, LabelsDrawTheirBorderAroundThemAndTheirTintOverThem) {
  auto* L = static_cast<TVartoLabel*>(LabelA);
  L->SetAutoSize(false);
  L->SetBounds(40, 60, 80, 20);
  L->SetColor(TColor(0x00FFFF));  // yellow
  L->VartoBorder = true;
  L->VartoColBorder = 0xFF0000;  // blue
  L->Vartothick = 1;
  L->Invalidate();
  EXPECT_EQ(Pixel(Window, 120, 70), QColor(Qt::blue));  // the right edge, outside the label
  EXPECT_EQ(Pixel(Window, 80, 80), QColor(Qt::blue));   // the bottom edge
  EXPECT_EQ(Pixel(Window, 110, 65), QColor(Qt::yellow));
  L->VartoBorder = false;
  // The tint is combined with what lies beneath: white under yellow gives yellow, and white over
  // white leaves nothing to see.
  L->SetVartoTransparent(true);
  L->Invalidate();
  EXPECT_EQ(Pixel(Window, 120, 70), QColor(Qt::white));   // no border left behind
  EXPECT_EQ(Pixel(Window, 110, 65), QColor(Qt::yellow));  // white masked by yellow
  L->SetColor(clWhite);
  L->Invalidate();
  EXPECT_EQ(Pixel(Window, 110, 65), QColor(Qt::white));  // a white label shows no tint
}

}  // namespace

namespace {

// The printable area is turned from printer dots into screen pixels: 2400 / 300 * 96 is 768 and
// 3300 / 300 * 96 is 1056.
TEST_F(Surface, PageEdgesFollowThePrintersPrintableArea) {
  // A PDF printer of 8 by 11 inches at 300 dots per inch: 2400 by 3300 pixels.
  WriteFile(WinDir + "/win.ini", "[windows]\ndevice=PDF,pdf," + Root + "/out.pdf\n");
  TPrinter* P = Printer();
  // The printer must read the new device from win.ini before resolution and paper are set on it.
  P->Refresh();
  P->SetResolution(300);
  P->SetPaperSize(DMPAPER_USER);
  // Paper sizes are in tenths of a millimetre: 2032 is 8 inches and 2794 is 11.
  P->SetPaperWidth(2032);
  P->SetPaperLength(2794);
  Integer W = 0, H = 0;
  Tfrm_Report::PageEdges(W, H);
  EXPECT_EQ(W, 768);
  EXPECT_EQ(H, 1056);
  // Drawn grey, less the scroll positions.
  Window->SetBounds(0, 0, 900, 700);
  // Brings both edges into view: 768 - 100 is 668 and 1056 - 500 is 556, inside a window of 900 by
  // 700.
  Window->HorzScrollBar()->SetPosition(100);
  Window->VertScrollBar()->SetPosition(500);
  Application->ProcessMessages();
  EXPECT_EQ(Pixel(Window, 668, 300), QColor(128, 128, 128));
  EXPECT_EQ(Pixel(Window, 300, 556), QColor(128, 128, 128));
  EXPECT_EQ(Pixel(Window, 300, 300), QColor(Qt::white));
  // Without this the PDF printer would remain the default, and the A4 sizes expected where there
  // is no printer would no longer hold.
  WriteFile(WinDir + "/win.ini", "");
  P->Refresh();
}

}  // namespace
