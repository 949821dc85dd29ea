#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_WORKSPACE_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_WORKSPACE_DIALOG_H

#include "client/router/router_workspace.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class PlainTextEdit;

// Adds a router workspace ("space"; id 0) or edits one: its name and comment. It sends the
// request itself and is accepted once the router confirmed it; a refusal is shown and the
// dialog stays open.
//
// GUI thread only; owned by the caller, which runs it with exec() while the router is signed in.
class RouterWorkspaceDialog : public QDialog
{
    Q_OBJECT

public:
    RouterWorkspaceDialog(qint64 workspace_id, QWidget* parent);
    ~RouterWorkspaceDialog() override;

    qint64 workspaceId() const { return workspace_.entry_id; }

private:
    void onLoadData();
    void onAccepted();

    RouterWorkspace workspace_;
    QLineEdit* edit_name_ = nullptr;
    PlainTextEdit* edit_comment_ = nullptr;
    QDialogButtonBox* button_box_ = nullptr;

    Q_DISABLE_COPY(RouterWorkspaceDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_WORKSPACE_DIALOG_H
