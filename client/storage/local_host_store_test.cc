/*
 * Checks LocalHostStore against the database that AddressBookTest supplies: searching, listing,
 * paging, editing, batch removal and moving, and the choice of credentials. Hosts go in through
 * addHost(), and raw SQL then sets the sync columns to put a row in the state a test needs. A
 * non-zero sync_revision before a removal makes it leave a tombstone (sync_state 1), where a row
 * that was never synced is deleted. Installing a random key in the process-wide DataCryptor makes
 * the stored records unreadable, so the tests that do it do it as their last step.
 */
#include "base/crypto/data_cryptor.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/storage_test_util.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

class LocalHostStoreTest : public AddressBookTest
{
protected:
    // Returns the config after add() has filled in the row id, so callers can use host.id in SQL
    // and in later store calls. Group 0 means no group.
    LocalHostConfig addHost(const QString& name, const QString& address,
                            const QString& comment = QString(), qint64 group = 0)
    {
        LocalHostConfig host;
        host.name = name;
        host.address = address;
        host.comment = comment;
        host.group_id = group;
        host.username = u"user"_s;
        host.password = SecureString(u"pass"_s);
        // EXPECT, because ASSERT can only be used in a function that returns void. A failed add is
        // reported, but the caller still gets a config back.
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host;
    }

    // Keeps the order of the list, so a comparison with an expected list checks the order of the
    // results too, unless the caller sorts first.
    static QStringList names(const QList<LocalHostConfig>& hosts)
    {
        QStringList result;
        for (const LocalHostConfig& host : hosts) result << host.name;
        return result;
    }
};

TEST_F(LocalHostStoreTest, SearchByNameAddressAndCommentAmongLiveHosts)
{
    addHost(u"my-server"_s, u"10.0.0.1"_s);
    addHost(u"printer"_s, u"Office-Gateway.local:8050"_s);
    addHost(u"desk"_s, u"10.0.0.3"_s, u"Near the SERVER room"_s);
    const LocalHostConfig removed = addHost(u"old server"_s, u"10.0.0.4"_s);
    const LocalHostConfig waiting = addHost(u"waiting server"_s, u"10.0.0.5"_s);
    // With a revision set, remove() keeps the row as a tombstone. Without it the row would be gone
    // and the searches below would have no removed host to leave out.
    ASSERT_TRUE(exec(u"UPDATE local_hosts SET sync_revision=1 WHERE id=%1"_s.arg(removed.id)));
    LocalHostStore store(db());
    ASSERT_TRUE(store.remove(removed.id));
    // State 3 is a host waiting to be sent: search() and Scope::LIVE leave it out,
    // Scope::LIVE_AND_WAITING includes it.
    ASSERT_TRUE(exec(u"UPDATE local_hosts SET sync_state=3 WHERE id=%1"_s.arg(waiting.id)));

    struct Case
    {
        const char* text;
        QStringList expected;
    };
    // The expected names are in the order the store returns them, which is by name. "SERVER" finds
    // my-server by its name and desk by its comment, both without regard to case. "10.0.0." is in
    // four addresses, but two of those hosts are removed or waiting, so two are left. An empty
    // text finds the three live hosts.
    const Case cases[] = {
        {"SERVER", {u"desk"_s, u"my-server"_s}},
        {"gateway", {u"printer"_s}},
        {"10.0.0.", {u"desk"_s, u"my-server"_s}},
        {"", {u"desk"_s, u"my-server"_s, u"printer"_s}},
        {"nothing", {}},
    };
    for (const Case& c : cases)
    {
        QList<LocalHostConfig> found;
        EXPECT_EQ(store.search(QString::fromUtf8(c.text), &found), Database::ReadResult::OK)
            << c.text;
        QStringList got = names(found);
        EXPECT_EQ(got, c.expected) << c.text;
    }

    QList<LocalHostConfig> all;
    EXPECT_EQ(store.all(LocalHostStore::Scope::LIVE, &all), Database::ReadResult::OK);
    EXPECT_EQ(all.size(), 3);
    // The list still holds the three hosts of the call before. A size of 4 and not 7 shows that
    // all() replaces what the list held.
    EXPECT_EQ(store.all(LocalHostStore::Scope::LIVE_AND_WAITING, &all), Database::ReadResult::OK);
    EXPECT_EQ(all.size(), 4);

    // An unreadable host still matches by name, and marks the result.
    DataCryptor::instance().setKey(randomKey());
    QList<LocalHostConfig> found;
    // The name is readable without the key, so printer is still found; INCOMPLETE says that the
    // rest of a found host could not be opened.
    EXPECT_EQ(store.search(u"printer"_s, &found), Database::ReadResult::INCOMPLETE);
    EXPECT_EQ(found.size(), 1);
    // "gateway" is only in printer's address, which cannot be read now, so nothing matches. The
    // result is OK although the stored hosts are unreadable: only a host that is returned marks
    // it. The empty list also shows that the earlier hit was cleared.
    EXPECT_EQ(store.search(u"gateway"_s, &found), Database::ReadResult::OK);
    EXPECT_TRUE(found.isEmpty());
}

// ASCII texts are compared in place and any other through Qt: either way, search and searchPage
// find exactly the hosts that Qt's case-insensitive comparison of the same texts finds, letters
// that fold across the ASCII border (the long s, the Kelvin sign) included.
TEST_F(LocalHostStoreTest, SearchAgreesWithQtsComparisonOfTheTexts)
{
    // Plain copies of the three searched texts, kept outside the database so that the expected
    // result does not depend on the store.
    struct Host
    {
        QString name;
        QString address;
        QString comment;
    };
    // The names differ from one another, so a name is enough to tell which host was found. Some
    // letters are beyond ASCII in the name, some in the address and some in the comment.
    const QList<Host> hosts = {
        {u"Straße"_s, u"10.0.0.1"_s, QString()},
        {u"STRASSE"_s, u"10.0.0.2"_s, QString()},
        {u"\u017Ferver"_s, u"10.0.0.3"_s, QString()},
        {u"\u212Aelvin"_s, u"10.0.0.4"_s, QString()},
        {u"kelvin"_s, u"10.0.0.5"_s, QString()},
        {u"notes"_s, u"cafe.example"_s, u"Near the CAFÉ"_s},
        {u"plain"_s, u"ÄRGER.example"_s, u"Rack 5"_s},
    };
    for (const Host& host : hosts) addHost(host.name, host.address, host.comment);

    // Both sides of the ASCII border are asked for. "k" must find the Kelvin-sign name, kelvin,
    // and plain through "Rack 5"; "SERVER" must find the name that starts with the long s. "café"
    // finds notes by its comment and "CAFE" finds it by its address.
    const QStringList texts = {u"s"_s,      u"SERVER"_s, u"ss"_s,     u"ß"_s,   u"k"_s,
                               u"\u212A"_s, u"café"_s,   u"CAFE"_s,   u"ärg"_s, u"RACK 5"_s,
                               u"10.0"_s,   u""_s,       u"nothing"_s};
    LocalHostStore store(db());
    for (const QString& text : texts)
    {
        QStringList expected;
        for (const Host& host : hosts)
        {
            // Qt's own comparison is the reference. A host counts once even when several of its
            // texts match, because the three tests are joined in one condition.
            if (host.name.contains(text, Qt::CaseInsensitive) ||
                host.address.contains(text, Qt::CaseInsensitive) ||
                host.comment.contains(text, Qt::CaseInsensitive))
            {
                expected.append(host.name);
            }
        }
        // The hosts were gathered in the order of the array above, while the store has an order of
        // its own. Sorting both sides leaves only the question of which hosts were found.
        expected.sort();

        QList<LocalHostConfig> found;
        ASSERT_EQ(store.search(text, &found), Database::ReadResult::OK);
        QStringList got = names(found);
        got.sort();
        EXPECT_EQ(got, expected) << text.toStdString();

        // searchPage() moves after_id forward and sets done itself, and it adds to the list, so
        // paged holds the hits of all pages at the end. The empty text matches seven hosts, which
        // a limit of 2 spreads over several calls.
        qint64 after_id = 0;
        bool done = false;
        QList<LocalHostConfig> paged;
        // ASSERT leaves the test when a read fails; with EXPECT the loop could go on for ever with
        // done still false.
        while (!done)
            ASSERT_EQ(store.searchPage(text, &after_id, 2, &paged, &done),
                      Database::ReadResult::OK);
        got = names(paged);
        got.sort();
        EXPECT_EQ(got, expected) << text.toStdString();
    }
}

TEST_F(LocalHostStoreTest, ListOrderAndGroups)
{
    LocalGroupConfig group;
    group.name = u"g"_s;
    ASSERT_TRUE(LocalGroupStore(db()).add(group));
    addHost(u"b"_s, u"x"_s);
    addHost(u"A"_s, u"x"_s);
    addHost(u"a"_s, u"x"_s);
    addHost(u"in group"_s, u"x"_s, QString(), group.id);

    LocalHostStore store(db());
    QList<LocalHostConfig> hosts;
    // Group 0 lists only the hosts outside groups, three of the four.
    ASSERT_EQ(store.list(0, &hosts), Database::ReadResult::OK);
    ASSERT_EQ(hosts.size(), 3);
    // "A" and "a" both come before "b"; which of the two is first is not checked.
    EXPECT_EQ(hosts[2].name, u"b"_s);
    ASSERT_EQ(store.list(group.id, &hosts), Database::ReadResult::OK);
    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0].address, u"x"_s);
    // The password comes back as it was given, so list() returns opened records and not just the
    // plain columns.
    EXPECT_TRUE(hosts[0].password == SecureString(u"pass"_s));
}

// Pages of a group, in row-id order, walk it whole without a host twice; a removed host, one of
// another group and one waiting to be sent are not in them.
TEST_F(LocalHostStoreTest, PagesOfAGroupFollowTheRowIds)
{
    LocalGroupConfig group;
    group.name = u"g"_s;
    ASSERT_TRUE(LocalGroupStore(db()).add(group));
    QList<qint64> expected;
    for (int i = 0; i < 7; ++i)
    {
        // The names count down from "host 6" to "host 0" while the ids go up, so pages sorted by
        // name would come out in the wrong order.
        expected.append(addHost(u"host %1"_s.arg(6 - i), u"x"_s).id);
        // A host of the other group after each one leaves gaps between the ids, so a page cannot
        // be right by simply counting up from the last id.
        addHost(u"other %1"_s.arg(i), u"x"_s, QString(), group.id);
    }
    LocalHostStore store(db());
    // Takes out the third host added.
    const qint64 removed = expected.takeAt(2);
    ASSERT_TRUE(exec(u"UPDATE local_hosts SET sync_revision=1 WHERE id=%1"_s.arg(removed)));
    ASSERT_TRUE(store.remove(removed));
    // Index 3 of the shortened list is the fifth host added, since the third is already out. Five
    // ids are left to be read.
    const qint64 waiting = expected.takeAt(3);
    ASSERT_TRUE(exec(u"UPDATE local_hosts SET sync_state=3 WHERE id=%1"_s.arg(waiting)));

    // With five hosts, limit 2 gives pages of 2, 2 and 1, and limit 100 a single short page.
    // Limits 1 and 5 end on a full page, so one more, empty page is needed to see the end.
    for (const int limit : {1, 2, 5, 100})
    {
        QList<qint64> read;
        qint64 after = 0;
        // The bound only stops a walk that does not move forward; the longest right one, with
        // limit 1, takes six pages.
        for (int pages = 0; pages < 10; ++pages)
        {
            QList<LocalHostConfig> page;
            ASSERT_EQ(store.listPage(0, after, limit, &page), Database::ReadResult::OK);
            ASSERT_LE(page.size(), limit);
            for (const LocalHostConfig& host : page)
            {
                read.append(host.id);
                EXPECT_EQ(host.address, u"x"_s);
            }
            // A short page is the last one. An empty page leaves here as well, so page.last()
            // below is not called on an empty list.
            if (page.size() < limit)
                break;
            // The next page starts after this id and does not include it; otherwise the host would
            // be read twice.
            after = page.last().id;
        }
        EXPECT_EQ(read, expected) << limit;
    }

    QList<LocalHostConfig> page;
    ASSERT_EQ(store.listPage(group.id, 0, 100, &page), Database::ReadResult::OK);
    EXPECT_EQ(page.size(), 7);
    // An unreadable host is listed and marks the page.
    DataCryptor::instance().setKey(randomKey());
    EXPECT_EQ(store.listPage(0, 0, 100, &page), Database::ReadResult::INCOMPLETE);
    EXPECT_EQ(page.size(), expected.size());
}

TEST_F(LocalHostStoreTest, EditsAndRemoval)
{
    LocalHostStore store(db());
    LocalHostConfig host = addHost(u"h"_s, u"10.0.0.1"_s);
    // add() fills in both times in the caller's config, with the same value.
    EXPECT_EQ(host.create_time, host.modify_time);
    EXPECT_GT(host.create_time, 0);

    // The time of a connection does not count as a change to be synced: sync_dirty keeps the 1
    // that add() gave it. Setting the OS credential does count and raises it to 2.
    ASSERT_TRUE(store.setConnectTime(host.id, 99));
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM local_hosts"_s), 1);
    ASSERT_TRUE(store.setOsCredentialId(host.id, 0));
    EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM local_hosts"_s), 2);

    // modify() does not store this field from the caller, nor the connect time: the host was
    // copied before setConnectTime(), yet 99 is still there afterwards.
    host.extra_fields = "ignored";
    host.address = u"10.0.0.2"_s;
    ASSERT_TRUE(store.modify(host));
    LocalHostConfig found;
    ASSERT_EQ(store.find(host.id, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.address, u"10.0.0.2"_s);
    EXPECT_EQ(found.connect_time, 99);
    EXPECT_TRUE(found.extra_fields.isEmpty());

    EXPECT_FALSE(store.move(host.id, 12345));  // no such group: the foreign key refuses
    // Moving a host that does not exist fails, while removing one, as with 4242 below, succeeds.
    EXPECT_FALSE(store.move(777, 0));

    ASSERT_TRUE(exec(u"UPDATE local_hosts SET sync_revision=4"_s));
    ASSERT_TRUE(store.remove(host.id));
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM local_hosts"_s), 1);
    // A tombstone is not found, and a failed find() resets the output, so the earlier host does
    // not stay in it.
    EXPECT_EQ(store.find(host.id, &found), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(found.id, -1);
    EXPECT_TRUE(store.remove(4242));

    LocalHostConfig twin = addHost(u"twin"_s, u"x"_s);
    LocalHostConfig same_guid = twin;
    same_guid.guid = queryText(u"SELECT guid FROM local_hosts WHERE id=%1"_s.arg(host.id));
    EXPECT_FALSE(store.add(same_guid));  // no revival of a tombstone's guid
}

TEST_F(LocalHostStoreTest, ManyHostsRemovedOrMovedInOneTransaction)
{
    // Four hosts, of which the router has seen the second and fourth; a trigger refuses the
    // third host's statement alone (ABORT) or ends the whole transaction (ROLLBACK).
    enum Refusal
    {
        NONE,
        ABORT_THIRD,
        ROLLBACK_THIRD
    };
    // One round of the table: which batch call to make, what stands in its way, and the split
    // between done and failed that must come back.
    struct Case
    {
        bool move;
        Refusal refusal;
        bool unknown_id;  // an id no live row has is in the batch too
        bool missing_group;
        QList<int> done;  // indexes into the hosts; 4 is the unknown id
        QList<int> failed;
    };
    // ABORT undoes one statement, so the batch goes on and only host 2 fails. ROLLBACK ends the
    // transaction, which also undoes hosts 0 and 1, already written by then, so all four are
    // reported as failed.
    const Case cases[] = {
        // Removing an id that no live row has succeeds, as remove() does.
        {false, NONE, true, false, {0, 1, 2, 3, 4}, {}},
        {false, ABORT_THIRD, false, false, {0, 1, 3}, {2}},
        {false, ROLLBACK_THIRD, false, false, {}, {0, 1, 2, 3}},
        {true, NONE, false, false, {0, 1, 2, 3}, {}},
        {true, NONE, true, false, {0, 1, 2, 3}, {4}},
        {true, ABORT_THIRD, false, false, {0, 1, 3}, {2}},
        {true, ROLLBACK_THIRD, false, false, {}, {0, 1, 2, 3}},
        {true, NONE, false, true, {}, {0, 1, 2, 3}},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(round);
        // Must come before the DELETE: a trigger left by the last round could refuse to let its
        // third host go.
        ASSERT_TRUE(exec(u"DROP TRIGGER IF EXISTS refuse"_s));
        ASSERT_TRUE(exec(u"DELETE FROM local_hosts"_s));
        LocalGroupConfig group;
        // Groups are not deleted between rounds, so each gets a name of its own.
        group.name = u"target %1"_s.arg(round++);
        ASSERT_TRUE(LocalGroupStore(db()).add(group));

        QList<qint64> ids;
        for (int i = 0; i < 4; ++i) ids.append(addHost(u"h%1"_s.arg(i), u"10.0.0.%1"_s.arg(i)).id);
        // Hosts 1 and 3 get a revision, so their removal must leave tombstones; hosts 0 and 2 must
        // leave no row.
        ASSERT_TRUE(
            exec(u"UPDATE local_hosts SET sync_revision=7 WHERE id IN (%1, %2)"_s.arg(ids[1]).arg(
                ids[3])));
        if (c.unknown_id)
            ids.append(ids.last() + 1000);
        if (c.refusal != NONE)
        {
            ASSERT_TRUE(exec(
                u"CREATE TRIGGER refuse BEFORE %1 ON local_hosts WHEN OLD.id=%2 "
                "BEGIN SELECT RAISE(%3, 'refused'); END"_s.arg(c.move ? u"UPDATE"_s : u"DELETE"_s)
                    .arg(ids[2])
                    .arg(c.refusal == ABORT_THIRD ? u"ABORT"_s : u"ROLLBACK"_s)));
        }
        // The third host is never synced, so its removal is the DELETE the trigger watches.
        LocalHostStore store(db());
        // No group has this id, so the foreign key refuses the move of each host.
        const qint64 target = c.missing_group ? group.id + 100 : group.id;
        const LocalHostStore::BatchResult result =
            c.move ? store.moveMany(ids, target) : store.removeMany(ids);

        // Turns the indexes into this round's row ids. The order is kept, so the result must list
        // the ids in batch order.
        QList<qint64> done, failed;
        for (int i : c.done) done.append(ids[i]);
        for (int i : c.failed) failed.append(ids[i]);
        // Compared as vectors: Qt's list comparison hands memcmp a null pointer when one side
        // is an empty list that never held anything.
        const auto values = [](const QList<qint64>& list)
        { return std::vector<qint64>(list.begin(), list.end()); };
        EXPECT_EQ(values(result.done), values(done));
        EXPECT_EQ(values(result.failed), values(failed));

        // What the database holds is exactly what the result says.
        for (int i = 0; i < 4; ++i)
        {
            const bool written = result.done.contains(ids[i]);
            if (c.move)
            {
                // A host outside groups has NULL here, which IFNULL turns into the 0 expected for
                // a host that was not moved.
                EXPECT_EQ(queryInt(u"SELECT IFNULL(group_id, 0) FROM local_hosts WHERE id=%1"_s.arg(
                              ids[i])),
                          written ? target : 0)
                    << i;
                // add() leaves sync_dirty at 1 and a move raises it to 2, so a refused or
                // rolled-back move must still show 1.
                EXPECT_EQ(queryInt(u"SELECT sync_dirty FROM local_hosts WHERE id=%1"_s.arg(ids[i])),
                          written ? 2 : 1)
                    << i;
                continue;
            }
            const int live = queryInt(
                u"SELECT COUNT(*) FROM local_hosts WHERE id=%1 AND sync_state=0"_s.arg(ids[i]));
            // A tombstone has its name emptied and its sync_dirty raised, so the removal itself
            // still waits to be synced.
            const int tombstones = queryInt(
                u"SELECT COUNT(*) FROM local_hosts WHERE id=%1 AND sync_state=1 AND "
                "sync_dirty=2 AND name=''"_s.arg(ids[i]));
            EXPECT_EQ(live, written ? 0 : 1) << i;
            // Synced hosts leave tombstones, as remove() leaves them; the others go whole.
            EXPECT_EQ(tombstones, written && (i == 1 || i == 3) ? 1 : 0) << i;
        }
    }
}

TEST_F(LocalHostStoreTest, Credentials)
{
    LocalHostStore store(db());
    CredentialStore credentials(db());
    CredentialConfig credential;
    credential.name = u"vault"_s;
    credential.username = u"vault-user"_s;
    credential.password = SecureString(u"vault-pass"_s);
    ASSERT_TRUE(credentials.add(credential));

    LocalHostConfig host = addHost(u"h"_s, u"x"_s);
    // The link to a stored credential takes the place of the host's own user name and password,
    // which stay in the record.
    host.credential_id = credential.id;
    ASSERT_TRUE(store.modify(host));
    EXPECT_EQ(store.credentials(host.id)->username, u"vault-user"_s);

    // The revision makes the credential's removal leave a tombstone, so the host may still point
    // at a row that is no longer live.
    ASSERT_TRUE(exec(u"UPDATE credentials SET sync_revision=2"_s));
    ASSERT_TRUE(credentials.remove(credential.id));  // a tombstone: the host's own are used
    EXPECT_EQ(store.credentials(host.id)->username, u"user"_s);

    LocalHostConfig bare;
    bare.name = u"bare"_s;
    bare.address = u"y"_s;
    ASSERT_TRUE(store.add(bare));
    // A host with no credentials gives a value with empty fields; only an unknown host gives no
    // value at all.
    const std::optional<HostCredentials> none = store.credentials(bare.id);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->username.isEmpty());
    EXPECT_FALSE(store.credentials(31337).has_value());
}

}  // namespace
