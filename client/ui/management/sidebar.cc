#include "client/ui/management/sidebar.h"

#include "base/logging.h"
#include "base/version_constants.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/instance_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/router_store.h"
#include "client/ui/management/local_group_dialog.h"
#include "client/ui/management/local_group_mime_data.h"
#include "client/ui/management/local_group_drag.h"
#include "client/ui/management/local_host_mime_data.h"
#include "client/ui/management/router_group_drag.h"
#include "client/ui/management/router_group_mime_data.h"
#include "client/ui/management/router_host_mime_data.h"
#include "client/ui/management/router_password_rules.h"
#include "client/ui/management/sidebar_drop_rules.h"
#include "client/ui/management/sidebar_item_key.h"
#include "client/ui/management/sidebar_local_group.h"
#include "client/ui/management/sidebar_router.h"
#include "client/ui/management/sidebar_router_access_log.h"
#include "client/ui/management/sidebar_router_clients.h"
#include "client/ui/management/sidebar_router_group.h"
#include "client/ui/management/sidebar_router_hosts.h"
#include "client/ui/management/sidebar_router_qs_hosts.h"
#include "client/ui/management/sidebar_router_relays.h"
#include "client/ui/management/sidebar_router_temp_hosts.h"
#include "client/ui/management/sidebar_router_users.h"
#include "client/ui/management/sidebar_router_workspace.h"
#include "base/memory/auto_qpointer.h"
#include "client/storage/local_host_store.h"
#include "common/text/router_error_text.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace
{

QString newMimeType()
{
    return QStringLiteral("application/%1").arg(QUuid::createUuid().toString());
}

SidebarItem* asItem(QTreeWidgetItem* item)
{
    return dynamic_cast<SidebarItem*>(item);
}

bool isAdministrator(const RouterSession* session)
{
    return session && session->config() &&
           session->config()->session_type == proto::router::SESSION_TYPE_ADMIN;
}

// Every row below |item| in depth-first pre-order, children in their order; stops when |visit|
// returns true and returns that row.
QTreeWidgetItem* walk(QTreeWidgetItem* item, const std::function<bool(QTreeWidgetItem*)>& visit)
{
    for (int i = 0; i < item->childCount(); ++i)
    {
        QTreeWidgetItem* child = item->child(i);
        if (visit(child))
            return child;
        if (QTreeWidgetItem* found = walk(child, visit))
            return found;
    }
    return nullptr;
}

// Deletes the rows of |items| whose parent is not among them; the others go with their
// ancestors. Every parent is looked at before anything is deleted.
void deleteTopmost(const QSet<QTreeWidgetItem*>& items)
{
    QList<QTreeWidgetItem*> topmost;
    for (QTreeWidgetItem* item : items)
    {
        if (!items.contains(item->parent()))
            topmost.append(item);
    }
    qDeleteAll(topmost);
}

// The item of |group| under |parent|: |item| brought up to date and moved there when it sits
// elsewhere, or a new item when |item| is null.
template <class Item, class Group>
Item* placeGroupItem(Item* item, const Group& group, QTreeWidgetItem* parent)
{
    if (!item)
        return new Item(group, parent);
    item->update(group);
    if (item->parent() != parent)
    {
        item->parent()->removeChild(item);
        parent->addChild(item);
    }
    return item;
}

}  // namespace

Sidebar::Sidebar(QWidget* parent) : QWidget(parent)
{
    pending_timer_ = new QTimer(this);
    pending_timer_->setSingleShot(true);
    pending_timer_->setInterval(kPendingTimeout);
    local_group_mime_type_ = newMimeType();
    router_group_mime_type_ = newMimeType();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tree_ = new QTreeWidget(this);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    layout->addWidget(tree_);

    RouterController* controller = RouterController::instance();
    connect(controller, &RouterController::sig_statusChanged, this,
            &Sidebar::onRouterStatusChanged);
    connect(controller, &RouterController::sig_workspacesChanged, this,
            &Sidebar::onRefreshWorkspaces);
    connect(controller, &RouterController::sig_groupsChanged, this, &Sidebar::onRefreshHostGroups);
    connect(controller, &RouterController::sig_localGroupsChanged, this,
            &Sidebar::onLocalGroupsChanged);

    const RouterLoad router_result = loadRouter();

    LocalGroupConfig root;
    root.id = 0;
    root.parent_id = 0;
    root.name = tr("Local");
    local_root_ = new SidebarLocalGroup(root, tree_);
    local_root_->setExpanded(InstanceSettings().isLocalGroupExpanded(0));

    tree_->setAcceptDrops(true);
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);
    tree_->invisibleRootItem()->setFlags(tree_->invisibleRootItem()->flags() &
                                         ~Qt::ItemIsDropEnabled);

    connect(tree_, &QTreeWidget::currentItemChanged, this, &Sidebar::onCurrentItemChanged);
    connect(tree_, &QTreeWidget::customContextMenuRequested, this, &Sidebar::onContextMenu);
    connect(tree_, &QTreeWidget::itemExpanded, this, &Sidebar::onItemExpanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this, &Sidebar::onItemCollapsed);

    const bool groups_loaded = loadGroups(0, local_root_);
    tree_->setCurrentItem(local_root_);

    // Without an address book at all the tab has logged it once; a box would only repeat it.
    if ((!groups_loaded || router_result == RouterLoad::FAILED) && Database::instance().isValid())
        MsgBox::warning(this, tr("Failed to read data. The list may be out of date."), MsgBox::Ok);
}

Sidebar::~Sidebar() = default;

SidebarItem* Sidebar::currentItem() const
{
    return asItem(tree_->currentItem());
}

SidebarItem* Sidebar::routerItem() const
{
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
    {
        SidebarItem* item = asItem(tree_->topLevelItem(i));
        if (item && item->itemType() == SidebarItem::ROUTER)
            return item;
    }
    return nullptr;
}

bool Sidebar::isRouterItemCurrent() const
{
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item)
        return false;
    while (item->parent()) item = item->parent();
    SidebarItem* top = asItem(item);
    return top && top->itemType() == SidebarItem::ROUTER;
}

void Sidebar::setRouterStatus(int status)
{
    if (auto* router = static_cast<SidebarRouter*>(routerItem()))
        router->setStatus(status);
}

void Sidebar::reloadRouter()
{
    RouterConfig config;
    switch (RouterStore(Database::instance()).find(&config))
    {
        case Database::FindResult::FAILED:
            LOG(LS_ERROR) << "Unable to read the router";
            MsgBox::warning(this, tr("Failed to read data. The list may be out of date."),
                            MsgBox::Ok);
            return;

        case Database::FindResult::UNREADABLE:
            LOG(LS_ERROR) << "Unable to read the data of the router";
            ensureRouterItem();
            break;

        case Database::FindResult::NOT_FOUND:
            delete routerItem();
            break;

        case Database::FindResult::FOUND:
            if (config.enabled)
                ensureRouterItem();
            else
                delete routerItem();
            break;
    }
    RouterController::instance()->reload();
}

void Sidebar::reloadGroups(qint64 group_id)
{
    SidebarItem* target = nullptr;
    {
        // One page switch for the whole rebuild, emitted below: deleting the current row would
        // otherwise move the current row on its own first.
        const QSignalBlocker blocker(tree_);
        qDeleteAll(local_root_->takeChildren());

        if (!loadGroups(0, local_root_))
        {
            MsgBox::warning(this, tr("Failed to read data. The list may be out of date."),
                            MsgBox::Ok);
        }
        local_root_->setExpanded(InstanceSettings().isLocalGroupExpanded(0));

        if (group_id != 0)
            target = findGroupItem(group_id, local_root_);
        if (!target)
            target = local_root_;

        for (QTreeWidgetItem* item = target; item; item = item->parent()) item->setExpanded(true);
        tree_->setCurrentItem(target);
    }

    pending_key_.clear();
    current_group_id_ = target->itemId();
    Q_EMIT sig_switchContent(SidebarItem::LOCAL_GROUP);
}

QVariantMap Sidebar::saveState() const
{
    QVariantMap state;
    if (!pending_key_.isEmpty())
        state.insert(QStringLiteral("current_item"), pending_key_);
    else if (SidebarItem* item = currentItem())
        state.insert(QStringLiteral("current_item"), itemKey(item));
    return state;
}

void Sidebar::restoreState(const QVariantMap& state)
{
    const QByteArray key = state.value(QStringLiteral("current_item")).toByteArray();
    if (SidebarItem* item = findItem(key))
    {
        tree_->setCurrentItem(item);
        return;
    }

    qint32 type = 0;
    SidebarItem* router = routerItem();
    if (router && SidebarItemKey::readType(key, &type) && type != SidebarItem::LOCAL_GROUP)
    {
        tree_->setCurrentItem(router);
        pending_key_ = key;
        pending_timer_->start();
    }
}

void Sidebar::selectPendingItem()
{
    if (!pending_timer_->isActive())
        return;
    if (SidebarItem* item = findItem(pending_key_))
    {
        pending_key_.clear();
        tree_->setCurrentItem(item);
    }
}

void Sidebar::cancelPendingItem()
{
    pending_key_.clear();
}

// static
QByteArray Sidebar::itemKey(const SidebarItem* item)
{
    qint64 id = item->itemId();
    if (item->itemType() == SidebarItem::ROUTER_WORKSPACE)
        id = static_cast<const SidebarRouterWorkspace*>(item)->workspace().entry_id;
    return SidebarItemKey::make(item->itemType(), id);
}

void Sidebar::setPendingTimeoutForTesting(std::chrono::milliseconds timeout)
{
    pending_timer_->setInterval(timeout);
}

bool Sidebar::isDragActive() const
{
    return drag_over_ || findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void Sidebar::onRefreshWorkspaces()
{
    RouterSession* session = RouterController::session();
    if (!session)
        return;

    RouterCallback<RouterWorkspaceList> callback;
    callback.owner = this;
    callback.handler = [this](const RouterWorkspaceList& reply)
    {
        if (reply.error_code != QLatin1String("ok"))
        {
            LOG(LS_ERROR) << "Unable to get the list of the workspaces:" << reply.error_code;
            return;
        }
        setRouterWorkspaces(reply.workspaces);
        for (const RouterWorkspace& workspace : reply.workspaces)
        {
            if (!RouterController::session())
                break;
            requestGroups(workspace.entry_id);
        }
    };
    session->listWorkspaces(RouterSession::CachePolicy::RELOAD, 0, std::move(callback));
}

void Sidebar::onRefreshHostGroups()
{
    if (!RouterController::session())
        return;
    for (qint64 workspace_id : routerWorkspaceIds()) requestGroups(workspace_id);
}

void Sidebar::onRouterStatusChanged(RouterStatus status)
{
    const int value = static_cast<int>(status);
    setRouterStatus(value >= 1 && value <= 4 ? value : SidebarRouter::OFFLINE);

    if (isDragActive())
    {
        router_status_outdated_ = true;
        return;
    }

    if (status == RouterStatus::ONLINE)
    {
        if (!pending_key_.isEmpty())
            pending_timer_->start();
        buildRouterSections();
        onRefreshWorkspaces();
        return;
    }

    SidebarItem* router = routerItem();
    SidebarItem* current = currentItem();
    if (router && current && current != router && isRouterItemCurrent())
    {
        const QByteArray key = itemKey(current);
        tree_->setCurrentItem(router);
        pending_key_ = key;
    }
    removeRouterSections();
    setRouterWorkspaces({});
}

void Sidebar::onLocalGroupsChanged()
{
    if (isDragActive())
    {
        local_groups_outdated_ = true;
        return;
    }

    QList<LocalGroupConfig> groups;
    if (!LocalGroupStore(Database::instance()).all(&groups))
    {
        LOG(LS_ERROR) << "Unable to read the list of groups";
        return;
    }

    QHash<qint64, QList<const LocalGroupConfig*>> by_parent;
    for (const LocalGroupConfig& group : groups) by_parent[group.parent_id].append(&group);

    QHash<qint64, SidebarLocalGroup*> existing;
    walk(local_root_,
         [&existing](QTreeWidgetItem* item)
         {
             if (auto* group = dynamic_cast<SidebarLocalGroup*>(item))
                 existing.insert(group->itemId(), group);
             return false;
         });

    SidebarItem* remembered = currentItem();
    if (remembered && remembered->itemType() != SidebarItem::LOCAL_GROUP)
        remembered = nullptr;

    const bool was_blocked = tree_->blockSignals(true);
    InstanceSettings settings;

    // A group's parent chain always ends at the root here; a chain that does not is never
    // reached, and a cycle cannot be entered from the root.
    std::function<void(qint64, QTreeWidgetItem*)> merge =
        [&](qint64 parent_id, QTreeWidgetItem* parent_item)
    {
        for (const LocalGroupConfig* group : by_parent.value(parent_id))
        {
            SidebarLocalGroup* item = placeGroupItem(existing.take(group->id), *group, parent_item);
            item->setExpanded(settings.isLocalGroupExpanded(group->id));
            merge(group->id, item);
        }
        parent_item->sortChildren(0, Qt::AscendingOrder);
    };
    merge(0, local_root_);

    // What is left in the index is gone from the address book.
    QSet<QTreeWidgetItem*> gone;
    for (SidebarLocalGroup* item : std::as_const(existing)) gone.insert(item);

    QTreeWidgetItem* survivor = remembered;
    while (survivor && gone.contains(survivor)) survivor = survivor->parent();
    if (!survivor)
        survivor = local_root_;

    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
        settings.removeLocalGroupExpanded(it.key());
    deleteTopmost(gone);

    tree_->setCurrentItem(survivor);
    tree_->blockSignals(was_blocked);

    auto* survivor_item = asItem(survivor);
    if (survivor_item && survivor_item->itemId() != current_group_id_)
        onCurrentItemChanged(survivor, nullptr);
}

bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_ && event->type() == QEvent::KeyPress)
    {
        SidebarItem* current = currentItem();
        const bool router_current = current && current->itemType() == SidebarItem::ROUTER;
        switch (static_cast<QKeyEvent*>(event)->key())
        {
            case Qt::Key_Insert:
                Q_EMIT sig_addGroup();
                return true;
            case Qt::Key_Delete:
                if (!router_current)
                    Q_EMIT sig_removeGroup();
                return true;
            case Qt::Key_F2:
                if (!router_current)
                    Q_EMIT sig_editGroup();
                return true;
            default:
                break;
        }
    }
    else if (watched == tree_->viewport())
    {
        switch (event->type())
        {
            case QEvent::MouseButtonPress:
            {
                auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton)
                    press_pos_ = mouse->position().toPoint();
                break;
            }

            case QEvent::MouseMove:
                if (onMouseMove(static_cast<QMouseEvent*>(event)))
                    return true;
                break;

            case QEvent::DragEnter:
                if (onDragEnter(static_cast<QDragEnterEvent*>(event)))
                    return true;
                break;

            case QEvent::DragMove:
                if (onDragMove(static_cast<QDragMoveEvent*>(event)))
                    return true;
                break;

            case QEvent::DragLeave:
                onDragLeave();
                break;

            case QEvent::Drop:
            {
                const bool consumed = onDrop(static_cast<QDropEvent*>(event));
                updateOutdatedItems();
                if (consumed)
                    return true;
                break;
            }

            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Sidebar::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /* previous */)
{
    SidebarItem* item = asItem(current);
    if (!item)
        return;

    pending_key_.clear();
    if (drag_over_)
        return;

    switch (item->itemType())
    {
        case SidebarItem::LOCAL_GROUP:
        case SidebarItem::ROUTER_WORKSPACE:
        case SidebarItem::ROUTER_GROUP:
            current_group_id_ = item->itemId();
            break;
        default:
            break;
    }
    Q_EMIT sig_switchContent(item->itemType());
}

void Sidebar::onContextMenu(const QPoint& pos)
{
    SidebarItem* item = asItem(tree_->itemAt(pos));
    if (!item)
        return;
    tree_->setCurrentItem(item);
    Q_EMIT sig_contextMenu(item->itemType(), tree_->viewport()->mapToGlobal(pos));
}

void Sidebar::onItemExpanded(QTreeWidgetItem* item)
{
    storeExpanded(item, true);
}

void Sidebar::onItemCollapsed(QTreeWidgetItem* item)
{
    storeExpanded(item, false);
}

void Sidebar::storeExpanded(QTreeWidgetItem* item, bool expanded)
{
    SidebarItem* sidebar_item = asItem(item);
    if (!sidebar_item)
        return;
    switch (sidebar_item->itemType())
    {
        case SidebarItem::LOCAL_GROUP:
            InstanceSettings().setLocalGroupExpanded(sidebar_item->itemId(), expanded);
            break;
        case SidebarItem::ROUTER_WORKSPACE:
            InstanceSettings().setWorkspaceExpanded(
                static_cast<SidebarRouterWorkspace*>(sidebar_item)->workspace().entry_id, expanded);
            break;
        case SidebarItem::ROUTER_GROUP:
            InstanceSettings().setRouterGroupExpanded(sidebar_item->itemId(), expanded);
            break;
        default:
            break;
    }
}

Sidebar::RouterLoad Sidebar::loadRouter()
{
    RouterLoad result = RouterLoad::READ;
    RouterConfig config;
    switch (RouterStore(Database::instance()).find(&config))
    {
        case Database::FindResult::FAILED:
            LOG(LS_ERROR) << "Unable to read the router";
            result = RouterLoad::FAILED;
            break;

        case Database::FindResult::UNREADABLE:
            LOG(LS_ERROR) << "Unable to read the data of the router";
            ensureRouterItem();
            result = RouterLoad::UNREADABLE;
            break;

        case Database::FindResult::FOUND:
            if (config.enabled)
                ensureRouterItem();
            break;

        case Database::FindResult::NOT_FOUND:
            break;
    }
    RouterController::instance()->reload();
    return result;
}

SidebarItem* Sidebar::ensureRouterItem()
{
    if (SidebarItem* router = routerItem())
        return router;

    auto* router = new SidebarRouter(nullptr);
    const int root_index = local_root_ ? tree_->indexOfTopLevelItem(local_root_) : -1;
    if (root_index >= 0)
        tree_->insertTopLevelItem(root_index, router);
    else
        tree_->addTopLevelItem(router);
    router->setExpanded(true);
    return router;
}

void Sidebar::buildRouterSections()
{
    SidebarItem* router = routerItem();
    if (!router)
        return;

    removeRouterSections();

    // Each section goes to the top, so the last one made stands first.
    auto add = [router](SidebarItem* section)
    {
        router->removeChild(section);
        router->insertChild(0, section);
    };
    add(new SidebarRouterQsHosts(router));

    RouterSession* session = RouterController::session();
    if (isAdministrator(session))
    {
        if (session->routerVersion() >= kVersion_3_2_0)
            add(new SidebarRouterAccessLog(router));
        add(new SidebarRouterUsers(router));
        add(new SidebarRouterRelays(router));
        add(new SidebarRouterClients(router));
        add(new SidebarRouterHosts(router));
        add(new SidebarRouterTempHosts(router));
    }

    router->setExpanded(true);
    selectPendingItem();
}

void Sidebar::removeRouterSections()
{
    SidebarItem* router = routerItem();
    if (!router)
        return;
    for (int i = router->childCount() - 1; i >= 0; --i)
    {
        SidebarItem* child = asItem(router->child(i));
        if (child && SidebarItem::isRouterSection(child->itemType()))
            delete child;
    }
}

void Sidebar::setRouterWorkspaces(const QList<RouterWorkspace>& workspaces)
{
    if (isDragActive())
    {
        workspaces_outdated_ = true;
        return;
    }
    SidebarItem* router = routerItem();
    if (!router)
        return;

    QSet<qint64> ids;
    for (const RouterWorkspace& workspace : workspaces) ids.insert(workspace.entry_id);

    QHash<qint64, SidebarRouterWorkspace*> index;
    for (int i = router->childCount() - 1; i >= 0; --i)
    {
        auto* item = dynamic_cast<SidebarRouterWorkspace*>(router->child(i));
        if (!item)
            continue;
        if (ids.contains(item->workspace().entry_id))
            index.insert(item->workspace().entry_id, item);
        else
            delete item;
    }

    InstanceSettings settings;
    for (const RouterWorkspace& workspace : workspaces)
    {
        if (SidebarRouterWorkspace* item = index.value(workspace.entry_id))
        {
            item->update(workspace);
            continue;
        }
        auto* item = new SidebarRouterWorkspace(workspace, router);
        index.insert(workspace.entry_id, item);
        item->setExpanded(settings.isWorkspaceExpanded(workspace.entry_id));
    }

    router->sortChildren(0, Qt::AscendingOrder);
    router->setExpanded(true);
    selectPendingItem();
}

void Sidebar::setRouterHostGroups(qint64 workspace_id, const QList<RouterGroup>& groups)
{
    if (isDragActive())
    {
        workspaces_outdated_ = true;
        return;
    }
    SidebarItem* router = routerItem();
    if (!router)
        return;

    SidebarRouterWorkspace* workspace_item = nullptr;
    for (int i = 0; i < router->childCount() && !workspace_item; ++i)
    {
        auto* item = dynamic_cast<SidebarRouterWorkspace*>(router->child(i));
        if (item && item->workspace().entry_id == workspace_id)
            workspace_item = item;
    }
    if (!workspace_item)
        return;

    QHash<qint64, QList<const RouterGroup*>> by_parent;
    QSet<qint64> ids;
    for (const RouterGroup& group : groups)
    {
        by_parent[group.parent_id].append(&group);
        ids.insert(group.entry_id);
    }

    QHash<qint64, SidebarRouterGroup*> index;
    std::function<void(QTreeWidgetItem*)> prune = [&](QTreeWidgetItem* item)
    {
        for (int i = item->childCount() - 1; i >= 0; --i)
        {
            auto* child = dynamic_cast<SidebarRouterGroup*>(item->child(i));
            if (!child)
                continue;
            if (ids.contains(child->itemId()))
            {
                index.insert(child->itemId(), child);
                prune(child);
            }
            else
            {
                delete child;
            }
        }
    };
    prune(workspace_item);

    InstanceSettings settings;
    QSet<qint64> visited;
    std::function<void(qint64, QTreeWidgetItem*)> merge =
        [&](qint64 parent_id, QTreeWidgetItem* parent_item)
    {
        for (const RouterGroup* group : by_parent.value(parent_id))
        {
            if (visited.contains(group->entry_id))
                continue;
            visited.insert(group->entry_id);

            SidebarRouterGroup* known = index.value(group->entry_id);
            SidebarRouterGroup* item = placeGroupItem(known, *group, parent_item);
            if (!known)
            {
                item->setExpanded(settings.isRouterGroupExpanded(group->entry_id));
                index.insert(group->entry_id, item);
            }
            merge(group->entry_id, item);
        }
        parent_item->sortChildren(0, Qt::AscendingOrder);
    };
    merge(0, workspace_item);

    // Groups that the merge never reached (their parent chain does not lead to the workspace,
    // or two name each other as parent) are not shown: a kept row of such a group goes.
    QSet<QTreeWidgetItem*> unreached;
    for (SidebarRouterGroup* item : std::as_const(index))
    {
        if (!visited.contains(item->itemId()))
            unreached.insert(item);
    }
    deleteTopmost(unreached);

    selectPendingItem();
}

QList<qint64> Sidebar::routerWorkspaceIds() const
{
    QList<qint64> ids;
    SidebarItem* router = routerItem();
    if (!router)
        return ids;
    for (int i = 0; i < router->childCount(); ++i)
    {
        if (auto* item = dynamic_cast<SidebarRouterWorkspace*>(router->child(i)))
            ids.append(item->workspace().entry_id);
    }
    return ids;
}

void Sidebar::requestGroups(qint64 workspace_id)
{
    RouterSession* session = RouterController::session();
    if (!session)
        return;

    RouterCallback<RouterGroupList> callback;
    callback.owner = this;
    callback.handler = [this, workspace_id](const RouterGroupList& reply)
    {
        if (reply.error_code != QLatin1String("ok"))
        {
            LOG(LS_ERROR) << "Unable to get the list of the groups:" << reply.error_code;
            return;
        }
        setRouterHostGroups(workspace_id, reply.groups);
    };
    session->listGroups(RouterSession::CachePolicy::RELOAD, workspace_id, std::move(callback));
}

bool Sidebar::loadGroups(qint64 parent_id, QTreeWidgetItem* parent_item)
{
    QList<LocalGroupConfig> groups;
    if (!LocalGroupStore(Database::instance()).list(parent_id, &groups))
    {
        LOG(LS_ERROR) << "Unable to read the list of groups";
        return false;
    }

    bool result = true;
    for (const LocalGroupConfig& group : groups)
    {
        auto* item = new SidebarLocalGroup(group, parent_item);
        item->setExpanded(InstanceSettings().isLocalGroupExpanded(group.id));
        if (!loadGroups(group.id, item))
            result = false;
    }
    parent_item->sortChildren(0, Qt::AscendingOrder);
    return result;
}

SidebarItem* Sidebar::findGroupItem(qint64 id, QTreeWidgetItem* start) const
{
    return asItem(walk(start,
                       [id](QTreeWidgetItem* item)
                       {
                           SidebarItem* sidebar_item = asItem(item);
                           return sidebar_item && sidebar_item->itemId() == id;
                       }));
}

SidebarItem* Sidebar::findItem(const QByteArray& key) const
{
    if (key.isEmpty())
        return nullptr;
    return asItem(walk(tree_->invisibleRootItem(),
                       [&key](QTreeWidgetItem* item)
                       {
                           SidebarItem* sidebar_item = asItem(item);
                           return sidebar_item && itemKey(sidebar_item) == key;
                       }));
}

void Sidebar::updateOutdatedItems()
{
    if (isDragActive())
        return;

    if (local_groups_outdated_)
    {
        local_groups_outdated_ = false;
        onLocalGroupsChanged();
    }

    if (router_status_outdated_)
    {
        router_status_outdated_ = false;
        workspaces_outdated_ = false;
        onRouterStatusChanged(RouterStatus::OFFLINE);
        onRouterStatusChanged(RouterController::status());
        return;
    }

    if (workspaces_outdated_)
    {
        workspaces_outdated_ = false;
        onRefreshWorkspaces();
    }
}

//--------------------------------------------------------------------------------------------------
// Local group commands and the router password.

SidebarItem* Sidebar::currentGroupCommandItem()
{
    SidebarItem* current = currentItem();
    if (!current)
        LOG(LS_INFO) << "No current local group item";
    return current;
}

SidebarLocalGroup* Sidebar::currentLocalGroup()
{
    auto* group = dynamic_cast<SidebarLocalGroup*>(currentGroupCommandItem());
    if (!group || group->itemId() == 0)
        return nullptr;
    return group;
}

bool Sidebar::execLocalGroupDialog(qint64 group_id, qint64 parent_id)
{
    AutoQPointer<LocalGroupDialog> dialog(new LocalGroupDialog(group_id, parent_id, this));
    if (dialog->exec() != QDialog::Accepted)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return false;
    }
    return true;
}

void Sidebar::onAddGroup()
{
    LOG(LS_INFO) << "[ACTION] Add group";
    SidebarItem* current = currentGroupCommandItem();
    if (!current)
        return;

    const qint64 parent_id = current->itemId();
    if (execLocalGroupDialog(-1, parent_id))
        reloadGroups(parent_id);
}

void Sidebar::onEditGroup()
{
    LOG(LS_INFO) << "[ACTION] Edit group";
    SidebarLocalGroup* group = currentLocalGroup();
    if (!group)
        return;

    const qint64 group_id = group->itemId();
    if (execLocalGroupDialog(group_id, group->parentId()))
        reloadGroups(group_id);
}

void Sidebar::onRemoveGroup()
{
    LOG(LS_INFO) << "[ACTION] Delete group";
    SidebarLocalGroup* group = currentLocalGroup();
    if (!group)
        return;

    const qint64 group_id = group->itemId();
    const qint64 parent_id = group->parentId();
    // Only an explicit Yes deletes: closing the box is no consent.
    if (MsgBox::question(this,
                         tr("Are you sure you want to delete group \"%1\"?").arg(group->name()),
                         MsgBox::Yes | MsgBox::No) != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Rejected by user";
        return;
    }

    if (!LocalGroupStore(Database::instance()).remove(group_id))
    {
        warn(tr("Unable to remove group"));
        LOG(LS_INFO) << "Unable to remove group with id" << group_id;
        return;
    }
    RouterController::startSyncRecordExchange();
    InstanceSettings().removeLocalGroupExpanded(group_id);
    reloadGroups(parent_id);
}

void Sidebar::changeRouterPassword()
{
    if (!RouterController::session())
        return;

    AutoQPointer<CredentialsDialog> dialog(
        new CredentialsDialog(CredentialsDialog::SET_PASSWORD, this));
    dialog->setWindowTitle(tr("Change Password"));
    dialog->setValidator(
        [](CredentialsDialog* dialog)
        {
            const RouterPasswordRules::Verdict verdict =
                RouterPasswordRules::check(dialog->password());
            switch (verdict)
            {
                case RouterPasswordRules::Verdict::OK:
                    return true;
                case RouterPasswordRules::Verdict::WEAK:
                    // Yes: the user types another one; No keeps the weak one.
                    return MsgBox::warning(dialog, RouterPasswordRules::text(verdict),
                                           MsgBox::Yes | MsgBox::No) == MsgBox::No;
                default:
                    MsgBox::warning(dialog, RouterPasswordRules::text(verdict), MsgBox::Ok);
                    return false;
            }
        });
    if (dialog->exec() != QDialog::Accepted)
        return;

    RouterSession* session = RouterController::session();
    if (!session || !dialog)
        return;

    RouterController::instance()->addEvent(
        RouterEvent::INFO,
        tr("Changing the password. Waiting for the session to sign in again..."));

    RouterCallback<proto::router::ChangePasswordResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::ChangePasswordResult& result)
    {
        const std::string& code = result.error_code();
        if (code == proto::router::kErrorOk)
            return;
        // The stored password is kept on every answer but "ok", a lost connection included.
        if (code == proto::router::kErrorLostConnection)
            MsgBox::plainWarning(this, RouterSession::passwordNotConfirmedText(), MsgBox::Ok);
        else
            MsgBox::plainWarning(this, routerErrorText(code), MsgBox::Ok);
    };
    session->changePassword(dialog->password(), std::move(callback));
}

//--------------------------------------------------------------------------------------------------
// Dragging and dropping.

bool Sidebar::onMouseMove(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    if ((event->position().toPoint() - press_pos_).manhattanLength() <=
        QApplication::startDragDistance())
        return false;
    startDrag();
    return true;
}

void Sidebar::startDrag()
{
    SidebarItem* item = asItem(tree_->itemAt(press_pos_));
    QDrag* drag = nullptr;
    if (auto* group = dynamic_cast<SidebarLocalGroup*>(item); group && group->itemId() != 0)
    {
        auto* local_drag = new LocalGroupDrag(this);
        local_drag->setGroupItem(group, local_group_mime_type_);
        drag = local_drag;
    }
    else if (auto* router_group = dynamic_cast<SidebarRouterGroup*>(item))
    {
        RouterSession* session = RouterController::session();
        if (session && session->config() &&
            session->config()->session_type != proto::router::SESSION_TYPE_OPERATOR)
        {
            auto* router_drag = new RouterGroupDrag(this);
            router_drag->setGroupItem(router_group, router_group_mime_type_);
            drag = router_drag;
        }
    }

    if (drag)
    {
        const QIcon icon = item->icon(0);
        drag->setPixmap(icon.pixmap(icon.actualSize(QSize(16, 16))));
        const QPointer<QDrag> guard(drag);
        drag->exec(Qt::MoveAction);
        // A drag still among the children would keep refreshes held back.
        delete guard.data();
    }
    updateOutdatedItems();
}

bool Sidebar::onDragEnter(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const bool known =
        data &&
        ((!local_host_mime_type_.isEmpty() && data->hasFormat(local_host_mime_type_)) ||
         (!router_host_mime_type_.isEmpty() && data->hasFormat(router_host_mime_type_)) ||
         data->hasFormat(local_group_mime_type_) || data->hasFormat(router_group_mime_type_));
    if (!known)
        return false;
    event->acceptProposedAction();
    drag_over_ = true;
    drag_enter_item_ = tree_->currentItem();
    return true;
}

bool Sidebar::onDragMove(QDragMoveEvent* event)
{
    event->ignore();
    const QMimeData* data = event->mimeData();
    if (!data)
        return false;

    QTreeWidgetItem* target = itemAt(event->position());
    QTreeWidgetItem* root = tree_->invisibleRootItem();
    bool allowed = false;

    if (data->hasFormat(local_group_mime_type_))
    {
        const auto* payload = qobject_cast<const LocalGroupMimeData*>(data);
        allowed = payload &&
                  SidebarDropRules::isAllowedLocalGroupTarget(target, payload->groupItem(), root);
    }
    else if (data->hasFormat(router_group_mime_type_))
    {
        const auto* payload = qobject_cast<const RouterGroupMimeData*>(data);
        allowed = payload && SidebarDropRules::routerGroupPlace(target, payload->groupItem(), root);
    }
    else if (!local_host_mime_type_.isEmpty() && data->hasFormat(local_host_mime_type_))
    {
        const auto* payload = qobject_cast<const LocalHostMimeData*>(data);
        allowed = payload && SidebarDropRules::acceptsLocalHosts(target, payload->hosts());
    }
    else if (!router_host_mime_type_.isEmpty() && data->hasFormat(router_host_mime_type_))
    {
        const auto* payload = qobject_cast<const RouterHostMimeData*>(data);
        const std::optional<SidebarDropRules::Place> place =
            SidebarDropRules::routerHostPlace(target);
        RouterSession* session = RouterController::session();
        allowed = payload && place &&
                  !SidebarDropRules::hostsToMove(payload->hosts(), *place, isAdministrator(session))
                       .isEmpty();
    }
    else
    {
        return false;
    }

    if (allowed)
        highlightDropTarget(target, event);
    return true;
}

void Sidebar::onDragLeave()
{
    drag_over_ = false;
    QTreeWidgetItem* entered = drag_enter_item_;
    drag_enter_item_ = nullptr;
    restoreDragEnterItem(entered);
    updateOutdatedItems();
}

bool Sidebar::onDrop(QDropEvent* event)
{
    drag_over_ = false;
    QTreeWidgetItem* restore = drag_enter_item_;
    drag_enter_item_ = nullptr;

    const QMimeData* data = event->mimeData();
    if (!data)
        return false;

    if (data->hasFormat(local_group_mime_type_))
        dropLocalGroup(event, restore);
    else if (!local_host_mime_type_.isEmpty() && data->hasFormat(local_host_mime_type_))
        dropLocalHosts(event, restore);
    else if (data->hasFormat(router_group_mime_type_))
        dropRouterGroup(event, restore);
    else if (!router_host_mime_type_.isEmpty() && data->hasFormat(router_host_mime_type_))
        dropRouterHosts(event, restore);
    else
        return false;
    return true;
}

void Sidebar::restoreDragEnterItem(QTreeWidgetItem* item)
{
    if (item)
        tree_->setCurrentItem(item);
}

void Sidebar::dropLocalGroup(QDropEvent* event, QTreeWidgetItem* restore)
{
    const auto* payload = qobject_cast<const LocalGroupMimeData*>(event->mimeData());
    QTreeWidgetItem* target = itemAt(event->position());
    if (!payload || !SidebarDropRules::isAllowedLocalGroupTarget(target, payload->groupItem(),
                                                                 tree_->invisibleRootItem()))
    {
        restoreDragEnterItem(restore);
        return;
    }

    const SidebarLocalGroup* dragged = payload->groupItem();
    const qint64 dragged_id = dragged->itemId();
    const QString dragged_name = dragged->name();
    const qint64 target_id = asItem(target)->itemId();

    LocalGroupStore store(Database::instance());
    QList<LocalGroupConfig> children;
    if (!store.list(target_id, &children))
    {
        LOG(LS_ERROR) << "Unable to read the groups of the target group";
        warn(tr("Failed to move the group."));
        restoreDragEnterItem(restore);
        return;
    }
    for (const LocalGroupConfig& child : std::as_const(children))
    {
        if (child.id != dragged_id && child.name == dragged_name)
        {
            warn(tr("A group with this name already exists in the selected parent group."));
            restoreDragEnterItem(restore);
            return;
        }
    }

    if (!store.move(dragged_id, target_id))
    {
        warn(tr("Failed to move the group."));
        restoreDragEnterItem(restore);
        return;
    }
    RouterController::startSyncRecordExchange();
    event->acceptProposedAction();
    // Rebuilds the rows: the payload's row is gone from here on.
    reloadGroups(dragged_id);
}

void Sidebar::dropLocalHosts(QDropEvent* event, QTreeWidgetItem* restore)
{
    const auto* payload = qobject_cast<const LocalHostMimeData*>(event->mimeData());
    auto* target = dynamic_cast<SidebarLocalGroup*>(itemAt(event->position()));
    if (!payload || !target)
    {
        restoreDragEnterItem(restore);
        return;
    }

    const qint64 target_id = target->itemId();
    const QList<LocalHostConfig> to_move =
        SidebarDropRules::localHostsToMove(payload->hosts(), target_id);
    if (to_move.isEmpty())
    {
        restoreDragEnterItem(restore);
        return;
    }

    LocalHostStore store(Database::instance());
    QList<LocalHostConfig> present;
    if (store.list(target_id, &present) == Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the hosts of the target group";
        restoreDragEnterItem(restore);
        warn(SidebarDropRules::localHostReadFailure(static_cast<int>(to_move.size())));
        return;
    }

    QSet<QString> names;
    for (const LocalHostConfig& host : std::as_const(present)) names.insert(host.name);

    int moved = 0;
    int namesakes = 0;
    int failures = 0;
    for (const LocalHostConfig& host : to_move)
    {
        if (names.contains(host.name))
        {
            LOG(LS_INFO) << "Host" << host.id << "has a namesake in the target group";
            ++namesakes;
        }
        else if (store.move(host.id, target_id))
        {
            names.insert(host.name);
            ++moved;
        }
        else
        {
            ++failures;
        }
    }

    restoreDragEnterItem(restore);
    const QStringList messages = SidebarDropRules::localHostMoveMessages(
        static_cast<int>(to_move.size()), namesakes, failures);
    if (!messages.isEmpty())
        warn(messages.join(QLatin1Char('\n')));

    if (moved > 0)
    {
        event->acceptProposedAction();
        RouterController::startSyncRecordExchange();
        Q_EMIT sig_itemDropped();
    }
}

void Sidebar::dropRouterGroup(QDropEvent* event, QTreeWidgetItem* restore)
{
    const auto* payload = qobject_cast<const RouterGroupMimeData*>(event->mimeData());
    const SidebarRouterGroup* dragged = payload ? payload->groupItem() : nullptr;
    const std::optional<SidebarDropRules::Place> place = SidebarDropRules::routerGroupPlace(
        itemAt(event->position()), dragged, tree_->invisibleRootItem());
    RouterSession* session = RouterController::session();
    if (!place || !session)
    {
        restoreDragEnterItem(restore);
        return;
    }

    RouterGroup group = dragged->group();
    group.parent_id = place->group_id;

    RouterCallback<proto::router::GroupResult> callback;
    callback.owner = this;
    callback.handler = [this](const proto::router::GroupResult& result)
    {
        if (result.error_code() == proto::router::kErrorOk)
        {
            Q_EMIT sig_routerGroupMoved();
            return;
        }
        LOG(LS_ERROR) << "Move group failed:" << QString::fromStdString(result.error_code());
        warn(tr("Failed to move the group."));
    };
    session->modifyGroup(dragged->workspaceId(), group, std::move(callback));

    event->acceptProposedAction();
    restoreDragEnterItem(restore);
}

void Sidebar::dropRouterHosts(QDropEvent* event, QTreeWidgetItem* restore)
{
    const auto* payload = qobject_cast<const RouterHostMimeData*>(event->mimeData());
    const std::optional<SidebarDropRules::Place> place =
        SidebarDropRules::routerHostPlace(itemAt(event->position()));
    RouterSession* session = RouterController::session();
    if (!payload || !place || !session)
    {
        restoreDragEnterItem(restore);
        return;
    }

    const QList<RouterHost> hosts =
        SidebarDropRules::hostsToMove(payload->hosts(), *place, isAdministrator(session));
    if (hosts.isEmpty())
    {
        restoreDragEnterItem(restore);
        return;
    }

    auto batch = std::make_shared<SidebarDropRules::Batch>(static_cast<int>(hosts.size()));
    for (RouterHost host : hosts)
    {
        host.workspace_id = place->workspace_id;
        host.group_id = place->group_id;

        RouterCallback<proto::router::HostResult> callback;
        callback.owner = this;
        callback.handler =
            [this, batch, host_id = host.host_id](const proto::router::HostResult& result)
        {
            const bool ok = result.error_code() == proto::router::kErrorOk;
            if (!ok)
                LOG(LS_ERROR) << "Move of host" << host_id
                              << "failed:" << QString::fromStdString(result.error_code());
            if (!batch->onReply(ok))
                return;
            const QString message = SidebarDropRules::routerHostMoveMessage(*batch);
            if (!message.isEmpty())
                warn(message);
            if (batch->anyMoved())
                Q_EMIT sig_routerHostMoved();
        };
        session->editHost(host, std::move(callback));
    }

    event->acceptProposedAction();
    restoreDragEnterItem(restore);
}

QTreeWidgetItem* Sidebar::itemAt(const QPointF& pos) const
{
    return tree_->itemAt(pos.toPoint());
}

void Sidebar::highlightDropTarget(QTreeWidgetItem* target, QDropEvent* event)
{
    // A hover mark only: the current row stays, and with it the page.
    tree_->clearSelection();
    target->setSelected(true);
    event->acceptProposedAction();
}

void Sidebar::warn(const QString& text)
{
    MsgBox::warning(tree_, text, MsgBox::Ok);
}
