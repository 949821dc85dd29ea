#include "base/base_paths.h"
#include "client/storage/instance_settings.h"
#include "client/storage/system_settings.h"
#include "client/storage/user_settings.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

mode_t modeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

class SettingsFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir_.filePath("xdg"));
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        UserSettings::resetVersionCheckForTesting();
        InstanceSettings::resetVersionCheckForTesting();
        InstanceSettings::select(QString());
    }

    void TearDown() override
    {
        InstanceSettings::select(QString());
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    QString userFile() const { return dir_.filePath("config/fyrel/client.ini"); }

    QTemporaryDir dir_;
    QByteArray old_data_home_;
};

TEST_F(SettingsFilesTest, UserSettingsDefaultsAndValues)
{
    {
        UserSettings settings;
        EXPECT_EQ(settings.theme(), "auto");
        EXPECT_EQ(settings.updateChannel(), "stable");
        EXPECT_EQ(settings.mcpSessionTypes(), 63u);
        EXPECT_EQ(settings.sessionType(), 1u);
        EXPECT_TRUE(settings.lastDatabase().isEmpty());
        EXPECT_TRUE(settings.isToolBarEnabled());
        EXPECT_TRUE(settings.isSearchFieldEnabled());
        EXPECT_TRUE(settings.openSessionsInTabs());
        EXPECT_TRUE(settings.isOnlineCheckEnabled());
        EXPECT_TRUE(settings.isCheckUpdatesEnabled());
        EXPECT_TRUE(settings.isMcpSignInEnabled());
        EXPECT_FALSE(settings.isConfirmCloseEnabled());
        EXPECT_FALSE(settings.isMcpEnabled());
        EXPECT_FALSE(settings.largeIcons());
        EXPECT_TRUE(settings.dialogGeometry("never").isEmpty());
        EXPECT_TRUE(settings.quickConnectState().isEmpty());
        EXPECT_FALSE(settings.locale().isEmpty());

        settings.setDialogGeometry("HostDialog", "geometry");
        settings.setUpdateChannel(QString());
        settings.setMcpSessionTypes(0);
        settings.setLastDatabase("abc");
    }

    // The first object of the process stamped the version; the file is the user's alone.
    EXPECT_EQ(modeOf(userFile()), 0600u);
    QSettings raw(userFile(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("version").toString(), "3.6.1");
    EXPECT_EQ(raw.value("dialog_geometry/HostDialog").toByteArray(), "geometry");

    UserSettings settings;
    EXPECT_EQ(settings.updateChannel(), "stable");  // stored empty
    EXPECT_EQ(settings.mcpSessionTypes(), 0u);      // stored 0 stays 0
    EXPECT_EQ(settings.lastDatabase(), "abc");
    raw.setValue("mcp_session_types", "many");
    raw.sync();
}

TEST_F(SettingsFilesTest, UserSettingsVersionRule)
{
    QDir().mkpath(dir_.filePath("config/fyrel"));
    struct Case
    {
        const char* stored;
        const char* after;
    };
    const Case cases[] = {{"3.5.9", "3.6.1"},
                          {"", "3.6.1"},
                          {"garbage", "3.6.1"},
                          {"4.0", "4.0"},
                          {"3.6.1", "3.6.1"}};
    for (const Case& c : cases)
    {
        {
            QSettings raw(userFile(), QSettings::IniFormat);
            raw.setValue("version", c.stored);
            raw.setValue("mcp_session_types", "many");
        }
        UserSettings::resetVersionCheckForTesting();
        {
            UserSettings settings;
            EXPECT_EQ(settings.mcpSessionTypes(), 63u) << c.stored;
        }
        QSettings raw(userFile(), QSettings::IniFormat);
        EXPECT_EQ(raw.value("version").toString(), c.after) << c.stored;
    }
}

TEST_F(SettingsFilesTest, InstanceSettingsPerDatabase)
{
    // Before a selection nothing is read or written anywhere.
    {
        InstanceSettings settings;
        settings.setQuickConnectHistory({"a"});
        EXPECT_TRUE(InstanceSettings::filePath().isEmpty());
    }
    EXPECT_FALSE(QDir(dir_.filePath("data")).exists());

    InstanceSettings::select("db-1");
    const QString path = InstanceSettings::filePath();
    EXPECT_EQ(path, dir_.filePath("data/fyrel/client/db-1.ini"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        InstanceSettings settings;
        EXPECT_TRUE(settings.isLocalGroupExpanded(12));
        EXPECT_FALSE(settings.isWorkspaceExpanded(5));
        EXPECT_TRUE(settings.isRouterGroupExpanded(-3));
        settings.setLocalGroupExpanded(12, false);
        settings.setLocalGroupExpanded(13, false);
        settings.setLocalGroupExpanded(13, true);
        settings.setWorkspaceExpanded(5, true);
        settings.setRouterGroupExpanded(-3, false);
        settings.setTabState("hosts", {{"column", 2}});
        settings.setQuickConnectHistory({"10.0.0.1", "10.0.0.2"});
    }
    EXPECT_EQ(modeOf(path), 0600u);
    {
        QSettings raw(path, QSettings::IniFormat);
        EXPECT_EQ(raw.value("version").toString(), "3.6.1");
        EXPECT_EQ(raw.value("local_group_expanded/12").toBool(), false);
        EXPECT_FALSE(raw.contains("local_group_expanded/13"));
        EXPECT_EQ(raw.value("workspace_expanded/5").toBool(), true);
        EXPECT_FALSE(raw.value("router_group_expanded/-3").toBool());
    }

    // An older file loses its expansion states on the first object, and keeps the rest.
    {
        QSettings raw(path, QSettings::IniFormat);
        raw.setValue("version", "3.0.0");
    }
    InstanceSettings::resetVersionCheckForTesting();
    {
        InstanceSettings settings;
        EXPECT_TRUE(settings.isLocalGroupExpanded(12));
        EXPECT_FALSE(settings.isWorkspaceExpanded(5));
        EXPECT_EQ(settings.tabState("hosts").value("column").toInt(), 2);
        EXPECT_EQ(settings.quickConnectHistory(), QStringList({"10.0.0.1", "10.0.0.2"}));
    }

    InstanceSettings::remove("db-1");
    EXPECT_FALSE(QFile::exists(path));
    InstanceSettings::remove("no-such");
}

TEST_F(SettingsFilesTest, SystemSettingsKeysAndSync)
{
    const QString file = dir_.filePath("etc/fyrel/client.ini");
    {
        SystemSettings settings(file);
        EXPECT_TRUE(settings.updateServer().isEmpty());
        EXPECT_TRUE(settings.updatePublicKey().isEmpty());
        settings.setUpdateServer("updates.example:443");
        settings.setUpdatePublicKey(QByteArray("\x0a\xff", 2));
        ASSERT_TRUE(settings.sync());  // creates the missing folders
    }
    {
        QSettings raw(file, QSettings::IniFormat);
        EXPECT_EQ(raw.value("update/public_key").toString(), "0aff");
        raw.setValue("update/public_key", "0AFF");
    }
    SystemSettings settings(file);
    EXPECT_EQ(settings.updatePublicKey(), QByteArray("\x0a\xff", 2));
    EXPECT_EQ(settings.updateServer(), "updates.example:443");
    EXPECT_EQ(SystemSettings::defaultFilePath(), "/etc/fyrel/client.ini");
}

TEST_F(SettingsFilesTest, SystemSettingsSyncNeedsTheRights)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to drop to an ordinary user";

    const QString child = test::binaryDir() + "/client/storage/system_settings_sync_child";
    // A root-owned folder that only root may write, like /etc.
    QTemporaryDir system_dir;
    ASSERT_TRUE(system_dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(system_dir.path()).constData(), 0755), 0);
    const QString file = system_dir.filePath("fyrel/client.ini");

    QProcess as_user;
    as_user.start("/usr/bin/setpriv",
                  {"--reuid=65534", "--regid=65534", "--clear-groups", child, file});
    ASSERT_TRUE(as_user.waitForFinished(30000));
    EXPECT_EQ(as_user.exitCode(), 1) << as_user.readAllStandardError().toStdString();
    EXPECT_TRUE(as_user.readAllStandardError().contains("Unable to create the directory for"));
    EXPECT_FALSE(QFile::exists(file));

    QProcess as_root;
    as_root.start(child, {file});
    ASSERT_TRUE(as_root.waitForFinished(30000));
    EXPECT_EQ(as_root.exitCode(), 0);
    EXPECT_EQ(SystemSettings(file).updateServer(), "updates.example");

    // The folder exists now; the file is still refused to the ordinary user.
    QProcess again;
    again.start("/usr/bin/setpriv",
                {"--reuid=65534", "--regid=65534", "--clear-groups", child, file});
    ASSERT_TRUE(again.waitForFinished(30000));
    EXPECT_EQ(again.exitCode(), 1);
}

}  // namespace
