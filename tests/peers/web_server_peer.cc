/*
 * Runs a small Python server that answers the first bytes of each connection with a fixed HTTP 400
 * reply and closes. A connection that ends without sending anything gets no reply. start() writes
 * the script into the peer's temporary folder and launches it, and port_ stays 0 until a launch
 * has succeeded.
 */
#include "tests/peers/web_server_peer.h"

namespace
{

// Written into the peer's own folder before it starts: the checkout need not be readable by the
// user the tests run as.
const char kScript[] = R"PY(#!/usr/bin/python3
"""A web server on the port where the client expected a host: whatever a connection sends, it
answers as web servers answer a request they cannot parse, with an HTTP/1.1 400 reply, and then
closes the connection. Plain TCP on 127.0.0.1."""

import argparse
import socketserver

BODY = b"<html><body><h1>400 Bad Request</h1></body></html>\n"
REPLY = (b"HTTP/1.1 400 Bad Request\r\n"
         b"Content-Type: text/html\r\n"
         b"Content-Length: " + str(len(BODY)).encode() + b"\r\n"
         b"Connection: close\r\n\r\n" + BODY)


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        try:
            if self.request.recv(65536):
                self.request.sendall(REPLY)
        except OSError:
            pass


class Server(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    args = parser.parse_args()
    with Server(("127.0.0.1", args.port), Handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
)PY";

}  // namespace

// static
std::unique_ptr<WebServerPeer> WebServerPeer::start()
{
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<WebServerPeer> peer(new WebServerPeer());
    if (!peer->dir_.isValid())
        return nullptr;

    const QString script = peer->dir_.path() + QStringLiteral("/web_server_peer.py");
    if (!writeFile(script, QByteArray(kScript)))
        return nullptr;

    // A port picked free may be taken by another process before the server binds it.
    for (int attempt = 0; attempt < 3 && !peer->port_; ++attempt)
    {
        const quint16 port = pickFreePort();
        // The port goes to the script, which binds it, and also to launch(), which probes it to
        // see the server come up. The script file is reused across tries; only the port changes.
        if (peer->server_.launch(QStringLiteral("/usr/bin/python3"),
                                 {script, QStringLiteral("--port"), QString::number(port)}, port,
                                 peer->dir_.path() + QStringLiteral("/server.log")))
        {
            peer->port_ = port;
        }
    }
    // Returning null destroys the peer, so the destructor's stop() also runs when no launch
    // succeeded.
    if (!peer->port_)
        return nullptr;
    return peer;
}

WebServerPeer::~WebServerPeer()
{
    // Runs before the members are destroyed, so the script and log folder outlasts the process.
    server_.stop();
}
