// A form's key preview and an edit's OnKeyDown, with swallowed keys.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/vcl/WindowFixture.h"

using namespace vcl;

namespace {

// Types keys into an edit on a form and records which OnKeyDown handlers saw them, in what order
// and with which modifiers. The fixture's two handlers append to one shared log, the form's first
// when its key preview is on, and the form's handler can set a chosen key to zero to swallow it.
// The tests set SwallowKey or LogModifiers before typing, then compare the log, the edit's text
// and the clicks of a menu shortcut with what should have got through.
struct Seen {
    std::string Who;
    uint16_t Key;
    TShiftState Shift;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) { *os << s.Who << ":" << s.Key << "/" << s.Shift; }

bool IsModifier(uint16_t key) { return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU; }

// The main window with a quick-search edit inside.
struct PreviewWindow : ::testing::Test {
    // Declared before Edit, whose initialiser takes the form's address.
    TForm Form{nullptr};
    TEdit* Edit = new TEdit(&Form);
    std::vector<Seen> Log;
    uint16_t SwallowKey = 0;
    bool LogModifiers = false;

    void SetUp() override {
        Form.SetBounds(0, 0, 300, 200);
        Edit->SetParent(&Form);
        Form.SetKeyPreview(true);
        Form.OnKeyDown = [this](TObject* sender, uint16_t& key, TShiftState shift) {
            EXPECT_EQ(sender, &Form);
            // QTest sends a press of Ctrl itself ahead of Ctrl+Escape, which would put extra
            // entries in the log, so modifier keys are left out unless a test asks for them.
            if (IsModifier(key) && !LogModifiers) return;
            Log.push_back({"form", key, shift});
            // Logged first, so a swallowed key still shows in the log with its code.
            if (key == SwallowKey) key = 0;
        };
        Edit->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState shift) {
            if (IsModifier(key) && !LogModifiers) return;
            Log.push_back({"edit", key, shift});
        };
        vcltest::ShowActive(Form);
        Edit->SetFocus();
    }
    std::string EditText() const { return Edit->Text(); }
};

TEST_F(PreviewWindow, TheFormSeesEachKeyOnceBeforeTheFocusedControl) {
    QTest::keyClick(Edit->Widget(), Qt::Key_A);
    QTest::keyClick(Edit->Widget(), Qt::Key_Escape, Qt::ControlModifier);
    QTest::keyClick(Edit->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    // Letters arrive as upper-case key codes though the edit receives a small a, and the keypad's
    // Enter gives the same VK_RETURN as the main one.
    EXPECT_EQ(Log, (std::vector<Seen>{{"form", 'A', 0},
                                      {"edit", 'A', 0},
                                      {"form", VK_ESCAPE, ssCtrl},
                                      {"edit", VK_ESCAPE, ssCtrl},
                                      {"form", VK_RETURN, 0},
                                      {"edit", VK_RETURN, 0}}));
    EXPECT_EQ(EditText(), "a");

    Log.clear();
    LogModifiers = true;
    QTest::keyPress(Edit->Widget(), Qt::Key_Control);
    QTest::keyRelease(Edit->Widget(), Qt::Key_Control);
    // The press is logged with ssCtrl already set; the release adds nothing.
    EXPECT_EQ(Log, (std::vector<Seen>{{"form", VK_CONTROL, ssCtrl}, {"edit", VK_CONTROL, ssCtrl}}));
}

TEST_F(PreviewWindow, AKeySetToZeroGoesNoFurther) {
    SwallowKey = 'B';
    QTest::keyClicks(Edit->Widget(), "abc");
    EXPECT_EQ(EditText(), "ac");
    // a and c give two entries each and b one, so b's is at index 2.
    EXPECT_EQ(Log.size(), 5u);  // b only in the form's log
    EXPECT_EQ(Log[2], (Seen{"form", 'B', 0}));
}

TEST_F(PreviewWindow, ASwallowedKeyTriggersNoShortcut) {
    auto* popup = new TPopupMenu(&Form);
    auto* item = new TMenuItem(&Form);
    item->SetShortCut(ShortCut('M', ssCtrl));
    int clicks = 0;
    item->OnClick = [&](TObject*) { ++clicks; };
    popup->Items()->Add(item);
    Edit->SetPopupMenu(popup);

    QTest::keyClick(Edit->Widget(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    // The shortcut takes the key after the form has seen it, so the edit's handler logs nothing.
    EXPECT_EQ(Log, (std::vector<Seen>{{"form", 'M', ssCtrl}}));

    SwallowKey = 'M';
    QTest::keyClick(Edit->Widget(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Log.size(), 2u);
}

TEST_F(PreviewWindow, KeysOfOtherWindowsAndWithPreviewOffAreNotSeen) {
    TForm other(nullptr);
    auto* otherEdit = new TEdit(&other);
    otherEdit->SetParent(&other);
    vcltest::ShowActive(other);
    otherEdit->SetFocus();
    QTest::keyClick(otherEdit->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(Log.empty());

    Form.SetKeyPreview(false);
    vcltest::ShowActive(Form);
    Edit->SetFocus();
    QTest::keyClick(Edit->Widget(), Qt::Key_Escape);
    EXPECT_EQ(Log, (std::vector<Seen>{{"edit", VK_ESCAPE, 0}}));
}

TEST(EditKeyDown, AKeySetToZeroNeverReachesTheEdit) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_RETURN || key == 'X') key = 0;
    };
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    vcltest::ShowActive(form);
    edit->SetFocus();
    QTest::keyClicks(edit->Widget(), "axb");
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    EXPECT_EQ(edit->Text(), "ab");
    // One change for a and one for b; x was zeroed as 'X', its key code.
    EXPECT_EQ(changes, 2);
}

}  // namespace
