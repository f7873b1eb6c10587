// Menus: shortcuts and their texts, the item tree, clicks through Qt, popup
// menus on a right press, and menus in form descriptions.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstring>

#include "platform/classes/Streaming.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Menus.h"
#include "platform/forms/Responder.h"
#include "platform/forms/WidgetSet.h"
#include "platform/forms/WidgetSetMenus.h"

namespace {

using Lines = std::vector<std::string>;

struct ShortCutCase {
  TShortCut Key;
  const char* Text;
};

class ShortCutText : public ::testing::TestWithParam<ShortCutCase> {};

// Each pair is checked in both directions, so Text has to be exactly the spelling that
// ShortCutToText writes, not merely one that TextToShortCut accepts.
TEST_P(ShortCutText, RoundTrips) {
  const ShortCutCase& c = GetParam();
  EXPECT_EQ(ShortCutToText(c.Key), c.Text);
  EXPECT_EQ(TextToShortCut(c.Text), c.Key);
}

// Modifiers are written as Shift, Ctrl, Alt whatever else the code holds, as the last case shows.
// Function keys run on from 0x70: F24 is 0x70 + 23 = 0x87.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortCutText,
    ::testing::Values(ShortCutCase{TShortCut(scCtrl | 'S'), "Ctrl+S"},
                      ShortCutCase{TShortCut(scCtrl | 'X'), "Ctrl+X"}, ShortCutCase{0x2E, "Del"},
                      ShortCutCase{0x2D | scShift, "Shift+Ins"}, ShortCutCase{0x70, "F1"},
                      ShortCutCase{0x87, "F24"}, ShortCutCase{VK_BACK | scAlt, "Alt+BkSp"},
                      ShortCutCase{VK_RETURN, "Enter"}, ShortCutCase{VK_NEXT, "PgDn"},
                      ShortCutCase{TShortCut(scShift | scCtrl | scAlt | '7'), "Shift+Ctrl+Alt+7"}));

TEST(ShortCuts, TextIsReadAsTheLibraryReadsIt) {
  // Any case, modifiers in any order; a keypad digit reads back as the main key.
  EXPECT_EQ(TextToShortCut("ctrl+s"), scCtrl | 'S');
  EXPECT_EQ(TextToShortCut("Alt+Shift+a"), scAlt | scShift | 'A');
  // Code 0x63 is the keypad's 3 and 0x33 the main row's. Both have the text "3", so the keypad
  // code cannot make the round trip and is kept out of the table above.
  EXPECT_EQ(ShortCutToText(0x63), "3");
  EXPECT_EQ(TextToShortCut("3"), 0x33);
  // A text that cannot be read in full gives 0, never a part of it: "Ctrl+" does not come back as
  // scCtrl alone. "S+Ctrl" fails because modifiers have to stand before the key.
  for (const char* nothing : {"", "Ctrl+", "Ctrl+Nothing", "S+Ctrl"})
    EXPECT_EQ(TextToShortCut(nothing), 0) << nothing;
  EXPECT_EQ(ShortCutToText(scCtrl | 0x5B), "");  // a key without a name
  Word key;
  TShiftState shift;
  // ShortCutToKey takes apart what ShortCut put together. It fills key and shift by reference, so
  // neither needs a value beforehand.
  ShortCutToKey(ShortCut('V', TShiftState().Include(ssCtrl)), key, shift);
  EXPECT_EQ(key, 'V');
  EXPECT_EQ(shift, TShiftState().Include(ssCtrl));
}

// ---------------------------------------------------------------------------

struct MenuTree : ::testing::Test {
  // The owner frees the menu and every item the tests make, wherever an item sits in the tree. It
  // is declared before menu because members are initialised in that order and menu needs it.
  TComponent* owner = new TComponent(nullptr);
  TMainMenu* menu = new TMainMenu(owner);
  Lines log;

  // Makes an item that belongs to owner but hangs under parent. Ownership and place in the tree
  // are separate, so an item taken out of its parent is still freed with the fixture.
  TMenuItem* item(TMenuItem* parent, const std::string& caption) {
    auto* i = new TMenuItem(owner);
    i->SetCaption(caption);
    // The caption is captured by value, since the argument is often a temporary. The log therefore
    // shows the caption given here, even after a later SetCaption.
    i->OnClick = [this, caption](TObject*) { log.push_back(caption); };
    parent->Add(i);
    return i;
  }
  ~MenuTree() override { owner->Free(); }
};

TEST_F(MenuTree, ItemsKeepTheirOrderAndParents) {
  TMenuItem* file = item(menu->Items(), "&File");
  TMenuItem* open = item(file, "&Open");
  TMenuItem* quit = item(file, "&Quit");
  auto* sep = new TMenuItem(owner);
  sep->SetCaption("-");
  // Inserting at 1 moves Quit from index 1 to 2.
  file->Insert(1, sep);
  EXPECT_EQ(file->Count(), 3);
  EXPECT_EQ(file->IndexOf(sep), 1);
  EXPECT_EQ(file->IndexOf(quit), 2);
  EXPECT_TRUE(sep->IsLine());
  EXPECT_EQ(open->Parent(), file);
  EXPECT_EQ(open->Menu(), menu);
  // A top-level item names the menu itself as its parent component, not the root item Items() that
  // it was added to. Deeper items name the item above them.
  EXPECT_EQ(file->GetParentComponent(), menu);
  EXPECT_EQ(open->GetParentComponent(), file);

  // Delete takes an item out without freeing it; it can go elsewhere then.
  file->Delete(0);
  EXPECT_EQ(open->Parent(), nullptr);
  EXPECT_EQ(open->Menu(), nullptr);
  // File still holds index 0 of the root, so Open lands at 1. The Add succeeds only because Delete
  // cleared its parent first.
  menu->Items()->Add(open);
  EXPECT_EQ(menu->Items()->IndexOf(open), 1);
}

TEST_F(MenuTree, AnItemLivesInOnePlaceOnly) {
  TMenuItem* file = item(menu->Items(), "&File");
  TMenuItem* open = item(file, "&Open");
  // Runs f and returns the text of the EMenuError it throws. Other exceptions pass through and
  // fail the test, so a wrong exception type cannot look like a match.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const EMenuError& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { menu->Items()->Add(open); }), "Menu inserted twice");
  // The root holds File and File holds Open, so putting the root under Open would close a circle.
  // Adding an item to itself, below, is the shortest such circle and is refused with the same
  // message.
  EXPECT_EQ(message([&] { open->Add(menu->Items()); }), "Menu inserted twice");
  auto* loose = new TMenuItem(owner);
  EXPECT_EQ(message([&] { loose->Add(loose); }), "Menu inserted twice");
  // File has one item, Open. Index 5 lies past the end for Insert, and Delete has only index 0 to
  // take.
  EXPECT_EQ(message([&] { file->Insert(5, loose); }), "Menu index out of range");
  EXPECT_EQ(message([&] { file->Delete(1); }), "Menu index out of range");
  // The refused calls must leave the tree as it was: Open is still under File.
  EXPECT_EQ(open->Parent(), file);
}

TEST_F(MenuTree, FreeingAnItemFreesItsItemsAndLeavesItsParent) {
  TMenuItem* file = item(menu->Items(), "&File");
  item(file, "&Open");
  item(file, "&Save");
  TMenuItem* edit = item(menu->Items(), "&Edit");
  // The menu and four items make five. The menu's root item is not counted among the owner's
  // components.
  EXPECT_EQ(owner->ComponentCount(), 5);
  file->Free();
  // Freeing File takes Open and Save along, which leaves the menu and Edit. The owner drops each
  // freed component from its list, so the fixture's destructor does not free it again.
  EXPECT_EQ(owner->ComponentCount(), 2);
  ASSERT_EQ(menu->Items()->Count(), 1);
  EXPECT_EQ(menu->Items()->Items(0), edit);
  // The menu takes its remaining items with it.
  menu->Free();
  EXPECT_EQ(owner->ComponentCount(), 0);
  menu = nullptr;
}

TEST_F(MenuTree, ClickActsOnlyWhileEnabledAndVisible) {
  TMenuItem* open = item(menu->Items(), "&Open");
  struct Case {
    bool Enabled, Visible, Runs;
  };
  // The first case proves that the handler runs at all; the other two switch off one flag each, so
  // either alone must stop the click.
  for (Case c : {Case{true, true, true}, {false, true, false}, {true, false, false}}) {
    log.clear();
    open->SetEnabled(c.Enabled);
    open->SetVisible(c.Visible);
    open->Click();
    EXPECT_EQ(log.size(), c.Runs ? 1u : 0u) << c.Enabled << c.Visible;
  }
}

TEST_F(MenuTree, RadioItemsOfAGroupCheckOneAtATime) {
  TMenuItem* a = item(menu->Items(), "A");
  TMenuItem* b = item(menu->Items(), "B");
  TMenuItem* other = item(menu->Items(), "Other group");
  TMenuItem* plain = item(menu->Items(), "Plain");
  // A, B and Plain keep the same group index, while Other group is moved to group 1 below. Plain
  // is never made a radio item.
  for (TMenuItem* i : {a, b, other}) i->SetRadioItem(true);
  other->SetGroupIndex(1);
  for (TMenuItem* i : {a, other, plain}) i->SetChecked(true);
  // Checking B comes last, so it has to clear A. Other group keeps its mark because its group
  // differs, and Plain because it is no radio item although it shares the group index.
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
  EXPECT_TRUE(plain->Checked());
}

TEST_F(MenuTree, ShortcutsActOnlyWhileTheirItemIsEnabled) {
  TMenuItem* edit = item(menu->Items(), "&Edit");
  TMenuItem* cut = item(edit, "Cut");
  cut->SetShortCut(TextToShortCut("Ctrl+X"));
  cut->SetEnabled(false);
  // IsShortCut both answers and clicks, so for a disabled item it has to return false and run
  // nothing. FindItem below only looks the item up and finds it in either state, also inside a
  // submenu.
  EXPECT_FALSE(menu->IsShortCut('X', TShiftState().Include(ssCtrl)));
  EXPECT_EQ(menu->FindItem(scCtrl | 'X'), cut);
  cut->SetEnabled(true);
  EXPECT_FALSE(menu->IsShortCut('X', {}));
  EXPECT_TRUE(menu->IsShortCut('X', TShiftState().Include(ssCtrl)));
  // One entry for three IsShortCut calls: neither the disabled item nor the X without Ctrl reached
  // the handler.
  EXPECT_EQ(log, Lines{"Cut"});
}

// ---------------------------------------------------------------------------
// The Qt side

QAction* actionNamed(QWidget* host, const QString& text) {
  // The whole action text is compared, with the ampersand and any shortcut part. An item shown as
  // "Save &as\tCtrl+S" is not found by its caption alone.
  for (QAction* a : host->actions())
    if (a->text() == text) return a;
  return nullptr;
}

TEST_F(MenuTree, TheMenuBarFollowsTheItems) {
  TMenuItem* file = item(menu->Items(), "&File");
  TMenuItem* save = item(file, "&Save");
  auto* sep = new TMenuItem(owner);
  sep->SetCaption("-");
  file->Add(sep);
  QMenuBar* bar = widgetset::MenuBar(menu);
  ASSERT_TRUE(bar);
  // A second call returns the same bar and does not build another.
  EXPECT_EQ(widgetset::MenuBar(menu), bar);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  QMenu* fileMenu = widgetset::ItemMenu(file);
  ASSERT_TRUE(fileMenu);
  EXPECT_EQ(bar->actions()[0]->menu(), fileMenu);
  ASSERT_EQ(fileMenu->actions().size(), 2);
  EXPECT_TRUE(fileMenu->actions()[1]->isSeparator());
  EXPECT_EQ(fileMenu->actions()[1]->text(), "");  // a line with no dash beside it

  // The action is held across the changes below, so the checks prove that the setters update this
  // very action and do not swap it for a new one.
  QAction* a = fileMenu->actions()[0];
  save->SetCaption("Save &as");
  save->SetShortCut(TextToShortCut("Ctrl+S"));
  save->SetEnabled(false);
  save->SetChecked(true);
  save->SetVisible(false);
  // The shortcut's text follows the caption after a tab, which QMenu draws in its shortcut column.
  EXPECT_EQ(a->text(), "Save &as\tCtrl+S");
  EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(a->isChecked());
  EXPECT_FALSE(a->isVisible());

  // Items added, moved and deleted later show where they are.
  TMenuItem* open = new TMenuItem(owner);
  open->SetCaption("&Open");
  file->Insert(0, open);
  ASSERT_EQ(fileMenu->actions().size(), 3);
  EXPECT_EQ(fileMenu->actions()[0]->text(), "&Open");
  // After the insert File holds Open, Save and the line, so index 2 is the line. Delete takes it
  // out of the menu, and Free then releases it.
  file->Delete(2);
  sep->Free();
  // Giving Open a first child turns its plain action into one with a submenu. Once that child is
  // freed the submenu goes too, and Open is an ordinary entry again.
  TMenuItem* recent = item(open, "Recent");
  ASSERT_TRUE(widgetset::ItemMenu(open));
  EXPECT_EQ(widgetset::ItemMenu(open)->actions()[0]->text(), "Recent");
  recent->Free();
  EXPECT_EQ(fileMenu->actions()[0]->menu(), nullptr);
  EXPECT_EQ(fileMenu->actions().size(), 2);
}

TEST_F(MenuTree, AQtTriggerClicksOnlyAnEnabledItemAndLeavesTheCheckMarkToIt) {
  TMenuItem* file = item(menu->Items(), "&File");
  TMenuItem* grid = item(file, "Grid");
  grid->SetChecked(true);
  widgetset::MenuBar(menu);
  QAction* a = actionNamed(widgetset::ItemMenu(file), "Grid");
  ASSERT_TRUE(a);
  a->trigger();
  EXPECT_EQ(log, Lines{"Grid"});
  // A checkable QAction flips its own mark when triggered, so the item's state has to be put back
  // after the click.
  EXPECT_TRUE(a->isChecked());  // only the handler changes the check mark
  grid->SetEnabled(false);
  a->trigger();
  EXPECT_EQ(log, Lines{"Grid"});
}

TEST_F(MenuTree, OpeningAMenuClicksItsItemAndListsTheWindows) {
  TMenuItem* windows = item(menu->Items(), "&Windows");
  TMenuItem* cascade = item(windows, "Cascades");
  // Replaces the logging handler from item(). It runs before the menu is seen, so what it changes,
  // here the state of Cascades, already shows in this opening.
  windows->OnClick = [&](TObject*) {
    log.push_back("opened");
    cascade->SetEnabled(false);
  };
  Lines activated;
  // The list is asked for when the menu opens, not here. Each entry holds a caption, whether it
  // gets the check mark, and what choosing it runs.
  menu->SetWindowList(windows, [&] {
    return std::vector<TWindowMenuEntry>{
        {"Report1", false, [&] { activated.push_back("Report1"); }},
        {"C:\\A.RPT", true, [&] { activated.push_back("A"); }}};
  });
  widgetset::MenuBar(menu);
  QMenu* m = widgetset::ItemMenu(windows);
  ASSERT_TRUE(m);
  // The signal is sent by hand, so no menu has to appear on screen. The second round would expose
  // entries left over from the first.
  for (int twice = 0; twice < 2; ++twice) emit m->aboutToShow();
  EXPECT_EQ(log, (Lines{"opened", "opened"}));
  EXPECT_FALSE(m->actions()[0]->isEnabled());
  // Cascades, a separator and two windows make four. Appending without removing the old list would
  // give seven.
  ASSERT_EQ(m->actions().size(), 4);  // the list is made anew each time
  EXPECT_TRUE(m->actions()[1]->isSeparator());
  EXPECT_EQ(m->actions()[2]->text(), "&1 Report1");
  EXPECT_FALSE(m->actions()[2]->isChecked());
  EXPECT_EQ(m->actions()[3]->text(), "&2 C:\\A.RPT");
  EXPECT_TRUE(m->actions()[3]->isChecked());
  m->actions()[3]->trigger();
  EXPECT_EQ(activated, Lines{"A"});
}

TEST_F(MenuTree, AnItemFreedByItsOwnHandlerStopsThere) {
  TMenuItem* file = item(menu->Items(), "&File");
  TMenuItem* close = item(file, "Close");
  TMenuItem* windows = item(menu->Items(), "&Windows");
  item(windows, "Tile");
  menu->SetWindowList(windows, [&] {
    log.push_back("listed");
    return std::vector<TWindowMenuEntry>{{"Report1", true, {}}};
  });
  widgetset::MenuBar(menu);
  // QPointer turns null when Qt deletes the object, so the checks below can still ask about an
  // action and a menu whose items are gone.
  QPointer<QAction> a = actionNamed(widgetset::ItemMenu(file), "Close");
  QPointer<QMenu> m = widgetset::ItemMenu(windows);
  ASSERT_TRUE(a && m);
  close->OnClick = [&](TObject*) {
    log.push_back("close");
    // This frees the item whose click is still running, and with it the OnClick that holds this
    // closure. Logging therefore comes before Free, and nothing is touched after it.
    close->Free();
  };
  windows->OnClick = [&](TObject*) {
    log.push_back("opened");
    windows->Free();
  };
  a->trigger();
  if (a) a->trigger();  // the action stays until the event loop takes it, telling nobody
  emit m->aboutToShow();
  EXPECT_EQ(log, (Lines{"close", "opened"}));  // no window list for an item gone
  EXPECT_EQ(file->Count(), 0);
  EXPECT_EQ(menu->Items()->Count(), 1);
  // File is still in the menu but lost its last item, so it has no submenu any more.
  EXPECT_EQ(widgetset::ItemMenu(file), nullptr);
  // Deletions put off with deleteLater wait for an event loop, which this test does not run.
  // Sending the DeferredDelete events carries them out now, and both pointers must then be null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(a || m);
}

// ---------------------------------------------------------------------------
// Popup menus

class TTopWindow : public TPanel {
 public:
  TTopWindow() : TPanel(nullptr) {}
  // Visible alone decides, so a panel without a parent can act as a top window.
  bool Showing() const override { return Visible(); }
};

// A panel with a two-item popup menu inside a top window. Everything is owned by top, so freeing
// it clears the fixture, and one log collects the events of all parts so that their order can be
// checked.
struct PopupSurface : ::testing::Test {
  TTopWindow* top = new TTopWindow;
  TPanel* panel = new TPanel(top);
  TPopupMenu* popup = new TPopupMenu(top);
  TMenuItem* first = new TMenuItem(top);
  TMenuItem* second = new TMenuItem(top);
  Lines log;

  PopupSurface() {
    top->SetBounds(40, 40, 300, 200);
    panel->SetBounds(20, 30, 100, 100);
    panel->SetParent(top);
    panel->SetPopupMenu(popup);
    first->SetCaption("First");
    second->SetCaption("Second");
    popup->Items()->Add(first);
    popup->Items()->Add(second);
    for (TMenuItem* i : {first, second})
      i->OnClick = [this](TObject* s) {
        log.push_back("click " + static_cast<TMenuItem*>(s)->Caption());
      };
    popup->OnPopup = [this](TObject*) {
      // PopupComponent is read while OnPopup runs, which proves that it is set before the handler
      // is called and not just by the time the menu closes.
      log.push_back("popup on " + std::string(popup->PopupComponent() == panel ? "panel" : "?"));
    };
    panel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) {
      log.push_back("down");
    };
    top->UpdateShowing();
  }
  ~PopupSurface() override { top->Free(); }

  // Chooses an item of the popup menu once it is open; Escape when Text is empty.
  void chooseWhenOpen(const QString& Text) {
    // An open popup menu runs its own event loop and returns to the caller only after closing. The
    // choice must therefore be queued before the press, and the timer fires inside that loop. Text
    // is copied because this function has returned by then.
    QTimer::singleShot(0, [this, Text] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m) {
        log.push_back("no popup open");
        return;
      }
      log.push_back("shown at " + std::to_string(m->pos().x()) + "," +
                    std::to_string(m->pos().y()));
      // An item that is not found also leads to close(), so a wrong name ends the menu's loop and
      // fails the test on its log instead of hanging it.
      if (QAction* a = Text.isEmpty() ? nullptr : actionNamed(m, Text))
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
      else
        m->close();
    });
  }
};

TEST_F(PopupSurface, ARightPressOpensThePopupMenuInsteadOfMouseDown) {
  chooseWhenOpen("Second");
  QWidget* w = widgetset::QtWidget(panel);
  // The menu should open at the pressed point, which is (5, 6) in the panel, translated to screen
  // coordinates.
  QPoint expected = w->mapToGlobal(QPoint(5, 6));
  QTest::mousePress(w, Qt::RightButton, {}, QPoint(5, 6));
  // There is no "down" line: the press was used up by the menu. The press returned only after the
  // choice, so the log is complete here.
  EXPECT_EQ(log,
            (Lines{"popup on panel",
                   "shown at " + std::to_string(expected.x()) + "," + std::to_string(expected.y()),
                   "click Second"}));
  EXPECT_EQ(popup->PopupComponent(), panel);
}

TEST_F(PopupSurface, OnPopupMayHideItemsBeforeTheMenuShows) {
  popup->OnPopup = [this](TObject*) { first->SetVisible(false); };
  QTimer::singleShot(0, [this] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(m);
    // A hidden item keeps its action in the QMenu and only turns it invisible, so actionNamed
    // still finds it.
    log.push_back(actionNamed(m, "First")->isVisible() ? "first shown" : "first hidden");
    m->close();
  });
  popup->Popup(100, 100);
  EXPECT_EQ(log, Lines{"first hidden"});
}

TEST_F(PopupSurface, WithoutAutoPopupTheRightPressIsAPlainPress) {
  popup->SetAutoPopup(false);
  // Perform hands the message straight to the panel, without a Qt event.
  panel->Perform(WM_RBUTTONDOWN, MK_RBUTTON, PointToLParam(5, 5));
  EXPECT_EQ(log, Lines{"down"});
  // A control freed leaves no popup component behind.
  popup->SetPopupComponent(panel);
  panel->Free();
  EXPECT_EQ(popup->PopupComponent(), nullptr);
}

TEST_F(PopupSurface, TheResponderChoosesAnItemThatTheUserCouldChoose) {
  popup->SetName("Mnu_local");
  panel->SetName("StretchHandle");
  first->SetName("Mnu_First");
  second->SetName("Mnu_Second");
  // Hides First at every opening, so of the two queued items only Second can be chosen.
  popup->OnPopup = [this](TObject*) {
    log.push_back("popup");
    first->SetVisible(false);
  };
  TResponder responder;
  // Answers are used up in this order, one for each opening, and no menu waits for a user. The
  // first is written in lower case on purpose: item names match in any case.
  responder.Choose("mnu_second").Choose("Mnu_First").Cancel();
  auto rightPress = [this] { panel->Perform(WM_RBUTTONDOWN, MK_RBUTTON, PointToLParam(5, 5)); };
  rightPress();
  EXPECT_EQ(log, (Lines{"popup", "click Second"}));
  // The second press takes the answer Mnu_First, which OnPopup has just hidden. The failure is
  // thrown out of the press and its text kept for TakeFailure.
  EXPECT_THROW(rightPress(), EResponderError);
  EXPECT_EQ(responder.TakeFailure(),
            "The item Mnu_First of popup menu 'Mnu_local' cannot be chosen: hidden");
  rightPress();
  // The third press took Cancel: the menu opened and nothing was clicked. The second "popup" is
  // from the failed press, as OnPopup runs before the answer is checked.
  EXPECT_EQ(log, (Lines{"popup", "click Second", "popup", "popup"}));
  EXPECT_THROW(rightPress(), EResponderError);
  EXPECT_EQ(responder.TakeFailure(), "No answer queued for popup menu 'Mnu_local': StretchHandle");
  // Four presses, four entries: the two that failed are logged as well.
  ASSERT_EQ(responder.Log().size(), 4u);
  EXPECT_EQ(responder.Log()[0].Kind, TModalKind::PopupMenu);
}

// ---------------------------------------------------------------------------
// Form descriptions

class TMenuForm : public TComponent {
  VARTO_CLASS(TMenuForm)
 public:
  TMenuForm() : TComponent(nullptr) {}
  Lines log;
  // Logs the sender's name because the description ties this one handler to both mnu_Open and
  // Mnu_Grid.
  void mnu_OpenClick(TObject* Sender) {
    log.push_back("open " + static_cast<TComponent*>(Sender)->Name());
  }
  void Mnu_localPopup(TObject*) { log.push_back("popup"); }
};

const TClassInfo& TMenuForm::StaticClass() {
  // The names listed here are what a description's OnClick and OnPopup values are looked up by, so
  // they must match the text in kMenuText. The static is built once, on the first call.
  static const TClassInfo info{"TMenuForm",
                               &TComponent::StaticClass(),
                               nullptr,
                               {},
                               {PublishedMethod<&TMenuForm::mnu_OpenClick>("mnu_OpenClick"),
                                PublishedMethod<&TMenuForm::Mnu_localPopup>("Mnu_localPopup")}};
  return info;
}

// Serves as input and, in the last test, as expected output, so indentation and the order of
// properties must be what the writer produces. ShortCut 16472 is 16384 for Ctrl plus 88 for 'X'.
const char* kMenuText =
    "object MenuForm: TMenuForm\n"
    "  object MainMenu1: TMainMenu\n"
    "    object Mnu_File: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object mnu_Open: TMenuItem\n"
    "        Caption = '&Open'\n"
    "        OnClick = mnu_OpenClick\n"
    "      end\n"
    "      object N3: TMenuItem\n"
    "        Caption = '-'\n"
    "      end\n"
    "    end\n"
    "    object Mnu_Edit: TMenuItem\n"
    "      Caption = '&Edit'\n"
    "      object Mnu_Cut: TMenuItem\n"
    "        Caption = 'Cut'\n"
    "        Enabled = False\n"
    "        ShortCut = 16472\n"
    "      end\n"
    "      object Mnu_Grid: TMenuItem\n"
    "        Caption = 'Grid'\n"
    "        Checked = True\n"
    "        OnClick = mnu_OpenClick\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "  object Mnu_local: TPopupMenu\n"
    "    OnPopup = Mnu_localPopup\n"
    "    object Mnu_Object: TMenuItem\n"
    "      Caption = 'Object'\n"
    "    end\n"
    "  end\n"
    "end\n";

// Writes root in binary form and converts that to text. The stream stands at its end after
// writing, so it is rewound before the conversion reads it.
std::string toText(TComponent* root) {
  TMemoryStream bin, text;
  WriteComponentStream(&bin, root);
  bin.SetPosition(0);
  ComponentStreamToText(&bin, &text);
  return text.Bytes();
}

TEST(MenuStreams, MenusReadBackWithTheirItemsAndHandlers) {
  // The reader creates components from the class names in the stream, so these have to be
  // registered before it runs.
  RegisterControlClasses();
  TMenuForm form;
  TMemoryStream text, bin;
  text.WriteBuffer(kMenuText, int64_t(std::strlen(kMenuText)));
  text.SetPosition(0);
  ComponentTextToStream(&text, &bin);
  bin.SetPosition(0);
  ReadComponentStream(&bin, &form);

  auto* main = dynamic_cast<TMainMenu*>(form.FindComponent("MainMenu1"));
  auto* local = dynamic_cast<TPopupMenu*>(form.FindComponent("Mnu_local"));
  ASSERT_TRUE(main && local);
  ASSERT_EQ(main->Items()->Count(), 2);
  TMenuItem* file = main->Items()->Items(0);
  EXPECT_EQ(file->Name(), "Mnu_File");
  ASSERT_EQ(file->Count(), 2);
  EXPECT_TRUE(file->Items(1)->IsLine());
  // Nested items are found on the form directly by name, although their parent is another item.
  auto* cut = dynamic_cast<TMenuItem*>(form.FindComponent("Mnu_Cut"));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->Parent()->Name(), "Mnu_Edit");
  EXPECT_FALSE(cut->Enabled());
  EXPECT_EQ(ShortCutToText(cut->ShortCut()), "Ctrl+X");
  EXPECT_EQ(local->Items()->Count(), 1);

  file->Items(0)->Click();
  // Popup does not return until its menu closes, so the closing is queued first.
  QTimer::singleShot(0, [] {
    if (QWidget* m = QApplication::activePopupWidget()) m->close();
  });
  local->Popup(0, 0);
  EXPECT_EQ(form.log, (Lines{"open mnu_Open", "popup"}));
}

TEST(MenuStreams, MenusAreWrittenAsChildrenInTheirOrder) {
  RegisterControlClasses();
  TMenuForm form;
  TMemoryStream text, bin;
  text.WriteBuffer(kMenuText, int64_t(std::strlen(kMenuText)));
  text.SetPosition(0);
  ComponentTextToStream(&text, &bin);
  bin.SetPosition(0);
  ReadComponentStream(&bin, &form);
  form.SetName("MenuForm");  // a reader keeps the instance's own name
  std::string expected;
  // The writer ends lines with a carriage return and a line feed, while the literal has only line
  // feeds.
  for (const char* c = kMenuText; *c; ++c) expected += *c == '\n' ? "\r\n" : std::string(1, *c);
  EXPECT_EQ(toText(&form), expected);
}

}  // namespace
