// Backups of large address books as the management tab runs them.
//
// BM_ValidateChain/N: a restore of a backup whose local groups form one honest chain N deep,
// listed leaf first, with one host after them that the check refuses, so that the run reads,
// opens and checks the whole file and writes nothing. Printed: check_s, the time of the restore
// call, and us_per_group, which stays flat when the check is linear in the groups.
//
// BM_CreateBackup/N and BM_Restore/N: "Create Backup..." and "Restore from Backup..." of a book
// of N hosts in one group, through the tab's commands with the file dialog answered at once and
// the message boxes answered as they come. Printed: max_pass_ms, the longest gap between two
// a call posted to the GUI thread every 2 ms waited to run while the command runs (targets: at most
// 100 ms at 100,000 hosts, at most 2 s at 1,000,000), max_pass_at_s, when it ended, and total_s,
// the whole command.
//
// BM_Restore also runs, first and on the same file, the restore in one pass on the GUI thread's
// connection (the service called directly, no thread, no progress): one_pass_s, and ratio =
// total_s / one_pass_s (at most 1.2 expected). Where the command's time goes: open_s, a new
// thread's first connection to the book (what the service's thread pays before it starts);
// read_s, check_s and write_s, the service's stages as its progress shows them. While the command
// runs, the GUI thread reads one host every 20 ms: max_read_ms, the longest such read (at most
// 100 ms expected), and failed_reads, those that gave no answer.

#include "base/crypto/data_cryptor.h"
#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/run_benchmarks.h"
#include "bench/scratch_address_book.h"
#include "base/sql/sql_query.h"
#include "client/config/local_host_config.h"
#include "client/config/record_limits.h"
#include "client/storage/backup.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/unlock_store.h"
#include "client/ui/file_dialog.h"
#include "client/ui/management/backup_commands.h"
#include "messages/storage.pb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <malloc.h>

namespace
{

QTemporaryDir& filesDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A master password's rows for the key in use, without the cost of deriving one.
void setMasterPassword()
{
    DataCryptor cryptor(DataCryptor::instance().key());
    UnlockStore(Database::instance())
        .setMasterPassword(QByteArray(32, 's'), *cryptor.encrypt(QByteArray(32, 'v')), 1);
}

// |content| sealed under the key in use into a backup file at |path|.
void writeBackup(const proto::storage::BackupFile_Content& content, const QString& path)
{
    DataCryptor cryptor(DataCryptor::instance().key());
    proto::storage::BackupFile file;
    file.set_version(Backup::kVersion);
    file.set_salt(std::string(32, 's'));
    file.set_verifier(cryptor.encrypt(QByteArray(32, 'v'))->toStdString());
    file.set_data(
        cryptor.encrypt(QByteArray::fromStdString(content.SerializeAsString()))->toStdString());
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::fromStdString(file.SerializeAsString()));
}

void BM_ValidateChain(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    proto::storage::BackupFile_Content content;
    QStringList guids;
    for (int i = 0; i < depth; ++i) guids.append(makeGuid());
    for (int i = depth - 1; i >= 0; --i)
    {
        proto::storage::BackupFile_LocalGroup* group = content.add_local_groups();
        group->set_guid(guids[i].toStdString());
        group->set_parent_guid(i == 0 ? std::string() : guids[i - 1].toStdString());
        group->set_name("level " + std::to_string(i));
    }
    // Refused only after the groups passed: no name.
    content.add_local_hosts()->set_guid(makeGuid().toStdString());
    const QString path = filesDir().filePath(QStringLiteral("chain-%1").arg(depth));
    writeBackup(content, path);

    Database& database = Database::instance();
    double seconds = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        const Backup::Result result =
            Backup::importFromFile(database, path, SecureString(), nullptr);
        seconds = timer.nsecsElapsed() / 1e9;
        if (result != Backup::Result::INVALID_FILE)
            state.SkipWithError("the chain was not checked to its end");
    }
    state.counters["check_s"] = seconds;
    state.counters["us_per_group"] = seconds * 1e6 / depth;
}

// The address book in use, and the number of hosts it was made with (-1: none).
std::unique_ptr<ScratchAddressBook> g_book;
int g_book_hosts = -1;

void newBook(int hosts)
{
    g_book.reset();
    g_book = std::make_unique<ScratchAddressBook>();
    g_book_hosts = hosts;
    setMasterPassword();
}

// A book of |count| hosts in one group, made once per size by restoring a file written here.
void selectBook(int count)
{
    if (g_book_hosts == count)
        return;
    newBook(count);

    proto::storage::BackupFile_Content content;
    const std::string group_guid = makeGuid().toStdString();
    proto::storage::BackupFile_LocalGroup* group = content.add_local_groups();
    group->set_guid(group_guid);
    group->set_name("Bulk");
    for (int i = 0; i < count; ++i)
    {
        proto::storage::BackupFile_LocalHost* host = content.add_local_hosts();
        host->set_guid(makeGuid().toStdString());
        host->set_group_guid(group_guid);
        host->set_name("Bulk " + std::to_string(i));
        host->set_comment("rack " + std::to_string(i % 40));
        host->set_address("10." + std::to_string(i / 65536) + "." +
                          std::to_string((i / 256) % 256) + "." + std::to_string(i % 256) +
                          ":8050");
        host->set_username("admin");
        host->set_password("password-" + std::to_string(i));
        host->set_create_time(1700000000 + i);
        host->set_modify_time(1700000000 + i);
    }
    const QString path = filesDir().filePath(QStringLiteral("seed.fyrel-backup"));
    writeBackup(content, path);
    content.Clear();
    Backup::importFromFile(Database::instance(), path, SecureString(), nullptr);
    QFile::remove(path);
    // The millions of small blocks the seed freed on this thread would otherwise be gathered up
    // by the first allocation of the command measured next.
    malloc_trim(0);
}

// Answers every message box with Yes where it has one, else OK, and counts them.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             auto* box =
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                             if (!box || !box->isVisible() || box->property("answered").toBool())
                                 return;
                             box->setProperty("answered", true);
                             ++answered_;
                             QAbstractButton* button = box->button(QMessageBox::Yes);
                             (button ? button : box->button(QMessageBox::Ok))->click();
                         });
        timer_.start();
    }

    int answered() const { return answered_; }

private:
    QTimer timer_;
    int answered_ = 0;
};

const QString& backupPath()
{
    static const QString path = filesDir().filePath(QStringLiteral("book.fyrel-backup"));
    return path;
}

void answerFileDialogs()
{
    auto answer = [](QWidget*, const QString&, const QString&, const QString&, QString*)
    {
        return backupPath();
    };
    FileDialog::setOpenDialogForTesting(answer);
    FileDialog::setSaveDialogForTesting(answer);
}

void BM_CreateBackup(benchmark::State& state)
{
    selectBook(static_cast<int>(state.range(0)));
    answerFileDialogs();
    double max_pass = 0, max_at = 0, total = 0;
    for (auto _ : state)
    {
        QFile::remove(backupPath());
        BoxAnswerer answerer;
        QElapsedTimer timer;
        timer.start();
        bench::PostedCallProbe probe(std::chrono::milliseconds(2));
        BackupCommands::exportBook(nullptr);
        probe.finish();
        max_pass = probe.longestMs();
        max_at = probe.longestAtS();
        total = timer.nsecsElapsed() / 1e9;
        if (!QFile::exists(backupPath()) || answerer.answered() != 1)
            state.SkipWithError("no backup was written");
    }
    state.counters["max_pass_ms"] = max_pass;
    state.counters["max_pass_at_s"] = max_at;
    state.counters["total_s"] = total;
    state.counters["file_MiB"] = QFile(backupPath()).size() / 1048576.0;
}

// The first host of the book, by row id; 0 when there is none.
qint64 firstHostId()
{
    SqlQuery query(Database::instance().db(), "SELECT MIN(id) FROM local_hosts");
    return query.next() == SqlQuery::ROW ? query.columnInt64(0) : 0;
}

// A new thread's first connection to the selected book, in seconds.
double threadOpenSeconds()
{
    double seconds = 0;
    std::thread(
        [&seconds]()
        {
            QElapsedTimer timer;
            timer.start();
            const bool valid = Database::instance().isValid();
            seconds = valid ? timer.nsecsElapsed() / 1e9 : -1;
        })
        .join();
    return seconds;
}

// Reads host |id| on the GUI thread every 20 ms while it lives, as the window does when the
// router or an agent asks about a host, and keeps the longest read and the reads that failed.
class ReadProbe
{
public:
    explicit ReadProbe(qint64 id) : id_(id)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             LocalHostConfig host;
                             QElapsedTimer clock;
                             clock.start();
                             const Database::FindResult result =
                                 LocalHostStore(Database::instance()).find(id_, &host);
                             longest_ms_ = std::max(longest_ms_, clock.nsecsElapsed() / 1e6);
                             if (result == Database::FindResult::FAILED)
                                 ++failed_;
                         });
        timer_.start();
    }

    double longestMs() const { return longest_ms_; }
    int failed() const { return failed_; }

private:
    const qint64 id_;
    QTimer timer_;
    double longest_ms_ = 0;
    int failed_ = 0;
};

// The moments at which the service's progress entered each stage, seen from the GUI thread
// every 2 ms; zero for a stage not seen.
class StageClock
{
public:
    StageClock()
    {
        clock_.start();
        BackupCommands::setServiceStartForTesting(
            [this](Backup::Progress* progress)
            {
                started_ns_ = clock_.nsecsElapsed();
                progress_.store(progress);
            });
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this]
                         {
                             Backup::Progress* progress = progress_.load();
                             if (!progress)
                                 return;
                             const auto stage = static_cast<size_t>(progress->stage());
                             if (stage < seen_ns_.size() && seen_ns_[stage] == 0)
                                 seen_ns_[stage] = clock_.nsecsElapsed();
                         });
        timer_.start();
    }
    ~StageClock() { BackupCommands::setServiceStartForTesting({}); }

    // Once the command has returned: its progress is gone.
    void stop()
    {
        timer_.stop();
        progress_.store(nullptr);
    }

    // Seconds from the service's start (or the stage before) to |stage|; 0 when not seen.
    double secondsTo(Backup::Progress::Stage stage) const
    {
        const auto index = static_cast<size_t>(stage);
        const qint64 from = index == 0 ? started_ns_.load() : seen_ns_[index - 1];
        return seen_ns_[index] && from ? (seen_ns_[index] - from) / 1e9 : 0;
    }
    double secondsFromWritingTo(qint64 end_ns) const
    {
        const qint64 from = seen_ns_[static_cast<size_t>(Backup::Progress::Stage::WRITING)];
        return from ? (end_ns - from) / 1e9 : 0;
    }
    qint64 nowNs() const { return clock_.nsecsElapsed(); }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    std::atomic<Backup::Progress*> progress_{nullptr};
    std::atomic<qint64> started_ns_{0};
    std::array<qint64, 3> seen_ns_{};
};

void BM_Restore(benchmark::State& state)
{
    selectBook(static_cast<int>(state.range(0)));
    answerFileDialogs();
    if (!QFile::exists(backupPath()))
        Backup::exportToFile(Database::instance(), backupPath(), nullptr);
    double max_pass = 0, max_at = 0, total = 0, one_pass = 0, open = 0;
    double read = 0, check = 0, write = 0, max_read = 0;
    int failed_reads = 0;
    for (auto _ : state)
    {
        {
            QElapsedTimer timer;
            timer.start();
            const Backup::Result result =
                Backup::importFromFile(Database::instance(), backupPath(), SecureString(), nullptr);
            one_pass = timer.nsecsElapsed() / 1e9;
            if (result != Backup::Result::OK)
                state.SkipWithError("the one-pass restore failed");
            malloc_trim(0);
        }
        open = threadOpenSeconds();

        BoxAnswerer answerer;
        QString report;
        StageClock stages;
        ReadProbe reads(firstHostId());
        QElapsedTimer timer;
        timer.start();
        bench::PostedCallProbe probe(std::chrono::milliseconds(2));
        const bool restored = BackupCommands::importBook(nullptr, &report);
        const qint64 end_ns = stages.nowNs();
        stages.stop();
        probe.finish();
        max_pass = probe.longestMs();
        max_at = probe.longestAtS();
        total = timer.nsecsElapsed() / 1e9;
        read = stages.secondsTo(Backup::Progress::Stage::CHECKING);
        check = stages.secondsTo(Backup::Progress::Stage::WRITING);
        write = stages.secondsFromWritingTo(end_ns);
        max_read = reads.longestMs();
        failed_reads = reads.failed();
        if (!restored)
            state.SkipWithError("the book was not restored");
    }
    state.counters["max_pass_ms"] = max_pass;
    state.counters["max_pass_at_s"] = max_at;
    state.counters["total_s"] = total;
    state.counters["one_pass_s"] = one_pass;
    state.counters["ratio"] = one_pass > 0 ? total / one_pass : 0;
    state.counters["open_s"] = open;
    state.counters["read_s"] = read;
    state.counters["check_s"] = check;
    state.counters["write_s"] = write;
    state.counters["max_read_ms"] = max_read;
    state.counters["failed_reads"] = failed_reads;
}

}  // namespace

BENCHMARK(BM_ValidateChain)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The create runs first and leaves the file that the restore reads.
BENCHMARK(BM_CreateBackup)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateBackup)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, filesDir().path());
    bench::GuiProcess process(argc, argv, bench::kScratchNone);
    {
        // In the program a window is on screen before any command: the first widget's costs
        // (fonts, style) are paid before the figures.
        QProgressDialog warm_up;
        warm_up.show();
        QCoreApplication::processEvents();
    }
    newBook(0);

    bench::runBenchmarks(argc, argv);
    FileDialog::setOpenDialogForTesting({});
    FileDialog::setSaveDialogForTesting({});
    g_book.reset();
    return 0;
}
