/*
 * Classifies addresses, host names and ports, and reads the machine's network state from the
 * kernel's route table and from Qt's interface list. The default gateway takes three steps:
 * routeTable() reads the file, parseRouteTable() turns its text into routes with the help of
 * hexToIpv4(), and the overload that takes a list picks the best default route. The last two steps
 * work on plain values and can run without the machine's own table. A route file that cannot be
 * opened ends as an empty gateway.
 */
#include "base/net/net_utils.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>

#include <optional>

namespace
{

const char kRouteFile[] = "/proc/net/route";

bool inRange(quint32 ip, quint32 network, int prefix)
{
    // Shifting a 32-bit value by 32 is undefined, so prefix 0 is handled apart; its mask of 0
    // matches every address.
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return (ip & mask) == (network & mask);
}

constexpr quint32 ipv4(quint32 a, quint32 b, quint32 c, quint32 d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}

}  // namespace

// static
bool NetUtils::isPrivateIpAddress(const QString& address)
{
    QHostAddress host;
    if (!host.setAddress(address) || host.protocol() != QAbstractSocket::IPv4Protocol)
        return true;

    struct Range
    {
        quint32 network;
        int prefix;
    };
    static const Range kRanges[] = {
        {ipv4(0, 0, 0, 0), 8},       // this network
        {ipv4(127, 0, 0, 0), 8},     // loopback
        {ipv4(224, 0, 0, 0), 3},     // multicast and reserved
        {ipv4(10, 0, 0, 0), 8},      // private
        {ipv4(172, 16, 0, 0), 12},   // private
        {ipv4(192, 168, 0, 0), 16},  // private
        {ipv4(100, 64, 0, 0), 10},   // carrier-grade NAT
        {ipv4(169, 254, 0, 0), 16},  // link-local
    };

    const quint32 ip = host.toIPv4Address();
    for (const Range& range : kRanges)
    {
        if (inRange(ip, range.network, range.prefix))
            return true;
    }
    return false;
}

// static
bool NetUtils::isValidIpAddress(const QString& address)
{
    QHostAddress host;
    if (!host.setAddress(address))
        return false;
    return host.protocol() == QAbstractSocket::IPv4Protocol ||
           host.protocol() == QAbstractSocket::IPv6Protocol;
}

// static
bool NetUtils::isValidHostName(const QString& host)
{
    // The size counts UTF-16 units, not encoded bytes: 64 Cyrillic letters pass.
    if (host.isEmpty() || host.size() > 64)
        return false;

    // Without this flag names made of punctuation alone, such as "-" or "...", would pass.
    bool has_letter_or_digit = false;
    for (const QChar ch : host)
    {
        const char16_t c = ch.unicode();
        if (c < 0x80)
        {
            const bool alnum =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (alnum)
                has_letter_or_digit = true;
            else if (c != '-' && c != '.' && c != '_')
                return false;
        }
        else
        {
            // This test is wider than the next one: a character such as "½" is allowed in a name
            // but does not count as a letter or digit.
            if (!ch.isLetterOrNumber())
                return false;
            if (ch.isLetter() || ch.isDigit())
                has_letter_or_digit = true;
        }
    }
    return has_letter_or_digit;
}

// static
bool NetUtils::isValidPort(unsigned int port)
{
    return port >= 1 && port <= 65535;
}

// static
bool NetUtils::isValidPort(const QString& port)
{
    bool ok = false;
    const uint value = port.toUInt(&ok, 10);
    // toUInt() reports overflow as a failure, so "4294967297" does not wrap around to 1. Zero is
    // left to the numeric overload.
    if (!ok || value > 65535)
        return false;
    return isValidPort(value);
}

// static
QString NetUtils::hexToIpv4(const QString& hex)
{
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    if (!ok)
        return QString();
    // The lowest byte comes first: "0101A8C0" gives C0, A8, 01, 01, which is 192.168.1.1.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(value & 0xFF)
        .arg((value >> 8) & 0xFF)
        .arg((value >> 16) & 0xFF)
        .arg(value >> 24);
}

// static
QList<NetUtils::Route> NetUtils::parseRouteTable(const QString& text)
{
    QList<Route> routes;
    const QStringList lines = text.split(QLatin1Char('\n'));

    // The first line holds the column titles.
    for (qsizetype i = 1; i < lines.size(); ++i)
    {
        // Turns tabs and padding into single spaces, so the column numbers below hold. A blank
        // line becomes one empty field and is skipped.
        const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
        if (fields.size() < 8)
            continue;

        Route route;
        // Text that is not hexadecimal gives an empty destination. The route stays in the list,
        // but it can never be taken for a default route.
        route.destination = hexToIpv4(fields[1]);
        route.gateway = hexToIpv4(fields[2]);
        route.metric = fields[6].toUInt();
        route.mask = hexToIpv4(fields[7]);
        routes.append(route);
    }
    return routes;
}

// static
QList<NetUtils::Route> NetUtils::routeTable()
{
    QFile file(QString::fromLatin1(kRouteFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return parseRouteTable(QString::fromLatin1(file.readAll()));
}

// static
QString NetUtils::defaultGatewayAddress(const QList<Route>& routes)
{
    std::optional<Route> best;
    for (const Route& route : routes)
    {
        if (route.destination != QLatin1String("0.0.0.0"))
            continue;

        QHostAddress gateway;
        if (!gateway.setAddress(route.gateway) ||
            gateway.protocol() != QAbstractSocket::IPv4Protocol || gateway.toIPv4Address() == 0)
        {
            continue;
        }

        // The strict comparison keeps the earlier of two routes with equal metrics.
        if (!best || route.metric < best->metric)
            best = route;
    }

    if (!best)
        return QString();
    return QHostAddress(best->gateway).toString();
}

// static
QString NetUtils::defaultGatewayAddress()
{
    return defaultGatewayAddress(routeTable());
}

// static
QStringList NetUtils::localIpList()
{
    QStringList result;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces)
    {
        const QNetworkInterface::InterfaceFlags flags = iface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
        {
            continue;
        }

        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries)
        {
            const QHostAddress ip = entry.ip();
            if (!ip.isNull() && ip.isGlobal())
                result.append(ip.toString());
        }
    }
    return result;
}
