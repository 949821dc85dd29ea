#include "base/peer/relay_peer.h"

#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/client_authenticator.h"
#include "messages/peer.pb.h"
#include "messages/relay_peer.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_relay.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/server_process.h"

#include <QtEndian>

#include <asio.hpp>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using ErrorCode = TcpChannel::ErrorCode;
using test::pumpFor;
using test::pumpUntil;

namespace
{

const QString kUser = QStringLiteral("relay-user");
const QString kPassword = QStringLiteral("relay-password");
constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;

FakeHost::Options hostOptions()
{
    FakeHost::Options options;
    options.accounts.push_back({kUser, kPassword, QStringLiteral("4096"), kDesktop, {}});
    return options;
}

proto::router::ConnectionOffer offerFor(const FakeRelay& relay, uint16_t port,
                                        const QByteArray& secret)
{
    proto::router::ConnectionOffer offer;
    offer.set_error_code("ok");
    proto::router::RelayCredentials* credentials = offer.mutable_relay();
    credentials->set_host("127.0.0.1");
    credentials->set_port(port);
    credentials->set_secret(secret.toStdString());
    proto::router::RelayKey* key = credentials->mutable_key();
    key->set_key_id(7);
    key->set_type(proto::router::RelayKey::TYPE_X25519);
    key->set_encryption(proto::router::RelayKey::ENCRYPTION_AES256_GCM);
    key->set_public_key(relay.publicKey().toStdString());
    key->set_iv(relay.iv().toStdString());
    return offer;
}

std::unique_ptr<ClientAuthenticator> makeAuthenticator(const QString& password = kPassword)
{
    auto authenticator = std::make_unique<ClientAuthenticator>();
    authenticator->setUserName(kUser);
    authenticator->setPassword(SecureString(password));
    authenticator->setSessionType(kDesktop);
    return authenticator;
}

struct Result
{
    int ready = 0;
    std::vector<std::pair<ErrorCode, bool>> errors;
    bool signalled_inside_start = false;
    bool channel_taken = false;
    bool second_take_null = false;
    bool authenticated = false;
    bool tunnelled = false;
    TcpChannel::Type type = TcpChannel::Type::DIRECT;
    QByteArray echoed;
};

// One relayed attempt on a thread with the asio dispatcher.
Result runRelayPeer(const proto::router::ConnectionOffer& offer,
                    const QString& password = kPassword,
                    const ProxySettings& proxy_settings = ProxySettings())
{
    Result result;
    test::runOnAsioThread(
        [&]()
        {
            auto peer = std::make_unique<RelayPeer>(makeAuthenticator(password));
            QObject::connect(peer.get(), &RelayPeer::sig_connectionReady,
                             [&]() { ++result.ready; });
            QObject::connect(peer.get(), &RelayPeer::sig_connectionError,
                             [&](ErrorCode code, bool relay_connected)
                             { result.errors.emplace_back(code, relay_connected); });

            peer->start(offer, proxy_settings);
            result.signalled_inside_start = result.ready || !result.errors.empty();

            pumpUntil([&]() { return result.ready || !result.errors.empty(); }, 10s);
            pumpFor(20ms);  // Nothing more arrives.

            std::unique_ptr<TcpChannel> channel(peer->takeChannel());
            result.channel_taken = channel != nullptr;
            result.second_take_null = peer->takeChannel() == nullptr;
            if (channel && result.ready)
            {
                result.authenticated = channel->isAuthenticated();
                result.type = channel->type();
                result.tunnelled = dynamic_cast<TcpChannelProxy*>(channel.get()) != nullptr;
                QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                                 [&](quint8, const QByteArray& data) { result.echoed = data; });
                // The peer is disposed of; the channel lives on with its new owner.
                peer.reset();
                channel->setPaused(false);
                channel->send(3, QByteArrayLiteral("through the relay"));
                pumpUntil([&]() { return !result.echoed.isEmpty(); });
            }
        });
    return result;
}

}  // namespace

TEST(RelayPeerTest, ReachesTheHostThroughTheRelayAndAuthenticates)
{
    FakeHost host(hostOptions());
    FakeRelay::Options relay_options;
    relay_options.host_port = host.port();
    FakeRelay relay(relay_options);

    const Result result = runRelayPeer(offerFor(relay, relay.port(), relay_options.secret));
    EXPECT_FALSE(result.signalled_inside_start);
    ASSERT_EQ(result.ready, 1);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(result.channel_taken);
    EXPECT_TRUE(result.second_take_null);
    EXPECT_TRUE(result.authenticated);
    EXPECT_EQ(result.type, TcpChannel::Type::RELAY);
    EXPECT_FALSE(result.tunnelled);
    EXPECT_EQ(result.echoed, "through the relay");

    EXPECT_EQ(relay.lastOpenedSecret(), relay_options.secret);
    EXPECT_EQ(relay.splicedCount(), 1);
    EXPECT_EQ(host.authenticatedCount(), 1);

    // The preamble: a big-endian length, then the message, whose secret is the tag longer.
    const QByteArray preamble = relay.lastPreamble();
    ASSERT_GT(preamble.size(), 4);
    EXPECT_EQ(qFromBigEndian<quint32>(preamble.constData()), quint32(preamble.size() - 4));
    proto::relay::PeerToRelay message;
    ASSERT_TRUE(message.ParseFromArray(preamble.constData() + 4, int(preamble.size() - 4)));
    EXPECT_EQ(message.key_id(), 7u);
    EXPECT_EQ(message.public_key().size(), 32u);
    EXPECT_EQ(message.secret().size(), size_t(relay_options.secret.size()) + 16);
    EXPECT_EQ(message.encryption(), proto::relay::ENCRYPTION_AES256_GCM);
}

TEST(RelayPeerTest, FreshKeyForEveryPreamble)
{
    FakeRelay::Options relay_options;
    FakeRelay relay(relay_options);
    const proto::router::ConnectionOffer offer =
        offerFor(relay, relay.port(), relay_options.secret);

    RelayPeer peer(makeAuthenticator());
    const QByteArray first =
        peer.authenticationMessage(offer.relay().key(), offer.relay().secret());
    const QByteArray second =
        peer.authenticationMessage(offer.relay().key(), offer.relay().secret());
    proto::relay::PeerToRelay a;
    proto::relay::PeerToRelay b;
    ASSERT_TRUE(a.ParseFromArray(first.constData(), int(first.size())));
    ASSERT_TRUE(b.ParseFromArray(second.constData(), int(second.size())));
    EXPECT_NE(a.public_key(), b.public_key());
    EXPECT_NE(a.secret(), b.secret());
    EXPECT_EQ(first.size(), second.size());
}

struct BadOffer
{
    const char* name;
    std::function<void(proto::router::RelayCredentials*)> bend;
};

class RelayPeerOfferTest : public testing::TestWithParam<BadOffer>
{
};

TEST_P(RelayPeerOfferTest, UnusableOfferFailsAfterStartReturns)
{
    FakeRelay::Options relay_options;
    FakeRelay relay(relay_options);
    proto::router::ConnectionOffer offer = offerFor(relay, relay.port(), relay_options.secret);
    GetParam().bend(offer.mutable_relay());

    const Result result = runRelayPeer(offer);
    EXPECT_FALSE(result.signalled_inside_start);
    EXPECT_EQ(result.ready, 0);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], std::make_pair(ErrorCode::UNKNOWN, false));
    EXPECT_FALSE(result.channel_taken);
    EXPECT_EQ(relay.preambleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RelayPeerOfferTest,
    testing::Values(BadOffer{"NoRelay",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->Clear();
                             }},
                    BadOffer{"KeyTypeUnknown",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->set_type(proto::router::RelayKey::TYPE_UNKNOWN);
                             }},
                    BadOffer{"EncryptionOne",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->set_encryption(
                                     proto::router::RelayKey_Encryption(1));
                             }},
                    BadOffer{"EmptyPublicKey",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->clear_public_key();
                             }},
                    BadOffer{"UnusablePublicKey",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->set_public_key("short");
                             }},
                    BadOffer{"LowOrderPublicKey",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->set_public_key(std::string(32, '\0'));
                             }},
                    BadOffer{"EmptyIv",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->clear_iv();
                             }},
                    BadOffer{"IvOf16",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->mutable_key()->set_iv(std::string(16, 'i'));
                             }},
                    BadOffer{"EmptySecret",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->clear_secret();
                             }},
                    BadOffer{"PortZero",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->set_port(0);
                             }},
                    BadOffer{"PortTooLarge",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->set_port(70000);
                             }},
                    BadOffer{"EmptyHost",
                             [](proto::router::RelayCredentials* r)
                             {
                                 r->clear_host();
                             }}),
    [](const testing::TestParamInfo<BadOffer>& info) { return std::string(info.param.name); });

TEST(RelayPeerTest, FailuresAfterTheRelayWasReached)
{
    FakeHost host(hostOptions());

    // A key the relay does not hold: it cannot open the secret and hangs up.
    {
        FakeRelay::Options relay_options;
        relay_options.host_port = host.port();
        FakeRelay relay(relay_options);
        FakeRelay other(relay_options);
        const Result result = runRelayPeer(offerFor(other, relay.port(), relay_options.secret));
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_TRUE(result.errors[0].second);
        EXPECT_NE(result.errors[0].first, ErrorCode::SUCCESS);
        EXPECT_EQ(relay.lastError(), "secret does not open");
        EXPECT_EQ(relay.splicedCount(), 0);
    }

    // The relay refuses the offer.
    {
        FakeRelay::Options relay_options;
        relay_options.host_port = host.port();
        relay_options.refuse = true;
        FakeRelay relay(relay_options);
        const Result result = runRelayPeer(offerFor(relay, relay.port(), relay_options.secret));
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_TRUE(result.errors[0].second);
        EXPECT_EQ(relay.preambleCount(), 1);
    }

    // The host refuses the sign-in behind the relay.
    {
        FakeRelay::Options relay_options;
        relay_options.host_port = host.port();
        FakeRelay relay(relay_options);
        const Result result = runRelayPeer(offerFor(relay, relay.port(), relay_options.secret),
                                           QStringLiteral("wrong-password"));
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], std::make_pair(ErrorCode::ACCESS_DENIED, true));
        EXPECT_EQ(relay.splicedCount(), 1);
    }
}

TEST(RelayPeerTest, ClosedRelayIsRefusedConnection)
{
    FakeRelay::Options relay_options;
    FakeRelay relay(relay_options);
    const RefusingPort closed;
    const Result result = runRelayPeer(offerFor(relay, closed.port(), relay_options.secret));
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], std::make_pair(ErrorCode::CONNECTION_REFUSED, false));
}

class RelayPeerProxyIntegrationTest : public testing::TestWithParam<RealProxy::Kind>
{
};

TEST_P(RelayPeerProxyIntegrationTest, ReachesTheHostThroughProxyAndRelay)
{
    std::unique_ptr<RealProxy> proxy = RealProxy::start(GetParam());
    if (!proxy)
        GTEST_SKIP() << "proxy server not available: " << RealProxy::lastError().toStdString();

    FakeHost host(hostOptions());
    FakeRelay::Options relay_options;
    relay_options.host_port = host.port();
    FakeRelay relay(relay_options);

    ProxySettings proxy_settings;
    proxy_settings.enabled = true;
    proxy_settings.type = GetParam() == RealProxy::Kind::MICROSOCKS ? ProxySettings::Type::SOCKS5
                                                                    : ProxySettings::Type::HTTP;
    proxy_settings.address = QStringLiteral("127.0.0.1");
    proxy_settings.port = proxy->port();

    const Result result = runRelayPeer(offerFor(relay, relay.port(), relay_options.secret),
                                       kPassword, proxy_settings);
    ASSERT_EQ(result.ready, 1);
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(result.authenticated);
    EXPECT_TRUE(result.tunnelled);
    EXPECT_EQ(result.type, TcpChannel::Type::RELAY);
    EXPECT_EQ(result.echoed, "through the relay");
    EXPECT_EQ(relay.lastOpenedSecret(), relay_options.secret);
    EXPECT_EQ(host.authenticatedCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Proxies, RelayPeerProxyIntegrationTest,
                         testing::Values(RealProxy::Kind::TINYPROXY, RealProxy::Kind::MICROSOCKS),
                         [](const testing::TestParamInfo<RealProxy::Kind>& info)
                         {
                             return info.param == RealProxy::Kind::MICROSOCKS
                                        ? std::string("Socks5")
                                        : std::string("HttpConnect");
                         });
