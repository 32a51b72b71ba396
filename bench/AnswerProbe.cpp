#include "bench/AnswerProbe.h"

#include <algorithm>

namespace bench {
namespace {

// Far below the 50 ms the window may keep input waiting.
constexpr int kTickMilliseconds = 5;

}  // namespace

AnswerProbe::AnswerProbe() {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
    FTimer.start(kTickMilliseconds);
}

double AnswerProbe::LongestWait() const { return std::max(FLongest, FSinceTick.Seconds()); }

void AnswerProbe::Tick() {
    FLongest = std::max(FLongest, FSinceTick.Seconds());
    FSinceTick = Stopwatch();
}

}  // namespace bench
