#include "client/sync/sync_links.h"

#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/storage_test_util.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class SyncLinksTest : public AddressBookTest
{
protected:
    LocalGroupConfig addGroup(const QString& name)
    {
        LocalGroupConfig group;
        group.name = name;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group;
    }

    CredentialConfig addCredential()
    {
        CredentialConfig credential;
        credential.name = u"c"_s;
        credential.username = u"u"_s;
        credential.password = SecureString(u"p"_s);
        EXPECT_TRUE(CredentialStore(db()).add(credential));
        return credential;
    }

    qint64 rowsWithGuid(const char* table, const QString& guid)
    {
        return queryInt(
            u"SELECT COUNT(*) FROM %1 WHERE guid='%2'"_s.arg(QLatin1String(table), guid));
    }
};

TEST_F(SyncLinksTest, RowIdsGiveGuidsWhateverTheRowsState)
{
    const LocalGroupConfig group = addGroup(u"g"_s);
    const CredentialConfig vanished = addCredential();
    ASSERT_TRUE(CredentialStore(db()).remove(vanished.id));
    const CredentialConfig removed = addCredential();
    // Known to the router, so removing it leaves a row that waits for the removal to be sent.
    ASSERT_TRUE(exec(u"UPDATE credentials SET sync_revision=5 WHERE id=%1"_s.arg(removed.id)));
    ASSERT_TRUE(CredentialStore(db()).remove(removed.id));
    qint64 placeholder = 0;
    ASSERT_TRUE(ProfileStore(db()).addEmptyRow(u"placeholder-guid"_s, &placeholder));

    EXPECT_EQ(SyncLinks::groupGuid(db(), group.id), group.guid);
    EXPECT_EQ(SyncLinks::credentialGuid(db(), vanished.id), QString());
    EXPECT_EQ(SyncLinks::credentialGuid(db(), removed.id), removed.guid);
    EXPECT_EQ(SyncLinks::profileGuid(db(), placeholder), u"placeholder-guid"_s);
    EXPECT_EQ(SyncLinks::groupGuid(db(), 424242), QString());
}

TEST_F(SyncLinksTest, UnknownGuidsGetOnePlaceholderRow)
{
    const QString guid = u"5e0f0a34-0d5c-4c53-9a0b-1e0e7d9c6b01"_s;
    std::optional<qint64> first;
    const QString log =
        test::capturedLog([&] { first = SyncLinks::groupId(db(), guid.toStdString()); });
    ASSERT_TRUE(first);
    EXPECT_GT(*first, 0);
    EXPECT_TRUE(log.contains(
        u"Group with guid \"%1\" is not on the device, an empty row keeps its place"_s.arg(guid)))
        << log.toStdString();
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM local_groups WHERE id=%1"_s.arg(*first)), 2);
    EXPECT_EQ(queryText(u"SELECT name FROM local_groups WHERE id=%1"_s.arg(*first)), QString());

    EXPECT_EQ(SyncLinks::groupId(db(), guid.toStdString()), first);
    EXPECT_EQ(rowsWithGuid("local_groups", guid), 1);

    // A credential and an OS credential naming one guid share the row.
    const std::optional<qint64> credential = SyncLinks::credentialId(db(), "c-guid");
    ASSERT_TRUE(credential);
    EXPECT_EQ(SyncLinks::credentialId(db(), "c-guid"), credential);
    EXPECT_EQ(rowsWithGuid("credentials", u"c-guid"_s), 1);

    const std::optional<qint64> profile = SyncLinks::profileId(db(), "p-guid");
    ASSERT_TRUE(profile);
    EXPECT_EQ(queryInt(u"SELECT sync_state FROM profiles WHERE id=%1"_s.arg(*profile)), 2);
}

TEST_F(SyncLinksTest, GuidsOfRemovedRowsResolveToThem)
{
    const LocalGroupConfig group = addGroup(u"g"_s);
    ASSERT_TRUE(exec(u"UPDATE local_groups SET sync_revision=3 WHERE id=%1"_s.arg(group.id)));
    ASSERT_TRUE(LocalGroupStore(db()).remove(group.id));
    ASSERT_EQ(queryInt(u"SELECT sync_state FROM local_groups WHERE id=%1"_s.arg(group.id)), 1);

    EXPECT_EQ(SyncLinks::groupId(db(), group.guid.toStdString()), group.id);
    EXPECT_EQ(rowsWithGuid("local_groups", group.guid), 1);
}

// With the tables gone every lookup fails, except those that need no lookup at all.
TEST_F(SyncLinksTest, OnlyDatabaseFailuresGiveNoValue)
{
    ASSERT_TRUE(exec(u"DROP TABLE local_hosts"_s));
    ASSERT_TRUE(exec(u"DROP TABLE router_hosts"_s));
    for (const char* table : {"local_groups", "credentials", "profiles"})
        ASSERT_TRUE(exec(u"DROP TABLE %1"_s.arg(QLatin1String(table))));

    for (qint64 id : {0, -1})
    {
        EXPECT_EQ(SyncLinks::credentialGuid(db(), id), QString());
        EXPECT_EQ(SyncLinks::profileGuid(db(), id), QString());
        EXPECT_EQ(SyncLinks::groupGuid(db(), id), QString());
    }
    EXPECT_EQ(SyncLinks::credentialId(db(), ""), 0);
    EXPECT_EQ(SyncLinks::profileId(db(), ""), 0);
    EXPECT_EQ(SyncLinks::groupId(db(), ""), 0);

    struct Case
    {
        std::function<bool()> has_value;
        QString log;
    };
    const Case cases[] = {
        {[this] { return SyncLinks::credentialGuid(db(), 7).has_value(); },
         u"Unable to read credentials 7"_s},
        {[this] { return SyncLinks::profileGuid(db(), 7).has_value(); },
         u"Unable to read profile 7"_s},
        {[this] { return SyncLinks::groupGuid(db(), 7).has_value(); }, u"Unable to read group 7"_s},
        {[this] { return SyncLinks::credentialId(db(), "g").has_value(); },
         u"Unable to read credentials with guid \"g\""_s},
        {[this] { return SyncLinks::profileId(db(), "g").has_value(); },
         u"Unable to read profile with guid \"g\""_s},
        {[this] { return SyncLinks::groupId(db(), "g").has_value(); },
         u"Unable to read group with guid \"g\""_s},
    };
    for (const Case& c : cases)
    {
        bool has_value = true;
        const QString log = test::capturedLog([&] { has_value = c.has_value(); });
        EXPECT_FALSE(has_value) << c.log.toStdString();
        EXPECT_TRUE(log.contains(c.log)) << log.toStdString();
    }
}

}  // namespace
