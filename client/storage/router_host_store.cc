#include "client/storage/router_host_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "base/peer/host_id.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_rows.h"
#include "client/storage/sync_transaction.h"

namespace
{

#define FYREL_ROUTER_HOST_COLUMNS                                            \
    "host_id, data, IFNULL(credential_id, 0), IFNULL(os_credential_id, 0), " \
    "IFNULL(profile_id, 0), modify_time"

constexpr SqlTableName kTable = "router_hosts";
constexpr SqlText kColumns = FYREL_ROUTER_HOST_COLUMNS;
constexpr int kColumnCount = 6;

bool readRouterHost(SqlQuery& query, RouterHostConfig* host)
{
    host->host_id = query.columnUInt64(0);
    host->credential_id = query.columnInt64(2);
    host->os_credential_id = query.columnInt64(3);
    host->profile_id = query.columnInt64(4);
    host->modify_time = query.columnInt64(5);

    if (!host->setEncryptedData(query.columnBlob(1)))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of router host" << host->host_id;
        return false;
    }
    return true;
}

void readRouterHostKeys(SqlQuery& query, RouterHostConfig* host)
{
    host->host_id = query.columnUInt64(0);
    host->modify_time = query.columnInt64(5);
}

}  // namespace

Database::FindResult RouterHostStore::find(uint64_t host_id, RouterHostConfig* host) const
{
    return findRecord(database_,
                      "SELECT " FYREL_ROUTER_HOST_COLUMNS
                      " FROM router_hosts WHERE host_id=? AND sync_state=0",
                      host_id, "the credentials of host", host, readRouterHost);
}

std::optional<HostCredentials> RouterHostStore::credentials(uint64_t host_id) const
{
    return storedHostCredentials<RouterHostConfig>(database_, *this, host_id);
}

Database::ReadResult RouterHostStore::list(QList<RouterHostConfig>* hosts) const
{
    return listRecords(database_,
                       "SELECT " FYREL_ROUTER_HOST_COLUMNS " FROM router_hosts WHERE sync_state=0",
                       hosts, readRouterHost);
}

Database::ReadResult RouterHostStore::unsynced(QList<Unsynced>* hosts) const
{
    return unsynced(keepAll(hosts));
}

Database::ReadResult RouterHostStore::unsynced(const std::function<bool(Unsynced& row)>& take,
                                               std::optional<qint64> after_row) const
{
    return SyncRows(database_, kTable)
        .unsynced<RouterHostConfig>(kColumns, kColumnCount, readRouterHost, readRouterHostKeys,
                                    take, after_row);
}

bool RouterHostStore::add(const RouterHostConfig& host)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(host.isValid()))
        return false;

    std::optional<QByteArray> data = host.encryptedData();
    if (!data)
        return false;

    const qint64 now = storageNow();
    SqlDatabase& db = database_.db();
    {
        SqlQuery query(db,
                       "UPDATE router_hosts SET data=?, credential_id=NULLIF(?, 0), "
                       "os_credential_id=NULLIF(?, 0), profile_id=NULLIF(?, 0), modify_time=?, "
                       "sync_dirty=sync_dirty+1, sync_state=0 WHERE host_id=? AND sync_state!=0");
        query.addBlob(*data)
            .addInt64(host.credential_id)
            .addInt64(host.os_credential_id)
            .addInt64(host.profile_id)
            .addInt64(now)
            .addUInt64(host.host_id);
        if (!execOrLog(db, query))
            return false;
        if (db.changes() != 0)
            return true;
    }

    SqlQuery query(db,
                   "INSERT INTO router_hosts (host_id, data, credential_id, os_credential_id, "
                   "profile_id, modify_time, sync_dirty) VALUES (?, ?, NULLIF(?, 0), NULLIF(?, 0), "
                   "NULLIF(?, 0), ?, 1)");
    query.addUInt64(host.host_id)
        .addBlob(*data)
        .addInt64(host.credential_id)
        .addInt64(host.os_credential_id)
        .addInt64(host.profile_id)
        .addInt64(now);
    return execOrLog(db, query);
}

bool RouterHostStore::modify(const RouterHostConfig& host)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(host.isValid()))
        return false;

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    RouterHostConfig stored;
    stored.host_id = host.host_id;
    {
        SqlQuery query(db, "SELECT data FROM router_hosts WHERE host_id=? AND sync_state=0");
        query.addUInt64(host.host_id);
        if (!readStoredRecord(db, query, "Credentials of router host", "router host", host.host_id,
                              &stored, &RouterHostConfig::setEncryptedData))
        {
            return false;
        }
    }

    RouterHostConfig merged = host;
    merged.extra_fields = stored.extra_fields;
    std::optional<QByteArray> data = merged.encryptedData();
    if (!data)
        return false;

    SqlQuery query(db,
                   "UPDATE router_hosts SET data=?, credential_id=NULLIF(?, 0), modify_time=?, "
                   "sync_dirty=sync_dirty+1 WHERE host_id=?");
    query.addBlob(*data)
        .addInt64(host.credential_id)
        .addInt64(storageNow())
        .addUInt64(host.host_id);
    if (!execOrLog(db, query))
        return false;

    return transaction.commit();
}

bool RouterHostStore::setOsCredentialId(uint64_t host_id, qint64 os_credential_id)
{
    return execStatement(database_,
                         "UPDATE router_hosts SET os_credential_id=NULLIF(?, 0), modify_time=?, "
                         "sync_dirty=sync_dirty+1 WHERE host_id=? AND sync_state=0",
                         os_credential_id, storageNow(), host_id);
}

bool RouterHostStore::setProfileId(uint64_t host_id, qint64 profile_id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    const qint64 now = storageNow();

    if (profile_id <= 0)
    {
        SqlQuery query(db,
                       "UPDATE router_hosts SET profile_id=NULL, modify_time=?, "
                       "sync_dirty=sync_dirty+1 WHERE host_id=? AND sync_state=0");
        query.addInt64(now).addUInt64(host_id);
        return execOrLog(db, query);
    }

    if (host_id == 0 || isTempHostId(host_id))
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    {
        SqlQuery query(db,
                       "UPDATE router_hosts SET profile_id=?, modify_time=?, "
                       "sync_dirty=sync_dirty+1, sync_state=0 WHERE host_id=?");
        query.addInt64(profile_id).addInt64(now).addUInt64(host_id);
        if (!execOrLog(db, query))
            return false;
    }

    if (db.changes() == 0)
    {
        SqlQuery query(db,
                       "INSERT INTO router_hosts (host_id, profile_id, modify_time, sync_dirty) "
                       "VALUES (?, ?, ?, 1)");
        query.addUInt64(host_id).addInt64(profile_id).addInt64(now);
        if (!execOrLog(db, query))
            return false;
    }

    return commitTransaction(transaction);
}

bool RouterHostStore::updateCheckTime(uint64_t host_id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "UPDATE router_hosts SET check_time=? WHERE host_id=? AND sync_state=0");
    query.addInt64(storageNow()).addUInt64(host_id);
    return execOnStoredRow(db, query, "Credentials of router host", host_id);
}

bool RouterHostStore::outdated(QList<unsigned long long>* host_ids) const
{
    CHECK(host_ids);
    host_ids->clear();
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT host_id FROM router_hosts WHERE check_time<? AND sync_state=0 ORDER BY "
                   "check_time LIMIT ?");
    query.addInt64(storageNow() - kCheckInterval).addInt64(kOutdatedLimit);

    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW) host_ids->append(query.columnUInt64(0));
    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return false;
    }
    return true;
}

bool RouterHostStore::remove(uint64_t host_id)
{
    // Emptying the row is enough: the trigger deletes it or turns it into a tombstone.
    return execStatement(database_,
                         "UPDATE router_hosts SET data=X'', credential_id=NULL, "
                         "os_credential_id=NULL, profile_id=NULL WHERE host_id=? AND sync_state=0",
                         host_id);
}

bool RouterHostStore::storeReceived(SyncTransaction& transaction, const RouterHostConfig& host,
                                    qint64 revision)
{
    if (!SyncRows::checkReceived(transaction, host.isValid(), revision))
        return false;

    std::optional<QByteArray> data = host.encryptedData();
    if (!data)
        return false;

    if (data->isEmpty() && host.credential_id <= 0 && host.os_credential_id <= 0 &&
        host.profile_id <= 0)
    {
        LOG(LS_ERROR) << "Received router host" << host.host_id << "holds nothing";
        return false;
    }

    SqlDatabase& db = database_.db();
    bool exists = false;
    {
        SqlQuery query(db, "SELECT sync_revision FROM router_hosts WHERE host_id=?");
        query.addUInt64(host.host_id);
        switch (query.next())
        {
            case SqlQuery::ROW:
                if (query.columnInt64(0) == revision)
                    return true;
                exists = true;
                break;
            case SqlQuery::DONE:
                break;
            default:
                LOG_QUERY_ERROR(db);
                return false;
        }
    }

    if (exists)
    {
        SqlQuery query(db,
                       "UPDATE router_hosts SET data=?, credential_id=NULLIF(?, 0), "
                       "os_credential_id=NULLIF(?, 0), profile_id=NULLIF(?, 0), modify_time=?, "
                       "sync_revision=?, sync_dirty=0, sync_state=0 WHERE host_id=?");
        query.addBlob(*data)
            .addInt64(host.credential_id)
            .addInt64(host.os_credential_id)
            .addInt64(host.profile_id)
            .addInt64(host.modify_time)
            .addInt64(revision)
            .addUInt64(host.host_id);
        return execOrLog(db, query);
    }

    SqlQuery query(db,
                   "INSERT INTO router_hosts (host_id, data, credential_id, os_credential_id, "
                   "profile_id, modify_time, sync_revision) VALUES (?, ?, NULLIF(?, 0), "
                   "NULLIF(?, 0), NULLIF(?, 0), ?, ?)");
    query.addUInt64(host.host_id)
        .addBlob(*data)
        .addInt64(host.credential_id)
        .addInt64(host.os_credential_id)
        .addInt64(host.profile_id)
        .addInt64(host.modify_time)
        .addInt64(revision);
    return execOrLog(db, query);
}
