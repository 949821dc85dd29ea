#include "client/ui/router_admin/temp_host_list_model.h"

#include <QIcon>

TempHostListModel::TempHostListModel(QObject* parent)
    : RouterRowsModel(parent,
                      {
                          QT_TRANSLATE_NOOP("TempHostListModel", "ID"),
                          QT_TRANSLATE_NOOP("TempHostListModel", "Computer Name"),
                          QT_TRANSLATE_NOOP("TempHostListModel", "Operating System"),
                          QT_TRANSLATE_NOOP("TempHostListModel", "Version"),
                          QT_TRANSLATE_NOOP("TempHostListModel", "Address"),
                          QT_TRANSLATE_NOOP("TempHostListModel", "Connect Time"),
                      },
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

QString TempHostListModel::cellText(const RouterTempHost& row, int column) const
{
    return textAt(row, column);
}

QVariant TempHostListModel::cellData(const RouterTempHost& row, int column, int role) const
{
    if (role == Qt::DecorationRole && column == COLUMN_ID)
    {
        return QIcon(row.portable ? QStringLiteral(":/img/computer-qs.svg")
                                  : QStringLiteral(":/img/computer.svg"));
    }
    return QVariant();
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
