#include "client/settings/task_manager_settings.h"

#include "base/threading/thread_checker.h"
#include "client/settings/settings_file.h"
#include "client/settings/settings_keys.h"

namespace
{

const char kOrganizationName[] = "fyrel";
const char kApplicationName[] = "client";
constexpr int kDefaultUpdateSpeedMs = 1000;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

}  // namespace

TaskManagerSettings::TaskManagerSettings()
    : QSettings(QSettings::IniFormat, QSettings::UserScope, key(kOrganizationName),
                key(kApplicationName))
{
}

TaskManagerSettings::~TaskManagerSettings() = default;

QByteArray TaskManagerSettings::windowState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return value(key(task_manager_settings::kWindowStateParam)).toByteArray();
}

void TaskManagerSettings::setWindowState(const QByteArray& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    doSetValue(task_manager_settings::kWindowStateParam, state);
}

QByteArray TaskManagerSettings::processColumnState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return value(key(task_manager_settings::kProcessColumnStateParam)).toByteArray();
}

void TaskManagerSettings::setProcessColumnState(const QByteArray& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    doSetValue(task_manager_settings::kProcessColumnStateParam, state);
}

QByteArray TaskManagerSettings::serviceColumnState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return value(key(task_manager_settings::kServiceColumnStateParam)).toByteArray();
}

void TaskManagerSettings::setServiceColumnState(const QByteArray& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    doSetValue(task_manager_settings::kServiceColumnStateParam, state);
}

QByteArray TaskManagerSettings::userColumnState() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return value(key(task_manager_settings::kUserColumnStateParam)).toByteArray();
}

void TaskManagerSettings::setUserColumnState(const QByteArray& state)
{
    DCHECK_ON_OBJECT_THREAD(this);
    doSetValue(task_manager_settings::kUserColumnStateParam, state);
}

std::chrono::milliseconds TaskManagerSettings::updateSpeed() const
{
    DCHECK_ON_OBJECT_THREAD(this);
    return std::chrono::milliseconds(
        value(key(task_manager_settings::kUpdateSpeedParam), kDefaultUpdateSpeedMs).toInt());
}

void TaskManagerSettings::setUpdateSpeed(std::chrono::milliseconds speed)
{
    DCHECK_ON_OBJECT_THREAD(this);
    doSetValue(task_manager_settings::kUpdateSpeedParam, static_cast<qint32>(speed.count()));
}

void TaskManagerSettings::doSetValue(const char* name, const QVariant& new_value)
{
    // QSettings may write on its own at any later turn of the event loop, and it creates a new
    // file with the process's umask: the file must exist, private, before the first write.
    prepareSettingsFile(fileName(), kPrivateDirMode, kPrivateFileMode);
    setValue(key(name), new_value);
}
