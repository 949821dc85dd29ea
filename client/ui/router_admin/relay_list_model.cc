#include "client/ui/router_admin/relay_list_model.h"

#include <QIcon>

RelayListModel::RelayListModel(QObject* parent) : RouterTableModel(parent) {}

RelayListModel::~RelayListModel() = default;

void RelayListModel::setRelays(const proto::router::RelayList& list)
{
    beginResetModel();
    relays_ = QList<proto::router::RelayInfo>(list.relay().begin(), list.relay().end());
    applySort();
    endResetModel();
}

void RelayListModel::clear()
{
    beginResetModel();
    relays_.clear();
    endResetModel();
}

const proto::router::RelayInfo* RelayListModel::relayAt(int row) const
{
    if (row < 0 || row >= relays_.size())
        return nullptr;
    return &relays_[row];
}

int RelayListModel::rowOf(long long entry_id) const
{
    for (qsizetype row = 0; row < relays_.size(); ++row)
    {
        if (relays_[row].entry_id() == entry_id)
            return static_cast<int>(row);
    }
    return -1;
}

// static
QString RelayListModel::versionText(const proto::router::RelayInfo& relay)
{
    const proto::peer::Version& version = relay.version();
    return QStringLiteral("%1.%2.%3")
        .arg(version.major())
        .arg(version.minor())
        .arg(version.patch());
}

// static
QString RelayListModel::textAt(const proto::router::RelayInfo& relay, int column)
{
    switch (column)
    {
        case COLUMN_ADDRESS:
            return QString::fromStdString(relay.ip_address());
        case COLUMN_CONNECT_TIME:
            return localTime(relay.timepoint(), QLocale::ShortFormat);
        case COLUMN_POOL_SIZE:
            return QString::number(relay.pool_size());
        case COLUMN_VERSION:
            return versionText(relay);
        case COLUMN_COMPUTER_NAME:
            return QString::fromStdString(relay.computer_name());
        case COLUMN_ARCHITECTURE:
            return QString::fromStdString(relay.architecture());
        case COLUMN_OPERATING_SYSTEM:
            return QString::fromStdString(relay.os_name());
        default:
            return QString();
    }
}

int RelayListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(relays_.size());
}

int RelayListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant RelayListModel::data(const QModelIndex& index, int role) const
{
    const proto::router::RelayInfo* relay = relayAt(index.row());
    if (!relay || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return QVariant();
    if (role == Qt::DisplayRole)
        return textAt(*relay, index.column());
    if (role == Qt::DecorationRole && index.column() == COLUMN_ADDRESS)
        return QIcon(QStringLiteral(":/img/stack.svg"));
    return QVariant();
}

QVariant RelayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
        case COLUMN_ADDRESS:
            return tr("Address");
        case COLUMN_CONNECT_TIME:
            return tr("Connect Time");
        case COLUMN_POOL_SIZE:
            return tr("Pool Size");
        case COLUMN_VERSION:
            return tr("Version");
        case COLUMN_COMPUTER_NAME:
            return tr("Computer Name");
        case COLUMN_ARCHITECTURE:
            return tr("Architecture");
        case COLUMN_OPERATING_SYSTEM:
            return tr("Operating System");
        default:
            return QVariant();
    }
}

void RelayListModel::applySort()
{
    const int column = sortColumn();
    using Relay = proto::router::RelayInfo;
    switch (column)
    {
        case COLUMN_ADDRESS:
            sortRowsByCollation<Relay>(
                &relays_, [](const Relay& r) { return QString::fromStdString(r.ip_address()); });
            break;
        case COLUMN_CONNECT_TIME:
            sortRows<Relay>(&relays_, [](const Relay& a, const Relay& b)
                            { return a.timepoint() < b.timepoint(); });
            break;
        case COLUMN_POOL_SIZE:
            sortRows<Relay>(&relays_, [](const Relay& a, const Relay& b)
                            { return a.pool_size() < b.pool_size(); });
            break;
        case COLUMN_VERSION:
        case COLUMN_COMPUTER_NAME:
        case COLUMN_ARCHITECTURE:
        case COLUMN_OPERATING_SYSTEM:
            sortRowsByText<Relay>(
                &relays_, [column](const Relay& r) { return textAt(r, column); });
            break;
        default:
            break;
    }
}

qint64 RelayListModel::idAt(int row) const
{
    const proto::router::RelayInfo* relay = relayAt(row);
    return relay ? relay->entry_id() : 0;
}
