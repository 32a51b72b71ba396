// Wall-clock time of a stretch of work, in seconds.
#pragma once

#include <chrono>

namespace bench {

class Stopwatch {
public:
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - FStart).count();
    }

private:
    std::chrono::steady_clock::time_point FStart = std::chrono::steady_clock::now();
};

}  // namespace bench
