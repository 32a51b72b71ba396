/*
 * Limits how often each window repaints by filtering update requests for the whole application.
 * While a Scope is open, a request that comes too soon is swallowed and its window marked Held;
 * one shared timer then runs Release, which posts a new request. Outside a Scope requests pass at
 * once but still stamp Painted, so the first one inside a Scope is measured against them.
 */
#include "platform/vcl/PaintThrottle.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace vcl {

PaintThrottle::PaintThrottle(QObject* parent, std::chrono::milliseconds interval)
    : QObject(parent), FInterval(interval) {
    FReleaseTimer.setSingleShot(true);
    FReleaseTimer.setTimerType(Qt::PreciseTimer);  // never before the interval has passed
    connect(&FReleaseTimer, &QTimer::timeout, this, [this] { Release(); });
    QCoreApplication::instance()->installEventFilter(this);
}

// The repaint manager posts one update request to a window and posts no more
// until that one is handled; a request held here is therefore posted again
// by Release once the window may repaint.
bool PaintThrottle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType()) return false;
    Window& window = WindowOf(static_cast<QWidget*>(watched));
    const std::chrono::milliseconds remaining = Remaining(window);
    if (FDepth == 0 || remaining.count() <= 0) {
        window.Painted.start();
        window.Held = false;
        return false;
    }
    window.Held = true;
    ScheduleRelease(remaining);
    return true;
}

PaintThrottle::Window& PaintThrottle::WindowOf(QWidget* widget) {
    // Entries of destroyed widgets go first. This and push_back can move the elements, so a
    // returned reference holds only until the next call.
    std::erase_if(FWindows, [](const Window& window) { return window.Widget.isNull(); });
    auto found = std::find_if(FWindows.begin(), FWindows.end(),
                              [widget](const Window& window) { return window.Widget == widget; });
    if (found != FWindows.end()) return *found;
    FWindows.push_back({widget, QElapsedTimer(), false});
    return FWindows.back();
}

// With an interval of 40 ms and a repaint 15 ms ago, 25 ms remain. A window not yet painted has
// nothing to wait for.
std::chrono::milliseconds PaintThrottle::Remaining(const Window& window) const {
    if (!window.Painted.isValid()) return std::chrono::milliseconds(0);
    return FInterval - std::chrono::milliseconds(window.Painted.elapsed());
}

void PaintThrottle::Release() {
    for (Window& window : FWindows) {
        if (!window.Held || window.Widget.isNull()) continue;
        const std::chrono::milliseconds remaining = Remaining(window);
        if (remaining.count() > 0) {
            ScheduleRelease(remaining);
            continue;
        }
        window.Held = false;
        // Posting rather than sending keeps eventFilter, and with it changes to FWindows, out of
        // this loop.
        QCoreApplication::postEvent(window.Widget, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

void PaintThrottle::ScheduleRelease(std::chrono::milliseconds delay) {
    // The timer serves all windows, so the earliest deadline wins: with 10 ms left, a call for 25
    // ms changes nothing, and Release schedules the later window itself.
    if (FReleaseTimer.isActive() && FReleaseTimer.remainingTimeAsDuration() <= delay) return;
    FReleaseTimer.start(delay);
}

}  // namespace vcl
