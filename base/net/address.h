#ifndef BASE_NET_ADDRESS_H
#define BASE_NET_ADDRESS_H

#include <QString>

// A host and port as users type them and the address book stores them ("host", "host:port",
// "[v6]", "[v6]:port"). A value type; a failed parse gives an address that is not valid, with an
// empty host and port 0, but still carrying the default port it was parsed with.
class Address
{
public:
    explicit Address(quint16 default_port);
    Address(QString host, quint16 port, quint16 default_port);

    static Address fromString(const QString& text, quint16 default_port);

    const QString& host() const { return host_; }
    quint16 port() const { return port_; }
    quint16 defaultPort() const { return default_port_; }

    bool isValid() const;

    bool operator==(const Address& other) const = default;

private:
    QString host_;
    quint16 port_ = 0;
    quint16 default_port_ = 0;
};

#endif  // BASE_NET_ADDRESS_H
