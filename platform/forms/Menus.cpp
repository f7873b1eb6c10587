/*
 * Builds menus as trees of items, converts shortcuts between words, keys and text, and carries a
 * choice through to the OnClick of the chosen item. A menu owns one hidden root item, and its
 * entries hang below that root. Edits to the tree go through Insert and Delete, which keep the
 * parent links and tell the widget set. A choice arrives as a shortcut, from the widget set's
 * popup loop or from an active responder, and ends in Click. Handlers may free items, so a shared
 * set of live items is consulted before a popup choice is clicked.
 */
#include "platform/forms/Menus.h"

#include <algorithm>
#include <unordered_set>

#include "platform/forms/Responder.h"
#include "platform/forms/WidgetSetMenus.h"

namespace types {
// The names stand in the order of the enumerators in Menus.h, so mbNone (0) pairs with the first.
// Reordering one list means reordering the other.
const TTypeInfo TMenuBreak{
    "TMenuBreak", TTypeKind::Enumeration, {"mbNone", "mbBreak", "mbBarBreak"}};
const TTypeInfo TPopupAlignment{
    "TPopupAlignment", TTypeKind::Enumeration, {"paLeft", "paRight", "paCenter"}};
const TTypeInfo TShortCut{"TShortCut", TTypeKind::Integer};
}  // namespace types

// ---------------------------------------------------------------------------
// Shortcuts

namespace {
// Names of the keys between $08 and $2E that have one; the rest are letters,
// digits, keypad digits and function keys.
const char* keyName(Byte Key) {
  switch (Key) {
    case VK_BACK:
      return "BkSp";
    case VK_TAB:
      return "Tab";
    case VK_RETURN:
      return "Enter";
    case VK_ESCAPE:
      return "Esc";
    case VK_SPACE:
      return "Space";
    case VK_PRIOR:
      return "PgUp";
    case VK_NEXT:
      return "PgDn";
    case VK_END:
      return "End";
    case VK_HOME:
      return "Home";
    case VK_LEFT:
      return "Left";
    case VK_UP:
      return "Up";
    case VK_RIGHT:
      return "Right";
    case VK_DOWN:
      return "Down";
    case 0x2D:
      return "Ins";
    case 0x2E:
      return "Del";
    default:
      return nullptr;
  }
}

// Tries the named keys first, then the ranges that can be computed: 0x53 gives "S", 0x65 gives
// keypad "5", 0x70 gives "F1" and 0x87 gives "F24". An empty result means the key has no name, and
// both text conversions rely on that.
std::string keyText(Byte Key) {
  if (const char* n = keyName(Key)) return n;
  if (Key >= 0x30 && Key <= 0x39) return std::string(1, char('0' + Key - 0x30));
  if (Key >= 0x41 && Key <= 0x5A) return std::string(1, char('A' + Key - 0x41));
  if (Key >= 0x60 && Key <= 0x69) return std::string(1, char('0' + Key - 0x60));  // keypad
  if (Key >= 0x70 && Key <= 0x87) return "F" + IntToStr(Key - 0x6F);
  return {};
}

bool startsWithText(std::string_view s, std::string_view prefix) {
  // The length test comes first, so a text shorter than the prefix fails without being compared.
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}
}  // namespace

TShortCut ShortCut(Word Key, TShiftState Shift) {
  // The high byte is where the shift flags live, so a key code that reaches into it would be read
  // back as flags. Such a key gives 0, no shortcut. Otherwise 0x53 with ssCtrl gives 0x4053.
  if (Key & 0xFF00) return 0;
  TShortCut s = Key;
  if (Shift.Contains(ssShift)) s |= scShift;
  if (Shift.Contains(ssCtrl)) s |= scCtrl;
  if (Shift.Contains(ssAlt)) s |= scAlt;
  return s;
}

void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift) {
  // Undoes ShortCut: 0x4053 gives key 0x53 and ssCtrl. Shift is emptied first, so nothing the
  // caller left in it survives.
  Key = ShortCut & 0xFF;
  Shift = {};
  if (ShortCut & scShift) Shift.Include(ssShift);
  if (ShortCut & scCtrl) Shift.Include(ssCtrl);
  if (ShortCut & scAlt) Shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut ShortCut) {
  std::string name = keyText(Byte(ShortCut & 0xFF));
  // Without a key name the whole text is empty, so a bare "Ctrl+" is never produced.
  if (name.empty()) return {};
  std::string s;
  if (ShortCut & scShift) s += "Shift+";
  if (ShortCut & scCtrl) s += "Ctrl+";
  if (ShortCut & scAlt) s += "Alt+";
  return s + name;
}

// Strips shift prefixes in any order, since the loop starts over after each one, then searches for
// the key whose text matches the rest. "Ctrl+S" leaves 0x4000 and "S", which matches at 0x53 and
// gives 0x4053.
TShortCut TextToShortCut(std::string_view Text) {
  TShortCut shift = 0;
  for (;;) {
    if (startsWithText(Text, "Shift+")) {
      shift |= scShift;
      Text.remove_prefix(6);
    } else if (startsWithText(Text, "Ctrl+")) {
      shift |= scCtrl;
      Text.remove_prefix(5);
    } else if (startsWithText(Text, "Alt+")) {
      shift |= scAlt;
      Text.remove_prefix(4);
    } else {
      break;
    }
  }
  // Needed before the search: keyText is empty for unnamed keys, so an empty rest, as from
  // "Ctrl+", would match the first of them, 0x0A.
  if (Text.empty()) return 0;
  // The first key of that name: a digit is the main keyboard's, not the keypad's.
  for (int k = 0x08; k <= 0xFF; ++k)
    if (SameText(keyText(Byte(k)), Text)) return TShortCut(k | shift);
  return 0;
}

// ---------------------------------------------------------------------------
// TMenuItem

namespace {
// Items alive: a handler may free the item it runs for.
std::unordered_set<const TMenuItem*>& liveItems() {
  // Being local, the set is built on first use, so an item constructed during static
  // initialization still finds it ready. The set holds addresses that are only compared, so asking
  // about a freed item does not touch its memory.
  static std::unordered_set<const TMenuItem*> s;
  return s;
}
}  // namespace

const TClassInfo& TMenuItem::StaticClass() {
  using P = Props<TMenuItem>;
  // Built once, on the first call. The defaults repeat the initial member values in Menus.h, so a
  // change to one needs the same change in the other.
  static const TClassInfo info{
      "TMenuItem",
      &TComponent::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TMenuItem(owner); },
      {
          P::Ord<&TMenuItem::Break, &TMenuItem::SetBreak>("Break", types::TMenuBreak,
                                                          {.Default = mbNone}),
          P::Str<&TMenuItem::Caption, &TMenuItem::SetCaption>("Caption"),
          P::Ord<&TMenuItem::Checked, &TMenuItem::SetChecked>("Checked", types::Boolean,
                                                              {.Default = false}),
          P::Ord<&TMenuItem::Enabled, &TMenuItem::SetEnabled>("Enabled", types::Boolean,
                                                              {.Default = true}),
          P::Ord<&TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex>("GroupIndex", types::Byte,
                                                                    {.Default = 0}),
          P::Ord<&TMenuItem::HelpContext, &TMenuItem::SetHelpContext>("HelpContext", types::Longint,
                                                                      {.Default = 0}),
          P::Str<&TMenuItem::Hint, &TMenuItem::SetHint>("Hint"),
          P::Ord<&TMenuItem::RadioItem, &TMenuItem::SetRadioItem>("RadioItem", types::Boolean,
                                                                  {.Default = false}),
          P::Ord<&TMenuItem::ShortCut, &TMenuItem::SetShortCut>("ShortCut", types::TShortCut,
                                                                {.Default = 0}),
          P::Ord<&TMenuItem::Visible, &TMenuItem::SetVisible>("Visible", types::Boolean,
                                                              {.Default = true}),
          P::Event<&TMenuItem::OnClick>("OnClick", types::TNotifyEvent),
      },
      {}};
  return info;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {
  liveItems().insert(this);
}

TMenuItem::~TMenuItem() {
  // Normally done by BeforeDestruction; kept for an item deleted directly.
  if (parent_) parent_->Remove(this);
  // Each child is detached before it is freed, so its own teardown finds no parent to call back
  // into. The pointer is fetched first because Delete drops it from the list.
  while (!items_.empty()) {
    TMenuItem* c = items_.back();
    Delete(Count() - 1);
    c->Free();
  }
  // Comes after the loop, because each Delete above still reports this item to the widget set
  // through structureChanged.
  widgetset::ReleaseMenuItem(this);
  liveItems().erase(this);
}

void TMenuItem::BeforeDestruction() {
  // Teardown of the tree runs once; with csDestroying already set there is nothing left to start.
  if (HasState(csDestroying)) return;
  TComponent::BeforeDestruction();
  if (parent_) parent_->Remove(this);
  // Last first; each leaves this item before it goes.
  while (!items_.empty()) {
    TMenuItem* c = items_.back();
    Delete(Count() - 1);
    c->Free();
  }
}

// Called by the setters for caption, check mark, enabling, shortcut and visibility, after the new
// value is stored. Each returns early on an unchanged value, so the widget set hears only of real
// changes. The other setters just store.
void TMenuItem::changed() {
  widgetset::ShowMenuItem(this);
}

void TMenuItem::structureChanged() {
  widgetset::ShowMenuItems(this);
}

void TMenuItem::SetCaption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  changed();
}

void TMenuItem::SetChecked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  changed();
  // Runs after this item's own mark is set. The siblings are changed through SetChecked(false),
  // which never gets here again, so the calls do not bounce between items. Checking B in a group
  // where A is checked leaves only B marked.
  if (v && radioItem_) turnSiblingsOff();
}

void TMenuItem::turnSiblingsOff() {
  // A detached item has no siblings. Group 0, the default, counts as a group like any other
  // number.
  if (!parent_) return;
  for (TMenuItem* s : parent_->items_)
    if (s != this && s->radioItem_ && s->groupIndex_ == groupIndex_) s->SetChecked(false);
}

void TMenuItem::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  changed();
}

void TMenuItem::SetShortCut(TShortCut v) {
  if (shortCut_ == v) return;
  shortCut_ = v;
  changed();
}

void TMenuItem::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  changed();
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(consts::SListIndexError);
  return items_[size_t(Index)];
}

void TMenuItem::Add(TMenuItem* Item) {
  Insert(Count(), Item);
}

// Every check comes before the first change, so an exception leaves both items as they were. A
// null item is ignored.
void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  // An item lives in one place; one inside itself would never be shown nor freed.
  if (Item->parent_ || Item->menu_) throw EMenuError(consts::SMenuReinserted);
  // Climbs from this item to the root looking for Item. If A holds B and A has no parent, putting
  // A into B passes the test above and is caught here, on the step from B to A.
  for (TMenuItem* p = this; p; p = p->parent_)
    if (p == Item) throw EMenuError(consts::SMenuReinserted);
  // An index equal to Count() is allowed and appends, which is how Add works.
  if (Index < 0 || Index > Count()) throw EMenuError(consts::SMenuIndexError);
  items_.insert(items_.begin() + Index, Item);
  Item->parent_ = this;
  // Reported last, when the list and the parent link agree.
  structureChanged();
}

// The item is handed back to the caller, not freed. Clearing parent_ is what lets Insert accept it
// again elsewhere.
void TMenuItem::Delete(int Index) {
  if (Index < 0 || Index >= Count()) throw EMenuError(consts::SMenuIndexError);
  TMenuItem* c = items_[size_t(Index)];
  items_.erase(items_.begin() + Index);
  c->parent_ = nullptr;
  structureChanged();
}

// An item that is not a direct child gives index -1 and is silently left alone, unlike a bad index
// passed to Delete.
void TMenuItem::Remove(TMenuItem* Item) {
  int i = IndexOf(Item);
  if (i >= 0) Delete(i);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(items_.begin(), items_.end(), Item);
  return it == items_.end() ? -1 : int(it - items_.begin());
}

// Only a root item carries menu_, so the climb has to reach the top before the answer is known.
TMenu* TMenuItem::Menu() const {
  const TMenuItem* i = this;
  while (i->parent_) i = i->parent_;
  return i->menu_;
}

void TMenuItem::Click() {
  // Looks at this item's own flags, not those of the items above it.
  if (!enabled_ || !visible_) return;
  // The handler call stays last, since it may free this item and no member may be touched
  // afterwards.
  if (OnClick) OnClick(this);
}

// The root item is internal to its menu, so a top-level entry names the menu as its parent and
// deeper items name their item. SetParentComponent accepts both forms and undoes the mapping.
TComponent* TMenuItem::GetParentComponent() const {
  if (parent_ && parent_->menu_) return parent_->menu_;
  return parent_;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  if (auto* item = dynamic_cast<TMenuItem*>(Value))
    item->Add(this);
  else if (auto* menu = dynamic_cast<TMenu*>(Value))
    menu->Items()->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent*) {
  // Walks a copy, so Proc may add or remove children without upsetting the loop.
  for (TMenuItem* c : std::vector<TMenuItem*>(items_)) Proc(c);
}

// ---------------------------------------------------------------------------
// TMenu

const TClassInfo& TMenu::StaticClass() {
  static const TClassInfo info{"TMenu", &TComponent::StaticClass(), nullptr, {}, {}};
  return info;
}

// The root has no owner, so the menu itself must free it. Its menu_ link ends the climb in
// TMenuItem::Menu and makes Insert refuse to place the root under another item.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), items_(new TMenuItem(nullptr)) {
  items_->menu_ = this;
}

TMenu::~TMenu() {
  // Finds null when BeforeDestruction has already freed the root; does the work when the menu is
  // deleted directly.
  FreeAndNil(items_);
}

void TMenu::BeforeDestruction() {
  if (HasState(csDestroying)) return;
  TComponent::BeforeDestruction();
  // items_ is null from here on, which is why FindItem and GetChildren test it.
  FreeAndNil(items_);
}

namespace {
// Depth first: an item is tested before its own children, and those before its next sibling. With
// duplicate shortcuts the first in that order wins.
TMenuItem* findShortCut(TMenuItem* Item, TShortCut Key) {
  for (int i = 0; i < Item->Count(); ++i) {
    TMenuItem* c = Item->Items(i);
    if (c->ShortCut() == Key) return c;
    if (TMenuItem* f = findShortCut(c, Key)) return f;
  }
  return nullptr;
}
}  // namespace

TMenuItem* TMenu::FindItem(TShortCut Key) const {
  // 0 is the shortcut of an item that has none, so searching for it would return the first such
  // item.
  if (Key == 0 || !items_) return nullptr;
  return findShortCut(items_, Key);
}

bool TMenu::IsShortCut(TShortCut Key) {
  TMenuItem* item = FindItem(Key);
  if (!item || !item->Enabled() || !item->Visible()) return false;
  // Click may free the item, so nothing reads it afterwards. The key counts as taken even when no
  // OnClick is set.
  item->Click();
  return true;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  if (items_) items_->GetChildren(Proc, Root);
}

// ---------------------------------------------------------------------------
// TMainMenu

const TClassInfo& TMainMenu::StaticClass() {
  static const TClassInfo info{
      "TMainMenu",
      &TMenu::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TMainMenu(owner); },
      {
          Props<TMainMenu>::Ord<&TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge>(
              "AutoMerge", types::Boolean, {.Default = false}),
      },
      {}};
  return info;
}

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() = default;

void TMainMenu::SetWindowList(TMenuItem* Item,
                              std::function<std::vector<TWindowMenuEntry>()> List) {
  windowItem_ = Item;
  windowList_ = std::move(List);
  // Asks to be told when the item goes, so that Notification can clear the pointer. A null item
  // turns the list off.
  if (Item) Item->FreeNotification(this);
}

std::vector<TWindowMenuEntry> TMainMenu::WindowEntries() const {
  // Both parts must be set: calling an empty std::function would throw. The list is fetched anew
  // on each call, so it is never stale.
  return windowItem_ && windowList_ ? windowList_() : std::vector<TWindowMenuEntry>{};
}

void TMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == windowItem_) windowItem_ = nullptr;
}

// ---------------------------------------------------------------------------
// TPopupMenu

const TClassInfo& TPopupMenu::StaticClass() {
  using P = Props<TPopupMenu>;
  static const TClassInfo info{
      "TPopupMenu",
      &TMenu::StaticClass(),
      [](TComponent* owner) -> TComponent* { return new TPopupMenu(owner); },
      {
          P::Ord<&TPopupMenu::Alignment, &TPopupMenu::SetAlignment>(
              "Alignment", types::TPopupAlignment, {.Default = paLeft}),
          P::Ord<&TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup>("AutoPopup", types::Boolean,
                                                                    {.Default = true}),
          P::Ord<&TPopupMenu::HelpContext, &TPopupMenu::SetHelpContext>(
              "HelpContext", types::Longint, {.Default = 0}),
          P::Event<&TPopupMenu::OnPopup>("OnPopup", types::TNotifyEvent),
      },
      {}};
  return info;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {
  // Constructing any popup menu installs the handler; later ones assign the same function again,
  // which changes nothing.
  InitMenus();
}

void TPopupMenu::SetPopupComponent(TComponent* v) {
  popupComponent_ = v;
  // Pairs with Notification below, which forgets the control when it is removed, so PopupComponent
  // does not dangle.
  if (v) v->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == popupComponent_) popupComponent_ = nullptr;
}

namespace {
// Same depth-first walk as findShortCut, by component name and ignoring case; the first match
// wins.
TMenuItem* findNamed(TMenuItem* Item, const std::string& Name) {
  for (int i = 0; i < Item->Count(); ++i) {
    TMenuItem* c = Item->Items(i);
    if (SameText(c->Name(), Name)) return c;
    if (TMenuItem* f = findNamed(c, Name)) return f;
  }
  return nullptr;
}

// A scripted choice: the user opens the menus down to the item, then clicks it.
void chooseScripted(TPopupMenu* Menu, TResponder* R) {
  const TComponent* on = Menu->PopupComponent();
  std::optional<std::string> name =
      R->AnswerMenu({TModalKind::PopupMenu, Menu->Name(), on ? on->Name() : "", {}});
  // No name means the menu is dismissed, and no item is clicked.
  if (!name) return;
  TMenuItem* item = findNamed(Menu->Items(), *name);
  std::string where = "popup menu '" + Menu->Name() + "'";
  if (!item) R->Fail("The " + where + " has no item " + *name);
  std::vector<TMenuItem*> path;
  // Builds the way down by climbing up and inserting at the front. The root has no parent and so
  // stays out: for an entry Open holding Recent, choosing Recent gives Open, Recent.
  for (TMenuItem* i = item; i->Parent(); i = i->Parent()) path.insert(path.begin(), i);
  // The whole path is checked before the first click, so a choice blocked deep down is reported
  // before any handler runs.
  for (TMenuItem* i : path)
    if (!i->Visible() || !i->Enabled() || i->IsLine())
      R->Fail("The item " + i->Name() + " of " + where + " cannot be chosen: " +
              (i->IsLine()     ? "a separator"
               : !i->Visible() ? "hidden"
                               : "disabled"));
  // Items along the way are clicked too, as opening a submenu runs its item's OnClick. Each is
  // looked up just before its turn, because an earlier handler may have freed it.
  for (TMenuItem* i : path) {
    if (!liveItems().count(i)) return;  // an opening handler freed it
    i->Click();
  }
}
}  // namespace

void TPopupMenu::Popup(Integer X, Integer Y) {
  // Runs before the items are searched or shown, so the handler can still add, hide or enable
  // them.
  if (OnPopup) OnPopup(this);
  if (TResponder* r = TResponder::Active()) {
    chooseScripted(this, r);
    return;
  }
  TMenuItem* chosen = widgetset::RunPopupMenu(this, X, Y, alignment_);
  // Null stands for no choice. The live check comes before the first use of the pointer, as the
  // item may have been freed while the menu was open.
  if (chosen && liveItems().count(chosen)) chosen->Click();
}

// ---------------------------------------------------------------------------

namespace {
bool openPopupMenu(TControl* Control, Integer X, Integer Y) {
  // The cast also yields null for a control without a popup menu. False tells the caller that
  // nothing was opened.
  auto* menu = dynamic_cast<TPopupMenu*>(Control->PopupMenu());
  if (!menu || !menu->AutoPopup()) return false;
  // The point on the screen: through the top-level window's place.
  Integer ox = 0, oy = 0;
  Control->ClientOrigin(ox, oy);
  // A control with a parent starts the climb there; one without starts at itself if it is a
  // windowed control. The loop then ends at the outermost window.
  TWinControl* top = dynamic_cast<TWinControl*>(Control);
  if (Control->Parent()) top = Control->Parent();
  while (top && top->Parent()) top = top->Parent();
  // With the control's origin at (40, 60), a press at (5, 8) becomes (45, 68), which MapToScreen
  // then converts for that window.
  Integer x = ox + X, y = oy + Y;
  widgetset::MapToScreen(top, x, y);
  // Set before Popup, so OnPopup and a scripted choice can see which control the menu was opened
  // on.
  menu->SetPopupComponent(Control);
  menu->Popup(x, y);
  // True means the menu was opened, even if the user chose nothing.
  return true;
}
}  // namespace

void InitMenus() {
  PopupMenuHandler = openPopupMenu;
}
