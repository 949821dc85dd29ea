// Runs the main window on a real X server for the X11 tests: the drag of a session tab out of
// the bar and back under a window manager, driven by xdotool, and the screenshots. Prints
// "RESULT <name> <value>" lines for the test to check; exits 0 when it got through.

#include "base/gui/gui_application.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/main_window/tab_bar.h"
#include "client/ui/session/client_tab.h"
#include "client/ui/session/status_overlay.h"
#include "client/ui/session/test_client_window.h"
#include "client/storage/database.h"
#include "base/crypto/data_cryptor.h"
#include "base/crypto/random.h"
#include "client/config/record_limits.h"
#include "client/settings/instance_settings.h"
#include "client/settings/user_settings.h"
#include "client/storage/local_group_store.h"
#include "client/storage/local_host_store.h"
#include "client/ui/management/local_group_dialog.h"
#include "client/ui/management/local_host_dialog.h"
#include "client/ui/management/management_tab.h"
#include "client/ui/management/sidebar.h"
#include "client/router/router_controller.h"
#include "client/ui/router_admin/router_workspace_dialog.h"
#include "messages/router_constants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <functional>

// Runs xdotool while the event loop goes on, then lets the window system's answers arrive. Also
// for the children in files of their own.
bool xdotool(const QStringList& arguments, int settle_ms = 150)
{
    // The process lives on the stack, so a call runs one xdotool command from start to end, and
    // two commands never overlap. That keeps press, move and release in the order the caller wrote
    // them.
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // A missing xdotool ends here with false, before the polling loop is entered.
    if (!process.waitForStarted(5000))
        return false;
    // Polled with qWait and not with a blocking wait: the windows under test belong to this same
    // thread and could not answer the X server while it slept.
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 10000) QTest::qWait(10);
    // The end of xdotool only means that the server has the input. The events still have to reach
    // the windows and the window manager, so the wait runs after the exit as well.
    QTest::qWait(settle_ms);
    // True says that the command ran, not that a window reacted to it. Callers find that out from
    // the state of the widgets.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

namespace
{

// Flushed line by line, because stdout is fully buffered when it goes to a pipe: without it the
// lines printed before a crash or a kill would be lost.
void result(const char* name, const QString& value)
{
    std::printf("RESULT %s %s\n", name, qPrintable(value));
    std::fflush(stdout);
}

// A plain string literal given as the value would land in this overload, since pointer to bool is
// a standard conversion and beats the one to QString. Text must therefore be passed as a QString.
void result(const char* name, bool value)
{
    result(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

// Takes global coordinates and hands them to xdotool unchanged, so Qt's units and the X server's
// pixels have to be the same, as they are at a scale factor of 1.
bool moveTo(const QPoint& point, int settle_ms = 150)
{
    return xdotool(
        {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())},
        settle_ms);
}

// Moves in small steps, as a hand does, so that the window manager and the poll see a drag.
bool dragTo(const QPoint& from, const QPoint& to)
{
    // Counting starts at 1 because the pointer already stands at the start point. For a way of
    // (150, 120) the first step is (18.75, 15), rounded to (19, 15), and step 8 gives the target
    // exactly, so no rounding error is left at the end.
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        if (!moveTo(from + (to - from) * i / steps, 60))
            return false;
    }
    // The button is still down here; the pause gives whatever follows the pointer by a timer the
    // time to see its last position.
    QTest::qWait(300);
    return true;
}

// A main window with one session in a tab. The window goes with the fixture, while the two
// pointers are plain ones that the fixture itself never deletes; they are for use only while it
// lives.
struct Fixture
{
    MainWindow window;
    TestClientWindow* session = nullptr;
    ClientTab* tab = nullptr;

    Fixture()
    {
        // A fixed place and size, set before the window is shown, so that the pointer positions
        // and the pictures don't depend on saved geometry.
        window.setGeometry(60, 60, 1000, 700);
        session = new TestClientWindow();
        tab = new ClientTab(session, nullptr);
        window.addTab(tab, QStringLiteral("Office PC"),
                      QIcon(QStringLiteral(":/img/workstation.svg")));
        // Gives the overlay a text to show, as no real connection is made that would set one.
        session->statusOverlay()->setProgress(QStringLiteral("Connecting to host..."));
        window.show();
    }

    // Looked up on each call and not stored, so it stays right if the tab's place changes; -1 when
    // the tab widget doesn't hold the tab.
    int index() const { return window.findChild<QTabWidget*>()->indexOf(tab); }
};

// Waits until |condition| holds, with a bound a busy machine stays well within.
bool waitUntil(const std::function<bool()>& condition, int timeout_ms = 30000)
{
    // Returns as soon as the condition holds and handles events in between. On a timeout it
    // returns false, which callers print as the result or drop when a later line reports the state
    // anyway.
    return QTest::qWaitFor(condition, timeout_ms);
}

// Goes through one full cycle: press, detach, drag on, release, then back by the title bar. Only a
// window that never appears changes the exit code; a check that fails is printed as a result and
// the run goes on, so the test sees all later values too.
int runDetach()
{
    Fixture f;
    // A busy machine: allow it time.
    if (!QTest::qWaitForWindowExposed(&f.window, 60000))
        return 2;
    // The window manager frames the window once it manages it.
    result("managed", waitUntil([&] { return f.window.frameGeometry() != f.window.geometry(); }));

    // The spies are connected before the first press, so that no signal of the drag is missed.
    TabBar* bar = f.window.tabBar();
    QSignalSpy finished(f.session, &ClientWindow::sig_dragFinished);
    QSignalSpy moves(f.session, &ClientWindow::sig_dragMove);
    // Taken while the tab is still in the main window: the detached window is expected to have
    // half this size, and afterwards the docked size can't be read from the tab any more.
    const QSize tab_size = f.tab->size();

    // Press on the tab and pull it 40 px below the bar.
    const QPoint tab_center = bar->mapToGlobal(bar->tabRect(f.index()).center());
    const QPoint below =
        bar->mapToGlobal(QPoint(bar->tabRect(f.index()).center().x(), bar->height() + 40));
    // The pointer has to rest on the tab before the button goes down, since the press goes to
    // whatever lies under it.
    moveTo(tab_center);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    dragTo(tab_center, below);
    result("detached", waitUntil([&] { return f.tab->isDetached(); }));
    result("entry_hidden", !bar->isTabVisible(f.index()));
    // Half of each side, rounded: a tab of 1000 by 651 gives "500x326".
    const QString expected_size = QStringLiteral("%1x%2")
                                      .arg(qRound(tab_size.width() / 2.0))
                                      .arg(qRound(tab_size.height() / 2.0));
    const auto window_size = [&]
    {
        return QStringLiteral("%1x%2").arg(f.session->width()).arg(f.session->height());
    };
    // The resize reaches the window some time after the detach, so it is awaited first. The result
    // of the wait is dropped, because both sizes are printed and a mismatch shows with its
    // numbers.
    waitUntil([&] { return window_size() == expected_size; });
    result("window_size", window_size());
    result("expected_size", expected_size);
    result("under_pointer",
           waitUntil([&] { return f.session->frameGeometry().contains(QCursor::pos()); }));

    // The button is still held: the drag goes on, and the poll follows it.
    dragTo(below, below + QPoint(150, 120));
    // The button is held until the next command, so these moves belong to the same drag that
    // detached the tab.
    result("moves_seen", waitUntil([&] { return moves.count() > 0; }));

    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}, 400);
    waitUntil([&] { return finished.count() > 0; });
    // Printed as a number and not as a bool, so that a signal sent twice can be told from one sent
    // once. The second count below, taken after a pause, shows whether a late one follows.
    result("finished_after_release", QString::number(finished.count()));
    result("stays_detached", f.tab->isDetached() && !bar->isTabVisible(f.index()));
    // Nothing more after the release.
    QTest::qWait(300);
    result("finished_later", QString::number(finished.count()));

    // Back again by the detached window's title bar, dropped on the tab bar. The window manager
    // moves the window itself and tells the window only once the move has ended. It frames the
    // window first.
    finished.clear();
    // Both spies start again from zero. Otherwise the moves of the first drag would satisfy the
    // check for the way back at once.
    moves.clear();
    // The distance from the top of the frame to the top of the content is the height of the title
    // bar. More than 4 px is asked for, so a thin border alone doesn't count as one.
    waitUntil([&] { return f.session->geometry().top() - f.session->frameGeometry().top() > 4; });
    const QRect frame = f.session->frameGeometry();
    const int title_height = f.session->geometry().top() - frame.top();
    result("title_bar", title_height > 4);
    // The middle of the title bar, where a press starts a move and not a resize. With the frame's
    // top at 100 and the content's at 124 the height is 24 and the pointer goes to y 112.
    const QPoint title(frame.center().x(), frame.top() + title_height / 2);
    const QPoint on_bar = bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2));
    moveTo(title);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    dragTo(title, on_bar);
    // A loaded machine lets the window manager and the watch fall behind the pointer.
    result("back_moves_seen", waitUntil([&] { return moves.count() > 0; }));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}, 300);
    // The end of the drag and the return of the tab are awaited apart, as the signal alone doesn't
    // tell that the tab is visible in the bar again.
    waitUntil([&] { return finished.count() > 0; });
    waitUntil([&] { return !f.tab->isDetached() && bar->isTabVisible(f.index()); });
    // Nothing more after the drop.
    QTest::qWait(300);
    result("back_finished", QString::number(finished.count()));
    result("attached_again", !f.tab->isDetached() && bar->isTabVisible(f.index()));

    return 0;
}

// Waits until the window is on screen and framed by the window manager.
bool waitManaged(QWidget* window)
{
    // An exposed window may still be without its frame, so this is only the first of two waits.
    if (!QTest::qWaitForWindowExposed(window, 20000))
        return false;
    QElapsedTimer wait;
    wait.start();
    // Until the window manager has added its frame, both rectangles are equal. A window that never
    // gets one uses up the whole 15 seconds and then counts as a failure.
    while (window->frameGeometry() == window->geometry() && wait.elapsed() < 15000)
        QTest::qWait(50);
    // Compared anew and not derived from the timer, so a frame that came just at the limit still
    // counts.
    return window->frameGeometry() != window->geometry();
}

// Position, then size: a rectangle at 60, 60 of 1000 by 700 becomes "60,60,1000x700".
QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(
        rect.height());
}

// Run at a scale factor that makes the screen smaller than the main window's default size: the
// main window with nothing saved, then with a geometry saved on a larger screen, then a session
// window opened in a window of its own. Each must lie wholly on the screen, title bar included.
int runPlacement()
{
    // The screen without panels and docks, in Qt's scaled units: without panels, 1920 by 1080
    // pixels at a scale factor of 2 leave 960 by 540 here.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    result("available", rectText(available));
    {
        // In a block of its own, so that this window is destroyed before a geometry is stored for
        // the next one.
        MainWindow window;
        window.show();
        if (!waitManaged(&window))
            return 2;
        result("default_frame", rectText(window.frameGeometry()));
        result("default_fits", available.contains(window.frameGeometry()));
    }
    {
        // Never shown; it serves only to produce saved geometry in Qt's own format. On an
        // available area of 960 by 540 at 0, 0 it spans 1460 by 940 from 300, 200, so it reaches
        // past the right and the bottom edge.
        QWidget large;
        large.setGeometry(available.x() + 300, available.y() + 200, available.width() + 500,
                          available.height() + 400);
        // Has to be stored before the next main window is made, which is to find it in the
        // settings.
        UserSettings().setWindowGeometry(large.saveGeometry());
        MainWindow window;
        window.show();
        if (!waitManaged(&window))
            return 2;
        result("restored_frame", rectText(window.frameGeometry()));
        result("restored_fits", available.contains(window.frameGeometry()));

        auto* session = new TestClientWindow();
        auto* tab = new ClientTab(session, nullptr);
        window.addTab(tab, QStringLiteral("Office PC"),
                      QIcon(QStringLiteral(":/img/workstation.svg")));
        // Opens the session's own window without any drag, so its first position comes from the
        // program and not from the pointer.
        tab->detachToWindow();
        if (!waitManaged(session))
            return 2;
        result("detached_frame", rectText(session->frameGeometry()));
        result("detached_fits", available.contains(session->frameGeometry()));
    }
    return 0;
}

int runScreenshots(const QString& out_dir)
{
    auto* application = GuiApplication::instance();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application->setTheme(theme);
        // Built anew for each theme and after the theme is set, so every widget starts out in it
        // and the overlay shows progress again, not the error set at the end of the previous
        // round.
        Fixture f;
        if (!QTest::qWaitForWindowExposed(&f.window, 20000))
            return 2;
        QTest::qWait(300);
        auto save = [&](QWidget* widget, const QString& name)
        {
            // One call with three arguments fills the places in a single pass, so a "%2" inside
            // the directory's name is left alone. The result is a path such as
            // out/session-overlay-dark.png.
            const QString path = QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme);
            // A picture that can't be written, for example because the directory doesn't exist,
            // gives a "saved" line with nothing after the name; the exit code stays 0.
            result("saved", widget->grab().save(path) ? path : QString());
        };
        save(&f.window, QStringLiteral("main-window-session-tab"));
        save(f.session->statusOverlay(), QStringLiteral("session-overlay"));
        // Set after the first two pictures, so they show the progress and the detached window
        // shows the error.
        f.session->statusOverlay()->setError(
            QStringLiteral("Connection was refused by the peer (or timed out)."));
        f.tab->detachToWindow();
        if (!QTest::qWaitForWindowExposed(f.session, 20000))
            return 2;
        QTest::qWait(300);
        save(f.session, QStringLiteral("session-detached"));
    }
    return 0;
}

// The management tab over a small address book, and the local group and host dialogs.
int runManagementScreenshots(const QString& out_dir)
{
    // A random key for this process, set before the first record is stored.
    DataCryptor::instance().setKey(SecureByteArray(Random::byteArray(32)));
    const QString book = makeGuid();
    Database::select(book);
    // Tells an address book that can't be opened (3) from a window that never appears (2).
    if (!Database::instance().isValid())
        return 3;
    InstanceSettings::select(book);
    UserSettings().setOnlineCheckEnabled(false);

    LocalGroupConfig office;
    office.name = QStringLiteral("Office");
    LocalGroupStore(Database::instance()).add(office);
    LocalGroupConfig servers;
    servers.name = QStringLiteral("Servers");
    // Relies on add having filled in the id of the parent, so the outer group must be stored
    // first.
    servers.parent_id = office.id;
    LocalGroupStore(Database::instance()).add(servers);
    qint64 host_id = -1;
    for (const char* name : {"Accounting PC", "Reception", "Build server"})
    {
        LocalHostConfig host;
        host.name = QString::fromLatin1(name);
        host.group_id = office.id;
        // Built from the id of the host stored before: the first gets 10 - 1 + 2 = 11 as its last
        // number, and one that follows a host with id 1 gets 13. After the loop host_id names the
        // last host, which the host dialog opens.
        host.address = QStringLiteral("192.168.1.%1").arg(10 + host_id + 2);
        host.comment = QStringLiteral("Second floor");
        LocalHostStore(Database::instance()).add(host);
        host_id = host.id;
    }

    auto* application = GuiApplication::instance();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application->setTheme(theme);
        auto save = [&](QWidget* widget, const QString& name)
        {
            const QString path = QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme);
            result("saved", widget->grab().save(path) ? path : QString());
        };

        ManagementTab tab(nullptr);
        tab.setGeometry(60, 60, 900, 500);
        tab.show();
        if (!QTest::qWaitForWindowExposed(&tab, 20000))
            return 2;
        // Searched recursively, because a group may sit below another item and the plain search
        // looks at the top level only.
        const QList<QTreeWidgetItem*> rows = tab.sidebar()->treeWidget()->findItems(
            QStringLiteral("Office"), Qt::MatchExactly | Qt::MatchRecursive);
        if (!rows.isEmpty())
            tab.sidebar()->treeWidget()->setCurrentItem(rows.first());
        tab.sidebar()->treeWidget()->expandAll();
        QTest::qWait(300);
        save(&tab, QStringLiteral("management-tab"));

        // Shown and not executed: exec would hold this function in the dialog's own loop, and the
        // picture could not be taken.
        LocalGroupDialog group_dialog(servers.id, office.id, &tab);
        group_dialog.show();
        QTest::qWait(300);
        save(&group_dialog, QStringLiteral("local-group-dialog"));
        group_dialog.hide();

        LocalHostDialog host_dialog(host_id, office.id, &tab);
        host_dialog.show();
        QTest::qWait(300);
        save(&host_dialog, QStringLiteral("local-host-dialog"));
        host_dialog.hide();
    }
    return 0;
}

// The space dialog's three tabs, filled as the router's answers would fill them. Without a
// signed-in router the dialog asks for nothing, and the Hosts tab stays in the picture.
int runWorkspaceScreenshots(const QString& out_dir)
{
    // Not named again, but it must exist while the dialogs do: code elsewhere, such as the
    // credential list, reaches it through RouterController::instance().
    RouterController controller;

    RouterWorkspaceList spaces;
    spaces.error_code = QString::fromLatin1(proto::router::kErrorOk);
    // The 3 is the space the dialog is opened for, and 5 and 9 come back below as the entry ids of
    // the first two users.
    spaces.workspaces.append(RouterWorkspace{
        4, 3, QStringLiteral("Head office"), QStringLiteral("Second floor"), {5, 9}});
    spaces.workspaces.append(RouterWorkspace{1, 6, QStringLiteral("Lab"), QString(), {}});

    proto::router::UserList users;
    users.set_error_code(proto::router::kErrorOk);
    // More than the seven users added, so the dialog gets the first part of a longer list.
    users.set_total_count(120);
    const char* const names[] = {"alice", "bob", "carol", "dave", "erin", "frank", "grace"};
    for (int i = 0; i < 7; ++i)
    {
        proto::router::User* user = users.add_user();
        // Gives 5, 9, 22, 23, 24, 25, 26: the first two match the ids listed in the space, the
        // others don't.
        user->set_entry_id(i == 0 ? 5 : i == 1 ? 9 : 20 + i);
        user->set_name(names[i]);
    }

    RouterHostList in_space;
    in_space.error_code = QString::fromLatin1(proto::router::kErrorOk);
    in_space.workspace_id = 3;
    in_space.total_count = 2;
    RouterHostList unassigned;
    unassigned.error_code = in_space.error_code;
    // Only three of the 75 are in the list, while the list of the space itself is complete with
    // two.
    unassigned.total_count = 75;
    const struct
    {
        quint64 id;
        const char* name;
        bool in;
    } hosts[] = {{104211, "reception-pc", true},
                 {104230, "accounting", true},
                 {200117, "build-server", false},
                 {200118, "", false},
                 {99, "kiosk", false}};
    for (const auto& host : hosts)
    {
        RouterHost router_host;
        router_host.host_id = host.id;
        router_host.computer_name = QString::fromLatin1(host.name);
        (host.in ? in_space : unassigned).hosts.append(router_host);
    }

    auto* application = GuiApplication::instance();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        application->setTheme(theme);
        RouterWorkspaceDialog dialog(3);
        // The slots are called directly, in the place of the router's answers, and before the
        // dialog is shown.
        dialog.onWorkspaceListReceived(spaces);
        dialog.onUserListReceived(users);
        dialog.onHostListReceived(in_space);
        dialog.onHostListReceived(unassigned);
        dialog.resize(640, 420);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog, 20000))
            return 2;
        auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tab_widget"));
        if (!tabs)
            return 3;
        const struct
        {
            const char* page;
            const char* name;
        } pages[] = {{"tab_general", "workspace-dialog-general"},
                     {"tab_access", "workspace-dialog-access"},
                     {"tab_hosts", "workspace-dialog-hosts"}};
        for (const auto& page : pages)
        {
            tabs->setCurrentWidget(dialog.findChild<QWidget*>(QString::fromLatin1(page.page)));
            // Selects the first row where there is one, so the picture shows a list with a
            // selection; on an empty list it changes nothing.
            if (auto* list = dialog.findChild<QListWidget*>(QStringLiteral("list_available")))
                list->setCurrentRow(0);
            QTest::qWait(300);
            const QString path =
                QStringLiteral("%1/%2-%3.png").arg(out_dir, QString::fromLatin1(page.name), theme);
            result("saved", dialog.grab().save(path) ? path : QString());
        }
        dialog.hide();
    }
    return 0;
}

}  // namespace

// router_admin/router_group_screenshots_child.cc
int runRouterGroupScreenshots(const QString& out_dir);
// router_admin/router_monitor_screenshots_child.cc
int runRouterMonitorScreenshots(const QString& out_dir);
// router_admin/router_admin_screenshots_child.cc
int runRouterAdminScreenshots(const QString& out_dir);
// l10n_screenshots_child.cc
int runLocaleScreenshots(const QString& out_dir, const QString& locale);
// desktop/statistics_pictures_child.cc
int runStatisticsPictures(const QString& out_dir);
// terminal/terminal_paste_x11_child.cc
int runTerminalPaste();
// terminal/terminal_cursor_x11_child.cc
int runTerminalCursor(const QString& address, bool in_tab);
// main_window/desktop_menu_buttons_x11_child.cc
int runDesktopMenuButtons();

// Runs the one mode named by the first argument and returns its exit code. An unknown mode, or one
// with too few arguments, ends with 1, which is none of the failure codes of the functions above.
int main(int argc, char* argv[])
{
    GuiApplication application(argc, argv);
    Database::select(QString());
    // Read after the application object is made, which takes Qt's own options such as -platform
    // out of the list, so the mode stays at index 1 when those are given.
    const QStringList arguments = QCoreApplication::arguments();
    // The size is checked first in each of these conditions, as indexing past the end of the list
    // is not allowed. The program's name counts as one, so a mode with one argument needs three.
    if (arguments.size() >= 2 && arguments[1] == QLatin1String("detach"))
        return runDetach();
    if (arguments.size() >= 2 && arguments[1] == QLatin1String("placement"))
        return runPlacement();
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("screenshot"))
        return runScreenshots(arguments[2]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("management-screenshot"))
        return runManagementScreenshots(arguments[2]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("router-group-screenshot"))
        return runRouterGroupScreenshots(arguments[2]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("workspace-screenshot"))
        return runWorkspaceScreenshots(arguments[2]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("router-monitor-screenshot"))
        return runRouterMonitorScreenshots(arguments[2]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("router-admin-screenshot"))
        return runRouterAdminScreenshots(arguments[2]);
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("l10n-screenshot"))
        return runLocaleScreenshots(arguments[2], arguments[3]);
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("statistics-pictures"))
        return runStatisticsPictures(arguments[2]);
    if (arguments.size() >= 2 && arguments[1] == QLatin1String("terminal-paste"))
        return runTerminalPaste();
    if (arguments.size() >= 2 && arguments[1] == QLatin1String("desktop-menu-buttons"))
        return runDesktopMenuButtons();
    // Only the exact word "tab" gives true; any other last argument gives false.
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("terminal-cursor"))
        return runTerminalCursor(arguments[2], arguments[3] == QLatin1String("tab"));
    return 1;
}
