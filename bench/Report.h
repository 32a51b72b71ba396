// The benchmark's table of figures: one line per measure, Korvane beside a
// baseline, each cell the median (and minimum) of alternating passes, the
// ratio from the medians, and the goal it is held to. Printed as Markdown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench/Runs.h"

namespace bench {

struct Figure {
    std::string Measure;
    std::string Korvane;
    std::string Base;
    std::string Ratio;
    std::string Target;
    std::string Note;
};

// A goal for a ratio or for a time, and whether a value meets it.
struct Target {
    std::string Text;
    std::function<bool(double)> Met;
};
Target AtLeast(double ratio);   // ">= 0.9": a speed ratio
Target AtMost(double ratio);    // "<= 1.5x": a memory ratio
Target Under(double seconds);   // "< 50 ms": a time
Target NoTarget();

class Report {
public:
    // A line printed above the table.
    void AddHeader(std::string line) { FHeader.push_back(std::move(line)); }
    // A row of the table, told on stderr at once as progress.
    void Add(Figure figure);
    void Print() const;

private:
    std::vector<std::string> FHeader;
    std::vector<Figure> FFigures;
};

// Both sides over the same rows: their times, and the baseline's median time
// over Korvane's (Korvane's speed; 1 is as fast). No ratio when the sides did
// not cover the same rows.
Figure SpeedFigure(const std::string& measure, const Runs& korvane, const Runs& base, const Target& target,
                   const std::string& note);
// Korvane's bytes per fetched row beside the raw row's buffers, and their ratio.
Figure MemoryFigure(const std::string& measure, const Runs& korvane, size_t rawRowBytes, const Target& target,
                    const std::string& note);
// A time of Korvane's alone (`figure` of its passes), held to `target`.
Figure TimeFigure(const std::string& measure, const Runs& korvane, double Pass::*figure, const Target& target,
                  const std::string& note);

// "12.34 ms (11.02 ms)": a median and a minimum in one unit, seconds from one second up.
std::string TimeSpread(double median, double min);
std::string TimeText(double seconds);
std::string RowsPerSecond(long rows, double seconds);

}  // namespace bench
