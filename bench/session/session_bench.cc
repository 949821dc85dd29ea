// Throughput of 64 KiB payloads from the fake host through the network worker to a subscriber in
// another worker, beside a bare channel in the same run: over TCP, a bare TcpChannel receiving the
// same frames from the same host; over UDP (after the session's switch), a bare UdpChannel pair.
// The ratio is worker / bare.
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
#include "bench/run_benchmarks.h"
#include "messages/peer.pb.h"
#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/udp/udp_channel.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_host_udp.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <functional>

// Counts heap allocations made on a thread that asked for it.
extern "C" void* __libc_malloc(size_t);
// Glibc's own entry point, like the two beside it: the replacements below forward here, since
// calling the public name would call themselves.
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace
{
// Per thread, so that only the thread that sets it is counted.
thread_local bool t_count_allocations = false;
// One total for the process: the worker's thread adds to it and the benchmark's thread reads it.
// It is not reset between runs, so readers take a difference.
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// Defined in the executable, this replaces the C library's malloc for the whole process, so
// allocations made inside Qt and by operator new are counted too. It counts calls, not bytes.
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

// Counts as one allocation even when the block could grow in place.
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

// The receivers recognise a payload by exactly this size, 65,536 bytes; messages of other sizes
// are not counted.
constexpr int kPayloadSize = 64 * 1024;
constexpr int64_t kBatch = 256;  // 16 MiB per iteration.
constexpr uint8_t kChannel = 3;
const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench password");

// Bytes per second, left here by BM_BareChannel64K for BM_NetworkWorker64K, as the next one is by
// the UDP pair. It stays 0 when the reference was filtered out or skipped, and measureWorker then
// leaves out bare_MBps and ratio.
double g_bare_Bps = 0;
double g_bare_udp_Bps = 0;
// Payloads a sender keeps in flight, on the bare UDP pair as in the fake host's UDP side.
constexpr int64_t kUdpWindow = 16;

// The account must match the user, password and session type that startSession and the bare TCP
// channel log in with.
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
    // Changes state of the whole process: the environment, the cryptor's key and the selected
    // database. Two of these alive at once would overwrite each other's settings.
    AddressBook()
    {
        qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
        Database::select(makeGuid());
    }
    // Runs before dir_ is destroyed, so the book is deselected before its directory is removed.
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
    // Written in the subscriber's thread and polled from the benchmark's thread, hence atomic.
    std::atomic<int64_t> received{0};

protected:
    void onPrepare() override
    {
        // With this object as the connection's context, Qt runs the lambda in the thread the
        // subscriber lives in, not in the emitter's. The hop between the two threads is therefore
        // part of the measured figure.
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
    // Once the error is set, the loop below ends without an iteration. Callers return straight
    // after this.
    state.SkipWithError(why);
    for (auto _ : state)
    {
    }
}

// A ready session with the host, with |udp_methods| allowed and a counting subscriber beside
// the network worker; null when it does not connect.
std::unique_ptr<SessionAttempt> startSession(const FakeHost& host, quint32 udp_methods,
                                             CountingSubscriber** counter)
{
    HostConfig host_config;
    host_config.address = QStringLiteral("127.0.0.1:%1").arg(host.port());
    host_config.username = kUser;
    host_config.password = SecureString(kPassword);
    ProfileConfig profile;
    // 0 allows no UDP method and keeps the TCP benchmark on TCP; the UDP benchmark passes
    // kUdpDirect.
    profile.udp_methods = udp_methods;
    auto session_state = std::make_shared<SessionState>(
        host_config, profile, proto::peer::SESSION_TYPE_DESKTOP, QString());

    auto attempt = std::make_unique<SessionAttempt>(session_state);
    // The caller gets a plain pointer while ownership moves into the attempt, so it may be used
    // only while the attempt lives, and not at all after a null return.
    auto subscriber = std::make_unique<CountingSubscriber>();
    *counter = subscriber.get();
    attempt->addWorker(std::move(subscriber));
    bool connected = false;
    bool failed = false;
    QObject::connect(attempt.get(), &SessionAttempt::sig_statusChanged,
                     [&](NetworkWorker::Status status, const QVariant&)
                     {
                         // The flags latch: a later status cannot clear one that was seen while
                         // events were being pumped.
                         connected |= status == NetworkWorker::Status::HOST_CONNECTED;
                         failed |= status == NetworkWorker::Status::HOST_DISCONNECTED ||
                                   status == NetworkWorker::Status::VERSION_MISMATCH;
                     });
    attempt->start();
    // Either outcome ends the wait early. A timeout leaves |connected| false and is treated like a
    // refused connection.
    test::pumpUntil([&]() { return connected || failed; }, 15s);
    // The status lambda refers to this function's locals, so it must be disconnected before they
    // go out of scope; the attempt outlives them.
    attempt->disconnect();
    if (!connected)
        return nullptr;
    attempt->setSessionReady();
    return attempt;
}

// Runs |send_batch| (kBatch payloads from the host) per iteration after one to warm up, counts
// what |counter| received and what the worker's thread allocated meanwhile, and sets the counters
// beside the reference |bare_Bps|.
void measureWorker(benchmark::State& state, NetworkWorker* worker, CountingSubscriber* counter,
                   const std::function<void()>& send_batch, double bare_Bps)
{
    // Spins and yields instead of sleeping, which keeps wake-up delays out of the figure. Only the
    // count ends the wait, so |send_batch| must lead to kBatch payloads of the full size. This
    // thread handles no events meanwhile, so the sending must not depend on its event loop.
    const auto waitFor = [&](int64_t count)
    {
        while (counter->received.load(std::memory_order_acquire) < count)
            QThread::yieldCurrentThread();
    };

    // The warm-up batch is neither timed nor counted; one-time costs such as the first growth of
    // buffers fall here, which is what makes allocs_per_msg a steady-state figure.
    send_batch();
    waitFor(kBatch);
    int64_t expected = kBatch;
    std::atomic_bool counting{false};
    // The flag is thread-local, so it has to be set by code running on the worker's thread. The
    // lambda refers to the local |counting|, and waiting for it also ensures that counting is on
    // before the baseline is read.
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
        // One batch is in flight at a time: the next is sent only after the whole of this one has
        // reached the subscriber.
        send_batch();
        expected += kBatch;
        waitFor(expected);
    }
    // Timed with the same clock as the bare benchmarks, because the ratio needs the rate as a
    // number here, not only in the library's report.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const uint64_t allocations = g_allocations.load() - allocations_before;
    // Not waited for: the lambda captures nothing, so it may run after this function has returned.
    worker->post([]() { t_count_allocations = false; });

    // Takes the warm-up batch off again. After three iterations |expected| is 4 * 256 = 1024 and
    // |measured| is 768 payloads, or 50,331,648 bytes.
    const int64_t measured = expected - kBatch;
    const double bps = static_cast<double>(measured) * kPayloadSize / seconds;
    state.SetBytesProcessed(measured * kPayloadSize);
    state.counters["MBps"] = benchmark::Counter(bps / 1e6);
    if (bare_Bps > 0)
    {
        state.counters["bare_MBps"] = benchmark::Counter(bare_Bps / 1e6);
        // Below 1 when the worker is slower: 800 MB/s beside a bare 1000 MB/s gives 0.8.
        state.counters["ratio"] = benchmark::Counter(bps / bare_Bps);
    }
    // For example, 1536 allocations over 768 payloads print as 2.
    state.counters["allocs_per_msg"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(measured));
}

}  // namespace

static void BM_BareChannel64K(benchmark::State& state)
{
    FakeHost host(hostOptions());
    const QByteArray payload(kPayloadSize, 'x');

    // The connection, the timing loop and the teardown all run inside this lambda. It captures the
    // host, the payload and |state| by reference, so it relies on the call returning only when the
    // lambda is done.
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
            // A plain integer will do: the slots are connected without a context object, so they
            // run directly in the thread that emits, which is the one that polls this.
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
            // The same buffer size the network worker uses for a session, so that the two figures
            // do not differ by it. Reading is resumed only after both sizes are set.
            channel->setReadBufferSize(NetworkWorker::kSessionBufferSize);
            channel->setWriteBufferSize(NetworkWorker::kSessionBufferSize);
            channel->setPaused(false);

            // Unlike measureWorker there is no warm-up batch, so |expected| is also the number of
            // payloads measured.
            int64_t expected = 0;
            const Clock::time_point start = Clock::now();
            for (auto _ : state)
            {
                host.sendRepeated(kChannel, payload, kBatch);
                expected += kBatch;
                test::runAsioUntil([&]() { return received >= expected || failed; });
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // The library may call this function several times while it looks for an iteration
            // count that fills the minimum time; the last call's figure stands.
            g_bare_Bps = static_cast<double>(expected) * kPayloadSize / seconds;
            state.SetBytesProcessed(expected * kPayloadSize);
            state.counters["MBps"] = benchmark::Counter(g_bare_Bps / 1e6);
            // The slots refer to flags declared after the channel, which would be destroyed before
            // it. Resetting it here ends the channel while they still exist, and on the thread it
            // was used on.
            channel.reset();
        });
}

static void BM_NetworkWorker64K(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the attempt, whose worker reads the book, goes
    // before it.
    AddressBook address_book;
    FakeHost host(hostOptions());
    const QByteArray payload(kPayloadSize, 'x');

    CountingSubscriber* counter = nullptr;
    std::unique_ptr<SessionAttempt> attempt = startSession(host, 0, &counter);
    if (!attempt)
        return skip(state, "no connection");

    measureWorker(
        state, attempt->networkWorker(), counter,
        [&]() { host.sendRepeated(kChannel, payload, kBatch); }, g_bare_Bps);
}

static void BM_BareUdpChannel64K(benchmark::State& state)
{
    const QByteArray payload(kPayloadSize, 'x');
    // Both ends live on this one thread, so the figure covers sending and encrypting as well as
    // receiving and decrypting.
    test::runOnAsioThread(
        [&]()
        {
            const QByteArray key = Random::byteArray(32);
            // One IV for each direction, crossed below: what the sender encrypts with iv_a the
            // receiver decrypts with iv_a, and iv_b serves the way back. Sharing one IV under the
            // same key would let the two directions repeat a nonce.
            const QByteArray iv_a = Random::byteArray(12);
            const QByteArray iv_b = Random::byteArray(12);
            UdpChannel receiver;
            UdpChannel sender;
            receiver.setEncryptor(DatagramEncryptor::create(SecureByteArray(key), iv_b));
            receiver.setDecryptor(DatagramDecryptor::create(SecureByteArray(key), iv_a));
            sender.setEncryptor(DatagramEncryptor::create(SecureByteArray(key), iv_a));
            sender.setDecryptor(DatagramDecryptor::create(SecureByteArray(key), iv_b));
            int64_t received = 0;
            bool failed = false;
            QObject::connect(&receiver, &UdpChannel::sig_messageReceived,
                             [&](quint8, const QByteArray& buffer)
                             {
                                 if (buffer.size() == kPayloadSize)
                                     ++received;
                             });
            for (UdpChannel* channel : {&receiver, &sender})
            {
                QObject::connect(channel, &UdpChannel::sig_errorOccurred, [&]() { failed = true; });
                // Each channel resumes its own reading as soon as it is ready.
                QObject::connect(channel, &UdpChannel::sig_ready,
                                 [channel]() { channel->setPaused(false); });
            }
            quint16 port = 0;
            bool ready = false;
            QObject::connect(&sender, &UdpChannel::sig_ready, [&]() { ready = true; });
            // The order matters: bind() stores the port it got in |port|, and the sender then
            // connects to it.
            if (!receiver.bind(&port) || !sender.connectTo(QStringLiteral("127.0.0.1"), port))
                return skip(state, "no UDP pair");
            // The bound side takes its peer on the first datagram that authenticates.
            test::pumpUntil([&]() { return ready || failed; }, 10s);
            // One payload goes through before the clock starts, to prove that the pair delivers.
            sender.send(kChannel, payload);
            test::pumpUntil([&]() { return received == 1 || failed; }, 10s);
            if (received != 1)
                return skip(state, "no UDP pair");

            // Both start at 1 for the trial payload, which |received| already includes.
            int64_t sent = 1;
            int64_t expected = 1;
            const Clock::time_point start = Clock::now();
            for (auto _ : state)
            {
                expected += kBatch;
                test::pumpUntil(
                    [&]()
                    {
                        // The predicate also does the sending, between rounds of event handling.
                        // From sent = received = 1 it sends until |sent| is 17, which puts 16
                        // payloads or 1 MiB in flight; after that each arrival makes room for one
                        // more.
                        while (sent < expected && sent - received < kUdpWindow)
                        {
                            sender.send(kChannel, payload);
                            ++sent;
                        }
                        return received >= expected || failed;
                    },
                    60s);
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            // Without the trial payload: two iterations give 513 - 1 = 512.
            const int64_t measured = expected - 1;
            g_bare_udp_Bps = static_cast<double>(measured) * kPayloadSize / seconds;
            state.SetBytesProcessed(measured * kPayloadSize);
            state.counters["MBps"] = benchmark::Counter(g_bare_udp_Bps / 1e6);
        });
}

static void BM_NetworkWorkerUdp64K(benchmark::State& state)
{
    AddressBook address_book;
    FakeHost host(hostOptions());
    FakeHostUdp udp;
    const QByteArray payload(kPayloadSize, 'x');

    CountingSubscriber* counter = nullptr;
    std::unique_ptr<SessionAttempt> attempt =
        startSession(host, ProfileConfig::kUdpDirect, &counter);
    if (!attempt)
        return skip(state, "no connection");

    // The switch, as a host makes it: request, probe, both notices; then TCP is closed.
    proto::peer::HostToClient request;
    *request.mutable_direct_udp_request() = udp.directRequest(1);
    // The request travels over the TCP connection, and the client's answer is collected by the TCP
    // host; |udp| needs that answer before it can take its peer.
    host.sendControl(proto::peer::CHANNEL_ID_CONTROL, request);
    test::pumpUntil([&]() { return !host.udpReplies().empty(); }, 10s);
    if (host.udpReplies().empty())
        return skip(state, "no UDP reply");
    udp.acceptReply(host.udpReplies().front());
    // The client's own switch notice has to arrive before the host sends its notices.
    test::pumpUntil([&]() { return host.udpSwitchCount() == 1; }, 10s);
    if (host.udpSwitchCount() != 1)
        return skip(state, "no switch");
    proto::peer::HostToClient notice;
    notice.mutable_udp_switch()->set_dummy(1);
    host.sendControl(proto::peer::CHANNEL_ID_CONTROL, notice);
    udp.sendControl(proto::peer::CHANNEL_ID_CONTROL, notice);

    // The session is the same, but the payloads now come from |udp|. The warm-up batch is the
    // first to take the new path.
    measureWorker(
        state, attempt->networkWorker(), counter,
        [&]() { udp.sendRepeated(kChannel, payload, kBatch); }, g_bare_udp_Bps);
}

// The reference first, so the worker's figure stands beside one from the same run.
BENCHMARK(BM_BareChannel64K)->UseRealTime()->MinTime(1.0);
// Most of the work is done on other threads, so the iteration count is chosen by wall time; this
// thread's CPU time would not reflect it.
BENCHMARK(BM_NetworkWorker64K)->UseRealTime()->MinTime(1.0);
// Must stay ahead of BM_NetworkWorkerUdp64K, which reads the rate it leaves behind; benchmarks run
// in the order they are registered.
BENCHMARK(BM_BareUdpChannel64K)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_NetworkWorkerUdp64K)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    // Created before any benchmark, since they pump Qt events. It keeps a reference to |argc|,
    // which lives as long as main.
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
