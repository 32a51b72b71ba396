// A main window connected to a throwaway database, with one table opened in a
// page through the table list, for the page's commands: quick search, find,
// bulk edits, default values and export.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/DialogRecorder.h"
#include "tests/support/TempDatabase.h"
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the database from `schema` and opens `table` as a user does.
    void Start(const std::string& schema, const std::string& table);
    // Opens another table of the database, in the front page.
    void OpenTable(const std::string& table);

    TFrame1& Page() const { return *FPage; }
    db::TDataSet& Table() const { return *FPage->Table; }
    // Makes the field's column the grid's current one.
    void SelectColumn(const std::string& field);
    // The field's value in every record, first to last; leaves the table on its last record.
    std::vector<std::string> Values(const std::string& field);
    // The field's value in the current record.
    std::string Current(const std::string& field) const;
    // Makes record `index` (0 first) current.
    void GoTo(int index);

    // A choice of the item in the page's menu: errors go to the error box.
    void Choose(vcl::TMenuItem* item) const;
    // Posts a key press to the grid; it arrives in the next message processing.
    void PostKey(int qtKey) const;
    std::vector<std::string> ErrorBoxes() const;
    int ShownCount(const std::string& kind) const;

    std::unique_ptr<testsupport::TempDatabase> FDatabase;
    std::unique_ptr<vcl::TDialogRecorder> FDialogs;
    TFrame1* FPage = nullptr;
};
