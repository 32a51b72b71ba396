// TIBSQL: the first row at once, Eof and Next, values as text; and the
// connection's table listing that the main window shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ibx/IBSQL.h"
#include "tests/ibx/ErrorText.h"
#include "tests/support/TempDatabase.h"

using namespace ibx;

namespace {

// Row 1 has a value in each column and row 2 only an ID, so one walk over T ordered by ID meets
// both text and nulls. The view V and the quoted table serve the listing test: the first must stay
// out, the second must keep its lower case.
constexpr const char* kSetup = R"(
CREATE TABLE T (ID INTEGER, CODE CHAR(5), NOTE BLOB SUB_TYPE TEXT, PRICE NUMERIC(9,2), BIG BIGINT);
INSERT INTO T VALUES (1, 'ab', 'whole text of a memo', -0.05, 12345678901);
INSERT INTO T VALUES (2, NULL, NULL, NULL, NULL);
CREATE VIEW V AS SELECT ID FROM T;
CREATE TABLE "lower" (X INTEGER);
)";

class Query : public ::testing::Test {
protected:
    // This wires the objects but opens and starts nothing, which the test of a closed connection
    // relies on.
    Query() : Temp(kSetup) {
        Temp.Configure(Database);
        Transaction.SetDefaultDatabase(&Database);
        Sql.SetDatabase(&Database);
        Sql.SetTransaction(&Transaction);
    }

    // Members are destroyed in reverse order: the statement goes before the transaction and the
    // connection it points to, and the database file goes last.
    testsupport::TempDatabase Temp;
    TIBDatabase Database{nullptr};
    TIBTransaction Transaction{nullptr};
    TIBSQL Sql{nullptr};
};

std::vector<std::string> Listed(const rtl::TStringList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Strings(i));
    return names;
}

}  // namespace

TEST_F(Query, RowsAsTextWithNullEmptyCharPaddedAndBlobWhole) {
    Database.Open();
    Transaction.StartTransaction();
    Sql.SetSQL("SELECT ID, CODE, NOTE, PRICE, BIG FROM T WHERE ID >= ? ORDER BY ID");
    Sql.SetParamAsString(0, "1");
    Sql.ExecQuery();
    ASSERT_FALSE(Sql.Eof());  // the first row is there at once
    EXPECT_EQ(Sql.FieldAsString(0), "1");
    // CHAR(5) pads the two stored letters with three blanks.
    EXPECT_EQ(Sql.FieldAsString(1), "ab   ");
    EXPECT_EQ(Sql.FieldAsString(2), "whole text of a memo");
    // The whole part is 0, so the minus sign has to come from the scaled value -5 and not from the
    // digits before the point.
    EXPECT_EQ(Sql.FieldAsString(3), "-0.05");
    EXPECT_EQ(Sql.FieldAsString(4), "12345678901");
    Sql.Next();
    ASSERT_FALSE(Sql.Eof());
    // Column 0 is skipped because row 2 does have an ID.
    for (int i = 1; i < Sql.FieldCount(); ++i) {
        EXPECT_TRUE(Sql.FieldIsNull(i));
        EXPECT_EQ(Sql.FieldAsString(i), "");
    }
    Sql.Next();
    EXPECT_TRUE(Sql.Eof());
}

TEST_F(Query, NeedsAnOpenConnectionAndARunningTransaction) {
    Sql.SetSQL("SELECT 1 FROM RDB$DATABASE");
    // The same statement is refused twice, for a different reason each time: ExecQuery checks the
    // connection first, then the transaction, and opens or starts neither by itself.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { Sql.ExecQuery(); }), "Cannot perform operation -- DB is not open");
    Database.Open();
    EXPECT_EQ(MessageOf<EIBClientError>([&] { Sql.ExecQuery(); }), "Transaction is not active");
}

TEST_F(Query, ServerErrorsCarryTheirText) {
    Database.Open();
    Transaction.StartTransaction();
    Sql.SetSQL("SELECT NOPE FROM T");
    std::string message = MessageOf<EIBInterBaseError>([&] { Sql.ExecQuery(); });
    EXPECT_NE(message.find("Column unknown"), std::string::npos) << message;
    EXPECT_NE(message.find("NOPE"), std::string::npos) << message;
}

TEST_F(Query, TableNamesNeverViewsSystemTablesOnRequest) {
    int connects = 0;
    rtl::TStringList list;
    Database.AfterConnect = [&](rtl::TObject*) {
        ++connects;
        EXPECT_EQ(list.Count(), 0);  // runs inside the listing, before the names arrive
    };
    Database.GetTableNames(list, false);  // connects first
    EXPECT_EQ(connects, 1);
    std::vector<std::string> names = Listed(list);
    std::sort(names.begin(), names.end());
    // Sorting makes the check independent of the listing order; upper case sorts before lower
    // case.
    EXPECT_EQ(names, (std::vector<std::string>{"T", "lower"}));

    Database.GetTableNames(list, true);
    names = Listed(list);
    EXPECT_NE(std::find(names.begin(), names.end(), "RDB$RELATIONS"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "V"), names.end());
    // Firebird pads system names with blanks, so an entry with a trailing blank would mean the
    // names were not trimmed.
    EXPECT_EQ(std::find(names.begin(), names.end(), "RDB$RELATIONS "), names.end());
}

TEST_F(Query, TableListingWithoutNameFailsAndLeavesTheListAlone) {
    TIBDatabase unnamed(nullptr);
    rtl::TStringList list;
    // The old entry shows that the missing name is noticed before the list is cleared.
    list.Add("old");
    EXPECT_EQ(MessageOf<EIBClientError>([&] { unnamed.GetTableNames(list, false); }), "Database name is missing");
    EXPECT_EQ(list.Count(), 1);
}
