// A connection, a page-like transaction and a table on a throwaway database.
#pragma once

#include <gtest/gtest.h>

#include "platform/ibx/IBTable.h"
#include "tests/support/TempDatabase.h"

class TableFixture : public ::testing::Test {
protected:
    explicit TableFixture(const std::string& setupSql) : Temp(setupSql) {
        Temp.Configure(Database);
        Transaction.SetDefaultDatabase(&Database);
        Table.SetDatabase(&Database);
        Table.SetTransaction(&Transaction);
    }

    // Values of one column over every row, fetching them all.
    std::vector<std::string> Column(const std::string& field) {
        std::vector<std::string> values;
        for (Table.First(); !Table.Eof(); Table.Next()) values.push_back(Table.FieldByName(field)->AsString());
        return values;
    }

    testsupport::TempDatabase Temp;
    ibx::TIBDatabase Database{nullptr};
    ibx::TIBTransaction Transaction{nullptr};
    ibx::TIBTable Table{nullptr};
};
