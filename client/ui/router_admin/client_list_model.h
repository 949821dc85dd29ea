#ifndef CLIENT_UI_ROUTER_ADMIN_CLIENT_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_CLIENT_LIST_MODEL_H

#include "client/ui/router_admin/router_table_model.h"
#include "messages/router_admin.pb.h"

// One page of the clients signed in to the router, one row per connection, sorted on the client.
// Names sort through the collator; address, version, architecture and system sort by their plain
// case-sensitive text, so version 10.0.0 comes before 9.2.0 as the router's own lists do.
//
// GUI thread only; a child of the clients page.
class ClientListModel : public RouterRowsModel<proto::router::ClientInfo>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_COMPUTER_NAME = 0,
        COLUMN_USER_NAME = 1,
        COLUMN_IP_ADDRESS = 2,
        COLUMN_CONNECT_TIME = 3,
        COLUMN_VERSION = 4,
        COLUMN_ARCHITECTURE = 5,
        COLUMN_OPERATING_SYSTEM = 6,
        COLUMN_COUNT = 7
    };

    explicit ClientListModel(QObject* parent);
    ~ClientListModel() override;

    // Replaces the rows in one reset and sorts them by the stored column. The list's code and
    // total are the page's business.
    void setClients(const proto::router::ClientList& list)
    {
        setRows({list.client().begin(), list.client().end()});
    }

    const proto::router::ClientInfo* clientAt(int row) const { return rowAt(row); }

    static QString textAt(const proto::router::ClientInfo& client, int column);

protected:
    QString cellText(const proto::router::ClientInfo& row, int column) const override;
    QVariant cellData(const proto::router::ClientInfo& row, int column, int role) const override;
    void applySort() override;

private:
    Q_DISABLE_COPY(ClientListModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_CLIENT_LIST_MODEL_H
