/*
 * Shows the local groups of the address book and the rows of a router in one tree, and emits
 * signals that tell which kind of page belongs to the current row and which group commands were
 * asked for. Local groups reach the tree by two paths: reloadGroups deletes the rows and reads
 * them again, while onLocalGroupsChanged reuses the rows it finds and drops those left over.
 * Expansion goes the other way, from the tree through expansion_changes_ to InstanceSettings, and
 * code that restores a state has to keep that path shut, by restoreExpanded or by blocking the
 * tree's signals. A remembered row that is not in the tree yet waits as pending_key_ for as long
 * as pending_timer_ runs.
 */
#include "client/ui/management/sidebar.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/router/router_controller.h"
#include "client/settings/instance_settings.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/ui/management/local_group_dialog.h"
#include "client/ui/management/sidebar_item_key.h"
#include "client/ui/management/sidebar_local_group.h"
#include "client/ui/management/sidebar_router_workspace.h"
#include "client/ui/management/sidebar_util.h"
#include "common/ui/msg_box.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QUuid>
#include <QVBoxLayout>

#include <functional>
#include <utility>
#include <vector>

using sidebar_util::asItem;
using sidebar_util::placeGroupItem;
using sidebar_util::sortChildrenIfNeeded;

namespace
{

// Up to this many rows leave a parent one at a time. Each removal makes the tree's model update
// every row it remembers (expanded rows, the current one), so many removals in a row cost the
// square of the tree's size; one block costs that once.
constexpr qsizetype kRowsRemovedOneByOne = 4;

// Each call makes a new random type, so the two types of a sidebar differ from each other and from
// those of another sidebar.
QString newMimeType()
{
    return QStringLiteral("application/%1").arg(QUuid::createUuid().toString());
}

// Every row below |item| in depth-first pre-order, children in their order; stops when |visit|
// returns true and returns that row. A stack of its own, not one call per level.
QTreeWidgetItem* walk(QTreeWidgetItem* item, const std::function<bool(QTreeWidgetItem*)>& visit)
{
    // Each entry holds a row and the index of its next child to visit. For a start row with
    // children A and B, where A has the child A1, the visits are A, A1, B; the start row itself is
    // not visited.
    std::vector<std::pair<QTreeWidgetItem*, int>> stack{{item, 0}};
    while (!stack.empty())
    {
        auto& [parent, next] = stack.back();
        if (next >= parent->childCount())
        {
            stack.pop_back();
            continue;
        }
        // The index moves on before the push below: emplace_back may reallocate the vector, after
        // which |parent| and |next| dangle. |visit| must not add, move or delete rows, since the
        // stack holds bare pointers and positions.
        QTreeWidgetItem* child = parent->child(next++);
        if (visit(child))
            return child;
        stack.emplace_back(child, 0);
    }
    // Also the result when |visit| merely collects rows and returns false each time; such callers
    // ignore it.
    return nullptr;
}

}  // namespace

Sidebar::Sidebar(QWidget* parent) : QWidget(parent)
{
    // Limits how long a remembered row may still take the selection; restoreState starts it and
    // selectPendingItem checks it.
    pending_timer_ = new QTimer(this);
    pending_timer_->setSingleShot(true);
    pending_timer_->setInterval(kPendingTimeout);
    local_group_mime_type_ = newMimeType();
    router_group_mime_type_ = newMimeType();
    expansion_timer_ = new QTimer(this);
    expansion_timer_->setSingleShot(true);
    // An interval of 0 fires once control is back in the event loop, so the changes made by one
    // handler are gathered first.
    expansion_timer_->setInterval(0);
    connect(expansion_timer_, &QTimer::timeout, this, &Sidebar::flushExpansionChanges);
    group_runner_.setSlice(std::chrono::milliseconds(30));
    makeGroupFetcher();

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

    // The row with id 0 stands for the top level and is made here, not read from the address book.
    // Groups whose parent id is 0 hang below it, and a stored group with the id 0 is refused so
    // that it cannot pose as this row.
    LocalGroupConfig root;
    root.id = 0;
    root.parent_id = 0;
    root.name = tr("Local");
    local_root_ = new SidebarLocalGroup(root, tree_);
    restoreExpanded(local_root_, InstanceSettings().isLocalGroupExpanded(0));

    tree_->setAcceptDrops(true);
    // Two filters are needed: mouse and drag events of an item view arrive at its viewport, key
    // presses at the view itself.
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);
    // Without the drop flag on the invisible root, Qt does not offer the top level of the tree as
    // a drop target.
    tree_->invisibleRootItem()->setFlags(tree_->invisibleRootItem()->flags() &
                                         ~Qt::ItemIsDropEnabled);

    // Connected before the first row is made current below, so that call already runs
    // onCurrentItemChanged and sets current_group_id_. The expansion restored by loadGroups would
    // reach storeExpanded too, which is why it goes through restoreExpanded.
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

Sidebar::~Sidebar()
{
    // Changes still waiting for the timer would be lost with it. The flush works on stored ids,
    // not on rows.
    flushExpansionChanges();
}

SidebarItem* Sidebar::currentItem() const
{
    return asItem(tree_->currentItem());
}

// Deletes every row below the local root, so pointers to those rows are invalid afterwards;
// callers keep ids instead. The group |group_id| becomes current, or the local root if the id is 0
// or no such group is found.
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

        // The id 0 means the local root, which findGroupItem could not return because it searches
        // below its start.
        if (group_id != 0)
            target = findGroupItem(group_id, local_root_);
        if (!target)
            target = local_root_;

        // Opens the target and all its ancestors so that it is visible. The tree's signals are
        // blocked, so this is not stored as the user's choice.
        for (QTreeWidgetItem* item = target; item; item = item->parent()) item->setExpanded(true);
        tree_->setCurrentItem(target);
    }

    // The blocked signals kept onCurrentItemChanged from running, so its work is done here. The
    // page switch is emitted even if the same group is current again, because its data may have
    // changed.
    pending_key_.clear();
    current_group_id_ = target->itemId();
    Q_EMIT sig_switchContent(SidebarItem::LOCAL_GROUP);
}

QVariantMap Sidebar::saveState() const
{
    QVariantMap state;
    // While a row is awaited, the current one is just the router row standing in for it; saving
    // that would lose the real choice. The key stays after the timer has run out, so it can still
    // be saved then.
    if (!pending_key_.isEmpty())
        state.insert(QStringLiteral("current_item"), pending_key_);
    else if (SidebarItem* item = currentItem())
        state.insert(QStringLiteral("current_item"), itemKey(item));
    return state;
}

// Selects the saved row if it exists. If it is missing and its key is not of a local group, the
// router row is selected and the key is kept for later; in the other cases the selection stays as
// it is.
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
    // Local groups are loaded in the constructor, so one that is not found now is not worth
    // waiting for.
    if (router && SidebarItemKey::readType(key, &type) && type != SidebarItem::LOCAL_GROUP)
    {
        tree_->setCurrentItem(router);
        // Has to follow setCurrentItem: that call runs onCurrentItemChanged, which clears
        // pending_key_.
        pending_key_ = key;
        pending_timer_->start();
    }
}

// Once the timer has run out, a row that turns up late no longer takes the selection away. With
// the timer running but no key left, findItem returns null and nothing happens.
void Sidebar::selectPendingItem()
{
    if (!pending_timer_->isActive())
        return;
    if (SidebarItem* item = findItem(pending_key_))
    {
        // Cleared here as well as in onCurrentItemChanged, which does not run if the row is
        // already the current one.
        pending_key_.clear();
        tree_->setCurrentItem(item);
    }
}

void Sidebar::cancelPendingItem()
{
    // The timer may go on running; without a key it has no effect.
    pending_key_.clear();
}

// static
QByteArray Sidebar::itemKey(const SidebarItem* item)
{
    // A workspace is identified by its entry_id instead of its itemId, as in storeExpanded. The
    // type is part of the key, so equal ids of different kinds of row do not clash.
    qint64 id = item->itemId();
    if (item->itemType() == SidebarItem::ROUTER_WORKSPACE)
        id = static_cast<const SidebarRouterWorkspace*>(item)->workspace().entry_id;
    return SidebarItemKey::make(item->itemType(), id);
}

void Sidebar::setPendingTimeoutForTesting(std::chrono::milliseconds timeout)
{
    // QTimer starts over when its interval is set while it is active, so a wait in progress begins
    // again with the new timeout.
    pending_timer_->setInterval(timeout);
}

// Brings the rows in line with the address book without rebuilding them: indexes the present rows
// by id, places each group reachable from the root, reusing its row if there is one, and removes
// the rows nobody claimed. The whole list is read first, so a failed read leaves the tree
// untouched.
void Sidebar::onLocalGroupsChanged()
{
    // Rows must not move or disappear during a drag; the flag records that the tree is behind.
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

    // Holds pointers into |groups|, which must therefore stay unchanged until the placing loop is
    // done.
    QHash<qint64, QList<const LocalGroupConfig*>> by_parent;
    qsizetype malformed = 0;
    for (const LocalGroupConfig& group : groups)
    {
        // Such a group would take every sibling not yet placed as its child.
        if (group.id == 0 || group.id == group.parent_id)
            ++malformed;
        else
            by_parent[group.parent_id].append(&group);
    }
    if (malformed > 0)
        LOG(LS_WARNING) << malformed
                        << "local groups have the id 0 or are their own parent; they are not shown";

    // Rows by group id, without the local root. The placing loop takes out each row it reuses, so
    // what remains belongs to no placed group.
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

    // Moving and expanding rows would otherwise switch pages and store expansion states as if the
    // user had caused them.
    const bool was_blocked = tree_->blockSignals(true);
    InstanceSettings settings;

    // Level by level with a stack of its own: a chain that does not lead to the root is never
    // reached, and a cycle cannot be entered from the root.
    QSet<qint64> placed;
    bool cut_logged = false;
    struct Level
    {
        qint64 id;
        QTreeWidgetItem* item;
        int depth;
    };
    std::vector<Level> stack{{0, local_root_, 0}};
    while (!stack.empty())
    {
        const Level level = stack.back();
        stack.pop_back();
        const auto children = by_parent.constFind(level.id);
        if (children == by_parent.cend())
            continue;
        // The root has depth 0, so with a limit of 3 the rows at depths 1 to 3 are shown, and the
        // children of a row at depth 3 are not.
        if (level.depth >= kMaxGroupDepth)
        {
            if (!cut_logged)
                LOG(LS_WARNING) << "Local groups nest deeper than" << kMaxGroupDepth
                                << "levels; the deeper ones are not shown";
            cut_logged = true;
            continue;
        }
        for (const LocalGroupConfig* group : *children)
        {
            // An id listed twice gets one row, for the first entry reached. A second pass would
            // find no row left in |existing| to reuse.
            if (placed.contains(group->id))
                continue;
            placed.insert(group->id);
            SidebarLocalGroup* item = placeGroupItem(existing.take(group->id), *group, level.item);
            item->setExpanded(settings.isLocalGroupExpanded(group->id));
            stack.push_back({group->id, item, level.depth + 1});
        }
        // Sorted once per parent, after all its children are in place.
        sortChildrenIfNeeded(level.item);
    }

    // What is left in the index is gone from the address book (or is not shown).
    QSet<QTreeWidgetItem*> gone;
    for (SidebarLocalGroup* item : std::as_const(existing)) gone.insert(item);

    QTreeWidgetItem* survivor = remembered;
    while (survivor && gone.contains(survivor)) survivor = survivor->parent();
    if (!survivor)
        survivor = local_root_;

    // A group left out for its depth is still in the address book: its state stays.
    QSet<qint64> stored;
    for (const LocalGroupConfig& group : groups) stored.insert(group.id);
    for (auto it = existing.cbegin(); it != existing.cend(); ++it)
    {
        if (!stored.contains(it.key()))
            settings.removeLocalGroupExpanded(it.key());
    }
    QList<QTreeWidgetItem*> topmost;
    // Deleting a row deletes its children with it, so a row whose parent goes too must not be
    // listed again. If B lies in A and both are gone, the list holds A alone.
    for (QTreeWidgetItem* item : std::as_const(gone))
    {
        if (!gone.contains(item->parent()))
            topmost.append(item);
    }
    // Has to come after the placing loop: a group that moved out of a removed parent has left it
    // by now and is not deleted along with it.
    removeTopmostRows(topmost);

    tree_->setCurrentItem(survivor);
    tree_->blockSignals(was_blocked);

    auto* survivor_item = asItem(survivor);
    if (survivor_item && survivor_item->itemId() != current_group_id_)
        onCurrentItemChanged(survivor, nullptr);
}

// Returning true ends the handling of an event here; otherwise the tree gets it as usual.
bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tree_ && event->type() == QEvent::KeyPress)
    {
        SidebarItem* current = currentItem();
        // The router row is no group: Delete and F2 are swallowed on it without a signal.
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
                // Just remembers the position; the press goes on to the tree, which still selects
                // the row.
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
                // Runs whether or not the drop was consumed, but after onDrop, so that rows do not
                // change while the drop is still being handled.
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

    // Any new current row overrides the awaited one, even during a drag.
    pending_key_.clear();
    // While a drag is over the tree, a change of the current row switches no page and leaves
    // current_group_id_ alone.
    if (drag_over_)
        return;

    switch (item->itemType())
    {
        case SidebarItem::LOCAL_GROUP:
        case SidebarItem::ROUTER_WORKSPACE:
        case SidebarItem::ROUTER_GROUP:
            current_group_id_ = item->itemId();
            break;
        // Other rows, such as the router itself, leave the last group id in place but still switch
        // the page.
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
    // The clicked row becomes current before the menu is asked for, because the group commands
    // work on the current row.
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
    // Set while restoreExpanded runs: a state just read from the settings need not be written
    // back.
    if (restoring_expansion_)
        return;
    SidebarItem* sidebar_item = asItem(item);
    if (!sidebar_item)
        return;
    qint64 id = sidebar_item->itemId();
    switch (sidebar_item->itemType())
    {
        case SidebarItem::LOCAL_GROUP:
        case SidebarItem::ROUTER_GROUP:
            break;
        case SidebarItem::ROUTER_WORKSPACE:
            id = static_cast<SidebarRouterWorkspace*>(sidebar_item)->workspace().entry_id;
            break;
        // The state of the remaining kinds of row, such as the router, is not remembered.
        default:
            return;
    }
    // Written once the pass is over: one file write for a whole branch opened at once.
    expansion_changes_.insert({sidebar_item->itemType(), id}, expanded);
    // Starting an active timer restarts it. The hash keeps one entry per row and the last state
    // wins: a row opened and closed before the flush is written once, as closed.
    expansion_timer_->start();
}

void Sidebar::flushExpansionChanges()
{
    // The destructor calls this directly, with the timer possibly still active.
    expansion_timer_->stop();
    if (expansion_changes_.isEmpty())
        return;
    InstanceSettings settings;
    for (auto it = expansion_changes_.cbegin(); it != expansion_changes_.cend(); ++it)
    {
        switch (it.key().first)
        {
            case SidebarItem::LOCAL_GROUP:
                settings.setLocalGroupExpanded(it.key().second, it.value());
                break;
            case SidebarItem::ROUTER_WORKSPACE:
                settings.setWorkspaceExpanded(it.key().second, it.value());
                break;
            case SidebarItem::ROUTER_GROUP:
                settings.setRouterGroupExpanded(it.key().second, it.value());
                break;
            default:
                break;
        }
    }
    expansion_changes_.clear();
}

// Works because the tree emits itemExpanded and itemCollapsed from within setExpanded, while the
// counter is raised. A counter, unlike a flag, stays correct if calls nest.
void Sidebar::restoreExpanded(QTreeWidgetItem* item, bool expanded)
{
    ++restoring_expansion_;
    item->setExpanded(expanded);
    --restoring_expansion_;
}

// Adds the groups below |parent_id| as new rows under |parent_item|, with one query per parent.
// Returns false if any query failed; the rows that could be read are there all the same.
bool Sidebar::loadGroups(qint64 parent_id, QTreeWidgetItem* parent_item)
{
    const InstanceSettings settings;
    bool result = true;
    bool cut_logged = false;
    bool malformed_logged = false;
    QSet<qint64> visited{parent_id};

    struct Level
    {
        qint64 id;
        QTreeWidgetItem* item;
        int depth;
    };
    std::vector<Level> stack{{parent_id, parent_item, 0}};
    while (!stack.empty())
    {
        const Level level = stack.back();
        stack.pop_back();

        QList<LocalGroupConfig> groups;
        if (!LocalGroupStore(Database::instance()).list(level.id, &groups))
        {
            LOG(LS_ERROR) << "Unable to read the list of groups";
            result = false;
            // Just this branch stays without children; the ones still on the stack are read.
            continue;
        }
        // Checked after the query, so that a group at the limit without children causes no
        // warning.
        if (!groups.isEmpty() && level.depth >= kMaxGroupDepth)
        {
            if (!cut_logged)
                LOG(LS_WARNING) << "Local groups nest deeper than" << kMaxGroupDepth
                                << "levels; the deeper ones are not shown";
            cut_logged = true;
            continue;
        }

        for (const LocalGroupConfig& group : groups)
        {
            if (group.id == 0 || group.id == group.parent_id)
            {
                if (!malformed_logged)
                    LOG(LS_WARNING) << "A local group has the id 0 or is its own parent (id"
                                    << group.id << "); it is not shown";
                malformed_logged = true;
                continue;
            }
            // A damaged address book could name a group its own ancestor.
            if (visited.contains(group.id))
                continue;
            visited.insert(group.id);
            // The null means there is no row to reuse, so a new one is made.
            SidebarLocalGroup* item =
                placeGroupItem(static_cast<SidebarLocalGroup*>(nullptr), group, level.item);
            restoreExpanded(item, settings.isLocalGroupExpanded(group.id));
            stack.push_back({group.id, item, level.depth + 1});
        }
        sortChildrenIfNeeded(level.item);
    }
    return result;
}

// Deletes |rows|, which must all be direct children of |parent|. A few are deleted in place; for
// more, all children are taken out at once and the staying ones put back, with expansion and
// current row restored.
void Sidebar::removeRows(QTreeWidgetItem* parent, const QList<QTreeWidgetItem*>& rows)
{
    if (rows.isEmpty())
        return;
    const QSet<QTreeWidgetItem*> leaving(rows.cbegin(), rows.cend());

    // The child of |parent| that holds the current row, if any.
    QTreeWidgetItem* current = tree_->currentItem();
    // Climbs from the current row to the child of |parent| above it. Ends as null if the current
    // row is elsewhere or is |parent| itself.
    QTreeWidgetItem* holder = current;
    while (holder && holder->parent() != parent) holder = holder->parent();
    if (holder && leaving.contains(holder))
    {
        // Moved by hand before the deletion, or Qt would pick a neighbouring row by itself,
        // perhaps one that is about to go too.
        tree_->setCurrentItem(parent);
        current = parent;
        holder = nullptr;
    }

    // With the limit of 4, four rows are deleted singly and five take the path below.
    if (rows.size() <= kRowsRemovedOneByOne)
    {
        qDeleteAll(rows);
        return;
    }

    // Taking the rows out forgets which of them were expanded; remembered here, restored after.
    QList<QTreeWidgetItem*> staying;
    std::vector<QTreeWidgetItem*> expanded;
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < parent->childCount(); ++i)
    {
        QTreeWidgetItem* child = parent->child(i);
        if (leaving.contains(child))
            continue;
        staying.append(child);
        stack.push_back(child);
        // Covers the whole branch of each staying child, since rows deeper down lose their
        // expansion as well.
        while (!stack.empty())
        {
            QTreeWidgetItem* item = stack.back();
            stack.pop_back();
            if (item->isExpanded())
                expanded.push_back(item);
            for (int j = 0; j < item->childCount(); ++j) stack.push_back(item->child(j));
        }
    }

    // The staying rows leave and come back: the current row moves meanwhile, silently.
    const bool was_blocked = tree_->blockSignals(true);
    parent->takeChildren();
    // The children return in their former order, as |staying| was filled by index.
    parent->addChildren(staying);
    for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
    // A set holder means the current row lies in a staying branch and was taken out with it; in
    // the other cases it was not affected.
    if (holder)
        tree_->setCurrentItem(current);
    tree_->blockSignals(was_blocked);
    // Deleted last: the rows are already out of the tree, so this costs it no further updates.
    qDeleteAll(rows);
}

// No row may lie below another one in |rows|, or it would be deleted twice. That also means no
// parent collected here is deleted by an earlier removeRows call.
void Sidebar::removeTopmostRows(const QList<QTreeWidgetItem*>& rows)
{
    QHash<QTreeWidgetItem*, QList<QTreeWidgetItem*>> by_parent;
    QList<QTreeWidgetItem*> parents;
    for (QTreeWidgetItem* row : rows)
    {
        auto& children = by_parent[row->parent()];
        // An empty list means this parent is met for the first time; |parents| keeps that order,
        // which a QHash would not.
        if (children.isEmpty())
            parents.append(row->parent());
        children.append(row);
    }
    for (QTreeWidgetItem* parent : std::as_const(parents))
        removeRows(parent, by_parent.value(parent));
}

// Compares the id but not the kind of row, so |start| has to keep the search within a branch where
// ids are unique, such as local_root_.
SidebarItem* Sidebar::findGroupItem(qint64 id, QTreeWidgetItem* start) const
{
    return asItem(walk(start,
                       [id](QTreeWidgetItem* item)
                       {
                           SidebarItem* sidebar_item = asItem(item);
                           return sidebar_item && sidebar_item->itemId() == id;
                       }));
}

// Searches the whole tree, which works because a key holds the kind of row besides the id.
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

//--------------------------------------------------------------------------------------------------
// Local group commands.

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
    // The local root has the id 0 and is no stored group, so it can be neither edited nor removed.
    // Rows of other kinds fail the cast.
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
    // The id -1 asks for a new group. Reloading with the parent makes it current and opens it, so
    // the new group is visible.
    if (execLocalGroupDialog(-1, parent_id))
        reloadGroups(parent_id);
}

void Sidebar::onEditGroup()
{
    LOG(LS_INFO) << "[ACTION] Edit group";
    SidebarLocalGroup* group = currentLocalGroup();
    if (!group)
        return;

    // Copied before the dialog opens: exec() runs an event loop, in which onLocalGroupsChanged may
    // delete the row. After the reload the group is found by id, even under another parent.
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

    // Both ids are needed after the question box, whose event loop may let the row be deleted;
    // |group| is not used past that point.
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

    // If the store refuses, the tree, the settings and the sync are left alone.
    if (!LocalGroupStore(Database::instance()).remove(group_id))
    {
        warn(tr("Unable to remove group"));
        LOG(LS_INFO) << "Unable to remove group with id" << group_id;
        return;
    }
    RouterController::startSyncRecordExchange();
    InstanceSettings().removeLocalGroupExpanded(group_id);
    // The removed group can no longer be current, so its parent takes over.
    reloadGroups(parent_id);
}

void Sidebar::warn(const QString& text)
{
    MsgBox::warning(tree_, text, MsgBox::Ok);
}
