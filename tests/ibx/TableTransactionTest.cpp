// The page's transaction as a second attachment sees it: the table that
// started it commits at its close; a commit closes the table first.
#include "tests/ibx/TableFixture.h"

namespace {

constexpr const char* kSetup = R"(
CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));
INSERT INTO ITEMS VALUES (1, 'one');
INSERT INTO ITEMS VALUES (2, 'two');
)";

class TableTransaction : public TableFixture {
protected:
    TableTransaction() : TableFixture(kSetup) { Table.SetTableName("ITEMS"); }

    // Expects the first record, ID 1, to be current. No Edit call is needed: setting the value
    // starts the edit. The post alone does not commit.
    void Rename(const std::string& name) {
        Table.FieldByName("NAME")->SetAsString(name);
        Table.Post();
    }
    // Reads through Temp's own connection, so a posted but uncommitted name does not show here and
    // the old one is returned.
    std::string Committed() { return Temp.Scalar("SELECT NAME FROM ITEMS WHERE ID = 1"); }
};

}  // namespace

TEST_F(TableTransaction, OpenStartsAndTheStartersCloseCommits) {
    int closes = 0;
    Table.AfterClose = [&](db::TDataSet*) { ++closes; };
    Table.Open();  // connects too
    EXPECT_TRUE(Database.Connected());
    EXPECT_TRUE(Transaction.Active());
    Rename("first");
    EXPECT_EQ(Committed(), "one");
    Table.Close();
    EXPECT_FALSE(Transaction.Active());
    EXPECT_EQ(Committed(), "first");
    EXPECT_EQ(closes, 1);
}

TEST_F(TableTransaction, AfterAnExplicitStartClosesNoLongerCommit) {
    Database.Open();
    Transaction.StartTransaction();  // as the refresh does
    Table.Open();
    Rename("kept");
    Table.Close();
    EXPECT_TRUE(Transaction.Active());
    // Opening the table again must not make it the starter: the transaction is still the one
    // started explicitly, so this close commits nothing either.
    Table.Open();
    Table.Close();
    EXPECT_EQ(Committed(), "one");
    Transaction.Commit();
    EXPECT_EQ(Committed(), "kept");
}

TEST_F(TableTransaction, CommitClosesTheTableFirstAndTheReopenIsNoStarter) {
    int closes = 0;
    Table.AfterClose = [&](db::TDataSet*) { ++closes; };
    Table.Open();
    Rename("refreshed");
    Transaction.Commit();
    EXPECT_FALSE(Table.Active());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Committed(), "refreshed");
    // The commit ended the table's own transaction. This one is started explicitly, so the close
    // below leaves it running.
    Transaction.StartTransaction();
    Table.Open();
    Table.Close();
    EXPECT_TRUE(Transaction.Active());
}

TEST_F(TableTransaction, ConnectionCloseCommitsAndClosesTheTable) {
    int disconnects = 0;
    Database.AfterDisconnect = [&](rtl::TObject*) { ++disconnects; };
    Database.Open();
    Transaction.StartTransaction();
    Table.Open();
    Rename("at close");
    // The table has to close and the transaction to commit while the connection is still there, or
    // the posted name would be lost.
    Database.Close();
    EXPECT_FALSE(Table.Active());
    EXPECT_FALSE(Transaction.Active());
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(Committed(), "at close");
}

TEST_F(TableTransaction, DestroyingTheTransactionCommits) {
    {
        ibx::TIBTransaction pageTransaction(nullptr);
        pageTransaction.SetDefaultDatabase(&Database);
        // This replaces the fixture's transaction for the table; the end of the block destroys it
        // while the table is open on it.
        Table.SetTransaction(&pageTransaction);
        Database.Open();
        pageTransaction.StartTransaction();
        Table.Open();
        Rename("destroyed");
    }
    EXPECT_FALSE(Table.Active());
    // The table must let go of the pointer, since the transaction it led to no longer exists.
    EXPECT_EQ(Table.Transaction(), nullptr);
    EXPECT_EQ(Committed(), "destroyed");
}

TEST_F(TableTransaction, CloseDropsAnUnpostedEdit) {
    Table.Open();
    Table.Edit();
    Table.FieldByName("NAME")->SetAsString("dropped");
    // This close does commit, as the table started the transaction, but an edit that was never
    // posted has sent nothing to the server.
    Table.Close();
    EXPECT_EQ(Committed(), "one");
}
