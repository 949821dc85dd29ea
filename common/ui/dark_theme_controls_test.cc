// The controls that Fusion draws from shades of the window colour, as the application shows them
// in each theme: check boxes in forms, item views and menus, the selected tab, and the grey
// one-colour icons. Each picture is measured: what marks the control must stand out from what
// surrounds it (contrast 3:1, the usual floor for graphical objects).

#include "base/gui/gui_application.h"
#include "base/gui/ink_icon_engine.h"
#include "common/ui/password_edit.h"
#include "common/ui/ui_test_util.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

constexpr double kMinContrast = 3.0;

// Light is Fusion's own look, left as it is.
class DarkThemeControlsTest : public testing::Test
{
protected:
    void SetUp() override { GuiApplication::instance()->setTheme(QStringLiteral("dark")); }
    void TearDown() override { GuiApplication::instance()->setTheme(QStringLiteral("auto")); }
};

TEST_F(DarkThemeControlsTest, UncheckedCheckBoxesShow)
{
    QCheckBox box(QStringLiteral("Remember"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    EXPECT_GE(test::contrastInArea(box.grab().toImage(), indicator.adjusted(-2, -2, 2, 2)),
              kMinContrast);

    QTreeWidget tree;
    tree.setHeaderHidden(true);
    auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("Office")});
    item->setCheckState(0, Qt::Unchecked);
    tree.resize(300, 120);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QRect row = tree.visualItemRect(item);
    // The indicator sits at the row's start, no wider than the row is high.
    EXPECT_GE(test::contrastInArea(tree.viewport()->grab().toImage(),
                                   QRect(row.left(), row.top(), row.height() + 4, row.height())),
              kMinContrast);

    QMenu menu;
    QAction* action = menu.addAction(QStringLiteral("Show hidden files"));
    action->setCheckable(true);
    menu.popup(QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect entry = menu.actionGeometry(action);
    EXPECT_GE(
        test::contrastInArea(menu.grab().toImage(),
                             QRect(entry.left(), entry.top(), entry.height() + 4, entry.height())),
        kMinContrast);
    menu.hide();
}

TEST_F(DarkThemeControlsTest, SelectedTabStandsOut)
{
    QTabBar bar;
    bar.addTab(QStringLiteral("Management"));
    bar.addTab(QStringLiteral("Office PC"));
    bar.setCurrentIndex(1);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    const QImage image = bar.grab().toImage();
    // Down the middle of the selected tab, some mark differs clearly from the face of the
    // unselected one.
    const QRect other = bar.tabRect(0);
    const QColor face = image.pixelColor(other.center().x(), other.top() + other.height() / 3);
    const QRect selected = bar.tabRect(1);
    double best = 1.0;
    for (int y = selected.top(); y <= selected.bottom(); ++y)
    {
        best = std::max(
            best, InkIconEngine::contrastRatio(image.pixelColor(selected.center().x(), y), face));
    }
    EXPECT_GE(best, kMinContrast);
}

TEST_F(DarkThemeControlsTest, PasswordFieldIconShows)
{
    PasswordEdit edit;
    edit.setShowPasswordButtonVisible(true);
    edit.resize(240, edit.sizeHint().height());
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // The eye at the trailing end, over the field's base colour.
    const int side = edit.height();
    EXPECT_GE(
        test::contrastInArea(edit.grab().toImage(),
                             QRect(edit.width() - side, 0, side, side).adjusted(2, 3, -2, -3)),
        kMinContrast);
}

}  // namespace
