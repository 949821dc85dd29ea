#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/config/credential_config.h"
#include "client/config/host_config.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/config/profile_config.h"
#include "client/config/proxy_config.h"
#include "client/config/record_limits.h"
#include "client/config/router_config.h"
#include "client/config/router_host_config.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

QString repeated(int count)
{
    return QString(count, QChar(u'x'));
}

class RecordsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    }
    void TearDown() override { DataCryptor::instance().setKey(SecureByteArray()); }
};

LocalHostConfig validLocalHost()
{
    LocalHostConfig host;
    host.name = u"host"_s;
    host.address = u"10.0.0.1:8050"_s;
    host.username = u"user"_s;
    host.password = SecureString(u"secret"_s);
    return host;
}

TEST_F(RecordsTest, LocalHostValidity)
{
    struct Case
    {
        const char* what;
        std::function<void(LocalHostConfig&)> change;
        bool valid;
    };
    const Case cases[] = {
        {"as made", [](LocalHostConfig&) {}, true},
        {"name of 64", [](LocalHostConfig& h) { h.name = repeated(64); }, true},
        {"name of 65", [](LocalHostConfig& h) { h.name = repeated(65); }, false},
        {"empty name", [](LocalHostConfig& h) { h.name.clear(); }, false},
        {"comment of 2048", [](LocalHostConfig& h) { h.comment = repeated(2048); }, true},
        {"comment of 2049", [](LocalHostConfig& h) { h.comment = repeated(2049); }, false},
        {"empty address", [](LocalHostConfig& h) { h.address.clear(); }, false},
        {"group -1", [](LocalHostConfig& h) { h.group_id = -1; }, false},
        {"user without password", [](LocalHostConfig& h) { h.password.clear(); }, false},
        {"password without user", [](LocalHostConfig& h) { h.username.clear(); }, false},
        {"no credentials",
         [](LocalHostConfig& h)
         {
             h.username.clear();
             h.password.clear();
         },
         true},
    };
    for (const Case& c : cases)
    {
        LocalHostConfig host = validLocalHost();
        c.change(host);
        EXPECT_EQ(host.isValid(), c.valid) << c.what;
    }
}

TEST_F(RecordsTest, OtherValidityRules)
{
    LocalGroupConfig group;
    group.name = repeated(64);
    group.comment = repeated(2048);
    EXPECT_TRUE(group.isValid());
    group.name = repeated(65);
    EXPECT_FALSE(group.isValid());
    group.name.clear();
    EXPECT_FALSE(group.isValid());
    group.name = u"g"_s;
    group.comment = repeated(2049);
    EXPECT_FALSE(group.isValid());

    RouterHostConfig router_host;
    EXPECT_FALSE(router_host.isValid());  // host ID 0
    router_host.host_id = 900000000;      // temporary host
    EXPECT_FALSE(router_host.isValid());
    router_host.host_id = 999999999;
    EXPECT_FALSE(router_host.isValid());
    router_host.host_id = 1000000000;
    EXPECT_TRUE(router_host.isValid());
    router_host.username = u"u"_s;
    EXPECT_FALSE(router_host.isValid());
    router_host.password = SecureString(u"p"_s);
    EXPECT_TRUE(router_host.isValid());

    CredentialConfig credential;
    credential.name = u"c"_s;
    credential.username = u"u"_s;
    EXPECT_FALSE(credential.isValid());  // no password
    credential.password = SecureString(u"p"_s);
    EXPECT_TRUE(credential.isValid());
    credential.name = repeated(65);
    EXPECT_FALSE(credential.isValid());

    ProfileConfig profile;
    profile.guid = QLatin1String(ProfileConfig::kDefaultGuid);
    EXPECT_TRUE(profile.isValid());
    profile.name = u"named"_s;
    EXPECT_FALSE(profile.isValid());
    profile.guid = makeGuid();
    EXPECT_TRUE(profile.isValid());
    profile.guid.clear();  // an empty guid is not the default one: a name is needed
    profile.name.clear();
    EXPECT_FALSE(profile.isValid());

    RouterConfig router;
    EXPECT_FALSE(router.isValid());
    router.address = u"router"_s;
    router.username = u"u"_s;
    router.password = SecureString(u"p"_s);
    EXPECT_TRUE(router.isValid());
}

TEST_F(RecordsTest, SealedRecordsRoundTrip)
{
    LocalHostConfig host = validLocalHost();
    host.extra_fields = QByteArray(5000, '\x07');
    std::optional<QByteArray> sealed = host.encryptedData();
    ASSERT_TRUE(sealed);
    LocalHostConfig opened;
    ASSERT_TRUE(opened.setEncryptedData(*sealed));
    EXPECT_EQ(opened.address, host.address);
    EXPECT_EQ(opened.username, host.username);
    EXPECT_TRUE(opened.password == host.password);
    EXPECT_EQ(opened.extra_fields, host.extra_fields);

    RouterConfig router;
    router.address = u"router.example:9000"_s;
    router.username = u"admin"_s;
    router.password = SecureString(u"pass"_s);
    router.device_token = "token";
    router.user_guid = makeGuid();
    router.session_type = proto::router::SESSION_TYPE_MANAGER;
    router.enabled = false;
    router.sync_enabled = true;
    router.sync_storage_id = "storage";
    router.sync_storage_key = SecureByteArray(QByteArray(32, 'k'));
    router.sync_reset_pending = true;
    sealed = router.encryptedData();
    ASSERT_TRUE(sealed);
    RouterConfig router_opened;
    ASSERT_TRUE(router_opened.setEncryptedData(*sealed));
    EXPECT_EQ(router_opened.address, router.address);
    EXPECT_TRUE(router_opened.password == router.password);
    EXPECT_EQ(router_opened.device_token, router.device_token);
    EXPECT_EQ(router_opened.user_guid, router.user_guid);
    EXPECT_EQ(router_opened.session_type, router.session_type);
    EXPECT_FALSE(router_opened.enabled);
    EXPECT_TRUE(router_opened.sync_enabled);
    EXPECT_EQ(router_opened.sync_storage_id, router.sync_storage_id);
    EXPECT_TRUE(router_opened.sync_storage_key == router.sync_storage_key);
    EXPECT_TRUE(router_opened.sync_reset_pending);

    ProxyConfig proxy;
    sealed = proxy.encryptedData();
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(sealed->isEmpty());  // every member at its default
    proxy.enabled = true;
    sealed = proxy.encryptedData();
    ASSERT_TRUE(sealed);
    EXPECT_FALSE(sealed->isEmpty());
    ProxyConfig proxy_opened;
    ASSERT_TRUE(proxy_opened.setEncryptedData(*sealed));
    EXPECT_TRUE(proxy_opened.enabled);

    RouterHostConfig empty_host;
    empty_host.host_id = 123;
    sealed = empty_host.encryptedData();
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(sealed->isEmpty());
    EXPECT_TRUE(empty_host.setEncryptedData(QByteArray()));
}

TEST_F(RecordsTest, SealedRecordsAreBoundToTheirPlaceAndKey)
{
    RouterHostConfig router_host;
    router_host.host_id = 123;
    router_host.username = u"u"_s;
    router_host.password = SecureString(u"p"_s);
    const QByteArray host_blob = *router_host.encryptedData();

    RouterHostConfig other_host;
    other_host.host_id = 124;
    EXPECT_FALSE(other_host.setEncryptedData(host_blob));
    EXPECT_TRUE(other_host.username.isEmpty());
    other_host.host_id = 123;
    EXPECT_TRUE(other_host.setEncryptedData(host_blob));

    CredentialConfig credential;
    credential.guid = makeGuid();
    credential.name = u"c"_s;
    credential.username = u"u"_s;
    credential.password = SecureString(u"p"_s);
    const QByteArray credential_blob = *credential.encryptedData();
    CredentialConfig moved = credential;
    moved.guid = makeGuid();
    EXPECT_FALSE(moved.setEncryptedData(credential_blob));
    EXPECT_TRUE(moved.password.isEmpty());

    // A local-host blob opens for any local host, but under no other record's label.
    LocalHostConfig host = validLocalHost();
    const QByteArray local_blob = *host.encryptedData();
    LocalHostConfig another;
    another.id = 77;
    EXPECT_TRUE(another.setEncryptedData(local_blob));
    RouterConfig router;
    EXPECT_FALSE(router.setEncryptedData(local_blob));
    ProxyConfig proxy;
    EXPECT_FALSE(proxy.setEncryptedData(local_blob));
    RouterHostConfig as_router_host;
    as_router_host.host_id = 5;
    EXPECT_FALSE(as_router_host.setEncryptedData(local_blob));

    // Another key opens nothing; with no key installed nothing opens and nothing seals.
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    EXPECT_FALSE(another.setEncryptedData(local_blob));
    DataCryptor::instance().setKey(SecureByteArray());
    EXPECT_FALSE(another.setEncryptedData(local_blob));
    EXPECT_FALSE(host.encryptedData().has_value());
    EXPECT_FALSE(credential.encryptedData().has_value());
}

TEST_F(RecordsTest, SerializedRecords)
{
    ProfileConfig profile;
    profile.udp_methods = 21;
    profile.desktop = defaultDesktopConfig();
    profile.extra_fields = "\x08\x01";
    ProfileConfig read;
    ASSERT_TRUE(read.setSerializedData(profile.serializedData()));
    EXPECT_EQ(read.udp_methods, 21u);
    EXPECT_TRUE(read.desktop.audio());
    EXPECT_TRUE(read.desktop.clipboard());
    EXPECT_EQ(read.extra_fields, profile.extra_fields);

    read.udp_methods = 3;
    EXPECT_FALSE(read.setSerializedData(QByteArray("\xff\xff\xff", 3)));
    EXPECT_EQ(read.udp_methods, 3u);

    LocalGroupConfig group;
    EXPECT_TRUE(group.serializedData().isEmpty());
    EXPECT_TRUE(group.setSerializedData(QByteArray()));
    group.extra_fields = "xyz";
    LocalGroupConfig group_read;
    ASSERT_TRUE(group_read.setSerializedData(group.serializedData()));
    EXPECT_EQ(group_read.extra_fields, "xyz");
}

TEST_F(RecordsTest, RouterAccountComparison)
{
    RouterConfig a;
    a.username = u"Admin"_s;
    a.address = u"Router.Example"_s;
    RouterConfig b;
    b.username = u"admin"_s;
    b.address = u"router.example:8062"_s;
    EXPECT_TRUE(a.hasSameAccount(b));
    b.address = u"router.example:8063"_s;
    EXPECT_FALSE(a.hasSameAccount(b));
    b.address = u"router.example"_s;
    b.username = u"other"_s;
    EXPECT_FALSE(a.hasSameAccount(b));

    // Addresses that do not parse compare as plain text.
    a.username = b.username = u"u"_s;
    a.address = u"bad address:"_s;
    b.address = u"bad address:"_s;
    EXPECT_TRUE(a.hasSameAccount(b));
    b.address = u"Bad address:"_s;
    EXPECT_FALSE(a.hasSameAccount(b));

    RouterConfig stored;
    stored.username = u"u"_s;
    stored.address = u"r"_s;
    RouterConfig next = stored;
    next.sync_enabled = false;
    EXPECT_FALSE(stored.isSyncConfirmationNeeded(next));  // turned off
    next.sync_enabled = true;
    EXPECT_TRUE(stored.isSyncConfirmationNeeded(next));  // turned on
    stored.sync_enabled = true;
    EXPECT_FALSE(stored.isSyncConfirmationNeeded(next));  // same account
    next.username = u"v"_s;
    EXPECT_TRUE(stored.isSyncConfirmationNeeded(next));  // other account, no user guid yet
    stored.user_guid = makeGuid();
    EXPECT_FALSE(stored.isSyncConfirmationNeeded(next));
}

TEST_F(RecordsTest, HostTargetsAndDesktopDefaults)
{
    LocalHostConfig host = validLocalHost();
    host.id = 12;
    const HostConfig local = HostConfig::forLocalHost(host);
    EXPECT_EQ(local.id, 12);
    EXPECT_EQ(local.address, host.address);
    EXPECT_TRUE(local.password == host.password);
    EXPECT_FALSE(local.portable);

    const HostConfig remote = HostConfig::forRouterHost(123456, u"name"_s);
    EXPECT_EQ(remote.id, 0);
    EXPECT_EQ(remote.address, u"123456"_s);
    EXPECT_TRUE(HostConfig::forRouterHost(0, u"n"_s).address.isEmpty());

    proto::control::Config config;
    EXPECT_TRUE(recordingPath(config).endsWith(u"/Fyrel"_s));
    config.set_recording_path("/rec");
    EXPECT_EQ(recordingPath(config), u"/rec"_s);

    EXPECT_TRUE(isCanonicalGuid(QLatin1String(ProfileConfig::kDefaultGuid)));
    EXPECT_TRUE(isCanonicalGuid(makeGuid()));
    EXPECT_FALSE(isCanonicalGuid(makeGuid().toUpper()));
    EXPECT_FALSE(isCanonicalGuid(u"{"_s + makeGuid() + u"}"_s));
    EXPECT_FALSE(isCanonicalGuid(QString()));

    // Whatever the text, the answer is that of QUuid's own parse and print.
    const QString good = u"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"_s;
    QStringList texts = {u"00000000-0000-0000-0000-000000000000"_s, good, good.toUpper()};
    for (int i = 0; i < good.size(); ++i)
    {
        for (const QChar c : {QChar(u'g'), QChar(u'-'), QChar(u' '), QChar(u'A'), QChar(u'\x0663'),
                              QChar(u'9'), QChar(u'{')})
        {
            QString text = good;
            text[i] = c;
            texts.append(text);
        }
    }
    texts.append(good.left(35));
    texts.append(good + u'0');
    for (const QString& text : texts)
    {
        const bool round_trip = QUuid::fromString(text).toString(QUuid::WithoutBraces) == text;
        EXPECT_EQ(isCanonicalGuid(text), round_trip) << text.toStdString();
    }
}

}  // namespace
