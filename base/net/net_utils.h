#ifndef BASE_NET_NET_UTILS_H
#define BASE_NET_NET_UTILS_H

#include <QList>
#include <QString>
#include <QStringList>

// Facts about IP addresses, host names, ports, the default gateway and the machine's own
// addresses. Stateless; the only side effects are reads of the kernel's route table and the
// interface list.
class NetUtils
{
public:
    // One IPv4 route of the kernel's table.
    struct Route
    {
        QString destination;
        QString mask;
        QString gateway;
        quint32 metric = 0;
    };

    // Anything that is not a public IPv4 address counts as private (IPv6 and garbage too):
    // callers use this to refuse addresses they cannot use from outside.
    static bool isPrivateIpAddress(const QString& address);
    static bool isValidIpAddress(const QString& address);
    static bool isValidHostName(const QString& host);
    static bool isValidPort(unsigned int port);
    static bool isValidPort(const QString& port);

    static QString defaultGatewayAddress();
    static QStringList localIpList();
    static QList<Route> routeTable();

    // The same, for a route table given as the text of "/proc/net/route" (tests feed their own).
    static QList<Route> parseRouteTable(const QString& text);
    static QString defaultGatewayAddress(const QList<Route>& routes);

    // "%1.%2.%3.%4" of a hexadecimal 32-bit value whose lowest byte is the first address byte;
    // empty for text that is not hexadecimal.
    static QString hexToIpv4(const QString& hex);

private:
    NetUtils() = delete;
};

#endif  // BASE_NET_NET_UTILS_H
