/*
 * Runs the sides of a measure in turn and reduces each side's passes to order statistics.
 * Alternate guarantees at least one pass per side, which Median, Min, Max and Rows rely on, as
 * they index without checking for an empty list.
 */
#include "bench/Runs.h"

#include <algorithm>
#include <stdexcept>

namespace bench {
namespace {

std::vector<double> Sorted(const std::vector<Pass>& passes, double Pass::*figure) {
    std::vector<double> values;
    for (const Pass& pass : passes) values.push_back(pass.*figure);
    std::sort(values.begin(), values.end());
    return values;
}

}  // namespace

double Runs::Median(double Pass::*figure) const {
    const std::vector<double> values = Sorted(FPasses, figure);
    const size_t middle = values.size() / 2;
    // An odd count takes the middle value, an even one the mean of the two in the middle: 1, 2, 4,
    // 9 gives 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Runs::Min(double Pass::*figure) const { return Sorted(FPasses, figure).front(); }

double Runs::Max(double Pass::*figure) const { return Sorted(FPasses, figure).back(); }

long Runs::Rows() const {
    for (const Pass& pass : FPasses)
        if (pass.Rows != FPasses.front().Rows) return -1;
    return FPasses.front().Rows;
}

std::vector<Runs> Alternate(const std::vector<Side>& sides, int rounds) {
    if (rounds < 1) throw std::invalid_argument("a measure needs at least one round");
    // The warm-up results are dropped, so first-time costs such as cold caches stay out of the
    // figures.
    for (const Side& side : sides) side();
    std::vector<std::vector<Pass>> passes(sides.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < sides.size(); ++i) passes[i].push_back(sides[i]());
    std::vector<Runs> runs;
    for (std::vector<Pass>& side : passes) runs.emplace_back(std::move(side));
    return runs;
}

}  // namespace bench
