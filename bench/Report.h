// The benchmark's table of figures: one line per measure, Korvane beside the
// raw client library, printed as a Markdown table.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string Measure;
    std::string Korvane;
    std::string Raw;
    std::string Ratio;  // Korvane / raw
    std::string Note;
};

class Report {
public:
    void Add(Figure figure) { FFigures.push_back(std::move(figure)); }
    void Print() const;

private:
    std::vector<Figure> FFigures;
};

// "1 234 567 rows/s", "12.3 ms", "0.87": the figures as the table shows them.
std::string RowsPerSecond(double rows, double seconds);
std::string Milliseconds(double seconds);
std::string RatioText(double value);

}  // namespace bench
