#ifndef CLIENT_UI_MANAGEMENT_LOCAL_HOST_LIST_MODEL_H
#define CLIENT_UI_MANAGEMENT_LOCAL_HOST_LIST_MODEL_H

#include "client/config/local_host_config.h"
#include "client/online_checker/online_status.h"
#include "client/ui/keyed_table_model.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDeadlineTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The rows of the local group page: the hosts of one local group in seven columns, with the
// online status the checker reported for each. A row keeps what it shows (and the host's id and
// group), not the whole record: credentials and the other sealed fields are read by id where
// they are needed. A new list replaces the rows at once, or, for a group too large for one
// event-loop pass, in pieces (beginFill); a merged list keeps the rows (and so the view's
// selection and scroll position) of hosts that stay. Reads nothing from the address book itself.
//
// Rows are found by host id through a hash kept beside them, so that applying the results of a
// whole group's online check stays linear.
//
// GUI thread only; a child of the page.
class LocalHostListModel : public KeyedTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ADDRESS = 1,
        COLUMN_COMMENT = 2,
        COLUMN_CREATED = 3,
        COLUMN_MODIFIED = 4,
        COLUMN_LAST_CONNECT = 5,
        COLUMN_STATUS = 6,
        COLUMN_COUNT = 7
    };

    // What a row keeps of its host: the fields the columns show, under the record's own names.
    struct Row
    {
        static Row of(const LocalHostConfig& host);
        // A record with these fields filled and the rest at their defaults.
        LocalHostConfig toConfig() const;

        qint64 id = -1;
        qint64 group_id = 0;
        qint64 create_time = 0;
        qint64 modify_time = 0;
        qint64 connect_time = 0;
        QString name;
        QString address;
        QString comment;
        // LocalHostConfig::isValid() of the record, which the icon shows.
        bool valid = false;
    };

    explicit LocalHostListModel(QObject* parent);
    ~LocalHostListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Null for a row out of range; valid until the next change of the model.
    const Row* hostAt(int row) const;
    // The first row holding |host_id|, or -1.
    int rowOf(qint64 host_id) const;
    const QList<Row>& hosts() const { return hosts_; }
    // The rows as records with the shown fields, for the online checker.
    QList<LocalHostConfig> hostConfigs() const;

    // Replaces every row and drops every status (and a fill under way).
    void setHosts(const QList<LocalHostConfig>& hosts);

    // setHosts() in pieces, none of which holds the caller's thread long: beginFill(), then
    // appendToFill() with each part of the list, then continueFill() with a deadline until it
    // says the new rows are in place (one model reset). The rows shown stay until then; a
    // setHosts() or cancelFill() drops the fill. The rows are sorted as setHosts() sorts them.
    void beginFill();
    void appendToFill(const QList<LocalHostConfig>& hosts);
    bool continueFill(const QDeadlineTimer& deadline);
    void cancelFill();
    bool isFilling() const { return fill_ != nullptr; }

    // More blocks of neighbouring rows than this leaving in one merge rebuild the list in one
    // reset instead.
    static constexpr size_t kMaxRemovedBlocks = 64;

    // Merges a fresh list: vanished hosts are removed, kept ones updated in place, new ones
    // appended, and the current sort applied again. Statuses of kept hosts stay. Vanished rows
    // leave in blocks of neighbours, one removal each; when they lie in more than
    // kMaxRemovedBlocks places the whole merge is one model reset, and the result is true: the
    // views have then lost their selection and current row, which the caller may give back.
    bool updateHosts(QList<LocalHostConfig> hosts);
    // False when the host is not listed. The rows are not sorted again.
    bool updateHost(const LocalHostConfig& host);
    bool removeHost(qint64 host_id);
    // Removes the rows of |host_ids| that are listed, as blocks of neighbouring rows from the
    // last up, one removal announcement per block; rows spread over more than kMaxRemovedBlocks
    // places leave in one model reset instead. Returns the number of rows removed and, in
    // |first_row| when given, the first row that went (-1 when none did).
    int removeHosts(const QList<qint64>& host_ids, int* first_row = nullptr);
    void setConnectTime(qint64 host_id, qint64 time);
    // A status for a host that is not listed is dropped.
    void setOnlineStatus(qint64 host_id, OnlineStatus status);
    void clearOnlineStatuses();

private:
    struct Fill;

    QString textAt(const Row& host, int column) const;
    bool lessThan(const Row& a, const Row& b, int column) const;
    // Whether the two show the same in every column but the status.
    static bool looksAlike(const Row& a, const Row& b);
    void applySort();
    void emitRowChanged(int row);
    void doRemoveRow(int row);
    void doRemoveRows(int first, int last);
    void doResetMerge(const QSet<qint64>& new_ids, QList<Row> hosts);
    void rebuildIndex() const;
    // One step of the fill's sort; false when it has more to do.
    bool doFillStep(Fill& fill);

    // Made once: an icon made per row and paint would parse its file and fill the pixmap cache
    // with copies of the same pictures.
    const QIcon icon_plain_;
    const QIcon icon_online_;
    const QIcon icon_offline_;
    const QIcon icon_unknown_;

    QList<Row> hosts_;
    QHash<qint64, OnlineStatus> statuses_;
    QCollator collator_;
    // Host id -> the collation key of its text in the column the keys are for: a merge sorts
    // the whole group again, and most of its rows keep their text.
    struct SortKey
    {
        QString text;
        QCollatorSortKey key;
    };
    std::unordered_map<qint64, SortKey> sort_keys_;
    int sort_keys_column_ = -1;
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
    std::unique_ptr<Fill> fill_;

    // Host id -> first row; rebuilt on first use after the rows moved.
    mutable QHash<qint64, int> row_index_;
    mutable bool row_index_dirty_ = false;

    Q_DISABLE_COPY(LocalHostListModel)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_HOST_LIST_MODEL_H
