#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_ACCESS_LOG_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_ACCESS_LOG_WIDGET_H

#include "client/router/router_status.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/access_log_query.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "messages/router_admin.pb.h"

#include <QPoint>
#include <QTimer>

#include <chrono>
#include <memory>

namespace Ui
{
class RouterAccessLogWidget;
}

class AccessLogListModel;
class PagingBar;
class QTreeView;

// The management tab's page of the router's access log, for an administrator: one page at a time
// in the router's order, narrowed by the filter row (days, session type, user, client and host
// texts) and sorted on the client, with copying and the JSON export of the page shown. The router
// sends no notice for this log: the page fetches on the user's actions and when it is shown.
//
// GUI thread only; made by the management tab with the tab as parent.
class RouterAccessLogWidget : public ContentWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxTotalCount = 1000000;

    explicit RouterAccessLogWidget(QWidget* parent);
    ~RouterAccessLogWidget() override;

    void showRouter();

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    void reload() override;
    bool canSave() const override;
    void save() override;

    bool hasCurrentEntry() const;
    void copyCurrentRow();
    void copyCurrentColumn(int column);

    // What the filter row asks for now.
    AccessLogQuery::Filter filter() const;

    QTreeView* treeView() const;
    AccessLogListModel* model() const { return model_; }
    const PageModel& pageModel() const { return page_model_; }
    qint64 snapshotId() const { return query_.snapshotId(); }

    // Tests wait for the filter's pause without sleeping the whole of it.
    void setFilterDelayForTesting(std::chrono::milliseconds delay)
    {
        filter_timer_.setInterval(delay);
    }

Q_SIGNALS:
    // Global position and the model column under the pointer; only ever over a row.
    void sig_contextMenu(const QPoint& global_pos, int column);

public Q_SLOTS:
    void onAccessLogReceived(const proto::router::AccessLogList& list);
    void onFilterChanged();
    void onFilterReset();

private:
    void onLogContextMenu(const QPoint& pos);
    void onHeaderContextMenu(const QPoint& pos);
    void onPagingFetch();
    void onRouterStatusChanged(RouterStatus status);

    void fetchEntries();
    void clearFilter();
    void updateCountLabel();

    std::unique_ptr<Ui::RouterAccessLogWidget> ui;
    QTimer filter_timer_;
    AccessLogListModel* model_ = nullptr;
    PageModel page_model_;
    PagingBar* paging_bar_ = nullptr;
    AccessLogQuery query_;
    // The page size of the last request: the paging bar asks for a fetch on page moves and on
    // page-size changes alike, and only a page move belongs to the same listing.
    qint64 requested_page_size_ = 0;
    RouterPageFrame::PageCut page_cut_;  // Of the last page reply.

    Q_DISABLE_COPY(RouterAccessLogWidget)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_ACCESS_LOG_WIDGET_H
