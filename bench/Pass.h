// One timed pass of a measure, on Korvane's side or on a baseline's.
#pragma once

namespace bench {

struct Pass {
    double Seconds = 0;
    long Rows = 0;            // rows moved over, compared, written or updated
    long Fetched = 0;         // rows in the record buffer at the end
    double BytesPerRow = 0;   // peak resident memory the pass added, per fetched row
    double LongestWait = 0;   // seconds the window's longest wait for a turn of its event loop
};

}  // namespace bench
