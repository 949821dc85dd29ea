#ifndef CLIENT_UI_MANAGEMENT_LOCAL_GROUP_WIDGET_H
#define CLIENT_UI_MANAGEMENT_LOCAL_GROUP_WIDGET_H

#include "client/config/local_host_config.h"
#include "client/online_checker/online_status.h"
#include "client/router/router_status.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/viewport_drag_gesture.h"

#include <QList>
#include <QPoint>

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
    explicit LocalGroupWidget(QWidget* parent);
    ~LocalGroupWidget() override;

    void showGroup(qint64 group_id);
    // Copies of the selected rows' records, in selection order.
    QList<LocalHostConfig> selectedHosts() const;
    void setCurrentHost(qint64 host_id);
    void removeItem(qint64 host_id);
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
    void onLocalHostsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onRouterStatusChanged(RouterStatus status);
    void onListContextMenu(const QPoint& pos);
    void startOnlineChecker();
    void startDrag();
    QList<qint64> listedIds(bool host_id_only) const;

    std::unique_ptr<Ui::LocalGroupWidget> ui;
    LocalHostListModel* model_ = nullptr;
    QString mime_type_;
    ViewportDragGesture drag_gesture_;
    qint64 current_group_id_ = -1;
    bool online_check_enabled_ = true;
    OnlineChecker* online_checker_ = nullptr;

    Q_DISABLE_COPY(LocalGroupWidget)
};

#endif  // CLIENT_UI_MANAGEMENT_LOCAL_GROUP_WIDGET_H
