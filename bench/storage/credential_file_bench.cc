// Credentials files at their largest honest and dishonest sizes.
//
// A file of 60 MB holding 30,000,000 empty entries (under the 64 MiB cap): the time to its
// refusal and the peak memory beside the floor of any reader, which must derive the key and open
// the content (Argon2id and one AES-GCM open of the same bytes).
//
// 100,000 valid entries: CredentialFile's own import and export beside that same floor, and the
// whole round through the dialogs (open and import, of 10,000 entries as well; load and export)
// with the longest time the GUI thread's event loop went without a turn (a 1 ms heartbeat timer
// measures the gaps, nested loops of progress and message boxes included) beside the 100 ms
// target. The import dialog's round also prints its total time and longest pass.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/password_hash.h"
#include "base/crypto/random.h"
#include "base/serialization.h"
#include "base/sql/sql_transaction.h"
#include "bench/gui_process.h"
#include "bench/pass_probes.h"
#include "bench/process_memory.h"
#include "bench/run_benchmarks.h"
#include "client/config/record_limits.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_file.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "client/ui/credentials/credential_export_dialog.h"
#include "client/ui/credentials/credential_import_dialog.h"
#include "client/ui/file_dialog.h"
#include "common/ui/msg_box.h"
#include "common/ui/password_edit.h"
#include "messages/storage.pb.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace
{

const char kPassword[] = "Bench-Passw0rd";
constexpr int kValidEntries = 100000;

QTemporaryDir& scratchDir()
{
    static QTemporaryDir dir;
    return dir;
}

QString scratchPath(const QString& name)
{
    return scratchDir().filePath(name);
}

SecureString password()
{
    return SecureString(QString::fromLatin1(kPassword));
}

// The work every reader of a file of |plain_size| content bytes does: the key, the verifier and
// the content opened. Seconds.
double floorSeconds(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    proto::storage::CredentialFile message;
    const QByteArray bytes = file.readAll();
    if (!message.ParseFromArray(bytes.constData(), static_cast<int>(bytes.size())))
        return 0;
    const SecureByteArray key = PasswordHash::hash(PasswordHash::ARGON2ID, password(),
                                                   QByteArray::fromStdString(message.salt()));
    DataCryptor cryptor(key);
    benchmark::DoNotOptimize(cryptor.decrypt(QByteArrayView(message.verifier())));
    benchmark::DoNotOptimize(cryptor.decrypt(QByteArrayView(message.data())));
    return timer.nsecsElapsed() / 1e9;
}

// A file of |entries| empty entries, sealed as the program seals it.
QString emptyEntriesFile(int entries)
{
    const QString path = scratchPath(QStringLiteral("empty-%1").arg(entries));
    if (QFile::exists(path))
        return path;
    QByteArray content;
    content.reserve(qsizetype{entries} * 2);
    for (int i = 0; i < entries; ++i) content.append("\x0a\x00", 2);

    const QByteArray salt = Random::byteArray(CredentialFile::kSaltSize);
    const SecureByteArray key = PasswordHash::hash(PasswordHash::ARGON2ID, password(), salt);
    DataCryptor cryptor(key);
    proto::storage::CredentialFile file;
    file.set_salt(salt.toStdString());
    file.set_verifier(cryptor.encrypt(Random::byteArray(32)).value_or(QByteArray()).toStdString());
    file.set_data(cryptor.encrypt(content).value_or(QByteArray()).toStdString());
    file.set_version(CredentialFile::kVersion);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(serialize(file));
    return path;
}

QList<CredentialConfig> validEntries(int count)
{
    QList<CredentialConfig> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        CredentialConfig credential;
        credential.guid = makeGuid();
        credential.type = i % 3 ? CredentialConfig::Type::ACCESS : CredentialConfig::Type::OS;
        credential.name = QStringLiteral("Server %1").arg((i * 7919) % 100003);
        credential.username = QStringLiteral("admin%1").arg(i % 97);
        credential.password = SecureString(QStringLiteral("password-%1").arg(i));
        entries.append(credential);
    }
    return entries;
}

// A file of |count| valid entries, written once.
QString validEntriesFile(int count = kValidEntries)
{
    const QString path = scratchPath(QStringLiteral("valid-%1").arg(count));
    if (!QFile::exists(path))
        CredentialFile::exportToFile(validEntries(count), path, password());
    return path;
}

// Selects a fresh address book holding |count| entries.
void selectFreshVault(int count)
{
    Database::select(makeGuid());
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    CredentialStore store(database);
    for (CredentialConfig& credential : validEntries(count)) store.add(credential);
    transaction.commit();
}

// Runs |start| from the event loop and turns the loop until |done| holds, noting the longest
// gap between two turns of a 1 ms timer. Milliseconds.
double longestGapMs(const std::function<void()>& start, const std::function<bool()>& done)
{
    bench::TimerPassProbe probe(1, Qt::PreciseTimer);
    probe.start();
    QTimer::singleShot(0, start);
    QElapsedTimer limit;
    limit.start();
    while (!done() && limit.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // One more beat, so that the pass that ended the work is counted too.
    const qint64 beats_at_end = probe.firings();
    while (probe.firings() == beats_at_end)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    probe.stop();
    return probe.longestMs();
}

void BM_ImportEmptyEntries(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const QString path = emptyEntriesFile(entries);
    const double floor_s = floorSeconds(path);

    double seconds = 0;
    double peak_mb = 0;
    CredentialFile::Result result = CredentialFile::Result::OK;
    for (auto _ : state)
    {
        resetPeak();
        const double before_kb = residentKb();
        QList<CredentialConfig> out;
        QElapsedTimer timer;
        timer.start();
        result = CredentialFile::importFromFile(path, password(), &out);
        seconds = timer.nsecsElapsed() / 1e9;
        peak_mb = (peakKb() - before_kb) / 1024;
    }
    state.counters["file_mb"] = QFile(path).size() / 1e6;
    state.counters["refused"] = result == CredentialFile::Result::INVALID_FILE;
    state.counters["refusal_ms"] = seconds * 1e3;
    state.counters["floor_ms"] = floor_s * 1e3;
    state.counters["ratio"] = seconds / floor_s;
    state.counters["peak_mb"] = peak_mb;
}
BENCHMARK(BM_ImportEmptyEntries)
    ->ArgName("entries")
    ->Arg(30000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FileImportExport(benchmark::State& state)
{
    const QString path = validEntriesFile();
    const double floor_s = floorSeconds(path);
    const QList<CredentialConfig> entries = validEntries(kValidEntries);

    double import_s = 0;
    double export_s = 0;
    double peak_mb = 0;
    qsizetype read = 0;
    for (auto _ : state)
    {
        resetPeak();
        const double before_kb = residentKb();
        QList<CredentialConfig> out;
        QElapsedTimer timer;
        timer.start();
        CredentialFile::importFromFile(path, password(), &out);
        import_s = timer.nsecsElapsed() / 1e9;
        peak_mb = (peakKb() - before_kb) / 1024;
        read = out.size();

        timer.restart();
        CredentialFile::exportToFile(entries, scratchPath(QStringLiteral("written")), password());
        export_s = timer.nsecsElapsed() / 1e9;
    }
    state.counters["entries"] = static_cast<double>(read);
    state.counters["import_ms"] = import_s * 1e3;
    state.counters["export_ms"] = export_s * 1e3;
    state.counters["floor_ms"] = floor_s * 1e3;
    state.counters["import_peak_mb"] = peak_mb;
}
BENCHMARK(BM_FileImportExport)->Unit(benchmark::kMillisecond)->Iterations(1);

template <typename T>
T* child(QWidget* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

void BM_ImportDialog(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    const QString path = validEntriesFile(entries);
    RouterController controller;
    double open_gap_ms = 0;
    double import_gap_ms = 0;
    double open_ms = 0;
    double import_ms = 0;
    double check_none_ms = 0;
    double check_all_ms = 0;
    double group_box_ms = 0;
    int rows = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        selectFreshVault(0);
        state.ResumeTiming();
        bool answered = false;
        MsgBox::setAnswerForTesting(
            [&answered](MsgBox*)
            {
                answered = true;
                return QMessageBox::Ok;
            });
        CredentialImportDialog dialog(nullptr);
        dialog.show();
        QCoreApplication::processEvents();
        child<QLineEdit>(&dialog, "edit_file")->setText(path);
        child<PasswordEdit>(&dialog, "edit_password")->setPassword(password());
        auto* tree = child<QTreeWidget>(&dialog, "tree_credentials");
        auto* open = child<QPushButton>(&dialog, "button_open");
        open->setEnabled(true);

        QElapsedTimer timer;
        timer.start();
        open_gap_ms = longestGapMs([open]() { open->click(); },
                                   [&]() { return tree->topLevelItemCount() > 0 || answered; });
        open_ms = timer.nsecsElapsed() / 1e6;
        rows = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0)->childCount() : 0;

        // Each click is one pass of the loop.
        timer.restart();
        child<QPushButton>(&dialog, "button_check_none")->click();
        check_none_ms = timer.nsecsElapsed() / 1e6;
        timer.restart();
        child<QPushButton>(&dialog, "button_check_all")->click();
        check_all_ms = timer.nsecsElapsed() / 1e6;
        // The first group's own box, as a click on it sets it, off and on again.
        if (tree->topLevelItemCount() > 0)
        {
            timer.restart();
            tree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
            tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
            group_box_ms = timer.nsecsElapsed() / 1e6 / 2;
        }

        QPushButton* import = nullptr;
        for (QAbstractButton* button : child<QDialogButtonBox>(&dialog, "button_box")->buttons())
        {
            if (button->text() == QStringLiteral("Import"))
                import = static_cast<QPushButton*>(button);
        }
        answered = false;
        timer.restart();
        import_gap_ms = longestGapMs([import]() { import->click(); }, [&]() { return answered; });
        import_ms = timer.nsecsElapsed() / 1e6;
        MsgBox::setAnswerForTesting({});
    }
    QList<CredentialConfig> stored;
    CredentialStore(Database::instance()).list(&stored);
    state.counters["entries"] = entries;
    state.counters["first_group_rows"] = rows;
    state.counters["stored"] = static_cast<double>(stored.size());
    state.counters["open_ms"] = open_ms;
    state.counters["open_longest_pass_ms"] = open_gap_ms;
    state.counters["import_ms"] = import_ms;
    state.counters["import_longest_pass_ms"] = import_gap_ms;
    // The whole round through the dialog, from the file opened to the import's answer.
    state.counters["total_ms"] = open_ms + import_ms;
    state.counters["longest_pass_ms"] = std::max(open_gap_ms, import_gap_ms);
    state.counters["check_none_ms"] = check_none_ms;
    state.counters["check_all_ms"] = check_all_ms;
    state.counters["group_box_ms"] = group_box_ms;
    state.counters["target_ms"] = 100;
    std::printf(
        "import dialog, %d entries: %lld stored, %.1f s in all (open %.1f s, import %.1f s), "
        "longest GUI pass %.1f ms\n",
        entries, static_cast<long long>(stored.size()), (open_ms + import_ms) / 1000,
        open_ms / 1000, import_ms / 1000, std::max(open_gap_ms, import_gap_ms));
}
// The smaller file gives a figure where the larger takes long (an import of one commit per entry
// takes many minutes on a busy disk).
BENCHMARK(BM_ImportDialog)
    ->ArgName("entries")
    ->Arg(10000)
    ->Arg(kValidEntries)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ExportDialog(benchmark::State& state)
{
    selectFreshVault(kValidEntries);
    const QString target = scratchPath(QStringLiteral("exported"));
    FileDialog::setSaveDialogForTesting([target](QWidget*, const QString&, const QString&,
                                                 const QString&, QString*) { return target; });

    double load_gap_ms = 0;
    double export_gap_ms = 0;
    double load_ms = 0;
    double export_ms = 0;
    double check_all_ms = 0;
    for (auto _ : state)
    {
        QFile::remove(target);
        bool answered = false;
        MsgBox::setAnswerForTesting(
            [&answered](MsgBox*)
            {
                answered = true;
                return QMessageBox::Ok;
            });
        CredentialExportDialog dialog(nullptr);
        auto* tree = child<QTreeWidget>(&dialog, "tree_credentials");
        QElapsedTimer timer;
        timer.start();
        load_gap_ms = longestGapMs([&dialog]() { dialog.show(); },
                                   [&]() { return tree->topLevelItemCount() > 0; });
        load_ms = timer.nsecsElapsed() / 1e6;

        timer.restart();
        child<QPushButton>(&dialog, "button_check_all")->click();
        check_all_ms = timer.nsecsElapsed() / 1e6;
        child<PasswordEdit>(&dialog, "edit_password")->setPassword(password());
        QPushButton* save =
            child<QDialogButtonBox>(&dialog, "button_box")->button(QDialogButtonBox::Save);
        timer.restart();
        export_gap_ms = longestGapMs([save]() { save->click(); }, [&]() { return answered; });
        export_ms = timer.nsecsElapsed() / 1e6;
        MsgBox::setAnswerForTesting({});
    }
    FileDialog::setSaveDialogForTesting({});
    state.counters["entries"] = kValidEntries;
    state.counters["file_mb"] = QFile(target).size() / 1e6;
    state.counters["load_ms"] = load_ms;
    state.counters["load_longest_pass_ms"] = load_gap_ms;
    state.counters["export_ms"] = export_ms;
    state.counters["export_longest_pass_ms"] = export_gap_ms;
    state.counters["check_all_ms"] = check_all_ms;
    state.counters["target_ms"] = 100;
}
BENCHMARK(BM_ExportDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
