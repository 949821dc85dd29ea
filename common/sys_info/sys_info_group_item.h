#ifndef COMMON_SYS_INFO_SYS_INFO_GROUP_ITEM_H
#define COMMON_SYS_INFO_SYS_INFO_GROUP_ITEM_H

#include <QList>
#include <QString>
#include <QTreeWidgetItem>

#include <string>

// A group row of a category page: an icon and a caption in column 0 over the given rows, which it
// adopts. Rows and their own rows (two levels, no deeper) that have no icon take the group's, so a
// row that brings its own icon keeps it.
//
// GUI thread only; owned by its tree or parent item like any tree item.
class SysInfoGroupItem : public QTreeWidgetItem
{
public:
    SysInfoGroupItem(const char* icon_path, const QString& text,
                     const QList<QTreeWidgetItem*>& children);
    ~SysInfoGroupItem() override;

    // A parameter row: |label| in column 0, |value| in column 1.
    static QTreeWidgetItem* row(const QString& label, const QString& value);
    // The same with a UTF-8 value from a message.
    static QTreeWidgetItem* row(const QString& label, const std::string& value);
    // Appends a row of |label| and the text |value| to |rows| when the text is not empty.
    static void addText(QList<QTreeWidgetItem*>* rows, const QString& label,
                        const std::string& value);
    // A row with an icon of its own in column 0.
    static QTreeWidgetItem* row(const char* icon_path, const QString& label, const QString& value);
};

#endif  // COMMON_SYS_INFO_SYS_INFO_GROUP_ITEM_H
