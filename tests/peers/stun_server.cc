#include "tests/peers/stun_server.h"

#include "messages/stun.pb.h"

#include <asio.hpp>

#include <mutex>
#include <thread>

class StunServer::Impl
{
public:
    explicit Impl(Script script)
        : script_(std::move(script)),
          work_(asio::make_work_guard(context_)),
          socket_(context_, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          other_socket_(context_, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0))
    {
        doReceive();
        thread_ = std::thread([this]() { context_.run(); });
    }

    ~Impl()
    {
        asio::post(context_,
                   [this]()
                   {
                       std::error_code ignored;
                       socket_.close(ignored);
                       other_socket_.close(ignored);
                       work_.reset();
                   });
        thread_.join();
    }

    uint16_t port() const { return socket_.local_endpoint().port(); }

    mutable std::mutex mutex_;
    std::vector<QByteArray> requests_;
    std::vector<uint16_t> source_ports_;

private:
    void doReceive()
    {
        socket_.async_receive_from(asio::buffer(buffer_), sender_,
                                   [this](const std::error_code& error_code, size_t size)
                                   {
                                       if (error_code)
                                           return;
                                       onRequest(QByteArray(buffer_, static_cast<qsizetype>(size)));
                                       doReceive();
                                   });
    }

    void onRequest(const QByteArray& datagram)
    {
        size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            index = requests_.size();
            requests_.push_back(datagram);
            source_ports_.push_back(sender_.port());
        }

        proto::stun::PeerToStun request;
        if (!request.ParseFromArray(datagram.constData(), static_cast<int>(datagram.size())) ||
            !request.has_endpoint_request() || request.endpoint_request().magic() != 0xA0B1C2D3)
        {
            return;
        }
        if (index >= script_.size())
            return;

        for (Reply reply : script_[index])
        {
            proto::stun::StunToPeer answer;
            proto::stun::Endpoint* endpoint = answer.mutable_endpoint();
            endpoint->set_transaction_id(request.endpoint_request().transaction_id());
            endpoint->set_ip_address(sender_.address().to_string());
            endpoint->set_port(sender_.port());

            asio::ip::udp::socket* from = &socket_;
            std::string bytes;
            switch (reply)
            {
                case Reply::CORRECT:
                    break;
                case Reply::FROM_WRONG_PORT:
                    from = &other_socket_;
                    break;
                case Reply::WRONG_TRANSACTION:
                    endpoint->set_transaction_id(endpoint->transaction_id() + 1);
                    break;
                case Reply::PORT_ZERO:
                    endpoint->set_port(0);
                    break;
                case Reply::BAD_ADDRESS:
                    endpoint->set_ip_address("not an address");
                    break;
                case Reply::GARBAGE:
                    bytes = "\x0a\xff\xff\xff";
                    break;
            }
            if (bytes.empty())
                bytes = answer.SerializeAsString();
            std::error_code ignored;
            from->send_to(asio::buffer(bytes), sender_, 0, ignored);
        }
    }

    const Script script_;
    asio::io_context context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::ip::udp::socket socket_;
    asio::ip::udp::socket other_socket_;
    asio::ip::udp::endpoint sender_;
    char buffer_[2048];
    std::thread thread_;
};

StunServer::StunServer(Script script) : impl_(std::make_unique<Impl>(std::move(script)))
{
    port_ = impl_->port();
}

StunServer::~StunServer() = default;

std::vector<QByteArray> StunServer::requests() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->requests_;
}

std::vector<uint16_t> StunServer::requestSourcePorts() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->source_ports_;
}
