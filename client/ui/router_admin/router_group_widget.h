#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_WIDGET_H

#include "client/config/host_config.h"
#include "client/router/router_host.h"
#include "client/router/router_session.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/router_host_table.h"
#include "client/ui/router_admin/router_page_frame.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace Ui
{
class RouterGroupWidget;
}

class HostListModel;
class PagingBar;
class QDrag;
class QTreeView;

// The management tab's page of the router hosts of one space (group id 0) or of one group in a
// space, one page at a time, paged and sorted by the router. Every account level sees it; hosts
// are edited through the host dialog and moved by dragging them onto the sidebar, which an
// operator cannot do.
//
// Only the reply to the newest request fills the table, and only while it is for the space and
// group shown. Opening a space or group, paging and sorting may be answered from the session's
// cache, inside the request call itself; a reload, the router's notice of changed hosts, an
// accepted host dialog and a page that no longer exists always ask the router. When the router
// goes offline the rows stay. The page also makes the MIME type of every drag of router hosts in
// the tab.
//
// GUI thread only; made once by the management tab with the tab as parent.
class RouterGroupWidget : public ContentWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxTotalCount = 500000;

    explicit RouterGroupWidget(QWidget* parent);
    ~RouterGroupWidget() override;

    // Shows the hosts of |workspace_id| (|group_id| 0: the space itself); always starts afresh,
    // also for the ids shown already.
    void showGroup(qint64 workspace_id, qint64 group_id);
    qint64 workspaceId() const { return workspace_id_; }
    qint64 groupId() const { return group_id_; }

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    void reload() override;

    // In the order of the selection model's selected rows.
    QList<RouterHost> selectedHosts() const;
    bool hasSelectedHost() const;
    // Host id 0 unless exactly one host is selected.
    RouterHost selectedHost() const;
    // Named after the display name, or the computer name when that is empty; empty unless exactly
    // one host is selected.
    HostConfig selectedHostConfig() const;
    // "application/" and a braced UUID, made once per page.
    const QString& mimeType() const;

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
    // Only over a host row.
    void sig_contextMenu(const QPoint& global_pos);

public Q_SLOTS:
    void onEditHost();
    // Applies a list of the space and group shown; the request numbering is checked before.
    void onHostListReceived(const RouterHostList& list);
    void onSortChanged();
    void onHeaderContextMenu(const QPoint& pos);
    void onHostContextMenu(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fetchHosts(RouterSession::CachePolicy policy);
    void updateCountLabel();

    std::unique_ptr<Ui::RouterGroupWidget> ui;
    qint64 workspace_id_ = 0;
    qint64 group_id_ = 0;
    HostListModel* model_ = nullptr;
    std::unique_ptr<RouterHostTable> host_table_;
    PageModel page_model_;
    PagingBar* paging_bar_ = nullptr;
    qint64 request_seq_ = 0;
    RouterPageFrame::PageCut page_cut_;  // Of the last page reply.

    Q_DISABLE_COPY(RouterGroupWidget)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_GROUP_WIDGET_H
