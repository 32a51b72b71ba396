/*
 * Drives the record operations of a dataset and checks its state, cursor, buffered rows and stored
 * values as they change. A test opens table T on a fresh database, writes fields into the record
 * buffer, and ends the change by posting, cancelling, moving away or closing. What the buffer
 * holds is read by row index, and what was stored is read by SQL. The SQL check commits the
 * transaction and so closes the table, which is why it stands at the end of a test.
 */
#include "tests/db/TableFixture.h"

namespace dbtest {
namespace {

// The row index is one less than the ID here: index 0 holds ID 1, "one", and index 2 holds ID 3,
// "three".
const std::string kThreeRows =
    "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));\n" +
    Inserts("T", "ID, NAME", {"1, 'one'", "2, 'two'", "3, 'three'"});

class Editing : public TableFixture {
protected:
    // Writes into the current record's buffer without posting, so the caller decides how the
    // change ends.
    void SetRecord(const std::string& id, const std::string& name) {
        Field("ID").SetAsString(id);
        Field("NAME").SetAsString(name);
    }
    // Lists only the rows fetched so far, because RecordCount does not count unread ones. Call
    // Last first to see the whole table. DisplayTextAt takes a row index, so the cursor need not
    // move.
    std::vector<std::string> BufferNames() {
        std::vector<std::string> names;
        for (int row = 0; row < Table().RecordCount(); ++row)
            names.push_back(Field("NAME").DisplayTextAt(row));
        return names;
    }
};

TEST_F(Editing, EditThenCancelRestoresAndPostWritesThrough) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    t.Edit();
    EXPECT_EQ(t.State(), db::dsEdit);
    // Entering edit mode does not count as a change, only a field write does. This flag later
    // decides whether leaving the record posts or cancels.
    EXPECT_FALSE(t.Modified());
    Field("NAME").SetAsString("uno");
    EXPECT_TRUE(t.Modified());
    EXPECT_EQ(Field("NAME").DisplayTextAt(0), "uno");
    t.Cancel();
    EXPECT_EQ(t.State(), db::dsBrowse);
    EXPECT_EQ(Field("NAME").AsString(), "one");

    Field("NAME").SetAsString("uno");  // a value set while browsing starts the edit
    EXPECT_EQ(t.State(), db::dsEdit);
    t.Post();
    EXPECT_EQ(t.State(), db::dsBrowse);
    EXPECT_FALSE(t.Modified());
    EXPECT_EQ(Field("NAME").AsString(), "uno");
    // The first Post has already ended the edit, so a second one has nothing to write and raises.
    EXPECT_EQ(ErrorOf([&] { t.Post(); }), "Table: Dataset not in edit or insert mode");
    EXPECT_EQ(CommittedScalar("SELECT NAME FROM T WHERE ID = 1"), "uno");
}

TEST_F(Editing, InsertGoesBeforeTheCurrentRecordAndAppendBehindTheLast) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    // With the cursor on "two" at index 1, the new record takes index 1 and "two" shifts to index
    // 2.
    t.Next();
    t.Insert();
    EXPECT_EQ(t.State(), db::dsInsert);
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.GetBookmark(), -1);  // a record not yet posted has none
    SetRecord("10", "ten");
    t.Post();
    EXPECT_EQ(t.RecNo(), 1);
    t.Last();  // the cursor meets the posted row again: it is not shown twice
    // The posted row keeps the place where it was inserted, although its ID 10 is the highest of
    // the four.
    EXPECT_EQ(BufferNames(), (std::vector<std::string>{"one", "ten", "two", "three"}));
    t.SetRecNo(1);

    t.Append();
    // Four rows are buffered at indexes 0 to 3, so the appended record stands at 4.
    EXPECT_EQ(t.RecNo(), 4);
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(BufferNames().back(), "");
    t.Cancel();  // back where the append began
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_FALSE(t.Eof());
    EXPECT_EQ(t.RecordCount(), 4);

    t.Append();
    SetRecord("20", "twenty");
    t.Post();
    EXPECT_EQ(BufferNames().back(), "twenty");
    // Three original rows plus "ten" and "twenty" make 5; the cancelled append left nothing
    // behind.
    EXPECT_EQ(CommittedScalar("SELECT COUNT(*) FROM T"), "5");
}

TEST_F(Editing, DeleteRemovesTheRowAndTheNextBecomesCurrent) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    t.Next();
    // Removes "two" at index 1. "three" takes over that index, and the buffer then holds "one" and
    // "three".
    t.Delete();
    EXPECT_EQ(Field("NAME").AsString(), "three");
    EXPECT_EQ(t.RecordCount(), 2);
    t.Delete();  // the last one: its predecessor becomes current
    EXPECT_EQ(Field("NAME").AsString(), "one");

    t.Insert();  // deleting a record being inserted only drops it
    t.Delete();
    EXPECT_EQ(t.State(), db::dsBrowse);
    // Only the unposted record went. The stored row "one" is still there, so the count is 1 and
    // not 0.
    EXPECT_EQ(t.RecordCount(), 1);

    t.Edit();  // an edit in progress goes with its record
    Field("NAME").SetAsString("changed");
    t.Delete();
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_TRUE(t.Eof());
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(ErrorOf([&] { t.Delete(); }),
              "Table: Cannot perform this operation on an empty dataset");
    EXPECT_EQ(CommittedScalar("SELECT COUNT(*) FROM T"), "0");
}

TEST_F(Editing, LeavingEditModePostsOnlyChangedRecords) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    t.Edit();
    t.Next();  // unchanged: cancelled
    EXPECT_EQ(t.State(), db::dsBrowse);
    EXPECT_EQ(t.RecNo(), 1);

    Field("NAME").SetAsString("TWO");
    t.Prior();  // changed: posted
    EXPECT_EQ(Field("NAME").DisplayTextAt(1), "TWO");

    // This is the number of rows buffered, not the size of the table, so the counts below are
    // compared with it instead of with a fixed 3.
    const int rows = t.RecordCount();
    t.Insert();
    t.CheckBrowseMode();  // an unchanged insert is dropped
    EXPECT_EQ(t.RecordCount(), rows);
    EXPECT_EQ(t.RecNo(), 0);

    t.Insert();
    // While the insert stands at index 0, "one" is at 1 and "TWO" at 2. Dropping the insert shifts
    // "TWO" down to 1, so the requested index has to follow that shift or the cursor would land on
    // "three".
    t.SetRecNo(2);  // the grid's click below a dropped insert: the row meant is still reached
    EXPECT_EQ(Field("NAME").AsString(), "TWO");

    t.Insert();
    SetRecord("7", "seven");
    // The inserted record was changed this time, so the same call posts it and the count grows by
    // one.
    t.CheckBrowseMode();
    EXPECT_EQ(t.State(), db::dsBrowse);
    EXPECT_EQ(t.RecordCount(), rows + 1);
    EXPECT_EQ(CommittedScalar("SELECT NAME FROM T WHERE ID = 2"), "TWO");
    // Reads directly because the line above has already committed the transaction and closed the
    // table.
    EXPECT_EQ(FDb->Scalar("SELECT NAME FROM T WHERE ID = 7"), "seven");
}

TEST_F(Editing, CloseDropsAnEditOrInsertWithoutPosting) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    Field("NAME").SetAsString("lost");
    t.Close();
    EXPECT_EQ(t.State(), db::dsInactive);
    // Opening again reads the row from the database, so a value left over in the old buffer could
    // not pass for a stored one.
    t.Open();
    EXPECT_EQ(Field("NAME").AsString(), "one");
    t.Append();
    SetRecord("9", "lost too");
    t.Close();
    // The pattern matches both "lost" and "lost too", so a single count of 0 covers the edit and
    // the append.
    EXPECT_EQ(CommittedScalar("SELECT COUNT(*) FROM T WHERE NAME LIKE 'lost%'"), "0");
}

TEST_F(Editing, EditOnAnEmptyTableInserts) {
    OpenTable("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));");
    db::TDataSet& t = Table();
    // There is no record to edit, so an insert begins instead. The new record counts at once, and
    // posting it leaves the count at 1.
    t.Edit();
    EXPECT_EQ(t.State(), db::dsInsert);
    EXPECT_EQ(t.RecordCount(), 1);
    SetRecord("1", "first");
    t.Post();
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(CommittedScalar("SELECT NAME FROM T"), "first");
}

TEST_F(Editing, ReadOnlyTableRefusesEveryChange) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    t.Close();
    // Set between Close and Open, so the new opening already runs with the restriction.
    FTable->SetReadOnly(true);
    t.Open();
    EXPECT_FALSE(t.CanModify());
    const int rows = t.RecordCount();
    // The last entry tests the implicit way in: a field write while browsing would otherwise start
    // an edit. The loop shows that a refused change leaves neither a new state nor an extra row.
    const std::vector<std::function<void()>> changes = {
        [&] { t.Edit(); },
        [&] { t.Insert(); },
        [&] { t.Append(); },
        [&] { t.Delete(); },
        [&] { Field("NAME").SetAsString("x"); },
    };
    for (const auto& change : changes) {
        EXPECT_EQ(ErrorOf(change), "Table: Cannot modify a read-only dataset");
        EXPECT_EQ(t.State(), db::dsBrowse);
        EXPECT_EQ(t.RecordCount(), rows);
    }
}

TEST_F(Editing, RequiredFieldMustHaveAValueBeforeThePost) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    EXPECT_TRUE(Field("ID").Required());  // NOT NULL without a default
    EXPECT_FALSE(Field("NAME").Required());
    t.Append();
    Field("NAME").SetAsString("nameless");
    // A failed Post does not end the insert, so the missing value can be filled in and the same
    // record posted again.
    EXPECT_EQ(ErrorOf([&] { t.Post(); }), "Field 'ID' must have a value");
    EXPECT_EQ(t.State(), db::dsInsert);  // the record stays, with its values
    EXPECT_EQ(Field("NAME").AsString(), "nameless");
    Field("ID").SetAsString("4");
    t.Post();
    EXPECT_EQ(CommittedScalar("SELECT NAME FROM T WHERE ID = 4"), "nameless");
}

TEST_F(Editing, OnNewRecordSetsUpTheRecordWithoutMarkingItChanged) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    // The handler runs when the state is already dsInsert, so its writes go into the new record.
    // They leave Modified false, and a record holding nothing but defaults can therefore be
    // dropped without a trace.
    t.OnNewRecord = [&](db::TDataSet* ds) {
        EXPECT_EQ(ds->State(), db::dsInsert);
        ds->FieldByName("ID")->SetAsString("99");
        ds->FieldByName("NAME")->SetAsString("default");
    };
    const int rows = t.RecordCount();
    t.Insert();
    EXPECT_EQ(Field("NAME").AsString(), "default");
    EXPECT_FALSE(t.Modified());
    t.CheckBrowseMode();  // left untouched: dropped
    EXPECT_EQ(t.RecordCount(), rows);

    t.Append();
    t.Post();  // posted on request, with what the handler wrote
    EXPECT_EQ(CommittedScalar("SELECT NAME FROM T WHERE ID = 99"), "default");
}

TEST_F(Editing, AnExceptionFromOnNewRecordCancelsTheInsert) {
    OpenTable(kThreeRows);
    db::TDataSet& t = Table();
    t.OnNewRecord = [](db::TDataSet* ds) {
        ds->FieldByName("NAME")->SetAsString("half");
        throw rtl::Exception("no defaults");
    };
    t.Next();
    // The order of the two matters for the row counts: after Next two rows are buffered, a failed
    // Insert leaves 2, and Append reads on to the third, which stays buffered. The half-written
    // name must be gone both times.
    for (auto begin : {&db::TDataSet::Insert, &db::TDataSet::Append}) {
        EXPECT_EQ(ErrorOf([&] { (t.*begin)(); }), "no defaults");
        EXPECT_EQ(t.State(), db::dsBrowse);
        EXPECT_EQ(t.RecNo(), 1);
        EXPECT_FALSE(t.Eof());
        EXPECT_EQ(t.RecordCount(), begin == &db::TDataSet::Insert ? 2 : 3);  // Append fetched all
        EXPECT_EQ(Field("NAME").AsString(), "two");
    }
    t.OnNewRecord = nullptr;
    EXPECT_EQ(CommittedScalar("SELECT COUNT(*) FROM T"), "3");
}

}  // namespace
}  // namespace dbtest
