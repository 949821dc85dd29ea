// The steps of SysInfoReport that read a QTreeWidget. They are built with the category pages, in
// the widget library, so that the report's tables and writer stay free of widgets.

#include "common/sys_info/sys_info_report.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace
{

QString cellText(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::DisplayRole).toString();
}

}  // namespace

void SysInfoReport::addTree(const QString& title, const QTreeWidget* tree)
{
    if (!tree || tree->topLevelItemCount() == 0)
        return;

    Table table;
    table.title = title;
    const int column_count = tree->columnCount();

    if (const QTreeWidgetItem* header = tree->headerItem(); header && column_count > 0)
    {
        for (int column = 0; column < column_count; ++column)
            table.columns.append(cellText(header, column));
    }

    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        addRow(&table, tree->topLevelItem(i), column_count, 0);

    addTable(std::move(table));
}

void SysInfoReport::addItems(const QString& title, const QList<QString>& columns,
                             const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty())
        return;

    Table table;
    table.title = title;
    table.columns = columns;
    for (const QTreeWidgetItem* item : items)
        addRow(&table, item, static_cast<int>(columns.size()), 0);

    addTable(std::move(table));
}

// static
void SysInfoReport::addRow(Table* table, const QTreeWidgetItem* item, int column_count, int level)
{
    Row row;
    row.level = level;
    for (int column = 0; column < column_count; ++column) row.values.append(cellText(item, column));
    table->rows.append(std::move(row));

    // child() applies a pending sort of the children first, so the rows follow what the tree
    // shows.
    for (int i = 0; i < item->childCount(); ++i)
        addRow(table, item->child(i), column_count, level + 1);
}
