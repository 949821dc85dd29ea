#include "client/ui/settings/general_settings_saver.h"

#include "client/settings/user_settings.h"
#include "client/storage/settings_store.h"
#include "client/storage/storage_test_util.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

class GeneralSettingsSaverTest : public AddressBookTest
{
protected:
    void SetUp() override
    {
        AddressBookTest::SetUp();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(q("config")));
    }

    GeneralSettingsSaver::Values values()
    {
        GeneralSettingsSaver::Values v;
        v.locale = UserSettings().locale();
        v.theme = UserSettings().theme();
        v.display_name = q("Desk 7");
        v.backup_on_startup = true;
        v.backup_path = q("/srv/backups");
        v.backup_retention = AutoBackup::Retention::SIX_MONTHS;
        v.proxy = GeneralSettingsSaver::proxyFromFields(4, q("proxy.lan"), 1080, q("u"),
                                                        SecureString(q("p")));
        return v;
    }
};

TEST_F(GeneralSettingsSaverTest, WritesEveryRow)
{
    GeneralSettingsSaver::Values v = values();
    v.locale = q("de");
    v.theme = q("dark");
    v.confirm_close = true;

    GeneralSettingsSaver::Outcome outcome;
    {
        SettingsStore store(db());
        UserSettings user;
        GeneralSettingsSaver::save(v, store, user, &outcome);
        GeneralSettingsSaver::saveLockTimeout(std::chrono::minutes(30), store, &outcome);
    }
    EXPECT_TRUE(outcome.success);
    EXPECT_TRUE(outcome.locale_changed);
    EXPECT_TRUE(outcome.theme_changed);
    EXPECT_TRUE(outcome.lock_timeout_changed);

    UserSettings user;
    EXPECT_EQ(user.locale(), q("de"));
    EXPECT_EQ(user.theme(), q("dark"));
    EXPECT_TRUE(user.isConfirmCloseEnabled());

    SettingsStore store(db());
    EXPECT_EQ(store.displayName(), q("Desk 7"));
    EXPECT_TRUE(store.isBackupOnStartupEnabled());
    EXPECT_EQ(store.backupPath(), q("/srv/backups"));
    EXPECT_EQ(store.backupRetention(), AutoBackup::Retention::SIX_MONTHS);
    EXPECT_EQ(store.lockTimeout(), std::chrono::minutes(30));
    ProxyConfig proxy;
    ASSERT_EQ(store.proxyConfig(&proxy), Database::ReadResult::OK);
    EXPECT_TRUE(proxy.enabled);
    EXPECT_EQ(proxy.type, ProxySettings::Type(4));
    EXPECT_EQ(proxy.address, q("proxy.lan"));
    EXPECT_EQ(proxy.port, 1080);

    // Saved again unchanged: nothing counts as changed.
    GeneralSettingsSaver::Outcome again;
    UserSettings user_again;
    GeneralSettingsSaver::save(v, store, user_again, &again);
    GeneralSettingsSaver::saveLockTimeout(std::chrono::minutes(30), store, &again);
    EXPECT_TRUE(again.success);
    EXPECT_FALSE(again.locale_changed);
    EXPECT_FALSE(again.theme_changed);
    EXPECT_FALSE(again.lock_timeout_changed);
}

TEST_F(GeneralSettingsSaverTest, EmptyBackupPathKeepsTheStoredOne)
{
    SettingsStore store(db());
    ASSERT_TRUE(store.setBackupPath(q("/srv/kept")));
    GeneralSettingsSaver::Values v = values();
    v.backup_path.clear();
    GeneralSettingsSaver::Outcome outcome;
    UserSettings user;
    GeneralSettingsSaver::save(v, store, user, &outcome);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(store.backupPath(), q("/srv/kept"));
}

TEST_F(GeneralSettingsSaverTest, FailedRowDoesNotStopTheOthers)
{
    // Each case makes one row's write fail; every other row must still be written.
    const char* rows[] = {"display_name", "backup_on_startup", "backup_path", "backup_retention",
                          "proxy"};
    for (const char* row : rows)
    {
        SCOPED_TRACE(row);
        TearDown();
        SetUp();
        ASSERT_TRUE(exec(q("CREATE TEMP TRIGGER fail BEFORE INSERT ON settings WHEN NEW.name='") +
                         q(row) + q("' BEGIN SELECT RAISE(ABORT, 'refused'); END")));

        GeneralSettingsSaver::Outcome outcome;
        SettingsStore store(db());
        UserSettings user;
        GeneralSettingsSaver::save(values(), store, user, &outcome);
        EXPECT_FALSE(outcome.success);

        EXPECT_EQ(queryText(q("SELECT value FROM settings WHERE name='display_name'")).isNull(),
                  q(row) == q("display_name"));
        EXPECT_EQ(store.backupRetention() == AutoBackup::Retention::SIX_MONTHS,
                  q(row) != q("backup_retention"));
        EXPECT_EQ(store.backupPath() == q("/srv/backups"), q(row) != q("backup_path"));
        ProxyConfig proxy;
        store.proxyConfig(&proxy);
        EXPECT_EQ(proxy.address == q("proxy.lan"), q(row) != q("proxy"));

        // A failure before the lock time-out still lets it be written and reported.
        GeneralSettingsSaver::saveLockTimeout(std::chrono::minutes(5), store, &outcome);
        EXPECT_FALSE(outcome.success);
        EXPECT_TRUE(outcome.lock_timeout_changed);
        EXPECT_EQ(store.lockTimeout(), std::chrono::minutes(5));
    }
}

TEST_F(GeneralSettingsSaverTest, FailedLockTimeoutIsReportedAsChangedAndFailed)
{
    ASSERT_TRUE(
        exec(q("CREATE TEMP TRIGGER fail BEFORE INSERT ON settings WHEN "
               "NEW.name='lock_timeout' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    SettingsStore store(db());
    GeneralSettingsSaver::Outcome outcome;
    GeneralSettingsSaver::saveLockTimeout(std::chrono::minutes(10), store, &outcome);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.lock_timeout_changed);
}

TEST(GeneralSettingsProxyTest, FromFields)
{
    const struct
    {
        int type;
        const char* address;
        const char* user;
        bool enabled;
        int stored_type;
        const char* stored_address;
    } cases[] = {
        {0, "  proxy.lan\t", " spaced user ", true, 0, "proxy.lan"},
        {5, "socks.lan", "u", true, 5, "socks.lan"},
        // "No proxy" keeps what the disabled fields show, with type 0.
        {GeneralSettingsSaver::kNoProxy, " kept.lan ", "kept", false, 0, "kept.lan"},
    };
    for (const auto& c : cases)
    {
        const ProxyConfig proxy = GeneralSettingsSaver::proxyFromFields(
            c.type, q(c.address), 3128, q(c.user), SecureString(q("pw")));
        EXPECT_EQ(proxy.enabled, c.enabled) << c.type;
        EXPECT_EQ(int(proxy.type), c.stored_type) << c.type;
        EXPECT_EQ(proxy.address, q(c.stored_address)) << c.type;
        EXPECT_EQ(proxy.user_name, q(c.user)) << c.type;
        EXPECT_EQ(proxy.port, 3128) << c.type;
        EXPECT_EQ(proxy.password, SecureString(q("pw"))) << c.type;
    }
}

}  // namespace
