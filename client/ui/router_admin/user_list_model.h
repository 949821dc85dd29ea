#ifndef CLIENT_UI_ROUTER_ADMIN_USER_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_USER_LIST_MODEL_H

#include "base/peer/router_user.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QList>

namespace proto::router
{
class UserList;
}  // namespace proto::router

// One page of router user accounts as the router sent them, in three columns, sorted on the
// client when a header is clicked; the sort survives new pages so they arrive already ordered.
//
// GUI thread only.
class UserListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ENABLED = 1,
        COLUMN_SESSION_TYPES = 2
    };

    explicit UserListModel(QObject* parent = nullptr);

    void setUsers(const proto::router::UserList& list);
    void clear();

    // Null outside the rows; valid until the next reset or sort.
    const RouterUser* userAt(int row) const;
    // The first row of |entry_id|, or -1.
    int rowOf(qint64 entry_id) const;

    QString textAt(const RouterUser& user, Column column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void applySort();

    QList<RouterUser> users_;
    QCollator collator_;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
};

#endif  // CLIENT_UI_ROUTER_ADMIN_USER_LIST_MODEL_H
