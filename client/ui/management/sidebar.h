#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_H

#include "client/config/local_group_config.h"
#include "client/router/router_directory_limits.h"
#include "client/router/router_group.h"
#include "client/router/router_status.h"
#include "client/router/router_workspace.h"
#include "base/sliced_runner.h"
#include "client/ui/management/sidebar_item.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QPoint>
#include <QSet>
#include <QVariantMap>
#include <QWidget>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;
class QTimer;
class QTreeWidget;
class RouterGroupFetcher;
class SidebarLocalGroup;
class SidebarRouterGroup;
class SidebarRouterWorkspace;
class QTreeWidgetItem;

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
// The router is a peer: the sidebar shows at most kMaxWorkspaces workspaces, kMaxGroups groups
// in all and kMaxGroupDepth levels of groups. Its RouterGroupFetcher asks for the groups of at
// most kGroupListsInFlight workspaces at a time (a request the router leaves unanswered past the
// session's pending timeout stops counting, and its late list is still merged), only while fewer
// than kGroupListsUnmerged lists wait to be merged, and keeps the directory's cap; the sidebar
// merges each group list in slices across event-loop passes. Rows that leave go in blocks, not
// one at a time. Nothing walks the groups' parent links by recursion.
//
// GUI thread only; a child of the management tab. The router controller must exist before it.
class Sidebar : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPendingTimeout{30000};
    // Far beyond any site's directory; what a router sends past them is left out (logged, and
    // noted in the router's event log).
    static constexpr qsizetype kMaxWorkspaces = kMaxRouterWorkspaces;
    // The groups of all workspaces together.
    static constexpr qsizetype kMaxGroups = kMaxRouterGroups;
    // Groups nested deeper than this are left out, logged (local groups too): the tree's own
    // items recurse per level.
    static constexpr int kMaxGroupDepth = 256;
    static constexpr int kGroupListsInFlight = kRouterGroupListsInFlight;
    static constexpr int kGroupListsUnmerged = 4;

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

    // Whether router group lists wait to be merged into the tree or are being merged.
    bool isMergingRouterGroups() const;
    // Merges the waiting group lists now, in this pass (for a caller that needs the tree whole).
    void finishRouterGroupMerges();
    // Group lists asked for and not answered yet, and those still to be asked for.
    int groupListsInFlight() const;
    qsizetype groupListsWaiting() const;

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
    // Moves |hosts| (ids and names) into the local group |target_id| behind a progress box.
    void moveLocalHosts(const QList<std::pair<qint64, QString>>& hosts, qint64 target_id);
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
    // Writes the expansion changes gathered since the last time, in one go.
    void flushExpansionChanges();
    // Expands or collapses |item| as it was remembered; that is no change to store.
    void restoreExpanded(QTreeWidgetItem* item, bool expanded);

    RouterLoad loadRouter();
    SidebarItem* ensureRouterItem();
    void deleteRouterItem();
    void buildRouterSections();
    void removeRouterSections();
    // The router row that a workspace or group refresh merges into; null without one, and while
    // a drag hovers the tree, which marks the workspaces for a refresh once the drag ends.
    SidebarItem* routerItemToRefresh();
    void setRouterWorkspaces(const QList<RouterWorkspace>& workspaces);
    void setRouterHostGroups(qint64 workspace_id, const QList<RouterGroup>& groups);
    QList<qint64> routerWorkspaceIds() const;
    // Makes group_fetcher_ and takes its lists and notices.
    void makeGroupFetcher();

    // Deletes |rows|, children of |parent|: a few one at a time, more in one block, the rows
    // that stay put back in their order with their expansion and the current row as they were.
    // When the current row lies in a row that goes, |parent| becomes current first.
    void removeRows(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& rows);
    // The same for rows anywhere, none below another, parent by parent.
    void removeTopmostRows(const QList<QTreeWidgetItem*>& rows);

    // One group list being merged into its workspace's rows: the groups indexed by parent, the
    // rows kept from before by id, and the walk from the workspace down, one frame per level,
    // which can stop at any row and go on in a later pass.
    struct GroupMerge
    {
        struct Frame
        {
            qint64 parent_id;
            QTreeWidgetItem* item;
            int depth;
            // New rows are appended (and sorted once at the end) rather than put in place.
            bool append = false;
            qsizetype next = 0;
        };

        qint64 workspace_id = 0;
        QList<RouterGroup> groups;
        QHash<qint64, QList<qsizetype>> by_parent;
        QHash<qint64, SidebarRouterGroup*> index;
        QSet<qint64> visited;
        std::vector<Frame> stack;
        bool depth_logged = false;
        // Rows that go, by parent: first those the list no longer has, then, after the walk,
        // those it did not reach. Deleted a parent at a time, so a slice can end in between.
        std::vector<std::pair<QTreeWidgetItem*, QList<QTreeWidgetItem*>>> leaving;
        size_t leaving_next = 0;
        bool walked = false;
    };
    // Starts the merge of the first waiting group list; false when none could be started.
    bool beginGroupMerge();
    // Runs the merge until |deadline|; true when it is done.
    bool continueGroupMerge(const QDeadlineTimer& deadline);
    // Deletes the rows of merge.leaving until |deadline|; true when none is left.
    bool removeLeavingRows(GroupMerge* merge, const QDeadlineTimer& deadline);
    // Starts the level below |item|: its groups in name order, so that new rows come in order.
    static void pushGroupFrame(GroupMerge* merge, qint64 parent_id, QTreeWidgetItem* item,
                               int depth);
    bool stepGroupMerges(const QDeadlineTimer& deadline);
    // Puts a merge in progress back at the front of the queue, to start over after the router
    // branch changed under it.
    void interruptGroupMerge();
    void dropGroupMerges();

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

    // The workspace rows by entry id, as setRouterWorkspaces() left them.
    QHash<qint64, SidebarRouterWorkspace*> workspace_items_;
    // The group lists received and not merged yet, oldest first, at most one per workspace.
    QList<std::pair<qint64, QList<RouterGroup>>> group_merge_queue_;
    std::unique_ptr<GroupMerge> group_merge_;
    SlicedRunner group_runner_;

    // Asks for the group lists and keeps the directory's cap; a child.
    RouterGroupFetcher* group_fetcher_ = nullptr;

    // Set while the sidebar itself expands or collapses rows (restored states, merges).
    int restoring_expansion_ = 0;
    // Expansion changes not written yet: by item type and id.
    QHash<std::pair<int, qint64>, bool> expansion_changes_;
    QTimer* expansion_timer_ = nullptr;

    Q_DISABLE_COPY(Sidebar)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_H
