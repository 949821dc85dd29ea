// The sidebar's router branch: the router row and its status, the administration sections the
// signed-in user's access level opens, the workspaces and their host groups kept in step with the
// router, and the router password.

#include "client/ui/management/sidebar.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/version_constants.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/settings/instance_settings.h"
#include "client/storage/database.h"
#include "client/storage/router_store.h"
#include "client/ui/management/router_password_rules.h"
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
#include "client/ui/management/sidebar_util.h"
#include "common/text/router_error_text.h"
#include "common/ui/credentials_dialog.h"
#include "common/ui/msg_box.h"

#include <QHash>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using sidebar_util::asItem;
using sidebar_util::deleteTopmost;
using sidebar_util::isAdministrator;
using sidebar_util::placeGroupItem;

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

SidebarItem* Sidebar::routerItemToRefresh()
{
    if (isDragActive())
    {
        workspaces_outdated_ = true;
        return nullptr;
    }
    return routerItem();
}

void Sidebar::setRouterWorkspaces(const QList<RouterWorkspace>& workspaces)
{
    SidebarItem* router = routerItemToRefresh();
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
    SidebarItem* router = routerItemToRefresh();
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
