// Feeds arbitrary datagrams to the program's UDP readers, each through its real socket on
// loopback, so the checks of who sent a datagram stay in the path. The first byte picks the
// reader; the rest is a script of what the other side does:
//   0: the default gateway answering the PCP / NAT-PMP port mapper (on a loopback address of its
//      own, port 5351), interleaved with the mapper's timers; at most one outcome may be
//      reported, and a mapping only of a public address.
//   1: a STUN server answering the endpoint request, from its own address and port or from
//      another; only a reply from the server with the request's transaction id may succeed,
//      with a usable address and port, and the socket handed over is the one that asked.
//   2: ENet peers and raw datagrams against a UDP channel, bound (waiting for the host) or
//      connected to it, with or without its key at first; only messages sealed with the
//      session's key may be delivered, each once, and a bound channel gets ready only for a
//      peer that proved itself.
//   3: a UPnP gateway answering the port mapper's blocking steps: the discovery's answers, from
//      the local SSDP daemon that the library asks first or as SSDP datagrams, then the HTTP
//      answers (device description, SOAP results) to each connection in turn, for a mapping, its
//      renewal and its deletion. A mapping may only succeed for the port asked, with a public
//      address. The library listens for SSDP answers for at least a second after the last one,
//      whatever delay it is given, so the gateway ends each M-SEARCH's answers with an empty
//      datagram, which the library reads as the end of them; and the library's lines on standard
//      error are kept from the terminal.
//
// The discovery is multicast, and what the answers name can be any address, so the target runs
// in a network namespace of its own, with nothing but its loopback (multicast routed to it), and
// in a mount namespace where the daemon's socket is the target's; where it may not make them,
// road 3 does nothing.

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/secure_byte_array.h"
#include "base/net/net_utils.h"
#include "base/peer/stun_peer.h"
#include "base/serialization.h"
#include "base/udp/bucket_pool.h"
#include "base/udp/pcp_port_mapper.h"
#include "base/udp/udp_channel.h"
#include "base/udp/upnp_port_mapper.h"
#include "fuzz/record_reader.h"
#include "messages/stun.pb.h"

#include <QCoreApplication>

#include <asio/io_context.hpp>
#include <enet/enet.h>

#include <arpa/inet.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using namespace std::chrono_literals;

int udpSocket(const char* address, uint16_t port, uint16_t* bound_port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    inet_pton(AF_INET, address, &local.sin_addr);
    socklen_t length = sizeof(local);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
    {
        ::close(fd);
        return -1;
    }
    if (bound_port)
        *bound_port = ntohs(local.sin_port);
    return fd;
}

// One datagram waiting on |fd|, within |timeout|; empty when none came.
QByteArray receive(int fd, sockaddr_in* sender, std::chrono::milliseconds timeout)
{
    pollfd item{fd, POLLIN, 0};
    if (::poll(&item, 1, static_cast<int>(timeout.count())) != 1)
        return QByteArray();
    QByteArray buffer(2048, Qt::Uninitialized);
    socklen_t length = sizeof(*sender);
    const ssize_t received = ::recvfrom(fd, buffer.data(), static_cast<size_t>(buffer.size()), 0,
                                        reinterpret_cast<sockaddr*>(sender), &length);
    if (received < 0)
        return QByteArray();
    buffer.resize(received);
    return buffer;
}

void sendTo(int fd, const sockaddr_in& to, const QByteArray& datagram)
{
    ::sendto(fd, datagram.constData(), static_cast<size_t>(datagram.size()), 0,
             reinterpret_cast<const sockaddr*>(&to), sizeof(to));
}

// PCP and NAT-PMP ----------------------------------------------------------------------------

constexpr quint16 kInternalPort = 40123;

// The gateway: port 5351 on a loopback address that the mapper takes for its default gateway,
// and a second socket on the same address but another port, whose datagrams the mapper's
// connected socket must never see.
struct Gateway
{
    QString address;
    int fd = -1;
    int stranger_fd = -1;

    static Gateway& instance()
    {
        static Gateway gateway = []()
        {
            Gateway made;
            for (int last = 1; last < 255 && made.fd < 0; ++last)
            {
                const QByteArray address =
                    QByteArrayLiteral("127.53.51.") + QByteArray::number(last);
                made.fd = udpSocket(address.constData(), PcpPortMapper::kGatewayPort, nullptr);
                if (made.fd >= 0)
                {
                    made.address = QString::fromLatin1(address);
                    made.stranger_fd = udpSocket(address.constData(), 0, nullptr);
                }
            }
            if (made.fd < 0 || made.stranger_fd < 0)
                abort();
            return made;
        }();
        return gateway;
    }
};

class MapperScript
{
public:
    explicit MapperScript(asio::io_context& io) : io_(io) {}

    void run(RecordReader& script)
    {
        Gateway& gateway = Gateway::instance();
        PcpPortMapper::setGatewaySourceForTesting([&gateway]() { return gateway.address; });

        // Retransmissions due at once (so every step of the loop may be one) or never; a lease
        // renewed as soon as it is granted.
        const uint8_t config = script.byte();
        static const quint32 kMethods[] = {0x0C, 0x04, 0x08, 0x00};
        PcpPortMapper::setTimingForTesting((config & 4) ? 0ms : std::chrono::hours(1), 0ms, 0ms);

        mapper_ = std::make_unique<PcpPortMapper>(io_, nullptr);
        QObject::connect(mapper_.get(), &PcpPortMapper::sig_ready,
                         [this](const QString& address, quint16 /* port */)
                         {
                             ++ready_;
                             // A gateway's private or malformed address is of no use to a peer.
                             if (NetUtils::isPrivateIpAddress(address) ||
                                 mapper_->type() == PcpPortMapper::Type::NONE)
                                 abort();
                         });
        QObject::connect(mapper_.get(), &PcpPortMapper::sig_failed, [this]() { ++failed_; });
        mapper_->addUdpMapping(kInternalPort, kMethods[config & 3]);
        checkOutcomes();

        while (!script.empty())
        {
            const uint8_t op = script.byte();
            switch (op % 3)
            {
                case 0:
                {
                    const uint8_t flags = script.byte();
                    QByteArray datagram = script.bytes(script.byte());
                    drainGateway();
                    // A gateway echoes the nonce of the request it answers.
                    if ((flags & 1) && have_nonce_ && datagram.size() >= 36)
                        std::copy(nonce_.begin(), nonce_.end(), datagram.begin() + 24);
                    if (have_mapper_)
                    {
                        sendTo((flags & 2) ? gateway.stranger_fd : gateway.fd, mapper_address_,
                               datagram);
                    }
                    break;
                }
                case 1:
                    runHandlers(1 + script.byte() % 8);
                    break;
                case 2:
                    runHandlers(64);
                    break;
            }
            checkOutcomes();
        }
        runHandlers(64);
        checkOutcomes();

        // Deletes a confirmed mapping; every handler still pending must find it gone.
        mapper_.reset();
        runHandlers(256);
        drainGateway();
        PcpPortMapper::setGatewaySourceForTesting(nullptr);
    }

private:
    void runHandlers(int limit)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (io_.stopped())
                io_.restart();
            if (io_.poll_one() == 0)
                break;
        }
    }

    void checkOutcomes() const
    {
        if (ready_ + failed_ > 1)
            abort();
    }

    // Every request the mapper sent: where it came from, and the nonce of the latest PCP one.
    void drainGateway()
    {
        const int fd = Gateway::instance().fd;
        for (;;)
        {
            sockaddr_in sender{};
            const QByteArray request = receive(fd, &sender, 0ms);
            if (request.isEmpty())
                break;
            mapper_address_ = sender;
            have_mapper_ = true;
            if (request.size() == 60)
            {
                const QByteArray nonce = request.mid(24, static_cast<qsizetype>(nonce_.size()));
                std::copy(nonce.begin(), nonce.end(), nonce_.begin());
                have_nonce_ = true;
            }
        }
    }

    asio::io_context& io_;
    std::unique_ptr<PcpPortMapper> mapper_;
    int ready_ = 0;
    int failed_ = 0;
    sockaddr_in mapper_address_{};
    bool have_mapper_ = false;
    std::array<char, 12> nonce_{};
    bool have_nonce_ = false;
};

void mapperRoad(RecordReader& script)
{
    static asio::io_context io;
    MapperScript(io).run(script);
}

// STUN -----------------------------------------------------------------------------------------

// The server on 127.0.0.1, a socket on another port of the same address, and one on the
// server's port of another address.
struct StunServer
{
    int fd = -1;
    int other_port_fd = -1;
    int other_address_fd = -1;
    quint16 port = 0;

    static StunServer& instance()
    {
        static StunServer server = []()
        {
            StunServer made;
            made.fd = udpSocket("127.0.0.1", 0, &made.port);
            made.other_port_fd = udpSocket("127.0.0.1", 0, nullptr);
            made.other_address_fd = udpSocket("127.0.0.2", made.port, nullptr);
            if (made.fd < 0 || made.other_port_fd < 0)
                abort();
            return made;
        }();
        return server;
    }
};

void pumpQt(int rounds)
{
    for (int i = 0; i < rounds; ++i)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

uint16_t localPort(qint64 socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    if (::getsockname(static_cast<int>(socket), reinterpret_cast<sockaddr*>(&address), &length) !=
        0)
        return 0;
    return ntohs(address.sin_port);
}

void stunRoad(RecordReader& script)
{
    StunServer& server = StunServer::instance();
    for (;;)  // Nothing left over from an earlier script.
    {
        sockaddr_in stale{};
        if (receive(server.fd, &stale, 0ms).isEmpty())
            break;
    }

    StunPeer peer;
    peer.setAttemptTimeout(std::chrono::hours(1));
    int ready = 0;
    int errors = 0;
    int from_server = 0;
    QObject::connect(&peer, &StunPeer::sig_channelReady,
                     [&](const QString& address, quint16 port)
                     {
                         ++ready;
                         if (from_server == 0 || !NetUtils::isValidIpAddress(address) || port == 0)
                             abort();
                     });
    QObject::connect(&peer, &StunPeer::sig_errorOccurred, [&]() { ++errors; });
    peer.start(QStringLiteral("127.0.0.1"), server.port);

    sockaddr_in client{};
    const QByteArray datagram = receive(server.fd, &client, 1000ms);
    proto::stun::PeerToStun request;
    if (datagram.isEmpty() || !parseFromBytes(datagram, &request) ||
        request.endpoint_request().magic() != 0xA0B1C2D3u)
        abort();
    const uint32_t transaction_id = request.endpoint_request().transaction_id();

    while (!script.empty())
    {
        const uint8_t op = script.byte();
        if (op % 2 == 1)
        {
            pumpQt(1 + script.byte() % 4);
            continue;
        }
        const uint8_t flags = script.byte();
        QByteArray reply = script.bytes(script.length16() % 1400);
        if (flags & 4)
        {
            // The server answers the request it got: an endpoint field naming its transaction
            // id, merged into whatever came before it.
            QByteArray endpoint;
            endpoint.append('\x08');
            for (uint32_t value = transaction_id;; value >>= 7)
            {
                if (value < 0x80)
                {
                    endpoint.append(static_cast<char>(value));
                    break;
                }
                endpoint.append(static_cast<char>((value & 0x7F) | 0x80));
            }
            reply.append('\x0A');
            reply.append(static_cast<char>(endpoint.size()));
            reply.append(endpoint);
        }
        const int source = (flags & 3) % 3;
        if (source == 2 && server.other_address_fd < 0)
            continue;
        from_server += source == 0 ? 1 : 0;
        sendTo(source == 0   ? server.fd
               : source == 1 ? server.other_port_fd
                             : server.other_address_fd,
               client, reply);
        pumpQt(2);
        if (ready + errors > 1)
            abort();
    }
    pumpQt(2);

    const qint64 socket = peer.takeSocket();
    if ((socket != -1) != (ready == 1) || peer.takeSocket() != -1)
        abort();
    if (socket != -1)
    {
        // The very socket the request left from: the mapping it opened is the one reported.
        if (localPort(socket) != ntohs(client.sin_port))
            abort();
        ::close(static_cast<int>(socket));
    }
}

// UDP channel ----------------------------------------------------------------------------------

const SecureByteArray& sessionKey()
{
    static const SecureByteArray key(QByteArray(32, '\x5a'));
    return key;
}

const QByteArray& sessionIv()
{
    static const QByteArray iv(12, '\x11');
    return iv;
}

class ChannelScript
{
public:
    static constexpr int kRemotes = 3;
    // One byte past the largest datagram the channel takes.
    static constexpr size_t kMaxLargePacket = UdpChannel::kMaxDatagramSize + 1;
    // And all of one script's large packets: room for one past that limit. ENet sends each in
    // fragments of a datagram each, so that megabytes take many rounds of the loop, and dozens of
    // large packets would make a script slow without reaching anything new.
    static constexpr size_t kMaxLargePackets = kMaxLargePacket;

    ~ChannelScript()
    {
        // Closing answers a connected peer's goodbye, so the other side keeps talking meanwhile.
        std::atomic<bool> closing{true};
        std::thread remotes(
            [&]()
            {
                while (closing) serviceRemotes();
            });
        channel_.reset();
        closing = false;
        remotes.join();
        for (Remote& remote : remotes_)
        {
            if (remote.host)
                enet_host_destroy(remote.host);
        }
        pumpQt(1);
    }

    void run(RecordReader& script)
    {
        initializeEnetWithPool();
        encryptor_ = DatagramEncryptor::create(sessionKey(), sessionIv());
        if (!encryptor_)
            abort();

        const uint8_t config = script.byte();
        const bool bound = (config & 1) == 0;
        const bool key_first = (config & 2) == 0;

        channel_ = std::make_unique<UdpChannel>();
        // As the session's attempt does: both ciphers at once, the delivery paused until ready.
        channel_->setEncryptor(DatagramEncryptor::create(sessionKey(), sessionIv()));
        if (key_first)
            giveKey();
        QObject::connect(channel_.get(), &UdpChannel::sig_ready,
                         [this]()
                         {
                             ++ready_;
                             if (bound_ && !any_sealed_)
                                 abort();  // A stranger made a bound channel ready.
                             channel_->setPaused(false);
                         });
        QObject::connect(channel_.get(), &UdpChannel::sig_errorOccurred, [this]() { ++errors_; });
        QObject::connect(channel_.get(), &UdpChannel::sig_messageReceived,
                         [this](quint8 /* channel_id */, const QByteArray& message)
                         { onDelivered(message); });

        for (int i = 0; i < kRemotes; ++i)
        {
            ENetAddress address;
            enet_address_set_host_ip(&address, "127.0.0.1");
            address.port = 0;
            // Remote 0 plays the host: in connect mode the channel connects to it.
            remotes_[i].host = enet_host_create(&address, 2, 255, 0, 0);
            if (!remotes_[i].host)
                abort();
        }

        bound_ = bound;
        if (bound)
        {
            quint16 port = 0;
            if (!channel_->bind(&port))
                abort();
            enet_address_set_host_ip(&channel_address_, "127.0.0.1");
            channel_address_.port = port;
            have_channel_address_ = true;
        }
        else
        {
            ENetAddress host_address;
            if (enet_socket_get_address(remotes_[0].host->socket, &host_address) != 0 ||
                !channel_->connectTo(QStringLiteral("127.0.0.1"), host_address.port))
                abort();
            pump(8);
        }

        while (!script.empty()) step(script);
        pump(4);
    }

private:
    struct Remote
    {
        ENetHost* host = nullptr;
        ENetPeer* peer = nullptr;  // Owned by the host.
        bool connected = false;
    };

    struct Sealed
    {
        QByteArray message;
        bool delivered = false;
    };

    void giveKey()
    {
        if (key_given_)
            return;
        key_given_ = true;
        channel_->setDecryptor(DatagramDecryptor::create(sessionKey(), sessionIv()));
    }

    void step(RecordReader& script)
    {
        const uint8_t op = script.byte();
        Remote& remote = remotes_[script.byte() % kRemotes];
        switch (op % 8)
        {
            case 0:  // Connect to the channel (a connecting channel has no room for it).
                if (!remote.peer && have_channel_address_)
                {
                    remote.peer = enet_host_connect(remote.host, &channel_address_, 255, 0);
                    pump(6);
                }
                break;
            case 1:  // A packet as it is.
            case 2:  // A message sealed with the session's key.
            {
                const uint8_t flags = script.byte();
                const quint8 channel_id = script.byte();
                QByteArray payload = script.bytes(script.byte());
                if (op % 8 == 2)
                    payload = seal(script.length16(), flags & 0x10, payload);
                sendPacket(remote, flags, channel_id, payload);
                break;
            }
            case 3:  // A large packet of a few bytes repeated, sealed or not; sealed, the
                     // datagram comes to the size asked.
            {
                const uint8_t flags = script.byte();
                const size_t size =
                    std::min<size_t>({script.length32(), kMaxLargePacket, large_left_});
                large_left_ -= size;
                const bool sealed = flags & 0x20;
                const size_t message_size =
                    sealed ? size - std::min(size, UdpChannel::kHeaderSize + UdpChannel::kTagSize)
                           : size;
                QByteArray payload =
                    repeatedBytes(script.bytes(script.byte()), message_size, message_size);
                if (sealed)
                    payload = seal(script.length16(), false, payload);
                sendPacket(remote, flags, script.byte(), payload);
                pump(4);
                break;
            }
            case 4:  // Raw bytes from the remote's socket, past ENet's own framing.
            {
                const QByteArray datagram = script.bytes(script.length16() % 1500);
                if (have_channel_address_)
                {
                    ENetBuffer buffer;
                    buffer.data = const_cast<char*>(datagram.constData());
                    buffer.dataLength = static_cast<size_t>(datagram.size());
                    enet_socket_send(remote.host->socket, &channel_address_, &buffer, 1);
                }
                break;
            }
            case 5:  // The remote goes: politely, at once, or without a word (rarely: the
                     // channel then waits out its goodbye when it closes).
            {
                const uint8_t how = script.byte() % 8;
                if (remote.peer)
                {
                    if (how < 4)
                        enet_peer_disconnect(remote.peer, 0);
                    else if (how < 7)
                        enet_peer_disconnect_now(remote.peer, 0);
                    else
                        enet_peer_reset(remote.peer);
                    remote.peer = nullptr;
                    remote.connected = false;
                }
                break;
            }
            case 6:  // The owner's side: the key arrives, the delivery is held or resumed, a
                     // message goes out.
            {
                const uint8_t what = script.byte();
                if (what % 3 == 0)
                    giveKey();
                else if (what % 3 == 1)
                    channel_->setPaused((what & 0x10) != 0);
                else
                    channel_->send(what >> 2, QByteArray(what, 'o'));
                break;
            }
            case 7:
                pump(1 + script.byte() % 4);
                break;
        }
    }

    QByteArray seal(uint16_t counter, bool marked, const QByteArray& message)
    {
        QByteArray datagram(UdpChannel::kHeaderSize + message.size() + UdpChannel::kTagSize, 0);
        auto* data = reinterpret_cast<uint8_t*>(datagram.data());
        for (int i = 0; i < 8; ++i) data[i] = static_cast<uint8_t>(quint64(counter) >> (8 * i));
        data[8] = marked ? 1 : 0;
        if (!encryptor_->encrypt(counter, message.constData(), message.size(), data,
                                 UdpChannel::kHeaderSize, data + UdpChannel::kHeaderSize))
            abort();
        any_sealed_ = true;
        if (!marked)
            sealed_.push_back({message, false});
        return datagram;
    }

    void sendPacket(Remote& remote, uint8_t flags, quint8 channel_id, const QByteArray& payload)
    {
        if (!remote.peer)
            return;
        static const enet_uint32 kFlags[] = {ENET_PACKET_FLAG_RELIABLE, 0,
                                             ENET_PACKET_FLAG_UNSEQUENCED,
                                             ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT};
        ENetPacket* packet = enet_packet_create(
            payload.constData(), static_cast<size_t>(payload.size()), kFlags[flags & 3]);
        if (!packet)
            abort();
        if (enet_peer_send(remote.peer, channel_id, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(remote.host);
    }

    // Only what the session's side sealed comes out, and each message once.
    void onDelivered(const QByteArray& message)
    {
        for (Sealed& sealed : sealed_)
        {
            if (!sealed.delivered && sealed.message == message)
            {
                sealed.delivered = true;
                return;
            }
        }
        abort();
    }

    void serviceRemotes()
    {
        for (Remote& remote : remotes_)
        {
            if (!remote.host)
                continue;
            ENetEvent event;
            while (enet_host_service(remote.host, &event, 0) > 0)
            {
                switch (event.type)
                {
                    case ENET_EVENT_TYPE_CONNECT:
                        // The host's side learns the channel's address from its connection.
                        remote.peer = event.peer;
                        remote.connected = true;
                        if (!bound_ && !have_channel_address_)
                        {
                            channel_address_ = event.peer->address;
                            have_channel_address_ = true;
                        }
                        break;
                    case ENET_EVENT_TYPE_RECEIVE:
                        enet_packet_destroy(event.packet);
                        break;
                    case ENET_EVENT_TYPE_DISCONNECT:
                        if (event.peer == remote.peer)
                        {
                            remote.peer = nullptr;
                            remote.connected = false;
                        }
                        break;
                    default:
                        break;
                }
            }
        }
    }

    void pump(int rounds)
    {
        for (int i = 0; i < rounds; ++i)
        {
            pumpQt(1);
            serviceRemotes();
        }
    }

    std::unique_ptr<UdpChannel> channel_;
    std::unique_ptr<DatagramEncryptor> encryptor_;
    std::array<Remote, kRemotes> remotes_;
    ENetAddress channel_address_{};
    bool have_channel_address_ = false;
    bool bound_ = true;
    bool key_given_ = false;
    std::vector<Sealed> sealed_;
    bool any_sealed_ = false;
    size_t large_left_ = kMaxLargePackets;
    int ready_ = 0;
    int errors_ = 0;
};

void channelRoad(RecordReader& script)
{
    ChannelScript channel;
    channel.run(script);
}

// UPnP ------------------------------------------------------------------------------------------

// Whether the target runs in a network and a run folder of its own, as road 3 needs.
bool g_own_network = false;

// Where the library asks the local SSDP daemon first.
constexpr char kSsdpDaemonSocket[] = "/var/run/minissdpd.sock";

// A network namespace of this process's own, whose loopback is up and takes multicast, and a
// mount namespace whose run folder is a scratch one, for the SSDP daemon's socket. True when both
// were made.
bool enterOwnNetwork()
{
    if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0)
        return false;
    // Without its own run folder the daemon's socket would land in the machine's.
    const bool own_run_folder = ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                ::mount("tmpfs", "/var/run", "tmpfs", 0, "size=1m,mode=0755") == 0;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq loopback{};
    std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &loopback) == 0;
    loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP | IFF_MULTICAST);
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &loopback) == 0;

    if (fd >= 0)
        ::close(fd);
    if (!up)
        abort();  // A namespace without its loopback would fail every road.
    return own_run_folder;
}

// Routes multicast to the loopback, where the gateway answers the library's M-SEARCH. Without
// the route the M-SEARCH fails, and the library still listens for a second for nothing.
void routeMulticast()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    rtentry route{};
    auto* destination = reinterpret_cast<sockaddr_in*>(&route.rt_dst);
    destination->sin_family = AF_INET;
    inet_pton(AF_INET, "224.0.0.0", &destination->sin_addr);
    auto* mask = reinterpret_cast<sockaddr_in*>(&route.rt_genmask);
    mask->sin_family = AF_INET;
    inet_pton(AF_INET, "240.0.0.0", &mask->sin_addr);
    route.rt_flags = RTF_UP;
    char device[] = "lo";
    route.rt_dev = device;
    if (fd < 0 || ::ioctl(fd, SIOCADDRT, &route) != 0)
        abort();
    ::close(fd);
}

// Where the seeds' SSDP answers say the device description is.
constexpr uint16_t kIgdPort = 5000;
constexpr uint16_t kSsdpPort = 1900;
constexpr quint16 kUpnpPort = 40124;
// Far more than a description or a SOAP request comes to.
constexpr size_t kMaxRequest = 65536;

// The gateway's sockets: SSDP on the multicast group, HTTP on the description's port, and the
// local SSDP daemon's.
struct Igd
{
    int ssdp_fd = -1;
    int http_fd = -1;
    int daemon_fd = -1;

    static Igd& instance()
    {
        static Igd igd = []()
        {
            Igd made;
            made.ssdp_fd = udpSocket("0.0.0.0", kSsdpPort, nullptr);
            ip_mreq membership{};
            inet_pton(AF_INET, "239.255.255.250", &membership.imr_multiaddr);
            inet_pton(AF_INET, "127.0.0.1", &membership.imr_interface);
            made.http_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in local{};
            local.sin_family = AF_INET;
            local.sin_port = htons(kIgdPort);
            inet_pton(AF_INET, "127.0.0.1", &local.sin_addr);
            if (made.ssdp_fd < 0 || made.http_fd < 0 ||
                ::setsockopt(made.ssdp_fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership,
                             sizeof(membership)) != 0 ||
                ::bind(made.http_fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
                ::listen(made.http_fd, 8) != 0)
            {
                abort();
            }
            made.daemon_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un daemon{};
            daemon.sun_family = AF_UNIX;
            std::strncpy(daemon.sun_path, kSsdpDaemonSocket, sizeof(daemon.sun_path) - 1);
            if (made.daemon_fd < 0 ||
                ::bind(made.daemon_fd, reinterpret_cast<sockaddr*>(&daemon), sizeof(daemon)) != 0 ||
                ::listen(made.daemon_fd, 8) != 0)
            {
                abort();
            }
            return made;
        }();
        return igd;
    }
};

// Reads one HTTP request from |fd|: its head and as much body as it announces, within a bound.
void readRequest(int fd)
{
    QByteArray request;
    qsizetype wanted = -1;
    while (request.size() < static_cast<qsizetype>(kMaxRequest))
    {
        if (wanted < 0)
        {
            const qsizetype head = request.indexOf("\r\n\r\n");
            if (head >= 0)
            {
                wanted = head + 4;
                const qsizetype field = request.toLower().indexOf("content-length:");
                if (field >= 0 && field < head)
                    wanted +=
                        request.mid(field + 15, head - field - 15).split('\r')[0].trimmed().toInt();
            }
        }
        if (wanted >= 0 && request.size() >= wanted)
            return;
        // The library sends a request in one piece, so once its head is in, a body it announces
        // either came with it or is never coming (a hostile path may hold a Content-Length).
        pollfd item{fd, POLLIN, 0};
        char buffer[4096];
        if (::poll(&item, 1, wanted < 0 ? 2000 : 100) != 1)
            return;
        const ssize_t received = ::recv(fd, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return;
        request.append(buffer, received);
    }
}

// What the local SSDP daemon can say: a count, then each device's three strings, each a length
// (seven bits a byte, the high ones first, the top bit set on all but the last) and that many
// bytes. The daemon relays what it heard from the network in datagrams, so it never announces a
// string longer than what it sends, and the library trusts it as a service of the system: it
// allocates whatever length it is told before reading. The script's answers are held to that;
// the strings themselves and the count stay the fuzzer's.
QByteArray daemonAnswer(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return bytes;
    QByteArray out(1, bytes[0]);
    qsizetype pos = 1;
    while (pos < bytes.size())
    {
        uint64_t length = 0;
        for (int groups = 0; pos < bytes.size() && groups < 5; ++groups)
        {
            const auto group = static_cast<uint8_t>(bytes[pos++]);
            length = length << 7 | (group & 0x7f);
            if (!(group & 0x80))
                break;
        }
        length = std::min<uint64_t>(length, static_cast<uint64_t>(bytes.size() - pos));
        QByteArray encoded(1, static_cast<char>(length & 0x7f));
        for (uint64_t rest = length >> 7; rest; rest >>= 7)
            encoded.prepend(static_cast<char>((rest & 0x7f) | 0x80));
        out.append(encoded);
        out.append(bytes.mid(pos, static_cast<qsizetype>(length)));
        pos += static_cast<qsizetype>(length);
    }
    return out;
}

// Answers for the gateway while the mapper's steps run on the calling thread: every M-SEARCH
// gets the SSDP answers (the first one all of them, later ones none) and then the empty datagram
// that ends them, every connection the next HTTP answer, every question to the daemon its next
// answer (see daemonAnswer); each connection then ends. Records: a kind (modulo 3: SSDP, HTTP,
// daemon), a 16-bit length, the bytes.
class IgdScript
{
public:
    explicit IgdScript(RecordReader& script)
    {
        while (!script.empty())
        {
            const uint8_t kind = script.byte() % 3;
            QByteArray bytes = script.bytes(script.length16());
            if (kind == 2)
                daemon_.push_back(daemonAnswer(bytes));
            else
                (kind == 0 ? ssdp_ : http_).push_back(std::move(bytes));
        }
    }

    void run()
    {
        UpnpPortMapper::setTimingForTesting(20ms, std::chrono::hours(1));
        std::atomic<bool> stop{false};
        std::thread gateway([&]() { serve(stop); });

        const UpnpPortMapper::Result result = UpnpPortMapper::doMapping(kUpnpPort);
        if (result.success)
        {
            if (result.external_port != kUpnpPort ||
                NetUtils::isPrivateIpAddress(result.external_address))
                abort();
            UpnpPortMapper::doRenewMapping(result.control_url, result.service_type,
                                           result.external_port, result.lan_address);
            UpnpPortMapper::doRemoveMapping(result.control_url, result.service_type,
                                            result.external_port);
        }
        stop = true;
        gateway.join();
    }

private:
    void serve(const std::atomic<bool>& stop)
    {
        const Igd& igd = Igd::instance();
        size_t next_http = 0;
        size_t next_daemon = 0;
        bool answered = false;
        while (!stop)
        {
            pollfd items[3] = {
                {igd.ssdp_fd, POLLIN, 0}, {igd.http_fd, POLLIN, 0}, {igd.daemon_fd, POLLIN, 0}};
            if (::poll(items, 3, 5) <= 0)
                continue;
            if (items[0].revents & POLLIN)
            {
                sockaddr_in sender{};
                const QByteArray search = receive(igd.ssdp_fd, &sender, 0ms);
                if (search.startsWith("M-SEARCH"))
                {
                    if (!answered)
                    {
                        for (const QByteArray& answer : ssdp_)
                            sendTo(igd.ssdp_fd, sender, answer);
                    }
                    answered = true;
                    // An empty datagram after the answers: the library reads it as no data,
                    // which ends its wait for this search at once.
                    sendTo(igd.ssdp_fd, sender, QByteArray());
                }
            }
            if (items[1].revents & POLLIN)
            {
                const int connection = ::accept4(igd.http_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0)
                    continue;
                readRequest(connection);
                answer(connection, http_, &next_http);
            }
            if (items[2].revents & POLLIN)
            {
                const int connection = ::accept4(igd.daemon_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (connection < 0)
                    continue;
                // One question: a kind, a length and a device type, in a single write.
                pollfd question{connection, POLLIN, 0};
                char buffer[1024];
                if (::poll(&question, 1, 2000) == 1)
                    (void)::recv(connection, buffer, sizeof(buffer), 0);
                answer(connection, daemon_, &next_daemon);
            }
        }
    }

    // Sends the next of |answers| on |connection|, if any is left, and ends the connection.
    static void answer(int connection, const std::vector<QByteArray>& answers, size_t* next)
    {
        if (*next < answers.size())
        {
            const QByteArray& bytes = answers[(*next)++];
            ::send(connection, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
        }
        ::shutdown(connection, SHUT_WR);
        ::close(connection);
    }

    std::vector<QByteArray> ssdp_;
    std::vector<QByteArray> http_;
    std::vector<QByteArray> daemon_;
};

// The UPnP library reports each failed socket step on standard error (perror, and fprintf to
// stderr), which a hostile gateway brings about on almost every input. Its steps run on the
// calling thread and print through the stdio stream |stderr|, so that stream is a /dev/null one
// while they run. What reports a fault still gets through: the sanitizers write to the
// descriptor, and libFuzzer to the stream it took at its start.
class QuietLibraryOutput
{
public:
    QuietLibraryOutput() : saved_(stderr)
    {
        static FILE* const null = std::fopen("/dev/null", "we");
        if (!null)
            abort();
        stderr = null;
    }
    ~QuietLibraryOutput() { stderr = saved_; }

private:
    FILE* const saved_;

    Q_DISABLE_COPY_MOVE(QuietLibraryOutput)
};

void upnpRoad(RecordReader& script)
{
    if (!g_own_network)
        return;
    IgdScript igd(script);
    const QuietLibraryOutput quiet;
    igd.run();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /* argc */, char*** /* argv */)
{
    static int argc = 1;
    static char name[] = "datagrams_fuzzer";
    static char* argv[] = {name, nullptr};
    // Before any socket or thread: everything after it lives in that network.
    g_own_network = enterOwnNetwork();
    static QCoreApplication application(argc, argv);
    Gateway::instance();
    StunServer::instance();
    if (g_own_network)
    {
        Igd::instance();
        routeMulticast();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A few dozen datagrams per script are plenty; the large ones are made here, not read.
    if (size == 0 || size > 16384)
        return 0;
    RecordReader script(data + 1, size - 1);
    switch (data[0] % 4)
    {
        case 0:
            mapperRoad(script);
            break;
        case 1:
            stunRoad(script);
            break;
        case 2:
            channelRoad(script);
            break;
        case 3:
            upnpRoad(script);
            break;
    }
    return 0;
}
