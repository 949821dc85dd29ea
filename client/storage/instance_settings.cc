/*
 * Keeps interface state in one INI file, whose name comes from the database id given to select().
 * Each object opens that file in its constructor, and its destructor stamps the current version,
 * writes the file out and narrows its permissions. The first object of the process also compares
 * the stored version with the running one and drops the expanded flags when it is older. Flags
 * equal to their default are not stored.
 */
#include "client/storage/instance_settings.h"

#include "base/base_paths.h"
#include "base/logging.h"
#include "base/version_constants.h"

#include <QFile>
#include <QVersionNumber>

#include <mutex>

namespace
{

constexpr char kLocalGroupExpanded[] = "local_group_expanded";
constexpr char kWorkspaceExpanded[] = "workspace_expanded";
constexpr char kRouterGroupExpanded[] = "router_group_expanded";

// Set once at start-up, before any object exists.
QString g_selected_id;

std::mutex g_version_mutex;
bool g_version_checked = false;

// Gives keys such as "local_group_expanded/12". The slash makes the prefix a QSettings group, so
// removing the bare prefix clears the flags of every id at once.
QString scopedKey(const char* key, qint64 id)
{
    return QString::fromLatin1(key) + "/" + QString::number(id);
}

}  // namespace

InstanceSettings::InstanceSettings()
{
    const QString path = filePath();
    // Without a file every read gives its default and every write is lost.
    settings_ = path.isEmpty() ? std::make_unique<QSettings>(QString(), QSettings::IniFormat)
                               : std::make_unique<QSettings>(path, QSettings::IniFormat);

    // Held to the end of the constructor, so a second object made meanwhile waits until the
    // outdated keys are gone.
    std::lock_guard lock(g_version_mutex);
    if (g_version_checked)
        return;
    g_version_checked = true;

    // A file without a version gives an empty text and so a null version number, which sorts
    // before a real one and counts as outdated.
    const QString stored_text = settings_->value("version").toString();
    if (QVersionNumber::fromString(stored_text) < kCurrentVersion)
    {
        LOG(LS_INFO) << "Settings version changed from" << stored_text << "to"
                     << kCurrentVersion.toString();
        settings_->remove(kLocalGroupExpanded);
        settings_->remove(kWorkspaceExpanded);
        settings_->remove(kRouterGroupExpanded);
    }
}

InstanceSettings::~InstanceSettings()
{
    if (settings_->fileName().isEmpty())
        return;
    settings_->setValue("version", kCurrentVersion.toString());
    // Written out before the permissions change, because a new file may not exist on disk until
    // then.
    settings_->sync();
    QFile::setPermissions(settings_->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// static
void InstanceSettings::resetVersionCheckForTesting()
{
    std::lock_guard lock(g_version_mutex);
    g_version_checked = false;
}

// static
void InstanceSettings::select(const QString& database_id)
{
    g_selected_id = database_id;
}

// static
QString InstanceSettings::filePathOf(const QString& database_id)
{
    const QString data_dir = BasePaths::appUserDataDir();
    // An empty result means there is no file; the constructor and remove() both test for it.
    if (data_dir.isEmpty() || database_id.isEmpty())
        return QString();
    return data_dir + "/client/" + database_id + ".ini";
}

// static
QString InstanceSettings::filePath()
{
    return filePathOf(g_selected_id);
}

// static
void InstanceSettings::remove(const QString& database_id)
{
    const QString path = filePathOf(database_id);
    if (!path.isEmpty())
        QFile::remove(path);
}

QVariantMap InstanceSettings::tabState(const QString& tab_name) const
{
    return settings_->value("tab_state/" + tab_name).toMap();
}

void InstanceSettings::setTabState(const QString& tab_name, const QVariantMap& state)
{
    settings_->setValue("tab_state/" + tab_name, state);
}

QStringList InstanceSettings::quickConnectHistory() const
{
    return settings_->value("quick_connect_history").toStringList();
}

void InstanceSettings::setQuickConnectHistory(const QStringList& history)
{
    settings_->setValue("quick_connect_history", history);
}

bool InstanceSettings::isLocalGroupExpanded(qint64 group_id) const
{
    // A missing key reads as expanded, so only a collapsed group needs an entry: collapsing group
    // 5 stores false, expanding it again deletes the key.
    return settings_->value(scopedKey(kLocalGroupExpanded, group_id), true).toBool();
}

void InstanceSettings::setLocalGroupExpanded(qint64 group_id, bool expanded)
{
    if (expanded)
        settings_->remove(scopedKey(kLocalGroupExpanded, group_id));
    else
        settings_->setValue(scopedKey(kLocalGroupExpanded, group_id), false);
}

void InstanceSettings::removeLocalGroupExpanded(qint64 group_id)
{
    settings_->remove(scopedKey(kLocalGroupExpanded, group_id));
}

bool InstanceSettings::isWorkspaceExpanded(qint64 workspace_id) const
{
    // The default is the reverse of the one for groups: a missing key reads as collapsed and only
    // true is stored.
    return settings_->value(scopedKey(kWorkspaceExpanded, workspace_id), false).toBool();
}

void InstanceSettings::setWorkspaceExpanded(qint64 workspace_id, bool expanded)
{
    if (expanded)
        settings_->setValue(scopedKey(kWorkspaceExpanded, workspace_id), true);
    else
        settings_->remove(scopedKey(kWorkspaceExpanded, workspace_id));
}

bool InstanceSettings::isRouterGroupExpanded(qint64 group_id) const
{
    return settings_->value(scopedKey(kRouterGroupExpanded, group_id), true).toBool();
}

void InstanceSettings::setRouterGroupExpanded(qint64 group_id, bool expanded)
{
    if (expanded)
        settings_->remove(scopedKey(kRouterGroupExpanded, group_id));
    else
        settings_->setValue(scopedKey(kRouterGroupExpanded, group_id), false);
}
