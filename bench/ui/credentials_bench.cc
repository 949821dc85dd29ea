// Reloading a vault of 10,000 and 50,000 entries into the credentials tab (the store's read and
// unsealing, the model reset and the sort by name, the view told of it) beside a raw pass over
// the same rows in the same run: the columns read in place with SQLite and each sealed blob
// opened with AES-GCM, nothing built. Each sort key is made once per entry, so the ratio stays
// flat from 10k to 50k.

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
#include "client/ui/credentials/credentials_tab.h"

#include <QElapsedTimer>
#include <QTreeView>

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

}  // namespace

int main(int argc, char** argv)
{
    bench::GuiProcess process(argc, argv, bench::kScratchSettings | bench::kScratchAddressBook);
    return bench::runBenchmarks(argc, argv);
}
