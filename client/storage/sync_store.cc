/*
 * Keeps the last received revision of each record kind as a settings row, and rewrites the
 * synchronised tables when the address book changes storage. discard and reset each give
 * runStatements a fixed list of SQL, then set the received revisions to 0. Both need a transaction
 * already open on the database: a failed step returns false and leaves the earlier steps applied,
 * so the caller has to roll back.
 */
#include "client/storage/sync_store.h"

#include "base/sql/sql_query.h"
#include "client/config/profile_config.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_state.h"

namespace
{

// The two flags have to agree with the placeholders in sql; a null info runs the step without
// logging a row count.
struct Statement
{
    const char* sql;
    // Bound in this order: the state when asked for, then the nil guid when asked for.
    qint64 state;
    bool bind_state;
    bool bind_nil_guid;
    const char* info;
};

bool runStatements(SqlDatabase& db, const Statement* statements, size_t count)
{
    const QString nil_guid = QString::fromLatin1(ProfileConfig::kDefaultGuid);
    for (size_t i = 0; i < count; ++i)
    {
        const Statement& statement = statements[i];
        SqlQuery query(db, statement.sql);
        if (statement.bind_state)
            query.addInt64(statement.state);
        if (statement.bind_nil_guid)
            query.addText(nil_guid);
        if (!execOrLog(db, query))
            return false;
        // changes() counts the rows of the latest statement, so it has to be read before the next
        // one runs.
        if (statement.info)
            LOG(LS_INFO) << statement.info << db.changes();
    }
    return true;
}

}  // namespace

qint64 SyncStore::receivedRevision(proto::router::SyncDataType type) const
{
    const SyncTable* table = findSyncTable(type);
    if (!table)
        return 0;
    bool ok = false;
    // Text that is no number reads as 0, the same value clearReceivedRevisions stores.
    const qint64 revision = readSetting(table->received_revision_key).toLongLong(&ok);
    return ok ? revision : 0;
}

bool SyncStore::setReceivedRevision(proto::router::SyncDataType type, qint64 revision)
{
    CHECK(database().db().isTransactionActive());
    const SyncTable* table = findSyncTable(type);
    if (!table)
        return false;
    return writeSetting(table->received_revision_key, QString::number(revision));
}

bool SyncStore::clearReceivedRevisions()
{
    for (const SyncTable& table : kSyncTables)
    {
        if (!setReceivedRevision(table.type, 0))
            return false;
    }
    return true;
}

bool SyncStore::discard()
{
    CHECK(database().db().isTransactionActive());

    constexpr qint64 kEmpty = sqlValue(SyncState::EMPTY);
    // The credentials and profiles are not filtered by sync_state, so tombstones become empty rows
    // too. Only the default profile, matched by the nil guid, keeps its name and data and loses
    // just its revision and dirty count.
    static const Statement kStatements[] = {
        {"UPDATE credentials SET name='', data=X'', sync_revision=0, sync_dirty=0, sync_state=?",
         kEmpty, true, false, "Credentials discarded:"},
        {"UPDATE profiles SET name='', data=X'', sync_revision=0, sync_dirty=0, sync_state=? "
         "WHERE guid<>?",
         kEmpty, true, true, "Profiles discarded:"},
        {"UPDATE profiles SET sync_revision=0, sync_dirty=0 WHERE guid=?", 0, false, true, nullptr},
        {"DELETE FROM router_hosts", 0, false, false, "Router hosts discarded:"},
        {"DELETE FROM local_hosts", 0, false, false, "Local hosts discarded:"},
        {"DELETE FROM local_groups", 0, false, false, "Local groups discarded:"},
        {"DELETE FROM sync_sent_records", 0, false, false, nullptr},
    };

    if (!runStatements(database().db(), kStatements, std::size(kStatements)))
        return false;
    return clearReceivedRevisions();
}

bool SyncStore::reset()
{
    CHECK(database().db().isTransactionActive());

    // In each table the DELETE comes first, so the UPDATE after it meets only rows with sync_state
    // 0. The comparison for profiles yields 0 or 1: a default profile with modify_time 0 gets 0,
    // one with modify_time 10 gets 1, and any other guid gets 1.
    static const Statement kStatements[] = {
        {"DELETE FROM credentials WHERE sync_state!=0", 0, false, false, nullptr},
        {"UPDATE credentials SET sync_revision=0, sync_dirty=1", 0, false, false, nullptr},
        {"DELETE FROM profiles WHERE sync_state!=0", 0, false, false, nullptr},
        {"UPDATE profiles SET sync_revision=0, sync_dirty=(guid<>? OR modify_time<>0)", 0, false,
         true, nullptr},
        {"DELETE FROM router_hosts WHERE sync_state!=0", 0, false, false, nullptr},
        {"UPDATE router_hosts SET sync_revision=0, sync_dirty=1", 0, false, false, nullptr},
        {"DELETE FROM local_hosts WHERE sync_state!=0", 0, false, false, nullptr},
        {"UPDATE local_hosts SET sync_revision=0, sync_dirty=1", 0, false, false, nullptr},
        {"DELETE FROM local_groups WHERE sync_state!=0", 0, false, false, nullptr},
        {"UPDATE local_groups SET sync_revision=0, sync_dirty=1", 0, false, false, nullptr},
        {"DELETE FROM sync_sent_records", 0, false, false, nullptr},
    };

    if (!runStatements(database().db(), kStatements, std::size(kStatements)))
        return false;
    return clearReceivedRevisions();
}
