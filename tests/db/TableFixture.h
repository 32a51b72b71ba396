// A table of a throwaway embedded database, opened through the client layer,
// under fixed locale settings. The component carries the program's name "Table".
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/ibx/IBTable.h"
#include "tests/support/TempDatabase.h"

namespace dbtest {

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the database from `setupSql` and opens `tableName` in it.
    void OpenTable(const std::string& setupSql, const std::string& tableName = "T");
    // Commits the table's transaction (which closes the table) and reads a
    // value as another attachment sees it.
    std::string CommittedScalar(const std::string& sql);
    // Values of one field over every record, from the first; leaves the table on the last.
    std::vector<std::string> Column(const std::string& fieldName);

    db::TDataSet& Table() { return *FTable; }
    db::TField& Field(const std::string& name) { return *FTable->FieldByName(name); }

    std::unique_ptr<testsupport::TempDatabase> FDb;
    std::unique_ptr<ibx::TIBDatabase> FDatabase;
    std::unique_ptr<ibx::TIBTransaction> FTransaction;
    std::unique_ptr<ibx::TIBTable> FTable;

private:
    rtl::TFormatSettings FSavedSettings;
};

// The message of the error `action` raises; "(no error)" when it raises none.
std::string ErrorOf(const std::function<void()>& action);

// "INSERT INTO T (cols) VALUES (v);" for each value tuple.
std::string Inserts(const std::string& table, const std::string& columns,
                    const std::vector<std::string>& values);

}  // namespace dbtest
