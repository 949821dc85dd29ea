#include "client/ui/router_admin/relay_list_model.h"

#include <QIcon>

RelayListModel::RelayListModel(QObject* parent)
    : RouterRowsModel(parent, COLUMN_COUNT,
                      [](const proto::router::RelayInfo& row) -> qint64 { return row.entry_id(); })
{
}

RelayListModel::~RelayListModel() = default;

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
            return versionText(relay.version());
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
                &rows_, [](const Relay& r) { return QString::fromStdString(r.ip_address()); });
            break;
        case COLUMN_CONNECT_TIME:
            sortRows<Relay>(&rows_, [](const Relay& a, const Relay& b)
                            { return a.timepoint() < b.timepoint(); });
            break;
        case COLUMN_POOL_SIZE:
            sortRows<Relay>(&rows_, [](const Relay& a, const Relay& b)
                            { return a.pool_size() < b.pool_size(); });
            break;
        case COLUMN_VERSION:
        case COLUMN_COMPUTER_NAME:
        case COLUMN_ARCHITECTURE:
        case COLUMN_OPERATING_SYSTEM:
            sortRowsByText<Relay>(&rows_, [column](const Relay& r) { return textAt(r, column); });
            break;
        default:
            break;
    }
}
