/*
 * Exercises the group store against a real table, checking rows with direct SQL as well as through
 * the store, since tombstones and waiting groups do not show in its lists. SetUp() builds one
 * small tree in which some rows look known to the router and others do not, and the tests move,
 * remove, list and receive groups on it. groupRow() and hostRow() condense a row into one string,
 * so a single comparison covers state, parent and unsent changes.
 */
#include "client/config/record_limits.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_transaction.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{

// One small tree:    A        E
//                   / \       with a host in A, B and C. A, C and the hosts in A and C
//                  B   D      were seen by the router.
//                  |
//                  C
class LocalGroupStoreTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        // Parents come first, as each child needs the id its parent was given.
        a_ = addGroup(u"A"_s, 0);
        b_ = addGroup(u"B"_s, a_);
        c_ = addGroup(u"C"_s, b_);
        d_ = addGroup(u"D"_s, a_);
        e_ = addGroup(u"E"_s, 0);
        ha_ = addHost(u"in A"_s, a_);
        hb_ = addHost(u"in B"_s, b_);
        hc_ = addHost(u"in C"_s, c_);
        // Stands in for an exchange with the router: a non-zero revision and no unsent change. B,
        // D, E and the host in B keep revision 0 and the sync_dirty of 1 that add() wrote, so a
        // removal takes both paths.
        ASSERT_TRUE(exec(
            u"UPDATE local_groups SET sync_revision=3, sync_dirty=0 WHERE id IN (%1, %2)"_s.arg(a_)
                .arg(c_)));
        ASSERT_TRUE(exec(
            u"UPDATE local_hosts SET sync_revision=3, sync_dirty=0 WHERE id IN (%1, %2)"_s.arg(ha_)
                .arg(hc_)));
    }

    qint64 addGroup(const QString& name, qint64 parent)
    {
        LocalGroupConfig group;
        group.name = name;
        group.parent_id = parent;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }

    qint64 addHost(const QString& name, qint64 group)
    {
        LocalHostConfig host;
        host.name = name;
        host.address = u"10.0.0.1"_s;
        host.group_id = group;
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    // "missing", or "state/parent/dirty" of a group row.
    QString groupRow(qint64 id)
    {
        // Tested first, so that a deleted row cannot be confused with one whose values are all 0.
        if (queryInt(u"SELECT COUNT(*) FROM local_groups WHERE id=%1"_s.arg(id)) == 0)
            return u"missing"_s;
        return u"%1/%2/%3"_s
            .arg(queryInt(u"SELECT sync_state FROM local_groups WHERE id=%1"_s.arg(id)))
            .arg(queryInt(u"SELECT IFNULL(parent_id, 0) FROM local_groups WHERE id=%1"_s.arg(id)))
            .arg(queryInt(u"SELECT sync_dirty FROM local_groups WHERE id=%1"_s.arg(id)));
    }

    // Same format as groupRow(), with the group of the host in the middle.
    QString hostRow(qint64 id)
    {
        if (queryInt(u"SELECT COUNT(*) FROM local_hosts WHERE id=%1"_s.arg(id)) == 0)
            return u"missing"_s;
        return u"%1/%2/%3"_s
            .arg(queryInt(u"SELECT sync_state FROM local_hosts WHERE id=%1"_s.arg(id)))
            .arg(queryInt(u"SELECT IFNULL(group_id, 0) FROM local_hosts WHERE id=%1"_s.arg(id)))
            .arg(queryInt(u"SELECT sync_dirty FROM local_hosts WHERE id=%1"_s.arg(id)));
    }

    // Stores a router with sync enabled. Its storage id is the "s" that the test later passes to
    // SyncTransaction::begin().
    void attach()
    {
        RouterConfig router;
        router.address = u"r"_s;
        router.username = u"u"_s;
        router.password = SecureString(u"p"_s);
        router.sync_enabled = true;
        router.sync_storage_id = "s";
        ASSERT_TRUE(RouterStore(db()).writeConfig(router));
    }

    qint64 a_ = 0, b_ = 0, c_ = 0, d_ = 0, e_ = 0;
    qint64 ha_ = 0, hb_ = 0, hc_ = 0;
};

TEST_F(LocalGroupStoreTest, MovesThatWouldCloseALoopAreRefused)
{
    struct Case
    {
        const char* what;
        char group;
        char parent;  // '0': the top level
        bool allowed;
    };
    // The cases share one tree and build on each other, so their order matters. Once B is in D and
    // A is in E, the ancestors of C are B, D, A and E, which is why E under C is refused.
    const Case cases[] = {
        {"A under itself", 'A', 'A', false},
        {"A under its child", 'A', 'B', false},
        {"A under its grandchild", 'A', 'C', false},
        {"B under its sibling", 'B', 'D', true},
        {"A under E", 'A', 'E', true},
        {"E under C", 'E', 'C', false},  // A, and so C, are now in E
        {"C to the top", 'C', '0', true},
    };
    auto idOf = [this](char name) -> qint64
    {
        switch (name)
        {
            case 'A':
                return a_;
            case 'B':
                return b_;
            case 'C':
                return c_;
            case 'D':
                return d_;
            case 'E':
                return e_;
            default:
                return 0;
        }
    };

    LocalGroupStore store(db());
    for (const Case& c : cases)
    {
        const qint64 id = idOf(c.group);
        const qint64 parent = idOf(c.parent);
        // A refused move must leave the whole row as it was, including the count of unsent
        // changes.
        const QString before = groupRow(id);
        EXPECT_EQ(store.move(id, parent), c.allowed) << c.what;
        if (c.allowed)
            EXPECT_EQ(
                queryInt(u"SELECT IFNULL(parent_id, 0) FROM local_groups WHERE id=%1"_s.arg(id)),
                parent)
                << c.what;
        else
            EXPECT_EQ(groupRow(id), before) << c.what;
    }

    // modify applies the same test.
    LocalGroupConfig group;
    // A was put in E by the cases above, so giving E the parent A would close a loop.
    ASSERT_EQ(store.find(e_, &group), Database::FindResult::FOUND);
    group.parent_id = a_;
    EXPECT_FALSE(store.modify(group));
    // The top level passes the loop test, so it is the update matching no row that makes this
    // fail.
    EXPECT_FALSE(store.move(9999, 0));
}

TEST_F(LocalGroupStoreTest, WalksEndOnDamagedCycles)
{
    // Damaged data: B and C point at each other. The walks stay finite.
    ASSERT_TRUE(exec(u"UPDATE local_groups SET parent_id=%1 WHERE id=%2"_s.arg(c_).arg(b_)));
    LocalGroupStore store(db());
    // The walk from B collects B and C and then meets B again, which UNION drops, so it ends.
    EXPECT_TRUE(store.move(e_, b_));   // E is not among B's ancestors
    EXPECT_FALSE(store.move(b_, c_));  // B is among C's
    // The tree read from B holds B, C and also E, which was moved there above. B, with revision 0,
    // is deleted, while C had been seen and stays as a tombstone.
    EXPECT_TRUE(store.remove(b_));
    EXPECT_EQ(groupRow(b_), u"missing"_s);
    EXPECT_EQ(groupRow(c_).left(1), u"1"_s);
}

TEST_F(LocalGroupStoreTest, RemovingASubtree)
{
    LocalGroupStore store(db());
    EXPECT_FALSE(store.remove(0));
    EXPECT_FALSE(store.remove(-5));
    // The tree of an unknown id is just that id, and statements that match no row still succeed.
    EXPECT_TRUE(store.remove(9999));

    ASSERT_TRUE(store.remove(a_));
    // SetUp() left A with no unsent change, so the removal brings the count from 0 to 1.
    EXPECT_EQ(groupRow(a_), u"1/0/1"_s);    // seen: tombstone at the top, one more change
    EXPECT_EQ(groupRow(b_), u"missing"_s);  // never seen: gone
    EXPECT_EQ(groupRow(c_), u"1/0/1"_s);
    EXPECT_EQ(groupRow(d_), u"missing"_s);
    EXPECT_EQ(groupRow(e_), u"0/0/1"_s);  // untouched
    EXPECT_EQ(hostRow(ha_), u"1/0/1"_s);
    EXPECT_EQ(hostRow(hb_), u"missing"_s);
    EXPECT_EQ(hostRow(hc_), u"1/0/1"_s);
    // The tombstone keeps its row but not its content.
    EXPECT_EQ(queryText(u"SELECT name FROM local_groups WHERE id=%1"_s.arg(a_)), u""_s);

    QList<LocalGroupConfig> groups;
    ASSERT_TRUE(store.all(&groups));
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].name, u"E"_s);

    QList<LocalGroupStore::Unsynced> unsynced;
    ASSERT_EQ(store.unsynced(&unsynced), Database::ReadResult::OK);
    int removed = 0;
    for (const auto& entry : unsynced) removed += entry.removed ? 1 : 0;
    // A and C are the two tombstones; B and D left no row that could be reported.
    EXPECT_EQ(removed, 2);

    LocalGroupConfig group;
    EXPECT_EQ(store.find(a_, &group), Database::FindResult::NOT_FOUND);
    // find() resets its output even when nothing is found, so the id has to be set again. The
    // update then fails because it accepts live rows only.
    group.id = a_;
    group.name = u"x"_s;
    EXPECT_FALSE(store.modify(group));
}

TEST_F(LocalGroupStoreTest, ListAndOrder)
{
    LocalGroupStore store(db());
    addGroup(u"b"_s, 0);
    addGroup(u"Z"_s, 0);
    QList<LocalGroupConfig> top;
    ASSERT_TRUE(store.list(0, &top));
    QStringList names;
    for (const LocalGroupConfig& group : top) names << group.name;
    // Case is ignored: plain byte order would put "b" last, after "Z".
    EXPECT_EQ(names, QStringList({u"A"_s, u"b"_s, u"E"_s, u"Z"_s}));
    ASSERT_TRUE(store.list(a_, &top));
    // Only B and D lie directly in A; C is one level deeper.
    EXPECT_EQ(top.size(), 2);

    LocalGroupConfig twin;
    twin.name = u"twin"_s;
    // A guid already in the table makes the insert fail.
    twin.guid = top[0].guid;
    EXPECT_FALSE(store.add(twin));
}

TEST_F(LocalGroupStoreTest, ReceivedGroupsFindTheirPlace)
{
    attach();
    LocalGroupStore store(db());
    LocalHostStore hosts(db());

    const QString parent_guid = makeGuid();
    qint64 placeholder = 0;
    // The placeholder gives a parent known only by its guid a row id, which the child can refer to
    // before the parent arrives.
    ASSERT_TRUE(store.addEmptyRow(parent_guid, &placeholder));

    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);

    // A child arrives before its parent: it waits, and so does a host received into it.
    LocalGroupConfig child;
    child.name = u"child"_s;
    child.guid = makeGuid();
    child.parent_id = placeholder;
    ASSERT_TRUE(store.storeReceived(transaction, child, 4));
    qint64 child_id = 0;
    ASSERT_EQ(store.findRowIdByGuid(child.guid, &child_id), Database::FindResult::FOUND);
    // State 3 is the waiting one: the parent is still a placeholder. Nothing is marked as unsent.
    EXPECT_EQ(groupRow(child_id), u"3/%1/0"_s.arg(placeholder));

    LocalHostConfig host;
    host.name = u"waiting host"_s;
    host.address = u"h"_s;
    host.guid = makeGuid();
    host.group_id = child_id;
    ASSERT_TRUE(hosts.storeReceived(transaction, host, 2));
    QList<LocalHostConfig> found;
    // The host is stored but must stay out of search results as long as its group waits.
    EXPECT_EQ(hosts.search(u"waiting"_s, &found), Database::ReadResult::OK);
    EXPECT_TRUE(found.isEmpty());

    // The parent arrives at the top level: everything below it is released.
    LocalGroupConfig parent;
    parent.name = u"parent"_s;
    parent.guid = parent_guid;
    ASSERT_TRUE(store.storeReceived(transaction, parent, 5));
    // The placeholder turns live at the top level, and setStateBelow() then releases the child
    // and, one level down, its host.
    EXPECT_EQ(groupRow(placeholder), u"0/0/0"_s);
    EXPECT_EQ(groupRow(child_id).left(1), u"0"_s);
    EXPECT_EQ(hosts.search(u"waiting"_s, &found), Database::ReadResult::OK);
    EXPECT_EQ(found.size(), 1);

    // The same revision again changes nothing.
    ASSERT_TRUE(exec(u"UPDATE local_groups SET name='local' WHERE id=%1"_s.arg(placeholder)));
    // Revision 5 is already stored, so the call returns before writing and the name set by hand
    // survives.
    ASSERT_TRUE(store.storeReceived(transaction, parent, 5));
    EXPECT_EQ(queryText(u"SELECT name FROM local_groups WHERE id=%1"_s.arg(placeholder)),
              u"local"_s);

    // A received group that would lie below its own child goes to the top, to be sent back.
    LocalGroupConfig looping = parent;
    looping.parent_id = child_id;
    ASSERT_TRUE(store.storeReceived(transaction, looping, 6));
    // The walk up from the child meets the group itself, so parent 0 is stored, and the final 1
    // marks the new place as unsent.
    EXPECT_EQ(groupRow(placeholder), u"0/0/1"_s);

    // A received version of a group removed here only takes the revision.
    ASSERT_TRUE(transaction.commit());
    // remove() opens a write transaction of its own, so the sync transaction is committed before
    // it and begun again after it.
    ASSERT_TRUE(store.remove(a_));
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);
    LocalGroupConfig removed;
    removed.name = u"A again"_s;
    // The guid outlives the removal, which is how a received version is matched to the tombstone.
    ASSERT_EQ(store.findGuidByRowId(a_, &removed.guid), Database::FindResult::FOUND);
    ASSERT_TRUE(store.storeReceived(transaction, removed, 9));
    // The count of 1 comes from the local removal and is not cleared by the received version.
    EXPECT_EQ(groupRow(a_), u"1/0/1"_s);
    EXPECT_EQ(queryInt(u"SELECT sync_revision FROM local_groups WHERE id=%1"_s.arg(a_)), 9);

    // A group received under a group removed here is removed at once, and that goes back.
    LocalGroupConfig orphan;
    orphan.name = u"orphan"_s;
    orphan.guid = makeGuid();
    orphan.parent_id = a_;
    ASSERT_TRUE(store.storeReceived(transaction, orphan, 3));
    qint64 orphan_id = 0;
    ASSERT_EQ(store.findRowIdByGuid(orphan.guid, &orphan_id), Database::FindResult::FOUND);
    // The group is first stored with revision 3, so its removal leaves a tombstone at the top with
    // one unsent change and not a missing row.
    EXPECT_EQ(groupRow(orphan_id), u"1/0/1"_s);

    // The router's deletion removes the row outright and tombstones what it had seen below.
    ASSERT_TRUE(store.eraseReceived(transaction, parent_guid));
    EXPECT_EQ(groupRow(placeholder), u"missing"_s);
    // A deletion for a guid that is not stored here is accepted as already done.
    EXPECT_TRUE(store.eraseReceived(transaction, makeGuid()));
    ASSERT_TRUE(transaction.commit());
    // The child was received with revision 4, so it outlives its deleted parent as a tombstone,
    // detached from it and waiting to be sent.
    EXPECT_EQ(groupRow(child_id), u"1/0/1"_s);
}

}  // namespace
