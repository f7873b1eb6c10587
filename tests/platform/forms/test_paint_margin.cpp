// Controls that draw around themselves on their parent's window: what they
// draw is painted with them and taken away when they move or stop drawing it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWidget>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/WidgetSet.h"

namespace {

class TTopWindow : public TPanel {
 public:
  TTopWindow() : TPanel(nullptr) {}
  bool Showing() const override { return Visible(); }
};

// A frame 2 pixels outside its rectangle, drawn on the parent.
template <class Base>
class TFramed : public Base {
 public:
  explicit TFramed(TComponent* owner) : Base(owner) {}
  bool framed = true;
  Integer ParentPaintMargin() const override { return 3; }
  void PaintOnParent(TCanvas* c) override {
    if (!framed) return;
    c->Pen()->SetColor(clRed);
    c->Pen()->SetWidth(1);
    c->MoveTo(this->Left() - 2, this->Top() - 2);
    c->LineTo(this->Left() + this->Width() + 2, this->Top() - 2);
    c->LineTo(this->Left() + this->Width() + 2, this->Top() + this->Height() + 2);
    c->LineTo(this->Left() - 2, this->Top() + this->Height() + 2);
    c->LineTo(this->Left() - 2, this->Top() - 2);
  }
};

// Collects the areas the window system asks the window to paint again.
class PaintWatch : public QObject {
 public:
  QRegion asked;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) asked += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
};

// What the window shows when only Area is painted again.
QImage painted(TWinControl* top, const QRegion& Area) {
  QWidget* w = widgetset::QtWidget(top);
  QImage img(w->size(), QImage::Format_RGB32);
  img.fill(Qt::white);
  w->render(&img, Area.boundingRect().topLeft(), Area);
  return img;
}

// The pixel at (x, y) is painted again after the last change, and shows colour.
void expectRepainted(TWinControl* top, PaintWatch& watch, int x, int y, QColor colour) {
  watch.asked = QRegion();
  QApplication::processEvents();
  EXPECT_TRUE(watch.asked.contains(QPoint(x, y))) << x << "," << y;
  EXPECT_EQ(painted(top, QRegion(x, y, 1, 1)).pixelColor(x, y), colour) << x << "," << y;
}

template <class Control>
void checkMovesAndStops() {
  auto* top = new TTopWindow;
  top->SetBounds(0, 0, 200, 120);
  top->SetColor(clWhite);
  top->SetBevelOuter(bvNone);
  auto* c = new TFramed<Control>(top);
  c->SetBounds(20, 20, 30, 30);
  c->SetParent(top);
  top->UpdateShowing();
  PaintWatch watch;
  widgetset::QtWidget(top)->installEventFilter(&watch);
  QApplication::processEvents();
  // Painting only the frame's pixels, outside the control, draws it.
  EXPECT_EQ(painted(top, QRegion(18, 30, 1, 1)).pixelColor(18, 30), QColor(Qt::red));
  EXPECT_EQ(painted(top, QRegion(52, 52, 1, 1)).pixelColor(52, 52), QColor(Qt::red));

  c->SetBounds(100, 60, 20, 20);
  expectRepainted(top, watch, 18, 30, Qt::white);  // nothing stays behind
  c->SetBounds(101, 60, 20, 20);
  expectRepainted(top, watch, 123, 82, Qt::red);

  c->framed = false;
  c->Invalidate();
  expectRepainted(top, watch, 123, 82, Qt::white);
  widgetset::QtWidget(top)->removeEventFilter(&watch);
  top->Free();
}

}  // namespace

TEST(PaintMargin, AWindowlessControlDrawsAroundItselfAndLeavesNothingBehind) {
  checkMovesAndStops<TShape>();
}

TEST(PaintMargin, AWindowedControlDrawsAroundItselfAndLeavesNothingBehind) {
  checkMovesAndStops<TPanel>();
}

TEST(ScrollBars, StayAboveTheChildrenOfTheirForm) {
  auto* Form = new TForm(nullptr);
  Form->SetBounds(0, 0, 300, 200);
  Form->HorzScrollBar()->SetRange(2000);
  Form->Show();
  auto* Wide = new TPanel(Form);
  Wide->SetBounds(0, 150, 4000, 40);
  Wide->SetParent(Form);
  Wide->BringToFront();
  QScrollBar* Bar = widgetset::ScrollBar(Form, true);
  ASSERT_NE(Bar, nullptr);
  QWidget* Panel = widgetset::OuterWidget(Wide);
  const QObjectList& Stack = Bar->parentWidget()->children();
  EXPECT_GT(Stack.indexOf(Bar), Stack.indexOf(Panel));
  Form->Free();
}
