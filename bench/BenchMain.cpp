// korvane_bench [rows]: makes a table of `rows` rows (a million by default)
// in a throwaway embedded database and prints Korvane's figures on it beside
// those of the raw client library doing the same work.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "bench/BigTable.h"
#include "bench/Compare.h"
#include "bench/IsqlExport.h"
#include "bench/PageMeasures.h"
#include "bench/RawMeasures.h"
#include "bench/Stopwatch.h"
#include "platform/ibx/TableSql.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TempDatabase.h"
#include "utils/CmdLine.h"

namespace {

using namespace bench;

// Reads up to the first match, as Linux repeats the line for each logical CPU. From "model name",
// a tab and ": X", the + 2 drops the colon and the space after it and leaves "X".
std::string Processor() {
    std::ifstream info("/proc/cpuinfo");
    std::string line;
    while (std::getline(info, line))
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    return "unknown processor";
}

// isql-fb on a copy of the database as made, or none when it cannot run.
std::unique_ptr<IsqlExport> IsqlOn(const testsupport::TempDatabase& database, int rows) {
    const std::string query = "SELECT * FROM " + ibx::QuoteIdentifier(kTableName) + " ORDER BY " +
                              ibx::QuoteIdentifier(kKeyColumn);
    try {
        // The constructor already runs the tool to time its start-up, so a missing or failing
        // isql-fb shows here. It costs only its own figure: CompareExport takes the null pointer
        // as "no third side".
        return std::make_unique<IsqlExport>(database.Path(), query, rows);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane_bench: no isql-fb figure: %s\n", error.what());
        return nullptr;
    }
}

// Makes the database, then runs the measures on it in a fixed order. The database is declared
// before the connections so that it outlives them, and isql-fb's copy is taken before the raw
// connection opens the file and before the fill changes it.
void Measure(int rows, int findRows, Report& report) {
    Stopwatch runClock;
    testsupport::TempDatabase database(BigTableScript(kTableName, rows) + BigTableScript(kFindTableName, findRows));
    const double made = runClock.Seconds();
    std::fprintf(stderr, "made %d + %d rows in %.1f s\n", rows, findRows, made);
    const std::unique_ptr<IsqlExport> isql = IsqlOn(database, rows);

    RawConnection raw(database.Path());
    Bench bench{database, raw, ibx::SelectTableSql(kTableName, {{kKeyColumn, false}}), rows, findRows, report};
    RawWalk(raw, bench.Select);  // the engine's page cache, warm for both sides
    CompareTable(bench);
    {
        // This scope closes the page side's window and connection while the database still exists,
        // and before the whole run's time is read below.
        PageBench page(database);
        ComparePageOpen(bench, page);
        ComparePageWalk(bench, page);
        CompareExport(bench, page, isql.get());
        CompareFind(bench, page);
        CompareFill(bench, page);
    }
    char line[256];
    std::snprintf(line, sizeof line, "machine: %u threads, %s; table made in %.0f s, whole run %.0f s",
                  std::thread::hardware_concurrency(), Processor().c_str(), made, runClock.Seconds());
    // Added after the measures because the total time is known only now.
    report.AddHeader(line);
}

void DescribeRun(int rows, int findRows, Report& report) {
    report.AddHeader("korvane_bench on " + std::to_string(rows) + " rows (" + kTableName +
                     ": integer key, two VARCHARs, NUMERIC(12,2), TIMESTAMP, a text BLOB set in 1 row of 100); " +
                     "the find from a fresh page on " + kFindTableName + ", " + std::to_string(findRows) +
                     " rows of the same make.");
    report.AddHeader("Each measure: a warm-up pass of each side, then " + std::to_string(kRounds) +
                     " rounds alternating the sides, Korvane first. Cells: median (min) of those passes.");
    report.AddHeader("Baseline: the raw client on the page's own statement (prepared, isc_dsql_fetch into one "
                     "row's buffers) doing the same work, unless the row says otherwise.");
    report.AddHeader("Ratio, from the medians: the baseline's time over Korvane's (Korvane's speed, 1 = as fast); "
                     "for memory, Korvane's bytes per row over the raw row's buffers.");
}

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, so such an argument ends in the usage message
    // too. The floor of 100 also keeps later arithmetic positive: with 100 rows the quick search
    // looks for key 90 and the fill takes 25 rows.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    if (rows < 100) {
        std::fprintf(stderr, "usage: korvane_bench [rows], at least 100 rows\n");
        return 2;
    }
    // Must come before QApplication, whose constructor picks the platform plugin. A value set by
    // the user wins, so the run can be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    vcl::Application->Initialize();
    vcl::Application->SetTitle("Korvane");
    SetCommandLine({"korvane"});
    // Fixed formats (yyyy-mm-dd hh:nn:ss, "."), which the raw loop's lines follow.
    rtl::FormatSettings() = rtl::TFormatSettings();
    Report report;
    // By default 200000 beside the 1000000 of the main table; with 5000 rows asked for, both
    // tables have 5000.
    const int findRows = std::min(rows, kFindRows);
    DescribeRun(rows, findRows, report);
    try {
        Measure(rows, findRows, report);
    } catch (const std::exception& error) {
        // A measure that throws ends the run without a report, even for the figures already added.
        std::fprintf(stderr, "korvane_bench: %s\n", error.what());
        return 1;
    }
    report.Print();
    return 0;
}
