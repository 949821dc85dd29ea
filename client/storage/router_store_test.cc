/*
 * Checks how RouterStore merges a saved account with the stored one and what each change of
 * storage does to the records. The fixture writes a starting record directly, bypassing save(),
 * and adds a credential that looks confirmed by the router. Each such test then makes a store call
 * and reads back the record and, where records are affected, the credential's sync columns.
 * Comparing the raw settings text shows whether a call wrote anything.
 */
#include "base/crypto/data_cryptor.h"
#include "client/config/record_limits.h"
#include "client/storage/credential_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_store.h"

using namespace Qt::StringLiterals;

namespace
{

class RouterStoreTest : public AddressBookTest
{
protected:
    // Synchronisation is left off, so tests that need it turn it on. Passing another user name
    // gives a different account, while a changed password does not.
    static RouterConfig account(const QString& user = u"operator"_s)
    {
        RouterConfig router;
        router.address = u"router.local"_s;
        router.username = user;
        router.password = SecureString(u"secret"_s);
        return router;
    }

    // Writes the stored record as it is, without the adjustments of save().
    void store(RouterConfig router) { ASSERT_TRUE(RouterStore(db()).writeConfig(router)); }

    // EXPECT_EQ doesn't stop the test, so after a failed read the caller goes on with whatever
    // find() left in the object.
    RouterConfig stored()
    {
        RouterConfig router;
        EXPECT_EQ(RouterStore(db()).find(&router), Database::FindResult::FOUND);
        return router;
    }

    // One live credential that the router has confirmed: how it ends up tells discard from reset.
    qint64 addSyncedCredential()
    {
        CredentialConfig credential;
        credential.name = u"c"_s;
        credential.username = u"u"_s;
        credential.password = SecureString(u"p"_s);
        EXPECT_TRUE(CredentialStore(db()).add(credential));
        // Revision 5 with nothing dirty is the starting point: reset() turns it into revision 0
        // and dirty 1, discard() moves sync_state to 2, and an untouched record keeps 5 and 0.
        EXPECT_TRUE(exec(u"UPDATE credentials SET sync_revision=5, sync_dirty=0 WHERE id=%1"_s.arg(
            credential.id)));
        return credential.id;
    }
};

TEST_F(RouterStoreTest, FindWithoutRowGivesDefaults)
{
    RouterConfig router;
    // A leftover value that find() must clear even though there is no row.
    router.address = u"x"_s;
    EXPECT_EQ(RouterStore(db()).find(&router), Database::FindResult::NOT_FOUND);
    EXPECT_TRUE(router.address.isEmpty());
    EXPECT_EQ(router.session_type, proto::router::SESSION_TYPE_OPERATOR);
    EXPECT_TRUE(router.enabled);
    EXPECT_FALSE(router.sync_enabled);
}

TEST_F(RouterStoreTest, UnreadableRows)
{
    ASSERT_TRUE(exec(u"INSERT INTO settings VALUES ('router', '!!not base64!!')"_s));
    RouterConfig router;
    EXPECT_EQ(RouterStore(db()).find(&router), Database::FindResult::UNREADABLE);
    EXPECT_EQ(router.database_guid, database_id_);

    // Writing doesn't read the old value, so a good record can replace the broken one.
    store(account());
    // Now the record itself is well formed but was sealed under another key, which has to give the
    // same result as damaged text.
    DataCryptor::instance().setKey(randomKey());
    EXPECT_EQ(RouterStore(db()).find(&router), Database::FindResult::UNREADABLE);
    EXPECT_TRUE(router.username.isEmpty());
}

TEST_F(RouterStoreTest, SaveCarriesTheUserGuidAndTheAttachment)
{
    RouterConfig attached = account();
    attached.user_guid = u"user-1"_s;
    attached.sync_enabled = true;
    attached.sync_storage_id = "storage-1";
    attached.sync_storage_key = SecureByteArray(QByteArray(32, 'k'));
    store(attached);

    // Same account, no user guid given, the caller's attachment ignored.
    RouterConfig edited = account();
    edited.password = SecureString(u"changed"_s);
    // Must be on, or save() would take the detaching branch and clear the attachment instead of
    // carrying it over.
    edited.sync_enabled = true;
    edited.sync_storage_id = "forged";
    edited.sync_reset_pending = true;
    ASSERT_TRUE(RouterStore(db()).save(edited));
    RouterConfig read = stored();
    EXPECT_EQ(read.user_guid, u"user-1"_s);
    EXPECT_EQ(read.sync_storage_id, "storage-1");
    EXPECT_TRUE(read.sync_storage_key == attached.sync_storage_key);
    EXPECT_FALSE(read.sync_reset_pending);
    EXPECT_TRUE(read.password == edited.password);
    // The guid comes from the open database through find(); the caller never set it.
    EXPECT_EQ(read.database_guid, database_id_);

    // Another account with synchronisation left on keeps the guid too (the stored one has one).
    RouterConfig other = account(u"someone-else"_s);
    other.sync_enabled = true;
    // The stored record already has synchronisation on, so isSyncConfirmationNeeded() is false and
    // save() doesn't treat this as a move to another account.
    ASSERT_TRUE(RouterStore(db()).save(other));
    EXPECT_EQ(stored().user_guid, u"user-1"_s);
    EXPECT_EQ(stored().sync_storage_id, "storage-1");
}

TEST_F(RouterStoreTest, SaveMovingSyncToAnotherAccountDropsTheGuid)
{
    RouterConfig current = account();
    current.user_guid = u"user-1"_s;
    // With the stored side off, turning synchronisation on is a new decision, unlike in the
    // previous test.
    store(current);  // synchronisation off

    RouterConfig other = account(u"someone-else"_s);
    other.sync_enabled = true;  // turning it on for another account needs confirmation
    ASSERT_TRUE(RouterStore(db()).save(other));
    EXPECT_TRUE(stored().user_guid.isEmpty());
}

TEST_F(RouterStoreTest, SaveWithSyncOffDetaches)
{
    RouterConfig attached = account();
    attached.sync_enabled = true;
    attached.sync_storage_id = "storage-1";
    attached.sync_storage_key = SecureByteArray(QByteArray(32, 'k'));
    // Set so that the check below can show save() clearing it along with the ID and key.
    attached.sync_reset_pending = true;
    store(attached);
    const qint64 id = addSyncedCredential();

    RouterConfig off = account();
    // The argument has synchronisation off while the stored record names a storage, so save()
    // calls SyncStore::reset() before writing.
    ASSERT_TRUE(RouterStore(db()).save(off));
    const RouterConfig read = stored();
    EXPECT_FALSE(read.sync_enabled);
    EXPECT_TRUE(read.sync_storage_id.isEmpty());
    EXPECT_TRUE(read.sync_storage_key.isEmpty());
    EXPECT_FALSE(read.sync_reset_pending);
    // The records stay and go to whatever storage comes next.
    EXPECT_EQ(queryInt(u"SELECT sync_revision FROM credentials WHERE id=%1"_s.arg(id)), 0);
    // Dirty 1 marks the credential as unsent again.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials WHERE id=%1"_s.arg(id)), 1);
}

TEST_F(RouterStoreTest, SaveThatFailsPartWayChangesNothing)
{
    RouterConfig attached = account();
    attached.sync_enabled = true;
    attached.sync_storage_id = "storage-1";
    store(attached);
    const qint64 id = addSyncedCredential();

    // The reset of the records runs, then writing the record fails: all of it rolls back.
    ASSERT_TRUE(
        exec(u"CREATE TEMP TRIGGER fail_router BEFORE UPDATE ON settings "_s
             u"WHEN NEW.name='router' BEGIN SELECT RAISE(ABORT, 'injected'); END"_s));
    // Between them the two triggers catch the settings write whether it runs as an UPDATE or an
    // INSERT. RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so
    // the earlier reset is undone only if save() rolls back.
    ASSERT_TRUE(
        exec(u"CREATE TEMP TRIGGER fail_router_insert BEFORE INSERT ON settings "_s
             u"WHEN NEW.name='router' BEGIN SELECT RAISE(ABORT, 'injected'); END"_s));
    EXPECT_FALSE(RouterStore(db()).save(account()));
    ASSERT_TRUE(exec(u"DROP TRIGGER temp.fail_router"_s));
    ASSERT_TRUE(exec(u"DROP TRIGGER temp.fail_router_insert"_s));

    EXPECT_EQ(stored().sync_storage_id, "storage-1");
    // Still 5 and 0: the reset that had already run was rolled back with the failed write.
    EXPECT_EQ(queryInt(u"SELECT sync_revision FROM credentials WHERE id=%1"_s.arg(id)), 5);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials WHERE id=%1"_s.arg(id)), 0);
}

TEST_F(RouterStoreTest, SetSyncStorageChoosesDiscardOrReset)
{
    // What should have happened to the confirmed credential, read from its sync columns.
    enum Outcome
    {
        DISCARD,
        RESET,
        UNTOUCHED
    };
    // One call of setSyncStorage(): stored_id and stored_pending describe the saved record,
    // new_id, reset and caller_pending the arguments, and the last two fields the expected result.
    struct Case
    {
        const char* what;
        QByteArray stored_id;
        QByteArray new_id;
        bool reset;
        bool stored_pending;
        bool caller_pending;
        Outcome outcome;
        bool pending_after;
    };
    // The first three rows differ only in the pending flags. In the third the stored flag is set,
    // so discard is false and the records are reset; the caller's flag is not, so clear_pending is
    // false and the flag is still set afterwards. The last row shows the flag being cleared
    // without a change of storage.
    const Case cases[] = {
        {"storage reset elsewhere", "A", "B", true, false, false, DISCARD, false},
        {"our own reset pending", "A", "B", true, true, true, RESET, false},
        {"our reset pending, caller unaware", "A", "B", true, true, false, RESET, true},
        {"moved without reset", "A", "B", false, false, false, RESET, false},
        {"first attachment", "", "B", true, false, false, RESET, false},
        {"same storage", "A", "A", true, false, false, UNTOUCHED, false},
        {"same storage, reset done", "A", "A", false, true, true, UNTOUCHED, false},
    };

    for (const Case& c : cases)
    {
        // Credentials from the previous case are dropped, while store() below simply overwrites
        // the one router row.
        ASSERT_TRUE(exec(u"DELETE FROM credentials"_s));
        RouterConfig current = account();
        current.sync_enabled = true;
        current.sync_storage_id = c.stored_id;
        // The same key is passed to setSyncStorage() in every case, so with an unchanged ID only
        // the pending flag can cause a write.
        current.sync_storage_key = SecureByteArray(QByteArray(32, 'k'));
        current.sync_reset_pending = c.stored_pending;
        store(current);
        const qint64 id = addSyncedCredential();

        // Synchronisation is off in this copy, which doesn't matter: setSyncStorage() looks at the
        // stored setting and takes just the account and the pending flag from its caller.
        RouterConfig caller = account();
        caller.sync_reset_pending = c.caller_pending;
        EXPECT_EQ(RouterStore(db()).setSyncStorage(caller, c.new_id,
                                                   SecureByteArray(QByteArray(32, 'k')), c.reset),
                  Database::SyncResult::DONE)
            << c.what;

        const QString where = u" FROM credentials WHERE id=%1"_s.arg(id);
        switch (c.outcome)
        {
            case DISCARD:
                // State 2 sets a discarded record apart from a live one, which has 0.
                EXPECT_EQ(queryInt(u"SELECT sync_state"_s + where), 2) << c.what;
                break;
            case RESET:
                EXPECT_EQ(queryInt(u"SELECT sync_state"_s + where), 0) << c.what;
                EXPECT_EQ(queryInt(u"SELECT sync_revision"_s + where), 0) << c.what;
                EXPECT_EQ(queryInt(u"SELECT sync_dirty"_s + where), 1) << c.what;
                break;
            case UNTOUCHED:
                EXPECT_EQ(queryInt(u"SELECT sync_revision"_s + where), 5) << c.what;
                EXPECT_EQ(queryInt(u"SELECT sync_dirty"_s + where), 0) << c.what;
                break;
        }
        const RouterConfig after = stored();
        EXPECT_EQ(after.sync_storage_id, c.new_id) << c.what;
        EXPECT_EQ(after.sync_reset_pending, c.pending_after) << c.what;
    }
}

TEST_F(RouterStoreTest, SetSyncStorageDetachedCasesAndNoWrite)
{
    RouterStore routers(db());
    const SecureByteArray key(QByteArray(32, 'k'));
    // No record at all gives DETACHED, not FAILED, as nothing went wrong with the database.
    EXPECT_EQ(routers.setSyncStorage(account(), "A", key, false), Database::SyncResult::DETACHED);

    store(account());  // synchronisation off
    EXPECT_EQ(routers.setSyncStorage(account(), "A", key, false), Database::SyncResult::DETACHED);

    RouterConfig attached = account();
    attached.sync_enabled = true;
    attached.sync_storage_id = "A";
    attached.sync_storage_key = key;
    store(attached);
    // Storage and key match the saved ones, so the account alone causes the refusal.
    EXPECT_EQ(routers.setSyncStorage(account(u"other"_s), "A", key, false),
              Database::SyncResult::DETACHED);

    // The same storage and key with nothing pending writes nothing.
    const QString before = queryText(u"SELECT value FROM settings WHERE name='router'"_s);
    // DONE is also the answer when there was nothing to change.
    EXPECT_EQ(routers.setSyncStorage(account(), "A", key, false), Database::SyncResult::DONE);
    EXPECT_EQ(queryText(u"SELECT value FROM settings WHERE name='router'"_s), before);

    // A new key for the same storage is taken.
    const SecureByteArray new_key(QByteArray(32, 'n'));
    // The ID is unchanged, so the key is replaced without resetting or discarding records.
    EXPECT_EQ(routers.setSyncStorage(account(), "A", new_key, false), Database::SyncResult::DONE);
    EXPECT_TRUE(stored().sync_storage_key == new_key);
}

TEST_F(RouterStoreTest, ResetPendingIsWrittenOnce)
{
    RouterStore routers(db());
    // Fails because no router is saved yet.
    EXPECT_FALSE(routers.setSyncStorageResetPending(account()));

    RouterConfig attached = account();
    // No storage ID is set: the flag can be stored without an attachment.
    attached.sync_enabled = true;
    store(attached);

    EXPECT_TRUE(routers.setSyncStorageResetPending(account()));
    const QString once = queryText(u"SELECT value FROM settings WHERE name='router'"_s);
    EXPECT_TRUE(stored().sync_reset_pending);
    EXPECT_TRUE(routers.setSyncStorageResetPending(account()));
    // Identical text shows that the second call succeeded without writing the record again.
    EXPECT_EQ(queryText(u"SELECT value FROM settings WHERE name='router'"_s), once);

    // The flag is already set, but the account check comes first and refuses.
    EXPECT_FALSE(routers.setSyncStorageResetPending(account(u"other"_s)));
}

}  // namespace
