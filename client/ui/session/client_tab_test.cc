/*
 * Tests the tab that hosts a session window, and the parts of the window itself that the tab
 * relies on. Tests with a tab hand it a test window by raw pointer and then watch through recorded
 * calls, signal spies and guarded pointers what each side does to the other. They cover attaching
 * and detaching, forwarding of signals, closing and deletion from either side, and repainting on
 * activation. The later tests drive a session window for its client ids, connect actions, error
 * display and drag tracking. Several need a running event loop, because timers, paints and
 * deferred deletes happen there.
 */
#include "client/ui/session/client_tab.h"

#include "client/settings/user_settings.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/session/test_client_window.h"

#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The test framework builds a new fixture object for each test, so settings start from an empty
// directory each time and a value set by one test does not leak into the next.
class ClientTabTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its own directory.
        ASSERT_TRUE(dir_.isValid());
        // The path has no effect on QSettings objects that already exist, so it must be set before
        // the test body creates one.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }

    // Removes the directory and its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

// The id of 7 makes this a local host for ClientWindow, which treats ids from 1 up as address book
// rows, whatever the address looks like.
HostConfig officeHost()
{
    HostConfig host;
    host.id = 7;
    host.address = QStringLiteral("office.example:8050");
    host.name = QStringLiteral("Office PC");
    host.username = QStringLiteral("admin");
    return host;
}

}  // namespace

TEST_F(ClientTabTest, NamedAfterTheSessionTypeAndStoresTheWindowState)
{
    // The last row covers a value with no name of its own: SESSION_TYPE_ALL must give the plain
    // "session".
    const QList<std::pair<proto::peer::SessionType, const char*>> cases = {
        {proto::peer::SESSION_TYPE_DESKTOP, "session_desktop"},
        {proto::peer::SESSION_TYPE_FILE_TRANSFER, "session_file_transfer"},
        {proto::peer::SESSION_TYPE_SYSTEM_INFO, "session_system_info"},
        {proto::peer::SESSION_TYPE_CHAT, "session_chat"},
        {proto::peer::SESSION_TYPE_TERMINAL, "session_terminal"},
        {proto::peer::SESSION_TYPE_ALL, "session"},
    };
    for (const auto& [type, name] : cases)
    {
        // The tab becomes the window's parent, so the window is not deleted here.
        ClientTab tab(new TestClientWindow(type), nullptr);
        EXPECT_EQ(tab.objectName(), QLatin1String(name));
        EXPECT_EQ(tab.tabType(), Tab::TYPE_SESSION);
        EXPECT_TRUE(tab.isDetachable());
    }

    auto* window = new TestClientWindow();
    ClientTab tab(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &tab);
    // Building the tab already switches the window to tabbed mode, exactly once. Later tests count
    // from this first true.
    EXPECT_EQ(window->tabbed_calls, QList<bool>{true});

    // The tab nests the window's own map under the "window" key: {scale: 80} is saved as {window:
    // {scale: 80}}.
    window->state = {{QStringLiteral("scale"), 80}};
    EXPECT_EQ(
        tab.saveState(),
        (QVariantMap{{QStringLiteral("window"), QVariantMap{{QStringLiteral("scale"), 80}}}}));

    // A map without the "window" key still reaches the window, as an empty map, so two calls give
    // two recorded states and the second is empty.
    tab.restoreState({{QStringLiteral("window"), QVariantMap{{QStringLiteral("scale"), 50}}}});
    tab.restoreState({{QStringLiteral("other"), 1}});
    ASSERT_EQ(window->restored_states.size(), 2);
    EXPECT_EQ(window->restored_states[0], (QVariantMap{{QStringLiteral("scale"), 50}}));
    EXPECT_TRUE(window->restored_states[1].isEmpty());

    // The window's groups, and its changes announced through the tab.
    EXPECT_EQ(tab.actionGroups().size(), 1);
    // There are five session types to offer and the window leaves out its own, which gives four
    // actions.
    EXPECT_EQ(tab.actionGroups()[0].second.size(), 4);
}

TEST_F(ClientTabTest, PassesEveryWindowRequestOn)
{
    auto* window = new TestClientWindow();
    ClientTab tab(window, nullptr);
    struct Case
    {
        const char* name;
        // A factory rather than a ready spy: the spy is created inside the loop, so it counts only
        // what its own case emits.
        std::function<QSignalSpy*()> spy;
        std::function<void()> emit;
    };
    const QPoint pos(12, 34);
    const QList<Case> cases = {
        {"drag move", [&] { return new QSignalSpy(&tab, &Tab::sig_dragMove); },
         [&]
         {
             Q_EMIT window->sig_dragMove(pos);
         }},
        {"drag finished", [&] { return new QSignalSpy(&tab, &Tab::sig_dragFinished); },
         [&]
         {
             Q_EMIT window->sig_dragFinished(pos);
         }},
        {"full screen", [&] { return new QSignalSpy(&tab, &Tab::sig_fullscreenRequested); },
         [&]
         {
             Q_EMIT window->sig_fullscreenRequested(true);
         }},
        {"minimise", [&] { return new QSignalSpy(&tab, &Tab::sig_minimizeRequested); },
         [&]
         {
             Q_EMIT window->sig_minimizeRequested();
         }},
        {"show", [&] { return new QSignalSpy(&tab, &Tab::sig_showRequested); },
         [&]
         {
             Q_EMIT window->sig_showRequested();
         }},
        {"actions", [&] { return new QSignalSpy(&tab, &Tab::sig_actionsChanged); },
         [&]
         {
             Q_EMIT window->sig_actionsChanged();
         }},
        {"connect", [&] { return new QSignalSpy(&tab, &Tab::sig_connectRequested); },
         [&]
         {
             Q_EMIT window->sig_connectRequested(officeHost(), proto::peer::SESSION_TYPE_CHAT);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Freed at the end of each pass, before the next case emits anything.
        std::unique_ptr<QSignalSpy> spy(c.spy());
        c.emit();
        ASSERT_EQ(spy->count(), 1);
        // Only the two drag signals carry a point, and for them the value must arrive unchanged.
        // For the others the count alone is checked.
        if (!spy->at(0).isEmpty() && spy->at(0).at(0).typeId() == QMetaType::QPoint)
        {
            EXPECT_EQ(spy->at(0).at(0).toPoint(), pos);
        }
    }
}

TEST_F(ClientTabTest, DetachReadsAlwaysOnTopEachTimeAndRepeatsChangeNothing)
{
    auto* window = new TestClientWindow();
    ClientTab tab(window, nullptr);

    // The tab is attached from construction, so this call must not add a second true to the list.
    tab.attachToTab();
    EXPECT_EQ(window->tabbed_calls, QList<bool>{true});

    // Written before the detach because the setting is read at that moment. The second half of the
    // test flips it to show that the first value was not kept.
    UserSettings().setAlwaysOnTop(true);
    tab.detachToWindow();
    EXPECT_TRUE(tab.isDetached());
    EXPECT_EQ(tab.detachedWindow(), window);
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // A repeated detach must leave the mode list at {true, false}.
    tab.detachToWindow();
    EXPECT_EQ(window->tabbed_calls, (QList<bool>{true, false}));

    tab.attachToTab();
    EXPECT_FALSE(tab.isDetached());
    EXPECT_EQ(tab.detachedWindow(), nullptr);
    EXPECT_EQ(window->parentWidget(), &tab);

    UserSettings().setAlwaysOnTop(false);
    tab.detachToWindow();
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // One entry per real change: attached at construction, detached, attached, detached. The
    // repeated calls left no trace.
    EXPECT_EQ(window->tabbed_calls, (QList<bool>{true, false, true, false}));
}

TEST_F(ClientTabTest, ClosingTheDetachedWindowAsksOnceToCloseTheTab)
{
    auto* window = new TestClientWindow();
    auto* tab = new ClientTab(window, nullptr);
    tab->detachToWindow();

    // The spy is set up after the detach, so only signals caused by closing or deleting are
    // counted.
    QSignalSpy spy(tab, &Tab::sig_closeRequested);
    window->close();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(window->close_events, 1);

    // The main window then deletes the tab, which closes nothing a second time and takes the
    // window with it at once: after the event loop's end no deferred delete would run.
    QPointer<TestClientWindow> guard(window);
    delete tab;
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ClientTabTest, DeletingTheTabClosesTheWindowWithoutACloseRequest)
{
    auto* window = new TestClientWindow();
    auto* tab = new ClientTab(window, nullptr);
    QSignalSpy spy(tab, &Tab::sig_closeRequested);
    // Turns null by itself when the window is destroyed, so the check below never touches a dead
    // object.
    QPointer<TestClientWindow> guard(window);
    // The counter lives in the test because the window, with its own close_events member, is gone
    // by the time the count is read.
    int close_events = 0;
    window->close_events_outside = &close_events;

    delete tab;
    EXPECT_EQ(spy.count(), 0);
    // No event loop runs here, so a window handed to deleteLater would stay alive without this
    // explicit flush.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(close_events, 1);
}

TEST_F(ClientTabTest, NothingIsLeftOnceTheWindowDies)
{
    auto* window = new TestClientWindow();
    ClientTab tab(window, nullptr);
    tab.detachToWindow();
    // Deletes the window behind the tab's back. Each call below must then cope with having no
    // window, and the last three pass simply by returning.
    delete window;

    EXPECT_EQ(tab.clientWindow(), nullptr);
    EXPECT_TRUE(tab.actionGroups().isEmpty());
    EXPECT_FALSE(tab.isDetached());
    EXPECT_EQ(tab.detachedWindow(), nullptr);
    EXPECT_TRUE(tab.saveState().isEmpty());
    tab.restoreState({{QStringLiteral("window"), QVariantMap()}});
    tab.attachToTab();
    tab.activate();
}

// Counts its own paint events.
class PaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST_F(ClientTabTest, ShownAndActivatedInOneTurnRepaintsTheWindowTreeOnce)
{
    auto* window = new TestClientWindow();
    // With the overlay hidden it cannot lie over the child and affect the paint count.
    window->statusOverlay()->hide();
    auto* child = new PaintCounter(window);
    child->setGeometry(10, 10, 100, 100);
    ClientTab tab(window, nullptr);
    tab.resize(640, 480);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    // Lets the paints caused by showing the tab finish before the counter is set to zero.
    QCoreApplication::processEvents();

    // The window's repaint paints the child, then the child is repainted on its own.
    child->paints = 0;
    // Three activations before the event loop runs must merge into one repaint of the tree: 2
    // paints of the child, not 6.
    tab.activate();
    tab.activate();
    tab.activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(child->paints, 2);

    // Once done, the next activation repaints again.
    child->paints = 0;
    tab.activate();
    QCoreApplication::processEvents();
    EXPECT_EQ(child->paints, 2);

    // A window gone with a repaint waiting leaves nothing behind.
    tab.activate();
    delete window;
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.clientWindow(), nullptr);
}

TEST_F(ClientTabTest, WindowIdsAndConnectActionsOfTheSessionWindow)
{
    TestClientWindow first;
    TestClientWindow second(proto::peer::SESSION_TYPE_CHAT);
    {
        // Uses up an id and dies at once. If first has id n, second has n + 1, this one n + 2 and
        // third n + 3, so ids are not reused.
        TestClientWindow gone;
    }
    TestClientWindow third;
    EXPECT_EQ(second.clientId(), first.clientId() + 1);
    EXPECT_EQ(third.clientId(), first.clientId() + 3);

    auto names = [](const ClientWindow& window)
    {
        QStringList result;
        const Tab::ActionGroupList groups = window.tabActionGroups();
        EXPECT_EQ(groups.size(), 1);
        EXPECT_EQ(groups[0].first, Tab::ROLE_ACTIONS);
        for (QAction* action : groups[0].second) result.append(action->text());
        return result;
    };
    EXPECT_EQ(names(first),
              (QStringList{QStringLiteral("Terminal"), QStringLiteral("File Transfer"),
                           QStringLiteral("System Information"), QStringLiteral("Chat")}));
    EXPECT_EQ(names(second),
              (QStringList{QStringLiteral("Desktop"), QStringLiteral("Terminal"),
                           QStringLiteral("File Transfer"), QStringLiteral("System Information")}));

    // The action asks for a session of its type to the host this session was started with.
    QSignalSpy spy(&second, &ClientWindow::sig_connectRequested);
    // The chat window lists Desktop, Terminal, File Transfer and System Information, so index 1 is
    // Terminal.
    QAction* terminal = second.tabActionGroups()[0].second[1];
    terminal->trigger();
    EXPECT_EQ(spy.count(), 0);  // No session yet: nothing to reuse.
    second.startFakeSession(officeHost());
    terminal->trigger();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<HostConfig>().address, QStringLiteral("office.example:8050"));
    EXPECT_EQ(spy.at(0).at(1).value<proto::peer::SessionType>(),
              proto::peer::SESSION_TYPE_TERMINAL);
}

TEST_F(ClientTabTest, ErrorsResetTheWindowFirstAndOverlayCloseClosesIt)
{
    TestClientWindow window;
    window.show();
    window.onErrorOccurred(QStringLiteral("Host address was not found."));
    EXPECT_EQ(window.reset_calls, 1);
    EXPECT_EQ(window.statusOverlay()->message(), QStringLiteral("Host address was not found."));
    EXPECT_FALSE(window.statusOverlay()->isBusy());

    // The button belongs to the overlay, whose close signal is connected to the window's close(),
    // so one click gives one close event.
    QTest::mouseClick(window.statusOverlay()->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(window.close_events, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ClientTabTest, DragPollFollowsOnlyADetachedWindowMovedWithTheLeftButton)
{
    auto* window = new TestClientWindow();
    ClientTab tab(window, nullptr);
    tab.resize(800, 600);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    QSignalSpy moves(window, &ClientWindow::sig_dragMove);
    QSignalSpy finishes(window, &ClientWindow::sig_dragFinished);

    // Attached, even with the button held: nothing.
    QTest::mousePress(&tab, Qt::LeftButton, {}, QPoint(5, 5));
    // The window is a child of the tab here, so window() is not the window itself and moveEvent
    // ignores the move.
    window->move(10, 10);
    QTest::qWait(150);
    QTest::mouseRelease(&tab, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(moves.count() + finishes.count(), 0);

    tab.detachToWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Detached but moved without the button (window manager, keyboard): nothing.
    window->move(40, 40);
    QTest::qWait(150);
    EXPECT_EQ(moves.count() + finishes.count(), 0);

    // The press has to come before the move, because moveEvent looks at the button state at the
    // moment of the move.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(5, 5));
    window->move(80, 60);
    ASSERT_TRUE(moves.wait(2000));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(finishes.wait(2000));
    // The first poll after the release stops the timer, so the wait that follows must bring no
    // further move and no second finish.
    const int moves_at_release = moves.count();
    QTest::qWait(200);
    EXPECT_EQ(finishes.count(), 1);
    EXPECT_EQ(moves.count(), moves_at_release);
}
