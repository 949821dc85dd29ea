#include "common/sys_info/sys_info_group_item.h"

#include <QHash>
#include <QIcon>

namespace
{

// The icon of the resource at |path|, one for every row that shows it: an icon made from a path
// reads and parses its image for itself, which a page of a thousand records paid a thousand times.
QIcon resourceIcon(const char* path)
{
    // Never destroyed: icons must not outlive the application's end in a static's destructor.
    static auto* const icons = new QHash<QString, QIcon>();
    const QString name = QString::fromLatin1(path);
    auto it = icons->constFind(name);
    if (it == icons->constEnd())
        it = icons->insert(name, QIcon(name));
    return *it;
}

}  // namespace

SysInfoGroupItem::SysInfoGroupItem(const char* icon_path, const QString& text,
                                   const QList<QTreeWidgetItem*>& children)
{
    const QIcon icon = resourceIcon(icon_path);
    setIcon(0, icon);
    setText(0, text);

    for (QTreeWidgetItem* child : children)
    {
        if (child->icon(0).isNull())
            child->setIcon(0, icon);
        for (int i = 0; i < child->childCount(); ++i)
        {
            QTreeWidgetItem* grandchild = child->child(i);
            if (grandchild->icon(0).isNull())
                grandchild->setIcon(0, icon);
        }
    }
    addChildren(children);
}

SysInfoGroupItem::~SysInfoGroupItem() = default;

// static
QTreeWidgetItem* SysInfoGroupItem::row(const QString& label, const QString& value)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, label);
    item->setText(1, value);
    return item;
}

// static
QTreeWidgetItem* SysInfoGroupItem::row(const QString& label, const std::string& value)
{
    return row(label, QString::fromStdString(value));
}

// static
QTreeWidgetItem* SysInfoGroupItem::row(const char* icon_path, const QString& label,
                                       const QString& value)
{
    QTreeWidgetItem* item = row(label, value);
    item->setIcon(0, resourceIcon(icon_path));
    return item;
}

// static
void SysInfoGroupItem::addText(QList<QTreeWidgetItem*>* rows, const QString& label,
                               const std::string& value)
{
    if (!value.empty())
        rows->append(row(label, value));
}
