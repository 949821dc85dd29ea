#include "client/ui/router_admin/client_list_model.h"

#include <QIcon>

ClientListModel::ClientListModel(QObject* parent)
    : RouterRowsModel(parent, COLUMN_COUNT,
                      [](const proto::router::ClientInfo& row) -> qint64 { return row.entry_id(); })
{
}

ClientListModel::~ClientListModel() = default;

// static
QString ClientListModel::textAt(const proto::router::ClientInfo& client, int column)
{
    switch (column)
    {
        case COLUMN_COMPUTER_NAME:
            return QString::fromStdString(client.computer_name());
        case COLUMN_USER_NAME:
            return QString::fromStdString(client.user_name());
        case COLUMN_IP_ADDRESS:
            return QString::fromStdString(client.ip_address());
        case COLUMN_CONNECT_TIME:
            return localTime(client.timepoint(), QLocale::ShortFormat);
        case COLUMN_VERSION:
            return versionText(client.version());
        case COLUMN_ARCHITECTURE:
            return QString::fromStdString(client.architecture());
        case COLUMN_OPERATING_SYSTEM:
            return QString::fromStdString(client.os_name());
        default:
            return QString();
    }
}

QVariant ClientListModel::data(const QModelIndex& index, int role) const
{
    const proto::router::ClientInfo* client = clientAt(index.row());
    if (!client || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return QVariant();
    if (role == Qt::DisplayRole)
        return textAt(*client, index.column());
    if (role == Qt::DecorationRole && index.column() == COLUMN_COMPUTER_NAME)
        return QIcon(QStringLiteral(":/img/computer.svg"));
    return QVariant();
}

QVariant ClientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
        case COLUMN_COMPUTER_NAME:
            return tr("Computer Name");
        case COLUMN_USER_NAME:
            return tr("User Name");
        case COLUMN_IP_ADDRESS:
            return tr("IP Address");
        case COLUMN_CONNECT_TIME:
            return tr("Connect Time");
        case COLUMN_VERSION:
            return tr("Version");
        case COLUMN_ARCHITECTURE:
            return tr("Architecture");
        case COLUMN_OPERATING_SYSTEM:
            return tr("Operating System");
        default:
            return QVariant();
    }
}

void ClientListModel::applySort()
{
    const int column = sortColumn();
    using Client = proto::router::ClientInfo;
    const auto text = [column](const Client& client)
    {
        return textAt(client, column);
    };
    switch (column)
    {
        case COLUMN_COMPUTER_NAME:
        case COLUMN_USER_NAME:
            sortRowsByCollation<Client>(&rows_, text);
            break;
        case COLUMN_CONNECT_TIME:
            sortRows<Client>(&rows_, [](const Client& a, const Client& b)
                             { return a.timepoint() < b.timepoint(); });
            break;
        case COLUMN_IP_ADDRESS:
        case COLUMN_VERSION:
        case COLUMN_ARCHITECTURE:
        case COLUMN_OPERATING_SYSTEM:
            sortRowsByText<Client>(&rows_, text);
            break;
        default:
            break;
    }
}
