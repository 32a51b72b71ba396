// The table page: one table of the database in a tab, with grid, memo,
// navigator, index choice, quick search, find, bulk edits and export.
#pragma once

#include <cstdint>
#include <string>

#include "forms/Frame1.h"

class TFrame1 : public forms::TFrame1Resource {
public:
    TFrame1(rtl::TComponent* AOwner, ibx::TIBDatabase* database);

    // Settings per table in the main window's layout memory.
    std::string LayoutValue(const std::string& Name, const std::string& Default) const;
    void SaveTableSettings();
    void RestoreTableSettings();

    // Column layout memory.
    void SaveColumnLayout();
    void RestoreColumnLayout();
    bool ColumnHasField(vcl::TColumn* Column) const;

    // Reached by the resource and by tests driving the page.
    void TableAfterOpen(db::TDataSet* DataSet) override;
    void TableAfterClose(db::TDataSet* DataSet) override;
    void TableNewRecord(db::TDataSet* DataSet) override;
    void DBGridColEnter(rtl::TObject* Sender) override;
    void DBGridColumnMoved(rtl::TObject* Sender, int FromIndex, int ToIndex) override;
    void DBGridDblClick(rtl::TObject* Sender) override;
    void DBGridMouseUp(rtl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                       int X, int Y) override;
    void DBGridTitleClick(vcl::TColumn* Column) override;
    void IndexComboBoxChange(rtl::TObject* Sender) override;
    void Edit1KeyDown(rtl::TObject* Sender, uint16_t& Key, vcl::TShiftState Shift) override;
    void DBNavigator1BeforeAction(rtl::TObject* Sender, vcl::TNavigateBtn Button) override;
    void FindDialogFind(rtl::TObject* Sender) override;
    void Newtable1Click(rtl::TObject* Sender) override;
    void Search1Click(rtl::TObject* Sender) override;
    void ExporttoCSV1Click(rtl::TObject* Sender) override;
    void Memoonoff1Click(rtl::TObject* Sender) override;
    void Countfield1Click(rtl::TObject* Sender) override;
    void Fillfieldinrecords1Click(rtl::TObject* Sender) override;
    void FieldsSubMenuClick(rtl::TObject* Sender);

private:
    // Title colours (ibframe_titles.cpp).
    void UpdateTitleColors();
    bool IsIndexColumn(vcl::TColumn* Column) const;
    // Find (ibframe_find.cpp).
    std::string AdjustCase(const std::string& Text) const;
    void StepRecord();
    // Bulk edits (ibframe_bulk.cpp).
    void SetBusy(bool Busy);

    bool FFound = false;
    uint8_t FSearching = 0;
    bool FSearchDown = true;  // direction of the running find-next
    vcl::TColumn* FClickedColumn = nullptr;
    uint8_t FRestoringLayout = 0;
};
