#ifndef CLIENT_UI_ROUTER_ADMIN_HOST_TELEMETRY_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_HOST_TELEMETRY_DIALOG_H

#include "client/router/router_host.h"
#include "client/router/router_status.h"
#include "messages/router_admin.pb.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class HostTelemetryDialog;
}

class TelemetryModel;

// The telemetry one router host reports: asked for when the dialog opens and again on Refresh,
// shown as a tree, or as a sentence saying why there is nothing to show. It closes when the router
// connection leaves the signed-in state; a reply after it is gone is dropped.
//
// GUI thread only; owned by the page that runs it modally.
class HostTelemetryDialog : public QDialog
{
    Q_OBJECT

public:
    HostTelemetryDialog(const RouterHost& host, QWidget* parent);
    ~HostTelemetryDialog() override;

    TelemetryModel* model() const { return model_; }

public Q_SLOTS:
    void onRefresh();
    void onTelemetryReceived(const proto::router::HostTelemetryResult& result);

private:
    void onStatusChanged(RouterStatus status);
    void requestTelemetry();
    void showTelemetry(const QByteArray& data);

    const RouterHost host_;
    std::unique_ptr<Ui::HostTelemetryDialog> ui;
    TelemetryModel* model_ = nullptr;

    Q_DISABLE_COPY(HostTelemetryDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_HOST_TELEMETRY_DIALOG_H
