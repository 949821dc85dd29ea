#include "base/udp/udp_channel.h"

#include "base/crypto/anti_replay_window.h"
#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/threading/thread.h"
#include "base/udp/bucket_pool.h"
#include "base/udp/udp_test_util.h"
#include "tests/support/run_on_thread.h"
#include "tests/support/test_util.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QUdpSocket>

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

struct Received
{
    quint8 channel_id;
    QByteArray message;
};

// Collects what a channel delivers (the channel's buffer is reused, so each one is copied).
class Sink : public QObject
{
public:
    explicit Sink(UdpChannel* channel)
    {
        connect(channel, &UdpChannel::sig_messageReceived, this,
                [this](quint8 id, const QByteArray& buffer) {
                    messages.push_back({id, QByteArray(buffer.constData(), buffer.size())});
                });
    }
    std::vector<Received> messages;
};

QByteArray pattern(int size, int seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = static_cast<char>((i * 31 + seed) & 0xFF);
    return data;
}

// A channel pair on loopback: |server| bound, |client| connected to it.
class UdpChannelPairTest : public testing::Test
{
protected:
    void open()
    {
        quint16 port = 0;
        ASSERT_TRUE(server.bind(&port));
        ASSERT_NE(port, 0);
        ASSERT_TRUE(client.connectTo(u"127.0.0.1"_s, port));
    }

    void setCiphers()
    {
        udp_test::CipherPair up = udp_test::makeCipherPair();
        udp_test::CipherPair down = udp_test::makeCipherPair();
        client.setEncryptor(std::move(up.encryptor));
        server.setDecryptor(std::move(up.decryptor));
        server.setEncryptor(std::move(down.encryptor));
        client.setDecryptor(std::move(down.decryptor));
    }

    // The bound side takes its peer only once a datagram from it authenticates, so the
    // connecting side speaks first.
    void openReady()
    {
        setCiphers();
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(test::waitFor([this]() { return client_ready.count() == 1; }));
        client.setPaused(false);
        server.setPaused(false);
        client.send(0, "hello");
        ASSERT_TRUE(test::waitFor([this]() { return server_sink.messages.size() == 1; }));
        EXPECT_EQ(server_ready.count(), 1);
        server_sink.messages.clear();
    }

    UdpChannel server;
    UdpChannel client;
    QSignalSpy server_ready{&server, &UdpChannel::sig_ready};
    QSignalSpy client_ready{&client, &UdpChannel::sig_ready};
    QSignalSpy server_error{&server, &UdpChannel::sig_errorOccurred};
    QSignalSpy client_error{&client, &UdpChannel::sig_errorOccurred};
    Sink server_sink{&server};
    Sink client_sink{&client};
};

TEST_F(UdpChannelPairTest, ExchangesMessagesBothWaysInOrder)
{
    ASSERT_NO_FATAL_FAILURE(openReady());

    // Small ones fill the spare list, the large one must grow a spare rather than overrun it,
    // and small ones after it reuse the grown buffers.
    std::vector<QByteArray> sent;
    for (int i = 0; i < 70; ++i)
        sent.push_back(pattern(10 + i, i));
    sent.push_back(pattern(300000, 7));
    sent.push_back(QByteArray());
    for (int i = 0; i < 70; ++i)
        sent.push_back(pattern(100 + i, i));

    for (size_t i = 0; i < sent.size(); ++i)
        client.send(static_cast<quint8>(i % 3), sent[i]);
    server.send(2, "reply");

    ASSERT_TRUE(test::waitFor([&]() { return server_sink.messages.size() == sent.size(); }, 10s));
    for (size_t i = 0; i < sent.size(); ++i)
    {
        EXPECT_EQ(server_sink.messages[i].channel_id, i % 3);
        EXPECT_EQ(server_sink.messages[i].message, sent[i]) << i;
    }
    ASSERT_TRUE(test::waitFor([&]() { return client_sink.messages.size() == 1; }));
    EXPECT_EQ(client_sink.messages[0].channel_id, 2);
    EXPECT_EQ(client_sink.messages[0].message, "reply");
    EXPECT_EQ(server_error.count() + client_error.count(), 0);
    EXPECT_GT(client.totalTx(), 300000u);
    EXPECT_GT(server.speedRx(), 0);
    EXPECT_GT(client.speedTx(), 0);
    EXPECT_EQ(server.totalRx(), client.totalTx());
}

TEST_F(UdpChannelPairTest, PausedChannelStopsReadingAtItsBoundAndStillSends)
{
    ASSERT_NO_FATAL_FAILURE(openReady());
    server.setPaused(true);
    constexpr int kSize = 64 * 1024;
    std::vector<QByteArray> sent;
    for (int i = 0; i < 128; ++i)
    {
        sent.push_back(pattern(kSize, i));
        client.send(3, sent.back());
    }

    // The held packets reach the bound and stay there, the rest waits with the sender; what the
    // paused side sends still goes out.
    ASSERT_TRUE(
        test::waitFor([&]() { return server.heldBytes() >= UdpChannel::kMaxHeldBytes; }, 10s));
    server.send(1, "while paused");
    ASSERT_TRUE(test::waitFor([&]() { return client_sink.messages.size() == 1; }));
    EXPECT_EQ(client_sink.messages[0].message, QByteArray("while paused"));
    EXPECT_LE(server.heldBytes(),
              UdpChannel::kMaxHeldBytes + kSize + UdpChannel::kHeaderSize + UdpChannel::kTagSize);
    EXPECT_TRUE(server_sink.messages.empty());

    server.setPaused(false);
    ASSERT_TRUE(test::waitFor([&]() { return server_sink.messages.size() == sent.size(); }, 30s));
    for (size_t i = 0; i < sent.size(); ++i)
    {
        ASSERT_EQ(server_sink.messages[i].channel_id, 3);
        ASSERT_EQ(server_sink.messages[i].message, sent[i]) << i;
    }
    EXPECT_EQ(server.heldBytes(), 0u);
    EXPECT_EQ(server_error.count() + client_error.count(), 0);
}

TEST_F(UdpChannelPairTest, HoldPastThePeerTimeoutFailsTheChannelOnResuming)
{
    constexpr auto kTimeout = 1000ms;
    server.setPeerTimeoutForTesting(kTimeout);
    client.setPeerTimeoutForTesting(kTimeout);
    ASSERT_NO_FATAL_FAILURE(openReady());
    server.setPaused(true);
    std::vector<QByteArray> sent;
    for (int i = 0; i < 64; ++i)
    {
        sent.push_back(pattern(64 * 1024, i));
        client.send(3, sent.back());
    }
    ASSERT_TRUE(
        test::waitFor([&]() { return server.heldBytes() >= UdpChannel::kMaxHeldBytes; }, 10s));

    // The sender gives up on what is never acknowledged; the held side, which reads nothing,
    // learns of it once it reads again, and fails as a lost connection does, after handing over
    // what it held, in order.
    ASSERT_TRUE(test::waitFor([&]() { return client_error.count() == 1; }, 30s));
    test::waitFor([]() { return false; }, 2 * kTimeout);
    EXPECT_EQ(server_error.count(), 0);
    server.setPaused(false);
    ASSERT_TRUE(test::waitFor([&]() { return server_error.count() == 1; }, 30s));
    ASSERT_FALSE(server_sink.messages.empty());
    for (size_t i = 0; i < server_sink.messages.size(); ++i)
        ASSERT_EQ(server_sink.messages[i].message, sent[i]) << i;
}

TEST_F(UdpChannelPairTest, ReadyOnlyAfterConnectionAndBothCiphers)
{
    udp_test::CipherPair up = udp_test::makeCipherPair();
    udp_test::CipherPair down = udp_test::makeCipherPair();
    server.setDecryptor(std::move(up.decryptor));
    server.setEncryptor(std::move(down.encryptor));

    // Connected with one cipher only: not ready.
    client.setEncryptor(std::move(up.encryptor));
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(test::waitFor([this]() { return client.isConnected(); }));
    test::waitFor([]() { return false; }, 50ms);
    EXPECT_EQ(client_ready.count(), 0);

    client.setDecryptor(std::move(down.decryptor));
    EXPECT_EQ(client_ready.count(), 1);

    // The bound side is connected to nobody until the client's first datagram authenticates.
    EXPECT_FALSE(server.isConnected());
    EXPECT_EQ(server_ready.count(), 0);
    client.send(1, "first");
    ASSERT_TRUE(test::waitFor([this]() { return server_ready.count() == 1; }));

    // Held while paused, then delivered in order on resume.
    client.send(1, "second");
    client.send(2, "third");
    test::waitFor([]() { return false; }, 100ms);
    EXPECT_TRUE(server_sink.messages.empty());
    server.setPaused(false);
    ASSERT_EQ(server_sink.messages.size(), 3u);
    EXPECT_EQ(server_sink.messages[0].message, "first");
    EXPECT_EQ(server_sink.messages[1].message, "second");
    EXPECT_EQ(server_sink.messages[2].message, "third");
    EXPECT_EQ(server_sink.messages[2].channel_id, 2);
}

TEST_F(UdpChannelPairTest, OpensOnceAndRefusesHostNames)
{
    quint16 port = 0;
    ASSERT_TRUE(server.bind(&port));
    quint16 other = 0;
    EXPECT_FALSE(server.bind(&other));
    EXPECT_FALSE(server.connectTo(u"127.0.0.1"_s, port));
    EXPECT_EQ(server.mode(), UdpChannel::Mode::BIND);
    EXPECT_EQ(server_error.count(), 0);

    EXPECT_FALSE(client.connectTo(u"localhost"_s, port));
    EXPECT_EQ(client_error.count(), 1);
    EXPECT_EQ(client.mode(), UdpChannel::Mode::CONNECT);

    // A closed channel drops what it is asked to send.
    client.send(0, "lost");
    EXPECT_EQ(client_error.count(), 1);
}

TEST_F(UdpChannelPairTest, TooBigMessageFailsTheChannel)
{
    ASSERT_NO_FATAL_FAILURE(openReady());
    client.send(0, QByteArray(UdpChannel::kMaxDatagramSize - 26, 'x')); // exactly the limit
    client.send(0, QByteArray(UdpChannel::kMaxDatagramSize - 25, 'x'));
    EXPECT_EQ(client_error.count(), 1);
}

// A channel against an ENet host that the test drives by hand, to put arbitrary datagrams on
// the wire.
class UdpChannelRawPeerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        initializeEnetWithPool();
        ENetAddress address;
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = 0;
        raw_ = enet_host_create(&address, 4, 255, 0, 0);
        ASSERT_NE(raw_, nullptr);
        ENetAddress bound;
        ASSERT_EQ(enet_socket_get_address(raw_->socket, &bound), 0);

        udp_test::CipherPair up = udp_test::makeCipherPair();
        udp_test::CipherPair down = udp_test::makeCipherPair();
        channel_.setEncryptor(std::move(up.encryptor));
        peer_decryptor_ = std::move(up.decryptor);
        channel_.setDecryptor(std::move(down.decryptor));
        peer_encryptor_ = std::move(down.encryptor);

        ASSERT_TRUE(channel_.connectTo(u"127.0.0.1"_s, bound.port));
        ASSERT_TRUE(test::waitFor([this]() {
            pumpRaw();
            return raw_peer_ && ready_.count() == 1;
        }));
        channel_.setPaused(false);
    }

    void TearDown() override
    {
        if (raw_)
            enet_host_destroy(raw_);
    }

    void pumpRaw()
    {
        ENetEvent event;
        while (enet_host_service(raw_, &event, 0) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                raw_peer_ = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                raw_received_.append(
                    QByteArray(reinterpret_cast<const char*>(event.packet->data),
                               event.packet->dataLength));
                enet_packet_destroy(event.packet);
            }
        }
    }

    QByteArray seal(quint64 counter, const QByteArray& message, uint8_t reserved = 0)
    {
        QByteArray datagram(10 + message.size() + 16, 0);
        auto* data = reinterpret_cast<uint8_t*>(datagram.data());
        for (int i = 0; i < 8; ++i)
            data[i] = static_cast<uint8_t>(counter >> (8 * i));
        data[8] = reserved;
        EXPECT_TRUE(peer_encryptor_->encrypt(counter, message.constData(), message.size(), data,
                                             10, data + 10));
        return datagram;
    }

    void rawSend(const QByteArray& datagram)
    {
        ENetPacket* packet =
            enet_packet_create(datagram.constData(), datagram.size(), ENET_PACKET_FLAG_RELIABLE);
        ASSERT_EQ(enet_peer_send(raw_peer_, 0, packet), 0);
        enet_host_flush(raw_);
    }

    ENetHost* raw_ = nullptr;
    ENetPeer* raw_peer_ = nullptr;
    QList<QByteArray> raw_received_;
    std::unique_ptr<DatagramEncryptor> peer_encryptor_;
    std::unique_ptr<DatagramDecryptor> peer_decryptor_;
    UdpChannel channel_;
    QSignalSpy ready_{&channel_, &UdpChannel::sig_ready};
    QSignalSpy error_{&channel_, &UdpChannel::sig_errorOccurred};
    Sink sink_{&channel_};
};

TEST_F(UdpChannelRawPeerTest, SentDatagramsCarryCounterFromOne)
{
    channel_.send(0, "one");
    channel_.send(0, "two");
    ASSERT_TRUE(test::waitFor([this]() {
        pumpRaw();
        return raw_received_.size() == 2;
    }));

    for (int i = 0; i < 2; ++i)
    {
        const QByteArray& datagram = raw_received_[i];
        ASSERT_EQ(datagram.size(), 10 + 3 + 16);
        const auto* data = reinterpret_cast<const uint8_t*>(datagram.constData());
        quint64 counter = 0;
        for (int b = 7; b >= 0; --b)
            counter = (counter << 8) | data[b];
        EXPECT_EQ(counter, quint64(i + 1));
        EXPECT_EQ(data[8], 0);
        EXPECT_EQ(data[9], 0);
        QByteArray plain(3, 0);
        ASSERT_TRUE(peer_decryptor_->decrypt(counter, data + 10, datagram.size() - 10, data, 10,
                                             plain.data()));
        EXPECT_EQ(plain, i == 0 ? "one" : "two");
    }
}

TEST_F(UdpChannelRawPeerTest, BadDatagramsAreDroppedWithoutFailingTheChannel)
{
    QByteArray forged = seal(3, "forged");
    forged[forged.size() - 1] = static_cast<char>(forged[forged.size() - 1] ^ 1);
    QByteArray wrong_header = seal(4, "header");
    wrong_header[9] = 1; // the header is authenticated too

    rawSend(seal(1, "first"));
    rawSend(seal(1, "replayed"));          // counter already seen
    rawSend(forged);                       // tag does not verify
    rawSend(wrong_header);                 // header changed after sealing
    rawSend(QByteArray(25, 0));            // shorter than header and tag
    rawSend(seal(6, "not for delivery", 1)); // authentic but marked: recorded, not delivered
    rawSend(seal(6, "replay of marked"));    // so its counter is spent
    rawSend(seal(3, "late but valid"));      // forged counter 3 was never recorded
    rawSend(seal(7, "last"));

    ASSERT_TRUE(test::waitFor([this]() {
        pumpRaw();
        return sink_.messages.size() == 3;
    }));
    test::waitFor([this]() {
        pumpRaw();
        return false;
    }, 100ms);
    ASSERT_EQ(sink_.messages.size(), 3u);
    EXPECT_EQ(sink_.messages[0].message, "first");
    EXPECT_EQ(sink_.messages[1].message, "late but valid");
    EXPECT_EQ(sink_.messages[2].message, "last");
    EXPECT_EQ(error_.count(), 0);
}

TEST(UdpChannelBoundTest, StrangerCannotTakeTheSlot)
{
    initializeEnetWithPool();
    UdpChannel server;
    Sink sink(&server);
    QSignalSpy ready(&server, &UdpChannel::sig_ready);
    udp_test::CipherPair up = udp_test::makeCipherPair();
    udp_test::CipherPair down = udp_test::makeCipherPair();
    server.setDecryptor(std::move(up.decryptor));
    server.setEncryptor(std::move(down.encryptor));
    server.setPaused(false);
    quint16 port = 0;
    ASSERT_TRUE(server.bind(&port));

    // The stranger gets through ENet's handshake first and sends something that is not sealed
    // with the session key.
    ENetHost* stranger = enet_host_create(nullptr, 1, 255, 0, 0);
    ASSERT_NE(stranger, nullptr);
    ENetAddress address;
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    ENetPeer* stranger_peer = enet_host_connect(stranger, &address, 255, 0);
    bool stranger_connected = false;
    bool stranger_dropped = false;
    auto pumpStranger = [&]() {
        ENetEvent event;
        while (enet_host_service(stranger, &event, 0) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                stranger_connected = true;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                stranger_dropped = true;
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
        }
    };
    ASSERT_TRUE(test::waitFor([&]() {
        pumpStranger();
        return stranger_connected;
    }));
    QByteArray junk(64, 'j');
    enet_peer_send(stranger_peer, 0,
                   enet_packet_create(junk.constData(), junk.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(stranger);
    test::waitFor([&]() {
        pumpStranger();
        return false;
    }, 100ms);
    EXPECT_FALSE(server.isConnected());
    EXPECT_EQ(ready.count(), 0);

    // The real peer still gets in, and the stranger loses its place.
    UdpChannel client;
    client.setEncryptor(std::move(up.encryptor));
    client.setDecryptor(std::move(down.decryptor));
    QSignalSpy client_ready(&client, &UdpChannel::sig_ready);
    ASSERT_TRUE(client.connectTo(u"127.0.0.1"_s, port));
    ASSERT_TRUE(test::waitFor([&]() {
        pumpStranger();
        return client_ready.count() == 1;
    }));
    client.send(0, "genuine");
    ASSERT_TRUE(test::waitFor([&]() {
        pumpStranger();
        return sink.messages.size() == 1;
    }));
    EXPECT_EQ(sink.messages[0].message, "genuine");
    EXPECT_EQ(ready.count(), 1);
    EXPECT_TRUE(server.isConnected());

    // Traffic from the stranger no longer reaches the channel.
    enet_peer_send(stranger_peer, 0,
                   enet_packet_create(junk.constData(), junk.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(stranger);
    test::waitFor([&]() {
        pumpStranger();
        return false;
    }, 100ms);
    EXPECT_EQ(sink.messages.size(), 1u);
    enet_host_destroy(stranger);
}

TEST(UdpChannelReadySocketTest, PunchesHoleBeforeConnecting)
{
    QUdpSocket peer;
    ASSERT_TRUE(peer.bind(QHostAddress::LocalHost, 0));

    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
    socklen_t length = sizeof(local);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length), 0);

    UdpChannel channel;
    ASSERT_TRUE(channel.connectTo(fd, u"127.0.0.1"_s, peer.localPort()));
    EXPECT_EQ(channel.mode(), UdpChannel::Mode::READY_SOCKET);

    QList<QByteArray> datagrams;
    ASSERT_TRUE(test::waitFor([&]() {
        while (peer.hasPendingDatagrams())
        {
            QHostAddress sender;
            quint16 sender_port = 0;
            QByteArray data(int(peer.pendingDatagramSize()), 0);
            peer.readDatagram(data.data(), data.size(), &sender, &sender_port);
            EXPECT_EQ(sender_port, ntohs(local.sin_port)); // from the caller's socket
            datagrams.append(data);
        }
        return datagrams.size() >= 6;
    }));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(datagrams[i], QByteArray("PUNCH_HOLE_PACKET", 18)) << i;
    EXPECT_NE(datagrams[5], QByteArray("PUNCH_HOLE_PACKET", 18)); // then ENet's own

    UdpChannel refused;
    QSignalSpy error(&refused, &UdpChannel::sig_errorOccurred);
    EXPECT_FALSE(refused.connectTo(qint64(-1), u"127.0.0.1"_s, 1));
    EXPECT_EQ(error.count(), 1);
}

// A test peer that reads ENet's datagrams as they arrive on the wire: the MTU proposed in a
// connect command or answered in a verify-connect command, and the largest datagram.
class WireTap
{
public:
    // |mtu| is what this peer proposes and answers; ENet's own default is 1400.
    explicit WireTap(enet_uint32 mtu)
    {
        ENetAddress address;
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = 0;
        host_ = enet_host_create(&address, 1, 255, 0, 0);
        if (!host_)
            return;
        host_->mtu = mtu;
        for (size_t i = 0; i < host_->peerCount; ++i) host_->peers[i].mtu = mtu;
        host_->maximumPacketSize = 8 << 20;
        host_->intercept = &WireTap::onDatagram;
        ENetAddress bound;
        enet_socket_get_address(host_->socket, &bound);
        port_ = bound.port;
        current_ = this;
    }
    ~WireTap()
    {
        current_ = nullptr;
        if (host_)
            enet_host_destroy(host_);
    }

    bool valid() const { return host_ != nullptr; }
    quint16 port() const { return port_; }
    ENetHost* host() const { return host_; }

    void connectTo(quint16 port)
    {
        ENetAddress address;
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        enet_host_connect(host_, &address, 255, 0);
    }

    void pump()
    {
        ENetEvent event;
        while (enet_host_service(host_, &event, 0) > 0)
        {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                peer = event.peer;
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
            {
                received.append(QByteArray(reinterpret_cast<const char*>(event.packet->data),
                                           static_cast<qsizetype>(event.packet->dataLength)));
                enet_packet_destroy(event.packet);
            }
        }
    }

    ENetPeer* peer = nullptr;
    QList<QByteArray> received;
    std::optional<quint32> connect_mtu;  // From the other side's connect command.
    std::optional<quint32> verify_mtu;   // From the other side's verify-connect command.
    size_t largest_datagram = 0;

private:
    static quint32 read32(const enet_uint8* data)
    {
        return (quint32(data[0]) << 24) | (quint32(data[1]) << 16) | (quint32(data[2]) << 8) |
               quint32(data[3]);
    }

    // A datagram: the peer id (its top bit says a 2-byte sent time follows), then commands of a
    // 4-byte header each; connect and verify-connect carry the MTU after 4 more bytes.
    static int onDatagram(ENetHost* host, ENetEvent*)
    {
        WireTap* tap = current_;
        if (!tap)
            return 0;
        const enet_uint8* data = host->receivedData;
        const size_t size = host->receivedDataLength;
        tap->largest_datagram = std::max(tap->largest_datagram, size);
        if (size < 2)
            return 0;
        const size_t offset = (data[0] & 0x80) ? 4 : 2;
        if (size < offset + 12)
            return 0;
        const int command = data[offset] & ENET_PROTOCOL_COMMAND_MASK;
        if (command == ENET_PROTOCOL_COMMAND_CONNECT)
            tap->connect_mtu = read32(data + offset + 8);
        if (command == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)
            tap->verify_mtu = read32(data + offset + 8);
        return 0;
    }

    static inline WireTap* current_ = nullptr;
    ENetHost* host_ = nullptr;
    quint16 port_ = 0;
};

QByteArray sealDatagram(DatagramEncryptor* encryptor, quint64 counter, const QByteArray& message)
{
    QByteArray datagram(10 + message.size() + 16, 0);
    auto* data = reinterpret_cast<uint8_t*>(datagram.data());
    for (int i = 0; i < 8; ++i) data[i] = static_cast<uint8_t>(counter >> (8 * i));
    EXPECT_TRUE(
        encryptor->encrypt(counter, message.constData(), message.size(), data, 10, data + 10));
    return datagram;
}

// Datagrams that stay below 1,200 bytes pass tunnelled and mobile paths unfragmented: the MTU
// holds in the connect command and in a large transfer, in every mode, whatever the peer
// proposes or answers.
TEST(UdpChannelMtuTest, DatagramsStayWithinTheMtuInEveryMode)
{
    initializeEnetWithPool();
    constexpr quint32 kMtu = 1200;
    const QByteArray large = pattern(256 * 1024, 5);
    for (const UdpChannel::Mode mode :
         {UdpChannel::Mode::CONNECT, UdpChannel::Mode::READY_SOCKET, UdpChannel::Mode::BIND})
    {
        for (const enet_uint32 peer_mtu : {1400u, 4096u})
        {
            SCOPED_TRACE(testing::Message()
                         << QMetaEnum::fromType<UdpChannel::Mode>().valueToKey(int(mode))
                         << ", peer MTU " << peer_mtu);
            WireTap tap(peer_mtu);
            ASSERT_TRUE(tap.valid());
            udp_test::CipherPair up = udp_test::makeCipherPair();
            udp_test::CipherPair down = udp_test::makeCipherPair();
            UdpChannel channel;
            QSignalSpy ready(&channel, &UdpChannel::sig_ready);
            channel.setEncryptor(std::move(up.encryptor));
            channel.setDecryptor(std::move(down.decryptor));

            if (mode == UdpChannel::Mode::CONNECT)
            {
                ASSERT_TRUE(channel.connectTo(u"127.0.0.1"_s, tap.port()));
            }
            else if (mode == UdpChannel::Mode::READY_SOCKET)
            {
                const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
                ASSERT_GE(fd, 0);
                sockaddr_in local{};
                local.sin_family = AF_INET;
                local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)), 0);
                ASSERT_TRUE(channel.connectTo(fd, u"127.0.0.1"_s, tap.port()));
            }
            else
            {
                channel.setPaused(false);
                quint16 port = 0;
                ASSERT_TRUE(channel.bind(&port));
                tap.connectTo(port);
            }
            ASSERT_TRUE(test::waitFor(
                [&]()
                {
                    tap.pump();
                    return tap.peer != nullptr;
                }));
            if (mode == UdpChannel::Mode::BIND)
            {
                // The bound side takes its peer once a sealed datagram comes from it.
                const QByteArray hello = sealDatagram(down.encryptor.get(), 1, "hello");
                enet_peer_send(
                    tap.peer, 0,
                    enet_packet_create(hello.constData(), hello.size(), ENET_PACKET_FLAG_RELIABLE));
                enet_host_flush(tap.host());
            }
            ASSERT_TRUE(test::waitFor(
                [&]()
                {
                    tap.pump();
                    return ready.count() == 1;
                }));
            channel.setPaused(false);

            channel.send(0, large);
            ASSERT_TRUE(test::waitFor(
                [&]()
                {
                    tap.pump();
                    return !tap.received.isEmpty();
                }));
            EXPECT_EQ(tap.received.first().size(), 10 + large.size() + 16);

            if (mode == UdpChannel::Mode::BIND)
            {
                ASSERT_TRUE(tap.verify_mtu.has_value());
                EXPECT_EQ(*tap.verify_mtu, kMtu);
            }
            else
            {
                ASSERT_TRUE(tap.connect_mtu.has_value());
                EXPECT_EQ(*tap.connect_mtu, kMtu);
            }
            // Full fragments fill the MTU, and none goes past it.
            EXPECT_LE(tap.largest_datagram, kMtu);
            EXPECT_GT(tap.largest_datagram, kMtu - 100);
        }
    }
}

// Before the key arrives a bound channel keeps what unverified peers send. One that leaves takes
// its datagrams with it and no others: those queued after its own still open once the key comes,
// each once.
TEST(UdpChannelBoundTest, PeerLeavingBeforeTheKeyTakesOnlyItsOwnDatagrams)
{
    initializeEnetWithPool();
    UdpChannel server;
    Sink sink(&server);
    udp_test::CipherPair up = udp_test::makeCipherPair();
    udp_test::CipherPair down = udp_test::makeCipherPair();
    server.setEncryptor(std::move(down.encryptor));
    server.setPaused(false);
    quint16 port = 0;
    ASSERT_TRUE(server.bind(&port));

    struct Remote
    {
        ENetHost* host = nullptr;
        ENetPeer* peer = nullptr;
        bool connected = false;
        bool disconnected = false;
    };
    Remote leaver;
    Remote genuine;
    ENetAddress address;
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    for (Remote* remote : {&leaver, &genuine})
    {
        remote->host = enet_host_create(nullptr, 1, 255, 0, 0);
        ASSERT_NE(remote->host, nullptr);
        remote->peer = enet_host_connect(remote->host, &address, 255, 0);
    }
    auto pump = [&]()
    {
        for (Remote* remote : {&leaver, &genuine})
        {
            ENetEvent event;
            while (enet_host_service(remote->host, &event, 0) > 0)
            {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    remote->connected = true;
                if (event.type == ENET_EVENT_TYPE_DISCONNECT)
                    remote->disconnected = true;
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
            }
        }
    };
    auto send = [](Remote& remote, const QByteArray& datagram)
    {
        enet_peer_send(
            remote.peer, 0,
            enet_packet_create(datagram.constData(), datagram.size(), ENET_PACKET_FLAG_RELIABLE));
        enet_host_flush(remote.host);
    };
    ASSERT_TRUE(test::waitFor(
        [&]()
        {
            pump();
            return leaver.connected && genuine.connected;
        }));

    // Acknowledged: the channel's ENet took it and handed it on in the same turn.
    auto acknowledged = [&](Remote& remote)
    {
        return test::waitFor(
            [&]()
            {
                pump();
                return enet_list_empty(&remote.peer->sentReliableCommands) &&
                       enet_list_empty(&remote.peer->outgoingCommands);
            });
    };

    // The leaver's datagram is queued first, the genuine peer's behind it.
    send(leaver, QByteArray(64, 'j'));
    ASSERT_TRUE(acknowledged(leaver));
    send(genuine, sealDatagram(up.encryptor.get(), 1, "kept"));
    ASSERT_TRUE(acknowledged(genuine));
    // Its goodbye is answered in the turn that lets it go.
    enet_peer_disconnect(leaver.peer, 0);
    ASSERT_TRUE(test::waitFor(
        [&]()
        {
            pump();
            return leaver.disconnected;
        }));
    EXPECT_TRUE(sink.messages.empty());

    QSignalSpy ready(&server, &UdpChannel::sig_ready);
    server.setDecryptor(std::move(up.decryptor));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].message, "kept");
    EXPECT_TRUE(server.isConnected());
    EXPECT_GE(ready.count(), 1);

    for (Remote* remote : {&leaver, &genuine}) enet_host_destroy(remote->host);
}

// Where channels really live: a worker thread whose loop is the asio dispatcher, which serves
// the channel's socket notifier and pump timer.
TEST(UdpChannelThreadTest, PairRunsOnAnAsioWorkerThread)
{
    Thread thread(Thread::ASIO);
    thread.start();
    QObject context;
    context.moveToThread(&thread);

    std::atomic<int> received{0};
    std::atomic<bool> client_ready{false};
    UdpChannel* server = nullptr;
    UdpChannel* client = nullptr;
    // Through runOn: the thread sanitizer cannot see Qt's lock of a blocking queued call.
    auto onThread = [&](const std::function<void()>& function) {
        test::runOn(&context, [&function]() { function(); });
    };

    udp_test::CipherPair up = udp_test::makeCipherPair();
    udp_test::CipherPair down = udp_test::makeCipherPair();
    onThread([&]() {
        server = new UdpChannel();
        client = new UdpChannel();
        client->setEncryptor(std::move(up.encryptor));
        server->setDecryptor(std::move(up.decryptor));
        server->setEncryptor(std::move(down.encryptor));
        client->setDecryptor(std::move(down.decryptor));
        server->setPaused(false);
        QObject::connect(server, &UdpChannel::sig_messageReceived,
                         [&](quint8, const QByteArray& buffer) {
                             if (buffer == pattern(buffer.size(), 3))
                                 ++received;
                         });
        QObject::connect(client, &UdpChannel::sig_ready, [&]() { client_ready = true; });
        quint16 port = 0;
        server->bind(&port);
        client->connectTo(u"127.0.0.1"_s, port);
    });

    ASSERT_TRUE(test::waitFor([&]() { return client_ready.load(); }));
    onThread([&]() {
        for (int i = 0; i < 100; ++i)
            client->send(0, pattern(1000 + i, 3));
    });
    ASSERT_TRUE(test::waitFor([&]() { return received == 100; }));

    onThread([&]() {
        delete client;
        delete server;
    });
    thread.stop();
}

} // namespace
