// korvane_bench [rows]: makes a table of `rows` rows (a million by default)
// in a throwaway embedded database and prints Korvane's figures on it beside
// those of the raw client library.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/BigTable.h"
#include "bench/PageMeasures.h"
#include "bench/RawMeasures.h"
#include "bench/Report.h"
#include "bench/Stopwatch.h"
#include "bench/TableMeasures.h"
#include "platform/ibx/TableSql.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TempDatabase.h"
#include "utils/CmdLine.h"

namespace {

using namespace bench;

constexpr int kFirstRows = 50;
constexpr int kFillRows = 100000;
// The find processes the window's messages after every record, which costs
// far more than the fetch: a stretch of the table shows its rate.
constexpr int kFindRows = 20000;

std::string Rows(long rows) { return std::to_string(rows) + " rows"; }

double Rate(double rows, double seconds) { return seconds > 0 ? rows / seconds : 0; }

bool SameContent(const std::string& a, const std::string& b) {
    std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(left), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(right), std::istreambuf_iterator<char>());
}

// Files of the export, gone at the end of the run.
struct ExportFiles {
    std::string Page = testsupport::UniqueDatabasePath("korvane-bench-page") + ".csv";
    std::string Raw = testsupport::UniqueDatabasePath("korvane-bench-raw") + ".csv";
    ~ExportFiles() {
        if (std::getenv("KORVANE_BENCH_KEEP")) return;
        std::error_code ignored;
        std::filesystem::remove(Page, ignored);
        std::filesystem::remove(Raw, ignored);
    }
};

void MeasureTable(const testsupport::TempDatabase& database, RawConnection& raw, const std::string& select,
                  Report& report) {
    const RawPass rawFirst = RawFirstRows(raw, select, kFirstRows);
    const TablePass first = TableFirstRows(database, kFirstRows);
    report.Add({"open, first 50 rows (table)", Milliseconds(first.Seconds), Milliseconds(rawFirst.Seconds),
                RatioText(rawFirst.Seconds / first.Seconds), std::to_string(first.Fetched) + " rows fetched"});

    const RawPass rawWalk = RawWalk(raw, select);
    const TablePass walk = TableWalk(database);
    report.Add({"walk, Next to the end (table)", RowsPerSecond(walk.Rows, walk.Seconds),
                RowsPerSecond(rawWalk.Rows, rawWalk.Seconds),
                RatioText(Rate(walk.Rows, walk.Seconds) / Rate(rawWalk.Rows, rawWalk.Seconds)), Rows(walk.Rows)});
    char bytes[32];
    std::snprintf(bytes, sizeof bytes, "%.0f B/row", walk.BytesPerRow);
    report.Add({"memory after the walk", bytes, std::to_string(rawWalk.RowBytes) + " B/row",
                RatioText(walk.BytesPerRow / static_cast<double>(rawWalk.RowBytes)),
                "heap kept per fetched row; raw: one row's buffers"});
}

void MeasurePage(const testsupport::TempDatabase& database, RawConnection& raw, const std::string& select,
                 int rows, Report& report) {
    const RawPass rawFirst = RawFirstRows(raw, select, kFirstRows);
    const RawPass rawWalk = RawWalk(raw, select);
    const double rawRate = Rate(rawWalk.Rows, rawWalk.Seconds);
    PageBench bench(database);

    const TablePass open = bench.OpenPage(kFirstRows);
    report.Add({"open, first 50 rows (page)", Milliseconds(open.Seconds), Milliseconds(rawFirst.Seconds),
                RatioText(rawFirst.Seconds / open.Seconds), std::to_string(open.Fetched) + " rows fetched"});

    ExportFiles files;
    const RawPass rawExport = RawExport(raw, select, files.Raw);
    const TablePass exported = bench.Export(files.Page);
    report.Add({"export to CSV (page)", RowsPerSecond(exported.Rows, exported.Seconds),
                RowsPerSecond(rawExport.Rows, rawExport.Seconds),
                RatioText(Rate(exported.Rows, exported.Seconds) / Rate(rawExport.Rows, rawExport.Seconds)),
                SameContent(files.Page, files.Raw) ? "files identical" : "FILES DIFFER"});

    const TablePass find = bench.FindScan(std::min(kFindRows, rows));
    report.Add({"find, scan to the end (page)", RowsPerSecond(find.Rows, find.Seconds),
                RowsPerSecond(rawWalk.Rows, rawWalk.Seconds), RatioText(Rate(find.Rows, find.Seconds) / rawRate),
                Rows(find.Rows) + " (the last ones), messages processed per row"});

    const TablePass locate = bench.QuickSearch(rows - 10);
    report.Add({"quick search near the end (page)", RowsPerSecond(locate.Rows, locate.Seconds),
                RowsPerSecond(rawWalk.Rows, rawWalk.Seconds), RatioText(Rate(locate.Rows, locate.Seconds) / rawRate),
                Rows(locate.Rows) + " fetched and compared"});

    const int fillRows = std::min(kFillRows, rows / 4);
    const RawPass rawFill = RawFill(raw, "CITY", rows - fillRows + 1, fillRows, "Filled by the raw loop");
    const TablePass fill = bench.Fill(fillRows, "Filled by the page");
    report.Add({"fill field in records (page)", RowsPerSecond(fill.Rows, fill.Seconds),
                RowsPerSecond(rawFill.Rows, rawFill.Seconds),
                RatioText(Rate(fill.Rows, fill.Seconds) / Rate(rawFill.Rows, rawFill.Seconds)),
                Rows(fill.Rows) + "; raw: prepared UPDATE by key"});
}

void Measure(int rows, Report& report) {
    Stopwatch setupClock;
    testsupport::TempDatabase database(BigTableScript(rows));
    std::fprintf(stderr, "made %d rows in %.1f s\n", rows, setupClock.Seconds());

    // The statement a page's table sends: RDB$DB_KEY and every column, by the primary key.
    const std::string select = ibx::SelectTableSql(kTableName, {{kKeyColumn, false}});
    RawConnection raw(database.Path());
    RawWalk(raw, select);  // warms the page cache for both sides
    MeasureTable(database, raw, select, report);
    MeasurePage(database, raw, select, rows, report);
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    if (rows < 100) {
        std::fprintf(stderr, "usage: korvane_bench [rows], at least 100 rows\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Korvane");
    SetCommandLine({"korvane"});
    // Fixed formats (yyyy-mm-dd hh:nn:ss, "."), which the raw loop's lines follow.
    rtl::FormatSettings() = rtl::TFormatSettings();
    Report report;
    try {
        Measure(rows, report);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane_bench: %s\n", error.what());
        return 1;
    }
    report.Print();
    return 0;
}
