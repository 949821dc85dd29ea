/*
 * Checks the devices page from the outside: what it lists, in which order, and what its menu
 * copies or searches for. The replies are built by devicesReply and the result is read back from
 * the tree in display order. The sort and menu tests show the page first, because they need a real
 * header and real item positions to work on.
 */
#include "common/sys_info/sys_info_widget_devices.h"

#include "common/sys_info/sys_info_page_test_util.h"
#include "messages/system_info_constants.h"

#include <QAction>
#include <QDesktopServices>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

// Builds a reply from name, vendor and ID triples. The name goes into the friendly name, and the
// description is left unset.
proto::system_info::SystemInfo devicesReply(const std::vector<std::array<const char*, 3>>& devices)
{
    proto::system_info::SystemInfo reply;
    auto* list = reply.mutable_windows_devices();
    for (const auto& [name, vendor, id] : devices)
    {
        auto* device = list->add_device();
        device->set_friendly_name(name);
        device->set_driver_vendor(vendor);
        device->set_device_id(id);
    }
    return reply;
}

// Sorting a tree widget moves its items, so walking them by index gives the order the user sees.
QStringList column(const QTreeWidget* tree, int index)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(index));
    return texts;
}

}  // namespace

TEST(SysInfoWidgetDevicesTest, Cases)
{
    EXPECT_EQ(SysInfoWidgetDevices(nullptr).category(), kSystemInfo_Devices);
    test::expectSysInfoPageCases(QStringLiteral("devices"),
                                 [] { return std::make_unique<SysInfoWidgetDevices>(nullptr); });
}

TEST(SysInfoWidgetDevicesTest, FixedWidthsAndTheUsersSortOrderKeptForTheNextReply)
{
    SysInfoWidgetDevices page(nullptr);
    QTreeWidget* tree = page.treeWidget();
    EXPECT_EQ(tree->columnWidth(0), 200);
    EXPECT_EQ(tree->columnWidth(1), 90);
    EXPECT_EQ(tree->columnWidth(2), 90);

    // The rows are sent as b, a, c and must come out as a, b, c.
    page.setSystemInfo(devicesReply({{"b", "2", "x"}, {"a", "3", "y"}, {"c", "1", "z"}}));
    EXPECT_EQ(column(tree, 0),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    // A click on the "Driver Vendor" header, then a click again: descending by vendor.
    page.resize(500, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QHeaderView* header = tree->header();
    // Ten pixels into the section keeps the click off the border, where it would start a resize
    // and not a sort.
    const QPoint vendor(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, vendor);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, vendor);
    EXPECT_EQ(column(tree, 1),
              (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));

    // By name, "d" would come first; by descending vendor, 9 comes before 5. The new rows
    // therefore show which order was kept.
    page.setSystemInfo(devicesReply({{"d", "5", "p"}, {"e", "9", "q"}}));
    EXPECT_EQ(column(tree, 1), (QStringList{QStringLiteral("9"), QStringLiteral("5")}));
    EXPECT_EQ(column(tree, 0), (QStringList{QStringLiteral("e"), QStringLiteral("d")}));
}

TEST(SysInfoWidgetDevicesTest, CopyValueFollowsThePointerAndSearchReadsTheName)
{
    SysInfoWidgetDevices page(nullptr);
    page.resize(500, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.setSystemInfo(devicesReply({{"Wi-Fi adapter & driver", "Intel", "PCI\\VEN_8086"}}));
    QTreeWidget* tree = page.treeWidget();
    QTreeWidgetItem* item = tree->topLevelItem(0);

    const QStringList menu = {QStringLiteral("Copy Row"), QStringLiteral("Copy Value"),
                              QStringLiteral("-"), QStringLiteral("Search in Google")};
    // Stands in for the pointer moving over column 2, so Copy Value must give the device ID.
    Q_EMIT tree->itemEntered(item, 2);
    EXPECT_EQ(test::contextMenuAt(item, QStringLiteral("Copy Value")), menu);
    EXPECT_EQ(test::clipboardText(), QStringLiteral("PCI\\VEN_8086"));

    test::UrlCatcher catcher;
    EXPECT_EQ(test::contextMenuAt(item, QStringLiteral("Search in Google")), menu);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].toString(QUrl::FullyEncoded),
              SysInfoWidget::searchUrl(QStringLiteral("Wi-Fi adapter & driver"))
                  .toString(QUrl::FullyEncoded));
    // The ampersand has to be encoded as %26, or the query would end at "adapter".
    EXPECT_TRUE(catcher.urls[0]
                    .toString(QUrl::FullyEncoded)
                    .endsWith(QStringLiteral("/search?q=Wi-Fi%20adapter%20%26%20driver")));
}
