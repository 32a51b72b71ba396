#include "bench/Report.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

std::string Padded(const std::string& text, size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

void Report::Print() const {
    const std::vector<Figure> header = {{"measure", "Korvane", "raw client", "ratio", "note"},
                                        {"---", "---", "---", "---", "---"}};
    std::vector<Figure> lines = header;
    lines.insert(lines.end(), FFigures.begin(), FFigures.end());
    size_t widths[5] = {};
    for (const Figure& f : lines) {
        const std::string* cells[5] = {&f.Measure, &f.Korvane, &f.Raw, &f.Ratio, &f.Note};
        for (int i = 0; i < 5; ++i) widths[i] = std::max(widths[i], cells[i]->size());
    }
    for (const Figure& f : lines) {
        const std::string* cells[5] = {&f.Measure, &f.Korvane, &f.Raw, &f.Ratio, &f.Note};
        std::string line = "|";
        for (int i = 0; i < 5; ++i) line += " " + Padded(*cells[i], widths[i]) + " |";
        std::puts(line.c_str());
    }
    std::fflush(stdout);
}

std::string RowsPerSecond(double rows, double seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f rows/s", seconds > 0 ? rows / seconds : 0.0);
    return text;
}

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

std::string RatioText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace bench
