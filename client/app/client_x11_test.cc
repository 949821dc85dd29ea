// The program as a user meets it: the real executable on a real X server (the Xvfb that
// scripts/test starts) with a window manager, driven through the keyboard by xdotool. The
// pictures stay in the build tree for people to look at.

#include "base/gui/gui_test_util.h"
#include "client/app/client_test_util.h"
#include "client/storage/database.h"
#include "client/storage/local_host_store.h"
#include "client/storage/router_store.h"
#include "client/storage/settings_store.h"
#include "common/ui/ui_test_util.h"
#include "tests/peers/fake_router.h"
#include "tests/peers/fake_sync_storage.h"
#include "tests/peers/totp.h"
#include "tests/support/test_util.h"
#include "tests/support/x11_pictures.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace
{

// openbox on the test display, and the xdotool and ffmpeg calls the tests make there. The window
// manager is ended by its own pid when the object goes.
class X11Desktop
{
public:
    explicit X11Desktop(const QString& display)
        : display_(display), window_manager_(windowManagerEnvironment(display, home_))
    {
    }

    bool isReady() const { return window_manager_.isReady(); }

    QProcessEnvironment clientEnvironment(const QTemporaryDir& home) const
    {
        QProcessEnvironment environment = test::clientEnvironment(home);
        test::useX11Display(&environment, display_);
        return environment;
    }

    // The id of the visible window of |pid| titled |title|, once it is there; empty after
    // |timeout_ms| without it. xdotool's own pid match also lets windows of other processes
    // through, so each is checked. The default only bounds a wait that fails: a sanitizer build
    // on a busy machine may take tens of seconds to open the address book and its window.
    QString waitForWindow(qint64 pid, const QString& title, int timeout_ms = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeout_ms)
        {
            const QString found = xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                                           QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                           QString::number(pid), QStringLiteral("--name"),
                                           QStringLiteral("^%1$").arg(title)})
                                      .trimmed();
            const QStringList windows = found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            {
                if (xdotool({QStringLiteral("getwindowpid"), *it}).trimmed() ==
                    QString::number(pid))
                    return *it;
            }
            QThread::msleep(100);
        }
        return QString();
    }

    // The visible window titled |title| of a process other than |not_pid|, with its pid, once it
    // is there; empty after |timeout_ms| without it.
    std::pair<QString, qint64> waitForOtherWindow(qint64 not_pid, const QString& title,
                                                  int timeout_ms = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeout_ms)
        {
            const QStringList windows =
                xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                         QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("^%1$").arg(title)})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& window : windows)
            {
                const qint64 pid =
                    xdotool({QStringLiteral("getwindowpid"), window}).trimmed().toLongLong();
                if (pid > 0 && pid != not_pid)
                    return {window, pid};
            }
            QThread::msleep(100);
        }
        return {};
    }

    // Whether |window| is gone (closed or hidden) within |timeout_ms|.
    bool waitForWindowGone(const QString& window, int timeout_ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeout_ms)
        {
            const QStringList visible = xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                                                 QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral(".*")})
                                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (!visible.contains(window))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    // A left click at |x|, |y| of |window|'s own area.
    bool click(const QString& window, int x, int y)
    {
        return activate(window) && run({QStringLiteral("mousemove"), QStringLiteral("--window"),
                                        window, QString::number(x), QString::number(y),
                                        QStringLiteral("click"), QStringLiteral("1")});
    }

    // Opens the File menu of main window |window| with the mouse and chooses the entry
    // |from_bottom| places above its end with the keyboard (the top of the menu holds what the
    // current tab adds).
    bool fileMenu(const QString& window, int from_bottom)
    {
        if (!click(window, 15, 10))
            return false;
        QThread::msleep(500);
        QStringList keys = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")};
        for (int i = 0; i < from_bottom; ++i) keys.append(QStringLiteral("Up"));
        keys.append(QStringLiteral("Return"));
        return run(keys);
    }

    // Activates |window| and sends it |keys| (xdotool's key names).
    bool key(const QString& window, const QStringList& keys)
    {
        return activate(window) && run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                   QStringLiteral("50")} +
                                       keys);
    }

    bool type(const QString& window, const QString& text)
    {
        return activate(window) &&
               run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }

    // A picture of |window| as the X server shows it, saved at |path|: once the window manager
    // has placed it and the program has painted it, that is once two pictures a moment apart are
    // the same and not of one colour (a window not painted yet shows one). The last picture when
    // that never happens within |timeout_ms|.
    QImage grab(const QString& window, const QString& path, int timeout_ms = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        QImage previous;
        for (;;)
        {
            QThread::msleep(200);
            QImage picture = grabOnce(window, path);
            if ((!picture.isNull() && picture == previous && !isOneColour(picture)) ||
                timer.elapsed() > timeout_ms)
                return picture;
            previous = std::move(picture);
        }
    }

    bool activate(const QString& window)
    {
        return run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    }

private:
    QImage grabOnce(const QString& window, const QString& path)
    {
        // xwininfo, not xdotool: under a reparenting window manager xdotool counts the frame's
        // offset twice.
        int x = 0, y = 0, width = 0, height = 0;
        QProcess info;
        info.setProcessEnvironment(environment());
        info.start(QStringLiteral("/usr/bin/xwininfo"), {QStringLiteral("-id"), window});
        info.waitForFinished(10000);
        const QStringList lines =
            QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString& line : lines)
        {
            const QString name = line.section(QLatin1Char(':'), 0, 0).trimmed();
            const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
            if (name == QStringLiteral("Absolute upper-left X"))
                x = value;
            else if (name == QStringLiteral("Absolute upper-left Y"))
                y = value;
            else if (name == QStringLiteral("Width"))
                width = value;
            else if (name == QStringLiteral("Height"))
                height = value;
        }
        QFile::remove(path);
        QProcess ffmpeg;
        ffmpeg.start(
            QStringLiteral("/usr/bin/ffmpeg"),
            {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
             QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"), QStringLiteral("0"),
             QStringLiteral("-video_size"), QStringLiteral("%1x%2").arg(width).arg(height),
             QStringLiteral("-i"), QStringLiteral("%1+%2,%3").arg(display_).arg(x).arg(y),
             QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-y"), path});
        ffmpeg.waitForFinished(15000);
        return QImage(path);
    }

    static bool isOneColour(const QImage& picture)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        const QRgb first = rgb.pixel(0, 0);
        for (int y = 0; y < rgb.height(); ++y)
        {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
            {
                if (line[x] != first)
                    return false;
            }
        }
        return true;
    }

    bool run(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("/usr/bin/xdotool"), arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("/usr/bin/xdotool"), arguments);
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        return environment;
    }

    static QProcessEnvironment windowManagerEnvironment(const QString& display,
                                                        const QTemporaryDir& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("HOME"), home.path());
        return environment;
    }

    const QString display_;
    QTemporaryDir home_;
    test::WindowManager window_manager_;
};

void writeUserSetting(const QTemporaryDir& home, const QByteArray& line)
{
    const QString dir = home.filePath(QStringLiteral("config/fyrel"));
    QDir().mkpath(dir);
    QFile file(dir + QStringLiteral("/client.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[General]\n" + line + "\n");
}

class ClientX11Test : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
        if (display.isEmpty())
            GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
        desktop_ = std::make_unique<X11Desktop>(display);
        ASSERT_TRUE(desktop_->isReady()) << "openbox did not start";
        ASSERT_TRUE(home_.isValid());
        out_dir_ = test::binaryDir() + QStringLiteral("/test_artifacts/client");
        ASSERT_TRUE(QDir().mkpath(out_dir_));
    }

    QString picture(const QString& name) const
    {
        return QStringLiteral("%1/%2.png").arg(out_dir_, name);
    }

    std::unique_ptr<X11Desktop> desktop_;
    QTemporaryDir home_;
    QString out_dir_;
};

}  // namespace

// A new user's first start: the dialog offers "Database #1"; a weak password typed twice, kept
// against the advice, opens the main window. The next start asks for that password; Escape ends
// the program with 0.
TEST_F(ClientX11Test, NewUserCreatesTheFirstDatabaseAndReachesTheMainWindow)
{
    writeUserSetting(home_, "theme=light");
    {
        test::ClientRun run(desktop_->clientEnvironment(home_));
        const QString dialog = desktop_->waitForWindow(run.pid(), QStringLiteral("Open Database"));
        ASSERT_FALSE(dialog.isEmpty()) << run.output().constData();
        const QImage create =
            desktop_->grab(dialog, picture(QStringLiteral("open-database-light")));
        ASSERT_FALSE(create.isNull());
        EXPECT_GT(test::averageLightness(create), 150);

        // The focus starts in the password field, as the name is already there.
        ASSERT_TRUE(desktop_->type(dialog, QStringLiteral("weakpw")));
        ASSERT_TRUE(desktop_->key(dialog, {QStringLiteral("Tab")}));
        ASSERT_TRUE(desktop_->type(dialog, QStringLiteral("weakpw")));
        ASSERT_TRUE(desktop_->key(dialog, {QStringLiteral("Return")}));

        const QString question = desktop_->waitForWindow(run.pid(), QStringLiteral("Warning"));
        ASSERT_FALSE(question.isEmpty()) << run.output().constData();
        desktop_->grab(question, picture(QStringLiteral("weak-password-light")));
        // No: keep the weak password.
        ASSERT_TRUE(desktop_->key(question, {QStringLiteral("Escape")}));

        const QString window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
        ASSERT_FALSE(window.isEmpty()) << run.output().constData();
        EXPECT_TRUE(run.waitForLog("Database created"));
        const QImage main = desktop_->grab(window, picture(QStringLiteral("main-window-light")));
        EXPECT_GT(test::averageLightness(main), 150);

        // Closing the main window ends the program.
        ASSERT_TRUE(desktop_->key(window, {QStringLiteral("alt+F4")}));
        EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
    }

    // The database carries the offered name.
    const QStringList files = QDir(home_.filePath(QStringLiteral("data/fyrel/client")))
                                  .entryList({QStringLiteral("*.db3")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    {
        const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        Database::select(files.front().chopped(4));
        EXPECT_EQ(SettingsStore(Database::instance()).name(), QStringLiteral("Database #1"));
        Database::select(QString());
        qputenv("XDG_DATA_HOME", old_data_home);
    }

    writeUserSetting(home_, "theme=dark");
    test::ClientRun run(desktop_->clientEnvironment(home_));
    const QString dialog = desktop_->waitForWindow(run.pid(), QStringLiteral("Open Database"));
    ASSERT_FALSE(dialog.isEmpty()) << run.output().constData();
    const QImage unlock = desktop_->grab(dialog, picture(QStringLiteral("open-database-dark")));
    ASSERT_FALSE(unlock.isNull());
    EXPECT_LT(test::averageLightness(unlock), 110);
    ASSERT_TRUE(desktop_->key(dialog, {QStringLiteral("Escape")}));
    EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
    EXPECT_TRUE(run.output().contains("Unlock cancelled by user"));
}

// An old address book that cannot be read: the warning, then the end with 1, and no worker made.
TEST_F(ClientX11Test, DamagedOldAddressBookWarnsAndEnds)
{
    const QString data_dir = home_.filePath(QStringLiteral("data/fyrel"));
    ASSERT_TRUE(QDir().mkpath(data_dir));
    {
        QFile old_book(data_dir + QStringLiteral("/client.db3"));
        ASSERT_TRUE(old_book.open(QFile::WriteOnly));
        old_book.write(QByteArray(4096, 'x'));
    }

    test::ClientRun run(desktop_->clientEnvironment(home_));
    const QString box = desktop_->waitForWindow(run.pid(), QStringLiteral("Warning"));
    ASSERT_FALSE(box.isEmpty()) << run.output().constData();
    desktop_->grab(box, picture(QStringLiteral("migration-failed")));
    ASSERT_TRUE(desktop_->key(box, {QStringLiteral("Return")}));
    EXPECT_EQ(run.waitForExit(), 1) << run.output().constData();
    EXPECT_TRUE(run.output().contains("Unable to migrate the old address book"));
    for (const char* worker : {"RouterWorker", "SyncWorker", "UpdateWorker"})
        EXPECT_FALSE(run.output().contains(worker)) << worker;
    EXPECT_FALSE(run.output().contains("UnlockDialog"));
}

// A backup on start that fails is shown, and the start goes on to the main window.
TEST_F(ClientX11Test, FailedBackupOnStartWarnsAndTheStartGoesOn)
{
    const QString id = test::makeDatabase(home_, true);
    const QString blocked = home_.filePath(QStringLiteral("blocked"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home_.filePath(QStringLiteral("data")).toLocal8Bit());
        Database::select(id);
        SettingsStore settings(Database::instance());
        EXPECT_TRUE(settings.setBackupPath(blocked + QStringLiteral("/backups")));
        EXPECT_TRUE(settings.setBackupOnStartupEnabled(true));
        Database::select(QString());
        qputenv("XDG_DATA_HOME", old_data_home);
    }

    test::ClientRun run(desktop_->clientEnvironment(home_));
    const QString box = desktop_->waitForWindow(run.pid(), QStringLiteral("Warning"));
    ASSERT_FALSE(box.isEmpty()) << run.output().constData();
    EXPECT_FALSE(run.output().contains("MainWindow"));
    desktop_->grab(box, picture(QStringLiteral("backup-failed")));
    ASSERT_TRUE(desktop_->key(box, {QStringLiteral("Return")}));

    const QString window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
    EXPECT_FALSE(window.isEmpty()) << run.output().constData();
    EXPECT_TRUE(run.waitForLog("Unable to create backup directory"));
}

// The MCP connector as a new user meets it: allowed on the settings tab, which asks for a restart;
// after it, turned on from the File menu; the official SDK client comes in and the title says an
// AI is connected until it leaves. A second instance (another address book) is warned and its
// action unchecked. Locking ends a connected bridge with 0, and after unlocking the connector is
// off until turned on again. Both instances meet the SDK's bridge in the folder found without
// XDG_RUNTIME_DIR, which other checkouts' tests may hold for a moment: turning on is retried then.
TEST_F(ClientX11Test, McpConnectorTurnedOnAfterARestartServesTheSdkClientUntilLocked)
{
    const QString sdk = test::sourceDir() + QStringLiteral("/tests/mcp_sdk");
    ASSERT_TRUE(QFile::exists(sdk + QStringLiteral("/node_modules/@modelcontextprotocol/sdk")))
        << "scripts/bootstrap installs the SDK";
    test::makeDatabase(home_, false);
    QProcessEnvironment environment = desktop_->clientEnvironment(home_);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString password = QStringLiteral("Secret123");
    auto unlock = [&](const test::ClientRun& run, const QString& title)
    {
        const QString dialog = desktop_->waitForWindow(run.pid(), title);
        return !dialog.isEmpty() && desktop_->type(dialog, password) &&
               desktop_->key(dialog, {QStringLiteral("Return")});
    };
    // The File menu's "MCP Connector" comes just above "Change Database...", "Lock" and "Exit".
    constexpr int kMcpEntry = 4;
    auto turnOn = [&](test::ClientRun& run, const QString& window, qsizetype times)
    {
        for (int attempt = 0; attempt < 60; ++attempt)
        {
            if (!desktop_->fileMenu(window, kMcpEntry))
                return false;
            if (run.waitForLog("MCP connector started", times, 3000))
                return true;
            const QString box = desktop_->waitForWindow(run.pid(), QStringLiteral("Warning"), 3000);
            if (!box.isEmpty())
                desktop_->key(box, {QStringLiteral("Return")});
            QThread::msleep(1000);
        }
        return false;
    };

    {
        // Allowed on the settings tab, its MCP page. Without the worker the File menu has no MCP
        // entry, so "Settings..." takes its place above the last three.
        test::ClientRun run(environment);
        ASSERT_TRUE(unlock(run, QStringLiteral("Open Database"))) << run.output().constData();
        const QString window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
        ASSERT_FALSE(window.isEmpty()) << run.output().constData();
        EXPECT_FALSE(run.output().contains("McpWorker"));
        ASSERT_TRUE(desktop_->fileMenu(window, kMcpEntry));
        ASSERT_TRUE(run.waitForLog("[ACTION] Settings clicked")) << run.output().constData();
        ASSERT_TRUE(desktop_->click(window, 77, 191));
        ASSERT_TRUE(desktop_->click(window, 398, 155));
        ASSERT_TRUE(run.waitForLog("[ACTION] MCP enabled changed: true"))
            << run.output().constData();
        const QString restart = desktop_->waitForWindow(run.pid(), QStringLiteral("Information"));
        ASSERT_FALSE(restart.isEmpty());
        desktop_->grab(restart, picture(QStringLiteral("mcp-restart")));
        ASSERT_TRUE(desktop_->key(restart, {QStringLiteral("Return")}));
        ASSERT_TRUE(desktop_->key(window, {QStringLiteral("alt+F4")}));
        EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
    }

    test::ClientRun run(environment);
    ASSERT_TRUE(unlock(run, QStringLiteral("Open Database"))) << run.output().constData();
    QString window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
    ASSERT_FALSE(window.isEmpty()) << run.output().constData();
    ASSERT_TRUE(run.waitForLog("\"McpWorker\" started")) << run.output().constData();
    EXPECT_FALSE(run.output().contains("MCP connector started"));
    ASSERT_TRUE(turnOn(run, window, 1)) << run.output().constData();

    // The SDK client, as an AI application starts it.
    {
        QProcess node;
        node.setWorkingDirectory(sdk);
        node.start(QStringLiteral("node"),
                   {QStringLiteral("sdk_session.mjs"), QStringLiteral(FYREL_CLIENT_PATH)});
        ASSERT_TRUE(node.waitForStarted(10000));
        QElapsedTimer timer;
        timer.start();
        while (!node.canReadLine() && timer.elapsed() < 60000) node.waitForReadyRead(200);
        const QJsonObject report = QJsonDocument::fromJson(node.readLine()).object();
        EXPECT_EQ(report.value(QStringLiteral("server"))
                      .toObject()
                      .value(QStringLiteral("name"))
                      .toString(),
                  QStringLiteral("fyrel"))
            << node.readAllStandardError().constData();
        EXPECT_TRUE(report.value(QStringLiteral("tools"))
                        .toArray()
                        .contains(QStringLiteral("find_local_hosts")));
        const QString connected =
            desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client - AI is connected"));
        EXPECT_EQ(connected, window);
        EXPECT_TRUE(run.waitForLog("MCP clients changed: QStringList(\"SDK Session\")"));
        desktop_->grab(window, picture(QStringLiteral("mcp-connected")));

        // A second instance, over another address book, finds the connector taken.
        QTemporaryDir other_home;
        test::makeDatabase(other_home, false);
        writeUserSetting(other_home, "mcp_enabled=true");
        QProcessEnvironment other = desktop_->clientEnvironment(other_home);
        other.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        test::ClientRun second(other);
        ASSERT_TRUE(unlock(second, QStringLiteral("Open Database"))) << second.output().constData();
        const QString second_window =
            desktop_->waitForWindow(second.pid(), QStringLiteral("Fyrel Client"));
        ASSERT_FALSE(second_window.isEmpty()) << second.output().constData();
        ASSERT_TRUE(second.waitForLog("\"McpWorker\" started"));
        ASSERT_TRUE(desktop_->fileMenu(second_window, kMcpEntry));
        const QString warning = desktop_->waitForWindow(second.pid(), QStringLiteral("Warning"));
        ASSERT_FALSE(warning.isEmpty()) << second.output().constData();
        EXPECT_TRUE(second.waitForLog("MCP connector is already turned on in another instance"));
        desktop_->grab(warning, picture(QStringLiteral("mcp-in-use")));
        ASSERT_TRUE(desktop_->key(warning, {QStringLiteral("Return")}));
        // Unchecked again: the next choice turns it on, not off.
        ASSERT_TRUE(desktop_->fileMenu(second_window, kMcpEntry));
        ASSERT_TRUE(second.waitForLog("[ACTION] MCP connector on", 2));
        const QString again = desktop_->waitForWindow(second.pid(), QStringLiteral("Warning"));
        if (!again.isEmpty())
            desktop_->key(again, {QStringLiteral("Return")});
        ASSERT_TRUE(desktop_->key(second_window, {QStringLiteral("alt+F4")}));
        EXPECT_EQ(second.waitForExit(), 0) << second.output().constData();

        // The AI application leaves: the title is restored.
        node.closeWriteChannel();
        ASSERT_TRUE(node.waitForFinished(20000));
        EXPECT_EQ(node.exitCode(), 0);
        EXPECT_EQ(desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client")), window);
    }

    // Locking ends a connected bridge with 0, its input still open.
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("HOME"), home_.path());
    bare.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    // A sanitizer build's bridge keeps the run's options (its suppressions, where reports go).
    for (const char* name : {"TSAN_OPTIONS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    {
        if (qEnvironmentVariableIsSet(name))
            bare.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
    }
    QProcess bridge;
    bridge.setProcessEnvironment(bare);
    bridge.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--mcp")});
    ASSERT_TRUE(bridge.waitForStarted(10000));
    bridge.write(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":)"
                 R"("2025-06-18","capabilities":{},"clientInfo":{"name":"walk","version":"1"}}})"
                 "\n");
    QElapsedTimer timer;
    timer.start();
    while (!bridge.canReadLine() && timer.elapsed() < 20000) bridge.waitForReadyRead(200);
    EXPECT_TRUE(bridge.readLine().contains("\"serverInfo\""));
    ASSERT_TRUE(desktop_->key(window, {QStringLiteral("ctrl+l")}));
    ASSERT_TRUE(bridge.waitForFinished(20000)) << run.output().constData();
    EXPECT_EQ(bridge.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bridge.exitCode(), 0);
    EXPECT_TRUE(run.waitForLog("MCP connector stopped"));

    // After unlocking the connector is off: the menu turns it on.
    ASSERT_TRUE(unlock(run, QStringLiteral("Unlock"))) << run.output().constData();
    window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
    ASSERT_FALSE(window.isEmpty()) << run.output().constData();
    ASSERT_TRUE(turnOn(run, window, 2)) << run.output().constData();
    EXPECT_EQ(run.output().count("[ACTION] MCP connector off"), 0);

    ASSERT_TRUE(desktop_->key(window, {QStringLiteral("alt+F4")}));
    EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
}

// Unsaved settings on every way out of the main window, as a user meets them: an edit typed into
// "Display name when connected" and taken back asks nothing; one that is left makes the lock
// (Ctrl+L), File > Change Database..., the window's close (as its close button sends it through
// the window manager), File > Exit, and the close with "Ask for confirmation when closing" on
// each ask once, worded for what the user is doing. No keeps the window and the edit; Yes goes
// on without saving.
TEST_F(ClientX11Test, UnsavedSettingsAreAskedAboutOnEveryWayOut)
{
    const QString saved = QStringLiteral("Front desk");
    const QString id = test::makeDatabase(
        home_, true, nullptr,
        [&](Database& database) { EXPECT_TRUE(SettingsStore(database).setDisplayName(saved)); });
    // "Settings..." is the fourth entry from the bottom of the File menu, above "Change
    // Database...", "Lock" and "Exit".
    constexpr int kSettingsEntry = 4;
    constexpr int kChangeDatabaseEntry = 3;
    constexpr int kExitEntry = 1;
    // "Display name when connected" on the General page, at the window's default size.
    constexpr int kDisplayNameX = 690;
    constexpr int kDisplayNameY = 233;

    enum class Then
    {
        EXITS,
        SELECTS_DATABASE,
        UNLOCK_DIALOG
    };
    struct Way
    {
        const char* name;
        std::function<bool(X11Desktop*, const QString&)> leave;
        bool confirm_close;
        const char* rejected;
        Then then;
    };
    const Way ways[] = {
        {"lock",
         [](X11Desktop* desktop, const QString& window)
         { return desktop->key(window, {QStringLiteral("ctrl+l")}); },
         false, "[ACTION] Locking with unsaved settings rejected", Then::UNLOCK_DIALOG},
        {"change-database",
         [&](X11Desktop* desktop, const QString& window)
         { return desktop->fileMenu(window, kChangeDatabaseEntry); },
         false, "[ACTION] Changing the database with unsaved settings rejected",
         Then::SELECTS_DATABASE},
        {"close",
         [](X11Desktop* desktop, const QString& window)
         { return desktop->key(window, {QStringLiteral("alt+F4")}); },
         false, "[ACTION] Closing the application rejected", Then::EXITS},
        {"exit",
         [&](X11Desktop* desktop, const QString& window)
         { return desktop->fileMenu(window, kExitEntry); },
         false, "[ACTION] Closing the application rejected", Then::EXITS},
        {"close-confirmed",
         [](X11Desktop* desktop, const QString& window)
         { return desktop->key(window, {QStringLiteral("alt+F4")}); },
         true, "[ACTION] Closing the application rejected", Then::EXITS},
    };

    auto openSettingsAndType = [&](test::ClientRun& run, const QString& window)
    {
        // On a busy machine the menu can open after the keys meant for it have gone: then
        // nothing was picked, and the menu is closed and asked for again.
        bool opened = false;
        for (int attempt = 0; attempt < 5 && !opened; ++attempt)
        {
            if (!desktop_->fileMenu(window, kSettingsEntry))
                return false;
            opened = run.waitForLog("[ACTION] Settings clicked", 1, 8000);
            if (!opened)
                desktop_->key(window, {QStringLiteral("Escape")});
        }
        return opened && desktop_->click(window, kDisplayNameX, kDisplayNameY) &&
               desktop_->key(window, {QStringLiteral("End")}) &&
               desktop_->type(window, QStringLiteral("x"));
    };

    {
        // Typed and taken back: the close asks nothing.
        test::ClientRun run(desktop_->clientEnvironment(home_));
        const QString window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
        ASSERT_FALSE(window.isEmpty()) << run.output().constData();
        ASSERT_TRUE(openSettingsAndType(run, window)) << run.output().constData();
        desktop_->grab(window, picture(QStringLiteral("settings-edited")));
        ASSERT_TRUE(desktop_->key(window, {QStringLiteral("BackSpace")}));
        ASSERT_TRUE(desktop_->key(window, {QStringLiteral("alt+F4")}));
        EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
        EXPECT_FALSE(run.output().contains("rejected"));
    }

    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        writeUserSetting(home_, way.confirm_close ? "confirm_close=true" : "confirm_close=false");
        test::ClientRun run(desktop_->clientEnvironment(home_));
        const QString window = desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client"));
        ASSERT_FALSE(window.isEmpty()) << run.output().constData();
        ASSERT_TRUE(openSettingsAndType(run, window)) << run.output().constData();

        // No: the window stays with the edit in it.
        ASSERT_TRUE(way.leave(desktop_.get(), window));
        QString question = desktop_->waitForWindow(run.pid(), QStringLiteral("Confirmation"));
        ASSERT_FALSE(question.isEmpty()) << run.output().constData();
        desktop_->grab(
            question, picture(QStringLiteral("unsaved-settings-") + QString::fromLatin1(way.name)));
        ASSERT_TRUE(desktop_->key(question, {QStringLiteral("Escape")}));
        ASSERT_TRUE(run.waitForLog(way.rejected)) << run.output().constData();
        EXPECT_TRUE(desktop_->waitForWindowGone(question));
        ASSERT_EQ(desktop_->waitForWindow(run.pid(), QStringLiteral("Fyrel Client")), window);
        EXPECT_EQ(run.waitForExit(500), -1) << "the program ended";
        EXPECT_EQ(run.output().count("Close event detected"), way.then == Then::EXITS ? 1 : 0);

        // Yes: one question, then the way out goes on, without saving.
        ASSERT_TRUE(way.leave(desktop_.get(), window));
        question = desktop_->waitForWindow(run.pid(), QStringLiteral("Confirmation"));
        ASSERT_FALSE(question.isEmpty()) << run.output().constData();
        ASSERT_TRUE(desktop_->key(question, {QStringLiteral("Return")}));
        switch (way.then)
        {
            case Then::EXITS:
                EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
                break;
            case Then::UNLOCK_DIALOG:
            {
                const QString unlock = desktop_->waitForWindow(run.pid(), QStringLiteral("Unlock"));
                ASSERT_FALSE(unlock.isEmpty()) << run.output().constData();
                ASSERT_TRUE(desktop_->key(unlock, {QStringLiteral("Escape")}));
                EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
                break;
            }
            case Then::SELECTS_DATABASE:
            {
                EXPECT_EQ(run.waitForExit(), 0) << run.output().constData();
                EXPECT_FALSE(run.output().contains("Unable to start the database selection"));
                // The process started in its place for the database list writes into this
                // run's log, which closes with this run, so it may end before its window comes
                // (its start is the host's own test). Where the window comes, Escape ends it.
                const auto [list, pid] = desktop_->waitForOtherWindow(
                    run.pid(), QStringLiteral("Open Database"), 3000);
                if (!list.isEmpty() && desktop_->key(list, {QStringLiteral("Escape")}))
                {
                    EXPECT_TRUE(desktop_->waitForWindowGone(list));
                }
                break;
            }
        }
        test::readDatabase(home_, id,
                           [&](Database& database)
                           { EXPECT_EQ(SettingsStore(database).displayName(), saved); });
    }
}

// Two real clients of one account with synchronisation on, as a new user sets them up: on the
// first, the router with "Synchronize data" ticked is entered on the settings page while the
// program runs; the second has it from an earlier run. Each signs in with a code from the
// authenticator app. A host added in one client's dialog then shows in the other's Management
// tab, and in its address book.
TEST_F(ClientX11Test, AHostAddedInOneClientShowsInTheOther)
{
    const QString account = QStringLiteral("fleet");
    const QString password = QStringLiteral("fleet pass");
    FakeSyncStorage storage;
    FakeRouter::Options options;
    options.accounts.push_back({account, password, QStringLiteral("8192"), 2, {}});
    options.sync_peer_hook = storage.hook();
    // A router signs a client in only after its second stage: here a code from the user's app.
    FakeRouter::TwoFactor two_factor;
    two_factor.mode = FakeRouter::TwoFactor::Mode::ACTIVE;
    two_factor.secret = QByteArray("fleet-totp-secret-20");
    two_factor.user_id = 7;
    two_factor.user_guid = "guid-fleet";
    options.two_factor[account] = two_factor;
    FakeRouter router(std::move(options));
    const QString address = QStringLiteral("127.0.0.1:%1").arg(router.port());
    QTemporaryDir other_home;
    ASSERT_TRUE(other_home.isValid());
    test::makeDatabase(home_, true);
    const QString other_id = test::makeDatabase(other_home, true, nullptr,
                                                [&](Database& database)
                                                {
                                                    RouterConfig config;
                                                    config.address = address;
                                                    config.username = account;
                                                    config.password = SecureString(password);
                                                    config.sync_enabled = true;
                                                    EXPECT_TRUE(RouterStore(database).save(config));
                                                });

    test::ClientRun first(desktop_->clientEnvironment(home_));
    test::ClientRun second(desktop_->clientEnvironment(other_home));
    const QString first_window =
        desktop_->waitForWindow(first.pid(), QStringLiteral("Fyrel Client"));
    ASSERT_FALSE(first_window.isEmpty()) << first.output().constData();
    const QString second_window =
        desktop_->waitForWindow(second.pid(), QStringLiteral("Fyrel Client"));
    ASSERT_FALSE(second_window.isEmpty()) << second.output().constData();
    // Asked once the handshake is done (8192-bit group: slow on a loaded machine).
    auto typeCode = [&](test::ClientRun& run)
    {
        const QString ask =
            desktop_->waitForWindow(run.pid(), QStringLiteral("Two-Factor Authentication"), 60000);
        return !ask.isEmpty() &&
               desktop_->type(ask,
                              Totp::code(two_factor.secret, QDateTime::currentSecsSinceEpoch())) &&
               desktop_->key(ask, {QStringLiteral("Return")}) && run.waitForLog("Login completed");
    };
    ASSERT_TRUE(typeCode(second)) << second.output().constData();

    // The settings page ("Settings..." is the fourth entry from the bottom of the File menu), its
    // router fields, and the question whether this book's data goes to the account's storage.
    ASSERT_TRUE(desktop_->fileMenu(first_window, 4));
    ASSERT_TRUE(first.waitForLog("[ACTION] Settings clicked")) << first.output().constData();
    for (const auto& [x, y, text] : {std::tuple(634, 338, address), std::tuple(634, 414, account),
                                     std::tuple(620, 452, password)})
    {
        ASSERT_TRUE(desktop_->click(first_window, x, y));
        ASSERT_TRUE(desktop_->type(first_window, text));
    }
    ASSERT_TRUE(desktop_->click(first_window, 397, 510));
    desktop_->grab(first_window, picture(QStringLiteral("sync-settings")));
    ASSERT_TRUE(desktop_->click(first_window, 760, 725));
    const QString question = desktop_->waitForWindow(first.pid(), QStringLiteral("Confirmation"));
    ASSERT_FALSE(question.isEmpty()) << first.output().constData();
    ASSERT_TRUE(desktop_->key(question, {QStringLiteral("Return")}));
    ASSERT_TRUE(typeCode(first)) << first.output().constData();
    // Back to the Management tab.
    ASSERT_TRUE(desktop_->click(first_window, 80, 77));

    // Each opens the storage key (Argon2id, slow on a loaded machine) and exchanges.
    ASSERT_TRUE(first.waitForLog("Exchange finished", 1, 180000)) << first.output().constData();
    ASSERT_TRUE(second.waitForLog("Exchange finished", 1, 180000)) << second.output().constData();

    const qint64 added = QDateTime::currentSecsSinceEpoch();
    // The host list takes Insert as "Add Host"; the sidebar before it takes it as "Add Group".
    QString dialog;
    for (int tabs = 0; tabs < 12 && dialog.isEmpty(); ++tabs)
    {
        ASSERT_TRUE(desktop_->key(first_window, {QStringLiteral("Tab"), QStringLiteral("Insert")}));
        dialog = desktop_->waitForWindow(first.pid(), QStringLiteral("Add Host"), 1500);
        const QString group =
            desktop_->waitForWindow(first.pid(), QStringLiteral("Add Group"), 200);
        if (!group.isEmpty())
        {
            ASSERT_TRUE(desktop_->key(group, {QStringLiteral("Escape")}));
        }
    }
    ASSERT_FALSE(dialog.isEmpty()) << first.output().constData();
    // The address has the focus, and the name follows it.
    ASSERT_TRUE(desktop_->type(dialog, QStringLiteral("10.9.8.7")));
    desktop_->grab(dialog, picture(QStringLiteral("sync-add-host")));
    ASSERT_TRUE(desktop_->key(dialog, {QStringLiteral("Return")}));

    // The other client receives the record and its Management tab lists the host.
    EXPECT_TRUE(first.waitForLog("Sending records: 1", 1, 60000)) << first.output().constData();
    ASSERT_TRUE(second.waitForLog("Records received: 1", 1, 60000)) << second.output().constData();
    EXPECT_TRUE(second.waitForLog("Start online checker (total hosts: 1", 1, 30000))
        << second.output().constData();
    ASSERT_TRUE(desktop_->activate(second_window));
    desktop_->grab(second_window, picture(QStringLiteral("sync-host-arrived")));

    // Both close as usual, and the other's address book holds the host as it was typed, modified
    // when the router took it.
    for (auto [run, window] : {std::pair(&first, first_window), std::pair(&second, second_window)})
    {
        ASSERT_TRUE(desktop_->key(window, {QStringLiteral("alt+F4")}));
        EXPECT_EQ(run->waitForExit(), 0) << run->output().constData();
    }
    test::readDatabase(other_home, other_id,
                       [&](Database& database)
                       {
                           QList<LocalHostConfig> hosts;
                           ASSERT_EQ(LocalHostStore(database).list(0, &hosts),
                                     Database::ReadResult::OK);
                           ASSERT_EQ(hosts.size(), 1);
                           EXPECT_EQ(hosts[0].address, QStringLiteral("10.9.8.7"));
                           EXPECT_EQ(hosts[0].name, QStringLiteral("10.9.8.7"));
                           EXPECT_GE(hosts[0].modify_time, added);
                           EXPECT_LE(hosts[0].modify_time, QDateTime::currentSecsSinceEpoch());
                       });
}
