#include "client/settings/system_settings.h"

#include "base/base_paths.h"
#include "base/logging.h"
#include "client/settings/settings_file.h"
#include "client/settings/settings_keys.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{

const char kFileName[] = "client.ini";

// Every user's client reads this file, so unlike the user's own files it is world-readable; it
// holds no secret (an address and a public key).
constexpr QFileDevice::Permissions kSystemFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
    QFileDevice::ReadOther;
constexpr QFileDevice::Permissions kSystemDirMode =
    kSystemFileMode | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

}  // namespace

SystemSettings::SystemSettings() : SystemSettings(BasePaths::appConfigDir()) {}

SystemSettings::SystemSettings(const QString& directory)
    : settings_(std::make_unique<QSettings>(directory + QLatin1Char('/') + key(kFileName),
                                            QSettings::IniFormat))
{
}

SystemSettings::~SystemSettings()
{
    if (modified_)
        doPrepareFile();
    settings_.reset();
}

QString SystemSettings::filePath() const
{
    return settings_->fileName();
}

QString SystemSettings::updateServer() const
{
    return settings_->value(key(system_settings::kUpdateServerParam)).toString();
}

void SystemSettings::setUpdateServer(const QString& address)
{
    settings_->setValue(key(system_settings::kUpdateServerParam), address);
    modified_ = true;
}

QByteArray SystemSettings::updatePublicKey() const
{
    return QByteArray::fromHex(
        settings_->value(key(system_settings::kUpdatePublicKeyParam)).toString().toLatin1());
}

void SystemSettings::setUpdatePublicKey(const QByteArray& public_key)
{
    settings_->setValue(key(system_settings::kUpdatePublicKeyParam),
                        QString::fromLatin1(public_key.toHex()));
    modified_ = true;
}

bool SystemSettings::sync()
{
    const QString file_name = settings_->fileName();

    if (!QDir().mkpath(QFileInfo(file_name).absolutePath()))
    {
        LOG(LS_ERROR) << "Unable to create the directory for" << file_name;
        return false;
    }

    if (modified_)
        doPrepareFile();

    settings_->sync();
    if (settings_->status() != QSettings::NoError)
    {
        LOG(LS_ERROR) << "Unable to write" << file_name;
        return false;
    }

    return true;
}

void SystemSettings::doPrepareFile()
{
    prepareSettingsFile(settings_->fileName(), kSystemDirMode, kSystemFileMode);
}
