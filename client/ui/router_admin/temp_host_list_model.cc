#include "client/ui/router_admin/temp_host_list_model.h"

#include <QIcon>

TempHostListModel::TempHostListModel(QObject* parent)
    : RouterRowsModel(parent, COLUMN_COUNT,
                      [](const RouterTempHost& row) -> qint64
                      { return static_cast<qint64>(row.temp_id); })
{
}

TempHostListModel::~TempHostListModel() = default;

// static
QString TempHostListModel::textAt(const RouterTempHost& host, int column)
{
    switch (column)
    {
        case COLUMN_ID:
            return QString::number(host.temp_id);
        case COLUMN_COMPUTER_NAME:
            return host.computer_name;
        case COLUMN_OPERATING_SYSTEM:
            return host.os_name;
        case COLUMN_VERSION:
            return host.version;
        case COLUMN_ADDRESS:
            return host.address;
        case COLUMN_CONNECT_TIME:
            return host.connect_time == 0 ? QString()
                                          : localTime(host.connect_time, QLocale::ShortFormat);
        default:
            return QString();
    }
}

QVariant TempHostListModel::data(const QModelIndex& index, int role) const
{
    const RouterTempHost* host = hostAt(index.row());
    if (!host || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return QVariant();
    if (role == Qt::DisplayRole)
        return textAt(*host, index.column());
    if (role == Qt::DecorationRole && index.column() == COLUMN_ID)
    {
        return QIcon(host->portable ? QStringLiteral(":/img/computer-qs.svg")
                                    : QStringLiteral(":/img/computer.svg"));
    }
    return QVariant();
}

QVariant TempHostListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
        case COLUMN_ID:
            return tr("ID");
        case COLUMN_COMPUTER_NAME:
            return tr("Computer Name");
        case COLUMN_OPERATING_SYSTEM:
            return tr("Operating System");
        case COLUMN_VERSION:
            return tr("Version");
        case COLUMN_ADDRESS:
            return tr("Address");
        case COLUMN_CONNECT_TIME:
            return tr("Connect Time");
        default:
            return QVariant();
    }
}

void TempHostListModel::applySort()
{
    const int column = sortColumn();
    using Host = RouterTempHost;
    switch (column)
    {
        case COLUMN_ID:
            sortRows<Host>(&rows_,
                           [](const Host& a, const Host& b) { return a.temp_id < b.temp_id; });
            break;
        case COLUMN_COMPUTER_NAME:
        case COLUMN_ADDRESS:
            sortRows<Host>(&rows_, [this, column](const Host& a, const Host& b)
                           { return collatorLess(textAt(a, column), textAt(b, column)); });
            break;
        case COLUMN_OPERATING_SYSTEM:
        case COLUMN_VERSION:
            sortRows<Host>(&rows_,
                           [column](const Host& a, const Host& b) {
                               return QString::compare(textAt(a, column), textAt(b, column),
                                                       Qt::CaseSensitive) < 0;
                           });
            break;
        case COLUMN_CONNECT_TIME:
            sortRows<Host>(&rows_, [](const Host& a, const Host& b)
                           { return a.connect_time < b.connect_time; });
            break;
        default:
            break;
    }
}
