// The sidebar's drag and drop: dragging local and router groups out of the tree, taking group
// and host drops onto its rows, and the refreshes held back while a drag hovers the tree.

#include "client/ui/management/sidebar.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_drag.h"
#include "client/ui/management/local_group_mime_data.h"
#include "client/ui/management/local_host_mime_data.h"
#include "client/ui/management/router_group_drag.h"
#include "client/ui/management/router_group_mime_data.h"
#include "client/ui/management/router_host_mime_data.h"
#include "client/ui/management/sidebar_drop_rules.h"
#include "client/ui/management/sidebar_local_group.h"
#include "client/ui/management/sidebar_router_group.h"
#include "client/ui/management/sidebar_util.h"
#include "client/ui/progress_runner.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHash>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <optional>

using sidebar_util::asItem;
using sidebar_util::isAdministrator;

// Two signs count as a drag: drag_over_, raised while a known payload is over the tree, and a
// QDrag among the sidebar's direct children. The second covers a drag begun in startDrag() while
// the pointer is outside the tree, where drag_over_ is already false.
bool Sidebar::isDragActive() const
{
    return drag_over_ || findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// Replays the refreshes whose flags were raised, and does nothing while a drag is active, so the
// flags stay set for a later call. Callers have to end their own drag state first.
void Sidebar::updateOutdatedItems()
{
    if (isDragActive())
        return;

    if (local_groups_outdated_)
    {
        // The flag goes down before the handler runs, so a request raised again from inside the
        // handler is kept for the next call.
        local_groups_outdated_ = false;
        onLocalGroupsChanged();
    }

    if (router_status_outdated_)
    {
        router_status_outdated_ = false;
        // The status replay stands in for the workspace refresh too, hence both flags are cleared
        // and the function returns early.
        workspaces_outdated_ = false;
        // The flag tells only that the status changed, not how. Passing OFFLINE before the current
        // status makes the handler go through a full change even if the router ended the drag in
        // the state it began with.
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

// Returns true only if the move was used up by a drag. startDrag() blocks in exec(), so by then
// the drag is already over.
bool Sidebar::onMouseMove(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return false;
    // The distance is the sum of both axes and has to exceed the threshold: with a threshold of
    // 10, a move of 6 across and 4 down is still a click, 7 and 4 starts a drag.
    if ((event->position().toPoint() - press_pos_).manhattanLength() <=
        QApplication::startDragDistance())
        return false;
    startDrag();
    return true;
}

void Sidebar::startDrag()
{
    // The row comes from the press position, not the present one: by the time the threshold is
    // passed the pointer may be over a neighbouring row. Over empty space the item is null, both
    // casts fail and no drag starts.
    SidebarItem* item = asItem(tree_->itemAt(press_pos_));
    QDrag* drag = nullptr;
    // The local group with id 0 cannot be dragged.
    if (auto* group = dynamic_cast<SidebarLocalGroup*>(item); group && group->itemId() != 0)
    {
        auto* local_drag = new LocalGroupDrag(this);
        local_drag->setGroupItem(group, local_group_mime_type_);
        drag = local_drag;
    }
    else if (auto* router_group = dynamic_cast<SidebarRouterGroup*>(item))
    {
        RouterSession* session = RouterController::session();
        // Router groups can be dragged only with a session whose config is present and whose type
        // is not operator; otherwise drag stays null.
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
        // The item is non-null here, since drag is set only after one of the casts succeeded. It
        // must not be used after exec(): a drop on this tree can rebuild the rows.
        const QIcon icon = item->icon(0);
        drag->setPixmap(icon.pixmap(icon.actualSize(QSize(16, 16))));
        // exec() runs an event loop in which the drag object may already be deleted. The guarded
        // pointer then turns null, and deleting null does nothing.
        const QPointer<QDrag> guard(drag);
        drag->exec(Qt::MoveAction);
        // A drag still among the children would keep refreshes held back.
        delete guard.data();
    }
    // Has to follow the deletion above, or isDragActive() would still find the child and hold the
    // refreshes back.
    updateOutdatedItems();
}

// Decides by format alone whether the drag is of interest; whether a given row may take it is left
// to onDragMove().
bool Sidebar::onDragEnter(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The host formats can be empty, and are then skipped; the group formats are compared without
    // that check.
    const bool known =
        data &&
        ((!local_host_mime_type_.isEmpty() && data->hasFormat(local_host_mime_type_)) ||
         (!router_host_mime_type_.isEmpty() && data->hasFormat(router_host_mime_type_)) ||
         data->hasFormat(local_group_mime_type_) || data->hasFormat(router_group_mime_type_));
    if (!known)
        return false;
    event->acceptProposedAction();
    drag_over_ = true;
    // Remembered so that the row current before the drag can be made current again when it leaves
    // or drops.
    drag_enter_item_ = tree_->currentItem();
    return true;
}

// The return value tells whether the format is known, not whether the row accepts it: a known
// payload over a forbidden row returns true with the event left ignored.
bool Sidebar::onDragMove(QDragMoveEvent* event)
{
    // Refusal is the starting point; only highlightDropTarget() accepts the event again.
    event->ignore();
    const QMimeData* data = event->mimeData();
    if (!data)
        return false;

    QTreeWidgetItem* target = itemAt(event->position());
    QTreeWidgetItem* root = tree_->invisibleRootItem();
    bool allowed = false;

    if (data->hasFormat(local_group_mime_type_))
    {
        // The format alone is not enough: the rules need the dragged row, which only this payload
        // class carries. For data of another class the cast gives null and the row refuses.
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
        // Uses the same filter as dropRouterHosts(), so a row from which the drop would move
        // nothing already refuses while hovered.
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

// For a drag begun in this sidebar the QDrag child still exists, so the refreshes wait for the end
// of startDrag(); for a drag from elsewhere they run here. The row is restored first, while its
// pointer has not yet been exposed to a refresh.
void Sidebar::onDragLeave()
{
    drag_over_ = false;
    QTreeWidgetItem* entered = drag_enter_item_;
    drag_enter_item_ = nullptr;
    restoreDragEnterItem(entered);
    updateOutdatedItems();
}

// Returns true for a known format even when the drop is refused or fails. The drop methods accept
// the event themselves and take over the remembered row.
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

// Null means that no row was current when the drag entered; the tree is then left as it is.
void Sidebar::restoreDragEnterItem(QTreeWidgetItem* item)
{
    if (item)
        tree_->setCurrentItem(item);
}

// Checks the target again, then names, then moves. Each early exit restores the current row;
// success does not, because reloadGroups() replaces the rows and is given the moved group's id.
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

    // Id and name are copied out of the row, so nothing below depends on it once the rows are
    // rebuilt.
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
        // The group's own id is skipped so that it does not clash with itself if it is already in
        // the target. Names are compared exactly, case included: group 7 "Lab" is refused where
        // group 9 is "Lab", but not where it is "lab".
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
    // Nothing left to move is no error: the drop ends without a message and without being
    // accepted.
    if (to_move.isEmpty())
    {
        restoreDragEnterItem(restore);
        return;
    }

    // The move runs once the drag has ended, so that its picture does not stay on the screen
    // for the length of it.
    QList<std::pair<qint64, QString>> hosts;
    // Only ids and names are carried over, by value, because the payload belongs to the drag and
    // the timer fires after this function has returned.
    hosts.reserve(to_move.size());
    for (const LocalHostConfig& host : to_move) hosts.append({host.id, host.name});
    restoreDragEnterItem(restore);
    // Accepted before the move has run, so acceptance says nothing about its outcome;
    // moveLocalHosts() reports that.
    event->acceptProposedAction();
    // With the sidebar as context object, the call is dropped if the sidebar is destroyed first.
    // The target goes in as an id because its row may be replaced by then.
    QTimer::singleShot(0, this,
                       [this, hosts = std::move(hosts), target_id]()
                       { moveLocalHosts(hosts, target_id); });
}

// The work passed to the runner fills these locals by reference, and they are read right after
// run(), so run() must not return before the work has ended.
void Sidebar::moveLocalHosts(const QList<std::pair<qint64, QString>>& hosts, qint64 target_id)
{
    const int total = static_cast<int>(hosts.size());
    bool read_failed = false;
    int moved = 0;
    int namesakes = 0;
    int failures = 0;
    bool cancelled = false;

    ProgressRunner runner(this, tr("Move Hosts"),
                          [](int, qint64 done, qint64 count) {
                              return tr("Moved %1 of %2 hosts...")
                                  .arg(QLocale().toString(done), QLocale().toString(count));
                          });
    runner.setStages({0}, total);
    runner.run(
        [&](Database& database, ProgressRunner::Progress* progress)
        {
            progress->setStage(0, total);
            LocalHostStore store(database);
            // The names alone: a large target group is not opened record by record for them.
            QList<std::pair<qint64, QString>> present;
            // The names are read before beginChanges(), so a failed read ends the work with
            // nothing changed.
            if (!store.listNames(target_id, &present))
            {
                read_failed = true;
                return;
            }
            QSet<QString> names;
            names.reserve(present.size());
            for (const auto& [id, name] : std::as_const(present)) names.insert(name);
            present.clear();
            if (!progress->beginChanges(true))
            {
                cancelled = true;
                return;
            }

            // A batch per transaction. A host whose name is in the group already stays; a name
            // that a host of the batch under way brings ends the batch before the next host of
            // that name, which is judged once the other's move is known to be done.
            qsizetype next = 0;
            while (next < hosts.size())
            {
                QList<qint64> batch;
                QHash<qint64, QString> batch_names;
                QSet<QString> pending;
                const qsizetype first = next;
                // Example: hosts 1 "A", 2 "B", 3 "A", with "B" already in the target. Host 1 is
                // batched, 2 counted as a namesake, 3 ends the batch. If host 1 moved, "A" is now
                // taken and 3 is a namesake; if it failed, 3 gets its own try.
                while (next < hosts.size() && batch.size() < LocalHostStore::kHostsPerTransaction)
                {
                    const auto& [id, name] = hosts[next];
                    if (names.contains(name))
                    {
                        LOG(LS_INFO) << "Host" << id << "has a namesake in the target group";
                        ++namesakes;
                    }
                    else if (pending.contains(name))
                    {
                        // Leaves next on this host for the following round. The outer loop still
                        // advances, since a pending name means that at least one host was batched
                        // before it.
                        break;
                    }
                    else
                    {
                        batch.append(id);
                        batch_names.insert(id, name);
                        pending.insert(name);
                    }
                    ++next;
                }
                // The batch is empty when all the hosts that were left turned out to be namesakes.
                if (!batch.isEmpty())
                {
                    const LocalHostStore::BatchResult result = store.moveMany(batch, target_id);
                    // Only the names of moved hosts become taken; that of a failed host stays free
                    // for a later one.
                    for (qint64 id : result.done) names.insert(batch_names.value(id));
                    moved += static_cast<int>(result.done.size());
                    failures += static_cast<int>(result.failed.size());
                }
                // Progress counts the hosts dealt with, namesakes included, not just those moved.
                if (!progress->step(next - first))
                {
                    // A stop asked for during the last batch is not reported as a cancellation, as
                    // no host was left out.
                    cancelled = next < hosts.size();
                    break;
                }
            }
        });

    QStringList messages;
    if (read_failed)
    {
        LOG(LS_ERROR) << "Unable to read the hosts of the target group";
        messages.append(SidebarDropRules::localHostReadFailure(total));
    }
    else
    {
        messages = SidebarDropRules::localHostMoveMessages(total, namesakes, failures);
        if (cancelled)
            messages.prepend(tr("The move was cancelled."));
        // The count is added only for several hosts and an incomplete run: 5 selected and
        // cancelled after 3 gives a line with 3. Namesakes alone do not bring it up.
        if (total > 1 && (cancelled || failures > 0))
            messages.append(tr("%Ln of the selected hosts were moved.", nullptr, moved));
    }
    if (!messages.isEmpty())
    {
        // On a quit request the outcome goes to the log instead of being shown through warn().
        if (runner.quitRequested())
            LOG(LS_INFO) << messages.join(QLatin1Char(' '));
        else
            warn(messages.join(QLatin1Char('\n')));
    }
    // Holds after a cancellation or partial failure too, because batches already moved are not
    // taken back.
    if (moved > 0)
    {
        RouterController::startSyncRecordExchange();
        Q_EMIT sig_itemDropped();
    }
}

// Only sends the request: the row keeps its place in the tree, and sig_routerGroupMoved is emitted
// once the router has confirmed the move.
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

    // A copy is edited, so the row's own data is unchanged if the router refuses. Only the parent
    // differs; the request names the workspace the group is already in.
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

    // Accepted once the request has been handed to the session; a later refusal shows up only
    // through the handler's warning.
    event->acceptProposedAction();
    restoreDragEnterItem(restore);
}

// Sends one edit per host and gathers the replies in a shared batch, so that the user gets one
// summary instead of a message for each host.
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

    // Shared ownership, because the handlers use the batch after this function has returned; the
    // last one to go frees it.
    auto batch = std::make_shared<SidebarDropRules::Batch>(static_cast<int>(hosts.size()));
    // Taken by value: workspace and group are overwritten in the copy that is sent.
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
            // Until onReply() returns true the handler stops here, having only recorded its reply
            // and logged a failure.
            if (!batch->onReply(ok))
                return;
            const QString message = SidebarDropRules::routerHostMoveMessage(*batch);
            if (!message.isEmpty())
                warn(message);
            // Independent of the message: a batch with some failures still emits the signal if at
            // least one host moved.
            if (batch->anyMoved())
                Q_EMIT sig_routerHostMoved();
        };
        session->editHost(host, std::move(callback));
    }

    event->acceptProposedAction();
    restoreDragEnterItem(restore);
}

// Gives null where there is no row, so callers pass the result to the rules or a cast before using
// it.
QTreeWidgetItem* Sidebar::itemAt(const QPointF& pos) const
{
    return tree_->itemAt(pos.toPoint());
}

// The target must not be null. Clearing first removes the mark left on the row hovered before, and
// accepting reverses the ignore() made at the start of onDragMove().
void Sidebar::highlightDropTarget(QTreeWidgetItem* target, QDropEvent* event)
{
    // A hover mark only: the current row stays, and with it the page.
    tree_->clearSelection();
    target->setSelected(true);
    event->acceptProposedAction();
}
