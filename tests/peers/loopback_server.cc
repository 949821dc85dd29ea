#include "tests/peers/loopback_server.h"

LoopbackServer::LoopbackServer(const std::string& address)
    : work_(asio::make_work_guard(context_)),
      acceptor_(context_, asio::ip::tcp::endpoint(asio::ip::make_address(address), 0))
{
}

LoopbackServer::~LoopbackServer()
{
    if (thread_.joinable())
        stop();
}

void LoopbackServer::start(AcceptHandler on_accept)
{
    on_accept_ = std::move(on_accept);
    doAccept();
    thread_ = std::thread([this]() { context_.run(); });
}

void LoopbackServer::stop(const std::function<void()>& on_stop, bool abandon_pending)
{
    if (!thread_.joinable())
        return;
    asio::post(context_,
               [this, &on_stop, abandon_pending]()
               {
                   std::error_code ignored;
                   acceptor_.close(ignored);
                   if (on_stop)
                       on_stop();
                   work_.reset();
                   if (abandon_pending)
                       context_.stop();
               });
    thread_.join();
}

void LoopbackServer::doAccept()
{
    acceptor_.async_accept(
        [this](const std::error_code& error_code, asio::ip::tcp::socket socket)
        {
            if (error_code)
                return;
            on_accept_(std::move(socket));
            doAccept();
        });
}
