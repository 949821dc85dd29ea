/*
 * Drives the authenticator base class without a real handshake: a small subclass opens its
 * protected steps and the tests call them directly. They check that the session keys follow the
 * transcript and the direction, that an object runs once and then stays finished, that a timeout
 * ends a run, and which facts about the peer are accepted. The timeout case is the one that waits
 * for events; the others read the result right after the call.
 */
#include "base/net/authenticator.h"

#include "messages/peer.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

// The base alone, with its protected steps opened up for the test.
class BareAuthenticator final : public Authenticator
{
public:
    using Authenticator::appendTranscript;
    using Authenticator::finish;
    using Authenticator::setPeerArch;
    using Authenticator::setPeerComputerName;
    using Authenticator::setPeerDisplayName;
    using Authenticator::setPeerOsName;
    using Authenticator::setPeerVersion;
    using Authenticator::setSessionKeyReady;

    // Counts the messages that the base lets through to onReceived(), so a test can tell a dropped
    // message from a delivered one.
    int received = 0;

protected:
    // Reports success without sending anything, so after start() the object stays PENDING until
    // the test finishes it or the timeout does.
    bool onStarted() override { return true; }
    void onReceived(const QByteArray&) override { ++received; }
    // The two directions need different labels: both keys are taken over the same transcript, and
    // KeysFollowTheTranscript expects them to differ.
    QByteArray keyLabel(Direction direction) const override
    {
        return direction == ENCRYPT ? QByteArray("client->host") : QByteArray("host->client");
    }
};

proto::peer::Version version(uint32_t major, uint32_t minor, uint32_t patch, uint32_t revision = 0)
{
    proto::peer::Version result;
    result.set_major(major);
    result.set_minor(minor);
    result.set_patch(patch);
    result.set_revision(revision);
    return result;
}

}  // namespace

TEST(AuthenticatorTest, KeysFollowTheTranscript)
{
    BareAuthenticator a;
    // Before setSessionKeyReady() both directions give an empty key instead of one made from an
    // unfinished transcript.
    EXPECT_TRUE(a.sessionKey(Authenticator::ENCRYPT).isEmpty());
    EXPECT_TRUE(a.sessionKey(Authenticator::DECRYPT).isEmpty());

    a.appendTranscript(QByteArray("hello"));
    a.setSessionKeyReady();
    // Held by value, so the keys taken here can be compared with those asked for after the
    // transcript has changed.
    const SecureByteArray encrypt = a.sessionKey(Authenticator::ENCRYPT);
    const SecureByteArray decrypt = a.sessionKey(Authenticator::DECRYPT);
    EXPECT_EQ(encrypt.size(), 32);
    EXPECT_EQ(decrypt.size(), 32);
    EXPECT_NE(encrypt, decrypt);
    // Asked again over the same transcript: the same key.
    EXPECT_EQ(a.sessionKey(Authenticator::ENCRYPT), encrypt);

    // One more byte gives an unrelated key; the one already taken stays as it was.
    a.appendTranscript(SecureByteArray(QByteArray("!")));
    // There is no second setSessionKeyReady() here: the key follows the transcript as it stands at
    // the call, not as it stood when the keys became ready.
    EXPECT_NE(a.sessionKey(Authenticator::ENCRYPT), encrypt);

    // "hellp" has the length of "hello" and differs in the last letter only, so the content of the
    // transcript must decide the key, not its size.
    BareAuthenticator b;
    b.appendTranscript(QByteArray("hellp"));
    b.setSessionKeyReady();
    EXPECT_NE(b.sessionKey(Authenticator::ENCRYPT), encrypt);
}

TEST(AuthenticatorTest, RunsOnceAndIgnoresMessagesAfterFinish)
{
    BareAuthenticator a;
    QSignalSpy finished(&a, &Authenticator::sig_finished);

    // A message that comes before start() is dropped, not queued: after the next message the count
    // is 1, not 2.
    a.onIncomingMessage("early");
    EXPECT_EQ(a.received, 0);

    a.start();
    EXPECT_EQ(a.state(), Authenticator::State::PENDING);
    a.onIncomingMessage("one");
    EXPECT_EQ(a.received, 1);

    a.start();  // Logged and ignored.
    EXPECT_EQ(a.state(), Authenticator::State::PENDING);

    // The spy is read without running an event loop, so finish() has to emit the signal before it
    // returns.
    a.finish(FROM_HERE, Authenticator::SESSION_DENIED);
    EXPECT_EQ(a.state(), Authenticator::State::FAILED);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].value<Authenticator::ErrorCode>(), Authenticator::SESSION_DENIED);

    a.onIncomingMessage("late");
    EXPECT_EQ(a.received, 1);
    // A finished object cannot be started again; the state stays FAILED instead of going back to
    // PENDING.
    a.start();
    EXPECT_EQ(a.state(), Authenticator::State::FAILED);
}

TEST(AuthenticatorTest, TimeOutIsUnknownError)
{
    BareAuthenticator a;
    a.setTimeout(std::chrono::milliseconds(20));
    QSignalSpy finished(&a, &Authenticator::sig_finished);
    a.start();
    // wait() runs an event loop so that the timer can fire. It returns as soon as the signal
    // arrives, so the 2000 ms are only an upper bound for the 20 ms timeout.
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(finished[0][0].value<Authenticator::ErrorCode>(), Authenticator::UNKNOWN_ERROR);
    EXPECT_EQ(a.state(), Authenticator::State::FAILED);
}

TEST(AuthenticatorTest, PeerVersionRules)
{
    BareAuthenticator a;
    EXPECT_FALSE(a.setPeerVersion(version(1000, 0, 0)));
    EXPECT_FALSE(a.setPeerVersion(version(0, 1000, 0)));
    // A revision alone does not make a version: 0.0.0 with revision 55 is refused just as an empty
    // message is.
    EXPECT_FALSE(a.setPeerVersion(version(0, 0, 0, 55)));
    EXPECT_FALSE(a.setPeerVersion(proto::peer::Version()));
    EXPECT_TRUE(a.peerVersion().isNull());

    EXPECT_TRUE(a.setPeerVersion(version(0, 0, 1)));
    EXPECT_EQ(a.peerVersion(), QVersionNumber(0, 0, 1));
    // 999 is the largest value accepted for the three parts. The revision has no such limit and is
    // not kept: 4000000000 passes, and the stored version still equals 999.999.999.
    EXPECT_TRUE(a.setPeerVersion(version(999, 999, 999, 4000000000u)));
    EXPECT_EQ(a.peerVersion(), QVersionNumber(999, 999, 999));

    // A refused value keeps the previous one.
    EXPECT_FALSE(a.setPeerVersion(version(1000, 0, 0)));
    EXPECT_EQ(a.peerVersion(), QVersionNumber(999, 999, 999));
}

TEST(AuthenticatorTest, PeerTextRules)
{
    // One setter call and its expected outcome. The value is a std::string because one row holds a
    // NUL byte in the middle, which a plain C string could not carry.
    struct Row
    {
        const char* field;
        std::string value;
        bool accepted;
    };
    const std::string letter = "\xD0\x96";  // One Cyrillic letter, two bytes.
    // 64 letters of two bytes each make 128 bytes. The display name accepts them and refuses a
    // 65th, so its limit counts characters, not bytes.
    std::string letters64;
    for (int i = 0; i < 64; ++i) letters64 += letter;

    const Row rows[] = {
        {"os", "Debian GNU/Linux 12 (bookworm)", true},
        {"os", "", false},
        {"os", "   ", false},
        {"os", std::string(64, 'o'), true},
        {"os", std::string(65, 'o'), false},
        {"os", "Linux\tx", false},
        {"os", "Linux\xC3\x28", false},  // Not UTF-8.
        {"os", std::string("Lin\0ux", 6), false},
        {"computer", "my-pc (2)", true},
        {"computer", "\xD0\xA1\xD0\xB5\xD1\x80\xD0\xB2\xD0\xB5\xD1\x80", true},
        {"computer", "pc/1", false},
        {"computer", "pc:1", false},
        {"computer", " ", false},
        {"computer", std::string(65, 'c'), false},
        {"arch", "x86_64", true},
        {"arch", "arm64-v8a", true},
        {"arch", "", false},
        {"arch", "x86 64", false},
        {"arch", std::string(32, 'a'), true},
        {"arch", std::string(33, 'a'), false},
        {"display", "", true},
        {"display", letters64, true},
        {"display", letters64 + letter, false},
        {"display", "Name\n", false},
    };

    for (const Row& row : rows)
    {
        // A new object for each row, so a value kept from an earlier row cannot be mistaken for
        // one kept now.
        BareAuthenticator a;
        const std::string field = row.field;
        bool accepted = false;
        // Will point to the string inside the authenticator of this row, so it must not be used
        // beyond this pass of the loop.
        const std::string* kept = nullptr;
        if (field == "os")
        {
            accepted = a.setPeerOsName(row.value);
            kept = &a.peerOsName();
        }
        else if (field == "computer")
        {
            accepted = a.setPeerComputerName(row.value);
            kept = &a.peerComputerName();
        }
        else if (field == "arch")
        {
            accepted = a.setPeerArch(row.value);
            kept = &a.peerArch();
        }
        else
        {
            accepted = a.setPeerDisplayName(row.value);
            kept = &a.peerDisplayName();
        }
        EXPECT_EQ(accepted, row.accepted) << field << " '" << row.value << "'";
        // Kept as received, untrimmed; nothing kept when refused.
        EXPECT_EQ(*kept, row.accepted ? row.value : std::string()) << field;
    }
}
