#include "base/update/elevate_util.h"

#include "base/process_util.h"
#include "base/update/package_tools.h"
#include "tests/support/stand_in_tool.h"
#include "tests/support/test_util.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <optional>

// pkexec is played by a stand-in that records how it was started; nothing here gets root rights.
// ElevateUtil does nothing in a privileged process, so the cases that start a copy run as the
// user nobody when the tests run as root.
namespace
{

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

#define RUN_UNPRIVILEGED(suite, name)           \
    if (ProcessUtil::isPrivileged())            \
    {                                           \
        test::runAsNobody(q(#suite "." #name)); \
        return;                                 \
    }

class ElevateUtilTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        pkexec_ = std::make_unique<test::StandInTool>(dir_.path(), q("pkexec"));
        ASSERT_TRUE(pkexec_->isValid());
        PackageTools::Paths paths;
        paths.pkexec = pkexec_->path();
        PackageTools::setForTesting(paths);
    }

    void TearDown() override { PackageTools::setForTesting(PackageTools::Paths()); }

    // Runs one copy to its end; the callback's value, or none when there was no callback.
    std::optional<int> run(const QStringList& arguments, const QByteArray& input)
    {
        QObject owner;
        QPointer<ElevateUtil> elevator = ElevateUtil::create(&owner);
        EXPECT_TRUE(elevator);
        std::optional<int> result;
        int calls = 0;
        if (!elevator->runElevated(arguments, 0, input,
                                   [&](int code)
                                   {
                                       result = code;
                                       ++calls;
                                   }))
        {
            return std::nullopt;
        }
        EXPECT_FALSE(result.has_value()) << "reported before runElevated returned";
        test::waitFor([&]() { return result.has_value(); }, std::chrono::seconds(10));
        QCoreApplication::processEvents();
        EXPECT_LE(calls, 1);
        return result;
    }

    QTemporaryDir dir_;
    std::unique_ptr<test::StandInTool> pkexec_;
};

TEST_F(ElevateUtilTest, StartsThisProgramThroughPkexecWithInputOnStdin)
{
    RUN_UNPRIVILEGED(ElevateUtilTest, StartsThisProgramThroughPkexecWithInputOnStdin)

    const QStringList arguments = {q("--channel=stable"), q("--locale=de"), q("--proxy=-"),
                                   q("two words; $(true)")};
    const QByteArray input("1:proxy.example:3128:user:secret\n");
    EXPECT_EQ(run(arguments, input), 0);
    ASSERT_TRUE(pkexec_->hasRun());
    const QStringList expected =
        QStringList{pkexec_->path(), QCoreApplication::applicationFilePath()} + arguments;
    EXPECT_EQ(pkexec_->arguments(), expected);
    EXPECT_EQ(pkexec_->input(), input);

    // No input: the copy sees the end of its input at once (the stand-in would wait otherwise).
    pkexec_->reset();
    EXPECT_EQ(run({q("--update-server"), q("--locale=en")}, QByteArray()), 0);
    ASSERT_TRUE(pkexec_->hasRun());
    EXPECT_TRUE(pkexec_->input().isEmpty());
    EXPECT_EQ(pkexec_->arguments().size(), 4);
}

TEST_F(ElevateUtilTest, ReportsHowTheCopyEnded)
{
    RUN_UNPRIVILEGED(ElevateUtilTest, ReportsHowTheCopyEnded)

    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"126", -2}, {"127", 127}, {"crash", -1},
    };
    for (const auto& [exit, reported] : cases)
    {
        pkexec_->setExit(q(exit));
        EXPECT_EQ(run({q("--update-server")}, QByteArray()), reported) << exit;
    }

    PackageTools::Paths paths;
    paths.pkexec = dir_.filePath(q("no-pkexec"));
    PackageTools::setForTesting(paths);
    EXPECT_EQ(run({q("--update-server")}, QByteArray()), -1);
}

TEST_F(ElevateUtilTest, DroppedElevatorReportsNothing)
{
    RUN_UNPRIVILEGED(ElevateUtilTest, DroppedElevatorReportsNothing)

    pkexec_->setHook("sleep 1\n");
    bool called = false;
    {
        QObject owner;
        QPointer<ElevateUtil> elevator = ElevateUtil::create(&owner);
        ASSERT_TRUE(elevator->runElevated({}, 0, QByteArray(), [&](int) { called = true; }));
    }
    QCoreApplication::processEvents();
    test::waitFor([&]() { return called; }, std::chrono::milliseconds(1500));
    EXPECT_FALSE(called);
}

TEST_F(ElevateUtilTest, PrivilegedProcessStartsNothing)
{
    if (!ProcessUtil::isPrivileged())
        GTEST_SKIP() << "needs a privileged process (CI runs as root)";
    QObject owner;
    QPointer<ElevateUtil> elevator = ElevateUtil::create(&owner);
    bool called = false;
    EXPECT_FALSE(elevator->runElevated({q("--update-server")}, 0, QByteArray(),
                                       [&](int) { called = true; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
    EXPECT_FALSE(pkexec_->hasRun());
    delete elevator.data();
    EXPECT_TRUE(elevator.isNull());
}

// The copy shows its dialog on this user's display as root: root may use it exactly while the
// copy runs.
using ElevateUtilX11Test = ElevateUtilTest;

TEST_F(ElevateUtilX11Test, RootMayUseTheDisplayOnlyWhileTheCopyRuns)
{
    if (ProcessUtil::isPrivileged())
    {
        const QString display = qEnvironmentVariable("FYREL_TEST_X11_DISPLAY");
        if (display.isEmpty())
            GTEST_SKIP() << "FYREL_TEST_X11_DISPLAY is not set (scripts/test starts Xvfb)";
        test::runAsNobody(q("ElevateUtilX11Test.RootMayUseTheDisplayOnlyWhileTheCopyRuns"),
                          {{q("QT_QPA_PLATFORM"), q("xcb")}, {q("DISPLAY"), display}});
        return;
    }
    if (QGuiApplication::platformName() != q("xcb"))
        GTEST_SKIP() << "needs the xcb platform";

    const auto hosts = []()
    {
        QProcess xhost;
        xhost.start(q("/usr/bin/xhost"), QStringList());
        xhost.waitForFinished(10000);
        return QString::fromUtf8(xhost.readAllStandardOutput());
    };
    ASSERT_FALSE(hosts().contains(q("localuser:root")));

    pkexec_->setHook("/usr/bin/xhost > \"$0.xhost\"\n");
    EXPECT_EQ(run({q("--update-server")}, QByteArray()), 0);
    QFile during(pkexec_->path() + q(".hook.xhost"));
    // The hook is run by sh, so "$0" there is the hook's own path.
    ASSERT_TRUE(during.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(during.readAll()).contains(q("SI:localuser:root")));
    EXPECT_FALSE(hosts().contains(q("localuser:root")));

    // Also after a copy that never started.
    PackageTools::Paths paths;
    paths.pkexec = dir_.filePath(q("no-pkexec"));
    PackageTools::setForTesting(paths);
    EXPECT_EQ(run({q("--update-server")}, QByteArray()), -1);
    EXPECT_FALSE(hosts().contains(q("localuser:root")));
}

}  // namespace
