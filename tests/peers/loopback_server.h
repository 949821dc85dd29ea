#ifndef TESTS_PEERS_LOOPBACK_SERVER_H
#define TESTS_PEERS_LOOPBACK_SERVER_H

#include <asio.hpp>

#include <functional>
#include <string>
#include <thread>
#include <vector>

// The plumbing every TCP test peer shares: an event loop on its own thread and a listening
// socket on an ephemeral loopback port that hands each accepted connection to the peer.
// Everything the peer does with the connections runs on that thread.
//
// A peer that tests reach by a name listens on both loopback addresses, one port: whether the
// hosts file maps "localhost" to 127.0.0.1, ::1 or both, and in whichever order, a client that
// takes only the first address still finds it.
class LoopbackServer
{
public:
    using AcceptHandler = std::function<void(asio::ip::tcp::socket socket)>;

    explicit LoopbackServer(const std::string& address = "127.0.0.1");
    // Listens on every address on one port. An address the machine does not have (::1 without
    // IPv6) is left out.
    explicit LoopbackServer(const std::vector<std::string>& addresses);
    // Listens on |port| exactly (a peer that stops and starts again where clients expect it);
    // asio throws when the port is taken.
    LoopbackServer(const std::vector<std::string>& addresses, uint16_t port);
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    asio::io_context& context() { return context_; }
    uint16_t port() const { return port_; }

    // Starts accepting (|on_accept| gets each connection) and the peer thread.
    void start(AcceptHandler on_accept);

    // On the peer thread: stops accepting, runs |on_stop| (to close the peer's own sockets), lets
    // the loop end once its pending work is done (or at once with |abandon_pending|), and joins
    // the thread. Must be called before anything the handlers touch is destroyed.
    void stop(const std::function<void()>& on_stop = {}, bool abandon_pending = false);

private:
    void doAccept(asio::ip::tcp::acceptor& acceptor);

    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::vector<asio::ip::tcp::acceptor> acceptors_;
    uint16_t port_ = 0;
    AcceptHandler on_accept_;
    std::thread thread_;
};

#endif  // TESTS_PEERS_LOOPBACK_SERVER_H
