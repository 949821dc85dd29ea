// Pictures of the task manager's three tabs and of a script's output window, in the light and
// the dark theme, for a person to look at; the test checks only that each picture exists and
// follows its theme.

#include "base/gui/gui_application.h"
#include "client/ui/client_ui_test.h"
#include "client/ui/desktop/script_output_dialog.h"
#include "client/ui/desktop/task_manager_window.h"
#include "common/ui/ui_test_util.h"
#include "tests/support/test_util.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

proto::task_manager::HostToClient processes()
{
    proto::task_manager::HostToClient message;
    proto::task_manager::ProcessList* list = message.mutable_process_list();
    const char* const names[] = {"", "systemd", "sshd", "Xorg", "firefox-esr", "bash", "top"};
    for (int i = 0; i < 7; ++i)
    {
        proto::task_manager::Process* process = list->add_process();
        process->set_process_id(i == 0 ? 0 : 100 + i * 37);
        process->set_session_id(i < 3 ? 0 : 2);
        process->set_process_name(names[i]);
        process->set_user_name(i < 3 ? "root" : "alice");
        process->set_file_path(std::string("/usr/bin/") + names[i]);
        process->set_cpu_usage(i * 3);
        process->set_mem_private_working_set(int64_t(i) * 5300 * 1024);
        process->set_mem_working_set(int64_t(i) * 9100 * 1024);
        process->set_thread_count(1 + i * 2);
    }
    list->set_cpu_usage(23);
    list->set_memory_usage(61);
    return message;
}

proto::task_manager::HostToClient services()
{
    using proto::task_manager::Service;
    proto::task_manager::HostToClient message;
    const std::tuple<const char*, const char*, Service::Status, Service::StartupType> rows[] = {
        {"ssh", "OpenBSD Secure Shell server", Service::STATUS_RUNNING,
         Service::STARTUP_TYPE_AUTO_START},
        {"cups", "CUPS Scheduler", Service::STATUS_STOPPED, Service::STARTUP_TYPE_DEMAND_START},
        {"bluetooth", "Bluetooth service", Service::STATUS_STOPPED,
         Service::STARTUP_TYPE_DISABLED},
        {"cron", "Regular background program processing", Service::STATUS_RUNNING,
         Service::STARTUP_TYPE_AUTO_START},
    };
    for (const auto& [name, display, status, startup] : rows)
    {
        Service* service = message.mutable_service_list()->add_service();
        service->set_name(name);
        service->set_display_name(display);
        service->set_status(status);
        service->set_startup_type(startup);
    }
    return message;
}

proto::task_manager::HostToClient users()
{
    proto::task_manager::HostToClient message;
    const std::tuple<const char*, int, int> rows[] = {{"alice", 2, 1}, {"", 0, 5}, {"bob", 3, 6}};
    for (const auto& [name, id, state] : rows)
    {
        proto::task_manager::User* user = message.mutable_user_list()->add_user();
        user->set_user_name(name);
        user->set_session_id(id);
        user->set_client_name(id ? "office-pc" : "");
        user->set_session_name(id ? "seat0" : "console");
        user->set_connect_state(proto::task_manager::User::ConnectState(state));
    }
    return message;
}

// |themed_height|: how many rows from the bottom follow the theme (all when 0); a terminal
// stays dark in both.
void save(QWidget* widget, const QString& name, const QString& theme, int themed_height = 0)
{
    const QString out_dir = test::binaryDir() + u"/test_artifacts/gui"_s;
    ASSERT_TRUE(QDir().mkpath(out_dir));
    QTest::qWait(20);
    const QImage image = widget->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(u"%1/%2-%3.png"_s.arg(out_dir, name, theme)));
    const QImage themed =
        themed_height ? image.copy(0, image.height() - themed_height, image.width(), themed_height)
                      : image;
    if (theme == u"light"_s)
        EXPECT_GT(test::averageLightness(themed), 150) << name.toStdString();
    else
        EXPECT_LT(test::averageLightness(themed), 110) << name.toStdString();
}

class TaskManagerScreenshotsTest : public ClientUiTest
{
protected:
    void TearDown() override
    {
        GuiApplication::instance()->setTheme(u"auto"_s);
        ClientUiTest::TearDown();
    }
};

TEST_F(TaskManagerScreenshotsTest, ThreeTabsAndScriptOutputInBothThemes)
{
    for (const QString& theme : {u"light"_s, u"dark"_s})
    {
        SCOPED_TRACE(theme.toStdString());
        GuiApplication::instance()->setTheme(theme);

        TaskManagerWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (const auto& message : {processes(), services(), users()})
            window.onNetworkMessage(QByteArray::fromStdString(message.SerializeAsString()));
        auto* tabs = window.findChild<QTabWidget*>(u"tab"_s);
        const QString names[] = {u"desktop-task-manager-processes"_s,
                                 u"desktop-task-manager-services"_s,
                                 u"desktop-task-manager-users"_s};
        for (int tab = 0; tab < 3; ++tab)
        {
            tabs->setCurrentIndex(tab);
            save(&window, names[tab], theme);
        }

        ScriptOutputDialog dialog(7, nullptr);
        dialog.setWindowTitle(u"Disk report - Office PC"_s);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.appendOutput(
            "Filesystem      Size  Used Avail Use% Mounted on\r\n"
            "/dev/sda1        58G   21G   35G  38% /\r\n"
            "\x1b[01;34mbackups\x1b[0m  \x1b[01;32mclean.sh\x1b[0m  notes.txt\r\n"
            "\x1b[33mwarning:\x1b[0m 2 files were skipped\r\n");
        dialog.setFinished();
        save(&dialog, u"desktop-script-output"_s, theme, 30);
    }
}

}  // namespace
