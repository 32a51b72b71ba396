// Passes of the sides of a measure run in turn, so that drift in the
// machine's speed falls on every side alike.
#pragma once

#include <functional>
#include <vector>

#include "bench/Pass.h"

namespace bench {

inline constexpr int kRounds = 5;

// The passes of one side, in the order they ran.
class Runs {
public:
    explicit Runs(std::vector<Pass> passes) : FPasses(std::move(passes)) {}
    double Median(double Pass::*figure) const;
    double Min(double Pass::*figure) const;
    double Max(double Pass::*figure) const;
    // The rows of every pass, or -1 when they were not the same in all.
    long Rows() const;
    const Pass& Last() const { return FPasses.back(); }

private:
    std::vector<Pass> FPasses;
};

using Side = std::function<Pass()>;

// A warm-up pass of each side, not kept, then `rounds` rounds of one pass of
// each side in the order given (K, R, K, R, ...).
std::vector<Runs> Alternate(const std::vector<Side>& sides, int rounds = kRounds);

}  // namespace bench
