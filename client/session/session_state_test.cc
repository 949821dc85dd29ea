#include "client/session/session_state.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{

std::shared_ptr<SessionState> stateFor(const QString& address)
{
    HostConfig host;
    host.address = address;
    return std::make_shared<SessionState>(host, ProfileConfig(), proto::peer::SESSION_TYPE_DESKTOP,
                                          QString());
}

}  // namespace

TEST(SessionStateTest, DerivesTheTargetFromTheAddressText)
{
    struct Case
    {
        const char* text;
        bool by_host_id;
        quint64 host_id;
        const char* host;
        quint16 port;
    };
    const Case cases[] = {
        {"host.example", false, 0, "host.example", 8050},
        {"host.example:9000", false, 0, "host.example", 9000},
        {"192.0.2.7:1", false, 0, "192.0.2.7", 1},
        {"[2001:db8::1]:8443", false, 0, "2001:db8::1", 8443},
        {"[2001:db8::1]", false, 0, "2001:db8::1", 8050},
        {"123456789", true, 123456789, "123456789", 8050},
        {"18446744073709551615", true, 18446744073709551615ull, "18446744073709551615", 8050},
        // 0 never names a host: a direct connection to that text.
        {"0", false, 0, "0", 8050},
        {"00", false, 0, "00", 8050},
        // Too large for a host ID.
        {"18446744073709551616", false, 0, "18446744073709551616", 8050},
        {"", false, 0, "", 0},
        {"host:", false, 0, "", 0},
        {"host:70000", false, 0, "", 0},
        {":8050", false, 0, "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto state = stateFor(QString::fromUtf8(c.text));
        EXPECT_EQ(state->isConnectionByHostId(), c.by_host_id);
        EXPECT_EQ(state->hostId(), c.host_id);
        EXPECT_EQ(state->hostAddress(), QString::fromUtf8(c.host));
        EXPECT_EQ(state->hostPort(), c.port);
    }
}

TEST(SessionStateTest, StartsEmptyAndKeepsWhatIsWritten)
{
    HostConfig host;
    host.address = QStringLiteral("host.example");
    host.username = QStringLiteral("operator");
    host.password = SecureString(QStringLiteral("secret"));
    ProfileConfig profile;
    profile.udp_methods = ProfileConfig::kUdpDirect;
    SessionState state(host, profile, proto::peer::SESSION_TYPE_FILE_TRANSFER,
                       QStringLiteral("Operator"));

    EXPECT_EQ(state.hostConfig().username, QStringLiteral("operator"));
    EXPECT_EQ(state.hostConfig().password, SecureString(QStringLiteral("secret")));
    EXPECT_EQ(state.sessionType(), proto::peer::SESSION_TYPE_FILE_TRANSFER);
    EXPECT_EQ(state.displayName(), QStringLiteral("Operator"));
    EXPECT_TRUE(state.routerVersion().isNull());
    EXPECT_TRUE(state.hostVersion().isNull());
    EXPECT_TRUE(state.connectionOffer().error_code().empty());
    EXPECT_FALSE(state.isAutoReconnect());
    EXPECT_FALSE(state.isReconnecting());
    EXPECT_EQ(state.profile().udp_methods, ProfileConfig::kUdpDirect);

    // A profile is replaced whole, desktop configuration included.
    ProfileConfig next;
    next.udp_methods = ProfileConfig::kUdpAll;
    next.desktop.set_audio(true);
    state.setProfile(next);
    EXPECT_EQ(state.profile().udp_methods, ProfileConfig::kUdpAll);
    EXPECT_TRUE(state.profile().desktop.audio());

    proto::router::ConnectionOffer offer;
    offer.set_error_code("ok");
    offer.mutable_relay()->set_host("relay.example");
    state.setConnectionOffer(offer);
    offer.set_error_code("changed after the copy");
    EXPECT_EQ(state.connectionOffer().error_code(), "ok");
    EXPECT_EQ(state.connectionOffer().relay().host(), "relay.example");

    state.setRouterVersion(QVersionNumber(3, 2, 0));
    state.setHostVersion(QVersionNumber(3, 6, 1));
    state.setAutoReconnect(true);
    state.setReconnecting(true);
    EXPECT_EQ(state.routerVersion(), QVersionNumber(3, 2, 0));
    EXPECT_EQ(state.hostVersion(), QVersionNumber(3, 6, 1));
    EXPECT_TRUE(state.isAutoReconnect());
    EXPECT_TRUE(state.isReconnecting());
}

TEST(SessionStateTest, SharedPointerIsARegisteredMetaType)
{
    stateFor(QStringLiteral("host"));  // The registration lives with the class.
    const QMetaType type = QMetaType::fromName("std::shared_ptr<SessionState>");
    ASSERT_TRUE(type.isValid());
    EXPECT_EQ(type, QMetaType::fromType<std::shared_ptr<SessionState>>());
}

// The window and a worker read and write at once; the thread sanitizer watches this one.
TEST(SessionStateTest, ReadsAndWritesFromTwoThreads)
{
    const auto state = stateFor(QStringLiteral("host.example"));
    std::atomic_bool go{false};
    constexpr int kRounds = 2000;

    std::thread worker(
        [&]()
        {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i)
            {
                state->setHostVersion(QVersionNumber(3, 6, i));
                state->setReconnecting(i % 2 == 0);
                proto::router::ConnectionOffer offer = state->connectionOffer();
                EXPECT_TRUE(offer.error_code().empty() || offer.error_code() == "ok");
                EXPECT_EQ(state->hostAddress(), QStringLiteral("host.example"));
                (void)state->profile();
            }
        });

    go = true;
    for (int i = 0; i < kRounds; ++i)
    {
        proto::router::ConnectionOffer offer;
        offer.set_error_code("ok");
        offer.set_request_id(i);
        state->setConnectionOffer(offer);
        ProfileConfig profile;
        profile.udp_methods = static_cast<uint32_t>(i);
        state->setProfile(profile);
        state->setAutoReconnect(i % 3 == 0);
        const QVersionNumber version = state->hostVersion();
        EXPECT_TRUE(version.isNull() || version.majorVersion() == 3);
        (void)state->isReconnecting();
    }
    worker.join();

    EXPECT_EQ(state->hostVersion(), QVersionNumber(3, 6, kRounds - 1));
    EXPECT_EQ(state->connectionOffer().request_id(), kRounds - 1);
    EXPECT_EQ(state->profile().udp_methods, static_cast<uint32_t>(kRounds - 1));
}
