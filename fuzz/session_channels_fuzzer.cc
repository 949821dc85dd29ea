// Hostile session traffic through the network worker after the handshake, as a host could send
// it: control messages (UDP requests, bandwidth probes, switch notices, metrics) and application
// payloads on TCP, the handshake of every UDP attempt the requests start, and everything that
// arrives on the UDP channel that wins, interleaved with ticks, channel failures and what the
// session's own components send.
//
// The first byte sets up the session: the host's version (byte % 5: 3.0.0, 3.0.34, 3.2.0, 3.3.0,
// 3.6.1), automatic reconnection (bit 7) and the profile's UDP methods (bits 3 to 6: direct,
// hole punching, PCP, NAT-PMP; UPnP never, its discovery runs for seconds on a thread of its
// own). Then come records of a kind byte, a channel id byte and a payload of up to one TCP frame
// (record_reader.h, big-endian); the kind's low three bits say what happens, its upper five bits
// choose one of the worker's UDP channels (modulo how many there are):
//   0  the payload arrives on the TCP channel with that channel id (so do kinds 6 and 7);
//   1  it arrives on the chosen connected UDP channel (an attempt's or the winner's);
//   2  a tick, the channel id in seconds after the previous one;
//   3  a session component sends the payload on that channel id;
//   4  the chosen UDP channel fails;
//   5  the TCP channel fails with the error code channel id % 17.
// Kinds that need no payload ignore it. After each record the worker's thread runs its event
// loop for a moment, as it would between two messages.
//
// The worker runs on its own thread, as in a session. The TCP channel is the seam: one that
// authenticated at once, whose received payloads the target hands over through the channel's own
// signal and whose writes it takes. The UDP attempts and their channels are the real ones, so the
// target isolates itself first (see isolateNetwork); an attempt that names 127.0.0.1:40000 finds
// the host's end there and connects, and what the host sends on it is handed over through the
// channel's signal as well (the datagrams themselves are another target's).

#include "base/net/authenticator.h"
#include "base/net/tcp_channel.h"
#include "base/udp/bucket_pool.h"
#include "base/udp/udp_channel.h"
#include "client/session/network_worker.h"
#include "client/session/session_state.h"
#include "fuzz/record_reader.h"
#include "fuzz/worker_session.h"
#include "messages/peer.pb.h"

#include <QCoreApplication>
#include <QPointer>

#include <enet/enet.h>
#include <net/if.h>
#include <poll.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace
{

using namespace std::chrono_literals;

const QByteArray kIv(12, 'i');
// Far beyond the records a run of the fuzzer makes; a replayed file stays quick.
constexpr size_t kMaxInputSize = 1 << 20;

bool g_isolated = false;

// The attempts that a host's requests start send datagrams to the addresses the host names,
// resolve the STUN host it names and ask the default gateway for a port. A fuzzer must not do
// any of that to the machine's networks: before any thread exists the target moves into a
// network namespace of its own, where only the loopback is up (root may do so directly, anyone
// else by way of a user namespace of their own).
bool isolateNetwork()
{
    if (unshare(CLONE_NEWNET) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return false;

    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    close(fd);
    return up;
}

// The host's end of the UDP attempts that name it: an ENet host on 127.0.0.1:40000 that accepts
// every connection and drops what it receives. The worker's thread services it between records,
// so that a connection comes up within one settle; a thread of its own services it too whenever
// it is free, so that a channel the worker closes (which waits for the host's goodbye, blocking
// the worker's thread) gets its answer at once.
class HostUdpEnd
{
public:
    static constexpr quint16 kPort = 40000;

    HostUdpEnd()
    {
        initializeEnetWithPool();
        ENetAddress address;
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = kPort;
        host_ = enet_host_create(&address, 64, 255, 0, 0);
        if (!host_)
            return;
        wake_ = eventfd(0, EFD_CLOEXEC);
        servant_ = std::thread(
            [this]()
            {
                pollfd fds[2] = {{host_->socket, POLLIN, 0}, {wake_, POLLIN, 0}};
                while (!stop_)
                {
                    poll(fds, 2, -1);
                    service();
                }
            });
    }
    ~HostUdpEnd()
    {
        stop_ = true;
        if (servant_.joinable())
        {
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof(one));
            servant_.join();
        }
        if (wake_ != -1)
            close(wake_);
        if (host_)
            enet_host_destroy(host_);
    }

    void service()
    {
        std::lock_guard lock(lock_);
        ENetEvent event;
        while (host_ && enet_host_service(host_, &event, 0) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
    }

private:
    std::mutex lock_;
    ENetHost* host_ = nullptr;  // Serviced under lock_.
    int wake_ = -1;
    std::atomic_bool stop_{false};
    std::thread servant_;

    Q_DISABLE_COPY_MOVE(HostUdpEnd)
};

// The handshake is not this target's subject: it succeeds at once and reports the host's
// version.
class InstantAuthenticator final : public Authenticator
{
public:
    explicit InstantAuthenticator(const proto::peer::Version& version) : version_(version) {}

protected:
    bool onStarted() override
    {
        own_iv_ = kIv;
        peer_iv_ = kIv;
        setPeerVersion(version_);
        setSessionKeyReady();
        finish(FROM_HERE, SUCCESS);
        return true;
    }
    void onReceived(const QByteArray&) override {}
    QByteArray keyLabel(Direction direction) const override
    {
        return direction == ENCRYPT ? QByteArrayLiteral("out") : QByteArrayLiteral("in");
    }

private:
    const proto::peer::Version version_;
};

// The worker's TCP channel to a host that is not there: the transport never delivers (the
// target emits the channel's message signal instead) and takes every write whole.
class HostChannel final : public TcpChannel
{
public:
    explicit HostChannel(const proto::peer::Version& version)
        : TcpChannel(Type::DIRECT, std::make_unique<InstantAuthenticator>(version), nullptr)
    {
    }

    // Connected and authenticated, then paused, as a channel is when it is handed to the worker.
    void authenticate()
    {
        setConnected("fuzz");
        doAuthentication();
        setPaused(true);
    }

    void completeWrites()
    {
        while (!writes_.empty() && ioState()->active)
        {
            const size_t written = writes_.front();
            writes_.pop_front();
            onWriteCompleted(std::error_code(), written);
        }
    }

    void connectTo(const QString&, quint16, std::chrono::seconds) override {}
    bool setReadBufferSize(int) override { return true; }
    bool setWriteBufferSize(int) override { return true; }

protected:
    void readTransport(void*, size_t) override {}
    void writeTransport(const QByteArray* frames, qsizetype count) override
    {
        size_t size = 0;
        for (qsizetype i = 0; i < count; ++i) size += static_cast<size_t>(frames[i].size());
        writes_.push_back(size);
    }
    void closeTransport() override { writes_.clear(); }

private:
    std::deque<size_t> writes_;
};

proto::peer::Version hostVersion(uint8_t setup)
{
    // Either side of the two versions the worker tells apart, and the client's own.
    static const uint32_t kVersions[][3] = {{3, 0, 0}, {3, 0, 34}, {3, 2, 0}, {3, 3, 0}, {3, 6, 1}};
    const uint32_t* parts = kVersions[setup % 5];
    proto::peer::Version version;
    version.set_major(parts[0]);
    version.set_minor(parts[1]);
    version.set_patch(parts[2]);
    return version;
}

// What the worker's event loop does between two messages: the datagrams between the worker's
// channels and the host's end go to and fro a few times (enough for ENet's connection handshake
// over the loopback), then what was let go is deleted.
void settle(HostChannel* tcp, HostUdpEnd* udp_end)
{
    for (int round = 0; round < 3; ++round)
    {
        if (tcp)
            tcp->completeWrites();
        if (udp_end)
            udp_end->service();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// On the worker's thread.
void runSession(NetworkWorker* worker, uint8_t setup, HostUdpEnd* udp_end, RecordReader reader)
{
    HostConfig host;
    host.address = QStringLiteral("192.0.2.1");
    host.username = QStringLiteral("fuzz");
    auto state = std::make_shared<SessionState>(
        host, ProfileConfig(), proto::peer::SESSION_TYPE_DESKTOP, QStringLiteral("Fuzz"));
    state->setAutoReconnect(setup & 0x80);

    auto channel = std::make_unique<HostChannel>(hostVersion(setup));
    channel->authenticate();
    const QPointer<HostChannel> tcp = channel.get();
    worker->startOnChannelForTesting(state, std::move(channel));
    worker->onSessionReady();
    settle(tcp, udp_end);

    TimePoint now = std::chrono::steady_clock::now();
    while (!reader.empty())
    {
        const uint8_t kind = reader.byte();
        const uint8_t channel_id = reader.byte();
        const QByteArray payload = reader.payload(TcpChannel::kMaxFrameSize);

        // Only a connected channel delivers; any may fail.
        const QList<UdpChannel*> udp_channels = worker->findChildren<UdpChannel*>();
        QList<UdpChannel*> connected;
        for (UdpChannel* channel : udp_channels)
        {
            if (channel->isConnected())
                connected.append(channel);
        }
        const qsizetype choice = kind >> 3;

        switch (kind & 7)
        {
            case 1:
                if (!connected.isEmpty())
                {
                    Q_EMIT connected[choice % connected.size()]->sig_messageReceived(channel_id,
                                                                                     payload);
                }
                break;

            case 2:
                now += std::chrono::seconds(channel_id);
                worker->tickAt(now);
                break;

            case 3:
                worker->onSendMessage(channel_id, payload);
                break;

            case 4:
                if (!udp_channels.isEmpty())
                    Q_EMIT udp_channels[choice % udp_channels.size()]->sig_errorOccurred();
                break;

            case 5:
                if (tcp)
                    Q_EMIT tcp->sig_errorOccurred(
                        static_cast<TcpChannel::ErrorCode>(channel_id % 17));
                break;

            default:
                // A lost or closed channel delivers nothing more.
                if (tcp)
                    Q_EMIT tcp->sig_messageReceived(channel_id, payload);
                break;
        }
        settle(tcp, udp_end);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_isolated = isolateNetwork();
    if (!g_isolated)
    {
        std::fprintf(stderr,
                     "session_channels_fuzzer: no network namespace of its own; the host's UDP "
                     "requests are read, but no UDP attempt is started\n");
    }
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > kMaxInputSize)
        return 0;

    const uint8_t setup = data[0];
    const quint32 udp_methods = g_isolated ? (setup >> 3) & 0x0F : 0;
    const RecordReader reader(data + 1, size - 1);

    // Made before the worker and gone after it: the worker's channels close towards it.
    std::unique_ptr<HostUdpEnd> udp_end;
    if (g_isolated)
        udp_end = std::make_unique<HostUdpEnd>();
    // The worker's stop releases whatever the session still holds.
    runOnWorker<NetworkWorker>(std::make_unique<NetworkWorker>(udp_methods, 0ms),
                               [&](NetworkWorker* worker)
                               { runSession(worker, setup, udp_end.get(), reader); });
    return 0;
}
