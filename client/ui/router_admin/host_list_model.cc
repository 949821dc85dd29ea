/*
 * Serves one page of hosts to a table view. A section is a position in the view and a Column is
 * what stands there; columns_ translates the first into the second for cells, titles and sort
 * requests alike. Hosts arrive whole through setHosts(), while workspace names arrive separately
 * and are looked up when a cell is read, so the two may come in either order.
 */
#include "client/ui/router_admin/host_list_model.h"

#include "common/text/formatter.h"

#include <QDateTime>
#include <QTextDocument>
#include <QIcon>
#include <QLocale>

#include <algorithm>

namespace
{

// The icon goes to whichever of host id and display name stands further left. With comment,
// display name and host id as columns, the name is at 1 and the id at 2, so the result is 1. If
// both are absent the result is -1, which matches no section, and no icon is drawn.
int decorationSection(const QList<HostListModel::Column>& columns)
{
    const int id = static_cast<int>(columns.indexOf(HostListModel::COLUMN_HOST_ID));
    const int name = static_cast<int>(columns.indexOf(HostListModel::COLUMN_DISPLAY_NAME));
    if (id < 0)
        return name;
    if (name < 0)
        return id;
    return std::min(id, name);
}

// The comment on one line: a Windows line break is one space, so is any other.
QString oneLine(const QString& text)
{
    QString result = text;
    // The pair has to go first; replaced one by one, "a\r\nb" would get two spaces.
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return result;
}

// Qt shows a tool tip that looks like markup as rich text; the comment is the user's own text and
// must read as typed, its line breaks kept.
QString plainToolTip(const QString& text)
{
    QString normalized = text;
    // Here too the pair goes first, or each Windows line break would become two.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!Qt::mightBeRichText(normalized))
        return normalized;
    // Escaping makes a typed "<b>" show as those three characters, and pre-wrap keeps the line
    // breaks and runs of spaces that rich text would otherwise fold together.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + normalized.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace

HostListModel::HostListModel(const QList<Column>& columns, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(columns),
      decoration_section_(decorationSection(columns)),
      icon_online_(QStringLiteral(":/img/computer-online.svg")),
      icon_offline_(QStringLiteral(":/img/computer-offline.svg"))
{
}

HostListModel::~HostListModel() = default;

// static
QList<HostListModel::Column> HostListModel::allColumns()
{
    QList<Column> columns;
    // Relies on the enum values running without a gap from host id to status; a column added after
    // status needs a new upper limit here.
    for (int column = COLUMN_HOST_ID; column <= COLUMN_STATUS; ++column)
        columns.append(static_cast<Column>(column));
    return columns;
}

void HostListModel::setHosts(const QList<RouterHost>& hosts)
{
    // A reset makes the view drop its selection and every persistent index, so a caller that wants
    // the same host again has to look it up with rowOf().
    beginResetModel();
    hosts_ = hosts;
    endResetModel();
}

const RouterHost* HostListModel::hostAt(int row) const
{
    if (row < 0 || row >= hosts_.size())
        return nullptr;
    // Points into hosts_, so the pointer must not be kept beyond the next setHosts().
    return &hosts_[row];
}

int HostListModel::rowOf(quint64 host_id) const
{
    for (int row = 0; row < hosts_.size(); ++row)
    {
        if (hosts_[row].host_id == host_id)
            return row;
    }
    // -1 means that the host is not on this page; it may still be on another one.
    return -1;
}

int HostListModel::sectionOf(Column column) const
{
    return static_cast<int>(columns_.indexOf(column));
}

proto::router::HostSort HostListModel::hostSort(int section, Qt::SortOrder order) const
{
    proto::router::HostSort sort;
    // A section outside the table, such as -1, gives a request with neither field nor direction
    // set.
    if (section < 0 || section >= columns_.size())
        return sort;
    // The column's value is sent, not the section: with comment and status as the only columns,
    // section 1 gives field 11.
    sort.set_field(static_cast<proto::router::HostSort_Field>(columns_[section]));
    sort.set_descending(order == Qt::DescendingOrder);
    return sort;
}

void HostListModel::setWorkspaceNames(const QHash<long long, QString>& names)
{
    // Stored before the early return, so names that arrive ahead of the hosts are there when the
    // rows come.
    workspace_names_ = names;
    const int section = sectionOf(COLUMN_SPACE);
    // With no hosts the last row would be -1, and there is no cell to report.
    if (section < 0 || hosts_.isEmpty())
        return;
    Q_EMIT dataChanged(index(0, section), index(static_cast<int>(hosts_.size()) - 1, section),
                       {Qt::DisplayRole});
}

QString HostListModel::textAt(const RouterHost& host, Column column) const
{
    switch (column)
    {
        case COLUMN_HOST_ID:
            return QString::number(host.host_id);
        case COLUMN_DISPLAY_NAME:
            // A host without a display name is listed under its computer name.
            return host.display_name.isEmpty() ? host.computer_name : host.display_name;
        case COLUMN_COMPUTER_NAME:
            return host.computer_name;
        case COLUMN_ADDRESS:
            return host.address;
        case COLUMN_COMMENT:
            return oneLine(host.comment);
        case COLUMN_SPACE:
            // An id missing from the table gives an empty text until names that include it arrive.
            return workspace_names_.value(host.workspace_id);
        case COLUMN_OPERATING_SYSTEM:
            return host.os_name;
        case COLUMN_VERSION:
            return host.version;
        case COLUMN_ARCHITECTURE:
            return host.cpu_arch;
        case COLUMN_LAST_CONNECTION:
            return timeText(host.last_connect);
        case COLUMN_LAST_MODIFY:
            return timeText(host.last_modify);
        case COLUMN_STATUS:
            return host.online ? tr("Online") : tr("Offline");
    }
    return QString();
}

// static
QString HostListModel::timeText(qint64 seconds)
{
    // Zero and negative times count as no time at all, so the cell stays empty and does not show a
    // date around 1970.
    if (seconds < 1)
        return QString();
    return Formatter::timeToString(seconds);
}

int HostListModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, so a valid parent gets 0, as Qt expects of a table.
    return parent.isValid() ? 0 : static_cast<int>(hosts_.size());
}

int HostListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant HostListModel::data(const QModelIndex& index, int role) const
{
    const RouterHost* host = hostAt(index.row());
    // An invalid index has row -1, for which hostAt() gives null, so the host is not touched
    // before this check.
    if (!index.isValid() || !host || index.column() < 0 || index.column() >= columns_.size())
        return QVariant();
    const Column column = columns_[index.column()];

    switch (role)
    {
        case Qt::DisplayRole:
            return textAt(*host, column);
        case Qt::DecorationRole:
            if (index.column() != decoration_section_)
                return QVariant();
            return host->online ? icon_online_ : icon_offline_;
        case Qt::ToolTipRole:
            if (column != COLUMN_COMMENT)
                return QVariant();
            // Built from the full comment, since the cell itself shows it on one line with the
            // breaks taken out.
            return plainToolTip(host->comment);
        default:
            return QVariant();
    }
}

QVariant HostListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns_.size())
        return QVariant();

    // The title is chosen by column and not by position, so it stays right for whatever columns
    // the page picked.
    switch (columns_[section])
    {
        case COLUMN_HOST_ID:
            return tr("Host ID");
        case COLUMN_DISPLAY_NAME:
            return tr("Display Name");
        case COLUMN_COMPUTER_NAME:
            return tr("Computer Name");
        case COLUMN_ADDRESS:
            return tr("Address");
        case COLUMN_COMMENT:
            return tr("Comment");
        case COLUMN_SPACE:
            return tr("Space");
        case COLUMN_OPERATING_SYSTEM:
            return tr("Operating System");
        case COLUMN_VERSION:
            return tr("Version");
        case COLUMN_ARCHITECTURE:
            return tr("Architecture");
        case COLUMN_LAST_CONNECTION:
            return tr("Last Connection");
        case COLUMN_LAST_MODIFY:
            return tr("Last Modify");
        case COLUMN_STATUS:
            return tr("Status");
    }
    return QVariant();
}
