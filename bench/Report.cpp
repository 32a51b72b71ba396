/*
 * Turns the passes of a measure into finished text cells and prints them as a Markdown table.
 * SpeedFigure, MemoryFigure and TimeFigure each reduce their runs to medians, format them and let
 * Verdict hold the resulting number against a Target. Report collects these rows, echoes each to
 * stderr as it comes, and writes the table to stdout only in Print, when the column widths can be
 * known.
 */
#include "bench/Report.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

constexpr const char* kNone = "-";

std::string Padded(const std::string& text, size_t width) {
    // The sizes are unsigned, so a text wider than the column must be caught before subtracting;
    // it comes back unpadded.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string Printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Verdict(const Target& target, double value) {
    // An empty Met marks a measure without a goal, which shows a dash. Otherwise AtLeast(0.9) with
    // 0.95 reads ">= 0.90 (met)".
    if (!target.Met) return kNone;
    return target.Text + (target.Met(value) ? " (met)" : " (NOT met)");
}

std::string TimeIn(double value, bool seconds) {
    // Values are in seconds throughout: 0.01234 prints as "12.34 ms".
    return seconds ? Printed("%.2f s", value) : Printed("%.2f ms", value * 1000);
}

// Two decimals; three significant digits below 0.1, where two decimals say little.
std::string RatioText(double ratio) { return Printed(ratio < 0.1 ? "%.3g" : "%.2f", ratio); }

std::string WithNote(const std::string& note, const std::string& more) {
    return note.empty() ? more : note + "; " + more;
}

}  // namespace

Target AtLeast(double ratio) {
    // The limit is captured by value, since the Target outlives this call. The test uses the
    // unrounded ratio, so 0.896 is shown as 0.90 and still misses a goal of 0.9.
    return {Printed(">= %.2f", ratio), [ratio](double value) { return value >= ratio; }};
}

Target AtMost(double ratio) {
    return {Printed("<= %.2fx", ratio), [ratio](double value) { return value <= ratio; }};
}

Target Under(double seconds) {
    // A strict limit: with 0.05 the text is "< 50 ms", and exactly 50 ms does not meet it.
    return {Printed("< %.0f ms", seconds * 1000), [seconds](double value) { return value < seconds; }};
}

Target NoTarget() { return {kNone, nullptr}; }

void Report::Add(Figure figure) {
    std::fprintf(stderr, "%s: %s against %s, ratio %s\n", figure.Measure.c_str(), figure.Korvane.c_str(),
                 figure.Base.c_str(), figure.Ratio.c_str());
    // The figure is moved away here, so the progress line above has to be printed first.
    FFigures.push_back(std::move(figure));
}

void Report::Print() const {
    for (const std::string& line : FHeader) std::printf("%s\n", line.c_str());
    std::printf("\n");
    // The headings and the Markdown rule are ordinary rows, so they are measured and padded like
    // the figures.
    std::vector<Figure> lines = {
        {"measure", "Korvane median (min)", "baseline median (min)", "ratio", "target", "note"},
        {"---", "---", "---", "---", "---", "---"}};
    lines.insert(lines.end(), FFigures.begin(), FFigures.end());
    // One width for each cell that cellsOf returns; a new column needs a change here, there and in
    // the two heading rows.
    size_t widths[6] = {};
    auto cellsOf = [](const Figure& f) {
        // The cells are pointers into the figure, valid only as long as it is.
        return std::vector<const std::string*>{&f.Measure, &f.Korvane, &f.Base, &f.Ratio, &f.Target, &f.Note};
    };
    for (const Figure& f : lines) {
        const auto cells = cellsOf(f);
        for (size_t i = 0; i < cells.size(); ++i) widths[i] = std::max(widths[i], cells[i]->size());
    }
    for (const Figure& f : lines) {
        const auto cells = cellsOf(f);
        std::string line = "|";
        for (size_t i = 0; i < cells.size(); ++i) line += " " + Padded(*cells[i], widths[i]) + " |";
        std::printf("%s\n", line.c_str());
    }
    std::fflush(stdout);
}

std::string TimeSpread(double median, double min) {
    // The median picks the unit for both numbers, so they can be compared at a glance: 1.2 and
    // 0.95 give "1.20 s (0.95 s)".
    const bool seconds = median >= 1;
    return TimeIn(median, seconds) + " (" + TimeIn(min, seconds) + ")";
}

std::string TimeText(double seconds) { return TimeIn(seconds, seconds >= 1); }

std::string RowsPerSecond(long rows, double seconds) {
    // A time of zero yields 0 rows/s instead of a division by zero.
    return Printed("%.0f rows/s", seconds > 0 ? static_cast<double>(rows) / seconds : 0.0);
}

Figure SpeedFigure(const std::string& measure, const Runs& korvane, const Runs& base, const Target& target,
                   const std::string& note) {
    Figure figure{measure,
                  TimeSpread(korvane.Median(&Pass::Seconds), korvane.Min(&Pass::Seconds)),
                  TimeSpread(base.Median(&Pass::Seconds), base.Min(&Pass::Seconds)),
                  kNone,
                  kNone,
                  note};
    const long rows = korvane.Rows();
    // Rows() is -1 when one side's own passes disagree. In that case, or when the two sides
    // differ, the times are still shown but ratio and target stay dashes.
    if (rows < 0 || rows != base.Rows()) {
        figure.Note = WithNote(note, "ROWS DIFFER between passes or sides: no ratio");
        return figure;
    }
    // Baseline over Korvane, so higher is better: 2 s against Korvane's 2.5 s gives 0.80. Such a
    // ratio belongs with AtLeast.
    const double ratio = base.Median(&Pass::Seconds) / korvane.Median(&Pass::Seconds);
    figure.Ratio = RatioText(ratio);
    figure.Target = Verdict(target, ratio);
    figure.Note = WithNote(note, std::to_string(rows) + " rows, " +
                                     RowsPerSecond(rows, korvane.Median(&Pass::Seconds)) + " against " +
                                     RowsPerSecond(rows, base.Median(&Pass::Seconds)));
    return figure;
}

Figure MemoryFigure(const std::string& measure, const Runs& korvane, size_t rawRowBytes, const Target& target,
                    const std::string& note) {
    const double median = korvane.Median(&Pass::BytesPerRow);
    // Korvane over the baseline, the other way round from the speed ratio, so lower is better and
    // AtMost fits: 300 bytes against 200 gives 1.50x.
    const double ratio = median / static_cast<double>(rawRowBytes);
    return {measure,
            Printed("%.0f B/row", median) + Printed(" (%.0f B/row)", korvane.Min(&Pass::BytesPerRow)),
            std::to_string(rawRowBytes) + " B/row",
            RatioText(ratio) + "x",
            Verdict(target, ratio),
            note};
}

Figure TimeFigure(const std::string& measure, const Runs& korvane, double Pass::*figure, const Target& target,
                  const std::string& note) {
    // The member pointer selects which time of the pass is reported. The verdict compares the
    // median in seconds, the unit Under expects; the slowest pass appears only in the note.
    const double median = korvane.Median(figure);
    return {measure,
            TimeSpread(median, korvane.Min(figure)),
            kNone,
            kNone,
            Verdict(target, median),
            WithNote(note, "worst pass " + TimeText(korvane.Max(figure)))};
}

}  // namespace bench
