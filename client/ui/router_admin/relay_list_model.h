#ifndef CLIENT_UI_ROUTER_ADMIN_RELAY_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_RELAY_LIST_MODEL_H

#include "client/ui/router_admin/router_table_model.h"
#include "messages/router_admin.pb.h"

// The relays connected to the router, one row per relay, the whole list of one reply, sorted on
// the client. Only the address sorts through the collator; version, computer name, architecture
// and system sort by their plain case-sensitive text, so version 10.0.0 comes before 9.2.0 as the
// router's own lists do. Each row keeps its relayed connections for the page's peer table.
//
// GUI thread only; a child of the relays page.
class RelayListModel : public RouterRowsModel<proto::router::RelayInfo>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_ADDRESS = 0,
        COLUMN_CONNECT_TIME = 1,
        COLUMN_POOL_SIZE = 2,
        COLUMN_VERSION = 3,
        COLUMN_COMPUTER_NAME = 4,
        COLUMN_ARCHITECTURE = 5,
        COLUMN_OPERATING_SYSTEM = 6,
        COLUMN_COUNT = 7
    };

    explicit RelayListModel(QObject* parent);
    ~RelayListModel() override;

    // Replaces the rows in one reset and sorts them by the stored column. The list's code is the
    // page's business.
    void setRelays(const proto::router::RelayList& list)
    {
        setRows({list.relay().begin(), list.relay().end()});
    }

    const proto::router::RelayInfo* relayAt(int row) const { return rowAt(row); }

    static QString textAt(const proto::router::RelayInfo& relay, int column);

protected:
    QString cellText(const proto::router::RelayInfo& row, int column) const override;
    QVariant cellData(const proto::router::RelayInfo& row, int column, int role) const override;
    void applySort() override;

private:
    Q_DISABLE_COPY(RelayListModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_RELAY_LIST_MODEL_H
