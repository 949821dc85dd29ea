/*
 * Runs FileWorker in a connected session against a fake host and checks what its signals report
 * and what ends up on disk. The fixture gathers the worker's replies in |window_|; tests post
 * requests to the worker's thread, pump events until the expected replies are in, and then
 * compare. Some tests let the host serve real folders, while others limit its answers and send
 * hand-made replies, to pin the rule that replies match requests by order alone. The log goes to a
 * file, because some tests read it back.
 */
#include "client/file_transfer/file_worker.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/logging.h"
#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_test_session.h"
#include "client/file_transfer/file_transfer.h"
#include "client/storage/storage_test_util.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_file_host.h"
#include "tests/peers/fake_host.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

using namespace std::chrono_literals;
using test::pumpFor;
using test::pumpUntil;

namespace
{

namespace ft = proto::file_transfer;

// A failed ASSERT here ends only this helper; the calling test records the failure and runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// "sha256  ./relative/path" for every file below |dir|, and every folder, sorted: what two
// trees must agree on.
QString treeDigest(const QString& dir)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    // Running inside |dir| keeps the paths relative, so trees in different temporary folders can
    // compare equal. Names travel separated by NUL, which lets them hold spaces, and -r keeps
    // sha256sum from running when there are no files. Folders are listed apart because an empty
    // one has no file to show it.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("find . -type f -print0 | sort -z | xargs -0r sha256sum; "
                                  "find . -type d | sort")});
    // Up to ten minutes, since one test hashes a file of 1 GiB.
    process.waitForFinished(600000);
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Owns the log folder and one session at a time. The lambdas of connectSession() write into
// |window_|, which outlives a session, so a test that connects more than once has to reset it.
class FileWorkerTest : public AddressBookTest
{
protected:
    // What the worker has signalled so far, one vector per kind of reply in order of arrival; it
    // stands in for the window that would receive the signals.
    struct Window
    {
        std::vector<ft::ErrorCode> session_errors;
        std::vector<std::tuple<FileTask::Target, ft::ErrorCode, ft::List>> lists;
        std::vector<std::tuple<FileTask::Target, ft::ErrorCode, ft::DriveList>> drives;
        std::vector<std::pair<FileTask::Target, ft::ErrorCode>> created;
        std::vector<std::pair<FileTask::Target, ft::ErrorCode>> renamed;
    };

    void SetUp() override
    {
        AddressBookTest::SetUp();
        LoggingSettings settings;
        settings.destinations = LOG_TO_FILE;
        settings.min_log_level = LOG_LS_INFO;
        settings.log_dir = log_dir_.path();
        ASSERT_TRUE(initLogging(settings));
    }

    void TearDown() override
    {
        // The log is printed while logging is still set up, as its file name comes from the
        // logging module; only then do the session and logging go, in that order.
        if (HasFailure())
            fprintf(stderr, "%s\n", qPrintable(logText()));
        session_.reset();
        shutdownLogging();
        AddressBookTest::TearDown();
    }

    QString logText() const
    {
        // A log that cannot be opened reads as empty, so a search for text in it fails instead of
        // crashing.
        QFile file(loggingFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    void connectSession(bool record_payloads = true)
    {
        session_ = std::make_unique<FileTestSession>(record_payloads);
        ASSERT_TRUE(session_->connect());
        worker_ = session_->worker();
        // Given as the context object of each connection, so the lambdas run on the receiver's
        // thread and not on the worker's.
        QObject* receiver = session_->receiver();
        QObject::connect(worker_, &FileWorker::sig_errorOccurred, receiver,
                         [this](ft::ErrorCode code) { window_.session_errors.push_back(code); });
        QObject::connect(worker_, &FileWorker::sig_fileListReply, receiver,
                         [this](FileTask::Target target, ft::ErrorCode code,
                                const SharedFileList& list)
                         {
                             EXPECT_TRUE(list);
                             // The listing is copied out of the share. A null share fails the
                             // check above and is kept as an empty list, so the test can go on.
                             window_.lists.emplace_back(target, code, list ? *list : ft::List());
                         });
        QObject::connect(
            worker_, &FileWorker::sig_driveListReply, receiver,
            [this](FileTask::Target target, ft::ErrorCode code, const ft::DriveList& list)
            { window_.drives.emplace_back(target, code, list); });
        QObject::connect(worker_, &FileWorker::sig_createDirectoryReply, receiver,
                         [this](FileTask::Target target, ft::ErrorCode code)
                         { window_.created.emplace_back(target, code); });
        QObject::connect(worker_, &FileWorker::sig_renameReply, receiver,
                         [this](FileTask::Target target, ft::ErrorCode code)
                         { window_.renamed.emplace_back(target, code); });
    }

    // The worker's slots check that they run on its own thread, so tests call them through here.
    void onWorker(std::function<void()> function) { session_->onWorker(std::move(function)); }
    FakeFileHost& files() { return session_->files(); }
    FakeHost& host() { return session_->host(); }

    std::shared_ptr<FileTestSession::Outcome> copy(FileTransfer::Type type, const QString& from,
                                                   const QString& to,
                                                   const QList<FileTransfer::Item>& items,
                                                   std::chrono::milliseconds timeout = 30s)
    {
        std::shared_ptr<FileTestSession::Outcome> outcome =
            session_->copy(type, from, to, items, false, FileTransfer::Error::ACTION_SKIP, timeout);
        // Finished means only that the copy came to an end, with or without errors; callers check
        // |errors| themselves.
        EXPECT_TRUE(outcome->finished);
        return outcome;
    }

    QTemporaryDir log_dir_;
    std::unique_ptr<FileTestSession> session_;
    FileWorker* worker_ = nullptr;  // Not owned: the session's manager owns it.
    Window window_;
};

TEST_F(FileWorkerTest, CopiesATreeUpAndBackByteForByte)
{
    QTemporaryDir local;
    QTemporaryDir remote;
    QTemporaryDir back;
    const QString tree = local.path() + QStringLiteral("/tree");
    writeFile(tree + QStringLiteral("/empty"), QByteArray());
    // Exactly one packet of 262144 bytes; the next file needs a second packet for a single byte,
    // and the empty one has no content at all.
    writeFile(tree + QStringLiteral("/exact"), QByteArray(262144, 'e'));
    writeFile(tree + QStringLiteral("/one more"), QByteArray(262145, 'o'));
    writeFile(tree + QStringLiteral("/deep/Grüße, мир ☃.bin"), QByteArray(300000, 'u'));
    QDir().mkpath(tree + QStringLiteral("/deep/empty folder/also empty"));
    QDir().mkpath(tree + QStringLiteral("/.hidden folder"));

    connectSession();
    std::shared_ptr<FileTestSession::Outcome> up = copy(
        FileTransfer::UPLOADER, local.path(), remote.path(), {{QStringLiteral("tree"), true, 0}});
    EXPECT_TRUE(up->errors.empty());
    // The download reads what the upload wrote, so |back| matches only if both directions kept the
    // bytes.
    std::shared_ptr<FileTestSession::Outcome> down = copy(
        FileTransfer::DOWNLOADER, remote.path(), back.path(), {{QStringLiteral("tree"), true, 0}});
    EXPECT_TRUE(down->errors.empty());

    const QString expected = treeDigest(local.path());
    // Shows that the digest really lists the tree: two empty digests would also be equal.
    EXPECT_TRUE(expected.contains(QStringLiteral("Grüße")));
    EXPECT_EQ(treeDigest(remote.path()), expected);
    EXPECT_EQ(treeDigest(back.path()), expected);
    EXPECT_TRUE(window_.session_errors.empty());
}

TEST_F(FileWorkerTest, BrowsingRepliesNameTheirSide)
{
    QTemporaryDir dir;
    writeFile(dir.path() + QStringLiteral("/a"), "a");
    connectSession();

    for (FileTask::Target target : {FileTask::Target::LOCAL, FileTask::Target::REMOTE})
    {
        const QString folder =
            dir.path() +
            (target == FileTask::Target::LOCAL ? QStringLiteral("/l") : QStringLiteral("/r"));
        const QString path = dir.path();
        // Captured by value, so the lambda does not depend on this round's locals should it run
        // after the round is over.
        onWorker(
            [=, this]
            {
                worker_->onCreateDirectoryRequest(target, folder);
                // The same folder a second time, to get a failure that must carry the same side as
                // the success before it.
                worker_->onCreateDirectoryRequest(target, folder);
                worker_->onRenameRequest(target, folder, folder + QStringLiteral("2"));
                worker_->onFileListRequest(target, path);
                worker_->onDriveListRequest(target);
            });
    }
    // The drive list is the last request of each side, so once both are in, the earlier replies
    // have arrived as well.
    ASSERT_TRUE(pumpUntil([this] { return window_.drives.size() == 2; }, 10s));

    using T = FileTask::Target;
    const std::vector<std::pair<T, ft::ErrorCode>> created = {
        {T::LOCAL, ft::ERROR_CODE_SUCCESS},
        {T::LOCAL, ft::ERROR_CODE_PATH_ALREADY_EXISTS},
        {T::REMOTE, ft::ERROR_CODE_SUCCESS},
        {T::REMOTE, ft::ERROR_CODE_PATH_ALREADY_EXISTS}};
    EXPECT_EQ(window_.created, created);
    const std::vector<std::pair<T, ft::ErrorCode>> renamed = {{T::LOCAL, ft::ERROR_CODE_SUCCESS},
                                                              {T::REMOTE, ft::ERROR_CODE_SUCCESS}};
    EXPECT_EQ(window_.renamed, renamed);
    // Each side's listing follows its own earlier requests: a and l2 first, then r2 as well.
    ASSERT_EQ(window_.lists.size(), 2u);
    EXPECT_EQ(std::get<0>(window_.lists[0]), T::LOCAL);
    EXPECT_EQ(std::get<2>(window_.lists[0]).item_size(), 2);
    EXPECT_EQ(std::get<0>(window_.lists[1]), T::REMOTE);
    EXPECT_EQ(std::get<2>(window_.lists[1]).item_size(), 3);
    // The local list starts with the session's volumes, the host's is its own.
    EXPECT_EQ(std::get<0>(window_.drives[0]), T::LOCAL);
    EXPECT_EQ(std::get<1>(window_.drives[0]), ft::ERROR_CODE_SUCCESS);
    ASSERT_GE(std::get<2>(window_.drives[0]).item_size(), 1);
    EXPECT_EQ(std::get<2>(window_.drives[0]).item(0).path(), "/snapshots");
    EXPECT_EQ(std::get<2>(window_.drives[0]).item(0).type(), ft::DriveList::Item::TYPE_FIXED_DRIVE);
    // The volume at this path must be left out of the local list, wherever it would stand.
    for (const auto& item : std::get<2>(window_.drives[0]).item())
        EXPECT_NE(item.path(), "/snap/core");
    EXPECT_EQ(std::get<0>(window_.drives[1]), T::REMOTE);
    EXPECT_EQ(std::get<2>(window_.drives[1]).item(0).type(), ft::DriveList::Item::TYPE_FOLDER);
}

TEST_F(FileWorkerTest, RepliesAreMatchedByOrderAndNeverInvented)
{
    connectSession();
    QTemporaryDir dir;

    // A reply with no request waiting is a session error, and nothing else happens.
    ft::Reply stray;
    stray.set_error_code(ft::ERROR_CODE_SUCCESS);
    // It reports success, yet the worker's queue is empty, so it comes out as ERROR_CODE_UNKNOWN.
    host().send(0, QByteArray::fromStdString(stray.SerializeAsString()));
    ASSERT_TRUE(pumpUntil([this] { return !window_.session_errors.empty(); }));
    EXPECT_EQ(window_.session_errors, std::vector<ft::ErrorCode>{ft::ERROR_CODE_UNKNOWN});

    // The host stays silent; a reply it says nobody is logged in keeps the request waiting,
    // and a payload that does not parse answers it as a failure: the listing ends instead of
    // waiting for ever. A real reply after that has no request left to answer.
    files().setAnswerLimit(0);
    const QString path = dir.path();
    onWorker([=, this] { worker_->onFileListRequest(FileTask::Target::REMOTE, path); });
    // The request has to be out before any reply is sent; an earlier reply would count as one
    // without a request.
    ASSERT_TRUE(pumpUntil([this] { return files().requestCount() == 1; }));
    ft::Reply no_user;
    no_user.set_error_code(ft::ERROR_CODE_NO_LOGGED_ON_USER);
    // This one raises a session error but leaves the task at the front of the queue, so the next
    // payload is the one that completes it.
    host().send(0, QByteArray::fromStdString(no_user.SerializeAsString()));
    host().send(0, QByteArray("\x0a\x05\x08", 3));
    ASSERT_TRUE(pumpUntil([this] { return !window_.lists.empty(); }));
    ft::Reply listing;
    listing.set_error_code(ft::ERROR_CODE_SUCCESS);
    listing.mutable_file_list()->add_item()->set_name("from the host");
    host().send(0, QByteArray::fromStdString(listing.SerializeAsString()));

    // The three errors are the stray reply, the missing user and the real listing, which arrives
    // after the unreadable payload has used up the only request.
    ASSERT_TRUE(pumpUntil([this] { return window_.session_errors.size() == 3; }));
    // Leaves time for a signal too many to show up before the exact counts are compared.
    pumpFor(100ms);
    EXPECT_EQ(window_.session_errors,
              (std::vector<ft::ErrorCode>{ft::ERROR_CODE_UNKNOWN, ft::ERROR_CODE_NO_LOGGED_ON_USER,
                                          ft::ERROR_CODE_UNKNOWN}));
    ASSERT_EQ(window_.lists.size(), 1u);
    EXPECT_EQ(std::get<1>(window_.lists[0]), ft::ERROR_CODE_UNKNOWN);
    // The failed listing is empty: the item named in the late reply must not reach the window.
    EXPECT_EQ(std::get<2>(window_.lists[0]).item_size(), 0);
    EXPECT_TRUE(logText().contains(QStringLiteral("Invalid message from host")));
}

TEST_F(FileWorkerTest, UnreadableListingEndsTheCopyWithAnError)
{
    // Names that are not UTF-8 make the whole listing unreadable.
    for (const std::string& bad : {std::string("..\xff"), std::string("\xc0\xae\xc0\xae")})
    {
        // Shown as hex, since the raw bytes are not valid text for a test message.
        SCOPED_TRACE(QByteArray::fromStdString(bad).toHex().toStdString());
        // Forgets the previous round, so that the checks below see this session alone.
        window_ = Window();
        connectSession();
        QTemporaryDir remote;
        QTemporaryDir local;
        QDir().mkpath(remote.path() + QStringLiteral("/dir"));

        ft::Reply listing;
        listing.set_error_code(ft::ERROR_CODE_SUCCESS);
        // A valid name of the same length is serialized first and then overwritten in the bytes.
        // The length fields around it stay right, for example 3 for the first name, so the name's
        // encoding is the only thing wrong with the message.
        const std::string placeholder(bad.size(), '\x7f');
        listing.mutable_file_list()->add_item()->set_name(placeholder);
        std::string bytes = listing.SerializeAsString();
        bytes.replace(bytes.find(placeholder), placeholder.size(), bad);

        // The host answers the copy's listing of "dir" with those bytes and nothing else.
        files().setAnswerLimit(0);
        QTimer answer;
        // copy() returns only when the copy has ended, so the answer has to come from a timer that
        // fires while it waits.
        QObject::connect(&answer, &QTimer::timeout,
                         [&]
                         {
                             // Until the request has reached the host there is nothing to answer;
                             // once it has, the timer stops, so the reply goes out a single time.
                             if (files().requestCount() != 1)
                                 return;
                             answer.stop();
                             host().send(0, QByteArray::fromStdString(bytes));
                         });
        answer.start(10ms);

        std::shared_ptr<FileTestSession::Outcome> outcome =
            copy(FileTransfer::DOWNLOADER, remote.path(), local.path(),
                 {{QStringLiteral("dir"), true, 0}});
        // The worker turns the unreadable payload into a reply with ERROR_CODE_UNKNOWN, the queue
        // builder aborts on it, and the copy reports one queue error.
        ASSERT_EQ(outcome->errors.size(), 1u);
        EXPECT_EQ(outcome->errors[0].type(), FileTransfer::Error::TYPE_QUEUE);
        // Hidden entries count too, so nothing may have been created under any name.
        EXPECT_TRUE(
            QDir(local.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        // The failure belongs to the request that was answered, so the session itself reports
        // nothing.
        EXPECT_TRUE(window_.session_errors.empty());
    }
}

TEST_F(FileWorkerTest, OneRequestOnTheWireAtATime)
{
    connectSession();
    QTemporaryDir dir;
    files().setAnswerLimit(0);
    const QString path = dir.path();
    onWorker(
        [=, this]
        {
            // The first task finds the queue empty and is sent at once; the other two only join
            // the queue behind it.
            for (int i = 0; i < 3; ++i) worker_->onFileListRequest(FileTask::Target::REMOTE, path);
        });
    ASSERT_TRUE(pumpUntil([this] { return files().requestCount() == 1; }));
    // Waiting on shows that the count stays at 1 and was not just caught on its way up.
    pumpFor(200ms);
    EXPECT_EQ(files().requestCount(), 1);

    ft::Reply listing;
    listing.set_error_code(ft::ERROR_CODE_SUCCESS);
    // The host answers nothing by itself here, so this reply is the only thing that can move the
    // queue: the first task leaves, the second goes out and the third still waits.
    host().send(0, QByteArray::fromStdString(listing.SerializeAsString()));
    // The answer completes the first listing and lets exactly the next request out.
    ASSERT_TRUE(
        pumpUntil([this] { return files().requestCount() == 2 && window_.lists.size() == 1; }));
    pumpFor(200ms);
    EXPECT_EQ(files().requestCount(), 2);
    EXPECT_EQ(window_.lists.size(), 1u);
}

TEST_F(FileWorkerTest, ReplaceCutOffByALostSessionKeepsTheOldFile)
{
    QTemporaryDir local;
    QTemporaryDir remote;
    const QByteArray old_content(5000, 'o');
    writeFile(local.path() + QStringLiteral("/f"), old_content);
    writeFile(remote.path() + QStringLiteral("/f"), QByteArray(4 * 262144, 'n'));
    connectSession();

    // The host answers the two downloads and one packet request, then goes quiet.
    files().setAnswerLimit(3);
    // Made without a parent, as an object with one cannot change threads. The worker takes it over
    // and deletes it when it finishes or, as here, when the worker stops.
    auto* transfer = new FileTransfer(FileTransfer::DOWNLOADER, remote.path(), local.path(),
                                      {{QStringLiteral("f"), false, 4 * 262144}});
    // Set before the move, while the object still belongs to this thread. The target exists
    // already, so without a set action the copy would have to ask.
    transfer->setActionForErrorType(FileTransfer::Error::TYPE_ALREADY_EXISTS,
                                    FileTransfer::Error::ACTION_REPLACE_ALL);
    transfer->moveToThread(worker_->thread());
    onWorker([this, transfer] { worker_->onTransferRequest(transfer); });
    // The fourth request is the first one left unanswered: when it is in, the replacement has
    // begun and cannot go on.
    ASSERT_TRUE(pumpUntil([this] { return files().requestCount() == 4; }, 10s));

    session_->disconnect();  // the worker stops with the replacement unfinished
    QFile file(local.path() + QStringLiteral("/f"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old_content);
    // Looks at hidden entries as well, so a partial replacement left under another name would be
    // found.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("f")});
    // The line is written in onStop(), which shows that the worker went through its orderly stop,
    // where the unfinished file is dropped.
    EXPECT_TRUE(logText().contains(QStringLiteral("File worker stopped")));
}

TEST_F(FileWorkerTest, SlowOneGibSparseFileBothWays)
{
    QTemporaryDir local;
    QTemporaryDir remote;
    QTemporaryDir back;
    const QString source = local.path() + QStringLiteral("/sparse");
    // The file gets its full length without its bytes being written, so it is quick to make and
    // takes little room on a file system with sparse files.
    ASSERT_EQ(QProcess::execute(QStringLiteral("truncate"),
                                {QStringLiteral("-s"), QStringLiteral("1G"), source}),
              0);
    {
        // A few marks so the digest sees misplaced packets.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // In packets of 262144 bytes, counted from 0, these are the first and the last byte of
        // packet 0, the first byte of packet 2048 and the last byte of packet 4095, the end of the
        // file.
        for (qint64 offset : {qint64(0), qint64(262143), qint64(1) << 29, (qint64(1) << 30) - 1})
        {
            file.seek(offset);
            file.write("X", 1);
        }
    }
    // Recording is turned off for this session, whose two copies carry 2 GiB between them.
    connectSession(false);
    const QList<FileTransfer::Item> items = {{QStringLiteral("sparse"), false, qint64(1) << 30}};
    // Each direction gets 240 seconds in place of the usual 30.
    EXPECT_TRUE(
        copy(FileTransfer::UPLOADER, local.path(), remote.path(), items, 240s)->errors.empty());
    EXPECT_TRUE(
        copy(FileTransfer::DOWNLOADER, remote.path(), back.path(), items, 240s)->errors.empty());
    const QString expected = treeDigest(local.path());
    EXPECT_EQ(treeDigest(remote.path()), expected);
    EXPECT_EQ(treeDigest(back.path()), expected);
}

}  // namespace
