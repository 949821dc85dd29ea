#include "client/ui/router_admin/router_access_log_widget.h"

#include "base/logging.h"
#include "client/router/router_controller.h"
#include "client/router/router_session.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/json_export_writer.h"
#include "client/ui/router_admin/paging_bar.h"
#include "client/ui/router_admin/router_page_frame.h"
#include "common/text/session_name.h"
#include "messages/router_constants.h"
#include "ui_router_access_log_widget.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QStyle>

#include <array>
#include <optional>

namespace
{

constexpr std::chrono::milliseconds kFilterDelay{300};
constexpr int kMaxFilterLength = 100;

}  // namespace

RouterAccessLogWidget::RouterAccessLogWidget(QWidget* parent)
    : ContentWidget(ROUTER_ACCESS_LOG, parent)
{
    ui = std::make_unique<Ui::RouterAccessLogWidget>();
    ui->setupUi(this);
    LOG(LS_TRACE) << "Ctor";

    model_ = new AccessLogListModel(this);
    QTreeView* tree = ui->tree_log;
    // Rows stay in the router's order until the user picks a column: a sorting view sorts by
    // its header's indicator as soon as it gets a model, and that starts on the first column.
    QHeaderView* header = tree->header();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    tree->setModel(model_);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSortingEnabled(true);

    header->resizeSection(AccessLogListModel::COLUMN_TIME, 130);
    header->resizeSection(AccessLogListModel::COLUMN_SESSION_TYPE, 145);
    header->resizeSection(AccessLogListModel::COLUMN_CLIENT_COMPUTER, 160);
    header->resizeSection(AccessLogListModel::COLUMN_HOST_COMPUTER, 160);
    header->setSectionHidden(AccessLogListModel::COLUMN_CLIENT_VERSION, true);
    header->setSectionHidden(AccessLogListModel::COLUMN_CLIENT_OS, true);

    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeView::customContextMenuRequested, this,
            &RouterAccessLogWidget::onLogContextMenu);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &RouterAccessLogWidget::onHeaderContextMenu);

    ui->button_next->setIconOnRight(true);
    paging_bar_ =
        new PagingBar({ui->button_prev, ui->combo_page, ui->button_next, ui->combo_page_size},
                      &page_model_, 2, kMaxTotalCount, this);
    connect(paging_bar_, &PagingBar::sig_fetch, this, &RouterAccessLogWidget::onPagingFetch);

    const std::array<std::pair<QCheckBox*, DateEdit*>, 2> days = {
        {{ui->check_filter_from, ui->date_filter_from}, {ui->check_filter_to, ui->date_filter_to}}};
    for (const auto& [check, date] : days)
    {
        check->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        date->setDate(QDate::currentDate());
        connect(check, &QCheckBox::toggled, date, &QWidget::setEnabled);
        connect(check, &QCheckBox::toggled, this, &RouterAccessLogWidget::onFilterChanged);
        connect(date, &DateEdit::sig_dateChanged, this, &RouterAccessLogWidget::onFilterChanged);
    }

    QComboBox* types = ui->combo_filter_session_type;
    types->addItem(QIcon(QStringLiteral(":/img/unknown.svg")), tr("All Session Types"), 0);
    for (proto::peer::SessionType type :
         {proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_FILE_TRANSFER,
          proto::peer::SESSION_TYPE_SYSTEM_INFO, proto::peer::SESSION_TYPE_CHAT,
          proto::peer::SESSION_TYPE_TERMINAL})
    {
        types->addItem(sessionIcon(type), sessionName(type), static_cast<int>(type));
    }
    connect(types, &QComboBox::currentIndexChanged, this, &RouterAccessLogWidget::onFilterChanged);
    // The combo is as wide as its longest name when there is room, but may give way to a few
    // letters: the filter row would otherwise make the page wider than the tab leaves it.
    types->setMinimumWidth(types->iconSize().width() + types->fontMetrics().averageCharWidth() * 8 +
                           types->style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth) * 2 + 24);

    filter_timer_.setSingleShot(true);
    filter_timer_.setInterval(kFilterDelay);
    connect(&filter_timer_, &QTimer::timeout, this, &RouterAccessLogWidget::onFilterChanged);
    for (QLineEdit* edit : {ui->edit_filter_user, ui->edit_filter_client, ui->edit_filter_host})
    {
        edit->setMaxLength(kMaxFilterLength);
        connect(edit, &QLineEdit::textChanged, &filter_timer_,
                static_cast<void (QTimer::*)()>(&QTimer::start));
    }
    connect(ui->button_filter_reset, &QAbstractButton::clicked, this,
            &RouterAccessLogWidget::onFilterReset);

    paging_bar_->update();
    requested_page_size_ = page_model_.page_size;
    updateCountLabel();

    connect(RouterController::instance(), &RouterController::sig_statusChanged, this,
            &RouterAccessLogWidget::onRouterStatusChanged);
}

RouterAccessLogWidget::~RouterAccessLogWidget()
{
    LOG(LS_TRACE) << "Dtor";
}

void RouterAccessLogWidget::showRouter()
{
    page_model_.clear();
    query_.restart();
    model_->clear();
    paging_bar_->update();
    updateCountLabel();
    fetchEntries();
}

QVariantMap RouterAccessLogWidget::saveState()
{
    return RouterPageFrame::saveColumns(ui->tree_log->header());
}

void RouterAccessLogWidget::restoreState(const QVariantMap& state)
{
    RouterPageFrame::restoreColumns(ui->tree_log->header(), state);
}

bool RouterAccessLogWidget::canReload() const
{
    return true;
}

void RouterAccessLogWidget::reload()
{
    query_.restart();
    fetchEntries();
}

bool RouterAccessLogWidget::canSave() const
{
    return true;
}

bool RouterAccessLogWidget::hasCurrentEntry() const
{
    return model_->entryAt(ui->tree_log->currentIndex().row()) != nullptr;
}

void RouterAccessLogWidget::copyCurrentRow()
{
    RouterPageFrame::copyCurrentRow(ui->tree_log, ui->tree_log->header(), true);
}

void RouterAccessLogWidget::copyCurrentColumn(int column)
{
    RouterPageFrame::copyCurrentColumn(ui->tree_log, column);
}

AccessLogQuery::Filter RouterAccessLogWidget::filter() const
{
    AccessLogQuery::Filter filter;
    if (ui->check_filter_from->isChecked())
        filter.from = ui->date_filter_from->date();
    if (ui->check_filter_to->isChecked())
        filter.to = ui->date_filter_to->date();
    filter.session_type = ui->combo_filter_session_type->currentData().toInt();
    filter.user = ui->edit_filter_user->text();
    filter.client = ui->edit_filter_client->text();
    filter.host = ui->edit_filter_host->text();
    return filter;
}

QTreeView* RouterAccessLogWidget::treeView() const
{
    return ui->tree_log;
}

//--------------------------------------------------------------------------------------------------
// Fetching.

void RouterAccessLogWidget::fetchEntries()
{
    RouterSession* session = RouterPageFrame::session(true);
    if (!session)
        return;
    requested_page_size_ = page_model_.page_size;
    session->listAccessLog(query_.request(filter(), page_model_),
                           {this, [this](const proto::router::AccessLogList& list)
                            {
                                onAccessLogReceived(list);
                            }});
}

void RouterAccessLogWidget::onPagingFetch()
{
    // Another page size starts another listing; another page of the same size does not.
    if (page_model_.page_size != requested_page_size_)
        query_.restart();
    fetchEntries();
}

void RouterAccessLogWidget::onAccessLogReceived(const proto::router::AccessLogList& list)
{
    if (list.error_code() != proto::router::kErrorOk)
    {
        LOG(LS_ERROR) << "Unable to get the access log:"
                      << QString::fromStdString(list.error_code());
        return;
    }

    QTreeView* tree = ui->tree_log;
    const RouterPageFrame::KeptSelection kept = RouterPageFrame::keepSelection(tree, *model_);
    model_->setRows(RouterPageFrame::pageRows<proto::router::AccessLogEntry>(
        list.entry(), requested_page_size_, "access log entries", &page_cut_));
    query_.onReply(list.max_entry_id());
    RouterPageFrame::restoreSelection(tree, kept, *model_, true);

    // The clamped page belongs to the same listing: it keeps the snapshot just received.
    if (paging_bar_->applyTotalCount(list.total_count()))
        fetchEntries();
    updateCountLabel();
}

void RouterAccessLogWidget::onRouterStatusChanged(RouterStatus status)
{
    if (status == RouterStatus::ONLINE)
        return;
    model_->clear();
    page_model_.clear();
    paging_bar_->update();
    updateCountLabel();
}

void RouterAccessLogWidget::updateCountLabel()
{
    ui->label_count->setText(
        page_cut_.appendTo(tr("%n entry(s)", nullptr, static_cast<int>(page_model_.total_count))));
}

//--------------------------------------------------------------------------------------------------
// Filter.

void RouterAccessLogWidget::onFilterChanged()
{
    filter_timer_.stop();
    page_model_.setCurrentPage(0);
    query_.restart();
    fetchEntries();
}

void RouterAccessLogWidget::onFilterReset()
{
    clearFilter();
    onFilterChanged();
}

void RouterAccessLogWidget::clearFilter()
{
    const QSignalBlocker from(ui->check_filter_from);
    const QSignalBlocker to(ui->check_filter_to);
    const QSignalBlocker date_from(ui->date_filter_from);
    const QSignalBlocker date_to(ui->date_filter_to);
    const QSignalBlocker types(ui->combo_filter_session_type);
    const QSignalBlocker user(ui->edit_filter_user);
    const QSignalBlocker client(ui->edit_filter_client);
    const QSignalBlocker host(ui->edit_filter_host);

    ui->check_filter_from->setChecked(false);
    ui->check_filter_to->setChecked(false);
    for (DateEdit* date : {ui->date_filter_from, ui->date_filter_to})
    {
        date->setEnabled(false);
        date->setDate(QDate::currentDate());
    }
    ui->combo_filter_session_type->setCurrentIndex(0);
    for (QLineEdit* edit : {ui->edit_filter_user, ui->edit_filter_client, ui->edit_filter_host})
        edit->clear();
    filter_timer_.stop();
}

//--------------------------------------------------------------------------------------------------
// Menus.

void RouterAccessLogWidget::onLogContextMenu(const QPoint& pos)
{
    QTreeView* tree = ui->tree_log;
    const QModelIndex index = tree->indexAt(pos);
    if (!index.isValid())
        return;
    tree->setCurrentIndex(index);
    Q_EMIT sig_contextMenu(tree->viewport()->mapToGlobal(pos), index.column());
}

void RouterAccessLogWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(ui->tree_log->header(), pos);
}

//--------------------------------------------------------------------------------------------------
// Export.

void RouterAccessLogWidget::save()
{
    LOG(LS_INFO) << "[ACTION] Save access log to file";

    const auto rows = [this]()
    {
        using M = AccessLogListModel;
        QJsonArray array;
        for (int row = 0; row < model_->rowCount(); ++row)
        {
            const proto::router::AccessLogEntry& entry = *model_->entryAt(row);
            QJsonObject object;
            object.insert(QStringLiteral("time"), M::localTime(entry.time(), QLocale::LongFormat));
            object.insert(QStringLiteral("user"), M::textAt(entry, M::COLUMN_USER));
            object.insert(QStringLiteral("session_type"),
                          model_->index(row, M::COLUMN_SESSION_TYPE).data().toString());
            object.insert(QStringLiteral("client_ip_address"),
                          M::textAt(entry, M::COLUMN_CLIENT_ADDRESS));
            object.insert(QStringLiteral("client_computer_name"),
                          M::textAt(entry, M::COLUMN_CLIENT_COMPUTER));
            object.insert(QStringLiteral("client_version"),
                          M::textAt(entry, M::COLUMN_CLIENT_VERSION));
            object.insert(QStringLiteral("client_operating_system"),
                          M::textAt(entry, M::COLUMN_CLIENT_OS));
            object.insert(QStringLiteral("host_id"), QString::number(entry.host_id()));
            object.insert(QStringLiteral("host_computer_name"),
                          M::textAt(entry, M::COLUMN_HOST_COMPUTER));
            object.insert(QStringLiteral("host_ip_address"),
                          M::textAt(entry, M::COLUMN_HOST_ADDRESS));
            array.append(object);
        }
        return array;
    };

    JsonExportWriter::save(this, QStringLiteral("access_log"), rows,
                           {tr("Save File"), tr("JSON files (*.json)"),
                            tr("Could not open file for writing."), tr("Unable to write file.")});
}
