// Reloading a vault of 10,000 and 50,000 entries into the credentials tab (the store's read and
// unsealing, the model reset and the sort by name, the view told of it) beside a raw pass over
// the same rows in the same run: the columns read in place with SQLite and each sealed blob
// opened with AES-GCM, nothing built. Each sort key is made once per entry, so the ratio stays
// flat from 10k to 50k.
//
// A credentials file of one entry whose user name is 30,000,000 characters, opened in the import
// dialog, imported and shown in the credentials tab: the longest pass of the event loop and the
// resident peak of each step, beside the same file read off the window with nothing shown (what
// the file itself costs). The views show a cut of the user name, so no step lays out the whole.

#include "base/crypto/data_cryptor.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "bench/gui_process.h"
#include "bench/run_benchmarks.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "client/router/router_controller.h"
#include "client/storage/credential_store.h"
#include "client/storage/database.h"
#include "bench/pass_probes.h"
#include "bench/run_until.h"
#include "client/storage/credential_file.h"
#include "client/ui/credentials/credential_import_dialog.h"
#include "client/ui/credentials/credentials_tab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <map>

namespace
{

// Selects an address book of its own for |count| entries, filled at the first call: names in no
// stored order and with numbers in them.
void selectVault(int count)
{
    static std::map<int, QString> ids;
    auto it = ids.find(count);
    if (it != ids.end())
    {
        Database::select(it->second);
        return;
    }
    ids.emplace(count, makeGuid());
    Database::select(ids[count]);
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    CredentialStore store(database);
    for (int i = 0; i < count; ++i)
    {
        CredentialConfig credential;
        credential.type = i % 3 ? CredentialConfig::Type::ACCESS : CredentialConfig::Type::OS;
        credential.name = QStringLiteral("Server %1").arg((i * 7919) % 100003);
        credential.username = QStringLiteral("admin%1").arg(i % 97);
        credential.password = SecureString(QStringLiteral("password-%1").arg(i));
        store.add(credential);
    }
    transaction.commit();
}

// One pass over the live rows: every column read in place, every blob opened.
double rawReadOpenSeconds()
{
    SqlDatabase& db = Database::instance().db();
    DataCryptor& cryptor = DataCryptor::instance();
    QElapsedTimer timer;
    timer.start();
    SqlQuery query(db,
                   "SELECT id, guid, modify_time, type, name, data FROM credentials WHERE "
                   "sync_state=0 ORDER BY casefold(name)");
    int64_t opened = 0;
    while (query.next() == SqlQuery::ROW)
    {
        benchmark::DoNotOptimize(query.columnInt64(0) + query.columnInt64(2) +
                                 query.columnInt64(3));
        benchmark::DoNotOptimize(query.columnTextView(4).size());
        const std::string_view guid = query.columnTextView(1);
        const QByteArray aad =
            credentialAad(QString::fromUtf8(guid.data(), static_cast<qsizetype>(guid.size())));
        std::optional<QByteArray> plain = cryptor.decrypt(query.columnBlobView(5), aad);
        opened += plain ? 1 : 0;
    }
    benchmark::DoNotOptimize(opened);
    return timer.nsecsElapsed() / 1e9;
}

void BM_ReloadVault(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    selectVault(count);

    RouterController controller;
    CredentialsTab tab(nullptr);
    tab.resize(800, 600);
    tab.show();
    QTreeView* view = tab.findChild<QTreeView*>();

    double tab_seconds = 0;
    double raw_seconds = 0;
    int passes = 0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        tab.activate();
        tab_seconds += timer.nsecsElapsed() / 1e9;
        raw_seconds += rawReadOpenSeconds();
        ++passes;
    }
    state.counters["rows"] = view->model()->rowCount();
    state.counters["tab_ms"] = tab_seconds * 1e3 / passes;
    state.counters["raw_read_open_ms"] = raw_seconds * 1e3 / passes;
    state.counters["ratio"] = tab_seconds / raw_seconds;
}
BENCHMARK(BM_ReloadVault)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Answers the message box a step ends with.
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
                             box->button(QMessageBox::Ok)->click();
                         });
        timer_.start();
    }

    int answered() const { return answered_; }

private:
    QTimer timer_;
    int answered_ = 0;
};

const SecureString& filePassword()
{
    static const SecureString password(QStringLiteral("Bench-Passw0rd"));
    return password;
}

// The file, written once per length.
QString hugeUserNameFile(qsizetype length)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge-%1.fyrel-credentials").arg(length));
    if (QFile::exists(path))
        return path;
    CredentialConfig credential;
    credential.name = QStringLiteral("Huge");
    credential.username = QString(length, QLatin1Char('u'));
    credential.password = SecureString(QStringLiteral("secret"));
    credential.guid = makeGuid();
    if (CredentialFile::exportToFile({credential}, path, filePassword()) !=
        CredentialFile::Result::OK)
    {
        return QString();
    }
    return path;
}

// The events of |ms| milliseconds more: the views' paints and layouts after a step.
void settle(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    bench::runUntil([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

template <class Widget>
Widget* child(QWidget* parent, const char* name)
{
    return parent->findChild<Widget*>(QLatin1String(name));
}

QPushButton* importButton(QWidget* dialog)
{
    for (QAbstractButton* button : child<QDialogButtonBox>(dialog, "button_box")->buttons())
    {
        if (button->text() == QStringLiteral("Import"))
            return static_cast<QPushButton*>(button);
    }
    return nullptr;
}

void BM_HugeUserNameFile(benchmark::State& state)
{
    const qsizetype length = static_cast<qsizetype>(state.range(0));
    const QString path = hugeUserNameFile(length);
    if (path.isEmpty())
    {
        state.SkipWithError("the file could not be written");
        return;
    }
    RouterController controller;
    const std::chrono::milliseconds period(5);

    struct Step
    {
        double pass_ms = 0;
        double peak_mb = 0;
        double seconds = 0;
    };
    Step raw, open, import, tab;
    auto measure = [&](Step* step, const std::function<void()>& work)
    {
        QElapsedTimer timer;
        timer.start();
        bench::PostedCallProbe probe(period, true);
        work();
        probe.finish();
        step->seconds = timer.nsecsElapsed() / 1e9;
        step->pass_ms = probe.longestMs();
        step->peak_mb = probe.peakMb();
    };

    bool whole = false;
    double list_ms = 0;
    for (auto _ : state)
    {
        // A book of its own each time, so that the entry is new to it.
        Database::select(makeGuid());

        measure(&raw,
                [&]
                {
                    QList<CredentialConfig> read;
                    CredentialFile::importFromFile(path, filePassword(), &read);
                    benchmark::DoNotOptimize(read.size());
                });

        {
            CredentialImportDialog dialog(nullptr);
            dialog.show();
            settle(100);
            child<QLineEdit>(&dialog, "edit_file")->setText(path);
            auto* password = child<QLineEdit>(&dialog, "edit_password");
            password->setText(filePassword().toString());
            // As typing does: the dialog enables Open on edits, not on any change.
            Q_EMIT password->textEdited(password->text());
            QPushButton* open_button = child<QPushButton>(&dialog, "button_open");
            if (!open_button->isEnabled())
            {
                state.SkipWithError("Open is not enabled");
                return;
            }
            QTreeWidget* tree = child<QTreeWidget>(&dialog, "tree_credentials");
            bool opened = false;
            measure(&open,
                    [&]
                    {
                        BoxAnswerer answerer;
                        open_button->click();
                        opened =
                            bench::runUntil([&] { return tree->topLevelItemCount() > 0; }, 120000);
                        settle(300);
                    });
            if (!opened)
            {
                state.SkipWithError("the file was not opened");
                return;
            }
            measure(&import,
                    [&]
                    {
                        BoxAnswerer answerer;
                        importButton(&dialog)->click();
                        bench::runUntil([&] { return answerer.answered() > 0; }, 120000);
                        settle(300);
                    });
        }

        CredentialsTab credentials_tab(nullptr);
        credentials_tab.resize(800, 600);
        credentials_tab.show();
        settle(100);
        measure(&tab,
                [&]
                {
                    credentials_tab.activate();
                    settle(300);
                });
        QTreeView* view = credentials_tab.findChild<QTreeView*>();
        // The tab's own read of the vault, on the window's thread as the tab does it: what its
        // pass cannot be shorter than.
        QList<CredentialConfig> stored;
        QElapsedTimer list_timer;
        list_timer.start();
        CredentialStore(Database::instance()).list(&stored);
        list_ms = list_timer.nsecsElapsed() / 1e6;
        whole = view->model()->rowCount() == 1 && stored.size() == 1 &&
                stored.first().username.size() == length;
    }
    if (!whole)
        state.SkipWithError("the entry was not imported whole");

    state.counters["raw_read_s"] = raw.seconds;
    state.counters["raw_read_peak_MB"] = raw.peak_mb;
    state.counters["open_max_pass_ms"] = open.pass_ms;
    state.counters["open_peak_MB"] = open.peak_mb;
    state.counters["import_max_pass_ms"] = import.pass_ms;
    state.counters["import_peak_MB"] = import.peak_mb;
    state.counters["tab_max_pass_ms"] = tab.pass_ms;
    state.counters["tab_peak_MB"] = tab.peak_mb;
    state.counters["store_list_ms"] = list_ms;
}
BENCHMARK(BM_HugeUserNameFile)->Arg(30000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
