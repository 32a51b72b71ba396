/*
 * Drives a TDBGrid with synthetic mouse and key events and checks both sides of it: the data set's
 * record, state and field order, and the Qt view, header and model that show them. DBGridTest
 * joins the grid to the data source while the table is closed, so a test decides when the fields
 * and columns appear. The view catches up with moves of the data set when events run, so tests
 * process events or wait in ViewFollowed before they read the current cell. Two derived fixtures
 * swap the SQL script, one for indices to choose between, one for a table of 20000 rows.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/vcl/DBControlsFixture.h"
#include "tests/vcl/WindowFixture.h"

namespace dbctrls_test {
namespace {

using vcl::TColumn;
using vcl::TDBGrid;

// The grid belongs to the base class's Owner, so it still exists while the base destructor closes
// the table.
class DBGridTest : public DBControlsTest {
protected:
    explicit DBGridTest(const std::string& sql = PeopleSql) : DBControlsTest(sql) {
        Grid = new TDBGrid(&Owner);
        // dgTabs is left out, so Tab leaves the grid; dgConfirmDelete makes Ctrl+Delete ask first.
        // Tests below rely on both.
        Grid->SetOptions(vcl::dgEditing | vcl::dgTitles | vcl::dgColumnResize | vcl::dgColLines |
                         vcl::dgRowLines | vcl::dgAlwaysShowSelection | vcl::dgConfirmDelete);
        Grid->SetDataSource(Source);
        // The mouse helpers compute their points from the laid-out view, so it is given a size and
        // shown.
        View()->resize(600, 300);
        View()->show();
    }

    // The cast is unchecked: the grid's widget must be a QTableView, and the header and model
    // helpers build on that.
    QTableView* View() const { return static_cast<QTableView*>(Grid->Widget()); }
    QHeaderView* Header() const { return View()->horizontalHeader(); }
    QAbstractItemModel* Model() const { return View()->model(); }

    // The columns as the grid has them, left to right; a hidden field has none, and an unbound
    // column gives an empty name.
    std::vector<std::string> ColumnNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            names.push_back(Grid->Columns().Items(i)->FieldName());
        return names;
    }
    // The data set's own order, hidden fields included, so it can differ from ColumnNames.
    std::vector<std::string> FieldOrder() const {
        std::vector<std::string> names;
        for (int i = 0; i < Table->FieldCount(); ++i) names.push_back(Table->Fields(i)->FieldName());
        return names;
    }
    // In header viewport coordinates: a section starting at 100 and 60 wide gives x = 100 + 30 =
    // 130. Computed on each call, so ask again after a column moved or changed its width.
    QPoint TitleCentre(int column) const {
        return {Header()->sectionViewportPosition(column) + Header()->sectionSize(column) / 2,
                Header()->height() / 2};
    }
    // The last pixel inside the section, 100 + 60 - 1 = 159 for the same example. A press there
    // takes hold of the border and resizes this column.
    QPoint TitleRightBorder(int column) const {
        return {Header()->sectionViewportPosition(column) + Header()->sectionSize(column) - 1,
                Header()->height() / 2};
    }
    // The view follows the data set's moves once its events run.
    bool ViewFollowed() const {
        // qWaitFor runs the event loop until the condition holds and returns false if its time-out
        // passes first. RecNo counts from 0, as model rows do, so the two can be compared
        // directly.
        return QTest::qWaitFor([&] {
            return View()->currentIndex() == Model()->index(Table->RecNo(), Grid->SelectedIndex());
        });
    }
    // The point is relative to the viewport, so the mouse events must go to the viewport and not
    // to the view around it.
    QPoint CellCentre(int row, int column) const {
        return View()->visualRect(Model()->index(row, column)).center();
    }
    // Clicks a cell and opens its editor with F2, as a user starts typing in it.
    QLineEdit* OpenEditor(int row, int column) const {
        // The click makes the row the current record before F2 opens the editor on it.
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
        QTest::keyClick(View(), Qt::Key_F2);
        // Null when no editor opened, which callers assert on. End drops the selection and puts
        // the cursor behind the text, so that typed keys are appended: "by" after "Bob" gives
        // "Bobby".
        auto* editor = View()->viewport()->findChild<QLineEdit*>();
        if (editor) QTest::keyClick(editor, Qt::Key_End);
        return editor;
    }
    // What the window system delivers for a double click: press, release, then
    // the second press followed by the double-click event, then its release.
    static void DoubleClick(QWidget* widget, QPoint pos) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
        QTest::mousePress(widget, Qt::LeftButton, {}, pos);
        // Sent directly, so it is handled before the release that follows; posting it would let
        // the release overtake it.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &dbl);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    }
    // Records the grid's mouse events in the order they fire.
    void RecordEvents() {
        // The state has to be read inside the handler: after the release the grid is back in
        // gsNormal and a resize could not be told from a click.
        Grid->OnMouseUp = [this](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
            Events.push_back(Grid->State() == vcl::gsColSizing ? "MouseUp(sizing)" : "MouseUp");
        };
        Grid->OnTitleClick = [this](TColumn* column) { Events.push_back("Title " + column->FieldName()); };
        Grid->OnDblClick = [this](rtl::TObject*) { Events.push_back("DblClick"); };
        Grid->OnColumnMoved = [this](rtl::TObject*, int from, int to) {
            Events.push_back("Moved " + std::to_string(from) + "->" + std::to_string(to));
        };
    }

    TDBGrid* Grid;
    std::vector<std::string> Events;
};

TEST_F(DBGridTest, ClosedTableShowsOneUnboundColumn) {
    // Without fields the column list holds one placeholder instead of being empty.
    ASSERT_EQ(Grid->Columns().Count(), 1);
    EXPECT_EQ(Grid->Columns().Items(0)->Field(), nullptr);
    EXPECT_EQ(Grid->SelectedField(), nullptr);
    OpenTable();
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"ID", "NAME", "NOTE", "CITY"}));
    // repaint draws at once, so a BLOB read while painting would already be counted below.
    View()->repaint();
    EXPECT_EQ(Model()->data(Model()->index(0, 2)).toString(), "(MEMO)");
    EXPECT_EQ(Table->BlobLoads, 0);  // the grid names a BLOB, it never reads one
    // Closing takes the fields away, so the grid must drop its four columns and the selected
    // field, not keep pointers to them.
    Table->Close();
    ASSERT_EQ(Grid->Columns().Count(), 1);
    EXPECT_EQ(Grid->Columns().Items(0)->FieldName(), "");
    EXPECT_EQ(Grid->SelectedField(), nullptr);
}

TEST_F(DBGridTest, DefaultColumnsFollowVisibilityAndOrder) {
    OpenTable();
    Table->FieldByName("NAME")->SetVisible(false);
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"ID", "NOTE", "CITY"}));
    // SetIndex counts among all fields, hidden ones too; NAME keeps its place behind ID while it
    // has no column.
    Table->FieldByName("CITY")->SetIndex(0);
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"CITY", "ID", "NOTE"}));
    // NAME returns to that place: the fields are CITY, ID, NAME, NOTE by now.
    Table->FieldByName("NAME")->SetVisible(true);
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"CITY", "ID", "NAME", "NOTE"}));
    for (const char* name : {"ID", "NOTE"}) Table->FieldByName(name)->SetVisible(false);
    Table->FieldByName("CITY")->SetVisible(false);
    Table->FieldByName("NAME")->SetVisible(false);
    ASSERT_EQ(Grid->Columns().Count(), 1);  // no visible field: one unbound column
    EXPECT_EQ(Grid->Columns().Items(0)->Field(), nullptr);
}

TEST_F(DBGridTest, ColumnIndexMovesItsFieldWithoutMovedEvent) {
    OpenTable();
    RecordEvents();
    Table->FieldByName("NAME")->SetVisible(false);
    // With NAME hidden the columns are ID, NOTE, CITY, so item 2 is CITY.
    TColumn* city = Grid->Columns().Items(2);
    // Column 1 is not field 1 here: NOTE is field 2 of ID, NAME, NOTE, CITY. CITY therefore goes
    // to field index 2, and the hidden NAME stays in front of it.
    city->SetIndex(1);  // onto NOTE's place, past the hidden NAME
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"ID", "CITY", "NOTE"}));
    EXPECT_EQ(FieldOrder(), (std::vector<std::string>{"ID", "NAME", "CITY", "NOTE"}));
    // Item 2 is NOTE after the first move; column 0 is also field 0, as no hidden field precedes
    // it.
    Grid->Columns().Items(2)->SetIndex(0);
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"NOTE", "ID", "CITY"}));
    EXPECT_EQ(FieldOrder().front(), "NOTE");
    // OnColumnMoved is for the user's drag; a move made in code stays silent.
    EXPECT_TRUE(Events.empty());
}

TEST_F(DBGridTest, WidthsComeFromDisplayWidthAndSurviveOtherLayoutChanges) {
    OpenTable();
    TColumn* name = Grid->Columns().Items(1);
    const int charWidth = QFontMetrics(View()->font()).averageCharWidth();
    // NAME is VARCHAR(20), so its column has room for at least 20 average characters. The bound is
    // a lower one, since a column may add a margin.
    EXPECT_GE(name->Width(), 20 * charWidth);
    name->SetWidth(123);
    EXPECT_EQ(Header()->sectionSize(1), 123);
    // A change to another field's visibility lays the columns out again, and the width set by hand
    // has to survive that.
    Table->FieldByName("CITY")->SetVisible(false);
    EXPECT_EQ(Grid->Columns().Items(1)->Width(), 123);
    // The field's own display width does replace it: room for 3 characters is less than 123
    // pixels.
    Table->FieldByName("NAME")->SetDisplayWidth(3);
    EXPECT_LT(Grid->Columns().Items(1)->Width(), 123);
    EXPECT_EQ(Header()->sectionSize(1), Grid->Columns().Items(1)->Width());
}

TEST_F(DBGridTest, TitleTextAndColourPerColumn) {
    OpenTable();
    TColumn* name = Grid->Columns().Items(1);
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal).toString(), "NAME");
    EXPECT_EQ(name->Title()->Font().Color(), vcl::clWindowText);
    name->Title()->Font().SetColor(vcl::clRed);
    // The title font's colour reaches the header through the model's ForegroundRole.
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    // Column 0 must stay as it was, or the columns would be sharing one title font.
    EXPECT_NE(Model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
}

TEST_F(DBGridTest, TitleClickThenDoubleClickFireInTheLibrarysOrder) {
    OpenTable();
    RecordEvents();
    QTest::mouseClick(Header()->viewport(), Qt::LeftButton, {}, TitleCentre(1));
    // The release fires OnMouseUp before it counts as a click on the title.
    EXPECT_EQ(Events, (std::vector<std::string>{"MouseUp", "Title NAME"}));
    Events.clear();
    DoubleClick(Header()->viewport(), TitleCentre(2));
    // The first click gives MouseUp and Title NOTE. The double-click event adds DblClick, and the
    // second release counts as a click again, so a double click brings two title clicks.
    EXPECT_EQ(Events, (std::vector<std::string>{"MouseUp", "Title NOTE", "DblClick", "MouseUp",
                                                "Title NOTE"}));
}

TEST_F(DBGridTest, ResizeAppliesWidthBeforeMouseUpInSizingState) {
    OpenTable();
    RecordEvents();
    const int before = Grid->Columns().Items(0)->Width();
    int widthSeen = 0;
    // Takes the place of the handler RecordEvents set, to read the width at the very moment the
    // event fires: a handler that stores widths must find the new one.
    Grid->OnMouseUp = [&](rtl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) {
        Events.push_back(Grid->State() == vcl::gsColSizing ? "MouseUp(sizing)" : "MouseUp");
        widthSeen = Grid->Columns().Items(0)->Width();
    };
    const QPoint border = TitleRightBorder(0);
    QTest::mousePress(Header()->viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(Header()->viewport(), border + QPoint(30, 0));
    QTest::mouseRelease(Header()->viewport(), Qt::LeftButton, {}, border + QPoint(30, 0));
    EXPECT_EQ(Events, (std::vector<std::string>{"MouseUp(sizing)"}));
    EXPECT_EQ(widthSeen, before + 30);
    // The sizing state ends with the release, right after the handler ran.
    EXPECT_EQ(Grid->State(), vcl::gsNormal);

    // dragged to a width of 1 pixel or less: not applied, yet a resize all the same
    Events.clear();
    const QPoint wide = TitleRightBorder(0);
    // The grip is at width - 1 from the section's left edge, and the width is now before + 30.
    // Going left by before + 29 leaves 1 pixel: with before = 70, from a width of 100 by 99.
    const QPoint left = wide - QPoint(before + 29, 0);  // a width of 1 pixel
    QTest::mousePress(Header()->viewport(), Qt::LeftButton, {}, wide);
    QTest::mouseMove(Header()->viewport(), left);
    QTest::mouseRelease(Header()->viewport(), Qt::LeftButton, {}, left);
    EXPECT_EQ(Events, (std::vector<std::string>{"MouseUp(sizing)"}));
    EXPECT_EQ(Grid->Columns().Items(0)->Width(), before + 30);
    // Qt's header keeps a section size of its own, so it is checked besides the column's width:
    // the two must not drift apart when a resize is refused.
    EXPECT_EQ(Header()->sectionSize(0), before + 30);
}

TEST_F(DBGridTest, DoubleClickOnBorderEndsResizeThenClicksTitle) {
    OpenTable();
    RecordEvents();
    DoubleClick(Header()->viewport(), TitleRightBorder(1));
    // The first press and release on the border are a resize over no distance. The double-click
    // event ends the sizing, so the last release is a plain click on the title that the border
    // pixel belongs to.
    EXPECT_EQ(Events,
              (std::vector<std::string>{"MouseUp(sizing)", "DblClick", "MouseUp", "Title NAME"}));
}

TEST_F(DBGridTest, DragMovesColumnAndFieldThenMouseUpThenTitleClick) {
    OpenTable();
    RecordEvents();
    const QPoint from = TitleCentre(0);
    // A quarter of the width past the centre, in the right half of NOTE's title, so that ID is
    // dropped behind NOTE and not in front of it.
    const QPoint to = TitleCentre(2) + QPoint(Header()->sectionSize(2) / 4, 0);
    QTest::mousePress(Header()->viewport(), Qt::LeftButton, {}, from);
    // A small step first, still near the centre of ID, so the drag begins on that title before the
    // pointer jumps to another.
    QTest::mouseMove(Header()->viewport(), from + QPoint(10, 0));
    QTest::mouseMove(Header()->viewport(), to);
    QTest::mouseRelease(Header()->viewport(), Qt::LeftButton, {}, to);
    ASSERT_EQ(Events.size(), 3u);
    // ID passes NAME and NOTE, from position 0 to 2, while CITY stays last. The fields must take
    // the same order, as the columns are made from them.
    EXPECT_EQ(Events[0], "Moved 0->2");
    EXPECT_EQ(Events[1], "MouseUp");
    EXPECT_EQ(Events[2], "Title ID");  // the moved column now lies under the pointer
    EXPECT_EQ(ColumnNames(), (std::vector<std::string>{"NAME", "NOTE", "ID", "CITY"}));
    EXPECT_EQ(FieldOrder(), (std::vector<std::string>{"NAME", "NOTE", "ID", "CITY"}));
}

TEST_F(DBGridTest, CellClickAndDoubleClickFireMouseUpAndDblClickOnly) {
    OpenTable();
    RecordEvents();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    EXPECT_EQ(Events, (std::vector<std::string>{"MouseUp"}));
    Events.clear();
    DoubleClick(View()->viewport(), CellCentre(2, 1));
    // The same sequence as on a title, less the title clicks.
    EXPECT_EQ(Events, (std::vector<std::string>{"MouseUp", "DblClick", "MouseUp"}));
}

TEST_F(DBGridTest, CurrentRecordAndCurrentRowFollowEachOther) {
    OpenTable();
    int colEnters = 0;
    Grid->OnColEnter = [&](rtl::TObject*) { ++colEnters; };
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    // Records count from 0 like rows, so the third row is record 2, Cyril.
    EXPECT_EQ(Table->RecNo(), 2);
    EXPECT_EQ(Text("NAME"), "Cyril");
    EXPECT_EQ(Grid->SelectedIndex(), 1);
    EXPECT_EQ(Grid->SelectedField(), Table->FieldByName("NAME"));
    // The click changed the column from 0 to 1, one entry; the change of row adds none.
    EXPECT_EQ(colEnters, 1);
    // The other direction: the table moves and the view follows, keeping its column, as a record
    // move says nothing about columns.
    Table->First();
    ASSERT_TRUE(ViewFollowed());
    EXPECT_EQ(View()->currentIndex().row(), 0);
    EXPECT_EQ(View()->currentIndex().column(), 1);
}

// The view follows moves once per run of them: until it has, what the user
// does and what a paint shows start from the data set's record, not from the
// row the view last showed.
TEST_F(DBGridTest, InputAndPaintStartFromTheDataSetsRecordBeforeTheViewFollows) {
    struct InputCase {
        const char* Name;
        std::function<void()> Act;
        // The record expected after Act, with the data set on record 2 and the view still on row
        // 0. The click leads to 0, Up goes to 2 - 1 = 1 and not above row 0, and a paint leaves 2.
        int RecNo;
    };
    const std::vector<InputCase> cases = {
        {"a click on the row last shown",
         [&] { QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1)); }, 0},
        {"the Up key", [&] { QTest::keyClick(View(), Qt::Key_Up); }, 1},
        {"a paint", [&] { View()->viewport()->grab(); }, 2},
    };
    OpenTable();
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
        ASSERT_EQ(View()->currentIndex().row(), 0);
        // No events may run between this and Act, or the view would have followed and the case
        // would show nothing.
        Table->Last();
        c.Act();
        EXPECT_EQ(Table->RecNo(), c.RecNo);
        // Checked without waiting: handling the input or the paint has to bring the view into line
        // by itself.
        EXPECT_EQ(View()->currentIndex(), Model()->index(c.RecNo, 1));
    }
}

// As "Count field" runs: a move and the window's messages per record. A click
// meanwhile takes the run to the clicked record, though the view still showed
// that row current.
TEST_F(DBGridTest, AClickDuringARunLandsWhereClicked) {
    OpenTable();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));  // the focus
    QApplication::processEvents();
    // Queued, so it runs in the first ProcessMessages below, when Ann has been visited and Next
    // has moved to Bob. It takes the table back to Ann, who is visited again before Bob and Cyril.
    // Were the click dropped because the view still had row 0 current, Ann would appear once.
    QMetaObject::invokeMethod(
        View(), [&] { QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1)); },
        Qt::QueuedConnection);
    std::vector<std::string> visited;
    // The cap of 6 ends the loop should the record keep going back.
    while (!Table->Eof() && visited.size() < 6) {
        visited.push_back(Text("NAME"));
        Table->Next();
        vcl::Application->ProcessMessages();
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Ann", "Ann", "Bob", "Cyril"}));
}

// Qt moves a removed current cell to a neighbour, which the grid would take
// for the user's move to another record.
TEST_F(DBGridTest, ADeleteBeforeTheViewFollowedKeepsTheDataSetsRecord) {
    OpenTable();
    Table->Last();
    ASSERT_TRUE(ViewFollowed());
    Table->First();  // the view still shows the last row current
    // The data set is on record 0 and the view on row 2. Bob moves up into record 0 when Ann goes,
    // and the view's removal of a row must not carry the data set elsewhere.
    Table->Delete();
    EXPECT_EQ(Text("NAME"), "Bob");
    EXPECT_TRUE(ViewFollowed());
}

TEST_F(DBGridTest, EditedCellIsPostedByMovingToAnotherRow) {
    OpenTable();
    QLineEdit* editor = OpenEditor(1, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "by");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view takes the editor's text when its events run
    // Return hands the text to the record's edit buffer and posts nothing; the click on another
    // row does that, hence dsBrowse afterwards.
    EXPECT_EQ(Table->State(), db::dsEdit);
    EXPECT_EQ(Model()->data(Model()->index(1, 1)).toString(), "Bobby");
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    EXPECT_EQ(Table->State(), db::dsBrowse);
    EXPECT_EQ(Table->RecNo(), 0);
    // Committed first, so that the query checks the stored row and not the table's buffer.
    Transaction->Commit();
    EXPECT_EQ(Db.Scalar("SELECT NAME FROM PEOPLE WHERE ID = 2"), "Bobby");
}

TEST_F(DBGridTest, TypingEntersEditModeSoThatAMoveOfTheTablePostsIt) {
    OpenTable();
    QLineEdit* editor = OpenEditor(0, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "a");
    // The first key already puts the table into edit mode, while the text is still in the editor.
    // Otherwise Next would find nothing to post and the typed text would be lost.
    EXPECT_EQ(Table->State(), db::dsEdit);
    Table->Next();
    QApplication::processEvents();
    EXPECT_EQ(Table->RecNo(), 1);
    EXPECT_EQ(View()->currentIndex().row(), 1);
    // The editor's text belongs to the record being left. Written after the move it would land in
    // row 1 and overwrite Bob.
    EXPECT_EQ(Model()->data(Model()->index(0, 1)).toString(), "Anna");
    EXPECT_EQ(Model()->data(Model()->index(1, 1)).toString(), "Bob");
}

TEST_F(DBGridTest, EscCancelsTheEditAndInsertKeyInserts) {
    OpenTable();
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
    // Changes the cell through the model without an open editor, so the Escape below goes to the
    // view itself and cancels the record's edit.
    Model()->setData(Model()->index(0, 1), "Anna", Qt::EditRole);
    ASSERT_EQ(Table->State(), db::dsEdit);
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_EQ(Table->State(), db::dsBrowse);
    EXPECT_EQ(Model()->data(Model()->index(0, 1)).toString(), "Ann");

    QTest::keyClick(View(), Qt::Key_Insert);
    EXPECT_EQ(Table->State(), db::dsInsert);
    // The record being inserted has a row of its own, 3 + 1 = 4; cancelling takes that row away
    // again.
    EXPECT_EQ(Model()->rowCount(), 4);
    QTest::keyClick(View(), Qt::Key_Escape);
    EXPECT_EQ(Table->State(), db::dsBrowse);
    EXPECT_EQ(Model()->rowCount(), 3);
}

TEST_F(DBGridTest, EscInTheCellEditorCancelsAndStillReachesTheWindow) {
    auto* form = new vcl::TForm(&Owner);
    // With key preview the form sees keys meant for its controls, which makes the handler above a
    // witness of what gets through.
    form->SetKeyPreview(true);
    std::vector<uint16_t> keys;
    form->OnKeyDown = [&](rtl::TObject*, uint16_t& key, vcl::TShiftState) { keys.push_back(key); };
    Grid->SetParent(form);
    form->Show();
    form->Widget()->activateWindow();
    // Focus needs an active window, so the test waits for it before it opens an editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    OpenTable();
    QLineEdit* editor = OpenEditor(0, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "a");
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Table->State(), db::dsBrowse);
    EXPECT_EQ(Text("NAME"), "Ann");
    // Exactly one: the editor must not swallow the key, nor may the form see it twice, once from
    // the editor and once from the view.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), vcl::VK_ESCAPE), 1);
}

// Without dgTabs, Tab leaves the grid for the neighbouring control, an open
// cell editor or not; what was typed stays in the record's edit buffer.
TEST_F(DBGridTest, TabLeavesTheGridAlsoFromAnOpenEditor) {
    // The parents are set in the order edit, grid, edit, so the grid has a neighbour on either
    // side for Tab and Shift+Tab to reach.
    auto* form = new vcl::TForm(&Owner);
    auto* before = new vcl::TEdit(&Owner);
    before->SetParent(form);
    Grid->SetParent(form);
    auto* after = new vcl::TEdit(&Owner);
    after->SetParent(form);
    vcltest::ShowActive(*form);
    OpenTable();
    // Next is the control that must hold the focus afterwards. Qt reports Shift+Tab as
    // Key_Backtab.
    const struct {
        const char* Name;
        Qt::Key Key;
        bool WithEditor;
        vcl::TEdit* Next;
    } cases[] = {
        {"Tab", Qt::Key_Tab, false, after},
        {"Tab in the editor", Qt::Key_Tab, true, after},
        {"Shift+Tab in the editor", Qt::Key_Backtab, true, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid->SetSelectedIndex(0);  // the click below then selects, and opens no editor by itself
        QApplication::processEvents();
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(0, 1));
        QWidget* target = View();
        if (c.WithEditor) {
            QTest::keyClick(View(), Qt::Key_F2);
            // Taken from the focus and not by a search among the children, where the editor of an
            // earlier case could still be found.
            target = QApplication::focusWidget();
            ASSERT_NE(qobject_cast<QLineEdit*>(target), nullptr);
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClicks(target, "xy");
        }
        ASSERT_TRUE(target->hasFocus());
        QTest::keyClick(target, c.Key);
        QApplication::processEvents();
        EXPECT_TRUE(c.Next->Focused());
        // Tab must not have gone on to the next cell.
        EXPECT_EQ(View()->currentIndex(), Model()->index(0, 1));
        // Qt deletes a closed editor later, so hidden ones may still be children; visibility is
        // what counts.
        const auto editors = View()->viewport()->findChildren<QLineEdit*>();
        EXPECT_TRUE(std::none_of(editors.begin(), editors.end(), [](auto* e) { return e->isVisible(); }));
        if (c.WithEditor) {
            EXPECT_EQ(Table->State(), db::dsEdit);
            EXPECT_EQ(Text("NAME"), "Annxy");
            // Drops "xy" again, so the next case starts from "Ann" in browse mode.
            Table->Cancel();
        }
    }
}

TEST_F(DBGridTest, CtrlDeleteAsksFirst) {
    OpenTable();
    // The answer is set before the key, as the dialog is modal and the key's handling waits for
    // it.
    Dialogs.Answer(vcl::TDialogRecorder::Cancel());
    QTest::keyClick(View(), Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(Dialogs.Shown().size(), 1u);
    EXPECT_EQ(Dialogs.Shown()[0].Text, "Delete record?");
    EXPECT_EQ(Model()->rowCount(), 3);
    Dialogs.Answer(vcl::TDialogRecorder::Accept());
    QTest::keyClick(View(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Model()->rowCount(), 2);
    // The delete hit Ann, the current record, and the following record took her place.
    EXPECT_EQ(Text("NAME"), "Bob");
}

TEST_F(DBGridTest, ReadOnlyTableCannotBeEditedFromTheGrid) {
    OpenTable("PEOPLE", true);
    // Without this flag the view opens no editor on the cell.
    EXPECT_FALSE(Model()->flags(Model()->index(0, 1)) & Qt::ItemIsEditable);
    QTest::keyClick(View(), Qt::Key_Insert);
    QTest::keyClick(View(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Table->State(), db::dsBrowse);
    EXPECT_EQ(Model()->rowCount(), 3);
    // The read-only table is noticed before the question, so the user is not asked about a delete
    // that cannot happen.
    EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(DBGridTest, RowsAreAsHighAsTheirTextAndFollowTheFont) {
    OpenTable();
    // Up to 6 pixels of margin are allowed: a text 16 high may have rows of 16 to 22.
    const auto fits = [&](int height) {
        const int text = View()->fontMetrics().height();
        return height >= text && height <= text + 6;
    };
    EXPECT_TRUE(fits(View()->rowHeight(0))) << View()->rowHeight(0);
    EXPECT_LE(Header()->height(), QFontMetrics(Grid->TitleFont().ToQFont()).height() + 10);
    // As in the VCL, a negative height is the character height in pixels, so rows must grow to 30
    // or more.
    Grid->Font().SetHeight(-30);
    EXPECT_TRUE(fits(View()->rowHeight(0))) << View()->rowHeight(0);
    EXPECT_GE(View()->rowHeight(0), 30);
}

// Whether the grid draws the current cell in the highlight colour (focused,
// the style may shade it a little).
bool CurrentCellHighlighted(QTableView* view) {
    const QRect cell = view->visualRect(view->currentIndex());
    const QImage image = view->viewport()->grab().toImage();
    // Two pixels in from the corner, to miss a line along the cell's edge.
    const QColor drawn = image.pixelColor(cell.topLeft() + QPoint(2, 2));
    // The Active colours are used even if the window is inactive: a selection that is always shown
    // must not fade to the inactive shade.
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    // The summed distance of red, green and blue: differences of 10, 5 and 8 give 23 and still
    // match.
    return std::abs(drawn.red() - highlight.red()) + std::abs(drawn.green() - highlight.green()) +
               std::abs(drawn.blue() - highlight.blue()) < 30;
}

TEST_F(DBGridTest, CurrentCellIsMarkedWithTheFocusOrWithAlwaysShowSelection) {
    // A second window takes the activation, so that the grid has no focus to be highlighted for.
    auto* other = new vcl::TForm(&Owner);
    other->Show();
    other->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other->Widget()));
    OpenTable();
    ASSERT_FALSE(View()->hasFocus());
    EXPECT_TRUE(CurrentCellHighlighted(View()));  // dgAlwaysShowSelection, another window active

    // Clears this one option and keeps the others; without focus the mark must now go.
    Grid->SetOptions(Grid->Options() & ~vcl::dgAlwaysShowSelection);
    EXPECT_FALSE(CurrentCellHighlighted(View()));
    View()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(View()));
    View()->setFocus();
    // The option is still off, so the focus alone brings the mark back.
    EXPECT_TRUE(CurrentCellHighlighted(View()));
}

// A page's controls on one source: the grid, a memo on the BLOB field and a
// navigator, over PEOPLE with two indices to choose between.
class DBGridIndexChoiceTest : public DBGridTest {
protected:
    // The script is put together before the base constructor runs, so both indices exist by the
    // time a test opens the table.
    DBGridIndexChoiceTest()
        : DBGridTest(std::string(PeopleSql) +
                     "CREATE INDEX PEOPLE_NAME ON PEOPLE (NAME);\n"
                     "CREATE DESCENDING INDEX PEOPLE_CITY ON PEOPLE (CITY);\n"),
          Memo(new vcl::TDBMemo(&Owner)),
          Navigator(new vcl::TDBNavigator(&Owner)) {
        Memo->SetDataSource(Source);
        Memo->SetDataField("NOTE");
        Memo->Widget()->show();
        Navigator->SetDataSource(Source);
    }

    std::vector<int> Widths() const {
        std::vector<int> widths;
        for (int i = 0; i < Grid->Columns().Count(); ++i)
            widths.push_back(Grid->Columns().Items(i)->Width());
        return widths;
    }

    vcl::TDBMemo* Memo;
    vcl::TDBNavigator* Navigator;
};

// The re-read makes the fields anew: the grid's columns are default columns
// of the new fields, whatever was set on the old ones.
TEST_F(DBGridIndexChoiceTest, AnIndexChoiceMakesDefaultColumnsOfTheNewFields) {
    OpenTable();
    // Taken before anything is changed, as the measure for the columns made after the re-read.
    const std::vector<int> defaultWidths = Widths();
    for (int i = 0; i < Grid->Columns().Count(); ++i) {
        Grid->Columns().Items(i)->Title()->Font().SetColor(vcl::clRed);
        // Widths of 300 and up, different for each column, so one that survived would show up in
        // the comparison.
        Grid->Columns().Items(i)->SetWidth(300 + i);
    }
    Table->FieldByName("CITY")->SetVisible(false);
    Table->FieldByName("NOTE")->SetIndex(0);
    // CITY is hidden and NOTE is first, so the columns are NOTE, ID, NAME and index 2 is NAME.
    Grid->SetSelectedIndex(2);  // NAME
    Table->Next();              // Bob

    Table->SetIndexName("PEOPLE_CITY");  // Zlin, Praha, Brno

    ASSERT_EQ(ColumnNames(), (std::vector<std::string>{"ID", "NAME", "NOTE", "CITY"}));
    for (int i = 0; i < Grid->Columns().Count(); ++i) {
        SCOPED_TRACE(i);
        TColumn* column = Grid->Columns().Items(i);
        // Compares pointers: a column must hold the new field object, not just one of the same
        // name.
        EXPECT_EQ(column->Field(), Table->Fields(i));
        EXPECT_EQ(column->Title()->Font().Color(), vcl::clWindowText);
        EXPECT_EQ(Header()->sectionSize(i), column->Width());
    }
    EXPECT_EQ(Widths(), defaultWidths);
    // The selection follows the field and not the number: NAME was column 2 and is column 1 now.
    EXPECT_EQ(Grid->SelectedField(), Table->FieldByName("NAME"));
    EXPECT_EQ(Text("NAME"), "Bob");
    // Praha is second in descending order of city, so Bob stays in row 1, while row 0 changes from
    // Ann to Cyril.
    EXPECT_EQ(View()->currentIndex().row(), 1);
    EXPECT_EQ(Model()->data(Model()->index(0, 1)).toString(), "Cyril");
    EXPECT_EQ(Memo->Text(), "second note");
    EXPECT_TRUE(Navigator->ButtonEnabled(vcl::nbPrior));

    // Later changes of the same fields keep the columns as they are.
    Grid->Columns().Items(1)->SetWidth(123);
    // NAME moves from column 1 to 0 and takes its width of 123 along, as its field object is the
    // same.
    Table->FieldByName("ID")->SetVisible(false);
    EXPECT_EQ(Grid->Columns().Items(0)->Width(), 123);
    EXPECT_EQ(Grid->Columns().Items(0)->Field(), Table->FieldByName("NAME"));
}

// Every control goes on with the new fields: editing from the grid and the
// memo, and the navigator's moves and post.
TEST_F(DBGridIndexChoiceTest, ControlsWorkOnTheNewFieldsAfterTheChoice) {
    OpenTable();
    // Two choices in a row make the fields anew twice, so a control that holds on to an earlier
    // set would fail below.
    Table->SetIndexName("PEOPLE_NAME");
    Table->SetIndexName("PEOPLE_CITY");
    // By descending city, row 0 is Cyril of Zlin.
    QLineEdit* editor = OpenEditor(0, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "ek");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view takes the editor's text when its events run
    EXPECT_EQ(Text("NAME"), "Cyrilek");
    static_cast<QPlainTextEdit*>(Memo->Widget())->setPlainText("third note");
    // The table is still in edit mode from the grid, so one post stores the name and the note
    // together.
    Navigator->BtnClick(vcl::nbPost);
    EXPECT_EQ(Table->State(), db::dsBrowse);
    // Brno is last in this order, so the controls show Ann, and moving back must show the posted
    // values.
    Navigator->BtnClick(vcl::nbLast);
    EXPECT_EQ(Text("CITY"), "Brno");
    EXPECT_EQ(Memo->Text(), "first note");
    Navigator->BtnClick(vcl::nbFirst);
    EXPECT_EQ(Text("NAME"), "Cyrilek");
    EXPECT_EQ(Memo->Text(), "third note");
    EXPECT_EQ(Model()->data(Model()->index(0, 1)).toString(), "Cyrilek");
}

// The block fills the table on the server with IDs 0 to 19999, so in key order a row's ID equals
// its record number. SET TERM changes the terminator, since the block itself contains semicolons.
const char* const BigTableSql =
    "CREATE TABLE BIG (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(10));\n"
    "SET TERM ^ ;\n"
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN\n"
    "  WHILE (I < 20000) DO BEGIN INSERT INTO BIG VALUES (:I, 'row'); I = I + 1; END\n"
    "END^\n"
    "SET TERM ; ^\n";

class DBGridBigTableTest : public DBGridTest {
protected:
    DBGridBigTableTest() : DBGridTest(BigTableSql) {}
};

TEST_F(DBGridBigTableTest, RowsAreFetchedAsTheViewScrolls) {
    OpenTable("BIG");
    QApplication::processEvents();
    const int first = Model()->rowCount();
    EXPECT_GT(first, 0);
    // A loose bound: it shows that opening did not fetch the whole table, and fixes no batch size.
    EXPECT_LT(first, 1000);
    EXPECT_FALSE(Table->AllFetched());
    QScrollBar* bar = View()->verticalScrollBar();
    // The bar's range covers the rows known so far, so its end asks for more rows but not for the
    // whole table.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_GT(Model()->rowCount(), first);
    EXPECT_LT(Model()->rowCount(), 20000);
    // Going to the last record has to fetch all rows, and the model must count them at once,
    // before events run.
    Table->Last();
    EXPECT_EQ(Model()->rowCount(), 20000);
    ASSERT_TRUE(ViewFollowed());
    EXPECT_EQ(View()->currentIndex().row(), 19999);
}

// One row added to the view at a time would cost a walk time in proportion to
// the rows squared: the view takes the rows ahead in batches.
TEST_F(DBGridBigTableTest, AWalkAddsRowsToTheViewInBatches) {
    OpenTable("BIG");
    QApplication::processEvents();
    int inserts = 0;
    // One signal stands for one batch, however many rows it holds.
    QObject::connect(Model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    for (int i = 0; i < 2000; ++i) Table->Next();
    EXPECT_GT(Model()->rowCount(), 2000);
    // Opening gives fewer than 1000 rows and the walk ends above 2000, so a signal per row would
    // count over 1000.
    EXPECT_LT(inserts, 100);
    EXPECT_FALSE(Table->AllFetched());
}

TEST_F(DBGridBigTableTest, TheViewShowsTheCurrentRowOnceItsEventsRunOrItIsShown) {
    OpenTable("BIG");
    const auto currentRowInView = [&] {
        // The whole cell must be inside; one cut off at the edge does not pass.
        return View()->viewport()->rect().contains(View()->visualRect(View()->currentIndex()));
    };
    for (int i = 0; i < 500; ++i) Table->Next();
    QApplication::processEvents();
    EXPECT_TRUE(currentRowInView());
    View()->hide();
    // Moves made while the view is hidden: record 19999, then back to 19998. Showing the view
    // again has to scroll there.
    Table->Last();
    Table->Prior();
    View()->show();
    QApplication::processEvents();
    EXPECT_EQ(View()->currentIndex().row(), 19998);
    EXPECT_TRUE(currentRowInView());
}

// Ctrl+End and Ctrl+Home go to the table's last and first record, fetched
// or not, as the navigator's Last and First do; the column stays.
TEST_F(DBGridBigTableTest, CtrlEndAndCtrlHomeGoToTheTablesEnds) {
    OpenTable("BIG");
    // Column 1, so that keeping the column can be told from falling back to column 0.
    Grid->SetSelectedIndex(1);
    QApplication::processEvents();
    // With rows still to fetch, the last row the view knows is not the table's last record, and
    // the key must reach the latter.
    ASSERT_FALSE(Table->AllFetched());
    QTest::keyClick(View(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Table->RecNo(), 19999);
    EXPECT_EQ(Text("ID"), "19999");
    EXPECT_TRUE(Table->Eof());
    ASSERT_TRUE(ViewFollowed());
    EXPECT_EQ(View()->currentIndex(), Model()->index(19999, 1));
    QTest::keyClick(View(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Table->RecNo(), 0);
    EXPECT_TRUE(Table->Bof());
    ASSERT_TRUE(ViewFollowed());
    EXPECT_EQ(View()->currentIndex(), Model()->index(0, 1));
}

// However a walk runs, the view ends on the data set's record, scrolled to it.
TEST_F(DBGridBigTableTest, AWalkEndsWithTheViewOnTheDataSetsRecord) {
    struct WalkCase {
        const char* Name;
        std::function<void()> Walk;
    };
    const std::vector<WalkCase> cases = {
        {"Next", [&] { for (int i = 0; i < 1500; ++i) Table->Next(); }},
        {"Next with the messages processed per record",
         [&] {
             for (int i = 0; i < 1500; ++i) {
                 Table->Next();
                 // Lets the view follow at each step, where the case before leaves 1500 moves to
                 // be followed at once.
                 vcl::Application->ProcessMessages();
             }
         }},
        {"Last, then Prior", [&] {
             Table->Last();
             // Ends on record 19999 - 10 = 19989, back from the end.
             for (int i = 0; i < 10; ++i) Table->Prior();
         }},
        {"Next, then First", [&] {
             for (int i = 0; i < 700; ++i) Table->Next();
             Table->First();
         }},
    };
    OpenTable("BIG");
    Grid->SetSelectedIndex(1);
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The walks end on records 1503, 1503, 19989 and 0, so a view left on the common start, 3,
        // cannot pass by chance.
        Table->SetRecNo(3);
        ASSERT_TRUE(ViewFollowed());
        c.Walk();
        ASSERT_TRUE(ViewFollowed());
        // Waited for apart from the current cell, as the scrolling may come later than the change
        // of index.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return View()->viewport()->rect().contains(View()->visualRect(View()->currentIndex()));
        }));
    }
}

}  // namespace
}  // namespace dbctrls_test
