#include "client/ui/credentials/credential_tree.h"

#include "client/ui/credentials/credential_list_model.h"

#include <QCollator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <numeric>
#include <vector>

// static
void CredentialTree::fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                          const MakeItem& make_item, Qt::ItemFlags group_flags)
{
    fill(tree, credentials, rowOrder(credentials), make_item, group_flags);
}

// static
void CredentialTree::fill(QTreeWidget* tree, const QList<CredentialConfig>& credentials,
                          const QList<int>& order, const MakeItem& make_item,
                          Qt::ItemFlags group_flags)
{
    // Every row is one line of text beside an icon; measuring each of a large vault's rows for
    // its height would hold the window for seconds.
    tree->setUniformRowHeights(true);

    // The rows are gathered under groups that are not in the tree yet and enter it together: one
    // insertion for the view instead of one per row.
    QTreeWidgetItem* groups[2];
    QList<QTreeWidgetItem*> children[2];
    const CredentialConfig::Type types[2] = {CredentialConfig::Type::ACCESS,
                                             CredentialConfig::Type::OS};
    for (int i = 0; i < 2; ++i)
    {
        groups[i] = new QTreeWidgetItem();
        groups[i]->setText(0, groupText(types[i]));
        groups[i]->setIcon(0, QIcon(iconPath(types[i])));
        groups[i]->setFlags(groups[i]->flags() | group_flags);
    }

    for (const int index : order)
    {
        const bool os = credentials[index].type == CredentialConfig::Type::OS;
        children[os ? 1 : 0].append(make_item(credentials[index], index));
    }

    QList<QTreeWidgetItem*> shown;
    for (int i = 0; i < 2; ++i)
    {
        if (children[i].isEmpty())
        {
            delete groups[i];
            continue;
        }
        groups[i]->addChildren(children[i]);
        shown.append(groups[i]);
    }
    tree->addTopLevelItems(shown);

    for (QTreeWidgetItem* group : shown)
    {
        group->setFirstColumnSpanned(true);
        // An auto-tristate group shows its children's state by itself; setting it would set
        // every child again.
        if (!(group_flags & Qt::ItemIsAutoTristate))
            updateGroupCheckState(group);
        // Only the groups have children: expanding them is expanding all, without a walk over
        // every row.
        group->setExpanded(true);
    }

    tree->resizeColumnToContents(0);
}

// static
QList<int> CredentialTree::rowOrder(const QList<CredentialConfig>& credentials)
{
    // One collation key per entry, made once: comparing names afresh at every step of the sort
    // is what made a large tree slow to fill.
    QCollator collator;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(credentials.size()));
    for (const CredentialConfig& credential : credentials)
        keys.push_back(collator.sortKey(credential.name));

    QList<int> order(credentials.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b)
                     {
                         const bool a_os = credentials[a].type == CredentialConfig::Type::OS;
                         const bool b_os = credentials[b].type == CredentialConfig::Type::OS;
                         if (a_os != b_os)
                             return b_os;
                         return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) <
                                0;
                     });
    return order;
}

// static
void CredentialTree::updateGroupCheckState(QTreeWidgetItem* group)
{
    int enabled = 0;
    int checked = 0;
    for (int i = 0; i < group->childCount(); ++i)
    {
        const QTreeWidgetItem* child = group->child(i);
        if (!(child->flags() & Qt::ItemIsEnabled))
            continue;
        ++enabled;
        if (child->checkState(0) == Qt::Checked)
            ++checked;
    }
    if (enabled == 0)
        return;

    if (checked == 0)
        group->setCheckState(0, Qt::Unchecked);
    else if (checked == enabled)
        group->setCheckState(0, Qt::Checked);
    else
        group->setCheckState(0, Qt::PartiallyChecked);
}

// static
void CredentialTree::setCheckState(QTreeWidget* tree, Qt::CheckState state)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        // An item without a box has no check-state data at all.
        if (group->data(0, Qt::CheckStateRole).isValid())
            group->setCheckState(0, state);
    }
}

// static
QList<int> CredentialTree::checkedIndexes(const QTreeWidget* tree)
{
    QList<int> result;
    for (QTreeWidgetItemIterator it(
             const_cast<QTreeWidget*>(tree),
             QTreeWidgetItemIterator::Checked | QTreeWidgetItemIterator::NoChildren);
         *it; ++it)
    {
        result.append((*it)->data(0, Qt::UserRole).toInt());
    }
    return result;
}

// static
QString CredentialTree::groupText(CredentialConfig::Type type)
{
    return CredentialListModel::typeText(type);
}

// static
QString CredentialTree::iconPath(CredentialConfig::Type type)
{
    return type == CredentialConfig::Type::OS ? QStringLiteral(":/img/key-os.svg")
                                              : QStringLiteral(":/img/keys.svg");
}
