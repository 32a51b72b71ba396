// Clicks on the grid's titles: the quick-search field, the double-click sort
// and the title colours that show it.
#include <QTableView>

#include <string>
#include <vector>

#include "tests/viewer/LayoutFixture.h"

namespace {

using Names = std::vector<std::string>;

// Colours come in the order of the columns on screen, so an entry belongs to a position and not to
// a fixed field.
std::vector<vcl::TColor> TitleColors(TFrame1& page) {
    std::vector<vcl::TColor> colors;
    vcl::TDBGridColumns& columns = page.DBGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) colors.push_back(columns.Items(i)->Title()->Font().Color());
    return colors;
}

// Text of the field in the current record, used to tell whether the cursor moved.
std::string Current(TFrame1& page, const std::string& field) {
    return page.Table->FieldByName(field)->AsString();
}

constexpr vcl::TColor Red = vcl::clRed;
constexpr vcl::TColor Blue = vcl::clBlue;

// Positions count from 0, so title 2 is C. A click on an unbound column empties the label but
// saves nothing, which is why the remembered field is still C afterwards.
TEST_F(LayoutTest, TitleClickPicksTheSearchFieldOnlyForABoundColumn) {
    TFrame1& page = Open("ABCD");
    ClickTitle(page, 2);
    EXPECT_EQ(page.SearchField->Caption(), "C");
    EXPECT_EQ(Remembered("ABCD.SearchField"), "C");

    page.Table->Close();  // the grid shows its one column bound to no field
    ASSERT_EQ(Columns(page), (Names{""}));
    ClickTitle(page, 0);
    EXPECT_EQ(page.SearchField->Caption(), "");
    EXPECT_EQ(Remembered("ABCD.SearchField"), "C");
    // With no field to sort by, the double click must not open the closed table or set an order.
    DoubleClickTitle(page, 0);
    EXPECT_FALSE(page.Table->Active());
    EXPECT_EQ(page.Table->IndexFieldNames(), "");
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(LayoutTest, DoubleClickSortsByTheFieldAndColoursItsTitleRed) {
    // A pointer rather than a reference, because Reopen below gives back a page that may be
    // another object.
    TFrame1* page = &Open("ABCD");
    EXPECT_EQ(TitleColors(*page), (std::vector<vcl::TColor>{Blue, Blue, Blue, Blue}));
    // Moves off the first record, so that the jump to the start of the new order can be seen.
    page->Table->Last();

    DoubleClickTitle(*page, 1);
    EXPECT_EQ(page->Table->IndexFieldNames(), "B");
    EXPECT_EQ(Current(*page, "B"), "1") << "the first record of the new order is current";
    EXPECT_EQ(Columns(*page), (Names{"A", "B", "C", "D"})) << "no remembered layout: its own place";
    EXPECT_EQ(TitleColors(*page), (std::vector<vcl::TColor>{Blue, Red, Blue, Blue}));
    // Two different settings: "ABCD.Index" holds the sort order of the table, "ABCD.B.Index" the
    // position of column B.
    EXPECT_EQ(Remembered("ABCD.Index"), "B");
    EXPECT_EQ(Remembered("ABCD.B.Index"), "1");
    EXPECT_EQ(page->SearchField->Caption(), "B");

    DoubleClickTitle(*page, 2);
    EXPECT_EQ(page->Table->IndexFieldNames(), "C");
    EXPECT_EQ(TitleColors(*page), (std::vector<vcl::TColor>{Blue, Blue, Red, Blue}));

    page = &Reopen(*page);
    EXPECT_EQ(page->Table->IndexFieldNames(), "C");
    EXPECT_EQ(TitleColors(*page), (std::vector<vcl::TColor>{Blue, Blue, Red, Blue}));
}

// After the drag D is still at position 3, and that position is remembered. Sorting by D must put
// the column back there and not leave it in front.
TEST_F(LayoutTest, SortedColumnEndsWhereTheRememberedLayoutPutsIt) {
    TFrame1& page = Open("ABCD");
    DragTitle(page, 2, 0);
    ASSERT_EQ(Columns(page), (Names{"C", "A", "B", "D"}));
    DoubleClickTitle(page, 3);
    EXPECT_EQ(page.Table->IndexFieldNames(), "D");
    EXPECT_EQ(Columns(page), (Names{"C", "A", "B", "D"}));
    EXPECT_EQ(Remembered("ABCD.D.Index"), "3");
}

// The first double click sorts by B; the second finds B already in force and only moves the
// column. The move is not saved: the remembered position stays 1, so a refresh brings back A, B,
// C, D.
TEST_F(LayoutTest, SecondDoubleClickOnTheSortColumnOnlyMovesItToTheFront) {
    TFrame1& page = Open("ABCD");
    DoubleClickTitle(page, 1);
    ASSERT_EQ(page.Table->IndexFieldNames(), "B");
    // Leaves the first record, since opening the table again would return there and change the
    // value compared below.
    page.Table->Last();
    const std::string current = Current(page, "A");

    DoubleClickTitle(page, 1);
    EXPECT_EQ(Columns(page), (Names{"B", "A", "C", "D"}));
    EXPECT_EQ(FieldOrder(page), (Names{"B", "A", "C", "D"}));
    EXPECT_EQ(Current(page, "A"), current) << "the table was not reopened";
    EXPECT_EQ(Remembered("ABCD.B.Index"), "1");

    ClickNavigator(page, vcl::nbRefresh);
    EXPECT_EQ(Columns(page), (Names{"A", "B", "C", "D"}));
}

TEST_F(LayoutTest, DoubleClickOnAColumnBorderEndsAResizeAndSortsNothing) {
    TFrame1& page = Open("ABCD");
    // Read before the double click; the pointer does not drag the border, so the saved width must
    // equal this one.
    const int width = Width(page, "B");
    DoubleClick(Header(page).viewport(), TitleRightBorder(page, 1));
    EXPECT_EQ(page.Table->IndexFieldNames(), "");
    EXPECT_EQ(Remembered("ABCD.B.Width"), std::to_string(width)) << "the resize saved the layout";
    EXPECT_EQ(page.SearchField->Caption(), "B") << "the second release was a title click";
    EXPECT_EQ(TitleColors(page), (std::vector<vcl::TColor>{Blue, Blue, Blue, Blue}));
}

TEST_F(LayoutTest, DoubleClickOnADataCellSortsNothing) {
    TFrame1& page = Open("ABCD");
    // Makes C the last clicked title, so a double click on a cell that wrongly counted as one on
    // that title would show up as a sort by C.
    ClickTitle(page, 2);
    auto* view = static_cast<QTableView*>(page.DBGrid->Widget());
    // Row 1, column 2: a data cell below the title just clicked.
    const QPoint cell = view->visualRect(view->model()->index(1, 2)).center();
    DoubleClick(view->viewport(), cell);
    EXPECT_EQ(page.Table->IndexFieldNames(), "");
    EXPECT_EQ(KorvaneForm->FLayout->IndexOfName("ABCD.C.Index"), -1);
}

// A title turns red only when its field is the whole order. "A;B" equals neither A nor B, so all
// four stay blue until the double click replaces the order with "A".
TEST_F(LayoutTest, SortByTwoFieldsColoursNoTitleRed) {
    // Stored before the page opens, because the order is read from the layout memory at that
    // moment.
    Remember("ABCD.Index", "A;B");
    TFrame1& page = Open("ABCD");
    ASSERT_EQ(page.Table->IndexFieldNames(), "A;B");
    EXPECT_EQ(TitleColors(page), (std::vector<vcl::TColor>{Blue, Blue, Blue, Blue}));

    DoubleClickTitle(page, 0);
    EXPECT_EQ(page.Table->IndexFieldNames(), "A");
    EXPECT_EQ(TitleColors(page), (std::vector<vcl::TColor>{Red, Blue, Blue, Blue}));
}

}  // namespace
