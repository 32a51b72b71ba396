// Holds back window repaints while a loop processes messages record by
// record: repainting a window after every record costs far more than the
// loop's own work, and a few dozen frames a second show the loop moving.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <vector>

namespace vcl {

class PaintThrottle : public QObject {
public:
    // Watches every window of the application; `interval` is the least time
    // between two repaints of one window while a Scope is open.
    PaintThrottle(QObject* parent, std::chrono::milliseconds interval);

    // Open while one message-processing pass of a loop runs; passes nest.
    class Scope {
    public:
        explicit Scope(PaintThrottle& throttle) : FThrottle(throttle) { ++FThrottle.FDepth; }
        ~Scope() { --FThrottle.FDepth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PaintThrottle& FThrottle;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Window {
        QPointer<QWidget> Widget;
        QElapsedTimer Painted;  // since the last repaint let through
        bool Held = false;      // a repaint is owed
    };

    Window& WindowOf(QWidget* widget);
    std::chrono::milliseconds Remaining(const Window& window) const;
    // Asks each held window whose interval has passed to repaint, so its last
    // state shows even when no further change comes.
    void Release();
    void ScheduleRelease(std::chrono::milliseconds delay);

    std::chrono::milliseconds FInterval;
    int FDepth = 0;
    std::vector<Window> FWindows;
    QTimer FReleaseTimer;
};

}  // namespace vcl
