/*
 * Runs CredentialStore against a real database and checks both what its methods return and what
 * the rows hold, reading the sync columns with direct SQL. Several tests first put a row into a
 * state that the store alone would not reach, by setting its revision, changing the key or adding
 * a trigger that makes one statement fail. The last test takes an import past its first commit and
 * ends it in three ways.
 */
#include "base/crypto/data_cryptor.h"
#include "client/config/record_limits.h"
#include "client/storage/credential_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_transaction.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace
{

class CredentialStoreTest : public AddressBookTest
{
protected:
    // Leaves the guid empty, so add generates one unless the test sets it. User name and password
    // are derived from the name, which keeps the record valid and its values distinct.
    static CredentialConfig credential(const QString& name,
                                       CredentialConfig::Type type = CredentialConfig::Type::ACCESS)
    {
        CredentialConfig config;
        config.name = name;
        config.type = type;
        config.username = u"user-"_s + name;
        config.password = SecureString(u"pass-"_s + name);
        return config;
    }
};

TEST_F(CredentialStoreTest, AddFindListAndFilter)
{
    CredentialStore store(db());
    QList<CredentialConfig> list;
    // An empty table is a successful read, not an error.
    EXPECT_EQ(store.list(&list), Database::ReadResult::OK);
    EXPECT_TRUE(list.isEmpty());

    // Added as b, A, c, so the order A, b, c below must come from the sorting and not from the row
    // ids.
    CredentialConfig b = credential(u"b"_s);
    CredentialConfig a = credential(u"A"_s, CredentialConfig::Type::OS);
    CredentialConfig c = credential(u"c"_s, CredentialConfig::Type::OS);
    ASSERT_TRUE(store.add(b));
    ASSERT_TRUE(store.add(a));
    ASSERT_TRUE(store.add(c));
    EXPECT_TRUE(isCanonicalGuid(b.guid));
    EXPECT_GT(b.id, 0);
    EXPECT_GT(b.modify_time, 0);

    ASSERT_EQ(store.list(&list), Database::ReadResult::OK);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].name, u"A"_s);
    EXPECT_EQ(list[1].name, u"b"_s);
    // The password is stored in the sealed data, so this covers sealing and opening as well.
    EXPECT_TRUE(list[1].password == b.password);

    ASSERT_EQ(store.list(&list, CredentialConfig::Type::OS), Database::ReadResult::OK);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, u"A"_s);
    EXPECT_EQ(list[1].name, u"c"_s);

    CredentialConfig found;
    ASSERT_EQ(store.findByGuid(c.guid, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.id, c.id);
    // |found| still holds c from the lookup before; a miss must reset the id to -1 so that no
    // stale row id is used.
    EXPECT_EQ(store.findByGuid(QString(), &found), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(found.id, -1);

    CredentialConfig invalid = credential(QString(65, QChar(0x78)));
    EXPECT_FALSE(store.add(invalid));
    // Valid but for the missing password, so the refusal can have no other cause.
    invalid = credential(u"x"_s);
    invalid.password.clear();
    EXPECT_FALSE(store.add(invalid));
}

TEST_F(CredentialStoreTest, UnreadableRowsAreListedAndReported)
{
    CredentialStore store(db());
    CredentialConfig one = credential(u"one"_s);
    ASSERT_TRUE(store.add(one));
    // The key belongs to the whole process. From here on the row "one", sealed under the earlier
    // key, no longer opens, while "two" is sealed under the new one.
    DataCryptor::instance().setKey(randomKey());
    CredentialConfig two = credential(u"two"_s);
    ASSERT_TRUE(store.add(two));

    QList<CredentialConfig> list;
    // INCOMPLETE does not shorten the list: the unreadable row is there with its name and guid,
    // and what was sealed, such as the user name, is empty.
    EXPECT_EQ(store.list(&list), Database::ReadResult::INCOMPLETE);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, u"one"_s);
    EXPECT_TRUE(list[0].username.isEmpty());
    EXPECT_EQ(list[0].guid, one.guid);

    CredentialConfig found;
    EXPECT_EQ(store.find(one.id, &found), Database::FindResult::UNREADABLE);
    EXPECT_EQ(found.name, u"one"_s);

    // A change over unreadable stored data succeeds and drops the stored extra fields.
    found.username = u"new"_s;
    // User name and password came back empty from the unreadable row and must be set again, as
    // modify refuses a credential that is not valid.
    found.password = SecureString(u"new"_s);
    EXPECT_TRUE(store.modify(found));
    // The change sealed the data under the current key, so the row can be read again.
    EXPECT_EQ(store.find(one.id, &found), Database::FindResult::FOUND);
    EXPECT_TRUE(found.extra_fields.isEmpty());
}

TEST_F(CredentialStoreTest, RevivalKeepsTheRowIdAndRevision)
{
    CredentialStore store(db());
    CredentialConfig config = credential(u"c"_s);
    ASSERT_TRUE(store.add(config));
    // Makes the row look sent and up to date. With its revision still 0, remove would delete it
    // and leave no tombstone to revive.
    ASSERT_TRUE(exec(u"UPDATE credentials SET sync_revision=8, sync_dirty=0"_s));
    ASSERT_TRUE(store.remove(config.id));
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM credentials"_s), 1);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials"_s), 1);

    CredentialConfig again = credential(u"again"_s);
    again.guid = config.guid;
    ASSERT_TRUE(store.add(again));
    EXPECT_EQ(again.id, config.id);
    EXPECT_EQ(queryInt(u"SELECT sync_revision FROM credentials"_s), 8);
    // Counted up from 0: the removal makes it 1 and the revival 2.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials"_s), 2);
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM credentials"_s), 0);

    // A live row of the same guid is not replaced.
    CredentialConfig twin = credential(u"twin"_s);
    twin.guid = config.guid;
    // The reviving UPDATE passes over live rows, and the INSERT that follows breaks the UNIQUE
    // constraint on guid.
    EXPECT_FALSE(store.add(twin));

    // An empty row left by the synchronisation comes to life the same way.
    qint64 empty_id = 0;
    const QString guid = makeGuid();
    ASSERT_TRUE(store.addEmptyRow(guid, &empty_id));
    // The second call finds the guid taken; it also resets the id, which held the row of the first
    // call.
    EXPECT_FALSE(store.addEmptyRow(guid, &empty_id));
    EXPECT_EQ(empty_id, 0);
    CredentialConfig filled = credential(u"filled"_s);
    filled.guid = guid;
    ASSERT_TRUE(store.add(filled));
    qint64 row_id = 0;
    ASSERT_EQ(store.findRowIdByGuid(guid, &row_id), Database::FindResult::FOUND);
    // The same row id shows that add filled the empty row and did not insert another.
    EXPECT_EQ(filled.id, row_id);
}

TEST_F(CredentialStoreTest, ModifyKeepsTheStoredGuidAndExtraFields)
{
    CredentialStore store(db());
    CredentialConfig config = credential(u"c"_s);
    config.extra_fields = "newer client";
    ASSERT_TRUE(store.add(config));

    // The edit carries a foreign guid and no extra fields; modify must take both from the stored
    // row and accept just the new name.
    CredentialConfig edit = config;
    edit.guid = makeGuid();
    edit.extra_fields.clear();
    edit.name = u"renamed"_s;
    ASSERT_TRUE(store.modify(edit));

    CredentialConfig found;
    ASSERT_EQ(store.find(config.id, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.guid, config.guid);
    EXPECT_EQ(found.name, u"renamed"_s);
    EXPECT_EQ(found.extra_fields, "newer client");
    // One from add and one from modify.
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials"_s), 2);

    ASSERT_TRUE(store.remove(config.id));  // never sent: deleted
    EXPECT_EQ(queryInt(u"SELECT COUNT(*) FROM credentials"_s), 0);
    // The row is gone, so there is nothing to change and modify fails. Removing it again succeeds,
    // since the wanted state is already there.
    EXPECT_FALSE(store.modify(edit));
    EXPECT_TRUE(store.remove(config.id));
}

TEST_F(CredentialStoreTest, RemoveThatFailsPartWayChangesNothing)
{
    CredentialStore store(db());
    CredentialConfig sent = credential(u"sent"_s);
    ASSERT_TRUE(store.add(sent));
    // Any revision other than 0 takes the removal past the plain delete to the tombstone update,
    // the statement that the trigger below makes fail.
    ASSERT_TRUE(exec(u"UPDATE credentials SET sync_revision=-1"_s));

    // The delete runs, the tombstone update fails: the whole removal rolls back.
    ASSERT_TRUE(
        exec(u"CREATE TEMP TRIGGER fail BEFORE UPDATE ON credentials "_s
             u"BEGIN SELECT RAISE(ABORT, 'injected'); END"_s));
    EXPECT_FALSE(store.remove(sent.id));
    // Has to go before the next removal, which must succeed in writing the tombstone.
    ASSERT_TRUE(exec(u"DROP TRIGGER temp.fail"_s));
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM credentials"_s), 0);

    ASSERT_TRUE(store.remove(sent.id));
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM credentials"_s), 1);
    CredentialConfig found;
    EXPECT_EQ(store.find(sent.id, &found), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(found.id, -1);
}

TEST_F(CredentialStoreTest, ReceivedRecords)
{
    // The transaction is begun below for storage "s", which has to match the sync_storage_id of
    // the router configuration written here.
    RouterConfig router;
    router.address = u"r"_s;
    router.username = u"u"_s;
    router.password = SecureString(u"p"_s);
    router.sync_enabled = true;
    router.sync_storage_id = "s";
    ASSERT_TRUE(RouterStore(db()).writeConfig(router));

    CredentialStore store(db());
    CredentialConfig received = credential(u"received"_s);
    received.guid = makeGuid();
    received.modify_time = 1234;

    // Never begun: a received record is refused outside a running sync transaction.
    SyncTransaction outside(db());
    EXPECT_FALSE(store.storeReceived(outside, received, 3));

    SyncTransaction transaction(db());
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);
    // Revision 0 is the column default of a row that was never synchronised, so a received record
    // cannot carry it.
    EXPECT_FALSE(store.storeReceived(transaction, received, 0));
    ASSERT_TRUE(store.storeReceived(transaction, received, 3));
    ASSERT_TRUE(transaction.commit());
    // The time of the sender is kept, not the time of storing.
    EXPECT_EQ(queryInt(u"SELECT modify_time FROM credentials"_s), 1234);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials"_s), 0);

    // A local edit; the same revision again leaves it alone, a newer one overwrites it.
    CredentialConfig found;
    ASSERT_EQ(store.findByGuid(received.guid, &found), Database::FindResult::FOUND);
    found.name = u"local"_s;
    ASSERT_TRUE(store.modify(found));
    ASSERT_EQ(transaction.begin("s"), Database::SyncResult::DONE);
    // Reports success although nothing is written: a revision the row already has is no news, and
    // the local edit survives.
    ASSERT_TRUE(store.storeReceived(transaction, received, 3));
    EXPECT_EQ(queryText(u"SELECT name FROM credentials"_s), u"local"_s);
    ASSERT_TRUE(store.storeReceived(transaction, received, 4));
    ASSERT_TRUE(transaction.commit());
    EXPECT_EQ(queryText(u"SELECT name FROM credentials"_s), u"received"_s);
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM credentials"_s), 0);
    // Overwritten in place, so hosts that refer to the credential by row id still find it.
    EXPECT_EQ(queryInt(u"SELECT id FROM credentials"_s), found.id);

    QList<CredentialStore::Unsynced> unsynced;
    // The newer revision cleared sync_dirty, so the overwritten local edit is no longer waiting to
    // be sent.
    EXPECT_EQ(store.unsynced(&unsynced), Database::ReadResult::OK);
    EXPECT_TRUE(unsynced.isEmpty());
}

// An import writes in batches with a savepoint per entry: a failure or a stop at any entry, also
// past the first commit, keeps exactly the entries before it, replaced entries keep their id
// and stored type, and no transaction is left open on the connection.
TEST_F(CredentialStoreTest, ImportKeepsTheEntriesBeforeAFailureOrAStop)
{
    // A batch takes at most 2000 entries, so stopping at 2100 falls after at least one commit,
    // with later entries still in an open batch.
    constexpr int kCount = 2500;
    constexpr int kStopAt = 2100;
    struct Case
    {
        const char* name;
        bool fail;
        bool stop;
        CredentialStore::ImportEnd end;
        qsizetype written;
    };
    const Case cases[] = {
        {"whole", false, false, CredentialStore::ImportEnd::DONE, kCount},
        {"fails past the first commit", true, false, CredentialStore::ImportEnd::FAILED, kStopAt},
        {"stopped past the first commit", false, true, CredentialStore::ImportEnd::CANCELLED,
         kStopAt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table with one live row for entry 5 to meet.
        ASSERT_TRUE(exec(u"DELETE FROM credentials"_s));
        CredentialStore store(db());
        CredentialConfig existing = credential(u"existing"_s, CredentialConfig::Type::OS);
        ASSERT_TRUE(store.add(existing));

        QList<CredentialConfig> entries;
        QList<int> indexes;
        for (int i = 0; i < kCount; ++i)
        {
            CredentialConfig entry = credential(u"entry %1"_s.arg(i));
            // Entry 5 shares the guid of the existing row and is of type ACCESS, while that row is
            // of type OS.
            entry.guid = i == 5 ? existing.guid : makeGuid();
            entries.append(entry);
            // The order of the file is not the order of the writing.
            indexes.prepend(i);
        }
        // The indexes run from 2499 down to 0, so position 2100 holds entry 399. The import must
        // report 399, the index in |entries|, and not the position.
        const int failing = indexes[kStopAt];
        if (c.fail)
        {
            // Refuses the INSERT of that single entry. The failure comes from inside add, after
            // the savepoint is set, which is the path that rolls back one entry and commits those
            // before it.
            ASSERT_TRUE(exec(
                u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON credentials WHEN "
                "NEW.name = 'entry %1' BEGIN SELECT RAISE(ABORT, 'refused'); END"_s.arg(failing)));
        }
        CredentialStore::ImportCounts counts;
        // Neither an index nor the -1 that means no failure, so the check below proves that the
        // import set it.
        int failed = -2;
        // The callback gets the number written so far. In the stopping case it returns false at
        // 2100, before the entry at that position is tried.
        const CredentialStore::ImportEnd end = store.importEntries(
            entries, indexes, [&](qsizetype written) { return !c.stop || written < kStopAt; },
            &counts, &failed);
        // The trigger lives as long as the connection and would otherwise disturb the cases that
        // follow.
        if (c.fail)
            ASSERT_TRUE(exec(u"DROP TRIGGER refuse"_s));

        EXPECT_EQ(end, c.end);
        EXPECT_EQ(failed, c.fail ? failing : -1);
        // For the whole import this is 2499 added and 1 replaced; the other two cases end with
        // 2100 added.
        EXPECT_EQ(counts.added + counts.replaced, c.written);
        EXPECT_FALSE(db().db().isTransactionActive());

        QList<CredentialConfig> all;
        ASSERT_EQ(store.list(&all), Database::ReadResult::OK);
        QSet<QString> names;
        for (const CredentialConfig& entry : all) names.insert(entry.name);
        // Entry 5 replaced "existing", which is written last of all, in the reversed order.
        const bool replaced = c.written == kCount;
        EXPECT_EQ(counts.replaced, replaced ? 1 : 0);
        // A replaced entry adds no row: 2500 rows after the whole import, but 2101 after the
        // others, where the existing row stands beside the 2100 new ones.
        EXPECT_EQ(all.size(), c.written + (replaced ? 0 : 1));
        for (qsizetype position = 0; position < kCount; ++position)
        {
            const int index = indexes[position];
            if (index == 5)
                continue;
            // Checks both sides of the cut: each entry before it is present and each one from it
            // on is absent. Entry 5 is left out because its guid belongs to the existing row,
            // which is checked below.
            EXPECT_EQ(names.contains(u"entry %1"_s.arg(index)), position < c.written) << index;
        }
        CredentialConfig found;
        ASSERT_EQ(store.find(existing.id, &found), Database::FindResult::FOUND);
        EXPECT_EQ(found.name, replaced ? u"entry 5"_s : u"existing"_s);
        // Holds in every case, also after entry 5 of type ACCESS has replaced the row's name and
        // data.
        EXPECT_EQ(found.type, CredentialConfig::Type::OS);
    }
}

}  // namespace
