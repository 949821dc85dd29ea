/*
 * Drives RouterHostStore against a test database and checks the outcome both through the store's
 * own calls and through raw SQL on router_hosts. The helpers build a host, render a row's sync
 * columns as text and create a profile to point at. States the tests don't reach through the
 * store, such as a row the router has confirmed or an old check time, are set with direct UPDATE
 * statements between store calls.
 */
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/storage_test_util.h"

#include "client/config/host_config.h"

using namespace Qt::StringLiterals;

namespace
{

class RouterHostStoreTest : public AddressBookTest
{
protected:
    // Without credentials the config carries just the ID, which is what modify() needs to empty a
    // row.
    static RouterHostConfig host(uint64_t id, bool with_credentials = true)
    {
        RouterHostConfig config;
        config.host_id = id;
        if (with_credentials)
        {
            config.username = u"u"_s;
            config.password = SecureString(u"p"_s);
        }
        return config;
    }

    // Gives "sync_state/sync_dirty", so "0/1" is a live row with one unsent change and "1/1" a
    // tombstone still to be sent. The count runs first so that an absent row can't be mistaken for
    // one holding zeros.
    QString row(uint64_t id)
    {
        if (queryInt(u"SELECT COUNT(*) FROM router_hosts WHERE host_id=%1"_s.arg(id)) == 0)
            return u"missing"_s;
        return u"%1/%2"_s
            .arg(queryInt(u"SELECT sync_state FROM router_hosts WHERE host_id=%1"_s.arg(id)))
            .arg(queryInt(u"SELECT sync_dirty FROM router_hosts WHERE host_id=%1"_s.arg(id)));
    }

    qint64 addProfile()
    {
        ProfileConfig profile;
        profile.name = u"p"_s;
        EXPECT_TRUE(ProfileStore(db()).add(profile));
        // add() has filled in the ID on the object by now; a 0 here would make setProfileId()
        // clear the profile instead of setting it.
        return profile.id;
    }
};

TEST_F(RouterHostStoreTest, TriggerDeletesOrTombstones)
{
    RouterHostStore store(db());
    ASSERT_TRUE(store.add(host(100)));
    ASSERT_TRUE(store.add(host(200)));
    EXPECT_FALSE(store.add(host(200)));        // a live row is not replaced
    EXPECT_FALSE(store.add(host(900000001)));  // temporary host
    // Puts host 200 in the state of a row the router has confirmed, while host 100 stays never
    // sent, so the two removals below take different paths through the trigger.
    ASSERT_TRUE(exec(u"UPDATE router_hosts SET sync_revision=6, sync_dirty=0 WHERE host_id=200"_s));

    ASSERT_TRUE(store.remove(100));
    ASSERT_TRUE(store.remove(200));
    // Removing a host that has no row counts as success.
    EXPECT_TRUE(store.remove(300));
    EXPECT_EQ(row(100), u"missing"_s);
    EXPECT_EQ(row(200), u"1/1"_s);

    // Revival keeps the revision.
    ASSERT_TRUE(store.add(host(200)));
    // sync_dirty counts changes rather than flagging them: the removal made it 1 and the revival
    // makes it 2.
    EXPECT_EQ(row(200), u"0/2"_s);
    EXPECT_EQ(queryInt(u"SELECT sync_revision FROM router_hosts WHERE host_id=200"_s), 6);

    // An edit that leaves nothing kept removes the row; one that keeps a profile does not.
    const qint64 profile = addProfile();
    ASSERT_TRUE(store.add(host(400)));
    ASSERT_TRUE(store.modify(host(400, false)));
    EXPECT_EQ(row(400), u"missing"_s);
    ASSERT_TRUE(store.add(host(500)));
    ASSERT_TRUE(store.setProfileId(500, profile));
    ASSERT_TRUE(store.modify(host(500, false)));
    // Just the state digit is compared, as the dirty count depends on how many writes led here.
    EXPECT_EQ(row(500).left(1), u"0"_s);

    // A profile alone creates a row; clearing it removes the row again.
    ASSERT_TRUE(store.setProfileId(600, profile));
    EXPECT_EQ(row(600), u"0/1"_s);
    ASSERT_TRUE(store.setProfileId(600, 0));
    EXPECT_EQ(row(600), u"missing"_s);
    EXPECT_FALSE(store.setProfileId(900000002, profile));

    // Clearing a value on an absent row succeeds and creates nothing, whereas updateCheckTime()
    // and modify() need an existing row.
    EXPECT_TRUE(store.setOsCredentialId(700, 0));
    EXPECT_EQ(row(700), u"missing"_s);
    EXPECT_FALSE(store.updateCheckTime(700));
    EXPECT_FALSE(store.modify(host(700)));

    // The profile of a host follows its row, or falls back to the default.
    EXPECT_EQ(ProfileStore(db()).hostProfile(HostConfig::forRouterHost(500, u"h"_s)).id, profile);
    EXPECT_TRUE(ProfileStore(db()).hostProfile(HostConfig::forRouterHost(555, u"h"_s)).isDefault());
}

TEST_F(RouterHostStoreTest, OutdatedGivesAtMostTenNeverCheckedFirst)
{
    RouterHostStore store(db());
    // Fifteen never-checked hosts exceed kOutdatedLimit, so the cut to ten shows.
    for (uint64_t id = 1; id <= 15; ++id) ASSERT_TRUE(store.add(host(id)));
    ASSERT_TRUE(store.add(host(50)));
    ASSERT_TRUE(store.add(host(51)));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Eight days is 691200 seconds, past kCheckInterval (604800); host 51, at one day, is well
    // inside it.
    ASSERT_TRUE(
        exec(u"UPDATE router_hosts SET check_time=%1 WHERE host_id=50"_s.arg(now - 8 * 86400)));
    ASSERT_TRUE(exec(u"UPDATE router_hosts SET check_time=%1 WHERE host_id=51"_s.arg(now - 86400)));

    QList<unsigned long long> ids;
    ASSERT_TRUE(store.outdated(&ids));
    ASSERT_EQ(ids.size(), 10);
    // Host 50 is overdue but doesn't appear while never-checked hosts fill the limit.
    for (unsigned long long id : ids) EXPECT_LE(id, 15u);

    // Once the never-checked ones are stamped, the one checked 8 days ago comes; the recent one
    // never.
    for (uint64_t id = 1; id <= 15; ++id) ASSERT_TRUE(store.updateCheckTime(id));
    ASSERT_TRUE(store.outdated(&ids));
    // The list still held ten IDs from the first call, so this also shows that outdated() replaces
    // its contents.
    EXPECT_EQ(ids, QList<unsigned long long>({50}));
    // Stamping a check time is not a change to synchronise: the count is still the 1 that add()
    // left.
    EXPECT_EQ(queryInt(u"SELECT MAX(sync_dirty) FROM router_hosts"_s), 1);

    // With a revision set, remove() leaves a tombstone instead of deleting the row, and outdated()
    // has to pass over it.
    ASSERT_TRUE(exec(u"UPDATE router_hosts SET sync_revision=2 WHERE host_id=50"_s));
    ASSERT_TRUE(store.remove(50));
    ASSERT_TRUE(store.outdated(&ids));
    EXPECT_TRUE(ids.isEmpty());
}

TEST_F(RouterHostStoreTest, FindAndCredentials)
{
    RouterHostStore store(db());
    RouterHostConfig config = host(123);
    config.extra_fields = "newer";
    ASSERT_TRUE(store.add(config));

    RouterHostConfig found;
    ASSERT_EQ(store.find(123, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.extra_fields, "newer");
    EXPECT_EQ(store.find(124, &found), Database::FindResult::NOT_FOUND);
    // The output is reset even when nothing is found; it held host 123 a moment ago.
    EXPECT_EQ(found.host_id, 0u);

    // modify keeps the stored extra fields.
    RouterHostConfig edit = host(123);
    edit.username = u"other"_s;
    ASSERT_TRUE(store.modify(edit));
    ASSERT_EQ(store.find(123, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.username, u"other"_s);
    EXPECT_EQ(found.extra_fields, "newer");
    EXPECT_EQ(store.credentials(123)->username, u"other"_s);
    EXPECT_FALSE(store.credentials(124).has_value());

    // A blob moved to another host's row does not open there.
    ASSERT_TRUE(store.add(host(125)));
    ASSERT_TRUE(
        exec(u"UPDATE router_hosts SET data=(SELECT data FROM router_hosts WHERE host_id=123) "_s
             "WHERE host_id=125"));
    EXPECT_EQ(store.find(125, &found), Database::FindResult::UNREADABLE);
    QList<RouterHostConfig> list;
    EXPECT_EQ(store.list(&list), Database::ReadResult::INCOMPLETE);
    // The unreadable row is still counted in the list, and INCOMPLETE is the sign that not every
    // entry could be opened.
    EXPECT_EQ(list.size(), 2);
}

}  // namespace
