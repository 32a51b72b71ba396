// The modeless find dialog: options per press, and presses during a running find.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

namespace {

// Finds a control of the dialog by type and object name. ASSERT_NE cannot be used in a function
// that returns a value, so a missing control is recorded as a failure with its name and null is
// returned.
template <class T>
T* Child(TFindDialog& dialog, const char* name) {
    T* child = dialog.Window()->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

struct FindDialogs : ::testing::Test {
    TForm Form{nullptr};
    // Owned by Form, which is declared first because its address is needed here.
    TFindDialog* Dialog = new TFindDialog(&Form);

    void SetUp() override {
        Dialog->SetOptions(frDown | frHideWholeWord);
        // The dialog is modeless, so Execute returns while the window is still open and the test
        // can go on to press its buttons.
        Dialog->Execute();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog->Window()));
    }
    QPushButton* FindNext() { return Child<QPushButton>(*Dialog, "FindNext"); }
};

TEST_F(FindDialogs, EachPressTakesTheTextAndOptionsFromTheControls) {
    EXPECT_FALSE(Child<QCheckBox>(*Dialog, "WholeWord")->isVisible());
    EXPECT_TRUE(Child<QRadioButton>(*Dialog, "Down")->isChecked());
    std::vector<std::pair<std::string, TFindOptions>> presses;
    // Copies text and options during the call, so each entry holds what the handler saw at that
    // press.
    Dialog->OnFind = [&](TObject* sender) {
        EXPECT_EQ(sender, Dialog);
        presses.push_back({Dialog->FindText(), Dialog->Options()});
    };
    QTest::keyClicks(Child<QLineEdit>(*Dialog, "FindText"), "*son*");
    QTest::mouseClick(FindNext(), Qt::LeftButton);
    QTest::mouseClick(Child<QRadioButton>(*Dialog, "Up"), Qt::LeftButton);
    QTest::mouseClick(Child<QCheckBox>(*Dialog, "MatchCase"), Qt::LeftButton);
    QTest::mouseClick(FindNext(), Qt::LeftButton);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0].first, "*son*");
    // The mask limits the comparison to three flags; others in the set do not matter here.
    EXPECT_EQ(presses[0].second & (frDown | frMatchCase | frHideWholeWord), frDown | frHideWholeWord);
    EXPECT_EQ(presses[1].second & (frDown | frMatchCase | frHideWholeWord), frMatchCase | frHideWholeWord);
}

TEST_F(FindDialogs, APressWorksWhileAnEarlierFindRunsInProcessMessages) {
    QTest::keyClicks(Child<QLineEdit>(*Dialog, "FindText"), "x");
    int depth = 0, deepest = 0, calls = 0;
    Dialog->OnFind = [&](TObject*) {
        ++calls;
        deepest = std::max(deepest, ++depth);
        if (calls == 1) {
            QPushButton* button = FindNext();
            QPoint at = button->rect().center();
            // The events are posted, not sent, so the second press waits until the running handler
            // processes messages. The queue takes ownership of each event and deletes it.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    button, new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                            Qt::NoModifier));
            // Stops as soon as the nested call has come; the limit of ten rounds makes a lost
            // press fail the test instead of hanging it.
            for (int i = 0; i < 10 && calls < 2; ++i) Application->ProcessMessages();
        }
        --depth;
    };
    QTest::mouseClick(FindNext(), Qt::LeftButton);
    EXPECT_EQ(calls, 2);
    // Depth 2 shows that the second find ran inside the first and not after it.
    EXPECT_EQ(deepest, 2);
}

TEST_F(FindDialogs, ExecuteAgainBringsTheSameWindowToTheFront) {
    QDialog* window = Dialog->Window();
    Child<QPushButton>(*Dialog, "Cancel")->click();
    EXPECT_FALSE(Dialog->Visible());
    // Set while the window is hidden, the text has to be in the edit when the window comes back.
    Dialog->SetFindText("Smith");
    Dialog->Execute();
    EXPECT_EQ(Dialog->Window(), window);
    EXPECT_TRUE(Dialog->Visible());
    EXPECT_EQ(Child<QLineEdit>(*Dialog, "FindText")->text(), "Smith");
}

}  // namespace
