#ifndef CLIENT_STORAGE_SYNC_ROWS_H
#define CLIENT_STORAGE_SYNC_ROWS_H

#include "base/sql/sql_query.h"
#include "client/storage/database.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_state.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class SyncTransaction;

// A |take| for the walks over unsynced rows that keeps every row in |list|, emptied first.
template <class Row>
std::function<bool(Row&)> keepAll(QList<Row>* list)
{
    CHECK(list);
    list->clear();
    return [list](Row& row)
    {
        list->append(std::move(row));
        return true;
    };
}

// Reads the columns that a query of a guid-keyed record starts with: id, guid, modify_time. All a
// tombstone keeps of its record.
template <class Config>
void readRecordKeys(SqlQuery& query, Config* config)
{
    config->id = query.columnInt64(0);
    config->guid = query.columnText(1);
    config->modify_time = query.columnInt64(2);
}

// The synchronisation columns every address-book table has (sync_revision, sync_dirty,
// sync_state) and the row operations the stores run on them alike: the empty rows that stand in
// for records not received yet, tombstones, the list of changes not yet sent, and the checks
// before a received record is stored. A value object for one table on the calling thread's
// Database; keeps no state between calls.
class SyncRows
{
public:
    SyncRows(Database& database, SqlTableName table) : database_(database), table_(table) {}

    // Refuses (logged) a received record when |transaction| is not open or the record is not
    // |valid| or |revision| is not one the router gives.
    static bool checkReceived(const SyncTransaction& transaction, bool valid, qint64 revision);

    Database::FindResult findRowIdByGuid(const QString& guid, qint64* id) const;
    Database::FindResult findGuidByRowId(qint64 id, QString* guid) const;

    // Inserts a row in state EMPTY that holds |guid| alone; *id is its row id (0 on failure).
    bool addEmptyRow(const QString& guid, qint64* id);

    // Removes live row |id| inside the caller's transaction: deletes it when the router never had
    // it, else empties it with |cleared| (a SET list) into a tombstone for the next exchange to
    // send. A row with |except_guid| (when given) is left alone. *changed (when given) counts the
    // rows either step touched.
    bool removeRow(qint64 id, SqlText cleared, const QString* except_guid = nullptr,
                   int* changed = nullptr);

    // Stores a record received with |revision| under |guid| inside |transaction|, once it passed
    // checkReceived: |write| gets the row id of the record's row, or 0 when there is none yet.
    // Nothing is written when the row already holds this revision.
    bool storeReceived(const SyncTransaction& transaction, bool valid, const QString& guid,
                       qint64 revision, const std::function<bool(qint64 id)>& write);

    // Every row with unsent changes, in rowid order (only the rows after |after_row| when given),
    // handed to |take| one at a time until it returns false. |columns| are the record's columns as
    // |read| reads them (|column_count| of them); a tombstone is read by |read_keys| instead, which
    // fills only what names the record. A live row that does not read whole is marked unreadable
    // and makes the result INCOMPLETE. The rows are read inside the walk: the caller writes to
    // the table only after it.
    template <class Config>
    Database::ReadResult unsynced(
        SqlText columns, int column_count, std::type_identity_t<bool (*)(SqlQuery&, Config*)> read,
        std::type_identity_t<void (*)(SqlQuery&, Config*)> read_keys,
        const std::type_identity_t<std::function<bool(Unsynced<Config>& row)>>& take,
        std::optional<qint64> after_row = std::nullopt) const
    {
        return forEachUnsynced(
            columns, column_count, after_row,
            [read, read_keys, &take](SqlQuery& query, const SyncColumns& sync, bool* readable)
            {
                Unsynced<Config> entry;
                entry.removed = sync.state == SyncState::REMOVED;
                entry.sync_revision = sync.revision;
                entry.sync_dirty = sync.dirty;
                entry.row = sync.row;
                if (entry.removed)
                    read_keys(query, &entry.config);
                else
                    entry.unreadable = !read(query, &entry.config);
                *readable = !entry.unreadable;
                return take(entry);
            });
    }

private:
    struct SyncColumns
    {
        qint64 revision = 0;
        qint64 dirty = 0;
        SyncState state = SyncState::LIVE;
        qint64 row = 0;
    };
    // Reads one row; false stops the walk. *readable is false for a row that did not read whole.
    using UnsyncedRow =
        std::function<bool(SqlQuery& query, const SyncColumns& sync, bool* readable)>;

    Database::ReadResult forEachUnsynced(SqlText columns, int column_count,
                                         std::optional<qint64> after_row,
                                         const UnsyncedRow& row) const;

    Database& database_;
    const SqlTableName table_;
};

#endif  // CLIENT_STORAGE_SYNC_ROWS_H
