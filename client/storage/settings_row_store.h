#ifndef CLIENT_STORAGE_SETTINGS_ROW_STORE_H
#define CLIENT_STORAGE_SETTINGS_ROW_STORE_H

#include "client/storage/database.h"

#include <QString>

// Reads and writes single rows of the settings table. The base of the stores that keep their
// state there; holds only the calling thread's Database.
class SettingsRowStore
{
public:
    static constexpr char kSettingName[] = "database_name";
    static constexpr char kSettingDisplayName[] = "display_name";
    static constexpr char kSettingBackupEnabled[] = "backup_on_startup";
    static constexpr char kSettingBackupPath[] = "backup_path";
    static constexpr char kSettingBackupKeep[] = "backup_retention";
    static constexpr char kSettingLockTimeout[] = "lock_timeout";
    static constexpr char kSettingProxy[] = "proxy";
    static constexpr char kSettingRouter[] = "router";
    static constexpr char kSettingRouterId[] = "migration_router_id";
    static constexpr char kSettingSalt[] = "master_password_salt";
    static constexpr char kSettingVerifier[] = "master_password_verifier";
    static constexpr char kSettingVersion[] = "master_password_version";
    static constexpr char kSettingAutoUnlock[] = "auto_unlock";

    explicit SettingsRowStore(Database& database) : database_(database) {}

    // The row's value; the null string when there is no row, the read failed or the database is
    // not valid.
    QString readSetting(const char* name) const;
    bool writeSetting(const char* name, const QString& value);

protected:
    Database& database() const { return database_; }

private:
    Database& database_;
};

#endif  // CLIENT_STORAGE_SETTINGS_ROW_STORE_H
