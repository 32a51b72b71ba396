// How long the window leaves a user's input waiting while a command runs:
// input and timers are served in the same turns of the event loop, so the
// longest gap between two ticks of a short timer bounds that wait. A timer
// costs the command nothing between its ticks, unlike an event posted anew
// at every turn.
#pragma once

#include <QObject>
#include <QTimer>

#include "bench/Stopwatch.h"

namespace bench {

class AnswerProbe : public QObject {
public:
    AnswerProbe();
    // Seconds, the gap still running counted as well.
    double LongestWait() const;

private:
    void Tick();

    QTimer FTimer;
    Stopwatch FSinceTick;
    double FLongest = 0;
};

}  // namespace bench
