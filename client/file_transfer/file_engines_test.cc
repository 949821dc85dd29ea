#include "client/file_transfer/file_remove_queue_builder.h"
#include "client/file_transfer/file_remover.h"
#include "client/file_transfer/file_transfer.h"
#include "client/file_transfer/file_transfer_queue_builder.h"
#include "client/file_transfer/file_walk.h"
#include "common/file/file_request_handler.h"
#include "common/file/file_task_factory.h"
#include "tests/peers/fake_file_host.h"
#include "tests/support/full_file_system.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;
namespace ft = proto::file_transfer;
using Error = FileTransfer::Error;

QByteArray patternOf(qint64 size, char salt = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 977 + salt) & 0xff);
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Plays the file worker in the test's thread: LOCAL tasks run in a request handler, REMOTE
// tasks in the fake host's own file side. Every request is recorded.
class TaskRunner : public QObject
{
public:
    struct Seen
    {
        FileTask::Target target;
        ft::Request request;
    };

    void onTask(const FileTask& task)
    {
        ++count;
        if (record)
            seen.push_back({task.target(), task.request()});
        if (before_reply && !before_reply(task))
            return;  // held back: the "host" never answers
        ft::Reply reply;
        if (task.target() == FileTask::Target::LOCAL)
            local->doRequest(task.request(), &reply);
        else
            reply = host.handle(task.request());
        FileTask(task).onReply(std::move(reply));
    }

    // The requests of one kind, as "L:" or "R:" followed by the path.
    std::vector<std::string> requests(bool (ft::Request::*has)() const,
                                      std::function<std::string(const ft::Request&)> path) const
    {
        std::vector<std::string> result;
        for (const Seen& s : seen)
        {
            if ((s.request.*has)())
                result.push_back((s.target == FileTask::Target::LOCAL ? "L:" : "R:") +
                                 path(s.request));
        }
        return result;
    }

    std::unique_ptr<FileRequestHandler> local = std::make_unique<FileRequestHandler>();
    FakeFileHost host;
    std::function<bool(const FileTask&)> before_reply;
    // Off for walks too large to keep every request of.
    bool record = true;
    std::vector<Seen> seen;
    size_t count = 0;
};

// A host whose every folder below |root| holds one folder named |name|, |depth| levels deep
// (without end for 0); the deepest holds |files| files named "f" with their number and padded
// with "p" to |file_name_length|. Its files are empty. |listed| counts the bytes of the paths
// the client asks to list.
FakeFileHost::Hook nestedTree(const std::string& root, const std::string& name, int depth,
                              int files, size_t file_name_length = 8,
                              std::shared_ptr<qint64> listed = {})
{
    return [=](const ft::Request& request) -> std::optional<ft::Reply>
    {
        ft::Reply reply;
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
        if (request.has_file_list_request())
        {
            const std::string& path = request.file_list_request().path();
            if (listed)
                *listed += qint64(path.size());
            const size_t level = (path.size() - root.size()) / (name.size() + 1);
            if (depth == 0 || level < size_t(depth))
            {
                auto* folder = reply.mutable_file_list()->add_item();
                folder->set_name(name);
                folder->set_is_directory(true);
                return reply;
            }
            for (int i = 0; i < files; ++i)
            {
                std::string file = "f" + std::to_string(i);
                file.resize(std::max(file.size(), file_name_length), 'p');
                reply.mutable_file_list()->add_item()->set_name(file);
            }
        }
        else if (request.has_packet_request())
        {
            reply.mutable_packet()->set_flags(ft::Packet::FIRST_PACKET | ft::Packet::LAST_PACKET);
        }
        else if (!request.has_download_request() && !request.has_remove_request())
        {
            return std::nullopt;
        }
        return reply;
    };
}

class FileTransferEngineTest : public ::testing::Test
{
protected:
    struct Run
    {
        std::vector<std::pair<QString, QString>> items;
        std::vector<std::pair<int, int>> progress;
        std::vector<Error> errors;
        bool started = false;
        bool finished = false;
    };

    QString src(const QString& name = QString()) const
    {
        return src_.path() + QLatin1Char('/') + name;
    }
    QString dst(const QString& name = QString()) const
    {
        return dst_.path() + QLatin1Char('/') + name;
    }

    // Makes a transfer wired like the worker wires it; |decide| answers each error.
    FileTransfer* makeTransfer(FileTransfer::Type type, const QList<FileTransfer::Item>& items,
                               std::function<void(FileTransfer*, const Error&)> decide = {},
                               const QString& target = QString())
    {
        transfer_ = std::make_unique<FileTransfer>(type, src_.path(),
                                                   target.isEmpty() ? dst_.path() : target, items);
        FileTransfer* transfer = transfer_.get();
        FileTransfer::Timing timing;
        timing.cancel_timeout = 150ms;
        transfer->setTiming(timing);
        QObject::connect(transfer, &FileTransfer::sig_doTask, &runner_, &TaskRunner::onTask,
                         Qt::QueuedConnection);
        QObject::connect(transfer, &FileTransfer::sig_started, [this] { run_.started = true; });
        QObject::connect(transfer, &FileTransfer::sig_finished, [this] { run_.finished = true; });
        QObject::connect(transfer, &FileTransfer::sig_currentItemChanged,
                         [this](const QString& s, const QString& t) {
                             run_.items.push_back({s, t});
                         });
        QObject::connect(transfer, &FileTransfer::sig_progressChanged,
                         [this](int total, int current) {
                             run_.progress.push_back({total, current});
                         });
        QObject::connect(transfer, &FileTransfer::sig_errorOccurred,
                         [this, transfer, decide](const Error& error)
                         {
                             run_.errors.push_back(error);
                             if (decide)
                                 decide(transfer, error);
                         });
        return transfer;
    }

    // Starts the transfer and turns the loop until it finishes.
    void runToEnd(FileTransfer* transfer, std::chrono::milliseconds timeout = 10s)
    {
        QMetaObject::invokeMethod(transfer, &FileTransfer::start, Qt::QueuedConnection);
        EXPECT_TRUE(test::waitFor([this] { return run_.finished; }, timeout));
    }

    static void answer(FileTransfer* transfer, Error::Type type, Error::Action action)
    {
        QMetaObject::invokeMethod(
            transfer, [=] { transfer->setAction(type, action); }, Qt::QueuedConnection);
    }

    QTemporaryDir src_;
    QTemporaryDir dst_;
    TaskRunner runner_;
    std::unique_ptr<FileTransfer> transfer_;
    Run run_;
};

TEST_F(FileTransferEngineTest, QueueGoesLevelByLevelInListingOrderAndCopiesBothWays)
{
    writeFile(src(QStringLiteral("a")), patternOf(10));
    writeFile(src(QStringLiteral("b/c")), patternOf(262145, 1));
    writeFile(src(QStringLiteral("b/d/e")), patternOf(0));
    QDir().mkpath(src(QStringLiteral("b/d/empty folder")));
    writeFile(src(QStringLiteral("b/d/Grüße ☃.txt")), patternOf(300000, 2));

    // The host lists b as d before c, whatever its file system says.
    const std::string b = src(QStringLiteral("b")).toStdString();
    runner_.host.setHook(
        [&](const ft::Request& request) -> std::optional<ft::Reply>
        {
            if (!request.has_file_list_request() || request.file_list_request().path() != b)
                return std::nullopt;
            ft::Reply reply;
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
            auto* d = reply.mutable_file_list()->add_item();
            d->set_name("d");
            d->set_is_directory(true);
            auto* c = reply.mutable_file_list()->add_item();
            c->set_name("c");
            c->set_size(262145);
            return reply;
        });

    FileTransfer* transfer =
        makeTransfer(FileTransfer::DOWNLOADER,
                     {{QStringLiteral("a"), false, 10}, {QStringLiteral("b"), true, 0}});
    runToEnd(transfer);

    ASSERT_GE(run_.items.size(), 5u);
    const std::vector<std::pair<QString, QString>> head(run_.items.begin(), run_.items.begin() + 4);
    const std::vector<std::pair<QString, QString>> expected = {
        {src(QStringLiteral("a")), dst(QStringLiteral("a"))},
        {src(QStringLiteral("b")), dst(QStringLiteral("b"))},
        {src(QStringLiteral("b/d")), dst(QStringLiteral("b/d"))},
        {src(QStringLiteral("b/c")), dst(QStringLiteral("b/c"))},
    };
    EXPECT_EQ(head, expected);
    EXPECT_EQ(run_.items.size(), 7u);
    EXPECT_TRUE(run_.errors.empty());

    for (const char* name : {"a", "b/c", "b/d/e", "b/d/Grüße ☃.txt"})
        EXPECT_EQ(readFile(dst(QString::fromUtf8(name))), readFile(src(QString::fromUtf8(name))))
            << name;
    EXPECT_TRUE(QFileInfo(dst(QStringLiteral("b/d/empty folder"))).isDir());

    // Folders are listed on the source side only, files opened there and created on the target.
    for (const TaskRunner::Seen& s : runner_.seen)
    {
        const bool source_side = s.request.has_file_list_request() ||
                                 s.request.has_download_request() || s.request.has_packet_request();
        EXPECT_EQ(s.target, source_side ? FileTask::Target::REMOTE : FileTask::Target::LOCAL)
            << s.request.ShortDebugString();
    }

    // And back up again into a fresh folder on the host's side.
    run_ = Run();
    QTemporaryDir back;
    transfer_ =
        std::make_unique<FileTransfer>(FileTransfer::UPLOADER, dst_.path(), back.path(),
                                       QList<FileTransfer::Item>{{QStringLiteral("b"), true, 0}});
    QObject::connect(transfer_.get(), &FileTransfer::sig_doTask, &runner_, &TaskRunner::onTask,
                     Qt::QueuedConnection);
    QObject::connect(transfer_.get(), &FileTransfer::sig_finished,
                     [this] { run_.finished = true; });
    runner_.host.setHook({});
    runToEnd(transfer_.get());
    for (const char* name : {"b/c", "b/d/e", "b/d/Grüße ☃.txt"})
        EXPECT_EQ(readFile(back.path() + QStringLiteral("/") + QString::fromUtf8(name)),
                  readFile(src(QString::fromUtf8(name))))
            << name;
}

TEST_F(FileTransferEngineTest, ProgressOfA300000ByteFileIs87Then100)
{
    writeFile(src(QStringLiteral("f")), patternOf(300000));
    runToEnd(makeTransfer(FileTransfer::UPLOADER, {{QStringLiteral("f"), false, 300000}}));
    const std::vector<std::pair<int, int>> expected = {{87, 87}, {100, 100}};
    EXPECT_EQ(run_.progress, expected);
    EXPECT_TRUE(run_.started);
}

TEST_F(FileTransferEngineTest, EmptyItemListFinishesAtOnce)
{
    runToEnd(makeTransfer(FileTransfer::UPLOADER, {}));
    EXPECT_TRUE(run_.started);
    EXPECT_TRUE(runner_.seen.empty());
}

TEST_F(FileTransferEngineTest, ExistingTargetsAskThenReplaceOrSkipAll)
{
    for (const char* name : {"x", "y"})
    {
        writeFile(src(QString::fromUtf8(name)), "new " + QByteArray(name));
        writeFile(dst(QString::fromUtf8(name)), "old");
    }
    QDir().mkpath(dst(QStringLiteral("folder")));
    QDir().mkpath(src(QStringLiteral("folder")));
    const QList<FileTransfer::Item> items = {{QStringLiteral("folder"), true, 0},
                                             {QStringLiteral("x"), false, 5},
                                             {QStringLiteral("y"), false, 5}};

    struct Case
    {
        const char* name;
        Error::Action answer;  // 0: preset Replace All before start
        size_t questions;
        QByteArray x, y;
    };
    const Case cases[] = {
        {"replace all", Error::ACTION_REPLACE_ALL, 1, "new x", "new y"},
        {"skip all", Error::ACTION_SKIP_ALL, 1, "old", "old"},
        {"replace once", Error::ACTION_REPLACE, 2, "new x", "new y"},
        {"preset", Error::Action(0), 0, "new x", "new y"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        writeFile(dst(QStringLiteral("x")), "old");
        writeFile(dst(QStringLiteral("y")), "old");
        run_ = Run();
        FileTransfer* transfer = makeTransfer(FileTransfer::UPLOADER, items,
                                              [&c](FileTransfer* t, const Error& error)
                                              { answer(t, error.type(), c.answer); });
        if (c.answer == Error::Action(0))
            transfer->setActionForErrorType(Error::TYPE_ALREADY_EXISTS, Error::ACTION_REPLACE_ALL);
        runToEnd(transfer);

        // An existing folder counts as created and never asks.
        ASSERT_EQ(run_.errors.size(), c.questions);
        for (const Error& error : run_.errors)
        {
            EXPECT_EQ(error.type(), Error::TYPE_ALREADY_EXISTS);
            EXPECT_EQ(error.code(), ft::ERROR_CODE_PATH_ALREADY_EXISTS);
            EXPECT_EQ(error.availableActions(), 31u);
        }
        if (!run_.errors.empty())
        {
            EXPECT_EQ(run_.errors[0].path(), dst(QStringLiteral("x")));
        }
        EXPECT_EQ(readFile(dst(QStringLiteral("x"))), c.x);
        EXPECT_EQ(readFile(dst(QStringLiteral("y"))), c.y);
    }
}

TEST_F(FileTransferEngineTest, StopMidFileCancelsAndLeavesNoPartialFile)
{
    writeFile(src(QStringLiteral("big")), patternOf(5 * 262144));
    writeFile(src(QStringLiteral("later")), "later");
    FileTransfer* transfer = makeTransfer(
        FileTransfer::DOWNLOADER,
        {{QStringLiteral("big"), false, 5 * 262144}, {QStringLiteral("later"), false, 5}});

    int packets = 0;
    runner_.before_reply = [&](const FileTask& task)
    {
        if (task.request().has_packet() && ++packets == 2)
            QMetaObject::invokeMethod(transfer, &FileTransfer::stop, Qt::QueuedConnection);
        return true;
    };
    runToEnd(transfer);

    const auto flags = runner_.requests(&ft::Request::has_packet_request, [](const ft::Request& r)
                                        { return std::to_string(r.packet_request().flags()); });
    ASSERT_GE(flags.size(), 3u);
    EXPECT_EQ(flags.back(), "R:1") << "the last packet request cancels";
    EXPECT_EQ(std::count(flags.begin(), flags.end(), "R:1"), 1);
    EXPECT_FALSE(QFile::exists(dst(QStringLiteral("big"))));
    EXPECT_FALSE(QFile::exists(dst(QStringLiteral("later"))));
    EXPECT_EQ(run_.items.size(), 1u) << "no later step starts";
}

TEST_F(FileTransferEngineTest, StopWhileAnErrorWaitsEndsAfterTheCancelTimer)
{
    FileTransfer* transfer =
        makeTransfer(FileTransfer::UPLOADER, {{QStringLiteral("gone"), false, 1}},
                     [](FileTransfer* t, const Error&)
                     { QMetaObject::invokeMethod(t, &FileTransfer::stop, Qt::QueuedConnection); });
    QElapsedTimer timer;
    timer.start();
    runToEnd(transfer);
    EXPECT_GE(timer.elapsed(), 140);
    ASSERT_EQ(run_.errors.size(), 1u);
    EXPECT_EQ(run_.errors[0].type(), Error::TYPE_OPEN_FILE);
    EXPECT_EQ(run_.errors[0].availableActions(), 7u);
}

TEST_F(FileTransferEngineTest, HostileNamesAbortTheQueueWithNothingWritten)
{
    QDir().mkpath(src(QStringLiteral("dir")));
    for (const char* bad : {"..", ".", "a/b", "c:d", "", "back\\slash"})
    {
        SCOPED_TRACE(bad);
        run_ = Run();
        runner_.host.setHook(
            [bad](const ft::Request& request) -> std::optional<ft::Reply>
            {
                if (!request.has_file_list_request())
                    return std::nullopt;
                ft::Reply reply;
                reply.set_error_code(ft::ERROR_CODE_SUCCESS);
                reply.mutable_file_list()->add_item()->set_name("fine");
                auto* item = reply.mutable_file_list()->add_item();
                item->set_name(bad);
                item->set_size(5);
                return reply;
            });
        FileTransfer* transfer =
            makeTransfer(FileTransfer::DOWNLOADER, {{QStringLiteral("dir"), true, 0}},
                         [](FileTransfer* t, const Error& error)
                         { answer(t, error.type(), Error::ACTION_ABORT); });
        runToEnd(transfer);
        ASSERT_EQ(run_.errors.size(), 1u);
        EXPECT_EQ(run_.errors[0].type(), Error::TYPE_QUEUE);
        EXPECT_EQ(run_.errors[0].code(), ft::ERROR_CODE_UNKNOWN);
        EXPECT_TRUE(run_.errors[0].path().isEmpty());
        EXPECT_EQ(run_.errors[0].availableActions(), 0u);
        EXPECT_TRUE(
            QDir(dst_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    // A chosen item with a bad name never reaches the source at all.
    run_ = Run();
    runner_.seen.clear();
    runToEnd(makeTransfer(FileTransfer::DOWNLOADER, {{QStringLiteral("../etc"), true, 0}},
                          [](FileTransfer* t, const Error& error)
                          { answer(t, error.type(), Error::ACTION_ABORT); }));
    EXPECT_TRUE(runner_.seen.empty());
}

TEST_F(FileTransferEngineTest, TreesPastTheWalksBoundsStopBeforeAnyCopy)
{
    // A host that nests one 255-character folder deeper at every listing, or lists more
    // entries or longer names than any honest tree has.
    struct Case
    {
        const char* what;
        int depth;
        size_t name_length;
        int files;
        size_t file_name_length;
        FileWalk::Limit limit;
    };
    const Case cases[] = {
        {"nested without end", 0, 255, 0, 0, FileWalk::Limit::PATH_LENGTH},
        {"too many entries", 1, 8, int(FileWalk::kMaxEntries), 8, FileWalk::Limit::ENTRIES},
        {"names too long", 1, 8, int(FileWalk::kMaxNameLength / 255) + 1, 255,
         FileWalk::Limit::NAME_LENGTH},
    };
    runner_.record = false;
    const std::string root = src(QStringLiteral("top")).toStdString();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        run_ = Run();
        runner_.count = 0;
        auto listed = std::make_shared<qint64>(0);
        runner_.host.setHook(nestedTree(root, std::string(c.name_length, 'n'), c.depth, c.files,
                                        c.file_name_length, listed));
        runToEnd(makeTransfer(FileTransfer::DOWNLOADER, {{QStringLiteral("top"), true, 0}},
                              [](FileTransfer* t, const Error& error)
                              { answer(t, error.type(), Error::ACTION_ABORT); }),
                 60s);
        ASSERT_EQ(run_.errors.size(), 1u);
        EXPECT_EQ(run_.errors[0].type(), Error::TYPE_QUEUE);
        EXPECT_EQ(run_.errors[0].limit(), c.limit);
        EXPECT_TRUE(run_.items.empty());
        EXPECT_TRUE(
            QDir(dst_.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        // Nothing but listings went out, each of a path no longer than a path can be.
        EXPECT_LE(runner_.count, 130u);
        EXPECT_LE(*listed, qint64(runner_.count) * FileWalk::kMaxPathLength);
    }
}

TEST_F(FileTransferEngineTest, DeepAndWideHonestTreesCopy)
{
    // As deep as this computer's paths go, with 100,000 files at the bottom.
    runner_.record = false;
    constexpr int kDepth = 12;
    constexpr int kFiles = 100000;
    const std::string name(250, 'n');
    runner_.host.setHook(
        nestedTree(src(QStringLiteral("top")).toStdString(), name, kDepth, kFiles));
    // Only a guard against a copy that never ends, short of the test runner's own 300 s: under
    // the thread sanitizer on a busy machine the 100,000 files took more than two minutes.
    runToEnd(makeTransfer(FileTransfer::DOWNLOADER, {{QStringLiteral("top"), true, 0}}), 270s);
    EXPECT_TRUE(run_.errors.empty());
    QString deepest = dst(QStringLiteral("top"));
    for (int i = 0; i < kDepth; ++i) deepest += QLatin1Char('/') + QString::fromStdString(name);
    EXPECT_EQ(QDir(deepest).entryList(QDir::Files).size(), kFiles);
    EXPECT_TRUE(QFileInfo::exists(deepest + QStringLiteral("/f99999pp")));
    EXPECT_EQ(run_.items.size(), size_t(1 + kDepth + kFiles));
}

TEST_F(FileTransferEngineTest, VanishedSourceIsSkippedAndTheCopyGoesOn)
{
    writeFile(src(QStringLiteral("b")), "bbb");
    runToEnd(makeTransfer(
        FileTransfer::UPLOADER, {{QStringLiteral("a"), false, 3}, {QStringLiteral("b"), false, 3}},
        [](FileTransfer* t, const Error& error) { answer(t, error.type(), Error::ACTION_SKIP); }));
    ASSERT_EQ(run_.errors.size(), 1u);
    EXPECT_EQ(run_.errors[0].type(), Error::TYPE_OPEN_FILE);
    EXPECT_EQ(run_.errors[0].code(), ft::ERROR_CODE_FILE_OPEN_ERROR);
    EXPECT_EQ(run_.errors[0].path(), src(QStringLiteral("a")));
    EXPECT_EQ(readFile(dst(QStringLiteral("b"))), QByteArray("bbb"));
}

TEST_F(FileTransferEngineTest, EmptyLastPacketClaimingASizeIsAWriteError)
{
    writeFile(src(QStringLiteral("f")), patternOf(1000));
    runner_.host.setHook(
        [](const ft::Request& request) -> std::optional<ft::Reply>
        {
            if (!request.has_packet_request())
                return std::nullopt;
            ft::Reply reply;
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
            reply.mutable_packet()->set_flags(ft::Packet::FIRST_PACKET | ft::Packet::LAST_PACKET);
            reply.mutable_packet()->set_file_size(1000);
            return reply;
        });
    runToEnd(makeTransfer(FileTransfer::DOWNLOADER, {{QStringLiteral("f"), false, 1000}},
                          [](FileTransfer* t, const Error& error)
                          { answer(t, error.type(), Error::ACTION_SKIP); }));
    ASSERT_EQ(run_.errors.size(), 1u);
    EXPECT_EQ(run_.errors[0].type(), Error::TYPE_WRITE_FILE);
    EXPECT_EQ(run_.errors[0].code(), ft::ERROR_CODE_FILE_WRITE_ERROR);
    EXPECT_FALSE(QFile::exists(dst(QStringLiteral("f"))));
}

// Downloads onto a small volume (1 MiB of tmpfs) of files whose first packet announces a size
// other than the listed one. A size the volume cannot take fails before anything is written,
// with the error a write to a full volume gives; a file that grew honestly copies whole, and
// the progress follows its real size.
TEST_F(FileTransferEngineTest, DownloadLargerThanListedMeetsTheTargetsFreeSpace)
{
    constexpr qint64 kListed = 1000;
    constexpr qint64 kPacket = 262144;
    enum class End
    {
        COPIED,
        REFUSED,      // At the first packet, before any write.
        WRITE_FAILED  // A write on the full volume.
    };
    struct Case
    {
        const char* name;
        quint64 announced;
        qint64 sent;  // Its last packet ends the file, complete or not.
        int fill_at;  // The volume fills up at this packet request; 0 never.
        End end;
    };
    const Case cases[] = {
        {"announces 2^62, sends 3 packets", quint64(1) << 62, 3 * kPacket, 0, End::REFUSED},
        {"announces and sends 2 MiB", 2 << 20, 2 << 20, 0, End::REFUSED},
        {"grew to 600 KiB since listed", 600 << 10, 600 << 10, 0, End::COPIED},
        {"fits, but the volume fills meanwhile", 600 << 10, 600 << 10, 3, End::WRITE_FAILED},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::FullFileSystem disk;
        ASSERT_TRUE(disk.isValid());
        if (!disk.isTmpfs())
            GTEST_SKIP() << "no tmpfs can be mounted here";
        const QString target = QFileInfo(disk.filePath(QStringLiteral("f"))).path();
        const auto freeBytes = [&]()
        {
            struct statvfs volume;
            EXPECT_EQ(statvfs(QFile::encodeName(target).constData(), &volume), 0);
            return qint64(volume.f_bavail) * qint64(volume.f_frsize);
        };
        writeFile(src(QStringLiteral("later")), "later");
        const qint64 free_before = freeBytes();
        const QByteArray content = patternOf(c.sent, 3);

        // The host serves "f" from memory; the rest from its files.
        const std::string f = src(QStringLiteral("f")).toStdString();
        bool serving = false;
        qint64 served = 0;
        int packet_requests = 0;
        qint64 most_written = 0;
        runner_.host.setHook(
            [&](const ft::Request& request) -> std::optional<ft::Reply>
            {
                ft::Reply reply;
                reply.set_error_code(ft::ERROR_CODE_SUCCESS);
                if (request.has_download_request())
                {
                    serving = request.download_request().path() == f;
                    served = 0;
                    return serving ? std::optional(reply) : std::nullopt;
                }
                if (!request.has_packet_request() || !serving)
                    return std::nullopt;
                ++packet_requests;
                most_written = std::max(most_written, free_before - freeBytes());
                if (packet_requests == c.fill_at)
                {
                    EXPECT_TRUE(disk.fill(0));
                }
                ft::Packet* packet = reply.mutable_packet();
                const qint64 size = std::min(kPacket, c.sent - served);
                if (served == 0)
                {
                    packet->set_flags(ft::Packet::FIRST_PACKET);
                    packet->set_file_size(c.announced);
                }
                packet->set_data(content.constData() + served, size_t(size));
                served += size;
                if (served == c.sent)
                {
                    packet->set_flags(packet->flags() | ft::Packet::LAST_PACKET);
                    serving = false;
                }
                return reply;
            });

        run_ = Run();
        runToEnd(makeTransfer(
            FileTransfer::DOWNLOADER,
            {{QStringLiteral("f"), false, kListed}, {QStringLiteral("later"), false, 5}},
            [](FileTransfer* t, const Error& error)
            { answer(t, error.type(), Error::ACTION_SKIP); },
            target));
        runner_.host.setHook({});

        const QString f_target = disk.filePath(QStringLiteral("f"));
        QStringList left = QDir(target).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral(".filler"));
        EXPECT_EQ(readFile(disk.filePath(QStringLiteral("later"))), "later");
        if (c.end == End::COPIED)
        {
            EXPECT_TRUE(run_.errors.empty());
            EXPECT_EQ(readFile(f_target), content);
            // The first packet made the file and the whole copy as large as the file really is.
            ASSERT_FALSE(run_.progress.empty());
            EXPECT_EQ(run_.progress.front(), std::make_pair(42, 42));
            EXPECT_EQ(run_.progress.back(), std::make_pair(100, 100));
            EXPECT_EQ(left, QStringList({QStringLiteral("f"), QStringLiteral("later")}));
            continue;
        }

        // The same error either way: the same text and the same question, saying the disk is full.
        ASSERT_EQ(run_.errors.size(), 1u);
        EXPECT_EQ(run_.errors[0].type(), Error::TYPE_WRITE_FILE);
        EXPECT_EQ(run_.errors[0].code(), ft::ERROR_CODE_DISK_FULL);
        EXPECT_EQ(run_.errors[0].path(), f_target);
        EXPECT_EQ(left, QStringList({QStringLiteral("later")}));
        if (c.end == End::REFUSED)
        {
            // Nothing of it reached the volume; the next packet had been asked for while the
            // first was on its way to the disk, and no further one.
            EXPECT_EQ(most_written, 0);
            EXPECT_EQ(packet_requests, 2);
            EXPECT_EQ(freeBytes(), free_before - sysconf(_SC_PAGESIZE)) << "the page of later";
        }
    }
}

TEST_F(FileTransferEngineTest, ReplaceCutOffByTheHostKeepsTheOldFile)
{
    const QByteArray old_content = patternOf(4000, 9);
    writeFile(src(QStringLiteral("f")), patternOf(3 * 262144));
    writeFile(dst(QStringLiteral("f")), old_content);
    int packet_requests = 0;
    runner_.host.setHook(
        [&](const ft::Request& request) -> std::optional<ft::Reply>
        {
            if (!request.has_packet_request() || ++packet_requests < 2)
                return std::nullopt;
            ft::Reply reply;
            reply.set_error_code(ft::ERROR_CODE_FILE_READ_ERROR);
            return reply;
        });
    FileTransfer* transfer =
        makeTransfer(FileTransfer::DOWNLOADER, {{QStringLiteral("f"), false, 3 * 262144}},
                     [](FileTransfer* t, const Error& error)
                     {
                         answer(t, error.type(),
                                error.type() == Error::TYPE_ALREADY_EXISTS ? Error::ACTION_REPLACE
                                                                           : Error::ACTION_ABORT);
                     });
    runToEnd(transfer);
    ASSERT_EQ(run_.errors.size(), 2u);
    EXPECT_EQ(run_.errors[1].type(), Error::TYPE_READ_FILE);
    // The session ends: the handler goes, and with it the unfinished replacement.
    runner_.local.reset();
    EXPECT_EQ(readFile(dst(QStringLiteral("f"))), old_content);
    EXPECT_EQ(QDir(dst_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("f")});
}

TEST_F(FileTransferEngineTest, ReplyToARequestTheSideNeverGetsIsTypeOther)
{
    writeFile(src(QStringLiteral("f")), "f");
    FileTaskFactory stray(FileTask::Target::REMOTE, nullptr);  // the source side of a download
    FileTransfer* transfer = makeTransfer(
        FileTransfer::DOWNLOADER, {{QStringLiteral("f"), false, 1}},
        [](FileTransfer* t, const Error& error) { answer(t, error.type(), Error::ACTION_ABORT); });
    QObject::connect(&stray, &FileTaskFactory::sig_taskDone, transfer, &FileTransfer::onTaskDone);
    runner_.before_reply = [&](const FileTask& task)
    {
        if (!task.request().has_download_request())
            return true;
        FileTask wrong = stray.createDirectory(QStringLiteral("/x"));
        ft::Reply reply;
        reply.set_error_code(ft::ERROR_CODE_SUCCESS);
        wrong.onReply(std::move(reply));
        return false;
    };
    runToEnd(transfer);
    ASSERT_EQ(run_.errors.size(), 1u);
    EXPECT_EQ(run_.errors[0].type(), Error::TYPE_OTHER);
    EXPECT_EQ(run_.errors[0].availableActions(), 1u);
    EXPECT_TRUE(run_.errors[0].path().isEmpty());
}

TEST(FileTransferQueueBuilderTest, JoinPathUsesOneSeparator)
{
    EXPECT_EQ(FileTransferQueueBuilder::joinPath(QStringLiteral("/"), QStringLiteral("etc")),
              QStringLiteral("/etc"));
    EXPECT_EQ(FileTransferQueueBuilder::joinPath(QStringLiteral("/src"), QStringLiteral("a")),
              QStringLiteral("/src/a"));
    EXPECT_EQ(FileTransferQueueBuilder::joinPath(QStringLiteral("/src/"), QStringLiteral("a")),
              QStringLiteral("/src/a"));
    EXPECT_EQ(FileTransferQueueBuilder::joinPath(QString(), QString()), QString());
}

class FileRemoverEngineTest : public ::testing::Test
{
protected:
    struct Run
    {
        std::vector<std::pair<QString, int>> progress;
        std::vector<std::tuple<QString, ft::ErrorCode, unsigned>> errors;
        std::vector<FileWalk::Limit> limits;
        // Off for removals too large to keep every path of.
        bool keep_names = true;
        bool started = false;
        bool finished = false;
    };

    static FileRemover::TaskList queueOf(const QList<FileRemover::Task>& items)
    {
        FileRemover::TaskList queue;
        queue.append(items);
        return queue;
    }

    FileRemover* makeRemover(const QList<FileRemover::Task>& items,
                             std::function<void(FileRemover*)> on_error = {})
    {
        remover_ = std::make_unique<FileRemover>(FileTask::Target::REMOTE, queueOf(items));
        FileRemover* remover = remover_.get();
        QObject::connect(remover, &FileRemover::sig_doTask, &runner_, &TaskRunner::onTask,
                         Qt::QueuedConnection);
        QObject::connect(remover, &FileRemover::sig_started, [this] { run_.started = true; });
        QObject::connect(remover, &FileRemover::sig_finished, [this] { run_.finished = true; });
        QObject::connect(
            remover, &FileRemover::sig_progressChanged,
            [this](const QString& name, int percentage) {
                run_.progress.push_back({run_.keep_names ? name : QString(), percentage});
            });
        QObject::connect(remover, &FileRemover::sig_errorOccurred,
                         [this, remover, on_error](const QString& path, ft::ErrorCode code,
                                                   unsigned actions, FileWalk::Limit limit)
                         {
                             run_.errors.emplace_back(path, code, actions);
                             run_.limits.push_back(limit);
                             if (on_error)
                                 on_error(remover);
                         });
        return remover;
    }

    // The answer of a user who aborts at the first question.
    static void abortOnError(FileRemover* remover)
    {
        QMetaObject::invokeMethod(
            remover, [remover] { remover->setAction(FileRemover::ACTION_ABORT); },
            Qt::QueuedConnection);
    }

    void runToEnd(FileRemover* remover)
    {
        QMetaObject::invokeMethod(remover, &FileRemover::start, Qt::QueuedConnection);
        // A bound that only catches a hang: a walk up to the entries bound takes seconds under
        // the sanitizers on a busy machine.
        EXPECT_TRUE(test::waitFor([this] { return run_.finished; }, std::chrono::seconds(120)));
    }

    std::vector<std::string> removed() const
    {
        return runner_.requests(&ft::Request::has_remove_request,
                                [](const ft::Request& r) { return r.remove_request().path(); });
    }

    TaskRunner runner_;
    std::unique_ptr<FileRemover> remover_;
    Run run_;
};

// A host whose folders are a table; every removal succeeds unless named in |fail|.
void scriptHost(FakeFileHost* host,
                std::map<std::string, std::vector<std::pair<std::string, bool>>> folders,
                std::map<std::string, ft::ErrorCode> fail = {})
{
    host->setHook(
        [folders, fail](const ft::Request& request) -> std::optional<ft::Reply>
        {
            ft::Reply reply;
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
            if (request.has_file_list_request())
            {
                auto it = folders.find(request.file_list_request().path());
                if (it == folders.end())
                {
                    reply.set_error_code(ft::ERROR_CODE_ACCESS_DENIED);
                    return reply;
                }
                for (const auto& [name, is_directory] : it->second)
                {
                    auto* item = reply.mutable_file_list()->add_item();
                    item->set_name(name);
                    item->set_is_directory(is_directory);
                }
            }
            else if (request.has_remove_request())
            {
                auto it = fail.find(request.remove_request().path());
                if (it != fail.end())
                    reply.set_error_code(it->second);
            }
            return reply;
        });
}

TEST_F(FileRemoverEngineTest, ContentsGoBeforeTheirFolderWithPercentages)
{
    scriptHost(&runner_.host,
               {{"x", {{"y", false}, {"z", false}, {"w", true}}}, {"x/w", {{"v", false}}}});
    runToEnd(makeRemover({FileRemover::Task(QStringLiteral("x"), true),
                          FileRemover::Task(QStringLiteral("f"), false)}));
    const std::vector<std::string> expected = {"R:x/w/v", "R:x/w", "R:x/z", "R:x/y", "R:f", "R:x"};
    EXPECT_EQ(removed(), expected);
    std::vector<int> percentages;
    for (const auto& [name, percentage] : run_.progress) percentages.push_back(percentage);
    EXPECT_EQ(percentages, (std::vector<int>{0, 16, 33, 50, 66, 83}));
    EXPECT_EQ(run_.progress[0].first, QStringLiteral("x/w/v"));
    EXPECT_TRUE(run_.errors.empty());
}

TEST_F(FileRemoverEngineTest, SkipAllCoversMissingAndDeniedOnly)
{
    scriptHost(&runner_.host, {},
               {{"a", ft::ERROR_CODE_PATH_NOT_FOUND},
                {"b", ft::ERROR_CODE_ACCESS_DENIED},
                {"c", ft::ERROR_CODE_DISK_NOT_READY}});
    int questions = 0;
    FileRemover* remover = makeRemover(
        // Chosen entries are removed last chosen first, as any walk result.
        {FileRemover::Task(QStringLiteral("d"), false),
         FileRemover::Task(QStringLiteral("c"), false),
         FileRemover::Task(QStringLiteral("b"), false),
         FileRemover::Task(QStringLiteral("a"), false)},
        [&questions](FileRemover* r)
        {
            const FileRemover::Action action =
                ++questions == 1 ? FileRemover::ACTION_SKIP_ALL : FileRemover::ACTION_SKIP;
            QMetaObject::invokeMethod(
                r, [r, action] { r->setAction(action); }, Qt::QueuedConnection);
        });
    runToEnd(remover);
    ASSERT_EQ(run_.errors.size(), 2u);
    EXPECT_EQ(run_.errors[0],
              std::make_tuple(QStringLiteral("a"), ft::ERROR_CODE_PATH_NOT_FOUND, 7u));
    EXPECT_EQ(run_.errors[1],
              std::make_tuple(QStringLiteral("c"), ft::ERROR_CODE_DISK_NOT_READY, 1u));
    EXPECT_EQ(removed(), (std::vector<std::string>{"R:a", "R:b", "R:c", "R:d"}));
}

TEST_F(FileRemoverEngineTest, UnlistableFolderOffersAbortOnly)
{
    scriptHost(&runner_.host, {});
    runToEnd(makeRemover({FileRemover::Task(QStringLiteral("locked"), true)}, &abortOnError));
    ASSERT_EQ(run_.errors.size(), 1u);
    EXPECT_EQ(run_.errors[0], std::make_tuple(QString(), ft::ERROR_CODE_ACCESS_DENIED, 1u));
    EXPECT_TRUE(removed().empty());
}

TEST_F(FileRemoverEngineTest, FoldersNestedPastTheLongestPathStopBeforeAnyRemoval)
{
    // Every folder holds one more, with a long name, and a file whose path is exactly as long
    // as a path can be.
    const std::string name(200, 'n');
    runner_.host.setHook(
        [name](const ft::Request& request) -> std::optional<ft::Reply>
        {
            ft::Reply reply;
            reply.set_error_code(ft::ERROR_CODE_SUCCESS);
            if (request.has_file_list_request())
            {
                const auto length = qsizetype(request.file_list_request().path().size());
                const qsizetype room = FileWalk::kMaxPathLength - length - 1;
                auto* file = reply.mutable_file_list()->add_item();
                file->set_name(std::string(size_t(std::max<qsizetype>(1, room)), 'f'));
                auto* folder = reply.mutable_file_list()->add_item();
                folder->set_name(name);
                folder->set_is_directory(true);
            }
            return reply;
        });
    runToEnd(makeRemover({FileRemover::Task(QStringLiteral("x"), true)}, &abortOnError));
    ASSERT_EQ(run_.errors.size(), 1u);
    EXPECT_EQ(run_.errors[0], std::make_tuple(QString(), ft::ERROR_CODE_INVALID_PATH_NAME, 1u));
    EXPECT_EQ(run_.limits, std::vector<FileWalk::Limit>{FileWalk::Limit::PATH_LENGTH});
    EXPECT_TRUE(removed().empty());
    // It listed as deep as a path can go, and no deeper.
    const std::vector<std::string> listed =
        runner_.requests(&ft::Request::has_file_list_request,
                         [](const ft::Request& r) { return r.file_list_request().path(); });
    ASSERT_GT(listed.size(), 100u);
    const auto deepest = qsizetype(listed.back().size()) - 2;  // without "R:"
    EXPECT_LE(deepest, FileWalk::kMaxPathLength);
    EXPECT_GT(deepest + 1 + qsizetype(name.size()), FileWalk::kMaxPathLength);

    // Past the bound on the walk as a whole, too.
    run_ = Run();
    runner_.seen.clear();
    runner_.host.setHook(nestedTree("x", "d", 1, int(FileWalk::kMaxEntries), 8));
    runToEnd(makeRemover({FileRemover::Task(QStringLiteral("x"), true)}, &abortOnError));
    EXPECT_EQ(run_.limits, std::vector<FileWalk::Limit>{FileWalk::Limit::ENTRIES});
    EXPECT_TRUE(removed().empty());
}

TEST_F(FileRemoverEngineTest, DeepTreeAtTheLongestPathRemovesDeepestFirst)
{
    // 127 folders of 255 characters, as deep as a path can go, and 2,000 files at the bottom.
    constexpr int kDepth = 127;
    constexpr int kFiles = 2000;
    const std::string name(255, 'n');
    runner_.record = false;
    run_.keep_names = false;
    std::vector<std::string> paths;
    size_t longest = 0;
    runner_.host.setHook(
        [&, tree = nestedTree("x", name, kDepth, kFiles)](const ft::Request& request)
        {
            if (request.has_remove_request())
            {
                const std::string& path = request.remove_request().path();
                longest = std::max(longest, path.size());
                if (paths.size() < 2 || path.size() < 10)
                    paths.push_back(path);
            }
            return tree(request);
        });
    runToEnd(makeRemover({FileRemover::Task(QStringLiteral("x"), true)}));
    EXPECT_TRUE(run_.errors.empty());
    ASSERT_EQ(run_.progress.size(), size_t(1 + kDepth + kFiles));
    EXPECT_EQ(run_.progress.back().second, int(100 * (kDepth + kFiles) / (1 + kDepth + kFiles)));
    ASSERT_EQ(paths.size(), 3u);
    // The last file found goes first, and the chosen folder last.
    EXPECT_TRUE(paths[0].ends_with("/f1999ppp")) << paths[0].substr(paths[0].size() - 20);
    EXPECT_TRUE(paths[1].ends_with("/f1998ppp"));
    EXPECT_EQ(paths[2], "x");
    EXPECT_LE(longest, size_t(FileWalk::kMaxPathLength));
    EXPECT_GT(longest, size_t(FileWalk::kMaxPathLength) - 300);
}

TEST_F(FileRemoverEngineTest, EmptyListAndStopEndAtOnce)
{
    runToEnd(makeRemover(QList<FileRemover::Task>()));
    EXPECT_TRUE(run_.started);
    EXPECT_TRUE(runner_.seen.empty());

    // Stop while a request is out: finished at once, nothing further sent.
    run_ = Run();
    scriptHost(&runner_.host, {});
    FileRemover* remover = makeRemover({FileRemover::Task(QStringLiteral("b"), false),
                                        FileRemover::Task(QStringLiteral("a"), false)});
    runner_.before_reply = [remover](const FileTask&)
    {
        QMetaObject::invokeMethod(remover, &FileRemover::stop, Qt::QueuedConnection);
        return false;
    };
    runToEnd(remover);
    EXPECT_EQ(removed(), std::vector<std::string>{"R:a"});
}

TEST_F(FileRemoverEngineTest, RemovesARealTreeLocally)
{
    QTemporaryDir dir;
    writeFile(dir.path() + QStringLiteral("/t/a/b/c"), "c");
    writeFile(dir.path() + QStringLiteral("/t/.hidden"), "h");
    QDir().mkpath(dir.path() + QStringLiteral("/t/empty"));
    remover_ = std::make_unique<FileRemover>(
        FileTask::Target::LOCAL,
        queueOf({FileRemover::Task(dir.path() + QStringLiteral("/t"), true)}));
    QObject::connect(remover_.get(), &FileRemover::sig_doTask, &runner_, &TaskRunner::onTask,
                     Qt::QueuedConnection);
    QObject::connect(remover_.get(), &FileRemover::sig_finished, [this] { run_.finished = true; });
    QObject::connect(remover_.get(), &FileRemover::sig_errorOccurred,
                     [this] { run_.errors.emplace_back(); });
    runToEnd(remover_.get());
    EXPECT_TRUE(run_.errors.empty());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/t")));
}

}  // namespace

namespace
{

constexpr char kUserRunRoot[] = "FYREL_FILE_ENGINES_USER_ROOT";

// Run by the test below in a child process as the user nobody: a folder it may not write to
// refuses the copy's file and folder, and a file it may not remove stays as it was.
TEST(FileEnginesAsUserChild, CopyIntoAndRemoveFromFoldersOfAnotherUser)
{
    const QString root = qEnvironmentVariable(kUserRunRoot);
    if (root.isEmpty())
        GTEST_SKIP() << "runs only as the child of FileEnginesAsUserTest";
    ASSERT_NE(getuid(), 0u);

    TaskRunner runner;
    std::vector<Error> errors;
    bool finished = false;
    FileTransfer transfer(FileTransfer::DOWNLOADER, root + QStringLiteral("/src"),
                          root + QStringLiteral("/locked"),
                          {{QStringLiteral("f"), false, 3}, {QStringLiteral("d"), true, 0}});
    QObject::connect(&transfer, &FileTransfer::sig_doTask, &runner, &TaskRunner::onTask,
                     Qt::QueuedConnection);
    QObject::connect(&transfer, &FileTransfer::sig_finished, [&] { finished = true; });
    QObject::connect(&transfer, &FileTransfer::sig_errorOccurred,
                     [&](const Error& error)
                     {
                         errors.push_back(error);
                         QMetaObject::invokeMethod(
                             &transfer,
                             [&, error] { transfer.setAction(error.type(), Error::ACTION_SKIP); },
                             Qt::QueuedConnection);
                     });
    QMetaObject::invokeMethod(&transfer, &FileTransfer::start, Qt::QueuedConnection);
    ASSERT_TRUE(test::waitFor([&] { return finished; }));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].type(), Error::TYPE_CREATE_FILE);
    EXPECT_EQ(errors[0].code(), ft::ERROR_CODE_FILE_CREATE_ERROR);
    EXPECT_EQ(errors[0].path(), root + QStringLiteral("/locked/f"));
    EXPECT_EQ(errors[1].type(), Error::TYPE_CREATE_DIRECTORY);
    EXPECT_EQ(errors[1].code(), ft::ERROR_CODE_ACCESS_DENIED);

    ft::Request remove;
    remove.mutable_remove_request()->set_path(
        (root + QStringLiteral("/locked/keep")).toStdString());
    ft::Reply reply;
    runner.local->doRequest(remove, &reply);
    EXPECT_EQ(reply.error_code(), ft::ERROR_CODE_ACCESS_DENIED);

    // A file of another user in a folder of ours is not replaced: we could not have written it.
    ft::Request replace;
    replace.mutable_upload_request()->set_path(
        (root + QStringLiteral("/mine/theirs")).toStdString());
    replace.mutable_upload_request()->set_overwrite(true);
    runner.local->doRequest(replace, &reply);
    EXPECT_EQ(reply.error_code(), ft::ERROR_CODE_FILE_CREATE_ERROR);
}

TEST(FileEnginesAsUserTest, FoldersOfAnotherUserRefuseAndKeepTheirModes)
{
    if (getuid() != 0)
        GTEST_SKIP() << "needs root to run its child as another user";

    QTemporaryDir dir;
    const QString root = dir.path();
    ASSERT_EQ(chmod(QFile::encodeName(root).constData(), 0755), 0);
    writeFile(root + QStringLiteral("/src/f"), "fff");
    QDir().mkpath(root + QStringLiteral("/src/d"));
    writeFile(root + QStringLiteral("/locked/keep"), "keep");
    for (const char* path : {"/src", "/src/d", "/locked"})
        ASSERT_EQ(chmod(QFile::encodeName(root + QString::fromUtf8(path)).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(root + QStringLiteral("/src/f")).constData(), 0644), 0);
    writeFile(root + QStringLiteral("/mine/theirs"), "theirs");
    const QByteArray mine = QFile::encodeName(root + QStringLiteral("/mine"));
    ASSERT_EQ(chown(mine.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(QFile::encodeName(root + QStringLiteral("/mine/theirs")).constData(), 0644), 0);
    const QByteArray keep = QFile::encodeName(root + QStringLiteral("/locked/keep"));
    ASSERT_EQ(chown(keep.constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(keep.constData(), 0444), 0);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kUserRunRoot), root);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    test::startAsUser(&child, test::kNobody, QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--gtest_filter=FileEnginesAsUserChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();

    // Nothing was written, and the file that could not be removed kept its mode.
    EXPECT_EQ(QDir(root + QStringLiteral("/locked"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep")});
    struct stat st;
    ASSERT_EQ(stat(keep.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(readFile(root + QStringLiteral("/mine/theirs")), QByteArray("theirs"));
    EXPECT_EQ(QDir(root + QStringLiteral("/mine"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("theirs")});
}

}  // namespace

namespace
{

TEST_F(FileTransferEngineTest, FirstSpeedIsTheRateSinceTheStartThenASmoothedRate)
{
    writeFile(src(QStringLiteral("f")), patternOf(300000));
    FileTransfer* transfer =
        makeTransfer(FileTransfer::UPLOADER, {{QStringLiteral("f"), false, 300000}});

    // The clock reads twelve days, as a steady clock does on a machine that has run that long,
    // and stands still but where the test moves it.
    auto clock = std::make_shared<std::chrono::milliseconds>(std::chrono::hours(24 * 12));
    FileTransfer::Timing timing;
    timing.speed_interval = 5ms;
    timing.cancel_timeout = 150ms;  // the held request never ends on its own
    timing.clock = [clock]
    {
        return TimePoint(*clock);
    };
    transfer->setTiming(timing);

    // The first packet is written two seconds after the start; the second packet request is
    // never answered, so 262144 bytes move in all.
    int packet_requests = 0;
    runner_.before_reply = [&](const FileTask& task)
    {
        return !task.request().has_packet_request() || ++packet_requests < 2;
    };
    QObject::connect(transfer, &FileTransfer::sig_progressChanged,
                     [clock] { *clock += std::chrono::seconds(2); });
    std::vector<long long> speeds;
    QObject::connect(transfer, &FileTransfer::sig_currentSpeedChanged,
                     [&speeds, clock](long long speed)
                     {
                         speeds.push_back(speed);
                         if (speed != 0)
                             *clock += std::chrono::seconds(1);
                     });

    QMetaObject::invokeMethod(transfer, &FileTransfer::start, Qt::QueuedConnection);
    ASSERT_TRUE(test::waitFor([&] { return speeds.size() > 2 && speeds.back() != 131072; }));
    // Nothing moved until the packet; then its bytes over the two seconds since the start; then
    // a second without bytes leaves a tenth of that.
    const auto first = std::find_if(speeds.begin(), speeds.end(), [](long long s) { return s; });
    ASSERT_NE(first, speeds.end()) << "no speed above 0";
    EXPECT_EQ(*first, 131072);
    EXPECT_EQ(*(first + 1), 13107);
    QMetaObject::invokeMethod(transfer, &FileTransfer::stop, Qt::QueuedConnection);
    EXPECT_TRUE(test::waitFor([this] { return run_.finished; }));
}

// The same requests against this computer's request handler and the fake host's own file side,
// each on its own copy of one tree: both must answer with the same codes.
TEST(FileRequestCrossCheckTest, HandlerAndHostAnswerAlike)
{
    QTemporaryDir a;
    QTemporaryDir b;
    for (const QTemporaryDir* dir : {&a, &b})
    {
        writeFile(dir->path() + QStringLiteral("/file"), "12345");
        writeFile(dir->path() + QStringLiteral("/full/inner"), "x");
        QDir().mkpath(dir->path() + QStringLiteral("/empty"));
    }

    using Make = std::function<ft::Request(const std::string& root)>;
    auto req = [](auto fill) -> Make
    {
        return [fill](const std::string& root)
        {
            ft::Request request;
            fill(request, root);
            return request;
        };
    };
    const std::vector<std::pair<const char*, Make>> steps = {
        {"nothing", req([](ft::Request&, const std::string&) {})},
        {"list", req([](ft::Request& r, const std::string& root) { r.mutable_file_list_request()->set_path(root); })},
        {"list missing", req([](ft::Request& r, const std::string& root) { r.mutable_file_list_request()->set_path(root + "/no"); })},
        {"list file", req([](ft::Request& r, const std::string& root) { r.mutable_file_list_request()->set_path(root + "/file"); })},
        {"mkdir", req([](ft::Request& r, const std::string& root) { r.mutable_create_directory_request()->set_path(root + "/new"); })},
        {"mkdir again", req([](ft::Request& r, const std::string& root) { r.mutable_create_directory_request()->set_path(root + "/new"); })},
        {"mkdir no parent", req([](ft::Request& r, const std::string& root) { r.mutable_create_directory_request()->set_path(root + "/x/y"); })},
        {"rename self", req([](ft::Request& r, const std::string& root) {
             r.mutable_rename_request()->set_old_name(root + "/file");
             r.mutable_rename_request()->set_new_name(root + "/file"); })},
        {"rename onto", req([](ft::Request& r, const std::string& root) {
             r.mutable_rename_request()->set_old_name(root + "/file");
             r.mutable_rename_request()->set_new_name(root + "/new"); })},
        {"rename missing", req([](ft::Request& r, const std::string& root) {
             r.mutable_rename_request()->set_old_name(root + "/no");
             r.mutable_rename_request()->set_new_name(root + "/yes"); })},
        {"remove full", req([](ft::Request& r, const std::string& root) { r.mutable_remove_request()->set_path(root + "/full"); })},
        {"remove missing", req([](ft::Request& r, const std::string& root) { r.mutable_remove_request()->set_path(root + "/no"); })},
        {"remove empty", req([](ft::Request& r, const std::string& root) { r.mutable_remove_request()->set_path(root + "/empty"); })},
        {"packet request early", req([](ft::Request& r, const std::string&) { r.mutable_packet_request(); })},
        {"packet early", req([](ft::Request& r, const std::string&) { r.mutable_packet()->set_flags(3); })},
        {"download folder", req([](ft::Request& r, const std::string& root) { r.mutable_download_request()->set_path(root + "/new"); })},
        {"download", req([](ft::Request& r, const std::string& root) { r.mutable_download_request()->set_path(root + "/file"); })},
        {"packet request", req([](ft::Request& r, const std::string&) { r.mutable_packet_request(); })},
        {"packet request after last", req([](ft::Request& r, const std::string&) { r.mutable_packet_request(); })},
        {"upload existing", req([](ft::Request& r, const std::string& root) { r.mutable_upload_request()->set_path(root + "/file"); })},
        {"upload no folder", req([](ft::Request& r, const std::string& root) { r.mutable_upload_request()->set_path(root + "/x/y"); })},
        {"upload", req([](ft::Request& r, const std::string& root) { r.mutable_upload_request()->set_path(root + "/up"); })},
        {"first packet", req([](ft::Request& r, const std::string&) {
             r.mutable_packet()->set_flags(1);
             r.mutable_packet()->set_file_size(4);
             r.mutable_packet()->set_data("ab"); })},
        {"repeated first", req([](ft::Request& r, const std::string&) {
             r.mutable_packet()->set_flags(1);
             r.mutable_packet()->set_file_size(4);
             r.mutable_packet()->set_data("ab"); })},
        {"packet after refusal", req([](ft::Request& r, const std::string&) { r.mutable_packet()->set_flags(2); })},
    };

    FileRequestHandler handler;
    FakeFileHost host;
    for (const auto& [name, make] : steps)
    {
        ft::Reply local;
        handler.doRequest(make(a.path().toStdString()), &local);
        const ft::Reply remote = host.handle(make(b.path().toStdString()));
        EXPECT_EQ(local.error_code(), remote.error_code()) << name;
        EXPECT_EQ(local.file_list().item_size(), remote.file_list().item_size()) << name;
        EXPECT_EQ(local.packet().SerializeAsString(), remote.packet().SerializeAsString()) << name;
    }
    EXPECT_FALSE(QFile::exists(a.path() + QStringLiteral("/up")));
    EXPECT_FALSE(QFile::exists(b.path() + QStringLiteral("/up")));
}

}  // namespace

// An upload reads the next packet from disk while the host still has the previous one, yet the
// host gets one packet at a time and exactly the packets a copy without reading ahead sends: all
// of them, or after a stop the empty last packet that cancels, or after a write error the next
// file, with the packet read ahead dropped.
TEST_F(FileTransferEngineTest, UploadReadsAheadWhileTheHostHasOnePacket)
{
    enum class End
    {
        FINISH,
        STOP,
        WRITE_ERROR
    };
    for (End end : {End::FINISH, End::STOP, End::WRITE_ERROR})
    {
        SCOPED_TRACE(static_cast<int>(end));
        runner_.seen.clear();
        run_ = Run();

        // Names of their own for each case, in the same folders.
        const QString big_name = QStringLiteral("big%1").arg(static_cast<int>(end));
        const QString later_name = QStringLiteral("later%1").arg(static_cast<int>(end));
        const QByteArray big = patternOf(3 * 262144 + 5, static_cast<char>(end));
        writeFile(src(big_name), big);
        writeFile(src(later_name), "later");
        FileTransfer* transfer = makeTransfer(
            FileTransfer::UPLOADER, {{big_name, false, big.size()}, {later_name, false, 5}},
            [](FileTransfer* t, const Error& error)
            { answer(t, error.type(), Error::ACTION_SKIP); });

        std::vector<FileTask> at_host;
        runner_.before_reply = [&](const FileTask& task)
        {
            if (task.target() != FileTask::Target::REMOTE || !task.request().has_packet())
                return true;
            at_host.push_back(task);
            return false;
        };
        auto localPacketRequests = [&]()
        {
            return std::count_if(
                runner_.seen.begin(), runner_.seen.end(),
                [](const TaskRunner::Seen& s)
                { return s.target == FileTask::Target::LOCAL && s.request.has_packet_request(); });
        };

        QMetaObject::invokeMethod(transfer, &FileTransfer::start, Qt::QueuedConnection);
        std::vector<ft::Packet> packets;  // As the host got them.
        bool stopped = false;
        while (!run_.finished)
        {
            ASSERT_TRUE(test::waitFor([&] { return !at_host.empty() || run_.finished; }, 10s));
            if (run_.finished)
                break;
            for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
            ASSERT_EQ(at_host.size(), 1u) << "one packet at the host at a time";
            const FileTask task = at_host.front();
            at_host.clear();
            const ft::Packet& packet = task.request().packet();
            const bool last = packet.flags() & ft::Packet::LAST_PACKET;
            const bool of_big = packets.size() < 4 && run_.items.size() == 1;
            if (of_big && !last && !stopped)
            {
                EXPECT_EQ(localPacketRequests(), static_cast<long>(packets.size()) + 2)
                    << "the next packet is read while this one is at the host";
            }
            packets.push_back(packet);

            ft::Reply reply;
            if (packets.size() == 1 && end == End::WRITE_ERROR)
                reply.set_error_code(ft::ERROR_CODE_DISK_FULL);
            else
                reply = runner_.host.handle(task.request());
            if (packets.size() == 1 && end == End::STOP)
            {
                stopped = true;
                transfer->stop();
            }
            FileTask(task).onReply(std::move(reply));
        }

        std::vector<std::string> expected;
        switch (end)
        {
            case End::FINISH:
                expected = {"262144/1", "262144/0", "262144/0", "5/2", "5/3"};
                EXPECT_EQ(readFile(dst(big_name)), big);
                EXPECT_EQ(readFile(dst(later_name)), "later");
                break;
            case End::STOP:
                expected = {"262144/1", "0/2"};
                EXPECT_FALSE(QFile::exists(dst(big_name)));
                break;
            case End::WRITE_ERROR:
                expected = {"262144/1", "5/3"};
                EXPECT_EQ(readFile(dst(later_name)), "later");
                ASSERT_EQ(run_.errors.size(), 1u);
                EXPECT_EQ(run_.errors[0].type(), Error::TYPE_WRITE_FILE);
                break;
        }
        std::vector<std::string> got;
        for (const ft::Packet& packet : packets)
            got.push_back(std::to_string(packet.data().size()) + "/" +
                          std::to_string(packet.flags()));
        EXPECT_EQ(got, expected);
    }
}

// The first packet of an uploaded file is read while the host creates the file, and goes to the
// host only once it has said yes: a refused upload gets no packet, whatever the user answers.
TEST_F(FileTransferEngineTest, UploadReadsTheFirstPacketWhileTheHostCreatesTheFile)
{
    struct Case
    {
        const char* name;
        ft::ErrorCode first_answer;  // to the first upload of "f"
        Error::Action decision;
        std::vector<std::string> at_host;  // what the host got, in order
        QByteArray f;                      // the target afterwards
    };
    const QByteArray content = patternOf(262144 + 7, 4);
    const Case cases[] = {
        {"created",
         ft::ERROR_CODE_SUCCESS,
         Error::ACTION_ABORT,
         {"upload f 0", "packet 262144/1", "packet 7/2", "upload g 0", "packet 1/3"},
         content},
        {"exists, replaced",
         ft::ERROR_CODE_PATH_ALREADY_EXISTS,
         Error::ACTION_REPLACE,
         {"upload f 0", "upload f 1", "packet 262144/1", "packet 7/2", "upload g 0", "packet 1/3"},
         content},
        {"refused, skipped",
         ft::ERROR_CODE_FILE_CREATE_ERROR,
         Error::ACTION_SKIP,
         {"upload f 0", "upload g 0", "packet 1/3"},
         "<missing>"},
    };
    writeFile(src(QStringLiteral("f")), content);
    writeFile(src(QStringLiteral("g")), "g");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QFile::remove(dst(QStringLiteral("f")));
        QFile::remove(dst(QStringLiteral("g")));
        runner_.seen.clear();
        run_ = Run();
        FileTransfer* transfer = makeTransfer(
            FileTransfer::UPLOADER,
            {{QStringLiteral("f"), false, content.size()}, {QStringLiteral("g"), false, 1}},
            [&c](FileTransfer* t, const Error& error) { answer(t, error.type(), c.decision); });

        std::vector<FileTask> held;
        runner_.before_reply = [&](const FileTask& task)
        {
            if (!task.request().has_upload_request() || !held.empty())
                return true;
            held.push_back(task);
            return false;
        };
        QMetaObject::invokeMethod(transfer, &FileTransfer::start, Qt::QueuedConnection);
        ASSERT_TRUE(test::waitFor([&] { return !held.empty(); }));
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        const auto local_packet_requests = std::count_if(
            runner_.seen.begin(), runner_.seen.end(),
            [](const TaskRunner::Seen& s)
            { return s.target == FileTask::Target::LOCAL && s.request.has_packet_request(); });
        EXPECT_EQ(local_packet_requests, 1) << "the first packet is read, and only that one";

        ft::Reply reply;
        if (c.first_answer == ft::ERROR_CODE_SUCCESS)
            reply = runner_.host.handle(held.front().request());
        else
            reply.set_error_code(c.first_answer);
        FileTask(held.front()).onReply(std::move(reply));
        ASSERT_TRUE(test::waitFor([this] { return run_.finished; }));

        std::vector<std::string> at_host;
        for (const TaskRunner::Seen& s : runner_.seen)
        {
            if (s.target != FileTask::Target::REMOTE)
                continue;
            if (s.request.has_upload_request())
                at_host.push_back(
                    "upload " +
                    QFileInfo(QString::fromStdString(s.request.upload_request().path()))
                        .fileName()
                        .toStdString() +
                    " " + std::to_string(s.request.upload_request().overwrite()));
            else if (s.request.has_packet())
                at_host.push_back("packet " + std::to_string(s.request.packet().data().size()) +
                                  "/" + std::to_string(s.request.packet().flags()));
        }
        EXPECT_EQ(at_host, c.at_host);
        EXPECT_EQ(readFile(dst(QStringLiteral("f"))), c.f);
        EXPECT_EQ(readFile(dst(QStringLiteral("g"))), "g");
    }
}

// A download asks the host for the next packet before this computer's disk writes the one before
// it (both run on the file worker's thread, in the order asked for), also after a stop or a
// failed write, when the next request waits at the file worker behind the packet request out.
TEST_F(FileTransferEngineTest, DownloadAsksForTheNextPacketBeforeTheDiskWritesThisOne)
{
    enum class End
    {
        FINISH,
        STOP,
        WRITE_ERROR
    };
    struct Case
    {
        End end;
        // H: what the host got, D: a packet written here, in the order they were asked for.
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {End::FINISH,
         {"H:download big0", "H:packet", "H:packet", "D:write", "H:packet", "D:write", "H:packet",
          "D:write", "D:write", "H:download later0", "H:packet", "D:write"}},
        // The host answers the cancel with an empty last packet, which ends the file here.
        {End::STOP, {"H:download big1", "H:packet", "H:packet", "D:write", "H:cancel", "D:write"}},
        {End::WRITE_ERROR,
         {"H:download big2", "H:packet", "H:packet", "D:write", "H:download later2", "H:packet",
          "D:write"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.end));
        runner_.seen.clear();
        run_ = Run();

        const QString big_name = QStringLiteral("big%1").arg(static_cast<int>(c.end));
        const QString later_name = QStringLiteral("later%1").arg(static_cast<int>(c.end));
        const QByteArray big = patternOf(3 * 262144 + 5, static_cast<char>(c.end));
        writeFile(src(big_name), big);
        writeFile(src(later_name), "later");
        FileTransfer* transfer = makeTransfer(
            FileTransfer::DOWNLOADER, {{big_name, false, big.size()}, {later_name, false, 5}},
            [](FileTransfer* t, const Error& error)
            { answer(t, error.type(), Error::ACTION_SKIP); });

        // The host's requests wait in order, as at the file worker; the disk's writes are held
        // until the loop below answers them.
        std::deque<FileTask> at_host;
        std::vector<FileTask> at_disk;
        std::vector<std::string> order;
        runner_.before_reply = [&](const FileTask& task)
        {
            const ft::Request& request = task.request();
            if (task.target() == FileTask::Target::REMOTE &&
                (request.has_download_request() || request.has_packet_request()))
            {
                at_host.push_back(task);
                if (request.has_download_request())
                    order.push_back(
                        "H:download " +
                        QFileInfo(QString::fromStdString(request.download_request().path()))
                            .fileName()
                            .toStdString());
                else
                    order.push_back(request.packet_request().flags() == ft::PacketRequest::CANCEL
                                        ? "H:cancel"
                                        : "H:packet");
                return false;
            }
            if (task.target() == FileTask::Target::LOCAL && request.has_packet())
            {
                at_disk.push_back(task);
                order.push_back("D:write");
                return false;
            }
            return true;
        };

        QMetaObject::invokeMethod(transfer, &FileTransfer::start, Qt::QueuedConnection);
        int written = 0;
        while (!run_.finished)
        {
            ASSERT_TRUE(test::waitFor(
                [&] { return !at_host.empty() || !at_disk.empty() || run_.finished; }, 10s));
            if (run_.finished)
                break;
            for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
            ASSERT_LE(at_disk.size(), 1u) << "one packet at the disk at a time";

            if (!at_disk.empty())
            {
                const FileTask task = at_disk.front();
                at_disk.clear();
                ++written;
                ft::Reply reply;
                if (written == 1 && c.end == End::WRITE_ERROR)
                    reply.set_error_code(ft::ERROR_CODE_DISK_FULL);
                else
                    runner_.local->doRequest(task.request(), &reply);
                if (written == 1 && c.end == End::STOP)
                    transfer->stop();
                FileTask(task).onReply(std::move(reply));
                continue;
            }

            const FileTask task = at_host.front();
            at_host.pop_front();
            FileTask(task).onReply(runner_.host.handle(task.request()));
        }

        EXPECT_EQ(order, c.order);
        switch (c.end)
        {
            case End::FINISH:
                EXPECT_EQ(readFile(dst(big_name)), big);
                EXPECT_EQ(readFile(dst(later_name)), "later");
                EXPECT_TRUE(run_.errors.empty());
                break;
            case End::STOP:
                EXPECT_FALSE(QFile::exists(dst(big_name)));
                EXPECT_FALSE(QFile::exists(dst(later_name)));
                break;
            case End::WRITE_ERROR:
                EXPECT_EQ(readFile(dst(later_name)), "later");
                ASSERT_EQ(run_.errors.size(), 1u);
                EXPECT_EQ(run_.errors[0].type(), Error::TYPE_WRITE_FILE);
                break;
        }
    }
}
