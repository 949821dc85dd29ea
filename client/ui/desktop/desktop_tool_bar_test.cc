// The desktop tool bar as a widget: collapsing, pinning, tabbed mode, the saved state, the menus
// built from the host's lists and the power confirmations.

#include "client/ui/desktop/desktop_tool_bar.h"

#include "client/ui/desktop/screen_entries.h"
#include "client/ui/desktop/select_screen_action.h"
#include "client/ui/desktop/session_entries.h"
#include "client/ui/desktop/tool_entries.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/captured_log.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// First argument of setHideDelays in the fixture. Tests that expect nothing to happen wait a
// multiple of it, such as 3 * 60 = 180 ms, so changing it scales those waits too.
constexpr std::chrono::milliseconds kHide{60};
// Second argument of setHideDelays: the time between a menu closing and the look at where the
// pointer is. The collapse then still takes kHide, so it comes 30 + 60 = 90 ms after the menu
// closes.
constexpr std::chrono::milliseconds kMenuCheck{30};

// Drives the bar from outside through object names, synthetic enter and leave events and signal
// spies. Renaming a child object of the tool bar therefore breaks these tests at run time, not
// when they are built.
class DesktopToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Away from the panel: a panel shown under the pointer is entered at once.
        QCursor::setPos(1000, 900);
        // The bar is created before the parent is shown, so showing the parent shows the bar as
        // well. The panels that tests create later under the visible parent stay hidden until
        // their own show().
        parent_ = std::make_unique<QWidget>();
        parent_->resize(1200, 400);
        bar_ = new DesktopToolBar(parent_.get());
        // The short delays go in before the event loop runs, so no timed collapse in a test has to
        // wait for the widget's own values.
        bar_->setHideDelays(kHide, kMenuCheck);
        parent_->show();
        // Waiting here runs the event loop, which lets work queued while the bar was built take
        // place. A failure ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(parent_.get()));
    }

    void TearDown() override
    {
        // Deletes the bar too, as a child of the parent. bar_ dangles from here on.
        parent_.reset();
        // Objects handed to deleteLater() are destroyed now and not during the next test, where
        // their signals or timers could still interfere.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Searches the whole object tree below bar_ only; a second panel needs its own lookup. The
    // check is an EXPECT because ASSERT needs a function returning void, so a missing action is
    // reported here but null still reaches the caller.
    QAction* action(const char* name) const
    {
        QAction* result = bar_->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(result, nullptr) << name;
        return result;
    }
    QToolBar* toolbar() const { return bar_->findChild<QToolBar*>(u"toolbar"_s); }
    QWidget* handle() const { return bar_->findChild<QWidget*>(u"frame"_s); }
    // isVisibleTo(bar_) asks whether the child would show if the bar did, so the answer holds even
    // while the bar itself is hidden. Both halves are checked: !collapsed() alone would not prove
    // the panel is expanded.
    bool expanded() const { return toolbar()->isVisibleTo(bar_) && handle()->isHidden(); }
    bool collapsed() const { return toolbar()->isHidden() && handle()->isVisibleTo(bar_); }

    void enter()
    {
        // The event is delivered synchronously and the real pointer stays where it is. Code that
        // asks QCursor for the position sees no change, which is why the menu test moves the
        // cursor as well.
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), bar_->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(bar_, &event);
    }
    void leave()
    {
        // Delivered at once, but a collapse that follows is timed, so callers must run the event
        // loop before they look for it.
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(bar_, &event);
    }

    // The actions of the tool bar between the switch-session and the power-control buttons.
    QList<QAction*> screenEntries() const
    {
        const QList<QAction*> all = toolbar()->actions();
        // With two monitors the switch-session button is at index i and power control at i + 3, so
        // the slice starts at i + 1 and takes 2. Hidden actions are included, because actions()
        // lists them whatever their visibility.
        const qsizetype from = all.indexOf(action("action_switch_session")) + 1;
        const qsizetype to = all.indexOf(action("action_power_control"));
        return all.mid(from, to - from);
    }

    // Owns the whole widget tree under test.
    std::unique_ptr<QWidget> parent_;
    DesktopToolBar* bar_ = nullptr;  // A child of parent_.
};

// Runs through the basic cycle: shown expanded, collapsed by the first run of the event loop,
// expanded by an enter event and collapsed again some time after a leave event.
TEST_F(DesktopToolBarTest, CollapsesOnTheFirstPassAndExpandsWhenThePointerEnters)
{
    // The fixture's panel has seen its first pass already.
    ASSERT_TRUE(collapsed());

    // A second panel is needed to see the state before the first pass. It lives on the stack but
    // has a parent; that is fine because it is destroyed at the end of the test, before TearDown
    // deletes the parent.
    DesktopToolBar fresh(parent_.get());
    fresh.show();
    QWidget* fresh_toolbar = fresh.findChild<QToolBar*>(u"toolbar"_s);
    QWidget* fresh_handle = fresh.findChild<QWidget*>(u"frame"_s);
    EXPECT_TRUE(fresh_toolbar->isVisible());
    EXPECT_TRUE(fresh_handle->isHidden());
    // No event loop has run since show(), so the spy is in place before the first collapse can
    // emit. Created later, it could miss the signal and wait() would time out.
    QSignalSpy fresh_show_hide(&fresh, &DesktopToolBar::sig_showHidePanel);
    ASSERT_TRUE(fresh_show_hide.wait(1000));
    EXPECT_TRUE(fresh_toolbar->isHidden());
    EXPECT_TRUE(fresh_handle->isVisible());
    // The handle is what the pointer has to hit to bring the panel back, so its size is pinned
    // down here.
    EXPECT_EQ(fresh_handle->size(), QSize(55, 6));
    EXPECT_TRUE(fresh.isPanelHidden());

    QSignalSpy show_hide(bar_, &DesktopToolBar::sig_showHidePanel);
    // Expanding is immediate: the state and the single signal are checked without running the
    // event loop. Only the way back is delayed.
    enter();
    EXPECT_TRUE(expanded());
    EXPECT_EQ(show_hide.count(), 1);
    EXPECT_FALSE(bar_->isPanelHidden());

    leave();
    ASSERT_TRUE(show_hide.wait(1000));
    EXPECT_TRUE(collapsed());
}

// The pin decides whether leaving the panel matters. Restoring it has to change both the widgets
// and the collapse that is already on its way.
TEST_F(DesktopToolBarTest, PinnedPanelStaysAndRestoredPinStopsThePendingCollapse)
{
    // Restored before the first pass: the pending collapse is called off.
    bar_->restoreState({{u"pinned"_s, true}});
    // 120 ms, twice the hide delay: a collapse still pending would have fired by then.
    QTest::qWait(int(kHide.count() * 2));
    EXPECT_TRUE(expanded());
    EXPECT_TRUE(bar_->isPanelPinned());
    // A pinned panel ignores the pointer leaving, even after three times the delay.
    leave();
    QTest::qWait(int(kHide.count() * 3));
    EXPECT_TRUE(expanded());

    // Unpinned by a restore: collapses at once.
    bar_->restoreState({{u"pinned"_s, false}});
    EXPECT_TRUE(collapsed());  // Set directly, and the 0 ms collapse follows.
    // The spy is created after restoreState() has returned, so what it catches is the later
    // collapse from the event loop, not the direct switch made during the restore.
    QSignalSpy show_hide(bar_, &DesktopToolBar::sig_showHidePanel);
    ASSERT_TRUE(show_hide.wait(1000));
}

// While a menu is open the pointer has usually left the panel, so leaving must not collapse it.
// The decision is put off until the menu closes and depends on where the pointer is then.
TEST_F(DesktopToolBarTest, AnOpenMenuHoldsThePanelUntilItClosesWithThePointerOutside)
{
    ASSERT_TRUE(QTest::qWaitFor([this]() { return collapsed(); }, 1000));
    enter();
    ASSERT_TRUE(expanded());

    QMenu* menu = action("action_menu")->menu();
    ASSERT_NE(menu, nullptr);
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu->popup(bar_->mapToGlobal(QPoint(0, bar_->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    leave();
    // Long enough for the hide delay to run out three times, so it is the open menu that holds the
    // panel.
    QTest::qWait(int(kHide.count() * 3));
    EXPECT_TRUE(expanded());

    // Closed with the pointer inside: stays.
    QCursor::setPos(bar_->mapToGlobal(QPoint(2, 2)));
    // The cursor is moved before the menu closes, because the check after closing goes by the
    // pointer's real position and not by the leave event sent above.
    menu->hide();
    // (60 + 30) * 3 = 270 ms, well past the check and the hide delay together.
    QTest::qWait(int((kHide + kMenuCheck).count() * 3));
    EXPECT_TRUE(expanded());

    // Closed with the pointer outside: collapses after the check and the hide delay.
    menu->popup(bar_->mapToGlobal(QPoint(0, bar_->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The point is given in the bar's coordinates and lies far below it, so the check finds the
    // pointer outside.
    QCursor::setPos(bar_->mapToGlobal(QPoint(600, 300)));
    QSignalSpy show_hide(bar_, &DesktopToolBar::sig_showHidePanel);
    // Started before hide(), so the measured time is never shorter than the time the panel's own
    // timers have had.
    QElapsedTimer since_close;
    since_close.start();
    menu->hide();
    // 15 ms, half of the menu check, so neither delay should have run out yet.
    QTest::qWait(int(kMenuCheck.count() / 2));
    // Not yet, unless a busy machine held the wait past both delays.
    if (since_close.elapsed() < (kMenuCheck + kHide).count() * 9 / 10)
    {
        EXPECT_TRUE(expanded());
    }
    // Polls the count and does not call show_hide.wait(), which waits for a new emission. If the
    // panel has already collapsed during the short wait above, wait() would miss it and time out.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return show_hide.count() > 0; }, 5000));
    EXPECT_TRUE(collapsed());
}

// In tabbed mode the bar as a whole is hidden and the pointer has no effect on it. Leaving the
// mode brings back the handle or the tool bar, depending on the pin.
TEST_F(DesktopToolBarTest, TabbedModeHidesThePanelAndIgnoresThePointer)
{
    ASSERT_TRUE(collapsed());
    QSignalSpy show_hide(bar_, &DesktopToolBar::sig_showHidePanel);
    bar_->setTabbedMode(true);
    EXPECT_TRUE(bar_->isHidden());
    EXPECT_TRUE(bar_->isPanelHidden());
    // sendEvent reaches a hidden widget too, so this shows that the panel itself ignores the
    // event.
    enter();
    EXPECT_TRUE(collapsed());
    leave();
    QTest::qWait(int(kHide.count() * 2));
    // Neither the switch to tabbed mode nor the pointer emits sig_showHidePanel. A listener has to
    // ask isPanelHidden() to learn of the former.
    EXPECT_EQ(show_hide.count(), 0);

    bar_->setTabbedMode(true);  // Same value: nothing.
    EXPECT_TRUE(bar_->isHidden());

    // Leaving it unpinned: the handle at once, then the collapse.
    bar_->setTabbedMode(false);
    EXPECT_TRUE(bar_->isVisible());
    EXPECT_TRUE(collapsed());
    ASSERT_TRUE(show_hide.wait(1000));

    // Pinned: the tool bar.
    bar_->setTabbedMode(true);
    // The pin is set while the bar is hidden, so it can only show its effect when tabbed mode
    // ends.
    action("action_pin")->setChecked(true);
    bar_->setTabbedMode(false);
    EXPECT_TRUE(expanded());
}

// Minimize and close are offered in full screen only, together with the separator in front of
// them. Autosize has to undo all of this without sending sig_switchToFullscreen a second time.
TEST_F(DesktopToolBarTest, AutosizeLeavesFullScreenWithoutItsSignal)
{
    QAction* fullscreen = action("action_fullscreen");
    QAction* minimize = action("action_minimize");
    QAction* close = action("action_close");
    EXPECT_FALSE(minimize->isVisible());
    EXPECT_FALSE(close->isVisible());

    QSignalSpy to_fullscreen(bar_, &DesktopToolBar::sig_switchToFullscreen);
    QSignalSpy to_autosize(bar_, &DesktopToolBar::sig_switchToAutosize);
    // trigger() on a checkable action toggles it, as a click would, and the new state goes out as
    // the signal's argument.
    fullscreen->trigger();
    ASSERT_EQ(to_fullscreen.count(), 1);
    EXPECT_TRUE(to_fullscreen[0][0].toBool());
    EXPECT_TRUE(minimize->isVisible());
    EXPECT_TRUE(close->isVisible());
    // The separator has no name to look it up by, so it is found by its place directly before the
    // minimize action.
    const QList<QAction*> actions = toolbar()->actions();
    QAction* separator = actions[actions.indexOf(minimize) - 1];
    ASSERT_TRUE(separator->isSeparator());
    EXPECT_TRUE(separator->isVisible());

    action("action_autosize")->trigger();
    EXPECT_EQ(to_autosize.count(), 1);
    // Still 1: no sig_switchToFullscreen(false) goes out. The receiver of sig_switchToAutosize has
    // to take it as leaving full screen as well.
    EXPECT_EQ(to_fullscreen.count(), 1);
    EXPECT_FALSE(fullscreen->isChecked());
    EXPECT_FALSE(minimize->isVisible());
    EXPECT_FALSE(close->isVisible());
    EXPECT_FALSE(separator->isVisible());
    // Earlier separators are left alone.
    EXPECT_TRUE(actions[1]->isSeparator() && actions[1]->isVisible());
}

// The scale is -1 for "Fit window" or one of the offered percentages. While it is -1, the
// percentages and autoscroll are disabled. The test takes these rules through clicks, a save and
// restore, a value that is not offered and an empty map.
TEST_F(DesktopToolBarTest, SavedStateSurvivesARestoreAndTheScaleRules)
{
    QSignalSpy scale_changed(bar_, &DesktopToolBar::sig_scaleChanged);
    // Fresh panel: fit window.
    EXPECT_EQ(bar_->scale(), -1);
    EXPECT_TRUE(action("action_fit_window")->isChecked());
    EXPECT_FALSE(action("action_autoscroll")->isEnabled());
    EXPECT_FALSE(action("action_scale70")->isEnabled());

    // 70 % chosen, saved, restored into a fresh panel where "Fit window" is checked.
    action("action_fit_window")->trigger();
    // With no percentage chosen before, unchecking "Fit window" falls back to 100.
    EXPECT_EQ(bar_->scale(), 100);
    action("action_scale70")->trigger();
    EXPECT_EQ(bar_->scale(), 70);
    // One signal for 100 and one for 70: each change made by the user is reported once.
    EXPECT_EQ(scale_changed.count(), 2);
    // Moves autoscroll off its initial value; otherwise the restore below could pass without
    // carrying it over.
    action("action_autoscroll")->setChecked(false);
    const QVariantMap saved = bar_->saveState();

    DesktopToolBar fresh(parent_.get());
    QSignalSpy fresh_scale(&fresh, &DesktopToolBar::sig_scaleChanged);
    fresh.restoreState(saved);
    // Compares the whole map, so any key that is saved but not restored shows up here if it
    // differs from a fresh panel's value.
    EXPECT_EQ(fresh.saveState(), saved);
    EXPECT_EQ(fresh.scale(), 70);
    // A restore is silent. Whoever calls restoreState() has to read scale() afterwards, since no
    // signal will tell of the new value.
    EXPECT_EQ(fresh_scale.count(), 0);
    auto fresh_action = [&](const char* name)
    {
        return fresh.findChild<QAction*>(QLatin1String(name));
    };
    EXPECT_TRUE(fresh_action("action_scale70")->isChecked());
    EXPECT_FALSE(fresh_action("action_fit_window")->isChecked());
    EXPECT_TRUE(fresh_action("action_autoscroll")->isEnabled());
    EXPECT_FALSE(fresh.autoScrolling());
    EXPECT_TRUE(fresh_action("action_scale50")->isEnabled());

    // 75 is no percentage: fit window.
    fresh.restoreState({{u"scale"_s, qint64(75)}});
    EXPECT_EQ(fresh.scale(), -1);
    EXPECT_TRUE(fresh_action("action_fit_window")->isChecked());
    EXPECT_FALSE(fresh_action("action_autoscroll")->isEnabled());
    EXPECT_FALSE(fresh_action("action_scale70")->isEnabled());
    // The rejected 75 is not kept either: the next save writes -1, so the bad value does not
    // travel on.
    EXPECT_EQ(fresh.saveState().value(u"scale"_s).toLongLong(), -1);

    // An empty map changes nothing.
    const QVariantMap before = fresh.saveState();
    fresh.restoreState(QVariantMap());
    EXPECT_EQ(fresh.saveState(), before);

    // Unchecking "Fit window" goes back to the percentage chosen before.
    action("action_scale60")->trigger();
    // The first trigger checks "Fit window" and gives -1; the second unchecks it and gives back
    // 60. The percentage is thus remembered while fitting is on.
    action("action_fit_window")->trigger();
    EXPECT_EQ(bar_->scale(), -1);
    action("action_fit_window")->trigger();
    EXPECT_EQ(bar_->scale(), 60);
}

// These groups are what a tabbed window shows in place of the hidden bar. Their order and roles
// are part of the contract, and so is the mark on the actions that belong in a menu only.
TEST_F(DesktopToolBarTest, TabGroupsInTheirOrderWithMenuOnlyMarks)
{
    proto::screen::ScreenList list;
    for (int id : {1, 2}) list.add_screen()->set_id(id);
    list.set_current_screen(1);
    bar_->setScreenList(list);
    const QList<QAction*> screens = screenEntries();
    // Guards the indexes used below; going on with fewer entries would read past the end of the
    // list.
    ASSERT_EQ(screens.size(), 2);

    const Tab::ActionGroupList groups = bar_->tabActionGroups();
    // Two of the four groups share ROLE_ACTIONS, so a receiver cannot use the role as a unique
    // key.
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[0].first, Tab::ROLE_ACTIONS);
    // The screens come first here, although in the tool bar they stand after the switch-session
    // button.
    EXPECT_EQ(groups[0].second,
              (QList<QAction*>{screens[0], screens[1], action("action_switch_session"),
                               action("action_power_control"), action("action_tools"),
                               action("action_key_combinations"), action("action_cad"),
                               action("action_paste_clipboard_as_keystrokes")}));
    EXPECT_EQ(groups[1].first, Tab::ROLE_VIEW);
    ASSERT_EQ(groups[1].second.size(), 4);
    EXPECT_EQ(groups[1].second[0], action("action_fullscreen"));
    // The action that opens the scale menu is reached by its position; it is checked again for the
    // menu-only mark below.
    QMenu* scale_menu = groups[1].second[1]->menu();
    ASSERT_NE(scale_menu, nullptr);
    EXPECT_EQ(scale_menu->actions()[0], action("action_fit_window"));
    EXPECT_EQ(groups[2].first, Tab::ROLE_ACTIONS);
    EXPECT_EQ(groups[2].second,
              (QList<QAction*>{action("action_terminal"), action("action_file_transfer"),
                               action("action_text_chat"), action("action_task_manager"),
                               action("action_system_info")}));
    EXPECT_EQ(groups[3].first, Tab::ROLE_FILE);
    EXPECT_EQ(groups[3].second,
              (QList<QAction*>{action("action_start_recording"), action("action_screenshot"),
                               action("action_statistics")}));

    for (QAction* menu_only : {action("action_start_recording"), action("action_statistics"),
                               action("action_screenshot"), action("action_autoscroll"),
                               action("action_send_key_combinations"), groups[1].second[1]})
    {
        // A dynamic property: Qt checks neither its name nor its presence, so a misspelt name
        // reads as false without any error.
        EXPECT_TRUE(menu_only->property("fyrelMenuOnly").toBool())
            << menu_only->text().toStdString();
    }
    EXPECT_FALSE(action("action_fullscreen")->property("fyrelMenuOnly").toBool());
    // Hidden features stay hidden in the main window too.
    EXPECT_FALSE(action("action_task_manager")->isVisible());
}

// The button shows when the host has combinations to offer and the switch for capturing them from
// the keyboard is off. Both conditions are changed in turn.
TEST_F(DesktopToolBarTest, KeyCombinationButtonFollowsTheHostAndTheSwitch)
{
    QAction* button = action("action_key_combinations");
    QSignalSpy changed(bar_, &DesktopToolBar::sig_sendKeyCombinationsChanged);
    QSignalSpy sent(bar_, &DesktopToolBar::sig_keyCombination);

    bar_->setHostOs(HostOs::WINDOWS);
    EXPECT_EQ(button->menu()->actions().size(), 9);
    EXPECT_FALSE(button->isVisible());  // Captured from the keyboard while the switch is on.

    // Set from code, the switch sends no signal; triggered by the user below, it does. This keeps
    // a caller from being told about its own change.
    bar_->setSendKeyCombinations(false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());

    action("action_send_key_combinations")->trigger();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed[0][0].toBool());
    EXPECT_FALSE(button->isVisible());
    // Leaves the switch off, which the Android step below relies on.
    action("action_send_key_combinations")->trigger();
    EXPECT_TRUE(button->isVisible());

    QAction* alt_f4 = button->menu()->actions()[2];
    EXPECT_EQ(alt_f4->text(), u"Alt+F4"_s);
    alt_f4->trigger();
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].value<QKeyCombination>(), Qt::ALT | Qt::Key_F4);

    bar_->setHostOs(HostOs::ANDROID);
    // The switch is off at this point, so it is the empty list alone that hides the button.
    EXPECT_TRUE(button->menu()->isEmpty());
    EXPECT_FALSE(button->isVisible());

    bar_->enableCtrlAltDelFeature(true);
    EXPECT_TRUE(action("action_cad")->isVisible());
    action("action_cad")->trigger();
    // Ctrl+Alt+Del has a button of its own but goes out through the same signal as the menu's
    // combinations, hence the count of 2.
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent[1][0].value<QKeyCombination>(), Qt::CTRL | Qt::ALT | Qt::Key_Delete);
}

// Follows a host's list from the entries it creates to the Screen messages they send. Choosing a
// resolution, a monitor or the full desktop each fills in a different set of fields.
TEST_F(DesktopToolBarTest, ScreenEntriesAndResolutionChoices)
{
    QSignalSpy selected(bar_, &DesktopToolBar::sig_screenSelected);
    QSignalSpy actions_changed(bar_, &DesktopToolBar::sig_actionsChanged);

    proto::screen::ScreenList list;
    for (int id : {10, 20})
    {
        proto::screen::Screen* screen = list.add_screen();
        screen->set_id(id);
        screen->set_title("Display " + std::to_string(id));
        screen->mutable_resolution()->set_width(1920);
        screen->mutable_resolution()->set_height(1080);
        screen->mutable_dpi()->set_x(96);
    }
    // The current and the primary screen are different ones, so the check mark and the "(primary)"
    // suffix can be told apart.
    list.set_current_screen(20);
    list.set_primary_screen(10);
    list.set_full_desktop_supported(true);
    // The second size equals the monitors' current 1920x1080, so one choice is already in effect
    // and the other is a real change.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
    {
        proto::screen::Size* size = list.add_resolution();
        size->set_width(w);
        size->set_height(h);
    }
    bar_->setScreenList(list);
    EXPECT_EQ(actions_changed.count(), 1);
    // Checking the current entry while the list is applied must not count as a choice, or each
    // list from the host would be answered with a request.
    EXPECT_EQ(selected.count(), 0);

    QList<QAction*> entries = screenEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), u"Monitor 1 (primary)"_s);
    EXPECT_EQ(entries[0]->toolTip(), u"Monitor 1 (primary)"_s);
    EXPECT_EQ(entries[1]->text(), u"Monitor 2"_s);
    EXPECT_EQ(entries[2]->text(), u"Full Desktop"_s);
    EXPECT_TRUE(entries[1]->isChecked());
    // The resolution menu hangs on the current monitor alone; the other entries switch to their
    // screen when clicked.
    EXPECT_EQ(entries[0]->menu(), nullptr);
    QMenu* resolutions = entries[1]->menu();
    ASSERT_NE(resolutions, nullptr);
    auto* button = qobject_cast<QToolButton*>(toolbar()->widgetForAction(entries[1]));
    ASSERT_NE(button, nullptr);
    // With a menu on the entry, the button opens it on a plain click instead of triggering the
    // action.
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
    ASSERT_EQ(resolutions->actions().size(), 2);
    EXPECT_EQ(resolutions->actions()[0]->text(), u"1280x720"_s);
    EXPECT_TRUE(resolutions->actions()[1]->isChecked());

    // The current resolution again: nothing goes out.
    resolutions->actions()[1]->trigger();
    EXPECT_EQ(selected.count(), 0);
    resolutions->actions()[0]->trigger();
    ASSERT_EQ(selected.count(), 1);
    // A resolution change carries the id of the current screen and the new size. The title stays
    // empty: the message is built anew and not copied from the host's description.
    auto screen = selected[0][0].value<proto::screen::Screen>();
    EXPECT_EQ(screen.id(), 20);
    EXPECT_EQ(screen.resolution().width(), 1280);
    EXPECT_EQ(screen.resolution().height(), 720);
    EXPECT_TRUE(screen.title().empty());

    // Another monitor goes out as the host described it.
    entries[0]->trigger();
    ASSERT_EQ(selected.count(), 2);
    screen = selected[1][0].value<proto::screen::Screen>();
    EXPECT_EQ(screen.id(), 10);
    EXPECT_EQ(screen.title(), std::string("Display 10"));
    EXPECT_EQ(screen.dpi().x(), 96);
    entries[2]->trigger();
    ASSERT_EQ(selected.count(), 3);
    screen = selected[2][0].value<proto::screen::Screen>();
    // The full desktop is no real monitor: it goes out as id -1 and without a resolution.
    EXPECT_EQ(screen.id(), -1);
    EXPECT_FALSE(screen.has_resolution());

    // One screen: a single "Resolution selection" entry replaces the three.
    list.mutable_screen()->DeleteSubrange(1, 1);
    // Screen 20 has just been removed, so the current screen has to name the one that is left.
    list.set_current_screen(10);
    bar_->setScreenList(list);
    entries = screenEntries();
    // Full desktop is still marked as supported, but with a single monitor it gets no entry.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), u"Resolution selection"_s);
    EXPECT_TRUE(entries[0]->isVisible());
    EXPECT_EQ(entries[0]->menu()->actions().size(), 2);
    EXPECT_EQ(actions_changed.count(), 2);
    list.clear_resolution();
    bar_->setScreenList(list);
    entries = screenEntries();
    ASSERT_EQ(entries.size(), 1);
    // With no resolution to choose from, the entry stays in the tool bar but is hidden, so the
    // list above still finds it.
    EXPECT_FALSE(entries[0]->isVisible());
}

// Counts the actions a widget is given and loses.
class ActionEvents : public QObject
{
public:
    // The event filter sees the widget's events before the widget does. Actions added earlier are
    // not counted, so it has to be installed before the step to be measured.
    explicit ActionEvents(QWidget* widget) { widget->installEventFilter(this); }

    int added = 0;
    int removed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded)
            ++added;
        else if (event->type() == QEvent::ActionRemoved)
            ++removed;
        // The base class returns false, so the events still reach the widget and counting does not
        // change its behaviour.
        return QObject::eventFilter(watched, event);
    }
};

// The host decides the length of the list, so the bar limits what it builds from it. Counting the
// inserts also shows that the entries are not added twice or rebuilt on the way.
TEST_F(DesktopToolBarTest, AFloodOfScreensGivesAToolBarsWorthInsertedOnce)
{
    QSignalSpy actions_changed(bar_, &DesktopToolBar::sig_actionsChanged);
    ActionEvents events(toolbar());

    proto::screen::ScreenList list;
    for (int id = 0; id < 100000; ++id) list.add_screen()->set_id(id);
    // Screen 70000 is in the list but far behind the first 64, so it gets no entry.
    list.set_current_screen(70000);
    list.set_full_desktop_supported(true);
    for (int i = 0; i < 10000; ++i) list.add_resolution()->set_width(640 + i);
    bar_->setScreenList(list);

    // The first 64 monitors and the whole desktop, each inserted once, and one notice to the
    // window, whose main tool bar takes the set again in one go.
    const QList<QAction*> entries = screenEntries();
    // 64 monitors plus the full desktop make 65 entries; the latter is not counted against the
    // limit.
    ASSERT_EQ(entries.size(), ScreenEntries::kMaxScreens + 1);
    EXPECT_EQ(entries[63]->text(), u"Monitor 64"_s);
    EXPECT_EQ(entries[64]->text(), u"Full Desktop"_s);
    EXPECT_EQ(events.added, ScreenEntries::kMaxScreens + 1);
    EXPECT_EQ(actions_changed.count(), 1);
    // The tab group holds the same action objects as the tool bar, in the same order, not copies
    // of them.
    EXPECT_EQ(bar_->tabActionGroups()[0].second.mid(0, 65), entries);
    // The current screen is past the cut: nothing is checked but what the host may still pick.
    for (QAction* entry : entries) EXPECT_FALSE(entry->isChecked());
    // From the tenth monitor on they share one icon.
    EXPECT_EQ(entries[9]->icon().cacheKey(), entries[63]->icon().cacheKey());

    // A real computer's list replaces them all in one step.
    events.added = 0;
    proto::screen::ScreenList three;
    for (int id : {1, 2, 3}) three.add_screen()->set_id(id);
    three.set_current_screen(2);
    bar_->setScreenList(three);
    // Unlike added, this counter was not reset. It covers both lists and so also shows that the
    // first one removed nothing.
    EXPECT_EQ(events.removed, ScreenEntries::kMaxScreens + 1);
    EXPECT_EQ(events.added, 3);
    EXPECT_EQ(actions_changed.count(), 2);
    ASSERT_EQ(screenEntries().size(), 3);
    EXPECT_TRUE(screenEntries()[1]->isChecked());
}

// Bounds the session menu in the same way, and keeps the log short: one line about the cut in
// place of the list itself.
TEST_F(DesktopToolBarTest, AFloodOfSessionsGivesAMenusWorthAndALogLine)
{
    proto::control::SessionList list;
    for (quint32 id = 1; id <= 100000; ++id)
    {
        proto::control::Session* session = list.add_session();
        session->set_session_id(id);
        // Inactive sessions can be left out of the menu, so all are made active here and the limit
        // is the only thing that shortens the list.
        session->set_is_active(true);
    }
    const QString log = test::capturedLog([&]() { bar_->setSessionList(list); });
    EXPECT_TRUE(log.contains(u"Session list cut to 256 of 100000 sessions"_s))
        << log.left(500).toStdString();
    EXPECT_FALSE(log.contains(u"Received:"_s));
    EXPECT_EQ(action("action_switch_session")->menu()->actions().size(),
              SessionEntries::kMaxEntries);
}

TEST_F(DesktopToolBarTest, AFloodOfToolsGivesAMenusWorthWithOneIconPerPicture)
{
    QSignalSpy actions_changed(bar_, &DesktopToolBar::sig_actionsChanged);
    // Builds a small one-colour PNG in memory. The result is a byte string, which may contain zero
    // bytes; toStdString() keeps them.
    const auto png = [](Qt::GlobalColor colour)
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes.toStdString();
    };
    const std::string red = png(Qt::red);
    proto::tools::ToolList list;
    for (int id = 0; id < 100000; ++id)
    {
        proto::tools::Tool* tool = list.add_tool();
        tool->set_id(id);
        tool->set_name("tool");
        // The same bytes for each tool, so the icon has to be decoded just once and can be shared.
        tool->set_icon(red);
        proto::tools::Script* script = list.add_script();
        script->set_id(id);
        script->set_name("script");
    }
    // Two exceptions inside the first 64: another picture at index 5 and none at index 6. They
    // show that sharing goes by the picture and does not spread to other tools.
    list.mutable_tool(5)->set_icon(png(Qt::blue));
    list.mutable_tool(6)->clear_icon();

    const QString log = test::capturedLog([&]() { bar_->setToolList(list); });
    // Exactly one line for the cut, not one for each dropped tool.
    EXPECT_EQ(log.count(u"Tool list cut to 64 of 100000 tools"_s), 1) << log.toStdString();
    EXPECT_EQ(log.count(u"Script list cut to 64 of 100000 scripts"_s), 1) << log.toStdString();
    EXPECT_EQ(actions_changed.count(), 1);

    QMenu* menu = action("action_tools")->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    // 2 + 64 = 66 entries.
    ASSERT_EQ(entries.size(), 2 + ToolEntries::kMaxTools);  // Scripts, separator, the tools.
    ASSERT_NE(entries[0]->menu(), nullptr);
    const QList<QAction*> scripts = entries[0]->menu()->actions();
    ASSERT_EQ(scripts.size(), ToolEntries::kMaxScripts);
    // Ids start at 0, so the 64th script has id 63: the front of the list is kept and the tail is
    // dropped.
    EXPECT_EQ(scripts.last()->data().toInt(), 63);
    EXPECT_EQ(scripts[0]->icon().cacheKey(), scripts.last()->icon().cacheKey());

    // In the host's order; one icon for the many tools with the same picture, and their own for
    // the others.
    const QList<QAction*> tools = entries.mid(2);
    EXPECT_EQ(tools[0]->data().toInt(), 0);
    EXPECT_EQ(tools.last()->data().toInt(), 63);
    // Copies of a QIcon have the same cache key, while icons created separately have different
    // ones, even from equal bytes. Equal keys therefore prove that one icon is reused.
    const qint64 shared = tools[0]->icon().cacheKey();
    EXPECT_EQ(tools[4]->icon().cacheKey(), shared);
    EXPECT_EQ(tools.last()->icon().cacheKey(), shared);
    EXPECT_NE(tools[5]->icon().cacheKey(), shared);
    EXPECT_NE(tools[6]->icon().cacheKey(), shared);
    // A different key alone could also belong to the fall-back icon; the pixel in the middle shows
    // that the picture sent was really used.
    EXPECT_EQ(tools[5]->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));

    // A list within the bounds is shown whole, with no cut.
    list.mutable_tool()->DeleteSubrange(ToolEntries::kMaxTools,
                                        list.tool_size() - ToolEntries::kMaxTools);
    list.mutable_script()->DeleteSubrange(3, list.script_size() - 3);
    const QString quiet = test::capturedLog([&]() { bar_->setToolList(list); });
    EXPECT_FALSE(quiet.contains(u"cut to"_s)) << quiet.toStdString();
    // The menu is fetched again because the new list may have replaced the one held above.
    ASSERT_NE(action("action_tools")->menu(), nullptr);
    EXPECT_EQ(action("action_tools")->menu()->actions().size(), 2 + ToolEntries::kMaxTools);
    EXPECT_EQ(action("action_tools")->menu()->actions()[0]->menu()->actions().size(), 3);
}

// A session is listed if it is active or is the console session. Session 1 is neither and is
// dropped; 2 is active, and 3 is inactive but the console.
TEST_F(DesktopToolBarTest, SessionMenuListsConsoleAndActiveSessions)
{
    QAction* button = action("action_switch_session");
    EXPECT_FALSE(button->isVisible());
    proto::control::SessionList list;
    for (auto [id, user, active] :
         {std::tuple{1u, "x", false}, std::tuple{2u, "alice", true}, std::tuple{3u, "bob", false}})
    {
        proto::control::Session* session = list.add_session();
        session->set_session_id(id);
        session->set_user_name(user);
        session->set_is_active(active);
    }
    list.set_console_session_id(3);
    list.set_current_session_id(3);
    QSignalSpy actions_changed(bar_, &DesktopToolBar::sig_actionsChanged);
    bar_->setSessionList(list);
    // The set of buttons stays the same and only the menu behind one changes, so the window is not
    // told to rebuild its tool bar.
    EXPECT_EQ(actions_changed.count(), 0);
    EXPECT_TRUE(button->isVisible());
    const QList<QAction*> entries = button->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), u"Session 2 (alice)"_s);
    EXPECT_EQ(entries[1]->text(), u"Session 3 (bob)*"_s);
    EXPECT_TRUE(entries[1]->isChecked());

    QSignalSpy switched(bar_, &DesktopToolBar::sig_switchSession);
    entries[0]->trigger();
    ASSERT_EQ(switched.count(), 1);
    EXPECT_EQ(switched[0][0].toUInt(), 2u);
    // The check mark moves with the click and does not wait for the host to send a new list.
    EXPECT_TRUE(entries[0]->isChecked());

    bar_->setSessionList(proto::control::SessionList());
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // The menu object stays and is merely empty, unlike the tools button, whose menu is gone after
    // an empty list.
    EXPECT_TRUE(button->menu()->isEmpty());
}

// Goes through the shapes the menu can take: scripts only, tools only, both and nothing. It also
// covers scripts that ask before they run.
TEST_F(DesktopToolBarTest, ToolsMenuWithScriptsAndConfirmation)
{
    QAction* button = action("action_tools");
    QSignalSpy actions_changed(bar_, &DesktopToolBar::sig_actionsChanged);
    QSignalSpy tool_run(bar_, &DesktopToolBar::sig_executeTool);
    QSignalSpy script_run(bar_, &DesktopToolBar::sig_executeScript);

    proto::tools::ToolList scripts_only;
    proto::tools::Script* quiet = scripts_only.add_script();
    quiet->set_id(5);
    quiet->set_name("Clean temp");
    proto::tools::Script* careful = scripts_only.add_script();
    careful->set_id(6);
    // 200 characters, more than the 128 that are kept. The shortened name is used both by
    // scriptName() and in the question to the user.
    careful->set_name(std::string(200, 's'));
    careful->set_confirm(true);
    bar_->setToolList(scripts_only);
    EXPECT_EQ(actions_changed.count(), 1);
    EXPECT_TRUE(button->isVisible());
    ASSERT_NE(button->menu(), nullptr);
    ASSERT_EQ(button->menu()->actions().size(), 1);  // The submenu, no separator.
    QMenu* scripts = button->menu()->actions()[0]->menu();
    ASSERT_NE(scripts, nullptr);
    EXPECT_EQ(scripts->title(), u"Scripts"_s);
    EXPECT_EQ(bar_->scriptName(6), QString(128, u's'));
    // An unknown id gives an empty name, not an error.
    EXPECT_TRUE(bar_->scriptName(99).isEmpty());

    // Without the confirm flag the script runs inside the trigger call, with no question.
    scripts->actions()[0]->trigger();
    EXPECT_EQ(script_run.count(), 1);
    EXPECT_EQ(script_run[0][0].toInt(), 5);

    // Confirmed scripts ask after the menu closed: No, then Yes.
    for (auto [answer, runs] : {std::pair{QMessageBox::No, 1}, std::pair{QMessageBox::Yes, 2}})
    {
        // The pairs give the answer and the total of runs after it: No leaves the count at 1, Yes
        // raises it to 2.
        const QStringList texts = test::answerMessageBoxes(
            [&]()
            {
                scripts->actions()[1]->trigger();
                EXPECT_EQ(script_run.count(), 1);  // Not yet: posted.
                // Runs the event loop so that the posted question can open and be answered.
                QTest::qWait(50);
            },
            {answer});
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], u"Are you sure you want to run \"%1\" on the remote computer?"_s.arg(
                                QString(128, u's')));
        EXPECT_EQ(script_run.count(), runs);
    }
    EXPECT_EQ(script_run[1][0].toInt(), 6);

    // Tools only: no submenu, no separator; the fall-back icon for bytes that are no picture.
    proto::tools::ToolList tools_only;
    proto::tools::Tool* tool = tools_only.add_tool();
    tool->set_id(42);
    tool->set_name("Registry");
    tool->set_icon("<svg/>");
    bar_->setToolList(tools_only);
    ASSERT_EQ(button->menu()->actions().size(), 1);
    QAction* entry = button->menu()->actions()[0];
    EXPECT_EQ(entry->menu(), nullptr);
    EXPECT_FALSE(entry->icon().isNull());
    // 42 is the id of a tool, and scriptName() looks at scripts only. The earlier scripts are gone
    // with their list.
    EXPECT_TRUE(bar_->scriptName(42).isEmpty());
    entry->trigger();
    ASSERT_EQ(tool_run.count(), 1);
    EXPECT_EQ(tool_run[0][0].toInt(), 42);

    // Both: the submenu, a separator, the tools.
    proto::tools::ToolList both = scripts_only;
    *both.add_tool() = *tool;
    bar_->setToolList(both);
    ASSERT_EQ(button->menu()->actions().size(), 3);
    EXPECT_TRUE(button->menu()->actions()[1]->isSeparator());

    bar_->setToolList(proto::tools::ToolList());
    EXPECT_FALSE(button->isVisible());
    // The menu is removed altogether, so callers have to expect null here.
    EXPECT_EQ(button->menu(), nullptr);
    EXPECT_TRUE(bar_->scriptName(5).isEmpty());
    // One notice for each of the four lists applied, including the empty one.
    EXPECT_EQ(actions_changed.count(), 4);
}

// Recording can be switched by the user or by the window. Text, signal and check state must agree
// whichever of them did it.
TEST_F(DesktopToolBarTest, RecordingActionTogglesAndReports)
{
    QAction* record = action("action_start_recording");
    QSignalSpy changed(bar_, &DesktopToolBar::sig_recordingStateChanged);
    record->trigger();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed[0][0].toBool());
    EXPECT_EQ(record->text(), u"Stop recording"_s);
    record->trigger();
    EXPECT_FALSE(changed[1][0].toBool());
    EXPECT_EQ(record->text(), u"Start recording"_s);

    // The window stops it after a recorder error.
    bar_->startRecording(true);
    bar_->startRecording(false);
    // Calls from code emit as well, unlike setSendKeyCombinations(): two clicks and two calls make
    // 4.
    EXPECT_EQ(changed.count(), 4);
    record->trigger();
    // The next click starts a recording, which shows that startRecording(false) also reset the
    // action's state and not just its text.
    EXPECT_TRUE(changed[4][0].toBool());
}

TEST_F(DesktopToolBarTest, FeatureSwitchesShowAndHideTheirButtons)
{
    // A lambda cannot capture a class member by name, so a local copy of the pointer is captured.
    DesktopToolBar* bar = bar_;
    // Pairs each switch with the action it controls. A new feature switch that shows and hides a
    // button can be covered by adding a line.
    const std::pair<std::function<void(bool)>, const char*> cases[] = {
        {[bar](bool on) { bar->enableTextChat(on); }, "action_text_chat"},
        {[bar](bool on) { bar->enableTerminal(on); }, "action_terminal"},
        {[bar](bool on) { bar->enableSystemInfo(on); }, "action_system_info"},
        {[bar](bool on) { bar->enableTaskManager(on); }, "action_task_manager"},
        {[bar](bool on) { bar->enableRebootInSafeMode(on); }, "action_reboot_safe_mode"},
        {[bar](bool on) { bar->enableCtrlAltDelFeature(on); }, "action_cad"},
        {[bar](bool on) { bar->enablePowerControl(on); }, "action_power_control"}};
    for (const auto& [enable, name] : cases)
    {
        SCOPED_TRACE(name);
        enable(true);
        EXPECT_TRUE(action(name)->isVisible());
        EXPECT_TRUE(action(name)->isEnabled());
        // Switched off after being on, because some buttons start hidden and would pass this check
        // without any change.
        enable(false);
        EXPECT_FALSE(action(name)->isVisible());
        EXPECT_FALSE(action(name)->isEnabled());
    }

    bar_->enablePasteAsKeystrokesFeature(false);
    // This feature behaves differently from those in the table: switched off, the button stays
    // visible and is just greyed out.
    EXPECT_TRUE(action("action_paste_clipboard_as_keystrokes")->isVisible());
    EXPECT_FALSE(action("action_paste_clipboard_as_keystrokes")->isEnabled());

    QSignalSpy sessions(bar_, &DesktopToolBar::sig_startSession);
    action("action_file_transfer")->trigger();
    action("action_system_info")->trigger();  // Hidden and disabled: nothing.
    bar_->enableTerminal(true);
    action("action_terminal")->trigger();
    // File transfer and terminal; the disabled system info entry in between sent nothing.
    ASSERT_EQ(sessions.count(), 2);
    EXPECT_EQ(sessions[0][0].value<proto::peer::SessionType>(),
              proto::peer::SESSION_TYPE_FILE_TRANSFER);
    EXPECT_EQ(sessions[1][0].value<proto::peer::SessionType>(), proto::peer::SESSION_TYPE_TERMINAL);

    // The power menu exists only while power control is on.
    bar_->enablePowerControl(true);
    QMenu* menu = action("action_power_control")->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 6);
    // The safe mode entry keeps its place in the menu although its feature was switched off above;
    // it is only hidden.
    EXPECT_EQ(menu->actions()[2], action("action_reboot_safe_mode"));
    bar_->enablePowerControl(false);
    EXPECT_EQ(action("action_power_control")->menu(), nullptr);
}

// Adds a switched-on power menu and helpers that answer the confirmation box.
class DesktopToolBarPowerTest : public DesktopToolBarTest
{
protected:
    void SetUp() override
    {
        DesktopToolBarTest::SetUp();
        bar_->enablePowerControl(true);
        // Can be fetched only after power control has been enabled, since the button has no menu
        // before that.
        menu_ = action("action_power_control")->menu();
        ASSERT_NE(menu_, nullptr);
    }

    // Triggers |entry| from the power menu and handles the box with |inspect|; gives the emitted
    // (action, wait) pairs.
    QList<QList<QVariant>> choose(const char* entry, const std::function<void(QWidget*)>& inspect)
    {
        QSignalSpy power(bar_, &DesktopToolBar::sig_powerControl);
        // Emits the menu's own signal, as a click on an entry would in the end. The entry's
        // visible or enabled state plays no part here, so safe mode can be chosen without enabling
        // its feature.
        Q_EMIT menu_->triggered(action(entry));
        // The handler is queued, so the emit above returns before a box exists. The box opens in
        // the nested wait, and |inspect| has to close it, or the modal loop would not end.
        test::withModal(
            [&]()
            {
                QTest::qWait(200);  // The queued handler runs the box in here.
                return 0;
            },
            inspect);
        // QSignalSpy is a list of argument lists, so the return value is a copy that outlives the
        // spy.
        return power;
    }

    static void clickYes(QWidget* box)
    {
        // The cast is unchecked and relies on the modal widget being a QMessageBox with a Yes
        // button.
        static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    }

    QMenu* menu_ = nullptr;
};

// Tries three ways of refusing and one of agreeing for each power action. A box that is dismissed
// must count as a No.
TEST_F(DesktopToolBarPowerTest, OnlyAnExplicitYesSendsAnAction)
{
    struct Case
    {
        const char* entry;
        proto::power::Control_Action action;
    };
    for (const Case& c :
         {Case{"action_shutdown", proto::power::Control::ACTION_SHUTDOWN},
          Case{"action_logoff", proto::power::Control::ACTION_LOGOFF},
          Case{"action_lock", proto::power::Control::ACTION_LOCK},
          Case{"action_reboot", proto::power::Control::ACTION_REBOOT},
          Case{"action_reboot_safe_mode", proto::power::Control::ACTION_REBOOT_SAFE_MODE}})
    {
        SCOPED_TRACE(c.entry);
        EXPECT_TRUE(choose(c.entry, [](QWidget* box)
                           { static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); })
                        .isEmpty());
        // Escape and closing the window press no button explicitly, so they show what the box does
        // by default.
        EXPECT_TRUE(
            choose(c.entry, [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }).isEmpty());
        EXPECT_TRUE(choose(c.entry, [](QWidget* box) { box->close(); }).isEmpty());

        const QList<QList<QVariant>> sent = choose(c.entry, &clickYes);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0][0].value<proto::power::Control_Action>(), c.action);
        const bool reboot = c.action == proto::power::Control::ACTION_REBOOT ||
                            c.action == proto::power::Control::ACTION_REBOOT_SAFE_MODE;
        // The wait flag is true for the two kinds of reboot. For shutdown, logoff and lock it is
        // false, even though the stored choice is on.
        EXPECT_EQ(sent[0][1].toBool(), reboot);  // Waiting is on by default.
    }
}

// The check box in the reboot question is a lasting choice: it is stored with a Yes, shared by
// both kinds of reboot and carried over by the saved state.
TEST_F(DesktopToolBarPowerTest, TheWaitChoiceIsRememberedAndSaved)
{
    QString title;
    const QList<QList<QVariant>> sent = choose(
        "action_reboot",
        [&](QWidget* widget)
        {
            auto* box = static_cast<QMessageBox*>(widget);
            title = box->windowTitle();
            EXPECT_EQ(box->text(), u"Are you sure you want to reboot the remote computer?"_s);
            // A failed ASSERT leaves this lambda only, not the test.
            ASSERT_NE(box->checkBox(), nullptr);
            EXPECT_EQ(box->checkBox()->text(), u"Wait for host"_s);
            EXPECT_TRUE(box->checkBox()->isChecked());
            // Moves the choice off its default, so that remembering it can be told from starting
            // afresh.
            box->checkBox()->setChecked(false);
            clickYes(box);
        });
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0][1].toBool());
    EXPECT_EQ(title, u"Confirmation"_s);
    EXPECT_FALSE(bar_->saveState().value(u"wait_for_host"_s).toBool());

    // Next time the box comes unchecked; a refusal leaves the choice as it was.
    choose("action_reboot_safe_mode",
           [](QWidget* widget)
           {
               auto* box = static_cast<QMessageBox*>(widget);
               EXPECT_FALSE(box->checkBox()->isChecked());
               // Changed and then refused: the new value must be dropped together with the action.
               box->checkBox()->setChecked(true);
               box->button(QMessageBox::No)->click();
           });
    EXPECT_FALSE(bar_->saveState().value(u"wait_for_host"_s).toBool());

    // And in the next session through the saved state.
    DesktopToolBar next(parent_.get());
    // A new panel would start with waiting on, so the false read below can only come from the
    // restored map.
    next.restoreState(bar_->saveState());
    EXPECT_FALSE(next.saveState().value(u"wait_for_host"_s).toBool());
}

// Whether the host allows waiting and whether the user wants it are kept apart. The first
// suppresses the check box and the flag that is sent, but does not overwrite the second.
TEST_F(DesktopToolBarPowerTest, WithoutWaitingAllowedTheBoxHasNoCheckBoxAndWaitIsFalse)
{
    bar_->enableWaitForHost(false);
    const QList<QList<QVariant>> sent = choose("action_reboot",
                                               [](QWidget* widget)
                                               {
                                                   auto* box = static_cast<QMessageBox*>(widget);
                                                   EXPECT_EQ(box->checkBox(), nullptr);
                                                   clickYes(box);
                                               });
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0][1].toBool());
    // The user's earlier choice is kept for a host that allows waiting.
    EXPECT_TRUE(bar_->saveState().value(u"wait_for_host"_s).toBool());
}

}  // namespace
