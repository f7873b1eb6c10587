#pragma once
// Menus: items with captions, access keys, check marks and shortcuts; the
// main menu a form shows in its menu bar and popup menus opened on controls.
// Items are components, streamed as the children of their menu or item.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Controls.h"

// A key with its shift keys in one word: the virtual key in the low byte.
using TShortCut = Word;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

TShortCut ShortCut(Word Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift);
// "Ctrl+S", "Shift+Del", "F1"; empty for a key without a name.
std::string ShortCutToText(TShortCut ShortCut);
// The reverse, case of a to z ignored; 0 for a text that names no key.
TShortCut TextToShortCut(std::string_view Text);

enum TMenuBreak : uint8_t { mbNone, mbBreak, mbBarBreak };
enum TPopupAlignment : uint8_t { paLeft, paRight, paCenter };

VARTO_DECLARE_EXCEPTION(EMenuError, Exception);

namespace consts {
inline constexpr const char* SMenuReinserted = "Menu inserted twice";
inline constexpr const char* SMenuIndexError = "Menu index out of range";
}  // namespace consts

namespace types {
extern const TTypeInfo TMenuBreak;
extern const TTypeInfo TPopupAlignment;
extern const TTypeInfo TShortCut;
}  // namespace types

class TMenu;
struct TMenuWidget;  // the toolkit's side of an item, made and kept by the widget set

class TMenuItem : public TComponent {
  VARTO_CLASS(TMenuItem)
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;
  // Leaves its parent item and frees its own items.
  void BeforeDestruction() override;

  TMenuBreak Break() const { return break_; }
  void SetBreak(TMenuBreak v) { break_ = v; }
  // "&" marks the access key; "-" makes the item a separator.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the radio items of its group among its siblings.
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  Byte GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(Byte v) { groupIndex_ = v; }
  Longint HelpContext() const { return helpContext_; }
  void SetHelpContext(Longint v) { helpContext_ = v; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& v) { hint_ = v; }
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool v) { radioItem_ = v; }
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  int Count() const { return int(items_.size()); }
  TMenuItem* Items(int Index) const;  // EListError out of range
  void Add(TMenuItem* Item);
  // Puts Item at Index (0 to Count). EMenuError for an item that has a
  // parent already or would hold itself, or an index out of range.
  void Insert(int Index, TMenuItem* Item);
  // Takes the item at Index out of this one without freeing it (EMenuError out of range).
  void Delete(int Index);
  void Remove(TMenuItem* Item);
  int IndexOf(const TMenuItem* Item) const;
  TMenuItem* Parent() const { return parent_; }
  // The menu this item belongs to, through its parents; none while detached.
  TMenu* Menu() const;
  bool IsLine() const { return caption_ == "-"; }

  // Runs OnClick, only while the item is enabled and visible.
  virtual void Click();

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  friend struct TMenuWidget;
  void changed();           // something the item shows
  void structureChanged();  // its list of items
  void turnSiblingsOff();

  TMenuBreak break_ = mbNone;
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  Byte groupIndex_ = 0;
  Longint helpContext_ = 0;
  std::string hint_;
  bool radioItem_ = false;
  TShortCut shortCut_ = 0;
  bool visible_ = true;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on a menu's root item only
  std::vector<TMenuItem*> items_;
  TMenuWidget* widget_ = nullptr;
};

class TMenu : public TComponent {
  VARTO_CLASS(TMenu)
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;
  void BeforeDestruction() override;

  // The root item: its items are the menu's entries.
  TMenuItem* Items() const { return items_; }
  // Finds the enabled, visible item with this shortcut, anywhere in the
  // menu, and clicks it; true when one took the key.
  bool IsShortCut(TShortCut Key);
  bool IsShortCut(Word Key, TShiftState Shift) { return IsShortCut(::ShortCut(Key, Shift)); }
  // The item with this shortcut, or none; disabled items count.
  TMenuItem* FindItem(TShortCut Key) const;

  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

 private:
  TMenuItem* items_;
};

// One entry that a window menu lists after its own items: an MDI child.
struct TWindowMenuEntry {
  std::string Caption;
  bool Active = false;
  std::function<void()> Activate;
};

class TMainMenu : public TMenu {
  VARTO_CLASS(TMainMenu)
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;

  bool AutoMerge() const { return autoMerge_; }
  void SetAutoMerge(bool v) { autoMerge_ = v; }

  // The item whose menu lists the windows that List returns, numbered
  // "&1 ", "&2 " ... after a separator, each time it opens; the active one
  // checked. No item: no list.
  void SetWindowList(TMenuItem* Item, std::function<std::vector<TWindowMenuEntry>()> List);
  TMenuItem* WindowListItem() const { return windowItem_; }
  std::vector<TWindowMenuEntry> WindowEntries() const;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool autoMerge_ = false;
  TMenuItem* windowItem_ = nullptr;
  std::function<std::vector<TWindowMenuEntry>()> windowList_;
};

class TPopupMenu : public TMenu {
  VARTO_CLASS(TPopupMenu)
 public:
  explicit TPopupMenu(TComponent* AOwner);

  TPopupAlignment Alignment() const { return alignment_; }
  void SetAlignment(TPopupAlignment v) { alignment_ = v; }
  // Opens by itself on a right press of a control that names it.
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool v) { autoPopup_ = v; }
  Longint HelpContext() const { return helpContext_; }
  void SetHelpContext(Longint v) { helpContext_ = v; }
  // The control the menu was last opened on.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* v);

  // Runs OnPopup, then shows the menu at a screen point until the user
  // chooses an item (whose OnClick runs after the menu has closed) or
  // dismisses it. While a responder is active it makes the choice.
  virtual void Popup(Integer X, Integer Y);
  void Notification(TComponent* AComponent, TOperation Operation) override;

  TNotifyEvent OnPopup;

 private:
  TPopupAlignment alignment_ = paLeft;
  bool autoPopup_ = true;
  Longint helpContext_ = 0;
  TComponent* popupComponent_ = nullptr;
};

// Sets the controls' popup-menu hook; constructing a popup menu does it too.
void InitMenus();
