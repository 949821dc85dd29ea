#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_HOSTS_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_HOSTS_WIDGET_H

#include "client/config/host_config.h"
#include "client/router/router_callback.h"
#include "client/router/router_host.h"
#include "client/router/router_status.h"
#include "client/router/router_workspace.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/router_host_table.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "messages/router_admin.pb.h"
#include "messages/router_client.pb.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QTimer>

#include <functional>
#include <memory>

namespace Ui
{
class RouterHostsWidget;
}

class HostListModel;
class PagingBar;
class QDrag;
class QTreeView;
class RouterSession;

// The management tab's page of every host approved on the router, for an administrator: one page
// at a time, filtered and sorted on the router, with the bulk commands on the selected hosts
// (disconnect, remove, check for updates), editing one host and the JSON export of the page shown.
// Selected hosts can be dragged onto the sidebar's spaces and groups.
//
// Requests go out only in an administrator's session; every reply is applied as it comes, so the
// last one to arrive wins, and a reply after the page is gone is dropped.
//
// GUI thread only; made by the management tab with the tab as parent.
class RouterHostsWidget : public ContentWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kAllWorkspaces = -1;
    static constexpr qint64 kMaxTotalCount = 500000;

    explicit RouterHostsWidget(QWidget* parent);
    ~RouterHostsWidget() override;

    void setMimeType(const QString& mime_type);
    // A fresh view of the list: first page, no filter, then the spaces and the hosts are fetched.
    void showRouter();

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    void reload() override;
    bool canSave() const override;
    void save() override;

    QList<RouterHost> selectedHosts() const;
    QList<RouterHost> selectedOnlineHosts() const;
    bool hasSelectedHost() const;
    HostConfig selectedHostConfig() const;
    QString workspaceNameById(qint64 workspace_id) const;

    void copyCurrentHostRow();
    void copyCurrentHostColumn(int column);
    void saveHostsToFile();

    // The filter of the next request.
    proto::router::HostFilter hostFilter() const;

    QTreeView* treeView() const;
    HostListModel* model() const { return model_; }
    const PageModel& pageModel() const { return page_model_; }

    // What runs a drag; QDrag::exec by default. Tests put a function in its place, as exec blocks
    // without a window system that delivers the drop.
    using DragExec = RouterHostTable::DragExec;
    void setDragExecForTesting(DragExec exec);

Q_SIGNALS:
    void sig_currentChanged();
    void sig_activated();
    // Global position, and the logical column under the pointer (-1 when no row is there).
    void sig_contextMenu(const QPoint& pos, int column);

public Q_SLOTS:
    void onDisconnectHost();
    void onRemoveHost();
    void onCheckHostUpdates();
    void onHostTelemetry();
    void onModifyHost();

    // The router's answers to the page's requests.
    void onWorkspaceListReceived(const RouterWorkspaceList& list);
    void onHostListReceived(const RouterHostList& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using HostCommand = void (RouterSession::*)(quint64 host_id,
                                                RouterCallback<proto::router::HostResult> callback);

    void onHostContextMenu(const QPoint& pos);
    void onHeaderContextMenu(const QPoint& pos);
    void onHostsSortChanged();
    void onFilterChanged();
    void onFilterReset();
    void onRouterStatusChanged(RouterStatus status);
    void onHostsChanged();
    void onWorkspacesChanged();

    void fetchHosts();
    void fetchWorkspaces();
    void clearFilter();
    void updateWorkspaceFilter();
    void updateCountLabel();
    void sendHostRequests(const QList<RouterHost>& hosts, HostCommand command,
                          const std::function<QString(int)>& failure_text);

    std::unique_ptr<Ui::RouterHostsWidget> ui;
    HostListModel* model_ = nullptr;
    PageModel page_model_;
    PagingBar* paging_bar_ = nullptr;
    std::unique_ptr<RouterHostTable> host_table_;
    QTimer filter_timer_;
    QHash<long long, QString> workspace_names_;
    bool shown_ = false;
    RouterPageFrame::PageCut page_cut_;  // Of the last page reply.

    Q_DISABLE_COPY(RouterHostsWidget)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_HOSTS_WIDGET_H
