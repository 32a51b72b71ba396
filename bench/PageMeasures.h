// The program's own paths on the generated table: the main window connected
// to the database, the table opened in a page, the page's commands run with
// their dialogs answered through the dialog seam.
#pragma once

#include <memory>
#include <string>

#include "bench/TableMeasures.h"

class TFrame1;

namespace testsupport {
class TempDatabase;
}
namespace vcl {
class TDialogRecorder;
}

namespace bench {

class PageBench {
public:
    explicit PageBench(const testsupport::TempDatabase& database);
    ~PageBench();
    PageBench(const PageBench&) = delete;
    PageBench& operator=(const PageBench&) = delete;

    // "Open table" on the table list, then moves over the first `rows` rows.
    TablePass OpenPage(int rows);
    // "Export to CSV.." into `fileName`.
    TablePass Export(const std::string& fileName);
    // Find in the NAME column for a text no row holds, over the last `rows` records.
    TablePass FindScan(int rows);
    // The table opened anew, then the quick search in NAME for the row of key `id`.
    TablePass QuickSearch(int id);
    // "Fill field in records" with `text` into CITY of the first `count` records.
    TablePass Fill(int count, const std::string& text);

private:
    TFrame1& Page() const { return *FPage; }
    void SelectColumn(const std::string& field);

    std::unique_ptr<vcl::TDialogRecorder> FDialogs;
    TFrame1* FPage = nullptr;
};

}  // namespace bench
