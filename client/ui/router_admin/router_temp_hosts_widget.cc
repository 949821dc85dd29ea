#include "client/ui/router_admin/router_temp_hosts_widget.h"

#include "base/gui/gui_application.h"
#include "base/logging.h"
#include "base/memory/shared_pointer.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_batch.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "client/ui/router_admin/temp_host_list_model.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_temp_hosts_widget.h"

#include <QHeaderView>
#include <QPointer>

namespace
{

constexpr std::chrono::seconds kApproveManyDelay{5};

}  // namespace

RouterTempHostsWidget::RouterTempHostsWidget(bool quick_support, QWidget* parent)
    : ContentWidget(quick_support ? ROUTER_QS_HOSTS : ROUTER_TEMP_HOSTS, parent),
      quick_support_(quick_support)
{
    ui = std::make_unique<Ui::RouterTempHostsWidget>();
    ui->setupUi(this);
    LOG(LS_INFO) << "Ctor";

    model_ = new TempHostListModel(this);
    QTreeView* tree = ui->tree_temp_hosts;
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setModel(model_);
    // From here on the model always holds a sort column, so every new page comes sorted.
    tree->setSortingEnabled(true);

    QHeaderView* header = tree->header();
    header->resizeSection(TempHostListModel::COLUMN_COMPUTER_NAME, 130);
    header->resizeSection(TempHostListModel::COLUMN_OPERATING_SYSTEM, 140);
    header->resizeSection(TempHostListModel::COLUMN_CONNECT_TIME, 130);

    const QSize icon_size(24, 24);
    ui->button_temp_hosts_prev->setIcon(
        GuiApplication::svgIcon(QStringLiteral(":/img/arrow-left.svg"), icon_size));
    ui->button_temp_hosts_next->setIcon(
        GuiApplication::svgIcon(QStringLiteral(":/img/arrow-right.svg"), icon_size));
    ui->button_temp_hosts_next->setIconOnRight(true);
    paging_bar_ = new PagingBar({ui->button_temp_hosts_prev, ui->combo_temp_hosts_page,
                                 ui->button_temp_hosts_next, ui->combo_temp_hosts_page_size},
                                &page_model_, 2, kMaxTotalCount, this);
    connect(paging_bar_, &PagingBar::sig_fetch, this, &RouterTempHostsWidget::fetchTempHosts);
    paging_bar_->update();

    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RouterTempHostsWidget::sig_currentChanged);
    connect(tree, &QTreeView::activated, this, &RouterTempHostsWidget::sig_activated);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeView::customContextMenuRequested, this,
            &RouterTempHostsWidget::onContextMenu);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &RouterTempHostsWidget::onHeaderContextMenu);

    RouterController* controller = RouterController::instance();
    connect(controller, &RouterController::sig_statusChanged, this,
            &RouterTempHostsWidget::onRouterStatusChanged);
    connect(controller, &RouterController::sig_tempHostsChanged, this,
            &RouterTempHostsWidget::onTempHostsChanged);
}

RouterTempHostsWidget::~RouterTempHostsWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterTempHostsWidget::showRouter()
{
    shown_ = true;
    page_model_.clear();
    model_->clear();
    fetchTempHosts();
}

QVariantMap RouterTempHostsWidget::saveState()
{
    return RouterPageFrame::saveColumns(ui->tree_temp_hosts->header());
}

void RouterTempHostsWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(ui->tree_temp_hosts->header(), state, false);
}

bool RouterTempHostsWidget::canReload() const
{
    return true;
}

void RouterTempHostsWidget::reload()
{
    fetchTempHosts();
}

QList<RouterTempHost> RouterTempHostsWidget::selectedHosts() const
{
    QList<RouterTempHost> hosts;
    for (const QModelIndex& index : ui->tree_temp_hosts->selectionModel()->selectedRows(0))
    {
        if (const RouterTempHost* host = model_->hostAt(index.row()))
            hosts.append(*host);
    }
    return hosts;
}

bool RouterTempHostsWidget::hasSelectedHost() const
{
    return ui->tree_temp_hosts->selectionModel()->selectedRows(0).size() == 1;
}

HostConfig RouterTempHostsWidget::selectedHostConfig() const
{
    const QList<RouterTempHost> hosts = selectedHosts();
    if (hosts.size() != 1 || hosts.first().temp_id == kInvalidHostId)
        return HostConfig();
    const RouterTempHost& host = hosts.first();
    HostConfig config = HostConfig::forRouterHost(host.temp_id, host.computer_name);
    config.portable = host.portable;
    return config;
}

QTreeView* RouterTempHostsWidget::treeView() const
{
    return ui->tree_temp_hosts;
}

//--------------------------------------------------------------------------------------------------
// Fetching.

void RouterTempHostsWidget::fetchTempHosts()
{
    // Both pages ask without an administrator test: quick support is for every account, and the
    // tab offers the unapproved hosts to administrators only.
    RouterSession* session = RouterPageFrame::session(false);
    if (!session)
        return;
    session->listTempHosts(quick_support_, page_model_.current_page * page_model_.page_size,
                           page_model_.page_size,
                           {this, [this](const RouterTempHostList& list)
                            {
                                onTempHostListReceived(list);
                            }});
}

void RouterTempHostsWidget::onTempHostListReceived(const RouterTempHostList& list)
{
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the temporary hosts:" << list.error_code;
        return;
    }

    QTreeView* tree = ui->tree_temp_hosts;
    const RouterPageFrame::KeptSelection kept = RouterPageFrame::keepSelection(tree, *model_);
    model_->setHosts(RouterPageFrame::pageRows<RouterTempHost>(list.hosts, page_model_.page_size,
                                                               "temporary hosts", &page_cut_));
    RouterPageFrame::restoreSelection(tree, kept, *model_);

    if (paging_bar_->applyTotalCount(list.total_count))
        fetchTempHosts();
    Q_EMIT sig_currentChanged();
}

void RouterTempHostsWidget::onRouterStatusChanged(RouterStatus status)
{
    // The paging bar keeps its values until the next reply.
    if (status != RouterStatus::ONLINE)
        model_->clear();
}

void RouterTempHostsWidget::onTempHostsChanged()
{
    if (shown_)
        fetchTempHosts();
}

//--------------------------------------------------------------------------------------------------
// Menus.

void RouterTempHostsWidget::onContextMenu(const QPoint& pos)
{
    QTreeView* tree = ui->tree_temp_hosts;
    RouterPageFrame::prepareRowMenu(tree, pos);
    if (selectedHosts().isEmpty())
        return;
    Q_EMIT sig_contextMenu(tree->viewport()->mapToGlobal(pos));
}

void RouterTempHostsWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_temp_hosts->header(), pos);
}

//--------------------------------------------------------------------------------------------------
// Approving.

void RouterTempHostsWidget::onApproveHost()
{
    const QList<RouterTempHost> hosts = selectedHosts();
    if (hosts.isEmpty())
    {
        LOG(LS_INFO) << "No selected temporary host";
        return;
    }

    const int count = static_cast<int>(hosts.size());
    const QPointer<RouterTempHostsWidget> alive(this);
    if (count == 1)
    {
        // The computer name is the host's own word: the question shows it as written.
        const MsgBox::StandardButton answer = MsgBox::question(
            this,
            tr("Approving a host will give it permanent access to the router. Are you sure you "
               "want to approve host \"%1\"?")
                .arg(hosts.first().computer_name),
            MsgBox::Yes | MsgBox::No);
        if (!alive)
            return;
        if (answer != MsgBox::Yes)
        {
            LOG(LS_INFO) << "[ACTION] Approve temporary host rejected by user";
            return;
        }
    }
    else
    {
        const MsgBox::StandardButton answer = MsgBox::importantQuestion(
            this,
            tr("Approving hosts will give them permanent access to the router. Are you sure you "
               "want to approve %n hosts?",
               nullptr, count),
            kApproveManyDelay, MsgBox::Yes | MsgBox::No);
        if (!alive)
            return;
        if (answer != MsgBox::Yes)
        {
            LOG(LS_INFO) << "[ACTION] Approve temporary hosts rejected by user";
            return;
        }
    }

    RouterSession* session = RouterPageFrame::session(false);
    if (!session)
        return;
    LOG(LS_INFO) << "[ACTION] Approve temporary hosts accepted by user:" << count;

    QList<quint64> ids;
    for (const RouterTempHost& host : hosts) ids.append(host.temp_id);
    RouterBatch::send<proto::router::HostResult, quint64>(
        this, ids,
        [session](quint64 id, RouterCallback<proto::router::HostResult> callback)
        { session->approveHost(id, std::move(callback)); },
        [](quint64 id, const proto::router::HostResult& result)
        {
            LOG(LS_ERROR) << "Temporary host" << id
                          << "was not approved:" << QString::fromStdString(result.error_code());
        },
        [](const RouterBatch& batch)
        {
            return batch.count == 1
                       ? tr("Failed to approve the host.")
                       : tr("Failed to approve %n of the selected hosts.", nullptr, batch.failed);
        },
        [this] { fetchTempHosts(); });
}
