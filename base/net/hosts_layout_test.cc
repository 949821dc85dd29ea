#include "tests/support/test_util.h"

#include <gtest/gtest.h>

namespace
{

// The cases that reach a test peer or a proxy by name, again with each hosts-file layout,
// whatever the machine's own file says.
const QString kNamedCases =
    QStringLiteral("*Proxy*:TcpChannelConnectIntegrationTest.*:TcpChannelLifetimeTest.*");

TEST(HostsLayoutIntegrationTest, NamesResolvingToBothLoopbacks)
{
    test::runWithHostsLayout(test::HostsLayout::DUAL_STACK, kNamedCases);
}

TEST(HostsLayoutIntegrationTest, NamesResolvingToIpv4Only)
{
    test::runWithHostsLayout(test::HostsLayout::IPV4_ONLY, kNamedCases);
}

}  // namespace
