/*
 * Checks where the cursor stands after a move, how Bof and Eof follow it, how many rows have been
 * read by then, and what a close or a new sort order leaves in place. Record numbers count from 0,
 * and -1 means there is no record. Rows are read on demand, so RecordCount grows with the moves
 * and equals the table's size only once everything is fetched.
 */
#include "tests/db/TableFixture.h"

namespace dbtest {
namespace {

const std::string kThreeRows =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));\n" +
    Inserts("T", "ID, NAME", {"1, 'one'", "2, 'two'", "3, 'three'"});

using Moves = TableFixture;

TEST_F(Moves, EndFlagsFollowTheMovesExactly) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());

    t.Prior();  // backward while Bof: nothing
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.Bof());

    t.Next();  // any other move clears both
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_FALSE(t.Bof());
    EXPECT_FALSE(t.Eof());

    // Reaches the last row, index 2. Eof comes with the failing move after it, and a loop that
    // tests Eof before reading, such as TableFixture::Column, needs this to include the last row.
    t.Next();
    t.Next();  // cannot go further: stays, sets Eof
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(Field("NAME").AsString(), "three");

    t.Prior();
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_FALSE(t.Eof());
    t.Prior();
    t.Prior();  // cannot go back: stays, sets Bof
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());

    t.Last();
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_TRUE(t.Eof());
    EXPECT_FALSE(t.Bof());
    t.Next();  // forward while Eof: nothing
    EXPECT_EQ(t.RecNo(), 2);

    t.First();
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_TRUE(t.Bof());
    EXPECT_FALSE(t.Eof());
}

TEST_F(Moves, EmptyAndClosedTablesStandAtTheEnd) {
    OpenTable("CREATE TABLE T (ID INTEGER);");
    db::TDataSet& t = Table();
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_TRUE(t.IsEmpty());
    // Without a record both flags are set together, and the moves below neither raise nor change
    // that.
    EXPECT_EQ(t.RecNo(), -1);
    t.Next();
    t.Prior();
    t.Last();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecNo(), -1);

    t.Close();
    EXPECT_TRUE(t.Eof());
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(t.FieldCount(), 0);
    // These methods share one signature, so a single loop can call them through member pointers.
    // State queries such as Eof and FieldCount still answer on a closed table.
    for (auto move : {&db::TDataSet::Next, &db::TDataSet::Prior, &db::TDataSet::First,
                      &db::TDataSet::Last, &db::TDataSet::Edit, &db::TDataSet::Insert})
        EXPECT_EQ(ErrorOf([&] { (t.*move)(); }),
                  "Table: Cannot perform this operation on a closed dataset");
    t.Close();  // closing a closed table does nothing
}

TEST_F(Moves, RowsAreFetchedOnlyAsFarAsNeeded) {
    std::vector<std::string> rows;
    for (int i = 1; i <= 200; ++i) rows.push_back(std::to_string(i));
    OpenTable("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY);\n" + Inserts("T", "ID", rows));
    db::TDataSet& t = Table();
    // Opening reads a single row. Next brings the count to 2, and fetching 10 more makes 12.
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_FALSE(t.AllFetched());

    t.Next();
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.FetchMore(10), 10);
    EXPECT_EQ(t.RecordCount(), 12);
    EXPECT_EQ(t.RecNo(), 1);  // fetching does not move

    // Index 11 is the last of the 12 buffered rows and holds ID 12. Eof stays false there, as the
    // table goes on.
    t.SetRecNo(11);
    EXPECT_EQ(Field("ID").AsString(), "12");
    EXPECT_FALSE(t.Bof());
    EXPECT_FALSE(t.Eof());

    t.Last();
    EXPECT_TRUE(t.AllFetched());
    EXPECT_EQ(t.RecordCount(), 200);
    EXPECT_EQ(Field("ID").AsString(), "200");
    // The return value is the number of rows added, so 0 tells that nothing is left to read.
    EXPECT_EQ(t.FetchMore(5), 0);
}

TEST_F(Moves, CloseAndReopenStartAtTheFirstRecord) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    int opened = 0, closed = 0;
    // The handlers are attached after OpenTable, so the first opening is not counted. Of each
    // repeated Close or Open below, only the first has an effect.
    t.AfterOpen = [&](db::TDataSet*) { ++opened; };
    t.AfterClose = [&](db::TDataSet*) { ++closed; };
    t.Last();
    t.Close();
    t.Close();
    t.Open();
    t.Open();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(t.RecNo(), 0);
    EXPECT_EQ(Field("NAME").AsString(), "one");
}

TEST_F(Moves, ReReadInAnotherOrderKeepsTheCurrentRecord) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    int events = 0;
    t.AfterOpen = t.AfterClose = [&](db::TDataSet*) { ++events; };
    t.Next();
    // Moves the field out of its natural place so that the rebuilding of the field list can be
    // seen afterwards.
    Field("NAME").SetIndex(0);
    // Reads the rows again without firing the open and close events. "two" goes from index 1 to
    // index 2, and the cursor follows the record, not the number.
    FTable->SetIndexFieldNames("NAME");  // one, three, two
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Field("NAME").AsString(), "two");
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(Field("ID").Index(), 0);  // fields made anew, in natural order
    t.First();
    t.Next();
    EXPECT_EQ(Field("NAME").AsString(), "three");
}

}  // namespace
}  // namespace dbtest
