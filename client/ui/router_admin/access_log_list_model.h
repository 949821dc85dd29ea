#ifndef CLIENT_UI_ROUTER_ADMIN_ACCESS_LOG_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_ACCESS_LOG_LIST_MODEL_H

#include "client/ui/router_admin/router_table_model.h"
#include "messages/router_admin.pb.h"

// One page of the router's access log (who connected from which client to which host, when, with
// which session type), sorted on the client. Time sorts by its seconds and the host id as an
// unsigned number; every other column by its shown text through the collator. The time cell shows
// its session type's icon and the long date and time as its tool tip.
//
// GUI thread only; a child of the access log page.
class AccessLogListModel : public RouterRowsModel<proto::router::AccessLogEntry>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_TIME = 0,
        COLUMN_USER = 1,
        COLUMN_SESSION_TYPE = 2,
        COLUMN_CLIENT_ADDRESS = 3,
        COLUMN_CLIENT_COMPUTER = 4,
        COLUMN_CLIENT_VERSION = 5,
        COLUMN_CLIENT_OS = 6,
        COLUMN_HOST_ID = 7,
        COLUMN_HOST_COMPUTER = 8,
        COLUMN_HOST_ADDRESS = 9,
        COLUMN_COUNT = 10
    };

    explicit AccessLogListModel(QObject* parent);
    ~AccessLogListModel() override;

    // Replaces the rows in one reset and sorts them by the stored column. The list's code, total
    // and snapshot id are the page's business.
    void setEntries(const proto::router::AccessLogList& list)
    {
        setRows({list.entry().begin(), list.entry().end()});
    }

    const proto::router::AccessLogEntry* entryAt(int row) const { return rowAt(row); }

    static QString textAt(const proto::router::AccessLogEntry& entry, int column);
    // The session type's name; the translated "Unknown" for a type without one.
    static QString sessionTypeText(int session_type);

protected:
    QString cellText(const proto::router::AccessLogEntry& row, int column) const override;
    QVariant cellData(const proto::router::AccessLogEntry& row, int column,
                      int role) const override;
    void applySort() override;

private:
    Q_DISABLE_COPY(AccessLogListModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ACCESS_LOG_LIST_MODEL_H
