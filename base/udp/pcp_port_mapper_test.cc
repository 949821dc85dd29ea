#include "base/udp/pcp_port_mapper.h"

#include "base/udp/udp_test_util.h"
#include "tests/support/test_util.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

constexpr quint16 kInternalPort = 40123;
constexpr quint32 kPcpAndNatPmp = 0x0C;

uint32_t get32(const QByteArray& data, int offset)
{
    const auto* in = reinterpret_cast<const uint8_t*>(data.constData()) + offset;
    return (uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | in[3];
}

uint16_t get16(const QByteArray& data, int offset)
{
    const auto* in = reinterpret_cast<const uint8_t*>(data.constData()) + offset;
    return static_cast<uint16_t>((in[0] << 8) | in[1]);
}

// A mapper talking to the Python gateway on a loopback address of its own, which the mapper
// takes for the default gateway.
class PcpPortMapperTest : public testing::Test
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

    void startPeer(const QStringList& arguments)
    {
        peer_ = std::make_unique<udp_test::PeerProcess>(
            u"pcp_peer.py"_s, QStringList() << u"--bind"_s << gateway_ << arguments);
        ASSERT_TRUE(peer_->waitReady()) << peer_->output().toStdString();
    }

    void makeMapper()
    {
        mapper_ = std::make_unique<PcpPortMapper>(pump_.context(), nullptr);
        ready_ = std::make_unique<QSignalSpy>(mapper_.get(), &PcpPortMapper::sig_ready);
        failed_ = std::make_unique<QSignalSpy>(mapper_.get(), &PcpPortMapper::sig_failed);
    }

    bool waitOutcome(std::chrono::milliseconds timeout = 5s)
    {
        return test::waitFor([this]() { return ready_->count() + failed_->count() > 0; }, timeout);
    }

    udp_test::AsioPump pump_;
    QString gateway_;
    std::unique_ptr<udp_test::PeerProcess> peer_;
    std::unique_ptr<PcpPortMapper> mapper_;
    std::unique_ptr<QSignalSpy> ready_;
    std::unique_ptr<QSignalSpy> failed_;
};

TEST(PcpWireTest, MapRequestLayout)
{
    std::array<uint8_t, 16> client{};
    client[10] = client[11] = 0xFF;
    client[12] = 192;
    client[13] = 0;
    client[14] = 2;
    client[15] = 2;
    std::array<uint8_t, 12> nonce;
    for (size_t i = 0; i < nonce.size(); ++i)
        nonce[i] = static_cast<uint8_t>(0xA0 + i);

    PcpMapRequest request = PcpPortMapper::makePcpMapRequest(3600, client, nonce, 0x1234);
    QByteArray bytes(reinterpret_cast<const char*>(request.bytes.data()), 60);
    EXPECT_EQ(bytes.toHex(),
              QByteArray("0201000000000e10"                   // version, MAP, lifetime
                         "00000000000000000000ffffc0000202"   // client address
                         "a0a1a2a3a4a5a6a7a8a9aaab"           // nonce
                         "11000000" "1234" "1234"             // UDP, internal, suggested
                         "00000000000000000000000000000000")); // no preferred address

    NatPmpMappingRequest deletion = PcpPortMapper::makeNatPmpMappingRequest(0x1234, 0, 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(deletion.bytes.data()), 12).toHex(),
              QByteArray("000100001234000000000000"));
    EXPECT_EQ(PcpPortMapper::makeNatPmpPublicAddressRequest().bytes.size(), 2u);
}

TEST_F(PcpPortMapperTest, PcpSuccessThenDeletionWithSameNonce)
{
    ASSERT_NO_FATAL_FAILURE(startPeer({u"--ext-port"_s, u"50001"_s}));
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    ASSERT_TRUE(waitOutcome());
    ASSERT_EQ(ready_->count(), 1);
    EXPECT_EQ(failed_->count(), 0);
    EXPECT_EQ(ready_->at(0).at(0).toString(), u"203.0.113.7"_s);
    EXPECT_EQ(ready_->at(0).at(1).value<quint16>(), 50001);
    EXPECT_EQ(mapper_->type(), PcpPortMapper::Type::PCP);

    QByteArray request = peer_->received().value(0);
    ASSERT_EQ(request.size(), 60);
    EXPECT_EQ(get32(request, 4), 3600u);
    EXPECT_EQ(get16(request, 40), kInternalPort);

    mapper_.reset();
    // (A retransmission that was already on its way may come first.)
    ASSERT_TRUE(test::waitFor([this]() { return get32(peer_->received().last(), 4) == 0; }));
    QByteArray deletion = peer_->received().last();
    ASSERT_EQ(deletion.size(), 60);
    EXPECT_EQ(deletion.mid(24, 12), request.mid(24, 12)); // same nonce
    EXPECT_EQ(deletion.mid(8, 16), request.mid(8, 16));   // same client address
}

TEST_F(PcpPortMapperTest, MismatchedRepliesAreIgnoredUntilAGoodOne)
{
    for (const char* mode : {"badnonce-first", "badport-first"})
    {
        SCOPED_TRACE(mode);
        gateway_ = udp_test::randomLoopbackAddress();
        ASSERT_NO_FATAL_FAILURE(startPeer({u"--pcp"_s, QLatin1String(mode)}));
        makeMapper();
        mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
        ASSERT_TRUE(waitOutcome());
        EXPECT_EQ(ready_->count(), 1);
        EXPECT_EQ(mapper_->type(), PcpPortMapper::Type::PCP);
        // The first reply was ignored: the answer came to a retransmission.
        EXPECT_GE(peer_->received().size(), 2);
        mapper_.reset();
    }
}

TEST_F(PcpPortMapperTest, RejectedPcpFallsBackToNatPmp)
{
    ASSERT_NO_FATAL_FAILURE(startPeer({u"--pcp"_s, u"reject:2"_s, u"--ext-port"_s, u"50002"_s}));
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    ASSERT_TRUE(waitOutcome());
    ASSERT_EQ(ready_->count(), 1);
    EXPECT_EQ(ready_->at(0).at(0).toString(), u"203.0.113.7"_s);
    EXPECT_EQ(ready_->at(0).at(1).value<quint16>(), 50002);
    EXPECT_EQ(mapper_->type(), PcpPortMapper::Type::NATPMP);

    // PCP first, then the NAT-PMP address request, then the mapping request (a slow machine
    // may add retransmissions of each).
    QList<QByteArray> sent = peer_->received();
    ASSERT_GE(sent.size(), 3);
    EXPECT_EQ(sent.first().size(), 60);
    EXPECT_TRUE(sent.contains(QByteArray::fromHex("0000")));
    EXPECT_EQ(sent.last().size(), 12);
    EXPECT_EQ(get32(sent.last(), 8), 3600u);

    mapper_.reset();
    const QByteArray deletion =
        QByteArray::fromHex(QByteArray("00010000") + QByteArray::number(kInternalPort, 16) +
                            "000000000000");
    ASSERT_TRUE(test::waitFor([&]() { return peer_->received().last() == deletion; }));
}

// The answer and the retransmission timer are ready in the same turn of the loop: the answer
// moves the mapper on to NAT-PMP, and the expiry, whose completion was already queued when the
// timer was cancelled, must not count against (and resend) the new request.
TEST_F(PcpPortMapperTest, ExpiryQueuedWithTheAnswerIsNotCountedAgainstTheNextRequest)
{
    ASSERT_NO_FATAL_FAILURE(startPeer({u"--pcp"_s, u"reject:2"_s, u"--ext-port"_s, u"50004"_s}));
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    // Only the send completion of the first request: it arms the 10 ms retransmission timer.
    ASSERT_EQ(pump_.pollOne(), 1u);
    // Without running the loop: the peer answers, and the timer expires meanwhile.
    ASSERT_TRUE(peer_->waitForDatagrams(1)) << peer_->output().toStdString();
    std::this_thread::sleep_for(200ms);
    // From here on a retransmission would come only after seconds.
    PcpPortMapper::setTimingForTesting(10s, 200ms);

    ASSERT_TRUE(waitOutcome());
    ASSERT_EQ(ready_->count(), 1);
    EXPECT_EQ(mapper_->type(), PcpPortMapper::Type::NATPMP);
    // One address request and one mapping request. (A peer slower to answer than the sleep
    // only adds a PCP retransmission, sent before the timing changed.)
    int mapping_requests = 0;
    for (const QByteArray& datagram : peer_->received())
        mapping_requests += datagram.size() == 12 ? 1 : 0;
    EXPECT_EQ(peer_->received().count(QByteArray::fromHex("0000")), 1);
    EXPECT_EQ(mapping_requests, 1);
}

TEST_F(PcpPortMapperTest, SilentPcpGatewayFallsBackAfterFourSends)
{
    ASSERT_NO_FATAL_FAILURE(startPeer({u"--pcp"_s, u"ignore"_s}));
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    ASSERT_TRUE(waitOutcome());
    ASSERT_EQ(ready_->count(), 1);
    QList<QByteArray> sent = peer_->received();
    ASSERT_GE(sent.size(), 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sent[i].size(), 60);
    EXPECT_EQ(sent[4].size(), 2);
    EXPECT_EQ(sent.last().size(), 12);
}

// One row per way a request ends in failure.
struct FailureCase
{
    const char* name;
    QStringList peer_arguments;
    quint32 methods;
    // The kinds of request that went out, by size (60 PCP, 2 NAT-PMP address, 12 mapping).
    QList<int> expected_kinds;
    // Exact send counts, for a gateway that never answers (0: not checked, replies race with
    // retransmissions on a slow machine).
    int expected_sends;
};

class PcpPortMapperFailureTest : public PcpPortMapperTest,
                                 public testing::WithParamInterface<FailureCase>
{
};

TEST_P(PcpPortMapperFailureTest, FailsOnce)
{
    const FailureCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(startPeer(c.peer_arguments));
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, c.methods);
    ASSERT_TRUE(waitOutcome());
    // Give a stray second report the chance to show.
    test::waitFor([]() { return false; }, 100ms);
    EXPECT_EQ(failed_->count(), 1);
    EXPECT_EQ(ready_->count(), 0);
    EXPECT_EQ(mapper_->type(), PcpPortMapper::Type::NONE);

    QList<int> kinds;
    for (const QByteArray& datagram : peer_->received())
    {
        if (!kinds.contains(datagram.size()))
            kinds.append(datagram.size());
    }
    EXPECT_EQ(kinds, c.expected_kinds);
    if (c.expected_sends)
    {
        EXPECT_EQ(peer_->received().size(), c.expected_sends);
    }

    // Nothing was mapped, so nothing is deleted.
    const int before = peer_->received().size();
    mapper_.reset();
    test::waitFor([]() { return false; }, 100ms);
    EXPECT_EQ(peer_->received().size(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PcpPortMapperFailureTest,
    testing::Values(
        FailureCase{"PcpRejectedPcpOnly", {u"--pcp"_s, u"reject:2"_s}, 0x04, {60}, 0},
        FailureCase{"PcpExternalIsIpv6", {u"--pcp"_s, u"ipv6"_s}, 0x0C, {60}, 0},
        FailureCase{"PcpExternalIsPrivate", {u"--public"_s, u"10.1.2.3"_s}, 0x0C, {60}, 0},
        FailureCase{"NatPmpSharedAddressSpace", {u"--public"_s, u"100.64.1.2"_s}, 0x08, {2}, 0},
        FailureCase{"NatPmpRejected", {u"--natpmp"_s, u"reject:3"_s}, 0x08, {2}, 0},
        FailureCase{
            "NatPmpTruncatedAddress", {u"--natpmp"_s, u"truncated-address"_s}, 0x08, {2}, 0},
        FailureCase{
            "NatPmpTruncatedMapping", {u"--natpmp"_s, u"truncated-mapping"_s}, 0x08, {2, 12}, 0},
        FailureCase{"SilentGateway",
                    {u"--pcp"_s, u"ignore"_s, u"--natpmp"_s, u"ignore"_s},
                    0x0C,
                    {60, 2},
                    8}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(PcpPortMapperTest, NoGatewayFailsInsideTheCall)
{
    PcpPortMapper::setGatewaySourceForTesting([]() { return QString(); });
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    EXPECT_EQ(failed_->count(), 1);

    PcpPortMapper::setGatewaySourceForTesting([]() { return QString(u"fe80::1"_s); });
    makeMapper();
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    EXPECT_EQ(failed_->count(), 1);
}

TEST_F(PcpPortMapperTest, DestroyedWhileWaitingSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(startPeer({u"--pcp"_s, u"ignore"_s}));
    makeMapper();
    // The first request goes out inside the call. Waiting for it without running the event loop
    // keeps the pump from running any of the mapper's handlers, so exactly one request is out
    // and its send completion and receive are still pending when the mapper goes (counting
    // after the fact would race with retransmissions still on their way to the peer).
    mapper_->addUdpMapping(kInternalPort, kPcpAndNatPmp);
    ASSERT_TRUE(peer_->waitForDatagrams(1)) << peer_->output().toStdString();
    mapper_.reset();
    // The handlers still pending run against the shared block only; nothing more goes out,
    // though the retransmission would have been due long before this wait ends.
    test::waitFor([]() { return false; }, 200ms);
    EXPECT_EQ(peer_->received().size(), 1);
}

TEST_F(PcpPortMapperTest, LeaseIsRenewedBeforeItLapses)
{
    for (const char* methods : {"pcp", "natpmp"})
    {
        SCOPED_TRACE(methods);
        gateway_ = udp_test::randomLoopbackAddress();
        const bool pcp = QByteArray(methods) == "pcp";
        ASSERT_NO_FATAL_FAILURE(startPeer({u"--lifetime"_s, u"1"_s, u"--ext-port"_s, u"50003"_s}));
        makeMapper();
        mapper_->addUdpMapping(kInternalPort, pcp ? 0x04 : 0x08);
        ASSERT_TRUE(waitOutcome());
        ASSERT_EQ(ready_->count(), 1);
        const int first = peer_->received().size();

        // Granted 1 s: asked again after about half of it. A PCP renewal repeats the request
        // with the same nonce; a NAT-PMP one asks for the port the gateway gave us.
        QByteArray original = peer_->received().at(first - 1);
        auto renewed = [&]() {
            QList<QByteArray> sent = peer_->received();
            for (int i = first; i < sent.size(); ++i)
            {
                if (pcp && sent[i].size() == 60 && get32(sent[i], 4) == 3600 &&
                    sent[i].mid(24, 12) == original.mid(24, 12))
                    return true;
                if (!pcp && sent[i].size() == 12 && get16(sent[i], 6) == 50003 &&
                    get32(sent[i], 8) == 3600)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(test::waitFor(renewed, 3s));
        EXPECT_EQ(ready_->count(), 1);
        EXPECT_EQ(failed_->count(), 0);
        mapper_.reset();
    }
}

} // namespace
