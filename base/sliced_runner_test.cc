#include "base/sliced_runner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace std::chrono_literals;

// Runs the event loop until |done| or a bound that only catches a hang.
template <typename Done>
bool spinUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The work is spread over passes of the event loop: nothing runs in start() itself, each slice
// stops at its deadline, and events posted meanwhile are handled between two slices.
TEST(SlicedRunnerTest, RunsAcrossPassesWithTheLoopsOtherWorkInBetween)
{
    SlicedRunner runner(1ms);
    int items = 0;
    std::vector<int> slice_items;
    int posted_seen_at = -1;
    runner.start(
        [&](const QDeadlineTimer& deadline)
        {
            int in_slice = 0;
            // Each item is a few microseconds of work; the deadline ends the slice.
            while (items < 5000 && !deadline.hasExpired())
            {
                QElapsedTimer spin;
                spin.start();
                while (spin.nsecsElapsed() < 5000)
                {
                }
                ++items;
                ++in_slice;
            }
            slice_items.push_back(in_slice);
            if (slice_items.size() == 1)
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&] { posted_seen_at = items; },
                    Qt::QueuedConnection);
            return items == 5000;
        });
    EXPECT_EQ(items, 0);
    EXPECT_TRUE(runner.running());

    ASSERT_TRUE(spinUntil([&] { return !runner.running(); }));
    EXPECT_EQ(items, 5000);
    EXPECT_GT(slice_items.size(), 2u);
    EXPECT_EQ(runner.slicesRun(), static_cast<int>(slice_items.size()));
    // The queued call ran after the first slice and before the last.
    EXPECT_GE(posted_seen_at, slice_items.front());
    EXPECT_LT(posted_seen_at, 5000);
}

// start() drops unfinished work, cancel() drops it where it stands, finishNow() ends it in this
// pass: the dropped step never runs again, also when it is the step that replaces itself.
TEST(SlicedRunnerTest, ReplacedCancelledAndFinishedWorkStopsWhereItIs)
{
    SlicedRunner runner(0ms);

    // Replaced from outside.
    int first = 0;
    int second = 0;
    runner.start([&](const QDeadlineTimer&) { return ++first == 1000; });
    ASSERT_TRUE(spinUntil([&] { return first >= 2; }));
    const int first_at_replace = first;
    runner.start([&](const QDeadlineTimer&) { return ++second == 3; });
    ASSERT_TRUE(spinUntil([&] { return !runner.running(); }));
    EXPECT_EQ(first, first_at_replace);
    EXPECT_EQ(second, 3);

    // Replaced from inside its own step.
    int outer = 0;
    int inner = 0;
    runner.start(
        [&](const QDeadlineTimer&)
        {
            ++outer;
            runner.start([&](const QDeadlineTimer&) { return ++inner == 2; });
            return false;
        });
    ASSERT_TRUE(spinUntil([&] { return !runner.running(); }));
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 2);

    // Cancelled from inside and from outside.
    int cancelled = 0;
    runner.start(
        [&](const QDeadlineTimer&)
        {
            ++cancelled;
            runner.cancel();
            return false;
        });
    ASSERT_TRUE(spinUntil([&] { return !runner.running(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelled, 1);
    int outside = 0;
    runner.start([&](const QDeadlineTimer&) { return ++outside == 1000000; });
    runner.cancel();
    QCoreApplication::processEvents();
    EXPECT_EQ(outside, 0);
    EXPECT_FALSE(runner.running());

    // Finished now, with a deadline that never expires.
    int whole = 0;
    bool saw_forever = true;
    runner.start(
        [&](const QDeadlineTimer& deadline)
        {
            saw_forever = saw_forever && deadline.isForever();
            return ++whole == 4;
        });
    EXPECT_TRUE(runner.finishNow());
    EXPECT_EQ(whole, 4);
    EXPECT_TRUE(saw_forever);
    EXPECT_FALSE(runner.running());
    EXPECT_FALSE(runner.finishNow());
}

}  // namespace
