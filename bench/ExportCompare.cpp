/*
 * Times the export of the whole table by the page, by a raw fetch loop and, when available, by
 * isql-fb. The sides run in turn through Alternate, and their place in the list is the index of
 * their results. The page's and the raw loop's files are then compared byte for byte, so the speed
 * figure also tells whether both wrote the same.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/Compare.h"
#include "bench/IsqlExport.h"
#include "bench/PageMeasures.h"
#include "bench/RawMeasures.h"
#include "tests/support/TempDatabase.h"

namespace bench {
namespace {

bool SameContent(const std::string& a, const std::string& b) {
    std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
    // Both ends are given, so files of different lengths compare as different even when one begins
    // with the other.
    return std::equal(std::istreambuf_iterator<char>(left), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(right), std::istreambuf_iterator<char>());
}

// Files of the export, gone at the end of the run.
struct ExportFiles {
    std::string Page = testsupport::UniqueDatabasePath("korvane-bench-page") + ".txt";
    std::string Raw = testsupport::UniqueDatabasePath("korvane-bench-raw") + ".txt";
    ~ExportFiles() {
        // The variable's presence is enough to keep the files, whatever its value. The error code
        // overloads below keep the destructor from throwing.
        if (std::getenv("KORVANE_BENCH_KEEP")) return;
        std::error_code ignored;
        std::filesystem::remove(Page, ignored);
        std::filesystem::remove(Raw, ignored);
    }
};

// Each pass writes a file anew, as into a new name: the page would ask before overwriting one.
template <typename Export>
Side Afresh(const std::string& file, Export exportTo) {
    return [file, exportTo] {
        // A file that is not there yet, as on the first pass, is no error for remove.
        std::filesystem::remove(file);
        return exportTo(file);
    };
}

}  // namespace

void CompareExport(Bench& bench, PageBench& page, IsqlExport* isql) {
    const ExportFiles files;
    std::vector<Side> sides = {
        Afresh(files.Page, [&page](const std::string& file) { return page.Export(file); }),
        Afresh(files.Raw, [&bench](const std::string& file) { return RawExport(bench.Raw, bench.Select, file, '\t'); })};
    // Has to stay third, as runs[2] is read below, and only after the return for a missing
    // isql-fb.
    if (isql) sides.push_back([isql] { return isql->Run(); });
    const auto runs = Alternate(sides);

    bench.Out.Add(SpeedFigure("export TAB, whole table (page)", runs[0], runs[1], AtLeast(0.95),
                              std::string(SameContent(files.Page, files.Raw) ? "files identical" : "FILES DIFFER") +
                                  "; page opened anew, rows fetched by the export; raw: each line built, one write"));
    if (!isql) {
        bench.Out.Add({"export TAB against isql-fb", "-", "-", "-", AtLeast(1.6).Text, "isql-fb did not run"});
        return;
    }
    bench.Out.Add(SpeedFigure("export TAB against isql-fb", runs[0], runs[2], AtLeast(1.6),
                              "ratio: Korvane's speed over isql-fb's; isql: OUTPUT to a file on a copy of the "
                              "database, its start-up (" +
                                  TimeText(isql->StartUpSeconds()) + ") taken off"));
}

}  // namespace bench
