/*
 * Helpers for tests: they locate the source and build trees, wait while events run, compile
 * translations, capture standard error, and rerun cases of the test executable in a child process
 * under other conditions. runWithHostsLayout() and runAsNobody() work alike: they start this same
 * executable with a gtest filter, wait for it, and turn its exit and merged output into
 * assertions. Those assertions and the skip return from the helper alone, so the calling test goes
 * on after it. startAsUser() just starts the process; waiting is up to its caller.
 */
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace test
{

QString sourceDir()
{
    // A variable that is set but empty counts as unset.
    QString dir = qEnvironmentVariable("FYREL_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(FYREL_TEST_SOURCE_DIR) : dir;
}

QString binaryDir()
{
    QString dir = qEnvironmentVariable("FYREL_BINARY_DIR");
    return dir.isEmpty() ? QStringLiteral(FYREL_TEST_BINARY_DIR) : dir;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        // Checked once more at the deadline, as the condition may have come true since the loop's
        // test. It can therefore run twice in a row and has to bear repeated calls.
        if (timer.elapsed() >= timeout.count())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() returns at once when nothing is pending; without the sleep the loop
        // would keep a core busy.
        QThread::msleep(1);
    }
    return true;
}

bool compileTranslation(const QByteArray& ts_text, const QString& qm_path)
{
    const QString ts_path = qm_path + QStringLiteral(".ts");
    QFile ts_file(ts_path);
    if (!ts_file.open(QFile::WriteOnly) || ts_file.write(ts_text) != ts_text.size())
        return false;
    // Closing writes out what QFile still buffers, so that lrelease reads the whole text.
    ts_file.close();

    QProcess lrelease;
    lrelease.start(QStringLiteral(FYREL_TEST_LRELEASE),
                   {QStringLiteral("-silent"), ts_path, QStringLiteral("-qm"), qm_path});
    return lrelease.waitForFinished(30000) && lrelease.exitStatus() == QProcess::NormalExit &&
           lrelease.exitCode() == 0 && QFile::exists(qm_path);
}

QString builtTranslation(const QString& locale)
{
    // "de" gives <build tree>/base/gui/translations_de.qm; whether the file exists is not checked
    // here.
    return binaryDir() + QStringLiteral("/base/gui/translations_") + locale + QStringLiteral(".qm");
}

std::string errorOutput(const std::function<void()>& action)
{
    // GoogleTest allows one capture of standard error at a time, so |action| must not call
    // errorOutput() itself.
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

QString python3()
{
    return QStringLiteral("/usr/bin/python3");
}

void runWithHostsLayout(HostsLayout layout, const QString& filter)
{
    const QString unshare = QStringLiteral("/usr/bin/unshare");
    QProcess probe;
    // Tries the namespace with a command that does nothing else, so a missing right leads to a
    // skip and not to a failure of the real run below.
    probe.start(unshare, {QStringLiteral("-m"), QStringLiteral("true")});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0)
    {
        GTEST_SKIP() << "no private mount namespace here (it needs root)";
    }

    const bool dual_stack = layout == HostsLayout::DUAL_STACK;
    QTemporaryFile hosts;
    ASSERT_TRUE(hosts.open());
    hosts.write(dual_stack ? "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n"
                           : "127.0.0.1\tlocalhost\n");
    // The child opens the file by name and would miss text still in this process's buffer. |hosts|
    // also has to outlive the child, since its destructor removes the file.
    ASSERT_TRUE(hosts.flush());
    // QTemporaryFile creates a file that its owner alone can read; lookups made as another user
    // need to read it too.
    hosts.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);

    // The first line of the child's output is its first address for "localhost": proof that the
    // layout is the one its lookups see.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // After "sh -c" and its script, the first argument becomes $0, here the hosts file, and the
    // rest "$@", the test executable with its filter. exec replaces the shell, so the exit status
    // checked below is the test's own.
    process.start(unshare, {QStringLiteral("-m"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                            QStringLiteral("mount --bind \"$0\" /etc/hosts && "
                                           "getent ahosts localhost | head -n 1 && exec \"$@\""),
                            hosts.fileName(), QCoreApplication::applicationFilePath(),
                            QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(process.waitForStarted());
    // After a timeout the assertion returns, and the QProcess destructor kills the child.
    ASSERT_TRUE(process.waitForFinished(240000));
    const QString output = QString::fromUtf8(process.readAll());

    // If the mount fails, its error message takes this place, as the channels are merged, and the
    // check below fails.
    const QString first = output.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(first.startsWith(dual_stack ? QStringLiteral("::1") : QStringLiteral("127.0.0.1")))
        << output.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ]"))) << output.toStdString();
}

void startAsUser(QProcess* process, unsigned uid, const QString& program,
                 const QStringList& arguments)
{
    // Left open across exec (no O_CLOEXEC): setpriv starts it as /proc/self/fd/<n> once it is
    // the user, which needs the right to execute the file but none to reach its folder.
    const int fd = ::open(QFile::encodeName(program).constData(), O_RDONLY);
    const QString id = QString::number(uid);
    // When the file could not be opened, the plain path is passed on, and the failure shows in
    // setpriv's exit instead of here.
    process->start(QStringLiteral("/usr/bin/setpriv"),
                   QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                               QStringLiteral("--clear-groups"),
                               fd < 0 ? program : QStringLiteral("/proc/self/fd/%1").arg(fd)} +
                       arguments);
    // The child has its copy of the descriptor once start() returns.
    if (fd >= 0)
        ::close(fd);
}

void runAsNobody(const QString& filter, const QList<std::pair<QString, QString>>& environment)
{
    QProcessEnvironment child_environment = QProcessEnvironment::systemEnvironment();
    // Root's home is closed to nobody.
    child_environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    child_environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // A GUI test main points TMPDIR at a private folder of its own user.
    child_environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    // Inserted last, so the caller's values win over the ones set above.
    for (const auto& [name, value] : environment) child_environment.insert(name, value);

    QProcess process;
    process.setProcessEnvironment(child_environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The current folder may be one that nobody cannot enter.
    process.setWorkingDirectory(QStringLiteral("/tmp"));
    startAsUser(&process, kNobody, QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + filter});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForFinished(240000));
    const QString output = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    // Exactly one case has to pass: a filter that matches nothing, or a case that skips itself,
    // prints "0 tests" and fails here although the exit code is 0.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

}  // namespace test
