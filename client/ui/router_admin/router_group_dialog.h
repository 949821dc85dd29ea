#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_DIALOG_H

#include "client/router/router_group.h"

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;
class PlainTextEdit;

// Adds a host group to a router workspace (group id below 1, under a given parent group; 0 is
// the workspace's top level) or edits one: its name and comment. It sends the request itself
// and is accepted once the router confirmed it; a refusal is shown and the dialog stays open.
//
// GUI thread only; owned by the caller, which runs it with exec() while the router is signed in.
class RouterGroupDialog : public QDialog
{
    Q_OBJECT

public:
    RouterGroupDialog(qint64 workspace_id, const QString& workspace_name, qint64 group_id,
                      qint64 parent_group_id, QWidget* parent);
    ~RouterGroupDialog() override;

    qint64 workspaceId() const { return group_.workspace_id; }
    qint64 groupId() const { return group_.entry_id; }
    qint64 parentGroupId() const { return group_.parent_id; }

private:
    void onLoadData();
    void onAccepted();
    // The group's current revision from the router, after a save was refused as stale.
    void doReadRevision();

    RouterGroup group_;
    QLineEdit* edit_name_ = nullptr;
    PlainTextEdit* edit_comment_ = nullptr;
    QDialogButtonBox* button_box_ = nullptr;

    Q_DISABLE_COPY(RouterGroupDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_DIALOG_H
