#include "client/ui/router_admin/access_log_list_model.h"

#include "base/peer/host_id.h"
#include "common/text/session_name.h"

#include <QIcon>

AccessLogListModel::AccessLogListModel(QObject* parent)
    : RouterRowsModel(parent, COLUMN_COUNT,
                      [](const proto::router::AccessLogEntry& row) -> qint64
                      { return row.entry_id(); })
{
}

AccessLogListModel::~AccessLogListModel() = default;

// static
QString AccessLogListModel::sessionTypeText(int session_type)
{
    const QString name = sessionName(static_cast<proto::peer::SessionType>(session_type));
    return name.isEmpty() ? tr("Unknown") : name;
}

// static
QString AccessLogListModel::textAt(const proto::router::AccessLogEntry& entry, int column)
{
    switch (column)
    {
        case COLUMN_TIME:
            return localTime(entry.time(), QLocale::ShortFormat);
        case COLUMN_USER:
            return QString::fromStdString(entry.user_name());
        case COLUMN_SESSION_TYPE:
            return sessionTypeText(entry.session_type());
        case COLUMN_CLIENT_ADDRESS:
            return QString::fromStdString(entry.client_address());
        case COLUMN_CLIENT_COMPUTER:
            return QString::fromStdString(entry.client_computer_name());
        case COLUMN_CLIENT_VERSION:
            return QString::fromStdString(entry.client_version());
        case COLUMN_CLIENT_OS:
            return QString::fromStdString(entry.client_os_name());
        case COLUMN_HOST_ID:
            return hostIdToString(entry.host_id());
        case COLUMN_HOST_COMPUTER:
            return QString::fromStdString(entry.host_computer_name());
        case COLUMN_HOST_ADDRESS:
            return QString::fromStdString(entry.host_address());
        default:
            return QString();
    }
}

QVariant AccessLogListModel::data(const QModelIndex& index, int role) const
{
    const proto::router::AccessLogEntry* entry = entryAt(index.row());
    if (!entry || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return QVariant();
    switch (role)
    {
        case Qt::DisplayRole:
            return textAt(*entry, index.column());
        case Qt::DecorationRole:
            if (index.column() == COLUMN_TIME)
            {
                const QIcon icon = sessionIcon(entry->session_type());
                return icon.isNull() ? QIcon(QStringLiteral(":/img/unknown.svg")) : icon;
            }
            break;
        case Qt::ToolTipRole:
            if (index.column() == COLUMN_TIME)
                return localTime(entry->time(), QLocale::LongFormat);
            break;
        default:
            break;
    }
    return QVariant();
}

QVariant AccessLogListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section)
    {
        case COLUMN_TIME:
            return tr("Time");
        case COLUMN_USER:
            return tr("User");
        case COLUMN_SESSION_TYPE:
            return tr("Session Type");
        case COLUMN_CLIENT_ADDRESS:
            return tr("Client Address");
        case COLUMN_CLIENT_COMPUTER:
            return tr("Client Computer");
        case COLUMN_CLIENT_VERSION:
            return tr("Client Version");
        case COLUMN_CLIENT_OS:
            return tr("Client OS");
        case COLUMN_HOST_ID:
            return tr("Host ID");
        case COLUMN_HOST_COMPUTER:
            return tr("Host Computer");
        case COLUMN_HOST_ADDRESS:
            return tr("Host Address");
        default:
            return QVariant();
    }
}

void AccessLogListModel::applySort()
{
    const int column = sortColumn();
    using Entry = proto::router::AccessLogEntry;
    if (column < 0 || column >= COLUMN_COUNT)
        return;
    if (column == COLUMN_TIME)
    {
        sortRows<Entry>(&rows_, [](const Entry& a, const Entry& b) { return a.time() < b.time(); });
    }
    else if (column == COLUMN_HOST_ID)
    {
        sortRows<Entry>(&rows_,
                        [](const Entry& a, const Entry& b) { return a.host_id() < b.host_id(); });
    }
    else
    {
        sortRowsByCollation<Entry>(&rows_,
                                   [column](const Entry& entry) { return textAt(entry, column); });
    }
}
