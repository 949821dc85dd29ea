/*
 * Builds the surroundings a router controller needs in a test and plays the router's part in the
 * second half of the sign-in. The order is fake router, workers, stored record, controller,
 * reload(): account() reads the router's port, and the controller finds its workers while it is
 * constructed. The router worker makes a real handshake over loopback, but the two-factor
 * challenge and the login result are made up here and passed straight to onRouterMessage(). The
 * outcome is read from two signal spies, a counter of authentications and the recorded calls of
 * the sync worker.
 */
#include "client/router/router_controller_fixture.h"

#include "base/crypto/os_crypt.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/router_store.h"
#include "messages/router_constants.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace router_test
{

namespace
{

QByteArray testIdentity()
{
    return QByteArrayLiteral("router-test-machine");
}

}  // namespace

// Returns a copy made under the lock, because the test polls from its own thread while the
// worker's thread may be appending.
std::vector<std::string> RecordingSyncWorker::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

void RecordingSyncWorker::record(const char* call)
{
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
}

// The fixed identity is in place before a test body can save or read a router record, so the
// records do not depend on the machine the test runs on.
void RouterControllerFixture::SetUp()
{
    AddressBookTest::SetUp();
    OSCrypt::setHardwareIdSourceForTesting(&testIdentity);
}

// Takes things down against the order of their making. The spies go before the controller they
// watch, the controller before the manager that owns the workers, and the workers before the
// router they connect to. router_worker_ and sync_worker_ point into the manager and must not be
// used after it is gone.
void RouterControllerFixture::TearDown()
{
    status_spy_.reset();
    event_spy_.reset();
    controller_.reset();
    manager_.reset();
    router_.reset();
    OSCrypt::setHardwareIdSourceForTesting(nullptr);
    AddressBookTest::TearDown();
}

// static
FakeRouter::Options RouterControllerFixture::routerOptions()
{
    // "plain" gets no entry in two_factor, so a test on that account has to inject the challenge
    // itself; "operator" has one, with user id 42.
    FakeRouter::Options options;
    options.accounts.push_back({QStringLiteral("plain"),
                                QStringLiteral("plain pass"),
                                QStringLiteral("8192"),
                                2 | 16,
                                {}});
    options.accounts.push_back({QStringLiteral("operator"),
                                QStringLiteral("operator pass"),
                                QStringLiteral("8192"),
                                2 | 16,
                                {}});
    FakeRouter::TwoFactor two_factor;
    two_factor.user_id = 42;
    two_factor.user_guid = "guid-operator";
    options.two_factor[QStringLiteral("operator")] = two_factor;

    proto::router::Host host;
    host.set_host_id(100);
    host.set_online(true);
    options.directory.hosts.push_back(host);
    // push_back() copied the first host, so the same message can be changed into the second: the
    // directory ends up with 100 online and 200 offline.
    host.set_host_id(200);
    host.set_online(false);
    options.directory.hosts.push_back(host);
    return options;
}

void RouterControllerFixture::startRouter(FakeRouter::Options options)
{
    router_ = std::make_unique<FakeRouter>(std::move(options));
}

// A worker left out keeps its pointer null: makeController() then counts no authentications, and
// syncCalls() stays empty.
void RouterControllerFixture::startWorkers(bool router_worker, bool sync_worker)
{
    manager_ = std::make_unique<WorkerManager>();
    if (router_worker)
    {
        auto worker = std::make_unique<RouterWorker>(tick_);
        // The raw pointer is taken before add() moves the ownership to the manager.
        router_worker_ = worker.get();
        manager_->add(std::move(worker));
    }
    if (sync_worker)
    {
        auto worker = std::make_unique<RecordingSyncWorker>();
        sync_worker_ = worker.get();
        manager_->add(std::move(worker));
    }
    // Has to happen before a RouterController is constructed, since that is the one time it looks
    // the workers up.
    WorkerManager::setApplicationWide(manager_.get());
    manager_->start();
}

// sync_worker_ stays null here, as it can only point to a recording worker. syncCalls() is
// therefore empty, and waitForSyncCalls() cannot succeed for a count above zero.
void RouterControllerFixture::startWorkersWithSync(SyncWorker::Clock clock)
{
    manager_ = std::make_unique<WorkerManager>();
    auto worker = std::make_unique<RouterWorker>(tick_);
    router_worker_ = worker.get();
    manager_->add(std::move(worker));
    auto sync_worker = std::make_unique<SyncWorker>(tick_);
    if (clock)
        sync_worker->setClockForTesting(std::move(clock));
    manager_->add(std::move(sync_worker));
    WorkerManager::setApplicationWide(manager_.get());
    manager_->start();
}

RouterConfig RouterControllerFixture::account(const QString& user, const QString& password) const
{
    RouterConfig config;
    // Without a router, port 1 keeps the address well-formed, so the record is still valid for
    // tests that run no router worker. With a router, startRouter() must have run first.
    config.address = QStringLiteral("127.0.0.1:%1").arg(router_ ? router_->port() : 1);
    config.username = user;
    config.password = SecureString(password);
    config.session_type = proto::router::SESSION_TYPE_MANAGER;
    return config;
}

void RouterControllerFixture::store(const RouterConfig& config)
{
    ASSERT_TRUE(RouterStore(db()).save(config));
}

RouterConfig RouterControllerFixture::stored()
{
    RouterConfig config;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value; after a failure the caller gets the config as find() left it.
    EXPECT_EQ(RouterStore(db()).find(&config), Database::FindResult::FOUND);
    return config;
}

void RouterControllerFixture::makeController()
{
    controller_ = std::make_unique<RouterController>();
    // The spies start after the constructor and before the first reload(), so they see the signals
    // of that reload.
    status_spy_ =
        std::make_unique<QSignalSpy>(controller_.get(), &RouterController::sig_statusChanged);
    event_spy_ = std::make_unique<QSignalSpy>(controller_.get(), &RouterController::sig_event);
    // After the controller's own connection, so the controller has heard of it first.
    if (router_worker_)
        QObject::disconnect(router_worker_, nullptr, &receiver_, nullptr);
    // startAdminForInstance() may have connected receiver_ already. With the old connection cut
    // above, one authentication raises the counter by one, not two.
    if (router_worker_)
        QObject::connect(router_worker_, &RouterWorker::sig_authenticated, &receiver_,
                         [this](const QVersionNumber&) { ++authenticated_; });
}

std::vector<RouterStatus> RouterControllerFixture::statuses() const
{
    std::vector<RouterStatus> result;
    for (const QList<QVariant>& arguments : *status_spy_)
        result.push_back(arguments.at(0).value<RouterStatus>());
    return result;
}

std::vector<RouterEvent> RouterControllerFixture::eventList() const
{
    std::vector<RouterEvent> result;
    for (const QList<QVariant>& arguments : *event_spy_)
        result.push_back(arguments.at(0).value<RouterEvent>());
    return result;
}

QStringList RouterControllerFixture::eventTexts() const
{
    QStringList texts;
    for (const RouterEvent& event : eventList()) texts.append(event.text);
    return texts;
}

bool RouterControllerFixture::waitForStatus(RouterStatus status, std::chrono::milliseconds timeout)
{
    // Asks the static accessor, so it also works for a controller that another object owns. A
    // status that passes quickly can be missed here; statuses() still has it.
    return test::waitFor([&]() { return RouterController::status() == status; }, timeout);
}

bool RouterControllerFixture::waitForAuthenticated(int count)
{
    // The counter runs for the whole test and is not reset, so the second sign-in is awaited with
    // a count of 2.
    return test::waitFor([&]() { return authenticated_ >= count; });
}

bool RouterControllerFixture::waitForSyncCalls(size_t count)
{
    return test::waitFor([&]() { return syncCalls().size() >= count; });
}

void RouterControllerFixture::inject(const proto::router::RouterToClient& message)
{
    // A direct call on the test's thread: the controller has dealt with the message when inject()
    // returns, and the caller can check the result at once.
    controller_->onRouterMessage(proto::router::CHANNEL_ID_CLIENT,
                                 QByteArray::fromStdString(message.SerializeAsString()));
}

// static
proto::router::RouterToClient RouterControllerFixture::challenge(proto::router::TwoFactorMode mode,
                                                                 const std::string& uri,
                                                                 bool code_rejected,
                                                                 int64_t blocked_seconds)
{
    proto::router::RouterToClient message;
    proto::router::TwoFactorChallenge* challenge = message.mutable_two_factor_challenge();
    challenge->set_mode(mode);
    challenge->set_otpauth_uri(uri);
    challenge->set_code_rejected(code_rejected);
    challenge->set_blocked_seconds(blocked_seconds);
    return message;
}

// static
proto::router::RouterToClient RouterControllerFixture::loginResult(int64_t user_id,
                                                                   const std::string& guid,
                                                                   const std::string& token)
{
    proto::router::RouterToClient message;
    message.mutable_login_result()->set_user_id(user_id);
    message.mutable_login_result()->set_user_guid(guid);
    message.mutable_login_result()->set_new_token(token);
    return message;
}

// Works for whichever account is stored, since the user id and guid are made up. A failed
// assertion leaves only this function, not the test that called it.
void RouterControllerFixture::signInPlain()
{
    ASSERT_TRUE(waitForAuthenticated());
    ASSERT_EQ(RouterController::status(), RouterStatus::CONNECTING);
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    ASSERT_NE(RouterController::twoFactorPrompt(), nullptr);
    // The answer travels over the real channel and is the first message the fake router receives,
    // which tests that count received messages have to allow for.
    RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
    inject(loginResult(7, "guid-plain"));
    ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);
}

void RouterControllerFixture::signInThroughInstance()
{
    // The handshake's 8192-bit group is slow in a debug build on a loaded machine.
    ASSERT_TRUE(test::waitFor([this]() { return authenticated_ >= 1; }, std::chrono::seconds(30)));
    // Hides the member of the same name, which goes through controller_; that pointer is null when
    // another object made the controller.
    const auto inject = [](const proto::router::RouterToClient& message)
    {
        RouterController::instance()->onRouterMessage(
            proto::router::CHANNEL_ID_CLIENT,
            QByteArray::fromStdString(message.SerializeAsString()));
    };
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    ASSERT_NE(RouterController::twoFactorPrompt(), nullptr);
    RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
    inject(loginResult(7, "guid-admin"));
    ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);
}

// static
FakeRouter::Options RouterControllerFixture::adminRouterOptions()
{
    FakeRouter::Options options = routerOptions();
    options.accounts.push_back({QStringLiteral("admin"),
                                QStringLiteral("admin pass"),
                                QStringLiteral("8192"),
                                1 | 2 | 16,
                                {}});
    return options;
}

void RouterControllerFixture::startAsAdmin(FakeRouter::Options options, int level)
{
    startRouter(std::move(options));
    startWorkers();
    RouterConfig config = account(QStringLiteral("admin"), QStringLiteral("admin pass"));
    config.session_type = static_cast<proto::router::SessionType>(level);
    store(config);
}

// Connects the counter itself because makeController(), which normally does so, is not called on
// this path.
void RouterControllerFixture::startAdminForInstance(FakeRouter::Options options)
{
    startAsAdmin(std::move(options), proto::router::SESSION_TYPE_ADMIN);
    QObject::connect(router_worker_, &RouterWorker::sig_authenticated, &receiver_,
                     [this](const QVersionNumber&) { ++authenticated_; });
}

void RouterControllerFixture::signInAsAdmin(FakeRouter::Options options, int level)
{
    startAsAdmin(std::move(options), level);
    makeController();
    controller_->reload();
    signInPlain();
}

}  // namespace router_test
