#include "base/crypto/data_cryptor.h"
#include "client/storage/database.h"
#include "client/storage/master_password.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

// The only database, remembered on this computer, opens without a dialog; a second start for it
// brings the first window forward and ends with 0.
TEST(ClientProcessTest, SecondStartActivatesTheFirstWindow)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("run"))));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QByteArray old_data_home = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    const QString id = QStringLiteral("6b0f3c1e-6a51-4d0e-9a3e-2f1d8c7b5a40");
    Database::select(id);
    ASSERT_TRUE(Database::instance().isValid());
    {
        MasterPassword master_password(Database::instance());
        ASSERT_EQ(master_password.setNew(SecureString(QStringLiteral("Secret123"))),
                  MasterPassword::Result::DONE);
        ASSERT_TRUE(master_password.setAutoUnlockEnabled(true));
    }
    Database::select(QString());
    DataCryptor::instance().setKey(SecureByteArray());
    qputenv("XDG_DATA_HOME", old_data_home);

    QProcess first;
    first.setProcessEnvironment(clientEnvironment(home));
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(FYREL_CLIENT_PATH), QStringList());
    QByteArray first_output;
    QElapsedTimer timer;
    timer.start();
    while (!first_output.contains("Show and activate window") && timer.elapsed() < 20000)
    {
        if (first.waitForReadyRead(200))
            first_output += first.readAll();
        if (first_output.contains("MainWindow") && first_output.contains("Ctor"))
            break;
    }
    ASSERT_TRUE(first_output.contains("MainWindow")) << first_output.constData();
    EXPECT_FALSE(first_output.contains("UnlockDialog"));

    QProcess second;
    second.setProcessEnvironment(clientEnvironment(home));
    second.start(QStringLiteral(FYREL_CLIENT_PATH), QStringList());
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("Another instance has opened the database"));

    timer.restart();
    while (!first_output.contains("Show and activate window") && timer.elapsed() < 10000)
    {
        if (first.waitForReadyRead(200))
            first_output += first.readAll();
    }
    EXPECT_TRUE(first_output.contains("Show and activate window")) << first_output.constData();

    first.terminate();
    if (!first.waitForFinished(5000))
    {
        first.kill();
        first.waitForFinished();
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
