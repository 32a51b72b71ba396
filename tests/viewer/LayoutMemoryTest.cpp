// The column layout memory: what a drag and a resize save, and how the
// remembered widths and positions come back at the next open.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/viewer/LayoutFixture.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(LayoutTest, MoveAndResizeAreRememberedAcrossAReopen) {
    TFrame1* page = &Open("ABCD");
    EXPECT_EQ(KorvaneForm->FLayout->Count(), 0) << "a restore with nothing remembered stores nothing";
    // Taken in the order A, B, C, D before anything moves, so the indexes below keep meaning the
    // original columns.
    const std::vector<int> natural = Widths(*page);

    DragTitle(*page, 2, 0);
    ASSERT_EQ(Columns(*page), (Names{"C", "A", "B", "D"}));
    const auto w = [&](int i) { return std::to_string(natural[i]); };
    const Names saved = {"ABCD.C.Width=" + w(2), "ABCD.C.Index=0", "ABCD.A.Width=" + w(0),
                         "ABCD.A.Index=1",       "ABCD.B.Width=" + w(1), "ABCD.B.Index=2",
                         "ABCD.D.Width=" + w(3), "ABCD.D.Index=3"};
    for (int i = 0; i < static_cast<int>(saved.size()); ++i)
        EXPECT_EQ(KorvaneForm->FLayout->Strings(i), saved[i]) << "width, then position, column by column";
    // the release over the title also picked the dragged column's field for the quick search
    EXPECT_EQ(page->SearchField->Caption(), "C");

    // Place 1 holds A since the drag, not B.
    ResizeColumn(*page, 1, 40);
    const int wideA = natural[0] + 40;
    ASSERT_EQ(Width(*page, "A"), wideA);
    EXPECT_EQ(Remembered("ABCD.A.Width"), std::to_string(wideA));

    page = &Reopen(*page);
    EXPECT_EQ(Columns(*page), (Names{"C", "A", "B", "D"}));
    EXPECT_EQ(FieldOrder(*page), (Names{"C", "A", "B", "D"})) << "the fields follow the columns";
    EXPECT_EQ(Widths(*page), (std::vector<int>{natural[2], wideA, natural[1], natural[3]}));
}

TEST_F(LayoutTest, ResizeSavesEveryColumnAlsoWhenTheWidthIsNotApplied) {
    TFrame1& page = Open("ABCD");
    const int before = Width(page, "B");
    ResizeColumn(page, 1, -(before + 5));  // down to nothing, which the grid refuses
    EXPECT_EQ(Width(page, "B"), before);
    EXPECT_EQ(Remembered("ABCD.B.Width"), std::to_string(before));
    // D was not touched, but the save covers it too.
    EXPECT_EQ(Remembered("ABCD.D.Index"), "3");
}

TEST_F(LayoutTest, HiddenFieldAtSaveClaimsItsOwnPlaceAtTheNextOpen) {
    TFrame1* page = &Open("ABCD");
    page->FieldsSubMenuClick(page->FieldsSubMenu->Items(1));  // hides B
    ASSERT_EQ(Columns(*page), (Names{"A", "C", "D"}));
    DragTitle(*page, 1, 0);
    ASSERT_EQ(Columns(*page), (Names{"C", "A", "D"}));
    EXPECT_EQ(Remembered("ABCD.C.Index"), "0");
    EXPECT_EQ(Remembered("ABCD.A.Index"), "1");
    EXPECT_EQ(Remembered("ABCD.D.Index"), "2");
    // The save goes by the grid's columns, so the hidden field gets no entry.
    EXPECT_EQ(KorvaneForm->FLayout->IndexOfName("ABCD.B.Index"), -1);

    page = &Reopen(*page);
    // B has no remembered position and claims place 1, its own, over A, which was remembered
    // there. C moves to 0, giving C, A, B, D; B to 1, giving C, B, A, D; D to 2, giving C, B, D,
    // A.
    EXPECT_EQ(Columns(*page), (Names{"C", "B", "D", "A"}));
}

// Each Remembered pair is a whole layout name and its value. Title becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct PositionCase {
    const char* Title;
    const char* Table;
    std::vector<std::pair<std::string, std::string>> Remembered;
    Names Expected;
};

// gtest finds this through the type's namespace; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.Title; }

class RestorePositionTest : public LayoutTest,
                            public ::testing::WithParamInterface<PositionCase> {};

TEST_P(RestorePositionTest, ColumnsTakeTheirRememberedPlaces) {
    for (const auto& [name, value] : GetParam().Remembered) Remember(name, value);
    TFrame1& page = Open(GetParam().Table);
    EXPECT_EQ(Columns(page), GetParam().Expected);
    EXPECT_EQ(FieldOrder(page), GetParam().Expected);
    EXPECT_TRUE(ErrorBoxes().empty());
}

// Each order can be worked out so: a column claims its remembered place, or its present one when
// none is remembered; a later column takes a place from an earlier one, and places outside the
// grid are ignored. Then, from place 0 up, the claimant is moved there. In the last case D takes 0
// from A, and C keeps 1: A, C, D becomes D, A, C and then D, C, A.
const PositionCase PositionCases[] = {
    {"LastOfSamePlaceWins", "ABCD",
     {{"ABCD.A.Index", "2"}, {"ABCD.B.Index", "0"}, {"ABCD.C.Index", "0"}, {"ABCD.D.Index", "3"}},
     {"C", "B", "A", "D"}},
    {"FieldDroppedSince", "ACD",
     {{"ACD.D.Index", "0"}, {"ACD.A.Index", "1"}, {"ACD.B.Index", "2"}, {"ACD.C.Index", "3"}},
     {"D", "A", "C"}},
    {"FieldAddedSince", "ABCD",
     {{"ABCD.B.Index", "0"}, {"ABCD.A.Index", "1"}, {"ABCD.C.Index", "2"}},
     {"B", "A", "C", "D"}},
    {"LastPlaceIsNoTarget", "ACD", {{"ACD.A.Index", "2"}}, {"A", "C", "D"}},
    {"PlaceBeyondTheEnd", "ACD", {{"ACD.A.Index", "7"}}, {"A", "C", "D"}},
    {"NegativePlace", "ACD", {{"ACD.D.Index", "-1"}}, {"A", "C", "D"}},
    {"NamesMatchInAnyCase", "ACD",
     {{"acd.d.index", "0"}, {"Acd.a.INDEX", "1"}, {"acd.C.index", "2"}},
     {"D", "A", "C"}},
    {"UnrememberedColumnClaimsItsOwnPlace", "ACD", {{"ACD.D.Index", "0"}}, {"D", "C", "A"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RestorePositionTest, ::testing::ValuesIn(PositionCases),
                         [](const auto& info) { return std::string(info.param.Title); });

TEST_F(LayoutTest, BadRememberedWidthIsIgnored) {
    Remember("ABCD.A.Width", "wide");
    Remember("ABCD.B.Width", "120");
    Remember("ABCD.D.Index", "0");
    Remember("ABCD.A.Index", "1");
    Remember("ABCD.B.Index", "2");
    Remember("ABCD.C.Index", "3");
    TFrame1& natural = Open("ACD");
    // ACD's A is also an INTEGER column and has nothing remembered, so it gives the default width.
    // It is read at once because the next Open uses the same tab.
    const int defaultA = Width(natural, "A");
    TFrame1& page = Open("ABCD");
    EXPECT_EQ(Width(page, "A"), defaultA);
    EXPECT_EQ(Width(page, "B"), 120);
    EXPECT_EQ(Columns(page), (Names{"D", "A", "B", "C"}));
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(LayoutTest, BadRememberedPositionEndsTheRestoreWithItsMessage) {
    TFrame1& first = Open("ABCD");
    const std::vector<int> natural = Widths(first);
    // Set after the first open, so the widths above are the natural ones and the reopen is the
    // first to read these.
    Remember("ABCD.A.Width", "111");
    Remember("ABCD.B.Width", "122");
    Remember("ABCD.B.Index", "second");
    Remember("ABCD.C.Width", "133");
    Remember("ABCD.D.Index", "0");
    TFrame1& page = Reopen(first);
    EXPECT_EQ(ErrorBoxes(), (Names{"'second' is not a valid integer value"}));
    EXPECT_EQ(Columns(page), (Names{"A", "B", "C", "D"})) << "nothing moves";
    // A's width is applied, but B's is not, though 122 is valid: B's bad position stops the
    // restore before B is changed. C is not reached, and D's move to 0 does not happen.
    EXPECT_EQ(Widths(page), (std::vector<int>{111, natural[1], natural[2], natural[3]}));

    // the restore is over: a drag is the user's again and is saved
    DragTitle(page, 3, 0);
    // The order is now D, A, B, C, so B's place 2 replaces the bad text.
    EXPECT_EQ(Remembered("ABCD.B.Index"), "2");
}

// Names are not escaped: table X.Y's sort field is stored under the name of
// the position of field Y of table X.
TEST_F(LayoutTest, SortOfTableXDotYIsReadAsPositionOfFieldYOfTableX) {
    TFrame1& dotted = Open("X.Y");
    DoubleClickTitle(dotted, 1);
    ASSERT_EQ(Remembered("X.Y.Index"), "NAME");
    // Makes sure the message expected below comes from opening X.
    ASSERT_TRUE(ErrorBoxes().empty());

    TFrame1& x = Open("X");
    EXPECT_EQ(ErrorBoxes(), (Names{"'NAME' is not a valid integer value"}));
    EXPECT_EQ(Columns(x), (Names{"Y", "Z"}));
}

}  // namespace

// A drag makes the grid's columns anew; the view stays on the columns the user
// looked at, with the dropped column where it was dropped.
TEST_F(LayoutTest, ADragAtTheRightEndKeepsTheViewOnTheDroppedColumn) {
    TFrame1& page = Open("WIDE");
    QHeaderView& header = Header(page);
    QScrollBar* bar = static_cast<QTableView*>(page.DBGrid->Widget())->horizontalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const int firstShown = header.logicalIndexAt(0);
    ASSERT_GT(firstShown, 20) << "the window shows the right end only";
    // Where place 36 starts on screen. The drop rearranges places 36 to 38 and leaves the columns
    // before them alone, so at the same scroll position C38 must start here.
    const int dropAt = header.sectionViewportPosition(36);
    // A negative value would mean that the column begins left of the visible part.
    ASSERT_GE(dropAt, 0);

    DragTitle(page, 38, 36);
    QTest::qWait(50);  // the view's own catching up with the current cell, once a frame
    ASSERT_EQ(Columns(page)[36], "C38");
    EXPECT_EQ(header.logicalIndexAt(0), firstShown);
    EXPECT_EQ(header.sectionViewportPosition(36), dropAt);
    EXPECT_EQ(bar->value(), bar->maximum());
}
