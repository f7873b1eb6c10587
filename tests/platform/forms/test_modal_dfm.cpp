// A modal dialog loaded from its form description answers by its buttons,
// clicked as a user clicks them.

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/forms/Buttons.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/WidgetSet.h"

namespace {

class TTestDialog : public TForm {
  VARTO_CLASS(TTestDialog)
 public:
  explicit TTestDialog(TComponent* owner) : TForm(owner, TFormCreation::Deferred) {
    CompleteCreation();
  }
  bool created = false;
  void FormCreate(TObject*) { created = true; }
};

const TClassInfo& TTestDialog::StaticClass() {
  static const TClassInfo info{
      "TTestDialog",
      &TForm::StaticClass(),
      nullptr,
      {},
      {PublishedMethod<&TTestDialog::FormCreate>("FormCreate")},
      {},
#include "tests/platform/forms/TestDialog.dfm.inc"
  };
  return info;
}

// Shows the dialog modally and clicks the named button once it is up.
TModalResult runAndClick(const char* button) {
  auto* dlg = new TTestDialog(Application);
  std::string name = button;
  QTimer::singleShot(0, [dlg, name] {
    auto* b = dynamic_cast<TWinControl*>(dlg->FindComponent(name));
    QWidget* w = widgetset::QtWidget(b);
    if (w) QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
  });
  // A dialog that no click reached must not hang the test.
  QTimer::singleShot(5000, [dlg] { dlg->SetModalResult(mrAbort); });
  TModalResult r = dlg->ShowModal();
  EXPECT_TRUE(dlg->created);
  EXPECT_EQ(dlg->Caption(), "DialogBox");
  EXPECT_EQ(dlg->ClientWidth(), 317);
  dlg->Free();
  return r;
}

}  // namespace

TEST(ModalFormDescription, ReturnsTheResultOfTheButtonClicked) {
  EXPECT_EQ(runAndClick("OKBtn"), mrOk);
  EXPECT_EQ(runAndClick("CancelBtn"), mrCancel);
}
