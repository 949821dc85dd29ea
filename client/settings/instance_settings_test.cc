#include "client/settings/instance_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

namespace
{

const char kDatabaseId[] = "3f2504e0-4f89-41d3-9a0c-0305e82c3301";

// A private user data folder ($XDG_DATA_HOME) with the address-book folder in it, and a
// selected database.
class InstanceSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        old_data_home_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir_.path().toLocal8Bit());
        InstanceSettings::resetVersionCheckForTesting();
        InstanceSettings::select(kDatabaseId);
    }

    void TearDown() override
    {
        InstanceSettings::select(QString());
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    QString settingsFile(const QString& id = kDatabaseId) const
    {
        return dir_.filePath("fyrel/client/" + id + ".ini");
    }

    static void writeText(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(text);
        file.flush();
        // QSettings keeps parsed files for the process and reads one again only when its time
        // or size changed; two hand-written files of one size within a tick would look alike.
        static int tick = 0;
        file.setFileTime(QDateTime::currentDateTime().addDays(1).addSecs(++tick),
                         QFileDevice::FileModificationTime);
    }

    QTemporaryDir dir_;
    QByteArray old_data_home_;
};

TEST_F(InstanceSettingsTest, FreshFileGetsTheVersionAndIsPrivate)
{
    EXPECT_EQ(InstanceSettings::filePath(), settingsFile());
    {
        InstanceSettings settings;
        EXPECT_TRUE(settings.tabState("hosts").isEmpty());
        EXPECT_TRUE(settings.quickConnectHistory().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    }

    QSettings file(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("version").toString(), "3.6.1");
    EXPECT_EQ(file.allKeys(), QStringList{"version"});

    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(settingsFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(dir_.filePath("fyrel/client")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

TEST_F(InstanceSettingsTest, ExpansionStatesStoreOnlyTheirNonDefault)
{
    struct Case
    {
        const char* section;
        std::function<void(InstanceSettings&, qint64, bool)> set;
        std::function<bool(const InstanceSettings&, qint64)> get;
        bool default_value;
    };
    const Case cases[] = {
        {"local_group_expanded",
         [](InstanceSettings& s, qint64 id, bool v) { s.setLocalGroupExpanded(id, v); },
         [](const InstanceSettings& s, qint64 id) { return s.isLocalGroupExpanded(id); }, true},
        {"workspace_expanded",
         [](InstanceSettings& s, qint64 id, bool v) { s.setWorkspaceExpanded(id, v); },
         [](const InstanceSettings& s, qint64 id) { return s.isWorkspaceExpanded(id); }, false},
        {"router_group_expanded",
         [](InstanceSettings& s, qint64 id, bool v) { s.setRouterGroupExpanded(id, v); },
         [](const InstanceSettings& s, qint64 id) { return s.isRouterGroupExpanded(id); }, true},
    };

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.section);
        const QString section = c.section;
        for (qint64 id : {qint64(12), qint64(-7)})
        {
            {
                InstanceSettings settings;
                EXPECT_EQ(c.get(settings, id), c.default_value);
                c.set(settings, id, !c.default_value);
            }
            {
                QSettings file(settingsFile(), QSettings::IniFormat);
                const QString entry = section + "/" + QString::number(id);
                ASSERT_TRUE(file.contains(entry));
                EXPECT_EQ(file.value(entry).toString(),
                          c.default_value ? QString("false") : QString("true"));
            }
            {
                InstanceSettings settings;
                EXPECT_EQ(c.get(settings, id), !c.default_value);
                c.set(settings, id, c.default_value);
            }
            QSettings file(settingsFile(), QSettings::IniFormat);
            EXPECT_FALSE(file.contains(section + "/" + QString::number(id)));
        }
    }

    {
        InstanceSettings settings;
        settings.setLocalGroupExpanded(3, false);
    }
    {
        InstanceSettings settings;
        settings.removeLocalGroupExpanded(3);
        EXPECT_TRUE(settings.isLocalGroupExpanded(3));
    }
    QSettings file(settingsFile(), QSettings::IniFormat);
    EXPECT_FALSE(file.contains("local_group_expanded/3"));
}

TEST_F(InstanceSettingsTest, TabStatesAndHistoryRoundTrip)
{
    const QVariantMap state = {{"columns", QByteArray("\x00\x01", 2)}, {"sort", 3}};
    const QStringList history = {"10.0.0.1", "host.example:8050", "123456789"};
    {
        InstanceSettings settings;
        settings.setTabState("hosts", state);
        settings.setQuickConnectHistory(history);
    }
    InstanceSettings settings;
    EXPECT_EQ(settings.tabState("hosts"), state);
    EXPECT_TRUE(settings.tabState("router").isEmpty());
    EXPECT_EQ(settings.quickConnectHistory(), history);
}

TEST_F(InstanceSettingsTest, VersionCheckResetsOnlyTheExpansionStates)
{
    struct Case
    {
        QByteArray version_line;
        bool reset;
    };
    const Case cases[] = {
        {"", true},
        {"version=3.0.0\n", true},
        {"version=junk\n", true},
        {"version=3.6.1\n", false},
        {"version=4.2\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version_line.constData());
        InstanceSettings::resetVersionCheckForTesting();
        writeText(settingsFile(), "[General]\n" + c.version_line +
                                      "quick_connect_history=a, b\n"
                                      "[local_group_expanded]\n1=false\n"
                                      "[workspace_expanded]\n2=true\n"
                                      "[router_group_expanded]\n3=false\n"
                                      "[tab_state]\nhosts=x\n");
        {
            InstanceSettings settings;
            // Each stored state is the opposite of its default, which a reset brings back.
            EXPECT_EQ(settings.isLocalGroupExpanded(1), c.reset);
            EXPECT_EQ(settings.isWorkspaceExpanded(2), !c.reset);
            EXPECT_EQ(settings.isRouterGroupExpanded(3), c.reset);
        }

        QSettings file(settingsFile(), QSettings::IniFormat);
        // Every object stores this program's version, also over a newer one.
        EXPECT_EQ(file.value("version").toString(), "3.6.1");
        EXPECT_EQ(file.value("quick_connect_history").toStringList(), QStringList({"a", "b"}));
        EXPECT_TRUE(file.contains("tab_state/hosts"));
        EXPECT_EQ(file.childGroups().contains("local_group_expanded"), !c.reset);
        EXPECT_EQ(file.childGroups().contains("workspace_expanded"), !c.reset);
        EXPECT_EQ(file.childGroups().contains("router_group_expanded"), !c.reset);
    }

    // Later objects of the process leave old states alone.
    writeText(settingsFile(), "[General]\nversion=1.0\n[local_group_expanded]\n1=false\n");
    InstanceSettings settings;
    EXPECT_FALSE(settings.isLocalGroupExpanded(1));
}

TEST_F(InstanceSettingsTest, NoFileBeforeSelect)
{
    InstanceSettings::select(QString());
    EXPECT_TRUE(InstanceSettings::filePath().isEmpty());
    {
        InstanceSettings settings;
        settings.setQuickConnectHistory({"lost"});
        settings.setWorkspaceExpanded(1, true);
        EXPECT_TRUE(settings.quickConnectHistory().isEmpty());
        EXPECT_FALSE(settings.isWorkspaceExpanded(1));
        EXPECT_TRUE(settings.isLocalGroupExpanded(1));
    }
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    // An object without a file does not use up the version check of the one with a file.
    writeText(settingsFile(), "[General]\nversion=1.0\n[local_group_expanded]\n1=false\n");
    InstanceSettings::select(kDatabaseId);
    InstanceSettings settings;
    EXPECT_TRUE(settings.isLocalGroupExpanded(1));
}

TEST_F(InstanceSettingsTest, IdsThatWouldLeaveTheFolderHaveNoFile)
{
    for (const char* id : {"../escape", "a/b", "..", "."})
    {
        InstanceSettings::select(id);
        EXPECT_TRUE(InstanceSettings::filePath().isEmpty()) << id;
    }
}

TEST_F(InstanceSettingsTest, RemoveDeletesOnlyThatDatabasesFile)
{
    const QString other_id = "9a1b2c3d-0000-4000-8000-123456789abc";
    writeText(settingsFile(other_id), "[General]\nversion=3.6.1\n");
    {
        InstanceSettings settings;
        settings.setQuickConnectHistory({"10.0.0.1"});
    }
    ASSERT_TRUE(QFileInfo::exists(settingsFile()));

    InstanceSettings::remove(kDatabaseId);
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_TRUE(QFileInfo::exists(settingsFile(other_id)));

    // A database without a file: nothing happens.
    InstanceSettings::remove("00000000-1111-4222-8333-444444444444");
    InstanceSettings::remove(QString());
    EXPECT_TRUE(QFileInfo::exists(settingsFile(other_id)));

    InstanceSettings::select(kDatabaseId);
    InstanceSettings settings;
    EXPECT_TRUE(settings.quickConnectHistory().isEmpty());
}

}  // namespace
