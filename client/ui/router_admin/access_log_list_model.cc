/*
 * Turns access log entries into the texts, icons and tool tips of a table and puts its rows in
 * order. The display text of a cell comes from textAt(), which cellText() passes on and which
 * applySort() also uses as the key of the text columns, so those sort by what the user reads. Time
 * and host id are compared by their stored values instead. The rows themselves live in the base
 * model, and applySort() reorders them in place.
 */
#include "client/ui/router_admin/access_log_list_model.h"

#include "base/peer/host_id.h"
#include "common/text/session_name.h"

#include <QIcon>

// The titles stand in the order of the Column values, so a new column needs its place in both
// lists. The macro only marks a title for translation. The last argument gives the entry id as the
// row's key, by which rowOf() finds a row.
AccessLogListModel::AccessLogListModel(QObject* parent)
    : RouterRowsModel(parent,
                      {
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Time"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "User"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Session Type"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Client Address"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Client Computer"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Client Version"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Client OS"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Host ID"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Host Computer"),
                          QT_TRANSLATE_NOOP("AccessLogListModel", "Host Address"),
                      },
                      [](const proto::router::AccessLogEntry& row) -> qint64
                      { return row.entry_id(); })
{
}

AccessLogListModel::~AccessLogListModel() = default;

// static
QString AccessLogListModel::sessionTypeText(int session_type)
{
    // A number that has no name, such as 2 or 63, gives an empty string here.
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
            // A host id of 0 gives an empty cell.
            return hostIdToString(entry.host_id());
        case COLUMN_HOST_COMPUTER:
            return QString::fromStdString(entry.host_computer_name());
        case COLUMN_HOST_ADDRESS:
            return QString::fromStdString(entry.host_address());
        default:
            return QString();
    }
}

QString AccessLogListModel::cellText(const proto::router::AccessLogEntry& row, int column) const
{
    return textAt(row, column);
}

QVariant AccessLogListModel::cellData(const proto::router::AccessLogEntry& row, int column,
                                      int role) const
{
    if (column != COLUMN_TIME)
        return QVariant();
    if (role == Qt::DecorationRole)
    {
        // A type with no icon of its own still gets a picture.
        const QIcon icon = sessionIcon(row.session_type());
        return icon.isNull() ? QIcon(QStringLiteral(":/img/unknown.svg")) : icon;
    }
    if (role == Qt::ToolTipRole)
        return localTime(row.time(), QLocale::LongFormat);
    return QVariant();
}

void AccessLogListModel::applySort()
{
    const int column = sortColumn();
    using Entry = proto::router::AccessLogEntry;
    // A column outside 0 to 9 leaves the rows as they are.
    if (column < 0 || column >= COLUMN_COUNT)
        return;
    if (column == COLUMN_TIME)
    {
        // The short text would not do as a key, since its order depends on how the locale writes
        // dates.
        sortRows<Entry>(&rows_, [](const Entry& a, const Entry& b) { return a.time() < b.time(); });
    }
    else if (column == COLUMN_HOST_ID)
    {
        sortRows<Entry>(&rows_,
                        [](const Entry& a, const Entry& b) { return a.host_id() < b.host_id(); });
    }
    else
    {
        // Session types are ordered by name here, so Chat (16) comes before Desktop (1).
        sortRowsByCollation<Entry>(&rows_,
                                   [column](const Entry& entry) { return textAt(entry, column); });
    }
}
