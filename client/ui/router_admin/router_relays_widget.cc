/*
 * Keeps two tables in step with the router: the reply to a list request fills the relay table, and
 * the statistics of its current relay fill the peer table. A request starts in fetchRelays(), its
 * answer lands in onRelayListReceived(), which resets the relay model under restoring_ and puts
 * the selection back, and showPeers() then rebuilds the lower table. The disconnect commands do
 * not touch the rows; those change when the next list arrives. Menus and questions run their own
 * event loop, so ids and texts are copied out of the models before one opens.
 */
#include "client/ui/router_admin/router_relays_widget.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/memory/shared_pointer.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/json_export_writer.h"
#include "client/ui/router_admin/peer_list_model.h"
#include "client/ui/router_admin/relay_list_model.h"
#include "client/ui/router_admin/router_batch.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "common/text/router_error_text.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_relays_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>

#include <string>

namespace
{

// Saving and restoring have to use the same keys: a key missing from the map reads as an empty
// array, which restoreState() takes as no saved layout.
const QString kSplitterKey = QStringLiteral("splitter");
const QString kRelaysColumnsKey = QStringLiteral("relays_columns");
const QString kPeersColumnsKey = QStringLiteral("peers_columns");

// A sorting view sorts by its header's indicator as soon as it gets a model, and that starts on
// the first column; the rows stay in the router's order until the user picks a column.
void setSortedModel(QTreeView* tree, QAbstractItemModel* model)
{
    // Enabling sorting sorts at once by the section the indicator holds at that moment, so the -1
    // has to be in place first.
    tree->header()->setSortIndicator(-1, Qt::AscendingOrder);
    tree->setModel(model);
    tree->setSortingEnabled(true);
}

// Leaves the header as it is when the state has no entry for |key| or Qt does not accept the
// bytes.
void restoreHeader(QHeaderView* header, const QVariantMap& state, const QString& key)
{
    const QByteArray columns = state.value(key).toByteArray();
    if (columns.isEmpty() || !header->restoreState(columns))
        return;
    // The saved bytes carry these two flags as well, so a state taken while they were off would
    // switch off sorting by click; they are set again after the restore.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
}

// An empty |text| leaves the clipboard with what it held, instead of wiping it.
void setClipboardText(const QString& text)
{
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace

RouterRelaysWidget::RouterRelaysWidget(QWidget* parent) : ContentWidget(ROUTER_RELAYS, parent)
{
    ui = std::make_unique<Ui::RouterRelaysWidget>();
    ui->setupUi(this);
    LOG(LS_INFO) << "Ctor";

    // Both models are children of the page, so Qt deletes them with it and the raw pointers stay
    // good for its whole life.
    relay_model_ = new RelayListModel(this);
    peer_model_ = new PeerListModel(this);

    QTreeView* relays = ui->tree_relays;
    // Several relays can be selected for one disconnect command. The peer table keeps the view's
    // default of a single row, because its menu acts on one connection.
    relays->setSelectionMode(QAbstractItemView::ExtendedSelection);
    relays->setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortedModel(relays, relay_model_);
    QHeaderView* relay_header = relays->header();
    relay_header->resizeSection(RelayListModel::COLUMN_CONNECT_TIME, 125);
    relay_header->resizeSection(RelayListModel::COLUMN_VERSION, 70);
    relay_header->resizeSection(RelayListModel::COLUMN_COMPUTER_NAME, 110);

    QTreeView* peers = ui->tree_peers;
    setSortedModel(peers, peer_model_);
    peers->header()->resizeSection(PeerListModel::COLUMN_USER_NAME, 110);
    // No relay is current yet; showPeers() enables the table once one is.
    peers->setEnabled(false);

    // Equal factors share extra height evenly between the two tables when the page grows.
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 1);

    relays->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(relays, &QTreeView::customContextMenuRequested, this,
            &RouterRelaysWidget::onRelayContextMenu);
    relay_header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(relay_header, &QHeaderView::customContextMenuRequested, this,
            &RouterRelaysWidget::onHeaderContextMenu);
    peers->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(peers, &QTreeView::customContextMenuRequested, this,
            &RouterRelaysWidget::onPeerContextMenu);
    // Setting a model gives the view a new selection model, so this connection has to come after
    // setSortedModel(). It follows the selection: moving the current index without changing the
    // selection does not reach the slot.
    connect(relays->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RouterRelaysWidget::onCurrentRelayChanged);

    // The page is the receiver, so Qt drops these connections when it is destroyed, even though
    // the controller lives on.
    RouterController* controller = RouterController::instance();
    connect(controller, &RouterController::sig_statusChanged, this,
            &RouterRelaysWidget::onRouterStatusChanged);
    connect(controller, &RouterController::sig_relaysChanged, this,
            &RouterRelaysWidget::onRelaysChanged);
}

// Has to be defined here: the header only declares Ui::RouterRelaysWidget, and the unique_ptr
// needs the full type to delete it.
RouterRelaysWidget::~RouterRelaysWidget()
{
    LOG(LS_INFO) << "Dtor";
}

// Empties the tables before asking, so rows from an earlier showing are not on screen while the
// reply is on its way. reload() differs in this: it keeps the rows until the new list is there.
void RouterRelaysWidget::showRouter()
{
    // Stays true from here on, which is what lets onRelaysChanged() fetch while the page is
    // hidden.
    shown_ = true;
    clearTables();
    fetchRelays();
}

QVariantMap RouterRelaysWidget::saveState()
{
    QVariantMap state;
    state.insert(kSplitterKey, ui->splitter->saveState());
    state.insert(kRelaysColumnsKey, ui->tree_relays->header()->saveState());
    state.insert(kPeersColumnsKey, ui->tree_peers->header()->saveState());
    return state;
}

void RouterRelaysWidget::restoreState(const QVariantMap& state)
{
    // With nothing usable saved, both tables get half the page: at a height of 600 that is 300 and
    // 300, and the splitter fits these to the space it really has.
    const QByteArray splitter = state.value(kSplitterKey).toByteArray();
    if (splitter.isEmpty() || !ui->splitter->restoreState(splitter))
        ui->splitter->setSizes({height() / 2, height() / 2});
    restoreHeader(ui->tree_relays->header(), state, kRelaysColumnsKey);
    restoreHeader(ui->tree_peers->header(), state, kPeersColumnsKey);
}

// Holds without a session too: fetchRelays() then returns without asking.
bool RouterRelaysWidget::canReload() const
{
    return true;
}

void RouterRelaysWidget::reload()
{
    fetchRelays();
}

// An empty table can be saved as well; the loop in writeExportRows() then adds no elements.
bool RouterRelaysWidget::canSave() const
{
    return true;
}

int RouterRelaysWidget::selectedRelayCount() const
{
    return static_cast<int>(ui->tree_relays->selectionModel()->selectedRows().size());
}

// With no current row the index is invalid and its row is -1, so callers check the result for
// null. The pointer leads to the model's data: copy what is needed before a new list can replace
// the rows.
const proto::router::RelayInfo* RouterRelaysWidget::currentRelay() const
{
    return relay_model_->relayAt(ui->tree_relays->currentIndex().row());
}

const proto::router::Peer* RouterRelaysWidget::currentPeer() const
{
    return peer_model_->peerAt(ui->tree_peers->currentIndex().row());
}

// Returns copies, so the caller can keep them while a question is open and a reply resets the
// model.
QList<proto::router::RelayInfo> RouterRelaysWidget::selectedRelays() const
{
    QList<proto::router::RelayInfo> relays;
    for (const QModelIndex& index : ui->tree_relays->selectionModel()->selectedRows())
    {
        if (const proto::router::RelayInfo* relay = relay_model_->relayAt(index.row()))
            relays.append(*relay);
    }
    return relays;
}

void RouterRelaysWidget::copyCurrentRelayRow()
{
    RouterPageFrame::copyCurrentRow(ui->tree_relays);
}

void RouterRelaysWidget::copyCurrentRelayColumn(int column)
{
    RouterPageFrame::copyCurrentColumn(ui->tree_relays, column);
}

QTreeView* RouterRelaysWidget::relayTree() const
{
    return ui->tree_relays;
}

QTreeView* RouterRelaysWidget::peerTree() const
{
    return ui->tree_peers;
}

//--------------------------------------------------------------------------------------------------
// Fetching.

void RouterRelaysWidget::fetchRelays()
{
    // Null means that no request can go out now; the rows stay as they are.
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;
    // The page is passed beside the callback because the lambda uses it: the reply is tied to the
    // page's lifetime.
    session->listRelays({this, [this](const proto::router::RelayList& list)
                         {
                             onRelayListReceived(list);
                         }});
}

void RouterRelaysWidget::onRelayListReceived(const proto::router::RelayList& relays)
{
    // A refused list carries no relays; showing it would read as "no relays connected".
    if (relays.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the list of the relays:"
                      << QString::fromStdString(relays.error_code());
        return;
    }

    QTreeView* tree = ui->tree_relays;
    // Taken before the reset, which loses the view's selection.
    const RouterPageFrame::KeptSelection kept = RouterPageFrame::keepSelection(tree, *relay_model_);
    const proto::router::Peer* peer = currentPeer();
    // The flag carries "no current peer" by itself, so an id of 0 is not mistaken for it. The id
    // is copied because the peer's data may be replaced below.
    const bool had_peer = peer != nullptr;
    const long long peer_id = had_peer ? peer->peer_id() : 0;
    {
        // The reset and the restored selection pass through states without the current relay;
        // the peers follow once, when both are back.
        const QScopedValueRollback<bool> restoring(restoring_, true);
        // Selection signals raised from here to the end of the block reach
        // onCurrentRelayChanged(), which returns at once while the flag is set.
        relay_model_->setRelays(relays);
        RouterPageFrame::restoreSelection(tree, kept, *relay_model_);
    }
    // Runs after the block, when the current relay is back. If its peers were 1001 to 1004 with
    // 1003 current and the new list lacks 1001, then 1003 is looked up by id and made current
    // again, one row higher.
    showPeers(had_peer, peer_id);
    // A model reset drops the selection without a signal; the tab's disconnect command follows
    // the selection, so it hears about a reply that took the selected relays away.
    Q_EMIT sig_currentChanged();
}

void RouterRelaysWidget::onCurrentRelayChanged()
{
    if (restoring_)
        return;
    updateRelayStatistics();
    Q_EMIT sig_currentChanged();
}

// Reads the current peer's id before showPeers() rebuilds the table. After a move to another relay
// that id is normally not found there, and no peer becomes current.
void RouterRelaysWidget::updateRelayStatistics()
{
    const proto::router::Peer* current = currentPeer();
    showPeers(current != nullptr, current ? current->peer_id() : 0);
}

// Three outcomes: without a current relay the table is empty and disabled; a relay without
// statistics leaves it empty but enabled; otherwise it holds the relay's peers, which may be none.
void RouterRelaysWidget::showPeers(bool keep_current, long long current_id)
{
    QTreeView* peers = ui->tree_peers;
    const proto::router::RelayInfo* relay = currentRelay();
    if (!relay)
    {
        peer_model_->clear();
        peers->setEnabled(false);
        return;
    }
    peers->setEnabled(true);
    if (!relay->has_statistics())
    {
        peer_model_->clear();
        return;
    }

    peer_model_->setPeers(relay->statistics());
    if (!keep_current)
        return;
    // A negative row means that the peer has gone; the table then stays without a current row.
    const int row = peer_model_->rowOf(current_id);
    if (row >= 0)
        peers->setCurrentIndex(peer_model_->index(row, 0));
}

// The relay model goes first: updateRelayStatistics() then finds no current relay and empties the
// peer table. The signal is sent by hand because a model reset raises no selection signal.
void RouterRelaysWidget::clearTables()
{
    relay_model_->clear();
    updateRelayStatistics();
    Q_EMIT sig_currentChanged();
}

// Going online does not fetch by itself; rows return with showRouter(), reload() or the router's
// next notice.
void RouterRelaysWidget::onRouterStatusChanged(RouterStatus status)
{
    if (status != RouterStatus::ONLINE)
        clearTables();
}

void RouterRelaysWidget::onRelaysChanged()
{
    if (shown_)
        fetchRelays();
}

//--------------------------------------------------------------------------------------------------
// Menus.

void RouterRelaysWidget::onRelayContextMenu(const QPoint& pos)
{
    QTreeView* tree = ui->tree_relays;
    // Settles the selection before the signal goes out, so whoever opens the menu acts on the row
    // under the pointer. |pos| is in viewport coordinates, hence the mapping through the viewport.
    const QModelIndex index = RouterPageFrame::prepareRowMenu(tree, pos);
    Q_EMIT sig_contextMenu(tree->viewport()->mapToGlobal(pos),
                           index.isValid() ? index.column() : -1);
}

void RouterRelaysWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_relays->header(), pos);
}

void RouterRelaysWidget::onPeerContextMenu(const QPoint& pos)
{
    const proto::router::RelayInfo* relay = currentRelay();
    QTreeView* tree = ui->tree_peers;
    const QModelIndex index = tree->indexAt(pos);
    if (!relay || !index.isValid())
        return;
    // Makes the clicked row current, so that currentPeer() below reads that row.
    tree->setCurrentIndex(index);
    const proto::router::Peer* peer = currentPeer();
    if (!peer)
        return;

    // From here on the menu works with copies: while it is open a new list may replace the
    // messages that |relay| and |peer| point to.
    const qint64 relay_id = relay->entry_id();
    const qint64 peer_id = peer->peer_id();
    const QString user_name = QString::fromStdString(peer->client_user_name());
    QStringList cells;
    // Walks the model's columns, not the view's, so hidden ones count too. Empty cells are skipped
    // to avoid double spaces: "a", "" and "b" give "a b".
    for (int column = 0; column < PeerListModel::COLUMN_COUNT; ++column)
    {
        const QString cell = PeerListModel::textAt(*peer, column);
        if (!cell.isEmpty())
            cells.append(cell);
    }
    const QString row_text = cells.join(QLatin1Char(' '));
    // Read now, because a model reset during the menu would invalidate the index.
    const QString value_text = index.data().toString();

    // The menu is a child of the page: if the page is deleted during exec(), the menu goes with
    // it, and a plain owning pointer would delete it twice.
    AutoQPointer<QMenu> menu(new QMenu(this));
    QAction* disconnect = menu->addAction(tr("Disconnect"));
    menu->addSeparator();
    QAction* copy_row = menu->addAction(tr("Copy Row"));
    QAction* copy_value = menu->addAction(tr("Copy Value"));

    // exec() and the question box both run an event loop in which the page can be deleted; no
    // member may be used after either until this pointer has been checked.
    const QPointer<RouterRelaysWidget> alive(this);
    QAction* chosen = menu->exec(tree->viewport()->mapToGlobal(pos));
    if (!alive || !chosen)
        return;

    if (chosen == copy_row)
    {
        setClipboardText(row_text);
        return;
    }
    if (chosen == copy_value)
    {
        setClipboardText(value_text);
        return;
    }
    if (chosen != disconnect)
        return;

    // The box shows plain text: a name like "<b>x</b>" reads as it was typed.
    const MsgBox::StandardButton answer = MsgBox::question(
        this, tr("Are you sure you want to disconnect peer \"%1\"?").arg(user_name),
        MsgBox::Yes | MsgBox::No);
    if (!alive)
        return;
    if (answer != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Disconnect peer rejected by user";
        return;
    }
    // Looked up after the answer, since the connection may have been lost while the box was open.
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;
    LOG(LS_INFO) << "[ACTION] Disconnect peer accepted by user";
    // Ids name the connection, not rows, so a list that arrived in the meantime cannot redirect
    // the command to another peer.
    session->disconnectPeer(relay_id, peer_id,
                            {this, [this](const proto::router::PeerResult& result)
                             {
                                 onPeerResultReceived(result);
                             }});
}

void RouterRelaysWidget::onPeerResultReceived(const proto::router::PeerResult& result)
{
    // The router's notice that its relays changed brings the new list.
    if (result.error_code() != proto::router::kErrorOk)
        MsgBox::warning(this, routerErrorText(result.error_code()), MsgBox::Ok);
}

//--------------------------------------------------------------------------------------------------
// Disconnecting relays.

void RouterRelaysWidget::onDisconnectRelay()
{
    const QList<proto::router::RelayInfo> relays = selectedRelays();
    if (relays.isEmpty())
    {
        LOG(LS_INFO) << "No selected relay";
        return;
    }

    // One relay is named by its address, several by number: %n becomes the count, as in
    // "disconnect 2 relays".
    const int count = static_cast<int>(relays.size());
    const QString question =
        count == 1 ? tr("Are you sure you want to disconnect relay \"%1\"?")
                         .arg(QString::fromStdString(relays.first().ip_address()))
                   : tr("Are you sure you want to disconnect %n relays?", nullptr, count);

    QList<qint64> ids;
    // Entry ids stay right even if rows move while the question is open.
    for (const proto::router::RelayInfo& relay : relays) ids.append(relay.entry_id());
    // Hands over the question, the request to send for an id, the text for a number of failures,
    // and the fetch that follows the last answer. Fetching there covers refused requests too, for
    // which the router sends no notice.
    RouterBatch::disconnect<proto::router::RelayResult>(
        this, ids, question, "relays", "Relay", &RouterSession::disconnectRelay,
        [](int failed)
        { return tr("Failed to disconnect %n of the selected relays.", nullptr, failed); },
        [this] { fetchRelays(); });
}

//--------------------------------------------------------------------------------------------------
// Export.

// static
void RouterRelaysWidget::writeExportRows(const RelayListModel& model, JsonStreamWriter& stream)
{
    using M = RelayListModel;

    // A value must follow its key at once, so the two calls are kept together.
    const auto text = [&stream](QStringView key, std::string_view utf8)
    {
        stream.key(key);
        stream.utf8String(utf8);
    };
    const auto number = [&stream](QStringView key, qint64 value)
    {
        stream.key(key);
        stream.integer(value);
    };

    // A relay may carry thousands of connections: they go to the file as they are read. Keys are
    // written in their sorted order.
    for (int row = 0; row < model.rowCount(); ++row)
    {
        // Dereferenced without a check because |row| stays below rowCount().
        const proto::router::RelayInfo& relay = *model.relayAt(row);
        stream.beginObject();
        text(u"architecture", relay.architecture());
        text(u"computer_name", relay.computer_name());
        stream.key(u"connect_time");
        stream.string(M::textAt(relay, M::COLUMN_CONNECT_TIME));
        // The key is left out when the relay sent no statistics, while statistics without peers
        // give an empty array: a reader can tell "unknown" from "none".
        if (relay.has_statistics())
        {
            stream.key(u"connections");
            stream.beginArray();
            for (const proto::router::Peer& peer : relay.statistics().peer())
            {
                stream.beginObject();
                number(u"bytes_transferred", peer.bytes_transferred());
                text(u"client_address", peer.client_address());
                number(u"duration", peer.duration());
                text(u"host_address", peer.host_address());
                // Written as text because the id is unsigned 64-bit: 18446744073709551615 fits
                // neither the qint64 of |number| nor the double that many JSON readers use.
                text(u"host_id", std::to_string(peer.host_id()));
                number(u"idle", peer.idle_time());
                text(u"user_name", peer.client_user_name());
                stream.endObject();
            }
            stream.endArray();
        }
        text(u"ip_address", relay.ip_address());
        text(u"operating_system", relay.os_name());
        text(u"pool_size", std::to_string(relay.pool_size()));
        // Tested a second time because the sorted keys put "uptime" after "pool_size", away from
        // "connections".
        if (relay.has_statistics())
            number(u"uptime", relay.statistics().uptime());
        stream.key(u"version");
        stream.string(M::versionText(relay.version()));
        stream.endObject();
    }
}

void RouterRelaysWidget::save()
{
    LOG(LS_INFO) << "[ACTION] Save relays to file";
    // "relays" names the array that the rows go into. The four texts are the dialog's caption and
    // filter, then the messages for a failed open and a failed write.
    JsonExportWriter::save(this, QStringLiteral("relays"),
                           [this](JsonStreamWriter& stream)
                           { writeExportRows(*relay_model_, stream); },
                           {tr("Save File"), tr("JSON files (*.json)"),
                            tr("Could not open file for writing."), tr("Unable to write file.")});
}
