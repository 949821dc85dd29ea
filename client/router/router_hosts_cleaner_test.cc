#include "client/router/router_hosts_cleaner.h"

#include "client/router/router_controller_fixture.h"
#include "client/router/router_session.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/router_host_store.h"
#include "messages/router_constants.h"
#include "tests/support/test_util.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace std::chrono_literals;

namespace
{

constexpr qint64 kWeek = 604800;

class RouterHostsCleanerIntegrationTest : public router_test::RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        startRouter(routerOptions());  // Knows host 100 (online) and 200 (offline).
        startWorkers();
        store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    }

    void addHost(quint64 host_id, qint64 check_time)
    {
        RouterHostConfig host;
        host.host_id = host_id;
        host.username = QStringLiteral("user");
        host.password = SecureString(QStringLiteral("kept here"));
        ASSERT_TRUE(RouterHostStore(db()).add(host));
        ASSERT_TRUE(exec(QStringLiteral("UPDATE router_hosts SET check_time=%1 WHERE host_id=%2")
                             .arg(check_time)
                             .arg(host_id)));
    }

    qint64 checkTime(quint64 host_id)
    {
        return queryInt(
            QStringLiteral("SELECT check_time FROM router_hosts WHERE host_id=%1").arg(host_id));
    }

    // The host IDs the router was asked about, in order.
    std::vector<quint64> asked() const
    {
        std::vector<quint64> ids;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ClientToRouter message;
            if (message.ParseFromArray(received.payload.constData(),
                                       static_cast<int>(received.payload.size())) &&
                message.has_check_host_status())
                ids.push_back(message.check_host_status().host_id());
        }
        return ids;
    }
};

TEST_F(RouterHostsCleanerIntegrationTest, ASignInAsksAboutTheTenOldestAndForgetsTheGoneOnes)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Eleven outdated rows: 100 and 200 are known to the router, the others are gone.
    addHost(400, 0);  // Never checked.
    for (quint64 id = 1; id <= 8; ++id) addHost(id, now - kWeek - 100 + qint64(id));
    addHost(100, now - kWeek - 50);
    addHost(200, now - kWeek - 40);
    addHost(300, now - kWeek + 100);  // Checked less than a week ago.

    // The answers are held back, so the check times can be seen before any of them.
    router_->setLateDelay(1s);
    for (int i = 0; i < 10; ++i) router_->misbehave(FakeRouter::Misbehaviour::LATE);
    makeController();
    controller_->reload();
    signInPlain();

    // Oldest check first; the eleventh outdated row (200) waits.
    const std::vector<quint64> expected = {400, 1, 2, 3, 4, 5, 6, 7, 8, 100};
    ASSERT_TRUE(test::waitFor([&]() { return asked().size() == 10; }));
    EXPECT_EQ(asked(), expected);
    // Renewed before any answer came back.
    EXPECT_EQ(queryInt(QStringLiteral("SELECT COUNT(*) FROM router_hosts")), 12);
    for (quint64 id : expected) EXPECT_GE(checkTime(id), now) << id;
    EXPECT_EQ(checkTime(200), now - kWeek - 40);
    EXPECT_EQ(checkTime(300), now - kWeek + 100);

    // Every "not_found" answer removes the row and asks for one record exchange; "ok" keeps it.
    ASSERT_TRUE(waitForSyncCalls(10));
    std::vector<std::string> calls = syncCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exchange"), 9);
    EXPECT_EQ(queryInt(QStringLiteral("SELECT COUNT(*) FROM router_hosts")), 3);
    EXPECT_EQ(queryInt(QStringLiteral("SELECT COUNT(*) FROM router_hosts WHERE host_id IN "
                                      "(100, 200, 300)")),
              3);

    // The next sign-in asks about the one left over; "host_offline" keeps it too.
    router_->closeConnections();
    ASSERT_TRUE(waitForAuthenticated(2));
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
    inject(loginResult(7, "guid-plain"));
    ASSERT_TRUE(test::waitFor([&]() { return asked().size() == 11; }));
    EXPECT_EQ(asked().back(), 200u);
    test::waitFor([]() { return false; }, 200ms);
    EXPECT_EQ(queryInt(QStringLiteral("SELECT COUNT(*) FROM router_hosts")), 3);
    calls = syncCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exchange"), 9);
}

TEST_F(RouterHostsCleanerIntegrationTest, AWeekToTheSecondIsNotOutdated)
{
    // The same second for the rows and the query; tried again if the clock ticks in between.
    for (int attempt = 0; attempt < 5; ++attempt)
    {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(exec(QStringLiteral("DELETE FROM router_hosts")));
        addHost(1, now - kWeek);
        addHost(2, now - kWeek - 1);
        QList<unsigned long long> ids;
        ASSERT_TRUE(RouterHostStore(db()).outdated(&ids));
        if (QDateTime::currentSecsSinceEpoch() != now)
            continue;
        EXPECT_EQ(ids, QList<unsigned long long>{2});
        return;
    }
    FAIL() << "the clock kept moving";
}

TEST_F(RouterHostsCleanerIntegrationTest, LostAnswersAreCountedAndTheRunEndsOnce)
{
    makeController();
    controller_->reload();
    signInPlain();  // Nothing outdated yet: that run ends at once.

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (quint64 id : {100, 5, 6}) addHost(id, now - 2 * kWeek);
    for (int i = 0; i < 3; ++i) router_->misbehave(FakeRouter::Misbehaviour::DROP);

    RouterHostsCleaner cleaner;
    QSignalSpy finished(&cleaner, &RouterHostsCleaner::sig_finished);
    cleaner.start();
    ASSERT_TRUE(test::waitFor([&]() { return asked().size() == 3; }));
    EXPECT_EQ(finished.count(), 0);

    // The session ends: each pending request is answered "lost_connection" and counted.
    controller_->onRouterError(TcpChannel::ErrorCode::REMOTE_HOST_CLOSED);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(queryInt(QStringLiteral("SELECT COUNT(*) FROM router_hosts")), 3);

    // A second start does nothing.
    cleaner.start();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(RouterHostsCleanerIntegrationTest, WithoutASessionOrOutdatedRowsTheRunEndsAtOnce)
{
    RouterHostsCleaner without_controller;
    QSignalSpy first(&without_controller, &RouterHostsCleaner::sig_finished);
    without_controller.start();
    EXPECT_EQ(first.count(), 1);

    makeController();
    controller_->reload();
    signInPlain();
    addHost(100, QDateTime::currentSecsSinceEpoch());
    RouterHostsCleaner nothing_old;
    QSignalSpy second(&nothing_old, &RouterHostsCleaner::sig_finished);
    nothing_old.start();
    EXPECT_EQ(second.count(), 1);
    EXPECT_TRUE(asked().empty());
}

}  // namespace
