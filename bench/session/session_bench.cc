// Throughput of 64 KiB payloads from the fake host through the network worker to a subscriber in
// another worker, beside a bare TcpChannel receiving the same frames from the same host in the
// same run. The ratio is worker / bare.
//
// Counters:
//   bare_MBps        the reference: the channel alone on an asio thread, nothing behind it
//   ratio            worker throughput / bare throughput
//   allocs_per_msg   heap allocations per payload on the network worker's thread (steady state)
#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/net/proxy_settings.h"
#include "client/config/record_limits.h"
#include "client/session/session_attempt.h"
#include "client/session/session_state.h"
#include "client/storage/database.h"

#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "messages/peer.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

// Counts heap allocations made on a thread that asked for it.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace
{
thread_local bool t_count_allocations = false;
std::atomic<uint64_t> g_allocations{0};
}  // namespace

extern "C" void* malloc(size_t size)
{
    if (t_count_allocations)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    if (t_count_allocations)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, size_t size)
{
    if (t_count_allocations)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}

namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPayloadSize = 64 * 1024;
constexpr int64_t kBatch = 256;  // 16 MiB per iteration.
constexpr uint8_t kChannel = 3;
const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench password");

double g_bare_Bps = 0;

FakeHost::Options hostOptions()
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
    options.echo_user_data = false;
    options.record_payloads = false;
    return options;
}

// A private address book, selected and unlocked: the worker reads its proxy setting there.
class AddressBook
{
public:
    AddressBook()
    {
        qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());
    }
    ~AddressBook()
    {
        Database::select(QString());
        DataCryptor::instance().setKey(SecureByteArray());
    }

private:
    QTemporaryDir dir_;
};

// Counts channel 3 on a thread of its own, as the video worker would receive it.
class CountingSubscriber final : public Worker
{
public:
    CountingSubscriber() : Worker(Thread::ASIO, 0ms) {}
    std::atomic<int64_t> received{0};

protected:
    void onPrepare() override
    {
        connect(findWorker<NetworkWorker>(), NetworkWorker::channelSignal(kChannel), this,
                [this](const QByteArray& buffer)
                {
                    if (buffer.size() == kPayloadSize)
                        received.fetch_add(1, std::memory_order_release);
                });
    }
    void onStart() override {}
    void onStop() override {}
};

void skip(benchmark::State& state, const char* why)
{
    state.SkipWithError(why);
    for (auto _ : state)
    {
    }
}

}  // namespace

static void BM_BareChannel64K(benchmark::State& state)
{
    FakeHost host(hostOptions());
    const QByteArray payload(kPayloadSize, 'x');

    test::runOnAsioThread(
        [&]()
        {
            auto authenticator = std::make_unique<ClientAuthenticator>();
            authenticator->setUserName(kUser);
            authenticator->setPassword(SecureString(kPassword));
            authenticator->setSessionType(proto::peer::SESSION_TYPE_DESKTOP);
            std::unique_ptr<TcpChannel> channel = TcpChannelProxy::create(
                TcpChannel::Type::DIRECT, ProxySettings(), std::move(authenticator));
            bool ready = false;
            bool failed = false;
            int64_t received = 0;
            QObject::connect(channel.get(), &TcpChannel::sig_authenticated,
                             [&]() { ready = true; });
            QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred,
                             [&]() { failed = true; });
            QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                             [&](quint8, const QByteArray& buffer)
                             {
                                 if (buffer.size() == kPayloadSize)
                                     ++received;
                             });
            channel->connectTo(QStringLiteral("127.0.0.1"), host.port(), 10s);
            test::pumpUntil([&]() { return ready || failed; }, 15s);
            if (!ready)
                return skip(state, "no connection");
            channel->setReadBufferSize(NetworkWorker::kSessionBufferSize);
            channel->setWriteBufferSize(NetworkWorker::kSessionBufferSize);
            channel->setPaused(false);

            int64_t expected = 0;
            const Clock::time_point start = Clock::now();
            for (auto _ : state)
            {
                host.sendRepeated(kChannel, payload, kBatch);
                expected += kBatch;
                test::runAsioUntil([&]() { return received >= expected || failed; });
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            g_bare_Bps = static_cast<double>(expected) * kPayloadSize / seconds;
            state.SetBytesProcessed(expected * kPayloadSize);
            state.counters["MBps"] = benchmark::Counter(g_bare_Bps / 1e6);
            channel.reset();
        });
}

static void BM_NetworkWorker64K(benchmark::State& state)
{
    AddressBook address_book;
    FakeHost host(hostOptions());
    const QByteArray payload(kPayloadSize, 'x');

    HostConfig host_config;
    host_config.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
    host_config.username = kUser;
    host_config.password = SecureString(kPassword);
    auto session_state = std::make_shared<SessionState>(
        host_config, ProfileConfig(), proto::peer::SESSION_TYPE_DESKTOP, QString());

    SessionAttempt attempt(session_state);
    auto subscriber = std::make_unique<CountingSubscriber>();
    CountingSubscriber* counter = subscriber.get();
    attempt.addWorker(std::move(subscriber));
    bool connected = false;
    bool failed = false;
    QObject::connect(&attempt, &SessionAttempt::sig_statusChanged,
                     [&](NetworkWorker::Status status, const QVariant&)
                     {
                         connected |= status == NetworkWorker::Status::HOST_CONNECTED;
                         failed |= status == NetworkWorker::Status::HOST_DISCONNECTED ||
                                   status == NetworkWorker::Status::VERSION_MISMATCH;
                     });
    attempt.start();
    test::pumpUntil([&]() { return connected || failed; }, 15s);
    if (!connected)
        return skip(state, "no connection");
    attempt.setSessionReady();

    NetworkWorker* worker = attempt.networkWorker();
    const auto waitFor = [&](int64_t count)
    {
        while (counter->received.load(std::memory_order_acquire) < count)
            QThread::yieldCurrentThread();
    };

    // Warm up, then count the worker thread's allocations over the measured batches.
    host.sendRepeated(kChannel, payload, kBatch);
    waitFor(kBatch);
    int64_t expected = kBatch;
    std::atomic_bool counting{false};
    worker->post(
        [&]()
        {
            t_count_allocations = true;
            counting = true;
        });
    while (!counting) QThread::yieldCurrentThread();
    const uint64_t allocations_before = g_allocations.load();

    const Clock::time_point start = Clock::now();
    for (auto _ : state)
    {
        host.sendRepeated(kChannel, payload, kBatch);
        expected += kBatch;
        waitFor(expected);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const uint64_t allocations = g_allocations.load() - allocations_before;
    worker->post([]() { t_count_allocations = false; });

    const int64_t measured = expected - kBatch;
    const double bps = static_cast<double>(measured) * kPayloadSize / seconds;
    state.SetBytesProcessed(measured * kPayloadSize);
    state.counters["MBps"] = benchmark::Counter(bps / 1e6);
    if (g_bare_Bps > 0)
    {
        state.counters["bare_MBps"] = benchmark::Counter(g_bare_Bps / 1e6);
        state.counters["ratio"] = benchmark::Counter(bps / g_bare_Bps);
    }
    state.counters["allocs_per_msg"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(measured));
}

// The reference first, so the worker's figure stands beside one from the same run.
BENCHMARK(BM_BareChannel64K)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_NetworkWorker64K)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
