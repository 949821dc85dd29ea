#include "base/crypto/data_cryptor.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/storage_test_util.h"

namespace
{

class LocalHostStoreTest : public AddressBookTest
{
protected:
    LocalHostConfig addHost(const QString& name, const QString& address,
                            const QString& comment = QString(), qint64 group = 0)
    {
        LocalHostConfig host;
        host.name = name;
        host.address = address;
        host.comment = comment;
        host.group_id = group;
        host.username = "user";
        host.password = SecureString(QString("pass"));
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host;
    }

    static QStringList names(const QList<LocalHostConfig>& hosts)
    {
        QStringList result;
        for (const LocalHostConfig& host : hosts) result << host.name;
        return result;
    }
};

TEST_F(LocalHostStoreTest, SearchByNameAddressAndCommentAmongLiveHosts)
{
    addHost("my-server", "10.0.0.1");
    addHost("printer", "Office-Gateway.local:8050");
    addHost("desk", "10.0.0.3", "Near the SERVER room");
    const LocalHostConfig removed = addHost("old server", "10.0.0.4");
    const LocalHostConfig waiting = addHost("waiting server", "10.0.0.5");
    ASSERT_TRUE(
        exec(QString("UPDATE local_hosts SET sync_revision=1 WHERE id=%1").arg(removed.id)));
    LocalHostStore store(db());
    ASSERT_TRUE(store.remove(removed.id));
    ASSERT_TRUE(exec(QString("UPDATE local_hosts SET sync_state=3 WHERE id=%1").arg(waiting.id)));

    struct Case
    {
        const char* text;
        QStringList expected;
    };
    const Case cases[] = {
        {"SERVER", {"desk", "my-server"}},
        {"gateway", {"printer"}},
        {"10.0.0.", {"desk", "my-server"}},
        {"", {"desk", "my-server", "printer"}},
        {"nothing", {}},
    };
    for (const Case& c : cases)
    {
        QList<LocalHostConfig> found;
        EXPECT_EQ(store.search(c.text, &found), Database::ReadResult::OK) << c.text;
        QStringList got = names(found);
        EXPECT_EQ(got, c.expected) << c.text;
    }

    QList<LocalHostConfig> all;
    EXPECT_EQ(store.all(LocalHostStore::Scope::LIVE, &all), Database::ReadResult::OK);
    EXPECT_EQ(all.size(), 3);
    EXPECT_EQ(store.all(LocalHostStore::Scope::LIVE_AND_WAITING, &all), Database::ReadResult::OK);
    EXPECT_EQ(all.size(), 4);

    // An unreadable host still matches by name, and marks the result.
    DataCryptor::instance().setKey(randomKey());
    QList<LocalHostConfig> found;
    EXPECT_EQ(store.search("printer", &found), Database::ReadResult::INCOMPLETE);
    EXPECT_EQ(found.size(), 1);
    EXPECT_EQ(store.search("gateway", &found), Database::ReadResult::OK);
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(LocalHostStoreTest, ListOrderAndGroups)
{
    LocalGroupConfig group;
    group.name = "g";
    ASSERT_TRUE(LocalGroupStore(db()).add(group));
    addHost("b", "x");
    addHost("A", "x");
    addHost("a", "x");
    addHost("in group", "x", QString(), group.id);

    LocalHostStore store(db());
    QList<LocalHostConfig> hosts;
    ASSERT_EQ(store.list(0, &hosts), Database::ReadResult::OK);
    ASSERT_EQ(hosts.size(), 3);
    EXPECT_EQ(hosts[2].name, "b");
    ASSERT_EQ(store.list(group.id, &hosts), Database::ReadResult::OK);
    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0].address, "x");
    EXPECT_TRUE(hosts[0].password == SecureString(QString("pass")));
}

TEST_F(LocalHostStoreTest, EditsAndRemoval)
{
    LocalHostStore store(db());
    LocalHostConfig host = addHost("h", "10.0.0.1");
    EXPECT_EQ(host.create_time, host.modify_time);
    EXPECT_GT(host.create_time, 0);

    ASSERT_TRUE(store.setConnectTime(host.id, 99));
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM local_hosts"), 1);
    ASSERT_TRUE(store.setOsCredentialId(host.id, 0));
    EXPECT_EQ(queryInt("SELECT sync_dirty FROM local_hosts"), 2);

    host.extra_fields = "ignored";
    host.address = "10.0.0.2";
    ASSERT_TRUE(store.modify(host));
    LocalHostConfig found;
    ASSERT_EQ(store.find(host.id, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.address, "10.0.0.2");
    EXPECT_EQ(found.connect_time, 99);
    EXPECT_TRUE(found.extra_fields.isEmpty());

    EXPECT_FALSE(store.move(host.id, 12345));  // no such group: the foreign key refuses
    EXPECT_FALSE(store.move(777, 0));

    ASSERT_TRUE(exec("UPDATE local_hosts SET sync_revision=4"));
    ASSERT_TRUE(store.remove(host.id));
    EXPECT_EQ(queryInt("SELECT sync_state FROM local_hosts"), 1);
    EXPECT_EQ(store.find(host.id, &found), Database::FindResult::NOT_FOUND);
    EXPECT_EQ(found.id, -1);
    EXPECT_TRUE(store.remove(4242));

    LocalHostConfig twin = addHost("twin", "x");
    LocalHostConfig same_guid = twin;
    same_guid.guid = queryText(QString("SELECT guid FROM local_hosts WHERE id=%1").arg(host.id));
    EXPECT_FALSE(store.add(same_guid));  // no revival of a tombstone's guid
}

TEST_F(LocalHostStoreTest, Credentials)
{
    LocalHostStore store(db());
    CredentialStore credentials(db());
    CredentialConfig credential;
    credential.name = "vault";
    credential.username = "vault-user";
    credential.password = SecureString(QString("vault-pass"));
    ASSERT_TRUE(credentials.add(credential));

    LocalHostConfig host = addHost("h", "x");
    host.credential_id = credential.id;
    ASSERT_TRUE(store.modify(host));
    EXPECT_EQ(store.credentials(host.id)->username, "vault-user");

    ASSERT_TRUE(exec("UPDATE credentials SET sync_revision=2"));
    ASSERT_TRUE(credentials.remove(credential.id));  // a tombstone: the host's own are used
    EXPECT_EQ(store.credentials(host.id)->username, "user");

    LocalHostConfig bare;
    bare.name = "bare";
    bare.address = "y";
    ASSERT_TRUE(store.add(bare));
    const std::optional<HostCredentials> none = store.credentials(bare.id);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->username.isEmpty());
    EXPECT_FALSE(store.credentials(31337).has_value());
}

}  // namespace
