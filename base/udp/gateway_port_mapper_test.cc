#include "base/udp/gateway_port_mapper.h"

#include "base/threading/thread.h"
#include "base/threading/thread_test_util.h"
#include "base/udp/udp_test_util.h"
#include "tests/support/test_util.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

constexpr quint16 kInternalPort = 40555;

// UPnP is never permitted here: its discovery is multicast, which only the namespace tests
// (netns_inner_test.cc) may send.
class GatewayPortMapperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gateway_ = udp_test::randomLoopbackAddress();
        PcpPortMapper::setGatewaySourceForTesting([this]() { return gateway_; });
        PcpPortMapper::setTimingForTesting(10ms, 200ms);
    }

    void TearDown() override
    {
        PcpPortMapper::setGatewaySourceForTesting(nullptr);
        PcpPortMapper::setTimingForTesting(250ms, 1s);
    }

    udp_test::AsioPump pump_;
    QString gateway_;
};

TEST_F(GatewayPortMapperTest, NothingPermittedFailsInsideTheCall)
{
    for (quint32 methods : {0x00u, 0x03u})
    {
        GatewayPortMapper mapper(pump_.context(), nullptr);
        QSignalSpy failed(&mapper, &GatewayPortMapper::sig_failed);
        mapper.addUdpMapping(kInternalPort, methods);
        EXPECT_EQ(failed.count(), 1) << methods;
    }

    // PCP alone, and no gateway: the failure is immediate and nothing else is tried.
    PcpPortMapper::setGatewaySourceForTesting([]() { return QString(); });
    GatewayPortMapper mapper(pump_.context(), nullptr);
    QSignalSpy failed(&mapper, &GatewayPortMapper::sig_failed);
    QSignalSpy ready(&mapper, &GatewayPortMapper::sig_ready);
    mapper.addUdpMapping(kInternalPort, 0x04);
    EXPECT_EQ(failed.count(), 1);
    test::waitFor([]() { return false; }, 50ms);
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(ready.count(), 0);
}

TEST_F(GatewayPortMapperTest, SecondRequestIsRefusedAndTheFirstReportsOnce)
{
    udp_test::PeerProcess peer(u"pcp_peer.py"_s,
                               {u"--bind"_s, gateway_, u"--pcp"_s, u"reject:2"_s});
    ASSERT_TRUE(peer.waitReady());

    GatewayPortMapper mapper(pump_.context(), nullptr);
    QSignalSpy ready(&mapper, &GatewayPortMapper::sig_ready);
    QSignalSpy failed(&mapper, &GatewayPortMapper::sig_failed);
    mapper.addUdpMapping(kInternalPort, 0x0C);
    mapper.addUdpMapping(kInternalPort + 1, 0x0C);
    ASSERT_TRUE(test::waitFor([&]() { return ready.count() + failed.count() > 0; }));
    test::waitFor([]() { return false; }, 100ms);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    // Only the first request reached the gateway.
    for (const QByteArray& datagram : peer.received())
    {
        const auto* data = reinterpret_cast<const uint8_t*>(datagram.constData());
        if (datagram.size() == 60)
        {
            EXPECT_EQ((data[40] << 8) | data[41], kInternalPort);
        }
        if (datagram.size() == 12)
        {
            EXPECT_EQ((data[4] << 8) | data[5], kInternalPort);
        }
    }
}

TEST_F(GatewayPortMapperTest, DestroyedWhilePendingReportsAndDeletesNothing)
{
    udp_test::PeerProcess peer(u"pcp_peer.py"_s, {u"--bind"_s, gateway_, u"--pcp"_s, u"ignore"_s});
    ASSERT_TRUE(peer.waitReady());

    auto mapper = std::make_unique<GatewayPortMapper>(pump_.context(), nullptr);
    QSignalSpy ready(mapper.get(), &GatewayPortMapper::sig_ready);
    QSignalSpy failed(mapper.get(), &GatewayPortMapper::sig_failed);
    mapper->addUdpMapping(kInternalPort, 0x04);
    ASSERT_TRUE(test::waitFor([&]() { return peer.received().size() >= 1; }));
    mapper.reset();
    const int sent = peer.received().size();
    test::waitFor([]() { return false; }, 200ms);
    EXPECT_EQ(peer.received().size(), sent);
    EXPECT_EQ(ready.count() + failed.count(), 0);
}

// The real arrangement: the mapper made on a worker thread that runs the asio dispatcher,
// reporting back to another thread through queued connections.
TEST_F(GatewayPortMapperTest, WorksOnAnAsioWorkerThread)
{
    udp_test::PeerProcess peer(u"pcp_peer.py"_s,
                               {u"--bind"_s, gateway_, u"--ext-port"_s, u"50100"_s});
    ASSERT_TRUE(peer.waitReady());

    // Work reaches the thread through a runner whose hand-off the thread sanitizer can see.
    test::ThreadRunner runner(Thread::ASIO);

    QString address;
    int port = 0;
    int outcomes = 0;
    GatewayPortMapper* mapper = nullptr;
    QObject receiver;
    runner.run(
        [&]() {
            mapper = new GatewayPortMapper();
            QObject::connect(mapper, &GatewayPortMapper::sig_ready, &receiver,
                             [&](const QString& external_address, quint16 external_port) {
                                 address = external_address;
                                 port = external_port;
                                 ++outcomes;
                             });
            QObject::connect(mapper, &GatewayPortMapper::sig_failed, &receiver,
                             [&]() { ++outcomes; });
            mapper->addUdpMapping(kInternalPort, 0x0C);
        });

    ASSERT_TRUE(test::waitFor([&]() { return outcomes > 0; }));
    EXPECT_EQ(address, u"203.0.113.7"_s);
    EXPECT_EQ(port, 50100);

    runner.run([&]() { delete mapper; });
    ASSERT_TRUE(test::waitFor(
        [&]() { return peer.received().last().mid(4, 4) == QByteArray(4, 0); })); // deletion
    EXPECT_EQ(outcomes, 1);
}

} // namespace
