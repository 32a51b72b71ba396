/*
 * Builds a throwaway database from an SQL script, joins a connection, transaction, table and data
 * source to it, and closes them in turn afterwards. The table stays closed until a test calls
 * OpenTable.
 */
#include "tests/vcl/DBControlsFixture.h"

namespace dbctrls_test {

const char* const PeopleSql =
    "CREATE TABLE PEOPLE (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20),"
    " NOTE BLOB SUB_TYPE TEXT, CITY VARCHAR(10));\n"
    "INSERT INTO PEOPLE VALUES (1, 'Ann', 'first note', 'Brno');\n"
    "INSERT INTO PEOPLE VALUES (2, 'Bob', 'second note', 'Praha');\n"
    "INSERT INTO PEOPLE VALUES (3, 'Cyril', NULL, 'Zlin');\n";

// Db comes first among the members, so the database exists before the components that connect to
// it and outlives them.
DBControlsTest::DBControlsTest(const std::string& setupSql)
    : Db(setupSql),
      Database(new ibx::TIBDatabase(&Owner)),
      Transaction(new ibx::TIBTransaction(&Owner)),
      Table(new CountingTable(&Owner)),
      Source(new db::TDataSource(&Owner)) {
    Db.Configure(*Database);
    Transaction->SetDefaultDatabase(Database);
    Table->SetDatabase(Database);
    Table->SetTransaction(Transaction);
    Source->SetDataSet(Table);
    Database->Open();
}

DBControlsTest::~DBControlsTest() {
    Table->Close();
    // A test may have ended the transaction itself.
    if (Transaction->Active()) Transaction->Commit();
    Database->Close();
}

void DBControlsTest::OpenTable(const std::string& name, bool readOnly) {
    Table->SetTableName(name);
    Table->SetReadOnly(readOnly);
    Table->Open();
}

}  // namespace dbctrls_test
