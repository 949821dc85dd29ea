// Messages per second and bytes per second through a UdpChannel pair on loopback, beside a raw
// ENet pair (same allocator, no channel) that seals and opens every message with the same cipher
// and the same header as the channel does.
//
// Counters:
//   msgs_per_s      messages delivered by the channel pair
//   bytes_per_s     payload bytes delivered by the channel pair
//   raw_msgs_per_s  messages delivered by the raw ENet pair
//   ratio           channel / raw messages per second, median of the passes; ratio_min and
//                   ratio_max the spread
//   raw_largest_datagram  the largest datagram the raw pair put on the wire (at most the
//                   channel's MTU of 1200; the case fails otherwise)
//   allocs_per_msg  heap allocations (operator new and fresh ENet pool blocks) per message,
//                   sender and receiver together, once the pair is warm
// Both pairs send the same batches (messages in flight) and wait for all of them to arrive. Every
// iteration is a pass of the raw pair and one of the channel pair, taken in turns, so that a slow
// moment of the machine falls on both.

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/crypto/random.h"
#include "base/crypto/secure_byte_array.h"
#include "base/udp/bucket_pool.h"
#include "base/udp/udp_channel.h"
#include "bench/pass_ratios.h"
#include "bench/run_benchmarks.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

std::atomic<uint64_t> g_allocations{0};

// The MTU the channel keeps on both sides (and fixes in what it answers).
constexpr uint32_t kChannelMtu = 1200;

// What the raw pair's hosts read on the wire. One pair at a time in this program, and ENet's
// intercept has no user pointer.
struct WireFacts
{
    uint32_t connect_mtu = 0;
    uint32_t verify_mtu = 0;
    size_t largest_datagram = 0;
};
WireFacts g_wire;


struct Ciphers
{
    std::unique_ptr<DatagramEncryptor> encryptor;
    std::unique_ptr<DatagramDecryptor> decryptor;
};

Ciphers makeCiphers()
{
    QByteArray key(32, 0);
    QByteArray iv(12, 0);
    Random::fillBuffer(key.data(), key.size());
    Random::fillBuffer(iv.data(), iv.size());
    return {DatagramEncryptor::create(SecureByteArray(key), iv),
            DatagramDecryptor::create(SecureByteArray(key), iv)};
}

template <typename Condition>
bool pumpUntil(Condition condition, std::chrono::seconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The channel pair, ready and resumed, with a counting receiver.
class ChannelPair
{
public:
    ChannelPair()
    {
        Ciphers up = makeCiphers();
        Ciphers down = makeCiphers();
        client.setEncryptor(std::move(up.encryptor));
        server.setDecryptor(std::move(up.decryptor));
        server.setEncryptor(std::move(down.encryptor));
        client.setDecryptor(std::move(down.decryptor));
        client.setPaused(false);
        server.setPaused(false);
        QObject::connect(&server, &UdpChannel::sig_messageReceived,
                         [this](quint8, const QByteArray& buffer) {
                             ++received;
                             received_bytes += buffer.size();
                         });
        quint16 port = 0;
        ok = server.bind(&port) && client.connectTo(QStringLiteral("127.0.0.1"), port) &&
             pumpUntil([this]() { return client.isConnected(); });
        if (ok)
        {
            client.send(0, "hello");
            ok = pumpUntil([this]() { return received == 1; });
        }
    }

    bool sendBatch(const QByteArray& message, int batch)
    {
        const int64_t target = received + batch;
        for (int i = 0; i < batch; ++i)
            client.send(0, message);
        return pumpUntil([&]() { return received >= target; });
    }

    UdpChannel server;
    UdpChannel client;
    int64_t received = 0;
    int64_t received_bytes = 0;
    bool ok = false;
};

// Two bare ENet hosts doing the same exchange, pumped the same way: a counter header and
// AES-256-GCM sealing on the way out, opening on the way in.
class RawPair
{
public:
    RawPair()
    {
        Ciphers ciphers = makeCiphers();
        encryptor_ = std::move(ciphers.encryptor);
        decryptor_ = std::move(ciphers.decryptor);
        ENetAddress address;
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = 0;
        server_ = enet_host_create(&address, 1, 255, 0, 0);
        client_ = enet_host_create(nullptr, 1, 255, 0, 0);
        ENetAddress bound;
        enet_socket_get_address(server_->socket, &bound);
        // The channel's MTU on both hosts and on every peer slot: a connection takes its MTU
        // from its slot, which enet_host_create has already given ENet's default of 1400.
        for (ENetHost* host : {server_, client_})
        {
            host->mtu = kChannelMtu;
            for (size_t i = 0; i < host->peerCount; ++i) host->peers[i].mtu = kChannelMtu;
            host->maximumPacketSize = UdpChannel::kMaxDatagramSize;
            host->intercept = &RawPair::tapDatagram;
        }
        g_wire = WireFacts();
        peer_ = enet_host_connect(client_, &bound, 255, 0);
        bool connected = false;
        ok = pump([&]() { return connected; }, &connected);
    }

    // What the hosts read on the wire so far: both connect and verify-connect must carry the
    // channel's MTU and no datagram may be larger, or the reference does not fragment as the
    // channel does.
    static bool wireAtChannelMtu()
    {
        return g_wire.connect_mtu == kChannelMtu && g_wire.verify_mtu == kChannelMtu &&
               g_wire.largest_datagram <= kChannelMtu;
    }
    static size_t largestDatagram() { return g_wire.largest_datagram; }

    ~RawPair()
    {
        enet_host_destroy(client_);
        enet_host_destroy(server_);
    }

    bool sendBatch(const QByteArray& message, int batch)
    {
        const int64_t target = received_ + batch;
        constexpr size_t kHeaderSize = UdpChannel::kHeaderSize;
        for (int i = 0; i < batch; ++i)
        {
            const size_t size =
                kHeaderSize + static_cast<size_t>(encryptor_->encryptedDataSize(message.size()));
            ENetPacket* packet = enet_packet_create(nullptr, size, ENET_PACKET_FLAG_RELIABLE);
            ++counter_;
            uint8_t* data = packet->data;
            memcpy(data, &counter_, 8);
            data[8] = 0;
            data[9] = 0;
            encryptor_->encrypt(counter_, message.constData(), message.size(), data, kHeaderSize,
                                data + kHeaderSize);
            enet_peer_send(peer_, 0, packet);
            enet_host_flush(client_);
        }
        bool unused = false;
        return pump([&]() { return received_ >= target; }, &unused);
    }

    bool ok = false;

private:
    template <typename Condition>
    bool pump(Condition condition, bool* connected)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            for (ENetHost* host : {server_, client_})
            {
                ENetEvent event;
                while (enet_host_service(host, &event, 0) > 0)
                {
                    if (event.type == ENET_EVENT_TYPE_CONNECT && host == client_)
                        *connected = true;
                    if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    {
                        if (open(event.packet))
                            ++received_;
                        enet_packet_destroy(event.packet);
                    }
                }
            }
        }
        return true;
    }

    bool open(const ENetPacket* packet)
    {
        constexpr size_t kHeaderSize = UdpChannel::kHeaderSize;
        const size_t length = packet->dataLength;
        if (length < kHeaderSize + UdpChannel::kTagSize)
            return false;
        uint64_t counter = 0;
        memcpy(&counter, packet->data, 8);
        receive_buffer_.resize(
            decryptor_->decryptedDataSize(static_cast<int64_t>(length - kHeaderSize)));
        return decryptor_->decrypt(counter, packet->data + kHeaderSize,
                                   static_cast<int64_t>(length - kHeaderSize), packet->data,
                                   kHeaderSize, receive_buffer_.data());
    }

    // A datagram: the peer id (its top bit says a 2-byte sent time follows), then commands of a
    // 4-byte header each; connect and verify-connect carry the MTU after 4 more bytes (big
    // endian). Reads only; the datagram goes on to ENet.
    static int tapDatagram(ENetHost* host, ENetEvent* /* event */)
    {
        const enet_uint8* data = host->receivedData;
        const size_t size = host->receivedDataLength;
        g_wire.largest_datagram = std::max(g_wire.largest_datagram, size);
        const size_t offset = size >= 2 && (data[0] & 0x80) ? 4 : 2;
        if (size < offset + 12)
            return 0;
        const uint32_t mtu = (uint32_t(data[offset + 8]) << 24) |
                             (uint32_t(data[offset + 9]) << 16) |
                             (uint32_t(data[offset + 10]) << 8) | uint32_t(data[offset + 11]);
        const int command = data[offset] & ENET_PROTOCOL_COMMAND_MASK;
        if (command == ENET_PROTOCOL_COMMAND_CONNECT)
            g_wire.connect_mtu = mtu;
        if (command == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)
            g_wire.verify_mtu = mtu;
        return 0;
    }

    ENetHost* server_ = nullptr;
    ENetHost* client_ = nullptr;
    ENetPeer* peer_ = nullptr;
    std::unique_ptr<DatagramEncryptor> encryptor_;
    std::unique_ptr<DatagramDecryptor> decryptor_;
    QByteArray receive_buffer_;
    uint64_t counter_ = 0;
    int64_t received_ = 0;
};

// Seconds for |batches| batches through |pair|, or a negative figure when messages were lost.
template <typename Pair>
double timeBatches(Pair* pair, const QByteArray& message, int batch, int batches)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batches; ++i)
    {
        if (!pair->sendBatch(message, batch))
            return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_UdpChannelPair(benchmark::State& state)
{
    const QByteArray message(static_cast<int>(state.range(0)), 'm');
    const int batch = static_cast<int>(state.range(1));
    // Messages of one pass of each pair.
    const int batches = std::max(1, 20000 / batch);

    RawPair raw;
    ChannelPair pair;
    if (!raw.ok || !pair.ok)
    {
        state.SkipWithError("pair did not connect");
        return;
    }
    for (int i = 0; i < 8; ++i)
    {
        raw.sendBatch(message, batch);  // warm up
        pair.sendBatch(message, batch); // fill the spare list and the pool
    }

    std::vector<double> ratios;
    double seconds = 0;
    double raw_seconds = 0;
    uint64_t allocations = 0;
    int64_t messages = 0;
    int64_t passes = 0;
    for (auto _ : state)
    {
        double raw_pass = 0;
        const bool raw_first = passes % 2 == 0;
        if (raw_first)
            raw_pass = timeBatches(&raw, message, batch, batches);

        const uint64_t allocations_before = g_allocations.load() + BucketPool::freshAllocations();
        const int64_t received_before = pair.received;
        const double pass = timeBatches(&pair, message, batch, batches);
        allocations += g_allocations.load() + BucketPool::freshAllocations() - allocations_before;
        messages += pair.received - received_before;

        if (!raw_first)
            raw_pass = timeBatches(&raw, message, batch, batches);
        if (pass < 0 || raw_pass < 0)
        {
            state.SkipWithError("messages lost");
            return;
        }
        ratios.push_back(raw_pass / pass);
        seconds += pass;
        raw_seconds += raw_pass;
        ++passes;
    }
    if (passes == 0)
        return;
    if (!RawPair::wireAtChannelMtu())
    {
        state.SkipWithError("the raw pair's datagrams are not at the channel's MTU");
        return;
    }

    const double raw_messages = double(passes) * batches * batch;
    state.counters["msgs_per_s"] = messages / seconds;
    state.counters["bytes_per_s"] = messages * double(message.size()) / seconds;
    state.counters["raw_msgs_per_s"] = raw_messages / raw_seconds;
    bench::setPassRatioCounters(state, ratios);
    state.counters["raw_largest_datagram"] = double(RawPair::largestDatagram());
    state.counters["allocs_per_msg"] = messages > 0 ? double(allocations) / messages : 0;
}

// Arguments: message size, messages in flight. Up to 64 in flight is the steady state the spare
// list is sized for; 256 shows a burst, where the pool and spare limits let some allocation
// through.
BENCHMARK(BM_UdpChannelPair)
    ->ArgNames({"size", "in_flight"})
    ->ArgsProduct({{64, 1024, 16384}, {32, 256}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

// Every heap allocation of the process counts; the figure that matters is per message once
// warm.
void* operator new(size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    initializeEnetWithPool();
    return bench::runBenchmarks(argc, argv);
}
