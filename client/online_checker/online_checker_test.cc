#include "client/online_checker/online_checker.h"

#include "client/online_checker/online_checker_direct.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"
#include "messages/peer.pb.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/server_process.h"
#include "tests/peers/web_server_peer.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

using namespace std::chrono_literals;

namespace
{

const QString kUser = QStringLiteral("probe-user");
const QString kPassword = QStringLiteral("probe password");

using Result = std::pair<qint64, OnlineStatus>;

FakeHost::Options hostOptions(bool silent = false)
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
    options.silent = silent;
    return options;
}

LocalHostConfig hostAt(qint64 id, const QString& address, const QString& password = kPassword)
{
    LocalHostConfig host;
    host.id = id;
    host.address = address;
    host.username = kUser;
    host.password = SecureString(password);
    return host;
}

QString loopback(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

// An online checker on a fresh address book, with its signals recorded and a clock the test sets.
class OnlineCheckerTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        now_ = TimePoint() + 1000h;
        timing_.clock = [this]()
        {
            return now_;
        };
    }

    void TearDown() override
    {
        checker_.reset();
        AddressBookTest::TearDown();
    }

    void makeChecker()
    {
        checker_ = std::make_unique<OnlineChecker>(timing_, nullptr);
        QObject::connect(checker_.get(), &OnlineChecker::sig_checkerResult, &receiver_,
                         [this](qint64 id, OnlineStatus status)
                         {
                             results_.push_back({id, status});
                             ++results_by_id_[id];
                         });
        QObject::connect(checker_.get(), &OnlineChecker::sig_checkerFinished, &receiver_,
                         [this]() { ++finishes_; });
    }

    // Starts a run and waits for its end; then lets the loop run a little longer so that a
    // second end or a stray result would show.
    bool run(const QList<LocalHostConfig>& hosts, std::chrono::milliseconds timeout = 10s)
    {
        results_.clear();
        results_by_id_.clear();
        finishes_ = 0;
        checker_->start(hosts);
        const bool finished = test::waitFor([this]() { return finishes_ > 0; }, timeout);
        settle();
        return finished;
    }

    static void settle(std::chrono::milliseconds duration = 100ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < duration.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(5ms);
        }
    }

    // Runs |function| on the probe thread, behind everything already posted there, and waits for
    // it without running this thread's loop.
    void onProbeThread(const std::function<void()>& function)
    {
        auto* context = new QObject();
        context->moveToThread(checker_->probeThreadForTesting());
        std::atomic<bool> done = false;
        QMetaObject::invokeMethod(
            context,
            [&, context]()
            {
                function();
                done = true;
                context->deleteLater();
            },
            Qt::QueuedConnection);
        while (!done) std::this_thread::sleep_for(1ms);
    }

    void setProxy(ProxySettings::Type type, quint16 port, const QString& user = QString(),
                  const QString& password = QString())
    {
        ProxyConfig proxy;
        proxy.enabled = true;
        proxy.type = type;
        proxy.address = QStringLiteral("127.0.0.1");
        proxy.port = port;
        proxy.user_name = user;
        proxy.password = SecureString(password);
        ASSERT_TRUE(SettingsStore(db()).setProxyConfig(proxy));
    }

    TimePoint now_;
    OnlineCheckTiming timing_;
    std::unique_ptr<OnlineChecker> checker_;
    QObject receiver_;
    std::vector<Result> results_;
    std::map<qint64, int> results_by_id_;
    int finishes_ = 0;
};

// --- Direct probes --------------------------------------------------------------------------

class OnlineCheckerDirectIntegrationTest : public OnlineCheckerTest
{
};

TEST_F(OnlineCheckerDirectIntegrationTest, ThirtyProbesAtOnceAndTheNextWhenOneReports)
{
    // 30 hosts that accept and never answer hold every slot; the 31st, which would answer, is
    // not even connected to until one of them has reported. The same on one probe thread and
    // spread over several.
    for (const int threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        FakeHost silent(hostOptions(true));
        FakeHost answering(hostOptions());
        // Long enough for all 30 to connect on a slow (sanitizer) build before the first gives
        // up.
        timing_.probe_limit = 2500ms;
        timing_.probe_threads = threads;
        makeChecker();

        QList<LocalHostConfig> hosts;
        for (int i = 1; i <= 30; ++i) hosts.append(hostAt(i, loopback(silent.port())));
        hosts.append(hostAt(31, loopback(answering.port())));

        results_.clear();
        results_by_id_.clear();
        finishes_ = 0;
        checker_->start(hosts);
        ASSERT_TRUE(test::waitFor([&]() { return silent.openConnectionCount() == 30; }));
        settle(300ms);
        EXPECT_EQ(answering.connectionCount(), 0);
        EXPECT_TRUE(results_.empty());

        ASSERT_TRUE(test::waitFor([&]() { return finishes_ > 0; }, 10s));
        settle();
        ASSERT_EQ(results_.size(), 31u);
        EXPECT_EQ(finishes_, 1);
        // The 31st starts when the first silent host gives up; the other silent hosts give up at
        // about the same moment, but on a busy machine one of them may report after it.
        EXPECT_NE(results_.front().first, 31);
        for (const auto& [id, status] : results_)
        {
            EXPECT_EQ(results_by_id_[id], 1) << id;
            EXPECT_EQ(status, id == 31 ? OnlineStatus::ONLINE : OnlineStatus::OFFLINE) << id;
        }
        EXPECT_EQ(results_by_id_.size(), 31u);
        EXPECT_EQ(silent.peakOpenConnectionCount(), 30);
        EXPECT_EQ(answering.connectionCount(), 1);
        EXPECT_EQ(answering.authenticatedCount(), 1);
        // Every probe is dropped with its connection once it has reported.
        EXPECT_TRUE(test::waitFor([&]() { return silent.openConnectionCount() == 0; }));
        EXPECT_TRUE(test::waitFor([&]() { return answering.openConnectionCount() == 0; }));
    }
}

// --- Several probe threads ------------------------------------------------------------------

class OnlineCheckerProbeThreadsIntegrationTest : public OnlineCheckerTest
{
protected:
    static constexpr int kThreads = 4;

    void SetUp() override
    {
        OnlineCheckerTest::SetUp();
        timing_.probe_threads = kThreads;
    }

    // Holds |thread| until |release| is set (or a minute has passed), without waiting here.
    static void holdThread(QThread* thread, const std::atomic<bool>& release,
                           std::atomic<bool>* held)
    {
        auto* context = new QObject();
        context->moveToThread(thread);
        QMetaObject::invokeMethod(
            context,
            [context, &release, held]()
            {
                *held = true;
                const auto until = std::chrono::steady_clock::now() + 60s;
                while (!release && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(1ms);
                context->deleteLater();
            },
            Qt::QueuedConnection);
    }
};

TEST_F(OnlineCheckerProbeThreadsIntegrationTest, EveryHostGetsOneResultAndTheEndComesLast)
{
    FakeHost first(hostOptions());
    FakeHost second(hostOptions());
    const RefusingPort gone;
    timing_.probe_limit = 60s;
    makeChecker();
    size_t results_at_end = 0;
    QObject::connect(checker_.get(), &OnlineChecker::sig_checkerFinished, &receiver_,
                     [&]() { results_at_end = results_.size(); });

    // More hosts than slots, so that slots on every thread are refilled; the same id twice.
    QList<LocalHostConfig> hosts;
    std::map<qint64, OnlineStatus> expected;
    for (qint64 id = 1; id <= 48; ++id)
    {
        switch (id % 4)
        {
            case 0:
                hosts.append(hostAt(id, loopback(gone.port())));
                expected[id] = OnlineStatus::OFFLINE;
                break;
            case 1:
                hosts.append(hostAt(id, loopback(first.port()), QStringLiteral("wrong")));
                expected[id] = OnlineStatus::OFFLINE;
                break;
            default:
                hosts.append(hostAt(id, loopback((id % 4 == 2 ? first : second).port())));
                expected[id] = OnlineStatus::ONLINE;
                break;
        }
    }
    hosts.append(hostAt(2, loopback(second.port())));

    ASSERT_TRUE(run(hosts, 60s));
    EXPECT_EQ(finishes_, 1);
    EXPECT_EQ(results_.size(), 49u);
    EXPECT_EQ(results_at_end, 49u);
    for (const auto& [id, status] : expected)
    {
        EXPECT_EQ(results_by_id_[id], id == 2 ? 2 : 1) << id;
        for (const Result& result : results_)
        {
            if (result.first == id)
            {
                EXPECT_EQ(result.second, status) << id;
            }
        }
    }
    EXPECT_EQ(first.authenticatedCount() + second.authenticatedCount(), 25);
    // The pool was used, no further than it goes.
    const QList<QThread*> threads = checker_->probeThreadsForTesting();
    EXPECT_EQ(threads.size(), kThreads);
    for (QThread* thread : threads) EXPECT_TRUE(thread->isRunning());
}

TEST_F(OnlineCheckerProbeThreadsIntegrationTest, AProbeOnABusyThreadHoldsUpNoOther)
{
    // One host per thread: while the second thread is held, the probes on the other three
    // report; the held one reports once its thread runs again.
    FakeHost answering(hostOptions());
    timing_.probe_limit = 60s;
    makeChecker();
    QList<LocalHostConfig> hosts;
    for (qint64 id = 1; id <= kThreads; ++id) hosts.append(hostAt(id, loopback(answering.port())));

    checker_->start(hosts);
    std::atomic<bool> release = false;
    std::atomic<bool> held = false;
    holdThread(checker_->probeThreadsForTesting().at(1), release, &held);
    const bool others_reported = test::waitFor(
        [&]() { return results_.size() >= size_t(kThreads - 1); }, 30s);
    settle(200ms);
    const size_t while_held = results_.size();
    release = true;
    ASSERT_TRUE(others_reported);
    EXPECT_TRUE(held);
    EXPECT_EQ(while_held, size_t(kThreads - 1));
    EXPECT_EQ(finishes_, 0);

    ASSERT_TRUE(test::waitFor([this]() { return finishes_ > 0; }, 30s));
    settle();
    EXPECT_EQ(results_.size(), size_t(kThreads));
    for (const Result& result : results_) EXPECT_EQ(result.second, OnlineStatus::ONLINE);
    EXPECT_EQ(finishes_, 1);
}

TEST_F(OnlineCheckerProbeThreadsIntegrationTest, AnAbandonedRunClosesItsProbesOnEveryThread)
{
    FakeHost silent(hostOptions(true));
    FakeHost answering(hostOptions());
    timing_.probe_limit = 60s;
    makeChecker();

    // 30 probes under way over every thread, 10 hosts still queued.
    QList<LocalHostConfig> abandoned;
    for (qint64 id = 1; id <= 40; ++id) abandoned.append(hostAt(id, loopback(silent.port())));
    checker_->start(abandoned);
    ASSERT_TRUE(test::waitFor([&]() { return silent.openConnectionCount() == 30; }));

    ASSERT_TRUE(run({hostAt(100, loopback(answering.port())), hostAt(101, QString())}));
    EXPECT_EQ(results_by_id_[100], 1);
    EXPECT_EQ(results_by_id_[101], 1);
    EXPECT_EQ(results_.size(), 2u);
    EXPECT_EQ(finishes_, 1);
    // Every probe of the old run went, with its connection; its queue was never taken up.
    EXPECT_TRUE(test::waitFor([&]() { return silent.openConnectionCount() == 0; }));
    EXPECT_EQ(silent.connectionCount(), 30);

    // The same when the checker goes in the middle of a run.
    checker_->start(abandoned);
    ASSERT_TRUE(test::waitFor([&]() { return silent.openConnectionCount() == 30; }));
    checker_.reset();
    EXPECT_TRUE(test::waitFor([&]() { return silent.openConnectionCount() == 0; }));
    EXPECT_EQ(silent.connectionCount(), 60);
}

TEST_F(OnlineCheckerDirectIntegrationTest, ASilentHostIsOfflineAtTheLimitFromTheProbesCreation)
{
    FakeHost silent(hostOptions(true));
    timing_.probe_limit = 800ms;
    makeChecker();

    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(run({hostAt(1, loopback(silent.port()))}));
    EXPECT_EQ(results_, std::vector<Result>{Result(1, OnlineStatus::OFFLINE)});
    EXPECT_GE(elapsed.elapsed(), 800);
    EXPECT_EQ(silent.connectionCount(), 1);
}

TEST_F(OnlineCheckerDirectIntegrationTest, FailuresAreOfflineAsSoonAsTheChannelReportsThem)
{
    FakeHost answering(hostOptions());
    const RefusingPort gone;
    // Far beyond the wait below: an OFFLINE seen here came from the failure, not the limit.
    timing_.probe_limit = 60s;
    makeChecker();

    ASSERT_TRUE(
        run({hostAt(1, loopback(gone.port())), hostAt(2, QStringLiteral("no-such-host.invalid")),
             hostAt(3, loopback(answering.port()), QStringLiteral("wrong password")),
             hostAt(4, loopback(answering.port()))},
            15s));
    std::map<qint64, OnlineStatus> by_id;
    for (const Result& result : results_) by_id[result.first] = result.second;
    EXPECT_EQ(results_.size(), 4u);
    EXPECT_EQ(by_id[1], OnlineStatus::OFFLINE);
    EXPECT_EQ(by_id[2], OnlineStatus::OFFLINE);
    EXPECT_EQ(by_id[3], OnlineStatus::OFFLINE);
    EXPECT_EQ(by_id[4], OnlineStatus::ONLINE);
    EXPECT_EQ(finishes_, 1);
    // The probe really went in as a probe for a desktop session.
    const auto response = answering.lastResponse();
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->session_type(), static_cast<uint32_t>(proto::peer::SESSION_TYPE_DESKTOP));
}

// A web server where a host was expected is offline as soon as it answers, refresh after
// refresh, and none of them writes an error line: it is a wrong address, no fault of ours.
TEST_F(OnlineCheckerDirectIntegrationTest, AWebServerOnTheHostsPortIsOfflineWithoutAnErrorLine)
{
    const std::unique_ptr<WebServerPeer> web = WebServerPeer::start();
    ASSERT_TRUE(web) << ServerProcess::lastError().toStdString();
    // Far beyond the wait below: an OFFLINE seen here came from the answer, not the limit.
    timing_.probe_limit = 60s;
    makeChecker();

    const QString log = test::capturedLog(
        [&]()
        {
            for (int refresh = 0; refresh < 3; ++refresh)
            {
                checker_->invalidate({1});
                ASSERT_TRUE(run({hostAt(1, loopback(web->port()))}, 15s)) << refresh;
                EXPECT_EQ(results_, std::vector<Result>{Result(1, OnlineStatus::OFFLINE)});
            }
        });
    EXPECT_FALSE(log.contains(QStringLiteral("\"ERROR\""))) << log.toStdString();
}

TEST_F(OnlineCheckerDirectIntegrationTest, TheSameHostTwiceIsProbedTwice)
{
    FakeHost answering(hostOptions());
    makeChecker();

    ASSERT_TRUE(
        run({hostAt(7, loopback(answering.port())), hostAt(7, loopback(answering.port()))}));
    EXPECT_EQ(results_,
              (std::vector<Result>{{7, OnlineStatus::ONLINE}, {7, OnlineStatus::ONLINE}}));
    EXPECT_EQ(finishes_, 1);
    EXPECT_EQ(answering.authenticatedCount(), 2);
}

TEST_F(OnlineCheckerDirectIntegrationTest, AnAddressWithoutPortIsProbedOnTheDefaultPort)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(OnlineCheckerDirect::kDefaultPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int one = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 4) != 0)
    {
        ::close(listener);
        GTEST_SKIP() << "port 8050 is taken on this machine";
    }

    // Nobody answers there: the probe ends at its limit, but its connection arrived.
    timing_.probe_limit = 500ms;
    makeChecker();
    ASSERT_TRUE(run({hostAt(1, QStringLiteral("127.0.0.1"))}));
    EXPECT_EQ(results_, std::vector<Result>{Result(1, OnlineStatus::OFFLINE)});
    const int accepted = ::accept(listener, nullptr, nullptr);
    EXPECT_GE(accepted, 0);
    if (accepted >= 0)
        ::close(accepted);
    ::close(listener);
}

TEST_F(OnlineCheckerDirectIntegrationTest, AProbeThatAuthenticatesAndTimesOutInOneTurnReportsOnce)
{
    // The host holds the probe thread while it sends its last handshake message, until the
    // probe's limit has surely passed (the probe was made before the host got this far): when
    // the thread runs again, the message and the limit are due together.
    constexpr auto kLimit = 1500ms;
    FakeHost::Options options = hostOptions();
    OnlineChecker* checker = nullptr;
    std::atomic<bool> blocked = false;
    options.edit_challenge = [&](proto::key_exchange::SessionChallenge*)
    {
        const auto until = std::chrono::steady_clock::now() + kLimit + 300ms;
        QObject* context = new QObject();
        context->moveToThread(checker->probeThreadForTesting());
        QMetaObject::invokeMethod(
            context,
            [context, until, &blocked]()
            {
                std::this_thread::sleep_until(until);
                blocked = true;
                context->deleteLater();
            },
            Qt::QueuedConnection);
        std::this_thread::sleep_for(100ms);  // Let the probe thread pick the blocker up first.
    };
    FakeHost host(options);
    timing_.probe_limit = kLimit;
    makeChecker();
    checker = checker_.get();

    ASSERT_TRUE(run({hostAt(1, loopback(host.port()))}));
    EXPECT_TRUE(test::waitFor([&]() { return blocked.load(); }));
    settle();
    ASSERT_EQ(results_.size(), 1u);
    EXPECT_EQ(results_[0].first, 1);
    EXPECT_EQ(finishes_, 1);
}

TEST_F(OnlineCheckerDirectIntegrationTest, AReferencedVaultCredentialIsOfferedInsteadOfTheHosts)
{
    FakeHost answering(hostOptions());
    makeChecker();

    CredentialConfig credential;
    credential.name = QStringLiteral("vault");
    credential.username = kUser;
    credential.password = SecureString(kPassword);
    ASSERT_TRUE(CredentialStore(db()).add(credential));

    // Stored with a password of its own that the host refuses; the vault's is the right one.
    LocalHostConfig stored = hostAt(-1, loopback(answering.port()), QStringLiteral("stale"));
    stored.name = QStringLiteral("stored");
    stored.credential_id = credential.id;
    ASSERT_TRUE(LocalHostStore(db()).add(stored));

    // A reference that cannot be read (no such host row): the host's own credentials are offered.
    LocalHostConfig unreadable = hostAt(stored.id + 100, loopback(answering.port()));
    unreadable.credential_id = credential.id;

    const std::string errors = test::errorOutput([&]() { ASSERT_TRUE(run({stored, unreadable})); });
    EXPECT_EQ(results_by_id_.size(), 2u);
    EXPECT_EQ(results_.size(), 2u);
    for (const Result& result : results_) EXPECT_EQ(result.second, OnlineStatus::ONLINE);
    EXPECT_NE(errors.find("Unable to read credentials of host " + std::to_string(unreadable.id)),
              std::string::npos)
        << errors;
    // Only that one: the stored host's reference was read.
    EXPECT_EQ(errors.find("Unable to read credentials"), errors.rfind("Unable to read credentials"))
        << errors;
}

TEST_F(OnlineCheckerDirectIntegrationTest, ProbesGoThroughTheConfiguredProxy)
{
    struct Case
    {
        const char* name;
        RealProxy::Kind kind;
        ProxySettings::Type type;
        const char* proxy_user;  // What the proxy demands.
        const char* offered_password;
        OnlineStatus expected;
    };
    const Case cases[] = {
        {"tinyproxy", RealProxy::Kind::TINYPROXY, ProxySettings::Type::HTTP, "", "",
         OnlineStatus::ONLINE},
        {"microsocks", RealProxy::Kind::MICROSOCKS, ProxySettings::Type::SOCKS5, "", "",
         OnlineStatus::ONLINE},
        {"tinyproxy refusing the tunnel", RealProxy::Kind::TINYPROXY, ProxySettings::Type::HTTP,
         "alice", "not-her-password", OnlineStatus::OFFLINE},
    };

    FakeHost answering(hostOptions());
    timing_.probe_limit = 20s;
    makeChecker();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString user = QString::fromLatin1(c.proxy_user);
        std::unique_ptr<RealProxy> proxy =
            RealProxy::start(c.kind, user, QStringLiteral("her-password"));
        if (!proxy)
            GTEST_SKIP() << "proxy server not available: " << RealProxy::lastError().toStdString();
        setProxy(c.type, proxy->port(), user, QString::fromLatin1(c.offered_password));

        const int before = answering.connectionCount();
        ASSERT_TRUE(run({hostAt(1, loopback(answering.port()))}, 15s));
        EXPECT_EQ(results_, std::vector<Result>{Result(1, c.expected)});
        EXPECT_EQ(answering.connectionCount() - before, c.expected == OnlineStatus::ONLINE ? 1 : 0);
        checker_->invalidate({1});
    }
}

TEST_F(OnlineCheckerDirectIntegrationTest, AnUnreadableProxyRowGivesNoResultThenTheEnd)
{
    FakeHost answering(hostOptions());
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT OR REPLACE INTO settings (name, value) VALUES ('proxy', 'bm90IHNlYWxlZA==')")));
    makeChecker();

    ASSERT_TRUE(run({hostAt(1, loopback(answering.port())), hostAt(2, QString())}));
    EXPECT_EQ(results_, std::vector<Result>{Result(2, OnlineStatus::SKIPPED)});
    EXPECT_EQ(finishes_, 1);
    EXPECT_EQ(answering.connectionCount(), 0);
}

// --- The cache and the run ------------------------------------------------------------------

class OnlineCheckerCacheIntegrationTest : public OnlineCheckerTest
{
};

TEST_F(OnlineCheckerCacheIntegrationTest, AResultStaysFreshForJustUnder180Seconds)
{
    FakeHost answering(hostOptions());
    makeChecker();
    const LocalHostConfig host = hostAt(1, loopback(answering.port()));

    ASSERT_TRUE(run({host}));
    EXPECT_EQ(results_, std::vector<Result>{Result(1, OnlineStatus::ONLINE)});
    const TimePoint stored = now_;

    struct Step
    {
        std::chrono::nanoseconds age;
        int connections_after;
    };
    // Reported again from the cache does not make the entry younger: ages count from |stored|.
    for (const Step& step : {Step{1s, 1}, Step{179'999'999'999ns, 1}, Step{180s, 2}})
    {
        SCOPED_TRACE(step.age.count());
        now_ = stored + step.age;
        results_.clear();
        finishes_ = 0;
        checker_->start({host});
        // A cached result is reported from the loop, never inside start().
        EXPECT_TRUE(results_.empty());
        ASSERT_TRUE(test::waitFor([this]() { return finishes_ > 0; }));
        settle();
        EXPECT_EQ(results_, std::vector<Result>{Result(1, OnlineStatus::ONLINE)});
        EXPECT_EQ(finishes_, 1);
        EXPECT_EQ(answering.connectionCount(), step.connections_after);
    }
}

TEST_F(OnlineCheckerCacheIntegrationTest, InvalidateForgetsOnlyTheGivenHosts)
{
    FakeHost answering(hostOptions());
    makeChecker();
    const QList<LocalHostConfig> hosts = {hostAt(1, loopback(answering.port())),
                                          hostAt(2, loopback(answering.port()))};
    ASSERT_TRUE(run(hosts));
    ASSERT_EQ(answering.connectionCount(), 2);

    checker_->invalidate({2, 99});
    ASSERT_TRUE(run(hosts));
    EXPECT_EQ(results_.size(), 2u);
    EXPECT_EQ(answering.connectionCount(), 3);  // Only host 2 again.
}

TEST_F(OnlineCheckerCacheIntegrationTest, SkippedIsNeverCached)
{
    FakeHost answering(hostOptions());
    makeChecker();
    // No address: skipped; a router host ID with no router controller at all: skipped by the
    // router checks, which report their first host from inside start().
    const QList<LocalHostConfig> hosts = {hostAt(1, QString()), hostAt(2, QStringLiteral("123"))};
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        results_.clear();
        results_by_id_.clear();
        finishes_ = 0;
        checker_->start(hosts);
        EXPECT_EQ(results_, std::vector<Result>{Result(2, OnlineStatus::SKIPPED)});
        ASSERT_TRUE(test::waitFor([this]() { return finishes_ > 0; }));
        settle();
        EXPECT_EQ(results_.size(), 2u);
        EXPECT_EQ(results_by_id_[1], 1);
        EXPECT_EQ(finishes_, 1);
    }
}

TEST_F(OnlineCheckerCacheIntegrationTest, AnEmptyListGivesTheEndAloneAfterStartReturned)
{
    makeChecker();
    checker_->start({});
    EXPECT_EQ(finishes_, 0);
    ASSERT_TRUE(test::waitFor([this]() { return finishes_ > 0; }));
    settle();
    EXPECT_EQ(finishes_, 1);
    EXPECT_TRUE(results_.empty());
    EXPECT_FALSE(checker_->probeThreadForTesting()->isRunning());
}

TEST_F(OnlineCheckerCacheIntegrationTest, NothingOfAnAbandonedRunReachesTheCacheOrTheSignals)
{
    FakeHost answering(hostOptions());
    FakeHost silent(hostOptions(true));
    timing_.probe_limit = 700ms;
    makeChecker();

    // The first run's result and end are posted towards this thread while it does not run its
    // loop; then a restart.
    checker_->start({hostAt(1, loopback(answering.port()))});
    for (int i = 0; i < 500 && answering.authenticatedCount() == 0; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(answering.authenticatedCount(), 1);
    for (int round = 0; round < 5; ++round)
    {
        onProbeThread([]() {});
        std::this_thread::sleep_for(20ms);
    }

    // The new run waits on a silent host: an old end taken for its own would end it early.
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(run({hostAt(2, loopback(silent.port())), hostAt(3, QString())}));
    EXPECT_GE(elapsed.elapsed(), 700);
    EXPECT_EQ(results_by_id_[1], 0);
    EXPECT_EQ(results_by_id_[2], 1);
    EXPECT_EQ(results_by_id_[3], 1);
    EXPECT_EQ(results_.size(), 2u);
    EXPECT_EQ(finishes_, 1);

    // Host 1 was never cached: it is probed again.
    ASSERT_TRUE(run({hostAt(1, loopback(answering.port()))}));
    EXPECT_EQ(answering.connectionCount(), 2);
}

TEST_F(OnlineCheckerCacheIntegrationTest, EachRunQueuesOnePendingReportAtMost)
{
    makeChecker();
    // Two restarts before the loop runs: only the last run reports, and it ends once.
    checker_->start({hostAt(1, QString())});
    checker_->start({});
    checker_->start({hostAt(3, QString())});
    ASSERT_TRUE(test::waitFor([this]() { return finishes_ > 0; }));
    settle(200ms);
    EXPECT_EQ(results_, std::vector<Result>{Result(3, OnlineStatus::SKIPPED)});
    EXPECT_EQ(finishes_, 1);
}

}  // namespace
