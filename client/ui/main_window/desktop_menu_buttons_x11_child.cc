// The menu buttons of a desktop session's tab in the main window's tool bar on a real X server,
// for the X11 test: the host's screens and then its capabilities arrive after the tab's actions
// went to the tool bar, as they do from a host; then xdotool clicks each button with a menu.
// Prints "RESULT buttons <texts>" and, per button, "RESULT menu_<n> <button text>: <entries>"
// ("<none>" when no menu opened); exits 0 when it got through.

#include "base/serialization.h"
#include "client/config/profile_config.h"
#include "client/ui/desktop/desktop_session_commands.h"
#include "client/ui/desktop/desktop_window.h"
#include "client/ui/main_window/main_window.h"
#include "client/ui/session/client_tab.h"
#include "messages/desktop_control.pb.h"
#include "messages/desktop_screen.pb.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

// client_ui_test_child.cc
bool xdotool(const QStringList& arguments, int settle_ms);

namespace
{

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QByteArray hostCapabilities()
{
    proto::control::HostToClient message;
    proto::control::Capabilities* capabilities = message.mutable_capabilities();
    for (const char* name : {"windows", "power_control", "select_screen"})
    {
        proto::control::Capabilities::Flag* flag = capabilities->add_flag();
        flag->set_name(name);
        flag->set_value(true);
    }
    return serialize(message);
}

QByteArray hostScreens()
{
    proto::screen::HostToClient message;
    proto::screen::ScreenList* list = message.mutable_screen_list();
    proto::screen::Screen* screen = list->add_screen();
    screen->set_id(1);
    screen->mutable_resolution()->set_width(1280);
    screen->mutable_resolution()->set_height(1024);
    list->set_current_screen(1);
    list->set_primary_screen(1);
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1024, 768}})
    {
        proto::screen::Size* size = list->add_resolution();
        size->set_width(width);
        size->set_height(height);
    }
    return serialize(message);
}

// The entries of the pop-up that a click at |point| opens ("-" for a separator), or "<none>".
QString clickAndReadMenu(const QPoint& point)
{
    // Not "--sync": it waits for a move, and there is none when the pointer is already there.
    if (!xdotool(
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())},
            0) ||
        !QTest::qWaitFor([&] { return QCursor::pos() == point; }, 10000))
    {
        return QStringLiteral("<no pointer>");
    }

    // A menu that opens runs its own loop inside the button's press handler: it is read and
    // closed from there.
    QString entries;
    QTimer poll;
    QObject::connect(
        &poll, &QTimer::timeout,
        [&]
        {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll.stop();
            QStringList texts;
            for (QAction* action : menu->actions())
            {
                if (action->isVisible())
                    texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            entries = texts.join(QLatin1Char(','));
            menu->close();
        });
    poll.start(20);
    if (!xdotool({QStringLiteral("click"), QStringLiteral("1")}, 0))
        return QStringLiteral("<no click>");
    // A delayed pop-up opens only while the button is held, so after the click none comes; the
    // bound allows a busy machine to show one that does.
    if (!QTest::qWaitFor([&] { return !entries.isEmpty(); }, 5000))
        return QStringLiteral("<none>");
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000))
        return entries + QStringLiteral(",<stays open>");
    return entries;
}

}  // namespace

int runDesktopMenuButtons()
{
    MainWindow window;
    window.setGeometry(40, 40, 1100, 700);
    auto* desktop = new DesktopWindow(defaultDesktopConfig(), nullptr);
    window.addTab(new ClientTab(desktop, nullptr), QStringLiteral("Office PC"), QIcon());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 60000))
        return 2;

    // The screens first: they make the tab hand its actions over again, and the power menu that
    // the capabilities build afterwards must still open at a click.
    auto* commands = desktop->findChild<DesktopSessionCommands*>();
    if (!commands)
        return 3;
    commands->onScreenMessage(hostScreens());
    desktop->onControlMessage(hostCapabilities());

    auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
    auto* power = desktop->findChild<QAction*>(QStringLiteral("action_power_control"));
    if (!toolbar || !power)
        return 4;
    // The tool bar lays its buttons out on the next pass of the event loop.
    if (!QTest::qWaitFor(
            [&]
            {
                QWidget* button = toolbar->widgetForAction(power);
                return button && button->isVisible();
            },
            20000))
    {
        return 5;
    }
    QStringList texts;
    QList<QToolButton*> buttons;
    for (QAction* action : toolbar->actions())
    {
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        if (!button || !button->isVisible() || !action->menu())
            continue;
        buttons.append(button);
        texts.append(action->text());
    }
    print(QStringLiteral("RESULT buttons ") + texts.join(QLatin1Char(',')));

    for (qsizetype i = 0; i < buttons.size(); ++i)
    {
        QToolButton* button = buttons[i];
        const QPoint center = button->mapToGlobal(button->rect().center());
        print(
            QStringLiteral("RESULT menu_%1 %2: %3").arg(i).arg(texts[i], clickAndReadMenu(center)));
    }
    return 0;
}
