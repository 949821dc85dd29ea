#include "common/sys_info/sys_info_widget_event_logs.h"

#include "common/sys_info/sys_info_report.h"
#include "common/sys_info/sys_info_view.h"
#include "messages/system_info_constants.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace
{

using proto::system_info::EventLogs_Event;
using proto::system_info::SystemInfo;

struct Event
{
    int level;
    int64_t time;
    uint32_t id;
    const char* description;
};

SystemInfo reply(std::initializer_list<Event> events)
{
    SystemInfo result;
    result.mutable_header()->set_category(kSystemInfo_EventLogs);
    auto* logs = result.mutable_event_logs();
    logs->set_at_newest(true);
    logs->set_at_oldest(true);
    for (const Event& e : events)
    {
        auto* event = logs->add_event();
        event->set_level(static_cast<EventLogs_Event::Level>(e.level));
        event->set_time(e.time);
        event->set_event_id(e.id);
        event->set_description(e.description);
    }
    return result;
}

QStringList ids(const QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(2));
    return texts;
}

bool sameIcon(const QIcon& icon, const char* path)
{
    return icon.pixmap(16).toImage() == QIcon(QString::fromLatin1(path)).pixmap(16).toImage();
}

}  // namespace

TEST(SysInfoWidgetEventLogsTest, ShortDescriptionIsOneLineOfAtMost150UnitsAndValidText)
{
    const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");  // Two UTF-16 units.
    struct Case
    {
        const char* name;
        QString description;
        QString shown;
    };
    const Case cases[] = {
        {"150 stays", QString(150, u'x'), QString(150, u'x')},
        {"151 is cut", QString(151, u'x'), QString(150, u'x') + QStringLiteral("...")},
        {"white space is simplified first", QStringLiteral("  a\n\tb  ") + QString(148, u'x'),
         QStringLiteral("a b ") + QString(146, u'x') + QStringLiteral("...")},
        {"a pair across the cut is left out", QString(149, u'x') + smile,
         QString(149, u'x') + QStringLiteral("...")},
        {"a pair that ends at the cut stays", QString(148, u'x') + smile + u'y',
         QString(148, u'x') + smile + QStringLiteral("...")},
        {"a pair inside 150 is not cut", QString(148, u'x') + smile, QString(148, u'x') + smile},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString shown = SysInfoWidgetEventLogs::shortDescription(c.description);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(shown.isValidUtf16());
    }
}

TEST(SysInfoWidgetEventLogsTest, LevelsRowsAndSorting)
{
    SysInfoWidgetEventLogs page(nullptr);
    QTreeWidget* tree = page.treeWidget();
    // Two events one second apart read alike in the short format; ids compare as text.
    page.setSystemInfo(reply({{2, 1700000001, 20, "info"},
                              {4, 1700000000, 100, "warning"},
                              {8, 1700000002, 3, "error"},
                              {16, 1699999000, 7, "success"},
                              {32, 1699998000, 8, "failure"},
                              {64, 1699997000, 9, "unknown"}}));

    // At first the newest stand on top, and the top row is current.
    EXPECT_EQ(ids(tree), (QStringList{u"3"_s, u"20"_s, u"100"_s, u"7"_s, u"8"_s, u"9"_s}));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    tree->sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(ids(tree), (QStringList{u"9"_s, u"8"_s, u"7"_s, u"100"_s, u"20"_s, u"3"_s}));
    tree->sortItems(2, Qt::AscendingOrder);
    EXPECT_EQ(ids(tree), (QStringList{u"100"_s, u"20"_s, u"3"_s, u"7"_s, u"8"_s, u"9"_s}));

    struct Level
    {
        const char* id;
        const char* text;
        const char* icon;
    };
    const Level levels[] = {
        {"20", "Information", SysInfoWidget::kInfoIcon},
        {"100", "Warning", SysInfoWidget::kBoxImportantIcon},
        {"3", "Error", SysInfoWidget::kHighImportanceIcon},
        {"7", "Audit Success", SysInfoWidget::kInfoIcon},
        {"8", "Audit Failure", SysInfoWidget::kBoxImportantIcon},
        {"9", "Unknown", SysInfoWidget::kInfoIcon},
    };
    for (const Level& level : levels)
    {
        SCOPED_TRACE(level.id);
        const QTreeWidgetItem* item =
            tree->findItems(QString::fromLatin1(level.id), Qt::MatchExactly, 2).value(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(1), QString::fromLatin1(level.text));
        EXPECT_TRUE(sameIcon(item->icon(0), level.icon));
    }
    EXPECT_FALSE(sameIcon(tree->topLevelItem(0)->icon(0), SysInfoWidget::kLogIcon));
}

TEST(SysInfoWidgetEventLogsTest, EmptyAndMissingPages)
{
    SysInfoWidgetEventLogs page(nullptr);
    QTreeWidget* tree = page.treeWidget();
    auto* pane = page.findChild<QPlainTextEdit*>(QStringLiteral("edit_description"));
    auto* label = page.findChild<QLabel*>(QStringLiteral("label_description"));
    auto* logs = page.findChild<QComboBox*>(QStringLiteral("combobox_type"));
    EXPECT_EQ(logs->currentText(), QStringLiteral("System"));

    page.setSystemInfo(reply({{2, 1, 1, "first\nline"}}));
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("first\nline"));
    EXPECT_TRUE(pane->isEnabled());
    EXPECT_TRUE(label->isEnabled());

    // No events: nothing listed, nothing described, nothing to report.
    page.setSystemInfo(reply({}));
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_TRUE(tree->isEnabled());
    EXPECT_TRUE(pane->toPlainText().isEmpty());
    EXPECT_FALSE(pane->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    SysInfoReport report;
    page.buildReport(&report);
    EXPECT_TRUE(report.tables().isEmpty());

    // A reply without the log: emptied and disabled, but another log may still be chosen.
    page.setSystemInfo(reply({{2, 1, 1, "x"}}));
    SystemInfo without;
    without.mutable_header()->set_category(kSystemInfo_EventLogs);
    page.setSystemInfo(without);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_FALSE(tree->isEnabled());
    EXPECT_TRUE(logs->isEnabled());
    EXPECT_FALSE(pane->isEnabled());
    for (auto move : {SysInfoWidgetEventLogs::FIRST, SysInfoWidgetEventLogs::PREVIOUS,
                      SysInfoWidgetEventLogs::NEXT, SysInfoWidgetEventLogs::LAST})
        EXPECT_FALSE(page.canMove(move));
    page.setSystemInfo(reply({{2, 1, 1, "x"}}));
    EXPECT_TRUE(tree->isEnabled());
}

namespace
{

// A page of |count| events, event id i for the i-th, between two cursors that the next move must
// send back.
SystemInfo pageOf(int count)
{
    SystemInfo result;
    result.mutable_header()->set_category(kSystemInfo_EventLogs);
    auto* logs = result.mutable_event_logs();
    logs->set_first_cursor("newer-end");
    logs->set_last_cursor("older-end");
    for (int i = 0; i < count; ++i)
    {
        auto* event = logs->add_event();
        event->set_level(EventLogs_Event::LEVEL_WARNING);
        event->set_time(1700000000 - i);
        event->set_event_id(static_cast<uint32_t>(i));
    }
    return result;
}

}  // namespace

TEST(SysInfoWidgetEventLogsTest, APageLongerThanAskedIsCutToItAndSaysSo)
{
    SysInfoView view(nullptr);
    auto* page = view.findChild<SysInfoWidgetEventLogs*>();
    ASSERT_NE(page, nullptr);
    QTreeWidget* tree = page->treeWidget();
    auto* notice = page->findChild<QLabel*>(QStringLiteral("label_cut"));
    ASSERT_NE(notice, nullptr);
    std::vector<proto::system_info::SystemInfoRequest> requests;
    QObject::connect(&view, &SysInfoView::sig_systemInfoRequest,
                     [&requests](const proto::system_info::SystemInfoRequest& request)
                     { requests.push_back(request); });
    view.onRefresh();

    struct Case
    {
        const char* name;
        int sent;
        int shown;
        bool cut;
    };
    // The page asks for 1000; honest pages of up to 1000 show whole.
    const Case cases[] = {
        {"a whole page", 1000, 1000, false},
        {"one more than asked", 1001, 1000, true},
        {"a flood", 100000, 1000, true},
        {"a short page", 3, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        view.onSystemInfo(pageOf(c.sent));
        EXPECT_EQ(tree->topLevelItemCount(), c.shown);
        EXPECT_EQ(notice->isVisibleTo(page), c.cut);
        if (c.cut)
        {
            EXPECT_EQ(notice->text(), QStringLiteral("The host sent more events than the 1000 "
                                                     "asked for; only the first 1000 are shown."));
        }

        // The first events sent are the ones kept, each row sharing its level's icon and text.
        QSet<uint32_t> ids;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            ids.insert(tree->topLevelItem(i)->text(2).toUInt());
        EXPECT_EQ(ids.size(), c.shown);
        EXPECT_TRUE(ids.contains(0));
        EXPECT_TRUE(ids.contains(static_cast<uint32_t>(c.shown - 1)));
        EXPECT_FALSE(ids.contains(static_cast<uint32_t>(c.shown)));
        const QIcon first = tree->topLevelItem(0)->icon(0);
        const QIcon last = tree->topLevelItem(c.shown - 1)->icon(0);
        EXPECT_EQ(first.cacheKey(), last.cacheKey());
        EXPECT_TRUE(
            tree->topLevelItem(0)->text(1).isSharedWith(tree->topLevelItem(c.shown - 1)->text(1)));
    }

    // The cut page still moves: neither end is reached, so every move is offered, and Next asks
    // for the events just older than the page.
    for (auto move : {SysInfoWidgetEventLogs::FIRST, SysInfoWidgetEventLogs::PREVIOUS,
                      SysInfoWidgetEventLogs::NEXT, SysInfoWidgetEventLogs::LAST})
        EXPECT_TRUE(page->canMove(move));
    view.onSystemInfo(pageOf(5000));
    requests.clear();
    ASSERT_TRUE(page->move(SysInfoWidgetEventLogs::NEXT));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].event_logs_data().cursor(), "older-end");
    EXPECT_EQ(requests[0].event_logs_data().record_count(), 1000u);

    // The next page, an honest one, takes the notice away.
    view.onSystemInfo(pageOf(1000));
    EXPECT_EQ(tree->topLevelItemCount(), 1000);
    EXPECT_FALSE(notice->isVisibleTo(page));
}
