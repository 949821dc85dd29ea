#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_WORKSPACE_DIALOG_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_WORKSPACE_DIALOG_H

#include "client/router/router_host.h"
#include "client/router/router_workspace.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/workspace_edit_model.h"
#include "messages/router_admin.pb.h"
#include "messages/router_manager.pb.h"

#include <QDialog>
#include <QSet>
#include <QTimer>

#include <memory>

class QAbstractButton;
class QComboBox;
class QListWidget;

namespace Ui
{
class RouterWorkspaceDialog;
}  // namespace Ui

// The "Space Properties" dialog: adds a router space (id 0) or edits a stored one: its name and
// comment and the users with access, which are sent when the administrator presses Ok, and, in
// administrator sessions, the approved hosts that belong to it, which move one at a time and at
// once. Moving a host into a space that is not stored yet creates the space first; from then on
// the dialog edits that space.
//
// The access state lives in a WorkspaceEditModel, so that a reload (a change notice, or a save
// refused as "conflict") keeps the administrator's grants, revocations and texts. Member names
// are looked up one user at a time, never twice at once for one id, and the lists that the
// answers change are rebuilt once per turn of the event loop however many answers arrived in it.
//
// GUI thread only; owned by the caller, which runs it with exec() while the router is signed in.
// Accepted means the space was saved. Requests are bound to the dialog: answers that arrive after
// it is gone are dropped by the router session.
class RouterWorkspaceDialog : public QDialog
{
    Q_OBJECT

public:
    RouterWorkspaceDialog(qint64 workspace_id, QWidget* parent = nullptr);
    ~RouterWorkspaceDialog() override;

    // Shows nothing when loading already closed the dialog (a cached space list can do that
    // while the dialog is being built).
    int exec() override;

    // The edited space; set once a new space was created for a host move.
    qint64 workspaceId() const { return workspace_id_; }

public Q_SLOTS:
    void onWorkspaceListReceived(const RouterWorkspaceList& list);
    void onUserListReceived(const proto::router::UserList& list);
    void onHostListReceived(const RouterHostList& list);
    void onHostResultReceived(const proto::router::HostResult& result);
    void onWorkspaceResultReceived(const proto::router::WorkspaceResult& result);
    void onButtonBoxClicked(QAbstractButton* button);
    void onAddClicked();
    void onRemoveClicked();
    void onHostAddClicked();
    void onHostRemoveClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    enum class MoveTarget
    {
        NONE,
        INTO_WORKSPACE,
        OUT_OF_WORKSPACE
    };

    void fetchWorkspaces(bool reload);
    void fetchUsers();
    void fetchMemberNames();
    void applyMemberLookup(const proto::router::UserList& list, qint64 id);
    void refetchLists();
    void updateLoadingState();
    void scheduleRebuild();
    void rebuildLists();
    void updatePagination(QComboBox* combo, QAbstractButton* previous, QAbstractButton* next,
                          const PageModel& page_model);
    void updateButtonsState();
    void updateArrowIcons();
    QString validatedName();
    void warn(const QString& text);

    void fetchHosts();
    void rebuildHostLists();
    RouterHost hostById(quint64 host_id) const;
    void moveHost(const RouterHost& host, MoveTarget target);
    void runPendingHostMove();
    void clearPendingMove();

    // Connects a paging row: the combo's index and the two buttons move |page_model| and call
    // |fetch|.
    void connectPaging(QComboBox* combo, QAbstractButton* previous, QAbstractButton* next,
                       PageModel* page_model, void (RouterWorkspaceDialog::*fetch)());

    std::unique_ptr<Ui::RouterWorkspaceDialog> ui_;
    qint64 workspace_id_;
    bool is_admin_ = false;
    std::unique_ptr<WorkspaceEditModel> model_;
    PageModel users_page_;
    PageModel hosts_in_page_;
    PageModel hosts_free_page_;
    QList<RouterHost> hosts_in_;
    QList<RouterHost> hosts_free_;
    RouterHost pending_host_;
    MoveTarget pending_target_ = MoveTarget::NONE;
    bool pending_move_ = false;
    bool closing_ = false;

    // User ids whose look-up has been sent and not answered yet.
    QSet<qint64> lookups_in_flight_;
    // Runs rebuildLists once the event loop comes round, for the answers of one turn together.
    QTimer rebuild_timer_;

    Q_DISABLE_COPY(RouterWorkspaceDialog)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_WORKSPACE_DIALOG_H
