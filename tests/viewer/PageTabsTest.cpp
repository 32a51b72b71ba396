// Which tab a table opens in, and what "Close table" leaves behind.
#include "tests/viewer/PageFixture.h"

namespace {

using PageTabs = PageTest;

// Index -1 stands for no selection; both menu commands and the double click must then return
// before they build a page.
TEST_F(PageTabs, WithoutASelectedTableNothingOpens) {
    KorvaneForm->TableListBox->SetItemIndex(-1);
    Choose(*KorvaneForm->Opentable2);
    Choose(*KorvaneForm->Opennewtable1);
    KorvaneForm->TableListBoxDblClick(KorvaneForm->TableListBox);
    EXPECT_EQ(Pages().PageCount(), 0);
    EXPECT_FALSE(Pages().Visible());
}

// Captions() joins the tab captions with "|" and puts "*" before the one in front, so "*CUSTOMER"
// is a single active tab.
TEST_F(PageTabs, FirstOpenMakesAPageAndShowsTheTabs) {
    EXPECT_FALSE(Pages().Visible());
    DoubleClickTable("CUSTOMER");
    ASSERT_EQ(Captions(), "*CUSTOMER");
    EXPECT_TRUE(Pages().Visible());
    TFrame1* page = FrontPage();
    // Stops the test here, because the lines below dereference the page.
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Table->Active());
    EXPECT_EQ(page->Table->TableName(), "CUSTOMER");
    EXPECT_EQ(page->Name(), "");  // so that the next page can be built under the same owner
    EXPECT_EQ(page->Owner(), KorvaneForm);
    EXPECT_EQ(Pages().Pages(0)->Owner(), KorvaneForm);
}

TEST_F(PageTabs, OpenTableReusesTheFrontPage) {
    OpenTable("CUSTOMER");
    TFrame1* page = FrontPage();
    OpenTable("ORDERS");
    EXPECT_EQ(Captions(), "*ORDERS");
    // The same frame pointer shows that the page was refilled, not replaced by a new one with the
    // same caption.
    EXPECT_EQ(FrontPage(), page);
    EXPECT_EQ(page->Table->TableName(), "ORDERS");
    EXPECT_TRUE(page->Table->Active());
    DoubleClickTable("MARKS");  // the double click reuses the page as well
    EXPECT_EQ(Captions(), "*MARKS");
    EXPECT_EQ(FrontPage(), page);
}

TEST_F(PageTabs, OpenNewTableAddsATabEvenForATableAlreadyShown) {
    OpenTable("CUSTOMER");
    OpenNewTable("ORDERS");
    OpenNewTable("CUSTOMER");
    OpenNewTable("CUSTOMER");
    EXPECT_EQ(Captions(), "CUSTOMER|ORDERS|CUSTOMER|*CUSTOMER");
    // Two tabs of one table have separate frames, so each has its own cursor and order.
    EXPECT_NE(PageOf(2), PageOf(3));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(PageOf(i)->Table->Active()) << i;

    // "Open table" of a name shown on several tabs brings the first of them forward.
    OpenTable("CUSTOMER");
    EXPECT_EQ(Captions(), "*CUSTOMER|ORDERS|CUSTOMER|CUSTOMER");
}

TEST_F(PageTabs, ATabOfTheNameComesForwardUnchanged) {
    OpenTable("CUSTOMER");
    TFrame1* customers = FrontPage();
    // RecNo counts from 0 here: two steps from the first record give 2. A table that was opened
    // again would stand at its start, so the 2 checked below proves that it was left alone.
    customers->Table->Next();
    customers->Table->Next();
    OpenNewTable("ORDERS");
    TFrame1* orders = FrontPage();

    OpenTable("CUSTOMER");
    EXPECT_EQ(Captions(), "*CUSTOMER|ORDERS");
    EXPECT_EQ(customers->Table->RecNo(), 2);  // not read again
    EXPECT_EQ(orders->Table->TableName(), "ORDERS");

    OpenTable("CUSTOMER");  // already in front: still nothing is read again
    EXPECT_EQ(customers->Table->RecNo(), 2);
}

// The caption comparison is exact while the table itself opens under either spelling. "customer"
// therefore matches no tab and takes over the front page, which is ORDERS, and the CUSTOMER tab
// stays.
TEST_F(PageTabs, CaptionsCompareWithLetterCase) {
    OpenTable("CUSTOMER");
    OpenNewTable("ORDERS");
    OpenTable("customer");  // not the CUSTOMER tab: the front page is reused
    EXPECT_EQ(Captions(), "CUSTOMER|*customer");
    EXPECT_EQ(FrontPage()->Table->TableName(), "customer");
    EXPECT_TRUE(FrontPage()->Table->Active());
}

// Removing tab 1 of four moves MARKS into position 1, and it comes forward. Removing the last tab
// leaves nothing to its right, so the choice falls back to position 0.
TEST_F(PageTabs, ClosingATabBringsItsRightNeighbourOrTheFirstForward) {
    OpenTable("CUSTOMER");
    OpenNewTable("ORDERS");
    OpenNewTable("MARKS");
    OpenNewTable("EMPTY_ONE");

    Pages().SetActivePage(Pages().Pages(1));
    // Taken before the close, since FrontPage() gives another frame afterwards. The pointer stays
    // usable because the form still owns the detached frame.
    TFrame1* orders = FrontPage();
    Choose(*orders->Newtable1);
    EXPECT_EQ(Captions(), "CUSTOMER|*MARKS|EMPTY_ONE");
    EXPECT_FALSE(orders->Table->Active());
    EXPECT_EQ(orders->Parent(), nullptr);
    EXPECT_EQ(orders->Owner(), KorvaneForm);  // the page lives on

    Pages().SetActivePage(Pages().Pages(2));
    Choose(*FrontPage()->Newtable1);
    EXPECT_EQ(Captions(), "*CUSTOMER|MARKS");
    EXPECT_TRUE(Pages().Visible());
}

// With no front page left to reuse, the next open has to build a new frame and show the tabs
// again.
TEST_F(PageTabs, ClosingTheOnlyTabHidesTheTabsUntilTheNextOpen) {
    OpenTable("CUSTOMER");
    TFrame1* first = FrontPage();
    Choose(*first->Newtable1);
    EXPECT_EQ(Pages().PageCount(), 0);
    EXPECT_FALSE(Pages().Visible());
    EXPECT_TRUE(FDialogs->Shown().empty());

    OpenTable("ORDERS");
    EXPECT_EQ(Captions(), "*ORDERS");
    EXPECT_TRUE(Pages().Visible());
    // The closed frame still exists, so its address cannot have been given to the new one and the
    // comparison is reliable.
    EXPECT_NE(FrontPage(), first);
    EXPECT_FALSE(first->Table->Active());
}

// A find dialog may still be open when its page is closed. The handler is called directly, as a
// click in the dialog would do, and must neither show a message nor open the table again.
TEST_F(PageTabs, TheFindDialogOfAClosedPageFindsNothing) {
    OpenTable("CUSTOMER");
    TFrame1* page = FrontPage();
    page->FindDialog->SetFindText("Clark");
    page->FindDialog->Execute();
    Choose(*page->Newtable1);
    vcl::CallHandler(page->FindDialog->OnFind, page->FindDialog);
    EXPECT_TRUE(FDialogs->Shown().empty());
    EXPECT_FALSE(page->Table->Active());
    page->FindDialog->CloseDialog();
}

// The remembered order names a field that the table lacks, so opening fails after the caption is
// already set. The tab then exists with a closed table, and the tabs stay hidden until an open
// succeeds.
TEST_F(PageTabs, AFailedOpenKeepsItsCaptionAndLeavesTheTabsHidden) {
    KorvaneForm->FLayout->Add("CUSTOMER.Index=NO_SUCH_FIELD");
    OpenTable("CUSTOMER");
    // Must hold before element 0 is read below.
    ASSERT_EQ(FDialogs->Shown().size(), 1u);
    EXPECT_EQ(FDialogs->Shown()[0].Kind, "ErrorBox");
    EXPECT_EQ(Captions(), "*CUSTOMER");
    EXPECT_FALSE(FrontPage()->Table->Active());
    EXPECT_FALSE(Pages().Visible());

    // The caption already matches, so this takes the path that only activates a tab and does not
    // retry the open. ORDERS matches no caption and therefore goes through a real open in the same
    // frame.
    OpenTable("CUSTOMER");  // only brings the tab forward
    EXPECT_FALSE(FrontPage()->Table->Active());
    OpenTable("ORDERS");  // another table opens in that page again
    EXPECT_EQ(Captions(), "*ORDERS");
    EXPECT_TRUE(FrontPage()->Table->Active());
    EXPECT_TRUE(Pages().Visible());
}

// The two settings per table in the layout memory.
TEST_F(PageTabs, SettingsPerTableAreRestoredAtTheNextOpenFromTheList) {
    OpenTable("CUSTOMER");
    TFrame1* page = FrontPage();
    page->Table->SetIndexFieldNames("CITY;NAME");
    page->SearchField->SetCaption("CITY");
    page->SaveTableSettings();
    EXPECT_EQ(KorvaneForm->FLayout->Values("CUSTOMER.Index"), "CITY;NAME");
    // The key is found although it is spelled in another letter case than the one it was saved
    // under.
    EXPECT_EQ(KorvaneForm->FLayout->Values("customer.searchfield"), "CITY");

    OpenTable("ORDERS");
    // The order of CUSTOMER must not carry over to the next table in the same frame; ORDERS has no
    // remembered order, so it gets none.
    EXPECT_EQ(page->Table->IndexFieldNames(), "");
    EXPECT_EQ(page->SearchField->Caption(), "ID");  // CITY names no field of ORDERS
    // A new frame holds no settings of its own, so what it shows here can only come from the
    // layout memory.
    OpenNewTable("CUSTOMER");
    EXPECT_EQ(FrontPage()->Table->IndexFieldNames(), "CITY;NAME");
    EXPECT_EQ(FrontPage()->SearchField->Caption(), "CITY");
    EXPECT_EQ(FrontPage()->Table->FieldByName("NAME")->AsString(), "Adams");  // Brno first

    // An order by a named index deletes the remembered order; an empty label its line.
    FrontPage()->Table->SetIndexName("CUSTOMER_CITY");
    FrontPage()->SearchField->SetCaption("");
    FrontPage()->SaveTableSettings();
    EXPECT_EQ(KorvaneForm->FLayout->IndexOfName("CUSTOMER.Index"), -1);
    EXPECT_EQ(KorvaneForm->FLayout->IndexOfName("CUSTOMER.SearchField"), -1);
}

// The label survives a change of table only if the new table has a field of that name. "qty" is
// replaced by "ID" in EMPTY_ONE, whereas "id" fits ORDERS and is kept as typed.
TEST_F(PageTabs, AReusedPageKeepsThePreviousSearchFieldWhenTheNewTableHasIt) {
    OpenTable("ORDERS");
    FrontPage()->SearchField->SetCaption("qty");
    OpenTable("EMPTY_ONE");
    EXPECT_EQ(FrontPage()->SearchField->Caption(), "ID");
    FrontPage()->SearchField->SetCaption("id");
    OpenTable("ORDERS");
    EXPECT_EQ(FrontPage()->SearchField->Caption(), "id");  // its own letter case stays
}

// A layout line is split at its first "=", so "A=B.SearchField=NAME" has the name "A" and the
// value "B.SearchField=NAME". A save looks for the full key, never finds it and appends another
// line each time.
TEST_F(PageTabs, ATableNameWithAnEqualsSignNeverFindsItsSettings) {
    OpenTable("CUSTOMER");
    TFrame1* page = FrontPage();
    // The name is set on a closed table and never opened, so no table A=B has to exist.
    page->Table->Close();
    page->Table->SetTableName("A=B");
    page->SearchField->SetCaption("NAME");
    page->SaveTableSettings();
    page->SaveTableSettings();
    EXPECT_EQ(KorvaneForm->FLayout->Count(), 2);  // "A=B.SearchField=NAME" twice
    EXPECT_EQ(page->LayoutValue("A=B.SearchField", "dflt"), "dflt");
    EXPECT_EQ(page->LayoutValue("A", "dflt"), "B.SearchField=NAME");
}

}  // namespace
