#ifndef TESTS_PEERS_WEB_SERVER_PEER_H
#define TESTS_PEERS_WEB_SERVER_PEER_H

#include "tests/peers/server_process.h"

#include <QTemporaryDir>

#include <memory>

// Another service where the client expected a host: web_server_peer.py (Debian's Python) on a
// loopback port answers whatever a connection sends with an HTTP/1.1 400 reply. Stopped by the
// process id that was started.
class WebServerPeer
{
public:
    // Null when the server does not start (ServerProcess::lastError() says why).
    static std::unique_ptr<WebServerPeer> start();
    ~WebServerPeer();

    quint16 port() const { return port_; }

private:
    WebServerPeer() = default;

    QTemporaryDir dir_;
    ServerProcess server_;
    quint16 port_ = 0;
};

#endif  // TESTS_PEERS_WEB_SERVER_PEER_H
