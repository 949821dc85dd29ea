// The sidebar's router branch: the router row and its status, the administration sections the
// signed-in user's access level opens, the workspaces and their host groups kept in step with the
// router, and the router password.

#include "client/ui/management/sidebar.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/strings/name_collator.h"
#include "base/version_constants.h"
#include "client/router/router_controller.h"
#include "client/router/router_group_fetcher.h"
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

#include <QCollator>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <utility>
#include <vector>

using sidebar_util::asItem;
using sidebar_util::insertSorted;
using sidebar_util::isAdministrator;
using sidebar_util::placeGroupItem;
using sidebar_util::sortChildrenIfNeeded;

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
            deleteRouterItem();
            break;

        case Database::FindResult::FOUND:
            if (config.enabled)
            {
                ensureRouterItem();
            }
            else
            {
                deleteRouterItem();
            }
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
        QList<RouterWorkspace> workspaces = reply.workspaces;
        const qsizetype sent = RouterGroupFetcher::takeWorkspaces(&workspaces);
        if (sent > workspaces.size())
        {
            LOG(LS_WARNING) << "The router sent" << sent << "workspaces; only the first"
                            << workspaces.size() << "are shown";
            RouterController::instance()->addEvent(
                RouterEvent::WARNING, tr("The router sent %1 spaces; only the first %2 are shown.")
                                          .arg(sent)
                                          .arg(workspaces.size()));
        }
        setRouterWorkspaces(workspaces);
        // Paced: a few lists in flight at a time, not one request per workspace at once.
        QList<qint64> ids;
        ids.reserve(workspaces.size());
        for (const RouterWorkspace& workspace : std::as_const(workspaces))
            ids.append(workspace.entry_id);
        group_fetcher_->fetch(ids);
    };
    session->listWorkspaces(RouterSession::CachePolicy::RELOAD, 0, std::move(callback));
}

void Sidebar::onRefreshHostGroups()
{
    if (!RouterController::session())
        return;
    group_fetcher_->fetch(routerWorkspaceIds());
}

void Sidebar::onRouterStatusChanged(RouterStatus status)
{
    const int value = static_cast<int>(status);
    setRouterStatus(value >= 1 && value <= 4 ? value : SidebarRouter::OFFLINE);
    // A new session or none: the group requests of the one before are answered by its end.
    group_fetcher_->reset();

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
    dropGroupMerges();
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

void Sidebar::deleteRouterItem()
{
    dropGroupMerges();
    workspace_items_.clear();
    group_fetcher_->forgetWorkspaces();
    delete routerItem();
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
    restoreExpanded(router, true);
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

    // A merge in progress holds rows that may go now; it starts over afterwards.
    interruptGroupMerge();

    QSet<qint64> ids;
    for (const RouterWorkspace& workspace : workspaces) ids.insert(workspace.entry_id);

    QHash<qint64, SidebarRouterWorkspace*> index;
    QList<QTreeWidgetItem*> leaving;
    for (int i = 0; i < router->childCount(); ++i)
    {
        auto* item = dynamic_cast<SidebarRouterWorkspace*>(router->child(i));
        if (!item)
            continue;
        const qint64 id = item->workspace().entry_id;
        if (ids.contains(id))
        {
            index.insert(id, item);
        }
        else
        {
            leaving.append(item);
            group_fetcher_->forgetWorkspace(id);
        }
    }
    removeRows(router, leaving);

    // New rows come in name order: appended when there are many (the shown tree would move
    // every row after each one put in place), put in place when there are a few.
    static const QCollator collator = nameCollator();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(static_cast<size_t>(workspaces.size()));
    int fresh = 0;
    for (qsizetype i = 0; i < workspaces.size(); ++i)
    {
        keys.emplace_back(collator.sortKey(workspaces.at(i).name), i);
        fresh += index.contains(workspaces.at(i).entry_id) ? 0 : 1;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& left, const auto& right)
                     { return left.first.compare(right.first) < 0; });
    const bool append = index.isEmpty() || fresh > 64;

    const InstanceSettings settings;
    for (const auto& [key, position] : keys)
    {
        const RouterWorkspace& workspace = workspaces.at(position);
        if (SidebarRouterWorkspace* item = index.value(workspace.entry_id))
        {
            item->update(workspace);
            continue;
        }
        auto* item = new SidebarRouterWorkspace(workspace, nullptr);
        index.insert(workspace.entry_id, item);
        if (append)
            router->addChild(item);
        else
            insertSorted(router, item);
        restoreExpanded(item, settings.isWorkspaceExpanded(workspace.entry_id));
    }

    workspace_items_ = std::move(index);
    sortChildrenIfNeeded(router);
    restoreExpanded(router, true);
    selectPendingItem();
}

void Sidebar::setRouterHostGroups(qint64 workspace_id, const QList<RouterGroup>& groups)
{
    if (!routerItemToRefresh())
        return;

    // A newer list of the same workspace replaces one still waiting.
    auto waiting = std::find_if(group_merge_queue_.begin(), group_merge_queue_.end(),
                                [workspace_id](const auto& entry)
                                { return entry.first == workspace_id; });
    if (waiting != group_merge_queue_.end())
        waiting->second = groups;
    else
        group_merge_queue_.append({workspace_id, groups});

    if (!group_runner_.running())
        group_runner_.start([this](const QDeadlineTimer& deadline)
                            { return stepGroupMerges(deadline); });
}

bool Sidebar::isMergingRouterGroups() const
{
    return group_merge_ || !group_merge_queue_.isEmpty();
}

void Sidebar::finishRouterGroupMerges()
{
    group_runner_.finishNow();
}

bool Sidebar::stepGroupMerges(const QDeadlineTimer& deadline)
{
    // The rows a drag points to stay while it runs; the whole directory is fetched again after.
    if (isDragActive())
    {
        dropGroupMerges();
        workspaces_outdated_ = true;
        return true;
    }

    ++restoring_expansion_;
    bool done = false;
    while (!deadline.hasExpired())
    {
        if (!group_merge_ && !beginGroupMerge())
        {
            done = true;
            break;
        }
        if (continueGroupMerge(deadline))
        {
            group_merge_.reset();
            selectPendingItem();
        }
    }
    --restoring_expansion_;
    return done || !isMergingRouterGroups();
}

bool Sidebar::beginGroupMerge()
{
    SidebarItem* router = routerItem();
    while (router && !group_merge_queue_.isEmpty())
    {
        auto [workspace_id, groups] = group_merge_queue_.takeFirst();
        // A list left the queue: the next may be asked for.
        group_fetcher_->resume();
        SidebarRouterWorkspace* workspace_item = workspace_items_.value(workspace_id);
        if (!workspace_item)
            continue;

        // The fetcher has cut the list to the directory's cap and left out the groups of the id
        // 0 and those that are their own parent.
        auto merge = std::make_unique<GroupMerge>();
        merge->workspace_id = workspace_id;
        merge->groups = std::move(groups);
        QSet<qint64> ids;
        for (qsizetype i = 0; i < merge->groups.size(); ++i)
        {
            const RouterGroup& group = merge->groups.at(i);
            merge->by_parent[group.parent_id].append(i);
            ids.insert(group.entry_id);
        }

        // Rows of groups that the list no longer has go with their subtrees; the others are
        // indexed by id.
        std::vector<QTreeWidgetItem*> pending{workspace_item};
        while (!pending.empty())
        {
            QTreeWidgetItem* item = pending.back();
            pending.pop_back();
            QList<QTreeWidgetItem*> leaving;
            for (int i = 0; i < item->childCount(); ++i)
            {
                auto* child = dynamic_cast<SidebarRouterGroup*>(item->child(i));
                if (!child)
                    continue;
                if (ids.contains(child->itemId()))
                {
                    merge->index.insert(child->itemId(), child);
                    pending.push_back(child);
                }
                else
                {
                    leaving.append(child);
                }
            }
            if (!leaving.isEmpty())
                merge->leaving.emplace_back(item, std::move(leaving));
        }

        pushGroupFrame(merge.get(), 0, workspace_item, 0);
        group_merge_ = std::move(merge);
        return true;
    }
    return false;
}

// static
void Sidebar::pushGroupFrame(GroupMerge* merge, qint64 parent_id, QTreeWidgetItem* item,
                             int depth)
{
    GroupMerge::Frame frame{parent_id, item, depth};
    const auto children = merge->by_parent.find(parent_id);
    if (children != merge->by_parent.end() && depth < kMaxGroupDepth && children->size() > 1)
    {
        static const QCollator collator = nameCollator();
        std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
        keys.reserve(static_cast<size_t>(children->size()));
        int fresh = 0;
        for (qsizetype index : std::as_const(*children))
        {
            const RouterGroup& group = merge->groups.at(index);
            keys.emplace_back(collator.sortKey(group.name), index);
            fresh += merge->index.contains(group.entry_id) ? 0 : 1;
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& left, const auto& right)
                         { return left.first.compare(right.first) < 0; });
        for (qsizetype i = 0; i < children->size(); ++i) (*children)[i] = keys[size_t(i)].second;
        // Many rows put in place one by one each make the shown tree move every row after them.
        frame.append = item->childCount() == 0 || fresh > 64;
    }
    merge->stack.push_back(frame);
}

bool Sidebar::removeLeavingRows(GroupMerge* merge, const QDeadlineTimer& deadline)
{
    while (merge->leaving_next < merge->leaving.size())
    {
        const auto& [parent, rows] = merge->leaving[merge->leaving_next++];
        removeRows(parent, rows);
        if (deadline.hasExpired())
            return merge->leaving_next >= merge->leaving.size();
    }
    return true;
}

bool Sidebar::continueGroupMerge(const QDeadlineTimer& deadline)
{
    GroupMerge& merge = *group_merge_;
    if (!removeLeavingRows(&merge, deadline))
        return false;
    if (merge.walked)
        return true;

    const InstanceSettings settings;
    while (!merge.stack.empty())
    {
        GroupMerge::Frame& frame = merge.stack.back();
        const auto children = merge.by_parent.constFind(frame.parent_id);
        const qsizetype count = children == merge.by_parent.cend() ? 0 : children->size();
        if (frame.next < count && frame.depth >= kMaxGroupDepth)
        {
            if (!merge.depth_logged)
                LOG(LS_WARNING) << "The groups of workspace" << merge.workspace_id
                                << "nest deeper than" << kMaxGroupDepth
                                << "levels; the deeper ones are not shown";
            merge.depth_logged = true;
            frame.next = count;
        }
        if (frame.next >= count)
        {
            // A row is opened once it holds rows: the tree remembers every open row, also one
            // without any, and revisits each through every later change of the branch.
            if (frame.depth > 0 && frame.item->childCount() > 0 && !frame.item->isExpanded())
            {
                const qint64 id = static_cast<SidebarRouterGroup*>(frame.item)->itemId();
                const auto changed = expansion_changes_.constFind({SidebarItem::ROUTER_GROUP, id});
                if (changed != expansion_changes_.cend() ? *changed
                                                         : settings.isRouterGroupExpanded(id))
                    frame.item->setExpanded(true);
            }
            sortChildrenIfNeeded(frame.item);
            merge.stack.pop_back();
            continue;
        }

        const RouterGroup& group = merge.groups.at(children->at(frame.next++));
        if (merge.visited.contains(group.entry_id))
            continue;
        merge.visited.insert(group.entry_id);

        SidebarRouterGroup* known = merge.index.value(group.entry_id);
        SidebarRouterGroup* item = placeGroupItem(known, group, frame.item, frame.append);
        if (!known)
            merge.index.insert(group.entry_id, item);
        pushGroupFrame(&merge, group.entry_id, item, frame.depth + 1);

        // A row that moves costs as much as one that goes: the deadline is read after each.
        if (deadline.hasExpired())
            return false;
    }

    // Groups that the merge never reached (their parent chain does not lead to the workspace,
    // two name each other as parent, or they lie too deep) are not shown: a kept row goes.
    QSet<QTreeWidgetItem*> unreached;
    for (SidebarRouterGroup* item : std::as_const(merge.index))
    {
        if (!merge.visited.contains(item->itemId()))
            unreached.insert(item);
    }
    QHash<QTreeWidgetItem*, size_t> parents;
    for (QTreeWidgetItem* item : std::as_const(unreached))
    {
        QTreeWidgetItem* parent = item->parent();
        if (unreached.contains(parent))
            continue;
        auto known = parents.constFind(parent);
        if (known == parents.cend())
        {
            known = parents.insert(parent, merge.leaving.size());
            merge.leaving.emplace_back(parent, QList<QTreeWidgetItem*>());
        }
        merge.leaving[*known].second.append(item);
    }
    merge.walked = true;
    return removeLeavingRows(&merge, deadline);
}

void Sidebar::interruptGroupMerge()
{
    if (!group_merge_)
        return;
    group_merge_queue_.prepend({group_merge_->workspace_id, group_merge_->groups});
    group_merge_.reset();
}

void Sidebar::dropGroupMerges()
{
    group_runner_.cancel();
    group_merge_.reset();
    group_merge_queue_.clear();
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

void Sidebar::makeGroupFetcher()
{
    group_fetcher_ = new RouterGroupFetcher(RouterGroupFetcher::Options(), this);
    // A list waiting to be merged holds its memory until then: the next are asked for only while
    // few wait.
    group_fetcher_->setHold([this]() { return group_merge_queue_.size() >= kGroupListsUnmerged; });
    group_fetcher_->setListHandler(
        [this](const RouterGroupFetcher::List& list)
        {
            if (list.error_code != QLatin1String("ok"))
                LOG(LS_ERROR) << "Unable to get the list of the groups:" << list.error_code;
            else
                setRouterHostGroups(list.workspace_id, list.groups);
        });
    // One notice per round, however many workspaces the directory's cap cut.
    group_fetcher_->setRoundHandler(
        [this](const RouterGroupFetcher::Round& round)
        {
            if (round.cut_workspaces == 0)
                return;
            QString text;
            if (round.cut_workspaces == 1)
            {
                const SidebarRouterWorkspace* item =
                    workspace_items_.value(round.first_cut_workspace_id);
                text = tr("The router sent %1 groups of space \"%2\"; only the first %3 are shown.")
                           .arg(round.first_cut_sent)
                           .arg(item ? item->workspace().name
                                     : QString::number(round.first_cut_workspace_id))
                           .arg(round.first_cut_kept);
            }
            else
            {
                text = tr("The spaces of the router hold more than %1 groups in all; the groups of "
                          "%2 spaces are not shown in full.")
                           .arg(kMaxGroups)
                           .arg(round.cut_workspaces);
            }
            RouterController::instance()->addEvent(RouterEvent::WARNING, text);
        });
}

int Sidebar::groupListsInFlight() const
{
    return group_fetcher_->inFlight();
}

qsizetype Sidebar::groupListsWaiting() const
{
    return group_fetcher_->waiting();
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
