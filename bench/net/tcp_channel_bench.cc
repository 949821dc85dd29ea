// Throughput and round-trip latency of a TcpChannel over loopback, each beside raw TCP sockets
// doing the same work in the same run: an 8-byte header and AES-256-GCM sealing per message on
// the sending side, opening on the receiving side. The ratio is channel / raw.
//
// Counters:
//   raw_Bps / raw_rtt_us   the reference: blocking sockets, one thread per side
//   ratio                  channel throughput / raw throughput (latency: raw / channel)
//   allocs_per_msg         heap allocations per message on the channel's thread in steady state
//   direct_Bps             (through tinyproxy) the direct channel's figure from the same run
//   ratio_direct           through tinyproxy / direct
#include "base/crypto/random.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/threading/asio_event_dispatcher.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/frame_peer.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/test_authenticator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

// Counts heap allocations made on a thread that asked for it.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace
{
thread_local bool t_count_allocations = false;
uint64_t g_allocations = 0;  // Only the counting thread touches it.
}  // namespace

extern "C" void* malloc(size_t size)
{
    if (t_count_allocations)
        ++g_allocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    if (t_count_allocations)
        ++g_allocations;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, size_t size)
{
    if (t_count_allocations)
        ++g_allocations;
    return __libc_realloc(pointer, size);
}

namespace
{

using Clock = std::chrono::steady_clock;

constexpr size_t kHeaderSize = 8;
constexpr int64_t kReferenceBytes = 256ll * 1024 * 1024;

struct Keys
{
    SecureByteArray key{Random::byteArray(32)};
    QByteArray iv = Random::byteArray(12);
};

bool writeAll(int fd, const char* data, size_t size)
{
    while (size)
    {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(int fd, char* data, size_t size)
{
    while (size)
    {
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A connected loopback pair with Nagle off, as the channel has it.
std::pair<int, int> socketPair()
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener, 1);
    socklen_t size = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    const int server = accept(listener, nullptr, nullptr);
    close(listener);
    const int one = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    return {client, server};
}

// Sealed frame of |payload| into |frame| (header + tag + ciphertext).
void seal(StreamEncryptor* encryptor, const QByteArray& payload, std::vector<char>* frame)
{
    const uint32_t length =
        static_cast<uint32_t>(StreamEncryptor::encryptedDataSize(payload.size()));
    frame->resize(kHeaderSize + length);
    uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
    out[0] = 3;
    out[1] = 0;
    out[2] = out[3] = 0;
    memcpy(out + 4, &length, 4);
    encryptor->encrypt(payload.constData(), payload.size(), out, kHeaderSize, out + kHeaderSize);
}

bool openFrame(int fd, StreamDecryptor* decryptor, std::vector<char>* frame,
               std::vector<char>* plain)
{
    char header[kHeaderSize];
    if (!readAll(fd, header, kHeaderSize))
        return false;
    uint32_t length = 0;
    memcpy(&length, header + 4, 4);
    frame->resize(length);
    plain->resize(length);
    if (!readAll(fd, frame->data(), length))
        return false;
    return decryptor->decrypt(frame->data(), length, header, kHeaderSize, plain->data());
}

// Raw reference: bytes per second of sealed messages of |size| through one socket.
double rawThroughput(int size)
{
    static std::map<int, double> cache;
    if (auto it = cache.find(size); it != cache.end())
        return it->second;

    const Keys keys;
    auto [client, server] = socketPair();
    const int64_t count = std::max<int64_t>(64, kReferenceBytes / size);
    const QByteArray payload(size, 'x');

    const Clock::time_point start = Clock::now();
    std::thread receiver(
        [&, server = server]()
        {
            auto decryptor = StreamDecryptor::create(keys.key, keys.iv);
            std::vector<char> frame, plain;
            for (int64_t i = 0; i < count; ++i)
            {
                if (!openFrame(server, decryptor.get(), &frame, &plain))
                    break;
            }
        });
    auto encryptor = StreamEncryptor::create(keys.key, keys.iv);
    std::vector<char> frame;
    for (int64_t i = 0; i < count; ++i)
    {
        seal(encryptor.get(), payload, &frame);
        writeAll(client, frame.data(), frame.size());
    }
    receiver.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(client);
    close(server);
    return cache[size] = static_cast<double>(count) * size / seconds;
}

// Raw reference: microseconds per round trip of a sealed 64-byte message.
double rawRoundTrip()
{
    static double cached = 0;
    if (cached > 0)
        return cached;

    const Keys up, down;
    auto [client, server] = socketPair();
    constexpr int kCount = 20000;
    const QByteArray payload(64, 'x');

    std::thread echo(
        [&, server = server]()
        {
            auto decryptor = StreamDecryptor::create(up.key, up.iv);
            auto encryptor = StreamEncryptor::create(down.key, down.iv);
            std::vector<char> frame, plain, reply;
            for (int i = 0; i < kCount; ++i)
            {
                if (!openFrame(server, decryptor.get(), &frame, &plain))
                    break;
                seal(encryptor.get(), QByteArray::fromRawData(plain.data(), 64), &reply);
                writeAll(server, reply.data(), reply.size());
            }
        });

    auto encryptor = StreamEncryptor::create(up.key, up.iv);
    auto decryptor = StreamDecryptor::create(down.key, down.iv);
    std::vector<char> frame, in, plain;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kCount; ++i)
    {
        seal(encryptor.get(), payload, &frame);
        writeAll(client, frame.data(), frame.size());
        openFrame(client, decryptor.get(), &in, &plain);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    echo.join();
    close(client);
    close(server);
    return cached = seconds * 1e6 / kCount;
}

// A channel connected to |peer|, authenticated and resumed.
std::unique_ptr<TcpChannel> connectedChannel(const FramePeer& peer, const ProxySettings& proxy,
                                             const QString& host, quint16 port)
{
    auto authenticator = std::make_unique<TestAuthenticator>();
    std::unique_ptr<TcpChannel> channel =
        TcpChannelProxy::create(TcpChannel::Type::DIRECT, proxy, std::move(authenticator));
    bool ready = false;
    bool failed = false;
    QObject::connect(channel.get(), &TcpChannel::sig_authenticated, [&]() { ready = true; });
    QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred, [&]() { failed = true; });
    channel->connectTo(host, port, std::chrono::seconds(10));
    test::pumpUntil([&]() { return ready || failed; }, std::chrono::seconds(10));
    if (!ready)
        return nullptr;
    channel->setPaused(false);
    return channel;
}

}  // namespace

// Direct channel throughput by message size, for the proxy figures beside it.
std::map<int, double> g_direct_bps;

// Shared by the direct and the proxy variants.
void runChannelThroughput(benchmark::State& state, const ProxySettings& proxy)
{
    const int size = static_cast<int>(state.range(0));
    const double raw = rawThroughput(size);

    FramePeer::Options options;
    options.echo_user_data = false;
    options.record_frames = false;
    FramePeer peer(options);

    test::runOnAsioThread(
        [&]()
        {
            std::unique_ptr<TcpChannel> channel =
                connectedChannel(peer, proxy, QStringLiteral("127.0.0.1"), peer.port());
            if (!channel)
            {
                state.SkipWithError("no connection");
                for (auto _ : state)
                {
                }
                return;
            }

            const QByteArray payload(size, 'x');
            const uint64_t frame_size = static_cast<uint64_t>(size) + kHeaderSize + 16;
            constexpr uint64_t kWindow = 8;
            uint64_t queued = channel->totalTx();
            const uint64_t base_tx = queued;
            int64_t messages = 0;
            uint64_t allocations_before = 0;
            int64_t counted_from = -1;
            const Clock::time_point start = Clock::now();

            for (auto _ : state)
            {
                test::runAsioUntil([&]()
                                   { return queued - channel->totalTx() < kWindow * frame_size; });
                if (messages == 1000 || (counted_from < 0 && messages == state.max_iterations / 2))
                {
                    counted_from = messages;
                    allocations_before = g_allocations;
                    t_count_allocations = true;
                }
                channel->send(1, payload);
                queued += frame_size;
                ++messages;
            }
            t_count_allocations = false;
            const uint64_t allocations = g_allocations - allocations_before;

            test::runAsioUntil([&]() { return channel->totalTx() == queued; });
            const uint64_t expected = static_cast<uint64_t>(messages) * static_cast<uint64_t>(size);
            test::pumpUntil([&]() { return peer.userDataBytes() >= expected; },
                            std::chrono::seconds(30));
            if (peer.userDataBytes() < expected ||
                queued - base_tx != static_cast<uint64_t>(messages) * frame_size)
                state.SkipWithError("not everything arrived");

            const double bytes = static_cast<double>(messages) * size;
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            state.SetBytesProcessed(static_cast<int64_t>(bytes));
            state.counters["raw_Bps"] = benchmark::Counter(raw);
            state.counters["ratio"] = benchmark::Counter(bytes / raw, benchmark::Counter::kIsRate);
            if (!proxy.enabled)
            {
                g_direct_bps[size] = bytes / seconds;
            }
            else if (auto direct = g_direct_bps.find(size); direct != g_direct_bps.end())
            {
                // Through the proxy beside the direct channel measured earlier in this run.
                state.counters["direct_Bps"] = benchmark::Counter(direct->second);
                state.counters["ratio_direct"] =
                    benchmark::Counter(bytes / seconds / direct->second);
            }
            if (counted_from >= 0 && messages > counted_from)
            {
                state.counters["allocs_per_msg"] =
                    benchmark::Counter(static_cast<double>(allocations) /
                                       static_cast<double>(messages - counted_from));
            }
            channel.reset();
        });
}

static void BM_ChannelThroughput(benchmark::State& state)
{
    runChannelThroughput(state, ProxySettings());
}

// The same through a real tinyproxy (HTTP CONNECT) on loopback.
static void BM_ChannelThroughputViaTinyproxy(benchmark::State& state)
{
    std::unique_ptr<RealProxy> tinyproxy = RealProxy::start(RealProxy::Kind::TINYPROXY);
    if (!tinyproxy)
    {
        state.SkipWithError("tinyproxy is not available");
        for (auto _ : state)
        {
        }
        return;
    }
    ProxySettings proxy;
    proxy.enabled = true;
    proxy.type = ProxySettings::Type::HTTP;
    proxy.address = QStringLiteral("127.0.0.1");
    proxy.port = tinyproxy->port();
    runChannelThroughput(state, proxy);
}

static void BM_ChannelRoundTrip64(benchmark::State& state)
{
    const double raw_us = rawRoundTrip();
    FramePeer::Options options;
    options.record_frames = false;
    FramePeer peer(options);

    test::runOnAsioThread(
        [&]()
        {
            std::unique_ptr<TcpChannel> channel =
                connectedChannel(peer, ProxySettings(), QStringLiteral("127.0.0.1"), peer.port());
            if (!channel)
            {
                state.SkipWithError("no connection");
                for (auto _ : state)
                {
                }
                return;
            }
            int64_t received = 0;
            QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                             [&]() { ++received; });

            const QByteArray payload(64, 'x');
            int64_t sent = 0;
            uint64_t allocations_before = 0;
            const Clock::time_point start = Clock::now();
            for (auto _ : state)
            {
                if (sent == 1000)
                {
                    allocations_before = g_allocations;
                    t_count_allocations = true;
                }
                channel->send(1, payload);
                ++sent;
                test::runAsioUntil([&]() { return received == sent; });
            }
            t_count_allocations = false;
            const double us = std::chrono::duration<double>(Clock::now() - start).count() * 1e6 /
                              static_cast<double>(sent);

            state.counters["rtt_us"] = benchmark::Counter(us);
            state.counters["raw_rtt_us"] = benchmark::Counter(raw_us);
            state.counters["ratio"] = benchmark::Counter(raw_us / us);
            if (sent > 1000)
            {
                state.counters["allocs_per_msg"] =
                    benchmark::Counter(static_cast<double>(g_allocations - allocations_before) /
                                       static_cast<double>(sent - 1000));
            }
            channel.reset();
        });
}

BENCHMARK(BM_ChannelThroughput)->Arg(1024)->Arg(65536)->Arg(1048576)->UseRealTime();
BENCHMARK(BM_ChannelThroughputViaTinyproxy)->Arg(65536)->Arg(1048576)->UseRealTime();
BENCHMARK(BM_ChannelRoundTrip64)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
