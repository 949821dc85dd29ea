// The clients page and the access log page for the X11 screenshots, filled as the router would
// fill them, in the light and the dark theme: the access log with its filter row set, and once
// more with the "From" calendar open (a pop-up window of its own, so that picture is taken from
// the screen).

#include "base/gui/gui_application.h"
#include "client/router/router_controller.h"
#include "client/ui/router_admin/access_log_list_model.h"
#include "client/ui/router_admin/client_list_model.h"
#include "client/ui/router_admin/router_access_log_widget.h"
#include "client/ui/router_admin/router_clients_widget.h"
#include "common/ui/date_edit.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include <cstdio>
#include <string>

namespace
{

// Prints one result line per picture, with an empty path when saving failed; a failed save does
// not change the exit code. The flush sends the line out at once, as output to a pipe is otherwise
// held back in a buffer.
void saved(const QString& path, bool ok)
{
    std::printf("RESULT saved %s\n", ok ? qPrintable(path) : "");
    std::fflush(stdout);
}

// A reply with eight clients, as many as its total count says. Users repeat after four rows, and
// the architecture is arm64 for rows 0, 3 and 6, so the columns show varied values.
proto::router::ClientList clientList()
{
    const char* computers[] = {"Reception", "Accounting PC", "Build server", "Lab 12",
                               "Lab 9",     "Warehouse",     "CEO laptop",   "Kiosk"};
    const char* users[] = {"anna", "boris", "carla", "dmitri"};
    proto::router::ClientList list;
    list.set_error_code("ok");
    list.set_total_count(8);
    for (int i = 0; i < 8; ++i)
    {
        proto::router::ClientInfo* client = list.add_client();
        client->set_entry_id(i + 1);
        client->set_computer_name(computers[i]);
        client->set_user_name(users[i % 4]);
        client->set_ip_address("192.168.10." + std::to_string(20 + i));
        // Built from local time, so the clock times are the same in any time zone: row 0 is 08:00
        // and row 7 is 15:35.
        client->set_timepoint(
            QDateTime(QDate(2026, 12, 17), QTime(8 + i, 5 * i)).toSecsSinceEpoch());
        client->mutable_version()->set_major(3);
        client->mutable_version()->set_minor(6);
        client->mutable_version()->set_patch(i % 3);
        client->set_architecture(i % 3 ? "x86_64" : "arm64");
        client->set_os_name(i % 2 ? "Debian GNU/Linux 12" : "Windows 11");
    }
    return list;
}

// Twelve log entries from newest to oldest, all on one day and for the user "anna", to agree with
// the filter row that is set before they are shown.
proto::router::AccessLogList accessLog()
{
    const proto::peer::SessionType types[] = {
        proto::peer::SESSION_TYPE_DESKTOP, proto::peer::SESSION_TYPE_FILE_TRANSFER,
        proto::peer::SESSION_TYPE_SYSTEM_INFO, proto::peer::SESSION_TYPE_CHAT,
        proto::peer::SESSION_TYPE_TERMINAL};
    proto::router::AccessLogList list;
    list.set_error_code("ok");
    list.set_total_count(12);
    list.set_max_entry_id(12);
    for (int i = 0; i < 12; ++i)
    {
        proto::router::AccessLogEntry* entry = list.add_entry();
        entry->set_entry_id(12 - i);
        // Each row is 1 hour and 3 minutes earlier: 17:40 for the first, 06:07 for the last. A
        // fifteenth row would get minute -2, which QTime does not accept.
        entry->set_time(
            QDateTime(QDate(2026, 12, 17), QTime(17 - i, 40 - 3 * i)).toSecsSinceEpoch());
        entry->set_user_name("anna");
        entry->set_session_type(types[i % 5]);
        entry->set_client_address("192.168.10." + std::to_string(20 + i % 4));
        entry->set_client_computer_name(i % 2 ? "Reception" : "Accounting PC");
        entry->set_client_version("3.6.0");
        entry->set_client_os_name("Debian GNU/Linux 12");
        // Entry 7 (i is 5) has the host ID 0, so the picture includes a row with no real ID; the
        // others count up by 1111.
        entry->set_host_id(i == 5 ? 0 : 123456789 + static_cast<uint64_t>(i) * 1111);
        entry->set_host_computer_name("ws-" + std::to_string(100 + i));
        entry->set_host_address("10.0.4." + std::to_string(30 + i));
    }
    return list;
}

}  // namespace

// Returns 0 when every picture was attempted, 2 when a page was not exposed in time and 3 when the
// calendar did not open.
int runRouterMonitorScreenshots(const QString& out_dir)
{
    // Declared before the pages, so it outlives those of both rounds.
    RouterController controller;
    auto* application = GuiApplication::instance();
    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    {
        // Set before the pages of this round are built, so they start out in the theme that is
        // part of the file name.
        application->setTheme(theme);
        auto path = [&](const QString& name)
        {
            return QStringLiteral("%1/%2-%3.png").arg(out_dir, name, theme);
        };

        RouterClientsWidget clients(nullptr);
        clients.setGeometry(40, 40, 900, 360);
        clients.show();
        if (!QTest::qWaitForWindowExposed(&clients, 20000))
            return 2;
        // The list is handed straight to the page's receiving method, so no router has to be
        // running.
        clients.onClientListReceived(clientList());
        clients.treeView()->selectionModel()->select(
            clients.model()->index(2, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Gives the page time to lay out and paint the new rows before it is drawn into the
        // picture.
        QTest::qWait(300);
        saved(path(QStringLiteral("router-clients")),
              clients.grab().save(path(QStringLiteral("router-clients"))));
        // Both pages are placed at the same point of the screen, and the last picture is taken
        // from the screen, so this page must be out of the way.
        clients.hide();

        RouterAccessLogWidget log(nullptr);
        log.setGeometry(40, 40, 1100, 420);
        log.show();
        if (!QTest::qWaitForWindowExposed(&log, 20000))
            return 2;
        // The filter row in use: a day, a session type and a user.
        {
            log.findChild<QCheckBox*>(QStringLiteral("check_filter_from"))->setChecked(true);
            log.findChild<DateEdit*>(QStringLiteral("date_filter_from"))
                ->setDate(QDate(2026, 12, 17));
            log.findChild<QComboBox*>(QStringLiteral("combo_filter_session_type"))
                ->setCurrentIndex(0);
            log.findChild<QLineEdit*>(QStringLiteral("edit_filter_user"))
                ->setText(QStringLiteral("anna"));
        }
        log.onAccessLogReceived(accessLog());
        log.treeView()->setCurrentIndex(log.model()->index(1, 0));
        QTest::qWait(300);
        saved(path(QStringLiteral("router-access-log")),
              log.grab().save(path(QStringLiteral("router-access-log"))));

        auto* from = log.findChild<DateEdit*>(QStringLiteral("date_filter_from"));
        from->onShowCalendar();
        // Searched for only after the pop-up was asked for; a null result ends the run with 3.
        auto* calendar = from->findChild<QCalendarWidget*>();
        if (!calendar || !QTest::qWaitForWindowExposed(calendar, 20000))
            return 3;
        QTest::qWait(300);
        // The page and the pop-up below its filter row, as the screen shows them.
        const QRect area = log.frameGeometry().united(calendar->frameGeometry());
        // Window 0 means the whole screen, so the picture holds whatever is visible in the area.
        // Drawing the page with grab() would leave out the pop-up, which is a separate window.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        // The calendar's place within the picture rather than on the screen: with the area at (40,
        // 40) and the calendar at (60, 100), the line begins with 20 60.
        std::printf("RESULT calendar %d %d %d %d\n", calendar->x() - area.x(),
                    calendar->y() - area.y(), calendar->width(), calendar->height());
        saved(path(QStringLiteral("router-access-log-calendar")),
              screen.save(path(QStringLiteral("router-access-log-calendar"))));
        // Closes the pop-up before its page, so that neither covers the pages of the next theme.
        calendar->hide();
        log.hide();
    }
    return 0;
}
