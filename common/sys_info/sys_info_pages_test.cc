// The software, power, network, printer, event-log and user pages against their cases (see
// test_cases/), with the menu and copy actions of each page's variant.

#include "common/sys_info/sys_info_page_test_util.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_widget_applications.h"
#include "common/sys_info/sys_info_widget_connections.h"
#include "common/sys_info/sys_info_widget_drivers.h"
#include "common/sys_info/sys_info_widget_env_vars.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_widget_licenses.h"
#include "common/sys_info/sys_info_widget_local_user_groups.h"
#include "common/sys_info/sys_info_widget_local_users.h"
#include "common/sys_info/sys_info_widget_net_adapters.h"
#include "common/sys_info/sys_info_widget_net_shares.h"
#include "common/sys_info/sys_info_widget_open_files.h"
#include "common/sys_info/sys_info_widget_power_options.h"
#include "common/sys_info/sys_info_widget_printers.h"
#include "common/sys_info/sys_info_widget_processes.h"
#include "common/sys_info/sys_info_widget_routes.h"
#include "common/sys_info/sys_info_widget_services.h"
#include "messages/system_info_constants.h"
#include "tests/support/captured_log.h"
#include "tests/support/test_util.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace
{

using proto::system_info::SystemInfo;

struct Page
{
    const char* cases;
    std::function<std::unique_ptr<SysInfoWidget>()> make;
    const char* category;
    // The context menu, separators as "-".
    QStringList menu;
    // The column Copy Value copies before the mouse has entered any cell.
    int value_column;
};

template <typename T>
std::function<std::unique_ptr<SysInfoWidget>()> maker()
{
    return []
    {
        return std::make_unique<T>(nullptr);
    };
}

const QStringList kParameterMenu = {QStringLiteral("Copy Row"), QStringLiteral("Copy Name"),
                                    QStringLiteral("Copy Value")};
const QStringList kListMenu = {QStringLiteral("Copy Row"), QStringLiteral("Copy Value")};

std::vector<Page> pages()
{
    return {
        {"applications", maker<SysInfoWidgetApplications>(), kSystemInfo_Applications,
         kListMenu + QStringList{QStringLiteral("-"), QStringLiteral("Search in Google")}, 0},
        {"drivers", maker<SysInfoWidgetDrivers>(), kSystemInfo_Drivers, kListMenu, 0},
        {"services", maker<SysInfoWidgetServices>(), kSystemInfo_Services, kListMenu, 0},
        {"processes", maker<SysInfoWidgetProcesses>(), kSystemInfo_Processes, kParameterMenu, 1},
        {"licenses", maker<SysInfoWidgetLicenses>(), kSystemInfo_Licenses, kParameterMenu, 1},
        {"power_options", maker<SysInfoWidgetPowerOptions>(), kSystemInfo_PowerOptions,
         kParameterMenu, 1},
        {"net_adapters", maker<SysInfoWidgetNetAdapters>(), kSystemInfo_NetworkAdapters,
         kParameterMenu, 1},
        {"routes", maker<SysInfoWidgetRoutes>(), kSystemInfo_Routes, kListMenu, 0},
        {"connections", maker<SysInfoWidgetConnections>(), kSystemInfo_Connections, kListMenu, 0},
        {"net_shares", maker<SysInfoWidgetNetShares>(), kSystemInfo_NetworkShares, kParameterMenu,
         1},
        {"open_files", maker<SysInfoWidgetOpenFiles>(), kSystemInfo_OpenFiles, kListMenu, 0},
        {"printers", maker<SysInfoWidgetPrinters>(), kSystemInfo_Printers, kParameterMenu, 1},
        {"event_logs", maker<SysInfoWidgetEventLogs>(), kSystemInfo_EventLogs, kListMenu, 0},
        {"local_users", maker<SysInfoWidgetLocalUsers>(), kSystemInfo_LocalUsers, kParameterMenu,
         1},
        // One column: Copy Value could never find a text there.
        {"local_user_groups",
         maker<SysInfoWidgetLocalUserGroups>(),
         kSystemInfo_LocalUserGroups,
         {QStringLiteral("Copy Row"), QStringLiteral("Copy Name")},
         1},
        {"env_vars", maker<SysInfoWidgetEnvVars>(), kSystemInfo_EnvironmentVariables,
         kParameterMenu, 1},
    };
}

// The first case's first reply, as the page's own.
SystemInfo firstReply(const char* cases)
{
    return test::sysInfoPageCases(QString::fromLatin1(cases)).at(0).steps.at(0).reply;
}

}  // namespace

TEST(SysInfoPagesTest, Cases)
{
    for (const Page& page : pages())
    {
        SCOPED_TRACE(page.cases);
        EXPECT_EQ(page.make()->category(), page.category);
        test::expectSysInfoPageCases(QString::fromLatin1(page.cases), page.make);
    }
}

TEST(SysInfoPagesTest, MenuAndCopyValueOfEachVariant)
{
    for (const Page& page : pages())
    {
        SCOPED_TRACE(page.cases);
        std::unique_ptr<SysInfoWidget> widget = page.make();
        widget->resize(600, 400);
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        widget->setSystemInfo(firstReply(page.cases));
        QTreeWidget* tree = widget->treeWidget();
        ASSERT_GT(tree->topLevelItemCount(), 0);

        QStringList texts;
        QTimer::singleShot(
            100, widget.get(),
            [&texts]
            {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                for (QAction* action : menu->actions())
                {
                    texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
                }
                menu->close();
            });
        // The deepest first row: a parameter row on the group pages.
        QTreeWidgetItem* item = tree->topLevelItem(0);
        while (item->childCount() > 0) item = item->child(0);
        tree->scrollToItem(item);
        Q_EMIT tree->customContextMenuRequested(tree->visualItemRect(item).center());
        EXPECT_EQ(texts, page.menu);
        EXPECT_EQ(tree->currentItem(), item);

        const QString before = QStringLiteral("clipboard before");
        QGuiApplication::clipboard()->setText(before);
        widget->findChild<QAction*>(QStringLiteral("action_copy_value"))->trigger();
        const QString value = item->text(page.value_column);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), value.isEmpty() ? before : value);
    }
}

TEST(SysInfoPagesTest, BatteriesIndentTheTree)
{
    SysInfoWidgetPowerOptions page(nullptr);
    QTreeWidget* tree = page.treeWidget();
    EXPECT_EQ(tree->indentation(), 25);
    SystemInfo reply = firstReply("power_options");
    page.setSystemInfo(reply);
    EXPECT_EQ(tree->indentation(), 0);
    reply.mutable_power_options()->add_battery()->set_voltage(1);
    page.setSystemInfo(reply);
    EXPECT_EQ(tree->indentation(), 20);
}

TEST(SysInfoPagesTest, ListPagesSortNumbersAsText)
{
    SysInfoWidgetRoutes page(nullptr);
    SystemInfo reply;
    for (uint32_t metric : {9u, 10u, 100u}) reply.mutable_routes()->add_route()->set_metric(metric);
    page.setSystemInfo(reply);
    QTreeWidget* tree = page.treeWidget();
    tree->sortItems(3, Qt::AscendingOrder);
    QStringList metrics;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        metrics.append(tree->topLevelItem(i)->text(3));
    EXPECT_EQ(metrics,
              (QStringList{QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("9")}));
}

TEST(SysInfoPagesTest, AListLongerThanAnyComputerHasShowsTheBoundsRows)
{
    constexpr int kBound = static_cast<int>(SysInfoRequester::kMaxListEntries);
    SystemInfo sent;
    sent.mutable_header()->set_category(kSystemInfo_Routes);
    for (int i = 0; i < kBound + 50000; ++i)
        sent.mutable_routes()->add_route()->set_metric(static_cast<uint32_t>(i));

    SysInfoRequester requester;
    SystemInfo received;
    ASSERT_TRUE(
        requester.onPayload(QByteArray::fromStdString(sent.SerializeAsString()), &received));
    SysInfoWidgetRoutes page(nullptr);
    page.setSystemInfo(received);
    // So many rows go in over several passes of the event loop.
    ASSERT_TRUE(test::waitFor([&page] { return !page.isFilling(); }, std::chrono::minutes(5)));
    const QTreeWidget* tree = page.treeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), kBound);
    // The tree sorts, so the rows are checked as a set: the first ones sent, each once.
    std::vector<bool> shown(kBound, false);
    for (int i = 0; i < kBound; ++i)
    {
        const int metric = tree->topLevelItem(i)->text(3).toInt();
        ASSERT_TRUE(metric >= 0 && metric < kBound && !shown[metric]) << metric;
        shown[metric] = true;
    }
}

TEST(SysInfoPagesTest, MissingFieldsAreLoggedByThePagesThatSaySo)
{
    struct Case
    {
        std::unique_ptr<SysInfoWidget> page;
        const char* line;
    };
    Case cases[] = {
        {std::make_unique<SysInfoWidgetNetAdapters>(nullptr), "No network adapters"},
        {std::make_unique<SysInfoWidgetNetShares>(nullptr), "No network shares"},
        {std::make_unique<SysInfoWidgetPrinters>(nullptr), "No printers"},
        {std::make_unique<SysInfoWidgetRoutes>(nullptr), nullptr},
        {std::make_unique<SysInfoWidgetLocalUsers>(nullptr), nullptr},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.page->metaObject()->className());
        SystemInfo absent;
        absent.mutable_header()->set_category(c.page->category());
        const QString log = test::capturedLog([&] { c.page->setSystemInfo(absent); });
        if (c.line)
            EXPECT_TRUE(log.contains(QString::fromLatin1(c.line))) << log.toStdString();
        else
            EXPECT_FALSE(log.contains(QStringLiteral("No "))) << log.toStdString();
    }
}

// Product keys and environment values are the host's data for its administrator: shown and
// reported, never written to the log.
TEST(SysInfoPagesTest, ProductKeysAndEnvironmentValuesAreShownButNotLogged)
{
    const std::string key = "KEY42-SECRET-PRODUCT-KEY";
    const std::string value = "token=env-secret-value";
    SystemInfo licenses;
    licenses.mutable_header()->set_category(kSystemInfo_Licenses);
    auto* field = licenses.mutable_licenses()->add_license()->add_field();
    field->set_type(proto::system_info::Licenses_License_Field::TYPE_PRODUCT_KEY);
    field->set_value(key);
    SystemInfo environment;
    environment.mutable_header()->set_category(kSystemInfo_EnvironmentVariables);
    auto* variable = environment.mutable_env_vars()->add_variable();
    variable->set_name("API");
    variable->set_value(value);

    SysInfoWidgetLicenses licenses_page(nullptr);
    SysInfoWidgetEnvVars environment_page(nullptr);
    const QString log = test::capturedLog(
        [&]
        {
            licenses_page.setSystemInfo(licenses);
            environment_page.setSystemInfo(environment);
        });
    EXPECT_FALSE(log.contains(QString::fromStdString(key)));
    EXPECT_FALSE(log.contains(QStringLiteral("env-secret")));
    EXPECT_EQ(licenses_page.treeWidget()->topLevelItem(0)->child(0)->text(1),
              QString::fromStdString(key));
    EXPECT_EQ(environment_page.treeWidget()->topLevelItem(0)->text(1),
              QString::fromStdString(value));
}
