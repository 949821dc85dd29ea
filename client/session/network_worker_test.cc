/*
 * Drives a network worker through whole session attempts against fake hosts, relays and UDP peers
 * on loopback, and judges it by the statuses, payloads, figures and log lines that come out. A
 * test builds a SessionState, starts a SessionAttempt with a Subscriber beside the network worker,
 * and lets a Window record what reaches the test thread. The order is connect, then
 * setSessionReady, then payloads: until it is told the session is ready, the worker keeps
 * application data back. To show that something did not happen, tests send a probe and wait for
 * its acknowledgement, which works as a fence in the ordered stream. The second fixture negotiates
 * UDP over the running TCP session and follows the switch from one to the other.
 */
#include "client/session/network_worker.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/logging.h"
#include "base/version_constants.h"
#include "client/config/proxy_config.h"
#include "client/session/session_attempt.h"
#include "client/session/session_state.h"
#include "client/storage/storage_test_util.h"
#include "messages/peer.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_udp.h"
#include "tests/peers/fake_relay.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/server_process.h"

#include <QFile>
#include <QThread>

#include <asio.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <thread>

using namespace std::chrono_literals;
using Status = NetworkWorker::Status;
using ErrorCode = TcpChannel::ErrorCode;
using test::pumpFor;
using test::pumpUntil;

namespace
{

// The fake host's account and the client's state both take these two values, so a login succeeds
// unless a test hands makeState another password.
const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");
constexpr uint8_t kControl = proto::peer::CHANNEL_ID_CONTROL;
constexpr uint8_t kProbe = proto::peer::CHANNEL_ID_PROBE;

// The major version comes last so that tests of 3.x hosts can leave it off: hostOptions(0, 34) is
// 3.0.34 and hostOptions(0, 0, 4) is 4.0.0. The defaults give 3.6.1, which the version test below
// expects to be accepted while 3.6.2 is not.
FakeHost::Options hostOptions(uint32_t minor = 6, uint32_t patch = 1, uint32_t major = 3)
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
    // Tests compare the subscriber's list as a whole, so the host must not add payloads of its own
    // to what a test sends.
    options.echo_user_data = false;
    options.version_major = major;
    options.version_minor = minor;
    options.version_patch = patch;
    return options;
}

// With udp_methods left at 0 the client ignores every kind of UDP request, which keeps a test on
// TCP unless it opts in. The session type has to match the one the host's account allows in
// hostOptions.
std::shared_ptr<SessionState> makeState(const QString& address, const QString& password = kPassword,
                                        uint32_t udp_methods = 0)
{
    HostConfig host;
    host.address = address;
    host.username = kUser;
    host.password = SecureString(password);
    ProfileConfig profile;
    profile.udp_methods = udp_methods;
    return std::make_shared<SessionState>(host, profile, proto::peer::SESSION_TYPE_DESKTOP,
                                          QStringLiteral("Operator"));
}

QString hostAddress(const FakeHost& host)
{
    return QStringLiteral("127.0.0.1:%1").arg(host.port());
}

// Another worker of the same attempt that takes every application channel, as the media workers
// do: it finds the network worker while preparing and receives on its own thread.
class Subscriber final : public Worker
{
public:
    Subscriber() : Worker(Thread::ASIO, 0ms) {}

    // Returns a copy made under the lock, so the test thread can walk it while the worker's thread
    // goes on appending. Two calls may therefore differ; a test that needs one consistent view
    // keeps the result in a variable.
    std::vector<std::pair<int, QByteArray>> received() const
    {
        std::lock_guard lock(lock_);
        return received_;
    }
    bool receivedOffThread() const { return off_thread_; }

protected:
    // Runs while the attempt prepares its workers, before the connection exists, so no payload can
    // be emitted ahead of these connections. The Subscriber is the context object, which makes Qt
    // run the lambda in the Subscriber's own thread even when the signal comes from another.
    void onPrepare() override
    {
        NetworkWorker* network_worker = findWorker<NetworkWorker>();
        // A failed ASSERT leaves just this method: the attempt would still start, but nothing
        // would be received and the waiting tests would time out.
        ASSERT_NE(network_worker, nullptr);
        for (quint8 id = 0; id <= NetworkWorker::kLastApplicationChannel; ++id)
        {
            // The signal carries the bytes but not the channel, so each connection captures its
            // own id by value and stores it with the payload. Putting all channels into one list
            // also lets tests check the order between channels.
            connect(network_worker, NetworkWorker::channelSignal(id), this,
                    [this, id](const QByteArray& buffer)
                    {
                        // The flag is sticky: a single delivery outside the object's own thread
                        // sets it for good, so one check at the end of a test covers every payload
                        // before it.
                        if (QThread::currentThread() != thread())
                            off_thread_ = true;
                        std::lock_guard lock(lock_);
                        received_.emplace_back(id, buffer);
                    });
        }
    }
    void onStart() override {}
    void onStop() override {}

private:
    // Guards received_, which is written in the worker's thread and read from the test's. It is
    // mutable so that the const getter can take it.
    mutable std::mutex lock_;
    std::vector<std::pair<int, QByteArray>> received_;
    // Atomic because it is read without the lock.
    std::atomic_bool off_thread_{false};
};

// The window's side of one session: it keeps every status and figure that reaches it.
struct Window
{
    // Has to be called before the attempt starts, or the first statuses are lost. The attempt is
    // both sender and context: the lambdas run in the test thread, where the attempt was made, so
    // the two vectors need no lock, and the connections end with the attempt. They hold a pointer
    // to this Window, which must therefore outlive the attempt and stay at its address.
    void attach(SessionAttempt* attempt)
    {
        QObject::connect(attempt, &SessionAttempt::sig_statusChanged, attempt,
                         [this](Status status, const QVariant& data)
                         { statuses.emplace_back(status, data); });
        QObject::connect(attempt, &SessionAttempt::sig_metrics, attempt,
                         [this](const NetworkWorker::Metrics& value) { metrics.push_back(value); });
    }

    // Drops the data and keeps the order of arrival, so that a whole road can be compared with one
    // expected list.
    std::vector<Status> codes() const
    {
        std::vector<Status> result;
        for (const auto& [status, data] : statuses) result.push_back(status);
        return result;
    }

    bool has(Status wanted) const
    {
        for (const auto& [status, data] : statuses)
        {
            if (status == wanted)
                return true;
        }
        return false;
    }

    // Gives the data of the first status that matches. If the status never came the result is an
    // invalid QVariant, and value<ErrorCode>() on that yields a zero-valued code rather than a
    // failure, so tests check the status list as well.
    QVariant dataOf(Status wanted) const
    {
        for (const auto& [status, data] : statuses)
        {
            if (status == wanted)
                return data;
        }
        return QVariant();
    }

    // Grows for as long as the Window is attached. connect() looks through the whole list for a
    // final status, so a Window used for a second attempt has to be emptied first.
    std::vector<std::pair<Status, QVariant>> statuses;
    std::vector<NetworkWorker::Metrics> metrics;
};

// Runs |function| on the network worker's thread and waits for it, turning this thread's loop.
void onWorker(NetworkWorker* worker, std::function<void()> function)
{
    // Shared with the posted lambda, so the flag is still there if the wait below gives up before
    // the worker gets to run it.
    auto done = std::make_shared<std::atomic_bool>(false);
    worker->post(
        [function = std::move(function), done]()
        {
            // The flag is set after the function returns. Once the caller sees it, everything the
            // function wrote through captured references is complete and visible, which is how
            // tests read values such as isReceiveHeld() out of the worker's thread.
            function();
            *done = true;
        });
    // Pumping instead of blocking lets signals queued for this thread arrive during the wait.
    // Posted work runs in turn, so an empty function serves as a fence behind calls made earlier.
    // On a timeout the ASSERT leaves this helper and not the test that called it.
    ASSERT_TRUE(pumpUntil([&]() { return done->load(); }, 10s));
}

// The statuses after which connect() stops waiting. WAIT_FOR_HOST is not among them because it
// follows HOST_DISCONNECTED, and stopping at the latter alone could miss it; connect() pumps a
// little longer for that reason.
bool isFinal(Status status)
{
    return status == Status::HOST_CONNECTED || status == Status::HOST_DISCONNECTED ||
           status == Status::VERSION_MISMATCH || status == Status::RELAY_ERROR;
}

// Gives each test a database from AddressBookTest and a log file in a directory of its own. The
// log is part of the evidence, since several behaviours show themselves in nothing but a line of
// text. Cases looped over within one test share the file, so they either count lines across all
// cases or remember where their own part begins.
class NetworkWorkerTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        LoggingSettings settings;
        // The file is a destination in both branches because logText() reads it; the environment
        // variable merely adds a copy on stderr for someone watching a run.
        settings.destinations = qEnvironmentVariableIsSet("SESSION_TEST_STDERR")
                                    ? LOG_TO_FILE | LOG_TO_STDERR
                                    : LOG_TO_FILE;
        settings.min_log_level = LOG_LS_INFO;
        settings.log_dir = log_dir_.path();
        ASSERT_TRUE(initLogging(settings));
    }

    void TearDown() override
    {
        // Logging ends before the base fixture is torn down and before log_dir_ is destroyed with
        // the fixture, so no log file is open when its directory is removed.
        shutdownLogging();
        AddressBookTest::TearDown();
    }

    // Reads the whole file afresh on each call, so it can be polled inside pumpUntil. A file that
    // cannot be opened gives an empty string, which makes every search for an expected line fail.
    QString logText() const
    {
        QFile file(loggingFile());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    // A started attempt for |state| with a subscriber beside its network worker; ticks only when
    // the test drives them.
    std::unique_ptr<SessionAttempt> startAttempt(const std::shared_ptr<SessionState>& state,
                                                 Window* window, Subscriber** subscriber = nullptr)
    {
        // The 0ms interval leaves the worker without ticks of its own, so reports and figures
        // appear exactly when a test calls tickAt, with the time it chooses.
        auto attempt = std::make_unique<SessionAttempt>(state, 0ms);
        auto worker = std::make_unique<Subscriber>();
        // The plain pointer is taken before ownership moves to the attempt. It is valid for as
        // long as the attempt lives and must not be used after a reset.
        if (subscriber)
            *subscriber = worker.get();
        // Adding the worker and attaching the window both come before start(): the subscriber
        // connects its channels during preparation, and the first status may be emitted as soon as
        // the attempt runs.
        attempt->addWorker(std::move(worker));
        window->attach(attempt.get());
        attempt->start();
        return attempt;
    }

    // Starts an attempt and waits for the first status that ends the connecting road.
    std::unique_ptr<SessionAttempt> connect(const std::shared_ptr<SessionState>& state,
                                            Window* window, Subscriber** subscriber = nullptr)
    {
        std::unique_ptr<SessionAttempt> attempt = startAttempt(state, window, subscriber);
        // EXPECT and not ASSERT, because gtest's fatal checks need a void function. After a
        // timeout the caller still gets the attempt, and its own comparison then shows which
        // statuses did arrive.
        EXPECT_TRUE(pumpUntil(
            [&]()
            {
                return std::any_of(window->statuses.begin(), window->statuses.end(),
                                   [](const auto& entry) { return isFinal(entry.first); });
            },
            15s));
        pumpFor(50ms);  // Whatever follows the last status (WAIT_FOR_HOST) arrives too.
        return attempt;
    }

    // Sends a probe on 252 and waits until its acknowledgement is back: everything the host sent
    // before it has been handled and everything the client sent before the ack has arrived.
    void syncThroughProbe(FakeHost& host)
    {
        // The counter lives across tests and starts above the small train numbers that tests pick
        // by hand: the first fence uses 1001, the next 1002. An acknowledgement from an earlier
        // train can therefore not be taken for this one.
        static uint32_t train = 1000;
        const uint32_t id = ++train;
        host.sendProbeTrain(kProbe, id, 1, 10);
        // Works because one TCP connection keeps order in both directions. It needs a channel that
        // is being read: while the worker holds it paused, as before setSessionReady, the probe is
        // not answered, and tests fall back on a fixed wait.
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                for (const FakeHost::ProbeAck& ack : host.probeAcks())
                {
                    if (ack.train_id == id)
                        return true;
                }
                return false;
            },
            10s));
    }

    // Removed with its content when the fixture object goes, after TearDown has closed the log.
    QTemporaryDir log_dir_;
};

// The backlog alone: where the marks put it, when a release wakes the worker, and what an
// abandoned one does.
TEST(ReceiveBacklogTest, MarksReleasesAndAbandoning)
{
    enum Op
    {
        ADD,
        RELEASE,
        ABANDON,
        DROP_WAKER
    };
    // One operation with its argument, followed by the state expected right after it. wakes is a
    // running total since the start of the case, not the number of wakes of that step.
    struct Step
    {
        Op op;
        qint64 size;
        qint64 bytes;
        bool full;
        bool below;
        bool released;  // What release returned.
        int wakes;
    };
    struct Case
    {
        const char* name;
        qint64 high;
        qint64 low;
        std::vector<Step> steps;
    };
    // In the first case 60 bytes are neither full nor below the low mark, and 100 is full, since
    // reaching the high mark counts. Releasing down to 70 ends fullness but wakes nobody, and 50
    // is still not below the low mark. One byte more, 49, makes release return true and calls the
    // waker. The next release, to 0, stays silent: there is one wake for each way down from the
    // low mark or higher, which is also why adding 30 and releasing it again changes nothing.
    const Case cases[] = {
        {"high 100, low 50",
         100,
         50,
         {{ADD, 60, 60, false, false, false, 0},
          {ADD, 40, 100, true, false, false, 0},
          {RELEASE, 30, 70, false, false, false, 0},
          {RELEASE, 20, 50, false, false, false, 0},
          {RELEASE, 1, 49, false, true, true, 1},
          {RELEASE, 49, 0, false, true, false, 1},
          // Below the low mark without ever having been at it: nobody waits.
          {ADD, 30, 30, false, true, false, 1},
          {RELEASE, 30, 0, false, true, false, 1}}},
        {"one release across both marks",
         100,
         50,
         {{ADD, 150, 150, true, false, false, 0}, {RELEASE, 150, 0, false, true, true, 1}}},
        {"a low mark above the high one is the high one",
         100,
         500,
         {{ADD, 100, 100, true, false, false, 0}, {RELEASE, 1, 99, false, true, true, 1}}},
        {"equal marks",
         64,
         64,
         {{ADD, 63, 63, false, true, false, 0},
          {ADD, 1, 64, true, false, false, 0},
          {RELEASE, 1, 63, false, true, true, 1}}},
        {"without a waker a release still reports the way down",
         100,
         50,
         {{DROP_WAKER, 0, 0, false, true, false, 0},
          {ADD, 100, 100, true, false, false, 0},
          {RELEASE, 60, 40, false, true, true, 0}}},
        {"abandoned while full",
         100,
         50,
         {{ADD, 120, 120, true, false, false, 0},
          {ABANDON, 0, 120, false, true, false, 1},
          {ABANDON, 0, 120, false, true, false, 1},
          {ADD, 1000, 120, false, true, false, 1},
          {RELEASE, 120, 120, false, true, false, 1}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReceiveBacklog backlog(c.high, c.low);
        // The low mark is cut to the high one. With marks 100 and 500 it becomes 100, so a release
        // from 100 to 99 already counts as the way down. Otherwise a backlog could be full and
        // below its low mark at the same time.
        EXPECT_EQ(backlog.lowMark(), std::min(c.low, c.high));
        int wakes = 0;
        // The count is compared right after each step, so the waker has to be called from within
        // release or abandon and not at some later moment.
        backlog.setWaker([&wakes]() { ++wakes; });
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            // Names the index of the step in a failure message, since all steps share the same
            // five checks.
            SCOPED_TRACE(i);
            const Step& step = c.steps[i];
            bool released = false;
            switch (step.op)
            {
                case ADD:
                    backlog.add(step.size);
                    break;
                case RELEASE:
                    released = backlog.release(step.size);
                    break;
                case ABANDON:
                    // In the case with marks 100 and 50 the backlog is given up while it holds 120
                    // bytes. It then reads as not full and below the low mark although bytes()
                    // stays at 120, and it wakes its waiter once. A second abandon does not wake
                    // again, and later adds and releases no longer change the count.
                    backlog.abandon();
                    break;
                case DROP_WAKER:
                    // An empty waker is allowed: release still returns true on the way down, and
                    // nothing is called.
                    backlog.setWaker(nullptr);
                    break;
            }
            EXPECT_EQ(backlog.bytes(), step.bytes);
            EXPECT_EQ(backlog.isFull(), step.full);
            EXPECT_EQ(backlog.isBelowLowMark(), step.below);
            EXPECT_EQ(released, step.released);
            EXPECT_EQ(wakes, step.wakes);
        }
    }
}

// The road to the host looks the same to the window with or without a proxy. What changes the list
// is the reconnecting flag: such an attempt leaves out STARTED, and a successful connection clears
// the flag.
TEST_F(NetworkWorkerTest, DirectRoadStatusesWithAndWithoutProxy)
{
    // One proxy process serves all cases. The test is skipped, not failed, on a machine where it
    // cannot be started.
    std::unique_ptr<RealProxy> tinyproxy = RealProxy::start(RealProxy::Kind::TINYPROXY);
    if (!tinyproxy)
        GTEST_SKIP() << "tinyproxy: " << RealProxy::lastError().toStdString();

    struct Case
    {
        const char* name;
        bool through_proxy;
        bool reconnecting;
        std::vector<Status> expected;
    };
    const Case cases[] = {
        {"direct",
         false,
         false,
         {Status::STARTED, Status::HOST_CONNECTING, Status::HOST_CONNECTED}},
        {"tinyproxy",
         true,
         false,
         {Status::STARTED, Status::HOST_CONNECTING, Status::HOST_CONNECTED}},
        {"reconnecting", false, true, {Status::HOST_CONNECTING, Status::HOST_CONNECTED}},
        {"reconnecting through tinyproxy",
         true,
         true,
         {Status::HOST_CONNECTING, Status::HOST_CONNECTED}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new host for each case, so an authenticatedCount() of 1 proves that this case logged
        // in exactly once.
        FakeHost host(hostOptions());
        ProxyConfig proxy;
        if (c.through_proxy)
        {
            proxy.enabled = true;
            proxy.type = ProxySettings::Type::HTTP;
            proxy.address = QStringLiteral("127.0.0.1");
            proxy.port = tinyproxy->port();
        }
        // Written in the direct cases too: proxied and direct cases alternate, and the default
        // ProxyConfig has to replace the one the previous case stored. It must be in the database
        // before the attempt starts.
        ASSERT_TRUE(SettingsStore(db()).setProxyConfig(proxy));

        const auto state = makeState(hostAddress(host));
        state->setReconnecting(c.reconnecting);
        Window window;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window);

        EXPECT_EQ(window.codes(), c.expected);
        EXPECT_FALSE(state->isReconnecting());
        EXPECT_EQ(state->hostVersion(), QVersionNumber(3, 6, 1));
        EXPECT_EQ(host.authenticatedCount(), 1);
    }
}

// A host may be older than the client or equal to it, but not newer. 3.6.1 passes and 3.6.2 does
// not, so the limit itself is included, and the parts are compared in order of weight: 3.7.0 and
// 4.0.0 are refused although their patch numbers are smaller.
TEST_F(NetworkWorkerTest, HostVersionDecidesConnectedOrMismatch)
{
    struct Case
    {
        uint32_t major, minor, patch;
        Status expected;
    };
    const Case cases[] = {
        {3, 6, 1, Status::HOST_CONNECTED},   {3, 0, 0, Status::HOST_CONNECTED},
        {3, 6, 2, Status::VERSION_MISMATCH}, {3, 7, 0, Status::VERSION_MISMATCH},
        {4, 0, 0, Status::VERSION_MISMATCH},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor << "." << c.patch);
        FakeHost host(hostOptions(c.minor, c.patch, c.major));
        const auto state = makeState(hostAddress(host));
        Window window;
        Subscriber* subscriber = nullptr;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window, &subscriber);

        const std::vector<Status> expected = {Status::STARTED, Status::HOST_CONNECTING, c.expected};
        EXPECT_EQ(window.codes(), expected);
        // The version is stored in the state on a mismatch as well, so whoever handles that status
        // can tell which version the host has.
        EXPECT_EQ(state->hostVersion(), QVersionNumber(c.major, c.minor, c.patch));

        if (c.expected == Status::VERSION_MISMATCH)
        {
            // The channel stays open and paused: nothing the host sends gets through.
            host.send(1, QByteArrayLiteral("held"));
            // A fixed wait, because a probe sent as a fence would be stuck in the same paused
            // channel.
            pumpFor(200ms);
            EXPECT_TRUE(subscriber->received().empty());
            EXPECT_EQ(host.connectionCount(), 1);
            EXPECT_FALSE(window.has(Status::HOST_DISCONNECTED));
        }
    }
}

// Waiting for the host makes sense when the host is away, not when it has said no: with a wrong
// password the same answer would come back each time.
TEST_F(NetworkWorkerTest, RefusedLoginNeverWaitsForTheHost)
{
    FakeHost host(hostOptions());
    const auto state = makeState(hostAddress(host), QStringLiteral("wrong password"));
    // Switched on so that the missing WAIT_FOR_HOST means something; without it the status would
    // not come after an ordinary loss either.
    state->setAutoReconnect(true);
    Window window;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
    pumpFor(100ms);

    const std::vector<Status> expected = {Status::STARTED, Status::HOST_CONNECTING,
                                          Status::HOST_DISCONNECTED};
    EXPECT_EQ(window.codes(), expected);
    EXPECT_EQ(window.dataOf(Status::HOST_DISCONNECTED).value<ErrorCode>(),
              ErrorCode::ACCESS_DENIED);
    EXPECT_FALSE(state->isReconnecting());
}

// A proxy setting that cannot be read ends the attempt before it dials: there is no
// HOST_CONNECTING and the host sees no connection. Going on without the proxy would bypass what
// the user has configured. Unlike a refused login this counts as a loss, so automatic reconnection
// goes on to WAIT_FOR_HOST and sets the reconnecting flag.
TEST_F(NetworkWorkerTest, UnreadableProxySettingIsALossWithUnknown)
{
    // A sealed value that no longer opens (another key, a damaged row).
    ASSERT_TRUE(exec(QStringLiteral(
        "INSERT OR REPLACE INTO settings (name, value) VALUES ('proxy', 'AAECAwQFBgcICQ==')")));

    struct Case
    {
        bool auto_reconnect;
        std::vector<Status> expected;
    };
    const Case cases[] = {
        {false, {Status::STARTED, Status::HOST_DISCONNECTED}},
        {true, {Status::STARTED, Status::HOST_DISCONNECTED, Status::WAIT_FOR_HOST}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.auto_reconnect);
        FakeHost host(hostOptions());
        const auto state = makeState(hostAddress(host));
        state->setAutoReconnect(c.auto_reconnect);
        Window window;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window);

        EXPECT_EQ(window.codes(), c.expected);
        EXPECT_EQ(window.dataOf(Status::HOST_DISCONNECTED).value<ErrorCode>(), ErrorCode::UNKNOWN);
        EXPECT_EQ(state->isReconnecting(), c.auto_reconnect);
        EXPECT_EQ(host.connectionCount(), 0);

        // Ready without a channel only logs; no figures follow.
        attempt->setSessionReady();
        // The tick runs behind the ready call in the worker's thread. An attempt that was ready
        // and then lost its channel keeps sending zero figures, as the tick test shows, but one
        // that never had a channel does not become ready and sends none.
        onWorker(attempt->networkWorker(),
                 [&]() { attempt->networkWorker()->tickAt(std::chrono::steady_clock::now()); });
        pumpFor(50ms);
        EXPECT_TRUE(window.metrics.empty());
    }
    EXPECT_TRUE(logText().contains(QStringLiteral("No readable proxy config")));
    EXPECT_TRUE(
        logText().contains(QStringLiteral("onSessionReady called but channel not initialized")));
}

// Three outcomes of the road through a relay. If the relay is reached, the result is told in the
// same terms as for a direct host; if it is not, the failure has a status of its own. None of them
// reports HOST_CONNECTING.
TEST_F(NetworkWorkerTest, RelayRoadStatuses)
{
    FakeHost host(hostOptions());

    // Reached through the relay: no HOST_CONNECTING on this road.
    {
        FakeRelay::Options options;
        // Tells the fake relay where to join the client's connection on, so the login in the first
        // block is a real one with the fake host behind it.
        options.host_port = host.port();
        FakeRelay relay(options);
        const auto state = makeState(QStringLiteral("123456789"));
        state->setConnectionOffer(relay.offer());
        Window window;
        Subscriber* subscriber = nullptr;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window, &subscriber);
        EXPECT_EQ(window.codes(), (std::vector<Status>{Status::STARTED, Status::HOST_CONNECTED}));
        EXPECT_EQ(relay.splicedCount(), 1);

        // The relayed channel carries the session like a direct one.
        attempt->setSessionReady();
        host.send(2, QByteArrayLiteral("through the relay"));
        ASSERT_TRUE(pumpUntil([&]() { return !subscriber->received().empty(); }));
        EXPECT_EQ(subscriber->received().front().second, QByteArrayLiteral("through the relay"));
    }

    // The relay refuses the offer after it was reached: the host's side failed.
    {
        FakeRelay::Options options;
        options.host_port = host.port();
        options.refuse = true;
        FakeRelay relay(options);
        const auto state = makeState(QStringLiteral("123456789"));
        // Automatic reconnection is on, and still neither WAIT_FOR_HOST nor the reconnecting flag
        // follows. On a direct road the same setting would have led to both.
        state->setAutoReconnect(true);
        state->setConnectionOffer(relay.offer());
        Window window;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
        pumpFor(100ms);
        EXPECT_EQ(window.codes(),
                  (std::vector<Status>{Status::STARTED, Status::HOST_DISCONNECTED}));
        EXPECT_FALSE(state->isReconnecting());  // The window decides what follows.
    }

    // No relay there at all: one RELAY_ERROR with its text.
    {
        FakeRelay relay(FakeRelay::Options{});
        // The offer comes from a live relay and just its port is replaced, so the refused TCP
        // connection is the one thing wrong with it. The object stays in scope so that the port
        // keeps refusing during the attempt.
        const RefusingPort closed;
        proto::router::ConnectionOffer offer = relay.offer();
        offer.mutable_relay()->set_port(closed.port());
        const auto state = makeState(QStringLiteral("123456789"));
        state->setConnectionOffer(offer);
        Window window;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
        pumpFor(100ms);
        EXPECT_EQ(window.codes(), (std::vector<Status>{Status::STARTED, Status::RELAY_ERROR}));
        // The data of RELAY_ERROR is finished text, a fixed sentence followed by the channel's own
        // error text, whereas HOST_DISCONNECTED carries an ErrorCode.
        EXPECT_EQ(window.dataOf(Status::RELAY_ERROR).toString(),
                  QStringLiteral("Failed to connect to the relay server. ") +
                      TcpChannel::errorToString(ErrorCode::CONNECTION_REFUSED));
    }
}

// The code of an offer is compared as it stands, without folding case or trimming: "OK" and "ok "
// do not count as success. Host and relay are both running, so nothing but the code keeps the
// attempt from connecting.
TEST_F(NetworkWorkerTest, OfferWithoutTheExactSuccessCodeGivesNoStatus)
{
    FakeHost host(hostOptions());
    FakeRelay::Options options;
    options.host_port = host.port();
    FakeRelay relay(options);

    for (const char* code : {"OK", "ok ", ""})
    {
        SCOPED_TRACE(code);
        const auto state = makeState(QStringLiteral("123456789"));
        proto::router::ConnectionOffer offer = relay.offer();
        offer.set_error_code(code);
        state->setConnectionOffer(offer);
        Window window;
        // startAttempt and not connect, which would wait its full 15 seconds for a final status
        // that is not expected here and then record a failure.
        std::unique_ptr<SessionAttempt> attempt = startAttempt(state, &window);
        pumpFor(300ms);
        EXPECT_TRUE(window.statuses.empty());
    }
    // The relay was never contacted, so the offer is checked before any dialling. The expected 3
    // log lines are one for each code in the loop, as the cases share one log.
    EXPECT_EQ(relay.preambleCount(), 0);
    EXPECT_EQ(logText().count(QStringLiteral("Connection offer not provided or has error")), 3);
}

// Covers the whole routing table: channels 0 to 12 go to subscribers, 13 has no receiver, padding
// vanishes, and control is closed to senders within the client.
TEST_F(NetworkWorkerTest, SwitchboardDeliversOnlyAfterReadyAndInOrder)
{
    FakeHost host(hostOptions());
    const auto state = makeState(hostAddress(host));
    Window window;
    Subscriber* subscriber = nullptr;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window, &subscriber);
    ASSERT_TRUE(window.has(Status::HOST_CONNECTED));

    // Sent before the window is ready: held by the paused channel.
    for (uint8_t id = 0; id <= 12; ++id) host.send(id, QByteArray("early ") + char('a' + id));
    // Time for the early payloads to arrive if they were let through. The channel is not being
    // read yet, so no probe could confirm it.
    pumpFor(200ms);
    EXPECT_TRUE(subscriber->received().empty());

    attempt->setSessionReady();
    for (uint8_t id = 0; id <= 12; ++id) host.send(id, QByteArray("late ") + char('a' + id));
    host.send(13, QByteArrayLiteral("nobody's"));
    // Thirteen early and thirteen late payloads make 26. The fence after it covers the message on
    // channel 13, which leaves just a log line and would otherwise have nothing to wait for.
    ASSERT_TRUE(pumpUntil([&]() { return subscriber->received().size() >= 26; }));
    syncThroughProbe(host);
    pumpFor(50ms);

    // One TCP connection carries all channels, so the expected order holds across them: every
    // early payload precedes every late one, and within each group the ids rise. The letter ties
    // text to channel, so channel 2 must have "early c" and "late c".
    std::vector<std::pair<int, QByteArray>> expected;
    for (int id = 0; id <= 12; ++id)
        expected.emplace_back(id, QByteArray("early ") + char('a' + id));
    for (int id = 0; id <= 12; ++id)
        expected.emplace_back(id, QByteArray("late ") + char('a' + id));
    EXPECT_EQ(subscriber->received(), expected);
    EXPECT_FALSE(subscriber->receivedOffThread());
    EXPECT_TRUE(logText().contains(QStringLiteral("Message for unhandled channel 13")));

    // Padding leaves no trace at all, not even a line in the log.
    const int lines = logText().count(QLatin1Char('\n'));
    host.send(proto::peer::CHANNEL_ID_PADDING, QByteArrayLiteral("padding"));
    // The comparison holds only if the probe and its acknowledgement write nothing to the log
    // either. A log line added to the probe path would break this check, not the padding path.
    syncThroughProbe(host);
    EXPECT_EQ(logText().count(QLatin1Char('\n')), lines) << logText().toStdString();
    EXPECT_EQ(subscriber->received().size(), 26u);

    // Components may send on the probe channel but never on the control channel.
    attempt->sendMessage(kControl, QByteArrayLiteral("refused"));
    attempt->sendMessage(kProbe, QByteArrayLiteral("sent"));
    attempt->sendMessage(5, QByteArrayLiteral("input"));
    // Channel 5 is sent last and messages arrive in order, so once it is there the refused control
    // message would have been there too. That makes the empty control channel below a real result.
    ASSERT_TRUE(pumpUntil([&]() { return !host.payloads(5).empty(); }));
    EXPECT_TRUE(host.payloads(kControl).empty());
    EXPECT_EQ(host.payloads(kProbe).back(), QByteArrayLiteral("sent"));
    EXPECT_TRUE(logText().contains(QStringLiteral("Attempt to send with CONTROL channel id")));
}

// A control message is treated as the one thing its first recognised field makes it: a UDP request
// comes before a probe, and a probe before metrics. Whatever else it contains is ignored.
TEST_F(NetworkWorkerTest, PeerMessagesAreAnsweredOrReadByTheirFirstField)
{
    FakeHost host(hostOptions());
    // All UDP methods are allowed, so the request further down is judged by its place in the
    // message and not dropped by the profile.
    const auto state = makeState(hostAddress(host), kPassword, ProfileConfig::kUdpAll);
    Window window;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
    attempt->setSessionReady();
    NetworkWorker* worker = attempt->networkWorker();
    // Runs one tick and returns the bandwidth from the figures it produced. Remembering the count
    // first makes sure that the value read belongs to this tick and not to an earlier one.
    const auto tick = [&]()
    {
        const size_t before = window.metrics.size();
        onWorker(worker, [&]() { worker->tickAt(std::chrono::steady_clock::now()); });
        EXPECT_TRUE(pumpUntil([&]() { return window.metrics.size() > before; }));
        return window.metrics.back().bandwidth_estimate;
    };

    // Every probe of a train is acknowledged on the id it came on.
    host.sendProbeTrain(kProbe, 1, 5);
    host.sendProbeTrain(kControl, 2, 3);
    syncThroughProbe(host);
    std::vector<FakeHost::ProbeAck> acks = host.probeAcks();
    acks.pop_back();  // The sync probe's.
    // Five acknowledgements of train 1 on the probe channel, then three of train 2 on the control
    // channel, in the order they were sent. The host can send probes on either channel and expects
    // the answer where it asked.
    std::vector<FakeHost::ProbeAck> expected(5, FakeHost::ProbeAck{kProbe, 1});
    expected.insert(expected.end(), 3, FakeHost::ProbeAck{kControl, 2});
    EXPECT_EQ(acks, expected);

    // A probe with metrics in the same message is a probe only.
    proto::peer::HostToClient both;
    both.mutable_bandwidth_probe()->set_train_id(3);
    both.mutable_metrics()->set_bandwidth(5000);
    host.sendControl(kControl, both);
    syncThroughProbe(host);
    // The fence's own acknowledgement is last in the list, so the one under test is next to last.
    // The bandwidth of 0 that follows shows that the 5000 in the same message was passed over, and
    // the 7000 sent alone afterwards shows that metrics are otherwise read.
    EXPECT_EQ(host.probeAcks()[host.probeAcks().size() - 2], (FakeHost::ProbeAck{kControl, 3}));
    EXPECT_EQ(tick(), 0);

    host.sendMetrics(7000);
    syncThroughProbe(host);
    EXPECT_EQ(tick(), 7000);

    // A request with a probe in the same message is the request only: no acknowledgement.
    proto::peer::HostToClient request;
    request.mutable_direct_udp_request()->set_request_id(41);
    request.mutable_bandwidth_probe()->set_train_id(4);
    host.sendControl(kControl, request);
    // Bytes that do not parse and fields nobody handles cost a log line each, not the connection:
    // the fence after them is still answered and no HOST_DISCONNECTED appears.
    host.send(kControl, QByteArrayLiteral("\xff\xff not a message"));
    host.send(kControl, QByteArrayLiteral("\x38\x01"));  // Only a field this client does not know.
    syncThroughProbe(host);
    for (const FakeHost::ProbeAck& ack : host.probeAcks()) EXPECT_NE(ack.train_id, 4u);
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Direct UDP request 41")));
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to parse control message")));
    EXPECT_TRUE(log.contains(QStringLiteral("Unhandled control message")));
    EXPECT_EQ(host.badControlCount(), 0);
    EXPECT_FALSE(window.has(Status::HOST_DISCONNECTED));
}

// Each profile setting admits its own kinds of request. What decides for a direct request is its
// gateway flag: with the flag it belongs to the UPnP setting, without it to the direct one.
TEST_F(NetworkWorkerTest, UdpRequestsAreFilteredByTheProfile)
{
    const auto direct = [](uint32_t id, bool gateway)
    {
        proto::peer::HostToClient message;
        message.mutable_direct_udp_request()->set_request_id(id);
        message.mutable_direct_udp_request()->set_gateway(gateway);
        return message;
    };
    const auto stun = [](uint32_t id)
    {
        proto::peer::HostToClient message;
        message.mutable_stun_udp_request()->set_request_id(id);
        return message;
    };
    const auto gateway = [](uint32_t id)
    {
        proto::peer::HostToClient message;
        message.mutable_gateway_udp_request()->set_request_id(id);
        return message;
    };

    struct Case
    {
        uint32_t methods;
        std::vector<const char*> logged;
        std::vector<const char*> ignored;
    };
    // All four requests are sent in each case under ids 1 to 4, and each id stands for one kind.
    // With kUdpUpnp, 2 (direct with the gateway flag) and 4 (gateway) must be logged while 1 and 3
    // must not. The space at the end of each text keeps "request 1" from matching a longer number.
    const Case cases[] = {
        {ProfileConfig::kUdpDirect,
         {"Direct UDP request 1 "},
         {"Direct UDP request 2 ", "STUN UDP request 3 ", "Gateway UDP request 4 "}},
        {ProfileConfig::kUdpUpnp,
         {"Direct UDP request 2 ", "Gateway UDP request 4 "},
         {"Direct UDP request 1 ", "STUN UDP request 3 "}},
        {ProfileConfig::kUdpHolePunching,
         {"STUN UDP request 3 "},
         {"Direct UDP request 1 ", "Direct UDP request 2 ", "Gateway UDP request 4 "}},
        {0,
         {},
         {"Direct UDP request 1 ", "Direct UDP request 2 ", "STUN UDP request 3 ",
          "Gateway UDP request 4 "}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.methods);
        FakeHost host(hostOptions());
        const auto state = makeState(hostAddress(host), kPassword, c.methods);
        Window window;
        std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
        attempt->setSessionReady();
        // Cases share one log, so just the part written from here on is searched; a request
        // accepted in an earlier case would otherwise count against this one.
        const qsizetype start = logText().size();

        host.sendControl(kControl, direct(1, false));
        host.sendControl(kControl, direct(2, true));
        host.sendControl(kControl, stun(3));
        host.sendControl(kControl, gateway(4));
        syncThroughProbe(host);

        const QString log = logText().mid(start);
        for (const char* line : c.logged) EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
        for (const char* line : c.ignored) EXPECT_FALSE(log.contains(QLatin1String(line))) << line;
        // Nothing goes back to the host yet.
        EXPECT_EQ(host.payloads(kControl).size(), 0u);
    }
}

// Figures go to the window on each tick once the session is ready; a receive rate goes to the host
// only if something came in since the previous tick. The times are made up relative to t0, so
// intervals are exact and the test does not have to sleep through them.
TEST_F(NetworkWorkerTest, TicksReportMetricsAndReceiveRates)
{
    FakeHost host(hostOptions());
    const auto state = makeState(hostAddress(host));
    state->setAutoReconnect(false);
    Window window;
    Subscriber* subscriber = nullptr;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window, &subscriber);
    NetworkWorker* worker = attempt->networkWorker();
    // Returns how many sets of figures the tick produced. The short pump lets a queued signal
    // arrive, and it is a fixed wait because some calls expect none.
    const auto tickAt = [&](TimePoint now)
    {
        const size_t before = window.metrics.size();
        onWorker(worker, [&]() { worker->tickAt(now); });
        pumpFor(20ms);
        return window.metrics.size() - before;
    };

    // Before ready the ticks only drive the keep-alive.
    EXPECT_EQ(tickAt(std::chrono::steady_clock::now()), 0u);

    attempt->setSessionReady();
    // An empty call behind setSessionReady: when it returns the worker has become ready, so t0
    // lies after that moment and t0 + 1000ms is a later tick for it.
    onWorker(worker, []() {});
    const TimePoint t0 = std::chrono::steady_clock::now();

    // Nothing received since ready: figures, but no report.
    ASSERT_EQ(tickAt(t0 + 1000ms), 1u);
    // The baseline for the next report. The fence that follows adds its own few bytes to the
    // count, which is why the report is later compared with the difference of two totals and not
    // with 5000.
    const qint64 rx_before = window.metrics.back().tcp_total_rx;
    syncThroughProbe(host);
    const size_t reports_before = host.receiveRates().size();
    EXPECT_EQ(reports_before, 0u);

    host.send(3, QByteArray(5000, 'v'));
    ASSERT_TRUE(pumpUntil([&]() { return subscriber->received().size() == 1; }));
    ASSERT_EQ(tickAt(t0 + 2250ms), 1u);
    const NetworkWorker::Metrics figures = window.metrics.back();
    // Strictly more than the 5000 bytes of payload, since the total also includes the framing and
    // the probe.
    EXPECT_GT(figures.tcp_total_rx, rx_before + 5000);
    EXPECT_GT(figures.tcp_total_tx, 0);
    EXPECT_EQ(figures.udp_total_rx, 0);
    EXPECT_EQ(figures.udp_method, 0);

    // The report holds exactly what the channel counted since the last tick, over the chosen
    // interval (the sync probe's bytes included).
    ASSERT_TRUE(pumpUntil([&]() { return host.receiveRates().size() == 1; }));
    EXPECT_EQ(host.receiveRates()[0].bytes(),
              static_cast<uint64_t>(figures.tcp_total_rx - rx_before));
    // From t0 + 1000ms to t0 + 2250ms is 1250 ms. The interval comes from the times passed to
    // tickAt, not from the clock, or it would be a few milliseconds here.
    EXPECT_EQ(host.receiveRates()[0].interval_ms(), 1250u);

    // An idle tick: figures, no report.
    ASSERT_EQ(tickAt(t0 + 3250ms), 1u);
    EXPECT_EQ(window.metrics.back().tcp_total_rx, figures.tcp_total_rx);
    // Needed to prove that no report is on its way: had the tick sent one, it would have reached
    // the host ahead of this acknowledgement.
    syncThroughProbe(host);
    EXPECT_EQ(host.receiveRates().size(), 1u);

    // After a loss the figures go on, all zero.
    host.closeConnections();
    ASSERT_TRUE(pumpUntil([&]() { return window.has(Status::HOST_DISCONNECTED); }));
    ASSERT_EQ(tickAt(t0 + 4250ms), 1u);
    EXPECT_EQ(window.metrics.back().tcp_total_rx, 0);
    EXPECT_EQ(window.metrics.back().tcp_total_tx, 0);
    EXPECT_EQ(window.metrics.back().bandwidth_estimate, 0);
    EXPECT_EQ(host.receiveRates().size(), 1u);
}

// One state passes from a lost attempt to a fresh one. The state remembers that it is
// reconnecting, while anything the old attempt had still to say must not reach the window.
TEST_F(NetworkWorkerTest, LossAndReturnWithoutStaleStatuses)
{
    FakeHost host(hostOptions());
    const auto state = makeState(hostAddress(host));
    state->setAutoReconnect(true);

    Window window;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
    ASSERT_TRUE(window.has(Status::HOST_CONNECTED));
    attempt->setSessionReady();
    host.sendMetrics(9000);
    syncThroughProbe(host);

    // The host goes away.
    host.stop();
    ASSERT_TRUE(pumpUntil([&]() { return window.has(Status::WAIT_FOR_HOST); }));
    const std::vector<Status> expected = {Status::STARTED, Status::HOST_CONNECTING,
                                          Status::HOST_CONNECTED, Status::HOST_DISCONNECTED,
                                          Status::WAIT_FOR_HOST};
    EXPECT_EQ(window.codes(), expected);
    EXPECT_EQ(window.dataOf(Status::HOST_DISCONNECTED).value<ErrorCode>(),
              ErrorCode::REMOTE_HOST_CLOSED);
    EXPECT_TRUE(state->isReconnecting());
    EXPECT_TRUE(logText().contains(QStringLiteral("Connection terminated: REMOTE_HOST_CLOSED")));

    // The old attempt still has figures queued for the window when it is replaced: they die with
    // it and never arrive. (This thread turns no events between the tick and the replacement.)
    NetworkWorker* old_worker = attempt->networkWorker();
    // Set by the worker and watched by sleeping instead of pumping. pumpUntil would deliver the
    // very figures that have to stay queued here.
    std::atomic_bool ticked{false};
    old_worker->post(
        [&]()
        {
            old_worker->tickAt(std::chrono::steady_clock::now());
            ticked = true;
        });
    while (!ticked) QThread::usleep(100);
    const size_t metrics_before = window.metrics.size();
    // Destroying the attempt removes the events still queued for it, as it is the context object
    // of the window's connections. Pumping afterwards must therefore add nothing.
    attempt.reset();
    pumpFor(100ms);
    EXPECT_EQ(window.metrics.size(), metrics_before);

    // The host is back on the same port; a fresh attempt on the same state.
    host.start();
    // The old list contains final statuses, and connect() would take one of them for the new
    // attempt's result and return at once.
    window.statuses.clear();
    attempt = connect(state, &window);
    // STARTED is missing because the loss left the reconnecting flag set in the shared state; the
    // connection then clears it.
    EXPECT_EQ(window.codes(),
              (std::vector<Status>{Status::HOST_CONNECTING, Status::HOST_CONNECTED}));
    EXPECT_FALSE(state->isReconnecting());
    EXPECT_EQ(host.authenticatedCount(), 2);
}

// The counterpart of the previous test: without automatic reconnection a loss ends with
// HOST_DISCONNECTED and leaves the flag alone.
TEST_F(NetworkWorkerTest, LossWithoutAutomaticReconnectionOnlyReports)
{
    FakeHost host(hostOptions());
    const auto state = makeState(hostAddress(host));
    Window window;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
    attempt->setSessionReady();

    host.closeConnections();
    ASSERT_TRUE(pumpUntil([&]() { return window.has(Status::HOST_DISCONNECTED); }));
    pumpFor(100ms);
    EXPECT_EQ(window.codes().back(), Status::HOST_DISCONNECTED);
    EXPECT_FALSE(window.has(Status::WAIT_FOR_HOST));
    EXPECT_FALSE(state->isReconnecting());

    // The worker keeps running; sends after the loss are dropped with a line.
    attempt->sendMessage(1, QByteArrayLiteral("too late"));
    // A fence behind the send, so its log line has been written before the log is read.
    onWorker(attempt->networkWorker(), []() {});
    EXPECT_TRUE(logText().contains(QStringLiteral("Tcp channel not initialized")));
}

// Guards both ends of onStartConnection: a second call and a call without a state are each
// answered with a log line and no other effect.
TEST_F(NetworkWorkerTest, StartsOnceAndOnlyWithAState)
{
    FakeHost host(hostOptions());
    const auto state = makeState(hostAddress(host));
    Window window;
    std::unique_ptr<SessionAttempt> attempt = connect(state, &window);
    NetworkWorker* worker = attempt->networkWorker();

    // A second start of the same worker changes nothing.
    onWorker(worker, [&]() { worker->onStartConnection(makeState(hostAddress(host))); });
    pumpFor(200ms);
    EXPECT_EQ(window.codes(), (std::vector<Status>{Status::STARTED, Status::HOST_CONNECTING,
                                                   Status::HOST_CONNECTED}));
    EXPECT_EQ(host.connectionCount(), 1);
    EXPECT_TRUE(logText().contains(QStringLiteral("Connection already started before")));

    // A worker handed no state starts nothing.
    WorkerManager manager;
    auto bare = std::make_unique<NetworkWorker>(0, 0ms);
    // The manager takes ownership below, so the pointer used for connecting and posting is kept
    // beforehand.
    NetworkWorker* bare_worker = bare.get();
    // The worker is the context of the connection, so the lambda counts in the worker's thread
    // while the test reads from its own.
    std::atomic_int statuses{0};
    QObject::connect(bare_worker, &NetworkWorker::sig_statusChanged, bare_worker,
                     [&]() { ++statuses; });
    manager.add(std::move(bare));
    manager.start();
    onWorker(bare_worker, [&]() { bare_worker->onStartConnection(nullptr); });
    EXPECT_EQ(statuses, 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("Session state not installed")));
}

// Looking a type up by name succeeds once it has been registered, and statuses and figures cross
// threads through queued signals that store their arguments by meta type. The default values
// matter too, since zero figures are what the window sees after a loss.
TEST_F(NetworkWorkerTest, StatusAndMetricsAreRegisteredMetaTypes)
{
    EXPECT_TRUE(QMetaType::fromName("NetworkWorker::Status").isValid());
    EXPECT_TRUE(QMetaType::fromName("NetworkWorker::Metrics").isValid());
    const NetworkWorker::Metrics zero;
    EXPECT_EQ(zero.tcp_total_rx, 0);
    EXPECT_EQ(zero.bandwidth_estimate, 0);
}

// The UDP path: a FakeHost carries the TCP session and a FakeHostUdp the host's side of each
// attempt.
class NetworkWorkerUdpTest : public NetworkWorkerTest
{
protected:
    // A ready session with a subscriber, for a host of version 3.|minor|.|patch|.
    void open(uint32_t minor, uint32_t patch, uint32_t udp_methods = ProfileConfig::kUdpDirect)
    {
        // The host has to listen before connect() runs. When open is called again in a loop the
        // earlier attempt must be gone and window_ emptied, or connect() would return on an old
        // status and the new host would replace one still in use.
        host_ = std::make_unique<FakeHost>(hostOptions(minor, patch));
        state_ = makeState(hostAddress(*host_), kPassword, udp_methods);
        attempt_ = connect(state_, &window_, &subscriber_);
        ASSERT_TRUE(window_.has(Status::HOST_CONNECTED));
        attempt_->setSessionReady();
        // A plain pointer into the attempt, stale as soon as attempt_ is reset and renewed by the
        // next call.
        worker_ = attempt_->networkWorker();
    }

    // Offers |udp|'s direct request over TCP and hands the client's reply to |udp|.
    void offerDirect(FakeHostUdp& udp, uint32_t request_id)
    {
        // The UDP handshake runs over the TCP session: the request goes out as a control message,
        // the client answers with a UdpReply, and the fake needs that reply to derive its key.
        // Until it has it, the client's attempt waits for a probe.
        proto::peer::HostToClient message;
        *message.mutable_direct_udp_request() = udp.directRequest(request_id);
        host_->sendControl(kControl, message);
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                for (const proto::peer::UdpReply& reply : host_->udpReplies())
                {
                    // Replies to earlier requests stay in the host's list, so the id picks out the
                    // right one. Returning true at once means the reply is handed over a single
                    // time although this is a polled condition.
                    if (reply.request_id() == request_id)
                    {
                        udp.acceptReply(reply);
                        return true;
                    }
                }
                return false;
            },
            10s));
    }

    // Opens and switches: the host's first message after the acknowledgement is a probe.
    void openSwitched(FakeHostUdp& udp, uint32_t minor, uint32_t patch)
    {
        open(minor, patch);
        offerDirect(udp, 1);
        // The attempt's acknowledgement, then the worker's of the probe that made it switch.
        ASSERT_TRUE(pumpUntil([&]() { return udp.probeAcks(kControl).size() == 2; }, 10s))
            << udp.lastError();
        ASSERT_TRUE(udp.acknowledged());
    }

    // Waits until |udp| has seen the acknowledgement of a fresh probe: whatever it sent before
    // has been handled by the client.
    void syncThroughUdpProbe(FakeHostUdp& udp)
    {
        // Numbered from 5001, away from the fences sent over TCP and from the first trains on a
        // UDP path, so an id found in the list can belong to this call alone.
        static uint32_t train = 5000;
        const uint32_t id = ++train;
        const FakeHostUdp::Message probe = FakeHostUdp::probe(id);
        udp.send(probe.channel_id, probe.payload);
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                // This fence orders nothing but the UDP path. What was sent over TCP at the same
                // time needs syncThroughProbe.
                const std::vector<uint32_t> acks = udp.probeAcks(kControl);
                return std::find(acks.begin(), acks.end(), id) != acks.end();
            },
            10s));
    }

    // |sync|: wait until it has been read (only while TCP stays open after it).
    void sendTcpSwitch(bool sync)
    {
        // The host's notice that it is done sending over TCP. For hosts from 3.0.34 on it is what
        // releases payloads that came over UDP meanwhile.
        proto::peer::HostToClient message;
        message.mutable_udp_switch()->set_dummy(1);
        host_->sendControl(kControl, message);
        // The notice can make the client close TCP, and a probe sent after it would then never be
        // answered; callers pass false where that may happen.
        if (sync)
            syncThroughProbe(*host_);
    }

    NetworkWorker::Metrics tick(TimePoint now)
    {
        const size_t before = window_.metrics.size();
        onWorker(worker_, [&]() { worker_->tickAt(now); });
        EXPECT_TRUE(pumpUntil([&]() { return window_.metrics.size() > before; }));
        return window_.metrics.back();
    }

    // Keeps one channel's payloads in their order of arrival. The order between channels is lost,
    // so tests that care about it use subscriber_->received().
    std::vector<std::pair<int, QByteArray>> received(int channel_id) const
    {
        std::vector<std::pair<int, QByteArray>> result;
        for (const auto& entry : subscriber_->received())
        {
            if (entry.first == channel_id)
                result.push_back(entry);
        }
        return result;
    }

    std::unique_ptr<FakeHost> host_;
    std::shared_ptr<SessionState> state_;
    // Declared ahead of attempt_ so that it is destroyed after it: the attempt's signals write
    // into this object through a stored pointer.
    Window window_;
    Subscriber* subscriber_ = nullptr;
    std::unique_ptr<SessionAttempt> attempt_;
    NetworkWorker* worker_ = nullptr;
};

// Follows a switch step by step. Payloads on two roads could overtake each other, so a newer
// host's UDP payloads wait until its TCP notice says that nothing more comes that way. TCP is
// closed when the host's UDP notice has arrived too, in either order. Hosts before 3.0.34 get
// neither the holding nor the wait for a TCP notice.
TEST_F(NetworkWorkerUdpTest, SwitchHoldsPayloadsAndClosesTcpAfterBothNotices)
{
    struct Case
    {
        const char* name;
        uint32_t minor;
        uint32_t patch;
        bool tcp_notice_first;
        bool holds;           // 3.0.34 on.
        bool rates_over_udp;  // 3.3.0 on.
    };
    // The versions sit on either side of the two limits. 3.0.33 and 3.0.34 differ in holding,
    // 3.2.9 still lacks rates over UDP, and 3.6.1 has both, so it is run with the notices in both
    // orders.
    const Case cases[] = {
        {"3.6.1, TCP notice first", 6, 1, true, true, true},
        {"3.6.1, UDP notice first", 6, 1, false, true, true},
        {"3.0.34, UDP notice first", 0, 34, false, true, false},
        {"3.2.9", 2, 9, false, true, false},
        {"3.0.33", 0, 33, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeHostUdp udp;
        openSwitched(udp, c.minor, c.patch);
        const qsizetype log_start = logText().size();
        const auto log = [&]()
        {
            return logText().mid(log_start);
        };

        // Our notice went once, over TCP; the probe that triggered it was acknowledged over UDP.
        ASSERT_TRUE(pumpUntil([&]() { return host_->udpSwitchCount() == 1; }));
        EXPECT_EQ(udp.probeAcks(kControl), (std::vector<uint32_t>{1, 2}));
        syncThroughUdpProbe(udp);
        // The fence was another probe over UDP, and the count is still 1: the switch is announced
        // once and not for each probe.
        EXPECT_EQ(host_->udpSwitchCount(), 1);

        // From now on the session sends over UDP.
        attempt_->sendMessage(5, QByteArrayLiteral("input"));
        ASSERT_TRUE(pumpUntil([&]() { return udp.payloads(5).size() == 1; }));
        EXPECT_EQ(udp.payloads(5)[0], QByteArrayLiteral("input"));
        EXPECT_TRUE(host_->payloads(5).empty());

        // Application payloads over UDP wait for the host's notice on TCP, from 3.0.34 on.
        udp.send(3, QByteArrayLiteral("u1"));
        udp.send(4, QByteArrayLiteral("u2"));
        // The probe is answered although the payloads sent before it are held, so holding applies
        // to application channels while control messages pass.
        syncThroughUdpProbe(udp);
        pumpFor(50ms);
        // Counted over both channels: a holding host has delivered 0 of the 2 by now, an older one
        // both.
        EXPECT_EQ(received(3).size() + received(4).size(), c.holds ? 0u : 2u);

        // Receive rates go over UDP to 3.3.0 on, over TCP to older hosts while TCP lasts.
        const size_t tcp_rates = host_->receiveRates().size();
        const size_t udp_rates = udp.receiveRates().size();
        const TimePoint now = std::chrono::steady_clock::now();
        const NetworkWorker::Metrics figures = tick(now + 1s);
        EXPECT_EQ(figures.udp_method, 1);
        EXPECT_GT(figures.udp_total_rx, 0);
        EXPECT_GT(figures.udp_total_tx, 0);
        EXPECT_GT(figures.tcp_total_rx, 0);
        if (c.rates_over_udp)
            ASSERT_TRUE(pumpUntil([&]() { return udp.receiveRates().size() == udp_rates + 1; }));
        else
            ASSERT_TRUE(pumpUntil([&]() { return host_->receiveRates().size() == tcp_rates + 1; }));
        pumpFor(50ms);
        // The sum over both roads grows by exactly one, so the report was not also sent on the
        // other road.
        EXPECT_EQ(host_->receiveRates().size() + udp.receiveRates().size(),
                  tcp_rates + udp_rates + 1);

        // Waits for channel 4, whose payload was sent last, then checks the first two entries of
        // the combined list: release has to keep the order across channels, not just within each.
        const auto expectHeldDelivered = [&]()
        {
            ASSERT_TRUE(pumpUntil([&]() { return received(4).size() == 1; }));
            const auto all = subscriber_->received();
            ASSERT_GE(all.size(), 2u);
            EXPECT_EQ(all[0], (std::pair<int, QByteArray>(3, QByteArrayLiteral("u1"))));
            EXPECT_EQ(all[1], (std::pair<int, QByteArray>(4, QByteArrayLiteral("u2"))));
        };

        if (c.tcp_notice_first)
        {
            // A wait is possible here because TCP stays open until the UDP notice follows, so the
            // probe behind this notice is still answered.
            sendTcpSwitch(true);
            expectHeldDelivered();
            EXPECT_FALSE(log().contains(QStringLiteral("Closing TCP channel")));
            const FakeHostUdp::Message notice = FakeHostUdp::udpSwitch();
            udp.send(notice.channel_id, notice.payload);
            syncThroughUdpProbe(udp);
        }
        else
        {
            const FakeHostUdp::Message notice = FakeHostUdp::udpSwitch();
            udp.send(notice.channel_id, notice.payload);
            syncThroughUdpProbe(udp);
            // A holding host's TCP notice is still awaited; an older one's is not.
            EXPECT_EQ(log().contains(QStringLiteral("Closing TCP channel")), !c.holds);
            if (c.holds)
            {
                // The UDP notice alone must not release anything, as the host could still have
                // payloads under way on TCP.
                EXPECT_TRUE(received(3).empty());
                sendTcpSwitch(false);
                expectHeldDelivered();
            }
        }
        ASSERT_TRUE(
            pumpUntil([&]() { return log().contains(QStringLiteral("Closing TCP channel")); }));

        // Later payloads come after the held ones; TCP is gone and reports stop for old hosts.
        udp.send(3, QByteArrayLiteral("u3"));
        ASSERT_TRUE(pumpUntil([&]() { return received(3).size() == 2; }));
        EXPECT_EQ(subscriber_->received().back(),
                  (std::pair<int, QByteArray>(3, QByteArrayLiteral("u3"))));
        // The first tick without TCP counts less than the one before and reports nothing.
        const size_t rates_before = host_->receiveRates().size() + udp.receiveRates().size();
        // Closing TCP takes its bytes out of the total, so the difference from the previous tick
        // would be negative. This tick sends no report and gives the next one a new starting
        // point.
        const NetworkWorker::Metrics after = tick(now + 3s);
        EXPECT_EQ(after.tcp_total_rx, 0);
        EXPECT_EQ(after.udp_method, 1);
        udp.send(3, QByteArray(1000, 'x'));
        ASSERT_TRUE(pumpUntil([&]() { return received(3).size() == 3; }));
        tick(now + 4s);
        syncThroughUdpProbe(udp);
        // 1000 bytes came in between the last two ticks, enough for one report over UDP to a host
        // that takes them there. An older host would get its report over TCP, which is closed, so
        // its count does not move.
        EXPECT_EQ(host_->receiveRates().size() + udp.receiveRates().size(),
                  rates_before + (c.rates_over_udp ? 1 : 0));
        EXPECT_FALSE(window_.has(Status::HOST_DISCONNECTED));
        EXPECT_EQ(udp.undecryptable(), 0);

        // The attempt goes first, as it writes into window_ and still has a channel to udp, which
        // ends with this pass of the loop.
        attempt_.reset();
        window_ = Window();
    }
}

// At most 16 attempts may run at once, each under an id of its own. Both limits concern running
// attempts, so a failed one gives its place and its id back.
TEST_F(NetworkWorkerUdpTest, AttemptsAreLimitedAndIdsFreedByFailure)
{
    open(6, 1);
    // Shortened so that the test can wait for real timeouts, yet long enough for all 18 offers
    // below to arrive while the first 16 are still running. Set in the worker's thread, where the
    // attempts are made.
    onWorker(worker_, [&]() { worker_->setUdpAttemptTimeout(1500ms); });
    // Its key is never derived: the attempts connect but wait for a probe that never comes.
    FakeHostUdp silent;
    // One request serves as the template for all offers, since just the id and the gateway flag
    // have to differ.
    const proto::peer::DirectUdpRequest base = silent.directRequest(0);
    const auto offer = [&](uint32_t id, bool gateway = false)
    {
        proto::peer::HostToClient message;
        *message.mutable_direct_udp_request() = base;
        message.mutable_direct_udp_request()->set_request_id(id);
        message.mutable_direct_udp_request()->set_gateway(gateway);
        host_->sendControl(kControl, message);
    };
    const auto count = [&](const QString& text)
    {
        return logText().count(text);
    };

    // Not allowed by a profile of direct UDP alone.
    offer(99, true);
    // Offer 99 was dropped by the profile and took no place, so 1 to 16 fill the table. 17 then
    // finds it full and 5 is already in use: two refusals, logged with the same text, and 16
    // replies.
    for (uint32_t id = 1; id <= 16; ++id) offer(id);
    offer(17);
    offer(5);
    syncThroughProbe(*host_);
    EXPECT_EQ(count(QStringLiteral("Direct UDP request 99 ")), 0);
    EXPECT_EQ(count(QStringLiteral("Ignoring UDP attempt 17 (duplicate request id or attempt "
                                   "limit reached)")),
              1);
    EXPECT_EQ(count(QStringLiteral("Ignoring UDP attempt 5 ")), 1);
    EXPECT_EQ(count(QStringLiteral("Ignoring UDP attempt")), 2);
    EXPECT_EQ(host_->udpReplies().size(), 16u);

    // Once they have failed, their ids are free again.
    ASSERT_TRUE(
        pumpUntil([&]() { return count(QStringLiteral("UDP attempt 16 failed")) == 1; }, 10s));
    offer(5);
    offer(17);
    syncThroughProbe(*host_);
    EXPECT_EQ(count(QStringLiteral("Ignoring UDP attempt")), 2);
    // 16 replies from before plus one each for 5 and 17. The count of refusals is still 2, so both
    // were accepted this time.
    EXPECT_EQ(host_->udpReplies().size(), 18u);
    EXPECT_FALSE(window_.has(Status::HOST_DISCONNECTED));
}

// Several attempts may run side by side, but the session takes one path. The test lets two come up
// together and does not care which is first.
TEST_F(NetworkWorkerUdpTest, OnlyTheFirstAttemptToConnectWins)
{
    open(6, 1);
    FakeHostUdp first;
    FakeHostUdp second;
    // Both run before either learns its key, then both race.
    for (auto [udp, id] : {std::pair(&first, 1u), std::pair(&second, 2u)})
    {
        proto::peer::HostToClient message;
        *message.mutable_direct_udp_request() = udp->directRequest(id);
        host_->sendControl(kControl, message);
    }
    // Both replies are in before either is handed on. Giving the first its key earlier would let
    // it win before the second had started, and there would be no race.
    ASSERT_TRUE(pumpUntil([&]() { return host_->udpReplies().size() == 2; }));
    for (const proto::peer::UdpReply& reply : host_->udpReplies())
        (reply.request_id() == 1 ? first : second).acceptReply(reply);
    ASSERT_TRUE(pumpUntil([&]() { return host_->udpSwitchCount() == 1; }, 10s))
        << first.lastError() << second.lastError();
    pumpFor(200ms);

    // One path carries the session; the loser's channel went with its attempt.
    const QString log = logText();
    EXPECT_EQ(log.count(QStringLiteral(" won")), 1);
    // The winner is read from the log because either may come first; the checks after it are
    // phrased in terms of winner and loser.
    FakeHostUdp& winner = log.contains(QStringLiteral("UDP attempt 1 won")) ? first : second;
    FakeHostUdp& loser = &winner == &first ? second : first;
    attempt_->sendMessage(5, QByteArrayLiteral("input"));
    ASSERT_TRUE(pumpUntil([&]() { return winner.payloads(5).size() == 1; }));
    EXPECT_TRUE(loser.payloads(5).empty());
    EXPECT_TRUE(pumpUntil([&]() { return loser.disconnected() || !loser.connected(); }));
    EXPECT_EQ(host_->udpSwitchCount(), 1);
}

// A UDP channel goes through two stages. After it wins it is selected, and losing it then costs
// nothing because TCP still carries the session. After the switch it is the session, and losing it
// ends the connection.
TEST_F(NetworkWorkerUdpTest, UdpErrorBeforeTheSwitchFallsBackToTcp)
{
    // The first message after the acknowledgement is a payload: the channel is selected, but
    // without a probe over it the session does not switch.
    FakeHostUdp first(FakeHostUdp::Message{3, QByteArrayLiteral("early")});
    // 3.0.20 lies before 3.0.34, so payloads over UDP are not held for a notice. That is why
    // "early" reaches the subscriber although the session has not switched.
    open(0, 20);
    offerDirect(first, 1);
    ASSERT_TRUE(pumpUntil([&]() { return received(3).size() == 1; }, 10s)) << first.lastError();
    EXPECT_TRUE(logText().contains(QStringLiteral("UDP attempt 1 won")));

    // Requests are ignored while a channel is selected.
    FakeHostUdp ignored;
    proto::peer::HostToClient message;
    *message.mutable_direct_udp_request() = ignored.directRequest(2);
    host_->sendControl(kControl, message);
    syncThroughProbe(*host_);
    EXPECT_FALSE(logText().contains(QStringLiteral("Direct UDP request 2 ")));

    // Closes the selected channel before any switch. The send that follows has to arrive on the
    // host's TCP side, and the figures have to report no UDP method.
    first.close();
    ASSERT_TRUE(
        pumpUntil([&]() { return logText().contains(QStringLiteral("UDP channel error")); }));
    attempt_->sendMessage(5, QByteArrayLiteral("over tcp"));
    ASSERT_TRUE(pumpUntil([&]() { return host_->payloads(5).size() == 1; }));
    EXPECT_EQ(tick(std::chrono::steady_clock::now()).udp_method, 0);

    // A later request finds a path again, and this time the session switches.
    FakeHostUdp second;
    offerDirect(second, 3);
    ASSERT_TRUE(pumpUntil([&]() { return host_->udpSwitchCount() == 1; }, 10s))
        << second.lastError();

    // Lost after the switch, the UDP channel takes the connection with it.
    second.close();
    ASSERT_TRUE(pumpUntil([&]() { return window_.has(Status::HOST_DISCONNECTED); }));
    EXPECT_EQ(window_.dataOf(Status::HOST_DISCONNECTED).value<ErrorCode>(),
              ErrorCode::NETWORK_ERROR);
    // The lost channel is also gone from the figures: a tick after the loss names no UDP method.
    EXPECT_EQ(tick(std::chrono::steady_clock::now()).udp_method, 0);
}

// A subscriber that falls behind must slow the host down instead of filling the client's memory.
// The worker stops reading when the backlog of a channel is full and goes on when a release takes
// it below the low mark, whether payloads come over TCP, over UDP or out of the queue that waited
// for a notice.
TEST_F(NetworkWorkerUdpTest, AFullBacklogHoldsReadingUntilItsSubscriberCatchesUp)
{
    // In payloads of 32 KiB the high mark is 8 and the low mark 4. From a backlog of 8, four
    // releases reach 128 KiB, which is not yet below the low mark; the fifth, to 96 KiB, lets
    // reading go on.
    constexpr qint64 kHighMark = 256 * 1024;
    constexpr qint64 kLowMark = 128 * 1024;
    constexpr qsizetype kPayload = 32 * 1024;
    enum class Road
    {
        TCP,
        UDP,
        // Payloads that waited for the host's switch notice fill the backlog once it comes.
        UDP_AFTER_NOTICE
    };
    struct Case
    {
        const char* name;
        Road road;
        int count;
    };
    // 512 payloads make 16 MiB, 64 times the high mark, so a good part must remain with the host
    // when reading stops. The held case uses 64 payloads, 2 MiB, which the client has to queue
    // itself until the notice comes.
    const Case cases[] = {
        {"TCP", Road::TCP, 512},
        {"UDP", Road::UDP, 512},
        {"UDP, held for the notice", Road::UDP_AFTER_NOTICE, 64},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeHostUdp udp;
        if (c.road == Road::TCP)
            open(6, 1);
        else
            openSwitched(udp, 0, c.road == Road::UDP ? 33 : 34);
        // Shared between the worker, which adds to it, and the test, which plays the subscriber
        // and releases.
        auto backlog = std::make_shared<ReceiveBacklog>(kHighMark, kLowMark);
        onWorker(worker_, [&]() { worker_->addReceiveBacklog(3, backlog); });

        // Numbered payloads, except those the UDP host paces through ENet's queue: copies.
        std::vector<QByteArray> payloads;
        for (int i = 0; i < c.count; ++i)
        {
            QByteArray payload(kPayload, 'r');
            // The first eight bytes hold the number, "00000007" for the eighth payload, so a lost,
            // doubled or swapped payload shows up in the comparison at the end. The size stays the
            // same.
            if (c.road != Road::UDP)
                payload.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
            payloads.push_back(payload);
        }
        switch (c.road)
        {
            case Road::TCP:
                for (const QByteArray& payload : payloads) host_->send(3, payload);
                break;
            case Road::UDP:
                udp.sendRepeated(3, payloads.front(), c.count);
                break;
            case Road::UDP_AFTER_NOTICE:
                for (const QByteArray& payload : payloads) udp.send(3, payload);
                syncThroughUdpProbe(udp);
                EXPECT_TRUE(received(3).empty());
                sendTcpSwitch(false);
                break;
        }

        // Nothing takes the payloads off: reading stops at the high mark, and what the host has
        // left waits on its side.
        ASSERT_TRUE(pumpUntil([&]() { return backlog->isFull(); }, 30s));
        pumpFor(300ms);
        // The mark may be passed by the payload that reaches it, hence the allowance of one
        // payload.
        EXPECT_LE(backlog->bytes(), kHighMark + kPayload);
        bool held = false;
        onWorker(worker_, [&]() { held = worker_->isReceiveHeld(); });
        EXPECT_TRUE(held);
        if (c.road == Road::TCP)
        {
            // A quarter of 16 MiB is 4 MiB. The rest is left to socket buffers and to what the
            // client has already read, so the check tells a stopped reader from a slow one without
            // depending on exact buffer sizes.
            EXPECT_GT(host_->unwrittenBytes(), static_cast<uint64_t>(c.count * kPayload / 4));
        }
        if (c.road == Road::UDP)
        {
            EXPECT_GT(udp.repeatedLeft(), c.count / 4);
        }

        // A subscriber that finishes what it got; the waker the worker left in the backlog alone
        // tells the worker when that takes the backlog below the low mark.
        size_t taken = 0;
        qint64 peak = 0;
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                const std::vector<std::pair<int, QByteArray>> got = received(3);
                // taken lives outside the polled condition, so each payload is released once, by
                // the size it was added with. Nothing else tells the worker to go on reading; if
                // the wake were lost, the loop would stall until its timeout.
                for (; taken < got.size(); ++taken) backlog->release(got[taken].second.size());
                peak = std::max(peak, backlog->bytes());
                return taken >= payloads.size();
            },
            120s));
        EXPECT_LE(peak, kHighMark + kPayload);
        EXPECT_EQ(backlog->bytes(), 0);
        const std::vector<std::pair<int, QByteArray>> got = received(3);
        ASSERT_EQ(got.size(), payloads.size());
        for (size_t i = 0; i < got.size(); ++i)
        {
            SCOPED_TRACE(i);
            ASSERT_EQ(got[i].second, payloads[i]);
        }
        // With everything released the hold has to be lifted, or the session would stay silent
        // after the first full backlog.
        onWorker(worker_, [&]() { held = worker_->isReceiveHeld(); });
        EXPECT_FALSE(held);

        attempt_.reset();
        window_ = Window();
    }
}

// Receivers of one channel, each through a backlog with marks of its own: reading waits for the
// tightest, a receiver deleted while the worker waits for it counts no more, and the others get
// every payload in order, woken by their backlogs alone.
TEST_F(NetworkWorkerUdpTest, SubscribersHoldReadingTillEachCatchesUpAndADeletedOneCountsNoMore)
{
    // Well beyond what the kernel's socket buffers take in.
    constexpr qsizetype kPayload = 32 * 1024;
    constexpr int kCount = 512;
    constexpr qint64 kKiB = 1024;
    // Both marks in bytes, as subscribe takes them.
    struct Marks
    {
        qint64 high;
        qint64 low;
    };
    struct Case
    {
        const char* name;
        std::vector<Marks> marks;
        int deleted;  // The receiver deleted while reading is held, or -1.
    };
    // With payloads of 32 KiB the tightest of the three is full after 2, the others after 8 and
    // 16. The third has a low mark of 16 KiB, less than one payload, so it falls below it only
    // when empty. With equal marks of 96 KiB, 3 payloads fill it and one release is enough.
    // Deleting index 0 removes the receiver that holds the rest back.
    const Case cases[] = {
        {"one", {{128 * kKiB, 64 * kKiB}}, -1},
        {"one, deleted", {{128 * kKiB, 64 * kKiB}}, 0},
        {"three", {{64 * kKiB, 32 * kKiB}, {256 * kKiB, 128 * kKiB}, {512 * kKiB, 16 * kKiB}}, -1},
        {"three, the tightest deleted",
         {{64 * kKiB, 32 * kKiB}, {256 * kKiB, 128 * kKiB}, {512 * kKiB, 16 * kKiB}},
         0},
        {"two with equal marks, one deleted", {{96 * kKiB, 96 * kKiB}, {96 * kKiB, 96 * kKiB}}, 1},
    };

    // object is the receiver's lifetime as the worker sees it; the other members outlive it, so
    // the test can look at the backlog after the deletion.
    struct Receiver
    {
        std::unique_ptr<QObject> object = std::make_unique<QObject>();
        std::shared_ptr<ReceiveBacklog> backlog;
        qint64 high = 0;
        std::vector<int> numbers;
        qint64 peak = 0;
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        open(6, 1);
        std::vector<std::unique_ptr<Receiver>> receivers;
        for (const Marks& marks : c.marks)
        {
            // On the heap because the callback keeps the plain pointer: the vector may move its
            // elements when it grows, but the Receiver stays where it is.
            auto receiver = std::make_unique<Receiver>();
            Receiver* r = receiver.get();
            r->high = marks.high;
            r->backlog = worker_->subscribe(3, marks.high, marks.low, r->object.get(),
                                            [r](const QByteArray& payload)
                                            {
                                                r->numbers.push_back(payload.left(8).toInt());
                                                r->peak = std::max(r->peak, r->backlog->bytes());
                                            });
            receivers.push_back(std::move(receiver));
        }
        // The backlogs are in place before the host sends.
        onWorker(worker_, []() {});

        for (int i = 0; i < kCount; ++i)
        {
            QByteArray payload(kPayload, 'r');
            payload.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
            host_->send(3, payload);
        }

        // This thread handles nothing meanwhile: reading stops once a backlog is full, and the
        // rest waits on the host's side.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        const auto anyFull = [&]()
        {
            return std::any_of(receivers.begin(), receivers.end(),
                               [](const auto& r) { return r->backlog->isFull(); });
        };
        // Sleeps instead of pumping. The receivers live in this thread, so turning its loop would
        // deliver payloads, and the backlogs might never fill.
        while (!anyFull() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(anyFull());
        std::this_thread::sleep_for(300ms);
        for (const auto& r : receivers) EXPECT_LE(r->backlog->bytes(), r->high + kPayload);
        EXPECT_GT(host_->unwrittenBytes(), static_cast<uint64_t>(kCount * kPayload / 4));

        if (c.deleted >= 0)
        {
            Receiver& gone = *receivers[size_t(c.deleted)];
            // Deleting the object is all a receiver does to leave. Its backlog becomes abandoned,
            // which makes it read as not full, so the worker no longer waits for it although its
            // payloads were never taken.
            gone.object.reset();
            EXPECT_TRUE(gone.backlog->isAbandoned());
            EXPECT_FALSE(gone.backlog->isFull());
        }

        // Everything reaches the receivers that stay, in order; with none left, the host's data
        // still flows (the fixture's own subscriber counts it).
        ASSERT_TRUE(pumpUntil(
            [&]()
            {
                // The fixture's subscriber has no backlog of its own and sees every payload, so it
                // gives the case where no receiver is left something to wait for.
                if (received(3).size() < size_t(kCount))
                    return false;
                for (const auto& r : receivers)
                {
                    if (r->object && r->numbers.size() < size_t(kCount))
                        return false;
                }
                return true;
            },
            60s));
        for (const auto& r : receivers)
        {
            if (!r->object)
                continue;
            std::vector<int> expected(kCount);
            // The numbers 0 to 511 in order, which rules out losses, repeats and swaps in one
            // comparison.
            std::iota(expected.begin(), expected.end(), 0);
            EXPECT_EQ(r->numbers, expected);
            EXPECT_LE(r->peak, r->high + kPayload);
            EXPECT_EQ(r->backlog->bytes(), 0);
        }
        // Starts as true so that the check below fails if the worker never gets to store its
        // answer.
        bool held = true;
        onWorker(worker_, [&]() { held = worker_->isReceiveHeld(); });
        EXPECT_FALSE(held);

        attempt_.reset();
        window_ = Window();
    }
}

// After a switch the session still depends on TCP until both notices have passed. Losing it in
// between ends the connection, and the held payloads are thrown away, since without the notice
// nobody knows whether something from TCP should have come first.
TEST_F(NetworkWorkerUdpTest, LossDropsHeldPayloadsUnrouted)
{
    FakeHostUdp udp;
    openSwitched(udp, 6, 1);
    udp.send(3, QByteArrayLiteral("held"));
    // Makes sure the payload has reached the client and is held there before TCP is cut; otherwise
    // an empty subscriber might just mean that it had not arrived.
    syncThroughUdpProbe(udp);

    host_->closeConnections();
    ASSERT_TRUE(pumpUntil([&]() { return window_.has(Status::HOST_DISCONNECTED); }));
    // The host's notice can no longer arrive; neither may what it would have released.
    pumpFor(200ms);
    EXPECT_TRUE(subscriber_->received().empty());
    ASSERT_TRUE(pumpUntil([&]() { return udp.disconnected(); }));
}

// Holding has a limit, or a host that never sends its notice could make the client queue without
// end. Going past it ends the connection as a network error.
TEST_F(NetworkWorkerUdpTest, HostPastTheHoldBoundLosesTheConnection)
{
    struct Case
    {
        const char* name;
        QByteArray payload;
        int64_t count;
    };
    // The two cases go for the two limits separately: large payloads add up to one more than
    // kMaxHeldBytes has room for, tiny ones come to one message more than kMaxHeldMessages.
    const Case cases[] = {
        {"bytes", QByteArray(64 * 1024, 'v'), NetworkWorker::kMaxHeldBytes / (64 * 1024) + 1},
        {"count", QByteArray(16, 'c'), static_cast<int64_t>(NetworkWorker::kMaxHeldMessages) + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeHostUdp udp;
        openSwitched(udp, 6, 1);
        // The extra 100 keep the host sending after the limit has been passed, so the test also
        // sees what happens to payloads that arrive once the client has given up.
        udp.sendRepeated(3, c.payload, c.count + 100);
        ASSERT_TRUE(pumpUntil([&]() { return window_.has(Status::HOST_DISCONNECTED); }, 60s));
        EXPECT_EQ(window_.dataOf(Status::HOST_DISCONNECTED).value<ErrorCode>(),
                  ErrorCode::NETWORK_ERROR);
        EXPECT_TRUE(logText().contains(
            QStringLiteral("Too many UDP payloads held without the host's switch notice")));
        // Nothing held was routed, and the client stopped listening: what the host still sends
        // goes nowhere.
        EXPECT_TRUE(received(3).empty());
        ASSERT_TRUE(pumpUntil([&]() { return udp.disconnected(); }));

        attempt_.reset();
        window_ = Window();
    }
}

}  // namespace
