// The settings tab's Update page: checking for updates and the channel, written at once; the
// update server of the system-wide settings, edited with the rights to write them; and a check
// on demand.

#include "client/ui/settings/settings_tab.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/process_util.h"
#include "base/threading/thread_checker.h"
#include "base/update/elevate_util.h"
#include "client/config/proxy_config.h"
#include "client/settings/system_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/settings_store.h"
#include "client/ui/settings/update_server_dialog.h"
#include "common/ui/msg_box.h"
#include "common/ui/update_dialog.h"
#include "ui_settings_tab.h"

#include <QPointer>
#include <QVersionNumber>

#include <memory>

namespace
{

QString& systemSettingsDirectory()
{
    static QString directory;
    return directory;
}

std::unique_ptr<SystemSettings> openSystemSettings()
{
    const QString& directory = systemSettingsDirectory();
    return directory.isEmpty() ? std::make_unique<SystemSettings>()
                               : std::make_unique<SystemSettings>(directory);
}

}  // namespace

// static
void SettingsTab::setSystemSettingsDirectoryForTesting(const QString& directory)
{
    systemSettingsDirectory() = directory;
}

void SettingsTab::loadUpdate()
{
    const UserSettings user_settings;
    ui_->checkbox_check_updates->setChecked(user_settings.isCheckUpdatesEnabled());

    ui_->combobox_update_channel->addItem(tr("Stable"), QStringLiteral("stable"));
    ui_->combobox_update_channel->addItem(tr("Beta"), QStringLiteral("beta"));
    ui_->combobox_update_channel->addItem(tr("Alpha"), QStringLiteral("alpha"));
    ui_->combobox_update_channel->setCurrentIndex(0);
    selectByData(ui_->combobox_update_channel, user_settings.updateChannel());

    loadUpdateServer();
}

void SettingsTab::loadUpdateServer()
{
    const std::unique_ptr<SystemSettings> settings = openSystemSettings();
    const QString server = settings->updateServer();
    const QByteArray key = settings->updatePublicKey();

    ui_->label_update_server_value->setText(server);
    ui_->label_update_public_key_value->setText(QString::fromLatin1(key.toHex()));

    const bool has_server = !server.isEmpty();
    const bool has_key = has_server && !key.isEmpty();
    ui_->label_update_server->setVisible(has_server);
    ui_->label_update_server_value->setVisible(has_server);
    ui_->label_update_public_key->setVisible(has_key);
    ui_->label_update_public_key_value->setVisible(has_key);
}

void SettingsTab::onCheckUpdatesChanged()
{
    LOG(LS_INFO) << "[ACTION] Check updates changed";
    UserSettings().setCheckUpdatesEnabled(ui_->checkbox_check_updates->isChecked());
}

void SettingsTab::onUpdateChannelChanged()
{
    const QString channel = ui_->combobox_update_channel->currentData().toString();
    LOG(LS_INFO) << "[ACTION] Update channel changed:" << channel;
    UserSettings().setUpdateChannel(channel);
}

void SettingsTab::onCheckForUpdatesClicked()
{
    LOG(LS_INFO) << "[ACTION] Check for updates";

    ProxyConfig proxy;
    if (SettingsStore(Database::instance()).proxyConfig(&proxy) != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "No readable proxy config";
        MsgBox::warning(this, tr("Unable to read the proxy settings."));
        return;
    }

    const std::unique_ptr<SystemSettings> settings = openSystemSettings();
    AutoQPointer<UpdateDialog> dialog(new UpdateDialog(
        settings->updateServer(), settings->updatePublicKey(),
        ui_->combobox_update_channel->currentData().toString(), QStringLiteral("client"), proxy,
        QVersionNumber(), UpdateDialog::CHECK_AND_OFFER, this));
    dialog->setUnsavedWorkQuestion(
        [this]() { return hasUnsavedChanges() ? installUpdateQuestion() : QString(); });
    dialog->exec();
}

// static
QString SettingsTab::installUpdateQuestion()
{
    return tr("The settings have unsaved changes. Install the update without saving?");
}

void SettingsTab::onUpdateServerClicked()
{
    LOG(LS_INFO) << "[ACTION] Update server";

    if (ProcessUtil::isPrivileged())
    {
        AutoQPointer<UpdateServerDialog> dialog(
            new UpdateServerDialog(this, systemSettingsDirectory()));
        dialog->exec();
        loadUpdateServer();
        return;
    }

    QWidget* top = window();
    QPointer<ElevateUtil> elevate = ElevateUtil::create(top);
    if (!elevate)
        return;

    ui_->button_update_server->setEnabled(false);
    const QStringList arguments = {
        QStringLiteral("--update-server"),
        QStringLiteral("--locale=") + GuiApplication::instance()->currentLocale()};
    QPointer<SettingsTab> self(this);
    const bool started = elevate->runElevated(arguments, top->winId(), QByteArray(),
                                              [self, elevate](int exit_code)
                                              {
                                                  LOG(LS_INFO)
                                                      << "Update server editor ended:" << exit_code;
                                                  if (elevate)
                                                      elevate->deleteLater();
                                                  if (!self)
                                                      return;
                                                  self->ui_->button_update_server->setEnabled(true);
                                                  self->loadUpdateServer();
                                              });
    if (!started)
    {
        elevate->deleteLater();
        ui_->button_update_server->setEnabled(true);
    }
}
