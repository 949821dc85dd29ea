#include "common/sys_info/sys_info_report.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

QTreeWidgetItem* item(const QStringList& texts, const QList<QTreeWidgetItem*>& children = {})
{
    auto* result = new QTreeWidgetItem(texts);
    result->addChildren(children);
    return result;
}

QList<int> levels(const SysInfoReport::Table& table)
{
    QList<int> result;
    for (const SysInfoReport::Row& row : table.rows) result.append(row.level);
    return result;
}

}  // namespace

TEST(SysInfoReportTreeTest, TreeGivesEveryColumnAndItemDepthFirst)
{
    QTreeWidget tree;
    tree.setHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    tree.setColumnHidden(1, true);
    tree.addTopLevelItem(item({QStringLiteral("p1"), QStringLiteral("hidden"), QStringLiteral("x")},
                              {item({QStringLiteral("c1")}), item({QStringLiteral("c2")})}));
    tree.addTopLevelItem(item({QStringLiteral("p2")}, {item({QStringLiteral("c3")})}));
    tree.collapseAll();

    SysInfoReport report;
    report.addTree(QStringLiteral("Title"), &tree);
    ASSERT_EQ(report.tables().size(), 1);
    const SysInfoReport::Table& table = report.tables()[0];
    EXPECT_EQ(table.title, QStringLiteral("Title"));
    EXPECT_EQ(table.columns,
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(levels(table), (QList<int>{0, 1, 1, 0, 1}));
    EXPECT_EQ(table.rows[0].values,
              (QStringList{QStringLiteral("p1"), QStringLiteral("hidden"), QStringLiteral("x")}));
    EXPECT_EQ(table.rows[2].values, (QStringList{QStringLiteral("c2"), QString(), QString()}));

    const QString html = report.toString();
    EXPECT_EQ(html.count(QStringLiteral("<td style=\"padding-left: 15px;\">")), 3);
}

TEST(SysInfoReportTreeTest, NothingFromAnEmptyOrMissingTree)
{
    QTreeWidget empty;
    empty.setHeaderLabels({QStringLiteral("A")});
    SysInfoReport report;
    report.addTree(QString(), nullptr);
    report.addTree(QString(), &empty);
    report.addItems(QString(), {QStringLiteral("A")}, {});
    EXPECT_TRUE(report.tables().isEmpty());
}

TEST(SysInfoReportTreeTest, ItemsWithoutColumnTitlesGiveEmptyRows)
{
    std::unique_ptr<QTreeWidgetItem> top(
        item({QStringLiteral("x")}, {item({QStringLiteral("y")})}));
    SysInfoReport report;
    report.addItems(QString(), {}, {top.get()});
    ASSERT_EQ(report.tables().size(), 1);
    EXPECT_EQ(levels(report.tables()[0]), (QList<int>{0, 1}));
    EXPECT_TRUE(report.toString().contains(QStringLiteral("border=\"1\"><tr/><tr/></table>")));
    EXPECT_FALSE(report.toString().contains(QStringLiteral("<th")));
}

// Children come in the order the tree shows them, a pending sort applied.
TEST(SysInfoReportTreeTest, RowsFollowTheTreesSortOrder)
{
    QTreeWidget tree;
    tree.setHeaderLabels({QStringLiteral("Name")});
    tree.addTopLevelItem(
        item({QStringLiteral("b")}, {item({QStringLiteral("z")}), item({QStringLiteral("y")})}));
    tree.addTopLevelItem(item({QStringLiteral("a")}));
    tree.setSortingEnabled(true);
    tree.sortByColumn(0, Qt::AscendingOrder);

    SysInfoReport report;
    report.addTree(QString(), &tree);
    QStringList names;
    for (const SysInfoReport::Row& row : report.tables()[0].rows) names.append(row.values[0]);
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("y"),
                                  QStringLiteral("z")}));
}
