#include "common/sys_info/sys_info_group_item.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>

namespace
{

// The icon of the resource |path|, made once: each new QIcon of an SVG file reads and parses it,
// and renders its own pixmaps, while copies share one. A page of some thousand rows would
// otherwise spend most of its time there. The icons go with the application, before the icon
// engines do.
QIcon cachedIcon(const char* path)
{
    static QHash<QString, QIcon>* icons = nullptr;
    if (!icons)
    {
        icons = new QHash<QString, QIcon>();
        qAddPostRoutine(
            []
            {
                delete icons;
                icons = nullptr;
            });
    }
    const QString name = QString::fromLatin1(path);
    auto it = icons->find(name);
    if (it == icons->end())
        it = icons->insert(name, QIcon(name));
    return *it;
}

}  // namespace

SysInfoGroupItem::SysInfoGroupItem(const char* icon_path, const QString& text,
                                   const QList<QTreeWidgetItem*>& children)
{
    const QIcon icon = cachedIcon(icon_path);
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
    item->setIcon(0, cachedIcon(icon_path));
    return item;
}

// static
void SysInfoGroupItem::addText(QList<QTreeWidgetItem*>* rows, const QString& label,
                               const std::string& value)
{
    if (!value.empty())
        rows->append(row(label, value));
}
