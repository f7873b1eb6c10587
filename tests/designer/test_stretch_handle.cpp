// The selection frame over plain controls: grab squares and cursors, moving
// and sizing by the mouse with and without a grid, the arrow keys, presses
// handed on to what lies beneath, the drag outline and transparency.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "designer/Varto_ha.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Outline.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/WidgetSet.h"

namespace {

// A top-level window that shows without a form around it.
class TSurfaceWindow : public TPanel {
 public:
  TSurfaceWindow() : TPanel(nullptr) {}
  // The window has no form above it to ask, so its own Visible decides.
  bool Showing() const override { return Visible(); }
};

// A window holding two labels, a windowed panel and a selection frame.
struct Frame : ::testing::Test {
  // Must stay the first member: the initialisers below pass it as owner, and members are
  // initialised in the order they are declared. As owner it also frees them in the destructor.
  TSurfaceWindow* window = new TSurfaceWindow;
  TLabel* label = new TLabel(window);
  TLabel* second = new TLabel(window);
  TPanel* panel = new TPanel(window);
  TStretchHandle* frame = new TStretchHandle(window);
  // The presses that reached a watched control, in order, for example "second left 10,5".
  std::vector<std::string> presses;

  Frame() {
    window->SetBounds(0, 0, 400, 300);
    window->SetColor(clWhite);
    window->SetBevelOuter(bvNone);
    // Automatic sizing goes off before the bounds are set, or the labels would fit themselves to
    // their text and the numbers in the tests would not hold.
    label->SetAutoSize(false);
    second->SetAutoSize(false);
    label->SetBounds(10, 20, 40, 21);
    second->SetBounds(100, 100, 30, 20);
    panel->SetBounds(250, 150, 60, 60);
    // The selection frame is not placed here: Attach puts it into the window and Detach takes it
    // out again.
    for (TControl* c : std::initializer_list<TControl*>{label, second, panel}) c->SetParent(window);
    watch(label, "label");
    watch(second, "second");
    watch(panel, "panel");
    watch(window, "window");
    window->UpdateShowing();
    SetOutlineLogging(true);
  }
  ~Frame() override {
    // The logging switch lies outside the fixture, so it is turned off again for the tests that
    // follow.
    SetOutlineLogging(false);
    window->Free();
  }

  // Records presses in the control's own coordinates. "held" is added when the shift state has the
  // left button, so a text without it shows that the keys were left out. The name is captured as a
  // copy, since the handler outlives this call.
  void watch(TControl* c, const std::string& name) {
    c->OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
      presses.push_back(name + (b == mbRight ? " right " : " left ") + std::to_string(x) + "," +
                        std::to_string(y) + (s.Contains(ssLeft) ? " held" : ""));
    };
  }
  // Points are always given in the window's coordinates, also when the selection frame is the one
  // that receives them.
  void mouse(uint32_t msg, Word keys, Integer x, Integer y) {
    DeliverMouseInput(window, msg, keys, x, y);
  }
  // Hover at the start, press, move to the end, release: a user's drag.
  void drag(Integer x0, Integer y0, Integer x1, Integer y1) {
    mouse(WM_MOUSEMOVE, 0, x0, y0);
    mouse(WM_LBUTTONDOWN, MK_LBUTTON, x0, y0);
    // The stop halfway gives a drag two moves, so an offset wrongly added up from move to move
    // would show in the final bounds.
    mouse(WM_MOUSEMOVE, MK_LBUTTON, Integer((x0 + x1) / 2), Integer((y0 + y1) / 2));
    mouse(WM_MOUSEMOVE, MK_LBUTTON, x1, y1);
    mouse(WM_LBUTTONUP, 0, x1, y1);
  }
  void key(Word k) {
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_NE(GetFocus(), 0u);
    DeliverKeyInput(FindControl(GetFocus()), WM_KEYDOWN, k, 0);
  }
  static TRect bounds(const TControl* c) {
    return Bounds(c->Left(), c->Top(), c->Width(), c->Height());
  }
};

TEST_F(Frame, AttachingOneControlSurroundsItWithMarginsAndTakesTheMouse) {
  frame->Attach(label);
  // The frame begins 2 pixels before the control and ends 3 after it: 10 - 2 = 8 and 20 - 2 = 18,
  // with sizes 40 + 5 = 45 and 21 + 5 = 26.
  EXPECT_EQ(bounds(frame), Bounds(8, 18, 45, 26));
  EXPECT_TRUE(frame->Visible());
  EXPECT_TRUE(frame->Enabled());
  EXPECT_EQ(frame->Parent(), window);
  EXPECT_EQ(GetCapture(), frame->Handle());
  frame->Attach(second);
  // The margins now lie around both labels together, which span 10 to 130 across and 20 to 120
  // down.
  EXPECT_EQ(bounds(frame), Rect(8, 18, 133, 123));
  frame->Attach(label);  // already there: nothing changes
  EXPECT_EQ(frame->ChildCount(), 2);
  frame->Detach();
  EXPECT_FALSE(frame->Visible());
  EXPECT_FALSE(frame->Enabled());
  EXPECT_EQ(frame->Parent(), nullptr);
  // Emptied, the frame shrinks to 24 by 24, while the controls it held stay where they are.
  EXPECT_EQ(frame->Width(), 24);
  EXPECT_EQ(frame->Height(), 24);
  EXPECT_EQ(bounds(label), Bounds(10, 20, 40, 21));
}

TEST_F(Frame, AFormCannotBeAttached) {
  auto* form = new TForm(window);
  try {
    frame->Attach(form);
    FAIL() << "no EBadChild";
  } catch (const EBadChild& e) {
    EXPECT_STREQ(e.what(), "Handles can not be attached to a Form!");
  }
  // The refusal comes before the selection is touched, so the frame is still empty and hidden.
  EXPECT_EQ(frame->ChildCount(), 0);
  EXPECT_FALSE(frame->Visible());
}

// The label is 40 by 21, so its frame is 45 by 26: the midpoints lie at 22.5 and 13.
// The first move without a button lets the mouse go, so the rest stay on the frame.
TEST_F(Frame, HoveringOverTheSquaresOfOneControlShowsTheirSizeCursors) {
  frame->Attach(label);
  // The points agree with a reach of 2.5 around each midpoint: on the top and bottom edges 20 and
  // 25 count and 26 does not, on the sides 11 and 15 count and 16 does not. A corner square still
  // holds the point 4,4.
  struct Case {
    Integer x, y;  // in the frame
    TCursor cursor;
  } cases[] = {
      {0, 0, crSizeNWSE}, {44, 25, crSizeNWSE}, {44, 0, crSizeNESW}, {0, 25, crSizeNESW},
      {20, 0, crSizeNS},  {25, 25, crSizeNS},   {26, 0, crDefault},  {0, 11, crSizeWE},
      {44, 15, crSizeWE}, {44, 16, crDefault},  {22, 13, crDefault}, {4, 4, crSizeNWSE},
  };
  for (const Case& c : cases) {
    // The frame's top-left corner is at 8,18 in the window, which turns a point in the frame into
    // one in the window.
    mouse(WM_MOUSEMOVE, 0, Integer(8 + c.x), Integer(18 + c.y));
    EXPECT_EQ(frame->Cursor(), c.cursor) << c.x << "," << c.y;
  }
}

TEST_F(Frame, SeveralControlsHaveNoSizeCursorsAndMoveTogetherFromAnyCorner) {
  frame->Attach(label);
  frame->Attach(second);
  mouse(WM_MOUSEMOVE, 0, 8, 18);
  EXPECT_EQ(frame->Cursor(), crDefault);
  // This point lies 2,2 inside the frame, where a single control would be sized. With two
  // attached, both move by the same 20,5.
  drag(10, 20, 30, 25);  // the label's top-left corner
  EXPECT_EQ(bounds(label), Bounds(30, 25, 40, 21));
  EXPECT_EQ(bounds(second), Bounds(120, 105, 30, 20));
}

// Control at left 10 (frame at 8), grid step 8: the control's own edge snaps.
TEST_F(Frame, MovesFollowThePointerAndSnapTheControlsEdges) {
  // Snapping goes down to the grid line, not to the nearest: 10 + 5 = 15 becomes 8 at step 8, and
  // 20 + 7 = 27 becomes 24 at step 4. An axis that was not dragged snaps too, so top 20 becomes
  // 16.
  struct Case {
    GridValues step;
    Integer dx, dy;
    Integer left, top;
  } cases[] = {
      {8, 5, 0, 8, 16},  {8, 14, 0, 24, 16}, {8, 0, 12, 8, 32},
      {1, 5, 0, 15, 20}, {1, -3, 7, 7, 27},  {4, 7, 7, 16, 24},
  };
  for (const Case& c : cases) {
    label->SetBounds(10, 20, 40, 21);
    // The label was put back without the frame's knowledge. Attaching it afresh makes the frame
    // surround the restored bounds instead of those of the previous case.
    frame->Detach();
    frame->Attach(label);
    frame->SetGridX(c.step);
    frame->SetGridY(c.step);
    drag(30, 30, Integer(30 + c.dx), Integer(30 + c.dy));
    EXPECT_EQ(bounds(label), Bounds(c.left, c.top, 40, 21)) << int(c.step) << " " << c.dx;
    EXPECT_EQ(bounds(frame), Bounds(c.left - 2, c.top - 2, 45, 26));
  }
}

TEST_F(Frame, SquaresSizeOneControlByThePointer) {
  // The dragged edge moves and the opposite one stays. With step 8 the right edge goes from 50 to
  // 57 and snaps to 56, giving width 46, and the bottom goes from 41 to 44 and snaps to 40, giving
  // height 20. At the smallest size the fixed edge still holds: top 36 plus height 5 is the old
  // bottom, 41.
  struct Case {
    const char* square;
    Integer x, y;  // the square's point in the window
    Integer dx, dy;
    GridValues step;
    TRect result;
  } cases[] = {
      {"bottom-right", 51, 42, 7, 3, 1, Bounds(10, 20, 47, 24)},
      {"bottom-right", 51, 42, 7, 3, 8, Bounds(10, 20, 46, 20)},
      {"right", 51, 31, 10, 0, 1, Bounds(10, 20, 50, 21)},
      {"top-left", 8, 18, -4, 6, 1, Bounds(6, 26, 44, 15)},
      {"top", 30, 18, 0, -10, 1, Bounds(10, 10, 40, 31)},
      {"left", 8, 31, 3, 0, 1, Bounds(13, 20, 37, 21)},
      {"bottom", 30, 42, 0, 9, 1, Bounds(10, 20, 40, 30)},
      {"bottom-left", 8, 42, -2, -1, 1, Bounds(8, 20, 42, 20)},
      {"top-right", 51, 18, -5, -5, 1, Bounds(10, 15, 35, 26)},
      // Dragged past the opposite edge: nothing smaller than 5 by 5.
      {"right, far left", 51, 31, -100, 0, 1, Bounds(10, 20, 5, 21)},
      {"top, far down", 30, 18, 0, 100, 1, Bounds(10, 36, 40, 5)},
  };
  for (const Case& c : cases) {
    label->SetBounds(10, 20, 40, 21);
    frame->Detach();
    frame->Attach(label);
    frame->SetGridX(c.step);
    frame->SetGridY(c.step);
    drag(c.x, c.y, Integer(c.x + c.dx), Integer(c.y + c.dy));
    EXPECT_EQ(bounds(label), c.result) << c.square << " step " << int(c.step);
  }
}

TEST_F(Frame, ThePointerIsHeldInsideTheParentDuringADrag) {
  frame->Attach(label);
  drag(30, 30, 900, -50);  // the parent is 400 by 300
  // The pointer stops at 400,0, so the move is 370,-30 from the press at 30,30. It is the pointer
  // that is held, not the control, which may end partly outside the parent.
  EXPECT_EQ(bounds(label), Bounds(380, -10, 40, 21));
}

TEST_F(Frame, DuringADragOnlyTheOutlineMovesAndTheReleaseMovesTheControls) {
  frame->Attach(label);
  mouse(WM_MOUSEMOVE, 0, 30, 30);
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
  mouse(WM_MOUSEMOVE, MK_LBUTTON, 35, 32);
  mouse(WM_MOUSEMOVE, MK_LBUTTON, 40, 34);
  EXPECT_EQ(bounds(label), Bounds(10, 20, 40, 21));  // not yet
  // The outline has the bounds of the label, without the margins of the selection frame.
  EXPECT_EQ(OutlinesOn(window), std::vector<TRect>{Bounds(20, 24, 40, 21)});
  mouse(WM_LBUTTONUP, 0, 40, 34);
  EXPECT_EQ(bounds(label), Bounds(20, 24, 40, 21));
  EXPECT_TRUE(OutlinesOn(window).empty());
  const std::vector<TOutlineEvent>& log = OutlineLog();
  // The first move draws, the second erases that outline and draws the next, and the release
  // erases the last. Each erasure must name the rectangle that was drawn, or a stale outline would
  // be left on the window.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_TRUE(log[0].Drawn);
  EXPECT_EQ(log[0].Rect, Bounds(15, 22, 40, 21));
  EXPECT_FALSE(log[1].Drawn);
  EXPECT_EQ(log[1].Rect, log[0].Rect);
  EXPECT_TRUE(log[2].Drawn);
  EXPECT_FALSE(log[3].Drawn);
  EXPECT_EQ(log[3].Rect, Bounds(20, 24, 40, 21));
  // The release also gives up the mouse, so later input can reach other controls.
  EXPECT_NE(GetCapture(), frame->Handle());
  EXPECT_FALSE(frame->Dragging());
}

TEST_F(Frame, ADragThatEndsWhereItBeganChangesNothing) {
  frame->Attach(label);
  drag(30, 30, 30, 30);
  // This time the pointer goes 30 pixels away and comes back: the offset at the release counts,
  // not whether there was any movement.
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
  mouse(WM_MOUSEMOVE, MK_LBUTTON, 60, 60);
  mouse(WM_MOUSEMOVE, MK_LBUTTON, 30, 30);
  mouse(WM_LBUTTONUP, 0, 30, 30);
  EXPECT_EQ(bounds(label), Bounds(10, 20, 40, 21));
  EXPECT_EQ(bounds(frame), Bounds(8, 18, 45, 26));
  EXPECT_TRUE(OutlinesOn(window).empty());
  EXPECT_FALSE(frame->Dragging());
}

TEST_F(Frame, EmptyingTheSelectionDuringADragEndsIt) {
  frame->Attach(label);
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, 30, 30);
  mouse(WM_MOUSEMOVE, MK_LBUTTON, 50, 50);
  ASSERT_FALSE(OutlinesOn(window).empty());
  // Detaching has to end the drag as well: remove the outline and let the mouse go. Otherwise the
  // moves below would still act on a label that has been freed.
  frame->Detach();
  EXPECT_FALSE(frame->Dragging());
  EXPECT_TRUE(OutlinesOn(window).empty());
  EXPECT_EQ(GetCapture(), 0u);
  label->Free();  // as a Cut would
  label = nullptr;
  // The user's button is still down, so the rest of the gesture arrives and must find nothing to
  // move.
  mouse(WM_MOUSEMOVE, MK_LBUTTON, 60, 60);
  mouse(WM_LBUTTONUP, 0, 60, 60);
  EXPECT_EQ(frame->ChildCount(), 0);
}

TEST_F(Frame, ArrowKeysMoveByOnePixelAlsoOnTheGridAndNothingWhileLocked) {
  frame->Attach(label);
  // Snapping sets the grid step to 8, yet each arrow key below moves the label by a single pixel.
  frame->SetSnapToGrid(true);
  ASSERT_EQ(FindControl(GetFocus()), frame);
  key(VK_RIGHT);
  key(VK_RIGHT);
  key(VK_DOWN);
  EXPECT_EQ(bounds(label), Bounds(12, 21, 40, 21));
  key(VK_UP);
  key(VK_LEFT);
  EXPECT_EQ(bounds(label), Bounds(11, 20, 40, 21));
  frame->SetLocked(true);
  key(VK_LEFT);
  EXPECT_EQ(bounds(label), Bounds(11, 20, 40, 21));
  // The lock holds for the mouse as well as for the keys.
  drag(30, 30, 60, 60);
  EXPECT_EQ(bounds(label), Bounds(11, 20, 40, 21));
}

TEST_F(Frame, PressesThatMissTheControlsAreHandedOnWithoutKeys) {
  frame->Attach(label);
  // From the label to the panel the frame spans 8 to 313 across and 18 to 213 down, so both
  // presses land on it without hitting an attached control.
  frame->Attach(panel);  // the frame now covers the second label too
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, 110, 105);
  mouse(WM_LBUTTONUP, 0, 110, 105);
  mouse(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 200, 60);
  mouse(WM_LBUTTONUP, 0, 200, 60);
  // The point is converted for the control beneath: 110,105 less the label's corner 100,100 is
  // 10,5. Neither text says "held", although the button was down.
  EXPECT_EQ(presses, (std::vector<std::string>{"second left 10,5", "window left 200,60"}));
  EXPECT_EQ(bounds(label), Bounds(10, 20, 40, 21));
  EXPECT_EQ(frame->Cursor(), crDefault);
}

TEST_F(Frame, APressNearAWindowedControlReachesItWhenItIsNotAttached) {
  // Moved to the far corner, so that the frame between the two labels lies over the panel, which
  // is not attached.
  second->SetBounds(330, 250, 20, 20);
  frame->Attach(label);
  frame->Attach(second);  // the frame now spans the panel too
  mouse(WM_LBUTTONDOWN, MK_LBUTTON, 260, 160);
  EXPECT_EQ(presses, (std::vector<std::string>{"panel left 10,10"}));
}

TEST_F(Frame, TheFramePaintsSquaresAndLetsTheControlsShowThrough) {
  label->SetColor(clLime);
  // An opaque label paints its lime colour, which is what shows that the frame does not cover it.
  label->SetTransparent(false);
  frame->SetColor(clRed);
  frame->Attach(label);
  QImage one = widgetset::QtWidget(window)->grab().toImage();
  EXPECT_EQ(one.pixelColor(30, 30), QColor(Qt::green));  // the label under the frame
  EXPECT_EQ(one.pixelColor(9, 19), QColor(Qt::red));     // top-left square
  EXPECT_EQ(one.pixelColor(51, 42), QColor(Qt::red));    // bottom-right square
  EXPECT_EQ(one.pixelColor(30, 19), QColor(Qt::red));    // top midpoint
  EXPECT_EQ(one.pixelColor(20, 19), QColor(Qt::white));  // between the squares
  frame->Attach(second);
  QImage two = widgetset::QtWidget(window)->grab().toImage();
  EXPECT_EQ(two.pixelColor(9, 19), QColor(128, 128, 128));  // several: the secondary colour
  EXPECT_EQ(two.pixelColor(30, 19), QColor(Qt::white));     // and no midpoints
  EXPECT_EQ(two.pixelColor(60, 60), QColor(Qt::white));     // the window between them
}

TEST(GridValues, StepsStayWithinOneToThirtyTwo) {
  EXPECT_EQ(ClampGridValue(0), 1);
  EXPECT_EQ(ClampGridValue(-4), 1);
  EXPECT_EQ(ClampGridValue(8), 8);
  EXPECT_EQ(ClampGridValue(33), 32);
  TStretchHandle frame(nullptr);
  frame.SetGridX(0);
  EXPECT_EQ(frame.GridX(), 1);
  EXPECT_FALSE(frame.SnapToGrid());
  frame.SetSnapToGrid(true);
  // Switching snapping on replaces both steps with 8, whatever was set before; the 1 from above is
  // gone.
  EXPECT_EQ(frame.GridX(), 8);
  EXPECT_EQ(frame.GridY(), 8);
}

}  // namespace
