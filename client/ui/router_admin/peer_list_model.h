#ifndef CLIENT_UI_ROUTER_ADMIN_PEER_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_PEER_LIST_MODEL_H

#include "client/ui/router_admin/router_table_model.h"
#include "messages/router_admin.pb.h"

// The connections one relay carries (a client joined to a host through it), one row per
// connection, sorted on the client. The user name sorts through the collator; host id, bytes,
// duration and idle time by their numbers; the two addresses by their plain case-sensitive text.
//
// GUI thread only; a child of the relays page.
class PeerListModel : public RouterRowsModel<proto::router::Peer>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_USER_NAME = 0,
        COLUMN_HOST_ID = 1,
        COLUMN_HOST_ADDRESS = 2,
        COLUMN_CLIENT_ADDRESS = 3,
        COLUMN_TRANSFERRED = 4,
        COLUMN_DURATION = 5,
        COLUMN_IDLE = 6,
        COLUMN_COUNT = 7
    };

    explicit PeerListModel(QObject* parent);
    ~PeerListModel() override;

    // Replaces the rows in one reset with the relay's connections and sorts them.
    void setPeers(const proto::router::RelayInfo_Statistics& statistics)
    {
        setRows({statistics.peer().begin(), statistics.peer().end()});
    }

    const proto::router::Peer* peerAt(int row) const { return rowAt(row); }

    static QString textAt(const proto::router::Peer& peer, int column);

protected:
    QString cellText(const proto::router::Peer& row, int column) const override;
    QVariant cellData(const proto::router::Peer& row, int column, int role) const override;
    void applySort() override;

private:
    Q_DISABLE_COPY(PeerListModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_PEER_LIST_MODEL_H
