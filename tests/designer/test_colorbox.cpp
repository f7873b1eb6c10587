/*
 * Checks the designer's colour list box: how it is made, what it refuses as an owner, and the
 * pixels it paints. The fixture gives each test a form to hold the box. Single items are drawn off
 * screen through paintItem, into an image filled with magenta so that a pixel left alone can be
 * told from a painted one, and are compared with ColorPalette. The closed box is instead grabbed
 * from its Qt widget once the form is shown.
 */
#include <QComboBox>
#include <QImage>

#include "designer/Zzcolbox.h"
#include "engine/Varto_un.h"
#include "platform/forms/WidgetSet.h"
#include "platform/graphics/QtBridge.h"
#include "platform/graphics/QtCanvas.h"
#include "tests/designer/DesignerFixture.h"

namespace {

class ColorBoxTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Form = new TForm(Application);
    Form->SetBounds(0, 0, 200, 120);
  }
  void TearDown() override {
    delete Form;
    DesignerTest::TearDown();
  }
  // Item Index as the list paints it into a 40 by 16 cell of a magenta image.
  QImage paintItem(TColorBox* Box, Integer Index, TOwnerDrawState State) {
    QImage img(40, 16, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    BindCanvas(Box->Canvas(), &img);
    Box->PaintItem(Index, Rect(0, 0, 40, 16), State);
    // The image belongs to this call and the box lives on, so the canvas must let go of it before
    // the return.
    BindCanvas(Box->Canvas(), static_cast<QImage*>(nullptr));
    return img;
  }
  TForm* Form = nullptr;
};

TEST_F(ColorBoxTest, MadeInCodeItIsAnOwnerDrawnBoxOfSixteenItemsOnItsForm) {
  auto* box = new TColorBox(Form);
  EXPECT_EQ(box->Parent(), Form);
  EXPECT_EQ(box->Style(), csOwnerDrawFixed);
  EXPECT_EQ(box->Width(), 73);
  ASSERT_EQ(box->Items()->Count(), 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(box->Items()->Get(i), IntToStr(i + 1));
    EXPECT_EQ(box->Items()->Objects(i), nullptr);
  }
}

TEST_F(ColorBoxTest, AnOwnerThatIsNotAFormCannotMakeOne) {
  TComponent owner(nullptr);
  try {
    new TColorBox(&owner);
    FAIL() << "made a box on a plain component";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid class typecast");
  }
  // The failed constructor must take the box out of its owner again, or the owner would keep a
  // pointer to a freed object.
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(ColorBoxTest, EachItemIsASwatchOfItsPaletteColourInsideItsMargins) {
  auto* box = new TColorBox(Form);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    // Selected or not, the swatch keeps its own colour.
    for (TOwnerDrawState state : {TOwnerDrawState(0), OwnerDrawBit(odSelected)}) {
      QImage img = paintItem(box, Integer(i), state);
      QRgb swatch = ToQColor(ColorPalette[i]).rgb();
      // In the 40 by 16 cell the swatch covers x 2 to 36 and y 2 to 12; two opposite corners and a
      // point near the centre are tested.
      EXPECT_EQ(img.pixel(2, 2), swatch);
      EXPECT_EQ(img.pixel(36, 12), swatch);
      EXPECT_EQ(img.pixel(20, 8), swatch);
      // Two pixels left and top, three right and bottom stay as they were.
      for (QPoint p : {QPoint(1, 8), QPoint(20, 1), QPoint(37, 8), QPoint(20, 13)})
        EXPECT_EQ(img.pixel(p), QColor(Qt::magenta).rgb()) << p.x() << "," << p.y();
    }
  }
}

TEST_F(ColorBoxTest, BlackTwiceSilverAndNoGrey) {
  EXPECT_EQ(ColorPalette[0], clBlack);
  EXPECT_EQ(ColorPalette[4], clBlack);
  EXPECT_EQ(ColorPalette[8], clSilver);
  for (TColor c : ColorPalette) EXPECT_NE(c, clGray);
}

TEST_F(ColorBoxTest, TheClosedBoxShowsTheChosenSwatch) {
  auto* box = new TColorBox(Form);
  box->SetBounds(10, 10, 105, 22);
  box->SetItemHeight(16);
  Form->Show();
  box->SetItemIndex(9);  // red
  QWidget* w = widgetset::QtWidget(box);
  ASSERT_NE(w, nullptr);
  QImage img = w->grab().toImage();
  int red = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (QColor(img.pixel(x, y)) == QColor(Qt::red)) ++red;
  EXPECT_GT(red, 200);  // a swatch, not a text
}

}  // namespace
