/*
 * Shows one router host for editing and saves it in two places, the local database and the router.
 * Two loads fill it independently: the constructor asks the session for the spaces, whose answer
 * leads to the groups, while onLoadData() reads the profiles, credentials and local record once
 * the event loop runs. storageAvailable_ and the two changed flags carry what happened until then
 * over to the save functions. OK writes the local part first and only then sends the edit, and
 * host_ takes the edited values only when the router answers with kErrorOk.
 */
#include "client/ui/router_admin/router_host_dialog.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/user_settings.h"
#include "client/storage/router_host_store.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_host_dialog.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace
{

constexpr int kMaxDisplayNameLength = 64;
constexpr int kMaxCommentLength = 2048;

}  // namespace

// Fills in what is known at once, the given host and the account's rights, and starts the two
// loads that bring the rest. OK is disabled until the groups are known, because pressed earlier it
// would read the group from an unfilled list.
RouterHostDialog::RouterHostDialog(const RouterHost& host, QWidget* parent)
    : QDialog(parent), host_(host), edited_(host)
{
    LOG(LS_INFO) << "Ctor";
    ui = std::make_unique<Ui::RouterHostDialog>();
    ui->setupUi(this);

    const QByteArray geometry = UserSettings().dialogGeometry(objectName());
    if (!geometry.isEmpty())
        restoreGeometry(geometry);

    ui->edit_display_name->setMaxLength(kMaxDisplayNameLength);
    ui->edit_display_name->setText(host_.display_name);
    ui->edit_comment->setMaxLength(kMaxCommentLength);
    ui->edit_comment->setPlainText(host_.comment);
    ui->edit_password->setShowPasswordButtonVisible(true);

    // The session can be null here. The type is then 0, so the presence of a session is passed to
    // rights() as a separate argument instead of being read from the type.
    RouterSession* session = RouterController::session();
    const int session_type = session && session->config() ? session->config()->session_type : 0;
    rights_ = RouterHostRules::rights(session != nullptr, session_type, host_.host_id);
    ui->edit_display_name->setReadOnly(!rights_.names_editable);
    ui->edit_comment->setReadOnly(!rights_.names_editable);
    ui->combo_group->setEnabled(rights_.group_enabled);
    ui->combo_workspace->setEnabled(rights_.workspace_enabled);
    if (!rights_.credentials_enabled)
        setCredentialsEnabled(false);
    ui->label_profile->setEnabled(rights_.profile_enabled);
    ui->combo_profile->setEnabled(rights_.profile_enabled);

    connect(ui->checkbox_saved_credentials, &QCheckBox::toggled, this,
            &RouterHostDialog::onSavedCredentialsToggled);
    connect(ui->button_box, &QDialogButtonBox::clicked, this,
            &RouterHostDialog::onButtonBoxClicked);
    connect(ui->combo_workspace, &QComboBox::currentIndexChanged, this,
            &RouterHostDialog::onWorkspaceChanged);
    // Only the user's own actions count as changes; what the dialog fills in does not.
    const auto credentials_touched = [this]()
    {
        credentialsChanged_ = true;
    };
    // clicked, activated and textEdited are emitted for user input only. toggled,
    // currentIndexChanged and textChanged would also fire while onLoadData() fills the widgets and
    // would mark an untouched record as changed.
    connect(ui->checkbox_saved_credentials, &QCheckBox::clicked, this, credentials_touched);
    connect(ui->combo_credential, &QComboBox::activated, this, credentials_touched);
    connect(ui->edit_username, &QLineEdit::textEdited, this, credentials_touched);
    connect(ui->edit_password, &QLineEdit::textEdited, this, credentials_touched);
    connect(ui->combo_profile, &QComboBox::activated, this, [this]() { profileChanged_ = true; });

    // The first column keeps its width when rows are hidden.
    int label_width = 0;
    for (QLabel* label :
         {ui->label_workspace, ui->label_group, ui->label_display_name, ui->label_username,
          ui->label_password, ui->label_credential, ui->label_profile})
        label_width = std::max(label_width, label->sizeHint().width());
    ui->gridLayout->setColumnMinimumWidth(0, label_width);

    onSavedCredentialsToggled(ui->checkbox_saved_credentials->isChecked());
    ui->edit_display_name->setFocus();

    connect(RouterController::instance(), &RouterController::sig_statusChanged, this,
            &RouterHostDialog::onStatusChanged);

    // Delayed until the event loop runs: onLoadData() may show a message box and call reject(),
    // and a reject() before exec() would not keep the dialog from opening.
    QTimer::singleShot(0, this, &RouterHostDialog::onLoadData);

    setOkEnabled(false);
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }
    // Last: an answer may come before the call returns.
    session->listWorkspaces(RouterSession::CachePolicy::RELOAD, 0,
                            {this, [this](const RouterWorkspaceList& list)
                             {
                                 onWorkspaceListReceived(list);
                             }});
}

RouterHostDialog::~RouterHostDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setDialogGeometry(objectName(), saveGeometry());
}

//--------------------------------------------------------------------------------------------------
// The local record.

void RouterHostDialog::onLoadData()
{
    // A message box runs its own event loop, in which the dialog may be destroyed. The pointer is
    // then null, and no member may be touched after the box returns.
    const QPointer<RouterHostDialog> alive(this);
    if (!ui->combo_profile->onReload())
    {
        MsgBox::warning(this, tr("Failed to read the list of profiles."), MsgBox::Ok);
        if (alive)
            reject();
        return;
    }
    // Leaving here keeps storageAvailable_ false for a temporary host, so saveCredentials() and
    // saveProfile() write nothing for it.
    if (isTempHostId(host_.host_id))
        return;

    connect(ui->combo_credential, &CredentialComboBox::sig_reloaded, this,
            &RouterHostDialog::onCredentialsReloaded);
    ui->combo_credential->setUnreadableShown(true);
    if (!ui->combo_credential->onReload())
    {
        MsgBox::warning(this, tr("Failed to read the list of credentials."), MsgBox::Ok);
        if (alive)
            reject();
        return;
    }

    RouterHostConfig config;
    const Database::FindResult found =
        RouterHostStore(Database::instance()).find(host_.host_id, &config);
    // Only a failed lookup rules out saving. A missing record can still be added and an unreadable
    // one overwritten.
    storageAvailable_ = found != Database::FindResult::FAILED;

    if (found == Database::FindResult::FOUND || found == Database::FindResult::UNREADABLE)
    {
        ui->edit_username->setText(config.username);
        ui->edit_password->setPassword(config.password);
        // The selection is remembered because an id missing from the list leaves the combo at -1.
        // With credential_id 4 and no such entry, the index found here is restored, the box stays
        // unticked and the host's own user name is shown.
        const int first = ui->combo_credential->currentIndex();
        ui->combo_credential->setCurrentCredentialId(config.credential_id);
        if (config.credential_id > 0 && ui->combo_credential->currentIndex() >= 0)
            ui->checkbox_saved_credentials->setChecked(true);
        else
            ui->combo_credential->setCurrentIndex(first);
        ui->combo_profile->setCurrentProfileId(config.profile_id);
    }

    if (ui->combo_credential->count() > 0)
        ui->checkbox_saved_credentials->setEnabled(true);
    onSavedCredentialsToggled(ui->checkbox_saved_credentials->isChecked());

    // Comes after the checkbox was enabled above, so the lock has the last word. The message is
    // shown last, over a dialog that is already locked.
    if (found == Database::FindResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the credentials of host" << host_.host_id;
        setCredentialsEnabled(false);
        ui->label_profile->setEnabled(false);
        ui->combo_profile->setEnabled(false);
        MsgBox::warning(this, tr("Failed to read the credentials of the host."), MsgBox::Ok);
    }
    else if (found == Database::FindResult::UNREADABLE)
    {
        LOG(LS_ERROR) << "Credentials of host" << host_.host_id << "could not be read";
        MsgBox::warning(this, tr("The credentials of the host are damaged. Enter them again."),
                        MsgBox::Ok);
    }
}

void RouterHostDialog::onCredentialsReloaded()
{
    // A stored credential deleted elsewhere: back to the host's own user name and password.
    if (ui->combo_credential->currentIndex() < 0)
    {
        ui->checkbox_saved_credentials->setChecked(false);
        ui->combo_credential->setCurrentIndex(0);
    }
    // storageAvailable_ keeps the box locked after a failed lookup, even if a reload brings
    // credentials.
    ui->checkbox_saved_credentials->setEnabled(storageAvailable_ &&
                                               ui->combo_credential->count() > 0);
}

// Swaps between the row for a stored credential and the two rows for the host's own user name and
// password. A half-filled pair is cleared before it is hidden, because onButtonBoxClicked()
// refuses one and the user could not see why. A complete pair stays in the fields and is stored
// beside the credential id.
void RouterHostDialog::onSavedCredentialsToggled(bool checked)
{
    const bool user_name_empty = ui->edit_username->text().isEmpty();
    const bool password_empty = ui->edit_password->text().isEmpty();
    if (checked && user_name_empty != password_empty)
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

void RouterHostDialog::setCredentialsEnabled(bool enabled)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->checkbox_saved_credentials, ui->label_username, ui->edit_username,
             ui->label_password, ui->edit_password, ui->label_credential, ui->combo_credential})
        widget->setEnabled(enabled);
}

// True also means that nothing needed writing. False makes the caller warn and keep the dialog
// open, with no edit sent.
bool RouterHostDialog::saveCredentials()
{
    RouterHostRules::CredentialsInput input;
    input.temporary = isTempHostId(host_.host_id);
    input.storage_available = storageAvailable_;
    input.changed = credentialsChanged_;
    if (input.temporary || !input.storage_available || !input.changed)
        return true;

    RouterHostConfig config;
    config.host_id = host_.host_id;
    // 0 stands for no stored credential. profile_id is not filled in, since saveProfile() writes
    // it separately.
    config.credential_id = ui->checkbox_saved_credentials->isChecked()
                               ? ui->combo_credential->currentCredentialId()
                               : 0;
    config.username = ui->edit_username->text();
    config.password = ui->edit_password->password();

    RouterHostStore store(Database::instance());
    RouterHostConfig stored;
    // Looked up again rather than remembered from opening, because the record may have come or
    // gone since; the result decides between add() and modify(). What find() puts into stored is
    // not used.
    input.found = store.find(host_.host_id, &stored);
    input.user_name_empty = config.username.isEmpty();
    input.credential_id = config.credential_id;

    // With no user name and credential id 0, a host without a record stays without one (KEEP),
    // while a readable record is emptied by MODIFY. With a user name, NOT_FOUND gives ADD and
    // UNREADABLE gives MODIFY.
    switch (RouterHostRules::credentialsStep(input))
    {
        case RouterHostRules::CredentialsStep::KEEP:
            return true;
        case RouterHostRules::CredentialsStep::FAIL:
            LOG(LS_ERROR) << "Unable to read the credentials of host" << host_.host_id;
            return false;
        case RouterHostRules::CredentialsStep::ADD:
            if (store.add(config))
                return true;
            break;
        case RouterHostRules::CredentialsStep::MODIFY:
            if (store.modify(config))
                return true;
            break;
    }
    LOG(LS_ERROR) << "Unable to save credentials of host" << host_.host_id;
    return false;
}

bool RouterHostDialog::saveProfile()
{
    if (!RouterHostRules::savesProfile(storageAvailable_, profileChanged_))
        return true;
    return RouterHostStore(Database::instance())
        .setProfileId(host_.host_id, ui->combo_profile->currentProfileId());
}

//--------------------------------------------------------------------------------------------------
// Spaces and groups.

qint64 RouterHostDialog::currentWorkspaceId() const
{
    // An empty list has no current data, and the invalid QVariant converts to 0, the same value as
    // "Not assigned".
    return ui->combo_workspace->currentData().toLongLong();
}

void RouterHostDialog::onWorkspaceListReceived(const RouterWorkspaceList& list)
{
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the workspaces:" << list.error_code;
        const QPointer<RouterHostDialog> alive(this);
        MsgBox::warning(this, tr("Failed to get list of spaces."), MsgBox::Ok);
        if (alive)
            reject();
        return;
    }

    {
        // Clearing and filling the combo changes its index, and each change would start a group
        // request through onWorkspaceChanged(). One explicit fetchGroups() follows when the right
        // space is selected.
        const QSignalBlocker blocker(ui->combo_workspace);
        const QIcon icon(QStringLiteral(":/img/workspace.svg"));
        ui->combo_workspace->clear();
        ui->combo_workspace->addItem(icon, tr("Not assigned"), qlonglong(0));
        if (!list.workspaces.isEmpty())
            ui->combo_workspace->insertSeparator(1);
        for (const RouterWorkspace& workspace : list.workspaces)
            ui->combo_workspace->addItem(icon, workspace.name, qlonglong(workspace.entry_id));
        // A space that is not in the list gives -1, which std::max turns into index 0, "Not
        // assigned". Index 1 is the separator, so the spaces start at 2.
        const int index = ui->combo_workspace->findData(qlonglong(host_.workspace_id));
        ui->combo_workspace->setCurrentIndex(std::max(index, 0));
    }
    fetchGroups();
}

void RouterHostDialog::onWorkspaceChanged(int /* index */)
{
    fetchGroups();
}

// Asks for the groups of the selected space. The old ones are cleared first, so OK cannot pick up
// a group that belongs to the previous space.
void RouterHostDialog::fetchGroups()
{
    ui->combo_group->clearGroups();
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }

    const qint64 workspace_id = currentWorkspaceId();
    ui->combo_group->setEnabled(workspace_id > 0 && rights_.group_enabled);
    if (workspace_id < 1)
    {
        setOkEnabled(true);
        return;
    }
    setOkEnabled(false);
    session->listGroups(RouterSession::CachePolicy::RELOAD, workspace_id,
                        {this, [this](const RouterGroupList& list)
                         {
                             onGroupListReceived(list);
                         }});
}

// Answers for a space that is no longer selected are dropped before the error check, so a late
// failure cannot close the dialog. With space 6 picked and then 5, the answer for 6 is ignored and
// OK stays disabled until the one for 5 arrives.
void RouterHostDialog::onGroupListReceived(const RouterGroupList& list)
{
    // The user chose another space meanwhile.
    if (list.workspace_id != currentWorkspaceId())
        return;
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the groups:" << list.error_code;
        const QPointer<RouterHostDialog> alive(this);
        MsgBox::warning(this, tr("Failed to get list of groups."), MsgBox::Ok);
        if (alive)
            reject();
        return;
    }

    QList<GroupComboBox::Entry> entries;
    for (const RouterGroup& group : list.groups)
        entries.append({group.entry_id, group.parent_id, group.name});
    ui->combo_group->loadGroupsWithNone(tr("Not assigned"), entries);
    // The host's group is valid only in its own space: for a host in space 5 with group 10,
    // picking space 6 selects 0, and returning to 5 selects 10 again.
    ui->combo_group->selectGroup(list.workspace_id == host_.workspace_id ? host_.group_id : 0);
    setOkEnabled(true);
}

//--------------------------------------------------------------------------------------------------
// Saving.

void RouterHostDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui->button_box->standardButton(button) != QDialogButtonBox::Ok)
    {
        LOG(LS_INFO) << "[ACTION] Edit host rejected";
        reject();
        return;
    }

    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        reject();
        return;
    }

    // Checked before anything is stored. With the box ticked the hidden pair is either complete or
    // empty, so only visible fields lead to this warning.
    if (ui->edit_username->text().isEmpty() != ui->edit_password->text().isEmpty())
    {
        MsgBox::warning(this, tr("Enter both the user name and the password, or leave both empty."),
                        MsgBox::Ok);
        return;
    }

    // Starts from a copy so that fields not offered here, such as the revision, go back to the
    // router unchanged.
    RouterHost edited = host_;
    edited.workspace_id = currentWorkspaceId();
    edited.group_id = ui->combo_group->currentGroupId();
    edited.display_name = ui->edit_display_name->text();
    edited.comment = ui->edit_comment->toPlainText();

    if (!saveCredentials())
    {
        MsgBox::warning(this, tr("Failed to save the credentials."), MsgBox::Ok);
        return;
    }
    if (!saveProfile())
    {
        MsgBox::warning(this, tr("Failed to save the profile."), MsgBox::Ok);
        return;
    }
    // Whatever changed here is offered to the user's other devices.
    RouterController::startSyncRecordExchange();

    if (!rights_.sends_edit)
    {
        LOG(LS_INFO) << "[ACTION] Edit host accepted, credentials saved";
        accept();
        return;
    }

    LOG(LS_INFO) << "[ACTION] Edit host accepted, sending request";
    // Must be set before the call, since the answer may arrive inside it and
    // onHostResultReceived() copies edited_ into host_.
    edited_ = edited;
    // Blocks input and a second OK while the answer is pending; a refusal enables the dialog
    // again.
    setEnabled(false);
    session->editHost(edited, {this, [this](const proto::router::HostResult& result)
                               {
                                   onHostResultReceived(result);
                               }});
}

void RouterHostDialog::onHostResultReceived(const proto::router::HostResult& result)
{
    if (result.error_code() == proto::router::kErrorOk)
    {
        host_ = edited_;
        accept();
        return;
    }
    // The local changes stay stored; OK stores them again and resends the edit.
    setEnabled(true);
    LOG(LS_ERROR) << "Host edit failed:" << QString::fromStdString(result.error_code());
    MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
}

// Closes the dialog even while an edit is waiting for its answer; what was stored locally by then
// remains.
void RouterHostDialog::onStatusChanged(RouterStatus status)
{
    if (status != RouterStatus::ONLINE)
        reject();
}

void RouterHostDialog::setOkEnabled(bool enabled)
{
    if (QPushButton* ok = ui->button_box->button(QDialogButtonBox::Ok))
        ok->setEnabled(enabled);
}
