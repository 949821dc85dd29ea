#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_DIALOG_H

#include "client/router/router_host.h"
#include "client/router/router_status.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class PlainTextEdit;

// The properties of one router host: for now its display name and comment, which it sends to the
// router itself (an operator's account may only look). Accepted once the router confirmed the
// edit; a refusal is shown and the dialog stays open. Leaving the signed-in state rejects it.
//
// GUI thread only; owned by the caller, which runs it with exec().
class RouterHostDialog : public QDialog
{
    Q_OBJECT

public:
    RouterHostDialog(const RouterHost& host, QWidget* parent);
    ~RouterHostDialog() override;

    // The host as the router last confirmed it, or as given.
    const RouterHost& host() const { return host_; }

private:
    void onAccepted();
    void onStatusChanged(RouterStatus status);

    RouterHost host_;
    bool read_only_ = false;
    QLineEdit* edit_display_name_ = nullptr;
    PlainTextEdit* edit_comment_ = nullptr;
    QDialogButtonBox* button_box_ = nullptr;

    Q_DISABLE_COPY(RouterHostDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_DIALOG_H
