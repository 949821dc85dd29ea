// Throughput and round-trip latency of a TcpChannel over loopback, each beside raw TCP sockets
// doing the same work: an 8-byte header and AES-256-GCM sealing per message on the sending side,
// opening on the receiving side. Every iteration is one pass of the raw reference and one of the
// channel, taken in turns (which goes first alternates), so that a slow moment of the machine
// falls on both and no single reference run decides the ratio. Every receiver outside the channel
// (the raw reference's, and the peer the channel sends to) reads whatever its socket holds and
// opens each whole frame in it before reading again, so a send ratio compares the senders alone.
//
// Counters:
//   raw_Bps / raw_rtt_us   the reference: blocking sockets, one thread per side
//   ratio                  channel throughput / raw throughput (latency: raw / channel), median
//                          of the passes; ratio_min / ratio_max the spread over the passes
//   allocs_per_msg         heap allocations per message on the channel's thread in steady state
//   sys_per_msg            socket and poll system calls per message on the channel's thread
//                          (raw_sys_per_msg: the raw side doing the same job, in the same run)
//   waits_per_msg          (receive) epoll_wait and poll calls per message on the channel's thread:
//                          the wake-ups the sender pays for
//   sender_cpu_s           (receive) the sending thread's CPU seconds per pass into the channel,
//                          raw_sender_cpu_s the same into the raw receiver
//   direct_Bps             (through tinyproxy) the direct channel's figure from the same run
//   ratio_direct           through tinyproxy / direct
#include "base/crypto/random.h"
#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/threading/asio_event_dispatcher.h"
#include "bench/cpu_reference.h"
#include "bench/pass_ratios.h"
#include "bench/run_benchmarks.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/frame_peer.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/server_process.h"
#include "tests/peers/test_authenticator.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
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

// Counts the socket, pipe and poll calls a thread that asked for it makes through the C library.
namespace
{
thread_local bool t_count_syscalls = false;
thread_local uint64_t t_syscalls = 0;
thread_local uint64_t t_waits = 0;  // The epoll_wait and poll calls among them.

template <typename F>
F nextSymbol(F, const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

#define FYREL_COUNTED_CALL(ret, name, params, args)                                      \
    extern "C" ret name params                                                           \
    {                                                                                    \
        static const auto next = nextSymbol(static_cast<ret(*) params>(nullptr), #name); \
        if (t_count_syscalls)                                                            \
            ++t_syscalls;                                                                \
        return next args;                                                                \
    }

FYREL_COUNTED_CALL(ssize_t, send, (int fd, const void* buf, size_t n, int flags),
                   (fd, buf, n, flags))
FYREL_COUNTED_CALL(ssize_t, sendto,
                   (int fd, const void* buf, size_t n, int flags, const sockaddr* to,
                    socklen_t len),
                   (fd, buf, n, flags, to, len))
FYREL_COUNTED_CALL(ssize_t, sendmsg, (int fd, const msghdr* msg, int flags), (fd, msg, flags))
FYREL_COUNTED_CALL(ssize_t, recv, (int fd, void* buf, size_t n, int flags), (fd, buf, n, flags))
FYREL_COUNTED_CALL(ssize_t, recvfrom,
                   (int fd, void* buf, size_t n, int flags, sockaddr* from, socklen_t* len),
                   (fd, buf, n, flags, from, len))
FYREL_COUNTED_CALL(ssize_t, recvmsg, (int fd, msghdr* msg, int flags), (fd, msg, flags))
FYREL_COUNTED_CALL(ssize_t, read, (int fd, void* buf, size_t n), (fd, buf, n))
FYREL_COUNTED_CALL(ssize_t, write, (int fd, const void* buf, size_t n), (fd, buf, n))
FYREL_COUNTED_CALL(ssize_t, readv, (int fd, const iovec* iov, int count), (fd, iov, count))
FYREL_COUNTED_CALL(ssize_t, writev, (int fd, const iovec* iov, int count), (fd, iov, count))
extern "C" int epoll_wait(int fd, epoll_event* events, int max, int timeout)
{
    static const auto next =
        nextSymbol(static_cast<int (*)(int, epoll_event*, int, int)>(nullptr), "epoll_wait");
    if (t_count_syscalls)
    {
        ++t_syscalls;
        ++t_waits;
    }
    return next(fd, events, max, timeout);
}

FYREL_COUNTED_CALL(int, epoll_ctl, (int fd, int op, int target, epoll_event* event),
                   (fd, op, target, event))
extern "C" int poll(pollfd* fds, nfds_t count, int timeout)
{
    static const auto next =
        nextSymbol(static_cast<int (*)(pollfd*, nfds_t, int)>(nullptr), "poll");
    if (t_count_syscalls)
    {
        ++t_syscalls;
        ++t_waits;
    }
    return next(fds, count, timeout);
}
#undef FYREL_COUNTED_CALL

namespace
{

using Clock = std::chrono::steady_clock;

constexpr size_t kHeaderSize = 8;
// Every iteration is one pass of the reference and one of the channel, each long enough (a few
// hundred milliseconds) that the scheduler's slices on a loaded machine even out within it.
constexpr int kPasses = 5;

int64_t passMessages(int size)
{
    const int64_t pass_bytes = (size >= 65536 ? 256ll : 64ll) * 1024 * 1024;
    return std::max<int64_t>(64, pass_bytes / size);
}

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

// A connected loopback pair with Nagle off, as the channel has it.
std::pair<int, int> socketPair()
{
    quint16 port = 0;
    const int listener = loopbackSocket(1, &port);
    sockaddr_in address = loopbackAddress(port);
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
void seal(StreamEncryptor* encryptor, const QByteArray& payload, std::vector<char>* frame,
          uint8_t type = 3)
{
    const uint32_t length =
        static_cast<uint32_t>(StreamEncryptor::encryptedDataSize(payload.size()));
    frame->resize(kHeaderSize + length);
    uint8_t* out = reinterpret_cast<uint8_t*>(frame->data());
    out[0] = type;
    out[1] = 0;
    out[2] = out[3] = 0;
    memcpy(out + 4, &length, 4);
    encryptor->encrypt(payload.constData(), payload.size(), out, kHeaderSize, out + kHeaderSize);
}

// Reads a stream of frames as a well-made receiver does: whatever the socket holds, every whole
// frame in it handed out, only then back to the socket. Both sides of every ratio read with it, so
// that a ratio compares the senders (or the channel's reader against this one).
class FrameReader
{
public:
    explicit FrameReader(int fd) : fd_(fd) {}

    // The next whole frame: its header and its |length| bytes after it, valid until the next call.
    // False at the end of the stream or on an error.
    bool next(const char** header, uint32_t* length)
    {
        for (;;)
        {
            const size_t available = end_ - begin_;
            size_t needed = kHeaderSize;
            if (available >= kHeaderSize)
            {
                memcpy(length, buffer_.data() + begin_ + 4, 4);
                needed += *length;
                if (available >= needed)
                {
                    *header = buffer_.data() + begin_;
                    begin_ += needed;
                    return true;
                }
            }
            if (begin_ == end_)
            {
                begin_ = end_ = 0;
            }
            else if (buffer_.size() - begin_ < needed)
            {
                // The frame would run past the end: move its start to the front.
                memmove(buffer_.data(), buffer_.data() + begin_, available);
                begin_ = 0;
                end_ = available;
            }
            if (buffer_.size() < needed * 4)
                buffer_.resize(needed * 4);
            const ssize_t n = ::recv(fd_, buffer_.data() + end_, buffer_.size() - end_, 0);
            if (n <= 0)
                return false;
            end_ += static_cast<size_t>(n);
        }
    }

    // The next frame opened into |plain|; false at the end of the stream or when it does not open.
    bool open(StreamDecryptor* decryptor, std::vector<char>* plain)
    {
        const char* header = nullptr;
        uint32_t length = 0;
        if (!next(&header, &length) || length < 16)
            return false;
        plain->resize(static_cast<size_t>(StreamDecryptor::decryptedDataSize(length)));
        return decryptor->decrypt(header + kHeaderSize, length, header, kHeaderSize, plain->data());
    }

private:
    const int fd_;
    std::vector<char> buffer_ = std::vector<char>(256 * 1024);
    size_t begin_ = 0;
    size_t end_ = 0;
};

struct RawFigures
{
    double bps = 0;
    double send_syscalls = 0;     // Per message, on the sending thread.
    double receive_syscalls = 0;  // Per message, on the receiving thread.
    double send_cpu_seconds = 0;  // The sending thread's.
};

// Raw reference: bytes per second of |count| sealed messages of |size| through one socket.
RawFigures rawThroughput(int size, int64_t count)
{
    const Keys keys;
    auto [client, server] = socketPair();
    const QByteArray payload(size, 'x');

    RawFigures figures;
    const Clock::time_point start = Clock::now();
    std::thread receiver(
        [&, server = server]()
        {
            auto decryptor = StreamDecryptor::create(keys.key, keys.iv);
            FrameReader reader(server);
            std::vector<char> plain;
            t_syscalls = 0;
            t_count_syscalls = true;
            for (int64_t i = 0; i < count; ++i)
            {
                if (!reader.open(decryptor.get(), &plain))
                    break;
            }
            t_count_syscalls = false;
            figures.receive_syscalls = static_cast<double>(t_syscalls) / count;
        });
    auto encryptor = StreamEncryptor::create(keys.key, keys.iv);
    std::vector<char> frame;
    const double cpu_start = bench::threadCpuSeconds();
    t_syscalls = 0;
    t_count_syscalls = true;
    for (int64_t i = 0; i < count; ++i)
    {
        seal(encryptor.get(), payload, &frame);
        writeAll(client, frame.data(), frame.size());
    }
    t_count_syscalls = false;
    figures.send_syscalls = static_cast<double>(t_syscalls) / count;
    figures.send_cpu_seconds = bench::threadCpuSeconds() - cpu_start;
    receiver.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    close(client);
    close(server);
    figures.bps = static_cast<double>(count) * size / seconds;
    return figures;
}

// Raw reference: microseconds per round trip of a sealed 64-byte message, over |kCount|.
double rawRoundTrip(int kCount)
{
    const Keys up, down;
    auto [client, server] = socketPair();
    const QByteArray payload(64, 'x');

    std::thread echo(
        [&, server = server]()
        {
            auto decryptor = StreamDecryptor::create(up.key, up.iv);
            auto encryptor = StreamEncryptor::create(down.key, down.iv);
            FrameReader reader(server);
            std::vector<char> plain, reply;
            for (int i = 0; i < kCount; ++i)
            {
                if (!reader.open(decryptor.get(), &plain))
                    break;
                seal(encryptor.get(), QByteArray::fromRawData(plain.data(), 64), &reply);
                writeAll(server, reply.data(), reply.size());
            }
        });

    auto encryptor = StreamEncryptor::create(up.key, up.iv);
    auto decryptor = StreamDecryptor::create(down.key, down.iv);
    FrameReader reader(client);
    std::vector<char> frame, plain;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kCount; ++i)
    {
        seal(encryptor.get(), payload, &frame);
        writeAll(client, frame.data(), frame.size());
        reader.open(decryptor.get(), &plain);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    echo.join();
    close(client);
    close(server);
    return seconds * 1e6 / kCount;
}

// The peer side of the test handshake on a blocking socket, then either a stream of sealed
// user-data frames written as the raw reference writes them (the channel's receive side against
// the raw receiver), or a reader that opens what the channel sends as the raw receiver does (the
// channel's send side against the raw sender, each into the same kind of receiver).
class RawPeer
{
public:
    RawPeer() : listener_(loopbackSocket(1, &port_)) {}

    ~RawPeer()
    {
        // A peer nobody connected to stops waiting.
        shutdown(listener_, SHUT_RDWR);
        join();
        if (fd_ >= 0)
            close(fd_);
        close(listener_);
    }

    quint16 port() const { return port_; }

    // Accepts, answers the handshake, then sends |count| messages of |size| once |go| is set.
    void startSending(int64_t count, int size, const std::atomic<bool>* go)
    {
        thread_ = std::thread(
            [this, count, size, go]()
            {
                if (handshake())
                    send(count, size, go);
            });
    }

    // Accepts, answers the handshake, then opens every frame until the channel closes, counting
    // the user-data bytes.
    void startReceiving()
    {
        thread_ = std::thread(
            [this]()
            {
                if (handshake())
                    receive();
            });
    }

    void join()
    {
        if (thread_.joinable())
            thread_.join();
    }

    // CPU seconds of the sending loop; valid after join().
    double cpuSeconds() const { return cpu_seconds_; }

    uint64_t userDataBytes() const { return user_data_bytes_.load(std::memory_order_acquire); }

private:
    static constexpr uint8_t kAuthentication = 2;
    static constexpr uint8_t kUserData = 3;

    static QByteArray sha256(const QByteArray& data)
    {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    }

    void sendClear(const QByteArray& payload)
    {
        std::vector<char> frame(kHeaderSize + static_cast<size_t>(payload.size()));
        const uint32_t length = static_cast<uint32_t>(payload.size());
        frame[0] = kAuthentication;
        memcpy(frame.data() + 4, &length, 4);
        std::copy(payload.cbegin(), payload.cend(), frame.begin() + kHeaderSize);
        writeAll(fd_, frame.data(), frame.size());
    }

    bool handshake()
    {
        fd_ = accept(listener_, nullptr, nullptr);
        const int one = 1;
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        reader_ = std::make_unique<FrameReader>(fd_);

        const char* header = nullptr;
        uint32_t length = 0;
        if (!reader_->next(&header, &length))
            return false;
        const QByteArray hello(header + kHeaderSize, static_cast<qsizetype>(length));
        if (hello.size() != 17 || !hello.startsWith("HELLO"))
            return false;
        const QByteArray peer_iv(12, '7');
        const QByteArray keys = QByteArrayLiteral("KEYS") + peer_iv;
        sendClear(keys);
        const QByteArray digest = sha256(hello + keys);
        encryptor_ = StreamEncryptor::create(
            SecureByteArray(sha256(digest + QByteArrayLiteral("host->client"))), peer_iv);
        decryptor_ = StreamDecryptor::create(
            SecureByteArray(sha256(digest + QByteArrayLiteral("client->host"))), hello.mid(5));

        std::vector<char> auth;
        if (!reader_->open(decryptor_.get(), &auth))
            return false;
        std::vector<char> frame;
        seal(encryptor_.get(), QByteArrayLiteral("RESULT") + QByteArray(1, '\0'), &frame,
             kAuthentication);
        return writeAll(fd_, frame.data(), frame.size());
    }

    void send(int64_t count, int size, const std::atomic<bool>* go)
    {
        while (!go->load()) std::this_thread::yield();
        const QByteArray payload(size, 'x');
        std::vector<char> frame;
        const double cpu_start = bench::threadCpuSeconds();
        for (int64_t i = 0; i < count; ++i)
        {
            seal(encryptor_.get(), payload, &frame);
            if (!writeAll(fd_, frame.data(), frame.size()))
                break;
        }
        cpu_seconds_ = bench::threadCpuSeconds() - cpu_start;
    }

    void receive()
    {
        std::vector<char> plain;
        for (;;)
        {
            const char* header = nullptr;
            uint32_t length = 0;
            if (!reader_->next(&header, &length) || length < 16)
                return;
            plain.resize(static_cast<size_t>(StreamDecryptor::decryptedDataSize(length)));
            // Service frames (keep-alives) are sealed in the same stream: every frame is opened.
            if (!decryptor_->decrypt(header + kHeaderSize, length, header, kHeaderSize,
                                     plain.data()))
                return;
            if (static_cast<uint8_t>(header[0]) == kUserData)
                user_data_bytes_.fetch_add(plain.size(), std::memory_order_release);
        }
    }

    quint16 port_ = 0;  // Before listener_: the listener's making sets it.
    int listener_ = -1;
    double cpu_seconds_ = 0;
    int fd_ = -1;
    std::unique_ptr<FrameReader> reader_;
    std::unique_ptr<StreamEncryptor> encryptor_;
    std::unique_ptr<StreamDecryptor> decryptor_;
    std::atomic<uint64_t> user_data_bytes_ = 0;
    std::thread thread_;
};

// A channel connected to the peer at |host|:|port|, authenticated and resumed.
std::unique_ptr<TcpChannel> connectedChannel(const ProxySettings& proxy, const QString& host,
                                             quint16 port)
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
    const int64_t count = passMessages(size);

    RawPeer peer;
    peer.startReceiving();

    test::runOnAsioThread(
        [&]()
        {
            std::unique_ptr<TcpChannel> channel =
                connectedChannel(proxy, QStringLiteral("127.0.0.1"), peer.port());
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
            uint64_t expected = 0;  // User-data bytes the peer has to have.

            // One pass of the channel; its seconds, or a negative figure when bytes were lost.
            auto channelPass = [&]()
            {
                const uint64_t pass_base = queued;
                const Clock::time_point start = Clock::now();
                for (int64_t i = 0; i < count; ++i)
                {
                    test::runAsioUntil(
                        [&]() { return queued - channel->totalTx() < kWindow * frame_size; });
                    channel->send(1, payload);
                    queued += frame_size;
                }
                test::runAsioUntil([&]() { return channel->totalTx() == queued; });
                expected += static_cast<uint64_t>(count) * static_cast<uint64_t>(size);
                test::pumpUntil([&]() { return peer.userDataBytes() >= expected; },
                                std::chrono::seconds(30));
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                if (peer.userDataBytes() < expected ||
                    queued - pass_base != static_cast<uint64_t>(count) * frame_size)
                    return -1.0;
                return seconds;
            };

            // A warm-up pass fills the spare buffers, so that the counted passes show the
            // steady state.
            if (channelPass() < 0)
            {
                state.SkipWithError("not everything arrived");
                for (auto _ : state)
                {
                }
                return;
            }

            std::vector<double> ratios;
            double channel_seconds = 0;
            double raw_bps_sum = 0;
            double raw_send_syscalls = 0;
            uint64_t allocations = 0;
            uint64_t syscalls = 0;
            int64_t passes = 0;
            for (auto _ : state)
            {
                RawFigures raw;
                const bool raw_first = passes % 2 == 0;
                if (raw_first)
                    raw = rawThroughput(size, count);

                const uint64_t allocations_before = g_allocations;
                t_count_allocations = true;
                t_syscalls = 0;
                t_count_syscalls = true;
                const double seconds = channelPass();
                t_count_allocations = false;
                t_count_syscalls = false;
                allocations += g_allocations - allocations_before;
                syscalls += t_syscalls;

                if (!raw_first)
                    raw = rawThroughput(size, count);
                if (seconds < 0)
                {
                    state.SkipWithError("not everything arrived");
                    break;
                }
                const double bps = static_cast<double>(count) * size / seconds;
                ratios.push_back(bps / raw.bps);
                channel_seconds += seconds;
                raw_bps_sum += raw.bps;
                raw_send_syscalls += raw.send_syscalls;
                ++passes;
            }
            channel.reset();
            if (passes == 0)
                return;

            const double messages = static_cast<double>(count) * static_cast<double>(passes);
            const double bytes = messages * size;
            state.counters["channel_Bps"] = benchmark::Counter(bytes / channel_seconds);
            state.counters["raw_Bps"] = benchmark::Counter(raw_bps_sum / passes);
            bench::setPassRatioCounters(state, ratios);
            if (!proxy.enabled)
            {
                g_direct_bps[size] = bytes / channel_seconds;
            }
            else if (auto direct = g_direct_bps.find(size); direct != g_direct_bps.end())
            {
                // Through the proxy beside the direct channel measured earlier in this run.
                state.counters["direct_Bps"] = benchmark::Counter(direct->second);
                state.counters["ratio_direct"] =
                    benchmark::Counter(bytes / channel_seconds / direct->second);
            }
            state.counters["allocs_per_msg"] =
                benchmark::Counter(static_cast<double>(allocations) / messages);
            state.counters["sys_per_msg"] =
                benchmark::Counter(static_cast<double>(syscalls) / messages);
            state.counters["raw_sys_per_msg"] = benchmark::Counter(raw_send_syscalls / passes);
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

// Each iteration is a pass of round trips through the raw pair and one through the channel.
static void BM_ChannelRoundTrip64(benchmark::State& state)
{
    constexpr int kRoundTrips = 5000;
    FramePeer::Options options;
    options.record_frames = false;
    FramePeer peer(options);

    test::runOnAsioThread(
        [&]()
        {
            std::unique_ptr<TcpChannel> channel =
                connectedChannel(ProxySettings(), QStringLiteral("127.0.0.1"), peer.port());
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
            auto channelPass = [&]()
            {
                const Clock::time_point start = Clock::now();
                for (int i = 0; i < kRoundTrips; ++i)
                {
                    channel->send(1, payload);
                    ++sent;
                    test::runAsioUntil([&]() { return received == sent; });
                }
                return std::chrono::duration<double>(Clock::now() - start).count() * 1e6 /
                       kRoundTrips;
            };
            channelPass();  // Warm-up.

            std::vector<double> ratios;
            double us_sum = 0;
            double raw_us_sum = 0;
            uint64_t allocations = 0;
            int64_t passes = 0;
            for (auto _ : state)
            {
                double raw_us = 0;
                const bool raw_first = passes % 2 == 0;
                if (raw_first)
                    raw_us = rawRoundTrip(kRoundTrips);
                const uint64_t allocations_before = g_allocations;
                t_count_allocations = true;
                const double us = channelPass();
                t_count_allocations = false;
                allocations += g_allocations - allocations_before;
                if (!raw_first)
                    raw_us = rawRoundTrip(kRoundTrips);
                ratios.push_back(raw_us / us);
                us_sum += us;
                raw_us_sum += raw_us;
                ++passes;
            }
            channel.reset();
            if (passes == 0)
                return;

            state.counters["rtt_us"] = benchmark::Counter(us_sum / passes);
            state.counters["raw_rtt_us"] = benchmark::Counter(raw_us_sum / passes);
            bench::setPassRatioCounters(state, ratios);
            state.counters["allocs_per_msg"] = benchmark::Counter(
                static_cast<double>(allocations) / static_cast<double>(passes * kRoundTrips));
        });
}

// The channel receiving from the raw sender, beside the raw receiver of the same stream; each
// iteration is one pass of both, in turns.
static void BM_ChannelReceive(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const int64_t count = passMessages(size);

    std::vector<double> ratios;
    double channel_bps_sum = 0;
    double raw_bps_sum = 0;
    double syscalls = 0;
    double waits = 0;
    double raw_syscalls = 0;
    double sender_cpu = 0;
    double raw_sender_cpu = 0;
    int64_t passes = 0;
    for (auto _ : state)
    {
        RawFigures raw;
        const bool raw_first = passes % 2 == 0;
        if (raw_first)
            raw = rawThroughput(size, count);

        RawPeer sender;
        std::atomic<bool> go = false;
        sender.startSending(count, size, &go);

        double bps = 0;
        test::runOnAsioThread(
            [&]()
            {
                std::unique_ptr<TcpChannel> channel =
                    connectedChannel(ProxySettings(), QStringLiteral("127.0.0.1"), sender.port());
                if (!channel)
                {
                    go = true;
                    return;
                }
                int64_t received = 0;
                QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                                 [&](quint8, const QByteArray& data)
                                 {
                                     if (data.size() == size)
                                         ++received;
                                 });

                t_syscalls = 0;
                t_waits = 0;
                t_count_syscalls = true;
                const Clock::time_point start = Clock::now();
                go = true;
                test::runAsioUntil([&]() { return received == count; });
                const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                t_count_syscalls = false;
                bps = static_cast<double>(count) * size / seconds;
                syscalls += static_cast<double>(t_syscalls) / count;
                waits += static_cast<double>(t_waits) / count;
                channel.reset();
            });
        sender.join();
        if (bps == 0)
        {
            state.SkipWithError("no connection");
            break;
        }

        if (!raw_first)
            raw = rawThroughput(size, count);
        ratios.push_back(bps / raw.bps);
        channel_bps_sum += bps;
        raw_bps_sum += raw.bps;
        raw_syscalls += raw.receive_syscalls;
        sender_cpu += sender.cpuSeconds();
        raw_sender_cpu += raw.send_cpu_seconds;
        ++passes;
    }
    if (passes == 0)
        return;

    state.counters["channel_Bps"] = benchmark::Counter(channel_bps_sum / passes);
    state.counters["raw_Bps"] = benchmark::Counter(raw_bps_sum / passes);
    bench::setPassRatioCounters(state, ratios);
    state.counters["sys_per_msg"] = benchmark::Counter(syscalls / passes);
    state.counters["raw_sys_per_msg"] = benchmark::Counter(raw_syscalls / passes);
    state.counters["waits_per_msg"] = benchmark::Counter(waits / passes);
    state.counters["sender_cpu_s"] = benchmark::Counter(sender_cpu / passes);
    state.counters["raw_sender_cpu_s"] = benchmark::Counter(raw_sender_cpu / passes);
}

BENCHMARK(BM_ChannelThroughput)
    ->Arg(1024)
    ->Arg(65536)
    ->Arg(1048576)
    ->Iterations(kPasses)
    ->UseRealTime();
BENCHMARK(BM_ChannelThroughputViaTinyproxy)
    ->Arg(65536)
    ->Arg(1048576)
    ->Iterations(kPasses)
    ->UseRealTime();
BENCHMARK(BM_ChannelRoundTrip64)->Iterations(kPasses)->UseRealTime();
BENCHMARK(BM_ChannelReceive)
    ->Arg(1024)
    ->Arg(65536)
    ->Arg(1048576)
    ->Iterations(kPasses)
    ->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
