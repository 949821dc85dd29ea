#include "client/settings/user_settings.h"

#include "base/version_constants.h"
#include "client/settings/settings_file.h"
#include "client/settings/settings_keys.h"
#include "messages/peer.pb.h"

#include <QLocale>
#include <QSettings>
#include <QVersionNumber>

#include <mutex>

namespace
{

const char kOrganizationName[] = "fyrel";
const char kApplicationName[] = "client";
const char kDefaultTheme[] = "auto";
const char kDefaultUpdateChannel[] = "stable";

// The version check runs in the first object of the process; the mutex also makes a second
// thread that constructs at the same moment wait until the first one has decided.
std::mutex g_version_mutex;
bool g_version_checked = false;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

}  // namespace

UserSettings::UserSettings()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            key(kOrganizationName), key(kApplicationName)))
{
    std::scoped_lock lock(g_version_mutex);
    if (!g_version_checked)
    {
        g_version_checked = true;
        doVersionCheck();
    }
}

UserSettings::~UserSettings()
{
    if (modified_)
        prepareSettingsFile(settings_->fileName(), kPrivateDirMode, kPrivateFileMode);
    // QSettings writes what changed as it goes.
    settings_.reset();
}

// static
void UserSettings::resetVersionCheckForTesting()
{
    std::scoped_lock lock(g_version_mutex);
    g_version_checked = false;
}

QString UserSettings::filePath() const
{
    return settings_->fileName();
}

void UserSettings::doVersionCheck()
{
    const QVersionNumber stored =
        QVersionNumber::fromString(settings_->value(key(user_settings::kVersionParam)).toString());
    // An absent or unparsable version is the null version, lower than any other.
    if (QVersionNumber::compare(stored, kCurrentVersion) < 0)
        doSetValue(key(user_settings::kVersionParam), kCurrentVersion.toString());
}

void UserSettings::doSetValue(const QString& name, const QVariant& value)
{
    settings_->setValue(name, value);
    modified_ = true;
}

QString UserSettings::locale() const
{
    return settings_
        ->value(key(user_settings::kLocaleParam),
                QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')))
        .toString();
}

void UserSettings::setLocale(const QString& locale)
{
    doSetValue(key(user_settings::kLocaleParam), locale);
}

QString UserSettings::theme() const
{
    return settings_->value(key(user_settings::kThemeParam), key(kDefaultTheme)).toString();
}

void UserSettings::setTheme(const QString& theme)
{
    doSetValue(key(user_settings::kThemeParam), theme);
}

QString UserSettings::lastDatabase() const
{
    return settings_->value(key(user_settings::kLastDatabaseParam)).toString();
}

void UserSettings::setLastDatabase(const QString& database_id)
{
    doSetValue(key(user_settings::kLastDatabaseParam), database_id);
}

uint32_t UserSettings::sessionType() const
{
    return settings_
        ->value(key(user_settings::kSessionTypeParam),
                static_cast<uint32_t>(proto::peer::SESSION_TYPE_DESKTOP))
        .toUInt();
}

void UserSettings::setSessionType(uint32_t session_type)
{
    doSetValue(key(user_settings::kSessionTypeParam), session_type);
}

bool UserSettings::isOneTimePasswordChecked() const
{
    return settings_->value(key(user_settings::kOneTimePasswordCheckedParam), false).toBool();
}

void UserSettings::setOneTimePasswordChecked(bool checked)
{
    doSetValue(key(user_settings::kOneTimePasswordCheckedParam), checked);
}

QByteArray UserSettings::windowGeometry() const
{
    return settings_->value(key(user_settings::kWindowGeometryParam)).toByteArray();
}

void UserSettings::setWindowGeometry(const QByteArray& geometry)
{
    doSetValue(key(user_settings::kWindowGeometryParam), geometry);
}

QByteArray UserSettings::windowState() const
{
    return settings_->value(key(user_settings::kWindowStateParam)).toByteArray();
}

void UserSettings::setWindowState(const QByteArray& state)
{
    doSetValue(key(user_settings::kWindowStateParam), state);
}

QVariantMap UserSettings::quickConnectState() const
{
    return settings_->value(key(user_settings::kQuickConnectStateParam)).toMap();
}

void UserSettings::setQuickConnectState(const QVariantMap& state)
{
    doSetValue(key(user_settings::kQuickConnectStateParam), state);
}

QByteArray UserSettings::dialogGeometry(const QString& object_name) const
{
    return settings_
        ->value(key(user_settings::kDialogGeometryParam) + QLatin1Char('/') + object_name)
        .toByteArray();
}

void UserSettings::setDialogGeometry(const QString& object_name, const QByteArray& geometry)
{
    doSetValue(key(user_settings::kDialogGeometryParam) + QLatin1Char('/') + object_name, geometry);
}

bool UserSettings::largeIcons() const
{
    return settings_->value(key(user_settings::kLargeIconsParam), false).toBool();
}

void UserSettings::setLargeIcons(bool enable)
{
    doSetValue(key(user_settings::kLargeIconsParam), enable);
}

bool UserSettings::isToolBarEnabled() const
{
    return settings_->value(key(user_settings::kToolbarParam), true).toBool();
}

void UserSettings::setToolBarEnabled(bool enable)
{
    doSetValue(key(user_settings::kToolbarParam), enable);
}

bool UserSettings::isSearchFieldEnabled() const
{
    return settings_->value(key(user_settings::kSearchFieldParam), true).toBool();
}

void UserSettings::setSearchFieldEnabled(bool enable)
{
    doSetValue(key(user_settings::kSearchFieldParam), enable);
}

bool UserSettings::alwaysOnTop() const
{
    return settings_->value(key(user_settings::kAlwaysOnTopParam), false).toBool();
}

void UserSettings::setAlwaysOnTop(bool enable)
{
    doSetValue(key(user_settings::kAlwaysOnTopParam), enable);
}

bool UserSettings::openSessionsInTabs() const
{
    return settings_->value(key(user_settings::kOpenSessionsInTabsParam), true).toBool();
}

void UserSettings::setOpenSessionsInTabs(bool enable)
{
    doSetValue(key(user_settings::kOpenSessionsInTabsParam), enable);
}

bool UserSettings::isOnlineCheckEnabled() const
{
    return settings_->value(key(user_settings::kOnlineCheckParam), true).toBool();
}

void UserSettings::setOnlineCheckEnabled(bool enable)
{
    doSetValue(key(user_settings::kOnlineCheckParam), enable);
}

QString UserSettings::lastDirectory() const
{
    return settings_->value(key(user_settings::kLastDirectoryParam)).toString();
}

void UserSettings::setLastDirectory(const QString& directory)
{
    doSetValue(key(user_settings::kLastDirectoryParam), directory);
}

bool UserSettings::isConfirmCloseEnabled() const
{
    return settings_->value(key(user_settings::kConfirmCloseParam), false).toBool();
}

void UserSettings::setConfirmCloseEnabled(bool enable)
{
    doSetValue(key(user_settings::kConfirmCloseParam), enable);
}

bool UserSettings::isCheckUpdatesEnabled() const
{
    return settings_->value(key(user_settings::kCheckUpdatesParam), true).toBool();
}

void UserSettings::setCheckUpdatesEnabled(bool enable)
{
    doSetValue(key(user_settings::kCheckUpdatesParam), enable);
}

QString UserSettings::updateChannel() const
{
    const QString channel = settings_->value(key(user_settings::kUpdateChannelParam)).toString();
    if (channel.isEmpty())
        return key(kDefaultUpdateChannel);
    return channel;
}

void UserSettings::setUpdateChannel(const QString& channel)
{
    doSetValue(key(user_settings::kUpdateChannelParam), channel);
}

bool UserSettings::isMcpEnabled() const
{
    return settings_->value(key(user_settings::kMcpEnabledParam), false).toBool();
}

void UserSettings::setMcpEnabled(bool enable)
{
    doSetValue(key(user_settings::kMcpEnabledParam), enable);
}

bool UserSettings::isMcpAutoConfirmEnabled() const
{
    return settings_->value(key(user_settings::kMcpAutoConfirmParam), false).toBool();
}

void UserSettings::setMcpAutoConfirmEnabled(bool enable)
{
    doSetValue(key(user_settings::kMcpAutoConfirmParam), enable);
}

bool UserSettings::isMcpSignInEnabled() const
{
    return settings_->value(key(user_settings::kMcpSignInParam), true).toBool();
}

void UserSettings::setMcpSignInEnabled(bool enable)
{
    doSetValue(key(user_settings::kMcpSignInParam), enable);
}

uint32_t UserSettings::mcpSessionTypes() const
{
    bool ok = false;
    const uint32_t types = settings_->value(key(user_settings::kMcpSessionTypesParam)).toUInt(&ok);
    if (!ok)
        return static_cast<uint32_t>(proto::peer::SESSION_TYPE_ALL);
    return types;
}

void UserSettings::setMcpSessionTypes(uint32_t session_types)
{
    doSetValue(key(user_settings::kMcpSessionTypesParam), session_types);
}
