#include "base/crypto/data_cryptor.h"
#include "client/config/record_limits.h"
#include "client/storage/credential_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_transaction.h"

namespace
{

class CredentialStoreTest : public AddressBookTest
{
protected:
    static CredentialConfig credential(const QString& name,
                                       CredentialConfig::Type type = CredentialConfig::Type::ACCESS)
    {
        CredentialConfig config;
        config.name = name;
        config.type = type;
        config.username = "user-" + name;
        config.password = SecureString(QString("pass-" + name));
        return config;
    }
};

TEST_F(CredentialStoreTest, AddFindListAndFilter)
{
    CredentialStore store(db());
    QList<CredentialConfig> list;
    EXPECT_EQ(store.list(&list), Database::ReadResult::OK);
    EXPECT_TRUE(list.isEmpty());

    CredentialConfig b = credential("b");
    CredentialConfig a = credential("A", CredentialConfig::Type::OS);
    CredentialConfig c = credential("c", CredentialConfig::Type::OS);
    ASSERT_TRUE(store.add(b));
    ASSERT_TRUE(store.add(a));
    ASSERT_TRUE(store.add(c));
    EXPECT_TRUE(isCanonicalGuid(b.guid));
    EXPECT_GT(b.id, 0);
    EXPECT_GT(b.modify_time, 0);

    ASSERT_EQ(store.list(&list), Database::ReadResult::OK);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[1].name, "b");
    EXPECT_TRUE(list[1].password == b.password);

    ASSERT_EQ(store.list(&list, CredentialConfig::Type::OS), Database::ReadResult::OK);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "A");
    EXPECT_EQ(list[1].name, "c");

    CredentialConfig found;
    ASSERT_EQ(store.findByGuid(c.guid, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.id, c.id);
    EXPECT_EQ(store.findByGuid(QString(), &found), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(found.id, -1);

    CredentialConfig invalid = credential(QString(65, QChar(0x78)));
    EXPECT_FALSE(store.add(invalid));
    invalid = credential("x");
    invalid.password.clear();
    EXPECT_FALSE(store.add(invalid));
}

TEST_F(CredentialStoreTest, UnreadableRowsAreListedAndReported)
{
    CredentialStore store(db());
    CredentialConfig one = credential("one");
    ASSERT_TRUE(store.add(one));
    DataCryptor::instance().setKey(randomKey());
    CredentialConfig two = credential("two");
    ASSERT_TRUE(store.add(two));

    QList<CredentialConfig> list;
    EXPECT_EQ(store.list(&list), Database::ReadResult::INCOMPLETE);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "one");
    EXPECT_TRUE(list[0].username.isEmpty());
    EXPECT_EQ(list[0].guid, one.guid);

    CredentialConfig found;
    EXPECT_EQ(store.find(one.id, &found), Database::FindResult::UNREADABLE);
    EXPECT_EQ(found.name, "one");

    // A change over unreadable stored data succeeds and drops the stored extra fields.
    found.username = "new";
    found.password = SecureString(QString("new"));
    EXPECT_TRUE(store.modify(found));
    EXPECT_EQ(store.find(one.id, &found), Database::FindResult::FOUND);
    EXPECT_TRUE(found.extra_fields.isEmpty());
}

TEST_F(CredentialStoreTest, RevivalKeepsTheRowIdAndRevision)
{
    CredentialStore store(db());
    CredentialConfig config = credential("c");
    ASSERT_TRUE(store.add(config));
    ASSERT_TRUE(exec("UPDATE credentials SET sync_revision=8, sync_dirty=0"));
    ASSERT_TRUE(store.remove(config.id));
    EXPECT_EQ(queryInt("SELECT sync_state FROM credentials"), 1);
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM credentials"), 1);

    CredentialConfig again = credential("again");
    again.guid = config.guid;
    ASSERT_TRUE(store.add(again));
    EXPECT_EQ(again.id, config.id);
    EXPECT_EQ(queryInt("SELECT sync_revision FROM credentials"), 8);
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM credentials"), 2);
    EXPECT_EQ(queryInt("SELECT sync_state FROM credentials"), 0);

    // A live row of the same guid is not replaced.
    CredentialConfig twin = credential("twin");
    twin.guid = config.guid;
    EXPECT_FALSE(store.add(twin));

    // An empty row left by the synchronisation comes to life the same way.
    qint64 empty_id = 0;
    const QString guid = makeGuid();
    ASSERT_TRUE(store.addEmptyRow(guid, &empty_id));
    EXPECT_FALSE(store.addEmptyRow(guid, &empty_id));
    EXPECT_EQ(empty_id, 0);
    CredentialConfig filled = credential("filled");
    filled.guid = guid;
    ASSERT_TRUE(store.add(filled));
    qint64 row_id = 0;
    ASSERT_EQ(store.findRowIdByGuid(guid, &row_id), Database::FindResult::FOUND);
    EXPECT_EQ(filled.id, row_id);
}

TEST_F(CredentialStoreTest, ModifyKeepsTheStoredGuidAndExtraFields)
{
    CredentialStore store(db());
    CredentialConfig config = credential("c");
    config.extra_fields = "newer client";
    ASSERT_TRUE(store.add(config));

    CredentialConfig edit = config;
    edit.guid = makeGuid();
    edit.extra_fields.clear();
    edit.name = "renamed";
    ASSERT_TRUE(store.modify(edit));

    CredentialConfig found;
    ASSERT_EQ(store.find(config.id, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.guid, config.guid);
    EXPECT_EQ(found.name, "renamed");
    EXPECT_EQ(found.extra_fields, "newer client");
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM credentials"), 2);

    ASSERT_TRUE(store.remove(config.id));  // never sent: deleted
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM credentials"), 0);
    EXPECT_FALSE(store.modify(edit));
    EXPECT_TRUE(store.remove(config.id));
}

TEST_F(CredentialStoreTest, RemoveThatFailsPartWayChangesNothing)
{
    CredentialStore store(db());
    CredentialConfig sent = credential("sent");
    ASSERT_TRUE(store.add(sent));
    ASSERT_TRUE(exec("UPDATE credentials SET sync_revision=-1"));

    // The delete runs, the tombstone update fails: the whole removal rolls back.
    ASSERT_TRUE(
        exec("CREATE TEMP TRIGGER fail BEFORE UPDATE ON credentials "
             "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    EXPECT_FALSE(store.remove(sent.id));
    ASSERT_TRUE(exec("DROP TRIGGER temp.fail"));
    EXPECT_EQ(queryInt("SELECT sync_state FROM credentials"), 0);

    ASSERT_TRUE(store.remove(sent.id));
    EXPECT_EQ(queryInt("SELECT sync_state FROM credentials"), 1);
    CredentialConfig found;
    EXPECT_EQ(store.find(sent.id, &found), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(found.id, -1);
}

TEST_F(CredentialStoreTest, ReceivedRecords)
{
    RouterConfig router;
    router.address = "r";
    router.username = "u";
    router.password = SecureString(QString("p"));
    router.sync_enabled = true;
    router.sync_storage_id = "s";
    ASSERT_TRUE(RouterStore(db()).writeConfig(router));

    CredentialStore store(db());
    CredentialConfig received = credential("received");
    received.guid = makeGuid();
    received.modify_time = 1234;

    SyncTransaction outside(db());
    EXPECT_FALSE(store.storeReceived(outside, received, 3));

    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);
    EXPECT_FALSE(store.storeReceived(transaction, received, 0));
    ASSERT_TRUE(store.storeReceived(transaction, received, 3));
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(queryInt("SELECT modify_time FROM credentials"), 1234);
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM credentials"), 0);

    // A local edit; the same revision again leaves it alone, a newer one overwrites it.
    CredentialConfig found;
    ASSERT_EQ(store.findByGuid(received.guid, &found), Database::FindResult::FOUND);
    found.name = "local";
    ASSERT_TRUE(store.modify(found));
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);
    ASSERT_TRUE(store.storeReceived(transaction, received, 3));
    EXPECT_EQ(queryText("SELECT name FROM credentials"), "local");
    ASSERT_TRUE(store.storeReceived(transaction, received, 4));
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(queryText("SELECT name FROM credentials"), "received");
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM credentials"), 0);
    EXPECT_EQ(queryInt("SELECT id FROM credentials"), found.id);

    QList<CredentialStore::Unsynced> unsynced;
    EXPECT_EQ(store.unsynced(&unsynced), Database::ReadResult::OK);
    EXPECT_TRUE(unsynced.isEmpty());
}

}  // namespace
