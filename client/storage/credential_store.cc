/*
 * Reads and writes the rows of the credentials table, keeping type and name as plain columns and
 * the rest of a credential sealed in the data column. Lookups go through readCredential and see
 * live rows, those with sync_state 0; tombstones and empty rows stay in the table for the
 * synchronisation. Local writes raise sync_dirty, while a received record clears it through
 * writeReceived. An import runs each entry through importEntry, which picks add or modify, inside
 * batch transactions that importEntries opens and commits. Bookkeeping common to synchronised
 * tables, such as tombstones and revisions, is handed to SyncRows.
 */
#include "client/storage/credential_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_rows.h"
#include "client/storage/sync_transaction.h"

#include <QElapsedTimer>

#include <chrono>
#include <optional>

namespace
{

// A macro and not a constant, because the SELECT texts below are built by joining string literals.
// The order matters: readCredential takes columns by position.
#define FYREL_CREDENTIAL_COLUMNS "id, guid, modify_time, type, name, data"

constexpr SqlTableName kTable = "credentials";
constexpr SqlText kColumns = FYREL_CREDENTIAL_COLUMNS;
// Must equal the number of names in FYREL_CREDENTIAL_COLUMNS; change both together.
constexpr int kColumnCount = 6;

// An import commits after this many entries or this long, whichever comes first.
constexpr qsizetype kImportBatchEntries = 2000;
constexpr std::chrono::milliseconds kImportBatchTime{250};

// Reads a row selected as the columns above. False when the sealed data
// does not open; the plain columns are filled either way.
bool readCredential(SqlQuery& query, CredentialConfig* credential)
{
    // The first three columns (id, guid, modify_time) are left to readRecordKeys, so the indexes
    // here start at 3.
    readRecordKeys(query, credential);
    credential->type = static_cast<CredentialConfig::Type>(query.columnInt64(3));
    credential->name = query.columnText(4);

    if (!credential->setEncryptedData(query.columnBlob(5)))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of credential" << credential->id;
        return false;
    }
    return true;
}

// Writes a record received with |revision| into row |id|, or into a new row when |id| is 0.
bool writeReceived(SqlDatabase& db, const CredentialConfig& credential, qint64 revision, qint64 id)
{
    // Sealed before any statement is prepared, so a record that cannot be sealed leaves the table
    // untouched.
    std::optional<QByteArray> data = credential.encryptedData();
    if (!data)
        return false;

    // Both statements take the same values; the last one names the row.
    SqlQuery query(db, id == 0 ? "INSERT INTO credentials (type, name, data, modify_time, "
                                 "sync_revision, guid) VALUES (?, ?, ?, ?, ?, ?)"
                               : "UPDATE credentials SET type=?, name=?, data=?, modify_time=?, "
                                 "sync_revision=?, sync_dirty=0, sync_state=0 WHERE id=?");
    // The modify_time is the one that came with the record, not the time of storing. The UPDATE
    // resets sync_dirty and sync_state itself, which drops a pending local edit and revives a
    // tombstone; a new row gets both zeros from the column defaults.
    query.addInt64(static_cast<int>(credential.type))
        .addText(credential.name)
        .addBlob(*data)
        .addInt64(credential.modify_time)
        .addInt64(revision);
    if (id == 0)
        query.addText(credential.guid);
    else
        query.addInt64(id);
    return execOrLog(db, query);
}

}  // namespace

// Rows whose data does not open stay in the list with their plain columns, and the result is then
// INCOMPLETE. SQLite has no casefold function of its own, so the connection must supply it; with
// it "b" sorts before "C", where byte order would put "C" first.
Database::ReadResult CredentialStore::list(QList<CredentialConfig>* credentials,
                                           std::optional<CredentialConfig::Type> type) const
{
    if (!type)
    {
        return listRecords(database_,
                           "SELECT " FYREL_CREDENTIAL_COLUMNS
                           " FROM credentials WHERE sync_state=0 ORDER BY casefold(name)",
                           credentials, readCredential);
    }
    return listRecords(database_,
                       "SELECT " FYREL_CREDENTIAL_COLUMNS
                       " FROM credentials WHERE sync_state=0 AND type=? ORDER BY casefold(name)",
                       credentials, readCredential, static_cast<qint64>(*type));
}

// On UNREADABLE the plain columns of |credential| are filled all the same, so a caller can still
// show its name or write it anew with modify.
Database::FindResult CredentialStore::find(qint64 id, CredentialConfig* credential) const
{
    return findRecord(database_,
                      "SELECT " FYREL_CREDENTIAL_COLUMNS
                      " FROM credentials WHERE id=? AND sync_state=0",
                      id, "the data of credentials", credential, readCredential);
}

Database::FindResult CredentialStore::findByGuid(const QString& guid,
                                                 CredentialConfig* credential) const
{
    return findRecord(database_,
                      "SELECT " FYREL_CREDENTIAL_COLUMNS
                      " FROM credentials WHERE guid=? AND sync_state=0",
                      guid, "the data of credentials with guid", credential, readCredential);
}

// Tries to revive a dead row of the same guid first and inserts when there is none. The id and
// modify_time of |credential| are set on success alone, but a generated guid stays in it even when
// the write fails.
bool CredentialStore::add(CredentialConfig& credential)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(credential.isValid()))
        return false;

    // A guid that is already set is kept: this is how an import or a revival reaches a particular
    // row.
    if (credential.guid.isEmpty())
        credential.guid = makeGuid();

    std::optional<QByteArray> data = credential.encryptedData();
    if (!data)
        return false;

    // Taken once, so that the column and the caller's object hold the same time.
    const qint64 now = storageNow();
    SqlDatabase& db = database_.db();

    // A tombstone or an empty row of the same guid comes back to life with its row id and
    // revision, so the router sees a change of a record it already holds.
    {
        SqlQuery query(db,
                       "UPDATE credentials SET type=?, name=?, data=?, modify_time=?, "
                       "sync_dirty=sync_dirty+1, sync_state=0 WHERE guid=? AND sync_state!=0 "
                       "RETURNING id");
        query.addInt64(static_cast<int>(credential.type))
            .addText(credential.name)
            .addBlob(*data)
            .addInt64(now)
            .addText(credential.guid);

        // The guid is unique, so at most one row comes back. ROW means a dead row was revived;
        // DONE means there was none and the INSERT below is due.
        switch (query.next())
        {
            case SqlQuery::ROW:
            {
                const qint64 id = query.columnInt64(0);
                // RETURNING hands out its row before the statement has ended. It is stepped to
                // DONE so that the update is complete before success is reported.
                if (query.next() != SqlQuery::DONE)
                {
                    LOG_QUERY_ERROR(db);
                    return false;
                }
                credential.id = id;
                credential.modify_time = now;
                return true;
            }
            case SqlQuery::DONE:
                break;
            default:
                LOG_QUERY_ERROR(db);
                return false;
        }
    }

    // A live row of this guid also leads here, as the UPDATE passes it over; the UNIQUE constraint
    // on guid then refuses the INSERT and add returns false. The new row starts with sync_dirty 1,
    // so it counts as not yet sent.
    SqlQuery query(db,
                   "INSERT INTO credentials (id, type, name, data, guid, modify_time, sync_dirty) "
                   "VALUES (NULL, ?, ?, ?, ?, ?, 1)");
    query.addInt64(static_cast<int>(credential.type))
        .addText(credential.name)
        .addBlob(*data)
        .addText(credential.guid)
        .addInt64(now);
    if (!execOrLog(db, query))
        return false;

    credential.id = db.lastInsertRowId();
    credential.modify_time = now;
    return true;
}

// Replaces type, name and sealed data of a live row. The guid and the extra fields are taken from
// the stored row, whatever the caller passes.
bool CredentialStore::modify(const CredentialConfig& credential)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(credential.isValid()))
        return false;

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    // Asked before beginning: afterwards the answer would be true in either case. The read and the
    // write below share one transaction, so no other connection can change the row between them.
    const bool own_transaction = !db.isTransactionActive();
    if (own_transaction && !beginWriteTransaction(transaction))
        return false;

    CredentialConfig stored;
    {
        SqlQuery query(db, "SELECT guid, data FROM credentials WHERE id=? AND sync_state=0");
        query.addInt64(credential.id);
        if (!stepToStoredRow(db, query, "Credential", credential.id))
            return false;

        stored.guid = query.columnText(0);
        // Not an error for the caller: the extra fields of |stored| stay empty and the new data
        // takes the place of the unreadable data.
        if (!stored.setEncryptedData(query.columnBlob(1)))
        {
            LOG(LS_WARNING) << "Stored data of credential" << credential.id
                            << "could not be read and is replaced";
        }
    }

    CredentialConfig merged = credential;
    merged.guid = stored.guid;
    merged.extra_fields = stored.extra_fields;

    // Sealed after the merge, since the extra fields travel inside the sealed data.
    std::optional<QByteArray> data = merged.encryptedData();
    if (!data)
        return false;

    SqlQuery query(db,
                   "UPDATE credentials SET type=?, name=?, data=?, modify_time=?, "
                   "sync_dirty=sync_dirty+1 WHERE id=?");
    query.addInt64(static_cast<int>(merged.type))
        .addText(merged.name)
        .addBlob(*data)
        .addInt64(storageNow())
        .addInt64(merged.id);
    if (!execOrLog(db, query))
        return false;

    // In a caller's transaction true means written but not yet committed. After a failure it is
    // also the caller who undoes the work, as importEntries does with its savepoint.
    return !own_transaction || transaction.commit();
}

// Goes through |indexes| with at most one transaction open at a time. Every way out either commits
// the open batch or drops it, so none is left behind.
CredentialStore::ImportEnd CredentialStore::importEntries(
    const QList<CredentialConfig>& credentials, const QList<int>& indexes,
    const std::function<bool(qsizetype written)>& next, ImportCounts* counts, int* failed)
{
    *counts = ImportCounts();
    *failed = -1;
    CHECK_DATABASE_VALID(database_, ImportEnd::FAILED);
    SqlDatabase& db = database_.db();

    // What the open transaction holds: counted as written only once it is committed.
    ImportCounts pending;
    // Position in |indexes|, not in |credentials|, of the first entry of the open batch.
    qsizetype batch_start = 0;
    std::optional<SqlTransaction> transaction;
    QElapsedTimer batch_clock;

    // True when nothing is open, so the exits can call it without asking. |pending| runs on over
    // all batches and is not reset, so copying it gives the total: after batches of 2000 and 500
    // entries it holds 2500.
    auto commit = [&]() -> bool
    {
        if (!transaction)
            return true;
        const bool committed = commitTransaction(*transaction);
        transaction.reset();
        if (!committed)
            return false;
        *counts = pending;
        return true;
    };
    // The batch that could not be committed is lost as a whole: its first entry is the one
    // named, and the counts stay at the last commit.
    auto fail_at = [&](qsizetype position)
    {
        // Dropped without a commit; |counts| keeps its value from the last one that succeeded.
        transaction.reset();
        *failed = indexes[position];
        return ImportEnd::FAILED;
    };

    for (qsizetype position = 0; position < indexes.size(); ++position)
    {
        // Asked before a transaction is opened for this entry. The number passed includes entries
        // of the open batch that are not committed yet.
        if (next && !next(pending.added + pending.replaced))
            return commit() ? ImportEnd::CANCELLED : fail_at(batch_start);

        if (!transaction)
        {
            transaction.emplace(db);
            if (!beginWriteTransaction(*transaction))
                return fail_at(position);
            batch_start = position;
            batch_clock.start();
        }

        const CredentialConfig& entry = credentials[indexes[position]];
        // Without a savepoint the entry cannot be undone by itself, so it is not tried. Entries
        // already in the batch are committed, and this one is named unless that commit fails.
        if (!db.exec("SAVEPOINT import_entry"))
            return commit() ? fail_at(position) : fail_at(batch_start);
        bool added = false;
        if (!importEntry(entry, &added))
        {
            // Only this entry's writes go; those before it are kept.
            if (!db.exec("ROLLBACK TO import_entry") || !db.exec("RELEASE import_entry"))
                return fail_at(batch_start);
            return commit() ? fail_at(position) : fail_at(batch_start);
        }
        // If the savepoint cannot be released, the state of the batch is in doubt and the whole of
        // it is given up.
        if (!db.exec("RELEASE import_entry"))
            return fail_at(batch_start);
        ++(added ? pending.added : pending.replaced);

        // A batch holds the file's write lock: it is let go often enough that other writers of
        // the book (the synchronisation, the window) wait only a moment.
        if (position - batch_start + 1 >= kImportBatchEntries ||
            batch_clock.hasExpired(kImportBatchTime.count()))
        {
            if (!commit())
                return fail_at(batch_start);
        }
    }
    return commit() ? ImportEnd::DONE : fail_at(batch_start);
}

// Runs inside the batch transaction, which modify joins. The lookup sees earlier entries of the
// same batch, so a guid that occurs twice is added first and replaced the second time.
bool CredentialStore::importEntry(const CredentialConfig& entry, bool* added)
{
    // A copy, because add writes id and time into its argument and the stored id and type are put
    // in below.
    CredentialConfig copy = entry;
    CredentialConfig stored;
    switch (findByGuid(copy.guid, &stored))
    {
        case Database::FindResult::NOT_FOUND:
            *added = true;
            return add(copy);
        case Database::FindResult::FOUND:
        // Handled like FOUND: readCredential fills id and type even when the data does not open,
        // and modify replaces such data.
        case Database::FindResult::UNREADABLE:
            *added = false;
            copy.id = stored.id;
            if (copy.type != stored.type)
            {
                LOG(LS_WARNING) << "Imported credentials" << stored.id << "keep their stored type";
                copy.type = stored.type;
            }
            return modify(copy);
        case Database::FindResult::FAILED:
            break;
    }
    return false;
}

// Clears name and data in the tombstone of a row that was sent; a row that was not is deleted.
// These are separate statements, hence the transaction. Unlike modify, it begins its own without
// asking whether one is open.
bool CredentialStore::remove(qint64 id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlTransaction transaction(database_.db());
    if (!beginWriteTransaction(transaction))
        return false;
    if (!SyncRows(database_, kTable).removeRow(id, "name='', data=X''"))
        return false;
    return transaction.commit();
}

Database::ReadResult CredentialStore::unsynced(QList<Unsynced>* credentials) const
{
    return unsynced(keepAll(credentials));
}

Database::ReadResult CredentialStore::unsynced(const std::function<bool(Unsynced& row)>& take,
                                             std::optional<qint64> after_row) const
{
    return SyncRows(database_, kTable)
        .unsynced<CredentialConfig>(kColumns, kColumnCount, readCredential,
                                    readRecordKeys<CredentialConfig>, take, after_row);
}

// A record that is not valid or has no guid is passed on as unacceptable. The callback gets the
// row id to overwrite, or 0 to insert.
bool CredentialStore::storeReceived(SyncTransaction& transaction,
                                    const CredentialConfig& credential, qint64 revision)
{
    return SyncRows(database_, kTable)
        .storeReceived(transaction, credential.isValid() && !credential.guid.isEmpty(),
                       credential.guid, revision,
                       [this, &credential, revision](qint64 id)
                       { return writeReceived(database_.db(), credential, revision, id); });
}

// The row stays hidden from list and find until add or a received record gives it content and sets
// sync_state to 0.
bool CredentialStore::addEmptyRow(const QString& guid, qint64* id)
{
    return SyncRows(database_, kTable).addEmptyRow(guid, id);
}

Database::FindResult CredentialStore::findRowIdByGuid(const QString& guid, qint64* id) const
{
    return SyncRows(database_, kTable).findRowIdByGuid(guid, id);
}

Database::FindResult CredentialStore::findGuidByRowId(qint64 id, QString* guid) const
{
    return SyncRows(database_, kTable).findGuidByRowId(id, guid);
}
