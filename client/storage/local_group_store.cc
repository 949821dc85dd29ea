/*
 * Keeps the tree of local groups as rows linked by parent_id and tracks what the router has yet to
 * learn about them. Moves, edits and removals run in a write transaction of their own and raise
 * sync_dirty, while received changes run inside the caller's SyncTransaction and set
 * sync_revision. Both ways of removing share removeGroupTree(), which deletes or tombstones a row
 * by whether its revision is 0. find(), list() and all() read rows in state 0 only, so tombstones,
 * placeholders and waiting groups stay hidden. The helpers do not commit; they return false and
 * leave the outcome to the caller.
 */
#include "client/storage/local_group_store.h"

#include "base/sql/sql_query.h"
#include "base/sql/sql_transaction.h"
#include "client/config/record_limits.h"
#include "client/storage/storage_util.h"
#include "client/storage/sync_rows.h"
#include "client/storage/sync_transaction.h"

#include <QSet>

namespace
{

// The order is fixed by the readers below, which take columns by index: readLocalGroup() reads
// parent, name and comment at 3, 4 and 5. IFNULL turns the NULL parent of a top-level row into 0.
#define FYREL_LOCAL_GROUP_COLUMNS "id, guid, modify_time, IFNULL(parent_id, 0), name, comment"

constexpr SqlTableName kTable = "local_groups";
// The plain columns and the serialised data, for the list of unsent changes.
constexpr SqlText kUnsyncedColumns = FYREL_LOCAL_GROUP_COLUMNS ", data";
// Six plain columns plus data, which readLocalGroupWithData() reads at index 6. A new column has
// to change the list, this count and the indexes together.
constexpr int kUnsyncedColumnCount = 7;

enum class LoopTest
{
    NO_LOOP,
    LOOP,
    // Kept apart from LOOP because only a real loop can be answered by another placement;
    // storeReceived() puts such a group at the root but gives up on a failed query.
    FAILED
};

// Whether putting group |id| under |parent_id| would make it lie below itself. The walk up from
// the parent uses UNION, so it ends even when damaged data already holds a cycle; a query that
// cannot run refuses the change rather than let a cycle in.
LoopTest loopTest(SqlDatabase& db, qint64 id, qint64 parent_id)
{
    // The top level has no ancestors, so nothing can close a loop there.
    if (parent_id <= 0)
        return LoopTest::NO_LOOP;
    if (parent_id == id)
        return LoopTest::LOOP;

    SqlQuery query(db,
                   "WITH RECURSIVE ancestors(id) AS (    SELECT id FROM local_groups WHERE id=?    "
                   "UNION    SELECT g.parent_id FROM local_groups g JOIN ancestors a ON g.id = "
                   "a.id       WHERE g.parent_id IS NOT NULL) SELECT 1 FROM ancestors WHERE id=? "
                   "LIMIT 1");
    // The first value seeds the walk with the new parent, the second is the group looked for among
    // its ancestors. With C(3) in B(2) in A(1), putting 1 under 3 collects 3, 2, 1 and finds 1, so
    // it is a loop.
    query.addInt64(parent_id).addInt64(id);
    switch (query.next())
    {
        case SqlQuery::ROW:
            return LoopTest::LOOP;
        case SqlQuery::DONE:
            return LoopTest::NO_LOOP;
        default:
            LOG_QUERY_ERROR(db);
            return LoopTest::FAILED;
    }
}

// The root followed by every row below it, breadth first, rows of every state. A visited set
// keeps the walk finite whatever the parent references hold.
bool readGroupTree(SqlDatabase& db, qint64 root_id, QList<qint64>* ids)
{
    ids->clear();
    ids->append(root_id);
    QSet<qint64> visited{root_id};

    SqlQuery query(db, "SELECT id FROM local_groups WHERE parent_id=?");
    // The list is both queue and result and grows while it is walked, hence an index and a size
    // read anew each round. For A(1) holding B(2) and D(4), with C(3) in B, it can grow from 1 to
    // 1, 2, 4 and then 1, 2, 4, 3.
    for (qsizetype i = 0; i < ids->size(); ++i)
    {
        query.reset();
        query.addInt64(ids->at(i));
        SqlQuery::StepResult step;
        while ((step = query.next()) == SqlQuery::ROW)
        {
            const qint64 child = query.columnInt64(0);
            if (!visited.contains(child))
            {
                visited.insert(child);
                ids->append(child);
            }
        }
        // The inner loop also ends on an error, and a tree read in part must not be taken for the
        // whole.
        if (step != SqlQuery::DONE)
        {
            LOG_QUERY_ERROR(db);
            return false;
        }
    }
    return true;
}

// Reuses one prepared statement for many rows. The values are bound in the order given, so they
// must follow the order of the question marks in the query.
bool runForId(SqlDatabase& db, SqlQuery& query, std::initializer_list<qint64> values)
{
    query.reset();
    for (qint64 value : values) query.addInt64(value);
    return execOrLog(db, query);
}

bool removeGroupTree(SqlDatabase& db, qint64 group_id)
{
    // The ids are collected before anything is written, since tombstoning clears parent_id and
    // with it the links the walk follows. A later failure leaves the work half done, so callers
    // run this inside a transaction they do not commit on false.
    QList<qint64> ids;
    if (!readGroupTree(db, group_id, &ids))
        return false;

    const qint64 now = storageNow();

    // Revision 0 marks a row the router has not seen, so it can vanish without a trace. Other rows
    // are emptied but kept, with sync_dirty raised, so that the removal can still be sent.
    SqlQuery delete_hosts(db, "DELETE FROM local_hosts WHERE group_id=? AND sync_revision=0");
    SqlQuery tombstone_hosts(
        db,
        "UPDATE local_hosts SET group_id=NULL, name='', comment='', data=X'', credential_id=NULL, "
        "os_credential_id=NULL, profile_id=NULL, modify_time=?, sync_dirty=sync_dirty+1, "
        "sync_state=? WHERE group_id=? AND sync_revision!=0");
    // The state test keeps a group that is already a tombstone from counting one more change.
    // Hosts need no such test, as their tombstones have no group_id left to match.
    SqlQuery tombstone_group(
        db,
        "UPDATE local_groups SET parent_id=NULL, name='', comment='', modify_time=?, "
        "sync_dirty=sync_dirty+1, data=X'', sync_state=? WHERE id=? AND sync_revision!=0 AND "
        "sync_state!=?");

    const qint64 removed = sqlValue(SyncState::REMOVED);
    for (qint64 id : ids)
    {
        if (!runForId(db, delete_hosts, {id}))
            return false;
        if (!runForId(db, tombstone_hosts, {now, removed, id}))
            return false;
        if (!runForId(db, tombstone_group, {now, removed, id, removed}))
            return false;
    }

    // A second pass, after hosts and groups known to the router have let go of their parents, so
    // that none of them still names a group deleted here.
    SqlQuery delete_group(db, "DELETE FROM local_groups WHERE id=? AND sync_revision=0");
    for (qint64 id : ids)
    {
        if (!runForId(db, delete_group, {id}))
            return false;
    }
    return true;
}

// Moves everything below |root_id| that is in state |from| to |to|.
bool setStateBelow(SqlDatabase& db, qint64 root_id, SyncState to, SyncState from)
{
    // The root itself keeps its state, because groups are matched by their parent; its hosts and
    // direct subgroups are the first to change. Filtering on the old state leaves tombstones
    // further down alone.
    QList<qint64> ids;
    if (!readGroupTree(db, root_id, &ids))
        return false;

    SqlQuery hosts(db, "UPDATE local_hosts SET sync_state=? WHERE group_id=? AND sync_state=?");
    SqlQuery groups(db, "UPDATE local_groups SET sync_state=? WHERE parent_id=? AND sync_state=?");
    for (qint64 id : ids)
    {
        if (!runForId(db, hosts, {sqlValue(to), id, sqlValue(from)}))
            return false;
        if (!runForId(db, groups, {sqlValue(to), id, sqlValue(from)}))
            return false;
    }
    return true;
}

void readLocalGroup(SqlQuery& query, LocalGroupConfig* group)
{
    readRecordKeys(query, group);
    group->parent_id = query.columnInt64(3);
    group->name = query.columnText(4);
    group->comment = query.columnText(5);
}

// The plain columns and the data of a group that is not a tombstone; false when the data does
// not parse.
bool readLocalGroupWithData(SqlQuery& query, LocalGroupConfig* group)
{
    readLocalGroup(query, group);
    if (group->setSerializedData(query.columnBlob(6)))
        return true;
    LOG(LS_ERROR) << "Unable to read data of group" << group->id;
    return false;
}

bool readGroups(SqlDatabase& db, SqlQuery& query, QList<LocalGroupConfig>* groups)
{
    return readEachRow(db, query,
                       [groups](SqlQuery& row)
                       {
                           LocalGroupConfig group;
                           readLocalGroup(row, &group);
                           groups->append(group);
                           return true;
                       }) != Database::ReadResult::FAILED;
}

}  // namespace

// Fills in the new id, and a guid when none was given, in the caller's object. No loop test is
// needed, since a row that does not exist yet has nothing below it.
bool LocalGroupStore::add(LocalGroupConfig& group)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(group.isValid()))
        return false;

    if (group.guid.isEmpty())
        group.guid = makeGuid();

    SqlDatabase& db = database_.db();
    // NULLIF stores parent 0 as NULL, the counterpart of IFNULL when reading. The row starts with
    // sync_dirty 1, as a change the router has yet to get.
    SqlQuery query(db,
                   "INSERT INTO local_groups (id, parent_id, name, comment, guid, modify_time, "
                   "sync_dirty) VALUES (NULL, NULLIF(?, 0), ?, ?, ?, ?, 1)");
    query.addInt64(group.parent_id)
        .addText(group.name)
        .addText(group.comment)
        .addText(group.guid)
        .addInt64(storageNow());
    if (!execOrLog(db, query))
        return false;

    group.id = db.lastInsertRowId();
    return true;
}

bool LocalGroupStore::modify(const LocalGroupConfig& group)
{
    CHECK_DATABASE_VALID(database_, false);

    if (!checkParameters(group.isValid()))
        return false;
    return moveOrModify(&group, group.id, group.parent_id);
}

bool LocalGroupStore::move(qint64 id, qint64 parent_id)
{
    CHECK_DATABASE_VALID(database_, false);
    return moveOrModify(nullptr, id, parent_id);
}

// A null |group| changes only the parent; otherwise name and comment are written too. Running the
// loop test inside the write transaction keeps the tree from changing between the test and the
// update.
bool LocalGroupStore::moveOrModify(const LocalGroupConfig* group, qint64 id, qint64 parent_id)
{
    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    switch (loopTest(db, id, parent_id))
    {
        case LoopTest::NO_LOOP:
            break;
        case LoopTest::LOOP:
            LOG(LS_ERROR) << "Group" << id << "cannot be put under" << parent_id;
            return false;
        case LoopTest::FAILED:
            return false;
    }

    SqlQuery query(db, group ? "UPDATE local_groups SET parent_id=NULLIF(?, 0), name=?, comment=?, "
                               "modify_time=?, sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0"
                             : "UPDATE local_groups SET parent_id=NULLIF(?, 0), modify_time=?, "
                               "sync_dirty=sync_dirty+1 WHERE id=? AND sync_state=0");
    // Both statements begin with the parent and end with time and id; the name and comment belong
    // in between, so the binding order matters.
    query.addInt64(parent_id);
    if (group)
        query.addText(group->name).addText(group->comment);
    query.addInt64(storageNow()).addInt64(id);
    // A group that is unknown or not live matches no row, which counts as a failure here and not
    // as an empty success.
    if (!execOnStoredRow(db, query, "Local group", id))
        return false;

    return commitTransaction(transaction);
}

bool LocalGroupStore::remove(qint64 id)
{
    CHECK_DATABASE_VALID(database_, false);

    // Zero stands for the top level and is no group. An unknown positive id, in contrast, goes
    // through and succeeds with nothing changed.
    if (id <= 0)
    {
        LOG(LS_ERROR) << "Invalid group id:" << id;
        return false;
    }

    // A subtree may hold most of the address book, every row of which is changed.
    Database::ScopedPageCache page_cache(database_);
    SqlDatabase& db = database_.db();
    SqlTransaction transaction(db);
    if (!beginWriteTransaction(transaction))
        return false;

    if (!removeGroupTree(db, id))
        return false;

    return commitTransaction(transaction);
}

Database::FindResult LocalGroupStore::find(qint64 id, LocalGroupConfig* group) const
{
    CHECK(group);
    *group = LocalGroupConfig();
    CHECK_DATABASE_VALID(database_, Database::FindResult::FAILED);

    SqlDatabase& db = database_.db();
    SqlQuery query(
        db, "SELECT " FYREL_LOCAL_GROUP_COLUMNS " FROM local_groups WHERE id=? AND sync_state=0");
    query.addInt64(id);
    const Database::FindResult found = stepToRow(db, query);
    if (found == Database::FindResult::FOUND)
        readLocalGroup(query, group);
    return found;
}

bool LocalGroupStore::list(qint64 parent_id, QList<LocalGroupConfig>* groups) const
{
    CHECK(groups);
    groups->clear();
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    // IS is needed because = does not match NULL: parent 0 becomes NULL and so selects the
    // top-level groups.
    SqlQuery query(db,
                   "SELECT " FYREL_LOCAL_GROUP_COLUMNS
                   " FROM local_groups WHERE parent_id IS NULLIF(?, 0) AND sync_state=0 ORDER BY "
                   "casefold(name)");
    query.addInt64(parent_id);
    return readGroups(db, query, groups);
}

bool LocalGroupStore::all(QList<LocalGroupConfig>* groups) const
{
    CHECK(groups);
    groups->clear();
    CHECK_DATABASE_VALID(database_, false);

    SqlDatabase& db = database_.db();
    SqlQuery query(db, "SELECT " FYREL_LOCAL_GROUP_COLUMNS
                       " FROM local_groups WHERE sync_state=0 ORDER BY casefold(name)");
    return readGroups(db, query, groups);
}

Database::FindResult LocalGroupStore::findRowIdByGuid(const QString& guid, qint64* id) const
{
    return SyncRows(database_, kTable).findRowIdByGuid(guid, id);
}

Database::FindResult LocalGroupStore::findGuidByRowId(qint64 id, QString* guid) const
{
    return SyncRows(database_, kTable).findGuidByRowId(id, guid);
}

bool LocalGroupStore::addEmptyRow(const QString& guid, qint64* id)
{
    return SyncRows(database_, kTable).addEmptyRow(guid, id);
}

Database::ReadResult LocalGroupStore::unsynced(QList<Unsynced>* groups) const
{
    return unsynced(keepAll(groups));
}

Database::ReadResult LocalGroupStore::unsynced(const std::function<bool(Unsynced& row)>& take,
                                             std::optional<qint64> after_row) const
{
    // A tombstone keeps its plain columns (emptied), so they are read for it too.
    return SyncRows(database_, kTable)
        .unsynced<LocalGroupConfig>(kUnsyncedColumns, kUnsyncedColumnCount, readLocalGroupWithData,
                                    readLocalGroup, take, after_row);
}

// Places a group sent by the router; its parent_id must already be a local row id. The group may
// be new, replace a placeholder or overwrite an older version, and its state follows from that of
// its parent. True also covers the cases where the received content is deliberately not stored.
bool LocalGroupStore::storeReceived(SyncTransaction& transaction, const LocalGroupConfig& group,
                                    qint64 revision)
{
    if (!SyncRows::checkReceived(transaction, group.isValid() && !group.guid.isEmpty(), revision))
        return false;

    SqlDatabase& db = database_.db();

    // An id still 0 after the lookup means the guid is new; the LIVE default then lets a new group
    // pass the REMOVED test below.
    qint64 id = 0;
    qint64 old_revision = 0;
    SyncState old_state = SyncState::LIVE;
    {
        SqlQuery query(db, "SELECT id, sync_revision, sync_state FROM local_groups WHERE guid=?");
        query.addText(group.guid);
        switch (query.next())
        {
            case SqlQuery::ROW:
                id = query.columnInt64(0);
                old_revision = query.columnInt64(1);
                old_state = static_cast<SyncState>(query.columnInt64(2));
                break;
            case SqlQuery::DONE:
                break;
            default:
                LOG_QUERY_ERROR(db);
                return false;
        }
    }

    // The local removal wins: taking the revision alone leaves the tombstone and its unsent change
    // in place, so the removal can still reach the router.
    if (old_state == SyncState::REMOVED)
    {
        SqlQuery query(db, "UPDATE local_groups SET sync_revision=? WHERE id=?");
        query.addInt64(revision).addInt64(id);
        if (!execOrLog(db, query))
            return false;
        LOG(LS_INFO) << "Group" << id
                     << "is removed on the device and stays removed, revision:" << revision;
        return true;
    }

    // Returning before any write keeps local edits made since that revision, which the update
    // below would overwrite.
    if (id > 0 && old_revision == revision)
        return true;

    qint64 parent_id = group.parent_id;
    SyncState parent_state = SyncState::LIVE;
    // Written to sync_dirty on an update, so accepting a received version normally drops the count
    // of local changes.
    qint64 dirty = 0;

    if (parent_id > 0)
    {
        LoopTest loop = LoopTest::NO_LOOP;
        // A new group has no descendants, so only a row already stored can end up below itself.
        if (id > 0)
            loop = loopTest(db, id, parent_id);
        if (loop == LoopTest::FAILED)
            return false;

        if (loop == LoopTest::LOOP)
        {
            LOG(LS_INFO) << "Received group" << id << "would close a loop under group" << parent_id
                         << "and is put at the root";
            // The root is a place the router did not ask for, so the row is marked changed to send
            // it back. The parent state stays LIVE, hence the group is visible at once.
            parent_id = 0;
            dirty = 1;
        }
        else
        {
            SqlQuery query(db, "SELECT sync_state FROM local_groups WHERE id=?");
            query.addInt64(parent_id);
            // The parent must have a row, if only a placeholder from addEmptyRow(); without one
            // the group is refused.
            if (query.next() != SqlQuery::ROW)
            {
                LOG(LS_ERROR) << "Unable to read group" << parent_id
                              << "of the received group:" << db.lastError();
                return false;
            }
            parent_state = static_cast<SyncState>(query.columnInt64(0));
        }
    }

    // Waiting passes down the tree: a group under a placeholder waits, and so does a group under a
    // waiting one. A REMOVED parent does not count as waiting and is dealt with after the row is
    // written.
    const bool parent_waits =
        parent_state == SyncState::EMPTY || parent_state == SyncState::WAITING;
    const SyncState new_state = parent_waits ? SyncState::WAITING : SyncState::LIVE;

    qint64 row_id = id;
    if (id <= 0)
    {
        // Leaves sync_dirty to the table's default, which suits a new row: only an existing one
        // can have been moved to the root above.
        SqlQuery query(db,
                       "INSERT INTO local_groups (id, parent_id, name, comment, guid, modify_time, "
                       "sync_revision, data, sync_state) VALUES (NULL, NULLIF(?, 0), ?, ?, ?, ?, "
                       "?, ?, ?)");
        query.addInt64(parent_id)
            .addText(group.name)
            .addText(group.comment)
            .addText(group.guid)
            .addInt64(group.modify_time)
            .addInt64(revision)
            .addBlob(group.serializedData())
            .addInt64(sqlValue(new_state));
        if (!execOrLog(db, query))
            return false;
        row_id = db.lastInsertRowId();
    }
    else
    {
        SqlQuery query(db,
                       "UPDATE local_groups SET parent_id=NULLIF(?, 0), name=?, comment=?, "
                       "modify_time=?, sync_revision=?, sync_dirty=?, data=?, sync_state=? WHERE "
                       "id=?");
        query.addInt64(parent_id)
            .addText(group.name)
            .addText(group.comment)
            .addInt64(group.modify_time)
            .addInt64(revision)
            .addInt64(dirty)
            .addBlob(group.serializedData())
            .addInt64(sqlValue(new_state))
            .addInt64(id);
        if (!execOrLog(db, query))
            return false;
    }

    // Done after storing on purpose: the row now carries its revision, so removeGroupTree() turns
    // it into a tombstone to be sent instead of deleting it silently.
    if (parent_state == SyncState::REMOVED)
    {
        LOG(LS_INFO) << "Received group" << row_id
                     << "lies in a group removed on the device and is removed too";
        return removeGroupTree(db, row_id);
    }

    if (parent_waits)
        LOG(LS_INFO) << "Received group" << row_id << "waits for group" << parent_id;

    // What lies below must follow the change. When a placeholder or waiting group becomes LIVE,
    // its WAITING rows are released; when a live group starts to wait, its LIVE rows are hidden
    // with it. A new row has nothing below.
    if (id > 0 && old_state != new_state)
    {
        if (!setStateBelow(db, row_id, new_state,
                           new_state == SyncState::LIVE ? SyncState::WAITING : SyncState::LIVE))
        {
            return false;
        }
    }
    return true;
}

bool LocalGroupStore::eraseReceived(SyncTransaction& transaction, const QString& guid)
{
    // The writes below go through the shared database handle, so this test is what ties them to
    // the caller's transaction.
    if (!transaction.isActive())
    {
        LOG(LS_ERROR) << "The transaction is not active";
        return false;
    }

    qint64 id = 0;
    switch (findRowIdByGuid(guid, &id))
    {
        case Database::FindResult::FOUND:
            break;
        // Nothing to erase is a success, so receiving the same deletion twice does no harm.
        case Database::FindResult::NOT_FOUND:
            return true;
        default:
            return false;
    }

    LOG(LS_INFO) << "Group" << id << "is removed by the router with what lies below it";
    SqlDatabase& db = database_.db();
    if (!removeGroupTree(db, id))
        return false;

    // removeGroupTree() leaves a group the router had seen as a tombstone, but the router already
    // knows of this removal, so the row goes too. Tombstones made below it stay to be sent.
    SqlQuery query(db, "DELETE FROM local_groups WHERE id=?");
    query.addInt64(id);
    return execOrLog(db, query);
}
