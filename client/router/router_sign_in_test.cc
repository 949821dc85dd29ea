/*
 * Follows a sign-in from the two-factor challenge to an online session. The test tree's one-time
 * password generator is first compared with published vectors and two outside tools, because later
 * tests answer the router with its codes. One fixture then injects challenges and login results
 * into a controller that has no worker, and looks at the prompt, the status, the events and the
 * stored record. The other runs the controller against a fake router on loopback. In both, a login
 * result counts when a challenge was answered on the same connection, and is refused otherwise.
 */
#include "base/crypto/os_crypt.h"
#include "client/router/router_2fa.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/router/router_controller_fixture.h"
#include "client/router/router_test_util.h"
#include "client/router/router_worker.h"
#include "client/router/two_factor_prompt.h"
#include "client/storage/router_store.h"
#include "messages/router_constants.h"
#include "tests/peers/totp.h"
#include "tests/support/test_util.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace
{

using router_test::RouterControllerFixture;

// Used for the stored account and also as the key of the fake router's two-factor options. The two
// have to match, or the router would not apply those options to the account that signs in.
const QString kOperator = QStringLiteral("operator");
const QString kOperatorPassword = QStringLiteral("operator pass");

// The code an authenticator app shows for the secret of |uri| now.
SecureString codeFor(const QString& uri)
{
    // The secret sits in the query of the URI as base32 text. Full decoding undoes any
    // percent-encoding before it is turned back into bytes.
    const QString secret =
        QUrlQuery(QUrl(uri)).queryItemValue(QStringLiteral("secret"), QUrl::FullyDecoded);
    // A code depends on the clock, so it should be made just before it is submitted and not kept
    // for later.
    return SecureString(Totp::code(Totp::fromBase32(secret), QDateTime::currentSecsSinceEpoch()));
}

// Returns a code that is sure to differ from the right one: "111111" if that happens to be
// "000000", and "000000" in every other case.
QString wrongCode(const SecureString& right)
{
    return right.toString() == QStringLiteral("000000") ? QStringLiteral("111111")
                                                        : QStringLiteral("000000");
}

QByteArray unwrap(const QByteArray& wrapped)
{
    QByteArray plain;
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function that returns one. After a failure the caller's own comparison fails as well.
    EXPECT_TRUE(OSCrypt::decryptBytes(wrapped, &plain));
    return plain;
}

// The two-factor responses the router received, in order.
std::vector<proto::router::TwoFactorResponse> responses(const FakeRouter& router)
{
    std::vector<proto::router::TwoFactorResponse> result;
    for (const FakeRouter::Received& received : router.received())
    {
        proto::router::ClientToRouter message;
        // The channel is checked before parsing, since payloads of other channels hold other
        // message types and might parse as this one by accident.
        if (received.channel_id == proto::router::CHANNEL_ID_CLIENT &&
            message.ParseFromArray(received.payload.constData(),
                                   static_cast<int>(received.payload.size())) &&
            message.has_two_factor_response())
            result.push_back(message.two_factor_response());
    }
    return result;
}

// --- The test tree's one-time passwords against two independent implementations -------------

TEST(TotpReferenceTest, CodesAgreeWithOathtoolAndPyotp)
{
    // The times of the published test vectors, and a few random secrets of the usual sizes.
    const QByteArray rfc_secret("12345678901234567890");
    // The codes are text because leading zeros count, as in "081804". The times 1111111109 and
    // 1111111111 lie on either side of 1111111110, a multiple of the 30 second step, so they must
    // give different codes. The last time does not fit into 32 bits.
    const std::pair<int64_t, const char*> rfc[] = {{59, "287082"},         {1111111109, "081804"},
                                                   {1111111111, "050471"}, {1234567890, "005924"},
                                                   {2000000000, "279037"}, {20000000000, "353130"}};
    for (const auto& [time, expected] : rfc)
        EXPECT_EQ(Totp::code(rfc_secret, time), QString::fromLatin1(expected)) << time;

    // The published vectors go through the outside tools too, so a mistake in how a tool is called
    // shows up on values whose answer is already known.
    std::vector<std::pair<QByteArray, int64_t>> cases;
    for (const auto& [time, expected] : rfc) cases.emplace_back(rfc_secret, time);
    // Base32 works on groups of five bytes. Secrets of 10 and 20 bytes fill their groups, while 32
    // bytes leave two over, which covers an incomplete last group.
    for (int size : {10, 20, 32})
    {
        QByteArray secret(size, Qt::Uninitialized);
        // Overwrites each byte left uninitialized above. The generator returns 32 bits, of which
        // the cast keeps the lowest eight.
        for (char& byte : secret) byte = static_cast<char>(QRandomGenerator::global()->generate());
        cases.emplace_back(secret, QDateTime::currentSecsSinceEpoch());
        // A fixed time beside the current one, shifted by the size to 1700000010, 1700000020 and
        // 1700000032, so part of the input stays the same from run to run.
        cases.emplace_back(secret, 1700000000 + size);
    }

    for (const auto& [secret, time] : cases)
    {
        const QString base32 = Totp::base32(secret);
        // Decoding has to accept lower case as well and give back the very same bytes.
        EXPECT_EQ(Totp::fromBase32(base32.toLower()), secret);
        const QString ours = Totp::code(secret, time);

        QProcess oathtool;
        // The @ tells oathtool that the number is a time in seconds since the epoch and not a
        // calendar date.
        oathtool.start(QStringLiteral("oathtool"),
                       {QStringLiteral("--totp"), QStringLiteral("--base32"),
                        QStringLiteral("--now=@%1").arg(time), base32});
        // This is also false when the program could not be started, so the test needs oathtool to
        // be installed and reports its absence as a failure.
        ASSERT_TRUE(oathtool.waitForFinished(10000));
        EXPECT_EQ(QString::fromLatin1(oathtool.readAllStandardOutput()).trimmed(), ours)
            << base32.toStdString() << " " << time;

        QProcess python;
        // The secret and the time are passed as arguments and read from sys.argv, so they never
        // have to be quoted inside the script.
        python.start(test::python3(),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, pyotp; "
                                     "print(pyotp.TOTP(sys.argv[1]).at(int(sys.argv[2])))"),
                      base32, QString::number(time)});
        ASSERT_TRUE(python.waitForFinished(10000));
        // The error output is printed on a mismatch, because a missing pyotp module leaves
        // standard output empty and would otherwise look like a wrong code.
        EXPECT_EQ(QString::fromLatin1(python.readAllStandardOutput()).trimmed(), ours)
            << QString::fromLatin1(python.readAllStandardError()).toStdString();
    }
}

// --- The two-factor stage fed by hand (no worker) ---------------------------------------------

class Router2FATest : public RouterControllerFixture
{
protected:
    // The order matters: reload() makes the controller read the record, so the account has to be
    // stored before it. Each test then starts in CONNECTING, ready for an injected challenge. A
    // fatal failure here keeps the test body from running.
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        startWorkers(false, false);
        makeController();
        store(account(kOperator, kOperatorPassword));
        controller_->reload();
        ASSERT_EQ(RouterController::status(), RouterStatus::CONNECTING);
        // Tied to the controller made in this method. A test that destroys it and makes another
        // gets no further signals from this spy and has to check the prompt or the status instead.
        required_ = std::make_unique<QSignalSpy>(controller_.get(),
                                                 &RouterController::sig_twoFactorRequired);
    }

    void TearDown() override
    {
        // The spy goes before the base fixture tears down, so it does not outlast the controller
        // it watches.
        required_.reset();
        RouterControllerFixture::TearDown();
    }

    std::unique_ptr<QSignalSpy> required_;
};

TEST_F(Router2FATest, EnrolmentUrisAreCheckedBeforeAnyPrompt)
{
    const std::string prefix = "otpauth://";
    const std::string valid = "otpauth://totp/x?secret=ABCD";
    struct Case
    {
        const char* name;
        std::string uri;
        bool prompt;
    };
    // An accepted URI starts with the lower-case prefix, has a secret that is not empty and is at
    // most 1024 bytes long. The valid URI has 28 bytes and "&pad=" adds 5, so 991 filler letters
    // reach 1024 exactly, and one more makes the 1025 that is refused.
    const Case cases[] = {
        {"9 bytes", "otpauth:/", false},
        {"10 bytes, no secret", prefix, false},
        {"upper-case prefix", "OTPAUTH://totp/x?secret=ABCD", false},
        {"no secret", "otpauth://totp/x?issuer=Fyrel", false},
        {"empty secret", "otpauth://totp/x?secret=", false},
        {"1024 bytes", valid + "&pad=" + std::string(1024 - valid.size() - 5, 'z'), true},
        {"1025 bytes", valid + "&pad=" + std::string(1025 - valid.size() - 5, 'z'), false},
        {"valid", valid, true},
    };

    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A code prompt in between makes every enrolment a new question.
        inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
        // The code challenge may have raised the signal itself, so the count is cleared and covers
        // the enrolment alone.
        required_->clear();

        inject(challenge(proto::router::TWO_FACTOR_MODE_ENROLL, test.uri));
        EXPECT_EQ(required_->count(), test.prompt ? 1 : 0);
        TwoFactorPrompt* prompt = RouterController::twoFactorPrompt();
        ASSERT_NE(prompt, nullptr);
        // A refused URI leaves the code prompt from the top of the loop open. The prompt is
        // therefore not null, and its own URI is empty.
        EXPECT_EQ(prompt->uri(), test.prompt ? QString::fromStdString(test.uri) : QString());
    }
}

TEST_F(Router2FATest, AnIdenticalChallengeKeepsTheOpenPrompt)
{
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    TwoFactorPrompt* first = RouterController::twoFactorPrompt();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isRetry());
    EXPECT_EQ(RouterController::status(), RouterStatus::TWO_FACTOR);

    // The router may repeat its question. Replacing the prompt would take away the dialog the user
    // is typing into, so the same object must stay, with no second signal and no second event.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    EXPECT_EQ(RouterController::twoFactorPrompt(), first);
    EXPECT_EQ(required_->count(), 1);
    EXPECT_EQ(
        eventTexts(),
        QStringList{
            QStringLiteral("Router %1 is waiting for a two-factor code.").arg(stored().address)});

    // A rejected code is a new question.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true));
    TwoFactorPrompt* retry = RouterController::twoFactorPrompt();
    ASSERT_NE(retry, first);
    EXPECT_TRUE(retry->isRetry());
    EXPECT_EQ(required_->count(), 2);
    // The first event belongs to the opening challenge and is skipped. The rejection is reported
    // before the new wait.
    EXPECT_EQ(
        eventTexts().mid(1),
        (QStringList{
            QStringLiteral("The code was not accepted by router %1.").arg(stored().address),
            QStringLiteral("Router %1 is waiting for a two-factor code.").arg(stored().address)}));

    // The stale prompt cannot answer; the current one can, and the status falls back.
    QPointer<TwoFactorPrompt> current(retry);
    // The replaced prompt can still be called, because deferred deletions are run only further
    // down. What it submits must not close the prompt that took its place.
    first->submitCode(SecureString(QStringLiteral("123456")));
    EXPECT_EQ(RouterController::twoFactorPrompt(), retry);
    retry->submitCode(SecureString(QStringLiteral("123456")));
    // The controller lets go of the prompt at once, although the object itself lives until its
    // deferred deletion is processed.
    EXPECT_EQ(RouterController::twoFactorPrompt(), nullptr);
    // Deferred deletion waits for an event loop, and none is running here, so the test delivers
    // those events itself. After that the guarded pointer must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(current.isNull());
    // An answered challenge does not mean signed in. Until the login result arrives, the status is
    // the one from before the prompt.
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
    EXPECT_EQ(statuses().back(), RouterStatus::CONNECTING);
}

TEST_F(Router2FATest, ALockOutIsCappedAtADayAndOffersNoDialogUntilItEnds)
{
    // Asks for 100000 seconds, more than the 86400 of a day. The controller keeps to the day,
    // which the event text rounds to 86400 / 60 = 1440 minutes.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true, 100000));
    TwoFactorPrompt* blocked = RouterController::twoFactorPrompt();
    ASSERT_NE(blocked, nullptr);
    EXPECT_TRUE(blocked->isBlocked());
    EXPECT_LE(blocked->deadline().remainingTime(), 86400 * 1000);
    // Leaves ten seconds of slack for the time that passes between the challenge and this check.
    EXPECT_GT(blocked->deadline().remainingTime(), 86390 * 1000);
    EXPECT_EQ(RouterController::status(), RouterStatus::TWO_FACTOR);
    // The status says that two-factor is pending, but the signal that opens a dialog is held back,
    // since no code would be accepted now.
    EXPECT_EQ(required_->count(), 0);
    EXPECT_EQ(eventTexts(),
              QStringList{QStringLiteral("Too many failed attempts. Router %1 accepts codes again "
                                         "in about 1440 min.")
                              .arg(stored().address)});

    // A negative lock-out is none.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), true, -5));
    EXPECT_FALSE(RouterController::twoFactorPrompt()->isBlocked());
    EXPECT_EQ(required_->count(), 1);

    // A short lock-out: the same prompt is offered again once it ends.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE, std::string(), false, 1));
    TwoFactorPrompt* short_block = RouterController::twoFactorPrompt();
    ASSERT_TRUE(short_block->isBlocked());
    // Still the one signal from the challenge before. The blocked prompt exists but has not been
    // offered yet.
    EXPECT_EQ(required_->count(), 1);
    // Waits for the one second lock-out to run out. The limit of 3 seconds leaves room for a slow
    // machine.
    ASSERT_TRUE(test::waitFor([&]() { return required_->count() == 2; }, 3s));
    EXPECT_EQ(RouterController::twoFactorPrompt(), short_block);
    EXPECT_FALSE(short_block->isBlocked());
}

TEST_F(Router2FATest, ALoginResultWithoutAResponseIsRefused)
{
    // No challenge has been answered so far. Accepting this result would let a router skip the
    // second factor, so the controller stays in CONNECTING, reports an error and does not store
    // the guid.
    inject(loginResult(1, "guid"));
    EXPECT_EQ(RouterController::session(), nullptr);
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
    ASSERT_EQ(eventList().size(), 1u);
    EXPECT_EQ(eventList()[0].severity, RouterEvent::ERROR);
    EXPECT_EQ(eventList()[0].text, QStringLiteral("Router %1 did not perform two-factor "
                                                  "authentication. Signing in is not possible.")
                                       .arg(stored().address));
    EXPECT_TRUE(stored().user_guid.isEmpty());

    // After an answer on this connection the result counts...
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
    // ...but not once the connection was made anew.
    controller_->onRouterError(TcpChannel::ErrorCode::REMOTE_HOST_CLOSED);
    // The code above was submitted on the connection that has just closed. A newly authenticated
    // connection starts with nothing answered, so the result that follows is refused again.
    controller_->onRouterAuthenticated(QVersionNumber(3, 6));
    inject(loginResult(1, "guid"));
    EXPECT_EQ(RouterController::session(), nullptr);

    // The same login result, this time with a challenge answered on the current connection, which
    // is the one thing that changes the outcome.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
    inject(loginResult(1, "guid"));
    EXPECT_NE(RouterController::session(), nullptr);
    EXPECT_EQ(RouterController::status(), RouterStatus::ONLINE);
}

TEST_F(Router2FATest, OnlyA32ByteTokenIsKeptAndOnlyWrapped)
{
    // One byte too short, one too long and the exact length. The good token comes last, and the
    // letters differ so that tokens of different rounds cannot be confused.
    const std::pair<std::string, bool> cases[] = {
        {std::string(31, 'a'), false}, {std::string(33, 'b'), false}, {std::string(32, 'c'), true}};
    for (const auto& [token, kept] : cases)
    {
        SCOPED_TRACE(token.size());
        // Writes a fresh record, so that a token from an earlier round cannot be taken for one
        // kept in this round.
        store(account(kOperator, kOperatorPassword));
        // State is read through static accessors, so the old controller is destroyed before the
        // next one is made and the two never overlap.
        controller_.reset();
        makeController();
        controller_->reload();
        inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
        RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
        inject(loginResult(5, "guid", token));
        // A token of the wrong length does not spoil the sign-in. It is left out of the record,
        // and the next connection has to ask for a code.
        ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);
        const QByteArray stored_token = stored().device_token;
        EXPECT_EQ(stored_token.isEmpty(), !kept);
        if (kept)
        {
            EXPECT_EQ(unwrap(stored_token), QByteArray::fromStdString(token));
        }
        // The record must not contain the token as plain bytes. Being able to unwrap it, as
        // checked above, would not rule that out.
        EXPECT_FALSE(stored_token.contains(QByteArray::fromStdString(token)));
    }

    // An unknown mode asks nothing.
    controller_.reset();
    makeController();
    controller_->reload();
    // A mode the controller does not know is logged and otherwise ignored: no prompt opens and the
    // status stays as it was.
    const QString log = router_test::capturedLog(
        [&]() { inject(challenge(proto::router::TWO_FACTOR_MODE_UNKNOWN)); });
    EXPECT_TRUE(log.contains(QStringLiteral("Unknown TwoFactorMode:"))) << log.toStdString();
    EXPECT_EQ(RouterController::twoFactorPrompt(), nullptr);
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
}

TEST_F(Router2FATest, TheUsersGuidIsStoredAndAnotherUserTurnsSynchronisationOff)
{
    struct Case
    {
        const char* name;
        QString stored_guid;
        bool sync_enabled;
        std::string guid;
        QString expected_guid;
        bool expected_sync;
        bool warned;
    };
    // Synchronisation is turned off when a stored guid exists and differs from the new one. An
    // empty guid means that nobody has signed in yet and is no change of user. The warning appears
    // only if there was something to turn off, so the last case replaces "guid-a" with "guid-b"
    // silently.
    const Case cases[] = {
        {"first sign-in", QString(), true, "guid-a", QStringLiteral("guid-a"), true, false},
        {"same user", QStringLiteral("guid-a"), true, "guid-a", QStringLiteral("guid-a"), true,
         false},
        {"another user, sync on", QStringLiteral("guid-a"), true, "guid-b",
         QStringLiteral("guid-b"), false, true},
        {"another user, sync off", QStringLiteral("guid-a"), false, "guid-b",
         QStringLiteral("guid-b"), false, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        RouterConfig config = account(kOperator, kOperatorPassword);
        config.user_guid = test.stored_guid;
        config.sync_enabled = test.sync_enabled;
        // The record is written before the new controller reads it in reload(), so each case
        // begins from its own guid and switch.
        store(config);
        controller_.reset();
        makeController();
        controller_->reload();

        inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
        RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
        inject(loginResult(5, test.guid));

        ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);
        EXPECT_EQ(stored().user_guid, test.expected_guid);
        EXPECT_EQ(stored().sync_enabled, test.expected_sync);
        EXPECT_EQ(eventTexts().contains(QStringLiteral(
                      "Signed in as another user. Data synchronization has been turned off.")),
                  test.warned);
    }
}

// --- Against the router on loopback ----------------------------------------------------------

class RouterSignInIntegrationTest : public RouterControllerFixture
{
protected:
    // Stores the account but does not reload, so a test can attach its spies or set the router's
    // behaviour before the first connection. The user id and guid passed in are overwritten with
    // fixed ones that the tests compare against.
    void start(FakeRouter::TwoFactor two_factor)
    {
        FakeRouter::Options options = routerOptions();
        two_factor.user_id = 42;
        two_factor.user_guid = "guid-operator";
        options.two_factor[kOperator] = two_factor;
        startRouter(options);
        startWorkers();
        makeController();
        store(account(kOperator, kOperatorPassword));
    }

    // As the lock and unlock of the application do.
    void remakeController()
    {
        // Whatever the controller held in memory is lost here, so the new one can only know what
        // was written to the record, such as the device token.
        controller_.reset();
        makeController();
        controller_->reload();
    }

    TwoFactorPrompt* waitForPrompt()
    {
        // A time-out is recorded without stopping the test, because this method returns a value.
        // Callers therefore check the prompt for null before they use it.
        EXPECT_TRUE(waitForStatus(RouterStatus::TWO_FACTOR));
        return RouterController::twoFactorPrompt();
    }
};

TEST_F(RouterSignInIntegrationTest, AnEnrolmentCodeSignsInAndTheTokenAnswersNextTime)
{
    // The default options describe an account that is not enrolled yet, so the router's first
    // challenge brings a URI and not just a question for a code.
    start({});
    QSignalSpy required(controller_.get(), &RouterController::sig_twoFactorRequired);
    controller_->reload();

    TwoFactorPrompt* prompt = waitForPrompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->uri(), router_->otpauthUri(kOperator));
    EXPECT_EQ(required.count(), 1);
    prompt->submitCode(codeFor(prompt->uri()));

    ASSERT_TRUE(waitForStatus(RouterStatus::ONLINE));
    EXPECT_EQ(RouterController::session()->userId(), 42);
    const std::vector<QByteArray> tokens = router_->issuedTokens(kOperator);
    ASSERT_EQ(tokens.size(), 1u);
    const RouterConfig config = stored();
    EXPECT_EQ(config.user_guid, QStringLiteral("guid-operator"));
    EXPECT_NE(config.device_token, tokens[0]);          // Wrapped for this machine...
    EXPECT_EQ(unwrap(config.device_token), tokens[0]);  // ...and nothing else.
    ASSERT_TRUE(waitForSyncCalls(1));
    EXPECT_EQ(syncCalls(), std::vector<std::string>{"started"});

    // The next connection answers with the token, and nobody is asked.
    remakeController();
    ASSERT_TRUE(waitForStatus(RouterStatus::ONLINE));
    EXPECT_EQ(required.count(), 1);
    std::vector<proto::router::TwoFactorResponse> sent = responses(*router_);
    ASSERT_EQ(sent.size(), 2u);
    // The first response carried the code from the prompt. The second came from the new controller
    // and holds the unwrapped token with no code beside it.
    EXPECT_EQ(QByteArray::fromStdString(sent[1].token()), tokens[0]);
    EXPECT_TRUE(sent[1].totp_code().empty());

    // A token the router no longer knows is cleared and a code is asked.
    router_->revokeTokens(kOperator);
    remakeController();
    // A new spy is needed because the controller was just replaced, and the earlier spy belongs to
    // one that no longer exists.
    QSignalSpy asked(controller_.get(), &RouterController::sig_twoFactorRequired);
    prompt = waitForPrompt();
    ASSERT_NE(prompt, nullptr);
    // The account is enrolled by now, so the router asks for a code without sending the secret
    // again.
    EXPECT_TRUE(prompt->uri().isEmpty());
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(stored().device_token.isEmpty());

    // With no URI in the prompt there is no secret for codeFor to read, so the code is made from
    // the secret the router itself holds.
    prompt->submitCode(SecureString(
        Totp::code(router_->totpSecret(kOperator), QDateTime::currentSecsSinceEpoch())));
    ASSERT_TRUE(waitForStatus(RouterStatus::ONLINE));
    // Revoking emptied the router's list, so the token issued for this sign-in is the first one in
    // it.
    EXPECT_EQ(unwrap(stored().device_token), router_->issuedTokens(kOperator).at(0));
}

TEST_F(RouterSignInIntegrationTest, AWrongCodeAsksAgainAndTooManyLockTheAccount)
{
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    // The first wrong code leads to a retry and the second to the lock-out. Its 100000 seconds are
    // above the cap of a day, hence the 1440 minutes in the event.
    two_factor.max_failures = 2;
    two_factor.blocked_seconds = 100000;
    start(two_factor);
    controller_->reload();

    TwoFactorPrompt* prompt = waitForPrompt();
    ASSERT_NE(prompt, nullptr);
    const SecureString right(
        Totp::code(router_->totpSecret(kOperator), QDateTime::currentSecsSinceEpoch()));
    prompt->submitCode(SecureString(wrongCode(right)));

    ASSERT_TRUE(test::waitFor(
        [&]()
        {
            // There is no prompt between the submitted code and the router's next challenge, so
            // null has to be tolerated while waiting.
            TwoFactorPrompt* next = RouterController::twoFactorPrompt();
            return next && next->isRetry();
        }));
    EXPECT_TRUE(eventTexts().contains(
        QStringLiteral("The code was not accepted by router %1.").arg(stored().address)));

    // The prompt is fetched again, since the one used before has been answered and replaced and
    // can no longer submit anything.
    RouterController::twoFactorPrompt()->submitCode(SecureString(wrongCode(right)));
    ASSERT_TRUE(test::waitFor(
        [&]()
        {
            TwoFactorPrompt* next = RouterController::twoFactorPrompt();
            return next && next->isBlocked();
        }));
    EXPECT_EQ(RouterController::status(), RouterStatus::TWO_FACTOR);
    EXPECT_EQ(eventTexts().last(),
              QStringLiteral("Too many failed attempts. Router %1 accepts codes again in about "
                             "1440 min.")
                  .arg(stored().address));
    EXPECT_EQ(RouterController::session(), nullptr);
}

TEST_F(RouterSignInIntegrationTest, ALoginResultAfterAReconnectNeedsAnAnswerOnThatConnection)
{
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    start(two_factor);
    router_->setCloseOnTwoFactorResponse(true);
    router_->setLoginWithoutChallenge(true, 1);
    controller_->reload();

    // Answered on the first connection, which the router then drops...
    TwoFactorPrompt* prompt = waitForPrompt();
    ASSERT_NE(prompt, nullptr);
    // Any six digits will do, because the router closes the connection on the response instead of
    // judging the code.
    prompt->submitCode(SecureString(QStringLiteral("123456")));

    // ...and the next connection's router skips the second factor.
    const QString refusal = QStringLiteral(
                                "Router %1 did not perform two-factor authentication. "
                                "Signing in is not possible.")
                                .arg(stored().address);
    // The longer limit covers the time the controller takes to connect again after the router has
    // dropped it.
    ASSERT_TRUE(test::waitFor([&]() { return eventTexts().contains(refusal); }, 10s));
    // Two authenticated connections show that the refusal came from the second one, and that the
    // answer given on the first did not carry over.
    EXPECT_EQ(authenticated_, 2);
    EXPECT_EQ(RouterController::session(), nullptr);
    EXPECT_EQ(RouterController::status(), RouterStatus::CONNECTING);
    EXPECT_TRUE(stored().user_guid.isEmpty());
}

TEST_F(RouterSignInIntegrationTest, APasswordIsStoredOnlyOnceTheRouterConfirmsIt)
{
    start({});
    // Replaces the operator's record with that of another account before the first reload, so the
    // controller connects as "plain" from the start.
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    signInPlain();

    // Sends one password change and waits for its outcome, so the steps below read in sequence.
    // The optional tells an answer with an empty code from no answer at all.
    const auto change = [&](const QString& password)
    {
        std::optional<std::string> code;
        RouterController::session()->changePassword(
            SecureString(password),
            {&receiver_, [&](const proto::router::ChangePasswordResult& result)
             {
                 code = result.error_code();
             }});
        EXPECT_TRUE(test::waitFor([&]() { return code.has_value(); }));
        return code.value_or(std::string());
    };

    // Refused: the stored password stays.
    router_->setPasswordChangeAnswer("access_denied");
    EXPECT_EQ(change(QStringLiteral("refused one")), "access_denied");
    EXPECT_EQ(stored().password.toString(), QStringLiteral("plain pass"));
    // The session's own copy matters as much as the record, since the two are updated together
    // once a change is confirmed.
    EXPECT_EQ(RouterController::session()->config()->password.toString(),
              QStringLiteral("plain pass"));

    // The connection is cut before any answer (and the router did not apply it): the stored
    // password stays, and signs in again.
    router_->misbehave(FakeRouter::Misbehaviour::CLOSE);
    // The router sent no such code. The session gives this answer itself to requests that are
    // still pending when the connection is lost.
    EXPECT_EQ(change(QStringLiteral("cut one")), "lost_connection");
    EXPECT_EQ(stored().password.toString(), QStringLiteral("plain pass"));
    // The second authentication shows that the password kept in the record is still the one the
    // router accepts.
    ASSERT_TRUE(waitForAuthenticated(2));
    // The rest of this sign-in is injected by hand. The session went away with the connection, and
    // the next password change needs a new one.
    inject(challenge(proto::router::TWO_FACTOR_MODE_ACTIVE));
    RouterController::twoFactorPrompt()->submitCode(SecureString(QStringLiteral("123456")));
    inject(loginResult(7, "guid-plain"));
    ASSERT_EQ(RouterController::status(), RouterStatus::ONLINE);

    // Confirmed: the new password is stored, and only it signs in from now on.
    router_->setPasswordChangeAnswer("ok");
    EXPECT_EQ(change(QStringLiteral("new pass")), "ok");
    EXPECT_EQ(stored().password.toString(), QStringLiteral("new pass"));
    router_->closeConnections();
    // The controller connects again by itself, and authenticating a third time takes the new
    // password, now the one in the record.
    ASSERT_TRUE(waitForAuthenticated(3));

    // Puts the old password back into the record to show that the router no longer takes it.
    store(account(QStringLiteral("plain"), QStringLiteral("plain pass")));
    controller_->reload();
    const QString denied =
        QStringLiteral("Network error: %1")
            .arg(TcpChannel::errorToString(TcpChannel::ErrorCode::ACCESS_DENIED));
    ASSERT_TRUE(test::waitFor([&]() { return eventTexts().contains(denied); }));
    // Still 3, so the attempt with the old password ended before the connection was authenticated.
    EXPECT_EQ(authenticated_, 3);
}

}  // namespace
