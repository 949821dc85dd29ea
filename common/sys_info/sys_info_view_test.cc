/*
 * Drives a real SysInfoView from the outside, as a session window would: replies go in through
 * onSystemInfo or showReply, and requests come out through sig_systemInfoRequest into a list. The
 * checks then read what is on screen, the page entries, the saved state and the exported files.
 * The view is never shown here, so the checks ask for hidden flags and relative visibility instead
 * of real visibility. Dialogs are replaced by callbacks, and message boxes are answered by a
 * helper, so nothing waits for a user.
 */
#include "common/sys_info/sys_info_view.h"

#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_requester.h"
#include "common/sys_info/sys_info_widget.h"
#include "common/ui/ui_test_util.h"
#include "messages/system_info_constants.h"
#include "tests/support/captured_log.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVersionNumber>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using proto::system_info::SystemInfo;
using proto::system_info::SystemInfoRequest;

// The categories of one refresh, in the order they leave.
const std::vector<std::string> kRefreshOrder = {
    kSystemInfo_Computer,        kSystemInfo_OperatingSystem,
    kSystemInfo_LogicalDrives,   kSystemInfo_Processor,
    kSystemInfo_Devices,         kSystemInfo_Drives,
    kSystemInfo_VideoAdapters,   kSystemInfo_Monitors,
    kSystemInfo_NetworkAdapters, kSystemInfo_NetworkShares,
    kSystemInfo_PowerOptions,    kSystemInfo_Dmi,
    kSystemInfo_Printers,        kSystemInfo_Drivers,
    kSystemInfo_Services,        kSystemInfo_EnvironmentVariables,
    kSystemInfo_EventLogs,       kSystemInfo_Routes,
    kSystemInfo_Connections,     kSystemInfo_Licenses,
    kSystemInfo_Applications,    kSystemInfo_OpenFiles,
    kSystemInfo_LocalUsers,      kSystemInfo_LocalUserGroups,
    kSystemInfo_Processes,
};

// The 24 page keys in tree order, which is neither the order nor the number of kRefreshOrder. The
// summary takes three categories there, drives and smart share one, and the other 22 pages have
// one each, which makes 25.
const QStringList kKeys = {
    QStringLiteral("summary"),
    QStringLiteral("dmi"),
    QStringLiteral("processor"),
    QStringLiteral("devices"),
    QStringLiteral("drives"),
    QStringLiteral("smart"),
    QStringLiteral("video_adapters"),
    QStringLiteral("monitors"),
    QStringLiteral("printers"),
    QStringLiteral("power_options"),
    QStringLiteral("applications"),
    QStringLiteral("drivers"),
    QStringLiteral("services"),
    QStringLiteral("processes"),
    QStringLiteral("licenses"),
    QStringLiteral("network_adapters"),
    QStringLiteral("routes"),
    QStringLiteral("connections"),
    QStringLiteral("network_shares"),
    QStringLiteral("open_files"),
    QStringLiteral("environment_variables"),
    QStringLiteral("event_logs"),
    QStringLiteral("users"),
    QStringLiteral("user_groups"),
};

// The category in the header tells the view which pages get the reply; the name is the text the
// tests look for on the summary page and in its report.
SystemInfo computerReply(const std::string& name)
{
    SystemInfo reply;
    reply.mutable_header()->set_category(kSystemInfo_Computer);
    reply.mutable_computer()->set_name(name);
    return reply;
}

// Each test gets a fresh view with no replies and nothing pending, because the framework builds a
// new fixture per test.
class SysInfoViewTest : public testing::Test
{
protected:
    SysInfoViewTest()
    {
        // The lambda runs directly inside the emission, so a request is already in sent when the
        // call that caused it returns. It copies the request, since the reference need not outlive
        // the signal.
        QObject::connect(&view, &SysInfoView::sig_systemInfoRequest,
                         [this](const SystemInfoRequest& request) { sent.push_back(request); });
        // A fixed size gives the splitter a known width to share out; the saved-state test splits
        // it as 300 + 690 = 990.
        view.resize(990, 703);
    }

    QTreeWidget* categoryTree() const
    {
        return view.findChild<QTreeWidget*>(QStringLiteral("tree_category"));
    }
    QAction* action(const char* name) const
    {
        return view.findChild<QAction*>(QString::fromLatin1(name));
    }
    // The page in the page area.
    SysInfoWidget* pageOnScreen() const
    {
        SysInfoWidget* shown = nullptr;
        for (SysInfoWidget* page : view.findChildren<SysInfoWidget*>())
        {
            // Tests the page's own hidden flag. isVisible would be false for every page here,
            // because the window around them is never shown.
            if (!page->isHidden())
            {
                // The failure does not end the loop, so with two pages on screen the later one is
                // returned and the test is still marked as failed.
                EXPECT_EQ(shown, nullptr) << "two pages on screen";
                shown = page;
            }
        }
        return shown;
    }
    // Takes the widget's object name, such as SysInfoServices, and not the page key, such as
    // services. An unknown name gives null, which callers use unchecked, so a renamed page has to
    // be renamed here too.
    SysInfoWidget* page(const char* object_name) const
    {
        return view.findChild<SysInfoWidget*>(QString::fromLatin1(object_name));
    }
    std::vector<std::string> sentCategories() const
    {
        std::vector<std::string> categories;
        for (const SystemInfoRequest& request : sent) categories.push_back(request.category());
        return categories;
    }
    // Builds the list anew at each call and returns a copy of the entry. The refreshing and
    // has_data flags are those of that moment, so ask again after each reply.
    SysInfoView::Page pageEntry(const QString& key) const
    {
        for (const SysInfoView::Page& entry : view.pages())
        {
            if (entry.key == key)
                return entry;
        }
        // Fails the test but lets it run on with a default entry, because a function that returns
        // a value cannot use a fatal assertion.
        ADD_FAILURE() << "no page " << key.toStdString();
        return {};
    }

    SysInfoView view{nullptr};
    std::vector<SystemInfoRequest> sent;
};

}  // namespace

TEST_F(SysInfoViewTest, StartsOnTheSummaryWithExportDisabled)
{
    QTreeWidget* tree = categoryTree();
    // Fatal, because the loop below dereferences five top-level items and topLevelItem gives null
    // past the end.
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    QStringList top;
    for (int i = 0; i < 5; ++i)
    {
        top.append(tree->topLevelItem(i)->text(0));
        EXPECT_TRUE(tree->topLevelItem(i)->isExpanded());
    }
    EXPECT_EQ(top, (QStringList{QStringLiteral("Summary"), QStringLiteral("Hardware"),
                                QStringLiteral("Software"), QStringLiteral("Network"),
                                QStringLiteral("Operating System")}));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_EQ(pageOnScreen(), page("SysInfoSummary"));
    // Building the view sends no request by itself; the owner has to call onRefresh or trigger the
    // action.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(view.sizeHint(), QSize(990, 703));

    // Versions alone are not enough to export: Save and Print stay disabled until a reply brings
    // data for the page. The router version is a null one here.
    view.setVersions(QVersionNumber(3, 6, 1), QVersionNumber(3, 6, 0), QVersionNumber());
    EXPECT_FALSE(action("action_save")->isEnabled());
    EXPECT_FALSE(action("action_print")->isEnabled());
    EXPECT_TRUE(action("action_refresh")->isEnabled());

    view.onSystemInfo(computerReply("HOST1"));
    EXPECT_TRUE(action("action_save")->isEnabled());
    EXPECT_TRUE(action("action_print")->isEnabled());
    EXPECT_EQ(view.fileActions(), (QList<QAction*>{action("action_save"), action("action_print")}));
    EXPECT_EQ(view.viewActions(), QList<QAction*>{action("action_refresh")});
}

TEST_F(SysInfoViewTest, ChoosingAGroupChangesNothing)
{
    view.onSystemInfo(computerReply("HOST1"));
    QTreeWidget* tree = categoryTree();
    // A group item has no page of its own, so the summary stays on screen and the export actions
    // keep the state they had for it.
    tree->setCurrentItem(tree->topLevelItem(1));  // Hardware
    EXPECT_EQ(pageOnScreen(), page("SysInfoSummary"));
    EXPECT_TRUE(action("action_save")->isEnabled());
}

TEST_F(SysInfoViewTest, ShowPageByKey)
{
    struct Case
    {
        QString key;
        bool shown;
        const char* on_screen;
    };
    // The cases run in order on one view, so a refused key must leave the page of the case before
    // it. Keys are case-sensitive, a group name is not a key, and asking for the page already on
    // screen still returns true.
    const Case cases[] = {
        {QStringLiteral("services"), true, "SysInfoServices"},
        {QStringLiteral("Services"), false, "SysInfoServices"},
        {QString(), false, "SysInfoServices"},
        {QStringLiteral("Hardware"), false, "SysInfoServices"},
        {QStringLiteral("services"), true, "SysInfoServices"},
        {QStringLiteral("event_logs"), true, "SysInfoEventLogs"},
        {QStringLiteral("summary"), true, "SysInfoSummary"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(view.showPage(c.key), c.shown) << c.key.toStdString();
        EXPECT_EQ(pageOnScreen(), page(c.on_screen)) << c.key.toStdString();
    }
    // Changing pages sends no request, even for pages that have no data yet.
    EXPECT_TRUE(sent.empty());

    // Routes is number 16 in kKeys counted from 0, while in kRefreshOrder it is number 17. The log
    // line has to give the category together with the page's place.
    const QString log = test::capturedLog([this] { view.showPage(QStringLiteral("routes")); });
    EXPECT_TRUE(log.contains(QStringLiteral("Current category changed:"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromLatin1(kSystemInfo_Routes)));
    EXPECT_TRUE(log.contains(QStringLiteral("(16)")));
}

TEST_F(SysInfoViewTest, RefreshAsksForEachCategoryOnceInPageOrder)
{
    view.onRefresh();
    EXPECT_EQ(sentCategories(), kRefreshOrder);
    // Event logs are number 16 of the refresh, counted from 0, and carry parameters of their own.
    // A category added before them in kRefreshOrder moves this index and the one in the loop
    // below.
    const SystemInfoRequest& event_logs = sent[16];
    ASSERT_TRUE(event_logs.has_event_logs_data());
    EXPECT_EQ(event_logs.event_logs_data().type(),
              proto::system_info::EventLogs_Event::TYPE_SYSTEM);
    EXPECT_EQ(event_logs.event_logs_data().record_count(), 1000u);
    EXPECT_TRUE(event_logs.event_logs_data().cursor().empty());
    EXPECT_EQ(event_logs.event_logs_data().direction(),
              proto::system_info::EventLogsData::DIRECTION_OLDER);
    // No other request may carry event-log parameters; the rest are told apart by their category.
    for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i].has_event_logs_data(), i == 16) << i;

    // Still pending or not, every category is asked for again.
    sent.clear();
    // This time through the tool bar action instead of the slot. No reply came in between, so
    // every category is still waiting when it is asked for again.
    action("action_refresh")->trigger();
    EXPECT_EQ(sentCategories(), kRefreshOrder);
}

TEST_F(SysInfoViewTest, RepliesReachThePagesOfTheirCategoryAndClearTheWait)
{
    // Drives and smart are fed by one category, so a single reply has to end the wait of both.
    view.onRefresh();
    EXPECT_TRUE(pageEntry(QStringLiteral("drives")).refreshing);
    EXPECT_TRUE(pageEntry(QStringLiteral("smart")).refreshing);
    EXPECT_TRUE(pageEntry(QStringLiteral("summary")).refreshing);

    // A reply without the field disables both drive pages; one with it enables them again.
    SystemInfo drives;
    // Only the header is set. The missing physical_drives field is what disables the trees, while
    // the category alone is enough to clear the wait.
    drives.mutable_header()->set_category(kSystemInfo_Drives);
    view.onSystemInfo(drives);
    EXPECT_FALSE(pageEntry(QStringLiteral("drives")).refreshing);
    EXPECT_FALSE(pageEntry(QStringLiteral("smart")).refreshing);
    EXPECT_FALSE(page("SysInfoDrives")->treeWidget()->isEnabled());
    EXPECT_FALSE(page("SysInfoSmart")->treeWidget()->isEnabled());
    // The printers page had no reply, so its tree must not be touched by one for another category.
    EXPECT_TRUE(page("SysInfoPrinters")->treeWidget()->isEnabled());

    // The mutable accessor marks the field as present although it holds no drive, so an empty list
    // counts as an answer and a missing one does not.
    drives.mutable_physical_drives();
    view.onSystemInfo(drives);
    EXPECT_TRUE(page("SysInfoDrives")->treeWidget()->isEnabled());
    EXPECT_TRUE(page("SysInfoSmart")->treeWidget()->isEnabled());

    // The summary waits for all three of its categories.
    view.onSystemInfo(computerReply("HOST1"));
    // This reply and the next carry just their category. With the computer reply already in, the
    // summary still waits for the logical drives after this one and stops waiting after the next.
    SystemInfo os;
    os.mutable_header()->set_category(kSystemInfo_OperatingSystem);
    view.onSystemInfo(os);
    EXPECT_TRUE(pageEntry(QStringLiteral("summary")).refreshing);
    SystemInfo logical;
    logical.mutable_header()->set_category(kSystemInfo_LogicalDrives);
    view.onSystemInfo(logical);
    EXPECT_FALSE(pageEntry(QStringLiteral("summary")).refreshing);
    EXPECT_TRUE(pageEntry(QStringLiteral("summary")).has_data);

    // A reply without a header or of an unknown category changes no wait.
    view.onSystemInfo(SystemInfo());
    EXPECT_TRUE(pageEntry(QStringLiteral("routes")).refreshing);
}

TEST_F(SysInfoViewTest, ReplyNobodyAskedForIsShown)
{
    // There was no refresh, so no category is waiting; the reply must be shown all the same.
    view.onSystemInfo(computerReply("UNASKED"));
    const QTreeWidget* summary = page("SysInfoSummary")->treeWidget();
    // Fatal, because the next line follows the first item down to its first child, whose column 1
    // holds the value.
    ASSERT_GT(summary->topLevelItemCount(), 0);
    EXPECT_EQ(summary->topLevelItem(0)->child(0)->text(1), QStringLiteral("UNASKED"));
}

TEST_F(SysInfoViewTest, PageListInTreeOrder)
{
    const QList<SysInfoView::Page> pages = view.pages();
    // Fatal, because the checks below index the list directly, up to entry 21, which is
    // event_logs.
    ASSERT_EQ(pages.size(), 24);
    QStringList keys;
    for (const SysInfoView::Page& entry : pages) keys.append(entry.key);
    EXPECT_EQ(keys, kKeys);
    EXPECT_EQ(pages[0].name, QStringLiteral("Summary"));
    // The summary stands at the top level of the tree, so it has no group name; the other pages
    // name the top-level item they sit under.
    EXPECT_TRUE(pages[0].group.isEmpty());
    EXPECT_EQ(pages[1].name, QStringLiteral("DMI"));
    EXPECT_EQ(pages[1].group, QStringLiteral("Hardware"));
    EXPECT_EQ(pages[21].group, QStringLiteral("Operating System"));
    for (const SysInfoView::Page& entry : pages)
    {
        EXPECT_FALSE(entry.has_data);
        EXPECT_FALSE(entry.refreshing);
    }
}

TEST_F(SysInfoViewTest, SavedStateHoldsTheSplitterAndEveryPage)
{
    const QVariantMap state = view.saveState();
    // A QVariantMap gives its keys sorted, so this order says nothing about the order in which
    // they were saved.
    EXPECT_EQ(state.keys(), (QStringList{QStringLiteral("pages"), QStringLiteral("splitter")}));
    const QVariantMap pages = state.value(QStringLiteral("pages")).toMap();
    EXPECT_EQ(pages.size(), 24);
    // Together with the size of 24 above, finding each key here shows that the map holds exactly
    // these pages, including those never put on screen.
    for (const QString& key : kKeys)
        EXPECT_TRUE(pages.value(key).toMap().contains(QStringLiteral("columns")))
            << key.toStdString();

    auto* splitter = view.findChild<QSplitter*>(QStringLiteral("splitter"));
    splitter->setSizes({300, 690});
    // Reads back what the splitter really made of the request, since it may adjust the numbers,
    // and compares with that instead of 300 and 690.
    const QList<int> sizes = splitter->sizes();
    // A state without a splitter entry, as on a first start, must leave the current layout alone.
    view.restoreState({});
    EXPECT_EQ(splitter->sizes(), sizes);

    // A new view takes the state, pages included.
    page("SysInfoRoutes")->treeWidget()->setColumnWidth(1, 222);
    // The routes page is not on screen, so its changed column width shows that hidden pages are
    // saved and restored as well.
    const QVariantMap saved = view.saveState();
    SysInfoView other(nullptr);
    other.resize(990, 703);
    other.restoreState(saved);
    EXPECT_EQ(other.findChild<SysInfoWidget*>(QStringLiteral("SysInfoRoutes"))
                  ->treeWidget()
                  ->columnWidth(1),
              222);
}

TEST_F(SysInfoViewTest, SaveWritesThePageOnScreenOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    view.onSystemInfo(computerReply("HOST1"));
    QString answer = path;
    // The callback reads answer by reference, so the test picks what the next dialog returns by
    // changing that variable.
    view.setSaveFileDialog([&answer](QWidget*) { return answer; });

    // The helper runs the action and returns the texts of the message boxes that came up, so an
    // empty list means the save reported nothing.
    EXPECT_TRUE(test::answerMessageBoxes([this] { action("action_save")->trigger(); }).isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<td>HOST1</td>"));
    // One table means that just the page on screen was written, not a report of several pages.
    EXPECT_EQ(html.count("<table"), 1);

    // Cancelled: nothing written, nothing shown.
    answer.clear();
    // An empty path is how the dialog callback reports a cancel, which must not be taken for a
    // failed save.
    EXPECT_TRUE(test::answerMessageBoxes([this] { action("action_save")->trigger(); }).isEmpty());

    // The temporary directory has no folder called missing, so the file cannot be created. The
    // name also holds markup characters.
    answer = dir.filePath(QStringLiteral("missing/<b>report</b>.html"));
    const QStringList boxes =
        test::answerMessageBoxes([this] { action("action_save")->trigger(); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Failed to save file: ")))
        << boxes[0].toStdString();
    // Some text has to follow the fixed prefix; its wording is left open.
    EXPECT_GT(boxes[0].size(), QStringLiteral("Failed to save file: ").size());
}

// A page that shows less than the host sent (a list cut to its first entries by the cut of the
// payload or by the page, a text cut short) says so in one line above its rows and in the report
// saved of it; the next reply that is whole says nothing.
TEST_F(SysInfoViewTest, APageThatShowsACutReplySaysSoOnScreenAndInTheSavedReport)
{
    // Each case fills a reply cut as the notice says, or a whole one like it.
    const auto count = [](bool cut) { return cut ? 1001 : 3; };
    // 70 * 1024 is 71,680 bytes, above the 65,536 of 64 kB, so that text is cut; one of 10 bytes
    // stays whole.
    const auto text = [](bool cut) { return std::string(cut ? 70 * 1024 : 10, 't'); };
    const QString one_list = QStringLiteral(
        "The host sent a list of more than 1000 entries; only the first 1000 are shown.");
    // One page with one kind of cut. fill is called twice, each time on a new reply: first with
    // cut true, which must bring up the notice, then with false, which must take it away.
    struct Case
    {
        const char* key;
        std::string category;
        std::function<void(SystemInfo*, bool cut)> fill;
        QString notice;
    };
    const Case cases[] = {
        {"dmi", kSystemInfo_Dmi,
         [&](SystemInfo* r, bool cut)
         {
             // Two lists of 1001 entries each go over the limit of 1000, which turns the notice
             // into its plural form.
             for (int i = 0; i < count(cut); ++i)
             {
                 r->mutable_dmi()->add_bios();
                 r->mutable_dmi()->add_cache();
             }
         },
         QStringLiteral("The host sent lists of more than 1000 entries; only the first 1000 of "
                        "each are shown.")},
        {"dmi", kSystemInfo_Dmi,
         [&](SystemInfo* r, bool cut)
         {
             // One list and one text are cut in the same reply, so both sentences appear in one
             // notice, the list first.
             for (int i = 0; i < count(cut); ++i) r->mutable_dmi()->add_memory_device();
             r->mutable_dmi()->add_bios()->set_vendor(text(cut));
         },
         one_list +
             QStringLiteral(" The host sent a text longer than 64 kB; only its start is shown.")},
        {"drives", kSystemInfo_Drives,
         [&](SystemInfo* r, bool cut)
         {
             for (int i = 0; i < count(cut); ++i) r->mutable_physical_drives()->add_drive();
         },
         one_list},
        {"video_adapters", kSystemInfo_VideoAdapters,
         [&](SystemInfo* r, bool cut)
         {
             for (int i = 0; i < count(cut); ++i) r->mutable_video_adapters()->add_adapter();
         },
         one_list},
        {"monitors", kSystemInfo_Monitors,
         [&](SystemInfo* r, bool cut)
         {
             for (int i = 0; i < count(cut); ++i)
                 r->mutable_monitors()->add_monitor()->set_system_name("M");
         },
         one_list},
        {"power_options", kSystemInfo_PowerOptions,
         [&](SystemInfo* r, bool cut)
         {
             for (int i = 0; i < count(cut); ++i) r->mutable_power_options()->add_battery();
         },
         one_list},
        {"routes", kSystemInfo_Routes,
         [&](SystemInfo* r, bool cut)
         {
             // Two long texts in different fields and different routes are counted together as 2.
             // The list of two routes is itself far below the limit.
             r->mutable_routes()->add_route()->set_destonation(text(cut));
             r->mutable_routes()->add_route()->set_gateway(text(cut));
         },
         QStringLiteral(
             "The host sent 2 texts longer than 64 kB; only the start of each is shown.")},
        // The event-log page tells of its own cut, and only once.
        {"event_logs", kSystemInfo_EventLogs,
         [&](SystemInfo* r, bool cut)
         {
             // Gives 1002 events when cut and 4 when whole. The request asks for 1000, and the
             // page words its own notice, so the general one for lists must not appear beside it.
             for (int i = 0; i < count(cut) + 1; ++i) r->mutable_event_logs()->add_event();
         },
         QStringLiteral("The host sent more events than the 1000 asked for; only the first 1000 "
                        "are shown.")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    view.setSaveFileDialog([&path](QWidget*) { return path; });
    const auto saved = [&]
    {
        // Removes the report of the save before, so that a save that writes nothing cannot pass on
        // the old file.
        QFile::remove(path);
        EXPECT_TRUE(
            test::answerMessageBoxes([this] { action("action_save")->trigger(); }).isEmpty());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    };
    // As the window takes a payload: cut, parsed, then shown with what the cut dropped.
    const auto show = [this](const SystemInfo& reply)
    {
        // The cut works on the serialized bytes, before parsing. The parsed reply is already short
        // and cannot tell what it lost, so the cuts have to travel beside it to the pages.
        SysInfoRequester::Cuts cuts;
        const QByteArray cut =
            SysInfoRequester::cutLists(QByteArray::fromStdString(reply.SerializeAsString()), &cuts);
        auto parsed = std::make_shared<SystemInfo>();
        // A fatal assertion leaves just this lambda, so the caller has to check for it.
        ASSERT_TRUE(parsed->ParseFromArray(cut.constData(), static_cast<int>(cut.size())));
        view.showReply(std::move(parsed), cuts);
    };

    for (const Case& c : cases)
    {
        // Two cases share the key dmi, so the notice is added to tell them apart in a failure.
        SCOPED_TRACE(std::string(c.key) + ": " + c.notice.toStdString());
        // The page is put on screen before its reply arrives, because the label and the saved
        // report are both read from the page on screen.
        ASSERT_TRUE(view.showPage(QString::fromLatin1(c.key)));
        SystemInfo reply;
        reply.mutable_header()->set_category(c.category);
        c.fill(&reply, true);
        // Stops the test when show failed to parse the payload; otherwise the checks below would
        // run on a page without the reply.
        ASSERT_NO_FATAL_FAILURE(test::capturedLog([&] { show(reply); }));

        SysInfoWidget* page = pageOnScreen();
        ASSERT_NE(page, nullptr);
        const auto* label = page->findChild<QLabel*>(QStringLiteral("label_cut"));
        ASSERT_NE(label, nullptr);
        // Asks whether the label would be seen if the page were, since the page itself is not
        // really visible in a window that is never shown.
        EXPECT_TRUE(label->isVisibleTo(page));
        EXPECT_EQ(label->text(), c.notice);
        const QString html = saved();
        // Exactly one paragraph: a notice given by both the page and the general cut, or split in
        // two, would raise the count.
        EXPECT_EQ(html.count(QStringLiteral("<p>")), 1);
        EXPECT_TRUE(html.contains(QStringLiteral("<p>") + c.notice.toHtmlEscaped() +
                                  QStringLiteral("</p>")))
            << html.left(2000).toStdString();

        // Whole: nothing to tell.
        SystemInfo whole;
        whole.mutable_header()->set_category(c.category);
        c.fill(&whole, false);
        // Same category, same page: the whole reply replaces the cut one, and the label found
        // above must now be hidden and its paragraph gone from the report.
        show(whole);
        EXPECT_FALSE(label->isVisibleTo(page));
        EXPECT_FALSE(saved().contains(QStringLiteral("<p>")));
    }
}

TEST_F(SysInfoViewTest, PrintsThePageOnScreenOnlyWhenAccepted)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    view.onSystemInfo(computerReply("HOST1"));

    bool accept = false;
    int dialogs = 0;
    // Stands in for the print dialog and points the printer at a PDF file, so no real printer is
    // needed. accept is read by reference at each call, so the test can refuse first and accept
    // later.
    view.setPrintDialog(
        [&](QPrinter* printer, QWidget* parent)
        {
            ++dialogs;
            EXPECT_EQ(parent, &view);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return accept;
        });

    action("action_print")->trigger();
    EXPECT_EQ(dialogs, 1);
    // The output file name was already set when the dialog was refused, so a missing file shows
    // that printing never started.
    EXPECT_FALSE(QFile::exists(pdf));

    accept = true;
    action("action_print")->trigger();
    EXPECT_EQ(dialogs, 2);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PDF file starts with this signature, so the check proves that a document was written
    // without depending on its layout.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}
