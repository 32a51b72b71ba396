/*
 * Times the navigator's jump to the last row against a raw walk over the same statement, and
 * reports the memory the page keeps for each row.
 */
#include "bench/Compare.h"
#include "bench/PageMeasures.h"
#include "bench/RawMeasures.h"

namespace bench {

void ComparePageWalk(Bench& bench, PageBench& page) {
    const auto last = Alternate({[&] { return page.WalkLast(); }, [&] { return RawWalk(bench.Raw, bench.Select); }});
    bench.Out.Add(SpeedFigure("walk, navigator's Last (page)", last[0], last[1], AtLeast(0.9),
                              "until the grid is back in the event loop"));
    // Uses the same passes as the speed above. With raw buffers of 200 bytes a row, the target
    // allows the page 300.
    bench.Out.Add(MemoryFigure("memory per fetched row, grid attached (page)", last[0],
                               RawRowBytes(bench.Raw, bench.Select), AtMost(1.5),
                               "peak RSS growth of the Last / rows, with grid, memo and navigator; raw: one "
                               "row's buffers"));
}

}  // namespace bench
