// The standard controls as a user meets them: native windows that show what
// the model holds, and events fired as the class library fires them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Spin.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/WidgetSet.h"
#include "platform/graphics/QtCanvas.h"

namespace {

class TTopWindow : public TPanel {
 public:
  TTopWindow() : TPanel(nullptr) {}
  // Goes by its own visibility alone, so the tests can put controls on the screen without a form
  // around them.
  bool Showing() const override { return Visible(); }
};

// A shown top-level window that frees what it holds.
struct Window : ::testing::Test {
  TTopWindow* top = new TTopWindow;
  Window() { top->SetBounds(0, 0, 400, 300); }
  // Controls made by the tests have top as their owner, so a test frees one itself when it must be
  // gone sooner.
  ~Window() override { top->Free(); }

  // Makes a control that top both owns and holds as parent. The parameter is called top_ because
  // top would hide the member that the body needs.
  template <class C>
  C* add(int left, int top_, int width, int height) {
    auto* c = new C(top);
    c->SetBounds(Integer(left), Integer(top_), Integer(width), Integer(height));
    c->SetParent(top);
    return c;
  }
  // What a test sets before this call has to be taken over when the widget is made; what it sets
  // afterwards has to reach the live widget. Many tests below do both on purpose.
  void show() { top->UpdateShowing(); }
  // Gives null when the control has no widget or one of another class, which is why callers assert
  // the result before a longer use.
  template <class W>
  W* native(TWinControl* c) {
    return qobject_cast<W*>(widgetset::QtWidget(c));
  }
};

std::vector<std::string> itemsOf(const TStrings* s) {
  std::vector<std::string> out;
  for (int i = 0; i < s->Count(); ++i) out.push_back(s->Get(i));
  return out;
}

std::vector<std::string> itemsOf(const QComboBox* c) {
  std::vector<std::string> out;
  for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i).toStdString());
  return out;
}

// Sends the press and the release straight to the control in its own coordinates. No widget is
// involved, so this also works for window-less controls and before show(). Both messages carry the
// same point, so the release counts as inside.
void click(TControl* c, int x = 3, int y = 3) {
  c->Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(Integer(x), Integer(y)));
  c->Perform(WM_LBUTTONUP, 0, PointToLParam(Integer(x), Integer(y)));
}

using Strings = std::vector<std::string>;

}  // namespace

// ---------------------------------------------------------------------------
// Speed buttons

TEST_F(Window, SpeedButtonGroupsKeepOneButtonDownUnlessAllUpIsAllowed) {
  // One row: the buttons clicked in turn, by index, and which of the three must be down
  // afterwards.
  struct Case {
    const char* what;
    bool allowAllUp;
    std::vector<int> clicks;
    std::vector<bool> down;
  };
  // Clicks {1, 1} tell the two settings apart: the first puts button 1 down, and the second lifts
  // it only when all may be up.
  const Case cases[] = {
      {"one goes down", false, {0}, {true, false, false}},
      {"the next takes over", false, {0, 2}, {false, false, true}},
      {"pressed again it stays down", false, {1, 1}, {false, true, false}},
      {"all up allowed: pressed again it goes up", true, {1, 1}, {false, false, false}},
      {"all up allowed: still one at most", true, {0, 1}, {false, true, false}},
  };
  for (const Case& c : cases) {
    std::vector<TSpeedButton*> group;
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
      auto* b = add<TSpeedButton>(10 + 30 * i, 10, 25, 25);
      b->SetGroupIndex(1);
      b->SetAllowAllUp(c.allowAllUp);
      b->OnClick = [&](TObject*) { ++clicks; };
      group.push_back(b);
    }
    // A button of another group is left alone.
    auto* other = add<TSpeedButton>(200, 10, 25, 25);
    other->SetGroupIndex(2);
    other->SetAllowAllUp(true);
    other->SetDown(true);
    for (int i : c.clicks) click(group[size_t(i)]);
    for (size_t i = 0; i < group.size(); ++i) EXPECT_EQ(group[i]->Down(), c.down[i]) << c.what << i;
    // OnClick fires for each click, even for one that leaves the button down as it was.
    EXPECT_EQ(clicks, int(c.clicks.size())) << c.what;
    EXPECT_TRUE(other->Down()) << c.what;
    // The next row makes three new buttons with the same group index on the same parent. Old ones
    // left here would join that group and change its result.
    for (TSpeedButton* b : group) b->Free();
    other->Free();
  }
}

// The group rule holds for code as well as for clicks: putting b down lifts a, and b, being the
// last one down, refuses to go up.
TEST_F(Window, SpeedButtonsDownByCodeReleaseTheGroupAndUngroupedOnesNeverStayDown) {
  auto* a = add<TSpeedButton>(0, 0, 25, 25);
  auto* b = add<TSpeedButton>(30, 0, 25, 25);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->SetDown(true);
  b->SetDown(true);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  b->SetDown(false);  // the only one down of a group without AllowAllUp
  EXPECT_TRUE(b->Down());

  auto* plain = add<TSpeedButton>(60, 0, 25, 25);
  int clicks = 0;
  plain->OnClick = [&](TObject*) { ++clicks; };
  // The press and the release are sent one by one, instead of through click(), so that the state
  // between them can be read.
  plain->Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(3, 3));
  EXPECT_EQ(plain->State(), bsDown);  // pressed while the button is held
  plain->Perform(WM_LBUTTONUP, 0, PointToLParam(3, 3));
  EXPECT_FALSE(plain->Down());
  EXPECT_EQ(plain->State(), bsUp);
  EXPECT_EQ(clicks, 1);
  // Released outside: no click.
  plain->Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam(3, 3));
  // The button is 25 wide, so x = 90 lies well outside it although the press was inside.
  plain->Perform(WM_LBUTTONUP, 0, PointToLParam(90, 3));
  EXPECT_EQ(clicks, 1);
}

// ---------------------------------------------------------------------------
// Check boxes, radio buttons, radio groups

TEST_F(Window, CheckBoxClickFiresOnEveryChangeOfStateAndNeverWithout) {
  auto* box = add<TCheckBox>(10, 10, 120, 20);
  box->SetCaption("Top");
  show();
  std::vector<bool> clicks;
  // Records the state as the handler sees it, so the new state has to be in place before OnClick
  // fires.
  box->OnClick = [&](TObject*) { clicks.push_back(box->Checked()); };
  auto* q = native<QCheckBox>(box);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->text(), "Top");

  // Near the left edge at half height, where the box itself is drawn when the caption is on its
  // right.
  QTest::mouseClick(q, Qt::LeftButton, {}, QPoint(5, q->height() / 2));
  EXPECT_TRUE(box->Checked());
  box->SetChecked(true);  // the same state: no click
  box->SetChecked(false);
  EXPECT_FALSE(q->isChecked());
  box->SetChecked(true);
  EXPECT_TRUE(q->isChecked());
  // The entries come from the mouse click and from the last two SetChecked calls. The first
  // SetChecked finds the box already checked and adds nothing.
  EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));
}

// There is no parent and no widget here: Toggle works on the model alone.
TEST(CheckBox, AClickCyclesThroughGrayedOnlyWhenAllowed) {
  TCheckBox box(nullptr);
  std::vector<TCheckBoxState> seen;
  for (int i = 0; i < 3; ++i) {
    box.Toggle();
    seen.push_back(box.State());
  }
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked, cbChecked}));
  // The box is checked at this point. With the third state allowed it goes from checked to grayed,
  // then to unchecked, then back to checked.
  box.SetAllowGrayed(true);
  seen.clear();
  for (int i = 0; i < 3; ++i) {
    box.Toggle();
    seen.push_back(box.State());
  }
  EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbUnchecked, cbChecked}));
}

// QCheckBox has no setting for the side of its box, so the layout direction stands in for it. A
// left-justified caption needs the right-to-left layout, which puts the box on the right.
TEST_F(Window, CheckBoxCaptionGoesLeftOfTheBoxWhenLeftJustified) {
  auto* box = add<TCheckBox>(10, 10, 120, 20);
  box->SetAlignment(taLeftJustify);
  show();
  EXPECT_EQ(native<QCheckBox>(box)->layoutDirection(), Qt::RightToLeft);
  box->SetAlignment(taRightJustify);
  EXPECT_EQ(native<QCheckBox>(box)->layoutDirection(), Qt::LeftToRight);
}

// Siblings are the buttons with the same parent, not the same owner. All three here are owned by
// top, but a and b sit in the group box while elsewhere sits on top itself.
TEST_F(Window, CheckingARadioButtonUnchecksItsSiblingsOnly) {
  auto* group = add<TGroupBox>(10, 10, 200, 100);
  auto* a = new TRadioButton(top);
  auto* b = new TRadioButton(top);
  a->SetParent(group);
  b->SetParent(group);
  auto* elsewhere = add<TRadioButton>(250, 10, 100, 20);
  elsewhere->SetChecked(true);
  // Checked before any widget exists, whereas b is checked after show(), so the native buttons
  // have to follow the model in both cases.
  a->SetChecked(true);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  show();
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(elsewhere->Checked());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(qobject_cast<QRadioButton*>(widgetset::QtWidget(b))->isChecked());
  EXPECT_FALSE(qobject_cast<QRadioButton*>(widgetset::QtWidget(a))->isChecked());
}

TEST_F(Window, RadioGroupMakesAButtonPerItemAndFollowsItsChecks) {
  auto* g = add<TRadioGroup>(10, 10, 300, 60);
  g->SetColumns(3);
  // The line break at the end closes the third item and does not begin an empty fourth one.
  g->Items()->SetText("Read Committed\r\nDirty Read\r\nRepeatable Read\r\n");
  int clicks = 0;
  g->OnClick = [&](TObject*) { ++clicks; };
  // The buttons exist as soon as the items do: this test never calls show().
  ASSERT_EQ(g->ControlCount(), 3);
  EXPECT_EQ(g->Buttons(1)->Caption(), "Dirty Read");
  // Three columns side by side.
  EXPECT_LT(g->Buttons(0)->Left(), g->Buttons(1)->Left());
  EXPECT_EQ(g->Buttons(0)->Top(), g->Buttons(2)->Top());

  g->SetItemIndex(2);
  EXPECT_TRUE(g->Buttons(2)->Checked());
  EXPECT_EQ(clicks, 1);
  // The link runs both ways: SetItemIndex checks a button, and checking a button moves ItemIndex.
  g->Buttons(0)->SetChecked(true);
  EXPECT_EQ(g->ItemIndex(), 0);
  EXPECT_FALSE(g->Buttons(2)->Checked());
  g->SetItemIndex(7);  // past the end: the last
  EXPECT_EQ(g->ItemIndex(), 2);
  // Takes away the chosen item, which was also the last. The choice falls back to the new last
  // one, index 1, instead of being lost.
  g->Items()->Delete(2);
  EXPECT_EQ(g->ControlCount(), 2);
  EXPECT_EQ(g->ItemIndex(), 1);
}

// ---------------------------------------------------------------------------
// Buttons

namespace {
TWinControl* gResultForm = nullptr;
TModalResult gResult = -1;
void recordResult(TWinControl* form, TModalResult r) {
  gResultForm = form;
  gResult = r;
}

// Puts recordResult in place of the global hook for as long as the object lives. The destructor
// restores the old hook even when a failed ASSERT leaves the test early.
struct HookedResult {
  // Read before the constructor's body replaces the hook, since member initialisers run first.
  decltype(SetParentFormModalResult) saved = SetParentFormModalResult;
  HookedResult() {
    SetParentFormModalResult = recordResult;
    gResultForm = nullptr;
    gResult = -1;
  }
  ~HookedResult() { SetParentFormModalResult = saved; }
};
}  // namespace

TEST_F(Window, BitBtnKindsGiveTheirCaptionAndModalResultAndTheClickSetsTheForms) {
  HookedResult hook;
  struct Case {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
  };
  const Case cases[] = {
      {bkOK, "&OK", mrOk, true, false},
      {bkCancel, "&Cancel", mrCancel, false, true},
      {bkYes, "&Yes", mrYes, true, false},
      {bkNo, "&No", mrNo, false, true},
      {bkAbort, "&Abort", mrAbort, false, false},
      {bkRetry, "&Retry", mrRetry, false, false},
      {bkIgnore, "&Ignore", mrIgnore, false, false},
      {bkAll, "&All", mrAll, false, false},
      {bkHelp, "&Help", mrNone, false, false},
  };
  // Stands between the buttons and top, so the form passed to the hook cannot simply be the
  // button's own parent.
  auto* panel = add<TPanel>(0, 0, 300, 100);
  for (const Case& c : cases) {
    auto* b = new TBitBtn(top);
    b->SetParent(panel);
    b->SetKind(c.kind);
    EXPECT_EQ(b->Caption(), c.caption);
    EXPECT_EQ(b->ModalResult(), c.result) << c.caption;
    EXPECT_EQ(b->Default(), c.isDefault) << c.caption;
    EXPECT_EQ(b->Cancel(), c.isCancel) << c.caption;
    // Repeated for each row, because the new button needs its widget before QTest can click it.
    show();
    int clicks = 0;
    b->OnClick = [&](TObject*) { ++clicks; };
    QTest::mouseClick(qobject_cast<QPushButton*>(widgetset::QtWidget(b)), Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << c.caption;
    EXPECT_EQ(gResultForm, top) << c.caption;  // the top-level control, through the panel
    // gResult keeps the value of the row before if a click reports nothing. The bkHelp row follows
    // mrAll, so it passes only if mrNone is reported as well.
    EXPECT_EQ(gResult, c.result) << c.caption;
    b->Free();
  }
}

namespace {
TWinControl* gClosed = nullptr;
}  // namespace

TEST_F(Window, ACloseBitBtnClosesItsFormInsteadOfClicking) {
  // Saved and restored by hand. Nothing between here and the restoring line may return early, so
  // the checks wait until after it.
  auto saved = CloseParentForm;
  CloseParentForm = [](TWinControl* form) { gClosed = form; };
  gClosed = nullptr;
  auto* panel = add<TPanel>(0, 0, 100, 50);
  auto* b = new TBitBtn(top);
  b->SetParent(panel);
  b->SetKind(bkClose);
  int clicks = 0;
  b->OnClick = [&](TObject*) { ++clicks; };
  // Called on the model directly, so no widget is needed and show() is left out.
  b->Click();
  CloseParentForm = saved;
  EXPECT_EQ(b->Caption(), "&Close");
  EXPECT_EQ(gClosed, top);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Window, ButtonCaptionShowsNativelyAndDialogKeysClickTheDefaultAndCancelButtons) {
  HookedResult hook;
  auto* ok = add<TButton>(10, 10, 75, 25);
  auto* cancel = add<TButton>(100, 10, 75, 25);
  ok->SetCaption("&OK");
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  show();
  // The ampersand reaches the widget unchanged, since Qt marks a button's shortcut letter in the
  // same way.
  EXPECT_EQ(native<QPushButton>(ok)->text(), "&OK");
  ok->SetCaption("&Yes");
  EXPECT_EQ(native<QPushButton>(ok)->text(), "&Yes");

  // The result tells whether the button took the key: 1 for taken, 0 for left to others. Return
  // belongs to the default button and Escape to the cancel button, and each refuses the other's
  // key.
  EXPECT_EQ(cancel->Perform(CM_DIALOGKEY, VK_RETURN, 0), 0);
  EXPECT_EQ(ok->Perform(CM_DIALOGKEY, VK_RETURN, 0), 1);
  EXPECT_EQ(gResult, mrOk);
  EXPECT_EQ(ok->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 0);
  EXPECT_EQ(cancel->Perform(CM_DIALOGKEY, VK_ESCAPE, 0), 1);
  EXPECT_EQ(gResult, mrCancel);
}

// ---------------------------------------------------------------------------
// Edits and memos

TEST_F(Window, EditTextTravelsBothWaysAndEachChangeFiresOnChange) {
  auto* e = add<TEdit>(10, 10, 120, 24);
  // Set before the widget exists, so the limit has to be handed over when it is made.
  e->SetMaxLength(5);
  std::vector<std::string> changes;
  e->OnChange = [&](TObject*) { changes.push_back(e->Text()); };
  show();
  auto* q = native<QLineEdit>(e);
  ASSERT_TRUE(q);
  e->SetText("abc");
  EXPECT_EQ(q->text(), "abc");
  // Puts the cursor after the text without selecting anything, so that insert adds to the text and
  // replaces none of it.
  q->end(false);
  q->insert("d");  // as typed: the window holds at most five characters
  // Four of five places are taken, so "e" goes in and "fgh" is dropped. OnChange fires once for
  // the whole insertion.
  q->insert("efgh");
  EXPECT_EQ(e->Text(), "abcde");
  // Text set by code fires OnChange too, which is where the first entry comes from.
  EXPECT_EQ(changes, (Strings{"abc", "abcd", "abcde"}));
}

TEST_F(Window, MemoLinesAndWindowTextFollowEachOther) {
  auto* m = add<TMemo>(10, 10, 200, 100);
  m->Lines()->Add("first");
  show();
  int changes = 0;
  // Attached after "first" was added, so the count begins with "second".
  m->OnChange = [&](TObject*) { ++changes; };
  auto* q = native<QPlainTextEdit>(m);
  ASSERT_TRUE(q);
  // The widget's text has breaks between the lines but none after the last one.
  EXPECT_EQ(q->toPlainText(), "first");
  m->Lines()->Add("second");
  EXPECT_EQ(q->toPlainText(), "first\nsecond");
  EXPECT_EQ(changes, 1);

  // insertPlainText works at the cursor, so the cursor has to be moved to the end first.
  q->moveCursor(QTextCursor::End);
  // The break inside the inserted text has to become a new entry in Lines, while the insertion
  // counts as one change.
  q->insertPlainText("\nthird");  // as typed
  EXPECT_EQ(itemsOf(m->Lines()), (Strings{"first", "second", "third"}));
  EXPECT_EQ(changes, 2);
  m->Lines()->Clear();
  EXPECT_EQ(q->toPlainText(), "");

  m->SetWordWrap(false);
  EXPECT_EQ(q->lineWrapMode(), QPlainTextEdit::NoWrap);
  m->SetReadOnly(true);
  EXPECT_TRUE(q->isReadOnly());
}

// Checks the alignment by its picture: it looks for the dark pixels of "xx" and sees on which side
// they lie.
TEST_F(Window, MemoAlignmentPlacesTheText) {
  for (TAlignment a : {taLeftJustify, taRightJustify}) {
    auto* m = add<TMemo>(10, 10, 200, 60);
    m->Lines()->Add("xx");
    m->SetAlignment(a);
    show();
    QImage img = widgetset::QtWidget(m)->grab().toImage();
    // Start values beyond both ends. If no dark pixel is found maxX stays -1, and the ASSERT below
    // fails instead of letting an empty picture pass.
    int minX = img.width(), maxX = -1;
    // Leaves out three pixels along each edge, so that the memo's frame is not taken for text.
    for (int y = 3; y < img.height() - 3; ++y)
      for (int x = 3; x < img.width() - 3; ++x)
        if (qGray(img.pixel(x, y)) < 100) minX = std::min(minX, x), maxX = std::max(maxX, x);
    ASSERT_GE(maxX, 0) << int(a);
    // The memo is 200 wide: left-justified text must end before 50, and right-justified text must
    // begin after 150.
    if (a == taLeftJustify)
      EXPECT_LT(maxX, 50);
    else
      EXPECT_GT(minX, 150);
    m->Free();
  }
}

TEST_F(Window, SpinEditClampsOnLeavingAndEveryTextChangeFiresOnChange) {
  auto* s = add<TSpinEdit>(10, 10, 60, 24);
  s->SetMinValue(0);
  s->SetMaxValue(99);
  std::vector<std::string> changes;
  s->OnChange = [&](TObject*) { changes.push_back(s->Text()); };
  show();
  s->SetText("150");
  EXPECT_EQ(s->Value(), 150);  // typed text is kept until the edit is left
  s->Perform(CM_EXIT, 0, 0);
  EXPECT_EQ(s->Text(), "99");
  // Unlike SetText, SetValue puts the number into range at once: -5 becomes 0 without waiting for
  // CM_EXIT.
  s->SetValue(-5);
  EXPECT_EQ(s->Text(), "0");
  s->SetText("abc");
  EXPECT_EQ(s->Value(), 0);  // no number reads as the minimum
  s->Perform(CM_EXIT, 0, 0);
  EXPECT_EQ(s->Text(), "abc");  // which is in range: nothing to put right
  // Leaving the edit with "150" writes "99" and so counts as a change. Leaving it with "abc"
  // writes nothing, so there is no fifth entry.
  EXPECT_EQ(changes, (Strings{"150", "99", "0", "abc"}));

  s->SetValue(98);
  auto* q = qobject_cast<QSpinBox*>(widgetset::QtWidget(s));
  ASSERT_TRUE(q);
  EXPECT_EQ(q->text(), "98");
  // Steps the Qt widget itself, so the new value has to travel back to the model: 98 becomes 99,
  // and the second step finds no room.
  q->stepUp();
  q->stepUp();  // stops at the maximum
  EXPECT_EQ(s->Value(), 99);
  EXPECT_EQ(q->text(), "99");
}

// Neither limit is set, and -1000 is kept as it is. One step up by the increment gives -1000 + 5 =
// -995.
TEST(SpinEdit, WithoutLimitsAnyNumberGoesAndIncrementSteps) {
  TSpinEdit s(nullptr);
  s.SetIncrement(5);
  s.SetValue(-1000);
  EXPECT_EQ(s.Text(), "-1000");
  s.UpClick();
  EXPECT_EQ(s.Value(), -995);
  s.SetReadOnly(true);
  // Has no effect while read-only; a step taken here would give -1000.
  s.DownClick();
  EXPECT_EQ(s.Value(), -995);
}

// ---------------------------------------------------------------------------
// List and combo boxes

TEST_F(Window, ComboBoxSortedKeepsItsOwnOrderWhateverTheOrderOfAdding) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  c->SetSorted(true);
  for (const char* s : {"pear", "Apple", "fig"}) c->Items()->Add(s);
  show();
  EXPECT_EQ(itemsOf(c->Items()), (Strings{"Apple", "fig", "pear"}));
  // Added after the widget exists, so the widget has to take it at the second place too, not at
  // its end.
  c->Items()->Add("banana");
  EXPECT_EQ(itemsOf(native<QComboBox>(c)), (Strings{"Apple", "banana", "fig", "pear"}));
}

TEST_F(Window, ComboBoxItemIndexPastTheEndSelectsNone) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  c->Items()->SetText("one\r\ntwo\r\n");
  show();
  c->SetItemIndex(1);
  EXPECT_EQ(c->Text(), "two");
  EXPECT_EQ(native<QComboBox>(c)->currentIndex(), 1);
  // There are two items, so index 2 is just past the end. This clears the choice and the text,
  // whereas a radio group takes its last item in such a case.
  c->SetItemIndex(2);
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(c->Text(), "");
  EXPECT_EQ(native<QComboBox>(c)->currentIndex(), -1);
}

// QComboBox chooses the first item by itself when items are added to an empty list, which would
// replace the text by "Orders". The text set before has to survive that.
TEST_F(Window, ComboBoxItemsAssignedKeepTheText) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  show();
  c->SetText("Customers");
  TStringList fresh;
  fresh.Add("Orders");
  fresh.Add("Parts");
  c->SetItems(&fresh);
  EXPECT_EQ(c->Text(), "Customers");
  EXPECT_EQ(native<QComboBox>(c)->currentText(), "Customers");
  EXPECT_EQ(itemsOf(native<QComboBox>(c)), (Strings{"Orders", "Parts"}));
}

TEST_F(Window, ComboBoxStateSetBeforeItsWindowShowsOnceItExists) {
  // An itemIndex of -1 chooses nothing, and a null text means that SetText is not called. The last
  // two fields are what the Qt widget has to show.
  struct Case {
    const char* what;
    TComboBoxStyle style;
    Integer itemIndex;
    const char* text;  // set after the index
    int shownIndex;
    const char* shownText;
  };
  // In the first row the text "typed" leaves index 1 chosen, since a box with an edit may show
  // text that differs from its item. A pure list has no free text, so "three" is looked up and
  // selects index 2.
  const Case cases[] = {
      {"free text over a chosen item", csDropDown, 1, "typed", 1, "typed"},
      {"a list shows its chosen item", csDropDownList, 1, nullptr, 1, "two"},
      {"a list given a known text chooses its item", csDropDownList, -1, "three", 2, "three"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* box = add<TComboBox>(10, 10, 150, 24);
    box->SetStyle(c.style);
    box->Items()->SetText("one\r\ntwo\r\nthree\r\n");
    box->SetDropDownCount(2);
    // The texts set in the table are just five characters long, so the limit cuts none of them.
    box->SetMaxLength(5);
    box->SetItemIndex(c.itemIndex);
    if (c.text) box->SetText(c.text);
    show();
    auto* q = native<QComboBox>(box);
    ASSERT_TRUE(q);
    EXPECT_EQ(itemsOf(q), (Strings{"one", "two", "three"}));
    EXPECT_EQ(q->currentIndex(), c.shownIndex);
    EXPECT_EQ(q->currentText().toStdString(), c.shownText);
    EXPECT_EQ(q->maxVisibleItems(), 2);
    // An editable combo box alone has a line edit, so the two list rows skip this check.
    if (q->lineEdit()) {
      EXPECT_EQ(q->lineEdit()->maxLength(), 5);
    }
    box->Free();
  }
}

TEST_F(Window, ComboBoxTypingByTheUserSetsTheTextUpToMaxLengthAndFiresOnChange) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  c->Items()->SetText("Orders\r\n");
  c->SetMaxLength(5);
  std::vector<std::string> changes;
  c->OnChange = [&](TObject*) { changes.push_back(c->Text()); };
  show();
  // Nine keys against a limit of five: the last four are refused and fire no OnChange. No prefix
  // typed matches "Orders", so Qt's completion adds nothing either.
  QTest::keyClicks(native<QComboBox>(c)->lineEdit(), "Customers");
  EXPECT_EQ(c->Text(), "Custo");
  EXPECT_EQ(c->ItemIndex(), -1);
  EXPECT_EQ(changes, (Strings{"C", "Cu", "Cus", "Cust", "Custo"}));
}

TEST_F(Window, ComboBoxDropDownRunsBeforeTheListOpensSoItCanFillIt) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  show();
  top->UpdateShowing();
  QWidget* w = widgetset::QtWidget(top);
  w->show();
  // Starts as true, so the check below also fails if OnDropDown never runs.
  bool openAlready = true;
  c->OnDropDown = [&](TObject*) {
    // Looks at the list before filling it. The three items then have to be in the widget by the
    // time SetDroppedDown returns.
    openAlready = native<QComboBox>(c)->view()->isVisible();
    c->Items()->SetText("a\r\nb\r\nc\r\n");
  };
  c->SetDroppedDown(true);
  EXPECT_FALSE(openAlready);
  EXPECT_EQ(native<QComboBox>(c)->count(), 3);
  // Closes the popup again before the fixture frees the window beneath it.
  c->SetDroppedDown(false);
}

// What the application's error display was asked to show.
std::vector<std::string> gShown;
// Runs while the exception is being handled, so a bare throw raises it again and lets its message
// be read. Called at any other time, that throw would end the program.
void recordShown(TObject*) {
  try {
    throw;
  } catch (const Exception& e) {
    gShown.push_back(e.Message());
  }
}

// All three handlers are called from within Qt code, which does not support exceptions passing
// through it. Each one has to be caught on the way, given to ExceptionHandler, and followed by a
// normal return, so that the next step of the test still runs.
TEST_F(Window, AFailingHandlerCalledByTheToolkitIsShownAndGoesNoFurther) {
  auto* box = add<TComboBox>(10, 10, 150, 24);
  auto* edit = add<TEdit>(10, 40, 150, 24);
  auto* button = add<TButton>(10, 70, 80, 24);
  box->OnDropDown = [](TObject*) { throw Exception("Alias 'NOPE' not found"); };
  edit->OnChange = [](TObject*) { throw Exception("not a number"); };
  button->OnClick = [](TObject*) { throw Exception("the report cannot run"); };
  show();
  widgetset::QtWidget(top)->show();
  auto saved = ExceptionHandler;
  ExceptionHandler = &recordShown;
  gShown.clear();
  box->SetDroppedDown(true);
  // A drop-down whose handler failed does not open its list.
  EXPECT_FALSE(native<QComboBox>(box)->view()->isVisible());
  native<QLineEdit>(edit)->insert("x");  // as typed
  QTest::mouseClick(native<QPushButton>(button), Qt::LeftButton);
  // Restored before the last check. Nothing since the hook was set can leave the test early.
  ExceptionHandler = saved;
  EXPECT_EQ(gShown, (Strings{"Alias 'NOPE' not found", "not a number", "the report cannot run"}));
}

TEST_F(Window, ComboBoxChoiceByTheUserSetsTextAndFiresOnChange) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  c->SetStyle(csDropDownList);
  c->Items()->SetText("Portrait\r\nLandscape\r\n");
  std::vector<std::string> changes;
  c->OnChange = [&](TObject*) { changes.push_back(c->Text()); };
  show();
  auto* q = native<QComboBox>(c);
  widgetset::QtWidget(top)->show();
  c->SetDroppedDown(true);
  QAbstractItemView* list = q->view();
  // visualRect answers in the viewport's coordinates, so the click goes to the viewport and not to
  // the view around it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(1, 0)).center());
  EXPECT_EQ(c->ItemIndex(), 1);
  EXPECT_EQ(c->Text(), "Landscape");
  c->SetText("Portrait");  // a list without free text selects the item
  EXPECT_EQ(c->ItemIndex(), 0);
  // No item has this text, so the choice is cleared instead of the text being kept.
  c->SetText("Square");
  EXPECT_EQ(c->ItemIndex(), -1);
  // One entry, from the user's choice. Setting the text by code fires nothing here, unlike in an
  // edit.
  EXPECT_EQ(changes, (Strings{"Landscape"}));
}

TEST_F(Window, ChangingTheComboStyleMakesTheWindowAnew) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  c->Items()->Add("x");
  show();
  QComboBox* before = native<QComboBox>(c);
  EXPECT_TRUE(before->isEditable());
  // The widget is replaced, so the pointer in before must not be used from here on. Items and
  // visibility have to be carried over to the new one.
  c->SetStyle(csDropDownList);
  QComboBox* after = native<QComboBox>(c);
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->isEditable());
  EXPECT_EQ(after->count(), 1);
  EXPECT_TRUE(after->isVisible());
}

namespace {
// Turns a TColor into the colour Qt reports. ColorToRGB first resolves system colours such as
// clHighlight; the result holds red in the low byte, then green, then blue, so 0x00FFFF gives red
// 255, green 255, blue 0, which is yellow.
QColor rgb(TColor c) {
  TColor v = ColorToRGB(c);
  return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
}  // namespace

TEST_F(Window, OwnerDrawnComboItemsArePaintedByOnDrawItemWithTheFocusRectangleAfter) {
  auto* c = add<TComboBox>(10, 10, 150, 24);
  c->SetStyle(csOwnerDrawFixed);
  c->Items()->SetText("0\r\n1\r\n2\r\n");
  const TColor colours[] = {clRed, clLime, clBlue};
  std::vector<TColor> prepared;
  c->OnDrawItem = [&](TObject*, Integer index, TRect r, TOwnerDrawState) {
    // Notes the brush as it was prepared, before the handler puts its own colour in.
    prepared.push_back(c->Canvas()->Brush()->Color());
    c->Canvas()->Brush()->SetColor(colours[index]);
    // Leaves a margin around the fill: for the 40 by 16 area it covers 2 to 37 across and 2 to 13
    // down.
    c->Canvas()->FillRect(Rect(r.Left + 2, r.Top + 2, r.Right - 3, r.Bottom - 3));
  };

  // The paint path, on an image: the selected item's brush is the highlight.
  QImage img(40, 16, QImage::Format_RGB32);
  img.fill(Qt::white);
  // Sends the control's drawing to the image, so PaintItem can be tested without a widget.
  BindCanvas(c->Canvas(), &img);
  c->PaintItem(1, Rect(0, 0, 40, 16), OwnerDrawBit(odSelected) | OwnerDrawBit(odFocused));
  // Painted over item 1 in the same area, so the centre ends up red, the colour of item 0. The two
  // calls leave one prepared brush each: the highlight for the selected item and the window colour
  // for the other.
  c->PaintItem(0, Rect(0, 0, 40, 16), 0);
  EXPECT_EQ(prepared, (std::vector<TColor>{clHighlight, clWindow}));
  EXPECT_EQ(img.pixelColor(20, 8), QColor(Qt::red));
  // No item: the platform fills the area itself.
  img.fill(Qt::black);
  c->PaintItem(-1, Rect(0, 0, 40, 16), 0);
  EXPECT_EQ(img.pixelColor(20, 8), rgb(clWindow));
  // Still two entries, so OnDrawItem was not called for index -1.
  EXPECT_EQ(prepared.size(), 2u);
  // The focus rectangle is drawn after the item, over its margin.
  img.fill(Qt::white);
  // Fills the whole area with the prepared brush, margin included. Any pixel of another colour
  // must then have been drawn after the handler returned.
  c->OnDrawItem = [&](TObject*, Integer, TRect r, TOwnerDrawState) { c->Canvas()->FillRect(r); };
  c->PaintItem(1, Rect(0, 0, 40, 16), OwnerDrawBit(odSelected) | OwnerDrawBit(odFocused));
  int framed = 0;
  // Counts the pixels of the top row that differ from the highlight. The threshold of 10 out of 40
  // leaves room for a dotted line, whatever its exact pattern.
  for (int x = 0; x < 40; ++x) framed += img.pixelColor(x, 0) != rgb(clHighlight);
  EXPECT_GT(framed, 10);
  EXPECT_EQ(img.pixelColor(20, 8), rgb(clHighlight));
  // Takes the canvas off the local image before the same canvas is used to paint on the screen.
  BindCanvas(c->Canvas(), static_cast<QImage*>(nullptr));

  // On the screen the closed box shows the selected item drawn the same way.
  c->OnDrawItem = [&](TObject*, Integer index, TRect r, TOwnerDrawState) {
    c->Canvas()->Brush()->SetColor(colours[index]);
    c->Canvas()->FillRect(Rect(r.Left + 2, r.Top + 2, r.Right - 3, r.Bottom - 3));
  };
  show();
  c->SetItemIndex(2);
  QImage shown = native<QComboBox>(c)->grab().toImage();
  // Counts blue pixels along the middle row. The frame and the arrow take part of the 150 pixels,
  // so the check asks for a clear run of colour and not for the full width.
  int blue = 0;
  for (int x = 0; x < shown.width(); ++x)
    if (shown.pixelColor(x, shown.height() / 2) == QColor(Qt::blue)) ++blue;
  EXPECT_GT(blue, 20);
}

TEST(ComboBox, VariableOwnerDrawAsksEachItemsHeight) {
  TComboBox c(nullptr);
  c.Items()->SetText("a\r\nb\r\n");
  c.SetItemHeight(14);
  // h arrives holding ItemHeight and leaves holding the height to use: 14 + 0 * 10 = 14 for the
  // first item and 14 + 1 * 10 = 24 for the second.
  c.OnMeasureItem = [](TObject*, Integer index, Integer& h) { h = Integer(h + index * 10); };
  EXPECT_EQ(c.ItemHeightOf(1), 14);  // a fixed style never asks
  c.SetStyle(csOwnerDrawVariable);
  EXPECT_EQ(c.ItemHeightOf(0), 14);
  EXPECT_EQ(c.ItemHeightOf(1), 24);
}

TEST_F(Window, ListBoxShowsItsItemsAndTheUsersSelection) {
  auto* l = add<TListBox>(10, 10, 120, 100);
  l->SetSorted(true);
  l->Items()->SetText("b\r\na\r\nc\r\n");
  int clicks = 0;
  l->OnClick = [&](TObject*) { ++clicks; };
  show();
  auto* q = qobject_cast<QListWidget*>(widgetset::QtWidget(l));
  ASSERT_TRUE(q);
  ASSERT_EQ(q->count(), 3);
  EXPECT_EQ(q->item(0)->text(), "a");
  // A choice made by code shows in the widget but fires no OnClick.
  l->SetItemIndex(2);
  EXPECT_TRUE(q->item(2)->isSelected());
  EXPECT_EQ(clicks, 0);
  // Changes the row in the widget itself, as a user would. This does reach the model and fires
  // OnClick.
  q->setCurrentRow(1);
  EXPECT_EQ(l->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  // Past the three items: the choice is cleared, as in a combo box.
  l->SetItemIndex(5);
  EXPECT_EQ(l->ItemIndex(), -1);
}

TEST_F(Window, ListBoxSelectionMadeBeforeItsWindowShowsAndTheUsersClicksFollowItsMode) {
  struct Case {
    const char* what;
    bool extendedSelect;
    std::vector<bool> afterClick;  // on the middle item
  };
  const Case cases[] = {
      {"a plain multiple selection: a click adds the item", false, {true, true, true}},
      {"an extended selection: a click selects the item alone", true, {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* l = add<TListBox>(10, 10, 120, 100);
    l->SetMultiSelect(true);
    l->SetExtendedSelect(c.extendedSelect);
    l->Items()->SetText("a\r\nb\r\nc\r\n");
    // Selected before the widget exists, so both marks have to be applied when it is made.
    l->SetSelected(0, true);
    l->SetSelected(2, true);
    show();
    widgetset::QtWidget(top)->show();
    auto* q = native<QListWidget>(l);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->selectedItems().size(), 2);
    EXPECT_TRUE(q->item(0)->isSelected());
    EXPECT_TRUE(q->item(2)->isSelected());
    QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, q->visualItemRect(q->item(1)).center());
    std::vector<bool> selected;
    for (int i = 0; i < 3; ++i) selected.push_back(l->Selected(i));
    EXPECT_EQ(selected, c.afterClick);
    // The item clicked becomes the current one in both modes, whatever else stays selected.
    EXPECT_EQ(l->ItemIndex(), 1);
    l->Free();
  }
}

// ---------------------------------------------------------------------------
// Fonts and colours of native windows

TEST_F(Window, NativeControlsShowTheFontAndColourSetBeforeTheirWindowAndEachChangeAfter) {
  using Make = TWinControl* (*)(TComponent*);
  // Each lambda names its return type, because one that returned, say, TEdit* would not convert to
  // Make.
  const std::pair<const char*, Make> cases[] = {
      {"edit", [](TComponent* o) -> TWinControl* { return new TEdit(o); }},
      {"memo", [](TComponent* o) -> TWinControl* { return new TMemo(o); }},
      {"button", [](TComponent* o) -> TWinControl* { return new TButton(o); }},
      {"check box", [](TComponent* o) -> TWinControl* { return new TCheckBox(o); }},
      {"radio button", [](TComponent* o) -> TWinControl* { return new TRadioButton(o); }},
      {"list box", [](TComponent* o) -> TWinControl* { return new TListBox(o); }},
      {"combo box", [](TComponent* o) -> TWinControl* { return new TComboBox(o); }},
      {"spin edit", [](TComponent* o) -> TWinControl* { return new TSpinEdit(o); }},
      {"bitmap button", [](TComponent* o) -> TWinControl* { return new TBitBtn(o); }},
  };
  std::vector<TWinControl*> made;
  for (const auto& [what, make] : cases) {
    TWinControl* c = make(top);
    // The count of controls made so far sets the row: the first sits at 10, the second at 40, the
    // third at 70.
    c->SetBounds(10, Integer(10 + 30 * made.size()), 120, 25);
    c->SetParent(top);
    c->Font()->SetStyle(FontStyleBit(fsBold));
    c->Font()->SetColor(clRed);
    c->SetColor(clYellow);
    made.push_back(c);
  }
  show();
  for (size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    TWinControl* c = made[i];
    QWidget* w = widgetset::QtWidget(c);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->font().bold());
    // Kinds of widget take their text colour from different palette roles, buttons from ButtonText
    // and edits from Text, so all of them have to carry the font's colour.
    for (QPalette::ColorRole text : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      EXPECT_EQ(w->palette().color(text), rgb(clRed));
    EXPECT_EQ(w->palette().color(QPalette::Base), rgb(clYellow));
    c->Font()->SetStyle({});
    c->Font()->SetColor(clBlue);
    EXPECT_FALSE(w->font().bold());
    EXPECT_EQ(w->palette().color(QPalette::Text), rgb(clBlue));
    // Text and background share one palette. A new font colour must leave the background alone,
    // and the new background below must leave the text alone.
    EXPECT_EQ(w->palette().color(QPalette::Base), rgb(clYellow));
    c->SetColor(clAqua);
    EXPECT_EQ(w->palette().color(QPalette::Base), rgb(clAqua));
    EXPECT_EQ(w->palette().color(QPalette::Text), rgb(clBlue));
  }
}

// ---------------------------------------------------------------------------
// Tab sets and notebooks

TEST_F(Window, TabSetAsksOnChangeBeforeATabIsChosen) {
  auto* tabs = add<TTabSet>(0, 200, 300, 21);
  tabs->Tabs()->SetText("Dimensions\r\nFrame and colors\r\nShapes\r\n");
  bool allow = true;
  std::vector<int> asked;
  int clicks = 0;
  tabs->OnChange = [&](TObject*, Integer newTab, bool& allowChange) {
    asked.push_back(newTab);
    // The answer goes back through the reference; false keeps the old tab.
    allowChange = allow;
  };
  tabs->OnClick = [&](TObject*) { ++clicks; };
  tabs->SetTabIndex(0);
  TRect second = tabs->ItemRect(1);
  // Clicks the middle of the tab, at a height inside the set's 21 pixels.
  click(tabs, (second.Left + second.Right) / 2, 8);
  EXPECT_EQ(tabs->TabIndex(), 1);
  allow = false;
  TRect third = tabs->ItemRect(2);
  click(tabs, (third.Left + third.Right) / 2, 8);
  EXPECT_EQ(tabs->TabIndex(), 1);
  // The question is asked for an index set by code too, and for the tab that was refused. OnClick
  // ran for tabs 0 and 1 alone.
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(clicks, 2);
  // An index past the end throws here, where list boxes, combo boxes and radio groups settle for
  // another choice.
  EXPECT_THROW(tabs->SetTabIndex(3), EListError);
  // The last pixel of the 300 lies beyond the three tabs, which gives -1.
  EXPECT_EQ(tabs->ItemAtPos(Integer(tabs->Width() - 1), 8), -1);
}

TEST_F(Window, NotebookShowsOnePageAtATime) {
  auto* nb = add<TNotebook>(0, 0, 300, 180);
  nb->Pages()->SetText("Report\r\nFormat\r\nPrinter\r\n");
  ASSERT_EQ(nb->PageCount(), 3);
  auto* edit = new TEdit(top);
  edit->SetParent(nb->Page(1));
  int changes = 0;
  nb->OnPageChanged = [&](TObject*) { ++changes; };
  show();
  EXPECT_EQ(nb->PageIndex(), 0);
  EXPECT_TRUE(nb->Page(0)->Visible());
  // The edit itself was never hidden: it does not show because its page is not the active one.
  EXPECT_FALSE(edit->Showing());
  nb->SetActivePage("Format");
  EXPECT_EQ(nb->PageIndex(), 1);
  EXPECT_FALSE(nb->Page(0)->Visible());
  EXPECT_TRUE(edit->Showing());
  EXPECT_TRUE(widgetset::QtWidget(edit)->isVisible());
  // The edit's page takes the notebook's full width.
  EXPECT_EQ(nb->Page(1)->Width(), 300);
  nb->SetPageIndex(1);
  // Neither this index, past the last page, nor the one already active turns a page, so
  // OnPageChanged has fired once in all, for "Format".
  nb->SetPageIndex(9);
  EXPECT_EQ(changes, 1);
  nb->Pages()->Insert(0, "Filter");
  EXPECT_EQ(itemsOf(nb->Pages()), (Strings{"Filter", "Report", "Format", "Printer"}));
  EXPECT_EQ(nb->ActivePage(), "Format");
  // The new page in front pushes "Format" from index 1 to 2, and it stays the active one.
  EXPECT_EQ(nb->PageIndex(), 2);
  int owned = top->ComponentCount();
  // Deletes the active page, and the first page takes over. The edit on it is owned by top, so
  // top's count falls by one, which shows that the edit was freed and not just taken off the page.
  nb->Pages()->Delete(2);
  EXPECT_EQ(nb->ActivePage(), "Filter");
  EXPECT_EQ(top->ComponentCount(), owned - 1);  // the page's edit went with it
}
