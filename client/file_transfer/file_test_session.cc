#include "client/file_transfer/file_test_session.h"

#include "client/file_transfer/file_worker.h"
#include "client/session/session_attempt.h"
#include "client/session/session_state.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace
{

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

}  // namespace

FileTestSession::FileTestSession(bool record_payloads)
{
    FakeHost::Options options;
    options.accounts.push_back(
        {kUser, kPassword, QStringLiteral("4096"), proto::peer::SESSION_TYPE_FILE_TRANSFER, {}});
    options.echo_user_data = false;
    options.record_payloads = record_payloads;
    options.responder = [this](uint8_t channel_id, const QByteArray& payload)
    {
        return files_.answer(channel_id, payload);
    };
    host_ = std::make_unique<FakeHost>(options);

    HostConfig host;
    host.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
    host.username = kUser;
    host.password = SecureString(QString(kPassword));
    auto state = std::make_shared<SessionState>(
        host, ProfileConfig(), proto::peer::SESSION_TYPE_FILE_TRANSFER, QStringLiteral("Operator"));
    attempt_ = std::make_unique<SessionAttempt>(state, 0ms);
    // One volume the drive list must show, whatever this machine mounts.
    auto worker = std::make_unique<FileWorker>(
        []
        {
            return QList<FileRequestHandler::Volume>{
                {QStringLiteral("/snapshots"), "btrfs", true, true},
                {QStringLiteral("/snap/core"), "squashfs", true, true}};
        });
    worker_ = worker.get();
    attempt_->addWorker(std::move(worker));
}

FileTestSession::~FileTestSession()
{
    // The workers go before the host whose connection they hold.
    attempt_.reset();
    host_.reset();
}

bool FileTestSession::connect()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    bool connected = false;
    QObject::connect(attempt_.get(), &SessionAttempt::sig_statusChanged, attempt_.get(),
                     [&](NetworkWorker::Status status, const QVariant&)
                     { connected = connected || status == NetworkWorker::Status::HOST_CONNECTED; });
    attempt_->start();
    if (!test::pumpUntil([&] { return connected; }, 15s))
        return false;
    attempt_->setSessionReady();
    return true;
}

void FileTestSession::disconnect()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    attempt_.reset();
    worker_ = nullptr;
}

FakeFileHost& FileTestSession::files()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return files_;
}

FakeHost& FileTestSession::host()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return *host_;
}

FileWorker* FileTestSession::worker() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return worker_;
}

QObject* FileTestSession::receiver() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return attempt_.get();
}

void FileTestSession::onWorker(std::function<void()> function)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // The worker's own queue, not a queued functor call: its lock is one the thread sanitizer
    // sees, so the function handed over and what it captured are ordered before it runs.
    worker_->post(std::move(function));
}

std::shared_ptr<FileTestSession::Outcome> FileTestSession::copy(
    FileTransfer::Type type, const QString& from, const QString& to,
    const QList<FileTransfer::Item>& items, bool replace_all, FileTransfer::Error::Action answer,
    std::chrono::milliseconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    auto outcome = std::make_shared<Outcome>();
    auto* transfer = new FileTransfer(type, from, to, items);
    if (replace_all)
        transfer->setActionForErrorType(FileTransfer::Error::TYPE_ALREADY_EXISTS,
                                        FileTransfer::Error::ACTION_REPLACE_ALL);
    QObject::connect(transfer, &FileTransfer::sig_finished, receiver(),
                     [outcome] { outcome->finished = true; });
    // Made while the transfer surely lives and only read on the worker's thread, where the
    // transfer is deleted: the answer never reaches a transfer that has gone.
    QPointer<FileTransfer> guard(transfer);
    QObject::connect(transfer, &FileTransfer::sig_errorOccurred, receiver(),
                     [this, outcome, guard, answer](const FileTransfer::Error& error)
                     {
                         outcome->errors.push_back(error);
                         onWorker(
                             [guard, error, answer]
                             {
                                 if (guard)
                                     guard->setAction(error.type(), answer);
                             });
                     });
    transfer->moveToThread(worker_->thread());
    FileWorker* worker = worker_;
    onWorker([worker, transfer] { worker->onTransferRequest(transfer); });
    test::pumpUntil([outcome] { return outcome->finished; }, timeout);
    return outcome;
}
