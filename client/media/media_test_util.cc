#include "client/media/media_test_util.h"

#include "base/logging.h"
#include "client/session/session_state.h"
#include "messages/peer.pb.h"
#include "tests/peers/asio_thread_runner.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

}  // namespace

void MediaSessionTest::SetUp()
{
    AddressBookTest::SetUp();
    LoggingSettings settings;
    settings.destinations = LOG_TO_FILE;
    settings.min_log_level = LOG_LS_INFO;
    settings.log_dir = log_dir_.path();
    ASSERT_TRUE(initLogging(settings));

    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_DESKTOP, {}});
    options.echo_user_data = false;
    host_ = std::make_unique<FakeHost>(options);
}

void MediaSessionTest::TearDown()
{
    if (HasFailure())
        fprintf(stderr, "%s\n", qPrintable(logText()));
    attempt_.reset();
    host_.reset();
    shutdownLogging();
    AddressBookTest::TearDown();
}

QString MediaSessionTest::logText() const
{
    QFile file(loggingFile());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

SessionAttempt* MediaSessionTest::newAttempt()
{
    HostConfig host;
    host.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
    host.username = kUser;
    host.password = SecureString(QString(kPassword));
    auto state = std::make_shared<SessionState>(
        host, ProfileConfig(), proto::peer::SESSION_TYPE_DESKTOP, QStringLiteral("Operator"));
    attempt_ = std::make_unique<SessionAttempt>(state, 0ms);
    return attempt_.get();
}

void MediaSessionTest::startSession()
{
    bool connected = false;
    QObject::connect(attempt_.get(), &SessionAttempt::sig_statusChanged, attempt_.get(),
                     [&](NetworkWorker::Status status, const QVariant&)
                     { connected = connected || status == NetworkWorker::Status::HOST_CONNECTED; });
    attempt_->start();
    ASSERT_TRUE(test::pumpUntil([&] { return connected; }, 15s));
    attempt_->setSessionReady();
}
