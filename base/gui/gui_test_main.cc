// The main() of the GUI application tests: like the shared test main, but the application
// object is a GuiApplication (a process has only one application object, and this one is the
// subject). It also gives the process a private temporary directory, so that lock files and
// sockets of parallel runs never meet, and a private D-Bus session bus without any services,
// on which the tests play the desktop portal.

#include "base/gui/gui_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Starts dbus-daemon with a configuration of our own; returns its pid, or -1.
pid_t startPrivateBus(const QString& dir)
{
    const QString config_path = dir + QStringLiteral("/bus.conf");
    QFile config(config_path);
    if (!config.open(QFile::WriteOnly))
        return -1;
    config.write(QStringLiteral(
                     "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                     "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                     "<auth>EXTERNAL</auth><policy context=\"default\">"
                     "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(dir)
                     .toUtf8());
    config.close();

    int fds[2];
    if (::pipe(fds) != 0)
        return -1;

    const std::string config_arg = "--config-file=" + config_path.toStdString();
    const std::string print_arg = "--print-address=" + std::to_string(fds[1]);

    const pid_t pid = ::fork();
    if (pid == 0)
    {
        // Gone with us, even when a test run is killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(fds[0]);
        // It complains about file limits it may not raise; nothing the tests care about.
        const int null_fd = ::open("/dev/null", O_WRONLY);
        if (null_fd >= 0)
            ::dup2(null_fd, STDERR_FILENO);
        ::execl("/usr/bin/dbus-daemon", "dbus-daemon", config_arg.c_str(), "--nofork",
                print_arg.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0)
    {
        ::close(fds[0]);
        return -1;
    }

    std::string address;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') address.push_back(c);
    ::close(fds[0]);

    if (address.empty())
    {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        return -1;
    }

    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    return pid;
}

}  // namespace

int main(int argc, char* argv[])
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Listing the cases (test discovery) needs no application object.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    QTemporaryDir temp_dir;
    if (!temp_dir.isValid())
    {
        std::fprintf(stderr, "No temporary directory\n");
        return 1;
    }
    qputenv("TMPDIR", QFile::encodeName(temp_dir.path()));

    // Never the desktop's own bus: its portal would decide the tests' colours.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/fyrel-test-bus");
    const pid_t bus_pid = startPrivateBus(temp_dir.path());

    int result = 0;
    {
        GuiApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }

    if (bus_pid > 0)
    {
        ::kill(bus_pid, SIGTERM);
        ::waitpid(bus_pid, nullptr, 0);
    }
    return result;
}
