/*
 * Drives a real tab bar with synthetic mouse events and checks its signals, then grabs it as an
 * image to check what it paints. The gesture tests share a fixture with three tabs. The style and
 * theme tests build bars of their own, because they need a particular style or a bar made after
 * the theme is set. The base class of the pages is tested here too, through a minimal subclass.
 */
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/main_window/tab.h"

#include "base/gui/gui_application.h"
#include "common/ui/ui_test_util.h"

#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// A bar of three tabs that do not fill it, so that it has an empty part on the right.
class TabBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Tabs that expanded would fill the 600 px, and the press on the empty part at x = 590
        // would then hit a tab.
        bar_.setExpanding(false);
        for (const char* title : {"One", "Two", "Three"}) bar_.addTab(QString::fromLatin1(title));
        bar_.resize(600, bar_.sizeHint().height());
        bar_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar_));
    }

    // Sends the event straight to the bar and returns once it is handled, so a signal it raises is
    // already in the spy. |button| is the one that changed, |buttons| those held during the event.
    void send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
              Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pos), QPointF(bar_.mapToGlobal(pos)), button, buttons,
                          Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QCoreApplication::sendEvent(&bar_, &event);
    }
    void press(const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, pos, button, button);
    }
    // A move changes no button, so only the held ones are given; the bar looks at those to tell a
    // drag from hovering.
    void move(const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        send(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void release(const QPoint& pos) { send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, {}); }

    QPoint tabCenter(int index) const { return bar_.tabRect(index).center(); }

    TabBar bar_;
};

// QRect's bottom() and right() are the last row and column inside it, hence the <= in the loops.
// An empty rectangle gives 0 instead of dividing by zero.
double meanLightness(const QImage& image, const QRect& rect)
{
    qint64 sum = 0;
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
    {
        for (int x = rect.left(); x <= rect.right(); ++x, ++count)
            sum += image.pixelColor(x, y).lightness();
    }
    return count ? double(sum) / count : 0.0;
}

}  // namespace

TEST_F(TabBarTest, OnlyLeavingTheBandAboveOrBelowDetachesTheTabUnderThePress)
{
    const int h = bar_.height();
    const int x = tabCenter(1).x();
    struct Case
    {
        const char* name;
        QPoint press;
        Qt::MouseButton button;
        QList<QPoint> moves;
        int requests;
    };
    // The edges follow from the strict comparison with a band of 30: y = -30 and y = h + 30 are
    // still inside, one pixel further is out. The x of most moves stays at the middle of the tab,
    // so height alone decides.
    const QList<Case> cases = {
        {"31 px above the top edge", tabCenter(1), Qt::LeftButton, {{x, -31}}, 1},
        {"30 px above stays in the band", tabCenter(1), Qt::LeftButton, {{x, -30}}, 0},
        {"31 px below the bottom edge", tabCenter(1), Qt::LeftButton, {{x, h + 31}}, 1},
        {"30 px below stays in the band", tabCenter(1), Qt::LeftButton, {{x, h + 30}}, 0},
        {"sideways never detaches",
         tabCenter(1),
         Qt::LeftButton,
         {{x + 400, h / 2}, {-300, h / 2}},
         0},
        {"one press, one request",
         tabCenter(1),
         Qt::LeftButton,
         {{x, -40}, {x, -80}, {x, h + 90}},
         1},
        {"press on the empty part", QPoint(590, h / 2), Qt::LeftButton, {{590, -200}}, 0},
        {"right button", tabCenter(1), Qt::RightButton, {{x, -200}}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new spy for each case, so the count starts at zero.
        QSignalSpy spy(&bar_, &TabBar::sig_tabDetachRequested);
        press(c.press, c.button);
        for (const QPoint& pos : c.moves) move(pos, c.button);
        ASSERT_EQ(spy.count(), c.requests);
        if (c.requests)
        {
            // The request carries the pressed tab and the position of the first move outside. In
            // "one press, one request" that is y = -40, although the pointer goes on to -80 and
            // then below the bar.
            EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
            EXPECT_EQ(spy.at(0).at(1).toPoint(), bar_.mapToGlobal(c.moves.first()));
        }
        // Ends the press, so the next case does not start with a tab still remembered or with Qt
        // in the middle of a drag.
        release(c.moves.last());
        // Three tabs in their order: the gesture never reorders them.
        EXPECT_EQ(bar_.tabText(1), QStringLiteral("Two"));
    }
}

// Only a left press sets the remembered tab. The right press on tab 2 comes after the left press
// on tab 0, and the request must still name tab 0.
TEST_F(TabBarTest, RightPressKeepsTheLeftPressAndReleaseClearsIt)
{
    QSignalSpy spy(&bar_, &TabBar::sig_tabDetachRequested);
    press(tabCenter(0));
    press(tabCenter(2), Qt::RightButton);
    move(QPoint(tabCenter(0).x(), -100));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);

    press(tabCenter(2));
    release(tabCenter(2));
    // The left button is reported as held, but the release has cleared the remembered tab, so the
    // count stays at the 1 from the first half.
    move(QPoint(tabCenter(2).x(), -100));
    EXPECT_EQ(spy.count(), 1);
}

// The button must report where its tab is now, not where it was when the button was made.
TEST_F(TabBarTest, CloseButtonRequestsThePresentIndexOfItsTab)
{
    for (int i = 0; i < bar_.count(); ++i)
    {
        EXPECT_EQ(bar_.tabButton(i, QTabBar::LeftSide), nullptr);
        auto* button = qobject_cast<QToolButton*>(bar_.tabButton(i, QTabBar::RightSide));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->size(), QSize(16, 16));
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(button->icon().isNull());
    }
    // Taken while its tab is at index 2; once tab 0 is removed, a click has to report 1.
    auto* third = qobject_cast<QToolButton*>(bar_.tabButton(2, QTabBar::RightSide));
    bar_.removeTab(0);

    QSignalSpy spy(&bar_, &QTabBar::tabCloseRequested);
    third->click();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);

    // A button that no tab holds any more requests nothing.
    bar_.setTabButton(1, QTabBar::RightSide, nullptr);
    // The button is off its tab but still alive as a child of the bar, so it can be clicked: the
    // search through the tabs finds no match and nothing is emitted. It is then deleted by hand.
    third->click();
    EXPECT_EQ(spy.count(), 1);
    delete third;
}

// With a height of 30 the band reaches from -30 to 60, both included. A bar of height 0 still has
// the band, from -30 to 30.
TEST(TabBarPulseTest, OnlyPointsBeyondThirtyPixelsAboveOrBelowLeaveTheBand)
{
    // (y, bar height, outside)
    const QList<std::tuple<int, int, bool>> cases = {
        {-31, 30, true}, {-30, 30, false}, {0, 30, false},  {15, 30, false},
        {60, 30, false}, {61, 30, true},   {-500, 0, true}, {31, 0, true},
    };
    for (const auto& [y, height, outside] : cases)
        EXPECT_EQ(TabBar::isOutsideDetachBand(y, height), outside) << y << " " << height;
}

TEST(TabBarPulseTest, AlphaRisesToTheHalfPeriodAndFallsBack)
{
    // 33 ms, the first tick, gives 2 * 0.04125 * 220 = 18.15, cut to 18; 799 ms gives 0.55, cut to
    // 0. 200 and 600 lie at equal distances from the peak and so share 110.
    const QList<std::pair<qint64, int>> cases = {{0, 0},     {33, 18},   {200, 110},
                                                 {400, 220}, {600, 110}, {799, 0}};
    for (const auto& [phase, alpha] : cases) EXPECT_EQ(TabBar::pulseAlpha(phase), alpha) << phase;
}

TEST_F(TabBarTest, DropTargetPulsesOnlyWhileSetAndFramesOnlyAVisibleTab)
{
    // The reference for the later comparisons: once the target is cleared the bar must match it
    // pixel for pixel.
    const QImage plain = bar_.grab().toImage();

    bar_.setDropTarget(1);
    EXPECT_TRUE(bar_.isPulsing());
    EXPECT_EQ(bar_.pulsePhase(), 0);
    // From 330 to 460 ms the alpha is at least 181 of 220, so a grab in that stretch differs
    // clearly from the plain bar.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return bar_.pulsePhase() >= 330; }, 3000));
    // Near the top of the pulse the frame is plainly drawn.
    ASSERT_TRUE(QTest::qWaitFor([this]() { return bar_.pulsePhase() <= 460; }, 3000));
    const QImage framed = bar_.grab().toImage();
    EXPECT_NE(framed, plain);

    // The same target again restarts nothing.
    const qint64 phase = bar_.pulsePhase();
    // No events are processed between reading the phase and comparing it, so a tick cannot change
    // it; only a restart could.
    bar_.setDropTarget(1);
    EXPECT_EQ(bar_.pulsePhase(), phase);

    bar_.setDropTarget(-1);
    EXPECT_FALSE(bar_.isPulsing());
    EXPECT_EQ(bar_.grab().toImage(), plain);

    // Beyond the tabs, or on a hidden tab: a target without a frame.
    bar_.setDropTarget(7);
    // The timer follows the target alone; whether there is a tab to frame is decided when
    // painting.
    EXPECT_TRUE(bar_.isPulsing());
    // Lets a few ticks of 33 ms pass. At phase 0 the alpha is 0, and a frame drawn by mistake
    // would not show in the image.
    QTest::qWait(120);
    EXPECT_EQ(bar_.grab().toImage(), plain);

    bar_.setTabVisible(2, false);
    // Hiding the third tab changes the bar itself, so it needs a new reference image.
    const QImage without_third = bar_.grab().toImage();
    bar_.setDropTarget(2);
    QTest::qWait(200);
    EXPECT_EQ(bar_.grab().toImage(), without_third);
}

TEST(TabBarStyleTest, TintsOnlyUnderAStyleNamedWindows11)
{
    // Paints a bar of two tabs under a Fusion style that carries |base_name|, and returns the
    // image with both tab rectangles. As the drawing style is the same each time, a difference
    // between two images comes from the name.
    auto paint = [](const QString& base_name, bool proxy)
    {
        QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
        base->setObjectName(base_name);
        // QProxyStyle takes ownership of the base, so holding the outer style is enough. A widget
        // does not own the style it is given; declared before the bar, this one outlives it.
        std::unique_ptr<QStyle> style(proxy ? new QProxyStyle(base) : base);
        TabBar bar;
        bar.setStyle(style.get());
        bar.setExpanding(false);
        bar.addTab(QStringLiteral("Current"));
        bar.addTab(QStringLiteral("Other"));
        bar.resize(400, bar.sizeHint().height());
        bar.setCurrentIndex(0);
        QImage image = bar.grab().toImage();
        return std::make_tuple(image, bar.tabRect(0), bar.tabRect(1));
    };

    const auto [plain, current, other] = paint(QStringLiteral("fusion"), true);
    // One pixel further in than the tint's cut-out at the left, top and right, so the sample holds
    // no tinted edge.
    const QRect inside_current = current.adjusted(3, 3, -3, -1);
    // Starts 5 px to the right of the last tab, where only the bar's background is painted.
    const QRect empty_part(other.right() + 5, 2, 40, plain.height() - 4);

    for (const QString& name :
         {QStringLiteral("windows11"), QStringLiteral("Windows11"), QStringLiteral("WINDOWS11")})
    {
        SCOPED_TRACE(name.toStdString());
        const auto [tinted, c, o] = paint(name, true);
        // The margin of 3 is small beside the real change: black at alpha 20 takes a lightness of
        // 240 to about 221.
        EXPECT_LT(meanLightness(tinted, empty_part), meanLightness(plain, empty_part) - 3);
        EXPECT_LT(meanLightness(tinted, other), meanLightness(plain, other) - 3);
        // The current tab keeps the base colour.
        EXPECT_NEAR(meanLightness(tinted, inside_current), meanLightness(plain, inside_current),
                    0.5);
    }
    // Not through the proxy alone: the base style's own name counts, a near name does not.
    const auto [direct, c1, o1] = paint(QStringLiteral("windows11"), false);
    // Here Fusion itself is the bar's style, without a proxy, and its own name is the one
    // compared.
    EXPECT_LT(meanLightness(direct, empty_part), meanLightness(plain, empty_part) - 3);
    const auto [near, c2, o2] = paint(QStringLiteral("windows11x"), true);
    // The whole name has to match, so one more letter leaves the image without any tint.
    EXPECT_EQ(near, plain);
}

TEST(TabTest, OnlyTheManagementTabCannotBeClosed)
{
    // Fills in the four pure virtual methods with nothing, so that everything checked below comes
    // from Tab itself.
    class PlainTab : public Tab
    {
    public:
        using Tab::Tab;
        QVariantMap saveState() override { return {}; }
        void restoreState(const QVariantMap&) override {}
        void activate() override {}
        void deactivate() override {}
    };
    const QList<std::pair<Tab::Type, bool>> cases = {
        {Tab::TYPE_MANAGEMENT, false}, {Tab::TYPE_SESSION, true},  {Tab::TYPE_SETTINGS, true},
        {Tab::TYPE_CREDENTIALS, true}, {Tab::TYPE_PROFILES, true},
    };
    for (const auto& [type, closable] : cases)
    {
        PlainTab tab(type, QStringLiteral("name"), nullptr);
        EXPECT_EQ(tab.isClosable(), closable) << type;
    }

    // The base's defaults: groups in the order of adding, same role twice kept apart, nothing
    // to detach, closing allowed, no search.
    PlainTab tab(Tab::TYPE_SETTINGS, QStringLiteral("settings"), nullptr);
    EXPECT_EQ(tab.objectName(), QStringLiteral("settings"));
    EXPECT_TRUE(tab.autoFillBackground());
    EXPECT_TRUE(tab.actionGroups().isEmpty());
    // Without a parent and on the stack: the tab stores the pointers but neither owns nor deletes
    // the actions.
    QAction a(nullptr), b(nullptr), c(nullptr);
    tab.addActions(Tab::ROLE_ACTIONS, {&a, &b});
    tab.addActions(Tab::ROLE_ACTIONS, {&c});
    const Tab::ActionGroupList groups = tab.actionGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].second, (QList<QAction*>{&a, &b}));
    EXPECT_EQ(groups[1].second, (QList<QAction*>{&c}));
    EXPECT_TRUE(tab.confirmClose());
    EXPECT_TRUE(tab.searchText().isEmpty());
    // The base's version does nothing, so the tab still reports itself attached and has no window.
    tab.detachToWindow();
    EXPECT_FALSE(tab.isDetached());
    EXPECT_EQ(tab.detachedWindow(), nullptr);
}

TEST(TabBarThemeTest, CloseButtonShowsInBothThemes)
{
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        SCOPED_TRACE(theme.toStdString());
        // Set before the bar is made, because the close button gets its icon when the tab is
        // inserted.
        GuiApplication::instance()->setTheme(theme);
        TabBar bar;
        bar.addTab(QStringLiteral("Office PC"));
        bar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
        QWidget* button = bar.tabButton(0, QTabBar::RightSide);
        ASSERT_NE(button, nullptr);
        // The cross stands out from the tab (3:1, the floor for graphics).
        EXPECT_GE(test::contrastInArea(bar.grab().toImage(), button->geometry()), 3.0);
    }
    // The theme belongs to the whole application, so it is not left at dark for the tests that
    // follow.
    GuiApplication::instance()->setTheme(QStringLiteral("auto"));
}
