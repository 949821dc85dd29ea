#include "client/ui/management/local_host_list_model.h"

#include "base/strings/name_collator.h"
#include "common/text/display_text.h"
#include "common/text/formatter.h"

#include <QCollatorSortKey>
#include <QDateTime>
#include <QIcon>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{

QString timeText(qint64 time)
{
    if (time <= 0)
        return QString();
    return Formatter::timeToString(time);
}

QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Pieces of a fill's work: each is a few milliseconds at most (the last merge of a million rows
// a few tens), so that a slice ends soon after its deadline.
constexpr size_t kFillKeyStep = 2048;
constexpr size_t kFillRun = 16384;
constexpr size_t kFillIndexStep = 16384;

}  // namespace

// static
LocalHostListModel::Row LocalHostListModel::Row::of(const LocalHostConfig& host)
{
    Row row;
    row.id = host.id;
    row.group_id = host.group_id;
    row.create_time = host.create_time;
    row.modify_time = host.modify_time;
    row.connect_time = host.connect_time;
    row.name = host.name;
    row.address = host.address;
    row.comment = host.comment;
    row.valid = host.isValid();
    return row;
}

LocalHostConfig LocalHostListModel::Row::toConfig() const
{
    LocalHostConfig host;
    host.id = id;
    host.group_id = group_id;
    host.create_time = create_time;
    host.modify_time = modify_time;
    host.connect_time = connect_time;
    host.name = name;
    host.address = address;
    host.comment = comment;
    return host;
}

// A new list on its way in: its rows, then the sort made a piece at a time over their indexes,
// then the lookups the model keeps beside its rows, built before they are swapped in.
struct LocalHostListModel::Fill
{
    enum Stage
    {
        KEYS,
        RUNS,
        MERGES,
        INDEX,
        INSTALL
    };

    QList<Row> rows;
    int column = -1;
    Qt::SortOrder order = Qt::AscendingOrder;
    Stage stage = KEYS;
    size_t pos = 0;
    size_t width = 0;
    // The sort texts of the rows, by index: collation keys for names and addresses, the shown
    // text for comments.
    std::vector<QCollatorSortKey> keys;
    std::vector<QString> texts;
    std::vector<int> sorted;
    std::unordered_map<qint64, SortKey> sort_keys;
    QHash<qint64, int> row_index;
};

LocalHostListModel::LocalHostListModel(QObject* parent)
    : KeyedTableModel(parent),
      icon_plain_(QStringLiteral(":/img/computer.svg")),
      icon_online_(QStringLiteral(":/img/computer-online.svg")),
      icon_offline_(QStringLiteral(":/img/computer-offline.svg")),
      icon_unknown_(QStringLiteral(":/img/computer-unknown.svg")),
      collator_(nameCollator())
{
}

LocalHostListModel::~LocalHostListModel() = default;

int LocalHostListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(hosts_.size());
}

int LocalHostListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant LocalHostListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();

    switch (section)
    {
        case COLUMN_NAME:
            return tr("Name");
        case COLUMN_ADDRESS:
            return tr("Address / ID");
        case COLUMN_COMMENT:
            return tr("Comment");
        case COLUMN_CREATED:
            return tr("Created");
        case COLUMN_MODIFIED:
            return tr("Modified");
        case COLUMN_LAST_CONNECT:
            return tr("Last Connect");
        case COLUMN_STATUS:
            return tr("Status");
        default:
            return QVariant();
    }
}

QVariant LocalHostListModel::data(const QModelIndex& index, int role) const
{
    const Row* host = hostAt(index.row());
    if (!host || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return QVariant();

    switch (role)
    {
        case Qt::DisplayRole:
            return cutDisplayText(textAt(*host, index.column()));

        case Qt::DecorationRole:
        {
            if (index.column() != COLUMN_NAME)
                return QVariant();
            if (!host->valid)
                return icon_unknown_;
            const auto status = statuses_.constFind(host->id);
            if (status != statuses_.cend())
            {
                switch (*status)
                {
                    case OnlineStatus::ONLINE:
                        return icon_online_;
                    case OnlineStatus::OFFLINE:
                        return icon_offline_;
                    case OnlineStatus::SKIPPED:
                        return icon_unknown_;
                }
            }
            return icon_plain_;
        }

        case Qt::ToolTipRole:
            if (index.column() == COLUMN_COMMENT)
                return host->comment;
            return QVariant();

        default:
            return QVariant();
    }
}

const LocalHostListModel::Row* LocalHostListModel::hostAt(int row) const
{
    if (row < 0 || row >= hosts_.size())
        return nullptr;
    return &hosts_[row];
}

int LocalHostListModel::rowOf(qint64 host_id) const
{
    if (row_index_dirty_)
        rebuildIndex();
    return row_index_.value(host_id, -1);
}

QList<LocalHostConfig> LocalHostListModel::hostConfigs() const
{
    QList<LocalHostConfig> hosts;
    hosts.reserve(hosts_.size());
    for (const Row& row : hosts_) hosts.append(row.toConfig());
    return hosts;
}

void LocalHostListModel::setHosts(const QList<LocalHostConfig>& hosts)
{
    fill_.reset();
    beginResetModel();
    hosts_.clear();
    hosts_.reserve(hosts.size());
    for (const LocalHostConfig& host : hosts) hosts_.append(Row::of(host));
    statuses_.clear();
    sort_keys_.clear();
    applySort();
    row_index_dirty_ = true;
    endResetModel();
}

void LocalHostListModel::beginFill()
{
    fill_ = std::make_unique<Fill>();
}

void LocalHostListModel::appendToFill(const QList<LocalHostConfig>& hosts)
{
    if (!fill_)
        return;
    for (const LocalHostConfig& host : hosts) fill_->rows.append(Row::of(host));
}

void LocalHostListModel::cancelFill()
{
    fill_.reset();
}

bool LocalHostListModel::continueFill(const QDeadlineTimer& deadline)
{
    if (!fill_)
        return true;
    // One step at least, so that a small list is in place after one call.
    do
    {
        if (doFillStep(*fill_))
        {
            fill_.reset();
            return true;
        }
    } while (!deadline.hasExpired());
    return false;
}

bool LocalHostListModel::doFillStep(Fill& fill)
{
    const size_t count = static_cast<size_t>(fill.rows.size());
    const bool keyed = fill.column == COLUMN_NAME || fill.column == COLUMN_ADDRESS;

    if (fill.column != sort_column_ || fill.order != sort_order_)
    {
        // The view asked for another order meanwhile: sort for that one.
        fill.column = sort_column_;
        fill.order = sort_order_;
        fill.stage = Fill::KEYS;
        fill.pos = 0;
        fill.keys.clear();
        fill.texts.clear();
        fill.sort_keys.clear();
        fill.row_index.clear();
        return false;
    }

    const int column = fill.column;
    const bool ascending = fill.order == Qt::AscendingOrder;
    auto less = [&fill, column](int a, int b)
    {
        const Row& x = fill.rows[a];
        const Row& y = fill.rows[b];
        switch (column)
        {
            case COLUMN_NAME:
            case COLUMN_ADDRESS:
                return fill.keys[static_cast<size_t>(a)].compare(
                           fill.keys[static_cast<size_t>(b)]) < 0;
            case COLUMN_COMMENT:
                return fill.texts[static_cast<size_t>(a)] < fill.texts[static_cast<size_t>(b)];
            case COLUMN_CREATED:
                return x.create_time < y.create_time;
            case COLUMN_MODIFIED:
                return x.modify_time < y.modify_time;
            case COLUMN_LAST_CONNECT:
                return x.connect_time < y.connect_time;
            default:
                // No sort, or the status, which no row of a new list has yet.
                return false;
        }
    };
    auto in_order = [&less, ascending](int a, int b)
    {
        return ascending ? less(a, b) : less(b, a);
    };

    switch (fill.stage)
    {
        case Fill::KEYS:
        {
            if (fill.pos == 0)
            {
                fill.sorted.resize(count);
                std::iota(fill.sorted.begin(), fill.sorted.end(), 0);
                if (keyed)
                    fill.keys.reserve(count);
                else if (column == COLUMN_COMMENT)
                    fill.texts.reserve(count);
            }
            const size_t end = std::min(count, fill.pos + kFillKeyStep);
            for (size_t i = fill.pos; i < end; ++i)
            {
                const Row& row = fill.rows[static_cast<qsizetype>(i)];
                if (keyed)
                    fill.keys.push_back(collator_.sortKey(textAt(row, column)));
                else if (column == COLUMN_COMMENT)
                    fill.texts.push_back(textAt(row, column));
            }
            fill.pos = end;
            if (fill.pos >= count)
            {
                fill.stage = Fill::RUNS;
                fill.pos = 0;
            }
            return false;
        }

        case Fill::RUNS:
        {
            const bool sorting = column >= COLUMN_NAME && column <= COLUMN_LAST_CONNECT;
            const size_t end = std::min(count, fill.pos + kFillRun);
            if (sorting)
                std::stable_sort(fill.sorted.begin() + static_cast<ptrdiff_t>(fill.pos),
                                 fill.sorted.begin() + static_cast<ptrdiff_t>(end), in_order);
            fill.pos = end;
            if (!sorting || fill.pos >= count)
            {
                fill.stage = sorting ? Fill::MERGES : Fill::INDEX;
                fill.pos = 0;
                fill.width = kFillRun;
            }
            return false;
        }

        case Fill::MERGES:
        {
            if (fill.width >= count)
            {
                fill.stage = Fill::INDEX;
                fill.pos = 0;
                return false;
            }
            const size_t middle = std::min(count, fill.pos + fill.width);
            const size_t end = std::min(count, fill.pos + 2 * fill.width);
            auto begin = fill.sorted.begin();
            if (middle < end)
                std::inplace_merge(begin + static_cast<ptrdiff_t>(fill.pos),
                                   begin + static_cast<ptrdiff_t>(middle),
                                   begin + static_cast<ptrdiff_t>(end), in_order);
            fill.pos = end;
            if (fill.pos >= count)
            {
                fill.pos = 0;
                fill.width *= 2;
            }
            return false;
        }

        case Fill::INDEX:
        {
            // Row of an id, the first one winning: walked from the last sorted row up.
            if (fill.pos == 0)
            {
                fill.row_index.reserve(static_cast<qsizetype>(count));
                if (keyed)
                    fill.sort_keys.reserve(count);
            }
            const size_t end = std::min(count, fill.pos + kFillIndexStep);
            for (size_t i = fill.pos; i < end; ++i)
            {
                const size_t at = count - 1 - i;
                const int index = fill.sorted[at];
                const Row& row = fill.rows[index];
                fill.row_index.insert(row.id, static_cast<int>(at));
                if (keyed)
                {
                    fill.sort_keys.insert_or_assign(
                        row.id,
                        SortKey{textAt(row, column), fill.keys[static_cast<size_t>(index)]});
                }
            }
            fill.pos = end;
            if (fill.pos >= count)
                fill.stage = Fill::INSTALL;
            return false;
        }

        case Fill::INSTALL:
            break;
    }

    QList<Row> rows;
    rows.reserve(static_cast<qsizetype>(count));
    for (int index : fill.sorted) rows.append(std::move(fill.rows[index]));
    fill.rows.clear();
    fill.keys.clear();
    fill.texts.clear();

    beginResetModel();
    hosts_ = std::move(rows);
    statuses_.clear();
    sort_keys_ = std::move(fill.sort_keys);
    sort_keys_column_ = keyed ? column : -1;
    row_index_ = std::move(fill.row_index);
    row_index_dirty_ = false;
    endResetModel();
    return true;
}

bool LocalHostListModel::updateHosts(QList<LocalHostConfig> configs)
{
    QList<Row> hosts;
    hosts.reserve(configs.size());
    for (const LocalHostConfig& config : configs) hosts.append(Row::of(config));
    configs.clear();

    QSet<qint64> new_ids;
    new_ids.reserve(hosts.size());
    for (const Row& host : hosts) new_ids.insert(host.id);

    // The rows that go, as blocks of neighbours from the last one up: a block leaves in one
    // announcement. Rows that go from all over a large list would make as many blocks, each
    // moving the rows after it; then the list is built again in one reset.
    std::vector<std::pair<int, int>> blocks;
    for (int row = static_cast<int>(hosts_.size()) - 1; row >= 0; --row)
    {
        if (new_ids.contains(hosts_[row].id))
            continue;
        const int last = row;
        while (row > 0 && !new_ids.contains(hosts_[row - 1].id)) --row;
        blocks.emplace_back(row, last);
        if (blocks.size() > kMaxRemovedBlocks)
        {
            doResetMerge(new_ids, std::move(hosts));
            return true;
        }
    }
    for (const auto& [first, last] : blocks) doRemoveRows(first, last);

    // After the removals the index is rebuilt once; the first row wins for a repeated id. The
    // rows changed in place are announced as one range: a view handles each signal on its own,
    // which for a whole large group costs far more than one repaint.
    QList<Row> added;
    int first_updated = -1;
    int last_updated = -1;
    for (Row& host : hosts)
    {
        const int row = rowOf(host.id);
        if (row == -1)
        {
            added.append(std::move(host));
            continue;
        }
        // A view walks every row of a changed range, a group's worth for a synchronisation
        // that touched a few: only rows that look different are announced.
        const bool looks_alike = looksAlike(hosts_[row], host);
        hosts_[row] = std::move(host);
        if (looks_alike)
            continue;
        first_updated = first_updated == -1 ? row : std::min(first_updated, row);
        last_updated = std::max(last_updated, row);
    }
    if (first_updated != -1)
    {
        Q_EMIT dataChanged(index(first_updated, 0), index(last_updated, COLUMN_COUNT - 1),
                           {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole});
    }

    if (!added.isEmpty())
    {
        const int first = static_cast<int>(hosts_.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
        hosts_.append(added);
        row_index_dirty_ = true;
        endInsertRows();
    }

    sort(sort_column_, sort_order_);
    return false;
}

void LocalHostListModel::doResetMerge(const QSet<qint64>& new_ids, QList<Row> hosts)
{
    beginResetModel();
    QList<Row> kept;
    kept.reserve(new_ids.size());
    for (Row& host : hosts_)
    {
        if (new_ids.contains(host.id))
        {
            kept.append(std::move(host));
            continue;
        }
        statuses_.remove(host.id);
        sort_keys_.erase(host.id);
    }
    hosts_ = std::move(kept);
    row_index_dirty_ = true;

    QList<Row> added;
    for (Row& host : hosts)
    {
        const int row = rowOf(host.id);
        if (row == -1)
            added.append(std::move(host));
        else
            hosts_[row] = std::move(host);
    }
    hosts_.append(std::move(added));
    applySort();
    row_index_dirty_ = true;
    endResetModel();
}

bool LocalHostListModel::updateHost(const LocalHostConfig& host)
{
    const int row = rowOf(host.id);
    if (row == -1)
        return false;
    hosts_[row] = Row::of(host);
    emitRowChanged(row);
    return true;
}

bool LocalHostListModel::removeHost(qint64 host_id)
{
    const int row = rowOf(host_id);
    if (row == -1)
        return false;
    doRemoveRow(row);
    return true;
}

int LocalHostListModel::removeHosts(const QList<qint64>& host_ids, int* first_row)
{
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(host_ids.size()));
    for (qint64 id : host_ids)
    {
        if (const int row = rowOf(id); row != -1)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (first_row)
        *first_row = rows.empty() ? -1 : rows.front();
    if (rows.empty())
        return 0;

    std::vector<std::pair<int, int>> blocks;
    for (size_t i = rows.size(); i > 0;)
    {
        const int last = rows[--i];
        int first = last;
        while (i > 0 && rows[i - 1] == first - 1) first = rows[--i];
        blocks.emplace_back(first, last);
    }

    if (blocks.size() <= kMaxRemovedBlocks)
    {
        for (const auto& [first, last] : blocks) doRemoveRows(first, last);
        return static_cast<int>(rows.size());
    }

    // Each block would move every row after it in the list and in the view.
    beginResetModel();
    std::vector<bool> gone(static_cast<size_t>(hosts_.size()), false);
    for (int row : rows) gone[static_cast<size_t>(row)] = true;
    QList<Row> kept;
    kept.reserve(hosts_.size() - static_cast<qsizetype>(rows.size()));
    for (qsizetype row = 0; row < hosts_.size(); ++row)
    {
        Row& host = hosts_[row];
        if (!gone[static_cast<size_t>(row)])
        {
            kept.append(std::move(host));
            continue;
        }
        statuses_.remove(host.id);
        sort_keys_.erase(host.id);
    }
    hosts_ = std::move(kept);
    row_index_dirty_ = true;
    endResetModel();
    return static_cast<int>(rows.size());
}

void LocalHostListModel::setConnectTime(qint64 host_id, qint64 time)
{
    const int row = rowOf(host_id);
    if (row == -1)
        return;
    hosts_[row].connect_time = time;
    emitRowChanged(row);
}

void LocalHostListModel::setOnlineStatus(qint64 host_id, OnlineStatus status)
{
    const int row = rowOf(host_id);
    if (row == -1)
        return;
    statuses_.insert(host_id, status);
    emitRowChanged(row);
}

void LocalHostListModel::clearOnlineStatuses()
{
    if (statuses_.isEmpty())
        return;
    statuses_.clear();
    if (hosts_.isEmpty())
        return;
    Q_EMIT dataChanged(index(0, 0), index(static_cast<int>(hosts_.size()) - 1, COLUMN_COUNT - 1),
                       {Qt::DisplayRole, Qt::DecorationRole});
}

void LocalHostListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= COLUMN_COUNT)
        return;

    sort_column_ = column;
    sort_order_ = order;

    reorderRows(
        [this](int row)
        {
            const Row* host = hostAt(row);
            return host ? host->id : 0;
        },
        [this](qint64 id) { return rowOf(id); },
        [this]()
        {
            applySort();
            row_index_dirty_ = true;
        });
}

QString LocalHostListModel::textAt(const Row& host, int column) const
{
    switch (column)
    {
        case COLUMN_NAME:
            return host.name;
        case COLUMN_ADDRESS:
            return host.address;
        case COLUMN_COMMENT:
            return oneLine(host.comment);
        case COLUMN_CREATED:
            return timeText(host.create_time);
        case COLUMN_MODIFIED:
            return timeText(host.modify_time);
        case COLUMN_LAST_CONNECT:
            return timeText(host.connect_time);
        case COLUMN_STATUS:
        {
            const auto status = statuses_.constFind(host.id);
            if (status == statuses_.cend())
                return QString();
            switch (*status)
            {
                case OnlineStatus::ONLINE:
                    return tr("Online");
                case OnlineStatus::OFFLINE:
                    return tr("Offline");
                case OnlineStatus::SKIPPED:
                    return tr("Skipped");
            }
            return QString();
        }
        default:
            return QString();
    }
}

// static
bool LocalHostListModel::looksAlike(const Row& a, const Row& b)
{
    return a.name == b.name && a.address == b.address && a.comment == b.comment &&
           a.create_time == b.create_time && a.modify_time == b.modify_time &&
           a.connect_time == b.connect_time && a.valid == b.valid;
}

bool LocalHostListModel::lessThan(const Row& a, const Row& b, int column) const
{
    switch (column)
    {
        case COLUMN_NAME:
        case COLUMN_ADDRESS:
            return collator_.compare(textAt(a, column), textAt(b, column)) < 0;
        case COLUMN_CREATED:
            return a.create_time < b.create_time;
        case COLUMN_MODIFIED:
            return a.modify_time < b.modify_time;
        case COLUMN_LAST_CONNECT:
            return a.connect_time < b.connect_time;
        default:
            return textAt(a, column) < textAt(b, column);
    }
}

void LocalHostListModel::applySort()
{
    if (sort_column_ < 0 || sort_column_ >= COLUMN_COUNT || hosts_.size() < 2)
        return;

    const int column = sort_column_;
    const bool ascending = sort_order_ == Qt::AscendingOrder;
    std::vector<int> order(static_cast<size_t>(hosts_.size()));
    std::iota(order.begin(), order.end(), 0);

    if (column == COLUMN_NAME || column == COLUMN_ADDRESS)
    {
        // One collation key per row instead of a collation per comparison, made again only for
        // a row whose text changed.
        if (sort_keys_column_ != column)
        {
            sort_keys_.clear();
            sort_keys_column_ = column;
        }
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (const Row& host : hosts_)
        {
            QString text = textAt(host, column);
            auto cached = sort_keys_.find(host.id);
            if (cached == sort_keys_.end())
            {
                QCollatorSortKey key = collator_.sortKey(text);
                cached =
                    sort_keys_.emplace(host.id, SortKey{std::move(text), std::move(key)}).first;
            }
            else if (cached->second.text != text)
            {
                cached->second.key = collator_.sortKey(text);
                cached->second.text = std::move(text);
            }
            keys.push_back(cached->second.key);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b)
                         {
                             const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
                             return ascending ? keys[x].compare(keys[y]) < 0
                                              : keys[y].compare(keys[x]) < 0;
                         });
    }
    else
    {
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b)
                         {
                             return ascending ? lessThan(hosts_[a], hosts_[b], column)
                                              : lessThan(hosts_[b], hosts_[a], column);
                         });
    }

    QList<Row> sorted;
    sorted.reserve(hosts_.size());
    for (int row : order) sorted.append(std::move(hosts_[row]));
    hosts_ = std::move(sorted);
    row_index_dirty_ = true;
}

void LocalHostListModel::emitRowChanged(int row)
{
    Q_EMIT dataChanged(index(row, 0), index(row, COLUMN_COUNT - 1),
                       {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole});
}

void LocalHostListModel::doRemoveRow(int row)
{
    doRemoveRows(row, row);
}

void LocalHostListModel::doRemoveRows(int first, int last)
{
    beginRemoveRows(QModelIndex(), first, last);
    for (int row = first; row <= last; ++row)
    {
        const qint64 id = hosts_[row].id;
        statuses_.remove(id);
        sort_keys_.erase(id);
    }
    hosts_.remove(first, last - first + 1);
    row_index_dirty_ = true;
    endRemoveRows();
}

void LocalHostListModel::rebuildIndex() const
{
    row_index_.clear();
    row_index_.reserve(hosts_.size());
    for (int row = static_cast<int>(hosts_.size()) - 1; row >= 0; --row)
        row_index_.insert(hosts_[row].id, row);
    row_index_dirty_ = false;
}
