/*
 * Times the page's searches in NAME against raw loops: a find without a match on a fresh page, the
 * same find over rows already fetched, and a quick search that does match. The order matters in
 * the middle, where FetchAll prepares the open page that the FindFetched passes then share.
 */
#include <algorithm>

#include "bench/BigTable.h"
#include "bench/Compare.h"
#include "bench/PageMeasures.h"
#include "bench/RawFind.h"
#include "platform/ibx/TableSql.h"
#include "platform/rtl/SysUtils.h"

namespace bench {
namespace {

// The find's text, upper-cased as the find upper-cases it; no record holds it.
const RawPattern kMissing{"NO ROW HOLDS THIS", false};
// The fetched rows' find is run over a stretch of the table: its rate is the same throughout.
constexpr int kFetchedFindRows = 100000;

}  // namespace

void CompareFind(Bench& bench, PageBench& page) {
    const std::string findSelect = ibx::SelectTableSql(kFindTableName, {{kKeyColumn, false}});
    // Each page pass yields both its time and the longest wait of the window, so the two figures
    // below come from the same runs.
    const auto fresh = Alternate({[&] { return page.FindFresh(kFindTableName); },
                                  [&] { return RawFind(bench.Raw, findSelect, kTextColumn, kMissing); }});
    bench.Out.Add(SpeedFigure("find, fresh page to the end (page)", fresh[0], fresh[1], AtLeast(0.6),
                              "table " + std::string(kFindTableName) +
                                  " from its first record, rows not fetched yet; raw: fetch, NAME upper-cased, "
                                  "matched"));
    bench.Out.Add(TimeFigure("window's answer during the find", fresh[0], &Pass::LongestWait, Under(0.050),
                             "longest gap between two ticks of a 5 ms timer"));

    const int fetchedRows = std::min(kFetchedFindRows, bench.Rows);
    // FindFetched opens no page of its own: it needs this one to stay open, with its rows fetched,
    // through all its passes.
    page.FetchAll();
    const RawKeptColumn kept(bench.Raw, bench.Select, kTextColumn, fetchedRows);
    const auto fetched =
        Alternate({[&] { return page.FindFetched(fetchedRows); }, [&] { return kept.Find(kMissing); }});
    bench.Out.Add(SpeedFigure("find over fetched rows (page)", fetched[0], fetched[1], NoTarget(),
                              "the last rows, fetched before; raw: the rows' NAME buffers kept in memory"));

    // Close to the end, so nearly the whole table is gone through: of 1000000 rows the target is
    // key 999990, "NAME 00999990" once upper-cased.
    const int id = bench.Rows - 10;
    const RawPattern name{rtl::AnsiUpperCase(NameOfRow(id)), true};
    const auto quick = Alternate({[&] { return page.QuickSearch(id); },
                                  [&] { return RawFind(bench.Raw, bench.Select, kTextColumn, name); }});
    bench.Out.Add(SpeedFigure("quick search near the end (page)", quick[0], quick[1], NoTarget(),
                              "rows fetched and compared up to the match"));
}

}  // namespace bench
