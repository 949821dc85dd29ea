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

// Deletes the rows of |items| whose parent is not among them; the others go with their
// ancestors. Every parent is looked at before anything is deleted.
inline void deleteTopmost(const QSet<QTreeWidgetItem*>& items)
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

}  // namespace sidebar_util

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_UTIL_H
