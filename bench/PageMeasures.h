// The program's own paths on the generated table, as the user has them: the
// main window connected to the database, the table opened in a page with its
// grid, memo and navigator, the page's commands run with their dialogs
// answered through the dialog seam. Each pass but the find over fetched rows
// starts on a page opened anew, at its first record with no more rows fetched
// than its first screen; the page before it is closed outside the clock.
#pragma once

#include <memory>
#include <string>

#include "bench/Pass.h"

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
    Pass OpenPage(int rows);
    // "Open table" on the table list, until the grid has painted its first rows.
    Pass FirstScreen();
    // The navigator's Last; with the memory kept per fetched row.
    Pass WalkLast();
    // "Export TAB delimited..." into `fileName`.
    Pass Export(const std::string& fileName);
    // Find in NAME of `table` for a text no record holds, from the first record to the end.
    Pass FindFresh(const std::string& table);
    // Every row fetched on a page opened anew, outside the clock: the ground of FindFetched.
    void FetchAll();
    // Find in NAME for a text no record holds, over the last `rows` records, fetched already.
    Pass FindFetched(int rows);
    // The quick search in NAME for the row of key `id`.
    Pass QuickSearch(int id);
    // "Fill field in records" with `text` into CITY of the first `count`
    // records; what it posted is committed outside the clock.
    Pass Fill(int count, const std::string& text);

private:
    TFrame1& Page();
    void ClosePage();
    // Clicks "Open table" on `table`, with no page open, and gives the page it opened.
    TFrame1& ClickOpen(const std::string& table);
    // The page before closed, a page opened on `table` and its first screen shown.
    TFrame1& OpenFreshPage(const std::string& table);
    void SelectColumn(const std::string& field);
    Pass FindFromHere();

    std::unique_ptr<vcl::TDialogRecorder> FDialogs;
    TFrame1* FPage = nullptr;
};

}  // namespace bench
