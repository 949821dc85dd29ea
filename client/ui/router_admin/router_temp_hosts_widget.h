#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_TEMP_HOSTS_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_TEMP_HOSTS_WIDGET_H

#include "client/config/host_config.h"
#include "client/router/router_status.h"
#include "client/router/router_temp_host.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/router_page_frame.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace Ui
{
class RouterTempHostsWidget;
}

class PagingBar;
class QTreeView;
class TempHostListModel;

// The management tab's page of the router's temporary hosts. One class serves two pages: the
// hosts that wait for an administrator's approval, and (quick support) the portable hosts that
// are reached once with a one-time password. The flag given at construction decides the page's
// content type and what every list request asks for; everything else is the same on both.
//
// After the page was shown once, the router's temporary-hosts notices re-fetch it, also while
// another page of the tab is visible. Approving sends one request per selected host and sums the
// failures up in one message once the last answer is in.
//
// GUI thread only; made by the management tab with the tab as parent.
class RouterTempHostsWidget : public ContentWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxTotalCount = 500000;

    RouterTempHostsWidget(bool quick_support, QWidget* parent);
    ~RouterTempHostsWidget() override;

    bool isQuickSupport() const { return quick_support_; }

    void showRouter();

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    void reload() override;

    // The hosts of the selected rows, in the selection's order.
    QList<RouterTempHost> selectedHosts() const;
    // Exactly one host is selected.
    bool hasSelectedHost() const;
    // The one selected host as a session target; a quick-support host asks for a one-time
    // password. Empty unless exactly one host with an ID is selected.
    HostConfig selectedHostConfig() const;

    QTreeView* treeView() const;
    TempHostListModel* model() const { return model_; }
    const PageModel& pageModel() const { return page_model_; }

public Q_SLOTS:
    void onApproveHost();

Q_SIGNALS:
    void sig_currentChanged();
    // Global position; only while at least one host is selected.
    void sig_contextMenu(const QPoint& global_pos);
    void sig_activated();

private Q_SLOTS:
    void onTempHostListReceived(const RouterTempHostList& list);
    void onContextMenu(const QPoint& pos);
    void onHeaderContextMenu(const QPoint& pos);

private:
    void onRouterStatusChanged(RouterStatus status);
    void onTempHostsChanged();
    void fetchTempHosts();

    const bool quick_support_;
    std::unique_ptr<Ui::RouterTempHostsWidget> ui;
    TempHostListModel* model_ = nullptr;
    PageModel page_model_;
    PagingBar* paging_bar_ = nullptr;
    bool shown_ = false;
    RouterPageFrame::PageCut page_cut_;  // Of the last page reply.

    Q_DISABLE_COPY(RouterTempHostsWidget)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_TEMP_HOSTS_WIDGET_H
