#include "client/ui/router_admin/router_workspace_dialog.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "common/text/router_error_text.h"
#include "common/ui/dialog_button_box.h"
#include "common/ui/msg_box.h"
#include "common/ui/plain_text_edit.h"
#include "messages/router_constants.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int kMaxNameLength = 64;
constexpr int kMaxCommentLength = 2048;

}  // namespace

RouterWorkspaceDialog::RouterWorkspaceDialog(qint64 workspace_id, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RouterWorkspaceDialog"));
    setWindowTitle(workspace_id == 0 ? tr("Add Space") : tr("Edit Space"));
    workspace_.entry_id = workspace_id;

    auto* form = new QFormLayout();
    edit_name_ = new QLineEdit(this);
    edit_name_->setMaxLength(kMaxNameLength);
    form->addRow(tr("Name:"), edit_name_);
    edit_comment_ = new PlainTextEdit(this);
    edit_comment_->setMaxLength(kMaxCommentLength);
    form->addRow(tr("Comment:"), edit_comment_);

    button_box_ = new DialogButtonBox(this);
    button_box_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(button_box_, &QDialogButtonBox::accepted, this, &RouterWorkspaceDialog::onAccepted);
    connect(button_box_, &QDialogButtonBox::rejected, this, &RouterWorkspaceDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(button_box_);
    edit_name_->setFocus();

    if (workspace_id != 0)
        QTimer::singleShot(0, this, &RouterWorkspaceDialog::onLoadData);
}

RouterWorkspaceDialog::~RouterWorkspaceDialog() = default;

void RouterWorkspaceDialog::onLoadData()
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        reject();
        return;
    }
    RouterCallback<RouterWorkspaceList> callback;
    callback.owner = this;
    callback.handler = [this](const RouterWorkspaceList& list)
    {
        for (const RouterWorkspace& workspace : list.workspaces)
        {
            if (workspace.entry_id != workspace_.entry_id)
                continue;
            workspace_ = workspace;
            edit_name_->setText(workspace.name);
            edit_comment_->setPlainText(workspace.comment);
            return;
        }
        MsgBox::warning(this, tr("Failed to read the space."), MsgBox::Ok);
        reject();
    };
    session->listWorkspaces(RouterSession::CachePolicy::USE_CACHE, 0, std::move(callback));
}

void RouterWorkspaceDialog::onAccepted()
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

    RouterWorkspace workspace = workspace_;
    workspace.name = edit_name_->text();
    workspace.comment = edit_comment_->toPlainText();

    RouterCallback<proto::router::WorkspaceResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::WorkspaceResult& result)
    {
        button_box_->setEnabled(true);
        if (result.error_code() == proto::router::kErrorOk)
        {
            accept();
            return;
        }
        LOG(LS_ERROR) << "Workspace request failed:" << QString::fromStdString(result.error_code());
        MsgBox::plainWarning(this, routerErrorText(result.error_code()), MsgBox::Ok);
    };
    button_box_->setEnabled(false);
    if (workspace.entry_id == 0)
        session->addWorkspace(workspace, std::move(callback));
    else
        session->modifyWorkspace(workspace, std::move(callback));
}
