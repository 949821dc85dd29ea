/*
 * Exercises SyncTransaction and SyncStore against a database that holds a router configuration
 * with one attached storage. The tests open a transaction with begin, call the methods under check
 * and read the raw columns back with SQL, because what counts is the stored revision, dirty count
 * and state of each row. Some starting states are written straight into the tables with exec. The
 * last test runs discard and reset over the same set of rows.
 */
#include "client/config/record_limits.h"
#include "client/storage/credential_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_store.h"
#include "client/storage/sync_transaction.h"

using namespace Qt::StringLiterals;

namespace
{

using namespace proto::router;

// SetUp stores this id in the router configuration; begin accepts only an equal one.
const QByteArray kStorage = "storage-1";

class SyncTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        RouterConfig router;
        router.address = u"router.local"_s;
        router.username = u"operator"_s;
        router.password = SecureString(u"secret"_s);
        router.sync_enabled = true;
        router.sync_storage_id = kStorage;
        // Without this configuration begin would find no router and report DETACHED.
        ASSERT_TRUE(RouterStore(db()).writeConfig(router));
    }

    // The tests use the guid and id of the returned object without setting them, so add has to
    // fill them in.
    CredentialConfig addCredential(const QString& name = u"c"_s)
    {
        CredentialConfig credential;
        credential.name = name;
        credential.username = u"u"_s;
        credential.password = SecureString(u"p"_s);
        EXPECT_TRUE(CredentialStore(db()).add(credential));
        return credential;
    }

    qint64 column(const char* column, const QString& guid)
    {
        return queryInt(
            u"SELECT %1 FROM credentials WHERE guid='%2'"_s.arg(QLatin1String(column), guid));
    }
};

TEST_F(SyncTest, BeginOnlyForTheAttachedStorage)
{
    SyncTransaction transaction(db());
    // A refused begin leaves no transaction behind, so isActive and commit are false after it.
    EXPECT_EQ(transaction.begin(QByteArray()), Database::SyncResult::DETACHED);
    EXPECT_FALSE(transaction.isActive());
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(transaction.begin("other"), Database::SyncResult::DETACHED);
    EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    EXPECT_TRUE(transaction.isActive());

    // A second begin rolls the first back.
    ASSERT_TRUE(transaction.storeSentRecord(SYNC_DATA_TYPE_CREDENTIALS, u"a"_s, "hash", 1));
    EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    qint64 dirty = -1;
    EXPECT_EQ(transaction.findSentRecord(SYNC_DATA_TYPE_CREDENTIALS, u"a"_s, "hash", &dirty),
              Database::FindResult::NOT_FOUND);
    EXPECT_TRUE(transaction.commit());
    // commit gives up the transaction, so a write after it is refused until the next begin.
    EXPECT_FALSE(transaction.storeSentRecord(SYNC_DATA_TYPE_CREDENTIALS, u"a"_s, "hash", 1));

    // With the configuration cleared, even the right storage id no longer counts as attached.
    ASSERT_TRUE(RouterStore(db()).clearConfig());
    EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DETACHED);
}

// Follows one credential through a send, an edit and a confirmation. Its dirty count is 1 when
// sent and 2 after the edit; confirming the sent 1 leaves 2 - 1 = 1, so the edit still waits to be
// sent.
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
        // -1 marks the row as sent and not yet confirmed; the confirmation later replaces it with
        // 7.
        ASSERT_TRUE(
            transaction.setRecordSyncRevision(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, -1));
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(column("sync_revision", credential.guid), -1);

    // Edited meanwhile.
    credential.name = u"renamed"_s;
    ASSERT_TRUE(store.modify(credential));
    EXPECT_EQ(column("sync_dirty", credential.guid), 2);

    {
        SyncTransaction transaction(db());
        ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
        qint64 dirty = 0;
        // The hash is the one stored at sending time, and the counter that comes back is the 1 of
        // that moment, not the row's present 2.
        ASSERT_EQ(
            transaction.findSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, "hash", &dirty),
            Database::FindResult::FOUND);
        EXPECT_EQ(dirty, 1);
        ASSERT_TRUE(transaction.eraseAllSentRecords(SYNC_DATA_TYPE_CREDENTIALS, credential.guid));
        ASSERT_TRUE(
            transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, 7, dirty));
        // Revision 0 and a negative counter are turned down before any SQL runs, so the values
        // checked below still come from the first confirmation.
        EXPECT_FALSE(
            transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, 0, 1));
        EXPECT_FALSE(
            transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, credential.guid, 7, -1));
        ASSERT_TRUE(transaction.commit());
    }
    EXPECT_EQ(column("sync_revision", credential.guid), 7);
    EXPECT_EQ(column("sync_dirty", credential.guid), 1);
}

// Three ids meet a confirmation with counter 1: a removed record without further changes, a
// removed one changed again, and one whose row does not exist.
TEST_F(SyncTest, ConfirmedTombstonesGoAndMissingRowsComeBackAsTombstones)
{
    const CredentialConfig quiet = addCredential(u"quiet"_s);
    const CredentialConfig busy = addCredential(u"busy"_s);
    ASSERT_TRUE(exec(u"UPDATE credentials SET sync_revision=3, sync_dirty=0"_s));
    CredentialStore store(db());
    ASSERT_TRUE(store.remove(quiet.id));
    ASSERT_TRUE(store.remove(busy.id));
    // A count of 2 stands for a change after the send, so one stays when 1 is subtracted.
    ASSERT_TRUE(exec(u"UPDATE credentials SET sync_dirty=2 WHERE id=%1"_s.arg(busy.id)));

    // No row has this guid, so the UPDATE in confirmSentRecord matches nothing and a tombstone is
    // inserted.
    const QString gone = makeGuid();
    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
    ASSERT_TRUE(transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, quiet.guid, 4, 1));
    ASSERT_TRUE(transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, busy.guid, 4, 1));
    ASSERT_TRUE(transaction.confirmSentRecord(SYNC_DATA_TYPE_CREDENTIALS, gone, 9, 1));
    ASSERT_TRUE(transaction.commit());

    // quiet fell to a dirty count of 0 as a tombstone and was deleted; busy stopped at 1 and
    // stays.
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM credentials WHERE id=%1"_s.arg(quiet.id)), 0);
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
    // Each id fails isRecordKey, so addRecordId refuses it and the statement is not executed.
    for (const char* id : {"0", "abc", "900000005", "-4", ""})
    {
        EXPECT_FALSE(transaction.eraseRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, QLatin1String(id))) << id;
        EXPECT_FALSE(
            transaction.setRecordSyncRevision(SYNC_DATA_TYPE_ROUTER_HOSTS, QLatin1String(id), 1))
            << id;
    }
    EXPECT_FALSE(transaction.confirmSentRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, u"900000005"_s, 2, 1));
    // No entry of kSyncTables has this type, so findSyncTable gives null.
    EXPECT_FALSE(transaction.eraseRecord(static_cast<SyncDataType>(42), u"x"_s));

    ASSERT_TRUE(exec(u"INSERT INTO router_hosts (host_id, data) VALUES (12345, X'01')"_s));
    EXPECT_TRUE(transaction.setRecordSyncRevision(SYNC_DATA_TYPE_ROUTER_HOSTS, u"12345"_s, 6));
    EXPECT_EQ(queryInt(u"SELECT sync_revision FROM router_hosts WHERE host_id=12345"_s), 6);
    EXPECT_TRUE(transaction.eraseRecord(SYNC_DATA_TYPE_ROUTER_HOSTS, u"12345"_s));
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM router_hosts"_s), 0);
}

TEST_F(SyncTest, UnsyncedRecordsAreFoundByTheirIds)
{
    const CredentialConfig dirty = addCredential(u"dirty"_s);
    const CredentialConfig clean = addCredential(u"clean"_s);
    ASSERT_TRUE(exec(
        u"UPDATE credentials SET sync_revision=4, sync_dirty=0 WHERE guid='%1'"_s.arg(clean.guid)));
    ASSERT_TRUE(
        exec(u"INSERT INTO router_hosts (host_id, data, sync_revision, sync_dirty) "
             "VALUES (12345, X'01', 6, 2)"_s));

    SyncTransaction transaction(db());
    qint64 revision = -1;
    EXPECT_EQ(transaction.findUnsyncedRecord(SYNC_DATA_TYPE_CREDENTIALS, dirty.guid, &revision),
              Database::FindResult::FAILED);
    ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);

    // A new record is found with revision 0, so only the result, not the revision, tells a hit
    // from a miss. The upper-case guid misses because ids are compared as text, and the
    // credential's guid misses among profiles because each kind has its own table. 012345 parses
    // to 12345, whose text form differs from the id given.
    const struct
    {
        SyncDataType type;
        QString id;
        Database::FindResult found;
        qint64 revision;
    } cases[] = {
        {SYNC_DATA_TYPE_CREDENTIALS, dirty.guid, Database::FindResult::FOUND, 0},
        {SYNC_DATA_TYPE_CREDENTIALS, clean.guid, Database::FindResult::NOT_FOUND, 0},
        {SYNC_DATA_TYPE_CREDENTIALS, dirty.guid.toUpper(), Database::FindResult::NOT_FOUND, 0},
        {SYNC_DATA_TYPE_PROFILES, dirty.guid, Database::FindResult::NOT_FOUND, 0},
        {SYNC_DATA_TYPE_ROUTER_HOSTS, u"12345"_s, Database::FindResult::FOUND, 6},
        // Only the form the device sends names the row.
        {SYNC_DATA_TYPE_ROUTER_HOSTS, u"012345"_s, Database::FindResult::NOT_FOUND, 0},
        {SYNC_DATA_TYPE_ROUTER_HOSTS, u"abc"_s, Database::FindResult::NOT_FOUND, 0},
        {SYNC_DATA_TYPE_ROUTER_HOSTS, u"900000005"_s, Database::FindResult::NOT_FOUND, 0},
    };
    for (const auto& c : cases)
    {
        // Starting from -1 shows that the call writes 0 on a miss too.
        revision = -1;
        EXPECT_EQ(transaction.findUnsyncedRecord(c.type, c.id, &revision), c.found)
            << c.type << " " << c.id.toStdString();
        EXPECT_EQ(revision, c.revision) << c.type << " " << c.id.toStdString();
    }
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
    // clearReceivedRevisions checks for an active transaction on the database; the one opened by
    // SyncTransaction serves, since both work on the same database.
    ASSERT_TRUE(store.clearReceivedRevisions());
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(store.receivedRevision(SYNC_DATA_TYPE_PROFILES), 0);
    // Clearing writes a '0' row for each of the five tables, also for the four that had no
    // revision before.
    EXPECT_EQ(
        queryInt(u"SELECT COUNT(*) FROM settings WHERE name LIKE 'received_%' AND value='0'"_s), 5);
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
    // Live rows have state 0. discard turns credentials and profiles into state 2 whatever they
    // were, except for the default profile, which stays at 0; reset deletes each row whose state
    // is not 0. The default profile has modify_time 0, so reset leaves it with a dirty count of 0
    // where other live rows get 1.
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
            exec(u"DELETE FROM local_hosts; DELETE FROM local_groups; DELETE FROM "_s
                 "router_hosts; DELETE FROM credentials; DELETE FROM profiles WHERE "
                 "guid<>'00000000-0000-0000-0000-000000000000'"));
        for (const Row& row : rows)
        {
            const bool by_host = QLatin1String(row.table) == QLatin1String("router_hosts");
            // The default profile is spared by the clearing above, so guid tables use INSERT OR
            // REPLACE. Here arg fills %1 and %2 only for those tables; the host text keeps all its
            // markers for the next step.
            const QString sql =
                by_host ? u"INSERT INTO router_hosts (host_id, data, sync_state, "
                          u"sync_revision, sync_dirty, modify_time) VALUES (%1, X'01', "
                          u"%2, %3, %4, %5)"_s
                        : u"INSERT OR REPLACE INTO %1 (guid, name, sync_state, sync_revision, "
                          u"sync_dirty, modify_time) VALUES ('%2', 'n', %3, %4, %5, %6)"_s.arg(
                              QLatin1String(row.table), QLatin1String(row.key));
            // arg replaces the lowest marker left, so the chained values land in the order state,
            // revision, dirty count, modify_time, after the key for router hosts.
            const QString filled =
                by_host ? sql.arg(QLatin1String(row.key))
                              .arg(row.state)
                              .arg(row.revision)
                              .arg(row.dirty)
                              .arg(row.modify_time)
                        : sql.arg(row.state).arg(row.revision).arg(row.dirty).arg(row.modify_time);
            ASSERT_TRUE(exec(filled)) << filled.toStdString();
        }
        // Gives the operation a sent record to delete; without it the count of 0 checked below
        // would prove nothing.
        ASSERT_TRUE(exec(u"INSERT INTO sync_sent_records VALUES (1, 'c-live', X'01', 1)"_s));

        SyncTransaction transaction(db());
        ASSERT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
        SyncStore store(db());
        ASSERT_TRUE(discard ? store.discard() : store.reset());
        ASSERT_TRUE(transaction.commit());

        for (const Row& row : rows)
        {
            const QString where =
                QLatin1String(row.table) == QLatin1String("router_hosts")
                    ? u" FROM router_hosts WHERE host_id=%1"_s.arg(QLatin1String(row.key))
                    : u" FROM %1 WHERE guid='%2'"_s.arg(QLatin1String(row.table),
                                                        QLatin1String(row.key));
            const qint64 count = queryInt(u"SELECT COUNT(*)"_s + where);
            const int expected = discard ? row.after_discard : row.after_reset_dirty;
            const std::string what =
                std::string(discard ? "discard " : "reset ") + row.table + " " + row.key;
            if (expected < 0)
            {
                EXPECT_EQ(count, 0) << what;
                // A deleted row has no columns left to read, so its checks end here.
                continue;
            }
            ASSERT_EQ(count, 1) << what;
            EXPECT_EQ(queryInt(u"SELECT sync_revision"_s + where), 0) << what;
            // The expected number is a state after discard and a dirty count after reset; the
            // other column has to be 0 in both cases.
            if (discard)
            {
                EXPECT_EQ(queryInt(u"SELECT sync_state"_s + where), expected) << what;
                EXPECT_EQ(queryInt(u"SELECT sync_dirty"_s + where), 0) << what;
            }
            else
            {
                EXPECT_EQ(queryInt(u"SELECT sync_state"_s + where), 0) << what;
                EXPECT_EQ(queryInt(u"SELECT sync_dirty"_s + where), expected) << what;
            }
        }
        EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM sync_sent_records"_s), 0);
        // The default profile keeps its content through a discard.
        EXPECT_EQ(
            queryText(
                u"SELECT name FROM profiles WHERE guid='00000000-0000-0000-0000-000000000000'"_s),
            u"n"_s);
    }
}

}  // namespace
