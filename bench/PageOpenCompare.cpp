/*
 * Times opening a table page in two ways: up to its fiftieth row, against a raw prepare, execute
 * and fetch, and up to the first painted rows, which has no baseline and is held to 50 ms.
 */
#include "bench/Compare.h"
#include "bench/PageMeasures.h"
#include "bench/RawMeasures.h"

namespace bench {

void ComparePageOpen(Bench& bench, PageBench& page) {
    const auto open = Alternate({[&] { return page.OpenPage(kFirstRows); },
                                 [&] { return RawFirstRows(bench.Raw, bench.Select, kFirstRows); }});
    // The 50 and the 49 in these texts are kFirstRows and one less, written by hand.
    bench.Out.Add(SpeedFigure("open, first 50 rows (page)", open[0], open[1], NoTarget(),
                              "page: \"Open table\", 49 Next, messages processed; raw: prepare, execute, fetch"));

    const auto screen = Alternate({[&] { return page.FirstScreen(); }});
    bench.Out.Add(TimeFigure("first screen (page)", screen[0], &Pass::Seconds, Under(0.050),
                             "\"Open table\" until the grid painted its first rows, " +
                                 std::to_string(bench.Rows) + "-row table"));
}

}  // namespace bench
