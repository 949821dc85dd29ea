#include "common/sys_info/sys_info_rows.h"

#include <QTreeWidget>

QTreeWidgetItem* sysInfoRow(const QString& label, const QString& value)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, label);
    item->setText(1, value);
    return item;
}

QTreeWidgetItem* sysInfoRow(const QString& label, const std::string& value)
{
    return sysInfoRow(label, QString::fromStdString(value));
}

QTreeWidgetItem* sysInfoGroup(const QIcon& icon, const QString& text,
                              const QList<QTreeWidgetItem*>& rows)
{
    auto* group = new QTreeWidgetItem();
    group->setIcon(0, icon);
    group->setText(0, text);
    for (QTreeWidgetItem* row : rows)
    {
        if (row->icon(0).isNull())
            row->setIcon(0, icon);
        for (int i = 0; i < row->childCount(); ++i)
        {
            QTreeWidgetItem* child = row->child(i);
            if (child->icon(0).isNull())
                child->setIcon(0, icon);
        }
    }
    group->addChildren(rows);
    return group;
}

QTreeWidgetItem* sysInfoListRow(const QIcon& icon, const QStringList& texts)
{
    auto* item = new QTreeWidgetItem();
    item->setIcon(0, icon);
    for (int column = 0; column < texts.size(); ++column) item->setText(column, texts[column]);
    return item;
}

QString sysInfoNumberedLabel(const QString& single, const QString& numbered, int index, int count)
{
    return count == 1 ? single : numbered.arg(index + 1);
}

void sysInfoExpandTopLevel(QTreeWidget* tree)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setExpanded(true);
}
