/*
 * Serves the cells, icons and tool tips of the search results and keeps the rows in the order of
 * the last valid sort. setRows gives each row a fresh key, and sort uses the keys to find rows
 * again once they have moved. Both order the rows through applySort, which compares the texts that
 * textAt produces for the cells. updateEntry and removeEntry locate their row with rowOfEntry and
 * so touch local rows only. The functions that change rows check that they run on the model's
 * thread.
 */
#include "client/ui/management/search_result_model.h"

#include "base/strings/name_collator.h"
#include "base/threading/thread_checker.h"
#include "common/text/display_text.h"

#include <QCollatorSortKey>
#include <QIcon>

#include <algorithm>
#include <numeric>
#include <vector>

SearchResultModel::SearchResultModel(QObject* parent)
    : KeyedTableModel(parent),
      collator_(nameCollator()),
      icon_host_(QStringLiteral(":/img/computer.svg")),
      icon_unknown_(QStringLiteral(":/img/computer-unknown.svg"))
{
}

SearchResultModel::~SearchResultModel() = default;

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat table: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, for which rowAt returns null, so it ends here as well.
    const Row* row = rowAt(index.row());
    if (!row || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return QVariant();

    switch (role)
    {
        case Qt::DisplayRole:
            return textAt(*row, index.column());

        case Qt::DecorationRole:
            if (index.column() != COLUMN_NAME)
                return QVariant();
            if (row->type == ROUTER_HOST || row->local_host.isValid())
                return icon_host_;
            return icon_unknown_;

        case Qt::ToolTipRole:
            if (index.column() == COLUMN_GROUP)
                return cutDisplayText(row->group_path, kMaxToolTipTextLength);
            // Taken from the record and not from textAt, so the tool tip keeps the line breaks
            // that the cell replaces.
            if (index.column() == COLUMN_COMMENT)
                return cutDisplayText(row->local_host.comment, kMaxToolTipTextLength);
            return QVariant();

        default:
            return QVariant();
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();

    switch (section)
    {
        case COLUMN_NAME:
            return tr("Name");
        case COLUMN_ADDRESS:
            return tr("Address / ID");
        case COLUMN_GROUP:
            return tr("Group");
        case COLUMN_COMMENT:
            return tr("Comment");
        default:
            return QVariant();
    }
}

void SearchResultModel::sort(int column, Qt::SortOrder order)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (column < 0 || column >= COLUMN_COUNT)
        return;

    // Stored before reorderRows, because the applySort callback reads both members. setRows uses
    // them later for new rows.
    sort_column_ = column;
    sort_order_ = order;

    // The callbacks translate a row to its key, a key back to its row, and do the reordering
    // between the two. Key 0 stands for no row: real keys start at 1, so rowOfKey(0) returns -1.
    reorderRows(
        [this](int row) -> qint64
        { return row >= 0 && row < entries_.size() ? static_cast<qint64>(entries_[row].key) : 0; },
        [this](qint64 key) { return rowOfKey(static_cast<quint64>(key)); },
        [this]() { applySort(); });
}

// static
QString SearchResultModel::textAt(const Row& row, int column)
{
    switch (column)
    {
        case COLUMN_NAME:
            return cutDisplayText(row.local_host.name);
        case COLUMN_ADDRESS:
            return cutDisplayText(row.local_host.address);
        case COLUMN_GROUP:
            return cutDisplayText(row.group_path);
        case COLUMN_COMMENT:
        {
            // Cut before the line breaks go, so that no pass runs over a huge comment.
            QString text = cutDisplayText(row.local_host.comment);
            // The pair goes first, or "one\r\ntwo" would end up with two spaces instead of one.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            text.replace(QLatin1Char('\r'), QLatin1Char(' '));
            return text;
        }
        default:
            return QString();
    }
}

void SearchResultModel::setRows(const QList<Row>& rows)
{
    DCHECK_ON_OBJECT_THREAD(this);
    beginResetModel();
    entries_.clear();
    entries_.reserve(rows.size());
    // next_key_ is not reset here or in clear, so a key from an earlier set of rows cannot come to
    // mean a new row.
    for (const Row& row : rows) entries_.append(Entry{row, next_key_++});
    // Sorted inside the reset, so that views read the rows in their final order and need no second
    // notification.
    applySort();
    endResetModel();
}

void SearchResultModel::clear()
{
    DCHECK_ON_OBJECT_THREAD(this);
    beginResetModel();
    entries_.clear();
    endResetModel();
}

const SearchResultModel::Row* SearchResultModel::rowAt(int row) const
{
    if (row < 0 || row >= entries_.size())
        return nullptr;
    return &entries_[row].row;
}

int SearchResultModel::rowOfEntry(qint64 local_host_id) const
{
    // Router rows carry the id -1, so a negative id does not identify a host.
    if (local_host_id < 0)
        return -1;
    for (int i = 0; i < entries_.size(); ++i)
    {
        const Row& row = entries_[i].row;
        if (row.type == LOCAL_HOST && row.local_host.id == local_host_id)
            return i;
    }
    return -1;
}

bool SearchResultModel::updateEntry(const LocalHostConfig& host, const QString& group_path)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const int row = rowOfEntry(host.id);
    if (row < 0)
        return false;

    entries_[row].row.local_host = host;
    entries_[row].row.group_path = group_path;
    // One signal covers the four cells of the row, whose neighbours are unchanged.
    Q_EMIT dataChanged(index(row, COLUMN_NAME), index(row, COLUMN_COMMENT),
                       {Qt::DisplayRole, Qt::ToolTipRole});
    return true;
}

bool SearchResultModel::removeEntry(qint64 local_host_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const int row = rowOfEntry(local_host_id);
    if (row < 0)
        return false;

    beginRemoveRows(QModelIndex(), row, row);
    entries_.removeAt(row);
    endRemoveRows();
    return true;
}

int SearchResultModel::rowOfKey(quint64 key) const
{
    for (int i = 0; i < entries_.size(); ++i)
    {
        if (entries_[i].key == key)
            return i;
    }
    return -1;
}

void SearchResultModel::applySort()
{
    // Until the first valid sort the column is -1 and the rows stay in the order in which setRows
    // received them.
    if (sort_column_ < 0 || sort_column_ >= COLUMN_COUNT)
        return;

    // One collation key per row instead of a collation per comparison.
    std::vector<QCollatorSortKey> keys;
    // keys[i] belongs to entries_[i], so the entries must not move until the sort of the index
    // list is finished.
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.push_back(collator_.sortKey(textAt(entry.row, sort_column_)));

    // Indexes are sorted in place of the entries: the names c, a, b turn 0, 1, 2 into 1, 2, 0.
    std::vector<int> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = sort_order_ == Qt::AscendingOrder;
    // Descending order swaps the operands instead of reversing an ascending result, so equal rows
    // keep their order in both directions. The comparison has to be strict, as stable_sort
    // requires it to be false for equal elements.
    std::stable_sort(
        order.begin(), order.end(),
        [&](int a, int b)
        { return ascending ? keys[a].compare(keys[b]) < 0 : keys[b].compare(keys[a]) < 0; });

    QList<Entry> sorted;
    sorted.reserve(entries_.size());
    // Each index occurs once in order, so no entry is moved from twice. The emptied entries are
    // then replaced as a whole.
    for (int i : order) sorted.append(std::move(entries_[i]));
    entries_ = std::move(sorted);
}
