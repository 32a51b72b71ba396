/*
 * Checks that a bookmark is a position counted from 0 and not tied to a row's key. The tests take
 * one, close and reopen the table, sometimes after changing its rows, and look at which record
 * going back lands on.
 */
#include "tests/db/TableFixture.h"

namespace dbtest {
namespace {

// IDs 1 to 10 in key order, so position n holds ID n + 1.
std::string TenRows() {
    std::vector<std::string> rows;
    for (int i = 1; i <= 10; ++i) rows.push_back(std::to_string(i));
    return "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY);\n" + Inserts("T", "ID", rows);
}

using Bookmarks = TableFixture;

TEST_F(Bookmarks, GoingToABookmarkAfterAReopenFetchesUpToIt) {
    OpenTable(TenRows());
    db::TDataSet& t = Table();
    t.SetRecNo(6);
    const db::TBookmark bookmark = t.GetBookmark();
    EXPECT_EQ(bookmark, 6);
    t.Close();
    t.Open();
    // Reopening fetches one row; going to position 6 then needs seven, the last being ID 7.
    EXPECT_EQ(t.RecordCount(), 1);
    t.GotoBookmark(bookmark);
    EXPECT_EQ(Field("ID").AsString(), "7");
    EXPECT_EQ(t.RecordCount(), 7);
    EXPECT_FALSE(t.Bof());
    EXPECT_FALSE(t.Eof());
    t.FreeBookmark(bookmark);

    t.GotoBookmark(-1);  // no bookmark: nothing happens
    t.FreeBookmark(-1);
    EXPECT_EQ(t.RecNo(), 6);
}

TEST_F(Bookmarks, RowsOthersChangedShiftTheBookmarkedPosition) {
    OpenTable(TenRows());
    db::TDataSet& t = Table();
    t.SetRecNo(8);
    const db::TBookmark bookmark = t.GetBookmark();
    t.Close();  // commits: the next open sees what others did
    // IDs 1 to 5 remain, so position 8 is past the end and the last one, 4, is taken.
    FDb->Run("DELETE FROM T WHERE ID > 5;");
    t.Open();
    t.GotoBookmark(bookmark);  // fewer records: the last one
    EXPECT_EQ(Field("ID").AsString(), "5");
    EXPECT_EQ(t.RecNo(), 4);

    t.SetRecNo(2);
    const db::TBookmark third = t.GetBookmark();
    t.Close();
    // The order becomes 0, 1, 2 and so on, so position 2 now holds ID 2 where it held ID 3.
    FDb->Run("INSERT INTO T (ID) VALUES (0);");
    t.Open();
    t.GotoBookmark(third);  // a record inserted in front: another one is current
    EXPECT_EQ(Field("ID").AsString(), "2");
}

TEST_F(Bookmarks, AnEmptyTableGivesNoBookmark) {
    OpenTable("CREATE TABLE T (ID INTEGER);");
    EXPECT_EQ(Table().GetBookmark(), -1);
    // With no rows there is nowhere to go, and RecNo stays -1.
    Table().GotoBookmark(3);
    EXPECT_EQ(Table().RecNo(), -1);
    EXPECT_TRUE(Table().Eof());
}

}  // namespace
}  // namespace dbtest
