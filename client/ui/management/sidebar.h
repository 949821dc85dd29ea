#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_H

#include "client/config/local_group_config.h"
#include "client/router/router_group.h"
#include "client/router/router_status.h"
#include "client/router/router_workspace.h"
#include "client/ui/management/sidebar_item.h"

#include <QHash>
#include <QPoint>
#include <QVariantMap>
#include <QWidget>

#include <chrono>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;
class QTimer;
class QTreeWidget;
class SidebarLocalGroup;

// The navigation tree of the management tab: the router (while one is configured) with its
// sections, workspaces and host groups, and the local address book's groups under "Local". It
// keeps both branches in step with the address book and the router by merging, so expansion,
// selection and scroll position survive; remembers expansion per address book; tells the tab
// which page to show; and restores the current row across restarts, also a router row that only
// appears once the router has signed in again (the pending row, waited for 30 s from the router
// coming online). It is the drop target of group and host drags, moving them in the address book
// or on the router, and runs the local group commands. While a drag hovers the tree, refreshes
// wait until it ends, so the rows that group drags point to stay.
//
// GUI thread only; a child of the management tab. The router controller must exist before it.
class Sidebar : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPendingTimeout{30000};

    explicit Sidebar(QWidget* parent);
    ~Sidebar() override;

    SidebarItem* currentItem() const;
    qint64 currentGroupId() const { return current_group_id_; }

    SidebarItem* routerItem() const;
    bool isRouterItemCurrent() const;
    void setRouterStatus(int status);
    void reloadRouter();

    // Rebuilds the local branch and selects |group_id| (the root when it is gone).
    void reloadGroups(qint64 group_id);

    QVariantMap saveState() const;
    void restoreState(const QVariantMap& state);

    void selectPendingItem();
    void cancelPendingItem();
    QByteArray pendingItemKey() const { return pending_key_; }

    void setLocalHostMimeType(const QString& mime_type) { local_host_mime_type_ = mime_type; }
    const QString& localGroupMimeType() const { return local_group_mime_type_; }
    const QString& routerGroupMimeType() const { return router_group_mime_type_; }
    void setRouterHostMimeType(const QString& mime_type) { router_host_mime_type_ = mime_type; }

    static QByteArray itemKey(const SidebarItem* item);

    QTreeWidget* treeWidget() const { return tree_; }
    void setPendingTimeoutForTesting(std::chrono::milliseconds timeout);
    bool isDragActive() const;

Q_SIGNALS:
    void sig_switchContent(SidebarItem::Type type);
    void sig_contextMenu(SidebarItem::Type type, const QPoint& pos);
    void sig_addGroup();
    void sig_removeGroup();
    void sig_editGroup();
    void sig_itemDropped();
    void sig_routerHostMoved();
    void sig_routerGroupMoved();

public Q_SLOTS:
    // The local group commands on the current row; the tab calls them for local rows.
    void onAddGroup();
    void onEditGroup();
    void onRemoveGroup();
    // Asks the signed-in user for a new router password and sends it.
    void changeRouterPassword();

    void onRefreshWorkspaces();
    void onRefreshHostGroups();
    void onRouterStatusChanged(RouterStatus status);
    void onLocalGroupsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class RouterLoad
    {
        READ = 0,
        UNREADABLE = 1,
        FAILED = 2
    };

    bool onMouseMove(QMouseEvent* event);
    void startDrag();
    bool onDragEnter(QDragEnterEvent* event);
    bool onDragMove(QDragMoveEvent* event);
    void onDragLeave();
    bool onDrop(QDropEvent* event);
    // Makes the row current at drag enter current again.
    void restoreDragEnterItem(QTreeWidgetItem* item);
    void dropLocalGroup(QDropEvent* event, QTreeWidgetItem* restore);
    void dropLocalHosts(QDropEvent* event, QTreeWidgetItem* restore);
    void dropRouterGroup(QDropEvent* event, QTreeWidgetItem* restore);
    void dropRouterHosts(QDropEvent* event, QTreeWidgetItem* restore);
    QTreeWidgetItem* itemAt(const QPointF& pos) const;
    void highlightDropTarget(QTreeWidgetItem* target, QDropEvent* event);
    void warn(const QString& text);
    // The current item for a local group command; null (logged) without one.
    SidebarItem* currentGroupCommandItem();
    // The current item as a local group other than the root; null otherwise.
    SidebarLocalGroup* currentLocalGroup();
    // Runs the local group dialog for |group_id| (-1: a new group) under |parent_id|; true when
    // the user accepted it.
    bool execLocalGroupDialog(qint64 group_id, qint64 parent_id);

    void onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onContextMenu(const QPoint& pos);
    void onItemExpanded(QTreeWidgetItem* item);
    void onItemCollapsed(QTreeWidgetItem* item);
    void storeExpanded(QTreeWidgetItem* item, bool expanded);

    RouterLoad loadRouter();
    SidebarItem* ensureRouterItem();
    void buildRouterSections();
    void removeRouterSections();
    // The router row that a workspace or group refresh merges into; null without one, and while
    // a drag hovers the tree, which marks the workspaces for a refresh once the drag ends.
    SidebarItem* routerItemToRefresh();
    void setRouterWorkspaces(const QList<RouterWorkspace>& workspaces);
    void setRouterHostGroups(qint64 workspace_id, const QList<RouterGroup>& groups);
    QList<qint64> routerWorkspaceIds() const;
    void requestGroups(qint64 workspace_id);

    bool loadGroups(qint64 parent_id, QTreeWidgetItem* parent_item);
    SidebarItem* findGroupItem(qint64 id, QTreeWidgetItem* start) const;
    SidebarItem* findItem(const QByteArray& key) const;
    void updateOutdatedItems();

    QTreeWidget* tree_ = nullptr;
    SidebarLocalGroup* local_root_ = nullptr;
    qint64 current_group_id_ = 0;
    QByteArray pending_key_;
    QTimer* pending_timer_ = nullptr;

    QString local_host_mime_type_;
    QString router_host_mime_type_;
    QString local_group_mime_type_;
    QString router_group_mime_type_;

    bool drag_over_ = false;
    bool local_groups_outdated_ = false;
    bool workspaces_outdated_ = false;
    bool router_status_outdated_ = false;
    QTreeWidgetItem* drag_enter_item_ = nullptr;
    QPoint press_pos_;

    Q_DISABLE_COPY(Sidebar)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_H
