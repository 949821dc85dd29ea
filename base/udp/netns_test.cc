// Starts the namespace tests (netns_inner_test.cc) inside a fresh user and network namespace,
// one suite per process, so each gets a clean network of its own.

#include "tests/support/test_util.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString unshareTool()
{
    for (const char* path : {"/usr/bin/unshare", "/bin/unshare"})
    {
        if (QFile::exists(QLatin1String(path)))
            return QLatin1String(path);
    }
    return QString();
}

void runInNamespace(const QString& filter)
{
    const QString unshare = unshareTool();
    ASSERT_FALSE(unshare.isEmpty()) << "unshare (util-linux) is missing";

    QProcess probe;
    probe.start(unshare, {u"-rn"_s, u"true"_s});
    probe.waitForFinished(10000);
    if (probe.exitCode() != 0)
        GTEST_SKIP() << "this machine does not allow network namespaces";

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"FYREL_UDP_NETNS"_s, u"1"_s);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(unshare, {u"-rn"_s, test::binaryDir() + u"/base/udp/base_udp_netns_tests"_s,
                            u"--gtest_filter="_s + filter});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(u"[  PASSED  ]"_s)) << output.toStdString();
    EXPECT_FALSE(output.contains(u"SKIPPED"_s)) << output.toStdString();
}

TEST(UdpNetnsIntegration, PcpThroughDefaultGateway)
{
    runInNamespace(u"NetnsTest.PcpMapsThroughTheDefaultGateway"_s);
}

TEST(UdpNetnsIntegration, UpnpMapping)
{
    runInNamespace(u"NetnsTest.Upnp*"_s);
}

TEST(UdpNetnsIntegration, GatewayFallback)
{
    runInNamespace(u"NetnsTest.GatewayMapperFallsBackFromSilentPcpToUpnp"_s);
}

TEST(UdpNetnsIntegration, InterruptionShort)
{
    runInNamespace(u"NetnsInterruptionTest.OutageShorterThanToleranceIsSurvived"_s);
}

TEST(UdpNetnsIntegration, InterruptionLong)
{
    runInNamespace(u"NetnsInterruptionTest.OutageLongerThanToleranceFails"_s);
}

} // namespace
