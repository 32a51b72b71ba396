#include "bench/AnswerProbe.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace bench {
namespace {

QEvent::Type ProbeEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

AnswerProbe::AnswerProbe() { Post(); }

double AnswerProbe::LongestWait() const { return std::max(FLongest, FPosted.Seconds()); }

// Qt delivers an event posted during delivery at the next turn, not in this one.
bool AnswerProbe::event(QEvent* event) {
    if (event->type() != ProbeEvent()) return QObject::event(event);
    FLongest = std::max(FLongest, FPosted.Seconds());
    Post();
    return true;
}

void AnswerProbe::Post() {
    FPosted = Stopwatch();
    QCoreApplication::postEvent(this, new QEvent(ProbeEvent()));
}

}  // namespace bench
