#include "client/storage/local_host_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_transaction.h"

namespace
{

constexpr qint64 kStateRemoved = 1;
constexpr qint64 kStateEmpty = 2;
constexpr qint64 kStateWaiting = 3;

#define FYREL_LOCAL_HOST_COLUMNS                                                      \
    "SELECT id, IFNULL(group_id, 0), name, comment, data, create_time, modify_time, " \
    "connect_time, guid, IFNULL(credential_id, 0), IFNULL(os_credential_id, 0), "     \
    "IFNULL(profile_id, 0)"

// Fills |host| from the twelve columns; false when its sealed data does not open (the plain
// fields are filled either way).
bool readLocalHost(SqlQuery& query, LocalHostConfig* host)
{
    host->id = query.columnInt64(0);
    host->group_id = query.columnInt64(1);
    host->name = query.columnText(2);
    host->comment = query.columnText(3);
    host->create_time = query.columnInt64(5);
    host->modify_time = query.columnInt64(6);
    host->connect_time = query.columnInt64(7);
    host->guid = query.columnText(8);
    host->credential_id = query.columnInt64(9);
    host->os_credential_id = query.columnInt64(10);
    host->profile_id = query.columnInt64(11);

    if (!host->setEncryptedData(query.columnBlob(4)))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of host" << host->id;
        return false;
    }
    return true;
}

Database::ReadResult readHosts(SqlDatabase& db, SqlQuery& query, QList<LocalHostConfig>* hosts)
{
    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        LocalHostConfig host;
        if (!readLocalHost(query, &host))
            result = Database::ReadResult::INCOMPLETE;
        hosts->append(host);
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

bool removeHost(SqlDatabase& db, qint64 id)
{
    {
        SqlQuery query(db, "DELETE FROM local_hosts WHERE id=? AND sync_revision=0");
        query.addInt64(id);
        if (!execOrLog(db, query))
            return false;
    }

    SqlQuery query(db,
                   "UPDATE local_hosts SET group_id=NULL, name='', comment='', data=X'', "
                   "credential_id=NULL, os_credential_id=NULL, profile_id=NULL, modify_time=?, "
                   "sync_dirty=sync_dirty+1, sync_state=? WHERE id=? AND sync_revision!=0 AND "
                   "sync_state=0");
    query.addInt64(storageNow()).addInt64(kStateRemoved).addInt64(id);
    return execOrLog(db, query);
}

}  // namespace

Database::FindResult LocalHostStore::find(qint64 id, LocalHostConfig* host) const
{
    CHECK(host);
    *host = LocalHostConfig();
    CHECK_DATABASE_VALID(database_, Database::FindResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, FYREL_LOCAL_HOST_COLUMNS " FROM local_hosts WHERE id=? AND sync_state=0");
    query.addInt64(id);
    const Database::FindResult found = stepToRow(db, query);
    if (found != Database::FindResult::FOUND)
        return found;

    if (!readLocalHost(query, host))
    {
        LOG(LS_ERROR) << "Unable to read the data of host" << id;
        return Database::FindResult::UNREADABLE;
    }
    return Database::FindResult::FOUND;
}

std::optional<HostCredentials> LocalHostStore::credentials(qint64 id) const
{
    LocalHostConfig host;
    if (find(id, &host) != Database::FindResult::FOUND)
        return std::nullopt;

    return resolveHostCredentials(database_, host.credential_id, host.username, host.password);
}

Database::ReadResult LocalHostStore::list(qint64 group_id, QList<LocalHostConfig>* hosts) const
{
    CHECK(hosts);
    hosts->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, FYREL_LOCAL_HOST_COLUMNS
                   " FROM local_hosts WHERE group_id IS NULLIF(?, 0) AND sync_state=0 ORDER BY "
                   "casefold(name)");
    query.addInt64(group_id);
    return readHosts(db, query, hosts);
}

Database::ReadResult LocalHostStore::search(const QString& text,
                                            QList<LocalHostConfig>* hosts) const
{
    CHECK(hosts);
    hosts->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    // The address is sealed, so the match runs here, after unsealing every live host.
    SqlDatabase& db = database_.db();
    SqlQuery query(db, FYREL_LOCAL_HOST_COLUMNS
                   " FROM local_hosts WHERE sync_state=0 ORDER BY casefold(name)");

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        LocalHostConfig host;
        const bool readable = readLocalHost(query, &host);
        if (host.name.contains(text, Qt::CaseInsensitive) ||
            host.address.contains(text, Qt::CaseInsensitive) ||
            host.comment.contains(text, Qt::CaseInsensitive))
        {
            if (!readable)
                result = Database::ReadResult::INCOMPLETE;
            hosts->append(host);
        }
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

Database::ReadResult LocalHostStore::all(Scope scope, QList<LocalHostConfig>* hosts) const
{
    CHECK(hosts);
    hosts->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   FYREL_LOCAL_HOST_COLUMNS " FROM local_hosts WHERE sync_state=0 OR sync_state=?");
    query.addInt64(scope == Scope::LIVE_AND_WAITING ? kStateWaiting : 0);
    return readHosts(db, query, hosts);
}

Database::ReadResult LocalHostStore::unsynced(QList<Unsynced>* hosts) const
{
    CHECK(hosts);
    hosts->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, FYREL_LOCAL_HOST_COLUMNS
                   ", sync_revision, sync_dirty, sync_state FROM local_hosts WHERE sync_dirty!=0");

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        Unsynced entry;
        entry.removed = query.columnInt64(14) == kStateRemoved;
        entry.sync_revision = query.columnInt64(12);
        entry.sync_dirty = query.columnInt64(13);
        if (entry.removed)
        {
            entry.config.id = query.columnInt64(0);
            entry.config.modify_time = query.columnInt64(6);
            entry.config.guid = query.columnText(8);
        }
        else if (!readLocalHost(query, &entry.config))
        {
            entry.unreadable = true;
            result = Database::ReadResult::INCOMPLETE;
        }
        hosts->append(entry);
    }
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

bool LocalHostStore::add(LocalHostConfig& host)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!host.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    std::optional<QByteArray> data = host.encryptedData();
    if (!data)
        return false;

    const qint64 now = storageNow();
    host.connect_time = 0;
    host.create_time = now;
    host.modify_time = now;
    if (host.guid.isEmpty())
        host.guid = makeGuid();

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "INSERT INTO local_hosts (id, group_id, name, comment, data, create_time, "
                   "modify_time, connect_time, guid, credential_id, os_credential_id, profile_id, "
                   "sync_dirty) VALUES (NULL, NULLIF(?, 0), ?, ?, ?, ?, ?, ?, ?, NULLIF(?, 0), "
                   "NULLIF(?, 0), NULLIF(?, 0), 1)");
    query.addInt64(host.group_id)
        .addText(host.name)
        .addText(host.comment)
        .addBlob(*data)
        .addInt64(host.create_time)
        .addInt64(host.modify_time)
        .addInt64(host.connect_time)
        .addText(host.guid)
        .addInt64(host.credential_id)
        .addInt64(host.os_credential_id)
        .addInt64(host.profile_id);
    if (!execOrLog(db, query))
        return false;

    host.id = db.lastInsertRowId();
    return true;
}

bool LocalHostStore::modify(LocalHostConfig& host)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!host.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    LocalHostConfig stored;
    {
        SqlQuery query(db, "SELECT data FROM local_hosts WHERE id=? AND sync_state=0");
        query.addInt64(host.id);
        switch (query.next())
        {
            case SqlQuery::ROW:
                break;
            case SqlQuery::DONE:
                LOG(LS_ERROR) << "Local host" << host.id << "not found";
                return false;
            default:
                LOG_QUERY_ERROR(db);
                return false;
        }
        if (!stored.setEncryptedData(query.columnBlob(0)))
        {
            LOG(LS_WARNING) << "Stored data of host" << host.id
                            << "could not be read and is replaced";
        }
    }

    LocalHostConfig merged = host;
    merged.extra_fields = stored.extra_fields;
    std::optional<QByteArray> data = merged.encryptedData();
    if (!data)
        return false;

    host.modify_time = storageNow();
    SqlQuery query(db,
                   "UPDATE local_hosts SET group_id=NULLIF(?, 0), name=?, comment=?, data=?, "
                   "modify_time=?, credential_id=NULLIF(?, 0), profile_id=NULLIF(?, 0), "
                   "sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0");
    query.addInt64(host.group_id)
        .addText(host.name)
        .addText(host.comment)
        .addBlob(*data)
        .addInt64(host.modify_time)
        .addInt64(host.credential_id)
        .addInt64(host.profile_id)
        .addInt64(host.id);
    if (!execOrLog(db, query))
        return false;

    return commitTransaction(transaction);
}

bool LocalHostStore::move(qint64 id, qint64 group_id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "UPDATE local_hosts SET group_id=NULLIF(?, 0), modify_time=?, "
                   "sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0");
    query.addInt64(group_id).addInt64(storageNow()).addInt64(id);
    if (!execOrLog(db, query))
        return false;
    if (db.changes() == 0)
    {
        LOG(LS_ERROR) << "Local host" << id << "not found";
        return false;
    }
    return true;
}

bool LocalHostStore::setConnectTime(qint64 id, qint64 time)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "UPDATE local_hosts SET connect_time=? WHERE id=? AND sync_state=0");
    query.addInt64(time).addInt64(id);
    return execOrLog(db, query);
}

bool LocalHostStore::setOsCredentialId(qint64 id, qint64 os_credential_id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "UPDATE local_hosts SET os_credential_id=NULLIF(?, 0), sync_dirty=sync_dirty+1 "
                   "WHERE id=? AND sync_state=0");
    query.addInt64(os_credential_id).addInt64(id);
    return execOrLog(db, query);
}

bool LocalHostStore::remove(qint64 id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;
    if (!removeHost(db, id))
        return false;
    return commitTransaction(transaction);
}

bool LocalHostStore::storeReceived(SyncTransaction& transaction, const LocalHostConfig& host,
                                   qint64 revision)
{
    if (!transaction.isActive())
    {
        LOG(LS_ERROR) << "The transaction is not active";
        return false;
    }
    if (!host.isValid() || host.guid.isEmpty() || revision < 1)
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    std::optional<QByteArray> data = host.encryptedData();
    if (!data)
        return false;

    SqlDatabase& db = database_.db();
    qint64 id = 0;
    qint64 stored_revision = 0;
    if (!lookupRevisionByGuid(db, "local_hosts", host.guid, &id, &stored_revision))
        return false;

    if (id > 0 && stored_revision == revision)
        return true;

    qint64 group_state = 0;
    if (host.group_id > 0)
    {
        SqlQuery query(db, "SELECT sync_state FROM local_groups WHERE id=?");
        query.addInt64(host.group_id);
        if (query.next() != SqlQuery::ROW)
        {
            LOG(LS_ERROR) << "Unable to read group" << host.group_id
                          << "of the received host:" << db.lastError();
            return false;
        }
        group_state = query.columnInt64(0);
    }

    const qint64 state =
        (group_state == kStateEmpty || group_state == kStateWaiting) ? kStateWaiting : 0;

    if (id > 0)
    {
        SqlQuery query(db,
                       "UPDATE local_hosts SET group_id=NULLIF(?, 0), name=?, comment=?, data=?, "
                       "create_time=?, modify_time=?, credential_id=NULLIF(?, 0), "
                       "os_credential_id=NULLIF(?, 0), profile_id=NULLIF(?, 0), sync_revision=?, "
                       "sync_dirty=0, sync_state=? WHERE id=?");
        query.addInt64(host.group_id)
            .addText(host.name)
            .addText(host.comment)
            .addBlob(*data)
            .addInt64(host.create_time)
            .addInt64(host.modify_time)
            .addInt64(host.credential_id)
            .addInt64(host.os_credential_id)
            .addInt64(host.profile_id)
            .addInt64(revision)
            .addInt64(state)
            .addInt64(id);
        if (!execOrLog(db, query))
            return false;
    }
    else
    {
        SqlQuery query(db,
                       "INSERT INTO local_hosts (id, group_id, name, comment, data, create_time, "
                       "modify_time, guid, credential_id, os_credential_id, profile_id, "
                       "sync_revision, sync_state) VALUES (NULL, NULLIF(?, 0), ?, ?, ?, ?, ?, ?, "
                       "NULLIF(?, 0), NULLIF(?, 0), NULLIF(?, 0), ?, ?)");
        query.addInt64(host.group_id)
            .addText(host.name)
            .addText(host.comment)
            .addBlob(*data)
            .addInt64(host.create_time)
            .addInt64(host.modify_time)
            .addText(host.guid)
            .addInt64(host.credential_id)
            .addInt64(host.os_credential_id)
            .addInt64(host.profile_id)
            .addInt64(revision)
            .addInt64(state);
        if (!execOrLog(db, query))
            return false;
        id = db.lastInsertRowId();
    }

    if (group_state == kStateRemoved)
    {
        LOG(LS_INFO) << "Received host" << id
                     << "lies in a group removed on the device and is removed too";
        return removeHost(db, id);
    }
    if (state == kStateWaiting)
        LOG(LS_INFO) << "Received host" << id << "waits for group" << host.group_id;
    return true;
}
