#include "client/session/direct_udp_attempt.h"
#include "client/session/gateway_udp_attempt.h"
#include "client/session/stun_udp_attempt.h"
#include "client/session/udp_attempt_outcome.h"

#include "base/logging.h"
#include "base/udp/udp_test_util.h"
#include "messages/peer.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host_udp.h"
#include "tests/peers/stun_server.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

constexpr uint8_t kControl = proto::peer::CHANNEL_ID_CONTROL;

using Outcome = UdpAttemptOutcome;

class UdpAttemptTest : public testing::Test
{
protected:
    void SetUp() override
    {
        LoggingSettings settings;
        settings.destinations = LOG_TO_FILE;
        settings.min_log_level = LOG_LS_INFO;
        settings.log_dir = log_dir_.path();
        ASSERT_TRUE(initLogging(settings));
    }

    void TearDown() override { shutdownLogging(); }

    QString logText() const
    {
        QFile file(loggingFile());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    QTemporaryDir log_dir_;
};

TEST_F(UdpAttemptTest, CommonSubnetChoosesTheHostAddress)
{
    struct Case
    {
        QStringList local;
        QStringList host;
        QString expected;
    };
    const Case cases[] = {
        // One address is taken whatever its subnet or family.
        {{QStringLiteral("192.168.2.7")}, {QStringLiteral("10.0.0.5")}, QStringLiteral("10.0.0.5")},
        {{}, {QStringLiteral("2001:db8::1")}, QStringLiteral("2001:db8::1")},
        {{QStringLiteral("192.168.1.7")},
         {QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.20")},
         QStringLiteral("192.168.1.20")},
        {{QStringLiteral("192.168.2.7")},
         {QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.20")},
         QString()},
        // Our addresses are tried in order, the host's within each.
        {{QStringLiteral("10.0.0.9"), QStringLiteral("192.168.1.7")},
         {QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.200")},
         QStringLiteral("10.0.0.200")},
        // The lowest eight bits only: .0 and .255 share the /24, the next /24 does not.
        {{QStringLiteral("172.16.5.0")},
         {QStringLiteral("172.16.4.255"), QStringLiteral("172.16.5.255")},
         QStringLiteral("172.16.5.255")},
        // IPv6 never matches, on either side.
        {{QStringLiteral("2001:db8::7"), QStringLiteral("fe80::1")},
         {QStringLiteral("2001:db8::1"), QStringLiteral("2001:db8::2")},
         QString()},
        {{}, {QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.6")}, QString()},
        {{QStringLiteral("10.0.0.1")}, {}, QString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.local.join(QLatin1Char(',')).toStdString() + " / " +
                     c.host.join(QLatin1Char(',')).toStdString());
        EXPECT_EQ(DirectUdpAttempt::chooseHostAddress(c.local, c.host), c.expected);
    }
}

TEST_F(UdpAttemptTest, DirectAttemptWinsWithTheMessageAfterItsAcknowledgement)
{
    FakeHostUdp host(FakeHostUdp::Message{3, QByteArrayLiteral("first frame")});
    // Ignored by the client: only a probe on 254 may come first.
    host.sendBeforeProbe({7, QByteArrayLiteral("early audio")});
    proto::peer::DirectUdpRequest request = host.directRequest(11);
    request.add_address("a-host-name");

    DirectUdpAttempt attempt(request, nullptr);
    ASSERT_TRUE(attempt.isValid());
    EXPECT_EQ(attempt.method(), 1);
    Outcome outcome(&attempt, &host);
    attempt.start();

    ASSERT_TRUE(pumpUntil([&]() { return outcome.connected + outcome.failed > 0; }, 10s))
        << host.lastError();
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(outcome.connected_id, 11u);
    EXPECT_EQ(outcome.first, (std::pair<int, QByteArray>(3, QByteArrayLiteral("first frame"))));
    EXPECT_TRUE(host.acknowledged()) << host.lastError();

    // One reply, at once, without an endpoint: the host knows where it is.
    ASSERT_EQ(outcome.replies.size(), 1u);
    const proto::peer::UdpReply& reply = outcome.replies[0];
    EXPECT_EQ(reply.request_id(), 11u);
    EXPECT_EQ(reply.encryption(), 2u);
    EXPECT_EQ(reply.public_key().size(), 32u);
    EXPECT_EQ(reply.iv().size(), 12u);
    EXPECT_TRUE(reply.address().empty());
    EXPECT_EQ(reply.port(), 0u);
    EXPECT_TRUE(logText().contains(QStringLiteral("Unexpected message from channel 7")));

    // The winner's channel carries the method and outlives its attempt.
    std::unique_ptr<UdpChannel> channel = attempt.takeChannel();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->method(), 1);
    EXPECT_EQ(attempt.takeChannel(), nullptr);
    QByteArray received;
    QObject::connect(channel.get(), &UdpChannel::sig_messageReceived, channel.get(),
                     [&](quint8, const QByteArray& buffer) { received = buffer; });
    host.send(5, QByteArrayLiteral("after"));
    ASSERT_TRUE(pumpUntil([&]() { return !received.isEmpty(); }));
    EXPECT_EQ(received, QByteArrayLiteral("after"));
    EXPECT_EQ(outcome.connected, 1);
}

TEST_F(UdpAttemptTest, TimeOutFailsOnlyAnAttemptThatHasNotConnected)
{
    // Nobody answers at this port: the attempt waits for the probe until its time is up.
    proto::peer::DirectUdpRequest silent = FakeHostUdp().directRequest(21);
    DirectUdpAttempt waiting(silent, nullptr);
    waiting.setTimeout(200ms);
    Outcome waiting_outcome(&waiting);
    waiting.start();
    ASSERT_TRUE(pumpUntil([&]() { return waiting_outcome.failed > 0; }));
    pumpFor(300ms);
    EXPECT_EQ(waiting_outcome.failed, 1);
    EXPECT_EQ(waiting_outcome.failed_id, 21u);
    EXPECT_TRUE(logText().contains(QStringLiteral("UDP attempt 21 timed out")));

    // A second probe after the acknowledgement completes the attempt like anything else; the
    // time-out after that changes nothing.
    FakeHostUdp host(FakeHostUdp::probe(9));
    DirectUdpAttempt attempt(host.directRequest(22), nullptr);
    attempt.setTimeout(500ms);
    Outcome outcome(&attempt, &host);
    attempt.start();
    ASSERT_TRUE(pumpUntil([&]() { return outcome.connected > 0; })) << host.lastError();
    EXPECT_EQ(outcome.first.first, kControl);
    pumpFor(700ms);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(outcome.connected, 1);
}

TEST_F(UdpAttemptTest, RequestsThatCannotWorkFailOnceWithoutAReply)
{
    FakeHostUdp host;
    const proto::peer::DirectUdpRequest good = host.directRequest(30);

    struct Case
    {
        const char* name;
        std::function<void(proto::peer::DirectUdpRequest*)> bend;
        const char* log;
    };
    const Case cases[] = {
        {"encryptions 4", [](auto* r) { r->set_encryptions(4); }, "No supported UDP encryption"},
        {"16-byte host IV", [](auto* r) { r->set_iv(std::string(16, 'i')); },
         "Failed to create UDP encryptor/decryptor"},
        {"all-zero host key", [](auto* r) { r->set_public_key(std::string(32, '\0')); },
         "Failed to derive UDP session key"},
        {"host names only",
         [](auto* r)
         {
             r->clear_address();
             r->add_address("host.example");
             r->add_address("");
         },
         "No suitable endpoint for direct connection (attempt 30 )"},
        {"port 0", [](auto* r) { r->set_port(0); },
         "No suitable endpoint for direct connection (attempt 30 )"},
        // Cut to 16 bits, 65536 names port 0.
        {"port 65536", [](auto* r) { r->set_port(65536); },
         "No suitable endpoint for direct connection (attempt 30 )"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        proto::peer::DirectUdpRequest request = good;
        c.bend(&request);
        const qsizetype start = logText().size();
        DirectUdpAttempt attempt(request, nullptr);
        ASSERT_TRUE(attempt.isValid());
        Outcome outcome(&attempt);
        attempt.start();
        pumpFor(50ms);
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_EQ(outcome.failed_id, 30u);
        EXPECT_TRUE(outcome.replies.empty());
        EXPECT_TRUE(logText().mid(start).contains(QLatin1String(c.log)));
    }

    // Without a host key or IV there is nothing to start.
    proto::peer::DirectUdpRequest no_key = good;
    no_key.clear_public_key();
    EXPECT_FALSE(DirectUdpAttempt(no_key, nullptr).isValid());
    proto::peer::DirectUdpRequest no_iv = good;
    no_iv.clear_iv();
    EXPECT_FALSE(DirectUdpAttempt(no_iv, nullptr).isValid());

    // The gateway flag only changes what the channel reports.
    proto::peer::DirectUdpRequest gateway = good;
    gateway.set_gateway(true);
    EXPECT_EQ(DirectUdpAttempt(gateway, nullptr).method(), 2);
}

TEST_F(UdpAttemptTest, StunRequestWithoutUsableDataFails)
{
    FakeHostUdp host;
    const proto::peer::StunUdpRequest good = host.stunRequest(40, "127.0.0.1", 3478);
    EXPECT_EQ(StunUdpAttempt(good, nullptr).method(), 4);

    const std::vector<std::pair<const char*, std::function<void(proto::peer::StunUdpRequest*)>>>
        cases = {
            {"host names only",
             [](auto* r)
             {
                 r->clear_address();
                 r->add_address("host.example");
             }},
            {"host port 0",
             [](auto* r)
             {
                 r->set_port(0);
             }},
            {"no STUN host",
             [](auto* r)
             {
                 r->clear_stun_host();
             }},
            {"STUN port 0",
             [](auto* r)
             {
                 r->set_stun_port(0);
             }},
        };
    for (const auto& [name, bend] : cases)
    {
        SCOPED_TRACE(name);
        proto::peer::StunUdpRequest request = good;
        bend(&request);
        const qsizetype start = logText().size();
        StunUdpAttempt attempt(request, nullptr);
        Outcome outcome(&attempt);
        attempt.start();
        pumpFor(20ms);
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_TRUE(outcome.replies.empty());
        EXPECT_TRUE(logText().mid(start).contains(
            QStringLiteral("Invalid STUN request data (attempt 40 )")));
    }
}

// Reached from |stun_port| on |stun_host|: connects from the socket the server saw and tells the
// host that endpoint.
void expectStunAttemptConnects(const std::string& stun_host, uint16_t stun_port)
{
    FakeHostUdp host(FakeHostUdp::Message{4, QByteArrayLiteral("cursor")});
    StunUdpAttempt attempt(host.stunRequest(42, stun_host, stun_port), nullptr);
    Outcome outcome(&attempt, &host);
    attempt.start();
    ASSERT_TRUE(pumpUntil([&]() { return outcome.connected + outcome.failed > 0; }, 10s))
        << host.lastError();
    ASSERT_EQ(outcome.connected, 1);
    EXPECT_EQ(outcome.first, (std::pair<int, QByteArray>(4, QByteArrayLiteral("cursor"))));

    ASSERT_EQ(outcome.replies.size(), 1u);
    const proto::peer::UdpReply& reply = outcome.replies[0];
    EXPECT_EQ(reply.address() + ":" + std::to_string(reply.port()), host.peerEndpoint());
    EXPECT_NE(reply.port(), 0u);
    EXPECT_EQ(attempt.takeChannel()->method(), 4);
}

TEST_F(UdpAttemptTest, StunAttemptConnectsFromTheSocketTheServerSaw)
{
    StunServer server({{StunServer::Reply::CORRECT}});
    expectStunAttemptConnects("127.0.0.1", server.port());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(UdpAttemptTest, StunServerThatNeverAnswersFailsTheAttemptOnce)
{
    StunServer server({{StunServer::Reply::GARBAGE}, {}, {StunServer::Reply::PORT_ZERO}});
    FakeHostUdp host;
    StunUdpAttempt attempt(host.stunRequest(41, "127.0.0.1", server.port()), nullptr);
    attempt.setStunAttemptTimeout(100ms);
    Outcome outcome(&attempt, &host);
    attempt.start();
    ASSERT_TRUE(pumpUntil([&]() { return outcome.failed > 0; }));
    pumpFor(200ms);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_TRUE(outcome.replies.empty());
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_TRUE(logText().contains(QStringLiteral("STUN error (attempt 41 )")));
    EXPECT_FALSE(host.connected());
}

// The gateway attempt needs a gateway: these run in client_session_netns_tests, inside a network
// namespace of their own.
TEST(GatewayUdpAttemptIntegration, HostReachesTheMappedPort)
{
    udp_test::runInNetworkNamespace(QStringLiteral("client/session/client_session_netns_tests"),
                                    QStringLiteral("GatewayUdpAttemptNetnsTest.HostReaches*"));
}

TEST(GatewayUdpAttemptIntegration, FailedMappingOrBind)
{
    udp_test::runInNetworkNamespace(QStringLiteral("client/session/client_session_netns_tests"),
                                    QStringLiteral("GatewayUdpAttemptNetnsTest.Failed*"));
}

}  // namespace
