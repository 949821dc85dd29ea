#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_DIALOG_H

#include "client/router/router_group.h"
#include "client/router/router_host.h"
#include "client/router/router_status.h"
#include "client/router/router_workspace.h"
#include "client/ui/router_admin/router_host_rules.h"
#include "messages/router_manager.pb.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class RouterHostDialog;
}

class QAbstractButton;

// "Host Properties" of one router host. It does two separate things: it sends the router's
// record of the host (space, group, display name, comment) unless the account is an operator's,
// and it keeps in the local address book how this client signs in to the host (a user name and
// password of its own or a stored credential) and which connection profile it uses. The local
// part is never sent to the router; synchronisation exchanges it end-to-end encrypted.
//
// What the account may change and what OK stores are RouterHostRules. The local record is
// written only when the user touched its controls, so a dialog opened and closed with OK leaves
// even a damaged record as it was. Accepted once the router confirmed the edit (an operator's at
// once after the local save); a refusal is shown and the dialog stays open with the local changes
// kept. Leaving the signed-in state rejects it.
//
// GUI thread only; owned by the caller, which runs it with exec().
class RouterHostDialog : public QDialog
{
    Q_OBJECT

public:
    RouterHostDialog(const RouterHost& host, QWidget* parent);
    ~RouterHostDialog() override;

    // The host as the router confirmed it, or as given.
    const RouterHost& host() const { return host_; }

private Q_SLOTS:
    void onWorkspaceListReceived(const RouterWorkspaceList& list);
    void onWorkspaceChanged(int index);
    void onGroupListReceived(const RouterGroupList& list);
    void onHostResultReceived(const proto::router::HostResult& result);
    void onSavedCredentialsToggled(bool checked);
    void onButtonBoxClicked(QAbstractButton* button);
    void onLoadData();

private:
    void onStatusChanged(RouterStatus status);
    void onCredentialsReloaded();
    void fetchGroups();
    qint64 currentWorkspaceId() const;
    bool saveCredentials();
    bool saveProfile();
    void setCredentialsEnabled(bool enabled);
    void setOkEnabled(bool enabled);

    std::unique_ptr<Ui::RouterHostDialog> ui;
    RouterHost host_;
    RouterHost edited_;
    RouterHostRules::Rights rights_;
    bool storageAvailable_ = false;
    bool credentialsChanged_ = false;
    bool profileChanged_ = false;

    Q_DISABLE_COPY(RouterHostDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_HOST_DIALOG_H
