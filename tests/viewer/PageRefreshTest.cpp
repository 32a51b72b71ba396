// The navigator's refresh and what the page's transaction makes permanent,
// seen from a second attachment.
#include "tests/viewer/PageFixture.h"

namespace {

using PageRefresh = PageTest;

// Reads through the test database's own attachment, so it sees only what the page has committed.
std::string CommittedName(testsupport::TempDatabase& db, int id) {
    return db.Scalar("SELECT NAME FROM CUSTOMER WHERE ID = " + std::to_string(id));
}

// The open started the transaction, so the close that Newtable1 performs also ends it. The name
// read outside changes from "Adams" to "Abbot" only at that point.
TEST_F(PageRefresh, CloseTableCommitsWhatTheOpenStarted) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    PostValue(page, "NAME", "Abbot");
    EXPECT_EQ(CommittedName(*FDatabase, 1), "Adams");
    Choose(*page.Newtable1);
    EXPECT_EQ(CommittedName(*FDatabase, 1), "Abbot");
}

TEST_F(PageRefresh, OpeningAnotherTableInThePageCommitsAndDropsAnUnpostedEdit) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    PostValue(page, "NAME", "Abbot");
    // Moves on, so that the posted change is in record 1 and the unposted one in record 2 and each
    // can be checked alone.
    page.Table->Next();
    page.Table->Edit();
    page.Table->FieldByName("NAME")->SetAsString("Never");
    // The same page closes CUSTOMER before it opens ORDERS. That close commits "Abbot" and
    // discards "Never" without asking.
    OpenTable("ORDERS");
    EXPECT_EQ(CommittedName(*FDatabase, 1), "Abbot");
    EXPECT_EQ(CommittedName(*FDatabase, 2), "Baker");
    EXPECT_TRUE(FDialogs->Shown().empty());
}

TEST_F(PageRefresh, RefreshCommitsAndLaterPostsWaitForTheConnectionToClose) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    PostValue(page, "NAME", "Abbot");
    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_TRUE(FDialogs->Shown().empty());  // the navigator's own refresh ends silently
    EXPECT_EQ(CommittedName(*FDatabase, 1), "Abbot");
    EXPECT_TRUE(page.Table->Active());
    EXPECT_TRUE(page.IBTransaction1->Active());

    // After a refresh the table no longer started the transaction: closes keep it running.
    PostValue(page, "NAME", "Aaron");
    Choose(*page.Newtable1);
    // "Aaron" is posted but still invisible outside, because this close did not commit.
    EXPECT_EQ(CommittedName(*FDatabase, 1), "Abbot");
    EXPECT_TRUE(page.IBTransaction1->Active());
    // Closing the connection ends the transaction that was left running, with a commit.
    KorvaneForm->IBDatabase->Close();
    EXPECT_EQ(CommittedName(*FDatabase, 1), "Aaron");
}

TEST_F(PageRefresh, RefreshPostsAModifiedRecordAndShowsOthersChanges) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    page.Table->Next();
    page.Table->Next();
    page.Table->Edit();
    page.Table->FieldByName("NAME")->SetAsString("Carter");
    // Changes record 4 while the page is editing record 3, so the two writes do not collide.
    FDatabase->Run("UPDATE CUSTOMER SET CITY = 'Zlin' WHERE ID = 4;");
    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_EQ(CommittedName(*FDatabase, 3), "Carter");
    EXPECT_EQ(page.Table->State(), db::dsBrowse);
    // This is the record with ID 3, since a single Next from here reaches ID 4 with its new city.
    EXPECT_EQ(page.Table->RecNo(), 2);  // back at the bookmarked position
    page.Table->Next();
    EXPECT_EQ(page.Table->FieldByName("CITY")->AsString(), "Zlin");
}

TEST_F(PageRefresh, ARefusedPostEndsTheRefreshInEditMode) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    // A first, successful post gives the transaction something to commit, so the last check can
    // tell that no commit took place.
    PostValue(page, "CITY", "Jihlava");
    page.Table->Edit();
    page.Table->FieldByName("NAME")->Clear();  // NOT NULL: the database refuses it
    ClickNavigator(page, vcl::nbRefresh);
    // The refused post stops the refresh before its commit and reopen. The record stays in edit
    // mode, where the user can correct it.
    ASSERT_EQ(FDialogs->Shown().size(), 1u);
    EXPECT_EQ(FDialogs->Shown()[0].Kind, "ErrorBox");
    EXPECT_EQ(page.Table->State(), db::dsEdit);
    EXPECT_TRUE(page.IBTransaction1->Active());
    EXPECT_EQ(FDatabase->Scalar("SELECT CITY FROM CUSTOMER WHERE ID = 1"), "Brno");  // no commit
}

// The page stands on ID 5 when three of the five rows vanish. The old position no longer exists
// after the reopen, so the refresh settles on ID 2 without an error.
TEST_F(PageRefresh, RefreshAfterRowsWereDeletedElsewhereEndsOnTheLastRecord) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    page.Table->Last();
    FDatabase->Run("DELETE FROM CUSTOMER WHERE ID > 2;");
    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_EQ(page.Table->FieldByName("ID")->AsString(), "2");
    EXPECT_TRUE(FDialogs->Shown().empty());
}

// An empty table has no current record to return to. The refresh must cope with that and still
// show the row added from outside.
TEST_F(PageRefresh, RefreshOfAnEmptyTableSimplyReopens) {
    OpenTable("EMPTY_ONE");
    TFrame1& page = *FrontPage();
    FDatabase->Run("INSERT INTO EMPTY_ONE VALUES (7);");
    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_TRUE(FDialogs->Shown().empty());
    EXPECT_TRUE(page.Table->Active());
    EXPECT_EQ(page.Table->FieldByName("ID")->AsString(), "7");
}

TEST_F(PageRefresh, RefreshSetsThePageUpAgain) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    page.IndexComboBox->SetItemIndex(page.IndexComboBox->Items().IndexOf("CUSTOMER_CITY"));
    // Selecting the entry from code does not run the handler, so the test calls it.
    page.IndexComboBoxChange(page.IndexComboBox);
    ASSERT_EQ(page.Table->IndexName(), "CUSTOMER_CITY");
    // Hidden directly on the field, to show that the reopen builds the fields anew and all are
    // visible again.
    page.Table->FieldByName("SHORTNAME")->SetVisible(false);
    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_EQ(page.IndexComboBox->Text(), "<no index>");
    EXPECT_EQ(page.Table->IndexName(), "CUSTOMER_CITY");  // the rows keep that order
    EXPECT_EQ(page.Table->FieldByName("NAME")->AsString(), "Adams");
    EXPECT_TRUE(page.Table->FieldByName("SHORTNAME")->Visible());
    EXPECT_EQ(FieldsMenu(page), "ID|NAME|CITY|CODE|SHORTNAME|NOTES");
}

// Handling refresh specially must not disturb the other buttons, which still move the cursor or
// start an edit.
TEST_F(PageRefresh, OtherButtonsDoTheirOwnAction) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    ClickNavigator(page, vcl::nbLast);
    EXPECT_EQ(page.Table->FieldByName("ID")->AsString(), "5");
    ClickNavigator(page, vcl::nbFirst);
    EXPECT_EQ(page.Table->FieldByName("ID")->AsString(), "1");
    ClickNavigator(page, vcl::nbEdit);
    EXPECT_EQ(page.Table->State(), db::dsEdit);
}

}  // namespace
