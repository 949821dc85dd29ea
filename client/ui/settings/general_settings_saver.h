#ifndef CLIENT_UI_SETTINGS_GENERAL_SETTINGS_SAVER_H
#define CLIENT_UI_SETTINGS_GENERAL_SETTINGS_SAVER_H

#include "base/crypto/secure_string.h"
#include "client/config/proxy_config.h"
#include "client/storage/auto_backup.h"

#include <QString>

#include <chrono>

class SettingsStore;
class UserSettings;

// Writes the General settings page in its fixed order. Only the address book's rows count for
// success: a failed row does not stop the following ones, so one warning can cover them all;
// the user's file is written when its object goes and is not checked.
class GeneralSettingsSaver
{
public:
    // The proxy type list's entry for "No proxy".
    static constexpr int kNoProxy = -1;

    struct Values
    {
        QString locale;
        QString theme;
        bool confirm_close = false;
        QString display_name;
        bool backup_on_startup = false;
        QString backup_path;  // Empty: keep what is stored.
        AutoBackup::Retention backup_retention = AutoBackup::Retention::ONE_MONTH;
        ProxyConfig proxy;
    };

    struct Outcome
    {
        bool success = true;
        bool locale_changed = false;
        bool theme_changed = false;
        bool lock_timeout_changed = false;
    };

    // The proxy record of the fields: a disabled record keeps type 0 but the values typed, so
    // they come back when a type is chosen again.
    static ProxyConfig proxyFromFields(int type, const QString& address, int port,
                                       const QString& user_name, const SecureString& password);

    // A proxy that is off needs no address; one that is on needs an address that a proxy URL
    // can carry, else every connection would fail later with a vague error.
    static bool isProxyAddressValid(const ProxyConfig& proxy);

    // Language, theme, confirmation on close, display name, backup and proxy, in this order.
    static void save(const Values& values, SettingsStore& store, UserSettings& user_settings,
                     Outcome* outcome);

    // The last write of the page, after the automatic unlock had its say. Reported as changed
    // also when the write failed, so the lock is told to read it again.
    static void saveLockTimeout(std::chrono::minutes timeout, SettingsStore& store,
                                Outcome* outcome);

private:
    GeneralSettingsSaver() = delete;
};

#endif  // CLIENT_UI_SETTINGS_GENERAL_SETTINGS_SAVER_H
