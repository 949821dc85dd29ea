// The gateway attempt against a real network of its own: a default gateway that answers PCP and
// NAT-PMP (tests/peers/pcp_peer.py) and reports an external address that is also an address of
// this namespace, so the host reaches the mapped port without a NAT in between. Started by
// udp_attempt_test.cc inside a fresh user and network namespace; outside one every case skips.

#include "client/session/gateway_udp_attempt.h"

#include "base/logging.h"
#include "base/udp/gateway_port_mapper.h"
#include "base/udp/pcp_port_mapper.h"
#include "base/udp/udp_test_util.h"
#include "client/session/udp_attempt_outcome.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host_udp.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

// What the gateway says our external address is; an address of this namespace too.
const QString kExternal = QStringLiteral("203.0.113.7");
constexpr quint32 kPcpAndNatPmp = GatewayPortMapper::kMethodPcp | GatewayPortMapper::kMethodNatPmp;

class GatewayUdpAttemptNetnsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!udp_test::insideNetworkNamespace())
            GTEST_SKIP() << "runs only inside the namespace that udp_attempt_test.cc makes";
        ASSERT_TRUE(udp_test::setUpGatewayNetwork());
        static bool external_ready = false;
        if (!external_ready)
        {
            ASSERT_TRUE(udp_test::ip(QStringLiteral("addr add %1/32 dev v1").arg(kExternal)));
            external_ready = true;
        }
        PcpPortMapper::setTimingForTesting(20ms, 200ms);

        LoggingSettings settings;
        settings.destinations = LOG_TO_FILE;
        settings.min_log_level = LOG_LS_INFO;
        settings.log_dir = log_dir_.path();
        ASSERT_TRUE(initLogging(settings));
    }

    void TearDown() override
    {
        if (udp_test::insideNetworkNamespace())
            shutdownLogging();
    }

    QString logText() const
    {
        QFile file(loggingFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir log_dir_;
};

TEST_F(GatewayUdpAttemptNetnsTest, HostReachesTheMappedPort)
{
    udp_test::PeerProcess gateway(QStringLiteral("pcp_peer.py"),
                                  {QStringLiteral("--bind"), udp_test::kGatewayAddress,
                                   QStringLiteral("--public"), kExternal});
    ASSERT_TRUE(gateway.waitReady()) << gateway.output().toStdString();

    FakeHostUdp host(FakeHostUdp::Message{2, QByteArrayLiteral("screen")});
    test::runOnAsioThread(
        [&]()
        {
            GatewayUdpAttempt attempt(host.gatewayRequest(51), kPcpAndNatPmp, nullptr);
            EXPECT_EQ(attempt.method(), 3);
            UdpAttemptOutcome outcome(&attempt, &host);
            attempt.start();
            ASSERT_TRUE(pumpUntil([&]() { return outcome.connected + outcome.failed > 0; }, 10s))
                << host.lastError();
            ASSERT_EQ(outcome.connected, 1) << host.lastError();
            EXPECT_EQ(outcome.first, (std::pair<int, QByteArray>(2, QByteArrayLiteral("screen"))));

            // The host was told the gateway's external endpoint, and reached us there.
            ASSERT_EQ(outcome.replies.size(), 1u);
            const proto::peer::UdpReply& reply = outcome.replies[0];
            EXPECT_EQ(QString::fromStdString(reply.address()), kExternal);
            EXPECT_NE(reply.port(), 0u);
            EXPECT_EQ(reply.address() + ":" + std::to_string(reply.port()), host.peerEndpoint());

            // The mapping goes with the channel, not with the attempt.
            std::unique_ptr<UdpChannel> channel = attempt.takeChannel();
            ASSERT_NE(channel, nullptr);
            EXPECT_EQ(channel->method(), 3);
            EXPECT_NE(channel->findChild<GatewayPortMapper*>(), nullptr);
        });
}

TEST_F(GatewayUdpAttemptNetnsTest, FailedMappingFailsTheAttemptOnce)
{
    udp_test::PeerProcess gateway(
        QStringLiteral("pcp_peer.py"),
        {QStringLiteral("--bind"), udp_test::kGatewayAddress, QStringLiteral("--pcp"),
         QStringLiteral("reject:2"), QStringLiteral("--natpmp"), QStringLiteral("reject:2")});
    ASSERT_TRUE(gateway.waitReady()) << gateway.output().toStdString();

    FakeHostUdp host;
    test::runOnAsioThread(
        [&]()
        {
            GatewayUdpAttempt attempt(host.gatewayRequest(52), kPcpAndNatPmp, nullptr);
            UdpAttemptOutcome outcome(&attempt, &host);
            attempt.start();
            ASSERT_TRUE(pumpUntil([&]() { return outcome.failed > 0; }, 10s));
            pumpFor(300ms);
            EXPECT_EQ(outcome.failed, 1);
            EXPECT_EQ(outcome.failed_id, 52u);
            EXPECT_TRUE(outcome.replies.empty());
        });
    EXPECT_TRUE(logText().contains(QStringLiteral("Client gateway mapping failed (attempt 52 )")));
    EXPECT_FALSE(gateway.received().isEmpty());
}

TEST_F(GatewayUdpAttemptNetnsTest, FailedBindMakesNoMapper)
{
    FakeHostUdp host;
    test::runOnAsioThread(
        [&]()
        {
            GatewayUdpAttempt attempt(host.gatewayRequest(53), kPcpAndNatPmp, nullptr);
            UdpAttemptOutcome outcome(&attempt, &host);

            // No descriptor left for the channel's socket, for the length of the start only:
            // this process runs alone in its namespace.
            rlimit saved{};
            ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
            rlimit none = saved;
            none.rlim_cur = 0;
            ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
            attempt.start();
            ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

            pumpFor(300ms);
            EXPECT_EQ(outcome.failed, 1);
            EXPECT_TRUE(outcome.replies.empty());
            EXPECT_EQ(attempt.findChild<GatewayPortMapper*>(), nullptr);
        });
    EXPECT_TRUE(logText().contains(QStringLiteral("Unable to create ENet host on port 0")));
}

}  // namespace
