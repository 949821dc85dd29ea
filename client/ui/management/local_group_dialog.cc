#include "client/ui/management/local_group_dialog.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/settings/user_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/ui/management/local_entry_checks.h"
#include "common/ui/msg_box.h"
#include "ui_local_group_dialog.h"

#include <QTimer>

LocalGroupDialog::LocalGroupDialog(qint64 group_id, qint64 parent_id, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::LocalGroupDialog>()),
      group_id_(group_id),
      parent_id_(parent_id)
{
    LOG(LS_INFO) << "Ctor";
    ui->setupUi(this);
    restoreGeometry(UserSettings().dialogGeometry(objectName()));
    setWindowTitle(group_id_ == -1 ? tr("Add Group") : tr("Edit Group"));

    ui->edit_name->setMaxLength(LocalEntryChecks::kMaxNameLength);
    ui->edit_comment->setMaxLength(LocalEntryChecks::kMaxCommentLength);

    connect(RouterController::instance(), &RouterController::sig_localGroupsChanged, this,
            &LocalGroupDialog::onLocalGroupsChanged);
    connect(ui->button_box, &QDialogButtonBox::clicked, this,
            &LocalGroupDialog::onButtonBoxClicked);

    ui->edit_name->setFocus();
    QTimer::singleShot(0, this, &LocalGroupDialog::onLoadData);
}

LocalGroupDialog::~LocalGroupDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setDialogGeometry(objectName(), saveGeometry());
}

void LocalGroupDialog::onLoadData()
{
    LocalGroupStore store(Database::instance());
    if (group_id_ != -1)
    {
        LocalGroupConfig group;
        if (store.find(group_id_, &group) != Database::FindResult::FOUND)
        {
            LOG(LS_ERROR) << "Unable to find group with id" << group_id_;
            warn(tr("Failed to read the group."));
            reject();
            return;
        }
        ui->edit_name->setText(group.name);
        ui->edit_comment->setPlainText(group.comment);
        parent_id_ = group.parent_id;
        modify_time_ = group.modify_time;
    }

    QList<LocalGroupConfig> groups;
    if (!store.all(&groups))
    {
        LOG(LS_ERROR) << "Unable to read the list of groups";
        warn(tr("Failed to read the list of groups."));
        reject();
        return;
    }

    QList<GroupComboBox::Entry> entries;
    entries.reserve(groups.size());
    for (const LocalGroupConfig& group : std::as_const(groups))
        entries.append({group.id, group.parent_id, group.name});
    ui->combo_parent_group->loadGroups(tr("Local"), QIcon(QStringLiteral(":/img/folder.svg")),
                                       entries, group_id_);
    ui->combo_parent_group->selectGroup(parent_id_);
}

void LocalGroupDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui->button_box->standardButton(button) != QDialogButtonBox::Ok)
    {
        reject();
        return;
    }

    const QString name = ui->edit_name->text();
    if (auto failure = LocalEntryChecks::checkName(name))
    {
        warn(failure->text);
        ui->edit_name->setFocus();
        if (failure->select_all)
            ui->edit_name->selectAll();
        return;
    }

    const QString comment = ui->edit_comment->toPlainText();
    if (auto failure = LocalEntryChecks::checkComment(comment))
    {
        warn(failure->text);
        ui->edit_comment->setFocus();
        ui->edit_comment->selectAll();
        return;
    }

    const qint64 parent_id = ui->combo_parent_group->currentGroupId();
    LocalGroupStore store(Database::instance());
    QList<LocalGroupConfig> siblings;
    if (!store.list(parent_id, &siblings))
    {
        LOG(LS_ERROR) << "Unable to read the groups of the selected parent group";
        warn(tr("Failed to read the list of groups."));
        return;
    }
    for (const LocalGroupConfig& sibling : std::as_const(siblings))
    {
        if (sibling.id != group_id_ && sibling.name == name)
        {
            warn(tr("A group with this name already exists in the selected parent group."));
            ui->edit_name->setFocus();
            return;
        }
    }

    LocalGroupConfig group;
    group.id = group_id_;
    group.parent_id = parent_id;
    group.name = name;
    group.comment = comment;

    const bool adding = group_id_ == -1;
    if (adding ? store.add(group) : store.modify(group))
    {
        if (adding)
            group_id_ = group.id;
        RouterController::startSyncRecordExchange();
        accept();
        return;
    }

    if (adding)
    {
        warn(tr("Unable to add group"));
        LOG(LS_INFO) << "Unable to add group to database";
    }
    else
    {
        warn(tr("Unable to modify group"));
        LOG(LS_INFO) << "Unable to modify group in database";
    }
}

void LocalGroupDialog::onLocalGroupsChanged()
{
    if (group_id_ == -1 || !isVisible())
        return;
    LocalGroupConfig group;
    if (LocalGroupStore(Database::instance()).find(group_id_, &group) !=
        Database::FindResult::FOUND)
        return;
    if (group.modify_time != modify_time_)
        onLoadData();
}

void LocalGroupDialog::warn(const QString& text)
{
    MsgBox::warning(this, text, MsgBox::Ok);
}
