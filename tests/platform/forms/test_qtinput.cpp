// Real Qt input events take the same road as messages: the widget set turns
// them into window messages at the top-level window.

#include <gtest/gtest.h>
#include <QPointer>
#include <QTest>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/WidgetSet.h"
#include "platform/forms/WidgetSetApi.h"

namespace {

// A top-level window: showing whenever it is visible.
class TTopWindow : public TPanel {
 public:
  explicit TTopWindow() : TPanel(nullptr) {}
  bool Showing() const override { return Visible(); }
};

// Every control logs under its own name and in its own coordinates. The input tests compare the
// whole log, so an event that reaches the wrong control, or arrives twice, fails them just as a
// missing one does.
struct QtSurface : ::testing::Test {
  // Stays declared first: members are initialised in the order of declaration, and the three below
  // take top as their owner.
  TTopWindow* top = new TTopWindow;
  TLabel* label = new TLabel(top);
  TPanel* panel = new TPanel(top);
  TShape* shape = new TShape(top);
  std::vector<std::string> log;

  QtSurface() {
    top->SetBounds(50, 50, 400, 300);
    label->SetBounds(10, 10, 50, 20);
    panel->SetBounds(200, 100, 100, 100);
    shape->SetBounds(5, 5, 20, 20);
    label->SetParent(top);
    panel->SetParent(top);
    // Owner and parent differ here. The shape is owned by top but sits on the panel, so its (5,5)
    // counts from the panel's corner.
    shape->SetParent(panel);
    for (auto [c, name] : {std::pair<TControl*, std::string>{label, "label"},
                           {panel, "panel"},
                           {shape, "shape"},
                           {top, "top"}}) {
      // The handler outlives this turn of the loop, so it keeps its own copy of name.
      c->OnMouseDown = [this, name](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
        log.push_back(name + " down " + std::to_string(x) + "," + std::to_string(y));
      };
      c->OnMouseMove = [this, name](TObject*, TShiftState, Integer x, Integer y) {
        log.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
      };
      c->OnClick = [this, name](TObject*) { log.push_back(name + " click"); };
    }
    top->UpdateShowing();
  }
  ~QtSurface() override { top->Free(); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(QtSurface, WidgetsFollowTheControls) {
  QWidget* w = widgetset::QtWidget(top);
  QWidget* p = widgetset::QtWidget(panel);
  ASSERT_TRUE(w && p);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(p->parentWidget(), w);
  EXPECT_EQ(p->geometry(), QRect(200, 100, 100, 100));
  // No events are processed between the change and the check, so the model has to move its widget
  // directly.
  panel->SetBounds(10, 20, 30, 40);
  EXPECT_EQ(p->geometry(), QRect(10, 20, 30, 40));
  panel->SetVisible(false);
  EXPECT_FALSE(p->isVisible());
  // Window-less controls have no window: their parent paints them.
  EXPECT_EQ(w->findChildren<QWidget*>().size(), 1);
  top->SetCaption("Report");
  EXPECT_EQ(w->windowTitle(), "Report");
}

// A QPointer turns null when Qt deletes its widget, so the test can tell a hidden widget from a
// destroyed one.
TEST_F(QtSurface, AFreedControlsWidgetsGoAndNoneStaysOnTheScreen) {
  // Windows on the panel: a memo, and a panel holding another memo.
  auto* memo = new TMemo(panel);
  auto* inner = new TPanel(panel);
  auto* innerMemo = new TMemo(inner);
  memo->SetParent(panel);
  inner->SetParent(panel);
  innerMemo->SetParent(inner);
  auto* alone = new TMemo(top);
  alone->SetParent(top);
  QPointer<QWidget> p = widgetset::QtWidget(panel), m = widgetset::QtWidget(memo),
                    i = widgetset::QtWidget(inner), im = widgetset::QtWidget(innerMemo),
                    a = widgetset::QtWidget(alone);
  ASSERT_TRUE(p && m && i && im && a);
  ASSERT_TRUE(m->isVisible() && im->isVisible());

  // Freed alone, a control's window leaves its parent at once.
  alone->Free();
  // The widget outlives its control for a moment. It is already hidden and without a parent, and
  // goes when events are processed below.
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(a->parentWidget(), nullptr);
  // Freed with its parent, it goes with the parent's window.
  panel->Free();
  // A null pointer passes too, since a child widget may be deleted together with its parent's.
  // What must not happen is a widget left visible.
  for (QWidget* w : {p.data(), m.data(), i.data(), im.data()}) EXPECT_TRUE(!w || !w->isVisible());
  EXPECT_TRUE(widgetset::QtWidget(top)->findChildren<QWidget*>().empty());
  widgetset::ProcessEvents(false);
  for (const QPointer<QWidget>& w : {p, m, i, im, a}) EXPECT_TRUE(w.isNull());
}

// The label starts at (10,10), so (15,12) on top becomes 5,2. The shape starts at (5,5), so
// (10,10) on the panel becomes 5,5. Neither top nor panel logs a line of its own.
TEST_F(QtSurface, AQtClickOnAWindowlessControlReachesItThroughItsParent) {
  QTest::mouseClick(widgetset::QtWidget(top), Qt::LeftButton, {}, QPoint(15, 12));
  QTest::mouseClick(widgetset::QtWidget(panel), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(log, (Lines{"label down 5,2", "label click", "shape down 5,5", "shape click"}));
}

// The press gives the label the capture, so the move sent to the panel's widget is still the
// label's: 200+50-10 = 240 and 100+50-10 = 140. The release falls outside the label, so no click
// follows, and it ends the capture.
TEST_F(QtSurface, AQtPressOnALabelHoldsTheMouseOverOtherWindows) {
  QTest::mousePress(widgetset::QtWidget(top), Qt::LeftButton, {}, QPoint(15, 12));
  // Names no button as changed but the left one as held, as Qt reports a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(50, 50),
                   widgetset::QtWidget(panel)->mapToGlobal(QPointF(50, 50)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widgetset::QtWidget(panel), &move);
  QTest::mouseRelease(widgetset::QtWidget(panel), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(log, (Lines{"label down 5,2", "label move 240,140"}));
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

namespace {
// A windowed control with a native Qt window of its own.
class TNativeBox : public TWinControl {
 public:
  explicit TNativeBox(TComponent* owner) : TWinControl(owner) {}
  QWidget* native = nullptr;
  int nativePresses = 0;

 protected:
  // Hands the widget to the widget set and keeps the pointer, so that the test can send events
  // straight to it.
  TWidget* CreateWidget() override {
    struct Box : QWidget {
      TNativeBox* owner;
      explicit Box(TNativeBox* o) : owner(o) {}
      void mousePressEvent(QMouseEvent* e) override {
        ++owner->nativePresses;
        // Accepted, so Qt does not offer the press to the parent widget, where it would count a
        // second time.
        e->accept();
      }
    };
    native = new Box(this);
    return widgetset::Adopt(this, native);
  }
};
}  // namespace

// The widget set has to pass the press to the model once and then let the box's own handler run. A
// press sent on through top as well would show up as a second count or as a line in the log.
TEST_F(QtSurface, ANativeWindowSeesInputAfterTheModelAndOnlyOnce) {
  auto* box = new TNativeBox(top);
  box->SetBounds(100, 10, 50, 50);
  box->SetParent(top);
  int modelPresses = 0;
  box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { ++modelPresses; };
  QTest::mousePress(box->native, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(box->native, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(modelPresses, 1);
  EXPECT_EQ(box->nativePresses, 1);
  EXPECT_TRUE(log.empty());  // the window behind it heard nothing
}
