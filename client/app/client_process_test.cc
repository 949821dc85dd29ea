#include "base/crypto/data_cryptor.h"
#include "base/crypto/os_crypt.h"
#include "base/gui/single_instance_guard.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"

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

QProcessEnvironment clientEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_STDOUT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FYREL_LOG_TO_FILE"), QStringLiteral("0"));
    environment.insert(QStringLiteral("FYREL_LOG_LEVEL"), QStringLiteral("0"));
    return environment;
}

// Runs the program with a private home, so that no real address book or setting is touched.
Outcome runClient(const QStringList& arguments)
{
    QTemporaryDir home;
    QProcessEnvironment environment = clientEnvironment(home);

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

// Makes an address book with a master password in |home|'s data folder, as an earlier run of the
// program would have left it. |remember| keeps its key on "this computer"; with |machine| another
// computer's id, the kept key is one this computer cannot use. Leaves nothing selected here.
QString makeDatabase(const QTemporaryDir& home, bool remember,
                     OSCrypt::HardwareIdSource machine = nullptr)
{
    const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    OSCrypt::setHardwareIdSourceForTesting(machine);

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Database::select(id);
    EXPECT_TRUE(Database::instance().isValid());
    {
        MasterPassword master_password(Database::instance());
        EXPECT_EQ(master_password.setNew(SecureString(QStringLiteral("Secret123"))),
                  MasterPassword::Result::DONE);
        if (remember)
            EXPECT_TRUE(master_password.setAutoUnlockEnabled(true));
    }
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());

    OSCrypt::setHardwareIdSourceForTesting(nullptr);
    qputenv("XDG_DATA_HOME", old_data_home);
    return id;
}

// A run of the program that keeps going while the test watches its log; ended by its own pid
// when the object goes.
class ClientRun
{
public:
    ClientRun(const QTemporaryDir& home, const QStringList& arguments = QStringList())
    {
        QDir().mkpath(home.filePath(QStringLiteral("run")));
        QFile::setPermissions(home.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
        process_.setProcessEnvironment(clientEnvironment(home));
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral(FYREL_CLIENT_PATH), arguments);
    }

    ~ClientRun()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000))
        {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Whether the log shows |text| |count| times within |timeout_ms|.
    bool waitForLog(const QByteArray& text, qsizetype count = 1, int timeout_ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (output_.count(text) < count && timer.elapsed() < timeout_ms &&
               process_.state() != QProcess::NotRunning)
        {
            if (process_.waitForReadyRead(100))
                output_ += process_.readAll();
        }
        output_ += process_.readAll();
        return output_.count(text) >= count;
    }

    const QByteArray& output() const { return output_; }

private:
    QProcess process_;
    QByteArray output_;
};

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

TEST(ClientProcessTest, ModesNotInThisBuildSayClearlyAndFail)
{
    Outcome mcp = runClient({QStringLiteral("--mcp")});
    EXPECT_EQ(mcp.exit_code, 1);
    EXPECT_TRUE(mcp.err.contains("The MCP connector is not available in this build."));

    Outcome updater =
        runClient({QStringLiteral("--channel=stable"), QStringLiteral("--locale=de")});
    EXPECT_EQ(updater.exit_code, 1);
    EXPECT_TRUE(updater.err.contains("The updater is not available in this build."));

    // An unreadable proxy argument is refused before anything else.
    Outcome proxy = runClient({QStringLiteral("--channel=stable"), QStringLiteral("--locale=de"),
                               QStringLiteral("--proxy=")});
    EXPECT_EQ(proxy.exit_code, 2);
}

// The only database, remembered on this computer, opens without a dialog. Its process answers
// the single-instance messages: an activation (only its beginning counts) shows the window,
// anything else is logged and dropped; a second start for it brings the first window forward and
// ends with 0.
TEST(ClientProcessTest, SecondStartActivatesTheFirstWindow)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString id = makeDatabase(home, true);

    ClientRun first(home);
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
    second.setProcessEnvironment(clientEnvironment(home));
    second.start(QStringLiteral(FYREL_CLIENT_PATH), QStringList());
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Another instance has opened the database"));
    EXPECT_TRUE(first.waitForLog("Show and activate window", 2, 10000))
        << first.output().constData();
}

// The dialog is skipped only for a single database whose kept key opens it.
TEST(ClientProcessTest, UnlockDialogUnlessTheOnlyDatabaseOpensWithItsKeptKey)
{
    struct Case
    {
        const char* what;
        int remembered;
        int stale;
        int forgotten;
    };
    const Case cases[] = {
        {"two remembered databases", 2, 0, 0},
        {"one remembered and one not", 1, 0, 1},
        {"a key kept for another computer", 0, 1, 0},
        {"a database without a kept key", 0, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        for (int i = 0; i < c.remembered; ++i) makeDatabase(home, true);
        for (int i = 0; i < c.stale; ++i) makeDatabase(home, true, &otherMachineId);
        for (int i = 0; i < c.forgotten; ++i) makeDatabase(home, false);

        ClientRun run(home);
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
        process.setProcessEnvironment(clientEnvironment(home));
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
