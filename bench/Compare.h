// The benchmark's measures, each comparing Korvane with a baseline doing the
// same work, and adding its rows to the report. Run in this order: the fill,
// last, is the only one that writes.
#pragma once

#include <string>

#include "bench/RawClient.h"
#include "bench/Report.h"

namespace testsupport {
class TempDatabase;
}

namespace bench {

class IsqlExport;
class PageBench;

inline constexpr int kFirstRows = 50;
// The rows of the find table (at most the main table's): at today's speed of
// the find a fresh pass over them takes seconds, over a million a minute.
inline constexpr int kFindRows = 200000;

// What every measure runs on.
struct Bench {
    const testsupport::TempDatabase& Database;
    RawConnection& Raw;
    std::string Select;  // the page's own statement, RDB$DB_KEY and every column by the key
    int Rows;            // in the table
    int FindRows;        // in the find table
    Report& Out;
};

// The bare table component: open, walks, memory (TableCompare.cpp).
void CompareTable(Bench& bench);
// Opening a page and its first screen (PageOpenCompare.cpp).
void ComparePageOpen(Bench& bench, PageBench& page);
// The navigator's Last and the memory it keeps (PageWalkCompare.cpp).
void ComparePageWalk(Bench& bench, PageBench& page);
// The export, against the raw loop and, when given, isql-fb (ExportCompare.cpp).
void CompareExport(Bench& bench, PageBench& page, IsqlExport* isql);
// Find and quick search (FindCompare.cpp).
void CompareFind(Bench& bench, PageBench& page);
// Fill field in records (FillCompare.cpp).
void CompareFill(Bench& bench, PageBench& page);

}  // namespace bench
