// The address-book stores over 10k and 100k local hosts, each figure beside the raw SQL cost of
// the same rows in the same run (the stores unseal every host; raw SQL only reads the columns):
//  - search, which must unseal every live host because the address is sealed;
//  - list of one group holding every host, ordered by the folded name;
//  - export and restore of a backup of 100k hosts, with the peak memory each needs;
//  - removal of a 200-group subtree holding 100k hosts, one write transaction, beside plain
//    DELETE statements of the same rows.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/storage/backup.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/unlock_store.h"

#include <QFile>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace
{

QTemporaryDir& dataDir()
{
    static QTemporaryDir dir;
    return dir;
}

void setUpProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("XDG_DATA_HOME", dataDir().path().toLocal8Bit());
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
}

// Inserts |count| hosts sealed like the store seals them, spread over |groups|, in one
// transaction. Every other host and group counts as seen by the router.
void fill(int count, const QList<qint64>& groups)
{
    Database& database = Database::instance();
    SqlDatabase& db = database.db();
    SqlTransaction transaction(db);
    transaction.begin(SqlDatabase::IMMEDIATE);
    LocalHostStore store(database);
    for (int i = 0; i < count; ++i)
    {
        LocalHostConfig host;
        host.name = QStringLiteral("host-%1 office").arg(i);
        host.address =
            QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        host.comment = (i % 1000 == 0) ? QStringLiteral("needle in rack %1").arg(i)
                                       : QStringLiteral("rack %1").arg(i % 40);
        host.username = QStringLiteral("admin");
        host.password = SecureString(QStringLiteral("password-%1").arg(i));
        host.group_id = groups.isEmpty() ? 0 : groups[i % groups.size()];
        store.add(host);
    }
    SqlQuery query(db, "UPDATE local_hosts SET sync_revision=1 WHERE id % 2 = 0");
    query.exec();
    transaction.commit();
}

// One address book per size, built once.
void selectHosts(int count)
{
    static std::map<int, QString> ids;
    setUpProcess();
    auto it = ids.find(count);
    if (it == ids.end())
    {
        it = ids.emplace(count, makeGuid()).first;
        Database::select(it->second);
        fill(count, {});
        return;
    }
    Database::select(it->second);
}

// Seconds one raw pass over the same rows takes: every column read, nothing unsealed.
double rawSeconds(const char* sql)
{
    SqlDatabase& db = Database::instance().db();
    QElapsedTimer timer;
    timer.start();
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass)
    {
        SqlQuery query(db, sql);
        int64_t sum = 0;
        while (query.next() == SqlQuery::ROW)
        {
            for (int column = 0; column < 12; ++column) sum += query.columnBlob(column).size();
        }
        benchmark::DoNotOptimize(sum);
    }
    return timer.nsecsElapsed() / 1e9 / kPasses;
}

void BM_Search(benchmark::State& state)
{
    selectHosts(static_cast<int>(state.range(0)));
    const double raw = rawSeconds(
        "SELECT id, IFNULL(group_id, 0), name, comment, data, create_time, modify_time, "
        "connect_time, guid, IFNULL(credential_id, 0), IFNULL(os_credential_id, 0), "
        "IFNULL(profile_id, 0) FROM local_hosts WHERE sync_state=0 ORDER BY casefold(name)");

    LocalHostStore store(Database::instance());
    QList<LocalHostConfig> found;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
    {
        store.search(QStringLiteral("NEEDLE"), &found);
        benchmark::DoNotOptimize(found.size());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / state.iterations();
    state.counters["found"] = found.size();
    state.counters["store_s"] = seconds;
    state.counters["raw_sql_s"] = raw;
    state.counters["ratio"] = seconds / raw;
}

void BM_List(benchmark::State& state)
{
    selectHosts(static_cast<int>(state.range(0)));
    const double raw = rawSeconds(
        "SELECT id, IFNULL(group_id, 0), name, comment, data, create_time, modify_time, "
        "connect_time, guid, IFNULL(credential_id, 0), IFNULL(os_credential_id, 0), "
        "IFNULL(profile_id, 0) FROM local_hosts WHERE group_id IS NULL AND sync_state=0 ORDER BY "
        "casefold(name)");

    LocalHostStore store(Database::instance());
    QList<LocalHostConfig> hosts;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
    {
        store.list(0, &hosts);
        benchmark::DoNotOptimize(hosts.size());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / state.iterations();
    state.counters["hosts"] = hosts.size();
    state.counters["store_s"] = seconds;
    state.counters["raw_sql_s"] = raw;
    state.counters["ratio"] = seconds / raw;
}

// A root with 199 groups below it (14 children, each with up to 14 of their own), the hosts
// spread over all 200.
QList<qint64> buildTree()
{
    LocalGroupStore groups(Database::instance());
    QList<qint64> ids;
    LocalGroupConfig root;
    root.name = QStringLiteral("root");
    groups.add(root);
    ids << root.id;
    QList<qint64> children;
    for (int i = 0; i < 14 && ids.size() < 200; ++i)
    {
        LocalGroupConfig child;
        child.name = QStringLiteral("child %1").arg(i);
        child.parent_id = root.id;
        groups.add(child);
        ids << child.id;
        children << child.id;
    }
    for (int i = 0; ids.size() < 200; ++i)
    {
        LocalGroupConfig grandchild;
        grandchild.name = QStringLiteral("grandchild %1").arg(i);
        grandchild.parent_id = children[i % children.size()];
        groups.add(grandchild);
        ids << grandchild.id;
    }
    SqlQuery query(Database::instance().db(),
                   "UPDATE local_groups SET sync_revision=1 WHERE id % 2 = 0");
    query.exec();
    return ids;
}

void BM_RemoveSubtree(benchmark::State& state)
{
    setUpProcess();
    const int count = static_cast<int>(state.range(0));

    double store_seconds = 0;
    double raw_seconds = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The raw reference: the same rows, deleted by plain statements in one transaction.
        Database::select(makeGuid());
        const QList<qint64> raw_tree = buildTree();
        fill(count, raw_tree);
        {
            SqlDatabase& db = Database::instance().db();
            QElapsedTimer timer;
            timer.start();
            SqlTransaction transaction(db);
            transaction.begin(SqlDatabase::IMMEDIATE);
            db.exec("DELETE FROM local_hosts");
            db.exec("DELETE FROM local_groups");
            transaction.commit();
            raw_seconds = timer.nsecsElapsed() / 1e9;
        }

        Database::select(makeGuid());
        const QList<qint64> tree = buildTree();
        fill(count, tree);
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        LocalGroupStore(Database::instance()).remove(tree.first());
        store_seconds = timer.nsecsElapsed() / 1e9;
    }
    state.counters["groups"] = 200;
    state.counters["store_s"] = store_seconds;
    state.counters["raw_sql_s"] = raw_seconds;
    state.counters["ratio"] = store_seconds / raw_seconds;
}

// Peak resident memory since the last reset, in MiB.
double statusMiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
    {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void resetPeak()
{
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    if (clear_refs.open(QIODevice::WriteOnly))
        clear_refs.write("5");
}

// Export and restore of an address book of 100k hosts: time and peak memory above the memory in
// use before, beside a raw read (export) and a raw copy of the same rows (restore).
void BM_Backup(benchmark::State& state)
{
    selectHosts(static_cast<int>(state.range(0)));
    Database& database = Database::instance();
    {
        DataCryptor cryptor(DataCryptor::instance().key());
        UnlockStore(database).setMasterPassword(QByteArray(32, 's'),
                                                *cryptor.encrypt(QByteArray(32, 'v')), 1);
    }
    const QString path = dataDir().filePath(QStringLiteral("bench.fyrel-backup"));

    const double raw_read = rawSeconds(
        "SELECT id, IFNULL(group_id, 0), name, comment, data, create_time, modify_time, "
        "connect_time, guid, IFNULL(credential_id, 0), IFNULL(os_credential_id, 0), "
        "IFNULL(profile_id, 0) FROM local_hosts");

    double export_s = 0, export_peak = 0, restore_s = 0, restore_peak = 0, raw_insert = 0;
    for (auto _ : state)
    {
        resetPeak();
        double base = statusMiB("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        Backup::exportToFile(database, path, nullptr);
        export_s = timer.nsecsElapsed() / 1e9;
        export_peak = statusMiB("VmHWM:") - base;

        resetPeak();
        base = statusMiB("VmRSS:");
        timer.restart();
        Backup::importFromFile(database, path, SecureString(), nullptr);
        restore_s = timer.nsecsElapsed() / 1e9;
        restore_peak = statusMiB("VmHWM:") - base;

        // The same rows written by plain statements in one transaction.
        SqlDatabase& db = database.db();
        timer.restart();
        SqlTransaction transaction(db);
        transaction.begin(SqlDatabase::IMMEDIATE);
        db.exec("CREATE TEMP TABLE copy AS SELECT * FROM local_hosts WHERE 0");
        db.exec("INSERT INTO temp.copy SELECT * FROM local_hosts");
        transaction.commit();
        raw_insert = timer.nsecsElapsed() / 1e9;
        db.exec("DROP TABLE temp.copy");
    }
    state.counters["file_MiB"] = QFileInfo(path).size() / 1048576.0;
    state.counters["export_s"] = export_s;
    state.counters["export_peak_MiB"] = export_peak;
    state.counters["raw_read_s"] = raw_read;
    state.counters["export_ratio"] = export_s / raw_read;
    state.counters["restore_s"] = restore_s;
    state.counters["restore_peak_MiB"] = restore_peak;
    state.counters["raw_copy_s"] = raw_insert;
    state.counters["restore_ratio"] = restore_s / raw_insert;
}

}  // namespace

BENCHMARK(BM_Search)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveSubtree)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Database::select(QString());
    return 0;
}
