/*
 * Opens tables in the main window, works their grid titles with simulated mouse events and reads
 * the outcome back from the grid's columns, the table's fields or the layout list of KorvaneForm.
 * Title positions are worked out from the header's current sections, in the coordinates of the
 * viewport that gets the events. Open processes events before it returns, because the positions
 * mean nothing until the page is laid out. The layout list belongs to the main window and not to a
 * page, so what one page saves is there for the next one opened.
 */
#include "tests/viewer/LayoutFixture.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <stdexcept>

namespace {

// ABCD's rows are in a different order under each field; WIDE has more
// columns than the window shows.
const char* const Schema = R"(
CREATE TABLE ABCD (A INTEGER, B INTEGER, C INTEGER, D INTEGER);
CREATE TABLE ACD (A INTEGER, C INTEGER, D INTEGER);
CREATE TABLE X (Y INTEGER, Z INTEGER);
CREATE TABLE "X.Y" (ID INTEGER, NAME VARCHAR(10));
INSERT INTO ABCD VALUES (1, 3, 2, 4);
INSERT INTO ABCD VALUES (2, 1, 3, 3);
INSERT INTO ABCD VALUES (3, 2, 1, 2);
INSERT INTO "X.Y" VALUES (1, 'one');
CREATE TABLE WIDE (C0 INTEGER, C1 INTEGER, C2 INTEGER, C3 INTEGER, C4 INTEGER, C5 INTEGER,
  C6 INTEGER, C7 INTEGER, C8 INTEGER, C9 INTEGER, C10 INTEGER, C11 INTEGER, C12 INTEGER,
  C13 INTEGER, C14 INTEGER, C15 INTEGER, C16 INTEGER, C17 INTEGER, C18 INTEGER, C19 INTEGER,
  C20 INTEGER, C21 INTEGER, C22 INTEGER, C23 INTEGER, C24 INTEGER, C25 INTEGER, C26 INTEGER,
  C27 INTEGER, C28 INTEGER, C29 INTEGER, C30 INTEGER, C31 INTEGER, C32 INTEGER, C33 INTEGER,
  C34 INTEGER, C35 INTEGER, C36 INTEGER, C37 INTEGER, C38 INTEGER, C39 INTEGER, C40 INTEGER);
INSERT INTO WIDE (C0, C40) VALUES (1, 1);
INSERT INTO WIDE (C0, C40) VALUES (2, 2);
)";

}  // namespace

LayoutTest::LayoutTest() : PageTest(Schema) {}

TFrame1& LayoutTest::Open(const std::string& table) {
    OpenTable(table);
    TFrame1* page = FrontPage();
    // The result is a reference, so a missing page has to throw; gtest's ASSERT macros need a
    // function that returns void.
    if (page == nullptr) throw std::runtime_error("no page for " + table);
    QApplication::processEvents();  // lays the page out, so the titles have their places
    return *page;
}

TFrame1& LayoutTest::Reopen(TFrame1& page) {
    // Copied before the table is closed. Callers go on with the returned page and drop the old
    // reference.
    const std::string table = page.Table->TableName();
    Choose(*page.Newtable1);
    return Open(table);
}

std::vector<std::string> LayoutTest::Columns(TFrame1& page) {
    std::vector<std::string> names;
    vcl::TDBGridColumns& columns = page.DBGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) names.push_back(columns.Items(i)->FieldName());
    return names;
}

std::vector<int> LayoutTest::Widths(TFrame1& page) {
    std::vector<int> widths;
    vcl::TDBGridColumns& columns = page.DBGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i) widths.push_back(columns.Items(i)->Width());
    return widths;
}

// Taken from the table and not from the grid, so a test can check that the fields were reordered
// along with the columns.
std::vector<std::string> LayoutTest::FieldOrder(const TFrame1& page) {
    std::vector<std::string> names;
    for (int i = 0; i < page.Table->FieldCount(); ++i)
        names.push_back(page.Table->Fields(i)->FieldName());
    return names;
}

namespace {

// Throws when the grid has no such column, as for a hidden field. A drag makes the columns anew,
// so the reference must not be kept across one.
vcl::TColumn& ColumnOf(TFrame1& page, const std::string& field) {
    vcl::TDBGridColumns& columns = page.DBGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (columns.Items(i)->FieldName() == field) return *columns.Items(i);
    throw std::runtime_error("no column " + field);
}

}  // namespace

int LayoutTest::Width(TFrame1& page, const std::string& field) {
    return ColumnOf(page, field).Width();
}

QHeaderView& LayoutTest::Header(TFrame1& page) {
    return *static_cast<QTableView*>(page.DBGrid->Widget())->horizontalHeader();
}

QPoint LayoutTest::TitleCentre(TFrame1& page, int column) {
    const QHeaderView& header = Header(page);
    // A section that starts at 100 and is 80 wide has its centre at 140; scrolling the view shifts
    // the result.
    return {header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
            header.height() / 2};
}

QPoint LayoutTest::TitleRightBorder(TFrame1& page, int column) {
    const QHeaderView& header = Header(page);
    // The last pixel inside the column, 179 for a section at 100 that is 80 wide; 180 would belong
    // to the next column.
    return {header.sectionViewportPosition(column) + header.sectionSize(column) - 1,
            header.height() / 2};
}

void LayoutTest::ClickTitle(TFrame1& page, int column) {
    QTest::mouseClick(Header(page).viewport(), Qt::LeftButton, {}, TitleCentre(page, column));
}

void LayoutTest::DoubleClickTitle(TFrame1& page, int column) {
    DoubleClick(Header(page).viewport(), TitleCentre(page, column));
}

// Through the window, as the system delivers it: press, release, press, the
// double click, release. QTest's double click on a widget sends the double
// click alone.
void LayoutTest::DoubleClick(QWidget* widget, QPoint pos) {
    // A child widget may have no window handle of its own, so the top-level window takes the
    // events and the position is converted through screen coordinates.
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
    QApplication::processEvents();
}

void LayoutTest::DragTitle(TFrame1& page, int from, int to) {
    QWidget* viewport = Header(page).viewport();
    const QPoint start = TitleCentre(page, from);
    // past the middle of the target's title, seen from where the drag comes
    const int beyond = (to < from ? -1 : 1) * Header(page).sectionSize(to) / 4;
    // Dragging left onto an 80 wide title at 0 ends at 40 - 20 = 20, dragging right onto it at 60.
    const QPoint end = TitleCentre(page, to) + QPoint(beyond, 0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // A first move of 10 pixels, Qt's default start-drag distance, begins the drag; the next one
    // covers the rest.
    QTest::mouseMove(viewport, start + QPoint(to < from ? -10 : 10, 0));
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

void LayoutTest::ResizeColumn(TFrame1& page, int column, int dx) {
    QWidget* viewport = Header(page).viewport();
    // Taken once, before the press, because the border moves with the drag.
    const QPoint border = TitleRightBorder(page, column);
    QTest::mousePress(viewport, Qt::LeftButton, {}, border);
    QTest::mouseMove(viewport, border + QPoint(dx, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, border + QPoint(dx, 0));
}

std::string LayoutTest::Remembered(const std::string& name) {
    return KorvaneForm->FLayout->Values(name);
}

// Stands for a layout saved earlier, so it must come before the table is opened, which is when the
// list is read.
void LayoutTest::Remember(const std::string& name, const std::string& value) {
    KorvaneForm->FLayout->SetValues(name, value);
}

std::vector<std::string> LayoutTest::ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& shown : FDialogs->Shown())
        if (shown.Kind == "ErrorBox") texts.push_back(shown.Text);
    return texts;
}
