#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_DIALOG_H

#include "client/router/router_group.h"
#include "messages/router_manager.pb.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class RouterGroupDialog;
}

class QAbstractButton;

// Adds a host group to a router space (group id below 1) or edits one: its name, its comment and
// its parent group, which also moves it inside the space. The dialog reads the space's groups
// itself (from the session's cache when it can, maybe inside the constructor), sends one add or
// modify request and is accepted once the router confirmed it; a refusal is shown and the user
// may try again. A save refused as stale takes the router's current revision of the group and
// keeps what the user typed and chose.
//
// GUI thread only; owned by the caller, which runs it with exec() while the router is signed in.
class RouterGroupDialog : public QDialog
{
    Q_OBJECT

public:
    // |parent_group_id| is preselected for a new group (0: the space itself).
    RouterGroupDialog(qint64 workspace_id, const QString& workspace_name, qint64 group_id,
                      qint64 parent_group_id, QWidget* parent);
    ~RouterGroupDialog() override;

public Q_SLOTS:
    void onGroupListReceived(const RouterGroupList& list);
    void onGroupResultReceived(const proto::router::GroupResult& result);

private:
    void onButtonBoxClicked(QAbstractButton* button);
    // The edited group's revision again, after the router refused a save as stale.
    void readRevision();

    std::unique_ptr<Ui::RouterGroupDialog> ui;
    const qint64 workspace_id_;
    const QString workspace_name_;
    const qint64 group_id_;
    qint64 parent_id_;
    qint64 revision_ = 0;

    Q_DISABLE_COPY(RouterGroupDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_DIALOG_H
