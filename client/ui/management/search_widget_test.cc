#include "client/ui/management/search_widget.h"

#include "base/sql/sql_transaction.h"
#include "client/router/router_controller_fixture.h"
#include "client/settings/instance_settings.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "common/ui/icon_text_button.h"
#include "tests/support/captured_log.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using router_test::RouterControllerFixture;

namespace
{

struct SearchRequest
{
    std::string query;
    int64_t offset = 0;
    int64_t count = 0;
    bool operator==(const SearchRequest& other) const = default;
};

void PrintTo(const SearchRequest& r, std::ostream* os)
{
    *os << "(" << r.query << "," << r.offset << "," << r.count << ")";
}

// The search page over a temporary address book and, where a test signs in, a fake router whose
// directory holds |router_matches| hosts named "ab-router-N".
class SearchWidgetTest : public RouterControllerFixture
{
protected:
    void SetUp() override
    {
        RouterControllerFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           data_dir_->filePath(u"config"_s));
        InstanceSettings::select(database_id_);
    }

    void TearDown() override
    {
        page_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        InstanceSettings::select(QString());
        RouterControllerFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qint64 addGroup(const QString& name, qint64 parent_id)
    {
        LocalGroupConfig group;
        group.name = name;
        group.parent_id = parent_id;
        EXPECT_TRUE(LocalGroupStore(db()).add(group));
        return group.id;
    }

    qint64 addHost(const QString& name, qint64 group_id = 0, const QString& comment = QString())
    {
        LocalHostConfig host;
        host.name = name;
        host.address = u"10.0.0.1"_s;
        host.group_id = group_id;
        host.comment = comment;
        EXPECT_TRUE(LocalHostStore(db()).add(host));
        return host.id;
    }

    void addHosts(const QString& prefix, int count)
    {
        // One transaction: a write each would take a sync of the file each.
        SqlTransaction transaction(db().db());
        ASSERT_TRUE(transaction.begin(SqlDatabase::IMMEDIATE));
        for (int i = 0; i < count; ++i) addHost(u"%1-%2"_s.arg(prefix).arg(i, 3, 10, QChar(u'0')));
        ASSERT_TRUE(transaction.commit());
    }

    // |page_overrun|: rows past the count asked that every reply of the router carries;
    // |claimed_total|: the total of matches every reply claims (-1: the real one).
    void signIn(int router_matches, int64_t page_overrun = 0, int64_t claimed_total = -1)
    {
        FakeRouter::Options options = routerOptions();
        options.directory.page_overrun = page_overrun;
        options.directory.claimed_search_total = claimed_total;
        options.directory.hosts.clear();
        for (int i = 0; i < router_matches; ++i)
        {
            proto::router::Host host;
            host.set_host_id(static_cast<uint64_t>(5000 + i));
            host.set_display_name("ab-router-" + std::to_string(i));
            options.directory.hosts.push_back(host);
        }
        startRouter(std::move(options));
        startWorkers();
        store(account(u"plain"_s, u"plain pass"_s));
        makeController();
        controller_->reload();
        signInPlain();
    }

    SearchWidget* makePage(std::chrono::milliseconds delay = 20ms)
    {
        page_ = std::make_unique<SearchWidget>(nullptr);
        page_->setRouterDelay(delay);
        return page_.get();
    }

    std::vector<SearchRequest> searches() const
    {
        std::vector<SearchRequest> result;
        if (!router_)
            return result;
        for (const FakeRouter::Received& received : router_->received())
        {
            proto::router::ClientToRouter message;
            if (received.channel_id != proto::router::CHANNEL_ID_CLIENT ||
                !message.ParseFromArray(received.payload.constData(),
                                        static_cast<int>(received.payload.size())) ||
                !message.has_host_search_request())
                continue;
            const auto& request = message.host_search_request();
            result.push_back({request.query(), request.offset(), request.count()});
        }
        return result;
    }

    bool waitForSearches(size_t count)
    {
        return QTest::qWaitFor([&]() { return searches().size() >= count; }, 5000);
    }

    // Names of the rows shown, and how many of them are router rows.
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < page_->model()->rowCount(); ++row)
            result.append(page_->model()->rowAt(row)->local_host.name);
        return result;
    }
    int routerRows() const
    {
        int count = 0;
        for (int row = 0; row < page_->model()->rowCount(); ++row)
            count += page_->model()->rowAt(row)->type == SearchResultModel::ROUTER_HOST;
        return count;
    }
    QStringList pickerEntries() const
    {
        QStringList result;
        for (int i = 0; i < page_->pageCombo()->count(); ++i)
            result.append(page_->pageCombo()->itemText(i));
        return result;
    }

    std::unique_ptr<SearchWidget> page_;
};

TEST_F(SearchWidgetTest, NewPageIsIdleAndLocalMatchesShowWithTheirGroupPaths)
{
    const qint64 europe = addGroup(u"Europe"_s, 0);
    const qint64 office = addGroup(u"Office"_s, europe);
    addHost(u"Abacus"_s, office);
    addHost(u"lab"_s);
    addHost(u"other"_s, 0, u"AB in the comment"_s);
    addHost(u"nothing"_s);

    SearchWidget* page = makePage();
    EXPECT_TRUE(page->countLabel()->text().isEmpty());
    EXPECT_EQ(pickerEntries(), QStringList{u"1"_s});
    EXPECT_FALSE(page->pageCombo()->isEnabled());
    EXPECT_FALSE(page->prevButton()->isEnabled());
    EXPECT_FALSE(page->nextButton()->isEnabled());

    page->search(u"ab"_s);
    EXPECT_EQ(page->searchText(), u"ab"_s);
    EXPECT_EQ(page->delegate()->highlightText(), u"ab"_s);
    EXPECT_EQ(names(), (QStringList{u"Abacus"_s, u"lab"_s, u"other"_s}));
    EXPECT_EQ(page->model()->index(0, 2).data().toString(), u"Local / Europe / Office"_s);
    EXPECT_EQ(page->model()->index(1, 2).data().toString(), u"Local"_s);
    EXPECT_EQ(page->countLabel()->text(), u"3 result(s)"_s);

    // Without a router nothing else happens once the delay is over.
    QTest::qWait(100);
    EXPECT_EQ(names().size(), 3);

    page->clear();
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_TRUE(page->searchText().isEmpty());
    EXPECT_TRUE(page->delegate()->highlightText().isEmpty());
    EXPECT_EQ(page->countLabel()->text(), u"0 result(s)"_s);
    EXPECT_EQ(pickerEntries(), QStringList{u"1"_s});
}

TEST_F(SearchWidgetTest, GroupPathEndsAtAMissingGroupOrALoop)
{
    QHash<qint64, LocalGroupConfig> groups;
    auto group = [&](qint64 id, qint64 parent, const QString& name)
    {
        LocalGroupConfig config;
        config.id = id;
        config.parent_id = parent;
        config.name = name;
        groups.insert(id, config);
    };
    group(1, 0, u"Europe"_s);
    group(2, 1, u"Office"_s);
    group(3, 99, u"Orphan"_s);
    group(4, 5, u"Loop A"_s);
    group(5, 4, u"Loop B"_s);

    EXPECT_EQ(SearchWidget::buildGroupPath(0, groups), u"Local"_s);
    EXPECT_EQ(SearchWidget::buildGroupPath(2, groups), u"Local / Europe / Office"_s);
    EXPECT_EQ(SearchWidget::buildGroupPath(3, groups), u"Local / Orphan"_s);
    EXPECT_EQ(SearchWidget::buildGroupPath(42, groups), u"Local"_s);
    EXPECT_EQ(SearchWidget::buildGroupPath(4, groups), u"Local / Loop B / Loop A"_s);
}

TEST_F(SearchWidgetTest, TypingSearchesLocallyEachTimeAndProbesTheRouterOnce)
{
    addHosts(u"ab-local"_s, 30);
    signIn(250);
    SearchWidget* page = makePage(200ms);

    page->search(u"a"_s);
    page->search(u"ab"_s);
    page->search(u"ab-"_s);
    // Each text is searched locally at once.
    EXPECT_EQ(page->model()->rowCount(), 30);
    EXPECT_EQ(page->countLabel()->text(), u"30 result(s)"_s);

    // One probe for the last text, then the router's part of page 1.
    ASSERT_TRUE(waitForSearches(2));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page->model()->rowCount() == 100; }, 5000));
    EXPECT_EQ(searches(), (std::vector<SearchRequest>{{"ab-", 0, 1}, {"ab-", 0, 70}}));
    EXPECT_EQ(routerRows(), 70);
    EXPECT_EQ(page->countLabel()->text(), u"280 result(s)"_s);
    EXPECT_EQ(pickerEntries(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_TRUE(page->pageCombo()->isEnabled());
    EXPECT_FALSE(page->prevButton()->isEnabled());
    EXPECT_TRUE(page->nextButton()->isEnabled());

    // A router row: the display name, the host ID as text, "Router".
    const int row = page->model()->rowCount() - 1;
    const SearchResultModel::Row* last = page->model()->rowAt(row);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->type, SearchResultModel::ROUTER_HOST);
    EXPECT_EQ(last->local_host.id, -1);
    EXPECT_EQ(last->local_host.address, QString::number(last->router_host.host_id));
    EXPECT_EQ(page->model()->index(row, 2).data().toString(), u"Router"_s);

    page->nextButton()->click();
    ASSERT_TRUE(waitForSearches(3));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return routerRows() == 100; }, 5000));
    page->pageCombo()->setCurrentIndex(2);
    ASSERT_TRUE(waitForSearches(4));
    ASSERT_TRUE(QTest::qWaitFor([&]() { return page->model()->rowCount() == 80; }, 5000));
    EXPECT_EQ(searches().back(), (SearchRequest{"ab-", 170, 80}));
    EXPECT_EQ(searches()[2], (SearchRequest{"ab-", 70, 100}));
    EXPECT_FALSE(page->nextButton()->isEnabled());

    // Picking the page already shown, and rebuilding the picker, fetch nothing.
    page->pageCombo()->setCurrentIndex(2);
    page->prevButton()->click();
    ASSERT_TRUE(waitForSearches(5));
    QTest::qWait(100);
    EXPECT_EQ(searches().size(), 5u);
    EXPECT_EQ(page->pageCombo()->currentIndex(), 1);
}

TEST_F(SearchWidgetTest, AFullLocalPageAsksTheRouterNothingForIt)
{
    addHosts(u"ab-local"_s, 100);
    signIn(20);
    SearchWidget* page = makePage();

    page->search(u"ab-"_s);
    ASSERT_TRUE(waitForSearches(1));
    ASSERT_TRUE(
        QTest::qWaitFor([&]() { return page->countLabel()->text() == u"120 result(s)"_s; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(searches(), (std::vector<SearchRequest>{{"ab-", 0, 1}}));
    EXPECT_EQ(routerRows(), 0);

    page->nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return routerRows() == 20; }, 5000));
    EXPECT_EQ(searches().back(), (SearchRequest{"ab-", 0, 20}));
}

TEST_F(SearchWidgetTest, ARouterSliceLongerThanAskedIsCutToItWithALogLine)
{
    addHosts(u"ab-local"_s, 90);
    signIn(500, 100000);  // Every reply carries all the matches from its offset on.
    SearchWidget* page = makePage();

    // The first page has room for 10 router rows after the local ones.
    QString log = test::capturedLog(
        [&]()
        {
            page->search(u"ab-"_s);
            ASSERT_TRUE(QTest::qWaitFor([&]() { return routerRows() > 0; }, 5000));
        });
    EXPECT_TRUE(log.contains(u"Page of router search matches cut to 10 of 500 rows"_s))
        << log.toStdString();
    EXPECT_EQ(page->model()->rowCount(), 100);
    EXPECT_EQ(routerRows(), 10);
    EXPECT_EQ(searches().back(), (SearchRequest{"ab-", 0, 10}));

    log = test::capturedLog(
        [&]()
        {
            page->nextButton()->click();
            ASSERT_TRUE(QTest::qWaitFor([&]() { return routerRows() == 100; }, 5000));
        });
    EXPECT_TRUE(log.contains(u"Page of router search matches cut to 100 of 490 rows"_s))
        << log.toStdString();
    EXPECT_EQ(page->model()->rowCount(), 100);
    QStringList expected;
    for (int i = 10; i < 110; ++i) expected.append(u"ab-router-%1"_s.arg(i));
    QStringList shown = names();
    shown.sort();
    expected.sort();
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(page->countLabel()->text(), u"590 result(s)"_s);

    // The last page asks for the 90 that are left and gets them whole, with no log line.
    log = test::capturedLog(
        [&]()
        {
            page->pageCombo()->setCurrentIndex(5);
            ASSERT_TRUE(QTest::qWaitFor([&]() { return routerRows() == 90; }, 5000));
        });
    EXPECT_FALSE(log.contains(u"cut to"_s)) << log.toStdString();
    EXPECT_EQ(searches().back(), (SearchRequest{"ab-", 410, 90}));
    EXPECT_TRUE(names().contains(u"ab-router-499"_s));
}

TEST_F(SearchWidgetTest, PageChangeWhileCountingKeepsTheRoutersMatches)
{
    addHosts(u"ab-local"_s, 150);
    signIn(20);
    SearchWidget* page = makePage();
    router_->setLateDelay(400ms);
    router_->misbehave(FakeRouter::Misbehaviour::LATE);

    page->search(u"ab-"_s);
    ASSERT_TRUE(waitForSearches(1));
    // The count is out: the local pages alone can be browsed.
    EXPECT_EQ(page->countLabel()->text(), u"150 result(s)"_s);
    page->nextButton()->click();
    EXPECT_EQ(page->model()->rowCount(), 50);
    EXPECT_EQ(routerRows(), 0);

    // When the count arrives, the page shown stays and gets its router rows.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return routerRows() == 20; }, 5000));
    EXPECT_EQ(page->model()->rowCount(), 70);
    EXPECT_EQ(page->countLabel()->text(), u"170 result(s)"_s);
    EXPECT_EQ(page->pageModel().page.current_page, 1);
    EXPECT_EQ(searches().back(), (SearchRequest{"ab-", 0, 20}));
}

TEST_F(SearchWidgetTest, StaleRepliesChangeNothing)
{
    addHosts(u"ab-local"_s, 2);
    addHost(u"xyz"_s);
    signIn(5);
    SearchWidget* page = makePage();
    router_->setLateDelay(300ms);
    router_->misbehave(FakeRouter::Misbehaviour::LATE);

    page->search(u"ab-"_s);
    ASSERT_TRUE(waitForSearches(1));
    page->search(u"xyz"_s);
    ASSERT_TRUE(waitForSearches(2));
    // The late count for "ab-" arrives after "xyz" was counted and shown.
    QTest::qWait(600);
    EXPECT_EQ(names(), QStringList{u"xyz"_s});
    EXPECT_EQ(page->countLabel()->text(), u"1 result(s)"_s);

    // A clear makes the outstanding probe stale too.
    router_->misbehave(FakeRouter::Misbehaviour::LATE);
    page->search(u"ab-"_s);
    ASSERT_TRUE(waitForSearches(3));
    page->clear();
    QTest::qWait(600);
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(page->countLabel()->text(), u"0 result(s)"_s);
    EXPECT_EQ(searches().size(), 3u);
}

// A book too large for one slice is searched across passes: a newer text drops the search under
// way, no row or count of the older text is ever shown for it, and the router is counted only
// once the local matches of the last text are all in, though its delay ran out long before.
TEST_F(SearchWidgetTest, ANewerTextSupersedesALocalSearchUnderWay)
{
    const int pages = 4;
    addHosts(u"ab-local"_s, pages * SearchWidget::kSearchPage);
    addHost(u"ab-rack one"_s);
    addHost(u"two"_s, 0, u"in AB-Rack 2"_s);
    signIn(5);
    SearchWidget* page = makePage(0ms);
    // A page of the book a slice.
    page->setSearchSlice(0ms);

    // Every row set shown, from the first text on.
    QStringList shown;
    QObject::connect(page->model(), &QAbstractItemModel::modelReset, page,
                     [&] { shown.append(names()); });
    QObject::connect(page->model(), &QAbstractItemModel::rowsInserted, page,
                     [&] { shown.append(names()); });

    page->search(u"ab"_s);
    ASSERT_TRUE(page->isSearching());
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(page->countLabel()->text(), u"Searching…"_s);
    // A slice or two of "ab" in later passes, then the newer text.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->isSearching());
    page->search(u"ab-r"_s);
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(page->countLabel()->text(), u"Searching…"_s);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSearching(); }, 10000));
    EXPECT_EQ(names(), (QStringList{u"ab-rack one"_s, u"two"_s}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->countLabel()->text() == u"7 result(s)"_s && routerRows() == 5; }, 5000));
    for (const QString& name : shown)
    {
        EXPECT_TRUE(name.startsWith(u"ab-r"_s) || name == u"two"_s) << name.toStdString();
    }
    // One count for the last text only, on the whole of its local matches.
    ASSERT_EQ(page->sources().size(), 2);
    EXPECT_EQ(page->sources()[0].match_count, 2);
    EXPECT_EQ(page->sources()[1].match_count, 5);
    EXPECT_EQ(searches(), (std::vector<SearchRequest>{{"ab-r", 0, 1}, {"ab-r", 0, 5}}));
}

// Copying a host runs the search again and asks for the copy's row before that search has found
// it: the row becomes current once the local matches are in, and stays current when the router's
// count builds the rows anew. A newer search drops the wish.
TEST_F(SearchWidgetTest, AHostAskedForDuringASlicedSearchBecomesCurrentOnceFound)
{
    addHosts(u"ab-local"_s, 3 * SearchWidget::kSearchPage);
    const qint64 copy = addHost(u"ab-local-000 (copy)"_s);
    signIn(5);
    SearchWidget* page = makePage(0ms);
    page->setSearchSlice(0ms);

    page->search(u"ab-"_s);
    ASSERT_TRUE(page->isSearching());
    page->setCurrentHost(copy);
    EXPECT_EQ(page->currentRow(), nullptr);
    EXPECT_EQ(page->countLabel()->text(), u"Searching…"_s);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isSearching(); }, 10000));
    ASSERT_NE(page->currentRow(), nullptr);
    EXPECT_EQ(page->currentRow()->local_host.id, copy);
    // The count of the router's part rebuilds the first page.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->countLabel()->text() == u"774 result(s)"_s; }, 5000));
    ASSERT_NE(page->currentRow(), nullptr);
    EXPECT_EQ(page->currentRow()->local_host.id, copy);

    page->search(u"ab-"_s);
    page->setCurrentHost(copy);
    page->search(u"ab-local"_s);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->countLabel()->text() == u"769 result(s)"_s; }, 10000));
    EXPECT_EQ(page->model()->rowCount(), 100);
    EXPECT_EQ(page->currentRow(), nullptr);
}

// Counts are written in the locale's digits. A router that claims more matches than the pages
// hold is shown as more than what they hold, not as though that were its count.
TEST_F(SearchWidgetTest, CountsFollowTheLocaleAndAClaimPastThePagesReadsMoreThan)
{
    addHosts(u"ab-local"_s, 1001);
    const struct
    {
        QLocale locale;
        QString local_only;
        QString claimed;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"1,001 result(s)"_s,
         u"more than 1,001,001 results"_s},
        {QLocale(QLocale::German, QLocale::Germany), u"1.001 result(s)"_s,
         u"more than 1.001.001 results"_s},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        SearchWidget* page = makePage();
        page->search(u"ab-"_s);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return page->countLabel()->text() == c.local_only; }, 10000))
            << page->countLabel()->text().toStdString();
    }

    signIn(5, 0, 10'000'000'000);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        SearchWidget* page = makePage();
        page->search(u"ab-"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->countLabel()->text() == c.claimed; }, 10000))
            << page->countLabel()->text().toStdString();
        // The pages hold the local matches and a million of the router's.
        EXPECT_EQ(page->pageModel().page.total_count, 1'001'001);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST_F(SearchWidgetTest, LostRouterLeavesTheLocalMatchesAlone)
{
    addHosts(u"ab-local"_s, 3);
    signIn(50);
    SearchWidget* page = makePage();
    router_->misbehave(FakeRouter::Misbehaviour::CLOSE);

    page->search(u"ab-"_s);
    ASSERT_TRUE(waitForSearches(1));
    ASSERT_TRUE(QTest::qWaitFor(
        [&]() { return page->sources().size() == 2 && page->sources()[1].match_count == -2; },
        5000));
    EXPECT_EQ(page->model()->rowCount(), 3);
    EXPECT_EQ(page->countLabel()->text(), u"3 result(s)"_s);

    // Without a session the next search asks nobody.
    ASSERT_TRUE(QTest::qWaitFor([]() { return RouterController::session() == nullptr; }, 5000));
    page->search(u"ab-l"_s);
    QTest::qWait(100);
    EXPECT_EQ(page->sources().size(), 1);
    EXPECT_EQ(page->model()->rowCount(), 3);
    EXPECT_EQ(searches().size(), 1u);
}

TEST_F(SearchWidgetTest, EditedAndRemovedHostsUpdateTheirRowsOnly)
{
    const qint64 a = addHost(u"ab one"_s);
    const qint64 b = addHost(u"ab two"_s);
    const qint64 c = addHost(u"ab three"_s);
    SearchWidget* page = makePage();
    page->search(u"ab"_s);
    page->treeView()->sortByColumn(0, Qt::AscendingOrder);
    ASSERT_EQ(names(), (QStringList{u"ab one"_s, u"ab three"_s, u"ab two"_s}));

    // Edited in the address book: the row changes in place.
    LocalHostConfig host;
    ASSERT_EQ(LocalHostStore(db()).find(a, &host), Database::FindResult::FOUND);
    host.name = u"zz renamed"_s;
    ASSERT_TRUE(LocalHostStore(db()).modify(host));
    page->refreshItem(a);
    EXPECT_EQ(names(), (QStringList{u"zz renamed"_s, u"ab three"_s, u"ab two"_s}));

    // The last row removed: the new last row is current; the totals stay.
    page->removeItem(b);
    EXPECT_EQ(page->treeView()->currentIndex().row(), 1);
    EXPECT_EQ(page->currentRow()->local_host.id, c);
    EXPECT_EQ(page->countLabel()->text(), u"3 result(s)"_s);

    // Deleted meanwhile: a refresh removes the row.
    ASSERT_TRUE(LocalHostStore(db()).remove(c));
    page->refreshItem(c);
    EXPECT_EQ(names(), QStringList{u"zz renamed"_s});

    page->setCurrentHost(a);
    EXPECT_EQ(page->currentRow()->local_host.id, a);
    page->setCurrentHost(12345);
    EXPECT_EQ(page->currentRow()->local_host.id, a);
}

TEST_F(SearchWidgetTest, ListSignalsAndViewState)
{
    addHost(u"ab one"_s);
    addHost(u"ab two"_s);
    SearchWidget* page = makePage();
    page->resize(800, 400);
    page->show();
    page->search(u"ab"_s);

    QSignalSpy activated(page, &SearchWidget::sig_activated);
    QSignalSpy current(page, &SearchWidget::sig_currentChanged);
    QSignalSpy menu(page, &SearchWidget::sig_contextMenu);
    QTreeView* view = page->treeView();

    Q_EMIT view->activated(QModelIndex());
    EXPECT_EQ(activated.count(), 0);
    Q_EMIT view->activated(page->model()->index(1, 2));
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(view->currentIndex().row(), 1);
    EXPECT_GE(current.count(), 1);

    const QRect first = view->visualRect(page->model()->index(0, 0));
    Q_EMIT view->customContextMenuRequested(first.center());
    EXPECT_EQ(view->currentIndex().row(), 0);
    Q_EMIT view->customContextMenuRequested(QPoint(5, view->viewport()->height() - 5));
    ASSERT_EQ(menu.count(), 2);
    EXPECT_EQ(menu[0][0].toPoint(), view->viewport()->mapToGlobal(first.center()));
    EXPECT_EQ(view->currentIndex().row(), 0);

    view->header()->setSectionHidden(3, true);
    view->header()->resizeSection(0, 321);
    const QVariantMap state = page->saveState();
    SearchWidget other(nullptr);
    other.restoreState({});
    EXPECT_FALSE(other.treeView()->header()->isSectionHidden(3));
    other.restoreState(state);
    EXPECT_TRUE(other.treeView()->header()->isSectionHidden(3));
    EXPECT_EQ(other.treeView()->header()->sectionSize(0), 321);
}

TEST(SearchHighlightTest, OccurrencesAreMarkedInTheCellsOwnCaseAndEscaped)
{
    const QString span = u"<span style=\"background-color:#ffeb3b;color:#000000\">"_s;
    const struct
    {
        QString text;
        QString highlight;
        QString html;
    } cases[] = {
        {u"Abacus lab"_s, u"ab"_s, span + u"Ab</span>acus l"_s + span + u"ab</span>"_s},
        {u"<b>ab</b>"_s, u"ab"_s, u"&lt;b&gt;"_s + span + u"ab</span>&lt;/b&gt;"_s},
        {u"<b>"_s, u"<b"_s, span + u"&lt;b</span>&gt;"_s},
        // Occurrences do not overlap.
        {u"aaa"_s, u"aa"_s, span + u"aa</span>a"_s},
        {u"none"_s, u"ab"_s, u"none"_s},
        {u"a&b"_s, QString(), u"a&amp;b"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchHighlightDelegate::highlightHtml(c.text, c.highlight), c.html)
            << c.text.toStdString();

    // Text cut by elision loses the occurrence that fell into the cut.
    const QFontMetrics metrics{QFont()};
    const QString text = u"Abacus and a very long name that ends in lab"_s;
    const QString elided =
        metrics.elidedText(text, Qt::ElideRight, metrics.horizontalAdvance(text) / 3);
    ASSERT_NE(elided, text);
    EXPECT_EQ(SearchHighlightDelegate::highlightHtml(elided, u"ab"_s).count(u"<span"_s), 1);
}

TEST_F(SearchWidgetTest, HighlightedCellsCarryTheMarkAndOthersDoNot)
{
    addHost(u"Abacus lab"_s, 0, u"no match here"_s);
    SearchWidget* page = makePage();
    page->resize(900, 300);
    page->show();
    page->search(u"ab"_s);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));

    const QImage image = page->treeView()->viewport()->grab().toImage();
    auto yellowIn = [&](int column)
    {
        const QRect rect = page->treeView()->visualRect(page->model()->index(0, column));
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
        {
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += image.pixelColor(x, y) == QColor(0xff, 0xeb, 0x3b);
        }
        return count;
    };
    EXPECT_GT(yellowIn(0), 0);
    // The comment does not contain the text, and the address neither.
    EXPECT_EQ(yellowIn(1), 0);
    EXPECT_EQ(yellowIn(3), 0);
}

}  // namespace
