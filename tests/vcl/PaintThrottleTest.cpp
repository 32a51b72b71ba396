// Repaints held back while a loop processes messages: the loop's input and
// posted events still run, and the window's last state is painted in the end.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>
#include <QWidget>

#include <chrono>

#include "platform/vcl/Forms.h"
#include "platform/vcl/PaintThrottle.h"

using namespace std::chrono_literals;
using vcl::PaintThrottle;

namespace {

// A window that remembers what its latest paint showed.
class Canvas : public QWidget {
public:
    Canvas() {
        resize(120, 80);
        show();
    }
    void Change(int value) {
        Value = value;
        update();
    }
    int Value = 0;
    int Painted = -1;  // the value the latest paint showed
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        Painted = Value;
        ++Paints;
    }
};

class PaintThrottleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FCanvas));
        QCoreApplication::processEvents();
        FCanvas.Paints = 0;
    }
    // One pass of a loop over records: a change, then the messages.
    void Pass(PaintThrottle& throttle, int value) {
        FCanvas.Change(value);
        PaintThrottle::Scope scope(throttle);
        QCoreApplication::processEvents();
    }
    Canvas FCanvas;
};

TEST_F(PaintThrottleTest, WithinTheIntervalAWindowRepaintsOnceWhilePostedEventsRun) {
    PaintThrottle throttle(qApp, 1h);
    int posted = 0;
    for (int i = 1; i <= 5; ++i) {
        QMetaObject::invokeMethod(qApp, [&] { ++posted; }, Qt::QueuedConnection);
        Pass(throttle, i);
        EXPECT_EQ(posted, i);
    }
    EXPECT_EQ(FCanvas.Paints, 1);
    EXPECT_EQ(FCanvas.Painted, 1);
}

TEST_F(PaintThrottleTest, OutsideALoopRepaintsAreNotHeld) {
    PaintThrottle throttle(qApp, 1h);
    for (int i = 1; i <= 3; ++i) {
        FCanvas.Change(i);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(FCanvas.Paints, 3);
    EXPECT_EQ(FCanvas.Painted, 3);
}

// The repaint manager waits for the request it posted; a held one must come
// back, or the window would show a stale record until the next input.
TEST_F(PaintThrottleTest, AHeldRepaintIsPaintedOnceTheIntervalHasPassed) {
    PaintThrottle throttle(qApp, 30ms);
    for (int i = 1; i <= 20; ++i) Pass(throttle, i);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FCanvas.Painted == 20; }, 5000));
    FCanvas.Change(21);  // and it repaints as usual afterwards
    EXPECT_TRUE(QTest::qWaitFor([&] { return FCanvas.Painted == 21; }, 5000));
}

TEST_F(PaintThrottleTest, ProcessMessagesRunsPostedEventsAndEndsWithTheLastStatePainted) {
    int posted = 0;
    for (int i = 1; i <= 200; ++i) {
        QMetaObject::invokeMethod(qApp, [&] { ++posted; }, Qt::QueuedConnection);
        FCanvas.Change(i);
        vcl::Application->ProcessMessages();
    }
    EXPECT_EQ(posted, 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FCanvas.Painted == 200; }, 5000));
}

}  // namespace
