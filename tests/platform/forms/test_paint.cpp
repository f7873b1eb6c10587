// Windows paint their background and their window-less children, each child
// with its own origin and clipped to its bounds, beneath windowed children.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/WidgetSet.h"

namespace {

class TTopWindow : public TPanel {
 public:
  TTopWindow() : TPanel(nullptr) {}
  bool Showing() const override { return Visible(); }
};

// Fills more than its own bounds, so that clipping shows.
class TBlot : public TGraphicControl {
 public:
  explicit TBlot(TComponent* owner, TColor color) : TGraphicControl(owner), color_(color) {}
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    Canvas()->Brush()->SetColor(color_);
    Canvas()->FillRect(Rect(-20, -20, 200, 200));
    Canvas()->Pen()->SetColor(clBlack);
    Canvas()->MoveTo(0, 0);
    Canvas()->LineTo(5, 0);
  }

 private:
  TColor color_;
};

QColor at(const QImage& img, int x, int y) {
  return img.pixelColor(x, y);
}

}  // namespace

TEST(Paint, BackgroundChildrenInOrderClippedAndWindowsOnTop) {
  auto* top = new TTopWindow;
  top->SetBounds(0, 0, 200, 100);
  top->SetColor(clWhite);
  auto* under = new TBlot(top, clRed);
  under->SetBounds(10, 10, 40, 20);
  under->SetParent(top);
  auto* over = new TBlot(top, clBlue);
  over->SetBounds(30, 20, 40, 20);
  over->SetParent(top);
  auto* panel = new TPanel(top);
  panel->SetBounds(120, 0, 40, 40);
  panel->SetColor(clLime);
  panel->SetParent(top);
  auto* hidden = new TBlot(top, clYellow);
  hidden->SetBounds(0, 60, 20, 20);
  hidden->SetVisible(false);
  hidden->SetParent(top);
  top->UpdateShowing();

  QImage img = widgetset::QtWidget(top)->grab().toImage();
  EXPECT_EQ(at(img, 5, 5), QColor(Qt::white));     // the window's own colour
  EXPECT_EQ(at(img, 15, 15), QColor(Qt::red));     // the lower child
  EXPECT_EQ(at(img, 35, 25), QColor(Qt::blue));    // the upper child covers the lower
  EXPECT_EQ(at(img, 75, 25), QColor(Qt::white));   // clipped at the child's right edge
  EXPECT_EQ(at(img, 12, 10), QColor(Qt::black));   // drawn from the child's own origin
  EXPECT_EQ(at(img, 130, 10), QColor(Qt::green));  // the windowed child, clLime
  EXPECT_EQ(at(img, 5, 65), QColor(Qt::white));    // hidden children do not paint
  EXPECT_EQ(hidden->paints, 0);
  top->Free();
}
