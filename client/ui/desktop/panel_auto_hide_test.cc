// When the desktop tool bar collapses: the rules with shortened delays, no window.

#include "client/ui/desktop/panel_auto_hide.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

// Delays short enough for a test, long enough that "not yet" can be seen.
constexpr std::chrono::milliseconds kHide{60};
constexpr std::chrono::milliseconds kMenuCheck{30};

class PanelAutoHideTest : public ::testing::Test
{
protected:
    PanelAutoHideTest() : auto_hide_([this]() { return pointer_inside_; }, nullptr)
    {
        auto_hide_.setDelays(kHide, kMenuCheck);
    }

    bool pointer_inside_ = false;
    PanelAutoHide auto_hide_;
};

TEST_F(PanelAutoHideTest, CollapsesASecondAfterThePointerLeft)
{
    QSignalSpy collapse(&auto_hide_, &PanelAutoHide::sig_collapse);
    auto_hide_.collapseSoon();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return collapse.count() > 0; }, 5000));
    EXPECT_EQ(collapse.count(), 1);
    EXPECT_FALSE(auto_hide_.isHidePending());

    EXPECT_TRUE(auto_hide_.onEnter(true));
    EXPECT_FALSE(auto_hide_.pointerOutside());
    QElapsedTimer since_leave;
    since_leave.start();
    auto_hide_.onLeave();
    EXPECT_TRUE(auto_hide_.isHidePending());
    QTest::qWait(int(kHide.count() / 3));
    // Not yet, unless a busy machine held the wait past the delay (a coarse timer may come a
    // twentieth early).
    if (since_leave.elapsed() < kHide.count() * 9 / 10)
    {
        EXPECT_EQ(collapse.count(), 1);
    }
    EXPECT_TRUE(collapse.wait(1000));
    EXPECT_EQ(collapse.count(), 2);

    // Back in before the delay ends: it stays.
    auto_hide_.onLeave();
    EXPECT_FALSE(auto_hide_.onEnter(false));
    EXPECT_FALSE(auto_hide_.isHidePending());
    QTest::qWait(int(kHide.count() * 2));
    EXPECT_EQ(collapse.count(), 2);
}

TEST_F(PanelAutoHideTest, PinnedNeverCollapsesOnLeave)
{
    QSignalSpy collapse(&auto_hide_, &PanelAutoHide::sig_collapse);
    auto_hide_.setPinned(true);
    auto_hide_.onLeave();
    EXPECT_FALSE(auto_hide_.isHidePending());
    auto_hide_.onMenuShow();
    auto_hide_.onMenuHide();
    QTest::qWait(int((kHide + kMenuCheck).count() * 2));
    EXPECT_EQ(collapse.count(), 0);

    // Unpinning changes nothing until the pointer leaves again.
    auto_hide_.setPinned(false);
    EXPECT_FALSE(auto_hide_.isHidePending());
    auto_hide_.onLeave();
    EXPECT_TRUE(collapse.wait(1000));
}

TEST_F(PanelAutoHideTest, AnOpenMenuHoldsThePanelUntilItClosesWithThePointerOutside)
{
    QSignalSpy collapse(&auto_hide_, &PanelAutoHide::sig_collapse);
    auto_hide_.onEnter(false);
    auto_hide_.onMenuShow();
    EXPECT_FALSE(auto_hide_.allowHide());
    auto_hide_.onLeave();
    EXPECT_FALSE(auto_hide_.isHidePending());
    // Entering a collapsed panel while the menu is open does not expand it.
    EXPECT_FALSE(auto_hide_.onEnter(true));

    pointer_inside_ = false;
    auto_hide_.onMenuHide();
    EXPECT_TRUE(auto_hide_.allowHide());
    // The check first, then the whole hide delay.
    EXPECT_FALSE(auto_hide_.isHidePending());
    ASSERT_TRUE(QTest::qWaitFor([this]() { return auto_hide_.isHidePending(); }, 2000));
    EXPECT_TRUE(auto_hide_.pointerOutside());
    EXPECT_EQ(collapse.count(), 0);
    ASSERT_TRUE(collapse.wait(2000));
}

TEST_F(PanelAutoHideTest, AMenuClosedWithThePointerInsideKeepsThePanel)
{
    QSignalSpy collapse(&auto_hide_, &PanelAutoHide::sig_collapse);
    auto_hide_.onEnter(false);
    auto_hide_.onMenuShow();
    pointer_inside_ = true;
    auto_hide_.onMenuHide();
    QTest::qWait(int((kHide + kMenuCheck).count() * 2));
    EXPECT_EQ(collapse.count(), 0);
    EXPECT_FALSE(auto_hide_.pointerOutside());

    // A second menu opened before the check: the check of the first gives way.
    pointer_inside_ = false;
    auto_hide_.onMenuShow();
    auto_hide_.onMenuHide();
    auto_hide_.onMenuShow();
    QTest::qWait(int((kHide + kMenuCheck).count() * 2));
    EXPECT_EQ(collapse.count(), 0);
}

TEST_F(PanelAutoHideTest, TabbedModeIgnoresThePointer)
{
    QSignalSpy collapse(&auto_hide_, &PanelAutoHide::sig_collapse);
    auto_hide_.setTabbed(true);
    EXPECT_FALSE(auto_hide_.onEnter(true));
    EXPECT_TRUE(auto_hide_.pointerOutside());
    auto_hide_.onLeave();
    EXPECT_FALSE(auto_hide_.isHidePending());
    QTest::qWait(int(kHide.count() * 2));
    EXPECT_EQ(collapse.count(), 0);
}

TEST_F(PanelAutoHideTest, TheMenuCheckDiesWithTheObject)
{
    bool asked = false;
    {
        PanelAutoHide auto_hide(
            [&asked]()
            {
                asked = true;
                return false;
            },
            nullptr);
        auto_hide.setDelays(kHide, kMenuCheck);
        auto_hide.onMenuShow();
        auto_hide.onMenuHide();
    }
    QTest::qWait(int(kMenuCheck.count() * 3));
    EXPECT_FALSE(asked);
}

}  // namespace
