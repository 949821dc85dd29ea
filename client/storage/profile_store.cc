#include "client/storage/profile_store.h"

#include "base/logging.h"
#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/host_config.h"
#include "base/peer/host_id.h"
#include "client/config/record_limits.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_transaction.h"

namespace
{

const QString kNilGuid = QString::fromLatin1(ProfileConfig::kDefaultGuid);

// Reads a row selected as id, name, data, guid, modify_time. False when the data does not parse;
// the plain columns are filled either way.
bool readProfile(SqlQuery& query, ProfileConfig* profile)
{
    profile->id = query.columnInt64(0);
    profile->name = query.columnText(1);
    profile->guid = query.columnText(3);
    profile->modify_time = query.columnInt64(4);

    if (!profile->setSerializedData(query.columnBlob(2)))
    {
        LOG(LS_ERROR) << "Unable to read data of profile" << profile->id;
        return false;
    }
    return true;
}

}  // namespace

bool ProfileStore::add(ProfileConfig& profile)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!profile.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    if (profile.guid.isEmpty())
        profile.guid = makeGuid();

    const qint64 now = storageNow();
    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "INSERT INTO profiles (id, name, data, guid, modify_time, sync_dirty) "
                   "VALUES (NULL, ?, ?, ?, ?, 1)");
    query.addText(profile.name)
        .addBlob(profile.serializedData())
        .addText(profile.guid)
        .addInt64(now);
    if (!execOrLog(db, query))
        return false;

    profile.id = db.lastInsertRowId();
    profile.modify_time = now;
    return true;
}

bool ProfileStore::ensureDefaultProfile()
{
    SqlDatabase& db = database_.db();

    auto exists = [&db]() -> std::optional<bool>
    {
        SqlQuery query(db, "SELECT 1 FROM profiles WHERE guid=?");
        query.addText(kNilGuid);
        const SqlQuery::StepResult step = query.next();
        if (step == SqlQuery::FAILED)
        {
            LOG_QUERY_ERROR(db);
            return std::nullopt;
        }
        return step == SqlQuery::ROW;
    };

    std::optional<bool> found = exists();
    if (!found)
        return false;
    if (*found)
        return true;

    // Two threads opening a new file must not both insert the row: take the write lock and look
    // again. Inside a caller's transaction (the replacement of the address book) the lock is
    // already held.
    SqlTransaction transaction(db);
    const bool own_transaction = !db.isTransactionActive();
    if (own_transaction)
    {
        if (!beginWriteTransaction(transaction))
            return false;
        found = exists();
        if (!found)
            return false;
        if (*found)
            return transaction.commit();
    }

    ProfileConfig profile;
    profile.guid = kNilGuid;
    profile.desktop = defaultDesktopConfig();
    profile.udp_methods = ProfileConfig::kUdpAll;
    if (!add(profile))
        return false;

    SqlQuery query(db, "UPDATE profiles SET modify_time=0, sync_dirty=0 WHERE id=?");
    query.addInt64(profile.id);
    if (!execOrLog(db, query))
        return false;

    if (own_transaction && !commitTransaction(transaction))
        return false;

    LOG(LS_INFO) << "Default profile created";
    return true;
}

Database::FindResult ProfileStore::find(qint64 id, ProfileConfig* profile) const
{
    CHECK(profile);
    *profile = ProfileConfig();
    CHECK_DATABASE_VALID(database_, Database::FindResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, name, data, guid, modify_time FROM profiles "
                   "WHERE id=? AND sync_state=0");
    query.addInt64(id);

    const Database::FindResult found = stepToRow(db, query);
    if (found != Database::FindResult::FOUND)
        return found;

    if (!readProfile(query, profile))
    {
        LOG(LS_ERROR) << "Unable to read the data of profile" << id;
        return Database::FindResult::UNREADABLE;
    }
    return Database::FindResult::FOUND;
}

Database::FindResult ProfileStore::findByGuid(const QString& guid, ProfileConfig* profile) const
{
    CHECK(profile);
    *profile = ProfileConfig();
    CHECK_DATABASE_VALID(database_, Database::FindResult::FAILED);

    if (guid.isEmpty())
        return Database::FindResult::NOT_FOUND;

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, name, data, guid, modify_time FROM profiles "
                   "WHERE guid=? AND sync_state=0");
    query.addText(guid);

    const Database::FindResult found = stepToRow(db, query);
    if (found != Database::FindResult::FOUND)
        return found;

    if (!readProfile(query, profile))
    {
        LOG(LS_ERROR) << "Unable to read the data of profile with guid" << guid;
        return Database::FindResult::UNREADABLE;
    }
    return Database::FindResult::FOUND;
}

Database::ReadResult ProfileStore::list(QList<ProfileConfig>* profiles) const
{
    CHECK(profiles);
    profiles->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, name, data, guid, modify_time FROM profiles WHERE sync_state=0 "
                   "ORDER BY guid<>?, casefold(name)");
    query.addText(kNilGuid);

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        ProfileConfig profile;
        if (!readProfile(query, &profile))
            result = Database::ReadResult::INCOMPLETE;
        profiles->append(profile);
    }

    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

ProfileConfig ProfileStore::defaultProfile() const
{
    ProfileConfig profile;
    profile.id = 0;
    profile.guid = kNilGuid;

    auto fallBack = [](ProfileConfig& config)
    {
        config.name.clear();
        config.desktop = defaultDesktopConfig();
        config.udp_methods = ProfileConfig::kUdpAll;
        return config;
    };

    if (!database_.isValid())
    {
        LOG(LS_ERROR) << "Database is not valid";
        return fallBack(profile);
    }

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "SELECT id, name, data, guid, modify_time FROM profiles WHERE guid=?");
    query.addText(kNilGuid);
    if (query.next() != SqlQuery::ROW)
    {
        LOG(LS_ERROR) << "Default profile is missing:" << db.lastError();
        return fallBack(profile);
    }

    if (readProfile(query, &profile))
        return profile;
    return fallBack(profile);
}

bool ProfileStore::modify(ProfileConfig& profile)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!profile.isValid())
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    ProfileConfig stored;
    {
        SqlQuery query(db, "SELECT data FROM profiles WHERE id=? AND sync_state=0");
        query.addInt64(profile.id);
        switch (query.next())
        {
            case SqlQuery::ROW:
                break;
            case SqlQuery::DONE:
                LOG(LS_ERROR) << "Profile" << profile.id << "not found";
                return false;
            default:
                LOG_QUERY_ERROR(db);
                return false;
        }

        if (!stored.setSerializedData(query.columnBlob(0)))
        {
            LOG(LS_WARNING) << "Stored data of profile" << profile.id
                            << "could not be read and is replaced";
            stored.extra_fields.clear();
        }
    }

    ProfileConfig merged = profile;
    merged.extra_fields = stored.extra_fields;

    const qint64 now = storageNow();
    SqlQuery query(db,
                   "UPDATE profiles SET name=?, data=?, modify_time=?, sync_dirty=sync_dirty+1 "
                   "WHERE id=?");
    query.addText(merged.name).addBlob(merged.serializedData()).addInt64(now).addInt64(merged.id);
    if (!execOrLog(db, query))
        return false;

    if (!commitTransaction(transaction))
        return false;

    profile.modify_time = now;
    return true;
}

bool ProfileStore::remove(qint64 id)
{
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    int changed = 0;
    {
        SqlQuery query(db, "DELETE FROM profiles WHERE id=? AND guid<>? AND sync_revision=0");
        query.addInt64(id).addText(kNilGuid);
        if (!execOrLog(db, query))
            return false;
        changed += db.changes();
    }
    {
        SqlQuery query(db,
                       "UPDATE profiles SET name='', data=X'', modify_time=?, "
                       "sync_dirty=sync_dirty+1, sync_state=? WHERE id=? AND guid<>? AND "
                       "sync_revision!=0 AND sync_state=0");
        query.addInt64(storageNow()).addInt64(1).addInt64(id).addText(kNilGuid);
        if (!execOrLog(db, query))
            return false;
        changed += db.changes();
    }

    if (changed == 0)
    {
        LOG(LS_ERROR) << "Profile" << id << "not found or is the default one";
        return false;
    }

    return transaction.commit();
}

Database::FindResult ProfileStore::findRowIdByGuid(const QString& guid, qint64* id) const
{
    return lookupRowIdByGuid(database_, "profiles", guid, id);
}

Database::FindResult ProfileStore::findGuidByRowId(qint64 id, QString* guid) const
{
    return lookupGuidByRowId(database_, "profiles", id, guid);
}

bool ProfileStore::addEmptyRow(const QString& guid, qint64* id)
{
    CHECK(id);
    *id = 0;
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "INSERT INTO profiles (id, guid, sync_state) VALUES (NULL, ?, ?)");
    query.addText(guid).addInt64(2);
    if (!execOrLog(db, query))
        return false;
    *id = db.lastInsertRowId();
    return true;
}

Database::ReadResult ProfileStore::unsynced(QList<Unsynced>* profiles) const
{
    CHECK(profiles);
    profiles->clear();
    CHECK_DATABASE_VALID(database_, Database::ReadResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(db,
                   "SELECT id, name, data, guid, modify_time, sync_revision, sync_dirty, "
                   "sync_state FROM profiles WHERE sync_dirty!=0");

    Database::ReadResult result = Database::ReadResult::OK;
    SqlQuery::StepResult step;
    while ((step = query.next()) == SqlQuery::ROW)
    {
        Unsynced entry;
        entry.removed = query.columnInt64(7) == 1;
        entry.sync_revision = query.columnInt64(5);
        entry.sync_dirty = query.columnInt64(6);
        if (entry.removed)
        {
            entry.config.id = query.columnInt64(0);
            entry.config.guid = query.columnText(3);
            entry.config.modify_time = query.columnInt64(4);
        }
        else if (!readProfile(query, &entry.config))
        {
            entry.unreadable = true;
            result = Database::ReadResult::INCOMPLETE;
        }
        profiles->append(entry);
    }

    if (step != SqlQuery::DONE)
    {
        LOG_QUERY_ERROR(db);
        return Database::ReadResult::FAILED;
    }
    return result;
}

bool ProfileStore::storeReceived(SyncTransaction& transaction, const ProfileConfig& profile,
                                 qint64 revision)
{
    if (!transaction.isActive())
    {
        LOG(LS_ERROR) << "The transaction is not active";
        return false;
    }
    if (!profile.isValid() || profile.guid.isEmpty() || revision < 1)
    {
        LOG(LS_ERROR) << "Invalid parameters";
        return false;
    }

    SqlDatabase& db = database_.db();
    qint64 id = 0;
    qint64 stored_revision = 0;
    if (!lookupRevisionByGuid(db, "profiles", profile.guid, &id, &stored_revision))
        return false;

    if (id < 1)
    {
        SqlQuery query(db,
                       "INSERT INTO profiles (id, name, data, guid, modify_time, sync_revision) "
                       "VALUES (NULL, ?, ?, ?, ?, ?)");
        query.addText(profile.name)
            .addBlob(profile.serializedData())
            .addText(profile.guid)
            .addInt64(profile.modify_time)
            .addInt64(revision);
        return execOrLog(db, query);
    }

    if (stored_revision == revision)
        return true;

    SqlQuery query(db,
                   "UPDATE profiles SET name=?, data=?, modify_time=?, sync_revision=?, "
                   "sync_dirty=0, sync_state=0 WHERE id=?");
    query.addText(profile.name)
        .addBlob(profile.serializedData())
        .addInt64(profile.modify_time)
        .addInt64(revision)
        .addInt64(id);
    return execOrLog(db, query);
}

ProfileConfig ProfileStore::hostProfile(const HostConfig& host) const
{
    qint64 profile_id = 0;

    if (host.id >= 1)
    {
        LocalHostConfig local_host;
        const Database::FindResult result = LocalHostStore(database_).find(host.id, &local_host);
        // The reference column is readable even when the sealed data is not.
        if (result == Database::FindResult::FOUND || result == Database::FindResult::UNREADABLE)
            profile_id = local_host.profile_id;
    }
    else if (isHostId(host.address))
    {
        RouterHostConfig router_host;
        const Database::FindResult result =
            RouterHostStore(database_).find(stringToHostId(host.address), &router_host);
        if (result == Database::FindResult::FOUND || result == Database::FindResult::UNREADABLE)
            profile_id = router_host.profile_id;
    }

    if (profile_id > 0)
    {
        ProfileConfig profile;
        if (find(profile_id, &profile) == Database::FindResult::FOUND)
            return profile;
        LOG(LS_ERROR) << "Profile" << profile_id << "of host" << host.address << "is not available";
    }

    return defaultProfile();
}
