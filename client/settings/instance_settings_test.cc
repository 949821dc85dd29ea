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

using namespace Qt::StringLiterals;

namespace
{

const QString kDatabaseId = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");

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
        return dir_.filePath(u"fyrel/client/"_s + id + u".ini"_s);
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
        EXPECT_TRUE(settings.tabState(u"hosts"_s).isEmpty());
        EXPECT_TRUE(settings.quickConnectHistory().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    }

    QSettings file(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(u"version"_s).toString(), u"3.6.1"_s);
    EXPECT_EQ(file.allKeys(), QStringList{u"version"_s});

    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(settingsFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(dir_.filePath(u"fyrel/client"_s)).constData(), &info), 0);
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
        const QString section = QString::fromUtf8(c.section);
        for (qint64 id : {qint64(12), qint64(-7)})
        {
            {
                InstanceSettings settings;
                EXPECT_EQ(c.get(settings, id), c.default_value);
                c.set(settings, id, !c.default_value);
            }
            {
                QSettings file(settingsFile(), QSettings::IniFormat);
                const QString entry = section + u"/"_s + QString::number(id);
                ASSERT_TRUE(file.contains(entry));
                EXPECT_EQ(file.value(entry).toString(), c.default_value ? u"false"_s : u"true"_s);
            }
            {
                InstanceSettings settings;
                EXPECT_EQ(c.get(settings, id), !c.default_value);
                c.set(settings, id, c.default_value);
            }
            QSettings file(settingsFile(), QSettings::IniFormat);
            EXPECT_FALSE(file.contains(section + u"/"_s + QString::number(id)));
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
    const QVariantMap state = {{u"columns"_s, QByteArray("\x00\x01", 2)}, {u"sort"_s, 3}};
    const QStringList history = {u"10.0.0.1"_s, u"host.example:8050"_s, u"123456789"_s};
    {
        InstanceSettings settings;
        settings.setTabState(u"hosts"_s, state);
        settings.setQuickConnectHistory(history);
    }
    InstanceSettings settings;
    EXPECT_EQ(settings.tabState(u"hosts"_s), state);
    EXPECT_TRUE(settings.tabState(u"router"_s).isEmpty());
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
        EXPECT_EQ(file.value(u"version"_s).toString(), u"3.6.1"_s);
        EXPECT_EQ(file.value(u"quick_connect_history"_s).toStringList(),
                  QStringList({u"a"_s, u"b"_s}));
        EXPECT_TRUE(file.contains("tab_state/hosts"));
        EXPECT_EQ(file.childGroups().contains(u"local_group_expanded"_s), !c.reset);
        EXPECT_EQ(file.childGroups().contains(u"workspace_expanded"_s), !c.reset);
        EXPECT_EQ(file.childGroups().contains(u"router_group_expanded"_s), !c.reset);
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
        settings.setQuickConnectHistory({u"lost"_s});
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
        InstanceSettings::select(QString::fromUtf8(id));
        EXPECT_TRUE(InstanceSettings::filePath().isEmpty()) << id;
    }
}

TEST_F(InstanceSettingsTest, RemoveDeletesOnlyThatDatabasesFile)
{
    const QString other_id = u"9a1b2c3d-0000-4000-8000-123456789abc"_s;
    writeText(settingsFile(other_id), "[General]\nversion=3.6.1\n");
    {
        InstanceSettings settings;
        settings.setQuickConnectHistory({u"10.0.0.1"_s});
    }
    ASSERT_TRUE(QFileInfo::exists(settingsFile()));

    InstanceSettings::remove(kDatabaseId);
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_TRUE(QFileInfo::exists(settingsFile(other_id)));

    // A database without a file: nothing happens.
    InstanceSettings::remove(u"00000000-1111-4222-8333-444444444444"_s);
    InstanceSettings::remove(QString());
    EXPECT_TRUE(QFileInfo::exists(settingsFile(other_id)));

    InstanceSettings::select(kDatabaseId);
    InstanceSettings settings;
    EXPECT_TRUE(settings.quickConnectHistory().isEmpty());
}

}  // namespace
