#include "client/ui/router_admin/temp_host_list_model.h"

#include <QIcon>

TempHostListModel::TempHostListModel(QObject* parent) : RouterTableModel(parent) {}

TempHostListModel::~TempHostListModel() = default;

void TempHostListModel::setHosts(const QList<RouterTempHost>& hosts)
{
    beginResetModel();
    hosts_ = hosts;
    applySort();
    endResetModel();
}

void TempHostListModel::clear()
{
    beginResetModel();
    hosts_.clear();
    endResetModel();
}

const RouterTempHost* TempHostListModel::hostAt(int row) const
{
    if (row < 0 || row >= hosts_.size())
        return nullptr;
    return &hosts_[row];
}

int TempHostListModel::rowOf(quint64 host_id) const
{
    for (qsizetype row = 0; row < hosts_.size(); ++row)
    {
        if (hosts_[row].temp_id == host_id)
            return static_cast<int>(row);
    }
    return -1;
}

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

int TempHostListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(hosts_.size());
}

int TempHostListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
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
            sortRows<Host>(&hosts_,
                           [](const Host& a, const Host& b) { return a.temp_id < b.temp_id; });
            break;
        case COLUMN_COMPUTER_NAME:
        case COLUMN_ADDRESS:
            sortRows<Host>(&hosts_, [this, column](const Host& a, const Host& b)
                           { return collatorLess(textAt(a, column), textAt(b, column)); });
            break;
        case COLUMN_OPERATING_SYSTEM:
        case COLUMN_VERSION:
            sortRows<Host>(&hosts_,
                           [column](const Host& a, const Host& b) {
                               return QString::compare(textAt(a, column), textAt(b, column),
                                                       Qt::CaseSensitive) < 0;
                           });
            break;
        case COLUMN_CONNECT_TIME:
            sortRows<Host>(&hosts_, [](const Host& a, const Host& b)
                           { return a.connect_time < b.connect_time; });
            break;
        default:
            break;
    }
}

qint64 TempHostListModel::idAt(int row) const
{
    const RouterTempHost* host = hostAt(row);
    return host ? static_cast<qint64>(host->temp_id) : 0;
}
