#ifndef CLIENT_UI_ROUTER_ADMIN_TEMP_HOST_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_TEMP_HOST_LIST_MODEL_H

#include "client/router/router_temp_host.h"
#include "client/ui/router_admin/router_table_model.h"

// One page of the router's temporary hosts (waiting for approval, or quick-support hosts), one
// row per host, sorted on the client. Names and addresses sort through the collator; the system
// and the version by their plain case-sensitive text; the ID and the connect time by value, a
// host without a connect time first.
//
// GUI thread only; a child of its page.
class TempHostListModel : public RouterRowsModel<RouterTempHost>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_ID = 0,
        COLUMN_COMPUTER_NAME = 1,
        COLUMN_OPERATING_SYSTEM = 2,
        COLUMN_VERSION = 3,
        COLUMN_ADDRESS = 4,
        COLUMN_CONNECT_TIME = 5,
        COLUMN_COUNT = 6
    };

    explicit TempHostListModel(QObject* parent);
    ~TempHostListModel() override;

    // Replaces the rows in one reset and sorts them by the stored column.
    void setHosts(const QList<RouterTempHost>& hosts) { setRows(hosts); }

    const RouterTempHost* hostAt(int row) const { return rowAt(row); }
    // The first row of |host_id|; -1 when none.
    int rowOf(quint64 host_id) const
    {
        return RouterRowsModel::rowOf(static_cast<qint64>(host_id));
    }
    const QList<RouterTempHost>& hosts() const { return rows_; }

    static QString textAt(const RouterTempHost& host, int column);

protected:
    QString cellText(const RouterTempHost& row, int column) const override;
    QVariant cellData(const RouterTempHost& row, int column, int role) const override;
    void applySort() override;

private:
    Q_DISABLE_COPY(TempHostListModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_TEMP_HOST_LIST_MODEL_H
