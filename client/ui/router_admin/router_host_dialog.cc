#include "client/ui/router_admin/router_host_dialog.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "base/threading/thread_checker.h"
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
#include <QVBoxLayout>

namespace
{

constexpr int kMaxDisplayNameLength = 64;
constexpr int kMaxCommentLength = 2048;

QLabel* plainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

RouterHostDialog::RouterHostDialog(const RouterHost& host, QWidget* parent)
    : QDialog(parent), host_(host)
{
    LOG(LS_INFO) << "Ctor";
    setObjectName(QStringLiteral("RouterHostDialog"));
    setWindowTitle(tr("Host Properties"));
    setModal(true);

    RouterSession* session = RouterController::session();
    read_only_ = session && session->config() &&
                 session->config()->session_type == proto::router::SESSION_TYPE_OPERATOR;

    auto* form = new QFormLayout();
    form->addRow(tr("Host ID:"), plainLabel(hostIdToString(host_.host_id), this));
    form->addRow(tr("Computer Name:"), plainLabel(host_.computer_name, this));
    edit_display_name_ = new QLineEdit(this);
    edit_display_name_->setObjectName(QStringLiteral("edit_display_name"));
    edit_display_name_->setMaxLength(kMaxDisplayNameLength);
    edit_display_name_->setText(host_.display_name);
    edit_display_name_->setReadOnly(read_only_);
    form->addRow(tr("Display Name:"), edit_display_name_);
    edit_comment_ = new PlainTextEdit(this);
    edit_comment_->setObjectName(QStringLiteral("edit_comment"));
    edit_comment_->setMaxLength(kMaxCommentLength);
    edit_comment_->setPlainText(host_.comment);
    edit_comment_->setReadOnly(read_only_);
    form->addRow(tr("Comment:"), edit_comment_);

    button_box_ = new DialogButtonBox(this);
    button_box_->setObjectName(QStringLiteral("button_box"));
    button_box_->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(button_box_, &QDialogButtonBox::accepted, this, &RouterHostDialog::onAccepted);
    connect(button_box_, &QDialogButtonBox::rejected, this,
            [this]()
            {
                LOG(LS_INFO) << "[ACTION] Edit host rejected";
                reject();
            });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(button_box_);
    edit_display_name_->setFocus();

    if (RouterController* controller = RouterController::instance())
    {
        connect(controller, &RouterController::sig_statusChanged, this,
                &RouterHostDialog::onStatusChanged);
    }
}

RouterHostDialog::~RouterHostDialog()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterHostDialog::onAccepted()
{
    DCHECK_ON_OBJECT_THREAD(this);
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        reject();
        return;
    }
    if (read_only_)
    {
        // An operator may not change the router's record of the host.
        accept();
        return;
    }

    RouterHost edited = host_;
    edited.display_name = edit_display_name_->text();
    edited.comment = edit_comment_->toPlainText();

    RouterCallback<proto::router::HostResult> callback;
    callback.owner = this;
    callback.handler = [this, edited](const proto::router::HostResult& result)
    {
        setEnabled(true);
        if (result.error_code() == proto::router::kErrorOk)
        {
            host_ = edited;
            accept();
            return;
        }
        LOG(LS_ERROR) << "Host edit failed:" << QString::fromStdString(result.error_code());
        MsgBox::plainWarning(this, routerErrorText(result.error_code()));
    };
    LOG(LS_INFO) << "[ACTION] Edit host accepted, sending request";
    setEnabled(false);
    session->editHost(edited, std::move(callback));
}

void RouterHostDialog::onStatusChanged(RouterStatus status)
{
    if (status != RouterStatus::ONLINE)
        reject();
}
