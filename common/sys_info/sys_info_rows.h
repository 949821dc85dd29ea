#ifndef COMMON_SYS_INFO_SYS_INFO_ROWS_H
#define COMMON_SYS_INFO_SYS_INFO_ROWS_H

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

// Row builders of the category pages. Texts from the host arrive as UTF-8 and are shown as sent.

// A parameter row: |label| in column 0, |value| in column 1, no icon.
QTreeWidgetItem* sysInfoRow(const QString& label, const QString& value);
QTreeWidgetItem* sysInfoRow(const QString& label, const std::string& value);

// A group row showing |icon| and |text| in column 0 that adopts |rows| in order. Every row, and
// every child of a row, that has no icon of its own takes the group's.
QTreeWidgetItem* sysInfoGroup(const QIcon& icon, const QString& text,
                              const QList<QTreeWidgetItem*>& rows);

// A row of a list page: |texts| in columns 0, 1, ... and |icon| in column 0.
QTreeWidgetItem* sysInfoListRow(const QIcon& icon, const QStringList& texts);

// Expands the top-level rows of |tree| only (deeper groups stay as they are).
void sysInfoExpandTopLevel(QTreeWidget* tree);

// "Label" for a list of one entry, else "Label #n" numbered from 1: the labels of repeated values.
QString sysInfoNumberedLabel(const QString& single, const QString& numbered, int index, int count);

#endif  // COMMON_SYS_INFO_SYS_INFO_ROWS_H
