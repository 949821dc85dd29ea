#include "client/ui/settings/general_settings_saver.h"

#include "base/logging.h"
#include "base/net/scoped_curl.h"
#include "client/settings/user_settings.h"
#include "client/storage/settings_store.h"

// static
ProxyConfig GeneralSettingsSaver::proxyFromFields(int type, const QString& address, int port,
                                                  const QString& user_name,
                                                  const SecureString& password)
{
    ProxyConfig proxy;
    proxy.enabled = type != kNoProxy;
    proxy.type = proxy.enabled ? static_cast<ProxySettings::Type>(type)
                               : static_cast<ProxySettings::Type>(0);
    proxy.address = address.trimmed();
    proxy.port = static_cast<quint16>(port);
    proxy.user_name = user_name;
    proxy.password = password;
    return proxy;
}

// static
bool GeneralSettingsSaver::isProxyAddressValid(const ProxyConfig& proxy)
{
    return !proxy.enabled || !ScopedCURL::proxyUrl(proxy).isEmpty();
}

// static
void GeneralSettingsSaver::save(const Values& values, SettingsStore& store,
                                UserSettings& user_settings, Outcome* outcome)
{
    if (values.locale != user_settings.locale())
    {
        LOG(LS_INFO) << "Language changed:" << values.locale;
        user_settings.setLocale(values.locale);
        outcome->locale_changed = true;
    }

    if (values.theme != user_settings.theme())
    {
        LOG(LS_INFO) << "Theme changed:" << values.theme;
        user_settings.setTheme(values.theme);
        outcome->theme_changed = true;
    }

    user_settings.setConfirmCloseEnabled(values.confirm_close);

    bool success = store.setDisplayName(values.display_name);
    success &= store.setBackupOnStartupEnabled(values.backup_on_startup);
    if (!values.backup_path.isEmpty())
        success &= store.setBackupPath(values.backup_path);
    success &= store.setBackupRetention(values.backup_retention);
    success &= store.setProxyConfig(values.proxy);

    outcome->success = outcome->success && success;
}

// static
void GeneralSettingsSaver::saveLockTimeout(std::chrono::minutes timeout, SettingsStore& store,
                                           Outcome* outcome)
{
    if (timeout == store.lockTimeout())
        return;

    outcome->success = store.setLockTimeout(timeout) && outcome->success;
    outcome->lock_timeout_changed = true;
}
