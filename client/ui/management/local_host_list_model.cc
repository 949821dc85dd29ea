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

}  // namespace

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
    const LocalHostConfig* host = hostAt(index.row());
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
            if (!host->isValid())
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

const LocalHostConfig* LocalHostListModel::hostAt(int row) const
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

void LocalHostListModel::setHosts(const QList<LocalHostConfig>& hosts)
{
    beginResetModel();
    hosts_ = hosts;
    statuses_.clear();
    sort_keys_.clear();
    applySort();
    row_index_dirty_ = true;
    endResetModel();
}

bool LocalHostListModel::updateHosts(QList<LocalHostConfig> hosts)
{
    QSet<qint64> new_ids;
    new_ids.reserve(hosts.size());
    for (const LocalHostConfig& host : hosts) new_ids.insert(host.id);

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
    QList<LocalHostConfig> added;
    int first_updated = -1;
    int last_updated = -1;
    for (LocalHostConfig& host : hosts)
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

void LocalHostListModel::doResetMerge(const QSet<qint64>& new_ids, QList<LocalHostConfig> hosts)
{
    beginResetModel();
    QList<LocalHostConfig> kept;
    kept.reserve(new_ids.size());
    for (LocalHostConfig& host : hosts_)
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

    QList<LocalHostConfig> added;
    for (LocalHostConfig& host : hosts)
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
    hosts_[row] = host;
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
            const LocalHostConfig* host = hostAt(row);
            return host ? host->id : 0;
        },
        [this](qint64 id) { return rowOf(id); },
        [this]()
        {
            applySort();
            row_index_dirty_ = true;
        });
}

QString LocalHostListModel::textAt(const LocalHostConfig& host, int column) const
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
bool LocalHostListModel::looksAlike(const LocalHostConfig& a, const LocalHostConfig& b)
{
    return a.name == b.name && a.address == b.address && a.comment == b.comment &&
           a.create_time == b.create_time && a.modify_time == b.modify_time &&
           a.connect_time == b.connect_time && a.isValid() == b.isValid();
}

bool LocalHostListModel::lessThan(const LocalHostConfig& a, const LocalHostConfig& b,
                                  int column) const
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
        for (const LocalHostConfig& host : hosts_)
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

    QList<LocalHostConfig> sorted;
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
