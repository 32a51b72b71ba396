/*
 * Checks a TDBNavigator from three sides: its size, which buttons it enables, and what a press
 * does to the table. The fixture leaves the table closed, so a test that needs records calls
 * OpenTable first. A press is made either as a mouse click on the Qt button, which needs that
 * button enabled, or through BtnClick, which goes straight to the navigator. Message boxes land in
 * the fixture's Dialogs, where tests queue answers and count what was shown.
 */
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "tests/vcl/DBControlsFixture.h"

namespace dbctrls_test {
namespace {

using namespace vcl;

class DBNavigatorTest : public DBControlsTest {
protected:
    DBNavigatorTest() {
        Navigator = new TDBNavigator(&Owner);
        Navigator->SetDataSource(Source);
        Navigator->SetBounds(0, 0, 200, 25);
        Navigator->Widget()->show();
    }
    QToolButton* Button(const char* name) const {
        // Looks the button up by its Qt object name, such as "nbEdit"; findChild gives null when
        // no child has that name.
        return Navigator->Widget()->findChild<QToolButton*>(name);
    }
    // The buttons enabled, in navigator order, as a string of 0 and 1.
    std::string Enabled() const {
        std::string flags;
        // ButtonEnabled brings the state up to date when read, so the string is right even when no
        // event has run since the table changed.
        for (int i = 0; i < NavigateBtnCount; ++i)
            flags += Navigator->ButtonEnabled(static_cast<TNavigateBtn>(i)) ? '1' : '0';
        return flags;
    }

    TDBNavigator* Navigator;
};

TEST_F(DBNavigatorTest, WidthIsRaisedToTheButtonsAndCutToTheirMultiple) {
    const TButtonSet withoutEditing = WithoutButton(
        WithoutButton(WithoutButton(AllNavigateButtons, nbEdit), nbPost), nbCancel);
    // Ten buttons are 0x3FF; taking out bits 6, 7 and 8 (0x1C0) leaves 0x23F, seven buttons.
    EXPECT_EQ(withoutEditing, 0x23F);
    struct Case {
        TButtonSet Buttons;
        int Requested;
        int Expected;
    };
    // A button is at least 20 wide, so 10 becomes 200 for ten buttons and 140 for seven. Wider
    // requests are cut to a multiple of the count: 145 / 7 gives 20 each, 140 in all, and 150 / 7
    // gives 21 each, 147 in all.
    for (const Case& c : {Case{AllNavigateButtons, 10, 200}, Case{withoutEditing, 10, 140},
                          Case{withoutEditing, 145, 140}, Case{withoutEditing, 150, 147},
                          Case{AllNavigateButtons, 205, 200}}) {
        Navigator->SetVisibleButtons(c.Buttons);
        Navigator->SetWidth(c.Requested);
        EXPECT_EQ(Navigator->Width(), c.Expected) << c.Requested;
    }
    Navigator->SetVisibleButtons(withoutEditing);
    EXPECT_FALSE(Button("nbEdit")->isVisibleTo(Navigator->Widget()));
    EXPECT_TRUE(Button("nbRefresh")->isVisibleTo(Navigator->Widget()));
    EXPECT_EQ(Navigator->Width(), 196);  // the width in force, cut to the seven buttons
    Navigator->SetHeight(10);
    // Height has a lower bound too: the 10 asked for is raised to 18 or more.
    EXPECT_GE(Navigator->Height(), 18);
}

TEST_F(DBNavigatorTest, VisibleButtonsShareTheWidthEvenlyAndNameThemselves) {
    const std::vector<QString> hints = {"First", "Prior", "Next",   "Last", "Insert",
                                        "Delete", "Edit", "Post", "Cancel", "Refresh"};
    const char* names[] = {"nbFirst", "nbPrior",  "nbNext", "nbLast",   "nbInsert",
                           "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh"};
    for (int i = 0; i < NavigateBtnCount; ++i) EXPECT_EQ(Button(names[i])->toolTip(), hints[i]);
    Navigator->SetVisibleButtons(WithoutButton(WithoutButton(AllNavigateButtons, nbEdit), nbPost));
    // Eight buttons remain, so the request is raised to 160, which is 20 for each visible button.
    Navigator->SetWidth(10);
    // Lets pending resize and layout work finish before the widths are read.
    QApplication::processEvents();
    for (const char* name : names) {
        QToolButton* button = Button(name);
        if (button->isVisibleTo(Navigator->Widget())) {
            EXPECT_EQ(button->width(), 20) << name;
        }
    }
}

TEST_F(DBNavigatorTest, ButtonsFollowTheTableState) {
    EXPECT_EQ(Enabled(), "0000000000");  // closed
    OpenTable();
    EXPECT_EQ(Enabled(), "0011111001");  // at the first record
    Table->Last();
    // On the last record Next and Last go off, and First and Prior come on.
    EXPECT_EQ(Enabled(), "1100111001");
    Table->Edit();
    // While editing, Edit itself goes off and Post and Cancel come on; the moves stay as they
    // were.
    EXPECT_EQ(Enabled(), "1100110111");
    Table->Cancel();
    Table->Close();
    OpenTable("PEOPLE", true);
    EXPECT_EQ(Enabled(), "0011000000");  // read-only: nothing that changes data
}

// The buttons catch up with the data set once events run, and at once when
// read, painted or clicked; a click acts on the state the data set is in.
TEST_F(DBNavigatorTest, ButtonsCatchUpWhenEventsRunAndBeforeAPaintOrClick) {
    OpenTable();
    QApplication::processEvents();
    // Asks the Qt button and not Enabled(), because reading through the navigator would itself
    // bring the buttons up to date.
    EXPECT_FALSE(Button("nbPost")->isEnabled());
    Table->Edit();
    QApplication::processEvents();
    EXPECT_TRUE(Button("nbPost")->isEnabled());
    EXPECT_FALSE(Button("nbEdit")->isEnabled());

    Table->Cancel();
    // repaint() paints at once without the event loop, so the paint alone has to refresh the
    // buttons.
    Button("nbPost")->repaint();
    EXPECT_FALSE(Button("nbPost")->isEnabled());
    EXPECT_TRUE(Button("nbEdit")->isEnabled());

    Table->Edit();
    Table->FieldByName("NAME")->SetAsString("Anna");
    QTest::mouseClick(Button("nbPost"), Qt::LeftButton);  // no event ran since the edit
    EXPECT_EQ(Table->State(), db::dsBrowse);
    EXPECT_EQ(Text("NAME"), "Anna");

    Table->Edit();
    QApplication::processEvents();
    Table->Cancel();
    QTest::mouseClick(Button("nbCancel"), Qt::LeftButton);  // enabled until the press
    // The button still looked enabled, but the data set was no longer editing; the click must pass
    // without an error box.
    EXPECT_TRUE(Dialogs.Shown().empty());
    Table->Next();
    // On the middle of three records all four moves are enabled.
    EXPECT_EQ(Enabled(), "1111111001");
}

TEST_F(DBNavigatorTest, BeforeActionRunsFirstAndAnAbortSkipsTheAction) {
    OpenTable();
    std::vector<int> seen;
    int recNoSeen = -1;
    Navigator->BeforeAction = [&](rtl::TObject*, TNavigateBtn button) {
        seen.push_back(button);
        recNoSeen = Table->RecNo();
        if (button == nbLast) rtl::Abort();
        if (button == nbPrior) throw rtl::Exception("no way back");
    };
    QTest::mouseClick(Button("nbNext"), Qt::LeftButton);
    // The handler still saw record 0, so it ran before the move to record 1.
    EXPECT_EQ(recNoSeen, 0);
    EXPECT_EQ(Table->RecNo(), 1);
    QTest::mouseClick(Button("nbLast"), Qt::LeftButton);
    EXPECT_EQ(Table->RecNo(), 1);  // the abort skipped the move
    EXPECT_TRUE(Dialogs.Shown().empty());
    // Unlike the abort, an ordinary exception is reported in a box, but it stops the move just the
    // same.
    QTest::mouseClick(Button("nbPrior"), Qt::LeftButton);
    EXPECT_EQ(Table->RecNo(), 1);
    ASSERT_EQ(Dialogs.Shown().size(), 1u);
    EXPECT_EQ(Dialogs.Shown()[0].Text, "no way back");
    EXPECT_EQ(seen, (std::vector<int>{nbNext, nbLast, nbPrior}));

    Table->Close();
    // BtnClick is called directly because a mouse click on a disabled button would do nothing and
    // prove nothing.
    Navigator->BtnClick(nbFirst);  // closed: neither BeforeAction nor the action
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(DBNavigatorTest, OwnActionsEditAndDeleteWithConfirmation) {
    OpenTable();
    Navigator->BtnClick(nbEdit);
    Table->FieldByName("NAME")->SetAsString("Anna");
    Navigator->BtnClick(nbPost);
    EXPECT_EQ(Text("NAME"), "Anna");
    // Answers are queued before the press that opens the box; the cancelled one leaves the record
    // in place.
    Dialogs.Answer(TDialogRecorder::Cancel());
    Navigator->BtnClick(nbDelete);
    EXPECT_EQ(Text("NAME"), "Anna");
    Dialogs.Answer(TDialogRecorder::Accept());
    Navigator->BtnClick(nbDelete);
    // With the first record deleted, the one after it becomes current.
    EXPECT_EQ(Text("NAME"), "Bob");
    ASSERT_EQ(Dialogs.Shown().size(), 2u);
    EXPECT_EQ(Dialogs.Shown()[1].Text, "Delete record?");
    Navigator->BtnClick(nbInsert);
    EXPECT_EQ(Table->State(), db::dsInsert);
    Navigator->BtnClick(nbCancel);
    EXPECT_EQ(Table->State(), db::dsBrowse);
}

TEST_F(DBNavigatorTest, RefreshRereadsAndKeepsThePosition) {
    OpenTable();
    Table->Next();
    Db.Run("UPDATE PEOPLE SET NAME = 'Robert' WHERE ID = 2;");
    Transaction->Commit();
    Transaction->StartTransaction();
    Table->Open();
    Table->Next();
    Db.Run("UPDATE PEOPLE SET CITY = 'Olomouc' WHERE ID = 2;");
    Navigator->BtnClick(nbRefresh);
    EXPECT_TRUE(Table->Active());
    // RecNo counts from zero, so 1 is the second record, where the table stood before the refresh.
    EXPECT_EQ(Table->RecNo(), 1);
    EXPECT_EQ(Text("NAME"), "Robert");
}

}  // namespace
}  // namespace dbctrls_test
