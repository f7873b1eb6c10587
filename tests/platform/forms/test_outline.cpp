// Outlines drawn by XOR over a window, above its windowed children, outside
// painting: drawing a rectangle twice takes it off again.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Outline.h"
#include "platform/forms/WidgetSet.h"

namespace {

class TTopWindow : public TPanel {
 public:
  TTopWindow() : TPanel(nullptr) {}
  bool Showing() const override { return Visible(); }
};

}  // namespace

TEST(Outline, DrawnAboveWindowedChildrenAndErasedByDrawingAgain) {
  auto* top = new TTopWindow;
  top->SetBounds(0, 0, 200, 100);
  top->SetColor(clWhite);
  top->SetBevelOuter(bvNone);
  auto* panel = new TPanel(top);
  panel->SetBounds(50, 0, 100, 100);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clBlack);
  panel->SetParent(top);
  top->UpdateShowing();
  SetOutlineLogging(true);

  const TRect r = Rect(20, 20, 120, 60);
  DrawFocusRect(top, r);
  EXPECT_EQ(OutlinesOn(top), std::vector<TRect>{r});
  QImage drawn = widgetset::QtWidget(top)->grab().toImage();
  // The dotted outline inverts what is beneath it: white over the window,
  // black over the child, which it crosses.
  EXPECT_EQ(drawn.pixelColor(20, 20), QColor(Qt::black));
  EXPECT_EQ(drawn.pixelColor(21, 20), QColor(Qt::white));  // dotted
  EXPECT_EQ(drawn.pixelColor(60, 20), QColor(Qt::white));
  EXPECT_EQ(drawn.pixelColor(119, 59), QColor(Qt::white));  // the last pixel inside, on the child
  EXPECT_EQ(drawn.pixelColor(60, 30), QColor(Qt::black));   // inside: untouched

  DrawFocusRect(top, r);
  EXPECT_TRUE(OutlinesOn(top).empty());
  QImage erased = widgetset::QtWidget(top)->grab().toImage();
  EXPECT_EQ(erased.pixelColor(20, 20), QColor(Qt::white));
  EXPECT_EQ(erased.pixelColor(60, 20), QColor(Qt::black));

  ASSERT_EQ(OutlineLog().size(), 2u);
  EXPECT_TRUE(OutlineLog()[0].Drawn);
  EXPECT_FALSE(OutlineLog()[1].Drawn);
  EXPECT_EQ(OutlineLog()[1].Window, top);
  SetOutlineLogging(false);
  top->Free();
}
