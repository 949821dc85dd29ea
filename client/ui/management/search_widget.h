#ifndef CLIENT_UI_MANAGEMENT_SEARCH_WIDGET_H
#define CLIENT_UI_MANAGEMENT_SEARCH_WIDGET_H

#include "base/sliced_runner.h"
#include "client/config/local_group_config.h"
#include "client/config/local_host_config.h"
#include "client/router/router_host.h"
#include "client/storage/database.h"
#include "client/ui/management/content_widget.h"
#include "client/ui/management/search_highlight_delegate.h"
#include "client/ui/management/search_page_model.h"
#include "client/ui/management/search_result_model.h"

#include <QHash>
#include <QList>
#include <QPoint>

#include <chrono>
#include <memory>
#include <vector>

class IconTextButton;
class QComboBox;
class QLabel;
class QTimer;
class QTreeView;

// The management tab's search page: the hosts whose name, address or comment contain the search
// text, from the local address book and from the signed-in router, as one list paged 100 rows at
// a time (the local matches first, then the router's), with every occurrence of the text marked.
//
// The local search starts at once for every text and reads the address book a page at a time
// across event-loop passes (every record is opened to match its address), so that typing over a
// large book never holds the window; a small book is searched whole before search() returns. A
// newer text, or a clear, drops a local search under way, and the page shows nothing of an older
// text meanwhile (its count says that it is searching). The router is asked only once the text has
// stayed the same for a moment, and not before the local matches are counted: first for the number
// of its matches (a search with a count of 1), then for the part of the shown page that falls to
// it. Replies of superseded requests are dropped: the count probe and the page fetches carry
// separate serials, so a page change while the count is out does not lose the router's matches; a
// new search or a clear supersedes both.
//
// GUI thread only; made by the management tab with the tab as parent.
class SearchWidget : public ContentWidget
{
    Q_OBJECT

public:
    using HighlightDelegate = SearchHighlightDelegate;

    // One source of results.
    struct Source
    {
        bool is_router = false;
        // -1 while the router's count is out, -2 when it failed.
        qint64 match_count = 0;
    };

    // The part of the current page that one source provides.
    struct PageSlice
    {
        // Index into the sources.
        int source = 0;
        qint64 offset = 0;
        qint64 count = 0;
        bool done = false;
        // Router slices only, in the order of the reply.
        QList<RouterHost> hosts;
    };

    static constexpr qint64 kPageSize = 100;
    static constexpr std::chrono::milliseconds kRouterDelay{300};
    // Hosts the local search asks the database for at a time.
    static constexpr int kSearchPage = 256;
    // A slice of the local search is short: a key pressed runs the first slice of its text in
    // the same pass of the event loop as a slice of the last text, and the repaint comes after.
    static constexpr std::chrono::milliseconds kSearchSlice{10};

    explicit SearchWidget(QWidget* parent);
    ~SearchWidget() override;

    void search(const QString& text);
    void clear();
    QString searchText() const { return search_text_; }

    // The current row, or null.
    const SearchResultModel::Row* currentRow() const;
    // Makes the row of a local host current. While the search is under way the host is made
    // current again whenever the rows are built anew, until the search has settled or a newer
    // search or a clear starts: the rows of a large book, and the page with the router's
    // matches, come later.
    void setCurrentHost(qint64 local_host_id);
    // Bring the row of a local host up to date after it was edited or removed elsewhere.
    void refreshItem(qint64 local_host_id);
    void removeItem(qint64 local_host_id);

    QVariantMap saveState() override;
    void restoreState(const QVariantMap& state) override;

    // How long the text must stay the same before the router is asked.
    void setRouterDelay(std::chrono::milliseconds delay);
    // Whether the local search of the text is still under way.
    bool isSearching() const { return local_search_ != nullptr; }
    // The time one slice of the local search may take (for tests).
    void setSearchSlice(std::chrono::milliseconds slice) { search_runner_.setSlice(slice); }

    // "Local / parent / ... / group"; a missing group ends the walk, and so does a group met a
    // second time (a parent chain that loops).
    static QString buildGroupPath(qint64 group_id, const QHash<qint64, LocalGroupConfig>& groups);

    QTreeView* treeView() const { return tree_view_; }
    SearchResultModel* model() const { return model_; }
    HighlightDelegate* delegate() const { return delegate_; }
    QComboBox* pageCombo() const { return page_combo_; }
    IconTextButton* prevButton() const { return prev_button_; }
    IconTextButton* nextButton() const { return next_button_; }
    QLabel* countLabel() const { return count_label_; }
    const SearchPageModel& pageModel() const { return page_model_; }
    const QList<Source>& sources() const { return sources_; }

Q_SIGNALS:
    void sig_activated();
    void sig_currentChanged();
    void sig_contextMenu(const QPoint& pos);

private Q_SLOTS:
    void onHeaderContextMenu(const QPoint& pos);
    void dispatchRouterSearch();
    void onPageChanged(int index);
    void onPrevClicked();
    void onNextClicked();

private:
    void countSources();
    void onSourceCounted(int index, qint64 count);
    void fetchCurrentPage();
    void showCurrentPage();
    void updatePagination();
    void updateCountLabel();
    void onSliceReceived(quint64 generation, int index, const RouterHostList& list);
    void doLoadGroups();
    void doResetSearch();
    // Nothing of the search is out: the local search, the router's delay, count and page.
    bool isSettled() const;
    void doSelectHost(qint64 local_host_id);
    // One slice of the local search; true when it is over and its matches are shown.
    bool doSearchSlice(const QDeadlineTimer& deadline);
    void doFinishLocalSearch();

    // The local search under way: the matches so far, each with the key it is sorted by.
    struct LocalSearch
    {
        QString text;
        qint64 after_id = 0;
        QList<LocalHostConfig> hosts;
        std::vector<QByteArray> keys;
        Database::ReadResult result = Database::ReadResult::OK;
    };

    QTreeView* tree_view_ = nullptr;
    SearchResultModel* model_ = nullptr;
    HighlightDelegate* delegate_ = nullptr;
    QTimer* router_timer_ = nullptr;
    QComboBox* page_combo_ = nullptr;
    IconTextButton* prev_button_ = nullptr;
    IconTextButton* next_button_ = nullptr;
    QLabel* count_label_ = nullptr;

    QString search_text_;
    SearchPageModel page_model_;
    QList<Source> sources_;
    QList<PageSlice> page_slices_;
    QList<LocalHostConfig> local_hosts_;
    QHash<qint64, LocalGroupConfig> local_groups_;
    // A router reply is used only while the serial it was sent with is current.
    quint64 probe_generation_ = 0;
    quint64 fetch_generation_ = 0;
    std::unique_ptr<LocalSearch> local_search_;
    // The router's delay ran out while the local search was under way: it is asked after.
    bool router_waiting_ = false;
    // The router claimed more matches than the pages hold.
    bool router_count_cut_ = false;
    // The local host to select once the search has found it; -1 for none.
    qint64 wanted_host_id_ = -1;
    SlicedRunner search_runner_;

    Q_DISABLE_COPY(SearchWidget)
};

#endif  // CLIENT_UI_MANAGEMENT_SEARCH_WIDGET_H
