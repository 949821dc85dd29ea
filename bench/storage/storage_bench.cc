// The address-book stores over 10k and 100k local hosts, each figure beside the raw SQL cost of
// the same rows in the same run (the stores unseal every host; raw SQL only reads the columns):
//  - search, which must unseal every live host because the address is sealed, also beside a raw
//    read-open-filter of the same rows (raw_rdf_s: the columns read in place, each blob opened
//    and parsed, the three texts matched; no order, no records built), and so the search page's
//    paged road through it (page_s, ratio_page_rdf: at most 1.2 expected at 100k); cpu_ratio_rdf
//    and cpu_ratio_page_rdf are the same ratios of the thread's processor time, which hold on a
//    machine busy with other work;
//  - list of one group holding every host, ordered by the folded name;
//  - export and restore of a backup of 100k hosts, with the peak memory each needs, restore also
//    beside 100k raw prepared INSERTs of the same rows in the same file, into a table of the
//    same columns alone (raw_plain_insert_s) and into one of the same schema with its indexes
//    (raw_insert_s);
//  - removal of a 200-group subtree holding 10k and 100k hosts, one write transaction, beside
//    plain DELETE statements of the same rows; scale_vs_10k is the 100k time over the 10k time
//    (10 when the removal scales linearly).

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "bench/run_benchmarks.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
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

#include "messages/storage.pb.h"

#include <map>

#include <time.h>

#include <malloc.h>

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

// The calling thread's processor time in seconds: on a busy machine the wall clock counts the
// time the thread waited for a processor as well, this does not.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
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

// Seconds one pass takes that reads the live rows' name, comment and sealed data in place, opens
// and parses each blob and matches |text| against the three texts, keeping nothing.
double rawReadOpenFilterSeconds(const QString& text, double* cpu_seconds = nullptr)
{
    const double cpu_start = threadCpuSeconds();
    SqlDatabase& db = Database::instance().db();
    DataCryptor& cryptor = DataCryptor::instance();
    const QByteArrayView aad(kLocalHostLabel);
    QElapsedTimer timer;
    timer.start();
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass)
    {
        SqlQuery query(db, "SELECT name, comment, data FROM local_hosts WHERE sync_state=0");
        int64_t found = 0;
        while (query.next() == SqlQuery::ROW)
        {
            const std::string_view name = query.columnTextView(0);
            const std::string_view comment = query.columnTextView(1);
            std::optional<QByteArray> plain = cryptor.decrypt(query.columnBlobView(2), aad);
            proto::storage::HostBlob blob;
            if (!plain || !blob.ParseFromArray(plain->constData(), static_cast<int>(plain->size())))
                continue;
            if (QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                    .contains(text, Qt::CaseInsensitive) ||
                QString::fromStdString(blob.address()).contains(text, Qt::CaseInsensitive) ||
                QString::fromUtf8(comment.data(), static_cast<qsizetype>(comment.size()))
                    .contains(text, Qt::CaseInsensitive))
            {
                ++found;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    if (cpu_seconds)
        *cpu_seconds = (threadCpuSeconds() - cpu_start) / kPasses;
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
    const double cpu_start = threadCpuSeconds();
    for (auto _ : state)
    {
        store.search(QStringLiteral("NEEDLE"), &found);
        benchmark::DoNotOptimize(found.size());
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / state.iterations();
    const double cpu = (threadCpuSeconds() - cpu_start) / state.iterations();
    double raw_rdf_cpu = 0;
    const double raw_rdf = rawReadOpenFilterSeconds(QStringLiteral("NEEDLE"), &raw_rdf_cpu);

    // The search page's road through the same book: 256 live hosts at a time from the last id.
    constexpr int kPagedPasses = 3;
    QElapsedTimer paged_timer;
    paged_timer.start();
    const double paged_cpu_start = threadCpuSeconds();
    for (int pass = 0; pass < kPagedPasses; ++pass)
    {
        qint64 after_id = 0;
        bool done = false;
        QList<LocalHostConfig> matches;
        while (!done && store.searchPage(QStringLiteral("NEEDLE"), &after_id, 256, &matches,
                                         &done) != Database::ReadResult::FAILED)
        {
        }
        benchmark::DoNotOptimize(matches.size());
    }
    const double paged = paged_timer.nsecsElapsed() / 1e9 / kPagedPasses;
    const double paged_cpu = (threadCpuSeconds() - paged_cpu_start) / kPagedPasses;
    state.counters["found"] = found.size();
    state.counters["store_s"] = seconds;
    state.counters["raw_sql_s"] = raw;
    state.counters["ratio"] = seconds / raw;
    state.counters["raw_rdf_s"] = raw_rdf;
    state.counters["ratio_rdf"] = seconds / raw_rdf;
    state.counters["page_s"] = paged;
    state.counters["ratio_page_rdf"] = paged / raw_rdf;
    state.counters["cpu_ratio_rdf"] = cpu / raw_rdf_cpu;
    state.counters["cpu_ratio_page_rdf"] = paged_cpu / raw_rdf_cpu;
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
    static std::map<int, double> seconds_by_count;
    seconds_by_count[count] = store_seconds;
    state.counters["groups"] = 200;
    state.counters["store_s"] = store_seconds;
    state.counters["raw_sql_s"] = raw_seconds;
    state.counters["ratio"] = store_seconds / raw_seconds;
    state.counters["us_per_host"] = store_seconds * 1e6 / count;
    if (count != 10000 && seconds_by_count.count(10000))
        state.counters["scale_vs_10k"] = store_seconds / seconds_by_count[10000];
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
    // Freed heap memory goes back to the system first: otherwise an operation that reuses it
    // shows less than it needs, and the figure depends on what ran before.
    malloc_trim(0);
    QFile clear_refs(QStringLiteral("/proc/self/clear_refs"));
    if (clear_refs.open(QIODevice::WriteOnly))
        clear_refs.write("5");
}

// Seconds that 100k prepared INSERTs of the rows of local_hosts, bound from memory, take in one
// transaction into a table in the same file: with |same_schema|, a table of the same schema (the
// same columns, constraints and indexes); otherwise plain inserts into a table of the same
// columns alone, with no constraint or index to keep.
double rawPreparedInsertSeconds(bool same_schema)
{
    struct Row
    {
        QByteArray name, comment, data, guid;
        qint64 times[3];
    };
    SqlDatabase& db = Database::instance().db();
    std::vector<Row> rows;
    {
        SqlQuery query(db,
                       "SELECT name, comment, data, guid, create_time, modify_time, "
                       "connect_time FROM local_hosts");
        auto text = [&query](int column)
        {
            const std::string_view view = query.columnTextView(column);
            return QByteArray(view.data(), static_cast<qsizetype>(view.size()));
        };
        while (query.next() == SqlQuery::ROW)
        {
            Row row;
            row.name = text(0);
            row.comment = text(1);
            row.data = query.columnBlob(2);
            row.guid = text(3);
            for (int i = 0; i < 3; ++i) row.times[i] = query.columnInt64(4 + i);
            rows.push_back(std::move(row));
        }
    }
    QByteArray schema;
    {
        SqlQuery query(db, "SELECT sql FROM sqlite_master WHERE name='local_hosts'");
        if (query.next() == SqlQuery::ROW)
        {
            const std::string_view sql = query.columnTextView(0);
            schema = QByteArray(sql.data(), static_cast<qsizetype>(sql.size()));
        }
    }
    if (same_schema)
    {
        schema.replace("\"local_hosts\"", "\"raw_copy\"")
            .replace("TABLE local_hosts", "TABLE raw_copy");
        db.exec(schema.constData());
        db.exec("CREATE INDEX raw_copy_group_id ON raw_copy(group_id)");
    }
    else
    {
        db.exec("CREATE TABLE raw_copy AS SELECT * FROM local_hosts WHERE 0");
    }
    QElapsedTimer timer;
    timer.start();
    {
        SqlTransaction transaction(db);
        transaction.begin(SqlDatabase::IMMEDIATE);
        SqlQuery query(db,
                       "INSERT INTO raw_copy (id, group_id, name, comment, data, create_time, "
                       "modify_time, connect_time, guid, sync_dirty) VALUES (NULL, NULL, ?, ?, "
                       "?, ?, ?, ?, ?, 1)");
        for (const Row& row : rows)
        {
            query.reset();
            query.addText(std::string_view(row.name.constData(), row.name.size()))
                .addText(std::string_view(row.comment.constData(), row.comment.size()))
                .addBlob(row.data)
                .addInt64(row.times[0])
                .addInt64(row.times[1])
                .addInt64(row.times[2])
                .addText(std::string_view(row.guid.constData(), row.guid.size()));
            query.exec();
        }
        transaction.commit();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    db.exec("DROP TABLE raw_copy");
    return seconds;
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

    double export_s = 0, export_peak = 0, restore_s = 0, restore_peak = 0, raw_insert = 0,
           raw_prepared_insert = 0, raw_plain_insert = 0;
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
        raw_prepared_insert = rawPreparedInsertSeconds(true);
        raw_plain_insert = rawPreparedInsertSeconds(false);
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
    state.counters["raw_insert_s"] = raw_prepared_insert;
    state.counters["restore_ratio_insert"] = restore_s / raw_prepared_insert;
    state.counters["raw_plain_insert_s"] = raw_plain_insert;
    state.counters["restore_ratio_plain_insert"] = restore_s / raw_plain_insert;
    state.counters["export_peak_per_file"] = export_peak / (QFileInfo(path).size() / 1048576.0);
}

}  // namespace

BENCHMARK(BM_Search)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Backup)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemoveSubtree)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::runBenchmarks(argc, argv);
    Database::select(QString());
    return 0;
}
