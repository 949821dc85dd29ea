#ifndef COMMON_SYS_INFO_SYS_INFO_REPORT_H
#define COMMON_SYS_INFO_SYS_INFO_REPORT_H

#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;
class QXmlStreamWriter;

// What one system-information page shows, as titled tables of rows that remember their depth in
// the page's tree, written as one HTML document: indented into a file the user chose, or as one
// line for printing. The MCP connector reads the tables themselves.
//
// The tables and the writer need no widget; the steps that read a QTreeWidget (addTree, addItems,
// addRow) are built with the category pages, in the widget library, and only those pages call
// them. A plain value used on one thread (the GUI thread).
class SysInfoReport
{
public:
    struct Row
    {
        QStringList values;
        // 0 for a top-level item, 1 for its children, and so on.
        int level = 0;
    };

    struct Table
    {
        QString title;        // Empty: no heading.
        QStringList columns;  // Empty: no header row.
        QList<Row> rows;
    };

    // One table of every item of |tree| (none for a null or empty tree), headed by the tree's
    // header texts, all columns and all items, hidden or collapsed ones included.
    void addTree(const QString& title, const QTreeWidget* tree);
    // One table of |items| and their descendants under |columns| (none when |items| is empty).
    void addItems(const QString& title, const QList<QString>& columns,
                  const QList<QTreeWidgetItem*>& items);
    // Appends |item|'s first |column_count| texts at |level|, then its children one level deeper,
    // in the order the tree shows them.
    static void addRow(Table* table, const QTreeWidgetItem* item, int column_count, int level);

    void addTable(Table table);
    const QList<Table>& tables() const { return tables_; }
    // One line above the tables that says what they leave out (as that the host sent more than
    // the page shows); none by default.
    void addNotice(const QString& text);
    const QStringList& notices() const { return notices_; }

    void write(QXmlStreamWriter* writer) const;
    // The document on one line.
    QString toString() const;
    // Writes the document, indented by tabs, through a temporary file that replaces |path| only
    // when every byte was written; the file is readable by its owner alone, also when it replaces
    // an older one (a report can hold product keys and user names). On failure the previous file
    // stays as it was and |error| (when not null) gets the reason.
    bool save(const QString& path, QString* error) const;

    // |text| with every character that an XML document cannot carry (the C0 controls other than
    // tab, line feed and carriage return, unpaired surrogates, U+FFFE and U+FFFF) replaced by
    // U+FFFD, so that host text is never dropped without a trace.
    static QString xmlSafe(const QString& text);

private:
    QList<Table> tables_;
    QStringList notices_;
};

#endif  // COMMON_SYS_INFO_SYS_INFO_REPORT_H
