// Messages, their dispatch to message methods, and mouse input reaching the
// right control: window-less controls through their parent, capture.

#include <gtest/gtest.h>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

namespace {

// Records what the user's mouse did to a control.
struct Log {
  std::vector<std::string> lines;
  // Sets all four mouse handlers of c to write to lines. They keep a pointer to this Log, so it
  // must outlive the control's last event; the name is copied.
  void watch(TControl* c, const std::string& name) {
    c->OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState s, Integer x, Integer y) {
      lines.push_back(name + " down" + (b == mbRight ? "R" : "") + " " + std::to_string(x) + "," +
                      std::to_string(y) + (s.Contains(ssShift) ? " shift" : ""));
    };
    c->OnMouseMove = [this, name](TObject*, TShiftState, Integer x, Integer y) {
      lines.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
    };
    c->OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
      lines.push_back(name + " up " + std::to_string(x) + "," + std::to_string(y));
    };
    c->OnClick = [this, name](TObject*) { lines.push_back(name + " click"); };
  }
};

// A window with a label, a second label over it, and a panel holding a shape.
struct Surface : ::testing::Test {
  // Owns all the other controls, so freeing it frees them. That happens in the destructor's body,
  // while log still exists for the handlers.
  TPanel* window = new TPanel(nullptr);
  TLabel* label = new TLabel(window);
  TLabel* over = new TLabel(window);
  TPanel* panel = new TPanel(window);
  TShape* shape = new TShape(window);
  Log log;

  Surface() {
    window->SetBounds(0, 0, 400, 300);
    label->SetBounds(10, 10, 50, 20);
    // Label covers x 10 to 59 and this one 40 to 89, so a point such as (45, 15) lies in both.
    over->SetBounds(40, 10, 50, 20);
    panel->SetBounds(200, 100, 100, 100);
    shape->SetBounds(5, 5, 20, 20);
    // Order matters: over gets its parent after label and so lies on top of it.
    for (TControl* c : std::initializer_list<TControl*>{label, over, panel}) c->SetParent(window);
    shape->SetParent(panel);
    log.watch(window, "window");
    log.watch(label, "label");
    log.watch(over, "over");
    log.watch(panel, "panel");
    log.watch(shape, "shape");
  }
  ~Surface() override { window->Free(); }

  // Input enters at the window in the window's coordinates, whichever control is meant;
  // DeliverMouseInput finds the target and translates the point.
  void input(uint32_t msg, Word keys, Integer x, Integer y) {
    DeliverMouseInput(window, msg, keys, x, y);
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(Surface, AClickOnAWindowlessControlReachesItThroughItsParent) {
  input(WM_LBUTTONDOWN, MK_LBUTTON, 15, 12);
  input(WM_LBUTTONUP, 0, 16, 13);
  // Positions are the label's own: 15 - 10 = 5 and 12 - 10 = 2. The click comes before the up
  // event.
  EXPECT_EQ(log.lines, (Lines{"label down 5,2", "label click", "label up 6,3"}));
}

TEST_F(Surface, TheTopMostWindowlessControlTakesThePress) {
  input(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 45, 15);
  input(WM_LBUTTONUP, 0, 45, 15);
  // The same point now belongs to label, which sees x as 45 - 10 = 35 where over saw 45 - 40 = 5.
  label->BringToFront();
  input(WM_LBUTTONDOWN, MK_LBUTTON, 45, 15);
  input(WM_LBUTTONUP, 0, 45, 15);
  EXPECT_EQ(log.lines, (Lines{"over down 5,5 shift", "over click", "over up 5,5", "label down 35,5",
                              "label click", "label up 35,5"}));
}

TEST_F(Surface, HiddenAndDisabledControlsAreSeenThrough) {
  over->SetVisible(false);
  input(WM_LBUTTONDOWN, MK_LBUTTON, 45, 15);
  input(WM_LBUTTONUP, 0, 45, 15);
  log.lines.clear();
  // With over hidden and label disabled, the press falls to the window itself and keeps its
  // position, 45,15.
  label->SetEnabled(false);
  input(WM_RBUTTONDOWN, MK_RBUTTON, 45, 15);
  EXPECT_EQ(log.lines, (Lines{"window downR 45,15"}));
}

TEST_F(Surface, ACaptureHoldsTheMouseUntilReleased) {
  input(WM_LBUTTONDOWN, MK_LBUTTON, 15, 12);
  EXPECT_EQ(GetCaptureControl(), label);
  input(WM_MOUSEMOVE, MK_LBUTTON, 250, 150);  // over the panel, still the label's
  input(WM_LBUTTONUP, 0, 250, 150);           // released outside: no click
  EXPECT_EQ(GetCaptureControl(), nullptr);
  input(WM_MOUSEMOVE, 0, 250, 150);
  // The label's positions are still measured from its corner, 250 - 10 = 240, though the mouse is
  // far outside it. After the release the same point goes to the panel as 250 - 200 = 50.
  EXPECT_EQ(log.lines, (Lines{"label down 5,2", "label move 240,140", "label up 240,140",
                              "panel move 50,50"}));
}

TEST_F(Surface, WindowedChildrenGetTheirOwnCoordinatesAndPassThemOn) {
  // Two steps of translation: 210 - 200 = 10 in the panel, then 10 - 5 = 5 in the shape.
  input(WM_LBUTTONDOWN, MK_LBUTTON, 210, 110);  // the shape inside the panel
  input(WM_LBUTTONUP, 0, 210, 110);
  input(WM_LBUTTONDOWN, MK_LBUTTON, 260, 150);  // the panel itself
  input(WM_LBUTTONUP, 0, 260, 150);
  EXPECT_EQ(log.lines, (Lines{"shape down 5,5", "shape click", "shape up 5,5", "panel down 60,50",
                              "panel click", "panel up 60,50"}));
}

TEST_F(Surface, ACapturedControlThatIsFreedLetsGo) {
  input(WM_LBUTTONDOWN, MK_LBUTTON, 210, 110);
  EXPECT_EQ(GetCaptureControl(), shape);
  shape->Free();
  EXPECT_EQ(GetCaptureControl(), nullptr);
  panel->SetMouseCapture(true);
  // For a control with a window of its own the capture also shows as a window handle, which must
  // be back to 0 once the panel is freed.
  EXPECT_EQ(GetCapture(), panel->Handle());
  panel->Free();
  EXPECT_EQ(GetCapture(), 0u);
  // With the captures gone, a move must reach the window again and not a freed control.
  input(WM_MOUSEMOVE, 0, 1, 1);
  EXPECT_EQ(log.lines.back(), "window move 1,1");
}

namespace {

// A control with message methods of its own, one calling the inherited handling.
class TPainter : public TCustomControl {
  VARTO_CLASS(TPainter)
 public:
  explicit TPainter(TComponent* owner) : TCustomControl(owner) {}
  std::vector<std::string> seen;
  void WMPaint(TMessage& m) {
    seen.push_back("paint");
    // The result set here is what SendMessage returns to its caller.
    m.Result = 7;
  }
  void WMLButtonDown(TMessage& m) {
    seen.push_back("own press");
    // The class passed tells the search to begin above TPainter. Starting at TPainter itself would
    // find this method again and never end.
    DispatchInherited(TPainter::StaticClass(), m);  // the control's usual press handling
  }
  // Messages that no method handles end here, as do those whose inherited handling passes them on.
  // WParam is kept so that a test can compare it with what was sent.
  void DefaultHandler(TMessage& m) override {
    seen.push_back("default " + std::to_string(m.Msg));
    lastWParam = m.WParam;
  }
  WPARAM lastWParam = 0;
};

const TClassInfo& TPainter::StaticClass() {
  // The last list ties each message number to its method. Without an entry here a method is never
  // called by dispatch, whatever its name.
  static const TClassInfo info{"TPainter",
                               &TCustomControl::StaticClass(),
                               nullptr,
                               {},
                               {},
                               {MessageHandler<&TPainter::WMPaint>(WM_PAINT),
                                MessageHandler<&TPainter::WMLButtonDown>(WM_LBUTTONDOWN)}};
  return info;
}

}  // namespace

TEST(Messages, DispatchToMessageMethodsInheritedHandlingAndDefault) {
  TPainter p(nullptr);
  p.SetBounds(0, 0, 10, 10);
  bool pressed = false;
  p.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { pressed = true; };
  EXPECT_EQ(SendMessage(p.Handle(), WM_PAINT, 0, 0), 7);
  SendMessage(p.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(2, 3));
  SendMessage(p.Handle(), 2024, 0, 0);
  // The usual press handling ends in the default handling, as the window's own would.
  EXPECT_EQ(p.seen,
            (std::vector<std::string>{"paint", "own press", "default 513", "default 2024"}));
  EXPECT_TRUE(pressed);
  // The capture is shared by the whole process, so one taken by the press must not last into the
  // next test.
  ReleaseCapture();
}

TEST(Messages, PostedMessagesArriveInOrderAndNotAtAFreedWindow) {
  auto* a = new TPainter(nullptr);
  auto* b = new TPainter(nullptr);
  // Handles are read now because hb is still used after b is freed.
  HWND ha = a->Handle(), hb = b->Handle();
  EXPECT_TRUE(PostMessage(ha, 2025, 1, 0));
  EXPECT_TRUE(PostMessage(hb, 2026, 0, 0));
  EXPECT_TRUE(PostMessage(ha, 2027, 0, 0));
  // Posting only queues; nothing arrives until ProcessPostedMessages runs.
  EXPECT_TRUE(a->seen.empty());
  b->Free();
  // Returns true when there was something to process and false on an empty queue, as the second
  // call shows. The message for b is dropped without disturbing the order of the other two.
  EXPECT_TRUE(ProcessPostedMessages());
  EXPECT_EQ(a->seen, (std::vector<std::string>{"default 2025", "default 2027"}));
  EXPECT_FALSE(ProcessPostedMessages());
  EXPECT_EQ(SendMessage(hb, WM_PAINT, 0, 0), 0);
  EXPECT_FALSE(PostMessage(hb, WM_PAINT, 0, 0));
  a->Free();
}

TEST(Messages, AWindowHandleInWParamArrivesWhole) {
  TPainter p(nullptr);
  // 0x10007 does not fit in 16 bits and would arrive as 7 if cut; the last value fills all 32
  // bits. Sending and posting are both tried, since each carries WParam its own way.
  const WPARAM handles[] = {p.Handle(), 0x10000u + 7, 0xFFFFFFFFu};
  for (WPARAM h : handles) {
    SendMessage(p.Handle(), 2025, h, 0);
    EXPECT_EQ(p.lastWParam, h);
    PostMessage(p.Handle(), 2025, h, 0);
    ProcessPostedMessages();
    EXPECT_EQ(p.lastWParam, h);
  }
}

TEST(Messages, PositionsAreSigned16BitWords) {
  // -5 is packed as the word 0xFFFB, which would read back as 65531 if the sign were lost.
  TMessage m{WM_MOUSEMOVE, 0, PointToLParam(-5, 300)};
  EXPECT_EQ(m.XPos(), -5);
  EXPECT_EQ(m.YPos(), 300);
  // MakeLong takes the low word first.
  EXPECT_EQ(LoWord(MakeLong(1, 2)), 1);
  EXPECT_EQ(HiWord(MakeLong(1, 2)), 2);
}
