/*
 * Runs the operations that synchronised tables share, using three columns: sync_revision is 0 for
 * a row the router never had, a nonzero sync_dirty marks unsent changes, and sync_state tells live
 * rows from tombstones and placeholders. removeRow leaves tombstones that forEachUnsynced later
 * hands out for sending. storeReceived handles the other direction and leaves the actual write to
 * its callback. No method here opens a transaction; that is up to the caller.
 */
#include "client/storage/sync_rows.h"

#include "base/sql/sql_query.h"
#include "client/storage/sync_transaction.h"

#include <string>

// static
bool SyncRows::checkReceived(const SyncTransaction& transaction, bool valid, qint64 revision)
{
    if (!transaction.isActive())
    {
        LOG(LS_ERROR) << "The transaction is not active";
        return false;
    }
    // Revision 0 is kept for rows the router never had, so a received record starts at 1.
    return checkParameters(valid && revision >= 1);
}

Database::FindResult SyncRows::findRowIdByGuid(const QString& guid, qint64* id) const
{
    return lookupRowIdByGuid(database_, table_, guid, id);
}

Database::FindResult SyncRows::findGuidByRowId(qint64 id, QString* guid) const
{
    return lookupGuidByRowId(database_, table_, id, guid);
}

bool SyncRows::addEmptyRow(const QString& guid, qint64* id)
{
    CHECK(id);
    *id = 0;
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    // The NULL id lets SQLite choose the row id, which is read back after the insert.
    SqlQuery query(db, std::string("INSERT INTO ") + table_.name() +
                           " (id, guid, sync_state) VALUES (NULL, ?, ?)");
    query.addText(guid).addInt64(sqlValue(SyncState::EMPTY));
    if (!execOrLog(db, query))
        return false;
    *id = db.lastInsertRowId();
    return true;
}

// The two statements test opposite conditions on sync_revision, so at most one of them touches the
// row. Revision 0 is deleted; a live row at revision 5 becomes a tombstone; a row at revision 5
// that is already a tombstone matches neither. That last case still returns true, with *changed at
// 0.
bool SyncRows::removeRow(qint64 id, SqlText cleared, const QString* except_guid, int* changed)
{
    SqlDatabase& db = database_.db();
    // This ends both statements, so the guid is the last value bound in each.
    const std::string except = except_guid ? " AND guid<>?" : "";
    int count = 0;
    {
        SqlQuery query(db, std::string("DELETE FROM ") + table_.name() +
                               " WHERE id=? AND sync_revision=0" + except);
        query.addInt64(id);
        if (except_guid)
            query.addText(*except_guid);
        if (!execOrLog(db, query))
            return false;
        count += db.changes();
    }
    {
        // The text in |cleared| must hold no placeholder, because the first value bound is meant
        // for modify_time. sync_dirty is counted up, not set, so a row at 2 goes to 3 and differs
        // from the value read before.
        SqlQuery query(db, std::string("UPDATE ") + table_.name() + " SET " + cleared.text() +
                               ", modify_time=?, sync_dirty=sync_dirty+1, sync_state=? WHERE id=? "
                               "AND sync_revision!=0 AND sync_state=0" +
                               except);
        query.addInt64(storageNow()).addInt64(sqlValue(SyncState::REMOVED)).addInt64(id);
        if (except_guid)
            query.addText(*except_guid);
        if (!execOrLog(db, query))
            return false;
        count += db.changes();
    }
    if (changed)
        *changed = count;
    return true;
}

bool SyncRows::storeReceived(const SyncTransaction& transaction, bool valid, const QString& guid,
                             qint64 revision, const std::function<bool(qint64 id)>& write)
{
    if (!checkReceived(transaction, valid, revision))
        return false;

    qint64 id = 0;
    qint64 stored_revision = 0;
    if (!lookupRevisionByGuid(database_.db(), table_, guid, &id, &stored_revision))
        return false;
    // A record delivered twice ends here as a success. With revision 4 stored, receiving 4 writes
    // nothing and receiving 5 calls |write| with the existing id.
    if (id > 0 && stored_revision == revision)
        return true;
    return write(id > 0 ? id : 0);
}

Database::ReadResult SyncRows::forEachUnsynced(SqlText columns, int column_count,
                                               std::optional<qint64> after_row,
                                               const UnsyncedRow& row) const
{
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    // Rowid order is the order of a plain scan of the table; with |after_row| the scan starts
    // past it instead of visiting every row before.
    SqlQuery query(db, std::string("SELECT ") + columns.text() +
                           ", sync_revision, sync_dirty, sync_state, rowid FROM " + table_.name() +
                           " WHERE sync_dirty!=0" + (after_row ? " AND rowid>?" : "") +
                           " ORDER BY rowid");
    if (after_row)
        query.addInt64(*after_row);
    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        SyncColumns sync;
        // The sync columns follow the record's own: with a column_count of 3 they sit at 3, 4, 5
        // and 6. The count must therefore match |columns| exactly.
        sync.revision = query.columnInt64(column_count);
        sync.dirty = query.columnInt64(column_count + 1);
        sync.state = static_cast<SyncState>(query.columnInt64(column_count + 2));
        sync.row = query.columnInt64(column_count + 3);
        bool readable = true;
        const bool more = row(query, sync, &readable);
        if (!readable)
            result = Database::ReadResult::INCOMPLETE;
        // Returning here keeps an early stop from reaching the check below, which would take a
        // step still at ROW for a failure.
        if (!more)
            return result;
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}
