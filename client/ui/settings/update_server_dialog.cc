#include "client/ui/settings/update_server_dialog.h"

#include "base/logging.h"
#include "base/threading/thread_checker.h"
#include "base/update/update_checker.h"
#include "client/settings/system_settings.h"
#include "client/ui/settings/update_server_check.h"
#include "common/ui/msg_box.h"
#include "ui_update_server_dialog.h"

#include <QAbstractButton>
#include <QTimer>

namespace
{

constexpr int kKeyHexLength = 64;

std::unique_ptr<SystemSettings> openSettings(const QString& directory)
{
    return directory.isEmpty() ? std::make_unique<SystemSettings>()
                               : std::make_unique<SystemSettings>(directory);
}

}  // namespace

UpdateServerDialog::UpdateServerDialog(QWidget* parent, const QString& settings_directory)
    : QDialog(parent),
      ui_(std::make_unique<Ui_UpdateServerDialog>()),
      settings_directory_(settings_directory)
{
    LOG(LS_INFO) << "Ctor";
    ui_->setupUi(this);

    ui_->edit_server->setPlaceholderText(UpdateChecker::defaultServer());
    ui_->edit_public_key->setMaxLength(kKeyHexLength);

    const std::unique_ptr<SystemSettings> settings = openSettings(settings_directory_);
    ui_->edit_server->setText(settings->updateServer());
    ui_->edit_public_key->setText(QString::fromLatin1(settings->updatePublicKey().toHex()));

    connect(ui_->buttonbox, &QDialogButtonBox::clicked, this,
            &UpdateServerDialog::onButtonBoxClicked);

    // Only the width is the user's to change.
    QTimer::singleShot(0, this, [this]() { setFixedHeight(sizeHint().height()); });
}

UpdateServerDialog::~UpdateServerDialog()
{
    LOG(LS_INFO) << "Dtor";
}

void UpdateServerDialog::onButtonBoxClicked(QAbstractButton* button)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (ui_->buttonbox->standardButton(button) != QDialogButtonBox::Ok)
    {
        reject();
        return;
    }

    QString server;
    QByteArray key;
    switch (UpdateServerCheck::check(ui_->edit_server->text(), ui_->edit_public_key->text(),
                                     &server, &key))
    {
        case UpdateServerCheck::Result::OK:
            break;
        case UpdateServerCheck::Result::INVALID_ADDRESS:
            MsgBox::warning(this, tr("An invalid update server address was entered."));
            ui_->edit_server->setFocus(Qt::OtherFocusReason);
            ui_->edit_server->selectAll();
            return;
        case UpdateServerCheck::Result::MISSING_ADDRESS:
            MsgBox::warning(this, tr("Enter the update server address."));
            ui_->edit_server->setFocus(Qt::OtherFocusReason);
            return;
        case UpdateServerCheck::Result::INVALID_KEY:
            MsgBox::warning(this, tr("An invalid public key was entered."));
            ui_->edit_public_key->setFocus(Qt::OtherFocusReason);
            ui_->edit_public_key->selectAll();
            return;
    }

    LOG(LS_INFO) << "[ACTION] Update server changed";
    const std::unique_ptr<SystemSettings> settings = openSettings(settings_directory_);
    settings->setUpdateServer(server);
    settings->setUpdatePublicKey(key);
    if (!settings->sync())
    {
        MsgBox::warning(this, tr("Failed to save the update server."));
        return;
    }
    accept();
}
