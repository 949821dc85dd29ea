/*
 * Runs the database side of an exchange with the router in one write transaction. begin opens it
 * only if the device is attached to the given storage, and commit ends it; the methods that touch
 * the tables first check transaction_ and fail without it. A sent record keeps the dirty count
 * passed in at sending time. findSentRecord returns that count and confirmSentRecord subtracts it
 * from the row, so changes made after the send stay pending.
 */
#include "client/storage/sync_transaction.h"

#include "base/peer/host_id.h"
#include "base/sql/sql_query.h"
#include "client/config/router_config.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_state.h"
#include "client/storage/sync_store.h"

SyncTransaction::SyncTransaction(Database& database) : database_(database) {}

SyncTransaction::~SyncTransaction() = default;

Database::SyncResult SyncTransaction::begin(const QByteArray& storage_id)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Ends a transaction left from an earlier begin, since the same connection cannot open a
    // second one inside it.
    transaction_.reset();

    // Stays local until the checks pass: an early return destroys it, and transaction_ remains
    // empty.
    auto transaction = std::make_unique<SqlTransaction>(database_.db());
    if (!beginWriteTransaction(*transaction))
        return Database::SyncResult::FAILED;

    // Read inside the write transaction, so no other writer can change the attachment between this
    // check and the commit.
    RouterConfig router;
    const Database::FindResult found = RouterStore(database_).find(&router);
    // A router that cannot be read is FAILED, not DETACHED, so the caller does not take a read
    // error for a lost attachment.
    if (found == Database::FindResult::UNREADABLE || found == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the router";
        return Database::SyncResult::FAILED;
    }

    // An empty id is refused by itself; otherwise it would equal an empty sync_storage_id.
    if (found == Database::FindResult::NOT_FOUND || storage_id.isEmpty() ||
        storage_id != router.sync_storage_id)
    {
        LOG(LS_WARNING) << "The device is not attached to the storage";
        return Database::SyncResult::DETACHED;
    }

    transaction_ = std::move(transaction);
    return Database::SyncResult::DONE;
}

bool SyncTransaction::isActive() const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return transaction_ && transaction_->isActive();
}

bool SyncTransaction::commit()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!transaction_)
        return false;
    // Moved out first, so that transaction_ is empty whether or not the commit succeeds.
    std::unique_ptr<SqlTransaction> transaction = std::move(transaction_);
    return transaction->commit();
}

bool SyncTransaction::checkActive() const
{
    if (isActive())
        return true;
    LOG(LS_ERROR) << "The transaction is not active";
    return false;
}

bool SyncTransaction::setReceivedRevision(proto::router::SyncDataType type, qint64 revision)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!checkActive())
        return false;
    // SyncStore uses CHECK on the active transaction; the test above turns that case into a plain
    // false.
    return SyncStore(database_).setReceivedRevision(type, revision);
}

bool SyncTransaction::storeSentRecord(proto::router::SyncDataType type, const QString& id,
                                      const QByteArray& data_hash, qint64 sync_dirty)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!checkActive())
        return false;
    // Stored counts start at 1, which keeps them apart from the 0 findSentRecord reports on a
    // miss.
    if (id.isEmpty() || data_hash.isEmpty() || sync_dirty < 1)
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "INSERT OR REPLACE INTO sync_sent_records (type, id, data_hash, sync_dirty) "
                   "VALUES (?, ?, ?, ?)",
                   SqlQuery::CACHED);
    query.addInt64(type).addText(id).addBlob(data_hash).addInt64(sync_dirty);
    return execOrLog(db, query);
}

Database::FindResult SyncTransaction::findSentRecord(proto::router::SyncDataType type,
                                                     const QString& id, const QByteArray& data_hash,
                                                     qint64* sync_dirty) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(sync_dirty);
    *sync_dirty = 0;
    if (!checkActive())
        return Database::FindResult::FAILED;

    SqlDatabase& db = database_.db();
    // The hash is part of the match: the same record sent with other content is not found.
    SqlQuery query(db,
                   "SELECT sync_dirty FROM sync_sent_records WHERE type=? AND id=? AND data_hash=?",
                   SqlQuery::CACHED);
    query.addInt64(type).addText(id).addBlob(data_hash);
    const Database::FindResult found = stepToRow(db, query);
    if (found == Database::FindResult::FOUND)
        *sync_dirty = query.columnInt64(0);
    return found;
}

bool SyncTransaction::eraseSentRecord(proto::router::SyncDataType type, const QString& id,
                                      const QByteArray& data_hash)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!checkActive())
        return false;

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "DELETE FROM sync_sent_records WHERE type=? AND id=? AND data_hash=?",
                   SqlQuery::CACHED);
    query.addInt64(type).addText(id).addBlob(data_hash);
    return execOrLog(db, query);
}

// Ignores the hash, so every version of the record noted as sent is forgotten at once.
bool SyncTransaction::eraseAllSentRecords(proto::router::SyncDataType type, const QString& id)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!checkActive())
        return false;

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "DELETE FROM sync_sent_records WHERE type=? AND id=?", SqlQuery::CACHED);
    query.addInt64(type).addText(id);
    return execOrLog(db, query);
}

Database::FindResult SyncTransaction::findUnsyncedRecord(proto::router::SyncDataType type,
                                                         const QString& id,
                                                         qint64* sync_revision) const
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    CHECK(sync_revision);
    *sync_revision = 0;
    if (!checkActive())
        return Database::FindResult::FAILED;
    const SyncTable* table = findSyncTable(type);
    if (!table)
        return Database::FindResult::FAILED;
    // A router host id has to be in the exact form hostIdToString gives. "012345" converts to
    // 12345, whose text is "12345", so it names no row; a malformed id is NOT_FOUND as well, not
    // FAILED.
    if (!isRecordKey(type, id) || (type == proto::router::SYNC_DATA_TYPE_ROUTER_HOSTS &&
                                   hostIdToString(stringToHostId(id)) != id))
    {
        return Database::FindResult::NOT_FOUND;
    }

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   tableQuery(*table, "SELECT sync_revision FROM %1 WHERE %2=? AND sync_dirty!=0"),
                   SqlQuery::CACHED);
    if (!addRecordId(*table, id, &query))
        return Database::FindResult::FAILED;
    const Database::FindResult found = stepToRow(db, query);
    if (found == Database::FindResult::FOUND)
        *sync_revision = query.columnInt64(0);
    return found;
}

// Applies the router's confirmation to the row. There are three outcomes: a row that is live or
// still has changes only gets the revision and the lower count, a tombstone with none left is
// deleted, and a missing row is inserted as a tombstone.
bool SyncTransaction::confirmSentRecord(proto::router::SyncDataType type, const QString& id,
                                        qint64 revision, qint64 sync_dirty)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!checkActive())
        return false;
    if (id.isEmpty() || revision < 1 || sync_dirty < 0)
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    const SyncTable* table = findSyncTable(type);
    if (!table)
        return false;

    SqlDatabase& db = database_.db();
    {
        // Subtracting instead of writing 0 keeps later changes: a row at 2 that was sent at 1 ends
        // at 1.
        const std::string sql =
            tableQuery(*table, "UPDATE %1 SET sync_revision=?, sync_dirty=sync_dirty-? WHERE %2=?");
        SqlQuery query(db, sql, SqlQuery::CACHED);
        query.addInt64(revision).addInt64(sync_dirty);
        if (!addRecordId(*table, id, &query))
            return false;
        if (!execOrLog(db, query))
            return false;
    }

    // Holds the row count of the UPDATE, so it has to be read before another statement runs; 0
    // means that no row has this key.
    if (db.changes() != 0)
    {
        const std::string sql =
            tableQuery(*table, "DELETE FROM %1 WHERE %2=? AND sync_state=? AND sync_dirty=0");
        SqlQuery query(db, sql, SqlQuery::CACHED);
        if (!addRecordId(*table, id, &query))
            return false;
        query.addInt64(sqlValue(SyncState::REMOVED));
        return execOrLog(db, query);
    }

    // The row is gone: a tombstone with the confirmed revision makes the next exchange delete
    // the router's copy.
    const std::string sql =
        tableQuery(*table,
                   "INSERT INTO %1 (%2, modify_time, sync_revision, sync_dirty, sync_state) "
                   "VALUES (?, ?, ?, 1, ?)");
    // The placeholders are the key, modify_time, sync_revision and sync_state; sync_dirty is fixed
    // at 1, so the tombstone counts as a pending change.
    SqlQuery query(db, sql);
    if (!addRecordId(*table, id, &query))
        return false;
    query.addInt64(storageNow()).addInt64(revision).addInt64(sqlValue(SyncState::REMOVED));
    return execOrLog(db, query);
}

// Leaves sync_dirty alone, so pending changes stay pending.
bool SyncTransaction::setRecordSyncRevision(proto::router::SyncDataType type, const QString& id,
                                            qint64 revision)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return execForRecord(type, id, "UPDATE %1 SET sync_revision=? WHERE %2=?", &revision);
}

bool SyncTransaction::eraseRecord(proto::router::SyncDataType type, const QString& id)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return execForRecord(type, id, "DELETE FROM %1 WHERE %2=?", nullptr);
}

// sql has to place the placeholder for value before the one for the key, as they are bound in that
// order; a null value means that the key is the only one.
bool SyncTransaction::execForRecord(proto::router::SyncDataType type, const QString& id,
                                    const char* sql, const qint64* value)
{
    if (!checkActive())
        return false;
    const SyncTable* table = findSyncTable(type);
    if (!table)
        return false;

    SqlDatabase& db = database_.db();
    SqlQuery query(db, tableQuery(*table, sql), SqlQuery::CACHED);
    if (value)
        query.addInt64(*value);
    if (!addRecordId(*table, id, &query))
        return false;
    return execOrLog(db, query);
}
