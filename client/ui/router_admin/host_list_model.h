#ifndef CLIENT_UI_ROUTER_ADMIN_HOST_LIST_MODEL_H
#define CLIENT_UI_ROUTER_ADMIN_HOST_LIST_MODEL_H

#include "client/router/router_host.h"
#include "messages/router_client.pb.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>

// One page of router hosts as the router sent them, in the router's order: the table behind the
// approved-hosts page and the page of a space or group. It never sorts itself; the view's sort
// indicator becomes the HostSort of the page's next request, so the router orders the whole list
// before paging. The columns are the page's choice, fixed at construction; space ids are shown by
// name from the table the page hands over.
//
// GUI thread only; a child of its page.
class HostListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Equal to proto::router::HostSort_Field, which is how a column becomes a sort field.
    enum Column
    {
        COLUMN_HOST_ID = 0,
        COLUMN_DISPLAY_NAME = 1,
        COLUMN_COMPUTER_NAME = 2,
        COLUMN_ADDRESS = 3,
        COLUMN_COMMENT = 4,
        COLUMN_SPACE = 5,
        COLUMN_OPERATING_SYSTEM = 6,
        COLUMN_VERSION = 7,
        COLUMN_ARCHITECTURE = 8,
        COLUMN_LAST_CONNECTION = 9,
        COLUMN_LAST_MODIFY = 10,
        COLUMN_STATUS = 11
    };

    HostListModel(const QList<Column>& columns, QObject* parent);
    ~HostListModel() override;

    // Every column in value order, as the approved-hosts page shows them.
    static QList<Column> allColumns();

    void setHosts(const QList<RouterHost>& hosts);
    const QList<RouterHost>& hosts() const { return hosts_; }
    const RouterHost* hostAt(int row) const;
    int rowOf(quint64 host_id) const;
    int sectionOf(Column column) const;
    proto::router::HostSort hostSort(int section, Qt::SortOrder order) const;
    // Repaints the space column without a reset.
    void setWorkspaceNames(const QHash<long long, QString>& names);

    // The cell text of |host| in |column|; also what the export and copying write.
    QString textAt(const RouterHost& host, Column column) const;
    // Seconds since the epoch in the program's locale, short date and time; empty below 1.
    static QString timeText(qint64 seconds);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QList<Column> columns_;
    const int decoration_section_;
    // Made once rather than per row and paint, which parsed the file each time.
    const QIcon icon_online_;
    const QIcon icon_offline_;
    QList<RouterHost> hosts_;
    QHash<long long, QString> workspace_names_;

    Q_DISABLE_COPY(HostListModel)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_HOST_LIST_MODEL_H
