#include "client/app/client_test_util.h"
#include "base/gui/single_instance_guard.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUuid>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace
{

struct Outcome
{
    int exit_code = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with a private home, so that no real address book or setting is touched;
// on the X display |display| when one is given, and as on a machine without any display when
// |headless| is set.
Outcome runClient(const QStringList& arguments, const QString& display = QString(),
                  bool headless = false)
{
    QTemporaryDir home;
    QProcessEnvironment environment = test::clientEnvironment(home);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (headless)
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
    }

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FYREL_CLIENT_PATH), arguments);
    Outcome outcome;
    if (!process.waitForFinished(20000))
    {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        outcome.exit_code = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

QByteArray otherMachineId()
{
    return QByteArrayLiteral("a computer that is not this one");
}

// The single-instance socket of the program's process for |id|, seen from this process.
std::unique_ptr<SingleInstanceGuard> instanceOf(const QString& id)
{
    const QString program = QFileInfo(QStringLiteral(FYREL_CLIENT_PATH)).canonicalFilePath();
    const QString prefix =
        QString::fromLatin1(
            QCryptographicHash::hash(program.toLower().toUtf8(), QCryptographicHash::Md5).toHex()) +
        QString::number(::getuid());
    auto guard = std::make_unique<SingleInstanceGuard>(
        SingleInstanceGuard::lockDirectoryFor(QDir::tempPath(), ::getuid()), prefix);
    guard->setInstanceKey(id);
    return guard;
}

}  // namespace

TEST(ClientProcessTest, CommandLineOptionsEndTheProcess)
{
    Outcome help = runClient({QStringLiteral("--help")});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(help.out.contains("--select-database")) << help.out.constData();

    Outcome version = runClient({QStringLiteral("--version")});
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_FALSE(version.out.trimmed().isEmpty());

    Outcome unknown = runClient({QStringLiteral("--no-such-option")});
    EXPECT_NE(unknown.exit_code, 0);
    EXPECT_TRUE(unknown.err.contains("no-such-option")) << unknown.err.constData();
}

TEST(ClientProcessTest, WithoutADisplayHelpAnswersAndAStartSaysWhyItCannot)
{
    struct Case
    {
        const char* argument;
        int exit_code;
        const char* out;
    };
    const Case cases[] = {
        {"--help", 0, "--select-database"},
        {"--version", 0, "Client"},
        {nullptr, 1, ""},
        {"--select-database", 1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.argument ? c.argument : "(none)");
        const Outcome outcome =
            runClient(c.argument ? QStringList{QString::fromLatin1(c.argument)} : QStringList(),
                      QString(), true);
        EXPECT_EQ(outcome.exit_code, c.exit_code) << outcome.err.constData();
        EXPECT_TRUE(outcome.out.contains(c.out)) << outcome.out.constData();
        EXPECT_FALSE(outcome.err.contains("CRASH REPORT")) << outcome.err.constData();
        if (c.exit_code != 0)
        {
            EXPECT_TRUE(
                outcome.err.contains("\nUnable to open the display. Fyrel Client needs a "
                                     "graphical desktop session.\n"))
                << outcome.err.constData();
        }
    }

    // The updater, which always wants X11, gives the same answer.
    const Outcome updater = runClient(
        {QStringLiteral("--channel=stable"), QStringLiteral("--locale=en")}, QString(), true);
    EXPECT_EQ(updater.exit_code, 1);
    EXPECT_FALSE(updater.err.contains("CRASH REPORT")) << updater.err.constData();
    EXPECT_TRUE(updater.err.contains("graphical desktop session.\n")) << updater.err.constData();
}

// The recording's muxer brings well over a hundred libraries with it. They are opened when a
// recording starts; the program itself must start without them.
TEST(ClientProcessTest, StartsWithoutTheMediaMuxerLibraries)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The dynamic loader lists every library the program would load, then stops.
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FYREL_CLIENT_PATH), QStringList());
    ASSERT_TRUE(process.waitForFinished(20000));
    const QByteArray listing = process.readAllStandardOutput();
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(listing.contains("libQt6Widgets.so")) << listing.constData();
    EXPECT_FALSE(listing.contains("libavformat")) << listing.constData();
    EXPECT_FALSE(listing.contains("libavcodec")) << listing.constData();
}

TEST(ClientProcessTest, McpBridgeWithoutARunningClientSaysSoAndFails)
{
    Outcome mcp = runClient({QStringLiteral("--mcp")});
    EXPECT_EQ(mcp.exit_code, 1);
    EXPECT_TRUE(mcp.out.isEmpty());
    EXPECT_TRUE(
        mcp.err.contains("\nFyrel Client is not running or its MCP connector is turned off.\n"))
        << mcp.err.constData();
}

// The updater mode always runs on X11, where root shows its dialog on the user's display.
TEST(ClientProcessX11Test, UpdaterRefusesAnUnreadableProxy)
{
    const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
    if (display.isEmpty())
        GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";

    for (const char* argument : {"--proxy=", "--proxy=-", "--proxy=AAAA"})
    {
        Outcome proxy = runClient({QStringLiteral("--channel=stable"),
                                   QStringLiteral("--locale=de"), QString::fromLatin1(argument)},
                                  display);
        EXPECT_EQ(proxy.exit_code, 2) << argument << proxy.err.constData();
        EXPECT_TRUE(proxy.err.contains("Invalid proxy argument")) << proxy.err.constData();
    }
}

// The only database, remembered on this computer, opens without a dialog. Its process answers
// the single-instance messages: an activation (only its beginning counts) shows the window,
// anything else is logged and dropped; a second start for it brings the first window forward and
// ends with 0.
TEST(ClientProcessTest, SecondStartActivatesTheFirstWindow)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString id = test::makeDatabase(home, true);

    test::ClientRun first(test::clientEnvironment(home));
    ASSERT_TRUE(first.waitForLog("Lock timeout:")) << first.output().constData();
    EXPECT_FALSE(first.output().contains("UnlockDialog"));

    std::unique_ptr<SingleInstanceGuard> guard = instanceOf(id);
    ASSERT_TRUE(guard->isRunning());
    guard->sendMessage(QByteArrayLiteral("show_yourself"));
    EXPECT_TRUE(first.waitForLog("Unhandled message")) << first.output().constData();
    EXPECT_FALSE(first.output().contains("Show and activate window"));
    guard->sendMessage(QByteArrayLiteral("activate_window and more"));
    EXPECT_TRUE(first.waitForLog("Show and activate window")) << first.output().constData();
    guard.reset();

    QProcess second;
    second.setProcessEnvironment(test::clientEnvironment(home));
    second.start(QStringLiteral(FYREL_CLIENT_PATH), QStringList());
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Another instance has opened the database"));
    EXPECT_TRUE(first.waitForLog("Show and activate window", 2, 10000))
        << first.output().constData();
}

// A temporary directory of 120 characters, too deep for the single-instance socket: the guard
// still works, so a second start brings the first window forward.
TEST(ClientProcessTest, SecondStartActivatesTheFirstWindowWithALongTemporaryDirectory)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    test::makeDatabase(home, true);
    const QString temp = home.path() + u'/' + QString(119 - home.path().size(), u't');
    ASSERT_EQ(temp.size(), 120);
    ASSERT_TRUE(QDir().mkpath(temp));
    QProcessEnvironment environment = test::clientEnvironment(home);
    environment.insert(QStringLiteral("TMPDIR"), temp);

    test::ClientRun first(environment);
    ASSERT_TRUE(first.waitForLog("Lock timeout:")) << first.output().constData();
    EXPECT_FALSE(first.output().contains("IPC server is not running"))
        << first.output().constData();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(FYREL_CLIENT_PATH), QStringList());
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    const QByteArray second_log = second.readAllStandardError();
    EXPECT_TRUE(second_log.contains("Another instance has opened the database"))
        << second_log.constData();
    EXPECT_FALSE(second_log.contains("Could not connect to server")) << second_log.constData();
    EXPECT_TRUE(first.waitForLog("Show and activate window", 1, 10000))
        << first.output().constData();
}

// The dialog is skipped only for a single database whose kept key opens it, and only when the
// user did not ask to choose.
TEST(ClientProcessTest, UnlockDialogUnlessTheOnlyDatabaseOpensWithItsKeptKey)
{
    struct Case
    {
        const char* what;
        int remembered;
        int stale;
        int forgotten;
        QStringList arguments;
    };
    const Case cases[] = {
        {"two remembered databases", 2, 0, 0, {}},
        {"one remembered and one not", 1, 0, 1, {}},
        {"a key kept for another computer", 0, 1, 0, {}},
        {"a database without a kept key", 0, 0, 1, {}},
        {"the choice asked for", 1, 0, 0, {QStringLiteral("--select-database")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        for (int i = 0; i < c.remembered; ++i) test::makeDatabase(home, true);
        for (int i = 0; i < c.stale; ++i) test::makeDatabase(home, true, &otherMachineId);
        for (int i = 0; i < c.forgotten; ++i) test::makeDatabase(home, false);

        test::ClientRun run(test::clientEnvironment(home), c.arguments);
        EXPECT_TRUE(run.waitForLog("UnlockDialog")) << run.output().constData();
        EXPECT_FALSE(run.output().contains("MainWindow")) << run.output().constData();
    }
}

// A stored locale without a translation is replaced by the one in use, once: the next start
// finds nothing to change.
TEST(ClientProcessTest, ResolvedLocaleIsStoredAndLoggedOnce)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config_dir = home.filePath(QStringLiteral("config/fyrel"));
    ASSERT_TRUE(QDir().mkpath(config_dir));
    QFile file(config_dir + QStringLiteral("/client.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[General]\nlocale=xx-YY\n");
    file.close();

    int changes = 0;
    for (int run = 0; run < 2; ++run)
    {
        QProcess process;
        process.setProcessEnvironment(test::clientEnvironment(home));
        process.start(QStringLiteral(FYREL_CLIENT_PATH), {QStringLiteral("--version")});
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray log = process.readAllStandardError();
        const int found = int(log.count("Locale changed to:"));
        EXPECT_EQ(found, run == 0 ? 1 : 0) << log.constData();
        changes += found;
    }
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("xx-YY"));
}
