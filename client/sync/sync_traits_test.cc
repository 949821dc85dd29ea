#include "base/crypto/secure_memory.h"
#include "base/serialization.h"
#include "client/storage/credential_store.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/storage/profile_store.h"
#include "client/storage/router_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/storage_test_util.h"
#include "client/storage/sync_transaction.h"
#include "client/sync/sync_credential_traits.h"
#include "client/sync/sync_crypto.h"
#include "client/sync/sync_local_group_traits.h"
#include "client/sync/sync_local_host_traits.h"
#include "client/sync/sync_profile_traits.h"
#include "client/sync/sync_router_host_traits.h"
#include "client/sync/sync_test_util.h"
#include "tests/support/captured_log.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace proto::router;

namespace
{

using Open = SyncRecords::OpenResult;

const QByteArray kStorage = QByteArray(16, 's');

class SyncTraitsTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        ASSERT_TRUE(test::writeAttachedRouter(db(), kStorage));
    }

    // A received record whose data is |payload| sealed as |type| and |id|.
    SyncRecord received(SyncDataType type, const std::string& id, const QByteArray& payload)
    {
        SyncRecord record;
        record.set_type(type);
        record.set_id(id);
        record.set_revision(7);
        std::optional<QByteArray> sealed =
            SyncCrypto::encryptRecord(key_, type, QByteArray::fromStdString(id), payload);
        EXPECT_TRUE(sealed);
        record.set_data(sealed.value_or(QByteArray()).toStdString());
        return record;
    }

    template <class Traits>
    SyncRecord sealed(const typename Traits::Config& config)
    {
        std::optional<QByteArray> data = Traits::seal(db(), key_, config);
        EXPECT_TRUE(data);
        SyncRecord record;
        record.set_type(Traits::kType);
        record.set_id(Traits::recordId(config).toStdString());
        record.set_revision(9);
        record.set_data(data.value_or(QByteArray()).toStdString());
        return record;
    }

    // Opens and stores one record as an exchange would, inside a transaction of its own.
    template <class Traits>
    typename Traits::Config receive(const SyncRecord& record)
    {
        SyncTransaction transaction(db());
        EXPECT_EQ(transaction.begin(kStorage), Database::SyncResult::DONE);
        typename Traits::Config config;
        EXPECT_EQ(Traits::openReceived(db(), key_, record, &config), Open::OPENED);
        EXPECT_TRUE(Traits::storeReceived(db(), transaction, config, record.revision()));
        EXPECT_TRUE(transaction.commit());
        return config;
    }

    template <class Payload>
    Payload plainOf(SyncDataType type, const SyncRecord& record)
    {
        std::optional<QByteArray> plain = SyncCrypto::decryptRecord(
            key_, type, QByteArrayView(record.id()), QByteArrayView(record.data()));
        EXPECT_TRUE(plain);
        Payload payload;
        EXPECT_TRUE(payload.ParseFromArray(plain.value_or(QByteArray()).constData(),
                                           static_cast<int>(plain.value_or(QByteArray()).size())));
        return payload;
    }

    qint64 count(const char* table)
    {
        return queryInt(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(table)));
    }

    void emptyTheBook()
    {
        for (const char* table :
             {"local_hosts", "router_hosts", "local_groups", "credentials", "profiles"})
            ASSERT_TRUE(exec(u"DELETE FROM %1"_s.arg(QLatin1String(table))));
    }

    SecureByteArray key_ = SyncCrypto::generateStorageKey();
};

// Every type goes out of one book and into an empty one. The hosts arrive before what they link
// to, so their links first take placeholder rows that the later records fill.
TEST_F(SyncTraitsTest, SealedRecordsOpenIntoAnEmptyBook)
{
    CredentialConfig credential;
    credential.type = CredentialConfig::Type::OS;
    credential.name = u"Büro"_s;
    credential.username = u"admin"_s;
    credential.password = SecureString(u"pässwort"_s);
    ASSERT_TRUE(CredentialStore(db()).add(credential));

    ProfileConfig profile;
    profile.name = u"Fast"_s;
    profile.udp_methods = ProfileConfig::kUdpDirect | ProfileConfig::kUdpPcp;
    profile.desktop = defaultDesktopConfig();
    profile.desktop.set_recording_path("/home/me/recordings");
    ASSERT_TRUE(ProfileStore(db()).add(profile));

    LocalGroupConfig top;
    top.name = u"Top"_s;
    ASSERT_TRUE(LocalGroupStore(db()).add(top));
    LocalGroupConfig child;
    child.name = u"Child"_s;
    child.comment = u"below"_s;
    child.parent_id = top.id;
    ASSERT_TRUE(LocalGroupStore(db()).add(child));

    LocalHostConfig host;
    host.group_id = child.id;
    host.name = u"pc"_s;
    host.comment = u"desk"_s;
    host.address = u"10.0.0.7:8050"_s;
    host.username = u"bob"_s;
    host.password = SecureString(u"hunter2"_s);
    host.credential_id = credential.id;
    host.os_credential_id = credential.id;
    host.profile_id = profile.id;
    host.create_time = 1700000000;
    host.connect_time = 1700000500;
    ASSERT_TRUE(LocalHostStore(db()).add(host));

    RouterHostConfig router_host;
    router_host.host_id = 12345;
    router_host.username = u"carol"_s;
    router_host.password = SecureString(u"pw"_s);
    router_host.os_credential_id = credential.id;
    router_host.profile_id = profile.id;
    ASSERT_TRUE(RouterHostStore(db()).add(router_host));

    const SyncRecord host_record = sealed<SyncLocalHostTraits>(host);
    const SyncRecord router_host_record = sealed<SyncRouterHostTraits>(router_host);
    const SyncRecord child_record = sealed<SyncLocalGroupTraits>(child);
    const SyncRecord top_record = sealed<SyncLocalGroupTraits>(top);
    const SyncRecord credential_record = sealed<SyncCredentialTraits>(credential);
    const SyncRecord profile_record = sealed<SyncProfileTraits>(profile);
    EXPECT_EQ(router_host_record.id(), "12345");
    // The recording path stays on this device.
    EXPECT_EQ(
        plainOf<SyncProfile>(SYNC_DATA_TYPE_PROFILES, profile_record).desktop().recording_path(),
        "");

    emptyTheBook();

    const LocalHostConfig got_host = receive<SyncLocalHostTraits>(host_record);
    const RouterHostConfig got_router_host = receive<SyncRouterHostTraits>(router_host_record);
    EXPECT_EQ(count("local_groups"), 1);
    EXPECT_EQ(count("credentials"), 1);
    EXPECT_EQ(count("profiles"), 1);
    const LocalGroupConfig got_child = receive<SyncLocalGroupTraits>(child_record);
    const LocalGroupConfig got_top = receive<SyncLocalGroupTraits>(top_record);
    const CredentialConfig got_credential = receive<SyncCredentialTraits>(credential_record);
    const ProfileConfig got_profile = receive<SyncProfileTraits>(profile_record);
    EXPECT_EQ(count("local_groups"), 2);
    EXPECT_EQ(count("credentials"), 1);
    EXPECT_EQ(count("profiles"), 1);

    qint64 credential_id = 0;
    qint64 profile_id = 0;
    qint64 child_id = 0;
    qint64 top_id = 0;
    ASSERT_EQ(CredentialStore(db()).findRowIdByGuid(credential.guid, &credential_id),
              Database::FindResult::FOUND);
    ASSERT_EQ(ProfileStore(db()).findRowIdByGuid(profile.guid, &profile_id),
              Database::FindResult::FOUND);
    ASSERT_EQ(LocalGroupStore(db()).findRowIdByGuid(child.guid, &child_id),
              Database::FindResult::FOUND);
    ASSERT_EQ(LocalGroupStore(db()).findRowIdByGuid(top.guid, &top_id),
              Database::FindResult::FOUND);

    EXPECT_EQ(got_host.guid, host.guid);
    EXPECT_EQ(got_host.group_id, child_id);
    EXPECT_EQ(got_host.credential_id, credential_id);
    EXPECT_EQ(got_host.os_credential_id, credential_id);
    EXPECT_EQ(got_host.profile_id, profile_id);
    EXPECT_EQ(got_host.name, host.name);
    EXPECT_EQ(got_host.comment, host.comment);
    EXPECT_EQ(got_host.address, host.address);
    EXPECT_EQ(got_host.username, host.username);
    EXPECT_TRUE(got_host.password == host.password);
    EXPECT_EQ(got_host.create_time, host.create_time);
    EXPECT_EQ(got_host.connect_time, 0);

    EXPECT_EQ(got_router_host.host_id, 12345u);
    EXPECT_EQ(got_router_host.username, router_host.username);
    EXPECT_TRUE(got_router_host.password == router_host.password);
    EXPECT_EQ(got_router_host.credential_id, 0);
    EXPECT_EQ(got_router_host.os_credential_id, credential_id);
    EXPECT_EQ(got_router_host.profile_id, profile_id);

    EXPECT_EQ(got_child.parent_id, top_id);
    EXPECT_EQ(got_child.name, child.name);
    EXPECT_EQ(got_child.comment, child.comment);
    EXPECT_EQ(got_top.parent_id, 0);

    EXPECT_EQ(got_credential.type, CredentialConfig::Type::OS);
    EXPECT_EQ(got_credential.name, credential.name);
    EXPECT_EQ(got_credential.username, credential.username);
    EXPECT_TRUE(got_credential.password == credential.password);

    EXPECT_EQ(got_profile.name, profile.name);
    EXPECT_EQ(got_profile.udp_methods, profile.udp_methods);
    ProfileConfig stored_profile;
    ASSERT_EQ(ProfileStore(db()).findByGuid(profile.guid, &stored_profile),
              Database::FindResult::FOUND);
    proto::control::Config expected_desktop = profile.desktop;
    expected_desktop.clear_recording_path();
    EXPECT_EQ(serialize(stored_profile.desktop), serialize(expected_desktop));

    // Everything arrived: the rows are live and the host's group no longer holds it back.
    EXPECT_EQ(queryInt(u"SELECT MAX(sync_state) FROM local_groups"_s), 0);
    EXPECT_EQ(queryInt(u"SELECT MAX(sync_state) FROM local_hosts"_s), 0);
}

TEST_F(SyncTraitsTest, ReceivedProfilesKeepTheLocalRecordingPath)
{
    ProfileConfig local;
    local.name = u"Mine"_s;
    local.desktop.set_recording_path("/data/rec");
    ASSERT_TRUE(ProfileStore(db()).add(local));

    SyncProfile payload;
    payload.set_name("Renamed");
    payload.mutable_desktop()->set_recording_path("/elsewhere");
    receive<SyncProfileTraits>(
        received(SYNC_DATA_TYPE_PROFILES, local.guid.toStdString(), serialize(payload)));
    receive<SyncProfileTraits>(received(
        SYNC_DATA_TYPE_PROFILES, "1d0c7a2e-2a7e-4f9b-8e54-0f3c52c1a001", serialize(payload)));

    ProfileConfig kept;
    ASSERT_EQ(ProfileStore(db()).findByGuid(local.guid, &kept), Database::FindResult::FOUND);
    EXPECT_EQ(kept.name, u"Renamed"_s);
    EXPECT_EQ(kept.desktop.recording_path(), "/data/rec");
    ProfileConfig fresh;
    ASSERT_EQ(ProfileStore(db()).findByGuid(u"1d0c7a2e-2a7e-4f9b-8e54-0f3c52c1a001"_s, &fresh),
              Database::FindResult::FOUND);
    EXPECT_EQ(fresh.desktop.recording_path(), "");
}

TEST_F(SyncTraitsTest, RouterHostThatHoldsNothingIsErased)
{
    RouterHostConfig row;
    row.host_id = 12345;
    row.username = u"u"_s;
    row.password = SecureString(u"p"_s);
    ASSERT_TRUE(RouterHostStore(db()).add(row));
    row.host_id = 777;
    ASSERT_TRUE(RouterHostStore(db()).add(row));

    // An empty payload cannot be sealed: this one writes the password, empty.
    const QByteArray nothing_payload = QByteArray::fromHex("1200");
    QString log = test::capturedLog(
        [&]
        {
            receive<SyncRouterHostTraits>(
                received(SYNC_DATA_TYPE_ROUTER_HOSTS, "12345", nothing_payload));
        });
    EXPECT_TRUE(log.contains(u"Received router host 12345 holds nothing known to the device"_s))
        << log.toStdString();
    RouterHostConfig found;
    EXPECT_EQ(RouterHostStore(db()).find(12345, &found), Database::FindResult::NOT_FOUND);

    SyncRouterHost profile_only;
    profile_only.set_profile_guid("7b0c7a2e-2a7e-4f9b-8e54-0f3c52c1a0ff");
    const RouterHostConfig got = receive<SyncRouterHostTraits>(
        received(SYNC_DATA_TYPE_ROUTER_HOSTS, "777", serialize(profile_only)));
    EXPECT_GT(got.profile_id, 0);
    ASSERT_EQ(RouterHostStore(db()).find(777, &found), Database::FindResult::FOUND);
    EXPECT_EQ(found.profile_id, got.profile_id);
    EXPECT_TRUE(found.username.isEmpty());
}

// Records that cannot be used: each is refused, and the invalid hosts and groups are refused
// before their links could leave placeholder rows behind.
TEST_F(SyncTraitsTest, UnusableRecordsAreRefused)
{
    auto credential = [](uint32_t type, const char* username)
    {
        SyncCredential payload;
        payload.set_type(type);
        payload.set_display_name("n");
        payload.set_username(username);
        payload.set_password("p");
        return serialize(payload);
    };
    auto profile = [](const char* name)
    {
        SyncProfile payload;
        payload.set_name(name);
        payload.mutable_desktop();
        return serialize(payload);
    };
    auto local_host = [](const QString& name, const QString& comment)
    {
        SyncLocalHost payload;
        payload.set_group_guid("11111111-2222-3333-4444-555555555555");
        payload.set_credential_guid("11111111-2222-3333-4444-666666666666");
        payload.set_name(name.toStdString());
        payload.set_comment(comment.toStdString());
        payload.set_address("host");
        return serialize(payload);
    };
    auto local_group = [](const QString& name)
    {
        SyncLocalGroup payload;
        payload.set_parent_guid("11111111-2222-3333-4444-555555555555");
        payload.set_name(name.toStdString());
        return serialize(payload);
    };
    auto deleted = [](SyncDataType type, const std::string& id, const std::string& data = {})
    {
        SyncRecord record;
        record.set_type(type);
        record.set_id(id);
        record.set_deleted(true);
        record.set_data(data);
        return record;
    };
    auto with_data = [this](SyncDataType type, const std::string& id, const QByteArray& data)
    {
        SyncRecord record = received(type, id, "x");
        record.set_data(data.toStdString());
        return record;
    };

    const std::string guid = "2c1f9a3e-7c55-4b77-9a4e-2d1f0e6b9a10";
    const QByteArray not_a_message = QByteArray::fromHex("ffffffff");
    SyncRecord wrong_id = received(SYNC_DATA_TYPE_CREDENTIALS, guid, "x");
    wrong_id.set_data(
        received(SYNC_DATA_TYPE_CREDENTIALS, "another-id", credential(0, "u")).data());
    struct Case
    {
        const char* name;
        SyncRecord record;
        Open result;
        QString log;
    };
    const Case cases[] = {
        {"router host id 0", received(SYNC_DATA_TYPE_ROUTER_HOSTS, "0", "\x0a\x01u"),
         Open::UNREADABLE, u"Invalid id of a router host record: \"0\""_s},
        {"router host id abc", received(SYNC_DATA_TYPE_ROUTER_HOSTS, "abc", "\x0a\x01u"),
         Open::UNREADABLE, u"Invalid id of a router host record: \"abc\""_s},
        {"temporary router host id",
         received(SYNC_DATA_TYPE_ROUTER_HOSTS, "900000001", "\x0a\x01u"), Open::UNREADABLE,
         u"Invalid id of a router host record: \"900000001\""_s},
        {"deleted router host id 0", deleted(SYNC_DATA_TYPE_ROUTER_HOSTS, "0"), Open::UNREADABLE,
         u"Invalid id of a router host record: \"0\""_s},
        {"deleted router host id abc", deleted(SYNC_DATA_TYPE_ROUTER_HOSTS, "abc"),
         Open::UNREADABLE, u"Invalid id of a router host record: \"abc\""_s},
        {"deleted temporary router host", deleted(SYNC_DATA_TYPE_ROUTER_HOSTS, "900000001"),
         Open::UNREADABLE, u"Invalid id of a router host record: \"900000001\""_s},
        {"deleted router host, data never opened",
         deleted(SYNC_DATA_TYPE_ROUTER_HOSTS, "12345", "junk"), Open::OPENED, QString()},
        {"router host with a password alone",
         received(SYNC_DATA_TYPE_ROUTER_HOSTS, "12345", QByteArray::fromHex("120170")),
         Open::UNREADABLE, QString()},
        {"credential type 2", received(SYNC_DATA_TYPE_CREDENTIALS, guid, credential(2, "u")),
         Open::UNREADABLE, QString()},
        {"credential without user name",
         received(SYNC_DATA_TYPE_CREDENTIALS, guid, credential(0, "")), Open::UNREADABLE,
         QString()},
        {"credential sealed as another id", wrong_id, Open::UNREADABLE, QString()},
        {"credential that is no message", received(SYNC_DATA_TYPE_CREDENTIALS, guid, not_a_message),
         Open::UNREADABLE, QString()},
        {"credential that does not open", with_data(SYNC_DATA_TYPE_CREDENTIALS, guid, "garbage"),
         Open::UNREADABLE, QString()},
        {"default profile deleted", deleted(SYNC_DATA_TYPE_PROFILES, ProfileConfig::kDefaultGuid),
         Open::UNREADABLE, u"The storage holds the default profile as removed"_s},
        {"other profile deleted", deleted(SYNC_DATA_TYPE_PROFILES, guid), Open::OPENED, QString()},
        {"default profile with a name",
         received(SYNC_DATA_TYPE_PROFILES, ProfileConfig::kDefaultGuid, profile("Default")),
         Open::UNREADABLE, QString()},
        {"default profile",
         received(SYNC_DATA_TYPE_PROFILES, ProfileConfig::kDefaultGuid, profile("")), Open::OPENED,
         QString()},
        {"local host without a name",
         received(SYNC_DATA_TYPE_LOCAL_HOSTS, guid, local_host(QString(), u"c"_s)),
         Open::UNREADABLE, QString()},
        {"local host with a 2049-character comment",
         received(SYNC_DATA_TYPE_LOCAL_HOSTS, guid, local_host(u"n"_s, QString(2049, u'c'))),
         Open::UNREADABLE, QString()},
        {"local group without a name",
         received(SYNC_DATA_TYPE_LOCAL_GROUPS, guid, local_group(QString())), Open::UNREADABLE,
         QString()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open result = Open::OPENED;
        const QString log = test::capturedLog(
            [&]
            {
                switch (c.record.type())
                {
                    case SYNC_DATA_TYPE_CREDENTIALS:
                    {
                        CredentialConfig out;
                        result = SyncCredentialTraits::openReceived(db(), key_, c.record, &out);
                        break;
                    }
                    case SYNC_DATA_TYPE_PROFILES:
                    {
                        ProfileConfig out;
                        result = SyncProfileTraits::openReceived(db(), key_, c.record, &out);
                        break;
                    }
                    case SYNC_DATA_TYPE_ROUTER_HOSTS:
                    {
                        RouterHostConfig out;
                        result = SyncRouterHostTraits::openReceived(db(), key_, c.record, &out);
                        break;
                    }
                    case SYNC_DATA_TYPE_LOCAL_GROUPS:
                    {
                        LocalGroupConfig out;
                        result = SyncLocalGroupTraits::openReceived(db(), key_, c.record, &out);
                        break;
                    }
                    default:
                    {
                        LocalHostConfig out;
                        result = SyncLocalHostTraits::openReceived(db(), key_, c.record, &out);
                        break;
                    }
                }
            });
        EXPECT_EQ(result, c.result);
        if (!c.log.isEmpty())
        {
            EXPECT_TRUE(log.contains(c.log)) << log.toStdString();
        }
        EXPECT_EQ(count("local_groups"), 0);
        EXPECT_EQ(count("credentials"), 0);
    }
}

TEST_F(SyncTraitsTest, LinksThatCannotBeReadRefuseTheRecord)
{
    LocalHostConfig host;
    host.name = u"pc"_s;
    host.address = u"a"_s;
    host.credential_id = 5;
    const CredentialConfig vanished = [this]
    {
        CredentialConfig credential;
        credential.name = u"c"_s;
        credential.username = u"u"_s;
        credential.password = SecureString(u"p"_s);
        EXPECT_TRUE(CredentialStore(db()).add(credential));
        return credential;
    }();
    host.credential_id = vanished.id;
    ASSERT_TRUE(LocalHostStore(db()).add(host));
    ASSERT_TRUE(CredentialStore(db()).remove(vanished.id));

    // A credential that is gone is no failure: the payload carries no link.
    const SyncRecord record = sealed<SyncLocalHostTraits>(host);
    EXPECT_EQ(plainOf<SyncLocalHost>(SYNC_DATA_TYPE_LOCAL_HOSTS, record).credential_guid(), "");

    SyncLocalHost linked;
    linked.set_name("pc");
    linked.set_address("a");
    linked.set_group_guid("g-guid");
    const SyncRecord incoming = received(SYNC_DATA_TYPE_LOCAL_HOSTS, "h-guid", serialize(linked));

    ASSERT_TRUE(exec(u"DROP TABLE local_hosts"_s));
    ASSERT_TRUE(exec(u"DROP TABLE local_groups"_s));

    // No group: the table that cannot be read is not asked.
    EXPECT_TRUE(SyncLocalHostTraits::seal(db(), key_, host));
    std::optional<QByteArray> none;
    host.group_id = 3;
    QString log;
    log = test::capturedLog([&] { none = SyncLocalHostTraits::seal(db(), key_, host); });
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.contains(u"Unable to read the links of host %1"_s.arg(host.id)))
        << log.toStdString();

    LocalHostConfig out;
    Open result = Open::OPENED;
    log = test::capturedLog(
        [&] { result = SyncLocalHostTraits::openReceived(db(), key_, incoming, &out); });
    EXPECT_EQ(result, Open::UNREADABLE);
    EXPECT_TRUE(log.contains(u"Unable to read the links of received host \"h-guid\""_s))
        << log.toStdString();
    EXPECT_EQ(out.group_id, 0);
}

// The plain payloads of the secret-bearing types are wiped before their buffers go.
TEST_F(SyncTraitsTest, PlainSecretPayloadsAreWiped)
{
    static std::vector<std::pair<qsizetype, bool>> wipes;
    wipes.clear();
    setWipeObserverForTesting(
        [](const void* data, qsizetype size)
        {
            const auto* bytes = static_cast<const char*>(data);
            wipes.emplace_back(size,
                               std::all_of(bytes, bytes + size, [](char b) { return b == 0; }));
        });

    CredentialConfig credential;
    credential.guid = u"2c1f9a3e-7c55-4b77-9a4e-2d1f0e6b9a10"_s;
    credential.name = u"n"_s;
    credential.username = u"user"_s;
    credential.password = SecureString(u"secret-password"_s);
    std::optional<QByteArray> data = SyncCredentialTraits::seal(db(), key_, credential);
    ASSERT_TRUE(data);
    const qsizetype plain_size = data->size() - 28;
    auto wiped = [plain_size]
    {
        return std::any_of(wipes.begin(), wipes.end(),
                           [plain_size](const auto& wipe)
                           { return wipe.first == plain_size && wipe.second; });
    };
    EXPECT_TRUE(wiped());

    wipes.clear();
    SyncRecord record;
    record.set_id(credential.guid.toStdString());
    record.set_data(data->toStdString());
    CredentialConfig out;
    EXPECT_EQ(SyncCredentialTraits::openReceived(db(), key_, record, &out), Open::OPENED);
    EXPECT_TRUE(wiped());
    setWipeObserverForTesting(nullptr);
}

// A field of a newer version rides along: opened here, stored, sealed again, and the reference
// still finds it.
TEST_F(SyncTraitsTest, FieldsOfNewerVersionsSurviveAStopHere)
{
    const QByteArray field_99 = QByteArray::fromHex("9a0605686f6c6421");
    const std::string guid = "0d1f9a3e-7c55-4b77-9a4e-2d1f0e6b9a77";
    const QJsonArray built =
        test::runSyncReference({QJsonObject{{u"op"_s, u"build"_s},
                                            {u"type"_s, 5},
                                            {u"fields"_s, QJsonObject{{u"name"_s, u"pc"_s},
                                                                      {u"address"_s, u"10.1.1.1"_s},
                                                                      {u"username"_s, u"u"_s},
                                                                      {u"password"_s, u"p"_s},
                                                                      {u"create_time"_s, 42}}},
                                            {u"unknown"_s, test::hex(field_99)}}});
    ASSERT_EQ(built.size(), 1);
    const QByteArray plain = test::unhex(built[0][u"plain"_s]);

    const LocalHostConfig got =
        receive<SyncLocalHostTraits>(received(SYNC_DATA_TYPE_LOCAL_HOSTS, guid, plain));
    EXPECT_EQ(got.extra_fields, field_99);

    QList<LocalHostConfig> hosts;
    ASSERT_NE(LocalHostStore(db()).all(LocalHostStore::Scope::LIVE, &hosts),
              Database::ReadResult::FAILED);
    ASSERT_EQ(hosts.size(), 1);
    const SyncRecord again = sealed<SyncLocalHostTraits>(hosts[0]);

    const QJsonArray results = test::runSyncReference(
        {QJsonObject{{u"op"_s, u"open"_s},
                     {u"key"_s, test::hex(key_.toByteArray())},
                     {u"type"_s, 5},
                     {u"id"_s, QString::fromStdString(guid)},
                     {u"sealed"_s, test::hex(QByteArray::fromStdString(again.data()))}}});
    ASSERT_EQ(results.size(), 1);
    const QJsonArray parsed = test::runSyncReference(
        {QJsonObject{{u"op"_s, u"parse"_s}, {u"type"_s, 5}, {u"plain"_s, results[0][u"plain"_s]}}});
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_EQ(test::unhex(parsed[0][u"unknown"_s]), field_99);
    EXPECT_EQ(parsed[0][u"fields"_s][u"name"_s].toString(), u"pc"_s);
    EXPECT_EQ(parsed[0][u"fields"_s][u"create_time"_s].toInt(), 42);
}

}  // namespace
