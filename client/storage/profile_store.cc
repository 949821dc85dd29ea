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
#include "client/storage/sync_rows.h"
#include "client/storage/sync_transaction.h"

namespace
{

#define FYREL_PROFILE_COLUMNS "id, guid, modify_time, name, data"

constexpr SqlTableName kTable = "profiles";
constexpr SqlText kColumns = FYREL_PROFILE_COLUMNS;
constexpr int kColumnCount = 5;

const QString kNilGuid = QString::fromLatin1(ProfileConfig::kDefaultGuid);

// Reads a row selected as the columns above. False when the data does not parse;
// the plain columns are filled either way.
bool readProfile(SqlQuery& query, ProfileConfig* profile)
{
    readRecordKeys(query, profile);
    profile->name = query.columnText(3);

    if (!profile->setSerializedData(query.columnBlob(4)))
    {
        LOG(LS_ERROR) << "Unable to read data of profile" << profile->id;
        return false;
    }
    return true;
}

// Writes a record received with |revision| into row |id|, or into a new row when |id| is 0.
bool writeReceived(SqlDatabase& db, const ProfileConfig& profile, qint64 revision, qint64 id)
{
    // Both statements take the same values; the last one names the row.
    SqlQuery query(db, id == 0 ? "INSERT INTO profiles (name, data, modify_time, sync_revision, "
                                 "guid) VALUES (?, ?, ?, ?, ?)"
                               : "UPDATE profiles SET name=?, data=?, modify_time=?, "
                                 "sync_revision=?, sync_dirty=0, sync_state=0 WHERE id=?");
    query.addText(profile.name)
        .addBlob(profile.serializedData())
        .addInt64(profile.modify_time)
        .addInt64(revision);
    if (id == 0)
        query.addText(profile.guid);
    else
        query.addInt64(id);
    return execOrLog(db, query);
}

}  // namespace

bool ProfileStore::add(ProfileConfig& profile)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(profile.isValid()))
        return false;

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
    return findRecord(database_,
                      "SELECT " FYREL_PROFILE_COLUMNS " FROM profiles WHERE id=? AND sync_state=0",
                      id, "the data of profile", profile, readProfile);
}

Database::FindResult ProfileStore::findByGuid(const QString& guid, ProfileConfig* profile) const
{
    return findRecord(
        database_, "SELECT " FYREL_PROFILE_COLUMNS " FROM profiles WHERE guid=? AND sync_state=0",
        guid, "the data of profile with guid", profile, readProfile);
}

Database::ReadResult ProfileStore::list(QList<ProfileConfig>* profiles) const
{
    return listRecords(database_,
                       "SELECT " FYREL_PROFILE_COLUMNS
                       " FROM profiles WHERE sync_state=0 ORDER BY guid<>?, casefold(name)",
                       profiles, readProfile, kNilGuid);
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
    SqlQuery query(db, "SELECT " FYREL_PROFILE_COLUMNS " FROM profiles WHERE guid=?");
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

    if (!checkParameters(profile.isValid()))
        return false;

    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    ProfileConfig stored;
    {
        SqlQuery query(db, "SELECT data FROM profiles WHERE id=? AND sync_state=0");
        query.addInt64(profile.id);
        if (!readStoredRecord(db, query, "Profile", "profile", profile.id, &stored,
                              &ProfileConfig::setSerializedData))
        {
            return false;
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

    SqlTransaction transaction(database_.db());
    if (!beginWriteTransaction(transaction))
        return false;

    // The default profile is never removed.
    int changed = 0;
    if (!SyncRows(database_, kTable).removeRow(id, "name='', data=X''", &kNilGuid, &changed))
        return false;

    if (changed == 0)
    {
        LOG(LS_ERROR) << "Profile" << id << "not found or is the default one";
        return false;
    }

    return transaction.commit();
}

Database::FindResult ProfileStore::findRowIdByGuid(const QString& guid, qint64* id) const
{
    return SyncRows(database_, kTable).findRowIdByGuid(guid, id);
}

Database::FindResult ProfileStore::findGuidByRowId(qint64 id, QString* guid) const
{
    return SyncRows(database_, kTable).findGuidByRowId(id, guid);
}

bool ProfileStore::addEmptyRow(const QString& guid, qint64* id)
{
    return SyncRows(database_, kTable).addEmptyRow(guid, id);
}

Database::ReadResult ProfileStore::unsynced(QList<Unsynced>* profiles) const
{
    return unsynced(keepAll(profiles));
}

Database::ReadResult ProfileStore::unsynced(const std::function<bool(Unsynced& row)>& take,
                                             std::optional<qint64> after_row) const
{
    return SyncRows(database_, kTable)
        .unsynced<ProfileConfig>(kColumns, kColumnCount, readProfile, readRecordKeys<ProfileConfig>,
                                 take, after_row);
}

bool ProfileStore::storeReceived(SyncTransaction& transaction, const ProfileConfig& profile,
                                 qint64 revision)
{
    return SyncRows(database_, kTable)
        .storeReceived(transaction, profile.isValid() && !profile.guid.isEmpty(), profile.guid,
                       revision,
                       [this, &profile, revision](qint64 id)
                       { return writeReceived(database_.db(), profile, revision, id); });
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
