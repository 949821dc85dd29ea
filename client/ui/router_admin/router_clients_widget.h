#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_CLIENTS_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_CLIENTS_WIDGET_H

#include "client/router/router_status.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/page_model.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "messages/router_admin.pb.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace Ui
{
class RouterClientsWidget;
}

class ClientListModel;
class PagingBar;
class QTreeView;

// The management tab's page of the client applications signed in to the router, for an
// administrator: one page at a time, sorted on the client, with disconnecting the selected
// clients, copying and the JSON export of the page shown. After the page was shown once, the
// router's clients-changed notices re-fetch it, also while another page of the tab is visible.
//
// Requests go out only in an administrator's session; every reply is applied as it comes, and a
// reply after the page is gone is dropped.
//
// GUI thread only; made by the management tab with the tab as parent.
class RouterClientsWidget : public ContentWidget
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxTotalCount = 500000;

    explicit RouterClientsWidget(QWidget* parent);
    ~RouterClientsWidget() override;

    void showRouter();

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    void reload() override;
    bool canSave() const override;
    void save() override;

    int selectedClientCount() const;
    const proto::router::ClientInfo* currentClient() const;
    QList<proto::router::ClientInfo> selectedClients() const;

    void copyCurrentClientRow();
    void copyCurrentClientColumn(int column);

    QTreeView* treeView() const;
    ClientListModel* model() const { return model_; }
    const PageModel& pageModel() const { return page_model_; }

Q_SIGNALS:
    void sig_currentChanged();
    // Global position, and the model column under the pointer (-1 when no row is there).
    void sig_contextMenu(const QPoint& global_pos, int column);

public Q_SLOTS:
    void onDisconnectClient();
    void onClientListReceived(const proto::router::ClientList& clients);

private:
    void onClientContextMenu(const QPoint& pos);
    void onHeaderContextMenu(const QPoint& pos);
    void onRouterStatusChanged(RouterStatus status);
    void onClientsChanged();

    void fetchClients();
    void updateCountLabel();

    std::unique_ptr<Ui::RouterClientsWidget> ui;
    ClientListModel* model_ = nullptr;
    PageModel page_model_;
    PagingBar* paging_bar_ = nullptr;
    bool shown_ = false;
    RouterPageFrame::PageCut page_cut_;  // Of the last page reply.

    Q_DISABLE_COPY(RouterClientsWidget)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_CLIENTS_WIDGET_H
