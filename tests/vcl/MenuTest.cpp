// Menu items, accelerator letters, and popup menu shortcuts.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <vector>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/vcl/WindowFixture.h"

using namespace vcl;

namespace {

// Exercises menu captions, shortcut codes and the way a popup menu's shortcuts fire. Menu builds a
// form, a popup and items on it, nesting an item when a parent is given; ShortcutWindow adds a
// panel with a list inside and an edit beside it, and logs the clicked captions. A shortcut test
// binds the popup to a control first, then shows the form, sets the focus and sends keys, since
// what fires depends on which control has the focus.
TEST(StripHotkey, DropsMarksAndKeepsDoubledOnes) {
    // A doubled mark stands for one literal &, so "&&&x" reads as && followed by &x and gives
    // "&x"; a mark with nothing after it is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"&Open", "Open"}, {"O&pen table", "Open table"}, {"A&&B", "A&B"},
        {"&&&x", "&x"},    {"trailing&", "trailing"},      {"plain", "plain"},
        {"", ""},
    };
    for (auto [caption, stripped] : cases) EXPECT_EQ(StripHotkey(caption), stripped) << caption;
}

TEST(ShortCut, TakesVirtualKeysAndQtKeysAlike) {
    EXPECT_EQ(ShortCut('N', ssCtrl), ShortCut(Qt::Key_N, ssCtrl));
    EXPECT_EQ(ShortCut('N', ssCtrl), TShortCut('N' | scCtrl));
    // Qt's F3 is turned into VK_F3 before the Alt flag is combined with it, so both kinds of key
    // code give the same shortcut.
    EXPECT_EQ(ShortCut(Qt::Key_F3, ssAlt), TShortCut(VK_F3 | scAlt));
    EXPECT_EQ(ShortCut(Qt::Key_Return, 0), TShortCut(VK_RETURN));
    EXPECT_EQ(ShortCut(Qt::Key_Enter, ssCtrl), TShortCut(VK_RETURN | scCtrl));
    EXPECT_EQ(ShortCut(VK_RETURN, ssCtrl), TShortCut(VK_RETURN | scCtrl));
}

struct Menu {
    TForm Form{nullptr};
    TPopupMenu* Popup = new TPopupMenu(&Form);

    // The form owns the item, whichever menu it is added to; with no parent given it goes to the
    // top level of the popup.
    TMenuItem* Item(const std::string& caption, TShortCut key = 0, TMenuItem* under = nullptr) {
        auto* item = new TMenuItem(&Form);
        item->SetCaption(caption);
        item->SetShortCut(key);
        (under ? under : Popup->Items())->Add(item);
        return item;
    }
};

TEST(AutoHotkeys, ShowingTheMenuWritesAcceleratorsIntoTheCaptions) {
    Menu menu;
    const char* captions[] = {"New database...", "Open database..", "-", "Open table",
                              "Open new table", "-", "About..."};
    std::vector<TMenuItem*> items;
    for (const char* caption : captions) items.push_back(menu.Item(caption));
    TMenuItem* fields = menu.Item("&Fields");
    menu.Item("FIRST_NAME", 0, fields);
    menu.Item("FAX", 0, fields);

    menu.Popup->Popup(10, 10);
    // An item takes the first letter of its caption that no sibling uses: O goes to "Open
    // database..", so "Open table" gets P and "Open new table", with O and P gone, gets E.
    // Separators stay as they are.
    const char* expected[] = {"&New database...", "&Open database..", "-", "O&pen table",
                              "Op&en new table", "-", "&About..."};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Caption(), expected[i]);
        EXPECT_EQ(StripHotkey(items[i]->Caption()), captions[i]);
    }
    EXPECT_EQ(fields->Caption(), "&Fields");
    // A submenu has its own set of letters, so F is free here although Fields uses it above; FAX
    // then falls back to A.
    EXPECT_EQ(fields->Items(0)->Caption(), "&FIRST_NAME");
    EXPECT_EQ(fields->Items(1)->Caption(), "F&AX");
}

TEST(AutoHotkeys, ManualMenusKeepTheirCaptions) {
    Menu menu;
    TMenuItem* item = menu.Item("Open table");
    menu.Popup->SetAutoHotkeys(maManual);
    menu.Popup->Popup(10, 10);
    EXPECT_EQ(item->Caption(), "Open table");
}

TEST(MenuItem, DeleteTakesAnItemOutWithoutFreeingIt) {
    Menu menu;
    TMenuItem* sub = menu.Item("Fields");
    TMenuItem* a = menu.Item("A", 0, sub);
    menu.Item("B", 0, sub);
    // Position 0 is a; it loses its parent, and its neighbour B moves up to position 0.
    sub->Delete(0);
    ASSERT_EQ(sub->Count(), 1);
    EXPECT_EQ(sub->Items(0)->Caption(), "B");
    EXPECT_EQ(a->Parent(), nullptr);
    menu.Popup->Items()->Add(a);  // still a whole item
    EXPECT_EQ(a->Parent(), menu.Popup->Items());
    delete sub;  // its remaining child lives on, with its owner
    // sub has left the popup's list as well, so of sub and a just a is counted.
    EXPECT_EQ(menu.Popup->Items()->Count(), 1);
}

// The table list's menu: its shortcuts act while the list (or a child of the
// control that owns the menu) has the focus, and nowhere else.
struct ShortcutWindow : ::testing::Test {
    // Declared first, as the controls below take the address of its form when they are
    // initialised.
    Menu M;
    TPanel* Panel = new TPanel(&M.Form);
    TListBox* List = new TListBox(&M.Form);
    TEdit* Elsewhere = new TEdit(&M.Form);
    std::vector<std::string> Clicked;

    void SetUp() override {
        M.Form.SetBounds(0, 0, 300, 200);
        Panel->SetParent(&M.Form);
        Panel->SetAlign(alLeft);
        // The list sits inside the panel, so a menu bound to the panel covers it too.
        List->SetParent(Panel);
        List->SetAlign(alClient);
        Elsewhere->SetParent(&M.Form);
        Elsewhere->SetLeft(200);
        for (auto [caption, key] : {std::pair{"Open table", ShortCut(VK_RETURN, 0)},
                                    std::pair{"Open new table", ShortCut(VK_RETURN, ssCtrl)},
                                    std::pair{"Close table", ShortCut(VK_F3, ssAlt)}}) {
            TMenuItem* item = M.Item(caption, key);
            item->OnClick = [this, item](TObject* sender) {
                EXPECT_EQ(sender, item);
                Clicked.push_back(StripHotkey(item->Caption()));
            };
        }
    }
};

TEST_F(ShortcutWindow, ActWhileTheOwningControlHasTheFocus) {
    List->SetPopupMenu(M.Popup);
    vcltest::ShowActive(M.Form);
    List->SetFocus();
    QTest::keyClick(List->Widget(), Qt::Key_Return);
    QTest::keyClick(List->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(List->Widget(), Qt::Key_Return, Qt::ControlModifier);
    // The keypad's Enter counts as Return, hence "Open table" twice.
    EXPECT_EQ(Clicked, (std::vector<std::string>{"Open table", "Open table", "Open new table"}));

    Clicked.clear();
    Elsewhere->SetFocus();
    QTest::keyClick(Elsewhere->Widget(), Qt::Key_Return);
    QTest::keyClick(Elsewhere->Widget(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_TRUE(Clicked.empty());
}

TEST_F(ShortcutWindow, ActForChildrenOfTheOwningControlAndStopWithTheBinding) {
    Panel->SetPopupMenu(M.Popup);
    vcltest::ShowActive(M.Form);
    List->SetFocus();
    QTest::keyClick(List->Widget(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(Clicked, std::vector<std::string>{"Close table"});

    Panel->SetPopupMenu(nullptr);
    QTest::keyClick(List->Widget(), Qt::Key_F3, Qt::AltModifier);
    // Still the one click from before the menu was unbound.
    EXPECT_EQ(Clicked.size(), 1u);
}

TEST_F(ShortcutWindow, ItemsAddedLaterAndDisabledItemsFollow) {
    List->SetPopupMenu(M.Popup);
    int memo = 0;
    // Added after the popup was bound, and its shortcut works without binding again.
    TMenuItem* late = M.Item("Memo on/off", ShortCut('M', ssCtrl));
    late->OnClick = [&](TObject*) { ++memo; };
    vcltest::ShowActive(M.Form);
    List->SetFocus();
    QTest::keyClick(List->Widget(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(memo, 1);
    late->SetEnabled(false);
    QTest::keyClick(List->Widget(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(memo, 1);
    delete late;
    QTest::keyClick(List->Widget(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(memo, 1);
}

}  // namespace
