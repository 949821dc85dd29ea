#include "client/ui/router_admin/router_hosts_widget.h"

#include "base/logging.h"
#include "base/memory/auto_qpointer.h"
#include "base/memory/shared_pointer.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/host_list_model.h"
#include "client/ui/router_admin/host_telemetry_dialog.h"
#include "client/ui/router_admin/json_export_writer.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_batch.h"
#include "client/ui/router_admin/router_host_dialog.h"
#include "client/ui/router_admin/router_host_table.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "common/ui/msg_box.h"
#include "messages/router_constants.h"
#include "ui_router_hosts_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <chrono>

using Column = HostListModel::Column;

namespace
{

constexpr std::chrono::milliseconds kFilterDelay{300};
constexpr int kMaxFilterLength = 100;
constexpr int kMaxHostIdLength = 20;

}  // namespace

RouterHostsWidget::RouterHostsWidget(QWidget* parent) : ContentWidget(ROUTER_HOSTS, parent)
{
    LOG(LS_INFO) << "Ctor";

    ui = std::make_unique<Ui::RouterHostsWidget>();
    ui->setupUi(this);

    model_ = new HostListModel(HostListModel::allColumns(), this);
    QTreeView* tree = ui->tree_hosts;
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setModel(model_);
    host_table_ = std::make_unique<RouterHostTable>(this, tree, model_);

    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RouterHostsWidget::sig_currentChanged);
    connect(tree, &QTreeView::activated, this, &RouterHostsWidget::sig_activated);

    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeView::customContextMenuRequested, this,
            &RouterHostsWidget::onHostContextMenu);
    QHeaderView* header = tree->header();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &RouterHostsWidget::onHeaderContextMenu);

    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(model_->sectionOf(HostListModel::COLUMN_HOST_ID), Qt::AscendingOrder);
    header->setSectionHidden(model_->sectionOf(HostListModel::COLUMN_COMMENT), true);
    header->setSectionHidden(model_->sectionOf(HostListModel::COLUMN_ARCHITECTURE), true);
    const std::pair<Column, int> widths[] = {
        {HostListModel::COLUMN_HOST_ID, 75},           {HostListModel::COLUMN_DISPLAY_NAME, 120},
        {HostListModel::COLUMN_COMPUTER_NAME, 110},    {HostListModel::COLUMN_SPACE, 115},
        {HostListModel::COLUMN_OPERATING_SYSTEM, 140}, {HostListModel::COLUMN_VERSION, 70},
        {HostListModel::COLUMN_ARCHITECTURE, 90},      {HostListModel::COLUMN_LAST_CONNECTION, 150},
        {HostListModel::COLUMN_LAST_MODIFY, 150}};
    for (const auto& [column, width] : widths)
        header->resizeSection(model_->sectionOf(column), width);
    connect(header, &QHeaderView::sortIndicatorChanged, this,
            &RouterHostsWidget::onHostsSortChanged);

    tree->installEventFilter(this);
    tree->viewport()->installEventFilter(this);

    ui->button_hosts_next->setIconOnRight(true);
    paging_bar_ = new PagingBar({ui->button_hosts_prev, ui->combo_hosts_page, ui->button_hosts_next,
                                 ui->combo_hosts_page_size},
                                &page_model_, 2, kMaxTotalCount, this);
    connect(paging_bar_, &PagingBar::sig_fetch, this, &RouterHostsWidget::fetchHosts);
    paging_bar_->update();

    ui->combo_filter_workspace->addItem(tr("All spaces"), qlonglong(kAllWorkspaces));
    ui->combo_filter_workspace->addItem(tr("Not in any space"), qlonglong(0));

    filter_timer_.setSingleShot(true);
    filter_timer_.setInterval(kFilterDelay);
    connect(&filter_timer_, &QTimer::timeout, this, &RouterHostsWidget::onFilterChanged);

    ui->edit_filter_id->setMaxLength(kMaxHostIdLength);
    ui->edit_filter_id->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*")), ui->edit_filter_id));
    for (QLineEdit* edit : {ui->edit_filter_name, ui->edit_filter_address, ui->edit_filter_os,
                            ui->edit_filter_version, ui->edit_filter_arch})
        edit->setMaxLength(kMaxFilterLength);
    for (QLineEdit* edit : {ui->edit_filter_id, ui->edit_filter_name, ui->edit_filter_address,
                            ui->edit_filter_os, ui->edit_filter_version, ui->edit_filter_arch})
    {
        connect(edit, &QLineEdit::textChanged, &filter_timer_,
                static_cast<void (QTimer::*)()>(&QTimer::start));
    }
    connect(ui->combo_filter_workspace, &QComboBox::currentIndexChanged, this,
            &RouterHostsWidget::onFilterChanged);
    connect(ui->button_filter_reset, &QAbstractButton::clicked, this,
            &RouterHostsWidget::onFilterReset);

    RouterController* controller = RouterController::instance();
    connect(controller, &RouterController::sig_statusChanged, this,
            &RouterHostsWidget::onRouterStatusChanged);
    connect(controller, &RouterController::sig_hostsChanged, this,
            &RouterHostsWidget::onHostsChanged);
    connect(controller, &RouterController::sig_workspacesChanged, this,
            &RouterHostsWidget::onWorkspacesChanged);

    updateCountLabel();
}

RouterHostsWidget::~RouterHostsWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void RouterHostsWidget::showRouter()
{
    shown_ = true;
    page_model_.clear();
    model_->setHosts({});
    updateCountLabel();
    clearFilter();
    workspace_names_.clear();
    updateWorkspaceFilter();
    fetchWorkspaces();
    fetchHosts();
}

QVariantMap RouterHostsWidget::saveState()
{
    return RouterPageFrame::saveColumns(ui->tree_hosts->header());
}

void RouterHostsWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(ui->tree_hosts->header(), state);
}

bool RouterHostsWidget::canReload() const
{
    return true;
}

void RouterHostsWidget::reload()
{
    fetchHosts();
}

bool RouterHostsWidget::canSave() const
{
    return true;
}

void RouterHostsWidget::save()
{
    saveHostsToFile();
}

QList<RouterHost> RouterHostsWidget::selectedHosts() const
{
    return host_table_->selectedHosts();
}

QList<RouterHost> RouterHostsWidget::selectedOnlineHosts() const
{
    QList<RouterHost> hosts = selectedHosts();
    hosts.removeIf([](const RouterHost& host) { return !host.online; });
    return hosts;
}

bool RouterHostsWidget::hasSelectedHost() const
{
    return selectedHosts().size() == 1;
}

HostConfig RouterHostsWidget::selectedHostConfig() const
{
    return RouterHostTable::hostConfig(selectedHosts());
}

QString RouterHostsWidget::workspaceNameById(qint64 workspace_id) const
{
    if (workspace_id <= 0)
        return QString();
    return workspace_names_.value(workspace_id);
}

void RouterHostsWidget::copyCurrentHostRow()
{
    RouterPageFrame::copyCurrentRow(ui->tree_hosts);
}

void RouterHostsWidget::copyCurrentHostColumn(int column)
{
    RouterPageFrame::copyCurrentColumn(ui->tree_hosts, column);
}

proto::router::HostFilter RouterHostsWidget::hostFilter() const
{
    proto::router::HostFilter filter;
    const qint64 workspace_id = ui->combo_filter_workspace->currentData().toLongLong();
    if (workspace_id != kAllWorkspaces)
        filter.add_workspace_id(workspace_id);

    const auto utf8 = [](const QLineEdit* edit)
    {
        return edit->text().trimmed().toStdString();
    };
    filter.set_host_id(utf8(ui->edit_filter_id));
    filter.set_display_name(utf8(ui->edit_filter_name));
    filter.set_address(utf8(ui->edit_filter_address));
    filter.set_os_name(utf8(ui->edit_filter_os));
    filter.set_version(utf8(ui->edit_filter_version));
    filter.set_cpu_arch(utf8(ui->edit_filter_arch));
    return filter;
}

QTreeView* RouterHostsWidget::treeView() const
{
    return ui->tree_hosts;
}

//--------------------------------------------------------------------------------------------------
// Fetching.

void RouterHostsWidget::fetchHosts()
{
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;

    proto::router::HostListRequest request;
    request.set_mode(proto::router::HostListRequest::MODE_ALL);
    request.set_offset(page_model_.page_size * page_model_.current_page);
    request.set_count(page_model_.page_size);
    *request.mutable_filter() = hostFilter();
    const QHeaderView* header = ui->tree_hosts->header();
    *request.mutable_sort() =
        model_->hostSort(header->sortIndicatorSection(), header->sortIndicatorOrder());

    session->listHosts(RouterSession::CachePolicy::RELOAD, std::move(request),
                       {this, [this](const RouterHostList& list)
                        {
                            onHostListReceived(list);
                        }});
}

void RouterHostsWidget::fetchWorkspaces()
{
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;
    session->listWorkspaces(RouterSession::CachePolicy::RELOAD, 0,
                            {this, [this](const RouterWorkspaceList& list)
                             {
                                 onWorkspaceListReceived(list);
                             }});
}

void RouterHostsWidget::onHostListReceived(const RouterHostList& list)
{
    // A list of one space or group belongs to the group page.
    if (list.workspace_id != 0 || list.group_id != 0)
        return;
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the hosts:" << list.error_code;
        return;
    }

    model_->setWorkspaceNames(workspace_names_);
    host_table_->setHostsKeepingSelection(RouterPageFrame::pageRows<RouterHost>(
        list.hosts, page_model_.page_size, "hosts", &page_cut_));

    const bool moved = paging_bar_->applyTotalCount(list.total_count);
    if (moved)
        fetchHosts();
    Q_EMIT sig_currentChanged();
    updateCountLabel();
}

void RouterHostsWidget::onWorkspaceListReceived(const RouterWorkspaceList& list)
{
    if (list.error_code != QLatin1String(proto::router::kErrorOk))
    {
        LOG(LS_ERROR) << "Unable to get the list of the workspaces:" << list.error_code;
        return;
    }
    workspace_names_.clear();
    for (const RouterWorkspace& workspace : list.workspaces)
        workspace_names_.insert(workspace.entry_id, workspace.name);
    model_->setWorkspaceNames(workspace_names_);
    updateWorkspaceFilter();
}

void RouterHostsWidget::onRouterStatusChanged(RouterStatus status)
{
    if (status == RouterStatus::ONLINE)
        return;
    model_->setHosts({});
    workspace_names_.clear();
    updateCountLabel();
}

void RouterHostsWidget::onHostsChanged()
{
    if (shown_)
        fetchHosts();
}

void RouterHostsWidget::onWorkspacesChanged()
{
    if (shown_)
        fetchWorkspaces();
}

void RouterHostsWidget::onHostsSortChanged()
{
    if (!shown_)
        return;
    page_model_.setCurrentPage(0);
    fetchHosts();
}

//--------------------------------------------------------------------------------------------------
// Filter.

void RouterHostsWidget::onFilterChanged()
{
    filter_timer_.stop();
    page_model_.setCurrentPage(0);
    fetchHosts();
}

void RouterHostsWidget::onFilterReset()
{
    clearFilter();
    onFilterChanged();
}

void RouterHostsWidget::clearFilter()
{
    for (QLineEdit* edit : {ui->edit_filter_id, ui->edit_filter_name, ui->edit_filter_address,
                            ui->edit_filter_os, ui->edit_filter_version, ui->edit_filter_arch})
        edit->clear();
    filter_timer_.stop();
    const QSignalBlocker blocker(ui->combo_filter_workspace);
    ui->combo_filter_workspace->setCurrentIndex(0);
}

void RouterHostsWidget::updateWorkspaceFilter()
{
    QComboBox* combo = ui->combo_filter_workspace;
    const qlonglong remembered = combo->currentData().toLongLong();

    QList<long long> ids = workspace_names_.keys();
    std::sort(ids.begin(), ids.end(),
              [this](long long a, long long b) {
                  return QString::localeAwareCompare(workspace_names_.value(a),
                                                     workspace_names_.value(b)) < 0;
              });

    {
        const QSignalBlocker blocker(combo);
        while (combo->count() > 2) combo->removeItem(combo->count() - 1);
        for (long long id : ids) combo->addItem(workspace_names_.value(id), qlonglong(id));
        const int index = combo->findData(remembered, Qt::UserRole);
        combo->setCurrentIndex(index >= 0 ? index : 0);
    }

    if (combo->currentData().toLongLong() != remembered)
        onFilterChanged();
}

void RouterHostsWidget::updateCountLabel()
{
    ui->label_hosts_count->setText(
        page_cut_.appendTo(tr("%n host(s)", nullptr, model_->rowCount())));
}

//--------------------------------------------------------------------------------------------------
// Menus, keys and drags.

void RouterHostsWidget::onHostContextMenu(const QPoint& pos)
{
    QTreeView* tree = ui->tree_hosts;
    const QModelIndex index = RouterPageFrame::prepareRowMenu(tree, pos);
    Q_EMIT sig_contextMenu(tree->viewport()->mapToGlobal(pos),
                           index.isValid() ? index.column() : -1);
}

void RouterHostsWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_hosts->header(), pos);
}

bool RouterHostsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (host_table_->filterEvent(watched, event, [this]() { onModifyHost(); }))
        return true;
    return ContentWidget::eventFilter(watched, event);
}

void RouterHostsWidget::setMimeType(const QString& mime_type)
{
    host_table_->setMimeType(mime_type);
}

void RouterHostsWidget::setDragExecForTesting(DragExec exec)
{
    host_table_->setDragExec(std::move(exec));
}

//--------------------------------------------------------------------------------------------------
// Host commands.

void RouterHostsWidget::onDisconnectHost()
{
    const QList<RouterHost> hosts = selectedOnlineHosts();
    if (hosts.isEmpty())
    {
        LOG(LS_INFO) << "No selected online host";
        return;
    }

    const int count = static_cast<int>(hosts.size());
    const QString question =
        count == 1 ? tr("Are you sure you want to disconnect host \"%1\"?")
                         .arg(hosts.first().computer_name)
                   : tr("Are you sure you want to disconnect %n hosts?", nullptr, count);
    const QPointer<RouterHostsWidget> alive(this);
    const MsgBox::StandardButton answer =
        MsgBox::question(this, question, MsgBox::Yes | MsgBox::No);
    if (!alive)
        return;
    if (answer != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Disconnect hosts rejected by user";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Disconnect hosts accepted by user:" << count;
    sendHostRequests(
        hosts, &RouterSession::disconnectHost,
        [](int failed)
        { return tr("Failed to disconnect %n of the selected hosts.", nullptr, failed); });
}

void RouterHostsWidget::onRemoveHost()
{
    const QList<RouterHost> hosts = selectedHosts();
    if (hosts.isEmpty())
    {
        LOG(LS_INFO) << "No selected host";
        return;
    }

    const int count = static_cast<int>(hosts.size());
    QString question;
    if (count > 1)
        question = tr("%n hosts will be deleted.", nullptr, count) + QStringLiteral("\n\n");
    question +=
        tr("Deleting a host will result in all its configuration for connecting to the "
           "router being deleted, and the application will be uninstalled on the host. "
           "This operation is irreversible. Are you sure you want to do this?");

    // Irreversible: only an explicit Yes removes; Escape or closing the box is no consent.
    const QPointer<RouterHostsWidget> alive(this);
    const MsgBox::StandardButton answer = MsgBox::importantQuestion(
        this, question, std::chrono::seconds(10), MsgBox::Yes | MsgBox::No);
    if (!alive)
        return;
    if (answer != MsgBox::Yes)
    {
        LOG(LS_INFO) << "[ACTION] Remove hosts rejected by user";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Remove hosts accepted by user:" << count;
    sendHostRequests(hosts, &RouterSession::removeHost,
                     [](int failed)
                     { return tr("Failed to remove %n of the selected hosts.", nullptr, failed); });
}

void RouterHostsWidget::onCheckHostUpdates()
{
    const QList<RouterHost> hosts = selectedOnlineHosts();
    if (hosts.isEmpty())
    {
        LOG(LS_INFO) << "No selected online host";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Check host updates requested by user:" << hosts.size();
    sendHostRequests(hosts, &RouterSession::checkHostUpdates,
                     [](int failed) {
                         return tr("Failed to check for updates on %n of the selected hosts.",
                                   nullptr, failed);
                     });
}

void RouterHostsWidget::onHostTelemetry()
{
    const QList<RouterHost> hosts = selectedHosts();
    if (hosts.size() != 1)
    {
        LOG(LS_INFO) << "No single selected host";
        return;
    }
    LOG(LS_INFO) << "[ACTION] Host telemetry requested by user";
    AutoQPointer<HostTelemetryDialog> dialog(new HostTelemetryDialog(hosts.first(), this));
    dialog->exec();
}

void RouterHostsWidget::onModifyHost()
{
    const QList<RouterHost> hosts = selectedHosts();
    if (hosts.size() != 1)
    {
        LOG(LS_INFO) << "No single selected host";
        return;
    }
    const QPointer<RouterHostsWidget> alive(this);
    AutoQPointer<RouterHostDialog> dialog(new RouterHostDialog(hosts.first(), this));
    const int result = dialog->exec();
    if (alive && result == QDialog::Accepted)
        fetchHosts();
}

void RouterHostsWidget::sendHostRequests(const QList<RouterHost>& hosts, HostCommand command,
                                         const std::function<QString(int)>& failure_text)
{
    RouterSession* session = RouterController::session();
    if (!session || hosts.isEmpty())
        return;

    QList<quint64> ids;
    for (const RouterHost& host : hosts) ids.append(host.host_id);
    RouterBatch::send<proto::router::HostResult, quint64>(
        this, ids,
        [session, command](quint64 id, RouterCallback<proto::router::HostResult> callback)
        { (session->*command)(id, std::move(callback)); },
        [](quint64 id, const proto::router::HostResult& result)
        {
            LOG(LS_ERROR) << "Request" << QString::fromStdString(result.command_name())
                          << "for host" << id
                          << "failed:" << QString::fromStdString(result.error_code());
        },
        [failure_text](const RouterBatch& batch) { return batch.failureText(failure_text); },
        [this] { fetchHosts(); });
}

//--------------------------------------------------------------------------------------------------
// Export.

void RouterHostsWidget::saveHostsToFile()
{
    LOG(LS_INFO) << "[ACTION] Save hosts to file";

    const auto rows = [this]()
    {
        QJsonArray array;
        for (int row = 0; row < model_->rowCount(); ++row)
        {
            const RouterHost& host = *model_->hostAt(row);
            QJsonObject object;
            object.insert(QStringLiteral("architecture"), host.cpu_arch);
            object.insert(QStringLiteral("comment"), host.comment);
            object.insert(QStringLiteral("computer_name"), host.computer_name);
            if (host.last_connect > 0)
                object.insert(QStringLiteral("connect_time"),
                              HostListModel::timeText(host.last_connect));
            object.insert(QStringLiteral("display_name"), host.display_name);
            object.insert(QStringLiteral("host_id"), QString::number(host.host_id));
            object.insert(QStringLiteral("ip_address"), host.address);
            if (host.last_modify > 0)
                object.insert(QStringLiteral("modify_time"),
                              HostListModel::timeText(host.last_modify));
            object.insert(QStringLiteral("operating_system"), host.os_name);
            object.insert(QStringLiteral("version"), host.version);
            object.insert(QStringLiteral("workspace"), workspaceNameById(host.workspace_id));
            array.append(object);
        }
        return array;
    };

    JsonExportWriter::save(this, QStringLiteral("hosts"), rows,
                           {tr("Save File"), tr("JSON files (*.json)"),
                            tr("Could not open file for writing."), tr("Unable to write file.")});
}
