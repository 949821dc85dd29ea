// The record engine of local hosts over a first exchange of 10k and 100k hosts, and the page
// transactions of a second device receiving them, each figure beside a reference measured in the
// same run.
//
// BM_FirstExchange: every host is dirty; the engine reads batches of 100, seals them and confirms
// them with the revisions a router would give, until nothing is left (the database and crypto
// work of the exchange; no network). raw_s is the reference: the same rows read by one plain
// SELECT, each blob opened with the address book's cipher, the payload built and sealed with
// AES-256-GCM straight from OpenSSL, and sync_revision and sync_dirty written back by plain
// UPDATEs in transactions of 100. The two run in turns three times and the best of each counts.
// ratio is ours over raw_s; per_host_us the cost of one host; commit_s and raw_commit_s the time
// the two spent in COMMIT (the disk's flush); max_batch_ms the longest transaction of ours,
// raw_max_batch_ms that of the reference (the commit's flush sets its floor).
//
// BM_ReceivingPages: a second device stores the first one's records, page by page of 100, while
// a writer on its own connection renames a group up to a thousand times a second; a
// millisecond between two transactions stands for the router's reply. max_page_ms is the longest
// page transaction from asking for the write lock to the end of its commit, max_page_held_ms the
// longest time a page held the lock (the wait for it left out), max_page_commit_ms the longest
// commit, max_batch_ms the longest sending transaction of the first exchange above it (measured
// under the same writer), writer_writes the writer's successful writes, writer_locked the writes
// that failed (the database was locked past the busy time-out) and writer_max_ms the longest
// write of the writer, its wait for the lock included.

#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "base/serialization.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "bench/scratch_address_book.h"
#include "client/config/record_limits.h"
#include "client/config/record_sealing.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_local_host_traits.h"
#include "client/sync/sync_records_of.h"
#include "messages/router_sync.pb.h"
#include "messages/storage.pb.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <thread>

namespace
{

const QByteArray kStorageId(16, 's');

const SecureByteArray& storageKey()
{
    static const SecureByteArray key = SyncCrypto::generateStorageKey();
    return key;
}

bool attach(Database& database)
{
    RouterConfig router;
    router.address = QStringLiteral("router.local");
    router.username = QStringLiteral("operator");
    router.password = SecureString(QStringLiteral("secret"));
    router.sync_enabled = true;
    router.sync_storage_id = kStorageId;
    return RouterStore(database).writeConfig(router);
}

bool exec(const char* sql)
{
    SqlQuery query(Database::instance().db(), sql);
    return query.exec();
}

// A fresh address book attached to the storage, in the process's scratch directory (made by
// main(), so that it goes before the thread's connection and SQLite itself do at exit).
void selectNewBook()
{
    Database::select(makeGuid());
    attach(Database::instance());
}

// |count| hosts that were never sent, in one transaction.
void fill(int count)
{
    Database& database = Database::instance();
    SqlTransaction transaction(database.db());
    transaction.begin(SqlDatabase::IMMEDIATE);
    LocalHostStore store(database);
    for (int i = 0; i < count; ++i)
    {
        LocalHostConfig host;
        host.name = QStringLiteral("host-%1 office").arg(i);
        host.address =
            QStringLiteral("10.%1.%2.%3:8050").arg(i / 65536).arg((i / 256) % 256).arg(i % 256);
        host.comment = QStringLiteral("rack %1").arg(i % 40);
        host.username = QStringLiteral("admin");
        host.password = SecureString(QStringLiteral("password-%1").arg(i));
        store.add(host);
    }
    transaction.commit();
}

// As the hosts were before the first exchange.
void makeAllUnsent()
{
    exec("UPDATE local_hosts SET sync_revision=0, sync_dirty=1");
    exec("DELETE FROM sync_sent_records");
    exec("DELETE FROM settings WHERE name LIKE 'received_%'");
}

// What the worker waits for between two transactions: the router's reply. The engines alone
// would run them back to back and leave another connection no moment to write in.
void awaitRouter(bool gap)
{
    if (gap)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The first exchange of the local hosts: an empty list, then batches until none is left. The
// records sent go to |sent| when given; the longest transaction goes to |max_seconds|; with
// |gap| the router's round trip comes between a batch and its result. A result accepted whole
// is confirmed in the transaction that reads the next batch, as the worker reads it at once.
bool firstExchange(std::vector<proto::router::SyncRecord>* sent, double* max_seconds, bool gap)
{
    SyncRecordsOf<SyncLocalHostTraits> hosts(Database::instance(), kStorageId, storageKey());
    proto::router::SyncRecordList empty;
    empty.set_error_code("ok");
    if (hosts.storeReceivedRecords(empty) != SyncRecords::SyncResult::DONE)
        return false;

    QElapsedTimer timer;
    int64_t revision = 0;
    proto::router::SyncToRouter message;
    proto::router::SyncRecordRequest* request = message.mutable_record_request();
    timer.start();
    if (hosts.readUnsyncedRecords(request) != SyncRecords::SyncResult::DONE)
        return false;
    for (;;)
    {
        *max_seconds = std::max(*max_seconds, timer.nsecsElapsed() / 1e9);
        if (request->record_size() == 0)
            return true;
        benchmark::DoNotOptimize(serialize(message));
        awaitRouter(gap);

        proto::router::SyncRecordResult result;
        result.set_error_code("ok");
        for (proto::router::SyncRecord& record : *request->mutable_record())
        {
            result.add_record_revision(++revision);
            if (sent)
            {
                record.set_revision(revision);
                record.set_time(1700000000000);
                sent->push_back(std::move(record));
            }
        }
        result.set_revision(revision);
        timer.start();
        if (hosts.confirmSentRecords(result) != SyncRecords::SyncResult::DONE ||
            hosts.readUnsyncedRecords(request) != SyncRecords::SyncResult::DONE)
        {
            return false;
        }
    }
}

// AES-256-GCM with a fresh 12-byte nonce, straight from OpenSSL: nonce, ciphertext, tag.
class RawGcm
{
public:
    explicit RawGcm(const SecureByteArray& key) : ctx_(EVP_CIPHER_CTX_new())
    {
        EVP_EncryptInit_ex(ctx_.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()), nullptr);
    }

    std::string seal(const std::string& plain, const std::string& ad)
    {
        std::string out(12 + plain.size() + 16, '\0');
        auto* bytes = reinterpret_cast<unsigned char*>(out.data());
        Random::fillBuffer(bytes, 12);
        int length = 0;
        EVP_EncryptInit_ex(ctx_.get(), nullptr, nullptr, nullptr, bytes);
        EVP_EncryptUpdate(ctx_.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(ad.data()),
                          static_cast<int>(ad.size()));
        EVP_EncryptUpdate(ctx_.get(), bytes + 12, &length,
                          reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size()));
        EVP_EncryptFinal_ex(ctx_.get(), bytes + 12 + length, &length);
        EVP_CIPHER_CTX_ctrl(ctx_.get(), EVP_CTRL_GCM_GET_TAG, 16, bytes + 12 + plain.size());
        return out;
    }

private:
    struct Free
    {
        void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_CIPHER_CTX, Free> ctx_;
};

// The reference pass: read, open, build, seal, write back. The longest of its write
// transactions goes to |max_seconds|.
double rawSeconds(double* max_seconds)
{
    SqlDatabase& db = Database::instance().db();
    DataCryptor& cryptor = DataCryptor::instance();
    RawGcm gcm(storageKey());
    const QByteArrayView label(kLocalHostLabel);

    QElapsedTimer timer;
    timer.start();
    std::vector<std::pair<int64_t, std::string>> sealed;
    {
        SqlQuery query(db,
                       "SELECT id, guid, name, comment, data, create_time FROM local_hosts "
                       "WHERE sync_dirty!=0");
        while (query.next() == SqlQuery::ROW)
        {
            std::optional<QByteArray> plain = cryptor.decrypt(query.columnBlobView(4), label);
            proto::storage::HostBlob blob;
            if (!plain || !blob.ParseFromArray(plain->constData(), static_cast<int>(plain->size())))
                continue;
            proto::router::SyncLocalHost payload;
            payload.set_name(std::string(query.columnTextView(2)));
            payload.set_comment(std::string(query.columnTextView(3)));
            payload.set_address(blob.address());
            payload.set_username(blob.username());
            payload.set_password(blob.password());
            payload.set_create_time(query.columnInt64(5));
            const std::string guid(query.columnTextView(1));
            sealed.emplace_back(query.columnInt64(0),
                                gcm.seal(payload.SerializeAsString(), "5/" + guid));
        }
    }
    int64_t revision = 0;
    QElapsedTimer batch;
    for (size_t first = 0; first < sealed.size(); first += 100)
    {
        batch.start();
        SqlTransaction transaction(db);
        transaction.begin(SqlDatabase::IMMEDIATE);
        SqlQuery update(db, "UPDATE local_hosts SET sync_revision=?, sync_dirty=0 WHERE id=?",
                        SqlQuery::CACHED);
        for (size_t i = first; i < std::min(sealed.size(), first + 100); ++i)
        {
            update.reset();
            update.addInt64(++revision);
            update.addInt64(sealed[i].first);
            update.exec();
        }
        transaction.commit();
        *max_seconds = std::max(*max_seconds, batch.nsecsElapsed() / 1e9);
    }
    return timer.nsecsElapsed() / 1e9;
}

// The time the calling thread's connection spends in BEGIN (waiting for the write lock) and in
// COMMIT (the flush to disk), summed from reset() on.
class StatementClock
{
public:
    StatementClock() : db_(Database::instance().db().handle())
    {
        sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, &StatementClock::onProfile, this);
    }
    ~StatementClock() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }

    void reset() { begin_ns_ = commit_ns_ = 0; }
    double beginSeconds() const { return begin_ns_ / 1e9; }
    double commitSeconds() const { return commit_ns_ / 1e9; }

private:
    static int onProfile(unsigned, void* self, void* statement, void* nanoseconds)
    {
        auto* clock = static_cast<StatementClock*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        const sqlite3_int64 spent = *static_cast<sqlite3_int64*>(nanoseconds);
        if (sql && std::strncmp(sql, "BEGIN", 5) == 0)
            clock->begin_ns_ += spent;
        else if (sql && std::strncmp(sql, "COMMIT", 6) == 0)
            clock->commit_ns_ += spent;
        return 0;
    }

    sqlite3* const db_;
    sqlite3_int64 begin_ns_ = 0;
    sqlite3_int64 commit_ns_ = 0;
};

void BM_FirstExchange(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    selectNewBook();
    fill(count);

    // Both sides flush to the same disk, whose speed drifts with what else the machine does: the
    // two run in turns, kRounds times, and the best of each counts.
    constexpr int kRounds = 3;
    double best_ours = 0, best_raw = 0, ours_commit = 0, raw_commit = 0;
    double max_batch = 0, max_raw_batch = 0;
    StatementClock clock;
    for (auto _ : state)
    {
        for (int round = 0; round < kRounds; ++round)
        {
            makeAllUnsent();
            clock.reset();
            QElapsedTimer timer;
            timer.start();
            if (!firstExchange(nullptr, &max_batch, false))
            {
                state.SkipWithError("the exchange failed");
                return;
            }
            const double ours = timer.nsecsElapsed() / 1e9;
            if (round == 0 || ours < best_ours)
            {
                best_ours = ours;
                ours_commit = clock.commitSeconds();
            }

            makeAllUnsent();
            clock.reset();
            const double raw = rawSeconds(&max_raw_batch);
            if (round == 0 || raw < best_raw)
            {
                best_raw = raw;
                raw_commit = clock.commitSeconds();
            }
        }
        state.SetIterationTime(best_ours);
    }
    state.counters["raw_s"] = best_raw;
    state.counters["ratio"] = best_ours / best_raw;
    state.counters["per_host_us"] = 1e6 * best_ours / count;
    state.counters["commit_s"] = ours_commit;
    state.counters["raw_commit_s"] = raw_commit;
    state.counters["max_batch_ms"] = 1000.0 * max_batch;
    state.counters["raw_max_batch_ms"] = 1000.0 * max_raw_batch;
}

// Renames one group on its own connection, a thousand times a second, until told to stop.
class Writer
{
public:
    Writer(const QString& book, qint64 group_id)
        : thread_(
              [this, book, group_id]
              {
                  Database::select(book);
                  LocalGroupStore store(Database::instance());
                  LocalGroupConfig group;
                  group.id = group_id;
                  for (int i = 0; !stop_; ++i)
                  {
                      group.name = QStringLiteral("renamed %1").arg(i);
                      QElapsedTimer timer;
                      timer.start();
                      if (store.modify(group))
                          ++writes_;
                      else
                          ++locked_;
                      max_ns_ = std::max<qint64>(max_ns_, timer.nsecsElapsed());
                      // A busy user, not a second writer that never lets go: SQLite's busy wait
                      // is not fair, so a loop without a pause would starve the exchange.
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  }
              })
    {
    }
    ~Writer() { finish(); }

    void finish()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    int writes() const { return writes_; }
    int locked() const { return locked_; }
    // Read after finish().
    double maxSeconds() const { return max_ns_ / 1e9; }

private:
    qint64 max_ns_ = 0;
    std::atomic_bool stop_{false};
    std::atomic_int writes_{0};
    std::atomic_int locked_{0};
    std::thread thread_;
};

qint64 addGroup()
{
    LocalGroupConfig group;
    group.name = QStringLiteral("busy");
    LocalGroupStore(Database::instance()).add(group);
    return group.id;
}

void BM_ReceivingPages(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    selectNewBook();
    const QString sender = Database::selectedId();
    fill(count);
    std::vector<proto::router::SyncRecord> records;
    double max_batch = 0, writer_max = 0;
    int writes = 0, locked = 0;
    {
        Writer writer(sender, addGroup());
        if (!firstExchange(&records, &max_batch, true))
        {
            state.SkipWithError("the exchange failed");
            return;
        }
        writer.finish();
        writes += writer.writes();
        locked += writer.locked();
        writer_max = std::max(writer_max, writer.maxSeconds());
    }

    double max_page = 0, max_held = 0, max_commit = 0;
    for (auto _ : state)
    {
        selectNewBook();
        Writer writer(Database::selectedId(), addGroup());
        SyncRecordsOf<SyncLocalHostTraits> hosts(Database::instance(), kStorageId, storageKey());
        StatementClock clock;
        QElapsedTimer total;
        total.start();
        for (size_t first = 0; first < records.size(); first += 100)
        {
            proto::router::SyncRecordList page;
            page.set_error_code("ok");
            const size_t end = std::min(records.size(), first + 100);
            for (size_t i = first; i < end; ++i) *page.add_record() = records[i];
            page.set_has_more(end < records.size());
            page.set_revision(records[end - 1].revision());
            QElapsedTimer timer;
            clock.reset();
            timer.start();
            if (hosts.storeReceivedRecords(page) != SyncRecords::SyncResult::DONE)
            {
                state.SkipWithError("a page was not stored");
                return;
            }
            const double spent = timer.nsecsElapsed() / 1e9;
            max_page = std::max(max_page, spent);
            max_held = std::max(max_held, spent - clock.beginSeconds());
            max_commit = std::max(max_commit, clock.commitSeconds());
            awaitRouter(true);
        }
        state.SetIterationTime(total.nsecsElapsed() / 1e9);
        writer.finish();
        writes += writer.writes();
        locked += writer.locked();
        writer_max = std::max(writer_max, writer.maxSeconds());
    }
    state.counters["max_page_ms"] = 1000.0 * max_page;
    state.counters["max_page_held_ms"] = 1000.0 * max_held;
    state.counters["max_page_commit_ms"] = 1000.0 * max_commit;
    state.counters["writer_max_ms"] = 1000.0 * writer_max;
    state.counters["max_batch_ms"] = 1000.0 * max_batch;
    state.counters["writer_writes"] = writes;
    state.counters["writer_locked"] = locked;
}

}  // namespace

BENCHMARK(BM_FirstExchange)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivingPages)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ScratchAddressBook scratch;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
