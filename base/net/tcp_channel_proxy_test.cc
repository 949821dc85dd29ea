#include "base/net/tcp_channel_proxy.h"

#include "base/logging.h"
#include "base/net/scoped_curl.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/frame_peer.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/scripted_proxy.h"
#include "tests/peers/server_process.h"
#include "tests/peers/test_authenticator.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;
using ErrorCode = TcpChannel::ErrorCode;
using Type = ProxySettings::Type;

namespace
{

#define ON_ASIO_THREAD(...) test::runOnAsioThread([&]() __VA_ARGS__)

ProxySettings proxyAt(Type type, quint16 port, const QString& user = QString(),
                      const QString& password = QString(),
                      const QString& address = QStringLiteral("127.0.0.1"))
{
    ProxySettings settings;
    settings.enabled = true;
    settings.type = type;
    settings.address = address;
    settings.port = port;
    settings.user_name = user;
    settings.password = SecureString(password);
    return settings;
}

struct ProxyClient
{
    explicit ProxyClient(const ProxySettings& settings)
    {
        channel = TcpChannelProxy::create(TcpChannel::Type::DIRECT, settings,
                                          std::make_unique<TestAuthenticator>());
        QObject::connect(channel.get(), &TcpChannel::sig_authenticated,
                         [this]() { ++authenticated; });
        QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred,
                         [this](ErrorCode code) { errors.push_back(code); });
        QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                         [this](quint8 id, const QByteArray& data)
                         { messages.emplace_back(id, data); });
    }

    bool settle(std::chrono::milliseconds timeout = 10s)
    {
        return pumpUntil([this]() { return authenticated > 0 || !errors.empty(); }, timeout);
    }

    // Handshake done: resume, and exchange messages both ways.
    void expectWorkingTunnel(const FramePeer& peer, const std::string& peer_address)
    {
        ASSERT_TRUE(errors.empty()) << static_cast<int>(errors[0]);
        ASSERT_EQ(authenticated, 1);
        EXPECT_EQ(channel->peerAddress(), peer_address);
        channel->setPaused(false);
        const QByteArray big(200000, 'b');
        channel->send(3, "through the proxy");
        channel->send(200, big);
        ASSERT_TRUE(pumpUntil([this]() { return messages.size() == 2; }));
        EXPECT_EQ(messages[0], std::make_pair(quint8(3), QByteArray("through the proxy")));
        EXPECT_EQ(messages[1], std::make_pair(quint8(200), big));
        EXPECT_EQ(peer.userDataBytes(), 17u + 200000u);
        EXPECT_TRUE(errors.empty());
    }

    std::unique_ptr<TcpChannel> channel;
    int authenticated = 0;
    std::vector<ErrorCode> errors;
    std::vector<std::pair<quint8, QByteArray>> messages;
};

// Real servers: tinyproxy, stunnel4 in front of tinyproxy, microsocks.
struct RealCase
{
    const char* name;
    RealProxy::Kind kind;
    Type type;
    const char* server_user;
    const char* client_password;  // The server's password is always "s3cret-Pa55".
    const char* peer_host;
    std::optional<ErrorCode> expected;
};

class ProxyRealServerIntegrationTest : public testing::TestWithParam<RealCase>
{
};

TEST_P(ProxyRealServerIntegrationTest, ReachesThePeer)
{
    const RealCase& c = GetParam();
    const QString user = QString::fromLatin1(c.server_user);
    std::unique_ptr<RealProxy> server =
        RealProxy::start(c.kind, user, QStringLiteral("s3cret-Pa55"));
    if (!server)
        GTEST_SKIP() << "proxy server not available: " << RealProxy::lastError().toStdString();
    if (c.kind == RealProxy::Kind::STUNNEL_TINYPROXY)
        ScopedCURL::setCaBundleForTesting(server->caFile());

    // Every line at every level goes to a file that is searched for the password afterwards.
    QTemporaryDir log_dir;
    LoggingSettings settings;
    settings.destinations = LOG_TO_FILE;
    settings.min_log_level = LOG_LS_TRACE;
    settings.log_dir = log_dir.path();
    ASSERT_TRUE(initLogging(settings));

    // microsocks connects only to the first address its lookup of a name gives: the peer listens
    // on both loopbacks so that any hosts file leads there.
    FramePeer::Options options;
    options.also_ipv6_loopback = true;
    FramePeer peer(options);
    ON_ASIO_THREAD({
        ProxyClient client(
            proxyAt(c.type, server->port(), user, QString::fromLatin1(c.client_password)));
        client.channel->connectTo(QString::fromLatin1(c.peer_host), peer.port(), 10s);
        ASSERT_TRUE(client.settle());
        if (c.expected)
        {
            pumpFor(50ms);
            EXPECT_EQ(client.errors, std::vector<ErrorCode>{*c.expected});
        }
        else
        {
            client.expectWorkingTunnel(peer, c.peer_host);
        }
    });

    ScopedCURL::setCaBundleForTesting(QString());
    const QString path = loggingFile();
    shutdownLogging();
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    EXPECT_TRUE(text.contains("Connecting to")) << text.toStdString();
    EXPECT_FALSE(text.contains("s3cret")) << text.toStdString();
    if (*c.client_password)
    {
        const QByteArray basic = (QByteArray(c.server_user) + ":" + c.client_password).toBase64();
        EXPECT_FALSE(text.contains(basic)) << "Basic credentials leaked";
    }
    if (!c.expected)
    {
        EXPECT_TRUE(text.contains("is opened through")) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ProxyRealServerIntegrationTest,
    testing::Values(RealCase{"TinyproxyConnect", RealProxy::Kind::TINYPROXY, Type::HTTP, "", "",
                             "127.0.0.1", std::nullopt},
                    RealCase{"TinyproxyConnectByName", RealProxy::Kind::TINYPROXY, Type::HTTP, "",
                             "", "localhost", std::nullopt},
                    RealCase{"TinyproxyBasicAuth", RealProxy::Kind::TINYPROXY, Type::HTTP, "alice",
                             "s3cret-Pa55", "127.0.0.1", std::nullopt},
                    // tinyproxy answers wrong credentials with 401, not 407, which is a refusal of
                    // another kind.
                    RealCase{"TinyproxyWrongPassword", RealProxy::Kind::TINYPROXY, Type::HTTP,
                             "alice", "s3cret-wrong", "127.0.0.1", ErrorCode::PROXY_ERROR},
                    RealCase{"StunnelHttpsProxy", RealProxy::Kind::STUNNEL_TINYPROXY, Type::HTTPS,
                             "", "", "127.0.0.1", std::nullopt},
                    RealCase{"StunnelHttpsProxyBasicAuth", RealProxy::Kind::STUNNEL_TINYPROXY,
                             Type::HTTPS, "alice", "s3cret-Pa55", "localhost", std::nullopt},
                    RealCase{"MicrosocksSocks5", RealProxy::Kind::MICROSOCKS, Type::SOCKS5, "", "",
                             "localhost", std::nullopt},
                    RealCase{"MicrosocksSocks5h", RealProxy::Kind::MICROSOCKS, Type::SOCKS5H, "",
                             "", "localhost", std::nullopt},
                    RealCase{"MicrosocksUserPassword", RealProxy::Kind::MICROSOCKS, Type::SOCKS5,
                             "alice", "s3cret-Pa55", "127.0.0.1", std::nullopt},
                    RealCase{"MicrosocksWrongPassword", RealProxy::Kind::MICROSOCKS, Type::SOCKS5,
                             "alice", "s3cret-wrong", "127.0.0.1", ErrorCode::PROXY_AUTH_REQUIRED}),
    [](const testing::TestParamInfo<RealCase>& info) { return std::string(info.param.name); });

// The scripted proxy for every type, and for the answers real servers do not give on demand.
struct ScriptedCase
{
    const char* name;
    Type type;
    ScriptedProxy::Script script;
    const char* peer_host;
    const char* user;
    std::optional<ErrorCode> expected;
    const char*
        requested;  // What the proxy must have been asked for ("" for no check); %p is the port.
};

ScriptedProxy::Script script(ScriptedProxy::Protocol protocol,
                             std::function<void(ScriptedProxy::Script&)> edit = {})
{
    ScriptedProxy::Script s;
    s.protocol = protocol;
    if (edit)
        edit(s);
    return s;
}

class ProxyScriptedIntegrationTest : public testing::TestWithParam<ScriptedCase>
{
};

TEST_P(ProxyScriptedIntegrationTest, AnswersMapToChannelResults)
{
    const ScriptedCase& c = GetParam();
    ScriptedProxy proxy(c.script);
    // On IPv4 loopback only, so that the expected request is the same whatever the hosts file
    // says: where it puts ::1 first, a locally resolved name reaches the peer by moving on to the
    // next address, and the scripted proxy's own lookups try every address.
    FramePeer peer;

    ON_ASIO_THREAD({
        ProxyClient client(
            proxyAt(c.type, proxy.port(), QString::fromLatin1(c.user), QStringLiteral("pw-123")));
        client.channel->connectTo(QString::fromLatin1(c.peer_host), peer.port(),
                                  c.script.hang ? 1s : 10s);
        EXPECT_TRUE(client.errors.empty());
        ASSERT_TRUE(client.settle());
        if (c.expected)
        {
            pumpFor(c.script.hang ? 300ms : 50ms);
            EXPECT_EQ(client.errors, std::vector<ErrorCode>{*c.expected});
            EXPECT_EQ(client.authenticated, 0);
        }
        else
        {
            client.expectWorkingTunnel(peer, c.peer_host);
        }
    });

    std::string requested = c.requested;
    if (const size_t at = requested.find("%p"); at != std::string::npos)
        requested.replace(at, 2, std::to_string(peer.port()));
    if (!requested.empty())
    {
        EXPECT_EQ(proxy.requestedTarget(), requested);
    }
    if (*c.user && c.type == Type::SOCKS5)
    {
        EXPECT_EQ(proxy.offeredUser(), c.user);
        EXPECT_EQ(proxy.offeredPassword(), "pw-123");
    }
}

using P = ScriptedProxy::Protocol;

INSTANTIATE_TEST_SUITE_P(
    Types, ProxyScriptedIntegrationTest,
    testing::Values(ScriptedCase{"HttpConnectByName", Type::HTTP, script(P::HTTP), "localhost", "",
                                 std::nullopt, "localhost:%p"},
                    ScriptedCase{"Socks4ResolvesLocally", Type::SOCKS4, script(P::SOCKS4),
                                 "localhost", "", std::nullopt, "127.0.0.1:%p"},
                    ScriptedCase{"Socks4aSendsTheName", Type::SOCKS4A, script(P::SOCKS4),
                                 "localhost", "", std::nullopt, "localhost:%p"},
                    ScriptedCase{"Socks5ResolvesLocally", Type::SOCKS5, script(P::SOCKS5),
                                 "localhost", "", std::nullopt, "127.0.0.1:%p"},
                    ScriptedCase{"Socks5hSendsTheName", Type::SOCKS5H, script(P::SOCKS5),
                                 "localhost", "", std::nullopt, "localhost:%p"},
                    ScriptedCase{"Socks5UserPassword", Type::SOCKS5,
                                 script(P::SOCKS5, [](auto& s) { s.socks5_auth = true; }),
                                 "127.0.0.1", "bob", std::nullopt, "127.0.0.1:%p"}),
    [](const testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Errors, ProxyScriptedIntegrationTest,
    testing::Values(
        ScriptedCase{"Http407", Type::HTTP, script(P::HTTP, [](auto& s) { s.http_status = 407; }),
                     "127.0.0.1", "", ErrorCode::PROXY_AUTH_REQUIRED, ""},
        ScriptedCase{"Http403", Type::HTTP, script(P::HTTP, [](auto& s) { s.http_status = 403; }),
                     "127.0.0.1", "", ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Http502", Type::HTTP, script(P::HTTP, [](auto& s) { s.http_status = 502; }),
                     "127.0.0.1", "", ErrorCode::PROXY_DESTINATION_UNREACHABLE, ""},
        ScriptedCase{"Http503", Type::HTTP, script(P::HTTP, [](auto& s) { s.http_status = 503; }),
                     "127.0.0.1", "", ErrorCode::PROXY_DESTINATION_UNREACHABLE, ""},
        ScriptedCase{"Http504", Type::HTTP, script(P::HTTP, [](auto& s) { s.http_status = 504; }),
                     "127.0.0.1", "", ErrorCode::PROXY_DESTINATION_UNREACHABLE, ""},
        ScriptedCase{"Http500", Type::HTTP, script(P::HTTP, [](auto& s) { s.http_status = 500; }),
                     "127.0.0.1", "", ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"HttpHang", Type::HTTP, script(P::HTTP, [](auto& s) { s.hang = true; }),
                     "127.0.0.1", "", ErrorCode::SOCKET_TIMEOUT, ""},
        ScriptedCase{"Socks5Hang", Type::SOCKS5, script(P::SOCKS5, [](auto& s) { s.hang = true; }),
                     "127.0.0.1", "", ErrorCode::SOCKET_TIMEOUT, ""},
        ScriptedCase{"Socks4Rejected", Type::SOCKS4,
                     script(P::SOCKS4, [](auto& s) { s.socks4_grant = false; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks4IdentdUnreachable", Type::SOCKS4,
                     script(P::SOCKS4,
                            [](auto& s)
                            {
                                s.socks4_grant = false;
                                s.socks4_refusal = 0x5C;
                            }),
                     "127.0.0.1", "", ErrorCode::PROXY_AUTH_REQUIRED, ""},
        ScriptedCase{"Socks4IdentdDiffers", Type::SOCKS4,
                     script(P::SOCKS4,
                            [](auto& s)
                            {
                                s.socks4_grant = false;
                                s.socks4_refusal = 0x5D;
                            }),
                     "127.0.0.1", "", ErrorCode::PROXY_AUTH_REQUIRED, ""},
        ScriptedCase{"Socks4aRejected", Type::SOCKS4A,
                     script(P::SOCKS4, [](auto& s) { s.socks4_grant = false; }), "localhost", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5UserRejected", Type::SOCKS5,
                     script(P::SOCKS5,
                            [](auto& s)
                            {
                                s.socks5_auth = true;
                                s.socks5_accept_auth = false;
                            }),
                     "127.0.0.1", "bob", ErrorCode::PROXY_AUTH_REQUIRED, ""},
        ScriptedCase{"Socks5NoAcceptableMethod", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_no_method = true; }), "127.0.0.1", "",
                     ErrorCode::PROXY_AUTH_REQUIRED, ""},
        ScriptedCase{"Socks5GeneralFailure", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 1; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5NotAllowed", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 2; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5NetworkUnreachable", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 3; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5HostUnreachable", Type::SOCKS5H,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 4; }), "localhost", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5Refused", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 5; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5TtlExpired", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 6; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5CommandUnsupported", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 7; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""},
        ScriptedCase{"Socks5AddressUnsupported", Type::SOCKS5,
                     script(P::SOCKS5, [](auto& s) { s.socks5_reply = 8; }), "127.0.0.1", "",
                     ErrorCode::PROXY_ERROR, ""}),
    [](const testing::TestParamInfo<ScriptedCase>& info) { return std::string(info.param.name); });

TEST(ProxyTunnelTest, LocalFailuresAreReportedLater)
{
    const RefusingPort refusing;
    const quint16 nothing = refusing.port();
    FramePeer peer;

    const struct
    {
        const char* what;
        ProxySettings settings;
        const char* peer_host;
        std::vector<ErrorCode> expected;
    } cases[] = {
        {"refused proxy",
         proxyAt(Type::HTTP, nothing),
         "127.0.0.1",
         {ErrorCode::CONNECTION_REFUSED}},
        {"refused socks proxy",
         proxyAt(Type::SOCKS5, nothing),
         "127.0.0.1",
         {ErrorCode::CONNECTION_REFUSED}},
        {"empty peer", proxyAt(Type::HTTP, peer.port()), "", {ErrorCode::SPECIFIED_HOST_NOT_FOUND}},
        {"empty proxy address",
         proxyAt(Type::SOCKS5, 1080, QString(), QString(), QString()),
         "127.0.0.1",
         {ErrorCode::SPECIFIED_HOST_NOT_FOUND}},
    };

    for (const auto& c : cases)
    {
        ON_ASIO_THREAD({
            ProxyClient client(c.settings);
            client.channel->connectTo(QString::fromLatin1(c.peer_host), peer.port(), 5s);
            EXPECT_TRUE(client.errors.empty()) << c.what;  // Never from inside connectTo.
            ASSERT_TRUE(client.settle()) << c.what;
            pumpFor(30ms);
            EXPECT_EQ(client.errors, c.expected) << c.what;
        });
    }

    // An unknown proxy name fails at resolution.
    ON_ASIO_THREAD({
        ProxyClient client(proxyAt(Type::HTTP, 3128, QString(), QString(),
                                   QStringLiteral("no-such-proxy.invalid")));
        client.channel->connectTo(QStringLiteral("127.0.0.1"), peer.port(), 5s);
        ASSERT_TRUE(client.settle());
        ASSERT_EQ(client.errors.size(), 1u);
        EXPECT_TRUE(client.errors[0] == ErrorCode::SPECIFIED_HOST_NOT_FOUND ||
                    client.errors[0] == ErrorCode::UNKNOWN);
    });
}

TEST(ProxyTunnelTest, TriesThePeerAddressesInTurn)
{
    const asio::ip::address v6 = asio::ip::make_address("::1");
    const asio::ip::address v4 = asio::ip::make_address("127.0.0.1");

    const struct
    {
        const char* what;
        Type type;
        ScriptedProxy::Script script;
        std::vector<asio::ip::address> resolved;
        std::optional<ErrorCode> expected;
        int connections;        // Requests the proxy got, one per address tried.
        const char* requested;  // The last request; %p is the port.
    } cases[] = {
        {"first refused, second reached",
         Type::SOCKS5,
         script(P::SOCKS5),
         {v6, v4},
         std::nullopt,
         2,
         "127.0.0.1:%p"},
        {"every address refused",
         Type::SOCKS5,
         script(P::SOCKS5, [](auto& s) { s.socks5_reply = 5; }),
         {v4, v6},
         ErrorCode::PROXY_ERROR,
         2,
         "::1:%p"},
        {"host unreachable moves on too",
         Type::SOCKS5,
         script(P::SOCKS5, [](auto& s) { s.socks5_reply = 4; }),
         {v4, v6, v4},
         ErrorCode::PROXY_ERROR,
         3,
         "127.0.0.1:%p"},
        {"refused credentials end it",
         Type::SOCKS5,
         script(P::SOCKS5,
                [](auto& s)
                {
                    s.socks5_auth = true;
                    s.socks5_accept_auth = false;
                }),
         {v6, v4},
         ErrorCode::PROXY_AUTH_REQUIRED,
         1,
         ""},
        {"unsupported command ends it",
         Type::SOCKS5,
         script(P::SOCKS5, [](auto& s) { s.socks5_reply = 7; }),
         {v4, v6},
         ErrorCode::PROXY_ERROR,
         1,
         "127.0.0.1:%p"},
        {"socks4 is given IPv4 only",
         Type::SOCKS4,
         script(P::SOCKS4),
         {v6, v4},
         std::nullopt,
         1,
         "127.0.0.1:%p"},
        {"socks4 refused then reached",
         Type::SOCKS4,
         script(P::SOCKS4),
         {asio::ip::make_address("127.0.0.2"), v4},
         std::nullopt,
         2,
         "127.0.0.1:%p"},
        {"socks4 without an IPv4 address",
         Type::SOCKS4,
         script(P::SOCKS4),
         {v6},
         ErrorCode::SPECIFIED_HOST_NOT_FOUND,
         0,
         ""},
    };

    for (const auto& c : cases)
    {
        FramePeer peer;  // 127.0.0.1 only: at ::1 and 127.0.0.2 the proxy finds its port closed.
        ScriptedProxy proxy(c.script);
        ON_ASIO_THREAD({
            SCOPED_TRACE(c.what);
            ProxyClient client(proxyAt(c.type, proxy.port(),
                                       c.script.socks5_auth ? QStringLiteral("bob") : QString()));
            static_cast<TcpChannelProxy*>(client.channel.get())
                ->setPeerAddressesForTesting(c.resolved);
            client.channel->connectTo(QStringLiteral("peer.test"), peer.port(), 10s);
            ASSERT_TRUE(client.settle());
            if (c.expected)
            {
                pumpFor(50ms);
                EXPECT_EQ(client.errors, std::vector<ErrorCode>{*c.expected});
            }
            else
            {
                client.expectWorkingTunnel(peer, "peer.test");
            }
        });

        EXPECT_EQ(proxy.connections(), c.connections) << c.what;
        std::string requested = c.requested;
        if (const size_t at = requested.find("%p"); at != std::string::npos)
            requested.replace(at, 2, std::to_string(peer.port()));
        if (!requested.empty())
        {
            EXPECT_EQ(proxy.requestedTarget(), requested) << c.what;
        }
    }
}

TEST(ProxyTunnelTest, BufferSizesAndLifetime)
{
    ScriptedProxy hanging(script(ScriptedProxy::Protocol::HTTP, [](auto& s) { s.hang = true; }));
    FramePeer peer;

    ON_ASIO_THREAD({
        bool signalled = false;
        {
            ProxyClient client(proxyAt(Type::HTTP, hanging.port()));
            EXPECT_FALSE(client.channel->setReadBufferSize(1 << 20));
            EXPECT_FALSE(client.channel->setWriteBufferSize(1 << 20));
            QObject::connect(client.channel.get(), &TcpChannel::sig_errorOccurred,
                             [&]() { signalled = true; });
            client.channel->connectTo(QStringLiteral("127.0.0.1"), peer.port(), 1s);
            pumpFor(100ms);  // curl is now waiting on the proxy.
        }
        {
            // Destroyed while the proxy's name is being resolved.
            ProxyClient client(
                proxyAt(Type::SOCKS5, 1080, QString(), QString(), QStringLiteral("localhost")));
            QObject::connect(client.channel.get(), &TcpChannel::sig_errorOccurred,
                             [&]() { signalled = true; });
            client.channel->connectTo(QStringLiteral("localhost"), peer.port(), 1s);
        }
        pumpFor(1200ms);
        EXPECT_FALSE(signalled);
    });

    std::unique_ptr<RealProxy> server = RealProxy::start(RealProxy::Kind::TINYPROXY);
    if (!server)
        GTEST_SKIP() << RealProxy::lastError().toStdString();
    ON_ASIO_THREAD({
        ProxyClient client(proxyAt(Type::HTTP, server->port()));
        client.channel->connectTo(QStringLiteral("127.0.0.1"), peer.port(), 5s);
        ASSERT_TRUE(client.settle());
        EXPECT_TRUE(client.channel->setReadBufferSize(1 << 20));
        EXPECT_TRUE(client.channel->setWriteBufferSize(1 << 20));
        // A second connectTo on an open tunnel changes nothing.
        client.channel->connectTo(QStringLiteral("127.0.0.1"), 1, 1s);
        client.expectWorkingTunnel(peer, "127.0.0.1");
    });
}

TEST(ScopedCurlTest, ProxyUrlsAndOptions)
{
    EXPECT_EQ(
        ScopedCURL::proxyUrl(proxyAt(Type::SOCKS5H, 1080, {}, {}, QStringLiteral("10.0.0.5"))),
        QUrl(QStringLiteral("socks5h://10.0.0.5:1080")));
    EXPECT_EQ(
        ScopedCURL::proxyUrl(proxyAt(Type::HTTPS, 443, {}, {}, QStringLiteral("::1"))).toString(),
        QStringLiteral("https://[::1]:443"));
    EXPECT_EQ(
        ScopedCURL::proxyUrl(proxyAt(Type::SOCKS4A, 1, {}, {}, QStringLiteral("proxy"))).scheme(),
        QStringLiteral("socks4a"));
    EXPECT_TRUE(ScopedCURL::proxyUrl(proxyAt(Type::HTTP, 3128, {}, {}, QString())).isEmpty());

    ScopedCURL curl;
    ProxySettings disabled = proxyAt(Type::HTTP, 3128);
    disabled.enabled = false;
    disabled.address.clear();
    EXPECT_TRUE(curl.setProxy(disabled));
    EXPECT_FALSE(curl.setProxy(proxyAt(Type::HTTP, 3128, {}, {}, QString())));
    EXPECT_TRUE(curl.setProxy(proxyAt(Type::HTTP, 3128, QStringLiteral("u"), QStringLiteral("p"))));

    ScopedCurlSlist list;
    EXPECT_EQ(list.get(), nullptr);
    EXPECT_TRUE(list.append("host:80:127.0.0.1"));
    EXPECT_NE(list.get(), nullptr);
}

// The test servers are started on a port chosen a moment before: when another process has taken
// it meanwhile, that process answering on the port must not pass for our server.
TEST(ServerProcessTest, AServerThatCannotTakeItsPortIsNotReportedStarted)
{
    // Not handed down to the server: it must be another process's socket.
    const int holder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(holder, 4), 0);
    socklen_t size = sizeof(address);
    ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const quint16 port = ntohs(address.sin_port);

    QTemporaryDir dir;
    ServerProcess server;
    EXPECT_FALSE(server.launch(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
         QStringLiteral("127.0.0.1"), QString::number(port)},
        port, dir.filePath(QStringLiteral("log"))));
    close(holder);

    // With the port free the same server starts.
    const quint16 free_port = pickFreePort();
    EXPECT_TRUE(server.launch(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
         QStringLiteral("127.0.0.1"), QString::number(free_port)},
        free_port, dir.filePath(QStringLiteral("log"))))
        << ServerProcess::lastError().toStdString();
}

}  // namespace
