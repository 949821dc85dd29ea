#include "client/ui/sys_info/system_info_window.h"

// Before anything that pulls in <netdb.h>, whose NO_DATA macro clashes with an enumerator.
#include "client/storage/settings_store.h"

#include "base/net/tcp_channel.h"
#include "base/version_constants.h"
#include "client/config/profile_config.h"
#include "client/session/session_state.h"
#include "client/settings/user_settings.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/theme_pictures_test_util.h"
#include "common/ui/ui_test_util.h"
#include "client/ui/session/status_overlay.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_view.h"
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
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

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
    SysInfoView view(nullptr);
    std::vector<std::string> order;
    QObject::connect(&view, &SysInfoView::sig_systemInfoRequest,
                     [&order](const proto::system_info::SystemInfoRequest& request)
                     { order.push_back(request.category()); });
    view.onRefresh();
    return order;
}

QByteArray computerReply(const std::string& name)
{
    SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Computer);
    reply.mutable_computer()->set_name(name);
    return QByteArray::fromStdString(reply.SerializeAsString());
}

class SystemInfoWindowTest : public ClientUiTest
{
protected:
    void SetUp() override
    {
        ClientUiTest::SetUp();
        system_info_.setFixtures(referenceEncodings("system_info"));
        FakeHost::Options options;
        options.accounts.push_back(
            {kUser, kPassword, QStringLiteral("8192"), proto::peer::SESSION_TYPE_SYSTEM_INFO, {}});
        options.version_patch = 0;
        options.echo_user_data = false;
        options.responder = [this](uint8_t channel_id, const QByteArray& payload)
        {
            return system_info_.answer(channel_id, payload);
        };
        host_ = std::make_unique<FakeHost>(options);
    }

    void TearDown() override
    {
        window_.reset();
        host_.reset();
        ClientUiTest::TearDown();
    }

    // A window connected to the host, its first requests answered.
    SystemInfoWindow* connect()
    {
        window_ = std::make_unique<SystemInfoWindow>(nullptr);
        window_->setReconnectTimings(100ms, 3000ms);
        HostConfig config;
        config.address = QStringLiteral("127.0.0.1:%1").arg(host_->port());
        config.username = kUser;
        config.password = SecureString(kPassword);
        EXPECT_TRUE(window_->connectToHost(config, ProfileConfig(), QString()));
        // What a router-brokered session would have recorded.
        window_->sessionState()->setRouterVersion(QVersionNumber(2, 7, 1));
        EXPECT_TRUE(pumpUntil([this] { return system_info_.requests().size() >= 25; }));
        EXPECT_TRUE(pumpUntil([this] { return !refreshing(); }));
        return window_.get();
    }

    bool refreshing() const
    {
        for (const SysInfoPage& page : window_->mcpPages())
        {
            if (page.refreshing)
                return true;
        }
        return false;
    }

    QTreeWidget* summaryTree() const
    {
        return window_->findChild<QWidget*>(QStringLiteral("SysInfoSummary"))
            ->findChild<QTreeWidget*>(QStringLiteral("tree"));
    }

    // The summary's value of |label| under |group|; null when there is no such row.
    QString summaryValue(const QString& group, const QString& label) const
    {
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

    FakeSystemInfoHost system_info_;
    std::unique_ptr<FakeHost> host_;
    std::unique_ptr<SystemInfoWindow> window_;
};

}  // namespace

TEST_F(SystemInfoWindowTest, StartAsksForEveryCategoryAndFillsTheSummary)
{
    SystemInfoWindow* window = connect();
    EXPECT_EQ(requestedCategories(), refreshOrder());
    EXPECT_EQ(requestedCategories().size(), 25u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->sessionType(), proto::peer::SESSION_TYPE_SYSTEM_INFO);

    EXPECT_EQ(kCurrentVersion, QVersionNumber(3, 6, 1));
    EXPECT_EQ(summaryValue(QStringLiteral("Fyrel Information"), QStringLiteral("Client Version")),
              QStringLiteral("3.6.1"));
    EXPECT_EQ(summaryValue(QStringLiteral("Fyrel Information"), QStringLiteral("Host Version")),
              QStringLiteral("3.6.0"));
    EXPECT_EQ(summaryValue(QStringLiteral("Fyrel Information"), QStringLiteral("Router Version")),
              QStringLiteral("2.7.1"));
    EXPECT_EQ(summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")),
              QStringLiteral("WORKSTATION-7"));
    EXPECT_EQ(summaryValue(QStringLiteral("Operating System"), QStringLiteral("Last User")),
              QString::fromUtf8("J\xc3\xbcrgen"));
}

// Whatever arrives on the channel, the window stays and the next good reply is shown.
TEST_F(SystemInfoWindowTest, BadPayloadsAreDroppedAndTheNextReplyShown)
{
    connect();
    SystemInfo unasked;
    ASSERT_TRUE(unasked.ParseFromString(system_info_.fixture(kSystemInfo_Printers).toStdString()));

    struct Case
    {
        const char* name;
        QByteArray payload;
        bool logged;
    };
    const Case cases[] = {
        {"garbage", QByteArray("\xff\xff\xff\xff\x0f garbage", 14), true},
        // Text fields must be UTF-8: the reply does not parse.
        {"invalid utf-8", computerReply("bad \xc3\x28 name"), true},
        {"unasked category", system_info_.fixture(kSystemInfo_Printers), false},
    };
    int round = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string next = "NEXT-" + std::to_string(++round);
        const QString log = test::capturedLog(
            [&]
            {
                host_->send(0, c.payload);
                host_->send(0, computerReply(next));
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

// Slow: a 5 MiB reply each way, and the end of the session takes some seconds.
using SystemInfoWindowSlowTest = SystemInfoWindowTest;

TEST_F(SystemInfoWindowSlowTest, ReplyNearTheChannelLimitIsShownAndOneOverItEndsTheSession)
{
    SystemInfoWindow* window = connect();
    // Painting a five-megabyte cell takes seconds; what counts here is what the pages hold.
    window->hide();
    // Room for the frame's own bytes around the payload.
    const int near = static_cast<int>(TcpChannel::kMaxFrameSize) - 4096;

    host_->send(0, FakeSystemInfoHost::replyOfSize(kSystemInfo_Computer, near));
    ASSERT_TRUE(pumpUntil(
        [&] {
            return summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")).size() >
                   near - 200;
        },
        30s));

    host_->send(0, FakeSystemInfoHost::replyOfSize(
                       kSystemInfo_Computer, static_cast<int>(TcpChannel::kMaxFrameSize) + 1));

    // The session ends some seconds after the channel refused the frame.
    ASSERT_TRUE(pumpUntil([&] { return !window->statusOverlay()->isHidden(); }, 30s));
    EXPECT_EQ(window->statusOverlay()->message(),
              QStringLiteral("Violation of the communication protocol."));
    // The pages keep what they showed.
    EXPECT_GT(summaryValue(QStringLiteral("Computer"), QStringLiteral("Name")).size(), near - 200);
}

TEST_F(SystemInfoWindowTest, ReconnectionAsksForEveryCategoryAgain)
{
    SystemInfoWindow* window = connect();
    window->sessionState()->setAutoReconnect(true);
    system_info_.clearRequests();
    system_info_.setOverride(kSystemInfo_Computer, computerReply("AFTER RESTART"));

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

    const QString log = test::capturedLog([&] { window->setTabbedMode(true); });
    EXPECT_TRUE(log.contains(QStringLiteral("Set tabbed mode: true"))) << log.toStdString();
    EXPECT_TRUE(toolbar->isHidden());
    window->setTabbedMode(false);
    EXPECT_FALSE(toolbar->isHidden());

    const Tab::ActionGroupList groups = window->tabActionGroups();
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
    EXPECT_EQ(state.keys(), (QStringList{QStringLiteral("geometry"), QStringLiteral("view")}));
    const QRect geometry = window->geometry();
    window->restoreState({});
    EXPECT_EQ(window->geometry(), geometry);
    window->restoreState(state);
    EXPECT_EQ(window->saveState().value(QStringLiteral("view")),
              state.value(QStringLiteral("view")));
}

TEST_F(SystemInfoWindowTest, McpCallsReachTheViewAndTheEventLogPage)
{
    SystemInfoWindow* window = connect();
    McpController::SystemInfoWindow* mcp = window;

    const QList<SysInfoPage> pages = mcp->mcpPages();
    ASSERT_EQ(pages.size(), 24);
    EXPECT_TRUE(pages[0].has_data);

    EXPECT_FALSE(mcp->mcpShowPage(QStringLiteral("nothing")));
    SysInfoReport summary;
    mcp->mcpBuildReport(&summary);
    ASSERT_EQ(summary.tables().size(), 1);
    EXPECT_EQ(summary.tables()[0].columns,
              (QStringList{QStringLiteral("Parameter"), QStringLiteral("Value")}));

    EXPECT_TRUE(mcp->mcpShowPage(QStringLiteral("routes")));
    SysInfoReport routes;
    mcp->mcpBuildReport(&routes);
    EXPECT_TRUE(routes.tables().isEmpty());

    // The fixture's log page sits at the newest end.
    EXPECT_EQ(mcp->mcpCurrentEventLog(), proto::system_info::EventLogs_Event::TYPE_SYSTEM);
    system_info_.clearRequests();
    ASSERT_TRUE(mcp->mcpSelectEventLog(proto::system_info::EventLogs_Event::TYPE_SECURITY));
    EXPECT_FALSE(mcp->mcpSelectEventLog(proto::system_info::EventLogs_Event::TYPE_SYSTEM));
    ASSERT_TRUE(pumpUntil([&] { return !system_info_.requests().empty(); }));
    EXPECT_EQ(system_info_.requests()[0].event_logs_data().type(),
              proto::system_info::EventLogs_Event::TYPE_SECURITY);
    EXPECT_EQ(mcp->mcpCurrentEventLog(), proto::system_info::EventLogs_Event::TYPE_SECURITY);
    ASSERT_TRUE(pumpUntil(
        [&] { return mcp->mcpSelectEventLog(proto::system_info::EventLogs_Event::TYPE_SYSTEM); }));
    // That choice's request on the wire and its reply taken before the next step.
    ASSERT_TRUE(pumpUntil([&] { return system_info_.requests().size() == 2 && !refreshing(); }));

    system_info_.clearRequests();
    mcp->mcpRefresh();
    ASSERT_TRUE(pumpUntil([&] { return system_info_.requests().size() >= 25; }));
    EXPECT_EQ(requestedCategories(), refreshOrder());
}

// As a new user would: quick connect to the host as System Information from the main window,
// sign in, watch the summary fill, and save it from the main window's menu.
TEST_F(SystemInfoWindowTest, NewUserOpensTheHostAndSavesTheSummary)
{
    UserSettings().setOpenSessionsInTabs(true);
    MainWindow main_window;
    main_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_window));

    QTimer sign_in;
    sign_in.setInterval(10);
    QObject::connect(
        &sign_in, &QTimer::timeout,
        [&]()
        {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QStringLiteral("AuthorizationDialog"))
                return;
            sign_in.stop();
            modal->findChild<QLineEdit*>(QStringLiteral("edit_username"))->setText(kUser);
            modal->findChild<QLineEdit*>(QStringLiteral("edit_password"))->setText(kPassword);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    sign_in.start();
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
    auto* tab = qobject_cast<ClientTab*>(tabs->widget(tabs->count() - 1));
    ASSERT_NE(tab, nullptr);
    auto* window = qobject_cast<SystemInfoWindow*>(tab->clientWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(pumpUntil(
        [&]
        {
            const QTreeWidget* tree = window->findChild<QWidget*>(QStringLiteral("SysInfoSummary"))
                                          ->findChild<QTreeWidget*>(QStringLiteral("tree"));
            return !tree->findItems(QStringLiteral("WORKSTATION-7"),
                                    Qt::MatchExactly | Qt::MatchRecursive, 1)
                        .isEmpty();
        }));
    // In a tab the view's own tool bar is hidden; the main window's menu offers Save.
    EXPECT_TRUE(window->findChild<QToolBar*>(QStringLiteral("toolbar"))->isHidden());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.html"));
    window->view()->setSaveFileDialog([&path](QWidget*) { return path; });
    QAction* save = window->view()->fileActions().value(0);
    bool in_menu = false;
    for (const QMenu* menu : main_window.findChildren<QMenu*>())
        in_menu = in_menu || menu->actions().contains(save);
    EXPECT_TRUE(in_menu);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<td>WORKSTATION-7</td>"));
    EXPECT_TRUE(html.contains("<td>3.6.1</td>"));
}

// Pictures of the window with the summary filled, detached and in a tab, in both themes, for a
// person to look at.
TEST_F(SystemInfoWindowTest, PicturesDetachedAndTabbedInBothThemes)
{
    SystemInfoWindow* window = connect();
    window->resize(990, 703);
    test::takeThemePictures(window, QStringLiteral("system-info-detached"),
                            [window] { window->setTabbedMode(false); });
    test::takeThemePictures(window, QStringLiteral("system-info-tabbed"),
                            [window] { window->setTabbedMode(true); });
}
