#ifndef CLIENT_UI_ROUTER_ADMIN_ROUTER_RELAYS_WIDGET_H
#define CLIENT_UI_ROUTER_ADMIN_ROUTER_RELAYS_WIDGET_H

#include "client/router/router_status.h"
#include "client/ui/management/content_widget.h"
#include "messages/router_admin.pb.h"

#include <QList>
#include <QPoint>

#include <memory>

namespace Ui
{
class RouterRelaysWidget;
}

class JsonStreamWriter;
class PeerListModel;
class QTreeView;
class RelayListModel;

// The management tab's page of the relays connected to the router, for an administrator: every
// relay in the upper table (one request, no paging), the connections of the current relay in the
// lower one. Disconnects the selected relays (the tab's command) or one connection (the page's own
// menu), copies a relay row or cell, and exports the relays with their connections as JSON. After
// the page was shown once, the router's relays-changed notices re-fetch it, also while another
// page of the tab is visible.
//
// Requests go out only in an administrator's session; a refused list keeps the rows shown, and a
// reply after the page is gone is dropped.
//
// GUI thread only; made by the management tab with the tab as parent.
class RouterRelaysWidget : public ContentWidget
{
    Q_OBJECT

public:
    explicit RouterRelaysWidget(QWidget* parent);
    ~RouterRelaysWidget() override;

    void showRouter();

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;
    bool canReload() const override;
    void reload() override;
    bool canSave() const override;
    void save() override;

    int selectedRelayCount() const;
    const proto::router::RelayInfo* currentRelay() const;
    const proto::router::Peer* currentPeer() const;
    QList<proto::router::RelayInfo> selectedRelays() const;

    void copyCurrentRelayRow();
    void copyCurrentRelayColumn(int column);

    // The export's rows, streamed to |stream| as array elements: every relay of |model| in its
    // order, with its connections as received.
    static void writeExportRows(const RelayListModel& model, JsonStreamWriter& stream);

    QTreeView* relayTree() const;
    QTreeView* peerTree() const;
    RelayListModel* relayModel() const { return relay_model_; }
    PeerListModel* peerModel() const { return peer_model_; }

Q_SIGNALS:
    void sig_currentChanged();
    // Global position, and the model column under the pointer (-1 when no row is there).
    void sig_contextMenu(const QPoint& global_pos, int column);

public Q_SLOTS:
    void onDisconnectRelay();
    void onCurrentRelayChanged();
    void onRelayContextMenu(const QPoint& pos);
    void onPeerContextMenu(const QPoint& pos);
    void onHeaderContextMenu(const QPoint& pos);
    void onRelayListReceived(const proto::router::RelayList& relays);
    void onPeerResultReceived(const proto::router::PeerResult& result);

private:
    void onRouterStatusChanged(RouterStatus status);
    void onRelaysChanged();

    void fetchRelays();
    void updateRelayStatistics();
    // Fills the peer table from the current relay, making |current_id| current again when kept.
    void showPeers(bool keep_current, long long current_id);
    void clearTables();

    std::unique_ptr<Ui::RouterRelaysWidget> ui;
    RelayListModel* relay_model_ = nullptr;
    PeerListModel* peer_model_ = nullptr;
    bool shown_ = false;
    bool restoring_ = false;

    Q_DISABLE_COPY(RouterRelaysWidget)
};

#endif  // CLIENT_UI_ROUTER_ADMIN_ROUTER_RELAYS_WIDGET_H
