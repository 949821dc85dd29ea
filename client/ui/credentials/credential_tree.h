#ifndef CLIENT_UI_CREDENTIALS_CREDENTIAL_TREE_H
#define CLIENT_UI_CREDENTIALS_CREDENTIAL_TREE_H

#include "client/config/credential_config.h"

#include <QList>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// The tree in which the export and import dialogs let the user pick vault entries: one group per
// credential type, the product's first, each left out when empty, children by name, and group
// check boxes that show whether all, some or none of their usable entries are checked.
// Stateless; GUI thread.
class CredentialTree
{
public:
    using MakeItem = std::function<QTreeWidgetItem*(const CredentialConfig&, int)>;

    // Fills |tree| with one entry item per element of |credentials|, made by |make_item| from
    // the element and its index, which the item keeps under Qt::UserRole in column 0.
    // |group_flags| are added to the groups' default flags.
    static void fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                     const MakeItem& make_item, Qt::ItemFlags group_flags = Qt::ItemFlags());
    // The same with the rows' order worked out beforehand by rowOrder(), which a large list
    // takes a while to sort: items are made in that order and need no sorting in the tree.
    static void fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                     const QList<int>& order, const MakeItem& make_item,
                     Qt::ItemFlags group_flags = Qt::ItemFlags());

    // The indexes of |credentials| in the order of the tree's rows: each group's entries by
    // name, compared as the tree's own sort compares them (locale-aware, equal names in list
    // order). Any thread.
    static QList<int> rowOrder(const QList<CredentialConfig>& credentials);

    // Sets |group|'s box from its enabled children; a group without any keeps its state (a group
    // of damaged entries only has no box).
    static void updateGroupCheckState(QTreeWidgetItem* group);

    // Gives every top-level item that has a box |state|.
    static void setCheckState(QTreeWidget* tree, Qt::CheckState state);

    // The loaded-list indexes of the checked entries, in tree order.
    static QList<int> checkedIndexes(const QTreeWidget* tree);

    static QString groupText(CredentialConfig::Type type);
    static QString iconPath(CredentialConfig::Type type);

private:
    CredentialTree() = delete;
};

#endif  // CLIENT_UI_CREDENTIALS_CREDENTIAL_TREE_H
