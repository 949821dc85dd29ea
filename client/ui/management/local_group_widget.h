#ifndef CLIENT_UI_MANAGEMENT_LOCAL_GROUP_WIDGET_H
#define CLIENT_UI_MANAGEMENT_LOCAL_GROUP_WIDGET_H

#include "base/sliced_runner.h"
#include "client/config/local_host_config.h"
#include "client/online_checker/online_status.h"
#include "client/router/router_status.h"
#include "client/storage/database.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/viewport_drag_gesture.h"

#include <QList>
#include <QPoint>

#include <chrono>
#include <memory>

namespace Ui
{
class LocalGroupWidget;
}

class LocalHostListModel;
class OnlineChecker;
class QTreeView;

// The management tab's page of the hosts of one local group (0: the hosts without a group). It
// keeps the list current when synchronisation changes hosts, shows which hosts are online, lets
// the user drag the selected hosts onto the sidebar, and reports gestures to the tab, which does
// the editing and connecting and then tells the page what changed.
//
// GUI thread only; made by the management tab with the tab as parent.
class LocalGroupWidget : public ContentWidget
{
    Q_OBJECT

public:
    // Hosts a read of the group asks the database for at a time.
    static constexpr int kReloadPage = 256;
    // A group of up to this many hosts is read and shown within showGroup(); a larger one is
    // read, sorted and shown across event-loop passes.
    static constexpr int kShowAtOnce = 5000;

    explicit LocalGroupWidget(QWidget* parent);
    ~LocalGroupWidget() override;

    void showGroup(qint64 group_id);
    // Whether a large group is still on its way onto the page.
    bool isFilling() const { return fill_ != nullptr; }
    // The selected rows' hosts with what the rows show (id, group, name, address, comment,
    // times), in selection order; the rest of a record is read by id.
    QList<LocalHostConfig> selectedHosts() const;
    void setCurrentHost(qint64 host_id);
    void removeItem(qint64 host_id);
    // removeItem() of many hosts: their rows leave as blocks of neighbours, and the row that
    // takes the place of the first one becomes current.
    void removeItems(const QList<qint64>& host_ids);
    // Reads the host again; not sorted again.
    void refreshItem(qint64 host_id);
    void setConnectTime(qint64 host_id, qint64 time);
    // Only for later list loads; shown statuses stay and no check starts or stops.
    void setOnlineCheckEnabled(bool enable);
    void clearOnlineStatuses();
    QString mimeType() const { return mime_type_; }
    qint64 currentGroupId() const { return current_group_id_; }

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    // Checks every listed host again, whatever the automatic check says.
    void reload() override;

    // Whether the group is being read again after a synchronisation.
    bool isReloading() const { return reload_ != nullptr; }
    // The time one slice of that read, or of a large group's first read, may take (for tests).
    void setReloadSlice(std::chrono::milliseconds slice)
    {
        reload_runner_.setSlice(slice);
        fill_runner_.setSlice(slice);
    }

    QTreeView* treeView() const;
    LocalHostListModel* model() const { return model_; }

Q_SIGNALS:
    void sig_activated(qint64 entry_id);
    // The single selected host, or -1.
    void sig_currentChanged(qint64 entry_id);
    // The host under the pointer (0 when none), in global coordinates.
    void sig_contextMenu(qint64 entry_id, const QPoint& pos);
    void sig_addHost();
    void sig_deleteHost();
    void sig_editHost();

public Q_SLOTS:
    void onHeaderContextMenu(const QPoint& pos);
    void onOnlineCheckerResult(qint64 entry_id, OnlineStatus status);
    void onOnlineCheckerFinished();
    // Reads the shown group again and merges it into the list. A small group is merged before
    // this returns; a large one is read a page at a time across event-loop passes and merged
    // after, and changes that come meanwhile are read once more when that is done.
    void onLocalHostsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onRouterStatusChanged(RouterStatus status);
    void onListContextMenu(const QPoint& pos);
    void startOnlineChecker();
    void startDrag();
    QList<qint64> listedIds(bool host_id_only) const;
    // Reads the group again from the start when a read is under way.
    void restartReload();
    void startReload();
    void cancelReload();
    // One slice of the group's read; true when it is over (merged or failed).
    bool reloadSlice(const QDeadlineTimer& deadline);
    void cancelFill();
    // One slice of a large group's first read and sort; true when the rows are in place.
    bool fillSlice(const QDeadlineTimer& deadline);
    // What follows a group's rows being put in place.
    void doGroupShown(Database::ReadResult result);

    // The hosts of the list's selected, current and top rows, to be found again after a merge
    // that rebuilt the list at once.
    struct ViewRows
    {
        QList<qint64> selected;
        qint64 current = 0;
        qint64 top = 0;
    };
    ViewRows doSaveViewRows() const;
    void doRestoreViewRows(const ViewRows& rows);

    // The group read again after a synchronisation, page by page.
    struct Reload
    {
        qint64 group_id = 0;
        qint64 after_id = 0;
        QList<LocalHostConfig> hosts;
        int slices = 0;
        bool read = false;
    };

    // A large group's first read, page by page, into the model's fill.
    struct Fill
    {
        qint64 after_id = 0;
        bool read = false;
        Database::ReadResult result = Database::ReadResult::OK;
    };

    std::unique_ptr<Ui::LocalGroupWidget> ui;
    LocalHostListModel* model_ = nullptr;
    QString mime_type_;
    ViewportDragGesture drag_gesture_;
    qint64 current_group_id_ = -1;
    bool online_check_enabled_ = true;
    OnlineChecker* online_checker_ = nullptr;
    std::unique_ptr<Reload> reload_;
    // Hosts changed again while the group was being read.
    bool reload_again_ = false;
    SlicedRunner reload_runner_;
    std::unique_ptr<Fill> fill_;
    // Hosts changed while the group was being filled: read it again after.
    bool reload_after_fill_ = false;
    SlicedRunner fill_runner_;

    Q_DISABLE_COPY(LocalGroupWidget)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_GROUP_WIDGET_H
