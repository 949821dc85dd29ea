/*
 * Gives the client table its titles, cell texts, icon and sort rules, while the base class holds
 * the rows and the stored sort column. Display and text sorting both go through textAt(), so those
 * columns are ordered by the very text they show. Connect time is the exception and is compared as
 * a number.
 */
#include "client/ui/router_admin/client_list_model.h"

#include <QIcon>

// The titles stand in the order of the Column enum, so a new column needs its title at the same
// position. The function at the end gives the entry id by which a row is known.
ClientListModel::ClientListModel(QObject* parent)
    : RouterRowsModel(parent,
                      {
                          QT_TRANSLATE_NOOP("ClientListModel", "Computer Name"),
                          QT_TRANSLATE_NOOP("ClientListModel", "User Name"),
                          QT_TRANSLATE_NOOP("ClientListModel", "IP Address"),
                          QT_TRANSLATE_NOOP("ClientListModel", "Connect Time"),
                          QT_TRANSLATE_NOOP("ClientListModel", "Version"),
                          QT_TRANSLATE_NOOP("ClientListModel", "Architecture"),
                          QT_TRANSLATE_NOOP("ClientListModel", "Operating System"),
                      },
                      [](const proto::router::ClientInfo& row) -> qint64 { return row.entry_id(); })
{
}

ClientListModel::~ClientListModel() = default;

// static
QString ClientListModel::textAt(const proto::router::ClientInfo& client, int column)
{
    // A column outside the enum gives an empty text, so callers need not check the number first.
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

QString ClientListModel::cellText(const proto::router::ClientInfo& row, int column) const
{
    return textAt(row, column);
}

QVariant ClientListModel::cellData(const proto::router::ClientInfo& /*row*/, int column,
                                   int role) const
{
    // An invalid variant for the other roles means there is nothing to show, so no cell gets a
    // tool tip.
    if (role == Qt::DecorationRole && column == COLUMN_COMPUTER_NAME)
        return QIcon(QStringLiteral(":/img/computer.svg"));
    return QVariant();
}

void ClientListModel::applySort()
{
    // Only the column is looked at here; the comparisons below are all written as ascending.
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
            // Compares the raw seconds, since the shown text depends on the locale and would not
            // sort by time.
            sortRows<Client>(&rows_, [](const Client& a, const Client& b)
                             { return a.timepoint() < b.timepoint(); });
            break;
        case COLUMN_IP_ADDRESS:
        case COLUMN_VERSION:
        case COLUMN_ARCHITECTURE:
        case COLUMN_OPERATING_SYSTEM:
            sortRowsByText<Client>(&rows_, text);
            break;
        // With no known column the rows stay in the order they have.
        default:
            break;
    }
}
