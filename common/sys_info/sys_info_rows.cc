/*
 * Builds list rows without children and routes the tree's own comparison into the virtual
 * lessThan, so a subclass can change the order in one place.
 */
#include "common/sys_info/sys_info_rows.h"

#include <QTreeWidget>

SysInfoListItem::SysInfoListItem()
{
    // A row of a list: the view need not ask each of many rows for children when it lays them out.
    setFlags(flags() | Qt::ItemNeverHasChildren);
}

bool SysInfoListItem::lessThan(const SysInfoListItem& other, int column) const
{
    return text(column) < other.text(column);
}

bool SysInfoListItem::operator<(const QTreeWidgetItem& other) const
{
    const auto* theirs = dynamic_cast<const SysInfoListItem*>(&other);
    // An item of another class has no lessThan, so the base comparison decides.
    if (!theirs)
        return QTreeWidgetItem::operator<(other);
    const QTreeWidget* tree = treeWidget();
    // A row outside a tree has no sort column, so column 0 is compared.
    return lessThan(*theirs, tree ? tree->sortColumn() : 0);
}

QTreeWidgetItem* sysInfoListRow(const QIcon& icon, const QStringList& texts)
{
    auto* item = new SysInfoListItem();
    item->setIcon(0, icon);
    for (int column = 0; column < texts.size(); ++column) item->setText(column, texts[column]);
    return item;
}

QString sysInfoNumberedLabel(const QString& single, const QString& numbered, int index, int count)
{
    // With a count of 3, index 0 gives number 1 and index 2 gives 3.
    return count == 1 ? single : numbered.arg(index + 1);
}

void sysInfoExpandTopLevel(QTreeWidget* tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setExpanded(true);
}
