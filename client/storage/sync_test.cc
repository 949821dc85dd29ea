#include "client/config/record_limits.h"
#include "client/storage/credential_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_store.h"
#include "client/storage/sync_transaction.h"

namespace
{

using namespace proto::router;

const QByteArray kStorage = "storage-1";

class SyncTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        RouterConfig router;
        router.address = "router.local";
        router.username = "operator";
        router.password = SecureString(QString("secret"));
        router.sync_enabled = true;
        router.sync_storage_id = kStorage;
        ASSERT_TRUE(RouterStore(db()).writeConfig(router));
    }

    CredentialConfig addCredential(const QString& name = "c")
    {
        CredentialConfig credential;
        credential.name = name;
        credential.username = "u";
        credential.password = SecureString(QString("p"));
        EXPECT_TRUE(CredentialStore(db()).add(credential));
        return credential;
    }

    qint64 column(const char* column, const QString& guid)
    {
        return queryInt(QString("SELECT %1 FROM credentials WHERE guid='%2'").arg(column, guid));
    }
};

TEST_F(SyncTest, BeginOnlyForTheAttachedStorage)
{
    SyncTransaction transaction(db());
    EXPECT_EQ(transaction.begin(QByteArray()), Database::SyncResult::DETACHED);
    EXPECT_FALSE(transaction.isActive());
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(transaction.begin("other"), Database::SyncResult::DETACHED);
    EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    EXPECT_TRUE(transaction.isActive());

    // A second begin rolls the first back.
    ASSERT_TRUE(transaction.storeSentRecord(SYNC_DATA_TYPE_CREDENTIALS, "a", "hash", 1));
    EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    qint64 dirty = -1;
    EXPECT_EQ(transaction.findSentRecord(SYNC_DATA_TYPE_CREDENTIALS, "a", "hash", &dirty),
              Database::FindResult::NOT_FOUND);
    EXPECT_TRUE(transaction.commit());
    EXPECT_FALSE(transaction.storeSentRecord(SYNC_DATA_TYPE_CREDENTIALS, "a", "hash", 1));

    ASSERT_TRUE(RouterStore(db()).clearConfig());
    EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DETACHED);
}

TEST_F(SyncTest, SendAndConfirmKeepsALaterEditDirty)
{
    CredentialConfig credential = addCredential();
    CredentialStore store(db());

    // Sent with counter 1.
    {
        SyncTransaction transaction(db());
        ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
        ASSERT_TRUE(
            transaction.storeSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, "hash", 1));
        ASSERT_TRUE(
            transaction.setRecordSyncRevision(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, -1));
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(column("sync_revision", credential.guid), -1);

    // Edited meanwhile.
    credential.name = "renamed";
    ASSERT_TRUE(store.modify(credential));
    EXPECT_EQ(column("sync_dirty", credential.guid), 2);

    {
        SyncTransaction transaction(db());
        ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
        qint64 dirty = 0;
        ASSERT_EQ(
            transaction.findSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, "hash", &dirty),
            Database::FindResult::FOUND);
        EXPECT_EQ(dirty, 1);
        ASSERT_TRUE(transaction.eraseAllSentRecords(SYNC_DATA_TYPE_CREDENTIALS, credential.guid));
        ASSERT_TRUE(
            transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, 7, dirty));
        EXPECT_FALSE(
            transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, 0, 1));
        EXPECT_FALSE(
            transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, 7, -1));
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(column("sync_revision", credential.guid), 7);
    EXPECT_EQ(column("sync_dirty", credential.guid), 1);
}

TEST_F(SyncTest, ConfirmedTombstonesGoAndMissingRowsComeBackAsTombstones)
{
    const CredentialConfig quiet = addCredential("quiet");
    const CredentialConfig busy = addCredential("busy");
    ASSERT_TRUE(exec("UPDATE credentials SET sync_revision=3, sync_dirty=0"));
    CredentialStore store(db());
    ASSERT_TRUE(store.remove(quiet.id));
    ASSERT_TRUE(store.remove(busy.id));
    ASSERT_TRUE(exec(QString("UPDATE credentials SET sync_dirty=2 WHERE id=%1").arg(busy.id)));

    const QString gone = makeGuid();
    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    ASSERT_TRUE(transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, quiet.guid, 4, 1));
    ASSERT_TRUE(transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, busy.guid, 4, 1));
    ASSERT_TRUE(transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, gone, 9, 1));
    ASSERT_TRUE(transaction.commit());

    EXPECT_EQ(queryInt(QString("SELECT COUNT(*) FROM credentials WHERE id=%1").arg(quiet.id)), 0);
    EXPECT_EQ(column("sync_state", busy.guid), 1);
    EXPECT_EQ(column("sync_dirty", busy.guid), 1);
    EXPECT_EQ(column("sync_state", gone), 1);
    EXPECT_EQ(column("sync_dirty", gone), 1);
    EXPECT_EQ(column("sync_revision", gone), 9);
    EXPECT_GT(column("modify_time", gone), 0);
}

TEST_F(SyncTest, RouterHostIdsAreChecked)
{
    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    for (const char* id : {"0", "abc", "900000005", "-4", ""})
    {
        EXPECT_FALSE(transaction.eraseRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, id)) << id;
        EXPECT_FALSE(transaction.setRecordSyncRevision(SYNC_DATA_TYPE_ROUTER_HOSTS, id, 1)) << id;
    }
    EXPECT_FALSE(transaction.confirmSentRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, "900000005", 2, 1));
    EXPECT_FALSE(transaction.eraseRecord(static_cast<SyncDataType>(42), "x"));

    ASSERT_TRUE(exec("INSERT INTO router_hosts (host_id, data) VALUES (12345, X'01')"));
    EXPECT_TRUE(transaction.setRecordSyncRevision(SYNC_DATA_TYPE_ROUTER_HOSTS, "12345", 6));
    EXPECT_EQ(queryInt("SELECT sync_revision FROM router_hosts WHERE host_id=12345"), 6);
    EXPECT_TRUE(transaction.eraseRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, "12345"));
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM router_hosts"), 0);
}

TEST_F(SyncTest, ReceivedRevisions)
{
    SyncStore store(db());
    EXPECT_EQ(store.receivedRevision(SYNC_DATA_TYPE_PROFILES), 0);
    EXPECT_EQ(store.receivedRevision(static_cast<SyncDataType>(9)), 0);

    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    ASSERT_TRUE(transaction.setReceivedRevision(SYNC_DATA_TYPE_PROFILES, 42));
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(store.receivedRevision(SYNC_DATA_TYPE_PROFILES), 42);

    ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    ASSERT_TRUE(store.clearReceivedRevisions());
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(store.receivedRevision(SYNC_DATA_TYPE_PROFILES), 0);
    EXPECT_EQ(queryInt("SELECT COUNT(*) FROM settings WHERE name LIKE 'received_%' AND value='0'"),
              5);
}

// Every kind of row in every synchronised table, then discard or reset.
TEST_F(SyncTest, DiscardAndResetMatrix)
{
    struct Row
    {
        const char* table;
        const char* key;  // guid, or host id for router hosts
        int state;
        int revision;
        int dirty;
        qint64 modify_time;
        // After discard: -1 deleted, else the state. After reset: -1 deleted, else the dirty count.
        int after_discard;
        int after_reset_dirty;
    };
    const Row rows[] = {
        {"credentials", "c-live", 0, 5, 0, 10, 2, 1},
        {"credentials", "c-tomb", 1, 5, 1, 10, 2, -1},
        {"credentials", "c-empty", 2, 0, 0, 0, 2, -1},
        {"profiles", "p-live", 0, 5, 0, 10, 2, 1},
        {"profiles", "p-tomb", 1, 5, 1, 10, 2, -1},
        {"profiles", ProfileConfig::kDefaultGuid, 0, 5, 1, 0, 0, 0},
        {"router_hosts", "77", 0, 5, 0, 10, -1, 1},
        {"router_hosts", "78", 1, 5, 1, 10, -1, -1},
        {"local_groups", "g-live", 0, 5, 0, 10, -1, 1},
        {"local_groups", "g-tomb", 1, 5, 1, 10, -1, -1},
        {"local_groups", "g-wait", 3, 5, 0, 10, -1, -1},
        {"local_hosts", "h-live", 0, 5, 0, 10, -1, 1},
        {"local_hosts", "h-tomb", 1, 5, 1, 10, -1, -1},
    };

    for (const bool discard : {true, false})
    {
        ASSERT_TRUE(
            exec("DELETE FROM local_hosts; DELETE FROM local_groups; DELETE FROM "
                 "router_hosts; DELETE FROM credentials; DELETE FROM profiles WHERE "
                 "guid<>'00000000-0000-0000-0000-000000000000'"));
        for (const Row& row : rows)
        {
            const bool by_host = QString(row.table) == "router_hosts";
            const QString sql =
                by_host ? QString(
                              "INSERT INTO router_hosts (host_id, data, sync_state, "
                              "sync_revision, sync_dirty, modify_time) VALUES (%1, X'01', "
                              "%2, %3, %4, %5)")
                        : QString(
                              "INSERT OR REPLACE INTO %1 (guid, name, sync_state, sync_revision, "
                              "sync_dirty, modify_time) VALUES ('%2', 'n', %3, %4, %5, %6)")
                              .arg(row.table, row.key);
            const QString filled =
                by_host ? sql.arg(row.key)
                              .arg(row.state)
                              .arg(row.revision)
                              .arg(row.dirty)
                              .arg(row.modify_time)
                        : sql.arg(row.state).arg(row.revision).arg(row.dirty).arg(row.modify_time);
            ASSERT_TRUE(exec(filled)) << filled.toStdString();
        }
        ASSERT_TRUE(exec("INSERT INTO sync_sent_records VALUES (1, 'c-live', X'01', 1)"));

        SyncTransaction transaction(db());
        ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
        SyncStore store(db());
        ASSERT_TRUE(discard ? store.discard() : store.reset());
        ASSERT_TRUE(transaction.commit());

        for (const Row& row : rows)
        {
            const QString where = QString(row.table) == "router_hosts"
                                      ? QString(" FROM router_hosts WHERE host_id=%1").arg(row.key)
                                      : QString(" FROM %1 WHERE guid='%2'").arg(row.table, row.key);
            const qint64 count = queryInt("SELECT COUNT(*)" + where);
            const int expected = discard ? row.after_discard : row.after_reset_dirty;
            const std::string what =
                std::string(discard ? "discard " : "reset ") + row.table + " " + row.key;
            if (expected < 0)
            {
                EXPECT_EQ(count, 0) << what;
                continue;
            }
            ASSERT_EQ(count, 1) << what;
            EXPECT_EQ(queryInt("SELECT sync_revision" + where), 0) << what;
            if (discard)
            {
                EXPECT_EQ(queryInt("SELECT sync_state" + where), expected) << what;
                EXPECT_EQ(queryInt("SELECT sync_dirty" + where), 0) << what;
            }
            else
            {
                EXPECT_EQ(queryInt("SELECT sync_state" + where), 0) << what;
                EXPECT_EQ(queryInt("SELECT sync_dirty" + where), expected) << what;
            }
        }
        EXPECT_EQ(queryInt("SELECT COUNT(*) FROM sync_sent_records"), 0);
        // The default profile keeps its content through a discard.
        EXPECT_EQ(
            queryText(
                "SELECT name FROM profiles WHERE guid='00000000-0000-0000-0000-000000000000'"),
            "n");
    }
}

}  // namespace
