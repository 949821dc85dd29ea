#include "client/router/router_controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

// Opens and closes the router context, which the sign-in does in the program.
class ContextController : public RouterController
{
public:
    using RouterController::dropContext;
    using RouterController::makeContext;
};

QString textOf(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<RouterEvent>().text;
}

TEST(RouterControllerTest, KeepsTheLastHundredEventsAndSignalsEveryOne)
{
    ContextController controller;
    EXPECT_EQ(RouterController::instance(), &controller);
    controller.makeContext();
    QSignalSpy spy(&controller, &RouterController::sig_event);

    for (int i = 1; i <= 101; ++i) controller.addEvent(RouterEvent::WARNING, QString::number(i));

    EXPECT_EQ(spy.count(), 101);
    const QList<RouterEvent> events = controller.events();
    ASSERT_EQ(events.size(), RouterController::kMaxEvents);
    EXPECT_EQ(events.first().text, QStringLiteral("2"));
    EXPECT_EQ(events.last().text, QStringLiteral("101"));
    EXPECT_EQ(events.last().severity, RouterEvent::WARNING);
    EXPECT_TRUE(events.last().time.isValid());
    EXPECT_EQ(textOf(spy, 100), QStringLiteral("101"));
}

TEST(RouterControllerTest, WithoutContextEventsAreSignalledButNotKept)
{
    ContextController controller;
    QSignalSpy spy(&controller, &RouterController::sig_event);

    controller.addEvent(RouterEvent::ERROR, QStringLiteral("lost"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(controller.events().isEmpty());

    controller.clearEvents();
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(textOf(spy, 1), QStringLiteral("Event history cleared."));
    EXPECT_TRUE(controller.events().isEmpty());

    // The log goes with the context.
    controller.makeContext();
    controller.addEvent(RouterEvent::INFO, QStringLiteral("kept"));
    EXPECT_EQ(controller.events().size(), 1);
    controller.dropContext();
    EXPECT_TRUE(controller.events().isEmpty());
    controller.makeContext();
    EXPECT_TRUE(controller.events().isEmpty());
}

TEST(RouterControllerTest, ClearingLeavesOneEntry)
{
    ContextController controller;
    controller.makeContext();
    for (int i = 0; i < 5; ++i) controller.addEvent(RouterEvent::INFO, QStringLiteral("x"));
    QSignalSpy spy(&controller, &RouterController::sig_event);

    controller.clearEvents();

    const QList<RouterEvent> events = controller.events();
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().text, QStringLiteral("Event history cleared."));
    EXPECT_EQ(events.first().severity, RouterEvent::INFO);
    EXPECT_EQ(spy.count(), 1);
}

TEST(RouterControllerDeathTest, OneControllerAtATime)
{
    EXPECT_DEATH(RouterController::instance(), "g_instance");
    EXPECT_DEATH(
        {
            RouterController first;
            RouterController second;
        },
        "!g_instance");
}

}  // namespace
