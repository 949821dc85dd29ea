#include "client/settings/instance_settings.h"

#include "base/base_paths.h"
#include "base/logging.h"
#include "base/version_constants.h"
#include "client/settings/settings_file.h"
#include "client/settings/settings_keys.h"

#include <QFile>
#include <QSettings>
#include <QVersionNumber>

#include <atomic>
#include <mutex>

namespace
{

// Set once at start-up before anything else reads it, so it needs no lock.
QString g_database_id;

std::mutex g_version_mutex;
bool g_version_checked = false;

std::atomic<int> g_writes = 0;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

QString scopedKey(const char* name, qint64 id)
{
    return key(name) + QLatin1Char('/') + QString::number(id);
}

}  // namespace

InstanceSettings::InstanceSettings()
{
    const QString file_path = filePath();
    if (!file_path.isEmpty())
        settings_ = std::make_unique<QSettings>(file_path, QSettings::IniFormat);

    // An object made before a database is selected has no file to check; leaving the flag down
    // lets the first object that has one do it.
    if (!settings_)
        return;

    std::scoped_lock lock(g_version_mutex);
    if (!g_version_checked)
    {
        g_version_checked = true;
        doVersionCheck();
    }
}

InstanceSettings::~InstanceSettings()
{
    if (!settings_)
        return;

    // An object that only read leaves the file as it is: no rewrite, no flush to disk.
    const QString version = kCurrentVersion.toString();
    if (!changed_ && settings_->value(key(instance_settings::kVersionParam)).toString() == version)
        return;

    settings_->setValue(key(instance_settings::kVersionParam), version);
    // The address-book folder is normally there already (0700, made with the database).
    prepareSettingsFile(settings_->fileName(), kPrivateDirMode, kPrivateFileMode);
    settings_.reset();
    ++g_writes;
}

// static
void InstanceSettings::select(const QString& database_id)
{
    g_database_id = database_id;
}

// static
QString InstanceSettings::filePath()
{
    return filePathFor(g_database_id);
}

// static
void InstanceSettings::remove(const QString& database_id)
{
    const QString file_path = filePathFor(database_id);
    if (!file_path.isEmpty())
        QFile::remove(file_path);
}

// static
QString InstanceSettings::filePathFor(const QString& database_id)
{
    // The id becomes a file name: one that could leave the folder (or name the folder itself)
    // gives no file at all. Real ids are guids and never look like that.
    if (database_id.isEmpty() || database_id.contains(QLatin1Char('/')) ||
        database_id == QLatin1String(".") || database_id == QLatin1String(".."))
    {
        return QString();
    }

    const QString data_dir = BasePaths::appUserDataDir();
    if (data_dir.isEmpty())
        return QString();

    return data_dir + QLatin1Char('/') + key(instance_settings::kDirectoryName) + QLatin1Char('/') +
           database_id + QLatin1String(".ini");
}

// static
int InstanceSettings::writesForTesting()
{
    return g_writes;
}

// static
void InstanceSettings::resetVersionCheckForTesting()
{
    std::scoped_lock lock(g_version_mutex);
    g_version_checked = false;
}

void InstanceSettings::doVersionCheck()
{
    const QString stored_text = settings_->value(key(instance_settings::kVersionParam)).toString();
    const QVersionNumber stored = QVersionNumber::fromString(stored_text);
    if (QVersionNumber::compare(stored, kCurrentVersion) >= 0)
        return;

    LOG(LS_INFO) << "Settings version changed from" << stored_text << "to"
                 << kCurrentVersion.toString();

    // The ids behind the expansion states may mean other things to a newer program; they are
    // cheap to lose, unlike tab states and the history.
    settings_->remove(key(instance_settings::kLocalGroupExpandedParam));
    settings_->remove(key(instance_settings::kWorkspaceExpandedParam));
    settings_->remove(key(instance_settings::kRouterGroupExpandedParam));
    changed_ = true;
}

QVariantMap InstanceSettings::tabState(const QString& tab_name) const
{
    if (!settings_)
        return QVariantMap();
    return settings_->value(key(instance_settings::kTabStateParam) + QLatin1Char('/') + tab_name)
        .toMap();
}

void InstanceSettings::setTabState(const QString& tab_name, const QVariantMap& state)
{
    if (!settings_)
        return;
    changed_ = true;
    settings_->setValue(key(instance_settings::kTabStateParam) + QLatin1Char('/') + tab_name,
                        state);
}

QStringList InstanceSettings::quickConnectHistory() const
{
    if (!settings_)
        return QStringList();
    return settings_->value(key(instance_settings::kQuickConnectHistoryParam)).toStringList();
}

void InstanceSettings::setQuickConnectHistory(const QStringList& history)
{
    if (!settings_)
        return;
    changed_ = true;
    settings_->setValue(key(instance_settings::kQuickConnectHistoryParam), history);
}

bool InstanceSettings::isLocalGroupExpanded(qint64 group_id) const
{
    if (!settings_)
        return true;
    return settings_->value(scopedKey(instance_settings::kLocalGroupExpandedParam, group_id), true)
        .toBool();
}

void InstanceSettings::setLocalGroupExpanded(qint64 group_id, bool expanded)
{
    if (!settings_)
        return;
    changed_ = true;
    const QString name = scopedKey(instance_settings::kLocalGroupExpandedParam, group_id);
    if (expanded)
        settings_->remove(name);
    else
        settings_->setValue(name, false);
}

void InstanceSettings::removeLocalGroupExpanded(qint64 group_id)
{
    if (!settings_)
        return;
    changed_ = true;
    settings_->remove(scopedKey(instance_settings::kLocalGroupExpandedParam, group_id));
}

bool InstanceSettings::isWorkspaceExpanded(qint64 workspace_id) const
{
    if (!settings_)
        return false;
    return settings_
        ->value(scopedKey(instance_settings::kWorkspaceExpandedParam, workspace_id), false)
        .toBool();
}

void InstanceSettings::setWorkspaceExpanded(qint64 workspace_id, bool expanded)
{
    if (!settings_)
        return;
    changed_ = true;
    const QString name = scopedKey(instance_settings::kWorkspaceExpandedParam, workspace_id);
    if (expanded)
        settings_->setValue(name, true);
    else
        settings_->remove(name);
}

bool InstanceSettings::isRouterGroupExpanded(qint64 group_id) const
{
    if (!settings_)
        return true;
    return settings_->value(scopedKey(instance_settings::kRouterGroupExpandedParam, group_id), true)
        .toBool();
}

void InstanceSettings::setRouterGroupExpanded(qint64 group_id, bool expanded)
{
    if (!settings_)
        return;
    changed_ = true;
    const QString name = scopedKey(instance_settings::kRouterGroupExpandedParam, group_id);
    if (expanded)
        settings_->remove(name);
    else
        settings_->setValue(name, false);
}
