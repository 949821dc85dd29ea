#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_UTIL_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_UTIL_H

#include "client/router/router_session.h"
#include "client/ui/management/sidebar_item.h"

#include <QList>
#include <QSet>
#include <QTreeWidgetItem>

// Small helpers that the sidebar's source files share: the local branch, the router branch and
// drag and drop all work on the same rows. Private to the sidebar's own sources.
namespace sidebar_util
{

inline SidebarItem* asItem(QTreeWidgetItem* item)
{
    return dynamic_cast<SidebarItem*>(item);
}

inline bool isAdministrator(const RouterSession* session)
{
    return session && session->config() &&
           session->config()->session_type == proto::router::SESSION_TYPE_ADMIN;
}

// Puts |item| among |parent|'s children after the last one that does not sort after it. With
// the children in order, they stay in order, and no sort of them all is needed afterwards.
inline void insertSorted(QTreeWidgetItem* parent, QTreeWidgetItem* item)
{
    int low = 0;
    int high = parent->childCount();
    while (low < high)
    {
        const int middle = low + (high - low) / 2;
        if (*item < *parent->child(middle))
            high = middle;
        else
            low = middle + 1;
    }
    parent->insertChild(low, item);
}

// Sorts |parent|'s children unless they are in order already: a sort of many rows costs the
// shown tree far more than the look at each pair.
inline void sortChildrenIfNeeded(QTreeWidgetItem* parent)
{
    for (int i = 1; i < parent->childCount(); ++i)
    {
        if (*parent->child(i) < *parent->child(i - 1))
        {
            parent->sortChildren(0, Qt::AscendingOrder);
            return;
        }
    }
}

// The item of |group| under |parent|: |item| brought up to date and moved there when it sits
// elsewhere, or a new item when |item| is null. A row that joins |parent| takes its place in
// the order, or is appended with |append| (cheaper for many rows; a sort follows).
template <class Item, class Group>
Item* placeGroupItem(Item* item, const Group& group, QTreeWidgetItem* parent, bool append = false)
{
    const auto join = [parent, append](QTreeWidgetItem* child)
    {
        if (append)
            parent->addChild(child);
        else
            insertSorted(parent, child);
    };
    if (!item)
    {
        item = new Item(group, static_cast<QTreeWidgetItem*>(nullptr));
        join(item);
        return item;
    }
    item->update(group);
    if (item->parent() != parent)
    {
        item->parent()->removeChild(item);
        join(item);
    }
    return item;
}

}  // namespace sidebar_util

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_UTIL_H
