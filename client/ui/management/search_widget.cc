/*
 * Runs one text search over the local database and the router and shows the matches as a single
 * paged table. search() drops the previous state, reads local hosts in time-limited slices and
 * arms a timer; the finished local search becomes the first entry of sources_, and the timer leads
 * to a count request that adds the second. fetchCurrentPage() then splits the current page into
 * page_slices_, whose entries refer to sources_ by index, and showCurrentPage() builds rows once
 * each slice is done. Two generation counters tie router replies to the state they were requested
 * for, so code that rebuilds these lists has to advance the matching counter.
 */
#include "client/ui/management/search_widget.h"

#include "base/logging.h"
#include "base/peer/host_id.h"
#include "base/threading/thread_checker.h"
#include "client/router/router_controller.h"
#include "client/router/router_page_cut.h"
#include "client/router/router_session.h"
#include "client/storage/database.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "common/ui/icon_text_button.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <numeric>

namespace
{

const char kColumnsKey[] = "columns";
// The code that marks a router reply as good; any other value is logged and handled as a failure.
const char kErrorOk[] = "ok";
// The router's count only sizes the page picker; a count beyond any real directory would make
// the picker hold more entries than memory allows.
constexpr qint64 kMaxRouterMatches = 1000000;

// Looks the name up in Qt's meta-object data, so it works for enums registered with that system,
// such as through Q_ENUM.
template <class Enum>
const char* enumName(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
}

}  // namespace

SearchWidget::SearchWidget(QWidget* parent)
    : ContentWidget(SEARCH, parent), search_runner_(kSearchSlice)
{
    LOG(LS_INFO) << "Ctor";

    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    model_ = new SearchResultModel(this);

    tree_view_ = new QTreeView(this);
    tree_view_->setObjectName(QStringLiteral("tree_view"));
    tree_view_->setContextMenuPolicy(Qt::CustomContextMenu);
    tree_view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_view_->setRootIsDecorated(false);
    tree_view_->setIndentation(0);
    tree_view_->setModel(model_);
    // Qt's default indicator is descending; names read from A.
    tree_view_->sortByColumn(SearchResultModel::COLUMN_NAME, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's current indicator, so the column and order
    // have to be set before this.
    tree_view_->setSortingEnabled(true);

    QHeaderView* header = tree_view_->header();
    header->resizeSection(SearchResultModel::COLUMN_NAME, 200);
    header->resizeSection(SearchResultModel::COLUMN_ADDRESS, 180);
    header->resizeSection(SearchResultModel::COLUMN_GROUP, 150);
    header->resizeSection(SearchResultModel::COLUMN_COMMENT, 250);

    // One delegate serves every column. The view does not take ownership of it, so the widget is
    // its parent.
    delegate_ = new HighlightDelegate(this);
    for (int column = 0; column < SearchResultModel::COLUMN_COUNT; ++column)
        tree_view_->setItemDelegateForColumn(column, delegate_);

    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this,
            &SearchWidget::onHeaderContextMenu);

    // The row is made current before the signal goes out, so a slot that calls currentRow() gets
    // the activated row.
    connect(tree_view_, &QTreeView::activated, this,
            [this](const QModelIndex& index)
            {
                if (!index.isValid())
                    return;
                tree_view_->setCurrentIndex(index);
                Q_EMIT sig_activated();
            });
    // The position is in viewport coordinates, as indexAt() expects. A click below the last row
    // still emits the signal but leaves the current row as it was.
    connect(tree_view_, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& pos)
            {
                const QModelIndex index = tree_view_->indexAt(pos);
                if (index.isValid())
                    tree_view_->setCurrentIndex(index);
                Q_EMIT sig_contextMenu(tree_view_->viewport()->mapToGlobal(pos));
            });
    // setModel() gives the view a new selection model, so this connection has to come after it and
    // would have to be made again if the model were replaced.
    connect(tree_view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this]() { Q_EMIT sig_currentChanged(); });

    router_timer_ = new QTimer(this);
    router_timer_->setSingleShot(true);
    router_timer_->setInterval(kRouterDelay);
    connect(router_timer_, &QTimer::timeout, this, &SearchWidget::dispatchRouterSearch);

    prev_button_ = new IconTextButton(this);
    prev_button_->setObjectName(QStringLiteral("button_prev"));
    prev_button_->setText(tr("Previous"));
    prev_button_->setToolTip(tr("Previous page"));
    prev_button_->setIcon(QIcon(QStringLiteral(":/img/arrow-left.svg")));

    page_combo_ = new QComboBox(this);
    page_combo_->setObjectName(QStringLiteral("combo_page"));
    page_combo_->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);

    next_button_ = new IconTextButton(this);
    next_button_->setObjectName(QStringLiteral("button_next"));
    next_button_->setText(tr("Next"));
    next_button_->setToolTip(tr("Next page"));
    next_button_->setIcon(QIcon(QStringLiteral(":/img/arrow-right.svg")));
    next_button_->setIconOnRight(true);

    count_label_ = new QLabel(this);
    count_label_->setObjectName(QStringLiteral("label_count"));

    connect(prev_button_, &IconTextButton::clicked, this, &SearchWidget::onPrevClicked);
    connect(next_button_, &IconTextButton::clicked, this, &SearchWidget::onNextClicked);
    connect(page_combo_, &QComboBox::currentIndexChanged, this, &SearchWidget::onPageChanged);

    QHBoxLayout* paging = new QHBoxLayout();
    paging->setContentsMargins(0, 6, 6, 6);
    paging->setSpacing(6);
    paging->addWidget(prev_button_);
    paging->addWidget(page_combo_);
    paging->addWidget(next_button_);
    paging->addStretch();
    paging->addWidget(count_label_);

    layout->addWidget(tree_view_);
    layout->addLayout(paging);

    // With no sources there is still one page: the picker shows "1" and all three paging controls
    // are disabled. The count label stays blank until a search or a clear.
    updatePagination();
}

SearchWidget::~SearchWidget()
{
    LOG(LS_INFO) << "Dtor";
}

void SearchWidget::search(const QString& text)
{
    DCHECK_ON_OBJECT_THREAD(this);
    search_text_ = text;
    delegate_->setHighlightText(text);
    // Comes before the new LocalSearch is made, because the reset cancels the runner and destroys
    // whatever local_search_ holds.
    doResetSearch();

    if (text.isEmpty())
    {
        router_timer_->stop();
        updatePagination();
        updateCountLabel();
        return;
    }

    // The reset emptied local_groups_, and the first slice below may already build rows, whose
    // group paths are read from it.
    doLoadGroups();

    local_search_ = std::make_unique<LocalSearch>();
    local_search_->text = text;
    search_runner_.start([this](const QDeadlineTimer& deadline)
                         { return doSearchSlice(deadline); });
    // Starting a running single-shot timer restarts it. With a delay of 300 ms, texts entered at
    // 0, 100 and 200 ms lead to one timeout, at 500 ms.
    router_timer_->start();

    // The first slice in this pass: a small book is searched and shown before the call returns.
    if (doSearchSlice(QDeadlineTimer(search_runner_.slice())))
    {
        // The finished search has already released local_search_, which doSearchSlice()
        // dereferences, so the runner must not call it again.
        search_runner_.cancel();
        return;
    }
    // Nothing of the last text stays on the page while this one is searched, and the count says
    // why the page is empty: it is not a search without matches.
    updatePagination();
    count_label_->setText(tr("Searching…"));
}

// Leaves the same state as search() with an empty text: no timer pending, no rows, a count of
// zero.
void SearchWidget::clear()
{
    DCHECK_ON_OBJECT_THREAD(this);
    router_timer_->stop();
    search_text_.clear();
    delegate_->setHighlightText(QString());
    doResetSearch();
    updatePagination();
    updateCountLabel();
}

const SearchResultModel::Row* SearchWidget::currentRow() const
{
    return model_->rowAt(tree_view_->currentIndex().row());
}

void SearchWidget::setCurrentHost(qint64 local_host_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    // The search may not have found the host yet, and a later page of it (the router's count
    // coming in) builds the rows anew: the wish holds until the search has settled.
    wanted_host_id_ = isSettled() ? -1 : local_host_id;
    // Tried at once as well, since the row may already be on the page and a settled search will
    // not rebuild it.
    doSelectHost(local_host_id);
}

// Rereads the host and replaces its row without running the search again, so a host whose new name
// no longer matches the text keeps its row. A failed read leaves the row unchanged, and a host
// that is gone loses it.
void SearchWidget::refreshItem(qint64 local_host_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    if (model_->rowOfEntry(local_host_id) < 0)
        return;

    LocalHostConfig host;
    switch (LocalHostStore(Database::instance()).find(local_host_id, &host))
    {
        case Database::FindResult::NOT_FOUND:
            removeItem(local_host_id);
            return;
        case Database::FindResult::FAILED:
            return;
        case Database::FindResult::FOUND:
        case Database::FindResult::UNREADABLE:
            break;
    }

    // Groups may have been renamed or moved meanwhile.
    doLoadGroups();
    model_->updateEntry(host, buildGroupPath(host.group_id, local_groups_));
}

void SearchWidget::removeItem(qint64 local_host_id)
{
    DCHECK_ON_OBJECT_THREAD(this);
    const int row = model_->rowOfEntry(local_host_id);
    if (row < 0)
        return;

    model_->removeEntry(local_host_id);
    const int rows = model_->rowCount();
    if (rows > 0)
    {
        // The removed row's number now belongs to the row that followed it. If the last of 3 rows
        // went, row is 2 and rows is 2, so min(2, 1) picks the new last row.
        tree_view_->setCurrentIndex(model_->index(std::min(row, rows - 1), 0));
        tree_view_->setFocus(Qt::OtherFocusReason);
    }
    // page_model_ is not changed by a removal, so the label keeps the total the search found: 3
    // results stay 3.
    updateCountLabel();
}

QVariantMap SearchWidget::saveState()
{
    QVariantMap state;
    state.insert(QLatin1String(kColumnsKey), tree_view_->header()->saveState());
    return state;
}

void SearchWidget::restoreState(const QVariantMap& state)
{
    // A missing key gives an empty array, and the header then keeps the widths set in the
    // constructor.
    const QByteArray columns = state.value(QLatin1String(kColumnsKey)).toByteArray();
    if (!columns.isEmpty())
        tree_view_->header()->restoreState(columns);
}

void SearchWidget::setRouterDelay(std::chrono::milliseconds delay)
{
    router_timer_->setInterval(delay);
}

// static
QString SearchWidget::buildGroupPath(qint64 group_id, const QHash<qint64, LocalGroupConfig>& groups)
{
    QStringList names;
    QSet<qint64> seen;
    // Walks from the group up to the root and prepends each name. For Office (2) under Europe (1)
    // under 0 it visits 2, then 1, and stops at 0, giving "Local / Europe / Office". With groups 4
    // and 5 as each other's parent, it starts at 4, adds 5, and stops on meeting 4 again.
    while (group_id > 0 && !seen.contains(group_id))
    {
        const auto it = groups.constFind(group_id);
        if (it == groups.constEnd())
            break;
        seen.insert(group_id);
        names.prepend(it->name);
        group_id = it->parent_id;
    }
    // Looked up in the "Sidebar" translation context; under another context the existing
    // translation of the word would not be found.
    names.prepend(QCoreApplication::translate("Sidebar", "Local"));
    return names.join(QStringLiteral(" / "));
}

void SearchWidget::onHeaderContextMenu(const QPoint& pos)
{
    execColumnMenu(tree_view_->header(), pos);
}

void SearchWidget::dispatchRouterSearch()
{
    if (search_text_.isEmpty())
        return;
    // The count would page over the local matches found so far.
    if (local_search_)
    {
        // The timer is single-shot and will not fire again for this text, so doFinishLocalSearch()
        // reads this flag and starts the count itself.
        router_waiting_ = true;
        return;
    }
    countSources();
}

void SearchWidget::onPageChanged(int index)
{
    // A combo box reports -1 when it is emptied, and the page already shown needs no new fetch.
    if (index < 0 || index == page_model_.page.current_page)
        return;
    page_model_.page.setCurrentPage(index);
    fetchCurrentPage();
}

void SearchWidget::onPrevClicked()
{
    if (page_model_.page.current_page <= 0)
        return;
    page_model_.page.setCurrentPage(page_model_.page.current_page - 1);
    fetchCurrentPage();
}

void SearchWidget::onNextClicked()
{
    // Pages count from 0: with 3 pages the last is 2, and 2 >= 3 - 1 stops here.
    if (page_model_.page.current_page >= page_model_.page.pageCount() - 1)
        return;
    page_model_.page.setCurrentPage(page_model_.page.current_page + 1);
    fetchCurrentPage();
}

// Rebuilds sources_ with the local matches at index 0 and, given a session, the router at index 1.
// The rows on screen stay until the next fetch. Meanwhile the user can change pages, which moves
// fetch_generation_ but not probe_generation_, so the count reply is still accepted.
void SearchWidget::countSources()
{
    const QString text = search_text_;
    const quint64 generation = ++probe_generation_;
    router_count_cut_ = false;

    sources_.clear();
    page_slices_.clear();
    sources_.append({false, static_cast<qint64>(local_hosts_.size())});

    RouterSession* session = RouterController::session();
    if (!session)
    {
        fetchCurrentPage();
        return;
    }

    const int index = static_cast<int>(sources_.size());
    sources_.append({true, -1});

    RouterCallback<RouterHostList> callback;
    callback.owner = this;
    callback.handler = [this, generation, index](const RouterHostList& list)
    {
        if (generation != probe_generation_)
            return;
        // A claim of 10,000,000,000 becomes 1,000,000. With 1,001 local matches the pages then
        // hold 1,001,001, and the label reads "more than 1,001,001 results".
        qint64 count = std::min(list.total_count, kMaxRouterMatches);
        if (list.error_code != QLatin1String(kErrorOk))
        {
            LOG(LS_ERROR) << "Host search failed on the router:" << list.error_code;
            // Unlike -1, this counts as answered: onSourceCounted() goes on to show the page, and
            // fetchCurrentPage() leaves the router out.
            count = -2;
        }
        else
        {
            // The count then says that there are more than the pages hold.
            router_count_cut_ = list.total_count > kMaxRouterMatches;
        }
        onSourceCounted(index, count);
    };
    // Just the total and the error code of this reply are used; the one row asked for is ignored.
    session->searchHosts(text, 0, 1, std::move(callback));
}

void SearchWidget::onSourceCounted(int index, qint64 count)
{
    if (index < 0 || index >= sources_.size())
        return;
    sources_[index].match_count = count;
    // The page is fetched once no source is left at -1, so that its slices are cut from complete
    // counts.
    for (const Source& source : sources_)
    {
        if (source.match_count == -1)
            return;
    }
    fetchCurrentPage();
}

// Recomputes the paging from the counts in sources_ and requests what the current page needs. It
// runs after a page change, after the local search and after the count, and keeps the page number
// across the rebuild.
void SearchWidget::fetchCurrentPage()
{
    const qint64 current_page = page_model_.page.current_page;
    page_model_.clear();
    page_model_.page.setPageSize(kPageSize);

    // Which entry of sources_ each paged source stands for: an uncounted or failed router source
    // takes no part, as if it had no matches.
    QList<int> paged;
    for (int i = 0; i < sources_.size(); ++i)
    {
        if (sources_[i].match_count < 0)
            continue;
        page_model_.addSource(sources_[i].match_count);
        paged.append(i);
    }
    // Restored after the sources are added, since the clear above dropped the page and the number
    // of pages follows from their totals.
    page_model_.page.setCurrentPage(current_page);

    page_slices_.clear();
    // Replies to requests for the page shown before carry a lower number and are dropped in
    // onSliceReceived().
    const quint64 generation = ++fetch_generation_;
    // With 30 local and 250 router matches, page 0 is local rows 0 to 29 plus 70 router rows from
    // offset 0. Page 2 covers matches 200 to 279, which is 80 router rows from offset 200 - 30 =
    // 170. The slice's source counts the added sources, and paged turns it into an index into
    // sources_.
    for (const SearchPageModel::Slice& slice : page_model_.currentSlices())
        page_slices_.append({paged[slice.source], slice.offset, slice.count, false, {}});

    updatePagination();

    for (int i = 0; i < page_slices_.size(); ++i)
    {
        PageSlice& slice = page_slices_[i];
        RouterSession* session =
            sources_[slice.source].is_router ? RouterController::session() : nullptr;
        if (!session)
        {
            // Local slices need no request, as their rows come from local_hosts_. A router slice
            // whose session has gone ends here too and adds no rows.
            slice.done = true;
            continue;
        }

        RouterCallback<RouterHostList> callback;
        callback.owner = this;
        // Captures the slice's index and not the reference, because page_slices_ may be rebuilt
        // before the reply comes.
        callback.handler = [this, generation, i](const RouterHostList& list)
        {
            onSliceReceived(generation, i, list);
        };
        session->searchHosts(search_text_, slice.offset, slice.count, std::move(callback));
    }

    // Shows the page at once if no slice waits for the router; otherwise it returns early, and the
    // last reply completes the page.
    showCurrentPage();
}

void SearchWidget::onSliceReceived(quint64 generation, int index, const RouterHostList& list)
{
    if (generation != fetch_generation_ || index >= page_slices_.size())
        return;

    PageSlice& slice = page_slices_[index];
    // A router that sends more than it was asked for does not grow the page beyond its size.
    if (list.error_code == QLatin1String(kErrorOk))
        slice.hosts = routerPageRows<RouterHost>(list.hosts, slice.count, "router search matches");
    else
        LOG(LS_ERROR) << "Host search failed on the router:" << list.error_code;
    // Set after a failure too. The slice then has no hosts, and the rest of the page can still be
    // shown.
    slice.done = true;
    showCurrentPage();
}

void SearchWidget::showCurrentPage()
{
    for (const PageSlice& slice : page_slices_)
    {
        // Until the last slice is in, the rows shown before stay; a page never appears in parts.
        if (!slice.done)
            return;
    }

    QList<SearchResultModel::Row> rows;
    const QString router_path = tr("Router");
    for (const PageSlice& slice : page_slices_)
    {
        if (sources_[slice.source].is_router)
        {
            for (const RouterHost& host : slice.hosts)
            {
                // Router hosts are fitted into the local host's fields so that both kinds share
                // the same columns. They have no local id, hence -1, and the full router record
                // travels along in router_host.
                SearchResultModel::Row row;
                row.type = SearchResultModel::ROUTER_HOST;
                row.local_host.id = -1;
                row.local_host.group_id = 0;
                row.local_host.name =
                    host.display_name.isEmpty() ? host.computer_name : host.display_name;
                row.local_host.comment = host.comment;
                row.local_host.address = hostIdToString(host.host_id);
                row.router_host = host;
                row.group_path = router_path;
                rows.append(std::move(row));
            }
            continue;
        }

        // Slice offsets index local_hosts_ directly: for page 1 of 150 local matches, offset 100
        // and count 50 give rows 100 to 149.
        const qint64 end = std::min<qint64>(slice.offset + slice.count, local_hosts_.size());
        for (qint64 i = slice.offset; i < end; ++i)
        {
            SearchResultModel::Row row;
            row.type = SearchResultModel::LOCAL_HOST;
            row.local_host = local_hosts_[i];
            row.group_path = buildGroupPath(row.local_host.group_id, local_groups_);
            rows.append(std::move(row));
        }
    }

    model_->setRows(rows);
    updateCountLabel();

    if (wanted_host_id_ >= 0)
    {
        // Copied first, because the member is cleared before the selection. While the search is
        // unsettled the wish stays, since the next rebuild of the rows has to select the host
        // again.
        const qint64 wanted = wanted_host_id_;
        if (isSettled())
            wanted_host_id_ = -1;
        doSelectHost(wanted);
    }
}

void SearchWidget::updatePagination()
{
    // Clearing, filling and setting the picker would each emit currentIndexChanged. The first item
    // added makes index 0 current, which on page 2 would look like a choice of page 0 and start
    // another fetch from within this one.
    const QSignalBlocker blocker(page_combo_);
    const PageModel& page = page_model_.page;
    page_combo_->clear();
    for (qint64 i = 1; i <= page.pageCount(); ++i) page_combo_->addItem(QString::number(i));
    page_combo_->setCurrentIndex(static_cast<int>(page.current_page));

    page_combo_->setEnabled(page.pageCount() > 1);
    prev_button_->setEnabled(page.current_page > 0);
    next_button_->setEnabled(page.current_page < page.pageCount() - 1);
}

void SearchWidget::updateCountLabel()
{
    const qint64 total = page_model_.page.total_count;
    if (router_count_cut_)
    {
        count_label_->setText(tr("more than %L1 results").arg(total));
        return;
    }
    // The plural form of tr() takes an int, so a larger total is capped at the int maximum instead
    // of wrapping.
    const int n = static_cast<int>(std::min<qint64>(total, std::numeric_limits<int>::max()));
    count_label_->setText(tr("%Ln result(s)", "", n));
}

void SearchWidget::doLoadGroups()
{
    // A failure leaves what was read; group paths then end early.
    QList<LocalGroupConfig> groups;
    LocalGroupStore(Database::instance()).all(&groups);
    local_groups_.clear();
    for (const LocalGroupConfig& group : groups) local_groups_.insert(group.id, group);
}

// Does not touch router_timer_: search() restarts it for a new text, and the empty text and
// clear() stop it.
void SearchWidget::doResetSearch()
{
    search_runner_.cancel();
    local_search_.reset();
    router_waiting_ = false;
    router_count_cut_ = false;
    // A host to select belongs to the search that was asked for it.
    wanted_host_id_ = -1;
    model_->clear();
    // Every router reply still out is stale from now on.
    ++probe_generation_;
    ++fetch_generation_;
    page_model_.clear();
    sources_.clear();
    page_slices_.clear();
    local_hosts_.clear();
    local_groups_.clear();
}

// A failed count (-2) is settled, because no reply to it is awaited. showCurrentPage() and
// setCurrentHost() use this to decide whether the rows may be rebuilt once more.
bool SearchWidget::isSettled() const
{
    if (local_search_ || router_waiting_ || router_timer_->isActive())
        return false;
    for (const Source& source : sources_)
    {
        if (source.match_count == -1)
            return false;
    }
    for (const PageSlice& slice : page_slices_)
    {
        if (!slice.done)
            return false;
    }
    return true;
}

void SearchWidget::doSelectHost(qint64 local_host_id)
{
    // Looks among the rows of the page shown. A host on another page is not found, and the current
    // row then stays.
    const int row = model_->rowOfEntry(local_host_id);
    if (row < 0)
        return;
    tree_view_->setCurrentIndex(model_->index(row, 0));
    tree_view_->setFocus(Qt::OtherFocusReason);
}

// Needs local_search_ to be set. Each round continues from after_id, which the store moves
// forward, and appends to hosts. Once the last page is read, doFinishLocalSearch() destroys the
// object behind the search reference, so nothing may use it after that call.
bool SearchWidget::doSearchSlice(const QDeadlineTimer& deadline)
{
    LocalSearch& search = *local_search_;
    LocalHostStore store(Database::instance());
    bool done = false;
    // A page at least, whatever the clock says, so that a small book is searched in one slice.
    do
    {
        // Marks where this page's matches begin, so that keys gets one entry for each new host and
        // stays parallel to hosts.
        const qsizetype first = search.hosts.size();
        const Database::ReadResult result =
            store.searchPage(search.text, &search.after_id, kSearchPage, &search.hosts, &done);
        // The sort keys of the matches are made here, a page at a time, rather than all at once
        // at the end.
        for (qsizetype i = first; i < search.hosts.size(); ++i)
            search.keys.push_back(SqlDatabase::caseFoldKey(search.hosts[i].name));
        if (result == Database::ReadResult::FAILED)
        {
            // The matches found so far are shown all the same.
            search.result = result;
            done = true;
        }
        else if (result == Database::ReadResult::INCOMPLETE)
        {
            // The reading goes on after an incomplete page. The result is kept for the log, and
            // later good pages do not overwrite it.
            search.result = result;
        }
    } while (!done && !deadline.hasExpired());

    if (!done)
        return false;
    doFinishLocalSearch();
    return true;
}

void SearchWidget::doFinishLocalSearch()
{
    // Taken out of the member first, so that isSearching() and isSettled() already see the local
    // search as over while the page is built below.
    const std::unique_ptr<LocalSearch> search = std::move(local_search_);
    if (search->result != Database::ReadResult::OK)
    {
        LOG(LS_ERROR) << "Unable to search the hosts of the local database:"
                      << enumName(search->result);
    }

    // By the folded name, as the store's lists are; equal names keep the table's order.
    std::vector<qsizetype> order(search->keys.size());
    // Sorts positions instead of hosts, since hosts and keys are separate lists. Keys b, a, c give
    // the order 1, 0, 2, and the hosts are then moved out in that order, each once.
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b)
                     { return search->keys[size_t(a)] < search->keys[size_t(b)]; });
    local_hosts_.clear();
    local_hosts_.reserve(search->hosts.size());
    for (qsizetype i : order) local_hosts_.append(std::move(search->hosts[i]));

    // sources_ is empty here: the reset cleared it, and countSources() does not run while a local
    // search is under way. The local matches thus take index 0.
    sources_.append({false, static_cast<qint64>(local_hosts_.size())});
    fetchCurrentPage();

    // Checked after the fetch on purpose. While the flag is set isSettled() is false, so a host
    // waiting to be selected is kept for the rows that countSources() will cause to be built
    // again.
    if (router_waiting_)
    {
        router_waiting_ = false;
        countSources();
    }
}
