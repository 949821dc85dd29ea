#include "client/ui/router_admin/router_group_dialog.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "common/text/router_error_text.h"
#include "common/ui/dialog_button_box.h"
#include "common/ui/msg_box.h"
#include "common/ui/plain_text_edit.h"
#include "messages/router_constants.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int kMaxNameLength = 64;
constexpr int kMaxCommentLength = 2048;

}  // namespace

RouterGroupDialog::RouterGroupDialog(qint64 workspace_id, const QString& workspace_name,
                                     qint64 group_id, qint64 parent_group_id, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RouterGroupDialog"));
    setWindowTitle(group_id < 1 ? tr("Add Group") : tr("Edit Group"));
    group_.workspace_id = workspace_id;
    group_.entry_id = group_id < 1 ? 0 : group_id;
    group_.parent_id = parent_group_id;

    auto* form = new QFormLayout();
    auto* workspace = new QLabel(workspace_name, this);
    workspace->setTextFormat(Qt::PlainText);
    form->addRow(tr("Space:"), workspace);
    edit_name_ = new QLineEdit(this);
    edit_name_->setMaxLength(kMaxNameLength);
    form->addRow(tr("Name:"), edit_name_);
    edit_comment_ = new PlainTextEdit(this);
    edit_comment_->setMaxLength(kMaxCommentLength);
    form->addRow(tr("Comment:"), edit_comment_);

    button_box_ = new DialogButtonBox(this);
    button_box_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(button_box_, &QDialogButtonBox::accepted, this, &RouterGroupDialog::onAccepted);
    connect(button_box_, &QDialogButtonBox::rejected, this, &RouterGroupDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(button_box_);
    edit_name_->setFocus();

    if (group_.entry_id != 0)
        QTimer::singleShot(0, this, &RouterGroupDialog::onLoadData);
}

RouterGroupDialog::~RouterGroupDialog() = default;

void RouterGroupDialog::onLoadData()
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        reject();
        return;
    }
    RouterCallback<RouterGroupList> callback;
    callback.owner = this;
    callback.handler = [this](const RouterGroupList& list)
    {
        for (const RouterGroup& group : list.groups)
        {
            if (group.entry_id != group_.entry_id)
                continue;
            group_ = group;
            group_.workspace_id = list.workspace_id ? list.workspace_id : group_.workspace_id;
            edit_name_->setText(group.name);
            edit_comment_->setPlainText(group.comment);
            return;
        }
        MsgBox::warning(this, tr("Failed to read the group."), MsgBox::Ok);
        reject();
    };
    session->listGroups(RouterSession::CachePolicy::USE_CACHE, group_.workspace_id,
                        std::move(callback));
}

void RouterGroupDialog::doReadRevision()
{
    RouterSession* session = RouterController::session();
    if (!session || group_.entry_id == 0)
        return;
    button_box_->setEnabled(false);
    RouterCallback<RouterGroupList> callback;
    callback.owner = this;
    callback.handler = [this](const RouterGroupList& list)
    {
        button_box_->setEnabled(true);
        if (list.error_code != QLatin1String(proto::router::kErrorOk))
        {
            LOG(LS_ERROR) << "Unable to read the groups again:" << list.error_code;
            return;
        }
        for (const RouterGroup& group : list.groups)
        {
            if (group.entry_id == group_.entry_id)
                group_.revision = group.revision;
        }
    };
    session->listGroups(RouterSession::CachePolicy::RELOAD, group_.workspace_id,
                        std::move(callback));
}

void RouterGroupDialog::onAccepted()
{
    if (edit_name_->text().trimmed().isEmpty())
    {
        MsgBox::warning(this, tr("Name cannot be empty."), MsgBox::Ok);
        edit_name_->setFocus();
        return;
    }
    RouterSession* session = RouterController::session();
    if (!session)
        return;

    RouterGroup group = group_;
    group.name = edit_name_->text();
    group.comment = edit_comment_->toPlainText();

    RouterCallback<proto::router::GroupResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::GroupResult& result)
    {
        button_box_->setEnabled(true);
        if (result.error_code() == proto::router::kErrorOk)
        {
            group_.entry_id = result.entry_id();
            accept();
            return;
        }
        LOG(LS_ERROR) << "Group request failed:" << QString::fromStdString(result.error_code());
        const QPointer<RouterGroupDialog> alive(this);
        MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
        // Someone else changed the group first: every retry with the remembered revision would be
        // refused again, so take the router's current one and keep what the user typed.
        if (alive && result.error_code() == proto::router::kErrorConflict)
            doReadRevision();
    };
    button_box_->setEnabled(false);
    if (group.entry_id == 0)
        session->addGroup(group.workspace_id, group, std::move(callback));
    else
        session->modifyGroup(group.workspace_id, group, std::move(callback));
}
