#include "client/ui/router_admin/relay_list_model.h"

#include <QIcon>

RelayListModel::RelayListModel(QObject* parent)
    : RouterRowsModel(parent,
                      {
                          QT_TRANSLATE_NOOP("RelayListModel", "Address"),
                          QT_TRANSLATE_NOOP("RelayListModel", "Connect Time"),
                          QT_TRANSLATE_NOOP("RelayListModel", "Pool Size"),
                          QT_TRANSLATE_NOOP("RelayListModel", "Version"),
                          QT_TRANSLATE_NOOP("RelayListModel", "Computer Name"),
                          QT_TRANSLATE_NOOP("RelayListModel", "Architecture"),
                          QT_TRANSLATE_NOOP("RelayListModel", "Operating System"),
                      },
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

QString RelayListModel::cellText(const proto::router::RelayInfo& row, int column) const
{
    return textAt(row, column);
}

QVariant RelayListModel::cellData(const proto::router::RelayInfo& /*row*/, int column,
                                  int role) const
{
    if (role == Qt::DecorationRole && column == COLUMN_ADDRESS)
        return QIcon(QStringLiteral(":/img/stack.svg"));
    return QVariant();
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
