#include "client/ui/desktop/input_text.h"
#include "client/ui/desktop/key_tracker.h"
#include "client/ui/desktop/mouse_coalescer.h"
#include "client/ui/desktop/mouse_tracker.h"
#include "client/ui/desktop/wheel_accumulator.h"

#include <gtest/gtest.h>

namespace
{

MouseCoalescer::Event move(int x, int y, uint32_t mask = 0)
{
    return MouseCoalescer::Event{mask, x, y, 1920, 1080};
}

// Runs |event| through the coalescer as the window does; what went out is appended to |out|.
void feed(MouseCoalescer* coalescer, const MouseCoalescer::Event& event,
          std::vector<MouseCoalescer::Event>* out)
{
    if (std::optional<MouseCoalescer::Event> now = coalescer->add(event))
    {
        coalescer->sent(*now);
        out->push_back(*now);
    }
}

MouseCoalescer::Flush tick(MouseCoalescer* coalescer, std::vector<MouseCoalescer::Event>* out)
{
    MouseCoalescer::Event event;
    const MouseCoalescer::Flush result = coalescer->flush(&event);
    if (result == MouseCoalescer::Flush::SEND)
    {
        coalescer->sent(event);
        out->push_back(event);
    }
    return result;
}

TEST(MouseCoalescerTest, PlainMovesWaitForTheTickAndTheLastOneWins)
{
    MouseCoalescer coalescer;
    std::vector<MouseCoalescer::Event> out;
    feed(&coalescer, move(1, 1), &out);
    feed(&coalescer, move(2, 2), &out);
    feed(&coalescer, move(3, 3), &out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(tick(&coalescer, &out), MouseCoalescer::Flush::SEND);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x, 3);
    EXPECT_EQ(coalescer.droppedCount(), 2);
    EXPECT_EQ(coalescer.sentCount(), 1);
    // Nothing waits: the timer stops.
    EXPECT_EQ(tick(&coalescer, &out), MouseCoalescer::Flush::STOP_TIMER);
}

TEST(MouseCoalescerTest, ButtonsAndWheelGoAtOnce)
{
    MouseCoalescer coalescer;
    std::vector<MouseCoalescer::Event> out;
    feed(&coalescer, move(5, 5), &out);
    // The press goes at once, the move before it is discarded without being counted.
    feed(&coalescer, move(6, 6, 0x1), &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].mask, 0x1u);
    EXPECT_EQ(coalescer.droppedCount(), 0);
    EXPECT_EQ(tick(&coalescer, &out), MouseCoalescer::Flush::STOP_TIMER);

    // Drag: moves with the button held are plain moves now.
    feed(&coalescer, move(7, 7, 0x1), &out);
    EXPECT_EQ(out.size(), 1u);
    // A wheel step with the same buttons is still sent at once.
    feed(&coalescer, move(7, 7, 0x1 | 0x8), &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].mask, 0x9u);
    // The wheel bit is not remembered as a button: the next move with 0x1 is coalesced.
    feed(&coalescer, move(8, 8, 0x1), &out);
    EXPECT_EQ(out.size(), 2u);
}

TEST(MouseCoalescerTest, HorizontalWheelCountsAsAButtonChange)
{
    MouseCoalescer coalescer;
    std::vector<MouseCoalescer::Event> out;
    feed(&coalescer, move(1, 1, 0x80), &out);
    ASSERT_EQ(out.size(), 1u);
    // The last sent buttons keep 0x80, so the next plain move differs and goes at once...
    feed(&coalescer, move(2, 2), &out);
    ASSERT_EQ(out.size(), 2u);
    // ...and then moves are coalesced again.
    feed(&coalescer, move(3, 3), &out);
    EXPECT_EQ(out.size(), 2u);
}

TEST(MouseCoalescerTest, MoveBackToTheSentPositionIsDropped)
{
    MouseCoalescer coalescer;
    std::vector<MouseCoalescer::Event> out;
    feed(&coalescer, move(10, 10), &out);
    tick(&coalescer, &out);
    feed(&coalescer, move(11, 11), &out);
    feed(&coalescer, move(10, 10), &out);
    EXPECT_EQ(tick(&coalescer, &out), MouseCoalescer::Flush::DROPPED);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(coalescer.droppedCount(), 2);

    coalescer.reset();
    EXPECT_EQ(coalescer.droppedCount(), 0);
    EXPECT_EQ(coalescer.sentCount(), 0);
    EXPECT_EQ(tick(&coalescer, &out), MouseCoalescer::Flush::STOP_TIMER);
}

TEST(MouseTrackerTest, WheelStepsAndButtonMasks)
{
    struct Case
    {
        QEvent::Type type;
        Qt::MouseButtons buttons;
        QPoint delta;
        uint32_t mask;
        int count;
    };
    const Case cases[] = {
        {QEvent::Wheel, Qt::NoButton, {0, 360}, 0x008, 3},
        {QEvent::Wheel, Qt::NoButton, {0, 60}, 0x008, 1},
        {QEvent::Wheel, Qt::NoButton, {0, -240}, 0x010, 2},
        {QEvent::Wheel, Qt::NoButton, {120, 0}, 0x080, 1},
        {QEvent::Wheel, Qt::NoButton, {-250, 0}, 0x100, 2},
        // Vertical first.
        {QEvent::Wheel, Qt::NoButton, {500, 120}, 0x008, 1},
        {QEvent::Wheel, Qt::LeftButton, {0, 120}, 0x009, 1},
        {QEvent::MouseButtonPress, Qt::RightButton, {}, 0x004, 1},
        {QEvent::MouseButtonPress, Qt::BackButton, {}, 0x020, 1},
        {QEvent::MouseButtonPress, Qt::ForwardButton | Qt::MiddleButton, {}, 0x042, 1},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, {}, 0x001, 1},
    };
    int x = 0;
    for (const Case& c : cases)
    {
        MouseTracker tracker;
        // A fresh point each time, so nothing is a repeat.
        const MouseTracker::Output out = tracker.event(c.type, c.buttons, QPoint(++x, 1), c.delta);
        EXPECT_EQ(out.mask, c.mask) << x;
        EXPECT_EQ(out.count, c.count) << x;
        EXPECT_EQ(tracker.lastMask(), c.mask & ~MouseTracker::kWheelBits) << x;
    }
}

TEST(MouseTrackerTest, RepeatsAndReleases)
{
    MouseTracker tracker;
    EXPECT_EQ(tracker.event(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5}, {}).count, 1);
    // A move keeps the buttons whatever the event says.
    MouseTracker::Output out = tracker.event(QEvent::MouseMove, Qt::NoButton, {6, 6}, {});
    EXPECT_EQ(out.mask, 0x1u);
    EXPECT_EQ(tracker.event(QEvent::MouseMove, Qt::LeftButton, {6, 6}, {}).count, 0);
    // Wheel with both deltas 0 at the same point and buttons: nothing.
    EXPECT_EQ(tracker.event(QEvent::Wheel, Qt::LeftButton, {6, 6}, {0, 0}).count, 0);

    out = tracker.release();
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.mask, 0u);
    EXPECT_EQ(tracker.lastPos(), QPoint(6, 6));
    EXPECT_EQ(tracker.release().count, 0);
}

TEST(KeyTrackerTest, ReleasingAltAloneAddsCtrlFirst)
{
    KeyTracker keys;
    keys.track(KeyTracker::kLeftAlt, KeyTracker::kPressedFlag);
    bool ctrl_added = false;
    const KeyTracker::Keys out = keys.releaseAll(0x1, &ctrl_added);
    EXPECT_TRUE(ctrl_added);
    const KeyTracker::Keys expected = {
        {KeyTracker::kLeftCtrl, 0x5}, {KeyTracker::kLeftCtrl, 0x1}, {KeyTracker::kLeftAlt, 0x1}};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(keys.releaseAll(0).empty());
}

TEST(KeyTrackerTest, ReleasingWithCtrlHeldOrNoModifier)
{
    KeyTracker keys;
    keys.track(KeyTracker::kRightCtrl, KeyTracker::kPressedFlag);
    keys.track(KeyTracker::kRightGui, KeyTracker::kPressedFlag);
    bool ctrl_added = true;
    KeyTracker::Keys out = keys.releaseAll(0, &ctrl_added);
    EXPECT_FALSE(ctrl_added);
    EXPECT_EQ(out.size(), 2u);

    keys.track(0x70004, KeyTracker::kPressedFlag);
    keys.track(0x70004, KeyTracker::kPressedFlag);  // auto-repeat
    keys.track(0x70005, KeyTracker::kPressedFlag);
    keys.track(0x70005, 0);
    out = keys.releaseAll(0x2, &ctrl_added);
    EXPECT_FALSE(ctrl_added);
    const KeyTracker::Keys expected = {{0x70004, 0x2}};
    EXPECT_EQ(out, expected);
}

TEST(KeyTrackerTest, Combinations)
{
    using K = KeyTracker;
    const K::Keys ctrl_alt_del = {{K::kLeftAlt, 4}, {K::kLeftCtrl, 4}, {0x7004C, 4},
                                  {0x7004C, 0},     {K::kLeftCtrl, 0}, {K::kLeftAlt, 0}};
    EXPECT_EQ(K::combination(Qt::ControlModifier | Qt::AltModifier | Qt::Key_Delete, 0),
              ctrl_alt_del);

    const K::Keys all = {{K::kLeftAlt, 5}, {K::kLeftCtrl, 5},  {K::kLeftShift, 5},
                         {K::kLeftGui, 5}, {0x70029, 5},       {0x70029, 1},
                         {K::kLeftGui, 1}, {K::kLeftShift, 1}, {K::kLeftCtrl, 1},
                         {K::kLeftAlt, 1}};
    EXPECT_EQ(K::combination(Qt::MetaModifier | Qt::ShiftModifier | Qt::ControlModifier |
                                 Qt::AltModifier | Qt::Key_Escape,
                             1),
              all);

    const K::Keys plain = {{0x7003A, 4}, {0x7003A, 0}};
    EXPECT_EQ(K::combination(QKeyCombination(Qt::Key_F1), 0), plain);

    // A key without a USB code sends nothing, modifiers included.
    EXPECT_TRUE(K::combination(Qt::ControlModifier | Qt::Key_Menu, 0).empty());
}

TEST(WheelAccumulatorTest, OneStepPerNotch)
{
    WheelAccumulator wheel;
    EXPECT_EQ(wheel.add({0, 60}).count, 0);
    WheelAccumulator::Steps steps = wheel.add({0, 60});
    ASSERT_EQ(steps.count, 1);
    EXPECT_EQ(steps.deltas[0], QPoint(0, 120));
    EXPECT_EQ(wheel.accumulated(), QPoint(0, 0));

    // Both directions in one event: vertical first; the rest of a direction below a notch stays.
    EXPECT_EQ(wheel.add({100, -100}).count, 0);
    steps = wheel.add({100, -100});
    ASSERT_EQ(steps.count, 2);
    EXPECT_EQ(steps.deltas[0], QPoint(0, -200));
    EXPECT_EQ(steps.deltas[1], QPoint(200, 0));

    // Huge deltas saturate instead of overflowing.
    wheel.reset();
    wheel.add({0, INT_MAX - 10});
    steps = wheel.add({0, INT_MAX});
    ASSERT_EQ(steps.count, 1);
    EXPECT_EQ(steps.deltas[0].y(), INT_MAX);
}

TEST(InputTextTest, CutAt128WithoutSplittingAPair)
{
    EXPECT_EQ(cutInputText(QString(200, QLatin1Char('a'))).size(), 128);
    EXPECT_EQ(cutInputText(QString(128, QLatin1Char('a'))).size(), 128);
    EXPECT_EQ(cutInputText(QString()), QString());

    // 127 units, then a pair: the 128th unit is a high surrogate.
    QString text(127, QLatin1Char('a'));
    text += QString::fromUcs4(U"\U0001F600", 1);
    text += QStringLiteral("tail");
    const QString cut = cutInputText(text);
    EXPECT_EQ(cut.size(), 127);
    EXPECT_EQ(cut, QString(127, QLatin1Char('a')));

    // 126 units and a pair fit exactly.
    QString fits(126, QLatin1Char('a'));
    fits += QString::fromUcs4(U"\U0001F600", 1);
    fits += QStringLiteral("x");
    EXPECT_EQ(cutInputText(fits).size(), 128);
    EXPECT_TRUE(cutInputText(fits).at(127).isLowSurrogate());
}

}  // namespace
