/*
 * Reads and writes two values of one INI file through QSettings; the setters report nothing, so a
 * caller that must know the values reached the file calls sync() after them.
 */
#include "client/storage/system_settings.h"

#include "base/base_paths.h"
#include "base/logging.h"

#include <QDir>
#include <QFileInfo>

SystemSettings::SystemSettings() : SystemSettings(defaultFilePath()) {}

SystemSettings::SystemSettings(const QString& file_path)
    : settings_(std::make_unique<QSettings>(file_path, QSettings::IniFormat))
{
}

SystemSettings::~SystemSettings() = default;

// static
QString SystemSettings::defaultFilePath()
{
    return BasePaths::appConfigDir() + "/client.ini";
}

QString SystemSettings::updateServer() const
{
    return settings_->value("update/address").toString();
}

void SystemSettings::setUpdateServer(const QString& address)
{
    settings_->setValue("update/address", address);
}

// The key is kept as hex text: the bytes 0x0a 0xff are stored as "0aff". A missing entry gives an
// empty array.
QByteArray SystemSettings::updatePublicKey() const
{
    return QByteArray::fromHex(settings_->value("update/public_key").toString().toLatin1());
}

void SystemSettings::setUpdatePublicKey(const QByteArray& key)
{
    settings_->setValue("update/public_key", QString::fromLatin1(key.toHex()));
}

bool SystemSettings::sync()
{
    const QString file_name = settings_->fileName();
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(file_name).absolutePath()))
    {
        LOG(LS_ERROR) << "Unable to create the directory for" << file_name;
        return false;
    }

    settings_->sync();
    // QSettings::sync() returns nothing, so a refused write shows only in the status.
    if (settings_->status() != QSettings::NoError)
    {
        LOG(LS_ERROR) << "Unable to write" << file_name;
        return false;
    }
    return true;
}
