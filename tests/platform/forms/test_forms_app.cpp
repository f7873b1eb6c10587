// Forms as the user meets them: keys and focus, modal windows, closing,
// MDI frames, scrolling, cursors, hints and the application's loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/WidgetSet.h"
#include "platform/forms/WidgetSetApi.h"

namespace {

using Lines = std::vector<std::string>;

// A shown form holding two panels that take the focus.
struct FormFixture : ::testing::Test {
  // The form owns both panels, so it is created first, and freeing it in the destructor takes the
  // panels with it.
  TForm* form = new TForm(nullptr);
  TPanel* first = new TPanel(form);
  TPanel* second = new TPanel(form);
  Lines log;

  FormFixture() {
    form->SetBounds(10, 10, 400, 300);
    first->SetBounds(10, 10, 100, 50);
    second->SetBounds(10, 100, 100, 50);
    for (TPanel* p : {first, second}) {
      p->SetParent(form);
      p->SetTabStop(true);
    }
    first->SetName("first");
    second->SetName("second");
    for (TWinControl* c : std::initializer_list<TWinControl*>{form, first, second}) {
      // The form has no name and gets a fixed label. The string is captured by value because the
      // handlers outlive the loop.
      std::string name = c == form ? "form" : c->Name();
      c->OnKeyDown = [this, name](TObject*, Word& key, TShiftState) {
        log.push_back(name + " down " + std::to_string(key));
      };
      c->OnKeyPress = [this, name](TObject*, char& key) {
        log.push_back(name + " press " + std::string(1, key));
      };
      c->OnEnter = [this, name](TObject*) { log.push_back(name + " enter"); };
      c->OnExit = [this, name](TObject*) { log.push_back(name + " exit"); };
    }
  }
  ~FormFixture() override { form->Free(); }
  // The Qt widget behind the form, to which the tests send their key events.
  QWidget* window() { return widgetset::QtWidget(form); }
};

}  // namespace

TEST_F(FormFixture, AKeyPreviewFormSeesKeysFirstAndCanSwallowThem) {
  form->SetKeyPreview(true);
  form->Show();
  second->SetFocus();
  // Replaces the handler set by the fixture. Setting the key to 0 keeps the key-down from the
  // focused panel, so the log has no "second down 65", but the key-press that follows still
  // reaches both.
  form->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    log.push_back("form down " + std::to_string(key));
    if (key == 'A') key = 0;
  };
  QTest::keyClick(window(), Qt::Key_A);
  QTest::keyClick(window(), Qt::Key_B);
  // Showing focuses the first control; then the second takes the focus.
  EXPECT_EQ(log, (Lines{"first enter", "first exit", "second enter", "form down 65", "form press a",
                        "second press a", "form down 66", "second down 66", "form press b",
                        "second press b"}));
  log.clear();
  form->SetKeyPreview(false);
  // The modifier is pressed as a key of its own, so code 16 for Shift comes ahead of 67 for C.
  // Without the preview the form sees neither.
  QTest::keyClick(window(), 'C', Qt::ShiftModifier);
  EXPECT_EQ(log, (Lines{"second down 16", "second down 67", "second press C"}));
}

TEST_F(FormFixture, FocusMovesWithEnterAndExitAndTabFollowsTheTabOrder) {
  form->Show();
  // Showing the form has already focused this panel, so the call adds no second "first enter" to
  // the log.
  first->SetFocus();
  second->SetFocus();
  EXPECT_TRUE(second->Focused());
  EXPECT_FALSE(first->Focused());
  EXPECT_EQ(form->ActiveControl(), second);
  EXPECT_EQ(Screen->ActiveControl(), second);
  EXPECT_EQ(Screen->ActiveForm(), form);
  // Tab is a dialog key for a panel: the form moves the focus, no one sees the key.
  QTest::keyClick(window(), Qt::Key_Tab);
  // The second panel is last in the tab order, so Tab wraps round to the first.
  EXPECT_TRUE(first->Focused());
  EXPECT_EQ(log,
            (Lines{"first enter", "first exit", "second enter", "second exit", "first enter"}));
}

TEST_F(FormFixture, SetFocusOnAControlThatCannotTakeItRaises) {
  // The form is hidden, then the control is, then it is disabled.
  for (int step = 0; step < 3; ++step) {
    if (step == 1) form->Show();
    if (step == 1) first->SetVisible(false);
    if (step == 2) {
      // Made visible again so that being disabled is the one reason left for the refusal.
      first->SetVisible(true);
      first->SetEnabled(false);
    }
    try {
      first->SetFocus();
      ADD_FAILURE() << "no exception at step " << step;
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), "Cannot focus a disabled or invisible window");
    }
    EXPECT_FALSE(first->Focused());
  }
}

TEST_F(FormFixture, AltShowsInTheShiftStateOfMouseAndKeys) {
  form->Show();
  TShiftState mouse, key;
  form->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, Integer, Integer) { mouse = s; };
  form->OnKeyDown = [&](TObject*, Word&, TShiftState s) { key = s; };
  form->SetKeyPreview(true);
  // The point lies outside both panels, so the click goes to the form itself.
  QTest::mouseClick(window(), Qt::LeftButton, Qt::AltModifier, QPoint(300, 250));
  form->SetFocus();
  EXPECT_TRUE(first->Focused());  // the form's focus goes to its first control
  // Each key-down overwrites the noted state, those of the modifier keys included. What is checked
  // is the state at the X, the last key pressed.
  QTest::keyClick(window(), Qt::Key_X, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(mouse.Contains(ssAlt));
  EXPECT_TRUE(key.Contains(ssAlt));
  EXPECT_TRUE(key.Contains(ssCtrl));
  EXPECT_FALSE(key.Contains(ssShift));
}

// --- modal windows and closing ---

TEST_F(FormFixture, ShowModalEndsWithTheResultSetFromInsideTheLoop) {
  // A timer of zero fires once an event loop is running, which here is the one inside ShowModal.
  // Without it the call would wait for an answer that doesn't come.
  QTimer::singleShot(0, [this] { form->SetModalResult(mrOk); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_FALSE(form->Visible());
  // Closing the window the user's way cancels.
  QTimer::singleShot(0, [this] { window()->close(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(form->Visible());
  // A hook that answers at once: the loop never waits.
  ModalHook = [](TForm* f) {
    // The form is already shown when the hook is called, as it would be for a user.
    EXPECT_TRUE(f->Visible());
    f->SetModalResult(mrYes);
  };
  EXPECT_EQ(form->ShowModal(), mrYes);
  // The hook is global, so it is cleared for the tests that follow.
  ModalHook = nullptr;
  form->Show();
  // A form that is already visible can't be shown as a modal one.
  EXPECT_THROW(form->ShowModal(), EInvalidOperation);
}

TEST(FormClose, TheCloseActionDecidesWhatHappens) {
  struct Case {
    TCloseAction action;
    bool visible, freed;
  };
  for (Case c :
       {Case{caNone, true, false}, Case{caHide, false, false}, Case{caFree, false, true}}) {
    auto* f = new TForm(nullptr);
    bool destroyed = false, freedInHandler = false;
    f->OnDestroy = [&](TObject*) { destroyed = true; };
    f->OnClose = [&](TObject*, TCloseAction& a) {
      // A form that is no MDI child is offered caHide, and the handler may change it through the
      // reference.
      EXPECT_EQ(a, caHide);
      a = c.action;
      // Pumping messages here tries to provoke an early free, and the flag copied next tells
      // whether it happened.
      Application->ProcessMessages();  // the free waits until the handler has returned
      freedInHandler = destroyed;
    };
    f->Show();
    f->Close();
    // Even with caFree the form still exists when Close returns. The ProcessMessages call below
    // carries out the pending free.
    EXPECT_FALSE(destroyed) << int(c.action);
    Application->ProcessMessages();
    EXPECT_FALSE(freedInHandler);
    EXPECT_EQ(destroyed, c.freed) << int(c.action);
    // After caFree the pointer is dangling, so the form may be touched just in the other two
    // cases.
    if (!destroyed) {
      EXPECT_EQ(f->Visible(), c.visible) << int(c.action);
      f->Free();
    }
  }
}

TEST(FormClose, CloseQueryCanRefuse) {
  TForm f(nullptr);
  f.Show();
  bool closed = false;
  // A refusal stops the close before OnClose is asked for an action.
  f.OnCloseQuery = [](TObject*, bool& can) { can = false; };
  f.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
  f.Close();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(f.Visible());
}

// --- MDI ---

namespace {
struct Mdi : ::testing::Test {
  TForm* frame = nullptr;
  std::vector<TForm*> children;
  Mdi() {
    // The first form created this way becomes the application's main form, which one of the tests
    // relies on.
    Application->CreateForm(frame);
    frame->SetFormStyle(fsMDIForm);
    frame->SetBounds(0, 0, 600, 400);
    frame->Show();
    for (int i = 0; i < 3; ++i) {
      auto* c = new TForm(frame);
      c->SetCaption("child " + std::to_string(i));
      // The style is set before the form is shown, so it appears inside the frame. The frame owns
      // the children and frees them with itself.
      c->SetFormStyle(fsMDIChild);
      c->Show();
      children.push_back(c);
    }
  }
  ~Mdi() override { frame->Free(); }
  QRect box(TForm* f) { return QRect(f->Left(), f->Top(), f->Width(), f->Height()); }
};
}  // namespace

TEST_F(Mdi, ChildrenAreCountedActiveFirstAndFollowActivation) {
  EXPECT_EQ(Application->MainForm(), frame);
  ASSERT_EQ(frame->MDIChildCount(), 3);
  // The child shown last is the active one and stands at index 0.
  EXPECT_EQ(frame->ActiveMDIChild(), children[2]);
  EXPECT_EQ(frame->MDIChildren(1), children[1]);
  EXPECT_TRUE(children[2]->Active());
  EXPECT_EQ(widgetset::MdiArea(frame)->subWindowList().size(), 3);
  Lines log;
  // Set after the fixture has shown the children, so the log holds just the activations made
  // below.
  for (TForm* c : children) c->OnActivate = [&log, c](TObject*) { log.push_back(c->Caption()); };
  // A click on a child activates it.
  DeliverMouseInput(children[0], WM_LBUTTONDOWN, MK_LBUTTON, 5, 5);
  DeliverMouseInput(children[0], WM_LBUTTONUP, 0, 5, 5);
  EXPECT_EQ(frame->ActiveMDIChild(), children[0]);
  EXPECT_FALSE(children[2]->Active());
  EXPECT_EQ(Screen->ActiveForm(), children[0]);
  // After the click the order is 0, 2, 1, so Next goes to child 2 and Previous comes back to child
  // 0.
  frame->Next();
  EXPECT_EQ(frame->ActiveMDIChild(), children[2]);
  frame->Previous();
  EXPECT_EQ(frame->ActiveMDIChild(), children[0]);
  EXPECT_EQ(log, (Lines{"child 0", "child 2", "child 0"}));
}

TEST_F(Mdi, TileAndCascadeLayTheChildrenOutInTheClientArea) {
  Integer w = frame->ClientWidth(), h = frame->ClientHeight();
  frame->SetTileMode(tbHorizontal);
  frame->Tile();
  // Stacked, the active child at the top.
  EXPECT_EQ(box(children[2]), QRect(0, 0, w, h / 3));
  // The borders lie at h * i / 3 and each height is the difference of two borders, so rounding
  // leaves no gap. With h = 400 they are 133 and 266, and the heights 133, 133 and 134.
  EXPECT_EQ(box(children[1]), QRect(0, h / 3, w, 2 * h / 3 - h / 3));
  // QRect counts the last row as its bottom, one less than top plus height, so h - 1 means flush
  // with the edge. right() below works the same way.
  EXPECT_EQ(box(children[0]).bottom(), h - 1);
  frame->SetTileMode(tbVertical);
  frame->Tile();
  EXPECT_EQ(box(children[2]), QRect(0, 0, w / 3, h));
  EXPECT_EQ(box(children[0]).right(), w - 1);
  frame->Cascade();
  // The bottom window first; the active one ends on top, furthest in.
  EXPECT_EQ(box(children[1]).topLeft(), QPoint(24, 24));
  // Each window is moved 24 further than the one beneath it: child 0 starts at 0, child 1 at 24
  // and child 2 at 48.
  EXPECT_EQ(box(children[2]).topLeft(), QPoint(48, 48));
  EXPECT_EQ(box(children[0]).size(), box(children[2]).size());
  // The Qt widget must have followed the layout, not just the bounds kept in the form.
  EXPECT_EQ(widgetset::OuterWidget(children[2])->geometry(), box(children[2]));
}

TEST_F(Mdi, ClosingAChildMinimisesItOrFreesItAsItsHandlerSays) {
  children[1]->Close();  // the default for a child
  EXPECT_EQ(children[1]->WindowState(), wsMinimized);
  EXPECT_EQ(frame->MDIChildCount(), 3);
  children[2]->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
  children[2]->Close();
  // The free is pending until messages are processed. From here on children[2] is a dangling
  // pointer and must not be used.
  Application->ProcessMessages();
  EXPECT_EQ(frame->MDIChildCount(), 2);
  // A minimised child still counts and can be the active one.
  EXPECT_EQ(frame->ActiveMDIChild(), children[1]);
  // An MDI child can be minimised or closed, but hiding it is refused.
  EXPECT_THROW(children[0]->Hide(), EInvalidOperation);
}

// --- scrolling ---

TEST_F(FormFixture, ScrollingMovesTheChildrenByTheDifference) {
  form->Show();
  TControlScrollBar* bar = form->HorzScrollBar();
  // The step for one line: SB_LINEDOWN below moves the position from 30 to 35.
  bar->SetIncrement(5);
  bar->SetRange(2000);
  form->VertScrollBar()->SetRange(2000);
  EXPECT_TRUE(bar->IsScrollBarVisible());
  // The vertical bar takes its width from the client area of the form, which is 400 wide.
  EXPECT_EQ(form->ClientWidth(), 400 - widgetset::ScrollBarExtent);
  bar->SetPosition(50);
  // The panel was placed at 10, and 10 - 50 = -40. Going back to 30 moves it by the difference of
  // 20, to -20.
  EXPECT_EQ(first->Left(), -40);
  EXPECT_EQ(widgetset::QtWidget(first)->x(), -40);
  bar->SetPosition(30);
  EXPECT_EQ(first->Left(), -20);
  SendMessage(form->Handle(), WM_HSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(bar->Position(), 35);
  EXPECT_EQ(first->Left(), -25);
  // The far end is the range less the client width.
  bar->SetPosition(5000);
  // With a range of 2000 a position of 5000 is cut back to the last one that still fills the
  // client area.
  EXPECT_EQ(bar->Position(), 2000 - form->ClientWidth());
  EXPECT_EQ(bar->Range(), 2000);
  EXPECT_EQ(widgetset::ScrollBar(form, true)->value(), bar->Position());
  // The user's scroll bar scrolls the same way.
  widgetset::ScrollBar(form, false)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The vertical bar has kept its default step of 8, so the second panel moves from 100 to 92.
  EXPECT_EQ(form->VertScrollBar()->Position(), 8);
  EXPECT_EQ(second->Top(), 92);
}

// --- cursors and hints ---

TEST_F(FormFixture, CursorsFollowTheControlUnderTheMouseUnlessTheScreenOverrides) {
  TLabel* label = new TLabel(form);
  // Otherwise the label could size itself by its caption and lose the bounds given next.
  label->SetAutoSize(false);
  label->SetBounds(200, 10, 50, 20);
  label->SetParent(form);
  label->SetCursor(crCross);
  form->SetCursor(crIBeam);
  form->Show();
  DeliverMouseInput(form, WM_MOUSEMOVE, 0, 210, 15);
  // The point 210, 15 is inside the label. A label has no window of its own, so its cursor has to
  // be set on the form's.
  EXPECT_EQ(window()->cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(GetCursor()->Cursor, crCross);
  DeliverMouseInput(form, WM_MOUSEMOVE, 0, 300, 200);
  EXPECT_EQ(window()->cursor().shape(), Qt::IBeamCursor);
  // At once, until the next move.
  SetCursor(Screen->Cursors(crSizeNWSE));
  EXPECT_EQ(window()->cursor().shape(), Qt::SizeFDiagCursor);
  // The screen's cursor is laid over the whole application through Qt's override, and crDefault
  // takes it away again.
  Screen->SetCursor(crHourGlass);
  ASSERT_TRUE(QApplication::overrideCursor());
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(GetCursor()->Cursor, crHourGlass);
  Screen->SetCursor(crDefault);
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(FormFixture, TheApplicationHintIsTheLongPartOfTheHintUnderTheMouse) {
  TLabel* label = new TLabel(form);
  label->SetAutoSize(false);
  label->SetBounds(200, 10, 50, 20);
  label->SetParent(form);
  label->SetHint("Table|Opens a table");
  label->SetShowHint(true);
  first->SetHint("Panel");
  form->Show();
  Lines hints;
  Application->OnHint = [&](TObject*) { hints.push_back(Application->Hint()); };
  DeliverMouseInput(form, WM_MOUSEMOVE, 0, 210, 15);
  // The part after the bar goes to the application, and the part before it becomes the tooltip of
  // the window.
  EXPECT_EQ(Application->Hint(), "Opens a table");
  EXPECT_EQ(window()->toolTip(), "Table");
  DeliverMouseInput(form, WM_MOUSEMOVE, 0, 20, 20);
  DeliverMouseInput(form, WM_MOUSEMOVE, 0, 300, 250);
  // The first panel doesn't show hints, yet its text still reaches the application. Moving on to
  // the bare form reports an empty hint.
  EXPECT_EQ(hints, (Lines{"Opens a table", "Panel", ""}));
  // The handler refers to a local variable while the application outlives the test, so it has to
  // be removed. OnIdle below is cleared for the same reason.
  Application->OnHint.Clear();
  EXPECT_EQ(GetShortHint("a|b"), "a");
  // Without a bar the whole text serves as the long hint.
  EXPECT_EQ(GetLongHint("plain"), "plain");
}

// --- the application ---

TEST(ApplicationLoop, OnIdleRunsWhenTheQueueIsEmptyAndRunEndsOnTerminate) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  int idles = 0;
  bool posted = false;
  main->OnDblClick = [&](TObject*) { posted = true; };
  // Posted, not sent, so it waits in the queue until Run takes it out.
  PostMessage(main->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  Application->OnIdle = [&](TObject*, bool& done) {
    // Posted messages come before the idle time.
    EXPECT_TRUE(posted);
    // Leaving done at false asks for another idle call without waiting for a message, which is how
    // the count gets to 3.
    if (++idles == 3) Application->Terminate();
    done = false;
  };
  Application->Run();
  Application->OnIdle.Clear();
  EXPECT_EQ(idles, 3);
  // Nothing here calls Show, so Run itself has shown the main form.
  EXPECT_TRUE(main->Visible());
  main->Free();
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(ApplicationLoop, ClosingTheMainFormEndsRun) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  // Deferred so that the form is closed from within the loop that Run starts.
  QTimer::singleShot(0, [main] { main->Close(); });
  Application->Run();
  EXPECT_FALSE(Application->Terminated());  // a later run starts afresh
  main->Free();
}

TEST(ApplicationLoop, HandledExceptionsShowTheirMessageThroughTheHook) {
  std::vector<std::string> shown;
  // The hook is global and the new one refers to a local variable, so the old one is put back
  // before the test ends.
  auto saved = MessageBoxHook;
  MessageBoxHook = [&](const std::string& text, const std::string& caption, int flags) {
    shown.push_back(text + "/" + caption + "/" + std::to_string(flags));
    return IDOK;
  };
  Application->SetTitle("Varto");
  TForm f(nullptr);
  // The exception doesn't leave the key event: the application catches it and shows its message
  // under the title, with flags 16 for an error icon.
  f.OnKeyDown = [](TObject*, Word&, TShiftState) { throw EReadError("Stream read error"); };
  f.Show();
  QTest::keyClick(widgetset::QtWidget(&f), Qt::Key_Q);
  EXPECT_EQ(Application->MessageBox("Exit application ?", "Message", MB_YESNO | MB_DEFBUTTON2),
            IDOK);
  MessageBoxHook = saved;
  // The flags 260 are MB_YESNO, 4, plus MB_DEFBUTTON2, 256. The answer IDOK is simply what the
  // hook returned.
  EXPECT_EQ(shown, (Lines{"Stream read error/Varto/16", "Exit application ?/Message/260"}));
  EXPECT_FALSE(Application->HelpContext(2));
}

TEST(ApplicationIcon, TheIconSetIsKeptAndShownByTheWindows) {
  TBitmap icon;
  icon.SetSize(32, 32);
  icon.Canvas()->Brush()->SetColor(clRed);
  icon.Canvas()->FillRect(TRect{0, 0, 32, 32});
  icon.Canvas()->Brush()->SetColor(clWhite);
  // The right and bottom edges are exclusive, so this paints the single pixel at 0, 31, the
  // bottom-left corner.
  icon.Canvas()->FillRect(TRect{0, 31, 1, 32});
  Application->SetIcon(&icon);
  EXPECT_EQ(Application->Icon()->Width(), 32);
  QIcon shown = QApplication::windowIcon();
  ASSERT_FALSE(shown.isNull());
  QImage image = shown.pixmap(32, 32).toImage();
  EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::red));
  // The bottom-left pixel's colour is the transparent one.
  EXPECT_EQ(image.pixelColor(16, 16).alpha(), 255);
  EXPECT_EQ(image.pixelColor(0, 31).alpha(), 0);
}
