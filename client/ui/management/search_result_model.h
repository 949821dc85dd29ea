#ifndef CLIENT_UI_MANAGEMENT_SEARCH_RESULT_MODEL_H
#define CLIENT_UI_MANAGEMENT_SEARCH_RESULT_MODEL_H

#include "client/config/local_host_config.h"
#include "client/router/router_host.h"
#include "client/ui/keyed_table_model.h"

#include <QCollator>
#include <QIcon>
#include <QList>

// The rows of the search page: the page of results shown now, local hosts of the address book and
// hosts found on the router in one list of four columns. Sorts by any column with a
// case-insensitive, numbers-by-value collation that keeps equal rows in their order, and finds,
// refreshes and removes the row of a local host that was edited or removed elsewhere. Holds one
// page at most, so lookups scan.
//
// GUI thread only; a child of the search page.
class SearchResultModel : public KeyedTableModel
{
    Q_OBJECT

public:
    enum Type : qint32
    {
        LOCAL_HOST = 0,
        ROUTER_HOST = 1
    };

    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ADDRESS = 1,
        COLUMN_GROUP = 2,
        COLUMN_COMMENT = 3,
        COLUMN_COUNT = 4
    };

    struct Row
    {
        Type type = LOCAL_HOST;
        // For a router row: id -1, group 0, the name shown, the comment and the host ID as text.
        LocalHostConfig local_host;
        RouterHost router_host;
        QString group_path;
    };

    explicit SearchResultModel(QObject* parent);
    ~SearchResultModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // Columns outside the four (the view passes -1 when its indicator is cleared) are ignored.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The text a cell shows and sorts by: line breaks of the comment become spaces, and a text
    // too long for any cell is cut (the row keeps it whole).
    static QString textAt(const Row& row, int column);

    // Replaces every row; the user's sort applies to them.
    void setRows(const QList<Row>& rows);
    void clear();

    // Null when out of range; valid until the next change of the model.
    const Row* rowAt(int row) const;
    // The first local row of the host; -1 for a negative id or when only router rows match.
    int rowOfEntry(qint64 local_host_id) const;

    // Replaces the local row's record and group path in place (the rows are not sorted again).
    // False when no local row shows the host.
    bool updateEntry(const LocalHostConfig& host, const QString& group_path);
    bool removeEntry(qint64 local_host_id);

private:
    struct Entry
    {
        Row row;
        // Unique within the model; follows the entry through sorting.
        quint64 key = 0;
    };

    int rowOfKey(quint64 key) const;
    void applySort();

    QList<Entry> entries_;
    quint64 next_key_ = 1;
    QCollator collator_;
    // Made once rather than per row and paint, which parsed the file each time.
    const QIcon icon_host_;
    const QIcon icon_unknown_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;

    Q_DISABLE_COPY(SearchResultModel)
};

#endif  // CLIENT_UI_MANAGEMENT_SEARCH_RESULT_MODEL_H
