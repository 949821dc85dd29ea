#include "base/peer/stun_peer.h"

#include "messages/stun.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/stun_server.h"
#include "tests/support/test_util.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;
using Reply = StunServer::Reply;
using test::pumpFor;
using test::pumpUntil;

namespace
{

constexpr auto kAttempt = 150ms;

struct Outcome
{
    int ready = 0;
    int errors = 0;
    QString address;
    quint16 port = 0;
    qint64 socket = -1;
    qint64 second_take = -1;
    uint16_t socket_port = 0;
    qint64 elapsed_ms = 0;
};

uint16_t localPort(qint64 socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    if (getsockname(static_cast<int>(socket), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

Outcome runStun(const QString& host, quint16 port, std::chrono::milliseconds wait = 6 * kAttempt,
                std::chrono::milliseconds attempt = kAttempt)
{
    Outcome outcome;
    test::runOnAsioThread(
        [&]()
        {
            StunPeer peer;
            peer.setAttemptTimeout(attempt);
            QObject::connect(&peer, &StunPeer::sig_channelReady,
                             [&](const QString& address, quint16 external_port)
                             {
                                 ++outcome.ready;
                                 outcome.address = address;
                                 outcome.port = external_port;
                             });
            QObject::connect(&peer, &StunPeer::sig_errorOccurred, [&]() { ++outcome.errors; });

            QElapsedTimer timer;
            timer.start();
            peer.start(host, port);
            pumpUntil([&]() { return outcome.ready || outcome.errors; }, wait);
            outcome.elapsed_ms = timer.elapsed();
            pumpFor(kAttempt / 2);  // Nothing more comes.

            outcome.socket = peer.takeSocket();
            outcome.second_take = peer.takeSocket();
            if (outcome.socket != -1)
            {
                outcome.socket_port = localPort(outcome.socket);
                ::close(static_cast<int>(outcome.socket));
            }
        });
    return outcome;
}

}  // namespace

TEST(StunPeerTest, ReportsTheEndpointAndHandsOverTheSocket)
{
    StunServer server({{Reply::CORRECT}});
    const Outcome outcome = runStun(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_EQ(outcome.ready, 1);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(outcome.address, u"127.0.0.1"_s);

    // The socket handed over is the one the request left from, once.
    ASSERT_NE(outcome.socket, -1);
    EXPECT_EQ(outcome.second_take, -1);
    EXPECT_EQ(outcome.socket_port, outcome.port);
    ASSERT_EQ(server.requestSourcePorts().size(), 1u);
    EXPECT_EQ(server.requestSourcePorts()[0], outcome.port);

    proto::stun::PeerToStun request;
    const QByteArray datagram = server.requests()[0];
    ASSERT_TRUE(request.ParseFromArray(datagram.constData(), int(datagram.size())));
    EXPECT_EQ(request.endpoint_request().magic(), 0xA0B1C2D3u);
}

TEST(StunPeerTest, RequestWireForm)
{
    proto::stun::PeerToStun request;
    request.mutable_endpoint_request()->set_magic(0xA0B1C2D3);
    request.mutable_endpoint_request()->set_transaction_id(1);
    EXPECT_EQ(QByteArray::fromStdString(request.SerializeAsString()).toHex(),
              "0a0808d385c7850a1001");
}

TEST(StunPeerTest, DropsBadRepliesAndTakesALaterGoodOne)
{
    // Everything wrong first, then the right answer within the same attempt.
    StunServer server({{Reply::FROM_WRONG_PORT, Reply::WRONG_TRANSACTION, Reply::PORT_ZERO,
                        Reply::BAD_ADDRESS, Reply::GARBAGE, Reply::CORRECT}});
    const Outcome outcome = runStun(QStringLiteral("127.0.0.1"), server.port());
    EXPECT_EQ(outcome.ready, 1);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(StunPeerTest, BadRepliesAloneLeadToANewAttempt)
{
    // Attempt 1 only gets replies to drop; attempt 2 gets the right one from a new socket.
    StunServer server(
        {{Reply::PORT_ZERO, Reply::FROM_WRONG_PORT, Reply::WRONG_TRANSACTION}, {Reply::CORRECT}});
    const Outcome outcome = runStun(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_EQ(outcome.ready, 1);
    const std::vector<uint16_t> ports = server.requestSourcePorts();
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_NE(ports[0], ports[1]);
    EXPECT_EQ(outcome.port, ports[1]);

    proto::stun::PeerToStun first;
    proto::stun::PeerToStun second;
    ASSERT_TRUE(
        first.ParseFromArray(server.requests()[0].constData(), int(server.requests()[0].size())));
    ASSERT_TRUE(
        second.ParseFromArray(server.requests()[1].constData(), int(server.requests()[1].size())));
    EXPECT_NE(first.endpoint_request().transaction_id(),
              second.endpoint_request().transaction_id());
}

TEST(StunPeerTest, SilenceGivesThreeRequestsThenTheError)
{
    StunServer server({});
    const Outcome outcome = runStun(QStringLiteral("127.0.0.1"), server.port());
    EXPECT_EQ(outcome.ready, 0);
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(outcome.socket, -1);
    // Three attempts, each the full attempt time.
    EXPECT_GE(outcome.elapsed_ms, 3 * kAttempt.count() - 10);
}

TEST(StunPeerTest, NamesAreResolvedAndIpv6OnlyFails)
{
    StunServer server({{Reply::CORRECT}});
    const Outcome by_name = runStun(QStringLiteral("localhost"), server.port());
    EXPECT_EQ(by_name.ready, 1);

    // An IPv6 text goes through the lookup, which finds no IPv4 address: no retries. Long
    // attempts here, so that a lookup slowed by a busy machine is not taken for a retry.
    constexpr auto kLongAttempt = 1000ms;
    const Outcome ipv6 =
        runStun(QStringLiteral("::1"), server.port(), 6 * kLongAttempt, kLongAttempt);
    EXPECT_EQ(ipv6.ready, 0);
    EXPECT_EQ(ipv6.errors, 1);
    EXPECT_EQ(server.requests().size(), 1u) << "nothing is sent for an address we cannot use";
    // Well before the three attempts a retrying peer would wait through.
    EXPECT_LT(ipv6.elapsed_ms, 3 * kLongAttempt.count() - 10);
}

TEST(StunPeerTest, PeersGoneDuringTheirLookupHearNothingAndSendNothing)
{
    // A session that ends, or picks another path, while the STUN host's name is still being
    // looked up: the answer comes for nobody. (Under the leak checker, the lookups given up must
    // also leave nothing allocated.)
    StunServer server({{Reply::CORRECT}});
    int outcomes = 0;
    test::runOnAsioThread(
        [&]()
        {
            for (int i = 0; i < 20; ++i)
            {
                auto peer = std::make_unique<StunPeer>();
                QObject::connect(peer.get(), &StunPeer::sig_channelReady, [&]() { ++outcomes; });
                QObject::connect(peer.get(), &StunPeer::sig_errorOccurred, [&]() { ++outcomes; });
                peer->start(QStringLiteral("localhost"), server.port());
            }
            pumpFor(300ms);
        });
    EXPECT_EQ(outcomes, 0);
    EXPECT_TRUE(server.requests().empty());
}

TEST(StunPeerHostsLayoutIntegrationTest, NamesWithEveryLayout)
{
    // The lookup by name again, where "localhost" is 127.0.0.1 alone and where ::1 comes first.
    const QString filter = QStringLiteral("StunPeerTest.NamesAreResolvedAndIpv6OnlyFails");
    test::runWithHostsLayout(test::HostsLayout::DUAL_STACK, filter);
    test::runWithHostsLayout(test::HostsLayout::IPV4_ONLY, filter);
}
