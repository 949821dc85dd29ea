#include "tests/peers/fake_host_udp.h"

#include "base/crypto/openssl_util.h"
#include "base/udp/bucket_pool.h"

#include <enet/enet.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace
{

constexpr size_t kHeaderSize = 10;
constexpr size_t kTagSize = 16;
constexpr size_t kChannelCount = 255;
constexpr uint32_t kFirstProbeTrain = 1;
// Commands (fragments, mostly) a repeated send keeps queued at ENet at most.
constexpr size_t kRepeatWindow = 512;

void makeNonce(const std::string& iv, uint64_t counter, uint8_t* nonce)
{
    for (size_t i = 0; i < 4; ++i) nonce[i] = static_cast<uint8_t>(iv[i]);
    for (size_t i = 0; i < 8; ++i)
        nonce[4 + i] =
            static_cast<uint8_t>(iv[4 + i]) ^ static_cast<uint8_t>(counter >> (56 - 8 * i));
}

bool gcm(bool seal, const std::string& key, const std::string& iv, uint64_t counter,
         const uint8_t* header, const uint8_t* in, size_t in_size, uint8_t* tag, uint8_t* out)
{
    uint8_t nonce[12];
    makeNonce(iv, counter, nonce);
    EVP_CIPHER_CTX_ptr ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    const auto* k = reinterpret_cast<const uint8_t*>(key.data());
    if (seal)
    {
        return EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, nonce) == 1 &&
               EVP_EncryptUpdate(ctx.get(), nullptr, &length, header, kHeaderSize) == 1 &&
               EVP_EncryptUpdate(ctx.get(), out, &length, in, static_cast<int>(in_size)) == 1 &&
               EVP_EncryptFinal_ex(ctx.get(), out + length, &length) == 1 &&
               EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
    }
    return EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, k, nonce) == 1 &&
           EVP_DecryptUpdate(ctx.get(), nullptr, &length, header, kHeaderSize) == 1 &&
           EVP_DecryptUpdate(ctx.get(), out, &length, in, static_cast<int>(in_size)) == 1 &&
           EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
           EVP_DecryptFinal_ex(ctx.get(), out + length, &length) == 1;
}

}  // namespace

class FakeHostUdp::Impl
{
public:
    explicit Impl(Message first) : first_(std::move(first))
    {
        initializeEnetWithPool();
        key_.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
        size_t size = 32;
        public_key_.resize(size);
        EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<uint8_t*>(public_key_.data()),
                                    &size);
        iv_.resize(12);
        RAND_bytes(reinterpret_cast<uint8_t*>(iv_.data()), static_cast<int>(iv_.size()));
        thread_ = std::thread([this]() { run(); });
    }

    ~Impl()
    {
        runSync([this]() { destroyHost(); });
        stop_ = true;
        thread_.join();
    }

    // Runs |function| on the ENet thread and waits for it.
    void runSync(std::function<void()> function)
    {
        std::mutex done_mutex;
        std::condition_variable done_condition;
        bool done = false;
        post(
            [&]()
            {
                function();
                std::lock_guard lock(done_mutex);
                done = true;
                done_condition.notify_one();
            });
        std::unique_lock lock(done_mutex);
        done_condition.wait(lock, [&]() { return done; });
    }

    void post(std::function<void()> function)
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(function));
    }

    // ENet thread.
    uint16_t bind()
    {
        ENetAddress address;
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = 0;
        host_ = enet_host_create(&address, 1, kChannelCount, 0, 0);
        if (!host_)
            return 0;
        ENetAddress bound;
        enet_socket_get_address(host_->socket, &bound);
        return bound.port;
    }

    void connectTo(const std::string& address, uint16_t port)
    {
        host_ = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
        ENetAddress peer_address;
        enet_address_set_host_ip(&peer_address, address.c_str());
        peer_address.port = port;
        if (host_)
            enet_host_connect(host_, &peer_address, kChannelCount, 0);
    }

    void acceptReply(const proto::peer::UdpReply& reply)
    {
        EVP_PKEY_ptr peer(EVP_PKEY_new_raw_public_key(
            EVP_PKEY_X25519, nullptr, reinterpret_cast<const uint8_t*>(reply.public_key().data()),
            reply.public_key().size()));
        std::string secret(32, '\0');
        size_t secret_size = secret.size();
        EVP_PKEY_CTX_ptr ctx(EVP_PKEY_CTX_new(key_.get(), nullptr));
        if (!peer || EVP_PKEY_derive_init(ctx.get()) != 1 ||
            EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1 ||
            EVP_PKEY_derive(ctx.get(), reinterpret_cast<uint8_t*>(secret.data()), &secret_size) !=
                1 ||
            reply.iv().size() != 12)
        {
            setError("unusable reply");
            return;
        }
        const std::string input = secret + public_key_ + reply.public_key();
        std::string digest(32, '\0');
        unsigned int digest_size = 0;
        EVP_Digest(input.data(), input.size(), reinterpret_cast<uint8_t*>(digest.data()),
                   &digest_size, EVP_sha256(), nullptr);
        session_key_ = digest;
        client_iv_ = reply.iv();
        if (!host_)
            connectTo(reply.address(), static_cast<uint16_t>(reply.port()));
        maybeProbe();
    }

    void send(uint8_t channel_id, const QByteArray& payload)
    {
        if (!peer_ || session_key_.empty())
            return;
        const size_t size = kHeaderSize + kTagSize + static_cast<size_t>(payload.size());
        ENetPacket* packet = enet_packet_create(nullptr, size, ENET_PACKET_FLAG_RELIABLE);
        uint8_t* data = packet->data;
        const uint64_t counter = ++send_counter_;
        for (int i = 0; i < 8; ++i) data[i] = static_cast<uint8_t>(counter >> (8 * i));
        data[8] = 0;
        data[9] = 0;
        gcm(true, session_key_, iv_, counter, data,
            reinterpret_cast<const uint8_t*>(payload.constData()),
            static_cast<size_t>(payload.size()), data + kHeaderSize, data + kHeaderSize + kTagSize);
        enet_peer_send(peer_, channel_id, packet);
        enet_host_flush(host_);
    }

    void sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count)
    {
        repeat_channel_ = channel_id;
        repeat_payload_ = payload;
        setRepeatLeft(count);
    }

    void addBeforeProbe(const Message& message) { before_probe_.push_back(message); }

    void close()
    {
        if (!peer_)
            return;
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
    }

    void destroyHost()
    {
        if (host_)
            enet_host_destroy(host_);
        host_ = nullptr;
        peer_ = nullptr;
    }

    const Message first_;
    std::string public_key_;
    std::string iv_;

    // Guards the records.
    mutable std::mutex mutex_;
    bool connected_ = false;
    bool acknowledged_ = false;
    bool disconnected_ = false;
    std::string error_;
    std::string peer_endpoint_;
    std::map<uint8_t, std::vector<QByteArray>> payloads_;
    std::vector<uint8_t> channel_order_;
    std::map<uint8_t, std::vector<uint32_t>> probe_acks_;
    std::vector<proto::peer::ReceiveRate> receive_rates_;
    int undecryptable_ = 0;
    int64_t repeat_left_ = 0;

private:
    void run()
    {
        while (!stop_)
        {
            std::vector<std::function<void()>> commands;
            {
                std::lock_guard lock(mutex_);
                commands.swap(commands_);
            }
            for (const auto& command : commands) command();

            if (!host_)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            fillRepeated();
            ENetEvent event;
            int result = enet_host_service(host_, &event, 1);
            while (result > 0)
            {
                onEvent(event);
                if (!host_)
                    break;
                result = enet_host_service(host_, &event, 0);
            }
        }
        destroyHost();
    }

    void onEvent(const ENetEvent& event)
    {
        switch (event.type)
        {
            case ENET_EVENT_TYPE_CONNECT:
            {
                peer_ = event.peer;
                char address[64] = {};
                enet_address_get_host_ip(&peer_->address, address, sizeof(address));
                {
                    std::lock_guard lock(mutex_);
                    connected_ = true;
                    peer_endpoint_ =
                        std::string(address) + ":" + std::to_string(peer_->address.port);
                }
                maybeProbe();
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE:
                onPacket(event.channelID, event.packet);
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
            {
                std::lock_guard lock(mutex_);
                disconnected_ = true;
                peer_ = nullptr;
                break;
            }
            default:
                break;
        }
    }

    // The bound side hears nothing from the client before its probe, so it speaks first.
    void maybeProbe()
    {
        if (probe_sent_ || !peer_ || session_key_.empty())
            return;
        probe_sent_ = true;
        for (const Message& early : before_probe_) send(early.channel_id, early.payload);
        const Message message = FakeHostUdp::probe(kFirstProbeTrain);
        send(message.channel_id, message.payload);
    }

    void onPacket(uint8_t channel_id, const ENetPacket* packet)
    {
        if (packet->dataLength < kHeaderSize + kTagSize || session_key_.empty())
        {
            std::lock_guard lock(mutex_);
            ++undecryptable_;
            return;
        }
        uint64_t counter = 0;
        for (int i = 7; i >= 0; --i) counter = (counter << 8) | packet->data[i];
        const size_t size = packet->dataLength - kHeaderSize - kTagSize;
        QByteArray payload(static_cast<qsizetype>(size), Qt::Uninitialized);
        std::vector<uint8_t> tag(packet->data + kHeaderSize, packet->data + kHeaderSize + kTagSize);
        if (!gcm(false, session_key_, client_iv_, counter, packet->data,
                 packet->data + kHeaderSize + kTagSize, size, tag.data(),
                 reinterpret_cast<uint8_t*>(payload.data())))
        {
            std::lock_guard lock(mutex_);
            ++undecryptable_;
            return;
        }

        const bool control = channel_id == proto::peer::CHANNEL_ID_PROBE ||
                             channel_id == proto::peer::CHANNEL_ID_CONTROL;
        proto::peer::ClientToHost message;
        const bool parsed =
            control && message.ParseFromArray(payload.constData(), static_cast<int>(size));

        bool send_first = false;
        {
            std::lock_guard lock(mutex_);
            payloads_[channel_id].push_back(payload);
            channel_order_.push_back(channel_id);
            if (parsed && message.has_bandwidth_probe_ack())
                probe_acks_[channel_id].push_back(message.bandwidth_probe_ack().train_id());
            if (parsed && message.has_receive_rate())
                receive_rates_.push_back(message.receive_rate());

            if (!acknowledged_ && error_.empty())
            {
                // Before anything else the client owes the acknowledgement of our probe.
                if (channel_id == proto::peer::CHANNEL_ID_CONTROL && parsed &&
                    message.has_bandwidth_probe_ack() &&
                    message.bandwidth_probe_ack().train_id() == kFirstProbeTrain)
                {
                    acknowledged_ = true;
                    send_first = true;
                }
                else
                {
                    error_ = "the client's first message is not the probe's acknowledgement";
                }
            }
        }
        if (send_first)
            send(first_.channel_id, first_.payload);
    }

    void fillRepeated()
    {
        if (!peer_ || repeatLeft() <= 0)
            return;
        while (repeatLeft() > 0 && enet_list_size(&peer_->outgoingCommands) +
                                           enet_list_size(&peer_->sentReliableCommands) <
                                       kRepeatWindow)
        {
            send(repeat_channel_, repeat_payload_);
            std::lock_guard lock(mutex_);
            --repeat_left_;
        }
    }

    int64_t repeatLeft() const
    {
        std::lock_guard lock(mutex_);
        return repeat_left_;
    }
    void setRepeatLeft(int64_t count)
    {
        std::lock_guard lock(mutex_);
        repeat_left_ = count;
    }
    void setError(const std::string& error)
    {
        std::lock_guard lock(mutex_);
        error_ = error;
    }

    std::thread thread_;
    std::atomic_bool stop_{false};
    std::vector<std::function<void()>> commands_;  // Guarded by mutex_.

    // The ENet thread's.
    EVP_PKEY_ptr key_;
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::string session_key_;
    std::string client_iv_;
    uint64_t send_counter_ = 0;
    bool probe_sent_ = false;
    std::vector<Message> before_probe_;
    uint8_t repeat_channel_ = 0;
    QByteArray repeat_payload_;
};

// static
FakeHostUdp::Message FakeHostUdp::probe(uint32_t train_id, uint8_t channel_id, int payload_size)
{
    proto::peer::HostToClient message;
    proto::peer::BandwidthProbe* probe = message.mutable_bandwidth_probe();
    probe->set_train_id(train_id);
    probe->set_index(0);
    probe->set_count(1);
    probe->set_payload(std::string(static_cast<size_t>(payload_size), 'p'));
    return {channel_id, QByteArray::fromStdString(message.SerializeAsString())};
}

// static
FakeHostUdp::Message FakeHostUdp::udpSwitch()
{
    proto::peer::HostToClient message;
    message.mutable_udp_switch()->set_dummy(1);
    return {proto::peer::CHANNEL_ID_CONTROL,
            QByteArray::fromStdString(message.SerializeAsString())};
}

FakeHostUdp::FakeHostUdp(Message first) : impl_(std::make_unique<Impl>(std::move(first))) {}

FakeHostUdp::~FakeHostUdp() = default;

proto::peer::DirectUdpRequest FakeHostUdp::directRequest(uint32_t request_id,
                                                         std::vector<std::string> addresses,
                                                         bool gateway)
{
    impl_->runSync([this]() { port_ = impl_->bind(); });
    if (addresses.empty())
        addresses.push_back("127.0.0.1");

    proto::peer::DirectUdpRequest request;
    request.set_request_id(request_id);
    for (const std::string& address : addresses) request.add_address(address);
    request.set_port(port_);
    request.set_encryptions(2);
    request.set_public_key(impl_->public_key_);
    request.set_iv(impl_->iv_);
    request.set_gateway(gateway);
    return request;
}

proto::peer::StunUdpRequest FakeHostUdp::stunRequest(uint32_t request_id,
                                                     const std::string& stun_host,
                                                     uint16_t stun_port)
{
    impl_->runSync([this]() { port_ = impl_->bind(); });

    proto::peer::StunUdpRequest request;
    request.set_request_id(request_id);
    request.add_address("127.0.0.1");
    request.set_port(port_);
    request.set_encryptions(2);
    request.set_public_key(impl_->public_key_);
    request.set_iv(impl_->iv_);
    request.set_stun_host(stun_host);
    request.set_stun_port(stun_port);
    return request;
}

proto::peer::GatewayUdpRequest FakeHostUdp::gatewayRequest(uint32_t request_id)
{
    proto::peer::GatewayUdpRequest request;
    request.set_request_id(request_id);
    request.set_encryptions(2);
    request.set_public_key(impl_->public_key_);
    request.set_iv(impl_->iv_);
    return request;
}

void FakeHostUdp::acceptReply(const proto::peer::UdpReply& reply)
{
    impl_->post([impl = impl_.get(), reply]() { impl->acceptReply(reply); });
}

void FakeHostUdp::sendBeforeProbe(const Message& message)
{
    impl_->post([impl = impl_.get(), message]() { impl->addBeforeProbe(message); });
}

void FakeHostUdp::send(uint8_t channel_id, const QByteArray& payload)
{
    impl_->post([impl = impl_.get(), channel_id, payload]() { impl->send(channel_id, payload); });
}

void FakeHostUdp::sendControl(uint8_t channel_id, const proto::peer::HostToClient& message)
{
    send(channel_id, QByteArray::fromStdString(message.SerializeAsString()));
}

void FakeHostUdp::sendRepeated(uint8_t channel_id, const QByteArray& payload, int64_t count)
{
    impl_->post([impl = impl_.get(), channel_id, payload, count]()
                { impl->sendRepeated(channel_id, payload, count); });
}

void FakeHostUdp::close()
{
    impl_->post([impl = impl_.get()]() { impl->close(); });
}

bool FakeHostUdp::connected() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->connected_;
}

bool FakeHostUdp::acknowledged() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->acknowledged_;
}

std::string FakeHostUdp::lastError() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->error_;
}

std::string FakeHostUdp::peerEndpoint() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->peer_endpoint_;
}

std::vector<QByteArray> FakeHostUdp::payloads(uint8_t channel_id) const
{
    std::lock_guard lock(impl_->mutex_);
    auto it = impl_->payloads_.find(channel_id);
    return it == impl_->payloads_.end() ? std::vector<QByteArray>() : it->second;
}

std::vector<uint8_t> FakeHostUdp::channelOrder() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->channel_order_;
}

std::vector<uint32_t> FakeHostUdp::probeAcks(uint8_t channel_id) const
{
    std::lock_guard lock(impl_->mutex_);
    auto it = impl_->probe_acks_.find(channel_id);
    return it == impl_->probe_acks_.end() ? std::vector<uint32_t>() : it->second;
}

std::vector<proto::peer::ReceiveRate> FakeHostUdp::receiveRates() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->receive_rates_;
}

int FakeHostUdp::undecryptable() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->undecryptable_;
}

int64_t FakeHostUdp::repeatedLeft() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->repeat_left_;
}

bool FakeHostUdp::disconnected() const
{
    std::lock_guard lock(impl_->mutex_);
    return impl_->disconnected_;
}
