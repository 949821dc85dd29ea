#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/storage_test_util.h"

#include "client/config/host_config.h"

namespace
{

class RouterHostStoreTest : public AddressBookTest
{
protected:
    static RouterHostConfig host(uint64_t id, bool with_credentials = true)
    {
        RouterHostConfig config;
        config.host_id = id;
        if (with_credentials)
        {
            config.username = "u";
            config.password = SecureString(QString("p"));
        }
        return config;
    }

    QString row(uint64_t id)
    {
        if (queryInt(QString("SELECT COUNT(*) FROM router_hosts WHERE host_id=%1").arg(id)) == 0)
            return "missing";
        return QString("%1/%2")
            .arg(queryInt(QString("SELECT sync_state FROM router_hosts WHERE host_id=%1").arg(id)))
            .arg(queryInt(QString("SELECT sync_dirty FROM router_hosts WHERE host_id=%1").arg(id)));
    }

    qint64 addProfile()
    {
        ProfileConfig profile;
        profile.name = "p";
        EXPECT_TRUE(ProfileStore(db()).add(profile));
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
    ASSERT_TRUE(exec("UPDATE router_hosts SET sync_revision=6, sync_dirty=0 WHERE host_id=200"));

    ASSERT_TRUE(store.remove(100));
    ASSERT_TRUE(store.remove(200));
    EXPECT_TRUE(store.remove(300));
    EXPECT_EQ(row(100), "missing");
    EXPECT_EQ(row(200), "1/1");

    // Revival keeps the revision.
    ASSERT_TRUE(store.add(host(200)));
    EXPECT_EQ(row(200), "0/2");
    EXPECT_EQ(queryInt("SELECT sync_revision FROM router_hosts WHERE host_id=200"), 6);

    // An edit that leaves nothing kept removes the row; one that keeps a profile does not.
    const qint64 profile = addProfile();
    ASSERT_TRUE(store.add(host(400)));
    ASSERT_TRUE(store.modify(host(400, false)));
    EXPECT_EQ(row(400), "missing");
    ASSERT_TRUE(store.add(host(500)));
    ASSERT_TRUE(store.setProfileId(500, profile));
    ASSERT_TRUE(store.modify(host(500, false)));
    EXPECT_EQ(row(500).left(1), "0");

    // A profile alone creates a row; clearing it removes the row again.
    ASSERT_TRUE(store.setProfileId(600, profile));
    EXPECT_EQ(row(600), "0/1");
    ASSERT_TRUE(store.setProfileId(600, 0));
    EXPECT_EQ(row(600), "missing");
    EXPECT_FALSE(store.setProfileId(900000002, profile));

    EXPECT_TRUE(store.setOsCredentialId(700, 0));
    EXPECT_EQ(row(700), "missing");
    EXPECT_FALSE(store.updateCheckTime(700));
    EXPECT_FALSE(store.modify(host(700)));

    // The profile of a host follows its row, or falls back to the default.
    EXPECT_EQ(ProfileStore(db()).hostProfile(HostConfig::forRouterHost(500, "h")).id, profile);
    EXPECT_TRUE(ProfileStore(db()).hostProfile(HostConfig::forRouterHost(555, "h")).isDefault());
}

TEST_F(RouterHostStoreTest, OutdatedGivesAtMostTenNeverCheckedFirst)
{
    RouterHostStore store(db());
    for (uint64_t id = 1; id <= 15; ++id) ASSERT_TRUE(store.add(host(id)));
    ASSERT_TRUE(store.add(host(50)));
    ASSERT_TRUE(store.add(host(51)));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(exec(
        QString("UPDATE router_hosts SET check_time=%1 WHERE host_id=50").arg(now - 8 * 86400)));
    ASSERT_TRUE(
        exec(QString("UPDATE router_hosts SET check_time=%1 WHERE host_id=51").arg(now - 86400)));

    QList<unsigned long long> ids;
    ASSERT_TRUE(store.outdated(&ids));
    ASSERT_EQ(ids.size(), 10);
    for (unsigned long long id : ids) EXPECT_LE(id, 15u);

    // Once the never-checked ones are stamped, the one checked 8 days ago comes; the recent one
    // never.
    for (uint64_t id = 1; id <= 15; ++id) ASSERT_TRUE(store.updateCheckTime(id));
    ASSERT_TRUE(store.outdated(&ids));
    EXPECT_EQ(ids, QList<unsigned long long>({50}));
    EXPECT_EQ(queryInt("SELECT MAX(sync_dirty) FROM router_hosts"), 1);

    ASSERT_TRUE(exec("UPDATE router_hosts SET sync_revision=2 WHERE host_id=50"));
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
    EXPECT_EQ(found.host_id, 0u);

    // modify keeps the stored extra fields.
    RouterHostConfig edit = host(123);
    edit.username = "other";
    ASSERT_TRUE(store.modify(edit));
    ASSERT_EQ(store.find(123, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.username, "other");
    EXPECT_EQ(found.extra_fields, "newer");
    EXPECT_EQ(store.credentials(123)->username, "other");
    EXPECT_FALSE(store.credentials(124).has_value());

    // A blob moved to another host's row does not open there.
    ASSERT_TRUE(store.add(host(125)));
    ASSERT_TRUE(
        exec("UPDATE router_hosts SET data=(SELECT data FROM router_hosts WHERE host_id=123) "
             "WHERE host_id=125"));
    EXPECT_EQ(store.find(125, &found), Database::FindResult::UNREADABLE);
    QList<RouterHostConfig> list;
    EXPECT_EQ(store.list(&list), Database::ReadResult::INCOMPLETE);
    EXPECT_EQ(list.size(), 2);
}

}  // namespace
