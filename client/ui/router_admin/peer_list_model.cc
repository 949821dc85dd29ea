#include "client/ui/router_admin/peer_list_model.h"

#include "common/text/formatter.h"

#include <QIcon>

#include <algorithm>
#include <chrono>

PeerListModel::PeerListModel(QObject* parent)
    : RouterRowsModel(parent,
                      {
                          QT_TRANSLATE_NOOP("PeerListModel", "User Name"),
                          QT_TRANSLATE_NOOP("PeerListModel", "Host ID"),
                          QT_TRANSLATE_NOOP("PeerListModel", "Host Address"),
                          QT_TRANSLATE_NOOP("PeerListModel", "Client Address"),
                          QT_TRANSLATE_NOOP("PeerListModel", "Transferred"),
                          QT_TRANSLATE_NOOP("PeerListModel", "Duration"),
                          QT_TRANSLATE_NOOP("PeerListModel", "Idle"),
                      },
                      [](const proto::router::Peer& row) -> qint64 { return row.peer_id(); })
{
}

PeerListModel::~PeerListModel() = default;

// static
QString PeerListModel::textAt(const proto::router::Peer& peer, int column)
{
    switch (column)
    {
        case COLUMN_USER_NAME:
            return QString::fromStdString(peer.client_user_name());
        case COLUMN_HOST_ID:
            return QString::number(peer.host_id());
        case COLUMN_HOST_ADDRESS:
            return QString::fromStdString(peer.host_address());
        case COLUMN_CLIENT_ADDRESS:
            return QString::fromStdString(peer.client_address());
        case COLUMN_TRANSFERRED:
            // A negative count from the router would read as sixteen exabytes.
            return Formatter::sizeToString(
                static_cast<uint64_t>(std::max<int64_t>(peer.bytes_transferred(), 0)));
        case COLUMN_DURATION:
            return Formatter::delayToString(std::chrono::seconds(peer.duration()));
        case COLUMN_IDLE:
            return Formatter::delayToString(std::chrono::seconds(peer.idle_time()));
        default:
            return QString();
    }
}

QString PeerListModel::cellText(const proto::router::Peer& row, int column) const
{
    return textAt(row, column);
}

QVariant PeerListModel::cellData(const proto::router::Peer& /*row*/, int column, int role) const
{
    if (role == Qt::DecorationRole && column == COLUMN_USER_NAME)
        return QIcon(QStringLiteral(":/img/user.svg"));
    return QVariant();
}

void PeerListModel::applySort()
{
    const int column = sortColumn();
    using Peer = proto::router::Peer;
    switch (column)
    {
        case COLUMN_USER_NAME:
            sortRowsByCollation<Peer>(
                &rows_, [](const Peer& p) { return QString::fromStdString(p.client_user_name()); });
            break;
        case COLUMN_HOST_ID:
            sortRows<Peer>(&rows_,
                           [](const Peer& a, const Peer& b) { return a.host_id() < b.host_id(); });
            break;
        case COLUMN_HOST_ADDRESS:
        case COLUMN_CLIENT_ADDRESS:
            sortRowsByText<Peer>(&rows_, [column](const Peer& p) { return textAt(p, column); });
            break;
        case COLUMN_TRANSFERRED:
            sortRows<Peer>(&rows_, [](const Peer& a, const Peer& b)
                           { return a.bytes_transferred() < b.bytes_transferred(); });
            break;
        case COLUMN_DURATION:
            sortRows<Peer>(
                &rows_, [](const Peer& a, const Peer& b) { return a.duration() < b.duration(); });
            break;
        case COLUMN_IDLE:
            sortRows<Peer>(
                &rows_, [](const Peer& a, const Peer& b) { return a.idle_time() < b.idle_time(); });
            break;
        default:
            break;
    }
}
