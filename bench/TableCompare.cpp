/*
 * Measures the table component against raw client calls over the same rows and adds four figures
 * to the bench's output. Each pair goes through Alternate with the table first, so index 0 is the
 * table's pass and index 1 the raw one.
 */
#include "bench/Compare.h"
#include "bench/RawMeasures.h"
#include "bench/TableMeasures.h"

namespace bench {

void CompareTable(Bench& bench) {
    const Side rawFirst = [&] { return RawFirstRows(bench.Raw, bench.Select, kFirstRows); };
    const Side rawWalk = [&] { return RawWalk(bench.Raw, bench.Select); };

    const auto first = Alternate({[&] { return TableFirstRows(bench.Database, kFirstRows); }, rawFirst});
    bench.Out.Add(SpeedFigure("open, first 50 rows (table)", first[0], first[1], NoTarget(),
                              "table: attachment made outside the clock; raw: prepare, execute, fetch"));

    const auto next = Alternate({[&] { return TableWalkNext(bench.Database); }, rawWalk});
    bench.Out.Add(SpeedFigure("walk, Next to the end (table)", next[0], next[1], AtLeast(0.9), ""));

    const auto last = Alternate({[&] { return TableWalkLast(bench.Database); }, rawWalk});
    bench.Out.Add(SpeedFigure("walk, Last (table)", last[0], last[1], AtLeast(0.9), ""));

    // Takes the Next walk's pass from above, so no further walk is run. Its BytesPerRow is growth
    // over fetched rows: 200000 bytes over 1000 rows give 200.
    bench.Out.Add(MemoryFigure("memory per fetched row (table)", next[0], RawRowBytes(bench.Raw, bench.Select),
                               AtMost(1.5), "peak RSS growth of a Next walk / rows; raw: one row's buffers"));
}

}  // namespace bench
