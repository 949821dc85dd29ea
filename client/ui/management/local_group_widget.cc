#include "client/ui/management/local_group_widget.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "base/sql/sql_database.h"
#include "client/online_checker/online_checker.h"
#include "client/router/router_controller.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_host_drag.h"
#include "client/ui/management/local_host_list_model.h"
#include "common/ui/msg_box.h"
#include "ui_local_group_widget.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUuid>

#include <algorithm>
#include <utility>
#include <vector>

LocalGroupWidget::LocalGroupWidget(QWidget* parent)
    : ContentWidget(LOCAL_GROUP, parent),
      ui(std::make_unique<Ui::LocalGroupWidget>()),
      mime_type_(QStringLiteral("application/%1").arg(QUuid::createUuid().toString()))
{
    online_checker_ = new OnlineChecker(this);
    LOG(LS_INFO) << "Ctor";

    ui->setupUi(this);

    model_ = new LocalHostListModel(this);
    ui->tree_host->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->tree_host->setModel(model_);
    // Names from A to Z until the user or a restored header says otherwise.
    ui->tree_host->header()->setSortIndicator(LocalHostListModel::COLUMN_NAME, Qt::AscendingOrder);
    ui->tree_host->setSortingEnabled(true);

    QHeaderView* header = ui->tree_host->header();
    header->resizeSection(LocalHostListModel::COLUMN_NAME, 110);
    header->resizeSection(LocalHostListModel::COLUMN_CREATED, 120);
    header->resizeSection(LocalHostListModel::COLUMN_MODIFIED, 120);
    header->resizeSection(LocalHostListModel::COLUMN_LAST_CONNECT, 150);

    ui->tree_host->viewport()->installEventFilter(this);
    ui->tree_host->installEventFilter(this);
    header->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(header, &QHeaderView::customContextMenuRequested, this,
            &LocalGroupWidget::onHeaderContextMenu);
    connect(ui->tree_host, &QTreeView::activated, this,
            [this](const QModelIndex& index)
            {
                if (const LocalHostListModel::Row* host = model_->hostAt(index.row()))
                    Q_EMIT sig_activated(host->id);
            });
    connect(ui->tree_host->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this]()
            {
                const QList<LocalHostConfig> hosts = selectedHosts();
                Q_EMIT sig_currentChanged(hosts.size() == 1 ? hosts.first().id : -1);
            });
    connect(ui->tree_host, &QTreeView::customContextMenuRequested, this,
            &LocalGroupWidget::onListContextMenu);
    connect(online_checker_, &OnlineChecker::sig_checkerResult, this,
            &LocalGroupWidget::onOnlineCheckerResult);
    connect(online_checker_, &OnlineChecker::sig_checkerFinished, this,
            &LocalGroupWidget::onOnlineCheckerFinished);

    RouterController* controller = RouterController::instance();
    connect(controller, &RouterController::sig_statusChanged, this,
            &LocalGroupWidget::onRouterStatusChanged);
    connect(controller, &RouterController::sig_localHostsChanged, this,
            &LocalGroupWidget::onLocalHostsChanged);
}

LocalGroupWidget::~LocalGroupWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void LocalGroupWidget::showGroup(qint64 group_id)
{
    // The group is read whole here; a read of the last one still under way is of no use.
    cancelReload();
    cancelFill();

    // Up to one more than is shown at once: that one tells a large group.
    QList<LocalHostConfig> hosts;
    const Database::ReadResult result =
        LocalHostStore(Database::instance()).listPage(group_id, 0, kShowAtOnce + 1, &hosts);

    if (result != Database::ReadResult::FAILED || group_id != current_group_id_)
    {
        current_group_id_ = group_id;
        if (result != Database::ReadResult::FAILED && hosts.size() > kShowAtOnce)
        {
            // The rows of the group shown before go now; the new ones come once read and
            // sorted, which for a very large group takes many passes.
            model_->setHosts({});
            model_->beginFill();
            fill_ = std::make_unique<Fill>();
            fill_->after_id = hosts.last().id;
            fill_->result = result;
            model_->appendToFill(hosts);
            hosts.clear();
            fill_runner_.start([this](const QDeadlineTimer& deadline)
                               { return fillSlice(deadline); });
            return;
        }

        // In the order of the address book's own list of a group, which the sort by the view's
        // column keeps among equals.
        std::vector<std::pair<QByteArray, qsizetype>> keys;
        keys.reserve(static_cast<size_t>(hosts.size()));
        for (qsizetype i = 0; i < hosts.size(); ++i)
            keys.emplace_back(SqlDatabase::caseFoldKey(hosts[i].name), i);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<LocalHostConfig> ordered;
        ordered.reserve(hosts.size());
        for (const auto& [key, i] : keys) ordered.append(std::move(hosts[i]));
        model_->setHosts(ordered);
        if (result != Database::ReadResult::FAILED)
        {
            doGroupShown(result);
            return;
        }
        if (online_check_enabled_)
            startOnlineChecker();
    }

    LOG(LS_ERROR) << "Unable to read the list of hosts";
    // Without an address book at all the tab has logged it once; a box would only repeat it.
    if (Database::instance().isValid())
        MsgBox::warning(this, tr("Failed to read data. The list may be out of date."), MsgBox::Ok);
}

void LocalGroupWidget::doGroupShown(Database::ReadResult result)
{
    if (online_check_enabled_)
        startOnlineChecker();
    if (result == Database::ReadResult::INCOMPLETE)
        LOG(LS_ERROR) << "Unable to read some of the hosts";
}

void LocalGroupWidget::cancelFill()
{
    fill_runner_.cancel();
    fill_.reset();
    model_->cancelFill();
    reload_after_fill_ = false;
}

bool LocalGroupWidget::fillSlice(const QDeadlineTimer& deadline)
{
    Fill& fill = *fill_;
    while (!fill.read)
    {
        QList<LocalHostConfig> page;
        const Database::ReadResult result =
            LocalHostStore(Database::instance())
                .listPage(current_group_id_, fill.after_id, kReloadPage, &page);
        if (result == Database::ReadResult::FAILED)
        {
            // What was read is shown, and the box says the list may be short.
            fill.result = result;
            fill.read = true;
            break;
        }
        if (result == Database::ReadResult::INCOMPLETE)
            fill.result = result;
        fill.read = page.size() < kReloadPage;
        if (!page.isEmpty())
            fill.after_id = page.last().id;
        model_->appendToFill(page);
        if (deadline.hasExpired())
            return false;
    }

    if (!model_->continueFill(deadline))
        return false;

    const Database::ReadResult result = fill.result;
    const bool again = reload_after_fill_;
    fill_runner_.cancel();
    fill_.reset();
    reload_after_fill_ = false;

    if (result == Database::ReadResult::FAILED)
    {
        LOG(LS_ERROR) << "Unable to read the list of hosts";
        if (online_check_enabled_)
            startOnlineChecker();
        MsgBox::warning(this, tr("Failed to read data. The list may be out of date."), MsgBox::Ok);
    }
    else
    {
        doGroupShown(result);
    }
    if (again)
        onLocalHostsChanged();
    return true;
}

QList<LocalHostConfig> LocalGroupWidget::selectedHosts() const
{
    QList<LocalHostConfig> hosts;
    const QModelIndexList rows = ui->tree_host->selectionModel()->selectedRows(0);
    hosts.reserve(rows.size());
    for (const QModelIndex& index : rows)
    {
        if (const LocalHostListModel::Row* host = model_->hostAt(index.row()))
            hosts.append(host->toConfig());
    }
    return hosts;
}

void LocalGroupWidget::setCurrentHost(qint64 host_id)
{
    const int row = model_->rowOf(host_id);
    if (row == -1)
        return;
    ui->tree_host->setCurrentIndex(model_->index(row, 0));
    ui->tree_host->setFocus();
}

void LocalGroupWidget::removeItem(qint64 host_id)
{
    restartReload();
    const int row = model_->rowOf(host_id);
    if (row == -1 || !model_->removeHost(host_id))
        return;
    const int count = model_->rowCount();
    if (count == 0)
        return;
    ui->tree_host->setCurrentIndex(model_->index(std::min(row, count - 1), 0));
    ui->tree_host->setFocus();
}

void LocalGroupWidget::removeItems(const QList<qint64>& host_ids)
{
    restartReload();
    int first_row = -1;
    if (model_->removeHosts(host_ids, &first_row) == 0)
        return;
    const int count = model_->rowCount();
    if (count == 0)
        return;
    ui->tree_host->setCurrentIndex(model_->index(std::min(first_row, count - 1), 0));
    ui->tree_host->setFocus();
}

void LocalGroupWidget::refreshItem(qint64 host_id)
{
    restartReload();
    if (model_->rowOf(host_id) == -1)
        return;

    LocalHostConfig host;
    switch (LocalHostStore(Database::instance()).find(host_id, &host))
    {
        case Database::FindResult::NOT_FOUND:
            removeItem(host_id);
            break;
        case Database::FindResult::FOUND:
        case Database::FindResult::UNREADABLE:
            model_->updateHost(host);
            break;
        case Database::FindResult::FAILED:
            break;
    }
}

void LocalGroupWidget::setConnectTime(qint64 host_id, qint64 time)
{
    // The time is in the database already, so the pages of a read under way that are still to
    // come carry it; a row the read has passed is given it here, and the read goes on (an agent
    // connecting host after host would otherwise keep it from ever ending).
    if (reload_ && host_id <= reload_->after_id)
    {
        for (LocalHostConfig& host : reload_->hosts)
        {
            if (host.id == host_id)
                host.connect_time = time;
        }
    }
    if (fill_)
        reload_after_fill_ = true;
    model_->setConnectTime(host_id, time);
}

void LocalGroupWidget::setOnlineCheckEnabled(bool enable)
{
    online_check_enabled_ = enable;
}

void LocalGroupWidget::clearOnlineStatuses()
{
    model_->clearOnlineStatuses();
}

QVariantMap LocalGroupWidget::saveState()
{
    QVariantMap state;
    state.insert(QStringLiteral("columns"), ui->tree_host->header()->saveState());
    return state;
}

void LocalGroupWidget::restoreState(const QVariantMap& state)
{
    const QByteArray columns = state.value(QStringLiteral("columns")).toByteArray();
    if (!columns.isEmpty())
        ui->tree_host->header()->restoreState(columns);
}

bool LocalGroupWidget::canReload() const
{
    return true;
}

void LocalGroupWidget::reload()
{
    online_checker_->invalidate(listedIds(false));
    startOnlineChecker();
}

QTreeView* LocalGroupWidget::treeView() const
{
    return ui->tree_host;
}

void LocalGroupWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_host->header(), pos);
}

void LocalGroupWidget::onOnlineCheckerResult(qint64 entry_id, OnlineStatus status)
{
    model_->setOnlineStatus(entry_id, status);
}

void LocalGroupWidget::onOnlineCheckerFinished()
{
    LOG(LS_INFO) << "Online checker finished";
}

void LocalGroupWidget::onLocalHostsChanged()
{
    if (current_group_id_ < 0)
        return;
    if (fill_)
    {
        // The read under way may have passed the changed rows.
        reload_after_fill_ = true;
        return;
    }
    if (reload_)
    {
        // Read once more after the read under way, which may have passed these rows.
        reload_again_ = true;
        return;
    }

    startReload();
    // The first slice in this pass: a small group is merged before the call returns.
    reloadSlice(QDeadlineTimer(reload_runner_.slice()));
}

void LocalGroupWidget::restartReload()
{
    if (fill_)
        reload_after_fill_ = true;
    // The page changed a row from the database itself: rows the read under way has passed may
    // be older than what the page now shows.
    if (reload_)
        startReload();
}

void LocalGroupWidget::startReload()
{
    reload_again_ = false;
    reload_ = std::make_unique<Reload>();
    reload_->group_id = current_group_id_;
    reload_runner_.start([this](const QDeadlineTimer& deadline) { return reloadSlice(deadline); });
}

void LocalGroupWidget::cancelReload()
{
    reload_runner_.cancel();
    reload_.reset();
    reload_again_ = false;
}

bool LocalGroupWidget::reloadSlice(const QDeadlineTimer& deadline)
{
    Reload& reload = *reload_;
    ++reload.slices;
    if (!reload.read)
    {
        // A page at least, whatever the clock says, so that a small group is read in one slice.
        do
        {
            QList<LocalHostConfig> page;
            if (LocalHostStore(Database::instance())
                    .listPage(reload.group_id, reload.after_id, kReloadPage, &page) ==
                Database::ReadResult::FAILED)
            {
                LOG(LS_ERROR) << "Unable to read the list of hosts";
                cancelReload();
                return true;
            }
            reload.read = page.size() < kReloadPage;
            if (!page.isEmpty())
                reload.after_id = page.last().id;
            // Only what the rows show waits for the merge, not the sealed rest of each record.
            for (LocalHostConfig& host : page)
            {
                host.extra_fields.clear();
                host.guid.clear();
                // A record that is not valid keeps what makes it so.
                if (host.isValid())
                {
                    host.username.clear();
                    host.password = SecureString();
                }
            }
            reload.hosts.append(std::move(page));
        } while (!reload.read && !deadline.hasExpired());

        // A group read in one slice is small enough to be merged in the same pass; a larger one
        // is merged in a pass of its own.
        if (!reload.read || reload.slices > 1)
            return false;
    }

    const std::unique_ptr<Reload> done = std::move(reload_);
    const ViewRows before = doSaveViewRows();
    if (model_->updateHosts(std::move(done->hosts)))
        doRestoreViewRows(before);
    if (online_check_enabled_)
        online_checker_->start(model_->hostConfigs());
    if (reload_again_)
    {
        startReload();
        return false;
    }
    reload_runner_.cancel();
    return true;
}

bool LocalGroupWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tree_host && event->type() == QEvent::KeyPress)
    {
        switch (static_cast<QKeyEvent*>(event)->key())
        {
            case Qt::Key_Insert:
                Q_EMIT sig_addHost();
                return true;
            case Qt::Key_Delete:
                Q_EMIT sig_deleteHost();
                return true;
            case Qt::Key_F2:
                Q_EMIT sig_editHost();
                return true;
            default:
                break;
        }
    }
    else if (watched == ui->tree_host->viewport())
    {
        if (drag_gesture_.filter(event, [this]() { startDrag(); }))
            return true;
    }
    return ContentWidget::eventFilter(watched, event);
}

void LocalGroupWidget::onRouterStatusChanged(RouterStatus status)
{
    if (status != RouterStatus::ONLINE)
        return;

    const QList<qint64> ids = listedIds(true);
    if (ids.isEmpty())
        return;
    online_checker_->invalidate(ids);
    if (online_check_enabled_)
        startOnlineChecker();
}

void LocalGroupWidget::onListContextMenu(const QPoint& pos)
{
    const QModelIndex index = ui->tree_host->indexAt(pos);
    qint64 entry_id = 0;
    if (index.isValid())
    {
        if (!ui->tree_host->selectionModel()->isRowSelected(index.row(), QModelIndex()))
            ui->tree_host->setCurrentIndex(index);
        if (const LocalHostListModel::Row* host = model_->hostAt(index.row()))
            entry_id = host->id;
    }
    Q_EMIT sig_contextMenu(entry_id, ui->tree_host->viewport()->mapToGlobal(pos));
}

void LocalGroupWidget::startOnlineChecker()
{
    model_->clearOnlineStatuses();
    const QList<LocalHostConfig> hosts = model_->hostConfigs();
    if (hosts.isEmpty())
    {
        LOG(LS_INFO) << "No hosts to check";
        return;
    }
    LOG(LS_INFO) << "Start online checker for" << hosts.size() << "host(s)";
    online_checker_->start(hosts);
}

void LocalGroupWidget::startDrag()
{
    const QModelIndex index = ui->tree_host->indexAt(drag_gesture_.startPos());
    if (!index.isValid() ||
        !ui->tree_host->selectionModel()->isRowSelected(index.row(), QModelIndex()))
        return;

    const QList<LocalHostConfig> hosts = selectedHosts();
    if (hosts.isEmpty())
        return;

    auto* drag = new LocalHostDrag(this);
    drag->setHosts(hosts, mime_type_);
    const QIcon icon = model_->index(index.row(), 0).data(Qt::DecorationRole).value<QIcon>();
    drag->setPixmap(icon.pixmap(icon.actualSize(QSize(16, 16)), QIcon::Normal, QIcon::Off));
    drag->exec(Qt::MoveAction);
}

LocalGroupWidget::ViewRows LocalGroupWidget::doSaveViewRows() const
{
    ViewRows rows;
    QTreeView* view = ui->tree_host;
    for (const QItemSelectionRange& range : view->selectionModel()->selection())
    {
        for (int row = range.top(); row <= range.bottom(); ++row)
        {
            if (const LocalHostListModel::Row* host = model_->hostAt(row))
                rows.selected.append(host->id);
        }
    }
    if (const LocalHostListModel::Row* host = model_->hostAt(view->currentIndex().row()))
        rows.current = host->id;
    if (const LocalHostListModel::Row* host = model_->hostAt(view->indexAt(QPoint(0, 0)).row()))
        rows.top = host->id;
    return rows;
}

void LocalGroupWidget::doRestoreViewRows(const ViewRows& rows)
{
    QTreeView* view = ui->tree_host;
    std::vector<int> selected;
    selected.reserve(static_cast<size_t>(rows.selected.size()));
    for (qint64 id : rows.selected)
    {
        if (const int row = model_->rowOf(id); row != -1)
            selected.push_back(row);
    }
    std::sort(selected.begin(), selected.end());

    // Neighbouring rows as one range: a selection of a whole large group stays one range.
    QItemSelection selection;
    const int last_column = model_->columnCount() - 1;
    for (size_t i = 0; i < selected.size();)
    {
        size_t j = i;
        while (j + 1 < selected.size() && selected[j + 1] <= selected[j] + 1) ++j;
        selection.append(QItemSelectionRange(model_->index(selected[i], 0),
                                             model_->index(selected[j], last_column)));
        i = j + 1;
    }

    QItemSelectionModel* selection_model = view->selectionModel();
    if (const int row = model_->rowOf(rows.current); rows.current != 0 && row != -1)
        selection_model->setCurrentIndex(model_->index(row, 0), QItemSelectionModel::NoUpdate);
    if (!selection.isEmpty())
        selection_model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (const int row = model_->rowOf(rows.top); rows.top != 0 && row != -1)
        view->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

QList<qint64> LocalGroupWidget::listedIds(bool host_id_only) const
{
    QList<qint64> ids;
    for (const LocalHostListModel::Row& host : model_->hosts())
    {
        if (!host_id_only || isHostId(host.address))
            ids.append(host.id);
    }
    return ids;
}
