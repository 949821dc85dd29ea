#ifndef CLIENT_UI_ROUTER_ADMIN_USER_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_USER_LIST_MODEL_H

#include "base/peer/router_user.h"
#include "client/ui/router_admin/router_table_model.h"

#include <QList>

namespace proto::router
{
class UserList;
}  // namespace proto::router

// One page of router user accounts as the router sent them, in three columns, sorted on the
// client when a header is clicked; the sort survives new pages so they arrive already ordered.
//
// GUI thread only.
class UserListModel : public RouterRowsModel<RouterUser>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ENABLED = 1,
        COLUMN_SESSION_TYPES = 2,
        COLUMN_COUNT = 3
    };

    explicit UserListModel(QObject* parent = nullptr);

    // The first |count| users of |list| (all of them when |count| is negative).
    void setUsers(const proto::router::UserList& list, qsizetype count = -1);

    // Null outside the rows; valid until the next reset or sort.
    const RouterUser* userAt(int row) const { return rowAt(row); }

    QString textAt(const RouterUser& user, Column column) const;

protected:
    QString cellText(const RouterUser& row, int column) const override;
    QVariant cellData(const RouterUser& row, int column, int role) const override;
    void applySort() override;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_USER_LIST_MODEL_H
