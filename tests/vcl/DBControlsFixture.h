// A table of a throwaway database, open through the client components and fed
// to the data-aware controls by a data source; modal dialogs are answered by a
// recorder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/db/DB.h"
#include "platform/ibx/IBDatabase.h"
#include "platform/ibx/IBTable.h"
#include "platform/vcl/DialogRecorder.h"
#include "tests/support/TempDatabase.h"

namespace dbctrls_test {

// PEOPLE(ID, NAME, NOTE memo, CITY) with three rows 1..3, in ID order.
extern const char* const PeopleSql;

// Counts the BLOBs read, to show which controls read them and when.
class CountingTable : public ibx::TIBTable {
public:
    using TIBTable::TIBTable;
    mutable int BlobLoads = 0;

protected:
    std::string InternalLoadBlob(int64_t blobId) const override {
        ++BlobLoads;
        return TIBTable::InternalLoadBlob(blobId);
    }
};

class DBControlsTest : public ::testing::Test {
protected:
    explicit DBControlsTest(const std::string& setupSql = PeopleSql);
    ~DBControlsTest() override;

    void OpenTable(const std::string& name = "PEOPLE", bool readOnly = false);
    std::string Text(const std::string& field) const { return Table->FieldByName(field)->AsString(); }

    testsupport::TempDatabase Db;
    rtl::TComponent Owner{nullptr};
    ibx::TIBDatabase* Database;
    ibx::TIBTransaction* Transaction;
    CountingTable* Table;
    db::TDataSource* Source;
    vcl::TDialogRecorder Dialogs;
};

}  // namespace dbctrls_test
