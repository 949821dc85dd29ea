/*
 * Runs real checkers against a local update server and judges them by the signals they emit and
 * the requests the server saw. SetUp() starts the server, makes two signing keys and imitates a
 * system that installs deb packages. A test publishes releases into folders, points a checker at
 * one through makeChecker(), and run() waits for the thread and collects the signals. Path
 * prefixes such as /stall or /chunked choose how the server answers. The CA bundle and tool paths
 * are process-wide, so TearDown() resets them.
 */
#include "base/update/update_checker.h"

#include "base/logging.h"
#include "base/net/scoped_curl.h"
#include "base/update/package_tools.h"
#include "tests/peers/proxy_servers.h"
#include "tests/peers/test_signing_key.h"
#include "tests/peers/update_server.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// The outcome signals of one checker, received queued on the test thread.
struct Outcome
{
    int finished = 0;
    int failed = 0;
    UpdateInfo info;

    // A check that runs to its end must leave 1 here and a deleted one 0. Counting both kinds
    // together also catches a checker that reports twice.
    int signals() const { return finished + failed; }
};

class UpdateCheckerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Without a server the test is skipped, but TearDown() still runs, so it must not use
        // server_.
        server_ = UpdateServer::start();
        if (!server_)
            GTEST_SKIP() << "update server not available: "
                         << UpdateServer::lastError().toStdString();
        // Lets libcurl verify the test server's certificate, so it has to be set before a checker
        // makes its first request.
        ScopedCURL::setCaBundleForTesting(server_->caFile());

        first_key_ = TestSigningKey::create(server_->scratchDir(), q("first"));
        second_key_ = TestSigningKey::create(server_->scratchDir(), q("second"));
        ASSERT_TRUE(first_key_ && second_key_);

        // A system that installs deb packages, whatever this machine is.
        const QString apt_get = server_->scratchDir() + q("/apt-get");
        QFile file(apt_get);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        // isExecutable() looks for this execute bit. Without it the format would come out empty,
        // because the dnf path set below names no file.
        QFile::setPermissions(apt_get, QFile::ReadOwner | QFile::ExeOwner);
        // A new Paths holds the real locations, so the three that decide the format are all
        // replaced. The marker is tested first: on an ALT Linux host, leaving it alone would turn
        // the expected "deb" into "rpm".
        PackageTools::Paths paths;
        paths.apt_get = apt_get;
        paths.dnf = server_->scratchDir() + q("/no-dnf");
        paths.alt_linux_release = server_->scratchDir() + q("/no-altlinux-release");
        PackageTools::setForTesting(paths);
    }

    void TearDown() override
    {
        PackageTools::setForTesting(PackageTools::Paths());
        ScopedCURL::setCaBundleForTesting(QString());
    }

    std::unique_ptr<UpdateChecker> makeChecker(const QString& server)
    {
        auto checker = std::make_unique<UpdateChecker>(q("stable"), q("client"));
        checker->setServer(server);
        // Only the first key is accepted, so a release signed with second_key_ fails unless the
        // test sets the keys again.
        checker->setPublicKeys({first_key_->publicKey()});
        UpdateChecker::Limits limits;
        // The wait between looks at the cancel flag is cut from the default 1000 ms, which keeps
        // the tests that delete a running checker quick.
        limits.poll_interval = std::chrono::milliseconds(50);
        limits.transfer_timeout = std::chrono::seconds(10);
        checker->setLimits(limits);
        return checker;
    }

    // The checker is its own receiver. It lives on the test thread while run() emits from another
    // one, so the calls are queued and the plain counters need no lock. Deleting the checker also
    // discards calls still queued for it, which the deletion tests count on.
    static void watch(UpdateChecker* checker, Outcome* outcome)
    {
        QObject::connect(checker, &UpdateChecker::sig_checkFinished, checker,
                         [outcome](const UpdateInfo& info)
                         {
                             ++outcome->finished;
                             outcome->info = info;
                         });
        QObject::connect(checker, &UpdateChecker::sig_checkFailed, checker,
                         [outcome] { ++outcome->failed; });
    }

    // Runs one check to its end and gives its signals.
    Outcome run(UpdateChecker* checker)
    {
        Outcome outcome;
        watch(checker, &outcome);
        checker->start();
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(test::waitFor([&] { return checker->isFinished(); }, std::chrono::seconds(20)));
        // Queued signals still on their way arrive now; a second one would too.
        test::waitFor([&] { return outcome.signals() > 1; }, std::chrono::milliseconds(100));
        return outcome;
    }

    // Members are destroyed in reverse order, so both keys, made in the server's scratch folder,
    // go before the server.
    std::unique_ptr<UpdateServer> server_;
    std::unique_ptr<TestSigningKey> first_key_;
    std::unique_ptr<TestSigningKey> second_key_;
};

TEST_F(UpdateCheckerTest, OffersTheReleaseTheRulesName)
{
    ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *first_key_));
    // The trailing slashes test setServer(): were they kept, the first request would be for
    // /r///stable.json instead of /r/stable.json.
    auto checker = makeChecker(server_->url(q("/r//")));
    const Outcome outcome = run(checker.get());

    EXPECT_EQ(outcome.finished, 1);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_TRUE(outcome.info.has_update);
    EXPECT_EQ(outcome.info.version, QVersionNumber(3, 7, 0));
    EXPECT_EQ(outcome.info.format, q("deb"));
    EXPECT_EQ(outcome.info.url, server_->url(q("/r/files/client_3.7.0.deb")));
    // A SHA-256 digest has 32 bytes, which makes 64 hexadecimal digits.
    EXPECT_EQ(outcome.info.sha256.size(), 64);
    // The whole list is compared, so this also fixes the order: each document before its
    // signature, and no manifest request until the rules have been accepted.
    EXPECT_EQ(server_->requests(),
              QStringList({q("/r/stable.json"), q("/r/stable.json.sig"),
                           q("/r/versions/3.7.0.json"), q("/r/versions/3.7.0.json.sig")}));
}

// NO_UPDATE is a finished check whose info has no update, while FAILURE arrives through the other
// signal.
enum class Expect
{
    UPDATE,
    NO_UPDATE,
    FAILURE
};

TEST_F(UpdateCheckerTest, OutcomesOfServerAnswers)
{
    // Published once: a release signed with the first key, one with the second only, and
    // documents padded to the size cap and one byte past it.
    ASSERT_TRUE(server_->publishRelease(q("good"), q("3.7.0"), *first_key_));
    ASSERT_TRUE(server_->publishRelease(q("second"), q("3.7.0"), *second_key_));
    ASSERT_TRUE(server_->publishRelease(q("same"), q("3.6.1"), *first_key_));
    ASSERT_TRUE(server_->publishRelease(q("longer"), q("3.6.1.0"), *first_key_));
    ASSERT_TRUE(server_->publishRelease(q("older"), q("3.5"), *first_key_));
    // The rules and the file name say 3.7.0 while the manifest says 3.7. The signatures are good,
    // so only the version comparison at the end of check() can refuse it.
    ASSERT_TRUE(server_->publishRelease(q("mismatch"), q("3.7.0"), *first_key_, q("3.7")));

    // A valid signature under a tag we do not read.
    ASSERT_TRUE(server_->publishRelease(q("tag2"), q("3.7.0"), *first_key_));
    // Replaces the rules and signature just published. The signature bytes are genuine, so the tag
    // alone has to cause the refusal.
    const QByteArray rules = UpdateServer::rulesDocument(q("3.6.1"), q("3.7.0"));
    server_->putFile(q("tag2/stable.json"), rules);
    server_->putFile(q("tag2/stable.json.sig"), "2:" + first_key_->sign(rules).toBase64());

    ASSERT_TRUE(server_->publishRelease(q("unsigned"), q("3.7.0"), *first_key_));
    // putFile() is used here for the path it returns: the signature file is emptied and then
    // removed, while the manifest stays in place.
    QFile::remove(server_->putFile(q("unsigned/versions/3.7.0.json.sig"), QByteArray()));

    // Blanks after the JSON text do not change its meaning, so size is all that separates the two
    // padded releases. The rules are signed after padding, since the signature covers every byte.
    const auto padded = [&](const char* folder, qsizetype size)
    {
        QByteArray rules = UpdateServer::rulesDocument(q("3.6.1"), q("3.7.0"));
        rules.append(QByteArray(size - rules.size(), ' '));
        EXPECT_TRUE(server_->publishRelease(q(folder), q("3.7.0"), *first_key_));
        EXPECT_TRUE(server_->publish(q(folder) + q("/stable.json"), rules, *first_key_));
    };
    // These are 1,048,576 and 1,048,577 bytes: the largest document accepted and the smallest one
    // refused.
    padded("cap", UpdateChecker::kMaxDocumentSize);
    padded("overcap", UpdateChecker::kMaxDocumentSize + 1);

    ASSERT_TRUE(server_->publishRelease(q("nofiles"), q("3.7.0"), *first_key_));
    {
        // Renaming the architecture leaves a well-formed manifest with nothing for x86_64. That
        // must end as a finished check without an update, not as a failure.
        QByteArray manifest =
            UpdateServer::manifestDocument(q("3.7.0"), q("https://x.example"), "p");
        manifest.replace("x86_64", "aarch64");
        // The changed manifest needs a new signature, or the case would fail at verification and
        // never reach the choice of package.
        ASSERT_TRUE(server_->publish(q("nofiles/versions/3.7.0.json"), manifest, *first_key_));
    }

    // Several rows reuse the same release behind a different path prefix, so the server's
    // behaviour is the only thing that changes. The chunked rows announce no length, which leaves
    // the cap to the write callback.
    struct Case
    {
        const char* name;
        const char* server_path;
        QList<QByteArray> keys;  // empty: the first key only
        Expect expect;
    } const cases[] = {
        {"signed by the second of two keys",
         "/second",
         {first_key_->publicKey(), second_key_->publicKey()},
         Expect::UPDATE},
        {"signed by a key we do not know", "/second", {}, Expect::FAILURE},
        {"signature tagged 2", "/tag2", {}, Expect::FAILURE},
        {"manifest without a signature file", "/unsigned", {}, Expect::FAILURE},
        {"target equals the current version", "/same", {}, Expect::NO_UPDATE},
        {"target with an extra zero segment", "/longer", {}, Expect::UPDATE},
        {"target older than the current version", "/older", {}, Expect::NO_UPDATE},
        {"manifest states another version", "/mismatch", {}, Expect::FAILURE},
        {"release without files for this system", "/nofiles", {}, Expect::NO_UPDATE},
        {"15 redirects", "/redirect/15/good", {}, Expect::UPDATE},
        {"16 redirects", "/redirect/16/good", {}, Expect::FAILURE},
        {"redirect to another scheme", "/scheme/good", {}, Expect::FAILURE},
        {"status 204", "/status/204/good", {}, Expect::FAILURE},
        {"status 206", "/status/206/good", {}, Expect::FAILURE},
        {"status 404", "/nowhere", {}, Expect::FAILURE},
        {"1 MiB document", "/cap", {}, Expect::UPDATE},
        {"1 MiB document, chunked", "/chunked/cap", {}, Expect::UPDATE},
        {"1 MiB and a byte", "/overcap", {}, Expect::FAILURE},
        {"1 MiB and a byte, chunked", "/chunked/overcap", {}, Expect::FAILURE},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto checker = makeChecker(server_->url(q(c.server_path)));
        if (!c.keys.isEmpty())
            checker->setPublicKeys(c.keys);
        const Outcome outcome = run(checker.get());
        // Fatal, because the checks below mean nothing unless exactly one signal arrived.
        ASSERT_EQ(outcome.signals(), 1);
        EXPECT_EQ(outcome.failed, c.expect == Expect::FAILURE ? 1 : 0);
        // Only the finished signal fills in info; after a failure it still holds its initial
        // value.
        if (c.expect != Expect::FAILURE)
        {
            EXPECT_EQ(outcome.info.has_update, c.expect == Expect::UPDATE);
        }
    }
}

TEST_F(UpdateCheckerTest, MaximumVersionLimitsTheOffer)
{
    ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *first_key_));

    // A limit at the current version needs no server at all.
    auto limited = makeChecker(server_->url(q("/r")));
    // The tests treat 3.6.1 as the running version, so this limit equals it and check() returns
    // before its first download.
    limited->setMaximumVersion(QVersionNumber(3, 6, 1));
    Outcome outcome = run(limited.get());
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_FALSE(outcome.info.has_update);
    EXPECT_TRUE(server_->requests().isEmpty());

    // A limit below the target stops after the rules.
    auto below = makeChecker(server_->url(q("/r")));
    below->setMaximumVersion(QVersionNumber(3, 6, 9));
    outcome = run(below.get());
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_FALSE(outcome.info.has_update);
    // The checker before made no requests, so the list belongs to this one: the rules and their
    // signature, but no manifest.
    EXPECT_EQ(server_->requests(), QStringList({q("/r/stable.json"), q("/r/stable.json.sig")}));

    // A limit at the target lets it through.
    auto at = makeChecker(server_->url(q("/r")));
    // Only a target above the limit is withheld, so 3.7.0 passes a limit of 3.7.0.
    at->setMaximumVersion(QVersionNumber(3, 7, 0));
    outcome = run(at.get());
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_TRUE(outcome.info.has_update);
}

TEST_F(UpdateCheckerTest, DeletingMidTransferEmitsNothingAndEndsTheThread)
{
    // Half of a large rules file arrives, then the server stalls.
    ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *first_key_));
    QByteArray rules = UpdateServer::rulesDocument(q("3.6.1"), q("3.7.0"));
    // Half a mebibyte of padding stays below the 1 MiB cap, so the size limit cannot end the
    // transfer before the stall does.
    rules.append(QByteArray(512 * 1024, ' '));
    ASSERT_TRUE(server_->publish(q("r/stable.json"), rules, *first_key_));

    Outcome outcome;
    std::atomic_bool thread_ended = false;
    QElapsedTimer timer;
    {
        auto checker = makeChecker(server_->url(q("/stall/r")));
        watch(checker.get(), &outcome);
        // A direct connection runs this on the checker's thread as it ends, hence the atomic flag.
        // A queued call would be discarded together with its receiver and never set it.
        QObject::connect(
            checker.get(), &QThread::finished, checker.get(), [&] { thread_ended = true; },
            Qt::DirectConnection);
        checker->start();
        // Waits until the server has seen a request, so that the deletion meets a check already
        // under way.
        ASSERT_TRUE(test::waitFor([&] { return !server_->requests().isEmpty(); }));
        // Started last in this scope, so the time measured is that of the destructor that follows.
        timer.start();
    }
    // A lost cancellation would wait for the 10 s transfer limit.
    EXPECT_LT(timer.elapsed(), 5000);
    // The destructor joins the thread, so the flag must be set by now without any further waiting.
    EXPECT_TRUE(thread_ended);
    // Gives a signal that was wrongly left in the queue the chance to arrive before the count is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(outcome.signals(), 0);
}

TEST_F(UpdateCheckerTest, DeletingRightAfterStartDoesNotWaitForTheCheck)
{
    // Every document stalls; only the cancellation can end a check before its time limit.
    ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *first_key_));
    Outcome outcome;
    QElapsedTimer timer;
    timer.start();
    // Each checker is deleted at the end of its round, right after start(). Repeating this makes
    // it likelier that some deletions come before run() has begun, where clearing the flag in
    // run() would lose the cancellation.
    for (int i = 0; i < 20; ++i)
    {
        auto checker = makeChecker(server_->url(q("/stall/r")));
        UpdateChecker::Limits limits;
        limits.poll_interval = std::chrono::milliseconds(50);
        // With 30 s per transfer, a single lost cancellation is enough to exceed the 15 s allowed
        // for all twenty rounds.
        limits.transfer_timeout = std::chrono::seconds(30);
        checker->setLimits(limits);
        watch(checker.get(), &outcome);
        checker->start();
    }
    // A lost cancellation shows as a wait for the time limit; twenty starts and cancellations
    // take well under half of it even on a busy machine.
    EXPECT_LT(timer.elapsed(), 15000);
    QCoreApplication::processEvents();
    EXPECT_EQ(outcome.signals(), 0);
}

TEST(UpdateCheckerSettingsTest, NormalisesChannelServerAndKeys)
{
    struct ChannelCase
    {
        const char* given;
        const char* used;
    } const channels[] = {{"stable", "stable"}, {"beta", "beta"}, {"alpha", "alpha"},
                          {"Beta", "stable"},   {"", "stable"},   {"nightly", "stable"}};
    for (const ChannelCase& c : channels)
        EXPECT_EQ(UpdateChecker(q(c.given), q("client")).channel(), q(c.used)) << c.given;

    UpdateChecker checker(q("stable"), q("client"));
    EXPECT_EQ(checker.server(), UpdateChecker::defaultServer());
    // Both clean-up steps are needed here: the blanks come off first, which exposes the two
    // slashes.
    checker.setServer(q("  https://updates.example.org//  "));
    EXPECT_EQ(checker.server(), q("https://updates.example.org"));
    checker.setServer(q("   "));
    EXPECT_EQ(checker.server(), UpdateChecker::defaultServer());

    EXPECT_EQ(checker.publicKeys(), QList<QByteArray>({UpdateChecker::defaultPublicKey()}));
    EXPECT_EQ(UpdateChecker::defaultPublicKey().size(), 32);
    // An empty list is ignored, so a checker cannot be left without a key to verify with.
    checker.setPublicKeys({});
    EXPECT_EQ(checker.publicKeys(), QList<QByteArray>({UpdateChecker::defaultPublicKey()}));
    checker.setPublicKeys({QByteArray(32, 'k')});
    EXPECT_EQ(checker.publicKeys(), QList<QByteArray>({QByteArray(32, 'k')}));

    // Only checkers made from now on take this key, so the test constructs a new one to see it.
    UpdateChecker::setDefaultPublicKeyForTesting(QByteArray(32, 't'));
    EXPECT_EQ(UpdateChecker(q("stable"), q("client")).publicKeys(),
              QList<QByteArray>({QByteArray(32, 't')}));
    // The replacement is process-wide; an empty key brings the built-in one back for later tests.
    UpdateChecker::setDefaultPublicKeyForTesting(QByteArray());
}

TEST_F(UpdateCheckerTest, ChecksThroughAProxyWithoutLoggingItsCredentials)
{
    const QString user = q("upd-proxy-user");
    const QString password = q("Pr0xy-Pa55-word");
    std::unique_ptr<RealProxy> proxy = RealProxy::start(RealProxy::Kind::TINYPROXY, user, password);
    if (!proxy)
        GTEST_SKIP() << "tinyproxy not available: " << RealProxy::lastError().toStdString();
    ASSERT_TRUE(server_->publishRelease(q("r"), q("3.7.0"), *first_key_));

    ProxySettings settings;
    settings.enabled = true;
    settings.type = ProxySettings::Type::HTTP;
    settings.address = q("127.0.0.1");
    settings.port = proxy->port();
    settings.user_name = user;
    settings.password = SecureString(QString(password));

    QTemporaryDir log_dir;
    ASSERT_TRUE(log_dir.isValid());
    LoggingSettings logging;
    logging.destinations = LOG_TO_FILE;
    // The curl debug text is logged at trace level, so a higher minimum would hide the very lines
    // this test searches.
    logging.min_log_level = LOG_LS_TRACE;
    logging.log_dir = log_dir.path();
    logging.max_log_file_age = 0;
    ASSERT_TRUE(initLogging(logging));

    auto checker = makeChecker(server_->url(q("/r")));
    checker->setProxy(settings);
    const Outcome outcome = run(checker.get());
    // The checker logs from its thread and its destructor, so it goes before the log is closed.
    checker.reset();

    const QString log_path = loggingFile();
    shutdownLogging();
    // Quiet logging is restored before the results are judged, so a failing assertion cannot leave
    // later tests with the wrong settings.
    LoggingSettings quiet;
    quiet.destinations = 0;
    quiet.min_log_level = LOG_LS_ERROR;
    initLogging(quiet);

    EXPECT_EQ(outcome.finished, 1);
    EXPECT_TRUE(outcome.info.has_update);

    QFile file(log_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray log = file.readAll();
    // libcurl did talk about the proxy's authentication, so the masking was put to the test.
    EXPECT_TRUE(log.contains("Proxy auth using Basic with user '***'")) << log.toStdString();
    EXPECT_TRUE(log.contains("through HTTP proxy 127.0.0.1:")) << log.toStdString();
    EXPECT_FALSE(log.contains(user.toUtf8()));
    EXPECT_FALSE(log.contains(password.toUtf8()));
    // Basic authentication sends user and password joined by a colon in Base64. That form reveals
    // them as surely as plain text, so it must be absent too.
    EXPECT_FALSE(log.contains(QByteArray(user.toUtf8() + ':' + password.toUtf8()).toBase64()));
}

}  // namespace
