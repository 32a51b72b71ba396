// The page tests' main window on a database of small tables, and the mouse
// on a page's grid titles as a user moves it: clicks, double clicks, drags
// and resizes.
#pragma once

#include <QHeaderView>
#include <QPoint>

#include <string>
#include <vector>

#include "tests/viewer/PageFixture.h"

class LayoutTest : public PageTest {
protected:
    LayoutTest();

    // Opens the table from the list into the front tab, or a new one when no
    // tab is open, and gives that tab's page.
    TFrame1& Open(const std::string& table);
    // "Close table" on the page, then the table opened again from the list.
    TFrame1& Reopen(TFrame1& page);

    // The grid's columns by field name, left to right, and their widths.
    static std::vector<std::string> Columns(TFrame1& page);
    static std::vector<int> Widths(TFrame1& page);
    static std::vector<std::string> FieldOrder(const TFrame1& page);
    static int Width(TFrame1& page, const std::string& field);

    static QHeaderView& Header(TFrame1& page);
    static QPoint TitleCentre(TFrame1& page, int column);
    static QPoint TitleRightBorder(TFrame1& page, int column);
    static void ClickTitle(TFrame1& page, int column);
    static void DoubleClickTitle(TFrame1& page, int column);
    static void DoubleClick(QWidget* widget, QPoint pos);
    // Drags the title of column `from` to the place of column `to`.
    static void DragTitle(TFrame1& page, int from, int to);
    // Drags the right border of the column by dx pixels.
    static void ResizeColumn(TFrame1& page, int column, int dx);

    static std::string Remembered(const std::string& name);
    static void Remember(const std::string& name, const std::string& value);
    std::vector<std::string> ErrorBoxes() const;
};
