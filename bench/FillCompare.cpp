#include <algorithm>

#include "bench/Compare.h"
#include "bench/PageMeasures.h"
#include "bench/RawMeasures.h"

namespace bench {
namespace {

// The fill posts and processes messages record by record: a stretch of the table shows its rate.
constexpr int kFillRows = 100000;

}  // namespace

// The sides write texts of one length in turn, so that every pass changes every row.
void CompareFill(Bench& bench, PageBench& page) {
    const int rows = std::min(kFillRows, bench.Rows / 4);
    const auto fill = Alternate({[&] { return page.Fill(rows, "Filled by the page"); },
                                 [&] { return RawFill(bench.Raw, bench.Select, "CITY", rows, "Filled by the loop"); }});
    bench.Out.Add(SpeedFigure("fill field in records (page)", fill[0], fill[1], NoTarget(),
                              "fresh page, first rows; both post by RDB$DB_KEY, commit outside the clock"));
    bench.Out.Add(TimeFigure("window's answer during the fill", fill[0], &Pass::LongestWait, Under(0.050),
                             "longest gap between two ticks of a 5 ms timer"));
}

}  // namespace bench
