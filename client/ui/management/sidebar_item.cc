/*
 * Orders sibling rows for the tree's sort: operator< splits rows into named and unnamed, and
 * compares two named ones by keys that sortKey builds with one shared collator and caches in each
 * row.
 */
#include "client/ui/management/sidebar_item.h"

#include "base/strings/name_collator.h"

#include <QCollator>

namespace
{

bool isNamed(int type)
{
    return type == SidebarItem::LOCAL_GROUP || type == SidebarItem::ROUTER_WORKSPACE ||
           type == SidebarItem::ROUTER_GROUP;
}

const QCollator& sidebarCollator()
{
    static const QCollator collator = nameCollator();
    return collator;
}

}  // namespace

SidebarItem::SidebarItem(Type type, qint64 id, QTreeWidget* parent)
    : QTreeWidgetItem(parent), type_(type), id_(id)
{
}

SidebarItem::SidebarItem(Type type, qint64 id, QTreeWidgetItem* parent)
    : QTreeWidgetItem(parent), type_(type), id_(id)
{
}

SidebarItem::~SidebarItem() = default;

// static
bool SidebarItem::isRouterSection(int type)
{
    return type >= ROUTER_TEMP_HOSTS && type <= ROUTER_ACCESS_LOG;
}

bool SidebarItem::operator<(const QTreeWidgetItem& other) const
{
    const auto* other_item = dynamic_cast<const SidebarItem*>(&other);
    const bool self_named = isNamed(type_);
    const bool other_named = other_item && isNamed(other_item->type_);

    if (self_named && other_named)
        return sortKey().compare(other_item->sortKey()) < 0;
    // Of two unnamed rows neither is less, so a stable sort keeps their order. A row of another
    // class counts as unnamed.
    return !self_named && other_named;
}

const QCollatorSortKey& SidebarItem::sortKey() const
{
    // Comparing with the text the key was made from catches a changed text without a hook in
    // setText.
    const QString current = text(0);
    if (!sort_key_ || current != sort_key_text_)
    {
        sort_key_.emplace(sidebarCollator().sortKey(current));
        sort_key_text_ = current;
    }
    return *sort_key_;
}
