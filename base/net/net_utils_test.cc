/*
 * Checks the address, name and port rules at their limits and the route parser on a made-up table.
 * Only the last test looks at the real machine, so it checks properties of the result and no fixed
 * values.
 */
#include "base/net/net_utils.h"

#include <gtest/gtest.h>

namespace
{

TEST(NetUtilsTest, PrivateRanges)
{
    const struct
    {
        const char* address;
        bool is_private;
    } cases[] = {
        {"8.8.8.8", false},
        {"100.63.255.255", false},
        {"100.64.0.1", true},
        {"100.127.255.255", true},
        {"100.128.0.0", false},
        {"172.31.255.255", true},
        {"172.15.255.255", false},
        {"172.32.0.0", false},
        {"223.255.255.255", false},
        {"224.0.0.1", true},
        {"255.255.255.255", true},
        {"0.1.2.3", true},
        {"127.0.0.1", true},
        {"10.20.30.40", true},
        {"192.168.255.1", true},
        {"192.169.0.1", false},
        {"169.254.1.1", true},
        {"169.255.0.1", false},
        {"::1", true},
        {"2001:db8::1", true},
        {"not an address", true},
        {"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetUtils::isPrivateIpAddress(QString::fromLatin1(c.address)), c.is_private)
            << c.address;
}

TEST(NetUtilsTest, PortsAndHostNames)
{
    // The unsigned literals select the numeric overload; the QStringLiteral lines below go to the
    // one that parses text.
    EXPECT_FALSE(NetUtils::isValidPort(0u));
    EXPECT_TRUE(NetUtils::isValidPort(1u));
    EXPECT_TRUE(NetUtils::isValidPort(65535u));
    EXPECT_FALSE(NetUtils::isValidPort(65536u));

    EXPECT_FALSE(NetUtils::isValidPort(QStringLiteral("0")));
    EXPECT_TRUE(NetUtils::isValidPort(QStringLiteral("65535")));
    EXPECT_FALSE(NetUtils::isValidPort(QStringLiteral("65536")));
    EXPECT_FALSE(NetUtils::isValidPort(QStringLiteral("80a")));
    EXPECT_FALSE(NetUtils::isValidPort(QStringLiteral("")));
    EXPECT_FALSE(NetUtils::isValidPort(QStringLiteral("-1")));
    // This is 2^32 + 1: a parser that wrapped around would see port 1 and accept it.
    EXPECT_FALSE(NetUtils::isValidPort(QStringLiteral("4294967297")));

    EXPECT_TRUE(NetUtils::isValidHostName(QStringLiteral("a_b-c.d")));
    EXPECT_TRUE(NetUtils::isValidHostName(QStringLiteral("компьютер")));
    EXPECT_TRUE(NetUtils::isValidHostName(QStringLiteral("7")));
    // Allowed characters alone are not enough; a name needs at least one letter or digit.
    EXPECT_FALSE(NetUtils::isValidHostName(QStringLiteral("-")));
    EXPECT_FALSE(NetUtils::isValidHostName(QStringLiteral("...")));
    EXPECT_FALSE(NetUtils::isValidHostName(QStringLiteral("a b")));
    EXPECT_FALSE(NetUtils::isValidHostName(QStringLiteral("a/b")));
    EXPECT_FALSE(NetUtils::isValidHostName(QString()));
    // The limit of 64 characters is inclusive.
    EXPECT_TRUE(NetUtils::isValidHostName(QString(64, QLatin1Char('x'))));
    EXPECT_FALSE(NetUtils::isValidHostName(QString(65, QLatin1Char('x'))));

    EXPECT_TRUE(NetUtils::isValidIpAddress(QStringLiteral("fe80::1")));
    EXPECT_TRUE(NetUtils::isValidIpAddress(QStringLiteral("10.0.0.1")));
    EXPECT_FALSE(NetUtils::isValidIpAddress(QStringLiteral("10.0.0.256")));
    EXPECT_FALSE(NetUtils::isValidIpAddress(QStringLiteral("host")));
}

TEST(NetUtilsTest, RouteTableAndDefaultGateway)
{
    // Addresses are written with the first byte last, as the kernel does on a little-endian
    // machine. The gateway of wlan0 is padded with spaces, and one line is too short to be a
    // route.
    const QString table = QStringLiteral(
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
        "short line\n"
        "wlan0\t00000000\t FE01A8C0 \t0003\t0\t0\t50\t00000000\t0\t0\t0\n"
        "wlan1\t00000000\t0201A8C0\t0003\t0\t0\t50\t00000000\t0\t0\t0\n"
        "bad\tZZZZ\t00000000\t0003\t0\t0\t1\t00000000\t0\t0\t0\n");

    const QList<NetUtils::Route> routes = NetUtils::parseRouteTable(table);
    // Six lines follow the titles. "short line" has only two fields and is dropped, as is the
    // empty text after the last line break, which leaves five routes.
    ASSERT_EQ(routes.size(), 5);
    EXPECT_EQ(routes[0].destination, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(routes[0].gateway, QStringLiteral("192.168.1.1"));
    EXPECT_EQ(routes[0].metric, 100u);
    EXPECT_EQ(routes[0].mask, QStringLiteral("0.0.0.0"));
    // 0001A8C0 read from its lowest byte is C0, A8, 01, 00.
    EXPECT_EQ(routes[1].destination, QStringLiteral("192.168.1.0"));
    EXPECT_EQ(routes[1].mask, QStringLiteral("255.255.255.0"));
    // The row with the unreadable destination is kept with an empty address. Its metric of 1 is
    // the lowest of all, yet it must not win below, because it is not a default route.
    EXPECT_EQ(routes[4].destination, QString());

    // Of two default routes with metric 50 the first wins over the one with 100.
    EXPECT_EQ(NetUtils::defaultGatewayAddress(routes), QStringLiteral("192.168.1.254"));
    // The first two routes hold one default route, through 192.168.1.1. The second alone is a
    // subnet route, so the next line expects no gateway.
    EXPECT_EQ(NetUtils::defaultGatewayAddress(routes.mid(0, 2)), QStringLiteral("192.168.1.1"));
    EXPECT_EQ(NetUtils::defaultGatewayAddress(routes.mid(1, 1)), QString());
    EXPECT_EQ(NetUtils::defaultGatewayAddress(QList<NetUtils::Route>()), QString());
    EXPECT_TRUE(NetUtils::parseRouteTable(QString()).isEmpty());
}

TEST(NetUtilsTest, LocalAddressesAreGlobal)
{
    // The machine's own list: whatever it holds must be global, never loopback.
    for (const QString& ip : NetUtils::localIpList())
    {
        // A machine without such addresses gives an empty list; the loop body then never runs and
        // the test passes.
        EXPECT_NE(ip, QStringLiteral("127.0.0.1"));
        EXPECT_NE(ip, QStringLiteral("::1"));
        EXPECT_FALSE(ip.startsWith(QStringLiteral("fe80"))) << ip.toStdString();
    }
}

}  // namespace
