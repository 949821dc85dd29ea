#include "client/router/router_worker.h"

#include "client/config/proxy_config.h"
#include "client/router/router_test_util.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"
#include "messages/router_client.pb.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/scripted_proxy.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("router pass");

FakeRouter::Options routerOptions()
{
    FakeRouter::Options options;
    options.accounts.push_back({kUser, kPassword, QStringLiteral("8192"), 1 | 2 | 16, {}});
    options.version_major = 3;
    options.version_minor = 7;
    options.version_patch = 1;
    return options;
}

// What the worker signalled, recorded on the test thread through queued connections.
struct Signals : QObject
{
    std::vector<QVersionNumber> authenticated;
    std::vector<TcpChannel::ErrorCode> errors;
    std::vector<std::pair<quint8, QByteArray>> session_messages;
    std::vector<QByteArray> sync_messages;
    int reconnecting = 0;

    void watch(RouterWorker* worker)
    {
        connect(worker, &RouterWorker::sig_authenticated, this,
                [this](const QVersionNumber& version) { authenticated.push_back(version); });
        connect(worker, &RouterWorker::sig_errorOccurred, this,
                [this](TcpChannel::ErrorCode code) { errors.push_back(code); });
        connect(worker, &RouterWorker::sig_sessionMessageReceived, this,
                [this](quint8 channel, const QByteArray& bytes)
                { session_messages.emplace_back(channel, bytes); });
        connect(worker, &RouterWorker::sig_syncMessageReceived, this,
                [this](const QByteArray& bytes) { sync_messages.push_back(bytes); });
        connect(worker, &RouterWorker::sig_reconnecting, this, [this]() { ++reconnecting; });
    }
};

// A router worker on its own thread with ticks driven by the test, over a fresh address book.
class RouterWorkerTest : public AddressBookTest
{
protected:
    void TearDown() override
    {
        manager_.reset();
        AddressBookTest::TearDown();
    }

    void storeRouter(const QString& address, const QString& password = kPassword)
    {
        RouterConfig config;
        config.address = address;
        config.username = kUser;
        config.password = SecureString(password);
        config.session_type = proto::router::SESSION_TYPE_OPERATOR;
        ASSERT_TRUE(RouterStore(db()).save(config));
    }

    void storeProxy(ProxySettings::Type type, quint16 port)
    {
        ProxySettings settings;
        settings.enabled = true;
        settings.type = type;
        settings.address = QStringLiteral("127.0.0.1");
        settings.port = port;
        ASSERT_TRUE(SettingsStore(db()).setProxyConfig(ProxyConfig(settings)));
    }

    void startWorker()
    {
        manager_ = std::make_unique<WorkerManager>();
        auto worker = std::make_unique<RouterWorker>(0ms);  // No timer: the test ticks.
        worker_ = worker.get();
        signals_ = std::make_unique<Signals>();
        signals_->watch(worker_);
        manager_->add(std::move(worker));
        manager_->start();
    }

    // Runs |function| on the worker's thread and waits for it.
    void onWorker(std::function<void()> function)
    {
        std::promise<void> done;
        worker_->post(
            [&]()
            {
                function();
                done.set_value();
            });
        done.get_future().wait();
    }

    void call(void (RouterWorker::*slot)())
    {
        // std::invoke rather than ->*: GCC's undefined-behaviour check reads a member-function
        // pointer's adjustment as an address and reports a misaligned access that is not there.
        onWorker([this, slot]() { std::invoke(slot, worker_); });
    }
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            onWorker([this]() { worker_->onTimer(std::chrono::steady_clock::now()); });
    }
    void sendMessage(quint8 channel, const QByteArray& bytes)
    {
        onWorker([this, channel, bytes]() { worker_->onSendMessage(channel, bytes); });
    }

    bool waitAuthenticated(size_t count = 1)
    {
        return test::waitFor([&]() { return signals_->authenticated.size() >= count; });
    }

    std::unique_ptr<WorkerManager> manager_;
    RouterWorker* worker_ = nullptr;  // Owned by manager_.
    std::unique_ptr<Signals> signals_;
};

TEST_F(RouterWorkerTest, SignsInWithTheStoredRecordDirectlyAndThroughTinyproxy)
{
    for (bool through_proxy : {false, true})
    {
        SCOPED_TRACE(through_proxy ? "tinyproxy" : "direct");
        FakeRouter router(routerOptions());
        std::unique_ptr<RealProxy> proxy;
        if (through_proxy)
        {
            proxy = RealProxy::start(RealProxy::Kind::TINYPROXY);
            if (!proxy)
                GTEST_SKIP() << "tinyproxy not available: " << RealProxy::lastError().toStdString();
            storeProxy(ProxySettings::Type::HTTP, proxy->port());
        }
        storeRouter(QStringLiteral("127.0.0.1:%1").arg(router.port()));
        startWorker();

        const QString log = router_test::capturedLog(
            [&]()
            {
                call(&RouterWorker::onConnect);
                ASSERT_TRUE(waitAuthenticated());
            });
        EXPECT_TRUE(log.contains(through_proxy ? QStringLiteral("through proxy")
                                               : QStringLiteral("directly")))
            << log.toStdString();
        EXPECT_EQ(signals_->authenticated.front(), QVersionNumber(3, 7, 1));
        // We count as signed in once our response is sent; the router reads it a moment later.
        ASSERT_TRUE(test::waitFor([&]() { return router.lastResponse().has_value(); }));
        EXPECT_EQ(router.lastUserName(), kUser.toStdString());
        EXPECT_EQ(router.lastResponse()->session_type(),
                  static_cast<uint32_t>(proto::router::SESSION_TYPE_OPERATOR));

        // Both ways: what the router sends arrives by channel, and what we send arrives.
        router.send(proto::router::CHANNEL_ID_SYNC, QByteArrayLiteral("sync"));
        router.send(proto::router::CHANNEL_ID_MANAGER, QByteArrayLiteral("manager"));
        ASSERT_TRUE(test::waitFor([&]() { return !signals_->session_messages.empty(); }));
        ASSERT_TRUE(test::waitFor([&]() { return !signals_->sync_messages.empty(); }));
        EXPECT_EQ(signals_->sync_messages, std::vector<QByteArray>{QByteArrayLiteral("sync")});
        ASSERT_EQ(signals_->session_messages.size(), 1u);
        EXPECT_EQ(signals_->session_messages[0].first, proto::router::CHANNEL_ID_MANAGER);
        EXPECT_EQ(signals_->session_messages[0].second, QByteArrayLiteral("manager"));

        sendMessage(proto::router::CHANNEL_ID_SYNC, QByteArrayLiteral("to sync"));
        ASSERT_TRUE(router.waitForReceived(1, 5s));
        EXPECT_EQ(router.received()[0].channel_id, proto::router::CHANNEL_ID_SYNC);
        EXPECT_EQ(router.received()[0].payload, QByteArrayLiteral("to sync"));

        // A second onConnect keeps the channel in use.
        call(&RouterWorker::onConnect);
        tick();
        EXPECT_EQ(router.connectionCount(), 1);
        manager_.reset();
    }
}

TEST_F(RouterWorkerTest, RetryTicksDoubleFromThreeUpToSixtyAndStartAgainOnReconnect)
{
    // No record stored: every try fails in its first step.
    startWorker();
    EXPECT_TRUE(router_test::capturedLog([&]() { call(&RouterWorker::onConnect); })
                    .contains(QStringLiteral("No usable config for router")));

    // Tries after 3, 6, 12, 24, 48, 60 and 60 ticks.
    const int waits[] = {3, 6, 12, 24, 48, 60, 60};
    for (int wait : waits)
    {
        const QString quiet = router_test::capturedLog([&]() { tick(wait - 1); });
        EXPECT_FALSE(quiet.contains(QStringLiteral("No usable config"))) << "wait " << wait;
        const QString tried = router_test::capturedLog([&]() { tick(); });
        EXPECT_TRUE(tried.contains(QStringLiteral("No usable config for router")))
            << "wait " << wait;
    }

    // onReconnect starts the count again: the next try is on the third tick, not at once.
    const QString reconnect = router_test::capturedLog([&]() { call(&RouterWorker::onReconnect); });
    EXPECT_FALSE(reconnect.contains(QStringLiteral("No usable config")));
    ASSERT_TRUE(test::waitFor([&]() { return signals_->reconnecting == 1; }));
    // Then its failures count from the start: 3 ticks, 3 more, then 6.
    for (int wait : {3, 3, 6})
    {
        EXPECT_FALSE(router_test::capturedLog([&]() { tick(wait - 1); })
                         .contains(QStringLiteral("No usable")))
            << "wait " << wait;
        EXPECT_TRUE(
            router_test::capturedLog([&]() { tick(); }).contains(QStringLiteral("No usable")))
            << "wait " << wait;
    }

    // Failed reads are no channel errors: nothing is signalled.
    test::waitFor([]() { return false; }, 50ms);
    EXPECT_TRUE(signals_->errors.empty());
    EXPECT_TRUE(signals_->authenticated.empty());
}

TEST_F(RouterWorkerTest, ARefusedPasswordIsRetriedWithAGrowingWait)
{
    FakeRouter router(routerOptions());
    storeRouter(QStringLiteral("127.0.0.1:%1").arg(router.port()), QStringLiteral("wrong"));
    startWorker();

    call(&RouterWorker::onConnect);
    ASSERT_TRUE(test::waitFor([&]() { return signals_->errors.size() == 1; }));
    EXPECT_EQ(router.connectionCount(), 1);

    tick(2);
    EXPECT_EQ(router.connectionCount(), 1);
    tick();
    ASSERT_TRUE(test::waitFor([&]() { return signals_->errors.size() == 2; }));
    EXPECT_EQ(router.connectionCount(), 2);

    // The second refusal waits six ticks.
    tick(5);
    EXPECT_EQ(router.connectionCount(), 2);
    tick();
    ASSERT_TRUE(test::waitFor([&]() { return router.connectionCount() == 3; }));
    EXPECT_TRUE(signals_->authenticated.empty());
}

TEST_F(RouterWorkerTest, ALevelTheAccountLacksIsRefused)
{
    FakeRouter::Options options = routerOptions();
    options.accounts[0].session_types = proto::router::SESSION_TYPE_ADMIN;
    FakeRouter router(options);
    storeRouter(QStringLiteral("127.0.0.1:%1").arg(router.port()));  // Asks for operator.
    startWorker();

    call(&RouterWorker::onConnect);
    ASSERT_TRUE(test::waitFor([&]() { return signals_->errors.size() == 1; }));
    EXPECT_TRUE(signals_->authenticated.empty());
    EXPECT_EQ(router.authenticatedCount(), 0);
}

TEST_F(RouterWorkerTest, NothingFromAnOldChannelAfterDisconnect)
{
    FakeRouter router(routerOptions());
    storeRouter(QStringLiteral("127.0.0.1:%1").arg(router.port()));
    startWorker();
    call(&RouterWorker::onConnect);
    ASSERT_TRUE(waitAuthenticated());
    // Let the router finish its side of the sign-in, so what it sends next is really sent.
    ASSERT_TRUE(test::waitFor([&]() { return router.lastResponse().has_value(); }));

    call(&RouterWorker::onDisconnect);
    router.send(proto::router::CHANNEL_ID_CLIENT, QByteArrayLiteral("late"));
    router.closeConnections();
    const QString log = router_test::capturedLog(
        [&]()
        {
            // Give anything the old channel might still report the time to arrive.
            test::waitFor([]() { return false; }, 300ms);
            tick(10);
            sendMessage(proto::router::CHANNEL_ID_CLIENT, QByteArrayLiteral("x"));
        });
    EXPECT_TRUE(signals_->errors.empty());
    EXPECT_TRUE(signals_->session_messages.empty());
    EXPECT_EQ(router.connectionCount(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Dropping outgoing message, channel not ready")));
}

TEST_F(RouterWorkerTest, SendingBeforeConnectDropsTheMessage)
{
    startWorker();
    const QString log = router_test::capturedLog(
        [&]() { sendMessage(proto::router::CHANNEL_ID_CLIENT, QByteArrayLiteral("x")); });
    EXPECT_TRUE(log.contains(QStringLiteral("Dropping outgoing message, channel not ready")));
}

TEST_F(RouterWorkerTest, ReconnectWhileInactiveConnectsOnTheThirdTick)
{
    FakeRouter router(routerOptions());
    storeRouter(QStringLiteral("127.0.0.1:%1").arg(router.port()));
    startWorker();

    call(&RouterWorker::onReconnect);
    ASSERT_TRUE(test::waitFor([&]() { return signals_->reconnecting == 1; }));
    tick(2);
    test::waitFor([]() { return false; }, 100ms);
    EXPECT_EQ(router.connectionCount(), 0);
    tick();
    ASSERT_TRUE(waitAuthenticated());
    EXPECT_EQ(router.connectionCount(), 1);
}

TEST_F(RouterWorkerTest, AnAddressWithoutPortGoesToPort8062)
{
    // The proxy tells where the worker wanted to go, so nothing has to listen on 8062.
    ScriptedProxy::Script script;
    script.http_status = 502;
    ScriptedProxy proxy(script);
    storeProxy(ProxySettings::Type::HTTP, proxy.port());
    storeRouter(QStringLiteral("127.0.0.1"));
    startWorker();

    call(&RouterWorker::onConnect);
    ASSERT_TRUE(test::waitFor([&]() { return !signals_->errors.empty(); }));
    EXPECT_EQ(proxy.requestedTarget(), "127.0.0.1:8062");
}

}  // namespace
