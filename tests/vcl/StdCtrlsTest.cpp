// List box, combo box and check box as the user meets them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/vcl/WindowFixture.h"

using namespace vcl;

namespace {

// Drives a list box, a combo box and a check box with simulated key and mouse events and compares
// what the VCL objects report with what their Qt widgets show. The fixture makes controls that are
// owned by and placed on one form; a test sets them up, shows the form, sets the focus and then
// sends input. Changes made from code and by the user are kept apart, as the tests record which of
// them fire an event.
QStringList Shown(TListBox* box) {
    QStringList texts;
    auto* list = static_cast<QListWidget*>(box->Widget());
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

struct Controls : ::testing::Test {
    TForm Form{nullptr};
    void SetUp() override { Form.SetBounds(0, 0, 300, 300); }
    template <class T>
    T* Make() {
        auto* control = new T(&Form);
        control->SetParent(&Form);
        return control;
    }
};

TEST_F(Controls, ASortedListBoxShowsItsItemsInOrderAndSelectsNothingAtFirst) {
    auto* box = Make<TListBox>();
    box->SetSorted(true);
    box->SetAlign(alClient);
    for (const char* name : {"EMPLOYEE", "country", "CUSTOMER"}) box->Items().Add(name);
    // The order ignores case; by character code "country" would come last.
    EXPECT_EQ(Shown(box), (QStringList{"country", "CUSTOMER", "EMPLOYEE"}));
    // Neither an index nor the -1 for no selection, so a handler that never ran would show.
    int opened = -2;
    box->OnDblClick = [&](TObject*) { opened = box->ItemIndex(); };
    vcltest::ShowActive(Form);
    box->SetFocus();
    EXPECT_EQ(box->ItemIndex(), -1);

    auto* list = static_cast<QListWidget*>(box->Widget());
    QPoint second = list->visualItemRect(list->item(1)).center();
    // Row 1 is CUSTOMER; the clicks go to the viewport, whose coordinates visualItemRect uses.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(box->ItemIndex(), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(opened, 1);

    box->Items().Clear();
    EXPECT_TRUE(Shown(box).isEmpty());
    EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(Controls, AComboBoxFiresOnChangeOnlyForTheUsersChoice) {
    auto* combo = Make<TComboBox>();
    combo->SetStyle(csDropDownList);
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    combo->Items().Add("<no index>");
    combo->Items().Add("RDB$PRIMARY1");
    combo->Items().Add("NAMEX");
    EXPECT_EQ(combo->ItemIndex(), -1);  // filling chooses nothing
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), "<no index>");
    EXPECT_EQ(changes, 0);

    vcltest::ShowActive(Form);
    combo->SetFocus();
    // Down moves from item 0, chosen in code above, to item 1.
    QTest::keyClick(combo->Widget(), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "RDB$PRIMARY1");

    combo->Items().Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ACheckBoxFiresOnClickAfterItsStateChangedAndAnswersItsAccelerator) {
    auto* box = Make<TCheckBox>();
    box->SetCaption("&Show system tables");
    box->SetBounds(8, 8, 137, 17);
    box->SetTabStop(false);
    std::vector<bool> states;
    box->OnClick = [&](TObject*) { states.push_back(box->Checked()); };
    auto* edit = Make<TEdit>();
    edit->SetTop(40);
    vcltest::ShowActive(Form);
    edit->SetFocus();
    // The S comes from "&Show", and it works while the edit has the focus.
    QTest::keyClick(edit->Widget(), Qt::Key_S, Qt::AltModifier);
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    box->SetChecked(false);  // unchanged: no click
    // Alt+S checks the box and the mouse click clears it, so SetChecked(false) changes nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(box->Widget()->focusPolicy() & Qt::TabFocus, 0);
}

}  // namespace
