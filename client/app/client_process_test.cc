#include <QProcess>
#include <QProcessEnvironment>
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

// Runs the program with a private home, so that no real address book or setting is touched.
Outcome runClient(const QStringList& arguments)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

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
