// Starts the namespace tests (netns_inner_test.cc) inside a fresh user and network namespace,
// one suite per process, so each gets a clean network of its own.

#include "base/udp/udp_test_util.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void runInNamespace(const QString& filter)
{
    udp_test::runInNetworkNamespace(u"base/udp/base_udp_netns_tests"_s, filter);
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
