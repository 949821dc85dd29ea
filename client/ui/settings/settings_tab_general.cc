// The settings tab's General page: the language, theme, display name, backups, lock time-out and
// proxy fields, and the Save Settings step that writes them with the staged router account.

#include "client/ui/settings/settings_tab.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "client/config/proxy_config.h"
#include "client/settings/user_settings.h"
#include "client/storage/auto_backup.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"
#include "client/storage/settings_store.h"
#include "client/ui/settings/general_settings_saver.h"
#include "common/ui/msg_box.h"
#include "ui_settings_tab.h"

#include <QFileDialog>
#include <QSignalBlocker>

void SettingsTab::loadGeneral()
{
    GuiApplication* application = GuiApplication::instance();
    const UserSettings user_settings;
    SettingsStore store(Database::instance());

    const QString locale = user_settings.locale();
    for (const auto& entry : application->localeList())
    {
        ui_->combo_language->addItem(entry.second, entry.first);
        if (entry.first == locale)
            ui_->combo_language->setCurrentIndex(ui_->combo_language->count() - 1);
    }

    for (const QString& theme : application->availableThemes())
        ui_->combo_theme->addItem(GuiApplication::themeName(theme), theme);
    selectByData(ui_->combo_theme, user_settings.theme());

    ui_->edit_display_name->setText(store.displayName());
    ui_->checkbox_confirm_close->setChecked(user_settings.isConfirmCloseEnabled());

    ui_->checkbox_backup_on_startup->setChecked(store.isBackupOnStartupEnabled());
    ui_->edit_backup_dir->setText(store.backupPath());
    const struct
    {
        QString text;
        AutoBackup::Retention retention;
    } retentions[] = {
        {tr("1 week"), AutoBackup::Retention::ONE_WEEK},
        {tr("2 weeks"), AutoBackup::Retention::TWO_WEEKS},
        {tr("1 month"), AutoBackup::Retention::ONE_MONTH},
        {tr("6 months"), AutoBackup::Retention::SIX_MONTHS},
        {tr("1 year"), AutoBackup::Retention::ONE_YEAR},
    };
    for (const auto& retention : retentions)
        ui_->combo_backup_retention->addItem(retention.text, int(retention.retention));
    selectByData(ui_->combo_backup_retention, int(store.backupRetention()));

    ui_->combo_router_session_type->addItem(tr("Administrator"),
                                            uint32_t(proto::router::SESSION_TYPE_ADMIN));
    ui_->combo_router_session_type->addItem(tr("Manager"),
                                            uint32_t(proto::router::SESSION_TYPE_MANAGER));
    ui_->combo_router_session_type->addItem(tr("Operator"),
                                            uint32_t(proto::router::SESSION_TYPE_OPERATOR));
    ui_->edit_router_password->setShowPasswordButtonVisible(true);
    loadRouter();

    const struct
    {
        QString text;
        int minutes;
    } timeouts[] = {
        {tr("Do not lock"), 0}, {tr("1 minute"), 1},    {tr("5 minutes"), 5},
        {tr("10 minutes"), 10}, {tr("30 minutes"), 30}, {tr("1 hour"), 60},
    };
    for (const auto& timeout : timeouts)
        ui_->combo_lock_timeout->addItem(timeout.text, timeout.minutes);
    ui_->combo_lock_timeout->setCurrentIndex(0);
    selectByData(ui_->combo_lock_timeout, int(store.lockTimeout().count()));

    ui_->checkbox_auto_unlock->setChecked(
        MasterPassword(Database::instance()).isAutoUnlockEnabled());
    ui_->checkbox_auto_unlock->setVisible(false);
    ui_->combo_lock_timeout->setEnabled(!ui_->checkbox_auto_unlock->isChecked());

    ui_->combo_proxy_type->addItem(tr("No proxy"), GeneralSettingsSaver::kNoProxy);
    const char* proxy_types[] = {"HTTP", "HTTPS", "SOCKS4", "SOCKS4A", "SOCKS5", "SOCKS5H"};
    for (int type = 0; type < int(std::size(proxy_types)); ++type)
        ui_->combo_proxy_type->addItem(QString::fromLatin1(proxy_types[type]), type);

    ProxyConfig proxy;
    store.proxyConfig(&proxy);
    ui_->combo_proxy_type->setCurrentIndex(0);
    if (proxy.enabled)
        selectByData(ui_->combo_proxy_type, int(proxy.type));
    ui_->edit_proxy_address->setText(proxy.address);
    if (proxy.port != 0)
        ui_->spinbox_proxy_port->setValue(proxy.port);
    ui_->edit_proxy_username->setText(proxy.user_name);
    ui_->edit_proxy_password->setPassword(proxy.password);
    ui_->edit_proxy_password->setShowPasswordButtonVisible(true);
    updateProxyFields();
}

void SettingsTab::updateProxyFields()
{
    const bool enabled =
        ui_->combo_proxy_type->currentData().toInt() != GeneralSettingsSaver::kNoProxy;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui_->label_proxy_address, ui_->edit_proxy_address, ui_->label_proxy_port,
             ui_->spinbox_proxy_port, ui_->label_proxy_username, ui_->edit_proxy_username,
             ui_->label_proxy_password, ui_->edit_proxy_password})
    {
        widget->setEnabled(enabled);
    }
}

void SettingsTab::onProxyTypeChanged()
{
    updateProxyFields();
    onGeneralChanged();
}

void SettingsTab::onSelectBackupPath()
{
    LOG(LS_INFO) << "[ACTION] Select backup path";
    const QString path = QFileDialog::getExistingDirectory(
        this, tr("Choose path"), ui_->edit_backup_dir->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (path.isEmpty())
    {
        LOG(LS_INFO) << "[ACTION] Backup path selection rejected";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Backup path selected:" << path;
    ui_->edit_backup_dir->setText(path);
}

void SettingsTab::onSaveGeneral()
{
    DCHECK_ON_OBJECT_THREAD(this);
    LOG(LS_INFO) << "[ACTION] Save general settings";

    std::optional<RouterConfig> router;
    const bool router_step = router_changed_;
    if (router_step && !routerFromUi(&router))
        return;

    const ProxyConfig proxy = GeneralSettingsSaver::proxyFromFields(
        ui_->combo_proxy_type->currentData().toInt(), ui_->edit_proxy_address->text(),
        ui_->spinbox_proxy_port->value(), ui_->edit_proxy_username->text(),
        ui_->edit_proxy_password->password());
    if (!GeneralSettingsSaver::isProxyAddressValid(proxy))
    {
        LOG(LS_ERROR) << "Invalid proxy address entered";
        showRouterError(ui_->edit_proxy_address, tr("An invalid proxy address was entered."));
        return;
    }

    GeneralSettingsSaver::Outcome outcome;
    {
        SettingsStore store(Database::instance());
        UserSettings user_settings;

        GeneralSettingsSaver::Values values;
        values.locale = ui_->combo_language->currentData().toString();
        values.theme = ui_->combo_theme->currentData().toString();
        values.confirm_close = ui_->checkbox_confirm_close->isChecked();
        values.display_name = ui_->edit_display_name->text();
        values.backup_on_startup = ui_->checkbox_backup_on_startup->isChecked();
        values.backup_path = ui_->edit_backup_dir->text();
        values.backup_retention =
            static_cast<AutoBackup::Retention>(ui_->combo_backup_retention->currentData().toInt());
        values.proxy = proxy;
        GeneralSettingsSaver::save(values, store, user_settings, &outcome);

        if (outcome.theme_changed)
            GuiApplication::instance()->setTheme(values.theme);
        if (values.backup_path.isEmpty())
        {
            const QSignalBlocker blocker(ui_->edit_backup_dir);
            ui_->edit_backup_dir->setText(store.backupPath());
        }

        doAutoUnlockStep();
        if (MasterPassword(Database::instance()).isAutoUnlockEnabled())
            selectByData(ui_->combo_lock_timeout, 0);

        GeneralSettingsSaver::saveLockTimeout(
            std::chrono::minutes(ui_->combo_lock_timeout->currentData().toInt()), store, &outcome);
    }
    if (outcome.lock_timeout_changed)
        Q_EMIT sig_lockTimeoutChanged();

    if (!outcome.success)
        MsgBox::warning(this, tr("Failed to save the settings."));

    // What was written is the new baseline; after a failed write nothing is known to be
    // stored, so the page stays unsaved until a save gets through. A router save that failed or
    // was declined keeps the router fields as typed, and so unsaved.
    if (outcome.success)
        general_saved_->take();
    else
        general_saved_->forget();
    if (!router.has_value())
    {
        loadRouter();
    }
    else if (saveRouter(*router))
    {
        Q_EMIT sig_routerChanged();
        loadRouter();
    }
    onGeneralChanged();

    if (outcome.locale_changed)
    {
        MsgBox::information(
            this, tr("The new language will be applied after the application is restarted."));
    }
}
