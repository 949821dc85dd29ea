/*
 * Maps each preference to one key of a per-user INI file, with the default for a missing key
 * chosen in the getter and not written to the file. Getters and setters go straight to the
 * QSettings object, and objects for the same file within one process see each other's changes at
 * once. The constructor updates the stored version once per process, guarded by a mutex and a flag
 * shared by all objects. The destructor writes pending changes and then narrows the file's
 * permissions.
 */
#include "client/storage/user_settings.h"

#include "base/version_constants.h"

#include <QFile>
#include <QLocale>
#include <QVersionNumber>

#include <mutex>

namespace
{

constexpr uint32_t kSessionTypeDesktop = 1;
// 63 is 0b111111, the low six bits set. It is the answer of mcpSessionTypes() when no readable
// number is stored.
constexpr uint32_t kSessionTypeAll = 63;

// Guards g_version_checked, and is held through the version comparison too, so a second thread
// constructing an object waits until the first has finished it.
std::mutex g_version_mutex;
bool g_version_checked = false;

}  // namespace

UserSettings::UserSettings()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "fyrel",
                                            "client"))
{
    std::lock_guard lock(g_version_mutex);
    if (g_version_checked)
        return;
    // Set before the comparison, so later objects skip the check whether or not the version had to
    // be written.
    g_version_checked = true;

    const QVersionNumber stored =
        QVersionNumber::fromString(settings_->value("version").toString());
    // A missing version parses to a null QVersionNumber, which sorts below a real one, so a new
    // file gets stamped too. Segments compare as numbers: a stored 2.10 is not below 2.9, and a
    // file from a newer program keeps its version.
    if (stored < kCurrentVersion)
        settings_->setValue("version", kCurrentVersion.toString());
}

UserSettings::~UserSettings()
{
    // The file holds window layouts and the last database; it is the user's alone.
    settings_->sync();
    // Must follow the sync, which may create the file: on a first run there would be nothing to
    // set permissions on before it.
    QFile::setPermissions(settings_->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// static
void UserSettings::resetVersionCheckForTesting()
{
    // Clears only the flag; the check itself runs in the next constructor.
    std::lock_guard lock(g_version_mutex);
    g_version_checked = false;
}

// Until a locale is stored, this follows the system's on each call, as a BCP 47 name such as
// "en-US".
QString UserSettings::locale() const
{
    return settings_->value("locale", QLocale::system().bcp47Name()).toString();
}

void UserSettings::setLocale(const QString& locale)
{
    settings_->setValue("locale", locale);
}

QString UserSettings::theme() const
{
    return settings_->value("theme", "auto").toString();
}

void UserSettings::setTheme(const QString& theme)
{
    settings_->setValue("theme", theme);
}

QString UserSettings::lastDatabase() const
{
    return settings_->value("last_database").toString();
}

void UserSettings::setLastDatabase(const QString& id)
{
    settings_->setValue("last_database", id);
}

// The default covers only a missing key; stored text that is not a number gives 0.
uint32_t UserSettings::sessionType() const
{
    return settings_->value("session_type", kSessionTypeDesktop).toUInt();
}

void UserSettings::setSessionType(uint32_t type)
{
    settings_->setValue("session_type", type);
}

// An INI file gives booleans back as text, and QVariant takes empty text, "0" and "false" as false
// and other text as true. This holds for the other switches below as well.
bool UserSettings::isOneTimePasswordChecked() const
{
    return settings_->value("one_time_password_checked", false).toBool();
}

void UserSettings::setOneTimePasswordChecked(bool checked)
{
    settings_->setValue("one_time_password_checked", checked);
}

QByteArray UserSettings::windowGeometry() const
{
    return settings_->value("window_geometry").toByteArray();
}

void UserSettings::setWindowGeometry(const QByteArray& geometry)
{
    settings_->setValue("window_geometry", geometry);
}

QByteArray UserSettings::windowState() const
{
    return settings_->value("window_state").toByteArray();
}

void UserSettings::setWindowState(const QByteArray& state)
{
    settings_->setValue("window_state", state);
}

QVariantMap UserSettings::quickConnectState() const
{
    return settings_->value("quick_connect_state").toMap();
}

void UserSettings::setQuickConnectState(const QVariantMap& state)
{
    settings_->setValue("quick_connect_state", state);
}

// Each dialog has its own key, built from its object name: "about" is kept under
// "dialog_geometry/about". Renaming the object therefore loses its saved geometry, and an unknown
// name gives an empty array.
QByteArray UserSettings::dialogGeometry(const QString& object_name) const
{
    return settings_->value("dialog_geometry/" + object_name).toByteArray();
}

void UserSettings::setDialogGeometry(const QString& object_name, const QByteArray& geometry)
{
    settings_->setValue("dialog_geometry/" + object_name, geometry);
}

bool UserSettings::largeIcons() const
{
    return settings_->value("large_icons", false).toBool();
}

void UserSettings::setLargeIcons(bool enabled)
{
    settings_->setValue("large_icons", enabled);
}

bool UserSettings::isToolBarEnabled() const
{
    return settings_->value("toolbar", true).toBool();
}

void UserSettings::setToolBarEnabled(bool enabled)
{
    settings_->setValue("toolbar", enabled);
}

bool UserSettings::isSearchFieldEnabled() const
{
    return settings_->value("search_field", true).toBool();
}

void UserSettings::setSearchFieldEnabled(bool enabled)
{
    settings_->setValue("search_field", enabled);
}

bool UserSettings::alwaysOnTop() const
{
    return settings_->value("always_on_top", false).toBool();
}

void UserSettings::setAlwaysOnTop(bool enabled)
{
    settings_->setValue("always_on_top", enabled);
}

bool UserSettings::openSessionsInTabs() const
{
    return settings_->value("open_sessions_in_tabs", true).toBool();
}

void UserSettings::setOpenSessionsInTabs(bool enabled)
{
    settings_->setValue("open_sessions_in_tabs", enabled);
}

bool UserSettings::isOnlineCheckEnabled() const
{
    return settings_->value("online_check", true).toBool();
}

void UserSettings::setOnlineCheckEnabled(bool enabled)
{
    settings_->setValue("online_check", enabled);
}

QString UserSettings::lastDirectory() const
{
    return settings_->value("last_directory").toString();
}

void UserSettings::setLastDirectory(const QString& directory)
{
    settings_->setValue("last_directory", directory);
}

bool UserSettings::isConfirmCloseEnabled() const
{
    return settings_->value("confirm_close", false).toBool();
}

void UserSettings::setConfirmCloseEnabled(bool enabled)
{
    settings_->setValue("confirm_close", enabled);
}

bool UserSettings::isCheckUpdatesEnabled() const
{
    return settings_->value("check_updates", true).toBool();
}

void UserSettings::setCheckUpdatesEnabled(bool enabled)
{
    settings_->setValue("check_updates", enabled);
}

QString UserSettings::updateChannel() const
{
    const QString channel = settings_->value("update_channel").toString();
    // Tested here instead of passing a default to value(), so that a stored empty text also means
    // "stable".
    return channel.isEmpty() ? QStringLiteral("stable") : channel;
}

void UserSettings::setUpdateChannel(const QString& channel)
{
    settings_->setValue("update_channel", channel);
}

bool UserSettings::isMcpEnabled() const
{
    return settings_->value("mcp_enabled", false).toBool();
}

void UserSettings::setMcpEnabled(bool enabled)
{
    settings_->setValue("mcp_enabled", enabled);
}

// Read independently of isMcpEnabled(): this can be true while that is false, so callers have to
// check both.
bool UserSettings::isMcpAutoConfirmEnabled() const
{
    return settings_->value("mcp_auto_confirm", false).toBool();
}

void UserSettings::setMcpAutoConfirmEnabled(bool enabled)
{
    settings_->setValue("mcp_auto_confirm", enabled);
}

bool UserSettings::isMcpSignInEnabled() const
{
    return settings_->value("mcp_sign_in", true).toBool();
}

void UserSettings::setMcpSignInEnabled(bool enabled)
{
    settings_->setValue("mcp_sign_in", enabled);
}

uint32_t UserSettings::mcpSessionTypes() const
{
    bool ok = false;
    const uint value = settings_->value("mcp_session_types").toUInt(&ok);
    // Only a missing or unreadable entry becomes the full mask. A stored 0 converts with ok set
    // and is returned as 0, so a choice of no types is not turned into all of them.
    return ok ? value : kSessionTypeAll;
}

void UserSettings::setMcpSessionTypes(uint32_t types)
{
    settings_->setValue("mcp_session_types", types);
}
