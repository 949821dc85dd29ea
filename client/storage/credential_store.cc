#include "client/storage/credential_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_transaction.h"

namespace
{

// Reads a row selected as id, type, name, data, guid, modify_time. False when the sealed data
// does not open; the plain columns are filled either way.
bool readCredential(SqlQuery& query, CredentialConfig* credential)
{
    credential->id = query.columnInt64(0);
    credential->type = static_cast<CredentialConfig::Type>(query.columnInt64(1));
    credential->name = query.columnText(2);
    credential->guid = query.columnText(4);
    credential->modify_time = query.columnInt64(5);

    if (!credential->setEncryptedData(query.columnBlob(3)))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of credential" << credential->id;
        return false;
    }
    return true;
}

Database::FindResult findOne(SqlDatabase& db, SqlQuery& query, CredentialConfig* credential)
{
    const Database::FindResult found = stepToRow(db, query);
    if (found != Database::FindResult::FOUND)
        return found;
    return readCredential(query, credential) ? Database::FindResult::FOUND
                                             : Database::FindResult::UNREADABLE;
}

}  // namespace

Database::ReadResult CredentialStore::list(QList<CredentialConfig>* credentials,
                                           std::optional<CredentialConfig::Type> type) const
{
    CHECK(credentials);
    credentials->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, type ? "SELECT id, type, name, data, guid, modify_time FROM credentials "
                              "WHERE sync_state=0 AND type=? ORDER BY casefold(name)"
                            : "SELECT id, type, name, data, guid, modify_time FROM credentials "
                              "WHERE sync_state=0 ORDER BY casefold(name)");
    if (type)
        query.addInt64(static_cast<int>(*type));

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        CredentialConfig credential;
        if (!readCredential(query, &credential))
            result = Database::ReadResult::INCOMPLETE;
        credentials->append(credential);
    }

    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

Database::FindResult CredentialStore::find(qint64 id, CredentialConfig* credential) const
{
    CHECK(credential);
    *credential = CredentialConfig();
    CHECK_DATABASE_VALID(database_, Database::FindResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, type, name, data, guid, modify_time FROM credentials "
                   "WHERE id=? AND sync_state=0");
    query.addInt64(id);
    const Database::FindResult result = findOne(db, query, credential);
    if (result == Database::FindResult::UNREADABLE)
        LOG(LS_ERROR) << "Unable to read the data of credentials" << id;
    return result;
}

Database::FindResult CredentialStore::findByGuid(const QString& guid,
                                                 CredentialConfig* credential) const
{
    CHECK(credential);
    *credential = CredentialConfig();
    CHECK_DATABASE_VALID(database_, Database::FindResult::FAILED);

    if (guid.isEmpty())
        return Database::FindResult::NOT_FOUND;

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, type, name, data, guid, modify_time FROM credentials "
                   "WHERE guid=? AND sync_state=0");
    query.addText(guid);
    const Database::FindResult result = findOne(db, query, credential);
    if (result == Database::FindResult::UNREADABLE)
        LOG(LS_ERROR) << "Unable to read the data of credentials with guid" << guid;
    return result;
}

bool CredentialStore::add(CredentialConfig& credential)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!credential.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    if (credential.guid.isEmpty())
        credential.guid = makeGuid();

    std::optional<QByteArray> data = credential.encryptedData();
    if (!data)
        return false;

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

        switch (query.next())
        {
            case SqlQuery::ROW:
            {
                const qint64 id = query.columnInt64(0);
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

bool CredentialStore::modify(const CredentialConfig& credential)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!credential.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    CredentialConfig stored;
    {
        SqlQuery query(db, "SELECT guid, data FROM credentials WHERE id=? AND sync_state=0");
        query.addInt64(credential.id);
        switch (query.next())
        {
            case SqlQuery::ROW:
                break;
            case SqlQuery::DONE:
                LOG(LS_ERROR) << "Credential" << credential.id << "not found";
                return false;
            default:
                LOG_QUERY_ERROR(db);
                return false;
        }

        stored.guid = query.columnText(0);
        if (!stored.setEncryptedData(query.columnBlob(1)))
        {
            LOG(LS_WARNING) << "Stored data of credential" << credential.id
                            << "could not be read and is replaced";
        }
    }

    CredentialConfig merged = credential;
    merged.guid = stored.guid;
    merged.extra_fields = stored.extra_fields;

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

    return transaction.commit();
}

bool CredentialStore::remove(qint64 id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    {
        SqlQuery query(db, "DELETE FROM credentials WHERE id=? AND sync_revision=0");
        query.addInt64(id);
        if (!execOrLog(db, query))
            return false;
    }
    {
        SqlQuery query(db,
                       "UPDATE credentials SET name='', data=X'', modify_time=?, "
                       "sync_dirty=sync_dirty+1, sync_state=? WHERE id=? AND sync_revision!=0 AND "
                       "sync_state=0");
        query.addInt64(storageNow()).addInt64(1).addInt64(id);
        if (!execOrLog(db, query))
            return false;
    }

    return transaction.commit();
}

Database::ReadResult CredentialStore::unsynced(QList<Unsynced>* credentials) const
{
    CHECK(credentials);
    credentials->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, type, name, data, guid, modify_time, sync_revision, sync_dirty, "
                   "sync_state FROM credentials WHERE sync_dirty!=0");

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        Unsynced entry;
        entry.removed = query.columnInt64(8) == 1;
        entry.sync_revision = query.columnInt64(6);
        entry.sync_dirty = query.columnInt64(7);
        if (entry.removed)
        {
            entry.config.id = query.columnInt64(0);
            entry.config.guid = query.columnText(4);
            entry.config.modify_time = query.columnInt64(5);
        }
        else if (!readCredential(query, &entry.config))
        {
            result = Database::ReadResult::INCOMPLETE;
        }
        credentials->append(entry);
    }

    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

bool CredentialStore::storeReceived(SyncTransaction& transaction,
                                    const CredentialConfig& credential, qint64 revision)
{
    if (!transaction.isActive())
    {
        LOG(LS_ERROR) << "The transaction is not active";
        return false;
    }
    if (!credential.isValid() || credential.guid.isEmpty() || revision < 1)
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    std::optional<QByteArray> data = credential.encryptedData();
    if (!data)
        return false;

    SqlDatabase& db = database_.db();
    qint64 id = 0;
    qint64 stored_revision = 0;
    if (!lookupRevisionByGuid(db, "credentials", credential.guid, &id, &stored_revision))
        return false;

    if (id < 1)
    {
        SqlQuery query(db,
                       "INSERT INTO credentials (id, type, name, data, guid, modify_time, "
                       "sync_revision) VALUES (NULL, ?, ?, ?, ?, ?, ?)");
        query.addInt64(static_cast<int>(credential.type))
            .addText(credential.name)
            .addBlob(*data)
            .addText(credential.guid)
            .addInt64(credential.modify_time)
            .addInt64(revision);
        return execOrLog(db, query);
    }

    if (stored_revision == revision)
        return true;

    SqlQuery query(db,
                   "UPDATE credentials SET type=?, name=?, data=?, modify_time=?, sync_revision=?, "
                   "sync_dirty=0, sync_state=0 WHERE id=?");
    query.addInt64(static_cast<int>(credential.type))
        .addText(credential.name)
        .addBlob(*data)
        .addInt64(credential.modify_time)
        .addInt64(revision)
        .addInt64(id);
    return execOrLog(db, query);
}

bool CredentialStore::addEmptyRow(const QString& guid, qint64* id)
{
    CHECK(id);
    *id = 0;
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "INSERT INTO credentials (id, guid, sync_state) VALUES (NULL, ?, ?)");
    query.addText(guid).addInt64(2);
    if (!execOrLog(db, query))
        return false;
    *id = db.lastInsertRowId();
    return true;
}

Database::FindResult CredentialStore::findRowIdByGuid(const QString& guid, qint64* id) const
{
    return lookupRowIdByGuid(database_, "credentials", guid, id);
}

Database::FindResult CredentialStore::findGuidByRowId(qint64 id, QString* guid) const
{
    return lookupGuidByRowId(database_, "credentials", id, guid);
}
