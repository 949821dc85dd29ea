#include "client/ui/router_admin/router_clients_widget.h"

#include "base/logging.h"
#include "base/memory/shared_pointer.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/json_export_writer.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_batch.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_clients_widget.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

RouterClientsWidget::RouterClientsWidget(QWidget* parent) : ContentWidget(ROUTER_CLIENTS, parent)
{
    ui = std::make_unique<Ui::RouterClientsWidget>();
    ui->setupUi(this);
    LOG(LS_INFO) << "Ctor";

    model_ = new ClientListModel(this);
    QTreeView* tree = ui->tree_clients;
    // Rows stay in the router's order until the user picks a column: a sorting view sorts by
    // its header's indicator as soon as it gets a model, and that starts on the first column.
    QHeaderView* header = tree->header();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    tree->setModel(model_);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSortingEnabled(true);

    header->resizeSection(ClientListModel::COLUMN_COMPUTER_NAME, 110);
    header->resizeSection(ClientListModel::COLUMN_USER_NAME, 110);
    header->resizeSection(ClientListModel::COLUMN_CONNECT_TIME, 130);

    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeView::customContextMenuRequested, this,
            &RouterClientsWidget::onClientContextMenu);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &RouterClientsWidget::onHeaderContextMenu);
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RouterClientsWidget::sig_currentChanged);

    ui->button_clients_next->setIconOnRight(true);
    paging_bar_ = new PagingBar({ui->button_clients_prev, ui->combo_clients_page,
                                 ui->button_clients_next, ui->combo_clients_page_size},
                                &page_model_, 2, kMaxTotalCount, this);
    connect(paging_bar_, &PagingBar::sig_fetch, this, &RouterClientsWidget::fetchClients);
    paging_bar_->update();

    RouterController* controller = RouterController::instance();
    connect(controller, &RouterController::sig_statusChanged, this,
            &RouterClientsWidget::onRouterStatusChanged);
    connect(controller, &RouterController::sig_clientsChanged, this,
            &RouterClientsWidget::onClientsChanged);
}

RouterClientsWidget::~RouterClientsWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterClientsWidget::showRouter()
{
    shown_ = true;
    page_model_.clear();
    model_->clear();
    updateCountLabel();
    fetchClients();
}

QVariantMap RouterClientsWidget::saveState()
{
    return RouterPageFrame::saveColumns(ui->tree_clients->header());
}

void RouterClientsWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(ui->tree_clients->header(), state);
}

bool RouterClientsWidget::canReload() const
{
    return true;
}

void RouterClientsWidget::reload()
{
    fetchClients();
}

bool RouterClientsWidget::canSave() const
{
    return true;
}

int RouterClientsWidget::selectedClientCount() const
{
    return static_cast<int>(ui->tree_clients->selectionModel()->selectedRows().size());
}

const proto::router::ClientInfo* RouterClientsWidget::currentClient() const
{
    return model_->clientAt(ui->tree_clients->currentIndex().row());
}

QList<proto::router::ClientInfo> RouterClientsWidget::selectedClients() const
{
    QList<proto::router::ClientInfo> clients;
    for (const QModelIndex& index : ui->tree_clients->selectionModel()->selectedRows())
    {
        if (const proto::router::ClientInfo* client = model_->clientAt(index.row()))
            clients.append(*client);
    }
    return clients;
}

void RouterClientsWidget::copyCurrentClientRow()
{
    RouterPageFrame::copyCurrentRow(ui->tree_clients);
}

void RouterClientsWidget::copyCurrentClientColumn(int column)
{
    RouterPageFrame::copyCurrentColumn(ui->tree_clients, column);
}

QTreeView* RouterClientsWidget::treeView() const
{
    return ui->tree_clients;
}

//--------------------------------------------------------------------------------------------------
// Fetching.

void RouterClientsWidget::fetchClients()
{
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;
    session->listClients(page_model_.current_page * page_model_.page_size, page_model_.page_size,
                         {this, [this](const proto::router::ClientList& list)
                          {
                              onClientListReceived(list);
                          }});
}

void RouterClientsWidget::onClientListReceived(const proto::router::ClientList& clients)
{
    if (clients.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the list of the clients:"
                      << QString::fromStdString(clients.error_code());
        return;
    }

    QTreeView* tree = ui->tree_clients;
    const RouterPageFrame::KeptSelection kept = RouterPageFrame::keepSelection(tree, *model_);
    model_->setRows(RouterPageFrame::pageRows<proto::router::ClientInfo>(
        clients.client(), page_model_.page_size, "clients", &page_cut_));
    RouterPageFrame::restoreSelection(tree, kept, *model_);

    if (paging_bar_->applyTotalCount(clients.total_count()))
        fetchClients();
    Q_EMIT sig_currentChanged();
    updateCountLabel();
}

void RouterClientsWidget::onRouterStatusChanged(RouterStatus status)
{
    if (status == RouterStatus::ONLINE)
        return;
    model_->clear();
    updateCountLabel();
}

void RouterClientsWidget::onClientsChanged()
{
    if (shown_)
        fetchClients();
}

void RouterClientsWidget::updateCountLabel()
{
    ui->label_clients_count->setText(
        page_cut_.appendTo(tr("%n client(s)", nullptr, model_->rowCount())));
}

//--------------------------------------------------------------------------------------------------
// Menus.

void RouterClientsWidget::onClientContextMenu(const QPoint& pos)
{
    QTreeView* tree = ui->tree_clients;
    const QModelIndex index = RouterPageFrame::prepareRowMenu(tree, pos);
    Q_EMIT sig_contextMenu(tree->viewport()->mapToGlobal(pos),
                           index.isValid() ? index.column() : -1);
}

void RouterClientsWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_clients->header(), pos);
}

//--------------------------------------------------------------------------------------------------
// Disconnecting.

void RouterClientsWidget::onDisconnectClient()
{
    const QList<proto::router::ClientInfo> clients = selectedClients();
    if (clients.isEmpty())
    {
        LOG(LS_INFO) << "No selected client";
        return;
    }

    const int count = static_cast<int>(clients.size());
    const QString question =
        count == 1 ? tr("Are you sure you want to disconnect client \"%1\"?")
                         .arg(QString::fromStdString(clients.first().computer_name()))
                   : tr("Are you sure you want to disconnect %n clients?", nullptr, count);

    QList<qint64> ids;
    for (const proto::router::ClientInfo& client : clients) ids.append(client.entry_id());
    RouterBatch::disconnect<proto::router::ClientResult>(
        this, ids, question, "clients", "Client", &RouterSession::disconnectClient,
        [](int failed)
        { return tr("Failed to disconnect %n of the selected clients.", nullptr, failed); },
        [this] { fetchClients(); });
}

//--------------------------------------------------------------------------------------------------
// Export.

void RouterClientsWidget::save()
{
    LOG(LS_INFO) << "[ACTION] Save clients to file";

    const auto rows = [this]()
    {
        QJsonArray array;
        for (int row = 0; row < model_->rowCount(); ++row)
        {
            const proto::router::ClientInfo& client = *model_->clientAt(row);
            using M = ClientListModel;
            QJsonObject object;
            object.insert(QStringLiteral("architecture"),
                          M::textAt(client, M::COLUMN_ARCHITECTURE));
            object.insert(QStringLiteral("computer_name"),
                          M::textAt(client, M::COLUMN_COMPUTER_NAME));
            object.insert(QStringLiteral("connect_time"),
                          M::textAt(client, M::COLUMN_CONNECT_TIME));
            object.insert(QStringLiteral("ip_address"), M::textAt(client, M::COLUMN_IP_ADDRESS));
            object.insert(QStringLiteral("operating_system"),
                          M::textAt(client, M::COLUMN_OPERATING_SYSTEM));
            object.insert(QStringLiteral("user_name"), M::textAt(client, M::COLUMN_USER_NAME));
            object.insert(QStringLiteral("version"), M::textAt(client, M::COLUMN_VERSION));
            array.append(object);
        }
        return array;
    };

    JsonExportWriter::save(this, QStringLiteral("clients"), rows,
                           {tr("Save File"), tr("JSON files (*.json)"),
                            tr("Could not open file for writing."), tr("Unable to write file.")});
}
