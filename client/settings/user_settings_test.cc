/*
 * Exercises UserSettings through real INI files in a temporary folder that is new for each test.
 * The fixture redirects Qt's paths and re-arms the version check, then a test either plants a file
 * by hand or lets an object write one. Since changes are saved on destruction, writing objects
 * live in an inner scope, and the file is examined after that scope closes. Results are checked
 * through a second UserSettings, through the raw bytes, or through a plain QSettings on the same
 * path, which leaves the version check out of the reading.
 */
#include "client/settings/user_settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Points Qt's user and system scopes at private folders, so the user's real settings are never
// read or written, and lets the version check run again.
class UserSettingsTest : public testing::Test
{
protected:
    // Must run before a test makes its first UserSettings: setPath() affects only QSettings
    // objects created after it. The paths and the version flag belong to the process, so they
    // outlast a test and are set anew for the next one.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath(u"user"_s));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           dir_.filePath(u"system"_s));
        UserSettings::resetVersionCheckForTesting();
    }

    QString userFile() const { return dir_.filePath(u"user/fyrel/client.ini"_s); }

    // Writes a file by hand, as another program (or an older release) would have left it.
    static void writeText(const QString& path, const QByteArray& text)
    {
        // The temporary folder starts out empty, and QFile does not create missing parent folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(text);
        // Buffered bytes have to be out before the time is set; a write at close would replace the
        // chosen time with the present one.
        file.flush();
        // QSettings keeps parsed files for the process and reads one again only when its time
        // or size changed; two hand-written files of one size within a tick would look alike.
        static int tick = 0;
        // The counter is shared by all tests of the process, so the first file is stamped one day
        // and 1 second ahead, the next one day and 2 seconds, and so on.
        file.setFileTime(QDateTime::currentDateTime().addDays(1).addSecs(++tick),
                         QFileDevice::FileModificationTime);
    }

    // An absent file and an empty one both give an empty array, which lets a test use it to show
    // that nothing has been written yet.
    static QByteArray readText(const QString& path)
    {
        QFile file(path);
        if (!file.open(QFile::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    QTemporaryDir dir_;
};

// Permission bits only, without the file type. A failed stat() gives -1, which equals no mode, so
// a missing file fails the comparison.
int modeOf(const QString& path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return info.st_mode & 07777;
}

// One row of the defaults table: a getter wrapped to return a QVariant, so that getters of
// different types fit one loop, and the name printed when the row fails.
struct Default
{
    const char* name;
    std::function<QVariant(const UserSettings&)> get;
    QVariant expected;
};

TEST_F(UserSettingsTest, DefaultsWithoutFile)
{
    // Qt writes the locale with an underscore while the settings use a hyphen: "en_US" is expected
    // back as "en-US".
    const QString system_locale = QLocale::system().name().replace(u'_', u'-');
    const Default defaults[] = {
        {"locale", [](const UserSettings& s) { return QVariant(s.locale()); }, system_locale},
        {"theme", [](const UserSettings& s) { return QVariant(s.theme()); }, u"auto"_s},
        {"last_database", [](const UserSettings& s) { return QVariant(s.lastDatabase()); },
         QString()},
        {"session_type", [](const UserSettings& s) { return QVariant(s.sessionType()); }, 1u},
        {"one_time_password_checked",
         [](const UserSettings& s) { return QVariant(s.isOneTimePasswordChecked()); }, false},
        {"window_geometry", [](const UserSettings& s) { return QVariant(s.windowGeometry()); },
         QByteArray()},
        {"window_state", [](const UserSettings& s) { return QVariant(s.windowState()); },
         QByteArray()},
        {"quick_connect_state",
         [](const UserSettings& s) { return QVariant(s.quickConnectState()); }, QVariantMap()},
        {"dialog_geometry",
         [](const UserSettings& s) { return QVariant(s.dialogGeometry(u"never_stored"_s)); },
         QByteArray()},
        {"large_icons", [](const UserSettings& s) { return QVariant(s.largeIcons()); }, false},
        {"toolbar", [](const UserSettings& s) { return QVariant(s.isToolBarEnabled()); }, true},
        {"search_field", [](const UserSettings& s) { return QVariant(s.isSearchFieldEnabled()); },
         true},
        {"always_on_top", [](const UserSettings& s) { return QVariant(s.alwaysOnTop()); }, false},
        {"open_sessions_in_tabs",
         [](const UserSettings& s) { return QVariant(s.openSessionsInTabs()); }, true},
        {"online_check", [](const UserSettings& s) { return QVariant(s.isOnlineCheckEnabled()); },
         true},
        {"last_directory", [](const UserSettings& s) { return QVariant(s.lastDirectory()); },
         QString()},
        {"confirm_close", [](const UserSettings& s) { return QVariant(s.isConfirmCloseEnabled()); },
         false},
        {"check_updates", [](const UserSettings& s) { return QVariant(s.isCheckUpdatesEnabled()); },
         true},
        {"update_channel", [](const UserSettings& s) { return QVariant(s.updateChannel()); },
         u"stable"_s},
        {"mcp_enabled", [](const UserSettings& s) { return QVariant(s.isMcpEnabled()); }, false},
        {"mcp_auto_confirm",
         [](const UserSettings& s) { return QVariant(s.isMcpAutoConfirmEnabled()); }, false},
        {"mcp_sign_in", [](const UserSettings& s) { return QVariant(s.isMcpSignInEnabled()); },
         true},
        {"mcp_session_types", [](const UserSettings& s) { return QVariant(s.mcpSessionTypes()); },
         63u},
    };

    // Neither a user nor a system file exists here, so what the getters return comes from their
    // built-in defaults.
    UserSettings settings;
    for (const Default& entry : defaults)
        EXPECT_EQ(entry.get(settings), entry.expected) << entry.name;
}

TEST_F(UserSettingsTest, ValuesReachTheFileInItsOwnEncoding)
{
    const QVariantMap quick_connect = {{u"address"_s, u"host.example"_s}, {u"port"_s, 8050}};
    {
        UserSettings settings;
        EXPECT_EQ(settings.filePath(), userFile());
        settings.setLocale(u"de-DE"_s);
        settings.setTheme(u"dark"_s);
        settings.setLastDatabase(u"0f8e6a52-3c8b-4d0e-9a3e-2b1c4d5e6f70"_s);
        settings.setSessionType(4);
        settings.setOneTimePasswordChecked(true);
        // 0xff can't occur in valid UTF-8, so the geometry survives only if it is stored as bytes
        // and not decoded as text.
        settings.setWindowGeometry(QByteArray("\x01\x02\xff", 3));
        settings.setWindowState(QByteArray("state"));
        settings.setQuickConnectState(quick_connect);
        settings.setDialogGeometry(u"credential_dialog"_s, QByteArray("geometry"));
        settings.setLargeIcons(true);
        settings.setToolBarEnabled(false);
        settings.setSearchFieldEnabled(false);
        settings.setAlwaysOnTop(true);
        settings.setOpenSessionsInTabs(false);
        settings.setOnlineCheckEnabled(false);
        settings.setLastDirectory(u"/home/operator/Documents"_s);
        settings.setConfirmCloseEnabled(true);
        settings.setCheckUpdatesEnabled(false);
        settings.setUpdateChannel(u"beta"_s);
        settings.setMcpEnabled(true);
        settings.setMcpAutoConfirmEnabled(true);
        settings.setMcpSignInEnabled(false);
        // Zero is a real choice, no session types at all, and has to stay distinct from an absent
        // entry, which reads as 63.
        settings.setMcpSessionTypes(0);

        // Nothing is written before the object goes.
        EXPECT_EQ(readText(userFile()), QByteArray());
    }

    const QByteArray text = readText(userFile());
    // The added line feed pins the end of each value, so "session_type=4" would not match
    // "session_type=42". No setter wrote the version entry; the object's own version check did.
    for (const char* line : {"large_icons=true", "toolbar=false", "mcp_session_types=0",
                             "update_channel=beta", "version=3.6.1", "session_type=4"})
    {
        EXPECT_TRUE(text.contains(QByteArray(line) + '\n')) << line << "\n" << text.constData();
    }
    // Dialog geometries sit in a section of their own with the object name as key, so a dialog's
    // name can't collide with a general setting.
    EXPECT_TRUE(text.contains("[dialog_geometry]\ncredential_dialog=")) << text.constData();

    UserSettings settings;
    EXPECT_EQ(settings.locale(), u"de-DE"_s);
    EXPECT_EQ(settings.theme(), u"dark"_s);
    EXPECT_EQ(settings.lastDatabase(), u"0f8e6a52-3c8b-4d0e-9a3e-2b1c4d5e6f70"_s);
    EXPECT_EQ(settings.sessionType(), 4u);
    EXPECT_TRUE(settings.isOneTimePasswordChecked());
    EXPECT_EQ(settings.windowGeometry(), QByteArray("\x01\x02\xff", 3));
    EXPECT_EQ(settings.windowState(), QByteArray("state"));
    EXPECT_EQ(settings.quickConnectState(), quick_connect);
    EXPECT_EQ(settings.dialogGeometry(u"credential_dialog"_s), QByteArray("geometry"));
    // The section exists by now, yet a dialog without an entry still reads as empty.
    EXPECT_EQ(settings.dialogGeometry(u"other_dialog"_s), QByteArray());
    EXPECT_TRUE(settings.largeIcons());
    EXPECT_FALSE(settings.isToolBarEnabled());
    EXPECT_FALSE(settings.isSearchFieldEnabled());
    EXPECT_TRUE(settings.alwaysOnTop());
    EXPECT_FALSE(settings.openSessionsInTabs());
    EXPECT_FALSE(settings.isOnlineCheckEnabled());
    EXPECT_EQ(settings.lastDirectory(), u"/home/operator/Documents"_s);
    EXPECT_TRUE(settings.isConfirmCloseEnabled());
    EXPECT_FALSE(settings.isCheckUpdatesEnabled());
    EXPECT_EQ(settings.updateChannel(), u"beta"_s);
    EXPECT_TRUE(settings.isMcpEnabled());
    EXPECT_TRUE(settings.isMcpAutoConfirmEnabled());
    EXPECT_FALSE(settings.isMcpSignInEnabled());
    EXPECT_EQ(settings.mcpSessionTypes(), 0u);
}

TEST_F(UserSettingsTest, StoredValuesThatReadAsDefaults)
{
    struct Case
    {
        QByteArray line;
        QString channel;
        uint32_t session_types;
    };
    // A stored number is taken as it is, including 0 and 21 (16 + 4 + 1). Text that is no unsigned
    // number, such as "abc" or "-1", gives all types, 63. An empty channel becomes "stable", but
    // an unfamiliar one such as "alpha" is passed through.
    const Case cases[] = {
        {"update_channel=\nmcp_session_types=0\n", u"stable"_s, 0},
        {"update_channel=alpha\nmcp_session_types=abc\n", u"alpha"_s, 63},
        {"mcp_session_types=-1\n", u"stable"_s, 63},
        {"mcp_session_types=21\n", u"stable"_s, 21},
    };
    for (const Case& c : cases)
    {
        writeText(userFile(), "[General]\nversion=3.6.1\n" + c.line);
        // Made anew for each case, after the file has been rewritten, and gone before the next
        // rewrite.
        UserSettings settings;
        EXPECT_EQ(settings.updateChannel(), c.channel) << c.line.constData();
        EXPECT_EQ(settings.mcpSessionTypes(), c.session_types) << c.line.constData();
    }
}

TEST_F(UserSettingsTest, VersionCheck)
{
    struct Case
    {
        const char* stored;  // nullptr: no "version" entry
        const char* after;
    };
    // An absent, older, empty or unreadable version is raised to 3.6.1; an equal or newer one is
    // kept. "3.10" shows that the parts compare as numbers: 10 is above 6, although as text "3.10"
    // would sort before "3.6.1".
    const Case cases[] = {
        {nullptr, "3.6.1"}, {"3.5.9", "3.6.1"}, {"garbage", "3.6.1"}, {"", "3.6.1"},
        {"3.6.1", "3.6.1"}, {"3.10", "3.10"},   {"4.0.0", "4.0.0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Without this only the first case would run the check, and the later files would keep
        // whatever version they were given.
        UserSettings::resetVersionCheckForTesting();
        QByteArray text = "[General]\ntheme=light\n";
        // An empty string still writes a "version=" line, so it tests a present but empty entry,
        // unlike nullptr.
        if (c.stored)
            text += QByteArray("version=") + c.stored + "\n";
        writeText(userFile(), text);

        {
            // Construction and destruction are the whole action: the version has to be brought up
            // to date without any setter being called.
            UserSettings settings;
        }

        QSettings file(userFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(u"version"_s).toString(), QLatin1String(c.after));
        // Nothing else changes.
        EXPECT_EQ(file.value(u"theme"_s).toString(), u"light"_s);
        // Just theme and version. A QSettings opened by file name has no fall-backs, so the count
        // covers this file alone.
        EXPECT_EQ(file.allKeys().size(), 2);
    }

    // Only the first object of the process looks at the version.
    writeText(userFile(), "[General]\nversion=1.0\n");
    {
        UserSettings settings;
        // The last pass of the loop has used up the check. Changing the theme forces a save, so
        // the old version is seen to survive a real write and not merely an untouched file.
        settings.setTheme(u"dark"_s);
    }
    QSettings file(userFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value(u"version"_s).toString(), u"1.0"_s);
    EXPECT_EQ(file.value(u"theme"_s).toString(), u"dark"_s);
}

TEST_F(UserSettingsTest, FallsBackToTheSystemFileAndWritesOnlyItsOwn)
{
    const QString system_file = dir_.filePath(u"system/fyrel/client.ini"_s);
    writeText(system_file, "[General]\ntheme=corporate\ncheck_updates=false\n");

    {
        UserSettings settings;
        EXPECT_EQ(settings.theme(), u"corporate"_s);
        EXPECT_FALSE(settings.isCheckUpdatesEnabled());
        settings.setTheme(u"dark"_s);
        // A new value is visible to its own object at once, before it reaches the file.
        EXPECT_EQ(settings.theme(), u"dark"_s);
    }

    // Compared byte for byte, so even a version entry added to the shared file would show.
    EXPECT_EQ(readText(system_file),
              QByteArray("[General]\ntheme=corporate\ncheck_updates=false\n"));
    UserSettings settings;
    EXPECT_EQ(settings.theme(), u"dark"_s);
    // The fall-back works key by key: the user's file now exists and supplies the theme, while the
    // update switch still comes from the system file.
    EXPECT_FALSE(settings.isCheckUpdatesEnabled());
}

TEST_F(UserSettingsTest, NewFileIsPrivate)
{
    {
        UserSettings settings;
        // Any setter would do; it makes the object create the file and its folder, which did not
        // exist before.
        settings.setLastDirectory(u"/home/operator/secret-project"_s);
    }

    // Looked at only after the object is gone, since the file appears on destruction.
    EXPECT_EQ(modeOf(userFile()), 0600);
    EXPECT_EQ(modeOf(QFileInfo(userFile()).absolutePath()), 0700);
}

}  // namespace
