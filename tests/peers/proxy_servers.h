#ifndef TESTS_PEERS_PROXY_SERVERS_H
#define TESTS_PEERS_PROXY_SERVERS_H

#include "tests/peers/server_process.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Real proxy servers from Debian, started on a loopback port picked at run time, configured in
// a private temporary directory and stopped by the process id that was started.
class RealProxy
{
public:
    enum class Kind
    {
        TINYPROXY,          // HTTP CONNECT
        STUNNEL_TINYPROXY,  // TLS in front of tinyproxy: an HTTPS proxy
        MICROSOCKS          // SOCKS5
    };

    // An empty |user| runs the proxy without authentication.
    static std::unique_ptr<RealProxy> start(Kind kind, const QString& user = QString(),
                                            const QString& password = QString());
    ~RealProxy();

    quint16 port() const { return port_; }
    // The CA that signed the HTTPS proxy's certificate (stunnel only).
    QString caFile() const;
    // Why start() failed, for the skip message.
    static QString lastError();

private:
    RealProxy() = default;
    bool launch(const QString& program, const QStringList& arguments, quint16 port);

    QTemporaryDir dir_;
    ServerProcess process_;
    quint16 port_ = 0;
    std::unique_ptr<RealProxy> backend_;
};

#endif  // TESTS_PEERS_PROXY_SERVERS_H
