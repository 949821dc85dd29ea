#ifndef CLIENT_UI_MANAGEMENT_SIDEBAR_ITEM_H
#define CLIENT_UI_MANAGEMENT_SIDEBAR_ITEM_H

#include <QCollatorSortKey>
#include <QTreeWidgetItem>

#include <optional>

// A row of the management tab's sidebar: what it stands for and a 64-bit id. Siblings sort
// with the named rows (groups and workspaces) by collated name after the unnamed ones, which
// keep their order, so the router's sections stay where the sidebar put them.
//
// GUI thread only; owned by the tree (a top-level row) or its parent row.
class SidebarItem : public QTreeWidgetItem
{
public:
    // Fixed numbers: the sidebar's saved state stores them.
    enum Type
    {
        LOCAL_GROUP = 0,
        ROUTER = 1,
        ROUTER_WORKSPACE = 2,
        ROUTER_GROUP = 3,
        ROUTER_TEMP_HOSTS = 4,
        ROUTER_HOSTS = 5,
        ROUTER_USERS = 6,
        ROUTER_CLIENTS = 7,
        ROUTER_RELAYS = 8,
        ROUTER_QS_HOSTS = 9,
        ROUTER_ACCESS_LOG = 10
    };

    SidebarItem(Type type, qint64 id, QTreeWidget* parent);
    SidebarItem(Type type, qint64 id, QTreeWidgetItem* parent);
    ~SidebarItem() override;

    Type itemType() const { return type_; }
    qint64 itemId() const { return id_; }

    // Types 4 to 10.
    static bool isRouterSection(int type);

    bool operator<(const QTreeWidgetItem& other) const override;

private:
    // The collation key of the row's text, made again when the text changed: a sort of many
    // siblings compares keys, not texts.
    const QCollatorSortKey& sortKey() const;

    const Type type_;
    const qint64 id_;
    mutable std::optional<QCollatorSortKey> sort_key_;
    mutable QString sort_key_text_;

    Q_DISABLE_COPY(SidebarItem)
};

#endif  // CLIENT_UI_MANAGEMENT_SIDEBAR_ITEM_H
