// korvane_bench [rows]: makes a table of `rows` rows (a million by default)
// in a throwaway embedded database and prints Korvane's figures on it beside
// those of the raw client library.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/BigTable.h"
#include "bench/RawMeasures.h"
#include "bench/Report.h"
#include "bench/Stopwatch.h"
#include "bench/TableMeasures.h"
#include "platform/ibx/TableSql.h"
#include "tests/support/TempDatabase.h"

namespace {

constexpr int kFirstRows = 50;

void Measure(int rows, bench::Report& report) {
    using namespace bench;
    Stopwatch setupClock;
    testsupport::TempDatabase database(BigTableScript(rows));
    std::fprintf(stderr, "made %d rows in %.1f s\n", rows, setupClock.Seconds());

    // The statement a page's table sends: RDB$DB_KEY and every column, by the primary key.
    const std::string select = ibx::SelectTableSql(kTableName, {{kKeyColumn, false}});
    RawConnection raw(database.Path());
    RawWalk(raw, select);  // warms the page cache for both sides

    const RawPass rawFirst = RawFirstRows(raw, select, kFirstRows);
    const TablePass tableFirst = TableFirstRows(database, kFirstRows);
    report.Add({"open, first 50 rows (table)", Milliseconds(tableFirst.Seconds), Milliseconds(rawFirst.Seconds),
                RatioText(rawFirst.Seconds / tableFirst.Seconds),
                std::to_string(tableFirst.Fetched) + " rows fetched"});

    const RawPass rawWalk = RawWalk(raw, select);
    const TablePass tableWalk = TableWalk(database);
    const double rawRate = rawWalk.Rows / rawWalk.Seconds;
    report.Add({"walk, Next to the end (table)", RowsPerSecond(tableWalk.Rows, tableWalk.Seconds),
                RowsPerSecond(rawWalk.Rows, rawWalk.Seconds),
                RatioText(tableWalk.Rows / tableWalk.Seconds / rawRate),
                std::to_string(tableWalk.Rows) + " rows"});
    char bytes[32];
    std::snprintf(bytes, sizeof bytes, "%.0f B/row", tableWalk.BytesPerRow);
    report.Add({"memory after the walk", bytes, std::to_string(rawWalk.RowBytes) + " B/row",
                RatioText(tableWalk.BytesPerRow / static_cast<double>(rawWalk.RowBytes)),
                "heap kept per fetched row; raw: one row's buffers"});
}

}  // namespace

int main(int argc, char** argv) {
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    if (rows <= 0) {
        std::fprintf(stderr, "usage: korvane_bench [rows]\n");
        return 2;
    }
    bench::Report report;
    try {
        Measure(rows, report);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane_bench: %s\n", error.what());
        return 1;
    }
    report.Print();
    return 0;
}
