/*
 * Fetches a host's telemetry through the current router session and turns the reply into either a
 * filled tree or a single message label. Opening the dialog and pressing Refresh both end in
 * requestTelemetry, whose callback hands the reply to onTelemetryReceived and, if it carries no
 * error, on to showTelemetry. The Refresh button is disabled while a request is out and enabled
 * again by its reply.
 */
#include "client/ui/router_admin/host_telemetry_dialog.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/user_settings.h"
#include "client/ui/router_admin/telemetry_model.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_host_telemetry_dialog.h"

#include <QHeaderView>

HostTelemetryDialog::HostTelemetryDialog(const RouterHost& host, QWidget* parent)
    : QDialog(parent), host_(host)
{
    LOG(LS_INFO) << "Ctor";
    model_ = new TelemetryModel(this);
    ui = std::make_unique<Ui::HostTelemetryDialog>();
    ui->setupUi(this);
    ui->tree_telemetry->setModel(model_);
    ui->label_message->hide();

    // Has to follow setupUi: the geometry is stored under the object name, which the generated
    // form code sets.
    const QByteArray geometry = UserSettings().dialogGeometry(objectName());
    if (!geometry.isEmpty())
        restoreGeometry(geometry);

    connect(ui->button_refresh, &QPushButton::clicked, this, &HostTelemetryDialog::onRefresh);
    connect(ui->button_box, &QDialogButtonBox::rejected, this, &HostTelemetryDialog::reject);
    connect(RouterController::instance(), &RouterController::sig_statusChanged, this,
            &HostTelemetryDialog::onStatusChanged);

    // Comes last because the request disables a button that exists only after setupUi.
    requestTelemetry();
}

HostTelemetryDialog::~HostTelemetryDialog()
{
    LOG(LS_INFO) << "Dtor";
    UserSettings().setDialogGeometry(objectName(), saveGeometry());
}

void HostTelemetryDialog::onRefresh()
{
    LOG(LS_INFO) << "[ACTION] Telemetry refresh requested by user";
    requestTelemetry();
}

void HostTelemetryDialog::onTelemetryReceived(const proto::router::HostTelemetryResult& result)
{
    // Done before the error check, so that a failed reply also lets the user try again.
    ui->button_refresh->setEnabled(true);
    if (result.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the telemetry of host" << host_.host_id << ":"
                      << QString::fromStdString(result.error_code());
        // What an earlier reply put on screen stays there, since showTelemetry is not reached.
        MsgBox::warning(this, routerErrorText(result.error_code()), MsgBox::Ok);
        return;
    }
    showTelemetry(QByteArray::fromStdString(result.json()));
}

void HostTelemetryDialog::onStatusChanged(RouterStatus status)
{
    if (status != RouterStatus::ONLINE)
        reject();
}

void HostTelemetryDialog::requestTelemetry()
{
    RouterSession* session = RouterController::session();
    if (!session)
    {
        LOG(LS_ERROR) << "No session for router";
        return;
    }
    // Only after the session check: without a request no reply would come to enable the button
    // again.
    ui->button_refresh->setEnabled(false);
    session->requestHostTelemetry(host_.host_id,
                                  {this, [this](const proto::router::HostTelemetryResult& result)
                                   {
                                       onTelemetryReceived(result);
                                   }});
}

void HostTelemetryDialog::showTelemetry(const QByteArray& data)
{
    QString message;
    // The message stays empty for a result not listed here, and that is what selects the tree
    // below.
    switch (model_->setTelemetry(data))
    {
        case TelemetryModel::RESULT_EMPTY:
            message = tr("The host has not reported telemetry yet.");
            break;
        case TelemetryModel::RESULT_UNREADABLE:
            message = tr("The telemetry of the host could not be read.");
            break;
        case TelemetryModel::RESULT_NEWER_VERSION:
            message =
                tr("The telemetry of the host is in a newer format. Update the client to "
                   "view it.");
            break;
        default:
            break;
    }

    ui->label_message->setText(message);
    ui->label_message->setVisible(!message.isEmpty());
    ui->tree_telemetry->setVisible(message.isEmpty());

    // Repeated for each reply, as the rows are those setTelemetry has just produced. Only
    // top-level rows are spanned.
    for (int row = 0; row < model_->rowCount(); ++row)
        ui->tree_telemetry->setFirstColumnSpanned(row, QModelIndex(), true);
    ui->tree_telemetry->expandAll();
    ui->tree_telemetry->resizeColumnToContents(0);
}
