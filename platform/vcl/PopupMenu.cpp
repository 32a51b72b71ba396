/*
 * Ties a tree of menu items to a pop-up QMenu and to the controls that use it. FItems is the root,
 * whose submenu is what Popup shows, and FHosts lists the controls. Each host carries the actions
 * of the tree, and ItemsChanged hands them all out afresh.
 */
#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>

#include "platform/vcl/Hotkeys.h"
#include "platform/vcl/Menus.h"

namespace vcl {

namespace {

// Goes depth first, each item before its children; the root's own action is left out.
void CollectActions(const TMenuItem* item, std::vector<QAction*>& actions) {
    for (int i = 0; i < item->Count(); ++i) {
        actions.push_back(item->Items(i)->Action());
        CollectActions(item->Items(i), actions);
    }
}

// Hotkeys are chosen for one level at a time, with the captions of all siblings passed together,
// and only captions that changed are written back.
void InsertHotkeysBelow(TMenuItem* item) {
    std::vector<std::string> captions;
    for (int i = 0; i < item->Count(); ++i) captions.push_back(item->Items(i)->Caption());
    InsertHotkeys(captions);
    for (int i = 0; i < item->Count(); ++i) {
        if (item->Items(i)->Caption() != captions[i]) item->Items(i)->SetCaption(captions[i]);
        InsertHotkeysBelow(item->Items(i));
    }
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    FItems->FRootOf = this;
    FItems->UpdateSubmenu();
}

// SetPopupMenu(nullptr) must take the control out of FHosts, or this loop would not end.
TPopupMenu::~TPopupMenu() {
    while (!FHosts.empty()) FHosts.back()->SetPopupMenu(nullptr);
}

void TPopupMenu::Popup(int X, int Y) {
    // The handler runs first, so captions it changes are there when hotkeys are given out.
    if (OnPopup) OnPopup(this);
    if (FAutoHotkeys == maAutomatic) InsertHotkeys();
    FItems->FSubmenu->popup(QPoint(X, Y));
}

void TPopupMenu::InsertHotkeys() { InsertHotkeysBelow(FItems.get()); }

// Each control carries every action of the tree, so that the shortcuts act
// while it or a child of it has the focus.
void TPopupMenu::AddHost(TControl* control) {
    FHosts.push_back(control);
    std::vector<QAction*> actions;
    CollectActions(FItems.get(), actions);
    control->Widget()->addActions(QList<QAction*>(actions.begin(), actions.end()));
}

void TPopupMenu::RemoveHost(TControl* control) {
    // The control must be in FHosts, since erasing the end iterator is undefined.
    FHosts.erase(std::find(FHosts.begin(), FHosts.end(), control));
    QWidget* widget = control->Widget();
    for (QAction* action : widget->actions()) widget->removeAction(action);
}

void TPopupMenu::ItemsChanged() {
    std::vector<QAction*> actions;
    CollectActions(FItems.get(), actions);
    for (TControl* host : FHosts) {
        QWidget* widget = host->Widget();
        // Clearing first drops actions of items that have left the tree. actions() returns a list
        // by value, so removing does not disturb the loop.
        for (QAction* action : widget->actions()) widget->removeAction(action);
        widget->addActions(QList<QAction*>(actions.begin(), actions.end()));
    }
}

}  // namespace vcl
