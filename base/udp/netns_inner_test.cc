// Tests that need a network of their own: a default gateway to map ports at, multicast for
// UPnP discovery, routes to take away. netns_test.cc starts this program inside a fresh user
// and network namespace; run by hand outside one, every test skips, so it never touches the
// machine's own network.

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/udp/gateway_port_mapper.h"
#include "base/udp/pcp_port_mapper.h"
#include "base/udp/udp_channel.h"
#include "base/udp/udp_test_util.h"
#include "base/udp/upnp_port_mapper.h"
#include "tests/support/test_util.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

const QString kGateway = udp_test::kGatewayAddress;
constexpr quint16 kInternalPort = 40123;

using udp_test::ip;

class NetnsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!udp_test::insideNetworkNamespace())
            GTEST_SKIP() << "runs only inside the namespace that netns_test.cc makes";
        ASSERT_TRUE(udp_test::setUpGatewayNetwork());
        PcpPortMapper::setTimingForTesting(20ms, 200ms);
        UpnpPortMapper::setTimingForTesting(200ms, 300ms);
    }

    static QStringList actions(udp_test::PeerProcess& peer, const QString& name)
    {
        QStringList result;
        for (const QString& line : peer.output().split(u'\n'))
        {
            if (line.startsWith(u"ACTION "_s + name + u" "_s) || line == u"ACTION "_s + name)
                result.append(line);
        }
        return result;
    }

    static void settle(std::chrono::milliseconds time)
    {
        test::waitFor([]() { return false; }, time);
    }

    udp_test::AsioPump pump_;
};

TEST_F(NetnsTest, PcpMapsThroughTheDefaultGateway)
{
    // No gateway override: the mapper finds 192.0.2.1 in the kernel's route table.
    udp_test::PeerProcess peer(u"pcp_peer.py"_s, {u"--bind"_s, kGateway});
    ASSERT_TRUE(peer.waitReady()) << peer.output().toStdString();

    auto mapper = std::make_unique<GatewayPortMapper>(pump_.context(), nullptr);
    QSignalSpy ready(mapper.get(), &GatewayPortMapper::sig_ready);
    QSignalSpy failed(mapper.get(), &GatewayPortMapper::sig_failed);
    mapper->addUdpMapping(kInternalPort, 0x0C);
    ASSERT_TRUE(test::waitFor([&]() { return ready.count() + failed.count() > 0; }));
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).toString(), u"203.0.113.7"_s);

    QByteArray request = peer.received().value(0);
    ASSERT_EQ(request.size(), 60);
    // The client address is ours, in its IPv4-mapped form.
    // (The gateway is an address of this very namespace, so the socket takes it as its source.)
    EXPECT_EQ(request.mid(8, 16).toHex(), QByteArray("00000000000000000000ffffc0000201"));

    mapper.reset();
    ASSERT_TRUE(test::waitFor(
        [&]() { return peer.received().last().mid(4, 4) == QByteArray(4, 0); })); // deletion
}

TEST_F(NetnsTest, UpnpMapsRenewsAndDeletes)
{
    udp_test::PeerProcess igd(u"igd_peer.py"_s, {u"--bind"_s, kGateway});
    ASSERT_TRUE(igd.waitReady()) << igd.output().toStdString();

    auto mapper = std::make_unique<UpnpPortMapper>();
    QSignalSpy ready(mapper.get(), &UpnpPortMapper::sig_ready);
    QSignalSpy failed(mapper.get(), &UpnpPortMapper::sig_failed);
    mapper->addUdpMapping(kInternalPort);
    mapper->addUdpMapping(kInternalPort); // refused while the first runs
    ASSERT_TRUE(test::waitFor([&]() { return ready.count() + failed.count() > 0; }, 10s))
        << igd.output().toStdString();
    ASSERT_EQ(ready.count(), 1) << igd.output().toStdString();
    EXPECT_EQ(ready.at(0).at(0).toString(), u"11.22.33.44"_s);
    EXPECT_EQ(ready.at(0).at(1).value<quint16>(), kInternalPort);

    QStringList added = actions(igd, u"AddPortMapping"_s);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added[0].contains(u"NewExternalPort=40123"_s)) << added[0].toStdString();
    EXPECT_TRUE(added[0].contains(u"NewProtocol=UDP"_s));
    EXPECT_TRUE(added[0].contains(u"NewInternalClient=192.0.2."_s)) << added[0].toStdString();
    EXPECT_TRUE(added[0].contains(u"NewLeaseDuration=3600"_s));
    EXPECT_TRUE(added[0].contains(u"NewPortMappingDescription=Fyrel Remote Desktop"_s));

    // The lease is renewed while the mapping is held.
    ASSERT_TRUE(test::waitFor([&]() { return actions(igd, u"AddPortMapping"_s).size() >= 2; }, 5s));

    mapper.reset();
    ASSERT_TRUE(test::waitFor([&]() { return actions(igd, u"DeletePortMapping"_s).size() == 1; }));
    QString deleted = actions(igd, u"DeletePortMapping"_s).at(0);
    EXPECT_TRUE(deleted.contains(u"NewExternalPort=40123"_s));
    EXPECT_TRUE(deleted.contains(u"NewProtocol=UDP"_s));
    EXPECT_EQ(failed.count(), 0);

    // No renewal comes after the deletion.
    const int adds = actions(igd, u"AddPortMapping"_s).size();
    settle(700ms);
    EXPECT_EQ(actions(igd, u"AddPortMapping"_s).size(), adds);
}

TEST_F(NetnsTest, UpnpFailures)
{
    struct Case
    {
        const char* name;
        QStringList arguments; // empty: no IGD at all
        int expected_adds;
    };
    const Case cases[] = {
        {"no IGD", {}, 0},
        {"mapping refused", {u"--mode"_s, u"refuse"_s}, 1},
        {"private external address", {u"--public"_s, u"10.0.0.7"_s}, 0},
        {"not connected", {u"--mode"_s, u"disconnected"_s}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<udp_test::PeerProcess> igd;
        if (!c.arguments.isEmpty())
        {
            igd = std::make_unique<udp_test::PeerProcess>(
                u"igd_peer.py"_s, QStringList() << u"--bind"_s << kGateway << c.arguments);
            ASSERT_TRUE(igd->waitReady()) << igd->output().toStdString();
        }

        auto mapper = std::make_unique<UpnpPortMapper>();
        QSignalSpy ready(mapper.get(), &UpnpPortMapper::sig_ready);
        QSignalSpy failed(mapper.get(), &UpnpPortMapper::sig_failed);
        mapper->addUdpMapping(kInternalPort);
        ASSERT_TRUE(test::waitFor([&]() { return ready.count() + failed.count() > 0; }, 10s));
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(ready.count(), 0);
        mapper.reset();
        if (igd)
        {
            settle(200ms);
            EXPECT_EQ(actions(*igd, u"AddPortMapping"_s).size(), c.expected_adds);
            EXPECT_EQ(actions(*igd, u"DeletePortMapping"_s).size(), 0);  // nothing was mapped
        }
    }
}

TEST_F(NetnsTest, UpnpMapperDestroyedBeforeTheResultDeletesTheMapping)
{
    udp_test::PeerProcess igd(u"igd_peer.py"_s, {u"--bind"_s, kGateway});
    ASSERT_TRUE(igd.waitReady());

    auto mapper = std::make_unique<UpnpPortMapper>();
    QSignalSpy ready(mapper.get(), &UpnpPortMapper::sig_ready);
    QSignalSpy failed(mapper.get(), &UpnpPortMapper::sig_failed);
    mapper->addUdpMapping(kInternalPort);
    mapper.reset(); // discovery is still running

    // The worker finds the owner gone and takes its mapping back itself.
    ASSERT_TRUE(
        test::waitFor([&]() { return actions(igd, u"DeletePortMapping"_s).size() == 1; }, 10s))
        << igd.output().toStdString();
    EXPECT_EQ(actions(igd, u"AddPortMapping"_s).size(), 1);
}

TEST_F(NetnsTest, GatewayMapperFallsBackFromSilentPcpToUpnp)
{
    udp_test::PeerProcess pcp(u"pcp_peer.py"_s, {u"--bind"_s, kGateway, u"--pcp"_s, u"ignore"_s,
                                                 u"--natpmp"_s, u"ignore"_s});
    ASSERT_TRUE(pcp.waitReady());
    udp_test::PeerProcess igd(u"igd_peer.py"_s, {u"--bind"_s, kGateway});
    ASSERT_TRUE(igd.waitReady());

    auto mapper = std::make_unique<GatewayPortMapper>(pump_.context(), nullptr);
    QSignalSpy ready(mapper.get(), &GatewayPortMapper::sig_ready);
    QSignalSpy failed(mapper.get(), &GatewayPortMapper::sig_failed);
    mapper->addUdpMapping(kInternalPort, 0x1C);
    ASSERT_TRUE(test::waitFor([&]() { return ready.count() + failed.count() > 0; }, 10s));
    settle(200ms);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(pcp.received().size(), 8); // four PCP, four NAT-PMP, all unanswered
    EXPECT_EQ(actions(igd, u"AddPortMapping"_s).size(), 1);

    // UPnP alone: not a single PCP or NAT-PMP datagram.
    auto upnp_only = std::make_unique<GatewayPortMapper>(pump_.context(), nullptr);
    QSignalSpy upnp_ready(upnp_only.get(), &GatewayPortMapper::sig_ready);
    upnp_only->addUdpMapping(kInternalPort + 1, 0x10);
    ASSERT_TRUE(test::waitFor([&]() { return upnp_ready.count() == 1; }, 10s));
    EXPECT_EQ(pcp.received().size(), 8);

    mapper.reset();
    upnp_only.reset();
    ASSERT_TRUE(test::waitFor([&]() { return actions(igd, u"DeletePortMapping"_s).size() == 2; }));
    EXPECT_EQ(pcp.received().size(), 8); // PCP mapped nothing, so it deletes nothing
}

// A channel pair across an address whose route the test takes away for a while: sends fail
// with "network unreachable", which the channel rides out up to its tolerance.
class NetnsInterruptionTest : public NetnsTest
{
protected:
    // Far above the outage of the short case, so that a slow `ip` on a busy machine cannot
    // stretch that outage past it.
    static constexpr std::chrono::milliseconds kTolerance{3000};

    void SetUp() override
    {
        NetnsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The local table is looked up first; move it behind a slot for the blocking rule.
        ASSERT_TRUE(ip(u"rule add pref 100 table local"_s));
        ASSERT_TRUE(ip(u"rule del pref 0"_s));

        udp_test::CipherPair up = udp_test::makeCipherPair();
        udp_test::CipherPair down = udp_test::makeCipherPair();
        client_.setEncryptor(std::move(up.encryptor));
        server_.setDecryptor(std::move(up.decryptor));
        server_.setEncryptor(std::move(down.encryptor));
        client_.setDecryptor(std::move(down.decryptor));
        client_.setInterruptionToleranceForTesting(kTolerance);
        server_.setInterruptionToleranceForTesting(kTolerance);
        server_.setPaused(false);
        client_.setPaused(false);

        quint16 port = 0;
        ASSERT_TRUE(server_.bind(&port));
        ASSERT_TRUE(client_.connectTo(kGateway, port));
        ASSERT_TRUE(test::waitFor([this]() { return client_.isConnected(); }));
        client_.send(0, "hello");
        ASSERT_TRUE(test::waitFor([this]() { return received_ == 1; }));
    }

    void block() { ASSERT_TRUE(ip(u"rule add pref 10 to %1 unreachable"_s.arg(kGateway))); }
    void unblock() { ASSERT_TRUE(ip(u"rule del pref 10"_s)); }

    UdpChannel server_;
    UdpChannel client_;
    int received_ = 0;
    QMetaObject::Connection counter_ = QObject::connect(
        &server_, &UdpChannel::sig_messageReceived, [this]() { ++received_; });
    QSignalSpy client_error_{&client_, &UdpChannel::sig_errorOccurred};
    QSignalSpy server_error_{&server_, &UdpChannel::sig_errorOccurred};
};

TEST_F(NetnsInterruptionTest, OutageShorterThanToleranceIsSurvived)
{
    ASSERT_NO_FATAL_FAILURE(block());
    client_.send(0, "during the outage");
    settle(kTolerance * 3 / 10);
    ASSERT_NO_FATAL_FAILURE(unblock());

    // The message sent into the outage arrives once the route is back.
    ASSERT_TRUE(test::waitFor([this]() { return received_ == 2; }, 5s));
    client_.send(0, "after");
    ASSERT_TRUE(test::waitFor([this]() { return received_ == 3; }));
    settle(kTolerance);
    EXPECT_EQ(client_error_.count(), 0);
    EXPECT_EQ(server_error_.count(), 0);
}

TEST_F(NetnsInterruptionTest, OutageLongerThanToleranceFails)
{
    QElapsedTimer elapsed;
    ASSERT_NO_FATAL_FAILURE(block());
    elapsed.start();
    client_.send(0, "into the void");
    ASSERT_TRUE(test::waitFor([this]() { return client_error_.count() == 1; }, 5s));
    // Not before the tolerance ran out.
    EXPECT_GE(elapsed.elapsed(), kTolerance.count());
    ASSERT_NO_FATAL_FAILURE(unblock());
}

} // namespace
