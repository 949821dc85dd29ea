#include "client/ui/credentials/credential_tree.h"

#include "client/ui/credentials/credential_list_model.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// static
void CredentialTree::fill(
    QTreeWidget* tree, const QList<CredentialConfig>& credentials,
    const std::function<QTreeWidgetItem*(const CredentialConfig&, int)>& make_item,
    Qt::ItemFlags group_flags)
{
    QTreeWidgetItem* groups[2];
    const CredentialConfig::Type types[2] = {CredentialConfig::Type::ACCESS,
                                             CredentialConfig::Type::OS};
    for (int i = 0; i < 2; ++i)
    {
        groups[i] = new QTreeWidgetItem(tree);
        groups[i]->setText(0, groupText(types[i]));
        groups[i]->setIcon(0, QIcon(iconPath(types[i])));
        groups[i]->setFlags(groups[i]->flags() | group_flags);
        groups[i]->setFirstColumnSpanned(true);
    }

    for (int i = 0; i < credentials.size(); ++i)
    {
        const bool os = credentials[i].type == CredentialConfig::Type::OS;
        groups[os ? 1 : 0]->addChild(make_item(credentials[i], i));
    }

    for (QTreeWidgetItem* group : groups)
    {
        if (group->childCount() == 0)
        {
            delete group;
            continue;
        }
        group->sortChildren(0, Qt::AscendingOrder);
        updateGroupCheckState(group);
    }

    tree->expandAll();
    tree->resizeColumnToContents(0);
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
