// Starts the namespace tests (netns_inner_test.cc) inside a fresh user and network namespace,
// one suite per process, so each gets a clean network of its own.

#include "tests/support/test_util.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

QString unshareTool()
{
    for (const char* path : {"/usr/bin/unshare", "/bin/unshare"})
    {
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

void runInNamespace(const QString& filter)
{
    const QString unshare = unshareTool();
    ASSERT_FALSE(unshare.isEmpty()) << "unshare (util-linux) is missing";

    QProcess probe;
    probe.start(unshare, {"-rn", "true"});
    probe.waitForFinished(10000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "this machine does not allow network namespaces";

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FYREL_UDP_NETNS", "1");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(unshare, {"-rn", test::binaryDir() + "/base/udp/base_udp_netns_tests",
                            "--gtest_filter=" + filter});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}

TEST(UdpNetnsIntegration, PcpThroughDefaultGateway)
{
    runInNamespace("NetnsTest.PcpMapsThroughTheDefaultGateway");
}

TEST(UdpNetnsIntegration, UpnpMapping)
{
    runInNamespace("NetnsTest.Upnp*");
}

TEST(UdpNetnsIntegration, GatewayFallback)
{
    runInNamespace("NetnsTest.GatewayMapperFallsBackFromSilentPcpToUpnp");
}

TEST(UdpNetnsIntegration, InterruptionShort)
{
    runInNamespace("NetnsInterruptionTest.OutageShorterThanToleranceIsSurvived");
}

TEST(UdpNetnsIntegration, InterruptionLong)
{
    runInNamespace("NetnsInterruptionTest.OutageLongerThanToleranceFails");
}

} // namespace
