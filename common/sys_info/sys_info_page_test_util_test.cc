#include "common/sys_info/sys_info_page_test_util.h"

#include "common/sys_info/sys_info_widget.h"
#include "common/text/formatter.h"

#include <QIcon>
#include <QSet>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The harness tells every page icon from every other by its looks alone.
TEST(SysInfoPageTestUtilTest, IconsAreNamedByHowTheyLook)
{
    const char* const icons[] = {
        SysInfoWidget::kBoxImportantIcon,
        SysInfoWidget::kCancelIcon,
        SysInfoWidget::kCertificateIcon,
        SysInfoWidget::kCheckIcon,
        SysInfoWidget::kComputerCaseIcon,
        SysInfoWidget::kComputerIcon,
        SysInfoWidget::kConnectedIcon,
        SysInfoWidget::kDayViewIcon,
        SysInfoWidget::kElectricalIcon,
        SysInfoWidget::kElectricityIcon,
        SysInfoWidget::kFanIcon,
        SysInfoWidget::kFeatureIcon,
        SysInfoWidget::kFileDocumentIcon,
        SysInfoWidget::kFlowChartIcon,
        SysInfoWidget::kFolderIcon,
        SysInfoWidget::kFrequencyIcon,
        SysInfoWidget::kGearIcon,
        SysInfoWidget::kHddIcon,
        SysInfoWidget::kHeartMonitorIcon,
        SysInfoWidget::kHighImportanceIcon,
        SysInfoWidget::kImacIcon,
        SysInfoWidget::kInfoIcon,
        SysInfoWidget::kIntegratedCircuitIcon,
        SysInfoWidget::kLockIcon,
        SysInfoWidget::kLockedUserIcon,
        SysInfoWidget::kLogIcon,
        SysInfoWidget::kMemoryIcon,
        SysInfoWidget::kMemorySlotIcon,
        SysInfoWidget::kMicrochipIcon,
        SysInfoWidget::kMotherboardIcon,
        SysInfoWidget::kNasIcon,
        SysInfoWidget::kNetworkCardIcon,
        SysInfoWidget::kOperatingSystemIcon,
        SysInfoWidget::kPrinterIcon,
        SysInfoWidget::kProcessorIcon,
        SysInfoWidget::kPs2MaleIcon,
        SysInfoWidget::kRestartIcon,
        SysInfoWidget::kSoftwareIcon,
        SysInfoWidget::kTemperatureIcon,
        SysInfoWidget::kUserAccountIcon,
        SysInfoWidget::kUserIcon,
        SysInfoWidget::kVideoCardIcon,
        SysInfoWidget::kVirtualMachineIcon,
    };
    for (const char* path : icons)
    {
        const QString file = QString::fromLatin1(path);
        EXPECT_EQ(test::iconName(QIcon(file)), file.mid(6).chopped(4)) << path;
    }
    EXPECT_EQ(test::iconName(QIcon()), QString());

    QPixmap red(16, 16);
    red.fill(Qt::red);
    EXPECT_EQ(test::iconName(QIcon(red)), QStringLiteral("?"));
}

TEST(SysInfoPageTestUtilTest, TreeDumpShowsDepthExpansionIconsAndState)
{
    QTreeWidget tree;
    tree.setObjectName(QStringLiteral("tree"));
    tree.setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("Id")});
    tree.setColumnHidden(2, true);
    auto* group = new QTreeWidgetItem(&tree, {QStringLiteral("Group")});
    group->setIcon(0, QIcon(QString::fromLatin1(SysInfoWidget::kHddIcon)));
    auto* row = new QTreeWidgetItem(group, {QStringLiteral("a"), QString(), QStringLiteral("c")});
    new QTreeWidgetItem(row, {QStringLiteral("two\nlines"), QStringLiteral("x"), QString()});
    new QTreeWidgetItem(&tree, {QString(), QStringLiteral("v")});
    group->setExpanded(true);
    tree.setCurrentItem(row);

    EXPECT_EQ(test::dumpTree(&tree).toStdString(),
              "tree: enabled; columns: Name | Value | Id (hidden)\n"
              "v [hdd] Group\n"
              "  > a |  | c  <= current\n"
              "    . two\\nlines | x\n"
              ".  | v");

    tree.setEnabled(false);
    tree.setRootIsDecorated(false);
    tree.setSortingEnabled(true);
    tree.sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(test::dumpTree(&tree).section(u'\n', 0, 0).toStdString(),
              "tree: disabled; columns: Name | Value | Id (hidden); flat; sorted by 1 descending");
}

TEST(SysInfoPageTestUtilTest, PathsFindItemsByTheirFirstColumn)
{
    QWidget page;
    auto* tree = new QTreeWidget(&page);
    tree->setObjectName(QStringLiteral("tree"));
    auto* group = new QTreeWidgetItem(tree, {QStringLiteral("G")});
    auto* child = new QTreeWidgetItem(group, {QStringLiteral("C")});

    EXPECT_EQ(test::itemByPath(tree, QStringLiteral("G/C")), child);
    EXPECT_EQ(test::itemByPath(tree, QStringLiteral("G/D")), nullptr);
    EXPECT_TRUE(test::setCurrentByPath(&page, QStringLiteral("tree: G/C")));
    EXPECT_EQ(tree->currentItem(), child);
    EXPECT_FALSE(test::setCurrentByPath(&page, QStringLiteral("other: G")));
    EXPECT_FALSE(test::setCurrentByPath(&page, QStringLiteral("G")));
}

TEST(SysInfoPageTestUtilTest, TimesReadTheSameOnEveryMachine)
{
    test::pinTimeZoneAndLocale();
    EXPECT_EQ(Formatter::timeToString(86400 + 3600 + 60).toStdString(), "2 Jan 1970 01:01:00");
}
