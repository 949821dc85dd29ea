/*
 * Carries encrypted messages over an ENet connection, waiting on a port for a peer or connecting
 * out to one, if need be through a socket the caller supplies. A timer and a socket notifier both
 * drive processEvents, which turns ENet events into connection changes and decrypted messages.
 * When listening, a connection stays a candidate until one of its datagrams authenticates; that
 * peer then takes the channel and the other candidates lose their slots. Readiness needs a
 * connected peer, an encryptor and a decryptor, in whatever order they come. A slot may close the
 * channel during a signal, so later steps check host_ again.
 */
#include "base/udp/udp_channel.h"

#include "base/crypto/datagram_decryptor.h"
#include "base/crypto/datagram_encryptor.h"
#include "base/logging.h"
#include "base/net/tcp_channel.h"
#include "base/udp/bucket_pool.h"

#include <QSocketNotifier>
#include <QTimerEvent>

#include <enet/enet.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

// Valid channel ids are therefore 0 to 254; enet_peer_send refuses 255, and send() treats that
// refusal as an error that closes the channel.
constexpr size_t kChannelCount = 255;
constexpr enet_uint32 kMtu = 1200;
constexpr size_t kMaxWaitingData = 20971520;
constexpr int kSocketBufferSize = 2097152;
constexpr std::chrono::milliseconds kPumpInterval(10);
constexpr std::chrono::milliseconds kCloseTimeout(200);

// Bound mode keeps a few slots for peers that have yet to prove themselves, and lets one
// address hold at most half of them, so a stranger cannot take the place of the real peer.
constexpr size_t kBoundPeerSlots = 8;
constexpr size_t kBoundDuplicatePeers = 4;
constexpr std::chrono::seconds kCandidateTimeout(10);
constexpr size_t kMaxPendingPackets = 256;

constexpr char kPunchHole[] = "PUNCH_HOLE_PACKET"; // sent with its terminating zero: 18 bytes
constexpr int kPunchHoleCount = 5;

// Numbers channels for the log prefix. The count is per thread, so channels created on two threads
// can carry the same number.
thread_local int t_channel_count = 0;

// ENet gives an incoming connection whatever MTU its connect command proposes, larger than ours
// included, and confirms that in its answer. Lowering the proposal in the received datagram
// before ENet reads it keeps such a connection at kMtu both ways. Our hosts use neither
// checksums nor compression, so the commands follow the header directly.
int capProposedMtu(ENetHost* host, ENetEvent* /* event */)
{
    // Each return value here is 0, which tells ENet to go on and process the datagram itself.
    // Malformed input merely ends the walk early.
    enet_uint8* data = host->receivedData;
    const size_t size = host->receivedDataLength;
    enet_uint16 peer_id = 0;
    if (size < sizeof(peer_id))
        return 0;
    std::memcpy(&peer_id, data, sizeof(peer_id));
    const enet_uint16 flags = ENET_NET_TO_HOST_16(peer_id);
    // The punch-hole text begins with the bytes 0x50 0x55, which read as 0x5055 and have this bit
    // (0x4000) set, so such a datagram leaves here without being walked.
    if (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)
        return 0;
    // The header is 4 bytes when it carries the sent time and 2 when it does not. Starting at the
    // wrong offset would misread every command after it.
    size_t offset = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)
                        ? sizeof(ENetProtocolHeader)
                        : offsetof(ENetProtocolHeader, sentTime);

    while (offset + sizeof(ENetProtocolCommandHeader) <= size)
    {
        const enet_uint8 command = data[offset] & ENET_PROTOCOL_COMMAND_MASK;
        if (command == ENET_PROTOCOL_COMMAND_NONE || command >= ENET_PROTOCOL_COMMAND_COUNT)
            return 0;
        // The full command must fit in the datagram before any field beyond its header is touched;
        // the reads and the write below rely on this check.
        const size_t command_size = enet_protocol_command_size(data[offset]);
        if (command_size == 0 || offset + command_size > size)
            return 0;
        if (command == ENET_PROTOCOL_COMMAND_CONNECT)
        {
            // Fields are copied with memcpy because commands follow payloads of arbitrary length
            // and need not be aligned.
            enet_uint8* field = data + offset + offsetof(ENetProtocolConnect, mtu);
            enet_uint32 mtu = 0;
            std::memcpy(&mtu, field, sizeof(mtu));
            if (ENET_NET_TO_HOST_32(mtu) > kMtu)
            {
                mtu = ENET_HOST_TO_NET_32(kMtu);
                std::memcpy(field, &mtu, sizeof(mtu));
            }
        }

        // The commands that send data are followed by it.
        size_t data_length_at = 0;
        // Payload lengths are needed to find the next command. A reliable send at offset 4 takes 6
        // bytes with its length field at 8; with 100 bytes of payload the next command starts at 4
        // + 6 + 100 = 110. Zero can stand for "no payload" because each command starts with its
        // header, so the length field is never at offset 0.
        switch (command)
        {
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                data_length_at = offsetof(ENetProtocolSendReliable, dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                data_length_at = offsetof(ENetProtocolSendUnreliable, dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                data_length_at = offsetof(ENetProtocolSendUnsequenced, dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
                data_length_at = offsetof(ENetProtocolSendFragment, dataLength);
                break;
            default:
                break;
        }
        offset += command_size;
        if (data_length_at != 0)
        {
            enet_uint16 length = 0;
            std::memcpy(&length, data + offset - command_size + data_length_at, sizeof(length));
            // A length that runs past the datagram needs no check of its own: the loop condition
            // then fails and the walk ends.
            offset += ENET_NET_TO_HOST_16(length);
        }
    }
    return 0;
}

// Little-endian, whatever the byte order of the machine: the bytes 01 02 followed by six zeros
// give 0x0201 = 513. The caller must have checked that 8 bytes are there.
quint64 readCounter(const uint8_t* data)
{
    quint64 counter = 0;
    for (int i = 7; i >= 0; --i)
        counter = (counter << 8) | data[i];
    return counter;
}

// The exact inverse of readCounter; both ends must agree on this layout, as the receiver feeds the
// counter it reads into decryption.
void writeCounter(uint8_t* data, quint64 counter)
{
    for (int i = 0; i < 8; ++i)
        data[i] = static_cast<uint8_t>(counter >> (8 * i));
}

// Errors that speak of the local network or the route rather than of the channel. On a connected
// channel processEvents waits these out for a while instead of closing at once.
bool isInterruption(int error)
{
    return error == EADDRNOTAVAIL || error == ENETDOWN || error == ENETUNREACH ||
           error == EHOSTDOWN || error == EHOSTUNREACH;
}

} // namespace

// Closes one measuring interval and opens the next, so the result depends on how often it is
// called. Under 1 ms the previous speed is kept, which also keeps a zero interval out of
// calculateSpeed.
int UdpChannel::SpeedMeter::update()
{
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - start);
    if (elapsed.count() >= 1)
        speed = TcpChannel::calculateSpeed(speed, bytes, elapsed);
    start = now;
    bytes = 0;
    return speed;
}

UdpChannel::UdpChannel(QObject* parent)
    : QObject(parent), log_prefix_(QStringLiteral("[UdpChannel#%1]").arg(++t_channel_count))
{
    // Has to come before the first enet_host_create, which createHost calls later.
    initializeEnetWithPool();
    spare_packets_.reserve(kMaxSparePackets);
}

UdpChannel::~UdpChannel()
{
    close();
}

// A null address gives a host on a port the system picks, as the connecting modes want. On failure
// host_ stays null and the caller reports the error.
bool UdpChannel::createHost(const void* address, size_t peer_count)
{
    host_ = enet_host_create(static_cast<const ENetAddress*>(address), peer_count, kChannelCount,
                             0, 0);
    if (!host_)
        return false;

    // enet_host_create has already given every peer slot the default MTU, and a connection
    // takes its MTU from its slot: the slots need it as well as the host.
    host_->mtu = kMtu;
    for (size_t i = 0; i < host_->peerCount; ++i) host_->peers[i].mtu = kMtu;
    host_->intercept = &capProposedMtu;
    // ENet applies this limit to incoming and outgoing packets alike, so it must not be lower than
    // what send() lets through.
    host_->maximumPacketSize = kMaxDatagramSize;
    host_->maximumWaitingData = kMaxWaitingData;
    return true;
}

bool UdpChannel::bind(quint16* port)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // A channel is opened once. The mode is never set back, not even by close() or after a failed
    // attempt, so a new connection needs a new object.
    if (mode_ != Mode::UNKNOWN)
        return false;
    mode_ = Mode::BIND;

    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = *port;

    if (!createHost(&address, kBoundPeerSlots))
    {
        LOG(LS_ERROR) << prefix() << "Unable to create ENet host on port" << *port;
        onErrorOccurred(FROM_HERE);
        return false;
    }
    host_->duplicatePeers = kBoundDuplicatePeers;

    // Port 0 lets the system choose; the port really taken is read back from the socket and
    // returned through the same pointer.
    if (*port == 0)
    {
        ENetAddress bound;
        if (enet_socket_get_address(host_->socket, &bound) != 0)
        {
            LOG(LS_ERROR) << prefix() << "Unable to get bound port";
            onErrorOccurred(FROM_HERE);
            return false;
        }
        *port = bound.port;
    }

    start();
    return true;
}

bool UdpChannel::connectTo(const QString& address, quint16 port)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (mode_ != Mode::UNKNOWN)
        return false;
    mode_ = Mode::CONNECT;

    if (!createHost(nullptr, 1))
    {
        LOG(LS_ERROR) << prefix() << "Failed to create ENet host";
        onErrorOccurred(FROM_HERE);
        return false;
    }

    ENetAddress peer_address;
    if (enet_address_set_host_ip(&peer_address, address.toLocal8Bit().constData()) != 0)
    {
        LOG(LS_ERROR) << prefix() << "Invalid address:" << address;
        onErrorOccurred(FROM_HERE);
        return false;
    }
    peer_address.port = port;

    // peer_ is set at once, but the connection is not up until the CONNECT event sets connected_.
    // A failed attempt comes back as a DISCONNECT event for this peer.
    peer_ = enet_host_connect(host_, &peer_address, kChannelCount, 0);
    if (!peer_)
    {
        LOG(LS_ERROR) << prefix() << "Failed to initiate ENet connection";
        onErrorOccurred(FROM_HERE);
        return false;
    }

    // Sends the connect request now instead of on the first timer tick.
    enet_host_flush(host_);
    start();
    return true;
}

bool UdpChannel::connectTo(qint64 socket, const QString& address, quint16 port)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (mode_ != Mode::UNKNOWN)
        return false;
    // Until the mode is set the socket still belongs to the caller. After that it is closed on
    // each failure path, directly if there is no host yet, otherwise when the host is destroyed.
    if (socket == -1)
    {
        onErrorOccurred(FROM_HERE);
        return false;
    }
    mode_ = Mode::READY_SOCKET;

    if (!createHost(nullptr, 1))
    {
        LOG(LS_ERROR) << prefix() << "Unable to create ENet host";
        ::close(static_cast<int>(socket));
        onErrorOccurred(FROM_HERE);
        return false;
    }

    // Swap the host's own socket for the caller's: its mapping at the NAT is the one the peer
    // knows. From here on the host owns it and closes it when destroyed.
    enet_socket_destroy(host_->socket);
    host_->socket = static_cast<ENetSocket>(socket);
    // The host's original socket was already non-blocking; the replacement may not be, and a
    // blocking one would stall processEvents in its read.
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_NONBLOCK, 1);

    // The address stored in the host still describes the socket just destroyed, so it is read
    // again from the new one.
    if (enet_socket_get_address(host_->socket, &host_->address) != 0)
    {
        LOG(LS_ERROR) << prefix() << "Unable to get socket address";
        onErrorOccurred(FROM_HERE);
        return false;
    }

    ENetAddress peer_address;
    if (enet_address_set_host_ip(&peer_address, address.toLocal8Bit().constData()) != 0)
    {
        LOG(LS_ERROR) << prefix() << "Invalid address:" << address;
        onErrorOccurred(FROM_HERE);
        return false;
    }
    peer_address.port = port;

    // Goes out before the connect request, from the same socket, so that the NAT on this side
    // already has an opening towards the peer.
    sendPunchHole(&peer_address);
    LOG(LS_INFO) << prefix() << "Initiating ENet connection to peer:" << address << ":" << port;

    peer_ = enet_host_connect(host_, &peer_address, kChannelCount, 0);
    if (!peer_)
    {
        LOG(LS_ERROR) << prefix() << "Failed to initiate ENet connection";
        onErrorOccurred(FROM_HERE);
        return false;
    }

    enet_host_flush(host_);
    start();
    return true;
}

// Writes straight to the socket, past ENet, so nothing is acknowledged or resent. Results are
// ignored and several copies are sent because any one may be lost.
void UdpChannel::sendPunchHole(const void* address)
{
    ENetBuffer buffer;
    buffer.data = const_cast<char*>(kPunchHole);
    buffer.dataLength = sizeof(kPunchHole);
    for (int i = 0; i < kPunchHoleCount; ++i)
        enet_socket_send(host_->socket, static_cast<const ENetAddress*>(address), &buffer, 1);
}

void UdpChannel::setEncryptor(std::unique_ptr<DatagramEncryptor> encryptor)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    encryptor_ = std::move(encryptor);
    onReadyCheck();
}

void UdpChannel::setDecryptor(std::unique_ptr<DatagramDecryptor> decryptor)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    decryptor_ = std::move(decryptor);
    // Datagrams that were waiting for the key are judged first: one of them may prove a candidate,
    // and without a proven peer a listening channel cannot become ready.
    retryPendingPackets();
    onReadyCheck();
}

void UdpChannel::setInterruptionToleranceForTesting(std::chrono::milliseconds tolerance)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    interruption_tolerance_ = tolerance;
}

void UdpChannel::setPeerTimeoutForTesting(std::chrono::milliseconds timeout)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    // Read when a peer connects, so a connection already made keeps its old timeout.
    peer_timeout_ = timeout;
}

void UdpChannel::start()
{
    // ENet does its resending and timeout checks inside enet_host_service, so it must be called
    // regularly even when nothing arrives; the notifier alone would not do.
    timer_id_ = startTimer(kPumpInterval, Qt::PreciseTimer);
    notifier_ = std::make_unique<QSocketNotifier>(host_->socket, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UdpChannel::processEvents);
    notifier_->setEnabled(true);
}

void UdpChannel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_id_)
    {
        QObject::timerEvent(event);
        return;
    }
    expireCandidates();
    processEvents();
}

void UdpChannel::processEvents()
{
    // Drains events until ENet has none left. host_ is tested on each round because the handlers
    // can close the channel.
    while (host_)
    {
        // Asked again before each event, as the slots run by the previous one may have changed the
        // answer.
        if (!reading())
        {
            // Only what we send goes out; the socket stays readable, so its notifier would fire
            // without end.
            if (notifier_)
                notifier_->setEnabled(false);
            enet_host_flush(host_);
            return;
        }

        ENetEvent event;
        int ret = enet_host_service(host_, &event, 0);

        if (ret > 0)
        {
            switch (event.type)
            {
                case ENET_EVENT_TYPE_CONNECT:
                    onConnected(event.peer);
                    break;
                case ENET_EVENT_TYPE_RECEIVE:
                    onPacket(event.peer, event.channelID, event.packet);
                    break;
                case ENET_EVENT_TYPE_DISCONNECT:
                    // The peer of this channel is gone, which ends the channel. A candidate that
                    // leaves costs no more than its own entry and datagrams.
                    if (event.peer == peer_)
                    {
                        onErrorOccurred(FROM_HERE);
                        return;
                    }
                    dropCandidate(event.peer);
                    break;
                default:
                    break;
            }
            continue;
        }

        const auto now = std::chrono::steady_clock::now();

        if (ret == 0)
        {
            // A default time point means no interruption is in progress. The sent counter was set
            // to 0 when it began, so a value above 0 proves that a datagram has gone out since,
            // and the network counts as restored.
            if (interruption_start_ != std::chrono::steady_clock::time_point())
            {
                auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                    now - interruption_start_);
                if (host_->totalSentPackets > 0)
                {
                    LOG(LS_INFO) << prefix() << "Network is restored in" << elapsed.count() << "ms";
                    interruption_start_ = {};
                }
                else if (elapsed >= interruption_tolerance_)
                {
                    onErrorOccurred(FROM_HERE);
                }
            }
            return;
        }

        const int error = errno;
        // Before the connection is up the same errors are final and fall through to the failure
        // below.
        if (connected_ && isInterruption(error))
        {
            if (interruption_start_ == std::chrono::steady_clock::time_point())
            {
                LOG(LS_WARNING) << prefix() << "Network is interrupted:" << strerror(error);
                interruption_start_ = now;
                // Restarted from 0 so that the restore check above sees only what is sent after
                // this moment.
                host_->totalSentPackets = 0;
            }
            else if (now - interruption_start_ >= interruption_tolerance_)
            {
                onErrorOccurred(FROM_HERE);
            }
            return;
        }

        LOG(LS_ERROR) << prefix() << "enet_host_service failed:" << strerror(error);
        onErrorOccurred(FROM_HERE);
        return;
    }
}

void UdpChannel::onConnected(ENetPeer* peer)
{
    LOG(LS_INFO) << prefix() << "Peer connected";

    if (mode_ == Mode::BIND)
    {
        if (peer_)
        {
            // The slot is taken by a peer that proved itself; turn the newcomer away.
            enet_peer_disconnect_now(peer, 0);
            return;
        }
        // Connecting proves nothing yet: the newcomer waits as a candidate, with the time noted
        // for expireCandidates, and connected_ stays false.
        applyConnectSettings(peer);
        candidates_.push_back({peer, std::chrono::steady_clock::now()});
        return;
    }

    if (peer != peer_)
        return;

    applyConnectSettings(peer);
    connected_ = true;
    onReadyCheck();
}

// Applied per connection because ENet returns a slot to its defaults when it is reset. The buffer
// sizes concern the host's one socket and are merely set again.
void UdpChannel::applyConnectSettings(ENetPeer* peer)
{
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferSize);
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, kSocketBufferSize);
    const auto timeout = static_cast<enet_uint32>(peer_timeout_.count());
    // With the minimum and maximum equal, the attempt limit of 32 cannot bring the drop forward: a
    // peer goes once reliable data has stayed unacknowledged for the whole timeout.
    enet_peer_timeout(peer, 32, timeout, timeout);
    // The throttle also scales how much reliable data may be in flight. A deceleration of 0 keeps
    // a rising round trip time from lowering it.
    enet_peer_throttle_configure(peer, 5000, 2, 0);
}

// Takes ownership of the packet: each path destroys it, stores it or passes it on to
// onMessageReceived.
void UdpChannel::onPacket(ENetPeer* peer, quint8 channel_id, ENetPacket* packet)
{
    if (peer == peer_)
    {
        onMessageReceived(channel_id, packet);
        return;
    }

    if (mode_ != Mode::BIND || peer_)
    {
        enet_packet_destroy(packet);
        return;
    }

    // A candidate's datagram. Without the key there is no telling yet; keep it (bounded) and
    // judge it once the decryptor arrives.
    if (!decryptor_)
    {
        // The limit is shared by all candidates, not counted per peer.
        if (pending_packets_.size() >= kMaxPendingPackets)
        {
            LOG(LS_WARNING) << prefix() << "Dropped datagram of an unverified peer";
            enet_packet_destroy(packet);
            return;
        }
        pending_packets_.push_back({peer, channel_id, packet});
        return;
    }

    if (!authenticates(packet))
    {
        LOG(LS_WARNING) << prefix() << "Dropped datagram that does not authenticate from unverified peer";
        enet_packet_destroy(packet);
        return;
    }

    promoteCandidate(peer);
    // Promotion emits sig_ready and delivers earlier datagrams, and a slot may close the channel
    // in the process.
    if (!host_)
    {
        enet_packet_destroy(packet);
        return;
    }
    onMessageReceived(channel_id, packet);
}

// Checks that a datagram decrypts, without committing its counter or delivering it. That lets the
// same datagram pass through onMessageReceived afterwards as an ordinary message; a commit here
// would make it look like a replay there. Needs decryptor_ to be set and overwrites
// receive_buffer_.
bool UdpChannel::authenticates(ENetPacket* packet)
{
    const size_t length = packet->dataLength;
    // Must come first: a shorter datagram would make the unsigned subtraction below wrap around.
    if (length < kHeaderSize + kTagSize || length > kMaxDatagramSize)
        return false;

    const uint8_t* data = packet->data;
    const quint64 counter = readCounter(data);
    if (!replay_window_.precheck(counter))
        return false;

    receive_buffer_.resize(decryptor_->decryptedDataSize(length - kHeaderSize));
    return decryptor_->decrypt(counter, data + kHeaderSize, length - kHeaderSize, data,
                               kHeaderSize, receive_buffer_.data());
}

void UdpChannel::promoteCandidate(ENetPeer* peer)
{
    LOG(LS_INFO) << prefix() << "Peer authenticated";
    // Set before any signal goes out, so that a slot of sig_ready can already send.
    peer_ = peer;
    connected_ = true;

    // Every other candidate loses its slot; their datagrams go with them.
    for (const Candidate& candidate : candidates_)
    {
        if (candidate.peer != peer)
            enet_peer_reset(candidate.peer);
    }
    candidates_.clear();

    std::vector<PendingPacket> pending;
    // Taken out of the member first: if a slot closes the channel, close() finds an empty list and
    // does not destroy packets that the loops below still handle.
    pending.swap(pending_packets_);
    for (const PendingPacket& item : pending)
    {
        if (item.peer != peer)
            enet_packet_destroy(item.packet);
    }

    // The proven peer's own earlier datagrams come first, in their order.
    onReadyCheck();
    for (const PendingPacket& item : pending)
    {
        if (item.peer != peer)
            continue;
        if (host_)
            onMessageReceived(item.channel_id, item.packet);
        else
            enet_packet_destroy(item.packet);
    }
}

// ENet peers are reusable slots, so the pointer may soon stand for another connection. Datagrams
// left behind would be credited to that newcomer.
void UdpChannel::dropCandidate(ENetPeer* peer)
{
    candidates_.erase(std::remove_if(candidates_.begin(), candidates_.end(),
                                     [peer](const Candidate& c) { return c.peer == peer; }),
                      candidates_.end());
    // Partitioned, not removed: remove_if leaves the tail unspecified, and the packets there
    // must be the dropped ones to be destroyed. The others keep their order.
    auto it =
        std::stable_partition(pending_packets_.begin(), pending_packets_.end(),
                              [peer](const PendingPacket& item) { return item.peer != peer; });
    for (auto drop = it; drop != pending_packets_.end(); ++drop)
        enet_packet_destroy(drop->packet);
    pending_packets_.erase(it, pending_packets_.end());
}

void UdpChannel::expireCandidates()
{
    // Without a decryptor no candidate could have proved itself, so none is expired. The time
    // still runs from the connection: one that connected 12 seconds before the key arrived is past
    // the limit at the next tick, unless a stored datagram has proved it.
    if (candidates_.empty() || !decryptor_)
        return;

    const auto now = std::chrono::steady_clock::now();
    // Collected first because dropCandidate erases from candidates_, which would upset a loop
    // running over it.
    std::vector<ENetPeer*> expired;
    for (const Candidate& candidate : candidates_)
    {
        if (now - candidate.since >= kCandidateTimeout)
            expired.push_back(candidate.peer);
    }
    for (ENetPeer* peer : expired)
    {
        LOG(LS_WARNING) << prefix() << "Unverified peer did not authenticate in time";
        dropCandidate(peer);
        enet_peer_reset(peer);
    }
}

// Looks for the first stored datagram that authenticates, and its sender becomes the peer. Take
// A1, B1, A2, B2 where A1 fails and B1 passes: A1 is destroyed, the list is rebuilt as B1, A2, B2,
// and promoteCandidate destroys A2 and delivers B1 and B2.
void UdpChannel::retryPendingPackets()
{
    if (!decryptor_ || pending_packets_.empty() || peer_)
        return;

    std::vector<PendingPacket> pending;
    pending.swap(pending_packets_);
    for (size_t i = 0; i < pending.size(); ++i)
    {
        if (peer_ || !host_)
        {
            // A candidate won meanwhile: its datagrams were handled there, the rest go.
            enet_packet_destroy(pending[i].packet);
            continue;
        }
        if (authenticates(pending[i].packet))
        {
            // Put the winner's remaining datagrams back so promotion delivers them in order.
            for (size_t j = i + 1; j < pending.size(); ++j)
                pending_packets_.push_back(pending[j]);
            pending_packets_.insert(pending_packets_.begin(), pending[i]);
            promoteCandidate(pending[i].peer);
            return;
        }
        if (pending[i].peer != nullptr)
        {
            LOG(LS_WARNING) << prefix() << "Dropped datagram that does not authenticate from unverified peer";
            enet_packet_destroy(pending[i].packet);
        }
    }
}

// Called whenever one of the three conditions may have changed. It keeps no record of having
// signalled, so setting another key on a ready channel emits sig_ready again.
void UdpChannel::onReadyCheck()
{
    if (!connected_ || !encryptor_ || !decryptor_)
        return;

    LOG(LS_INFO) << prefix() << "UDP channel is ready";
    Q_EMIT sig_ready();
}

// To be used once the channel is ready. A missing encryptor, an oversized message or a peer that
// is not yet connected is an error and closes the channel.
void UdpChannel::send(quint8 channel_id, const QByteArray& message)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (!host_ || !peer_)
    {
        LOG(LS_ERROR) << prefix() << "Attempt to send a message on a closed channel";
        return;
    }

    if (!encryptor_)
    {
        onErrorOccurred(FROM_HERE);
        return;
    }

    const size_t size = encryptor_->encryptedDataSize(message.size()) + kHeaderSize;
    if (size > kMaxDatagramSize)
    {
        LOG(LS_ERROR) << prefix() << "Too big outgoing message:" << size;
        onErrorOccurred(FROM_HERE);
        return;
    }

    PacketBuffer* buffer = nullptr;
    if (!spare_packets_.empty())
    {
        buffer = spare_packets_.back();
        spare_packets_.pop_back();
    }
    else
    {
        buffer = new PacketBuffer();
        buffer->owner = this;
    }

    // A spare that is too small is grown, never written past its end.
    if (buffer->capacity < size)
    {
        buffer->data.reset(new uint8_t[size]);
        buffer->capacity = size;
    }

    // ENet uses the buffer's memory without copying it, so the buffer must stay untouched until
    // the free callback returns it. The data is filled in below, before the packet is queued.
    ENetPacket* packet = enet_packet_create(buffer->data.get(), size,
                                            ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_NO_ALLOCATE);
    if (!packet)
    {
        // The callback is not attached yet, so the buffer is returned by hand. From the next lines
        // on, destroying the packet does that, and a second release would put it in the pool
        // twice.
        releasePacketBuffer(buffer);
        LOG(LS_ERROR) << prefix() << "Failed to create ENet packet";
        onErrorOccurred(FROM_HERE);
        return;
    }
    packet->userData = buffer;
    packet->freeCallback = &UdpChannel::onPacketFreed;

    // Raised before use, so the first message carries 1, and never lowered on failure, so no two
    // messages are encrypted under the same counter.
    ++packet_counter_;
    uint8_t* data = buffer->data.get();
    writeCounter(data, packet_counter_);
    // The receiver delivers a message when byte 8 is 0. Both bytes are written because a reused
    // buffer still holds old data, and before encryption because the header is passed to it.
    data[8] = 0;
    data[9] = 0;

    if (!encryptor_->encrypt(packet_counter_, message.constData(), message.size(), data,
                             kHeaderSize, data + kHeaderSize))
    {
        enet_packet_destroy(packet);
        LOG(LS_ERROR) << prefix() << "Failed to encrypt outgoing message";
        onErrorOccurred(FROM_HERE);
        return;
    }

    total_tx_ += size;
    tx_speed_.add(size);

    if (enet_peer_send(peer_, channel_id, packet) != 0)
    {
        // On success ENet owns the packet. With no reference taken it is still ours to destroy.
        if (packet->referenceCount == 0)
            enet_packet_destroy(packet);
        LOG(LS_ERROR) << prefix() << "enet_peer_send failed";
        onErrorOccurred(FROM_HERE);
        return;
    }

    // Sends the message now instead of leaving it to the next timer tick, up to 10 ms away.
    enet_host_flush(host_);
}

// static
void UdpChannel::onPacketFreed(ENetPacket* packet)
{
    PacketBuffer* buffer = static_cast<PacketBuffer*>(packet->userData);
    packet->userData = nullptr;
    if (buffer)
        buffer->owner->releasePacketBuffer(buffer);
}

// Keeps a limited number of buffers for reuse. Once closed_ is set, buffers are deleted at once,
// since nothing would empty the list again.
void UdpChannel::releasePacketBuffer(PacketBuffer* buffer)
{
    if (!closed_ && spare_packets_.size() < kMaxSparePackets)
        spare_packets_.push_back(buffer);
    else
        delete buffer;
}

void UdpChannel::onMessageReceived(quint8 channel_id, ENetPacket* packet)
{
    // Held as received, still encrypted; size, replay and decryption checks run when setPaused
    // releases it. The queue owns the packet until then.
    if (paused_)
    {
        held_bytes_ += packet->dataLength;
        held_packets_.push_back({channel_id, packet});
        return;
    }

    // Reached when a peer we connected to sends before its key has been set here. Unlike a bad
    // datagram, which is merely dropped, this closes the channel.
    if (!decryptor_)
    {
        enet_packet_destroy(packet);
        onErrorOccurred(FROM_HERE);
        return;
    }

    const size_t length = packet->dataLength;
    if (length < kHeaderSize + kTagSize || length > kMaxDatagramSize)
    {
        LOG(LS_WARNING) << prefix() << "Dropped incoming message with bad size:" << length;
        enet_packet_destroy(packet);
        return;
    }

    total_rx_ += length;
    rx_speed_.add(length);

    const uint8_t* data = packet->data;
    const quint64 counter = readCounter(data);

    if (!replay_window_.precheck(counter))
    {
        LOG(LS_WARNING) << prefix() << "Dropped replayed or too-old packet with counter:" << counter;
        enet_packet_destroy(packet);
        return;
    }

    receive_buffer_.resize(decryptor_->decryptedDataSize(length - kHeaderSize));
    if (!decryptor_->decrypt(counter, data + kHeaderSize, length - kHeaderSize, data, kHeaderSize,
                             receive_buffer_.data()))
    {
        LOG(LS_WARNING) << prefix() << "Failed to decrypt incoming message (counter:" << counter
                        << ")";
        enet_packet_destroy(packet);
        return;
    }

    // Committed after decryption has succeeded, so a datagram with an invented counter leaves the
    // window as it was.
    replay_window_.commit(counter);
    // Read before the packet is destroyed, since data points into it. A nonzero byte 8 means the
    // datagram is accepted and its counter used up, but nothing is delivered.
    const bool deliver = data[8] == 0;
    enet_packet_destroy(packet);

    if (deliver)
        Q_EMIT sig_messageReceived(channel_id, receive_buffer_);
}

void UdpChannel::setPaused(bool paused)
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    if (paused_ == paused)
        return;
    paused_ = paused;
    if (paused_)
        return;

    // A slot may pause again or close the channel between two messages, hence the checks on each
    // round. Each entry is removed before it is processed, so close() cannot destroy the same
    // packet a second time.
    while (!held_packets_.empty() && !paused_ && host_)
    {
        HeldPacket held = held_packets_.front();
        held_packets_.pop_front();
        held_bytes_ -= held.packet->dataLength;
        onMessageReceived(held.channel_id, held.packet);
    }
    // The pump reads again on its next turn; what waited in the socket meanwhile comes first.
    if (notifier_ && reading())
        notifier_->setEnabled(true);
}

int UdpChannel::speedRx()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return rx_speed_.update();
}

int UdpChannel::speedTx()
{
    DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
    return tx_speed_.update();
}

// May be called repeatedly; later calls find nothing left to release. It can hold the thread for
// about kCloseTimeout while it waits for the peer's answer.
void UdpChannel::close()
{
    if (timer_id_)
    {
        killTimer(timer_id_);
        timer_id_ = 0;
    }
    notifier_.reset();

    if (host_)
    {
        // Only a peer still connected can answer a goodbye: one that hung up first (its
        // disconnect is what failed the channel) was reset by ENet, and waiting for it would
        // only hold this thread.
        if (peer_ && connected_ && peer_->state == ENET_PEER_STATE_CONNECTED)
        {
            // ENet discards messages still queued for the peer here, so closing does not wait for
            // unsent data.
            enet_peer_disconnect(peer_, 0);
            const auto deadline = std::chrono::steady_clock::now() + kCloseTimeout;
            ENetEvent event;
            bool done = false;
            while (!done && std::chrono::steady_clock::now() < deadline)
            {
                int ret = enet_host_service(host_, &event, 10);
                if (ret < 0)
                    break;
                if (ret == 0)
                    continue;
                // Messages that arrive during the wait are discarded, not delivered.
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
                else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer_)
                    done = true;
            }
        }

        for (const HeldPacket& held : held_packets_)
            enet_packet_destroy(held.packet);
        held_packets_.clear();
        held_bytes_ = 0;
        for (const PendingPacket& item : pending_packets_)
            enet_packet_destroy(item.packet);
        pending_packets_.clear();
        candidates_.clear();

        if (peer_)
            enet_peer_reset(peer_);
        peer_ = nullptr;

        // Destroying the host hands every packet still queued back through its free callback.
        enet_host_destroy(host_);
        host_ = nullptr;
    }

    // Set after the host is gone: buffers its destruction returns may still join the spare list,
    // which is emptied right below.
    closed_ = true;
    for (PacketBuffer* buffer : spare_packets_)
        delete buffer;
    spare_packets_.clear();
    connected_ = false;
}

void UdpChannel::onErrorOccurred(const Location& location)
{
    LOG(LS_ERROR) << prefix() << "Error occurred from" << location;
    // Closing comes first, so a slot sees a closed channel. Callers return or check host_ after
    // this call. The slot must not delete the channel directly, because processEvents can still
    // read host_ afterwards.
    close();
    Q_EMIT sig_errorOccurred();
}
