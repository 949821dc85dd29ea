#include "common/sys_info/sys_info_widget_processes.h"

#include "common/text/formatter.h"
#include "messages/system_info_constants.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

using proto::system_info::SystemInfo;

struct Process
{
    const char* name;
    uint32_t pid;
    int64_t memory;
    uint32_t sid;
    const char* user;
    const char* path;
};

SystemInfo reply(std::initializer_list<Process> processes)
{
    SystemInfo result;
    result.mutable_header()->set_category(kSystemInfo_Processes);
    auto* list = result.mutable_processes();
    for (const Process& p : processes)
    {
        auto* process = list->add_process();
        process->set_name(p.name);
        process->set_pid(p.pid);
        process->set_memory(p.memory);
        process->set_sid(p.sid);
        process->set_user(p.user);
        process->set_path(p.path);
    }
    return result;
}

QStringList column(const QTreeWidget* tree, int index)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(index));
    return texts;
}

constexpr int64_t kMiB = 1 << 20;

}  // namespace

TEST(SysInfoWidgetProcessesTest, NumericColumnsSortByValueAndTheOthersByText)
{
    SysInfoWidgetProcesses page(nullptr);
    QTreeWidget* tree = page.treeWidget();
    page.setSystemInfo(reply({{"b.exe", 10, 2048 * kMiB, 10, "u", "/z"},
                              {"c.exe", 9, 512 * kMiB, 9, "u", "/y"},
                              {"a.exe", 100, -1, 100, "u", "/x"}}));
    // "2 GB" sorts before "512 MB" as text; by bytes it comes after. A negative count shows no
    // size but still sorts as the smallest.
    tree->sortItems(0, Qt::AscendingOrder);
    ASSERT_EQ(column(tree, 2), (QStringList{QString(), Formatter::sizeToString(2048 * kMiB),
                                            Formatter::sizeToString(512 * kMiB)}));

    struct Case
    {
        int column;
        QStringList ascending_names;
    };
    const Case cases[] = {
        {0, {u"a.exe"_s, u"b.exe"_s, u"c.exe"_s}},
        {1, {u"c.exe"_s, u"b.exe"_s, u"a.exe"_s}},  // 9, 10, 100
        {2, {u"a.exe"_s, u"c.exe"_s, u"b.exe"_s}},  // -1, 512 MiB, 2 GiB
        {3, {u"c.exe"_s, u"b.exe"_s, u"a.exe"_s}},
        {5, {u"a.exe"_s, u"c.exe"_s, u"b.exe"_s}},  // "/x", "/y", "/z"
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.column);
        tree->sortItems(c.column, Qt::AscendingOrder);
        EXPECT_EQ(column(tree, 0), c.ascending_names);
        tree->sortItems(c.column, Qt::DescendingOrder);
        QStringList descending = c.ascending_names;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(column(tree, 0), descending);
    }
}

TEST(SysInfoWidgetProcessesTest, NamelessProcessesAndTheSystemUser)
{
    SysInfoWidgetProcesses page(nullptr);
    QTreeWidget* tree = page.treeWidget();
    page.setSystemInfo(reply({{"", 0, 0, 0, "someone", ""},
                              {"", 4, 0, 0, "", ""},
                              {"idle.exe", 0, 0, 0, "admin", ""},
                              {"app", 7, 0, 1, "alice", "/bin/app"}}));
    const QString none = Formatter::sizeToString(0);
    const QStringList expected[] = {
        {u"System Idle Process"_s, u"0"_s, none, u"0"_s, u"SYSTEM"_s, u""_s},
        {u"Unknown Process"_s, u"4"_s, none, u"0"_s, u""_s, u""_s},
        {u"idle.exe"_s, u"0"_s, none, u"0"_s, u"SYSTEM"_s, u""_s},
        {u"app"_s, u"7"_s, none, u"1"_s, u"alice"_s, u"/bin/app"_s},
    };
    tree->sortItems(0, Qt::AscendingOrder);
    QList<QStringList> shown;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
    {
        QStringList cells;
        for (int c = 0; c < tree->columnCount(); ++c) cells.append(tree->topLevelItem(i)->text(c));
        shown.append(cells);
    }
    QList<QStringList> wanted(std::begin(expected), std::end(expected));
    std::sort(wanted.begin(), wanted.end(),
              [](const QStringList& a, const QStringList& b) { return a[0] < b[0]; });
    EXPECT_EQ(shown, wanted);
}

TEST(SysInfoWidgetProcessesTest, CopyNameAndValueAreTheNameAndTheId)
{
    SysInfoWidgetProcesses page(nullptr);
    page.setSystemInfo(reply({{"", 4, 64 * kMiB, 2, "svc", "/p"}}));
    QTreeWidget* tree = page.treeWidget();
    tree->setCurrentItem(tree->topLevelItem(0));

    page.findChild<QAction*>(QStringLiteral("action_copy_value"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
    page.findChild<QAction*>(QStringLiteral("action_copy_name"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Unknown Process"));
    page.findChild<QAction*>(QStringLiteral("action_copy_row"))->trigger();
    EXPECT_EQ(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("Unknown Process 4 %1 2 svc /p").arg(Formatter::sizeToString(64 * kMiB)));
}
