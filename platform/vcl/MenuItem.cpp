/*
 * Backs each menu item with a QAction that mirrors its properties: a setter stores the value, then
 * UpdateAction pushes the whole state. Add and Delete change the tree, rebuild the QMenu of the
 * item they are called on and notify the popup menu at the root. Parent and child hold plain
 * pointers to each other, so both sides must be updated together.
 */
#include <QAction>
#include <QMenu>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/ShortCutKeys.h"

namespace vcl {

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FAction(std::make_unique<QAction>()) {
    // The shortcut works only in widgets the action was added to and in their children.
    FAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(FAction.get(), &QAction::triggered, FAction.get(), [this] {
        // Qt flips a checkable action before it emits triggered, so without this a click would
        // clear the mark while FChecked stays true.
        FAction->setChecked(FChecked);  // a check mark changes only through Checked
        Guard([this] { Click(); });
    });
}

// The children live on, owned elsewhere; leaving the tree while the actions
// still exist lets the popup menu take them off its controls.
TMenuItem::~TMenuItem() {
    // Otherwise a child destroyed later would call Delete on a parent that is gone.
    for (TMenuItem* item : FItems) item->FParent = nullptr;
    FItems.clear();
    if (FParent) FParent->Delete(FParent->IndexOf(this));
    // FSubmenu is declared after FAction and so destroyed before it; the action must let go of the
    // menu first.
    if (FSubmenu) FAction->setMenu(static_cast<QMenu*>(nullptr));
}

void TMenuItem::SetCaption(const std::string& caption) {
    FCaption = caption;
    UpdateAction();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
    FShortCut = shortCut;
    UpdateAction();
}

void TMenuItem::SetEnabled(bool enabled) {
    FEnabled = enabled;
    UpdateAction();
}

void TMenuItem::SetChecked(bool checked) {
    FChecked = checked;
    UpdateAction();
}

void TMenuItem::SetVisible(bool visible) {
    FVisible = visible;
    UpdateAction();
}

void TMenuItem::Add(TMenuItem* item) {
    // An item has one parent at most. Adding it again to the same parent moves it to the end.
    if (item->FParent) item->FParent->Delete(item->FParent->IndexOf(item));
    FItems.push_back(item);
    item->FParent = this;
    UpdateSubmenu();
    if (TPopupMenu* menu = Menu()) menu->ItemsChanged();
}

void TMenuItem::Delete(int index) {
    // at() throws std::out_of_range for a bad index, -1 included, before anything has changed.
    TMenuItem* item = FItems.at(index);
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
    UpdateSubmenu();
    if (TPopupMenu* menu = Menu()) menu->ItemsChanged();
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[i] == item) return i;
    return -1;
}

void TMenuItem::Click() {
    if (OnClick) OnClick(this);
}

TPopupMenu* TMenuItem::Menu() const {
    const TMenuItem* item = this;
    while (item->FParent) item = item->FParent;
    return item->FRootOf;
}

void TMenuItem::UpdateAction() {
    // A separator keeps its caption "-" but shows only its line.
    const bool separator = FCaption == "-";
    FAction->setSeparator(separator);
    FAction->setText(separator ? QString() : ToQString(FCaption));
    FAction->setEnabled(FEnabled);
    // Checkable only while checked, so an unchecked item shows no empty check box.
    FAction->setCheckable(FChecked);
    FAction->setChecked(FChecked);
    FAction->setVisible(FVisible);
    FAction->setShortcuts(KeySequences(FShortCut));
}

void TMenuItem::UpdateSubmenu() {
    // An item that lost its last child becomes a plain entry again; its QMenu is kept for children
    // added later. A popup menu's root goes on and is rebuilt even when empty.
    if (FItems.empty() && FRootOf == nullptr) {
        if (FSubmenu) FAction->setMenu(static_cast<QMenu*>(nullptr));
        return;
    }
    if (!FSubmenu) FSubmenu = std::make_unique<QMenu>();
    // Refilling from the start keeps the menu in the order of FItems. Removing an action does not
    // delete it, since its item owns it.
    for (QAction* action : FSubmenu->actions()) FSubmenu->removeAction(action);
    for (TMenuItem* item : FItems) FSubmenu->addAction(item->Action());
    // A root has no entry of its own to open a submenu from.
    if (FRootOf == nullptr) FAction->setMenu(FSubmenu.get());
}

}  // namespace vcl
