// Popup menus and their items.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

class QAction;
class QMenu;

namespace vcl {

// A key with its modifiers, as the component library packs them.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
// key is a virtual-key code (VK_RETURN, 'N', VK_F3; letters in upper case) or
// a Qt::Key (Qt::Key_N, Qt::Key_Return, Qt::Key_F3); 0 is no shortcut.
TShortCut ShortCut(int key, TShiftState shift);

// The caption without accelerator marks: "&" is dropped, "&&" gives "&".
std::string StripHotkey(const std::string& caption);

class TPopupMenu;

// A menu item; the caption "-" makes a separator. Items added to another item
// form its submenu. The item's owner frees it; Delete only takes it out.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut shortCut);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);

    void Add(TMenuItem* item);
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(index); }
    void Delete(int index);  // takes the item out without freeing it
    int IndexOf(const TMenuItem* item) const;
    TMenuItem* Parent() const { return FParent; }

    void Click();  // fires OnClick; the user's choice runs it under Guard

    TNotifyEvent OnClick;

    // For the window layer.
    QAction* Action() const { return FAction.get(); }
    TPopupMenu* Menu() const;  // the popup menu this item is in, nullptr when none

private:
    friend class TPopupMenu;
    void UpdateAction();
    void UpdateSubmenu();
    std::string FCaption;
    TShortCut FShortCut = 0;
    bool FEnabled = true;
    bool FChecked = false;
    bool FVisible = true;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TPopupMenu* FRootOf = nullptr;  // set on the root item of a popup menu
    std::unique_ptr<QAction> FAction;
    std::unique_ptr<QMenu> FSubmenu;
};

enum TMenuAutoFlag { maAutomatic, maManual };

// A popup menu. Its items' shortcuts act while a control it is bound to (or a
// child of it) has the focus. With AutoHotkeys maAutomatic it gives every
// caption an accelerator letter when shown, writing "&" into the captions.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    TMenuItem* Items() const { return FItems.get(); }  // the root; its items are the menu
    TMenuAutoFlag AutoHotkeys() const { return FAutoHotkeys; }
    void SetAutoHotkeys(TMenuAutoFlag flag) { FAutoHotkeys = flag; }

    void Popup(int X, int Y);  // screen coordinates
    void InsertHotkeys();      // what showing the menu does to the captions

    TNotifyEvent OnPopup;

    // For the window layer: the controls whose focus enables the shortcuts.
    void AddHost(TControl* control);
    void RemoveHost(TControl* control);
    void ItemsChanged();  // an item was added or taken out somewhere in the tree

private:
    std::unique_ptr<TMenuItem> FItems;
    TMenuAutoFlag FAutoHotkeys = maAutomatic;
    std::vector<TControl*> FHosts;
};

}  // namespace vcl
