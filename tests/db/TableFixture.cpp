/*
 * Sets up and takes down the chain of temporary database, connection, transaction and table that
 * the dataset tests share. SetUp only fixes the format settings; the objects exist once a test has
 * called OpenTable. The helpers run an action for its error text and build insert scripts.
 */
#include "tests/db/TableFixture.h"

namespace dbtest {

void TableFixture::SetUp() {
    // Copied before the changes below, because the settings are shared and later tests would
    // inherit them.
    FSavedSettings = rtl::FormatSettings();
    auto& fs = rtl::FormatSettings();
    fs.DecimalSeparator = '.';
    fs.DateSeparator = '.';
    fs.TimeSeparator = ':';
    fs.ShortDateFormat = "dd.mm.yyyy";
    fs.LongTimeFormat = "hh:nn:ss";
    fs.ShortTimeFormat = "hh:nn";
}

void TableFixture::TearDown() {
    // Released in reverse order of creation: the table holds plain pointers to the transaction and
    // the connection, and the temporary database must outlast both.
    FTable.reset();
    FTransaction.reset();
    FDatabase.reset();
    FDb.reset();
    rtl::FormatSettings() = FSavedSettings;
}

void TableFixture::OpenTable(const std::string& setupSql, const std::string& tableName) {
    FDb = std::make_unique<testsupport::TempDatabase>(setupSql);
    FDatabase = std::make_unique<ibx::TIBDatabase>(nullptr);
    FDb->Configure(*FDatabase);
    FDatabase->Open();
    FTransaction = std::make_unique<ibx::TIBTransaction>(nullptr);
    FTransaction->SetDefaultDatabase(FDatabase.get());
    FTable = std::make_unique<ibx::TIBTable>(nullptr);
    FTable->SetName("Table");
    FTable->SetDatabase(FDatabase.get());
    FTable->SetTransaction(FTransaction.get());
    FTable->SetTableName(tableName);
    FTable->Open();
}

std::string TableFixture::CommittedScalar(const std::string& sql) {
    if (FTransaction->Active()) FTransaction->Commit();
    return FDb->Scalar(sql);
}

std::vector<std::string> TableFixture::Column(const std::string& fieldName) {
    std::vector<std::string> values;
    for (FTable->First(); !FTable->Eof(); FTable->Next())
        values.push_back(FTable->FieldByName(fieldName)->AsString());
    return values;
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const rtl::Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

std::string Inserts(const std::string& table, const std::string& columns,
                    const std::vector<std::string>& values) {
    std::string script;
    for (const auto& row : values)
        script += "INSERT INTO " + table + " (" + columns + ") VALUES (" + row + ");\n";
    return script;
}

}  // namespace dbtest
