// How long the window leaves a user's input waiting while a command runs: an
// event posted to the event loop waits for its next turn; each one delivered
// posts the next, and the longest wait is kept.
#pragma once

#include <QObject>

#include "bench/Stopwatch.h"

namespace bench {

class AnswerProbe : public QObject {
public:
    AnswerProbe();
    // Seconds, the wait still running counted as well.
    double LongestWait() const;

protected:
    bool event(QEvent* event) override;

private:
    void Post();

    Stopwatch FPosted;
    double FLongest = 0;
};

}  // namespace bench
