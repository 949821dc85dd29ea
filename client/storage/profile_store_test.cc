#include "client/config/record_limits.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_transaction.h"

using namespace Qt::StringLiterals;

namespace
{

using ProfileStoreTest = AddressBookTest;

ProfileConfig profile(const QString& name)
{
    ProfileConfig config;
    config.name = name;
    config.udp_methods = 1;
    return config;
}

TEST_F(ProfileStoreTest, DefaultProfileFirstAndProtected)
{
    ProfileStore store(db());
    QList<ProfileConfig> list;
    ASSERT_EQ(store.list(&list), Database::ReadResult::OK);
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(list[0].isDefault());
    QList<ProfileStore::Unsynced> unsynced;
    EXPECT_EQ(store.unsynced(&unsynced), Database::ReadResult::OK);
    EXPECT_TRUE(unsynced.isEmpty());

    for (const char* name : {"beta", "Alpha", "0 first"})
    {
        ProfileConfig config = profile(QString::fromUtf8(name));
        ASSERT_TRUE(store.add(config));
        EXPECT_TRUE(isCanonicalGuid(config.guid));
    }
    ASSERT_EQ(store.list(&list), Database::ReadResult::OK);
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(list[0].isDefault());
    EXPECT_EQ(list[1].name, u"0 first"_s);
    EXPECT_EQ(list[2].name, u"Alpha"_s);
    EXPECT_EQ(list[3].name, u"beta"_s);

    const qint64 default_id = list[0].id;
    EXPECT_FALSE(store.remove(default_id));
    EXPECT_FALSE(store.remove(9999));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 4);

    ProfileConfig named_default = list[0];
    named_default.name = u"x"_s;
    EXPECT_FALSE(store.modify(named_default));
    ProfileConfig changed_default = list[0];
    changed_default.udp_methods = 3;
    ASSERT_TRUE(store.modify(changed_default));
    ASSERT_EQ(store.unsynced(&unsynced), Database::ReadResult::OK);
    ASSERT_EQ(unsynced.size(), 3 + 1);

    ProfileConfig nil_named = profile(u"named"_s);
    nil_named.guid = QLatin1String(ProfileConfig::kDefaultGuid);
    EXPECT_FALSE(store.add(nil_named));
}

TEST_F(ProfileStoreTest, RemoveAndTombstones)
{
    ProfileStore store(db());
    ProfileConfig sent = profile(u"sent"_s);
    ASSERT_TRUE(store.add(sent));
    ASSERT_TRUE(exec(u"UPDATE profiles SET sync_revision=2 WHERE id=%1"_s.arg(sent.id)));
    ASSERT_TRUE(store.remove(sent.id));
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM profiles WHERE id=%1"_s.arg(sent.id)), 1);
    EXPECT_FALSE(store.remove(sent.id));  // a tombstone is not found

    ProfileConfig again = profile(u"again"_s);
    again.guid = sent.guid;
    EXPECT_FALSE(store.add(again));  // profiles are not revived by add

    ProfileConfig fresh = profile(u"fresh"_s);
    ASSERT_TRUE(store.add(fresh));
    ASSERT_TRUE(store.remove(fresh.id));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles WHERE id=%1"_s.arg(fresh.id)), 0);
}

TEST_F(ProfileStoreTest, ModifyKeepsStoredExtraFields)
{
    ProfileStore store(db());
    ProfileConfig config = profile(u"p"_s);
    config.extra_fields = "kept";
    ASSERT_TRUE(store.add(config));

    ProfileConfig edit = config;
    edit.extra_fields.clear();
    edit.udp_methods = 16;
    ASSERT_TRUE(store.modify(edit));
    ProfileConfig found;
    ASSERT_EQ(store.find(config.id, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.extra_fields, "kept");
    EXPECT_EQ(found.udp_methods, 16u);

    // Damaged stored data: the change still goes through, without the lost extra fields.
    ASSERT_TRUE(exec(u"UPDATE profiles SET data=X'FFFF' WHERE id=%1"_s.arg(config.id)));
    EXPECT_EQ(store.find(config.id, &found), Database::FindResult::UNREADABLE);
    EXPECT_EQ(found.name, u"p"_s);
    QList<ProfileConfig> list;
    EXPECT_EQ(store.list(&list), Database::ReadResult::INCOMPLETE);
    ASSERT_TRUE(store.modify(edit));
    ASSERT_EQ(store.find(config.id, &found), Database::FindResult::FOUND);
    EXPECT_TRUE(found.extra_fields.isEmpty());
}

TEST_F(ProfileStoreTest, DefaultProfileFallsBack)
{
    ProfileStore store(db());
    ASSERT_TRUE(exec(u"DELETE FROM profiles"_s));
    const ProfileConfig fallback = store.defaultProfile();
    EXPECT_EQ(fallback.id, 0);
    EXPECT_TRUE(fallback.isDefault());
    EXPECT_EQ(fallback.udp_methods, 31u);
    EXPECT_TRUE(fallback.desktop.audio());

    // The next opening brings the row back.
    Database::select(database_id_);
    EXPECT_EQ(
        queryInt(
            u"SELECT COUNT(*) FROM profiles WHERE guid='00000000-0000-0000-0000-000000000000'"_s),
        1);
    EXPECT_TRUE(store.ensureDefaultProfile());
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM profiles"_s), 1);
}

TEST_F(ProfileStoreTest, ReceivedProfiles)
{
    RouterConfig router;
    router.address = u"r"_s;
    router.username = u"u"_s;
    router.password = SecureString(u"p"_s);
    router.sync_enabled = true;
    router.sync_storage_id = "s";
    ASSERT_TRUE(RouterStore(db()).writeConfig(router));

    ProfileStore store(db());
    qint64 empty_id = 0;
    const QString guid = makeGuid();
    ASSERT_TRUE(store.addEmptyRow(guid, &empty_id));

    ProfileConfig received = profile(u"received"_s);
    received.guid = guid;
    received.modify_time = 77;
    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);
    EXPECT_FALSE(store.storeReceived(transaction, received, 0));
    ASSERT_TRUE(store.storeReceived(transaction, received, 2));
    ProfileConfig received_default;
    received_default.guid = QLatin1String(ProfileConfig::kDefaultGuid);
    received_default.udp_methods = 4;
    ASSERT_TRUE(store.storeReceived(transaction, received_default, 5));
    ASSERT_TRUE(transaction.commit());

    ProfileConfig found;
    ASSERT_EQ(store.find(empty_id, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.name, u"received"_s);
    EXPECT_EQ(found.modify_time, 77);
    EXPECT_EQ(store.defaultProfile().udp_methods, 4u);
}

}  // namespace
