// What the page sets up after every open: navigator, display widths, the
// Fields submenu, the index list, the memo, required marks, the search field.
#include <QAction>
#include <QComboBox>
#include <QWidget>
#include <QTest>

#include <algorithm>
#include <vector>

#include "tests/viewer/PageFixture.h"

namespace {

using PageSetup = PageTest;

// Goes through the item's action as a click would, so an error ends in the error box and not in
// the test. Captions are compared without hotkey marks.
void ChooseFieldsItem(TFrame1& page, const std::string& caption) {
    vcl::TMenuItem& menu = *page.FieldsSubMenu;
    for (int i = 0; i < menu.Count(); ++i) {
        if (vcl::StripHotkey(menu.Items(i)->Caption()) == caption) {
            menu.Items(i)->Action()->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no Fields item " << caption;
}

void ChooseIndex(TFrame1& page, const std::string& entry) {
    vcl::TComboBox& list = *page.IndexComboBox;
    const int index = list.Items().IndexOf(entry);
    // IndexOf gives a negative number for an entry that is not in the list.
    ASSERT_GE(index, 0) << entry;
    list.SetItemIndex(index);
    page.IndexComboBoxChange(&list);
}

// Walks the rows in their present order, so the result shows the active index. Each name is
// followed by a blank, the last one too, and the cursor is left at the end.
std::string Names(db::TDataSet& table) {
    std::string names;
    for (table.First(); !table.Eof(); table.Next()) names += table.FieldByName("NAME")->AsString() + " ";
    return names;
}

struct NavigatorCase {
    bool ReadOnly;
    vcl::TButtonSet Buttons;
    int Width;
};

TEST_F(PageSetup, NavigatorFollowsTheReadOnlyMode) {
    const NavigatorCase cases[] = {
        {true, vcl::TButtonSet(vcl::AllNavigateButtons & ~0x01C0), 140},
        {false, vcl::AllNavigateButtons, 200},  // the same page gets the edit buttons back
    };
    for (const NavigatorCase& c : cases) {
        // Set before the open, because the page takes over the mode while it sets itself up. The
        // second round opens another table in the same page to run that set-up again.
        KorvaneForm->FReadOnly = c.ReadOnly;
        OpenTable(c.ReadOnly ? "CUSTOMER" : "ORDERS");
        TFrame1& page = *FrontPage();
        EXPECT_EQ(page.DBNavigator1->VisibleButtons(), c.Buttons) << c.ReadOnly;
        EXPECT_EQ(page.DBNavigator1->Width(), c.Width) << c.ReadOnly;
        EXPECT_EQ(page.Table->ReadOnly(), c.ReadOnly);
        // These buttons stay visible in read-only mode but are disabled.
        for (vcl::TNavigateBtn b : {vcl::nbInsert, vcl::nbDelete, vcl::nbRefresh})
            EXPECT_EQ(page.DBNavigator1->ButtonEnabled(b), !c.ReadOnly) << b;
    }
}

// The cap cuts NAME from 100 and CITY from 36 to 35. CODE is exactly at the limit and SHORTNAME
// below it, so both keep their own width.
TEST_F(PageSetup, DisplayWidthsAreCappedAt35) {
    OpenTable("CUSTOMER");
    ibx::TIBTable& table = *FrontPage()->Table;
    const std::pair<const char*, int> widths[] = {
        {"NAME", 35}, {"CITY", 35}, {"CODE", 35}, {"SHORTNAME", 20}};
    for (const auto& [field, width] : widths)
        EXPECT_EQ(table.FieldByName(field)->DisplayWidth(), width) << field;
}

TEST_F(PageSetup, FieldsItemsHideAndShowTheirFields) {
    OpenTable("ORDERS");
    TFrame1& page = *FrontPage();
    EXPECT_EQ(FieldsMenu(page), "ID|QTY");  // the placeholder is gone
    OpenTable("CUSTOMER");
    EXPECT_EQ(FieldsMenu(page), "ID|NAME|CITY|CODE|SHORTNAME|NOTES");
    EXPECT_TRUE(page.FieldsSubMenu->Enabled());

    ChooseFieldsItem(page, "CITY");
    EXPECT_EQ(FieldsMenu(page), "ID|NAME|-CITY|CODE|SHORTNAME|NOTES");
    EXPECT_FALSE(page.Table->FieldByName("CITY")->Visible());
    // The hidden field gives up its grid column: six become five and CODE moves up to position 2.
    ASSERT_EQ(page.DBGrid->Columns().Count(), 5);
    EXPECT_EQ(page.DBGrid->Columns().Items(2)->FieldName(), "CODE");

    ChooseFieldsItem(page, "CITY");
    EXPECT_EQ(FieldsMenu(page), "ID|NAME|CITY|CODE|SHORTNAME|NOTES");
    ASSERT_EQ(page.DBGrid->Columns().Count(), 6);
    // The column returns to its old place and is not added at the end.
    EXPECT_EQ(page.DBGrid->Columns().Items(2)->FieldName(), "CITY");
    EXPECT_TRUE(FDialogs->Shown().empty());
}

TEST_F(PageSetup, AFieldsItemOfANameWithAnAmpersandTogglesThatField) {
    OpenTable("MARKS");
    TFrame1& page = *FrontPage();
    page.PopupMenu1->InsertHotkeys();  // what showing the menu does to the captions
    EXPECT_EQ(FieldsMenu(page), "A&B|AB");
    Choose(*page.FieldsSubMenu->Items(0));
    EXPECT_FALSE(page.Table->FieldByName("A&B")->Visible());
    // A lookup by the caption without its ampersand would have found AB instead, so both fields
    // are checked.
    EXPECT_TRUE(page.Table->FieldByName("AB")->Visible());
    EXPECT_EQ(FieldsMenu(page), "-A&B|AB");
    EXPECT_TRUE(FDialogs->Shown().empty());
}

TEST_F(PageSetup, AFieldsItemAfterTheConnectionClosedReportsTheMissingField) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    // Closing the connection takes the table's fields away but leaves the menu items, which now
    // name fields that do not exist.
    KorvaneForm->IBDatabase->Close();
    ChooseFieldsItem(page, "NAME");
    ASSERT_EQ(FDialogs->Shown().size(), 1u);
    EXPECT_EQ(FDialogs->Shown()[0].Text, "Table: Field 'NAME' not found");
    // The item has changed its tick although the field was not found.
    EXPECT_EQ(FieldsMenu(page), "ID|-NAME|CITY|CODE|SHORTNAME|NOTES");
}

TEST_F(PageSetup, IndexListStartsWithNoIndexChosen) {
    // Created before the table is opened, because the list is filled at the open.
    FDatabase->Run("CREATE INDEX \"<odd\" ON MARKS (AB);");
    OpenTable("ORDERS");
    TFrame1& page = *FrontPage();
    EXPECT_EQ(IndexList(page), "*<no index>");

    OpenTable("MARKS");
    EXPECT_EQ(IndexList(page), "*<no index>|<odd");
    ChooseIndex(page, "<odd");  // an entry beginning with "<" stands for no index
    EXPECT_EQ(page.Table->IndexName(), "");

    OpenTable("CUSTOMER");
    // The three entries are "<no index>", the index of the primary key and CUSTOMER_CITY. The
    // order of the last two is left open, so the check below accepts any place after the first.
    ASSERT_EQ(page.IndexComboBox->Items().Count(), 3);
    EXPECT_EQ(page.IndexComboBox->ItemIndex(), 0);
    EXPECT_GE(page.IndexComboBox->Items().IndexOf("CUSTOMER_CITY"), 1);

    // The reopen of a sort by column shows "<no index>" while the rows keep the sort.
    page.Table->SetIndexFieldNames("NAME");
    // Only moves the selection, without the handler, so that the reopen has something to reset.
    page.IndexComboBox->SetItemIndex(1);
    page.Table->Close();
    page.Table->Open();
    EXPECT_EQ(page.IndexComboBox->ItemIndex(), 0);
    EXPECT_EQ(page.Table->IndexFieldNames(), "NAME");
}

TEST_F(PageSetup, ChoosingAnIndexReordersTheRowsAndEndsASortByColumn) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    page.Table->SetIndexFieldNames("NAME");
    ChooseIndex(page, "CUSTOMER_CITY");
    EXPECT_EQ(page.Table->IndexName(), "CUSTOMER_CITY");
    EXPECT_EQ(page.Table->IndexFieldNames(), "");
    // By city: Brno with Adams and Clark, Olomouc with Baker, Ostrava with Evans, Praha with
    // Doyle.
    EXPECT_EQ(Names(*page.Table), "Adams Clark Baker Evans Doyle ");
    ChooseIndex(page, "<no index>");
    EXPECT_EQ(page.Table->IndexName(), "");
    EXPECT_EQ(Names(*page.Table), "Adams Baker Clark Doyle Evans ");
    EXPECT_EQ(page.IndexComboBox->Text(), "<no index>");
}

// Changing the index needs the pending edit posted first. When the database refuses that post, the
// table keeps both its order and its edit.
TEST_F(PageSetup, AnIndexChoiceWhoseEditCannotBePostedKeepsTheOrder) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    page.Table->Edit();
    page.Table->FieldByName("NAME")->Clear();  // NOT NULL: the database refuses the post
    auto* combo = static_cast<QComboBox*>(page.IndexComboBox->Widget());
    const int entry = page.IndexComboBox->Items().IndexOf("CUSTOMER_CITY");
    combo->setCurrentIndex(entry);
    // Qt sends this signal for a user's choice only, not for setCurrentIndex. Raising it takes the
    // real event path, where the exception becomes an error box.
    emit combo->activated(entry);  // as the user's choice from the list
    ASSERT_EQ(FDialogs->Shown().size(), 1u);
    EXPECT_EQ(FDialogs->Shown()[0].Kind, "ErrorBox");
    EXPECT_EQ(page.Table->IndexName(), "");
    EXPECT_EQ(page.Table->State(), db::dsEdit);
    // The list still shows the entry the user picked, although the table did not follow it.
    EXPECT_EQ(page.IndexComboBox->Text(), "CUSTOMER_CITY");
}

TEST_F(PageSetup, TheMemoFollowsTheCurrentColumnAndIsUnboundByAClose) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    EXPECT_EQ(page.DBMemo1->DataField(), page.DBGrid->SelectedField()->FieldName());
    // Columns count from zero, so 5 is the sixth field, NOTES.
    page.DBGrid->SetSelectedIndex(5);
    EXPECT_EQ(page.DBMemo1->DataField(), "NOTES");
    // The close must clear the memo's field name, and the reopen binds it again to the column then
    // selected.
    page.Table->Close();
    EXPECT_EQ(page.DBMemo1->DataField(), "");
    page.Table->Open();
    ASSERT_NE(page.DBGrid->SelectedField(), nullptr);
    EXPECT_EQ(page.DBMemo1->DataField(), page.DBGrid->SelectedField()->FieldName());
}

TEST_F(PageSetup, MemoOnOffShowsTheMemoBelowItsSplitterAndLoadsTheText) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    page.DBGrid->SetSelectedIndex(5);
    EXPECT_EQ(page.DBMemo1->Text(), "(NOTES)");  // hidden: nothing is loaded

    Choose(*page.Memoonoff1);
    EXPECT_TRUE(page.DBMemo1->Visible());
    EXPECT_TRUE(page.Splitter2->Visible());
    EXPECT_TRUE(page.DBMemo1->AutoDisplay());
    EXPECT_EQ(page.DBMemo1->Text(), "first note");
    // The bottom of each control may touch the top of the next but not pass it, which fixes the
    // order grid, splitter, memo from top to bottom.
    EXPECT_LE(page.DBGrid->Top() + page.DBGrid->Height(), page.Splitter2->Top());
    EXPECT_LE(page.Splitter2->Top() + page.Splitter2->Height(), page.DBMemo1->Top());
    page.Table->Next();
    EXPECT_EQ(page.DBMemo1->Text(), "second note");

    Choose(*page.Memoonoff1);
    EXPECT_FALSE(page.DBMemo1->Visible());
    EXPECT_FALSE(page.Splitter2->Visible());
    EXPECT_FALSE(page.DBMemo1->AutoDisplay());
    // Hiding the memo stops the loading but keeps the binding, so it is ready to be shown again.
    EXPECT_EQ(page.DBMemo1->DataField(), "NOTES");
}

TEST_F(PageSetup, RequiredMarksAreLiftedSoTheDatabaseJudgesEmptyValues) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    EXPECT_FALSE(page.Table->FieldByName("NAME")->Required());
    EXPECT_FALSE(page.Table->FieldByName("ID")->Required());
    // Only ID gets a value, so NAME goes to the database as NULL.
    page.Table->Append();
    page.Table->FieldByName("ID")->SetAsString("9");
    try {
        page.Table->Post();
        ADD_FAILURE() << "the database took a NULL name";
    } catch (const rtl::Exception& e) {
        // That wording belongs to the field's own check on the client side. Its absence shows that
        // the error came from the database.
        EXPECT_EQ(std::string(e.Message()).find("must have a value"), std::string::npos)
            << e.Message();
    }
}

TEST_F(PageSetup, TheSearchFieldIsKeptOnlyWhenItNamesAVisibleField) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    EXPECT_EQ(page.SearchField->Caption(), "ID");  // empty: the first visible field

    // The match ignores case, and the text stays as it was typed. A name that fits no field falls
    // back to the first visible one, here ID.
    page.SearchField->SetCaption("name");
    page.Table->Close();
    page.Table->Open();
    EXPECT_EQ(page.SearchField->Caption(), "name");

    page.SearchField->SetCaption("NOPE");
    page.Table->Close();
    page.Table->Open();
    EXPECT_EQ(page.SearchField->Caption(), "ID");
}

}  // namespace

namespace {

// Tab goes through the grid's panel before the top bar: grid, memo, then the
// quick-search box, the index list and the navigator.
TEST_F(PageSetup, TabOrderTakesTheGridFirstAndTheTopBarAfter) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    const std::vector<QWidget*> expected = {page.DBGrid->Widget(), page.DBMemo1->Widget(),
                                            page.Edit1->Widget(), page.IndexComboBox->Widget(),
                                            page.DBNavigator1->Widget()};
    std::vector<QWidget*> chain;
    QWidget* start = page.Widget();
    // The focus chain is a ring, so the walk ends when it is back at the page's own widget. Other
    // widgets on the way are passed over, and the order of the five is kept.
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
        if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
    }
    EXPECT_EQ(chain, expected);
}

TEST_F(PageSetup, MenuShortcutsActWhileThePageHasTheFocus) {
    OpenTable("CUSTOMER");
    TFrame1& page = *FrontPage();
    QWidget* grid = page.DBGrid->Widget();
    grid->activateWindow();
    // Activation is up to the window system and takes time. Without it the grid cannot get the
    // focus that the shortcuts need.
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(page.DBMemo1->Visible());
    QTest::keyClick(grid, Qt::Key_F3, Qt::AltModifier);
    // Alt+F3 closes the page, so the result is read from the page control and no longer from the
    // page or its grid.
    EXPECT_EQ(Pages().PageCount(), 0);
}

}  // namespace
