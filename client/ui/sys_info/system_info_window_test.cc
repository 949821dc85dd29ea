/*
 * Runs the real system information window against a fake host on the loopback address and checks
 * which requests reach the host, what the pages show and what the MCP entry points answer. The
 * base fixture makes the host in SetUp() and the window in connect(), which waits until the first
 * refresh has been asked for and answered. Replies arrive through the event loop, so the tests
 * pump it until a condition holds instead of reading state right after an action. The event-log
 * fixture adds logs whose event ids equal their positions, so the ids on screen tell which page is
 * shown. The last tests call the agent's tool on the same window.
 */
#include "client/ui/sys_info/system_info_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/net/tcp_channel.h"
#include "base/version_constants.h"
#include "client/config/profile_config.h"
// The system-information tool on the real window.
#include "client/mcp/mcp_test_main_window.h"
#include "client/mcp/mcp_utils.h"
#include "client/mcp/system_info_client_tool.h"
#include "client/session/backlog_probe.h"
#include "client/session/session_state.h"
#include "client/settings/user_settings.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/ui_test_util.h"
#include "client/ui/session/status_overlay.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
#include "messages/reference_encoder_test_util.h"
#include "messages/system_info_constants.h"
#include "tests/peers/asio_thread_runner.h"
#include "tests/peers/fake_host.h"
#include "tests/peers/fake_system_info_host.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

using namespace std::chrono_literals;
using test::pumpUntil;

namespace
{

using proto::system_info::SystemInfo;

const QString kUser = QStringLiteral("operator");
const QString kPassword = QStringLiteral("session password");

// The categories of one refresh in the order the view sends them (its own tests pin that order).
std::vector<std::string> refreshOrder()
{
    // A view of its own, with nobody to answer it. The signal arrives inside onRefresh(), so the
    // list is complete when that returns. Tests compare the host's requests with this list rather
    // than with a copy of the order.
    SysInfoView view(nullptr);
    std::vector<std::string> order;
    QObject::connect(&view, &SysInfoView::sig_systemInfoRequest,
                     [&order](const proto::system_info::SystemInfoRequest& request)
                     { order.push_back(request.category()); });
    view.onRefresh();
    return order;
}

// A computer reply with nothing but the name set. The bytes go in unchecked: C++ protobuf
// complains about a string that is not UTF-8 but still writes it, and the bad payload test relies
// on that.
QByteArray computerReply(const std::string& name)
{
    SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Computer);
    reply.mutable_computer()->set_name(name);
    return QByteArray::fromStdString(reply.SerializeAsString());
}

// Holds the scripted answers, the host that gives them and the window under test. A test either
// calls connect() or, when it needs a different start, makes its window itself.
class SystemInfoWindowTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        // The answers are in place before there is a host that could be asked for them.
        system_info_.setFixtures(referenceEncodings("system_info"));
        FakeHost::Options options;
        options.accounts.push_back(
            {kUser, kPassword, QStringLiteral("8192"), proto::peer::SESSION_TYPE_SYSTEM_INFO, {}});
        // Makes the host report 3.6.0 while the client is 3.6.1, so a summary that swapped the two
        // versions would fail.
        options.version_patch = 0;
        options.echo_user_data = false;
        // The responder refers to this fixture, so the host has to be gone before system_info_ is.
        // TearDown() and the order of the members both see to it.
        options.responder = [this](uint8_t channel_id, const QByteArray& payload)
        {
            return system_info_.answer(channel_id, payload);
        };
        host_ = std::make_unique<FakeHost>(options);
    }

    void TearDown() override
    {
        // The window goes first, so that it does not take the end of the host for a lost
        // connection. A test may have reset it already, which does no harm here.
        window_.reset();
        host_.reset();
        ClientUiTest::TearDown();
    }

    // A window connected to the host, its first requests answered.
    SystemInfoWindow* connect()
    {
        // The fixture keeps the window; callers get a plain pointer that is good until window_ is
        // reset.
        window_ = std::make_unique<SystemInfoWindow>(nullptr);
        // The reconnection test allows 10 s from the restart to the last request, so the timings
        // here have to stay well below that.
        window_->setReconnectTimings(100ms, 3000ms);
        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        config.username = kUser;
        config.password = SecureString(kPassword);
        // EXPECT, because a fatal assertion cannot be used in a function that returns a value. The
        // session starts later, through the event loop, so the router version set just below is
        // there when the window reads it for the summary.
        EXPECT_TRUE(window_->connectToHost(config, ProfileConfig(), QString()));
        // What a router-brokered session would have recorded.
        window_->sessionState()->setRouterVersion(QVersionNumber(2, 7, 1));
        // Both waits are needed, in this order. Before the first request no page is refreshing
        // either, so the second condition alone could hold before anything was asked.
        EXPECT_TRUE(pumpUntil([this] { return system_info_.requests().size() >= 25; }));
        EXPECT_TRUE(pumpUntil([this] { return !refreshing(); }));
        return window_.get();
    }

    // True while at least one page waits for a reply. A category the host leaves unanswered keeps
    // it true, so no test with a silent category can wait for it to turn false.
    bool refreshing() const
    {
        for (const SysInfoPage& page : window_->mcpPages())
        {
            if (page.refreshing)
                return true;
        }
        return false;
    }

    // Looks for the page first and for the tree inside it, because other pages name their tree the
    // same way.
    QTreeWidget* summaryTree() const
    {
        return window_->findChild<QWidget*>(QStringLiteral("SysInfoSummary"))
            ->findChild<QTreeWidget*>(QStringLiteral("tree"));
    }

    // The summary's value of |label| under |group|; null when there is no such row.
    QString summaryValue(const QString& group, const QString& label) const
    {
        // Groups are the top-level items, their rows the children, with the label in column 0 and
        // the value in column 1. The first match wins. A null QString compares equal to an empty
        // one, so comparing the result with an empty text would not show that the row is missing.
        const QTreeWidget* tree = summaryTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
        {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            if (item->text(0) != group)
                continue;
            for (int j = 0; j < item->childCount(); ++j)
            {
                if (item->child(j)->text(0) == label)
                    return item->child(j)->text(1);
            }
        }
        return QString();
    }

    std::vector<std::string> requestedCategories() const
    {
        std::vector<std::string> categories;
        for (const auto& request : system_info_.requests())
            categories.push_back(request.category());
        return categories;
    }

    // Members are destroyed from the last to the first: the window, then the host, then the
    // answers that the host's responder uses.
    FakeSystemInfoHost system_info_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<SystemInfoWindow> window_;
};

}  // namespace

// Covers the whole start: sign in, one request for each category in the view's order, the window
// shown, and values from three sources in the summary (the client's own version, the session's
// state and the host's replies).
TEST_F(SystemInfoWindowTest, StartAsksForEveryCategoryAndFillsTheSummary)
{
    SystemInfoWindow* window = connect();
    EXPECT_EQ(requestedCategories(), refreshOrder());
    EXPECT_EQ(requestedCategories().size(), 25u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->sessionType(), proto::peer::SESSION_TYPE_SYSTEM_INFO);

    // Ties the literals to the build. After a version change this line fails first and explains
    // why 3.6.1 is no longer found, here and in the saved summary of a later test.
    EXPECT_EQ(kCurrentVersion, QVersionNumber(3, 6, 1));
    EXPECT_EQ(summaryValue(QStringLiteral("Fyrel Information"), QStringLiteral("Client Version")),
              QStringLiteral("3.6.1"));
    EXPECT_EQ(summaryValue(QStringLiteral("Fyrel Information"), QStringLiteral("Host Version")),
              QStringLiteral("3.6.0"));
    EXPECT_EQ(summaryValue(QStringLiteral("Fyrel Information"), QStringLiteral("Router Version")),
              QStringLiteral("2.7.1"));
    EXPECT_EQ(summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")),
              QStringLiteral("WORKSTATION-7"));
    // The name has a letter of two bytes in UTF-8, so reading the text as Latin-1 would show.
    EXPECT_EQ(summaryValue(QStringLiteral("Operating System"), QStringLiteral("Last User")),
              QString::fromUtf8("J\xc3\xbcrgen"));
}

// Whatever arrives on the channel, the window stays and the next good reply is shown.
TEST_F(SystemInfoWindowTest, BadPayloadsAreDroppedAndTheNextReplyShown)
{
    connect();
    // Shows that the printers fixture parses, so its case below is about a reply nobody asked for
    // and not about a broken one.
    SystemInfo unasked;
    ASSERT_TRUE(unasked.ParseFromString(system_info_.fixture(kSystemInfo_Printers).toStdString()));

    struct Case
    {
        const char* name;
        QByteArray payload;
        // Whether the parser is expected to complain. Only a payload that does not parse is
        // logged; the unasked one is left out silently.
        bool logged;
    };
    const Case cases[] = {
        {"garbage", QByteArray("\xff\xff\xff\xff\x0f garbage", 14), true},
        // Text fields must be UTF-8: the reply does not parse.
        {"invalid utf-8", computerReply("bad \xc3\x28 name"), true},
        {"unasked category", system_info_.fixture(kSystemInfo_Printers), false},
    };
    // Gives each case a name of its own, NEXT-1 to NEXT-3. With one name for all, the second wait
    // would be met by what the first case left on screen.
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string next = "NEXT-" + std::to_string(++round);
        const QString log = test::capturedLog(
            [&]
            {
                // The bad payload goes first on the same channel. Once the good one is on screen,
                // the bad one has been dealt with and its log line, if there is one, has been
                // captured.
                host_->send(0, c.payload);
                host_->send(0, computerReply(next));
                // A fatal failure here leaves only the lambda; the log is still compared
                // afterwards.
                ASSERT_TRUE(pumpUntil(
                    [&]
                    {
                        return summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")) ==
                               QString::fromStdString(next);
                    }));
            });
        EXPECT_EQ(log.contains(QStringLiteral("Unable to parse system info")), c.logged)
            << log.toStdString();
    }
}

// A host that sends replies nobody asked for, faster than the window parses them: each payload
// counts against the channel's marks until its reply has reached the page, so the worker stops
// reading and what waits for the parser stays within the marks; once the parser goes on, every
// reply is shown and nothing stays counted.
TEST_F(SystemInfoWindowTest, UnaskedRepliesWaitOnTheHostWhileTheParserIsBehind)
{
    // The bounds below are worked out from these marks. One payload of 256 KiB with its header is
    // already past the high mark, so a single one waiting for the parser is enough to stop the
    // reading.
    constexpr qint64 kHighMark = 256 * 1024;
    constexpr qint64 kLowMark = 128 * 1024;
    constexpr int kPayload = 256 * 1024;
    constexpr int kCount = 120;  // About 31 MB: far more than the marks and the socket buffers.
    // Made before connect(), because the window sets up the counting of its channel while it
    // connects.
    BacklogProbe probe(proto::peer::CHANNEL_ID_0, kHighMark, kLowMark);
    SystemInfoWindow* window = connect();

    // The parser stops before its next payload until the test lets it go on, also when the test
    // ends early.
    struct Gate
    {
        std::mutex lock;
        std::condition_variable moved;
        bool open = false;
        // The predicate covers a wake-up without cause and also a gate that was opened before the
        // parser got here: in that case it does not wait at all.
        void wait()
        {
            std::unique_lock<std::mutex> hold(lock);
            moved.wait(hold, [this] { return open; });
        }
        void letThrough()
        {
            {
                // The flag changes under the lock, so a waiter cannot check it, miss the
                // notification and then sleep for good. The gate does not close again, so opening
                // it twice is harmless.
                const std::lock_guard<std::mutex> hold(lock);
                open = true;
            }
            moved.notify_all();
        }
    };
    // Shared, because the parser keeps its hook until the window goes in TearDown(), after this
    // function's locals are gone.
    auto gate = std::make_shared<Gate>();
    // Set after connect(), so the replies of the first refresh are not held up. The hook blocks
    // the parser's thread, not the GUI thread that pumps events here.
    window->replyParser()->setBeforeParseForTesting([gate] { gate->wait(); });
    // Covers the ASSERTs that return early: otherwise the window would be destroyed while its
    // parser still waits at the gate.
    const auto open_gate = qScopeGuard([gate] { gate->letThrough(); });
    // Of a category no page shows, which the summary leaves alone: the test waits on the
    // channel, not on the pages. The last one is a computer that the summary shows.
    proto::system_info::SystemInfo unasked;
    unasked.mutable_header()->set_category("00000000-0000-0000-0000-000000000000");
    // One long name makes up nearly the whole payload; the header and the field tags add far less
    // than the 1024 bytes allowed for them below.
    unasked.mutable_printers()->add_printer()->set_name(std::string(kPayload, 'u'));
    const QByteArray payload = QByteArray::fromStdString(unasked.SerializeAsString());
    for (int i = 0; i < kCount; ++i) host_->send(0, payload);
    // Sent behind all the others on the same channel, so its name on screen shows that the 120
    // before it have been through the parser.
    host_->send(0, computerReply("LAST UNASKED"));

    // The GUI thread is free and takes every payload the worker hands over; the backlog fills
    // all the same, and reading stops there.
    ASSERT_TRUE(pumpUntil([&] { return probe.backlog() && probe.backlog()->isFull(); }, 30s));
    // Time for an overshoot to show. That nothing more arrives cannot be waited for with a
    // condition.
    test::pumpFor(300ms);
    // A payload read while the backlog is still under the mark is counted whole, so the bound is
    // the mark plus one payload: 262144 + 263168 = 525312 bytes.
    constexpr qint64 kLargestPayload = kPayload + 1024;
    EXPECT_LE(probe.bytes(), kHighMark + kLargestPayload);
    EXPECT_LE(window->replyParser()->queuedBytes(), kHighMark + kLargestPayload);
    // At least a quarter of the 31457280 bytes, 7864320, must still be with the host. The bounds
    // above alone would not show where the rest waits; this shows that it is not piling up in the
    // client.
    EXPECT_GT(host_->unwrittenBytes(), static_cast<uint64_t>(kCount) * kPayload / 4);

    gate->letThrough();
    qint64 peak = 0;
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            // Sampled each time the condition is checked, so the bound is also tested while the
            // queue drains and reading starts and stops again.
            peak = std::max(peak, window->replyParser()->queuedBytes());
            return summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")) ==
                       QStringLiteral("LAST UNASKED") &&
                   probe.bytes() == 0;
        },
        120s));
    // The mark has to hold during the catch-up too, not only while the parser stood still.
    EXPECT_LE(peak, kHighMark + kLargestPayload);
    EXPECT_EQ(window->replyParser()->queuedBytes(), 0);
}

// Slow: a 5 MiB reply each way, and the end of the session takes some seconds.
using SystemInfoWindowSlowTest = SystemInfoWindowTest;

// The alias gives this test a suite name of its own, so that a filter can leave it out. The two
// halves show the limit from both sides: a reply 4096 bytes below it is taken and its text cut,
// one byte above it costs the session.
TEST_F(SystemInfoWindowSlowTest, ReplyNearTheChannelLimitIsShownAndOneOverItEndsTheSession)
{
    SystemInfoWindow* window = connect();
    // Room for the frame's own bytes around the payload.
    const int near = static_cast<int>(TcpChannel::kMaxFrameSize) - 4096;
    // The name arrives cut to what a cell shows, with the mark.
    const QString shown =
        QString(static_cast<qsizetype>(SysInfoRequester::kMaxTextBytes) - 3, u'n') +
        QString::fromUtf8(SysInfoRequester::kCutMark);

    // The whole reply passes the channel and the parser; only its long name is shortened, to
    // kMaxTextBytes less three characters and then the mark.
    host_->send(0, FakeSystemInfoHost::replyOfSize(kSystemInfo_Computer, near));
    ASSERT_TRUE(pumpUntil(
        [&] { return summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")) == shown; },
        30s));

    // Unlike the bad payloads of the earlier test this one is not skipped: the channel refuses the
    // frame before there is a reply to parse, and that ends the session.
    host_->send(0, FakeSystemInfoHost::replyOfSize(
                       kSystemInfo_Computer, static_cast<int>(TcpChannel::kMaxFrameSize) + 1));

    // The session ends some seconds after the channel refused the frame.
    ASSERT_TRUE(pumpUntil([&] { return !window->statusOverlay()->isHidden(); }, 30s));
    EXPECT_EQ(window->statusOverlay()->message(),
              QStringLiteral("Violation of the communication protocol."));
    // The pages keep what they showed.
    EXPECT_EQ(summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")), shown);
}

TEST_F(SystemInfoWindowTest, ReconnectionAsksForEveryCategoryAgain)
{
    SystemInfoWindow* window = connect();
    // Has to be set before the host stops, since it decides what the window does when the
    // connection is lost.
    window->sessionState()->setAutoReconnect(true);
    // From here on the recorded requests are those of the second session, so the count of 25
    // cannot be met by the first.
    system_info_.clearRequests();
    // The pages keep what they showed across the reconnection. A new name is the proof that the
    // second round of replies was taken.
    system_info_.setOverride(kSystemInfo_Computer, computerReply("AFTER RESTART"));

    // The window goes back to the address it was first given, so the restarted host has to listen
    // on the same port.
    host_->stop();
    host_->start();
    ASSERT_TRUE(pumpUntil([&] { return system_info_.requests().size() >= 25; }, 10s));
    EXPECT_EQ(requestedCategories(), refreshOrder());
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            return summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")) ==
                   QStringLiteral("AFTER RESTART");
        }));
}

TEST_F(SystemInfoWindowTest, SilentCategoryStaysRefreshing)
{
    // Does not use connect(), which waits until no page is refreshing and would not get there with
    // this category silent.
    system_info_.setSilent(kSystemInfo_Routes, true);
    window_ = std::make_unique<SystemInfoWindow>(nullptr);
    HostConfig config;
    config.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
    config.username = kUser;
    config.password = SecureString(kPassword);
    ASSERT_TRUE(window_->connectToHost(config, ProfileConfig(), QString()));
    ASSERT_TRUE(pumpUntil([this] { return system_info_.requests().size() >= 25; }));
    ASSERT_TRUE(pumpUntil(
        [this]
        {
            // Waits for exactly one page left. The loop after it then checks that it is the routes
            // page and that the others have all been answered.
            int waiting = 0;
            for (const SysInfoPage& page : window_->mcpPages()) waiting += page.refreshing ? 1 : 0;
            return waiting == 1;
        }));
    for (const SysInfoPage& page : window_->mcpPages())
        EXPECT_EQ(page.refreshing, page.key == QStringLiteral("routes")) << page.key.toStdString();
}

TEST_F(SystemInfoWindowTest, TabbedModeActionGroupsAndState)
{
    SystemInfoWindow* window = connect();
    auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_NE(toolbar, nullptr);

    // The log is checked along with the effect: the line is written by the window itself, before
    // it touches the tool bar.
    const QString log = test::capturedLog([&] { window->setTabbedMode(true); });
    EXPECT_TRUE(log.contains(QStringLiteral("Set tabbed mode: true"))) << log.toStdString();
    // isHidden() tells whether the bar itself was hidden, whatever the visibility of its parents,
    // so the check does not depend on the window being on screen.
    EXPECT_TRUE(toolbar->isHidden());
    window->setTabbedMode(false);
    EXPECT_FALSE(toolbar->isHidden());

    const Tab::ActionGroupList groups = window->tabActionGroups();
    // The view's two groups come first and the base's single one last. The comparisons by index
    // below rely on that order.
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].first, Tab::ROLE_FILE);
    EXPECT_EQ(groups[0].second, window->view()->fileActions());
    EXPECT_EQ(groups[1].first, Tab::ROLE_VIEW);
    EXPECT_EQ(groups[1].second, window->view()->viewActions());
    EXPECT_EQ(groups[2].first, Tab::ROLE_ACTIONS);
    QStringList connect_texts;
    for (QAction* action : groups[2].second) connect_texts.append(action->text());
    EXPECT_EQ(groups[2].second.size(), 4) << connect_texts.join(u',').toStdString();

    const QVariantMap state = window->saveState();
    // QVariantMap keeps its keys sorted, so the comparison does not depend on the order in which
    // they were inserted.
    EXPECT_EQ(state.keys(), (QStringList{QStringLiteral("geometry"), QStringLiteral("view")}));
    const QRect geometry = window->geometry();
    // An empty map is what a window without a saved state gets: nothing may move.
    window->restoreState({});
    EXPECT_EQ(window->geometry(), geometry);
    window->restoreState(state);
    EXPECT_EQ(window->saveState().value(QStringLiteral("view")),
              state.value(QStringLiteral("view")));
}

TEST_F(SystemInfoWindowTest, McpCallsReachTheViewAndTheEventLogPage)
{
    SystemInfoWindow* window = connect();
    // Calls go through the interface, as the connector makes them, so the overrides are tested and
    // not just the window's methods.
    McpController::SystemInfoWindow* mcp = window;

    const QList<SysInfoPage> pages = mcp->mcpPages();
    // One fewer than the 25 categories of a refresh: pages and categories do not pair off one to
    // one, so neither number can be derived from the other.
    ASSERT_EQ(pages.size(), 24);
    EXPECT_TRUE(pages[0].has_data);

    // An unknown key is refused and the current page stays, which is why the next report is still
    // the summary's.
    EXPECT_FALSE(mcp->mcpShowPage(QStringLiteral("nothing")));
    SysInfoReport summary;
    mcp->mcpBuildReport(&summary);
    ASSERT_EQ(summary.tables().size(), 1);
    EXPECT_EQ(summary.tables()[0].columns,
              (QStringList{QStringLiteral("Parameter"), QStringLiteral("Value")}));

    EXPECT_TRUE(mcp->mcpShowPage(QStringLiteral("routes")));
    SysInfoReport routes;
    mcp->mcpBuildReport(&routes);
    ASSERT_EQ(routes.tables().size(), 1);
    EXPECT_EQ(routes.tables()[0].columns[0], QStringLiteral("Destination"));
    EXPECT_EQ(routes.tables()[0].rows.size(), 2);

    // The fixture's log page sits at the newest end.
    EXPECT_EQ(mcp->mcpCurrentEventLog(), proto::system_info::EventLogs_Event::TYPE_SYSTEM);
    system_info_.clearRequests();
    // Accepted, and from this moment the page waits for its reply. The next choice is refused for
    // that reason, not because of the log it names.
    ASSERT_TRUE(mcp->mcpSelectEventLog(proto::system_info::EventLogs_Event::TYPE_SECURITY));
    EXPECT_FALSE(mcp->mcpSelectEventLog(proto::system_info::EventLogs_Event::TYPE_SYSTEM));
    ASSERT_TRUE(pumpUntil([&] { return !system_info_.requests().empty(); }));
    EXPECT_EQ(system_info_.requests()[0].event_logs_data().type(),
              proto::system_info::EventLogs_Event::TYPE_SECURITY);
    EXPECT_EQ(mcp->mcpCurrentEventLog(), proto::system_info::EventLogs_Event::TYPE_SECURITY);
    // The condition acts as well as asks: it tries the choice until the page takes it, which
    // happens once the security reply is in. Refused tries send nothing, so the host ends up with
    // exactly two requests.
    ASSERT_TRUE(pumpUntil(
        [&] { return mcp->mcpSelectEventLog(proto::system_info::EventLogs_Event::TYPE_SYSTEM); }));
    // That choice's request on the wire and its reply taken before the next step.
    ASSERT_TRUE(pumpUntil([&] { return system_info_.requests().size() == 2 && !refreshing(); }));

    // Safe to clear only because the step before waited for the second request; one that came
    // later would land in the new list and break the comparison of the order.
    system_info_.clearRequests();
    mcp->mcpRefresh();
    ASSERT_TRUE(pumpUntil([&] { return system_info_.requests().size() >= 25; }));
    EXPECT_EQ(requestedCategories(), refreshOrder());
}

// As a new user would: quick connect to the host as System Information from the main window,
// sign in, watch the summary fill, and save it from the main window's menu.
TEST_F(SystemInfoWindowTest, NewUserOpensTheHostAndSavesTheSummary)
{
    // Set before the main window is made, so the session opens as a tab.
    UserSettings().setOpenSessionsInTabs(true);
    MainWindow main_window;
    main_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));

    // The sign-in dialog appears at a moment the test does not control and is modal. A timer keeps
    // firing inside the dialog's own event loop, so it can find the dialog and fill it in.
    QTimer sign_in;
    sign_in.setInterval(10);
    QObject::connect(
        &sign_in, &QTimer::timeout,
        [&]()
        {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QStringLiteral("AuthorizationDialog"))
                return;
            // Stopped before the click, so that another tick cannot fill in and confirm the same
            // dialog again while it closes.
            sign_in.stop();
            modal->findChild<QLineEdit*>(QStringLiteral("edit_username"))->setText(kUser);
            modal->findChild<QLineEdit*>(QStringLiteral("edit_password"))->setText(kPassword);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    sign_in.start();
    // onQuickConnect() does not return while its dialog is open, so the second function works the
    // dialog from inside the first one's call.
    test::withModal(
        [&]()
        {
            main_window.onQuickConnect();
            return 0;
        },
        [&](QWidget* modal)
        {
            QTest::qWait(10);
            modal->findChild<QComboBox*>(QStringLiteral("combo_address"))
                ->setEditText(QStringLiteral("127.0.0.1:%1").arg(host_->port()));
            auto* types = modal->findChild<QComboBox*>(QStringLiteral("combo_session_type"));
            // Picks the type by its data, not by its text or place, so a new or reordered entry
            // does not change the choice.
            types->setCurrentIndex(types->findData(int(proto::peer::SESSION_TYPE_SYSTEM_INFO)));
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            for (QAbstractButton* button : buttons->buttons())
            {
                if (button->text() == QStringLiteral("Connect"))
                    button->click();
            }
        });

    auto* tabs = main_window.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    // The new session is expected in the last tab. The cast gives null for a tab of another kind,
    // and the next line stops the test there.
    auto* tab = qobject_cast<ClientTab*>(tabs->widget(tabs->count() - 1));
    ASSERT_NE(tab, nullptr);
    auto* window = qobject_cast<SystemInfoWindow*>(tab->clientWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            const QTreeWidget* tree = window->findChild<QWidget*>(QStringLiteral("SysInfoSummary"))
                                          ->findChild<QTreeWidget*>(QStringLiteral("tree"));
            // The name sits in column 1 of a row below its group, so the search has to cover the
            // nested levels; a plain search sees the top level only.
            return !tree->findItems(QStringLiteral("WORKSTATION-7"),
                                    Qt::MatchExactly | Qt::MatchRecursive, 1)
                        .isEmpty();
        }));
    // In a tab the view's own tool bar is hidden; the main window's menu offers Save.
    EXPECT_TRUE(window->findChild<QToolBar*>(QStringLiteral("toolbar"))->isHidden());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.html"));
    // Stands in for the file dialog, which would otherwise wait for a person. The rest of the
    // saving is the real path.
    window->view()->setSaveFileDialog([&path](QWidget*) { return path; });
    QAction* save = window->view()->fileActions().value(0);
    bool in_menu = false;
    // Compares the action itself, not its text: the menu has to offer the very action of this
    // window's view, and another entry called Save would not do.
    for (const QMenu* menu : main_window.findChildren<QMenu*>())
        in_menu = in_menu || menu->actions().contains(save);
    EXPECT_TRUE(in_menu);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    // The cell markup around the values shows that they were written as table cells of the report.
    // The first came from the host, the second from the client.
    EXPECT_TRUE(html.contains("<td>WORKSTATION-7</td>"));
    EXPECT_TRUE(html.contains("<td>3.6.1</td>"));
}

// Pictures of the window with the summary filled, detached and in a tab, in both themes, for a
// person to look at.
TEST_F(SystemInfoWindowTest, PicturesDetachedAndTabbedInBothThemes)
{
    SystemInfoWindow* window = connect();
    // The same size for all the pictures, so that they can be laid side by side.
    window->resize(990, 703);
    test::takeThemePictures(window, QStringLiteral("system-info-detached"),
                            [window] { window->setTabbedMode(false); });
    test::takeThemePictures(window, QStringLiteral("system-info-tabbed"),
                            [window] { window->setTabbedMode(true); });
}

namespace
{

using proto::system_info::EventLogs_Event;
using proto::system_info::EventLogsData;
using Move = SysInfoWidgetEventLogs::Move;

// Two full pages of 1000 and one of 500, so that a middle page, with ways to go on both sides, and
// a short last page both occur.
constexpr int kLogSize = 2500;
// The last character differs from the rest, so a text that lost its end cannot pass for the whole.
const QString k400 = QString(399, u'd') + u'!';

// A synthetic log, newest first: event i happened 7 * i seconds before the newest and has the id
// i. The first events carry the descriptions whose cutting is checked.
std::vector<EventLogs_Event> syntheticLog(int size, const char* prefix)
{
    std::vector<EventLogs_Event> events(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
    {
        EventLogs_Event& event = events[static_cast<size_t>(i)];
        event.set_level(EventLogs_Event::LEVEL_WARNING);
        event.set_time(1700000000 - 7 * i);
        event.set_event_id(static_cast<uint32_t>(i));
        event.set_source("Synthetic");
        event.set_description(prefix + std::to_string(i));
    }
    // The special texts need five events. The application log has three and keeps its plain ones,
    // such as "application 2".
    if (size > 4)
    {
        events[0].set_description(k400.toStdString());
        // 150 characters are the most the list shows uncut, so this text sits on the limit and the
        // next one is a single character over it.
        events[1].set_description(std::string(150, 'a'));
        events[2].set_description(std::string(151, 'b'));
        // 149 units, then a character of two: the cut keeps it whole or leaves it out.
        events[3].set_description(std::string(149, 'c') + "\xf0\x9f\x98\x80tail");
        events[4].set_description("two\n  lines");
    }
    return events;
}

// The base fixture with a system log long enough to page through and a short application log.
// Everything is driven through window_, so a test has to call connect() before it uses the
// helpers.
class SystemInfoWindowEventLogTest : public SystemInfoWindowTest
{
protected:
    void SetUp() override
    {
        SystemInfoWindowTest::SetUp();
        // Set before connect(), because the first refresh already asks for the system log.
        system_info_.setEventLog(EventLogs_Event::TYPE_SYSTEM, syntheticLog(kLogSize, "system "));
        system_info_.setEventLog(EventLogs_Event::TYPE_APPLICATION,
                                 syntheticLog(3, "application "));
    }

    QWidget* page() const { return window_->findChild<SysInfoWidgetEventLogs*>(); }
    QTreeWidget* tree() const { return page()->findChild<QTreeWidget*>(QStringLiteral("tree")); }

    // Only the event-log requests, in the order they arrived. A refresh mixes them with the other
    // categories, so counting all requests would not tell whether the log was asked for once or
    // twice.
    std::vector<proto::system_info::SystemInfoRequest> eventLogRequests() const
    {
        std::vector<proto::system_info::SystemInfoRequest> found;
        for (const auto& request : system_info_.requests())
        {
            if (request.category() == kSystemInfo_EventLogs)
                found.push_back(request);
        }
        return found;
    }

    // The ids shown, top to bottom.
    std::pair<QString, QString> shownIds() const
    {
        // Gives the first and the last id of the page, read from column 2; two empty strings when
        // the list is empty. As the ids run without gaps, the pair and the row count describe the
        // page.
        const QTreeWidget* list = tree();
        if (list->topLevelItemCount() == 0)
            return {};
        return {list->topLevelItem(0)->text(2),
                list->topLevelItem(list->topLevelItemCount() - 1)->text(2)};
    }

    // In the order first, previous, next, last. False, false, true, true is the newest end of a
    // longer log; four times false means that the page waits for a reply or holds the whole log.
    std::vector<bool> moves() const
    {
        std::vector<bool> result;
        for (Move move : {Move::FIRST, Move::PREVIOUS, Move::NEXT, Move::LAST})
            result.push_back(window_->mcpCanMoveEventLog(move));
        return result;
    }

    // Moves through the window and waits for the page; the request that went out.
    proto::system_info::SystemInfoRequest doMove(Move move)
    {
        // Taken before the move, so the wait below is for exactly one more request. That also
        // shows that the log choice refused in between sent nothing.
        const size_t before = eventLogRequests().size();
        EXPECT_TRUE(window_->mcpMoveEventLog(move));
        // Waiting: no move, no other log, no choice until the reply.
        EXPECT_EQ(moves(), std::vector<bool>(4, false));
        EXPECT_FALSE(window_->mcpSelectEventLog(EventLogs_Event::TYPE_SECURITY));
        EXPECT_FALSE(page()->findChild<QComboBox*>(QStringLiteral("combobox_type"))->isEnabled());
        // First the request, then its reply. The page counts as refreshing from the move on, so
        // the second wait cannot end on the old page.
        EXPECT_TRUE(pumpUntil([&] { return eventLogRequests().size() == before + 1; }));
        EXPECT_TRUE(pumpUntil([&] { return !refreshing(); }));
        return eventLogRequests().back();
    }
};

std::string cursorOf(const proto::system_info::SystemInfoRequest& request)
{
    return request.event_logs_data().cursor();
}

}  // namespace

TEST_F(SystemInfoWindowEventLogTest, MovesThroughTheLogWithTheHostsCursors)
{
    connect();
    // The first request: the newest thousand of the system log, 45 bytes on the wire.
    std::vector<QByteArray> payloads = system_info_.payloads();
    // Looks for the category's text in the raw bytes, because the size on the wire is to be
    // checked and a parsed request no longer tells it.
    auto first = std::find_if(payloads.begin(), payloads.end(),
                              [](const QByteArray& payload)
                              { return payload.contains(kSystemInfo_EventLogs); });
    ASSERT_NE(first, payloads.end());
    EXPECT_EQ(first->size(), 45);
    const proto::system_info::SystemInfoRequest opening = eventLogRequests().at(0);
    EXPECT_EQ(opening.event_logs_data().type(), EventLogs_Event::TYPE_SYSTEM);
    EXPECT_EQ(opening.event_logs_data().record_count(), 1000u);
    EXPECT_TRUE(cursorOf(opening).empty());
    EXPECT_EQ(opening.event_logs_data().direction(), EventLogsData::DIRECTION_OLDER);

    EXPECT_EQ(tree()->topLevelItemCount(), 1000);
    EXPECT_EQ(shownIds(), std::make_pair(QStringLiteral("0"), QStringLiteral("999")));
    EXPECT_EQ(moves(), (std::vector<bool>{false, false, true, true}));
    // Refused at the newest end. The first step below would see a wrong cursor if this call had
    // moved the page.
    EXPECT_FALSE(window_->mcpMoveEventLog(Move::PREVIOUS));

    // One move with the request it has to send and the page it has to lead to. An empty cursor
    // means that the request starts from an end of the log.
    struct Step
    {
        Move move;
        std::string cursor;
        EventLogsData::Direction direction;
        std::pair<QString, QString> ids;
        std::vector<bool> moves;
    };
    // Each step starts from the page the one before it left, so their order matters. Next sends
    // the cursor of the last row with OLDER, previous that of the first row with NEWER: from 1000
    // to 1999, next asks from 1999 and gets 2000 to 2499. Last asks NEWER without a cursor and
    // gets a full page, 1500 to 2499, not the short 2000 to 2499. Pages therefore need not start
    // at a multiple of 1000, and previous then leads to 500 to 1499.
    const Step steps[] = {
        {Move::NEXT,
         FakeSystemInfoHost::eventCursor(999),
         EventLogsData::DIRECTION_OLDER,
         {QStringLiteral("1000"), QStringLiteral("1999")},
         {true, true, true, true}},
        {Move::NEXT,
         FakeSystemInfoHost::eventCursor(1999),
         EventLogsData::DIRECTION_OLDER,
         {QStringLiteral("2000"), QStringLiteral("2499")},
         {true, true, false, false}},
        {Move::PREVIOUS,
         FakeSystemInfoHost::eventCursor(2000),
         EventLogsData::DIRECTION_NEWER,
         {QStringLiteral("1000"), QStringLiteral("1999")},
         {true, true, true, true}},
        {Move::FIRST,
         std::string(),
         EventLogsData::DIRECTION_OLDER,
         {QStringLiteral("0"), QStringLiteral("999")},
         {false, false, true, true}},
        {Move::LAST,
         std::string(),
         EventLogsData::DIRECTION_NEWER,
         {QStringLiteral("1500"), QStringLiteral("2499")},
         {true, true, false, false}},
        {Move::PREVIOUS,
         FakeSystemInfoHost::eventCursor(1500),
         EventLogsData::DIRECTION_NEWER,
         {QStringLiteral("500"), QStringLiteral("1499")},
         {true, true, true, true}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(static_cast<int>(step.move));
        const proto::system_info::SystemInfoRequest request = doMove(step.move);
        EXPECT_EQ(request.event_logs_data().type(), EventLogs_Event::TYPE_SYSTEM);
        EXPECT_EQ(cursorOf(request), step.cursor);
        EXPECT_EQ(request.event_logs_data().direction(), step.direction);
        EXPECT_EQ(shownIds(), step.ids);
        EXPECT_EQ(moves(), step.moves);
    }

    // A refresh asks again for the page on screen, and shows what the host holds there now.
    system_info_.setEventLog(EventLogs_Event::TYPE_SYSTEM, syntheticLog(kLogSize, "renamed "));
    // Cleared so that the 25 requests waited for are those of this refresh.
    system_info_.clearRequests();
    window_->mcpRefresh();
    ASSERT_TRUE(pumpUntil([&] { return system_info_.requests().size() >= 25; }));
    ASSERT_TRUE(pumpUntil([&] { return !refreshing(); }));
    ASSERT_EQ(eventLogRequests().size(), 1u);
    // The refresh repeats the request that led to this page, cursor 1500 and NEWER, although the
    // first row shown is 500. A cursor made from the rows on screen would give a neighbouring
    // page.
    EXPECT_EQ(cursorOf(eventLogRequests()[0]), FakeSystemInfoHost::eventCursor(1500));
    EXPECT_EQ(eventLogRequests()[0].event_logs_data().direction(), EventLogsData::DIRECTION_NEWER);
    EXPECT_EQ(shownIds(), std::make_pair(QStringLiteral("500"), QStringLiteral("1499")));
    // The ids are the same before and after, so only the new description proves that the rows were
    // replaced.
    EXPECT_EQ(tree()->topLevelItem(0)->text(4), QStringLiteral("renamed 500"));
}

TEST_F(SystemInfoWindowEventLogTest, DescriptionsAreCutInTheListAndWholeElsewhere)
{
    connect();
    ASSERT_TRUE(window_->mcpShowPage(QStringLiteral("event_logs")));
    QTreeWidget* list = tree();
    struct Case
    {
        int id;
        QString shown;
    };
    // Traced at the limit of 150: 400 characters become 150 and the dots; 150 stay as they are;
    // 151 lose one. In event 3 the character after 149 takes two units, 150 and 151, and would be
    // split, so it goes altogether and 149 stay. In event 4 the line break and the spaces after it
    // become one space.
    const Case cases[] = {
        {0, k400.left(150) + QStringLiteral("...")},
        {1, QString(150, u'a')},
        {2, QString(150, u'b') + QStringLiteral("...")},
        {3, QString(149, u'c') + QStringLiteral("...")},
        {4, QStringLiteral("two lines")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Matches the whole text of the id column, so that 1 does not also find 10 or 100.
        const QList<QTreeWidgetItem*> found =
            list->findItems(QString::number(c.id), Qt::MatchExactly, 2);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->text(4), c.shown);
    }

    // The newest event is current; the pane shows its whole text, line breaks kept.
    EXPECT_EQ(list->currentItem()->text(2), QStringLiteral("0"));
    auto* pane = page()->findChild<QPlainTextEdit*>(QStringLiteral("edit_description"));
    EXPECT_EQ(pane->toPlainText(), k400);
    // Choosing another row has to change the pane, and the pane keeps the line break and both
    // spaces that the list folds.
    list->setCurrentItem(list->findItems(QStringLiteral("4"), Qt::MatchExactly, 2)[0]);
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("two\n  lines"));

    SysInfoReport report;
    window_->mcpBuildReport(&report);
    ASSERT_EQ(report.tables().size(), 1);
    const SysInfoReport::Table& table = report.tables()[0];
    EXPECT_EQ(table.columns, (QStringList{QStringLiteral("Time"), QStringLiteral("Level"),
                                          QStringLiteral("Event ID"), QStringLiteral("Source"),
                                          QStringLiteral("Description")}));
    ASSERT_EQ(table.rows.size(), 1000);
    // The report takes the whole descriptions, not the short texts of the list it is built from.
    EXPECT_EQ(table.rows[0].values[4], k400);
    EXPECT_EQ(table.rows[3].values[4],
              QString(149, u'c') + QString::fromUtf8("\xf0\x9f\x98\x80tail"));
    // The list keeps its short texts.
    EXPECT_EQ(list->topLevelItem(0)->text(4).size(), 153);
}

TEST_F(SystemInfoWindowEventLogTest, ChoosingALogAsksForItsNewestPage)
{
    connect();
    // Leaves the newest end first. Otherwise the empty cursor expected below could also be that of
    // the page already on screen.
    ASSERT_TRUE(window_->mcpMoveEventLog(Move::NEXT));
    // The way back to the first page opens only when the reply is in. Until then a choice would be
    // refused for waiting, and the two refusals below would prove nothing about the values.
    ASSERT_TRUE(pumpUntil([&] { return window_->mcpCanMoveEventLog(Move::FIRST); }));

    // Neither unknown nor the raw value 4 is a log that can be chosen, and neither may send a
    // request: the count below allows one, for the application log.
    EXPECT_FALSE(window_->mcpSelectEventLog(EventLogs_Event::TYPE_UNKNOWN));
    EXPECT_FALSE(window_->mcpSelectEventLog(static_cast<EventLogs_Event::Type>(4)));
    system_info_.clearRequests();
    ASSERT_TRUE(window_->mcpSelectEventLog(EventLogs_Event::TYPE_APPLICATION));
    // The chosen log is current at once, before its reply has arrived.
    EXPECT_EQ(window_->mcpCurrentEventLog(), EventLogs_Event::TYPE_APPLICATION);
    ASSERT_TRUE(pumpUntil([&] { return tree()->topLevelItemCount() == 3; }));
    ASSERT_EQ(eventLogRequests().size(), 1u);
    EXPECT_EQ(eventLogRequests()[0].event_logs_data().type(), EventLogs_Event::TYPE_APPLICATION);
    // The cursor of the log just left does not carry over.
    EXPECT_TRUE(cursorOf(eventLogRequests()[0]).empty());
    EXPECT_EQ(eventLogRequests()[0].event_logs_data().direction(), EventLogsData::DIRECTION_OLDER);
    // Three events are the whole log: no way to go.
    EXPECT_EQ(moves(), std::vector<bool>(4, false));
    EXPECT_EQ(tree()->topLevelItem(2)->text(4), QStringLiteral("application 2"));
}

// ---- the system-information tool on the real window ----

TEST_F(SystemInfoWindowTest, SystemInfoToolReadsTheFixturesAndWaitsForASilentCategory)
{
    // The tool reads the time from here, so its wait of 30 s can be stepped through by hand and
    // does not take 30 s.
    auto now = std::chrono::steady_clock::time_point() + 1000h;
    setMcpClockForTesting([&now]() { return now; });
    test::McpMainWindow main_window;
    // The controller gets no tools of its own; the one under test is called directly.
    McpController mcp(&main_window, nullptr, std::vector<std::unique_ptr<McpTool>>());
    SystemInfoClientTool tool;
    const auto call = [&](const char* arguments)
    {
        test::McpAnswers answers;
        tool.call(QJsonDocument::fromJson(QByteArray(arguments)).object(), answers.reply());
        EXPECT_TRUE(answers.wait(5000)) << arguments;
        // An empty answer when none came, so the checks after it fail on missing values and the
        // list is not read past its end.
        return answers.list.isEmpty() ? test::McpAnswers::Answer() : answers.list[0];
    };

    SystemInfoWindow* window = connect();
    // Both entries use the id 5, which the calls below name: one gives the type of the client, the
    // other its window.
    main_window.addClient(5, proto::peer::SESSION_TYPE_SYSTEM_INFO);
    main_window.system_info_windows.insert(5, window);

    const QJsonArray pages =
        call(R"({"client_id":5,"action":"pages"})").json()[QStringLiteral("pages")].toArray();
    ASSERT_EQ(pages.size(), 24);
    EXPECT_EQ(pages[0].toObject()[QStringLiteral("page")].toString(), QStringLiteral("summary"));
    EXPECT_EQ(pages[1].toObject()[QStringLiteral("group")].toString(), QStringLiteral("Hardware"));

    // The summary groups its rows: the table is nested, "level" first.
    const QJsonObject summary = call(R"({"client_id":5,"action":"read","page":"summary"})").json();
    const QJsonObject table = summary[QStringLiteral("tables")].toArray().at(0).toObject();
    EXPECT_EQ(table[QStringLiteral("columns")].toArray(),
              (QJsonArray{QStringLiteral("level"), QStringLiteral("Parameter"),
                          QStringLiteral("Value")}));
    const qint64 total = table[QStringLiteral("total_rows")].toInteger();
    ASSERT_GT(total, 3);
    // Level 0 is a group's heading, level 1 a row below it.
    EXPECT_EQ(table[QStringLiteral("rows")].toArray().at(0).toArray().at(0).toInt(), 0);
    EXPECT_EQ(table[QStringLiteral("rows")].toArray().at(1).toArray().at(0).toInt(), 1);
    // Offset counts from 0, so offset 1 with limit 2 gives the second and third rows of the full
    // table. total_rows still counts them all, which lets the agent see that there is more.
    const QJsonObject part =
        call(R"({"client_id":5,"action":"read","page":"summary","offset":1,"limit":2})").json();
    const QJsonArray rows =
        part[QStringLiteral("tables")].toArray().at(0).toObject()[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), table[QStringLiteral("rows")].toArray().at(1));
    EXPECT_EQ(part[QStringLiteral("tables")]
                  .toArray()
                  .at(0)
                  .toObject()[QStringLiteral("total_rows")]
                  .toInteger(),
              total);
    // The group's name is passed in lower case, so the filter has to ignore case to find anything.
    const QString group = table[QStringLiteral("rows")].toArray().at(0).toArray().at(1).toString();
    const QJsonObject filtered =
        call(QStringLiteral(R"({"client_id":5,"action":"read","page":"summary","filter":"%1"})")
                 .arg(group.toLower())
                 .toUtf8()
                 .constData())
            .json();
    EXPECT_GE(filtered[QStringLiteral("tables")]
                  .toArray()
                  .at(0)
                  .toObject()[QStringLiteral("total_rows")]
                  .toInteger(),
              1);
    // Fewer rows than without a filter, or the filter has been ignored.
    EXPECT_LT(filtered[QStringLiteral("tables")]
                  .toArray()
                  .at(0)
                  .toObject()[QStringLiteral("total_rows")]
                  .toInteger(),
              total);

    // The log page: the chosen log, and no newer page at the newest end.
    const QJsonObject logs =
        call(R"({"client_id":5,"action":"read","page":"event_logs","log":"security"})").json();
    EXPECT_EQ(logs[QStringLiteral("log")].toString(), QStringLiteral("security"));
    EXPECT_FALSE(logs[QStringLiteral("newer")].toBool());
    EXPECT_EQ(call(R"({"client_id":5,"action":"read","page":"event_logs","move":"newer"})").text,
              QStringLiteral("The page of the log can not move to newer. It is loading or it is "
                             "already at the end of the log."));

    // A category the host never answers: the read gives what is shown after 30 s, refreshing.
    system_info_.setSilent(kSystemInfo_Routes, true);
    // The page already has its routes from the first refresh. This one leaves it waiting, so the
    // read has something to show and something to wait for.
    window->mcpRefresh();
    test::McpAnswers routes;
    tool.call(
        QJsonDocument::fromJson(R"({"client_id":5,"action":"read","page":"routes"})").object(),
        routes.reply());
    // Lets the call begin its wait at the present time of the test's clock before that clock
    // moves.
    test::pumpFor(300ms);
    // 29 s is still within the wait and 30 s ends it. The pumping after the step gives the tool
    // real time to notice the moved clock; without it the empty list would prove nothing.
    now += 29s;
    test::pumpFor(300ms);
    EXPECT_TRUE(routes.list.isEmpty());
    now += 1s;
    ASSERT_TRUE(routes.wait(5000));
    // What the page shows from the first answer, marked as still refreshing.
    const QJsonObject late = routes.list[0].json();
    EXPECT_EQ(late[QStringLiteral("name")].toString(), QStringLiteral("Routes"));
    EXPECT_TRUE(late[QStringLiteral("refreshing")].toBool());
    EXPECT_TRUE(late.contains(QStringLiteral("tables")));
    setMcpClockForTesting(nullptr);
}

// A page that the window shows cut reads to the agent with the window's own words for the cut;
// a long list still going in reads as what the page shows so far, and the rows of a replaced one
// that are still leaving as none, without the read holding the window to finish either.
TEST_F(SystemInfoWindowTest, SystemInfoToolReadsWhatThePageShows)
{
    test::McpMainWindow main_window;
    McpController mcp(&main_window, nullptr, std::vector<std::unique_ptr<McpTool>>());
    SystemInfoClientTool tool;
    SystemInfoWindow* window = connect();
    main_window.addClient(5, proto::peer::SESSION_TYPE_SYSTEM_INFO);
    main_window.system_info_windows.insert(5, window);

    SystemInfo events;
    events.mutable_header()->set_category(kSystemInfo_EventLogs);
    // 500 more than the 1000 that the page asked for, so the cut and its notice both show.
    for (int i = 0; i < 1500; ++i) events.mutable_event_logs()->add_event()->set_event_id(i);
    host_->send(0, QByteArray::fromStdString(events.SerializeAsString()));
    const QString notice = QStringLiteral(
        "The host sent more events than the 1000 asked for; only the first 1000 are shown.");
    auto* log_page = window->findChild<SysInfoWidgetEventLogs*>();
    // The notice shows that the long reply was taken, and the page must also have stopped
    // refreshing, because the read would otherwise wait.
    ASSERT_TRUE(pumpUntil([&] { return log_page->cutNotice() == notice && !refreshing(); }));
    test::McpAnswers answers;
    tool.call(
        QJsonDocument::fromJson(R"({"client_id":5,"action":"read","page":"event_logs"})").object(),
        answers.reply());
    ASSERT_TRUE(answers.wait(5000));
    const QJsonObject read = answers.list[0].json();
    EXPECT_EQ(read[QStringLiteral("warnings")].toArray(), QJsonArray{notice});
    EXPECT_EQ(read[QStringLiteral("tables")][0][QStringLiteral("total_rows")], 1000);

    constexpr int kProcesses = 50000;
    auto processes = std::make_shared<SystemInfo>();
    processes->mutable_header()->set_category(kSystemInfo_Processes);
    for (int i = 0; i < kProcesses; ++i)
        processes->mutable_processes()->add_process()->set_name("process-" + std::to_string(i));
    ASSERT_TRUE(window->mcpShowPage(QStringLiteral("processes")));
    auto* page = window->findChild<SysInfoWidget*>(QStringLiteral("SysInfoProcesses"));
    ASSERT_NE(page, nullptr);
    // Short slices of the fill, so that the list takes many passes to go in.
    page->setFillSlice(1ms);
    // The rows that a read gets at this moment, 0 when there is no table. It pumps no events, so
    // the fill cannot go on between the read and the checks around it.
    const auto shown = [&]
    {
        SysInfoReport report;
        window->mcpBuildReport(&report);
        return report.tables().isEmpty() ? 0 : report.tables()[0].rows.size();
    };
    // Handed straight to the view, past the wire and the parser, so that the moment the fill
    // starts is known.
    window->view()->showReply(processes);
    ASSERT_TRUE(pumpUntil([&] { return page->treeWidget()->topLevelItemCount() > 0; }));
    ASSERT_TRUE(page->isFilling());
    const qsizetype filling = shown();
    EXPECT_GT(filling, 0);
    // Holds only while the fill needs more than one pass; the number of rows and the short slice
    // are there for that.
    EXPECT_LT(filling, kProcesses);
    // The read took what was there and did not complete the fill to answer.
    EXPECT_TRUE(page->isFilling());
    ASSERT_TRUE(pumpUntil([&] { return !page->isFilling(); }));
    EXPECT_EQ(shown(), kProcesses);

    window->view()->showReply(processes);
    // Checked without pumping in between: the old rows start to leave as soon as the second reply
    // is shown, and a read in that state must not report them as the new list.
    ASSERT_TRUE(page->isClearing());
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(page->isFilling());
    ASSERT_TRUE(pumpUntil([&] { return !page->isFilling(); }));
    EXPECT_EQ(shown(), kProcesses);

    // The agent's own read goes over several passes, and stops at a change of the rows.
    struct Built
    {
        std::shared_ptr<SysInfoReport> report;
        bool whole = false;
    };
    // The callback writes through the pointer, so the optional has to live until it is called. An
    // empty optional means not called yet, which a null report alone could not tell.
    const auto build = [&](std::optional<Built>* built)
    {
        window->mcpBuildReportInSlices(
            [built](std::shared_ptr<SysInfoReport> report, bool whole) {
                built->emplace(Built{std::move(report), whole});
            });
    };
    std::optional<Built> whole;
    build(&whole);
    // The call itself delivers nothing; the result comes later from the event loop.
    EXPECT_FALSE(whole.has_value());
    ASSERT_TRUE(pumpUntil([&] { return whole.has_value(); }));
    ASSERT_TRUE(whole->report);
    EXPECT_TRUE(whole->whole);
    ASSERT_EQ(whole->report->tables().size(), 1);
    EXPECT_EQ(whole->report->tables()[0].rows.size(), kProcesses);
    SysInfoReport at_once;
    window->mcpBuildReport(&at_once);
    // The sliced build has to give the same table as the one made in a single go. A row from the
    // middle is compared, away from the first slice.
    EXPECT_EQ(whole->report->tables()[0].columns, at_once.tables()[0].columns);
    EXPECT_EQ(whole->report->tables()[0].rows[12345].values,
              at_once.tables()[0].rows[12345].values);
    std::optional<Built> changed;
    build(&changed);
    // Replaces the rows while the build is under way. The callback still comes, with the report so
    // far and not marked as whole.
    window->view()->showReply(processes);
    ASSERT_TRUE(pumpUntil([&] { return changed.has_value(); }));
    ASSERT_TRUE(changed->report);
    EXPECT_FALSE(changed->whole);
    // A window that goes first tells the builds under way.
    std::optional<Built> gone;
    // Waits for the list to settle, so that the next build is ended by the window going and not by
    // a change of the rows.
    ASSERT_TRUE(pumpUntil([&] { return !page->isFilling(); }));
    build(&gone);
    // The callback has to come during the destruction, as no events are pumped afterwards. A null
    // report marks this end; a change of the rows gives a report that is not whole.
    window_.reset();
    ASSERT_TRUE(gone.has_value());
    EXPECT_FALSE(gone->report);
}
