// The ordering setting in its two forms, the default order by the primary
// key, the re-read that keeps the current record, and the index listing.
#include "tests/ibx/TableFixture.h"

#include <algorithm>

#include "tests/ibx/ErrorText.h"

namespace {

// The rows of PEOPLE go in as 3, 1, 2, so the stored order differs from the key order 1, 2, 3 and
// a test can tell them apart. HEAP has neither a key nor an index.
constexpr const char* kSetup = R"(
CREATE TABLE PEOPLE (ID INTEGER NOT NULL, NAME VARCHAR(20), CITY VARCHAR(20),
  CONSTRAINT UQ_NAME UNIQUE (NAME));
ALTER TABLE PEOPLE ADD PRIMARY KEY (ID);
CREATE INDEX BY_CITY ON PEOPLE (CITY, NAME);
CREATE DESCENDING INDEX BY_NAME_DESC ON PEOPLE (NAME);
INSERT INTO PEOPLE VALUES (3, 'Cyril', 'Brno');
INSERT INTO PEOPLE VALUES (1, 'Adam', 'Praha');
INSERT INTO PEOPLE VALUES (2, 'Bara', 'Brno');
CREATE TABLE HEAP (N INTEGER);
INSERT INTO HEAP VALUES (2);
INSERT INTO HEAP VALUES (1);
)";

class TableOrder : public TableFixture {
protected:
    // The name is set before any test sets an order, because a new table name clears the order.
    TableOrder() : TableFixture(kSetup) { Table.SetTableName("PEOPLE"); }
    using Names = std::vector<std::string>;
};

}  // namespace

TEST_F(TableOrder, OneSettingInTwoForms) {
    Table.SetIndexFieldNames("NAME");
    // Each form clears the other when set; the test goes from fields to index and back to show
    // both directions.
    Table.SetIndexName("BY_CITY");
    EXPECT_EQ(Table.IndexName(), "BY_CITY");
    EXPECT_EQ(Table.IndexFieldNames(), "");
    Table.SetIndexFieldNames("CITY;NAME");
    EXPECT_EQ(Table.IndexName(), "");
    EXPECT_EQ(Table.IndexFieldNames(), "CITY;NAME");
    Table.SetTableName("HEAP");  // a new name clears the order
    EXPECT_EQ(Table.IndexFieldNames(), "");
}

TEST_F(TableOrder, EachSettingOrdersTheRows) {
    struct Case {
        bool byName;
        std::string order;
        Names ids;
    } cases[] = {
        {true, "", {"1", "2", "3"}},                // the primary key's fields
        {true, "BY_CITY", {"2", "3", "1"}},         // CITY, NAME
        {true, "BY_NAME_DESC", {"3", "2", "1"}},    // descending
        {false, "CITY; NAME", {"2", "3", "1"}},
        {false, "NAME", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // Each round sets the order on a closed table. An empty index name falls back to the
        // primary key, and the blank in "CITY; NAME" must not become part of the field name. By
        // city, Brno comes before Praha, and within Brno Bara before Cyril: 2, 3, 1.
        if (c.byName) Table.SetIndexName(c.order); else Table.SetIndexFieldNames(c.order);
        Table.Open();
        EXPECT_EQ(Column("ID"), c.ids);
        Table.Close();
    }
}

TEST_F(TableOrder, WithoutDefaultIndexOrWithoutPrimaryKeyTheDatabasesOrder) {
    Table.SetTableName("HEAP");
    Table.Open();
    // Without a primary key there is no default order, so the rows come as they were inserted.
    EXPECT_EQ(Column("N"), (Names{"2", "1"}));
    Table.Close();
    Table.SetTableName("PEOPLE");
    // This turns off the fallback to the primary key, though PEOPLE has one.
    Table.SetDefaultIndex(false);
    Table.Open();
    EXPECT_EQ(Column("ID"), (Names{"3", "1", "2"}));
}

TEST_F(TableOrder, AFieldTheTableLacksFailsTheOpenWithTheServersText) {
    // The field list is not checked when set; the server refuses it once the open uses it for
    // ordering.
    Table.SetIndexFieldNames("NAME;NOPE");
    std::string message = MessageOf<ibx::EIBInterBaseError>([&] { Table.Open(); });
    EXPECT_NE(message.find("NOPE"), std::string::npos) << message;
    EXPECT_FALSE(Table.Active());
}

TEST_F(TableOrder, ReReadOnAnOpenTableKeepsTheRecordAndFiresNoEvents) {
    int opens = 0, closes = 0;
    Table.AfterOpen = [&](db::TDataSet*) { ++opens; };
    Table.AfterClose = [&](db::TDataSet*) { ++closes; };
    Table.Open();
    Table.Next();  // ID 2, Bara
    Table.SetIndexName("BY_NAME_DESC");
    EXPECT_EQ(Table.FieldByName("NAME")->AsString(), "Bara");
    // RecNo counts from 0. Bara is second in both orders, so the number stays 1, and it takes the
    // first record, now Cyril instead of Adam, to prove that the rows were read again.
    EXPECT_EQ(Table.RecNo(), 1);
    Table.First();
    EXPECT_EQ(Table.FieldByName("NAME")->AsString(), "Cyril");
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 0);
}

TEST_F(TableOrder, ReReadPostsFirstAndCommitsWhenTheTableStartedTheTransaction) {
    Table.Open();
    Table.Edit();
    Table.FieldByName("CITY")->SetAsString("Olomouc");
    // The edit is still unposted here. The setter posts it, commits and reads the rows again in
    // the new order, so Temp sees the new city while the table is still open.
    Table.SetIndexFieldNames("CITY");
    EXPECT_EQ(Temp.Scalar("SELECT CITY FROM PEOPLE WHERE ID = 1"), "Olomouc");
    EXPECT_TRUE(Transaction.Active());  // started again, by the table once more
    // The cities now run Brno, Brno, Olomouc: the record moved from first place to last and is
    // still the current one.
    EXPECT_EQ(Table.FieldByName("ID")->AsString(), "1");
    Table.Edit();
    Table.FieldByName("CITY")->SetAsString("Zlin");
    Table.Post();
    // The table started the second transaction itself, so its close commits again.
    Table.Close();
    EXPECT_EQ(Temp.Scalar("SELECT CITY FROM PEOPLE WHERE ID = 1"), "Zlin");
}

TEST_F(TableOrder, AnUnchangedSettingReadsNothingAgain) {
    Table.SetIndexName("BY_CITY");
    Table.Open();
    Table.Edit();
    Table.FieldByName("CITY")->SetAsString("Ostrava");
    Table.SetIndexName("BY_CITY");  // posts, reads nothing: the transaction stays
    EXPECT_EQ(Table.State(), db::dsBrowse);
    // BY_CITY puts Bara, ID 2, first, so hers is the edited record. Temp still reads the old city
    // because the post was not committed.
    EXPECT_EQ(Temp.Scalar("SELECT CITY FROM PEOPLE WHERE ID = 2"), "Brno");
    // Clearing the field list also drops the index, so the rows are read again, and that commits
    // the post.
    Table.SetIndexFieldNames("");  // index to none: a change
    EXPECT_EQ(Temp.Scalar("SELECT CITY FROM PEOPLE WHERE ID = 2"), "Ostrava");
    Table.SetIndexName("");  // none in the other form: no change
    EXPECT_TRUE(Table.Active());
}

TEST_F(TableOrder, IndexNamesListEveryIndexOfTheTable) {
    rtl::TStringList names;
    Table.GetIndexNames(names);  // connects when closed
    std::vector<std::string> listed;
    for (int i = 0; i < names.Count(); ++i) listed.push_back(names.Strings(i));
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], "BY_CITY");
    EXPECT_EQ(listed[1], "BY_NAME_DESC");
    // The key was added without a constraint name, so Firebird names its index RDB$PRIMARY and a
    // number; only the prefix is compared. The index of the named constraint takes the
    // constraint's name.
    EXPECT_EQ(listed[2].rfind("RDB$PRIMARY", 0), 0u);
    EXPECT_EQ(listed[3], "UQ_NAME");
    Table.SetTableName("HEAP");
    Table.GetIndexNames(names);
    // The list still held the four names of PEOPLE, so the call must clear it even when it finds
    // nothing to add.
    EXPECT_EQ(names.Count(), 0);
}
