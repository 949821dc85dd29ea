#include "base/crypto/data_cryptor.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"

using namespace Qt::StringLiterals;

namespace
{

using SettingsStoreTest = AddressBookTest;

TEST_F(SettingsStoreTest, GettersGiveTheirDefaults)
{
    SettingsStore store(db());
    EXPECT_TRUE(store.name().isEmpty());
    EXPECT_TRUE(store.displayName().isEmpty());
    EXPECT_FALSE(store.isBackupOnStartupEnabled());
    EXPECT_EQ(store.backupPath(), SettingsStore::defaultBackupPath());
    EXPECT_TRUE(store.backupPath().endsWith(u"/Fyrel/Backups"_s));
    EXPECT_EQ(store.backupRetention(), AutoBackup::Retention::ONE_MONTH);
    EXPECT_EQ(store.lockTimeout(), std::chrono::minutes(0));

    ProxyConfig proxy;
    proxy.enabled = true;
    EXPECT_EQ(store.proxyConfig(&proxy), Database::ReadResult::OK);
    EXPECT_FALSE(proxy.enabled);
}

TEST_F(SettingsStoreTest, StoredTextsAndHowTheyRead)
{
    SettingsStore store(db());

    struct Case
    {
        const char* text;
        AutoBackup::Retention retention;
    };
    const Case retentions[] = {
        {"0", AutoBackup::Retention::ONE_WEEK},    {"4", AutoBackup::Retention::ONE_YEAR},
        {"5", AutoBackup::Retention::ONE_MONTH},   {"-1", AutoBackup::Retention::ONE_MONTH},
        {"abc", AutoBackup::Retention::ONE_MONTH}, {"", AutoBackup::Retention::ONE_MONTH},
        {"3", AutoBackup::Retention::SIX_MONTHS},
    };
    for (const Case& c : retentions)
    {
        ASSERT_TRUE(
            store.writeSetting(SettingsRowStore::kSettingBackupKeep, QString::fromUtf8(c.text)));
        EXPECT_EQ(store.backupRetention(), c.retention) << c.text;
    }

    struct Timeout
    {
        const char* text;
        int minutes;
    };
    const Timeout timeouts[] = {
        {"15", 15}, {"-3", 0}, {"x", 0}, {"2147483648", 0}, {"2147483647", 2147483647}};
    for (const Timeout& c : timeouts)
    {
        ASSERT_TRUE(
            store.writeSetting(SettingsRowStore::kSettingLockTimeout, QString::fromUtf8(c.text)));
        EXPECT_EQ(store.lockTimeout(), std::chrono::minutes(c.minutes)) << c.text;
    }

    struct Flag
    {
        const char* text;
        bool on;
    };
    const Flag flags[] = {{"1", true}, {"true", false}, {" 1", false}, {"0", false}, {"", false}};
    for (const Flag& c : flags)
    {
        ASSERT_TRUE(
            store.writeSetting(SettingsRowStore::kSettingBackupEnabled, QString::fromUtf8(c.text)));
        EXPECT_EQ(store.isBackupOnStartupEnabled(), c.on) << c.text;
    }

    ASSERT_TRUE(store.setBackupPath(u"/backups"_s));
    EXPECT_EQ(store.backupPath(), u"/backups"_s);
    ASSERT_TRUE(store.setBackupPath(QString()));
    EXPECT_EQ(store.backupPath(), SettingsStore::defaultBackupPath());

    ASSERT_TRUE(store.setBackupOnStartupEnabled(true));
    EXPECT_EQ(store.readSetting(SettingsRowStore::kSettingBackupEnabled), u"1"_s);
    ASSERT_TRUE(store.setName(u"Office"_s));
    EXPECT_EQ(store.name(), u"Office"_s);
}

TEST_F(SettingsStoreTest, ProxyRow)
{
    SettingsStore store(db());

    // An all-default proxy is stored as an empty row and reads back as off.
    ASSERT_TRUE(store.setProxyConfig(ProxyConfig()));
    EXPECT_EQ(queryText(u"SELECT value FROM settings WHERE name='proxy'"_s), u""_s);
    ProxyConfig proxy;
    EXPECT_EQ(store.proxyConfig(&proxy), Database::ReadResult::OK);
    EXPECT_FALSE(proxy.enabled);

    proxy.enabled = true;
    proxy.type = ProxySettings::Type::SOCKS5;
    proxy.address = u"proxy.local"_s;
    proxy.port = 1080;
    proxy.user_name = u"u"_s;
    proxy.password = SecureString(QString(u"p"_s));
    ASSERT_TRUE(store.setProxyConfig(proxy));

    ProxyConfig read;
    ASSERT_EQ(store.proxyConfig(&read), Database::ReadResult::OK);
    EXPECT_TRUE(read.enabled);
    EXPECT_EQ(read.type, ProxySettings::Type::SOCKS5);
    EXPECT_EQ(read.address, u"proxy.local"_s);
    EXPECT_EQ(read.port, 1080);
    EXPECT_TRUE(read.password == proxy.password);

    // Sealed under another master key: unreadable, and the proxy reads as off.
    DataCryptor::instance().setKey(randomKey());
    EXPECT_EQ(store.proxyConfig(&read), Database::ReadResult::INCOMPLETE);
    EXPECT_FALSE(read.enabled);
    EXPECT_TRUE(read.address.isEmpty());
}

TEST_F(SettingsStoreTest, InvalidDatabase)
{
    Database::select(QString());
    SettingsStore store(Database::instance());
    EXPECT_TRUE(store.readSetting(SettingsRowStore::kSettingName).isNull());
    EXPECT_FALSE(store.setName(u"x"_s));
    EXPECT_EQ(store.backupRetention(), AutoBackup::Retention::ONE_MONTH);
    ProxyConfig proxy;
    EXPECT_EQ(store.proxyConfig(&proxy), Database::ReadResult::FAILED);
}

}  // namespace
