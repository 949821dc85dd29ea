#include "tests/peers/web_server_peer.h"

// static
std::unique_ptr<WebServerPeer> WebServerPeer::start()
{
    std::unique_ptr<WebServerPeer> peer(new WebServerPeer());
    if (!peer->dir_.isValid())
        return nullptr;

    // A port picked free may be taken by another process before the server binds it.
    for (int attempt = 0; attempt < 3 && !peer->port_; ++attempt)
    {
        const quint16 port = pickFreePort();
        if (peer->server_.launch(QStringLiteral("/usr/bin/python3"),
                                 {QStringLiteral(FYREL_TEST_PEERS_DIR "/web_server_peer.py"),
                                  QStringLiteral("--port"), QString::number(port)},
                                 port, peer->dir_.path() + QStringLiteral("/server.log")))
        {
            peer->port_ = port;
        }
    }
    if (!peer->port_)
        return nullptr;
    return peer;
}

WebServerPeer::~WebServerPeer()
{
    server_.stop();
}
