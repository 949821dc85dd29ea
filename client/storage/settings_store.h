#ifndef CLIENT_STORAGE_SETTINGS_STORE_H
#define CLIENT_STORAGE_SETTINGS_STORE_H

#include "client/config/proxy_config.h"
#include "client/storage/auto_backup.h"
#include "client/storage/settings_row_store.h"

#include <chrono>

// The address book's own settings that the user edits: its name, the operator's display name,
// the automatic backup, the lock time-out and the sealed proxy. Getters never fail: a missing or
// unreadable row gives the default.
class SettingsStore : public SettingsRowStore
{
public:
    explicit SettingsStore(Database& database) : SettingsRowStore(database) {}

    QString name() const;
    bool setName(const QString& name);

    QString displayName() const;
    bool setDisplayName(const QString& name);

    bool isBackupOnStartupEnabled() const;
    bool setBackupOnStartupEnabled(bool enabled);

    QString backupPath() const;
    bool setBackupPath(const QString& path);
    static QString defaultBackupPath();

    AutoBackup::Retention backupRetention() const;
    bool setBackupRetention(AutoBackup::Retention retention);

    std::chrono::minutes lockTimeout() const;
    bool setLockTimeout(std::chrono::minutes timeout);

    Database::ReadResult proxyConfig(ProxyConfig* config) const;
    bool setProxyConfig(const ProxyConfig& config);
};

#endif  // CLIENT_STORAGE_SETTINGS_STORE_H
