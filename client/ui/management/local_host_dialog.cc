#include "client/ui/management/local_host_dialog.h"

#include "base/logging.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/router/router_controller.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_entry_checks.h"
#include "common/ui/msg_box.h"
#include "ui_local_host_dialog.h"

#include <QTimer>

#include <algorithm>

LocalHostDialog::LocalHostDialog(qint64 host_id, qint64 group_id, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::LocalHostDialog>()),
      host_id_(host_id),
      group_id_(group_id),
      adding_(host_id == -1)
{
    LOG(LS_INFO) << "Ctor";
    ui->setupUi(this);
    restoreGeometry(UserSettings().dialogGeometry(objectName()));
    setWindowTitle(adding_ ? tr("Add Host") : tr("Edit Host"));

    ui->edit_name->setMaxLength(LocalEntryChecks::kMaxNameLength);
    ui->edit_username->setMaxLength(LocalEntryChecks::kMaxNameLength);
    ui->edit_comment->setMaxLength(LocalEntryChecks::kMaxCommentLength);
    ui->edit_password->setShowPasswordButtonVisible(true);

    connect(RouterController::instance(), &RouterController::sig_localHostsChanged, this,
            &LocalHostDialog::onLocalHostsChanged);
    connect(ui->checkbox_saved_credentials, &QCheckBox::toggled, this,
            &LocalHostDialog::onSavedCredentialsToggled);
    connect(ui->edit_address, &QLineEdit::textEdited, this, &LocalHostDialog::onAddressEdited);
    connect(ui->button_box, &QDialogButtonBox::clicked, this, &LocalHostDialog::onButtonBoxClicked);

    // The label column keeps its width while some of its labels are hidden.
    int label_width = 0;
    for (const QLabel* label :
         {ui->label_group, ui->label_name, ui->label_address, ui->label_username,
          ui->label_password, ui->label_credential, ui->label_profile})
        label_width = std::max(label_width, label->sizeHint().width());
    ui->gridLayout->setColumnMinimumWidth(0, label_width);

    onSavedCredentialsToggled(ui->checkbox_saved_credentials->isChecked());
    ui->edit_address->setFocus();
    QTimer::singleShot(0, this, &LocalHostDialog::onLoadData);
}

LocalHostDialog::~LocalHostDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setDialogGeometry(objectName(), saveGeometry());
}

void LocalHostDialog::onLoadData()
{
    connect(ui->combo_credential, &CredentialComboBox::sig_reloaded, this,
            &LocalHostDialog::onCredentialsReloaded, Qt::UniqueConnection);

    ui->combo_credential->setUnreadableShown(true);
    if (!ui->combo_credential->onReload())
    {
        warn(tr("Failed to read the list of credentials."));
        reject();
        return;
    }
    if (!ui->combo_profile->onReload())
    {
        warn(tr("Failed to read the list of profiles."));
        reject();
        return;
    }
    if (!loadGroups() || !loadHost())
        reject();
}

void LocalHostDialog::onSavedCredentialsToggled(bool checked)
{
    if (checked && ui->edit_username->text().isEmpty() != ui->edit_password->password().isEmpty())
    {
        ui->edit_username->clear();
        ui->edit_password->clear();
    }

    ui->label_username->setVisible(!checked);
    ui->edit_username->setVisible(!checked);
    ui->label_password->setVisible(!checked);
    ui->edit_password->setVisible(!checked);
    ui->label_credential->setVisible(checked);
    ui->combo_credential->setVisible(checked);
}

void LocalHostDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui->button_box->standardButton(button) != QDialogButtonBox::Ok)
    {
        reject();
        return;
    }

    auto refuse = [this](const LocalEntryChecks::Failure& failure)
    {
        warn(failure.text);
        if (failure.keep_focus)
            return;
        switch (failure.field)
        {
            case LocalEntryChecks::Field::NAME:
                ui->edit_name->setFocus();
                if (failure.select_all)
                    ui->edit_name->selectAll();
                break;
            case LocalEntryChecks::Field::ADDRESS:
                ui->edit_address->setFocus();
                ui->edit_address->selectAll();
                break;
            case LocalEntryChecks::Field::USER_NAME:
            case LocalEntryChecks::Field::PASSWORD:
                ui->edit_username->setFocus();
                ui->edit_username->selectAll();
                break;
            case LocalEntryChecks::Field::COMMENT:
                ui->edit_comment->setFocus();
                ui->edit_comment->selectAll();
                break;
        }
    };

    const QString name = ui->edit_name->text();
    const QString address = ui->edit_address->text();
    const QString user_name = ui->edit_username->text();
    SecureString password = ui->edit_password->password();
    const QString comment = ui->edit_comment->toPlainText();

    for (const auto& failure :
         {LocalEntryChecks::checkName(name), LocalEntryChecks::checkAddress(address),
          LocalEntryChecks::checkCredentials(user_name, password.isEmpty()),
          LocalEntryChecks::checkComment(comment)})
    {
        if (failure)
        {
            refuse(*failure);
            return;
        }
    }

    const qint64 group_id = ui->combo_group->currentGroupId();
    LocalHostStore store(Database::instance());
    QList<LocalHostConfig> hosts;
    if (store.list(group_id, &hosts) == Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the hosts of the selected group";
        warn(tr("Failed to read data from the local database."));
        return;
    }
    for (const LocalHostConfig& host : std::as_const(hosts))
    {
        if (host.id != host_id_ && host.name == name)
        {
            warn(tr("A host with this name already exists in the selected group."));
            ui->edit_name->setFocus();
            return;
        }
    }

    LocalHostConfig host;
    host.id = host_id_;
    host.group_id = group_id;
    host.name = name;
    host.address = address;
    host.credential_id = ui->checkbox_saved_credentials->isChecked()
                             ? ui->combo_credential->currentData(Qt::UserRole).toLongLong()
                             : 0;
    host.username = user_name;
    host.password = std::move(password);
    host.profile_id = ui->combo_profile->currentProfileId();
    host.comment = comment;

    if (adding_ ? store.add(host) : store.modify(host))
    {
        if (adding_)
            host_id_ = host.id;
        RouterController::startSyncRecordExchange();
        accept();
        return;
    }

    if (adding_)
    {
        warn(tr("Unable to add host"));
        LOG(LS_INFO) << "Unable to add host to database";
    }
    else
    {
        warn(tr("Unable to modify host"));
        LOG(LS_INFO) << "Unable to modify host in database";
    }
}

void LocalHostDialog::onLocalHostsChanged()
{
    if (adding_ || !isVisible())
        return;
    LocalHostConfig host;
    if (LocalHostStore(Database::instance()).find(host_id_, &host) != Database::FindResult::FOUND)
        return;
    if (host.modify_time == modify_time_)
        return;
    if (!loadGroups() || !loadHost())
        reject();
}

void LocalHostDialog::onAddressEdited(const QString& text)
{
    if (LocalEntryChecks::nameFollowsAddress(adding_, ui->edit_name->isModified(),
                                             ui->edit_name->text()))
    {
        // Set by the program, the name stays unmodified and keeps following.
        ui->edit_name->setText(text);
    }
}

void LocalHostDialog::onCredentialsReloaded()
{
    if (ui->combo_credential->currentIndex() < 0)
    {
        ui->checkbox_saved_credentials->setChecked(false);
        ui->combo_credential->setCurrentIndex(0);
    }
    ui->checkbox_saved_credentials->setEnabled(ui->combo_credential->count() > 0);
}

bool LocalHostDialog::loadGroups()
{
    QList<LocalGroupConfig> groups;
    if (!LocalGroupStore(Database::instance()).all(&groups))
    {
        LOG(LS_ERROR) << "Unable to read the list of groups";
        warn(tr("Failed to read the list of groups."));
        return false;
    }
    QList<GroupComboBox::Entry> entries;
    entries.reserve(groups.size());
    for (const LocalGroupConfig& group : std::as_const(groups))
        entries.append({group.id, group.parent_id, group.name});
    ui->combo_group->loadGroups(tr("Local"), QIcon(QStringLiteral(":/img/folder.svg")), entries,
                                -1);
    return true;
}

bool LocalHostDialog::loadHost()
{
    bool damaged = false;
    if (!adding_)
    {
        LocalHostConfig host;
        const Database::FindResult result =
            LocalHostStore(Database::instance()).find(host_id_, &host);
        if (result != Database::FindResult::FOUND && result != Database::FindResult::UNREADABLE)
        {
            LOG(LS_ERROR) << "Unable to find host with id" << host_id_;
            warn(tr("Failed to retrieve host information from the local database."));
            return false;
        }
        damaged = result == Database::FindResult::UNREADABLE;

        ui->edit_name->setText(host.name);
        ui->edit_address->setText(host.address);
        ui->edit_username->setText(host.username);
        ui->edit_password->setPassword(host.password);
        ui->edit_comment->setPlainText(host.comment);

        const int credential_index = ui->combo_credential->findData(host.credential_id);
        const bool saved = host.credential_id != 0 && credential_index >= 0;
        ui->checkbox_saved_credentials->setChecked(saved);
        if (saved)
            ui->combo_credential->setCurrentIndex(credential_index);
        ui->combo_profile->setCurrentProfileId(host.profile_id);
        group_id_ = host.group_id;
        modify_time_ = host.modify_time;
    }

    ui->combo_group->selectGroup(group_id_);
    ui->checkbox_saved_credentials->setEnabled(ui->combo_credential->count() > 0);
    onSavedCredentialsToggled(ui->checkbox_saved_credentials->isChecked());

    if (damaged)
    {
        LOG(LS_ERROR) << "Data of host" << host_id_ << "could not be read";
        warn(tr("The data of the host is damaged. Enter it again."));
    }
    return true;
}

void LocalHostDialog::warn(const QString& text)
{
    MsgBox::warning(this, text, MsgBox::Ok);
}
