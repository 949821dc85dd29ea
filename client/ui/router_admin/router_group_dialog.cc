#include "client/ui/router_admin/router_group_dialog.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/user_settings.h"
#include "client/ui/management/group_combo_box.h"
#include "client/ui/router_admin/router_name_form.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_group_dialog.h"

#include <QPointer>
#include <QPushButton>

RouterGroupDialog::RouterGroupDialog(qint64 workspace_id, const QString& workspace_name,
                                     qint64 group_id, qint64 parent_group_id, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::RouterGroupDialog>()),
      workspace_id_(workspace_id),
      workspace_name_(workspace_name),
      group_id_(group_id),
      parent_id_(parent_group_id)
{
    LOG(LS_INFO) << "Ctor";
    ui->setupUi(this);
    restoreGeometry(UserSettings().dialogGeometry(objectName()));
    setWindowTitle(group_id_ < 1 ? tr("Add Group") : tr("Edit Group"));

    RouterNameForm::setLimits(ui->edit_name, ui->edit_comment);

    connect(ui->button_box, &QDialogButtonBox::clicked, this,
            &RouterGroupDialog::onButtonBoxClicked);
    setEnabled(false);

    connect(RouterController::instance(), &RouterController::sig_statusChanged, this,
            [this](RouterStatus status)
            {
                if (status != RouterStatus::ONLINE)
                    reject();
            });

    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }
    // Last: a cached list is handed over inside this call.
    session->listGroups(RouterSession::CachePolicy::USE_CACHE, workspace_id_,
                        {this, [this](const RouterGroupList& list)
                         {
                             onGroupListReceived(list);
                         }});
}

RouterGroupDialog::~RouterGroupDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setDialogGeometry(objectName(), saveGeometry());
}

void RouterGroupDialog::onGroupListReceived(const RouterGroupList& list)
{
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the groups:" << list.error_code;
        const QPointer<RouterGroupDialog> alive(this);
        MsgBox::warning(this, tr("Failed to get list of groups."), MsgBox::Ok);
        if (alive)
            reject();
        return;
    }

    QList<GroupComboBox::Entry> entries;
    entries.reserve(list.groups.size());
    for (const RouterGroup& group : list.groups)
    {
        entries.append({group.entry_id, group.parent_id, group.name});
        if (group_id_ > 0 && group.entry_id == group_id_)
        {
            ui->edit_name->setText(group.name);
            ui->edit_comment->setPlainText(group.comment);
            parent_id_ = group.parent_id;
            revision_ = group.revision;
        }
    }

    // The edited group and everything below it cannot become its parent.
    ui->combo_parent->loadGroups(workspace_name_, QIcon(QStringLiteral(":/img/workspace.svg")),
                                 entries, group_id_);
    ui->combo_parent->selectGroup(parent_id_);
    setEnabled(true);
    ui->edit_name->setFocus();
}

void RouterGroupDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (ui->button_box->standardButton(button) != QDialogButtonBox::Ok)
    {
        LOG(LS_INFO) << "[ACTION] Action rejected";
        reject();
        return;
    }

    const QString name = RouterNameForm::nonEmptyName(this, ui->edit_name, "Empty group name",
                                                      tr("Group name cannot be empty."));
    if (name.isEmpty())
        return;

    RouterGroup group;
    group.revision = revision_;
    group.entry_id = group_id_;
    group.workspace_id = workspace_id_;
    group.parent_id = ui->combo_parent->currentGroupId();
    group.name = name;
    group.comment = ui->edit_comment->toPlainText();

    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        MsgBox::warning(this, tr("Unknown internal error."), MsgBox::Ok);
        return;
    }

    setEnabled(false);
    LOG(LS_INFO) << "[ACTION] Submitting group (entry_id:" << group.entry_id
                 << ", parent_id:" << group.parent_id << ")";
    RouterCallback<proto::router::GroupResult> callback{
        this, [this](const proto::router::GroupResult& result)
        {
            onGroupResultReceived(result);
        }};
    if (group_id_ < 1)
        session->addGroup(workspace_id_, group, std::move(callback));
    else
        session->modifyGroup(workspace_id_, group, std::move(callback));
}

void RouterGroupDialog::onGroupResultReceived(const proto::router::GroupResult& result)
{
    if (result.error_code() == proto::router::kErrorOk)
    {
        LOG(LS_INFO) << "[ACTION] Group saved";
        accept();
        return;
    }

    LOG(LS_ERROR) << "Group save failed:" << QString::fromStdString(result.error_code());
    setEnabled(true);
    // Someone else saved the group first: every retry with the revision read at the start would
    // be refused again, so take the router's current one; what the user typed stays.
    if (result.error_code() == proto::router::kErrorConflict)
        readRevision();
    MsgBox::warning(this, routerErrorText(result.error_code()), MsgBox::Ok);
}

void RouterGroupDialog::readRevision()
{
    RouterSession* session = RouterController::session();
    if (!session || group_id_ < 1)
        return;

    QPushButton* ok = ui->button_box->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    session->listGroups(RouterSession::CachePolicy::RELOAD, workspace_id_,
                        {this, [this, ok](const RouterGroupList& list)
                         {
                             ok->setEnabled(true);
                             if (list.error_code != QLatin1String(proto::router::kErrorOk))
                             {
                                 LOG(LS_ERROR)
                                     << "Unable to get the list of the groups:" << list.error_code;
                                 return;
                             }
                             for (const RouterGroup& group : list.groups)
                             {
                                 if (group.entry_id == group_id_)
                                     revision_ = group.revision;
                             }
                         }});
}
