#ifndef TESTS_PEERS_LOOPBACK_SERVER_H
#define TESTS_PEERS_LOOPBACK_SERVER_H

#include <asio.hpp>

#include <functional>
#include <string>
#include <thread>

// The plumbing every TCP test peer shares: an event loop on its own thread and a listening
// socket on an ephemeral loopback port that hands each accepted connection to the peer.
// Everything the peer does with the connections runs on that thread.
class LoopbackServer
{
public:
    using AcceptHandler = std::function<void(asio::ip::tcp::socket socket)>;

    explicit LoopbackServer(const std::string& address = "127.0.0.1");
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    asio::io_context& context() { return context_; }
    uint16_t port() const { return acceptor_.local_endpoint().port(); }

    // Starts accepting (|on_accept| gets each connection) and the peer thread.
    void start(AcceptHandler on_accept);

    // On the peer thread: stops accepting, runs |on_stop| (to close the peer's own sockets), lets
    // the loop end once its pending work is done (or at once with |abandon_pending|), and joins
    // the thread. Must be called before anything the handlers touch is destroyed.
    void stop(const std::function<void()>& on_stop = {}, bool abandon_pending = false);

private:
    void doAccept();

    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::tcp::acceptor acceptor_;
    AcceptHandler on_accept_;
    std::thread thread_;
};

#endif  // TESTS_PEERS_LOOPBACK_SERVER_H
