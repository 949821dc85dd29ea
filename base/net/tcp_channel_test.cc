/*
 * Runs the channel in two settings: over loopback sockets against scripted peers, and over a
 * memory transport where the test decides how reads are cut and when writes complete. In the
 * socket tests a Client records the channel's signals, and the test pumps the event loop until a
 * signal or a peer-side frame count shows that a step has happened. In the memory tests
 * MemoryChannel stands between the framing code and the test, while MemoryPeer builds and opens
 * frames with the matching keys. Both settings share one order: connect, authenticate, resume, and
 * then exchange user data, because a channel comes out of the handshake paused.
 */
#include "base/net/tcp_channel.h"

#include "base/crypto/stream_decryptor.h"
#include "base/crypto/stream_encryptor.h"
#include "base/logging.h"
#include "base/net/authenticator.h"
#include "base/net/tcp_channel_native.h"
#include "base/net/tcp_channel_proxy.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/frame_peer.h"
#include "tests/peers/server_process.h"
#include "tests/peers/test_authenticator.h"

#include <QFile>
#include <QTemporaryDir>

#include <asio/error.hpp>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;
using ErrorCode = TcpChannel::ErrorCode;

namespace
{

// Limit for one frame until authentication is done. Incoming frames are measured by the length in
// their header, outgoing ones with the 8 header bytes added.
constexpr size_t kAuthLimit = 16384;
// The same limit once the channel is authenticated, 5 MiB. The encryption tag counts towards it in
// both directions.
constexpr size_t kLimit = 5242880;
// Bytes that encryption adds to a payload. The length in a frame header includes them: a payload
// of 10 bytes is announced as 26.
constexpr size_t kTag = 16;

// One channel with everything it signals recorded.
struct Client
{
    // The lambdas below capture this, so a Client has to stay at the address where it was built; a
    // copy or move would leave them writing to the old object.
    Client()
    {
        auto owned = std::make_unique<TestAuthenticator>();
        // Taken before the move into create(), which leaves the unique_ptr empty. Tests use this
        // pointer to send handshake frames and to read unexpected ones.
        authenticator = owned.get();
        authenticator->setPeerFacts(QVersionNumber(2, 7, 1), "Linux", "host-pc");
        channel =
            TcpChannelProxy::create(TcpChannel::Type::DIRECT, ProxySettings(), std::move(owned));
        QObject::connect(channel.get(), &TcpChannel::sig_connected, [this]() { ++connected; });
        QObject::connect(channel.get(), &TcpChannel::sig_authenticated,
                         [this]() { ++authenticated; });
        QObject::connect(channel.get(), &TcpChannel::sig_errorOccurred,
                         [this](ErrorCode code) { errors.push_back(code); });
        QObject::connect(channel.get(), &TcpChannel::sig_messageReceived,
                         [this](quint8 id, const QByteArray& data)
                         { messages.emplace_back(id, data); });
    }

    void connectTo(const FramePeer& peer)
    {
        channel->connectTo(QStringLiteral("127.0.0.1"), peer.port(), 5s);
    }

    // Connects, completes the handshake and resumes.
    bool start(const FramePeer& peer)
    {
        // Waits for either outcome, so a failed handshake ends the wait at once instead of running
        // into the time-out. The result is true just when authentication was signalled once; a
        // caller that goes on after false would be testing a channel that is not running.
        connectTo(peer);
        if (!pumpUntil([this]() { return authenticated > 0 || !errors.empty(); }))
            return false;
        if (authenticated != 1)
            return false;
        // The channel is still paused at this point, and user data would not be delivered without
        // this call.
        channel->setPaused(false);
        return true;
    }

    bool waitError()
    {
        return pumpUntil([this]() { return !errors.empty(); });
    }

    // Valid only while the channel lives: after channel.reset() it dangles.
    TestAuthenticator* authenticator;  // Owned by the channel.
    std::unique_ptr<TcpChannel> channel;
    int connected = 0;
    int authenticated = 0;
    // A list and not the last code, so that a test can tell one reported error from the same error
    // reported twice.
    std::vector<ErrorCode> errors;
    std::vector<std::pair<quint8, QByteArray>> messages;
};

// Fills byte i with seed + 7 * i modulo 256: seed 1 gives 1, 8, 15 and so on. As 7 is odd, the
// values repeat only after 256 bytes, so a lost, doubled or shifted byte inside a long payload
// shows up in a comparison.
QByteArray pattern(size_t size, char seed)
{
    QByteArray data(static_cast<qsizetype>(size), '\0');
    for (size_t i = 0; i < size; ++i)
        data[static_cast<qsizetype>(i)] = static_cast<char>(seed + i * 7);
    return data;
}

// Runs a test body on a thread with the asio-based dispatcher.
#define ON_ASIO_THREAD(...) test::runOnAsioThread([&]() __VA_ARGS__)

// The parameter says whether the peer changes keys after the handshake.
class TcpChannelIntegrationTest : public testing::TestWithParam<bool>
{
};

// Checks the state after the handshake, then the pause, then the exchange. The payloads for ids 0,
// 5 and 255 have 1000, 1005 and 1255 bytes, 3260 together, which is why both byte counters must
// end above 3000. The peer echoes user data, so what is sent comes back as messages.
TEST_P(TcpChannelIntegrationTest, HandshakeThenUserDataBothWaysOnSeveralIds)
{
    FramePeer::Options options;
    options.rekey = GetParam();
    FramePeer peer(options);

    ON_ASIO_THREAD({
        Client client;
        client.connectTo(peer);
        ASSERT_TRUE(
            pumpUntil([&]() { return client.authenticated > 0 || !client.errors.empty(); }));
        ASSERT_TRUE(client.errors.empty());
        EXPECT_EQ(client.connected, 1);
        EXPECT_TRUE(client.channel->isPaused());
        EXPECT_EQ(client.channel->peerAddress(), "127.0.0.1");
        EXPECT_EQ(client.channel->peerVersion(), QVersionNumber(2, 7, 1));
        EXPECT_EQ(client.channel->peerOsName(), "Linux");
        EXPECT_EQ(client.channel->peerComputerName(), "host-pc");
        EXPECT_EQ(client.channel->peerSessionType(), 7u);
        EXPECT_EQ(client.channel->type(), TcpChannel::Type::DIRECT);

        // The hello in clear, the credentials under the first keys.
        std::vector<FramePeer::Frame> frames = peer.frames();
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].type, FramePeer::AUTHENTICATION);
        EXPECT_FALSE(frames[0].encrypted);
        EXPECT_TRUE(frames[0].payload.startsWith("HELLO"));
        EXPECT_TRUE(frames[1].encrypted);
        EXPECT_EQ(frames[1].key_generation, 1);
        EXPECT_EQ(frames[1].payload, "AUTH user:secret");

        // Paused after the handshake: nothing flows until the owner resumes.
        peer.sendFrame(FramePeer::USER_DATA, 9, "early", true);
        pumpFor(50ms);
        EXPECT_TRUE(client.messages.empty());

        client.channel->setPaused(false);
        ASSERT_TRUE(pumpUntil([&]() { return client.messages.size() == 1; }));
        EXPECT_EQ(client.messages[0], std::make_pair(quint8(9), QByteArray("early")));

        const quint8 ids[] = {0, 5, 255};
        for (quint8 id : ids) client.channel->send(id, pattern(1000 + id, static_cast<char>(id)));
        ASSERT_TRUE(pumpUntil([&]() { return client.messages.size() == 4; }));
        for (int i = 0; i < 3; ++i)
        {
            // The message at index 0 is "early", sent by the peer itself, so the echoes start at
            // index 1.
            EXPECT_EQ(client.messages[static_cast<size_t>(i) + 1].first, ids[i]);
            EXPECT_EQ(client.messages[static_cast<size_t>(i) + 1].second,
                      pattern(1000 + ids[i], static_cast<char>(ids[i])));
        }

        // After a key change the user data travels under the newer keys.
        frames = peer.frames();
        ASSERT_EQ(frames.size(), 5u);
        for (size_t i = 2; i < frames.size(); ++i)
        {
            // Frames 0 and 1 belong to the handshake; the three user frames follow them. "early"
            // is not among them, since the peer records what it receives.
            EXPECT_EQ(frames[i].type, FramePeer::USER_DATA);
            // The credentials already used generation 1. With a key change the user data must have
            // moved on to 2, without one it stays at 1.
            EXPECT_EQ(frames[i].key_generation, GetParam() ? 2 : 1);
        }
        EXPECT_TRUE(client.errors.empty());
        EXPECT_GT(client.channel->totalRx(), 3000u);
        EXPECT_GT(client.channel->totalTx(), 3000u);
    });
}

INSTANTIATE_TEST_SUITE_P(KeyChanges, TcpChannelIntegrationTest, testing::Values(false, true));

// One way for the handshake to fail, and the single error code that the channel must report for
// it.
struct HandshakeFailure
{
    // The result the peer answers with. A value without a mapping of its own, such as 77, has to
    // end as UNKNOWN and not as a success.
    uint8_t result;
    // Makes the result undecryptable, in which case its value no longer matters.
    bool corrupt;
    ErrorCode expected;
};

class TcpChannelHandshakeFailureTest : public testing::TestWithParam<HandshakeFailure>
{
};

// Besides the code, this checks that a failure is final. The short wait after the first error
// gives a second one time to appear, and neither a late send nor a tick one hour ahead may add
// another.
TEST_P(TcpChannelHandshakeFailureTest, MapsTheAuthenticatorResult)
{
    FramePeer::Options options;
    options.auth_result = GetParam().result;
    options.corrupt_result = GetParam().corrupt;
    FramePeer peer(options);

    ON_ASIO_THREAD({
        Client client;
        client.connectTo(peer);
        ASSERT_TRUE(client.waitError());
        pumpFor(30ms);
        ASSERT_EQ(client.errors.size(), 1u);
        EXPECT_EQ(client.errors[0], GetParam().expected);
        EXPECT_EQ(client.authenticated, 0);
        EXPECT_FALSE(client.channel->isConnected());
        // A failed channel sends nothing more.
        client.channel->send(1, "late");
        client.channel->tick(std::chrono::steady_clock::now() + 1h);
        pumpFor(20ms);
        EXPECT_EQ(client.errors.size(), 1u);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Results, TcpChannelHandshakeFailureTest,
    testing::Values(HandshakeFailure{1, false, ErrorCode::UNKNOWN},
                    HandshakeFailure{2, false, ErrorCode::INVALID_PROTOCOL},
                    HandshakeFailure{3, false, ErrorCode::VERSION_ERROR},
                    HandshakeFailure{4, false, ErrorCode::ACCESS_DENIED},
                    HandshakeFailure{5, false, ErrorCode::SESSION_DENIED},
                    HandshakeFailure{77, false, ErrorCode::UNKNOWN},
                    // A result the channel cannot decrypt: how wrong credentials show.
                    HandshakeFailure{0, true, ErrorCode::ACCESS_DENIED}));

// With the handshake left unanswered the channel stays in the stage before authentication, where
// the small limit applies. The hello reaching the peer, a frame count of 1, shows that the
// connection is up before anything is sent to it.
TEST(TcpChannelLimitTest, FrameSizesBeforeAuthentication)
{
    FramePeer::Options options;
    options.answer_handshake = false;

    // Incoming: 16,384 announced bytes are read, 16,385 fail the channel.
    {
        // The oversized case sends a header without a payload. The error must therefore come from
        // the announced length alone, before the channel waits for 16,385 bytes or makes room for
        // them.
        FramePeer peer(options);
        ON_ASIO_THREAD({
            Client client;
            client.connectTo(peer);
            ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 1; }));
            peer.sendFrame(FramePeer::AUTHENTICATION, 0, pattern(kAuthLimit, 1), false);
            ASSERT_TRUE(
                pumpUntil([&]() { return client.authenticator->unexpected().size() == 1; }));
            EXPECT_EQ(client.authenticator->unexpected()[0].size(), qsizetype(kAuthLimit));

            peer.sendHeader(FramePeer::AUTHENTICATION, 0, kAuthLimit + 1);
            ASSERT_TRUE(client.waitError());
            EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
        });
    }

    // Outgoing: a frame of 16,384 bytes with its header goes out, 16,385 fails.
    {
        // The header counts here: 16,376 payload bytes and 8 header bytes make 16,384 and pass,
        // while a payload of 16,377 is one byte too many. The failure must come from the sending
        // side, so the peer plays no part in it.
        FramePeer peer(options);
        ON_ASIO_THREAD({
            Client client;
            client.connectTo(peer);
            ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 1; }));
            client.authenticator->sendForTest(pattern(kAuthLimit - 8, 2), false);
            ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 2; }));
            EXPECT_EQ(peer.frames()[1].payload, pattern(kAuthLimit - 8, 2));

            client.authenticator->sendForTest(pattern(kAuthLimit - 7, 2), false);
            ASSERT_TRUE(client.waitError());
            EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
        });
    }
}

// The same limits for encrypted frames. Incoming, 5,242,864 payload bytes and a 16-byte tag are
// announced as 5,242,880. Outgoing, the header is added too, so the largest payload is 5,242,856
// bytes. The peer's frame count reaches 3 because the two handshake frames come first.
TEST(TcpChannelLimitTest, FrameSizesAfterAuthentication)
{
    FramePeer::Options options;
    // Without this the large outgoing frame would come back as a message and mix with the incoming
    // case.
    options.echo_user_data = false;
    FramePeer peer(options);

    ON_ASIO_THREAD({
        Client client;
        ASSERT_TRUE(client.start(peer));

        // Incoming: a payload of exactly 5 MiB is taken.
        peer.sendFrame(FramePeer::USER_DATA, 3, pattern(kLimit - kTag, 3), true);
        ASSERT_TRUE(pumpUntil([&]() { return client.messages.size() == 1; }, 10s));
        EXPECT_EQ(client.messages[0].second.size(), qsizetype(kLimit - kTag));

        // Outgoing: 5,242,880 bytes with header and tag go out.
        client.channel->send(4, pattern(kLimit - 8 - kTag, 4));
        ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 3; }, 10s));
        EXPECT_EQ(peer.frames()[2].payload.size(), qsizetype(kLimit - 8 - kTag));
        EXPECT_TRUE(client.errors.empty());

        // One byte more fails the channel.
        client.channel->send(4, pattern(kLimit - 8 - kTag + 1, 4));
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
    });

    // A failed channel cannot be used again, so the oversized announcement gets a peer and a
    // client of its own. Again the header alone has to be enough for the error.
    FramePeer second(options);
    ON_ASIO_THREAD({
        Client client;
        ASSERT_TRUE(client.start(second));
        second.sendHeader(FramePeer::USER_DATA, 0, kLimit + 1);
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
    });
}

// What the peer does once the channel runs, and what the channel must make of it.
struct Violation
{
    // Becomes the suffix of the test name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    // True leaves the handshake unanswered and runs act as soon as the hello has arrived; false
    // runs it on an authenticated, resumed channel.
    bool before_auth;
    // Runs on the test's thread with the connection open. What it sends goes out ahead of the
    // "after" frame.
    std::function<void(FramePeer&)> act;
    std::optional<ErrorCode> expected;  // Empty: no error, and the next message still arrives.
};

class TcpChannelViolationTest : public testing::TestWithParam<Violation>
{
};

// After an act on an authenticated channel a valid frame with the payload "after" follows in the
// same stream. It separates the two outcomes: a tolerated act must leave framing and decryption
// intact so that the frame arrives, and a violation must stop the channel before it gets that far.
TEST_P(TcpChannelViolationTest, FailsOnceOrCarriesOn)
{
    const Violation& violation = GetParam();
    FramePeer::Options options;
    options.answer_handshake = !violation.before_auth;
    FramePeer peer(options);

    ON_ASIO_THREAD({
        Client client;
        if (violation.before_auth)
        {
            // The hello at the peer proves that the connection exists, so the act has something to
            // write to.
            client.connectTo(peer);
            ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 1; }));
        }
        else
        {
            ASSERT_TRUE(client.start(peer));
        }

        violation.act(peer);
        if (!violation.before_auth)
            peer.sendFrame(FramePeer::USER_DATA, 1, "after", true);

        if (violation.expected)
        {
            ASSERT_TRUE(client.waitError());
            // Time for a second error to appear; the comparison below accepts exactly one.
            pumpFor(30ms);
            EXPECT_EQ(client.errors, std::vector<ErrorCode>{*violation.expected});
            // Neither the offending frame nor the "after" frame behind it may reach the owner.
            EXPECT_TRUE(client.messages.empty());
            // Reporting the error is not enough: the channel must also close its side of the
            // connection.
            EXPECT_TRUE(pumpUntil([&]() { return peer.isClosed(); }));
        }
        else
        {
            ASSERT_TRUE(pumpUntil([&]() { return !client.messages.empty(); }));
            // The last message is compared, so the frame counts as carried on whatever the act
            // itself may have led to.
            EXPECT_EQ(client.messages.back().second, "after");
            EXPECT_TRUE(client.errors.empty());
        }
    });
}

// The two cases of undecryptable data differ in length: 40 bytes are enough to hold a tag and fail
// when it is checked, while the single byte of "x" cannot even hold the 16-byte tag. In service
// frames the parameter 1 marks a request and 0 an echo, so an echo that nobody asked for counts as
// a violation, whereas a request does not. The lambda at the end turns each row's name into the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Table, TcpChannelViolationTest,
    testing::Values(
        Violation{"ZeroLengthHeaderIsSkipped", false,
                  [](FramePeer& p) { p.sendHeader(FramePeer::USER_DATA, 1, 0); }, std::nullopt},
        Violation{"UnknownTypeIsIgnored", false,
                  [](FramePeer& p) { p.sendFrame(9, 0, "future", true); }, std::nullopt},
        Violation{"PeerEchoRequestIsAnswered", false,
                  [](FramePeer& p) { p.sendFrame(FramePeer::SERVICE, 1, "ping", true); },
                  std::nullopt},
        Violation{"AuthenticationAfterAuthentication", false,
                  [](FramePeer& p) { p.sendFrame(FramePeer::AUTHENTICATION, 0, "again", true); },
                  ErrorCode::INVALID_PROTOCOL},
        Violation{"UndecryptableUserData", false,
                  [](FramePeer& p) { p.sendFrame(FramePeer::USER_DATA, 1, pattern(40, 9), false); },
                  ErrorCode::CRYPTO_ERROR},
        Violation{"ShorterThanTheTag", false,
                  [](FramePeer& p) { p.sendFrame(FramePeer::USER_DATA, 1, "x", false); },
                  ErrorCode::CRYPTO_ERROR},
        Violation{"UnexpectedKeepAliveEcho", false,
                  [](FramePeer& p)
                  { p.sendFrame(FramePeer::SERVICE, 0, QByteArray(4, '\1'), true); },
                  ErrorCode::INVALID_PROTOCOL},
        Violation{"UserDataBeforeAuthentication", true,
                  [](FramePeer& p) { p.sendFrame(FramePeer::USER_DATA, 1, "early", false); },
                  ErrorCode::INVALID_PROTOCOL},
        // Another protocol's greeting, shorter than a header: no header or payload to wait for.
        Violation{"ShortGreetingOfAnotherProtocol", true,
                  [](FramePeer& p) { p.sendRaw(QByteArrayLiteral("+OK\r\n")); },
                  ErrorCode::INVALID_PROTOCOL},
        Violation{"ServiceBeforeAuthentication", true,
                  [](FramePeer& p) { p.sendFrame(FramePeer::SERVICE, 1, "ping", false); },
                  ErrorCode::INVALID_PROTOCOL},
        Violation{"PeerClosesTheConnection", false, [](FramePeer& p) { p.closeConnection(); },
                  ErrorCode::REMOTE_HOST_CLOSED}),
    [](const testing::TestParamInfo<Violation>& info) { return std::string(info.param.name); });

// tick() is given the time as an argument, so the test moves the clock forward instead of
// sleeping. The interval is bracketed: 29 s after the start asks for nothing, 31 s does. The
// counter travels as four bytes, most significant first, which makes the second request 00 00 00
// 01. Frame counts start at 2, for the hello and the credentials.
TEST(TcpChannelKeepAliveTest, RequestsEchoesAndTimesOut)
{
    FramePeer peer;
    ON_ASIO_THREAD({
        Client client;
        ASSERT_TRUE(client.start(peer));
        const auto now = std::chrono::steady_clock::now();

        // Within the interval nothing is asked.
        client.channel->tick(now + 29s);
        pumpFor(20ms);
        EXPECT_EQ(peer.frameCount(), 2u);

        // A quiet interval ends with a request carrying the counter; the echo advances it.
        client.channel->tick(now + 31s);
        ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 3; }));
        FramePeer::Frame request = peer.frames()[2];
        EXPECT_EQ(request.type, FramePeer::SERVICE);
        EXPECT_EQ(request.param, 1);
        EXPECT_EQ(request.payload, QByteArray(4, '\0'));
        pumpFor(30ms);  // The echo arrives and a new interval starts.

        client.channel->tick(std::chrono::steady_clock::now() + 31s);
        ASSERT_TRUE(pumpUntil([&]() { return peer.frameCount() == 4; }));
        EXPECT_EQ(peer.frames()[3].payload, QByteArray::fromHex("00000001"));
        pumpFor(30ms);

        // Traffic during the interval replaces the request.
        peer.sendFrame(FramePeer::USER_DATA, 1, "alive", true);
        ASSERT_TRUE(pumpUntil([&]() { return client.messages.size() == 1; }));
        client.channel->tick(std::chrono::steady_clock::now() + 31s);
        pumpFor(30ms);
        EXPECT_EQ(peer.frameCount(), 4u);
        EXPECT_TRUE(client.errors.empty());
    });

    // A peer that leaves requests unanswered. The request goes out at 31 s; at 60 s it has waited
    // 29 s and the channel must still be patient, at 62 s it has waited 31 s and the channel gives
    // up.
    FramePeer::Options silent;
    silent.answer_keep_alive = false;
    FramePeer quiet(silent);
    ON_ASIO_THREAD({
        Client client;
        ASSERT_TRUE(client.start(quiet));
        const auto now = std::chrono::steady_clock::now();
        client.channel->tick(now + 31s);
        ASSERT_TRUE(pumpUntil([&]() { return quiet.frameCount() == 3; }));
        client.channel->tick(now + 60s);
        pumpFor(20ms);
        EXPECT_TRUE(client.errors.empty());
        client.channel->tick(now + 62s);
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::SOCKET_TIMEOUT});
    });

    // A peer that answers with the wrong content. This is a protocol error and must be reported as
    // such at once, not as a time-out later.
    FramePeer::Options wrong;
    wrong.wrong_echo = true;
    FramePeer liar(wrong);
    ON_ASIO_THREAD({
        Client client;
        ASSERT_TRUE(client.start(liar));
        client.channel->tick(std::chrono::steady_clock::now() + 31s);
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
    });
}

// A resume before the connection has no lasting effect, so the owner has to resume again after the
// handshake. During the pause a tick one hour ahead must lead to neither a request nor a time-out,
// which the unchanged count of two handshake frames shows. Both frames sent meanwhile must then
// arrive in their order.
TEST(TcpChannelPauseTest, HeldFrameIsDeliveredFirstOnResume)
{
    FramePeer peer;
    ON_ASIO_THREAD({
        Client client;
        // Resuming before the connection exists changes nothing.
        client.channel->setPaused(false);
        EXPECT_TRUE(client.channel->isPaused());

        ASSERT_TRUE(client.start(peer));
        client.channel->setPaused(true);
        // A pause turns the keep-alive off.
        client.channel->tick(std::chrono::steady_clock::now() + 1h);

        peer.sendFrame(FramePeer::USER_DATA, 1, "one", true);
        peer.sendFrame(FramePeer::USER_DATA, 2, "two", true);
        pumpFor(50ms);
        EXPECT_TRUE(client.messages.empty());
        EXPECT_EQ(peer.frameCount(), 2u);

        client.channel->setPaused(false);
        ASSERT_TRUE(pumpUntil([&]() { return client.messages.size() == 2; }));
        EXPECT_EQ(client.messages[0], std::make_pair(quint8(1), QByteArray("one")));
        EXPECT_EQ(client.messages[1], std::make_pair(quint8(2), QByteArray("two")));
        EXPECT_TRUE(client.errors.empty());
    });
}

// Two kinds of misuse with different results: data sent before authentication is dropped and the
// channel goes on, while an empty payload on a running channel ends it with an error.
TEST(TcpChannelSendTest, MisuseIsRefused)
{
    // The unanswered handshake keeps the channel in the stage where user data is not yet allowed.
    // A count that stays at 1 means that nothing followed the hello.
    FramePeer::Options options;
    options.answer_handshake = false;
    FramePeer waiting(options);
    ON_ASIO_THREAD({
        Client client;
        client.connectTo(waiting);
        ASSERT_TRUE(pumpUntil([&]() { return waiting.frameCount() == 1; }));
        client.channel->send(1, "too early");  // Dropped with an error line.
        pumpFor(30ms);
        EXPECT_EQ(waiting.frameCount(), 1u);
        EXPECT_TRUE(client.errors.empty());
    });

    // An empty payload needs an authenticated channel, otherwise the first rule would drop it
    // before its size mattered.
    FramePeer peer;
    ON_ASIO_THREAD({
        Client client;
        ASSERT_TRUE(client.start(peer));
        client.channel->send(1, QByteArray());
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::INVALID_PROTOCOL});
    });
}

// The preamble has to be set before the connection is made, since it goes out ahead of the hello.
// That the handshake still succeeds shows that the frames behind it start at the right byte.
TEST(TcpChannelPreambleTest, PreambleGoesUnframedBeforeTheHandshake)
{
    FramePeer::Options options;
    // Matches the six characters of "RELAY!".
    options.preamble_size = 6;
    FramePeer peer(options);
    ON_ASIO_THREAD({
        Client client;
        client.channel->setPreamble("RELAY!");
        ASSERT_TRUE(client.start(peer));
        EXPECT_EQ(peer.preamble(), "RELAY!");
    });
}

// A listening socket whose backlog is full: the kernel drops further SYNs, so a connection
// attempt hangs until the caller gives up.
struct BlackHole
{
    BlackHole()
    {
        // Fills in the port, which the address on the next line needs.
        listener = loopbackSocket(0, &port);
        sockaddr_in address = loopbackAddress(port);
        // Nobody accepts these connections, so those that get through stay in the queue and keep
        // it full.
        for (int i = 0; i < 4; ++i)
        {
            // Non-blocking, because the attempts beyond the backlog get no answer and a blocking
            // connect would hang here. For the same reason the result of connect is not looked at:
            // an attempt still in progress is the normal case.
            int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
            // The sockets stay open as long as the object lives; they are what occupies the queue.
            fillers.push_back(fd);
        }
    }
    // Closes the descriptors it owns. A copy of the object would close the same numbers a second
    // time, so it must not be copied.
    ~BlackHole()
    {
        for (int fd : fillers) close(fd);
        close(listener);
    }
    int listener = -1;
    quint16 port = 0;
    std::vector<int> fillers;
};

TEST(TcpChannelConnectIntegrationTest, HostNamesAndLiterals)
{
    FramePeer peer;
    FramePeer::Options v6;
    v6.bind_address = "::1";
    FramePeer peer6(v6);

    const struct
    {
        // Printed with the failed checks, since the three cases share the same lines of test code.
        const char* host;
        const FramePeer* peer;
        const char* peer_address;
    } cases[] = {
        // The peer listens on IPv4 only: where the hosts file gives ::1 first, the channel
        // reaches it at the next address.
        {"localhost", &peer, "127.0.0.1"},
        {"::ffff:127.0.0.1", &peer, "127.0.0.1"},
        {"::1", &peer6, "::1"},
    };

    for (const auto& c : cases)
    {
        // The second connectTo names another port. If it replaced or disturbed the running
        // connection, an error would be expected in the wait that follows.
        ON_ASIO_THREAD({
            Client client;
            client.channel->connectTo(QString::fromLatin1(c.host), c.peer->port(), 5s);
            ASSERT_TRUE(
                pumpUntil([&]() { return client.authenticated > 0 || !client.errors.empty(); }))
                << c.host;
            EXPECT_TRUE(client.errors.empty()) << c.host;
            EXPECT_EQ(client.channel->peerAddress(), c.peer_address) << c.host;
            // A second connectTo on a connected channel does nothing.
            client.channel->connectTo(QStringLiteral("127.0.0.1"), 1, 1s);
            pumpFor(20ms);
            EXPECT_TRUE(client.errors.empty());
        });
    }
}

// Each block drives a new client into one kind of failure and expects a single error for it, also
// where a name may stand for several addresses.
TEST(TcpChannelConnectIntegrationTest, FailuresMapToTheirCodes)
{
    const RefusingPort refusing;
    const quint16 refused = refusing.port();
    // The list is checked right after connectTo returns and before the loop is pumped. An owner
    // may therefore finish its own setup after the call without an error signal arriving in the
    // middle of it.
    ON_ASIO_THREAD({
        Client client;
        client.channel->connectTo(QStringLiteral("127.0.0.1"), refused, 5s);
        EXPECT_TRUE(client.errors.empty());  // Never from inside connectTo.
        ASSERT_TRUE(client.waitError());
        pumpFor(20ms);
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::CONNECTION_REFUSED});
    });

    // "localhost" can resolve to an IPv6 and an IPv4 address. Both refuse, yet the owner must hear
    // of it once.
    ON_ASIO_THREAD({
        Client client;
        client.channel->connectTo(QStringLiteral("localhost"), refused, 5s);
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::CONNECTION_REFUSED});
    });

    // The top-level domain "invalid" is reserved and never resolves, so the test does not depend
    // on a name that somebody could register.
    ON_ASIO_THREAD({
        Client client;
        client.channel->connectTo(QStringLiteral("no-such-host.invalid"), 8050, 5s);
        ASSERT_TRUE(client.waitError());
        EXPECT_EQ(client.errors.size(), 1u);
        // Without name service here the resolver may answer "try again" instead of "not found".
        EXPECT_TRUE(client.errors[0] == ErrorCode::SPECIFIED_HOST_NOT_FOUND ||
                    client.errors[0] == ErrorCode::UNKNOWN);
    });

    // The attempt has to be silent at half of its 1 s limit and then fail. The extra 100 ms would
    // reveal a second error, for example from the abandoned attempt completing after the time-out.
    BlackHole hole;
    ON_ASIO_THREAD({
        Client client;
        client.channel->connectTo(QStringLiteral("127.0.0.1"), hole.port, 1s);
        pumpFor(500ms);
        EXPECT_TRUE(client.errors.empty());
        ASSERT_TRUE(client.waitError());
        pumpFor(100ms);
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::SOCKET_TIMEOUT});
        EXPECT_EQ(client.connected, 0);
    });
}

// Passes the address list in directly, so the order of the attempts does not depend on the
// resolver or the hosts file.
TEST(TcpChannelConnectIntegrationTest, FallsBackToTheNextAddress)
{
    FramePeer peer;
    const RefusingPort refusing;
    const quint16 refused = refusing.port();
    const asio::ip::address loopback = asio::ip::make_address("127.0.0.1");

    // The first address refuses, the second accepts. The refusal must stay internal: no error, and
    // one connected signal. The static_cast is unchecked and relies on create() returning a
    // TcpChannelNative for a direct channel with default proxy settings.
    ON_ASIO_THREAD({
        Client client;
        auto* native = static_cast<TcpChannelNative*>(client.channel.get());
        native->connectToEndpointsForTesting({{loopback, refused}, {loopback, peer.port()}}, 5s);
        ASSERT_TRUE(
            pumpUntil([&]() { return client.authenticated > 0 || !client.errors.empty(); }));
        EXPECT_TRUE(client.errors.empty());
        EXPECT_EQ(client.connected, 1);
    });

    // Here the last address refuses as well, and only then may the error come out, once and not
    // per address.
    ON_ASIO_THREAD({
        Client client;
        auto* native = static_cast<TcpChannelNative*>(client.channel.get());
        native->connectToEndpointsForTesting({{loopback, refused}, {loopback, refused}}, 5s);
        ASSERT_TRUE(client.waitError());
        pumpFor(20ms);
        EXPECT_EQ(client.errors, std::vector<ErrorCode>{ErrorCode::CONNECTION_REFUSED});
    });
}

// Destroys the channel at three stages and then keeps the loop running for 1200 ms. That is longer
// than the 1 s connect limits, so a timer or completion handler that still referred to a destroyed
// channel would have run by then.
TEST(TcpChannelLifetimeTest, DestroyingWithOperationsInFlightIsSilent)
{
    FramePeer peer;
    BlackHole hole;

    // The flag lives outside the three inner scopes because the connected lambdas refer to it, and
    // it is read after the last wait. In the third scope watch() comes after start(), so the
    // normal connected signal does not set it.
    ON_ASIO_THREAD({
        bool signalled = false;
        auto watch = [&](TcpChannel* channel)
        {
            QObject::connect(channel, &TcpChannel::sig_errorOccurred, [&]() { signalled = true; });
            QObject::connect(channel, &TcpChannel::sig_connected, [&]() { signalled = true; });
        };

        // While resolving.
        {
            Client client;
            watch(client.channel.get());
            client.channel->connectTo(QStringLiteral("localhost"), peer.port(), 1s);
            client.channel.reset();
        }
        // While a connection attempt hangs; its time-out later runs out without effect.
        {
            Client client;
            watch(client.channel.get());
            client.channel->connectTo(QStringLiteral("127.0.0.1"), hole.port, 1s);
            pumpFor(20ms);
            client.channel.reset();
        }
        // With a read pending and frames queued for writing.
        {
            Client client;
            ASSERT_TRUE(client.start(peer));
            watch(client.channel.get());
            for (int i = 0; i < 10; ++i) client.channel->send(1, pattern(100000, 1));
            client.channel.reset();
        }
        pumpFor(1200ms);
        EXPECT_FALSE(signalled);
    });
}

// Logging has to be set up first, because the test also counts the lines that errorToString
// writes. A temporary directory keeps the log of other runs out of that count.
TEST(TcpChannelErrorTest, TextsAndSystemErrorMapping)
{
    QTemporaryDir dir;
    LoggingSettings settings;
    settings.destinations = LOG_TO_FILE;
    settings.min_log_level = LOG_LS_INFO;
    settings.log_dir = dir.path();
    ASSERT_TRUE(initLogging(settings));

    EXPECT_EQ(TcpChannel::errorToString(ErrorCode::UNKNOWN),
              QStringLiteral("An unknown error occurred."));
    // SUCCESS is not an error, so it has no text of its own. It shares the fallback with UNKNOWN
    // but also leaves a line in the log.
    EXPECT_EQ(TcpChannel::errorToString(ErrorCode::SUCCESS),
              QStringLiteral("An unknown error occurred."));
    // One past the last code that has a text, 16.
    EXPECT_EQ(TcpChannel::errorToString(static_cast<ErrorCode>(17)),
              QStringLiteral("An unknown error occurred."));
    EXPECT_EQ(TcpChannel::errorToString(ErrorCode::PROXY_DESTINATION_UNREACHABLE),
              QStringLiteral("Proxy server could not connect to the destination host."));
    EXPECT_EQ(TcpChannel::errorToString(ErrorCode::ACCESS_DENIED),
              QStringLiteral("Wrong user name or password."));
    // Codes 2 to 16 must each have a text of their own. A code added to the enum without a text
    // would otherwise be shown as an unknown error.
    for (int code = 2; code <= 16; ++code)
    {
        EXPECT_NE(TcpChannel::errorToString(static_cast<ErrorCode>(code)),
                  QStringLiteral("An unknown error occurred."))
            << code;
    }

    QFile log(loggingFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // Two lines, for SUCCESS and for 17. UNKNOWN uses the same text without being logged, and the
    // loop over the known codes must log nothing either.
    EXPECT_EQ(text.count(QStringLiteral("Unknown error code:")), 2) << text.toStdString();
    // The space and line break after the number keep 1 from also matching the line for 17.
    EXPECT_TRUE(text.contains(QStringLiteral("Unknown error code: 1 \n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Unknown error code: 17 \n")));
    shutdownLogging();

    // The asio values convert to std::error_code on their own. The UNKNOWN rows matter as much as
    // the others: a name lookup that may succeed later must not be reported as a missing host, and
    // a code from the generic category must not be taken for a system error because of its number.
    const struct
    {
        std::error_code error;
        ErrorCode expected;
    } mapping[] = {
        {asio::error::host_not_found, ErrorCode::SPECIFIED_HOST_NOT_FOUND},
        {asio::error::host_not_found_try_again, ErrorCode::UNKNOWN},
        {asio::error::connection_refused, ErrorCode::CONNECTION_REFUSED},
        {asio::error::address_in_use, ErrorCode::ADDRESS_IN_USE},
        {asio::error::timed_out, ErrorCode::SOCKET_TIMEOUT},
        {asio::error::host_unreachable, ErrorCode::ADDRESS_NOT_AVAILABLE},
        {asio::error::connection_reset, ErrorCode::REMOTE_HOST_CLOSED},
        {asio::error::eof, ErrorCode::REMOTE_HOST_CLOSED},
        {asio::error::network_down, ErrorCode::NETWORK_ERROR},
        {asio::error::network_unreachable, ErrorCode::UNKNOWN},
        {asio::error::operation_aborted, ErrorCode::UNKNOWN},
        {std::error_code(111, std::generic_category()), ErrorCode::UNKNOWN},
    };
    for (const auto& m : mapping)
        EXPECT_EQ(TcpChannel::errorCodeFromSystemError(m.error), m.expected) << m.error.message();
}

// The result mixes a tenth of the new rate with nine tenths of the previous speed. For the first
// line, 1000 bytes in 1.5 s are 666.7 per second, a tenth of that is 66.7, and the fraction is cut
// off to give 66.
TEST(TcpChannelSpeedTest, SpeedIsComputedInFloatingPoint)
{
    // 1000 bytes over 1.5 s: an integer 1000 / 1500 would make every long tick read 0.
    EXPECT_EQ(TcpChannel::calculateSpeed(0, 1000, 1500ms), 66);
    // With no previous speed, 1,000,000 bytes in one second count for a tenth.
    EXPECT_EQ(TcpChannel::calculateSpeed(0, 1000000, 1000ms), 100000);
    // 0.9 * 100,000 + 0.1 * 1,000,000 = 190,000.
    EXPECT_EQ(TcpChannel::calculateSpeed(100000, 1000000, 1000ms), 190000);
    // No time has passed, so there is no rate to compute; the previous speed stays and the
    // division by zero is avoided.
    EXPECT_EQ(TcpChannel::calculateSpeed(500, 1000, 0ms), 500);
    // The rate is far beyond the range of int. It has to be limited before the conversion, which
    // is undefined for a floating-point value that does not fit.
    EXPECT_EQ(TcpChannel::calculateSpeed(0, quint64(1) << 62, 1ms), INT_MAX);
}

// There is no socket yet to apply a size to, so the calls must report failure instead of
// pretending to have worked.
TEST(TcpChannelSpeedTest, BufferSizesBeforeConnecting)
{
    ON_ASIO_THREAD({
        Client client;
        EXPECT_FALSE(client.channel->setReadBufferSize(2097152));
        EXPECT_FALSE(client.channel->setWriteBufferSize(2097152));
    });
}

}  // namespace

namespace
{

// Shared by the authenticator below and by MemoryPeer. Both must use the same value or no frame
// opens.
const QByteArray kMemoryIv(12, 'i');

// Finishes at once with keys over an empty transcript, so a test can seal and open the frames.
class InstantAuthenticator final : public Authenticator
{
public:
    // The flag picks the moment when the keys become available. With true that is when the channel
    // starts the authenticator; with false it is right here, so MemoryPeer can ask for session
    // keys from an object that was never started.
    explicit InstantAuthenticator(bool finish_on_start) : finish_on_start_(finish_on_start)
    {
        own_iv_ = kMemoryIv;
        peer_iv_ = kMemoryIv;
        if (!finish_on_start_)
            setSessionKeyReady();
    }

protected:
    bool onStarted() override
    {
        if (finish_on_start_)
        {
            // The keys are marked ready before finish() reports success, so whoever reacts to the
            // success can already ask for them.
            setSessionKeyReady();
            finish(FROM_HERE, SUCCESS);
        }
        return true;
    }
    void onReceived(const QByteArray&) override {}
    QByteArray keyLabel(Direction direction) const override
    {
        // A label per direction gives each direction its own key, although both use the same IV.
        return direction == ENCRYPT ? QByteArrayLiteral("out") : QByteArrayLiteral("in");
    }

private:
    const bool finish_on_start_;
};

// A channel over memory: the test decides what each read gets and when each write completes.
class MemoryChannel final : public TcpChannel
{
public:
    MemoryChannel()
        : TcpChannel(Type::DIRECT, std::make_unique<InstantAuthenticator>(true), nullptr)
    {
    }

    // The order counts: authentication needs the connection, and a resume before the connection
    // would have no effect. The authenticator finishes as soon as it is started, so the channel
    // can take user data when this returns.
    void start()
    {
        setConnected("memory");
        doAuthentication();
        setPaused(false);
    }

    // The stored buffer pointer doubles as the flag: it is set when the channel asks for a read
    // and cleared when the read is answered or the transport is closed.
    bool readPending() const { return read_data_ != nullptr; }

    // Hands up to |size| bytes of |input| from |offset| to the pending read; the count given.
    size_t feed(const QByteArray& input, qsizetype* offset, size_t size)
    {
        // Bounded by what the caller offers, what the channel asked for and what is left of the
        // input. The caller must have checked readPending(), since there is no buffer to copy into
        // otherwise.
        size = std::min({size, read_size_, static_cast<size_t>(input.size() - *offset)});
        char* data = static_cast<char*>(read_data_);
        // Cleared before the completion is reported, because the channel may ask for its next read
        // from inside onReadCompleted and readTransport expects the slot to be free.
        read_data_ = nullptr;
        memcpy(data, input.constData() + *offset, size);
        *offset += static_cast<qsizetype>(size);
        onReadCompleted(std::error_code(), size);
        return size;
    }

    // The frames of each write handed to the transport, completed or not.
    std::vector<std::vector<QByteArray>> writes;
    void completeWrite(size_t index)
    {
        // Reports the whole write as done, so partial writes do not occur here. The sum is
        // finished before the call below, which may append to writes and move its elements.
        size_t bytes = 0;
        for (const QByteArray& frame : writes[index]) bytes += static_cast<size_t>(frame.size());
        onWriteCompleted(std::error_code(), bytes);
    }

    // Every low-water mark the channel asked for, in order.
    std::vector<size_t> low_waters;

    // Does nothing, as start() takes the place of a real connection.
    void connectTo(const QString&, quint16, std::chrono::seconds) override {}
    bool setReadBufferSize(int) override { return false; }
    bool setWriteBufferSize(int) override { return false; }

protected:
    void readTransport(void* data, size_t size) override
    {
        // The channel must wait for one read to complete before asking for the next; a second
        // buffer would overwrite the first here.
        EXPECT_EQ(read_data_, nullptr) << "two reads in flight";
        read_data_ = data;
        read_size_ = size;
    }
    void writeTransport(const QByteArray* frames, qsizetype count) override
    {
        // Keeps QByteArray copies, which share their data by reference count, so the frames can
        // still be inspected after the channel has dropped its own.
        writes.emplace_back(frames, frames + count);
    }
    // A closed transport answers no more reads, so a feeding loop that checks readPending() stops
    // here.
    void closeTransport() override { read_data_ = nullptr; }
    void setReadLowWater(size_t bytes) override { low_waters.push_back(bytes); }

private:
    // Buffer lent by the channel for the read in progress, null when there is none.
    void* read_data_ = nullptr;
    // Meaningful only while read_data_ is set.
    size_t read_size_ = 0;
};

// The peer's side of MemoryChannel: seals what the channel opens and opens what it seals.
struct MemoryPeer
{
    MemoryPeer()
    {
        // Derives the same keys as the channel without a handshake, because the labels are fixed
        // and the transcript is empty.
        InstantAuthenticator keys(false);
        // The directions are crossed: the peer seals with the key that the channel decrypts with,
        // and the other way round below.
        encryptor = StreamEncryptor::create(keys.sessionKey(Authenticator::DECRYPT), kMemoryIv);
        decryptor = StreamDecryptor::create(keys.sessionKey(Authenticator::ENCRYPT), kMemoryIv);
    }

    // Builds a complete frame: 8 header bytes, the encrypted payload and the tag. Byte 0 is the
    // type, byte 1 the parameter, bytes 2 and 3 stay zero, and bytes 4 to 7 hold the length,
    // lowest byte first. A payload of 1000 bytes gives the length 1016, written as F8 03 00 00,
    // and a frame of 1024 bytes.
    QByteArray frame(uint8_t param, const QByteArray& payload)
    {
        const uint32_t length = static_cast<uint32_t>(payload.size() + kTag);
        QByteArray frame(static_cast<qsizetype>(8 + length), '\0');
        uint8_t* out = reinterpret_cast<uint8_t*>(frame.data());
        out[0] = TcpChannel::USER_DATA_FRAME;
        out[1] = param;
        for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(length >> (8 * i));
        // The header is passed along as additional data that the tag covers, so it has to be
        // complete before this call; a byte changed afterwards would make the frame fail to open.
        encryptor->encrypt(payload.constData(), payload.size(), out, 8, out + 8);
        return frame;
    }

    // Reverses frame(). The input must have at least 24 bytes, header and tag. A frame that does
    // not open yields a marker text, so a comparison of whole lists fails with a readable value.
    QByteArray open(const QByteArray& frame)
    {
        QByteArray plain(frame.size() - 8 - static_cast<qsizetype>(kTag), '\0');
        if (!decryptor->decrypt(frame.constData() + 8, frame.size() - 8, frame.constData(), 8,
                                plain.data()))
            return QByteArray("<does not open>");
        return plain;
    }

    std::unique_ptr<StreamEncryptor> encryptor;
    std::unique_ptr<StreamDecryptor> decryptor;
};

}  // namespace

// The same stream cut into reads of every kind: several frames to a read, frames split inside
// the header and the payload, a frame larger than the read buffer, an empty frame in between.
TEST(TcpChannelFramingTest, MessagesDoNotDependOnHowTheStreamIsCut)
{
    // One payload is 12,345 bytes larger than the read buffer, so it cannot arrive in one read
    // whatever the cut.
    const std::vector<QByteArray> payloads = {
        pattern(1, 'a'),     pattern(1000, 'b'),
        pattern(3, 'c'),     pattern(size_t(TcpChannel::kReadBufferSize) + 12345, 'd'),
        pattern(70000, 'e'), pattern(2, 'f')};

    // The largest value means as much as the channel asks for. 1 and 5 split the 8-byte header, 8
    // lines up with it at first, and 1031 drifts across the frame boundaries.
    for (size_t piece :
         {size_t(1) << 30, size_t(1), size_t(5), size_t(8), size_t(1031), size_t(65536)})
    {
        SCOPED_TRACE(piece);
        // A new peer for each cut, so that its encryption state starts over together with that of
        // the new channel.
        MemoryPeer peer;
        QByteArray stream;
        for (size_t i = 0; i < payloads.size(); ++i)
        {
            // The index is sent as the parameter and comes back as the message id. After the third
            // frame a bare header with length 0 is inserted; its size is given explicitly because
            // the text would otherwise end at the first zero byte.
            stream += peer.frame(static_cast<uint8_t>(i), payloads[i]);
            if (i == 2)
                stream += QByteArray("\3\0\0\0\0\0\0\0", 8);
        }

        MemoryChannel channel;
        std::vector<std::pair<quint8, QByteArray>> messages;
        std::vector<ErrorCode> errors;
        QObject::connect(&channel, &TcpChannel::sig_messageReceived,
                         [&](quint8 id, const QByteArray& data)
                         { messages.emplace_back(id, data); });
        QObject::connect(&channel, &TcpChannel::sig_errorOccurred,
                         [&](ErrorCode code) { errors.push_back(code); });
        channel.start();
        ASSERT_TRUE(channel.isAuthenticated());
        channel.setPaused(false);

        qsizetype offset = 0;
        // Also ends when the channel stops reading, for instance after an error, which the offset
        // check below then reports.
        while (offset < stream.size() && channel.readPending())
            channel.feed(stream, &offset, piece);

        EXPECT_EQ(offset, stream.size());
        EXPECT_TRUE(errors.empty());
        // Must hold before the loop indexes messages by the position of the payload.
        ASSERT_EQ(messages.size(), payloads.size());
        for (size_t i = 0; i < payloads.size(); ++i)
        {
            EXPECT_EQ(messages[i].first, i);
            EXPECT_EQ(messages[i].second, payloads[i]) << "message " << i;
        }
        EXPECT_TRUE(channel.readPending());
        // Counts the raw stream, including headers, tags and the 8 bytes of the empty frame.
        EXPECT_EQ(channel.totalRx(), static_cast<quint64>(stream.size()));
    }
}

// A pause from inside the signal holds the rest of a read, asks for nothing more, and a pause
// and resume inside the same signal carries on with the frames already read.
TEST(TcpChannelFramingTest, PauseInsideTheSignalHoldsTheRestOfTheRead)
{
    MemoryPeer peer;
    QByteArray stream;
    // Four frames of 8 + 10 + 16 = 34 bytes, 136 in all, so that a single read brings them
    // together.
    for (int i = 0; i < 4; ++i)
        stream += peer.frame(static_cast<uint8_t>(i), pattern(10, static_cast<char>('a' + i)));

    MemoryChannel channel;
    std::vector<quint8> ids;
    QObject::connect(&channel, &TcpChannel::sig_messageReceived,
                     [&](quint8 id, const QByteArray&)
                     {
                         // Recorded before the pause calls, so the order of ids is the order of
                         // delivery even if a resume were to deliver from inside the handler.
                         ids.push_back(id);
                         if (id == 0)
                         {
                             // The resume comes while the channel is still handing out frame 0. It
                             // must neither deliver that frame again nor lose the ones behind it.
                             channel.setPaused(true);
                             channel.setPaused(false);
                         }
                         if (id == 1)
                             channel.setPaused(true);
                     });
    channel.start();
    channel.setPaused(false);

    qsizetype offset = 0;
    channel.feed(stream, &offset, static_cast<size_t>(stream.size()));
    // Frames 2 and 3 were in the same read but arrived behind the pause, so the channel has to
    // keep them.
    EXPECT_EQ(ids, (std::vector<quint8>{0, 1}));
    EXPECT_FALSE(channel.readPending());

    // No event loop runs in this test, so the held frames must be delivered from inside this call.
    // After that the channel is out of data and asks for the next read.
    channel.setPaused(false);
    EXPECT_EQ(ids, (std::vector<quint8>{0, 1, 2, 3}));
    EXPECT_TRUE(channel.readPending());
}

// Frames queued while a write is in flight go out together in the next one, at most 64 frames or
// 1 MiB to a write, in order, and no second write starts before the first completes.
TEST(TcpChannelFramingTest, QueuedFramesGoOutInBoundedGatheredWrites)
{
    MemoryChannel channel;
    channel.start();
    ASSERT_TRUE(channel.isAuthenticated());
    MemoryPeer peer;

    std::vector<QByteArray> sent;
    auto send = [&](const QByteArray& payload)
    {
        sent.push_back(payload);
        channel.send(1, payload);
    };
    // Nothing is in flight yet, so this frame goes to the transport at once and alone. It is left
    // uncompleted to make the following frames queue up.
    send(pattern(10, 'x'));
    ASSERT_EQ(channel.writes.size(), 1u);
    for (int i = 0; i < 100; ++i) send(pattern(100 + i, static_cast<char>(i)));
    // 614,400 bytes each, 614,424 as a frame: one fits below 1 MiB, two make 1,228,848 and do not.
    for (int i = 0; i < 3; ++i) send(pattern(600 * 1024, static_cast<char>('A' + i)));
    EXPECT_EQ(channel.writes.size(), 1u);

    // Completing a write may start the next one, so the size is read again in each round and the
    // loop runs until the queue is empty.
    for (size_t i = 0; i < channel.writes.size(); ++i) channel.completeWrite(i);

    std::vector<size_t> counts;
    std::vector<QByteArray> opened;
    for (const auto& write : channel.writes)
    {
        counts.push_back(write.size());
        qsizetype bytes = 0;
        for (const QByteArray& frame : write)
        {
            bytes += frame.size();
            opened.push_back(peer.open(frame));
        }
        // A lone frame may exceed the limit, since it cannot be divided between writes; the limit
        // binds where frames are gathered.
        if (write.size() > 1)
        {
            EXPECT_LE(bytes, TcpChannel::kMaxWriteBatchBytes);
        }
    }
    // 1, then 64 small ones, then 36 small ones and the first large one (1 MiB is reached), then
    // each large one alone.
    EXPECT_EQ(counts, (std::vector<size_t>{1, 64, 37, 1, 1}));
    // Equality covers order, loss and duplication in one check, and shows that the frames were
    // sealed in the order in which they were sent.
    EXPECT_EQ(opened, sent);
    // 24 bytes per frame, header and tag, are added to the payloads.
    EXPECT_EQ(channel.totalTx(),
              [&]()
              {
                  quint64 total = 0;
                  for (const QByteArray& payload : sent) total += payload.size() + 8 + kTag;
                  return total;
              }());
}

// While a large frame is partly read, the transport is asked to wake for the rest of it only,
// never for more than that frame still needs (the peer may send nothing after it); small
// remainders and frame boundaries go back to waking for every byte.
TEST(TcpChannelFramingTest, LowWaterMarkAsksForTheRestOfALargeFrame)
{
    // The large frame has 100,024 bytes and the small one 3024, so the stream ends at 103,048.
    MemoryPeer peer;
    const QByteArray large = peer.frame(1, pattern(100000, 'L'));
    const QByteArray small = peer.frame(2, pattern(3000, 's'));
    const QByteArray stream = large + small;

    MemoryChannel channel;
    std::vector<quint8> ids;
    QObject::connect(&channel, &TcpChannel::sig_messageReceived,
                     [&](quint8 id, const QByteArray&) { ids.push_back(id); });
    channel.start();
    ASSERT_TRUE(channel.isAuthenticated());
    channel.setPaused(false);
    ASSERT_TRUE(channel.readPending());

    struct Step
    {
        size_t piece;
        size_t low_water;  // What the read after this piece waits for.
    };
    // Offsets after the steps: 5, 1000, 61,000, 99,924, 100,034 and 103,048. At 1000 the large
    // frame still lacks 99,024 bytes, at 61,000 it lacks 39,024, and these are the marks expected.
    // At 99,924 just 100 are missing, too few to be worth waiting for as a block.
    const size_t large_size = static_cast<size_t>(large.size());
    const std::vector<Step> steps = {
        {5, 1},                         // Inside the header: any byte.
        {995, large_size - 1000},       // The rest of the large frame.
        {60000, large_size - 61000},    // Less of it, never more than it needs.
        {large_size - 61000 - 100, 1},  // 100 bytes missing: every byte again.
        {100 + 10, 1},                  // Into the small frame.
        {static_cast<size_t>(small.size()) - 10, 1}};

    qsizetype offset = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(offset);
        ASSERT_TRUE(channel.readPending());
        // The pieces must fit into the read that the channel asked for. If one were cut short, the
        // later offsets would shift, and the marks or the final offset would not match.
        channel.feed(stream, &offset, step.piece);
        ASSERT_FALSE(channel.low_waters.empty());
        // The latest mark is the one in force for the pending read. One left too high at a frame
        // boundary could leave a shorter frame unread in the socket.
        EXPECT_EQ(channel.low_waters.back(), step.low_water);
        // Looks at the whole history, so a mark that was too high for a moment and then corrected
        // is found as well.
        for (size_t mark : channel.low_waters)
        {
            EXPECT_LE(mark, large_size);
        }
    }
    EXPECT_EQ(offset, stream.size());
    EXPECT_EQ(ids, (std::vector<quint8>{1, 2}));
}
