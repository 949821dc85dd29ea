#include "tests/peers/fake_host.h"

#include "tests/peers/loopback_server.h"

#include <map>
#include <mutex>

class FakeHost::Impl
{
public:
    explicit Impl(Options options) : options_(std::move(options))
    {
        server_ = std::make_unique<LoopbackServer>();
        port_ = server_->port();
        server_->start([this](asio::ip::tcp::socket socket) { onAccepted(std::move(socket)); });
    }

    ~Impl() { stop(); }

    uint16_t port() const { return port_; }

    void stop();
    void start();
    // Runs |function| on the peer's thread with every authenticated connection, and with every
    // connection still in its handshake once it has finished it.
    void forEachAuthenticated(std::function<void(Session&)> function);

    const Options options_;
    // Its mutex also guards the records below.
    HostConnection::Journal journal_;
    std::map<uint8_t, std::vector<QByteArray>> payloads_;
    std::vector<uint8_t> channel_order_;
    std::vector<ProbeAck> probe_acks_;
    std::vector<proto::peer::ReceiveRate> receive_rates_;
    int udp_switches_ = 0;
    int bad_control_ = 0;
    std::vector<proto::peer::UdpReply> udp_replies_;

private:
    void onAccepted(asio::ip::tcp::socket socket);

    uint16_t port_ = 0;
    // Touched by the test thread in stop and start only, while the peer thread is not running.
    std::unique_ptr<LoopbackServer> server_;
    // The peer thread's.
    std::vector<std::shared_ptr<Session>> sessions_;
};

class FakeHost::Session : public HostConnection
{
public:
    Session(Impl* host, asio::ip::tcp::socket socket)
        : HostConnection(&host->options_, &host->journal_, std::move(socket)), host_(host)
    {
    }

    void defer(std::function<void(Session&)> function) { deferred_.push_back(std::move(function)); }

    void sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count)
    {
        repeat_channel_ = channel_id;
        repeat_payload_ = payload;
        repeat_left_ = count;
        fillRepeated();
    }

protected:
    void onUserData(uint8_t channel_id, const QByteArray& payload) override
    {
        const bool control = channel_id == proto::peer::CHANNEL_ID_PROBE ||
                             channel_id == proto::peer::CHANNEL_ID_CONTROL;
        proto::peer::ClientToHost message;
        const bool parsed = control && message.ParseFromArray(payload.constData(),
                                                              static_cast<int>(payload.size()));
        {
            std::lock_guard lock(host_->journal_.mutex);
            if (host_->options_.record_payloads)
            {
                host_->payloads_[channel_id].push_back(payload);
                host_->channel_order_.push_back(channel_id);
            }
            if (control && !parsed)
                ++host_->bad_control_;
            if (parsed && message.has_bandwidth_probe_ack())
                host_->probe_acks_.push_back(
                    {channel_id, message.bandwidth_probe_ack().train_id()});
            if (parsed && message.has_receive_rate())
                host_->receive_rates_.push_back(message.receive_rate());
            if (parsed && message.has_udp_switch())
                ++host_->udp_switches_;
            if (parsed && message.has_udp_reply())
                host_->udp_replies_.push_back(message.udp_reply());
        }
        if (host_->options_.responder && !control)
        {
            if (std::optional<QByteArray> answer = host_->options_.responder(channel_id, payload))
                sendUserData(channel_id, *answer);
        }
        if (host_->options_.echo_user_data && channel_id < proto::peer::CHANNEL_ID_PROBE)
            sendUserData(channel_id, payload);
    }

    void onHandshakeDone() override
    {
        // What the test asked for while this connection was finishing its handshake: the client
        // may already count itself connected when the host has not read its response yet.
        std::vector<std::function<void(Session&)>> deferred;
        deferred.swap(deferred_);
        for (const auto& function : deferred) function(*this);
    }

    void onWritten() override { fillRepeated(); }

private:
    // Keeps a few repeated frames queued; each finished write asks for more.
    void fillRepeated()
    {
        constexpr size_t kInFlight = 4;
        while (repeat_left_ > 0 && writeQueueSize() < kInFlight && isOpen())
        {
            --repeat_left_;
            sendUserData(repeat_channel_, repeat_payload_);
        }
    }

    Impl* const host_;
    std::vector<std::function<void(Session&)>> deferred_;
    uint8_t repeat_channel_ = 0;
    QByteArray repeat_payload_;
    int64_t repeat_left_ = 0;
};

void FakeHost::Impl::onAccepted(asio::ip::tcp::socket socket)
{
    auto session = std::make_shared<Session>(this, std::move(socket));
    sessions_.push_back(session);
    session->start();
}

void FakeHost::Impl::stop()
{
    if (!server_)
        return;
    server_->stop(
        [this]()
        {
            for (const auto& session : sessions_) session->close();
            sessions_.clear();
        });
    server_.reset();
}

void FakeHost::Impl::start()
{
    if (server_)
        return;
    server_ = std::make_unique<LoopbackServer>(std::vector<std::string>{"127.0.0.1"}, port_);
    server_->start([this](asio::ip::tcp::socket socket) { onAccepted(std::move(socket)); });
}

void FakeHost::Impl::forEachAuthenticated(std::function<void(Session&)> function)
{
    if (!server_)
        return;
    asio::post(server_->context(),
               [this, function = std::move(function)]()
               {
                   for (const auto& session : sessions_)
                   {
                       if (session->isHandshakeDone())
                           function(*session);
                       else if (session->isHandshaking())
                           session->defer(function);
                   }
               });
}

FakeHost::FakeHost(Options options) : impl_(std::make_unique<Impl>(std::move(options)))
{
    port_ = impl_->port();
}

FakeHost::~FakeHost() = default;

void FakeHost::stop()
{
    impl_->stop();
}

void FakeHost::start()
{
    impl_->start();
}

void FakeHost::closeConnections()
{
    impl_->forEachAuthenticated([](Session& session) { session.close(); });
}

void FakeHost::send(uint8_t channel_id, const QByteArray& payload)
{
    impl_->forEachAuthenticated([channel_id, payload](Session& session)
                                { session.sendUserData(channel_id, payload); });
}

void FakeHost::sendControl(uint8_t channel_id, const proto::peer::HostToClient& message)
{
    send(channel_id, QByteArray::fromStdString(message.SerializeAsString()));
}

void FakeHost::sendProbeTrain(uint8_t channel_id, uint32_t train_id, uint32_t count,
                              int payload_size)
{
    for (uint32_t index = 0; index < count; ++index)
    {
        proto::peer::HostToClient message;
        proto::peer::BandwidthProbe* probe = message.mutable_bandwidth_probe();
        probe->set_train_id(train_id);
        probe->set_index(index);
        probe->set_count(count);
        probe->set_payload(std::string(static_cast<size_t>(payload_size), 'p'));
        sendControl(channel_id, message);
    }
}

void FakeHost::sendMetrics(uint64_t bandwidth, uint8_t channel_id)
{
    proto::peer::HostToClient message;
    message.mutable_metrics()->set_bandwidth(bandwidth);
    sendControl(channel_id, message);
}

void FakeHost::sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count)
{
    impl_->forEachAuthenticated([channel_id, payload, count](Session& session)
                                { session.sendRepeated(channel_id, payload, count); });
}

std::vector<QByteArray> FakeHost::payloads(uint8_t channel_id) const
{
    std::lock_guard lock(impl_->journal_.mutex);
    auto it = impl_->payloads_.find(channel_id);
    return it == impl_->payloads_.end() ? std::vector<QByteArray>() : it->second;
}

std::vector<uint8_t> FakeHost::channelOrder() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->channel_order_;
}

std::vector<FakeHost::ProbeAck> FakeHost::probeAcks() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->probe_acks_;
}

std::vector<proto::peer::ReceiveRate> FakeHost::receiveRates() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->receive_rates_;
}

int FakeHost::udpSwitchCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->udp_switches_;
}

std::vector<proto::peer::UdpReply> FakeHost::udpReplies() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->udp_replies_;
}

int FakeHost::badControlCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->bad_control_;
}

uint64_t FakeHost::userDataBytesSent() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.user_data_bytes_sent;
}

uint64_t FakeHost::unwrittenBytes() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.unwritten_bytes;
}

int FakeHost::connectionCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.connections;
}

int FakeHost::openConnectionCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.open_connections;
}

int FakeHost::peakOpenConnectionCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.peak_open_connections;
}

int FakeHost::authenticatedCount() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.authenticated;
}

std::optional<proto::key_exchange::ClientHello> FakeHost::lastClientHello() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.client_hello;
}

std::string FakeHost::lastUserName() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.user_name;
}

std::optional<proto::key_exchange::SessionResponse> FakeHost::lastResponse() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.response;
}

QByteArray FakeHost::lastServerKey() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.server_key;
}

std::string FakeHost::lastError() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.error;
}

uint64_t FakeHost::userDataBytes() const
{
    std::lock_guard lock(impl_->journal_.mutex);
    return impl_->journal_.user_data_bytes;
}
