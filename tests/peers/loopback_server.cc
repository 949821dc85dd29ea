#include "tests/peers/loopback_server.h"

LoopbackServer::LoopbackServer(const std::string& address)
    : LoopbackServer(std::vector<std::string>{address})
{
}

LoopbackServer::LoopbackServer(const std::vector<std::string>& addresses)
    : work_(asio::make_work_guard(context_))
{
    // The first address picks the port; when another process holds that port on one of the
    // others, the set is tried again on a new port.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        acceptors_.clear();
        // asio throws, as a test peer should, when it cannot listen on the first address at all.
        acceptors_.emplace_back(context_,
                                asio::ip::tcp::endpoint(asio::ip::make_address(addresses[0]), 0));
        port_ = acceptors_.front().local_endpoint().port();

        bool taken = false;
        for (size_t i = 1; i < addresses.size() && !taken; ++i)
        {
            const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(addresses[i]), port_);
            asio::ip::tcp::acceptor acceptor(context_);
            std::error_code error_code;
            acceptor.open(endpoint.protocol(), error_code);
            if (!error_code && endpoint.address().is_v6())
                acceptor.set_option(asio::ip::v6_only(true), error_code);
            if (!error_code)
                acceptor.bind(endpoint, error_code);
            if (!error_code)
                acceptor.listen(asio::socket_base::max_listen_connections, error_code);
            if (!error_code)
                acceptors_.push_back(std::move(acceptor));
            taken = error_code == asio::error::address_in_use;
        }
        if (!taken)
            return;
    }
}

LoopbackServer::LoopbackServer(const std::vector<std::string>& addresses, uint16_t port)
    : work_(asio::make_work_guard(context_)), port_(port)
{
    for (const std::string& address : addresses)
    {
        // The acceptor reuses the address, so a port whose last connections linger in TIME_WAIT
        // can be listened on again at once.
        acceptors_.emplace_back(context_,
                                asio::ip::tcp::endpoint(asio::ip::make_address(address), port));
    }
}

LoopbackServer::~LoopbackServer()
{
    if (thread_.joinable())
        stop();
}

void LoopbackServer::start(AcceptHandler on_accept)
{
    on_accept_ = std::move(on_accept);
    for (auto& acceptor : acceptors_) doAccept(acceptor);
    thread_ = std::thread([this]() { context_.run(); });
}

void LoopbackServer::stop(const std::function<void()>& on_stop, bool abandon_pending)
{
    if (!thread_.joinable())
        return;
    // The handler owns its copy of |on_stop|: the peer thread reads nothing of the caller's.
    asio::post(context_,
               [this, on_stop, abandon_pending]()
               {
                   std::error_code ignored;
                   for (auto& acceptor : acceptors_) acceptor.close(ignored);
                   if (on_stop)
                       on_stop();
                   work_.reset();
                   if (abandon_pending)
                       context_.stop();
               });
    thread_.join();
}

void LoopbackServer::doAccept(asio::ip::tcp::acceptor& acceptor)
{
    acceptor.async_accept(
        [this, &acceptor](const std::error_code& error_code, asio::ip::tcp::socket socket)
        {
            if (error_code)
                return;
            on_accept_(std::move(socket));
            doAccept(acceptor);
        });
}
