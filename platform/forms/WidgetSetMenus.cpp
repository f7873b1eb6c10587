#include "platform/forms/WidgetSetMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <vector>

#include "platform/forms/WidgetSet.h"
#include "platform/rtl/QtText.h"

// One action per item in its parent's menu, and a menu (or the bar, or the
// popup) that holds the actions of an item's items.
struct TMenuWidget {
  QPointer<QAction> Action;
  QPointer<QWidget> Host;
  std::vector<QPointer<QAction>> WindowActions;  // the window list shown last

  static TMenuWidget*& slot(TMenuItem* Item) { return Item->widget_; }
  static TMenuWidget* of(const TMenuItem* Item) { return Item->widget_; }
};

namespace widgetset {
namespace {

const char* kMenuItemProperty = "vartoMenuItem";

// While a popup menu is open, the chosen item waits until it has closed.
int gTracking = 0;
TMenuItem* gChosen = nullptr;

void belongTo(QObject* Native, TMenuItem* Item) {
  Native->setProperty(kMenuItemProperty, QVariant::fromValue(static_cast<void*>(Item)));
}

// A native object let go tells its item nothing more and goes with the event loop.
void dropLater(QObject* o) {
  if (!o) return;
  o->setProperty(kMenuItemProperty, QVariant());
  o->disconnect();
  o->deleteLater();
}

bool isRoot(const TMenuItem* Item) {
  return !Item->Parent() && Item->Menu();
}

TMenuWidget* sideOf(TMenuItem* Item) {
  TMenuWidget*& w = TMenuWidget::slot(Item);
  if (!w) w = new TMenuWidget;
  return w;
}

QWidget* hostOf(const TMenuItem* Item) {
  const TMenuWidget* w = Item ? TMenuWidget::of(Item) : nullptr;
  return w ? w->Host.data() : nullptr;
}

// The caption with its key beside it (the form's key handling runs it). A
// separator is its line alone: styles draw a separator's text beside it.
QString actionText(const TMenuItem* Item) {
  if (Item->IsLine()) return {};
  QString text = ToQString(Item->Caption());
  if (std::string key = ShortCutToText(Item->ShortCut()); !key.empty())
    text += "\t" + ToQString(key);
  return text;
}

void dropWindowList(TMenuWidget* W) {
  for (QAction* a : W->WindowActions)
    if (a) {
      if (W->Host) W->Host->removeAction(a);
      dropLater(a);
    }
  W->WindowActions.clear();
}

void triggered(TMenuItem* Item) {
  // Qt flips a checkable action by itself; the check mark is the item's to set.
  ShowMenuItem(Item);
  if (gTracking) {
    gChosen = Item;
    return;
  }
  Item->Click();
}

QAction* actionOf(TMenuItem* Item) {
  TMenuWidget* w = sideOf(Item);
  if (!w->Action) {
    EnsureApplication();
    auto* a = new QAction;
    belongTo(a, Item);
    QObject::connect(a, &QAction::triggered, a,
                     Guarded(a, Item, [Item](bool) { triggered(Item); }));
    w->Action = a;
    ShowMenuItem(Item);
    ShowMenuItems(Item);
  }
  return w->Action;
}

// The window menu lists the windows anew each time it opens, after a separator.
void showWindowList(TMenuItem* Item) {
  TMenuWidget* w = TMenuWidget::of(Item);
  QWidget* host = w ? w->Host.data() : nullptr;
  if (!host) return;
  dropWindowList(w);
  auto* mm = dynamic_cast<TMainMenu*>(Item->Menu());
  if (!mm || mm->WindowListItem() != Item) return;
  std::vector<TWindowMenuEntry> entries = mm->WindowEntries();
  if (entries.empty()) return;
  auto* sep = new QAction;
  sep->setSeparator(true);
  host->addAction(sep);
  w->WindowActions.push_back(sep);
  for (size_t i = 0; i < entries.size(); ++i) {
    auto* a = new QAction(ToQString("&" + IntToStr(int64_t(i + 1)) + " " + entries[i].Caption));
    a->setCheckable(entries[i].Active);
    a->setChecked(entries[i].Active);
    belongTo(a, Item);
    QObject::connect(a, &QAction::triggered, a,
                     Guarded(a, Item, [activate = entries[i].Activate](bool) {
                       if (activate) activate();
                     }));
    host->addAction(a);
    w->WindowActions.push_back(a);
  }
}

void attachHost(TMenuItem* Item, QWidget* Host) {
  sideOf(Item)->Host = Host;
  belongTo(Host, Item);
  if (auto* m = qobject_cast<QMenu*>(Host); m && !isRoot(Item)) {
    // Opening an item's menu is a click on the item, as the window system does it.
    QObject::connect(m, &QMenu::aboutToShow, m, Guarded(m, Item, [Item] { Item->Click(); }));
    QObject::connect(m, &QMenu::aboutToShow, m, Guarded(m, Item, [Item] { showWindowList(Item); }));
  }
  ShowMenuItems(Item);
}

}  // namespace

TMenuItem* MenuItemOf(const QObject* Native) {
  if (!Native) return nullptr;
  QVariant v = Native->property(kMenuItemProperty);
  return v.isValid() ? static_cast<TMenuItem*>(v.value<void*>()) : nullptr;
}

void ShowMenuItem(const TMenuItem* Item) {
  const TMenuWidget* w = TMenuWidget::of(Item);
  QAction* a = w ? w->Action.data() : nullptr;
  if (!a) return;
  a->setSeparator(Item->IsLine());
  a->setText(actionText(Item));
  a->setEnabled(Item->Enabled());
  a->setVisible(Item->Visible());
  a->setCheckable(Item->Checked());
  a->setChecked(Item->Checked());
  a->setStatusTip(ToQString(Item->Hint()));
}

void ShowMenuItems(TMenuItem* Item) {
  TMenuWidget* w = TMenuWidget::of(Item);
  if (!w) return;
  if (!isRoot(Item) && w->Action) {
    // A plain item has a menu of its own while it has items.
    if (Item->Count() > 0 && !w->Host) {
      auto* m = new QMenu;
      w->Action->setMenu(m);
      attachHost(Item, m);
      return;
    }
    if (Item->Count() == 0 && w->Host) {
      w->Action->setMenu(nullptr);
      dropWindowList(w);
      for (QAction* a : w->Host->actions()) w->Host->removeAction(a);
      dropLater(w->Host);
      w->Host = nullptr;
      return;
    }
  }
  QWidget* host = w->Host;
  if (!host) return;
  for (QAction* a : host->actions()) host->removeAction(a);
  dropWindowList(w);
  for (int i = 0; i < Item->Count(); ++i) host->addAction(actionOf(Item->Items(i)));
}

void ReleaseMenuItem(TMenuItem* Item) {
  TMenuWidget*& slot = TMenuWidget::slot(Item);
  TMenuWidget* w = slot;
  if (!w) return;
  slot = nullptr;
  for (QAction* a : w->WindowActions) dropLater(a);
  dropLater(w->Action);
  dropLater(w->Host);
  delete w;
}

TMenuItem* RunPopupMenu(TPopupMenu* Menu, Integer X, Integer Y, TPopupAlignment Alignment) {
  QMenu* menu = PopupMenuOf(Menu);
  if (!menu) {
    EnsureApplication();
    menu = new QMenu;
    attachHost(Menu->Items(), menu);
  }
  QPoint at(X, Y);
  if (Alignment != paLeft) {
    int w = menu->sizeHint().width();
    at.rx() -= Alignment == paRight ? w : w / 2;
  }
  // Popups may nest: each keeps its own choice.
  struct Tracking {
    TMenuItem* outer = gChosen;
    Tracking() { gChosen = nullptr, ++gTracking; }
    ~Tracking() { gChosen = outer, --gTracking; }
  } tracking;
  menu->exec(at);
  return gChosen;
}

void MapToScreen(const TWinControl* Top, Integer& X, Integer& Y) {
  QWidget* w = QtWidget(Top);
  if (!w) return;
  QPoint at = w->mapToGlobal(QPoint(X, Y));
  X = at.x();
  Y = at.y();
}

void ShowMainMenu(TWidget* W, TMainMenu* Menu) {
  SetMenuBar(W, MenuBar(Menu));
}

QMenuBar* MenuBar(TMainMenu* Menu) {
  if (!Menu) return nullptr;
  TMenuItem* root = Menu->Items();
  if (QWidget* host = hostOf(root)) return qobject_cast<QMenuBar*>(host);
  EnsureApplication();
  auto* bar = new QMenuBar;
  bar->setNativeMenuBar(false);  // inside the form's window, as everywhere
  attachHost(root, bar);
  return bar;
}

QMenu* ItemMenu(const TMenuItem* Item) {
  return qobject_cast<QMenu*>(hostOf(Item));
}

QMenu* PopupMenuOf(const TPopupMenu* Menu) {
  return Menu ? ItemMenu(Menu->Items()) : nullptr;
}

}  // namespace widgetset
