// A main window connected to a throwaway database with a few tables, and the
// steps a user takes to open, show and close table pages in it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/vcl/DialogRecorder.h"
#include "tests/support/TempDatabase.h"
#include "viewer/Korvanefr.h"
#include "viewer/ibframe.h"

class PageTest : public ::testing::Test {
protected:
    PageTest() = default;
    // For a suite that needs tables of its own.
    explicit PageTest(const char* schema) : FSchema(schema) {}

    void SetUp() override;
    void TearDown() override;

    // Selects the table in the list, then uses a command of the list's menu.
    void OpenTable(const std::string& name);
    void OpenNewTable(const std::string& name);
    void DoubleClickTable(const std::string& name);
    void SelectTable(const std::string& name);

    vcl::TPageControl& Pages() const { return *KorvaneForm->PageControl1; }
    TFrame1* PageOf(int tab) const;
    TFrame1* FrontPage() const;
    std::string Captions() const;  // captions of all tabs, "|" between, "*" marks the front tab
    // The set-up's menu items and list entries as the user sees them.
    static std::string FieldsMenu(const TFrame1& page);  // "NAME" ticked, "-NAME" not
    static std::string IndexList(TFrame1& page);         // "|" between, "*" marks the chosen one

    void ClickNavigator(TFrame1& page, vcl::TNavigateBtn button);
    // A menu item chosen as the user chooses it: errors go to the error box.
    static void Choose(vcl::TMenuItem& item);
    // Edits the current record's field through the table and posts it.
    static void PostValue(TFrame1& page, const std::string& field, const std::string& value);

    const char* FSchema = nullptr;  // none: the page tests' own tables
    std::unique_ptr<testsupport::TempDatabase> FDatabase;
    std::unique_ptr<vcl::TDialogRecorder> FDialogs;
};
