#include "common/sys_info/sys_info_widget.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_widget_applications.h"
#include "common/sys_info/sys_info_widget_devices.h"
#include "common/sys_info/sys_info_widget_event_logs.h"
#include "common/sys_info/sys_info_widget_routes.h"
#include "messages/system_info_constants.h"
#include "tests/support/test_util.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

using proto::system_info::SystemInfo;

// A page of the parameter variant with a tree the test fills itself.
class TestPage : public SysInfoWidget
{
public:
    explicit TestPage(const std::string& category = kSystemInfo_Printers)
        : SysInfoWidget(nullptr), category_(category)
    {
        auto* layout = new QVBoxLayout(this);
        tree = new QTreeWidget(this);
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        layout->addWidget(tree);
        copy_row = new QAction(this);
        copy_name = new QAction(this);
        copy_value = new QAction(this);
        connectParameterActions({tree}, copy_row, copy_name, copy_value);
        resize(400, 300);
    }

    std::string category() const override { return category_; }
    void setSystemInfo(const SystemInfo& system_info) override { updateTreeEnabled(system_info); }
    QTreeWidget* treeWidget() const override { return tree; }

    using SysInfoWidget::copyColumn;
    using SysInfoWidget::copyRow;
    using SysInfoWidget::fitColumns;
    using SysInfoWidget::runContextMenu;

    QTreeWidget* tree;
    QAction* copy_row;
    QAction* copy_name;
    QAction* copy_value;

private:
    std::string category_;
};

QTreeWidgetItem* row(const QStringList& texts)
{
    return new QTreeWidgetItem(texts);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace

TEST(SysInfoWidgetTest, CopyRowJoinsByColumnCount)
{
    struct Case
    {
        QStringList texts;
        QString expected;  // Null: the clipboard stays as it was.
    };
    const Case cases[] = {
        {{QStringLiteral("Processor"), QStringLiteral("4 cores")},
         QStringLiteral("Processor: 4 cores")},
        {{QStringLiteral("Computer")}, QStringLiteral("Computer: ")},
        {{QString(), QString()}, QStringLiteral(": ")},
        {{QStringLiteral("a"), QString(), QStringLiteral("c"), QString(), QStringLiteral("e")},
         QStringLiteral("a c e")},
        {{QString(), QString(), QString(), QString(), QString()}, QString()},
    };
    TestPage page;
    for (const Case& c : cases)
    {
        setClipboard(QStringLiteral("before"));
        std::unique_ptr<QTreeWidgetItem> item(row(c.texts));
        page.copyRow(item.get());
        EXPECT_EQ(clipboardText(), c.expected.isNull() ? QStringLiteral("before") : c.expected)
            << c.texts.join(QLatin1Char('|')).toStdString();
    }
    // A null item copies nothing.
    page.copyRow(nullptr);
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
}

TEST(SysInfoWidgetTest, CopyActionsOfTheParameterVariant)
{
    TestPage page;
    page.tree->setColumnCount(2);
    page.tree->addTopLevelItems({row({QStringLiteral("Name"), QStringLiteral("HOST1")}),
                                 row({QString(), QStringLiteral("value only")})});

    page.tree->setCurrentItem(page.tree->topLevelItem(0));
    page.copy_name->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("Name"));
    page.copy_value->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("HOST1"));
    page.copy_row->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("Name: HOST1"));

    // Copy Name of an empty label leaves the clipboard alone.
    page.tree->setCurrentItem(page.tree->topLevelItem(1));
    page.copy_name->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("Name: HOST1"));
}

// Copy Value copies the column the mouse entered last; column 0 before that.
TEST(SysInfoWidgetTest, CopyValueOfTheListVariantFollowsTheMouse)
{
    SysInfoWidgetRoutes page(nullptr);
    auto* tree = page.treeWidget();
    tree->addTopLevelItem(row({QStringLiteral("10.0.0.0"), QStringLiteral("255.0.0.0"),
                               QStringLiteral("10.0.0.1"), QStringLiteral("5")}));
    tree->setCurrentItem(tree->topLevelItem(0));
    auto* copy_value = page.findChild<QAction*>(QStringLiteral("action_copy_value"));
    ASSERT_NE(copy_value, nullptr);

    copy_value->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("10.0.0.0"));

    Q_EMIT tree->itemEntered(tree->topLevelItem(0), 2);
    copy_value->trigger();
    EXPECT_EQ(clipboardText(), QStringLiteral("10.0.0.1"));
}

TEST(SysInfoWidgetTest, ContextMenuOnlyOverAnItem)
{
    TestPage page;
    page.show();
    page.tree->setColumnCount(2);
    page.tree->addTopLevelItems({row({QStringLiteral("one"), QStringLiteral("1")}),
                                 row({QStringLiteral("two"), QStringLiteral("2")})});
    page.tree->setCurrentItem(page.tree->topLevelItem(0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    int menus = 0;
    QStringList texts;
    auto close_menu = [&]
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        {
            ++menus;
            for (QAction* action : menu->actions())
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->close();
        }
    };

    // Below the last item: no menu, the current item stays.
    const QPoint empty(10, page.tree->viewport()->height() - 5);
    QTimer::singleShot(200, &page, close_menu);
    page.runContextMenu(page.tree, empty, {page.copy_row});
    QTest::qWait(300);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(page.tree->currentItem(), page.tree->topLevelItem(0));

    // Over the second item: it becomes current and the menu shows the actions in order.
    page.copy_row->setText(QStringLiteral("Copy Row"));
    page.copy_value->setText(QStringLiteral("Copy Value"));
    const QPoint second = page.tree->visualItemRect(page.tree->topLevelItem(1)).center();
    QTimer::singleShot(100, &page, close_menu);
    page.runContextMenu(page.tree, second, {page.copy_row, nullptr, page.copy_value});
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Copy Row"), QStringLiteral("-"),
                                  QStringLiteral("Copy Value")}));
    EXPECT_EQ(page.tree->currentItem(), page.tree->topLevelItem(1));
}

TEST(SysInfoWidgetTest, SearchOpensTheBuiltInAddressWithTheTextPercentEncoded)
{
    test::UrlCatcher catcher;
    SysInfoWidget::searchInGoogle(QStringLiteral("Wi-Fi adapter & driver"));
    ASSERT_EQ(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(url.host().isEmpty());
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://%1/search?q=Wi-Fi%20adapter%20%26%20driver").arg(url.host()));

    // Host text cannot move the address elsewhere: it stays inside the query.
    catcher.urls.clear();
    SysInfoWidget::searchInGoogle(QStringLiteral("x#frag/../@evil.example:1/?a=b"));
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().host(), url.host());
    EXPECT_EQ(catcher.urls.first().path(), QStringLiteral("/search"));
    EXPECT_EQ(catcher.urls.first().fragment(), QString());
    EXPECT_EQ(catcher.urls.first().query(QUrl::FullyDecoded),
              QStringLiteral("q=x#frag/../@evil.example:1/?a=b"));
}

// The search actions of the applications and devices pages read the current item.
TEST(SysInfoWidgetTest, SearchActionsSearchTheCurrentItemsText)
{
    test::UrlCatcher catcher;
    SysInfoWidgetApplications applications(nullptr);
    SysInfoWidgetDevices devices(nullptr);
    for (SysInfoWidget* page : std::initializer_list<SysInfoWidget*>{&applications, &devices})
    {
        catcher.urls.clear();
        auto* search = page->findChild<QAction*>(qobject_cast<SysInfoWidgetApplications*>(page)
                                                     ? QStringLiteral("action_search_in_google")
                                                     : QStringLiteral("action_find_device"));
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->text(), QStringLiteral("Search in Google"));

        search->trigger();  // No current item.
        QTreeWidget* tree = page->treeWidget();
        tree->addTopLevelItem(row({QString(), QStringLiteral("x"), QStringLiteral("y")}));
        tree->addTopLevelItem(row({QStringLiteral("Editor 2"), QStringLiteral("x")}));
        // The applications list sorts: find the nameless row by its other text.
        tree->setCurrentItem(tree->findItems(QStringLiteral("y"), Qt::MatchExactly, 2)[0]);
        search->trigger();  // Empty text.
        EXPECT_TRUE(catcher.urls.isEmpty());

        tree->setCurrentItem(tree->findItems(QStringLiteral("Editor 2"), Qt::MatchExactly)[0]);
        search->trigger();
        ASSERT_EQ(catcher.urls.size(), 1);
        EXPECT_EQ(catcher.urls.first().query(QUrl::FullyDecoded), QStringLiteral("q=Editor 2"));
    }
}

TEST(SysInfoWidgetTest, ColumnsFitUntilARestoredStateKeepsThem)
{
    TestPage page;
    page.tree->setColumnCount(2);

    // Nothing to fit in an empty tree.
    page.fitColumns(2);
    EXPECT_FALSE(page.saveState().value(QStringLiteral("columns_fitted")).toBool());

    page.tree->addTopLevelItem(row({QStringLiteral("a fairly long parameter name"), {}}));
    page.tree->setColumnWidth(0, 10);
    page.fitColumns(1);
    EXPECT_GT(page.tree->columnWidth(0), 10);
    const QVariantMap fitted = page.saveState();
    EXPECT_TRUE(fitted.value(QStringLiteral("columns_fitted")).toBool());
    EXPECT_FALSE(fitted.value(QStringLiteral("columns")).toByteArray().isEmpty());

    // Restored with "fitted": later replies keep the restored widths.
    TestPage restored;
    restored.tree->setColumnCount(2);
    restored.tree->setColumnWidth(0, 33);
    QVariantMap state = restored.saveState();
    state.insert(QStringLiteral("columns_fitted"), true);
    restored.restoreState(state);
    restored.tree->addTopLevelItem(row({QStringLiteral("a fairly long parameter name"), {}}));
    restored.fitColumns(1);
    EXPECT_EQ(restored.tree->columnWidth(0), 33);
    EXPECT_TRUE(restored.saveState().value(QStringLiteral("columns_fitted")).toBool());
}

TEST(SysInfoWidgetTest, RestoreIgnoresEmptyAndRejectedStates)
{
    TestPage page;
    page.tree->setColumnCount(2);
    page.tree->setColumnWidth(0, 40);

    page.restoreState({});
    EXPECT_EQ(page.tree->columnWidth(0), 40);

    QVariantMap rejected;
    rejected.insert(QStringLiteral("columns"), QByteArray("not a header state"));
    rejected.insert(QStringLiteral("columns_fitted"), true);
    page.restoreState(rejected);
    EXPECT_EQ(page.tree->columnWidth(0), 40);
    EXPECT_FALSE(page.saveState().value(QStringLiteral("columns_fitted")).toBool());

    // The flags kept their values, so a reply still fits the columns.
    page.tree->addTopLevelItem(row({QStringLiteral("a fairly long parameter name"), {}}));
    page.fitColumns(1);
    EXPECT_GT(page.tree->columnWidth(0), 40);
}

TEST(SysInfoWidgetTest, DefaultRequestsAndReport)
{
    TestPage printers;
    const auto requests = printers.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].category(), kSystemInfo_Printers);
    EXPECT_FALSE(requests[0].has_event_logs_data());

    EXPECT_TRUE(TestPage(std::string()).requests().empty());

    SysInfoReport empty;
    printers.buildReport(&empty);
    EXPECT_TRUE(empty.tables().isEmpty());

    printers.tree->setHeaderLabels({QStringLiteral("Parameter"), QStringLiteral("Value")});
    printers.tree->addTopLevelItem(row({QStringLiteral("Name"), QStringLiteral("P1")}));
    SysInfoReport report;
    printers.buildReport(&report);
    ASSERT_EQ(report.tables().size(), 1);
    EXPECT_TRUE(report.tables()[0].title.isEmpty());
    EXPECT_EQ(report.tables()[0].columns,
              (QStringList{QStringLiteral("Parameter"), QStringLiteral("Value")}));
}

// A reply without the page's field empties and disables the tree; the next that has it enables
// the tree again, so that its rows can be seen and chosen.
TEST(SysInfoWidgetTest, TreeIsEnabledExactlyWhileTheReplyCarriesTheField)
{
    TestPage page(kSystemInfo_Printers);
    page.tree->addTopLevelItem(row({QStringLiteral("old")}));

    SystemInfo without;
    without.mutable_header()->set_category(kSystemInfo_Printers);
    page.setSystemInfo(without);
    EXPECT_FALSE(page.tree->isEnabled());
    EXPECT_EQ(page.tree->topLevelItemCount(), 0);

    SystemInfo with = without;
    with.mutable_printers();  // Present even when empty.
    page.setSystemInfo(with);
    EXPECT_TRUE(page.tree->isEnabled());
}

// A row that counts its deletion.
class CountedRow : public QTreeWidgetItem
{
public:
    explicit CountedRow(int* deleted) : deleted_(deleted) {}
    ~CountedRow() override { ++*deleted_; }

private:
    int* deleted_;
};

// The rows a reply replaces are out of sight at once and deleted over the passes that follow,
// each pass a slice: those of a short list leave the tree at once, those of a long one leave it
// as they are deleted. Those still held back when the page goes are deleted with it.
TEST(SysInfoWidgetTest, ReplacedRowsAreDeletedOverLaterPasses)
{
    SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Printers);
    reply.mutable_printers();
    for (const int rows : {SysInfoWidget::kFillSliceMaxRows, 20000})
    {
        SCOPED_TRACE(rows);
        int deleted = 0;
        {
            TestPage page(kSystemInfo_Printers);
            // A slice ends at its first look at the clock.
            page.setFillSlice(std::chrono::milliseconds(0));
            for (int i = 0; i < rows; ++i) page.tree->addTopLevelItem(new CountedRow(&deleted));
            page.tree->setCurrentItem(page.tree->topLevelItem(rows - 1));

            page.setSystemInfo(reply);
            EXPECT_EQ(page.tree->model()->rowCount(page.tree->rootIndex()), 0);
            EXPECT_EQ(page.tree->currentItem(), nullptr);
            EXPECT_EQ(page.tree->topLevelItemCount() > 0, rows > SysInfoWidget::kFillSliceMaxRows);
            EXPECT_EQ(deleted, 0);
            QCoreApplication::processEvents();
            EXPECT_GT(deleted, 0);
            EXPECT_LT(deleted, rows);
            ASSERT_TRUE(test::waitFor([&deleted, rows] { return deleted == rows; }));
            EXPECT_EQ(page.tree->topLevelItemCount(), 0);
            EXPECT_FALSE(page.tree->rootIndex().isValid());
            EXPECT_FALSE(page.isFilling());

            for (int i = 0; i < rows; ++i) page.tree->addTopLevelItem(new CountedRow(&deleted));
            page.setSystemInfo(reply);
            EXPECT_EQ(deleted, rows);
        }
        EXPECT_EQ(deleted, 2 * rows);
    }
}

// The event-log page's controls follow the last page of the log: disabled while a request waits.
TEST(SysInfoWidgetTest, EventLogPageOffersTheMovesOfTheLastPage)
{
    SysInfoRequester requester;
    SysInfoWidgetEventLogs page(nullptr);
    page.setRequester(&requester);
    EXPECT_EQ(page.currentLog(), proto::system_info::EventLogs_Event::TYPE_SYSTEM);

    std::vector<proto::system_info::SystemInfoRequest> sent;
    QObject::connect(&page, &SysInfoWidget::sig_systemInfoRequest,
                     [&sent](const proto::system_info::SystemInfoRequest& request)
                     { sent.push_back(request); });

    EXPECT_FALSE(page.selectLog(static_cast<proto::system_info::EventLogs_Event_Type>(0)));
    EXPECT_FALSE(page.selectLog(static_cast<proto::system_info::EventLogs_Event_Type>(4)));
    ASSERT_TRUE(page.selectLog(proto::system_info::EventLogs_Event::TYPE_SECURITY));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].event_logs_data().type(), proto::system_info::EventLogs_Event::TYPE_SECURITY);
    EXPECT_EQ(page.currentLog(), proto::system_info::EventLogs_Event::TYPE_SECURITY);

    // Waiting: no other log, no move.
    EXPECT_FALSE(page.selectLog(proto::system_info::EventLogs_Event::TYPE_SYSTEM));
    for (auto move : {SysInfoWidgetEventLogs::FIRST, SysInfoWidgetEventLogs::PREVIOUS,
                      SysInfoWidgetEventLogs::NEXT, SysInfoWidgetEventLogs::LAST})
    {
        EXPECT_FALSE(page.canMove(move));
        EXPECT_FALSE(page.move(move));
    }

    SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_EventLogs);
    reply.mutable_event_logs()->set_at_newest(true);
    reply.mutable_event_logs()->set_last_cursor("older end");
    requester.onReply(reply);
    page.setSystemInfo(reply);
    EXPECT_FALSE(page.canMove(SysInfoWidgetEventLogs::FIRST));
    EXPECT_FALSE(page.canMove(SysInfoWidgetEventLogs::PREVIOUS));
    EXPECT_TRUE(page.canMove(SysInfoWidgetEventLogs::NEXT));
    EXPECT_TRUE(page.canMove(SysInfoWidgetEventLogs::LAST));

    ASSERT_TRUE(page.move(SysInfoWidgetEventLogs::NEXT));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].event_logs_data().cursor(), "older end");
    EXPECT_EQ(sent[1].event_logs_data().direction(),
              proto::system_info::EventLogsData::DIRECTION_OLDER);
    EXPECT_FALSE(page.canMove(SysInfoWidgetEventLogs::LAST));
}
