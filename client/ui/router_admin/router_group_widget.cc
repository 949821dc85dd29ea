#include "client/ui/router_admin/router_group_widget.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "client/router/router_controller.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_host_dialog.h"
#include "client/ui/router_admin/router_host_table.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "messages/router_constants.h"
#include "ui_router_group_widget.h"

#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QUuid>

using Column = HostListModel::Column;

namespace
{

const QList<Column> kColumns = {
    HostListModel::COLUMN_DISPLAY_NAME,    HostListModel::COLUMN_HOST_ID,
    HostListModel::COLUMN_COMPUTER_NAME,   HostListModel::COLUMN_ADDRESS,
    HostListModel::COLUMN_COMMENT,         HostListModel::COLUMN_OPERATING_SYSTEM,
    HostListModel::COLUMN_VERSION,         HostListModel::COLUMN_ARCHITECTURE,
    HostListModel::COLUMN_LAST_CONNECTION, HostListModel::COLUMN_LAST_MODIFY,
    HostListModel::COLUMN_STATUS};

// The page-size combo's third entry: 100 hosts.
constexpr int kDefaultPageSizeIndex = 2;

}  // namespace

RouterGroupWidget::RouterGroupWidget(QWidget* parent) : ContentWidget(ROUTER_GROUP, parent)
{
    LOG(LS_INFO) << "Ctor";

    ui = std::make_unique<Ui::RouterGroupWidget>();
    ui->setupUi(this);
    ui->layout_hosts_pagination->setContentsMargins(
        style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 6, 6, 6);

    model_ = new HostListModel(kColumns, this);
    QTreeView* tree = ui->tree_host;
    tree->setModel(model_);
    host_table_ = std::make_unique<RouterHostTable>(this, tree, model_);
    host_table_->setMimeType(QStringLiteral("application/%1").arg(QUuid::createUuid().toString()));

    QHeaderView* header = tree->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(model_->sectionOf(HostListModel::COLUMN_DISPLAY_NAME),
                             Qt::AscendingOrder);
    for (Column column : {HostListModel::COLUMN_ARCHITECTURE, HostListModel::COLUMN_COMMENT,
                          HostListModel::COLUMN_ADDRESS})
        header->setSectionHidden(model_->sectionOf(column), true);
    const std::pair<Column, int> widths[] = {
        {HostListModel::COLUMN_DISPLAY_NAME, 170},  {HostListModel::COLUMN_HOST_ID, 65},
        {HostListModel::COLUMN_COMPUTER_NAME, 120}, {HostListModel::COLUMN_OPERATING_SYSTEM, 140},
        {HostListModel::COLUMN_VERSION, 65},        {HostListModel::COLUMN_LAST_CONNECTION, 150},
        {HostListModel::COLUMN_LAST_MODIFY, 150}};
    for (const auto& [column, width] : widths)
        header->resizeSection(model_->sectionOf(column), width);

    connect(header, &QHeaderView::customContextMenuRequested, this,
            &RouterGroupWidget::onHeaderContextMenu);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &RouterGroupWidget::onSortChanged);
    connect(tree, &QTreeView::customContextMenuRequested, this,
            &RouterGroupWidget::onHostContextMenu);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RouterGroupWidget::sig_currentChanged);
    connect(tree, &QTreeView::activated, this, &RouterGroupWidget::sig_activated);

    ui->button_hosts_next->setIconOnRight(true);
    paging_bar_ = new PagingBar({ui->button_hosts_prev, ui->combo_hosts_page, ui->button_hosts_next,
                                 ui->combo_hosts_page_size},
                                &page_model_, kDefaultPageSizeIndex, kMaxTotalCount, this);
    // Paging may be answered from the cache; so may the same page asked again.
    connect(paging_bar_, &PagingBar::sig_fetch, this,
            [this]() { fetchHosts(RouterSession::CachePolicy::USE_CACHE); });
    paging_bar_->update();

    tree->installEventFilter(this);
    tree->viewport()->installEventFilter(this);

    // The page follows the router's notices even while another page is shown, but not its status:
    // offline, the rows stay.
    connect(RouterController::instance(), &RouterController::sig_hostsChanged, this,
            [this]() { fetchHosts(RouterSession::CachePolicy::RELOAD); });

    updateCountLabel();
}

RouterGroupWidget::~RouterGroupWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterGroupWidget::showGroup(qint64 workspace_id, qint64 group_id)
{
    workspace_id_ = workspace_id;
    group_id_ = group_id;
    page_model_.clear();
    model_->setHosts({});
    updateCountLabel();
    fetchHosts(RouterSession::CachePolicy::USE_CACHE);
}

QVariantMap RouterGroupWidget::saveState()
{
    return RouterPageFrame::saveColumns(ui->tree_host->header());
}

void RouterGroupWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(ui->tree_host->header(), state, false);
}

bool RouterGroupWidget::canReload() const
{
    return true;
}

void RouterGroupWidget::reload()
{
    fetchHosts(RouterSession::CachePolicy::RELOAD);
}

QList<RouterHost> RouterGroupWidget::selectedHosts() const
{
    return host_table_->selectedHosts();
}

bool RouterGroupWidget::hasSelectedHost() const
{
    return selectedHosts().size() == 1;
}

RouterHost RouterGroupWidget::selectedHost() const
{
    const QList<RouterHost> hosts = selectedHosts();
    return hosts.size() == 1 ? hosts.first() : RouterHost();
}

HostConfig RouterGroupWidget::selectedHostConfig() const
{
    return RouterHostTable::hostConfig(selectedHosts());
}

QTreeView* RouterGroupWidget::treeView() const
{
    return ui->tree_host;
}

//--------------------------------------------------------------------------------------------------
// Fetching.

void RouterGroupWidget::fetchHosts(RouterSession::CachePolicy policy)
{
    if (workspace_id_ == 0)
        return;
    RouterSession* session = RouterPageFrame::session(false);
    if (!session)
        return;

    proto::router::HostListRequest request;
    request.set_mode(proto::router::HostListRequest::MODE_FILTERED);
    request.set_offset(page_model_.page_size * page_model_.current_page);
    request.set_count(page_model_.page_size);
    request.set_workspace_id(workspace_id_);
    request.set_group_id(group_id_);
    const QHeaderView* header = ui->tree_host->header();
    *request.mutable_sort() =
        model_->hostSort(header->sortIndicatorSection(), header->sortIndicatorOrder());

    // Numbered before the call: a cache answer runs inside it and must count as the newest.
    const qint64 seq = ++request_seq_;
    session->listHosts(policy, std::move(request),
                       {this, [this, seq](const RouterHostList& list)
                        {
                            if (seq == request_seq_)
                                onHostListReceived(list);
                        }});
}

void RouterGroupWidget::onHostListReceived(const RouterHostList& list)
{
    if (list.workspace_id != workspace_id_ || list.group_id != group_id_)
        return;
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the hosts:" << list.error_code;
        return;
    }

    host_table_->setHostsKeepingSelection(RouterPageFrame::pageRows<RouterHost>(
        list.hosts, page_model_.page_size, "hosts", &page_cut_));

    const bool moved = paging_bar_->applyTotalCount(list.total_count);
    updateCountLabel();
    // The page shown is gone: show the new last one, as the router has it now.
    if (moved)
        fetchHosts(RouterSession::CachePolicy::RELOAD);
}

void RouterGroupWidget::onSortChanged()
{
    page_model_.setCurrentPage(0);
    fetchHosts(RouterSession::CachePolicy::USE_CACHE);
}

void RouterGroupWidget::updateCountLabel()
{
    ui->label_hosts_count->setText(
        page_cut_.appendTo(tr("%n host(s)", nullptr, model_->rowCount())));
}

//--------------------------------------------------------------------------------------------------
// Editing, menus, keys and drags.

void RouterGroupWidget::onEditHost()
{
    const QList<RouterHost> hosts = selectedHosts();
    if (hosts.size() != 1)
        return;
    const QPointer<RouterGroupWidget> alive(this);
    AutoQPointer<RouterHostDialog> dialog(new RouterHostDialog(hosts.first(), this));
    const int result = dialog->exec();
    if (alive && result == QDialog::Accepted)
        fetchHosts(RouterSession::CachePolicy::RELOAD);
}

void RouterGroupWidget::onHostContextMenu(const QPoint& pos)
{
    QTreeView* tree = ui->tree_host;
    const QModelIndex index = tree->indexAt(pos);
    if (!index.isValid())
        return;
    // A right-click on one of several selected rows keeps them selected.
    if (tree->selectionModel()->isRowSelected(index.row(), index.parent()))
        tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else
        tree->setCurrentIndex(index);
    Q_EMIT sig_contextMenu(tree->viewport()->mapToGlobal(pos));
}

void RouterGroupWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_host->header(), pos);
}

bool RouterGroupWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (host_table_->filterEvent(
            watched, event, [this]() { onEditHost(); },
            []()
            {
                // Operators cannot move hosts.
                RouterSession* session = RouterPageFrame::session(false);
                return session && session->config() &&
                       session->config()->session_type != proto::router::SESSION_TYPE_OPERATOR;
            }))
        return true;
    return ContentWidget::eventFilter(watched, event);
}

const QString& RouterGroupWidget::mimeType() const
{
    return host_table_->mimeType();
}

void RouterGroupWidget::setDragExecForTesting(DragExec exec)
{
    host_table_->setDragExec(std::move(exec));
}
