#include "client/storage/settings_store.h"

#include "base/sql/sql_query.h"
#include "client/storage/storage_util.h"

#include <QStandardPaths>

QString SettingsStore::name() const
{
    return readSetting(kSettingName);
}

bool SettingsStore::setName(const QString& name)
{
    return writeSetting(kSettingName, name);
}

QString SettingsStore::displayName() const
{
    return readSetting(kSettingDisplayName);
}

bool SettingsStore::setDisplayName(const QString& name)
{
    return writeSetting(kSettingDisplayName, name);
}

bool SettingsStore::isBackupOnStartupEnabled() const
{
    return readSetting(kSettingBackupEnabled) == QLatin1String("1");
}

bool SettingsStore::setBackupOnStartupEnabled(bool enabled)
{
    return writeSetting(kSettingBackupEnabled, enabled ? QStringLiteral("1") : QStringLiteral("0"));
}

QString SettingsStore::backupPath() const
{
    const QString path = readSetting(kSettingBackupPath);
    if (path.isEmpty())
        return defaultBackupPath();
    return path;
}

bool SettingsStore::setBackupPath(const QString& path)
{
    return writeSetting(kSettingBackupPath, path);
}

// static
QString SettingsStore::defaultBackupPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/Fyrel/Backups");
}

AutoBackup::Retention SettingsStore::backupRetention() const
{
    bool ok = false;
    const int value = readSetting(kSettingBackupKeep).toInt(&ok);
    if (!ok ||
        static_cast<unsigned>(value) > static_cast<unsigned>(AutoBackup::Retention::ONE_YEAR))
        return AutoBackup::Retention::ONE_MONTH;
    return static_cast<AutoBackup::Retention>(value);
}

bool SettingsStore::setBackupRetention(AutoBackup::Retention retention)
{
    return writeSetting(kSettingBackupKeep, QString::number(static_cast<int>(retention)));
}

std::chrono::minutes SettingsStore::lockTimeout() const
{
    bool ok = false;
    const int value = readSetting(kSettingLockTimeout).toInt(&ok);
    if (!ok || value < 0)
        return std::chrono::minutes(0);
    return std::chrono::minutes(value);
}

bool SettingsStore::setLockTimeout(std::chrono::minutes timeout)
{
    return writeSetting(kSettingLockTimeout, QString::number(timeout.count()));
}

Database::ReadResult SettingsStore::proxyConfig(ProxyConfig* config) const
{
    CHECK(config);
    CHECK_DATABASE_VALID(database(), Database::ReadResult::FAILED);

    SqlDatabase& db = database().db();
    SqlQuery query(db, "SELECT value FROM settings WHERE name=?");
    query.addText(QString::fromLatin1(kSettingProxy));

    QString value;
    switch (query.next())
    {
        case SqlQuery::ROW:
            value = query.columnText(0);
            break;
        case SqlQuery::DONE:
            break;
        default:
            LOG_QUERY_ERROR(db);
            return Database::ReadResult::FAILED;
    }

    if (!config->setEncryptedData(QByteArray::fromBase64(value.toLatin1())))
    {
        LOG(LS_ERROR) << "Unable to read encrypted data of proxy";
        *config = ProxyConfig();
        return Database::ReadResult::INCOMPLETE;
    }
    return Database::ReadResult::OK;
}

bool SettingsStore::setProxyConfig(const ProxyConfig& config)
{
    std::optional<QByteArray> data = config.encryptedData();
    if (!data)
        return false;
    return writeSetting(kSettingProxy, QString::fromLatin1(data->toBase64()));
}
