#include "base/peer/client_authenticator.h"

#include "base/net/proxy_settings.h"
#include "base/net/tcp_channel.h"
#include "base/net/tcp_channel_proxy.h"
#include "base/peer/srp_math.h"
#include "messages/peer.pb.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/support/test_util.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;
using ErrorCode = TcpChannel::ErrorCode;
using test::pumpFor;
using test::pumpUntil;

namespace
{

constexpr uint32_t kDesktop = proto::peer::SESSION_TYPE_DESKTOP;
constexpr uint32_t kFileTransfer = proto::peer::SESSION_TYPE_FILE_TRANSFER;

const QString kUser = QStringLiteral("Operator");
const QString kPassword = QStringLiteral("s3cret-Password");

FakeHost::Options hostWith(uint32_t session_types, const QString& group = u"8192"_s)
{
    FakeHost::Options options;
    options.accounts.push_back({kUser, kPassword, group, session_types, {}});
    return options;
}

struct ClientSetup
{
    QString user = kUser;
    QString password = kPassword;
    uint32_t session_type = kDesktop;
    QString display_name = QStringLiteral("My Desk");
    bool probe = false;
    proto::key_exchange::Identify identify = proto::key_exchange::IDENTIFY_SRP;
    std::chrono::milliseconds timeout = 60s;
};

struct Outcome
{
    bool authenticated = false;
    std::vector<ErrorCode> errors;
    QVersionNumber version;
    std::string os_name;
    std::string computer_name;
    std::string arch;
    std::string display_name;
    quint32 session_type = 0;
    QByteArray echoed;
};

// One client handshake against |host| on a thread with the asio dispatcher, as a worker runs it.
Outcome runClient(const FakeHost& host, const ClientSetup& setup = ClientSetup(),
                  bool send_data = false)
{
    Outcome outcome;
    test::runOnAsioThread(
        [&]()
        {
            auto authenticator = std::make_unique<ClientAuthenticator>();
            authenticator->setIdentify(setup.identify);
            authenticator->setUserName(setup.user);
            authenticator->setPassword(SecureString(setup.password));
            authenticator->setSessionType(setup.session_type);
            authenticator->setDisplayName(setup.display_name);
            authenticator->setProbe(setup.probe);
            authenticator->setTimeout(setup.timeout);

            std::unique_ptr<TcpChannel> channel = TcpChannelProxy::create(
                TcpChannel::Type::DIRECT, ProxySettings(), std::move(authenticator));
            QObject::connect(channel.get(), &TcpChannel::sig_authenticated,
                             [&]() { outcome.authenticated = true; });
            QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred,
                             [&](ErrorCode code) { outcome.errors.push_back(code); });
            QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                             [&](quint8, const QByteArray& data) { outcome.echoed = data; });

            channel->connectTo(QStringLiteral("127.0.0.1"), host.port(), 5s);
            pumpUntil([&]() { return outcome.authenticated || !outcome.errors.empty(); }, 20s);

            if (outcome.authenticated)
            {
                outcome.version = channel->peerVersion();
                outcome.os_name = channel->peerOsName();
                outcome.computer_name = channel->peerComputerName();
                outcome.arch = channel->peerArch();
                outcome.display_name = channel->peerDisplayName();
                outcome.session_type = channel->peerSessionType();

                if (send_data)
                {
                    channel->setPaused(false);
                    channel->send(7, QByteArrayLiteral("after the handshake"));
                    pumpUntil([&]() { return !outcome.echoed.isEmpty(); });
                }
            }
        });
    return outcome;
}

QByteArray bnBytes(const QByteArray& N, unsigned long factor, unsigned long addend)
{
    BigNum value = BigNum::fromByteArray(N);
    BN_mul_word(value, factor);
    BN_add_word(value, addend);
    if (BN_is_zero(value))
        return QByteArray(1, '\0');
    return value.toByteArray();
}

}  // namespace

class ClientAuthenticatorGroupTest : public testing::TestWithParam<const char*>
{
};

TEST_P(ClientAuthenticatorGroupTest, AuthenticatesAndReKeysInStepWithTheHost)
{
    FakeHost host(hostWith(kDesktop | kFileTransfer, QLatin1String(GetParam())));
    ClientSetup setup;
    setup.user = QStringLiteral("OPERATOR");  // Sent as typed, hashed in lower case.
    const Outcome outcome = runClient(host, setup, true);

    ASSERT_TRUE(outcome.authenticated);
    EXPECT_TRUE(outcome.errors.empty());
    EXPECT_EQ(host.authenticatedCount(), 1);
    EXPECT_EQ(host.lastUserName(), "OPERATOR");

    // The channel took over the peer's facts and the requested type.
    EXPECT_EQ(outcome.version, QVersionNumber(3, 6, 0));
    EXPECT_EQ(outcome.os_name, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(outcome.computer_name, "fake-host");
    EXPECT_EQ(outcome.arch, "x86_64");
    EXPECT_EQ(outcome.display_name, "Fake Host");
    EXPECT_EQ(outcome.session_type, kDesktop);

    // Both ends use the second keys for user data.
    EXPECT_EQ(outcome.echoed, "after the handshake");

    const std::optional<proto::key_exchange::ClientHello> hello = host.lastClientHello();
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->ByteSizeLong(), 50u);
    EXPECT_EQ(hello->encryption(), 2u);

    const std::optional<proto::key_exchange::SessionResponse> response = host.lastResponse();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->version().major(), 3u);
    EXPECT_EQ(response->version().minor(), 6u);
    EXPECT_EQ(response->version().patch(), 1u);
    EXPECT_EQ(response->version().revision(), 8764u) << "the build number travels as the revision";
    EXPECT_EQ(response->session_type(), kDesktop);
    EXPECT_EQ(response->display_name(), "My Desk");
    EXPECT_FALSE(response->probe());
    EXPECT_FALSE(response->arch().empty());
    EXPECT_GE(response->cpu_cores(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Groups, ClientAuthenticatorGroupTest,
                         testing::Values("4096", "6144", "8192"));

TEST(ClientAuthenticatorTest, EachSessionTypeTheUserMayOpen)
{
    const uint32_t all = proto::peer::SESSION_TYPE_ALL;
    FakeHost host(hostWith(all, u"4096"_s));
    int count = 0;
    for (uint32_t type : {1u, 4u, 8u, 16u, 32u})
    {
        ClientSetup setup;
        setup.session_type = type;
        const Outcome outcome = runClient(host, setup);
        EXPECT_TRUE(outcome.authenticated) << type;
        EXPECT_EQ(outcome.session_type, type);
        // The client is done once its response is queued; the host reads it a moment later.
        ++count;
        ASSERT_TRUE(test::waitFor([&]() { return host.authenticatedCount() == count; }));
        ASSERT_TRUE(host.lastResponse());
        EXPECT_EQ(host.lastResponse()->session_type(), type);
    }
    EXPECT_EQ(host.authenticatedCount(), 5);
}

TEST(ClientAuthenticatorTest, ProbeRunsTheSameHandshake)
{
    FakeHost host(hostWith(kDesktop, u"4096"_s));
    ClientSetup setup;
    setup.probe = true;
    setup.display_name.clear();
    const Outcome outcome = runClient(host, setup);
    ASSERT_TRUE(outcome.authenticated);
    ASSERT_TRUE(test::waitFor([&]() { return host.authenticatedCount() == 1; }));
    const std::optional<proto::key_exchange::SessionResponse> response = host.lastResponse();
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->probe());
    EXPECT_TRUE(response->display_name().empty());
    EXPECT_TRUE(response->has_version());
}

TEST(ClientAuthenticatorTest, WrongPasswordIsAccessDenied)
{
    FakeHost host(hostWith(kDesktop, u"4096"_s));
    ClientSetup setup;
    setup.password = QStringLiteral("not-the-password");
    const Outcome outcome = runClient(host, setup);
    EXPECT_FALSE(outcome.authenticated);
    EXPECT_EQ(outcome.errors, std::vector<ErrorCode>{ErrorCode::ACCESS_DENIED});
    EXPECT_EQ(host.authenticatedCount(), 0);
}

TEST(ClientAuthenticatorTest, SessionTypeChecks)
{
    FakeHost host(hostWith(kFileTransfer, u"4096"_s));

    ClientSetup desktop;
    EXPECT_EQ(runClient(host, desktop).errors, std::vector<ErrorCode>{ErrorCode::SESSION_DENIED});

    // Any shared bit passes.
    ClientSetup combined;
    combined.session_type = kDesktop | kFileTransfer;
    EXPECT_TRUE(runClient(host, combined).authenticated);
}

TEST(ClientAuthenticatorTest, PeerVersions)
{
    struct Row
    {
        uint32_t major, minor, patch;
        bool authenticated;
        ErrorCode error;
    };
    const Row rows[] = {
        {2, 9, 9, false, ErrorCode::VERSION_ERROR},
        {3, 0, 0, true, ErrorCode::UNKNOWN},
        {4, 0, 0, true, ErrorCode::UNKNOWN},
        {1000, 0, 0, false, ErrorCode::INVALID_PROTOCOL},
        {0, 0, 0, false, ErrorCode::INVALID_PROTOCOL},
    };
    for (const Row& row : rows)
    {
        FakeHost::Options options = hostWith(kDesktop, u"4096"_s);
        options.version_major = row.major;
        options.version_minor = row.minor;
        options.version_patch = row.patch;
        FakeHost host(options);
        const Outcome outcome = runClient(host);
        SCOPED_TRACE(testing::Message() << row.major << "." << row.minor << "." << row.patch);
        EXPECT_EQ(outcome.authenticated, row.authenticated);
        if (!row.authenticated)
            EXPECT_EQ(outcome.errors, std::vector<ErrorCode>{row.error});
        else
            EXPECT_EQ(outcome.version, QVersionNumber(row.major, row.minor, row.patch));
    }
}

// Every message the client must refuse, with the channel error it becomes.
struct Refusal
{
    const char* name;
    std::function<void(FakeHost::Options*)> bend;
    ErrorCode expected;
};

class ClientAuthenticatorRefusalTest : public testing::TestWithParam<Refusal>
{
};

TEST_P(ClientAuthenticatorRefusalTest, EndsTheHandshake)
{
    FakeHost::Options options = hostWith(kDesktop, u"4096"_s);
    GetParam().bend(&options);
    FakeHost host(options);
    const Outcome outcome = runClient(host);
    EXPECT_FALSE(outcome.authenticated);
    EXPECT_EQ(outcome.errors, std::vector<ErrorCode>{GetParam().expected});
    EXPECT_EQ(host.authenticatedCount(), 0);
}

using Hello = proto::key_exchange::ServerHello;
using Exchange = proto::key_exchange::SrpServerKeyExchange;
using Challenge = proto::key_exchange::SessionChallenge;
using Numbers = FakeHost::SrpNumbers;

Refusal helloRefusal(const char* name, std::function<void(Hello*)> edit, ErrorCode expected)
{
    return {name, [edit](FakeHost::Options* o) { o->edit_server_hello = edit; }, expected};
}

Refusal exchangeRefusal(const char* name, std::function<void(Exchange*, const Numbers&)> edit,
                        ErrorCode expected = ErrorCode::INVALID_PROTOCOL)
{
    return {name, [edit](FakeHost::Options* o) { o->edit_key_exchange = edit; }, expected};
}

Refusal challengeRefusal(const char* name, std::function<void(Challenge*)> edit,
                         ErrorCode expected = ErrorCode::INVALID_PROTOCOL)
{
    return {name, [edit](FakeHost::Options* o) { o->edit_challenge = edit; }, expected};
}

Refusal rewriteRefusal(const char* name, FakeHost::Step step, QByteArray bytes, ErrorCode expected)
{
    return {name,
            [step, bytes](FakeHost::Options* o)
            {
                o->rewrite = [step, bytes](FakeHost::Step at, QByteArray* out)
                {
                    if (at == step)
                        *out = bytes;
                };
            },
            expected};
}

// The RFC 5054 2048-bit prime, which the client does not accept.
const char k2048[] =
    "AC6BDB41324A9A9BF166DE5E1389582FAF72B6651987EE07FC3192943DB56050A37329CBB4A099ED8193E0757767A1"
    "3D"
    "D52312AB4B03310DCD7F48A9DA04FD50E8083969EDB767B0CF6095179A163AB3661A05FBD5FAAAE82918A9962F0B93"
    "B8"
    "55F97993EC975EEAA80D740ADBF4FF747359D041D5C33EA71D281E446B14773BCA97B43A23FB801676BD207A436C64"
    "81"
    "F1D2B9078717461A5B9D32E688F87748544523B524B0D57D5EA77A2775D2ECFA032CFBDBF52FB3786160279004E57A"
    "E6"
    "AF874E7303CE53299CCC041C7BC308D82A5698F3A8D0C38271AE35F8E9DBFBB694B5C803D89F7AE435DE236D525F54"
    "75"
    "9B65E372FCD68EF20FA7111F9E4AFF73";

INSTANTIATE_TEST_SUITE_P(
    Table, ClientAuthenticatorRefusalTest,
    testing::Values(
        helloRefusal(
            "EncryptionUnknown",
            [](Hello* m) { m->set_encryption(proto::key_exchange::ENCRYPTION_UNKNOWN); },
            ErrorCode::INVALID_PROTOCOL),
        helloRefusal(
            "EncryptionThree",
            [](Hello* m) { m->set_encryption(proto::key_exchange::Encryption(3)); },
            ErrorCode::INVALID_PROTOCOL),
        helloRefusal(
            "HelloWithoutIv", [](Hello* m) { m->clear_iv(); }, ErrorCode::INVALID_PROTOCOL),
        helloRefusal(
            "HelloWithoutKey", [](Hello* m) { m->clear_public_key(); },
            ErrorCode::INVALID_PROTOCOL),
        helloRefusal(
            "AllZeroKey", [](Hello* m) { m->set_public_key(std::string(32, '\0')); },
            ErrorCode::UNKNOWN),
        helloRefusal(
            "ShortKey", [](Hello* m) { m->set_public_key("short"); }, ErrorCode::UNKNOWN),
        // Passes the authenticator; the channel cannot build a decryptor from it.
        helloRefusal(
            "HelloIvOf16", [](Hello* m) { m->set_iv(std::string(16, 'i')); },
            ErrorCode::INVALID_PROTOCOL),
        rewriteRefusal("HelloDoesNotParse", FakeHost::Step::SERVER_HELLO,
                       QByteArray("\x0a\xff\xff", 3), ErrorCode::INVALID_PROTOCOL),
        exchangeRefusal("Group2048",
                        [](Exchange* m, const Numbers&)
                        {
                            m->set_number(QByteArray::fromHex(k2048).toStdString());
                            m->set_generator("\x02");
                        }),
        exchangeRefusal("Group4096WithG2",
                        [](Exchange* m, const Numbers&) { m->set_generator("\x02"); }),
        exchangeRefusal("GeneratorWithLeadingZero", [](Exchange* m, const Numbers&)
                        { m->set_generator(std::string("\0\x05", 2)); }),
        exchangeRefusal("NumberOneBitOff",
                        [](Exchange* m, const Numbers&)
                        {
                            std::string number = m->number();
                            number[100] = static_cast<char>(number[100] ^ 1);
                            m->set_number(number);
                        }),
        exchangeRefusal("EmptySalt", [](Exchange* m, const Numbers&) { m->clear_salt(); }),
        exchangeRefusal("EmptyB", [](Exchange* m, const Numbers&) { m->clear_b(); }),
        exchangeRefusal("EmptyIv", [](Exchange* m, const Numbers&) { m->clear_iv(); }),
        exchangeRefusal("BZero",
                        [](Exchange* m, const Numbers&) { m->set_b(std::string(1, '\0')); }),
        exchangeRefusal("BEqualsN", [](Exchange* m, const Numbers& n)
                        { m->set_b(bnBytes(n.N, 1, 0).toStdString()); }),
        exchangeRefusal("BTwiceN", [](Exchange* m, const Numbers& n)
                        { m->set_b(bnBytes(n.N, 2, 0).toStdString()); }),
        exchangeRefusal("BAboveN", [](Exchange* m, const Numbers& n)
                        { m->set_b(bnBytes(n.N, 1, 1).toStdString()); }),
        exchangeRefusal("IvOf16",
                        [](Exchange* m, const Numbers&) { m->set_iv(std::string(16, 'v')); }),
        rewriteRefusal("ExchangeDoesNotParse", FakeHost::Step::SERVER_KEY_EXCHANGE,
                       QByteArray("\x22\x05\x01", 3), ErrorCode::INVALID_PROTOCOL),
        challengeRefusal("NoVersion", [](Challenge* m) { m->clear_version(); }),
        challengeRefusal("EmptyOsName", [](Challenge* m) { m->set_os_name("   "); }),
        challengeRefusal("OsNameWithTab", [](Challenge* m) { m->set_os_name("Linux\tx"); }),
        challengeRefusal("ComputerNameWithSlash",
                         [](Challenge* m) { m->set_computer_name("pc/1"); }),
        challengeRefusal("ArchWithSpace", [](Challenge* m) { m->set_arch("x86 64"); }),
        challengeRefusal("DisplayNameTooLong",
                         [](Challenge* m) { m->set_display_name(std::string(65, 'd')); }),
        rewriteRefusal("ChallengeNotUtf8", FakeHost::Step::SESSION_CHALLENGE,
                       QByteArray("\x22\x02\xc3\x28", 4), ErrorCode::INVALID_PROTOCOL),
        Refusal{"HostClosesOnUnknownUser",
                [](FakeHost::Options* o) { o->accounts[0].name = QStringLiteral("someone"); },
                ErrorCode::REMOTE_HOST_CLOSED}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(ClientAuthenticatorTest, LocalFailures)
{
    FakeHost host(hostWith(kDesktop, u"4096"_s));

    // Anonymous identification needs a key known in advance: nothing is sent.
    ClientSetup anonymous;
    anonymous.identify = proto::key_exchange::IDENTIFY_ANONYMOUS;
    EXPECT_EQ(runClient(host, anonymous).errors, std::vector<ErrorCode>{ErrorCode::UNKNOWN});
    ClientSetup two;
    two.identify = proto::key_exchange::Identify(2);
    EXPECT_EQ(runClient(host, two).errors, std::vector<ErrorCode>{ErrorCode::UNKNOWN});
    EXPECT_FALSE(host.lastClientHello());

    // No user name: refused before SrpIdentify is sent.
    ClientSetup no_user;
    no_user.user.clear();
    EXPECT_EQ(runClient(host, no_user).errors, std::vector<ErrorCode>{ErrorCode::UNKNOWN});
    EXPECT_TRUE(host.lastUserName().empty());

    // No password: found out once x is needed.
    ClientSetup no_password;
    no_password.password.clear();
    EXPECT_EQ(runClient(host, no_password).errors,
              std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
    EXPECT_EQ(host.lastUserName(), "Operator");
}

TEST(ClientAuthenticatorTest, TimesOutWhenTheHostSaysNothing)
{
    FakeHost::Options options = hostWith(kDesktop, u"4096"_s);
    options.silent = true;
    FakeHost host(options);
    ClientSetup setup;
    setup.timeout = 200ms;
    const Outcome outcome = runClient(host, setup);
    EXPECT_EQ(outcome.errors, std::vector<ErrorCode>{ErrorCode::UNKNOWN});
}

TEST(ClientAuthenticatorTest, DirectlyDriven)
{
    ClientAuthenticator authenticator;
    authenticator.setUserName(kUser);
    authenticator.setPassword(SecureString(kPassword));

    std::vector<std::pair<QByteArray, bool>> sent;
    std::vector<Authenticator::ErrorCode> results;
    QObject::connect(&authenticator, &Authenticator::sig_outgoingMessage,
                     [&](const QByteArray& data, bool encrypted)
                     { sent.emplace_back(data, encrypted); });
    QObject::connect(&authenticator, &Authenticator::sig_finished,
                     [&](Authenticator::ErrorCode code) { results.push_back(code); });

    authenticator.start();
    ASSERT_EQ(sent.size(), 1u);

    // ClientHello in clear: 08 02, 1A 20 and the key, 22 0C and the IV; no identify field.
    const QByteArray& hello = sent[0].first;
    EXPECT_FALSE(sent[0].second);
    ASSERT_EQ(hello.size(), 50);
    EXPECT_EQ(hello.left(4).toHex(), "08021a20");
    EXPECT_EQ(hello.mid(36, 2).toHex(), "220c");
    EXPECT_EQ(hello.mid(38), authenticator.iv(Authenticator::ENCRYPT));
    EXPECT_TRUE(authenticator.sessionKey(Authenticator::ENCRYPT).isEmpty());

    // An empty ServerHello is a local failure, not the peer's protocol error.
    authenticator.onIncomingMessage(QByteArray());
    EXPECT_EQ(results, std::vector<Authenticator::ErrorCode>{Authenticator::UNKNOWN_ERROR});
    EXPECT_EQ(authenticator.state(), Authenticator::State::FAILED);

    // Nothing more happens once finished.
    authenticator.onIncomingMessage(QByteArrayLiteral("late"));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(sent.size(), 1u);
}
