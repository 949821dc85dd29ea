/*
 * Drives the router checks on a real event loop, with and without a signed-in session, and
 * compares the recorded results and number of ends with what each situation should give. A test
 * prepares the router, builds the checker with its signals recorded, starts it and turns the loop
 * until the end is signalled. Some then keep the loop turning, so that a stray result or a second
 * end would show. One test goes through the online checker instead, to cover its cache as well.
 */
#include "client/online_checker/online_checker_router.h"

#include "client/online_checker/online_checker.h"
#include "client/router/router_controller_fixture.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

namespace
{

using Result = std::pair<qint64, OnlineStatus>;

// |id| is the local id that results carry; |host_id| is the router's number for the host, kept as
// text in the address. Two hosts may share a |host_id| and still be told apart by |id|.
LocalHostConfig routerHost(qint64 id, const QString& host_id)
{
    LocalHostConfig host;
    host.id = id;
    host.address = host_id;
    return host;
}

// Router checks against the fake router, which knows host 100 (online) and host 200 (offline).
class OnlineCheckerRouterIntegrationTest : public router_test::RouterControllerFixture
{
protected:
    // Brings up the fake router and a controller with one stored account, then signs in. Tests
    // that leave this out have no session, so their hosts come out SKIPPED.
    void signIn()
    {
        startRouter(routerOptions());
        startWorkers();
        makeController();
        store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
        controller_->reload();
        signInPlain();
    }

    // The checker copies timing_ here, so a test that changes a limit must do so before this call.
    // The hosts are asked in list order.
    void makeChecker(const QList<LocalHostConfig>& hosts)
    {
        QQueue<LocalHostConfig> queue;
        for (const LocalHostConfig& host : hosts) queue.enqueue(host);
        checker_ = std::make_unique<OnlineCheckerRouter>(queue, timing_);
        QObject::connect(checker_.get(), &OnlineCheckerRouter::sig_checkerResult, &receiver_,
                         [this](qint64 id, OnlineStatus status) {
                             results_.push_back({id, status});
                         });
        QObject::connect(checker_.get(), &OnlineCheckerRouter::sig_checkerFinished, &receiver_,
                         [this]() { ++finishes_; });
    }

    // False when no end came within |timeout|. finishes_ is not reset in this fixture, so this can
    // wait for the first end only.
    bool waitForFinish(std::chrono::milliseconds timeout = 5s)
    {
        return test::waitFor([this]() { return finishes_ > 0; }, timeout);
    }

    // Turns the loop for the full duration instead of stopping at a condition, because the tests
    // use it to show that nothing more arrives.
    static void settle(std::chrono::milliseconds duration)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < duration.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(5ms);
        }
    }

    void TearDown() override
    {
        // Deleted before the base fixture cleans up, so no check is still under way during that
        // cleanup.
        checker_.reset();
        RouterControllerFixture::TearDown();
    }

    OnlineCheckTiming timing_;
    std::unique_ptr<OnlineCheckerRouter> checker_;
    std::vector<Result> results_;
    int finishes_ = 0;
};

// With no controller made there is no session, so each host takes the SKIPPED branch without a
// request.
TEST_F(OnlineCheckerRouterIntegrationTest, WithoutAControllerEveryHostIsSkipped)
{
    makeChecker({routerHost(1, QStringLiteral("100")), routerHost(2, QStringLiteral("200"))});
    checker_->start();
    ASSERT_TRUE(waitForFinish());
    EXPECT_EQ(results_,
              (std::vector<Result>{{1, OnlineStatus::SKIPPED}, {2, OnlineStatus::SKIPPED}}));
    EXPECT_EQ(finishes_, 1);
}

TEST_F(OnlineCheckerRouterIntegrationTest, NotSignedInEveryHostIsSkippedAtOnce)
{
    startRouter(routerOptions());
    startWorkers();
    makeController();  // No router record: no session ever.
    makeChecker({routerHost(1, QStringLiteral("100")), routerHost(2, QStringLiteral("100")),
                 routerHost(3, QStringLiteral("200"))});

    QElapsedTimer elapsed;
    elapsed.start();
    checker_->start();
    // One host per turn of the loop: the first inside start(), the others after.
    EXPECT_EQ(results_.size(), 1u);
    ASSERT_TRUE(waitForFinish());
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_EQ(results_, (std::vector<Result>{{1, OnlineStatus::SKIPPED},
                                             {2, OnlineStatus::SKIPPED},
                                             {3, OnlineStatus::SKIPPED}}));
    EXPECT_EQ(finishes_, 1);
}

TEST_F(OnlineCheckerRouterIntegrationTest, TheRoutersAnswersThroughTheOnlineChecker)
{
    signIn();
    // A local checker with recorders of its own; the fixture's checker_, results_ and finishes_
    // stay unused in this test.
    OnlineChecker checker(timing_, nullptr);
    std::vector<Result> results;
    int finishes = 0;
    QObject::connect(&checker, &OnlineChecker::sig_checkerResult, &receiver_,
                     [&](qint64 id, OnlineStatus status) {
                         results.push_back({id, status});
                     });
    QObject::connect(&checker, &OnlineChecker::sig_checkerFinished, &receiver_,
                     [&]() { ++finishes; });

    // "ok", "host_offline", "not_found", and the same host again; the ids reported are the
    // local ones, in queue order.
    const QList<LocalHostConfig> hosts = {
        routerHost(11, QStringLiteral("100")), routerHost(12, QStringLiteral("200")),
        routerHost(13, QStringLiteral("300")), routerHost(14, QStringLiteral("100"))};
    checker.start(hosts);
    ASSERT_TRUE(test::waitFor([&]() { return finishes > 0; }));
    settle(100ms);
    const std::vector<Result> expected = {{11, OnlineStatus::ONLINE},
                                          {12, OnlineStatus::OFFLINE},
                                          {13, OnlineStatus::OFFLINE},
                                          {14, OnlineStatus::ONLINE}};
    EXPECT_EQ(results, expected);
    EXPECT_EQ(finishes, 1);
    // The count also holds the sign-in's traffic, so it serves only as a baseline for the second
    // run.
    const size_t requests = router_->received().size();

    // All four are cached now: the next run asks the router nothing.
    results.clear();
    finishes = 0;
    checker.start(hosts);
    ASSERT_TRUE(test::waitFor([&]() { return finishes > 0; }));
    settle(100ms);
    EXPECT_EQ(results, expected);
    // An unchanged count shows that OFFLINE answers are cached just like ONLINE ones: hosts 12 and
    // 13 are reported again without a request.
    EXPECT_EQ(router_->received().size(), requests);
}

TEST_F(OnlineCheckerRouterIntegrationTest, TheRunLimitSkipsTheRestAndALateAnswerIsIgnored)
{
    signIn();
    // The run ends at 300 ms and the answer is due at about 1000 ms, so the answer to host 1 falls
    // well after the end.
    timing_.router_limit = 300ms;
    router_->setLateDelay(1000ms);
    // Switched on only after signIn(), so the sign-in itself is not delayed.
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    makeChecker({routerHost(1, QStringLiteral("100")), routerHost(2, QStringLiteral("200"))});

    QElapsedTimer elapsed;
    elapsed.start();
    checker_->start();
    ASSERT_TRUE(waitForFinish());
    // The limit's timer is a coarse one, which may fire a few per cent early.
    EXPECT_GE(elapsed.elapsed(), 250);
    // Host 1 was asked and host 2 was not, yet both are SKIPPED: at the limit the two are still in
    // the queue and are reported together.
    EXPECT_EQ(results_,
              (std::vector<Result>{{1, OnlineStatus::SKIPPED}, {2, OnlineStatus::SKIPPED}}));

    // The late answer to host 1 comes and goes.
    settle(1200ms);
    // The wait runs from about 300 ms to 1500 ms, past the late answer. That answer finds the
    // queue empty and is dropped, so the counts stay as they were.
    EXPECT_EQ(results_.size(), 2u);
    EXPECT_EQ(finishes_, 1);
}

// Shows the difference between a host whose request was cut off and hosts whose turn came with no
// session left.
TEST_F(OnlineCheckerRouterIntegrationTest, TheSessionEndingMidRequestMakesThatHostOffline)
{
    signIn();
    router_->misbehave(FakeRouter::Misbehaviour::DROP);
    makeChecker({routerHost(1, QStringLiteral("100")), routerHost(2, QStringLiteral("200")),
                 routerHost(3, QStringLiteral("100"))});

    checker_->start();
    ASSERT_TRUE(router_->waitForReceived(2, 5s));  // The sign-in's response, then the request.
    EXPECT_TRUE(results_.empty());
    // Closed only once the request has arrived; closing earlier could leave host 1 without a
    // session, and it would then be SKIPPED like the others.
    router_->closeConnections();

    ASSERT_TRUE(waitForFinish());
    // The end of the session answers host 1's request with something other than "ok", hence
    // OFFLINE. The checks for hosts 2 and 3 then find no session.
    EXPECT_EQ(results_, (std::vector<Result>{{1, OnlineStatus::OFFLINE},
                                             {2, OnlineStatus::SKIPPED},
                                             {3, OnlineStatus::SKIPPED}}));
    EXPECT_EQ(finishes_, 1);
}

}  // namespace
