#ifndef COMMON_SYS_INFO_SYS_INFO_ROWS_H
#define COMMON_SYS_INFO_SYS_INFO_ROWS_H

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>

class QTreeWidget;
class QTreeWidgetItem;

// Row builders of the list pages, beside the group rows of SysInfoGroupItem.

// A row of a list page, which compares with another by a column given rather than the tree's:
// a long list is sorted before its rows go into the tree (SysInfoWidget::fillTree), and the tree
// sorts by the same rule when the user sorts.
class SysInfoListItem : public QTreeWidgetItem
{
public:
    SysInfoListItem();

    // Whether this row goes before |other| when |column| sorts in ascending order: by default
    // the column's texts, compared as the tree compares them.
    virtual bool lessThan(const SysInfoListItem& other, int column) const;

    bool operator<(const QTreeWidgetItem& other) const override;
};

// A row of a list page: |texts| in columns 0, 1, ... and |icon| in column 0.
QTreeWidgetItem* sysInfoListRow(const QIcon& icon, const QStringList& texts);

// Expands the top-level rows of |tree| only (deeper groups stay as they are).
void sysInfoExpandTopLevel(QTreeWidget* tree);

// "Label" for a list of one entry, else "Label #n" numbered from 1: the labels of repeated values.
QString sysInfoNumberedLabel(const QString& single, const QString& numbered, int index, int count);

#endif  // COMMON_SYS_INFO_SYS_INFO_ROWS_H
